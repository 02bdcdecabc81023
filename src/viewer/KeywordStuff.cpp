/*
 * Reads main keywords with their subkeywords from the help file and offers them as trees, topic
 * lists and searches. Reading collects just the topic numbers; AfterLoad turns them into topic
 * pointers and therefore has to run once Topics is filled. A loaded keyword stands in two pools:
 * the one sorted by IntID owns it, the one sorted by name refers to it. A lookup writes the wanted
 * value into a key object and searches the pool sorted by that value. Tree nodes and list items
 * carry bare pointers to keywords and topics, so they must not be used after those are freed.
 */
#include "viewer/KeywordStuff.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/StringList.h"
#include "viewer/HelpFile.h"
#include "viewer/TopicStuff.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTreeWidget>

TKeywords* Keywords = nullptr;
TKeywords* ALinks = nullptr;

namespace {

int CompareNames(const QString& A, const QString& B)
{
    // Lower case first makes "Index" and "index" equal, so sorting and the lookups by name ignore
    // case. The order depends on the current locale.
    return QString::localeAwareCompare(A.toLower(), B.toLower());
}

template <class T> int CompareByName(const T* A, const T* B)
{
    return CompareNames(A->Name(), B->Name());
}

template <class T> int CompareByID(const T* A, const T* B)
{
    // Compared instead of subtracted, since the difference of two distant IDs could overflow.
    return A->IntID() < B->IntID() ? -1 : A->IntID() > B->IntID() ? 1 : 0;
}

template <class T> QString NameOf(const T* Item)
{
    return Item->Name();
}

int CompareTopicCaption(const TTopic* A, const TTopic* B)
{
    return CompareNames(A->Caption(), B->Caption());
}

QString TopicNameOf(const TTopic* Topic)
{
    return Topic->Name();
}

QString LowerCase(const QString& Text)
{
    return QLocale().toLower(Text);
}

// A count read from the file: every value it counts takes at least two bytes.
int32_t CheckedCount(TReader& Reader, int32_t Count)
{
    // Keeps a damaged count from reserving memory or looping far beyond the data. With 60 bytes
    // left a count of 30 passes, while 31 would need 62 and throws. The product is formed in 64
    // bits so that it cannot overflow. A negative remainder skips the check; zero and negative
    // counts pass through, and the callers treat them as none.
    const qint64 known = Reader.KnownRemaining();
    if (known >= 0 && Count > 0 && qint64(Count) * 2 > known)
        ThrowStreamReadError();
    return Count;
}

// Both roles have the same value. They do not meet, because keywords are stored in tree nodes and
// topics in list items.
constexpr int KeywordRole = Qt::UserRole;
constexpr int TopicRole = Qt::UserRole;

QTreeWidgetItem* AddNode(QTreeWidget* Tree, QTreeWidgetItem* Parent, TKeyword* Keyword)
{
    // Tree is used only when there is no Parent, so subkeywords can be added with a null Tree.
    auto* node = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(Tree);
    node->setText(0, Keyword->Name());
    // The parameter has already turned a main keyword or subkeyword into a TKeyword pointer.
    // NodeKeyword casts back to just that type, which a void pointer requires.
    node->setData(0, KeywordRole, QVariant::fromValue(static_cast<void*>(Keyword)));
    return node;
}

void FinishTree(QTreeWidget* Tree, bool Expand)
{
    if (Expand && Tree->topLevelItemCount() > 0) {
        Tree->expandAll();
        Tree->scrollToItem(Tree->topLevelItem(0));
    }
    // Done last, so that the finished tree starts without a current or selected node.
    Tree->setCurrentItem(nullptr);
    Tree->clearSelection();
}

void AddTopicItem(QListWidget* List, TTopic* Topic, bool Titel)
{
    auto* item = new QListWidgetItem(Titel ? Topic->Caption() : Topic->Name(), List);
    item->setData(TopicRole, QVariant::fromValue(static_cast<void*>(Topic)));
}

} // namespace

TKeyword* NodeKeyword(const QTreeWidgetItem* Node)
{
    return Node ? static_cast<TKeyword*>(Node->data(0, KeywordRole).value<void*>()) : nullptr;
}

// ---------------------------------------------------------------- TKeyword

TKeyword::TKeyword()
    : FTopics(TListSortCompare<TTopic>(CompareTopicCaption), TObjPoolGetString<TTopic>(TopicNameOf), false, false)
{
    // The topics are kept in the order of their captions, even when a list is filled with their
    // names instead.
    FTopics.SetSorted(true);
}

TKeyword::~TKeyword() = default;

void TKeyword::ReadData(TReader& Reader)
{
    // The record holds the ID, the name, the number of topics and then the topic numbers. The
    // reads have to keep this order, as each one starts where the last ended.
    FIntID = Reader.ReadInteger();
    FName = Reader.ReadString();
    const int32_t count = CheckedCount(Reader, Reader.ReadInteger());
    FTopicIDs.clear();
    if (count > 0)
        FTopicIDs.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        FTopicIDs.push_back(Reader.ReadInteger());
}

void TKeyword::AfterLoad()
{
    // Numbers without a topic are dropped, so Count() can be smaller than the count in the file.
    // The list of numbers is released afterwards, so a second call adds nothing.
    for (const int32_t nr : FTopicIDs) {
        TTopic* topic = Topics ? Topics->GetTopic(nr) : NoTopic;
        if (topic && topic != NoTopic)
            FTopics.Add(topic);
    }
    FTopicIDs.clear();
    FTopicIDs.shrink_to_fit();
}

void TKeyword::AddTopics(TStrings& Items, bool Titel) const
{
    // Items is not cleared, so the hits of several keywords gather in one list. Duplicates are
    // found by the topic pointer, not by the text, because two topics may share a caption.
    for (int32_t i = 0; i < Count(); ++i) {
        TTopic* topic = GetTopic(i);
        bool listed = false;
        for (int32_t k = 0; k < Items.Count() && !listed; ++k)
            listed = Items.Objects(k) == topic;
        if (!listed)
            Items.AddObject(Titel ? topic->Caption() : topic->Name(), topic);
    }
}

void TKeyword::FillTopics(TStrings& Items, bool Titel) const
{
    // Replaces the contents, unlike AddTopics, and needs no test for topics already listed by
    // other keywords.
    Items.Clear();
    for (int32_t i = 0; i < Count(); ++i)
        Items.AddObject(Titel ? GetTopic(i)->Caption() : GetTopic(i)->Name(), GetTopic(i));
}

void TKeyword::FillTopics(QListWidget* List, bool Titel) const
{
    List->clear();
    for (int32_t i = 0; i < Count(); ++i)
        AddTopicItem(List, GetTopic(i), Titel);
}

void TKeyword::FillTopicItems(QListWidget* List, bool Titel) const
{
    // The list widget's counterpart of AddTopics: it keeps the items already there and skips
    // topics that one of them carries.
    for (int32_t i = 0; i < Count(); ++i) {
        TTopic* topic = GetTopic(i);
        bool listed = false;
        for (int k = 0; k < List->count() && !listed; ++k)
            listed = List->item(k)->data(TopicRole).value<void*>() == topic;
        if (!listed)
            AddTopicItem(List, topic, Titel);
    }
}

void TKeyword::FillOtherTopics(QListWidget* List, const TTopic* Topic, bool Titel) const
{
    List->clear();
    for (int32_t i = 0; i < Count(); ++i)
        if (GetTopic(i) != Topic)
            AddTopicItem(List, GetTopic(i), Titel);
}

bool TKeyword::HasTopic(const TTopic* Topic) const
{
    for (int32_t i = 0; i < Count(); ++i)
        if (GetTopic(i) == Topic)
            return true;
    return false;
}

bool TKeyword::HasOtherTopicAs(const TTopic* Topic) const
{
    // With topics A and B the answer for A is true; with A alone, or with no topics, it is false.
    for (int32_t i = 0; i < Count(); ++i)
        if (GetTopic(i) != Topic)
            return true;
    return false;
}

int32_t TopicsCount(const TKeyword* Keyword)
{
    return Keyword ? Keyword->Count() : 0;
}

QString TSubKeyword::FullName() const
{
    return FParent->Name() + QStringLiteral(", ") + Name();
}

// ---------------------------------------------------------------- TSubKeywords

TSubKeywords::TSubKeywords(TMainKeyword* Parent)
    : FIntIDs(TListSortCompare<TSubKeyword>(CompareByID<TSubKeyword>), TObjPoolGetString<TSubKeyword>(NameOf<TSubKeyword>),
              true, false),
      FNames(TListSortCompare<TSubKeyword>(CompareByName<TSubKeyword>),
             TObjPoolGetString<TSubKeyword>(NameOf<TSubKeyword>), false, false),
      FKey(std::make_unique<TSubKeyword>(Parent)), FParent(Parent)
{
    FIntIDs.SetSorted(true);
    FNames.SetSorted(true);
}

TSubKeywords::~TSubKeywords()
{
    // The names go first, because they refer to objects that clearing FIntIDs frees.
    FNames.Clear();
    FIntIDs.Clear();
}

std::unique_ptr<TSubKeywords> TSubKeywords::Create(TMainKeyword* Parent, TReader& Reader)
{
    const int32_t count = CheckedCount(Reader, Reader.ReadInteger());
    // No subkeywords means no object at all, so users of SubKeywords() have to test for null.
    if (count <= 0)
        return nullptr;
    auto subs = std::make_unique<TSubKeywords>(Parent);
    for (int32_t i = 0; i < count; ++i) {
        auto sub = std::make_unique<TSubKeyword>(Parent);
        sub->ReadData(Reader);
        // Until this point the unique_ptr frees the subkeyword if ReadData throws; from here the
        // pools hold it.
        subs->AddKeyword(sub.release());
    }
    return subs;
}

void TSubKeywords::AddKeyword(TSubKeyword* Keyword)
{
    // A negative ID asks for the next free one. The pool is sorted by ID, so its last item has the
    // highest: after 1, 2 and 7 comes 8, and in an empty pool 1. The ID must be set before the
    // adding, which sorts by it. It starts at 1 because TKeywords::FindKeyword takes a SubID of 0
    // or less as the main keyword itself.
    if (Keyword->IntID() < 0)
        Keyword->SetIntID(Count() > 0 ? FIntIDs.Items(Count() - 1)->IntID() + 1 : 1);
    FIntIDs.Add(Keyword);
    FNames.Add(Keyword);
}

void TSubKeywords::AfterLoad()
{
    for (int32_t i = 0; i < Count(); ++i)
        Items(i)->AfterLoad();
}

int32_t TSubKeywords::FillTreeNode(QTreeWidgetItem* Node) const
{
    for (int32_t i = 0; i < FNames.Count(); ++i)
        AddNode(nullptr, Node, FNames.Items(i));
    return FNames.Count();
}

int32_t TSubKeywords::FillTreeNode(QTreeWidgetItem* Node, const QString& Filter, bool Anywhere) const
{
    // Filter has to be in lower case already, since only the name is converted here. Anywhere
    // finds it inside the name too; otherwise the name must begin with it. The returned number
    // tells the caller whether the parent node is needed.
    int32_t added = 0;
    for (int32_t i = 0; i < FNames.Count(); ++i) {
        TSubKeyword* sub = FNames.Items(i);
        const QString name = LowerCase(sub->Name());
        if (Anywhere ? name.contains(Filter) : name.startsWith(Filter)) {
            AddNode(nullptr, Node, sub);
            ++added;
        }
    }
    return added;
}

int32_t TSubKeywords::FillTreeNode(QTreeWidgetItem* Node, const TTopic* Topic) const
{
    int32_t added = 0;
    for (int32_t i = 0; i < FNames.Count(); ++i)
        if (FNames.Items(i)->HasTopic(Topic)) {
            AddNode(nullptr, Node, FNames.Items(i));
            ++added;
        }
    return added;
}

TSubKeyword* TSubKeywords::FindKeyword(int32_t IntID) const
{
    // The key object is changed even though the method is const. All lookups of this object share
    // it, so they must not run on several threads at once.
    FKey->SetIntID(IntID);
    return FIntIDs.FindItem(FKey.get());
}

TSubKeyword* TSubKeywords::FindKeyword(const QString& Name) const
{
    FKey->SetName(Name);
    return FNames.FindItem(FKey.get());
}

void TSubKeywords::SearchTopics(const QString& SearchKey, TStrings& FoundTopics) const
{
    // SearchKey is expected in lower case. AddTopics keeps a topic found through several
    // subkeywords from being listed twice.
    for (int32_t i = 0; i < Count(); ++i)
        if (LowerCase(Items(i)->Name()).contains(SearchKey))
            Items(i)->AddTopics(FoundTopics, true);
}

void TSubKeywords::SortNames()
{
    FNames.Sort();
}

// ---------------------------------------------------------------- TMainKeyword

TMainKeyword::TMainKeyword(TReader& Reader)
{
    // Reads the whole record with its subkeywords, so a read error leaves no half-built keyword
    // behind.
    ReadData(Reader);
}

TMainKeyword::~TMainKeyword() = default;

void TMainKeyword::ReadData(TReader& Reader)
{
    TKeyword::ReadData(Reader);
    // The subkeywords follow directly after the main keyword's own data. They keep a pointer to
    // this object, so it has to stay at its address while they live.
    FSubKeywords = TSubKeywords::Create(this, Reader);
}

void TMainKeyword::AfterLoad()
{
    TKeyword::AfterLoad();
    if (FSubKeywords)
        FSubKeywords->AfterLoad();
}

TSubKeyword* TMainKeyword::FindSubKeyword(int32_t IntID) const
{
    return FSubKeywords ? FSubKeywords->FindKeyword(IntID) : nullptr;
}

TSubKeyword* TMainKeyword::FindSubKeyword(const QString& Name) const
{
    return FSubKeywords ? FSubKeywords->FindKeyword(Name) : nullptr;
}

void TMainKeyword::SearchTopics(const QString& SearchKey, TStrings& FoundTopics) const
{
    // The main name and the subkeywords are tested independently: a hit in the main name does not
    // bring in the topics of subkeywords that do not match.
    if (LowerCase(Name()).contains(SearchKey))
        AddTopics(FoundTopics, true);
    if (FSubKeywords)
        FSubKeywords->SearchTopics(SearchKey, FoundTopics);
}

void TMainKeyword::SortSubKeywordNames()
{
    if (FSubKeywords)
        FSubKeywords->SortNames();
}

// ---------------------------------------------------------------- TKeywords

TKeywords::TKeywords(bool ALinks_)
    : FIntIDs(TListSortCompare<TMainKeyword>(CompareByID<TMainKeyword>),
              TObjPoolGetString<TMainKeyword>(NameOf<TMainKeyword>), true, false),
      FNames(TListSortCompare<TMainKeyword>(CompareByName<TMainKeyword>),
             TObjPoolGetString<TMainKeyword>(NameOf<TMainKeyword>), false, false),
      FKey(std::make_unique<TMainKeyword>()), FALinks(ALinks_)
{
    FIntIDs.SetSorted(true);
    FNames.SetSorted(true);
}

TKeywords::~TKeywords()
{
    Clear();
}

void TKeywords::Clear()
{
    // As in TSubKeywords, the referring pool is emptied before the owning one.
    FNames.Clear();
    FIntIDs.Clear();
}

void TKeywords::Read()
{
    Clear();
    const std::unique_ptr<QBuffer> stream =
        HelpFile ? HelpFile->GetData(FALinks ? QStringLiteral("ALinks") : QStringLiteral("Keywords")) : nullptr;
    // A missing help file or member counts as a read error. The old keywords are gone by then, so
    // the object is left empty.
    if (!stream)
        ThrowStreamReadError();
    // While sorting is off the keywords are simply appended, and each pool is put in order once at
    // the end instead of at every insertion.
    FIntIDs.SetSorted(false);
    FNames.SetSorted(false);
    try {
        TReader reader(stream.get(), 2048);
        const int32_t count = CheckedCount(reader, reader.ReadInteger());
        for (int32_t i = 0; i < count; ++i) {
            auto keyword = std::make_unique<TMainKeyword>(reader);
            FIntIDs.Add(keyword.get());
            FNames.Add(keyword.release());
        }
    } catch (...) {
        // The lookups rely on sorted pools, so the order is restored on failure too. Keywords read
        // completely before the error stay in the pools.
        FIntIDs.SetSorted(true);
        FNames.SetSorted(true);
        throw;
    }
    FIntIDs.SetSorted(true);
    FNames.SetSorted(true);
}

void TKeywords::AfterLoad()
{
    for (int32_t i = 0; i < Count(); ++i)
        FIntIDs.Items(i)->AfterLoad();
}

void TKeywords::FillTreeView(QTreeWidget* Tree) const
{
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    for (int32_t i = 0; i < Count(); ++i) {
        TMainKeyword* main = NameItems(i);
        QTreeWidgetItem* node = AddNode(Tree, nullptr, main);
        if (main->SubKeywords())
            main->SubKeywords()->FillTreeNode(node);
    }
    FinishTree(Tree, true);
    Tree->setUpdatesEnabled(true);
}

void TKeywords::FillTreeView(QTreeWidget* Tree, QString& Filter) const
{
    if (Filter.isEmpty()) {
        FillTreeView(Tree);
        return;
    }
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    // Filter is changed for the caller as well, who gets it back in lower case. The subkeyword
    // filter depends on this form.
    Filter = LowerCase(Filter);
    for (int32_t i = 0; i < Count(); ++i) {
        TMainKeyword* main = NameItems(i);
        // A matching main keyword still shows only those subkeywords that match themselves. With
        // "druck", "Drucker" appears with "Druckqualität" below it but without "Papier".
        if (LowerCase(main->Name()).contains(Filter)) {
            QTreeWidgetItem* node = AddNode(Tree, nullptr, main);
            if (main->SubKeywords())
                main->SubKeywords()->FillTreeNode(node, Filter, true);
        } else if (main->SubKeywords()) {
            // The node is made on trial, because the subkeywords need a parent to be added to. If
            // none matches it is deleted, which also takes it out of the tree.
            QTreeWidgetItem* node = AddNode(Tree, nullptr, main);
            if (main->SubKeywords()->FillTreeNode(node, Filter, true) == 0)
                delete node;
            else
                node->setExpanded(true);
        }
    }
    FinishTree(Tree, true);
    Tree->setUpdatesEnabled(true);
}

void TKeywords::FillTreeView(QTreeWidget* Tree, const TTopic* Topic) const
{
    Tree->setUpdatesEnabled(false);
    Tree->clear();
    for (int32_t i = 0; i < Count(); ++i) {
        TMainKeyword* main = NameItems(i);
        // A main keyword without the topic is left out together with its subkeywords, even if one
        // of those has the topic.
        if (!main->HasTopic(Topic))
            continue;
        QTreeWidgetItem* node = AddNode(Tree, nullptr, main);
        if (main->SubKeywords())
            main->SubKeywords()->FillTreeNode(node, Topic);
    }
    FinishTree(Tree, false);
    Tree->setUpdatesEnabled(true);
}

TKeyword* TKeywords::FindKeyword(int32_t MainID, int32_t SubID) const
{
    TMainKeyword* main = FindMainKeyword(MainID);
    // A SubID of 0 or less means the main keyword itself. An unknown positive SubID gives null and
    // does not fall back to the main keyword.
    if (!main || SubID <= 0)
        return main;
    return main->FindSubKeyword(SubID);
}

TKeyword* TKeywords::FindKeyword(const QString& MainName, const QString& SubName) const
{
    TMainKeyword* main = FindMainKeyword(MainName);
    if (!main || SubName.isEmpty())
        return main;
    return main->FindSubKeyword(SubName);
}

TKeyword* TKeywords::FindKeyword(const QString& Name) const
{
    // Takes the form that TSubKeyword::FullName builds. Only the first comma splits: "a, b, c"
    // looks for the subkeyword "b, c" under "a", and "a," gives the main keyword "a", as the rest
    // is empty.
    const qsizetype comma = Name.indexOf(u',');
    if (comma < 0)
        return FindKeyword(Name, QString());
    return FindKeyword(Name.left(comma), Name.mid(comma + 1).trimmed());
}

TMainKeyword* TKeywords::FindMainKeyword(int32_t IntID) const
{
    FKey->SetIntID(IntID);
    return FIntIDs.FindItem(FKey.get());
}

TMainKeyword* TKeywords::FindMainKeyword(const QString& Name) const
{
    FKey->SetName(Name);
    return FNames.FindItem(FKey.get());
}

void TKeywords::SearchTopics(const QString& SearchKey, bool Exact, TStrings& FoundTopics) const
{
    // The exact search compares whole main names without regard to case and leaves subkeywords
    // out. The other search looks for part of a name, and SearchKey must come in lower case
    // because it is passed on unchanged.
    if (Exact) {
        if (TMainKeyword* main = FindMainKeyword(SearchKey))
            main->AddTopics(FoundTopics, true);
        return;
    }
    for (int32_t i = 0; i < Count(); ++i)
        NameItems(i)->SearchTopics(SearchKey, FoundTopics);
}

void TKeywords::SortNames()
{
    // The name order depends on the locale, so after a change of it the lookups by name need this
    // new sorting. The order by ID is unaffected, and subkeywords are sorted separately through
    // SortSubKeywordNames.
    FNames.Sort();
}
