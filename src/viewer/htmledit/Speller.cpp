/*
 * Tests single words with the Hunspell engine and keeps the list of words to ignore. TestWord asks
 * the shared ignore list first, then FindMisspell, which lets short words and those exempted by
 * the options pass before the engine is called. Text to and from the engine is converted with the
 * encoding its dictionary names. A word that cannot be checked, for want of an engine handle,
 * counts as correct.
 */
#include "viewer/htmledit/Speller.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "platform/spell/Hunspell.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QStringConverter>

#include <algorithm>

namespace {

bool IsSeparator(QChar C)
{
    static const QString Separators = QStringLiteral(" <>!.,;:/\\|\"[]{}()+_=`~@&$%^*?#-");
    return Separators.contains(C);
}

// True for an empty word as well; the caller passes at least one character.
bool OnlyOf(const QString& Word, QStringView Chars)
{
    return std::all_of(Word.begin(), Word.end(), [&](QChar C) { return Chars.contains(C); });
}

} // namespace

TAbstractSpeller::TAbstractSpeller(TLanguage Language, TSpellOptions Options)
    : FLanguage(Language)
    , FOptions(Options)
{
}

TAbstractSpeller::~TAbstractSpeller() = default;

TSpellReturnCode TAbstractSpeller::TestWord(const QString& Word)
{
    // The ignore list is shared by all spellers, so an ignored word passes in every language.
    if (SpellIgnors.Found(Word))
        return srNoErrors;
    // FindMisspell needs places for a position, but only its return code is used here.
    int Start = 0, Len = 0;
    return FindMisspell(Word, int(Word.size()), Start, Len);
}

THunSpeller::THunSpeller(TLanguage Language, TSpellOptions Options)
    : TAbstractSpeller(Language, Options)
{
    FSpellerType = sptHunspell;
}

THunSpeller::THunSpeller(const QString& AffFile, const QString& DicFile, TSpellOptions Options)
    : TAbstractSpeller(0, Options)
{
    FSpellerType = sptHunspell;
    // Called without testing the library, so it must be loaded first; TLanguageInfo::CreateSpeller
    // sees to that. A null handle leaves an object that accepts every word.
    FHunspell = HunspellCreate(QFile::encodeName(AffFile).constData(), QFile::encodeName(DicFile).constData());
    if (!FHunspell)
        return;
    HunspellHandleCreated();
    // The dictionary names its encoding; one Qt does not know is taken as Latin-1, the engine's default.
    const char* Name = HunspellGetDicEncoding ? HunspellGetDicEncoding(FHunspell) : nullptr;
    FEncoder = std::make_unique<QStringEncoder>(Name && *Name ? Name : "ISO-8859-1");
    FDecoder = std::make_unique<QStringDecoder>(Name && *Name ? Name : "ISO-8859-1");
    if (!FEncoder->isValid() || !FDecoder->isValid()) {
        FEncoder = std::make_unique<QStringEncoder>(QStringConverter::Latin1);
        FDecoder = std::make_unique<QStringDecoder>(QStringConverter::Latin1);
    }
}

THunSpeller::~THunSpeller()
{
    // Only a handle that was really created is destroyed and reported, which keeps the two
    // notifications in pairs.
    if (FHunspell) {
        HunspellDestroy(FHunspell);
        HunspellHandleDestroyed();
    }
}

QByteArray THunSpeller::Encoded(const QString& Text) const
{
    return FEncoder ? QByteArray(FEncoder->encode(Text)) : Text.toLatin1();
}

QString THunSpeller::Decoded(const char* Text) const
{
    return FDecoder ? QString(FDecoder->decode(QByteArrayView(Text))) : QString::fromLatin1(Text);
}

// Lasts only as long as this handle; keeping the word for later is up to the caller.
void THunSpeller::Add(const QString& Word)
{
    if (FHunspell)
        HunspellAdd(FHunspell, Encoded(Word).constData());
}

void THunSpeller::ChangeAlways(const QString&, const QString&) {}

void THunSpeller::ChangeOnce(const QString&, const QString&) {}

void THunSpeller::IgnoreAlways(const QString&) {}

QString THunSpeller::GetChangeText()
{
    return {};
}

QString THunSpeller::GetMisspellText()
{
    return {};
}

void THunSpeller::GetVariants(const QString& Word, QStringList& Variants)
{
    Variants.clear();
    if (!FHunspell)
        return;
    char** List = nullptr;
    // The engine allocates the list and its strings. The encoded word is a temporary that lives
    // until the call returns.
    const int Count = HunspellSuggest(FHunspell, &List, Encoded(Word).constData());
    // Gives the list back to the engine on every way out, also when appending to Variants throws.
    // The strings are decoded into copies before that.
    struct TFree
    {
        Hunhandle* Handle;
        char*** List;
        int Count;
        ~TFree()
        {
            if (*List)
                HunspellFreeList(Handle, List, Count);
        }
    } Free{FHunspell, &List, Count};
    for (int I = 0; I < Count && List; ++I)
        Variants.append(Decoded(List[I]));
}

TSpellReturnCode THunSpeller::FindMisspell(const QString& Buf, int MaxLen, int& Start, int& Len)
{
    Start = 0;
    Len = 0;
    // A negative length is raised to 0, because left() would otherwise return the whole text.
    const QString Whole = Buf.left(std::max(MaxLen, 0));
    if (FNotActive || Whole.size() < 2)
        return srNoErrors;
    // The separators are stripped only for the tests below: "(Haus)," becomes "Haus". A word cut
    // down to one character at its end, such as "a)", passes at once.
    qsizetype First = 0;
    while (First < Whole.size() && IsSeparator(Whole[First]))
        ++First;
    if (First == Whole.size())
        return srNoErrors;
    QString Word = Whole.mid(First);
    while (!Word.isEmpty() && IsSeparator(Word.back())) {
        Word.chop(1);
        if (Word.size() <= 1)
            return srNoErrors;
    }
    // Compares the word with its upper case: "NATO" passes, "Nato" goes on. A word without
    // letters, such as "123", equals its upper case and passes too.
    if (FOptions.Contains(spoIgnoreAllCaps) && Word == QLocale().toUpper(Word))
        return srNoErrors;
    if (FOptions.Contains(spoIgnoreMixedDigits) && std::any_of(Word.begin(), Word.end(), [](QChar C) {
            return C >= u'0' && C <= u'9';
        }))
        return srNoErrors;
    // Looks at the letters only, not at their order, so "XIV" and "IIX" both pass.
    if (FOptions.Contains(spoIgnoreRomanNumerals) && OnlyOf(Word, u"IVXLCDMivxlcdm"))
        return srNoErrors;
    if (!FHunspell)
        return srNoErrors;
    // The engine gets the word as given, separators and all.
    return HunspellSpell(FHunspell, Encoded(Whole).constData()) == 0 ? srUnknownInputWord : srNoErrors;
}

TSpellReturnCode THunSpeller::FindNextMisspell(const QString& Buf, int MaxLen, int& Start, int& Len)
{
    return FindMisspell(Buf, MaxLen, Start, Len);
}

// Inserts at the sorted place, which the binary search in Found depends on; a word added twice is
// stored twice.
void TSpellIgnors::Add(const QString& Word)
{
    const auto At = std::lower_bound(FWords.begin(), FWords.end(), Word);
    FWords.insert(At, Word);
}

bool TSpellIgnors::Found(const QString& Word) const
{
    if (std::binary_search(FWords.begin(), FWords.end(), Word))
        return true;
    // A word at the end of a sentence may carry its full stop: "usw." is found when the list holds
    // "usw". Case must match in both searches.
    return Word.endsWith(u'.') && std::binary_search(FWords.begin(), FWords.end(), Word.chopped(1));
}

void TSpellIgnors::Read(TReader& Reader)
{
    // The old words are gone before reading starts, so a failed read does not bring them back.
    FWords.clear();
    const int32_t Count = Reader.ReadInteger();
    if (Count < 0)
        throw EReadError(QStringLiteral("Stream-Lesefehler"));
    for (int32_t I = 0; I < Count; ++I)
        FWords.append(Reader.ReadString());
    // The stream's order is not relied on; Found needs a sorted list.
    std::sort(FWords.begin(), FWords.end());
}

// The count comes first, because Read uses it to know how many strings follow.
void TSpellIgnors::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FWords.size()));
    for (const QString& Word : FWords)
        Writer.WriteString(Word);
}

// Never deleted, so the list can still be used by destructors that run at the end of the program.
TSpellIgnors& SpellIgnors = *new TSpellIgnors;
