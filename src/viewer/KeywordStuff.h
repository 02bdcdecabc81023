// The keyword lists of a help file: the K-keywords of the index ("Keywords") and the A-keywords
// ("ALinks"), main keywords with optional sub-keywords, each referring to topics.
#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TMainKeyword;
class TReader;
class TStrings;
class TTopic;

class TKeyword
{
public:
    TKeyword();
    virtual ~TKeyword();
    TKeyword(const TKeyword&) = delete;
    TKeyword& operator=(const TKeyword&) = delete;

    int32_t IntID() const { return FIntID; }
    void SetIntID(int32_t Value) { FIntID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

    // Number, name and topic numbers.
    virtual void ReadData(TReader& Reader);
    // Binds the topic numbers to topics; numbers without topic are dropped.
    virtual void AfterLoad();
    virtual QString FullName() const { return FName; }

    // Appends each topic not yet in Items (by object), captioned by caption or name.
    void AddTopics(TStrings& Items, bool Titel) const;
    // Clears Items and adds every topic.
    void FillTopics(TStrings& Items, bool Titel) const;
    // Clears the list view and adds one item per topic.
    void FillTopics(QListWidget* List, bool Titel) const;
    // Adds an item for each topic that no item carries yet.
    void FillTopicItems(QListWidget* List, bool Titel) const;
    // Clears the list view and adds the topics other than Topic.
    void FillOtherTopics(QListWidget* List, const TTopic* Topic, bool Titel) const;
    TTopic* GetTopic(int32_t Idx) const { return FTopics.Items(Idx); }
    int32_t Count() const { return FTopics.Count(); }
    bool HasTopic(const TTopic* Topic) const;
    bool HasOtherTopicAs(const TTopic* Topic) const;
    // The topic numbers as read, until AfterLoad.
    const std::vector<int32_t>& TopicIDs() const { return FTopicIDs; }

protected:
    int32_t FIntID = -1;
    QString FName;
    TObjPool<TTopic> FTopics;
    std::vector<int32_t> FTopicIDs;
};

// The number of topics; 0 for no keyword.
int32_t TopicsCount(const TKeyword* Keyword);

class TSubKeyword : public TKeyword
{
public:
    explicit TSubKeyword(TMainKeyword* Parent) : FParent(Parent) {}
    TMainKeyword* Parent() const { return FParent; }
    // The parent's name, ", ", the name.
    QString FullName() const override;

private:
    TMainKeyword* FParent;
};

class TSubKeywords
{
public:
    explicit TSubKeywords(TMainKeyword* Parent);
    ~TSubKeywords();
    // Reads the count and the records; none when the count is 0 or less.
    static std::unique_ptr<TSubKeywords> Create(TMainKeyword* Parent, TReader& Reader);

    // A negative number becomes the highest present + 1 (1 for the first).
    void AddKeyword(TSubKeyword* Keyword);
    void AfterLoad();
    // Child nodes under Node in name order: all, those whose lower-case name contains (Anywhere)
    // or begins with Filter, or those with the topic. Returns the number added.
    int32_t FillTreeNode(QTreeWidgetItem* Node) const;
    int32_t FillTreeNode(QTreeWidgetItem* Node, const QString& Filter, bool Anywhere) const;
    int32_t FillTreeNode(QTreeWidgetItem* Node, const TTopic* Topic) const;
    TSubKeyword* FindKeyword(int32_t IntID) const;
    TSubKeyword* FindKeyword(const QString& Name) const;
    // In number order, the topics of each sub-keyword whose lower-case name contains SearchKey.
    void SearchTopics(const QString& SearchKey, TStrings& FoundTopics) const;
    void SortNames();
    int32_t Count() const { return FIntIDs.Count(); }
    // In number order.
    TSubKeyword* Items(int32_t Idx) const { return FIntIDs.Items(Idx); }
    TSubKeyword* NameItems(int32_t Idx) const { return FNames.Items(Idx); }

private:
    TObjPool<TSubKeyword> FIntIDs;
    TObjPool<TSubKeyword> FNames;
    std::unique_ptr<TSubKeyword> FKey;
    TMainKeyword* FParent;
};

class TMainKeyword : public TKeyword
{
public:
    TMainKeyword() = default;
    explicit TMainKeyword(TReader& Reader);
    ~TMainKeyword() override;

    TSubKeywords* SubKeywords() const { return FSubKeywords.get(); }
    void ReadData(TReader& Reader) override;
    void AfterLoad() override;
    TSubKeyword* FindSubKeyword(int32_t IntID) const;
    TSubKeyword* FindSubKeyword(const QString& Name) const;
    void SearchTopics(const QString& SearchKey, TStrings& FoundTopics) const;
    void SortSubKeywordNames();

private:
    std::unique_ptr<TSubKeywords> FSubKeywords;
};

class TKeywords
{
public:
    explicit TKeywords(bool ALinks);
    ~TKeywords();

    // Reads "ALinks" for the A-keyword list, else "Keywords"; EReadError when it is missing or
    // damaged.
    void Read();
    void AfterLoad();
    void Clear();
    // All keywords, expanded, none selected.
    void FillTreeView(QTreeWidget* Tree) const;
    // The keywords whose lower-case name contains the filter, which is lower-cased in place.
    void FillTreeView(QTreeWidget* Tree, QString& Filter) const;
    // The keywords of one topic; a sub-keyword only under a main keyword that has the topic.
    void FillTreeView(QTreeWidget* Tree, const TTopic* Topic) const;
    TKeyword* FindKeyword(int32_t MainID, int32_t SubID) const;
    TKeyword* FindKeyword(const QString& MainName, const QString& SubName) const;
    // "Main, Sub" (the text after the first comma, trimmed) or a main keyword's name.
    TKeyword* FindKeyword(const QString& Name) const;
    TMainKeyword* FindMainKeyword(int32_t IntID) const;
    TMainKeyword* FindMainKeyword(const QString& Name) const;
    // Exact: the topics of the main keyword of that name. Otherwise those of every main and
    // sub-keyword whose lower-case name contains SearchKey (given in lower case).
    void SearchTopics(const QString& SearchKey, bool Exact, TStrings& FoundTopics) const;
    void SortNames();
    bool ALinks() const { return FALinks; }
    int32_t Count() const { return FIntIDs.Count(); }
    // In name order.
    TMainKeyword* NameItems(int32_t Idx) const { return FNames.Items(Idx); }

private:
    TObjPool<TMainKeyword> FIntIDs;
    TObjPool<TMainKeyword> FNames;
    std::unique_ptr<TMainKeyword> FKey;
    bool FALinks;
};

// The keyword from a tree node or list item made by the fills.
TKeyword* NodeKeyword(const QTreeWidgetItem* Node);

extern TKeywords* Keywords;
extern TKeywords* ALinks;
