// The options of a two-dimensional code field that belong to its kind: one page per group of
// kinds, only the page of the field's kind shown. Every change goes straight into the field.
#pragma once

#include "barcodes/BarCodeStuff.h"
#include "barcodes/ui/BarcodeFrameParts.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class TDataComboBox;
class TExtDialog;
class TFeld2DBarcode;
class TIntInput;
class TMyCheckBox;
class TMyRadioButton;
class TPelCheckPanel;
class TPelPanel;
class TPromptMemo;

class TFraBarcode2DOptionen : public QWidget
{
public:
    using TNotify = std::function<void(QObject* Sender)>;

    explicit TFraBarcode2DOptionen(QWidget* AOwner = nullptr);
    ~TFraBarcode2DOptionen() override;

    // Moves the shared panels onto the page of Kind and shows that page; a kind without a page
    // leaves the shown page as it is.
    void ChangeBarcodeType(TBarcode2DType Kind);
    // Shows a field without events.
    void SetInfos(TFeld2DBarcode* Feld);
    TFeld2DBarcode* Feld() const { return FFeld; }
    // The help topic of the page shown.
    int32_t PageHelpContext() const;
    // Whether the kind has options, that is, a page here.
    static bool HasOptions(TBarcode2DType Kind);

    QStackedWidget* PCOptionen = nullptr;
    QWidget* TSQRCode = nullptr;
    QWidget* TSMicroQR = nullptr;
    QWidget* TSAztec = nullptr;
    QWidget* TSPDF417 = nullptr;
    QWidget* TSGridMatrix = nullptr;
    QWidget* TSMaxiCode = nullptr;
    QWidget* TSDataMatrix = nullptr;
    QWidget* TSCodeOne = nullptr;
    QWidget* TSGS1Optionen = nullptr;

    TPelPanel* PnQROptionen = nullptr;
    TDataComboBox* CBQRKorrektur = nullptr;
    TDataComboBox* CBQRGroesse = nullptr;
    TDataComboBox* CBMQRVersion = nullptr;
    TDataComboBox* CBMQRKorrektur = nullptr;
    TDataComboBox* CBAztGroesse = nullptr;
    TDataComboBox* CBAztKorrektur = nullptr;
    TPelPanel* PnPDFSpalten = nullptr;
    TMyRadioButton* RBPDFSpaltenAuto = nullptr;
    TMyRadioButton* RBPDFSpaltenAnz = nullptr;
    TIntInput* IIPDFSpalten = nullptr;
    TPelPanel* PnPDFPZiffern = nullptr;
    TMyRadioButton* RBPDFPZiffernAuto = nullptr;
    TMyRadioButton* RBPDFPZiffernAnz = nullptr;
    TIntInput* IIPDFPZiffern = nullptr;
    TDataComboBox* CBGMGroesse = nullptr;
    TPelPanel* PnGMKorrektur = nullptr;
    TDataComboBox* CBGMKorrektur = nullptr;
    TDataComboBox* CBMCMode = nullptr;
    TPelPanel* PnMCPrimary = nullptr;
    QLineEdit* EdtMCPrimary = nullptr;
    TPelPanel* PnDMOptionen = nullptr;
    TDataComboBox* CBDMGroesse = nullptr;
    TMyCheckBox* CBDMNurQuadrat = nullptr;
    TDataComboBox* CBC1Version = nullptr;
    TDataComboBox* CBKlartext = nullptr;
    TPelCheckPanel* CPAIPraefix = nullptr;
    QLabel* Label16 = nullptr;
    TPromptMemo* PMAIPraefixe = nullptr;
    TExtDialog* MsgRangeError = nullptr;

    TNotify OnChanged;
    TNotify OnInputChanged;
    // Out-of-range numbers; MsgRangeError unless replaced.
    TRangeMessage RangeMessage;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreatePages();
    QWidget* AddOptionsPage(int32_t HelpContext);
    void Changed();
    // A choice list that writes its value through Apply.
    void Bind(TDataComboBox* Box, const std::function<void(uint8_t Value)>& Apply);
    void EnableDependents();

    TFeld2DBarcode* FFeld = nullptr;
    bool FUpdating = false;
};
