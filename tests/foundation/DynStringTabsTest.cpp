#include "foundation/DynStringTabs.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace DynStringTabsTest {

namespace {

int32_t HashOf(const QByteArray& bytes)
{
    return static_cast<int32_t>(HashLittle(bytes.constData(), static_cast<size_t>(bytes.size()), 0));
}

// The values of a row joined by '|'.
QString Values(const TDynStringTabs& table, int32_t row)
{
    QStringList values;
    for (int32_t col = 0; col < table.ColCount(); ++col)
        values << table.Value(col, row);
    return values.join(QLatin1Char('|'));
}

} // namespace

TEST(HashLittle, MatchesPublishedValues)
{
    const char* const text = "Four score and seven years ago";
    struct Case
    {
        const char* key;
        size_t length;
        uint32_t initval;
        uint32_t hash;
    };
    const Case cases[] = {
        {"", 0, 0, 0xdeadbeef},
        {"", 0, 0xdeadbeef, 0xbd5b7dde},
        {text, 30, 0, 0x17770551},
        {text, 30, 1, 0xcd628161},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HashLittle(c.key, c.length, c.initval), c.hash) << c.length << " " << c.initval;
}

TEST(DynStringTabs, NewTableHasNoColumns)
{
    TDynStringTabs table;
    EXPECT_EQ(table.ColCount(), 0);
    EXPECT_EQ(table.RowCount(), 0);
    table.RowAppend();
    TDynStringRow* row = table.Rows(0);
    EXPECT_EQ(row->ColCount(), 0);
    EXPECT_TRUE(row->Selected());
    EXPECT_EQ(row->Col(0), QString());
    row->SetCol(0, "x");
    table.SetValue(0, 0, "x");
    EXPECT_EQ(row->ColCount(), 0);
    EXPECT_EQ(table.Value(0, 0), QString());
    // An empty row hashes as the empty text, however it came to be empty.
    EXPECT_EQ(row->HashID(), static_cast<int32_t>(0xdeadbeef));
    TDynStringRow shrunk(2);
    shrunk.SetColCount(0);
    EXPECT_EQ(shrunk.HashID(), row->HashID());
}

TEST(DynStringTabs, ValuesByColumnAndRow)
{
    TDynStringTabs table;
    table.SetColCount(3);
    table.RowAppend();
    table.SetValue(2, 0, "x");
    EXPECT_EQ(table.Value(2, 0), "x");
    EXPECT_EQ(table.Value(3, 0), QString());
    EXPECT_EQ(table.Value(-1, 0), QString());
    table.SetValue(3, 0, "y");
    EXPECT_EQ(Values(table, 0), "||x");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { table.Value(0, 1); }), "Listenindex überschreitet das Maximum (1)");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { table.SetValue(0, -1, "z"); }), "Listenindex überschreitet das Maximum (-1)");
}

// Values together under and over 65,535 bytes, as they grow and shrink, come back unchanged.
TEST(DynStringTabs, LongValuesAcrossTheShortOffsets)
{
    TDynStringTabs table;
    table.SetColCount(3);
    table.RowAppend();
    const QString big(40000, QChar(u'ä')); // 80,000 bytes
    const QString edge = QString(65533, QChar(u'x'));
    const struct
    {
        QString A, B, C;
    } rows[] = {{"a", "", "c"}, {big, "b", "ü"}, {"a", big, "c"}, {edge, "y", ""}, {edge, "yz", "1"}, {"", "", ""}};
    for (const auto& r : rows) {
        table.SetValue(0, 0, r.A);
        table.SetValue(1, 0, r.B);
        table.SetValue(2, 0, r.C);
        EXPECT_EQ(table.Value(0, 0), r.A);
        EXPECT_EQ(table.Value(1, 0), r.B);
        EXPECT_EQ(table.Value(2, 0), r.C);
        EXPECT_EQ(table.Rows(0)->ColCount(), 3);
    }
    table.ColInsert(1);
    table.SetValue(3, 0, big);
    EXPECT_EQ(table.Value(1, 0), QString());
    EXPECT_EQ(table.Value(3, 0), big);
    EXPECT_EQ(table.Rows(0)->ColCount(), 4);
}

TEST(DynStringTabs, HashFollowsTheContent)
{
    TDynStringTabs table;
    table.SetColCount(2);
    table.RowAppend();
    table.RowAppend();
    table.SetValue(0, 0, "a");
    table.SetValue(1, 0, QString::fromUtf8("ü"));
    table.SetValue(0, 1, "a");
    table.SetValue(1, 1, QString::fromUtf8("ü"));
    TDynStringRow* first = table.Rows(0);
    TDynStringRow* second = table.Rows(1);
    // UTF-16LE of "a" CR LF "ü" CR LF.
    const QByteArray text = Bytes({0x61, 0, 0x0D, 0, 0x0A, 0, 0xFC, 0, 0x0D, 0, 0x0A, 0});
    EXPECT_EQ(first->HashID(), HashOf(text));
    EXPECT_EQ(second->HashID(), first->HashID());

    const int32_t before = first->HashID();
    table.SetValue(1, 0, QString::fromUtf8("ü"));
    EXPECT_EQ(first->HashID(), before);
    table.SetValue(1, 0, "u");
    EXPECT_NE(first->HashID(), second->HashID());
    table.SetValue(1, 0, QString::fromUtf8("ü"));
    EXPECT_EQ(first->HashID(), second->HashID());

    // Every column counts, empty ones too.
    table.ColAppend();
    EXPECT_EQ(first->HashID(), HashOf(text + Bytes({0x0D, 0, 0x0A, 0})));
    first->SetColCount(1);
    EXPECT_EQ(first->HashID(), HashOf(Bytes({0x61, 0, 0x0D, 0, 0x0A, 0})));
    first->InsertCol(0);
    EXPECT_EQ(first->HashID(), HashOf(Bytes({0x0D, 0, 0x0A, 0, 0x61, 0, 0x0D, 0, 0x0A, 0})));
    first->DeleteCol(0);
    EXPECT_EQ(first->HashID(), HashOf(Bytes({0x61, 0, 0x0D, 0, 0x0A, 0})));
}

TEST(DynStringTabs, ColumnOperationsApplyToEveryRow)
{
    TDynStringTabs table;
    table.SetColCount(2);
    for (int32_t row = 0; row < 2; ++row) {
        table.RowAppend();
        table.SetValue(0, row, QStringLiteral("a%1").arg(row));
        table.SetValue(1, row, QStringLiteral("b%1").arg(row));
    }
    table.ColInsert(0);
    EXPECT_EQ(table.ColCount(), 3);
    EXPECT_EQ(Values(table, 0), "|a0|b0");
    EXPECT_EQ(Values(table, 1), "|a1|b1");
    table.ColAppend();
    table.SetValue(3, 1, "d1");
    table.ColDelete(1);
    EXPECT_EQ(Values(table, 0), "|b0|");
    EXPECT_EQ(Values(table, 1), "|b1|d1");
    table.SetColCount(2);
    EXPECT_EQ(Values(table, 1), "|b1");
    EXPECT_EQ(table.Rows(1)->ColCount(), 2);
    table.SetColCount(4);
    EXPECT_EQ(Values(table, 1), "|b1||");

    struct Case
    {
        const char* name;
        std::function<void()> op;
        QString message;
    };
    const Case cases[] = {
        {"ColInsert 5", [&] { table.ColInsert(5); }, "Listenindex überschreitet das Maximum (5)"},
        {"ColInsert -1", [&] { table.ColInsert(-1); }, "Listenindex überschreitet das Maximum (-1)"},
        {"ColDelete 4", [&] { table.ColDelete(4); }, "Listenindex überschreitet das Maximum (4)"},
        {"ColCount -1", [&] { table.SetColCount(-1); }, "Die Listenlänge -1 ist ungültig"},
        {"row InsertCol", [&] { table.Rows(0)->InsertCol(5); }, "Listenindex überschreitet das Maximum (5)"},
        {"row DeleteCol", [&] { table.Rows(0)->DeleteCol(-1); },
         "Listenindex überschreitet das Maximum (-1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorMessageOf<EListError>(c.op), c.message) << c.name;
    EXPECT_EQ(table.ColCount(), 4);
    EXPECT_EQ(Values(table, 1), "|b1||");

    // Without rows the column count still only takes valid changes.
    TDynStringTabs empty;
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { empty.ColDelete(0); }), "Listenindex überschreitet das Maximum (0)");
    EXPECT_EQ(empty.ColCount(), 0);
    empty.ColInsert(0);
    EXPECT_EQ(empty.ColCount(), 1);
}

TEST(DynStringTabs, RowOperations)
{
    TDynStringTabs table;
    table.SetColCount(1);
    table.RowAppend();
    table.SetValue(0, 0, "middle");
    table.RowInsert(0);
    table.SetValue(0, 0, "first");
    table.RowInsert(2);
    table.SetValue(0, 2, "last");
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Value(0, 1), "middle");

    EXPECT_EQ(ErrorMessageOf<EListError>([&] { table.RowInsert(4); }), "Der Index 4 liegt außerhalb der Grenzen");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { table.RowDelete(3); }), "Der Index 3 liegt außerhalb der Grenzen");
    EXPECT_EQ(ErrorMessageOf<EListError>([&] { table.RowDelete(-1); }), "Der Index -1 liegt außerhalb der Grenzen");
    EXPECT_EQ(table.RowCount(), 3);

    table.Rows(1)->SetSelected(false);
    table.RowDelete(0);
    EXPECT_EQ(table.Value(0, 0), "middle");
    EXPECT_FALSE(table.Rows(0)->Selected());
    table.Clear();
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.ColCount(), 1);
    table.RowAppend();
    EXPECT_EQ(table.Rows(0)->ColCount(), 1);
}

} // namespace DynStringTabsTest
