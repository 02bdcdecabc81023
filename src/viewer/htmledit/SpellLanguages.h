// Spelling languages: an identifier used in documents tied to a locale and a display name, the
// pool of the process's languages and the three fixed entries beside it.
#pragma once

#include "viewer/htmledit/Speller.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMyMemIniFile;
class TStrings;
class TMarkupElement;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

class TLanguageInfo
{
public:
    TLanguageInfo(const QString& HtmlID, const QString& Name);
    // Name and identifier from the locale; an unknown locale is taken as 1033.
    explicit TLanguageInfo(uint32_t LocaleID);
    // Writes the user dictionary when words were added to it.
    ~TLanguageInfo();
    TLanguageInfo(const TLanguageInfo&) = delete;
    TLanguageInfo& operator=(const TLanguageInfo&) = delete;

    // srNoErrors for a correct word, and whenever there is no speller; the speller is made
    // on the first check that finds both files, missing files are reported once.
    TSpellReturnCode CheckWord(const QString& Word);
    // Cleared without a speller.
    void GetVariants(const QString& Word, QStringList& Variants);
    // Into the user dictionary and the speller; written when the language ends.
    void AddUserWord(const QString& Word);
    void Reload();
    void ReadInfo(const TMyMemIniFile& IniFile);
    void WriteInfo(TMyMemIniFile& IniFile) const;
    // Replaces UserDict when UserPath + "UserDict-" + HtmlID + ".udic" exists.
    void ReadUserDict(const QString& UserPath);
    // To the pool's user folder; raises EFileError when it cannot be written.
    void WriteUserDict();
    TAbstractSpeller* Speller() const { return FSpeller.get(); }
    int WordsAdded() const { return FWordsAdded; }

    QString HtmlID() const { return FHtmlID; }
    void SetHtmlID(const QString& Value) { FHtmlID = Value; }
    uint32_t LocaleID() const { return FLocaleID; }
    void SetLocaleID(uint32_t Value) { FLocaleID = Value; }
    QString Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    QString AffFile() const { return FAffFile; }
    QString DicFile() const { return FDicFile; }
    bool IgnoreAllCaps() const { return FIgnoreAllCaps; }
    bool IgnoreMixedDigits() const { return FIgnoreMixedDigits; }
    bool IgnoreRomanNumerals() const { return FIgnoreRomanNumerals; }
    void SetAffFile(const QString& Value) { FAffFile = Value; }
    void SetDicFile(const QString& Value) { FDicFile = Value; }
    void SetIgnoreAllCaps(bool Value);
    void SetIgnoreMixedDigits(bool Value);
    void SetIgnoreRomanNumerals(bool Value);
    QStringList& UserDict() { return FUserDict; }

private:
    QString FHtmlID;
    uint32_t FLocaleID = 0;
    QString FName;
    QString FAffFile;
    QString FDicFile;
    bool FIgnoreAllCaps = true;
    bool FIgnoreMixedDigits = true;
    bool FIgnoreRomanNumerals = true;
    std::unique_ptr<TAbstractSpeller> FSpeller;
    QStringList FUserDict;
    int FWordsAdded = 0;
    bool FNoFilesFound = false;

    void CreateSpeller();
};

// Shows that a language's dictionary files are missing.
using TSpellFilesError = std::function<void(const QString& Name, const QString& DicFile, const QString& AffFile)>;

// The language and country of a locale, "de-DE"; an unknown locale gives that of 1033.
QString LocaleHtmlID(uint32_t LocaleID);
// Whether our table knows the locale.
bool KnownLocale(uint32_t LocaleID);

class TLanguagePool
{
public:
    // Holds the language of the program's locale.
    TLanguagePool();
    ~TLanguagePool();

    void AddInfo(TLanguageInfo* Info);
    void DelInfo(TLanguageInfo* Info);
    // Exact, case-sensitive identifier.
    TLanguageInfo* FindInfo(const QString& HtmlID) const;
    TLanguageInfo* FindInfo(uint32_t LocaleID) const;
    TLanguageInfo* FindOrCreate(const QString& HtmlID);
    // Default for an empty identifier or one the pool does not hold.
    TLanguageInfo* GetInfo(const QString& HtmlID, TLanguageInfo* Default) const;
    // The language a paragraph's element names with its language attribute, for spelling.
    TLanguageInfo* GetInfo(const PMarkupElement& Element) const;
    // The language a paragraph style takes over from an element.
    TLanguageInfo* GetLanguage(const PMarkupElement& Element) const;
    int Count() const { return int(FInfos.size()); }
    // In identifier order.
    TLanguageInfo* Items(int Index) const { return FInfos.at(size_t(Index)).get(); }

    // The pool's languages in identifier order; with All the mixed and project entries before
    // and the no-language entry after them.
    void FillStrings(TStrings& Strings, bool All) const;
    // The locales of our table that no pool language has, in table order, each with its index.
    void FillOthers(TStrings& Strings) const;
    // IniPath + "LanguageDic.ini": one section per language; user dictionaries from UserPath.
    void ReadInfos(const QString& IniPath, const QString& UserPath, TSpellFilesError DlgError);
    void WriteInfos(const QString& IniPath) const;
    bool HasDicts() const { return FHasDicts; }
    QString UserPath() const { return FUserPath; }
    const TSpellFilesError& DlgError() const { return FDlgError; }
    void SetDlgError(TSpellFilesError Value) { FDlgError = std::move(Value); }

private:
    std::vector<std::unique_ptr<TLanguageInfo>> FInfos; // sorted by HtmlID
    QString FUserPath;
    bool FHasDicts = false;
    TSpellFilesError FDlgError;
};

extern TLanguageInfo* const ProjectLanguageEntry; // "", "(Standard / Projekt-Sprache)"
extern TLanguageInfo* const MixedLanguageEntry;   // "*"
extern TLanguageInfo* const NoLanguageEntry;      // "xx-XX", "Keine (ohne Rechtschreibprüfung)"
extern TLanguagePool* const LanguagePool;
// The pool's language of the program's locale.
extern TLanguageInfo* UserLocaleLanguage;
// The language of a paragraph that names none; none until the caller sets one.
extern TLanguageInfo* DefaultSpellLanguage;
// The notification of an added user word is never sent.
inline constexpr unsigned WM_USERWORDADDED = 0;
// The program's locale as an LCID; 1033 when the locale is not in our table.
uint32_t ProgramLocaleID();
