// The fill editor run on a fill in tests: the shown form is acted on and decides the result.
#pragma once

#include "PatternSupport.h"
#include "controls/MyTabCtrls.h"
#include "fills/Fuellungen.h"
#include "fills/ui/FuellungDlg.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/win/OpenFileDialog.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace FuellungDlgTest {

// Compares fills as written streams, so a difference in any field that Write stores shows up, not
// only in those with a getter.
inline QByteArray FillBytes(const TFillInfo& Fill)
{
    return WrittenBytes([&](TWriter& W) { Fill.Write(W); });
}

inline void ClickTab(TMyPageControl* PC, TMyTabSheet* Page)
{
    QTest::mouseClick(PC, Qt::LeftButton, {}, PC->TabRect(PC->TabIndexOf(Page)).center());
}

// Selecting all first makes the typed text replace the old value; Return then ends the entry the
// way a user would.
inline void Enter(TCustomInput* Input, const QString& Text)
{
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

class FuellungDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }
    // The hooks are static members of the dialog and outlive a test, so their old values are kept
    // here and put back in TearDown.
    void SetUp() override
    {
        FOldModal = TDlgFuellung::RunModal;
        FOldExt = TDlgFuellung::RunExtDialog;
        FOldHelp = TDlgFuellung::ShowHelpTopic;
        TDlgFuellung::ShowHelpTopic = [this](int32_t C) { Help.push_back(C); };
    }
    void TearDown() override
    {
        TDlgFuellung::RunModal = FOldModal;
        TDlgFuellung::RunExtDialog = FOldExt;
        TDlgFuellung::ShowHelpTopic = FOldHelp;
        // An empty hook undoes one a test may have set, whose lambda refers to locals of that
        // test.
        SetOpenFileDialogHook({});
        TDlgFuellung::FreeInstance();
    }
    // Runs the editor on Fill; Act works on the shown form and decides the result.
    bool Run(TFillInfo& Fill, const std::function<bool(TDlgFuellung*)>& Act)
    {
        // The hook refers to Act on the caller's stack, so it is usable only until Run returns;
        // the next Run replaces it.
        TDlgFuellung::RunModal = [&](TDlgFuellung* D) {
            D->show();
            // Mouse clicks and grabs need a window that is really on screen.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(D));
            const bool Ok = Act(D);
            D->hide();
            return Ok ? int32_t(QDialog::Accepted) : int32_t(QDialog::Rejected);
        };
        return TDlgFuellung::ExecuteDlg(&Fill, nullptr);
    }

    std::vector<int32_t> Help;

private:
    std::function<int32_t(TDlgFuellung*)> FOldModal;
    std::function<int32_t(TExtDialog*)> FOldExt;
    std::function<void(int32_t)> FOldHelp;
};

} // namespace FuellungDlgTest
