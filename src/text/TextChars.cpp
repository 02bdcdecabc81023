/*
 * Turns a text into outlines, one character at a time, laid out as a block in a rectangle, along a
 * guide path, on a circle or inside a form. The first CreateTextChars chooses among the first
 * three by the text direction, the second always takes the block with a turn given by the caller,
 * and the third uses the form. Each layout empties the caller's TextPath, refills it with the
 * finished text turned by the field angle, and sets TextBounds. The returned characters do not get
 * that last turn. The point at which TextBounds is measured decides whether it includes the turns.
 */
#include "text/TextChars.h"

#include "foundation/ObjPool.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "text/GPEnvelopeText.h"
#include "text/TextInfo.h"

#include <cmath>
#include <numbers>

namespace {

// Cuts the path of the whole text into characters and applies the dancing from the style. P goes
// in empty and comes back with the resulting text, which the layouts then turn.
std::unique_ptr<TGPTextCharPaths> Split(const TGPGraphicsPath* TextPath, const TTextCharsStyle& Style,
                                        TGPGraphicsPath* P, const TGPRectF& Rect, float LineHeight)
{
    return std::make_unique<TGPTextCharPaths>(TextPath, Style.CharRotate, Style.CharOffset, Style.CharRotates,
                                              Style.CharOffsets, P, Rect, LineHeight);
}

// Lays out unturned, splits, then turns by the text angle t and by the field angle, both in
// degrees. Splitting has to come first, as the line height h applies to upright lines.
std::unique_ptr<TGPTextCharPaths> RectLayout(TMyGraphics* Graphics, const QString& Text,
                                             const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                             TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                             float FldAngle, float t, TGPGraphicsPath* TextPath,
                                             const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                             TGPRectF& TextBounds, TGPGlyphRun* Run)
{
    // An empty run means that there are no glyphs to use. It is filled again further down just for
    // a block without turn or dancing, because the glyph positions know nothing of what is done to
    // the path later.
    if (Run)
        Run->Indexes.clear();
    // A turned text is laid out in the bounds of the turned rectangle, as it is itself turned
    // afterwards. The angle is converted to radians here: 90 becomes about 1.571.
    const TGPRectF R = t == 0 ? TxtRect : RotatedRectBounds(TxtRect, double(t) * std::numbers::pi / 180);
    TextPath->Reset();
    float h = TextInfo.Zeilenhoehe();
    if (TextInfo.NeueAusricht()) {
        TGPBlockText block;
        block.SetFont(FontInfo.GetLogFont(), true);
        TGPRectF bounds;
        block.GetBlockText(TextPath, Text, DeflateRectF(R, 0.1f, 0.1f), TextInfo.Justification(),
                           TextInfo.AlignmentV(), TextInfo.AddDescent(), TextInfo.VarCharWidth(),
                           TextInfo.TextFill(), TextInfo.UseLFExChars(), bounds, h);
        // glyphs that keep their places: no turn, no twist
        if (Run && t == 0 && FldAngle == 0 && !Style.CharRotate && !Style.CharOffset &&
            !block.LaidGlyphs(*Run))
            Run->Indexes.clear();
    } else {
        TGPFontFamily family(FontInfo.Name());
        if (!family.IsAvailable())
            family = TGPFontFamily(QStringLiteral("Arial"));
        // Widens the layout rectangle in step with the font size: size 12 with a factor of 1 gives
        // 2.
        const float grow = FontInfo.SizeMM() * Graphics->FFaktor / 6;
        // Drops the character U+00A6 from a copy of the text. The block layout above receives the
        // text with it.
        TextPath->AddString(QString(Text).remove(QChar(0xA6)), -1, &family, FontInfo.GPStyle(),
                            FontInfo.SizeMM(), InflatedRectF(R, grow, grow), TextInfo.StringFormat());
        const TGPFont font(&family, FontInfo.SizeMM(), FontInfo.GPStyle(), UnitWorld);
        h = font.GetHeight(Graphics);
    }
    TGPGraphicsPath P;
    auto chars = Split(TextPath, Style, &P, TxtRect, h);
    // The characters are in P by now. Without emptying the path, AddPath below would put the text
    // in a second time.
    TextPath->Reset();
    // The bounds are taken at one of three moments. For trfText it is here, before any turn; for
    // trfFeld after the turn of the text; for trfKeine and trfZeichen after both. With t = 30 and
    // a field angle of 10 these bounds belong to a text turned by 0, 30 or 40 degrees, and the
    // painting must add what is left.
    if (Style.TextRotFuellung == trfText)
        TextBounds = PathBounds(P);
    // GDI+ turns clockwise for positive angles, so the minus makes a positive t turn
    // counter-clockwise.
    if (t != 0)
        P.RotateAt(-t, RotCenter);
    if (Style.TextRotFuellung == trfFeld)
        TextBounds = PathBounds(P);
    if (FldAngle != 0)
        P.RotateAt(-FldAngle, FldCenter);
    TextPath->AddPath(&P, false);
    if (Style.TextRotFuellung == trfKeine || Style.TextRotFuellung == trfZeichen)
        TextBounds = PathBounds(P);
    return chars;
}

std::unique_ptr<TGPTextCharPaths> PathLayout(TMyGraphics* Graphics, const QString& Text,
                                             const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                             const TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                             float FldAngle, TGPGraphicsPath* TextPath, TGPRectF& TextBounds)
{
    const TGPFontFamily family(FontInfo.Name());
    // The text follows a single curve, so a line break becomes a blank.
    const QString line = QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const TGPSizeF size = Graphics->TextSize(line, &family, FontInfo.SizeMM(), FontInfo.GPStyle());
    TextPath->Reset();
    const std::unique_ptr<TGPGraphicsPath> guide = TextInfo.CreatePath(TxtRect, 0.6f * size.Height);
    if (!guide) {
        // no guide path: no characters
        TextBounds = {};
        // An empty list instead of null, with TextPath already emptied, so the caller gets a valid
        // result with nothing in it.
        return std::make_unique<TGPTextCharPaths>();
    }
    auto chars = std::make_unique<TGPTextCharPaths>(Graphics, guide.get(), line, &family, FontInfo.SizeMM(),
                                                    FontInfo.GPStyle(), TextInfo.RotateChars(),
                                                    TextInfo.AktHorzAlignment());
    if (Style.CharRotate || Style.CharOffset)
        chars->TwistChars(Style.CharRotate, Style.CharOffset, Style.CharRotates, Style.CharOffsets);
    chars->GetTextPath(TextPath);
    // Measured before the field's turn, whatever TextRotFuellung says; the style is used for the
    // dancing alone in this layout.
    TextBounds = PathBounds(*TextPath);
    if (FldAngle != 0)
        TextPath->RotateAt(-FldAngle, RectFCenter(TxtRect));
    return chars;
}

// Works in degrees, clockwise from the right as Y grows downwards: 270 is the top, 90 the bottom.
// The style is not passed in, so characters on a circle do not dance.
std::unique_ptr<TGPTextCharPaths> CircleLayout(TMyGraphics* Graphics, const QString& Text,
                                               const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                               const TTextInfo& TextInfo, float FldAngle,
                                               TGPGraphicsPath* TextPath, TGPRectF& TextBounds)
{
    float s = 181, e = 359;
    bool reversed = false;
    switch (TextInfo.KreisTextArt()) {
    case ktaHalbUnten:
        s = 179;
        reversed = true;
        break;
    case ktaVollkreis:
        s = TextInfo.VonWinkel();
        e = TextInfo.BisWinkel();
        reversed = TextInfo.Umgekehrt();
        break;
    default:
        break;
    }
    // Brings the end angle to zero or below. The upper half becomes 181 to -1, and centring gives
    // (-1 + 181) / 2 + 180 = 270, the top. The lower half runs backwards from 179 to -1 with its
    // middle at 89, next to the bottom, which is why the reversed case adds no 180.
    if (e > 0)
        e -= 360;
    const TGPPointF C = RectFCenter(TxtRect);
    float r = std::min(TxtRect.Width, TxtRect.Height) / 2;
    const std::unique_ptr<TGPFont> font = FontInfo.CreateFont(Graphics);
    const TGPFontFamily family(FontInfo.Name());
    const float lh = Graphics->TextSize(QStringLiteral("Xy"), font.get()).Height;

    TList<TTextLine> lines;
    CircularTextLines(Graphics, font.get(), TGPStringFormat::GenericDefault(), Text, r, s, e, reversed,
                      TextInfo.WordBreak(), lines);
    TGPStringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentCenter);
    TGPGraphicsPath ref;
    // One reference box for all characters, from a bar, a capital with umlaut and a letter with a
    // descender. The box of the single glyph would differ between letters.
    ref.AddString(QStringLiteral("|\u00C4y"), -1, &family, FontInfo.GPStyle(), FontInfo.SizeMM(), C,
                  &centred);
    const TGPRectF B = PathBounds(ref);

    auto chars = std::make_unique<TGPTextCharPaths>();
    const TAlignment align = TextInfo.AktHorzAlignment();
    const float dir = reversed ? -1.0f : 1.0f;
    for (int32_t l = 0; l < lines.Count(); ++l) {
        const TTextLine* line = lines.Items(l);
        // Length of one degree of arc at this radius, used to turn widths into angles: a radius of
        // 57.3 gives about 1, so a width of 10 takes 10 degrees. Once the radius is used up, k is
        // no longer positive, and the tests below skip the line and avoid dividing by zero.
        const float k = float(2 * std::numbers::pi) * r / 360;
        const float width = line->tlLength;
        float a = s;
        if (k > 0) {
            if (!reversed)
                a = align == taLeftJustify    ? s
                    : align == taRightJustify ? e - width / k
                                              : (e + s) / 2 - width / (2 * k) + 180;
            else
                a = align == taLeftJustify    ? s
                    : align == taRightJustify ? e + width / k
                                              : (e + s) / 2 + width / (2 * k);
        }
        // Radius of the middle of the line, since the glyphs are centred on their position.
        const float rho = r - lh / 2;
        for (qsizetype c = 0; c < line->tlText.size() && k > 0; ++c) {
            const float w = c < qsizetype(line->tlWidths.size()) ? line->tlWidths[size_t(c)] : 0;
            // A blank moves the angle on but adds no entry, so the index in the list is not the
            // index in the text.
            if (line->tlText[c] == u' ') {
                a += dir * w / k;
                continue;
            }
            // centred on the origin: the character list moves it to its place
            TGPGraphicsPath glyph;
            glyph.AddString(QString(line->tlText[c]), 1, &family, FontInfo.GPStyle(), FontInfo.SizeMM(),
                            TGPPointF{0, 0}, &centred);
            // Half the width before placing and half after it, as the position is the middle of
            // the glyph: from 200 with a width of 10 and k = 1 it stands at 205 and the next one
            // starts at 210.
            a += dir * w / (2 * k);
            const double rad = double(a) * std::numbers::pi / 180;
            const TGPPointF pos{C.X + rho * float(std::cos(rad)), C.Y + rho * float(std::sin(rad))};
            // Upright at the top (270 - 270 = 0) and, when reversed, upright at the bottom (90 -
            // 90 = 0).
            chars->AddCharPath(&glyph, pos, reversed ? 90 - a : 270 - a, B);
            a += dir * w / (2 * k);
        }
        r -= lh;
    }
    // The lines are bare pointers and are freed by hand, after the loop that reads them.
    for (TTextLine* line : lines)
        delete line;
    TextPath->Reset();
    chars->GetTextPath(TextPath);
    TextBounds = PathBounds(*TextPath);
    if (FldAngle != 0)
        TextPath->RotateAt(-FldAngle, C);
    return chars;
}

} // namespace

std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                  TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                                  float FldAngle, TGPGraphicsPath* TextPath,
                                                  const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                                  TGPRectF& TextBounds, TGPGlyphRun* Run)
{
    // Needed here too, as the circle and path layouts never see Run and would leave old glyphs in
    // it.
    if (Run)
        Run->Indexes.clear();
    std::unique_ptr<TGPTextCharPaths> chars;
    const TTextRichtung r = TextInfo.TextRichtung();
    if (r == trKreisfoermig)
        chars = CircleLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, FldAngle, TextPath, TextBounds);
    else if (TextInfo.OnlyOneLine(Text) && r == trGeschwungen)
        chars =
            PathLayout(Graphics, Text, TxtRect, FontInfo, TextInfo, Style, FldAngle, TextPath, TextBounds);
    else {
        // A text of several lines is not set vertically, and one with trGeschwungen also ends up
        // here as an ordinary block.
        const QString text = TextInfo.OnlyOneLine(Text) && r == trSenkrecht ? VerticalText(Text) : Text;
        chars = RectLayout(Graphics, text, TxtRect, FontInfo, TextInfo, Style, FldAngle, TextInfo.AktAngle(),
                           TextPath, FldCenter, RotCenter, TextBounds, Run);
    }
    // Merges overlapping outlines into one, with curves flattened to 0.1. It changes TextPath
    // alone; the characters and TextBounds stay as they were.
    if (Style.MergeOutline)
        TextPath->Outline(nullptr, 0.1f);
    return chars;
}

std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                  TTextInfo& TextInfo, const TTextCharsStyle& Style,
                                                  float FldAngle, float TxtRotate, TGPGraphicsPath* TextPath,
                                                  const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                                  TGPRectF& TextBounds)
{
    // The text direction matters just for vertical text here; circle and curve are ignored, and
    // MergeOutline is not applied.
    const QString text = TextInfo.Senkrecht() && TextInfo.OnlyOneLine(Text) ? VerticalText(Text) : Text;
    return RectLayout(Graphics, text, TxtRect, FontInfo, TextInfo, Style, FldAngle, TxtRotate, TextPath,
                      FldCenter, RotCenter, TextBounds, nullptr);
}

std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                  const TGPRectF& OutRect, const TGPGraphicsPath* FormPath,
                                                  const TFontInfo& FontInfo, TTextInfo& TextInfo,
                                                  const TTextCharsStyle& Style, float FldAngle,
                                                  TGPGraphicsPath* TextPath, TGPRectF& TextBounds)
{
    (void)Graphics;
    TextPath->Reset();
    TGPEnvelopeText envelope(FormPath, 2.5f);
    envelope.SetFont(FontInfo.GetLogFont(), true);
    float h = TextInfo.Zeilenhoehe();
    // Just btjustHard counts as justified inside a form; the other kinds are passed on as not
    // justified.
    envelope.GetEnvelopeText(TextPath, Text, TextInfo.Justification() == btjustHard, TextInfo.VarCharWidth(),
                             TextInfo.TextFill(), TextInfo.UseLFExChars(), h);
    TGPGraphicsPath P;
    auto chars = Split(TextPath, Style, &P, OutRect, h);
    const TGPPointF C = RectFCenter(OutRect);
    TextPath->Reset();
    // If the fill turns with the field, the bounds are those of the unturned text. Otherwise they
    // are measured after the turn and enclose the text as it finally lies. At angle 0 both ways
    // give the same result.
    if (Style.FillTurns && (Style.TextRotFuellung == trfFeld || Style.TextRotFuellung == trfText) &&
        FldAngle != 0) {
        TextBounds = PathBounds(P);
        P.RotateAt(-FldAngle, C);
        TextPath->AddPath(&P, false);
    } else {
        if (FldAngle != 0)
            P.RotateAt(-FldAngle, C);
        TextPath->AddPath(&P, false);
        TextBounds = PathBounds(*TextPath);
    }
    return chars;
}
