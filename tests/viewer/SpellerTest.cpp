// The speller's word tests against a fake engine, the ignore list, and Debian's German dictionary
// through the real engine library.
#include "HunspellBindingGuard.h"
#include "platform/spell/Hunspell.h"
#include "viewer/htmledit/Speller.h"

#include "foundation/Filer.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// The fake engine's wrong words and what it was asked.
std::set<std::string> FakeWrong;
// The questions in the order they came, as the bytes the engine got. An empty list proves that the
// speller decided a word by itself.
std::vector<std::string> FakeAsked;
std::vector<std::string> FakeAdded;
// Sum of the counts handed back for freeing, so a suggestion list that is not given back, or with
// a wrong count, shows as a number.
int FakeFreed = 0;
// Not null, so it passes for a created engine, and not a real address: the fake functions ignore
// it and nothing may dereference it.
Hunhandle* const FakeHandle = reinterpret_cast<Hunhandle*>(0x1000);

// Aims the binding at the fake engine for one test and puts it back afterwards.
class TFakeEngine : THunspellBindingGuard
{
public:
    // The binding holds plain function pointers, so the lambdas can capture nothing and keep their
    // state in the variables above. Those outlive a test, which is why they are reset here.
    TFakeEngine()
    {
        // The fake compares whole strings, so "Hauss", "Hauss." and "(Hauss)" are three separate
        // entries. This lets a test see which form of a word was passed on.
        FakeWrong = {"Hauss", "Hauss.", "(Hauss)", "(a", "Abc", "XIVa", "zeta", "alpha"};
        FakeAsked.clear();
        FakeAdded.clear();
        FakeFreed = 0;
        HunspellLoaded = true;
        HunspellCreate = [](const char*, const char*) { return FakeHandle; };
        HunspellDestroy = [](Hunhandle*) {};
        // Follows Hunspell's convention: 0 means misspelled, any other value means correct.
        HunspellSpell = [](Hunhandle*, const char* Word) {
            FakeAsked.emplace_back(Word);
            return FakeWrong.count(Word) ? 0 : 1;
        };
        // The arrays are static because the caller reads them after the return. Nothing is
        // allocated, so the matching free function only has to count.
        HunspellSuggest = [](Hunhandle*, char*** List, const char*) {
            static char A[] = "Haus", B[] = "Hausse";
            static char* Items[] = {A, B};
            *List = Items;
            return 2;
        };
        HunspellFreeList = [](Hunhandle*, char***, int Count) { FakeFreed += Count; };
        HunspellAdd = [](Hunhandle*, const char* Word) {
            FakeAdded.emplace_back(Word);
            // An added word is correct from the next question on, as with a real run-time
            // dictionary.
            FakeWrong.erase(Word);
            return 0;
        };
        HunspellGetDicEncoding = [](Hunhandle*) { return const_cast<char*>("UTF-8"); };
    }
};

const TSpellOptions AllIgnores{spoIgnoreAllCaps, spoIgnoreMixedDigits, spoIgnoreRomanNumerals};

} // namespace

TEST(Speller, OptionsAreBitsOfTheirOrdinals)
{
    // Each option is the bit 1 << ordinal: ordinals 1, 2 and 3 give 2, 4 and 8.
    EXPECT_EQ(TSpellOptions{spoIgnoreAllCaps}.Bits(), 2);
    EXPECT_EQ(TSpellOptions{spoIgnoreMixedDigits}.Bits(), 4);
    EXPECT_EQ(TSpellOptions{spoIgnoreRomanNumerals}.Bits(), 8);
    THunSpeller S(7, AllIgnores);
    EXPECT_EQ(S.SpellerType(), sptHunspell);
    EXPECT_EQ(S.Language(), 7);
    S.SetIgnoreMixedDigits(false);
    // All three options make 2 + 4 + 8 = 14; taking out the 4 for mixed digits leaves 10.
    EXPECT_EQ(S.Options().Bits(), 10);
}

TEST(Speller, WordTestsBeforeAndAtTheEngine)
{
    TFakeEngine Fake;
    THunSpeller S(QStringLiteral("de.aff"), QStringLiteral("de.dic"), AllIgnores);
    struct TRow
    {
        const char* Word;
        TSpellReturnCode Expected;
        const char* EngineGets; // nullptr: decided before the engine
    };
    // The pairs show where the borders lie. "ABC" passes unasked, but "Abc" is not all capitals
    // and goes to the engine. "mcm" passes as a numeral in small letters, while "XIVa" does not.
    // "a)" is accepted unasked, while "(a" is passed on with its bracket.
    const TRow Rows[] = {
        {"H", srNoErrors, nullptr},
        {"--,.", srNoErrors, nullptr},
        {"ABC", srNoErrors, nullptr},
        {"123", srNoErrors, nullptr},
        {"Abc", srUnknownInputWord, "Abc"},
        {"abc1", srNoErrors, nullptr},
        {"XIV", srNoErrors, nullptr},
        {"mcm", srNoErrors, nullptr},
        {"XIVa", srUnknownInputWord, "XIVa"},
        {"(Hauss)", srUnknownInputWord, "(Hauss)"},
        {"Hauss.", srUnknownInputWord, "Hauss."},
        {"a)", srNoErrors, nullptr},
        {"(a", srUnknownInputWord, "(a"},
        {"Haus", srNoErrors, "Haus"},
    };
    for (const TRow& R : Rows) {
        SCOPED_TRACE(R.Word);
        // Emptied for each row, so the comparison below also proves that the engine was asked
        // exactly once.
        FakeAsked.clear();
        EXPECT_EQ(S.TestWord(QString::fromUtf8(R.Word)), R.Expected);
        if (R.EngineGets)
            EXPECT_EQ(FakeAsked, std::vector<std::string>{R.EngineGets});
        else
            EXPECT_TRUE(FakeAsked.empty());
    }
    S.SetNotActive(true);
    EXPECT_EQ(S.TestWord(QStringLiteral("Hauss")), srNoErrors);
    S.SetNotActive(false);
    // Without the ignore options the engine decides.
    S.SetOptions({});
    // With the options on, "ABC" passed without a question. Making it wrong in the fake shows that
    // the question is now asked and its answer used.
    FakeWrong.insert("ABC");
    EXPECT_EQ(S.TestWord(QStringLiteral("ABC")), srUnknownInputWord);
}

TEST(Speller, VariantsAddedWordsAndTheIgnoreList)
{
    TFakeEngine Fake;
    THunSpeller S(QStringLiteral("de.aff"), QStringLiteral("de.dic"), {});
    // The old entry must be gone afterwards: GetVariants replaces the list and does not append to
    // it.
    QStringList Variants{QStringLiteral("alt")};
    S.GetVariants(QStringLiteral("Hauss"), Variants);
    EXPECT_EQ(Variants, (QStringList{QStringLiteral("Haus"), QStringLiteral("Hausse")}));
    EXPECT_EQ(FakeFreed, 2);
    S.Add(QStringLiteral("Größe"));
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows, and e is one.
    EXPECT_EQ(FakeAdded, std::vector<std::string>{"Gr\xc3\xb6\xc3\x9f" "e"});

    TSpellIgnors Ignors;
    // Added out of order on purpose: both words must be found, and Words gives them sorted. A
    // lookup forgives a closing period but not a different case.
    Ignors.Add(QStringLiteral("zeta"));
    Ignors.Add(QStringLiteral("alpha"));
    EXPECT_TRUE(Ignors.Found(QStringLiteral("zeta")));
    EXPECT_TRUE(Ignors.Found(QStringLiteral("alpha")));
    EXPECT_TRUE(Ignors.Found(QStringLiteral("alpha.")));
    EXPECT_FALSE(Ignors.Found(QStringLiteral("Alpha")));
    EXPECT_EQ(Ignors.Words(), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}));

    QBuffer Bytes;
    Bytes.open(QIODevice::ReadWrite);
    {
        TWriter W(&Bytes);
        Ignors.Write(W);
    }
    // Writer and reader share the buffer's one position; without going back, the reader would
    // start at the end.
    Bytes.seek(0);
    TSpellIgnors Back;
    // Must vanish, since Read replaces the words the list already holds.
    Back.Add(QStringLiteral("weg"));
    TReader R(&Bytes);
    Back.Read(R);
    EXPECT_EQ(Back.Words(), Ignors.Words());

    // The process's list is asked first.
    FakeWrong.insert("Zwockel");
    // Refused first, so that the later acceptance can only come from the ignore list.
    EXPECT_EQ(S.TestWord(QStringLiteral("Zwockel")), srUnknownInputWord);
    SpellIgnors.Add(QStringLiteral("Zwockel"));
    EXPECT_EQ(S.TestWord(QStringLiteral("Zwockel")), srNoErrors);
    EXPECT_EQ(S.TestWord(QStringLiteral("Zwockel.")), srNoErrors);
}

TEST(Speller, AMissingLibraryLeavesTheBindingAsItWas)
{
    // Compared with the earlier state and not with false, because an earlier call may already have
    // loaded the real library.
    const bool Before = HunspellLoaded;
    EXPECT_FALSE(LoadHunspellLibrary("libhunspell-nicht-da.so.0"));
    EXPECT_EQ(HunspellLoaded, Before);
}

TEST(Speller, DebiansGermanDictionary)
{
    const QString Aff = QStringLiteral("/usr/share/hunspell/de_DE.aff");
    const QString Dic = QStringLiteral("/usr/share/hunspell/de_DE.dic");
    // A machine without the library or the dictionary skips this test instead of failing it. No
    // fake is set up here, so the calls below reach the real engine.
    if (!LoadHunspell() || !QFile::exists(Aff) || !QFile::exists(Dic))
        GTEST_SKIP() << "no spelling engine or German dictionary (scripts/setup installs them)";
    THunSpeller S(Aff, Dic, AllIgnores);
    EXPECT_EQ(S.TestWord(QStringLiteral("Haus")), srNoErrors);
    EXPECT_EQ(S.TestWord(QStringLiteral("Größe")), srNoErrors);
    EXPECT_EQ(S.TestWord(QStringLiteral("Hauss")), srUnknownInputWord);
    QStringList Variants;
    S.GetVariants(QStringLiteral("Hauss"), Variants);
    EXPECT_TRUE(Variants.contains(QStringLiteral("Haus"))) << Variants.join(u' ').toStdString();
    // An invented word, refused before Add, so that its acceptance afterwards is due to Add alone.
    EXPECT_EQ(S.TestWord(QStringLiteral("Qorwörtli")), srUnknownInputWord);
    S.Add(QStringLiteral("Qorwörtli"));
    EXPECT_EQ(S.TestWord(QStringLiteral("Qorwörtli")), srNoErrors);
}
