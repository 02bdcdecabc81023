// A text edit restricted by a mask of fixed positions or by a class of characters.
#pragma once

#include "foundation/MaskTypes.h"
#include "foundation/widgets/MaskedEdit.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;

using TMaskedText = QString;
using TEditMask = QString;

using TMyEMEShowAllowed = std::function<void(QObject* Sender, const QString& AllowedKeys)>;
using TMyEMEComplete = std::function<void(QObject* Sender, int32_t Pos, QString& Text)>;
using TMyEMEError = std::function<void(QObject* Sender, int32_t Pos)>;

// The default placeholder of an empty input position.
constexpr char16_t DefaultMaskBlank = u'\u02FD';

// The hint of a mask type and of a mask character; empty for a literal.
QString MaskTypeHint(TMyExtMaskType Type, bool BlanksAllowed);
QString MaskCharHint(QChar MaskChar);

// The mask, the shown text with its caret and selection, and every editing rule, without a window.
// Positions are indexes into the shown text.
class TMyExtMaskLogic
{
public:
    TMyExtMaskLogic();

    TMyExtMaskType MaskType() const { return FMaskType; }
    void SetMaskType(TMyExtMaskType Value);
    TEditMask EditMask() const { return FEditMask; }
    void SetEditMask(const TEditMask& Value);
    QChar Blank() const { return FBlank; }
    int32_t MaskPositions() const { return int32_t(FPositions.size()); }
    // The number of mask positions in mask mode, the stored value otherwise.
    int32_t MaxLength() const;
    void SetMaxLength(int32_t Value);
    bool KeepLiterals() const { return FKeepLiterals; }
    int32_t MinLength() const { return FMinLength; }
    void SetMinLength(int32_t Value);
    bool BlanksAllowed = false;
    bool ReadOnly = false;
    bool IsMasked() const { return FMaskType == mtMaske && !FEditMask.isEmpty(); }
    bool IsLiteral(int32_t Pos) const;

    // The shown text with blanks and literals.
    QString EditText() const { return FEditText; }
    // A text change from outside: becomes the old value; a caret on a literal moves on.
    void SetEditText(const QString& Value);
    TMaskedText Text() const;
    void SetText(const TMaskedText& Value);
    bool Modified = false;
    QString OldValue;

    int32_t SelStart() const { return FSelStart; }
    int32_t SelLength() const { return FSelLength; }
    int32_t CaretPos() const { return FCaretPos; }
    // Takes a selection made elsewhere (mouse, platform keys) without the caret model.
    void SetSelection(int32_t Start, int32_t Length, int32_t Caret);
    // The caret model: literals skipped, overwrite positions selected, the allowed characters reported.
    void PlaceCaret(int32_t Pos);
    // The hint at the caret; false when there is none to report (beyond the last mask position).
    bool AllowedAtCaret(QString& Hint) const;
    std::function<void(const QString& AllowedKeys)> OnShowAllowed;

    // A typed character; false when it was rejected (after a beep).
    bool TypeChar(char32_t Ch);
    enum TMoveKey
    {
        mkLeft,
        mkRight,
        mkHome,
        mkEnd,
        mkShiftHome,
        mkShiftEnd
    };
    void MoveKey(TMoveKey Key);
    // Delete (Backspace false) and Backspace.
    void DeleteKey(bool Backspace);
    // The selected text; the selection is deleted as by Delete.
    QString CutSelection();
    // Mask mode and filtered type mode; false when the platform should paste unfiltered.
    bool Paste(const QString& Clip);
    // Esc: the old value again; false when there was nothing to undo.
    bool RevertText();
    // The first position that is not filled correctly.
    bool CheckText(const QString& Text, int32_t& Pos) const;
    // Every blank replaced by the fill of its position.
    void AutoCompleteFill();
    // No input position filled (mask mode), Text blank after trimming (type mode).
    bool IsEmpty() const;

private:
    struct TPosition
    {
        QChar Ch;
        bool Literal;
    };
    void ParseMask(const QString& Mask);
    QString InputChars() const;
    QString FormatInput(const QString& Input, QChar BlankCh) const;
    bool TestTypeChar(char32_t& Ch) const;
    void Replace(int32_t Start, int32_t Length, const QString& With);
    void BlankSelection();
    int32_t NextLiteral(int32_t Pos) const;
    int32_t EndPos() const;

    TMyExtMaskType FMaskType = mtAlleZeichen;
    TEditMask FEditMask;
    QChar FBlank = QChar(DefaultMaskBlank);
    std::vector<TPosition> FPositions;
    int32_t FMaxLength = 0;
    bool FKeepLiterals = true;
    int32_t FMinLength = 0;
    QString FEditText;
    int32_t FSelStart = 0;
    int32_t FSelLength = 0;
    int32_t FCaretPos = 0;
};

class TMyExtMaskEdit : public QLineEdit
{
public:
    explicit TMyExtMaskEdit(QWidget* AOwner = nullptr);

    TMyExtMaskType MaskType() const { return FLogic.MaskType(); }
    void SetMaskType(TMyExtMaskType Value);
    TEditMask EditMask() const { return FLogic.EditMask(); }
    void SetEditMask(const TEditMask& Value);
    int32_t MaxLength() const { return FLogic.MaxLength(); }
    void SetMaxLength(int32_t Value);
    int32_t MinLength() const { return FLogic.MinLength(); }
    void SetMinLength(int32_t Value);
    bool AutoComplete = false;
    bool BlanksAllowed() const { return FLogic.BlanksAllowed; }
    void SetBlanksAllowed(bool Value) { FLogic.BlanksAllowed = Value; }
    bool EmptyAllowed = false;
    // Leaving the edit towards this button skips every exit check; the button's "Tag" property then
    // holds this edit.
    QPointer<QAbstractButton> CancelButton;
    TMyEMEShowAllowed OnShowAllowed;
    TMyEMEComplete OnComplete;
    TMyEMEError OnError;
    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    bool IsMasked() const { return FLogic.IsMasked(); }
    QString EditText() const { return FLogic.EditText(); }
    TMaskedText Text() const { return FLogic.Text(); }
    void SetText(const TMaskedText& Value);
    void Clear() { SetText(QString()); }
    int32_t GetTextLen() const { return int32_t(Text().size()); }
    bool Modified() const { return FLogic.Modified; }
    TMyExtMaskLogic& Logic() { return FLogic; }

    virtual bool CanModifyText() { return true; }
    virtual void RevertText();
    virtual bool CheckText(const QString& AText, int32_t& Pos);
    virtual void RaiseInputError();
    virtual void ValidateEdit();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void SyncWindow();
    void TakeSelection();
    void PrepareEdit();
    void CutToClipboard();
    void PasteFromClipboard();
    void DeleteSelection();

    TMyExtMaskLogic FLogic;
    int32_t FButtonDownX = 0;
    TEditVisit FVisit;
    bool FSyncing = false;
};
