// The parameter of a built-in function or of a numeric variable reference, built in a dialog:
// one page per kind, the parameter under "Format:" and its preview under "Vorschau:".
#pragma once

#include <QtWidgets/QDialog>

#include <memory>

class QLabel;
class TDatumSeite;
class TExtDialog;
class TImgButton;
class TIntInput;
class TMyPageControl;
class TMyTabSheet;
class TProgFunktion;
class TVarBasis;
class TWocheSeite;
class TZaehlerSeite;
class TZeitSeite;
class TZufallSeite;

class TDlgProgFuncParams : public QDialog
{
public:
    explicit TDlgProgFuncParams(QWidget* Parent = nullptr);
    ~TDlgProgFuncParams() override;

    // The one dialog, made on first use and kept.
    static TDlgProgFuncParams* Instance();
    // On "Übernehmen" Params is the format shown; otherwise it stays.
    bool Execute(TProgFunktion* ProgFunktion, QString& Params);
    // Decimals of a numeric variable: Params is "" for -1, else the number.
    bool Execute(TVarBasis* VarInfo, QString& Params);
    // Reads Params into the page of the function or the variable without showing the dialog.
    void Prepare(TProgFunktion* ProgFunktion, const QString& Params);
    void Prepare(TVarBasis* VarInfo, const QString& Params);
    // What "Übernehmen" returns.
    QString Ergebnis() const;

    TMyPageControl* PageControl1 = nullptr;
    TMyTabSheet* TSZaehler = nullptr;
    TMyTabSheet* TSDatum = nullptr;
    TMyTabSheet* TSUhrzeit = nullptr;
    TMyTabSheet* TSKalWoche = nullptr;
    TMyTabSheet* TSZufall = nullptr;
    TMyTabSheet* TSDezimalstellen = nullptr;
    TZaehlerSeite* Zaehler = nullptr;
    TDatumSeite* Datum = nullptr;
    TZeitSeite* Uhrzeit = nullptr;
    TWocheSeite* Woche = nullptr;
    TZufallSeite* Zufall = nullptr;
    TIntInput* IIVarKommaStellen = nullptr;
    QLabel* TxtFormat = nullptr;
    QLabel* TxtVorschau = nullptr;
    TImgButton* BtnUebernehemen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    void Rebuild();
    void Show(TMyTabSheet* Page, int32_t ClientHeight);
    bool Run(QString& Params);

    TProgFunktion* FProgFunc = nullptr;
    TVarBasis* FVarInfo = nullptr;
    QString FPraefix;
};
