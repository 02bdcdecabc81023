#pragma once

// The notes field: a filled and outlined area with an optional heading and ruled lines to
// write on by hand. Only read from stored field data and cloned; nothing creates one anew.

#include "document/FeldFlaeche.h"
#include <QtCore/QString>

#include <memory>
#include <vector>

class TFontInfo;
class TGPGraphicsPath;
class TGPTextCharPaths;
class TSchriftInfo;
class TTextInfo;

enum TUberschriftLage : int32_t
{
    ulOben,
    ulLinks,
    ulRechts
};

class TFeldNotizen : public TFeldFlaeche
{
public:
    TFeldNotizen();
    TFeldNotizen(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldNotizen(CloneTag Tag, const TFeldNotizen* Source);
    TFeldNotizen(const TFeldNotizen* Source, float OffsetX, float OffsetY);
    ~TFeldNotizen() override;

    // Every notes value; the cached heading paths are dropped.
    void AssignNotizen(const TFeldNotizen* Source);

    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetTextChars() override;
    void UpdateUsedResources() override;

    // Heading and ruled lines into R, inside the outline.
    void DrawNotizen(TMyGraphics* Graphics, const TGPRectF& R);
    // The heading area and the body left for the lines, for the rectangle R inside the outline.
    void HeadingRects(const TGPRectF& R, TGPRectF& Heading, TGPRectF& Body) const;
    // The positions of the ruled lines in a line area of height H starting at Y; at most H of them.
    std::vector<float> LinePositions(float Y, float H) const;

    const TFontInfo* ParentFontInfo() const;
    const TFontInfo& UsedFontInfo() const;
    bool HasTextChars() const { return FTextChars != nullptr; }

    bool FZeigeUeberschrift = true;
    TUberschriftLage FUeberSchriftLage = ulOben;
    QString FText;
    bool FFesteGroesse = true;
    float FFest = 50;
    float FRelativ = 0.1f;
    float FUebHorzAbstand = 0;
    float FUebVertAbstand = 0;
    bool FTLAnzeigen = true;
    float FTLDicke = 2;
    ARGB FTLFarbe = 0xFF808080u;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    std::unique_ptr<TSchriftInfo> FSchriftInfo;
    std::unique_ptr<TTextInfo> FTextInfo;
    bool FLinienAnzeigen = true;
    bool FFesterAbstand = true;
    float FLinienFest = 40;
    int32_t FLinienAnzahl = 10;
    float FLinienDicke = 1;
    ARGB FLinienFarbe = 0xFFC0C0C0u;
    float FAbstLinks = 0;
    float FAbstOben = 0;
    float FAbstRechts = 0;
    float FAbstUnten = 0;

private:
    void InitNotizen();
    void CreateObjects();
    TGPRectF PaintUeberschrift(TMyGraphics* Graphics, const TGPRectF& R);
    void PaintLinien(TMyGraphics* Graphics, const TGPRectF& B) const;

    std::unique_ptr<TGPGraphicsPath> FTextPath;
    std::unique_ptr<TGPTextCharPaths> FTextChars;
    TGPRectF FTextBounds{};
};
