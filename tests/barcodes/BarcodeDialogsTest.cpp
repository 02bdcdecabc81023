// The dialogs of both barcode fields against a recording undo list: the steps they record, reset
// and discard, the pages each kind offers, and the field's page menu.
#include "BarcodeEditSupport.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "barcodes/ui/Qor_Feld2DBarcodeDlg.h"
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"
#include "barcodes/ui/Qor_Frame_Barcode2DOptionen.h"
#include "barcodes/ui/Qor_Frame_BarcodeZusatz.h"
#include "barcodes/ui/Qor_Frame_Obj2DBarcode.h"
#include "barcodes/ui/Qor_Frame_ObjStrichcode.h"
#include "controls/MyTabCtrls.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/RESDText.h"
#include "properties/SDContentEdit.h"

#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <functional>
#include <memory>

namespace BarcodeDialogsTest {

using namespace BarcodeEditSupport;

namespace {

// Hidden tabs are skipped, so a position in the returned list is not a page index. A 1D field
// without region lists "Schrift" at position 1, yet that page is opened with index 2.
QStringList VisiblePages(TFeldDlgBasis* F)
{
    QStringList pages;
    for (int32_t i = 0; i < F->PageControl1->PageCount(); ++i)
        if (F->PageControl1->Pages(i)->TabVisible())
            pages << F->PageControl1->Pages(i)->Caption();
    return pages;
}

// Reads the actions' own visible flag, so the popup need not be open. The texts come back in menu
// order and can be compared directly with VisiblePages.
QStringList VisibleItems(QMenu* Menu)
{
    QStringList items;
    for (QAction* a : Menu->actions())
        if (a->isVisible())
            items << a->text();
    return items;
}

// Each test stores the user's actions in Script and then calls a dialog's Execute, which reaches
// Script through the replaced RunModal. Field list, undo list, timer clock and RunModal are
// process-wide settings, so the constructor points them at members of this fixture and the
// destructor takes them back.
class BarcodeDialogs : public ::testing::Test
{
protected:
    TManualClock Clock;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeld2DBarcode* Feld2D = nullptr;
    TFeldStrichcode* Feld1D = nullptr;
    // Runs while the dialog is shown. It stays set until it is replaced, so a second Execute
    // without a new Script repeats the same actions.
    std::function<void(TFeldDlgBasis* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;

    BarcodeDialogs()
    {
        // The global lists are set before the fields and dialogs exist, so the steps recorded by a
        // dialog land in Undo, where Steps() reads them.
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld2D = new TFeld2DBarcode(&Region, nullptr, 100, 50);
        Feld2D->SetText(QStringLiteral("Kunde"));
        Felder.Add(Feld2D);
        Feld1D = new TFeldStrichcode(&Region, nullptr, 100, 300);
        Feld1D->SetText(QStringLiteral("4006381333931"));
        Felder.Add(Feld1D);
        // Both casts are needed: a braced list of two different pointer types gives the loop no
        // common element type.
        for (TFeldBasis* f : {static_cast<TFeldBasis*>(Feld2D), static_cast<TFeldBasis*>(Feld1D)}) {
            f->SetWidth(400);
            f->SetHeight(200);
        }
        TDlgFeld2DBarcode::SetTimerClock(&Clock);
        TDlgFeldStrichcode::SetTimerClock(&Clock);
        OldRun = TFeldDlgBasis::RunModal;
        // Stands in for the modal loop: the dialog is shown, the script runs to its end on the
        // same call stack, and the result is returned. Scripts may therefore capture a test's
        // locals by reference. The lambda holds this, so it must not outlive the fixture.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(Form);
            // A script that presses no closing button, or no script at all, ends as "no" instead
            // of leaving the dialog open.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    ~BarcodeDialogs() override
    {
        // Goes first because the installed lambda points to this fixture. The members, Region and
        // Clock among them, are destroyed only after this body, so the fields' region still exists
        // while the list is cleared.
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFeld2DBarcode::FreeState();
        TDlgFeldStrichcode::FreeState();
        TDlgFeld2DBarcode::SetTimerClock(nullptr);
        TDlgFeldStrichcode::SetTimerClock(nullptr);
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
    // The result tells how the dialog was closed: true after "Übernehmen", false after
    // "Verwerfen", even if "Zuweisen" had already changed the field. Page counts hidden pages too.
    bool Execute(TFeldBasis* Feld, int32_t Page)
    {
        // Chosen by pointer, not by type: a field other than Feld2D goes to the 1D dialog.
        return Feld == Feld2D ? TDlgFeld2DBarcode::Execute(TQorDocument::Current(), Feld, nullptr, Page)
                              : TDlgFeldStrichcode::Execute(TQorDocument::Current(), Feld, nullptr, Page);
    }
    // A change on the first page of either dialog: the kind.
    static void ChangeKind(TFeldDlgBasis* F)
    {
        // The else branch casts without a check and relies on there being just these two dialogs.
        // Choose aborts only itself when the item is missing, so the script would go on with the
        // kind unchanged.
        if (auto* d = dynamic_cast<TDlgFeld2DBarcode*>(F))
            Choose(d->FraObj2DBarcode->CBBarcodeType, QStringLiteral("DataMatrix"));
        else
            Choose(static_cast<TDlgFeldStrichcode*>(F)->FraObjStrichcode->CBBarcodeType,
                   QString::fromUtf8(Barcode1DNames[bt128B]));
    }
};

// Three rounds run on the same field and build on each other: confirming clears the "new" flag,
// the second round changes the kind, and the third starts from that changed state. Reordering them
// would break the expected step texts and records.
TEST_F(BarcodeDialogs, ConfirmingRecordsOneStepAndDiscardingKeepsTheAppliedState)
{
    for (TFeldBasis* feld : {static_cast<TFeldBasis*>(Feld2D), static_cast<TFeldBasis*>(Feld1D)}) {
        SCOPED_TRACE(feld == Feld2D ? "2D" : "1D");
        // A new field confirmed at once: "neu".
        Undo.Clear();
        feld->SetIstNeu(true);
        Script = [](TFeldDlgBasis* F) {
            EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        EXPECT_TRUE(Execute(feld, 0));
        EXPECT_EQ(Steps(), QStringList{"neu"});
        // With the flag still set, the next round would not start as the edit of an existing field
        // that it expects.
        EXPECT_FALSE(feld->IstNeu());

        // An existing field opens with the strip off; a change gives "geändert" holding the
        // state it was opened with.
        Undo.Clear();
        // The record is a byte copy of everything the field writes, so it stays as it was while
        // the dialog changes the field.
        const QByteArray opened = Record(*feld);
        Script = [](TFeldDlgBasis* F) {
            EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
            ChangeKind(F);
            EXPECT_TRUE(F->FraDlgButtons->BtnZuweisen->isEnabled());
            F->FraDlgButtons->BtnUebernehmen->click();
        };
        EXPECT_TRUE(Execute(feld, 0));
        ASSERT_EQ(Steps(), QStringList{"geändert"});
        // The step's field is reachable only through TUndoField. The assertion below stops the
        // test before a null pointer would be used.
        const auto* step = dynamic_cast<const TUndoField*>(Undo.UndoItem(0));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(Record(*step->FFeld), opened);
        // Serves twice: it proves that the change reached the field, and it is the state the
        // "Zuweisen" step of the next round has to hold.
        const QByteArray changed = Record(*feld);
        EXPECT_NE(changed, opened);

        // "Zuweisen", a further change, "Verwerfen": the applied state stays, as the one step
        // "Zuweisen" recorded.
        Undo.Clear();
        QByteArray applied;
        Script = [&](TFeldDlgBasis* F) {
            RESDText* edit = nullptr;
            if (auto* d = dynamic_cast<TDlgFeld2DBarcode*>(F))
                edit = d->FraObj2DBarcode->Content->REText;
            else
                edit = static_cast<TDlgFeldStrichcode*>(F)->FraObjStrichcode->Content->REText;
            TypeKeys(edit, QStringLiteral("7"));
            F->FraDlgButtons->BtnZuweisen->click();
            // Has to be taken between "Zuweisen" and the next key, since it is the state that
            // discarding must leave behind. Outside the script that moment is gone.
            applied = Record(*F->FOrgFeld);
            EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
            TypeKeys(edit, QStringLiteral("8"));
            F->FraDlgButtons->BtnVerwerfen->click();
        };
        EXPECT_FALSE(Execute(feld, 0));
        ASSERT_EQ(Undo.UndoCount(), 1);
        // The step holds the state before "Zuweisen", not the applied one. The "8" typed
        // afterwards and discarded adds no step, hence the count of one.
        EXPECT_EQ(Record(*dynamic_cast<const TUndoField*>(Undo.UndoItem(0))->FFeld), changed);
        // Without this, the last comparison would also hold if typing "7" had changed nothing.
        EXPECT_NE(applied, changed);
        EXPECT_EQ(Record(*feld), applied);
    }
}

TEST_F(BarcodeDialogs, CancelAfterChangesOnEveryPageRestoresTheField)
{
    // The kind is set before the record is taken, so it belongs to the state to be restored. With
    // GS1-QR both the plain text layout and the QR correction can be chosen below.
    Feld2D->SetBarcodeType(btGS1QRCode);
    const QByteArray before2D = Record(*Feld2D);
    Script = [](TFeldDlgBasis* Form) {
        auto* F = static_cast<TDlgFeld2DBarcode*>(Form);
        TypeKeys(F->FraObj2DBarcode->Content->REText, QStringLiteral("Z"));
        Choose(F->FraBarcode2DOptionen->CBKlartext, QStringLiteral("Links"));
        Choose(F->FraBarcode2DOptionen->CBQRKorrektur, QStringLiteral("ECC-Level H (30%)"));
        // Switching the kind comes after the QR options and before the Aztec size, so that each
        // option is chosen while its own kind is selected.
        Choose(F->FraObj2DBarcode->CBBarcodeType, QStringLiteral("Aztec Code"));
        Choose(F->FraBarcode2DOptionen->CBAztGroesse, QStringLiteral("67 × 67"));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeld2DBarcode::Execute(TQorDocument::Current(), Feld2D, nullptr, 0));
    EXPECT_EQ(Record(*Feld2D), before2D);

    // EAN-13 offers the "Code-Zusatz" page, whose editor and position button the script uses
    // before it moves on to Code 39.
    Feld1D->SetBarcodeType(btEAN13);
    const QByteArray before1D = Record(*Feld1D);
    Script = [&](TFeldDlgBasis* Form) {
        auto* F = static_cast<TDlgFeldStrichcode*>(Form);
        TypeKeys(F->FraBarcodeZusatz->Content->REText, QStringLiteral("12"));
        F->FraBarcodeZusatz->RBEANZusTextUnten->click();
        F->FraObjStrichcode->CBEANNormHoehe->click();
        Choose(F->FraObjStrichcode->CBBarcodeType, QString::fromUtf8(Barcode1DNames[btC39N]));
        F->FraObjStrichcode->CBCheckDigit->click();
        F->FraDlgButtons->BtnReset->click();
        // Reset must restore the field while the dialog is still open and leave nothing to apply.
        // The key typed afterwards gives "Verwerfen" a fresh change to drop.
        EXPECT_EQ(Record(*F->FOrgFeld), before1D);
        EXPECT_FALSE(F->FraDlgButtons->BtnZuweisen->isEnabled());
        TypeKeys(F->FraObjStrichcode->Content->REText, QStringLiteral("9"));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldStrichcode::Execute(TQorDocument::Current(), Feld1D, nullptr, 0));
    EXPECT_EQ(Record(*Feld1D), before1D);
    // Undo is not cleared between the two dialogs, so this covers both.
    EXPECT_TRUE(Steps().isEmpty());
}

TEST_F(BarcodeDialogs, PagesFollowTheKindWhileOpen)
{
    Feld2D->SetBarcodeType(btQRCode);
    Script = [](TFeldDlgBasis* Form) {
        auto* F = static_cast<TDlgFeld2DBarcode*>(Form);
        EXPECT_EQ(F->windowTitle(), "Eigenschaften des 2D-Codefeldes:");
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 1);
        EXPECT_EQ(VisiblePages(F), (QStringList{"Eigenschaften des 2D-Codes", "QR-Code - Optionen",
                                               "Lage + Größe des Feldes", "Einrastpunkt"}));
        EXPECT_EQ(F->PageControl1->Pages(1)->HelpContext, 122);
        Choose(F->FraObj2DBarcode->CBBarcodeType, QStringLiteral("Code 49"));
        // Code 49 has no options page. The dialog was opened on that page, so hiding it has to
        // move the user to page 0.
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        EXPECT_EQ(VisiblePages(F),
                  (QStringList{"Eigenschaften des 2D-Codes", "Lage + Größe des Feldes", "Einrastpunkt"}));
        EXPECT_EQ(VisibleItems(F->PMTabSheets), VisiblePages(F));
        Choose(F->FraObj2DBarcode->CBBarcodeType, QStringLiteral("GS1-QR-Code"));
        EXPECT_EQ(VisibleItems(F->PMTabSheets),
                  (QStringList{"Eigenschaften des 2D-Codes", "GS1-QR-Code - Optionen", "Schrift",
                               "Lage + Größe des Feldes", "Einrastpunkt"}));
        EXPECT_EQ(F->PageControl1->Pages(1)->HelpContext, 225);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeld2DBarcode::Execute(TQorDocument::Current(), Feld2D, nullptr, 1));

    // A field without region has no position page; page 2 is the font page of the 1D dialog.
    TFeldStrichcode ohne(nullptr, nullptr, 0, 0);
    // This field lives on the stack, outside Felder. Code 128 B has no "Code-Zusatz" page either,
    // which leaves three of the five pages.
    ohne.SetBarcodeType(bt128B);
    Script = [](TFeldDlgBasis* F) {
        EXPECT_EQ(VisiblePages(F), (QStringList{"Eigenschaften des Strichcodes", "Schrift", "Einrastpunkt"}));
        EXPECT_EQ(F->PageControl1->ActivePage()->Caption(), "Schrift");
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldStrichcode::Execute(TQorDocument::Current(), &ohne, nullptr, 2));
    // The hidden position page requested opens page 0; with a region it is there again.
    Script = [](TFeldDlgBasis* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldStrichcode::Execute(TQorDocument::Current(), &ohne, nullptr, 3));
    Feld1D->SetBarcodeType(btUPC_A);
    Script = [](TFeldDlgBasis* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 3);
        // Five is the full set: UPC-A adds "Code-Zusatz" to the pages that the field above showed,
        // and the region adds the position page.
        EXPECT_EQ(VisiblePages(F).size(), 5);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldStrichcode::Execute(TQorDocument::Current(), Feld1D, nullptr, 3));
}

TEST_F(BarcodeDialogs, PagesMenuListsThePagesTheFieldOffers)
{
    const struct
    {
        bool TwoD;
        // Holds a value of either barcode enum; TwoD tells which one it is cast back to.
        int32_t Kind;
        QStringList Items;
    } cases[] = {
        {true, btQRCode, {"QR-Code - Optionen", "Lage + Größe des Feldes", "Einrastpunkt"}},
        {true, btCode16k, {"Lage + Größe des Feldes", "Einrastpunkt"}},
        {true, btGS1DataMatrix, {"GS1-DataMatrix - Optionen", "Schrift", "Lage + Größe des Feldes", "Einrastpunkt"}},
        {false, btEAN13, {"Code-Zusatz", "Schrift", "Lage + Größe des Feldes", "Einrastpunkt"}},
        {false, btUPC_E, {"Code-Zusatz", "Schrift", "Lage + Größe des Feldes", "Einrastpunkt"}},
        {false, btEAN8, {"Schrift", "Lage + Größe des Feldes", "Einrastpunkt"}},
    };
    for (const auto& c : cases) {
        TFeldBasis* feld = c.TwoD ? static_cast<TFeldBasis*>(Feld2D) : Feld1D;
        if (c.TwoD)
            Feld2D->SetBarcodeType(TBarcode2DType(c.Kind));
        else
            Feld1D->SetBarcodeType(TBarcode1DType(c.Kind));
        SCOPED_TRACE(c.Items.join('|').toStdString());
        QMenu menu;
        // Stands for an entry the menu already has before it is filled. Its data of -1 keeps it
        // apart from the page indices.
        menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
        // Filling twice shows that the second call replaces the page items of the first. If they
        // were appended, the QR case would list more than its three texts.
        for (int twice = 0; twice < 2; ++twice) {
            if (c.TwoD)
                TDlgFeld2DBarcode::FillPagesMenu(&menu, feld);
            else
                TDlgFeldStrichcode::FillPagesMenu(&menu, feld);
        }
        const QList<QAction*> items = menu.actions();
        QStringList texts;
        // Starts at 2 because index 0 is the entry added above and index 1 is the first page,
        // which the table leaves out. The loop below does open that page.
        for (qsizetype i = 2; i < items.size(); ++i)
            texts << items[i]->text();
        EXPECT_EQ(texts, c.Items);
        // Each item opens its page.
        for (qsizetype i = 1; i < items.size(); ++i) {
            // The page comes from the item's data, not its position, because hidden pages leave
            // gaps. For EAN-8 "Schrift" is the second page item, but the 1D dialog knows it as
            // page 2.
            const int32_t page = items[i]->data().toInt();
            QString shown;
            Script = [&](TFeldDlgBasis* F) {
                shown = F->PageControl1->ActivePage()->Caption();
                F->FraDlgButtons->BtnVerwerfen->click();
            };
            // The result is of no interest, as the script always discards. If the dialog did not
            // run, shown would stay empty and the comparison would fail.
            Execute(feld, page);
            EXPECT_EQ(shown, items[i]->text()) << page;
        }
    }
}

} // namespace

} // namespace BarcodeDialogsTest
