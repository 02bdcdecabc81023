// The manager's page for a built-in function variable: five tabs of function families, the
// format they compose under "Format:" and the function's result under "Vorschau:".
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

class QLabel;
class TDatumSeite;
class TFormatSeite;
class TMyPageControl;
class TMyTabSheet;
class TVarFunktion;
class TWocheSeite;
class TZaehlerSeite;
class TZeitSeite;
class TZufallSeite;
enum TProgFunc : uint8_t;

class TFunktionSeite : public QWidget
{
public:
    explicit TFunktionSeite(QWidget* Parent);

    // Every tab's defaults, then the tab of the variable's function with its format read back;
    // nullptr shows the counter tab with the defaults.
    void ShowVar(const TVarFunktion* Var);
    // The function of the tab shown and the format shown.
    void StoreVar(TVarFunktion* Var) const;
    TProgFunc ProgFunc() const;
    QString Format() const;
    QString Vorschau() const;
    // Every number input of the tabs.
    std::vector<TFormatSeite*> Seiten() const;

    TMyPageControl* PCFuncTypes = nullptr;
    TMyTabSheet* TSZaehler = nullptr;
    TMyTabSheet* TSDatum = nullptr;
    TMyTabSheet* TSUhrzeit = nullptr;
    TMyTabSheet* TSWoche = nullptr;
    TMyTabSheet* TSZufall = nullptr;
    TZaehlerSeite* Zaehler = nullptr;
    TDatumSeite* Datum = nullptr;
    TZeitSeite* Uhrzeit = nullptr;
    TWocheSeite* Woche = nullptr;
    TZufallSeite* Zufall = nullptr;
    QLabel* TxtFormat = nullptr;
    QLabel* TxtVorschau = nullptr;

private:
    void Defaults();
    void Rebuild();

    bool FUpdating = false;
};
