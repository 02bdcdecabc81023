#include "viewer/PageScroller.h"

#include <QtCore/QEvent>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {

constexpr int ScrollStep = 40;

QToolButton* ArrowButton(QWidget* Parent, Qt::ArrowType Arrow)
{
    auto* button = new QToolButton(Parent);
    button->setArrowType(Arrow);
    button->setAutoRepeat(true);
    button->setAutoRaise(true);
    button->hide();
    return button;
}

} // namespace

TPageScroller::TPageScroller(QWidget* Parent)
    : QWidget(Parent), FView(new QWidget(this)), FBack(ArrowButton(this, Qt::LeftArrow)),
      FForward(ArrowButton(this, Qt::RightArrow))
{
    connect(FBack, &QToolButton::clicked, this, [this] { SetPosition(FPosition - ScrollStep); });
    connect(FForward, &QToolButton::clicked, this, [this] { SetPosition(FPosition + ScrollStep); });
}

void TPageScroller::SetControl(QWidget* Control)
{
    if (FControl)
        FControl->removeEventFilter(this);
    FControl = Control;
    if (FControl) {
        FControl->setParent(FView);
        FControl->installEventFilter(this);
        FControl->show();
    }
    FPosition = 0;
    Relayout();
}

void TPageScroller::SetButtonSize(int Value)
{
    FButtonSize = std::max(Value, 1);
    Relayout();
}

void TPageScroller::SetPosition(int Value)
{
    FPosition = Value;
    Relayout();
}

QToolButton* TPageScroller::ScrollButton(bool Forward) const
{
    return Forward ? FForward : FBack;
}

void TPageScroller::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    Relayout();
}

bool TPageScroller::eventFilter(QObject* Watched, QEvent* Event)
{
    // A control that gains or loses items asks for a new layout.
    if (Watched == FControl && (Event->type() == QEvent::LayoutRequest || Event->type() == QEvent::Show))
        Relayout();
    return QWidget::eventFilter(Watched, Event);
}

void TPageScroller::Relayout()
{
    const int full = FControl ? std::max(FControl->sizeHint().width(), 0) : 0;
    const bool scrolls = FControl && full > width();
    const int left = scrolls ? FButtonSize : 0;
    const int viewWidth = std::max(width() - 2 * left, 0);
    FPosition = scrolls ? std::clamp(FPosition, 0, full - viewWidth) : 0;
    FBack->setVisible(scrolls);
    FForward->setVisible(scrolls);
    FBack->setGeometry(0, 0, FButtonSize, height());
    FForward->setGeometry(width() - FButtonSize, 0, FButtonSize, height());
    FBack->setEnabled(FPosition > 0);
    FForward->setEnabled(FPosition < full - viewWidth);
    FView->setGeometry(left, 0, viewWidth, height());
    if (FControl)
        FControl->setGeometry(-FPosition, 0, std::max(full, viewWidth), height());
}
