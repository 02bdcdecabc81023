/*
 * Loads link records from a stream and binds their numbers to topics, targets and keywords. A/K
 * and related-topics links read before the topics keep bare topic numbers until AfterLoad looks
 * them up; keywords and targets are bound at once, so their lists have to be filled before the
 * links that use them. TLinkTargets owns its targets in number order and keeps a second,
 * non-owning list by topic and name, both searched by bisection.
 */
#include "viewer/LinkStuff.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "foundation/StringList.h"
#include "viewer/KeywordStuff.h"
#include "viewer/TopicStuff.h"

#include <algorithm>

TLinkTargets* LinkTargets = nullptr;
TLinkTarget* NoLinkTarget = nullptr;

TLinkBasic::TLinkBasic(const QString& AName) : FName(AName) {}

void TLinkBasic::ReadData(TReader& Reader)
{
    FIntID = Reader.ReadInteger();
    FName = Reader.ReadString();
    FContext = Reader.ReadInteger();
}

namespace {

// ASCII and Latin-1 letters, and every character whose category is a letter.
bool IsLetter(QChar C)
{
    switch (C.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TLinkBasic::MatchText(const QString& Text, const QString& Key, bool WholeWord)
{
    if (Key.isEmpty())
        return false;
    const QString text = Text.toLower();
    qsizetype at = text.indexOf(Key);
    if (at < 0)
        return false;
    if (!WholeWord)
        return true;
    // Hits are tested until one stands free: in "Haushalt Haus" the key "haus" fails at 0 because
    // an "h" follows, then matches at 9, where the text ends. Digits and punctuation do not count
    // as letters, so "Haus2" matches as well.
    while (at >= 0) {
        const qsizetype end = at + Key.size();
        const bool before = at > 0 && IsLetter(text[at - 1]);
        const bool after = end < text.size() && IsLetter(text[end]);
        if (!before && !after)
            return true;
        at = text.indexOf(Key, end);
    }
    return false;
}

int32_t ReadLinkCount(TReader& Reader, int32_t BytesEach)
{
    const int32_t count = Reader.ReadInteger();
    const qint64 left = Reader.KnownRemaining();
    // The product is formed in 64 bits so that a huge count cannot overflow past the check. At 4
    // bytes each, 10 entries pass with 40 bytes left and fail with 39; a negative remainder skips
    // the size check.
    if (count < 0 || (left >= 0 && qint64(count) * BytesEach > left))
        ThrowStreamReadError();
    return count;
}

namespace {

TTopic* TopicOf(int32_t Number)
{
    return ::Topics ? ::Topics->GetTopic(Number) : NoTopic;
}

// Case folded for A-Z only.
QString FoldAZ(const QString& Text)
{
    QString out = Text;
    // Lowers the code of a-z by 32 ("a" 97 to "A" 65); "ä" stays, so "Ä" and "ä" remain different
    // names.
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

int32_t TopicNrOf(const TLinkTarget* Target)
{
    return Target->Topic() ? Target->Topic()->IntID() : -1;
}

// Strict order by topic number, then folded name. The caller passes the name already folded;
// sorting, inserting and finding in FNamen all have to use this same order, or the bisection
// misses entries.
bool NameLess(const TLinkTarget* A, int32_t TopicNr, const QString& FoldedName)
{
    const int32_t nr = TopicNrOf(A);
    if (nr != TopicNr)
        return nr < TopicNr;
    return FoldAZ(A->Name()) < FoldedName;
}

} // namespace

// ---------------------------------------------------------------- targets

TLinkTarget::TLinkTarget(TReader& Reader)
{
    CreateObjects();
    ReadData(Reader);
}

TLinkTarget::TLinkTarget(TTopic* ATopic, const QString& AName, int32_t AIntID) : TLinkBasic(AName), FTopic(ATopic)
{
    FIntID = AIntID;
}

void TLinkTarget::CreateObjects()
{
    FTopic = NoTopic;
}

void TLinkTarget::ReadData(TReader& Reader)
{
    TLinkBasic::ReadData(Reader);
    FImpID = Reader.ReadInteger();
}

TLinkTargets::TLinkTargets() = default;
TLinkTargets::~TLinkTargets() = default;

void TLinkTargets::Clear()
{
    FNamen.clear();
    FIntIDs.clear();
}

void TLinkTargets::Read(TReader& Reader)
{
    Clear();
    while (Reader.ReadBoolean())
        FIntIDs.push_back(std::make_unique<TLinkTarget>(Reader));
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(),
                     [](const auto& a, const auto& b) { return a->IntID() < b->IntID(); });
    // Copied in number order, so the stable sort below leaves targets of equal topic and name with
    // the lowest number first.
    for (const auto& target : FIntIDs)
        FNamen.push_back(target.get());
    std::stable_sort(FNamen.begin(), FNamen.end(), [](const TLinkTarget* a, const TLinkTarget* b) {
        return NameLess(a, TopicNrOf(b), FoldAZ(b->Name()));
    });
}

void TLinkTargets::AddTarget(TLinkTarget* Target)
{
    std::unique_ptr<TLinkTarget> owned(Target);
    const auto at = std::upper_bound(FIntIDs.begin(), FIntIDs.end(), Target->IntID(),
                                     [](int32_t id, const auto& t) { return id < t->IntID(); });
    FIntIDs.insert(at, std::move(owned));
    const int32_t nr = TopicNrOf(Target);
    const QString name = FoldAZ(Target->Name());
    // lower_bound puts the new target ahead of one with equal topic and name, so GetTarget by name
    // then finds the newer one; by number, upper_bound above keeps the earlier one first.
    const auto named = std::lower_bound(FNamen.begin(), FNamen.end(), Target,
                                        [&](const TLinkTarget* t, const TLinkTarget*) { return NameLess(t, nr, name); });
    FNamen.insert(named, Target);
}

TLinkTarget* TLinkTargets::GetTarget(int32_t ID) const
{
    const auto it = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), ID,
                                     [](const auto& t, int32_t id) { return t->IntID() < id; });
    return it != FIntIDs.end() && (*it)->IntID() == ID ? it->get() : NoLinkTarget;
}

TLinkTarget* TLinkTargets::GetTarget(const TTopic* Topic, const QString& Name) const
{
    const int32_t nr = Topic ? Topic->IntID() : -1;
    const QString name = FoldAZ(Name);
    const auto it = std::lower_bound(FNamen.begin(), FNamen.end(), nullptr,
                                     [&](const TLinkTarget* t, std::nullptr_t) { return NameLess(t, nr, name); });
    if (it != FNamen.end() && TopicNrOf(*it) == nr && FoldAZ((*it)->Name()) == name)
        return *it;
    return NoLinkTarget;
}

QString TLinkTargets::GetTargetInfo(int32_t ID) const
{
    const TLinkTarget* target = GetTarget(ID);
    // An unknown number yields NoLinkTarget, which starts out null itself, so both are tested.
    return target && target != NoLinkTarget ? target->Name() : QStringLiteral("???");
}

void TLinkTargets::UpdateTopics()
{
    for (const auto& target : FIntIDs)
        target->UpdateTopic();
}

// ---------------------------------------------------------------- topic links and lists

TLinkTopic::TLinkTopic() : FTopic(NoTopic), FTarget(NoLinkTarget) {}

TLinkTopic::TLinkTopic(TReader& Reader)
{
    FTopic = TopicOf(Reader.ReadInteger());
    const int32_t target = Reader.ReadInteger();
    FTarget = ::LinkTargets ? ::LinkTargets->GetTarget(target) : NoLinkTarget;
}

void TLinkTopic::Assign(const TLinkTopic& Source)
{
    FTopic = Source.FTopic;
    FTarget = Source.FTarget;
}

TLinkTopics::TLinkTopics(TReader& Reader, bool TopicsLoaded)
{
    const int32_t n = ReadLinkCount(Reader, 2);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t nr = Reader.ReadInteger();
        // With topics loaded the entry is bound now, even to NoTopic; otherwise the number waits
        // in FNrs, where 0 is left out.
        if (TopicsLoaded)
            FTopics.push_back(TopicOf(nr));
        else if (nr != 0)
            FNrs.push_back(nr);
    }
}

void TLinkTopics::AfterLoad()
{
    for (const int32_t nr : FNrs)
        FTopics.push_back(TopicOf(nr));
    FNrs.clear();
}

void TLinkTopics::FillTopics(TStrings& Items) const
{
    Items.Clear();
    for (TTopic* topic : FTopics)
        Items.AddObject(topic ? topic->Caption() : QString(), topic);
}

TLinkKeywords::TLinkKeywords(TReader& Reader, bool ALinks)
{
    const TKeywords* list = ALinks ? ::ALinks : ::Keywords;
    const int32_t n = ReadLinkCount(Reader, 4);
    for (int32_t i = 0; i < n; ++i) {
        // Both numbers are read before the lookup, so a missing list or keyword drops the pair
        // without shifting the records after it.
        const int32_t mainID = Reader.ReadInteger();
        const int32_t subID = Reader.ReadInteger();
        if (TKeyword* keyword = list ? list->FindKeyword(mainID, subID) : nullptr)
            FKeywords.push_back(keyword);
    }
}

void TLinkKeywords::FillTopics(TStrings& Items, bool Titel) const
{
    // Cleared once here; AddTopics then skips topics an earlier keyword already brought in.
    Items.Clear();
    for (const TKeyword* keyword : FKeywords)
        keyword->AddTopics(Items, Titel);
}

// ---------------------------------------------------------------- offer links

void THHCtrlLink::Read(TReader& Reader, bool)
{
    FIntID = Reader.ReadInteger();
    // Read and discarded to reach the two flags.
    Reader.ReadInteger();
    FAsMenu = Reader.ReadBoolean();
    FShowOne = Reader.ReadBoolean();
}

TAorKLink::TAorKLink(bool AALinks) : FALinks(AALinks), FDefaultTopic(NoTopic) {}

TAorKLink::TAorKLink(TReader& Reader, bool TopicsLoaded) : FDefaultTopic(NoTopic)
{
    Read(Reader, TopicsLoaded);
}

void TAorKLink::Read(TReader& Reader, bool TopicsLoaded)
{
    THHCtrlLink::Read(Reader, TopicsLoaded);
    FALinks = Reader.ReadBoolean();
    FDefaultTopicNr = Reader.ReadInteger();
    FDefaultTopic = TopicsLoaded ? TopicOf(FDefaultTopicNr) : NoTopic;
    // FALinks has to be read by now, because it chooses the list in which the keyword pairs are
    // looked up.
    FKeywords = TLinkKeywords(Reader, FALinks);
}

void TAorKLink::AfterLoad()
{
    FDefaultTopic = TopicOf(FDefaultTopicNr);
}

TRelTopicsLink::TRelTopicsLink(TReader& Reader, bool TopicsLoaded)
{
    Read(Reader, TopicsLoaded);
}

void TRelTopicsLink::Read(TReader& Reader, bool TopicsLoaded)
{
    THHCtrlLink::Read(Reader, TopicsLoaded);
    // Replaces the whole list, including numbers still waiting for AfterLoad.
    FTopics = TLinkTopics(Reader, TopicsLoaded);
}
