#include "viewer/htmledit/SpellLanguages.h"

#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/CssStuff.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace {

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

const TLocaleRow* RowOf(uint32_t Lcid)
{
    for (const TLocaleRow& row : LocaleRows)
        if (row.Lcid == Lcid)
            return &row;
    return nullptr;
}

const TLocaleRow& RowOrEnglish(uint32_t Lcid)
{
    const TLocaleRow* row = RowOf(Lcid);
    return row ? *row : *RowOf(1033);
}

TLanguageInfo ProjectEntry(QString(), QStringLiteral("(Standard / Projekt-Sprache)"));
TLanguageInfo MixedEntry(QStringLiteral("*"), QString());
TLanguageInfo NoEntry(QStringLiteral("xx-XX"), QStringLiteral("Keine (ohne Rechtschreibprüfung)"));

TLanguagePool& PoolStore()
{
    static TLanguagePool pool;
    return pool;
}

QString LanguageAttribute(const PMarkupElement& Element)
{
    return Element ? Element->getAttribute(QStringLiteral("language")) : QString();
}

} // namespace

TLanguageInfo* const ProjectLanguageEntry = &ProjectEntry;
TLanguageInfo* const MixedLanguageEntry = &MixedEntry;
TLanguageInfo* const NoLanguageEntry = &NoEntry;
TLanguageInfo* UserLocaleLanguage = nullptr;
TLanguagePool* const LanguagePool = &PoolStore();

TLanguageInfo::TLanguageInfo(const QString& HtmlID, const QString& Name) : FHtmlID(HtmlID), FName(Name) {}

TLanguageInfo::TLanguageInfo(uint32_t LocaleID)
{
    const TLocaleRow& row = RowOrEnglish(LocaleID);
    FLocaleID = row.Lcid;
    FHtmlID = LocaleHtmlID(row.Lcid);
    FName = QString::fromUtf8(row.Name);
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

uint32_t ProgramLocaleID()
{
    const QLocale locale;
    const QString name = locale.name(); // "de_DE"
    for (const TLocaleRow& row : LocaleRows)
        if (name == QLatin1String(row.Language) + u'_' + QLatin1String(row.Country))
            return row.Lcid;
    return 1033;
}

TLanguagePool::TLanguagePool()
{
    auto info = std::make_unique<TLanguageInfo>(ProgramLocaleID());
    UserLocaleLanguage = info.get();
    AddInfo(info.release());
}

TLanguagePool::~TLanguagePool()
{
    UserLocaleLanguage = nullptr;
}

void TLanguagePool::AddInfo(TLanguageInfo* Info)
{
    std::unique_ptr<TLanguageInfo> owned(Info);
    const auto at = std::upper_bound(FInfos.begin(), FInfos.end(), Info->HtmlID(),
                                     [](const QString& Id, const std::unique_ptr<TLanguageInfo>& I) { return Id < I->HtmlID(); });
    FInfos.insert(at, std::move(owned));
}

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
    if (!found && Element && !Element->className().isEmpty())
        if (TFormatTempl* templ = CssFormatTemplates->FindCssName(Element->className(), ftUnknown))
            found = templ->ParaStyle->LanguageInfo;
    // No default spelling language is set in this system.
    return found;
}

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
