/*
 * Paints text that has already been laid out into paragraphs, runs and fragments. Control passes
 * from the text object to its paragraphs, which fill backgrounds and choose a brush per run, and
 * on to the fragments, which draw glyphs at the positions the layout stored. Underlines are
 * gathered across fragments and drawn once their end is known. DrawText runs the layout itself,
 * while DrawEditText paints what the last FormatText call left behind.
 */
#include "text/MyFormText.h"

#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "text/MyFormEditRange.h"
#include "text/MyFormTextFont.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr ARGB kSilver = 0xFFC0C0C0;

// The marks of edit mode, in the sans face.
const QString kSpaceMark = QStringLiteral("\u00B7");
const QString kReturnMark = QStringLiteral("\u21B5");
const QString kParaEndMark = QStringLiteral("\u00B6");

void DrawMark(TMyGraphics* Graphics, const QString& Mark, float SizePt, float X, float Y,
              TStringAlignment Alignment)
{
    const std::unique_ptr<TGPFont> font = Graphics->CreateFont(QStringLiteral("Arial"), SizePt, false, false);
    Graphics->DrawStringOnBaseline(Mark, font.get(), 0xFF000000, X, Y, Alignment);
}

// An underline not yet drawn.
struct TPendingUnderline
{
    // mftuNone means that no line is pending; the other fields then carry no meaning.
    TMyFormTextUnderline K = mftuNone;
    float Y = 0;
    float W = 0;
    ARGB C = 0;
    bool U = false;
    float X1 = 0;
    float X2 = 0;
};

} // namespace

// Y is the top edge of the line. A pen is centered on its path, so the path moves down by half the
// pen width: with W = 2 a bold kind uses a pen of 4 at Y + 2 and covers Y to Y + 4.
void DrawUnderline(TGPGraphics* Graphics, TMyFormTextUnderline Kind, float W, float Y, float X1, float X2,
                   ARGB Color)
{
    if (!Graphics || Kind <= mftuNone)
        return;
    float width = W;
    TDashStyle dash = DashStyleSolid;
    switch (Kind) {
    case mftuDouble: {
        // One pen of double width draws both strokes, as the compound array leaves its middle
        // third open. With W = 3 the pen spans 6 units, inked from 0 to about 2 and from about 4
        // to 6.
        TGPPen pen(Color, 2 * W);
        const float compound[] = {0.0f, 0.33f, 0.67f, 1.0f};
        pen.SetCompoundArray(compound, 4);
        Graphics->DrawLine(&pen, X1, Y + W, X2, Y + W);
        return;
    }
    case mftuBoldLine:
        width = 2 * W;
        break;
    case mftuDotted:
        dash = DashStyleDot;
        break;
    case mftuBoldDotted:
        width = 2 * W;
        dash = DashStyleDot;
        break;
    case mftuDashed:
        dash = DashStyleDash;
        break;
    case mftuBoldDashed:
        width = 2 * W;
        dash = DashStyleDash;
        break;
    default:
        break;
    }
    TGPPen pen(Color, width);
    pen.SetDashStyle(dash);
    pen.SetDashCap(DashCapFlat);
    Graphics->DrawLine(&pen, X1, Y + width / 2, X2, Y + width / 2);
}

// Tries to pass the fragment on as glyphs instead of an outline; false tells DrawText to fill the
// path.
bool TMyFormTextSubPart::FillGlyphs(TMyGraphics* Graphics, const TGPBrush* Brush) const
{
    // One run per font (small capitals mix two); all of them or none.
    const TFormTextGlyphs& g = *FGlyphs;
    if (!Brush || g.Indexes.empty() || !Graphics->KeepsTextAsGlyphs(*Brush))
        return false;
    std::vector<TGPGlyphRun> runs;
    for (size_t i = 0; i < g.Indexes.size(); ++i) {
        // Index 0 is by convention the font's missing glyph, so a single such character sends the
        // whole fragment to the path.
        if (g.Indexes[i] == 0)
            return false;
        // Fonts runs parallel to Indexes. Fonts A A B A give three runs, which keeps the glyphs in
        // order.
        if (i == 0 || g.Fonts[i] != g.Fonts[i - 1]) {
            TGPGlyphRun& run = runs.emplace_back();
            if (!g.Fonts[i]->GlyphFace(run.FontFile, run.FaceIndex, run.EmSize))
                return false;
        }
        runs.back().Indexes.push_back(g.Indexes[i]);
        runs.back().Origins.push_back({FOutPos.X + g.X[i], FOutPos.Y});
    }
    return Graphics->FillGlyphRuns(runs, *Brush);
}

void TMyFormTextSubPart::DrawText(TMyGraphics* Graphics, const TGPBrush* Brush, bool EditMode, bool Outline) const
{
    if (!FGlyphs->Indexes.empty()) {
        if (Outline)
            Graphics->FillPath(Brush, Path(), FOutPos);
        else if (!FillGlyphs(Graphics, Brush))
            Graphics->FillTextPath(Brush, Path(), FOutPos);
        if (Outline) {
            TGPPen pen(kSilver, 0.1f);
            Graphics->DrawPath(&pen, Path(), FOutPos);
        }
    }
    if (!EditMode)
        return;
    // Marks stand right of the text, because the character they show has no glyph in the fragment.
    // A space at which the line wrapped (mfttLinefeed) still gets its dot.
    const float right = FTextRect.X + FTextRect.Width;
    switch (FTerminator) {
    case mfttSpace:
    case mfttLinefeed:
        DrawMark(Graphics, kSpaceMark, 8, right + FSpaceWidth / 2, FOutPos.Y, StringAlignmentCenter);
        break;
    case mfttReturn:
        DrawMark(Graphics, kReturnMark, 8, right, FOutPos.Y, StringAlignmentNear);
        break;
    case mfttParaEnd:
        DrawMark(Graphics, kParaEndMark, 10, right, FOutPos.Y, StringAlignmentNear);
        break;
    default:
        break;
    }
}

void TMyFormTextParagraph::DrawText(TMyGraphics* Graphics, bool EditMode) const
{
    if (FBackColor != 0) {
        TGPSolidBrush back(FBackColor);
        Graphics->FillRectangle(&back, FParaRect);
    }
    TPendingUnderline p;
    auto flush = [&] {
        DrawUnderline(Graphics, p.K, p.W, p.Y, p.X1, p.X2, p.C);
    };
    for (const auto& part : FParts) {
        if (part->BackColor() != 0 && !part->RegionRects().empty()) {
            TGPSolidBrush back(part->BackColor());
            Graphics->FillRectangles(&back, part->RegionRects().data(), int32_t(part->RegionRects().size()));
        }
        const ARGB color = part->AktFontColor();
        bool outline = false;
        // While editing, text that would hardly stand out gets a contour. Brightness 200 on a
        // background of 170 differs by 30, which is below 48, so it is outlined. The run's own
        // background is compared before the paragraph's.
        if (EditMode) {
            const int32_t bright = ARGBBrightness(color);
            if (part->BackColor() != 0)
                outline = std::abs(bright - ARGBBrightness(part->BackColor())) < 48;
            else if (FBackColor != 0)
                outline = std::abs(bright - ARGBBrightness(FBackColor)) < 48;
            else
                outline = bright > 176;
        }
        TGPSolidBrush brush(color);
        const TMyFormTextFont* font = part->Font();
        const bool underlined = part->Underline() > mftuNone;
        const ARGB ulColor = part->AktUnderlineColor();
        for (int32_t i = 0; i < part->SubPartsCount(); ++i) {
            const TMyFormTextSubPart* f = part->GetSubPart(i);
            // The style changes, so the pending line ends here. If this run is underlined too, the
            // old line is first stretched to the start of this fragment, which leaves no gap after
            // a space.
            if (p.K != mftuNone &&
                !(part->Underline() == p.K && ulColor == p.C && part->UnderWord() == p.U)) {
                if (underlined)
                    p.X2 = f->TextRect().X;
                flush();
                if (p.U != part->UnderWord())
                    p = {};
                else if (part->Underline() == p.K) {
                    // Just the color differs: the new piece starts where the old one ended and
                    // keeps its Y and W, so both stay level.
                    p.X1 = p.X2;
                    p.C = ulColor;
                } else
                    p.K = mftuNone;
            }
            f->DrawText(Graphics, &brush, EditMode, outline);
            if (!underlined || !font)
                continue;
            // Underlines each fragment separately over its text width, so the spaces between words
            // stay bare.
            if (part->UnderWord()) {
                if (f->Width() > 0)
                    DrawUnderline(Graphics, part->Underline(), font->UnderlineWidth(),
                                  f->OutPos().Y + font->UnderlinePos(), f->OutPos().X, f->OutPos().X + f->Width(),
                                  ulColor);
                continue;
            }
            const float y = f->OutPos().Y + font->UnderlinePos();
            if (p.K == mftuNone) {
                p.K = part->Underline();
                p.Y = y;
                p.W = font->UnderlineWidth();
                p.C = ulColor;
                p.U = false;
                p.X1 = f->TextRect().X;
            } else {
                // Runs of different size share one straight line at the lowest position and
                // greatest thickness, which is why drawing has to wait.
                p.Y = std::max(p.Y, y);
                p.W = std::max(p.W, font->UnderlineWidth());
            }
            p.X2 = f->TextRect().X + f->Width();
            // The next fragment lies on another line, so nothing may stay pending past this one.
            if (f->IsLineEnd()) {
                p.X2 = f->TextRect().X + f->SubPartWidth();
                flush();
                p = {};
            }
        }
    }
    if (p.K != mftuNone)
        flush();
}

void TMyFormText::DrawText(TMyGraphics* Graphics, const TGPRectF& OutRect, int32_t VertAlignment,
                           bool ShowVarValues)
{
    if (!Graphics)
        return;
    // FormatText takes the same lock again on this thread, so it has to be recursive.
    std::lock_guard guard(FormTextLock());
    if (IsEmpty() || FParagraphs.empty()) {
        if (!FDefaultFont)
            return;
        const std::unique_ptr<TGPFont> font = FDefaultFont->FontInfo().CreateFont(Graphics);
        Graphics->DrawStringCentered(QStringLiteral("<<?VarText?>>"), font.get(), FDefaultColor,
                                     OutRect.X + OutRect.Width / 2, OutRect.Y + OutRect.Height / 2, 0);
        return;
    }
    // FormatText overwrites the height of its argument; the copy preserves the box height needed
    // for the alignment below.
    TGPRectF r = OutRect;
    FormatText(r, false, ShowVarValues);
    TGPStateGuard state(Graphics);
    const float h = TextHeight();
    float d = 0;
    bool move = true;
    // The layout starts at 0,0, hence the shift to OutRect. In a box 100 high, text of 40 gets d =
    // 30 for 1 and d = 60 for 2; text taller than the box gives a negative d and starts above it.
    switch (VertAlignment) {
    case 0:
        break;
    case 1:
        d = (OutRect.Height - h) / 2;
        break;
    case 2:
        d = OutRect.Height - h;
        break;
    default:
        move = false;
        break;
    }
    if (move)
        Graphics->TranslateTransform(OutRect.X, OutRect.Y + d);
    for (const auto& para : FParagraphs)
        para->DrawText(Graphics, false);
}

// Does no layout of its own: the fragments and FOutRect must come from an earlier FormatText call.
void TMyFormText::DrawEditText(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard guard(FormTextLock());
    TGPPen pen(kSilver, 1);
    const float right = FOutRect.X + FOutRect.Width;
    Graphics->DrawLine(&pen, right, FOutRect.Y, right, FOutRect.Y + FOutRect.Height);
    for (const auto& para : FParagraphs)
        para->DrawText(Graphics, true);
    if (FSelRange)
        FSelRange->DrawRange(Graphics);
}
