// Filter, sort and selection of the serial-print records.
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "foundation/Filer.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>

#include <vector>

namespace SeriendruckFilterTest {

namespace {

// Loads small in-memory tables into one TSeriendruckInfo, sets conditions, sort keys or selection
// flags on it, and compares the record numbers it hands back with expected lists. Fields are
// created before records, and after a change of conditions or sort keys GetFilteredRecords, or a
// switch of SetUseFilter or SetUseSelected, has to run before the result is read. GoogleTest
// builds a new fixture for each test, so settings do not leak between tests, but they do persist
// between the cases inside one test.
class SeriendruckFilter : public ::testing::Test
{
protected:
    // Fields named A, B, … and one record per row.
    void Fill(TSeriendruckInfo& S, const std::vector<QStringList>& Rows)
    {
        QStringList names;
        // The first row fixes the number of fields, so later rows must not be longer. Without rows
        // one field "A" is still created.
        const qsizetype cols = Rows.empty() ? 1 : Rows.front().size();
        for (qsizetype c = 0; c < cols; ++c)
            names << QString(QChar(char16_t(u'A' + c)));
        // SortOneColumn fills the same Info repeatedly and expects only the new values, so this
        // call has to drop the earlier records too.
        S.CreateNewFields(names);
        for (const QStringList& row : Rows) {
            // The new record is the last one, hence RecordCount() - 1 below; row r of Rows becomes
            // record r, which the expected index lists rely on.
            S.Append();
            for (qsizetype c = 0; c < row.size(); ++c)
                S.SetFieldValue(S.RecordCount() - 1, int32_t(c), row.at(c));
        }
    }
    void Fill(const std::vector<QStringList>& Rows) { Fill(Info, Rows); }

    // One column of values.
    void FillColumn(const QStringList& Values)
    {
        std::vector<QStringList> rows;
        for (const QString& v : Values)
            rows.push_back({v});
        Fill(rows);
    }

    // Returns record numbers in filtered order, not values: position p is turned into a record by
    // GetFiltered.
    std::vector<int32_t> Filtered(const TSeriendruckInfo& S) const
    {
        std::vector<int32_t> out;
        for (int32_t p = 0; p < S.FilteredCount(); ++p)
            out.push_back(S.GetFiltered(p));
        return out;
    }
    std::vector<int32_t> Filtered() const { return Filtered(Info); }

    // The values of column 0 in filtered order.
    QStringList FilteredValues() const
    {
        QStringList out;
        // GetRow takes a record number, not a filtered position, so the way leads through
        // Filtered().
        for (int32_t rec : Filtered())
            out << Info.GetRow(rec)->Col(0);
        return out;
    }

    // K counts from 1, and Col −1 marks the slot as unused. Opp joins condition K to the one
    // before it, so it has no meaning for K = 1. Nothing is recomputed here; the caller does that
    // after the last condition.
    void Condition(int32_t K, int32_t Col, SD_CompType Type, const QString& Value, SD_CompOpp Opp = sdco_AND)
    {
        Info.SetCompFldIdx(K, Col);
        Info.SetCompType(K, Type);
        Info.SetCompValue(K, Value);
        Info.SetCompOpp(K, Opp);
    }

    TSeriendruckInfo Info;
};

// Five columns of 0/1 over all 32 combinations; condition k tests column k − 1 for "1". Every
// joining of one to five conditions passes exactly the records that OR over AND-groups passes.
TEST_F(SeriendruckFilter, EveryJoiningMatchesTheOracle)
{
    // Record number and bit pattern are the same: record 5 holds 1,0,1,0,0. The oracle can
    // therefore test bits instead of reading fields.
    std::vector<QStringList> rows;
    for (int bits = 0; bits < 32; ++bits) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << QString::number((bits >> c) & 1);
        rows.push_back(row);
    }
    Fill(rows);
    Info.SetUseFilter(true);
    for (int n = 1; n <= 5; ++n) {
        // There are n − 1 joints between n conditions, one bit each: 1 + 2 + 4 + 8 + 16 = 31
        // joinings in total.
        for (int joins = 0; joins < (1 << (n - 1)); ++joins) {
            SCOPED_TRACE(testing::Message() << n << " conditions, joins " << joins);
            // All five slots are written each time, because Info still holds the conditions of the
            // previous joining.
            for (int k = 1; k <= 5; ++k) {
                // Bit k − 2 is the joint before condition k. With n = 3 and joins = 2, bit 0 is
                // clear and bit 1 set: (1 AND 2) OR 3.
                const bool orJoin = k >= 2 && ((joins >> (k - 2)) & 1);
                Condition(k, k <= n ? k - 1 : -1, sdct_EQ, QStringLiteral("1"), orJoin ? sdco_OR : sdco_AND);
            }
            // A slot after the first unused one is ignored.
            if (n <= 3)
                Condition(n + 2, 0, sdct_EQ, QStringLiteral("0"), sdco_OR);
            Info.GetFilteredRecords();

            std::vector<int32_t> expected;
            for (int bits = 0; bits < 32; ++bits) {
                bool any = false;
                // An empty AND-group is true, so the first condition alone decides its start.
                bool group = true;
                for (int k = 1; k <= n; ++k) {
                    // An OR closes the running group and opens a new one. For (1 AND 2) OR 3,
                    // record 4 fails the first group, then group restarts as true and bit 2 keeps
                    // it true, so the record passes.
                    if (k >= 2 && ((joins >> (k - 2)) & 1)) {
                        any = any || group;
                        group = true;
                    }
                    group = group && ((bits >> (k - 1)) & 1);
                }
                // No OR follows the last group, so it has to be counted here.
                if (any || group)
                    expected.push_back(bits);
            }
            // expected is ascending, so this also checks that filtering without a sort key keeps
            // the file order.
            EXPECT_EQ(Filtered(), expected);
        }
    }
}

// Calls CompareCondition directly, so no fields or records are needed. The numeric rows need the
// comma as decimal separator: "2,50" equals "2,5" only as numbers.
TEST_F(SeriendruckFilter, Operators)
{
    struct Case
    {
        const char* Value;
        // Applied to Value only: "{#}" turns "Art. 0815-7" into the digits 08157, which is not
        // greater than 8157, while "0815-8" gives 8158 and passes.
        const char* Part;
        SD_CompType Type;
        bool CaseIg;
        // Ignored by sdct_NU and sdct_NN. If it is empty, sdct_SW passes but sdct_HP and sdct_EW
        // do not.
        const char* CompValue;
        bool Passes;
    } cases[] = {
        // A numeric comparison value compares numbers exactly; other values count 0.
        {"9,5", "", sdct_GT, false, "10", false},
        {"10,5", "", sdct_GT, false, "10", true},
        {"abc", "", sdct_GT, false, "10", false},
        {"abc", "", sdct_LT, false, "10", true},
        {"abc", "", sdct_EQ, false, "0", true},
        {"2,4", "", sdct_EQ, false, "2,5", false},
        {"2,50", "", sdct_EQ, false, "2,5", true},
        {"2,5000001", "", sdct_GT, false, "2,5", true},
        {"10", "", sdct_LE, false, "10", true},
        {"9,99", "", sdct_GE, false, "10", false},
        {"-3", "", sdct_NE, false, "-3", false},
        {" \t 7 ", "", sdct_EQ, false, "7", true},
        {"nan", "", sdct_EQ, false, "0", true},
        // Texts by the locale's collation, case only without the flag.
        {"Apfel", "", sdct_LT, false, "Birne", true},
        {"Äpfel", "", sdct_LT, false, "Birne", true},
        {"b", "", sdct_LT, false, "A", false},
        {"a", "", sdct_LT, false, "A", true},
        {"a", "", sdct_LT, true, "A", false},
        {"a", "", sdct_LE, true, "A", true},
        {"abc", "", sdct_EQ, true, "ABC", true},
        {"abc", "", sdct_EQ, false, "ABC", false},
        {"abc", "", sdct_NE, false, "ABC", true},
        {"  abc ", "", sdct_EQ, false, "abc", true},
        // Empty and not empty, on the trimmed value and without the text part.
        {"   ", "", sdct_NU, false, "", true},
        {" \t\r\n", "{#X}", sdct_NU, false, "", true},
        {"", "", sdct_NU, false, "x", true},
        {"  ", "", sdct_NN, false, "", false},
        {"x", "", sdct_NN, false, "", true},
        // Start, inside and end.
        {"Müller", "", sdct_SW, true, "mÜ", true},
        {"Müller", "", sdct_SW, false, "mü", false},
        {"Hamburg", "", sdct_HP, false, "bur", true},
        {"Hamburg", "", sdct_HP, false, "BUR", false},
        {"Hamburg", "", sdct_EW, true, "URG", true},
        {"Hamburg", "", sdct_EW, false, "Ham", false},
        {"Hamburg", "", sdct_SW, false, "", true},
        {"Hamburg", "", sdct_HP, false, "", false},
        {"Hamburg", "", sdct_EW, false, "", false},
        // The text part applies before the comparison.
        {"Hamburg", "{1,3}", sdct_EQ, false, "Ham", true},
        {"Hamburg", "{A}", sdct_EQ, false, "HAMBURG", true},
        {"Art. 0815-7", "{#}", sdct_GT, false, "8157", false},
        {"Art. 0815-8", "{#}", sdct_GT, false, "8157", true},
        {"$x @y", "{A}", sdct_EQ, false, "$X @Y", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Value << " " << c.Part << " " << int(c.Type) << " " << c.CompValue);
        // The literals hold umlauts as several UTF-8 bytes; a Latin-1 conversion would split "Ä"
        // into two characters and spoil the collation cases.
        EXPECT_EQ(Info.CompareCondition(QString::fromUtf8(c.Value), QString::fromUtf8(c.Part), c.Type, c.CaseIg,
                                        QString::fromUtf8(c.CompValue)),
                  c.Passes);
    }
}

// The filter reads raw values (no prefix, suffix or text part of the field); a column beyond the
// fields reads empty.
TEST_F(SeriendruckFilter, ConditionsReadRawValues)
{
    Fill({{"9,5", "x"}, {"11", ""}, {"abc", "y"}});
    // With the prefix, "9,5" would read "1009,5" and pass the test for more than 10; only the raw
    // value keeps record 0 out.
    Info.GetFieldInfo(0)->FPraefix = QStringLiteral("100");
    Info.SetUseFilter(true);
    Condition(1, 0, sdct_GT, QStringLiteral("10"));
    Info.GetFilteredRecords();
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{1}));

    Condition(1, 7, sdct_NU, QString());
    Info.GetFilteredRecords();
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{0, 1, 2}));

    // Off again: every record.
    Condition(1, 1, sdct_NN, QString());
    // No GetFilteredRecords follows, so the switch itself has to refresh the list. Back on, it
    // must also use the condition set just before: the old one would pass all three records, the
    // new one drops record 1 with its empty column.
    Info.SetUseFilter(false);
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{0, 1, 2}));
    Info.SetUseFilter(true);
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{0, 2}));
}

TEST_F(SeriendruckFilter, OnlySelectedRecords)
{
    FillColumn({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("b")});
    EXPECT_FALSE(Info.HasUnselected());
    // Takes out "a" and "d", leaving record 0 ("c") and record 3 ("b"); sorting by column 0 then
    // swaps these two.
    Info.GetRow(1)->SetSelected(false);
    Info.GetRow(2)->SetSelected(false);
    EXPECT_TRUE(Info.HasUnselected());
    Info.SetUseSelected(true);
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{0, 3}));
    Info.SetSortFldIdx1(0);
    Info.GetFilteredRecords();
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{3, 0}));

    // With the filter the selection still applies.
    Info.SetUseFilter(true);
    // Passes all four values, so whatever is missing from the result is missing because of the
    // selection.
    Condition(1, 0, sdct_NN, QString());
    Info.GetFilteredRecords();
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{3, 0}));
    // The sort key stays in force: a, b, c, d are records 1, 3, 0, 2.
    Info.SetUseSelected(false);
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{1, 3, 0, 2}));
}

TEST_F(SeriendruckFilter, SortOneColumn)
{
    struct Case
    {
        const char* Name;
        QStringList Values;
        SD_SortType Type;
        // A descending result is not the ascending one reversed: "A" still precedes "a" and "2"
        // precedes "2,0", since ties keep the file order in both directions.
        QStringList Expected;
    } cases[] = {
        // Numbers compare exactly: 2,4 and 2,5 do not tie.
        {"numbers", {"2,5", "10", "2,4", "3,5", "-1", "9"}, sdst_Asc, {"-1", "2,4", "2,5", "3,5", "9", "10"}},
        {"numbers down", {"2,5", "10", "2,4", "3,5"}, sdst_Desc, {"10", "3,5", "2,5", "2,4"}},
        // Numbers before texts; texts by collation without case; ties keep the file order.
        {"mixed", {"b", "10", "A", "2", "", "apfel", "a", "Äpfel", "2,0"},
         sdst_Asc, {"2", "2,0", "10", "", "A", "a", "apfel", "Äpfel", "b"}},
        {"mixed down", {"b", "10", "A", "2", "", "a", "2,0"}, sdst_Desc, {"b", "A", "a", "", "10", "2", "2,0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        FillColumn(k.Values);
        Info.SetSortFldIdx1(0);
        Info.SetSortType1(k.Type);
        Info.GetFilteredRecords();
        EXPECT_EQ(FilteredValues(), k.Expected);
    }
}

TEST_F(SeriendruckFilter, SortTwoKeys)
{
    Fill({{"b", "2"}, {"a", "3"}, {"b", "1"}, {"a", "1"}, {"c", "0"}});
    Info.SetSortFldIdx1(0);
    Info.SetSortFldIdx2(1);
    Info.GetFilteredRecords();
    // The "a" rows are records 1 (3) and 3 (1), the "b" rows 0 (2) and 2 (1); the second key
    // orders them within each letter.
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{3, 1, 2, 0, 4}));
    Info.SetSortType1(sdst_Desc);
    Info.SetSortType2(sdst_Desc);
    Info.GetFilteredRecords();
    // No two rows agree in both keys, so here the result is the exact reverse.
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{4, 0, 2, 1, 3}));
    // Without the first key the second is not used.
    Info.SetSortFldIdx1(-1);
    // The second key is still set to column 1, descending; if it were used, record 1 with "3"
    // would come first.
    Info.GetFilteredRecords();
    EXPECT_EQ(Filtered(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// SortCompare is a strict weak order over a mixed column, and the sort agrees with it.
TEST_F(SeriendruckFilter, SortCompareIsAStrictWeakOrder)
{
    // Mixes numbers, texts, the empty value and ties such as "2" and "2,0" or "A" and "a". A
    // comparison that changed its rule from pair to pair could run in a circle here.
    const QStringList values = {"b", "10", "A", "2", "", "a", "2,0", "1e3", "x1", "-0", "0", "Ä", "1.000"};
    FillColumn(values);
    Info.SetSortFldIdx1(0);
    const int32_t n = int32_t(values.size());
    auto less = [&](int32_t a, int32_t b) { return Info.SortCompare(a, b) < 0; };
    auto equiv = [&](int32_t a, int32_t b) { return !less(a, b) && !less(b, a); };
    for (int32_t a = 0; a < n; ++a) {
        EXPECT_FALSE(less(a, a));
        for (int32_t b = 0; b < n; ++b) {
            // Demands exact negation, not just the opposite sign: 2 one way and −1 the other would
            // fail.
            EXPECT_EQ(Info.SortCompare(a, b), -Info.SortCompare(b, a)) << a << " " << b;
            for (int32_t c = 0; c < n; ++c) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << a << " " << b << " " << c;
                }
                // Ties must carry over as well; without this the order would only be a partial
                // one, which is not enough for the standard sorts.
                if (equiv(a, b) && equiv(b, c)) {
                    EXPECT_TRUE(equiv(a, c)) << a << " " << b << " " << c;
                }
            }
        }
    }
    Info.GetFilteredRecords();
    const std::vector<int32_t> order = Filtered();
    // Stops the test on a wrong size, because the loop below indexes order up to n − 1.
    ASSERT_EQ(int32_t(order.size()), n);
    for (int32_t p = 1; p < n; ++p) {
        EXPECT_LE(Info.SortCompare(order[size_t(p - 1)], order[size_t(p)]), 0);
        // Equal records stand next to each other in a sorted list, so checking neighbours for
        // ascending record numbers is enough to prove the sort stable.
        if (Info.SortCompare(order[size_t(p - 1)], order[size_t(p)]) == 0) {
            EXPECT_LT(order[size_t(p - 1)], order[size_t(p)]) << "stable";
        }
    }
}

} // namespace

} // namespace SeriendruckFilterTest
