// The nutrition table dialog: its seventeen pages, the vitamin pages that come and go with the
// separate block, the undo step on confirming, apply and reset, and the two range messages.
#include "RecordingDialog.h"
#include "TestSupport.h"

#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/Qor_FeldNWKTabelleDlg.h"
#include "nutrition/ui/Qor_Frame_NWKTabTitel.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"
#include "properties/Frame_DlgButtons.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <functional>

namespace NWKTabelleDlgTest {

namespace {

// The bytes the field writes for itself; two equal records mean that no stored property differs.
QByteArray Record(TFeldBasis* Feld)
{
    return WrittenBytes([&](TWriter& W) { Feld->_Write(&W); });
}

// A value taken as the input reports it once confirmed.
void Confirm(TFloatInput* Input, double Value)
{
    // Sets the value and calls the change handler directly, so neither focus nor an enabled input
    // is needed. Enter goes the longer way through key events.
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Types the text as a user would: the selection makes it replace the old value, and Return
// confirms it. The range check is reached this way. The ASSERT leaves only this helper, not the
// test that calls it.
void Enter(TFloatInput* Input, const QString& Text)
{
    ASSERT_TRUE(Input->isEnabled());
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

int VisibleTabs(TDlgFeldNWKTabelle* F)
{
    int n = 0;
    for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i)
        n += F->PageControl1->Pages(i)->TabVisible() ? 1 : 0;
    return n;
}

// The shown widgets below Root that stick out of their parent; a scrolled content only sideways.
QStringList Clipped(QWidget* Root)
{
    // Geometry and the parent's rect are in the same coordinates, and QRect::right() is the last
    // column inside. In a parent 100 wide, right() is 99: a child at 60 with width 40 ends at 99
    // and fits, with width 41 it ends at 100 and is reported.
    QStringList found;
    for (QWidget* w : Root->findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        // Windows have no room to fit into, and widgets hidden below Root are not seen, so neither
        // can be clipped.
        if (w->isWindow() || !parent || !w->isVisibleTo(Root))
            continue;
        const auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
        const QRect r = w->geometry(), room = parent->rect();
        // A direct child of a scroll area's viewport may be taller than it, since it can be
        // scrolled down; only left and right are compared there.
        const bool inside = area && parent == area->viewport()
                                ? r.left() >= 0 && r.right() <= room.right()
                                : room.contains(r);
        if (inside)
            continue;
        QString text;
        if (const auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (const auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        found << QStringLiteral("%1 '%2' %3,%4 %5x%6 in %7x%8")
                     .arg(w->metaObject()->className(), text)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(room.width())
                     .arg(room.height());
    }
    return found;
}

// Runs the real dialog without a user. The constructor puts a field into a document list and
// replaces TFeldDlgBasis::RunModal, so that Execute shows the form, hands it to Script and
// returns. A test sets Script first, calls Execute, and then looks at the field, the undo steps or
// values the script stored.
class NWKTabelleDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        InitializeGdiPStuff();
        InitializeNWKInfos();
    }
    static void TearDownTestSuite() { FinalizeNWKInfos(); }

    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldNWKTabelle* Feld = nullptr;
    std::function<void(TDlgFeldNWKTabelle* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    // Taken when the fixture is built and put back by its destructor, because the option is global
    // and outlives the test.
    bool OldAutoUpdate = ProgOptionen().DlgAutoUpdate;

    NWKTabelleDlg()
    {
        // The field builds its rows from the global NWKInfos, so the defaults are restored before
        // the field is created.
        NWKInfos->SetDefault();
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 800);
        Feld = new TFeldNWKTabelle(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        OldRun = TFeldDlgBasis::RunModal;
        // The lambda captures this, so the destructor must put the old function back before the
        // fixture is gone.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldNWKTabelle*>(Form));
            // A script that leaves the form open counts as a cancel. If it closed the form itself,
            // for instance by clicking BtnUebernehmen, the result set by that click stands.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~NWKTabelleDlg() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        ProgOptionen().DlgAutoUpdate = OldAutoUpdate;
        // Drops the page remembered from the last close. Otherwise a test that opens page -1 and
        // expects page 0 would depend on the tests run before it.
        TDlgFeldNWKTabelle::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    // The texts of the undo steps by index, so one comparison checks both their number and their
    // wording.
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

} // namespace

TEST_F(NWKTabelleDlg, SeventeenPagesAndTheVitaminPagesWithTheSeparateBlock)
{
    const QStringList captions = {
        "Spalten",     "Zeilen",           "Kopfzeile",        "Überschrift",
        "Hinweise",    "Tabelle",          "Umrahmung",        "Vitamine + Mineralstoffe",
        "V/M Spalten", "V/M Zeilen",       "V/M Kopfzeile",    "Sprachen",
        "Schrift",     "Rahmen + Füllung", "Tabellenschatten", "Lage + Größe des Objektes",
        "Einrastpunkt"};
    // Help numbers and image numbers run parallel to the captions: index i in all three arrays
    // describes page i, so a new page needs an entry at the same place in each.
    const int32_t help[] = {123, 143, 1101, 160, 166, 168, 220, 222, 71, 131, 1102, 224, 226, 88, 255, 2, 113};
    const int32_t images[] = {360, 361, 282, 391, 392, 393, 394, 395, 397,
                              398, 396, 322, 270, 269, 274, 267, 266};
    // The counts below depend on this: with the vitamins inside the table three of the seventeen
    // pages are hidden, which leaves 14.
    ASSERT_TRUE(Feld->VMInTab());
    int before = 0, after = 0, active = -1;
    QString title;
    Script = [&](TDlgFeldNWKTabelle* F) {
        title = F->windowTitle();
        // An ASSERT inside the script ends only the script. The form is then cancelled by the
        // RunModal replacement, and the expectations after Execute still run.
        ASSERT_EQ(F->PageControl1->PageCount(), 17);
        for (int32_t i = 0; i < 17; ++i) {
            const TMyTabSheet* sheet = F->PageControl1->Pages(i);
            EXPECT_EQ(sheet->Caption(), captions[i]);
            EXPECT_EQ(sheet->HelpContext, help[i]);
            EXPECT_EQ(sheet->ImageIndex(), images[i]);
        }
        active = F->PageControl1->ActivePageIndex();
        before = VisibleTabs(F);
        F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSVItUndMin);
        // Clicking the check box asks for the separate block, and the three hidden pages must
        // appear while the dialog is still open.
        F->FraNWKVitUndMin->CPVMTabExtra->CheckBox()->click();
        after = VisibleTabs(F);
        // a reset to the vitamins inside the table with a vitamin page active gives way
        F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSVMZeilen);
        F->FraDlgButtons->BtnReset->click();
        EXPECT_EQ(VisibleTabs(F), 14);
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), TDlgFeldNWKTabelle::TSVItUndMin);
    };
    // Page -1 means the last active page; as none is remembered yet, the dialog opens at page 0.
    // The result is false because the script leaves the form open.
    EXPECT_FALSE(TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, -1));
    EXPECT_EQ(title, "Eigenschaften der Tabelle");
    EXPECT_EQ(active, 0);
    EXPECT_EQ(before, 14);
    EXPECT_EQ(after, 17);

    QMenu menu;
    menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    TDlgFeldNWKTabelle::FillPagesMenu(&menu);
    const QList<QAction*> items = menu.actions();
    // The menu already held one action and the pages are appended to it, hence 18 items and the
    // offset of one below. Hidden vitamin pages are listed as well.
    ASSERT_EQ(items.size(), 18);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(items[i + 1]->text(), captions[i]);

    // page -1 reopens the page active at the last close
    int reopened = -1;
    // Leaves the dialog on another page than the one it was opened with, so the next opening shows
    // that the page at closing is remembered.
    Script = [&](TDlgFeldNWKTabelle* F) {
        F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSSprachen);
    };
    TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 3);
    Script = [&](TDlgFeldNWKTabelle* F) { reopened = F->PageControl1->ActivePageIndex(); };
    TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, -1);
    EXPECT_EQ(reopened, TDlgFeldNWKTabelle::TSSprachen);
}

TEST_F(NWKTabelleDlg, OneUndoStepApplyAndCancel)
{
    struct TCase
    {
        const char* Name;
        bool IstNeu;
        const char* Step;
    };
    const TCase cases[] = {{"new", true, "neu"}, {"existing", false, "geändert"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Undo.Clear();
        Feld->SetIstNeu(c.IstNeu);
        // Put back to 50 in both cases. The first case leaves 20 behind, and entering the same
        // value again would be no change in the second.
        Feld->SetAbstandO(50);
        Script = [&](TDlgFeldNWKTabelle* F) {
            // A new field can be taken over as it is, so the button is enabled at once; for an
            // existing field it must wait for the first change.
            EXPECT_EQ(F->FraDlgButtons->BtnUebernehmen->isEnabled(), c.IstNeu);
            F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSUmrahmung);
            // The input counts in units ten times as large as the field's: 2 entered here becomes
            // 20 in the field.
            Confirm(F->FraNWKUmrahmung->FIAbstandO, 2);
            EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        EXPECT_TRUE(TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 0));
        EXPECT_EQ(Feld->AbstandO(), 20.0f);
        EXPECT_EQ(Steps(), QStringList{c.Step});
        // Confirming ends the new state, so a later change of the same field is recorded as
        // "geändert".
        EXPECT_FALSE(Feld->IstNeu());
    }

    // apply, then cancel: the applied value stays, as the one step the take-over added
    Undo.Clear();
    // BtnZuweisen writes 3 into the field as 30 and leaves the dialog open. The 4 entered
    // afterwards is never applied, and the cancel neither takes the 30 back nor adds a second
    // step.
    Script = [&](TDlgFeldNWKTabelle* F) {
        Confirm(F->FraNWKUmrahmung->FIAbstandO, 3);
        F->FraDlgButtons->BtnZuweisen->click();
        Confirm(F->FraNWKUmrahmung->FIAbstandO, 4);
    };
    EXPECT_FALSE(TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, TDlgFeldNWKTabelle::TSUmrahmung));
    EXPECT_EQ(Feld->AbstandO(), 30.0f);
    EXPECT_EQ(Steps(), QStringList{"geändert"});
}

TEST_F(NWKTabelleDlg, TitleFrameHasItsOwnRangeMessage)
{
    TRecordingDialog central;
    TRecordingDialog own;
    Script = [&](TDlgFeldNWKTabelle* F) {
        // Two recorders stand in for the form's message and the title frame's message, which shows
        // which of the two a rejected value goes to.
        F->MsgRangeError = &central;
        F->FraNWKTabTitel->MsgRangeError = &own;
        F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSTitel);
        Enter(F->FraNWKTabTitel->FIAbstand, "200");
        F->PageControl1->SetActivePageIndex(TDlgFeldNWKTabelle::TSUmrahmung);
        Enter(F->FraNWKUmrahmung->FIAbstandO, "40");
    };
    // Switched on before the record is taken, so it does not show up as a difference. Enter
    // requires its inputs to be enabled.
    Feld->SetUmrahmungZeigen(true);
    const QByteArray before = Record(Feld);
    EXPECT_FALSE(TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    // Both values are outside their ranges and the dialog is cancelled, so the field must write
    // the same bytes as before.
    EXPECT_EQ(Record(Feld), before);
    ASSERT_EQ(own.Calls.size(), 1u);
    // The message receives the limits as texts with a decimal comma: 200 lies outside 0 to 100
    // here, and 40 outside 0 to 30 below.
    EXPECT_EQ(own.Calls[0], (QStringList{"0,0", "100,0"}));
    ASSERT_EQ(central.Calls.size(), 1u);
    EXPECT_EQ(central.Calls[0], (QStringList{"0,0", "30,0"}));
}

TEST_F(NWKTabelleDlg, AHiddenPageGivesWayAndIsDecidedAtEveryOpening)
{
    // A field without a region, kept out of the document list; it differs from Feld in what the
    // position page needs.
    TFeldNWKTabelle ohneBereich(nullptr, nullptr, 0, 0);
    struct TCase
    {
        const char* Name;
        TFeldNWKTabelle* Feld;
        int32_t Wanted, Shown;
    };
    // the position page needs a region; the vitamin pages a separate block
    const TCase cases[] = {
        {"no region", &ohneBereich, TDlgFeldNWKTabelle::TSLageGroesse, TDlgFeldNWKTabelle::TSSpalten},
        {"region again", Feld, TDlgFeldNWKTabelle::TSLageGroesse, TDlgFeldNWKTabelle::TSLageGroesse},
        {"vitamins inside", Feld, TDlgFeldNWKTabelle::TSVMZeilen, TDlgFeldNWKTabelle::TSVItUndMin},
        {"vitamins inside, no region", &ohneBereich, TDlgFeldNWKTabelle::TSVMKopfzeile,
         TDlgFeldNWKTabelle::TSVItUndMin},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The expected pages assume the vitamins inside the table; with a separate block the
        // wanted vitamin pages would be visible.
        ASSERT_TRUE(c.Feld->VMInTab());
        int32_t active = -1;
        Script = [&](TDlgFeldNWKTabelle* F) { active = F->PageControl1->ActivePageIndex(); };
        // The second case asks for the position page again right after it was hidden for the field
        // without a region, so a visibility kept from the previous opening would show here.
        TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), c.Feld, nullptr, c.Wanted);
        EXPECT_EQ(active, c.Shown);
    }
}

TEST_F(NWKTabelleDlg, EveryPageFitsTheFormAndShowsItsControlsWhole)
{
    // The separate block makes all seventeen pages visible, so none is left out of the layout
    // check.
    Feld->SetVMInTab(false);
    // Optional: when the variable names a folder, a picture of each page is saved there; otherwise
    // the test only checks.
    const QByteArray folder = qgetenv("QOR_ROAD_GRABS");
    Script = [&](TDlgFeldNWKTabelle* F) {
        // a fixed form, not as wide as the row of all tabs
        EXPECT_EQ(F->minimumSize(), F->maximumSize());
        // The limits are given for an unscaled screen and pass through ScaleDpi, so the test holds
        // at other display scalings too.
        EXPECT_GE(F->width(), ScaleDpi(444));
        EXPECT_LT(F->width(), ScaleDpi(560));
        EXPECT_GE(F->height(), ScaleDpi(370));
        EXPECT_LT(F->height(), ScaleDpi(400));
        EXPECT_EQ(VisibleTabs(F), 17);
        for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i) {
            TMyTabSheet* sheet = F->PageControl1->Pages(i);
            SCOPED_TRACE(sheet->Caption().toStdString());
            F->PageControl1->SetActivePageIndex(i);
            // Layout and scroll bars settle through events, so these must be handled before
            // geometry is read.
            QApplication::processEvents();
            // the shared frames lay themselves out; the page scrolls them
            if (i < TDlgFeldNWKTabelle::TSRahmenFuellung) {
                EXPECT_EQ(Clipped(sheet), QStringList());
            }
            // no page scrolls sideways
            for (const auto* area : sheet->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
            // The number is padded to two digits, page 3 giving nwk-seite-03.png, so the pictures
            // sort in page order.
            if (!folder.isEmpty())
                F->grab().save(QStringLiteral("%1/nwk-seite-%2.png")
                                   .arg(QString::fromLocal8Bit(folder))
                                   .arg(i, 2, 10, QLatin1Char('0')));
        }
    };
    TDlgFeldNWKTabelle::Execute(TQorDocument::Current(), Feld, nullptr, 0);
}

} // namespace NWKTabelleDlgTest
