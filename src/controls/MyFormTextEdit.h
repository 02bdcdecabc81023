// The on-screen editor of a formatted text: a copy of the host's text drawn off screen at one
// and a half times its printed size, two scroll bars, keys, mouse and a context menu mapped to
// the text model's caret and selection.
#pragma once

#include "properties/DlgSonderzeichen.h"
#include "text/MyFormText.h"

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QScrollBar;
class TExtClipboard;
class TGPBitmap;
class TMyFormCaretPos;
class TMyFormParaAttributes;
class TMyFormTextAttributes;
class TMyFormTextEdit;
class TTimerClock;

// A scroll bar of the editor with the rules of a scrolling window's bars.
class TMFTEScrollBar
{
public:
    TMFTEScrollBar(TMyFormTextEdit* Control, Qt::Orientation Kind);

    void Assign(const TMFTEScrollBar& Source);
    Qt::Orientation Kind() const { return FKind; }
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value) { FIncrement = Value; }
    int32_t PageIncrement() const { return FPageIncrement; }
    int32_t Position() const { return FPosition; }
    // Clamped to 0 … CalcRange.
    void SetPosition(int32_t Value);
    int32_t Range() const { return FRange; }
    void SetRange(int32_t Value) { FRange = std::max(0, Value); }
    int32_t CalcRange() const { return FCalcRange; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    // The position, or 0 while the bar is not shown.
    int32_t ScrollPos() const;
    bool Shown() const;
    QScrollBar* Bar() const { return FBar; }
    // Ranges and page from the visible size; shows or hides the bar.
    void Update(int32_t VisibleSize);

private:
    TMyFormTextEdit* FControl;
    QScrollBar* FBar;
    Qt::Orientation FKind;
    int32_t FIncrement = 8;
    int32_t FPageIncrement = 80;
    int32_t FPosition = 0;
    int32_t FRange = 0;
    int32_t FCalcRange = 0;
    bool FVisible = true;
    bool FTracking = false;
};

class TMyFormTextEdit : public QWidget, public TCharFormTextTarget
{
public:
    // Without a clock the change notification uses the event loop's timers.
    explicit TMyFormTextEdit(QWidget* AOwner = nullptr, TTimerClock* Clock = nullptr);
    ~TMyFormTextEdit() override;

    float EditWidth() const { return FEditWidth; }
    void SetEditWidth(float Value);
    float EditHeight() const { return FEditHeight; }
    void SetEditHeight(float Value);
    void SetEditSize(float Width, float Height);
    int32_t BmpWidth() const { return FBmpWidth; }
    int32_t BmpHeight() const { return FBmpHeight; }

    TMyFormText* FormText() const { return FFormText.get(); }
    // Edits a copy that writes its changes back into Value.
    void SetFormText(TMyFormText* Value);
    TMyFormCaretPos* CaretPos() const { return FCaretPos.get(); }

    QString SelText() const;
    void SetSelText(const QString& Value);
    TMyFormTextAttributes* RangeTextAttributes() const;
    TMyFormParaAttributes* RangeParaAttributes() const;

    bool NoSource() const { return FNoSource; }
    void SetNoSource(bool Value);
    const QString& NoSourceText() const { return FNoSourceText; }
    void SetNoSourceText(const QString& Value);

    void InsertVariable(const QString& VarName);
    void InsertFunction(const QString& FuncText);
    void InsertText(const QString& Text);
    void InsertChar(QChar Ch, const QString& FontName) override;
    void ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName);
    void ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText);
    QString AktFontname() const override;
    QString FirstLineText() const;
    bool IsEmpty() const;
    // Marks the text for layout and repaints.
    void Update();
    // Delivers typing the change timer still holds back.
    void FlushChange();

    // The window's client area without the bars, and inside it the area the text is shown in.
    QRect WindowClientRect() const;
    QRect ClientRect() const;
    TMFTEScrollBar& HorzScrollBar() { return *FHorzScrollBar; }
    TMFTEScrollBar& VertScrollBar() { return *FVertScrollBar; }
    // The off-screen picture; null until painted.
    const QImage& Picture() const { return FPicture; }
    bool Invalide() const { return FInvalide; }
    bool NeedsRepaint() const { return FRepaint; }

    QMenu* PopupMenu() const { return FPopupMenu; }
    // Enables the menu entries as just before the menu opens.
    void PreparePopup();
    // The clipboard used by the commands; the program's by default.
    void SetClipboard(TExtClipboard* Value) { FClipboard = Value; }

    // The picture of a program action for the context menu; set by the program at start.
    static std::function<QIcon(const QString& ActionName)> MenuIcon;

    std::function<void(TMyFormTextEdit* Sender)> OnChange;
    // Every edit at once, before the delayed OnChange.
    std::function<void(TMyFormTextEdit* Sender)> OnInput;
    std::function<void(TMyFormTextEdit* Sender)> OnSelChange;
    std::function<void(TMyFormTextEdit* Sender, TMyFormTextVariable* VarPart)> OnVarSelected;
    std::function<void(TMyFormTextEdit* Sender, TMyFormTextFunction* FuncPart)> OnFuncSelected;
    std::function<void(TMyFormTextEdit* Sender, const QString& FuncText, bool& IsFuncText)> OnFuncTextOK;

    // Scrolls the caret into view; true when a position changed.
    bool ScrollToCaret();
    void UpdateCaretPos(bool UpdatePos, bool ShiftPressed, bool NoScroll = false);
    void UpdateScrollBars();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    class TCaretWindow;
    void CalcBitmapSize();
    void DiscardBitmap();
    void Changed();
    void PaintNoSource(QPainter& Painter);
    void DrawBitmap();
    void Undo();
    void Copy();
    void Cut();
    void Paste();
    void DeleteAtCaret();
    void SelectAll();
    QPoint CaretOffset() const;
    QPoint BitmapPoint(const QPoint& WidgetPoint) const;

    std::unique_ptr<TMFTEScrollBar> FHorzScrollBar;
    std::unique_ptr<TMFTEScrollBar> FVertScrollBar;
    bool FUpdatingScrollBars = false;
    QMenu* FPopupMenu = nullptr;
    QAction* FMIUndo = nullptr;
    QAction* FMICut = nullptr;
    QAction* FMICopy = nullptr;
    QAction* FMIPaste = nullptr;
    QAction* FMIDelete = nullptr;
    QAction* FMISelectAll = nullptr;
    float FEditHeight = 0;
    float FEditWidth = 0;
    int32_t FBmpHeight = 0;
    int32_t FBmpWidth = 0;
    std::unique_ptr<TMyFormText> FFormText;
    std::unique_ptr<TMyFormCaretPos> FCaretPos;
    std::unique_ptr<TCaretWindow> FCaretWindow;
    std::unique_ptr<TGPBitmap> FBmpBuffer;
    QImage FPicture;
    bool FInvalide = true;
    bool FRepaint = false;
    bool FNoSource = false;
    QString FNoSourceText;
    TExtClipboard* FClipboard = nullptr;
};
