// The font as files before version 13 store it: size and colour as Integers.
#include "graphics/FontInfo.h"

#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"

void TFontInfo::ReadBis12(TReader& Reader)
{
    FName = Reader.ReadString();
    FSize = float(Reader.ReadInteger());
    const bool bold = Reader.ReadBoolean();
    const bool italic = Reader.ReadBoolean();
    FStyle = TBoldItalic::Bits(bold, italic);
    FColor = ColorToARGB(TColor(Reader.ReadInteger()));
    FUseName = Reader.ReadBoolean();
    FUseSize = Reader.ReadBoolean();
    FUseStyle = Reader.ReadBoolean();
    FUseColor = Reader.ReadBoolean();
}
