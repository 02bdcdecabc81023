#include "foundation/ExtDlg.h"

#include "foundation/Basics.h"
#include "foundation/ExtDlgSymbols.h"
#include "foundation/MyImgList.h"
#include "platform/win/Beep.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

void SilentBeep(uint32_t) {}

class ExtDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetBeepSink(SilentBeep);
        SetScreenPPI(96);
    }
    void TearDown() override
    {
        SetBeepSink(nullptr);
        SetScreenPPI(96);
        TExtDialog::SetAutoCloseTimerHook(nullptr);
    }

    // Shows the dialog; Inspect runs once its window is up, then the window is closed with Result
    // unless Inspect closed it.
    int32_t Run(TExtDialog& Dialog, const std::function<void(TExtDlgWindow*)>& Inspect, bool Params = false)
    {
        QTimer::singleShot(0, [&] {
            TExtDlgWindow* window = Dialog.DlgForm();
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(Dialog.IsVisible());
            Inspect(window);
            if (Dialog.DlgForm())
                Dialog.DlgForm()->done(99);
        });
        return Params ? Dialog.ExecuteParams({QStringLiteral("x")}) : Dialog.Execute();
    }

    static std::vector<TImgButton*> Buttons(TExtDlgWindow* Window)
    {
        std::vector<TImgButton*> result;
        for (QObject* child : Window->children())
            if (auto* button = dynamic_cast<TImgButton*>(child))
                result.push_back(button);
        return result;
    }
};

TEST_F(ExtDlgTest, SymbolListsHoldFiftyImagesInThreeSizes)
{
    TDMExtDlgSymbols* symbols = DMExtDlgSymbols();
    for (auto [list, size] :
         {std::pair{symbols->ExtDlgSymbols32, 32}, std::pair{symbols->ExtDlgSymbols48, 48},
          std::pair{symbols->ExtDlgSymbols64, 64}}) {
        EXPECT_EQ(list->Count(), 50);
        EXPECT_EQ(list->Width(), size);
        EXPECT_EQ(list->Image(8).size(), QSize(size, size));
        EXPECT_NE(list->Image(8), list->Image(19));
    }
}

TEST_F(ExtDlgTest, FullConfigurationLayoutAt96Dpi)
{
    TExtDialog dialog;
    dialog.Info = {QStringLiteral("Soll die Datei gespeichert werden?")};
    dialog.DialogType = mtConfirmation;
    dialog.SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo) | BtnSet(mbCancel));
    dialog.BtnMinWidth = 120;
    Run(dialog, [&](TExtDlgWindow* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Bestätigung:"));
        window->grab().save(QStringLiteral("/tmp/extdlg_full.png"));
        const auto buttons = Buttons(window);
        ASSERT_EQ(buttons.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->x(), 15 + int(i) * 126);
            EXPECT_EQ(buttons[i]->y(), 54);
            EXPECT_EQ(buttons[i]->width(), 120);
            EXPECT_EQ(buttons[i]->height(), 30);
        }
        EXPECT_EQ(window->size(), QSize(402, 89));
        EXPECT_TRUE(buttons[0]->isDefault());
    });
    EXPECT_FALSE(dialog.IsVisible());
}

} // namespace
