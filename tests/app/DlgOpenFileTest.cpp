/*
 * Tests the file-open dialog, its zoom window and the program's start and open commands by sending
 * Qt events to the live widgets. Execute, Start or a triggered action runs the modal dialog, so
 * the work inside it sits in a lambda given to TModalSteps before that call. Such a step returns
 * false while the widget is not the expected one or not ready, and true once it has acted and
 * closed it. What a step sees goes into locals, which are checked after the modal call has
 * returned. The first fixture works on pictures in a temporary folder, the second on layouts
 * written by a started program.
 */
#include "RoadSupport.h"

#include "app/DlgOpenFile.h"
#include "app/LayoutDatei.h"
#include "controls/DirTreeView.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "printing/Qor_LayoutBlattDlg.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include "TestData.h"

#include <gtest/gtest.h>

namespace DlgOpenFileTest {

namespace {

using RoadSupport::TModalSteps;

// The event goes straight to the tile, so the result does not depend on where the real mouse
// pointer is.
void Enter(TFraOpenFile* Tile)
{
    const QPointF At(20, 20);
    QEnterEvent E(At, At, Tile->mapToGlobal(At));
    QApplication::sendEvent(Tile, &E);
}

void Leave(TFraOpenFile* Tile)
{
    QEvent E(QEvent::Leave);
    QApplication::sendEvent(Tile, &E);
}

// A left click on the tile, without the mouse entering it.
void Click(TFraOpenFile* Tile)
{
    const QPointF At(20, 20);
    for (QEvent::Type T : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's buttons state describes the moment after the event: the left button is down after
        // the press and no longer after the release.
        QMouseEvent E(T, At, Tile->mapToGlobal(At), Qt::LeftButton,
                      T == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Tile, &E);
    }
}

// Waits until the previews of the tiles are made.
bool WaitForPreviews(const TDlgOpenFile* Dlg)
{
    // After ten seconds the wait gives up with false, so a preview that is never made fails the
    // test instead of hanging it.
    QDeadlineTimer Deadline(10000);
    for (;;) {
        // Set anew in each pass, so one tile still in bfisUnknown is enough to go on waiting.
        bool Pending = false;
        for (const TFraOpenFile* Tile : Dlg->Frames())
            Pending |= Tile->FFileInfo->FImageState == bfisUnknown;
        // Without tiles nothing is pending and the result is true at once. True also means no more
        // than that the state has left bfisUnknown, so callers that need a picture check for tiles
        // and for bfisCreated themselves.
        if (!Pending)
            return true;
        if (Deadline.hasExpired())
            return false;
        // The loop has to handle events, or work delivered through the event loop could not reach
        // the tiles.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The names come in the order of Frames(), so an index found in this list also addresses the tile
// there.
QStringList TileNames(const TDlgOpenFile* Dlg)
{
    QStringList Names;
    for (const TFraOpenFile* Tile : Dlg->Frames())
        Names << Tile->LbDateiname->text();
    return Names;
}

TEST(DlgOpenFile, ZoomWindowsAndRowsFollowTheirRules)
{
    // The empty picture expects a default QSize, which Qt sets to -1 x -1, so the result must be
    // an invalid size and not 0 x 0. The 1440 for the wide picture is three quarters of the
    // screen's 1920.
    const struct
    {
        QSize Picture;
        QSize Window;
    } Zooms[] = {{{100, 50}, {571, 300}}, {{100, 200}, {400, 780}}, {{2000, 1000}, {1440, 724}}, {{0, 0}, {}}};
    for (const auto& Z : Zooms)
        EXPECT_EQ(ZoomWindowSize(Z.Picture, QSize(1920, 1080)), Z.Window) << Z.Picture.width();

    // Even width 0 yields one tile. The numbers fit 168 per tile plus 8: 344 = 2 * 168 + 8 holds
    // two tiles with no gap, and 1000 - 8 - 5 * 168 = 152, shared among the four gaps between five
    // tiles, gives 38.
    const struct
    {
        int32_t Width, Anz, Gap;
    } Rows[] = {{0, 1, 0}, {175, 1, 0}, {176, 1, 0}, {344, 2, 0}, {1000, 5, 38}};
    for (const auto& R : Rows) {
        // Starting at -1 shows an output that was not written, which a start at 0 would hide
        // behind the expected gap of 0.
        int32_t Anz = -1, Gap = -1;
        TileRow(R.Width, Anz, Gap);
        EXPECT_EQ(Anz, R.Anz) << R.Width;
        EXPECT_EQ(Gap, R.Gap) << R.Width;
    }
}

// Gives each test a fresh folder with three pictures in three formats and leaves no favourites
// behind.
class DlgOpenFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // folder and its pictures.
        ASSERT_TRUE(FDir.isValid());
        // The closing slash lets the tests append file names directly; the expected paths are
        // built the same way.
        Folder = FDir.path() + "/";
        // The zoom window test expects exactly this size of 60 x 30.
        QImage Picture(60, 30, QImage::Format_RGB32);
        Picture.fill(Qt::darkCyan);
        for (const char* Name : {"Apfel.png", "Birne.jpg", "Kirsche.bmp"})
            ASSERT_TRUE(Picture.save(Folder + Name));
    }
    void TearDown() override
    {
        // The favourites belong to the program options and outlive the dialog, so without this one
        // test's entries would show up in the next.
        THashFileInfos& Fav = ProgOptionen().FavImages();
        while (Fav.Count() > 0)
            Fav.Delete(0);
    }

    QString Folder;

private:
    // Owns the folder on disk and removes it with its contents when the fixture is destroyed.
    QTemporaryDir FDir;
};

TEST_F(DlgOpenFileFixture, AfterTheMenuAClickChoosesOnlyOnceTheMouseCameBackAndFavouritesShowTheirStar)
{
    TDlgOpenFile Dlg;
    Dlg.resize(900, 700);
    QString Seen;
    QStringList Failed;
    TModalSteps Steps({[&](QWidget* M) {
        // The tile is looked up by name below, so the step waits for the window and the previews
        // first.
        if (M != &Dlg || !QTest::qWaitForWindowExposed(M) || !WaitForPreviews(&Dlg))
            return false;
        Seen = TileNames(&Dlg).join(',');
        TFraOpenFile* Tile = Dlg.Frames().at(TileNames(&Dlg).indexOf("Birne.jpg"));
        Enter(Tile);
        // The menu adds the favourite and closes; the tiles keep their highlight while it is open.
        QTimer::singleShot(100, &Dlg, [&Dlg, Tile, &Failed] {
            // Runs from the timer while the menu is open. Failures are collected as texts and
            // compared with an empty list at the end, which names every check that failed.
            if (!Tile->Highlighted() || Tile->isEnabled())
                Failed << "highlight kept while the menu is open";
            if (!Dlg.MIZoom->isVisible() || !Dlg.MIFavoritenAdd->isVisible() || Dlg.MIFavoritenDel->isVisible())
                Failed << "menu entries";
            Dlg.MIFavoritenAdd->trigger();
            Dlg.PMDatei->close();
        });
        QContextMenuEvent Menu(QContextMenuEvent::Mouse, QPoint(20, 20), Tile->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(Tile, &Menu);
        // Longer than the timer's 100 ms, so the menu has been handled and closed before the tile
        // is looked at again.
        QTest::qWait(400);
        if (Tile->Highlighted() || !Tile->isEnabled())
            Failed << "un-highlighted after the menu";
        // The mouse has not entered the tile since the menu closed, so this click must leave the
        // dialog open and the file name empty.
        Click(Tile);
        if (!Dlg.isVisible() || !Dlg.FileName().isEmpty())
            Failed << "a click without the mouse entering chose";

        QTest::mouseClick(Dlg.BtnFavoriten, Qt::LeftButton);
        if (Dlg.Current() != cvFavoriten || Dlg.Frames().size() != 1)
            Failed << "favourites view";
        // Fetched again because the view has changed; Tile belonged to the folder view.
        TFraOpenFile* Fav = Dlg.Frames().at(0);
        Enter(Fav);
        // isVisibleTo asks whether the button would show when its tile does, independent of the
        // windows around it.
        if (!Fav->BtnFavorit->isVisibleTo(Fav) || !Fav->BtnRemove->isVisibleTo(Fav))
            Failed << "star and remove button";
        // Leaving and entering again makes the following click one that comes after a fresh entry,
        // which is what lets it choose.
        Leave(Fav);
        Enter(Fav);
        Click(Fav);
        return true;
    }});
    // Goes in as the folder to open and is compared afterwards to see whether the dialog changed
    // it.
    QString Chosen = Folder;
    EXPECT_TRUE(Dlg.Execute(bfftImage, Chosen, QString(), QStringLiteral("Bild wählen")));
    EXPECT_TRUE(Steps.Done());
    EXPECT_EQ(Failed, QStringList());
    EXPECT_EQ(Dlg.windowTitle(), "Bild wählen");
    EXPECT_EQ(Seen.split(',').size(), 3);
    EXPECT_EQ(Dlg.FileName(), Folder + "Birne.jpg");
    // Chosen among the favourites: the folder stays.
    EXPECT_EQ(Chosen, Folder);
    EXPECT_TRUE(ProgOptionen().FavImages().HasFile(Folder + "Birne.jpg"));
}

TEST_F(DlgOpenFileFixture, TheTrashTakesTheFileAndItsEntriesOrTheTileStaysWithAMessage)
{
    // The blocked pass has to come first: it leaves Apfel.png in place, while the other pass
    // removes it.
    for (const bool Blocked : {true, false}) {
        // A file where the trash folder belongs makes every move fail.
        const QString Data = Folder + (Blocked ? "blocked" : "data");
        QDir().mkpath(Data);
        if (Blocked) {
            QFile Block(Data + "/Trash");
            ASSERT_TRUE(Block.open(QIODevice::WriteOnly));
        }
        TScopedEnvironment Env;
        // On Linux the home trash is the folder Trash below XDG_DATA_HOME, so the deleted file
        // lands in the test's own folder, or meets the blocking file.
        Env.Set("XDG_DATA_HOME", QFile::encodeName(Data));
        const QString Apfel = Folder + "Apfel.png";
        ProgOptionen().FavImages().AddFile(Apfel);

        TDlgOpenFile Dlg;
        QStringList Messages;
        // Collects the texts so they can be counted: one when the move fails, none when it works.
        Dlg.OnMessage = [&Messages](const QString& Text) { Messages << Text; };
        QStringList Before, After;
        QString Size;
        TModalSteps Steps({[&](QWidget* M) {
            if (M != &Dlg || !QTest::qWaitForWindowExposed(M) || Dlg.Frames().empty())
                return false;
            Before = TileNames(&Dlg);
            TFraOpenFile* Tile = Dlg.Frames().at(Before.indexOf("Apfel.png"));
            Enter(Tile);
            Size = Dlg.TxtFileSize->text();
            QTimer::singleShot(50, &Dlg, [&Dlg] {
                Dlg.MIDateiLoeschen->trigger();
                Dlg.PMDatei->close();
            });
            QContextMenuEvent Menu(QContextMenuEvent::Mouse, QPoint(20, 20), Tile->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(Tile, &Menu);
            // Read without a wait, so the test relies on the context menu event returning after
            // the timer has triggered the deletion and closed the menu.
            After = TileNames(&Dlg);
            QTest::mouseClick(Dlg.BtnButton1, Qt::LeftButton);
            return true;
        }});
        QString Chosen = Folder;
        EXPECT_FALSE(Dlg.Execute(bfftImage, Chosen, QString(), QString()));
        EXPECT_TRUE(Steps.Done());
        EXPECT_EQ(Dlg.windowTitle(), "Datei auswählen:");
        // Sorted only now, because the step used the unsorted list to find the index of the tile.
        Before.sort();
        EXPECT_EQ(Before, (QStringList{"Apfel.png", "Birne.jpg", "Kirsche.bmp"}));
        EXPECT_FALSE(Size.isEmpty());
        EXPECT_EQ(After.size(), Blocked ? 3 : 2) << Blocked;
        EXPECT_EQ(QFileInfo::exists(Apfel), Blocked);
        EXPECT_EQ(ProgOptionen().FavImages().HasFile(Apfel), Blocked);
        // Fatal, since Messages[0] is read next and must exist in the blocked pass.
        ASSERT_EQ(Messages.size(), Blocked ? 1 : 0);
        if (Blocked) {
            EXPECT_TRUE(Messages[0].contains("Papierkorb"));
        }
    }
}

TEST_F(DlgOpenFileFixture, AnEmptyFolderLeadsToTheStandardFolderAndEmptyViewsSayWhy)
{
    const QString Leer = Folder + "leer/";
    QDir().mkpath(Leer);
    TDlgOpenFile Dlg;
    // A start value that differs from the expected view, so a step that did not run cannot pass.
    TDOFCurrentView First = cvUnbekannt;
    size_t Tiles = 0;
    QStringList Texts;
    TModalSteps Steps({[&](QWidget* M) {
        if (M != &Dlg || !QTest::qWaitForWindowExposed(M))
            return false;
        // Taken before any click, to record the view the dialog chose by itself: the asked folder
        // is empty, so it opens on cvTexturen with the three pictures of the standard folder.
        First = Dlg.Current();
        Tiles = Dlg.Frames().size();
        QTest::mouseClick(Dlg.BtnFavoriten, Qt::LeftButton);
        Texts << Dlg.TxtNoFiles->text();
        Dlg.DirTreeView1->SetDirectory(Leer);
        // Item views receive mouse events on their viewport, and visualItemRect is in viewport
        // coordinates, so the centre of the current item can be clicked directly.
        QTest::mouseClick(Dlg.DirTreeView1->viewport(), Qt::LeftButton, {},
                          Dlg.DirTreeView1->visualItemRect(Dlg.DirTreeView1->currentItem()).center());
        Texts << Dlg.TxtNoFiles->text();
        Texts << QString::number(Dlg.Current());
        QTest::mouseClick(Dlg.BtnButton1, Qt::LeftButton);
        return true;
    }});
    QString Chosen = Leer;
    EXPECT_FALSE(Dlg.Execute(bfftTexture, Chosen, Folder, QStringLiteral("Neues Bitmap auswählen:")));
    EXPECT_TRUE(Steps.Done());
    EXPECT_EQ(First, cvTexturen);
    EXPECT_EQ(Tiles, 3u);
    EXPECT_EQ(Texts, (QStringList{"Keine Favoriten angegeben!",
                                  "In dem Ordner\n\"" + Leer + "\"\nwurden keine entsprechenden Dateien gefunden!",
                                  QString::number(cvDirectory)}));
    // Cancelling leaves the caller's folder alone, although the dialog opened on the standard
    // folder.
    EXPECT_EQ(Chosen, Leer);
}

// Moving through the folder tree with the arrow keys shows the files of the folder reached, as a
// click on it does, and back again.
TEST_F(DlgOpenFileFixture, KeyMovesInTheFolderTreeShowTheFoldersPictures)
{
    QImage Picture(40, 40, QImage::Format_RGB32);
    Picture.fill(Qt::darkRed);
    QDir().mkpath(Folder + "a");
    QDir().mkpath(Folder + "b");
    ASSERT_TRUE(Picture.save(Folder + "a/Eins.png"));
    for (const char* Name : {"b/Zwei.png", "b/Drei.png"})
        ASSERT_TRUE(Picture.save(Folder + Name));
    // Sorts the names, so the expected texts do not depend on the order of the tiles: Zwei and
    // Drei come out as "Drei.png Zwei.png".
    const auto Shown = [](const TDlgOpenFile& Dlg) {
        QStringList Names;
        for (const TFraOpenFile* Tile : Dlg.Frames())
            Names << QFileInfo(Tile->FFileInfo->FileName()).fileName();
        Names.sort();
        return Names.join(' ');
    };
    TDlgOpenFile Dlg;
    Dlg.resize(900, 700);
    QStringList Seen;
    TModalSteps Steps({[&](QWidget* M) {
        if (M != &Dlg || !QTest::qWaitForWindowExposed(M))
            return false;
        TDirTreeView* Tree = Dlg.DirTreeView1;
        Tree->SetDirectory(Folder + "a");
        QTest::mouseClick(Tree->viewport(), Qt::LeftButton, {}, Tree->visualItemRect(Tree->currentItem()).center());
        Seen << Shown(Dlg);
        Tree->setFocus();
        // Down moves from a to its neighbour b and Up returns, so the second move also shows that
        // the files of b are replaced again.
        for (const Qt::Key Key : {Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(Tree, Key);
            QApplication::processEvents();
            // Directory, view and files go into one text, so a tree that moved without its tiles
            // following shows as a difference.
            Seen << Tree->Directory() + ": " + QString::number(Dlg.Current()) + " " + Shown(Dlg);
        }
        Dlg.reject();
        return true;
    }});
    QString Chosen = Folder + "a";
    Dlg.Execute(bfftImage, Chosen, Folder, QStringLiteral("Bild auswählen:"));
    EXPECT_TRUE(Steps.Done());
    const QString Directory = QString::number(cvDirectory) + " ";
    EXPECT_EQ(Seen, (QStringList{"Eins.png", Folder + "b/: " + Directory + "Drei.png Zwei.png",
                                 Folder + "a/: " + Directory + "Eins.png"}));
}

TEST_F(DlgOpenFileFixture, TheZoomWindowShowsThePictureAtItsSizeAndSelects)
{
    TDlgOpenFileZoom Zoom;
    // No modal step is waiting yet, so a missing file has to be refused without opening a window
    // that nothing would close.
    EXPECT_FALSE(Zoom.Execute(Folder + "fehlt.png", false));
    QSize Shown;
    TModalSteps Steps({[&](QWidget* M) {
        if (M != &Zoom || !QTest::qWaitForWindowExposed(M))
            return false;
        // The size is read before the click, which ends the dialog.
        Shown = Zoom.size();
        QTest::mouseClick(Zoom.BtnSelect, Qt::LeftButton);
        return true;
    }});
    EXPECT_TRUE(Zoom.Execute(Folder + "Apfel.png", false));
    // Computed from the actual screen, so the expectation holds at different resolutions.
    EXPECT_EQ(Shown, ZoomWindowSize({60, 30}, QGuiApplication::primaryScreen()->geometry().size()));
    // The picture itself keeps its 60 x 30 pixels, however large the window is.
    EXPECT_EQ(Zoom.FImage.size(), QSize(60, 30));
}

// The start and the open command with the program's own dialog.
class OpenRoadFixture : public TStartFixture
{
protected:
    // Two layouts written by the program, both in the recent files, A the most recent.
    void WriteLayouts()
    {
        WriteOptions(false, false);
        Start({});
        GetLayout()->FEtikettenBlatt = EtikettenPool()->Items(0);
        GetLayout()->SetEtikett(true);
        for (const QString& Path : {LayoutFolder + "A.kvl", LayoutFolder + "B.kvl"}) {
            QFile F(Path);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly));
            F.write(Main()->LayoutDatei()->WriteLayoutBytes());
        }
        // The options with the history are written after the program has stopped, as the next
        // start is to read them.
        Stop();
        // A history entry has the form key=path, with the key made from the file's hash.
        const auto Line = [](const QString& Path) { return HashKey(FileHash(Path)) + "=" + Path + "\n"; };
        WriteOptions(false, false, "[History]\n" + Line(LayoutFolder + "A.kvl") + Line(LayoutFolder + "B.kvl"));
    }
};

TEST_F(OpenRoadFixture, AtStartTheRecentLayoutsAreOfferedAndTheChoiceIsFollowed)
{
    WriteLayouts();
    enum TAction
    {
        ChooseTile,
        NewLayout,
        CloseDialog
    };
    // Each action gets its own start of the program, because the dialog under test appears during
    // Start.
    for (TAction Action : {ChooseTile, NewLayout, CloseDialog}) {
        QStringList Shown;
        QString Caption, Button;
        bool Preview = false;
        TModalSteps Steps({
            [&](QWidget* M) {
                // The program creates this dialog itself, so it is recognised by its type and not
                // by a known pointer.
                auto* Dlg = dynamic_cast<TDlgOpenFile*>(M);
                if (!Dlg || !QTest::qWaitForWindowExposed(M))
                    return false;
                // The order matters: the wait also succeeds without tiles, so the check for an
                // empty list must come before Frames()[0].
                Preview = WaitForPreviews(Dlg) && !Dlg->Frames().empty() &&
                          Dlg->Frames()[0]->FFileInfo->FImageState == bfisCreated;
                // Everything is read before the action, since the action closes the dialog.
                Shown = TileNames(Dlg);
                Caption = Dlg->windowTitle();
                Button = Dlg->BtnButton1->text();
                if (Action == ChooseTile) {
                    // Tile 1 is B, not the most recent layout, so finding B open proves that the
                    // choice was followed.
                    Enter(Dlg->Frames().at(1));
                    Click(Dlg->Frames().at(1));
                } else if (Action == NewLayout)
                    QTest::mouseClick(Dlg->BtnButton1, Qt::LeftButton);
                else
                    Dlg->reject();
                return true;
            },
            [&](QWidget* M) {
                // The new layout starts with the sheet dialog.
                auto* Blatt = dynamic_cast<TDlgLayoutBlatt*>(M);
                if (!Blatt)
                    return false;
                Blatt->reject();
                return true;
            },
        });
        Start({});
        EXPECT_EQ(Shown, (QStringList{"A.kvl", "B.kvl"})) << Action;
        EXPECT_TRUE(Preview) << Action;
        EXPECT_EQ(Caption, "Layoutdatei öffnen:");
        EXPECT_EQ(Button, "Neues Layout ...");
        // Two steps are given. A new layout uses both and leaves 0; the other actions do not bring
        // up the sheet dialog, so its step is left over and 1 remains.
        EXPECT_EQ(Steps.Left(), Action == NewLayout ? 0u : 1u) << Action;
        if (Action == ChooseTile) {
            // The path is kept without the ending .kvl.
            EXPECT_EQ(Main()->LayoutDatei()->Path(), LayoutFolder + "B");
            EXPECT_TRUE(Main()->windowTitle().contains("B")) << Main()->windowTitle().toStdString();
        }
        // Closing the dialog without a choice leaves the main window hidden; the other two actions
        // show it.
        EXPECT_EQ(Main()->isVisible(), Action != CloseDialog) << Action;
        Stop();
        // The options as they were, so the next start offers the same.
        WriteOptions(false, false,
                     "[History]\n" + HashKey(FileHash(LayoutFolder + "A.kvl")) + "=" + LayoutFolder + "A.kvl\n" +
                         HashKey(FileHash(LayoutFolder + "B.kvl")) + "=" + LayoutFolder + "B.kvl\n");
    }
}

TEST_F(OpenRoadFixture, TheOpenCommandLeavesTheOpenLayoutOutOfTheRecentOnes)
{
    WriteLayouts();
    // Naming a file opens it directly, so no step for a start dialog is needed here.
    Start({"-file=" + LayoutFolder + "B.kvl"});
    ASSERT_EQ(Main()->LayoutDatei()->Path(), LayoutFolder + "B");
    QStringList Shown;
    QString Button;
    TModalSteps Steps({[&](QWidget* M) {
        auto* Dlg = dynamic_cast<TDlgOpenFile*>(M);
        if (!Dlg || !QTest::qWaitForWindowExposed(M))
            return false;
        // The open command need not begin with the recent files, so the step switches to them
        // before reading the names.
        QTest::mouseClick(Dlg->BtnHistory, Qt::LeftButton);
        Shown = TileNames(Dlg);
        Button = Dlg->BtnButton1->text();
        Enter(Dlg->Frames().at(0));
        Click(Dlg->Frames().at(0));
        return true;
    }});
    Main()->AcDateiOeffnen->trigger();
    EXPECT_TRUE(Steps.Done());
    EXPECT_EQ(Shown, QStringList{"A.kvl"});
    // At the start the same button reads "Neues Layout ..."; here it cancels.
    EXPECT_EQ(Button, "Abbrechen");
    EXPECT_EQ(Main()->LayoutDatei()->Path(), LayoutFolder + "A");
}

TEST_F(OpenRoadFixture, ThePreviewOfAnotherLayoutLeavesTheOpenChangedOneAsItWas)
{
    WriteLayouts();
    const QString Muster = LayoutFolder + "Muster.kvl";
    // A copy in the layout folder, so the dialog finds it beside A and B and the test data stays
    // untouched.
    ASSERT_TRUE(QFile::copy(TestDataPath("app/Muster.kvl"), Muster));
    Start({"-file=" + Muster});
    ASSERT_EQ(Main()->LayoutDatei()->Path(), LayoutFolder + "Muster");
    TQorFelder* Felder = GetFelder();
    ASSERT_GT(Felder->GetCount(), 0);
    TFeldBasis* Feld = Felder->GetItems(0);
    // The undo step is recorded before the field moves, so it is taken with the old position.
    GetUndoRedo()->AddUndoChanged(QStringLiteral("Verschieben"), Feld, true);
    Feld->SetPosX(Feld->PosX() + 50);
    TQorDocument::Current().SetGeaendert(true);
    // Fetches the field list anew on each call, so a list swapped by a preview would show up in
    // the comparison as well as a moved field.
    const auto Stand = [&] {
        QStringList S;
        for (int32_t I = 0; I < GetFelder()->GetCount(); ++I) {
            const TFeldBasis* F = GetFelder()->GetItems(I);
            S << QStringLiteral("%1 %2 %3").arg(F->ID()).arg(F->PosX()).arg(F->PosY());
        }
        return S;
    };
    const QStringList Vorher = Stand();
    const int32_t Schritte = GetUndoRedo()->UndoCount();
    // With no undo step the later comparison of the counts would prove nothing.
    ASSERT_GT(Schritte, 0);

    // The dialog shows the previews of all layouts of the folder, the changed one's file too.
    bool Vorschau = false;
    QStringList Shown;
    TDlgOpenFile Dlg;
    TModalSteps Steps({[&](QWidget* M) {
        if (M != &Dlg || !QTest::qWaitForWindowExposed(M))
            return false;
        Vorschau = WaitForPreviews(&Dlg) && !Dlg.Frames().empty();
        // One tile without a finished preview is enough to turn the result false.
        for (const TFraOpenFile* Tile : Dlg.Frames())
            Vorschau &= Tile->FFileInfo->FImageState == bfisCreated;
        Shown = TileNames(&Dlg);
        Dlg.reject();
        return true;
    }});
    Dlg.Execute(true, false, QString(), nullptr);
    EXPECT_TRUE(Steps.Done());
    EXPECT_TRUE(Vorschau);
    EXPECT_TRUE(Shown.contains("B.kvl")) << Shown.join(' ').toStdString();

    // Compares pointers: the list has to be the same object, not merely one with equal fields.
    EXPECT_EQ(GetFelder(), Felder);
    EXPECT_EQ(Stand(), Vorher);
    EXPECT_TRUE(TQorDocument::Current().Geaendert());
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Schritte);
    EXPECT_EQ(Main()->LayoutDatei()->Path(), LayoutFolder + "Muster");

    // The previews' documents came and went: the window's document still holds the window's
    // services, and they are the current ones.
    const TDesignServices& S = Main()->Document()->Services();
    // Compares addresses, so the current services must be the very ones in the window's document;
    // a copy with equal members would fail.
    EXPECT_EQ(&DesignServices(), &S);
    EXPECT_EQ(S.Felder, Felder);
    EXPECT_EQ(S.Undo, GetUndoRedo());
    EXPECT_EQ(S.Bereiche, Main()->Document()->Bereiche());
    EXPECT_NE(S.Pages, nullptr);
    EXPECT_NE(S.Preview, nullptr);
    EXPECT_NE(S.Status, nullptr);
    EXPECT_NE(S.Inspector, nullptr);
}

} // namespace

} // namespace DlgOpenFileTest
