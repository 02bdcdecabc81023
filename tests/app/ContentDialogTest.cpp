// The content-server dialogs answered as a user would: the texture packages in both modes, the
// gallery with its consent, and the update dialog with a good and a bad installer signature.
#include "app/DlgProgUpdate.h"
#include "app/DlgTextureDownload.h"
#include "app/ProgOptionen.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Filer.h"
#include "foundation/HTTPClient.h"
#include "foundation/MyDate.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/PhpStuff.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/ExtDlg.h"
#include "pictures/ui/DlgBilderGalerie.h"
#include "printing/Herstellermodus.h"
#include "platform/win/RegistryStore.h"
#include "controls/DirTreeView.h"
#include "controls/DlgSelectDirectory.h"
#include "controls/PictureView.h"

#include "GalerieFixtures.h"
#include "LoopbackHttpServer.h"
#include "RoadSupport.h"
#include "TestSigning.h"
#include "TestSupport.h"
#include "TextureServerSupport.h"
#include "ZipBuilder.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

namespace ContentDialogTest {
namespace {

using RoadSupport::ClickLater;
using RoadSupport::TModalSteps;
using TStep = TModalSteps::TStep;

// Closes the message window whose title is Title with Result; Seen counts it.
TStep Message(const QString& Title, int32_t Result, int* Seen = nullptr)
{
    // The lambda copies Title but keeps only the pointer Seen, so the counter must live until the
    // steps are over. Returning false for a window with another title leaves the step waiting for
    // its own one.
    return [=](QWidget* M) {
        auto* W = dynamic_cast<TExtDlgWindow*>(M);
        if (!W || W->FParent->Title != Title)
            return false;
        // Seen stays null where a test doesn't count the message.
        if (Seen)
            ++*Seen;
        W->done(Result);
        return true;
    };
}

template <class T> TStep On(std::function<void(T*)> Act)
{
    // Act runs for the first window of type T, and the step then counts as done. Windows of other
    // types are passed over with false and don't use the step up.
    return [Act](QWidget* M) {
        auto* D = dynamic_cast<T*>(M);
        if (!D)
            return false;
        Act(D);
        return true;
    };
}

// Gives each test its own settings directory, pattern folder and HTTP server on this machine. Run
// answers the modal windows while the dialog's call blocks.
class ContentDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the store is created, so that configuration looked up through XDG_CONFIG_HOME
        // lands in the temporary directory and not in the user's own.
        FEnv.Set("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath("cfg")));
        TRegistryStore store;
        store.WriteString(TexturePackageSettingsKey(), "Server", FServer.Url("/cmd.php"));
        store.WriteString(TexturePackageSettingsKey(), "Ordner", "Texturen");
        store.WriteString(OnlineSettingsKey(), "Texturen", FServer.Url("/tex/"));
        store.WriteString(OnlineSettingsKey(), "Galerie", FServer.Url("/gal/"));
        store.WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
        // The two folders are globals of the program. They are saved before being overwritten, and
        // TearDown puts them back for the tests that follow in the same process.
        FSavedPattern = PatternDir;
        FSavedTexture = TextureDir;
        PatternDir = FDir.filePath("Füllmuster/");
        // The texture folder lies inside the pattern folder, and only the outer one is created
        // here. Tests that expect no textures also pass while the inner folder doesn't exist,
        // because QDir::isEmpty finds no entries in a missing directory.
        TextureDir = PatternDir + "Texturen/";
        QDir().mkpath(PatternDir);
        // Real clients are made here, so requests pass through the HTTP code and reach FServer,
        // where Count and Log can show them.
        SetHTTPClientFactory([](const QString& Server) { return std::make_unique<THTTPClient>(Server); });
        // A package list left by an earlier test would hide the listing that this test's server
        // gives, so it is dropped before the test and again in TearDown.
        DropTexturePackages();
    }
    void TearDown() override
    {
        DropTexturePackages();
        SetHTTPClientFactory({});
        PatternDir = FSavedPattern;
        TextureDir = FSavedTexture;
        // The handlers a test installs capture its local variables by reference. Those are gone
        // once the test body has returned, so the handlers must go before anything could call them
        // again.
        GalerieDienste() = {};
        // The dialog instance outlives a single opening, so it is freed here. This happens before
        // the index is cleared, while the index it worked with is still set.
        TDlgBilderGalerie::FreeInstance();
        SetGalerieIndex(nullptr);
    }
    // The steps have to be in place before Action starts, since Execute blocks in its own event
    // loop until a step answers it. The result is false when a step found no window to act on.
    bool Run(std::deque<TStep> Steps, const std::function<void()>& Action)
    {
        TModalSteps steps(std::move(Steps));
        Action();
        // Lets events still queued by the last step run before the steps are asked whether they
        // are done.
        QApplication::processEvents();
        return steps.Done();
    }

    // Members are destroyed in reverse order, so the directory declared first is removed last,
    // after the server has stopped and the environment is restored.
    QTemporaryDir FDir;
    TScopedEnvironment FEnv;
    TLoopbackHttpServer FServer{200, 30000};
    QString FSavedPattern, FSavedTexture;
};

TEST_F(ContentDialogs, CheckModeAnnouncesNewPackagesOnce)
{
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt", "Marmor.txt"}));
    // The marks go to an ini file of the test, passed as the third argument, so they can be read
    // back afterwards and are still there for the second call.
    TMyMemIniFile marks(FDir.filePath("marks.ini"));
    // The three parts change together between singular and plural: the verb phrase, an ending that
    // is empty for two packages and "s" for one, and the noun with its article.
    EXPECT_EQ(TextureAnnouncement(2), (QStringList{"wurden 2 neue", "", "die Pakete"}));
    EXPECT_EQ(TextureAnnouncement(1), (QStringList{"wurde ein neues", "s", "das Paket"}));
    int asked = 0;
    // Starts as true, so the check for false below fails if Execute never returned a value.
    bool result = true;
    EXPECT_TRUE(Run({Message("Neue Füllmuster gefunden!", KindModalResult(bkNo), &asked)},
                    [&] { result = TDlgTextureDownload::Execute(true, nullptr, &marks); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(asked, 1);
    // Marked whatever the answer.
    EXPECT_TRUE(marks.ReadBoolean("Texturen", "Holz", false));
    EXPECT_TRUE(marks.ReadBoolean("Texturen", "Marmor", false));

    // All announced: nothing is shown.
    int anything = 0;
    // Accepts whatever window appears, counts it and closes it. Without this an unexpected dialog
    // would block the test in its modal loop instead of failing the count.
    TModalSteps watch({[&](QWidget* M) {
        ++anything;
        if (auto* D = dynamic_cast<QDialog*>(M))
            D->done(0);
        return true;
    }});
    EXPECT_FALSE(TDlgTextureDownload::Execute(true, nullptr, &marks));
    // Gives a window that is opened through the event queue the chance to show up before the count
    // is checked.
    QApplication::processEvents();
    EXPECT_EQ(anything, 0);
}

TEST_F(ContentDialogs, MenuWithNothingLeft)
{
    // With the empty listing, the menu mode answers with a message. In check mode the user would
    // see nothing, as the test before shows.
    FServer.Set("/cmd.php", 200, TextureListing({}));
    int shown = 0;
    EXPECT_TRUE(Run({Message("Keine neue Füllmuster!", 1, &shown)},
                    [] { EXPECT_FALSE(TDlgTextureDownload::Execute(false)); }));
    EXPECT_EQ(shown, 1);
}

TEST_F(ContentDialogs, DownloadInstallsIntoTheLibrary)
{
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt", "Marmor.txt"}));
    // The archive holds a picture and a text file. Both must be unpacked, but only the picture may
    // turn up as a texture in the library.
    FServer.Set("/tex/Holz.zip", 200, BuildZip({{"Holzmaserung.png", PngBytes(QColor(170, 110, 60))},
                                               {"liesmich.txt", "Holz"}}));
    // Descriptions come in the ANSI code page.
    FServer.Set("/tex/Holz.ds", 200, QStringLiteral("Holz in warmen Tönen").toLatin1());
    // The flag selected splits the one step into two phases: the first call makes the choice,
    // later calls wait for the description and then start the download.
    bool result = false, selected = false;
    EXPECT_TRUE(Run({[&](QWidget* M) {
                        auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                        if (!D)
                            return false;
                        QListWidgetItem* holz = D->CLBTexturen->item(0);
                        if (!selected) {
                            // The list item carries the package name without its extension:
                            // "Holz.txt" in the listing becomes "Holz", which also forms the
                            // addresses /tex/Holz.zip and /tex/Holz.ds.
                            EXPECT_EQ(holz->data(Qt::UserRole).toString(), "Holz");
                            EXPECT_FALSE(D->BtnDownload->isEnabled());
                            // Checking and selecting are different things: the check mark chooses
                            // the package for the download, the current item decides which
                            // description is shown.
                            holz->setCheckState(Qt::Checked);
                            D->CLBTexturen->setCurrentItem(holz); // fetches the description
                            selected = true;
                            return false;
                        }
                        // The description arrives asynchronously. Returning false lets the
                        // dialog's loop go on, and the step is called again until the text is
                        // there.
                        if (D->InfoLoading())
                            return false;
                        // The server sent "ö" as a single Latin-1 byte. The label must show the
                        // decoded letter, so it is compared with the Unicode text.
                        EXPECT_EQ(D->LbInfo->text(), QString::fromUtf8("Holz in warmen Tönen"));
                        EXPECT_TRUE(D->BtnDownload->isEnabled());
                        // No further step follows, so the dialog has to close by itself after a
                        // successful installation, with Execute returning true.
                        D->BtnDownload->click();
                        return true;
                    }},
                    [&] { result = TDlgTextureDownload::Execute(false); }));
    EXPECT_TRUE(result);
    EXPECT_TRUE(QFile::exists(TextureDir + "Holzmaserung.png"));
    EXPECT_TRUE(QFile::exists(TextureDir + "liesmich.txt"));
    // The description is saved under the package name in the pattern folder, while the unpacked
    // files lie one level deeper in the texture folder.
    QFile info(PatternDir + "Holz.txt");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_FALSE(info.readAll().isEmpty());
    // The description shown was not fetched again for saving.
    EXPECT_EQ(FServer.Count("/tex/Holz.ds"), 1);
    EXPECT_NE(TextureLibrary->FindTexture("Holzmaserung"), NoTexture);
    EXPECT_EQ(TextureLibrary->FindTexture("liesmich"), NoTexture);
}

// Checks the first package and clicks "Download starten".
TStep DownloadFirst()
{
    return [](QWidget* M) {
        auto* D = dynamic_cast<TDlgTextureDownload*>(M);
        if (!D)
            return false;
        D->CLBTexturen->item(0)->setCheckState(Qt::Checked);
        ClickLater(D->BtnDownload);
        return true;
    };
}

// Every case must end the same way: one message naming the cause, the dialog open again, and no
// file or texture left behind. The package must stay on offer as well, since the next case checks
// item 0 again.
TEST_F(ContentDialogs, HostilePackagesArePlainRefusals)
{
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    std::vector<TZipMember> many;
    // Makes empty members "0.png" to "19999.png", twenty times the 1000 that the expected message
    // allows. The last check of the loop looks for "0", the first of them.
    for (int i = 0; i < 20000; ++i)
        many.push_back({QByteArray::number(i) + ".png", {}});
    // A valid archive, so that in the case with the huge description nothing but the description
    // can be the cause of the refusal.
    const QByteArray good = BuildZip({{"Holz.png", PngBytes(Qt::gray)}});
    struct TCase
    {
        const char* Name;
        TLoopbackHttpServer::TRow Zip, Info;
        QString Cause;
    } cases[] = {
        {"too many members", {200, {}, BuildZip(many)}, {200, {}, "Holz"},
         "Das Paket enthält 20000 Dateien; erlaubt sind höchstens 1000."},
        {"huge description", {200, {}, good}, {200, {}, QByteArray(60 * 1024 * 1024, 'x')}, "Beschreibung: Antwort zu groß"},
        {"missing package", {404, {}, "weg"}, {200, {}, "Holz"}, "Der Server meldet den Fehler 404"},
        {"damaged archive", {200, {}, "PK\x03\x04 damaged archive"}, {200, {}, "Holz"}, "kein lesbares ZIP-Archiv"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FServer.Set("/tex/Holz.zip", c.Zip);
        FServer.Set("/tex/Holz.ds", c.Info);
        QStringList info;
        // Both start with the value the test doesn't want, so a step or call that never ran can't
        // look like a success.
        bool stillOpen = false, result = true;
        EXPECT_TRUE(Run({DownloadFirst(),
                         [&](QWidget* M) {
                             auto* W = dynamic_cast<TExtDlgWindow*>(M);
                             if (!W)
                                 return false;
                             // Copied before done ends the message, because the text is compared
                             // only after Execute has returned.
                             info = W->FParent->Info;
                             W->done(1);
                             return true;
                         },
                         On<TDlgTextureDownload>(std::function<void(TDlgTextureDownload*)>([&](TDlgTextureDownload* D) {
                             // The refusal must bring the dialog back to rest: still visible and
                             // with no transfer running. Only then is it closed by its own button.
                             stillOpen = D->isVisible() && !D->Downloading();
                             ClickLater(D->BtnAbbrechen);
                         }))},
                        [&] { result = TDlgTextureDownload::Execute(false); }));
        EXPECT_FALSE(result);
        EXPECT_TRUE(stillOpen);
        // Asserted and not merely expected, since info[0] is read on the next lines.
        ASSERT_EQ(info.size(), 1);
        EXPECT_TRUE(info[0].startsWith(QString::fromUtf8("Das Paket \"Holz\" wurde nicht installiert: ")))
            << info[0].toStdString();
        EXPECT_TRUE(info[0].contains(c.Cause)) << info[0].toStdString();
        EXPECT_TRUE(QDir(TextureDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        EXPECT_FALSE(QFile::exists(PatternDir + "Holz.txt"));
        EXPECT_EQ(TextureLibrary->FindTexture("0"), NoTexture);
    }
}

TEST_F(ContentDialogs, StalledDownloadStaysResponsiveAndIsCancelled)
{
    FServer.Set("/cmd.php", 200, TextureListing({"Holz.txt"}));
    FServer.Set("/tex/Holz.ds", 200, "Holz in warmen Farben");
    // The body has 100000 bytes, but the server stops after 10, so the transfer has begun and
    // can't finish by itself.
    TLoopbackHttpServer::TRow stalled{200, {}, QByteArray(100000, 'x')};
    stalled.StallAfter = 10;
    FServer.Set("/tex/Holz.zip", stalled);
    QString status;
    QElapsedTimer clock;
    bool result = true;
    EXPECT_TRUE(Run({DownloadFirst(),
                     [&](QWidget* M) {
                         auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                         // Waits until the server has seen the request for the archive. Otherwise
                         // the cancel could come before the transfer and test nothing.
                         if (!D || FServer.Count("/tex/Holz.zip") == 0)
                             return false;
                         // The dialog's own loop runs while the body stalls.
                         EXPECT_TRUE(TimerFires(D));
                         EXPECT_TRUE(D->Downloading());
                         EXPECT_TRUE(D->PbDownload->isVisible());
                         clock.start();
                         ClickLater(D->BtnAbbrechen);
                         return true;
                     },
                     [&](QWidget* M) {
                         // Polls until the transfer is over. The clock started at the click, so
                         // this bounds the time the cancel itself takes.
                         auto* D = dynamic_cast<TDlgTextureDownload*>(M);
                         if (!D || D->Downloading())
                             return false;
                         EXPECT_LT(clock.elapsed(), 3000);
                         status = D->LbStatus->text();
                         // The same button has two meanings: during a transfer it cancels and
                         // leaves the dialog open, at rest it closes the dialog.
                         ClickLater(D->BtnAbbrechen);
                         return true;
                     }},
                    [&] { result = TDlgTextureDownload::Execute(false); }));
    EXPECT_FALSE(result);
    EXPECT_EQ(status, "Der Download wurde abgebrochen.");
    EXPECT_TRUE(QDir(TextureDir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFile::exists(PatternDir + "Holz.txt"));
}

TEST_F(ContentDialogs, GalleryConsentAndSecondOpening)
{
    FServer.Set("/cmd.php", 200, EncodeRequest("EC=CHKCN", 3).toLatin1());
    FServer.Set("/gal/index.jyxz", 200, Zlib(GalerieIndexBytes()));
    const QByteArray picture = PngBytes(Qt::green);
    FServer.Set("/gal/Jyx000001.zb", 200, GalerieContainer(picture));
    // The second picture has a container of version 2, which the dialog must refuse, although the
    // picture inside is the same.
    FServer.Set("/gal/Jyx000002.zb", 200, GalerieContainer(picture, "JYXC", 2));
    // This one is a plain PNG without a container, and in another colour, so handing it back
    // instead of the green picture would fail the comparison of the bytes.
    FServer.Set("/gal/natur/Jyx000001.vb", 200, PngBytes(Qt::darkGreen));
    // The handlers below read these variables by reference, so the test changes the user's answer
    // between openings by assigning to them.
    bool confirmOption = true, answer = false, tick = true;
    int asked = 0, readErrors = 0;
    TGalerieDienste& d = GalerieDienste();
    d.GalerieConfirm = [&] { return confirmOption; };
    d.SetGalerieConfirm = [&](bool On) { confirmOption = On; };
    d.ConfirmOnline = [&](bool& Checked) {
        ++asked;
        Checked = tick;
        return answer;
    };
    d.MsgJyxReadError = [&] { ++readErrors; };

    QByteArray bytes;
    QString thema, name;
    // "Abbrechen" with the box ticked leaves the question on and asks nothing of the server.
    EXPECT_FALSE(ShowBilderGalerie(bytes, thema, name));
    // The box was ticked, yet the option is still on: the tick counts only together with a yes.
    EXPECT_TRUE(confirmOption);
    EXPECT_EQ(FServer.Count("/gal/index.jyxz"), 0);

    // "Weiter" with the box ticked turns it off; a version-2 picture keeps the dialog open.
    answer = true;
    int wrongVersion = 0;
    // Nr counts from one and the items from zero, so pick(2) takes Item(1), the picture with the
    // wrong version.
    const auto pick = [](int32_t Nr) {
        return On<TDlgBilderGalerie>(std::function<void(TDlgBilderGalerie*)>([Nr](TDlgBilderGalerie* D) {
            // The topic is changed only if needed. At the second pick the dialog is still open on
            // "Natur", and its pictures are already listed.
            if (D->LBThemen->currentRow() != 1)
                D->LBThemen->setCurrentRow(1); // "Natur"
            D->PVBilder->SetSelectedItem(D->PVBilder->Item(Nr - 1));
            D->PVBilderSelectItem();
            ClickLater(D->BtnOK);
        }));
    };
    // All three steps belong to a single opening: the refused picture, its message, then the good
    // picture. The last step can succeed only if the dialog survived the message.
    EXPECT_TRUE(Run({pick(2), Message("Falsche Dateiversion!", 1, &wrongVersion), pick(1)},
                    [&] { EXPECT_TRUE(ShowBilderGalerie(bytes, thema, name)); }));
    EXPECT_EQ(wrongVersion, 1);
    EXPECT_FALSE(confirmOption);
    EXPECT_EQ(bytes, picture);
    EXPECT_EQ(thema, "Natur");
    EXPECT_EQ(name, "Jyx000001");
    // One question for the opening that was refused and one for the accepted opening. The message
    // about the version asks nothing.
    EXPECT_EQ(asked, 2);

    // A second opening asks nothing and starts where the first ended.
    confirmOption = true;
    // With the option switched on again just above, the option can't be what keeps the question
    // away. The consent given earlier in this run has to do it.
    QString shownTopic;
    EXPECT_TRUE(Run({On<TDlgBilderGalerie>(std::function<void(TDlgBilderGalerie*)>([&](TDlgBilderGalerie* D) {
                        // Without a current topic the text is empty, so the comparison below fails
                        // instead of a null item being read.
                        shownTopic = D->LBThemen->currentItem() ? D->LBThemen->currentItem()->text() : QString();
                        ClickLater(D->BtnCancel);
                    }))},
                    [&] { EXPECT_FALSE(ShowBilderGalerie(bytes, thema, name)); }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(shownTopic, "Natur (2)");
    // Still one request for the index after two accepted openings: the second one used the index
    // already loaded.
    EXPECT_EQ(FServer.Count("/gal/index.jyxz"), 1);
    EXPECT_EQ(readErrors, 0);
}

TEST_F(ContentDialogs, FailedIndexIsDroppedAndTriedAgain)
{
    // The server has no row for the index, so fetching it fails although /cmd.php answers.
    FServer.Set("/cmd.php", 200, EncodeRequest("EC=CHKCN", 3).toLatin1());
    int readErrors = 0;
    GalerieDienste().MsgJyxReadError = [&] { ++readErrors; };
    QByteArray bytes;
    QString thema, name;
    // Called without steps, because no gallery dialog may open when the index is missing.
    EXPECT_FALSE(ShowBilderGalerie(bytes, thema, name));
    EXPECT_FALSE(ShowBilderGalerie(bytes, thema, name));
    // Two openings give two errors and two requests: a failure isn't remembered in place of an
    // index.
    EXPECT_EQ(readErrors, 2);
    EXPECT_EQ(GalerieIndex(), nullptr);
    EXPECT_EQ(FServer.Count("/gal/index.jyxz"), 2);
}

TEST_F(ContentDialogs, UpdateDialogKeepsOnlySignedInstallers)
{
    TProgOptionen& opt = ProgOptionen();
    // TearDown doesn't know this option, so the test saves it here and puts it back itself at its
    // end.
    const QString savedPath = opt.FUpdDownloadPath;
    opt.FUpdDownloadPath = FDir.filePath("down/");
    const QString ini = FDir.filePath("Installation.ini");
    {
        // The block ends the file's life and so closes it. The key is on disk before
        // SetInstallationsDatei names the file.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The public key has to belong to TestSeed, with which the signatures below are made. With
        // another key the good installer would be refused too.
        file.write("[Update]\nPublicKey=" + TestPublicKey().toBase64() + "\n");
    }
    SetInstallationsDatei(ini);
    const QByteArray payload = "installer";
    // The notes carry a script and an image besides their text. The text must be shown, and the
    // server's log is searched at the end for a request for the image.
    FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<p>Neu in 5.02</p><script>x()</script><img src=\"http://10.0.0.1/a.png\">");
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe", 200, payload);
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe.sig", 200, SignEd25519(TestSeed(), payload));
    QString notes;
    int ok = 0;
    EXPECT_TRUE(Run({[&](QWidget* M) {
                         auto* D = dynamic_cast<TDlgProgUpdate*>(M);
                         // The notes are fetched after the dialog opens, so the step waits for
                         // them before it reads the browser.
                         if (!D || D->NotesLoading())
                             return false;
                         notes = D->Browser->toPlainText();
                         ClickLater(D->BtnUpdate);
                         return true;
                     },
                     Message("Download beendet ...", 1, &ok)},
                    [] { EXPECT_FALSE(TDlgProgUpdate::Execute("5.02")); }));
    // Execute returned false although the download succeeded, so the message is what tells success
    // here.
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(notes.contains("Neu in 5.02"));
    EXPECT_TRUE(QFile::exists(FDir.filePath("down/PelKalvora_5.02_Setup_x64.exe")));

    // A bad signature: the new file goes, the one checked before stays, the dialog says why in its
    // line and stays open.
    FServer.Set("/upd/PelKalvora_5.02_Setup_x64.exe.sig", 200, SignEd25519(TestSeed(), "other"));
    // The signature just set is well formed and made with the right key, but over "other" instead
    // of the payload, so only the comparison with the file's content can reject it.
    QString line;
    EXPECT_TRUE(Run({On<TDlgProgUpdate>(std::function<void(TDlgProgUpdate*)>([](TDlgProgUpdate* D) {
                        ClickLater(D->BtnUpdate);
                    })),
                     [&](QWidget* M) {
                         auto* D = dynamic_cast<TDlgProgUpdate*>(M);
                         // Passes over the transfer and the line shown during it, so that the line
                         // read next is the final one.
                         if (!D || D->Downloading() || D->LbDownload->text().contains("Download der Datei"))
                             return false;
                         line = D->LbDownload->text();
                         ClickLater(D->BtnCancel);
                         return true;
                     }},
                    [] { EXPECT_FALSE(TDlgProgUpdate::Execute("5.02")); }));
    EXPECT_EQ(line, QString::fromUtf8("Der Download ist fehlgeschlagen: Die Signatur der Datei ist ungültig."));
    QFile kept(FDir.filePath("down/PelKalvora_5.02_Setup_x64.exe"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), payload);
    // Exactly the checked installer and its signature may remain. A leftover of the refused
    // download would be a third entry.
    EXPECT_EQ(QDir(FDir.filePath("down")).entryList(QDir::Files, QDir::Name),
              (QStringList{"PelKalvora_5.02_Setup_x64.exe", "PelKalvora_5.02_Setup_x64.exe.sig"}));
    // Nothing the notes point to was asked for.
    for (const QByteArray& target : FServer.Log())
        EXPECT_FALSE(target.contains("a.png"));
    SetInstallationsDatei({});
    opt.FUpdDownloadPath = savedPath;
}

TEST_F(ContentDialogs, ChooserCancelAndEmptyName)
{
    const QString old = FDir.filePath("a/b/");
    QDir().mkpath(old);
    QString chosen;
    EXPECT_TRUE(Run({On<TDlgSelectDirectory>(std::function<void(TDlgSelectDirectory*)>([](TDlgSelectDirectory* D) {
                        // The third argument of Execute decides about the button for new folders:
                        // hidden with false here, enabled with true in the second call.
                        EXPECT_FALSE(D->BtnCreate->isVisible());
                        ClickLater(D->BtnCancel);
                    }))},
                    [&] { EXPECT_FALSE(TDlgSelectDirectory::Execute("Ordner:", old, false, chosen)); }));
    // The variable was empty before the call, so a cancelled dialog still fills it with the folder
    // it started from.
    EXPECT_EQ(chosen, old);

    // An empty name creates nothing; OK gives the selected folder.
    const auto entries = [&] { return QDir(old).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    QString selected;
    EXPECT_TRUE(Run({On<TDlgSelectDirectory>(std::function<void(TDlgSelectDirectory*)>([&](TDlgSelectDirectory* D) {
                        selected = D->DirTreeView1->Directory();
                        EXPECT_TRUE(D->BtnCreate->isEnabled());
                        ClickLater(D->BtnCreate);
                    })),
                     [](QWidget* M) {
                         auto* input = dynamic_cast<TDlgForm*>(M);
                         if (!input)
                             return false;
                         // Accepts the input window without typing anything, which is how the
                         // empty name comes about.
                         input->done(1);
                         return true;
                     },
                     On<TDlgSelectDirectory>(std::function<void(TDlgSelectDirectory*)>([](TDlgSelectDirectory* D) {
                         ClickLater(D->BtnOK);
                     }))},
                    [&] { EXPECT_TRUE(TDlgSelectDirectory::Execute("Ordner:", old, true, chosen)); }));
    EXPECT_EQ(selected, old);
    EXPECT_EQ(chosen, old);
    // The folder was empty at the start, so any entry found here would have been made from the
    // empty name.
    EXPECT_TRUE(entries().isEmpty());
}

} // namespace
} // namespace ContentDialogTest
