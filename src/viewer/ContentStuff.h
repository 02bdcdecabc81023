// The contents of a help file: a flat list of entries in reading order, each with its level,
// title, topic and picture. Builds the contents tree and finds an entry's neighbours.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TReader;
class TTopic;

class TContentItem
{
public:
    TContentItem(int32_t Level, const QString& Titel, TTopic* Topic, int32_t IconIndex = -1, bool NewEntry = false,
                 bool IsHeading = false);
    // Reads one entry record; the topic number is bound at once.
    explicit TContentItem(TReader& Reader);

    int32_t Index() const { return FIndex; }
    int32_t Level() const { return FLevel; }
    const QString& Titel() const { return FTitel; }
    TTopic* Topic() const { return FTopic; }
    int32_t IconIndex() const { return FIconIndex; }
    bool NewEntry() const { return FNewEntry; }
    bool IsHeading() const { return FIsHeading; }
    // The picture of ILInhaltTree; UseFolders is the contents' setting.
    int32_t GetIconIndex(bool Open, bool UseFolders) const;

private:
    friend class TContent;
    int32_t FIndex = 0;
    int32_t FLevel = 0;
    QString FTitel;
    TTopic* FTopic = nullptr;
    int32_t FIconIndex = -1;
    bool FNewEntry = false;
    bool FIsHeading = false;
};

class TContent
{
public:
    TContent();
    ~TContent();

    // Reads "content"; EReadError when it is missing or damaged. The topics are read before.
    void Read();
    void Clear();
    // Takes the entry; its index becomes the current count.
    void Add(TContentItem* Item);
    // Replaces the tree's nodes with the entries, all collapsed.
    void FillTree(QTreeWidget* Tree) const;
    // Open or closed pictures of the default-picture headings by the nodes' state.
    void UpdateTree(QTreeWidget* Tree) const;
    // The entry opening the topic (the one added last), or none.
    TContentItem* FindItem(const TTopic* Topic) const;
    // The next or previous entry in file order that opens a topic, or none.
    TContentItem* GetNextItem(const TContentItem* Item) const;
    TContentItem* GetPrevItem(const TContentItem* Item) const;
    void GetTocPrevNext(const TContentItem* Item, TContentItem*& Prev, TContentItem*& Next) const;

    int32_t Count() const { return int32_t(FItems.size()); }
    TContentItem* Items(int32_t Index) const { return FItems.at(size_t(Index)).get(); }
    bool UseFolders() const { return FUseFolders; }
    void SetUseFolders(bool Value) { FUseFolders = Value; }

private:
    std::vector<std::unique_ptr<TContentItem>> FItems;
    std::unordered_map<const TTopic*, TContentItem*> FTopics;
    bool FUseFolders = false;
};

// The entry of a node made by FillTree.
TContentItem* NodeContentItem(const QTreeWidgetItem* Node);
// The node whose data is Data, searched through the whole tree; none when there is none.
QTreeWidgetItem* FindTreeNodeByData(QTreeWidget* Tree, const void* Data);

extern TContent* Content;
