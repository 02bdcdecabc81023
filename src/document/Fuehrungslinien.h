// The guide lines of a page: infinite straight lines through a pivot at an angle, shown across the
// page's label region, picked and dragged with the mouse, and capturing fields while they are moved.
// Coordinates are tenths of a millimetre relative to the page's first region.
#pragma once

#include "document/FeldBasis.h"
#include "foundation/ObjPool.h"
#include "foundation/RecordFields.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

class TFuehrungslinien;
class TGPBitmap;
class TGPPen;
class TGPRegion;
class TLayoutBasis;
class TLayoutBereich;
class TMyGraphics;
class TReader;
class TRegion;
class TStrings;
class TWriter;

// Angles in degrees folded into -45..135 (values inside stay as they are); not a number gives 0.
float NormalizeDrehung(double Drehung);

class TFuehrungslinie
{
public:
    // A new identifier from Owner; visible and capturing.
    TFuehrungslinie(TFuehrungslinien* Owner, float X, float Y, float Drehung);
    // A new identifier from Owner, then the record.
    TFuehrungslinie(TFuehrungslinien* Owner, TReader& Reader);
    // Owner, identifier, values, end points and corner directions; no regions.
    explicit TFuehrungslinie(const TFuehrungslinie& Source);
    ~TFuehrungslinie();
    TFuehrungslinie& operator=(const TFuehrungslinie&) = delete;

    std::unique_ptr<TFuehrungslinie> Clone() const;
    // The values of Source; the line stays with its own collection.
    void Assign(const TFuehrungslinie& Source);
    // The values after the leading True, which the collection reads.
    void Read(TReader& Reader);
    // True, then the values.
    void Write(TWriter& Writer) const;

    // An angle stored as a Float, folded into -45..135 as it is read.
    struct TAngle
    {
        void Read(TReader& Reader, float& Field) const;
        void Write(TWriter& Writer, float Field) const;
    };

    template <class V> static void Fields(V& v)
    {
        v(&TFuehrungslinie::FDrehPosX, AsCoordinate);
        v(&TFuehrungslinie::FDrehPosY, AsCoordinate);
        v(&TFuehrungslinie::FDrehung, TAngle{});
        v(&TFuehrungslinie::FSichtbar);
        v(&TFuehrungslinie::FEinfangen);
    }

    void UpdatePosition(const TGPRectF& OutRect);
    void CreateRgnCatch(const TGPRectF& OutRect, float Delta);
    void ClearRegions();
    void ClearRgnCatch();
    bool IsHitLinie(float X, float Y);
    bool IsHitPunkt(float X, float Y);
    bool IstHorizontal() const { return FDrehung == 0; }
    bool IstVertikal() const { return FDrehung == 90; }
    void MoveLine(float DeltaX, float DeltaY);
    // Sets the cursor for the mouse over the pivot or the line; true on a hit.
    bool Touched(float X, float Y, TShiftState Shift);
    bool FeldEinfangen(TFeldBasis* Feld, bool CheckSnapPos, float& dx, float& dy, TTouchPos& TouchPos);
    void UpdateMovingPos(TFeldBasis* Feld, float AktX, float AktY, float& dx, float& dy);
    void MoveOnLine(TFeldBasis* Feld, float& TouchX, float& TouchY, float& dx, float& dy);
    void DrawLine(TMyGraphics* Graphics, bool Aktiv);
    void DrawTouchedLine(TMyGraphics* Graphics);
    QString GetBezeichnung() const;
    QString GetName() const;
    void ShowHint() const;

    TGPPointF DrehPos() const { return {FDrehPosX, FDrehPosY}; }
    void SetDrehPos(const TGPPointF& Value);
    float DrehPosX() const { return FDrehPosX; }
    void SetDrehPosX(float Value);
    float DrehPosY() const { return FDrehPosY; }
    void SetDrehPosY(float Value);
    float Drehung() const { return FDrehung; }
    void SetDrehung(double Value);
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value) { FSichtbar = Value; }
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    int32_t ID() const { return FID; }
    const TGPRegion* RgnCatch() const { return FRgnCatch.get(); }
    TLineType LineType() const { return FLineType; }
    QString Name() const { return GetName(); }
    float StartX() const { return FStartX; }
    float StartY() const { return FStartY; }
    float EndeX() const { return FEndeX; }
    float EndeY() const { return FEndeY; }
    TFuehrungslinien* Owner() const { return FOwner; }

private:
    friend class TFuehrungslinien;
    // The search key of a collection.
    explicit TFuehrungslinie(TFuehrungslinien* Owner);
    void CopyValues(const TFuehrungslinie& Source);
    const TRegion* RgnLinie();
    const TRegion* RgnPunkt();

    TFuehrungslinien* FOwner;
    int32_t FID = 0;
    float FDrehPosX = 0;
    float FDrehPosY = 0;
    float FDrehung = 0;
    bool FSichtbar = true;
    bool FEinfangen = true;
    double FTangenz = 0;
    TLineType FLineType = ltHorizontal;
    float FStartX = 0;
    float FStartY = 0;
    float FEndeX = 0;
    float FEndeY = 0;
    std::array<TPoint, 4> FDelta{};
    std::unique_ptr<TGPRegion> FRgnCatch;
    std::unique_ptr<TRegion> FRgnLinie;
    std::unique_ptr<TRegion> FRgnPunkt;
};

class TFuehrungslinien
{
public:
    // Preview is the layout window the lines repaint; Layout the layout whose document a change
    // marks as changed (none: the current document).
    explicit TFuehrungslinien(TPreviewHandle* Preview, const TLayoutBasis* Layout = nullptr);
    // No window and zoom 0, which sizes regions, pens and marker as 100 does.
    explicit TFuehrungslinien(const TFuehrungslinien& Source);
    ~TFuehrungslinien();
    TFuehrungslinien& operator=(const TFuehrungslinien&) = delete;

    std::unique_ptr<TFuehrungslinien> Clone() const;
    // Lines (identifiers kept), the active line by identifier, visibility, colours, distance and
    // capture settings; not the outer rectangle, window, zoom or drag state.
    void Assign(const TFuehrungslinien& Source);
    // Keeps ObjRastPunkt.
    void Clear();
    // Replaces the lines; lines are numbered 1, 2, 3 ... in file order.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The values before the lines; a file before version 32 has the default touched-line colour.
    template <class V> static void Fields(V& v)
    {
        v(&TFuehrungslinien::FSichtbar);
        v(&TFuehrungslinien::FFarbe);
        v(&TFuehrungslinien::FAktFarbe);
        v.Since(32, &TFuehrungslinien::FBerFarbe);
        v(&TFuehrungslinien::FFangDelta, AsCoordinate);
        v(&TFuehrungslinien::FEinfangen);
        v(&TFuehrungslinien::FObjRastPunkt);
    }

    TFuehrungslinie* AddLinie(std::unique_ptr<TFuehrungslinie> Linie, bool NewID);
    TFuehrungslinie* AddActiveLine(std::unique_ptr<TFuehrungslinie> Linie, bool NewID);
    TFuehrungslinie* ActivateLine(int32_t ID);
    TFuehrungslinie* FindLine(int32_t ID) const;
    void DelLinie(TFuehrungslinie* Linie);
    void DelLinie(int32_t ID);
    void CreateNewLine(int32_t SeitenID, float X, float Y, float Drehung);
    // False without an active line.
    bool DeleteAktLinie(int32_t SeitenID);
    void ClearAktLinie();
    bool IsHitLinie(float X, float Y);
    // The drag machine, called on every mouse move without a field drag.
    bool Touched(int32_t SeitenID, float X, float Y, TShiftState Shift);
    bool EndMoving();
    void EndLineMoving() {}
    void StartObjMoving();
    void EndObjMoving();
    // Before the grid, on every step of a field move; may change dx and dy.
    bool FeldEinfangen(TFeldBasis* Feld, float& dx, float& dy, bool ShiftKey);
    bool ShiftKeyDown();
    bool ShiftKeyUp();
    void UpdatePosition(const TGPRectF& OutRect);
    void UpdateZoom(int32_t Zoom);
    // Zoom is not used: the pens are sized by UpdateZoom.
    void DrawLines(TMyGraphics* Graphics, float Zoom, const TLayoutBereich* Bereich, bool DoOffset);
    void DrawTouched(TMyGraphics* Graphics);
    void FillStrings(TStrings& Strings) const;
    bool HatLinien() const { return FLinien.Count() > 0; }

    int32_t Count() const { return FLinien.Count(); }
    TFuehrungslinie* Linie(int32_t Index) const { return FLinien.Items(Index); }
    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value);
    ARGB AktFarbe() const { return FAktFarbe; }
    void SetAktFarbe(ARGB Value);
    ARGB BerFarbe() const { return FBerFarbe; }
    void SetBerFarbe(ARGB Value);
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value);
    TFuehrungslinie* AktLinie() const { return FAktLinie; }
    void SetAktLinie(TFuehrungslinie* Value) { FAktLinie = Value; }
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    float FangDelta() const { return FFangDelta; }
    void SetFangDelta(float Value) { FFangDelta = Value; }
    bool ObjRastPunkt() const { return FObjRastPunkt; }
    void SetObjRastPunkt(bool Value) { FObjRastPunkt = Value; }
    // Built on first use for the current zoom.
    TGPBitmap* DrehPunkt();
    const TGPRectF& OutRect() const { return FOutRect; }
    TPreviewHandle* Preview() const { return FPreview; }
    TTouchPos TouchPos() const { return FTouchPos; }
    int32_t AktZoom() const { return FAktZoom; }
    // The zoom regions, pens and marker are sized for.
    int32_t SizeZoom() const { return FAktZoom > 0 ? FAktZoom : 100; }
    const TGPPen* WhitePen() const { return FWhitePen.get(); }
    const TGPPen* LinePen() const { return FLinePen.get(); }
    const TGPPen* ALinePen() const { return FALinePen.get(); }
    const TGPPen* TLinePen() const { return FTLinePen.get(); }
    TFuehrungslinie* TouchedDLine() const { return FTouchedDLine; }
    TFuehrungslinie* TouchedHLine() const { return FTouchedHLine; }
    TFuehrungslinie* TouchedVLine() const { return FTouchedVLine; }
    bool Dragging() const { return FLineMoving || FPointMoving || FRotating; }

private:
    friend class TFuehrungslinie;
    int32_t NewID() const;
    void Repaint() const;
    void SizePens();
    // The pens in the colours held; the marker drawn anew when the active colour is not AltAktFarbe.
    void ApplyFarben(ARGB AltAktFarbe);
    // Forgets the references to a line that is about to go.
    void Forget(const TFuehrungslinie* Linie);
    void DragPoint(float X, float Y);
    bool DragStepDone();

    TObjPool<TFuehrungslinie> FLinien;
    std::unique_ptr<TFuehrungslinie> FKey;
    bool FSichtbar = false;
    ARGB FFarbe = 0xFF0000FF;
    ARGB FAktFarbe = 0xFFFF0000;
    ARGB FBerFarbe = 0xFFFFA500;
    float FFangDelta = 20;
    bool FEinfangen = true;
    bool FObjRastPunkt = false;
    std::unique_ptr<TGPPen> FWhitePen;
    std::unique_ptr<TGPPen> FLinePen;
    std::unique_ptr<TGPPen> FALinePen;
    std::unique_ptr<TGPPen> FTLinePen;
    std::unique_ptr<TGPBitmap> FDrehPunkt;
    TPreviewHandle* FPreview = nullptr;
    const TLayoutBasis* FLayout = nullptr;
    TGPRectF FOutRect;
    int32_t FAktZoom = 100;
    TFuehrungslinie* FAktLinie = nullptr;
    bool FLineMoving = false;
    bool FPointMoving = false;
    bool FRotating = false;
    bool FIsTouched = false;
    TTouchPos FTouchPos = tpNone;
    TFuehrungslinie* FTouchedDLine = nullptr;
    TFuehrungslinie* FTouchedHLine = nullptr;
    TFuehrungslinie* FTouchedVLine = nullptr;
    float FTouchPosX = 0;
    float FTouchPosY = 0;
    float FLastPosX = 0;
    float FLastPosY = 0;
    float FDeltaX = 0;
    float FDeltaY = 0;
    QString FAktion;
};
