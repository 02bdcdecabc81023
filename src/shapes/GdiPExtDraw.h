// Outlines made of line, curve and Bézier parts in the unit square, the shapes
// made of outlines, their adjust values, the form dispatcher and the records.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"
#include "shapes/GdiPExtShapeForms.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TBitmap;
class TGPBrush;
class TGPEditView;
class TGPExtPolygon;
class TGPExtPolygonInfos;
class TGPExtPolygons;
class TGPGraphics;
class TGPGraphicsPath;
class TGPPen;
class TPathData;
class TReader;
class TWriter;
template <class T> class TObjPool;

using TIntegerDynArray = std::vector<int32_t>;

// Stored by the ordinal.
enum TGPPolyPartType : int32_t
{
    pptLine,
    pptBezier3,
    pptBezier4,
    pptCurve
};
using TGPPolyPartTypes = uint8_t;
constexpr TGPPolyPartTypes PartTypeSet(TGPPolyPartType Type)
{
    return TGPPolyPartTypes(1u << Type);
}

// Stored by the ordinal.
enum TGPExtDeformKind : int32_t
{
    edkNone,
    edkHorz,
    edkVert,
    edkBoth
};

// The text-frame edge being dragged.
enum TGPExtFrameHit : int32_t
{
    efhNone,
    efhLeft,
    efhTop,
    efhRight,
    efnBottom
};

// Cursor ids over a text-frame edge.
constexpr int32_t crFrameHSplit = -14;
constexpr int32_t crFrameVSplit = -15;

enum TGPExtSelMode : int32_t
{
    esmSelNone,
    esmSelAll,
    esmSelOne,
    esmSelEdit
};

// Which adjust values a form offers and how they are coupled.
enum TGPExtAlterValues : int32_t
{
    eavNone,
    eavSymetric,
    eavLeftRight,
    eavTopBottom,
    eavTL_BR,
    eavTR_BL,
    eavSides,
    eavCorners
};

// ---------------------------------------------------------------- shape-model set-up

// The editing pens, the editing cursors 2200 to 2210 and the thumbnails (GdiPExtThumbnails.h);
// made by InitializeShapeModel after the drawing layer's set-up, freed by FinalizeShapeModel.
extern TGPPen* EditHitPen;   // opaque black, 5 wide: the tolerance of outline hit tests
extern TGPPen* EditLinePen;  // opaque white, 1 wide
extern TGPPen* EditPointPen; // opaque red, 1 wide
extern TGPPen* EditGuidePen; // opaque white, 1 wide, dashed; its colour is set before use
// Repeated calls only count; the last matching FinalizeShapeModel frees.
void InitializeShapeModel();
void FinalizeShapeModel();

// ---------------------------------------------------------------- form tables

// The 60 forms that a shape builds from several outlines, ascending.
extern const std::array<uint16_t, 60> CompositeShapeForms;
bool IsCompositeForm(int32_t ClipForm);
// Composites whose outlines each give their own inner contour.
bool HasOwnInnerContours(int32_t ClipForm);

using TShapeFormBuilder = void (*)(TGPExtPolygon& Polygon);
using TCompositeFormBuilder = void (*)(TGPExtPolygons& Shape, int32_t ClipForm);
using TAlterValuesProc = void (*)(TGPExtPolygon& Polygon);
// Each table takes forms 1 to 438; single-outline builders only non-composite numbers,
// composite builders only composite ones. False, and nothing changed, otherwise.
// Nullptr removes an entry.
bool RegisterShapeFormBuilder(int32_t ClipForm, TShapeFormBuilder Builder);
bool RegisterCompositeFormBuilder(int32_t ClipForm, TCompositeFormBuilder Builder);
bool RegisterAlterValuesProc(int32_t ClipForm, TAlterValuesProc Proc);
TShapeFormBuilder ShapeFormBuilder(int32_t ClipForm);
TCompositeFormBuilder CompositeFormBuilder(int32_t ClipForm);
// The generators and adjust operations of the geometric forms 2 to 158; the tables call it once
// before their first look-up.
void RegisterGeometricForms();
// Calls RegisterGeometricForms on its first call only; every shape built asks for it.
void OutlineEnsureGeometricForms();

// ---------------------------------------------------------------- point functions

TGPPointF MidPointF(const TGPPointF& P1, const TGPPointF& P2);
TGPPointF LerpPointF(double X1, double Y1, double X2, double Y2, double T);
// (X + DX, Y) turned about (X + DX, Y + DY) by Angle degrees.
TGPPointF RotatedOffsetPoint(double X, double Y, double DX, double DY, double Angle);

// ---------------------------------------------------------------- envelope deformation

// The points of a flattened copy of Path (flatness 0.05).
void FlattenToPoints(const TGPGraphicsPath* Path, TPointFDynArray& Points);
// Dest := Source with every straight segment replaced by unit-step points; curves and markers kept.
void DensifyPath(const TGPGraphicsPath* Source, TGPGraphicsPath* Dest);
// The segment as points one unit apart along x (along y when vertical), continuing the figure.
// A non-finite segment or one of more than 100,000 steps is appended as it is.
void AddRasterLine(TGPGraphicsPath* Path, float X1, float Y1, float X2, float Y2);
void AddRasterLines(TGPGraphicsPath* Path, const TGPPointF* Points, int32_t Count, bool Closed);
// Source mapped from R between the top and bottom polylines (left to right), one marker
// section of Dest per marker section of Source. A polyline of fewer than two points copies Source.
void HorzEnvelopeWarp(const TGPRectF& R, const TGPGraphicsPath* Source, TGPGraphicsPath* Dest,
                      const TPointFDynArray& Top, const TPointFDynArray& Bottom);
// The same between the left and right polylines (top to bottom).
void VertEnvelopeWarp(const TGPRectF& R, const TGPGraphicsPath* Source, TGPGraphicsPath* Dest,
                      const TPointFDynArray& Left, const TPointFDynArray& Right);
// The y of a polyline at the relative position T along x; beyond the ends the end segments
// continue. 0 when a division fails.
float Lookup(const TPointFDynArray& P, double T, double Span);
// The x of a polyline at the relative position T along y.
float LookupV(const TPointFDynArray& P, double T, double Span);

// ---------------------------------------------------------------- parts

// One segment of an outline. Its own path follows its points at all times.
class TGPPolyBasisPart
{
public:
    virtual ~TGPPolyBasisPart();
    TGPPolyBasisPart(const TGPPolyBasisPart&) = delete;
    TGPPolyBasisPart& operator=(const TGPPolyBasisPart&) = delete;

    // A part of the kind read from the record's first value; the read error for a kind outside 0 to 3.
    static std::unique_ptr<TGPPolyBasisPart> Create(TReader& Reader, TGPPolyPartType PartType,
                                                    TGPExtPolygon* Parent);
    // The same kind, owned by Parent (Source's owner when nullptr).
    virtual std::unique_ptr<TGPPolyBasisPart> Clone(TGPExtPolygon* Parent) const = 0;
    // From converted into PartType; nullptr for a kind outside the four.
    static std::unique_ptr<TGPPolyBasisPart> Convert(const TGPPolyBasisPart& From, int32_t PartType);

    TGPPolyPartType PartType() const { return FType; }
    TGPExtPolygon* Parent() const { return FParent; }
    const TGPPointF& Ps() const { return FPs; }
    void SetPs(const TGPPointF& Value);
    const TGPPointF& Pe() const { return FPe; }
    void SetPe(const TGPPointF& Value);
    TGPGraphicsPath* Path() const { return FPath.get(); }

    // Maps the points from the rectangle into the unit square; an empty axis stays.
    virtual void Normalize(double Left, double Top, double Width, double Height);
    virtual void RotateAround(double Cx, double Cy, double SinA, double CosA);
    virtual void UpdatePath();
    virtual void AddPath(TGPGraphicsPath* Path, double Width, double Height) const = 0;
    virtual void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const = 0;
    virtual void DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                                   float Scale) const;
    virtual void DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const = 0;
    virtual void DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const = 0;
    virtual void DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const;
    virtual int32_t HitCtrlPtIndex(float X, float Y) const;
    virtual int32_t HitCurvePartIndex(float X, float Y) const;
    virtual void MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                             double ScaleY);
    virtual void MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos);
    virtual void MoveSPointTo(const TGPPointF& NewPos);
    virtual void MoveEPointTo(const TGPPointF& NewPos);
    // Degrees; clockwise on the screen.
    virtual void Rotate(double Angle, double Cx, double Cy);
    virtual void SpiegelnHorz(const TGPRectF& Bounds);
    virtual void SpiegelnVert(const TGPRectF& Bounds);
    // The record after the kind value.
    virtual void Read(TReader& Reader);
    virtual void Write(TWriter& Writer) const;

    // Onto the circle of radius 0.5 * RelFromCenter about (0.5, 0.5); a point on the centre stays.
    void ChangePS(double RelFromCenter);
    void ChangePE(double RelFromCenter);
    void ChangePsAndPe(const TGPPointF& NewPs, const TGPPointF& NewPe);
    bool IsHit(float X, float Y) const;
    bool PsIsHit(float X, float Y) const;
    bool PsOrPeIsHit(float X, float Y) const;
    // Ps and Pe; the kinds copy their control points in their own Copy.
    void Copy(const TGPPolyBasisPart& Source);
    void GetExtents(float& MinX, float& MaxX, float& MinY, float& MaxY) const;
    TGPPointF MidPoint() const;

protected:
    TGPPolyBasisPart(TGPPolyPartType PartType, TGPExtPolygon* Parent);
    // Adds the part mapped through Map to Path.
    virtual void AddMapped(TGPGraphicsPath* Path,
                           const std::function<TGPPointF(const TGPPointF&)>& Map) const = 0;
    void MirrorX(TGPPointF& P, const TGPRectF& Bounds) const;
    void MirrorY(TGPPointF& P, const TGPRectF& Bounds) const;

    const TGPPolyPartType FType;
    TGPExtPolygon* FParent;
    TGPPointF FPs;
    TGPPointF FPe;
    std::unique_ptr<TGPGraphicsPath> FPath;
};

class TGPPolyLinePart : public TGPPolyBasisPart
{
public:
    TGPPolyLinePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    explicit TGPPolyLinePart(const TGPPolyBasisPart& From);
    TGPPolyLinePart(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyLinePart(const TGPPolyLinePart& Source, TGPExtPolygon* Parent);

    std::unique_ptr<TGPPolyBasisPart> Clone(TGPExtPolygon* Parent) const override;
    void AddPath(TGPGraphicsPath* Path, double Width, double Height) const override;
    void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const override;
    void DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const override;
    void Copy(const TGPPolyLinePart& Source);

protected:
    void AddMapped(TGPGraphicsPath* Path,
                   const std::function<TGPPointF(const TGPPointF&)>& Map) const override;
};

// Drawn as a cubic segment whose two control points lie on SP.
class TGPPolyBezier3Part : public TGPPolyBasisPart
{
public:
    // SP on the midpoint: the segment starts straight.
    TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    TGPPolyBezier3Part(const TGPPointF& P1, const TGPPointF& SP, const TGPPointF& P2, TGPExtPolygon* Parent);
    explicit TGPPolyBezier3Part(const TGPPolyBasisPart& From);
    TGPPolyBezier3Part(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyBezier3Part(const TGPPolyBezier3Part& Source, TGPExtPolygon* Parent);

    const TGPPointF& SP() const { return FSP; }
    void SetSP(const TGPPointF& Value);
    // SP := C + (M - C) * RelFromCenter, M the midpoint of Ps and Pe, C = (0.5, 0.5).
    void ChangeSP(double RelFromCenter);

    std::unique_ptr<TGPPolyBasisPart> Clone(TGPExtPolygon* Parent) const override;
    void Normalize(double Left, double Top, double Width, double Height) override;
    void RotateAround(double Cx, double Cy, double SinA, double CosA) override;
    void AddPath(TGPGraphicsPath* Path, double Width, double Height) const override;
    void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const override;
    void DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    void DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const override;
    int32_t HitCtrlPtIndex(float X, float Y) const override;
    void MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                     double ScaleY) override;
    void MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos) override;
    void SpiegelnHorz(const TGPRectF& Bounds) override;
    void SpiegelnVert(const TGPRectF& Bounds) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    void Copy(const TGPPolyBezier3Part& Source);

protected:
    void AddMapped(TGPGraphicsPath* Path,
                   const std::function<TGPPointF(const TGPPointF&)>& Map) const override;

private:
    TGPPointF FSP;
};

class TGPPolyBezier4Part : public TGPPolyBasisPart
{
public:
    TGPPolyBezier4Part(const TGPPointF& P1, const TGPPointF& S1, const TGPPointF& S2, const TGPPointF& P2,
                       TGPExtPolygon* Parent);
    explicit TGPPolyBezier4Part(const TGPPolyBasisPart& From);
    TGPPolyBezier4Part(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyBezier4Part(const TGPPolyBezier4Part& Source, TGPExtPolygon* Parent);

    const TGPPointF& SP1() const { return FSP1; }
    void SetSP1(const TGPPointF& Value);
    const TGPPointF& SP2() const { return FSP2; }
    void SetSP2(const TGPPointF& Value);

    std::unique_ptr<TGPPolyBasisPart> Clone(TGPExtPolygon* Parent) const override;
    void Normalize(double Left, double Top, double Width, double Height) override;
    void RotateAround(double Cx, double Cy, double SinA, double CosA) override;
    void AddPath(TGPGraphicsPath* Path, double Width, double Height) const override;
    void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const override;
    void DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    void DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const override;
    int32_t HitCtrlPtIndex(float X, float Y) const override;
    void MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                     double ScaleY) override;
    // Index 1 sets SP1, 2 sets SP2, any other changes nothing.
    void MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos) override;
    void SpiegelnHorz(const TGPRectF& Bounds) override;
    void SpiegelnVert(const TGPRectF& Bounds) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    void Copy(const TGPPolyBezier4Part& Source);

protected:
    void AddMapped(TGPGraphicsPath* Path,
                   const std::function<TGPPointF(const TGPPointF&)>& Map) const override;

private:
    TGPPointF FSP1;
    TGPPointF FSP2;
};

// A cardinal spline of tension 0.5 through at least two points, the first Ps and the last Pe.
class TGPPolyCurvePart : public TGPPolyBasisPart
{
public:
    TGPPolyCurvePart(const TGPPointF& P1, const TGPPointF& P2, TGPExtPolygon* Parent);
    TGPPolyCurvePart(const TPointFDynArray& Points, TGPExtPolygon* Parent);
    // Through the points of a copy of FromPath flattened with flatness 2.
    TGPPolyCurvePart(const TGPGraphicsPath* FromPath, TGPExtPolygon* Parent);
    explicit TGPPolyCurvePart(const TGPPolyBasisPart& From);
    TGPPolyCurvePart(TReader& Reader, TGPExtPolygon* Parent);
    TGPPolyCurvePart(const TGPPolyCurvePart& Source, TGPExtPolygon* Parent);

    const TPointFDynArray& CtrlPoints() const { return FPoints; }
    // Inner points only; Ps and Pe stay.
    void AddPoint(float X, float Y, int32_t Index);
    void DelPoint(int32_t Index);
    // Keeps the points up to Index, which becomes the end point.
    void CutAfter(int32_t Index);

    std::unique_ptr<TGPPolyBasisPart> Clone(TGPExtPolygon* Parent) const override;
    void Normalize(double Left, double Top, double Width, double Height) override;
    void RotateAround(double Cx, double Cy, double SinA, double CosA) override;
    void AddPath(TGPGraphicsPath* Path, double Width, double Height) const override;
    void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const override;
    void DrawMoveCtrlPoint(TGPGraphics* Graphics, int32_t CtrlPtIdx, const TGPPointF& NewPos,
                           float Scale) const override;
    void DrawMoveSPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawMoveEPoint(TGPGraphics* Graphics, const TGPPointF& NewPos) const override;
    void DrawPoints(TGPGraphics* Graphics, float Scale, bool Selected) const override;
    int32_t HitCtrlPtIndex(float X, float Y) const override;
    int32_t HitCurvePartIndex(float X, float Y) const override;
    void MoveAndSize(double OffsetX, double OffsetY, double MoveX, double MoveY, double ScaleX,
                     double ScaleY) override;
    void MoveCtrlPointTo(int32_t CtrlPtIdx, const TGPPointF& NewPos) override;
    void MoveSPointTo(const TGPPointF& NewPos) override;
    void MoveEPointTo(const TGPPointF& NewPos) override;
    void SpiegelnHorz(const TGPRectF& Bounds) override;
    void SpiegelnVert(const TGPRectF& Bounds) override;
    void Read(TReader& Reader) override;
    void Write(TWriter& Writer) const override;
    void Copy(const TGPPolyCurvePart& Source);

protected:
    void AddMapped(TGPGraphicsPath* Path,
                   const std::function<TGPPointF(const TGPPointF&)>& Map) const override;

private:
    void SetFromFlattened(const TGPGraphicsPath* Source);

    TPointFDynArray FPoints;
};

// ---------------------------------------------------------------- outline

// One closed outline of parts in the unit square.
class TGPExtPolygon
{
public:
    // Stand-alone, built by form number, without a shape and without a path.
    explicit TGPExtPolygon(TGPExtShapeForm ClipForm);
    explicit TGPExtPolygon(TGPExtPolygons* Parent);
    TGPExtPolygon(TGPExtPolygons* Parent, float Value1, float Value2, float Value3, float Value4);
    // Four lines around RelRect.
    TGPExtPolygon(TGPExtPolygons* Parent, const TGPRectF& RelRect);
    // Adjust values already as fractions.
    TGPExtPolygon(TGPExtPolygons* Parent, TGPExtShapeForm ClipForm, float Value1, float Value2, float Value3,
                  float Value4);
    TGPExtPolygon(TGPExtPolygons* Parent, TReader& Reader);
    TGPExtPolygon(TGPExtPolygons* Parent, const TGPExtPolygon& Source);
    TGPExtPolygon(const TGPExtPolygon& Source, TGPExtPolygons* Parent);
    ~TGPExtPolygon();
    TGPExtPolygon& operator=(const TGPExtPolygon&) = delete;

    // Appended without rebuilding; CloseFigure rebuilds.
    void AddLine(const TGPPointF& Ps, const TGPPointF& Pe);
    void AddLines(const TGPPointF* Points, int32_t PointCount, bool Close);
    // 1 + 3n points: start, then control, control, end per cubic part.
    void AddBeziers(const TGPPointF* Points, int32_t PointCount);
    void CloseFigure();

    // One closed figure of the parts mapped onto OutRect.
    void AddPath(TGPGraphicsPath* Path, const TGPRectF& OutRect) const;
    // The parts scaled to OutWidth x OutHeight as a separate figure of FillPath.
    void DrawToBitmap(TGPGraphicsPath* FillPath, float OutWidth, float OutHeight) const;
    std::unique_ptr<TGPGraphicsPath> CreateFillPath(float Width, float Height) const;
    // Rebuilt, in part coordinates; the outline keeps it.
    TGPGraphicsPath* GetPath();
    // The contour Space / 2 inside or outside the outline on OutRect, appended as a figure.
    void GetInnerPath(TGPGraphicsPath* InnerPath, const TGPRectF& OutRect, float Space) const;
    void GetOuterPath(TGPGraphicsPath* OuterPath, const TGPRectF& OutRect, float Space) const;
    // The border parts joined and mapped onto OutRect; indices outside the parts are skipped.
    std::unique_ptr<TGPGraphicsPath> GetTLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetRLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetBLPath(const TGPRectF& OutRect) const;
    std::unique_ptr<TGPGraphicsPath> GetLLPath(const TGPRectF& OutRect) const;
    // Maps the unit square onto TargetRect.
    static void MovePathTo(TGPGraphicsPath* Path, const TGPRectF& TargetRect);
    TGPRectF GetInnerRect(const TGPRectF& OutRect) const;
    // OutPath := SourcePath bent between the borders on OutRect; with edkNone a copy and false.
    bool DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath* SourcePath, TGPGraphicsPath* OutPath) const;
    void Draw(TGPGraphics* Graphics, const TGPPen* Pen) const;
    void SetClip(TGPGraphics* Graphics) const;

    // Percentages; each runs ApplyAlterValues.
    void SetAlterValues(float Value);
    void SetAlterValues(float Value1, float Value2, float Value3, float Value4);
    void SetValue1(float Value);
    void SetValue2(float Value);
    void SetValue3(float Value);
    void SetValue4(float Value);
    // The owning shape's form dents or bulges sides or points.
    bool HatDellung() const;

    void Rotate(double Angle);
    void Rotate(double Angle, const TGPRectF& Bounds);
    void Rotate(double Angle, double Cx, double Cy);
    void SpiegelnHorz();
    void SpiegelnVert();
    void SpiegelnHorz(const TGPRectF& Bounds);
    void SpiegelnVert(const TGPRectF& Bounds);

    // Neither the form number nor the owner.
    void Copy(const TGPExtPolygon& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // Builder interface of the form generators.
    void CreateShapeForm(int32_t ClipForm);
    void UpdatePath(float Scale);
    // With the owner's zoom, 0 without an owner.
    void UpdatePath();
    void CalcAnchors(float Scale);
    void AddRegularPolygon(int32_t Count, double Angle);
    void AddStar(int32_t Count, double Angle);
    void AddGear(int32_t Count, double Angle);
    void AddSawBlade(int32_t Count, double Angle);
    void SetTLParts(const TIntegerDynArray& Parts);
    void SetRLParts(const TIntegerDynArray& Parts);
    void SetBLParts(const TIntegerDynArray& Parts);
    void SetLLParts(const TIntegerDynArray& Parts);
    void CalcInnerRect();
    void SetInnerRectPoints(const TGPPointF& TL, const TGPPointF& BR);
    void SetInnerRectMidPoints(int32_t I, int32_t J);
    void ApplyAlterValues();
    void BuildRectangle();
    // Adjust operations of the geometric forms. The corner forms are built anew; with Refresh
    // and a path the path follows. The others move the existing parts and keep the inner rectangle.
    void RebuildRoundRect(bool Refresh);
    void RebuildRoundRect1(bool Refresh);
    void RebuildRoundRect2(bool Refresh);
    void RebuildInvRoundRect(bool Refresh);
    void AdjustRectHKoncav();
    void AdjustRectVKoncav();
    void AdjustRectKoncav();
    void AdjustRectHKonvex();
    void AdjustRectVKonvex();
    void AdjustRectKonvex();
    void AdjustQuadSides();
    void AdjustStarDepth();
    // Starts a move (anchor 0) or size drag (1 to 8) at (X, Y) in the coordinates of the bounds.
    void StartMoveOrSize(int32_t Anchor, float X, float Y);
    // The drag's move and scale for the mouse at (X, Y); (0, 0, 1, 1) without a started drag,
    // for another anchor, and per axis for empty bounds.
    void CalcMoveOrSize(uint8_t Anchor, float X, float Y, float& MoveX, float& MoveY, float& ScaleX,
                        float& ScaleY);
    // Maps every part from the rectangle into the unit square and rebuilds.
    void NormalizeParts(double Left, double Top, double Width, double Height);
    // Appends a part; the outline owns it.
    void AppendPart(std::unique_ptr<TGPPolyBasisPart> Part);

    // Editing for the outline editor, in the units of the view's mouse positions. The structural
    // edits rebuild and mark the owning shape as a user form.
    bool PartTypeIs(int32_t PartIdx, TGPPolyPartType PartType) const;
    bool PartTypeIs(int32_t PartIdx, TGPPolyPartTypes PartTypes) const;
    // A new corner P in part PartIdx.
    void AddPoint(int32_t PartIdx, const TGPPointF& P, float Scale);
    void AddCurvePoint(float X, float Y, int32_t PartIdx, int32_t Index);
    // A kind outside the four changes nothing.
    void ChangePartTo(int32_t PartIdx, int32_t NewType, float Scale);
    void DeletePart(int32_t PartIdx);
    // Only with more than three parts; the rebuild and the mark always.
    void DelPoint(int32_t PointIdx, float Scale);
    // The inner curve point at (X, Y); no mark.
    bool DelCurvePoint(float X, float Y, int32_t PartIdx);
    void SplitPart(int32_t PartIdx, float PosX, float PosY);
    void MovePointTo(int32_t PointIdx, int32_t X, int32_t Y, float Scale);
    void MoveCtrlPointTo(int32_t PartIdx, int32_t PointIdx, int32_t X, int32_t Y, float Scale);
    // -1 when no anchor square holds the point.
    int8_t HitAnchor(float X, float Y) const;
    int32_t HitPartIndex(float X, float Y) const;
    // Sets the correction from the point to the mouse on a hit.
    int32_t HitPointIndex(float X, float Y);
    bool HitStartOrEnd(float X, float Y, int32_t PartIdx) const;
    int32_t HitCtrlPtIndex(float X, float Y, int32_t PartIdx);
    int32_t HitCurvePartIndex(float X, float Y, int32_t PartIdx) const;
    // The drags' previews start from the unchanged path each time.
    void Move(float DeltaX, float DeltaY);
    void MoveOrSize(uint8_t Anchor, float X, float Y);
    void DrawMoveOrSize(TGPGraphics* Graphics, float Scale) const;
    void EndMove(float DeltaX, float DeltaY);
    void EndMoveOrSize(uint8_t Anchor, float X, float Y);
    // The bounds then start at (X, Y).
    void MoveTo(float X, float Y);
    void Size(float MoveX, float MoveY, float ScaleX, float ScaleY);
    void EndSize(float MoveX, float MoveY, float ScaleX, float ScaleY);
    // Free rotation with the mouse about the centre of the bounds.
    void Drehen();
    void RotateStart(float MouseX, float MouseY);
    void RotateMove(float MouseX, float MouseY);
    void RotateEnd(float MouseX, float MouseY);
    void DrawRotated(TGPGraphics* Graphics) const;
    void DrawPoints(TGPGraphics* Graphics, int32_t SelPart, float Scale) const;
    void DrawMovedPoint(TGPGraphics* Graphics, int32_t PointIdx, int32_t X, int32_t Y, float Scale) const;
    void DrawMovedCtrlPoint(TGPGraphics* Graphics, int32_t PartIdx, int32_t PointIdx, int32_t X, int32_t Y,
                            float Scale) const;
    // The move-or-size preview; nullptr outside a drag.
    const TPathData* PathData() const { return FPathData.get(); }
    bool Rotated() const { return FRotated; }
    float RotAngle() const { return FRotAngle; }
    float CorrX() const { return FCorrX; }
    float CorrY() const { return FCorrY; }

    TGPExtPolygons* Parent() const { return FParent; }
    TGPExtShapeForm ClipForm() const { return FClipForm; }
    int32_t PartCount() const;
    TGPPolyBasisPart* Parts(int32_t Index) const;
    TObjPool<TGPPolyBasisPart>& PartList() const { return *FParts; }
    TGPGraphicsPath* Path() const { return FPath.get(); }
    const TGPRectF& Bounds() const { return FBounds; }
    const TGPRectF& InnerRect() const { return FInnerRect; }
    void SetInnerRect(const TGPRectF& Value) { FInnerRect = Value; }
    const std::array<TGPRectF, 9>& Anchors() const { return FAnchors; }
    float Value1() const { return FValue1; }
    float Value2() const { return FValue2; }
    float Value3() const { return FValue3; }
    float Value4() const { return FValue4; }
    float Dellung() const { return FDellung; }
    void SetDellung(float Value) { FDellung = Value; }
    TGPExtSelMode SelMode() const { return FSelMode; }
    void SetSelMode(TGPExtSelMode Value) { FSelMode = Value; }
    TGPExtDeformKind DeformKind() const { return FDeformKind; }
    void SetDeformKind(TGPExtDeformKind Value) { FDeformKind = Value; }
    const TIntegerDynArray& TLParts() const { return FTLParts; }
    const TIntegerDynArray& RLParts() const { return FRLParts; }
    const TIntegerDynArray& BLParts() const { return FBLParts; }
    const TIntegerDynArray& LLParts() const { return FLLParts; }

private:
    void InitEmpty(TGPExtPolygons* Parent);
    void MarkUserForm();
    TGPEditView* OwnerView() const;
    void DrawAnchors(TGPGraphics* Graphics, float Scale) const;
    float OwnerScale() const;
    std::unique_ptr<TGPGraphicsPath> BorderPath(const TIntegerDynArray& List) const;
    // The border polylines on OutRect: top and bottom left to right, left and right top to bottom.
    TPointFDynArray GetTopPoints(const TGPRectF& OutRect) const;
    TPointFDynArray GetBottomPoints(const TGPRectF& OutRect) const;
    TPointFDynArray GetLeftPoints(const TGPRectF& OutRect) const;
    TPointFDynArray GetRightPoints(const TGPRectF& OutRect) const;
    void AddRing(int32_t Count, double Angle, double InnerStart);
    void SetStarInnerRect(double Radius);

    struct TDeformMemo;
    TGPExtPolygons* FParent = nullptr;
    TGPExtShapeForm FClipForm = esfUserForm;
    std::unique_ptr<TObjPool<TGPPolyBasisPart>> FParts;
    std::unique_ptr<TGPGraphicsPath> FPath;
    TGPRectF FBounds;
    TGPRectF FInnerRect;
    std::array<TGPRectF, 9> FAnchors{};
    float FValue1 = 0;
    float FValue2 = 0;
    float FValue3 = 0;
    float FValue4 = 0;
    float FDellung = 0;
    TGPExtSelMode FSelMode = esmSelNone;
    float FClickX = 0;
    float FClickY = 0;
    float FCorrX = 0;
    float FCorrY = 0;
    std::unique_ptr<TPathData> FPathData;
    bool FRotated = false;
    float FRotStart = 0;
    float FRotAngle = 0;
    TGPExtDeformKind FDeformKind = edkNone;
    TIntegerDynArray FTLParts;
    TIntegerDynArray FRLParts;
    TIntegerDynArray FBLParts;
    TIntegerDynArray FLLParts;
    // The last bent path with what it was bent from: repaints bend the same text again.
    mutable std::shared_ptr<TDeformMemo> FDeformMemo;
};

// ---------------------------------------------------------------- adjust values

// The user's adjust values in percent; changes that apply reach the outline at once.
class TGPExtPolygonInfos
{
public:
    TGPExtPolygonInfos() = default;
    TGPExtPolygonInfos(const TGPExtPolygonInfos&) = delete;
    TGPExtPolygonInfos& operator=(const TGPExtPolygonInfos&) = delete;

    TGPExtPolygon* Parent() const { return FParent; }
    void SetParent(TGPExtPolygon* Value) { FParent = Value; }
    float AltValue() const { return FAltValue; }
    void SetAltValue(float Value);
    float AltValue1() const { return FAltValue1; }
    void SetAltValue1(float Value);
    float AltValue2() const { return FAltValue2; }
    void SetAltValue2(float Value);
    float AltValue3() const { return FAltValue3; }
    void SetAltValue3(float Value);
    float AltValue4() const { return FAltValue4; }
    void SetAltValue4(float Value);
    bool Symetrisch() const { return FSymetrisch; }
    void SetSymetrisch(bool Value);

    // Passes the values that apply to the outline.
    void UpdatePolygon();
    // The values and the flag; the parent stays and hears nothing.
    void Assign(const TGPExtPolygonInfos& Source);
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    template <class V> static void Fields(V& v)
    {
        v(&TGPExtPolygonInfos::FAltValue, TPercent{});
        v(&TGPExtPolygonInfos::FAltValue1, TPercent{});
        v(&TGPExtPolygonInfos::FAltValue2, TPercent{});
        v(&TGPExtPolygonInfos::FAltValue3, TPercent{});
        v(&TGPExtPolygonInfos::FAltValue4, TPercent{});
        v(&TGPExtPolygonInfos::FSymetrisch);
    }

private:
    // A percentage, as far as the forms reach: read within 0 to 100.
    struct TPercent
    {
        void Read(TReader& Reader, float& Field) const;
        void Write(TWriter& Writer, float Field) const;
    };

    TGPExtPolygon* FParent = nullptr;
    float FAltValue = 20;
    float FAltValue1 = 20;
    float FAltValue2 = 20;
    float FAltValue3 = 20;
    float FAltValue4 = 20;
    bool FSymetrisch = true;
};

// ---------------------------------------------------------------- shape

using TClipFormChanged = std::function<void(TGPExtPolygons* Sender, TGPExtShapeForm ClipForm)>;

// One or more outlines mapped together onto any rectangle, with form number,
// adjust values and text rectangle.
class TGPExtPolygons
{
public:
    TGPExtPolygons();
    // Add(ClipForm); the text rectangle is the first outline's inner rectangle.
    explicit TGPExtPolygons(TGPExtShapeForm ClipForm);
    // Read at the reader's file version; with outlines, the text rectangle is the
    // first outline's inner rectangle, without, the stored one stays.
    explicit TGPExtPolygons(TReader& Reader);
    explicit TGPExtPolygons(const TGPExtPolygons& Source);
    virtual ~TGPExtPolygons();
    TGPExtPolygons& operator=(const TGPExtPolygons&) = delete;

    void Add(TGPExtShapeForm ClipForm);
    // Another form: Clear, then Add; with StandardTR the text rectangle becomes the new first
    // outline's inner rectangle.
    void SetClipForm(TGPExtShapeForm Value);
    // Outlines freed, nothing current; form number and text rectangle stay.
    void Clear();
    void Copy(const TGPExtPolygons& Source);
    // Every closed figure of SourcePath becomes an outline; SourcePath is fitted into the unit square.
    void AddFromPath(TGPGraphicsPath* SourcePath);
    // All outlines stretched together so that their part ends fill the unit square.
    void BlowUp();

    void GetPath(TGPGraphicsPath* Path, const TGPRectF& TargetRect) const;
    void AddToPath(TGPGraphicsPath* Path, const TGPRectF& TargetRect) const;
    void GetInnerPath(const TGPGraphicsPath* Path, TGPGraphicsPath* InnerPath, const TGPRectF& OutRect,
                      float Space) const;
    void GetOuterPath(const TGPGraphicsPath* Path, TGPGraphicsPath* OuterPath, const TGPRectF& OutRect,
                      float Space) const;
    void Draw(TGPGraphics* Graphics, const TGPPen* Pen) const;
    void Draw(TGPGraphics* Graphics, const TGPPen* Pen, const TGPRectF& OutRect) const;
    void Fill(TGPGraphics* Graphics, const TGPBrush* Brush, const TGPRectF& OutRect) const;
    void Clipping(TGPGraphics* Graphics) const;
    // A 24-bit picture of the outlines filled with Color on white; the caller owns it.
    std::unique_ptr<TBitmap> CreateBitmap(int32_t BmpWidth, int32_t BmpHeight, uint32_t Color) const;

    TGPExtAlterValues GetAlterValues() const;
    bool CanDeform() const;
    // False at once for the composites that give their own inner contours; without outlines a copy.
    bool DeformPath(const TGPRectF& OutRect, const TGPGraphicsPath* SourcePath, TGPGraphicsPath* OutPath) const;

    // Text rectangle: the first outline's inner rectangle, (0, 0, 1, 1) without outlines.
    TGPRectF GetInnerRect() const;
    TGPRectF GetInnerRect(const TGPRectF& InnerRect) const;
    // The text rectangle mapped onto the box the shape is drawn into.
    TGPRectF GetTextRect(const TGPRectF& InnerRect) const;
    void TextRectStandard();
    void TextRectOuter();
    void TextRectCenter();
    void TextRectCenterH();
    void TextRectCenterV();
    void TextRectToLeft();
    void TextRectToTop();
    void TextRectToRight();
    void TextRectToBottom();
    // The text frame on InnerRect, in red; remembered for the mouse operations.
    void DrawEditTextRect(TGPGraphics* Graphics, const TGPRectF& InnerRect);
    // Grabs the frame edge within 3 units; top and bottom win over left and right.
    bool EditTextRectMouseDown(float MouseX, float MouseY);
    int32_t EditTextRectMouseMove(float MouseX, float MouseY) const;
    // Moves the grabbed edge, kept within the box and 0.1 from the opposite edge.
    void EditTextRectLineMove(float MouseX, float MouseY, const TGPRectF& InnerRect);
    const TGPRectF& FrameRect() const { return FFrameRect; }
    TGPExtFrameHit FrameHit() const { return FFrameHit; }

    void Rotate(double Angle);
    void SpiegelnHorz();
    void SpiegelnVert();

    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // esfUserForm, with one OnClipFormChanged, unless it is already.
    void SetUserForm();
    // The selection rule: Polygon (or none) becomes current and the adjust values' parent.
    void SelectPolygon(TGPExtPolygon* Polygon);
    // Builder interface of the composite generators: appends an outline the shape then owns.
    void AppendPolygon(std::unique_ptr<TGPExtPolygon> Polygon);
    // Appends all at once, or none when room cannot be made; the last becomes current.
    void AppendPolygons(std::vector<std::unique_ptr<TGPExtPolygon>>& Added);
    void SetCurrent(TGPExtPolygon* Polygon);
    void SetTextAllowed(bool Value) { FTextAllowed = Value; }

    // The outline editor, driven by the view that hosts it (positions in its units).
    void MouseDown(TGPEditView* EditBox, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void MouseMove(TGPEditView* EditBox, TShiftState Shift, int32_t X, int32_t Y);
    void MouseUp(TGPEditView* EditBox, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void PaintWork(TGPGraphics* Graphics, float Scale);
    void ZoomChanged(float Scale);
    // Shift (16) and Ctrl (17) presses and releases.
    void KeybordEvent(int32_t Key, bool KeyUp);
    // Commands on the current outline; nothing, -1 or false without one.
    void AddPoint(int32_t PartIdx, const TGPPointF& P, float Scale);
    void DelPoint(int32_t PointIdx, float Scale);
    void MovePointTo(int32_t PointIdx, int32_t X, int32_t Y, float Scale);
    void MoveCtrlPointTo(int32_t PartIdx, int32_t PointIdx, int32_t X, int32_t Y, float Scale);
    void ChangeCurrentPartTo(int32_t NewType);
    void ChangeCurrentPartTo(int32_t NewType, float Scale);
    bool CurrentPartTypeIs(TGPPolyPartType PartType) const;
    bool CurrentPartTypeIs(TGPPolyPartTypes PartTypes) const;
    int32_t HitCtrlPtIndex(float X, float Y);
    int32_t HitCurvePartIndex(float X, float Y) const;
    int32_t HitPartIndex(float X, float Y) const;
    int32_t HitPointIndex(float X, float Y);
    // The first outline under the point becomes current by the selection rule.
    bool HitPolygon(float X, float Y);
    void AddCurveCtrlPoint(TGPEditView* EditBox);
    void DelCurveCtrlPoint(TGPEditView* EditBox);
    // A new rectangle outline, selected.
    void Add(const TGPRectF& RelRect);
    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditDelete();
    // The menu commands at the remembered mouse position.
    void SplitCurrentPart();
    void DeleteCurrentPart();
    void EditSpiegelnHorz();
    void EditSpiegelnVert();
    // -90 or 90 degrees.
    void EditRotate(double Angle);
    void EditDrehen();
    // Which entries of the part menu show, for the selected part at the remembered position.
    struct TPartMenuState
    {
        bool NewCtrlPoint, DelCtrlPoint, ToLine, ToBezier3, ToBezier4, ToCurve, Split, Delete;
    };
    TPartMenuState PartMenuState() const;
    TGPEditView* EditBox() const { return FEditBox; }
    void ForgetEditBox(const TGPEditView* View)
    {
        if (FEditBox == View)
            FEditBox = nullptr;
    }
    int32_t PartIdx() const { return FPartIdx; }
    int32_t PtIdx() const { return FPtIdx; }
    int32_t CtrlPtIdx() const { return FCtrlPtIdx; }
    int8_t HitAnchorIndex() const { return FHitAnchor; }
    const std::array<TGPRectF, 9>& Anchors() const { return FAnchors; }
    bool Rotated() const { return FRotated; }
    float RotAngle() const { return FRotAngle; }

    TGPExtShapeForm ClipForm() const { return FClipForm; }
    TGPExtPolygonInfos* PolygonInfos() const { return FPolygonInfos.get(); }
    int32_t Count() const;
    TGPExtPolygon* Polygons(int32_t Index) const;
    TGPExtPolygon* Current() const { return FCurrent; }
    bool TextAllowed() const { return FTextAllowed; }
    const TGPRectF& TextRect() const { return FTextRect; }
    void SetTextRect(const TGPRectF& Value) { FTextRect = Value; }
    bool StandardTR() const { return FStandardTR; }
    void SetStandardTR(bool Value) { FStandardTR = Value; }
    TGPExtSelMode SelMode() const { return FSelMode; }
    float Scale() const { return FScale; }
    void SetScale(float Value) { FScale = Value; }
    bool ClipBkGrd() const { return FClipBkGrd; }
    void SetClipBkGrd(bool Value) { FClipBkGrd = Value; }
    bool NewObject() const { return FNewObject; }
    void SetNewObject(bool Value) { FNewObject = Value; }
    const TClipFormChanged& OnClipFormChanged() const { return FOnClipFormChanged; }
    void SetOnClipFormChanged(TClipFormChanged Value) { FOnClipFormChanged = std::move(Value); }

private:
    void DropCurrent();
    // Selects Polygon's part PartIdx, or back to the whole outline when it is edited already.
    void SelectPart(int32_t PartIdx);
    void CalcShapeAnchors();
    int8_t HitShapeAnchor(float X, float Y) const;
    void UpdateEditCursor(TShiftState Shift);
    // The point cursor of the edit mode; 0 when none applies.
    int32_t PointCursor(TShiftState Shift) const;
    void RepaintWork() const;
    TGPRectF UnionBounds() const;
    void EditRotateAll(double Angle);

    TGPExtShapeForm FClipForm = esfUserForm;
    std::unique_ptr<TGPExtPolygonInfos> FPolygonInfos;
    std::unique_ptr<TObjPool<TGPExtPolygon>> FPolygons;
    bool FTextAllowed = false;
    TGPRectF FTextRect;
    bool FStandardTR = true;
    TGPRectF FFrameRect;
    TGPExtFrameHit FFrameHit = efhNone;
    std::array<TGPRectF, 9> FAnchors{};
    TGPExtSelMode FSelMode = esmSelNone;
    TGPExtPolygon* FCurrent = nullptr;
    int32_t FPartIdx = -1;
    int32_t FPtIdx = -1;
    int32_t FCtrlPtIdx = -1;
    bool FClipBkGrd = false;
    float FScale = 1.0f;
    bool FRotated = false;
    float FRotAngle = 0;
    float FClickX = 0;
    float FClickY = 0;
    int8_t FHitAnchor = -1;
    int32_t FMouseX = 0;
    int32_t FMouseY = 0;
    bool FNewObject = false;
    float FRotStart = 0;
    int32_t FNewX = -1;
    int32_t FNewY = -1;
    TGPEditView* FEditBox = nullptr;
    TClipFormChanged FOnClipFormChanged;
};

// ---------------------------------------------------------------- program-wide editor state

// The shape that last had a mouse move over its editor; keys go to it.
TGPExtPolygons* EditKeyboardTarget();
// The outline and the shape in free rotation; setting one clears the other.
TGPExtPolygon* EditRotatePolygon();
void SetEditRotatePolygon(TGPExtPolygon* Polygon);
TGPExtPolygons* EditRotateShape();
void SetEditRotateShape(TGPExtPolygons* Shape);
// The copy buffers, each replaced by a fresh copy on every copy.
const TGPExtPolygon* OutlineCopyBuffer();
const TGPExtPolygons* ShapeCopyBuffer();
void CopyOutlineToBuffer(const TGPExtPolygon& Polygon);
void CopyShapeToBuffer(const TGPExtPolygons& Shape);
// The shape the editor's popup menus work on.
void HookEditMenus(TGPExtPolygons* Shape);
TGPExtPolygons* EditMenuShape();
// The editor's keyboard hook (Shift and Ctrl to the keyboard target) and the copy buffers.
void InstallEditKeyboardHook();
void RemoveEditKeyboardHook();
bool EditKeyboardHookInstalled();
void FreeEditCopyBuffers();
// Called by the destructors: every reference to the object is cleared.
void EditorForgetPolygon(const TGPExtPolygon* Polygon);
void EditorForgetShape(const TGPExtPolygons* Shape);
