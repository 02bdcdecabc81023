/*
 * Declares the keys for nutrition terms and languages, the term set of one language and the
 * collection that owns these sets. A caller gets a set from the collection by language and then
 * asks it for a term by kind. The collection and the two special sets are reached through global
 * pointers, valid between the paired initialise and finalise calls.
 */
#pragma once

// Nutrition terms: one term set per language of the nutrition declaration.

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

template <class T> class TObjPool;
class TStrings;

// The values serve as array indexes into the term tables, so a new entry needs a term at the same
// position in each table. From nwkDavon on, the entries are connecting words and notes, not
// nutrients.
enum TNWKAngabenArt : uint8_t
{
    nwkEnergie,
    nwkBrennwert,
    nwkFett,
    nwkFettGesFS,
    nwkFettEUGFS,
    nwkFettMUGFS,
    nwkKohlenhydrate,
    nwkZucker,
    nwkAlkohole,
    nwkStärke,
    nwkBallaststoffe,
    nwkEiweiss,
    nwkSalz,
    nwkVitaminGr,
    nwkVitaminA,
    nwkVitaminD,
    nwkVitaminE,
    nwkVitaminK,
    nwkVitaminC,
    nwkThiamin,
    nwkRiboflavin,
    nwkNiacin,
    nwkVitaminB6,
    nwkFolsäure,
    nwkVitaminB12,
    nwkBiotin,
    nwkPantothensäure,
    nwkMineralstoffGr,
    nwkKalium,
    nwkChlor,
    nwkCalcium,
    nwkPhosphor,
    nwkMagnesium,
    nwkEisen,
    nwkZink,
    nwkKupfer,
    nwkMangan,
    nwkFluor,
    nwkSelen,
    nwkChrom,
    nwkMolybdän,
    nwkJod,
    nwkDavon,
    nwkUnd,
    nwkGerMenge,
    nwkNRV,
    nwkRM,
};
// Relies on nwkRM staying the last entry: 46 + 1 = 47 terms.
constexpr int NWKAngabenArtCount = nwkRM + 1;

enum TNWKSprache : uint8_t
{
    nwkKeine,
    nwkDeutsch,
    nwkBulgarisch,
    nwkDänisch,
    nwkEnglisch,
    nwkEstnisch,
    nwkFinnisch,
    nwkFranzösisch,
    nwkGriechisch,
    nwkIrisch,
    nwkItalienisch,
    nwkLettisch,
    nwkLitauisch,
    nwkMaltesisch,
    nwkNiederländisch,
    nwkPolnisch,
    nwkPortugisisch,
    nwkRumänisch,
    nwkSchwedisch,
    nwkSlowakisch,
    nwkSlowenisch,
    nwkSpanisch,
    nwkTschechisch,
    nwkUngarisch,
};
// Includes nwkKeine, so 24 stands for 23 real languages.
constexpr int NWKSpracheCount = nwkUngarisch + 1;

using TNWKBegriffe = std::array<QString, NWKAngabenArtCount>;

class TNWKSprachenInfo
{
public:
    TNWKSprachenInfo(TNWKSprache Sprache, const QString& Name);

    TNWKSprache Sprache() const { return FSprache; }
    const QString& Name() const { return FName; }
    QString GetBegriff(TNWKAngabenArt Art) const;

private:
    // Lets FindSprache change the language of its search key; there is no public setter.
    friend class TNWKSprachen;
    TNWKSprache FSprache;
    QString FName;
    TNWKBegriffe FBegriffe;
};

class TNWKSprachen
{
public:
    TNWKSprachen();
    ~TNWKSprachen();
    TNWKSprachen(const TNWKSprachen&) = delete;
    TNWKSprachen& operator=(const TNWKSprachen&) = delete;

    void FillStrings(TStrings& Strings, bool MitKeine) const;
    // The result stays owned by the collection or by the globals, so callers must not delete it.
    TNWKSprachenInfo* FindSprache(TNWKSprache Sprache) const;
    int32_t Count() const;

private:
    std::unique_ptr<TObjPool<TNWKSprachenInfo>> FSprachen; // by language, owning
    std::unique_ptr<TObjPool<TNWKSprachenInfo>> FAnzeige;  // display order
    // Reused by each lookup and not part of either pool.
    std::unique_ptr<TNWKSprachenInfo> FSuchKey;
};

extern TNWKSprachen* NWKSprachen;
extern TNWKSprachenInfo* NWKKeineSprache;
extern TNWKSprachenInfo* NWKStdSprache;

// Create and free the term sets; counted, so nested calls are harmless.
void InitializeNWKSprachen();
void FinalizeNWKSprachen();
