/*
 * Stacks panels in a scroll area, each a header button over a client widget that a click hides or
 * shows, while the layouts close the gap a hidden client leaves.
 */
#include "controls/CollapsePanels.h"

#include "foundation/Basics.h"

#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

TCollapsePanel::TCollapsePanel(TCollapsePanelGroup* Group, const QString& Caption, QWidget* Client)
    : QWidget(nullptr), FClient(Client)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FHeader = new QToolButton(this);
    FHeader->setText(Caption);
    FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FHeader->setArrowType(Qt::DownArrow);
    FHeader->setAutoRaise(false);
    FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FHeader->setFixedHeight(Group->HeaderHeight());
    QFont bold = FHeader->font();
    bold.setBold(true);
    FHeader->setFont(bold);
    layout->addWidget(FHeader);
    Client->setParent(this);
    // Freezes the height the client has now, so it must be sized before it is passed in.
    Client->setFixedHeight(Client->height());
    layout->addWidget(Client);
    connect(FHeader, &QToolButton::clicked, this, [this] { SetCollapsed(!FCollapsed); });
}

QString TCollapsePanel::Caption() const
{
    return FHeader->text();
}

void TCollapsePanel::SetCollapsed(bool Value)
{
    FCollapsed = Value;
    FClient->setVisible(!Value);
    FHeader->setArrowType(Value ? Qt::RightArrow : Qt::DownArrow);
}

TCollapsePanelGroup::TCollapsePanelGroup(QWidget* Parent)
    : QScrollArea(Parent), FBody(new QWidget), FHeaderHeight(ScaleDpi(24))
{
    FLayout = new QVBoxLayout(FBody);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(ScaleDpi(2));
    // The stretch stays the last item and takes the spare height, which keeps the panels together
    // at the top.
    FLayout->addStretch(1);
    setWidget(FBody);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TCollapsePanel* TCollapsePanelGroup::AddPanel(const QString& Caption, QWidget* Client)
{
    auto* panel = new TCollapsePanel(this, Caption, Client);
    // Index count - 1 is just before the stretch: with the stretch alone, count is 1 and the first
    // panel goes to 0.
    FLayout->insertWidget(FLayout->count() - 1, panel);
    FPanels.push_back(panel);
    return panel;
}

void TCollapsePanelGroup::SetHeaderHeight(int32_t Value)
{
    FHeaderHeight = Value;
    for (TCollapsePanel* panel : FPanels)
        panel->Header()->setFixedHeight(Value);
}
