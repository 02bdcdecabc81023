// What the print dialog leaves for the print loop; the record belongs to the document.
#pragma once

#include "document/DruckEinstellungen.h"

// The record of the current document.
TDruckEinstellungen& DruckEinstellungen();
