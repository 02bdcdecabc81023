/*
 * Holds the installed label-sheet catalogue, printer and layout data parts in plain pointers that
 * the getters hand out and the setters replace. Installing a printer also routes the printer name
 * and area queries of the layout base to it. The getters that take a document ask the installed
 * lookup first and use the fixed part only when no lookup is set.
 */
#include "document/LabelSheet.h"

#include "document/LayoutBasis.h"

namespace {

TEtikettenKatalog* TheKatalog = nullptr;
TDrucker* TheDrucker = nullptr;
TLayoutDaten* TheSeriendruckInfo = nullptr;
TLayoutDaten* TheVariablen = nullptr;
TLayoutDatenVon TheSeriendruckVon = nullptr;
TLayoutDatenVon TheVariablenVon = nullptr;

} // namespace

TEtikettenKatalog* EtikettenKatalog()
{
    return TheKatalog;
}
void SetEtikettenKatalog(TEtikettenKatalog* Katalog)
{
    TheKatalog = Katalog;
}

TDrucker* GlobalDrucker()
{
    return TheDrucker;
}

// The callbacks capture the pointer itself, so a printer has to be replaced or set to null here
// before it is destroyed.
void SetGlobalDrucker(TDrucker* Drucker)
{
    TheDrucker = Drucker;
    if (!Drucker) {
        SetPrinterNameSource({});
        SetPrinterAreaSource({});
        return;
    }
    // The region painters and the layout base never see a printer failure.
    SetPrinterNameSource([Drucker] {
        try {
            return Drucker->AktDrucker();
        } catch (...) {
            return QString();
        }
    });
    SetPrinterAreaSource([Drucker] {
        try {
            return Drucker->Area();
        } catch (...) {
            return TPrinterArea{};
        }
    });
}

TLayoutDaten* SeriendruckInfo()
{
    return TheSeriendruckInfo;
}
void SetSeriendruckInfo(TLayoutDaten* Info)
{
    TheSeriendruckInfo = Info;
}
TLayoutDaten* Variablen()
{
    return TheVariablen;
}
void SetVariablen(TLayoutDaten* Variablen)
{
    TheVariablen = Variablen;
}
void SetLayoutDatenVon(TLayoutDatenVon Seriendruck, TLayoutDatenVon Variablen)
{
    TheSeriendruckVon = Seriendruck;
    TheVariablenVon = Variablen;
}
// A null from the lookup is returned as it is; the fixed part does not stand in for it.
TLayoutDaten* SeriendruckInfo(TQorDocument& Document)
{
    return TheSeriendruckVon ? TheSeriendruckVon(Document) : TheSeriendruckInfo;
}
TLayoutDaten* Variablen(TQorDocument& Document)
{
    return TheVariablenVon ? TheVariablenVon(Document) : TheVariablen;
}

