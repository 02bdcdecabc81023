/*
 * Keeps a field's text with its font, effects and text path and turns them into glyph paths on
 * demand. The glyphs are cached in FTextChars: both create methods return at once while it is set,
 * so the setters for text and font go through ResetTextChars. Painting holds the paint lock and
 * draws the area first, then calls PaintText, which is empty here and meant for derived classes.
 * In the path editor a mouse move stores the hit index in FAktCtrlPoint, and the following click
 * or drag works on that index without a new hit test. The region font source and the canvas scale
 * are shared by all fields.
 */
#include "document/FeldTextBasis.h"

#include "foundation/Filer.h"
#include "document/LayoutBereich.h"
#include "fills/Fuellungen.h"
#include "foundation/FontStuff.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/MarkCanvas.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <QtGui/QTransform>

namespace {

TRegionFontSource& RegionFontSource()
{
    // A function-local static is built on first use, so it can be called from other static
    // initialisers whatever their order.
    static TRegionFontSource Source = [](const TLayoutBereich* Bereich) -> const TFontInfo* {
        return Bereich ? Bereich->CurrentFontInfo() : nullptr;
    };
    return Source;
}

// Blanks and control characters count as empty at both ends.
QString TrimBlanks(const QString& Text)
{
    // " ab\r\n" gives first = 1 and last = 3, hence "ab". With blanks only, first reaches the end,
    // the second loop does not run and the result is empty.
    qsizetype first = 0, last = Text.size();
    while (first < last && Text[first].unicode() <= ' ')
        ++first;
    while (last > first && Text[last - 1].unicode() <= ' ')
        --last;
    return Text.mid(first, last - first);
}

float CanvasScale = 1.0f;

// Handles of the editor are this size divided by the canvas scale.
constexpr float kHandleSize = 50.0f;

} // namespace

void SetRegionFontSource(TRegionFontSource Source)
{
    // An empty function is allowed here: both readers test the source before they call it and then
    // answer no font.
    RegionFontSource() = std::move(Source);
}

void SetEditCanvasScale(float Scale)
{
    // Zero, negative and NaN all fail this test and leave the old scale, so the hit tolerance is
    // never divided by zero.
    if (Scale > 0)
        CanvasScale = Scale;
}

float EditCanvasScale()
{
    return CanvasScale;
}

TFeldTextBasis::TFeldTextBasis() : TFeldFlaeche()
{
    InitTextBasis();
}

TFeldTextBasis::TFeldTextBasis(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitTextBasis();
}

TFeldTextBasis::TFeldTextBasis(CloneTag Tag, const TFeldTextBasis* Source) : TFeldFlaeche(Tag, Source)
{
    // Must run before the copy: it creates the owned objects and resets text and fill, which would
    // wipe out copied values if it ran afterwards.
    InitTextBasis();
    CopyTextBasis(Source);
}

TFeldTextBasis::TFeldTextBasis(const TFeldTextBasis* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    InitTextBasis();
    CopyTextBasis(Source);
}

// Defined here because the header only forward-declares the owned types, and unique_ptr needs them
// complete to delete them.
TFeldTextBasis::~TFeldTextBasis() = default;

void TFeldTextBasis::InitTextBasis()
{
    // Only the plain area kind starts with its fill on; the clones take the source's below.
    FInnerFill->SetDoFill(false);
    FFontInfo = std::make_unique<TFontInfo>();
    // The own font starts as a copy of the region's, so switching the parent font off later begins
    // with the look of that moment. Without a region font the defaults stay.
    if (const TFontInfo* parent = ParentFontInfo())
        FFontInfo->Assign(*parent);
    FUseParentFont = true;
    FSchriftInfo = std::make_unique<TSchriftInfo>();
    FTextInfo = std::make_unique<TTextInfo>();
    FTextPath = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    FDrawText = true;
    FText.clear();
    FAbstand = 10.0f;
}

void TFeldTextBasis::CopyTextBasis(const TFeldTextBasis* Source)
{
    // Null also comes from CopyValues when the source is not a text field; then only the area
    // values are taken over.
    if (!Source)
        return;
    FInnerFill->SetDoFill(Source->FInnerFill->DoFill());
    AssignFields(*this, *Source);
    // Not listed in Fields, so AssignFields does not carry it and it needs its own line.
    FDrawText = Source->FDrawText;
    FTextChars.reset();
    FTextRun.reset();
}

void TFeldTextBasis::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    CopyTextBasis(dynamic_cast<const TFeldTextBasis*>(Source));
}

const TFontInfo* RegionFont(const TLayoutBereich* Bereich)
{
    const TRegionFontSource& source = RegionFontSource();
    return Bereich && source ? source(Bereich) : nullptr;
}

const TFontInfo* TFeldTextBasis::ParentFontInfo() const
{
    const TRegionFontSource& source = RegionFontSource();
    return FBereich && source ? source(FBereich) : nullptr;
}

// Answers a usable font in every case: the region's if wanted and present, otherwise the own one.
// The reference can point at either, so fetch it again after a change instead of keeping it.
const TFontInfo& TFeldTextBasis::TextFont() const
{
    if (FUseParentFont)
        if (const TFontInfo* parent = ParentFontInfo())
            return *parent;
    return *FFontInfo;
}

void TFeldTextBasis::SetTextFont(const TFontInfo& Value)
{
    // Changes the own font only; while FUseParentFont is set and the region has a font, TextFont
    // still answers that one.
    FFontInfo->Assign(Value);
    ResetTextChars();
}

void TFeldTextBasis::SetUseParentFont(bool Value)
{
    if (FUseParentFont == Value)
        return;
    FUseParentFont = Value;
    ResetTextChars();
}

QString TFeldTextBasis::GetText(int32_t /*AufnNr*/, bool /*Edit*/) const
{
    return FText;
}

void TFeldTextBasis::SetText(const QString& Value)
{
    // An unchanged text keeps the cached glyphs and the bitmap.
    if (Value == FText)
        return;
    FText = Value;
    // Only switches the flag on: a later text without a line break leaves it set. A lone '\n' does
    // not trigger it.
    if (FText.contains(QLatin1Char('\r')))
        FTextInfo->SetMultiLines(true);
    // The old glyphs and picture would keep showing the old text.
    ResetTextChars();
    UpdateInspektorNode();
}

void TFeldTextBasis::ResetTextChars()
{
    // FTextPath keeps the last outline until the next build resets it, so DrawFocusRect can still
    // draw one in between.
    FTextChars.reset();
    FTextRun.reset();
    FreeShowBitmap();
}

void TFeldTextBasis::UpdateUsedResources()
{
    TFeldFlaeche::UpdateUsedResources();
    FSchriftInfo->UpdateUsedResources();
}

bool TFeldTextBasis::CanEditTextPath() const
{
    return FTextInfo->CanEditTextPath();
}

void TFeldTextBasis::CreateTextChars(TMyGraphics* Graphics, const TGPGraphicsPath* FormPath)
{
    if (FTextChars)
        return;
    // Asked through the virtual GetText, so a derived class can supply another text than FText.
    const QString text = GetText(0, false);
    // Blank text builds nothing and leaves FTextChars null, so the next call checks again.
    if (TrimBlanks(text).isEmpty())
        return;
    FTextPath->Reset();
    FTextRun.reset();
    // Form filling needs both the mode and a form path; with either one missing the text is laid
    // out in FTextRect around the centre of FRelRect.
    if (FormPath && FTextInfo->TextRichtung() == trFormFuellung) {
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, FormPath, TextFont(), *FTextInfo,
                                                   FldAngle(), FTextPath.get(), FTextBounds);
    } else {
        const TGPPointF center(FRelRect.X + FRelRect.Width / 2, FRelRect.Y + FRelRect.Height / 2);
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, TextFont(), *FTextInfo, FldAngle(),
                                                   FTextPath.get(), center, FTxtRotCenter, FTextBounds);
    }
}

void TFeldTextBasis::CreateTextCharsRotated(TMyGraphics* Graphics, const TGPGraphicsPath* /*FormPath*/,
                                            float TxtRotate)
{
    if (FTextChars)
        return;
    QString text = GetText(0, false);
    if (TrimBlanks(text).isEmpty())
        return;
    // "ab" becomes "a\r\nb". Only the local copy changes, and a text that already has line breaks
    // keeps its own lines.
    if (FTextInfo->Senkrecht() && !text.contains(QLatin1Char('\r'))) {
        // One character per line.
        QString lines;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i > 0)
                lines += QStringLiteral("\r\n");
            lines += text[i];
        }
        text = lines;
    }
    FTextPath->Reset();
    FTextRun.reset();
    const TGPPointF center(FRelRect.X + FRelRect.Width / 2, FRelRect.Y + FRelRect.Height / 2);
    FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, TextFont(), *FTextInfo, FldAngle(),
                                               TxtRotate, FTextPath.get(), center, FTxtRotCenter, FTextBounds);
}

void TFeldTextBasis::Paint(TMyGraphics* Graphics)
{
    // With FDrawText off the area is not painted either, because this returns before PaintFlaeche.
    if (!FDrawText || !Graphics)
        return;
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    // A masking text fill paints the area around the letters itself.
    if (CanShowFill())
        PaintFlaeche(Graphics, FRelRect, FAngle);
    if (Graphics->PaintContext().DraftView) {
        PaintDraft(Graphics);
    } else {
        // PaintText gets both rectangles: the field's full one and a copy passed through
        // AdjustInnerRect.
        TGPRectF r = FRelRect;
        AdjustInnerRect(r);
        PaintText(Graphics, FRelRect, r);
    }
}

void TFeldTextBasis::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    TGPRectF r = FRelRect;
    AdjustInnerRect(r);
    PaintText(Graphics, FRelRect, r);
}

void TFeldTextBasis::DrawFocusRect(TMarkCanvas& Canvas, double Scaling)
{
    if (!Selected() && !(Gruppe() && Gruppe()->Selected()))
        return;
    TFeldFlaeche::DrawFocusRect(Canvas, Scaling);
    if (!FDrawText || !FTextPath || FTextPath->GetPointCount() == 0)
        return;
    // The outline is relative to the field's centre and already contains the angle at which it was
    // built, so only the difference is applied. With FOldAngle 30 and FAngle 50 it turns by -20.
    QTransform t;
    t.translate(FWinRect.X + FWinRect.Width / 2, FWinRect.Y + FWinRect.Height / 2);
    t.rotate(-(FAngle - FOldAngle));
    DrawXorPath(Canvas, gdip::ToPainterPath(gdip::GeometryOf(*FTextPath), t));
}

void TFeldTextBasis::DrawEditTextPath(TMyGraphics* Graphics, float Scale, bool ShowText)
{
    if (!Graphics || Scale <= 0)
        return;
    std::lock_guard lock(PaintLock());
    const auto state = BeginPaint(Graphics);
    {
        TGPRectF r = FTextRect;
        AdjustInnerRect(r);
        const float angle = FldAngle();
        const QString text = GetText(0, false);
        if (ShowText && !TrimBlanks(text).isEmpty()) {
            TGPStateGuard guard(Graphics);
            // The clip rectangle lies in the field's turned frame, while the glyphs are built with
            // the angle in them. So the rotation is applied for SetClip only and undone before
            // drawing; GDI+ keeps the clip where it was set.
            if (angle != 0)
                Graphics->RotateTransform(-angle);
            Graphics->SetClip(r, CombineModeIntersect);
            if (angle != 0)
                Graphics->RotateTransform(angle);
            TGPGraphicsPath path(FillModeAlternate);
            TGPRectF bounds;
            const TGPPointF center(FRelRect.X + FRelRect.Width / 2, FRelRect.Y + FRelRect.Height / 2);
            // Throw-away glyphs: the cache stays as it is.
            FSchriftInfo->CreateTextChars(Graphics, text, r, TextFont(), *FTextInfo, angle, &path, center,
                                          FTxtRotCenter, bounds);
            // A pen of its own: the shared one exists only after the engine's start-up.
            const TGPPen pen(0xFF0000FFu, 1);
            Graphics->DrawPath(&pen, &path);
        }
        // Frame and handles are given in upright coordinates, so unlike the glyphs they need the
        // rotation while they are drawn.
        TGPStateGuard guard(Graphics);
        if (angle != 0)
            Graphics->RotateTransform(-angle);
        TGPPen frame(0xFF800000u, 1);
        frame.SetDashStyle(DashStyleDashDotDot);
        Graphics->DrawRectangle(&frame, r);
        // At Scale 2 the handles are 25 units, which keeps their size on screen. The hit test
        // divides by CanvasScale instead, so handles and hits agree only while both scales are
        // equal.
        FTextInfo->DrawPath(Graphics, FTextRect, kHandleSize / Scale);
    }
}

int32_t TextPathMouseMove(const TTextInfo& Info, const TGPPointF& LocalPos, const TGPRectF& TextRect,
                          bool AddPoint, bool DelPoint, int32_t& AktCtrlPoint)
{
    // The index steers everything below: -2 means no point was hit, 1 and above are points that
    // can be moved or deleted, and other values get the vertical cursor.
    AktCtrlPoint = Info.FindCtrlPoint(LocalPos, TextRect, kHandleSize / CanvasScale);
    if (Info.TextPfadTyp() == tptKurve) {
        // Off any point, only a hit on the curve itself while adding gives a cursor.
        if (AktCtrlPoint == -2)
            return AddPoint && Info.CurveIsHit(LocalPos, TextRect) ? crAddCtrlPt : 0;
        if (AktCtrlPoint >= 1) {
            if (!DelPoint)
                return crMoveCtrlPt;
            // A curve keeps at least three points.
            return Info.CurvePts().size() >= 4 ? crDelCtrlPt : crMoveCtrlPt;
        }
        return crVertCtrlPt;
    }
    // Other path types have a fixed set of points, as far as the cursor goes: AddPoint and
    // DelPoint make no difference here.
    if (AktCtrlPoint >= 1)
        return crMoveCtrlPt;
    if (AktCtrlPoint == -2)
        return 0;
    return crVertCtrlPt;
}

bool TextPathMouseDown(TTextInfo& Info, const TGPPointF& LocalPos, const TGPRectF& TextRect, bool AddPoint,
                       bool DelPoint, int32_t AktCtrlPoint)
{
    // Works with the index of the last mouse move. False tells the caller that the path is
    // unchanged.
    if (AddPoint && AktCtrlPoint == -2) {
        Info.PointAdd(LocalPos, TextRect);
        return true;
    }
    if (DelPoint && AktCtrlPoint >= 1) {
        Info.PointDel(AktCtrlPoint);
        return true;
    }
    return false;
}

int32_t TFeldTextBasis::EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    return TextPathMouseMove(*FTextInfo, PointToLocal(MousePos), FTextRect, AddPoint, DelPoint, FAktCtrlPoint);
}

bool TFeldTextBasis::EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint)
{
    if (!TextPathMouseDown(*FTextInfo, PointToLocal(MousePos), FTextRect, AddPoint, DelPoint, FAktCtrlPoint))
        return false;
    // The path was changed inside FTextInfo, which does not touch the cache, so the glyphs go
    // before the repaint is requested.
    ResetTextChars();
    Invalidate();
    return true;
}

void TFeldTextBasis::EditTextPathPointMove(const TGPPointF& MousePos)
{
    // Lets -1 and 0 through as well as the numbered points; only "no point hit" is left out.
    if (FAktCtrlPoint < -1)
        return;
    FTextInfo->PointMove(PointToLocal(MousePos), FTextRect, FAktCtrlPoint);
    ResetTextChars();
    Invalidate();
}

void TFeldTextBasis::_Write(TWriter* Writer)
{
    // The area's section comes first; _Read relies on the same order.
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
}

void TFeldTextBasis::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    // ReadFields sets FText without SetText, so the node update and the reset that SetText would
    // do follow by hand.
    const QString before = FText;
    ReadFields(*this, *Reader, Reader->FileVersion());
    if (FText != before)
        UpdateInspektorNode();
    // A stored line height of 0 is replaced by one taken from the font. This has to wait for
    // ReadFields, since TextFont depends on the font and the flag just read.
    if (FTextInfo->Zeilenhoehe() == 0)
        FTextInfo->SetZeilenhoehe(TextFont().GetOldLineHeight());
    ResetTextChars();
}

void TFeldTextBasis::GetUsedFonts(void* Canvas)
{
    // Reports the font in effect, which may be the region's.
    if (Canvas)
        CanvasUseFontInfo(static_cast<TCanvas*>(Canvas), TextFont());
}
