/*
 * Lays out a strip of tabs, handles its mouse, key and wheel input, and builds on it a plain tab
 * control, a page control and a page control whose sheets carry a check state. A change of tabs,
 * size or font runs through UpdateLayout, which computes the tab rectangles and then lets
 * TabsChanged place the pages. Code selects through SetTabIndex, which raises no change events;
 * the user selects through SelectTabByUser, which asks OnChanging first and ends in Change. In the
 * page control the tab index counts pages with a visible tab, while the page index counts all
 * pages, and the active page and tab index must be kept in step.
 */
#include "controls/MyTabCtrls.h"

#include "controls/MyTabCtrls_Private.h"
#include "graphics/MyImgList.h"
#include "foundation/ObjPool.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <numeric>

namespace {

// Pixels at the right end of a scrolling row that the arrows take; LayoutTabs subtracts them from
// the room for tabs.
constexpr int32_t ArrowsWidth = 34;
constexpr int32_t DisplayInset = 4;

// Sets the whole subtree, descendants before their parent. Child windows are left out, and a child
// for which EnablesItsChildren holds is set itself but not descended into.
void EnableChildren(QWidget* control, bool value)
{
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!EnablesItsChildren(child))
            EnableChildren(child, value);
        SetControlEnabled(child, value);
    }
}

} // namespace

// ---- TCustomTabControl ----

TCustomTabControl::TCustomTabControl(QWidget* AOwner) : QWidget(AOwner)
{
    // No layout is made here: the tab count and texts come from derived classes, whose overrides
    // cannot be reached yet. Their constructors call UpdateLayout.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    FArrows = new TTabScrollArrows(this);
    FArrows->setObjectName(QStringLiteral("TabScrollArrows"));
    FArrows->hide();
}

TCustomTabControl::~TCustomTabControl()
{
    // The hook was given a pointer to this control, so it goes while the members of this class
    // still exist.
    FStyleHook.reset();
}

void TCustomTabControl::CreateStyleHook()
{
    FStyleHook = std::make_unique<TPelTabControlStyleHook>(this);
}

void TCustomTabControl::SetTabIndex(int32_t Value)
{
    // With no tabs the range shrinks to -1 .. -1, so -1 (no tab) is the one possible result.
    Value = std::clamp(Value, -1, TabCount() - 1);
    if (Value == FTabIndex)
        return;
    FTabIndex = Value;
    // Lets a page control switch its page before the layout below places the pages. OnChanging and
    // OnChange are not raised on this path.
    TabIndexSet();
    // On several rows the row of the new tab moves next to the pages.
    UpdateLayout();
}

void TCustomTabControl::SetTabPosition(TTabPosition Value)
{
    FTabPosition = Value;
    UpdateLayout();
}

void TCustomTabControl::SetMultiLine(bool Value)
{
    FMultiLine = Value;
    FFirstTab = 0;
    UpdateLayout();
}

void TCustomTabControl::SetTabHeight(int32_t Value)
{
    FTabHeight = std::max(Value, 0);
    UpdateLayout();
}

void TCustomTabControl::SetTabWidth(int32_t Value)
{
    FTabWidth = std::max(Value, 0);
    UpdateLayout();
}

void TCustomTabControl::SetImages(TMyImageList* Value)
{
    FImages = Value;
    // The tab height follows the images: 16 pixel images give 24. Without a list it goes back to
    // 0, which makes RowHeight use the font. A height set earlier is overwritten in both cases.
    FTabHeight = Value ? Value->Height() + 8 : 0;
    UpdateLayout();
}

// The tab's own index is the default, and the handler may replace it. TabExtent adds no room for
// an image when the result lies outside the list.
int32_t TCustomTabControl::GetImageIndex(int32_t TabIndex) const
{
    int32_t index = TabIndex;
    if (OnGetImageIndex)
        OnGetImageIndex(const_cast<TCustomTabControl*>(this), TabIndex, index);
    return index;
}

int32_t TCustomTabControl::RowHeight() const
{
    if (FTabHeight > 0)
        return FTabHeight;
    return QFontMetrics(font()).height() + 6;
}

int32_t TCustomTabControl::RowCount() const
{
    return FRows;
}

// Length of a tab along its row, for side tabs too. A 50 pixel text with a 16 pixel image takes 50
// + 12 + 16 + 3 = 81 pixels; a fixed tab width overrides the measuring.
int32_t TCustomTabControl::TabExtent(int32_t Index) const
{
    if (FTabWidth > 0)
        return FTabWidth;
    // Measured in the tab's own font, so that a bold tab keeps its whole text.
    QFont tabFont = font();
    const_cast<TCustomTabControl*>(this)->ApplyTabFont(Index, tabFont);
    int32_t extent = QFontMetrics(tabFont, this).horizontalAdvance(TabText(Index)) + 12;
    const int32_t image = GetImageIndex(Index);
    if (FImages && image >= 0 && image < FImages->Count())
        extent += FImages->Width() + 3;
    return extent;
}

// Works in three steps: measure the tabs, give each a row and an offset along it, then turn these
// into rectangles for the tab position. It also corrects FFirstTab, so callers may set that too
// high and leave the limit to this method.
void TCustomTabControl::LayoutTabs()
{
    const int32_t n = TabCount();
    FTabRects.assign(size_t(std::max(n, 0)), QRect());
    const int32_t rh = RowHeight();
    const bool horz = FTabPosition == tpTop || FTabPosition == tpBottom;
    const int32_t avail = (horz ? width() : height()) - 4;
    std::vector<int32_t> ext(size_t(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i)
        ext[size_t(i)] = TabExtent(i);
    std::vector<int32_t> row(ext.size(), 0);
    std::vector<int32_t> along(ext.size(), 0);
    int32_t rows = 1;
    bool arrows = false;
    // Side tabs always wrap; a horizontal row scrolls unless it is multi-line.
    if (FMultiLine || !horz) {
        FFirstTab = 0;
        int32_t pos = 0;
        int32_t r = 0;
        for (int32_t i = 0; i < n; ++i) {
            // A tab longer than the room still gets a row, as pos is 0 at a row's start; without
            // that test it would leave an empty row before it. With 100 pixels of room, three tabs
            // of 40 go to row 0, row 0 and row 1.
            if (pos > 0 && pos + ext[size_t(i)] > avail) {
                ++r;
                pos = 0;
            }
            row[size_t(i)] = r;
            along[size_t(i)] = pos;
            pos += ext[size_t(i)];
        }
        rows = r + 1;
    } else {
        const int32_t total = std::accumulate(ext.begin(), ext.end(), 0);
        arrows = n > 0 && total > avail;
        int32_t maxFirst = 0;
        if (arrows) {
            int32_t rest = total;
            // Finds the furthest useful scroll position: tabs drop off the front until the rest
            // fits beside the arrows. With a width of 300 and five tabs of 80, the room is 296 -
            // 34 = 262, the rest goes 400, 320, 240, and maxFirst is 2.
            while (maxFirst < n - 1 && rest > avail - ArrowsWidth)
                rest -= ext[size_t(maxFirst++)];
        }
        FFirstTab = std::clamp(FFirstTab, 0, maxFirst);
        // Tabs scrolled off start at negative offsets, so the first shown tab lands at 0. LeftTab
        // and TabsOverflow rely on this sign to tell what is scrolled away.
        int32_t pos = -std::accumulate(ext.begin(), ext.begin() + FFirstTab, 0);
        for (int32_t i = 0; i < n; ++i) {
            along[size_t(i)] = pos;
            pos += ext[size_t(i)];
        }
    }
    FRows = rows;
    // The row of the active tab lies next to the display area.
    const int32_t activeRow = FTabIndex >= 0 && FTabIndex < n ? row[size_t(FTabIndex)] : 0;
    const int32_t area = rows * rh;
    for (int32_t i = 0; i < n; ++i) {
        // Distance from the pages in rows, 0 for the active row. The order is rotated, not
        // swapped: with three rows and row 1 active, rows 0, 1, 2 get the distances 1, 0, 2.
        const int32_t d = (activeRow - row[size_t(i)] + rows) % rows;
        const int32_t a = 2 + along[size_t(i)];
        const int32_t e = ext[size_t(i)];
        switch (FTabPosition) {
        case tpTop:
            // Distance 0 must touch the pages, so top and left count down from the last row
            // position, while bottom and right count up from the first.
            FTabRects[size_t(i)] = QRect(a, 2 + (rows - 1 - d) * rh, e, rh);
            break;
        case tpBottom:
            FTabRects[size_t(i)] = QRect(a, height() - 2 - area + d * rh, e, rh);
            break;
        case tpLeft:
            FTabRects[size_t(i)] = QRect(2 + (rows - 1 - d) * rh, a, rh, e);
            break;
        case tpRight:
            FTabRects[size_t(i)] = QRect(width() - 2 - area + d * rh, a, rh, e);
            break;
        }
    }
    if (arrows) {
        const int32_t h = std::min(rh, 18);
        // Arrows occur with top or bottom tabs alone, so these two cases are enough. They are at
        // most 18 pixels high and sit at the row's edge towards the pages.
        const int32_t top = FTabPosition == tpTop ? 2 + rh - h - 1 : height() - 2 - rh + 1;
        FArrows->setGeometry(width() - ArrowsWidth, top, ArrowsWidth, h);
        FArrows->show();
        FArrows->raise();
    } else {
        FArrows->hide();
    }
}

void TCustomTabControl::UpdateLayout()
{
    // The layout comes first because TabsChanged may use DisplayRect, which depends on the row
    // count computed here.
    LayoutTabs();
    TabsChanged();
    update();
}

void TCustomTabControl::TabsChanged() {}

QRect TCustomTabControl::TabRect(int32_t Index) const
{
    if (Index < 0 || size_t(Index) >= FTabRects.size())
        return {};
    return FTabRects[size_t(Index)];
}

int32_t TCustomTabControl::IndexOfTabAt(int32_t X, int32_t Y) const
{
    const QPoint p(X, Y);
    // The arrows lie over the tabs at the right end, so a point on them belongs to no tab.
    // isHidden asks for the arrows' own state and so also works before the control itself is
    // shown.
    if (!FArrows->isHidden() && FArrows->geometry().contains(p))
        return -1;
    for (size_t i = 0; i < FTabRects.size(); ++i)
        if (FTabRects[i].contains(p))
            return int32_t(i);
    return -1;
}

QRect TCustomTabControl::DisplayRect() const
{
    // The strip's depth, with the 2 pixel edge that LayoutTabs leaves outside the rows. It uses
    // the stored row count, so it is current only after a layout.
    const int32_t area = 2 + FRows * RowHeight();
    QRect pane = rect();
    switch (FTabPosition) {
    case tpTop:
        pane.setTop(area);
        break;
    case tpBottom:
        // QRect's bottom is inclusive, hence the extra 1: a height of 200 and one row of 20 give
        // an area of 22 and a bottom of 177, which leaves 178 pixel rows.
        pane.setBottom(height() - 1 - area);
        break;
    case tpLeft:
        pane.setLeft(area);
        break;
    case tpRight:
        pane.setRight(width() - 1 - area);
        break;
    }
    const QRect r = pane.adjusted(DisplayInset, DisplayInset, -DisplayInset, -DisplayInset);
    // A control too small for the inset yields an empty rectangle at the pane's corner instead of
    // one with a negative size.
    return r.isValid() ? r : QRect(pane.topLeft(), QSize(0, 0));
}

void TCustomTabControl::ScrollTabs(int32_t Delta)
{
    if (FMultiLine || Delta == 0)
        return;
    // Just the lower end is limited here; the upper limit depends on the tab widths and is applied
    // by LayoutTabs.
    FFirstTab = std::max(FFirstTab + Delta, 0);
    UpdateLayout();
}

bool TCustomTabControl::TabsOverflow() const
{
    if (FTabRects.empty())
        return false;
    if (FTabRects.front().left() < 0)
        return true;
    return std::any_of(FTabRects.begin(), FTabRects.end(),
                       [this](const QRect& r) { return r.left() + r.width() > width(); });
}

// First tab that is not scrolled off to the left, -1 with multi-line tabs or when there is none.
int32_t TCustomTabControl::LeftTab() const
{
    if (FMultiLine || FTabRects.empty())
        return -1;
    for (size_t i = 0; i < FTabRects.size(); ++i)
        if (FTabRects[i].left() >= 0)
            return int32_t(i);
    return -1;
}

void TCustomTabControl::SetLeftTab(int32_t Value)
{
    if (FMultiLine)
        return;
    Value = std::clamp(Value, 0, TabCount());
    const int32_t current = LeftTab();
    // Scrolls by the difference, so the request ends at the furthest useful position when the
    // wanted tab cannot come first.
    if (current >= 0 && Value != current)
        ScrollTabs(Value - current);
}

bool TCustomTabControl::CanChange()
{
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    return allow;
}

void TCustomTabControl::Change()
{
    if (OnChange)
        OnChange(this);
}

void TCustomTabControl::ApplyTabFont(int32_t, QFont&) {}

// The path for mouse and keys. True means the tab did change; a bad index, the current tab or a
// refusal by OnChanging leaves everything as it was.
bool TCustomTabControl::SelectTabByUser(int32_t Index)
{
    if (Index < 0 || Index >= TabCount() || Index == FTabIndex)
        return false;
    if (!CanChange())
        return false;
    FTabIndex = Index;
    // The rectangles are renewed before Change, so a handler that asks for them gets those of the
    // new tab. TabIndexSet is not called here, which is why the page control switches its page in
    // Change.
    LayoutTabs();
    Change();
    update();
    return true;
}

void TCustomTabControl::PaintBackground(QPainter& Canvas)
{
    Canvas.fillRect(rect(), ColorOf(clBtnFace));
}

bool TCustomTabControl::event(QEvent* e)
{
    // The hook sees an event before the widget does, and an event it reports as handled goes no
    // further.
    if (FStyleHook && FStyleHook->HandleEvent(e))
        return true;
    return QWidget::event(e);
}

void TCustomTabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBackground(painter);
}

void TCustomTabControl::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    const QPoint p = e->position().toPoint();
    const int32_t index = IndexOfTabAt(p.x(), p.y());
    if (index >= 0)
        SelectTabByUser(index);
    e->accept();
}

void TCustomTabControl::keyPressEvent(QKeyEvent* e)
{
    const int32_t n = TabCount();
    int32_t next = -1;
    if ((e->modifiers() & Qt::ControlModifier) && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)) {
        if (n > 0) {
            const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
            // Ctrl+Tab wraps round: adding n - 1 is one step back modulo n, so with three tabs
            // going back from 0 gives (0 + 2) % 3 = 2. The arrow keys below stop at the ends
            // instead.
            next = ((FTabIndex < 0 ? 0 : FTabIndex) + (back ? n - 1 : 1)) % n;
        }
    } else if (e->modifiers() == Qt::NoModifier) {
        const bool horz = FTabPosition == tpTop || FTabPosition == tpBottom;
        if (e->key() == (horz ? Qt::Key_Left : Qt::Key_Up))
            next = std::max(FTabIndex - 1, 0);
        else if (e->key() == (horz ? Qt::Key_Right : Qt::Key_Down))
            next = std::min(FTabIndex + 1, n - 1);
    }
    if (next < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (SelectTabByUser(next)) {
        // Keep the chosen tab in view.
        const QRect r = TabRect(next);
        // A tab that reaches under the arrows counts as out of view. To the left the tab itself
        // becomes the first one; to the right the row moves on by one tab.
        if (r.left() < 0 || (!ScrollArrows()->isHidden() && r.x() + r.width() > ScrollArrows()->x()))
            SetLeftTab(r.left() < 0 ? next : LeftTab() + 1);
    }
    e->accept();
}

void TCustomTabControl::wheelEvent(QWheelEvent* e)
{
    e->ignore();
    QWidget::wheelEvent(e);
    if (e->isAccepted() || FMultiLine || TabCount() == 0 || !TabsOverflow())
        return;
    const QRect first = TabRect(0);
    const int32_t delta = e->angleDelta().y();
    if (delta == 0)
        return;
    // One event moves the row by one tab whatever the size of its delta; a negative delta goes to
    // later tabs.
    if (e->position().y() <= first.top() + first.height())
        ScrollTabs(delta < 0 ? 1 : -1);
    e->accept();
}

void TCustomTabControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The layout is renewed before OnResize, so the handler can rely on the new DisplayRect.
    UpdateLayout();
    if (OnResize)
        OnResize(this);
}

void TCustomTabControl::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The font decides row height and tab widths, so it needs a new layout; the enabled state
    // needs just a repaint.
    if (e->type() == QEvent::FontChange)
        UpdateLayout();
    else if (e->type() == QEvent::EnabledChange)
        update();
}

// ---- TPelTabControl ----

// The tab control's captions seen as a string list.
class TTabStrings : public TStrings
{
public:
    // Keeps no strings of its own: reads and changes go straight to the control, so the two cannot
    // drift apart.
    explicit TTabStrings(TPelTabControl* AControl) : FControl(AControl) {}

    void Clear() override { FControl->ClearTabs(); }
    int32_t AddObject(const QString& S, void* AObject) override
    {
        FControl->AddTab(S, AObject);
        // AddTab appends, so the last index is that of the new tab.
        return FControl->TabCount() - 1;
    }
    int32_t Count() const override { return FControl->TabCount(); }
    QString Strings(int32_t Index) const override
    {
        // The control answers a bad index with an empty text or null; through the list it is
        // reported by ListError instead.
        Check(Index);
        return FControl->TabText(Index);
    }
    void* Objects(int32_t Index) const override
    {
        Check(Index);
        return FControl->TabObject(Index);
    }

private:
    void Check(int32_t Index) const
    {
        if (Index < 0 || Index >= Count())
            ListError::Index(Index);
    }

    TPelTabControl* FControl;
};

TPelTabControl::TPelTabControl(QWidget* AOwner)
    : TCustomTabControl(AOwner), FTabs(std::make_unique<TTabStrings>(this)),
      FHintWindow(new MyTabCtrls::TMyHintWindow(this))
{
    CreateStyleHook();
    UpdateLayout();
}

TPelTabControl::~TPelTabControl() = default;

TStrings& TPelTabControl::Tabs()
{
    return *FTabs;
}

int32_t TPelTabControl::TabCount() const
{
    return int32_t(FItems.size());
}

QString TPelTabControl::TabText(int32_t Index) const
{
    return Index >= 0 && Index < TabCount() ? FItems[size_t(Index)].first : QString();
}

void* TPelTabControl::TabObject(int32_t Index) const
{
    return Index >= 0 && Index < TabCount() ? FItems[size_t(Index)].second : nullptr;
}

void TPelTabControl::AddTab(const QString& Caption, void* AObject)
{
    InsertTab(TabCount(), Caption, AObject);
}

void TPelTabControl::InsertTab(int32_t Index, const QString& Caption, void* AObject)
{
    Index = std::clamp(Index, 0, TabCount());
    FItems.insert(FItems.begin() + Index, {Caption, AObject});
    // The item is already in the list, so SetTabIndex clamps against the new count. The first tab
    // becomes active by itself; otherwise the same tab stays active: with 2 active, an insertion
    // at 1 makes it 3.
    if (TabIndex() < 0)
        SetTabIndex(0);
    else if (Index <= TabIndex())
        SetTabIndex(TabIndex() + 1);
    UpdateLayout();
}

void TPelTabControl::DeleteTab(int32_t Index)
{
    if (Index < 0 || Index >= TabCount())
        return;
    FItems.erase(FItems.begin() + Index);
    // Deleting before the active tab moves the index down with it. When the active tab itself
    // goes, its successor takes over the index, and the last tab gives way to the one before: with
    // three tabs and 2 active, deleting 2 leaves 1. Deleting the only tab gives -1.
    if (Index < TabIndex() || TabIndex() >= TabCount())
        SetTabIndex(TabIndex() - 1);
    UpdateLayout();
}

void TPelTabControl::SetTabText(int32_t Index, const QString& Caption)
{
    if (Index < 0 || Index >= TabCount())
        return;
    FItems[size_t(Index)].first = Caption;
    UpdateLayout();
}

void TPelTabControl::ClearTabs()
{
    FItems.clear();
    SetTabIndex(-1);
    UpdateLayout();
}

void TPelTabControl::ApplyTabFont(int32_t Index, QFont& Font)
{
    if (OnGetTabFont)
        OnGetTabFont(this, Index, Font);
}

void TPelTabControl::ApplyTabTextColor(int32_t Index, QColor& Color)
{
    if (OnGetTabTextColor)
        OnGetTabTextColor(this, Index, Color);
}

// Gives ShowHint a tab index to ask the handler about, -1 for no hint at all, or -2 to keep the
// control's general tool tip.
int32_t TPelTabControl::TabHitTest(const QPoint& P) const
{
    if (!OnGetTabHint || TabCount() == 0)
        return -2;
    const QRect row(0, 0, width(), height() - DisplayRect().height());
    if (row.contains(P)) {
        // A little wider than the arrows themselves, so the last 40 pixels show no tab hint while
        // the arrows are there.
        if (!ScrollArrows()->isHidden() && P.x() > width() - 40)
            return -1;
        return IndexOfTabAt(P.x(), P.y());
    }
    return P.y() < 0 ? -1 : -2;
}

void TPelTabControl::ShowHint(QHelpEvent* e)
{
    // The general tool tip is the starting text; the handler receives it by reference and may
    // change or empty it.
    QString hint = toolTip();
    if (OnGetTabHint && TabCount() > 0) {
        FLastHintTab = TabHitTest(e->pos());
        if (FLastHintTab >= 0)
            OnGetTabHint(this, FLastHintTab, hint);
        else if (FLastHintTab == -1)
            hint.clear();
    }
    if (hint.isEmpty()) {
        FHintWindow->ReleaseHint();
        e->ignore();
        return;
    }
    FHintWindow->ActivateHint(e->globalPos() + QPoint(0, 20), hint);
    e->accept();
}

bool TPelTabControl::event(QEvent* e)
{
    // Consumed here in every case, so that QWidget does not show its own tool tip beside the hint
    // window.
    if (e->type() == QEvent::ToolTip) {
        ShowHint(static_cast<QHelpEvent*>(e));
        return true;
    }
    return TCustomTabControl::event(e);
}

// ---- TMyPageControl ----

TMyPageControl::TMyPageControl(QWidget* AOwner) : TCustomTabControl(AOwner)
{
    CreateStyleHook();
    UpdateLayout();
}

TMyPageControl::~TMyPageControl()
{
    // The sheets are child widgets and are deleted later, by QWidget's destructor. Their own
    // destructors call RemovePage through this link, so it must be cut before the page list is
    // gone.
    for (TMyTabSheet* page : FPages)
        page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

TMyTabSheet* TMyPageControl::Pages(int32_t Index) const
{
    return Index >= 0 && Index < PageCount() ? FPages[size_t(Index)] : nullptr;
}

int32_t TMyPageControl::TabCount() const
{
    return int32_t(
        std::count_if(FPages.begin(), FPages.end(), [](TMyTabSheet* p) { return p->TabVisible(); }));
}

// Counts down over the pages that have a tab. With pages A, B, C and B's tab hidden, tab 1 is C,
// whose page index is 2.
TMyTabSheet* TMyPageControl::GetTabSheet(int32_t TabIndex) const
{
    if (TabIndex < 0)
        return nullptr;
    for (TMyTabSheet* page : FPages) {
        if (!page->TabVisible())
            continue;
        if (TabIndex-- == 0)
            return page;
    }
    return nullptr;
}

int32_t TMyPageControl::TabIndexOf(const TMyTabSheet* Page) const
{
    int32_t index = 0;
    for (TMyTabSheet* page : FPages) {
        if (!page->TabVisible())
            continue;
        if (page == Page)
            return index;
        ++index;
    }
    return -1;
}

QString TMyPageControl::TabText(int32_t Index) const
{
    const TMyTabSheet* page = GetTabSheet(Index);
    return page ? AdjustTabText(page->Caption()) : QString();
}

int32_t TMyPageControl::GetImageIndex(int32_t TabIndex) const
{
    const TMyTabSheet* page = GetTabSheet(TabIndex);
    // The page's own image index replaces the tab index as the default; the handler still has the
    // last word.
    int32_t index = page ? page->ImageIndex() : TabIndex;
    if (OnGetImageIndex)
        OnGetImageIndex(const_cast<TMyPageControl*>(this), TabIndex, index);
    return index;
}

int32_t TMyPageControl::ActivePageIndex() const
{
    const auto it = std::find(FPages.begin(), FPages.end(), FActivePage);
    return it == FPages.end() ? -1 : int32_t(it - FPages.begin());
}

void TMyPageControl::SetActivePageIndex(int32_t Value)
{
    SetActivePage(Pages(Value));
}

// Null deactivates all pages, and a page of another control is ignored. A page without a visible
// tab can be active too: it is shown while the tab index is -1.
void TMyPageControl::SetActivePage(TMyTabSheet* Page)
{
    if (Page && Page->PageControl() != this)
        return;
    FActivePage = Page;
    const int32_t tab = Page ? TabIndexOf(Page) : -1;
    if (tab != TabIndex()) {
        // Keeps the code path from switching pages again.
        TMyTabSheet* keep = FActivePage;
        TCustomTabControl::SetTabIndex(tab);
        FActivePage = keep;
    }
    ShowActivePage();
    // Places the pages again, since another active tab can change the layout.
    UpdateLayout();
}

// Reached from SetTabIndex. An index without a page leaves the active page as it is, which lets a
// page without a tab stay active.
void TMyPageControl::TabIndexSet()
{
    TMyTabSheet* page = GetTabSheet(TabIndex());
    if (page && page != FActivePage) {
        FActivePage = page;
        ShowActivePage();
    }
}

void TMyPageControl::ShowActivePage()
{
    const QRect display = DisplayRect();
    for (TMyTabSheet* page : FPages) {
        page->setGeometry(display);
        page->setVisible(page == FActivePage);
    }
    if (FActivePage)
        FActivePage->raise();
    // Raising the page put it above its siblings, so the arrows have to be raised after it.
    if (!ScrollArrows()->isHidden())
        ScrollArrows()->raise();
}

void TMyPageControl::Change()
{
    // The user's selection has set the index alone, so the page is switched here, before OnChange,
    // and a handler already finds the new page active.
    TMyTabSheet* page = GetTabSheet(TabIndex());
    if (page != FActivePage) {
        FActivePage = page;
        ShowActivePage();
    }
    TCustomTabControl::Change();
}

void TMyPageControl::TabsChanged()
{
    const QRect display = DisplayRect();
    for (TMyTabSheet* page : FPages)
        page->setGeometry(display);
}

void TMyPageControl::resizeEvent(QResizeEvent* e)
{
    TCustomTabControl::resizeEvent(e);
}

void TMyPageControl::SetShowBorder(bool Value)
{
    if (Value == FShowBorder)
        return;
    FShowBorder = Value;
    update();
}

// Null or a page already listed changes nothing. The page joins at the end, becomes a child widget
// and stays hidden unless it is the first one with a visible tab.
void TMyPageControl::InsertPage(TMyTabSheet* Page)
{
    if (!Page || std::find(FPages.begin(), FPages.end(), Page) != FPages.end())
        return;
    FPages.push_back(Page);
    Page->FPageControl = this;
    if (Page->parentWidget() != this)
        Page->setParent(this);
    Page->setGeometry(DisplayRect());
    Page->setVisible(false);
    if (!FActivePage && Page->TabVisible())
        SetActivePage(Page);
    else
        PageChanged(Page);
}

// Takes the page out of the list without deleting it or changing its parent. The successor search
// then runs on the shortened list, where the old index already names the following page: without
// B, index 1 of A, B, C is C. Pages before it are tried next.
void TMyPageControl::RemovePage(TMyTabSheet* Page)
{
    const auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end())
        return;
    const int32_t index = int32_t(it - FPages.begin());
    FPages.erase(it);
    Page->FPageControl = nullptr;
    if (Page == FActivePage) {
        FActivePage = nullptr;
        TMyTabSheet* next = nullptr;
        for (int32_t i = index; i < PageCount() && !next; ++i)
            if (FPages[size_t(i)]->TabVisible())
                next = FPages[size_t(i)];
        for (int32_t i = index - 1; i >= 0 && !next; --i)
            if (FPages[size_t(i)]->TabVisible())
                next = FPages[size_t(i)];
        // Needed even when the successor gets the same tab index: SetActivePage still shows the
        // page then, while SetTabIndex alone would return early.
        SetActivePage(next);
    } else {
        PageChanged(nullptr);
    }
}

void TMyPageControl::MovePage(TMyTabSheet* Page, int32_t NewIndex)
{
    const auto it = std::find(FPages.begin(), FPages.end(), Page);
    if (it == FPages.end())
        return;
    FPages.erase(it);
    // Clamped after the removal, so NewIndex is the page's place in the finished list: moving A to
    // 2 in A, B, C gives B, C, A.
    NewIndex = std::clamp(NewIndex, 0, PageCount());
    FPages.insert(FPages.begin() + NewIndex, Page);
    PageChanged(Page);
}

// Brings tab index, active page and layout back in step after a page was added, moved or removed
// or changed what its tab shows. Page is the page concerned, or null when it is gone.
void TMyPageControl::PageChanged(TMyTabSheet* Page)
{
    if (Page && Page == FActivePage && !Page->TabVisible() && TabIndex() >= 0) {
        // The active page lost its tab: the tab now at its place, or the last one, takes over.
        const int32_t index = std::min(TabIndex(), TabCount() - 1);
        // Set by hand because the index often stays the same, and SetTabIndex then does nothing.
        // With tabs A, B, C and B active, hiding B's tab makes C active at index 1; hiding the
        // last remaining tab gives -1 and no page.
        FActivePage = GetTabSheet(index);
        TCustomTabControl::SetTabIndex(index);
        ShowActivePage();
    }
    const int32_t tab = FActivePage ? TabIndexOf(FActivePage) : -1;
    if (tab != TabIndex()) {
        TMyTabSheet* keep = FActivePage;
        TCustomTabControl::SetTabIndex(tab);
        FActivePage = keep;
        ShowActivePage();
    }
    UpdateLayout();
}

// ---- TMyTabSheet ----

TMyTabSheet::TMyTabSheet(TMyPageControl* APageControl) : QWidget(APageControl)
{
    setAutoFillBackground(false);
    if (APageControl)
        APageControl->InsertPage(this);
}

TMyTabSheet::~TMyTabSheet()
{
    // Keeps the control from holding a pointer to a deleted page and lets it activate another one.
    if (FPageControl)
        FPageControl->RemovePage(this);
}

void TMyTabSheet::SetPageControl(TMyPageControl* Value)
{
    if (Value == FPageControl)
        return;
    // The old control must let go first: InsertPage overwrites the link, and the old list would
    // keep the page. With a null Value the page also loses its parent widget.
    if (FPageControl)
        FPageControl->RemovePage(this);
    if (Value)
        Value->InsertPage(this);
    else
        setParent(nullptr);
}

// Shared by the caption, tab visibility and image index. The field is written before PageChanged,
// which reads the new value back; an equal value causes no layout.
template <class T> void TMyTabSheet::SetShown(T& Field, const T& Value)
{
    if (Value == Field)
        return;
    Field = Value;
    if (FPageControl)
        FPageControl->PageChanged(this);
}

void TMyTabSheet::SetCaption(const QString& Value)
{
    SetShown(FCaption, Value);
}

void TMyTabSheet::SetTabVisible(bool Value)
{
    SetShown(FTabVisible, Value);
}

void TMyTabSheet::SetImageIndex(int32_t Value)
{
    SetShown(FImageIndex, Value);
}

int32_t TMyTabSheet::PageIndex() const
{
    if (!FPageControl)
        return -1;
    for (int32_t i = 0; i < FPageControl->PageCount(); ++i)
        if (FPageControl->Pages(i) == this)
            return i;
    return -1;
}

void TMyTabSheet::SetPageIndex(int32_t Value)
{
    if (FPageControl)
        FPageControl->MovePage(this, Value);
}

// The position among the visible tabs, -1 without a control or while the page's own tab is hidden;
// PageIndex still counts such a page.
int32_t TMyTabSheet::TabIndex() const
{
    return FPageControl ? FPageControl->TabIndexOf(this) : -1;
}

void TMyTabSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorOf(clBtnFace));
}

// ---- TCheckPageControl ----

TCheckPageControl::TCheckPageControl(QWidget* AOwner) : TMyPageControl(AOwner)
{
    // The base constructor has already made its own hook, as it cannot reach the version of this
    // class; this call replaces it.
    CreateStyleHook();
}

void TCheckPageControl::CreateStyleHook()
{
    FStyleHook = std::make_unique<TTabControlStyleHookCheckBox>(this);
}

TCheckTabSheet* TCheckPageControl::ActivePage() const
{
    return dynamic_cast<TCheckTabSheet*>(TMyPageControl::ActivePage());
}

// Narrows the base result, so a page that is not a TCheckTabSheet gives null, just as a missing
// tab does.
TCheckTabSheet* TCheckPageControl::GetTabSheet(int32_t TabIndex) const
{
    return dynamic_cast<TCheckTabSheet*>(TMyPageControl::GetTabSheet(TabIndex));
}

QString TCheckPageControl::AdjustTabText(const QString& Caption) const
{
    // The blanks are part of the tab text and so of the width that TabExtent measures. Trimming
    // keeps blanks in the caption itself from adding to them.
    return QStringLiteral("     ") + Caption.trimmed();
}

// ---- TCheckTabSheet ----

TCheckTabSheet::TCheckTabSheet(TCheckPageControl* APageControl) : TMyTabSheet(APageControl) {}

TCheckPageControl* TCheckTabSheet::PageControl() const
{
    return dynamic_cast<TCheckPageControl*>(TMyTabSheet::PageControl());
}

void TCheckTabSheet::SetAutoEnable(bool Value)
{
    if (Value == FAutoEnable)
        return;
    FAutoEnable = Value;
    // Turning it off leaves the children in their present state.
    if (Value)
        UpdateEnabling();
}

// The way for code to set the state: it updates the children and the display but does not raise
// OnClickCheck, unlike ToggleClickCheck.
void TCheckTabSheet::SetCheckBoxState(TCheckBoxState Value)
{
    if (Value == FCheckBoxState)
        return;
    FCheckBoxState = Value;
    if (FAutoEnable)
        UpdateEnabling();
    // The tabs lie on the control's surface, outside the sheet, so repainting the sheet would not
    // reach them.
    if (TMyPageControl* control = TMyTabSheet::PageControl())
        control->update();
    update();
}

void TCheckTabSheet::SetChecked(bool Value)
{
    SetCheckBoxState(Value ? cbChecked : cbUnchecked);
}

// With FAllowGrayed the order is unchecked, grayed, checked, unchecked; without it grayed is
// skipped, though a grayed state set by code still goes on to checked. The event comes last, when
// state and children are already updated.
void TCheckTabSheet::ToggleClickCheck()
{
    switch (FCheckBoxState) {
    case cbUnchecked:
        FCheckBoxState = FAllowGrayed ? cbGrayed : cbChecked;
        break;
    case cbChecked:
        FCheckBoxState = cbUnchecked;
        break;
    case cbGrayed:
        FCheckBoxState = cbChecked;
        break;
    }
    if (FAutoEnable)
        UpdateEnabling();
    if (TMyPageControl* control = TMyTabSheet::PageControl())
        control->update();
    if (OnClickCheck)
        OnClickCheck(this);
}

void TCheckTabSheet::UpdateEnabling()
{
    // Grayed counts as off. WA_ForceDisabled marks a sheet that was itself disabled, so ticking
    // its box does not enable the children of such a sheet.
    const bool on = !testAttribute(Qt::WA_ForceDisabled) && FCheckBoxState == cbChecked;
    EnableChildren(this, on);
    update();
}

void TCheckTabSheet::ReadState()
{
    FStateRead = true;
    // A sheet that was just placed inside a page control, without being registered there, joins it
    // now.
    if (!TMyTabSheet::PageControl())
        if (auto* control = dynamic_cast<TCheckPageControl*>(parentWidget()))
            SetPageControl(control);
    UpdateEnabling();
}

// Runs ReadState once, on the first polish that finds FAutoEnable on, so children created after
// the constructor get their enabled state as well. The event still goes on to the base class.
bool TCheckTabSheet::event(QEvent* e)
{
    // The form is complete when it is first polished.
    if (e->type() == QEvent::Polish && !FStateRead && FAutoEnable)
        ReadState();
    return TMyTabSheet::event(e);
}
