// A horizontal page scroller: shows its control at full width and, when the control is wider
// than itself, scroll buttons at both ends that move it along.
#pragma once

#include <QtWidgets/QWidget>

class QToolButton;

class TPageScroller : public QWidget
{
public:
    explicit TPageScroller(QWidget* Parent = nullptr);

    // The scrolled control; it becomes a child of the scroller.
    void SetControl(QWidget* Control);
    QWidget* Control() const { return FControl; }
    int ButtonSize() const { return FButtonSize; }
    void SetButtonSize(int Value);
    // Pixels of the control scrolled out on the left.
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    QToolButton* ScrollButton(bool Forward) const;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Relayout();

    QWidget* FView;
    QWidget* FControl = nullptr;
    QToolButton* FBack;
    QToolButton* FForward;
    int FButtonSize = 24;
    int FPosition = 0;
};
