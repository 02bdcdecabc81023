// The picture-font editors: assigning the files of a folder to slots, and the editor of one font
// with its cells, its saving and the list of all fonts.
#include "text/ui/DlgGraphicFonts.h"
#include "text/ui/DlgGraphicsFontChars.h"

#include "text/GraphicFontSupport.h"

#include "controls/DirTreeView.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "properties/DlgResults.h"
#include "text/GraphicFonts.h"
#include "text/ui/GraphicFontPictures.h"
#include "ManualClock.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace GraphicFontEditorsTest {

namespace {

using GraphicFontSupport::SolidPng;

// Drives the picture-font dialogs without a user. EditorsFixture builds a temporary folder tree
// and points the font pool at it; the dialogs' static RunModal and chooser functions are replaced
// by lambdas that act on the controls while the dialog would be open and return its result.
// Questions go to a hook that records them and answers from a list. AssignFixture adds a folder of
// files for the slot assignment tests; the later tests cover the cells, saving and the manager.
// The replacements must be in place before a dialog opens and are undone in TearDown.
void WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Bytes);
}

// The test pictures are one solid colour, so the pixel in the middle tells which file a slot
// holds.
QRgb CentreOf(const QByteArray& Png)
{
    const QImage I = QImage::fromData(Png);
    return I.pixel(I.width() / 2, I.height() / 2);
}

// Message boxes answered from a list, their titles recorded.
class EditorsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // The canonical path has symbolic links resolved, so that it can be compared as a string
        // with paths the dialogs return. The other paths build on it and keep the slash at the
        // end.
        Root = QDir(FDir.path()).canonicalPath() + "/";
        Fonts = Root + "Grafik-Schriften/";
        Pictures = Root + "Bilder/";
        QDir().mkpath(Fonts);
        QDir().mkpath(Pictures);
        ResetGraphicFonts(Fonts);
        // Title and info lines are joined with "|". Once Answers has run out the reply is No, so a
        // question a test did not expect is turned down and still shows in Asked.
        SetGraphicFontDialogHook([this](TExtDialog* D) {
            QString Text = D->Title;
            for (const QString& L : D->Info)
                Text += "|" + L;
            Asked << Text;
            return Answers.isEmpty() ? mrDlgNo : Answers.takeFirst();
        });
    }
    void TearDown() override
    {
        SetGraphicFontDialogHook(nullptr);
        TDlgGraphicFonts::RunModal = FOldEditorModal;
        TDlgGraphicFonts::ChooseSaveName = FOldSaveName;
        TDlgGraphicFonts::ChoosePictures = FOldPictures;
        TDlgGraphicsFontVerw::RunModal = FOldVerwModal;
        // The manager is one shared instance; freeing it keeps its selection from the next test.
        TDlgGraphicsFontVerw::FreeInstance();
        SetGraphicFontChangedHook(nullptr);
        ResetGraphicFonts();
    }

    QStringList Titles() const
    {
        QStringList T;
        for (const QString& A : Asked)
            T << A.section('|', 0, 0);
        return T;
    }

    QString Root, Fonts, Pictures;
    QStringList Asked;
    QList<int32_t> Answers;

private:
    QTemporaryDir FDir;
    // Member initialisers run when the fixture is constructed, before a test can replace the
    // functions, so these hold the real ones for TearDown.
    std::function<int32_t(TDlgGraphicFonts*)> FOldEditorModal = TDlgGraphicFonts::RunModal;
    std::function<bool(QWidget*, const QString&, QString&)> FOldSaveName = TDlgGraphicFonts::ChooseSaveName;
    std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)> FOldPictures =
        TDlgGraphicFonts::ChoosePictures;
    std::function<int32_t(TDlgGraphicsFontVerw*)> FOldVerwModal = TDlgGraphicsFontVerw::RunModal;
};

// ---------------------------------------------------------------- assignment

class AssignFixture : public EditorsFixture
{
protected:
    void SetUp() override
    {
        EditorsFixture::SetUp();
        // x.PNG and y.png are real pictures; z.jpeg has a picture's name but not its content. The
        // hidden file, the text file and the directory named like a picture must not be listed.
        WriteFile(Pictures + "x.PNG", SolidPng(30, 40, qRgb(255, 0, 0)));
        WriteFile(Pictures + "y.png", SolidPng(30, 40, qRgb(0, 0, 255)));
        WriteFile(Pictures + "z.jpeg", "no picture at all");
        WriteFile(Pictures + ".versteckt.png", SolidPng(8, 8, qRgb(0, 0, 0)));
        WriteFile(Pictures + "liesmich.txt", "text");
        QDir().mkpath(Pictures + "unter.png");
        Folder = Pictures;
        // Stand in for the remembered folder: Folder is read at the time of the call, and Written
        // collects what would be stored.
        TDlgGraphicsFontChars::ReadFolder = [this] { return Folder; };
        TDlgGraphicsFontChars::WriteFolder = [this](const QString& F) { Written << F; };
        FOldModal = TDlgGraphicsFontChars::RunModal;
    }
    void TearDown() override
    {
        TDlgGraphicsFontChars::RunModal = FOldModal;
        TDlgGraphicsFontChars::ReadFolder = nullptr;
        TDlgGraphicsFontChars::WriteFolder = nullptr;
        EditorsFixture::TearDown();
    }

    // A font whose A and F hold pictures from a folder that is not shown.
    static std::unique_ptr<TGraphicFont> OldFont()
    {
        auto Font = GraphicFontSupport::MakeFont({{0, qRgb(0, 160, 0)}, {5, qRgb(0, 160, 0)}});
        // Paths outside the listed folder, so no file tile belongs to these two slots; 0 is A and
        // 5 is F.
        Font->CharInfos(0)->SetFilename("/anderswo/a.png");
        Font->CharInfos(5)->SetFilename("/anderswo/f.png");
        return Font;
    }

    QString Folder;
    QStringList Written;
    std::function<int32_t(TDlgGraphicsFontChars*)> FOldModal;
};

TEST_F(AssignFixture, AFolderListsItsPlainPictureFilesInAnyCase)
{
    TGraphicsFontCharsInfos Infos;
    ASSERT_TRUE(Infos.CreateInfos(Pictures));
    QStringList Names;
    for (int32_t i = 0; i < Infos.Count(); ++i)
        Names << QFileInfo(Infos.Items(i)->Filename()).fileName();
    EXPECT_EQ(Names, (QStringList{"x.PNG", "y.png", "z.jpeg"}));
    EXPECT_EQ(Infos.FindInfo(Pictures + "X.png"), Infos.Items(0));
    // The directory exists but holds no file, and that gives false as well.
    EXPECT_FALSE(Infos.CreateInfos(Pictures + "unter.png"));
}

TEST_F(AssignFixture, DropsMovesTypingAndRemovalReachTheFontOnlyOnCommit)
{
    TManualClock Clock;
    // With the manual clock the thumbnail timer fires when the test advances it, not with real
    // time.
    TDlgGraphicsFontChars Dlg(nullptr, &Clock);
    auto Font = OldFont();
    TDlgGraphicsFontChars::RunModal = [&](TDlgGraphicsFontChars* D) {
        QApplication::processEvents();
        EXPECT_EQ(D->DirTreeView->Directory(), Pictures);
        const auto& Files = D->FileFrames();
        const auto& Chars = D->CharFrames();
        EXPECT_EQ(Files.size(), 3u);
        // ASSERT macros return without a value and so cannot be used in a lambda that has a
        // result; this leaves by hand before the list is indexed.
        if (Files.size() != 3u)
            return mrDlgCancel;
        // thumbnails: the rest on the timer, a file that does not decode as well
        Clock.Advance(200);
        for (TFraGraphicFontFile* F : Files)
            EXPECT_TRUE(F->ImageLoaded());
        TFraGraphicFontFile *X = Files[0], *Y = Files[1], *Z = Files[2];
        TFraGraphicFontChar *A = Chars[0], *B = Chars[1], *F = Chars[5], *b = Chars[43];
        // The frame tells the state: blue for a picture whose file is not among those listed, grey
        // for an empty slot, green once a listed file is assigned.
        EXPECT_EQ(A->FrameColor(), QColor(0, 0, 255));
        EXPECT_EQ(B->FrameColor(), QColor(128, 128, 128));

        EXPECT_FALSE(A->DropTile(A, true));
        // a filled tile answered No keeps everything, marks included
        Answers = {mrDlgNo};
        EXPECT_FALSE(A->DropTile(X, true));
        EXPECT_EQ(A->CurrentFilename(), "/anderswo/a.png");
        EXPECT_TRUE(X->Char().isNull());
        EXPECT_FALSE(D->Changed());
        EXPECT_EQ(Titles(), QStringList{"Warnung!"});
        EXPECT_TRUE(Asked.front().contains("Für das Zeichen \"A\" gibt es bereits eine Grafik!"));

        // Two replacements, two questions: x.PNG takes the place of the old picture, then y.png
        // that of x.PNG, whose tile loses its mark because no slot uses it any more.
        Answers = {mrDlgYes, mrDlgYes};
        EXPECT_TRUE(A->DropTile(X, true));
        EXPECT_EQ(X->Char(), 'A');
        EXPECT_EQ(A->FrameColor(), QColor(0, 128, 0));
        EXPECT_TRUE(A->DropTile(Y, true));
        EXPECT_TRUE(X->Char().isNull());
        EXPECT_EQ(Y->Char(), 'A');
        EXPECT_TRUE(D->Changed());

        // a move: A shows its character again, the file tile follows to B
        EXPECT_TRUE(B->DropTile(A, true));
        EXPECT_FALSE(A->HasPicture());
        EXPECT_EQ(Y->Char(), 'B');
        EXPECT_EQ(B->CurrentFilename(), Pictures + "y.png");

        // typing assigns the selected file; a character without a slot, or a file that is no
        // picture, does nothing
        const auto Press = [D](const QString& Key) {
            QKeyEvent Event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, Key);
            QApplication::sendEvent(D, &Event);
        };
        D->SelectFile(Z);
        EXPECT_EQ(Z->FrameColor(), QColor(255, 0, 0));
        Press("b");
        EXPECT_FALSE(b->HasPicture());
        D->SelectFile(X);
        EXPECT_EQ(Z->FrameColor(), QColor(128, 128, 128));
        Press(QStringLiteral("é"));
        Press("b");
        EXPECT_EQ(b->CurrentFilename(), Pictures + "x.PNG");
        EXPECT_EQ(X->Char(), 'b');
        // The three are B by the move, b by typing and F from the old font.
        EXPECT_EQ(std::count_if(Chars.begin(), Chars.end(), [](auto* T) { return T->HasPicture(); }), 3);

        if (const QByteArray Grabs = qgetenv("QOR_ROAD_GRABS"); !Grabs.isEmpty()) {
            D->show();
            QApplication::processEvents();
            D->grab().save(QString::fromLocal8Bit(Grabs) + "/grafiken-zuordnen.png");
        }
        F->BtnRemove()->OnClick(F->BtnRemove());
        EXPECT_FALSE(F->HasPicture());
        // Until here the edits live in the tiles; Ok makes Execute return true and write them to
        // the font.
        return mrDlgOk;
    };
    ASSERT_TRUE(Dlg.Execute(Font.get()));
    // A is empty after its picture moved to B, and F because of the remove button. Slot 1 has the
    // blue of y.png and slot 43, the small b, the red of x.PNG.
    EXPECT_EQ(Font->CharInfos(0), nullptr);
    EXPECT_EQ(Font->CharInfos(5), nullptr);
    ASSERT_NE(Font->CharInfos(1), nullptr);
    EXPECT_EQ(CentreOf(Font->CharInfos(1)->Stream()), qRgb(0, 0, 255));
    EXPECT_TRUE(Font->CharInfos(1)->Changed());
    ASSERT_NE(Font->CharInfos(43), nullptr);
    EXPECT_EQ(CentreOf(Font->CharInfos(43)->Stream()), qRgb(255, 0, 0));
    // the folder shown was the one remembered
    EXPECT_TRUE(Written.isEmpty());
}

TEST_F(AssignFixture, DiscardingAsksOnlyAfterChangesAndRemembersTheFolder)
{
    TManualClock Clock;
    TDlgGraphicsFontChars Dlg(nullptr, &Clock);
    auto Font = OldFont();
    const QString Other = Root + "Anderer/";
    QDir().mkpath(Other);
    TDlgGraphicsFontChars::RunModal = [&](TDlgGraphicsFontChars* D) {
        D->show();
        QApplication::processEvents();
        EXPECT_EQ(D->FileFrames().size(), 3u);
        // Another folder is no change to the font: the file list empties, yet Discard agrees
        // without a question. The new folder is remembered although the dialog was cancelled.
        D->DirTreeView->SetDirectory(Other);
        QApplication::processEvents();
        EXPECT_TRUE(D->FileFrames().empty());
        EXPECT_TRUE(D->Discard());
        return mrDlgCancel;
    };
    EXPECT_FALSE(Dlg.Execute(Font.get()));
    EXPECT_TRUE(Asked.isEmpty());
    EXPECT_EQ(Written, QStringList{Other});

    // after a change the question comes, and No keeps the dialog open
    Folder = Pictures;
    TDlgGraphicsFontChars::RunModal = [&](TDlgGraphicsFontChars* D) {
        QApplication::processEvents();
        // Slot B is empty, so the drop asks nothing and both answers are left for Discard.
        D->CharFrames()[1]->DropTile(D->FileFrames()[0], true);
        Answers = {mrDlgNo, mrDlgYes};
        EXPECT_FALSE(D->Discard());
        EXPECT_TRUE(D->Discard());
        return mrDlgCancel;
    };
    EXPECT_FALSE(Dlg.Execute(Font.get()));
    EXPECT_EQ(Titles(), (QStringList{"Verwerfen?", "Verwerfen?"}));
    // Cancelling left the font as it was: the drop on B is not in it, and A kept its picture.
    EXPECT_EQ(Font->CharInfos(1), nullptr);
    EXPECT_NE(Font->CharInfos(0), nullptr);
}

// ---------------------------------------------------------------- management

// A 200 x 100 picture in the cell's 114 x 95 area: 114 x 57 from (10, 19).
TEST_F(EditorsFixture, PercentagesAndPixelLinesConvertAndDragsStopAtTheMiddle)
{
    TFraGraphicsFonts Cell;
    Cell.SetIndex(0);
    const QString File = Pictures + "breit.png";
    WriteFile(File, SolidPng(200, 100, qRgb(255, 0, 0)));
    ASSERT_TRUE(Cell.LoadImage(File));
    EXPECT_EQ(Cell.ImgRect(), QRect(10, 19, 114, 57));
    const struct
    {
        float Base, Left, Right;
        int32_t BLine, LLine, RLine;
    } Cases[] = {
        {0, 0, 0, 76, 10, 124},
        {25, 10, 12.5f, 62, 21, 110},
        // halves go to the even neighbour: 28.5 -> 28, 57 -> 57
        {50, 0, 50, 48, 10, 67},
        {50, 0, 0, 48, 10, 124},
    };
    for (const auto& C : Cases) {
        Cell.SetPercents(C.Base, C.Left, C.Right);
        EXPECT_EQ(Cell.BLine(), C.BLine) << C.Base;
        EXPECT_EQ(Cell.LLine(), C.LLine) << C.Left;
        EXPECT_EQ(Cell.RLine(), C.RLine) << C.Right;
    }
    // The stored value comes from the rounded pixel line: 50 % went in, and 28 of 57 pixels, or
    // 49.12 %, comes out.
    EXPECT_NEAR(Cell.StoredBaseLine(), 28 * 100.f / 57, 1e-4);

    const struct
    {
        QPoint Handle, To;
        TFGFSilder Slider;
    } Drags[] = {
        {{5, 48}, {5, 0}, fgfsBaseL},
        {{10, 80}, {200, 80}, fgfsLeft},
        {{124, 80}, {-50, 80}, fgfsRight},
    };
    for (const auto& D : Drags) {
        // Moving without a button picks the handle under the mouse; the press and the move with
        // the button then drag that one.
        Cell.BoxMouseMove(D.Handle, Qt::NoButton);
        EXPECT_EQ(Cell.Slider(), D.Slider);
        Cell.BoxMouseDown(D.Handle);
        Cell.BoxMouseMove(D.To, Qt::LeftButton);
    }
    // The targets lie far beyond the picture's middle and the lines stop there: 19 + 28 = 47 and
    // 10 + 57 = 67, where left and right meet.
    EXPECT_EQ(Cell.BLine(), 47);
    EXPECT_EQ(Cell.LLine(), 67);
    EXPECT_EQ(Cell.RLine(), 67);
    // without a handle under the mouse a drag moves nothing
    Cell.BoxMouseMove({60, 40}, Qt::NoButton);
    EXPECT_EQ(Cell.Slider(), fgfsNone);
    Cell.BoxMouseMove({60, 90}, Qt::LeftButton);
    EXPECT_EQ(Cell.BLine(), 47);

    // saved and read again, the lines come back on the same pixels
    TGraphicFont Font;
    Font.SetFilename("Breit");
    Cell.GetCharInfo(&Font);
    ASSERT_TRUE(Font.SaveToFile());
    TGraphicFont Again;
    ASSERT_TRUE(Again.LoadFromFile("Breit"));
    TFraGraphicsFonts Shown;
    Shown.SetIndex(0);
    Shown.SetCharInfo(Again.CharInfos(0));
    EXPECT_EQ(Shown.BLine(), 47);
    EXPECT_EQ(Shown.LLine(), 67);
    EXPECT_EQ(Shown.RLine(), 67);
    EXPECT_EQ(Shown.Filename(), File);
}

TEST_F(EditorsFixture, SeveralFilesFillConsecutiveSlotsAndTheSurplusIsReported)
{
    QStringList Files;
    // Counts down so that the list is in reverse name order: p00 is at index 94, and slot i should
    // get Files[94 - i].
    for (int i = 94; i >= 0; --i) {
        Files << Pictures + QString("p%1.png").arg(i, 2, 10, QChar('0'));
        WriteFile(Files.back(), SolidPng(10, 10, qRgb(i, 0, 0)));
    }
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        // Dropped as p02, p00, p01 and a text file: the pictures go into slots 0 to 2 by name, and
        // the text file is passed over without a message.
        E->Frames(0)->DropFiles({Files[94 - 2], Files[94 - 0], Files[94 - 1], Pictures + "liesmich.txt"});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(E->Frames(i)->Filename(), Files[94 - i]) << i;
        EXPECT_FALSE(E->Frames(3)->HasPicture());
        EXPECT_TRUE(Asked.isEmpty());
        // 95 files from slot 0 on: 90 slots take p00 to p89, and the other 5 are counted in one
        // message.
        E->SetMultiChars(Files, 0);
        EXPECT_EQ(E->Frames(89)->Filename(), Files[94 - 89]);
        EXPECT_EQ(Asked, QStringList{"Hinweis!|Für 5 Datei(en) gab es kein weiteres Zeichen mehr;|diese Dateien "
                                     "wurden nicht geladen."});
        return mrDlgNo;
    };
    TGraphicFont Font;
    EXPECT_FALSE(TDlgGraphicFonts::Execute(&Font));
}

TEST_F(EditorsFixture, ANewFontIsNamedOnlyInsideThePictureFontFolder)
{
    QStringList Offered;
    // A file in another folder, one that climbs out by "..", one in a subfolder and the bare
    // folder without a file name. The first three are refused for the folder, the last for the
    // name; the fifth call finds the list empty and cancels.
    QStringList Choices = {Root + "Bilder/Fremd.wux", Fonts + "../x.wux", Fonts + "a/b.wux", Fonts};
    TDlgGraphicFonts::ChooseSaveName = [&](QWidget*, const QString& Folder, QString& FileName) {
        Offered << Folder;
        if (Choices.isEmpty())
            return false;
        FileName = Choices.takeFirst();
        return true;
    };
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        WriteFile(Pictures + "rot.png", SolidPng(20, 20, qRgb(255, 0, 0)));
        E->Frames(0)->LoadImage(Pictures + "rot.png");
        // every refused name asks again; the last, cancelled dialog keeps the editor open
        EXPECT_FALSE(E->Save());
        EXPECT_EQ(Offered.size(), 5);
        EXPECT_EQ(Titles(), (QStringList{"Falscher Ordner!", "Falscher Ordner!", "Falscher Ordner!",
                                         "Ungültiger Name!"}));
        EXPECT_TRUE(Asked.front().contains("Ordner \"" + Fonts + "\" verwaltet werden."));
        // A refused name must not stick to the font, as a font that has a name is saved without
        // asking for one.
        EXPECT_TRUE(E->GraphicFont()->Filename().isEmpty());
        // leaving with the change asks first
        Answers = {mrDlgYes};
        EXPECT_TRUE(E->CanClose());
        return mrDlgNo;
    };
    TGraphicFont Font;
    EXPECT_FALSE(TDlgGraphicFonts::Execute(&Font));
    EXPECT_EQ(Offered.value(0), Fonts);
    for (const QString& D : {Root, Fonts, Pictures})
        EXPECT_TRUE(QDir(D).entryList({"*.wux"}, QDir::Files).isEmpty()) << D.toStdString();
    EXPECT_EQ(Titles().last(), "Verwerfen?");
}

// The manager's "Bearbeiten" goes with the selection it shows: nothing chosen at first, the font
// chosen last when it opens again, also once the list has the focus.
TEST_F(EditorsFixture, TheManagerCanEditTheFontItShowsSelected)
{
    GraphicFontSupport::WriteFontFile(Fonts, "Test", *GraphicFontSupport::MakeFont({{0, qRgb(255, 0, 0)}}));
    // The pool was set to this folder while it was empty, so it is set again now that the font
    // file is there.
    ResetGraphicFonts(Fonts);
    ASSERT_EQ(GraphicsFontsPool().Count(), 1);
    TDlgGraphicsFontVerw& Verw = TDlgGraphicsFontVerw::Instance();
    QList<std::pair<bool, bool>> Seen; // (the one item selected, "Bearbeiten" enabled) at each opening
    // Shows the real window and gives the list the focus, because focus alone can set a current
    // item; the state is noted before the test selects anything.
    TDlgGraphicsFontVerw::RunModal = [&Seen](TDlgGraphicsFontVerw* V) {
        V->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(V));
        V->activateWindow();
        V->LBFonts->setFocus();
        QApplication::processEvents();
        Seen.append({V->LBFonts->item(0)->isSelected(), V->BtnBearbeiten->isEnabled()});
        V->LBFonts->item(0)->setSelected(true);
        EXPECT_TRUE(V->BtnBearbeiten->isEnabled());
        V->hide();
        return 0;
    };
    // Runs twice on one instance, so the choice made in the first round is what the second opening
    // has to show.
    Verw.Execute();
    Verw.Execute();
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_EQ(Seen[0].first, Seen[0].second) << "selected and enabled alike";
    EXPECT_TRUE(Seen[1].first);
    EXPECT_TRUE(Seen[1].second);
}

TEST_F(EditorsFixture, ANewFontSavedUnderAnExistingNameRefillsThePoolsOneFont)
{
    GraphicFontSupport::WriteFontFile(Fonts, "Test", *GraphicFontSupport::MakeFont({{0, qRgb(255, 0, 0)}}));
    ResetGraphicFonts(Fonts);
    // The address is kept: saving under the same name has to refill this object and not put a
    // second one beside it.
    TGraphicFont* Old = GraphicsFontsPool().FindFont("Test");
    ASSERT_NE(Old, nullptr);
    std::vector<TGraphicFont*> Told;
    SetGraphicFontChangedHook([&Told](TGraphicFont* F) { Told.push_back(F); });
    WriteFile(Pictures + "blau.png", SolidPng(20, 20, qRgb(0, 0, 255)));
    TDlgGraphicFonts::ChooseSaveName = [&](QWidget*, const QString& Folder, QString& FileName) {
        FileName = Folder + "Test.wux";
        return true;
    };
    // Plays the user in the editor that opens when the manager's add button is clicked below, so
    // it must be set before Verw.Execute.
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        EXPECT_EQ(E->windowTitle(), "Neue Grafikschrift festlegen ...");
        E->Frames(1)->LoadImage(Pictures + "blau.png");
        E->FISpaceSize->SetValue(80);
        E->BtnUebernehmen->click();
        return E->result();
    };
    TDlgGraphicsFontVerw& Verw = TDlgGraphicsFontVerw::Instance();
    TDlgGraphicsFontVerw::RunModal = [](TDlgGraphicsFontVerw* V) {
        EXPECT_FALSE(V->BtnBearbeiten->isEnabled());
        EXPECT_TRUE(V->BtnLoeschen->isHidden());
        V->BtnHinzufuegen->click();
        return 0;
    };
    Verw.Execute();
    EXPECT_EQ(GraphicsFontsPool().Count(), 1);
    EXPECT_EQ(GraphicsFontsPool().FindFont("Test"), Old);
    EXPECT_EQ(Verw.Selected(), Old);
    // The saved font replaces the old content and is not merged with it: slot 0 had a picture
    // before and is empty now.
    EXPECT_EQ(Old->CharInfos(0), nullptr);
    ASSERT_NE(Old->CharInfos(1), nullptr);
    EXPECT_EQ(CentreOf(Old->CharInfos(1)->Stream()), qRgb(0, 0, 255));
    EXPECT_FLOAT_EQ(Old->SpaceSize(), 80);
    ASSERT_FALSE(Told.empty());
    EXPECT_EQ(Told.back(), Old);
    ASSERT_EQ(Verw.LBFonts->count(), 1);
    EXPECT_TRUE(Verw.LBFonts->item(0)->isSelected());
    EXPECT_TRUE(Verw.BtnBearbeiten->isEnabled());

    // an existing font is edited in place and saved without a name asked
    TDlgGraphicFonts::ChooseSaveName = [](QWidget*, const QString&, QString&) {
        ADD_FAILURE() << "asked for a name";
        return false;
    };
    TDlgGraphicFonts::RunModal = [&](TDlgGraphicFonts* E) {
        EXPECT_EQ(E->windowTitle(), "Grafikschrift \"Test\" verwalten ...");
        EXPECT_TRUE(E->Frames(1)->HasPicture());
        E->Frames(1)->RemovePicture();
        EXPECT_TRUE(E->CanClose());
        EXPECT_TRUE(E->Save());
        return mrDlgYes;
    };
    Verw.Edit();
    EXPECT_EQ(Old->CharInfos(1), nullptr);
    EXPECT_TRUE(Asked.isEmpty());
}

} // namespace

} // namespace GraphicFontEditorsTest
