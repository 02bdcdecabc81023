/*
 * Reads the contents entries, turns them into a tree and steps from an entry to its neighbours.
 * TContent keeps the entries in a flat list, where an entry's index is its position, and a map
 * from topic to entry. Nesting exists only as level numbers until FillTree works out the parents.
 * Tree nodes carry bare pointers to the entries, so a tree has to be cleared or refilled when the
 * list changes hands.
 */
#include "viewer/ContentStuff.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/MyImgList.h"
#include "viewer/DataModule.h"
#include "viewer/HelpFile.h"
#include "viewer/TopicStuff.h"

#include <QtCore/QBuffer>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QTreeWidget>

TContent* Content = nullptr;

namespace {

// FillTree stores the entry as void* under this role, and NodeContentItem and FindTreeNodeByData
// read it back, so the three have to agree on role and type.
constexpr int ItemRole = Qt::UserRole;

QIcon TreeIcon(int32_t Index)
{
    if (!DataModule1)
        return {};
    const QImage image = DataModule1->ILInhaltTree->Image(Index);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

void SetNodeIcon(QTreeWidgetItem* Node, const TContentItem* Item, bool Open, bool UseFolders)
{
    Node->setIcon(0, TreeIcon(Item->GetIconIndex(Open, UseFolders)));
}

} // namespace

// ---------------------------------------------------------------- TContentItem

TContentItem::TContentItem(int32_t Level, const QString& Titel, TTopic* Topic, int32_t IconIndex, bool NewEntry,
                           bool IsHeading)
    : FLevel(Level), FTitel(Titel), FTopic(Topic ? Topic : NoTopic), FIconIndex(IconIndex), FNewEntry(NewEntry),
      FIsHeading(IsHeading)
{
}

TContentItem::TContentItem(TReader& Reader)
{
    // The fields have to be read in the order of the record. This index is provisional:
    // TContent::Add overwrites it with the position in the list.
    FIndex = Reader.ReadInteger();
    FLevel = Reader.ReadInteger();
    FTitel = Reader.ReadString();
    const int32_t topic = Reader.ReadInteger();
    FTopic = Topics ? Topics->GetTopic(topic) : NoTopic;
    FIconIndex = Reader.ReadInteger();
    FNewEntry = Reader.ReadBoolean();
    FIsHeading = Reader.ReadBoolean();
}

// The numbers follow the order in which TDataModule1 fills ILInhaltTree: books 0 to 3, folders 4
// to 7, pages 8 and 9, own pictures from 10. A new, open heading with folders gives 4 + 2 + 1 = 7;
// a new page with own picture 10 gives 11.
int32_t TContentItem::GetIconIndex(bool Open, bool UseFolders) const
{
    if (FIconIndex >= 0) {
        if (!FIsHeading)
            return FIconIndex + (FNewEntry ? 1 : 0);
        return FIconIndex + (FNewEntry ? 2 : 0) + (Open ? 1 : 0);
    }
    if (!FIsHeading)
        return FNewEntry ? 9 : 8;
    return (UseFolders ? 4 : 0) + (FNewEntry ? 2 : 0) + (Open ? 1 : 0);
}

// ---------------------------------------------------------------- TContent

TContent::TContent() = default;

TContent::~TContent() = default;

void TContent::Clear()
{
    // The map points at the entries freed on the next line, so neither may be emptied without the
    // other.
    FTopics.clear();
    FItems.clear();
    FUseFolders = false;
}

void TContent::Add(TContentItem* Item)
{
    // Taken before the entry is appended, so the first one gets 0. GetNextItem and GetPrevItem
    // rely on the index being the position.
    Item->FIndex = Count();
    FItems.emplace_back(Item);
    // A later entry of the same topic wins.
    FTopics[Item->FTopic] = Item;
}

void TContent::Read()
{
    Clear();
    const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("content")) : nullptr;
    if (!stream)
        ThrowStreamReadError();
    TReader reader(stream.get(), 2048);
    FUseFolders = reader.ReadBoolean();
    const int32_t count = reader.ReadInteger();
    // Every record takes well over seven bytes.
    if (count < 0 || qint64(count) * 7 > stream->size())
        ThrowStreamReadError();
    for (int32_t i = 0; i < count; ++i)
        Add(new TContentItem(reader));
}

void TContent::FillTree(QTreeWidget* Tree) const
{
    // Repainting is held back until the tree is complete, so that it does not happen node by node.
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    QTreeWidgetItem* current = nullptr;
    int32_t level = 0;
    for (const auto& entry : FItems) {
        TContentItem* item = entry.get();
        QTreeWidgetItem* parent = nullptr;
        // A rise in level goes one node deeper however large it is: level 3 straight after level 0
        // becomes a child of that entry.
        if (item->Level() > level) {
            parent = current;
        } else {
            // On the same or a lower level, climb from the last node to the one of that level and
            // share its parent. After levels 0, 1, 2 an entry of level 1 climbs once and lands
            // under the level 0 node; an entry of level 0 climbs twice and becomes a root.
            QTreeWidgetItem* sibling = current;
            // Climbing stops at the root: a level that falls further than the tree is deep
            // makes a root node.
            for (int32_t i = item->Level(); i < level && sibling; ++i)
                sibling = sibling->parent();
            parent = sibling ? sibling->parent() : nullptr;
        }
        level = item->Level();
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree);
        node->setText(0, item->Titel());
        node->setData(0, ItemRole, QVariant::fromValue(static_cast<void*>(item)));
        SetNodeIcon(node, item, false, FUseFolders);
        current = node;
    }
    Tree->setUpdatesEnabled(true);
}

void TContent::UpdateTree(QTreeWidget* Tree) const
{
    Tree->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
        const TContentItem* item = NodeContentItem(*it);
        // A page looks the same open or closed, and a heading with its own picture is left as
        // FillTree drew it.
        if (item && item->IsHeading() && item->IconIndex() < 0)
            SetNodeIcon(*it, item, (*it)->isExpanded(), FUseFolders);
    }
    Tree->setUpdatesEnabled(true);
}

TContentItem* TContent::FindItem(const TTopic* Topic) const
{
    const auto found = FTopics.find(Topic);
    return found == FTopics.end() ? nullptr : found->second;
}

TContentItem* TContent::GetNextItem(const TContentItem* Item) const
{
    if (!Item)
        return nullptr;
    // Both constructors turn a missing topic object into NoTopic or take what Topics gives, so
    // headings that open nothing are stepped over by this comparison.
    for (int32_t i = Item->Index() + 1; i < Count(); ++i)
        if (Items(i)->Topic() != NoTopic)
            return Items(i);
    return nullptr;
}

TContentItem* TContent::GetPrevItem(const TContentItem* Item) const
{
    if (!Item)
        return nullptr;
    // Items throws outside the list, so the start is clamped: an index of 9 in a list of 4 begins
    // at 3. For the first entry the loop does not run and the result is null.
    for (int32_t i = std::min(Item->Index(), Count()) - 1; i >= 0; --i)
        if (Items(i)->Topic() != NoTopic)
            return Items(i);
    return nullptr;
}

void TContent::GetTocPrevNext(const TContentItem* Item, TContentItem*& Prev, TContentItem*& Next) const
{
    Prev = GetPrevItem(Item);
    Next = GetNextItem(Item);
}

TContentItem* NodeContentItem(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<TContentItem*>(Node->data(0, ItemRole).value<void*>()) : nullptr;
}

QTreeWidgetItem* FindTreeNodeByData(QTreeWidget* Tree, const void* Data)
{
    // A node without data reads as null too, so a search for null would match it.
    if (!Data)
        return nullptr;
    for (QTreeWidgetItemIterator it(Tree); *it; ++it)
        if ((*it)->data(0, ItemRole).value<void*>() == Data)
            return *it;
    return nullptr;
}
