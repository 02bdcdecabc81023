// The shared field values as files up to version 12 store them.
#include "document/FeldBasis.h"

#include "document/FeldBasis_Private.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"

// Reads the shared field values in the fixed order of the old stream; positions and sizes are
// integers there. The rotation is returned and not stored in FRotate, so the caller has to apply
// it.
double TFeldBasis::ReadBis12(TReader& Reader)
{
    const int32_t fv = Reader.FileVersion();
    // Layouts before version 3 count regions one lower, so a stored 0 becomes 1 and -1 becomes 0.
    int32_t n = Reader.ReadInteger();
    if (Reader.LayoutVersion() < 3)
        ++n;
    if (n < 0) {
        FBereich = feldbasis::LookupBereich(0, 0, 0);
    } else {
        FBereich = feldbasis::Bereiche() ? feldbasis::Bereiche()->GetBereichAlt(n) : nullptr;
        if (!FBereich)
            ThrowStreamReadError();
    }
    FPosX = float(Reader.ReadInteger());
    FPosY = float(Reader.ReadInteger());
    FWidth = float(Reader.ReadInteger());
    FHeight = float(Reader.ReadInteger());
    FAutoWidth = Reader.ReadBoolean();
    FAutoHeight = Reader.ReadBoolean();
    FRelXPos = TRelXPos(Reader.ReadInteger());
    FRelYPos = TRelYpos(Reader.ReadInteger());
    double rotation = 0;
    if (fv > 7)
        rotation = Reader.ReadFloat();
    // Read only when present, since reading an absent value would shift all that follows.
    if (fv > 8)
        FRotFilling = Reader.ReadBoolean();
    return rotation;
}
