// The screen's cursor table: cursor ids of the class library and of the programs mapped to cursors.
#pragma once

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QCursor>

#include <cstdint>
#include <map>

class CursorRegistry
{
public:
    static CursorRegistry& Instance();

    // Registers a 32 x 32 picture of the program's resources, ":/cursors/" + resourceName + ".png".
    // The cursor is made on first use, when the application exists.
    void Register(int32_t id, const QString& resourceName, const QPoint& hotSpot);
    bool IsRegistered(int32_t id) const;

    // Registered ids give their cursor, the class library's standard ids their shape; all others, and a
    // registered cursor whose picture is missing, the arrow.
    QCursor Cursor(int32_t id);

private:
    struct TEntry
    {
        QString ResourceName;
        QPoint HotSpot;
        QCursor Cursor;
        bool Made = false;
    };
    std::map<int32_t, TEntry> FEntries;
};
