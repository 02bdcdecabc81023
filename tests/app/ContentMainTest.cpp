// The content server through the started program: the update search of the "Extras" menu shows
// the release notes, and without any address the program starts without a single request.
#include "StartSupport.h"
#include "RoadSupport.h"

#include "app/DlgProgUpdate.h"
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"
#include "platform/win/RegistryStore.h"

#include "LoopbackHttpServer.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

namespace ContentMainTest {
namespace {

using RoadSupport::ClickLater;
using RoadSupport::TModalSteps;

class ContentMain : public TStartFixture
{
protected:
    TLoopbackHttpServer FServer{100, 60000};
};

TEST_F(ContentMain, UpdateSearchShowsTheNotes)
{
    TRegistryStore().WriteString(OnlineSettingsKey(), "Update", FServer.Url("/upd/"));
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    FServer.Set("/upd/Qor-Updates_5.02.txt", 200, "<h3>Version 5.02</h3><p>Neue Füllmuster</p>");
    // Searched never at start: only the menu asks.
    WriteOptions(false, false, "[Update]\nIntervall=4\n");
    Start({});
    ASSERT_TRUE(Main());
    EXPECT_TRUE(Main()->MIExtras->menuAction()->isVisible());
    ASSERT_TRUE(Main()->MIUpdSearch->isVisible());
    EXPECT_EQ(FServer.Count("/upd/Qor.txt"), 0);
    QString notes, caption;
    TModalSteps steps({[&](QWidget* M) {
        auto* D = dynamic_cast<TDlgProgUpdate*>(M);
        if (!D)
            return false;
        notes = D->Browser->toPlainText();
        caption = D->FLbText->text();
        ClickLater(D->BtnCancel);
        return true;
    }});
    Main()->MIUpdSearch->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(caption, QString::fromUtf8("Es ist eine neue Version (5.02) dieses Programms verfügbar!"));
    EXPECT_TRUE(notes.contains("Version 5.02"));
    EXPECT_EQ(FServer.Count("/upd/Qor.txt"), 1);
}

TEST_F(ContentMain, WithoutAddressesNothingIsRequested)
{
    FServer.Set("/upd/Qor.txt", 200, "5.02\r\n");
    WriteOptions(false, false);
    Start({});
    ASSERT_TRUE(Main());
    QApplication::processEvents();
    EXPECT_TRUE(Main()->isVisible());
    EXPECT_TRUE(FServer.Log().isEmpty());
}

} // namespace
} // namespace ContentMainTest
