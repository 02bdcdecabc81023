// The area field dialog: its pages, how its frames' events reach the field and the strip, and that
// discarding after changes on every page gives the field back byte for byte.
#include "document/QorDocument.h"
#include "properties/FeldFlaecheDlg.h"
#include "TestSupport.h"
#include "foundation/Filer.h"
#include "app/ProgOptionen.h"
#include "controls/MyTabCtrls.h"
#include "document/FeldFlaeche.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "fills/LineStuff.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff_Engine.h"
#include "printing/Preview.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Rahmen3.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>

namespace FeldFlaecheDlgTest {

namespace {

// Serialises the field through its own _Write into memory, so two records are equal only if what
// the field saves is equal. The writer sits in an inner scope so that its destructor has run
// before the bytes are read from the buffer.
QByteArray Record(TFeldBasis* Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        TWriter writer(&buffer);
        Feld->_Write(&writer);
    }
    return buffer.data();
}

// Stands in for a user's entry: the value is set first and the change handler is then called by
// hand, because the handler gets the control and has to find the new number in it.
void Confirm(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Counts the paints of a shown widget.
struct TPaintCounter : QObject
{
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++Paints;
        // False passes the event on, so the watched widget still paints itself and the counter
        // only looks on.
        return false;
    }
};

// Holds one area field in a 1000 x 600 region and replaces the dialogs' modal run with a scripted
// one. A test puts its steps into Script and calls Execute; the steps run while the form is shown,
// without a blocking event loop.
class FeldFlaecheDlg : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitializeGdiPStuff(); }

    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldFlaeche* Feld = nullptr;
    // Steps of the current test, run on the shown form. It may stay empty, in which case the form
    // is just shown and discarded.
    std::function<void(TDlgFeldFlaeche* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;
    // Read when the fixture is built, before a test can switch the option on, so the destructor
    // can put back the value found.
    bool OldAutoUpdate = ProgOptionen().DlgAutoUpdate;

    FeldFlaecheDlg()
    {
        // The field list and the undo list are made current before the field is created, and taken
        // back in the destructor.
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TFeldFlaeche(&Region, nullptr, 100, 50);
        // From here on the field is reached through the list; the destructor empties the list with
        // ClearList and deletes no field itself.
        Felder.Add(Feld);
        Feld->SetWidth(200);
        Feld->SetHeight(100);
        OldRun = TFeldDlgBasis::RunModal;
        // The lambda captures this fixture, so it must not stay installed after the fixture is
        // gone. The static_cast holds because the tests of this fixture open no other dialog than
        // TDlgFeldFlaeche.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldFlaeche*>(Form));
            // A script that leaves the form open counts as a discard. A script that closed it
            // keeps the result its button set.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~FeldFlaecheDlg() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        ProgOptionen().DlgAutoUpdate = OldAutoUpdate;
        // The dialog's kept state is freed while the undo and field lists are still current; these
        // are taken away afterwards.
        TDlgFeldFlaeche::FreeState();
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }

    // One change on each of the four pages, each through its frame's controls.
    static void ChangeEveryPage(TDlgFeldFlaeche* F)
    {
        F->PageControl1->SetActivePageIndex(0);
        // Entered as 2.5, stored as 25: the field keeps lengths in tenths of the unit shown.
        Confirm(F->FraRahmenFuellung->FraRahmen()->EdDicke(), 2.5);
        F->FraRahmenFuellung->CBDrehen()->click();
        F->PageControl1->SetActivePageIndex(1);
        F->FraSchatten->CBHarterSchatten->click();
        Confirm(F->FraSchatten->FIBreite, 3.5);
        F->PageControl1->SetActivePageIndex(2);
        // Position and width are scaled the same way, 30 becoming 300 and 40 becoming 400, while
        // the angle goes through unscaled and 45 stays 45.
        Confirm(F->FraLageGroesse->FIPosX, 30);
        Confirm(F->FraLageGroesse->FIWidth, 40);
        Confirm(F->FraLageGroesse->FIDrehung, 45);
        F->PageControl1->SetActivePageIndex(3);
        F->FraEinrastpunkt->RBRechts->click();
        F->FraEinrastpunkt->RBUnten->click();
    }
    // Texts of the recorded undo steps in index order; an empty list means that nothing was
    // recorded.
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

TEST_F(FeldFlaecheDlg, PagesCaptionsAndHelp)
{
    const QStringList captions = {"Rahmen + Füllung", "Objektschatten", "Lage + Größe der Fläche",
                                  "Einrastpunkt"};
    const int32_t help[] = {88, 255, 2, 113};
    const int32_t images[] = {269, 274, 267, 266};
    QString title;
    std::vector<bool> tabs;
    // Starts as true so that the later check for false also fails if the script never ran.
    bool abstand = true;
    // Takes the region away from the field. The distance panel is then expected to be hidden,
    // while all four pages stay.
    Feld->SetBereich(nullptr);
    Script = [&](TDlgFeldFlaeche* F) {
        title = F->windowTitle();
        // An ASSERT inside the lambda leaves just the lambda. Execute still returns normally, and
        // the comparison of tabs below then fails on the missing entries.
        ASSERT_EQ(F->PageControl1->PageCount(), 4);
        for (int32_t i = 0; i < 4; ++i) {
            const TMyTabSheet* sheet = F->PageControl1->Pages(i);
            EXPECT_EQ(sheet->Caption(), captions[i]);
            EXPECT_EQ(sheet->HelpContext, help[i]);
            EXPECT_EQ(sheet->ImageIndex(), images[i]);
            tabs.push_back(sheet->TabVisible());
        }
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 2);
        // Asked relative to its frame, so the answer does not depend on whether the page or the
        // window is on screen.
        abstand = F->FraLageGroesse->PnAbstand->isVisibleTo(F->FraLageGroesse);
    };
    // No page is hidden, with or without a region.
    TDlgFeldFlaeche::Execute(TQorDocument::Current(), Feld, nullptr, 2);
    EXPECT_EQ(title, "Eigenschaften der Fläche");
    EXPECT_EQ(tabs, std::vector<bool>(4, true));
    EXPECT_FALSE(abstand);

    QMenu menu;
    menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    TDlgFeldFlaeche::FillPagesMenu(&menu);
    // Filling the same menu a second time must add nothing: one entry made by hand plus four pages
    // gives the five items expected below.
    TDlgFeldFlaeche::FillPagesMenu(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i + 1]->text(), captions[i]);
        // Each page entry carries its page index as data, next to the -1 of the entry that was
        // there before.
        EXPECT_EQ(items[i + 1]->data().toInt(), i);
    }
}

TEST_F(FeldFlaecheDlg, DiscardAfterChangesOnEveryPageRestoresTheRecord)
{
    struct Case
    {
        const char* Name;
        bool IstNeu;
        std::function<void(TDlgFeldFlaeche*)> Close;
    };
    const Case cases[] = {
        {"discard button", false, [](TDlgFeldFlaeche* F) { F->FraDlgButtons->BtnVerwerfen->click(); }},
        {"close box, Yes", false,
         [](TDlgFeldFlaeche* F) {
             // F->close() asks its question in a window of its own and does not come back until
             // that is answered. The timer fires inside that wait, every 5 ms, and answers Yes as
             // soon as the window exists; earlier ticks find none and do nothing.
             QTimer timer;
             QObject::connect(&timer, &QTimer::timeout, [F] {
                 if (TExtDlgWindow* w = F->FraDlgButtons->DlgDoCancel->DlgForm())
                     w->done(mrDlgYes);
             });
             timer.start(5);
             F->close();
         }},
        {"new field, reset, then discard", true,
         [](TDlgFeldFlaeche* F) {
             // A new field opens with the confirm button enabled even without changes; after a
             // reset the button is expected to be off.
             F->FraDlgButtons->BtnReset->click();
             EXPECT_FALSE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
             F->FraDlgButtons->BtnVerwerfen->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Feld->SetIstNeu(c.IstNeu);
        // Taken after SetIstNeu, so that each case is compared with its own starting state.
        const QByteArray before = Record(Feld);
        QByteArray during;
        bool ok = false;
        Script = [&](TDlgFeldFlaeche* F) {
            ChangeEveryPage(F);
            // Kept to prove that the changes really reached the field. Without it, a dialog that
            // ignored its controls would pass the comparison with the old record too.
            during = Record(Feld);
            ok = F->FraDlgButtons->BtnUebernehmen->isEnabled();
            c.Close(F);
            EXPECT_FALSE(F->isVisible());
        };
        EXPECT_FALSE(TDlgFeldFlaeche::Execute(TQorDocument::Current(), Feld, nullptr, 0));
        EXPECT_TRUE(ok);
        EXPECT_NE(during, before);
        EXPECT_EQ(Record(Feld), before);
        EXPECT_TRUE(Steps().isEmpty());
        EXPECT_EQ(Feld->IstNeu(), c.IstNeu);
    }
}

TEST_F(FeldFlaecheDlg, ConfirmingRecordsTheStateAtOpening)
{
    Feld->SetIstNeu(false);
    const QByteArray before = Record(Feld);
    QByteArray during;
    Script = [&](TDlgFeldFlaeche* F) {
        ChangeEveryPage(F);
        during = Record(Feld);
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    // Goes through the base class pointer and asks for page -1, the value that the menu entry for
    // the last chosen property carries.
    ASSERT_TRUE(TDlgFeldFlaeche::Execute(TQorDocument::Current(), static_cast<TFeldBasis*>(Feld), nullptr, -1));
    EXPECT_EQ(Record(Feld), during);
    // Each page's change reached the field.
    EXPECT_FLOAT_EQ(Feld->OuterFill()->LineWidth(), 25);
    EXPECT_FLOAT_EQ(Feld->PosX(), 300);
    EXPECT_FLOAT_EQ(Feld->Width(), 400);
    EXPECT_FLOAT_EQ(Feld->FldAngle(), 45);
    EXPECT_EQ(Feld->SnapHPos(), shpRight);
    EXPECT_EQ(Feld->SnapVPos(), svpBottom);
    // The changes of all four pages make up a single undo step.
    ASSERT_EQ(Steps(), QStringList{"geändert"});
    const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(0));
    ASSERT_NE(step, nullptr);
    // The step holds a field of its own with the state from before the dialog, not the confirmed
    // one.
    EXPECT_EQ(Record(step->FFeld.get()), before);
}

TEST_F(FeldFlaecheDlg, StripAndRepaintPerEvent)
{
    TPreview preview;
    preview.resize(200, 100);
    preview.show();
    TPaintCounter counter;
    preview.installEventFilter(&counter);
    struct Case
    {
        const char* Name;
        std::function<void(TDlgFeldFlaeche*)> Event;
        bool Repaint;
    };
    const Case cases[] = {
        {"outline width",
         [](TDlgFeldFlaeche* F) { Confirm(F->FraRahmenFuellung->FraRahmen()->EdDicke(), 2.5); }, true},
        {"shadow width", [](TDlgFeldFlaeche* F) { Confirm(F->FraSchatten->FIBreite, 3.5); }, true},
        {"position", [](TDlgFeldFlaeche* F) { Confirm(F->FraLageGroesse->FIPosX, 30); }, true},
        {"lock box", [](TDlgFeldFlaeche* F) { F->FraLageGroesse->CBFixiert->click(); }, false},
        {"snap point", [](TDlgFeldFlaeche* F) { F->FraEinrastpunkt->RBRechts->click(); }, false},
    };
    ProgOptionen().DlgAutoUpdate = true;
    Feld->SetIstNeu(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The starting values are the wrong answers, so a script that did not run shows up as a
        // failure.
        bool before = true, after = false;
        int paints = -1;
        Script = [&](TDlgFeldFlaeche* F) {
            before = F->FraDlgButtons->BtnUebernehmen->isEnabled();
            // Works off the paints still due from showing the windows, so that the count starts at
            // zero for the event alone.
            QCoreApplication::processEvents();
            counter.Paints = 0;
            c.Event(F);
            // Qt delivers requested repaints through the event loop and may merge several into
            // one. Hence the second pass here, and a check for more than zero paints instead of an
            // exact number.
            QCoreApplication::processEvents();
            paints = counter.Paints;
            after = F->FraDlgButtons->BtnUebernehmen->isEnabled();
        };
        // The script leaves the form open, so the replaced modal run discards it and the next case
        // starts from an unchanged field again.
        TDlgFeldFlaeche::Execute(TQorDocument::Current(), Feld, &preview, 0);
        EXPECT_FALSE(before);
        EXPECT_TRUE(after);
        EXPECT_EQ(paints > 0, c.Repaint);
    }
    // A new field can be confirmed unchanged.
    Feld->SetIstNeu(true);
    bool enabled = false;
    Script = [&](TDlgFeldFlaeche* F) {
        enabled = F->FraDlgButtons->BtnUebernehmen->isEnabled();
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldFlaeche::Execute(TQorDocument::Current(), Feld, &preview, 0));
    EXPECT_TRUE(enabled);
    // The discarded cases above left no step. Confirming a new field records "neu", where a
    // changed existing one records "geändert".
    EXPECT_EQ(Steps(), QStringList{"neu"});
    EXPECT_FALSE(Feld->IstNeu());
}

} // namespace

} // namespace FeldFlaecheDlgTest
