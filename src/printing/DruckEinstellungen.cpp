#include "printing/DruckEinstellungen.h"

TDruckEinstellungen& DruckEinstellungen()
{
    static TDruckEinstellungen Einstellungen;
    return Einstellungen;
}
