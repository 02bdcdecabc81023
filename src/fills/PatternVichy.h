// Woven cloth patterns: gingham and stripe cloth, and tartan; one repeat of the weave is
// painted into a tile that fills the rectangle.
#pragma once

#include "fills/PatternTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TGPGraphics;
// A forward declaration is enough for the unique_ptr members because the pattern destructors are
// defined in the source file, where the brush type is complete.
class TGPTextureBrush;

// Stored as the ordinal.
enum TPatternVichyMuster : int32_t
{
    // Draws the horizontal list alone. New values go at the end, as a change of order would alter
    // the meaning of stored patterns, and the 5 in TPatternVichy::Fields has to grow with them.
    pvmHorzStreifen,
    pvmVertStreifen,
    // Uses the horizontal list for both directions. The vertical list is still kept and stored,
    // but not drawn.
    pvmKarosNurHorz,
    // The reverse: the vertical list is used for both directions.
    pvmKarosNurVert,
    // Each direction uses its own list, so the tile need not be square: a horizontal repeat of 100
    // and a vertical one of 60 give a tile 60 wide and 100 high.
    pvmKaros
};

// One stripe and the gap that follows it. Its own size and gap count only while the pattern's
// common size or gap for that direction is switched off.
class TPatternWebStripe
{
public:
    explicit TPatternWebStripe(ARGB Color);
    TPatternWebStripe(const TPatternWebStripe& Source) = default;
    explicit TPatternWebStripe(TReader& Reader);

    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Gap() const { return FGap; }
    void SetGap(float Value) { FGap = Value; }

    void Draw(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
              bool Vertical) const;
    void Write(TWriter& Writer) const;

    // Reading and writing both follow this list, so its order is the stored layout and must stay
    // the same for both.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternWebStripe::FColor, AsColor);
        v(&TPatternWebStripe::FSize, AsCoordinate);
        v(&TPatternWebStripe::FGap, AsCoordinate);
    }

private:
    // Has no initial value, so each constructor must supply one; the reading one depends on Fields
    // to set it.
    ARGB FColor;
    float FSize = 50;
    float FGap = 50;
};

// Owns its stripes and hands out plain pointers that are valid until the stripe is deleted or the
// pattern ends. After changing a stripe through such a pointer, call CreateTexture as well, since
// the stripe knows nothing of the tile.
class TPatternVichy : public TPatternBasic
{
public:
    TPatternVichy();
    explicit TPatternVichy(TReader& Reader);
    explicit TPatternVichy(const TPatternVichy& Source);
    ~TPatternVichy() override;

    TPatternVichyMuster VichyMuster() const { return FVichyMuster; }
    void SetVichyMuster(TPatternVichyMuster Value) { FVichyMuster = Value; }
    int32_t HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(int32_t Value) { FHatchStyle = Value; }
    int32_t CountH() const { return int32_t(FStripesH.size()); }
    int32_t CountV() const { return int32_t(FStripesV.size()); }
    // Null outside the list.
    TPatternWebStripe* StripesH(int32_t Index) const;
    TPatternWebStripe* StripesV(int32_t Index) const;
    // Takes ownership and appends at the end; a null pointer is ignored.
    void AddStripeH(std::unique_ptr<TPatternWebStripe> Stripe);
    void AddStripeV(std::unique_ptr<TPatternWebStripe> Stripe);
    void DeleteStripeH(int32_t Index);
    void DeleteStripeV(int32_t Index);
    void ExchangeH(int32_t Index1, int32_t Index2);
    void ExchangeV(int32_t Index1, int32_t Index2);
    float Angle() const { return FAngle; }
    // In degrees. Takes effect at the next Draw without a new tile, as the tile itself is painted
    // unturned.
    void SetAngle(float Value) { FAngle = Value; }
    bool SameSizesH() const { return FSameSizesH; }
    // When set, StripeSizeH replaces the size of each horizontal stripe. The single sizes are kept
    // and count again once this is cleared.
    void SetSameSizesH(bool Value) { FSameSizesH = Value; }
    bool SameSizesV() const { return FSameSizesV; }
    void SetSameSizesV(bool Value) { FSameSizesV = Value; }
    float StripeSizeH() const { return FStripeSizeH; }
    void SetStripeSizeH(float Value) { FStripeSizeH = Value; }
    float StripeSizeV() const { return FStripeSizeV; }
    void SetStripeSizeV(float Value) { FStripeSizeV = Value; }
    bool SameGapsH() const { return FSameGapsH; }
    void SetSameGapsH(bool Value) { FSameGapsH = Value; }
    bool SameGapsV() const { return FSameGapsV; }
    void SetSameGapsV(bool Value) { FSameGapsV = Value; }
    float StripeGapH() const { return FStripeGapH; }
    void SetStripeGapH(float Value) { FStripeGapH = Value; }
    float StripeGapV() const { return FStripeGapV; }
    void SetStripeGapV(float Value) { FStripeGapV = Value; }
    bool StartGapH() const { return FStartGapH; }
    void SetStartGapH(bool Value) { FStartGapH = Value; }
    bool StartGapV() const { return FStartGapV; }
    void SetStartGapV(bool Value) { FStartGapV = Value; }
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool Value) { FOpaque = Value; }

    // Rebuilds the tile; none when a repeat is not positive or the tile too large.
    void CreateTexture();
    // 0 while there is no tile, which lets a caller tell whether CreateTexture succeeded.
    int32_t TileWidth() const { return FTileWidth; }
    int32_t TileHeight() const { return FTileHeight; }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The hatch styles the cloth's elements may take.
    static constexpr int32_t HatchStyleCount = 54;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        // The copy constructor works from this list too, so a new member has to be entered here to
        // be stored and copied. Brush and tile size stay out because CreateTexture derives them.
        v(&TPatternVichy::FVichyMuster, PatternOrdinal(5));
        v(&TPatternVichy::FHatchStyle, PatternOrdinal(HatchStyleCount));
        v(&TPatternVichy::FStripesH, AsPatternList);
        v(&TPatternVichy::FStripesV, AsPatternList);
        v(&TPatternVichy::FAngle, AsCoordinate);
        v(&TPatternVichy::FSameSizesH);
        v(&TPatternVichy::FSameSizesV);
        v(&TPatternVichy::FStripeSizeH, AsCoordinate);
        v(&TPatternVichy::FStripeSizeV, AsCoordinate);
        v(&TPatternVichy::FSameGapsH);
        v(&TPatternVichy::FSameGapsV);
        v(&TPatternVichy::FStripeGapH, AsCoordinate);
        v(&TPatternVichy::FStripeGapV, AsCoordinate);
        v(&TPatternVichy::FStartGapH);
        v(&TPatternVichy::FStartGapV);
        v(&TPatternVichy::FOpaque);
    }

private:
    using TList = std::vector<std::unique_ptr<TPatternWebStripe>>;
    // The settings of one direction gathered together, so that Repeat and Pass need no separate
    // code for horizontal and vertical.
    struct TListSettings
    {
        const TList* List;
        bool SameSizes;
        float StripeSize;
        bool SameGaps;
        float StripeGap;
        bool StartGap;
    };
    TListSettings Horizontal() const;
    TListSettings Vertical() const;
    static double Repeat(const TListSettings& S);
    static void Pass(TGPGraphics* Graphics, const TListSettings& S, const TGPRectF& Area, int32_t HatchStyle,
                     bool Opaque, bool Vertical);

    TPatternVichyMuster FVichyMuster = pvmKaros;
    // The highest ordinal below HatchStyleCount.
    int32_t FHatchStyle = 53;
    TList FStripesH;
    TList FStripesV;
    float FAngle = 0;
    bool FSameSizesH = false;
    bool FSameSizesV = false;
    // The common sizes and gaps have no effect until their SameSizes or SameGaps flag is set;
    // until then each stripe's own 50 and 50 apply.
    float FStripeSizeH = 10;
    float FStripeSizeV = 10;
    bool FSameGapsH = false;
    bool FSameGapsV = false;
    float FStripeGapH = 10;
    float FStripeGapV = 10;
    bool FStartGapH = false;
    bool FStartGapV = false;
    bool FOpaque = false;
    // Derived from the fields above by CreateTexture; null when they give no usable tile.
    std::unique_ptr<TGPTextureBrush> FBrush;
    int32_t FTileWidth = 0;
    int32_t FTileHeight = 0;
};

class TPatternTartanStripe
{
public:
    explicit TPatternTartanStripe(ARGB Color);
    TPatternTartanStripe(const TPatternTartanStripe& Source) = default;
    explicit TPatternTartanStripe(TReader& Reader);

    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float RelPos() const { return FRelPos; }
    void SetRelPos(float Value) { FRelPos = Value; }

    void Draw(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
              bool Vertical) const;
    void Write(TWriter& Writer) const;

    template <class V> static void Fields(V& v)
    {
        v(&TPatternTartanStripe::FColor, AsColor);
        v(&TPatternTartanStripe::FSize, AsCoordinate);
        v(&TPatternTartanStripe::FRelPos, AsCoordinate);
    }

private:
    ARGB FColor;
    float FSize = 1;
    // Place within the band as a fraction of its width, where 0 is the start and 1 the end.
    // Nothing limits the range, so other values put the line outside the band.
    float FRelPos = 0;
};

// A wide coloured band with thin lines on top. Colour and lines are drawn by separate calls,
// because the pattern lays down all bands before any line.
class TPatternTartanBand
{
public:
    explicit TPatternTartanBand(ARGB Color);
    // Written out because the list of unique_ptr rules out an implicit copy.
    TPatternTartanBand(const TPatternTartanBand& Source);
    // Copies size, overlap and lines but takes the given colour, for a further band of the same
    // build.
    TPatternTartanBand(const TPatternTartanBand& Source, ARGB Color);
    explicit TPatternTartanBand(TReader& Reader);
    ~TPatternTartanBand();

    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value) { FColor = Value; }
    float Size() const { return FSize; }
    void SetSize(float Value) { FSize = Value; }
    float Overlap() const { return FOverlap; }
    void SetOverlap(float Value) { FOverlap = Value; }
    int32_t Count() const { return int32_t(FStripes.size()); }
    TPatternTartanStripe* Stripes(int32_t Index) const;
    void AddStripe(std::unique_ptr<TPatternTartanStripe> Stripe);
    // Frees the line, so a pointer to it from Stripes must not be used afterwards.
    void DeleteStripe(int32_t Index);
    void ClearStripes();
    void Exchange(int32_t Index1, int32_t Index2);
    // The distance to the next band.
    float Delta() const;

    void DrawBand(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
                  bool Vertical) const;
    void DrawStripes(TGPGraphics* Graphics, const TGPRectF& Rect, int32_t HatchStyle, bool Opaque,
                     bool Vertical) const;
    void Write(TWriter& Writer) const;

    template <class V> static void Fields(V& v)
    {
        v(&TPatternTartanBand::FColor, AsColor);
        v(&TPatternTartanBand::FSize, AsCoordinate);
        v(&TPatternTartanBand::FOverlap, AsCoordinate);
        v(&TPatternTartanBand::FStripes, AsPatternList);
    }

private:
    ARGB FColor;
    float FSize = 100;
    // The share of this band's own size that the next band covers. At 1 or more the band would not
    // advance, and the pattern then gets no tile.
    float FOverlap = 0.1f;
    std::vector<std::unique_ptr<TPatternTartanStripe>> FStripes;
};

class TPatternTartan : public TPatternBasic
{
public:
    TPatternTartan();
    explicit TPatternTartan(TReader& Reader);
    explicit TPatternTartan(const TPatternTartan& Source);
    ~TPatternTartan() override;

    int32_t Count() const { return int32_t(FBands.size()); }
    TPatternTartanBand* Bands(int32_t Index) const;
    TPatternTartanBand* LastBand() const;
    void AddBand(std::unique_ptr<TPatternTartanBand> Band);
    void DeleteBand(int32_t Index);
    void Exchange(int32_t Index1, int32_t Index2);
    int32_t HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(int32_t Value) { FHatchStyle = Value; }
    float Angle() const { return FAngle; }
    void SetAngle(float Value) { FAngle = Value; }
    bool Opaque() const { return FOpaque; }
    void SetOpaque(bool Value) { FOpaque = Value; }

    // Rebuilds the tile; none when the bands do not advance or the tile is too large.
    void CreateTexture();
    // The side of the square tile, or 0 when there is none.
    int32_t TileSize() const { return FTileSize; }

    void ReadValues(TReader& Reader) override;
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    void Write(TWriter& Writer) const override;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternTartan::FHatchStyle, PatternOrdinal(TPatternVichy::HatchStyleCount));
        v(&TPatternTartan::FAngle, AsCoordinate);
        v(&TPatternTartan::FOpaque);
        // Each band brings its own list of lines along, so the lists are nested in the stream.
        v(&TPatternTartan::FBands, AsPatternList);
    }

private:
    // The order is that of the bands across the tile, and a later band blends over the one before
    // it where they overlap. The sequence is the same in both directions.
    std::vector<std::unique_ptr<TPatternTartanBand>> FBands;
    int32_t FHatchStyle = 53;
    float FAngle = 0;
    bool FOpaque = false;
    std::unique_ptr<TGPTextureBrush> FBrush;
    int32_t FTileSize = 0;
};
