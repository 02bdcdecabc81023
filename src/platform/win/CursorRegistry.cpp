#include "platform/win/CursorRegistry.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

static void InitCursorResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(Cursors);
        return true;
    }();
    (void)done;
}

namespace {

Qt::CursorShape StandardShape(int32_t id)
{
    switch (id) {
    case -3:
        return Qt::CrossCursor;
    case -4:
        return Qt::IBeamCursor;
    case -6:
        return Qt::SizeBDiagCursor;
    case -7:
        return Qt::SizeVerCursor;
    case -8:
        return Qt::SizeFDiagCursor;
    case -9:
        return Qt::SizeHorCursor;
    case -11:
        return Qt::WaitCursor;
    case -12:
        return Qt::DragMoveCursor;
    case -13:
    case -18:
        return Qt::ForbiddenCursor;
    case -14:
        return Qt::SplitHCursor;
    case -15:
        return Qt::SplitVCursor;
    case -19:
        return Qt::BusyCursor;
    case -21:
        return Qt::PointingHandCursor;
    case -22:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

CursorRegistry& CursorRegistry::Instance()
{
    static CursorRegistry registry;
    return registry;
}

void CursorRegistry::Register(int32_t id, const QString& resourceName, const QPoint& hotSpot)
{
    FEntries[id] = TEntry{resourceName, hotSpot, QCursor(), false};
}

bool CursorRegistry::IsRegistered(int32_t id) const
{
    return FEntries.count(id) != 0;
}

QCursor CursorRegistry::Cursor(int32_t id)
{
    const auto it = FEntries.find(id);
    if (it == FEntries.end())
        return QCursor(StandardShape(id));
    TEntry& entry = it->second;
    if (!entry.Made) {
        if (!qGuiApp)
            return QCursor(Qt::ArrowCursor);
        InitCursorResources();
        const QPixmap picture(QStringLiteral(":/cursors/") + entry.ResourceName + QStringLiteral(".png"));
        entry.Cursor = picture.isNull() ? QCursor(Qt::ArrowCursor)
                                        : QCursor(picture, entry.HotSpot.x(), entry.HotSpot.y());
        entry.Made = true;
    }
    return entry.Cursor;
}
