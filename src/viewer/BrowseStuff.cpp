/*
 * Loads the browse sequences of a help file and moves a current position through them. Read builds
 * the sequences, whose reading constructor reports its topics back through AddTopic, so that
 * FindSequenz can go from a topic to its sequence and set the position there. SetButtons then
 * shows that position on the browse bar, and the Browse methods move it. The list owns the
 * sequences; memberships, menu items and click handlers hold bare pointers to them, which end with
 * Clear or a new Read.
 */
#include "viewer/BrowseStuff.h"

#include "controls/InfoLabel.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/HelpFile.h"
#include "viewer/TopicStuff.h"

#include <QtCore/QBuffer>
#include <QtCore/QCollator>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include <algorithm>

TBrowseSequenzes* BrowseSequenzes = nullptr;

// ---------------------------------------------------------------- TBrowseSequenz

TBrowseSequenz::TBrowseSequenz(const QString& Name, const QString& Titel) : FName(Name), FTitel(Titel) {}

TBrowseSequenz::TBrowseSequenz(TReader& Reader, TBrowseSequenzes& Owner)
{
    FName = Reader.ReadString();
    FTitel = Reader.ReadString();
    const int32_t count = Reader.ReadInteger();
    const qint64 known = Reader.KnownRemaining();
    // Two bytes per topic number is the least assumed, so a damaged count is refused before the
    // loop: with 10 bytes left, 5 passes and 6 throws. A negative known skips that test. The
    // product is taken in 64 bits and cannot overflow.
    if (count < 0 || (known >= 0 && qint64(count) * 2 > known))
        ThrowStreamReadError();
    for (int32_t i = 0; i < count; ++i) {
        TTopic* topic = Topics ? Topics->GetTopic(Reader.ReadInteger()) : NoTopic;
        if (topic && topic != NoTopic) {
            FSequenz.push_back(topic);
            Owner.AddTopic(topic, this);
        }
    }
}

TTopic* TBrowseSequenz::BrowseNext()
{
    // An empty sequence has Count() - 1 = -1, which index 0 already exceeds, so this one test
    // covers it too. Of three topics, index 1 moves on to 2 and index 2 stays.
    if (FIndex >= Count() - 1)
        return NoTopic;
    return FSequenz[size_t(++FIndex)];
}

TTopic* TBrowseSequenz::BrowsePrev()
{
    if (FIndex <= 0 || Count() == 0)
        return NoTopic;
    return FSequenz[size_t(--FIndex)];
}

TTopic* TBrowseSequenz::BrowseStart()
{
    if (FSequenz.empty())
        return NoTopic;
    FIndex = 0;
    return FSequenz.front();
}

TTopic* TBrowseSequenz::StartTopic() const
{
    return FSequenz.empty() ? NoTopic : FSequenz.front();
}

// Looks ahead without moving. NextTopic is left untouched when the answer is false, so the result
// has to be tested first.
bool TBrowseSequenz::CanBrowseNext(TTopic*& NextTopic) const
{
    if (FIndex >= Count() - 1)
        return false;
    NextTopic = FSequenz[size_t(FIndex + 1)];
    return true;
}

bool TBrowseSequenz::CanBrowsePrev(TTopic*& PrevTopic) const
{
    if (FIndex <= 0 || Count() == 0)
        return false;
    PrevTopic = FSequenz[size_t(FIndex - 1)];
    return true;
}

void TBrowseSequenz::SetIndex(const TTopic* Topic)
{
    const auto found = std::find(FSequenz.begin(), FSequenz.end(), Topic);
    FIndex = found == FSequenz.end() ? 0 : int32_t(found - FSequenz.begin());
}

// ---------------------------------------------------------------- TBrowseSequenzes

TBrowseSequenzes::TBrowseSequenzes() = default;

TBrowseSequenzes::~TBrowseSequenzes() = default;

void TBrowseSequenzes::Clear()
{
    // The memberships point at the sequences freed on the next line, so both lists have to be
    // emptied together.
    FTopics.clear();
    FSequenzes.clear();
    FHideUnusedBtns = false;
}

void TBrowseSequenzes::Sort()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorting moves the owning pointers, not the sequences, so the addresses held in FTopics stay
    // valid. Sequences with equal titles keep their order.
    std::stable_sort(FSequenzes.begin(), FSequenzes.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a->Titel(), b->Titel()) < 0;
    });
}

void TBrowseSequenzes::Add(TBrowseSequenz* Sequenz)
{
    FSequenzes.emplace_back(Sequenz);
    Sort();
}

// Records the link alone: the topic is not appended to the sequence, and Append in turn records
// nothing here.
void TBrowseSequenzes::AddTopic(TTopic* Topic, TBrowseSequenz* Sequenz)
{
    FTopics.emplace_back(Topic, Sequenz);
}

void TBrowseSequenzes::Read()
{
    // Emptying first means that a missing stream throws with the list empty, not with the
    // sequences of the previous file.
    Clear();
    const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("Sequenzes")) : nullptr;
    if (!stream)
        ThrowStreamReadError();
    TReader reader(stream.get(), 2048);
    FHideUnusedBtns = reader.ReadBoolean();
    const int32_t count = reader.ReadInteger();
    // Counts three bytes for the smallest sequence: a stream of 10 bytes admits 3 sequences and
    // refuses 4.
    if (count < 0 || qint64(count) * 3 > stream->size())
        ThrowStreamReadError();
    for (int32_t i = 0; i < count; ++i)
        FSequenzes.push_back(std::make_unique<TBrowseSequenz>(reader, *this));
    Sort();
}

TBrowseSequenz* TBrowseSequenzes::FindSequenz(const TTopic* Topic) const
{
    // Searched from the back: a topic recorded for A and then for B gives B. This is the order of
    // recording, which Sort does not change.
    const auto found = std::find_if(FTopics.rbegin(), FTopics.rend(), [Topic](const auto& m) { return m.first == Topic; });
    if (found == FTopics.rend())
        return nullptr;
    // The method is const for the list, yet the lookup moves the sequence's position, so
    // BrowseNext and BrowsePrev go on from Topic.
    found->second->SetIndex(Topic);
    return found->second;
}

void TBrowseSequenzes::CreateSubMenus(QMenu* Parent, const std::function<void(TBrowseSequenz* Sequenz)>& OnItemClick)
{
    for (const auto& s : FSequenzes) {
        TBrowseSequenz* sequenz = s.get();
        QAction* item = Parent->addAction(sequenz->Name());
        item->setCheckable(true);
        item->setData(QVariant::fromValue(static_cast<void*>(sequenz)));
        // The handler is copied into the lambda because the reference may be gone by the time of
        // the click. Parent as context ends the connection together with the menu.
        QObject::connect(item, &QAction::triggered, Parent, [OnItemClick, sequenz] {
            if (OnItemClick)
                OnItemClick(sequenz);
        });
        sequenz->FMenuItem = item;
    }
    Parent->menuAction()->setVisible(!Parent->actions().isEmpty());
}

TBrowseSequenz* MenuItemSequenz(const QAction* Item)
{
    return Item ? static_cast<TBrowseSequenz*>(Item->data().value<void*>()) : nullptr;
}

void TBrowseSequenzes::SetButtons(TBrowseSequenz* Sequenz, TInfoLabel* Info, TImgSpeedBtn* BtnStart, QAction* AcPrev,
                                  QAction* AcNext) const
{
    Info->SetCaption(Sequenz->Name());
    TTopic* prev = nullptr;
    TTopic* next = nullptr;
    // prev and next are set only when their flag is true, which is why the captions below are read
    // behind those flags. At the first of three topics canPrev is false and canNext is true.
    const bool canPrev = Sequenz->CanBrowsePrev(prev);
    const bool canNext = Sequenz->CanBrowseNext(next);
    // A hidden action is disabled too: visibility comes first.
    if (FHideUnusedBtns) {
        BtnStart->setVisible(canPrev);
        AcPrev->setVisible(canPrev);
        AcNext->setVisible(canNext);
    }
    // The start button follows canPrev, since at the first topic there is nothing to return to.
    BtnStart->setToolTip(canPrev ? Sequenz->StartTopic()->Caption() : QString());
    BtnStart->setEnabled(canPrev);
    AcPrev->setToolTip(canPrev ? prev->Caption() : QString());
    AcPrev->setEnabled(canPrev);
    AcNext->setToolTip(canNext ? next->Caption() : QString());
    AcNext->setEnabled(canNext);
}
