#pragma once

// "Seriendruck-Optionen": the filter conditions and sort keys of the data source.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QIcon;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QGroupBox;
class QWidget;
class TErrorEdit;
class TPelCheckPanel;
class TInputGrid;
class TSeriendruckInfo;

// The text function under the caret of a text-part editor: the 1-based position of the "{" or
// "|" that opens it, and its text (empty: none).
void TextFunctionAt(const QString& Text, int32_t SelStart, int32_t& Pos, QString& Function);
// Text after the text function at Pos (Old, from TextFunctionAt) has become New; Caret gets the
// 0-based caret position for an empty text, -1 otherwise.
QString ApplyTextFunction(const QString& Text, int32_t Pos, const QString& Old, const QString& New,
                          int32_t& Caret);

class TDlgDQOptionen : public QDialog
{
public:
    // The options of that data source.
    explicit TDlgDQOptionen(TSeriendruckInfo& SD, QWidget* Parent = nullptr);
    ~TDlgDQOptionen() override;

    // True when closed with "Übernehmen".
    static bool Execute(TSeriendruckInfo& SD, QWidget* Parent = nullptr);

    // The text-function dialog: gets the preview expression and the function under the caret,
    // returns the new function text; false when cancelled. Unset: the text-part buttons are hidden.
    using TTextFunctionDialog = std::function<bool(const QString& Expression, QString& Function)>;
    static void SetTextFunctionDialog(TTextFunctionDialog Dialog);
    // The shared pictures: Index of the menu pictures, or of the button pictures when Button.
    // Unset: the buttons show their letters.
    static std::function<QIcon(int32_t Index, bool Button)> Picture;

    struct TRow
    {
        QComboBox* CBFeld = nullptr;
        TErrorEdit* EdtPart = nullptr;
        QToolButton* BtnPart = nullptr;
        QComboBox* CBComp = nullptr;
        QToolButton* BtnCaseIgnore = nullptr;
        QLineEdit* EdtValue = nullptr;
        QToolButton* BtnFunc = nullptr;
        QComboBox* CBOpp = nullptr; // rows 2 … 5
        int32_t OldIdx = 0;
        QString PartParam;
        int32_t InsPos = 0;
        bool AutoText = false;
        int32_t SelStart = 0;
        int32_t SelLength = 0;
    };

    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnLoeschen = nullptr;
    QPushButton* BtnHilfe = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TSFilter = nullptr;
    QWidget* TSFeldInhalte = nullptr;
    TInputGrid* IGFeldInhalte = nullptr;
    QWidget* TSSort = nullptr;
    TPelCheckPanel* CPUseFilter = nullptr;
    std::array<TRow, 5> Rows;
    QGroupBox* GBSort1 = nullptr;
    QComboBox* CBSort1 = nullptr;
    QWidget* PnSortType1 = nullptr;
    QRadioButton* RBSortAsc1 = nullptr;
    QRadioButton* RBSortDesc1 = nullptr;
    QGroupBox* GBSort2 = nullptr;
    QComboBox* CBSort2 = nullptr;
    QWidget* PnSortType2 = nullptr;
    QRadioButton* RBSortAsc2 = nullptr;
    QRadioButton* RBSortDesc2 = nullptr;

    // Row k (0-based) given entry E of its field box, with the rows' enabling and shifting.
    void SetFeldEntry(int32_t K, int32_t E);
    void SetCaseIgnore(int32_t K, bool Pressed);
    int32_t HelpTopic() const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void reject() override;

private:
    // Index into the button (text-function and case buttons: the menu pictures) and its picture.
    static void ShowPicture(QToolButton* Btn, int32_t Index, bool Button);
    struct TSettings;

    TSeriendruckInfo& FSD;

    void BuildFilterPage();
    void BuildSortPage();
    TInputGrid* BuildFeldInhalte(QWidget* Page);
    // Prefix, the first record's value through the text part, suffix.
    QString FeldInhaltErgebnis(int32_t Row) const;
    // The first record's value of the field on Row.
    QString ErsterWert(int32_t Row) const;
    void FillBoxes();
    void Load();
    void Store();
    void EnableRow(int32_t K);
    void DisableRow(int32_t K);
    void FindPartFunction(int32_t K);
    void EditPartFunction(int32_t K);
    // Runs the text-function dialog on the function Part at InsPos of Text, with the field value
    // Value; true and the changed Text (Caret as ApplyTextFunction gives it) when confirmed.
    static bool TextFunctionDialogSet();
    static bool EditTextFunction(const QString& Value, QString& Text, int32_t InsPos, const QString& Part,
                                 int32_t& Caret);
    // The text function under the caret of the grid's text-part editor on Row, else at its end.
    void FindFeldInhaltFunction(int32_t Row);
    void EditFeldInhaltFunction(int32_t Row);
    void FindValueCode(int32_t K);
    void CPUseFilterChecked();
    void BtnLoeschenClick();
    void PageControl1Change();
    void CBSort1Change();
    void CBSort2Change();
    void BtnOKClick();

    QStringList FPraefixe;
    QStringList FTextteile;
    QStringList FSuffixe;
    QStringList FFieldValues;
    QString FPart0Param;
    int32_t FInsPos0 = 0;
    std::unique_ptr<TSettings> FOpened;
    bool FStored = false;
    bool FLoading = false;
};
