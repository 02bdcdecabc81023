// The pictures of the started program: every action of the main window has one for menus and
// tool bars, every page tab of the field dialogs and every group box of the property panel finds
// one at its index, and the left panel's icon-only tool bars fit without an overflow button.
#include "StartSupport.h"

#include "app/FeldDialoge.h"
#include "app/Qor_Main.h"
#include "document/FeldBasis.h"
#include "graphics/MyImgList.h"
#include "properties/Eigenschaften.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Qor_Eigenschaften.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace PicturesMainTest {

namespace {

// Pixels more opaque than not.
int Ink(const QImage& Image)
{
    int N = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            N += qAlpha(Image.pixel(x, y)) > 128;
    return N;
}

class PicturesMain : public TStartFixture
{
};

TEST_F(PicturesMain, EveryActionTabAndGroupBoxShowsAPicture)
{
    WriteOptions(false, false);
    Start({});
    TFrmMain* M = Main();
    ASSERT_NE(M, nullptr);

    // The window's actions, at the size of menus and of tool bars.
    int Actions = 0;
    for (QAction* A : M->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        const QString Name = A->objectName();
        if (!Name.startsWith(QLatin1String("Ac"), Qt::CaseInsensitive))
            continue;
        ++Actions;
        SCOPED_TRACE(Name.toStdString());
        ASSERT_FALSE(A->icon().isNull());
        EXPECT_GT(Ink(A->icon().pixmap(16, 16).toImage()), 8);
        EXPECT_GT(Ink(A->icon().pixmap(22, 22).toImage()), 10);
    }
    EXPECT_GT(Actions, 100);

    // The page tabs of every field dialog, as its pages menu lists them; the picture and
    // drawing dialogs' own pages have no picture.
    const QStringList WithoutPicture = {QStringLiteral("Eigenschaften der Grafik"),
                                        QStringLiteral("Eigenschaften des Bildes"), QStringLiteral("Ausrichtung")};
    int Pages = 0;
    for (int32_t K = 1; K < FeldTypeCount; ++K) {
        const TFeldDialog* D = FeldDialog(TFeldType(K));
        if (!D || !D->FillPagesMenu)
            continue;
        QMenu Menu;
        Menu.addAction(QStringLiteral("Eigenschaften ..."));
        D->FillPagesMenu(&Menu, nullptr);
        const QList<QAction*> Items = Menu.actions();
        EXPECT_GT(Items.size(), 1) << FeldTypeName(K).toStdString();
        for (qsizetype I = 1; I < Items.size(); ++I) {
            SCOPED_TRACE(FeldTypeName(K).toStdString() + ": " + Items[I]->text().toStdString());
            ++Pages;
            // the object dialog of old layouts lists its pages without pictures
            if (WithoutPicture.contains(Items[I]->text()) || K == ftObjekt)
                EXPECT_TRUE(Items[I]->icon().isNull());
            else
                EXPECT_GT(Ink(Items[I]->icon().pixmap(22, 22).toImage()), 10);
        }
    }
    EXPECT_GT(Pages, 80);

    // The group boxes of every kind's list in the property panel.
    ASSERT_NE(TFraEigenschaften::Images22, nullptr);
    int Groups = 0;
    for (TFieldPropGroups* List : FieldProps().PropGroupLists()) {
        if (!List)
            continue;
        for (int32_t I = 0; I < List->Count(); ++I) {
            const TFieldPropGroup* G = List->Items(I);
            SCOPED_TRACE(G->Caption().toStdString() + " " + std::to_string(G->ImgIndex()));
            ASSERT_GE(G->ImgIndex(), 0);
            ASSERT_LT(G->ImgIndex(), TFraEigenschaften::Images22->Count());
            EXPECT_GT(Ink(TFraEigenschaften::Images22->Image(G->ImgIndex())), 10);
            ++Groups;
        }
    }
    EXPECT_GT(Groups, 100);
}

// At the default window size the left panel's tool bars show every button: no overflow button.
TEST_F(PicturesMain, TheLeftPanelsToolBarsFitWithoutOverflow)
{
    WriteOptions(false, false);
    Start({});
    TFrmMain* M = Main();
    ASSERT_NE(M, nullptr);
    QApplication::processEvents();
    for (QGroupBox* Box : {M->GBAusrichten, M->GBPosition, M->GBFelder, M->GBSerDruck}) {
        ASSERT_NE(Box, nullptr);
        for (QToolBar* Bar : Box->findChildren<QToolBar*>()) {
            SCOPED_TRACE(Box->title().toStdString());
            for (QToolButton* B : Bar->findChildren<QToolButton*>()) {
                if (B->objectName() == QLatin1String("qt_toolbar_ext_button")) {
                    EXPECT_FALSE(B->isVisible());
                }
            }
            for (QAction* A : Bar->actions()) {
                if (A->isSeparator() || !A->isVisible())
                    continue;
                QWidget* W = Bar->widgetForAction(A);
                ASSERT_NE(W, nullptr) << A->objectName().toStdString();
                EXPECT_TRUE(W->isVisible()) << A->objectName().toStdString();
                EXPECT_LE(W->geometry().right(), Bar->contentsRect().right()) << A->objectName().toStdString();
            }
        }
    }
}

} // namespace

} // namespace PicturesMainTest
