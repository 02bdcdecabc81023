/*
 * Edits plain text in which references such as »Ort« are runs of ordinary characters whose format
 * carries RESDProtectedProperty and an underline. Key presses, input methods, pastes and drops
 * each work out the range they would change and ask MayChange before QTextEdit or a cursor alters
 * the document. The programmatic setters change the text without asking, apart from
 * InsertReference, which puts its question to OnProtectChange itself. Since Qt carries a
 * character's format on to text typed behind it, PlainInsertFormat is run wherever new text could
 * otherwise inherit protection. Positions are document positions, where a paragraph break counts
 * as one character.
 */
#include "properties/RESDText.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>

namespace {

// Pos must lie below the text length, since the cursor is placed one further; IsUnderline checks
// this before calling.
QTextCharFormat FormatAt(const QTextDocument* Doc, int32_t Pos)
{
    // The cursor's format after moving past Pos is that of the character at Pos.
    QTextCursor cursor(const_cast<QTextDocument*>(Doc));
    cursor.setPosition(Pos + 1);
    return cursor.charFormat();
}

} // namespace

RESDText::RESDText(QWidget* AOwner) : TMyRichEdit(AOwner)
{
    // the editor's own paths (its menu, its keys) ask the same question
    TMyRichEdit::OnProtectChange = [this](QObject*, int32_t Start, int32_t End, bool& Allow) {
        // Without a handler the answer is no, so protected text stays unchangeable until the host
        // sets OnProtectChange.
        Allow = OnProtectChange && OnProtectChange(this, Start, End);
    };
    document()->setDocumentMargin(4);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QObject::connect(this, &QTextEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    QObject::connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (OnSelectionChange)
            OnSelectionChange(this);
    });
    // A move that also changes the selection raises both signals, so OnSelectionChange may run
    // twice for one action.
    QObject::connect(this, &QTextEdit::selectionChanged, this, [this] {
        if (OnSelectionChange)
            OnSelectionChange(this);
    });
}

RESDText::~RESDText() = default;

QString RESDText::PlainText() const
{
    return document()->toPlainText();
}

// Breaks come out as CR LF, so offsets into this string are not document positions: two one-letter
// lines give 4 characters here but a TextLength of 3.
QString RESDText::Text() const
{
    QString text = PlainText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void RESDText::SetText(const QString& Value)
{
    QString text = Value;
    // The pair is replaced before the lone CR; the other way round each CR LF would turn into two
    // line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    // Replacing the selected document through a cursor keeps the undo history, which setPlainText
    // would discard.
    cursor.insertText(text, currentCharFormat());
    setTextCursor(cursor);
}

int32_t RESDText::TextLength() const
{
    return int32_t(PlainText().size());
}

// Outside the text the result is a null QChar, which matches neither reference mark, so
// IsWholeReference needs no range check of its own.
QChar RESDText::CharAt(int32_t Pos) const
{
    const QString text = PlainText();
    if (Pos < 0 || Pos >= text.size())
        return QChar();
    return text.at(Pos);
}

int32_t RESDText::SelStart() const
{
    return textCursor().selectionStart();
}

int32_t RESDText::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

// Out-of-range values are clamped, not refused: in a text of 10 characters, SetSel(8, 5) selects 8
// to 10, and a negative length just places the caret.
void RESDText::SetSel(int32_t Start, int32_t Length)
{
    const int32_t length = TextLength();
    Start = std::clamp(Start, 0, length);
    const int32_t end = std::clamp(Start + std::max(Length, 0), Start, length);
    QTextCursor cursor = textCursor();
    cursor.setPosition(Start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RESDText::SelText() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

// Replaces the selection, or inserts at the caret, in the current insertion format;
// InsertReference relies on that for its underline.
void RESDText::SetSelText(const QString& Value)
{
    QString text = Value;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor = textCursor();
    cursor.insertText(text, currentCharFormat());
    setTextCursor(cursor);
}

bool RESDText::IsUnderline(int32_t Pos) const
{
    if (Pos < 0 || Pos >= TextLength())
        return false;
    return FormatAt(document(), Pos).fontUnderline();
}

// With no selection only the insertion format changes, so the setting applies to text inserted
// next.
void RESDText::SetSelProtected(bool Value)
{
    QTextCharFormat format;
    format.setProperty(RESDProtectedProperty, Value);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

void RESDText::SetSelUnderline(bool Value)
{
    QTextCharFormat format;
    format.setFontUnderline(Value);
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

void RESDText::ClearSelAttributes()
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        const int32_t start = cursor.selectionStart();
        const int32_t end = cursor.selectionEnd();
        for (int32_t i = start; i < end; ++i) {
            QTextCursor one(document());
            one.setPosition(i);
            one.setPosition(i + 1, QTextCursor::KeepAnchor);
            // The complete format is read, reduced and set again because merging can add or
            // overwrite a property but not remove one.
            QTextCharFormat format = one.charFormat();
            format.clearProperty(RESDProtectedProperty);
            format.setFontUnderline(false);
            one.setCharFormat(format);
        }
    }
    PlainInsertFormat();
}

// Only the two outer characters are compared; what lies between them is not looked at.
bool RESDText::IsWholeReference(int32_t Start, int32_t End) const
{
    return End > Start && CharAt(Start) == QChar(0x00BB) && CharAt(End - 1) == QChar(0x00AB);
}

// Returns false with the text unchanged if the range touches a reference and the handler is absent
// or refuses. Otherwise "Ort" inserted at 5 becomes »Ort« at positions 5 to 9, with the caret left
// at 10.
bool RESDText::InsertReference(const QString& Name)
{
    const int32_t pos = SelStart();
    const int32_t end = pos + SelLength();
    // A reference never goes into another one.
    if (TouchesProtected(pos, end) && !(OnProtectChange && OnProtectChange(this, pos, end)))
        return false;
    const int32_t length = int32_t(Name.size()) + 2;
    // Set before the insertion so that the new text takes the underline along; protection follows
    // once the text is there and can be selected.
    SetSelUnderline(true);
    SetSelText(QChar(0x00BB) + Name + QChar(0x00AB));
    SetSel(pos, length);
    SetSelProtected(true);
    SetSel(pos + length, 0);
    // Nothing is selected now, so this only resets the insertion format; without it, text typed
    // next would continue the reference.
    ClearSelAttributes();
    return true;
}

bool RESDText::InsertProtected() const
{
    return currentCharFormat().boolProperty(RESDProtectedProperty);
}

bool RESDText::InsertUnderline() const
{
    return currentCharFormat().fontUnderline();
}

// Aligns every paragraph through a cursor of its own, which leaves the user's selection alone.
void RESDText::SetParagraphAlignment(Qt::Alignment Value)
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Value);
    cursor.mergeBlockFormat(format);
    setAlignment(Value);
}

void RESDText::PlainInsertFormat()
{
    QTextCharFormat format = currentCharFormat();
    format.clearProperty(RESDProtectedProperty);
    format.setFontUnderline(false);
    setCurrentCharFormat(format);
}

void RESDText::keyPressEvent(QKeyEvent* e)
{
    // The host sees the key first, and a key it handles goes no further.
    if (OnKeyDown && OnKeyDown(this, e)) {
        e->accept();
        return;
    }
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    int32_t start = 0;
    int32_t end = 0;
    if (KeyRange(e, start, end)) {
        if (e->matches(QKeySequence::Paste)) {
            // Checked where the clipboard's text is inserted.
            QTextEdit::keyPressEvent(e);
            return;
        }
        if (!MayChange(start, end)) {
            // Accepting the refused key keeps it from passing on to the parent widget.
            e->accept();
            return;
        }
        // Backspace, Delete and Enter carry control characters, not printable ones, so they skip
        // the replacement branch and reach QTextEdit directly.
        const bool typed = !e->text().isEmpty() && e->text().at(0).isPrint();
        if (typed && start != end && TouchesProtected(start, end)) {
            // Text typed over a reference does not take its attributes.
            QTextCursor cursor = textCursor();
            // The selection goes first because setCurrentCharFormat would format selected text
            // instead of just the caret; the base class then inserts the typed character there.
            cursor.removeSelectedText();
            setTextCursor(cursor);
            PlainInsertFormat();
        } else if (start == end && InsertProtected()) {
            // The caret stands where it would pick up a reference's format, for instance right
            // behind its closing mark.
            PlainInsertFormat();
        }
    }
    QTextEdit::keyPressEvent(e);
}

void RESDText::inputMethodEvent(QInputMethodEvent* e)
{
    // An event without commit text, preedit text or replacement changes nothing, so no question is
    // asked.
    if (!e->commitString().isEmpty() || !e->preeditString().isEmpty() || e->replacementLength() != 0) {
        const QTextCursor cursor = textCursor();
        int32_t start = cursor.selectionStart();
        int32_t end = cursor.selectionEnd();
        if (e->replacementLength() != 0) {
            // The replacement start is relative to the caret: at caret 10, a start of -3 and a
            // length of 3 give the range 7 to 10.
            start = std::max(0, start + e->replacementStart());
            end = std::min(TextLength(), std::max(end, start + e->replacementLength()));
        }
        if (!MayChange(start, end)) {
            e->accept();
            return;
        }
        if (InsertProtected() || (start != end && TouchesProtected(start, end)))
            PlainInsertFormat();
    }
    QTextEdit::inputMethodEvent(e);
}

bool RESDText::canInsertFromMimeData(const QMimeData* Source) const
{
    return Source && Source->hasText();
}

void RESDText::insertFromMimeData(const QMimeData* Source)
{
    if (!Source || !Source->hasText())
        return;
    const QTextCursor cursor = textCursor();
    if (!MayChange(cursor.selectionStart(), cursor.selectionEnd()))
        return;
    if (!cursor.hasSelection() && InsertProtected())
        PlainInsertFormat();
    // Plain text only: no formatting, hence no protection, comes in from outside.
    QTextCursor insert = textCursor();
    QTextCharFormat format = currentCharFormat();
    // The reset above is skipped when there is a selection, so the format is stripped here too;
    // otherwise text pasted over a reference could become part of it.
    format.clearProperty(RESDProtectedProperty);
    format.setFontUnderline(false);
    QString text = Source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    insert.insertText(text, format);
    setTextCursor(insert);
}

void RESDText::dragMoveEvent(QDragMoveEvent* e)
{
    const int32_t pos = cursorForPosition(e->position().toPoint()).position();
    // While dragging, a reference is refused as a target without consulting MayChange, which is
    // asked only on the drop.
    if (TouchesProtected(pos, pos)) {
        e->ignore();
        return;
    }
    QTextEdit::dragMoveEvent(e);
}

void RESDText::dropEvent(QDropEvent* e)
{
    const int32_t pos = cursorForPosition(e->position().toPoint()).position();
    // The range asked about is the drop point, not the current selection.
    if (!MayChange(pos, pos)) {
        e->ignore();
        return;
    }
    // Moving text out of its place deletes it there: the same veto applies.
    if (e->source() == this && e->dropAction() == Qt::MoveAction) {
        const QTextCursor cursor = textCursor();
        if (!MayChange(cursor.selectionStart(), cursor.selectionEnd())) {
            e->setDropAction(Qt::CopyAction);
        }
    }
    QTextEdit::dropEvent(e);
}

void RESDText::contextMenuEvent(QContextMenuEvent* e)
{
    // The caller owns the standard menu; the pointer deletes it after exec returns.
    std::unique_ptr<QMenu> menu(createStandardContextMenu(e->pos()));
    if (!menu)
        return;
    const QTextCursor cursor = textCursor();
    const int32_t start = cursor.selectionStart();
    const int32_t end = cursor.selectionEnd();
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if ((name == QLatin1String("edit-cut") || name == QLatin1String("edit-delete")) && start != end &&
            TouchesProtected(start, end)) {
            // Asked once the user picks the item; refused: nothing happens.
            QObject::disconnect(action, nullptr, nullptr, nullptr);
            const bool cut = name == QLatin1String("edit-cut");
            QObject::connect(action, &QAction::triggered, this, [this, start, end, cut] {
                if (!MayChange(start, end))
                    return;
                // The captured flag hides the method of the same name, hence the call through
                // this.
                if (cut)
                    this->cut();
                else
                    textCursor().removeSelectedText();
            });
        } else if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) {
            action->setEnabled(false);
        }
    }
    menu->exec(e->globalPos());
}
