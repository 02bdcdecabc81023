// The table's property frames and its column and contents editors: loading writes nothing, each
// control writes its value, ranges are kept, and the columns and rows are edited as a user does.
#include "ManualClock.h"
#include "TabelleEditSupport.h"
#include "TabelleTestSupport.h"
#include "TestPictures.h"

#include "controls/DrawGrid.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "properties/DlgResults.h"
#include "tables/ui/Qor_Frame_TabInhalte.h"
#include "tables/ui/Qor_Frame_TabSpalten.h"
#include "tables/ui/Qor_Frame_Tabelle.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace TabelleFramesTest {

using namespace TabelleTest;

namespace {

using TabelleEditSupport::Choose;
using TabelleEditSupport::Enter;

// Three columns "Artikel", "Menge", "Preis" and Rows rows of "r/c" texts, with values away from
// the defaults everywhere the frames look.
std::unique_ptr<TQor_FeldTabelle> Beispiel(int32_t Rows = 3)
{
    // A new table already has one column, so two calls to AddSpalte are enough for the three
    // titles.
    auto t = std::make_unique<TQor_FeldTabelle>();
    t->AddSpalte();
    t->AddSpalte();
    t->SetAnzZeilen(Rows);
    const char* titles[] = {"Artikel", "Menge", "Preis"};
    for (int32_t c = 0; c < 3; ++c) {
        TTabSpalte* s = t->GetSpalte(c);
        s->SetTitel(QString::fromUtf8(titles[c]));
        // The column index doubles as the width rule, so the three columns cover rules 0, 1 and 2.
        // The loading test counts on column 2 being the automatic one, with the panel for a fixed
        // width closed.
        s->SetBreite(TTabSpBreite(c));
        s->SpKFont()->SetUseColor(true);
        // This colour matches no fixed entry of the colour list, so it loads as the custom item at
        // index 16. The colour list test starts from that state.
        s->SpKFont()->SetColor(0xFF123456u);
        s->SetInhHAlignment(taRightJustify);
        for (int32_t r = 0; r < Rows; ++r)
            t->SetZelle(c, r, QStringLiteral("%1/%2").arg(r).arg(c));
    }
    t->SetInhHoeheAuto(false);
    // Lengths are stored in tenths of what the inputs show: 45 here reads 4.5 in the frame, and
    // the line width 7 below reads 0.7. The shadow strength 0.25 reads 25.
    t->SetInhHoeheFix(45);
    t->SetDynHoehe(true);
    t->SetHorzFeldAusr(halRight);
    t->SetSpKHoeheAuto(false);
    t->SetSpKHoeheFix(62);
    t->SetSpKKomplett(true);
    t->SetInhSchatten(true);
    t->SetInhStaerke(0.25f);
    t->SetInhEffekt(ieRahmenTief);
    t->SetInhRahmenStil(DashStyleDot);
    t->SetHorzAbstand(13);
    t->SetZwrSpKoepfe(false);
    t->VertTrenn()->tliZeige = false;
    t->HorzAussen()->tliDicke = 7;
    t->HorzAussen()->tliStil = DashStyleDashDot;
    t->SetAuchSpKoepfe(false);
    return t;
}

class TabelleFrames : public ::testing::Test
{
protected:
    // Frames in the tests are locals or members of the derived fixture, so they are destroyed
    // before these members. That order matters twice: the contents frame holds a pointer to Clock,
    // and a frame still parented to Window would be deleted by it.
    TManualClock Clock;
    QWidget Window;
    QStringList Events;
    QStringList Ranges;

    TabelleFrames()
    {
        Window.resize(900, 700);
        Window.show();
        // The inputs need keyboard focus for the typing helpers, and a widget only gets it inside
        // the active window.
        QApplication::setActiveWindow(&Window);
    }
    void Listen(TTabFrameBasis& Frame)
    {
        // setParent hides a widget, so show has to come after it; otherwise the visibility and
        // focus the tests depend on would be missing.
        Frame.setParent(&Window);
        Frame.show();
        Frame.OnChanged = [this](QObject*) { Events << "changed"; };
        Frame.OnInputChanged = [this](QObject*) { Events << "input"; };
        // Each refused input adds two entries, the lower bound and then the upper one, as the
        // texts the user would see.
        Frame.RangeMessage = [this](const QString& Min, const QString& Max) { Ranges << Min << Max; };
    }
};

// ---------------------------------------------------------------- loading

TEST_F(TabelleFrames, LoadingRaisesNothingAndLeavesTheRecord)
{
    TFraObjTabelle objTabelle;
    TFraTabSpaltenKoepfe spKoepfe;
    TFraTabZellen zellen;
    TFraTabZwischenraeume zwischenraeume;
    TFraTabGitterlinien gitterlinien;
    TFraTabSpalten spalten;
    TFraTabInhalte inhalte(nullptr, &Clock);
    // The callbacks are attached before any SetInfos, so a notification raised during loading
    // would land in Events and fail the test.
    for (TTabFrameBasis* f : std::initializer_list<TTabFrameBasis*>{
             &objTabelle, &spKoepfe, &zellen, &zwischenraeume, &gitterlinien, &spalten, &inhalte})
        Listen(*f);
    auto t = Beispiel();
    // The serialized bytes taken here are compared again at the end, which catches a write to the
    // record even if it raised no event.
    const QByteArray before = Written(*t);
    objTabelle.SetInfos(t.get());
    spKoepfe.SetInfos(t.get());
    zellen.SetInfos(t.get());
    zwischenraeume.SetInfos(t.get());
    gitterlinien.SetInfos(t.get());
    spalten.SetInfos(t.get());
    inhalte.SetInfos(t.get());
    // Showing another column raises nothing either.
    QTest::mouseClick(
        spalten.SGSpalten->viewport(), Qt::LeftButton, {},
        QPoint(spalten.SGSpalten->CellRect(2, 1).Left + 5, spalten.SGSpalten->CellRect(2, 1).Top + 5));
    // This proves that the click reached column 2; without it the empty event list below would say
    // nothing about changing columns.
    EXPECT_EQ(spalten.SpIndex(), 2);
    // Typed contents are taken after 500 ms, so 1000 would bring out a delayed write that loading
    // had started by mistake.
    Clock.Advance(1000);
    EXPECT_TRUE(Events.isEmpty()) << Events.join(' ').toStdString();
    EXPECT_EQ(Written(*t), before);

    // The loaded states follow the values.
    EXPECT_TRUE(objTabelle.PnInhHoeheFest->isEnabled());
    EXPECT_FALSE(objTabelle.PnInhHoeheAuto->isEnabled());
    EXPECT_EQ(objTabelle.FIInhHoeheFix->Value(), 4.5);
    EXPECT_EQ(objTabelle.CBHorzAusr->ItemIndex(), 2);
    EXPECT_TRUE(spKoepfe.PnSpKHoeheFix->isEnabled());
    EXPECT_EQ(zellen.FIInhStaerke->Value(), 25);
    EXPECT_TRUE(zellen.RBRahmenTief->isChecked());
    EXPECT_EQ(zellen.CBRahmenStil->ItemIndex(), int32_t(DashStyleDot));
    EXPECT_FALSE(gitterlinien.VertTrenn.Pn->isEnabled());
    EXPECT_EQ(gitterlinien.HorzAussen.FIDicke->Value(), 0.7);
    EXPECT_EQ(gitterlinien.HorzAussen.CBStil->ItemIndex(), int32_t(DashStyleDashDot));
    EXPECT_EQ(spalten.GBSpalte->title(), QStringLiteral("Spalte 3"));
    EXPECT_EQ(spalten.EdtTitel->text(), QStringLiteral("Preis"));
    EXPECT_TRUE(spalten.PnBreiteAuto->isEnabled());
    EXPECT_FALSE(spalten.PnBreiteFest->isEnabled());
    EXPECT_TRUE(spalten.SpKopf.RBHorz[0]->isChecked());
    EXPECT_TRUE(spalten.Inhalt.RBHorz[2]->isChecked());
    // Cell takes the column first and counts a leading column and the title row. Cell(3, 0) is
    // therefore the title of column 2, and Cell(2, 3) is column 1 in row 2, whose text is "2/1".
    EXPECT_EQ(inhalte.Cell(3, 0), QStringLiteral("Preis"));
    EXPECT_EQ(inhalte.Cell(2, 3), QStringLiteral("2/1"));
    EXPECT_FALSE(spalten.CBQuelle->isEnabled());
}

// ---------------------------------------------------------------- table-wide settings

TEST_F(TabelleFrames, TableFramesWriteScaledValuesAndFollowTheirRules)
{
    TFraTabZellen zellen;
    TFraTabGitterlinien gitter;
    TFraTabSpaltenKoepfe spKoepfe;
    TFraObjTabelle obj;
    for (TTabFrameBasis* f : std::initializer_list<TTabFrameBasis*>{&zellen, &gitter, &spKoepfe, &obj})
        Listen(*f);
    TQor_FeldTabelle t;
    zellen.SetInfos(&t);
    gitter.SetInfos(&t);
    spKoepfe.SetInfos(&t);
    obj.SetInfos(&t);

    zellen.CBInhSchatten->click();
    ASSERT_TRUE(zellen.PnInhSchatten->isEnabled());
    // The input takes percent and the table keeps a fraction, so 30 becomes 0.3. The offset below
    // is typed with a decimal comma and kept in tenths, so "1,5" becomes 15.
    Enter(zellen.FIInhStaerke, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(t.InhStaerke(), 0.3f);
    Enter(zellen.FIInhVersatz, QStringLiteral("1,5"));
    EXPECT_EQ(t.InhVersatz(), 15);

    struct TEffektFall
    {
        int32_t Radio;
        TInhEffekt Effekt;
        bool Dicke, Farbe;
    };
    // The cases run on one table, each starting from the state the last one left. Thickness is
    // open for the three frame effects and colour only for the plain frame; ending with no effect
    // shows that both panels close again.
    for (const TEffektFall& c :
         {TEffektFall{2, ieRahmenHoch, true, false}, TEffektFall{1, ieRahmen, true, true},
          TEffektFall{5, ieVertieft, true, false}, TEffektFall{0, ieKein, false, false}}) {
        zellen.RBEffekt[size_t(c.Radio)]->click();
        EXPECT_EQ(t.InhEffekt(), c.Effekt);
        EXPECT_EQ(zellen.PnRahmenDicke->isEnabled(), c.Dicke) << c.Radio;
        EXPECT_EQ(zellen.PnRahmenFarbe->isEnabled(), c.Farbe) << c.Radio;
    }

    // Grid-line widths: 0.05 is refused with the bounds and the width stays.
    Enter(gitter.VertTrenn.FIDicke, QStringLiteral("0,5"));
    EXPECT_EQ(t.VertTrenn()->tliDicke, 5);
    Enter(gitter.VertTrenn.FIDicke, QStringLiteral("0,05"));
    // Ranges is never cleared in this test, so the exact match also shows that none of the earlier
    // inputs was refused.
    EXPECT_EQ(Ranges, (QStringList{"0,1", "2,0"}));
    EXPECT_EQ(t.VertTrenn()->tliDicke, 5);
    Choose(gitter.VertTrenn.CBStil, 1);
    EXPECT_EQ(t.VertTrenn()->tliStil, DashStyleDash);
    gitter.HorzTrenn.CB->click();
    EXPECT_FALSE(t.HorzTrenn()->tliZeige);
    EXPECT_FALSE(gitter.HorzTrenn.Pn->isEnabled());

    // The fixed header height is open only for a shown header with a fixed height.
    EXPECT_FALSE(spKoepfe.PnSpKHoeheFix->isEnabled());
    spKoepfe.RBSpKHoeheFix->click();
    EXPECT_FALSE(t.SpKHoeheAuto());
    EXPECT_TRUE(spKoepfe.PnSpKHoeheFix->isEnabled());
    // Hiding the header closes the height panel even though the fixed height was chosen just
    // before, so both conditions are needed to open it.
    spKoepfe.CBSpKAnzeigen->click();
    EXPECT_FALSE(t.SpKZeigen());
    EXPECT_FALSE(spKoepfe.PnSpKHoeheFix->isEnabled());

    obj.RBInhHoeheFest->click();
    EXPECT_FALSE(t.InhHoeheAuto());
    Enter(obj.FIInhHoeheFix, QStringLiteral("7,5"));
    EXPECT_EQ(t.InhHoeheFix(), 75);
    Choose(obj.CBVertAusr, 2);
    EXPECT_EQ(t.VertFeldAusr(), valBottom);
    // The edits above that write a value number fifteen, the refused 0,05 not among them. The
    // lower bound leaves open how often a single control reports.
    EXPECT_GE(Events.count("changed"), 12);
}

// ---------------------------------------------------------------- column editor

// The font groups' alignment captions are shown whole at every width, one line or wrapped, with
// their columns below them and the groups above the fill's choices.
TEST_F(TabelleFrames, FontGroupCaptionsShowWhole)
{
    TFraTabSpalten spalten;
    Listen(spalten);
    std::unique_ptr<TQor_FeldTabelle> t = Beispiel();
    spalten.SetInfos(t.get());
    for (const int width : {440, 520, 700, 900}) {
        SCOPED_TRACE(width);
        spalten.resize(width, spalten.height());
        // The resize only reaches the labels and panels once the layout has run, so the events are
        // processed before anything is measured.
        QApplication::processEvents();
        SaveTestPicture(spalten.grab(), QStringLiteral("spalten-%1").arg(width));
        for (const auto* g : {&spalten.SpKopf, &spalten.Inhalt}) {
            for (const QLabel* l : {g->LbHorz, g->LbVert}) {
                SCOPED_TRACE(l->text().toStdString());
                // A wrapped label is cut off when it is too low for its width, a single line when
                // it is too narrow for its text, so each kind is measured in its own direction.
                if (l->wordWrap())
                    EXPECT_GE(l->height(), l->heightForWidth(l->width()));
                else
                    EXPECT_GE(l->width(), l->sizeHint().width());
                EXPECT_TRUE(g->GB->rect().contains(l->geometry()));
            }
            // where the captions' text ends: wrapped from the top, one line centred
            int textBottom = 0;
            // A centred line ends at y + (height + font height) / 2: a label at y 10, 30 high with
            // a 14 high font, ends at 32. The lower of the two captions counts, so both panels are
            // held below the same edge.
            for (const QLabel* l : {g->LbHorz, g->LbVert})
                textBottom = std::max(textBottom, l->wordWrap() ? l->y() + l->heightForWidth(l->width())
                                                                : l->y() + (l->height() + l->fontMetrics().height()) / 2);
            for (const TPelPanel* p : {g->PnHorz, g->PnVert}) {
                EXPECT_GE(p->y(), textBottom);
                EXPECT_TRUE(g->GB->rect().contains(p->geometry()));
            }
            EXPECT_LT(g->GB->geometry().bottom(), spalten.RBFueKomplett->y());
        }
    }
}

// Puts the column editor and the contents editor on one shared table, as in the dialog. Deletion
// questions are not shown but recorded in Asked and answered with Answer, which is read at each
// question, so a test can change it between two clicks.
class TabelleEditoren : public TabelleFrames
{
protected:
    TFraTabSpalten Spalten;
    TFraTabInhalte Inhalte{nullptr, &Clock};
    std::unique_ptr<TQor_FeldTabelle> T = Beispiel();
    QList<QStringList> Asked;
    int32_t Answer = mrDlgYes;

    TabelleEditoren()
    {
        Listen(Spalten);
        Listen(Inhalte);
        Inhalte.move(0, 560);
        Spalten.AskLoeschen = [this](const QString& Was, int32_t Nr, const QString& Titel) {
            Asked << QStringList{Was, QString::number(Nr), Titel};
            return Answer;
        };
        // The copied function still captures the same fixture, so both editors write to one Asked
        // list and follow one Answer.
        Inhalte.AskLoeschen = Spalten.AskLoeschen;
        Spalten.SetInfos(T.get());
        Inhalte.SetInfos(T.get());
    }
    // What the dialog does after a column change.
    void Refill()
    {
        // The column editor only sets the flag; the contents grid keeps its old columns until this
        // runs. Clearing the flag is the caller's part, so a test has to call Refill after a
        // column change before it reads Inhalte.
        if (Spalten.FSpChanged) {
            Inhalte.UpdateDGInhalte();
            Spalten.FSpChanged = false;
        }
    }
};

TEST_F(TabelleEditoren, ColumnsAddedMovedAndRemovedCarryTheirCells)
{
    Spalten.BtnSpHinzufuegen->click();
    ASSERT_EQ(T->SpAnzahl(), 4);
    EXPECT_EQ(Spalten.SpIndex(), 3);
    EXPECT_TRUE(Spalten.FSpChanged);
    Refill();
    // Four table columns and the leading one make five, so the new column is found at grid column
    // 4.
    ASSERT_EQ(Inhalte.ColCount(), 5);
    for (int32_t r = 1; r <= 3; ++r)
        EXPECT_EQ(Inhalte.Cell(4, r), QString()) << r;

    // Moving "Preis" to the front takes its texts along.
    Spalten.SGSpalten->MoveColumn(2, 0);
    // The order is now "Preis", "Artikel", "Menge" and the untitled column. "1/2" is the text of
    // row 1 from the former column 2, so finding it in column 0 shows that the contents list moved
    // with its column.
    EXPECT_EQ(T->GetSpalte(0)->Titel(), QStringLiteral("Preis"));
    EXPECT_EQ(T->Inhalt(0)->at(1), QStringLiteral("1/2"));
    EXPECT_EQ(Spalten.SpIndex(), 0);
    Refill();
    EXPECT_EQ(Inhalte.Cell(1, 0), QStringLiteral("Preis"));
    EXPECT_EQ(Inhalte.Cell(1, 2), QStringLiteral("1/2"));
    // Moving it back puts "Preis" at index 2 again, where the click below selects it.
    Spalten.SGSpalten->MoveColumn(0, 2);
    Refill();

    // Removing asks with the column's number and title; No keeps it.
    QTest::mouseClick(
        Spalten.SGSpalten->viewport(), Qt::LeftButton, {},
        QPoint(Spalten.SGSpalten->CellRect(2, 1).Left + 5, Spalten.SGSpalten->CellRect(2, 1).Top + 5));
    ASSERT_EQ(Spalten.SpIndex(), 2);
    Answer = mrDlgNo;
    Spalten.BtnSpEntfernen->click();
    // The question counts columns from 1, so index 2 is asked about as "3", and the title comes in
    // brackets.
    EXPECT_EQ(Asked, (QList<QStringList>{{"Spalte", "3", "(Preis)"}}));
    EXPECT_EQ(T->SpAnzahl(), 4);
    // Yes must also stay set for the loop at the end of this test: with No the column count would
    // never fall to 1.
    Answer = mrDlgYes;
    Spalten.BtnSpEntfernen->click();
    EXPECT_EQ(T->SpAnzahl(), 3);
    // The untitled column added at the start has moved down from index 3 into the place of
    // "Preis".
    EXPECT_EQ(T->GetSpalte(2)->Titel(), QString());

    // The title goes to the column and, after the refill, into the grid.
    Spalten.EdtTitel->selectAll();
    QTest::keyClicks(Spalten.EdtTitel, QStringLiteral("Summe"));
    // Neither Return nor a change of focus comes before this, so the title must have been written
    // while typing.
    EXPECT_EQ(T->GetSpalte(Spalten.SpIndex())->Titel(), QStringLiteral("Summe"));
    Refill();
    EXPECT_EQ(Inhalte.Cell(Spalten.SpIndex() + 1, 0), QStringLiteral("Summe"));

    // The last column cannot go.
    while (T->SpAnzahl() > 1)
        Spalten.BtnSpEntfernen->click();
    EXPECT_FALSE(Spalten.BtnSpEntfernen->isEnabled());
}

TEST_F(TabelleEditoren, ColourListKeepsOneCustomItemAndACancelledChoice)
{
    TDataComboBox* farben = Spalten.SpKopf.CoBFarbe;
    // The list holds sixteen fixed colours at 0 to 15, the custom item at 16 and the entry that
    // asks for a colour at 17, which is the last one.
    const int32_t weitere = farben->Items().Count() - 1;
    // The loaded foreign colour sits in the custom item before "Weitere Farben ...".
    ASSERT_EQ(farben->Items().Count(), 18);
    EXPECT_EQ(farben->ItemIndex(), 16);
    EXPECT_EQ(farben->Items().Strings(17), QStringLiteral("Weitere Farben ..."));

    bool ok = false;
    TColor chosen = 0x00336699;
    // This takes the place of the colour dialog. It captures ok and chosen by reference, so the
    // lines below can switch between cancelling and accepting without setting it again.
    Spalten.ColorQuery = [&](uint32_t& Color, uint8_t&) {
        if (ok)
            Color = chosen;
        return ok;
    };
    Choose(farben, weitere);
    EXPECT_EQ(Spalten.Spalte()->SpKFont()->Color(), 0xFF123456u);
    // After the cancelled query the selection has to go back from 17 to 16; otherwise the list
    // would show the asking entry as the colour.
    EXPECT_EQ(farben->ItemIndex(), 16);
    ok = true;
    // Two different colours are accepted in turn: a count still at 18 shows that the second
    // replaces the custom item and does not add another.
    for (TColor c : {TColor(0x00336699), TColor(0x00102030)}) {
        chosen = c;
        Choose(farben, farben->Items().Count() - 1);
        EXPECT_EQ(farben->Items().Count(), 18);
        EXPECT_EQ(farben->ItemIndex(), 16);
    }
    EXPECT_EQ(Spalten.Spalte()->SpKFont()->Color(), ColorToARGB(0x00102030));
    Choose(farben, 9);
    EXPECT_EQ(Spalten.Spalte()->SpKFont()->Color(), 0xFFFF0000u);

    // A use flag opens its list.
    EXPECT_FALSE(Spalten.Inhalt.CoBFarbe->isEnabled());
    Spalten.Inhalt.CBFarbe->click();
    EXPECT_TRUE(Spalten.Spalte()->InhFont()->UseColor());
    EXPECT_TRUE(Spalten.Inhalt.CoBFarbe->isEnabled());
}

TEST_F(TabelleEditoren, ATableWithoutColumnsOnlyAppends)
{
    // A new table comes with one column, so it has to be deleted to get a table without any.
    auto leer = std::make_unique<TQor_FeldTabelle>();
    leer->DeleteSpalte(0);
    ASSERT_EQ(leer->SpAnzahl(), 0);
    Spalten.SetInfos(leer.get());
    EXPECT_FALSE(Spalten.GBSpalte->isEnabled());
    EXPECT_FALSE(Spalten.BtnSpEinfuegen->isEnabled());
    EXPECT_FALSE(Spalten.BtnSpEntfernen->isEnabled());
    // Qt ignores click on a disabled button, so these two calls leave the count at 0.
    Spalten.BtnSpEinfuegen->click();
    Spalten.BtnSpEntfernen->click();
    EXPECT_EQ(leer->SpAnzahl(), 0);
    Spalten.BtnSpHinzufuegen->click();
    EXPECT_EQ(leer->SpAnzahl(), 1);
    EXPECT_TRUE(Spalten.GBSpalte->isEnabled());
    EXPECT_EQ(Spalten.GBSpalte->title(), QStringLiteral("Spalte 1"));
    // leer ends with this test while the frame lives on in the fixture, so the frame lets go of it
    // first.
    Spalten.SetInfos(nullptr);
}

// ---------------------------------------------------------------- contents editor

TEST_F(TabelleEditoren, RowsInsertedAndRemoved)
{
    T->SetAnzZeilen(4);
    // The row count was changed directly on the table, so the editor has to load it again. The
    // fourth row has no texts.
    Inhalte.SetInfos(T.get());
    // The grid widget's own rows start at the first contents row, unlike Cell, where row 0 holds
    // the titles. The current row 1 is thus row 1 of the table.
    Inhalte.SGInhalte->setCurrentCell(1, 0);
    Inhalte.BtnZeileEinfuegen->click();
    ASSERT_EQ(T->AnzZeilen(), 5);
    EXPECT_EQ(T->Inhalt(0)->at(1), QString());
    // The new row goes in before the current one: old row 1 is now row 2, old row 2 is row 3, and
    // the empty fourth row ends up at index 4. Column 2 is checked as well because all lists must
    // shift together.
    EXPECT_EQ(T->Inhalt(0)->at(2), QStringLiteral("1/0"));
    EXPECT_EQ(T->Inhalt(2)->at(3), QStringLiteral("2/2"));
    EXPECT_EQ(T->Inhalt(0)->at(4), QString());
    // One inserted row is one change, however many columns it touches, and loading the table twice
    // added none.
    EXPECT_EQ(Events.count("changed"), 1);

    Inhalte.BtnZeileAnfuegen->click();
    EXPECT_EQ(T->AnzZeilen(), 6);
    EXPECT_EQ(Inhalte.SGInhalte->currentRow(), 5);

    // A row removed asks with its number; the only row gone disables the grid.
    auto eine = std::make_unique<TQor_FeldTabelle>();
    eine->SetAnzZeilen(1);
    eine->SetZelle(0, 0, QStringLiteral("x"));
    Inhalte.SetInfos(eine.get());
    Inhalte.SGInhalte->setCurrentCell(0, 0);
    Inhalte.BtnZeileEntfernen->click();
    EXPECT_EQ(Asked, (QList<QStringList>{{"Zeile", "1", ""}}));
    EXPECT_EQ(eine->AnzZeilen(), 0);
    EXPECT_FALSE(Inhalte.SGInhalte->isEnabled());
    EXPECT_FALSE(Inhalte.BtnZeileEntfernen->isEnabled());
    Inhalte.SetInfos(nullptr);
}

TEST_F(TabelleEditoren, TypingIsTakenAfterHalfASecondOrWhenDelivered)
{
    QLineEdit* edit = TabelleEditSupport::TypeInCell(&Inhalte, 0, 1, QStringLiteral("Äpfel"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(T->Inhalt(1)->at(0), QStringLiteral("0/1"));
    EXPECT_TRUE(Events.contains("input"));
    // The two steps pin the limit: after 499 ms the old text must still stand, and the 500th takes
    // the new one.
    Clock.Advance(499);
    EXPECT_EQ(T->Inhalt(1)->at(0), QStringLiteral("0/1"));
    Clock.Advance(1);
    EXPECT_EQ(T->Inhalt(1)->at(0), QStringLiteral("Äpfel"));
    // Five letters were typed but reported as one change, since the table is written once per
    // pause and not per key.
    EXPECT_EQ(Events.count("changed"), 1);
    // Taking the text must not close the cell's editor, or the user would be thrown out in the
    // middle of typing.
    EXPECT_TRUE(edit->isVisible());

    // Pending typing goes to the table shown so far; a late tick does nothing to the next one.
    QTest::keyClicks(edit, QStringLiteral("!"));
    auto andere = Beispiel();
    const QByteArray andereBytes = Written(*andere);
    Inhalte.SetInfos(andere.get());
    EXPECT_EQ(T->Inhalt(1)->at(0), QStringLiteral("Äpfel!"));
    Clock.Advance(1000);
    EXPECT_EQ(Written(*andere), andereBytes);
    Inhalte.SetInfos(nullptr);
}

} // namespace

} // namespace TabelleFramesTest
