// Tab and page controls whose tabs the program draws itself: a tab strip with per-tab font and
// hint, the dialogs' page control, and a page control whose tabs carry a check box that switches
// the page's controls on and off.
#pragma once

#include "foundation/StringList.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
class QFont;
class QHelpEvent;
class QPainter;
class TMyImageList;
class TCustomTabControl;
class TPelTabControl;
class TMyPageControl;
class TMyTabSheet;
class TCheckPageControl;
class TCheckTabSheet;

enum TTabPosition
{
    tpTop,
    tpBottom,
    tpLeft,
    tpRight
};

enum TCheckBoxState
{
    cbUnchecked,
    cbChecked,
    cbGrayed
};

using TTabNotify = std::function<void(QObject* Sender)>;
using TTabChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;
using TDrawTabEvent =
    std::function<void(TCustomTabControl* Control, int32_t TabIndex, const QRect& Rect, bool Active)>;
using TTabGetImageEvent = std::function<void(QObject* Sender, int32_t TabIndex, int32_t& ImageIndex)>;
using TGetTabFont = std::function<void(TPelTabControl* Sender, int32_t TabIndex, QFont& Font)>;
using TGetTabTextColor = std::function<void(TPelTabControl* Sender, int32_t TabIndex, QColor& Color)>;
using TGetTabHint = std::function<void(TPelTabControl* Sender, int32_t TabIndex, QString& HintStr)>;

// Handles the control's events before the control does; painting of tabs, pane and scroll arrows.
class TPelTabControlStyleHook
{
public:
    explicit TPelTabControlStyleHook(TCustomTabControl* AControl);
    virtual ~TPelTabControlStyleHook();

    // True when the event was handled here and the control must not see it.
    virtual bool HandleEvent(QEvent* e);
    TCustomTabControl* Control() const { return FControl; }
    // The tab scroll arrows, looked up among the control's children when first needed.
    QWidget* UpDown();

    virtual void Paint(QPainter& Canvas);
    virtual void DrawTab(QPainter& Canvas, int32_t Index);
    virtual void PaintUpDown();
    virtual void MouseEnter();
    virtual void MouseLeave();

    // The image and text rectangles of a tab rectangle (active: the tab is the active one).
    void LayoutTab(QPainter& Canvas, int32_t Index, const QRect& TabRect, bool Active, QRect& ImageRect,
                   QRect& TextRect) const;
    int32_t HotTab() const { return FHotTab; }
    bool MouseInControl() const { return FMouseInControl; }

protected:
    TCustomTabControl* FControl;
    QPointer<QWidget> FUpDownHandle;
    // The last tab drawn: its rectangle as drawn and its text rectangle.
    QRect FLastTabRect;
    QRect FLastTextRect;
    int32_t FHotTab = -1;
    bool FMouseInControl = false;
};

// Adds a 14 x 14 check box to every tab of a TCheckPageControl.
class TTabControlStyleHookCheckBox : public TPelTabControlStyleHook
{
public:
    explicit TTabControlStyleHookCheckBox(TCustomTabControl* AControl);

    bool HandleEvent(QEvent* e) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void DrawTab(QPainter& Canvas, int32_t Index) override;

    int32_t HotIndex() const { return FHotIndex; }
    int32_t Pressed() const { return FPressed; }

private:
    int32_t CheckBoxAt(const QPoint& P) const;

    int32_t FHotIndex = -1;
    int32_t FPressed = -1;
};

// The tab control's own hint window (not the program-wide one): it stays while the pointer
// stays on the tab it belongs to.
namespace MyTabCtrls {
class TMyHintWindow : public QLabel
{
public:
    explicit TMyHintWindow(QWidget* AOwner = nullptr);
    ~TMyHintWindow() override;

    void ActivateHint(const QPoint& GlobalPos, const QString& Hint);
    void ReleaseHint();
    bool Active() const { return isVisible(); }
    // True when the event ends the hint.
    bool IsHintMsg(QObject* Receiver, QEvent* e) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
};
} // namespace MyTabCtrls


// The tab row shared by the tab control and the page control: layout, scrolling, hit tests.
class TCustomTabControl : public QWidget
{
public:
    explicit TCustomTabControl(QWidget* AOwner = nullptr);
    ~TCustomTabControl() override;

    virtual int32_t TabCount() const = 0;
    virtual QString TabText(int32_t Index) const = 0;

    int32_t TabIndex() const { return FTabIndex; }
    // Selects a tab from code: no OnChanging, no OnChange.
    void SetTabIndex(int32_t Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value);
    // 0: from the font (and the images).
    int32_t TabHeight() const { return FTabHeight; }
    void SetTabHeight(int32_t Value);
    // 0: from the text.
    int32_t TabWidth() const { return FTabWidth; }
    void SetTabWidth(int32_t Value);
    TMyImageList* Images() const { return FImages; }
    // The tab height becomes the images' height + 8, or automatic without images.
    void SetImages(TMyImageList* Value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }

    int32_t LeftTab() const;
    void SetLeftTab(int32_t Value);

    // Control coordinates; a tab scrolled out of the row starts left of 0.
    QRect TabRect(int32_t Index) const;
    int32_t IndexOfTabAt(int32_t X, int32_t Y) const;
    // The area below (beside) the tab row.
    QRect DisplayRect() const;
    // Tabs at the left and right edges scroll by Delta tabs.
    void ScrollTabs(int32_t Delta);
    // The arrows that scroll an overflowing single-line row.
    QWidget* ScrollArrows() const { return FArrows; }
    bool TabsOverflow() const;
    virtual int32_t GetImageIndex(int32_t TabIndex) const;

    TPelTabControlStyleHook* StyleHook() const { return FStyleHook.get(); }
    // Pane frame around the display area.
    virtual bool PaneFrame() const { return true; }

    TTabNotify OnChange;
    TTabChangingEvent OnChanging;
    // After the control's size changed; the display area is laid out anew.
    TTabNotify OnResize;
    TTabGetImageEvent OnGetImageIndex;
    TDrawTabEvent OnBeforeDrawTab;

    // Inherited painting parts, called by the style hook.
    void PaintBackground(QPainter& Canvas);
    // Asks OnChanging, selects, fires OnChange; false when refused.
    bool SelectTabByUser(int32_t Index);

protected:
    virtual void CreateStyleHook();
    virtual bool CanChange();
    virtual void Change();
    virtual void TabsChanged();
    // The tab index was set from code.
    virtual void TabIndexSet() {}
    virtual void ApplyTabFont(int32_t Index, QFont& Font);
    virtual void ApplyTabTextColor(int32_t /*Index*/, QColor& /*Color*/) {}

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

    void UpdateLayout();
    int32_t RowHeight() const;
    int32_t RowCount() const;

    std::unique_ptr<TPelTabControlStyleHook> FStyleHook;

private:
    friend class TPelTabControlStyleHook;
    void LayoutTabs();
    int32_t TabExtent(int32_t Index) const;

    int32_t FTabIndex = -1;
    TTabPosition FTabPosition = tpTop;
    bool FMultiLine = false;
    int32_t FTabHeight = 0;
    int32_t FTabWidth = 0;
    bool FHotTrack = true;
    TMyImageList* FImages = nullptr;
    QWidget* FArrows = nullptr;
    int32_t FFirstTab = 0;
    int32_t FRows = 1;
    std::vector<QRect> FTabRects;
};

// A tab strip without pages; its children live in the display area.
class TPelTabControl : public TCustomTabControl
{
public:
    explicit TPelTabControl(QWidget* AOwner = nullptr);
    ~TPelTabControl() override;

    // The tabs' captions with their objects; changes through it update the row.
    TStrings& Tabs();
    int32_t TabCount() const override;
    QString TabText(int32_t Index) const override;
    void* TabObject(int32_t Index) const;
    void AddTab(const QString& Caption, void* AObject = nullptr);
    void InsertTab(int32_t Index, const QString& Caption, void* AObject = nullptr);
    void DeleteTab(int32_t Index);
    void SetTabText(int32_t Index, const QString& Caption);
    void ClearTabs();

    // -2 when no tab hint applies, -1 over no tab or the scroll arrows, else the tab.
    int32_t TabHitTest(const QPoint& P) const;
    int32_t LastHintTab() const { return FLastHintTab; }
    MyTabCtrls::TMyHintWindow* HintWindow() const { return FHintWindow; }

    TGetTabHint OnGetTabHint;
    TGetTabFont OnGetTabFont;
    // The text colour of one tab (the font's colour); the window text colour unless changed.
    TGetTabTextColor OnGetTabTextColor;

protected:
    void ApplyTabFont(int32_t Index, QFont& Font) override;
    void ApplyTabTextColor(int32_t Index, QColor& Color) override;
    bool event(QEvent* e) override;

private:
    friend class TTabStrings;
    void ShowHint(QHelpEvent* e);

    std::unique_ptr<TStrings> FTabs;
    std::vector<std::pair<QString, void*>> FItems;
    int32_t FLastHintTab = -2;
    MyTabCtrls::TMyHintWindow* FHintWindow = nullptr;
};

// The dialogs' page control: one page per sheet, a tab for every sheet whose tab is visible.
class TMyPageControl : public TCustomTabControl
{
public:
    explicit TMyPageControl(QWidget* AOwner = nullptr);
    ~TMyPageControl() override;

    int32_t PageCount() const { return int32_t(FPages.size()); }
    TMyTabSheet* Pages(int32_t Index) const;
    TMyTabSheet* ActivePage() const { return FActivePage; }
    // A sheet of another page control is ignored.
    void SetActivePage(TMyTabSheet* Page);
    TMyTabSheet* GetActivePage() const { return ActivePage(); }
    int32_t ActivePageIndex() const;
    void SetActivePageIndex(int32_t Value);
    // The sheet of a tab: tabs count only sheets with a visible tab.
    TMyTabSheet* GetTabSheet(int32_t TabIndex) const;
    int32_t TabIndexOf(const TMyTabSheet* Page) const;

    int32_t TabCount() const override;
    QString TabText(int32_t Index) const override;
    int32_t GetImageIndex(int32_t TabIndex) const override;

    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool Value);
    bool PaneFrame() const override { return FShowBorder; }

    // Sheets join and leave through these.
    void InsertPage(TMyTabSheet* Page);
    void RemovePage(TMyTabSheet* Page);
    void MovePage(TMyTabSheet* Page, int32_t NewIndex);
    // A sheet's caption, image or visibility changed.
    void PageChanged(TMyTabSheet* Page);

protected:
    // The text shown on a sheet's tab.
    virtual QString AdjustTabText(const QString& Caption) const { return Caption; }
    void Change() override;
    void TabsChanged() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ShowActivePage();
    void TabIndexSet() override;

    std::vector<TMyTabSheet*> FPages;
    TMyTabSheet* FActivePage = nullptr;
    bool FShowBorder = true;
};

class TMyTabSheet : public QWidget
{
public:
    // Joins PageControl when one is given.
    explicit TMyTabSheet(TMyPageControl* APageControl = nullptr);
    ~TMyTabSheet() override;

    TMyPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TMyPageControl* Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    int32_t ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int32_t Value);
    int32_t PageIndex() const;
    void SetPageIndex(int32_t Value);
    // Index among the visible tabs, -1 when hidden.
    int32_t TabIndex() const;
    int32_t HelpContext = 0;
    intptr_t Tag = 0;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TMyPageControl;
    // Takes a changed value and tells the page control.
    template <class T> void SetShown(T& Field, const T& Value);
    TMyPageControl* FPageControl = nullptr;
    QString FCaption;
    bool FTabVisible = true;
    int32_t FImageIndex = -1;
};

class TCheckPageControl : public TMyPageControl
{
public:
    explicit TCheckPageControl(QWidget* AOwner = nullptr);

    TCheckTabSheet* ActivePage() const;
    TCheckTabSheet* GetTabSheet(int32_t TabIndex) const;

protected:
    void CreateStyleHook() override;
    // Five spaces and the trimmed caption: room for the check box.
    QString AdjustTabText(const QString& Caption) const override;
};

class TCheckTabSheet : public TMyTabSheet
{
public:
    explicit TCheckTabSheet(TCheckPageControl* APageControl = nullptr);

    TCheckPageControl* PageControl() const;
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool AutoEnable() const { return FAutoEnable; }
    void SetAutoEnable(bool Value);
    QRect CheckBoxRect() const { return FCheckBoxRect; }
    void SetCheckBoxRect(const QRect& Value) { FCheckBoxRect = Value; }
    TCheckBoxState CheckBoxState() const { return FCheckBoxState; }
    void SetCheckBoxState(TCheckBoxState Value);
    bool Checked() const { return FCheckBoxState == cbChecked; }
    void SetChecked(bool Value);
    bool GetChecked() const { return Checked(); }

    // unchecked -> grayed (AllowGrayed) or checked -> unchecked; grayed -> checked.
    void ToggleClickCheck();
    // Enables the page's controls when the sheet is enabled and checked, else disables them.
    void UpdateEnabling();
    // The sheet's controls are complete: join the page control and apply the enabling.
    void ReadState();

    TTabNotify OnClickCheck;

protected:
    bool event(QEvent* e) override;

private:
    bool FAutoEnable = true;
    bool FAllowGrayed = false;
    QRect FCheckBoxRect;
    TCheckBoxState FCheckBoxState = cbUnchecked;
    bool FStateRead = false;
};
