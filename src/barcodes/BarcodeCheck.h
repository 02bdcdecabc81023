#pragma once

// Whether a barcode field can draw its code for the data as they stand.

class TFeldBasis;
struct TPaintContext;

// True when the field is a barcode field that, painted now (with the current data record), would
// draw an error box in place of its code; false for every other field.
bool DrawsErrorBox(TFeldBasis* Feld);
// As above, painted with Context (its record and document).
bool DrawsErrorBox(TFeldBasis* Feld, const TPaintContext& Context);
