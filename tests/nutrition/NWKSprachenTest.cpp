/*
 * Checks the language sets behind NWKSprachen: which terms a language has, how they are spelled,
 * and how languages are listed and found. The suite initializes the global NWKSprachen once before
 * its tests and finalizes it afterwards, and the tests reach a set through Set(). Terms are
 * compared as exact strings, so spaces, narrow spaces and look-alike letters from different
 * alphabets all count.
 */
#include "TestSupport.h"

#include "foundation/StringList.h"
#include "nutrition/NWKSprachen.h"

#include <gtest/gtest.h>

#include <set>

namespace NWKSprachenTest {

namespace {

const QChar Schmal(0x202F);
const QChar Auslassung(0x2026);

class TermsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeNWKSprachen(); }
    static void TearDownTestSuite() { FinalizeNWKSprachen(); }

    static const TNWKSprachenInfo* Set(TNWKSprache S) { return NWKSprachen->FindSprache(S); }
};

} // namespace

TEST_F(TermsTest, EveryLanguageHasFortySevenTermsWithTheJoiningSpaces)
{
    // Languages whose reference intake term holds two narrow spaces, one before each unit; for the
    // others the count must be 0.
    const std::set<TNWKSprache> schmalesRM = {nwkDeutsch,     nwkDänisch,     nwkEnglisch,
                                              nwkFranzösisch, nwkItalienisch, nwkNiederländisch,
                                              nwkPolnisch,    nwkSpanisch,    nwkTschechisch};
    // For these languages energy and calorific value must be two different words; for the rest
    // both terms must be equal.
    const std::set<TNWKSprache> zweiEnergien = {nwkDeutsch, nwkEnglisch, nwkFinnisch, nwkPolnisch,
                                                nwkUngarisch};
    for (int s = nwkDeutsch; s < NWKSpracheCount; ++s) {
        SCOPED_TRACE(s);
        const TNWKSprachenInfo* set = Set(TNWKSprache(s));
        // ASSERT rather than EXPECT, because the set is dereferenced on the next lines.
        ASSERT_NE(set, NWKKeineSprache);
        EXPECT_EQ(set->Sprache(), s);
        for (int a = 0; a < NWKAngabenArtCount; ++a) {
            const QString term = set->GetBegriff(TNWKAngabenArt(a));
            EXPECT_FALSE(term.trimmed().isEmpty()) << a;
            // A narrow space is allowed in the reference intake term alone; anywhere else it would
            // be a stray character.
            if (a != nwkRM) {
                EXPECT_FALSE(term.contains(Schmal)) << a;
            }
        }
        EXPECT_TRUE(set->GetBegriff(nwkDavon).endsWith(' '));
        EXPECT_FALSE(set->GetBegriff(nwkDavon).startsWith(' '));
        EXPECT_TRUE(set->GetBegriff(nwkUnd).startsWith(' ') && set->GetBegriff(nwkUnd).endsWith(' '));
        EXPECT_TRUE(set->GetBegriff(nwkGerMenge).contains(Auslassung));
        const QString rm = set->GetBegriff(nwkRM);
        EXPECT_EQ(rm.count(Schmal), schmalesRM.count(TNWKSprache(s)) ? 2 : 0) << rm.toStdString();
        EXPECT_EQ(set->GetBegriff(nwkEnergie) != set->GetBegriff(nwkBrennwert),
                  zweiEnergien.count(TNWKSprache(s)) > 0);
    }
    EXPECT_EQ(Set(nwkEnglisch)->GetBegriff(nwkRM),
              u"Reference intake of an average adult (8400\u202FkJ / 2000\u202Fkcal)"_qs);
}

TEST_F(TermsTest, TermsKeepTheirLettersCaseAndSpacesAsGiven)
{
    struct TCase
    {
        TNWKSprache Sprache;
        TNWKAngabenArt Art;
        QString Term;
    };
    // Trailing spaces as in "Biotiin " belong to the expected term, so trimming the terms would
    // make these cases fail.
    const TCase cases[] = {
        {nwkBulgarisch, nwkVitaminB12, u"\u0412итамин \u041212"_qs}, // Cyrillic Ve in both places
        {nwkBulgarisch, nwkVitaminB6, u"\u0412итамин B6"_qs},        // Latin B
        {nwkEstnisch, nwkBiotin, u"Biotiin "_qs},
        {nwkFinnisch, nwkJod, u"Jodi "_qs},
        {nwkTschechisch, nwkKupfer, u"Měď "_qs},
        {nwkMaltesisch, nwkEisen, u"Ħadid"_qs},
        {nwkRumänisch, nwkNRV, u"Valori nutriționale de referință"_qs},
        {nwkUngarisch, nwkGerMenge, u"Elhanyagolható mennyiségű …-t tartalmaz"_qs},
        {nwkIrisch, nwkGerMenge, u"méideanna diomaibhseacha … ann"_qs},
        {nwkSlowakisch, nwkThiamin, u"Vitamin B1"_qs},
        {nwkGriechisch, nwkMineralstoffGr, u"Aνόργανα συστατικά"_qs},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Set(c.Sprache)->GetBegriff(c.Art), c.Term) << int(c.Sprache) << " " << int(c.Art);
    // the Latin B of vitamin B6 is not the Cyrillic one of B12
    EXPECT_EQ(Set(nwkBulgarisch)->GetBegriff(nwkVitaminB12).count(QChar(0x0412)), 2);
    // Irish shares the English words from nwkFett to nwkSalz; the loop relies on these enumerators
    // being consecutive. Energy is checked separately below, as it has its own Irish word.
    for (int a = nwkFett; a <= nwkSalz; ++a)
        EXPECT_EQ(Set(nwkIrisch)->GetBegriff(TNWKAngabenArt(a)),
                  Set(nwkEnglisch)->GetBegriff(TNWKAngabenArt(a)))
            << a;
    EXPECT_NE(Set(nwkIrisch)->GetBegriff(nwkEnergie), Set(nwkEnglisch)->GetBegriff(nwkEnergie));
}

TEST_F(TermsTest, ListsAndLookUpsOfTheLanguages)
{
    TStringList list;
    NWKSprachen->FillStrings(list, false);
    EXPECT_EQ(list.Count(), 23);
    // With true the list gains one entry for no language at index 0, so 23 becomes 24 and the
    // languages start at index 1.
    NWKSprachen->FillStrings(list, true);
    ASSERT_EQ(list.Count(), 24);
    EXPECT_EQ(list.Objects(0), NWKKeineSprache);
    // A set drops duplicates, so 23 distinct numbers from 23 entries prove that no language is
    // listed twice.
    std::set<int> seen;
    for (int i = 1; i < list.Count(); ++i)
        seen.insert(static_cast<const TNWKSprachenInfo*>(list.Objects(i))->Sprache());
    EXPECT_EQ(seen.size(), 23u);
    EXPECT_EQ(seen.count(nwkKeine), 0u);
    // Numbers without a language must give NWKKeineSprache, the same result as nwkKeine itself.
    for (const int s : {int(nwkKeine), 24, 200, 255})
        EXPECT_EQ(NWKSprachen->FindSprache(TNWKSprache(s)), NWKKeineSprache) << s;
}

} // namespace NWKSprachenTest
