#include "viewer/TopicStuff.h"

#include "controls/FrmStatus.h"
#include "foundation/Basics.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "viewer/HelpFile.h"
#include "viewer/MacroStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/WindowStuff.h"
#include "viewer/htmledit/HtmlTextStuff.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <deque>

TTopics* Topics = nullptr;
TTopic* NoTopic = nullptr;

namespace {

TTopic::TTextSource& TextSource()
{
    static TTopic::TTextSource source;
    return source;
}

int CompareTopicNr(const TTopic* A, const TTopic* B)
{
    return A->TopicNr() < B->TopicNr() ? -1 : A->TopicNr() > B->TopicNr() ? 1 : 0;
}

int CompareTopicContext(const TTopic* A, const TTopic* B)
{
    return A->Context() < B->Context() ? -1 : A->Context() > B->Context() ? 1 : 0;
}

int CompareTopicName(const TTopic* A, const TTopic* B)
{
    return QString::localeAwareCompare(A->Name().toLower(), B->Name().toLower());
}

QString TopicName(const TTopic* T)
{
    return T->Caption();
}

// The topic texts read from their source, oldest first, and their characters together; beyond
// the budget the oldest are dropped and read again when next asked for.
struct TTextCache
{
    std::deque<TTopic*> Order;
    qsizetype Chars = 0;
};

TTextCache& TextCache()
{
    static TTextCache cache;
    return cache;
}

} // namespace

qsizetype TTopic::CachedTextBudget = qsizetype(32) * 1024 * 1024;

TTopic::TTopic(int32_t ANumber, const QString& AText)
{
    CreateObjects();
    FIntID = ANumber;
    FHTMLText = AText;
    FWinClass = DefaultWinClass;
}

TTopic::TTopic(TReader& Reader)
{
    CreateObjects();
    ReadData(Reader);
}

TTopic::~TTopic()
{
    DropCachedText();
}

void TTopic::DropCachedText()
{
    if (!FTextCached)
        return;
    TTextCache& cache = TextCache();
    cache.Order.erase(std::find(cache.Order.begin(), cache.Order.end(), this));
    cache.Chars -= FHTMLText.size();
    FHTMLText.clear();
    FTextCached = false;
}

void TTopic::AfterLoad()
{
    FAorKLinks->AfterLoad();
    FRelTopicsLinks->AfterLoad();
}

void TTopic::CreateObjects()
{
    FAorKLinks = std::make_unique<TAorKLinks>();
    FRelTopicsLinks = std::make_unique<TRelTopicsLinks>();
    FMacroLinks = std::make_unique<TMacroLinks>();
    FMacrosStart = NoMacroCalls;
    FMacrosLeave = NoMacroCalls;
}

void TTopic::ReadData(TReader& Reader)
{
    TLinkBasic::ReadData(Reader);
    FCaption = Reader.ReadString();
    FWinClassID = Reader.ReadInteger();
    FWinClass = WindowClasses ? WindowClasses->GetClass(FWinClassID) : nullptr;
    FAorKLinks->Read(Reader);
    FRelTopicsLinks->Read(Reader);
    FMacroLinks->Read(Reader);
    FMacrosStartID = Reader.ReadInteger();
    FMacrosLeaveID = Reader.ReadInteger();
    if (Macros) {
        FMacrosStart = Macros->GetMacroCalls(FMacrosStartID);
        FMacrosLeave = Macros->GetMacroCalls(FMacrosLeaveID);
    }
}

namespace {

void RunTopicMacros(TMacroCalls* Calls, TMacroContext Context, TFrmHelpView* Sender)
{
    if (!Calls || Calls == NoMacroCalls)
        return;
    const TMacroContext outer = MacroContext;
    MacroContext = Context;
    // A run inside another run (a topic shown by a macro) gives the outer run its context back.
    try {
        Calls->ExecMacros(Sender);
    } catch (...) {
        MacroContext = outer;
        throw;
    }
    MacroContext = outer;
}

} // namespace

void TTopic::ExecStartMacros(TFrmHelpView* Sender) const
{
    RunTopicMacros(FMacrosStart, mcTopicStart, Sender);
}

void TTopic::ExecLeaveMacros(TFrmHelpView* Sender) const
{
    RunTopicMacros(FMacrosLeave, mcTopicLeave, Sender);
}

void TTopic::SetTextSource(TTextSource Source)
{
    TextSource() = std::move(Source);
}

const QString& TTopic::HTMLText()
{
    if (FHTMLText.isEmpty()) {
        if (TextSource())
            FHTMLText = TextSource()(TopicNr());
        else if (HelpFile)
            FHTMLText = HelpFile->GetTopic(TopicNr());
        if (!FHTMLText.isEmpty()) {
            TTextCache& cache = TextCache();
            // the oldest go until this one fits; this one stays even when it alone is over
            while (!cache.Order.empty() && cache.Chars + FHTMLText.size() > CachedTextBudget)
                cache.Order.front()->DropCachedText();
            cache.Order.push_back(this);
            cache.Chars += FHTMLText.size();
            FTextCached = true;
        }
    }
    return FHTMLText;
}

bool TTopic::SearchTitel(const QString& SearchKey, bool Exakt) const
{
    return MatchText(FCaption, SearchKey, Exakt);
}

QString TopicBodyText(const QString& Html)
{
    const qsizetype body = Html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (body < 0)
        return {};
    const qsizetype gt = Html.indexOf(u'>', body);
    if (gt < 0)
        return {};
    const QString rest = Html.mid(gt + 1);
    QString text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype lt = rest.indexOf(u'<', from);
        if (lt < 0)
            break;
        text += QStringView(rest).mid(from, lt - from);
        const qsizetype close = rest.indexOf(u'>', lt);
        if (close < 0)
            break;
        from = close + 1;
    }
    return DecodeEntities(text);
}

bool TTopic::Search(const QString& SearchKey, bool Exakt)
{
    if (SearchTitel(SearchKey, Exakt))
        return true;
    const QString& html = HTMLText();
    if (html.isEmpty())
        return false;
    return MatchText(TopicBodyText(html.toLower()), SearchKey, Exakt);
}

TTopics::TTopics()
    : FTopics(TListSortCompare<TTopic>(CompareTopicNr), TObjPoolGetString<TTopic>(TopicName), true, false),
      FContext(TListSortCompare<TTopic>(CompareTopicContext), TObjPoolGetString<TTopic>(TopicName), false,
               false),
      FNames(TListSortCompare<TTopic>(CompareTopicName), TObjPoolGetString<TTopic>(TopicName), false, false),
      FKey(std::make_unique<TTopic>(-1, QString()))
{
    FTopics.SetSorted(true);
    FContext.SetSorted(true);
    FNames.SetSorted(true);
}

TTopics::~TTopics()
{
    Clear();
}

void TTopics::Clear()
{
    FNames.Clear();
    FContext.Clear();
    FTopics.Clear();
    FDefaultTopic = NoTopic;
}

void TTopics::AddTopic(TTopic* Topic)
{
    FTopics.Add(Topic);
    if (Topic->Context() > 0)
        FContext.Add(Topic);
    FNames.Add(Topic);
}

TTopic* TTopics::GetTopic(int32_t Number) const
{
    if (Number <= 0)
        return NoTopic;
    ++FLookups;
    FKey->FIntID = Number;
    TTopic* topic = FTopics.FindItem(FKey.get());
    return topic ? topic : NoTopic;
}

TTopic* TTopics::FindTopic(int32_t Context) const
{
    ++FLookups;
    FKey->FContext = Context;
    TTopic* topic = FContext.FindItem(FKey.get());
    return topic ? topic : NoTopic;
}

TTopic* TTopics::FindTopic(const QString& Keyword) const
{
    ++FLookups;
    FKey->FName = Keyword;
    TTopic* topic = FNames.FindItem(FKey.get());
    return topic ? topic : NoTopic;
}

TTopic* TTopics::GetTopicAndTarget(const QString& Href, QString& Target) const
{
    const qsizetype bar = Href.indexOf(u'|');
    Target = bar >= 0 ? Href.mid(bar + 1) : QString();
    return GetTopic(StrToIntFirst(Href.mid(1), -1));
}

void TTopics::Search(const QString& SearchKey, bool Exakt, bool Inhalt, TStrings& FoundTopics)
{
    auto listed = [&FoundTopics](const TTopic* T) {
        for (int32_t i = 0; i < FoundTopics.Count(); ++i)
            if (FoundTopics.Objects(i) == T)
                return true;
        return false;
    };
    if (Inhalt) {
        for (int32_t i = 0; i < Count(); ++i) {
            TTopic* topic = GetItem(i);
            if (Main::FrmStatus)
                Main::FrmStatus->OneStep();
            if (!listed(topic) && topic->Search(SearchKey, Exakt))
                FoundTopics.AddObject(topic->Caption(), topic);
        }
    } else {
        for (int32_t i = 0; i < Count(); ++i) {
            TTopic* topic = GetItem(i);
            if (topic->SearchTitel(SearchKey, Exakt))
                FoundTopics.AddObject(topic->Caption(), topic);
        }
        if (Main::FrmStatus)
            Main::FrmStatus->OneStep();
    }
}

void TTopics::Read()
{
    Clear();
    FTopics.SetSorted(false);
    FContext.SetSorted(false);
    FNames.SetSorted(false);
    {
        const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("Topics")) : nullptr;
        if (!stream)
            ThrowStreamReadError();
        TReader reader(stream.get(), 2048);
        try {
            const int32_t count = reader.ReadInteger();
            for (int32_t i = 0; i < count; ++i) {
                auto topic = std::make_unique<TTopic>(reader);
                AddTopic(topic.release());
            }
        } catch (...) {
            FTopics.SetSorted(true);
            FContext.SetSorted(true);
            FNames.SetSorted(true);
            throw;
        }
        FTopics.SetSorted(true);
        FContext.SetSorted(true);
        FNames.SetSorted(true);
        FDefaultTopic = GetTopic(reader.ReadInteger());
        if (LinkTargets)
            LinkTargets->Read(reader);
    }
    AfterLoad();
}

void TTopics::AfterLoad()
{
    for (int32_t i = 0; i < Count(); ++i)
        GetItem(i)->AfterLoad();
}
