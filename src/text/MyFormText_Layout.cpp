/*
 * Turns runs into fragments and lines, and maps positions back to characters. PrepareText first
 * cuts each run into fragments and settles the line breaks by rewriting terminators of fragments
 * already stored; FormatText then collects fragments up to each line end and gives them
 * coordinates. TMFTLayoutState carries the position on the line across the runs of one paragraph.
 * Lines hold plain pointers to fragments owned by the runs, so the second pass must follow the
 * first before anything is drawn or clicked.
 */
#include "text/MyFormText.h"

#include "platform/gdiplus/GdiPlusPath.h"
#include "text/MyFormTextFont.h"

#include <algorithm>
#include <climits>
#include <cmath>

// LinePosX is where the fragment being filled starts on its line. PrevSubPart is the fragment
// stored last, whose terminator can still change if the text after it does not fit.
struct TMFTLayoutState
{
    TMyFormTextParagraph* Para = nullptr;
    float W = 0;
    bool EditMode = false;
    bool ShowVarValues = false;
    int32_t PartIdx = 0;
    float LinePosX = 0;
    TMyFormTextPart* PrevPart = nullptr;
    TMyFormTextSubPart* PrevSubPart = nullptr;
};

// ---------------------------------------------------------------- fragments

TMyFormTextSubPart::TMyFormTextSubPart(TMyFormTextPart* Parent, float SpaceWidth)
    : FParent(Parent), FPath(std::make_unique<TGPGraphicsPath>(FillModeWinding)),
      FGlyphs(std::make_unique<TFormTextGlyphs>()), FSpaceWidth(SpaceWidth)
{}

TMyFormTextSubPart::~TMyFormTextSubPart() = default;

// Builds the outline on demand. FPathGlyphs counts the glyphs already added, so a later call
// appends just the new ones.
TGPGraphicsPath* TMyFormTextSubPart::Path() const
{
    const TFormTextGlyphs& g = *FGlyphs;
    for (; FPathGlyphs < g.Indexes.size(); ++FPathGlyphs)
        g.Fonts[FPathGlyphs]->AddOutline(g.Chars[FPathGlyphs], g.X[FPathGlyphs], *FPath);
    return FPath.get();
}

// Depends on the order of the enum: a terminator beyond mfttSpace is kept and the call has no
// effect. Code that must replace such a break writes FTerminator directly.
void TMyFormTextSubPart::SetTerminator(TMFTTerminator Value)
{
    if (FTerminator <= mfttSpace)
        FTerminator = Value;
}

// A space has width only while it stays inside the line. Once it has become mfttLinefeed it counts
// for nothing, so a right-aligned line ends at its last letter.
float TMyFormTextSubPart::SubPartWidth() const
{
    return FTerminator == mfttSpace ? FWidth + FSpaceWidth : FWidth;
}

TGPRectF TMyFormTextSubPart::SubPartRect() const
{
    TGPRectF r = FTextRect;
    r.Width = SubPartWidth();
    return r;
}

// Counts source characters, not glyphs; a space, a wrapped space or a return adds one for itself.
int32_t TMyFormTextSubPart::Length() const
{
    const int32_t n = int32_t(FCharWidths.size());
    return FTerminator == mfttSpace || FTerminator == mfttLinefeed || FTerminator == mfttReturn ? n + 1 : n;
}

// Finds the first character whose right edge lies beyond PosX. For a fragment at X = 10 with two
// characters 5 wide, PosX 16 is past the edge at 15 but not the one at 20, so the index is 1. Past
// the end it is the number of characters.
int32_t TMyFormTextSubPart::GetCharIdx(float PosX, float& CaretWidth) const
{
    for (size_t i = 0; i < FCharWidths.size(); ++i) {
        const float pos = i < FCharPos.size() ? FCharPos[i] : 0;
        if (FTextRect.X + pos + FCharWidths[i] > PosX) {
            CaretWidth = FCharWidths[i];
            return int32_t(i);
        }
    }
    CaretWidth = FTerminator == mfttSpace ? FSpaceWidth : 1;
    return int32_t(FCharWidths.size());
}

TGPPointF TMyFormTextSubPart::GetCharPos(int32_t Index) const
{
    const float bottom = FTextRect.Y + FTextRect.Height;
    if (Index >= 0 && size_t(Index) < FCharWidths.size() && size_t(Index) < FCharPos.size())
        return {FTextRect.X + FCharPos[size_t(Index)], bottom};
    return {FTextRect.X + FTextRect.Width, bottom};
}

TGPPointF TMyFormTextSubPart::StartPos(int32_t Index) const
{
    return {GetCharPos(Index).X, FTextRect.Y};
}

// Right edge of a character. A negative index gives the fragment's left edge, INT_MAX the end of
// its text without the trailing space; the index just past the last character includes that space.
TGPPointF TMyFormTextSubPart::EndPos(int32_t Index) const
{
    const float bottom = FTextRect.Y + FTextRect.Height;
    if (Index < 0)
        return {FTextRect.X, bottom};
    if (Index == INT_MAX)
        return {FTextRect.X + FTextRect.Width, bottom};
    return {GetCharPos(Index).X + GetCharWidth(Index), bottom};
}

float TMyFormTextSubPart::GetCharWidth(int32_t Index) const
{
    if (Index >= 0 && size_t(Index) < FCharWidths.size())
        return FCharWidths[size_t(Index)];
    return FTerminator == mfttSpace ? FSpaceWidth : 0;
}

// Applies the paragraph's line spacing; a fragment that is on no line falls back to its own
// rectangle.
float TMyFormTextSubPart::FullLineHeight() const
{
    const TMyFormTextParagraph* para = FParent ? FParent->Parent() : nullptr;
    if (para)
        if (const TMyFormTextLine* line = para->Lines().FindLine(this))
            return para->CurrentLineHeight(line->LineHeight(), line->Leading());
    return FTextRect.Height;
}

// ---------------------------------------------------------------- lines

void TMyFormTextLine::AddSubPart(TMyFormTextSubPart* SubPart)
{
    FSubParts.push_back(SubPart);
}

bool TMyFormTextLine::HasSubPart(const TMyFormTextSubPart* SubPart) const
{
    return std::find(FSubParts.begin(), FSubParts.end(), SubPart) != FSubParts.end();
}

// Tests just the lower edge, so lines have to be asked from top to bottom; a click in the spacing
// above a line then lands on that line. Left of the line the first fragment is taken, right of it
// the last.
bool TMyFormTextLine::GetClickedPos(float PosX, float PosY, TMyFormTextSubPart*& SubPart, int32_t& CharIdx,
                                    float& CaretWidth) const
{
    if (FSubParts.empty() || PosY > FLineRect.Y + FLineRect.Height)
        return false;
    SubPart = FSubParts.back();
    if (PosX < FLineRect.X)
        SubPart = FSubParts.front();
    else
        for (TMyFormTextSubPart* s : FSubParts)
            if (PosX < s->TextRect().X + s->SubPartWidth()) {
                SubPart = s;
                break;
            }
    CharIdx = SubPart->GetCharIdx(PosX, CaretWidth);
    return true;
}

TMyFormTextLine* TMyFormTextLines::AddLine()
{
    FLines.push_back(std::make_unique<TMyFormTextLine>());
    return FLines.back().get();
}

TMyFormTextLine* TMyFormTextLines::FindLine(const TMyFormTextSubPart* SubPart) const
{
    for (const auto& line : FLines)
        if (line->HasSubPart(SubPart))
            return line.get();
    return nullptr;
}

int32_t TMyFormTextLines::GetLineOfSubPart(const TMyFormTextSubPart* SubPart) const
{
    for (size_t i = 0; i < FLines.size(); ++i)
        if (FLines[i]->HasSubPart(SubPart))
            return int32_t(i);
    return -1;
}

// ---------------------------------------------------------------- runs

void TMyFormTextPart::UpdateFont()
{
    const TMyFormText* owner = Owner();
    // An infinite size and bsIndefinite mean "not set". A run that sets nothing of its own shares
    // the default font. FSmallFont is derived from FFont and therefore has to be looked up after
    // it.
    if (FFontName.isEmpty() && std::isinf(FFontSize) && FBold == bsIndefinite && FItalic == bsIndefinite && owner &&
        owner->DefaultFont())
        FFont = owner->DefaultFont();
    else
        FFont = FormTextFonts().GetFont(AktFontName(), AktFontSize(), AktBold(), AktItalic());
    FSmallFont = FSmallCaps ? FormTextFonts().GetSmallFont(FFont) : nullptr;
}

// Lets kerning continue across the border of two runs, for example where just the text color
// changes. Char 0 means no kerning: the run ends with a terminator, has no text, or differs in a
// compared attribute.
QChar TMyFormTextPart::GetKerningChar(const TMyFormTextPart* Next) const
{
    if (!Next || FSubParts.empty())
        return QChar(0);
    const TMyFormTextSubPart* last = FSubParts.back().get();
    if (last->Terminator() != mfttNone || last->Text().isEmpty())
        return QChar(0);
    if (AktFontName() != Next->AktFontName() || AktFontSize() != Next->AktFontSize() ||
        FBackColor != Next->FBackColor || FUppercase != Next->FUppercase || FSmallCaps != Next->FSmallCaps)
        return QChar(0);
    return last->Text().back();
}

// Copies placed rectangles, so it has to run after the fragments have got their coordinates. A
// trailing space is included and the background covers it.
void TMyFormTextPart::UpdateRegion()
{
    FRegion.clear();
    for (const auto& s : FSubParts)
        FRegion.push_back(s->SubPartRect());
}

namespace {

// The fragment being filled and its placed width.
struct TRunCursor
{
    std::unique_ptr<TMyFormTextSubPart> Frag;
    float Total = 0;
};

} // namespace

// Fills one fragment at a time and stores it at each possible break. If a character does not fit,
// the fragment before gets a line-end terminator, and the current one thereby starts the next
// line. A run without characters still stores one empty fragment that carries its terminator.
void TMyFormTextPart::LayoutChars(TMFTLayoutState& S, const QString& Chars, TMFTTerminator Terminator)
{
    TMyFormTextFont* font = FFont;
    const float W = S.W;
    QChar lastCh = S.PrevPart ? S.PrevPart->GetKerningChar(this) : QChar(0);
    TRunCursor cur;
    cur.Frag = std::make_unique<TMyFormTextSubPart>(this, font ? font->SpaceWidth() : 0);
    // Kerning against the previous run is kept apart from the fragment's width; FormatText adds it
    // when it places the fragment.
    if (!lastCh.isNull()) {
        if (!Chars.isEmpty() && font)
            cur.Frag->FKerning = font->Kerning(lastCh, Chars[0]);
        S.LinePosX += cur.Frag->FKerning;
        lastCh = QChar(0);
    }
    auto store = [&](TMFTTerminator Term) {
        cur.Frag->SetTerminator(Term);
        cur.Frag->FWidth = cur.Total;
        // The pointer stays valid after the move below, as only the ownership passes to FSubParts.
        S.PrevSubPart = cur.Frag.get();
        FSubParts.push_back(std::move(cur.Frag));
        cur.Frag = std::make_unique<TMyFormTextSubPart>(this, font ? font->SpaceWidth() : 0);
        cur.Total = 0;
    };
    auto addChar = [&](TMyFormTextFont* f, QChar c, QChar c2) {
        if (!f)
            return;
        float w = f->GlyphWidth(lastCh, c);
        if (!c2.isNull())
            w += f->GlyphWidth(c, c2);
        // With W = 100, LinePosX = 70, 25 in the fragment and w = 8 the sum is 103. The space
        // before the word becomes mfttLinefeed and the word moves down whole, since 25 + 8 fits on
        // a line of its own.
        if (S.LinePosX + cur.Total + w > W) {
            S.LinePosX = 0;
            if (TMyFormTextSubPart* prev = S.PrevSubPart) {
                switch (prev->Terminator()) {
                case mfttSpace:
                    prev->FTerminator = mfttLinefeed;
                    break;
                case mfttHyphen:
                    prev->FTerminator = mfttHyphenBreak;
                    break;
                case mfttSoftHyphen:
                    if (!S.EditMode) {
                        TMyFormTextFont* pf = prev->Parent()->Font();
                        if (pf) {
                            // The hyphen becomes visible only now that the line breaks here. It
                            // gets no entry in FCharWidths, so character indexes do not shift.
                            float rel = prev->FWidth;
                            prev->FWidth = rel + pf->AddGlyph(QChar(0), u'-', rel, nullptr, prev->Glyphs());
                            prev->FText += QLatin1Char('-');
                        }
                        prev->FTerminator = mfttHyphenBreak;
                    } else
                        S.Para->FindPrevSpace(S.PartIdx, prev, S.LinePosX);
                    break;
                case mfttVarBreak:
                    prev->FTerminator = mfttCharBreak;
                    break;
                // The border before this fragment is no place to break, so FindPrevSpace looks for
                // an earlier one and sets LinePosX to the width that moves down with it.
                default:
                    if (!prev->IsLineEnd())
                        S.Para->FindPrevSpace(S.PartIdx, prev, S.LinePosX);
                    break;
                }
            }
            if (cur.Total + w > W) {
                // The fragment alone is too wide.
                cur.Frag->FTerminator = mfttCharBreak;
                // Stores what fits; the character then opens a new fragment on the next line.
                store(mfttCharBreak);
            }
            lastCh = QChar(0);
        }
        // Measuring from here makes any shift of rel by AddGlyph part of the character's width, so
        // the widths add up to the total.
        const float start = cur.Total;
        float rel = cur.Total;
        const float adv = f->AddGlyph(lastCh, c, rel, nullptr, cur.Frag->Glyphs());
        cur.Frag->FCharPos.push_back(rel);
        cur.Frag->FText += c;
        cur.Total = rel + adv;
        // The second glyph adds to the same width entry, so the pair remains one character for the
        // caret and for clicks.
        if (!c2.isNull()) {
            float rel2 = cur.Total;
            const float adv2 = f->AddGlyph(c, c2, rel2, nullptr, cur.Frag->Glyphs());
            cur.Frag->FText += c2;
            cur.Total = rel2 + adv2;
        }
        cur.Frag->FCharWidths.push_back(cur.Total - start);
    };
    for (const QChar c : Chars) {
        if (c == u'\r') {
            store(mfttReturn);
            S.LinePosX = 0;
            lastCh = QChar(0);
        } else if (c == u' ') {
            // Saved first, because store resets the total. The space becomes a terminator and no
            // glyph; a second space in a row yields an empty fragment with its own mfttSpace.
            const float w = cur.Total;
            store(mfttSpace);
            S.LinePosX += w + (font ? font->SpaceWidth() : 0);
            lastCh = QChar(0);
        } else if (c == u'-') {
            // The hyphen stays with the text before it and the line may break behind it. lastCh is
            // kept, so the next fragment can still kern against it.
            addChar(font, c, QChar(0));
            const float w = cur.Total;
            store(mfttHyphen);
            S.LinePosX += w;
            lastCh = u'-';
        } else if (c == QChar(MFTSoftHyphen)) {
            // Outside edit mode a soft hyphen leaves just a possible break; in edit mode it is
            // added like other characters and has a width.
            if (S.EditMode)
                addChar(font, c, QChar(0));
            const float w = cur.Total;
            store(mfttSoftHyphen);
            S.LinePosX += w;
        } else {
            TMyFormTextFont* f = font;
            QChar m = c, m2;
            if (FUppercase || FSmallCaps) {
                // Small capitals take lowercase letters from the smaller font, while letters
                // already uppercase keep the full size.
                if (FSmallCaps && (c == u'ß' || c.isLower()))
                    f = FSmallFont ? FSmallFont : font;
                if (c == u'ß') {
                    // Uses the capital form U+1E9E where the font has it, otherwise two S glyphs.
                    if (f && f->HasGlyph(QChar(0x1E9E)))
                        m = QChar(0x1E9E);
                    else {
                        m = u'S';
                        m2 = u'S';
                    }
                } else
                    m = c.toUpper();
            }
            addChar(f, m, m2);
            lastCh = m2.isNull() ? m : m2;
        }
    }
    const float w = cur.Total;
    cur.Frag->SetTerminator(Terminator);
    const bool space = cur.Frag->Terminator() == mfttSpace;
    store(cur.Frag->Terminator());
    if (Terminator == mfttReturn)
        S.LinePosX = 0;
    else
        S.LinePosX += w + (space && font ? font->SpaceWidth() : 0);
}

// Lays the name out glyph by glyph, yet each stored fragment gets a single entry in FCharWidths,
// so the caret treats it as one character.
void TMyFormTextPart::LayoutPlaceholder(TMFTLayoutState& S, const QString& Name, bool Quoted)
{
    TMyFormTextFont* font = FFont;
    const float W = S.W;
    auto frag = std::make_unique<TMyFormTextSubPart>(this, font ? font->SpaceWidth() : 0);
    float total = 0;
    QString glyphs;
    if (Quoted)
        glyphs += QStringLiteral("«");
    for (const QChar c : Name) {
        if (FUppercase || FSmallCaps)
            glyphs += c == u'ß' ? QStringLiteral("SS") : QString(c.toUpper());
        else
            glyphs += c;
    }
    if (Quoted)
        glyphs += QStringLiteral("»");
    QChar lastCh;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QChar c = glyphs[i];
        const bool quote = Quoted && (i == 0 || i == glyphs.size() - 1);
        TMyFormTextFont* f = !quote && FSmallCaps && FSmallFont && i < glyphs.size() ? FSmallFont : font;
        if (!f)
            break;
        const float w = f->GlyphWidth(lastCh, c);
        // A name that does not fit behind the previous text moves to a new line, and it is cut
        // only if it is too wide for that as well. With W = 50 and glyphs 20 wide, the third would
        // reach 60, so a piece of 40 is stored and the third glyph opens the next piece.
        if (S.LinePosX + total + w > W) {
            S.LinePosX = 0;
            if (TMyFormTextSubPart* prev = S.PrevSubPart)
                prev->SetTerminator(prev->Terminator() == mfttSpace ? mfttLinefeed : mfttCharBreak);
            if (total + w > W) {
                frag->FCharWidths.push_back(total);
                frag->FTerminator = mfttCharBreak;
                frag->FWidth = total;
                S.PrevSubPart = frag.get();
                FSubParts.push_back(std::move(frag));
                frag = std::make_unique<TMyFormTextSubPart>(this, font ? font->SpaceWidth() : 0);
                total = 0;
            }
        }
        float rel = total;
        const float adv = f->AddGlyph(lastCh, c, rel, nullptr, frag->Glyphs());
        frag->FCharPos.push_back(rel);
        frag->FText += c;
        total = rel + adv;
        // no kerning after the opening mark
        lastCh = quote ? QChar(0) : c;
    }
    frag->FTerminator = mfttVarBreak;
    frag->FWidth = total;
    frag->FCharWidths.assign(1, total);
    S.LinePosX += total;
    S.PrevSubPart = frag.get();
    FSubParts.push_back(std::move(frag));
}

void TMyFormTextPart::PrepareText(TMFTLayoutState& State)
{
    UpdateFont();
    // Frees fragments that the paragraph's lines may still point to. Those lines must not be used
    // until TMyFormTextParagraph::FormatText has rebuilt them.
    FSubParts.clear();
    LayoutChars(State, FText, FTerminator);
}

void TMyFormTextVariable::PrepareText(TMFTLayoutState& State)
{
    UpdateFont();
    FSubParts.clear();
    // The value is requested anew at each layout that shows values; otherwise the quoted source
    // stands in its place.
    if (State.ShowVarValues) {
        if (TMyFormText* owner = Owner())
            FValue = owner->VarRequest(FSource);
        LayoutChars(State, FValue, mfttVarBreak);
    } else
        LayoutPlaceholder(State, FSource, true);
}

void TMyFormTextFunction::PrepareText(TMFTLayoutState& State)
{
    UpdateFont();
    FSubParts.clear();
    // Here EditMode decides, not ShowVarValues: the value is requested outside edit mode, and the
    // unquoted source is laid out while editing.
    if (!State.EditMode) {
        if (TMyFormText* owner = Owner())
            FValue = owner->FuncRequest(FSource);
        LayoutChars(State, FValue, mfttVarBreak);
    } else
        LayoutPlaceholder(State, FSource, false);
}

// ---------------------------------------------------------------- paragraphs

TGPRectF TMyFormTextParagraph::InnerRect(const TGPRectF& OutRect) const
{
    TGPRectF r = OutRect;
    // Indents of zero or less are ignored, so they cannot widen the text beyond the box.
    if (FIndentLeft > 0) {
        r.X += FIndentLeft;
        r.Width -= FIndentLeft;
    }
    if (FIndentRight > 0)
        r.Width -= FIndentRight;
    return r;
}

void TMyFormTextParagraph::PrepareText(const TGPRectF& OutRect, bool EditMode, bool ShowVarValues)
{
    // A new state per paragraph keeps position and kerning from carrying over. The runs must be
    // prepared in order, as each can still change the breaks of those before it.
    TMFTLayoutState state;
    state.Para = this;
    state.W = InnerRect(OutRect).Width;
    state.EditMode = EditMode;
    state.ShowVarValues = ShowVarValues;
    for (size_t i = 0; i < FParts.size(); ++i) {
        state.PartIdx = int32_t(i);
        FParts[i]->PrepareText(state);
        state.PrevPart = FParts[i].get();
    }
}

// Walks back to the nearest space or placeholder end and breaks there. The widths passed on the
// way add up in s, as those fragments move to the new line. Take "foo" with a space, then a bold
// "bar" 18 wide, then a run that overflows: the space becomes mfttLinefeed and LinePosX becomes
// 18.
void TMyFormTextParagraph::FindPrevSpace(int32_t PartIdx, TMyFormTextSubPart* PrevSubPart, float& LinePosX)
{
    float s = 0;
    // From the fragment before the current one back towards the paragraph start.
    bool started = false;
    for (int32_t p = std::min<int32_t>(PartIdx, PartsCount() - 1); p >= 0; --p) {
        const auto& subs = FParts[size_t(p)]->FSubParts;
        for (int32_t k = int32_t(subs.size()) - 1; k >= 0; --k) {
            TMyFormTextSubPart* f = subs[size_t(k)].get();
            if (!started) {
                if (f != PrevSubPart)
                    continue;
                started = true;
            }
            switch (f->Terminator()) {
            case mfttSpace:
            case mfttLinefeed:
                f->FTerminator = mfttLinefeed;
                LinePosX = s;
                return;
            case mfttVarBreak:
                f->FTerminator = mfttCharBreak;
                LinePosX = s;
                return;
            default:
                // The line offers no earlier break, so it is cut right behind PrevSubPart.
                // LinePosX stays as the caller set it.
                if (f->IsLineEnd()) {
                    PrevSubPart->SetTerminator(mfttCharBreak);
                    return;
                }
                s += f->SubPartWidth();
                break;
            }
        }
    }
    if (PrevSubPart)
        PrevSubPart->SetTerminator(mfttCharBreak);
}

// For a height of 20 with leading 4, FProportional 1.2 gives 24, FMinLineHeight 25 gives 25, and
// FLeading 6 gives 22, because it replaces the font's leading.
float TMyFormTextParagraph::CurrentLineHeight(float LineHeight, float LineLeading) const
{
    switch (FLineDistance) {
    case mftldAnderthalb:
        return LineHeight * 1.5f;
    case mftldZweizeilig:
        return LineHeight * 2;
    case mftldProportional:
        return LineHeight * FProportional;
    case mftldMindestens:
        return std::max(LineHeight, FMinLineHeight);
    case mftldDurchschuss:
        return LineHeight - LineLeading + FLeading;
    default:
        return LineHeight;
    }
}

// Pos comes in at the top of this paragraph and leaves at the top of the next, so paragraphs have
// to be formatted in order. FParaRect excludes the margins, FParaHeight includes them.
void TMyFormTextParagraph::FormatText(const TGPRectF& OutRect, TGPPointF& Pos)
{
    const TGPRectF box = InnerRect(OutRect);
    const float start = Pos.Y;
    Pos.Y += FMarginTop;
    FParaRect = TGPRectF{box.X, Pos.Y, box.Width, 0};
    FLines.Clear();

    std::vector<TMyFormTextSubPart*> frags;
    float lineWidth = 0, maxHeight = 0, maxLeading = 0;
    // Places the collected fragments as one line and starts over. The call after the loop picks up
    // a last line without a line-end terminator and does nothing if no fragments are left.
    auto emit = [&] {
        if (frags.empty())
            return;
        const TMyFormTextSubPart* last = frags.back();
        const size_t n = frags.size();
        float gap = 0, x = box.X;
        // Lines that end with a return or the paragraph's end are not stretched. In a box of 200,
        // five fragments using 180 get gaps of 20 / 4 = 5.
        const bool wrapped = last->Terminator() == mfttLinefeed || last->Terminator() == mfttHyphenBreak;
        if (wrapped && FJustification == btjustFull && n > 1)
            gap = (box.Width - lineWidth) / float(n - 1);
        else if (FJustification == btjustCenter)
            x = box.X + (box.Width - lineWidth) / 2;
        else if (FJustification == btjustRight)
            x = box.X + box.Width - lineWidth;
        TMyFormTextLine* line = FLines.AddLine();
        line->FLineHeight = maxHeight;
        line->FLeading = maxLeading;
        float width = 0;
        for (TMyFormTextSubPart* f : frags) {
            // All fragments of the line share one baseline, so mixed font sizes line up: a height
            // of 20 with leading 4 puts it 16 below Pos.Y.
            f->FOutPos = TGPPointF{x + f->FKerning, Pos.Y + maxHeight - maxLeading};
            f->FTextRect = TGPRectF{x + f->FKerning, Pos.Y, f->FWidth, maxHeight};
            x += f->FKerning + f->SubPartWidth() + gap;
            width += f->SubPartWidth();
            line->AddSubPart(f);
        }
        line->FLineRect = TGPRectF{frags.front()->FTextRect.X, Pos.Y, width, maxHeight};
        // Line spacing moves just the start of the next line; the rectangles keep the plain
        // height.
        Pos.Y += CurrentLineHeight(maxHeight, maxLeading);
        frags.clear();
        lineWidth = maxHeight = maxLeading = 0;
    };
    for (const auto& part : FParts) {
        const TMyFormTextFont* font = part->Font();
        for (const auto& f : part->FSubParts) {
            // Only a run that places a fragment on the line counts towards its height.
            if (font) {
                maxHeight = std::max(maxHeight, font->LineHeight());
                maxLeading = std::max(maxLeading, font->Leading());
            }
            frags.push_back(f.get());
            lineWidth += f->FWidth;
            if (f->IsLineEnd())
                emit();
            else if (f->Terminator() == mfttSpace && lineWidth > 0)
                lineWidth += f->FSpaceWidth;
        }
    }
    emit();
    // Has to wait until the last line is placed, since the regions copy the fragments' final
    // rectangles.
    for (const auto& part : FParts)
        part->UpdateRegion();
    FParaRect.Height = Pos.Y - FParaRect.Y;
    Pos.Y += FMarginBottom;
    FParaHeight = Pos.Y - start;
}

bool TMyFormTextParagraph::IsClicked(float PosY) const
{
    return PosY <= FParaRect.Y + FParaRect.Height;
}

void TMyFormTextParagraph::GetClickedPos(float PosX, float PosY, int32_t& PartIdx, int32_t& SubPartIdx,
                                         int32_t& CharIdx, float& CaretWidth) const
{
    for (int32_t i = 0; i < FLines.Count(); ++i) {
        TMyFormTextSubPart* sub = nullptr;
        if (FLines.GetLine(i)->GetClickedPos(PosX, PosY, sub, CharIdx, CaretWidth)) {
            PartIdx = sub->Parent()->GetPartIdx();
            const auto& subs = sub->Parent()->FSubParts;
            for (size_t k = 0; k < subs.size(); ++k)
                if (subs[k].get() == sub)
                    SubPartIdx = int32_t(k);
            return;
        }
    }
    // Below the last line the position falls to the end of the last fragment; a paragraph without
    // runs yields zeros.
    PartIdx = std::max(0, PartsCount() - 1);
    const TMyFormTextPart* last = FParts.empty() ? nullptr : FParts.back().get();
    SubPartIdx = last ? std::max(0, last->SubPartsCount() - 1) : 0;
    const TMyFormTextSubPart* sub = last && last->SubPartsCount() > 0 ? last->GetSubPart(SubPartIdx) : nullptr;
    CharIdx = sub ? int32_t(sub->CharWidths().size()) : 0;
    CaretWidth = 1;
}

// ---------------------------------------------------------------- text

void TMyFormText::FormatText(TGPRectF& OutRect, bool EditMode, bool ShowVarValues)
{
    std::lock_guard guard(FormTextLock());
    // Remembered at origin 0,0 with the requested size, so that FormatText() can repeat the
    // layout.
    FOutRect = TGPRectF{0, 0, OutRect.Width, OutRect.Height};
    for (const auto& para : FParagraphs)
        para->PrepareText(FOutRect, EditMode, ShowVarValues);
    TGPPointF pos{0, 0};
    for (const auto& para : FParagraphs)
        para->FormatText(FOutRect, pos);
    // The height is also a result: the full text height with the margins of all paragraphs.
    OutRect.Height = pos.Y;
}

void TMyFormText::FormatText(float OutWidth, float OutHeight)
{
    TGPRectF r{0, 0, OutWidth, OutHeight};
    FormatText(r, true, false);
}

void TMyFormText::FormatText()
{
    // A copy is needed because the call writes the text height into its argument. Passing FOutRect
    // itself would lose the box height that DrawEditText uses for its line.
    TGPRectF r = FOutRect;
    FormatText(r, true, false);
}

// Leaves out the outermost margins: paragraphs of 30 and 40, with 5 above the first and 10 below
// the last, give 55.
float TMyFormText::TextHeight() const
{
    if (FParagraphs.empty())
        return 0;
    float h = 0;
    for (const auto& para : FParagraphs)
        h += para->ParaHeight();
    return h - FParagraphs.front()->MarginTop() - FParagraphs.back()->MarginBottom();
}

bool TMyFormText::GetClickedPos(float PosX, float PosY, int32_t& ParaIdx, int32_t& PartIdx, int32_t& SubPartIdx,
                                int32_t& CharIdx, float& CaretWidth) const
{
    if (FParagraphs.empty())
        return false;
    // Starts with the last paragraph, which takes clicks below the text. The search runs from the
    // top because IsClicked tests just the lower edge, so a click in the margin above a paragraph
    // belongs to it.
    ParaIdx = int32_t(FParagraphs.size()) - 1;
    for (size_t i = 0; i < FParagraphs.size(); ++i)
        if (FParagraphs[i]->IsClicked(PosY)) {
            ParaIdx = int32_t(i);
            break;
        }
    FParagraphs[size_t(ParaIdx)]->GetClickedPos(PosX, PosY, PartIdx, SubPartIdx, CharIdx, CaretWidth);
    return true;
}
