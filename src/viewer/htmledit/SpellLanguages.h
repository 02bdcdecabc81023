// Spelling languages: an identifier used in documents tied to a locale and a display name, the
// pool of the process's languages and the three fixed entries beside it.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TMarkupElement;
using PMarkupElement = std::shared_ptr<TMarkupElement>;

class TLanguageInfo
{
public:
    TLanguageInfo(const QString& HtmlID, const QString& Name);
    // Name and identifier from the locale; an unknown locale is taken as 1033.
    explicit TLanguageInfo(uint32_t LocaleID);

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
    QStringList FUserDict;
};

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

private:
    std::vector<std::unique_ptr<TLanguageInfo>> FInfos; // sorted by HtmlID
};

extern TLanguageInfo* const ProjectLanguageEntry; // "", "(Standard / Projekt-Sprache)"
extern TLanguageInfo* const MixedLanguageEntry;   // "*"
extern TLanguageInfo* const NoLanguageEntry;      // "xx-XX", "Keine (ohne Rechtschreibprüfung)"
extern TLanguagePool* const LanguagePool;
// The pool's language of the program's locale.
extern TLanguageInfo* UserLocaleLanguage;
// The program's locale as an LCID; 1033 when the locale is not in our table.
uint32_t ProgramLocaleID();
