// The edit window of a topic: a copy of the shown topic in the HTML control's edit mode. The
// help file is never written; the text can be saved as an HTML file.
#pragma once

#include <QtWidgets/QMainWindow>

class QAction;
class TPelHTMLEdit;
class THtmlEditSurface;

class TFrmTopicEdit : public QMainWindow
{
public:
    explicit TFrmTopicEdit(QWidget* Parent = nullptr);

    void SetTopic(const QString& Html, const QString& Title);
    TPelHTMLEdit* Editor() const { return FEdit; }
    THtmlEditSurface* Surface() const { return FSurface; }
    bool SaveAs(const QString& FileName);
    // Asks for a file name; false when cancelled or not written.
    bool SaveAsDialog();

    // Questions the window asks; tests answer them. Yes answers true.
    std::function<bool(const QString& Question)> Ask;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateMenus();
    void UpdateFormatChecks();

    TPelHTMLEdit* FEdit = nullptr;
    THtmlEditSurface* FSurface = nullptr;
    QAction* FBold = nullptr;
    QAction* FItalic = nullptr;
    QAction* FUnderline = nullptr;
};
