// The pages that edit the format of a counter, date, time, calendar-week or random code. The
// AutoText dialog, the function parameters dialog and the variables manager show them.
#pragma once

#include "variables/AutoTextFormat.h"

#include <QtWidgets/QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class TExtDialog;
class TIntInput;

class TFormatSeite : public QWidget
{
public:
    explicit TFormatSeite(QWidget* Parent);

    // Fires after every change of a control, not while values are being shown.
    std::function<void()> OnChange;
    // Every number input of the page, for the range message.
    const std::vector<TIntInput*>& Inputs() const { return FInputs; }
    // Where a dialog adds its own controls below the page's.
    QVBoxLayout* Spalte() const { return FSpalte; }
    // The height a number input needs for its digits in a layout.
    static int32_t InputHeight(const QWidget* Input);

protected:
    TIntInput* Input(int32_t Min, int32_t Max);
    QCheckBox* Box(const QString& Caption);
    QRadioButton* Radio(const QString& Caption);
    QComboBox* Combo(std::initializer_list<const char*> Items);
    // A radio group "Datumsquelle:" with "Tagesdatum" and "Druckdatum".
    QGroupBox* QuellenGruppe(QRadioButton*& Tages, QRadioButton*& Druck);
    void Changed();
    virtual void UpdateEnabling() {}

    bool FUpdating = false;
    QVBoxLayout* FSpalte = nullptr;
    std::vector<TIntInput*> FInputs;
};

class TZaehlerSeite : public TFormatSeite
{
public:
    // With the radio buttons "Zähler A" … "Zähler D".
    TZaehlerSeite(bool MitZaehlerWahl, QWidget* Parent);

    void SetFormat(const TZaehlerFormat& F);
    TZaehlerFormat Format() const;
    // 0 to 3; 0 without the radio buttons.
    int32_t Zaehler() const;
    void SetZaehler(int32_t Index);

    std::array<QRadioButton*, 4> RBZaehler{};
    QGroupBox* PelGroupBox1 = nullptr;
    QRadioButton* RBAktStand = nullptr;
    QRadioButton* RBStartwert = nullptr;
    QRadioButton* RBEndwert = nullptr;
    QCheckBox* CBZaehler = nullptr;
    TIntInput* IIZaehler = nullptr;
    QCheckBox* CBOffset = nullptr;
    TIntInput* IIOffset = nullptr;

protected:
    void UpdateEnabling() override;
};

class TDatumSeite : public TFormatSeite
{
public:
    TDatumSeite(bool MitQuelle, QWidget* Parent);

    void SetFormat(const TDatumFormat& F);
    TDatumFormat Format() const;
    // Print date rather than today's date.
    bool Druckdatum() const;
    void SetDruckdatum(bool Value);

    QRadioButton* RBDatumStandard = nullptr;
    QRadioButton* RBDatumFormat = nullptr;
    QWidget* PnDatumFormat = nullptr;
    std::array<QComboBox*, 3> CBDatumWert{};
    std::array<QComboBox*, 2> CBDatumTrenner{};
    QCheckBox* CBTag2stellig = nullptr;
    QCheckBox* CBMonat2stellig = nullptr;
    QCheckBox* CBJahr4stellig = nullptr;
    QCheckBox* CBMonatKurz = nullptr;
    QCheckBox* CBMonatLang = nullptr;
    TIntInput* IIDatumTage = nullptr;
    TIntInput* IIDatumMonate = nullptr;
    TIntInput* IIDatumJahre = nullptr;
    QRadioButton* RBTagesdatum = nullptr;
    QRadioButton* RBDruckdatum = nullptr;

protected:
    void UpdateEnabling() override;
};

class TZeitSeite : public TFormatSeite
{
public:
    explicit TZeitSeite(QWidget* Parent);

    void SetFormat(const TZeitFormat& F);
    TZeitFormat Format() const;

    QRadioButton* RBZeitStandard = nullptr;
    QRadioButton* RBZeitFormat = nullptr;
    QWidget* PnZeitFormat = nullptr;
    QComboBox* CBZeitTrenner = nullptr;
    QCheckBox* CBStunden2stellig = nullptr;
    QCheckBox* CBMinuten2stellig = nullptr;
    QCheckBox* CBSekundenAnzeigen = nullptr;
    QCheckBox* CBSekunden2stellig = nullptr;
    TIntInput* IIStunden = nullptr;
    TIntInput* IIMinuten = nullptr;
    QLabel* LbSekunden = nullptr;
    TIntInput* IISekunden = nullptr;

protected:
    void UpdateEnabling() override;
};

class TWocheSeite : public TFormatSeite
{
public:
    TWocheSeite(bool MitQuelle, QWidget* Parent);

    void SetFormat(const TWocheFormat& F);
    TWocheFormat Format() const;
    bool Druckdatum() const;
    void SetDruckdatum(bool Value);

    QRadioButton* RBWocheStandard = nullptr;
    QRadioButton* RBWocheFormat = nullptr;
    QWidget* PnWocheFormat = nullptr;
    std::array<QComboBox*, 2> CBWocheWert{};
    QComboBox* CBWocheTrenner = nullptr;
    QCheckBox* CBWWoche2stellig = nullptr;
    QCheckBox* CBWJahr4stellig = nullptr;
    TIntInput* IIWocheWochen = nullptr;
    TIntInput* IIWocheJahre = nullptr;
    QRadioButton* RBTagesdatum = nullptr;
    QRadioButton* RBDruckdatum = nullptr;

protected:
    void UpdateEnabling() override;
};

class TZufallSeite : public TFormatSeite
{
public:
    explicit TZufallSeite(QWidget* Parent);

    void SetFormat(const TZufallFormat& F);
    TZufallFormat Format() const;

    TIntInput* IIZufall = nullptr;
    QCheckBox* CBZufallNullen = nullptr;
};

// A variable code's name, text part and decimals.
class TVarSeite : public TFormatSeite
{
public:
    explicit TVarSeite(QWidget* Parent);

    void SetFormat(const TVarFormat& F);
    TVarFormat Format() const;

    QComboBox* CBVarName = nullptr;
    QGroupBox* CPVarTextTeil = nullptr;
    QRadioButton* RBVonBisZeichen = nullptr;
    QWidget* PnVonBis = nullptr;
    TIntInput* IIVBVonPosition = nullptr;
    TIntInput* IIVBBisPosition = nullptr;
    QRadioButton* RBVBVonLinks = nullptr;
    QRadioButton* RBVBVonRechts = nullptr;
    QRadioButton* RBVonXZeichen = nullptr;
    QWidget* PnVonX = nullptr;
    TIntInput* IIVXVonPosition = nullptr;
    QRadioButton* RBVXVonLinks = nullptr;
    QRadioButton* RBVXVonRechts = nullptr;
    TIntInput* IIVXZeichen = nullptr;
    QRadioButton* RBVXZeichenLinks = nullptr;
    QRadioButton* RBVXZeichenRechts = nullptr;
    TIntInput* IIVarKommaStellen = nullptr;

protected:
    void UpdateEnabling() override;
};

// The five function pages of one dialog.
struct TFormatSeiten
{
    TZaehlerSeite* Zaehler = nullptr;
    TDatumSeite* Datum = nullptr;
    TZeitSeite* Uhrzeit = nullptr;
    TWocheSeite* Woche = nullptr;
    TZufallSeite* Zufall = nullptr;

    // Reads Format into the page of Func's family, which also takes the counter and the date
    // source; false when the reading stopped at an unexpected character.
    bool Lesen(TProgFunc Func, const QString& Format) const;
    // The page of Func's family.
    TFormatSeite* Seite(TProgFunc Func) const;
    std::vector<TFormatSeite*> Alle() const;
};

// "Fehlerhafter Wert!" with the minimum and maximum of the input, shown by every number input
// of Inputs that leaves its range.
std::unique_ptr<TExtDialog> RangeErrorDialog(const std::vector<TIntInput*>& Inputs);
