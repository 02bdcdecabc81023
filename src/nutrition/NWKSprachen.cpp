/*
 * Builds one term set per language of the nutrition declaration and serves it through the globals
 * below. A static table drives it: each row becomes one object whose pointer goes into two pools,
 * one sorted by language for lookups and one in table order for display. Looking up a language
 * without a row yields the separate "(keine)" object instead of null. The globals are null until
 * the counted initialisation has run, and become null again when the last user finalises.
 */
#include "nutrition/NWKSprachen.h"

#include "foundation/ObjPool.h"
#include "foundation/StringList.h"

TNWKSprachen* NWKSprachen = nullptr;
TNWKSprachenInfo* NWKKeineSprache = nullptr;
TNWKSprachenInfo* NWKStdSprache = nullptr;

namespace {

void FillDeutsch(TNWKBegriffe& B)
{
    // Indexed by TNWKAngabenArt, so the order must match the enum exactly: nwkSalz is 12 and
    // Terms[12] is "Salz". An entry inserted in just one of the two shifts every later term. The
    // blanks in "davon " and " und " belong to the terms.
    static const char16_t* const Terms[NWKAngabenArtCount] = {
        u"Energie",
        u"Brennwert",
        u"Fett",
        u"gesättigte Fettsäuren",
        u"einfach ungesättigte Fettsäuren",
        u"mehrfach ungesättigte Fettsäuren",
        u"Kohlenhydrate",
        u"Zucker",
        u"mehrwertige Alkohole",
        u"Stärke",
        u"Ballaststoffe",
        u"Eiweiß",
        u"Salz",
        u"Vitamine",
        u"Vitamin A",
        u"Vitamin D",
        u"Vitamin E",
        u"Vitamin K",
        u"Vitamin C",
        u"Thiamin",
        u"Riboflavin",
        u"Niacin",
        u"Vitamin B6",
        u"Folsäure",
        u"Vitamin B12",
        u"Biotin",
        u"Pantothensäure",
        u"Mineralstoffe",
        u"Kalium",
        u"Chlor",
        u"Kalcium",
        u"Phosphor",
        u"Magnesium",
        u"Eisen",
        u"Zink",
        u"Kupfer",
        u"Mangan",
        u"Fluor",
        u"Selen",
        u"Chrom",
        u"Molybdän",
        u"Jod",
        u"davon ",
        u" und ",
        u"Enthält geringfügige Mengen von …",
        u"Nährstoffbezugswerte",
        u"Referenzmenge für einen durchschnittlichen Erwachsenen (8400\u202FkJ / 2000\u202Fkcal)",
    };
    for (int i = 0; i < NWKAngabenArtCount; ++i)
        B[i] = QString::fromUtf16(Terms[i]);
}

// Fill may be null; such a language can be listed and found, but its terms stay empty.
struct TSpracheEintrag
{
    TNWKSprache Sprache;
    const char16_t* Name;
    void (*Fill)(TNWKBegriffe&);
};

// Display order; the term tables of the other languages are still to come.
const TSpracheEintrag SprachTabelle[] = {
    {nwkDeutsch, u"Deutsch", FillDeutsch},     {nwkBulgarisch, u"Bulgarisch", nullptr},
    {nwkDänisch, u"Dänisch", nullptr},         {nwkEnglisch, u"Englisch", nullptr},
    {nwkEstnisch, u"Estnisch", nullptr},       {nwkFinnisch, u"Finnisch", nullptr},
    {nwkFranzösisch, u"Französisch", nullptr}, {nwkGriechisch, u"Griechisch", nullptr},
    {nwkIrisch, u"Irisch", nullptr},           {nwkItalienisch, u"Italienisch", nullptr},
    {nwkLettisch, u"Lettisch", nullptr},       {nwkLitauisch, u"Litauisch", nullptr},
    {nwkMaltesisch, u"Maltesisch", nullptr},   {nwkNiederländisch, u"Niederländisch", nullptr},
    {nwkPolnisch, u"Polnisch", nullptr},       {nwkPortugisisch, u"Portugiesisch", nullptr},
    {nwkRumänisch, u"Rumänisch", nullptr},     {nwkSchwedisch, u"Schwedisch", nullptr},
    {nwkSlowakisch, u"Slowakisch", nullptr},   {nwkSlowenisch, u"Slowenisch", nullptr},
    {nwkSpanisch, u"Spanisch", nullptr},       {nwkTschechisch, u"Tschechisch", nullptr},
    {nwkUngarisch, u"Ungarisch", nullptr},
};

// Null means either that the language has no row, as with nwkKeine, or that its row has no term
// table; callers can't tell the two apart.
void (*FillRoutine(TNWKSprache Sprache))(TNWKBegriffe&)
{
    for (const TSpracheEintrag& E : SprachTabelle)
        if (E.Sprache == Sprache)
            return E.Fill;
    return nullptr;
}

int SprachenInitCount = 0;

} // namespace

TNWKSprachenInfo::TNWKSprachenInfo(TNWKSprache Sprache, const QString& Name) : FSprache(Sprache), FName(Name)
{
    // Without a fill routine FBegriffe keeps its default-constructed empty strings, so GetBegriff
    // returns an empty text and does not fall back to German.
    if (auto Fill = FillRoutine(Sprache))
        Fill(FBegriffe);
}

QString TNWKSprachenInfo::GetBegriff(TNWKAngabenArt Art) const
{
    // The enum's underlying type is unsigned, so this one test covers every value outside the
    // array, such as 47 and above.
    if (Art >= NWKAngabenArtCount)
        return QString();
    return FBegriffe[Art];
}

TNWKSprachen::TNWKSprachen()
    : FSprachen(std::make_unique<TObjPool<TNWKSprachenInfo>>(
          TListSortCompare<TNWKSprachenInfo>([](const TNWKSprachenInfo* A, const TNWKSprachenInfo* B) {
              // Looks at the language alone, which is why the search key can do without a name.
              // Both values fit in 8 bits, so the difference can't overflow.
              return int(A->Sprache()) - int(B->Sprache());
          }),
          TObjPoolGetString<TNWKSprachenInfo>([](const TNWKSprachenInfo* S) { return S->Name(); }), true,
          false)),
      FAnzeige(std::make_unique<TObjPool<TNWKSprachenInfo>>(
          TObjPoolGetString<TNWKSprachenInfo>([](const TNWKSprachenInfo* S) { return S->Name(); }), false,
          false)),
      FSuchKey(std::make_unique<TNWKSprachenInfo>(nwkKeine, QString()))
{
    for (const TSpracheEintrag& E : SprachTabelle) {
        auto* Info = new TNWKSprachenInfo(E.Sprache, QString::fromUtf16(E.Name));
        // Both pools hold the same object, but FSprachen alone owns it; making the other one
        // owning too would delete it twice.
        FSprachen->Add(Info);
        FAnzeige->Add(Info);
    }
}

// Defined here, where TObjPool is a complete type. Members are destroyed in reverse order, so the
// display pool goes before the pool that owns the objects.
TNWKSprachen::~TNWKSprachen() = default;

void TNWKSprachen::FillStrings(TStrings& Strings, bool MitKeine) const
{
    FAnzeige->FillStrings(Strings, MitKeine ? NWKKeineSprache : nullptr, true);
}

TNWKSprachenInfo* TNWKSprachen::FindSprache(TNWKSprache Sprache) const
{
    // Rewrites the shared key even though the method is const, so calls must not overlap between
    // threads.
    FSuchKey->FSprache = Sprache;
    TNWKSprachenInfo* Found = FSprachen->FindItem(FSuchKey.get());
    return Found ? Found : NWKKeineSprache;
}

int32_t TNWKSprachen::Count() const
{
    return FAnzeige->Count();
}

void InitializeNWKSprachen()
{
    if (SprachenInitCount++ > 0)
        return;
    // Created before the first FindSprache call, which returns this object when nothing matches.
    NWKKeineSprache = new TNWKSprachenInfo(nwkKeine, QStringLiteral("(keine)"));
    NWKSprachen = new TNWKSprachen();
    NWKStdSprache = NWKSprachen->FindSprache(nwkDeutsch);
}

void FinalizeNWKSprachen()
{
    // A surplus call at zero is ignored, so the counter can't go negative. After two
    // initialisations the first call here takes it from 2 to 1 and frees nothing; the second frees
    // all.
    if (SprachenInitCount == 0 || --SprachenInitCount > 0)
        return;
    // Points into the pool deleted next, so it is cleared and not deleted itself.
    NWKStdSprache = nullptr;
    delete NWKSprachen;
    NWKSprachen = nullptr;
    delete NWKKeineSprache;
    NWKKeineSprache = nullptr;
}
