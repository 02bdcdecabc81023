// The form field's records of file versions below 23: the base data of their version, then
// the form, text and board values in the order of their time.

#include "fields/FeldForm.h"

#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "graphics/GdiPBlendFill.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

// The reads follow the stream, so their order and types are the file format: one read moved, added
// or left out shifts every value after it. There are three layouts: from 13 on, 3 to 12, and below
// 3. Version 12, for example, takes the middle one, with a dash style but no roundings.
void TFeldForm::ReadLegacy(TReader* Reader, int32_t Fv)
{
    // Calls the lowest base directly and skips the text base's reader, because font, text and
    // spacing are read by hand below.
    TFeldBasis::_Read(Reader);
    ReadFormValues(Reader, Fv >= 3);
    // the outline of the old records is the board line
    auto deriveOutline = [&](bool WithStyle) {
        if (FormTyp() != ftErhTafel && FormTyp() != ftVertTafel)
            FDoOuterFill = FTafelLinien;
        FOuterFill->SetLineWidth(FTLDicke);
        // Without a blending the line colour is not carried over, while width and fill flag are
        // still set.
        if (TFillBlending* blend = FOuterFill->FillLine()->FillBlending())
            blend->BlendInfo()->SetColor1(FTLColor);
        // Below version 3 the outline keeps its dash style.
        if (WithStyle)
            FOuterFill->SetDashStyle(DashStyleToExt(FTLDashStyle));
        FOuterFill->FillLine()->SetDoFill(true);
    };
    if (Fv >= 13) {
        ReadRahmenWerte(Reader, false);
        FFontInfo->Read(Reader);
        FUseParentFont = Reader->ReadBoolean();
        FSchriftInfo->Read(*Reader);
        SetText(Reader->ReadString());
        FAbstand = float(Reader->ReadFiniteFloat());
        FTextInfo->Read(*Reader);
        ReadTafelLinie(Reader);
        FDoOuterFill = Reader->ReadBoolean();
        FOuterFill->Read(*Reader);
        FInnerFill->SetDoFill(Reader->ReadBoolean());
        FInnerFill->Read(*Reader);
        if (Fv >= 16)
            ReadRundungen(Reader);
    } else if (Fv >= 3) {
        ReadRahmenWerte(Reader, true);
        FFontInfo->ReadAsFont(Reader);
        FUseParentFont = Reader->ReadBoolean();
        FSchriftInfo->Read(*Reader);
        SetText(Reader->ReadString());
        FAbstand = float(Reader->ReadInteger());
        FTextInfo->Read(*Reader);
        FTafelLinien = Reader->ReadBoolean();
        FTLDicke = float(Reader->ReadInteger());
        FTLColor = ColorToARGB(TColor(Reader->ReadInteger()));
        if (Fv >= 10)
            FTLDashStyle = TDashStyle(Reader->ReadInteger());
        // Must come after the line values are read, since the lambda copies them into the outline.
        deriveOutline(true);
        FInnerFill->ReadV12(*Reader);
        // This layout stores no fill flag, so the flag is derived: any fill other than NoFill()
        // counts as filled.
        FInnerFill->SetDoFill(FInnerFill->FillBG() != NoFill());
    } else {
        FFontInfo->ReadAsFont(Reader);
        FUseParentFont = Reader->ReadBoolean();
        SetText(Reader->ReadString());
        // Stored in tenths here, so 25 becomes 2.5; the later layouts store the spacing undivided.
        FAbstand = float(Reader->ReadInteger()) / 10;
        FTextInfo->SetWordBreak(Reader->ReadBoolean());
        FTextInfo->SetTxtAngle(float(Reader->ReadInteger()));
        FTafelLinien = Reader->ReadBoolean();
        FTLDicke = float(Reader->ReadInteger());
        FTLColor = ColorToARGB(TColor(Reader->ReadInteger()));
        deriveOutline(false);
        FInnerFill->SetDoFill(Reader->ReadBoolean());
        FInnerFill->ReadV2(*Reader);
    }
    RahmenForm()->SetAlt6EckForm(true);
}
