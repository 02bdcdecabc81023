// Generated patterns drawn over a fill's background: the common base of all kinds, the
// stream factory and cloning through a table of kinds by tag, the repetition of one
// element on a grid, and star outlines shared by the kinds.
#pragma once

#include "foundation/RecordFields.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TBitmap;
class TFillBasic;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

// Stored as the ordinal, which is also the stream tag.
enum TPatternType : int32_t
{
    ptNone,
    ptFlower,
    ptStar,
    ptCircles,
    ptRays,
    ptStripes,
    ptThreads,
    ptTiles,
    ptVichy,
    ptTartan,
    ptKonfetti,
    ptQuadrate,
    ptShapes,
    ptRauten,
    ptXmasStar,
    ptTexturen
};

constexpr int32_t PatternTypeCount = ptTexturen + 1;

// Pixels of a bitmap made while drawing (a cached tile, a working mask); a larger one is
// not made and its part is not drawn.
constexpr double MaxDrawBitmapPixels = 16.0e6;

class TPatternBasic;

// Frees a pattern unless it is the shared NoPattern.
struct TPatternDeleter
{
    void operator()(TPatternBasic* Pattern) const noexcept;
};
using TPatternBasicPtr = std::unique_ptr<TPatternBasic, TPatternDeleter>;

class TPatternBasic
{
public:
    TPatternBasic(TPatternType PatternType, bool CanFill);
    virtual ~TPatternBasic();
    TPatternBasic(const TPatternBasic&) = delete;
    TPatternBasic& operator=(const TPatternBasic&) = delete;

    TPatternType PatternType() const { return FPatternType; }
    bool CanPatternFill() const { return FCanPatternFill; }

    // The stored settings of a source of the same class.
    virtual void AssignValues(const TPatternBasic* Source);
    // The stored settings that follow the kind tag.
    virtual void ReadValues(TReader& Reader);
    // The pattern with its own element colourings over OutRect.
    virtual void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // The pattern's elements as a clip through which FillBasic paints OutRect.
    virtual void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic);
    // The kind tag, then (for a kind) CanPatternFill and the kind's settings.
    virtual void Write(TWriter& Writer) const;

    // Reads the kind tag and the kind's record: tag 0 gives NoPattern; a tag without a
    // kind in the table raises the filer's read error.
    static TPatternBasicPtr Load(TReader& Reader);
    // A copy through the table; NoPattern for ptNone or a kind the table lacks.
    TPatternBasicPtr Clone() const;

protected:
    TPatternType FPatternType;
    bool FCanPatternFill;
};

// The one pattern of kind ptNone; it draws nothing, and owners never free it.
TPatternBasic* NoPattern();

// The table of kinds by tag: the reader constructor (called after the tag) and the copy
// constructor of each kind. Null entries remove a kind.
using TPatternReader = std::function<TPatternBasicPtr(TReader& Reader)>;
using TPatternCopier = std::function<TPatternBasicPtr(const TPatternBasic& Source)>;
void RegisterPatternKind(TPatternType PatternType, TPatternReader Reader, TPatternCopier Copier);
// Helpers of the kinds' readers: a value outside its range raises the filer's read error.
[[noreturn]] void PatternValueError();
// An ordinal within 0..Count-1.
int32_t ReadPatternOrdinal(TReader& Reader, int32_t Count);
// A record field stored as an ordinal within 0..Count-1 (ReadPatternOrdinal).
constexpr recordfields::TOrdinal PatternOrdinal(int32_t Count)
{
    return OrdinalBelow(Count);
}
// Count when the bytes left can hold that many entries (each takes at least one).
int32_t CheckPatternCount(TReader& Reader, int32_t Count);
// A list count, read and checked.
int32_t ReadPatternCount(TReader& Reader);

// A list of records of their own, each read by its reader constructor and written by its Write:
// the count (ReadPatternCount), then the records; copied record by record.
struct TAsPatternList
{
    template <class T> void Read(TReader& Reader, std::vector<std::unique_ptr<T>>& Field) const
    {
        const int32_t n = ReadPatternCount(Reader);
        Field.clear();
        for (int32_t i = 0; i < n; ++i)
            Field.push_back(std::make_unique<T>(Reader));
    }
    template <class T> void Write(TWriter& Writer, const std::vector<std::unique_ptr<T>>& Field) const
    {
        Writer.WriteInteger(int32_t(Field.size()));
        for (const auto& record : Field)
            record->Write(Writer);
    }
    template <class T>
    void Copy(std::vector<std::unique_ptr<T>>& Target, const std::vector<std::unique_ptr<T>>& Source) const
    {
        Target.clear();
        for (const auto& record : Source)
            Target.push_back(std::make_unique<T>(*record));
    }
};
inline constexpr TAsPatternList AsPatternList{};

// A list of colours: the count (ReadPatternCount), then each as an Int64.
struct TAsColorList
{
    void Read(TReader& Reader, std::vector<ARGB>& Field) const
    {
        const int32_t n = ReadPatternCount(Reader);
        Field.clear();
        for (int32_t i = 0; i < n; ++i)
            Field.push_back(ARGB(Reader.ReadInt64()));
    }
    void Write(TWriter& Writer, const std::vector<ARGB>& Field) const
    {
        Writer.WriteInteger(int64_t(Field.size()));
        for (const ARGB c : Field)
            Writer.WriteInteger(int64_t(c));
    }
};
inline constexpr TAsColorList AsColorList{};

// A kind of the table: its reader and copier.
struct TPatternKindEntry
{
    TPatternReader Reader;
    TPatternCopier Copier;
};
// Puts Entry under PatternType once the built-in kinds are entered, and returns the entry it
// replaces, so that a test kind can give the tag back.
TPatternKindEntry ReplacePatternKind(TPatternType PatternType, TPatternKindEntry Entry);

// The base of the kinds whose elements repeat on a grid of cells.
class TPatternRepeat : public TPatternBasic
{
public:
    float OffsetX() const { return FOffsetX; }
    void SetOffsetX(float Value) { FOffsetX = Value; }
    float OffsetY() const { return FOffsetY; }
    void SetOffsetY(float Value) { FOffsetY = Value; }
    float DeltaX() const { return FDeltaX; }
    void SetDeltaX(float Value) { FDeltaX = Value; }
    float DeltaY() const { return FDeltaY; }
    void SetDeltaY(float Value) { FDeltaY = Value; }
    bool Stagger() const { return FStagger; }
    void SetStagger(bool Value) { FStagger = Value; }

    void AssignValues(const TPatternBasic* Source) override;
    void ReadValues(TReader& Reader) override;
    // DrawElement at every centre of the grid. A step (gap plus element size) that is not
    // positive draws nothing.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect) override;
    // The outlines of all elements as one even-odd clip, through which FillBasic paints.
    void Draw(TMyGraphics* Graphics, const TGPRectF& OutRect, const TFillBasic* FillBasic) override;
    void Write(TWriter& Writer) const override;

    // Adds the outline of one element centred at Center.
    virtual void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path);
    // Draws one element centred at Center; Path is a scratch path it may reset and reuse.
    virtual void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath* Path, const TGPPointF& Center);
    // The element's cell at (0, 0).
    virtual TGPRectF ElementBounds() const;

    // The stored values after the base's, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TPatternRepeat::FOffsetX, AsCoordinate);
        v(&TPatternRepeat::FOffsetY, AsCoordinate);
        v(&TPatternRepeat::FDeltaX, AsCoordinate);
        v(&TPatternRepeat::FDeltaY, AsCoordinate);
        v(&TPatternRepeat::FStagger);
    }

protected:
    using TPatternBasic::TPatternBasic;

private:
    // Calls Visit with every centre of the grid over OutRect.
    void WalkGrid(const TGPRectF& OutRect, const std::function<void(const TGPPointF&)>& Visit) const;

    float FOffsetX = 0;
    float FOffsetY = 0;
    float FDeltaX = 0;
    float FDeltaY = 0;
    bool FStagger = false;
};

// Closed star outlines added to Path: Size is the outer diameter, Angle in degrees,
// Sharpness in percent, Count the number of points (none for a count below 1).
void AddXmasStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size, float Angle,
                     float Sharpness);
void AddRoundedStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size,
                        float Angle, float Sharpness, float Rounding);
void AddConcaveStarPath(const TGPPointF& Center, TGPGraphicsPath* Path, int32_t Count, float Size,
                        float Angle, float Sharpness);
// A random position in Rect, weighted by the blue channel of Bitmap (the brighter, the likelier).
TGPPointF RandomBrightPoint(const TBitmap* Bitmap, const TGPRectF& Rect);
