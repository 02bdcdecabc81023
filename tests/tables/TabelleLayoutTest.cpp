/*
 * Checks the table's layout arithmetic, and that columns, cell texts and fonts stay consistent
 * when the table is edited or copied. The layout tests build small tables through Tabelle, which
 * strips lines and gaps so that expected sizes can be worked out by hand, and compare the
 * TTabLayout that Layout returns for a given area. The remaining tests work on the table directly.
 * Where an editor's grid is needed, TTestGrid holds it in plain maps, so contents can go out and
 * come back without a widget.
 */
#include "TabelleTestSupport.h"

#include "graphics/FontInfo.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <map>

namespace TabelleTest {
namespace {

// The contents editor's grid as a plain table of strings.
class TTestGrid : public TTabInhaltGrid
{
public:
    int32_t ColCount() const override { return Cols; }
    void SetColCount(int32_t Value) override { Cols = Value; }
    int32_t RowCount() const override { return Rows; }
    void SetRowCount(int32_t Value) override { Rows = Value; }
    QString Cell(int32_t Col, int32_t Row) const override
    {
        // A cell that was never set reads as empty, and looking it up adds no entry.
        const auto it = Cells.find({Col, Row});
        return it == Cells.end() ? QString() : it->second;
    }
    void SetCell(int32_t Col, int32_t Row, const QString& Value) override { Cells[{Col, Row}] = Value; }
    int32_t ColWidth(int32_t Col) const override { return Widths.count(Col) ? Widths.at(Col) : 64; }
    void SetColWidth(int32_t Col, int32_t Value) override { Widths[Col] = Value; }

    int32_t Cols = 0;
    int32_t Rows = 0;
    // Keyed by column and row. Changing Rows or Cols leaves the entries alone, so texts beyond the
    // counts remain stored.
    std::map<std::pair<int32_t, int32_t>, QString> Cells;
    std::map<int32_t, int32_t> Widths;
};

struct TSpalte
{
    TTabSpBreite Regel;
    float Wert; // fixed width, relative share or maximum width
    QString Text = {};
};

// A table of the given columns with one row, no lines and no gaps, placed left.
std::unique_ptr<TQor_FeldTabelle> Tabelle(const std::vector<TSpalte>& Spalten)
{
    auto t = std::make_unique<TQor_FeldTabelle>();
    // A new table has one column already, so the loop only adds what is lacking.
    while (t->SpAnzahl() < int32_t(Spalten.size()))
        t->AddSpalte();
    t->SetAnzZeilen(1);
    t->SetHorzAbstand(0);
    t->SetHorzFeldAusr(halLeft);
    for (TTabLinienInfo* l : {t->HorzAussen(), t->HorzTrenn(), t->VertAussen(), t->VertTrenn()})
        l->tliZeige = false;
    for (size_t i = 0; i < Spalten.size(); ++i) {
        TTabSpalte* s = t->GetSpalte(int32_t(i));
        s->SetBreite(Spalten[i].Regel);
        // The one number goes into all three width values, and the column's rule decides which of
        // them the layout uses.
        s->SetBreiteFest(Spalten[i].Wert);
        s->SetBreiteRelativ(Spalten[i].Wert);
        s->SetBreiteMax(Spalten[i].Wert);
        t->SetZelle(int32_t(i), 0, Spalten[i].Text);
    }
    return t;
}

class TabelleLayout : public TCanvasFixture
{
};

TEST_F(TabelleLayout, ColumnWidthsFromTheThreeRules)
{
    // Wide enough to push the automatic column to its maximum, which is 50 plus 2 for the text
    // distances. With the fixed 60 that makes 112 of 100, so the relative column gets 0 and the
    // table is held at 100.
    const QString lang = QStringLiteral("ein ziemlich langer Zelltext, breiter als fünf Millimeter");
    // A share of 0 takes what the others leave, so 30 and 0 give 30 and 70. Shares above 100 in
    // sum are scaled: 80 and 70 make 150, hence about 53.3 and 46.7. Beside a fixed 40 a share
    // counts on the remaining 60, so 50 gives 30 and the table is only 70 wide.
    const struct
    {
        const char* Name;
        std::vector<TSpalte> Spalten;
        std::vector<float> W;
        float TBreite;
    } cases[] = {
        {"30 and 0 share 100", {{tsbRelativ, 30}, {tsbRelativ, 0}}, {30, 70}, 100},
        {"80 and 70 share in proportion", {{tsbRelativ, 80}, {tsbRelativ, 70}}, {100 * 80 / 150.f, 100 * 70 / 150.f}, 100},
        {"a negative share lays out as 0", {{tsbRelativ, 30}, {tsbRelativ, -20}}, {30, 70}, 100},
        {"fixed and automatic fill the width", {{tsbFest, 60}, {tsbAuto, 50, lang}, {tsbRelativ, 50}}, {60, 52, 0}, 100},
        {"relative beside fixed", {{tsbFest, 40}, {tsbRelativ, 50}}, {40, 30}, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto t = Tabelle(c.Spalten);
        const TTabLayout L = t->Layout(G.get(), TGPRectF{0, 0, 100, 200});
        ASSERT_EQ(L.W.size(), c.W.size());
        for (size_t i = 0; i < c.W.size(); ++i)
            EXPECT_NEAR(L.W[i], c.W[i], 1e-3) << i;
        EXPECT_NEAR(L.T.Width, c.TBreite, 1e-3);
        EXPECT_FLOAT_EQ(L.T.X, 0);
    }
    // the stored share stays as it was
    auto t = Tabelle({{tsbRelativ, -20}});
    // Only the effect on the column matters here: the layout counts a negative share as 0 but must
    // not write that back.
    t->Layout(G.get(), TGPRectF{0, 0, 100, 200});
    EXPECT_FLOAT_EQ(t->GetSpalte(0)->BreiteRelativ(), -20);
}

TEST_F(TabelleLayout, RowHeightsHeaderAndPlacement)
{
    // short texts: the least height plus the text distances, capped by the largest
    for (const auto& [min, max, h] : {std::tuple{100.f, 200.f, 102.f}, {100.f, 50.f, 50.f}}) {
        auto t = Tabelle({{tsbFest, 80, QStringLiteral("ab")}});
        // A least height of 100 gives 102 with the text distances. With a largest height of 50 the
        // cap wins over the least height, so the row is 50 high.
        t->SetInhHoeheMin(min);
        t->SetInhHoeheMax(max);
        const TTabLayout L = t->Layout(G.get(), TGPRectF{0, 0, 100, 500});
        ASSERT_EQ(L.H.size(), 1u);
        EXPECT_FLOAT_EQ(L.H[0], h);
    }
    // a wrapped long text is taller than a short one
    auto w = Tabelle({{tsbFest, 80, QStringLiteral("viele Wörter in einer sehr schmalen Spalte hier")}});
    w->GetSpalte(0)->SetWordBreak(true);
    // The least height is set very low so that the measured height comes from the wrapped text.
    w->SetInhHoeheMin(1);
    EXPECT_GT(w->Layout(G.get(), TGPRectF{0, 0, 100, 500}).H[0], 60);

    // a table without rows is one header row high
    auto leer = Tabelle({{tsbFest, 50}});
    leer->SetAnzZeilen(0);
    TTabLayout L = leer->Layout(G.get(), TGPRectF{0, 0, 100, 500});
    EXPECT_GT(L.SpKHoehe, 20);
    // Layout also leaves the header height it found in the table, where SpKHoeheAkt reads it.
    EXPECT_FLOAT_EQ(leer->SpKHoeheAkt(), L.SpKHoehe);
    EXPECT_FLOAT_EQ(L.Ht, L.SpKHoehe);
    leer->SetSpKHoeheAuto(false);
    EXPECT_FLOAT_EQ(leer->Layout(G.get(), TGPRectF{0, 0, 100, 500}).Ht, 50);

    // placement of a narrower and of a wider table; the shadow widens and heightens it
    const struct
    {
        THAlignment H;
        TVAlignment V;
        float Breite, X, Y;
        bool Schatten;
    } places[] = {
        {halLeft, valTop, 40, 10, 20, false},    {halCenter, valTop, 40, 40, 20, false},
        {halRight, valBottom, 40, 70, 40, false}, {halRight, valCenter, 140, 10, 30, false},
        {halRight, valBottom, 40, 67, 37, true},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(testing::Message() << p.H << p.V << p.Breite << p.Schatten);
        auto t = Tabelle({{tsbFest, p.Breite}});
        t->SetInhHoeheAuto(false);
        t->SetInhHoeheFix(40);
        t->SetSpKHoeheAuto(false);
        t->SetSpKHoeheFix(30);
        t->SetHorzFeldAusr(p.H);
        t->SetVertFeldAusr(p.V);
        t->SetInhSchatten(p.Schatten);
        // The area starts at 10, 20 and is 100 by 100; the table is 80 high. Centred, a width of
        // 40 starts at 10 + 60 / 2 = 40, and right-aligned at 70; the bottom position is 20 + 20 =
        // 40. The shadow makes it 43 by 83, which moves it to 67 and 37.
        const TTabLayout M = t->Layout(G.get(), TGPRectF{10, 20, 100, 100});
        const float zusatz = p.Schatten ? 3 : 0; // InhVersatz 30 / 10
        EXPECT_FLOAT_EQ(M.Wt, p.Breite + zusatz);
        EXPECT_FLOAT_EQ(M.Ht, 30 + 10 + 40 + zusatz);
        EXPECT_FLOAT_EQ(M.T.X, p.X);
        EXPECT_FLOAT_EQ(M.T.Y, p.Y);
        // Wt keeps the full 140 of the too wide table, while the placed rectangle stops at the
        // width of the area.
        EXPECT_FLOAT_EQ(M.T.Width, std::min(100.f, p.Breite + zusatz));
    }
}

TEST(TabelleSpalten, OperationsKeepColumnsAndContentsInStep)
{
    TQor_FeldTabelle t;
    t.AddSpalte();
    t.SetAnzZeilen(3);
    for (int32_t c = 0; c < 2; ++c) {
        t.GetSpalte(c)->SetTitel(QString::number(c));
        for (int32_t r = 0; r < 3; ++r)
            t.SetZelle(c, r, QStringLiteral("%1%2").arg(c).arg(r));
    }
    t.InsertSpalte(0);
    ASSERT_EQ(t.SpAnzahl(), 3);
    // The inserted column must bring a list with one empty text per row, or its row count would
    // differ from the other columns.
    EXPECT_EQ(*t.Inhalt(0), (QStringList{"", "", ""}));
    EXPECT_EQ(t.Inhalt(1)->at(2), QStringLiteral("02"));
    EXPECT_EQ(t.GetSpalte(1)->Titel(), QStringLiteral("0"));
    EXPECT_TRUE(t.GetSpalte(0)->Titel().isEmpty());

    // The titles run "", "0", "1" before the move and "1", "", "0" after it. Deleting index 1 then
    // takes out the empty column, and "0" moves up to index 1.
    t.MoveSpalte(2, 0);
    EXPECT_EQ(t.GetSpalte(0)->Titel(), QStringLiteral("1"));
    EXPECT_EQ(t.Inhalt(0)->at(0), QStringLiteral("10"));
    EXPECT_EQ(t.GetSpalte(2)->Titel(), QStringLiteral("0"));
    EXPECT_EQ(t.Inhalt(2)->at(0), QStringLiteral("00"));
    t.DeleteSpalte(1);
    ASSERT_EQ(t.SpAnzahl(), 2);
    EXPECT_EQ(t.Inhalt(1)->at(1), QStringLiteral("01"));
    EXPECT_EQ(t.GetSpalte(1)->Titel(), QStringLiteral("0"));
    // An index past the last column gives null, which also shows that the contents list went with
    // the deleted column.
    EXPECT_EQ(t.Inhalt(2), nullptr);

    // the base class alone adds a list and no column
    TFeldTabelle basis;
    EXPECT_EQ(basis.SpAnzahl(), 0);
    basis.AddSpalte();
    EXPECT_EQ(basis.SpAnzahl(), 0);
    EXPECT_NE(basis.Inhalt(1), nullptr);
}

TEST(TabelleSpalten, ContentsGoToTheGridAndComeBack)
{
    TQor_FeldTabelle t;
    t.AddSpalte();
    t.SetAnzZeilen(2);
    t.GetSpalte(1)->SetTitel(QStringLiteral("Preis"));
    t.GetSpalte(1)->SetSGInhColWidth(80);
    t.SetZelle(1, 1, QStringLiteral("2,50"));
    TTestGrid grid;
    t.GetInhalte(grid);
    // The grid has one leading column and one title row more than the table, so column 1, row 1 is
    // found at Cell(2, 2).
    EXPECT_EQ(grid.Cols, 3);
    EXPECT_EQ(grid.Rows, 3);
    EXPECT_EQ(grid.Cell(2, 0), QStringLiteral("Preis"));
    EXPECT_EQ(grid.Cell(2, 2), QStringLiteral("2,50"));
    EXPECT_EQ(grid.ColWidth(2), 80);

    // Three contents rows now lie below the titles. The changed title cell is there to show that
    // titles only go out to the grid: texts, row count and column widths come back, "anders" does
    // not.
    grid.Rows = 4;
    grid.SetCell(1, 3, QStringLiteral("neu"));
    grid.SetCell(2, 0, QStringLiteral("anders"));
    grid.SetColWidth(1, 120);
    t.SetInhalte(grid);
    EXPECT_EQ(t.AnzZeilen(), 3);
    EXPECT_EQ(*t.Inhalt(0), (QStringList{"", "", "neu"}));
    EXPECT_EQ(t.Inhalt(1)->at(1), QStringLiteral("2,50"));
    EXPECT_EQ(t.GetSpalte(1)->Titel(), QStringLiteral("Preis"));
    EXPECT_EQ(t.GetSpalte(0)->SGInhColWidth(), 120);

    // the header row alone: no rows
    grid.Rows = 1;
    t.SetInhalte(grid);
    // The old texts are still in the grid's map, so the empty lists show that the row count alone
    // decides what is read.
    EXPECT_EQ(t.AnzZeilen(), 0);
    EXPECT_TRUE(t.Inhalt(0)->isEmpty());
    EXPECT_TRUE(t.Inhalt(1)->isEmpty());
}

TEST(TabelleSpalten, CopiesSizesAndFonts)
{
    TQor_FeldTabelle t;
    t.SetHorzAbstand(7);
    t.SetVertAbstand(13);
    t.AddSpalte();
    t.GetSpalte(1)->SetTitel(QStringLiteral("B"));
    t.SetAnzZeilen(1);
    t.SetZelle(1, 0, QStringLiteral("x"));
    t.SetWidth(50);
    t.SetHeight(50);
    // Sizes below 100 are raised to 100 in both directions, while the 250 below is taken as given.
    EXPECT_FLOAT_EQ(t.Width(), 100);
    EXPECT_FLOAT_EQ(t.Height(), 100);
    t.SetWidth(250);
    EXPECT_FLOAT_EQ(t.Width(), 250);

    TQor_FeldTabelle kopie;
    kopie.CopyValues(&t);
    // Copying by CopyValues and by the clone constructor must give the same result, so one loop
    // checks both.
    const TQor_FeldTabelle klon(TFeldBasis::CloneTag{}, &t);
    for (const TQor_FeldTabelle* k : {static_cast<const TQor_FeldTabelle*>(&kopie), &klon}) {
        EXPECT_FLOAT_EQ(k->HorzAbstand(), 7);
        EXPECT_FLOAT_EQ(k->VertAbstand(), 13);
        ASSERT_EQ(k->SpAnzahl(), 2);
        // The columns have to be objects of their own, and of the derived class, not just the
        // shared base of the source's columns.
        EXPECT_NE(k->GetSpalte(1), t.GetSpalte(1));
        EXPECT_NE(dynamic_cast<const TQor_TabSpalte*>(k->GetSpalte(1)), nullptr);
        EXPECT_EQ(k->GetSpalte(1)->Titel(), QStringLiteral("B"));
        EXPECT_EQ(k->Inhalt(1)->at(0), QStringLiteral("x"));
    }
    t.SetZelle(1, 0, QStringLiteral("y"));
    EXPECT_EQ(klon.Inhalt(1)->at(0), QStringLiteral("x"));

    // the effective fonts take the column's used values over the table's font
    TTabSpalte* s = t.GetSpalte(0);
    s->InhFont()->SetColor(0xFF00FF00u);
    s->InhFont()->SetUseColor(true);
    // The header font gets a colour but not its use flag, so the table's font colour must win
    // there, while the contents font's flagged green is used.
    s->SpKFont()->SetColor(0xFF0000FFu);
    TGPBitmap bmp(10, 10, PixelFormat32bppARGB);
    TMyGraphics g(&bmp);
    std::unique_ptr<TGPFont> font;
    TGPSolidBrush brush(0);
    ARGB c = 0;
    s->GetInhFont(&g, font, t.TextFontInfo(), &brush);
    brush.GetColor(c);
    EXPECT_EQ(c, 0xFF00FF00u);
    // The same brush still holds the green from the call before, so this call has to set the
    // colour again even when the column has none in use.
    s->GetSpKFont(&g, font, t.TextFontInfo(), &brush);
    brush.GetColor(c);
    EXPECT_EQ(c, t.TextFontInfo().Color());
    ASSERT_NE(font, nullptr);
}

} // namespace
} // namespace TabelleTest
