#pragma once

// The editor of the layout's nutrition master data: the entry grid, the general settings and the
// amount of the selected entry. Every input goes straight into NWKInfos; any close but
// "Übernehmen" puts them back as they were when the form opened.

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <memory>

class QTableWidget;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TInfoLabel;
class TIntInput;
class TMultilineCheckBox;
class TMyCheckBox;
class TMyRadioButton;
class TNWKAngabeBasis;
class TNWKInfos;
class TParamsDialog;
class TPelGroupBox;
class TPelPanel;
class TQorDocument;
class QLabel;

// The grid rows of the entries in display order: the mandatory ones and those with an amount
// above 0, or with Alle every entry and otherwise the mandatory ones. Each row holds its entry.
void FillStringGrid(QTableWidget* Grid, const TNWKInfos& Infos);
void FillStringGrid(QTableWidget* Grid, const TNWKInfos& Infos, bool Alle);
// The entry of a grid row; none outside the rows.
TNWKAngabeBasis* GridAngabe(const QTableWidget* Grid, int Row);

class TFrmNWK_Info : public QDialog
{
public:
    explicit TFrmNWK_Info(QWidget* Parent = nullptr);
    ~TFrmNWK_Info() override;

    // Shows the form (made on first use and kept, owned by Owner, centred on it); true when
    // "Übernehmen" closed it; Document, whose fields show the master data, is then changed.
    static bool Execute(TQorDocument& Document, QWidget* Owner = nullptr);
    // The kept form, none before the first Execute.
    static TFrmNWK_Info* Instance();

    TNWKAngabeBasis* Angabe() const { return FAngabe; }
    bool Changed() const { return FChanged; }
    // The question before discarding; by default the form's own.
    void SetVerwerfenDialog(TParamsDialog* Dialog) { FVerwerfen = Dialog; }
    // The values edited: those of the document of the last Execute, at first the current one's.
    TNWKInfos* Infos() const { return FInfos; }

    TPelGroupBox* GBAngaben = nullptr;
    TMyRadioButton* RBNurPflicht = nullptr;
    TMyRadioButton* RBMitMenge = nullptr;
    TMyRadioButton* RBAlle = nullptr;
    QTableWidget* SGAngaben = nullptr;
    TPelGroupBox* GBAllgemein = nullptr;
    TMyRadioButton* RBEinheitG = nullptr;
    TMyRadioButton* RBEinheitML = nullptr;
    TMyCheckBox* CBGetraenk = nullptr;
    TMyCheckBox* CBBrennwert = nullptr;
    TMyCheckBox* CBDavonEinr = nullptr;
    TMyCheckBox* CBDavonSpiegel = nullptr;
    TDataComboBox* CBPortBez = nullptr;
    TFloatInput* FIPackung = nullptr;
    QLabel* LbPackungE = nullptr;
    QLabel* LbPortion = nullptr;
    TFloatInput* FIPortion = nullptr;
    QLabel* LbPortionE = nullptr;
    TMyCheckBox* CBPortCirca = nullptr;
    QLabel* LbPortDezSt = nullptr;
    TIntInput* IIPortDezStellen = nullptr;
    TIntInput* IIRMDezStellen = nullptr;
    TMultilineCheckBox* CBKleinFlaeche = nullptr;
    TPelGroupBox* GBAngabe = nullptr;
    QLabel* LbMenge100 = nullptr;
    TFloatInput* FIMenge100 = nullptr;
    QLabel* LBMengeE = nullptr;
    TPelPanel* PnAnzeigeAb = nullptr;
    TInfoLabel* TxtAnzeigeAb = nullptr;
    TMyCheckBox* CBAnzeigen = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;

    // The header texts of the two amount columns.
    const QString& Header100() const { return FHeader100; }
    const QString& HeaderPort() const { return FHeaderPort; }

protected:
    void done(int Result) override;

private:
    void BuildControls();
    void ConnectControls();
    void LoadControls();
    void FillGrid();
    void SelectAngabe(TNWKAngabeBasis* Angabe, bool Always);
    void UpdateAnzeigeAb();
    void UpdateEinheiten();
    void UpdatePortBez();
    void TakeMenge();
    void Redraw();
    // Runs an edit: marks the form changed unless it is loading.
    template <class F> void Edit(F&& Change);

    QString FHeader100;
    QString FHeaderPort;
    TNWKAngabeBasis* FAngabe = nullptr;
    TNWKInfos* FInfos = nullptr;
    bool FUpdating = false;
    bool FChanged = false;
    std::unique_ptr<TExtDialog> FDlgVerwerfen;
    TParamsDialog* FVerwerfen = nullptr;
};
