// The text styles as files before version 23 store them.
#include "fills/FillTypes.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"
#include "text/TextReading.h"

// An effect code and one integer come first, and each branch must consume that integer or all
// later reads shift.
void TSchriftInfo::ReadV22(TReader& Reader)
{
    switch (Reader.ReadInteger()) {
    case 1:
        FTextEffekt = teSchatten;
        FTextFuellung = tfSchriftFarbe;
        FBreiteSchatten = float(Reader.ReadInteger());
        break;
    case 2:
        FTextEffekt = teRelief;
        FTextFuellung = tfOhne;
        FBreiteRelief = float(Reader.ReadInteger());
        break;
    case 3:
        FTextEffekt = teGravur;
        FTextFuellung = tfOhne;
        FBreiteRelief = float(Reader.ReadInteger());
        break;
    case 4:
        FTextOutline = toOutline;
        FTextFuellung = tfOhne;
        FBreiteUL1 = 0.1f;
        // The stored integer is read only to move on; the width is the fixed 0.1.
        Reader.ReadInteger();
        break;
    default:
        Reader.ReadInteger();
        break;
    }
    const bool outlineOn = Reader.ReadBoolean();
    // For example 0x00112233 becomes 0xFF332211, opaque with red and blue exchanged.
    const uint32_t ref = uint32_t(Reader.ReadInteger());
    // COLORREF: red in the low byte
    FFarbeUL1 = 0xFF000000u | ((ref & 0xFF) << 16) | (ref & 0xFF00) | ((ref >> 16) & 0xFF);
    if (Reader.FileVersion() >= 13) {
        const bool fillOn = Reader.ReadBoolean();
        if (fillOn && FTextOutline == toOutline)
            FTextFuellung = tfFuellung;
        // The fill is in the stream even when its flag is off, so it is read in either case.
        FFuellung->Read(Reader);
    } else {
        FFuellung->ReadV12(Reader);
        // Before version 13 there is no flag, so a background other than NoFill() decides.
        if (FFuellung->FillBG() && FFuellung->FillBG() != NoFill() && FTextOutline == toOutline)
            FTextFuellung = tfFuellung;
    }
    // Done last, because the fill decisions above still test for toOutline.
    if (!outlineOn)
        FTextOutline = toNormal;
}

void TTextInfo::ReadOld(TReader& Reader)
{
    const int32_t fv = Reader.FileVersion();
    if (fv >= 22) {
        FAlignmentH = ReadOrdinalOrDefault(Reader, StringAlignmentFar, StringAlignmentCenter);
        FAlignmentV = ReadOrdinalOrDefault(Reader, StringAlignmentFar, StringAlignmentCenter);
    } else {
        // old codes; anything else is centred
        switch (Reader.ReadInteger()) {
        // The two old code sets differ: 1 means far horizontally but centred vertically, where far
        // is 2.
        case 0:
            FAlignmentH = StringAlignmentNear;
            break;
        case 1:
            FAlignmentH = StringAlignmentFar;
            break;
        default:
            FAlignmentH = StringAlignmentCenter;
            break;
        }
        switch (Reader.ReadInteger()) {
        case 0:
            FAlignmentV = StringAlignmentNear;
            break;
        case 2:
            FAlignmentV = StringAlignmentFar;
            break;
        default:
            FAlignmentV = StringAlignmentCenter;
            break;
        }
    }
    FWordBreak = Reader.ReadBoolean();
    FMultiLines = Reader.ReadBoolean();
    // Older files hold tenths of a degree: 450 gives 45.
    if (fv >= 13)
        FAngle = float(Reader.ReadFiniteFloat());
    else
        FAngle = float(Reader.ReadInteger()) / 10.0f;
    FNeueAusricht = false;
    if (Reader.ReadBoolean())
        FTextRichtung = trSenkrecht;
    // The version test must come first, as older files lack this flag. When both flags are set,
    // the circular direction wins.
    if (fv >= 12 && Reader.ReadBoolean())
        FTextRichtung = trKreisfoermig;
    if (fv >= 12) {
        FKreisTextArt = ReadOrdinalOrDefault(Reader, ktaHalbUnten, ktaHalbOben);
        FVonWinkel = float(Reader.ReadFiniteFloat());
        FBisWinkel = float(Reader.ReadFiniteFloat());
        FUmgekehrt = Reader.ReadBoolean();
    }
    // Only text still at trNormal gets a direction from its angle: 90 runs up, 270 down, and 45 or
    // even 89.9 becomes trGedreht.
    if (FTextRichtung == trNormal && FAngle != 0) {
        if (FAngle == 90)
            FTextRichtung = trNachOben;
        else if (FAngle == 270)
            FTextRichtung = trNachUnten;
        else
            FTextRichtung = trGedreht;
    }
}
