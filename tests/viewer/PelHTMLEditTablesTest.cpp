// Tables on the HTML control's own model: insertion, rows, text, joining and splitting.
#include "MarkedHtml.h"

#include "foundation/Exceptions.h"
#include "viewer/htmledit/HtmlTables.h"
#include "viewer/htmledit/PelHTMLEditStuff.h"

namespace {

using namespace marked_html;

class PelHTMLEditTables : public TMarkedHtmlTest
{
protected:
    PMarkupElement Table(int Index = 0)
    {
        return Edit.MarkupServices()->getElementsByTagName(QStringLiteral("TABLE")).at(size_t(Index));
    }

    // The cell widths of a table's first row.
    QStringList Widths(const PMarkupElement& T)
    {
        QStringList Out;
        for (const PMarkupElement& C : HtmlTables::cells(HtmlTables::rows(T).front()))
            Out << C->getAttribute(QStringLiteral("width"));
        return Out;
    }
};

const char* const TableTag = "<TABLE border=0 width=\"100%\" cellspacing=0 cellpadding=2>";

} // namespace

TEST_F(PelHTMLEditTables, InsertTable)
{
    // A caret in an empty paragraph: the paragraph goes, four cells of 25 %.
    LoadMarked(Edit, QStringLiteral("<p>vor</p><p>|</p><p>nach</p>"));
    EXPECT_TRUE(Edit.InsertTable(3, 4));
    EXPECT_EQ(HtmlTables::rows(Table()).size(), 3u);
    EXPECT_EQ(Widths(Table()), (QStringList{"25%", "25%", "25%", "25%"}));
    QString Html = WithMarks(Edit);
    EXPECT_TRUE(Html.startsWith(QStringLiteral("<P>vor</P>") + QLatin1String(TableTag)
                                + QStringLiteral("<TBODY><TR><TD width=\"25%\" valign=top><P>|&nbsp;</P></TD>")))
        << Html.toStdString();
    EXPECT_TRUE(Html.endsWith(QStringLiteral("</TABLE><P>nach</P>"))) << Html.toStdString();
    EXPECT_EQ(Edit.MarkupServices()->getElementsByTagName(QStringLiteral("P")).size(), 2u + 12u);

    // Three selected paragraphs in a 2 x 2 table: three rows, the paragraphs in the first column.
    LoadMarked(Edit, QStringLiteral("<p>[a</p><p>b</p><p>c]</p>"));
    Edit.InsertTable(2, 2);
    const auto Rows = HtmlTables::rows(Table());
    ASSERT_EQ(Rows.size(), 3u);
    for (size_t R = 0; R < 3; ++R) {
        const auto Cells = HtmlTables::cells(Rows[R]);
        EXPECT_EQ(Cells[0]->innerText().trimmed(), QString(QChar(char16_t(u'a' + R))));
        EXPECT_EQ(Cells[1]->innerHTML(), QStringLiteral("<P>&nbsp;</P>"));
    }
    EXPECT_EQ(Edit.MarkupServices()->body()->children().size(), 1u);

    for (const auto& [Cols, Expected] : std::vector<std::pair<int, QStringList>>{
             {3, {"33%", "33%", "34%"}}, {6, {"16%", "16%", "17%", "17%", "17%", "17%"}}}) {
        LoadMarked(Edit, QStringLiteral("<p>|</p>"));
        Edit.InsertTable(1, Cols);
        EXPECT_EQ(Widths(Table()), Expected);
    }

    // No column: refused before anything changes.
    LoadMarked(Edit, QStringLiteral("<p>|</p>"));
    try {
        Edit.InsertTable(2, 0);
        ADD_FAILURE() << "no column accepted";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Eine Tabelle braucht mindestens eine Spalte."));
    }
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>|</P>"));
}

TEST_F(PelHTMLEditTables, RowsTextJoinAndSplit)
{
    // A new last row copies the last row's cell settings, each with an empty paragraph.
    LoadMarked(Edit, QStringLiteral("<table><tr><td width=10 class=k>x</td><td bgcolor=red>y|</td></tr></table>"));
    Edit.InsertTableRow(Table(), -1);
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<TABLE><TBODY><TR><TD width=10 class=k>x</TD><TD bgcolor=red>y|</TD></TR>"
                                              "<TR><TD width=10 class=k><P>&nbsp;</P></TD>"
                                              "<TD bgcolor=red><P>&nbsp;</P></TD></TR></TBODY></TABLE>"));

    // Into text: paragraphs in row order where the table was, the caret before them; text without a
    // paragraph becomes one.
    LoadMarked(Edit, QStringLiteral("<p>a|</p><table><tr><td><p>1</p></td><td>2</td></tr><tr><td><p>3</p><p>4</p></td></tr>"
                                    "</table><p>b</p>"));
    Edit.ChangeTableToText(Table());
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>a</P>|<P>1</P><P>2</P><P>3</P><P>4</P><P>b</P>"));

    // A table of two rows and one of three: one of five, the caret in the first.
    LoadMarked(Edit, QStringLiteral("<table class=t><tr><td>1</td></tr><tr><td>2</td></tr></table>"
                                    "<table><tr><td align=right>3</td></tr><tr><td>4</td></tr><tr><td>5|</td></tr></table>"));
    Edit.CombineTables(Table(0), Table(1));
    ASSERT_EQ(Edit.MarkupServices()->getElementsByTagName(QStringLiteral("TABLE")).size(), 1u);
    EXPECT_EQ(HtmlTables::rows(Table()).size(), 5u);
    EXPECT_EQ(HtmlTables::cells(HtmlTables::rows(Table())[2])[0]->outerHTML(),
              QStringLiteral("<TD align=right class=t>3</TD>"));
    const PMarkupElement Scope = Edit.MarkupServices()->selection().Caret().CurrentScope();
    EXPECT_TRUE(SameElement(Scope, Table()) || Table()->Contains(Scope));

    // Split at row 0: every row moves, the old table stays empty; past the end: an empty new table.
    LoadMarked(Edit, QStringLiteral("<table border=1 class=t><tr><td>1|</td></tr><tr><td>2</td></tr></table>"));
    const PMarkupElement New = Edit.SplitTable(Table(), 0);
    EXPECT_EQ(HtmlTables::rows(Table(0)).size(), 0u);
    EXPECT_EQ(HtmlTables::rows(New).size(), 2u);
    EXPECT_EQ(New->getAttribute(QStringLiteral("border")), QStringLiteral("1"));
    EXPECT_EQ(New->className(), QStringLiteral("t"));
    const PMarkupElement Empty = Edit.SplitTable(New, 5);
    EXPECT_EQ(HtmlTables::rows(Empty).size(), 0u);
    EXPECT_EQ(HtmlTables::rows(New).size(), 2u);

    // Only a table right before counts.
    LoadMarked(Edit, QStringLiteral("<table><tr><td>1</td></tr></table><table><tr><td>2|</td></tr></table>"));
    EXPECT_EQ(Edit.GetTableAbove(Table(1)), Table(0));
    EXPECT_EQ(Edit.GetTableAbove(Table(0)), nullptr);
    LoadMarked(Edit, QStringLiteral("<table><tr><td>1</td></tr></table><p></p><table><tr><td>2|</td></tr></table>"));
    EXPECT_EQ(Edit.GetTableAbove(Table(1)), nullptr);

    // Deleting keeps the text of other children, such as a caption.
    LoadMarked(Edit, QStringLiteral("<p>a|</p><table><caption>Titel</caption><tr><td>1</td></tr></table>"));
    Edit.DeleteTable(Table());
    EXPECT_EQ(WithMarks(Edit), QStringLiteral("<P>a|</P>Titel"));
}

TEST(HtmlTablesOfTheModel, RowsOfNestedTablesStayWithTheirTable)
{
    TMarkupDocument Doc;
    Doc.Parse(QStringLiteral("<html><body><table><tr><td><table><tr><td>i</td></tr></table></td><td>b</td></tr>"
                             "<tr><td>c</td></tr></table></body></html>"));
    const auto Tables = Doc.getElementsByTagName(QStringLiteral("TABLE"));
    const auto Outer = HtmlTables::rows(Tables[0]);
    ASSERT_EQ(Outer.size(), 2u);
    EXPECT_EQ(HtmlTables::cells(Outer[0]).size(), 2u);
    EXPECT_EQ(HtmlTables::rowIndex(Outer[1]), 1);
    EXPECT_EQ(HtmlTables::rowIndex(HtmlTables::rows(Tables[1]).front()), 0);
    EXPECT_EQ(HtmlTables::cellIndex(HtmlTables::cells(Outer[0])[1]), 1);
    const PMarkupElement Row = HtmlTables::insertRow(Doc, Tables[0], 1);
    EXPECT_EQ(HtmlTables::rowIndex(Row), 1);
    HtmlTables::insertCell(Doc, Row, -1)->setInnerText(QStringLiteral("neu"));
    HtmlTables::deleteRow(Doc, Tables[0], 0);
    EXPECT_EQ(Doc.body()->innerHTML(),
              QStringLiteral("<TABLE><TBODY><TR><TD>neu</TD></TR><TR><TD>c</TD></TR></TBODY></TABLE>"));
}
