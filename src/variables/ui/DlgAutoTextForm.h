// The AutoText dialog behind ExecuteAutoTextDlg: one page per code family, the code under
// "Format:" and its expansion under "Vorschau:".
#pragma once

#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <memory>

class QLabel;
class TDatumSeite;
class TExtDialog;
class TFormatSeite;
class TImgButton;
class TIntInput;
class TMyPageControl;
class TMyTabSheet;
class TQorDocument;
class TVarSeite;
class TWocheSeite;
class TZaehlerSeite;
class TZeitSeite;
class TZufallSeite;

class TDlgAutoText : public QDialog
{
public:
    explicit TDlgAutoText(QWidget* Parent = nullptr);
    ~TDlgAutoText() override;

    // The one dialog, made on first use.
    static TDlgAutoText* Instance();
    // Shows the dialog on AutoText with Document's variables; on "Übernehmen" AutoText is the
    // code shown, and on the counter page the chosen counter takes the shown step in Document's
    // layout.
    bool Execute(TQorDocument& Document, QString& AutoText);
    // The same with only the date and week pages and without the step.
    bool GetFilter(TQorDocument& Document, QString& AutoText);
    // The document whose variables and layout the dialog works on; set before Prepare.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    TQorDocument& Document() const;
    // Reads the code into the pages without showing the dialog.
    void Prepare(const QString& AutoText, bool Filter);
    // What "Übernehmen" does besides closing.
    void Uebernehmen(QString& AutoText);

    QString Code() const;
    QString Vorschau() const;
    int32_t HelpContextShown() const;
    // The counter's step as the document's layout holds it (the print state without one).
    int32_t Schrittweite(int32_t Zaehler) const;

    TMyPageControl* PageControl1 = nullptr;
    TMyTabSheet* TSZaehler = nullptr;
    TMyTabSheet* TSDatum = nullptr;
    TMyTabSheet* TSUhrzeit = nullptr;
    TMyTabSheet* TSWoche = nullptr;
    TMyTabSheet* TSVariable = nullptr;
    TMyTabSheet* TSZufall = nullptr;
    TZaehlerSeite* Zaehler = nullptr;
    TDatumSeite* Datum = nullptr;
    TZeitSeite* Uhrzeit = nullptr;
    TWocheSeite* Woche = nullptr;
    TVarSeite* Variable = nullptr;
    TZufallSeite* Zufall = nullptr;
    TIntInput* IISchrittweite = nullptr;
    QLabel* LbHinweis = nullptr;
    QLabel* TxtFormat = nullptr;
    QLabel* TxtVorschau = nullptr;
    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TImgButton* BtnHilfe = nullptr;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void Rebuild();
    void ZaehlerChange();
    void ResetPages();
    // True when the pages read the whole code and rebuild it.
    bool ReadCode(const QString& Code);
    TFormatSeite* PageWidget(const TMyTabSheet* Sheet) const;

    QString FAnweisung;
    bool FUpdating = false;
    int32_t FZaehler = 0;
    bool FFilter = false;
    TQorDocument* FDocument = nullptr;
};
