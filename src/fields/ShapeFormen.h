#pragma once

// Builders of parametrised basic outlines, fitted into a target rectangle. Each appends closed
// figures to the path; none changes the fill mode or resets the path, except AddFormSternWeihn,
// which replaces the whole path by its winding outline.

struct TGPRectF;
class TGPGraphicsPath;
class TBuchtungenInfos;
class TPolygonInfos;
class TRundungenInfos;

void AddFormRoundRect(TGPGraphicsPath* Path, const TGPRectF& R, const TRundungenInfos& Infos);
void AddFormAchteck(TGPGraphicsPath* Path, const TGPRectF& R, const TRundungenInfos& Infos);
void AddFormOval(TGPGraphicsPath* Path, const TGPRectF& R);
void AddFormRaute(TGPGraphicsPath* Path, const TGPRectF& R);
void AddFormSechseckH(TGPGraphicsPath* Path, const TGPRectF& R);
void AddFormSechseckV(TGPGraphicsPath* Path, const TGPRectF& R);
void AddFormPolygon(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddFormSternPoly(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddFormStern(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddFormKreuz1(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
void AddFormKreuz2(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
void AddFormKreuz3(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
void AddFormSternKonkav(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddFormSternWeihn(TGPGraphicsPath* Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddFormKissen(TGPGraphicsPath* Path, const TGPRectF& R, const TBuchtungenInfos& Infos);
void AddFormZylinder(TGPGraphicsPath* Path, const TGPRectF& R, const TBuchtungenInfos& Infos);

// Appends the figures of Source without the near-zero line segments that float noise leaves
// where one arc ends and the next piece begins; widening stumbles over such segments.
void AddPathTidy(TGPGraphicsPath* Path, const TGPGraphicsPath& Source);

// Corner counts the star and polygon builders accept; outside this range they add nothing.
constexpr int kMinFormEcken = 1;
constexpr int kMaxFormEcken = 10000;
