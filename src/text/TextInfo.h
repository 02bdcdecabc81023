// How the text of a text-bearing field is oriented and laid out: direction,
// alignment, line settings for the block layouter, circle settings and the
// control points of the editable text paths, with the path editing.
#pragma once

#include "foundation/RecordFields.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"
#include "text/GPEnvelopeText.h"
#include "text/TextReading.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TGPGraphicsPath;
class TGPStringFormat;
class TMyGraphics;
class TReader;
class TWriter;

enum TTextRichtung : int32_t
{
    trNormal,
    trNachUnten,
    trNachOben,
    trGedreht,
    trSenkrecht,
    trKreisfoermig,
    trGeschwungen,
    trFormFuellung,
    trDeformiert
};

// Set of TTextRichtung, one bit per direction.
using TTextRichtungen = uint32_t;
constexpr TTextRichtungen TextRichtungBit(TTextRichtung r)
{
    return TTextRichtungen(1) << r;
}

enum TKreisTextArt : int32_t
{
    ktaVollkreis,
    ktaHalbOben,
    ktaHalbUnten
};

enum TTextPfadTyp : int32_t
{
    tptEllipseObenO,
    tptEllipseUntenO,
    tptKreisObenO,
    tptKreisUntenO,
    tptKurve,
    tptBezier3,
    tptBezier4,
    tptBezier5,
    tptBezier7,
    tptEllipseObenU,
    tptEllipseUntenU,
    tptKreisObenU,
    tptKreisUntenU
};

// Display names of the path kinds in the order the choice boxes show them; "%d" takes the
// number of curve points.
const std::vector<std::pair<QString, TTextPfadTyp>>& TextPfadTypNamen();

// The control points of a text path: Count points, or for Count 0 a curve of three or more;
// another number reads as the kind's default points.
struct TAsPathPoints
{
    size_t Count;
    void Read(TReader& Reader, TPointFDynArray& Field) const;
    void Write(TWriter& Writer, const TPointFDynArray& Field) const;
};

class TTextInfo
{
public:
    TTextInfo();
    explicit TTextInfo(const TTextInfo* Source);
    ~TTextInfo();
    TTextInfo(const TTextInfo&) = delete;
    TTextInfo& operator=(const TTextInfo&) = delete;

    // Every value but the string format; the point arrays are copied.
    void Assign(const TTextInfo* TextInfo);
    // By the file version of the layout being read. A point array of the wrong length is
    // read whole and replaced by its default; an enumeration value outside its range reads
    // as the default.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The stored values from version 23 on.
    template <class V> static void Fields(V& v)
    {
        v(&TTextInfo::FTextRichtung, Ordinal(trDeformiert, trNormal));
        v(&TTextInfo::FAlignmentH, Ordinal(StringAlignmentFar, StringAlignmentCenter));
        v(&TTextInfo::FAlignmentV, Ordinal(StringAlignmentFar, StringAlignmentCenter));
        v(&TTextInfo::FWordBreak);
        v(&TTextInfo::FMultiLines);
        v(&TTextInfo::FAngle, AsCoordinate);
        v(&TTextInfo::FNeueAusricht);
        v(&TTextInfo::FJustification, Ordinal(btjustHard, btjustCenter));
        v.Since(28, &TTextInfo::FZeilenhoehe, AsCoordinate);
        v(&TTextInfo::FAddDescent);
        v(&TTextInfo::FVarCharWidth);
        v(&TTextInfo::FTextFill);
        v(&TTextInfo::FLFExchange);
        v(&TTextInfo::FLFExChars);
        v(&TTextInfo::FKreisTextArt, Ordinal(ktaHalbUnten, ktaHalbOben));
        v(&TTextInfo::FVonWinkel, AsCoordinate);
        v(&TTextInfo::FBisWinkel, AsCoordinate);
        v(&TTextInfo::FUmgekehrt);
        v(&TTextInfo::FTextPfadTyp, Ordinal(tptKreisUntenU, tptEllipseObenO));
        v(&TTextInfo::FCurvePts, TAsPathPoints{0});
        v(&TTextInfo::FBezier3Pts, TAsPathPoints{3});
        v(&TTextInfo::FBezier4Pts, TAsPathPoints{4});
        v(&TTextInfo::FBezier5Pts, TAsPathPoints{5});
        v(&TTextInfo::FBezier7Pts, TAsPathPoints{7});
        v(&TTextInfo::FRotateChars);
    }

    TTextRichtung TextRichtung() const { return FTextRichtung; }
    void SetTextRichtung(TTextRichtung Value) { FTextRichtung = Value; }
    TStringAlignment AlignmentV() const { return FAlignmentV; }
    void SetAlignmentV(TStringAlignment Value) { FAlignmentV = Value; }
    bool NeueAusricht() const { return FNeueAusricht; }
    void SetNeueAusricht(bool Value) { FNeueAusricht = Value; }
    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    float Zeilenhoehe() const { return FZeilenhoehe; }
    void SetZeilenhoehe(float Value) { FZeilenhoehe = Value; }
    bool AddDescent() const { return FAddDescent; }
    void SetAddDescent(bool Value) { FAddDescent = Value; }
    bool VarCharWidth() const { return FVarCharWidth; }
    void SetVarCharWidth(bool Value) { FVarCharWidth = Value; }
    bool TextFill() const { return FTextFill; }
    void SetTextFill(bool Value) { FTextFill = Value; }
    bool LFExchange() const { return FLFExchange; }
    void SetLFExchange(bool Value) { FLFExchange = Value; }
    const QString& LFExChars() const { return FLFExChars; }
    void SetLFExChars(const QString& Value) { FLFExChars = Value; }
    TStringAlignment AlignmentH() const { return FAlignmentH; }
    void SetAlignmentH(TStringAlignment Value) { FAlignmentH = Value; }
    bool WordBreak() const { return FWordBreak; }
    void SetWordBreak(bool Value) { FWordBreak = Value; }
    bool MultiLines() const { return FMultiLines; }
    void SetMultiLines(bool Value) { FMultiLines = Value; }
    float TxtAngle() const { return FAngle; }
    void SetTxtAngle(float Value) { FAngle = Value; }
    TKreisTextArt KreisTextArt() const { return FKreisTextArt; }
    void SetKreisTextArt(TKreisTextArt Value) { FKreisTextArt = Value; }
    float VonWinkel() const { return FVonWinkel; }
    void SetVonWinkel(float Value) { FVonWinkel = Value; }
    float BisWinkel() const { return FBisWinkel; }
    void SetBisWinkel(float Value) { FBisWinkel = Value; }
    bool Umgekehrt() const { return FUmgekehrt; }
    void SetUmgekehrt(bool Value) { FUmgekehrt = Value; }
    TTextPfadTyp TextPfadTyp() const { return FTextPfadTyp; }
    void SetTextPfadTyp(TTextPfadTyp Value) { FTextPfadTyp = Value; }
    // Arrays of the wrong length (a curve below 3 points, Béziers other than 3, 4, 5, 7)
    // are replaced by the default.
    const TPointFDynArray& CurvePts() const { return FCurvePts; }
    void SetCurvePts(const TPointFDynArray& Value);
    const TPointFDynArray& Bezier3Pts() const { return FBezier3Pts; }
    void SetBezier3Pts(const TPointFDynArray& Value);
    const TPointFDynArray& Bezier4Pts() const { return FBezier4Pts; }
    void SetBezier4Pts(const TPointFDynArray& Value);
    const TPointFDynArray& Bezier5Pts() const { return FBezier5Pts; }
    void SetBezier5Pts(const TPointFDynArray& Value);
    const TPointFDynArray& Bezier7Pts() const { return FBezier7Pts; }
    void SetBezier7Pts(const TPointFDynArray& Value);
    bool RotateChars() const { return FRotateChars; }
    void SetRotateChars(bool Value) { FRotateChars = Value; }
    // The owned format, configured from the alignment and line settings.
    TGPStringFormat* StringFormat();

    bool Senkrecht() const { return FTextRichtung == trSenkrecht; }
    bool Kreisfoermig() const { return FTextRichtung == trKreisfoermig; }

    float AktAngle() const;
    TBTJustification AktJustification() const;
    TAlignment AktHorzAlignment() const;
    void SetHorzAlignment(TStringAlignment Alignment);
    bool OnlyOneLine(const QString& Text) const;
    QString UseLFExChars() const;
    bool CanEditTextPath() const;
    bool CanEditTextRect() const;

    // Null for a path kind outside the enumeration.
    std::unique_ptr<TGPGraphicsPath> CreatePath(const TGPRectF& TxtRect, float Offset) const;
    void DrawPath(TMyGraphics* Graphics, const TGPRectF& TxtRect, float Size) const;
    // The first point hit among all but the last; -1 for the last; -2 for none.
    int32_t FindCtrlPoint(const TGPPointF& MousePos, const TGPRectF& TxtRect, float Size) const;
    bool CurveIsHit(const TGPPointF& MousePos, const TGPRectF& TxtRect) const;
    int32_t PointAdd(const TGPPointF& MousePos, const TGPRectF& TxtRect);
    void PointDel(int32_t PointIdx);
    void PointMove(const TGPPointF& MousePos, const TGPRectF& TxtRect, int32_t PointIdx);

private:
    // Files before version 23.
    void ReadOld(TReader& Reader);

    // The control points of the current path kind; null for the arc kinds.
    const TPointFDynArray* CtrlPoints() const;
    TPointFDynArray* CtrlPoints();

    TTextRichtung FTextRichtung = trNormal;
    TStringAlignment FAlignmentV = StringAlignmentCenter;
    bool FNeueAusricht = true;
    TBTJustification FJustification = btjustCenter;
    float FZeilenhoehe = 1.0f;
    bool FAddDescent = false;
    bool FVarCharWidth = false;
    bool FTextFill = false;
    bool FLFExchange = true;
    QString FLFExChars;
    TStringAlignment FAlignmentH = StringAlignmentCenter;
    bool FWordBreak = false;
    bool FMultiLines = false;
    float FAngle = 45.0f;
    TKreisTextArt FKreisTextArt = ktaHalbOben;
    float FVonWinkel = 225.0f;
    float FBisWinkel = 45.0f;
    bool FUmgekehrt = false;
    TTextPfadTyp FTextPfadTyp = tptEllipseObenO;
    TPointFDynArray FCurvePts;
    TPointFDynArray FBezier3Pts;
    TPointFDynArray FBezier4Pts;
    TPointFDynArray FBezier5Pts;
    TPointFDynArray FBezier7Pts;
    bool FRotateChars = true;
    std::unique_ptr<TGPStringFormat> FStringFormat;
};
