/*
 * Draws six kinds of tiling over a rectangle: rectangles, rhombuses, hexagons, octagons with
 * squares, elbow bond and parquet. A kind's Walk builds its joint and tile outlines once and hands
 * them to a walker at every position, ending each line with a step for the fills' line index. The
 * walker either paints the tiles with their fills or gathers their outlines for one foreign fill.
 * A turned pattern is walked unturned over a larger area while the graphics are rotated.
 * TPatternTiles owns one such tile and passes reading, writing and drawing on to it, and the
 * rhombus alone keeps a prepared brush.
 */
#include "fills/PatternTiles.h"

#include "foundation/Filer.h"
#include "fills/FillTypes.h"
#include "fills/PatternAngles.h"
#include "fills/PatternFills.h"
#include "foundation/Exceptions.h"
#include "foundation/RecordFields.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// Positions a walk may visit; more are not drawn.
constexpr double kMaxPositions = 2.0e6;

// Whether a walk over A with these steps stays within the budget.
bool Walkable(const TGPRectF& A, double Dx, double Dy)
{
    // A step of zero or less would keep the loops from ending. Written as negations, the tests
    // refuse NaN as well.
    if (!(Dx > 0) || !(Dy > 0) || !std::isfinite(Dx) || !std::isfinite(Dy))
        return false;
    // The 4 allows for rows and columns begun or ended outside the area. An area of 1000 by 1000
    // with steps of 10 counts 104 * 104 = 10816 and passes; steps of 0.5 count 2004 * 2004, over
    // four million, and fail.
    return (A.Width / Dx + 4) * (A.Height / Dy + 4) <= kMaxPositions;
}

void AddRect(TGPGraphicsPath& Path, double X, double Y, double W, double H)
{
    Path.AddRectangle(TGPRectF{float(X), float(Y), float(W), float(H)});
}

void AddPolygon(TGPGraphicsPath& Path, const std::vector<TGPPointF>& Points)
{
    Path.AddPolygon(Points.data(), int32_t(Points.size()));
}

// Path moved by P, added to Target.
void AddMoved(TGPGraphicsPath& Target, const TGPGraphicsPath& Path, const TGPPointF& P)
{
    // The shift is applied to a copy, because the walks use the same outline again at the next
    // position.
    TGPGraphicsPath moved(FillModeAlternate);
    moved.AddPath(&Path, false);
    TGPMatrix shift;
    shift.Translate(P.X, P.Y);
    moved.Transform(&shift);
    Target.AddPath(&moved, false);
}

// A fill set to go line by line overrides the step the layout asks for and moves on one line after
// each.
TTileLineStep Rule(const TPatternFill* Fill, TTileLineStep Other)
{
    return Fill->LineByLine() ? tlsNext : Other;
}

std::unique_ptr<TPatternFill> OneColour(ARGB Color)
{
    return std::make_unique<TPatternFill>(Color);
}

// The copy is a fill of its own, so moving its line index leaves the source alone. Fill must not
// be null.
std::unique_ptr<TPatternFill> Copy(const std::unique_ptr<TPatternFill>& Fill)
{
    return std::make_unique<TPatternFill>(*Fill);
}

// A tile's record: its listed values, then its fills in the order Fills() gives them.
template <class T> void ReadTile(T& Tile, TReader& Reader, std::initializer_list<std::unique_ptr<TPatternFill>*> Fills)
{
    // The kind number has already been taken by TPatternTileBasic::Load, so the record goes on
    // with the listed values.
    ReadFields(Tile, Reader, Reader.FileVersion());
    for (std::unique_ptr<TPatternFill>* fill : Fills)
        *fill = std::make_unique<TPatternFill>(Reader);
}

template <class T> void WriteTile(const T& Tile, TWriter& Writer)
{
    // The qualified call writes just the kind number. A plain call would reach the tile's own
    // Write, which calls this function, and recurse without end.
    Tile.TPatternTileBasic::Write(Writer);
    WriteFields(Tile, Writer);
    for (const TPatternFill* fill : Tile.Fills())
        fill->Write(Writer);
}

// Paints joints with a solid brush and tiles with their fills.
class TPaintWalker : public TTileWalker
{
public:
    TPaintWalker(TMyGraphics* Graphics, const TPatternTileBasic& Tile, bool Parts)
        : FGraphics(Graphics), FParts(Parts)
    {
        // The top byte of the colour is its alpha: 0x80FF0000 gives 0x80 and gets a brush,
        // 0x00FF0000 gives none. Without a brush Joint returns at once and the ground shows
        // through.
        if (Tile.FugenBreite() > 0 && (Tile.FugenFarbe() >> 24) > 0)
            FJointBrush = std::make_unique<TGPSolidBrush>(Tile.FugenFarbe());
    }
    void Joint(const TGPGraphicsPath& Path, const TGPPointF& P) override
    {
        if (!FJointBrush)
            return;
        TGPGraphicsPath moved(FillModeAlternate);
        AddMoved(moved, Path, P);
        FGraphics->FillPath(FJointBrush.get(), &moved);
    }
    // With FParts the tile is painted right away by its own fill. Otherwise its outline joins
    // Collected and Fill goes unused.
    void Part(TPatternFill* Fill, const TGPGraphicsPath& Path, const TGPPointF& P) override
    {
        if (FParts)
            Fill->Fill(FGraphics, &Path, P, true, nullptr);
        else
            AddMoved(Collected, Path, P);
    }
    void EndRow(TPatternFill* Fill, TTileLineStep Step) override
    {
        // While outlines are being gathered no fill paints, so the line indexes stay where they
        // are.
        if (!FParts)
            return;
        switch (Step) {
        case tlsNext:
            Fill->NextLineIdx(1);
            break;
        case tlsBack:
            Fill->NextLineIdx(-1);
            break;
        case tlsSame:
            Fill->SameLineIdx();
            break;
        case tlsReset:
            Fill->ResetLineIdx();
            break;
        }
    }

    // Holds the outlines as walked, without the rotation of the graphics; whoever fills it has to
    // turn it.
    TGPGraphicsPath Collected{FillModeAlternate};

private:
    // Borrowed: the graphics must outlive the walker.
    TMyGraphics* FGraphics;
    bool FParts;
    std::unique_ptr<TGPSolidBrush> FJointBrush;
};

// The walk area: R, or R's bounding box turned by Angle about its centre.
TGPRectF WalkArea(const TGPRectF& R, float Angle, TGPPointF& C)
{
    // Without an angle the callers do not rotate, so the centre is not used and the origin will
    // do.
    if (Angle == 0) {
        C = TGPPointF{0, 0};
        return R;
    }
    C = TGPPointF{R.X + R.Width / 2, R.Y + R.Height / 2};
    return RotatedRectBounds(R, Angle * kPatternDegToRad);
}

float AreaRight(const TGPRectF& R)
{
    return R.X + R.Width;
}

float AreaBottom(const TGPRectF& R)
{
    return R.Y + R.Height;
}

} // namespace

// ---------------------------------------------------------------- TPatternTileBasic

TPatternTileBasic::TPatternTileBasic(TPatternTileType TileType) : FTileType(TileType) {}

TPatternTileBasic::~TPatternTileBasic() = default;

// Writes the number by which Load picks the class; the tile's values and fills follow it.
void TPatternTileBasic::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FTileType));
}

// A plain tile prepares nothing and just drops a brush. The rhombus overrides this to make one.
void TPatternTileBasic::CreateTexture()
{
    FBrush.reset();
}

void TPatternTileBasic::WalkDraw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    TGPPointF c;
    // Walking the box around the turned rectangle lets the tiles reach its corners after rotation.
    const TGPRectF a = WalkArea(OutRect, FDrehung, c);
    const TGPStateGuard state(Graphics);
    if (FDrehung != 0)
        Graphics->RotateDeg(c, -FDrehung);
    // The walk moves the line indexes along, so without this a second drawing would start on the
    // colours where the first one stopped.
    for (TPatternFill* fill : Fills())
        fill->ResetLineIdx();
    TPaintWalker walker(Graphics, *this, true);
    // Walk returns false without visiting a position when the sizes make no usable step; nothing
    // is painted then.
    Walk(a, walker);
}

void TPatternTileBasic::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    WalkDraw(Graphics, OutRect);
}

void TPatternTileBasic::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic)
{
    TGPPointF c;
    const TGPRectF a = WalkArea(OutRect, FDrehung, c);
    // Joints are painted during this walk, even without a FillBasic, while the tiles are just
    // gathered.
    TPaintWalker walker(Graphics, *this, false);
    {
        const TGPStateGuard state(Graphics);
        if (FDrehung != 0)
            Graphics->RotateDeg(c, -FDrehung);
        Walk(a, walker);
    }
    if (!FillBasic)
        return;
    if (FDrehung != 0) {
        // The rotation of the graphics belonged to the block above. The gathered outlines get the
        // same turn about the same centre here, so they fit between the joints already painted.
        TGPMatrix turn;
        turn.RotateAt(-FDrehung, c);
        walker.Collected.Transform(&turn);
    }
    // One call fills all tiles together, with the unturned OutRect as its rectangle.
    FillBasic->Fill(Graphics, OutRect, &walker.Collected);
}

// Reads the kind number and leaves the rest of the record to the constructor of that class.
std::unique_ptr<TPatternTileBasic> TPatternTileBasic::Load(TReader& Reader)
{
    switch (Reader.ReadInteger()) {
    case pttRechteck:
        return std::make_unique<TPatternTileRechteck>(Reader);
    case pttRaute:
        return std::make_unique<TPatternTileRaute>(Reader);
    case pttSechseck:
        return std::make_unique<TPatternTileSechseck>(Reader);
    case pttAchteck:
        return std::make_unique<TPatternTileAchteck>(Reader);
    case pttEllenbogen:
        return std::make_unique<TPatternTileEllenbogen>(Reader);
    case pttParkett:
        return std::make_unique<TPatternTileParkett>(Reader);
    default:
        // The record of an unknown kind cannot be skipped.
        PatternValueError();
    }
}

std::unique_ptr<TPatternTileBasic> TPatternTileBasic::Clone() const
{
    // The casts rely on each class passing its own kind to the base constructor; a new class needs
    // a case here as well as in Load.
    switch (FTileType) {
    case pttRaute:
        return std::make_unique<TPatternTileRaute>(static_cast<const TPatternTileRaute&>(*this));
    case pttSechseck:
        return std::make_unique<TPatternTileSechseck>(static_cast<const TPatternTileSechseck&>(*this));
    case pttAchteck:
        return std::make_unique<TPatternTileAchteck>(static_cast<const TPatternTileAchteck&>(*this));
    case pttEllenbogen:
        return std::make_unique<TPatternTileEllenbogen>(static_cast<const TPatternTileEllenbogen&>(*this));
    case pttParkett:
        return std::make_unique<TPatternTileParkett>(static_cast<const TPatternTileParkett&>(*this));
    case pttRechteck:
        // The rectangle's kind is checked against the real class. Anything else that carries this
        // number, or an unlisted one, ends as a default rectangle.
        if (const auto* r = dynamic_cast<const TPatternTileRechteck*>(this))
            return std::make_unique<TPatternTileRechteck>(*r);
        break;
    }
    return std::make_unique<TPatternTileRechteck>();
}

// ---------------------------------------------------------------- rectangle

TPatternTileRechteck::TPatternTileRechteck()
    : TPatternTileBasic(pttRechteck), FKachelFuellung(OneColour(0xFFB22222))
{
    FKachelFuellung->AddColor(0xFFCD853F);
}

// Delegating first gives the object its fill and its defaults before the record replaces them.
TPatternTileRechteck::TPatternTileRechteck(TReader& Reader) : TPatternTileRechteck()
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTileRechteck::TPatternTileRechteck(const TPatternTileRechteck& Source)
    : TPatternTileBasic(pttRechteck), FKachelFuellung(Copy(Source.FKachelFuellung))
{
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTileRechteck::~TPatternTileRechteck() = default;

void TPatternTileRechteck::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FKachelFuellung});
}

void TPatternTileRechteck::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

std::vector<TPatternFill*> TPatternTileRechteck::Fills() const
{
    return {FKachelFuellung.get()};
}

bool TPatternTileRechteck::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    const double f = FFugenBreite;
    const double pitchX = double(FSizeX) + f;
    const double pitchY = double(FSizeY) + f;
    // The joint alone could make the pitch positive, so the tile's width is tested by itself.
    if (!(FSizeX > 0) || !Walkable(A, pitchX, pitchY))
        return false;
    // The row offset as a share of the tile's width, without the joint.
    const double d = FVersatz == ptrvViertel       ? 0.25
                     : FVersatz == ptrvHalbe       ? 0.5
                     : FVersatz == ptrvDreiViertel ? 0.75
                                                   : 0;
    // The number of rows in one cycle of the step choice: two for halves, four for quarters and
    // three quarters.
    const int32_t period = FVersatz == ptrvKein ? 1 : FVersatz == ptrvHalbe ? 2 : 4;
    const double s2 = f / 2;
    TGPGraphicsPath joint(FillModeAlternate);
    // Two nested rectangles in alternate mode leave a frame. The outer one is 1 larger than the
    // pitch, so frames of neighbouring tiles overlap.
    AddRect(joint, 0, 0, FSizeX + f + 1, FSizeY + f + 1);
    AddRect(joint, s2, s2, FSizeX, FSizeY);
    TGPGraphicsPath tile(FillModeAlternate);
    AddRect(tile, s2, s2, FSizeX, FSizeY);
    TPatternFill* fill = FKachelFuellung.get();
    double shift = 0;
    double start = A.X;
    int32_t k = 0;
    for (double y = A.Y; y <= AreaBottom(A); y += pitchY) {
        for (double x = start; x <= AreaRight(A); x += pitchX) {
            const TGPPointF p{float(x), float(y)};
            Walker.Joint(joint, p);
            Walker.Part(fill, tile, p);
        }
        // FFortlaufend adds the offset row after row: width 40 with quarters gives 10, 20, 30 and
        // back to 0 at 40. Otherwise the rows alternate between 0 and 10.
        if (FVersatz != ptrvKein) {
            if (FFortlaufend) {
                shift += d * FSizeX;
                if (shift >= FSizeX)
                    shift -= FSizeX;
            } else
                shift = shift > 0 ? 0 : d * FSizeX;
        }
        // A shifted row starts to the left of the area so that its edge stays covered: width 40
        // and shift 10 start at A.X - 30.
        start = shift > 0 ? A.X - (FSizeX - shift) : A.X;
        TTileLineStep step;
        // k is the row just finished. Running quarters at width 40 start at 0, -30, -20, -10, 0,
        // so the first change jumps left and takes the index back. Three quarters start at 0, -10,
        // -20, -30, 0, and the jump to the right after row 3 takes it forward.
        if (FFortlaufend) {
            if (k == 0 && FVersatz != ptrvDreiViertel)
                step = tlsBack;
            else if (k == 3 && FVersatz == ptrvDreiViertel)
                step = tlsNext;
            else
                step = tlsSame;
        } else if (FVersatz == ptrvDreiViertel)
            step = k == 1 || k == 3 ? tlsNext : tlsSame;
        else
            step = k == 0 || (k == 2 && FVersatz == ptrvViertel) ? tlsBack : tlsSame;
        Walker.EndRow(fill, Rule(fill, step));
        k = (k + 1) % period;
    }
    return true;
}

// ---------------------------------------------------------------- rhombus

TPatternTileRaute::TPatternTileRaute() : TPatternTileBasic(pttRaute), FRautenFuellung(OneColour(0xFF008000))
{
    FRautenFuellung->AddColor(0xFFFFA500);
    FRautenFuellung->SetLineByLine(true);
    // This kind overrides Draw to use a brush, so even the default tile prepares one.
    CreateTexture();
}

TPatternTileRaute::TPatternTileRaute(TReader& Reader) : TPatternTileRaute()
{
    ReadValues(Reader);
    // The delegated constructor made its brush from the default values; it has to be made again
    // from those just read.
    CreateTexture();
}

TPatternTileRaute::TPatternTileRaute(const TPatternTileRaute& Source)
    : TPatternTileBasic(pttRaute), FRautenFuellung(Copy(Source.FRautenFuellung))
{
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTileRaute::~TPatternTileRaute() = default;

void TPatternTileRaute::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FRautenFuellung});
}

void TPatternTileRaute::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

std::vector<TPatternFill*> TPatternTileRaute::Fills() const
{
    return {FRautenFuellung.get()};
}

bool TPatternTileRaute::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    const double w = FRautenBreite, h = FRautenHoehe, f = FFugenBreite;
    // The slope of the edges splits the joint width into its horizontal and vertical part. Width
    // 40, height 30 and joint 5 give cosine 0.8 and sine 0.6, so jx is 4 and jy is 3.
    const double alpha = std::atan2(h, w);
    const double jx = f * std::cos(alpha), jy = f * std::sin(alpha);
    const double cx = jx + w / 2, cy = jy + h / 2;
    // A row steps by the full outer width but goes down by half the outer height, since rows
    // interlock. The sizes above give steps of 48 and 18 and a centre at 24, 18.
    const double stepX = w + 2 * jx, stepY = h / 2 + jy;
    if (!(w > 0) || !(h > 0) || !Walkable(A, stepX, stepY))
        return false;
    const auto pt = [](double x, double y) { return TGPPointF{float(x), float(y)}; };
    TGPGraphicsPath tile(FillModeAlternate);
    AddPolygon(tile, {pt(cx, jy), pt(jx + w, cy), pt(cx, jy + h), pt(jx, cy)});
    TGPGraphicsPath joint(FillModeAlternate);
    AddPolygon(joint, {pt(cx, 0), pt(w + 2 * jx, cy), pt(cx, h + 2 * jy), pt(0, cy)});
    // In alternate mode the added tile cuts its shape out of the joint, leaving a frame.
    joint.AddPath(&tile, false);
    TPatternFill* fill = FRautenFuellung.get();
    bool odd = true;
    // The first row starts half an outer height above the area, and rows begin in turn half an
    // outer width to the left of it and at its edge. Together they cover the corners.
    for (double y = A.Y - h / 2 - jy; y <= AreaBottom(A); y += stepY) {
        for (double x = odd ? A.X - w / 2 - jx : A.X; x <= AreaRight(A); x += stepX) {
            Walker.Joint(joint, pt(x, y));
            Walker.Part(fill, tile, pt(x, y));
        }
        // Line by line steps backwards here, not forwards as Rule would give. Otherwise the index
        // goes back after every second row.
        Walker.EndRow(fill, fill->LineByLine() || !odd ? tlsBack : tlsSame);
        odd = !odd;
    }
    return true;
}

// Paints one repeat of the pattern into a bitmap and makes a tiling brush of it. Draw uses the
// brush without comparing values, so this must run again after a change to the sizes, the joint or
// the fill.
void TPatternTileRaute::CreateTexture()
{
    FBrush.reset();
    FCacheWidth = FCacheHeight = 0;
    // Random colours would recur visibly with the bitmap, and a turned pattern does not fit its
    // upright edges; both are walked at each drawing.
    if (FRautenFuellung->HasRandom() || FDrehung != 0)
        return;
    const double alpha = std::atan2(double(FRautenHoehe), double(FRautenBreite));
    const double n = FRautenFuellung->Repeats();
    // The bitmap spans n outer widths by n outer heights, rounded to whole pixels. With width 40,
    // height 30, joint 5 and n of 2 that is 96 by 72.
    const double w = std::nearbyint((FRautenBreite + 2 * FFugenBreite * std::cos(alpha)) * n);
    const double h = std::nearbyint((FRautenHoehe + 2 * FFugenBreite * std::sin(alpha)) * n);
    // Too small, too large or NaN: no brush is made and Draw walks instead.
    if (!(w >= 1) || !(h >= 1) || w * h > MaxDrawBitmapPixels)
        return;
    TGPBitmap bitmap(int32_t(w), int32_t(h), PixelFormat32bppARGB);
    {
        TMyGraphics g(&bitmap);
        // Alpha 0 keeps unpainted places, such as joints without a brush, transparent in the
        // finished brush.
        g.Clear(0x00FFFFFF);
        WalkDraw(&g, TGPRectF{0, 0, float(w), float(h)});
    }
    FBrush = std::make_unique<TGPTextureBrush>(&bitmap, WrapModeTile);
    FCacheWidth = int32_t(w);
    FCacheHeight = int32_t(h);
}

void TPatternTileRaute::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (FBrush)
        Graphics->FillRectangle(FBrush.get(), OutRect);
    else
        WalkDraw(Graphics, OutRect);
}

// ---------------------------------------------------------------- hexagon

TPatternTileSechseck::TPatternTileSechseck()
    : TPatternTileBasic(pttSechseck), FFuellung(std::make_unique<TPatternFill>())
{
    FFugenBreite = 5;
}

TPatternTileSechseck::TPatternTileSechseck(TReader& Reader) : TPatternTileSechseck()
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTileSechseck::TPatternTileSechseck(const TPatternTileSechseck& Source)
    : TPatternTileBasic(pttSechseck), FFuellung(Copy(Source.FFuellung))
{
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTileSechseck::~TPatternTileSechseck() = default;

void TPatternTileSechseck::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FFuellung});
}

void TPatternTileSechseck::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

std::vector<TPatternFill*> TPatternTileSechseck::Fills() const
{
    return {FFuellung.get()};
}

void TPatternTileSechseck::Steps(double& Dx, double& Dy) const
{
    // Half of the joint is counted to each hexagon, so ro is the outer corner radius. Size 35 and
    // joint 5 give 20, hence steps of 34.64 by 30 standing on a corner and 60 by 17.32 lying on a
    // side.
    const double ro = (double(FGroesse) + FFugenBreite) / 2;
    if (FAufSpitze) {
        Dx = ro * std::sqrt(3.0);
        Dy = 1.5 * ro;
    } else {
        Dx = 3 * ro;
        Dy = ro * std::sqrt(3.0) / 2;
    }
}

bool TPatternTileSechseck::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    double dx = 0, dy = 0;
    Steps(dx, dy);
    if (!Walkable(A, dx, dy))
        return false;
    // Starting at 90 degrees puts corners at top and bottom, at 0 degrees to the left and right.
    // Steps has to tell the two cases apart the same way.
    const double phi0 = FAufSpitze ? 90 : 0;
    // The corners lie around the origin, so the position handed to the walker is a hexagon's
    // centre.
    const auto hexagon = [phi0](double r) {
        std::vector<TGPPointF> points;
        for (int32_t k = 0; k < 6; ++k) {
            const double a = (phi0 + 60.0 * k) * kPatternDegToRad;
            points.push_back(TGPPointF{float(r * std::cos(a)), float(r * std::sin(a))});
        }
        return points;
    };
    TGPGraphicsPath tile(FillModeAlternate);
    AddPolygon(tile, hexagon(FGroesse / 2.0));
    TGPGraphicsPath joint(FillModeAlternate);
    AddPolygon(joint, hexagon((double(FGroesse) + FFugenBreite) / 2));
    joint.AddPath(&tile, false);
    TPatternFill* fill = FFuellung.get();
    int32_t row = 0;
    // As positions are centres, a hexagon just outside still reaches into the area; both loops
    // therefore go one step past its edge.
    for (double y = A.Y; y <= AreaBottom(A) + dy; y += dy) {
        // Odd rows move by half a step and settle in the gaps of the even ones.
        for (double x = row % 2 == 0 ? A.X : A.X + dx / 2; x <= AreaRight(A) + dx; x += dx) {
            const TGPPointF p{float(x), float(y)};
            Walker.Joint(joint, p);
            Walker.Part(fill, tile, p);
        }
        Walker.EndRow(fill, Rule(fill, row % 2 == 0 ? tlsSame : tlsBack));
        ++row;
    }
    return true;
}

// ---------------------------------------------------------------- octagon

TPatternTileAchteck::TPatternTileAchteck()
    : TPatternTileBasic(pttAchteck), FFuellungA(std::make_unique<TPatternFill>()),
      FFuellungQ(std::make_unique<TPatternFill>())
{
    FFugenBreite = 5;
}

TPatternTileAchteck::TPatternTileAchteck(TReader& Reader) : TPatternTileAchteck()
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTileAchteck::TPatternTileAchteck(const TPatternTileAchteck& Source)
    : TPatternTileBasic(pttAchteck), FFuellungA(Copy(Source.FFuellungA)), FFuellungQ(Copy(Source.FFuellungQ))
{
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTileAchteck::~TPatternTileAchteck() = default;

void TPatternTileAchteck::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FFuellungA, &FFuellungQ});
}

void TPatternTileAchteck::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

// WriteTile stores the fills in this order and ReadValues lists them in the same one. Changing
// just one of the two would exchange the fills of stored records.
std::vector<TPatternFill*> TPatternTileAchteck::Fills() const
{
    return {FFuellungA.get(), FFuellungQ.get()};
}

namespace {

// Corner K of an octagon of corner radius R around the origin. Beginning at 22.5 degrees gives it
// level and upright sides.
TGPPointF Corner8(double R, int32_t K)
{
    const double a = (22.5 + 45.0 * K) * kPatternDegToRad;
    return TGPPointF{float(R * std::cos(a)), float(R * std::sin(a))};
}

} // namespace

void TPatternTileAchteck::Steps(double& Dx, double& Dy, double& Side) const
{
    // Walk computes both radii with the same 0.1 added. The two places must agree, or the octagons
    // no longer fit their steps.
    const double r = FGroesse / 2.0 + 0.1;
    const double ro = (double(FGroesse) + FFugenBreite) / 2 + 0.1;
    const auto q = [ro](int32_t k) { return Corner8(ro, k); };
    // Corners 1 and 2 end a level side, so their distance in X is the side's length. A sixth of
    // the joint is taken off for the square.
    Side = (double(Corner8(r, 1).X) - Corner8(r, 2).X) - FFugenBreite / 6.0;
    if (FGedreht) {
        // With FGedreht a row leaves one side's length between octagons, and the next row sits in
        // that gap. For ro of 100, Dx is 184.8 + 76.5 = 261.3 and Dy is 184.8 - 54.1 = 130.7, half
        // of Dx, so neighbours meet along their slanted sides.
        Dx = (double(q(0).X) - q(3).X) + (double(q(1).X) - q(2).X);
        Dy = std::abs(double(q(1).Y) - q(6).Y) - (double(q(7).Y) - q(6).Y);
    } else {
        Dx = double(q(0).X) - q(3).X;
        Dy = std::abs(double(q(1).Y) - q(6).Y);
    }
}

bool TPatternTileAchteck::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    double dx = 0, dy = 0, a = 0;
    Steps(dx, dy, a);
    if (!Walkable(A, dx, dy))
        return false;
    const double f = FFugenBreite;
    const double r = FGroesse / 2.0 + 0.1;
    const double ro = (double(FGroesse) + f) / 2 + 0.1;
    std::vector<TGPPointF> inner, outer;
    for (int32_t k = 0; k < 8; ++k) {
        inner.push_back(Corner8(r, k));
        outer.push_back(Corner8(ro, k));
    }
    TGPGraphicsPath octagon(FillModeAlternate);
    AddPolygon(octagon, inner);
    TGPGraphicsPath octJoint(FillModeAlternate);
    AddPolygon(octJoint, outer);
    octJoint.AddPath(&octagon, false);
    // The distance from the centre to a corner of a square with side a.
    const double h = a / std::sqrt(2.0);
    // The square's centre is left of the octagon at mid height with FGedreht, otherwise at the
    // corner of the box around the octagon, where four of them meet.
    const TGPPointF m =
        FGedreht ? TGPPointF{float(outer[3].X - (a + f / 2) / 2), 0} : TGPPointF{outer[0].X, outer[1].Y};
    // Corners at 45 degrees make an upright square, corners at 0 degrees one standing on its tip,
    // matching the gap in each layout.
    const double beta = FGedreht ? 45 : 0;
    const auto square = [&](double d) {
        std::vector<TGPPointF> points;
        for (int32_t k = 0; k < 4; ++k) {
            const double t = (beta + 90.0 * k) * kPatternDegToRad;
            points.push_back(TGPPointF{float(m.X + d * std::cos(t)), float(m.Y + d * std::sin(t))});
        }
        return points;
    };
    TGPGraphicsPath sq(FillModeAlternate);
    AddPolygon(sq, square(h));
    TGPGraphicsPath sqJoint(FillModeAlternate);
    AddPolygon(sqJoint, square(h + f / 2));
    sqJoint.AddPath(&sq, false);
    int32_t row = 0;
    for (double y = A.Y; y <= AreaBottom(A) + dy; y += dy) {
        const double start = FGedreht && row % 2 == 1 ? A.X + dx / 2 : A.X;
        for (double x = start; x <= AreaRight(A) + dx; x += dx) {
            const TGPPointF p{float(x), float(y)};
            // Both joints of a position come before both tiles, so neither joint covers a tile of
            // the same position.
            Walker.Joint(octJoint, p);
            Walker.Joint(sqJoint, p);
            Walker.Part(FFuellungA.get(), octagon, p);
            Walker.Part(FFuellungQ.get(), sq, p);
        }
        // Unless a fill goes line by line, each row starts again with the same colours.
        for (TPatternFill* fill : Fills())
            Walker.EndRow(fill, Rule(fill, tlsReset));
        ++row;
    }
    return true;
}

// ---------------------------------------------------------------- elbow bond

TPatternTileEllenbogen::TPatternTileEllenbogen()
    : TPatternTileBasic(pttEllenbogen), FFuellungH(OneColour(0xFF808000)), FFuellungV(OneColour(0xFFCD853F))
{
    FFugenBreite = 2;
}

TPatternTileEllenbogen::TPatternTileEllenbogen(TReader& Reader) : TPatternTileEllenbogen()
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTileEllenbogen::TPatternTileEllenbogen(const TPatternTileEllenbogen& Source)
    : TPatternTileBasic(pttEllenbogen), FFuellungH(Copy(Source.FFuellungH)), FFuellungV(Copy(Source.FFuellungV))
{
    AssignFields(*this, Source);
    CreateTexture();
}

TPatternTileEllenbogen::~TPatternTileEllenbogen() = default;

void TPatternTileEllenbogen::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FFuellungH, &FFuellungV});
}

void TPatternTileEllenbogen::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

std::vector<TPatternFill*> TPatternTileEllenbogen::Fills() const
{
    return {FFuellungH.get(), FFuellungV.get()};
}

void TPatternTileEllenbogen::Steps(double& B, double& Sx, double& Sy) const
{
    const double l = FLaenge, f = FFugenBreite;
    // Two brick widths and the joint between them equal one length. Length 42 and joint 2 give
    // width 20 and steps of 88 by 22.
    B = (l - f) / 2;
    Sx = l + 2 * B + 3 * f;
    Sy = B + f;
}

bool TPatternTileEllenbogen::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    double b = 0, sx = 0, sy = 0;
    Steps(b, sx, sy);
    // A joint as wide as the brick is long leaves no width, and nothing is drawn.
    if (!(b > 0) || !Walkable(A, sx, sy))
        return false;
    const double l = FLaenge, f = FFugenBreite, j = f / 2;
    TGPGraphicsPath brickH(FillModeAlternate), brickV(FillModeAlternate);
    TGPGraphicsPath jointH(FillModeAlternate), jointV(FillModeAlternate);
    // A position holds one lying and one standing brick. The standing one begins half a length
    // above the row, on the right, or on the left when mirrored.
    if (!FGespiegelt) {
        AddRect(brickH, j, j, l, b);
        AddRect(brickV, 3 * j + l, -l / 2, b, l);
        AddRect(jointH, 0, 0, l + f, b + f);
        AddRect(jointV, f + l, -j - l / 2, b + f, l + f);
    } else {
        AddRect(brickH, 3 * j + b, j, l, b);
        AddRect(brickV, j, -l / 2, b, l);
        AddRect(jointH, b + f, 0, l + f + 1, b + f);
        AddRect(jointV, 0, -j - l / 2, b + f, l + f);
    }
    jointH.AddPath(&brickH, false);
    jointV.AddPath(&brickV, false);
    // Each row moves on by a quarter of Sx, brought back by whole steps where needed. With length
    // 42 and joint 2 the starts are 0, 22, -44, -22, where -44 stands for 44 - 88; mirrored they
    // are 0, -22, -44, -66.
    const double starts[2][4] = {{0, b + f, -l - f, -l / 2 - j},
                                 {0, -b - f, -b - l / 2 - f - j, -b - l - 2 * f}};
    int32_t p = 0;
    double start = A.X;
    for (double y = A.Y; y <= AreaBottom(A) + sy; y += sy) {
        for (double x = start; x <= AreaRight(A); x += sx) {
            const TGPPointF pos{float(x), float(y)};
            Walker.Joint(jointH, pos);
            Walker.Joint(jointV, pos);
            Walker.Part(FFuellungH.get(), brickH, pos);
            Walker.Part(FFuellungV.get(), brickV, pos);
        }
        p = (p + 1) % 4;
        start = A.X + starts[FGespiegelt ? 1 : 0][p];
        // p already names the coming row. The index moves where the start jumps by a whole step:
        // back before row 2, or, mirrored, forward on the return to row 0.
        const TTileLineStep step = !FGespiegelt ? (p == 2 ? tlsBack : tlsSame) : (p == 0 ? tlsNext : tlsSame);
        for (TPatternFill* fill : Fills())
            Walker.EndRow(fill, Rule(fill, step));
    }
    return true;
}

// ---------------------------------------------------------------- parquet

TPatternTileParkett::TPatternTileParkett()
    : TPatternTileBasic(pttParkett), FFuellungH1(OneColour(0xFF808000)), FFuellungH2(OneColour(0xFF808000)),
      FFuellungV1(OneColour(0xFFCD853F)), FFuellungV2(OneColour(0xFFCD853F))
{
    FFugenBreite = 2;
}

TPatternTileParkett::TPatternTileParkett(TReader& Reader) : TPatternTileParkett()
{
    ReadValues(Reader);
    CreateTexture();
}

TPatternTileParkett::TPatternTileParkett(const TPatternTileParkett& Source)
    : TPatternTileBasic(pttParkett), FFuellungH1(Copy(Source.FFuellungH1)), FFuellungH2(Copy(Source.FFuellungH2)),
      FFuellungV1(Copy(Source.FFuellungV1)), FFuellungV2(Copy(Source.FFuellungV2))
{
    AssignFields(*this, Source);
    // FHorizontal follows from FVersatz, so it is set again once the fields have been copied.
    SetVersatz(FVersatz);
    CreateTexture();
}

TPatternTileParkett::~TPatternTileParkett() = default;

void TPatternTileParkett::SetVersatz(TTileParkettVersatz Value)
{
    FVersatz = Value;
    // Without an offset or with one to the right or left, the lines of the walk are rows; the
    // other offsets make them columns.
    FHorizontal = Value == tpvOhne || Value == tpvRechts || Value == tpvLinks;
}

void TPatternTileParkett::ReadValues(TReader& Reader)
{
    ReadTile(*this, Reader, {&FFuellungH1, &FFuellungH2, &FFuellungV1, &FFuellungV2});
    // The record brings just FVersatz as far as this pair goes; Walk would use a stale direction
    // without this call.
    SetVersatz(FVersatz);
}

void TPatternTileParkett::Write(TWriter& Writer) const
{
    WriteTile(*this, Writer);
}

std::vector<TPatternFill*> TPatternTileParkett::Fills() const
{
    return {FFuellungH1.get(), FFuellungH2.get(), FFuellungV1.get(), FFuellungV2.get()};
}

// The size of a unit of two lying and two standing bricks. Length 42 and joint 2 give width 20 and
// a unit of 88 by 44, or 44 by 88 when the lines are columns.
void TPatternTileParkett::Steps(double& B, double& Sx, double& Sy) const
{
    const double l = FLaenge, f = FFugenBreite;
    B = (l - f) / 2;
    Sx = FHorizontal ? l + 2 * B + 3 * f : l + f;
    Sy = FHorizontal ? l + f : l + 2 * B + 3 * f;
}

bool TPatternTileParkett::Walk(const TGPRectF& A, TTileWalker& Walker)
{
    double b = 0, sx = 0, sy = 0;
    Steps(b, sx, sy);
    if (!(b > 0) || !Walkable(A, sx, sy))
        return false;
    const double l = FLaenge, j = FFugenBreite / 2.0;
    TGPGraphicsPath h1(FillModeAlternate), h2(FillModeAlternate), v1(FillModeAlternate),
        v2(FillModeAlternate);
    // FAnordnung decides which pair comes first, FHorizontal whether the second pair lies beside
    // or below it. In the unit of 88 the standing bricks begin at 45 and 67, and the last ends at
    // 87, half a joint before the edge.
    if (FAnordnung == tpaHHVV) {
        AddRect(h1, j, j, l, b);
        AddRect(h2, j, 3 * j + b, l, b);
        if (FHorizontal) {
            AddRect(v1, 3 * j + l, j, b, l);
            AddRect(v2, 5 * j + l + b, j, b, l);
        } else {
            AddRect(v1, j, 3 * j + l, b, l);
            AddRect(v2, 3 * j + b, 3 * j + l, b, l);
        }
    } else {
        AddRect(v1, j, j, b, l);
        AddRect(v2, 3 * j + b, j, b, l);
        if (FHorizontal) {
            AddRect(h1, 3 * j + l, j, l, b);
            AddRect(h2, 3 * j + l, 3 * j + b, l, b);
        } else {
            AddRect(h1, j, 3 * j + l, l, b);
            AddRect(h2, j, 5 * j + l + b, l, b);
        }
    }
    TGPGraphicsPath joint(FillModeAlternate);
    // The joint covers the whole unit and the four bricks are cut out of it, so units set side by
    // side leave no gap.
    AddRect(joint, 0, 0, sx, sy);
    for (const TGPGraphicsPath* brick : {&h1, &h2, &v1, &v2})
        joint.AddPath(brick, false);
    const auto unit = [&](double x, double y) {
        const TGPPointF p{float(x), float(y)};
        Walker.Joint(joint, p);
        Walker.Part(FFuellungH1.get(), h1, p);
        Walker.Part(FFuellungH2.get(), h2, p);
        Walker.Part(FFuellungV1.get(), v1, p);
        Walker.Part(FFuellungV2.get(), v2, p);
    };
    int32_t p = 0;
    const auto endLine = [&] {
        // p becomes the number of the coming line within a cycle of four. The choice below
        // therefore goes by the line about to start, not the one just finished.
        p = (p + 1) % 4;
        TTileLineStep step;
        if (FVersatz == tpvRechts || FVersatz == tpvUnten)
            step = p == 1 ? tlsBack : tlsSame;
        else if (p != 0 && FVersatz != tpvOhne)
            step = tlsSame;
        else
            step = tlsNext;
        for (TPatternFill* fill : Fills())
            Walker.EndRow(fill, Rule(fill, step));
    };
    if (FHorizontal) {
        for (double y = A.Y; y <= AreaBottom(A) + sy; y += sy) {
            double start = A.X;
            // A unit of 88 starts rows at 0, -66, -44, -22 to the right and at 0, -22, -44, -66 to
            // the left. No start lies inside the area, so its left edge stays covered.
            if (p != 0 && FVersatz == tpvRechts)
                start = A.X - sx / 4 * (4 - p);
            else if (p != 0 && FVersatz == tpvLinks)
                start = A.X - sx / 4 * p;
            for (double x = start; x <= AreaRight(A); x += sx)
                unit(x, y);
            endLine();
        }
    } else {
        // The same walk with the axes exchanged: each line is a column, and its offset runs along
        // Y.
        for (double x = A.X; x <= AreaRight(A); x += sx) {
            double start = A.Y;
            if (p != 0 && FVersatz == tpvUnten)
                start = A.Y - sy / 4 * (4 - p);
            else if (p != 0 && FVersatz == tpvOben)
                start = A.Y - sy / 4 * p;
            for (double y = start; y <= AreaBottom(A) + sy; y += sy)
                unit(x, y);
            endLine();
        }
    }
    return true;
}

// ---------------------------------------------------------------- TPatternTiles

TPatternTiles::TPatternTiles()
    : TPatternBasic(ptTiles, false), FTile(std::make_unique<TPatternTileRechteck>())
{}

TPatternTiles::TPatternTiles(TReader& Reader) : TPatternTiles()
{
    ReadValues(Reader);
}

// Clone gives this pattern a tile of its own, so the two can be changed apart from each other.
TPatternTiles::TPatternTiles(const TPatternTiles& Source)
    : TPatternBasic(ptTiles, false), FTile(Source.FTile->Clone())
{
    AssignValues(&Source);
}

// Takes a clone; the caller keeps the tile passed in.
TPatternTiles::TPatternTiles(const TPatternTileBasic& Tile)
    : TPatternBasic(ptTiles, false), FTile(Tile.Clone())
{}

TPatternTiles::~TPatternTiles() = default;

void TPatternTiles::ReadValues(TReader& Reader)
{
    TPatternBasic::ReadValues(Reader);
    // The old tile is replaced after Load has returned, so a record that fails there leaves it in
    // place and FTile is not null for drawing and writing.
    FTile = TPatternTileBasic::Load(Reader);
}

void TPatternTiles::Write(TWriter& Writer) const
{
    // The base values come first and then the tile with its kind number, the order in which
    // ReadValues takes them.
    TPatternBasic::Write(Writer);
    FTile->Write(Writer);
}

void TPatternTiles::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    FTile->Draw(Graphics, OutRect);
}

// Here the tile paints its own joints, while FillBasic colours the tiles in place of their own
// fills.
void TPatternTiles::Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic)
{
    FTile->Draw(Graphics, OutRect, FillBasic);
}
