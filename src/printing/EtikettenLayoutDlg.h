// Defining a new label sheet or changing one: paper, shape, one or two label kinds with their
// extras, a preview that marks the dimension of the focused input, and a test print.
#pragma once

#include "platform/win/WinTypes.h"

#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>

class QByteArray;
class QComboBox;
class QLabel;
class QPainter;
class QPoint;
class QStackedWidget;
class TEtikettenBlatt;
enum TEtikettenTyp : uint8_t;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TIntInput;
class TMyCheckBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelPanel;
class TPreview;

enum TBemassung : uint8_t
{
    bmKeine,
    bmSHoehe,
    bmSBreite,
    bmHoehe1,
    bmBreite1,
    bmRandL1,
    bmRandO1,
    bmSpAbst1,
    bmReiAbst1,
    bmHoehe2,
    bmBreite2,
    bmRandL2,
    bmRandO2,
    bmSpAbst2,
    bmReiAbst2,
    bmDurchmA,
    bmDurchmI,
    bmVRandL,
    bmVRandO,
    bmLochL
};

// Dimension lines on a painter in its own units.
void HLinie(QPainter& P, double X1, double X2, double Y);
void HLinieLen(QPainter& P, int32_t X, int32_t Y, int32_t Len);
void VLinie(QPainter& P, double X, double Y1, double Y2);
void VLinieLen(QPainter& P, int32_t X, int32_t Y, int32_t Len);
// A filled arrow head 40 long and 40 wide with its tip at Spitze; Richtung 0 left, 1 right, 2 up, 3 down.
void Pfeilspitze(QPainter& P, const QPoint& Spitze, int32_t Richtung);

class TDlgEtikettenLayout : public QDialog
{
public:
    // Modal results besides accepted and rejected: another, equal catalogue sheet is to be used.
    static constexpr int ErgAnderesBlatt = 6;

    TDlgEtikettenLayout(TEtikettenBlatt* Blatt, bool Neu, bool Standard, QWidget* Parent = nullptr);
    ~TDlgEtikettenLayout() override;

    // True when confirmed: Blatt then holds the new values, or AnderesBlatt names the equal
    // catalogue sheet to use instead (Blatt unchanged). False leaves Blatt as it was.
    static bool Execute(TEtikettenBlatt* Blatt, bool Neu, bool Standard, TEtikettenBlatt*& AnderesBlatt,
                        QWidget* Parent = nullptr);

    // The labels as the inputs describe them, in tenths of a millimetre; Druck: the test print's
    // captions and no endless preview row. The marked dimension follows on screen.
    void DrawLayout(QPainter& P, bool Druck) const;
    void DrawBemassung(QPainter& P) const;
    void BtnUebernehmenClick();
    void BtnTestdruckClick();
    void BtnAutoGroesseClick();
    void BtnZentrierenClick();
    void SetEndlos(bool On);

    TBemassung Bemassung() const { return FBemassung; }
    bool Geaendert() const { return FGeaendert; }
    bool Endlos() const { return FEndlos; }
    TEtikettenBlatt* GleichesBlatt() const { return FGleichesBlatt; }
    // The sheet as the inputs describe it (after "&Übernehmen" with changes).
    const TEtikettenBlatt* Werte() const { return FWerte.get(); }

    TMyRadioButton* RBFormFrei = nullptr;
    TMyRadioButton* RBFormDinA4 = nullptr;
    TMyRadioButton* RBFormDinA5 = nullptr;
    TMyRadioButton* RBFormEndlos = nullptr;
    TPelPanel* PnSeitenFormat = nullptr;
    TFloatInput* FISeitenHoehe = nullptr;
    TFloatInput* FISeitenBreite = nullptr;
    QComboBox* RGOrientierung = nullptr;
    QComboBox* CBEtikettenTyp = nullptr;
    TPelGroupBox* GBEtikett1 = nullptr;
    QLabel* LbHoehe1 = nullptr;
    QLabel* LbBreite1 = nullptr;
    TFloatInput* FIHoehe1 = nullptr;
    TFloatInput* FIBreite1 = nullptr;
    TFloatInput* FIRandOben1 = nullptr;
    TFloatInput* FIRandLinks1 = nullptr;
    TIntInput* IISpalten1 = nullptr;
    TIntInput* IIReihen1 = nullptr;
    TFloatInput* FISpAbst1 = nullptr;
    TFloatInput* FIReiAbst1 = nullptr;
    QStackedWidget* NBSonder = nullptr;
    QWidget* SeiteRund = nullptr;
    QWidget* SeiteOrdner = nullptr;
    QLabel* LbInnenKreis = nullptr;
    TFloatInput* FIInnenKreis = nullptr;
    QComboBox* CBVersatz = nullptr;
    TPelPanel* PnVersatz = nullptr;
    TFloatInput* FIVersRandL = nullptr;
    TFloatInput* FIVersRandO = nullptr;
    TImgButton* BtnHorzMittig = nullptr;
    TImgButton* BtnVertMittig = nullptr;
    TMyCheckBox* CBVersWeniger = nullptr;
    TFloatInput* FIGriffLoch = nullptr;
    TImgButton* BtnLochMittig = nullptr;
    TPelGroupBox* GBEtikett2 = nullptr;
    TFloatInput* FIHoehe2 = nullptr;
    TFloatInput* FIBreite2 = nullptr;
    TFloatInput* FIRandOben2 = nullptr;
    TFloatInput* FIRandLinks2 = nullptr;
    TIntInput* IISpalten2 = nullptr;
    TIntInput* IIReihen2 = nullptr;
    TFloatInput* FISpAbst2 = nullptr;
    TFloatInput* FIReiAbst2 = nullptr;
    TImgButton* BtnAutoGroesse = nullptr;
    TMyCheckBox* CBStdEtikett = nullptr;
    TImgButton* BtnZentrieren = nullptr;
    TImgButton* BtnTestdruck = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TImgButton* BtnHilfe = nullptr;
    TPreview* Preview = nullptr;

    TExtDialog* MsgRangeError = nullptr;
    TExtDialog* DlgDoppelt = nullptr;

private:
    void CreateControls();
    TFloatInput* MassInput(QWidget* Parent, const QByteArray& Name, int X, int Y, double Min, double Max,
                           int Decimals, TBemassung Tag);
    // The size, margin, gap, column and row inputs of label kind Art (1 or 2).
    void ArtEingaben(TPelGroupBox* GB, int Art);
    void BlattLesen();
    void BlattSchreiben(TEtikettenBlatt& B) const;
    void UpdateTypFelder();
    void UpdateTypListe();
    void UpdateAutoGroesse();
    void UpdatePreviewGroesse();
    void TypChanged();
    void FormatClicked(TMyRadioButton* Button);
    void MassChanged(TFloatInput* Input);
    void Aendern();
    void EndlosBreite();
    void EndlosHoehe();
    void PreviewPaint();
    void DrawEtikett(QPainter& P, double X, double Y, double W, double H, const QString& Text) const;
    TEtikettenTyp Typ() const { return FEtikettenTyp; }

    bool FGeaendert = false;
    bool FNeu = false;
    TBemassung FBemassung = bmKeine;
    bool FAbgerundet = false;
    TEtikettenTyp FEtikettenTyp{};
    TEtikettenBlatt* FEtikettenBlatt = nullptr;
    TEtikettenBlatt* FGleichesBlatt = nullptr;
    bool FEndlos = false;
    bool FLaden = false;
    std::unique_ptr<TEtikettenBlatt> FWerte;
};
