#pragma once

// The nutrition icon field: front-of-pack icons with energy, fat, saturates, sugars and salt of the
// layout's master data, their reference-intake percentages and up to three accompanying texts.

#include "document/FeldFlaeche.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TFeldSchatten;
class TGPGraphicsPath;
class TGPGraphicsPath2;
class TNWKAngabeBasis;
class TFillInfo;
class TFontInfo;
class TGPStringFormat;
class TRahmenInfos;
class TReader;
class TWriter;

enum TTönDarstArt : uint8_t
{
    tdaEnergie100,
    tdaEnergiePort,
    tdaEnergieVert,
    tdaEnergieHorz,
    tdaEnergieKombi,
    tdaEnergie2,
    tdaGruppe5,
    tdaGruppe6
};
enum TTönProzForm : uint8_t
{
    tpfKeine,
    tpfBereich,
    tpfAngepasst,
    tpfRechteck,
    tpfAbgerundet,
    tpfAchteck,
    tpfKreis,
    tpfEllipse,
    tpfOval,
    tpfTonne,
    tpfLinse
};
enum TP100Lage : uint8_t
{
    pglUnterET,
    pglUnterAT,
    pglOben
};

#define QOR_NWK_PROP(Type, Name)                                                                                  \
    Type Name() const { return F##Name; }                                                                         \
    void Set##Name(Type Value) { F##Name = Value; }

class TFeldNWKTonne : public TFeldFlaeche
{
public:
    TFeldNWKTonne();
    TFeldNWKTonne(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldNWKTonne(CloneTag Tag, const TFeldNWKTonne* Source);
    TFeldNWKTonne(const TFeldNWKTonne* Source, float OffsetX, float OffsetY);
    ~TFeldNWKTonne() override;

    QString FeldName() const override;
    void PaintShadow(TMyGraphics* Graphics) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    void CopyValues(const TFeldBasis* Source) override;
    // The stored values in record order.
    template <class V> static void Fields(V& v);

    void ResetPaths() override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    // Lays out and draws the icon block into R.
    void DrawTonnen(TMyGraphics* Graphics, const TGPRectF& R);
    // Gives the field the size its icon block and texts need, but never less than the size it had
    // at its first fit (the size it was drawn at); a later fit shrinks what an earlier one grew.
    void FitToContent();
    // The size the icon block and its texts need, in tenths of a millimetre; the last drawing's
    // block, icons and texts stay as they were. Kept until the drawing changes.
    TGPSizeF ContentSize();
    // How often the size was measured by drawing.
    int32_t ContentMeasures() const { return FContentMeasures; }
    // The outline rectangle of the last drawing.
    const TGPRectF& Block() const { return FBlock; }
    // Icon rectangles and the bounds of the portion heading, sentence and energy text (empty when
    // not drawn) of the last drawing.
    const std::vector<TGPRectF>& Icons() const { return FIcons; }
    const std::array<TGPRectF, 3>& TextBounds() const { return FTextBounds; }
    // The three accompanying texts as the drawing sets them.
    QString PortionsText() const;
    QString P100Zeile(bool MitWert) const;
    QString RMSatz() const;

    // the owned objects
    TFontInfo* FontInfo() const { return FFontInfo.get(); }
    TRahmenInfos* UmrForm() const { return FUmrForm.get(); }
    TFillInfo* UmrFüllung() const { return FUmrFüllung.get(); }
    TRahmenInfos* TönRahmen() const { return FTönRahmen.get(); }
    TRahmenInfos* TönForm() const { return FTönForm.get(); }
    void SetTönForm(const TRahmenInfos& Value);
    TFillInfo* TönFüllung() const { return FTönFüllung.get(); }
    TFeldSchatten* TönSchatten() const { return FTönSchatten.get(); }
    TFontInfo* BezFont() const { return FBezFont.get(); }
    TFontInfo* WertFont() const { return FWertFont.get(); }
    TFontInfo* ProzFont() const { return FProzFont.get(); }
    TFillInfo* ProzFüllung() const { return FProzFüllung.get(); }
    TFontInfo* PortFont() const { return FPortFont.get(); }
    TFontInfo* RMFont() const { return FRMFont.get(); }
    TFontInfo* P100Font() const { return FP100Font.get(); }

    QOR_NWK_PROP(TTönDarstArt, TönDarstArt)
    QOR_NWK_PROP(float, TönAbstand)
    QOR_NWK_PROP(bool, PortAngaben)
    QOR_NWK_PROP(float, ZusAbstand)
    QOR_NWK_PROP(bool, Umrahmung)
    QOR_NWK_PROP(bool, UmrLinie)
    QOR_NWK_PROP(bool, UmrFüllInnen)
    QOR_NWK_PROP(float, UmrAbstandO)
    QOR_NWK_PROP(float, UmrAbstandR)
    QOR_NWK_PROP(float, UmrAbstandU)
    QOR_NWK_PROP(float, UmrAbstandL)
    QOR_NWK_PROP(float, TönBreite)
    QOR_NWK_PROP(float, TönHöhe)
    QOR_NWK_PROP(bool, TönRahmenZeigen)
    QOR_NWK_PROP(bool, TönRahLinie)
    QOR_NWK_PROP(bool, WertInProzBer)
    QOR_NWK_PROP(int32_t, ProzSterne)
    QOR_NWK_PROP(TTönProzForm, ProzForm)
    QOR_NWK_PROP(float, ProzFormHöhe)
    QOR_NWK_PROP(float, ProzFormBreite)
    QOR_NWK_PROP(float, ProzFormLage)
    QOR_NWK_PROP(float, ProzFormSteg)
    QOR_NWK_PROP(bool, ProzLinie)
    QOR_NWK_PROP(float, ProzLDicke)
    QOR_NWK_PROP(ARGB, ProzLFarbe)
    QOR_NWK_PROP(const QString&, PortText)
    QOR_NWK_PROP(int32_t, PortSterne)
    QOR_NWK_PROP(bool, PortEinzeilig)
    QOR_NWK_PROP(bool, PortGebogen)
    QOR_NWK_PROP(bool, RMAnzeigen)
    QOR_NWK_PROP(const QString&, RMText)
    QOR_NWK_PROP(bool, RMGedreht)
    QOR_NWK_PROP(TP100Lage, P100Lage)
    QOR_NWK_PROP(const QString&, P100Text)
    QOR_NWK_PROP(int32_t, P100Sterne)
    QOR_NWK_PROP(bool, P100Einzeilig)
    QOR_NWK_PROP(bool, P100Gebogen)

private:
    struct TZeichnung;
    void CreateObjects();
    TGPSizeF MeasureContent();
    // What the drawing depends on: the stored values, the size, the values shown.
    QByteArray ContentKey();
    TGPStringFormat* Format();
    TGPRectF DirectText(TMyGraphics* G, const QString& Text, const TGPRectF& R, const TFontInfo* Font);
    TGPRectF DeferredText(TGPGraphicsPath& Path, const QString& Text, const TGPRectF& R, const TFontInfo* Font,
                          bool Einzeilig, bool Links);
    float SetzePort(TZeichnung& Z, const TGPRectF& R);
    float SetzeP100(TZeichnung& Z, const TGPRectF& R, bool MitWert, bool Links);
    float SetzeRM(TZeichnung& Z, const TGPRectF& R);
    float Layout(TZeichnung& Z, float Y);
    // Draws the notice instead of the icons where the field is smaller than they need.
    bool PaintTooSmall(TMyGraphics* Graphics);
    void DrawInhalt(TZeichnung& Z);
    TGPRectF Hintergrund(TMyGraphics* G, const TGPRectF& I, std::unique_ptr<TGPGraphicsPath>& P);
    void FormLinie(TMyGraphics* G, const TGPGraphicsPath* P);
    void ZweiHälften(TMyGraphics* G, const TGPRectF& I, const QString& Oben, const QString& Unten,
                     const TFontInfo* FontOben, const TFontInfo* FontUnten, bool Trenner);
    TGPRectF ProzBereich(const TGPRectF& N, TGPGraphicsPath2& S) const;
    void NährIcon(TMyGraphics* G, const TGPRectF& I, const TNWKAngabeBasis* E, bool Port);
    void CopyFrom(const TFeldNWKTonne* Source);

    TTönDarstArt FTönDarstArt = tdaEnergie2;
    float FTönAbstand = 100;
    bool FPortAngaben = true;
    float FZusAbstand = 100;
    bool FUmrahmung = true;
    std::unique_ptr<TRahmenInfos> FUmrForm;
    bool FUmrLinie = true;
    std::unique_ptr<TFillInfo> FUmrFüllung;
    bool FUmrFüllInnen = false;
    float FUmrAbstandO = 50;
    float FUmrAbstandR = 50;
    float FUmrAbstandU = 50;
    float FUmrAbstandL = 50;
    float FTönBreite = 160;
    float FTönHöhe = 250;
    bool FTönRahmenZeigen = false;
    std::unique_ptr<TRahmenInfos> FTönRahmen;
    std::unique_ptr<TRahmenInfos> FTönForm;
    bool FTönRahLinie = true;
    std::unique_ptr<TFillInfo> FTönFüllung;
    std::unique_ptr<TFeldSchatten> FTönSchatten;
    std::unique_ptr<TFontInfo> FBezFont;
    std::unique_ptr<TFontInfo> FWertFont;
    bool FWertInProzBer = false;
    std::unique_ptr<TFontInfo> FProzFont;
    int32_t FProzSterne = 1;
    TTönProzForm FProzForm = tpfEllipse;
    float FProzFormHöhe = 100;
    float FProzFormBreite = 150;
    float FProzFormLage = 40;
    float FProzFormSteg = 0;
    bool FProzLinie = true;
    float FProzLDicke = 5;
    ARGB FProzLFarbe = 0xFF808080u;
    std::unique_ptr<TFillInfo> FProzFüllung;
    QString FPortText;
    int32_t FPortSterne = 0;
    std::unique_ptr<TFontInfo> FPortFont;
    bool FPortEinzeilig = true;
    bool FPortGebogen = false;
    bool FRMAnzeigen = true;
    QString FRMText;
    std::unique_ptr<TFontInfo> FRMFont;
    bool FRMGedreht = false;
    TP100Lage FP100Lage = pglOben;
    QString FP100Text;
    int32_t FP100Sterne = 0;
    std::unique_ptr<TFontInfo> FP100Font;
    bool FP100Einzeilig = true;
    bool FP100Gebogen = false;
    std::unique_ptr<TGPStringFormat> FSFormat;
    std::unique_ptr<TFontInfo> FFontInfo;
    TGPRectF FBlock{};
    // The size before the first fit; negative until then. Not stored.
    float FFitWidth = -1, FFitHeight = -1;
    std::vector<TGPRectF> FIcons;
    std::array<TGPRectF, 3> FTextBounds{};
    QByteArray FContentKey;
    TGPSizeF FContentSize{0, 0};
    int32_t FContentMeasures = 0;
};

// Adds a lens into Rect: a circle for a square, else two arcs meeting at the ends of the middle line.
void AddLinse(TGPGraphicsPath* Path, const TGPRectF& Rect);

#undef QOR_NWK_PROP
