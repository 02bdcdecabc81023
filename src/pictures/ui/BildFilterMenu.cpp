/*
 * Turns each kind in menu order into an action that carries its own number.
 */
#include "pictures/ui/BildFilterMenu.h"

#include "pictures/BildFilter.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

void CreateBildFilterMenu(QMenu* Items, const std::function<void(QAction*)>& OnClick)
{
    for (TBildFilterTyp kind : BildFilterMenuOrder()) {
        QAction* item = Items->addAction(BildFilterCaption(kind));
        item->setProperty("Tag", int32_t(kind));
        item->setData(int32_t(kind));
        // The action is also the connection's context, so the handler dies with it.
        if (OnClick)
            QObject::connect(item, &QAction::triggered, item, [item, OnClick] { OnClick(item); });
    }
}
