// The chooser of one H, EUH or P statement with its parameters: it turns a statement reference
// into a choice and the choice back into a reference.
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class TDataComboBox;
class TImgButton;
class TInfoLabel;
class TMyRadioButton;
class TPelPanel;
struct TGHSSatz;

class TDlgCLP_GHS_Saetze : public QDialog
{
public:
    explicit TDlgCLP_GHS_Saetze(QWidget* AParent = nullptr);
    ~TDlgCLP_GHS_Saetze() override;

    // Text: empty to insert, or the reference to change. True on "Übernehmen"; Text then holds the
    // new reference, or nothing when no statement was chosen. The form is made on first use.
    static bool Execute(QString& Text, bool HSaetze);
    // The form of the program run, null before the first Execute.
    static TDlgCLP_GHS_Saetze* Form();
    static void FreeForm();
    // Shows the form modally and returns its result (6 accept, 7 cancel); exec unless replaced.
    static std::function<int32_t(TDlgCLP_GHS_Saetze* Form)> RunModal;

    // The preview of Satz with the parameters given.
    static QString PreviewText(const TGHSSatz* Satz, const std::array<QString, 2>& Zusatz);

    TInfoLabel* TxtSatz = nullptr;
    TDataComboBox* CBSaetze = nullptr;
    TPelPanel* PnHSaetze = nullptr;
    TMyRadioButton* RBHSaetze = nullptr;
    TMyRadioButton* RBEUHSaetze = nullptr;
    TPelPanel* PnKategorien = nullptr;
    TMyRadioButton* RBAlleKategorien = nullptr;
    TMyRadioButton* RBNurKategorie = nullptr;
    TDataComboBox* CBKategorien = nullptr;
    std::array<TPelPanel*, 2> PnZusatz{};
    std::array<QLabel*, 2> LbZusatz{};
    std::array<QLineEdit*, 2> EdtZusatz{};
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TImgButton* BtnHilfe = nullptr;

    const TGHSSatz* AktSatz() const { return FAktSatz; }

private:
    bool Run(QString& Text, bool HSaetze);
    void FillKategorien();
    void FillSaetze();
    void SetAktSatz(const TGHSSatz* Satz);
    void UpdatePreview(const TGHSSatz* Satz);
    void ZusatzEdited(size_t Index);

    bool FH_Saetze = false;
    const TGHSSatz* FAktSatz = nullptr;
    std::array<QString, 2> FZusatz;
    bool FUpdating = false;
};
