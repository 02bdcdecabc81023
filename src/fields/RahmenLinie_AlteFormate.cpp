// The line records of file versions up to 32.
#include "fields/RahmenLinie.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "platform/win/WinTypes.h"

void TRLinienInfo::ReadOld(TReader& Reader)
{
    const TColor ref = TColor(Reader.ReadInteger());
    FDicke = float(Reader.ReadInteger());
    FAbstand = float(Reader.ReadInteger());
    FTyp = static_cast<TRLEckenTyp>(Reader.ReadInteger());
    FDelta = float(Reader.ReadInteger());
    // Alpha is the last value of the record and is present from version 10 on; older records
    // become opaque with 255. The reads must keep the stored order.
    const uint8_t alpha = Reader.FileVersion() >= 10 ? uint8_t(Reader.ReadInteger() & 0xFF) : 255;
    FFarbe = ColorRefToARGB(alpha, ref);
}
