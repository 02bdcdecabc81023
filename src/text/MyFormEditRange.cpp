/*
 * Keeps the selection of an edited form text as two places, an anchor and a moving end, and
 * formats, deletes, copies and pastes what lies between. UpdateRange derives the highlight and the
 * shown attributes from these ends, so it has to run after a change of position or layout. A value
 * written to an attribute object goes through Store to a command of the range, which records undo,
 * splits runs where needed, sets the value, lays the text out again and notifies through the
 * caret. Clipboard records are parsed completely before the text is touched.
 */
#include "text/MyFormEditRange.h"

#include "foundation/ExtClipbrd.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPUtils.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "text/MyFormCaret.h"
#include "text/MyFormUndo.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>
#include <limits>

// The name is the identity of the format: programs that register the same string get the same id,
// so changing it cuts off exchange with those using the old one.
const QString FormTextClipboardName = QStringLiteral("Mox: FormText");

uint32_t CF_FORMTEXT()
{
    // Registered on the first call and kept for the life of the process, so copy and paste compare
    // the same id.
    static const TClipboardFormat id = RegisterClipboardFormat(FormTextClipboardName);
    return id;
}

namespace {

// Infinity marks a float on which the selected runs or paragraphs disagree. It differs from every
// finite value, so once a merge has produced it, later merges keep it.
constexpr float kMixedValue = std::numeric_limits<float>::infinity();
constexpr int32_t kRangeBufferSize = 1024;
// The fill has alpha 0x40, about a quarter, so that the text stays readable under it; the outline
// uses the same colour at full alpha.
constexpr ARGB kRangeFill = 0x40B0E0E6;
constexpr ARGB kRangeLine = 0xFFB0E0E6;

TBoolState StateOf(bool Value)
{
    return Value ? bsTrue : bsFalse;
}

// Folds one more value into a shown attribute. Bold bsTrue merged with bsFalse becomes
// bsIndefinite, and a following bsTrue differs from bsIndefinite and leaves it there, so the order
// of the runs does not matter.
template <class T> void MergeValue(T& Current, const T& Value, const T& MixedValue)
{
    if (Current != Value)
        Current = MixedValue;
}

void MergeFloat(float& Current, float Value)
{
    if (Current != Value)
        Current = kMixedValue;
}

// Placeholders (variables and functions) count as one unit in a selection and cannot be cut
// inside, which is why so many methods ask this first. A null run counts as plain text.
bool IsVarOrFunc(const TMyFormTextPart* Part)
{
    return Part && Part->Kind() != 0;
}

// One run of a record after its leading True: kind and values.
std::unique_ptr<TMyFormTextPart> ReadRun(TReader* Reader, TMyFormTextParagraph* Para)
{
    std::unique_ptr<TMyFormTextPart> part;
    // The kind comes first in the record because it decides which class has to read the values
    // that follow.
    switch (Reader->ReadInteger()) {
    case 0:
        part = std::make_unique<TMyFormTextPart>(Para);
        break;
    case 1:
        part = std::make_unique<TMyFormTextVariable>(Para, nullptr, QString());
        break;
    case 2:
        part = std::make_unique<TMyFormTextFunction>(Para, nullptr, QString());
        break;
    default:
        // No run has been created for an unknown kind, so control must not go on to ReadValues.
        ThrowStreamReadError();
    }
    part->ReadValues(Reader);
    return part;
}

// The run's text with the characters of its terminator, as the offsets count them.
QString OffsetText(const TMyFormTextPart* Part)
{
    // A space or line end kept as terminator takes one offset although it is not in Text(). A run
    // "ab" ended by a space yields "ab ", three characters, so cutting by offset stays exact. A
    // paragraph end adds nothing here; RangeAsText appends it itself.
    switch (Part->Terminator()) {
    case mfttSpace:
        return Part->Text() + QLatin1Char(' ');
    case mfttReturn:
        return Part->Text() + QLatin1Char('\r');
    default:
        return Part->Text();
    }
}

// A mapped end: paragraph, run and the run's 1-based text index.
struct TEnd
{
    // Index 1 stands before the run's first character, which is also the result when the place
    // maps to no existing paragraph or run.
    int32_t Para = 0, Part = 0, Sub = 0, Char = 0, Index = 1;
};

// Turns a place into run numbers for the edit calls. MoveBehind settles a place on the border of
// two runs: with runs of 3 and 4 characters, offset 3 becomes run 1, index 1 when true, and run 0,
// index 4 when false. Callers pass true for the start of a selection and false for its end, so
// that a run touched only at its edge is left out.
TEnd MapEnd(const TMyFormTextPos* Pos, bool MoveBehind)
{
    TEnd e;
    e.Para = Pos->ParaIdx();
    Pos->GetPartPos(e.Part, e.Sub, e.Char, MoveBehind);
    const TMyFormText* text = Pos->FormText();
    const TMyFormTextParagraph* para = text && e.Para < text->ParaCount() ? text->GetPara(e.Para) : nullptr;
    if (para && e.Part < para->PartsCount())
        e.Index = para->GetPart(e.Part)->CurrentIndex(e.Sub, e.Char);
    return e;
}

// The 1-based index as a count of offsets before it in the run.
int32_t Before(const TMyFormTextPart* Part, int32_t Index)
{
    // A placeholder is one offset wide whatever text it shows: index 1 gives 0, before it, and a
    // larger index gives 1, behind it.
    if (IsVarOrFunc(Part))
        return std::clamp(Index - 1, 0, 1);
    // Clamping keeps the result usable as a cut position: index 4 in a run of 3 gives 3, the end
    // of the run.
    return std::clamp(Index - 1, 0, Part->GetTextLength());
}

} // namespace

// ---------------------------------------------------------------- written attributes

namespace {

template <class T> bool IsMixed(const T& Value, const T& MixedValue)
{
    return Value == MixedValue;
}

// Chosen over the template for floats. NaN is unequal even to itself, so comparing with the marker
// would let it pass as a real value; the second parameter only keeps the call in Store uniform.
bool IsMixed(float Value, float)
{
    return std::isinf(Value) || std::isnan(Value);
}

} // namespace

// Common path of the attribute setters. A mixed marker or an unchanged value is dropped, so
// writing back what is shown causes no edit and no undo step. Otherwise the value is kept and its
// bit set; outside an update the range command runs at once, inside one it waits. Setting bold and
// italic in an update leaves bits 2 and 3 set, FChanged 12, and EndUpdate applies both in one
// pass.
template <class T, class A>
void TMyFormWrittenAttributes::Store(T& Field, const T& Value, const T& MixedValue, uint32_t Bit,
                                     void (TMyFormEditRange::*Apply)(A))
{
    if (IsMixed(Value, MixedValue) || Value == Field)
        return;
    Field = Value;
    FChanged |= Bit;
    if (!FUpdating)
        (FParent->*Apply)(Value);
}

// FChanged has to survive until Apply returns, because ApplyTo uses it as the mask of fields to
// copy. An update in which nothing was written applies nothing and so records no undo step.
// Calling it without an open update does nothing.
template <class Self>
void TMyFormWrittenAttributes::FinishUpdate(const Self* This, void (TMyFormEditRange::*Apply)(const Self*))
{
    if (!FUpdating)
        return;
    FUpdating = false;
    if (FChanged)
        (FParent->*Apply)(This);
    FChanged = 0;
}

// ---------------------------------------------------------------- character attributes

void TMyFormTextAttributes::SetAttributes(const TMyFormTextPart* Part)
{
    // Starts over from a single run; further runs are then folded in by AddAttributes.
    FFontName = Part->AktFontName();
    FFontSize = Part->AktFontSize();
    FBold = StateOf(Part->AktBold());
    FItalic = StateOf(Part->AktItalic());
    FFontColor = Part->AktFontColor();
    FUppercase = StateOf(Part->Uppercase());
    FSmallCaps = StateOf(Part->SmallCaps());
    FUnderline = Part->Underline();
    FUnderWord = StateOf(Part->UnderWord());
    FUnderColor = Part->UnderColor();
    FBackColor = Part->BackColor();
    // Taking new values ends an open update and forgets its bits, so a later EndUpdate finds
    // nothing to do. Moving the caret in the middle of an update therefore drops the values
    // collected so far.
    FUpdating = false;
    FChanged = 0;
}

// Folds one more run into the shown values. The font name has no marker constant of its own: a
// cleared name means the runs differ, and it stays cleared because the next run's name differs
// from it as well.
void TMyFormTextAttributes::AddAttributes(const TMyFormTextPart* Part)
{
    if (FFontName != Part->AktFontName())
        FFontName.clear();
    MergeFloat(FFontSize, Part->AktFontSize());
    MergeValue(FBold, StateOf(Part->AktBold()), bsIndefinite);
    MergeValue(FItalic, StateOf(Part->AktItalic()), bsIndefinite);
    MergeValue(FUppercase, StateOf(Part->Uppercase()), bsIndefinite);
    MergeValue(FSmallCaps, StateOf(Part->SmallCaps()), bsIndefinite);
    MergeValue(FUnderline, Part->Underline(), mftuDifferent);
    MergeValue(FUnderWord, StateOf(Part->UnderWord()), bsIndefinite);
    // Colours are not compared: the run added last gives them.
    FUnderColor = Part->UnderColor();
    FBackColor = Part->BackColor();
    FFontColor = Part->AktFontColor();
}

// Bypasses Store, so it takes effect at once even while an update is open.
void TMyFormTextAttributes::SetDefault()
{
    FParent->SetTextDefault();
}

void TMyFormTextAttributes::SetFontName(const QString& Value)
{
    // The bit number has to be the one ApplyTo tests for the same field. A setter and ApplyTo that
    // disagree would lose the value in an update or copy a different one.
    Store(FFontName, Value, QString(), 1u << 0, &TMyFormEditRange::SetFontName);
}

void TMyFormTextAttributes::SetFontSize(float Value)
{
    Store(FFontSize, Value, kMixedValue, 1u << 1, &TMyFormEditRange::SetFontSize);
}

void TMyFormTextAttributes::SetBold(TBoolState Value)
{
    Store(FBold, Value, bsIndefinite, 1u << 2, &TMyFormEditRange::SetFontBold);
}

void TMyFormTextAttributes::SetItalic(TBoolState Value)
{
    // bsIndefinite is what the control shows for mixed runs; passing it back here is ignored
    // rather than written to the text.
    Store(FItalic, Value, bsIndefinite, 1u << 3, &TMyFormEditRange::SetFontItalic);
}

void TMyFormTextAttributes::SetUppercase(TBoolState Value)
{
    Store(FUppercase, Value, bsIndefinite, 1u << 4, &TMyFormEditRange::SetUppercase);
}

void TMyFormTextAttributes::SetSmallCaps(TBoolState Value)
{
    Store(FSmallCaps, Value, bsIndefinite, 1u << 5, &TMyFormEditRange::SetSmallcaps);
}

void TMyFormTextAttributes::SetUnderline(TMyFormTextUnderline Value)
{
    Store(FUnderline, Value, mftuDifferent, 1u << 6, &TMyFormEditRange::SetUnderline);
}

void TMyFormTextAttributes::SetUnderWord(TBoolState Value)
{
    Store(FUnderWord, Value, bsIndefinite, 1u << 7, &TMyFormEditRange::SetUnderWord);
}

void TMyFormTextAttributes::SetUnderColor(ARGB Value)
{
    // MFTMixedColor is reserved as the marker, so that colour value cannot be set through the
    // attribute object.
    Store(FUnderColor, Value, MFTMixedColor, 1u << 8, &TMyFormEditRange::SetUnderColor);
}

void TMyFormTextAttributes::SetFontColor(ARGB Value)
{
    Store(FFontColor, Value, MFTMixedColor, 1u << 9, &TMyFormEditRange::SetFontColor);
}

void TMyFormTextAttributes::SetBackColor(ARGB Value)
{
    Store(FBackColor, Value, MFTMixedColor, 1u << 10, &TMyFormEditRange::SetBackColor);
}

void TMyFormTextAttributes::EndUpdate()
{
    FinishUpdate(this, &TMyFormEditRange::SetTextAttribute);
}

// Copies fields to one run, limited to the bits in FChanged. With only bit 2 set, just SetBold is
// reached and the run keeps its own font and colours. A mask of 0 selects all fields, so an object
// that was never written to acts as a complete format. Fields holding a mixed marker are skipped
// in both cases.
void TMyFormTextAttributes::ApplyTo(TMyFormTextPart* Part) const
{
    // Only what was written; values merely shown stay on their runs.
    const uint32_t m = FChanged ? FChanged : ~0u;
    // The shift binds tighter than &, so the test reads m & (1u << 0).
    if ((m & 1u << 0) && !FFontName.isEmpty())
        Part->SetFontName(FFontName);
    if ((m & 1u << 1) && !std::isinf(FFontSize))
        Part->SetFontSize(FFontSize);
    if ((m & 1u << 2) && FBold != bsIndefinite)
        Part->SetBold(FBold);
    if ((m & 1u << 3) && FItalic != bsIndefinite)
        Part->SetItalic(FItalic);
    // Bold and italic are handed on in their three-state form, but the run takes uppercase, small
    // caps and word underline as plain booleans, hence the comparison with bsTrue.
    if ((m & 1u << 4) && FUppercase != bsIndefinite)
        Part->SetUppercase(FUppercase == bsTrue);
    if ((m & 1u << 5) && FSmallCaps != bsIndefinite)
        Part->SetSmallCaps(FSmallCaps == bsTrue);
    if ((m & 1u << 6) && FUnderline != mftuDifferent)
        Part->SetUnderline(FUnderline);
    if ((m & 1u << 7) && FUnderWord != bsIndefinite)
        Part->SetUnderWord(FUnderWord == bsTrue);
    if ((m & 1u << 8) && FUnderColor != MFTMixedColor)
        Part->SetUnderColor(FUnderColor);
    if ((m & 1u << 9) && FFontColor != MFTMixedColor)
        Part->SetFontColor(FFontColor);
    if ((m & 1u << 10) && FBackColor != MFTMixedColor)
        Part->SetBackColor(FBackColor);
}

// ---------------------------------------------------------------- paragraph attributes

void TMyFormParaAttributes::SetAttributes(const TMyFormTextParagraph* Para)
{
    // Reads the paragraph's values afresh and, as for characters, ends an open update.
    FJustification = Para->Justification();
    FMarginTop = Para->MarginTop();
    FMarginBottom = Para->MarginBottom();
    FIndentFirst = Para->IndentFirst();
    FIndentLeft = Para->IndentLeft();
    FIndentRight = Para->IndentRight();
    FLineDistance = Para->LineDistance();
    FProportional = Para->Proportional();
    FMinLineHeight = Para->MinLineHeight();
    FLeading = Para->Leading();
    FBackColor = Para->BackColor();
    FUpdating = false;
    FChanged = 0;
}

// Unlike the colours of runs, the paragraph background is compared, so paragraphs with different
// backgrounds show MFTMixedColor.
void TMyFormParaAttributes::AddAttributes(const TMyFormTextParagraph* Para)
{
    MergeValue(FJustification, Para->Justification(), btjustHard);
    MergeFloat(FMarginTop, Para->MarginTop());
    MergeFloat(FMarginBottom, Para->MarginBottom());
    MergeFloat(FIndentFirst, Para->IndentFirst());
    MergeFloat(FIndentLeft, Para->IndentLeft());
    MergeFloat(FIndentRight, Para->IndentRight());
    MergeValue(FLineDistance, Para->LineDistance(), mftldDifferent);
    MergeFloat(FProportional, Para->Proportional());
    MergeFloat(FMinLineHeight, Para->MinLineHeight());
    MergeFloat(FLeading, Para->Leading());
    MergeValue(FBackColor, Para->BackColor(), MFTMixedColor);
}

void TMyFormParaAttributes::SetJustification(TBTJustification Value)
{
    // btjustHard doubles as the marker for differing paragraphs, so passing it here has no effect.
    Store(FJustification, Value, btjustHard, 1u << 0, &TMyFormEditRange::SetJustification);
}

void TMyFormParaAttributes::SetMarginTop(float Value)
{
    Store(FMarginTop, Value, kMixedValue, 1u << 1, &TMyFormEditRange::SetMarginTop);
}

void TMyFormParaAttributes::SetMarginBottom(float Value)
{
    Store(FMarginBottom, Value, kMixedValue, 1u << 2, &TMyFormEditRange::SetMarginBottom);
}

void TMyFormParaAttributes::SetIndentFirst(float Value)
{
    Store(FIndentFirst, Value, kMixedValue, 1u << 3, &TMyFormEditRange::SetIndentFirst);
}

void TMyFormParaAttributes::SetIndentLeft(float Value)
{
    Store(FIndentLeft, Value, kMixedValue, 1u << 4, &TMyFormEditRange::SetIndentLeft);
}

void TMyFormParaAttributes::SetIndentRight(float Value)
{
    Store(FIndentRight, Value, kMixedValue, 1u << 5, &TMyFormEditRange::SetIndentRight);
}

void TMyFormParaAttributes::SetLineDistance(TMyFormTextLineDistance Value)
{
    Store(FLineDistance, Value, mftldDifferent, 1u << 6, &TMyFormEditRange::SetLineDistance);
}

void TMyFormParaAttributes::SetProportional(float Value)
{
    Store(FProportional, Value, kMixedValue, 1u << 7, &TMyFormEditRange::SetProportional);
}

void TMyFormParaAttributes::SetMinLineHeight(float Value)
{
    Store(FMinLineHeight, Value, kMixedValue, 1u << 8, &TMyFormEditRange::SetMinLineHeight);
}

void TMyFormParaAttributes::SetLeading(float Value)
{
    Store(FLeading, Value, kMixedValue, 1u << 9, &TMyFormEditRange::SetLeading);
}

void TMyFormParaAttributes::SetBackColor(ARGB Value)
{
    // The range has two background commands; this one colours paragraphs, while the character
    // attributes use SetBackColor for runs.
    Store(FBackColor, Value, MFTMixedColor, 1u << 10, &TMyFormEditRange::SetParaBackColor);
}

void TMyFormParaAttributes::EndUpdate()
{
    FinishUpdate(this, &TMyFormEditRange::SetParaAttribute);
}

// Follows the same mask rule as for runs: only written fields when FChanged has bits, otherwise
// each field that is not mixed.
void TMyFormParaAttributes::ApplyTo(TMyFormTextParagraph* Para) const
{
    const uint32_t m = FChanged ? FChanged : ~0u;
    // Tests for NaN as well as infinity, matching IsMixed, so that neither reaches the layout as a
    // margin or line height.
    auto fine = [](float v) { return !std::isinf(v) && !std::isnan(v); };
    if ((m & 1u << 0) && FJustification != btjustHard)
        Para->SetJustification(FJustification);
    if ((m & 1u << 1) && fine(FMarginTop))
        Para->SetMarginTop(FMarginTop);
    if ((m & 1u << 2) && fine(FMarginBottom))
        Para->SetMarginBottom(FMarginBottom);
    if ((m & 1u << 3) && fine(FIndentFirst))
        Para->SetIndentFirst(FIndentFirst);
    if ((m & 1u << 4) && fine(FIndentLeft))
        Para->SetIndentLeft(FIndentLeft);
    if ((m & 1u << 5) && fine(FIndentRight))
        Para->SetIndentRight(FIndentRight);
    if ((m & 1u << 6) && FLineDistance != mftldDifferent)
        Para->SetLineDistance(FLineDistance);
    if ((m & 1u << 7) && fine(FProportional))
        Para->SetProportional(FProportional);
    if ((m & 1u << 8) && fine(FMinLineHeight))
        Para->SetMinLineHeight(FMinLineHeight);
    if ((m & 1u << 9) && fine(FLeading))
        Para->SetLeading(FLeading);
    if ((m & 1u << 10) && FBackColor != MFTMixedColor)
        Para->SetBackColor(FBackColor);
}

// ---------------------------------------------------------------- the range

TMyFormEditRange::TMyFormEditRange(TMyFormText* FormText)
    : FFormText(FormText), FStartPos(std::make_unique<TMyFormTextPos>(FormText)),
      FEndPos(std::make_unique<TMyFormTextPos>(FormText)),
      FTextAttributes(std::make_unique<TMyFormTextAttributes>(this)),
      FParaAttributes(std::make_unique<TMyFormParaAttributes>(this))
{}

// Defined here because deleting the owned places needs the complete TMyFormTextPos, which this
// file gets from MyFormCaret.h.
TMyFormEditRange::~TMyFormEditRange() = default;

// The selection may run backwards, with the moving end before the anchor; FromPos and ToPos give
// the ends in text order. For equal ends they return the two different objects. The order is
// worked out on each call and the result is the range's own live object, so code that moves the
// ends must save the numbers first, as CollectSelParts does.
TMyFormTextPos* TMyFormEditRange::FromPos() const
{
    return FEndPos->IsLessThen(FStartPos.get()) ? FEndPos.get() : FStartPos.get();
}

TMyFormTextPos* TMyFormEditRange::ToPos() const
{
    return FEndPos->IsLessThen(FStartPos.get()) ? FStartPos.get() : FEndPos.get();
}

bool TMyFormEditRange::IsEmpty() const
{
    return FStartPos->IsEqual(FEndPos.get());
}

// Sets the anchor and collapses the range onto it. To select, call this first and then SetEndPos,
// which leaves the anchor alone.
void TMyFormEditRange::SetStartPos(const TMyFormTextPos* Pos)
{
    FStartPos->MoveToPos(Pos);
    FStartPos->SetNextPart(Pos->NextPart());
    FEndPos->MoveToPos(Pos);
    FEndPos->SetNextPart(Pos->NextPart());
    UpdateRange();
}

void TMyFormEditRange::SetEndPos(const TMyFormTextPos* Pos)
{
    FEndPos->MoveToPos(Pos);
    FEndPos->SetNextPart(Pos->NextPart());
    UpdateRange();
}

bool TMyFormEditRange::IsClicked(int32_t MouseX, int32_t MouseY) const
{
    if (IsEmpty())
        return false;
    // The highlight is kept in layout units, so the mouse position is converted instead of each
    // rectangle.
    const float x = EditPixelToMM(float(MouseX)), y = EditPixelToMM(float(MouseY));
    // Right and bottom edges are excluded, so a point on the border of two adjoining rectangles
    // belongs to one of them only.
    for (const TGPRectF& r : FMarkedArea)
        if (x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height)
            return true;
    return false;
}

void TMyFormEditRange::DrawRange(TMyGraphics* Graphics) const
{
    if (IsEmpty() || !Graphics)
        return;
    // Draws the rectangles UpdateRange computed last and calculates nothing itself, so a layout
    // change shows up only after UpdateRange has run.
    TGPSolidBrush brush(kRangeFill);
    for (const TGPRectF& r : FMarkedArea)
        Graphics->FillRectangle(&brush, r);
    TGPPen pen(kRangeLine, 1);
    DrawRegionOutline(Graphics, &pen, FMarkedArea);
}

// Brings everything derived from the two ends up to date: their mapped positions, the shown
// paragraph and character attributes and the highlight rectangles. It relies on a current layout,
// since the rectangles come from the lines and fragments.
void TMyFormEditRange::UpdateRange()
{
    // Emptied before the early returns, so a collapsed range leaves no old rectangles to draw or
    // click.
    FMarkedArea.clear();
    FStartPos->UpdateCurrentPos();
    FEndPos->UpdateCurrentPos();
    if (FCaretPos)
        FCaretPos->UpdateCurrentPos();
    if (!FStartPos->Paragraph())
        return;
    FParaAttributes->SetAttributes(FStartPos->Paragraph());
    if (IsEmpty()) {
        // With nothing selected, the attributes shown are those of the run at the caret; without a
        // caret the anchor serves instead.
        const TMyFormTextPos* at = FCaretPos ? static_cast<const TMyFormTextPos*>(FCaretPos) : FStartPos.get();
        int32_t p, s, c;
        // True picks the following run when the caret stands on a border between runs.
        at->GetPartPos(p, s, c, true);
        if (at->Paragraph() && p < at->Paragraph()->PartsCount())
            FTextAttributes->SetAttributes(at->Paragraph()->GetPart(p));
        return;
    }
    const TMyFormTextPos* from = FromPos();
    const TMyFormTextPos* to = ToPos();
    const TEnd a = MapEnd(from, true);
    const TEnd b = MapEnd(to, false);
    for (int32_t k = a.Para; k <= b.Para; ++k) {
        const TMyFormTextParagraph* para = FFormText->GetPara(k);
        if (k > a.Para)
            FParaAttributes->AddAttributes(para);
        // Only the first and last paragraph are limited by the selection; paragraphs between them
        // contribute all their runs.
        const int32_t p0 = k == a.Para ? a.Part : 0;
        const int32_t p1 = k == b.Para ? b.Part : para->PartsCount() - 1;
        for (int32_t p = p0; p <= p1 && p < para->PartsCount(); ++p)
            FTextAttributes->AddAttributes(para->GetPart(p));
    }
    // The highlight: one rectangle per line piece.
    const float right = FFormText->OutRect().X + FFormText->OutRect().Width;
    for (int32_t k = from->ParaIdx(); k <= to->ParaIdx(); ++k) {
        const TMyFormTextParagraph* para = FFormText->GetPara(k);
        const int32_t lo = k == from->ParaIdx() ? from->Offset() : 0;
        // For a paragraph the selection runs past, hi lies one beyond its last offset. With 10
        // characters hi is 11, which falls in no fragment, so the last line is marked up to the
        // right edge and the paragraph break shows as selected.
        const int32_t hi = k == to->ParaIdx() ? to->Offset() : para->CharCount() + 1;
        int32_t offset = 0;
        const TMyFormTextLines& lines = para->Lines();
        // Offsets at which each fragment starts.
        std::vector<std::pair<const TMyFormTextSubPart*, int32_t>> starts;
        // Fragments are counted through the whole paragraph, because a line knows its fragments
        // but the selection is given in paragraph offsets.
        for (int32_t p = 0; p < para->PartsCount(); ++p) {
            const TMyFormTextPart* part = para->GetPart(p);
            for (int32_t s = 0; s < part->SubPartsCount(); ++s) {
                starts.emplace_back(part->GetSubPart(s), offset);
                offset += part->GetSubPart(s)->Length();
            }
        }
        auto startOf = [&](const TMyFormTextSubPart* f) {
            for (const auto& [sub, o] : starts)
                if (sub == f)
                    return o;
            return 0;
        };
        for (int32_t l = 0; l < lines.Count(); ++l) {
            const TMyFormTextLine* line = lines.GetLine(l);
            if (line->SubParts().empty())
                continue;
            const TMyFormTextSubPart* firstSub = line->SubParts().front();
            const TMyFormTextSubPart* lastSub = line->SubParts().back();
            const int32_t ls = startOf(firstSub);
            const int32_t le = startOf(lastSub) + lastSub->Length();
            const bool lastLine = l == lines.Count() - 1;
            if (hi <= ls || lo > le || (lo == le && !lastLine))
                continue;
            float x0 = firstSub->TextRect().X, x1 = right;
            for (const TMyFormTextSubPart* f : line->SubParts()) {
                const int32_t fs = startOf(f);
                // At the border of two fragments both match and the later one wins, which puts the
                // left edge at the start of the next fragment.
                if (lo >= fs && lo <= fs + f->Length() && lo >= ls)
                    x0 = f->GetCharPos(lo - fs).X;
                if (hi >= fs && hi <= fs + f->Length() && (hi < le || lastLine))
                    x1 = f->GetCharPos(hi - fs).X;
            }
            if (lo < ls)
                x0 = firstSub->TextRect().X;
            const float top = line->LineRect().Y;
            const float h = para->CurrentLineHeight(line->LineHeight(), line->Leading());
            // Pieces without width, such as those of an empty line whose edges coincide, add no
            // rectangle.
            if (x1 > x0)
                FMarkedArea.push_back(TGPRectF{x0, top, x1 - x0, h});
        }
    }
}

// Removes the selected text and leaves the caret, with a collapsed range, where the selection
// began. It neither redraws nor reports the change; CutToClipboard and PasteFromClipboard do that
// once their whole operation is done.
void TMyFormEditRange::DeleteRange()
{
    if (IsEmpty() || !FCaretPos)
        return;
    FCaretPos->UndoStack()->UndoComplete();
    const TMyFormTextPos* from = FromPos();
    const TMyFormTextPos* to = ToPos();
    const TEnd a = MapEnd(from, true);
    const TEnd b = MapEnd(to, false);
    // Saved as numbers because from is a live object and the paragraphs and runs it refers to are
    // about to change. Nothing before the start is removed, so paragraph and offset remain valid.
    const int32_t fromPara = from->ParaIdx(), fromOffset = from->Offset();
    if (a.Para == b.Para) {
        TMyFormTextParagraph* para = FFormText->GetPara(a.Para);
        // Both ends in one run: a placeholder goes as a whole, text by index. Offsets 1 to 3 in
        // the first run give the indices 2 and 4, with the end index one past the last selected
        // character.
        if (a.Part == b.Part) {
            TMyFormTextPart* part = para->GetPart(a.Part);
            if (IsVarOrFunc(part))
                para->RemovePart(a.Part);
            else
                part->DeleteChars(a.Index, b.Index);
        } else if (a.Part < b.Part) {
            int32_t p = a.Part;
            para->DeleteRange(p, a.Index, b.Part, b.Index);
        }
        para->ReduceTextParts();
    } else {
        FFormText->DeleteRange(a.Para, a.Part, a.Index, b.Para, b.Part, b.Index);
        FFormText->GetPara(a.Para)->ReduceTextParts();
    }
    FFormText->FormatText();
    // The caret is restored by paragraph and offset, since joining runs changes their numbers but
    // not the offsets.
    FCaretPos->SetOffset(fromPara, fromOffset);
    FCaretPos->SetNextPart(false);
    FCaretPos->SetUpdateMode(true);
    FCaretPos->ResetCaretWidth();
    SetStartPos(FCaretPos);
}

// Builds the plain text of the selection. Selecting from offset 3 of a paragraph "Hello" to offset
// 2 of the next, "World", gives "lo", a line end and "Wo".
QString TMyFormEditRange::RangeAsText() const
{
    if (IsEmpty())
        return QString();
    const TMyFormTextPos* from = FromPos();
    const TMyFormTextPos* to = ToPos();
    const TEnd a = MapEnd(from, true);
    const TEnd b = MapEnd(to, false);
    QString s;
    for (int32_t k = a.Para; k <= b.Para; ++k) {
        const TMyFormTextParagraph* para = FFormText->GetPara(k);
        const int32_t p0 = k == a.Para ? a.Part : 0;
        const int32_t p1 = k == b.Para ? b.Part : para->PartsCount() - 1;
        for (int32_t p = p0; p <= p1 && p < para->PartsCount(); ++p) {
            const TMyFormTextPart* part = para->GetPart(p);
            const int32_t i0 = k == a.Para && p == a.Part ? Before(part, a.Index) : 0;
            // INT32_MAX means the run is taken to its end, which also decides below whether its
            // paragraph end belongs to the result.
            const int32_t i1 = k == b.Para && p == b.Part ? Before(part, b.Index) : INT32_MAX;
            if (IsVarOrFunc(part)) {
                // A placeholder is included only when the selection starts before it and ends
                // behind it.
                if (i0 == 0 && i1 > 0)
                    s += part->GetText();
                continue;
            }
            QString t = OffsetText(part);
            t = t.mid(i0, i1 == INT32_MAX ? -1 : std::max(0, i1 - i0));
            // Line ends become CR LF as plain text expects. This has to follow the cutting,
            // because it makes the string longer than the offsets count.
            t.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
            s += t;
            // The last run carries a definite end index, so a selection inside one paragraph, or
            // ending in one, gets no trailing line end.
            if (i1 == INT32_MAX && part->Terminator() == mfttParaEnd)
                s += QStringLiteral("\r\n");
        }
    }
    return s;
}

QString TMyFormEditRange::SelText() const
{
    return IsEmpty() ? QString() : RangeAsText();
}

void TMyFormEditRange::SetSelText(const QString& Value)
{
    if (FCaretPos)
        FCaretPos->InsertText(Value);
}

// Writes the selection as a record steered by flags; ParseRange reads it in the same order, so the
// two must change together. The first flag is False for a single run. When it is True, the list of
// runs is followed by a second flag telling whether more paragraphs come: first the whole ones,
// closed by False, then the last one's attributes and runs.
QByteArray TMyFormEditRange::WriteRange() const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    TWriter w(&buffer, kRangeBufferSize);
    const TMyFormTextPos* from = FromPos();
    const TMyFormTextPos* to = ToPos();
    const TEnd a = MapEnd(from, true);
    const TEnd b = MapEnd(to, false);
    const TMyFormTextParagraph* first = FFormText->GetPara(a.Para);
    auto piece = [](const TMyFormTextPart* Part, int32_t I0, int32_t I1) {
        return IsVarOrFunc(Part) ? Part->Text() : OffsetText(Part).mid(I0, I1 < 0 ? -1 : std::max(0, I1 - I0));
    };
    // An empty range writes one run too, with equal cut positions, so that the record still has
    // the shape the reader expects.
    if (IsEmpty() || (a.Para == b.Para && a.Part >= b.Part)) {
        const TMyFormTextPart* part = first->GetPart(std::min(a.Part, first->PartsCount() - 1));
        const int32_t i0 = Before(part, a.Index);
        const int32_t i1 = IsEmpty() ? i0 : Before(part, b.Index);
        w.WriteBoolean(false);
        // The piece is cut from text that already includes the terminator's character, so the
        // terminator itself is written as mfttNone; otherwise a selected trailing space would
        // arrive twice.
        part->Write(&w, piece(part, i0, i1), mfttNone);
        w.WriteBoolean(false);
    } else {
        w.WriteBoolean(true);
        const TMyFormTextPart* head = first->GetPart(a.Part);
        const int32_t i0 = Before(head, a.Index);
        // A start at the very end of the run leaves nothing of it to write. The head reaches to
        // the end of its run and therefore, unlike the tail, keeps the real terminator.
        if (IsVarOrFunc(head) ? i0 == 0 : i0 < head->GetTextLength())
            head->Write(&w, IsVarOrFunc(head) ? head->Text() : head->Text().mid(i0), head->Terminator());
        const TMyFormTextParagraph* last = FFormText->GetPara(b.Para);
        // Within one paragraph the loop stops before the run holding the end, which is written
        // separately as the tail.
        const int32_t firstEnd = a.Para == b.Para ? b.Part : first->PartsCount();
        for (int32_t p = a.Part + 1; p < firstEnd; ++p)
            first->GetPart(p)->Write(&w);
        if (a.Para != b.Para) {
            // Closes the runs of the first paragraph; the True after it announces further
            // paragraphs.
            w.WriteBoolean(false);
            w.WriteBoolean(true);
            for (int32_t k = a.Para + 1; k < b.Para; ++k)
                FFormText->GetPara(k)->Write(&w);
            w.WriteBoolean(false);
            last->WriteAttributes(&w);
            for (int32_t p = 0; p < b.Part; ++p)
                last->GetPart(p)->Write(&w);
        }
        const TMyFormTextPart* tail = last->GetPart(b.Part);
        const int32_t i1 = Before(tail, b.Index);
        tail->Write(&w, IsVarOrFunc(tail) ? (i1 > 0 ? tail->Text() : QString()) : OffsetText(tail).left(i1),
                    mfttNone);
        w.WriteBoolean(false);
        // In a single paragraph the runs have just been closed, and this second False answers the
        // question whether more paragraphs follow.
        if (a.Para == b.Para)
            w.WriteBoolean(false);
    }
    // The writer buffers its output, so the end of the record reaches out only through this call.
    w.FlushBuffer();
    return out;
}

namespace {

// A parsed record: the runs of the first piece and, over several paragraphs, the whole
// paragraphs between and the last paragraph's head.
struct TParsedRange
{
    std::vector<std::unique_ptr<TMyFormTextPart>> Runs;
    bool Several = false;
    std::vector<std::unique_ptr<TMyFormTextParagraph>> Paras;
    std::unique_ptr<TMyFormTextParagraph> Last;
};

// Rebuilds a record as detached runs and paragraphs without touching the text, so a caller can
// judge a record before editing. After a read error the result is false and Out may be half
// filled; callers then discard it.
bool ParseRange(const QByteArray& Record, TMyFormText* Owner, TParsedRange& Out)
{
    QByteArray data = Record;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    try {
        TReader r(&buffer, kRangeBufferSize);
        const bool lead = r.ReadBoolean();
        while (r.ReadBoolean())
            Out.Runs.push_back(ReadRun(&r, nullptr));
        // The second flag exists only when the first was True. Evaluating lead first keeps the
        // reader from running past the end of a single-run record.
        if (lead && r.ReadBoolean()) {
            Out.Several = true;
            while (r.ReadBoolean()) {
                auto para = std::make_unique<TMyFormTextParagraph>(Owner, false);
                para->Read(&r, 2);
                Out.Paras.push_back(std::move(para));
            }
            if (r.ReadBoolean()) {
                Out.Last = std::make_unique<TMyFormTextParagraph>(Owner, false);
                Out.Last->Read(&r, 2);
            }
        }
        return true;
    } catch (const EReadError&) {
        return false;
    }
}

} // namespace

// Replaces the selection by a record and puts the caret behind the inserted content. A missing
// caret or a damaged record returns false before undo or text is touched. Redrawing and reporting
// the change are left to the caller.
bool TMyFormEditRange::ReadRange(const QByteArray& Record)
{
    if (!FCaretPos || !FCaretPos->Paragraph())
        return false;
    TParsedRange parsed;
    if (!ParseRange(Record, FFormText, parsed))
        return false;
    FCaretPos->UndoStack()->UndoComplete();
    if (!IsEmpty())
        DeleteRange();
    TMyFormCaretPos* caret = FCaretPos;
    int32_t p, s, c;
    caret->GetPartPos(p, s, c, false);
    TMyFormTextParagraph* para = caret->Paragraph();
    // Divides the run at the caret, so that whole runs can be put in between without changing the
    // text on either side.
    para->InsertAfterPart(p, s, c);
    // Counts the characters in front of the insertion point; the inserted runs are added below,
    // which makes it the caret's final offset in this paragraph.
    int32_t offset = 0;
    for (int32_t k = 0; k < p; ++k)
        offset += para->GetPart(k)->GetTextLength();
    // The runs of the first piece go in before the run at the caret.
    for (auto& run : parsed.Runs) {
        // A run copied from the end of a paragraph would otherwise bring its paragraph end into
        // the middle of this one.
        if (run->Terminator() == mfttParaEnd)
            run->SetTerminator(mfttNone);
        offset += run->GetTextLength();
        para->InsertPart(p++, std::move(run));
    }
    if (!parsed.Several) {
        // Runs compare by their laid-out fonts.
        FFormText->FormatText();
        para->ReduceTextParts();
        // Joined runs need a layout of their own before the caret is placed in them.
        FFormText->FormatText();
        caret->SetOffset(para->GetParaIdx(), offset);
        caret->SetNextPart(true);
        return true;
    }
    int32_t paraIdx = para->GetParaIdx();
    // What stands behind the caret moves to a new paragraph, and the pasted paragraphs go in
    // before it. With the caret in paragraph 2, one middle and one last paragraph, the rest starts
    // as 3, ends as 5, and the caret lands at the end of 4.
    auto rest = std::make_unique<TMyFormTextParagraph>(FFormText, para, p, 0, 0);
    FFormText->InsertPara(paraIdx + 1, std::move(rest));
    TMyFormTextParagraph* head = para;
    for (auto& mid : parsed.Paras)
        FFormText->InsertPara(++paraIdx, std::move(mid));
    if (parsed.Last) {
        parsed.Last->Normalize();
        FFormText->InsertPara(++paraIdx, std::move(parsed.Last));
    }
    // The last inserted paragraph, or the one the caret was in when the record brought none.
    TMyFormTextParagraph* at = FFormText->GetPara(paraIdx);
    FFormText->FormatText();
    head->ReduceTextParts();
    at->ReduceTextParts();
    FFormText->FormatText();
    caret->SetOffset(paraIdx, at->CharCount());
    caret->SetNextPart(false);
    return true;
}

// Inserts text at the caret, making new paragraphs at line ends. It records no undo, removes no
// selection and reports no change; PasteFromClipboard takes care of these around the call.
void TMyFormEditRange::InsertPlainText(const QString& Text)
{
    TMyFormCaretPos* caret = FCaretPos;
    if (!caret || !caret->Paragraph())
        return;
    int32_t p, s, c;
    caret->GetPartPos(p, s, c, true);
    TMyFormTextParagraph* para = caret->Paragraph();
    int32_t i = para->GetPart(p)->CurrentIndex(s, c);
    // Typed characters cannot go into a placeholder, so an empty plain run modelled on it is put
    // in front and receives them.
    if (IsVarOrFunc(para->GetPart(p))) {
        para->InsertPart(p, std::make_unique<TMyFormTextPart>(para, para->GetPart(p)))->SetText(QString(), mfttNone);
        i = 1;
    }
    int32_t offset = caret->Offset();
    for (int32_t k = 0; k < Text.size(); ++k) {
        const QChar ch = Text[k];
        if (ch == u'\r' || ch == u'\n') {
            // CR LF counts as one break; a lone CR or LF counts as one as well, so text with any
            // of these line ends gives the same paragraphs.
            if (ch == u'\r' && k + 1 < Text.size() && Text[k + 1] == u'\n')
                ++k;
            const int32_t idx = para->GetParaIdx();
            // Splits behind the characters inserted so far. The index i is 1-based, so i - 1 is
            // the number of characters that stay in this run.
            auto next = std::make_unique<TMyFormTextParagraph>(FFormText, para, p, 0, i - 1);
            para->ReduceTextParts();
            para = FFormText->InsertPara(idx + 1, std::move(next));
            p = 0;
            i = 1;
            // The offset counts within the current paragraph only. Inserting "ab", a line end and
            // "cd" at offset 4 leaves the caret in the next paragraph at offset 2.
            offset = 0;
            continue;
        }
        TMyFormTextPart* part = para->GetPart(p);
        const int32_t before = part->GetTextLength();
        part->InsertChar(i, ch);
        // Moves on by what the run actually gained instead of assuming one, so index and offset
        // stay in step with the text.
        const int32_t grown = part->GetTextLength() - before;
        i += grown;
        offset += grown;
    }
    para->ReduceTextParts();
    FFormText->FormatText();
    caret->SetOffset(para->GetParaIdx(), offset);
    caret->SetNextPart(false);
}

void TMyFormEditRange::CopyToClipboard(TExtClipboard* Clipboard)
{
    TExtClipboard* cb = Clipboard ? Clipboard : ExtClipboard();
    // Both forms are built before the clipboard is opened, so an error while building them leaves
    // it untouched and it is held open only briefly.
    const QString text = RangeAsText();
    const QByteArray record = WriteRange();
    cb->Open();
    try {
        cb->SetAsText(text);
        cb->AddBuffer(CF_FORMTEXT(), record.constData(), int32_t(record.size()));
    } catch (...) {
        // Closes the clipboard before passing the error on, since an open clipboard blocks other
        // programs.
        cb->Close();
        throw;
    }
    cb->Close();
}

void TMyFormEditRange::CutToClipboard(TExtClipboard* Clipboard)
{
    // Copies first: if that throws, the selection has not been deleted.
    CopyToClipboard(Clipboard);
    if (IsEmpty() || !FCaretPos)
        return;
    DeleteRange();
    FCaretPos->SetUpdateMode(true);
    FCaretPos->UpdateCurrentPos();
    if (FCaretPos->OnRedraw)
        FCaretPos->OnRedraw();
    // Reported without the typing delay, as a cut is a finished edit.
    FCaretPos->Change(false);
}

bool TMyFormEditRange::CanPaste(TExtClipboard* Clipboard)
{
    TExtClipboard* cb = Clipboard ? Clipboard : ExtClipboard();
    return cb->HasFormat(CF_UNICODETEXT) || cb->HasFormat(CF_FORMTEXT());
}

// Pastes over the selection and prefers the formatted record to plain text. A record that cannot
// be read ends the paste with nothing changed; there is no fallback to the plain text.
void TMyFormEditRange::PasteFromClipboard(TExtClipboard* Clipboard)
{
    TExtClipboard* cb = Clipboard ? Clipboard : ExtClipboard();
    if (!FCaretPos || !CanPaste(cb))
        return;
    // Everything is read before anything changes.
    const bool formatted = cb->HasFormat(CF_FORMTEXT());
    QByteArray record;
    QString text;
    if (formatted) {
        QBuffer buffer;
        if (!cb->GetMemoryStream(CF_FORMTEXT(), &buffer))
            return;
        record = buffer.data();
        // A trial parse whose result is thrown away. It keeps a bad record from getting as far as
        // the redraw and change notice below, and ReadRange parses the bytes again for its own
        // use.
        TParsedRange check;
        if (!ParseRange(record, FFormText, check))
            return;
    } else
        text = cb->AsText();
    TMyFormCaretPos* caret = FCaretPos;
    if (formatted)
        ReadRange(record);
    else {
        caret->UndoStack()->UndoComplete();
        if (!IsEmpty())
            DeleteRange();
        int32_t p, s, c;
        caret->GetPartPos(p, s, c, false);
        caret->Paragraph()->InsertAfterPart(p, s, c);
        FFormText->FormatText();
        caret->SetNextPart(true);
        InsertPlainText(text);
    }
    caret->ResetCaretWidth();
    caret->SetUpdateMode(true);
    // The caret's mapped position is refreshed before the range collapses onto it, and listeners
    // are called last, when caret, range and layout agree.
    caret->UpdateCurrentPos();
    SetStartPos(caret);
    if (caret->OnRedraw)
        caret->OnRedraw();
    caret->Change(false);
}

// ---------------------------------------------------------------- attribute commands

void TMyFormEditRange::CollectSelParas()
{
    // A collapsed range still yields the paragraph it stands in, so paragraph commands work
    // without a selection.
    FSelParas.clear();
    for (int32_t k = FromPos()->ParaIdx(); k <= ToPos()->ParaIdx() && k < FFormText->ParaCount(); ++k)
        FSelParas.push_back(FFormText->GetPara(k));
}

// Collects the runs of the word at the caret for formatting without a selection, splitting runs at
// the word's borders. A fragment whose terminator is not mfttNone ends a word. In a single run
// "one two three" with the caret inside "two", splits before and after "two " leave just that
// piece to be formatted.
void TMyFormEditRange::CollectWordParts()
{
    FSelParts.clear();
    TMyFormCaretPos* caret = FCaretPos;
    TMyFormTextParagraph* para = caret->Paragraph();
    int32_t p, s, c;
    caret->GetPartPos(p, s, c, false);
    // One run with at most one fragment is already a whole word, or an empty paragraph, and needs
    // no split.
    if (para->PartsCount() == 1 && para->GetPart(0)->SubPartsCount() <= 1) {
        FSelParts.push_back(para->GetPart(0));
        return;
    }
    int32_t start = p;
    if (!(p == 0 && s == 0)) {
        // Back to the nearest break before the caret's fragment.
        bool found = false;
        for (int32_t q = p; q >= 0 && !found; --q) {
            const TMyFormTextPart* part = para->GetPart(q);
            // In the caret's own run the search starts one fragment before the caret, in earlier
            // runs at their last fragment.
            for (int32_t k = q == p ? s - 1 : part->SubPartsCount() - 1; k >= 0; --k) {
                if (part->GetSubPart(k)->Terminator() == mfttNone)
                    continue;
                found = true;
                if (k < part->SubPartsCount() - 1) {
                    int32_t sp = q, ss = k + 1, sc = 0;
                    para->InsertBeforePart(sp, ss, sc);
                    start = sp;
                    if (q == p)
                        ++p;
                    // The split has renumbered the runs, so the caret is mapped again before p and
                    // s are used further.
                    caret->GetPartPos(p, s, c, false);
                    start = std::min(start, p);
                }
                break;
            }
        }
    }
    for (int32_t q = start; q < para->PartsCount(); ++q) {
        TMyFormTextPart* part = para->GetPart(q);
        FSelParts.push_back(part);
        if (q < p)
            continue;
        bool ends = false;
        // Starts at the caret's fragment in its own run and at the first fragment in later ones,
        // because a word can continue over several runs with different formats.
        for (int32_t k = q == p ? s : 0; k < part->SubPartsCount(); ++k) {
            if (part->GetSubPart(k)->Terminator() == mfttNone)
                continue;
            ends = true;
            // A break at the run's last fragment already coincides with the run's end, so nothing
            // is split.
            if (k < part->SubPartsCount() - 1) {
                int32_t sp = q, ss = k, sc = part->GetSubPart(k)->Length();
                para->InsertAfterPart(sp, ss, sc);
            }
            break;
        }
        if (ends)
            break;
    }
}

// Collects the selected runs after splitting those at the edges, so that formatting hits the
// selection and nothing else. A run "abcdef" selected from 2 to 4 becomes "ab", "cd" and "ef", and
// only "cd" is collected.
void TMyFormEditRange::CollectSelParts()
{
    FSelParts.clear();
    // Direction and offsets are saved first, as the ends are mapped again in between and have to
    // come out as they went in.
    const bool startIsFrom = !FEndPos->IsLessThen(FStartPos.get());
    const int32_t fromPara = FromPos()->ParaIdx(), fromOffset = FromPos()->Offset();
    const int32_t toPara = ToPos()->ParaIdx(), toOffset = ToPos()->Offset();
    FStartPos->SetNextPart(false);
    FEndPos->SetNextPart(false);
    TEnd a = MapEnd(FromPos(), false);
    TMyFormTextParagraph* first = FFormText->GetPara(a.Para);
    if (a.Sub > 0 || a.Char > 0)
        first->InsertBeforePart(a.Part, a.Sub, a.Char);
    // The first split shifts the run numbers. In the example the end at offset 4 was in run 0 and
    // is now in run 1, so it may only be mapped after this.
    FFormText->FormatText();
    ToPos()->UpdateCurrentPos();
    TEnd b = MapEnd(ToPos(), false);
    TMyFormTextParagraph* last = FFormText->GetPara(b.Para);
    const TMyFormTextPart* toPart = last->GetPart(b.Part);
    const bool atEnd = b.Sub == toPart->SubPartsCount() - 1 && b.Char == toPart->GetSubPart(b.Sub)->Length();
    // No split is needed when the end coincides with the run's end. An end at the very start of a
    // paragraph with text takes the other branch: b.Part becomes -1 and the loop below collects no
    // run from that paragraph.
    if (!atEnd && (b.Sub > 0 || b.Char > 0)) {
        int32_t bp = b.Part, bs = b.Sub, bc = b.Char;
        last->InsertAfterPart(bp, bs, bc);
    } else if (!atEnd)
        --b.Part; // the selection ends before this run
    for (int32_t k = a.Para; k <= b.Para; ++k) {
        TMyFormTextParagraph* para = FFormText->GetPara(k);
        const int32_t p0 = k == a.Para ? a.Part : 0;
        const int32_t p1 = k == b.Para ? b.Part : para->PartsCount() - 1;
        for (int32_t p = p0; p <= p1 && p < para->PartsCount(); ++p)
            FSelParts.push_back(para->GetPart(p));
    }
    FFormText->FormatText();
    // The ends keep their offsets and which one is the anchor.
    TMyFormTextPos* anchor = startIsFrom ? FStartPos.get() : FEndPos.get();
    TMyFormTextPos* moving = startIsFrom ? FEndPos.get() : FStartPos.get();
    anchor->SetOffset(fromPara, fromOffset);
    moving->SetOffset(toPara, toOffset);
}

// Shared ending of the attribute commands. The layout runs before the joining, which compares
// laid-out fonts, and again after it; then caret and range are refreshed, and only then are redraw
// and change reported.
void TMyFormEditRange::AfterAttributeChange(bool Reduce)
{
    FFormText->FormatText();
    // Paragraph commands leave the runs as they are: their undo step holds attributes only.
    if (Reduce && !IsEmpty())
        for (int32_t k = FromPos()->ParaIdx(); k <= ToPos()->ParaIdx() && k < FFormText->ParaCount(); ++k)
            FFormText->GetPara(k)->ReduceTextParts();
    FFormText->FormatText();
    if (FCaretPos) {
        FCaretPos->UpdateCurrentPos();
        FCaretPos->SetUpdateMode(true);
        FCaretPos->ResetCaretWidth();
    }
    UpdateRange();
    if (FCaretPos) {
        if (FCaretPos->OnRedraw)
            FCaretPos->OnRedraw();
        FCaretPos->Change(false);
    }
}

void TMyFormEditRange::ApplyToRuns(const std::function<void(TMyFormTextPart*)>& Set)
{
    if (!FCaretPos || !FCaretPos->Paragraph())
        return;
    // Taken before the collecting, which already splits runs and so alters the text's structure.
    FCaretPos->UndoStack()->UndoComplete();
    FSelParts.clear();
    if (IsEmpty()) {
        int32_t p, s, c;
        FCaretPos->GetPartPos(p, s, c, false);
        TMyFormTextParagraph* para = FCaretPos->Paragraph();
        // The caret between two runs is inside no word. The run behind it is taken when it is a
        // placeholder, or when the run in front is one and is not the paragraph's first.
        if (FCaretPos->IsBehindPart(p, s, c)) {
            if (IsVarOrFunc(para->GetPart(p + 1)) || (IsVarOrFunc(para->GetPart(p)) && p > 0))
                FSelParts.push_back(para->GetPart(p + 1));
        } else
            CollectWordParts();
    } else
        CollectSelParts();
    // These are plain pointers to runs owned by the paragraphs. They have to be used before
    // AfterAttributeChange, where joining can remove runs.
    for (TMyFormTextPart* part : FSelParts)
        Set(part);
    AfterAttributeChange(true);
}

void TMyFormEditRange::ApplyToParas(const std::function<void(TMyFormTextParagraph*)>& Set)
{
    if (!FCaretPos || !FStartPos->Paragraph())
        return;
    // The undo step needs the list of paragraphs and their old values, so it stands between the
    // collecting and the setting.
    CollectSelParas();
    // Every paragraph command can be taken back.
    FCaretPos->UndoStack()->UndoParaAttr(FSelParas);
    for (TMyFormTextParagraph* para : FSelParas)
        Set(para);
    AfterAttributeChange(false);
}

// The range commands from here on differ only in the setter they hand over. It is called before
// the command returns, so capturing the parameter by reference is enough.
void TMyFormEditRange::SetFontName(const QString& Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetFontName(Value); });
}

void TMyFormEditRange::SetFontSize(float Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetFontSize(Value); });
}

void TMyFormEditRange::SetFontBold(TBoolState Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetBold(Value); });
}

void TMyFormEditRange::SetFontItalic(TBoolState Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetItalic(Value); });
}

void TMyFormEditRange::SetUppercase(TBoolState Value)
{
    // The run knows only on and off, so bsIndefinite given directly to this command switches
    // uppercase off, whereas the attribute object would have ignored it.
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetUppercase(Value == bsTrue); });
}

void TMyFormEditRange::SetSmallcaps(TBoolState Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetSmallCaps(Value == bsTrue); });
}

void TMyFormEditRange::SetUnderline(TMyFormTextUnderline Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetUnderline(Value); });
}

void TMyFormEditRange::SetUnderWord(TBoolState Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetUnderWord(Value == bsTrue); });
}

void TMyFormEditRange::SetUnderColor(ARGB Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetUnderColor(Value); });
}

void TMyFormEditRange::SetFontColor(ARGB Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetFontColor(Value); });
}

void TMyFormEditRange::SetBackColor(ARGB Value)
{
    ApplyToRuns([&](TMyFormTextPart* P) { P->SetBackColor(Value); });
}

// Applies a finished update in one pass over the runs, giving one undo step, one layout and one
// change notice for all its fields.
void TMyFormEditRange::SetTextAttribute(const TMyFormTextAttributes* Attributes)
{
    ApplyToRuns([&](TMyFormTextPart* P) { Attributes->ApplyTo(P); });
}

void TMyFormEditRange::SetTextDefault()
{
    ApplyToRuns([](TMyFormTextPart* P) { P->SetDefault(); });
}

void TMyFormEditRange::SetJustification(TBTJustification Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetJustification(Value); });
}

void TMyFormEditRange::SetMarginTop(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetMarginTop(Value); });
}

void TMyFormEditRange::SetMarginBottom(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetMarginBottom(Value); });
}

void TMyFormEditRange::SetIndentFirst(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetIndentFirst(Value); });
}

void TMyFormEditRange::SetIndentLeft(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetIndentLeft(Value); });
}

void TMyFormEditRange::SetIndentRight(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetIndentRight(Value); });
}

void TMyFormEditRange::SetLineDistance(TMyFormTextLineDistance Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetLineDistance(Value); });
}

void TMyFormEditRange::SetProportional(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetProportional(Value); });
}

void TMyFormEditRange::SetMinLineHeight(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetMinLineHeight(Value); });
}

void TMyFormEditRange::SetLeading(float Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetLeading(Value); });
}

// Background of whole paragraphs; SetBackColor is the counterpart for runs.
void TMyFormEditRange::SetParaBackColor(ARGB Value)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { P->SetBackColor(Value); });
}

// Counterpart of SetTextAttribute for paragraphs: one pass and one undo step for the whole update.
void TMyFormEditRange::SetParaAttribute(const TMyFormParaAttributes* Attributes)
{
    ApplyToParas([&](TMyFormTextParagraph* P) { Attributes->ApplyTo(P); });
}

// Writes anchor and moving end in this order, not in text order, so the selection's direction is
// kept; UndoRead has to read them the same way.
void TMyFormEditRange::UndoWrite(TWriter* Writer) const
{
    FStartPos->UndoWrite(Writer);
    FEndPos->UndoWrite(Writer);
}

void TMyFormEditRange::UndoRead(TReader* Reader)
{
    FStartPos->UndoRead(Reader);
    FEndPos->UndoRead(Reader);
    // The restored text is laid out first because UpdateRange takes its rectangles from the lines.
    FFormText->FormatText();
    UpdateRange();
    if (FCaretPos)
        FCaretPos->SetUpdateMode(true);
}
