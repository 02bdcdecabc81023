/*
 * Builds a block of rows of squares, gives each square its colour and angle, and draws the block
 * aligned in a rectangle. Faerben and Drehen work out colours and angles from the settings and
 * store them in the squares; Draw only reads them. Most setters run one of the two at once, and
 * changing the number of rows or columns runs both. Gradients over the whole block are painted
 * into a temporary bitmap and sampled once per square.
 */
#include "fills/PatternQuadrate.h"

#include "foundation/Filer.h"
#include "graphics/GdiPBlendFill.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <algorithm>
#include <cmath>

namespace {

// Squares of a block.
constexpr double kMaxSquares = 1.0e6;

// A bitmap of W x H with the gradient over it, or none above the budget.
std::unique_ptr<TGPBitmap> GradientBitmap(double W, double H, ARGB C1, ARGB C2, TBlendFillType Style)
{
    // One pixel stands for one unit of the block, so callers can use block coordinates directly as
    // pixel positions.
    const double w = std::nearbyint(W), h = std::nearbyint(H);
    // Written as negations so that NaN is refused along with sizes that round to zero. Callers
    // must handle the null result.
    if (!(w >= 1) || !(h >= 1) || w * h > MaxDrawBitmapPixels)
        return nullptr;
    auto bitmap = std::make_unique<TGPBitmap>(int32_t(w), int32_t(h), PixelFormat32bppARGB);
    TMyGraphics g(bitmap.get());
    FillRectBlend(&g, TGPRectF{0, 0, float(w), float(h)}, C1, C2, Style, false, 0.75f, 0.75f);
    return bitmap;
}

ARGB PixelAt(const TGPBitmap& Bitmap, double X, double Y)
{
    // Rounding can carry a position past the edge, so it is held inside: with a width of 100, X =
    // 100.2 reads column 99. The clamp needs at least one pixel in each direction, which
    // GradientBitmap ensures.
    const int32_t x = std::clamp(int32_t(std::nearbyint(X)), 0, int32_t(Bitmap.GetWidth()) - 1);
    const int32_t y = std::clamp(int32_t(std::nearbyint(Y)), 0, int32_t(Bitmap.GetHeight()) - 1);
    ARGB c = 0;
    Bitmap.GetPixel(x, y, c);
    return c;
}

} // namespace

// ---------------------------------------------------------------- one square

TPatternQuadratInfo::TPatternQuadratInfo(ARGB Farbe1, ARGB Farbe2, TBlendFillType Verlauf)
    : FColor1(Farbe1), FColor2(Farbe2), FVerlauf(Verlauf)
{}

TPatternQuadratInfo::TPatternQuadratInfo(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

// X and Y are the centre of the square, not its corner, and HalfSize has to be half of Size.
void TPatternQuadratInfo::Draw(TGPGraphics* Graphics, float X, float Y, float HalfSize, float Size) const
{
    if (FDrehung != 0) {
        // Keeps the transform local to this square; otherwise the shift and turn would add up over
        // the following ones.
        const TGPStateGuard state(Graphics);
        // Moving the origin to the centre before turning makes the square rotate about itself
        // instead of about the origin of the page. The rectangle is then given around 0, 0.
        Graphics->TranslateTransform(X, Y);
        Graphics->RotateTransform(FDrehung);
        FillRectBlend(Graphics, TGPRectF{-HalfSize, -HalfSize, Size, Size}, FColor1, FColor2, FVerlauf);
    } else
        FillRectBlend(Graphics, TGPRectF{X - HalfSize, Y - HalfSize, Size, Size}, FColor1, FColor2, FVerlauf);
}

void TPatternQuadratInfo::SetEinfarbig(ARGB Farbe)
{
    // FColor2 keeps its former value, which a single-colour fill does not need. The angle is
    // untouched as well.
    FColor1 = Farbe;
    FVerlauf = bfColor1;
}

void TPatternQuadratInfo::SetVerlauf(ARGB Farbe1, ARGB Farbe2, TBlendFillType Verlauf)
{
    FColor1 = Farbe1;
    FColor2 = Farbe2;
    FVerlauf = Verlauf;
}

void TPatternQuadratInfo::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// ---------------------------------------------------------------- one row

TPatternQuadrateReihe::TPatternQuadrateReihe(int32_t Spalten, ARGB Farbe1, ARGB Farbe2,
                                             TBlendFillType Verlauf)
{
    for (int32_t i = 0; i < Spalten; ++i)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(Farbe1, Farbe2, Verlauf));
}

TPatternQuadrateReihe::TPatternQuadrateReihe(TReader& Reader)
{
    ReadFields(*this, Reader, Reader.FileVersion());
}

TPatternQuadrateReihe::TPatternQuadrateReihe(const TPatternQuadrateReihe& Source)
{
    AssignFields(*this, Source);
}

void TPatternQuadrateReihe::ChangeSpalten(int32_t Spalten)
{
    // Shrinking drops squares on the right and growing appends plain white ones. SetSpalten then
    // runs Faerben and Drehen, which replace these placeholder values.
    if (Spalten < 0)
        return;
    if (Spalten < Count())
        FQuadrate.resize(size_t(Spalten));
    while (Count() < Spalten)
        FQuadrate.push_back(std::make_unique<TPatternQuadratInfo>(0xFFFFFFFF, 0xFF000000, bfColor1));
}

TPatternQuadratInfo* TPatternQuadrateReihe::Items(int32_t Index) const
{
    // Null outside the row.
    return Index >= 0 && Index < Count() ? FQuadrate[size_t(Index)].get() : nullptr;
}

void TPatternQuadrateReihe::Write(TWriter& Writer) const
{
    WriteFields(*this, Writer);
}

// ---------------------------------------------------------------- the pattern

TPatternQuadrate::TPatternQuadrate() : TPatternBasic(ptQuadrate, false)
{
    // The squares start in the first colour and unrotated. Neither Faerben nor Drehen runs here.
    for (int32_t r = 0; r < FReihen; ++r)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(FSpalten, FFarbe1, FFarbe2, bfColor1));
}

TPatternQuadrate::TPatternQuadrate(TReader& Reader) : TPatternBasic(ptQuadrate, false)
{
    ReadValues(Reader);
}

TPatternQuadrate::TPatternQuadrate(const TPatternQuadrate& Source)
    : TPatternBasic(ptQuadrate, false)
{
    AssignValues(&Source);
    // Faerben and Drehen are deliberately not needed after copying: running them would replace
    // random colours and angles with new rolls.
    AssignFields(*this, Source);
}

TPatternQuadrate::~TPatternQuadrate() = default;

TPatternQuadratInfo* TPatternQuadrate::Quadrate(int32_t Spalte, int32_t Reihe) const
{
    if (Reihe < 0 || Reihe >= int32_t(FQuadrate.size()))
        return nullptr;
    return FQuadrate[size_t(Reihe)]->Items(Spalte);
}

void TPatternQuadrate::SetReihen(int32_t Value)
{
    // The product is taken in double because it could overflow 32 bits: 70000 x 70000 is 4.9e9.
    // Refused values leave the block unchanged without an error. Zero is accepted and empties it.
    if (Value == FReihen || Value < 0 || double(Value) * FSpalten > kMaxSquares)
        return;
    // Has to be set before Faerben and Drehen, which size their gradients with BlockHeight.
    FReihen = Value;
    if (Value < int32_t(FQuadrate.size()))
        FQuadrate.resize(size_t(Value));
    while (int32_t(FQuadrate.size()) < Value)
        FQuadrate.push_back(std::make_unique<TPatternQuadrateReihe>(FSpalten, FFarbe1, FFarbe2, bfColor1));
    // Recolours the old squares too, not just the new ones, because a gradient spans the whole
    // block and changes with its height. Colours and angles set on single squares are lost.
    Faerben();
    Drehen();
}

void TPatternQuadrate::SetSpalten(int32_t Value)
{
    if (Value == FSpalten || Value < 0 || double(Value) * FReihen > kMaxSquares)
        return;
    FSpalten = Value;
    // The rows are widened first so that the two calls below reach the new squares as well.
    for (auto& row : FQuadrate)
        row->ChangeSpalten(Value);
    Faerben();
    Drehen();
}

// Defines a setter that stores the value and then runs After, which reads the new field. An equal
// value returns early, so setting the same value again does not reshuffle random colours or
// angles.
#define QUADRATE_SETTER(Name, Type, Field, After)                                                            \
    void TPatternQuadrate::Set##Name(Type Value)                                                             \
    {                                                                                                        \
        if (Value == Field)                                                                                  \
            return;                                                                                          \
        Field = Value;                                                                                       \
        After;                                                                                               \
    }

// Angle settings run Drehen and colour settings run Faerben, so changing one leaves the results of
// the other alone.
QUADRATE_SETTER(Drehung, float, FDrehung, Drehen())
QUADRATE_SETTER(DrehVerlauf, TBlendFillType, FDrehVerlauf, Drehen())
QUADRATE_SETTER(DrehInverse, bool, FDrehInverse, Drehen())
QUADRATE_SETTER(DrehZufall, bool, FDrehZufall, Drehen())
QUADRATE_SETTER(Farben, TPatternQuadrateFarben, FFarben, Faerben())
QUADRATE_SETTER(FarbVerlauf, TBlendFillType, FFarbVerlauf, Faerben())
QUADRATE_SETTER(Farbe1, ARGB, FFarbe1, Faerben())
QUADRATE_SETTER(Farbe2, ARGB, FFarbe2, Faerben())
QUADRATE_SETTER(FarbenZufall, TRandomColorRange, FFarbenZufall, Faerben())
QUADRATE_SETTER(FarbenGrau, bool, FFarbenGrau, Faerben())

#undef QUADRATE_SETTER

float TPatternQuadrate::BlockWidth() const
{
    // There is one gap fewer than columns: 3 columns of 20 with gaps of 5 give 60 + 10 = 70. With
    // no columns the result is minus one gap, which for a positive gap GradientBitmap refuses.
    return FSpalten * FGroesse + (FSpalten - 1) * FZwischenraum;
}

float TPatternQuadrate::BlockHeight() const
{
    return FReihen * FGroesse + (FReihen - 1) * FZwischenraum;
}

TGPPointF TPatternQuadrate::Origin(const TGPRectF& R) const
{
    // Handles one axis, so the same rule serves both. With Start 0, Size 200, Margin 10 and Block
    // 70, near gives 10, centre 65 and far 120. Centring ignores the margin, and a block larger
    // than the rectangle sticks out equally on both sides.
    const auto place = [](TRectAlign Align, float Start, float Size, float Margin, float Block) {
        switch (Align) {
        case raCenter:
            return Start + Size / 2 - Block / 2;
        case raFar:
            return Start + Size - Margin - Block;
        case raNear:
            break;
        }
        return Start + Margin;
    };
    return TGPPointF{place(FHAlign, R.X, R.Width, FHAbstand, BlockWidth()),
                     place(FVAlign, R.Y, R.Height, FVAbstand, BlockHeight())};
}

void TPatternQuadrate::Faerben()
{
    std::unique_ptr<TGPBitmap> gradient;
    // Only this mode samples the block, so the other modes save the bitmap.
    if (FFarben == pqfVerlaufF)
        gradient = GradientBitmap(BlockWidth(), BlockHeight(), FFarbe1, FFarbe2, FFarbVerlauf);
    const double step = double(FGroesse) + FZwischenraum;
    // Loops over the rows and squares that exist rather than over FReihen and FSpalten, so Items
    // cannot return null here.
    for (int32_t r = 0; r < int32_t(FQuadrate.size()); ++r)
        for (int32_t c = 0; c < FQuadrate[size_t(r)]->Count(); ++c) {
            TPatternQuadratInfo* q = FQuadrate[size_t(r)]->Items(c);
            switch (FFarben) {
            case pqfEinfarbig:
                q->SetEinfarbig(FFarbe1);
                break;
            case pqfAuswahl:
                // An empty list has nothing to pick: the first colour.
                q->SetEinfarbig(FFarbenListe.empty()
                                    ? FFarbe1
                                    : FFarbenListe[size_t(Random(int32_t(FFarbenListe.size())))]);
                break;
            case pqfZufaellig:
                q->SetEinfarbig(ColorToARGB(RandomColor(FFarbenZufall, FFarbenGrau)) | 0xFF000000);
                break;
            case pqfVerlaufQ:
                // Each square gets the whole gradient for itself, while the next case spreads one
                // gradient over the block and gives each square a single colour from it.
                q->SetVerlauf(FFarbe1, FFarbe2, FFarbVerlauf);
                break;
            case pqfVerlaufF:
                // Samples at the centre of the square. With size 20 and gap 5, column 1 reads at
                // 10 + 25 = 35. Without a bitmap the first colour is used.
                q->SetEinfarbig(gradient
                                    ? PixelAt(*gradient, FGroesse / 2.0 + c * step, FGroesse / 2.0 + r * step)
                                    : FFarbe1);
                break;
            }
        }
}

void TPatternQuadrate::Drehen()
{
    std::unique_ptr<TGPBitmap> gradient;
    if (FDrehung != 0) {
        const bool whiteFirst = FDrehVerlauf == bfColor1 || FDrehInverse;
        // Covers only the distance from the first square to the last, so that both ends of the
        // gradient are reached. With 3 columns of 20 and gaps of 5 the width is 70 - 20 + 1 = 51,
        // and the samples fall on 0, 25 and 50.
        gradient = GradientBitmap(double(BlockWidth()) - FGroesse + 1, double(BlockHeight()) - FGroesse + 1,
                                  whiteFirst ? 0xFFFFFFFF : 0xFF000000, whiteFirst ? 0xFF000000 : 0xFFFFFFFF,
                                  FDrehVerlauf);
    }
    const double step = double(FGroesse) + FZwischenraum;
    for (int32_t r = 0; r < int32_t(FQuadrate.size()); ++r)
        for (int32_t c = 0; c < FQuadrate[size_t(r)]->Count(); ++c) {
            TPatternQuadratInfo* q = FQuadrate[size_t(r)]->Items(c);
            // No angle is set or the block gave no bitmap. Angles left from an earlier run are
            // cleared.
            if (!gradient) {
                q->SetDrehung(0);
                continue;
            }
            // Takes the red channel as the brightness, which serves for grey.
            int32_t v = int32_t((PixelAt(*gradient, c * step, r * step) >> 16) & 0xFF);
            // Snaps values near the ends, so the outermost squares stand exactly straight or get
            // the full angle despite small deviations in the gradient.
            if (v < 5)
                v = 0;
            else if (v > 250)
                v = 255;
            // Brightness scales the angle: 51 / 255 = 0.2, so an FDrehung of 45 gives 9 degrees.
            // In random mode the brightness is only the upper limit, and the angle falls somewhere
            // below it.
            const double f = FDrehZufall ? Random(v) / 255.0 : v / 255.0;
            q->SetDrehung(float(FDrehung * f));
        }
}

void TPatternQuadrate::FarbeAdd(ARGB Color)
{
    FFarbenListe.push_back(Color);
    // Applies the changed list at once. In the mode that picks from the list, all squares are
    // rolled again, not just some of them.
    Faerben();
}

void TPatternQuadrate::FarbeInsert(ARGB Color, int32_t Index)
{
    if (Index >= 0 && Index <= int32_t(FFarbenListe.size()))
        FFarbenListe.insert(FFarbenListe.begin() + Index, Color);
    Faerben();
}

void TPatternQuadrate::FarbeDelete(int32_t Index)
{
    if (Index >= 0 && Index < int32_t(FFarbenListe.size()))
        FFarbenListe.erase(FFarbenListe.begin() + Index);
    Faerben();
}

void TPatternQuadrate::SetFarbeAt(int32_t Index, ARGB Color)
{
    if (Index >= 0 && Index < int32_t(FFarbenListe.size()))
        FFarbenListe[size_t(Index)] = Color;
}

void TPatternQuadrate::FarbeMove(int32_t FromIndex, int32_t ToIndex)
{
    const int32_t n = int32_t(FFarbenListe.size());
    if (FromIndex >= 0 && FromIndex < n && ToIndex >= 0 && ToIndex < n) {
        const ARGB c = FFarbenListe[size_t(FromIndex)];
        FFarbenListe.erase(FFarbenListe.begin() + FromIndex);
        // ToIndex counts after the removal, so moving 2 to 0 in A B C gives C A B.
        FFarbenListe.insert(FFarbenListe.begin() + ToIndex, c);
    }
    Faerben();
}

void TPatternQuadrate::FarbenAnzahl(int32_t Anzahl)
{
    if (Anzahl >= 0)
        FFarbenListe.resize(size_t(Anzahl), 0xFF000000);
    Faerben();
}

void TPatternQuadrate::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    // The squares keep the state that was read; recolouring here would change patterns with random
    // colours.
    ReadFields(*this, Reader, Reader.FileVersion());
}

void TPatternQuadrate::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    WriteFields(*this, Writer);
}

void TPatternQuadrate::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // The origin is worked out anew for each drawing, so the alignment follows the rectangle
    // without touching the squares.
    const TGPPointF o = Origin(OutRect);
    const float half = FGroesse / 2;
    // Positions are computed from the index in double instead of by repeated adding, so rounding
    // errors do not build up across a long row. With size 20, gap 5 and origin 65, the centre of
    // column 2 is 65 + 10 + 50 = 125.
    const double step = double(FGroesse) + FZwischenraum;
    for (int32_t r = 0; r < int32_t(FQuadrate.size()); ++r)
        for (int32_t c = 0; c < FQuadrate[size_t(r)]->Count(); ++c)
            FQuadrate[size_t(r)]->Items(c)->Draw(Graphics, float(o.X + half + c * step),
                                                 float(o.Y + half + r * step), half, FGroesse);
}
