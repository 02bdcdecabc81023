// The picture field's values as files up to version 16 store them: a picture kept in its file
// is read again now; older files bring theirs behind the field section, group members theirs
// in the group record.
#include "document/FeldGrafik.h"

#include "foundation/Filer.h"

#include <QtCore/QByteArray>

void TFeldGrafik::ReadBis16(TReader& Reader, int32_t FileVersion)
{
    FIntern = Reader.ReadBoolean();
    FStretch = Reader.ReadBoolean();
    FDatei = Reader.ReadString();
    FPfad = Reader.ReadString();
    FAbstand = FileVersion < 13 ? float(Reader.ReadInteger()) : float(Reader.ReadFiniteFloat());
    SetGrafik(QByteArray());
    if (FileVersion >= 13 && !FIntern)
        LoadMetafile();
}
