/*
 * Checks how WriteListView and ReadListView pack a list view's column widths and sort order into
 * one hexadecimal ini value. The fixture builds a named form with a three-column view; the form's
 * object name becomes the section and the view's the key. Each test reads back through the same
 * in-memory ini object, so nothing has to be saved with UpdateFile in between.
 */
#include "foundation/MyMemIniFile.h"
#include "foundation/widgets/IniWidgets.h"
#include "foundation/widgets/MyListView.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <vector>

namespace MyMemIniFileListViewTest {

namespace {

class IniListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FForm.setObjectName(QStringLiteral("FrmAbfrage"));
        FView = new TMyCustomListView(&FForm);
        FView->setObjectName(QStringLiteral("lvFelder"));
        FView->SetViewStyle(vsReport);
        for (int32_t w : {100, 200, 300})
            FView->Columns()->Add()->SetWidth(w);
    }

    std::vector<int32_t> Widths() const
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < FView->Columns()->Count(); ++i)
            out.push_back(FView->Columns()->Items(i)->Width());
        return out;
    }

    QString Path() const { return FDir.filePath(QStringLiteral("Qor.opt")); }

    QTemporaryDir FDir;
    QWidget FForm;
    TMyCustomListView* FView = nullptr;
};

TEST_F(IniListViewTest, WidthsHiddenColumnsAndSortRoundTrip)
{
    TMyListColumn* hidden = FView->Columns()->Items(1);
    hidden->SetMaxWidth(250);
    hidden->SetWidth(0);
    TMyMemIniFile ini(Path());
    // The value is a row of 32-bit little-endian numbers: count 3, width 100 (64000000), -250
    // (06FFFFFF) for the hidden column, width 300 (2C010000), sort column 2 and descending 1. A
    // hidden column stores its maximum width negated.
    WriteListView(ini, FView, 2, true);
    EXPECT_EQ(ini.ReadString(QStringLiteral("FrmAbfrage"), QStringLiteral("lvFelder"), QString()),
              QStringLiteral("03000000"
                             "64000000"
                             "06FFFFFF"
                             "2C010000"
                             "02000000"
                             "01000000"));

    // The maximum width is cleared too, so the 250 expected below can come from nowhere but the
    // stored -250.
    for (int32_t i = 0; i < 3; ++i) {
        FView->Columns()->Items(i)->SetMaxWidth(0);
        FView->Columns()->Items(i)->SetWidth(50);
    }
    int32_t sortColumn = 0;
    bool descending = false;
    ReadListView(ini, FView, sortColumn, descending);
    EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 0, 300}));
    EXPECT_EQ(hidden->MaxWidth(), 250);
    EXPECT_EQ(sortColumn, 2);
    EXPECT_TRUE(descending);

    WriteListView(ini, FView);
    ReadListView(ini, FView, sortColumn, descending);
    EXPECT_EQ(sortColumn, -1) << "no sort entries stored";
    EXPECT_FALSE(descending);
}

TEST_F(IniListViewTest, ShortOrForeignValuesReadOnlyWhatTheyHold)
{
    struct Case
    {
        const char* name;
        const char* value;
        std::vector<int32_t> widths;
        int32_t sortColumn;
        bool descending;
    };
    // The sort entries follow the announced number of widths, not the number of columns: with
    // count 4 the fourth width is skipped and 1 is the sort column. Count -1 holds no widths, so
    // the sort column comes right after it. A sort column of 9 falls back to 0 but keeps its
    // direction.
    const Case cases[] = {
        {"missing", nullptr, {100, 200, 300}, -1, false},
        {"count announces more than stored", "0500000041000000", {65, 200, 300}, -1, false},
        {"more widths than columns",
         "04000000010000000200000003000000040000000100000000000000",
         {1, 2, 3},
         1,
         false},
        {"sort column beyond the columns", "01000000070000000900000001000000", {7, 200, 300}, 0, true},
        {"not hexadecimal", "01000000ZZ", {100, 200, 300}, -1, false},
        {"negative count", "FFFFFFFF0100000001000000", {100, 200, 300}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t i = 0; i < 3; ++i)
            FView->Columns()->Items(i)->SetWidth(100 * (i + 1));
        TMyMemIniFile ini(Path());
        if (c.value)
            ini.WriteString(QStringLiteral("FrmAbfrage"), QStringLiteral("lvFelder"),
                            QString::fromLatin1(c.value));
        // Neither start value is a fallback result, so the missing entry shows that both are
        // overwritten.
        int32_t sortColumn = 5;
        bool descending = true;
        ReadListView(ini, FView, sortColumn, descending);
        EXPECT_EQ(Widths(), c.widths);
        EXPECT_EQ(sortColumn, c.sortColumn);
        EXPECT_EQ(descending, c.descending);
    }
}

} // namespace

} // namespace MyMemIniFileListViewTest
