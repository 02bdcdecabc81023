// The text style of a text-bearing field: how the glyph outlines are filled,
// outlined, backed and given an effect, and how the characters dance. Paints the
// character paths the layouts of TextChars build.
#pragma once

#include "foundation/RecordFields.h"
#include "graphics/Colors.h"
#include "graphics/GdiPEffects.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "text/TextChars.h"
#include "text/TextReading.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Names alone are enough here, since these types appear below just as pointers, references or
// template arguments. Code that destroys the result of CreateTextChars needs the full
// TGPTextCharPaths, because unique_ptr deletes through the complete type.
class TFillInfo;
class TFontInfo;
class TGPGraphicsPath;
struct TGPGlyphRun;
class TGPTextCharPaths;
class TMyGraphics;
class TReader;
class TTextInfo;
class TWriter;

// The ordinals go into the layout file: teOhne is 0 and teGluehen 5. Inserting or reordering a
// value would change the meaning of stored styles. A value added at the end also has to become the
// upper limit in Fields, or it would read back as teOhne.
enum TTextEffekt : int32_t
{
    teOhne,
    teSchatten,
    teRelief,
    teGravur,
    teExtruiert,
    teGluehen
};

// The default is not the first value here: a stored 6 lies beyond tfMehrfarbig (5) and reads as
// tfSchriftFarbe (3), not as tfMaske (0). As with the effect, the order is part of the file
// format.
enum TTextFuellung : int32_t
{
    tfMaske,       // the field's own fill shows outside the text
    tfHintergrund, // the text is a hole in the text background
    tfOhne,
    tfSchriftFarbe,
    tfFuellung,
    tfMehrfarbig
};

// Stored by ordinal, from toNormal as 0 to toMultiColor as 4; Fields names the last one as the
// limit.
enum TTextOutline : int32_t
{
    toNormal,
    toOutline,
    toDblOutline,
    toGlowing,
    toMultiColor
};

// Stored by ordinal as well, with thPolygon (3) as the limit in Fields. The shape used with a
// background is a separate value, FTextHGForm, so it survives a switch to another kind of
// background and back.
enum TTextHintergrund : int32_t
{
    thOhne,
    thGluehen,
    thOversized,
    thPolygon
};

// Paints the owner's area fill.
using TDoPaintFlaeche = std::function<void(TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle)>;

// Holds plain values plus two special members: the fill it owns and the painter it borrows from
// its owner. The usual sequence is to set or read the values, build the characters with
// CreateTextChars, then hand the resulting path and bounds to PaintTextChars. A change of style
// after the build does not reach characters already built.
class TSchriftInfo
{
public:
    // The painter may be left out and set later with SetDoPaintFlaeche. An empty std::function
    // throws std::bad_function_call when called, so test it before use.
    explicit TSchriftInfo(TDoPaintFlaeche DoPaintFlaeche = {});
    // Declared here without a body because TFillInfo is incomplete in this header; the unique_ptr
    // to it can be destroyed just where the full type is known. Defaulting it inline would break
    // code that includes this header alone.
    ~TSchriftInfo();
    // A copy would have to share or clone the fill and would also carry over a painter bound to
    // another owner. Assign is the way to take over the values of another style.
    TSchriftInfo(const TSchriftInfo&) = delete;
    TSchriftInfo& operator=(const TSchriftInfo&) = delete;

    // Every value but the painter.
    void Assign(const TSchriftInfo* SchriftInfo);
    // By the file version of the layout being read. A list count beyond the rest of the
    // stream is a read error; an enumeration value outside its range reads as the default.
    void Read(TReader& Reader);
    // The single effect code of files before version 23.
    void ReadV22(TReader& Reader);
    // What is written must match what Read expects, value for value, as the stream position of
    // each value follows from those before it.
    void Write(TWriter& Writer) const;

    // The stored values from version 23 on; the text fill follows them.
    template <class V> static void Fields(V& v)
    {
        // The order of these calls is the order of the values in the record, so a line inserted,
        // removed or moved shifts everything behind it. The function is static and passes member
        // pointers; the visitor applies them to the object it works on. In Ordinal the first
        // argument is the highest valid value and the second the fallback.
        v(&TSchriftInfo::FTextEffekt, Ordinal(teGluehen, teOhne));
        v(&TSchriftInfo::FTextFuellung, Ordinal(tfMehrfarbig, tfSchriftFarbe));
        v(&TSchriftInfo::FTextOutline, Ordinal(toMultiColor, toNormal));
        v(&TSchriftInfo::FTextHG, Ordinal(thPolygon, thOhne));
        // The fallback in each Ordinal line equals the initialiser of the member below:
        // sfRoundLabel here and there. Change both together, or a new style and one read with an
        // invalid value would differ.
        v(&TSchriftInfo::FTextHGForm, Ordinal(sfRoundedSides, sfRoundLabel));
        v(&TSchriftInfo::FTextHGKomplett);
        v(&TSchriftInfo::FTextRotFuellung, Ordinal(trfZeichen, trfText));
        v(&TSchriftInfo::FEffektRichtung, Ordinal(sdTopRight, sdBottomRight));
        // The second argument chooses how the value is stored. It belongs to the file format, so
        // exchanging AsColor, AsCoordinate or AsList for another one makes existing records
        // unreadable even if the member's type stays the same.
        v(&TSchriftInfo::FFarbeSchatten, AsColor);
        v(&TSchriftInfo::FFarbeHell, AsColor);
        v(&TSchriftInfo::FFarbeDunkel, AsColor);
        v(&TSchriftInfo::FFarbeExtrude, AsColor);
        v(&TSchriftInfo::FFarbeGluehen, AsColor);
        v(&TSchriftInfo::FBreiteSchatten, AsCoordinate);
        v(&TSchriftInfo::FBreiteRelief, AsCoordinate);
        v(&TSchriftInfo::FBreiteExtrude, AsCoordinate);
        v(&TSchriftInfo::FBreiteGluehen, AsCoordinate);
        v(&TSchriftInfo::FWeicherEffekt);
        // Lists have a variable length, so the values behind this one have no fixed offset in the
        // record and can be reached just by reading in order.
        v(&TSchriftInfo::FMehrfarben, AsList);
        v(&TSchriftInfo::FMFFuellOsz);
        v(&TSchriftInfo::FMFFFarbenBereich, Ordinal(rcrVeryDark, rcrDark));
        v(&TSchriftInfo::FMFFGrauErlaubt);
        v(&TSchriftInfo::FFarbeUL1, AsColor);
        v(&TSchriftInfo::FFarbeUL2, AsColor);
        v(&TSchriftInfo::FFarbeGL1, AsColor);
        v(&TSchriftInfo::FFarbeGL2, AsColor);
        v(&TSchriftInfo::FMehrfarbenUL, AsList);
        v(&TSchriftInfo::FMFUmrissOsz);
        // Same limit as for the fill colours above but another fallback: rcrBright for the
        // outline, rcrDark for the fill. The two lines are not interchangeable.
        v(&TSchriftInfo::FMULFarbenBereich, Ordinal(rcrVeryDark, rcrBright));
        v(&TSchriftInfo::FMULGrauErlaubt);
        v(&TSchriftInfo::FULRounded);
        v(&TSchriftInfo::FBreiteUL1, AsCoordinate);
        v(&TSchriftInfo::FBreiteUL2, AsCoordinate);
        v(&TSchriftInfo::FBreiteGL1, AsCoordinate);
        v(&TSchriftInfo::FBreiteGL2, AsCoordinate);
        v(&TSchriftInfo::FCharRotate);
        v(&TSchriftInfo::FCharMaxRotate, AsCoordinate);
        v(&TSchriftInfo::FCharRotates, AsList);
        v(&TSchriftInfo::FCharOffset);
        v(&TSchriftInfo::FCharMaxOffsetX, AsCoordinate);
        v(&TSchriftInfo::FCharMaxOffsetY, AsCoordinate);
        v(&TSchriftInfo::FCharOffsets, AsList);
        v(&TSchriftInfo::FFarbeHGGluehen, AsColor);
        v(&TSchriftInfo::FFarbeHGOversized, AsColor);
        v(&TSchriftInfo::FFarbeHGPolygon, AsColor);
        v(&TSchriftInfo::FRelSizeHGGluehen, AsCoordinate);
        v(&TSchriftInfo::FRelSizeHGOversized, AsCoordinate);
        v(&TSchriftInfo::FRelSizeHGPolygonX, AsCoordinate);
        v(&TSchriftInfo::FRelSizeHGPolygonY, AsCoordinate);
        v(&TSchriftInfo::FSmoothHGPolygon, AsCoordinate);
        v(&TSchriftInfo::FHGPolyRoundSize, AsCoordinate);
        v(&TSchriftInfo::FHGPolyLevelSize, AsCoordinate);
        v(&TSchriftInfo::FHGPolyHexaSize, AsCoordinate);
        // Last value of this part. FFuellung is missing from the list because it has its own
        // structure and comes after it; FDoPaintFlaeche is missing because a callable cannot be
        // stored.
        v(&TSchriftInfo::FHGPolyBulgeSize, AsCoordinate);
    }
    // Marks the structure of the text fill used, so that the layout stores it.
    void UpdateUsedResources();

    // The four lists (offsets, rotations, fill colours, outline colours) share the same five
    // operations: add, set the count, delete, insert and move. Those for offsets and rotations are
    // also what TStyleZeichen forwards to, so a change in their behaviour reaches the frame that
    // edits them.
    void CharOffsetsAdd(const TGPPointF& Offset);
    void CharOffsetsAnzahl(int32_t Anzahl);
    void CharOffsetsDelete(int32_t Index);
    void CharOffsetsInsert(const TGPPointF& Offset, int32_t Index);
    void CharOffsetsMove(int32_t FromIndex, int32_t ToIndex);
    void CharRotatesAdd(float Rotate);
    void CharRotatesAnzahl(int32_t Anzahl);
    void CharRotatesDelete(int32_t Index);
    void CharRotatesInsert(float Rotate, int32_t Index);
    void CharRotatesMove(int32_t FromIndex, int32_t ToIndex);
    void MFFFarbeAdd(ARGB Color);
    void MFFFarbenAnzahl(int32_t Anzahl);
    void MFFFarbeDelete(int32_t Index);
    void MFFFarbeInsert(ARGB Color, int32_t Index);
    void MFFFarbeMove(int32_t FromIndex, int32_t ToIndex);
    void MULFarbeAdd(ARGB Color);
    void MULFarbenAnzahl(int32_t Anzahl);
    void MULFarbeDelete(int32_t Index);
    void MULFarbeInsert(ARGB Color, int32_t Index);
    void MULFarbeMove(int32_t FromIndex, int32_t ToIndex);

    // What the layouts take from this style.
    TTextCharsStyle CharsStyle() const;
    // Takes the arguments of the free function of the same name except the style. TextPath belongs
    // to the caller and is refilled, TextBounds is an output, and the caller owns the returned
    // characters. Here the layout and the turn of the text come from TextInfo. Run can be left
    // null if no glyphs are wanted.
    std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                      const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                      TTextInfo& TextInfo, float FldAngle,
                                                      TGPGraphicsPath* TextPath, const TGPPointF& FldCenter,
                                                      const TGPPointF& RotCenter, TGPRectF& TextBounds,
                                                      TGPGlyphRun* Run = nullptr) const;
    // Differs from the one above by TxtRotate: the caller gives the turn of the text in degrees
    // instead of taking it from TextInfo. There is no Run, so such a text is painted from its
    // path.
    std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics* Graphics, const QString& Text,
                                                      const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                      TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                                      TGPGraphicsPath* TextPath, const TGPPointF& FldCenter,
                                                      const TGPPointF& RotCenter, TGPRectF& TextBounds) const;
    // Fits the text into FormPath instead of a rectangle. It has no rotation centres as
    // parameters; the field's turn goes about the middle of OutRect.
    std::unique_ptr<TGPTextCharPaths>
    CreateTextChars(TMyGraphics* Graphics, const QString& Text, const TGPRectF& OutRect,
                    const TGPGraphicsPath* FormPath, const TFontInfo& FontInfo, TTextInfo& TextInfo,
                    float FldAngle, TGPGraphicsPath* TextPath, TGPRectF& TextBounds) const;

    // Background, effect, fill and outline of a text built by CreateTextChars. TextColor 0
    // takes the font's colour. The graphics' state is restored. A text in its font's colour with
    // neither background, effect nor outline goes out as the glyphs of Run on a device that keeps
    // text (see FillGlyphRuns).
    void PaintTextChars(TMyGraphics* Graphics, TGPTextCharPaths* CharPaths, const TGPGraphicsPath* TextPath,
                        const TGPRectF& TextBounds, const TGPRectF& FldRect, const TGPRectF& TxtRect,
                        const TFontInfo& FontInfo, const TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                        const TGPPointF& TxtRotCenter, ARGB TextColor, const TGPGlyphRun* Run = nullptr) const;

    // The style's values, edited by the property frames.
    TTextEffekt TextEffekt() const { return FTextEffekt; }
    // The setters from here on just store the value. They check no range, do not redraw and do not
    // rebuild characters; the code that edits the style has to do so afterwards.
    void SetTextEffekt(TTextEffekt Value) { FTextEffekt = Value; }
    TTextFuellung TextFuellung() const { return FTextFuellung; }
    void SetTextFuellung(TTextFuellung Value) { FTextFuellung = Value; }
    TTextOutline TextOutline() const { return FTextOutline; }
    void SetTextOutline(TTextOutline Value) { FTextOutline = Value; }
    TTextHintergrund TextHG() const { return FTextHG; }
    void SetTextHG(TTextHintergrund Value) { FTextHG = Value; }
    TGPBkgrShapeForm TextHGForm() const { return FTextHGForm; }
    void SetTextHGForm(TGPBkgrShapeForm Value) { FTextHGForm = Value; }
    bool TextHGKomplett() const { return FTextHGKomplett; }
    void SetTextHGKomplett(bool Value) { FTextHGKomplett = Value; }
    TTextRotFuellung TextRotFuellung() const { return FTextRotFuellung; }
    void SetTextRotFuellung(TTextRotFuellung Value) { FTextRotFuellung = Value; }
    TGPShadowDirection EffektRichtung() const { return FEffektRichtung; }
    void SetEffektRichtung(TGPShadowDirection Value) { FEffektRichtung = Value; }
    ARGB FarbeSchatten() const { return FFarbeSchatten; }
    void SetFarbeSchatten(ARGB Value) { FFarbeSchatten = Value; }
    ARGB FarbeHell() const { return FFarbeHell; }
    void SetFarbeHell(ARGB Value) { FFarbeHell = Value; }
    ARGB FarbeDunkel() const { return FFarbeDunkel; }
    void SetFarbeDunkel(ARGB Value) { FFarbeDunkel = Value; }
    ARGB FarbeExtrude() const { return FFarbeExtrude; }
    void SetFarbeExtrude(ARGB Value) { FFarbeExtrude = Value; }
    ARGB FarbeGluehen() const { return FFarbeGluehen; }
    void SetFarbeGluehen(ARGB Value) { FFarbeGluehen = Value; }
    float BreiteSchatten() const { return FBreiteSchatten; }
    void SetBreiteSchatten(float Value) { FBreiteSchatten = Value; }
    float BreiteRelief() const { return FBreiteRelief; }
    void SetBreiteRelief(float Value) { FBreiteRelief = Value; }
    float BreiteExtrude() const { return FBreiteExtrude; }
    void SetBreiteExtrude(float Value) { FBreiteExtrude = Value; }
    float BreiteGluehen() const { return FBreiteGluehen; }
    void SetBreiteGluehen(float Value) { FBreiteGluehen = Value; }
    bool WeicherEffekt() const { return FWeicherEffekt; }
    void SetWeicherEffekt(bool Value) { FWeicherEffekt = Value; }
    // Owned; edited in place.
    TFillInfo* Fuellung() const { return FFuellung.get(); }
    // Refers to the list inside the style, not to a copy. Adding or deleting colours can move the
    // elements, so do not keep iterators or element references across an edit.
    const TGPColors& Mehrfarben() const { return FMehrfarben; }
    void SetMehrfarben(const TGPColors& Value) { FMehrfarben = Value; }
    bool MFFuellOsz() const { return FMFFuellOsz; }
    void SetMFFuellOsz(bool Value) { FMFFuellOsz = Value; }
    TRandomColorRange MFFFarbenBereich() const { return FMFFFarbenBereich; }
    void SetMFFFarbenBereich(TRandomColorRange Value) { FMFFFarbenBereich = Value; }
    bool MFFGrauErlaubt() const { return FMFFGrauErlaubt; }
    void SetMFFGrauErlaubt(bool Value) { FMFFGrauErlaubt = Value; }
    ARGB FarbeUL1() const { return FFarbeUL1; }
    void SetFarbeUL1(ARGB Value) { FFarbeUL1 = Value; }
    ARGB FarbeUL2() const { return FFarbeUL2; }
    void SetFarbeUL2(ARGB Value) { FFarbeUL2 = Value; }
    ARGB FarbeGL1() const { return FFarbeGL1; }
    void SetFarbeGL1(ARGB Value) { FFarbeGL1 = Value; }
    ARGB FarbeGL2() const { return FFarbeGL2; }
    void SetFarbeGL2(ARGB Value) { FFarbeGL2 = Value; }
    const TGPColors& MehrfarbenUL() const { return FMehrfarbenUL; }
    void SetMehrfarbenUL(const TGPColors& Value) { FMehrfarbenUL = Value; }
    bool MFUmrissOsz() const { return FMFUmrissOsz; }
    void SetMFUmrissOsz(bool Value) { FMFUmrissOsz = Value; }
    TRandomColorRange MULFarbenBereich() const { return FMULFarbenBereich; }
    void SetMULFarbenBereich(TRandomColorRange Value) { FMULFarbenBereich = Value; }
    bool MULGrauErlaubt() const { return FMULGrauErlaubt; }
    void SetMULGrauErlaubt(bool Value) { FMULGrauErlaubt = Value; }
    bool ULRounded() const { return FULRounded; }
    void SetULRounded(bool Value) { FULRounded = Value; }
    float BreiteUL1() const { return FBreiteUL1; }
    void SetBreiteUL1(float Value) { FBreiteUL1 = Value; }
    float BreiteUL2() const { return FBreiteUL2; }
    void SetBreiteUL2(float Value) { FBreiteUL2 = Value; }
    float BreiteGL1() const { return FBreiteGL1; }
    void SetBreiteGL1(float Value) { FBreiteGL1 = Value; }
    float BreiteGL2() const { return FBreiteGL2; }
    void SetBreiteGL2(float Value) { FBreiteGL2 = Value; }
    bool CharRotate() const { return FCharRotate; }
    // Switches the turning on or off without touching the list, so the angles are still there when
    // it is switched on again.
    void SetCharRotate(bool Value) { FCharRotate = Value; }
    float CharMaxRotate() const { return FCharMaxRotate; }
    // Stores the maximum without trimming the angles already in the list, and SetCharRotates does
    // not compare its values with it either.
    void SetCharMaxRotate(float Value) { FCharMaxRotate = Value; }
    const std::vector<float>& CharRotates() const { return FCharRotates; }
    // Copies the whole list and replaces the old one; references to old elements become invalid.
    void SetCharRotates(const std::vector<float>& Value) { FCharRotates = Value; }
    bool CharOffset() const { return FCharOffset; }
    void SetCharOffset(bool Value) { FCharOffset = Value; }
    float CharMaxOffsetX() const { return FCharMaxOffsetX; }
    void SetCharMaxOffsetX(float Value) { FCharMaxOffsetX = Value; }
    float CharMaxOffsetY() const { return FCharMaxOffsetY; }
    void SetCharMaxOffsetY(float Value) { FCharMaxOffsetY = Value; }
    const TPointFDynArray& CharOffsets() const { return FCharOffsets; }
    void SetCharOffsets(const TPointFDynArray& Value) { FCharOffsets = Value; }
    ARGB FarbeHGGluehen() const { return FFarbeHGGluehen; }
    void SetFarbeHGGluehen(ARGB Value) { FFarbeHGGluehen = Value; }
    ARGB FarbeHGOversized() const { return FFarbeHGOversized; }
    void SetFarbeHGOversized(ARGB Value) { FFarbeHGOversized = Value; }
    ARGB FarbeHGPolygon() const { return FFarbeHGPolygon; }
    void SetFarbeHGPolygon(ARGB Value) { FFarbeHGPolygon = Value; }
    float RelSizeHGGluehen() const { return FRelSizeHGGluehen; }
    void SetRelSizeHGGluehen(float Value) { FRelSizeHGGluehen = Value; }
    float RelSizeHGOversized() const { return FRelSizeHGOversized; }
    void SetRelSizeHGOversized(float Value) { FRelSizeHGOversized = Value; }
    float RelSizeHGPolygonX() const { return FRelSizeHGPolygonX; }
    void SetRelSizeHGPolygonX(float Value) { FRelSizeHGPolygonX = Value; }
    float RelSizeHGPolygonY() const { return FRelSizeHGPolygonY; }
    void SetRelSizeHGPolygonY(float Value) { FRelSizeHGPolygonY = Value; }
    float SmoothHGPolygon() const { return FSmoothHGPolygon; }
    void SetSmoothHGPolygon(float Value) { FSmoothHGPolygon = Value; }
    float HGPolyRoundSize() const { return FHGPolyRoundSize; }
    void SetHGPolyRoundSize(float Value) { FHGPolyRoundSize = Value; }
    float HGPolyLevelSize() const { return FHGPolyLevelSize; }
    void SetHGPolyLevelSize(float Value) { FHGPolyLevelSize = Value; }
    float HGPolyHexaSize() const { return FHGPolyHexaSize; }
    void SetHGPolyHexaSize(float Value) { FHGPolyHexaSize = Value; }
    float HGPolyBulgeSize() const { return FHGPolyBulgeSize; }
    void SetHGPolyBulgeSize(float Value) { FHGPolyBulgeSize = Value; }
    const TDoPaintFlaeche& DoPaintFlaeche() const { return FDoPaintFlaeche; }
    // Taken by value and moved in, so a temporary lambda is not copied again. Passing an empty
    // function removes the painter.
    void SetDoPaintFlaeche(TDoPaintFlaeche Value) { FDoPaintFlaeche = std::move(Value); }

private:
    // A new style has no effect, outline or background, fills with the font's colour and lets no
    // characters dance. That is the combination for which a text can go out as glyphs instead of
    // as a path.
    TTextEffekt FTextEffekt = teOhne;
    TTextFuellung FTextFuellung = tfSchriftFarbe;
    TTextOutline FTextOutline = toNormal;
    TTextHintergrund FTextHG = thOhne;
    TGPBkgrShapeForm FTextHGForm = sfRoundLabel;
    bool FTextHGKomplett = false;
    TTextRotFuellung FTextRotFuellung = trfText;
    TGPShadowDirection FEffektRichtung = sdBottomRight;
    // Colours are ARGB with the opacity in the top byte: 0x80 is 128 of 255, about half
    // transparent, so what lies below shows through. The relief colours start the same way, while
    // 0xFF in the extrusion and glow colours is opaque.
    ARGB FFarbeSchatten = 0x80000000;
    ARGB FFarbeHell = 0x80FFFFFF;
    ARGB FFarbeDunkel = 0x80000000;
    ARGB FFarbeExtrude = 0xFF000000;
    ARGB FFarbeGluehen = 0xFFC0C0C0;
    float FBreiteSchatten = 2;
    float FBreiteRelief = 2;
    float FBreiteExtrude = 4;
    float FBreiteGluehen = 10;
    bool FWeicherEffekt = false;
    // Sole owner of the fill. Fuellung() hands out the bare pointer, which must not be deleted by
    // the caller or kept beyond the life of this style.
    std::unique_ptr<TFillInfo> FFuellung;
    TGPColors FMehrfarben{0xFF0000FF, 0xFFFFA500, 0xFF008000, 0xFFFFFF00, 0xFFFF0000, 0xFFFF00FF};
    bool FMFFuellOsz = false;
    TRandomColorRange FMFFFarbenBereich = rcrDark;
    bool FMFFGrauErlaubt = false;
    ARGB FFarbeUL1 = 0xFFFFFF00;
    ARGB FFarbeUL2 = 0xFFFF0000;
    ARGB FFarbeGL1 = 0xFF00FA9A;
    ARGB FFarbeGL2 = 0xFFFFFF00;
    TGPColors FMehrfarbenUL{0xFFDA70D6, 0xFF8B4513, 0xFF48D1CC, 0xFFC71585};
    bool FMFUmrissOsz = false;
    TRandomColorRange FMULFarbenBereich = rcrBright;
    bool FMULGrauErlaubt = false;
    bool FULRounded = false;
    float FBreiteUL1 = 1;
    float FBreiteUL2 = 2;
    float FBreiteGL1 = 1;
    float FBreiteGL2 = 3;
    bool FCharRotate = false;
    float FCharMaxRotate = 10;
    // Braces make a list of the two angles -5 and 5. Both lie within the initial maximum of 10.
    std::vector<float> FCharRotates{-5, 5};
    bool FCharOffset = false;
    float FCharMaxOffsetX = 9.9f;
    float FCharMaxOffsetY = 9.9f;
    // Each pair is X, then Y. The initial values shift characters by 2 down or 2 up, as Y grows
    // downwards, and leave the horizontal place alone.
    TPointFDynArray FCharOffsets{{0, 2}, {0, -2}};
    ARGB FFarbeHGGluehen = 0xFFC0C0C0;
    ARGB FFarbeHGOversized = 0xFFFF0000;
    ARGB FFarbeHGPolygon = 0xFFC0C0C0;
    float FRelSizeHGGluehen = 0.5f;
    float FRelSizeHGOversized = 0.25f;
    float FRelSizeHGPolygonX = 0.5f;
    float FRelSizeHGPolygonY = 0.5f;
    float FSmoothHGPolygon = 0.7f;
    float FHGPolyRoundSize = 0.25f;
    float FHGPolyLevelSize = 0.25f;
    float FHGPolyHexaSize = 0.5f;
    float FHGPolyBulgeSize = 0.2f;
    // Not part of the record and not taken over by Assign, since it belongs to one owner. Whatever
    // it captures has to live as long as this style can paint.
    TDoPaintFlaeche FDoPaintFlaeche;
};
