/*
 * Lists topics by title and returns the one the reader picks, or NoTopic. The Execute overloads
 * for keywords and links collect their topics in a string list and hand it to the TStrings
 * overload, which answers a single entry at once or runs Prepare, fills the list and calls
 * ShowSelect. Prepare has to come before the filling because it empties the list. One dialog is
 * shared between calls until DoneDlgSelectTopic.
 */
#include "viewer/SelectTopicDlg.h"

#include "foundation/StringList.h"
#include "viewer/KeywordStuff.h"
#include "viewer/LinkStuff.h"
#include "viewer/TopicStuff.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <algorithm>

// ShowSelect compares the result with QDialog::Accepted and then reads the selection, so a
// replacement must return a dialog code and select an item itself.
std::function<int(TDlgSelectTopic& Dialog)> TDlgSelectTopic::ShowModal = [](TDlgSelectTopic& Dialog) {
    return Dialog.exec();
};

namespace {

TDlgSelectTopic* TheSelectDialog = nullptr;

} // namespace

QRect GetMonitorWorkArea(const QPoint& P)
{
    QScreen* screen = QGuiApplication::screenAt(P);
    // P can lie in a gap between screens of different size. The nearest is then the one with the
    // smallest sum of horizontal and vertical distance: for a 1920 x 1080 screen at 0, 0 the point
    // 1950, 1100 counts 31 + 21 = 52.
    if (!screen) {
        const auto screens = QGuiApplication::screens();
        int best = -1;
        for (QScreen* s : screens) {
            const QRect g = s->geometry();
            const int dx = std::max({g.left() - P.x(), 0, P.x() - g.right()});
            const int dy = std::max({g.top() - P.y(), 0, P.y() - g.bottom()});
            if (best < 0 || dx + dy < best) {
                best = dx + dy;
                screen = s;
            }
        }
    }
    // The fixed rectangle serves only when there is no screen at all.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

TDlgSelectTopic::TDlgSelectTopic(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Themen gefunden:"));
    setFixedSize(510, 241);
    auto* label = new QLabel(QStringLiteral("Klicken Sie auf ein Thema und dann auf \"Anzeigen\":"), this);
    label->setGeometry(8, 8, 494, 18);
    LBTopics = new QListWidget(this);
    LBTopics->setGeometry(8, 30, 494, 168);
    BtnAnzeigen = new QPushButton(QStringLiteral("Anzeigen"), this);
    BtnAnzeigen->setGeometry(318, 206, 88, 27);
    BtnAnzeigen->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    BtnAbbrechen->setGeometry(414, 206, 88, 27);
    connect(BtnAnzeigen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(LBTopics, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // Goes through the button, so a double click ends the dialog the same way and does nothing
    // while the button is disabled.
    connect(LBTopics, &QListWidget::itemDoubleClicked, this, [this] {
        if (BtnAnzeigen->isEnabled())
            BtnAnzeigen->click();
    });
}

QPoint TDlgSelectTopic::PlaceAtCursor(const QPoint& P, const QSize& Size, const QRect& WorkArea)
{
    // Computed from the width because QRect::right() is one pixel less.
    const int right = WorkArea.x() + WorkArea.width();
    const int bottom = WorkArea.y() + WorkArea.height();
    // Example with a 510 x 241 dialog in a 1920 x 1040 area at 0, 0: the cursor at 300, 200 gives
    // 300, 210, while 1500, 900 would pass both edges and gives 990, 639.
    const int left = P.x() + Size.width() < right - 8 ? P.x() : P.x() - Size.width();
    const int top = P.y() + Size.height() < bottom - 8 ? P.y() + 10 : P.y() - Size.height() - 20;
    return {left, top};
}

void TDlgSelectTopic::Prepare()
{
    const QPoint p = QCursor::pos();
    // The larger of frame and client size is used, so the estimate is never below the dialog's own
    // size.
    move(PlaceAtCursor(p, frameGeometry().size().expandedTo(size()), GetMonitorWorkArea(p)));
    LBTopics->clear();
}

void TDlgSelectTopic::UpdateButtons()
{
    BtnAnzeigen->setEnabled(!LBTopics->selectedItems().isEmpty());
}

TTopic* TDlgSelectTopic::ShowSelect()
{
    // The topic pointer is stored in the item itself and so moves along with its title.
    LBTopics->sortItems();
    LBTopics->clearSelection();
    LBTopics->setCurrentItem(nullptr, QItemSelectionModel::Clear);
    // Set directly, since clearing a selection that is already empty sends no change signal to
    // UpdateButtons.
    BtnAnzeigen->setEnabled(false);
    if (ShowModal(*this) != QDialog::Accepted)
        return NoTopic;
    const auto selected = LBTopics->selectedItems();
    if (selected.isEmpty())
        return NoTopic;
    auto* topic = static_cast<TTopic*>(selected.first()->data(Qt::UserRole).value<void*>());
    return topic ? topic : NoTopic;
}

TTopic* TDlgSelectTopic::Execute(TStrings& Items, bool ShowOne)
{
    // A single entry without a topic object still goes to the dialog, as there is nothing to
    // return for it.
    if (Items.Count() == 1 && !ShowOne && Items.Objects(0))
        return static_cast<TTopic*>(Items.Objects(0));
    Prepare();
    for (int32_t i = 0; i < Items.Count(); ++i) {
        auto* item = new QListWidgetItem(Items.Strings(i), LBTopics);
        // Must be stored as void*, the type ShowSelect asks for; another pointer type would read
        // back as null and end in NoTopic.
        item->setData(Qt::UserRole, QVariant::fromValue(Items.Objects(i)));
    }
    return ShowSelect();
}

TTopic* TDlgSelectTopic::Execute(const TKeyword* Keyword)
{
    TStringList items;
    if (Keyword)
        Keyword->FillTopics(items, true);
    // A keyword's list is always shown.
    return Execute(items, true);
}

TTopic* TDlgSelectTopic::Execute(const TAorKLink* Link)
{
    TStringList items;
    if (Link)
        Link->Keywords().FillTopics(items, true);
    // A null Link leads to an empty list, where the reader can only cancel.
    return Execute(items, Link && Link->ShowOne());
}

TTopic* TDlgSelectTopic::Execute(const TRelTopicsLink* Link)
{
    TStringList items;
    if (Link)
        Link->Topics().FillTopics(items);
    return Execute(items, Link && Link->ShowOne());
}

TDlgSelectTopic* DlgSelectTopic()
{
    if (!TheSelectDialog)
        TheSelectDialog = new TDlgSelectTopic();
    return TheSelectDialog;
}

void DoneDlgSelectTopic()
{
    delete TheSelectDialog;
    TheSelectDialog = nullptr;
}
