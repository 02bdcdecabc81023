// The manager's page for the print-time prompts: the settings every prompt has, and one inner
// page per kind (text, number, date, list).
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TDatumSeite;
class TExtDialog;
class TMyListItem;
class TMyListView;
class TFloatInput;
class TIntInput;
class TMyExtMaskEdit;
class TVarAbfrage;
enum TVarType : int32_t;

class TAbfrageSeite : public QWidget
{
public:
    explicit TAbfrageSeite(QWidget* Parent);
    ~TAbfrageSeite() override;

    // Shows the prompt's settings on the page of Kind; nullptr gives the defaults.
    void ShowVar(TVarType Kind, const TVarAbfrage* Var);
    void StoreVar(TVarAbfrage* Var) const;
    // Selects the inner page of Kind.
    void SetKind(TVarType Kind);
    void SetEditMode(bool Editing);
    // A prompt needs its prompt text.
    bool Vollstaendig() const;
    // The help context of the inner page shown; 0 for none.
    int32_t HelpContextShown() const;
    // The number inputs, for the range message.
    std::vector<TIntInput*> Inputs() const;

    std::function<void()> OnUpdateUebernehmen;
    std::function<void(const QString&)> OnHinweis;

    QLineEdit* EdtAbfragetext = nullptr;
    QComboBox* CBAbfrIntervall = nullptr;
    QWidget* PnAbfrIntervall = nullptr;
    TIntInput* IIAbfrIntervall = nullptr;
    QCheckBox* CBAbfrPflichtfeld = nullptr;
    QCheckBox* CBAbfrOptional = nullptr;
    QCheckBox* CBAbfrNeueVorgabe = nullptr;
    QStackedWidget* PCAbfrage = nullptr;

    QWidget* TSAbfrText = nullptr;
    QComboBox* CBAbfrTextType = nullptr;
    QWidget* PnAbfrTextMaske = nullptr;
    QLineEdit* BEAbfrTextMaske = nullptr;
    QToolButton* BtnAbfrTextMaske = nullptr;
    QCheckBox* CBAbfrTextOhneMaske = nullptr;
    QWidget* PnAbfrTextZeichen = nullptr;
    TIntInput* IIAbfrTextMinZchn = nullptr;
    TIntInput* IIAbfrTextMaxZchn = nullptr;
    QCheckBox* CBAbfrTextLeerzeichen = nullptr;
    TMyExtMaskEdit* MEAbfrTextVorgabe = nullptr;
    TMyExtMaskEdit* MEAbfrTextAnzeige = nullptr;

    QWidget* TSAbfrWert = nullptr;
    TIntInput* IIAbfrWertDezStellen = nullptr;
    TFloatInput* FIAbfrWertVorgabe = nullptr;
    QComboBox* CBAbfrWertInkrement = nullptr;
    TFloatInput* FIAbfrWertMinWert = nullptr;
    TFloatInput* FIAbfrWertMaxWert = nullptr;
    TFloatInput* FIAbfrWertAnzeige = nullptr;

    QWidget* TSAbfrDatum = nullptr;
    QRadioButton* RBAbfrDatumTages = nullptr;
    QRadioButton* RBAbfrDatumDruck = nullptr;
    QRadioButton* RBAbfrDatumVorgabe = nullptr;
    QDateEdit* DTPAbfrDatumVorgabe = nullptr;
    TDatumSeite* FraAbfrDatum = nullptr;
    QLabel* TxtAbfrDatumVorschau = nullptr;
    // The output format composed from the date controls.
    QString FAbfrDatumFormat;

    QWidget* TSAbfrListe = nullptr;
    TMyListView* LVAbfrListeWerte = nullptr;
    QToolButton* BtnAbfrListeNew = nullptr;
    QToolButton* BtnAbfrListeEdit = nullptr;
    QToolButton* BntAbfrListeDelete = nullptr;
    QToolButton* BtnAbfrListeSortDown = nullptr;
    QToolButton* BtnAbfrListeSortUp = nullptr;
    QToolButton* BtnAbfrListeFirst = nullptr;
    QToolButton* BtnAbfrListeUp = nullptr;
    QToolButton* BtnAbfrListeDown = nullptr;
    QToolButton* BtnAbfrListeLast = nullptr;
    QComboBox* CBAbfrListeVorgabe = nullptr;
    std::unique_ptr<TExtDialog> DlgAbfrListeDelete;
    // Continuous entry: a caption ended with text starts the next entry.
    bool FAbfrListeAdd = false;
    // The choices in their order.
    QStringList ListeWerte() const;
    // Drops the selected entry at X, Y: a copy takes the place of the entry there, the end below them.
    void ListeDrop(int32_t X, int32_t Y);

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;

private:
    void IntervallChange();
    void PflichtChange();
    // The type rules of the text prompt.
    void TextTypRegeln();
    void MaskeZeichen(QChar C);
    void WertBereiche();
    void InkrementListe();
    double InkrementWert() const;
    void DatumChange();
    void Enabling();
    void ListeButtons();
    void ListeVorgabeNeu();
    void Waehlen(TMyListItem* Item);
    void ListeNeu();
    void ListeEdited(TMyListItem* Item, QString& S);
    void ListeLoeschen();
    void ListeSortieren(bool Absteigend);
    void ListeFuellen(const QStringList& Werte, int32_t Auswahl);
    bool LoeschenBestaetigt(const QString& Caption);

    bool FEditing = false;
    bool FUpdating = false;
};
