// The edit window of a topic: a copy of the shown topic in the HTML control's edit mode. The
// help file is never written; the text is saved as an HTML file, which closing with changes
// offers.
#pragma once

#include <QtWidgets/QMainWindow>

#include <cstdint>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class TPelHTMLEdit;
class THtmlEditSurface;
class THtmlListTempl;
class TDlgFindReplace;
class TFileOps;
namespace CssStuff {
class TFontTempl;
class TFormatTempl;
enum TTextAlign : uint8_t;
} // namespace CssStuff

class TFrmTopicEdit : public QMainWindow
{
public:
    explicit TFrmTopicEdit(QWidget* Parent = nullptr);

    void SetTopic(const QString& Html, const QString& Title);
    TPelHTMLEdit* Editor() const { return FEdit; }
    THtmlEditSurface* Surface() const { return FSurface; }
    // Writes the text without the editor's marks; a failure is shown through Inform with the
    // step that failed and its cause, the old file left as it was.
    bool SaveAs(const QString& FileName);
    // Asks for a file name; false when cancelled or not written.
    bool SaveAsDialog();
    // Into the file saved last, else as SaveAsDialog.
    bool Save();
    // The HTML a save writes: the editor's marks (contenteditable, the targets' visibility) gone.
    QString SavedHtml() const;
    const QString& FileName() const { return FFileName; }

    // Questions the window asks; tests answer them. Yes answers true.
    std::function<bool(const QString& Question)> Ask;
    // Save, discard or stay: QMessageBox::Yes, No or Cancel.
    std::function<int(const QString& Question)> AskSave;
    // The file to save to, Suggested offered; empty when cancelled.
    std::function<QString(const QString& Suggested)> AskFileName;
    // Messages the window shows; tests read them.
    std::function<void(const QString& Message)> Inform;

    // Templates: the folder of the global template files (ending in a separator), read on opening.
    void LoadTemplates(const QString& Folder);
    // Each runs on the selected paragraphs as one command.
    void ApplyFormatTemplate(const CssStuff::TFormatTempl* Templ);
    void ApplyFontTemplate(const CssStuff::TFontTempl* Templ);
    void SetAlignment(CssStuff::TTextAlign Align);
    // A new or found format template named Name from the paragraph at the caret, put on it.
    CssStuff::TFormatTempl* MakeFormatTemplate(const QString& Name);
    // Reason, when given, tells why the file could not be written.
    bool SaveCssFile(const QString& FileName, QString* Reason = nullptr);
    // The file operations the saves use; none: the system's. Tests make them fail.
    TFileOps* FileOps = nullptr;

    // Lists and tables, each as one command on the selected paragraphs or the caret's table.
    // Errors are shown through Inform.
    void ToggleList(const THtmlListTempl* Templ);
    void ChangeIndent(bool Increase);
    bool InsertTable(int Rows, int Columns);
    void TableCommand(int Which);
    enum : int { tcAppendRow, tcJoinAbove, tcSplitHere, tcToText, tcDelete };
    // "Suchen und Ersetzen ...": the window's one dialog, opened beside the text.
    TDlgFindReplace* ShowFindDialog();

    // Spelling: the languages are read once per run from Folder (LanguageDic.ini and the user
    // dictionaries); "de-DE" is the language of text that names none.
    static void LoadLanguages(const QString& Folder);
    void SetSpellCheck(bool On);
    // The next marked word, shown and selected; false when there is none.
    bool NextSpellError();
    QString SpellStatus() const;
    QAction* SpellCheckAction() const { return FSpellCheck; }
    QMenu* EditMenu() const { return FEditMenu; }

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateMenus();
    void UpdateFormatChecks();
    void FillTemplateMenus();
    void FillListMenu();

    TPelHTMLEdit* FEdit = nullptr;
    THtmlEditSurface* FSurface = nullptr;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
    QMenu* FFormatMenu = nullptr;
    QMenu* FFontMenu = nullptr;
    QMenu* FListMenu = nullptr;
    QMenu* FEditMenu = nullptr;
    QAction* FSpellCheck = nullptr;
    QLabel* FSpellStatus = nullptr;
    void UpdateSpellStatus();
    TDlgFindReplace* FFindDialog = nullptr;
    QString FFileName;
    QString FTitle;
    bool FSpellUpdatePending = false;
};
