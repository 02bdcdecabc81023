/*
 * Forwards each call to the current document and keeps no state.
 */
#include "printing/DruckEinstellungen.h"

#include "document/QorDocument.h"

TDruckEinstellungen& DruckEinstellungen()
{
    return TQorDocument::Current().DruckEinstellungen();
}
