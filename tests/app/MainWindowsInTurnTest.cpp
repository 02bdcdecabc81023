// Several main windows in one process, opened and closed in turn: each window's inspector and
// open-file dialog are its own and go with it, and new layouts work in every window.
#include "RoadSupport.h"

#include "app/DMZentral.h"
#include "app/DlgOpenFile.h"
#include "app/FrmFeldInspektor.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "fields/FeldForm.h"

#include <QtCore/QPointer>
#include "app/InspektorTree.h"

#include <QtWidgets/QTreeWidget>

namespace MainWindowsInTurnTest {

namespace {

using RoadSupport::TModalSteps;

class MainWindowsInTurn : public TStartFixture
{
protected:
    void TearDown() override
    {
        for (auto& W : FOthers)
            if (W)
                W->End();
        FOthers.clear();
        TStartFixture::TearDown();
    }

    // Another window of the running program, started as the program starts its first.
    TDesignerWindows& OpenAnother()
    {
        FOthers.push_back(std::make_unique<TDesignerWindows>());
        TDesignerWindows& W = *FOthers.back();
        W.Start(false);
        W.Main->SetDialogHook([](const QString&, const QStringList&) { return 0; });
        QDeadlineTimer Deadline(10000);
        while (!W.Main->FWasVisible && !Deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        return W;
    }
    void Close(TDesignerWindows& W)
    {
        W.End();
        QApplication::processEvents();
    }

    // The open command's dialog, closed at once; the dialog shown.
    static TDlgOpenFile* OpenFileDialog(TFrmMain* Main)
    {
        TDlgOpenFile* Shown = nullptr;
        TModalSteps Steps({[&Shown](QWidget* M) {
            auto* Dlg = dynamic_cast<TDlgOpenFile*>(M);
            if (!Dlg)
                return false;
            Shown = Dlg;
            Dlg->reject();
            return true;
        }});
        Main->AcDateiOeffnen->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Steps.Done());
        return Shown;
    }

    // A new layout on the first catalogue sheet with one form field; the field.
    static TFeldBasis* NewLayoutWithField(TFrmMain* Main)
    {
        Main->SetBlattDialog([](TQorLayout* L, bool, bool& Anders, const std::function<void()>& VorUebernahme) {
            VorUebernahme();
            L->FEtikettenBlatt = EtikettenPool()->Items(0);
            L->SetEtikett(true);
            Anders = true;
            return true;
        });
        Main->AcDateiNeu->trigger();
        QApplication::processEvents();
        TLayoutBereich* Bereich = Main->Document()->Layout()->GetLayoutEtikett1();
        if (!Bereich || !TLayers::GetAktLayer())
            return nullptr;
        auto* F = new TFeldForm(Bereich, nullptr, Bereich->PaintRect().X + 30, Bereich->PaintRect().Y + 30);
        F->SetWidth(200);
        F->SetHeight(100);
        TLayers::GetAktLayer()->AddFeld(F);
        QApplication::processEvents();
        return F;
    }

    // One round in the window: the open-file dialog, two new layouts. Others: the other open
    // windows, whose inspectors never show this window's fields. The dialog shown.
    void Round(TDesignerWindows& W, const std::vector<TDesignerWindows*>& Others, TDlgOpenFile*& Dlg)
    {
        W.Main->MakeCurrent();
        TFrmFeldInspektor* Own = W.Inspektor.get();
        EXPECT_EQ(FrmFeldInspektor(), Own);
        EXPECT_EQ(DMZentral, W.DM.get());
        EXPECT_TRUE(W.Main->isAncestorOf(Own));
        Dlg = OpenFileDialog(W.Main.get());
        EXPECT_NE(Dlg, nullptr);
        EXPECT_EQ(Dlg ? Dlg->parentWidget() : nullptr, W.Main.get());
        for (int32_t Neu = 0; Neu < 2; ++Neu) {
            TQorDocument::Current().SetGeaendert(false);
            TFeldBasis* Feld = NewLayoutWithField(W.Main.get());
            EXPECT_NE(Feld, nullptr);
            if (!Feld)
                break;
            // The field's node is in this window's tree, in no other's.
            QTreeWidgetItem* Item = Own->ItemOf(Feld);
            ASSERT_NE(Item, nullptr);
            EXPECT_EQ(Item->treeWidget(), Own->TVFelder);
            for (TDesignerWindows* O : Others)
                EXPECT_NE(Item->treeWidget(), O->Inspektor->TVFelder);
            EXPECT_TRUE(Own->isEnabled());
        }
        TQorDocument::Current().SetGeaendert(false);
    }

    std::vector<std::unique_ptr<TDesignerWindows>> FOthers;
};

TEST_F(MainWindowsInTurn, EachWindowHasItsOwnInspectorAndFileDialogAndTheyGoWithIt)
{
    WriteOptions(false, false);
    Start({});
    TDesignerWindows& A = *Windows;
    // Without a document the inspector is disabled.
    EXPECT_FALSE(A.Inspektor->isEnabled());
    TDesignerWindows& B = OpenAnother();
    EXPECT_NE(A.Inspektor.get(), B.Inspektor.get());
    EXPECT_FALSE(B.Inspektor->isEnabled());

    TDlgOpenFile* ErsterA = nullptr;
    TDlgOpenFile* ErsterB = nullptr;
    QPointer<TDlgOpenFile> DlgA, DlgB;
    for (int32_t Runde = 0; Runde < 2; ++Runde) {
        SCOPED_TRACE(Runde);
        TDlgOpenFile* Shown = nullptr;
        Round(A, {&B}, Shown);
        ASSERT_FALSE(HasFatalFailure());
        DlgA = Shown;
        Round(B, {&A}, Shown);
        ASSERT_FALSE(HasFatalFailure());
        DlgB = Shown;
        // Each window shows its own dialog each time.
        if (Runde == 0) {
            ErsterA = DlgA;
            ErsterB = DlgB;
        } else {
            EXPECT_EQ(DlgA.data(), ErsterA);
            EXPECT_EQ(DlgB.data(), ErsterB);
        }
    }
    EXPECT_NE(DlgA, DlgB);

    // The first window goes with its inspector and dialog; the second goes on.
    QPointer<TFrmFeldInspektor> InspektorA = A.Inspektor.get();
    Close(A);
    EXPECT_TRUE(DlgA.isNull());
    EXPECT_TRUE(InspektorA.isNull());
    EXPECT_EQ(FrmMain(), B.Main.get());
    TDlgOpenFile* Shown = nullptr;
    Round(B, {}, Shown);
    EXPECT_EQ(Shown, DlgB.data());
    Close(B);
    EXPECT_TRUE(DlgB.isNull());
    EXPECT_EQ(FrmMain(), nullptr);

    // A window opened after all others closed makes its own anew.
    TDesignerWindows& C = OpenAnother();
    Shown = nullptr;
    Round(C, {}, Shown);
    EXPECT_NE(Shown, nullptr);
}

} // namespace

} // namespace MainWindowsInTurnTest
