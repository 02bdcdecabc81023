// The manager's page for a text or numeric expression: the formula, checked while typing, with
// its current value or its error.
#pragma once

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QLabel;
class TErrorEdit;
class TExpressionEvaluator;
class TVarAusdruck;

class TAusdruckSeite : public QWidget
{
public:
    TAusdruckSeite(bool Numerisch, QWidget* Parent);
    ~TAusdruckSeite() override;

    // The formula of Var; nullptr empties it.
    void ShowVar(const TVarAusdruck* Var);
    void StoreVar(TVarAusdruck* Var) const;
    // The value label shows an error.
    bool Fehlerhaft() const { return FFehler; }
    // Evaluates the formula: the value or the error into the label, the error's range as Errors
    // (1-based start and length).
    void Auswerten(std::vector<int32_t>* Errors = nullptr);

    // After every evaluation.
    std::function<void()> OnUpdateUebernehmen;

    TErrorEdit* EdtAusdruck = nullptr;
    QLabel* TxtAktWert = nullptr;

private:
    bool FNumerisch;
    bool FFehler = false;
    std::unique_ptr<TExpressionEvaluator> FEval;
};
