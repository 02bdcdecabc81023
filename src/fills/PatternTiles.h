// Tile patterns: rectangles in courses, rhombi, hexagons, octagons with squares, an
// elbow bond and a parquet, each part coloured by its own fill and separated by joints;
// and the pattern kinds that cover the whole rectangle: tiles, stripes and threads.
#pragma once

#include "fills/PatternTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The unique_ptr members below need the full TGPTextureBrush and TPatternFill wherever they are
// destroyed, and here both are just names. That is why the classes owning them declare their
// constructors and destructors without bodies; defaulting one inline would fail to compile for any
// includer that has not seen the full types.
class TFillBasic;
class TGPTextureBrush;
class TPatternFill;
class TReader;
class TWriter;

// Stored as the ordinal, the tile tag.
enum TPatternTileType : int32_t
{
    // The ordinals run from 0 here to 5 for pttParkett. A new kind belongs at the end: put in
    // before pttSechseck, for example, it would take tag 2, and hexagons already stored as 2 would
    // load as the new kind.
    pttRechteck,
    pttRaute,
    pttSechseck,
    pttAchteck,
    pttEllenbogen,
    pttParkett
};

// Stored by ordinal, 0 to 3. The PatternOrdinal(4) in TPatternTileRechteck::Fields repeats the
// number of entries, so adding one here means raising it there too.
enum TPatternTileRechteckVersatz : int32_t
{
    ptrvKein,
    ptrvViertel,
    ptrvHalbe,
    ptrvDreiViertel
};

// Stored by ordinal, 0 or 1, and matched by PatternOrdinal(2) in TPatternTileParkett::Fields.
enum TTileParkettAnordnung : int32_t
{
    tpaHHVV,
    tpaVVHH
};

// Stored by ordinal, 0 to 4, and matched by PatternOrdinal(5) in TPatternTileParkett::Fields. It
// is a separate set from the rectangle's offsets, so the same number means different things in the
// two kinds.
enum TTileParkettVersatz : int32_t
{
    tpvOhne,
    tpvRechts,
    tpvLinks,
    tpvUnten,
    tpvOben
};

// Declared early because Walk takes it by reference; the class itself follows the tile kinds.
class TTileWalker;

// Common part of the tile kinds: the joint settings, the cached brush and the drawing entry
// points, with Walk left to each kind for the geometry. Copying is deleted here, so a kind's copy
// constructor has to start this base from a tile type and carry over every joint value itself. A
// field added here must therefore be copied in each kind as well.
class TPatternTileBasic
{
public:
    explicit TPatternTileBasic(TPatternTileType TileType);
    // Virtual because tiles are held and destroyed through pointers to this base, as in the
    // results of Load and Clone and in TPatternTiles.
    virtual ~TPatternTileBasic();
    TPatternTileBasic(const TPatternTileBasic&) = delete;
    TPatternTileBasic& operator=(const TPatternTileBasic&) = delete;

    TPatternTileType TileType() const { return FTileType; }
    float FugenBreite() const { return FFugenBreite; }
    // Like the other inline setters of the tile kinds, this stores the value and nothing more. A
    // brush cached earlier still shows the old settings until CreateTexture runs, so set all the
    // values first and rebuild once.
    void SetFugenBreite(float Value) { FFugenBreite = Value; }
    ARGB FugenFarbe() const { return FFugenFarbe; }
    void SetFugenFarbe(ARGB Value) { FFugenFarbe = Value; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { FDrehung = Value; }

    virtual void ReadValues(TReader& Reader) = 0;
    // The tiles with their own fills.
    virtual void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // The joints, and FillBasic painted through the tiles.
    virtual void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic);
    // What is written here has to come back through ReadValues in the same order, since the stored
    // values are told apart by their position.
    virtual void Write(TWriter& Writer) const;
    // Rebuilds the cached brush after the settings changed.
    virtual void CreateTexture();

    // The tile of the tag that follows; an unknown tag raises the filer's read error.
    static std::unique_ptr<TPatternTileBasic> Load(TReader& Reader);
    // Not virtual, so a kind cannot supply its own version. The caller owns the result, and later
    // changes to its settings do not reach this tile.
    std::unique_ptr<TPatternTileBasic> Clone() const;

    // Visits the tile positions over the walk area A (see the kinds); false when the
    // settings give no positive step or too many positions.
    virtual bool Walk(const TGPRectF& A, TTileWalker& Walker) = 0;
    // The pointers carry no ownership; the fills belong to the kind's unique_ptr members, so do
    // not delete them or keep them longer than the tile.
    virtual std::vector<TPatternFill*> Fills() const = 0;
    // The cached brush, if any.
    const TGPTextureBrush* Brush() const { return FBrush.get(); }

    // The joint's stored values, in the order most kinds keep them.
    template <class V> static void JointFields(V& v)
    {
        // The visitor gets a pointer to member and, where needed, a marker for how the value is
        // stored; no object is involved, so the visitor has to bring its own. The order of the
        // calls is the stored order, and swapping two of them would make existing data load into
        // the wrong fields.
        v(&TPatternTileBasic::FFugenBreite, AsCoordinate);
        v(&TPatternTileBasic::FFugenFarbe, AsColor);
        v(&TPatternTileBasic::FDrehung, AsCoordinate);
    }

protected:
    void WalkDraw(TMyGraphics* Graphics, const TGPRectF& OutRect);

    TPatternTileType FTileType;
    float FFugenBreite = 4;
    // Opaque mid grey: alpha 0xFF, then red, green and blue at 0x80 each, which is 128 of 255.
    ARGB FFugenFarbe = 0xFF808080;
    float FDrehung = 0;
    // Null until a brush is built, so Brush() can return null. Among the kinds below,
    // TPatternTileRaute is the one that overrides CreateTexture.
    std::unique_ptr<TGPTextureBrush> FBrush;
};

class TPatternTileRechteck : public TPatternTileBasic
{
public:
    TPatternTileRechteck();
    explicit TPatternTileRechteck(TReader& Reader);
    // A unique_ptr cannot be copied, so the fill has to be duplicated by hand here, and a new
    // field must be added here as well as in Fields. Being explicit, it also rules out passing a
    // tile by value by accident.
    explicit TPatternTileRechteck(const TPatternTileRechteck& Source);
    ~TPatternTileRechteck() override;

    float SizeX() const { return FSizeX; }
    void SetSizeX(float Value) { FSizeX = Value; }
    float SizeY() const { return FSizeY; }
    void SetSizeY(float Value) { FSizeY = Value; }
    // The joint width.
    float SizeF() const { return FFugenBreite; }
    // Writes the same base member as SetFugenBreite, so the later of the two calls wins.
    void SetSizeF(float Value) { FFugenBreite = Value; }
    TPatternTileRechteckVersatz Versatz() const { return FVersatz; }
    void SetVersatz(TPatternTileRechteckVersatz Value) { FVersatz = Value; }
    bool Fortlaufend() const { return FFortlaufend; }
    void SetFortlaufend(bool Value) { FFortlaufend = Value; }
    TPatternFill* KachelFuellung() const { return FKachelFuellung.get(); }

    void ReadValues(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        // This kind does not use JointFields because its joint values are not stored together: the
        // offset and a flag stand between the joint width and the joint colour.
        v(&TPatternTileRechteck::FSizeX, AsCoordinate);
        v(&TPatternTileRechteck::FSizeY, AsCoordinate);
        // The base member is named through this class on purpose. It is protected, and C++ lets a
        // derived class form a pointer to such a member only through its own name;
        // &TPatternTileBasic::FFugenBreite would not compile here.
        v(&TPatternTileRechteck::FFugenBreite, AsCoordinate);
        v(&TPatternTileRechteck::FVersatz, PatternOrdinal(4));
        v(&TPatternTileRechteck::FFortlaufend);
        v(&TPatternTileRechteck::FFugenFarbe, AsColor);
        v(&TPatternTileRechteck::FDrehung, AsCoordinate);
    }

private:
    float FSizeX = 100;
    float FSizeY = 50;
    // The default is ordinal 1, not the zero entry, so zeroed data does not equal a default tile.
    TPatternTileRechteckVersatz FVersatz = ptrvViertel;
    bool FFortlaufend = true;
    std::unique_ptr<TPatternFill> FKachelFuellung;
};

// Differs from the other kinds in keeping a cached bitmap: it overrides CreateTexture and the Draw
// that paints the tiles with their own fill, and records the bitmap's size.
class TPatternTileRaute : public TPatternTileBasic
{
public:
    TPatternTileRaute();
    explicit TPatternTileRaute(TReader& Reader);
    explicit TPatternTileRaute(const TPatternTileRaute& Source);
    ~TPatternTileRaute() override;

    float RautenBreite() const { return FRautenBreite; }
    void SetRautenBreite(float Value) { FRautenBreite = Value; }
    float RautenHoehe() const { return FRautenHoehe; }
    void SetRautenHoehe(float Value) { FRautenHoehe = Value; }
    TPatternFill* RautenFuellung() const { return FRautenFuellung.get(); }
    // The size of the cached bitmap; 0 x 0 without a cache.
    int32_t CacheWidth() const { return FCacheWidth; }
    int32_t CacheHeight() const { return FCacheHeight; }

    void ReadValues(TReader& Reader) override;
    using TPatternTileBasic::Draw;
    // Declaring one Draw here would hide the base's overload with FillBasic; the using line before
    // it keeps both callable on this class.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;
    void CreateTexture() override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTileRaute::FRautenBreite, AsCoordinate);
        v(&TPatternTileRaute::FRautenHoehe, AsCoordinate);
        // Adds joint width, joint colour and rotation after the two sizes, five values in all. A
        // new value placed before this call would shift the joint values in the stream.
        JointFields(v);
    }

private:
    float FRautenBreite = 90;
    float FRautenHoehe = 150;
    std::unique_ptr<TPatternFill> FRautenFuellung;
    // Both sizes go with FBrush: code that drops or replaces the brush has to update them in the
    // same step, or callers would see the size of a bitmap that is gone.
    int32_t FCacheWidth = 0;
    int32_t FCacheHeight = 0;
};

class TPatternTileSechseck : public TPatternTileBasic
{
public:
    TPatternTileSechseck();
    explicit TPatternTileSechseck(TReader& Reader);
    explicit TPatternTileSechseck(const TPatternTileSechseck& Source);
    ~TPatternTileSechseck() override;

    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    TPatternFill* Fuellung() const { return FFuellung.get(); }
    bool AufSpitze() const { return FAufSpitze; }
    void SetAufSpitze(bool Value) { FAufSpitze = Value; }
    // Gives the distances between tiles through the two references. The settings are not
    // range-checked by their setters, so a step can come out as zero or less; Walk answers that
    // case with false, and other callers need to test for it before dividing or looping.
    void Steps(double& Dx, double& Dy) const;

    void ReadValues(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTileSechseck::FGroesse, AsCoordinate);
        v(&TPatternTileSechseck::FAufSpitze);
        JointFields(v);
    }

private:
    float FGroesse = 150;
    std::unique_ptr<TPatternFill> FFuellung;
    bool FAufSpitze = false;
};

// Two shapes make up this pattern, so it owns two fills, and both have to be duplicated in the
// copy constructor and kept in the same order when reading and writing.
class TPatternTileAchteck : public TPatternTileBasic
{
public:
    TPatternTileAchteck();
    explicit TPatternTileAchteck(TReader& Reader);
    explicit TPatternTileAchteck(const TPatternTileAchteck& Source);
    ~TPatternTileAchteck() override;

    float Groesse() const { return FGroesse; }
    void SetGroesse(float Value) { FGroesse = Value; }
    TPatternFill* FuellungA() const { return FFuellungA.get(); }
    TPatternFill* FuellungQ() const { return FFuellungQ.get(); }
    bool Gedreht() const { return FGedreht; }
    void SetGedreht(bool Value) { FGedreht = Value; }
    // The steps and the square's side.
    void Steps(double& Dx, double& Dy, double& Side) const;

    void ReadValues(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTileAchteck::FGroesse, AsCoordinate);
        // The flag comes between the size and the joint values, the same layout as in the hexagon
        // and elbow kinds.
        v(&TPatternTileAchteck::FGedreht);
        JointFields(v);
    }

private:
    float FGroesse = 300;
    std::unique_ptr<TPatternFill> FFuellungA;
    std::unique_ptr<TPatternFill> FFuellungQ;
    bool FGedreht = false;
};

// Owns two fills that are set independently, so the two brick directions can differ in colour. The
// length is the one size setting; the brick width is worked out in Steps.
class TPatternTileEllenbogen : public TPatternTileBasic
{
public:
    TPatternTileEllenbogen();
    explicit TPatternTileEllenbogen(TReader& Reader);
    explicit TPatternTileEllenbogen(const TPatternTileEllenbogen& Source);
    ~TPatternTileEllenbogen() override;

    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    bool Gespiegelt() const { return FGespiegelt; }
    void SetGespiegelt(bool Value) { FGespiegelt = Value; }
    TPatternFill* FuellungH() const { return FFuellungH.get(); }
    TPatternFill* FuellungV() const { return FFuellungV.get(); }
    // Brick width, unit step and row step.
    void Steps(double& B, double& Sx, double& Sy) const;

    void ReadValues(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTileEllenbogen::FLaenge, AsCoordinate);
        v(&TPatternTileEllenbogen::FGespiegelt);
        JointFields(v);
    }

private:
    float FLaenge = 200;
    bool FGespiegelt = false;
    std::unique_ptr<TPatternFill> FFuellungH;
    std::unique_ptr<TPatternFill> FFuellungV;
};

// Owns four fills, and all four have to be duplicated on copying. The arrangement and the offset
// are separate settings, each stored as its own ordinal.
class TPatternTileParkett : public TPatternTileBasic
{
public:
    TPatternTileParkett();
    explicit TPatternTileParkett(TReader& Reader);
    explicit TPatternTileParkett(const TPatternTileParkett& Source);
    ~TPatternTileParkett() override;

    float Laenge() const { return FLaenge; }
    void SetLaenge(float Value) { FLaenge = Value; }
    TPatternFill* FuellungH1() const { return FFuellungH1.get(); }
    TPatternFill* FuellungH2() const { return FFuellungH2.get(); }
    TPatternFill* FuellungV1() const { return FFuellungV1.get(); }
    TPatternFill* FuellungV2() const { return FFuellungV2.get(); }
    TTileParkettAnordnung Anordnung() const { return FAnordnung; }
    void SetAnordnung(TTileParkettAnordnung Value) { FAnordnung = Value; }
    TTileParkettVersatz Versatz() const { return FVersatz; }
    void SetVersatz(TTileParkettVersatz Value);
    bool Horizontal() const { return FHorizontal; }
    // Brick width and the unit's size.
    void Steps(double& B, double& Sx, double& Sy) const;

    void ReadValues(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    bool Walk(const TGPRectF& A, TTileWalker& Walker) override;
    std::vector<TPatternFill*> Fills() const override;

    // The stored values before the fills, in stream order.
    template <class V> static void Fields(V& v)
    {
        // The order is this kind's own: width and colour of the joint come early, but the rotation
        // follows the two ordinals. JointFields would put the rotation third in its group and so
        // misread the arrangement.
        v(&TPatternTileParkett::FLaenge, AsCoordinate);
        v(&TPatternTileParkett::FFugenBreite, AsCoordinate);
        v(&TPatternTileParkett::FFugenFarbe, AsColor);
        v(&TPatternTileParkett::FAnordnung, PatternOrdinal(2));
        v(&TPatternTileParkett::FVersatz, PatternOrdinal(5));
        v(&TPatternTileParkett::FDrehung, AsCoordinate);
    }

private:
    float FLaenge = 100;
    std::unique_ptr<TPatternFill> FFuellungH1;
    std::unique_ptr<TPatternFill> FFuellungH2;
    std::unique_ptr<TPatternFill> FFuellungV1;
    std::unique_ptr<TPatternFill> FFuellungV2;
    TTileParkettAnordnung FAnordnung = tpaVVHH;
    TTileParkettVersatz FVersatz = tpvOhne;
    // Has no public setter and is missing from Fields, so a visitor run over that list neither
    // stores nor restores it.
    bool FHorizontal = true;
};

// What a tile walk reports: joint rings and tile parts at positions, and the end of
// each row with the colour step for the next one.
enum TTileLineStep
{
    // The steps appear in none of the Fields lists here; they are passed from Walk to the walker
    // and are not part of the stored values.
    tlsNext,
    tlsBack,
    tlsSame,
    tlsReset
};

// Separates the geometry from what is done with it: a kind's Walk works out paths and positions,
// and the walker decides whether to paint, clip, count or collect them. The references are lent
// for the call, so a walker that needs a path or point later should copy it.
class TTileWalker
{
public:
    virtual ~TTileWalker() = default;
    // The path comes apart from its position, so one path can serve many tiles, and the walker has
    // to apply P itself.
    virtual void Joint(const TGPGraphicsPath& Path, const TGPPointF& P) = 0;
    virtual void Part(TPatternFill* Fill, const TGPGraphicsPath& Path, const TGPPointF& P) = 0;
    // Names a single fill, so in a kind with several fills each one's colours can step in their
    // own way at the end of a row.
    virtual void EndRow(TPatternFill* Fill, TTileLineStep Step) = 0;
};

// ---------------------------------------------------------------- whole-rectangle kinds

class TPatternTiles : public TPatternBasic
{
public:
    TPatternTiles();
    explicit TPatternTiles(TReader& Reader);
    explicit TPatternTiles(const TPatternTiles& Source);
    // Keeps a clone of Tile.
    explicit TPatternTiles(const TPatternTileBasic& Tile);
    ~TPatternTiles() override;

    // The pattern keeps ownership. Changes made through this pointer act on the pattern's own
    // tile, not on the one it was cloned from.
    TPatternTileBasic* Tile() const { return FTile.get(); }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;

private:
    std::unique_ptr<TPatternTileBasic> FTile;
};

// One entry of TPatternStripes, with its own fill, size and gap. It has no base class and no
// virtual methods, so it is not meant to be derived from and deleted through this type.
class TPatternStripe
{
public:
    TPatternStripe();
    explicit TPatternStripe(const TPatternStripe& Source);
    explicit TPatternStripe(TReader& Reader);
    ~TPatternStripe();

    TPatternFill* Fill() const { return FFill.get(); }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Gap() const { return FGap; }
    void SetGap(float Value) { FGap = Value; }

    void Draw(TMyGraphics* Graphics, const TGPRectF& Rect, bool CanRotate);
    void Write(TWriter& Writer) const;

    // The stored values before the fill, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternStripe::FSize, AsCoordinate);
        v(&TPatternStripe::FGap, AsCoordinate);
    }

private:
    std::unique_ptr<TPatternFill> FFill;
    float FSize = 10;
    float FGap = 10;
};

class TPatternStripes : public TPatternBasic
{
public:
    TPatternStripes();
    explicit TPatternStripes(TReader& Reader);
    explicit TPatternStripes(const TPatternStripes& Source);
    ~TPatternStripes() override;

    // Cast to int32_t to match the index parameters; the vector's own size is unsigned, and
    // comparing it with a negative index would go wrong.
    int32_t Count() const { return int32_t(FStripes.size()); }
    // Null outside the list.
    TPatternStripe* Stripes(int32_t Index) const;
    // Replaces the entry; ignored outside the list.
    void SetStripes(int32_t Index, std::unique_ptr<TPatternStripe> Stripe);
    // Takes ownership, so the caller's pointer is empty after the move; to edit the stripe later,
    // fetch it through Stripes.
    void AddStripe(std::unique_ptr<TPatternStripe> Stripe);
    // The list owns its stripes, so a pointer obtained earlier from Stripes for this entry must
    // not be used afterwards.
    void DeleteStripe(int32_t Index);
    void Exchange(int32_t Index1, int32_t Index2);
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool SameSizes() const { return FSameSizes; }
    // Changes the flag and leaves the stripes alone. Stripes of size 5 and 20 keep those sizes
    // while a common size of 10 is in force, and have them again once the flag is cleared.
    // SetSameGaps works the same way for the gaps.
    void SetSameSizes(bool Value) { FSameSizes = Value; }
    float StripeSize() const { return FStripeSize; }
    void SetStripeSize(float Value) { FStripeSize = Value; }
    bool SameGaps() const { return FSameGaps; }
    void SetSameGaps(bool Value) { FSameGaps = Value; }
    float StripeGap() const { return FStripeGap; }
    void SetStripeGap(float Value) { FStripeGap = Value; }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;

    // Called with each drawn stripe's index and size, for tests of the cycle.
    std::function<void(int32_t Index, float Size)> OnStripe;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // The list comes first and varies in length, so the angle and the common values have no
        // fixed position in the stream.
        v(&TPatternStripes::FStripes, AsPatternList);
        v(&TPatternStripes::FAngle, AsCoordinate);
        v(&TPatternStripes::FSameSizes);
        v(&TPatternStripes::FStripeSize, AsCoordinate);
        v(&TPatternStripes::FSameGaps);
        v(&TPatternStripes::FStripeGap, AsCoordinate);
    }

private:
    // Sees both the stripe's own size and the common one with its flag, so drawing code should ask
    // here and not read Size() directly. GapOf is the counterpart for gaps.
    float SizeOf(const TPatternStripe& Stripe) const;
    float GapOf(const TPatternStripe& Stripe) const;

    // Each stripe is allocated on its own, so its address stays the same when the vector grows.
    // The unique_ptrs also mean the copy constructor has to copy the stripes one by one.
    std::vector<std::unique_ptr<TPatternStripe>> FStripes;
    float FAngle = 45;
    bool FSameSizes = false;
    float FStripeSize = 10;
    bool FSameGaps = false;
    float FStripeGap = 10;
};

// Paints from a cached random texture, which CreateTexture makes from the settings and colours
// below.
class TPatternThreads : public TPatternBasic
{
public:
    TPatternThreads();
    explicit TPatternThreads(TReader& Reader);
    // CreateTexture draws at random, so running it on the copy can give a different picture from
    // Source even though all the settings are equal.
    explicit TPatternThreads(const TPatternThreads& Source);
    ~TPatternThreads() override;

    bool Bezier() const { return FBezier; }
    // This and the setters down to SetQuer store the value without checking it and leave
    // FFillBrush as it was; the new value shows in the texture after the next CreateTexture.
    void SetBezier(bool Value) { FBezier = Value; }
    int32_t PatternSize() const { return FPatternSize; }
    void SetPatternSize(int32_t Value) { FPatternSize = Value; }
    int32_t Anzahl() const { return FAnzahl; }
    void SetAnzahl(int32_t Value) { FAnzahl = Value; }
    int32_t Laenge() const { return FLaenge; }
    void SetLaenge(int32_t Value) { FLaenge = Value; }
    double Drehung() const { return FDrehung; }
    void SetDrehung(double Value) { FDrehung = Value; }
    int32_t Abweichung() const { return FAbweichung; }
    void SetAbweichung(int32_t Value) { FAbweichung = Value; }
    int32_t Rundung() const { return FRundung; }
    void SetRundung(int32_t Value) { FRundung = Value; }
    int32_t Dicke() const { return FDicke; }
    void SetDicke(int32_t Value) { FDicke = Value; }
    bool Zufall() const { return FZufall; }
    void SetZufall(bool Value) { FZufall = Value; }
    bool Quer() const { return FQuer; }
    void SetQuer(bool Value) { FQuer = Value; }

    void AddFarbe(ARGB Color);
    void DeleteFarbe(int32_t Index);
    void MoveFarbe(int32_t FromIndex, int32_t ToIndex);
    int32_t FarbenAnzahl() const { return int32_t(FFarben.size()); }
    ARGB GetFarbe(int32_t Index) const;
    void SetFarbe(int32_t Index, ARGB Value);

    // A new random texture; none without colours, below a size of 1 or above the budget.
    void CreateTexture();
    // Null before the first texture is made and whenever CreateTexture made none, so test it
    // before use.
    const TGPTextureBrush* FillBrush() const { return FFillBrush.get(); }
    // The threads drawn by the last CreateTexture (for tests).
    int32_t ThreadsDrawn() const { return FThreadsDrawn; }

    void ReadValues(TReader& Reader) override;
    // The overload with FillBasic is not overridden, and this declaration hides it on the class;
    // it stays reachable through a TPatternBasic reference.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternThreads::FBezier);
        v(&TPatternThreads::FPatternSize);
        v(&TPatternThreads::FAnzahl);
        v(&TPatternThreads::FLaenge);
        // A double passed without a marker, whereas the tiles keep their rotation as a float with
        // AsCoordinate. The two are not interchangeable in the stream.
        v(&TPatternThreads::FDrehung);
        v(&TPatternThreads::FAbweichung);
        v(&TPatternThreads::FRundung);
        v(&TPatternThreads::FDicke);
        v(&TPatternThreads::FZufall);
        v(&TPatternThreads::FQuer);
        // The list of varying length comes last, so the ten values before it keep their places
        // however many colours there are.
        v(&TPatternThreads::FFarben, AsColorList);
    }

private:
    bool FBezier = false;
    int32_t FPatternSize = 256;
    int32_t FAnzahl = 300;
    int32_t FLaenge = 300;
    double FDrehung = 0;
    int32_t FAbweichung = 0;
    int32_t FRundung = 180;
    int32_t FDicke = 1;
    bool FZufall = false;
    bool FQuer = false;
    // Starts with one colour, opaque green (alpha 255, red 0, green 128, blue 0). An empty list
    // would leave a new pattern without a texture.
    std::vector<ARGB> FFarben{0xFF008000};
    std::unique_ptr<TGPTextureBrush> FFillBrush;
    int32_t FThreadsDrawn = 0;
};
