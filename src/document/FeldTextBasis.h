#pragma once

// A filled field that carries a text with its font, font effects, orientation and text path,
// and caches the text as per-character glyph paths.

#include "document/FeldFlaeche.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class TFontInfo;
class TGPGraphicsPath;
class TGPTextCharPaths;
struct TGPGlyphRun;
class TSchriftInfo;
class TTextInfo;

// Cursor numbers of the text-path editor; 0 is the default cursor.
constexpr int32_t crAddCtrlPt = 202;
constexpr int32_t crDelCtrlPt = 203;
constexpr int32_t crMoveCtrlPt = 204;
constexpr int32_t crVertCtrlPt = 205;

// The region's current font; replaceable so that tests can run with stand-in regions.
using TRegionFontSource = std::function<const TFontInfo*(const TLayoutBereich* Bereich)>;
void SetRegionFontSource(TRegionFontSource Source);
// The current font of a region through that source; none without one.
const TFontInfo* RegionFont(const TLayoutBereich* Bereich);

// The canvas scale the text-path editor's hit tolerance is divided by; set by the canvas.
void SetEditCanvasScale(float Scale);
float EditCanvasScale();

// The text-path editor on a field's path, positions field-local: the point under the mouse
// into AktCtrlPoint and the cursor for it; a click that adds or deletes a point (true then).
int32_t TextPathMouseMove(const TTextInfo& Info, const TGPPointF& LocalPos, const TGPRectF& TextRect,
                          bool AddPoint, bool DelPoint, int32_t& AktCtrlPoint);
bool TextPathMouseDown(TTextInfo& Info, const TGPPointF& LocalPos, const TGPRectF& TextRect, bool AddPoint,
                       bool DelPoint, int32_t AktCtrlPoint);

class TFeldTextBasis : public TFeldFlaeche
{
public:
    TFeldTextBasis();
    TFeldTextBasis(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldTextBasis(CloneTag Tag, const TFeldTextBasis* Source);
    TFeldTextBasis(const TFeldTextBasis* Source, float OffsetX, float OffsetY);
    ~TFeldTextBasis() override;

    // Paints the text; nothing here.
    virtual void PaintText(TMyGraphics* /*Graphics*/, const TGPRectF& /*OutRect*/, const TGPRectF& /*InRect*/) {}

    void CopyValues(const TFeldBasis* Source) override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void ResetTextChars() override;
    // Canvas is the printer's or preview's TCanvas.
    void GetUsedFonts(void* Canvas) override;
    void UpdateUsedResources() override;
    bool CanEditTextPath() const override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void DrawEditTextPath(TMyGraphics* Graphics, float Scale, bool ShowText) override;
    // The base focus rectangle, then the text outline turned as far as the field has turned
    // since the rotation began.
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;

    void CreateTextChars(TMyGraphics* Graphics, const TGPGraphicsPath* FormPath);
    void CreateTextCharsRotated(TMyGraphics* Graphics, const TGPGraphicsPath* FormPath, float TxtRotate);

    // Text-path editing; MousePos in page coordinates. The move answers the cursor.
    int32_t EditTextPathMouseMove(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    bool EditTextPathMouseDown(const TGPPointF& MousePos, bool AddPoint, bool DelPoint);
    void EditTextPathPointMove(const TGPPointF& MousePos);

    const TFontInfo* DefinedFontInfo() const { return FFontInfo.get(); }
    const TFontInfo* ParentFontInfo() const;
    const TFontInfo& TextFont() const;
    void SetTextFont(const TFontInfo& Value);
    TSchriftInfo* SchriftInfo() const { return FSchriftInfo.get(); }
    const QString& Text() const { return FText; }
    void SetText(const QString& Value);
    TTextInfo* TextInfo() const { return FTextInfo.get(); }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value);
    bool DrawText() const { return FDrawText; }
    void SetDrawText(bool Value) { FDrawText = Value; }
    float TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(float Value) { FTextAbstand = Value; }
    const TGPRectF& TextRect() const { return FTextRect; }
    void SetTextRect(const TGPRectF& Value) { FTextRect = Value; }
    TGPTextCharPaths* TextChars() const { return FTextChars.get(); }
    const TGPGraphicsPath* TextPath() const { return FTextPath.get(); }
    const TGPRectF& TextBounds() const { return FTextBounds; }
    int32_t AktCtrlPoint() const { return FAktCtrlPoint; }

    // The text section, after the area's.
    template <class V> static void Fields(V& v)
    {
        v(&TFeldTextBasis::FFontInfo, AsOwnedRecord);
        v(&TFeldTextBasis::FUseParentFont);
        v(&TFeldTextBasis::FSchriftInfo, AsOwnedRecord);
        v(&TFeldTextBasis::FText);
        v(&TFeldTextBasis::FAbstand, AsCoordinate);
        v(&TFeldTextBasis::FTextInfo, AsOwnedRecord);
    }

protected:
    void InitTextBasis();
    void CopyTextBasis(const TFeldTextBasis* Source);

    int32_t FAktCtrlPoint = -2;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    std::unique_ptr<TSchriftInfo> FSchriftInfo;
    QString FText;
    std::unique_ptr<TTextInfo> FTextInfo;
    TGPRectF FTextRect;
    bool FDrawText = true;
    float FTextAbstand = 0;
    std::unique_ptr<TGPGraphicsPath> FTextPath;
    std::unique_ptr<TGPTextCharPaths> FTextChars;
    // The glyphs of FTextChars where they can go out as text; made and dropped with them.
    std::unique_ptr<TGPGlyphRun> FTextRun;
    TGPRectF FTextBounds;
    TGPPointF FTxtRotCenter;
};
