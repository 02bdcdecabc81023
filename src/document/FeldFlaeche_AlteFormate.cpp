// Outline and fill of an area as files up to version 12 store them.
#include "document/FeldFlaeche.h"

#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"

void TFeldFlaeche::ReadBis12(TReader& Reader, int32_t FileVersion)
{
    if (FileVersion <= 2) {
        FDoOuterFill = Reader.ReadBoolean();
        FOuterFill->SetLineWidth(float(Reader.ReadInteger()));
        FOuterFill->ReadV2(Reader);
        FInnerFill->SetDoFill(Reader.ReadBoolean());
        FInnerFill->ReadV2(Reader);
    } else {
        // No switch is read here for versions 3 to 12. Both are derived from the fills just read,
        // so each ReadV12 has to run first; the outline counts as on when its line has a fill that
        // is on.
        FOuterFill->ReadV12(Reader);
        FDoOuterFill = FOuterFill->FillLine() && FOuterFill->FillLine()->DoFill();
        FInnerFill->ReadV12(Reader);
        FInnerFill->SetDoFill(FInnerFill->FillBG() != NoFill());
    }
}
