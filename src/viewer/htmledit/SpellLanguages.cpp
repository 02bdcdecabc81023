/*
 * Keeps the spelling languages: a fixed table of locales, the languages with their spellers and
 * user dictionaries, and the pool that owns them. ReadInfos sets the user folder and fills the
 * pool from an ini file; a speller is then made only when CheckWord first needs it. Words taken in
 * by AddUserWord stay in memory until WriteUserDict runs, at the latest when the language is
 * destroyed. For a document element the pool picks a language from its attribute, its style class
 * or the default. The project, mixed and no-language entries live outside the pool and are
 * recognised by their address.
 */
#include "viewer/htmledit/SpellLanguages.h"

#include "foundation/Exceptions.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/StringList.h"
#include "platform/html/MarkupDocument.h"
#include "platform/spell/Hunspell.h"
#include "viewer/htmledit/CssStuff.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QTextStream>

#include <algorithm>

namespace {

// One locale. Language and Country are joined with "-" for document identifiers and with "_" for
// comparison with Qt's locale names; Name is UTF-8 and must be read with fromUtf8.
struct TLocaleRow
{
    uint32_t Lcid;
    const char* Language;
    const char* Country;
    const char* Name;
};

// Our own table of the locales the program knows.
const TLocaleRow LocaleRows[] = {
    {1030, "da", "DK", "Dänisch (Dänemark)"},        {1031, "de", "DE", "Deutsch (Deutschland)"},
    {1033, "en", "US", "Englisch (USA)"},             {1034, "es", "ES", "Spanisch (Spanien)"},
    {1035, "fi", "FI", "Finnisch (Finnland)"},        {1036, "fr", "FR", "Französisch (Frankreich)"},
    {1038, "hu", "HU", "Ungarisch (Ungarn)"},         {1040, "it", "IT", "Italienisch (Italien)"},
    {1043, "nl", "NL", "Niederländisch (Niederlande)"}, {1044, "nb", "NO", "Norwegisch, Bokmål (Norwegen)"},
    {1045, "pl", "PL", "Polnisch (Polen)"},           {1046, "pt", "BR", "Portugiesisch (Brasilien)"},
    {1049, "ru", "RU", "Russisch (Russland)"},        {1053, "sv", "SE", "Schwedisch (Schweden)"},
    {1029, "cs", "CZ", "Tschechisch (Tschechien)"},   {1055, "tr", "TR", "Türkisch (Türkei)"},
    {2055, "de", "CH", "Deutsch (Schweiz)"},          {2057, "en", "GB", "Englisch (Vereinigtes Königreich)"},
    {2070, "pt", "PT", "Portugiesisch (Portugal)"},   {3079, "de", "AT", "Deutsch (Österreich)"},
    {4108, "fr", "CH", "Französisch (Schweiz)"},      {2067, "nl", "BE", "Niederländisch (Belgien)"},
    {2060, "fr", "BE", "Französisch (Belgien)"},
};

// Linear search, so the table needs no order; null for a locale it does not hold.
const TLocaleRow* RowOf(uint32_t Lcid)
{
    for (const TLocaleRow& row : LocaleRows)
        if (row.Lcid == Lcid)
            return &row;
    return nullptr;
}

// Relies on row 1033 being in the table: the fallback is dereferenced without a check, so that row
// must stay.
const TLocaleRow& RowOrEnglish(uint32_t Lcid)
{
    const TLocaleRow* row = RowOf(Lcid);
    return row ? *row : *RowOf(1033);
}

// These three are compared by address, so code must use the pointers below and not build its own
// entry with the same identifier. Being constructed before the pool, they are also destroyed after
// it.
TLanguageInfo ProjectEntry(QString(), QStringLiteral("(Standard / Projekt-Sprache)"));
TLanguageInfo MixedEntry(QStringLiteral("*"), QString());
TLanguageInfo NoEntry(QStringLiteral("xx-XX"), QStringLiteral("Keine (ohne Rechtschreibprüfung)"));

// Built on the first call, which comes from the initialisation of LanguagePool below.
TLanguagePool& PoolStore()
{
    static TLanguagePool pool;
    return pool;
}

// A null element gives an empty string, which both callers treat as naming no language.
QString LanguageAttribute(const PMarkupElement& Element)
{
    return Element ? Element->getAttribute(QStringLiteral("language")) : QString();
}

} // namespace

TLanguageInfo* const ProjectLanguageEntry = &ProjectEntry;
TLanguageInfo* const MixedLanguageEntry = &MixedEntry;
TLanguageInfo* const NoLanguageEntry = &NoEntry;
// Set to null as a constant, before any constructor runs. The pool's constructor, started two
// lines below, can therefore store its language here without being overwritten.
TLanguageInfo* UserLocaleLanguage = nullptr;
TLanguageInfo* DefaultSpellLanguage = nullptr;
TLanguagePool* const LanguagePool = &PoolStore();

TLanguageInfo::TLanguageInfo(const QString& HtmlID, const QString& Name) : FHtmlID(HtmlID), FName(Name) {}

// Everything is taken from the row found, not from the argument, so the fields agree: 1031 gives
// "de-DE", while an unknown 9999 becomes 1033 with "en-US".
TLanguageInfo::TLanguageInfo(uint32_t LocaleID)
{
    const TLocaleRow& row = RowOrEnglish(LocaleID);
    FLocaleID = row.Lcid;
    FHtmlID = LocaleHtmlID(row.Lcid);
    FName = QString::fromUtf8(row.Name);
}

TLanguageInfo::~TLanguageInfo()
{
    // A failed write must not end the program at its close.
    if (FWordsAdded > 0)
        try {
            // The target folder comes from LanguagePool, so a language with added words has to end
            // while the pool still holds its path.
            WriteUserDict();
        } catch (const std::exception&) {
        }
}

// The field serves spellers made later, the call the one already running; the same holds for the
// next two setters.
void TLanguageInfo::SetIgnoreAllCaps(bool Value)
{
    FIgnoreAllCaps = Value;
    if (FSpeller)
        FSpeller->SetIgnoreAllCaps(Value);
}

void TLanguageInfo::SetIgnoreMixedDigits(bool Value)
{
    FIgnoreMixedDigits = Value;
    if (FSpeller)
        FSpeller->SetIgnoreMixedDigits(Value);
}

void TLanguageInfo::SetIgnoreRomanNumerals(bool Value)
{
    FIgnoreRomanNumerals = Value;
    if (FSpeller)
        FSpeller->SetIgnoreRomanNumerals(Value);
}

// Leaves FSpeller as it is when the library, a file or the engine handle is missing; callers must
// test FSpeller afterwards.
void TLanguageInfo::CreateSpeller()
{
    if (!HunspellLoaded || !QFileInfo(FAffFile).isFile() || !QFileInfo(FDicFile).isFile())
        return;
    TSpellOptions options;
    options.Set(spoIgnoreAllCaps, FIgnoreAllCaps);
    options.Set(spoIgnoreMixedDigits, FIgnoreMixedDigits);
    options.Set(spoIgnoreRomanNumerals, FIgnoreRomanNumerals);
    auto speller = std::make_unique<THunSpeller>(FAffFile, FDicFile, options);
    if (!speller->Handle())
        return;
    // Taken over only after the handle was checked, so a speller made here and held in FSpeller
    // has an engine behind it.
    FSpeller = std::move(speller);
    // The engine keeps added words only in memory, so each new speller has to be given the user
    // dictionary again.
    for (const QString& word : FUserDict)
        FSpeller->Add(word);
}

// Whatever prevents a check counts as a correct word, so that a missing dictionary does not mark
// the whole text as wrong.
TSpellReturnCode TLanguageInfo::CheckWord(const QString& Word)
{
    if (this == NoLanguageEntry)
        return srNoErrors;
    if (!FSpeller) {
        // An empty dictionary name means that none is set up for this language, which is no reason
        // for a message.
        if (FNoFilesFound || FDicFile.isEmpty())
            return srNoErrors;
        if (QFileInfo(FAffFile).isFile() && QFileInfo(FDicFile).isFile()) {
            CreateSpeller();
        } else {
            // Set before the handler is called, so a further check started from within the message
            // does not report the same files again.
            FNoFilesFound = true;
            if (LanguagePool->DlgError())
                LanguagePool->DlgError()(FName, FDicFile, FAffFile);
            return srNoErrors;
        }
    }
    // Both files exist here, but the library is not loaded or the engine gave no handle.
    if (!FSpeller)
        return srNoErrors;
    return FSpeller->TestWord(Word);
}

// Makes no speller itself: suggestions come only after CheckWord or Reload has created one.
void TLanguageInfo::GetVariants(const QString& Word, QStringList& Variants)
{
    Variants.clear();
    if (FSpeller)
        FSpeller->GetVariants(Word, Variants);
}

void TLanguageInfo::AddUserWord(const QString& Word)
{
    if (Word.isEmpty())
        return;
    // Only new words are counted, since the count decides whether the destructor writes the file.
    // Adding "Haus" twice leaves one entry and a count of 1.
    if (!FUserDict.contains(Word)) {
        FUserDict << Word;
        ++FWordsAdded;
    }
    if (FSpeller)
        FSpeller->Add(Word);
}

// Needed after the file names change, because their setters do not touch a running speller.
void TLanguageInfo::Reload()
{
    FSpeller.reset();
    CreateSpeller();
}

// The identifier is the section name and must be set beforehand. Missing keys give locale 0, empty
// strings and switched-on options, replacing the earlier values.
void TLanguageInfo::ReadInfo(const TMyMemIniFile& IniFile)
{
    FLocaleID = uint32_t(IniFile.ReadInteger(FHtmlID, QStringLiteral("LCID"), 0));
    FName = IniFile.ReadString(FHtmlID, QStringLiteral("Name"), QString());
    FAffFile = IniFile.ReadString(FHtmlID, QStringLiteral("AffFile"), QString());
    FDicFile = IniFile.ReadString(FHtmlID, QStringLiteral("DicFile"), QString());
    // Through the setters rather than the fields, so a speller already running follows.
    SetIgnoreAllCaps(IniFile.ReadBoolean(FHtmlID, QStringLiteral("IAC"), true));
    SetIgnoreMixedDigits(IniFile.ReadBoolean(FHtmlID, QStringLiteral("IMD"), true));
    SetIgnoreRomanNumerals(IniFile.ReadBoolean(FHtmlID, QStringLiteral("IRN"), true));
}

void TLanguageInfo::WriteInfo(TMyMemIniFile& IniFile) const
{
    IniFile.WriteInteger(FHtmlID, QStringLiteral("LCID"), int32_t(FLocaleID));
    IniFile.WriteString(FHtmlID, QStringLiteral("Name"), FName);
    IniFile.WriteString(FHtmlID, QStringLiteral("AffFile"), FAffFile);
    IniFile.WriteString(FHtmlID, QStringLiteral("DicFile"), FDicFile);
    IniFile.WriteBoolean(FHtmlID, QStringLiteral("IAC"), FIgnoreAllCaps);
    IniFile.WriteBoolean(FHtmlID, QStringLiteral("IMD"), FIgnoreMixedDigits);
    IniFile.WriteBoolean(FHtmlID, QStringLiteral("IRN"), FIgnoreRomanNumerals);
}

// The parts are simply joined, so UserPath must end with a separator: "D:/user/" and "de-DE" give
// "D:/user/UserDict-de-DE.udic".
static QString UserDictName(const QString& UserPath, const QString& HtmlID)
{
    return UserPath + QStringLiteral("UserDict-") + HtmlID + QStringLiteral(".udic");
}

void TLanguageInfo::ReadUserDict(const QString& UserPath)
{
    QFile file(UserDictName(UserPath, FHtmlID));
    // Without a readable file the words held so far are kept.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QStringList words;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // One word per line; readLine removes the CR LF that WriteUserDict puts after each word.
        const QString line = in.readLine();
        if (!line.isEmpty())
            words << line;
    }
    FUserDict = words;
}

void TLanguageInfo::WriteUserDict()
{
    const QString name = UserDictName(LanguagePool->UserPath(), FHtmlID);
    // QSaveFile replaces the old file only at commit, so a failed write leaves the previous
    // dictionary intact.
    QSaveFile file(name);
    QByteArray bytes;
    for (const QString& word : FUserDict)
        bytes += word.toUtf8() + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFileError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(name));
    // Reached only after success; after a failure the count stays and the destructor tries once
    // more.
    FWordsAdded = 0;
}

QString LocaleHtmlID(uint32_t LocaleID)
{
    const TLocaleRow& row = RowOrEnglish(LocaleID);
    return QLatin1String(row.Language) + u'-' + QLatin1String(row.Country);
}

bool KnownLocale(uint32_t LocaleID)
{
    return RowOf(LocaleID) != nullptr;
}

// Language and country must both match a row: "de_AT" gives 3079, but "de_LU" has no row and ends
// at 1033, not at another German locale.
uint32_t ProgramLocaleID()
{
    const QLocale locale;
    const QString name = locale.name(); // "de_DE"
    for (const TLocaleRow& row : LocaleRows)
        if (name == QLatin1String(row.Language) + u'_' + QLatin1String(row.Country))
            return row.Lcid;
    return 1033;
}

// Runs while LanguagePool is still being initialised, so nothing called from here may use that
// pointer.
TLanguagePool::TLanguagePool()
{
    auto info = std::make_unique<TLanguageInfo>(ProgramLocaleID());
    UserLocaleLanguage = info.get();
    AddInfo(info.release());
}

TLanguagePool::~TLanguagePool()
{
    UserLocaleLanguage = nullptr;
    DefaultSpellLanguage = nullptr;
    // The languages write their user dictionaries into the user folder while it is still known.
    while (!FInfos.empty())
        FInfos.pop_back();
}

// Takes ownership of Info, which must not be null. An equal identifier is placed after the
// existing one, so FindInfo keeps finding the older. The order holds only as long as identifiers
// are not changed in the pool.
void TLanguagePool::AddInfo(TLanguageInfo* Info)
{
    std::unique_ptr<TLanguageInfo> owned(Info);
    const auto at = std::upper_bound(FInfos.begin(), FInfos.end(), Info->HtmlID(),
                                     [](const QString& Id, const std::unique_ptr<TLanguageInfo>& I) { return Id < I->HtmlID(); });
    FInfos.insert(at, std::move(owned));
}

// Destroys the language, which writes its added words first; a pointer the pool does not hold
// changes nothing.
void TLanguagePool::DelInfo(TLanguageInfo* Info)
{
    if (Info == UserLocaleLanguage)
        UserLocaleLanguage = nullptr;
    FInfos.erase(std::remove_if(FInfos.begin(), FInfos.end(), [Info](const auto& I) { return I.get() == Info; }), FInfos.end());
}

TLanguageInfo* TLanguagePool::FindInfo(const QString& HtmlID) const
{
    for (const auto& info : FInfos)
        if (info->HtmlID() == HtmlID)
            return info.get();
    return nullptr;
}

TLanguageInfo* TLanguagePool::FindInfo(uint32_t LocaleID) const
{
    for (const auto& info : FInfos)
        if (info->LocaleID() == LocaleID)
            return info.get();
    return nullptr;
}

// A new language has only its identifier; name and files stay empty until ReadInfo.
TLanguageInfo* TLanguagePool::FindOrCreate(const QString& HtmlID)
{
    if (TLanguageInfo* found = FindInfo(HtmlID))
        return found;
    auto* info = new TLanguageInfo(HtmlID, QString());
    AddInfo(info);
    return info;
}

TLanguageInfo* TLanguagePool::GetInfo(const QString& HtmlID, TLanguageInfo* Default) const
{
    if (HtmlID.isEmpty())
        return Default;
    TLanguageInfo* found = FindInfo(HtmlID);
    return found ? found : Default;
}

TLanguageInfo* TLanguagePool::GetInfo(const PMarkupElement& Element) const
{
    const QString id = LanguageAttribute(Element);
    if (id == u"xx-XX")
        return NoLanguageEntry;
    TLanguageInfo* found = id.isEmpty() ? nullptr : FindInfo(id);
    // The class is asked also when the attribute names a language the pool does not hold, not only
    // when it is empty.
    if (!found && Element && !Element->className().isEmpty())
        if (TFormatTempl* templ = CssFormatTemplates->FindCssName(Element->className(), ftUnknown))
            found = templ->ParaStyle->LanguageInfo;
    // A template of the project's (or of mixed) language checks with the default language; only
    // "no language" leaves its words unchecked.
    if (found == ProjectLanguageEntry || found == MixedLanguageEntry)
        found = nullptr;
    // Null as long as no default is set, so callers must allow for that.
    return found ? found : DefaultSpellLanguage;
}

// Unlike GetInfo this never gives null and ignores the class: no attribute means the project's
// language, an identifier unknown to the pool means no language.
TLanguageInfo* TLanguagePool::GetLanguage(const PMarkupElement& Element) const
{
    const QString id = LanguageAttribute(Element);
    if (id.isEmpty())
        return ProjectLanguageEntry;
    if (id == u"xx-XX")
        return NoLanguageEntry;
    TLanguageInfo* found = FindInfo(id);
    return found ? found : NoLanguageEntry;
}

void TLanguagePool::FillStrings(TStrings& Strings, bool All) const
{
    Strings.Clear();
    if (All) {
        Strings.AddObject(MixedLanguageEntry->Name(), MixedLanguageEntry);
        Strings.AddObject(ProjectLanguageEntry->Name(), ProjectLanguageEntry);
    }
    // The list gets plain pointers; the pool still owns the languages, so the list must not be
    // used after one is deleted.
    for (const auto& info : FInfos)
        Strings.AddObject(info->Name(), info.get());
    if (All)
        Strings.AddObject(NoLanguageEntry->Name(), NoLanguageEntry);
}

// The object is the row's index cast to a pointer and must never be dereferenced. 1033 is stored
// as 2, and row 0, locale 1030, looks like a null pointer.
void TLanguagePool::FillOthers(TStrings& Strings) const
{
    Strings.Clear();
    for (size_t i = 0; i < std::size(LocaleRows); ++i)
        if (!FindInfo(LocaleRows[i].Lcid))
            Strings.AddObject(QString::fromUtf8(LocaleRows[i].Name), reinterpret_cast<void*>(i));
}

void TLanguagePool::ReadInfos(const QString& IniPath, const QString& UserPath, TSpellFilesError DlgError)
{
    FUserPath = UserPath;
    FDlgError = std::move(DlgError);
    const TMyMemIniFile ini(IniPath + QStringLiteral("LanguageDic.ini"));
    for (const QString& section : ini.ReadSections()) {
        // A section for the program's locale finds the language made by the constructor, so
        // UserLocaleLanguage stays valid.
        TLanguageInfo* info = FindOrCreate(section);
        info->ReadInfo(ini);
        info->ReadUserDict(UserPath);
        if (!info->DicFile().isEmpty())
            FHasDicts = true;
    }
}

// Writes the settings only; user dictionaries go to their own files through WriteUserDict.
void TLanguagePool::WriteInfos(const QString& IniPath) const
{
    TMyMemIniFile ini(IniPath + QStringLiteral("LanguageDic.ini"));
    for (const auto& info : FInfos)
        info->WriteInfo(ini);
    ini.UpdateFile();
}
