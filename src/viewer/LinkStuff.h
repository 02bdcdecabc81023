// The link records that topics carry: A/K links, related-topics links and the link targets of
// "Topics". They are read here and keep their topic, keyword and target numbers as numbers.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TReader;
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

// The header of both offer links.
struct THHCtrlLink
{
    int32_t IntID = 0;
    bool AsMenu = false;
    bool ShowOne = false;
    void ReadHeader(TReader& Reader);
};

struct TAorKLink : THHCtrlLink
{
    bool ALinks = false;
    int32_t DefaultTopicNr = 0;
    // Main and sub-keyword numbers.
    std::vector<std::pair<int32_t, int32_t>> KeywordIDs;
};

struct TRelTopicsLink : THHCtrlLink
{
    // Topic numbers in stored order; 0 is dropped when read.
    std::vector<int32_t> TopicNrs;
};

class TAorKLinks : public TLinkPool
{
public:
    void Read(TReader& Reader) override;
    int32_t Count() const { return int32_t(FLinks.size()); }
    const TAorKLink& Items(int32_t Index) const { return *FLinks.at(size_t(Index)); }

private:
    std::vector<std::unique_ptr<TAorKLink>> FLinks;
};

class TRelTopicsLinks : public TLinkPool
{
public:
    void Read(TReader& Reader) override;
    int32_t Count() const { return int32_t(FLinks.size()); }
    const TRelTopicsLink& Items(int32_t Index) const { return *FLinks.at(size_t(Index)); }

private:
    std::vector<std::unique_ptr<TRelTopicsLink>> FLinks;
};

// A named anchor inside a topic.
class TLinkTarget : public TLinkBasic
{
public:
    explicit TLinkTarget(TReader& Reader);
    TLinkTarget(TTopic* ATopic, const QString& AName);
    TTopic* Topic() const { return FTopic; }

protected:
    void CreateObjects() override;
    void ReadData(TReader& Reader) override;

private:
    TTopic* FTopic = nullptr;
};

class TLinkTargets
{
public:
    // Repeatedly a Boolean; true is followed by a target record.
    void Read(TReader& Reader);
    void Clear() { FTargets.clear(); }
    int32_t Count() const { return int32_t(FTargets.size()); }
    // The target with that number, none when absent.
    TLinkTarget* GetTarget(int32_t ID) const;

private:
    std::vector<std::unique_ptr<TLinkTarget>> FTargets; // sorted by number once read
};

extern TLinkTargets* LinkTargets;
