/*
 * Raises EListError for the list containers, with a German message that carries the rejected
 * number. No function here returns, so the checks that call them need no else branch.
 */
#include "foundation/ObjPool.h"

namespace ListError {

void Index(int32_t index)
{
    throw EListError(QString::asprintf("Listenindex überschreitet das Maximum (%d)", index));
}

void Bounds(int32_t index)
{
    throw EListError(QString::asprintf("Der Index %d liegt außerhalb der Grenzen", index));
}

void Capacity(int32_t capacity)
{
    throw EListError(QString::asprintf("Die Listenkapazität %d ist ungültig", capacity));
}

void Count(int32_t count)
{
    throw EListError(QString::asprintf("Die Listenlänge %d ist ungültig", count));
}

} // namespace ListError
