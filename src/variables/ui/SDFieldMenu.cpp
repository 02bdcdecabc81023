/*
 * Offers a data source's fields as menu actions and highlights field references in a text edit.
 * The two functions share no state: the menu reports a choice through the caller's callback, while
 * the marking works on whatever text the edit holds when it is called.
 */
#include "variables/ui/SDFieldMenu.h"

#include "variables/Seriendruck.h"

#include <QtGui/QTextCharFormat>
#include <QtGui/QTextCursor>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>

namespace {

// The pair points inwards, so U+00BB opens a reference and U+00AB closes it.
constexpr QChar RefOpen = QChar(0x00BB);  // »
constexpr QChar RefClose = QChar(0x00AB); // «
// The character property that marks a reference in an edit as protected.
constexpr int ProtectedProperty = QTextFormat::UserProperty + 0x5D;

} // namespace

void CreateFieldMenu(const TSeriendruckInfo& Info, QMenu* PopupMenu, const TSDNotifyEvent& OnClickProc)
{
    if (!PopupMenu)
        return;
    PopupMenu->clear();
    for (int32_t i = 0; i < Info.FieldCount(); ++i) {
        const QString& name = Info.GetFieldInfo(i)->FFieldName;
        if (name.isEmpty())
            continue;
        QAction* item = PopupMenu->addAction(name);
        // The index counts unnamed fields too, although they get no action: fields "A", "" and "B"
        // give the data 0 and 2.
        item->setData(i);
        // The callback is captured by value, so it may outlive the caller's. With the action as
        // context, the connection ends when the action is destroyed.
        if (OnClickProc)
            QObject::connect(item, &QAction::triggered, item, [OnClickProc, item] { OnClickProc(item); });
    }
}

void MarkSDFields(QTextEdit* RichEdit)
{
    if (!RichEdit)
        return;
    // One snapshot serves the whole loop, because formatting leaves the characters and so the
    // offsets unchanged.
    const QString text = RichEdit->document()->toPlainText();
    QTextCursor cursor(RichEdit->document());
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = text.indexOf(RefOpen, pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(RefClose, open + 1);
        // An opening mark without a closing one ends the search: the edit's cursor goes to the
        // start, and references marked earlier stay marked.
        if (close < 0) {
            QTextCursor start = RichEdit->textCursor();
            start.setPosition(0);
            RichEdit->setTextCursor(start);
            break;
        }
        cursor.setPosition(int(open));
        // One past the closing mark, so both marks are included: in "a»B«c" open is 1, close is 3,
        // and 1 to 4 is selected.
        cursor.setPosition(int(close + 1), QTextCursor::KeepAnchor);
        QTextCharFormat mark;
        mark.setFontUnderline(true);
        mark.setProperty(ProtectedProperty, true);
        // Merging sets just these two properties and keeps the font, size and colour of the text.
        cursor.mergeCharFormat(mark);
        pos = close + 1;
    }
    // Typing after a reference starts unformatted.
    QTextCharFormat plain = RichEdit->currentCharFormat();
    plain.setFontUnderline(false);
    plain.clearProperty(ProtectedProperty);
    RichEdit->setCurrentCharFormat(plain);
}
