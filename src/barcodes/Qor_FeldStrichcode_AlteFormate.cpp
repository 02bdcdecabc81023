// The 1D code records of file versions up to 16.
#include "barcodes/Qor_FeldStrichcode.h"

#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"

// Fills the members one by one in stream order, so no read may be moved, dropped or added. Values
// this layout does not hold, such as FZusText, FHZIndikator, FCheckDigit and FStartStop, keep what
// the object had before.
void TFeldStrichcode::ReadOld(TReader* Reader)
{
    FText = Reader->ReadString();
    FBarcodeType = TBarcode1DType(ReadBarcodeOrdinal(Reader, Barcode1DCount - 1));
    FEANNormHoehe = Reader->ReadBoolean();
    FEANVertLage = TTextLayout(ReadBarcodeOrdinal(Reader, tlBottom));
    FOhneBlanks = Reader->ReadBoolean();
    FOhneTrenner = Reader->ReadString();
    FHorzAbstand = ReadBarcodeSize(Reader, true);
    FVertAbstand = ReadBarcodeSize(Reader, true);
    FTextZeigen = Reader->ReadBoolean();
    FTextOben = Reader->ReadBoolean();
    FTextAbstand = ReadBarcodeSize(Reader, true);
    FTextHorzAusr = TAlignment(ReadBarcodeOrdinal(Reader, taCenter));
    // Converted to ARGB at once, the form in which the painting code hands both colours to its
    // brushes.
    FBarColor = ColorToARGB(TColor(Reader->ReadInteger()));
    FBackColor = ColorToARGB(TColor(Reader->ReadInteger()));
    FFontInfo->ReadAsFont(Reader);
    FUseParentFont = Reader->ReadBoolean();
}
