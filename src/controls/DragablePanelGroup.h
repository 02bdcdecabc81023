#pragma once

// A vertical, scrolling stack of collapsible panels between a fixed first and last panel. The
// panels between them can be deleted with their header button and reordered by dragging their
// title; expanding one panel collapses all others.

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class TDragablePanelGroup;
class TMyImageList;

enum THeaderState
{
    hsNormal,
    hsHot,
    hsPressed
};
enum THeaderStyle
{
    hsGradient,
    hsImage,
    hsThemed
};
enum TChevronAlignment
{
    caLeft,
    caRight,
    caCenter
};

// The client area of a panel: every control put into the panel goes here.
class TDragablePanelSurface : public QWidget
{
public:
    explicit TDragablePanelSurface(QWidget* Parent);
};

class TDragablePanel : public QWidget
{
public:
    TDragablePanel(TDragablePanelGroup* Group, int32_t Index);
    ~TDragablePanel() override;

    int32_t PanelIndex() const { return FPanelIndex; }
    TDragablePanelGroup* PanelGroup() const { return FPanelGroup; }
    // Raises when Parent is no group.
    void SetPanelGroup(QWidget* Parent);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool Collapsed() const { return FCollapsed; }
    void SetCollapsed(bool Value);
    int32_t ExpandedHeight() const { return FExpandedHeight; }
    bool CanDelete() const { return FCanDelete; }
    void SetCanDelete(bool Value);
    bool Dragable() const { return FDragable; }
    void SetDragable(bool Value) { FDragable = Value; }
    QWidget* Client() const { return FClient; }
    void SetClient(QWidget* Value);
    void* Data() const { return FData; }
    void SetData(void* Value) { FData = Value; }
    THeaderState HeaderState() const { return FHeaderState; }
    THeaderState ButtonState() const { return FButtonState; }
    TDragablePanelSurface* Surface() const { return FPanelSurface; }

    // Chevron pictures of the group's Images, -1 for none.
    int32_t CollapsedImageIndex() const { return FCollapsedImageIndex; }
    int32_t CollapsedHotImageIndex() const { return FCollapsedHotImageIndex; }
    int32_t CollapsedPressedImageIndex() const { return FCollapsedPressedImageIndex; }
    int32_t ExpandedImageIndex() const { return FExpandedImageIndex; }
    int32_t ExpandedHotImageIndex() const { return FExpandedHotImageIndex; }
    int32_t ExpandedPressedImageIndex() const { return FExpandedPressedImageIndex; }
    void SetCollapsedImageIndex(int32_t Value) { SetImageIndex(FCollapsedImageIndex, Value, true, hsNormal); }
    void SetCollapsedHotImageIndex(int32_t Value) { SetImageIndex(FCollapsedHotImageIndex, Value, true, hsHot); }
    void SetCollapsedPressedImageIndex(int32_t Value)
    {
        SetImageIndex(FCollapsedPressedImageIndex, Value, true, hsPressed);
    }
    void SetExpandedImageIndex(int32_t Value) { SetImageIndex(FExpandedImageIndex, Value, false, hsNormal); }
    void SetExpandedHotImageIndex(int32_t Value) { SetImageIndex(FExpandedHotImageIndex, Value, false, hsHot); }
    void SetExpandedPressedImageIndex(int32_t Value)
    {
        SetImageIndex(FExpandedPressedImageIndex, Value, false, hsPressed);
    }
    // The picture of Images the chevron shows now, -1 while it is drawn or themed.
    int32_t ShownChevronImage() const;

    void Collapse();
    void Expand();

    // Bounds from outside: refused as the rules say; true when taken.
    bool SetPanelHeight(int32_t Value);
    bool SetPanelTop(int32_t Value);

    // Header geometry in panel coordinates, as the last paint computed it.
    QRect GlyphRect() const { return FGlyphRect; }
    QRect ButtonRect() const { return FButtonRect; }
    QRect TextRect() const { return FTextRect; }
    void CalcHeaderRects();

    std::function<void(QObject* Sender)> OnCollapse;
    std::function<void(QObject* Sender)> OnExpand;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    friend class TDragablePanelGroup;
    int32_t HeaderHeight() const;
    int32_t CollapsedHeight() const;
    void DoCollapse();
    void DoExpand();
    void Toggle();
    void SetHeight(int32_t Value);
    void PlaceSurface();
    void PaintHeader(QPainter& P);
    void PaintChevron(QPainter& P);
    void SetImageIndex(int32_t& Field, int32_t Value, bool ForCollapsed, THeaderState ForState);
    // The panel has a chevron picture for its collapsed state.
    bool HasChevronImage() const;

    int32_t FPanelIndex = 0;
    bool FAllowResize = false;
    bool FCollapsed = false;
    int32_t FCollapsedHotImageIndex = -1;
    int32_t FCollapsedImageIndex = -1;
    int32_t FCollapsedPressedImageIndex = -1;
    int32_t FExpandedHeight = 200;
    int32_t FExpandedHotImageIndex = -1;
    int32_t FExpandedImageIndex = -1;
    int32_t FExpandedPressedImageIndex = -1;
    QRect FGlyphRect;
    QRect FButtonRect;
    THeaderState FHeaderState = hsNormal;
    THeaderState FButtonState = hsNormal;
    TDragablePanelGroup* FPanelGroup = nullptr;
    bool FMouseInClient = false;
    QRect FTextRect;
    bool FCanDelete = true;
    bool FDragable = true;
    QWidget* FClient = nullptr;
    void* FData = nullptr;
    TDragablePanelSurface* FPanelSurface = nullptr;
    QString FCaption;
    int32_t FTop = 0;
    QPoint FPressPos;
    bool FTitlePressed = false;
};

class TDragablePanelGroup : public QScrollArea
{
public:
    explicit TDragablePanelGroup(QWidget* Parent = nullptr);
    ~TDragablePanelGroup() override;

    void Init(QWidget* First, const QString& FirstTitle, QWidget* Last, const QString& LastTitle);
    TDragablePanel* AddPanel(QWidget* Client);
    void Clear();
    int32_t Count() const { return int32_t(FPanels.size()); }
    void ExpandOnly(TDragablePanel* Panel);
    TDragablePanel* GetPanel(int32_t Idx) const;
    TDragablePanel* Panels(int32_t Idx) const { return GetPanel(Idx); }
    TDragablePanel* CurrentPanel() const { return FCurrentPanel; }
    void SetCurrentPanel(TDragablePanel* Value);
    int32_t CurrentIndex() const;
    void SetCurrentIndex(int32_t Value);
    TDragablePanel* FirstPanel() const { return FFirstPanel; }
    TDragablePanel* LastPanel() const { return FLastPanel; }
    // Raises for anything but a panel.
    void InsertControl(QWidget* Control);

    int32_t HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int32_t Value);
    TChevronAlignment ChevronAlignment = caLeft;
    QColor ChevronColor = Qt::black;
    QColor ChevronHotColor = Qt::gray;
    QColor GradientBaseColor = QColor(0xF0, 0xF0, 0xF0);
    QColor GradientColor = QColor(0xC0, 0xC0, 0xC0);
    Qt::Orientation GradientDirection = Qt::Vertical;
    Qt::Alignment HeaderAlignment = Qt::AlignLeft;
    QFont HeaderFont;
    THeaderStyle HeaderStyle() const { return FHeaderStyle; }
    void SetHeaderStyle(THeaderStyle Value);
    // Stretched over every header with style hsImage; a null image gives the gradient.
    const QImage& HeaderImage() const { return FHeaderImage; }
    void SetHeaderImage(const QImage& Value);
    // The chevron pictures, not owned; the group lets go of a list that is freed.
    TMyImageList* Images() const { return FImages; }
    void SetImages(TMyImageList* Value);

    std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel, bool& Alllowed)> OnPanelCanDeleted;
    std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel)> OnPanelDelete;
    std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel)> OnPanelDraged;
    std::function<void(TDragablePanelGroup* Sender, TDragablePanel* Panel)> OnPanelSelected;

    // The drag handlers of every panel: may Source be dropped on Target, the drop, the drag's end.
    bool PanelDragOver(QObject* Source, TDragablePanel* Target) const;
    void PanelDragDrop(TDragablePanel* Source, TDragablePanel* Target);
    void PanelEndDrag(TDragablePanel* Source);
    // The delete button's request; the panel is freed once the current event has returned.
    void DeletePanel(TDragablePanel* Panel);
    void ReorderPanels();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class TDragablePanel;
    TDragablePanel* NewPanel(QWidget* Client, const QString& Title);
    void Remove(TDragablePanel* Panel);
    void Realign();
    void Selected(TDragablePanel* Panel);
    void RepaintHeaders();

    int32_t FHeaderHeight = 28;
    THeaderStyle FHeaderStyle = hsGradient;
    QImage FHeaderImage;
    TMyImageList* FImages = nullptr;
    QMetaObject::Connection FImagesGone;
    std::vector<TDragablePanel*> FPanels;
    TDragablePanel* FCurrentPanel = nullptr;
    TDragablePanel* FFirstPanel = nullptr;
    TDragablePanel* FLastPanel = nullptr;
    TDragablePanel* FMoving = nullptr;
    bool FReorderPanels = false;
    bool FAligning = false;
    QWidget* FContent = nullptr;
};
