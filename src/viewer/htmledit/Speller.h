// Spellers: the abstract speller, the one that asks the spelling engine, and the process's list
// of words the user chose never to change.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>

// The forward declarations suffice because the header holds these types only by pointer or
// reference; code that uses them needs their full definitions.
class QStringDecoder;
class QStringEncoder;
class TReader;
class TWriter;
struct Hunhandle;

using TLanguage = uint16_t;

// The order matters: each ordinal is a bit position in TSpellOptions, so moving or inserting an
// option changes the meaning of numbers passed to FromBits. The ordinals 0 to 11 fit the 16 bits
// there.
enum TSpellOption {
    spoSuggestFromUserDict,
    spoIgnoreAllCaps,
    spoIgnoreMixedDigits,
    spoIgnoreRomanNumerals,
    spoFindUncappedSentences,
    spoFindMissingSpaces,
    spoFindRepeatWord,
    spoFindExtraSpaces,
    spoFindSpacesBeforePunc,
    spoFindSpacesAfterPunc,
    spoRateSuggestions,
    spoFindInitialNumerals
};

// Bit n stands for the option of ordinal n.
class TSpellOptions
{
public:
    constexpr TSpellOptions() = default;
    // Naming an option twice does no harm, since the bits are or-ed. {spoIgnoreAllCaps,
    // spoIgnoreRomanNumerals} has the ordinals 1 and 3 and gives 2 + 8 = 10.
    constexpr TSpellOptions(std::initializer_list<TSpellOption> Options)
    {
        for (TSpellOption O : Options)
            FBits = uint16_t(FBits | (1u << O));
    }
    // Takes the number unchecked. Bits 12 to 15 belong to no option, yet they are kept, come back
    // from Bits() and count in the comparison.
    static constexpr TSpellOptions FromBits(uint16_t Bits)
    {
        TSpellOptions Result;
        Result.FBits = Bits;
        return Result;
    }
    constexpr uint16_t Bits() const { return FBits; }
    constexpr bool Contains(TSpellOption O) const { return (FBits >> O) & 1u; }
    // Touches one bit and leaves the others: with the bits at 10, clearing spoIgnoreAllCaps (value
    // 2) leaves 8. The cast is there because the operators work in int.
    void Set(TSpellOption O, bool On) { FBits = uint16_t(On ? FBits | (1u << O) : FBits & ~(1u << O)); }
    friend constexpr bool operator==(TSpellOptions A, TSpellOptions B) { return A.FBits == B.FBits; }

private:
    uint16_t FBits = 0;
};

enum TSpellerType { sptMSOffice, sptISpell, sptHunspell };

// srNoErrors is 0, so a code used as a condition is true exactly when there is something to
// report.
enum TSpellReturnCode {
    srNoErrors,
    srUnknownInputWord,
    srReturningChangeAlways,
    srReturningChangeOnce,
    srInvalidHyphenation,
    srErrorCapitalization,
    srWordConsideredAbbreviation,
    srHyphChangesSpelling,
    srNoMoreSuggestions,
    srMoreInfoThanBufferCouldHold,
    srNoSentenceStartCap,
    srRepeatWord,
    srExtraSpaces,
    srMissingSpace,
    srInitialNumeral
};

// Keeps the language and settings common to the spellers, while a derived class does the checking.
// Copying is deleted, so pass a speller by reference or pointer.
class TAbstractSpeller
{
public:
    TAbstractSpeller(TLanguage Language, TSpellOptions Options);
    // Virtual, so that deleting a speller through a pointer to this class also runs the derived
    // destructor.
    virtual ~TAbstractSpeller();
    TAbstractSpeller(const TAbstractSpeller&) = delete;
    TAbstractSpeller& operator=(const TAbstractSpeller&) = delete;

    virtual void Add(const QString& Word) = 0;
    virtual void ChangeAlways(const QString& Word, const QString& NewWord) = 0;
    virtual void ChangeOnce(const QString& Word, const QString& NewWord) = 0;
    // Start and Len are not reported by this system's spellers.
    virtual TSpellReturnCode FindMisspell(const QString& Buf, int MaxLen, int& Start, int& Len) = 0;
    virtual TSpellReturnCode FindNextMisspell(const QString& Buf, int MaxLen, int& Start, int& Len) = 0;
    virtual void IgnoreAlways(const QString& Word) = 0;
    virtual void GetVariants(const QString& Word, QStringList& Variants) = 0;
    virtual QString GetChangeText() = 0;
    virtual QString GetMisspellText() = 0;

    // Correct when the user chose never to change it, else as FindMisspell answers.
    TSpellReturnCode TestWord(const QString& Word);

    TLanguage Language() const { return FLanguage; }
    TSpellerType SpellerType() const { return FSpellerType; }
    bool IgnoreAllCaps() const { return FOptions.Contains(spoIgnoreAllCaps); }
    void SetIgnoreAllCaps(bool Value) { FOptions.Set(spoIgnoreAllCaps, Value); }
    bool IgnoreMixedDigits() const { return FOptions.Contains(spoIgnoreMixedDigits); }
    void SetIgnoreMixedDigits(bool Value) { FOptions.Set(spoIgnoreMixedDigits, Value); }
    bool IgnoreRomanNumerals() const { return FOptions.Contains(spoIgnoreRomanNumerals); }
    void SetIgnoreRomanNumerals(bool Value) { FOptions.Set(spoIgnoreRomanNumerals, Value); }
    QString ISpellCmd() const { return FISpellCmd; }
    void SetISpellCmd(const QString& Value) { FISpellCmd = Value; }
    QString ISpellCharset() const { return FISpellCharset; }
    void SetISpellCharset(const QString& Value) { FISpellCharset = Value; }
    QString ISpellSurrogate() const { return FISpellSurrogate; }
    void SetISpellSurrogate(const QString& Value) { FISpellSurrogate = Value; }
    QString Flag() const { return FFlag; }
    void SetFlag(const QString& Value) { FFlag = Value; }
    QString LangName() const { return FLangName; }
    void SetLangName(const QString& Value) { FLangName = Value; }
    TSpellOptions Options() const { return FOptions; }
    // Replaces the whole set, including whatever the three SetIgnore methods changed before; call
    // those afterwards to adjust single options.
    void SetOptions(TSpellOptions Value) { FOptions = Value; }
    // A plain public name for the virtual GetChangeText, so a derived class overrides the Get
    // method and not this one. MisspellText works the same way.
    QString ChangeText() { return GetChangeText(); }
    QString MisspellText() { return GetMisspellText(); }
    bool NotActive() const { return FNotActive; }
    void SetNotActive(bool Value) { FNotActive = Value; }

protected:
    TLanguage FLanguage;
    // There is a getter but no public setter, so a derived class of another kind has to assign its
    // own value.
    TSpellerType FSpellerType = sptMSOffice;
    QString FISpellCmd;
    QString FISpellCharset;
    QString FISpellSurrogate;
    QString FFlag;
    QString FLangName;
    TSpellOptions FOptions;
    // Only stored and handed back by the accessors here; setting it does not by itself stop any
    // method of this class from being called.
    bool FNotActive = false;
};

// Asks the engine bound in platform/spell; create one only while HunspellLoaded is true. Words and
// suggestions pass in the dictionary's own encoding, paths in the file system's.
class THunSpeller : public TAbstractSpeller
{
public:
    THunSpeller(TLanguage Language, TSpellOptions Options);
    // Takes no language, although the base constructor demands one, so the definition has to
    // supply a value itself.
    THunSpeller(const QString& AffFile, const QString& DicFile, TSpellOptions Options);
    ~THunSpeller() override;

    void Add(const QString& Word) override;
    void ChangeAlways(const QString& Word, const QString& NewWord) override;
    void ChangeOnce(const QString& Word, const QString& NewWord) override;
    TSpellReturnCode FindMisspell(const QString& Buf, int MaxLen, int& Start, int& Len) override;
    TSpellReturnCode FindNextMisspell(const QString& Buf, int MaxLen, int& Start, int& Len) override;
    void IgnoreAlways(const QString& Word) override;
    void GetVariants(const QString& Word, QStringList& Variants) override;
    QString GetChangeText() override;
    QString GetMisspellText() override;
    // Whether the engine opened the dictionary.
    Hunhandle* Handle() const { return FHunspell; }

private:
    // The result owns its bytes. Keep it in a variable for as long as a pointer into it is in use.
    QByteArray Encoded(const QString& Text) const;
    QString Decoded(const char* Text) const;

    // A plain pointer, so nothing releases it automatically. It is null until set, and Handle()
    // passes it on without giving up ownership.
    Hunhandle* FHunspell = nullptr;
    // The converter types are incomplete here, so the destructor must be defined where they are
    // complete; an inline default one would not compile. Const methods can still use the
    // converters, because constness stops at the pointer.
    std::unique_ptr<QStringEncoder> FEncoder;
    std::unique_ptr<QStringDecoder> FDecoder;
};

// Case-sensitive, kept sorted.
class TSpellIgnors
{
public:
    void Add(const QString& Word);
    // Also finds a word with a full stop whose word without it was added.
    bool Found(const QString& Word) const;
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    // Refers to the live list, so a later Add or Read can change what the caller sees; copy it to
    // keep a snapshot.
    const QStringList& Words() const { return FWords; }

private:
    // Callers get const access only, so keeping the order is up to this class's own methods.
    QStringList FWords;
};

// A reference cannot be bound to another object later, so its users all share one list.
extern TSpellIgnors& SpellIgnors;
