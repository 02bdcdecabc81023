// The navigation pages of a help window: contents, index, search and favourites, and the
// browse bar above the topic. Each follows the topic shown.

#include "viewer/HelpViewFrm.h"

#include "controls/FrmStatus.h"
#include "controls/InfoLabel.h"
#include "foundation/Basics.h"
#include "foundation/StringList.h"
#include "foundation/widgets/HistoryComboBoxes.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "viewer/BrowseStuff.h"
#include "viewer/ContentStuff.h"
#include "viewer/DataModule.h"
#include "viewer/HelpViewServices.h"
#include "viewer/KeywordStuff.h"
#include "viewer/Main.h"
#include "viewer/SelectTopicDlg.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerOptions.h"

#include <QtCore/QCollator>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Rows of the search and favourites lists keep their TTopic pointer under this role: AddTopicItem
// writes it and ItemTopic reads it back, so both must use the same role and the same void* type.
constexpr int ItemTopicRole = Qt::UserRole;
// The modal result of "Yes".
constexpr int32_t DialogYes = 6;

// The text without leading and trailing blanks and control characters.
QString TrimmedTerm(const QString& Text)
{
    qsizetype a = 0, b = Text.size();
    while (a < b && Text[a].unicode() <= 32)
        ++a;
    while (b > a && Text[b - 1].unicode() <= 32)
        --b;
    return Text.mid(a, b - a);
}

// A null item gives a null topic. The row only borrows the pointer, so deleting a row leaves the
// topic alone.
TTopic* ItemTopic(const QListWidgetItem* Item)
{
    return Item ? static_cast<TTopic*>(Item->data(ItemTopicRole).value<void*>()) : nullptr;
}

// Passing the list to the constructor inserts the row at once and makes the list its owner; no
// caller has to delete it.
QListWidgetItem* AddTopicItem(QListWidget* List, const QString& Caption, TTopic* Topic)
{
    auto* item = new QListWidgetItem(Caption, List);
    item->setData(ItemTopicRole, QVariant::fromValue(static_cast<void*>(Topic)));
    return item;
}

// Rows drawn by the window: the key of the page marked, one line, 16 pixels scaled.
class THighlightDelegate : public QStyledItemDelegate
{
public:
    // Key and whole-word setting come in as functions and are asked at every paint. A changed
    // search term therefore needs only a repaint of the view, not a new delegate.
    THighlightDelegate(QObject* Parent, std::function<QString()> Key, std::function<bool()> WholeWord)
        : QStyledItemDelegate(Parent), FKey(std::move(Key)), FWholeWord(std::move(WholeWord))
    {
    }
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        QRect rect = Option.rect;
        QStyleOptionViewItem option(Option);
        // Fills the copy with the data of this row; the Option passed in does not carry the row's
        // icon yet, so the test below has to look at the copy.
        initStyleOption(&option, Index);
        if (!option.icon.isNull()) {
            // A keyword tree has none; kept for any row with a picture.
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        // The index tree's rows are widened to its right edge.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(Option.widget))
            rect.setRight(view->viewport()->width() - 1);
        // The key has to arrive in lower case, because DrawHighlightedText searches a lower-case
        // copy of the caption for it.
        TFrmHelpView::DrawHighlightedText(*Painter, Index.data(Qt::DisplayRole).toString(), selected, rect,
                                          FWholeWord(), FKey(), Option.font, Option.palette);
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(Option, Index);
        // Only the height is fixed; the width still comes from the base class and so follows the
        // text.
        size.setHeight(ScaleDpi(16));
        return size;
    }

private:
    std::function<QString()> FKey;
    std::function<bool()> FWholeWord;
};

// Enter in the search term starts the search and goes no further.
class TEnterFilter : public QObject
{
public:
    // The filter runs the callback it was given and knows nothing of the search itself. One object
    // can be installed on several widgets, as CreateNavigationPages does.
    TEnterFilter(QObject* Parent, std::function<void()> Enter) : QObject(Parent), FEnter(std::move(Enter)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(Event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                FEnter();
                // Reporting the key as handled keeps it from the watched widget, and from its
                // parent, where the same filter may be installed and would start the search a
                // second time.
                return true;
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FEnter;
};

// Search results: sorted by caption; a caption already there (regardless of case) is not added.
class TSearchResults : public TStrings
{
public:
    void Clear() override { FEntries.clear(); }
    // Returns the position of the entry, new or old. With "Tab" stored at 0, adding "TAB" returns
    // 0 and changes nothing: the first spelling and its object stay. The linear scan is separate
    // from the sorted insert because the collator's order and a plain case-insensitive comparison
    // need not agree on which texts are equal.
    int32_t AddObject(const QString& S, void* AObject) override
    {
        for (size_t i = 0; i < FEntries.size(); ++i)
            if (FEntries[i].first.compare(S, Qt::CaseInsensitive) == 0)
                return int32_t(i);
        FCollator.setCaseSensitivity(Qt::CaseInsensitive);
        // Finds the first entry that sorts after S, so captions the collator ranks equal keep the
        // order in which they came. Adding "Zebra" and then "apfel" puts "apfel" at 0 and moves
        // "Zebra" to 1.
        const auto at = std::upper_bound(FEntries.begin(), FEntries.end(), S, [this](const QString& a, const auto& e) {
            return FCollator.compare(a, e.first) < 0;
        });
        return int32_t(FEntries.insert(at, {S, AObject}) - FEntries.begin());
    }
    int32_t Count() const override { return int32_t(FEntries.size()); }
    // at() throws std::out_of_range for an index outside 0 to Count() - 1, a negative one
    // included, since the cast turns it into a huge number.
    QString Strings(int32_t Index) const override { return FEntries.at(size_t(Index)).first; }
    void* Objects(int32_t Index) const override { return FEntries.at(size_t(Index)).second; }

private:
    std::vector<std::pair<QString, void*>> FEntries;
    QCollator FCollator;
};

QPushButton* Button(const QString& Caption, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    // In a QDialog, an auto-default button can be pressed by Enter in another field. Switching
    // this off leaves Enter to the controls that handle it themselves.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Builds the four pages in a fixed order, which PCNavigationChange relies on. The signal handlers
// read the member pointers when they run, not when they are connected, so a handler may name a
// button that is created a few lines further down.
void TFrmHelpView::CreateNavigationPages()
{
    // Inhalt
    auto* inhalt = new QWidget(FPCNavigation);
    auto* inhaltLayout = new QVBoxLayout(inhalt);
    TVInhalt = new QTreeWidget(inhalt);
    TVInhalt->setObjectName(QStringLiteral("TVInhalt"));
    TVInhalt->setHeaderHidden(true);
    TVInhalt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TVInhalt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TVInhalt, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FPMTreeView->popup(TVInhalt->viewport()->mapToGlobal(At)); });
    connect(TVInhalt, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Node) {
        // Only a node the user chose shows its topic.
        if (FTocSetting || !Node || !FrmMain)
            return;
        if (const TContentItem* item = NodeContentItem(Node))
            FrmMain->ShowTopic(item->Topic(), true);
    });
    inhaltLayout->addWidget(TVInhalt);
    FPCNavigation->addTab(inhalt, QStringLiteral("Inhalt"));
    if (Content)
        Content->FillTree(TVInhalt);

    // Index
    auto* index = new QWidget(FPCNavigation);
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->addWidget(new QLabel(QStringLiteral("Zu suchendes Schlüsselwort:"), index));
    EdtIdxKeyword = new QLineEdit(index);
    EdtIdxKeyword->setObjectName(QStringLiteral("EdtIdxKeyword"));
    connect(EdtIdxKeyword, &QLineEdit::textChanged, this, [this] { EdtIdxKeywordChange(); });
    indexLayout->addWidget(EdtIdxKeyword);
    TVKeywords = new QTreeWidget(index);
    TVKeywords->setObjectName(QStringLiteral("TVKeywords"));
    TVKeywords->setHeaderHidden(true);
    TVKeywords->setRootIsDecorated(false);
    TVKeywords->setItemsExpandable(false);
    TVKeywords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter is marked only from three characters on, the same limit EdtIdxKeywordChange uses
    // for filtering. It is lowered here because FIdxFilter keeps the spelling the user typed.
    TVKeywords->setItemDelegate(new THighlightDelegate(
        TVKeywords, [this] { return FIdxFilter.size() >= 3 ? FIdxFilter.toLower() : QString(); },
        [] { return false; }));
    connect(TVKeywords, &QTreeWidget::itemClicked, this, [this] { UpdateIdxButton(); });
    connect(TVKeywords, &QTreeWidget::currentItemChanged, this, [this] { UpdateIdxButton(); });
    // Going through click() rather than calling ShowKeywordTopic directly respects the button
    // state: QPushButton ignores click() while disabled, so a double click on a row without a
    // keyword does nothing.
    connect(TVKeywords, &QTreeWidget::itemDoubleClicked, this, [this] { BtnIdxAnzeigen->click(); });
    indexLayout->addWidget(TVKeywords, 1);
    BtnIdxAnzeigen = Button(QStringLiteral("Anzeigen"), index);
    BtnIdxAnzeigen->setEnabled(false);
    connect(BtnIdxAnzeigen, &QPushButton::clicked, this, [this] { ShowKeywordTopic(); });
    indexLayout->addWidget(BtnIdxAnzeigen, 0, Qt::AlignRight);
    FPCNavigation->addTab(index, QStringLiteral("Index"));

    // Suchen
    auto* suchen = new QWidget(FPCNavigation);
    auto* suchenLayout = new QVBoxLayout(suchen);
    suchenLayout->addWidget(new QLabel(QStringLiteral("Suchbegriff eingeben:"), suchen));
    CBSuchBegriff = CreateHistoryComboBox(suchen, 10);
    CBSuchBegriff->setObjectName(QStringLiteral("CBSuchBegriff"));
    // Both signals are connected because the term can change by typing or by picking an entry. The
    // handler may run twice for one change, which is harmless, as it only recomputes the button
    // state.
    connect(CBSuchBegriff, &QComboBox::editTextChanged, this, [this] { CBSuchBegriffChange(); });
    connect(CBSuchBegriff, &QComboBox::currentTextChanged, this, [this] { CBSuchBegriffChange(); });
    // The key reaches the box or its edit part, whichever has the focus.
    auto* enter = new TEnterFilter(this, [this] { BtnSuchStart->click(); });
    CBSuchBegriff->installEventFilter(enter);
    // An editable combo box has a line edit of its own that receives the typed keys; a box that is
    // not editable returns null here.
    if (CBSuchBegriff->lineEdit())
        CBSuchBegriff->lineEdit()->installEventFilter(enter);
    suchenLayout->addWidget(CBSuchBegriff);
    CBSuchExakt = new QCheckBox(QStringLiteral("Nur ganze Wörter suchen"), suchen);
    CBSuchNurTitel = new QCheckBox(QStringLiteral("Nur in Titel suchen"), suchen);
    CBSuchAuchText = new QCheckBox(QStringLiteral("Auch in Texten suchen (dauert länger)"), suchen);
    for (QCheckBox* box : {CBSuchExakt, CBSuchNurTitel, CBSuchAuchText})
        suchenLayout->addWidget(box);
    BtnSuchStart = Button(QStringLiteral("Themen suchen"), suchen);
    BtnSuchStart->setEnabled(false);
    connect(BtnSuchStart, &QPushButton::clicked, this, [this] { BtnSuchStartClick(); });
    suchenLayout->addWidget(BtnSuchStart, 0, Qt::AlignRight);
    LBSuchTopics = new QListWidget(suchen);
    LBSuchTopics->setObjectName(QStringLiteral("LBSuchTopics"));
    LBSuchTopics->setUniformItemSizes(true);
    // The delegate reads the key of the search that filled the list, not the text now in the box,
    // so typing a new term does not change the marks on old results.
    LBSuchTopics->setItemDelegate(
        new THighlightDelegate(LBSuchTopics, [this] { return FSearchKey; }, [this] { return FSearchExact; }));
    // The current row can be unselected, so both are tested. BtnSuchAnzeigen is created only
    // below, but the list is still empty and the signal cannot come before that.
    connect(LBSuchTopics, &QListWidget::itemSelectionChanged, this,
            [this] { BtnSuchAnzeigen->setEnabled(LBSuchTopics->currentItem() && LBSuchTopics->currentItem()->isSelected()); });
    connect(LBSuchTopics, &QListWidget::itemDoubleClicked, this, [this] { BtnSuchAnzeigen->click(); });
    suchenLayout->addWidget(LBSuchTopics, 1);
    BtnSuchAnzeigen = Button(QStringLiteral("Anzeigen"), suchen);
    BtnSuchAnzeigen->setEnabled(false);
    connect(BtnSuchAnzeigen, &QPushButton::clicked, this, [this] { BtnSuchAnzeigenClick(); });
    suchenLayout->addWidget(BtnSuchAnzeigen, 0, Qt::AlignRight);
    FPCNavigation->addTab(suchen, QStringLiteral("Suchen"));

    // Favoriten
    auto* favoriten = new QWidget(FPCNavigation);
    auto* favLayout = new QVBoxLayout(favoriten);
    favLayout->addWidget(new QLabel(QStringLiteral("Themen:"), favoriten));
    LBFavoriten = new QListWidget(favoriten);
    LBFavoriten->setObjectName(QStringLiteral("LBFavoriten"));
    LBFavoriten->setSortingEnabled(true);
    LBFavoriten->setUniformItemSizes(true);
    // An empty key means no marking. The delegate is used here for the same row height and colours
    // as in the other lists.
    LBFavoriten->setItemDelegate(new THighlightDelegate(LBFavoriten, [] { return QString(); }, [] { return false; }));
    connect(LBFavoriten, &QListWidget::itemSelectionChanged, this, [this] { UpdateFavButtons(); });
    connect(LBFavoriten, &QListWidget::itemDoubleClicked, this, [this] { BtnFavAnzeigen->click(); });
    favLayout->addWidget(LBFavoriten, 1);
    auto* favButtons = new QHBoxLayout;
    BtnFavEntfernen = Button(QStringLiteral("Entfernen"), favoriten);
    BtnFavAnzeigen = Button(QStringLiteral("Anzeigen"), favoriten);
    favButtons->addStretch(1);
    favButtons->addWidget(BtnFavEntfernen);
    favButtons->addWidget(BtnFavAnzeigen);
    favLayout->addLayout(favButtons);
    connect(BtnFavEntfernen, &QPushButton::clicked, this, [this] { BtnFavEntfernenClick(); });
    connect(BtnFavAnzeigen, &QPushButton::clicked, this, [this] { BtnFavAnzeigenClick(); });
    favLayout->addWidget(new QLabel(QStringLiteral("Aktuelles Thema:"), favoriten));
    TxtFavAktTopic = new TInfoLabel(favoriten);
    TxtFavAktTopic->setMinimumHeight(ScaleDpi(20));
    favLayout->addWidget(TxtFavAktTopic);
    BtnFavHinzufuegen = Button(QStringLiteral("Hinzufügen"), favoriten);
    BtnFavHinzufuegen->setEnabled(false);
    connect(BtnFavHinzufuegen, &QPushButton::clicked, this, [this] { BtnFavHinzufuegenClick(); });
    favLayout->addWidget(BtnFavHinzufuegen, 0, Qt::AlignRight);
    FPCNavigation->addTab(favoriten, QStringLiteral("Favoriten"));
    UpdateFavButtons();

    // Connected after the pages are added, because the first page added to an empty QTabWidget
    // already changes the current index.
    connect(FPCNavigation, &QTabWidget::currentChanged, this, [this] { PCNavigationChange(); });
}

void TFrmHelpView::CreateBrowseBar()
{
    auto* layout = new QHBoxLayout(FPnThemes);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(new QLabel(QStringLiteral("Themenreihe:"), FPnThemes));
    TxtBrowseName = new TInfoLabel(FPnThemes);
    TxtBrowseName->setObjectName(QStringLiteral("TxtBrowseName"));
    TxtBrowseName->SetLayout(tlCenter);
    TxtBrowseName->SetTransparent(true);
    layout->addWidget(TxtBrowseName, 1);
    // Makes one button of the bar. With an action, the button triggers it and copies its state;
    // without one, the caller sets OnClick. A negative Image leaves the button without a picture.
    const auto button = [this](const QString& Caption, int Image, QAction* Action) {
        auto* b = new TImgSpeedBtn(FPnThemes);
        b->SetCaption(Caption);
        b->SetFlat(true);
        if (DataModule1 && Image >= 0) {
            b->EnabledImages = DataModule1->ILMenu;
            b->SetEnabledIndex(Image);
        }
        b->setFixedSize(ScaleDpi(90), ScaleDpi(30));
        if (Action) {
            b->OnClick = [Action](QObject*) { Action->trigger(); };
            const auto follow = [b, Action] {
                b->setEnabled(Action->isEnabled());
                b->setVisible(Action->isVisible());
                // QAction returns its text as tool tip when none was set; such a tip would only
                // repeat the caption, so it is dropped.
                b->setToolTip(Action->toolTip() == Action->text() ? QString() : Action->toolTip());
            };
            // Called once by hand because changed() reports later changes only. The button is the
            // context of the connection, so the connection ends when the button is destroyed.
            follow();
            connect(Action, &QAction::changed, b, follow);
        }
        return b;
    };
    BtnBrowseStart = button(QStringLiteral("Anfang"), -1, nullptr);
    BtnBrowseStart->OnClick = [this](QObject*) { BrowseStart(); };
    BtnBrowsePrev = button(QStringLiteral("Zurück"), 23, AcBrowsePrev);
    BtnBrowseNext = button(QStringLiteral("Weiter"), 22, AcBrowseNext);
    BtnBrowseNext->SetLayout(blGlyphRight);
    for (TImgSpeedBtn* b : {BtnBrowseStart, BtnBrowsePrev, BtnBrowseNext})
        layout->addWidget(b);
}

void TFrmHelpView::PCNavigationChange()
{
    // Page 1 is the index, the second page added in CreateNavigationPages. Inserting a page before
    // it means changing this number.
    if (FPCNavigation->currentIndex() == 1)
        FillKeywords();
}

// ---------------------------------------------------------------- contents

void TFrmHelpView::SyncContents()
{
    FTocPrev = FTocNext = nullptr;
    TContentItem* item = Content ? Content->FindItem(FAktTopic) : nullptr;
    if (QTreeWidgetItem* node = item ? FindTreeNodeByData(TVInhalt, item) : nullptr) {
        FTocSetting = true;
        TVInhalt->setCurrentItem(node);
        TVInhalt->scrollToItem(node);
        FTocSetting = false;
        Content->GetTocPrevNext(item, FTocPrev, FTocNext);
    }
    AcTocPrev->setEnabled(FTocPrev);
    AcTocNext->setEnabled(FTocNext);
}

void TFrmHelpView::TocStep(bool Next)
{
    // Held in a local variable because showing a topic can lead to SyncContents, which replaces
    // FTocPrev and FTocNext.
    TContentItem* item = Next ? FTocNext : FTocPrev;
    QTreeWidgetItem* node = item ? FindTreeNodeByData(TVInhalt, item) : nullptr;
    if (!node || !FrmMain)
        return;
    // The handler of the tree is held off while the node is selected, so the topic is requested
    // once, by the call at the end.
    FTocSetting = true;
    TVInhalt->setCurrentItem(node);
    TVInhalt->scrollToItem(node);
    FTocSetting = false;
    FrmMain->ShowTopic(item->Topic(), true);
}

namespace {

// Copies a node and everything below it, depth first, into plain data that no longer depends on
// the tree widget. A node without a content item gets NoTopic but keeps its caption and children.
void CollectNode(const QTreeWidgetItem* Item, TContentsNode& Node)
{
    const TContentItem* entry = NodeContentItem(Item);
    Node.Caption = Item->text(0);
    Node.Topic = entry ? entry->Topic() : NoTopic;
    // Sized before the recursion, so each child is filled in place and the references handed down
    // stay valid.
    Node.Children.resize(size_t(Item->childCount()));
    for (int i = 0; i < Item->childCount(); ++i)
        CollectNode(Item->child(i), Node.Children[size_t(i)]);
}

} // namespace

// Returns false and leaves Node untouched if nothing is selected. A current item alone is not
// enough, since Qt can keep one without selecting it.
bool TFrmHelpView::SelectedContentsNode(TContentsNode& Node) const
{
    const QTreeWidgetItem* item = TVInhalt->currentItem();
    if (!item || !item->isSelected())
        return false;
    CollectNode(item, Node);
    return true;
}

// ---------------------------------------------------------------- browse sequences

void TFrmHelpView::SyncBrowseSequence()
{
    // All marks are cleared first, so that after a change of topic at most the entries of the new
    // sequence are checked.
    for (QAction* a : MIThemenreihen->actions())
        a->setChecked(false);
    FSequenz = Main::HasBrowseSequences && BrowseSequenzes ? BrowseSequenzes->FindSequenz(FAktTopic) : nullptr;
    if (FSequenz) {
        for (QAction* a : MIThemenreihen->actions())
            if (MenuItemSequenz(a) == FSequenz)
                a->setChecked(true);
        BrowseSequenzes->SetButtons(FSequenz, TxtBrowseName, BtnBrowseStart, AcBrowsePrev, AcBrowseNext);
    } else {
        // The actions are switched off as well as the bar hidden, because an action can also be
        // triggered from outside the bar.
        AcBrowsePrev->setEnabled(false);
        AcBrowseNext->setEnabled(false);
    }
    FPnThemes->setVisible(FSequenz);
}

void TFrmHelpView::BrowseStep(bool Next)
{
    if (!FSequenz || !FrmMain)
        return;
    // The sequence itself supplies the neighbour; FSequenz was set by SyncBrowseSequence for the
    // topic shown, so that has to run after each change of topic.
    FrmMain->ShowTopic(Next ? FSequenz->BrowseNext() : FSequenz->BrowsePrev(), true);
}

void TFrmHelpView::BrowseStart()
{
    if (FSequenz && FrmMain)
        FrmMain->ShowTopic(FSequenz->BrowseStart(), true);
}

void TFrmHelpView::BrowseMenuItemClick(TBrowseSequenz* Sequenz)
{
    if (Sequenz && FrmMain)
        FrmMain->ShowTopic(Sequenz->StartTopic(), true);
    // The check mark stays with the sequence of the topic shown.
    SyncBrowseSequence();
}

// ---------------------------------------------------------------- index

void TFrmHelpView::FillKeywords()
{
    // The keyword tree is filled when the index page is first opened, not when the window is
    // built. Later visits find rows in it and keep them, together with the selection.
    if (TVKeywords->topLevelItemCount() == 0 && Keywords) {
        Keywords->FillTreeView(TVKeywords);
        UpdateIdxButton();
    }
}

void TFrmHelpView::EdtIdxKeywordChange()
{
    FIdxFilter = TrimmedTerm(EdtIdxKeyword->text());
    if (Keywords) {
        // Terms of one or two characters show the full index: "ta" lists everything, "tab"
        // filters.
        if (FIdxFilter.size() < 3) {
            Keywords->FillTreeView(TVKeywords);
        } else {
            // A copy is passed, so FIdxFilter, which the delegate reads while painting, keeps the
            // user's term whatever the call does with its argument.
            QString filter = FIdxFilter;
            Keywords->FillTreeView(TVKeywords, filter);
        }
    }
    // The marked key may have changed even where a row stayed the same, so the visible rows are
    // painted anew.
    TVKeywords->viewport()->update();
    UpdateIdxButton();
}

void TFrmHelpView::UpdateIdxButton()
{
    const QTreeWidgetItem* node = TVKeywords->currentItem();
    // The node has to carry a keyword as well as be selected; rows without one cannot be shown.
    BtnIdxAnzeigen->setEnabled(node && node->isSelected() && NodeKeyword(node));
}

void TFrmHelpView::ShowKeywordTopic()
{
    const QTreeWidgetItem* node = TVKeywords->currentItem();
    const TKeyword* keyword = node && node->isSelected() ? NodeKeyword(node) : nullptr;
    if (!keyword || !FrmMain)
        return;
    // A keyword with exactly one topic is shown directly; any other count goes to the selection
    // dialog. If that returns null, the present topic stays.
    TTopic* topic = keyword->Count() == 1 ? keyword->GetTopic(0) : DlgSelectTopic()->Execute(keyword);
    if (topic)
        FrmMain->ShowTopic(topic, true);
}

// ---------------------------------------------------------------- favourites

void TFrmHelpView::UpdateFavButtons()
{
    const QListWidgetItem* item = LBFavoriten->currentItem();
    const bool selected = item && item->isSelected();
    BtnFavEntfernen->setEnabled(selected);
    BtnFavAnzeigen->setEnabled(selected);
}

void TFrmHelpView::FillFavorites()
{
    // Rebuilds the rows from the main window's list, which is the lasting copy. The buttons are
    // updated by hand at the end, as the earlier selection is gone.
    LBFavoriten->clear();
    if (TStringList* list = FrmMain ? FrmMain->Favoriten() : nullptr)
        for (int32_t i = 0; i < list->Count(); ++i)
            AddTopicItem(LBFavoriten, list->Strings(i), static_cast<TTopic*>(list->Objects(i)));
    UpdateFavButtons();
}

// Has to run after each change of FAktTopic or of the favourites, since it decides whether the
// topic can be added. That takes a real topic, neither null nor NoTopic, that is not in the list
// yet; topics are compared by pointer, not by caption.
void TFrmHelpView::TopicShownInFavorites()
{
    TxtFavAktTopic->SetCaption(FAktTopic ? FAktTopic->Caption() : QString());
    bool favourite = false;
    if (TStringList* list = FrmMain ? FrmMain->Favoriten() : nullptr)
        for (int32_t i = 0; i < list->Count(); ++i)
            favourite = favourite || list->Objects(i) == FAktTopic;
    BtnFavHinzufuegen->setEnabled(FAktTopic && FAktTopic != NoTopic && !favourite);
}

void TFrmHelpView::BtnFavHinzufuegenClick()
{
    // Disabled before anything else, so a second click cannot add the topic twice.
    BtnFavHinzufuegen->setEnabled(false);
    if (!FAktTopic || FAktTopic == NoTopic || !FrmMain)
        return;
    QListWidgetItem* item = AddTopicItem(LBFavoriten, FAktTopic->Caption(), FAktTopic);
    LBFavoriten->setCurrentItem(item);
    TStringList* list = FrmMain->Favoriten();
    // The row and the list entry are two separate records of the same favourite. Both are changed
    // here, and the list is then saved.
    list->AddObject(FAktTopic->Caption(), FAktTopic);
    SaveFavorites(list);
    UpdateFavButtons();
}

void TFrmHelpView::BtnFavEntfernenClick()
{
    QListWidgetItem* item = LBFavoriten->currentItem();
    if (!item || !item->isSelected() || !FrmMain)
        return;
    if (FrmMain->ShowMessage(FrmMain->DlgFavLoeschen, {TFormatArg(item->text())}) != DialogYes)
        return;
    // Read before the row is deleted, since the topic pointer is stored in the row.
    const TTopic* topic = ItemTopic(item);
    delete item;
    // After a deletion Qt may make a neighbouring row current. Clearing the selection keeps the
    // buttons disabled until the user chooses again.
    LBFavoriten->clearSelection();
    TStringList* list = FrmMain->Favoriten();
    // The entries to keep are gathered first, then the shared list is emptied and refilled, so its
    // object stays the same for everyone who holds it. Entries are matched by topic, not by row
    // number, because the list widget sorts its rows itself.
    TStringList kept;
    for (int32_t i = 0; i < list->Count(); ++i)
        if (list->Objects(i) != topic)
            kept.AddObject(list->Strings(i), list->Objects(i));
    list->Clear();
    for (int32_t i = 0; i < kept.Count(); ++i)
        list->AddObject(kept.Strings(i), kept.Objects(i));
    // Written at once, so the removal survives a restart.
    SaveFavorites(list);
    UpdateFavButtons();
    // If the topic shown was the one removed, it can be added again.
    TopicShownInFavorites();
}

void TFrmHelpView::BtnFavAnzeigenClick()
{
    const QListWidgetItem* item = LBFavoriten->currentItem();
    if (item && item->isSelected() && FrmMain)
        FrmMain->ShowTopic(ItemTopic(item), true);
}

// ---------------------------------------------------------------- search

void TFrmHelpView::CBSuchBegriffChange()
{
    BtnSuchStart->setEnabled(!TrimmedTerm(CBSuchBegriff->currentText()).isEmpty());
}

void TFrmHelpView::BtnSuchStartClick()
{
    // Lowered once here; the same key later marks the result rows, which are compared in lower
    // case.
    const QString key = TrimmedTerm(CBSuchBegriff->currentText()).toLower();
    if (key.isEmpty())
        return;
    const bool exakt = CBSuchExakt->isChecked();
    const bool nurTitel = CBSuchNurTitel->isChecked();
    const bool auchText = CBSuchAuchText->isChecked();
    TSearchResults results;
    TFrmStatus* status = Main::FrmStatus;
    if (status)
        status->ShowStatus(QStringLiteral("Suche läuft ..."),
                           int32_t((nurTitel ? 1 : 2) + (auchText && Topics ? Topics->Count() : 0)));
    bool failed = false;
    try {
        // Title-only search skips this source. Both sources add to the same results object, so a
        // caption found by both appears once.
        if (!nurTitel && ALinks) {
            ALinks->SearchTopics(key, exakt, results);
            if (status)
                status->OneStep();
        }
        if (Topics)
            Topics->Search(key, exakt, auchText, results);
    } catch (...) {
        // A failed step ends the search as if nothing was found, without a message.
        failed = true;
    }
    if (status)
        status->Hide(true);
    if (failed)
        return;
    if (results.Count() == 0) {
        if (FrmMain)
            FrmMain->ShowMessage(FrmMain->MsgNotFound, {});
        return;
    }
    // Key, exact setting and rows are replaced together, and only after a hit. A search that fails
    // or finds nothing leaves the earlier list with the marks that belong to it.
    FSearchKey = key;
    FSearchExact = exakt;
    LBSuchTopics->clear();
    for (int32_t i = 0; i < results.Count(); ++i)
        AddTopicItem(LBSuchTopics, results.Strings(i), static_cast<TTopic*>(results.Objects(i)));
    // The new rows have no selection yet, so there is nothing to show.
    BtnSuchAnzeigen->setEnabled(false);
    AddComboHistory(CBSuchBegriff);
}

void TFrmHelpView::BtnSuchAnzeigenClick()
{
    const QListWidgetItem* item = LBSuchTopics->currentItem();
    if (!item || !item->isSelected() || !FrmMain)
        return;
    // The topic has to be requested before the marking, which works on the document of the window.
    FrmMain->ShowTopic(ItemTopic(item), true);
    FShowSearch = FMarkSearch;
    if (FShowSearch)
        MarkSearchHits(true);
}

// Removes earlier marks before setting new ones, so they do not pile up. With Mark false it only
// removes them. Without a document it does nothing and leaves the count as it was.
void TFrmHelpView::MarkSearchHits(bool Mark)
{
    const THtmlDocument& document = FDocument2;
    if (document.IsNull())
        return;
    if (FHighlights > 0)
        document.UnmarkTextWait();
    FHighlights = 0;
    // A negative result is stored as 0, so the next call does not try to remove marks that were
    // never set.
    if (Mark && !FSearchKey.isEmpty())
        FHighlights = std::max(document.MarkTextWait(FSearchKey, FSearchExact), 0);
}

void TFrmHelpView::DrawHighlightedText(QPainter& Canvas, const QString& Text, bool Selected, const QRect& Rect,
                                       bool WholeWord, const QString& Key, const QFont& Font, const QPalette& Palette)
{
    // Font and pen are changed below; save and restore give the painter back as it came, as the
    // view uses it for further rows.
    Canvas.save();
    Canvas.fillRect(Rect, Selected ? Palette.highlight() : Palette.base());
    const QColor ink = Palette.color(Selected ? QPalette::HighlightedText : QPalette::Text);
    QRect room = Rect.adjusted(ScaleDpi(2), 0, 0, 0);
    const auto part = [&](const QString& Part, const QFont& PartFont, const QColor& PartInk) {
        if (Part.isEmpty() || room.width() <= 0)
            return;
        // Each part is measured in its own font, because bold text is wider. If the room starts at
        // 2 and the part drawn is 40 wide, the next starts at 42. Once the room is used up, the
        // remaining parts are skipped.
        const QFontMetrics metrics(PartFont);
        const QString shown = metrics.elidedText(Part, Qt::ElideRight, room.width());
        Canvas.setFont(PartFont);
        Canvas.setPen(PartInk);
        // No mnemonic flag: "&" is drawn as itself.
        Canvas.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        room.setLeft(room.left() + metrics.horizontalAdvance(shown));
    };
    qsizetype at = -1;
    if (Key.size() >= 3) {
        const QString lower = Text.toLower();
        at = lower.indexOf(Key);
        // Steps on until a hit has no letter on either side. For key "tab" in "Tabelle, Tab" the
        // hit at 0 is followed by "e" and rejected; the search resumes at 3 and finds 9, which
        // ends the text and has a blank before it. Digits do not count as letters, so "tab2"
        // passes as a whole word.
        while (WholeWord && at >= 0) {
            const qsizetype end = at + Key.size();
            const bool before = at > 0 && lower[at - 1].isLetter();
            const bool after = end < lower.size() && lower[end].isLetter();
            if (!before && !after)
                break;
            at = lower.indexOf(Key, end);
        }
    }
    if (at < 0) {
        part(Text, Font, ink);
    } else {
        QFont bold(Font);
        bold.setBold(true);
        // Only the first accepted hit is marked. The pieces come from Text, not from the lowered
        // copy, so the original spelling is drawn.
        part(Text.left(at), Font, ink);
        // On a selected row the hit keeps the highlight text colour and stands out by bold type
        // alone.
        part(Text.mid(at, Key.size()), bold, Selected ? ink : QColor(Qt::red));
        part(Text.mid(at + Key.size()), Font, ink);
    }
    Canvas.restore();
}
