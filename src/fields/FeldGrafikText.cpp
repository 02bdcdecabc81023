/*
 * Lays out a text as characters of a graphic font and paints them, either in lines, stacked
 * vertically or along an editable path. The characters are laid out once into FTextChars and
 * reused by later paints until ResetTextChars drops them, so a change to anything that feeds the
 * layout has to end in that call. Painting and dropping both hold PaintLock, which keeps the list
 * from vanishing while it is drawn. The mouse methods for the path measure against FTextRect,
 * which DrawEditTextPath sets, so that drawing has to come before them.
 */
#include "fields/FeldGrafikText.h"

#include "document/FeldTextBasis.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "foundation/ProgGlobals.h"
#include "graphics/GdiPStuff_Streams.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/MarkCanvas.h"
#include "text/GraphicFonts.h"
#include "text/TextInfo.h"

#include <QtGui/QTransform>

#include <algorithm>

namespace {

// Divided by the view scale before use, so handles shrink in field units as the view grows: 25 at
// scale 2, 100 at scale 0.5.
constexpr float kGrafikTextHandle = 50.0f;

// Everything up to the space counts as blank, including tabs and line breaks; an empty text is
// blank too. A no-break space lies above that limit and counts as visible.
bool BlankText(const QString& Text)
{
    for (QChar c : Text)
        if (c.unicode() > ' ')
            return false;
    return true;
}

// Moves the entry at From to To; the entries between shift by one.
template <class T> void MoveEntry(std::vector<T>& A, int32_t From, int32_t To)
{
    // Indexes out of range leave the list as it is.
    if (From < 0 || To < 0 || From >= int32_t(A.size()) || To >= int32_t(A.size()) || From == To)
        return;
    // Copied first because the erase destroys the entry. To is the final index, after the removal:
    // moving 0 to 2 in a, b, c gives b, c, a.
    const T v = A[size_t(From)];
    A.erase(A.begin() + From);
    A.insert(A.begin() + To, v);
}

template <class T> void InsertEntry(std::vector<T>& A, const T& Value, int32_t Index)
{
    // An index out of range is clamped, not refused: -1 inserts at the front, and one beyond the
    // end appends.
    A.insert(A.begin() + std::clamp(Index, 0, int32_t(A.size())), Value);
}

template <class T> void DeleteEntry(std::vector<T>& A, int32_t Index)
{
    if (Index >= 0 && Index < int32_t(A.size()))
        A.erase(A.begin() + Index);
}

// An Integer count whose values, at least MinBytes each, fit into what is left; otherwise the read error.
int32_t ReadArrayCount(TReader* Reader, int32_t MinBytes)
{
    const int32_t count = Reader->ReadInteger();
    const qint64 left = Reader->KnownRemaining();
    // Multiplied in 64 bits so that a huge count cannot overflow and slip past the test. With 1500
    // bytes left, a count of 1000 at 2 bytes each needs 2000 and throws. A negative remainder
    // skips this size test, but a negative count still throws.
    if (count < 0 || (left >= 0 && int64_t(count) * MinBytes > left))
        ThrowStreamReadError();
    return count;
}

} // namespace

TFeldGrafikText::TFeldGrafikText() : TFeldFlaeche()
{
    InitGrafikText();
}

TFeldGrafikText::TFeldGrafikText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitGrafikText();
}

TFeldGrafikText::TFeldGrafikText(CloneTag Tag, const TFeldGrafikText* Source) : TFeldFlaeche(Tag, Source)
{
    // Must run before AssignValues, which copies into the FTextInfo object created here.
    InitGrafikText();
    AssignValues(Source);
}

TFeldGrafikText::TFeldGrafikText(const TFeldGrafikText* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    InitGrafikText();
    AssignValues(Source);
}

TFeldGrafikText::~TFeldGrafikText() = default;

void TFeldGrafikText::InitGrafikText()
{
    SetFeldType(ftGrafikText);
    FCanRotate = true;
    FInnerFill->SetDoFill(false);
    FTextInfo = std::make_unique<TTextInfo>();
    FCharBounds = std::make_unique<TGPGraphicsPath>();
    // Two entries each, turning left and right or shifting up and down; they take effect only once
    // FCharRotate or FCharOffset is switched on.
    FCharRotates = {-5.0f, 5.0f};
    FCharOffsets = {TGPPointF{0, 2.0f}, TGPPointF{0, -2.0f}};
    FGraphicFont = GraphicsFontsPool().First();
    // The pool may give no font; the name then stays empty and PaintTextChars draws nothing.
    FFontName = FGraphicFont ? FGraphicFont->Filename() : QString();
}

// Copies the values but leaves the cached layout alone, so a caller whose field may already have
// been painted must reset it. The font is shared with the source, while the text info is copied by
// content and each field keeps its own object.
void TFeldGrafikText::AssignValues(const TFeldGrafikText* Source)
{
    if (!Source)
        return;
    FText = Source->FText;
    FGraphicFont = Source->FGraphicFont;
    FFontName = Source->FFontName;
    FFontSize = Source->FFontSize;
    FLineSpace = Source->FLineSpace;
    FTextInfo->Assign(Source->FTextInfo.get());
    FCharRotate = Source->FCharRotate;
    FCharOffset = Source->FCharOffset;
    FCharMaxRotate = Source->FCharMaxRotate;
    FCharMaxOffsetX = Source->FCharMaxOffsetX;
    FCharMaxOffsetY = Source->FCharMaxOffsetY;
    FCharRotates = Source->FCharRotates;
    FCharOffsets = Source->FCharOffsets;
}

void TFeldGrafikText::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    // For a source of another field type the cast gives null, and only the base values are taken
    // over.
    AssignValues(dynamic_cast<const TFeldGrafikText*>(Source));
    // The cached layout shows the old text.
    ResetTextChars();
}

// ---------------------------------------------------------------- values

void TFeldGrafikText::SetText(const QString& Value)
{
    // An unchanged text keeps the layout and bitmap and does not touch the inspector.
    if (Value == FText)
        return;
    FText = Value;
    ResetTextChars();
    UpdateInspektorNode();
}

void TFeldGrafikText::SetGraphicFont(TGraphicFont* Value)
{
    if (Value == FGraphicFont)
        return;
    FGraphicFont = Value;
    // The name is kept in step with the font because the record stores the name, not the font.
    FFontName = Value ? Value->Filename() : QString();
    ResetTextChars();
}

void TFeldGrafikText::SetFontSize(float Value)
{
    if (Value == FFontSize)
        return;
    FFontSize = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetLineSpace(float Value)
{
    if (Value == FLineSpace)
        return;
    FLineSpace = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharRotate(bool Value)
{
    FCharRotate = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharRotates(const std::vector<float>& Value)
{
    FCharRotates = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharOffset(bool Value)
{
    FCharOffset = Value;
    ResetTextChars();
}

void TFeldGrafikText::SetCharOffsets(const TPointFDynArray& Value)
{
    FCharOffsets = Value;
    ResetTextChars();
}

// This and the other list edits change only the list. A layout already cached keeps the old angles
// until ResetTextChars runs.
void TFeldGrafikText::CharRotatesAdd(float Rotate)
{
    FCharRotates.push_back(Rotate);
}

void TFeldGrafikText::CharRotatesInsert(float Rotate, int32_t Index)
{
    InsertEntry(FCharRotates, Rotate, Index);
}

void TFeldGrafikText::CharRotatesDelete(int32_t Index)
{
    DeleteEntry(FCharRotates, Index);
}

void TFeldGrafikText::CharRotatesMove(int32_t FromIndex, int32_t ToIndex)
{
    MoveEntry(FCharRotates, FromIndex, ToIndex);
}

void TFeldGrafikText::CharRotatesAnzahl(int32_t Anzahl)
{
    // A negative count empties the list. Growing keeps the old entries and adds zeros: -5, 5 set
    // to three entries gives -5, 5, 0.
    FCharRotates.resize(size_t(std::max(Anzahl, 0)), 0.0f);
}

void TFeldGrafikText::CharOffsetsAdd(const TGPPointF& Offset)
{
    FCharOffsets.push_back(Offset);
}

void TFeldGrafikText::CharOffsetsInsert(const TGPPointF& Offset, int32_t Index)
{
    InsertEntry(FCharOffsets, Offset, Index);
}

void TFeldGrafikText::CharOffsetsDelete(int32_t Index)
{
    DeleteEntry(FCharOffsets, Index);
}

void TFeldGrafikText::CharOffsetsMove(int32_t FromIndex, int32_t ToIndex)
{
    MoveEntry(FCharOffsets, FromIndex, ToIndex);
}

void TFeldGrafikText::CharOffsetsAnzahl(int32_t Anzahl)
{
    FCharOffsets.resize(size_t(std::max(Anzahl, 0)), TGPPointF{0, 0});
}

// Drops the bitmap along with the characters, since it shows the same old text. FCharBounds is
// kept, so the focus outline stays that of the last layout until the next one is built.
void TFeldGrafikText::ResetTextChars()
{
    std::lock_guard lock(PaintLock());
    FreeShowBitmap();
    FTextChars.reset();
}

void TFeldGrafikText::Invalidate()
{
    // Calls the lowest base directly, past TFeldFlaeche. The cached characters stay, which is why
    // the path edits below call ResetTextChars as well.
    TFeldBasis::Invalidate();
}

bool TFeldGrafikText::CanEditTextPath() const
{
    return FTextInfo->CanEditTextPath();
}

void TFeldGrafikText::FreeMoveBitmap()
{
    TFeldFlaeche::FreeMoveBitmap();
    // A mere move keeps the bitmap; only a changed size makes it useless.
    if (SizeChanged())
        FreeShowBitmap();
}

// ---------------------------------------------------------------- alignment

void TFeldGrafikText::MoveLeft(TShiftState Shift)
{
    // The field itself moves first; with the Shift key held, its text is aligned to the same side
    // as well. The other five moves work alike.
    TFeldFlaeche::MoveLeft(Shift);
    if (Shift & ssShift) {
        FTextInfo->SetAlignmentH(StringAlignmentNear);
        ResetTextChars();
    }
}

void TFeldGrafikText::MoveHCenter(TShiftState Shift)
{
    TFeldFlaeche::MoveHCenter(Shift);
    if (Shift & ssShift) {
        FTextInfo->SetAlignmentH(StringAlignmentCenter);
        ResetTextChars();
    }
}

void TFeldGrafikText::MoveRight(TShiftState Shift)
{
    TFeldFlaeche::MoveRight(Shift);
    if (Shift & ssShift) {
        FTextInfo->SetAlignmentH(StringAlignmentFar);
        ResetTextChars();
    }
}

void TFeldGrafikText::MoveTop(TShiftState Shift)
{
    TFeldFlaeche::MoveTop(Shift);
    if (Shift & ssShift) {
        // For the vertical alignment Near means top and Far means bottom.
        FTextInfo->SetAlignmentV(StringAlignmentNear);
        ResetTextChars();
    }
}

void TFeldGrafikText::MoveVCenter(TShiftState Shift)
{
    TFeldFlaeche::MoveVCenter(Shift);
    if (Shift & ssShift) {
        FTextInfo->SetAlignmentV(StringAlignmentCenter);
        ResetTextChars();
    }
}

void TFeldGrafikText::MoveBottom(TShiftState Shift)
{
    TFeldFlaeche::MoveBottom(Shift);
    if (Shift & ssShift) {
        FTextInfo->SetAlignmentV(StringAlignmentFar);
        ResetTextChars();
    }
}

// ---------------------------------------------------------------- record

void TFeldGrafikText::_Write(TWriter* Writer)
{
    // _Read has no reads of its own for this flag and the type tag; it starts with the base
    // record.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(FeldTypeTag(ftGrafikText));
    TFeldFlaeche::_Write(Writer);
    Writer->WriteString(FText);
    Writer->WriteString(FFontName);
    Writer->WriteFloat(FFontSize);
    Writer->WriteFloat(FLineSpace);
    FTextInfo->Write(*Writer);
    Writer->WriteBoolean(FCharRotate);
    Writer->WriteFloat(FCharMaxRotate);
    // Must stay in the form that _Read expects: an Integer count followed by the values.
    WriteSingleArray(*Writer, FCharRotates);
    Writer->WriteBoolean(FCharOffset);
    Writer->WriteFloat(FCharMaxOffsetX);
    Writer->WriteFloat(FCharMaxOffsetY);
    WritePointFArray(*Writer, FCharOffsets);
}

void TFeldGrafikText::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    FText = Reader->ReadString();
    const QString fontName = Reader->ReadString();
    FFontSize = float(Reader->ReadFiniteFloat());
    FLineSpace = float(Reader->ReadFiniteFloat());
    FTextInfo->Read(*Reader);
    FCharRotate = Reader->ReadBoolean();
    FCharMaxRotate = float(Reader->ReadFiniteFloat());
    // A value is taken to need at least 2 bytes, so a damaged count is rejected before the loop
    // starts filling the list.
    const int32_t rotates = ReadArrayCount(Reader, 2);
    FCharRotates.clear();
    for (int32_t i = 0; i < rotates; ++i)
        FCharRotates.push_back(float(Reader->ReadFiniteFloat()));
    FCharOffset = Reader->ReadBoolean();
    FCharMaxOffsetX = float(Reader->ReadFiniteFloat());
    FCharMaxOffsetY = float(Reader->ReadFiniteFloat());
    ReadPointFArray(*Reader, FCharOffsets);
    // Asked only once the whole record is read, so that a damaged record asks nothing.
    if (!fontName.isEmpty())
        FGraphicFont = ResolveGraphicFont(fontName, FText);
    // If the record names no font, the name of the current font is used. Otherwise the stored name
    // is kept even when no font was found for it, so writing the field again does not lose it.
    FFontName = fontName.isEmpty() && FGraphicFont ? FGraphicFont->Filename() : fontName;
    ResetTextChars();
}

// ---------------------------------------------------------------- painting

std::unique_ptr<TGraphicTextChars> TFeldGrafikText::LayoutChars(TMyGraphics* Graphics, const TGPRectF& TextRect)
{
    auto chars = std::make_unique<TGraphicTextChars>();
    // A text with line breaks is laid out as plain lines, whatever direction is set.
    const bool block = FText.contains(QLatin1Char('\r')) || FText.contains(QLatin1Char('\n'));
    const TTextRichtung richtung = FTextInfo->TextRichtung();
    if (!block && richtung == trSenkrecht) {
        QString lines;
        for (qsizetype i = 0; i < FText.size(); ++i) {
            if (i > 0)
                lines += QStringLiteral("\r\n");
            // One character per line turns the line layout into a vertical one: ABC becomes A, B
            // and C on three lines.
            lines += FText[i];
        }
        *chars = FGraphicFont->CreateTextChars(TextRect, lines, FFontSize, FTextInfo->AlignmentH(),
                                               FTextInfo->AlignmentV(), FLineSpace);
    } else if (!block && richtung == trGeschwungen) {
        // Without a path the list stays empty, and no characters are drawn.
        if (const std::unique_ptr<TGPGraphicsPath> path = FTextInfo->CreatePath(TextRect, FFontSize / 2))
            *chars = FGraphicFont->CreateTextChars(Graphics, path.get(), TextRect, FText, FFontSize,
                                                   FTextInfo->RotateChars(), FTextInfo->AlignmentH());
    } else {
        *chars = FGraphicFont->CreateTextChars(TextRect, FText, FFontSize, FTextInfo->AlignmentH(),
                                               FTextInfo->AlignmentV(), FLineSpace);
    }
    // Angles before offsets, the same order as in DrawEditTextPath, so that the editing view and
    // the finished text are built alike.
    if (FCharRotate)
        AddCharRotates(*chars, FCharRotates);
    if (FCharOffset)
        AddCharOffsets(*chars, FCharOffsets);
    return chars;
}

void TFeldGrafikText::PaintTextChars(TMyGraphics* Graphics, const TGPRectF& PaintRect)
{
    if (BlankText(FText) || !FGraphicFont)
        return;
    TGPRectF r = PaintRect;
    TFeldFlaeche::AdjustInnerRect(r);
    // The spacing is taken off on both sides: 100 by 60 with a spacing of 5 leaves 90 by 50, moved
    // by 5 each way.
    if (FAbstand > 0) {
        r.X += FAbstand;
        r.Y += FAbstand;
        r.Width -= 2 * FAbstand;
        r.Height -= 2 * FAbstand;
    }
    // The rectangle shapes the layout only here; later calls reuse the characters as they were
    // placed.
    if (!FTextChars) {
        FTextChars = LayoutChars(Graphics, r);
        FCharBounds->Reset();
        // Collects the outlines before any rotation; DrawFocusRect adds the angles itself.
        for (const auto& c : *FTextChars)
            c->AddChar(FCharBounds.get(), r);
    }
    // Restores transform and clip at the end, so neither reaches whatever is drawn next.
    TGPStateGuard guard(Graphics);
    // Positive angles turn clockwise in GDI+, so the minus makes FAngle count counterclockwise.
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    // Set between the two rotations, so the clip turns with the field but not with the text's own
    // angle. Intersecting keeps a clip that is already in force.
    Graphics->SetClip(r, CombineModeIntersect);
    const float akt = FTextInfo->AktAngle();
    if (akt != 0)
        Graphics->RotateTransform(-akt);
    for (const auto& c : *FTextChars)
        c->DrawChar(Graphics, r);
}

void TFeldGrafikText::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        if (G->PaintContext().DraftView) {
            // A draft view comes first, even when printing. Printing draws directly, and so does a
            // selected field that has no bitmap yet; all other cases go through the bitmap.
            PaintDraft(G);
        } else if (G->PaintContext().IsPrinting || (FSelected && !FShowBitmap)) {
            PaintFlaeche(G, FRelRect, FAngle);
            PaintTextChars(G, FRelRect);
        } else {
            PaintShowBitmap(G);
        }
    });
}

void TFeldGrafikText::PaintOnBitmap(TMyGraphics* Graphics)
{
    std::lock_guard lock(PaintLock());
    TFeldFlaeche::PaintOnBitmap(Graphics);
    // The text goes on after the base has painted, so that it lies on top, as in Paint.
    PaintTextChars(Graphics, FRelRect);
}

void TFeldGrafikText::DrawEditTextPath(TMyGraphics* Graphics, float Scale, bool ShowText)
{
    // The scale divides the handle size below, so zero and negative values are turned away.
    if (!Graphics || Scale <= 0)
        return;
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    // Kept as a member because the mouse methods need the same rectangle to place the control
    // points.
    FTextRect = FRelRect;
    TFeldFlaeche::AdjustInnerRect(FTextRect);
    if (ShowText && !FText.isEmpty() && FGraphicFont) {
        TGPStateGuard guard(Graphics);
        if (FAngle != 0)
            Graphics->RotateTransform(-FAngle);
        Graphics->SetClip(FTextRect, CombineModeIntersect);
        // Laid out afresh on every call and not cached, so the text follows the path while a point
        // is being dragged.
        TGraphicTextChars chars;
        if (const std::unique_ptr<TGPGraphicsPath> path = FTextInfo->CreatePath(FTextRect, FFontSize / 2))
            chars = FGraphicFont->CreateTextChars(Graphics, path.get(), FTextRect, FText, FFontSize,
                                                  FTextInfo->RotateChars(), FTextInfo->AlignmentH());
        if (FCharRotate)
            AddCharRotates(chars, FCharRotates);
        if (FCharOffset)
            AddCharOffsets(chars, FCharOffsets);
        const float akt = FTextInfo->AktAngle();
        if (akt != 0)
            Graphics->RotateTransform(-akt);
        for (const auto& c : chars)
            c->DrawChar(Graphics, FTextRect);
    }
    // The guard of the text block has already undone its rotations, so the field angle is applied
    // again. The text's own angle is left out: frame and path turn only with the field.
    TGPStateGuard guard(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    TGPPen frame(0xFF800000u, 1);
    frame.SetDashStyle(DashStyleDashDotDot);
    Graphics->DrawRectangle(&frame, FTextRect);
    FTextInfo->DrawPath(Graphics, FTextRect, kGrafikTextHandle / Scale);
}

void TFeldGrafikText::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    if (!Selected())
        return;
    TFeldFlaeche::DrawFocusRect(Canvas, Scaling);
    // No outlines have been collected before the first layout, and none for a text without
    // characters.
    if (FCharBounds->GetPointCount() == 0)
        return;
    QTransform t;
    // Qt applies the last call first: the outline turns about its origin and then moves to the
    // centre of FWinRect. With X 100 and width 40 the centre is at 120.
    t.translate(FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2);
    // The sum equals the two successive rotations in PaintTextChars: 30 and 15 give -45.
    t.rotate(-(FAngle + FTextInfo->AktAngle()));
    DrawXorPath(Canvas, gdip::ToPainterPath(gdip::GeometryOf(*FCharBounds), t));
}

// ---------------------------------------------------------------- path editing

int32_t TFeldGrafikText::EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    return TextPathMouseMove(*FTextInfo, PointToLocal(MousePos), FTextRect, AddPoint, DelPoint, FAktCtrlPoint);
}

bool TFeldGrafikText::EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    // Only a click that the path editing accepts drops the layout and repaints; otherwise the
    // caller gets false and nothing is redrawn.
    if (!TextPathMouseDown(*FTextInfo, PointToLocal(MousePos), FTextRect, AddPoint, DelPoint, FAktCtrlPoint))
        return false;
    ResetTextChars();
    Invalidate();
    return true;
}

void TFeldGrafikText::EditTextPathPointMove(const TGPPointF& MousePos)
{
    // Only values below -1 stop the move; -1 itself is passed on like a point index.
    if (FAktCtrlPoint < -1)
        return;
    FTextInfo->PointMove(PointToLocal(MousePos), FTextRect, FAktCtrlPoint);
    // Drops the layout before the repaint, which would otherwise show the characters along the old
    // path.
    ResetTextChars();
    Invalidate();
}
