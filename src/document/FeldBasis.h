#pragma once

// The abstract field: one object placed on a label region, with its placement, derived
// geometry, stored base record, painting frame and bitmap caches.

#include "document/DesignState.h"
#include "foundation/Basics.h"
#include "foundation/RecordFields.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QIODevice;
class TFeldSchatten;
class TGPBitmap;
class TGPFontInfo;
class TGPRegion;
class TRgn;
class TMyGraphics;
struct TPaintContext;
class TReader;
class TWriter;

enum TFeldType : uint8_t {
    ftKeins,
    ftGruppe,
    ftText,
    ftSammel,
    ftBild,
    ftFlaeche,
    ftForm,
    ftLinie,
    ftGrafik,
    ftObjekt,
    ftDynRahmen,
    ftKalender,
    ftKalBilder,
    ftTuerchen,
    ftTabelle,
    ftStrichCode,
    ftWochenKal,
    ftNotizen,
    ftMengenText,
    ftShape,
    ftGrafikText,
    ftCLP_GHS,
    ft2DBarcode,
    ftVarText,
    ftNWKTabelle,
    ftNWKTonnen,
    ftPassepartout,
};
constexpr int FeldTypeCount = 27;

// A set of field kinds, bit n for ordinal n.
using TFeldTypes = uint32_t;
constexpr TFeldTypes FeldTypeBit(TFeldType T) { return TFeldTypes(1) << T; }

struct TFeldTypeInfo
{
    const char16_t* Name;
    int32_t Img16;
    int32_t Img22;
};
// Indexed by ordinal.
const std::array<TFeldTypeInfo, FeldTypeCount>& FeldTypeInfos();
// Display name of a kind; "???" outside the table.
QString FeldTypeName(int32_t FeldType);
// 0xFF00 + ordinal - 1; -1 for ftKeins.
int32_t FeldTypeTag(TFeldType FeldType);

enum TRelXPos : uint8_t { rxpAbsolut, rxpRahmenLinks, rxpRahmenMitte, rxpRahmenRechts };
enum TRelYpos : uint8_t { rypAbsolut, rypRahmenOben, rypRahmenMitte, rypRahmenUnten };
enum TSnapHPos : uint8_t { shpLeft, shpCenter, shpRight };
enum TSnapVPos : uint8_t { svpTop, svpCenter, svpBottom };
enum TSizeType : uint8_t { stLeft, stTop, stRight, stBottom };
using TSizeTypeSet = uint8_t; // bit values 1, 2, 4, 8
constexpr TSizeTypeSet SizeTypeBit(TSizeType T) { return TSizeTypeSet(1u << T); }
enum TMarkPos : uint8_t {
    mpNone,
    mpTopLeft,
    mpTopMiddle,
    mpTopRight,
    mpMiddleRight,
    mpBottomRight,
    mpBottomMiddle,
    mpBottomLeft,
    mpMiddleLeft,
};
enum TTouchPos : uint8_t {
    tpNone,
    tpTopLeft,
    tpTopCenter,
    tpTopRight,
    tpMiddleLeft,
    tpMiddleCenter,
    tpMiddleRight,
    tpBottomLeft,
    tpBottomCenter,
    tpBottomRight,
};

// A set of region types, bit n for type n (0..6).
struct TBereiche
{
    uint8_t Bits = 0;
    constexpr bool Contains(int32_t Typ) const { return Typ >= 0 && Typ < 8 && (Bits >> Typ & 1u) != 0; }
};

// The reference-choice lists of the position frames: text and ordinal.
struct TRelPosChoice
{
    QString Text;
    int32_t Ordinal;
};
const std::array<TRelPosChoice, 4>& RelXPosChoices();
const std::array<TRelPosChoice, 4>& RelYPosChoices();

// The pen that outlines the inner rectangle of a text rectangle being edited; callers keep its colour.
const TGPPen* TextRectPen();

class TGPPen;
class TMarkCanvas;
class QColor;
class QPainterPath;
class QPoint;

class TFeldBasis
{
public:
    // Bare field of kind ftKeins for readers and the factory.
    TFeldBasis();
    // Interactive creation at a page point.
    TFeldBasis(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    struct CloneTag
    {};
    // Same identifier as Source.
    TFeldBasis(CloneTag, const TFeldBasis* Source);
    // Identifier 0, position shifted.
    TFeldBasis(const TFeldBasis* Source, float OffsetX, float OffsetY);
    virtual ~TFeldBasis();
    TFeldBasis(const TFeldBasis&) = delete;
    TFeldBasis& operator=(const TFeldBasis&) = delete;

    // Removes the inspector node, calls BeforeDelete, frees the field.
    static void Delete(TFeldBasis* Feld);

    // ---- virtual operations
    virtual void CreateShowBitmap(TMyGraphics* Graphics);
    virtual float GetAlignBottom() const;
    virtual float GetAlignCenterH() const;
    virtual float GetAlignCenterV() const;
    virtual float GetAlignHeight() const;
    virtual float GetAlignLeft() const;
    virtual float GetAlignRight() const;
    virtual float GetAlignTop() const;
    virtual float GetAlignWidth() const;
    virtual QString FeldName() const;
    virtual bool HasImage() const { return false; }
    virtual void PaintShadow(TMyGraphics* /*Graphics*/) {}
    virtual void AdjustInnerRect(TGPRectF& Rect) const;
    virtual void SetAlignBottom(float Value);
    virtual void SetAlignCenterH(float Value);
    virtual void SetAlignCenterV(float Value);
    virtual void SetAlignHeight(float Value);
    virtual void SetAlignLeft(float Value);
    virtual void SetAlignRight(float Value);
    virtual void SetAlignTop(float Value);
    virtual void SetAlignWidth(float Value);
    virtual void SetBereich(TLayoutBereich* Value);
    virtual void SetHeight(float Value);
    virtual void SetLayer(TLayer* Value) { FLayer = Value; }
    virtual void SetPosX(float Value);
    virtual void SetPosY(float Value);
    virtual void SetWidth(float Value);
    virtual void _Read(TReader* Reader);
    virtual void _ReadPrint(TReader* Reader) { _Read(Reader); }
    virtual void _Write(TWriter* Writer);
    virtual void _WritePrint(TWriter* Writer);

    // The region a field lies in, stored by its place in the layout (-1 for none); files before
    // version 28 name page and kind only. Copied as it stands.
    struct TBereichRef
    {
        void Read(TReader& Reader, TLayoutBereich*& Field) const;
        void Write(TWriter& Writer, TLayoutBereich* Field) const;
        void Copy(TLayoutBereich*& Target, TLayoutBereich* Source) const { Target = Source; }
    };
    // The shared field values from version 13 on; older files take ReadBis12.
    template <class V> static void Fields(V& v)
    {
        v.Since(28, &TFeldBasis::FID);
        v(&TFeldBasis::FBereich, TBereichRef{});
        v(&TFeldBasis::FPosX, AsCoordinate);
        v(&TFeldBasis::FPosY, AsCoordinate);
        v(&TFeldBasis::FWidth, AsCoordinate);
        v(&TFeldBasis::FHeight, AsCoordinate);
        v(&TFeldBasis::FAutoWidth);
        v(&TFeldBasis::FAutoHeight);
        v(&TFeldBasis::FRelXPos, AsInteger);
        v(&TFeldBasis::FRelYPos, AsInteger);
        v(&TFeldBasis::FRotate, Finite(0));
        v(&TFeldBasis::FRotFilling);
        v.Since(17, &TFeldBasis::FSchatten, AsOwnedRecord);
        v.Since(18, &TFeldBasis::FFixiert);
        v.Since(28, &TFeldBasis::FSnapHPos, AsInteger);
        v.Since(28, &TFeldBasis::FSnapVPos, AsInteger);
        v.Since(32, &TFeldBasis::FSnapMove);
    }
    virtual int32_t AnzFelder(bool /*SubFelder*/) const { return 1; }
    virtual void BeforeDelete() {}
    virtual bool CanEditTextPath() const { return false; }
    virtual bool CanEditTextRect() const { return false; }
    virtual void CopyValues(const TFeldBasis* Source);
    virtual void CreateMoveBitmap(TMyGraphics* Graphics, bool LineMoving);
    virtual void FreeMoveBitmap();
    virtual void FreeShowBitmap();
    virtual QString GetText(int32_t /*AufnNr*/, bool /*Edit*/) const { return {}; }
    virtual void DrawEditTextPath(TMyGraphics* /*Graphics*/, float /*Scale*/, bool /*ShowText*/) {}
    virtual void DrawEditTextRect(TMyGraphics* /*Graphics*/, float /*Scale*/, bool /*ShowText*/) {}
    // Text-rectangle editing; MousePos in page coordinates. The move answers the cursor.
    virtual bool EditTextRectMouseDown(const TGPPointF& /*MousePos*/) { return false; }
    virtual int32_t EditTextRectMouseMove(const TGPPointF& /*MousePos*/) { return 0; }
    virtual void EditTextRectLineMove(const TGPPointF& /*MousePos*/) {}
    virtual void FreeImages(TLayoutBasisSeite* /*AktSeite*/) {}
    virtual void GetUsedFonts(void* /*Canvas*/) {}
    virtual bool HasFilling() const { return false; }
    virtual void NewFilling(const QString& /*Filename*/) {}
    virtual bool IsSpecial() const { return false; }
    virtual void MoveLeft(TShiftState Shift);
    virtual void MoveHCenter(TShiftState Shift);
    virtual void MoveRight(TShiftState Shift);
    virtual void MoveTop(TShiftState Shift);
    virtual void MoveVCenter(TShiftState Shift);
    virtual void MoveBottom(TShiftState Shift);
    virtual void Paint(TMyGraphics* /*Graphics*/) {}
    // Whether the field prints alike on every label of a run: nothing it draws comes from the
    // record, a variable, a counter, the date, the time or the label's number. A kind that does
    // not say so prints anew on every label.
    virtual bool PrintsAlike() const { return false; }
    virtual void PaintOnBitmap(TMyGraphics* /*Graphics*/) {}
    virtual void RemoveImagePathInfos() {}
    virtual void ResetPaths() {}
    virtual void ResetTextChars() {}
    virtual void SizeHAuto();
    virtual void SizeVAuto();
    virtual void SizePageHeight(float Height);
    virtual void SizePageWidth(float Width);
    // The status line of the selected field; it ends in the whole too-small notice where the
    // field shows it shortened.
    virtual QString StatusText() const;
    // The whole too-small notice where the field's last paint had to shorten it, else empty;
    // set by the paint, which may run beside the main thread.
    QString ShortenedNotice() const;
    void SetShortenedNotice(const QString& Value);
    // The too-small notice in the field's rectangle, saying what is Missing and the size Need;
    // remembers the whole text where the field shows it shortened.
    void DrawTooSmallNotice(TMyGraphics* Graphics, const TGPFontInfo& Font, const QString& Missing,
                            const TGPSizeF& Need);
    virtual void UpdateGruppenFelder() {}
    virtual void UpdateSDInfos() {}
    virtual void UpdateUsedResources() {}
    virtual void UpdateValues() {}
    virtual bool UseDatenquelle() const { return false; }
    virtual bool UseOLEObjects() const { return false; }

    // ---- moving, sizing and hit tests
    virtual THitArea HitArea(int32_t X, int32_t Y) const;
    virtual bool IsHit(const TPoint& Point) const;
    virtual bool IsHit(int32_t X, int32_t Y) const;
    // Also in AktBereich, when one is given.
    virtual bool IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich) const;
    virtual bool IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1,
                       const TLayoutBereich* AktBereich2) const;
    // FeldTypes: bit n for kind n.
    virtual bool IsHit(int32_t X, int32_t Y, uint64_t FeldTypes) const;
    // The type of the field's region is in AktBereiche.
    virtual bool IsHit(int32_t X, int32_t Y, TBereiche AktBereiche) const;
    virtual bool IsInRect(const TGPRectF& SelRect) const;
    void StartMoving();
    void StartSizing(THitArea Area);
    virtual void ChangePos(float DeltaX, float DeltaY, bool CanFlip);
    virtual void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip);
    virtual void EndChanging(bool DoOffset);
    virtual void EndChanging() { EndChanging(false); }
    virtual void ChangeWinRect(float NewX, float NewY, float NewW, float NewH);
    float GetSnapPosX() const;
    float GetSnapPosY() const;
    TTouchPos SnapPos() const;
    virtual TTouchPos LineIsTouched(const TGPRegion* LineRgn, TLineType LineType) const;
    virtual void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                               float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE,
                               float& BottomS, float& BottomE) const;
    bool Changing() const { return FChanging; }

    // ---- selection marks on the overlay canvas
    void PaintMarks(TMarkCanvas& Canvas, bool Drehen);
    void MouseOverHitArea(TMarkCanvas& Canvas, THitArea Area);
    virtual void DrawFocusRect(TMarkCanvas& Canvas, double Scaling);
    void DrawMovingRect(TMarkCanvas& Canvas);
    void DrawRotFocusRect(TMarkCanvas& Canvas);
    // The polygon turned to the rotation minus Delta tenths of a degree.
    void DrawRotFocusRect(TMarkCanvas& Canvas, int32_t Delta);
    void DrawXorPath(TMarkCanvas& Canvas, const QPainterPath& Path);
    // The move bitmap at the field's place; Zoom is the canvas zoom in percent.
    virtual void PaintMoveBitmap(TMyGraphics* Graphics, float Zoom);
    TMarkPos OverMarkPos() const { return FOverMarkPos; }
    bool SizeChanged() const { return FSizeChanged; }

    // ---- base operations
    void SetFeldType(TFeldType Value);
    void CopyBaseValues(const TFeldBasis* Source);
    QString GetFeldName() const;
    bool CanBeFilled() const;
    static bool CanBeFilled(TFeldType FeldType);

    // Raw binary values of the filer stream: type byte 10, 4-byte length, bytes.
    using TLoadCallback = std::function<void(QIODevice* Stream)>;
    using TSaveCallback = std::function<void(QIODevice* Stream)>;
    static bool ReadBinaryValue(TReader* Reader, const TLoadCallback& Load);
    static void WriteBinaryValue(TWriter* Writer, const TSaveCallback& Save);

    // ---- geometry
    void UpdateRect();
    float AbsPosX() const;
    float AbsPosY() const;
    void SetAbsPosX(float Value);
    void SetAbsPosY(float Value);
    void SetRelXPos(TRelXPos Value);
    void SetRelYPos(TRelYpos Value);
    void SetRotate(double Value);
    float FldAngle() const;
    void SetFldAngle(float Value);
    float GetWidth(const TGPRectF& RRect) const;
    float GetHeight(const TGPRectF& RRect) const;
    TRect GetWinRect() const;
    void PrepareLocalRect();
    TGPPointF PointToLocal(const TGPPointF& Point) const;
    TGPPoint RotateFieldPoint(float X, float Y) const;
    float RelToAbsX(TRelXPos Rel, float Pos, float Size, const TGPRectF& R, const TGPRectF& I) const;
    float RelToAbsY(TRelYpos Rel, float Pos, float Size, const TGPRectF& R, const TGPRectF& I) const;
    float AbsToRelX(TRelXPos Rel, float Abs, float Size, const TGPRectF& R, const TGPRectF& I) const;
    float AbsToRelY(TRelYpos Rel, float Abs, float Size, const TGPRectF& R, const TGPRectF& I) const;

    // ---- painting frame and caches
    void PaintStart(TMyGraphics* Graphics);
    // Runs Body inside BeginPaint / PaintStart / restore; the state is restored on throw.
    void PaintFrame(TMyGraphics* Graphics, const std::function<void(TMyGraphics*)>& Body);
    // The draft appearance: silver rectangle with the kind's name, or with Text.
    void PaintDraft(TMyGraphics* Graphics);
    void PaintDraft(TMyGraphics* Graphics, const QString& Text);
    // Draws the show bitmap into FBmpRect, creating it first; without one the field draws
    // directly through PaintOnBitmap.
    void PaintShowBitmap(TMyGraphics* Graphics);
    // The design view draws from the show bitmap, except while printing and for a selected
    // field that has none.
    bool DrawsFromShowBitmap(const TPaintContext& Context) const;
    void CreateBitmap(TMyGraphics* Graphics);
    // May run on a worker thread: QImage only. None when the size cannot be allocated.
    std::unique_ptr<TGPBitmap> CreateBitmap(float ScaleX, float ScaleY);
    // Replaces the show bitmap under the paint lock.
    void SetShowBitmap(std::unique_ptr<TGPBitmap> Value);
    TGPBitmap* ShowBitmap() const { return FShowBitmap.get(); }
    TGPBitmap* MoveBitmap() const { return FMoveBitmap.get(); }
    std::recursive_mutex& PaintLock() const { return FPaintLock; }

    void UpdateInspektorNode();
    // Mirror the selection in the inspector node and the layer's list, and repaint the area.
    void Select(bool Only);
    void Deselect();
    void Invalidate();

    // ---- properties
    int32_t ID() const { return FID; }
    void SetID(int32_t Value) { FID = Value; }
    TFeldType FeldType() const { return FFeldType; }
    bool CanEdit() const { return FCanEdit; }
    int32_t TypImg16Idx() const { return FTypImg16Idx; }
    int32_t TypImg22Idx() const { return FTypImg22Idx; }
    TLayer* Layer() const { return FLayer; }
    TFeldBasis* Gruppe() const { return FGruppe; }
    void SetGruppe(TFeldBasis* Value) { FGruppe = Value; }
    TLayoutBereich* Bereich() const { return FBereich; }
    TLayoutBasisSeite* Seite() const;
    float PosX() const { return FPosX; }
    float PosY() const { return FPosY; }
    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    bool AutoWidth() const { return FAutoWidth; }
    void SetAutoWidth(bool Value) { FAutoWidth = Value; }
    bool AutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool Value) { FAutoHeight = Value; }
    TRelXPos RelXPos() const { return FRelXPos; }
    TRelYpos RelYPos() const { return FRelYPos; }
    bool Fixiert() const { return FFixiert; }
    void SetFixiert(bool Value) { FFixiert = Value; }
    bool Gleichseitig() const { return FGleichseitig; }
    void SetGleichseitig(bool Value) { FGleichseitig = Value; }
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    bool IstNeu() const { return FIstNeu; }
    void SetIstNeu(bool Value) { FIstNeu = Value; }
    TInspektorNode* InspektorNode() const { return FInspektorNode; }
    void SetInspektorNode(TInspektorNode* Value) { FInspektorNode = Value; }
    TPreviewHandle* Preview() const { return FPreview; }
    void SetPreview(TPreviewHandle* Value) { FPreview = Value; }
    double Rotate() const { return FRotate; }
    bool Rotated() const { return FRotated; }
    float Angle() const { return FAngle; }
    float OldAngle() const { return FOldAngle; }
    void SetOldAngle(float Value) { FOldAngle = Value; }
    bool RotateFilling() const { return FRotFilling; }
    void SetRotateFilling(bool Value) { FRotFilling = Value; }
    bool CanRotateKind() const { return FCanRotate; }
    // The kind can be rotated and exactly one object is selected.
    bool CanRotate() const;
    bool ShowRotMarks() const { return FShowRotMarks; }
    void SetShowRotMarks(bool Value) { FShowRotMarks = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value);
    TSnapHPos SnapHPos() const { return FSnapHPos; }
    void SetSnapHPos(TSnapHPos Value) { FSnapHPos = Value; }
    TSnapVPos SnapVPos() const { return FSnapVPos; }
    void SetSnapVPos(TSnapVPos Value) { FSnapVPos = Value; }
    bool SnapMove() const { return FSnapMove; }
    void SetSnapMove(bool Value) { FSnapMove = Value; }
    float MovePosX() const { return FMovePosX; }
    float MovePosY() const { return FMovePosY; }
    void SetMovePosX(float Value) { FMovePosX = Value; }
    void SetMovePosY(float Value) { FMovePosY = Value; }
    const TGPRectF& WinRect() const { return FWinRect; }
    const TGPRectF& OrgRect() const { return FOrgRect; }
    const TGPRectF& RelRect() const { return FRelRect; }
    const TGPRectF& RotBounds() const { return FRotBounds; }
    const TGPRectF& BmpRect() const { return FBmpRect; }
    const TRotRect& RotRect() const { return FRotRect; }
    const TRgn* RotRegion() const { return FRotRegion.get(); }
    TGPPointF Center() const { return FCenter; }
    TFeldSchatten* Schatten() const { return FSchatten.get(); }
    const std::array<TRect, 9>& Marks() const { return FMarks; }

protected:
    // The graphics state saved by BeginPaint; restored when it ends, also on a throw.
    class TPaintState
    {
    public:
        explicit TPaintState(TMyGraphics* Graphics);
        ~TPaintState();
        TPaintState(const TPaintState&) = delete;
        TPaintState& operator=(const TPaintState&) = delete;

    private:
        TMyGraphics* FGraphics;
        uint32_t FState; // GraphicsState
    };
    // Recomputes the geometry, saves the state and moves the origin to the field centre.
    std::unique_ptr<TPaintState> BeginPaint(TMyGraphics* Graphics);
    // Restores the state now.
    void EndPaint(TMyGraphics* Graphics, std::unique_ptr<TPaintState> State);

    void InitGeometryFromSource();
    // The shared values of a file up to version 12; gives the rotation read.
    double ReadBis12(TReader& Reader);
    // A not-XOR outline of layout points on the overlay, moved by the region's bleed and
    // mirrored like the region.
    void DrawMarkPolyline(TMarkCanvas& Canvas, std::vector<QPoint> Points, const QColor& Pen) const;

    bool FAutoWidth = false;
    bool FAutoHeight = false;
    TRelXPos FRelXPos = rxpAbsolut;
    TRelYpos FRelYPos = rypAbsolut;
    std::array<TRect, 9> FMarks{};
    bool FIstNeu = false;
    TInspektorNode* FInspektorNode = nullptr;
    int32_t FID = 0;
    bool FCanEdit = true;
    int32_t FTypImg16Idx = -1;
    int32_t FTypImg22Idx = -1;
    TLayer* FLayer = nullptr;
    TFeldBasis* FGruppe = nullptr;
    float FPosX = 0;
    float FPosY = 0;
    float FWidth = 0;
    float FHeight = 0;
    bool FFixiert = false;
    TLayoutBereich* FBereich = nullptr;
    TFeldType FFeldType = ftKeins;
    std::unique_ptr<TFeldSchatten> FSchatten;
    bool FGleichseitig = false;
    float FAbstand = 0;
    TPreviewHandle* FPreview = nullptr;
    TGPRectF FOrgRect;
    TGPRectF FWinRect;
    TRotRect FRotRect{};
    TGPRectF FRotBounds;
    bool FRotFilling = true;
    std::unique_ptr<TRgn> FRotRegion;
    double FRotate = 0;
    bool FRotated = false;
    double FSin = 0;
    double FCos = 1;
    float FAngle = 0;
    float FOldAngle = 0;
    TGPPointF FCenter;
    bool FCanRotate = false;
    bool FShowRotMarks = false;
    bool FSizeChanged = false;
    bool FChanging = false;
    TGPRectF FRelRect;
    bool FSelected = false;
    TMarkPos FOverMarkPos = mpNone;
    TGPRectF FBmpRect;
    std::unique_ptr<TGPBitmap> FShowBitmap;
    std::unique_ptr<TGPBitmap> FMoveBitmap;
    TSnapHPos FSnapHPos = shpLeft;
    TSnapVPos FSnapVPos = svpTop;
    bool FSnapMove = false;
    float FMovePosX = 0;
    float FMovePosY = 0;

private:
    void DrawSizeArrow(TMarkCanvas& Canvas, int K, bool Lit);
    // The show bitmap sampled once at a raster view's scale and pixel phase, then blended pixel for
    // pixel on every paint; false where Graphics needs the sampled drawing.
    bool PaintScreenCopy(TMyGraphics* Graphics);
    void FreeScreenCopy();
    std::unique_ptr<TGPBitmap> CreateBitmapAt(float ScaleX, float ScaleY, bool Scaled);

    mutable std::recursive_mutex FPaintLock;
    // Made from FShowBitmap for the device rectangle's size and pixel phase in FScreenKey.
    std::unique_ptr<TGPBitmap> FScreenCopy;
    double FScreenKey[4] = {};
    QString FShortenedNotice;
};
