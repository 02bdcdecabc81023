// The table records of file versions up to 25: the old font record, Integer sizes,
// class-library colours and fills without pictures.
#include "tables/FeldTabelle.h"

#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"

namespace FeldTabelleAlteFormateLocal {
namespace {

// Reads one Integer and widens it to float. Other measures in the same records are stored as
// floats and go through ReadFiniteFloat, so the two readers cannot be swapped.
float ReadSize(TReader* Reader)
{
    return float(Reader->ReadInteger());
}

// Used for the four line records of the table. The colour arrives as a TColor and is kept as ARGB,
// the form the pens are built from.
void ReadLinie(TReader* Reader, TTabLinienInfo& L)
{
    L.tliZeige = Reader->ReadBoolean();
    L.tliDicke = float(Reader->ReadFiniteFloat());
    L.tliFarbe = ColorToARGB(TColor(Reader->ReadInteger()));
    L.tliStil = TDashStyle(ReadOrdinal(Reader, DashStyleCustom));
}

} // namespace
} // namespace FeldTabelleAlteFormateLocal
using namespace FeldTabelleAlteFormateLocal;

// The stream is consumed purely by position, so the order of these statements is the format: a
// read added, dropped or moved shifts whatever follows.
void TTabSpalte::ReadOld(TReader* Reader)
{
    FTitel = Reader->ReadString();
    FSpKFont->Read(Reader);
    FSpKHAlignment = TAlignment(ReadOrdinal(Reader, taCenter));
    FSpKVAlignment = TTextLayout(ReadOrdinal(Reader, tlBottom));
    FInhFont->Read(Reader);
    FInhHAlignment = TAlignment(ReadOrdinal(Reader, taCenter));
    FInhVAlignment = TTextLayout(ReadOrdinal(Reader, tlBottom));
    FWordBreak = Reader->ReadBoolean();
    FBreite = TTabSpBreite(ReadOrdinal(Reader, tsbAuto));
    // All three widths are read whatever mode FBreite holds; skipping the unused ones would leave
    // the reader at the wrong place.
    FBreiteFest = ReadSize(Reader);
    FBreiteRelativ = ReadSize(Reader);
    FBreiteMax = ReadSize(Reader);
    FFuellung->ReadOhneBild(*Reader);
    FFKomplett = Reader->ReadBoolean();
    FFAuchSpK = Reader->ReadBoolean();
    FSGInhColWidth = Reader->ReadInteger();
}

// Reads the table's own values only, by position like the column record; the columns are not
// touched here.
void TFeldTabelle::ReadOld(TReader* Reader)
{
    FFontInfo->ReadAsFont(Reader);
    FUseParentFont = Reader->ReadBoolean();
    FHorzAbstand = ReadSize(Reader);
    FVertAbstand = ReadSize(Reader);
    // The list order is the stored order: outer horizontal, separating horizontal, outer vertical,
    // separating vertical.
    for (TTabLinienInfo* l : {FHorzAussen.get(), FHorzTrenn.get(), FVertAussen.get(), FVertTrenn.get()})
        ReadLinie(Reader, *l);
    FAuchSpKoepfe = Reader->ReadBoolean();
    FZWrFuellung->ReadOhneBild(*Reader);
    FZwrSpKoepfe = Reader->ReadBoolean();
    FSpKZeigen = Reader->ReadBoolean();
    FSpKFuellung->ReadOhneBild(*Reader);
    FSpKKomplett = Reader->ReadBoolean();
    FSpKHoeheAuto = Reader->ReadBoolean();
    FSpKHoeheFix = float(Reader->ReadFiniteFloat());
    FInhHoeheAuto = Reader->ReadBoolean();
    // Minimum, maximum and fixed row height come first, then the two text distances, in stream
    // order.
    for (float* v : {&FInhHoeheMin, &FInhHoeheMax, &FInhHoeheFix, &FHorzTextAbst, &FVertTextAbst})
        *v = float(Reader->ReadFiniteFloat());
    FInhSchatten = Reader->ReadBoolean();
    FInhStaerke = float(Reader->ReadFiniteFloat());
    FInhVersatz = float(Reader->ReadFiniteFloat());
    FInhEffekt = TInhEffekt(ReadOrdinal(Reader, ieVertieft));
    FInhRahmenDicke = float(Reader->ReadFiniteFloat());
    FInhRahmenFarbe = ColorToARGB(TColor(Reader->ReadInteger()));
    FInhRahmenStil = TDashStyle(ReadOrdinal(Reader, DashStyleCustom));
    FInhRahmenSpK = Reader->ReadBoolean();
    FMinZeilen = Reader->ReadInteger();
    // A row count below 0 or above kMaxTabZeilen ends the read at once. The fields read before it
    // already hold their new values by then.
    if (FMinZeilen < 0 || FMinZeilen > kMaxTabZeilen)
        ThrowStreamReadError();
    FDynBreite = Reader->ReadBoolean();
    FDynHoehe = Reader->ReadBoolean();
    FHorzFeldAbst = float(Reader->ReadFiniteFloat());
    FVertFeldAbst = float(Reader->ReadFiniteFloat());
    FHorzFeldAusr = THAlignment(ReadOrdinal(Reader, halRight));
    FVertFeldAusr = TVAlignment(ReadOrdinal(Reader, valBottom));
}
