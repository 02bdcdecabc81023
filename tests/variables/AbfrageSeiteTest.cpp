/*
 * Drives the prompt page TAbfrageSeite the way a user does and checks what it shows and what it
 * stores. The usual path is ShowVar, which fills the inputs from a variable, then clicks, typing
 * or direct changes to the inputs, then StoreVar into a second variable, so that the values seen
 * there can only come from the page. The list tests need a visible window with keyboard focus and
 * an event loop that gets time to run; the fixture takes care of both and also answers the page's
 * delete question.
 */
#include "variables/ui/AbfrageSeite.h"

#include "TestSupport.h"
#include "foundation/Basics.h"
#include "foundation/MyDate.h"
#include "properties/DlgResults.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyExtMaskEdit.h"
#include "foundation/widgets/MyListView.h"
#include "variables/AutoTextFormat.h"
#include "variables/Variablen.h"
#include "variables/ui/AutoTextSeiten.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace AbfrageSeiteTest {

namespace {

// Builds a new page in edit mode for each test. Its helpers read the combo boxes back as string
// lists and bundle the input steps that depend on timing.
class AbfrageSeiteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Seite = std::make_unique<TAbfrageSeite>(nullptr);
        Seite->SetEditMode(true);
        Seite->show();
        // Focus and key events need a window that is really on screen, so a test does not start
        // before that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Seite.get()));
    }
    QStringList Inkremente() const
    {
        QStringList R;
        for (int I = 0; I < Seite->CBAbfrWertInkrement->count(); ++I)
            R << Seite->CBAbfrWertInkrement->itemText(I);
        return R;
    }
    QStringList Werte() const { return Seite->ListeWerte(); }
    QStringList Vorgaben() const
    {
        QStringList R;
        for (int I = 0; I < Seite->CBAbfrListeVorgabe->count(); ++I)
            R << Seite->CBAbfrListeVorgabe->itemText(I);
        return R;
    }
    // Types into the open caption editor and ends it with Enter.
    void Tippen(const QString& Text)
    {
        // Lets the caption editor open and take the focus, since the keys go to whatever widget
        // has it. The ASSERT below leaves only this helper; the test goes on and fails in its own
        // checks.
        QApplication::processEvents();
        auto* E = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(E);
        // Emptying the editor first means that an empty Text confirms an empty caption, which is
        // how tests end a series or clear an entry.
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Backspace);
        // Characters such as "ü" have no simple key code, so the text itself travels with the
        // event under Key_unknown.
        for (const QChar C : Text)
            QTest::sendKeyEvent(QTest::Click, E, Qt::Key_unknown, QString(C), Qt::NoModifier);
        QTest::keyClick(E, Qt::Key_Return);
        // Gives the page time for what Enter sets off, for example the editor for the next new
        // entry.
        QTest::qWait(10);
    }
    void Liste(const QStringList& W, const QString& Vorgabe)
    {
        // V is gone when this helper returns, so the page has to work from its own inputs
        // afterwards.
        TVarAbfrageListe V(QStringLiteral("L"));
        V.SetVorgaben(W);
        V.SetVorgabe(Vorgabe);
        Seite->ShowVar(vtAbfrageListe, &V);
    }
    // Answers the delete question; the answers given are counted.
    void Antworten(int32_t Antwort)
    {
        // Must be started before the action that asks. The timer looks for a visible question
        // every 5 ms and can answer it while the test is still inside the keystroke that raised
        // it.
        QObject::connect(&FAntwort, &QTimer::timeout, [this, Antwort] {
            if (TExtDlgWindow* W = Seite->DlgAbfrListeDelete->DlgForm(); W && W->isVisible()) {
                ++Gefragt;
                W->done(Antwort);
            }
        });
        FAntwort.start(5);
    }
    void Waehle(TMyListItem* Item)
    {
        // Cleared first, so that no earlier choice stays selected beside the new item.
        Seite->LVAbfrListeWerte->SetSelected(nullptr);
        Seite->LVAbfrListeWerte->SetSelected(Item);
    }
    int32_t Gefragt = 0;
    QTimer FAntwort;
    std::unique_ptr<TAbfrageSeite> Seite;
};

} // namespace

TEST_F(AbfrageSeiteFixture, IntervalAboveOneShowsAlleAndOnlyAlleStoresTheInput)
{
    TVarAbfrageText V(QStringLiteral("A"));
    V.SetAbfrageText(QStringLiteral("Frage"));
    V.SetIntervall(5);
    Seite->ShowVar(vtAbfrageText, &V);
    EXPECT_EQ(Seite->CBAbfrIntervall->currentText(), "Alle");
    // isHidden looks at the panel's own state, whereas isVisible would also depend on its parents.
    EXPECT_FALSE(Seite->PnAbfrIntervall->isHidden());
    EXPECT_EQ(Seite->IIAbfrIntervall->Value(), 5);
    Seite->CBAbfrIntervall->setCurrentIndex(1);
    EXPECT_TRUE(Seite->PnAbfrIntervall->isHidden());
    Seite->EdtAbfragetext->setText(QStringLiteral("  Wie viele?  "));
    TVarAbfrageText Neu(QStringLiteral("B"));
    Seite->StoreVar(&Neu);
    // The 5 is still in the hidden input, but with the other choice the stored interval is 1. The
    // text loses its outer blanks, and a text of blanks alone leaves the page incomplete.
    EXPECT_EQ(Neu.Intervall(), 1);
    EXPECT_EQ(Neu.AbfrageText(), "Wie viele?");
    Seite->EdtAbfragetext->setText(QStringLiteral("  "));
    EXPECT_FALSE(Seite->Vollstaendig());
}

TEST_F(AbfrageSeiteFixture, MandatoryDisablesOptional)
{
    Seite->CBAbfrPflichtfeld->setChecked(true);
    EXPECT_FALSE(Seite->CBAbfrOptional->isEnabled());
    Seite->CBAbfrPflichtfeld->setChecked(false);
    EXPECT_TRUE(Seite->CBAbfrOptional->isEnabled());
    // The optional box needs both conditions: no mandatory mark and edit mode. With the mark just
    // cleared, edit mode alone makes the difference here.
    Seite->SetEditMode(false);
    EXPECT_FALSE(Seite->CBAbfrOptional->isEnabled());
}

TEST_F(AbfrageSeiteFixture, TextTypesAndTheOwnMask)
{
    // The hexadecimal type is not offered.
    EXPECT_EQ(Seite->CBAbfrTextType->findData(int32_t(mtHexaDezimal)), -1);
    EXPECT_EQ(Seite->CBAbfrTextType->count(), 10);
    EXPECT_TRUE(Seite->PnAbfrTextZeichen->isEnabled());
    EXPECT_FALSE(Seite->CBAbfrTextLeerzeichen->isEnabled());
    Seite->CBAbfrTextType->setCurrentIndex(Seite->CBAbfrTextType->findData(int32_t(mtZiffern)));
    EXPECT_TRUE(Seite->CBAbfrTextLeerzeichen->isEnabled());
    EXPECT_EQ(Seite->MEAbfrTextVorgabe->MaskType(), mtZiffern);

    Seite->CBAbfrTextType->setCurrentIndex(Seite->CBAbfrTextType->findText(QStringLiteral("Benutzerdefiniert")));
    EXPECT_FALSE(Seite->PnAbfrTextZeichen->isEnabled());
    EXPECT_TRUE(Seite->PnAbfrTextMaske->isEnabled());
    Seite->BEAbfrTextMaske->setText(QStringLiteral("00-00"));
    Seite->CBAbfrTextOhneMaske->setChecked(true);
    // The checked box adds ";0" to the mask in both inputs. The stored mask must stay "00-00" with
    // the flag kept apart, as the end of this test checks.
    EXPECT_EQ(Seite->MEAbfrTextVorgabe->EditMask(), "00-00;0");
    EXPECT_EQ(Seite->MEAbfrTextAnzeige->EditMask(), "00-00;0");

    // The pop-up puts its character at the cursor; the doubled "&" stands for one.
    QMenu* Menu = Seite->BtnAbfrTextMaske->menu();
    ASSERT_NE(Menu, nullptr);
    ASSERT_EQ(Menu->actions().size(), 14);
    EXPECT_TRUE(Menu->actions()[12]->isSeparator());
    Seite->BEAbfrTextMaske->setCursorPosition(2);
    Menu->actions()[9]->trigger();
    EXPECT_EQ(Seite->BEAbfrTextMaske->text(), "00&-00");
    // Saves a picture of the menu only when the environment variable names a folder; no check
    // depends on it.
    if (const QByteArray Folder = qgetenv("QOR_ROAD_GRABS"); !Folder.isEmpty()) {
        Menu->popup(Seite->mapToGlobal(QPoint(0, 0)));
        QTest::qWait(50);
        Menu->grab().save(QString::fromLocal8Bit(Folder) + QStringLiteral("/abfrage-maskenmenue.png"));
        Menu->hide();
    }
    // Takes back the character put in by the menu, so the round trip below starts from a known
    // mask.
    Seite->BEAbfrTextMaske->setText(QStringLiteral("00-00"));

    TVarAbfrageText V(QStringLiteral("T"));
    Seite->StoreVar(&V);
    TVarAbfrageText Zurueck(QStringLiteral("T"));
    Seite->ShowVar(vtAbfrageText, &V);
    // V was filled from the page and shown again, so Zurueck holds the values after a full pass
    // through both directions.
    Seite->StoreVar(&Zurueck);
    EXPECT_EQ(Zurueck.TextType(), mtMaske);
    EXPECT_EQ(Zurueck.Maske(), "00-00");
    EXPECT_TRUE(Zurueck.OhneMaske());
}

TEST_F(AbfrageSeiteFixture, DecimalsSetTheRangesOfTheNumberInputs)
{
    // The limit shrinks by a power of ten for each decimal place: 1e14 for none, 1e(14 - 3) = 1e11
    // for three and 1e7 for seven, the same on both sides of zero.
    const struct
    {
        int32_t Dez;
        double Grenze;
    } Faelle[] = {{3, 1e11}, {0, 1e14}, {7, 1e7}};
    for (const auto& F : Faelle) {
        TVarAbfrageZahl V(QStringLiteral("Z"));
        V.SetEingabeNachkomma(F.Dez);
        Seite->ShowVar(vtAbfrageZahl, &V);
        for (TFloatInput* I : {Seite->FIAbfrWertMinWert, Seite->FIAbfrWertMaxWert}) {
            EXPECT_DOUBLE_EQ(I->Max(), F.Grenze) << F.Dez;
            EXPECT_DOUBLE_EQ(I->Min(), -F.Grenze) << F.Dez;
        }
    }
}

TEST_F(AbfrageSeiteFixture, IncrementListFollowsDecimalsAndMaximum)
{
    // The separator is global and would leak into other tests, so it is put back at the end. The
    // EXPECT checks do not leave the function, so that line is reached.
    const QChar Alt = FormatSettings.DecimalSeparator;
    FormatSettings.DecimalSeparator = u',';
    TVarAbfrageZahl V(QStringLiteral("Z"));
    V.SetEingabeNachkomma(2);
    V.SetMaxWert(2500);
    Seite->ShowVar(vtAbfrageZahl, &V);
    // Two decimals start the list at 0,01. Each step is ten times the last and stops before the
    // maximum: 1000 still fits under 2500, 10000 does not.
    EXPECT_EQ(Inkremente(), (QStringList{"0,01", "0,1", "1", "10", "100", "1000"}));
    // Default and placeholder are bound to minimum and maximum.
    EXPECT_DOUBLE_EQ(Seite->FIAbfrWertVorgabe->Max(), 2500);
    Seite->CBAbfrWertInkrement->setEditText(QStringLiteral("abc"));
    TVarAbfrageZahl Neu(QStringLiteral("N"));
    Seite->StoreVar(&Neu);
    // "abc" is no number, and the increment falls back to 1.
    EXPECT_DOUBLE_EQ(Neu.Inkrement(), 1.0);
    EXPECT_DOUBLE_EQ(Neu.MaxWert(), 2500);
    EXPECT_EQ(Neu.EingabeNachkomma(), 2);
    FormatSettings.DecimalSeparator = Alt;
}

TEST_F(AbfrageSeiteFixture, DatePromptKeepsItsDateAndReadsItsFormatBack)
{
    TVarAbfrageDatum V(QStringLiteral("D"));
    V.SetVorgabe(abdWieAngegeben);
    V.SetVorgabeDatum(DateToDateTime(QDate(2024, 2, 29)));
    V.SetAusgabeFormat(QStringLiteral("TT.MM.JJJJ"));
    Seite->ShowVar(vtAbfrageDatum, &V);
    EXPECT_TRUE(Seite->RBAbfrDatumVorgabe->isChecked());
    EXPECT_TRUE(Seite->DTPAbfrDatumVorgabe->isEnabled());
    const TDatumFormat F = Seite->FraAbfrDatum->Format();
    // The format is kept as text but edited in parts: TT, MM and JJJJ turn into the two-digit day,
    // two-digit month and four-digit year, with a dot in both gaps. The preview applies it to the
    // given date.
    EXPECT_TRUE(F.Tag2 && F.Monat2 && F.Jahr4);
    EXPECT_EQ(F.Trenner[0], dsPunkt);
    EXPECT_EQ(F.Trenner[1], dsPunkt);
    EXPECT_EQ(Seite->FAbfrDatumFormat, "TT.MM.JJJJ");
    EXPECT_EQ(Seite->TxtAbfrDatumVorschau->text(), "29.02.2024");

    TVarAbfrageDatum Neu(QStringLiteral("N"));
    Seite->StoreVar(&Neu);
    EXPECT_EQ(Neu.Vorgabe(), abdWieAngegeben);
    EXPECT_EQ(DateOf(Neu.VorgabeDatum()), QDate(2024, 2, 29));
    EXPECT_EQ(Neu.AusgabeFormat(), "TT.MM.JJJJ");

    Seite->RBAbfrDatumTages->setChecked(true);
    EXPECT_FALSE(Seite->DTPAbfrDatumVorgabe->isEnabled());
}

TEST_F(AbfrageSeiteFixture, ListEntriesAreTypedOneAfterTheOther)
{
    // No question is expected. The timer runs all the same, so that one raised by mistake is
    // answered and counted instead of holding up the test.
    Antworten(mrDlgYes);
    Seite->ShowVar(vtAbfrageListe, nullptr);
    EXPECT_EQ(Seite->CBAbfrListeVorgabe->currentIndex(), -1);
    QTest::mouseClick(Seite->BtnAbfrListeNew, Qt::LeftButton);
    // One click is enough for three entries, because Enter opens the editor for the next one. The
    // empty caption after "Blau" ends the series and leaves no entry behind.
    for (const char* W : {"Rot", "Grün", "Blau"})
        Tippen(QString::fromUtf8(W));
    Tippen(QString());
    EXPECT_EQ(Werte(), (QStringList{"Rot", QString::fromUtf8("Grün"), "Blau"}));
    EXPECT_EQ(Gefragt, 0);
    EXPECT_FALSE(Seite->FAbfrListeAdd);
    // The combo box has an empty first item for no default, so its indexes are one ahead of the
    // list.
    EXPECT_EQ(Vorgaben(), (QStringList{"", "Rot", QString::fromUtf8("Grün"), "Blau"}));
}

TEST_F(AbfrageSeiteFixture, EmptyingAnEntryAsksAndNoKeepsIt)
{
    Antworten(mrDlgNo);
    Liste({"Rot", "Blau"}, QString());
    Waehle(Seite->LVAbfrListeWerte->Items()->Item(1));
    QTest::mouseClick(Seite->BtnAbfrListeEdit, Qt::LeftButton);
    Tippen(QString());
    // An existing entry, unlike a new one, is not dropped silently when emptied: the page asks
    // once, and No brings back "Blau".
    EXPECT_EQ(Gefragt, 1);
    EXPECT_EQ(Werte(), (QStringList{"Rot", "Blau"}));
}

TEST_F(AbfrageSeiteFixture, SortingAndMovingKeepTheDefaultChoice)
{
    Liste({"birne", "Apfel", "Cidre"}, QStringLiteral("Cidre"));
    EXPECT_EQ(Seite->CBAbfrListeVorgabe->currentText(), "Cidre");
    QTest::mouseClick(Seite->BtnAbfrListeSortDown, Qt::LeftButton);
    // Sorting ignores case; by character codes "birne" would come after "Cidre".
    EXPECT_EQ(Werte(), (QStringList{"Apfel", "birne", "Cidre"}));
    QTest::mouseClick(Seite->BtnAbfrListeSortUp, Qt::LeftButton);
    EXPECT_EQ(Werte(), (QStringList{"Cidre", "birne", "Apfel"}));
    EXPECT_EQ(Vorgaben(), (QStringList{"", "Cidre", "birne", "Apfel"}));
    EXPECT_EQ(Seite->CBAbfrListeVorgabe->currentText(), "Cidre");

    // Item 2 is "Apfel", the last row, so it cannot go down. Once moved to the front it cannot go
    // up. The default must follow its text, as "Cidre" changes its index in the combo box on the
    // way.
    Waehle(Seite->LVAbfrListeWerte->Items()->Item(2));
    EXPECT_FALSE(Seite->BtnAbfrListeDown->isEnabled());
    QTest::mouseClick(Seite->BtnAbfrListeFirst, Qt::LeftButton);
    EXPECT_EQ(Werte(), (QStringList{"Apfel", "Cidre", "birne"}));
    EXPECT_EQ(Vorgaben(), (QStringList{"", "Apfel", "Cidre", "birne"}));
    EXPECT_EQ(Seite->CBAbfrListeVorgabe->currentText(), "Cidre");
    EXPECT_FALSE(Seite->BtnAbfrListeUp->isEnabled());

    TVarAbfrageListe Neu(QStringLiteral("N"));
    Seite->StoreVar(&Neu);
    EXPECT_EQ(Neu.Vorgaben(), (QStringList{"Apfel", "Cidre", "birne"}));
    EXPECT_EQ(Neu.Vorgabe(), "Cidre");
}

TEST_F(AbfrageSeiteFixture, ADropPutsACopyInTheTargetsPlace)
{
    Liste({"A", "B", "C"}, QStringLiteral("B"));
    const struct
    {
        int32_t Von;
        int32_t Auf; // -1: below the entries
        QStringList Danach;
        int32_t Gewaehlt;
    } Faelle[] = {{0, 2, {"B", "A", "C"}, 1}, {2, 0, {"C", "B", "A"}, 0}, {0, -1, {"B", "A", "C"}, 2}};
    // The cases build on each other, so each starts from the Danach of the one before. Dropping A
    // on C puts a copy before C, giving A, B, A, C, and the removal of the dragged entry leaves B,
    // A, C with the copy selected at index 1.
    for (const auto& F : Faelle) {
        TMyListItems* Items = Seite->LVAbfrListeWerte->Items();
        Waehle(Items->Item(F.Von));
        // Far below the three rows, the point for a drop that hits no entry; the dragged entry
        // then goes to the end. For a real target the middle of its row is used.
        int32_t X = 5, Y = 2000;
        if (F.Auf >= 0) {
            const TRect R = Items->Item(F.Auf)->DisplayRect(drBounds);
            X = R.Left + 2;
            Y = (R.Top + R.Bottom) / 2;
        }
        Seite->ListeDrop(X, Y);
        EXPECT_EQ(Werte(), F.Danach) << F.Von << F.Auf;
        EXPECT_EQ(Items->IndexOf(Seite->LVAbfrListeWerte->Selected()), F.Gewaehlt) << F.Von << F.Auf;
        EXPECT_EQ(Seite->CBAbfrListeVorgabe->currentText(), "B");
    }
}

} // namespace AbfrageSeiteTest
