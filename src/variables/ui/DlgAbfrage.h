#pragma once

// The prompts asked while printing: one input frame per prompt kind, the dialog that asks the
// prompts due for a label beside a preview of that label, and the dialog that sets the order
// in which the prompts appear.

#include "foundation/MyDate.h"
#include "document/EtikettenBlatt.h"
#include "variables/Variablen.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QDateEdit;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TDataComboBox;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TLayoutBereich;
class TLayoutWindow;
class TMyExtMaskEdit;
class TMyListView;
class TQorDocument;
class TVarZaehler;

class TFraAbfrage;

// The frame, the message text and the input at fault.
using TAbfrageError = std::function<void(TFraAbfrage* Sender, const QString& Msg, QWidget* Control)>;
using TAbfrTextError = TAbfrageError;
using TAbfrWertError = TAbfrageError;
using TAbfrDatumError = TAbfrageError;
using TAbfrListeError = TAbfrageError;
using TAbfrZaehlerError = TAbfrageError;
// A hint text; empty clears it.
using TGetStrProc = std::function<void(const QString& S)>;

// What every input frame has: the question, a line at the bottom, the preview it refreshes and
// a copy of its variable from when it was set up.
class TFraAbfrage : public QFrame
{
public:
    ~TFraAbfrage() override;

    // Copies FOrgInfos back into the variable.
    void ResetVariable();
    // The input control made by SetVariable.
    virtual QWidget* InputControl() const = 0;
    // The document the variable belongs to, whose variables follow an answer; set by the dialog
    // as it makes the frame.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }

    // The variable's kind (vtZaehler to vtAbfrageListe).
    int32_t Tag = 0;
    QLabel* LbAbfragetext = nullptr;
    TAbfrageError OnError;
    TGetStrProc OnShowAllowed;

protected:
    TFraAbfrage(QWidget* AOwner, TVarType Kind);
    // Takes the variable, the preview and a copy of the variable, and shows the question.
    void Beginne(TVarBasis* Variable, TLayoutWindow* Vorschau, const QString& Frage);
    // The question, cut with an ellipsis at the end.
    void SetAbfragetext(const QString& Text);
    void ShowAllowed(const QString& Hint);
    // Gives the input the focus, then reports "Fehler im Eingabefeld" (or Heading) with the question.
    void ReportError(QWidget* Control, const QString& Heading, const QString& Msg);
    void RefreshVorschau();
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

    // The variables of the document, to be brought up to date after an answer.
    TVariablen& Variablen() const;

    TLayoutWindow* FVorschau = nullptr;
    std::unique_ptr<TVarBasis> FOrgInfos;

private:
    TQorDocument* FDocument = nullptr;
    TVarBasis* FVariable = nullptr;
    QString FFrageText;
};

class TFraAbfrageText : public TFraAbfrage
{
public:
    explicit TFraAbfrageText(QWidget* AOwner = nullptr);

    QWidget* SetVariable(TVarAbfrageText* Variable, TLayoutWindow* Vorschau, QAbstractButton* Cancel);
    QWidget* InputControl() const override;

    TMyExtMaskEdit* EdtText = nullptr;

private:
    void EdtTextShowAllowed(const QString& AllowedKeys);
    void EdtTextExit();

    TVarAbfrageText* FAbfrageText = nullptr;
};

class TFraAbfrageWert : public TFraAbfrage
{
public:
    explicit TFraAbfrageWert(QWidget* AOwner = nullptr);

    QWidget* SetVariable(TVarAbfrageZahl* Variable, TLayoutWindow* Vorschau, QAbstractButton* Cancel);
    QWidget* InputControl() const override;

    TFloatInput* FIWert = nullptr;

private:
    void FIWertEnter();
    void FIWertExit();
    void FIWertRangeError(const QString& MinValue, const QString& MaxValue);

    TVarAbfrageZahl* FAbfrageZahl = nullptr;
};

class TFraAbfrageDatum : public TFraAbfrage
{
public:
    explicit TFraAbfrageDatum(QWidget* AOwner = nullptr);

    QWidget* SetVariable(TVarAbfrageDatum* Variable, TLayoutWindow* Vorschau, QAbstractButton* Cancel);
    QWidget* InputControl() const override;

    QDateEdit* DTPDatum = nullptr;
    TDateTime Datum() const;
    void SetDatum(TDateTime Value);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void DTPDatumEnter();
    void DTPDatumExit();

    TVarAbfrageDatum* FAbfrageDatum = nullptr;
    QAbstractButton* FCancelButton = nullptr;
    TDateTime FOldDate = 0;
};

class TFraAbfrageListe : public TFraAbfrage
{
public:
    explicit TFraAbfrageListe(QWidget* AOwner = nullptr);

    QWidget* SetVariable(TVarAbfrageListe* Variable, TLayoutWindow* Vorschau, QAbstractButton* Cancel);
    QWidget* InputControl() const override;

    TDataComboBox* CBAuswahl = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CBAuswahlEnter();
    void CBAuswahlExit();

    TVarAbfrageListe* FAbfrageListe = nullptr;
    QAbstractButton* FCancelButton = nullptr;
};

class TFraAbfrageZaehler : public TFraAbfrage
{
public:
    explicit TFraAbfrageZaehler(QWidget* AOwner = nullptr);

    QWidget* SetVariable(TVarZaehler* Variable, TLayoutWindow* Vorschau, QAbstractButton* Cancel);
    QWidget* InputControl() const override;

    TMyExtMaskEdit* EdtText = nullptr;

private:
    void EdtTextShowAllowed(const QString& AllowedKeys);
    void EdtTextError();
    void EdtTextExit();

    TVarZaehler* FZaehler = nullptr;
    // Reported on exit already; the edit's own later report of the same gap is skipped.
    bool FGemeldet = false;
};

class TPnHinweis;

// Asks the prompts due for one label of a print job.
class TDlgAbfrage : public QDialog
{
public:
    explicit TDlgAbfrage(QWidget* AOwner = nullptr);
    ~TDlgAbfrage() override;

    // Starts the prompts (StartPrinting) or advances them to the next label, then asks those due.
    // True: printing goes on with the answers in the variables; false: printing stops and the
    // variables shown are as before. Bereich is the region of the label being printed, whose
    // design the preview shows with its own page's layers; none shows an empty label. The
    // variables are those of Document, the document being printed.
    bool Execute(TQorDocument& Document, bool StartPrinting, int32_t EtiNr, TEtikettenTyp EtikettenTyp,
                 const TEtikettenInfo& EtikettenInfo, TLayoutBereich* Bereich);

    int32_t FrameCount() const { return int32_t(FFrames.size()); }
    TFraAbfrage* Frame(int32_t Index) const;

    TLayoutWindow* LWVorschau = nullptr;
    QScrollArea* SBAbfragen = nullptr;
    TPnHinweis* PnHinweis = nullptr;
    TImgButton* BtnWeiter = nullptr;
    TImgButton* BtnAbbrechen = nullptr;
    TExtDialog* MsgFehler = nullptr;

    QString FHinweis;
    TEtikettenTyp FEtikettenTyp = etRechteck1;
    TEtikettenInfo FEtikettenInfo;
    TLayoutBereich* FBereich = nullptr;
    // The error message shown last.
    QString LetzteMeldung;

protected:
    void reject() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildFrames(bool StartPrinting);
    void FreeFrames();
    void BtnWeiterClick();
    void BtnAbbrechenClick();
    void BtnAbbrechenMouseUp();
    void FrameError(TFraAbfrage* Sender, const QString& Msg, QWidget* Control);
    void FrameShowAllowed(const QString& S);
    void LWVorschauPaint();

    std::vector<TFraAbfrage*> FFrames;
    // The document of the run shown last.
    TQorDocument* FDocument = nullptr;
    QWidget* FFrameHost = nullptr;
    QVBoxLayout* FFrameLayout = nullptr;
    bool FWeiter = false;
};

// The main form's prompt dialog, made on first use and gone with the form; without a main form
// the process's, kept until FreeDlgAbfrage.
TDlgAbfrage* DlgAbfrage();
void FreeDlgAbfrage();

// Sets the order in which the prompts appear.
class TDlgAbfrageReihenfolge : public QDialog
{
public:
    explicit TDlgAbfrageReihenfolge(QWidget* AOwner = nullptr);
    ~TDlgAbfrageReihenfolge() override;

    // The order of the prompts of Document; true when the new order was taken.
    static bool Execute(TQorDocument& Document);

    TMyListView* LVVariablen = nullptr;
    TImgButton* BtnNachOben = nullptr;
    TImgButton* BtnNachUnten = nullptr;
    TImgButton* BtnAnfang = nullptr;
    TImgButton* BtnEnde = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TImgButton* BtnHilfe = nullptr;

    // Moves the dragged row before the row at Ziel, or to the end for none.
    void DropItem(int32_t Von, int32_t Ziel);

private:
    void UpdateButtons();
    void Moved();

    // One row is selected at a time, however it was chosen.
    bool FWaehlt = false;
};
