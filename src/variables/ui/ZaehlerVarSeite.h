// The manager's page for a counter variable: its characters, width or own format, start,
// minimum and maximum in masked edits, its interval, step, reset and leading zeros.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class TExtDialog;
class TIntInput;
class TMyExtMaskEdit;
class TVarZaehler;

class TZaehlerVarSeite : public QWidget
{
public:
    explicit TZaehlerVarSeite(QWidget* Parent);
    ~TZaehlerVarSeite() override;

    // The counter's values; nullptr gives the defaults.
    void ShowVar(const TVarZaehler* Var);
    // False, with the failing edit focused, its character selected and the message shown, when
    // a value holds a character the characters or the own format do not allow.
    bool CheckValues();
    void StoreVar(TVarZaehler* Var) const;
    // The enabling rules of the page in edit mode; all off outside it.
    void SetEditMode(bool Editing);
    // A counter that asks at print start needs its prompt text.
    bool Vollstaendig() const;
    // The edit masks for the characters, digit count and own format shown.
    void ApplyMasks();

    // Asks the manager to re-evaluate "Übernehmen"; shows or clears the manager's hint.
    std::function<void()> OnUpdateUebernehmen;
    std::function<void(const QString&)> OnHinweis;

    QComboBox* CBVZBasis = nullptr;
    QWidget* PnAnzahl = nullptr;
    TIntInput* IIVZAnzahlStellen = nullptr;
    QWidget* PnVZFormat = nullptr;
    QLineEdit* EDTVZFormat = nullptr;
    QWidget* PnVZNullen = nullptr;
    QComboBox* CBVZNullen = nullptr;
    TMyExtMaskEdit* MEVZStartwert = nullptr;
    QComboBox* CBVZIntervall = nullptr;
    QWidget* PnVZIntervall = nullptr;
    TIntInput* IIVZIntervall = nullptr;
    TIntInput* IIVZSchrittweite = nullptr;
    TMyExtMaskEdit* MEVZMinWert = nullptr;
    TMyExtMaskEdit* MEVZMaxWert = nullptr;
    QComboBox* CBVZZuruecksetzen = nullptr;
    QWidget* PnVZAbfragetext = nullptr;
    QLineEdit* EdtVZAbfragetext = nullptr;
    std::unique_ptr<TExtDialog> MsgFormatError;

private:
    void BasisChange();
    void StellenChange();
    void Enabling();
    // The lowest or highest character allowed at Pos.
    QChar Grenze(int32_t Pos, bool Hoechste) const;
    bool Erlaubt(int32_t Pos, QChar C) const;
    // The own format's character at Pos, none past its end.
    QChar FormatZeichen(int32_t Pos) const;

    int32_t FVZStellen = 4;
    bool FEditing = false;
    bool FUpdating = false;
};
