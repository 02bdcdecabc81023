// The viewer's services: colour texts and leading texts, button pictures, the options file with
// window placement, the keyword lists, the navigation history and the window classes' windows.

#include "ViewerSupport.h"

#include "foundation/MyMemIniFile.h"
#include "foundation/StringList.h"
#include "graphics/Colors.h"
#include "graphics/MyImgList.h"
#include "platform/win/WorkArea.h"
#include "viewer/ButtonImages.h"
#include "viewer/DataModule.h"
#include "viewer/HelpFile.h"
#include "viewer/HelpViewFrm.h"
#include "viewer/KeywordStuff.h"
#include "viewer/Navigation.h"
#include "viewer/TopicStuff.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/ViewerOptions.h"
#include "viewer/WindowFormClass.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- colour and leading texts

TEST(ColourTexts, HtmlColoursAndLeadingTexts)
{
    // The row for "red" takes its expected value from this call, so the assertion first rules out
    // clDefault, the answer for unreadable text. Without it the rows "red" and "RED" would also
    // pass if names were not known at all.
    const TColor red = HtmlToColor(QStringLiteral("red"));
    ASSERT_NE(red, clDefault);
    struct Case
    {
        const char* Text;
        TColor Expected;
    };
    // A TColor keeps red in its lowest byte, so "#FF0000" becomes 0x000000FF. "#fff" is not
    // widened to white: its digits are read as the number 0x000FFF, that is red 00, green 0F, blue
    // FF, which gives 0x00FF0F00.
    const Case cases[] = {
        {"#FF0000", 0x000000FF}, {"red", red}, {"RED", red}, {"#xyz", clDefault}, {"", clDefault},
        {"*", clNone},           {"#20000000", clDefault}, {"#fff", 0x00FF0F00},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlToColor(QString::fromUtf8(c.Text)), c.Expected) << c.Text;

    // The second argument stands in when the first is clDefault: 0x00FF0000 has its blue byte set
    // and is written as "#0000FF". If both are clDefault the text is empty.
    EXPECT_EQ(ColorToHtml(clDefault, 0x00FF0000), QStringLiteral("#0000FF"));
    EXPECT_EQ(ColorToHtml(clDefault, clDefault), QString());
    EXPECT_EQ(ColorToHtml(clNone, 0), QStringLiteral("*"));
    // The top byte has no influence on the text, so 0x0F123456 and 0x00123456 give the same one.
    // The next check shows the byte order: 56 is red and comes first.
    EXPECT_EQ(ColorToHtml(0x0F123456, 0), ColorToHtml(0x00123456, 0));
    EXPECT_EQ(ColorToHtml(0x00123456, 0), QStringLiteral("#563412"));

    // All of the first four characters must exist and agree. "div" therefore does not even match
    // itself at length 4, while "divC" and "divCx" match because the fifth character is not looked
    // at.
    EXPECT_FALSE(SameLeadingText(QStringLiteral("div"), QStringLiteral("divC"), 4));
    EXPECT_FALSE(SameLeadingText(QStringLiteral("div"), QStringLiteral("div"), 4));
    EXPECT_TRUE(SameLeadingText(QStringLiteral("divC"), QStringLiteral("divCx"), 4));
    EXPECT_FALSE(SameLeadingText(QStringLiteral("divE1"), QStringLiteral("divC1"), 4));
}

// ---------------------------------------------------------------- button pictures

QByteArray Encoded(const QImage& Image, const char* Format)
{
    // The buffer owns its byte array and the function returns that array by value, so the bytes
    // outlive the buffer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, Format);
    return buffer.data();
}

// 22 x 22 (the lists' size): magenta ground, a black square in the middle.
QImage Square()
{
    // RGB32 stores no transparency, so a transparent pixel found later in a picture loaded from
    // this one must come from the mask colour.
    QImage image(22, 22, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    // Black covers 6 to 15 in both directions. The tests rely on this: (10, 10) lies in the
    // square, while (3, 3) and (0, 21) lie on the magenta ground.
    for (int y = 6; y < 16; ++y)
        for (int x = 6; x < 16; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

QImage Filled(QRgb Colour)
{
    // ARGB32 keeps the alpha value, which the half-transparent test picture (alpha 128) needs in
    // order to survive the way through PNG.
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Colour);
    return image;
}

// Opens a help file with four extra pictures and lends the global DataModule1 a data module whose
// image lists the tests can inspect.
class ButtonImagesTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // The global points at a member of the fixture. TearDown sets it back to nullptr before
        // the fixture and its Data are destroyed, so no later test finds a dangling pointer.
        DataModule1 = &Data;
        TMembers members = StandardMembers();
        // The members carry the folder "images\" in their names, while the tests pass LoadImage
        // the bare file name. "Gross.BMP" has an upper-case extension to check that it is treated
        // as a bitmap too.
        members.emplace_back("images\\Quadrat.bmp", Encoded(Square(), "BMP"));
        members.emplace_back("images\\Gross.BMP", Encoded(Square(), "BMP"));
        members.emplace_back("images\\Halb.png", Encoded(Filled(qRgba(200, 0, 0, 128)), "PNG"));
        members.emplace_back("images\\Gruen.png", Encoded(Filled(qRgb(0, 160, 0)), "PNG"));
        ASSERT_TRUE(HelpFile->Open(MakeFile(members)));
    }
    void TearDown() override
    {
        DataModule1 = nullptr;
        ViewerTest::TearDown();
    }
    static void ExpectMasked(const QImage& Picture)
    {
        // A fatal assertion leaves this helper but not the calling test; here it keeps the pixel
        // reads below from going outside a picture of the wrong size.
        ASSERT_EQ(Picture.size(), QSize(22, 22));
        // Two ground pixels, the bottom left corner and one further in, must be fully transparent,
        // and the square must stay opaque black.
        EXPECT_EQ(qAlpha(Picture.pixel(0, 21)), 0);
        EXPECT_EQ(qAlpha(Picture.pixel(3, 3)), 0);
        EXPECT_EQ(Picture.pixel(10, 10), qRgba(0, 0, 0, 255));
    }
    TDataModule1 Data;
};

TEST_F(ButtonImagesTest, BitmapsLoseTheirMaskColourOtherPicturesStayAsTheyAre)
{
    TMyImageList* menu = Data.ILMenu;
    // The list already holds pictures of its own, so the test counts from here: the first picture
    // loaded gets the index "fixed", and five loads end at fixed + 5.
    const int32_t fixed = menu->Count();
    struct Case
    {
        const char* ID;
        const char* Name;
        const char* Mask;
    };
    // The same magenta ground must vanish whether the mask is given as "@" or as the colour
    // "#FF00FF".
    for (const Case& c : {Case{"at", "Quadrat.bmp", "@"}, Case{"hex", "Quadrat.bmp", "#FF00FF"},
                          Case{"upper", "Gross.BMP", "@"}}) {
        SCOPED_TRACE(c.ID);
        ToolbarButtonImages->LoadImage(c.ID, c.Name, c.Mask);
        // The IDs were stored in lower case and are looked up in upper case, so the search must
        // ignore case.
        const TButtonImage* entry = ToolbarButtonImages->FindImage(QString::fromUtf8(c.ID).toUpper());
        // A failed search gives the shared object NoButtonImage, not a null pointer, so callers
        // can ask it for ImageIdx and get -1.
        ASSERT_NE(entry, NoButtonImage);
        ExpectMasked(menu->Image(entry->ImageIdx()));
    }
    // Without a readable mask colour nothing turns transparent.
    ToolbarButtonImages->LoadImage("plain", "Quadrat.bmp", "");
    const QImage plain = menu->Image(ToolbarButtonImages->FindImage("plain")->ImageIdx());
    // qRgb has alpha 255, so this comparison also proves that the magenta ground stayed opaque.
    EXPECT_EQ(plain.pixel(0, 21), qRgb(255, 0, 255));
    EXPECT_EQ(plain.pixel(10, 10), qRgb(0, 0, 0));
    ToolbarButtonImages->LoadImage("png", "Halb.png", "@");
    const int32_t png = ToolbarButtonImages->FindImage("png")->ImageIdx();
    // The mask "@" was passed for the PNG as well, yet the picture must come back unchanged with
    // its alpha of 128: the mask colour applies to bitmaps.
    EXPECT_EQ(menu->Image(png), Filled(qRgba(200, 0, 0, 128)));
    EXPECT_EQ(menu->Count(), fixed + 5);

    // Loaded again: the same index shows the new picture.
    ToolbarButtonImages->LoadImage("at", "Gruen.png", "");
    // Loading under a known ID replaces the picture in place. Whoever kept the index from the
    // first load sees the green picture without asking again.
    EXPECT_EQ(menu->Count(), fixed + 5);
    EXPECT_EQ(ToolbarButtonImages->FindImage("at")->ImageIdx(), fixed);
    EXPECT_EQ(menu->Image(fixed).pixel(5, 5), qRgb(0, 160, 0));

    // A picture the help file lacks loads nothing.
    ToolbarButtonImages->LoadImage("fehlt", "Fehlt.png", "");
    EXPECT_EQ(ToolbarButtonImages->FindImage("fehlt"), NoButtonImage);
    EXPECT_EQ(NoButtonImage->ImageIdx(), -1);
    EXPECT_EQ(menu->Count(), fixed + 5);
    // There are five entries, for at, hex, upper, plain and png. Neither the second load of "at"
    // nor the failed load of "fehlt" added one.
    EXPECT_EQ(ToolbarButtonImages->Count(), 5);
    ToolbarButtonImages->Clear();
    EXPECT_EQ(ToolbarButtonImages->FindImage("at"), NoButtonImage);
    // Clear forgets the IDs but leaves the pictures in the image list, so the indexes already
    // handed out still lead to a picture.
    EXPECT_EQ(menu->Count(), fixed + 5);
}

TEST_F(ButtonImagesTest, TheFiveArgumentFormFillsBothListsAtOneIndex)
{
    // The disabled list starts shorter; the pair still shares its index.
    Data.ILMButtonsE->SetCount(1);
    // After the ID come picture and mask for ILMButtonsE, then picture and mask for ILMButtonsD.
    // One entry holds a single index for both lists, so the two pictures have to land at the same
    // position.
    MacroButtonImages->LoadImage("a", "Halb.png", "", "Gruen.png", "");
    MacroButtonImages->LoadImage("b", "Quadrat.bmp", "#FF00FF", "Gruen.png", "");
    const TButtonImage* b = MacroButtonImages->FindImage("b");
    ASSERT_NE(b, NoButtonImage);
    // "b" directly follows "a" even though the lists began with different lengths; the shorter one
    // has to be filled up before the first pair is stored.
    EXPECT_EQ(b->ImageIdx(), MacroButtonImages->FindImage("a")->ImageIdx() + 1);
    ExpectMasked(Data.ILMButtonsE->Image(b->ImageIdx()));
    EXPECT_EQ(Data.ILMButtonsD->Image(b->ImageIdx()).pixel(0, 0), qRgb(0, 160, 0));
    EXPECT_EQ(Data.ILMButtonsE->Count(), Data.ILMButtonsD->Count());
    // A macro picture that went into the menu list by mistake would show up here as a changed
    // count.
    EXPECT_EQ(Data.ILMenu->Count(), 24);
}

// ---------------------------------------------------------------- options file

QString ReadText(const QString& Path)
{
    QFile file(Path);
    // A file that cannot be opened reads as empty text, so a missing options file shows up in a
    // test as missing lines.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // A leading byte order mark is dropped; otherwise it would stick to the first line and
    // "[winclass-main]" would not compare equal.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void WriteText(const QString& Path, const QString& Text)
{
    // The folder is created first, because a test may write its options file before the viewer has
    // made the user folder.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile file(Path);
    // A fatal assertion needs a function without a return value, and it ends this helper, not the
    // test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Text.toUtf8());
}

QStringList Lines(const QString& Text)
{
    // Both line endings are accepted and empty lines are dropped, so tests can compare and count
    // lines without regard to blank lines between sections.
    QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r?\n")));
    lines.removeAll(QString());
    return lines;
}

// Opens "Handbuch.zyc" with the topics 1, 5 and 12 and keeps window class 0 at hand, the class
// whose options section is [winclass-main].
class OptionsTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        InstallViewerServices();
        TMembers members = With(StandardMembers(), QStringLiteral("Topics.data"),
                                TopicsMember({{1, "Start", 0, "Startseite"},
                                              {5, "Fuenf", 50, "Thema fünf"},
                                              {12, "Zwoelf", 120, "Thema zwölf"}},
                                             1));
        members.emplace_back("topics\\5.html", TopicHtml("fünf"));
        members.emplace_back("topics\\12.html", TopicHtml("zwölf"));
        ASSERT_TRUE(HelpFile->Open(MakeFile(members, QStringLiteral("Handbuch.zyc"))));
        WindowClasses->Read();
        Topics->Read();
        // GetClass must yield a TWinFormClass here; for another kind the cast gives null. The
        // fatal assertion in SetUp then keeps the test body from running with that null pointer.
        WinClass = dynamic_cast<TWinFormClass*>(WindowClasses->GetClass(0));
        ASSERT_NE(WinClass, nullptr);
    }
    QString Stored(const QString& Text)
    {
        // The options in use are ended before the file is replaced, so nothing DoneOptions does
        // with the file can overwrite the new text. The options are not opened again here:
        // LoadFavorites and LoadWinPlacement are called straight after this and have to open them
        // on their own.
        DoneOptions();
        WriteText(OptionsFileName(), Text);
        return OptionsFileName();
    }
    TWinFormClass* WinClass = nullptr;
};

TEST_F(OptionsTest, TheFileSitsInTheUserFolderNamedAfterTheHelpFile)
{
    EXPECT_EQ(OptionsFileName(), GetUserDataDir() + QStringLiteral("Handbuch.opt"));
    EXPECT_TRUE(OptionsFileName().startsWith(Path("config")));
    // Another folder, the same name: the same file.
    ASSERT_TRUE(QDir().mkpath(Path("anders")));
    // The file name alone decides, so help files of the same name in different folders share one
    // options file.
    ASSERT_TRUE(QFile::copy(Path("Handbuch.zyc"), Path("anders/Handbuch.zyc")));
    ASSERT_TRUE(HelpFile->Open(Path("anders/Handbuch.zyc")));
    EXPECT_EQ(OptionsFileName(), GetUserDataDir() + QStringLiteral("Handbuch.opt"));
}

TEST_F(OptionsTest, AClosedWindowLeavesItsStateInTheOrderOfTheKeys)
{
    DoneOptions();
    OpenOptions();
    struct Case
    {
        QRect Geometry;
        bool Navigation;
        int Page;
        bool Mark;
        QStringList Expected;
    };
    // The lists are compared in order, so the sequence of the keys counts as well, with WinHeight
    // before WinWidth. The first case also shows that a hidden navigation still stores its width
    // of 300.
    const Case cases[] = {
        {QRect(50, 60, 700, 500), false, 2, false,
         {"[winclass-main]", "WinState=1", "WinLeft=50", "WinTop=60", "WinHeight=500", "WinWidth=700",
          "NavVisible=0", "NavWidth=300", "TabIndex=2", "MarkSearch=0"}},
        {QRect(20, 30, 720, 480), true, 3, true,
         {"[winclass-main]", "WinState=1", "WinLeft=20", "WinTop=30", "WinHeight=480", "WinWidth=720",
          "NavVisible=1", "NavWidth=300", "TabIndex=3", "MarkSearch=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Page);
        DoneOptions();
        // The old file is removed while the options are closed. Otherwise the lines of the
        // previous case could still be there when the next one is compared.
        QFile::remove(OptionsFileName());
        OpenOptions();
        {
            // The inner block matters: the window writes its state when it goes away at the
            // closing brace, and the file is read after that.
            TFrmHelpView view;
            view.InitForm(WinClass);
            // Lets events still pending from InitForm run first, so that they do not disturb the
            // sizes set below.
            QCoreApplication::processEvents();
            view.SetNavWidth(300);
            if (!c.Navigation)
                view.HideNavigation();
            view.PCNavigation()->setCurrentIndex(c.Page);
            view.SetMarkSearch(c.Mark);
            view.setGeometry(c.Geometry);
        }
        EXPECT_EQ(Lines(ReadText(OptionsFileName())), c.Expected);
    }
    SaveZoom();
    // The window section of the last case fills the first ten lines, the header and nine keys.
    // mid(10) skips them and leaves what SaveZoom added.
    EXPECT_EQ(Lines(ReadText(OptionsFileName())).mid(10), QStringList({"[globals]", "Zoom=" + QString::number(Main::ZoomPercent)}));
}

TEST_F(OptionsTest, FavouritesAreFilerBytesAndLoseTopicsThatAreGone)
{
    DoneOptions();
    OpenOptions();
    TStringList favourites;
    favourites.AddObject("zwölf", Topics->GetTopic(12));
    favourites.AddObject("fünf", Topics->GetTopic(5));
    SaveFavorites(&favourites);
    // Count 2, then 12 and 5, each a one-byte integer value.
    const QByteArray bytes = RawValue::Int(2) + RawValue::Int(12) + RawValue::Int(5);
    // The bytes are stored as upper-case hexadecimal digits. The text read back below uses
    // lower-case digits, so loading must accept both.
    EXPECT_TRUE(Lines(ReadText(OptionsFileName())).contains("Favorites=" + QString::fromLatin1(bytes.toHex().toUpper())));

    // Three numbers are stored, 12, 99 and 5. There is no topic 99, so two favourites remain and 5
    // moves up to index 1.
    Stored("[globals]\nFavorites=" + QString::fromLatin1((RawValue::Int(3) + RawValue::Int(12) + RawValue::Int(99)
                                                          + RawValue::Int(5)).toHex()) + "\n");
    TStringList loaded;
    LoadFavorites(&loaded);
    ASSERT_EQ(loaded.Count(), 2);
    // The file holds numbers and no texts, so the entry returns with the topic's caption "Thema
    // zwölf", not with the "zwölf" it was saved under.
    EXPECT_EQ(loaded.Strings(0), QStringLiteral("Thema zwölf"));
    EXPECT_EQ(loaded.Objects(1), Topics->GetTopic(5));

    // A count larger than the bytes left reads nothing; a missing value gives no favourites.
    Stored("[globals]\nFavorites=" + QString::fromLatin1((Written([](TWriter& w) { w.WriteInteger(0x7FFFFFFF); })
                                                          + RawValue::Int(12)).toHex()) + "\n");
    // The list still holds the two favourites from above; a count of 0 shows that loading also
    // empties it when nothing can be read.
    LoadFavorites(&loaded);
    EXPECT_EQ(loaded.Count(), 0);
    Stored("[globals]\nZoom=130\n");
    LoadFavorites(&loaded);
    EXPECT_EQ(loaded.Count(), 0);
    // The zoom reaches Main::ZoomPercent through OpenOptions, not through LoadFavorites.
    OpenOptions();
    EXPECT_EQ(Main::ZoomPercent, 130);
}

TEST_F(OptionsTest, AStoredStateComesBackAndTheClassPlacesTheWindowWithoutOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        const char* Name;
        QString Text;
        bool Stored;
        bool Maximised;
        int Page;
        bool Navigation;
    };
    const QString base = "[winclass-main]\nWinLeft=40\nWinTop=30\nWinWidth=500\nWinHeight=400\n";
    // WinLeft=-1 counts as no stored state, so the TabIndex=2 beside it is ignored too and page 0
    // is shown. State 2 brings back position and page but not the minimised window, state 3
    // maximises, and a page out of range such as 7 becomes 0. Without NavVisible the navigation is
    // shown.
    const Case cases[] = {
        {"none", "", false, false, 0, true},
        {"left -1", "[winclass-main]\nWinLeft=-1\nWinTop=30\nTabIndex=2\n", false, false, 0, true},
        {"minimised", base + "WinState=2\nTabIndex=1\nNavVisible=0\n", true, false, 1, false},
        {"maximised", base + "WinState=3\nTabIndex=3\n", true, true, 3, true},
        {"page 2", base + "TabIndex=2\n", true, false, 2, true},
        {"page 7", base + "TabIndex=7\n", true, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The view of the previous round has stored its own state on closing, so the file is
        // written afresh for each case.
        Stored(c.Text);
        TFrmHelpView view;
        // InitForm has not run yet, so the test itself gives the view the name that belongs to the
        // section [winclass-main].
        view.setObjectName("main");
        EXPECT_EQ(LoadWinPlacement(&view), c.Stored);
        DoneOptions();
        // LoadWinPlacement has already worked with the options, so the text is stored a second
        // time and InitForm starts from the same file.
        Stored(c.Text);
        view.InitForm(WinClass);
        EXPECT_FALSE(view.isMinimized());
        EXPECT_EQ(view.isMaximized(), c.Maximised);
        EXPECT_EQ(view.PCNavigation()->currentIndex(), c.Page);
        EXPECT_EQ(view.NavigationVisible(), c.Navigation);
        // A maximised window reports the maximised size as its geometry; the stored rectangle is
        // then found in normalGeometry.
        const QRect normal = c.Maximised ? view.normalGeometry() : view.geometry();
        // A stored rectangle is taken as it stands, in pixels. The numbers of the window class,
        // 10, 20, 400 and 300, are scaled to the screen's resolution first.
        if (c.Stored)
            EXPECT_EQ(normal, QRect(40, 30, 500, 400));
        else
            EXPECT_EQ(normal, QRect(ScaleDpi(10), ScaleDpi(20), ScaleDpi(400), ScaleDpi(300)));
    }

    // Off every screen: moved onto the nearest.
    Stored("[winclass-main]\nWinLeft=9000\nWinTop=7000\nWinWidth=400\nWinHeight=300\n");
    TFrmHelpView view;
    view.InitForm(WinClass);
    EXPECT_TRUE(screen.contains(view.geometry())) << view.geometry().x() << "," << view.geometry().y();
    // The window is moved, not shrunk: its size stays 400 x 300.
    EXPECT_EQ(view.geometry().size(), QSize(400, 300));
}

TEST(WindowPlacement, ARectangleOffEveryAreaLandsOnTheNearest)
{
    // Two areas side by side with different heights: x runs from 0 to 999 in the first and from
    // 1000 to 2199 in the second.
    const QList<QRect> areas = {QRect(0, 0, 1000, 800), QRect(1000, 0, 1200, 900)};
    EXPECT_EQ(OntoNearestArea(QRect(100, 100, 300, 200), areas), QRect(100, 100, 300, 200));
    // This rectangle sticks out of the first area to the right and below, but it touches an area,
    // so it stays where it is.
    EXPECT_EQ(OntoNearestArea(QRect(990, 700, 300, 200), areas), QRect(990, 700, 300, 200));
    // The second area is nearest. Its right edge allows x = 1000 + 1200 - 300 = 1900, and y = 100
    // already fits.
    EXPECT_EQ(OntoNearestArea(QRect(3000, 100, 300, 200), areas), QRect(1900, 100, 300, 200));
    EXPECT_EQ(OntoNearestArea(QRect(-900, -500, 300, 200), areas), QRect(0, 0, 300, 200));
    // Left and below at once: x rises to 0 and y drops to 800 - 200 = 600.
    EXPECT_EQ(OntoNearestArea(QRect(-500, 5000, 300, 200), areas), QRect(0, 600, 300, 200));
    // A rectangle larger than the area keeps its size and is placed at the area's top left corner.
    EXPECT_EQ(OntoNearestArea(QRect(5000, 5000, 2000, 2000), areas), QRect(1000, 0, 2000, 2000));
    // Without areas there is nothing to move onto, and the rectangle comes back unchanged.
    EXPECT_EQ(OntoNearestArea(QRect(5, 5, 10, 10), {}), QRect(5, 5, 10, 10));
}

// ---------------------------------------------------------------- keywords

void KeywordRecord(TWriter& w, int32_t ID, const QString& Name, std::initializer_list<int32_t> TopicNrs)
{
    // A record is the ID, the name, the number of topics and then the topic numbers. The count of
    // sub-keywords is not part of it: after a main keyword the caller writes that count, and the
    // sub-keywords follow as records of the same form.
    w.WriteInteger(ID);
    w.WriteString(Name);
    w.WriteInteger(int32_t(TopicNrs.size()));
    for (const int32_t nr : TopicNrs)
        w.WriteInteger(nr);
}

QByteArray KeywordsMember()
{
    return Written([](TWriter& w) {
        // The list starts with the number of main keywords; their sub-keywords are not included in
        // it.
        w.WriteInteger(int32_t(6));
        KeywordRecord(w, 1, "Drucken", {1, 3});
        w.WriteInteger(int32_t(2));
        // The IDs of sub-keywords start at 1 again under each main keyword, so a sub-keyword is
        // identified by two IDs, its parent's and its own.
        KeywordRecord(w, 1, "Druckbild", {3});
        KeywordRecord(w, 2, "Vorschau", {3});
        KeywordRecord(w, 2, "Layout", {2});
        w.WriteInteger(int32_t(2));
        KeywordRecord(w, 1, "Seitenrand", {3});
        KeywordRecord(w, 2, "Raster", {1});
        KeywordRecord(w, 3, "Farbe", {1});
        w.WriteInteger(int32_t(1));
        KeywordRecord(w, 1, "rot", {2});
        KeywordRecord(w, 4, "Leer", {});
        w.WriteInteger(int32_t(0));
        KeywordRecord(w, 5, "Minus", {2});
        w.WriteInteger(int32_t(-1));
        // Topic 1 stands here twice and topic 99 does not exist, for the checks on doubled and
        // missing topics.
        KeywordRecord(w, 6, "Etiketten", {1, 1, 99});
        w.WriteInteger(int32_t(1));
        // Differs from the main keyword "Drucken" in case alone, so a search for "drucken" can
        // meet both.
        KeywordRecord(w, 1, "drucken", {2});
    });
}

// The tree as lines: a child indented, an expanded node marked "+".
QStringList TreeLines(const QTreeWidget& Tree)
{
    QStringList lines;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = Tree.topLevelItem(i);
        // The mark needs children as well as the expanded state, so a keyword without sub-keywords
        // appears without "+" either way.
        lines << node->text(0) + (node->isExpanded() && node->childCount() ? "+" : "");
        for (int k = 0; k < node->childCount(); ++k)
            lines << "  " + node->child(k)->text(0);
    }
    return lines;
}

QStringList Texts(const TStrings& List)
{
    QStringList out;
    for (int32_t i = 0; i < List.Count(); ++i)
        out << List.Strings(i);
    return out;
}

// Loads keywords, ALinks and topics from one help file, with the ALinks member in the same record
// format as the keywords.
class KeywordsTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        TMembers members = With(StandardMembers(), "Keywords.data", KeywordsMember());
        members = With(members, "ALinks.data", Written([](TWriter& w) {
                           w.WriteInteger(int32_t(1));
                           KeywordRecord(w, 7, "Anker", {2});
                           w.WriteInteger(int32_t(0));
                       }));
        ASSERT_TRUE(HelpFile->Open(MakeFile(members)));
        Keywords->Read();
        ALinks->Read();
        Topics->Read();
        // AfterLoad comes last: the keyword lists were read before the topics, and their topic
        // numbers can be matched to topics once Topics is filled.
        Keywords->AfterLoad();
        ALinks->AfterLoad();
    }
    QTreeWidget Tree;
};

TEST_F(KeywordsTest, ListsReadTheirRecordsAndBindTopics)
{
    ASSERT_EQ(Keywords->Count(), 6);
    EXPECT_EQ(ALinks->Count(), 1);
    EXPECT_EQ(ALinks->FindMainKeyword(7)->Name(), QStringLiteral("Anker"));
    // "leer" finds "Leer", so case is ignored. A sub-keyword count of 0, as here, and one of -1,
    // as for "Minus", both leave SubKeywords null, so callers must test for that.
    EXPECT_EQ(Keywords->FindMainKeyword("leer")->SubKeywords(), nullptr);
    EXPECT_EQ(Keywords->FindMainKeyword("Minus")->SubKeywords(), nullptr);
    EXPECT_EQ(Keywords->FindMainKeyword("Minus")->Count(), 1);
    // After count -1 the next main keyword follows at once.
    EXPECT_EQ(Keywords->FindKeyword(6, 1)->FullName(), QStringLiteral("Etiketten, drucken"));
    // A second ID of 0 means the main keyword itself; an unknown main ID gives null.
    EXPECT_EQ(Keywords->FindKeyword(6, 0)->Name(), QStringLiteral("Etiketten"));
    EXPECT_EQ(Keywords->FindKeyword(9, 0), nullptr);

    struct Find
    {
        const char* Text;
        const char* Found;
    };
    // The comma separates main keyword and sub-keyword. A space after it may be missing, but one
    // before it spoils the match. If the sub-keyword is unknown the result is null, not the main
    // keyword.
    for (const Find& f : {Find{"Farbe, rot", "Farbe, rot"}, Find{"Farbe,rot", "Farbe, rot"},
                          Find{"Farbe , rot", nullptr}, Find{"LAYOUT", "Layout"}, Find{"Layout, Gitter", nullptr}}) {
        const TKeyword* k = Keywords->FindKeyword(QString::fromUtf8(f.Text));
        // A null result is compared as an empty text; Qt treats a null QString and an empty one as
        // equal.
        EXPECT_EQ(k ? k->FullName() : QString(), QString::fromUtf8(f.Found ? f.Found : "")) << f.Text;
    }

    // The missing topic is dropped; the one listed twice comes once into a found list.
    const TMainKeyword* labels = Keywords->FindMainKeyword("Etiketten");
    // Of the numbers 1, 1 and 99 the last is dropped, so the remaining entries must all be topic
    // 1.
    for (int32_t i = 0; i < labels->Count(); ++i)
        EXPECT_EQ(labels->GetTopic(i), Topics->GetTopic(1));
    TStringList found;
    Keywords->SearchTopics("etiketten", false, found);
    EXPECT_EQ(Texts(found), QStringList({"Startseite"}));
    EXPECT_TRUE(labels->HasTopic(Topics->GetTopic(1)));
    // Both remaining entries are topic 1, so there is no other one. "Drucken" has topic 3 besides
    // topic 1, and the answer there is true.
    EXPECT_FALSE(labels->HasOtherTopicAs(Topics->GetTopic(1)));
    EXPECT_TRUE(Keywords->FindMainKeyword("Drucken")->HasOtherTopicAs(Topics->GetTopic(1)));
    EXPECT_EQ(TopicsCount(nullptr), 0);

    // Lists of a keyword's topics: by caption or by name, all, the others, or those missing.
    const TMainKeyword* printing = Keywords->FindMainKeyword("Drucken");
    QListWidget list;
    const auto items = [&list] {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << list.item(i)->text();
        return out;
    };
    printing->FillTopics(&list, true);
    // Sorted by text, not in the order 1, 3 of the record. The flag true selects captions, false
    // the names.
    EXPECT_EQ(items(), QStringList({"Felder", "Startseite"}));
    printing->FillOtherTopics(&list, Topics->GetTopic(3), false);
    EXPECT_EQ(items(), QStringList({"Start"}));
    printing->FillTopicItems(&list, false);
    // FillTopicItems keeps the order of the record: topic 1, "Start", comes before topic 3,
    // "Felder".
    EXPECT_EQ(items(), QStringList({"Start", "Felder"}));
    TStringList names;
    // An old entry is put in first to show that FillTopics replaces the contents of the list.
    names.AddObject("alt", nullptr);
    printing->FillTopics(names, false);
    EXPECT_EQ(Texts(names), QStringList({"Felder", "Start"}));
    EXPECT_EQ(TopicsCount(Keywords->FindMainKeyword("Leer")), 0);

    // Exact: the main keyword only; otherwise main and sub-keywords that contain the text.
    found.Clear();
    Keywords->SearchTopics("drucken", true, found);
    EXPECT_EQ(Texts(found), QStringList({"Felder", "Startseite"}));
    found.Clear();
    Keywords->SearchTopics("drucken", false, found);
    // The inexact search also meets the sub-keyword "drucken" under "Etiketten", which adds topic
    // 2. Its caption stands last although it would sort first: the found list is sorted within a
    // keyword's topics, not as a whole.
    EXPECT_EQ(Texts(found), QStringList({"Felder", "Startseite", "Drucken und Blätter"}));
}

TEST_F(KeywordsTest, TheTreeShowsAllFilteredOrTheKeywordsOfATopic)
{
    Keywords->FillTreeView(&Tree);
    // Both levels are sorted by name: "Layout" stores Seitenrand before Raster, but the tree shows
    // Raster first.
    EXPECT_EQ(TreeLines(Tree), QStringList({"Drucken+", "  Druckbild", "  Vorschau", "Etiketten+", "  drucken",
                                            "Farbe+", "  rot", "Layout+", "  Raster", "  Seitenrand", "Leer",
                                            "Minus"}));
    EXPECT_EQ(NodeKeyword(Tree.topLevelItem(0)), Keywords->FindMainKeyword(1));
    EXPECT_EQ(Tree.currentItem(), nullptr);

    struct Case
    {
        const char* Filter;
        const char* Lowered;
        QStringList Lines;
    };
    // "Druck" keeps the matching child Druckbild and leaves out Vorschau. "Etiketten" does not
    // match itself but stays as the parent of "drucken".
    const Case cases[] = {
        {"Druck", "druck", {"Drucken", "  Druckbild", "Etiketten+", "  drucken"}},
        {"rand", "rand", {"Layout+", "  Seitenrand"}},
        {"ROT", "rot", {"Farbe+", "  rot"}},
        {"Lee", "lee", {"Leer"}},
        {"nichts", "nichts", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        // FillTreeView writes the lowered text back into its argument, so a variable of its own is
        // needed here.
        QString filter = QString::fromUtf8(c.Filter);
        Keywords->FillTreeView(&Tree, filter);
        EXPECT_EQ(filter, QString::fromUtf8(c.Lowered));
        // The expansion marks are removed on both sides. Expansion is checked separately below,
        // and there for the first node where the case expects it.
        EXPECT_EQ(TreeLines(Tree).join('|').remove('+'), c.Lines.join('|').remove('+'));
        if (!c.Lines.isEmpty() && c.Lines.first().endsWith('+')) {
            EXPECT_TRUE(Tree.topLevelItem(0)->isExpanded());
        }
    }

    // By topic: Seitenrand has topic 3, but Layout has not.
    Keywords->FillTreeView(&Tree, Topics->GetTopic(3));
    // Both sub-keywords of "Drucken" have topic 3, as has "Drucken" itself. A main keyword without
    // the topic is left out along with its children.
    EXPECT_EQ(TreeLines(Tree).join('|').remove('+'), QStringLiteral("Drucken|  Druckbild|  Vorschau"));
}

TEST_F(KeywordsTest, CountsBeyondTheBytesLeftAndDamagedRecordsRaise)
{
    const QByteArray cases[] = {
        Written([](TWriter& w) { w.WriteInteger(int32_t(0x7FFFFFFF)); }),
        Written([](TWriter& w) {
            w.WriteInteger(int32_t(1));
            w.WriteInteger(int32_t(1));
            w.WriteString("Viel");
            // The record announces 100000000 topics, but one number follows.
            w.WriteInteger(int32_t(100000000));
            w.WriteInteger(int32_t(1));
        }),
        Written([](TWriter& w) {
            w.WriteInteger(int32_t(1));
            KeywordRecord(w, 1, "Haupt", {1});
            // The same for the sub-keywords: 50000000 are announced and the data ends here.
            w.WriteInteger(int32_t(50000000));
        }),
        Written([](TWriter& w) {
            // Two main keywords are announced, but the data ends after the first record, before
            // its sub-keyword count.
            w.WriteInteger(int32_t(2));
            KeywordRecord(w, 1, "Haupt", {1});
        }),
    };
    for (const QByteArray& bytes : cases) {
        ASSERT_TRUE(HelpFile->Open(MakeFile(With(StandardMembers(), "Keywords.data", bytes), "Kaputt.zyc")));
        EXPECT_THROW(Keywords->Read(), EReadError);
    }
    ASSERT_TRUE(HelpFile->Open(MakeFile(Without(StandardMembers(), "ALinks.data"), "Ohne.zyc")));
    // A help file without the member raises the same error; it does not count as an empty list.
    EXPECT_THROW(ALinks->Read(), EReadError);
}

// ---------------------------------------------------------------- history

TEST(NavHistory, BackThenANewTopicDropsWhatFollowed)
{
    // The vector owns the topics and the histories below hold plain pointers. It is declared first
    // and so destroyed last, after both histories.
    std::vector<std::unique_ptr<TTopic>> topics;
    for (int i = 0; i < 9; ++i)
        topics.push_back(std::make_unique<TTopic>(i + 1, QString::number(i + 1)));
    TTopic *a = topics[0].get(), *b = topics[1].get(), *c = topics[2].get(), *d = topics[3].get();
    TNavHistory history;
    EXPECT_EQ(history.CurrentTopic(), nullptr);
    EXPECT_EQ(history.PrevTopic(), nullptr);
    for (TTopic* t : {a, b, c})
        history.AddTopic(t);
    // The position is at c after the three additions, so the first step back gives b. At a the
    // next step gives null and the position stays at a.
    EXPECT_EQ(history.PrevTopic(), b);
    EXPECT_EQ(history.PrevTopic(), a);
    EXPECT_EQ(history.PrevTopic(), nullptr);
    EXPECT_EQ(history.CurrentTopic(), a);
    EXPECT_TRUE(history.CanDoNext());
    // The position is a, so adding d drops b and c and leaves a, d.
    history.AddTopic(d);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Item(0), a);
    EXPECT_EQ(history.Item(1), d);
    EXPECT_FALSE(history.CanDoNext());
    EXPECT_TRUE(history.CanDoPrev());
    EXPECT_EQ(history.NextTopic(), nullptr);

    // The same topic twice is kept twice; the ninth entry grows the array to 16.
    TNavHistory row;
    row.AddTopic(a);
    row.AddTopic(a);
    EXPECT_EQ(row.Count(), 2);
    for (int i = 2; i < 9; ++i)
        row.AddTopic(topics[size_t(i)].get());
    EXPECT_EQ(row.Count(), 9);
    EXPECT_EQ(row.Capacity(), 16);
}

class ServicesMainTest : public ViewerMainTest
{
protected:
    void SetUp() override
    {
        ViewerMainTest::SetUp();
        InstallViewerServices();
    }
};

TEST_F(ServicesMainTest, BackAndForwardWalkTheWindowsHistoryWithoutAddingToIt)
{
    StartWith(MakeFile(StandardMembers()));
    TFrmHelpView* window = FrmMain->MainForm();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->AcBack->isVisible());
    EXPECT_TRUE(window->AcForward->isVisible());
    // The flag true enters the topic in the window's history. With the start page the history then
    // holds 1, 2 and 3.
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(2), true));
    ASSERT_TRUE(FrmMain->ShowTopic(Topics->GetTopic(3), true));
    struct Step
    {
        QAction* Action;
        int32_t Shown;
        bool Back, Forward;
    };
    // The first step has no action and checks the starting point. The third press of Back happens
    // at topic 1, where the action is disabled, and a disabled QAction ignores trigger, so topic 1
    // stays.
    const Step steps[] = {
        {nullptr, 3, true, false},      {window->AcBack, 2, true, true}, {window->AcBack, 1, false, true},
        {window->AcBack, 1, false, true}, {window->AcForward, 2, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Shown);
        if (s.Action)
            s.Action->trigger();
        EXPECT_EQ(window->AktTopic()->TopicNr(), s.Shown);
        EXPECT_EQ(window->AcBack->isEnabled(), s.Back);
        EXPECT_EQ(window->AcForward->isEnabled(), s.Forward);
        // Stepping through the history moves the position alone; an added entry would raise the
        // count above 3.
        EXPECT_EQ(window->NavHistory()->Count(), 3);
    }
    // Called directly, without the action: the last step ended at topic 2, so this leads to topic
    // 1.
    window->GoBack();
    EXPECT_EQ(window->AktTopic()->TopicNr(), 1);
}

TEST_F(ServicesMainTest, TheMainFormReadsZoomAndFavouritesAndWritesTheZoomAtItsEnd)
{
    const QString options = GetUserDataDir() + QStringLiteral("Test.opt");
    // The file must exist before StartWith, because the main form reads zoom and favourites while
    // it starts. The numbers are the count 2 and then the topics 3 and 1.
    WriteText(options, "[globals]\nZoom=130\nFavorites="
                           + QString::fromLatin1((RawValue::Int(2) + RawValue::Int(3) + RawValue::Int(1)).toHex()) + "\n");
    StartWith(MakeFile(StandardMembers()));
    EXPECT_EQ(Main::ZoomPercent, 130);
    EXPECT_EQ(OptionsFileName(), options);
    EXPECT_EQ(Texts(*FrmMain->Favoriten()), QStringList({"Felder", "Startseite"}));
    // The zoom only says where the steps go on; the display keeps its own.
    EXPECT_NE(FrmMain->MainForm()->ZamTopic()->ZoomPercent(), 130);
    Main::ZoomPercent = 150;
    // The zoom is written when the main form is destroyed, so that has to happen before the file
    // is read.
    delete FrmMain;
    EXPECT_TRUE(Lines(ReadText(options)).contains("Zoom=150"));
}

TEST_F(ServicesMainTest, ClassWindowsCloseAndTakeTheFocusByName)
{
    StartWith(MakeFile(With(StandardMembers(), "Windows.data", WindowsMember({{0, "main"}, {3, "Neben"}}))));
    auto* second = dynamic_cast<TWinFormClass*>(WindowClasses->GetClass(3));
    ASSERT_NE(second, nullptr);
    ASSERT_FALSE(second->HasFrmHelpView());
    // The window does not exist yet. CloseWindow finds the class regardless of case, creates the
    // window and leaves it hidden, and SetFocus then brings it up.
    WindowClasses->CloseWindow("NEBEN");
    ASSERT_TRUE(second->HasFrmHelpView());
    EXPECT_FALSE(second->FrmHelpView()->isVisible());
    WindowClasses->SetFocus("neben");
    EXPECT_TRUE(second->FrmHelpView()->isVisible());
    // Unknown names must have no effect: both windows stay visible and the program keeps running.
    WindowClasses->CloseWindow("fehlt");
    WindowClasses->SetFocus("fehlt");
    EXPECT_TRUE(second->FrmHelpView()->isVisible());
    EXPECT_TRUE(FrmMain->MainForm()->isVisible());
    EXPECT_FALSE(FrmMain->Terminated());
}

} // namespace
