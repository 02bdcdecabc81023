#include "viewer/LinkStuff.h"

#include "foundation/Filer.h"
#include "viewer/TopicStuff.h"

#include <algorithm>

TLinkTargets* LinkTargets = nullptr;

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

void THHCtrlLink::ReadHeader(TReader& Reader)
{
    IntID = Reader.ReadInteger();
    Reader.ReadInteger();
    AsMenu = Reader.ReadBoolean();
    ShowOne = Reader.ReadBoolean();
}

// Counts come from the file: nothing is allocated by them, each entry is read from the stream.
void TAorKLinks::Read(TReader& Reader)
{
    FLinks.clear();
    const int32_t n = Reader.ReadInteger();
    for (int32_t i = 0; i < n; ++i) {
        auto link = std::make_unique<TAorKLink>();
        link->ReadHeader(Reader);
        link->ALinks = Reader.ReadBoolean();
        link->DefaultTopicNr = Reader.ReadInteger();
        const int32_t k = Reader.ReadInteger();
        for (int32_t j = 0; j < k; ++j) {
            const int32_t mainID = Reader.ReadInteger();
            const int32_t subID = Reader.ReadInteger();
            link->KeywordIDs.emplace_back(mainID, subID);
        }
        FLinks.push_back(std::move(link));
    }
}

void TRelTopicsLinks::Read(TReader& Reader)
{
    FLinks.clear();
    const int32_t n = Reader.ReadInteger();
    for (int32_t i = 0; i < n; ++i) {
        auto link = std::make_unique<TRelTopicsLink>();
        link->ReadHeader(Reader);
        const int32_t k = Reader.ReadInteger();
        for (int32_t j = 0; j < k; ++j) {
            const int32_t nr = Reader.ReadInteger();
            if (nr != 0)
                link->TopicNrs.push_back(nr);
        }
        FLinks.push_back(std::move(link));
    }
}

TLinkTarget::TLinkTarget(TReader& Reader)
{
    CreateObjects();
    ReadData(Reader);
}

TLinkTarget::TLinkTarget(TTopic* ATopic, const QString& AName) : TLinkBasic(AName), FTopic(ATopic) {}

void TLinkTarget::CreateObjects()
{
    FTopic = NoTopic;
}

void TLinkTarget::ReadData(TReader& Reader)
{
    TLinkBasic::ReadData(Reader);
    FImpID = Reader.ReadInteger();
}

void TLinkTargets::Read(TReader& Reader)
{
    FTargets.clear();
    while (Reader.ReadBoolean())
        FTargets.push_back(std::make_unique<TLinkTarget>(Reader));
    std::stable_sort(FTargets.begin(), FTargets.end(),
                     [](const auto& a, const auto& b) { return a->IntID() < b->IntID(); });
}

TLinkTarget* TLinkTargets::GetTarget(int32_t ID) const
{
    const auto it = std::lower_bound(FTargets.begin(), FTargets.end(), ID,
                                     [](const auto& t, int32_t id) { return t->IntID() < id; });
    return it != FTargets.end() && (*it)->IntID() == ID ? it->get() : nullptr;
}
