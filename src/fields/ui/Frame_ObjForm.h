// The frame for the kind of a form field and the parameters of that kind: roundings, polygon and
// star settings, cross indent, base side and rotation, board frame and lines, diagonal stripe,
// bulges.
#pragma once

#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QObject;
class QStackedWidget;
class TDataComboBox;
class TExtDialog;
class TFeldForm;
class TFraBuchtung;
class TFraLageGroesse;
class TFraPolygonInfos;
class TFraRundungen;
class TFraTextInfos;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TPelCheckPanel;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
enum TFormTyp : int32_t;

class TFraObjForm : public QFrame
{
public:
    using TNotify = std::function<void(QObject* Sender)>;
    using THelpContextEvent = std::function<void(QObject* Sender, int32_t HelpContext)>;

    // The pages of PCFormArt.
    enum TPage : int32_t { TSSimply, TSPolygon, TSKreuz, TSParalell, TSRahmen, TSStreifen, TSKissen };

    explicit TFraObjForm(QWidget* AOwner = nullptr);
    ~TFraObjForm() override;

    // Shows a field without writing to it or raising OnFormChanged; the two frames are the host's
    // own text orientation and position frames (either may be null). None is owned.
    void SetInfos(TFeldForm* Feld, TFraTextInfos* FraTextInfos, TFraLageGroesse* FraLageGroesse);
    TFeldForm* Feld() const { return FFeld; }
    // The help topic of the current kind.
    int32_t HelpContext() const { return FHelpContext; }
    void RangeError(QObject* Sender, const QString& MinValue, const QString& MaxValue, const QString& NewValue);

    QLabel* LbFormType = nullptr;
    TDataComboBox* CBFormType = nullptr;
    QStackedWidget* PCFormArt = nullptr;
    // TSSimply
    TFraRundungen* FraRundungen = nullptr;
    TPelPanel* PnGleichseitig = nullptr;
    TMyCheckBox* CBGleichseitig = nullptr;
    TPelPanel* PnAlteForm = nullptr;
    TMyCheckBox* CBAlteForm = nullptr;
    // TSPolygon
    TFraPolygonInfos* FraPolygonInfos = nullptr;
    // TSKreuz
    TMyRadioButton* RBKrRelativ = nullptr;
    TPelPanel* PnKrRelativ = nullptr;
    TIntInput* IIKrRelativ = nullptr;
    TMyRadioButton* RBKrFest = nullptr;
    TPelPanel* PnKrFest = nullptr;
    TFloatInput* FIKrFest = nullptr;
    // TSParalell
    QLabel* LbBasisseite = nullptr;
    QLabel* LbBasisLaenge = nullptr;
    TIntInput* IIRelBasis = nullptr;
    TMyRadioButton* RBDeg0 = nullptr;
    TMyRadioButton* RBDeg90 = nullptr;
    TMyRadioButton* RBDeg180 = nullptr;
    TMyRadioButton* RBDeg270 = nullptr;
    // TSRahmen
    TFloatInput* FIRahmenBreite = nullptr;
    TMyRadioButton* RBRaAuto = nullptr;
    TMyRadioButton* RBRaAngabe = nullptr;
    TPelPanel* PnRaAngabe = nullptr;
    TPelColorBox* CBRahmenHell = nullptr;
    TPelColorBox* CBRahmenDunkel = nullptr;
    TPelCheckPanel* CPTafelLinien = nullptr;
    TFloatInput* FITLDicke = nullptr;
    TPelColorBox* CBTLFarbe = nullptr;
    TMyComboBox* CBTLStil = nullptr;
    // TSStreifen
    TIntInput* IIDStrHoehe = nullptr;
    TMyRadioButton* RBDStrObenLinks = nullptr;
    TMyRadioButton* RBDStrObenRechts = nullptr;
    TMyRadioButton* RBDStrUntenLinks = nullptr;
    TMyRadioButton* RBDStrUntenRechts = nullptr;
    // TSKissen
    TFraBuchtung* FraBuchtung = nullptr;

    TExtDialog* MsgRangeError = nullptr;

    // After every change the frame wrote into the field.
    TNotify OnFormChanged;
    THelpContextEvent OnHelpContext;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void CreateKreuzPage(QWidget* Page);
    void CreateParallelPage(QWidget* Page);
    void CreateRahmenPage(QWidget* Page);
    void CreateStreifenPage(QWidget* Page);
    // Chooses and prepares the page of the field's kind, tells the help topic and the text frame.
    void ApplyFormKind();
    void EnableHoehe(bool Enabled);
    void Relayout();
    void FormChanged();
    void CBFormTypeChange();
    void CBGleichseitigClick();
    void KreuzArtClick(bool Relativ);
    void DrehungClick(float Drehung);
    void RahmenArtClick(bool Auto);
    void StreifenClick(int32_t Position);
    void InputChange(TCustomInput* Input);

    TFeldForm* FFeld = nullptr;
    TFraTextInfos* FFraTextInfos = nullptr;
    TFraLageGroesse* FFraLageGroesse = nullptr;
    bool FUpdating = false;
    int32_t FHelpContext = HelpCtx::FormVarText;
};
