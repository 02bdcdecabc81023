#pragma once

// The inspector's field tree (kind groups, then the fields by name) and its dock grabber.

#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWidget>

#include <functional>

class TFeldBasis;
class TFrmFeldInspektor;

class TInspektorTreeView : public QTreeWidget
{
public:
    explicit TInspektorTreeView(TFrmFeldInspektor* Owner, QWidget* Parent);

    // The field of a level-1 item, none otherwise.
    static TFeldBasis* FieldOf(const QTreeWidgetItem* Item);
    // Field nodes of other layers than the active one are grey.
    void UpdateColors();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    TFrmFeldInspektor* FOwner;
    Qt::KeyboardModifiers FPressShift;
    bool FDouble = false;
};

// The 12-pixel grabber above the docked form: a close button and two raised lines. Dragging it
// lets the form float; the close button docks a floating form back.
class TMyDockTree : public QWidget
{
public:
    static constexpr int GrabberSize = 12;
    explicit TMyDockTree(QWidget* Parent);

    std::function<void(const QPoint& Global)> OnUndock;
    std::function<void()> OnClose;
    QRect CloseRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint FPress;
    bool FPressed = false;
};
