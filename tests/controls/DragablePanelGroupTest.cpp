// The draggable panel group: the fixed first and last panel, the accordion, dragging, deleting
// (also through a real mouse release), clearing, the bounds rules and the header styles and pictures.
#include "controls/DragablePanelGroup.h"

#include "foundation/Exceptions.h"
#include "graphics/MyImgList.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace DragablePanelGroupTest {

namespace {

// The height decides how tall an expanded panel becomes: content of 100 plus a header of 28 gives
// 128.
QWidget* Content(int H)
{
    auto* W = new QWidget;
    W->resize(180, H);
    return W;
}

class PanelGroup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Group = std::make_unique<TDragablePanelGroup>();
        Group->resize(220, 600);
        // Both handlers only record the panel they are given, so a test can check which events
        // came and in what order.
        Group->OnPanelDraged = [this](TDragablePanelGroup*, TDragablePanel* P) { Draged.push_back(P); };
        Group->OnPanelDelete = [this](TDragablePanelGroup*, TDragablePanel* P) { Deleted.push_back(P); };
        Group->Init(Content(100), QStringLiteral("Originalbild"), Content(80), QStringLiteral("Ausgabebild"));
        First = Group->FirstPanel();
        Last = Group->LastPanel();
    }

    // A, B and C between the fixed panels, C open.
    void ThreePanels()
    {
        const char* Titles[] = {"A", "B", "C"};
        // AddPanel puts the new panel just above the fixed last one and opens it, which closes the
        // one opened before. That is why C is the open one after the loop.
        for (TDragablePanel** P : {&PA, &PB, &PC}) {
            *P = Group->AddPanel(Content(60));
            (*P)->SetCaption(QString::fromLatin1(Titles[P == &PA ? 0 : P == &PB ? 1 : 2]));
        }
    }

    std::vector<TDragablePanel*> Order() const
    {
        std::vector<TDragablePanel*> R;
        for (int32_t i = 0; i < Group->Count(); ++i)
            R.push_back(Group->Panels(i));
        return R;
    }

    // Returns each open panel and not just the first, so comparing with a list of one also proves
    // that no second panel is open.
    std::vector<TDragablePanel*> Expanded() const
    {
        std::vector<TDragablePanel*> R;
        for (TDragablePanel* P : Order())
            if (!P->Collapsed())
                R.push_back(P);
        return R;
    }

    // Place i of the list has PanelIndex i and lies below place i - 1.
    void ExpectIndexed() const
    {
        for (int32_t i = 0; i < Group->Count(); ++i) {
            EXPECT_EQ(Group->Panels(i)->PanelIndex(), i);
            if (i > 0) {
                // Panels have to touch without gap or overlap, so this notices a missing layout
                // pass after a panel was moved, resized or removed.
                EXPECT_EQ(Group->Panels(i)->y(), Group->Panels(i - 1)->y() + Group->Panels(i - 1)->height());
            }
        }
    }

    std::unique_ptr<TDragablePanelGroup> Group;
    TDragablePanel* First = nullptr;
    TDragablePanel* Last = nullptr;
    TDragablePanel* PA = nullptr;
    TDragablePanel* PB = nullptr;
    TDragablePanel* PC = nullptr;
    // These lists grow over the whole test and are not emptied between steps, so later
    // expectations include the earlier events.
    std::vector<TDragablePanel*> Draged;
    std::vector<TDragablePanel*> Deleted;
};

using TPanels = std::vector<TDragablePanel*>;

TEST_F(PanelGroup, InitAndAddPanelKeepTheFixedEndsAndOpenOnePanel)
{
    EXPECT_EQ(Order(), (TPanels{First, Last}));
    EXPECT_EQ(Expanded(), (TPanels{First}));
    EXPECT_EQ(Group->CurrentPanel(), First);
    for (TDragablePanel* P : {First, Last}) {
        EXPECT_FALSE(P->CanDelete());
        EXPECT_FALSE(P->Dragable());
    }
    EXPECT_EQ(First->height(), 100 + 28) << "content plus header";
    // A collapsed panel is the header plus 6, whatever its content: this one holds content of 80
    // and is still 34 high.
    EXPECT_EQ(Last->height(), 28 + 6) << "collapsed";

    ThreePanels();
    EXPECT_EQ(Order(), (TPanels{First, PA, PB, PC, Last}));
    EXPECT_EQ(Expanded(), (TPanels{PC}));
    EXPECT_EQ(Group->CurrentPanel(), PC);
    // The fixed first panel counts as index 0, so the third added panel has index 3.
    EXPECT_EQ(Group->CurrentIndex(), 3);
    EXPECT_TRUE(PA->CanDelete() && PA->Dragable());
    ExpectIndexed();
}

TEST_F(PanelGroup, TheAccordionOpensTheLastPanelWhenTheOpenOneCloses)
{
    ThreePanels();
    // The rows run in order on one group and each starts from the panel the row before left open.
    // Closing the open panel, by call, Left key or Space, opens the fixed last one. PC is
    // collapsed again when its chevron is clicked, so that click opens it, and the title click
    // after it must leave it open.
    const struct
    {
        const char* Name;
        std::function<void()> Act;
        std::function<TPanels()> Open;
    } Cases[] = {
        {"collapse the open one", [this] { PC->Collapse(); }, [this] { return TPanels{Last}; }},
        {"expand a collapsed one", [this] { PA->Expand(); }, [this] { return TPanels{PA}; }},
        {"Left key collapses", [this] { QTest::keyClick(PA, Qt::Key_Left); }, [this] { return TPanels{Last}; }},
        {"Right key expands", [this] { QTest::keyClick(PB, Qt::Key_Right); }, [this] { return TPanels{PB}; }},
        {"Space toggles", [this] { QTest::keyClick(PB, Qt::Key_Space); }, [this] { return TPanels{Last}; }},
        {"set current index", [this] { Group->SetCurrentIndex(1); }, [this] { return TPanels{PA}; }},
        {"a click on the chevron", [this] { QTest::mouseClick(PC, Qt::LeftButton, {}, PC->GlyphRect().center()); },
         [this] { return TPanels{PC}; }},
        {"a click on the title does not toggle",
         [this] { QTest::mouseClick(PC, Qt::LeftButton, {}, PC->TextRect().center()); },
         [this] { return TPanels{PC}; }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Act();
        EXPECT_EQ(Expanded(), C.Open());
        EXPECT_EQ(Group->CurrentPanel(), C.Open().front());
        ExpectIndexed();
    }
}

TEST_F(PanelGroup, DraggingReordersAboveTheTargetButNeverOntoTheFirst)
{
    ThreePanels();
    // The first panel refuses drops, which keeps it at the top. A source that is no panel or
    // belongs to another group is refused as well.
    EXPECT_FALSE(Group->PanelDragOver(PC, First));
    QWidget Plain;
    EXPECT_FALSE(Group->PanelDragOver(&Plain, PA)) << "not a panel";
    TDragablePanelGroup Other;
    EXPECT_FALSE(Other.PanelDragOver(PC, PA)) << "a panel of another group";
    ASSERT_TRUE(Group->PanelDragOver(PC, PA));

    // PanelDragDrop changes the order and PanelEndDrag raises OnPanelDraged, so both are needed to
    // act out a whole drag. Dropping C on A puts it directly above A.
    Group->PanelDragDrop(PC, PA);
    Group->PanelEndDrag(PC);
    EXPECT_EQ(Order(), (TPanels{First, PC, PA, PB, Last}));
    EXPECT_EQ(Draged, (TPanels{PC}));
    ExpectIndexed();

    // onto the last panel: just above it; a refused drop on the first changes nothing
    Group->PanelDragDrop(PC, Last);
    Group->PanelEndDrag(PC);
    EXPECT_EQ(Order(), (TPanels{First, PA, PB, PC, Last}));
    // PanelDragOver is not asked first, so the drop itself has to refuse the first panel.
    Group->PanelDragDrop(PB, First);
    Group->PanelEndDrag(PB); // a cancelled drag still ends
    EXPECT_EQ(Order(), (TPanels{First, PA, PB, PC, Last}));
    EXPECT_EQ(Draged, (TPanels{PC, PC, PB}));
    ExpectIndexed();
}

TEST_F(PanelGroup, DeletingAsksTheHandlerAndOpensTheFirstPanel)
{
    ThreePanels();
    // a handler that leaves Alllowed alone deletes nothing
    int Asked = 0;
    // The permission flag starts as false, so a handler has to grant the deletion explicitly.
    Group->OnPanelCanDeleted = [&](TDragablePanelGroup*, TDragablePanel*, bool&) { ++Asked; };
    Group->DeletePanel(PB);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Group->Count(), 5);
    EXPECT_TRUE(Deleted.empty());

    Group->OnPanelCanDeleted = [](TDragablePanelGroup*, TDragablePanel*, bool& Allowed) { Allowed = true; };
    // The panel is freed later and not inside DeletePanel. The QPointer becomes null when that
    // happens and shows it without touching freed memory.
    QPointer<TDragablePanel> Gone(PC);
    Group->DeletePanel(PC);
    EXPECT_EQ(Deleted, (TPanels{PC}));
    EXPECT_EQ(Order(), (TPanels{First, PA, PB, Last}));
    // Deleting the open panel opens the first one, unlike collapsing it, which opens the last.
    EXPECT_EQ(Expanded(), (TPanels{First})) << "the open panel went";
    ExpectIndexed();
    // No event loop runs here, so the deferred deletion has to be delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Gone.isNull());

    // a collapsed one leaves the open one open
    PB->Expand();
    Group->DeletePanel(PA);
    EXPECT_EQ(Expanded(), (TPanels{PB}));

    // Clear removes the added panels, keeps the two fixed ends and opens the first. PB must not be
    // used after this.
    Group->Clear();
    EXPECT_EQ(Order(), (TPanels{First, Last}));
    EXPECT_EQ(Expanded(), (TPanels{First}));
}

TEST_F(PanelGroup, TheDeleteButtonFreesItsPanelAfterTheMouseRelease)
{
    ThreePanels();
    Group->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Group.get()));
    // Saves a picture of the group only when the environment variable names a folder; the checks
    // do not depend on it.
    if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty())
        Group->grab().save(QString::fromLocal8Bit(Folder) + QStringLiteral("/panelgruppe.png"));
    QPointer<TDragablePanel> Panel(PB);
    const QPoint At = PB->ButtonRect().center();
    QTest::mouseMove(PB, At);
    QTest::mousePress(PB, Qt::LeftButton, {}, At);
    EXPECT_EQ(PB->ButtonState(), hsPressed);
    // The release removes the panel while its own mouse handler is still running, so the object
    // must outlive the call: it leaves the list at once and is freed by the posted event. No
    // OnPanelCanDeleted handler is set here, and the deletion is then allowed.
    QTest::mouseRelease(PB, Qt::LeftButton, {}, At);
    EXPECT_EQ(Order(), (TPanels{First, PA, PC, Last}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Panel.isNull());
}

TEST_F(PanelGroup, BoundsRulesAndHeaderHeight)
{
    ThreePanels();
    // a collapsed panel refuses heights; an expanded one refuses heights below its header
    EXPECT_FALSE(PA->SetPanelHeight(300));
    EXPECT_EQ(PA->height(), 34);
    // 20 is less than the header of 28, so the height is refused and the panel stays as it was.
    EXPECT_FALSE(PC->SetPanelHeight(20));
    EXPECT_TRUE(PC->SetPanelHeight(150));
    EXPECT_EQ(PC->height(), 150);

    std::vector<int> Before;
    for (TDragablePanel* P : Order())
        Before.push_back(P->height());
    // Going from 28 to 32 adds 4 to each panel, open or not: a collapsed one goes from 34 to 38,
    // PC from 150 to 154.
    Group->SetHeaderHeight(32);
    for (size_t i = 0; i < Before.size(); ++i)
        EXPECT_EQ(Order()[i]->height(), Before[i] + 4) << i;
    ExpectIndexed();

    // header geometry with and without the delete button
    const int W = PA->width();
    // The picture is centred and lifted by a pixel: (32 - 16) / 2 - 1 = 7. The button is the
    // header height less 6, so 26.
    EXPECT_EQ(PA->GlyphRect(), QRect(4, (32 - 16) / 2 - 1, 16, 16));
    EXPECT_EQ(PA->ButtonRect(), QRect(W - 30, 3, 26, 26));
    EXPECT_EQ(PA->TextRect().left(), 24);
    // QRect::right is left + width - 1, hence the last - 1. The text stops 4 pixels before the
    // button; without a button it runs on to 24 pixels before the edge.
    EXPECT_EQ(PA->TextRect().right(), W - 30 - 4 - 1);
    EXPECT_EQ(First->TextRect().right(), W - 16 - 8 - 1);
}

// An image list of 20 × 20 pictures, each filled with one of Colors.
std::unique_ptr<TMyImageList> ColorList(const std::vector<QColor>& Colors)
{
    auto List = std::make_unique<TMyImageList>();
    List->SetWidth(20);
    List->SetHeight(20);
    for (const QColor& C : Colors) {
        QImage Img(20, 20, QImage::Format_ARGB32);
        Img.fill(C);
        QBuffer Png;
        Png.open(QIODevice::ReadWrite);
        Img.save(&Png, "PNG");
        // Saving leaves the buffer at its end, so it is rewound before the list reads the picture.
        // PNG is lossless, so the colours can be compared exactly later.
        Png.seek(0);
        List->AddPngImage(&Png);
    }
    return List;
}

TEST_F(PanelGroup, ChevronPicturesFollowStateAndHeaderStyle)
{
    ThreePanels();
    Group->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Group.get()));
    auto List = ColorList({Qt::red, Qt::green, Qt::blue, Qt::yellow});
    Group->SetImages(List.get());
    PA->SetCollapsedImageIndex(0);
    PA->SetCollapsedHotImageIndex(1);
    PA->SetExpandedImageIndex(2);
    PC->SetCollapsedImageIndex(3); // PC is expanded: it has no picture for its state
    // Reads the centre of the chevron from a freshly painted panel, so it checks what is drawn and
    // not only the chosen index.
    const auto Shown = [](TDragablePanel* P) {
        const QImage Img = P->grab().toImage();
        return Img.pixelColor(P->GlyphRect().center());
    };
    EXPECT_EQ(PA->ShownChevronImage(), 0);
    EXPECT_EQ(Shown(PA), QColor(Qt::red));
    // A picture of 20 pixels takes the place of the chevron of 16: its top is (28 - 20) / 2 - 1 =
    // 3, and the text starts at 4 + 20 + 4 = 28.
    EXPECT_EQ(PA->GlyphRect(), QRect(4, (28 - 20) / 2 - 1, 20, 20));
    EXPECT_EQ(PA->TextRect().left(), 28);
    // -1 stands for no picture, and the chevron then falls back to its own size of 16.
    EXPECT_EQ(PC->ShownChevronImage(), -1);
    EXPECT_EQ(PC->GlyphRect().size(), QSize(16, 16));

    // hot takes its own picture; pressed has none and falls back to the normal one (the pointer
    // comes from outside, wherever a test before left it)
    QTest::mouseMove(Group.get(), QPoint(Group->width() - 1, Group->height() - 1));
    QTest::mouseMove(PA, PA->GlyphRect().center());
    EXPECT_EQ(PA->HeaderState(), hsHot);
    EXPECT_EQ(Shown(PA), QColor(Qt::green));
    QTest::mousePress(PA, Qt::LeftButton, {}, PA->GlyphRect().center());
    EXPECT_EQ(PA->HeaderState(), hsPressed);
    EXPECT_EQ(PA->ShownChevronImage(), 0);
    QTest::mouseRelease(PA, Qt::LeftButton, {}, PA->GlyphRect().center());
    ASSERT_FALSE(PA->Collapsed());
    // The pointer still rests on the chevron, so the panel is hot; with no hot picture the normal
    // expanded one, index 2, is used.
    PA->SetExpandedHotImageIndex(-1);
    EXPECT_EQ(PA->ShownChevronImage(), 2);
    EXPECT_EQ(Shown(PA), QColor(Qt::blue));

    // the header picture is stretched over the header; without one the gradient stays
    const QColor Top = PB->grab().toImage().pixelColor(PB->width() / 2, 1);
    QImage Header(4, 4, QImage::Format_ARGB32);
    Header.fill(QColor(0x20, 0x80, 0x40));
    Group->SetHeaderImage(Header);
    EXPECT_EQ(PB->grab().toImage().pixelColor(PB->width() / 2, 1), Top) << "only with hsImage";
    Group->SetHeaderStyle(hsImage);
    EXPECT_EQ(PB->grab().toImage().pixelColor(PB->width() / 2, 1), QColor(0x20, 0x80, 0x40));
    // The picture is 4 pixels high, so finding its colour at row 26 as well as row 1 shows that it
    // fills the header of 28.
    EXPECT_EQ(PB->grab().toImage().pixelColor(PB->width() / 2, 26), QColor(0x20, 0x80, 0x40));
    Group->SetHeaderImage(QImage());
    EXPECT_EQ(PB->grab().toImage().pixelColor(PB->width() / 2, 1), Top);

    // themed: the style's chevron of its size, a collapsed one a pixel lower, no pictures
    Group->SetHeaderStyle(hsThemed);
    // The size depends on the style in use, so it is asked for and not written as a number. With
    // 16 the collapsed chevron is expected at (4, 6), 16 wide and 15 high.
    const int S = PB->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, PB);
    PB->grab();
    EXPECT_EQ(PB->GlyphRect(), QRect(4, (28 - S) / 2 - 1 + 1, S, S - 1));
    EXPECT_EQ(PA->ShownChevronImage(), -1);

    // a freed list is let go
    Group->SetHeaderStyle(hsGradient);
    // The list belongs to the test and the group only refers to it, so the group has to forget it
    // on destruction, or the next paint would use a dead pointer.
    List.reset();
    EXPECT_EQ(Group->Images(), nullptr);
    EXPECT_EQ(PA->ShownChevronImage(), -1);
    EXPECT_EQ(PA->GlyphRect().size(), QSize(16, 16));
}

TEST_F(PanelGroup, OnlyPanelsJoinAGroup)
{
    QWidget Plain;
    try {
        // The line after the call is reached only if nothing was thrown, so a missing exception
        // counts as a failure.
        Group->InsertControl(&Plain);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Nur CategoryPanels können in eine CategoryPanelGroup eingefügt werden"));
    }
    try {
        PA = Group->AddPanel(Content(20));
        // The panel already sits in a valid group, so what is refused here is the move to a plain
        // widget.
        PA->SetPanelGroup(&Plain);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Dem CategoryPanel muss eine CategoryPanelGroup übergeordnet sein"));
    }
}

} // namespace

} // namespace DragablePanelGroupTest
