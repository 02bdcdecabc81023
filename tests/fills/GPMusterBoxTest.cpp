// The texture picker over the texture library: reloading, selecting by name, texture and index,
// the add-file dialog with its copy under a free name, and the two library routines.
#include "fills/ui/GPMusterBox.h"

#include "fills/GPTextureStuff.h"
#include "foundation/widgets/DataComboBox.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/OpenFileDialog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <memory>

namespace GPMusterBoxTest {

namespace {

const QStringList Suffixes = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png"),
                              QStringLiteral("gif")};

// The ASSERT only leaves this helper, not the caller, so after a failed save the test runs on
// without the file. The default size of 4 is what the later GetWidth checks against 4u rely on.
void SavePicture(const QString& FileName, QRgb Color, int Size = 4)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(Color);
    ASSERT_TRUE(image.save(FileName, "PNG")) << FileName.toStdString();
}

QStringList ListNames(const TGPMusterBox& box)
{
    QStringList names;
    for (int32_t i = 0; i < box.ComboBox()->Items().Count(); ++i)
        names << box.ComboBox()->Items().Strings(i);
    return names;
}

// Each test gets its own temporary folder and box, but TextureLibrary is shared by all of them, so
// the constructor fills it and the destructor points it elsewhere.
class MusterBox : public ::testing::Test
{
protected:
    // Runs once before the first fixture is built, and its counterpart after the last one is
    // destroyed, so every box and image lives between the two calls.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    MusterBox()
    {
        // The trailing slash is required, because file names are appended to folder and outside
        // directly.
        folder = dir.path() + QStringLiteral("/Füllmuster/");
        outside = dir.path() + QStringLiteral("/Bilder/");
        QDir().mkpath(folder + QStringLiteral("Texturen"));
        QDir().mkpath(outside);
        SavePicture(folder + QStringLiteral("Ziegel.png"), 0xFFAA0000);
        SavePicture(folder + QStringLiteral("Texturen/Holz.png"), 0xFF00AA00);
        SavePicture(folder + QStringLiteral("Beton.png"), 0xFF0000AA);
        LoadTextureLibrary(folder, Suffixes);
        // The box must not be filled before the load has finished, or Reload could list an
        // incomplete library.
        TextureLibrary->WaitForLoad();
        box = std::make_unique<TGPMusterBox>();
        box->SetPath(folder);
        // The handlers are attached before Reload, so a change notice raised by the reload itself
        // would show up in the counter.
        box->OnChange = [this](QObject*) { ++changes; };
        box->OnBtnClick = [this](QObject*) { ++buttonClicks; };
        box->Reload();
    }

    // The hook captures this and has to go before the fixture does. The box is destroyed before
    // the library is reloaded from a folder that was never created, which drops this test's
    // textures. The temporary directory is removed last, when the members are destroyed after this
    // body.
    ~MusterBox() override
    {
        SetOpenFileDialogHook({});
        box.reset();
        TextureLibrary->Load(dir.path() + QStringLiteral("/leer"), Suffixes);
        TextureLibrary->WaitForLoad();
    }

    // The add-file dialog answers with File (an empty name cancels it).
    void AnswerDialog(const QString& File)
    {
        // File is captured by value because the hook runs later, inside BtnClick, when the
        // caller's temporary string is gone.
        SetOpenFileDialogHook([this, File](QWidget*, const TOpenFileDialogParams& Params, QString& FileName) {
            params = Params;
            ++dialogs;
            FileName = File;
            return !File.isEmpty();
        });
    }

    QTemporaryDir dir;
    QString folder;
    QString outside;
    std::unique_ptr<TGPMusterBox> box;
    TOpenFileDialogParams params;
    int changes = 0;
    int buttonClicks = 0;
    int dialogs = 0;
};

TEST_F(MusterBox, ReloadListsTheLibraryByNameAndSelectsTheFirst)
{
    // The files were saved as Ziegel, Holz, Beton, and Holz lies in a subfolder, so this order
    // shows both the sorting and the descent into subfolders.
    EXPECT_EQ(ListNames(*box), (QStringList{"Beton", "Holz", "Ziegel"}));
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(box->Text(), QStringLiteral("Beton"));
    EXPECT_EQ(box->Texture(), TextureLibrary->FindTexture(QStringLiteral("Beton")));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->height(), 34);
}

TEST_F(MusterBox, SelectionByNameTextureAndIndexIsSilent)
{
    box->SetText(QStringLiteral("Ziegel"));
    EXPECT_EQ(box->ItemIndex(), 2);
    // An unknown name leaves the selection where it was, at index 2; NoTexture below is ignored in
    // the same way.
    box->SetText(QStringLiteral("Marmor"));
    EXPECT_EQ(box->ItemIndex(), 2);
    box->SetTexture(TextureLibrary->FindTexture(QStringLiteral("Holz")));
    EXPECT_EQ(box->Text(), QStringLiteral("Holz"));
    box->SetTexture(NoTexture);
    EXPECT_EQ(box->Text(), QStringLiteral("Holz"));
    // With three entries the valid indices are 0 to 2, so both calls are ignored and Holz stays
    // selected at 1. Only ClearSelection leads to -1 here.
    box->SetItemIndex(-1);
    box->SetItemIndex(3);
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetItemIndex(0);
    EXPECT_EQ(box->Text(), QStringLiteral("Beton"));
    EXPECT_EQ(changes, 0);

    box->ClearSelection();
    EXPECT_EQ(box->ItemIndex(), -1);
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(box->Texture(), NoTexture);
    EXPECT_EQ(changes, 0);
}

TEST_F(MusterBox, AddingAFileWhoseNameIsTakenStoresANumberedCopy)
{
    SavePicture(outside + QStringLiteral("Ziegel.png"), 0xFF123456);
    box->SetAutoLoad(true);
    AnswerDialog(outside + QStringLiteral("Ziegel.png"));
    box->BtnClick();

    EXPECT_EQ(params.Title, QStringLiteral("Musterdatei hinzufügen:"));
    EXPECT_EQ(params.OkCaption, QStringLiteral("&Hinzufügen"));
    EXPECT_EQ(params.CancelCaption, QStringLiteral("&Abbrechen"));
    EXPECT_EQ(params.Filter, MusterFileFilter);
    EXPECT_EQ(params.FilterIndex, 1);
    EXPECT_TRUE(params.FileMustExist);

    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("Ziegel1.png")));
    // The chosen file is copied, not moved.
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("Ziegel.png")));
    EXPECT_EQ(ListNames(*box), (QStringList{"Beton", "Holz", "Ziegel", "Ziegel1"}));
    EXPECT_EQ(box->Text(), QStringLiteral("Ziegel1"));
    EXPECT_EQ(box->Texture(), TextureLibrary->FindTexture(QStringLiteral("Ziegel1")));
    // Unlike the silent setters, adding a file through the button raises OnChange, once per file.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(buttonClicks, 1);

    const std::unique_ptr<TGPImage> image = GetTextureImage(QStringLiteral("Ziegel1"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 4u);
}

TEST_F(MusterBox, AFileInsideTheTextureFolderKeepsItsPlace)
{
    const QStringList before = QDir(folder).entryList(QDir::Files);
    box->SetAutoLoad(true);
    // Spelled through a detour, still inside the folder.
    AnswerDialog(folder + QStringLiteral("Texturen/../Beton.png"));
    box->BtnClick();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
    EXPECT_EQ(box->Text(), QStringLiteral("Beton"));
    // No file was added to the folder, yet the list grows from three entries to four.
    EXPECT_EQ(box->ComboBox()->Items().Count(), 4);
    EXPECT_EQ(changes, 1);

    AnswerDialog(folder + QStringLiteral("Texturen/Holz.png"));
    box->BtnClick();
    // A file in a subfolder counts as inside too, so it is not copied up into the main folder.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Holz.png")));
    EXPECT_EQ(box->Text(), QStringLiteral("Holz"));
    EXPECT_EQ(changes, 2);
}

TEST_F(MusterBox, CancelOrNoAutoLoadAddsNothing)
{
    struct TCase
    {
        bool AutoLoad;
        bool WithPath;
        bool Answer;
        int Dialogs;
    };
    SavePicture(outside + QStringLiteral("Stein.png"), 0xFF333333);
    // In order: the dialog opens and is cancelled, AutoLoad is off, the path is empty. In the last
    // two the dialog never opens, although the hook would have answered with a file.
    const TCase cases[] = {{true, true, false, 1}, {false, true, true, 0}, {true, false, true, 0}};
    for (const TCase& c : cases) {
        dialogs = 0;
        box->SetAutoLoad(c.AutoLoad);
        box->SetPath(c.WithPath ? folder : QString());
        AnswerDialog(c.Answer ? outside + QStringLiteral("Stein.png") : QString());
        box->BtnClick();
        EXPECT_EQ(dialogs, c.Dialogs);
        EXPECT_EQ(box->ComboBox()->Items().Count(), 3);
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Stein.png")));
    }
    EXPECT_EQ(changes, 0);
    // OnBtnClick fires on every click, even when nothing is added; this counter is not reset
    // between the cases.
    EXPECT_EQ(buttonClicks, 3);
}

TEST_F(MusterBox, AnUnreadableChoiceAddsNothing)
{
    box->SetAutoLoad(true);
    // This file is never written. The hook stands in for the dialog, so the name reaches the box
    // despite FileMustExist.
    AnswerDialog(outside + QStringLiteral("fehlt.png"));
    box->BtnClick();
    EXPECT_EQ(box->ComboBox()->Items().Count(), 3);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(MusterBox, TextureImagesByName)
{
    // The lower-case name finds Holz, so the lookup ignores case; an unknown name gives a null
    // pointer.
    const std::unique_ptr<TGPImage> image = GetTextureImage(QStringLiteral("holz"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 4u);
    EXPECT_FALSE(GetTextureImage(QStringLiteral("Marmor")));
}

TEST_F(MusterBox, ItemsShowTheTextureBesideTheName)
{
    box->resize(241, 34);
    box->show();
    const QImage image = box->ComboBox()->grab().toImage();
    // "Beton" is selected: its blue texture fills the left of the field.
    int blue = 0;
    // Counts exact matches along the middle row, with the mask dropping alpha. The picture is only
    // 4 pixels wide, so more than 30 hits in 60 columns need it repeated or stretched.
    for (int x = 0; x < 60; ++x)
        blue += (image.pixel(x, image.height() / 2) & 0xFFFFFF) == 0x0000AA;
    EXPECT_GT(blue, 30);
}

TEST(OpenFileDialogFilters, PatternsFollowEachDescription)
{
    EXPECT_EQ(OpenDialogNameFilters(MusterFileFilter).size(), 6);
    EXPECT_EQ(OpenDialogNameFilters(MusterFileFilter).constFirst(),
              QStringLiteral("Alle Dateien (*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.tiff) "
                             "(*.bmp *.png *.jpg *.jpeg *gif *.tif *.tiff)"));
    // Description and pattern alternate between the bars; a last description without a pattern
    // yields no entry.
    EXPECT_EQ(OpenDialogNameFilters(QStringLiteral("Bitmaps (*.bmp)|*.bmp|ohne Muster")),
              (QStringList{"Bitmaps (*.bmp) (*.bmp)"}));
}

} // namespace

} // namespace GPMusterBoxTest
