// The link records that topics, buttons and macros carry: link targets (named anchors of
// topics), topic links, A/K links (keywords whose topics are offered) and related-topics links.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TKeyword;
class TReader;
class TStrings;
class TTopic;

// Number, internal name and context number; the base of topics and link targets.
class TLinkBasic
{
public:
    explicit TLinkBasic(const QString& AName);
    virtual ~TLinkBasic() = default;

    int32_t IntID() const { return FIntID; }
    const QString& Name() const { return FName; }
    int32_t Context() const { return FContext; }
    // A context number is only ever read from the file.
    void SetContext(int32_t) {}
    int32_t ImpID() const { return FImpID; }

    // Whether Key (lower case) occurs in the lower-cased text; with WholeWord only where no
    // letter stands before or after it.
    static bool MatchText(const QString& Text, const QString& Key, bool WholeWord);

protected:
    TLinkBasic() = default;
    virtual void CreateObjects() {}
    virtual void ReadData(TReader& Reader);

    friend class TTopics;
    friend class TLinkTargets;
    int32_t FIntID = -1;
    QString FName;
    int32_t FContext = 0;
    int32_t FImpID = 0;
};

class TLinkPool
{
public:
    virtual ~TLinkPool() = default;
    virtual void Read(TReader& Reader) = 0;
};

// A named anchor inside a topic.
class TLinkTarget : public TLinkBasic
{
public:
    explicit TLinkTarget(TReader& Reader);
    TLinkTarget(TTopic* ATopic, const QString& AName, int32_t AIntID = -1);
    TTopic* Topic() const { return FTopic; }
    void UpdateTopic() { FImpID = 0; }

protected:
    void CreateObjects() override;
    void ReadData(TReader& Reader) override;

private:
    TTopic* FTopic = nullptr;
};

class TLinkTargets
{
public:
    TLinkTargets();
    ~TLinkTargets();

    // Repeatedly a Boolean; true is followed by a target record.
    void Read(TReader& Reader);
    void Clear();
    int32_t Count() const { return int32_t(FIntIDs.size()); }
    // Takes the target over; it keeps its number.
    void AddTarget(TLinkTarget* Target);
    // The target with that number, NoLinkTarget when absent.
    TLinkTarget* GetTarget(int32_t ID) const;
    // The target of that topic and name (A-Z compared without case), NoLinkTarget when absent.
    TLinkTarget* GetTarget(const TTopic* Topic, const QString& Name) const;
    // The target's name; "???" when there is none.
    QString GetTargetInfo(int32_t ID) const;
    void UpdateTopics();

private:
    std::vector<std::unique_ptr<TLinkTarget>> FIntIDs; // sorted by number
    std::vector<TLinkTarget*> FNamen;                  // sorted by topic number, then name
};

extern TLinkTargets* LinkTargets;
// Bound to NoTopic, empty name.
extern TLinkTarget* NoLinkTarget;

// A topic and one of its targets.
class TLinkTopic
{
public:
    TLinkTopic();
    explicit TLinkTopic(TReader& Reader);
    void Assign(const TLinkTopic& Source);
    TTopic* Topic() const { return FTopic; }
    TLinkTarget* Target() const { return FTarget; }
    void SetTopic(TTopic* Value) { FTopic = Value; }
    void SetTarget(TLinkTarget* Value) { FTarget = Value; }

private:
    TTopic* FTopic = nullptr;
    TLinkTarget* FTarget = nullptr;
};

// Topics in stored order, duplicates kept.
class TLinkTopics
{
public:
    TLinkTopics() = default;
    TLinkTopics(TReader& Reader, bool TopicsLoaded);
    void Add(TTopic* Topic) { FTopics.push_back(Topic); }
    // Binds the numbers read without topics; missing numbers give NoTopic.
    void AfterLoad();
    int32_t Count() const { return int32_t(FTopics.size()); }
    TTopic* Items(int32_t Index) const { return FTopics.at(size_t(Index)); }
    // The numbers still waiting for AfterLoad.
    const std::vector<int32_t>& TopicNrs() const { return FNrs; }
    // Caption and topic of each entry, in stored order.
    void FillTopics(TStrings& Items) const;

private:
    std::vector<TTopic*> FTopics;
    std::vector<int32_t> FNrs;
};

// Keywords in stored order; pairs without keyword were dropped when read.
class TLinkKeywords
{
public:
    TLinkKeywords() = default;
    TLinkKeywords(TReader& Reader, bool ALinks);
    void Add(TKeyword* Keyword) { FKeywords.push_back(Keyword); }
    int32_t Count() const { return int32_t(FKeywords.size()); }
    TKeyword* Items(int32_t Index) const { return FKeywords.at(size_t(Index)); }
    const std::vector<TKeyword*>& Keywords() const { return FKeywords; }
    // The keywords' topics, each once; caption (Titel) or name and the topic.
    void FillTopics(TStrings& Items, bool Titel) const;

private:
    std::vector<TKeyword*> FKeywords;
};

// The header of both offer links.
class THHCtrlLink
{
public:
    virtual ~THHCtrlLink() = default;
    int32_t IntID() const { return FIntID; }
    void SetIntID(int32_t Value) { FIntID = Value; }
    bool AsMenu() const { return FAsMenu; }
    bool ShowOne() const { return FShowOne; }
    void SetAsMenu(bool Value) { FAsMenu = Value; }
    void SetShowOne(bool Value) { FShowOne = Value; }
    virtual void Read(TReader& Reader, bool TopicsLoaded);

protected:
    int32_t FIntID = -1;
    bool FAsMenu = false;
    bool FShowOne = false;
};

class TAorKLink : public THHCtrlLink
{
public:
    explicit TAorKLink(bool AALinks);
    TAorKLink(TReader& Reader, bool TopicsLoaded);
    void Read(TReader& Reader, bool TopicsLoaded) override;
    void AfterLoad();
    bool ALinks() const { return FALinks; }
    TTopic* DefaultTopic() const { return FDefaultTopic; }
    void SetDefaultTopic(TTopic* Value) { FDefaultTopic = Value; }
    // The default topic's number while it waits for AfterLoad.
    int32_t DefaultTopicNr() const { return FDefaultTopicNr; }
    TLinkKeywords& Keywords() { return FKeywords; }
    const TLinkKeywords& Keywords() const { return FKeywords; }

private:
    bool FALinks = false;
    TTopic* FDefaultTopic = nullptr;
    int32_t FDefaultTopicNr = 0;
    TLinkKeywords FKeywords;
};

class TRelTopicsLink : public THHCtrlLink
{
public:
    TRelTopicsLink() = default;
    TRelTopicsLink(TReader& Reader, bool TopicsLoaded);
    void Read(TReader& Reader, bool TopicsLoaded) override;
    void AfterLoad() { FTopics.AfterLoad(); }
    TLinkTopics& Topics() { return FTopics; }
    const TLinkTopics& Topics() const { return FTopics; }

private:
    TLinkTopics FTopics;
};

// A count read from the stream: never negative and never more than the bytes left could hold
// at BytesEach bytes an entry; else a read error.
int32_t ReadLinkCount(TReader& Reader, int32_t BytesEach);

template <class TLink> class TLinkList : public TLinkPool
{
public:
    // Read with the topics: numbers are bound by AfterLoad.
    void Read(TReader& Reader) override { Read(Reader, false); }
    void Read(TReader& Reader, bool TopicsLoaded)
    {
        FIntIDs.clear();
        const int32_t n = ReadLinkCount(Reader, 6);
        for (int32_t i = 0; i < n; ++i)
            Insert(std::make_unique<TLink>(Reader, TopicsLoaded));
    }
    // A link with a negative number gets the highest number present + 1 (1 for the first).
    TLink* Add(std::unique_ptr<TLink> Link)
    {
        if (Link->IntID() < 0)
            Link->SetIntID(FIntIDs.empty() ? 1 : FIntIDs.back()->IntID() + 1);
        return Insert(std::move(Link));
    }
    void AfterLoad()
    {
        for (auto& link : FIntIDs)
            link->AfterLoad();
    }
    TLink* FindLink(int32_t IntID) const
    {
        for (const auto& link : FIntIDs)
            if (link->IntID() == IntID)
                return link.get();
        return nullptr;
    }
    int32_t Count() const { return int32_t(FIntIDs.size()); }
    TLink& Items(int32_t Index) const { return *FIntIDs.at(size_t(Index)); }

private:
    TLink* Insert(std::unique_ptr<TLink> Link)
    {
        auto at = FIntIDs.begin();
        while (at != FIntIDs.end() && (*at)->IntID() <= Link->IntID())
            ++at;
        return FIntIDs.insert(at, std::move(Link))->get();
    }
    std::vector<std::unique_ptr<TLink>> FIntIDs; // sorted by number
};

class TAorKLinks : public TLinkList<TAorKLink>
{};
class TRelTopicsLinks : public TLinkList<TRelTopicsLink>
{};
