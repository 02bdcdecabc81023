#pragma once

// The variables manager: the layout's variables in a list, and an edit area in which one is
// created, changed or deleted at once on the program-wide variables list.

#include <QtWidgets/QDialog>

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class TExtDialog;
class TFloatEdit;
class TAbfrageSeite;
class TAusdruckSeite;
class TFunktionSeite;
class TZaehlerVarSeite;
class TImgButton;
class TIntInput;
class TMyPageControl;
class TMyTabSheet;
class TPelPanel;
class TQorDocument;
class TVarBasis;
enum TVarType : int32_t;

class TDlgVariablenVerw : public QDialog
{
public:
    explicit TDlgVariablenVerw(QWidget* Parent = nullptr);
    ~TDlgVariablenVerw() override;

    // Shows the one manager modally for the variables of Document; true when a variable was
    // accepted or deleted.
    static bool Execute(TQorDocument& Document);
    // The instance Execute shows, made on first use.
    static TDlgVariablenVerw* Instance();
    // Fills the list and the data-field combo from Document and enters browse mode, without
    // showing.
    void Prepare(TQorDocument& Document);
    bool Changed() const { return FChanged; }
    const QString& Hinweis() const { return FHinweis; }
    // The help context of the page shown.
    int32_t HelpContextShown() const;

    QListWidget* LBVariablen = nullptr;
    TPelPanel* PnVariablen = nullptr;
    TPelPanel* PnButtons = nullptr;
    TImgButton* BtnVarNew = nullptr;
    TImgButton* BtnVarEdit = nullptr;
    TImgButton* BtnVarDelete = nullptr;
    TImgButton* BtnSchliessen = nullptr;
    TImgButton* BtnHilfe = nullptr;
    TPelPanel* PnVariable = nullptr;
    QComboBox* CBVarType = nullptr;
    QLineEdit* EdtName = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TPelPanel* PnHinweis = nullptr;
    TMyPageControl* PCTypInfos = nullptr;
    TMyTabSheet* TSLeer = nullptr;
    TMyTabSheet* TSKonstText = nullptr;
    TMyTabSheet* TSKonstNum = nullptr;
    TMyTabSheet* TSFunktion = nullptr;
    TFunktionSeite* FraFunktion = nullptr;
    TMyTabSheet* TSAusdruckText = nullptr;
    TAusdruckSeite* FraAusdruckText = nullptr;
    TMyTabSheet* TSAusdruckWert = nullptr;
    TAusdruckSeite* FraAusdruckWert = nullptr;
    TMyTabSheet* TSVarZaehler = nullptr;
    TZaehlerVarSeite* FraZaehler = nullptr;
    TMyTabSheet* TSAbfrage = nullptr;
    TAbfrageSeite* FraAbfrage = nullptr;
    TMyTabSheet* TSDatenfeld = nullptr;
    QLineEdit* EdtKTText = nullptr;
    TFloatEdit* FEKWWert = nullptr;
    QComboBox* CBDFFeldName = nullptr;
    QCheckBox* CBDFTrimmen = nullptr;
    TIntInput* IIDFVonStelle = nullptr;
    TIntInput* IIDFBisStelle = nullptr;
    QLineEdit* EdtDFNotFound = nullptr;
    QLineEdit* EdtDFNoRecord = nullptr;
    QLineEdit* EdtDFEmptyField = nullptr;
    QCheckBox* CBDFNumerisch = nullptr;
    TPelPanel* PnDFDezimalzeichen = nullptr;
    QRadioButton* RBDFDezKomma = nullptr;
    QRadioButton* RBDFDezPunkt = nullptr;
    std::unique_ptr<TExtDialog> DlgDoppelterName;
    std::unique_ptr<TExtDialog> DlgDeleteVar;
    std::unique_ptr<TExtDialog> MsgRangeError;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void BuildFrame();
    void BuildPages();
    void ShowTypPage(TMyTabSheet* Page);
    void FillList();
    void FillFeldNamen();
    void SetEditMode(bool Editing);
    void ShowVarInfo(TVarBasis* Var);
    void StoreVarInfo(TVarBasis* Var);
    void UpdateUebernehmen();
    void SetHinweis(const QString& Text);
    TVarType ChosenType() const;
    TMyTabSheet* PageOf(TVarType Kind) const;
    TVarBasis* SelectedVar() const;
    void SelectVar(const TVarBasis* Var);
    void PnButtonsChange();
    void PnVariableChange();
    void DatenfeldEnabling();
    bool DatenquelleOffen() const;
    void ListClick();
    void NeueVariable();
    void VariableAendern();
    void Uebernehmen();
    void Verwerfen();
    void Loeschen();
    void TypChange();

    bool FChanged = false;
    TQorDocument* FDocument = nullptr;
    TVarBasis* FVarInfo = nullptr;
    bool FNeu = false;
    QString FHinweis;
};
