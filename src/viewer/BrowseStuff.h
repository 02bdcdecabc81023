// Browse sequences: named runs of topics that the reader steps through with the browse bar,
// independent of the contents. Read from "Sequenzes" when the help file has them.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class TImgSpeedBtn;
class TInfoLabel;
class TReader;
class TTopic;

class TBrowseSequenz
{
public:
    TBrowseSequenz(const QString& Name, const QString& Titel);
    // Reads name, title and the topic numbers; numbers without topic are dropped, the others
    // recorded as memberships in Owner.
    TBrowseSequenz(TReader& Reader, class TBrowseSequenzes& Owner);

    const QString& Name() const { return FName; }
    const QString& Titel() const { return FTitel; }
    QAction* MenuItem() const { return FMenuItem; }
    int32_t Count() const { return int32_t(FSequenz.size()); }
    TTopic* Topic(int32_t Index) const { return FSequenz.at(size_t(Index)); }
    int32_t Index() const { return FIndex; }
    void Append(TTopic* Topic) { FSequenz.push_back(Topic); }

    // Each moves and gives the new current topic; NoTopic when it cannot move.
    TTopic* BrowseNext();
    TTopic* BrowsePrev();
    TTopic* BrowseStart();
    bool CanBrowseNext(TTopic*& NextTopic) const;
    bool CanBrowsePrev(TTopic*& PrevTopic) const;
    // The first occurrence of the topic, 0 when it does not occur.
    void SetIndex(const TTopic* Topic);
    TTopic* StartTopic() const;

private:
    friend class TBrowseSequenzes;
    QString FName, FTitel;
    std::vector<TTopic*> FSequenz;
    QAction* FMenuItem = nullptr;
    int32_t FIndex = 0;
};

class TBrowseSequenzes
{
public:
    TBrowseSequenzes();
    ~TBrowseSequenzes();

    // Reads "Sequenzes"; EReadError when it is missing or damaged.
    void Read();
    void Clear();
    // Takes the sequence; the list is kept in title order.
    void Add(TBrowseSequenz* Sequenz);
    void AddTopic(TTopic* Topic, TBrowseSequenz* Sequenz);
    // The sequence of the topic (the membership recorded last), positioned on it; none.
    TBrowseSequenz* FindSequenz(const TTopic* Topic) const;
    // One item per sequence in title order under Parent, its data the sequence; Parent is
    // visible exactly when it has items.
    void CreateSubMenus(QMenu* Parent, const std::function<void(TBrowseSequenz* Sequenz)>& OnItemClick);
    // The browse bar for a sequence: name, enabling, hints and, with HideUnusedBtns, visibility.
    void SetButtons(TBrowseSequenz* Sequenz, TInfoLabel* Info, TImgSpeedBtn* BtnStart, QAction* AcPrev,
                    QAction* AcNext) const;

    bool HideUnusedBtns() const { return FHideUnusedBtns; }
    void SetHideUnusedBtns(bool Value) { FHideUnusedBtns = Value; }
    int32_t Count() const { return int32_t(FSequenzes.size()); }
    TBrowseSequenz* Items(int32_t Index) const { return FSequenzes.at(size_t(Index)).get(); }

private:
    void Sort();

    bool FHideUnusedBtns = false;
    std::vector<std::unique_ptr<TBrowseSequenz>> FSequenzes;
    // (topic, sequence) in the order recorded.
    std::vector<std::pair<const TTopic*, TBrowseSequenz*>> FTopics;
};

// The sequence a menu item made by CreateSubMenus stands for.
TBrowseSequenz* MenuItemSequenz(const QAction* Item);

extern TBrowseSequenzes* BrowseSequenzes;
