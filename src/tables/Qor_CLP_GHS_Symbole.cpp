/*
 * Builds the program-wide pictogram catalogue and decodes its pictures one by one when they are
 * first needed. CreateGHSSymbole fills it from a constant table and publishes it through the plain
 * pointer GHSSymbole; FindSymbol then finds entries by id, and DrawSymbol paints an entry's
 * decoded picture. Creation takes no lock, so it has to be finished before other threads use the
 * pointer, whereas each entry guards its own decoding.
 */
#include "tables/Qor_CLP_GHS_Symbole.h"

#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QtGlobal>

#include <iterator>

void InitGHSBilder()
{
    static std::once_flag Done;
    // Q_INIT_RESOURCE must be used outside any namespace, which is why this function stands at
    // global scope.
    std::call_once(Done, [] { Q_INIT_RESOURCE(GHSBilder); });
}

namespace {

struct TEintrag
{
    int32_t ID;
    const char16_t* Name;
    const char* ResName;
};

// Labels store the ids, so renumbering a row makes a saved label lose or swap that pictogram. Ids
// from 1000 also turn on IsTransport: 9 is a hazard pictogram, 1110 a transport symbol.
constexpr TEintrag Eintraege[] = {
    {1, u"GHS01: z.B. Explosive Stoffe", "GHS01"},
    {2, u"GHS02: z.B. Entzündbare Gase", "GHS02"},
    {3, u"GHS03: z.B. Oxidierende Stoffe", "GHS03"},
    {4, u"GHS04: Gase unter Druck", "GHS04"},
    {5, u"GHS05: z.B. Ätzwirkung", "GHS05"},
    {6, u"GHS06: Akute Toxizität", "GHS06"},
    {7, u"GHS07: Achtung", "GHS07"},
    {8, u"GHS08: Gesundheitsgefahr", "GHS08"},
    {9, u"GHS09: Gefahr für die Umwelt", "GHS09"},
    {1110, u"Gefahrgutklasse 1.1", "DIV11b"},
    {1120, u"Gefahrgutklasse 1.2", "DIV12b"},
    {1130, u"Gefahrgutklasse 1.3", "DIV13b"},
    {1140, u"Gefahrgutklasse 1.4", "DIV14b"},
    {1150, u"Gefahrgutklasse 1.5", "DIV15b"},
    {1160, u"Gefahrgutklasse 1.6", "DIV16b"},
    {1210, u"Gefahrgutklasse 2.1", "DIV21b"},
    {1211, u"Gefahrgutklasse 2.1", "DIV21w"},
    {1220, u"Gefahrgutklasse 2.2", "DIV22b"},
    {1221, u"Gefahrgutklasse 2.2", "DIV22w"},
    {1230, u"Gefahrgutklasse 2.3", "DIV23b"},
    {1300, u"Gefahrgutklasse 3", "DIV30b"},
    {1301, u"Gefahrgutklasse 3", "DIV30w"},
    {1410, u"Gefahrgutklasse 4.1", "DIV41b"},
    {1420, u"Gefahrgutklasse 4.2", "DIV42b"},
    {1430, u"Gefahrgutklasse 4.3", "DIV43b"},
    {1431, u"Gefahrgutklasse 4.3", "DIV43w"},
    {1510, u"Gefahrgutklasse 5.1", "DIV51b"},
    {1520, u"Gefahrgutklasse 5.2", "DIV52b"},
    {1521, u"Gefahrgutklasse 5.2", "DIV52w"},
    {1610, u"Gefahrgutklasse 6.1", "DIV61b"},
    {1800, u"Gefahrgutklasse 8", "DIV80b"},
};

std::unique_ptr<TGHSSymbole>& Catalogue()
{
    static std::unique_ptr<TGHSSymbole> Instance;
    return Instance;
}

} // namespace

TGHSSymbole* GHSSymbole = nullptr;

TGHSSymbol::TGHSSymbol(int32_t ID, const QString& Name, const QString& ResName)
    : FID(ID), FName(Name), FResName(ResName), FIsTransport(ID >= 1000)
{
}

TGHSSymbol::~TGHSSymbol() = default;

TGPImage* TGHSSymbol::Image() const
{
    // The flag is set even when no picture was found, so a missing one is not looked for again and
    // Image stays null. An exception other than EFileError leaves the flag unset, and the next
    // call tries again.
    std::call_once(FDecoded, [this] {
        if (FResName.isEmpty())
            return;
        // An entry may be made without the catalogue, so the resources are registered here as
        // well.
        InitGHSBilder();
        try {
            FImage = LoadGPImageRes(FResName, QString::fromLatin1(RT_RCDATA));
        } catch (const EFileError&) {
            // A missing picture draws nothing.
        }
    });
    return FImage.get();
}

void TGHSSymbol::DrawSymbol(TMyGraphics* Graphics, const TGPRectF& Rect) const
{
    if (TGPImage* Picture = Image(); Graphics && Picture)
        Graphics->DrawImage(Picture, Rect);
}

TGHSSymbole::TGHSSymbole()
    : FSymbole(TListSortCompare<TGHSSymbol>([](const TGHSSymbol* Item, const TGHSSymbol* Key) {
                   return Item->ID() - Key->ID();
               }),
               TObjPoolGetString<TGHSSymbol>([](const TGHSSymbol* Item) { return Item->Name(); }), true, false)
{
    InitGHSBilder();
    for (const TEintrag& E : Eintraege)
        FSymbole.Add(new TGHSSymbol(E.ID, QString::fromUtf16(E.Name), QString::fromLatin1(E.ResName)));
}

TGHSSymbole::~TGHSSymbole() = default;

TGHSSymbol* TGHSSymbole::FindSymbol(int32_t ID) const
{
    // A key of its own per call: lookups may run on several threads at once.
    const TGHSSymbol Key(ID, QString(), QString());
    return FSymbole.FindItem(&Key);
}

void CreateGHSSymbole()
{
    // A second call keeps the existing catalogue, so pointers that fields hold to its entries stay
    // valid.
    if (!Catalogue()) {
        Catalogue() = std::make_unique<TGHSSymbole>();
        GHSSymbole = Catalogue().get();
    }
}
