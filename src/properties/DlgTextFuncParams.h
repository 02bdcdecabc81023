// One text-function code (part of a text, case, character filter, reversal) built or changed in
// a dialog, with the expression's value and a preview of the code applied to it.
#pragma once

#include <QtWidgets/QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TExtDialog;
class TImgButton;
class TIntInput;
class TMyPageControl;
class TMyTabSheet;

class TDlgTextFuncParams : public QDialog
{
public:
    explicit TDlgTextFuncParams(QWidget* Parent = nullptr);
    ~TDlgTextFuncParams() override;

    // The one dialog, made on first use and kept.
    static TDlgTextFuncParams* Instance();
    // Ident: the expression the code follows. On "Einfügen"/"Ändern" Params is the code.
    static bool Execute(const QString& Ident, QString& Params);
    // Everything Execute does before showing the dialog.
    void Prepare(const QString& Ident, const QString& Params);
    const QString& Anweisung() const { return FAnweisung; }

    QComboBox* CBFunktion = nullptr;
    QLabel* TxtAnweisung = nullptr;
    QLabel* TxtVorschau = nullptr;
    QLabel* TxtAktWert = nullptr;
    TMyPageControl* PageControl1 = nullptr;
    TMyTabSheet* TSLeer = nullptr;
    TMyTabSheet* TSTeiltext = nullptr;
    TMyTabSheet* TSFiltern = nullptr;
    QRadioButton* RBEinzelZeichen = nullptr;
    QWidget* PnEinzelZeichen = nullptr;
    TIntInput* IIEZPosition = nullptr;
    QRadioButton* RBEZLinks = nullptr;
    QRadioButton* RBEZRechts = nullptr;
    QRadioButton* RBVonBisZeichen = nullptr;
    QWidget* PnVonBisZeichen = nullptr;
    TIntInput* IIVBVonPosition = nullptr;
    TIntInput* IIVBBisPosition = nullptr;
    QRadioButton* RBVBLinks = nullptr;
    QRadioButton* RBVBRechts = nullptr;
    QRadioButton* RBVonXZeichen = nullptr;
    QWidget* PnVonXZeichen = nullptr;
    TIntInput* IIVXVonPosition = nullptr;
    QRadioButton* RBVXVonLinks = nullptr;
    QRadioButton* RBVXVonRechts = nullptr;
    TIntInput* IIVXZeichen = nullptr;
    QRadioButton* RBVXZchnLinks = nullptr;
    QRadioButton* RBVXZchnRechts = nullptr;
    QGroupBox* GBNurZeichen = nullptr;
    QRadioButton* RBNurZiffern = nullptr;
    QRadioButton* RBNurBuchstaben = nullptr;
    QRadioButton* RBNurGrossbuchstaben = nullptr;
    QRadioButton* RBNurKleinbuchstaben = nullptr;
    QRadioButton* RBAlleAusser = nullptr;
    QLineEdit* EdtAlleAusser = nullptr;
    QGroupBox* GBAnstelle = nullptr;
    QRadioButton* RBKeinErsatz = nullptr;
    QRadioButton* RBErsetzen = nullptr;
    QLineEdit* EdtErsatz = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void Rebuild();
    void Enabling();
    void ParseCode(const QString& Code);

    QString FIdent;
    QString FAnweisung;
    bool FUpdating = true;
};
