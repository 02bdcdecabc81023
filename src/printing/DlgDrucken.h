// The print dialog: same-content labels or a serial-print record range, copies, the counters
// A to D and cut marks or lines. It writes the program-wide print settings and prints nothing.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class TEtikettenBlatt;
class TExtDialog;
class TFloatInput;
class TFormatLabel;
class TImgButton;
class TImgSpeedBtn;
class TIntInput;
class TMyCheckBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelPanel;
class TQorDocument;

class TDlgDrucken : public QDialog
{
public:
    // Opening: the form filled from the document's layout, the counters and the remembered label
    // count; the settings are the document's.
    TDlgDrucken(TEtikettenBlatt* Blatt, bool Seriendruck, TQorDocument& Doc, QWidget* Parent = nullptr);
    ~TDlgDrucken() override;

    // True on "Druck starten" with every counter accepted; the print settings are written then,
    // and Serie tells whether the run prints serial-print records.
    static bool Execute(TEtikettenBlatt* Blatt, bool Seriendruck, TQorDocument& Doc, QWidget* Parent = nullptr,
                        bool* Serie = nullptr);

    // Rebuilds the main window's printer menu after the printer set-up; none until it is set.
    static void SetDruckerMenuHook(std::function<void()> Hook);

    void UpdateSatzbereich();
    // "Optionen ...": the serial-print options, then the filtered records, range and counts anew.
    void BtnSROptionenClick();
    void UpdateAnzahlen();
    // False when a counter's question was not answered with Yes; its end input has the focus.
    bool ZaehlerPruefen(int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name);
    // The settings written on "Druck starten"; the layout's print kind only when the user changed it.
    void Bestaetigen();
    // The print kind checked now is serial printing.
    bool SeriendruckGewaehlt() const;

    void BtnAddBlattClick();
    void BtnDruckerClick();
    void BtnSchnittMClick();
    void BtnSchnittLClick();
    void BtnOKClick();
    // The note's text as shown; empty while it is hidden.
    QString HinweisText() const;

    QLabel* TxtDrucker = nullptr;
    TImgButton* BtnDrucker = nullptr;
    QLabel* TxtAnzEtiketten = nullptr;
    QLabel* TxtAnzBlaetter = nullptr;
    TFormatLabel* FLHinweis = nullptr;
    TMyRadioButton* RBGleich = nullptr;
    TPelPanel* PnGleich = nullptr;
    TIntInput* IIKopien = nullptr;
    TImgSpeedBtn* BtnAddBlatt = nullptr;
    TMyRadioButton* RBSeriendruck = nullptr;
    TPelPanel* PnSeriendruck = nullptr;
    TMyRadioButton* RBSDAlles = nullptr;
    TMyRadioButton* RBSDVonBis = nullptr;
    TPelPanel* PnSDVonBis = nullptr;
    TIntInput* IISDVonSatz = nullptr;
    TIntInput* IISDBisSatz = nullptr;
    TImgButton* BtnSROptionen = nullptr;
    TIntInput* IIAnzKopien = nullptr;
    TImgSpeedBtn* BtnSchnittM = nullptr;
    TImgSpeedBtn* BtnSchnittL = nullptr;
    QLabel* LbSchnittM = nullptr;
    QLabel* LbSchnittL = nullptr;
    TPelGroupBox* GBLinien = nullptr;
    TFloatInput* FIDicke = nullptr;
    // Shows the cut-line colour; it is passed on unchanged.
    QLabel* CBFarbe = nullptr;
    std::array<TPelGroupBox*, 4> GBZaehler{};
    std::array<TIntInput*, 4> IIStartwert{};
    std::array<TIntInput*, 4> IISchrittweite{};
    std::array<TIntInput*, 4> IIAktZaehler{};
    std::array<TImgSpeedBtn*, 4> BtnAufStart{};
    std::array<TIntInput*, 4> IIEndwert{};
    std::array<TMyCheckBox*, 4> CBSpeichern{};
    TImgButton* BtnOK = nullptr;
    TImgButton* BtnCancel = nullptr;
    TImgButton* BtnHilfe = nullptr;

    TExtDialog* MsgRangeError = nullptr;
    TExtDialog* DlgZaehler = nullptr;
    TExtDialog* MsgPrinterError = nullptr;

protected:
    // A click on a cut caption works its button.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    void CreateHinweis(const QFont& Font);
    // E labels stay empty on the last sheet; none hides the note.
    void SetHinweis(int64_t E);
    void PrintKindChanged();
    void VonSatzChanged();
    void BisSatzChanged();
    void UpdateLinien();
    void ShowFarbe();

    TEtikettenBlatt* FBlatt;
    TQorDocument& FDoc;
    ARGB FFarbe = 0;
    // The print kind checked when the form opened.
    bool FSerieBeimOeffnen = false;
};
