// The text field's own values as files before version 33 store them.
#include "document/FeldText.h"

#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

// Reads whose result is dropped still move the reader past a stored value; their order and types
// must stay, or everything after them is misread.
void TFeldText::ReadSerienBis32(TReader& Reader)
{
    FSeriendruck = Reader.ReadInteger() == 2;
    Reader.ReadInteger();
    FSDText = Reader.ReadString();
    Reader.ReadInteger();
    Reader.ReadFloat();
    Reader.ReadBoolean();
    Reader.ReadFloat();
    Reader.ReadFloat();
    Reader.ReadInt64();
    Reader.ReadInteger();
}

void TFeldText::ReadOldRecord(TReader* Reader, int32_t Fv)
{
    // Base data, outline and fill by the file version.
    TFeldFlaeche::_Read(Reader);
    FSeriendruck = Reader->ReadInteger() == 2;
    Reader->ReadInteger();
    if (Fv >= 13)
        FFontInfo->Read(Reader);
    else
        FFontInfo->ReadAsFont(Reader);
    FSchriftInfo->Read(*Reader);
    FTextInfo->Read(*Reader);
    FUseParentFont = Reader->ReadBoolean();
    // After FTextInfo, so that the multi-line flag SetText may switch on is not overwritten by the
    // record.
    SetText(Reader->ReadString());
    if (Fv >= 9)
        FMengenText = Reader->ReadString();
    // Before version 13 the distance is an integer: a stored 10 becomes 10.0.
    FAbstand = Fv >= 13 ? float(Reader->ReadFiniteFloat()) : float(Reader->ReadInteger());
    FSDText = Reader->ReadString();
    Reader->ReadInteger();
    Reader->ReadInteger();
    Reader->ReadBoolean();
    Reader->ReadInteger();
    Reader->ReadInteger();
    Reader->ReadInteger();
    if (Fv >= 9)
        Reader->ReadInteger();
    ResetTextChars();
}
