#pragma once

// Form outlines of frames and form fields, their cached paths, and the lines of a frame with
// the geometry of their corner kinds.

#include "foundation/RecordFields.h"
#include "graphics/Typen.h"
#include "platform/gdiplus/GdiPlusBase.h"

#include <array>
#include <cstdint>
#include <memory>

class QString;
class TCanvas;
class TGPGraphics;
class TGPGraphicsPath;
class TGPPen;
class TReader;
class TWriter;
template <class T> class TObjPool;

enum TFormTyp : int32_t {
    ftRechteck,
    ftRoundRect,
    ftAchteck,
    ftOval,
    ftEllipse,
    ftRaute,
    ftSechseckH,
    ftSechseckV,
    ftPolygon,
    ftStern,
    ftSternPoly,
    ftKreuz1,
    ftKreuz2,
    ftKreuz3,
    ftParallel,
    ftTrapez,
    ftErhTafel,
    ftVertTafel,
    ftDiagStreifen,
    ftSternAbger,
    ftSternKonkav,
    ftStern3D,
    ftSternWeihn,
    ftKissen,
    ftZylinder,
};

constexpr int32_t FormTypCount = 25;

// The entry text of a kind in the list of form kinds; empty for ftStern3D and unknown values.
QString FormTypText(TFormTyp Form);
// The order in which that list shows the kinds.
extern const std::array<TFormTyp, 24> FormTypListOrder;

enum TRLEckenTyp : int32_t {
    rletEckig,
    rletSchraeg,
    rletRund,
    rletKonkavEcke1,
    rletKonkavRund1,
    rletKonkavRund2,
    rletKonkavEcke2,
    rletKonkavRund3,
    rletKonkavEcke3,
    rletKonkavRund4,
    rletKonkavKreis90,
    rletKonvexQuadrat,
    rletKonvexKreis1,
    rletKonvexKreis2,
    rletKonvexKreis90,
    rletKonkavRund5,
    rletKonkavRund6,
};

constexpr int32_t EckenTypCount = 17;

// The order of the corner-kind picker of the line editor.
extern const std::array<TRLEckenTyp, EckenTypCount> EckenTypPickerOrder;

// The side index 0 to 3 of an angle in degrees.
int32_t WinkelSeite(float Angle);

// The cached form, outer and inner paths of one drawn outline, and its last rectangles.
class TFormBasis
{
public:
    TFormBasis(const TFormBasis&) = delete;
    TFormBasis& operator=(const TFormBasis&) = delete;

    // Created empty (alternate fill mode) when absent.
    TGPGraphicsPath* GetFormPath();
    TGPGraphicsPath* GetOuterPath();
    TGPGraphicsPath* GetInnerPath();
    // As they are; null when absent.
    TGPGraphicsPath* FormPath() const { return FFormPath.get(); }
    TGPGraphicsPath* OuterPath() const { return FOuterPath.get(); }
    TGPGraphicsPath* InnerPath() const { return FInnerPath.get(); }
    const TGPRectF& OuterRect() const { return FOuterRect; }
    const TGPRectF& InnerRect() const { return FInnerRect; }

    // One contour of the form path widened by Offset; for Offset <= 0 the form path's figures.
    void SetOuterPath(float Offset, bool OuterSubPath);
    void SetInnerPath(float Offset, bool OuterSubPath);
    void VoidPaths();

protected:
    TFormBasis();
    ~TFormBasis();

    std::unique_ptr<TGPGraphicsPath> FFormPath;
    std::unique_ptr<TGPGraphicsPath> FOuterPath;
    std::unique_ptr<TGPGraphicsPath> FInnerPath;
    TGPRectF FOuterRect;
    TGPRectF FInnerRect;
};

// The form kind of a frame with its polygon, rounding and bulge settings.
class TRahmenForm
{
public:
    TRahmenForm(TFormBasis* Parent, TFormTyp Form);
    TRahmenForm(TFormBasis* Parent, const TRahmenForm& Source);
    TRahmenForm(TFormBasis* Parent, TReader& Reader);
    TRahmenForm(const TRahmenForm&) = delete;
    TRahmenForm& operator=(const TRahmenForm&) = delete;
    ~TRahmenForm();

    // Fires no change handler and voids nothing.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void Copy(const TRahmenForm& Source);

    // A kind beyond the table is kept as read: it builds no outline and is written back. Files
    // before version 36 draw the old hexagons.
    template <class V> static void Fields(V& v)
    {
        v(&TRahmenForm::FForm, AsInteger);
        v(&TRahmenForm::FFormInfos, AsOwnedRecord);
        v(&TRahmenForm::FRundungen, AsOwnedRecord);
        v(&TRahmenForm::FBuchtungen, AsOwnedRecord);
        v.Since(36, &TRahmenForm::FAlt6EckForm);
    }

    TFormTyp Form() const { return FForm; }
    void SetForm(TFormTyp Value);
    TPolygonInfos& FormInfos() { return *FFormInfos; }
    const TPolygonInfos& FormInfos() const { return *FFormInfos; }
    TRundungenInfos& Rundungen() { return *FRundungen; }
    const TRundungenInfos& Rundungen() const { return *FRundungen; }
    TBuchtungenInfos& Buchtungen() { return *FBuchtungen; }
    const TBuchtungenInfos& Buchtungen() const { return *FBuchtungen; }
    bool Alt6EckForm() const { return FAlt6EckForm; }
    void SetAlt6EckForm(bool Value);

    // Appends the outline of Form for FormRect; OuterRect only sets the slant of the
    // parallelogram and trapezoid. Kinds without an outline add nothing.
    void CreateFormPath(TGPGraphicsPath* Path, const TGPRectF& OuterRect, const TGPRectF& FormRect) const;

    void CreateRechteck(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateRoundRect(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateAchteck(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateOval(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateEllipse(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateRaute(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateSechseckH(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateSechseckV(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreatePolygon(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateStern(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateSternPoly(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    // Resets Path first.
    void CreateKreuz(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateParallel(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateTrapez(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect) const;
    void CreateSternAbger(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateSternKonkav(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateStern3D(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateSternWeihn(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateKissen(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateZylinder(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateAlt6EckH(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateAlt6EckV(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;
    void CreateStern3DFacetten(TGPGraphicsPath* Path, const TGPRectF& PathRect) const;

    // Owner builders: append to the owner's form path, then fill its outer and inner paths.
    void CreateRechteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateRoundRect(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateAchteck(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateOval(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateEllipse(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateRaute(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSechseckH(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSechseckV(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreatePolygon(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateStern(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternPoly(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateKreuz(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateParallel(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateTrapez(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternAbger(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternKonkav(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateStern3D(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateSternWeihn(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateKissen(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);
    void CreateZylinder(const TGPRectF& OutRect, const TGPRectF& PathRect, float DeltaO, float DeltaI);

    // The rectangle inside a pillow or cylinder; other kinds give Rect.
    TGPRectF DeflateRect(const TGPRectF& Rect) const;
    TGPRectF DeflateRect(const TGPRectF& Rect, const TRahmenForm* InnerFrame) const;
    float DeltaO(const TRahmenForm* InnerFrame) const;
    float DeltaR(const TRahmenForm* InnerFrame) const;
    float DeltaU(const TRahmenForm* InnerFrame) const;
    float DeltaL(const TRahmenForm* InnerFrame) const;
    float GapTop(const TRahmenForm* Neighbor) const;
    float GapRight(const TRahmenForm* Neighbor) const;
    float GapBottom(const TRahmenForm* Neighbor) const;
    float GapLeft(const TRahmenForm* Neighbor) const;

private:
    void InfosChanged();
    void VoidParent();
    bool IsBulgeForm() const { return FForm == ftKissen || FForm == ftZylinder; }
    void FillOwner(float DeltaO, float DeltaI, bool OuterFlag, bool InnerFlag);
    void CreateParallelTrapez(TGPGraphicsPath* Path, const TGPRectF& OutRect, const TGPRectF& PathRect,
                              bool Trapez) const;

    TFormBasis* FParent;
    TFormTyp FForm;
    std::unique_ptr<TPolygonInfos> FFormInfos;
    std::unique_ptr<TRundungenInfos> FRundungen;
    std::unique_ptr<TBuchtungenInfos> FBuchtungen;
    bool FAlt6EckForm = false;
};

// One line of a frame: colour, thickness, gap and corner kind.
class TRLinienInfo
{
public:
    TRLinienInfo(TFormBasis* Parent, ARGB Farbe, float Dicke, float Abstand);
    TRLinienInfo(TFormBasis* Parent, TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand, float Delta);
    // Belongs to the source's frame.
    explicit TRLinienInfo(const TRLinienInfo& Source);
    TRLinienInfo(TFormBasis* Parent, TReader& Reader);
    TRLinienInfo& operator=(const TRLinienInfo&) = delete;
    virtual ~TRLinienInfo();

    virtual void Copy(const TRLinienInfo& Source);
    virtual void Write(TWriter& Writer) const;

    ARGB Farbe() const { return FFarbe; }
    void SetFarbe(ARGB Value);
    float Dicke() const { return FDicke; }
    void SetDicke(float Value);
    float Abstand() const { return FAbstand; }
    void SetAbstand(float Value) { FAbstand = Value; }
    TRLEckenTyp Typ() const { return FTyp; }
    void SetTyp(TRLEckenTyp Value);
    float Delta() const { return FDelta; }
    void SetDelta(float Value);
    TGPPen* LinePen() const { return FLinePen.get(); }
    TFormBasis* Parent() const { return FParent; }

    float Breite() const { return FDicke + FAbstand; }
    TGPRectF DeflateRect(const TGPRectF& Rect) const;
    void InflateRect(TGPRectF& Rect) const;

    // Reset Path and fill it; a corner kind outside 0 to 16 gives the plain rectangle.
    void CreateFramePath(TGPGraphicsPath* Path, const TGPRectF& OutRect, float Delta) const;
    void CreateClippingPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const;
    void DrawEckMarken(TGPGraphics* Graphics, const TGPRectF& OutRect) const;
    // The straight lines and corner circles a rletKonvexKreis1 line is drawn with.
    void DrawKonvexKreis1(TGPGraphics* Graphics, const TGPRectF& OutRect) const;

    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect) const;
    void DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path) const;
    // Draws Path shrunk by Offset on every side, then advances Offset by Dicke + Abstand.
    void DrawPath(TGPGraphics* Graphics, const TGPGraphicsPath* Path, float& Offset) const;

    // The stored values from file version 33 on, in stream order.
    template <class V> static void Fields(V& v)
    {
        v(&TRLinienInfo::FFarbe, AsColor);
        v(&TRLinienInfo::FDicke, AsCoordinate);
        v(&TRLinienInfo::FAbstand, AsCoordinate);
        // a kind beyond the table is kept as read and builds the plain rectangle
        v(&TRLinienInfo::FTyp, TKindAsRead{});
        v(&TRLinienInfo::FDelta, AsCoordinate);
    }

private:
    // A kind stored as its Integer, kept as read.
    struct TKindAsRead
    {
        template <class T> void Read(TReader& Reader, T& Field) const { Field = static_cast<T>(Reader.ReadInteger()); }
        template <class T> void Write(TWriter& Writer, const T& Field) const { Writer.WriteInteger(int32_t(Field)); }
    };

    void Read(TReader& Reader);
    // The record of file versions up to 32: Integer sizes and a colour reference.
    void ReadOld(TReader& Reader);
    void CreatePen();
    void VoidParent() const;

    TFormBasis* FParent;
    ARGB FFarbe = 0xFF000000u;
    float FDicke = 0;
    float FAbstand = 0;
    TRLEckenTyp FTyp = rletEckig;
    float FDelta = 10.0f;
    std::unique_ptr<TGPPen> FLinePen;
};

// A form outline with an ordered list of lines drawn one inside the other; index 0 is the
// outermost line. A frame without lines draws nothing; its inner rectangle is the out rectangle
// and its paths are the form outline for it.
class TRahmenInfos : public TFormBasis
{
public:
    explicit TRahmenInfos(TFormTyp Form);
    TRahmenInfos(TFormTyp Form, ARGB Farbe, float Dicke);
    TRahmenInfos(ARGB Farbe, float Dicke, float Abstand);
    TRahmenInfos(TFormTyp Form, ARGB Farbe, float Dicke, float Abstand, float Oben, float Rechts, float Unten,
                 float Links);
    TRahmenInfos(TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand, float Delta);
    // A form record, then a frame record (which from file version 33 on holds a form record again).
    explicit TRahmenInfos(TReader& Reader);
    explicit TRahmenInfos(const TRahmenInfos* Source);
    ~TRahmenInfos();

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    int32_t Add(TRLinienInfo* Linie);
    int32_t Add(ARGB Farbe, float Dicke, float Abstand);
    int32_t Add(TRLEckenTyp Typ, ARGB Farbe, float Dicke, float Abstand, float Delta);
    // Raise the list's index error for a bad index.
    void Insert(int32_t Idx, TRLinienInfo* Linie);
    void MoveLinie(int32_t FromIdx, int32_t ToIdx);
    // Frees line Idx; Idx then becomes the last index when it is no longer valid (-1 for none).
    void Delete(int32_t& Idx);
    int32_t Count() const;
    TRLinienInfo* First() const;
    TRLinienInfo* Last() const;
    TRLinienInfo* GetLinie(int32_t Idx) const;
    // The copied lines belong to this frame.
    void Copy(const TRahmenInfos& Source);

    // The frame's values ahead of its lines, present from version 33 on; the lines follow,
    // counted, each made for this frame.
    template <class V> static void Fields(V& v)
    {
        v.Since(33, &TRahmenInfos::FForm, AsOwnedRecord);
        v.Since(33, &TRahmenInfos::FLinienAnz);
    }

    TRahmenForm* Form() const { return FForm.get(); }
    TObjPool<TRLinienInfo>& Linien() const { return *FLinien; }
    bool LinienAnz() const { return FLinienAnz; }
    void SetLinienAnz(bool Value) { FLinienAnz = Value; }

    float Breite() const;
    float AusbuchtungO() const;
    float AusbuchtungR() const;
    float AusbuchtungU() const;
    float AusbuchtungL() const;
    void AdjustWidth(TGPRectF& InnerRect) const;
    void Clip(TGPGraphics* Graphics, const TGPRectF& OutRect);

    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear);
    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, TGPRectF& InnerRect, bool GetFillRect, bool Clear);
    void Draw(TGPGraphics* Graphics, const TGPRectF& OutRect, const TRahmenInfos* InnerFrame, TGPRectF& InnerRect,
              bool GetFillRect, bool Clear);
    // Path with the shared pen in the colour and thickness of line 0.
    void Draw(TGPGraphics* Graphics, const TGPGraphicsPath* Path);

    using TFormBasis::GetInnerPath;
    using TFormBasis::GetOuterPath;
    TGPGraphicsPath* GetOuterPath(const TGPRectF& OutRect, bool Clear);
    TGPGraphicsPath* GetOuterPath(const TGPRectF& OutRect, TGPRectF& OuterRect, bool Clear);
    TGPGraphicsPath* GetInnerPath(const TGPRectF& OutRect, bool Clear);
    // InnerRect is set only when the path is built.
    TGPGraphicsPath* GetInnerPath(const TGPRectF& OutRect, TGPRectF& InnerRect, bool Clear);
    TGPRectF GetInnerRect(const TGPRectF& OutRect, bool WithLines) const;
    TGPRectF GetInnerRect(const TGPRectF& OutRect, const TRahmenInfos* InnerFrame, bool WithLines) const;
    TGPRectF GetOuterRect(const TGPRectF& OutRect) const;

    TGPRectF DeflateRect(const TGPRectF& Rect) const { return FForm->DeflateRect(Rect); }
    TGPRectF DeflateRect(const TGPRectF& Rect, const TRahmenInfos* InnerFrame) const;
    float DeltaO(const TRahmenInfos* InnerFrame) const;
    float DeltaR(const TRahmenInfos* InnerFrame) const;
    float DeltaU(const TRahmenInfos* InnerFrame) const;
    float DeltaL(const TRahmenInfos* InnerFrame) const;
    float GapTop(const TRahmenInfos* Neighbor) const;
    float GapRight(const TRahmenInfos* Neighbor) const;
    float GapBottom(const TRahmenInfos* Neighbor) const;
    float GapLeft(const TRahmenInfos* Neighbor) const;

private:
    void BuildFormPath(const TGPRectF& R);
    void BuildLineless(const TGPRectF& R, TGPGraphicsPath* Path) const;
    void DrawLinien(TGPGraphics* Graphics, const TGPRectF& OutRect, bool GetFillRect, bool Clear);
    TGPRectF DrawRechteckLinien(TGPGraphics* Graphics, const TGPRectF& OutRect) const;
    bool IsRechteck() const { return FForm->Form() == ftRechteck; }

    std::unique_ptr<TRahmenForm> FForm;
    bool FLinienAnz = true;
    std::unique_ptr<TObjPool<TRLinienInfo>> FLinien;
};

// Picker samples of the corner kinds: the top-left corner of a frame in Square (position 0),
// or the bare corner figure in the top-left, top-right, bottom-right or bottom-left corner of
// Square (positions 1 to 4). Drawn with the canvas's pen colour.
void DrawEckeEckig(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeSchraeg(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeRund(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavEcke1(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund1(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund2(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavEcke2(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund3(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavEcke3(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund4(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavKreis90(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonvexQuadrat(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonvexKreis1(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonvexKreis2(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonvexKreis90(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund5(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
void DrawEckeKonkavRund6(TCanvas* Canvas, const TRect& Square, int32_t Pos = 0);
// The sample of Typ; a value outside 0 to 16 draws nothing.
void DrawEckenTyp(TCanvas* Canvas, TRLEckenTyp Typ, const TRect& Square, int32_t Pos = 0);
