// The manager's page for a text or numeric expression: the formula, checked while typing, with
// its current value or its error; lists of what can be inserted, and buttons that build the
// parameter or the text function of the reference under the cursor.
#pragma once

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class TErrorEdit;
class TExpressionEvaluator;
class TProgFunktion;
class TQorDocument;
class TVarAusdruck;
class TVarBasis;
class TVariablen;

class TAusdruckSeite : public QWidget
{
public:
    TAusdruckSeite(bool Numerisch, QWidget* Parent);
    ~TAusdruckSeite() override;

    // The document whose variables the formula may use; none: the current one.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    // The formula of Var; nullptr empties it. The lists leave out Var itself.
    void ShowVar(const TVarAusdruck* Var);
    void StoreVar(TVarAusdruck* Var) const;
    // The value label shows an error.
    bool Fehlerhaft() const { return FFehler; }
    // Evaluates the formula: the value or the error into the label, the error's range as Errors
    // (1-based start and length).
    void Auswerten(std::vector<int32_t>* Errors = nullptr);
    // The insert buttons follow their lists' selection; the parameter buttons start off.
    void SetEditMode(bool Editing);
    // Refills the choice list for the category shown.
    void FillAuswahl();

    // What the text-function button would do.
    enum TTextParamsBild
    {
        tbAus,
        tbAendern,
        tbEinfuegen
    };
    TTextParamsBild TextParamsBild() const { return FTextBild; }

    // After every evaluation.
    std::function<void()> OnUpdateUebernehmen;
    // The hint of an entry clicked.
    std::function<void(const QString&)> OnHinweis;

    // The dialogs the buttons open (tests replace them): the text function after Ident, and the
    // parameter of a built-in function or the decimals of a variable.
    using TTextFuncDialog = std::function<bool(const QString& Ident, QString& Params)>;
    using TParamDialog = std::function<bool(TProgFunktion* Func, TVarBasis* Var, QString& Params)>;
    static void SetDialogs(TTextFuncDialog TextFunc, TParamDialog Param);

    TErrorEdit* EdtAusdruck = nullptr;
    QLabel* TxtAktWert = nullptr;
    QComboBox* CBKategorie = nullptr;
    QListWidget* LBAuswahl = nullptr;
    QPushButton* BtnAuswEinfuegen = nullptr;
    QPushButton* BtnParameter = nullptr;
    QToolButton* BtnTextParams = nullptr; // text page only
    QListWidget* LBOperatoren = nullptr;  // numeric page only
    QPushButton* BtnOpEinfuegen = nullptr; // numeric page only

private:
    TVariablen& Variablen() const;
    void EntryClick(QListWidgetItem* Item);
    void OperatorClick(QListWidgetItem* Item);
    void Einfuegen();
    void OperatorEinfuegen();
    void ReplaceSelection(const QString& Text);
    void FindParameter();
    void ParameterClick();
    void FindTextFunction();
    void TextParamsClick();
    void Buttons();

    bool FNumerisch;
    bool FFehler = false;
    bool FEditing = false;
    const TVarBasis* FExclude = nullptr;
    TQorDocument* FDocument = nullptr;
    std::unique_ptr<TExpressionEvaluator> FEval;
    TProgFunktion* FParamFunc = nullptr;
    TVarBasis* FParamVar = nullptr;
    int32_t FParamPos = -1; // last character of the name, 0-based
    QString FTextFunc;
    QString FTextParams;
    int32_t FTextInsPos = -1;
    int32_t FTokenEnde = -1; // after the token and its bracket part
    TTextParamsBild FTextBild = tbAus;
};
