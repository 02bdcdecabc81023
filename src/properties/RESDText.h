// A small rich-text edit for serial-print texts: plain text whose characters carry underline
// and protection. Changes of protected text from keys, the input method, paste, drop and cut
// are put to OnProtectChange first and dropped when it refuses.
#pragma once

#include "controls/MyRichEdit.h"

#include <QtGui/QTextFormat>

#include <cstdint>
#include <functional>

class QKeyEvent;
class QMimeData;

// The character property that marks protected text, as the data source marks references.
constexpr int RESDProtectedProperty = RichTextDoc::ProtectedProperty;

class RESDText : public TMyRichEdit
{
public:
    explicit RESDText(QWidget* AOwner = nullptr);
    ~RESDText() override;

    // The text with line breaks as "\r\n"; positions count a line break as one character.
    QString Text() const;
    void SetText(const QString& Value);
    // The text as positions count it, line breaks as "\n".
    QString PlainText() const;
    int32_t TextLength() const;
    // The character at Pos, or a null character outside the text.
    QChar CharAt(int32_t Pos) const;

    int32_t SelStart() const;
    int32_t SelLength() const;
    // Selects Length characters from Start (the caret stays at the end).
    void SetSel(int32_t Start, int32_t Length);
    void SetSelStart(int32_t Value) { SetSel(Value, 0); }
    QString SelText() const;
    // Replaces the selection with the insertion attributes, caret after the new text.
    void SetSelText(const QString& Value);

    // Whether the character at Pos is underlined (false outside the text); protection is the
    // rich edit's (IsProtected, TouchesProtected, MayChange).
    bool IsUnderline(int32_t Pos) const;

    // The selection's attributes; with no selection those of the next insertion.
    void SetSelProtected(bool Value);
    void SetSelUnderline(bool Value);
    // Clears protection and underline of the selection (and of the next insertion).
    void ClearSelAttributes();
    bool InsertProtected() const;
    bool InsertUnderline() const;

    // Whether Start .. End is exactly one »Name« reference.
    bool IsWholeReference(int32_t Start, int32_t End) const;
    // Puts the reference »Name« over the selection, underlined and protected, caret after it;
    // refused (false) where it would change protected text OnProtectChange does not allow.
    bool InsertReference(const QString& Name);

    // The paragraphs' alignment and that of new text.
    void SetParagraphAlignment(Qt::Alignment Value);

    // Asked before protected text changes (Start, End of the change); true lets it happen.
    std::function<bool(RESDText* Sender, int32_t Start, int32_t End)> OnProtectChange;
    // Before the edit handles a key; true when the handler has taken it.
    std::function<bool(RESDText* Sender, QKeyEvent* Key)> OnKeyDown;
    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnSelectionChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* Source) const override;
    void insertFromMimeData(const QMimeData* Source) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    // Typed text next to a reference starts unformatted.
    void PlainInsertFormat();
};
