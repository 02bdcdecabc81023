// The object and layer inspector in the main window: a page with the layers "Standard" (forms A
// and B) and "Ebene 2" (form C); layer buttons with their undo steps, the field tree, the layer
// frames, the view and the printed page, and a saved and reopened layout.
#include "DrawnFieldSupport.h"

#include "app/DlgLayerLoeschen.h"
#include "app/FraLayer.h"
#include "app/FrmFeldInspektor.h"
#include "app/InspektorTree.h"
#include "controls/InfoLabel.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/FeldText.h"
#include "document/UndoRedo.h"
#include "barcodes/Qor_Feld2DBarcode.h"
#include "barcodes/Qor_FeldStrichcode.h"
#include "fields/FeldForm.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "tables/FeldTabelle.h"
#include "tables/Qor_FeldCLP_GHS.h"
#include "foundation/widgets/ExtDlg.h"
#include "platform/print/SystemPrinters.h"
#include "properties/Qor_Eigenschaften.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace InspektorTest {

namespace {

using DrawnFieldSupport::InkColumns;
using DrawnFieldSupport::Sheet3x8;
using DrawnFieldSupport::TModalSteps;
using TStep = TModalSteps::TStep;

// The rename input: types Text and confirms, or cancels when Text is null; Shown gets the text the
// input showed.
TStep Input(const QString& Text, QString* Shown = nullptr)
{
    // The step runs only after Input has returned, so Text is captured by value, while Shown is a
    // bare pointer whose target must still exist at that time. A window that is not the rename
    // input gets false and is left untouched.
    return [Text, Shown](QWidget* M) {
        auto* F = dynamic_cast<TDlgForm*>(M);
        if (!F || !F->FEdit)
            return false;
        if (Shown)
            *Shown = F->FEdit->text();
        // A null Text cancels, but an empty, non-null one would be typed and confirmed. Shown has
        // been filled by now, so a cancelling step can still report what the input held.
        if (Text.isNull()) {
            F->reject();
        } else {
            F->FEdit->setText(Text);
            F->done(1);
        }
        return true;
    };
}

// The duplicate-name message, answered with OK (1) or Cancel (2).
TStep Duplicate(int Answer)
{
    return [Answer](QWidget* M) {
        auto* W = dynamic_cast<TExtDlgWindow*>(M);
        // The window class alone does not tell which message is showing, so the parent must also
        // be the inspector's duplicate-name dialog.
        if (!W || W->FParent != FrmFeldInspektor()->DlgDoppelterName.get())
            return false;
        W->done(Answer);
        return true;
    };
}

// The delete dialog's text and choices as last shown.
QString DeleteText;
// Both variables are overwritten by each delete step and keep their values after the dialog has
// closed, so a check has to read them before the next delete step runs.
QStringList DeleteChoices;

// The delete dialog: moves the fields to the layer named Target, or deletes them when it is empty.
TStep DeleteDialog(const QString& Target)
{
    return [Target](QWidget* M) {
        auto* D = dynamic_cast<TDlgLayerLoeschen*>(M);
        if (!D)
            return false;
        // Text and choices are copied while the dialog is still open, before accept() ends it.
        DeleteText = D->FLText->Caption();
        DeleteChoices.clear();
        for (int i = 0; i < D->CBLayer->count(); ++i)
            DeleteChoices << D->CBLayer->itemText(i);
        // Null and empty mean the same here, unlike in Input.
        if (Target.isEmpty()) {
            D->RBObjekteLoeschen->setChecked(true);
        } else {
            // The radio buttons stay as the dialog set them, so moving the fields has to be its
            // preset choice. A name that is not offered gives index -1, which leaves the box
            // without a selection.
            D->CBLayer->setCurrentIndex(D->CBLayer->findText(Target));
        }
        D->accept();
        return true;
    };
}

bool RunSteps(std::deque<TStep> Steps, const std::function<void()>& Action)
{
    // The steps must be in place before Action runs: a modal dialog opened by it holds up the call
    // until a step closes the dialog. Events still queued are processed before Done() is asked.
    // Actions that open no dialog pass an empty deque.
    TModalSteps S(std::move(Steps));
    Action();
    QApplication::processEvents();
    return S.Done();
}

// Each test calls TwoLayers first and then works through the accessors, which look up the
// inspector, layer or frame on every call. They therefore follow a change of the current layers,
// such as a reopened layout, without anything to reset.
class InspektorFixture : public DrawnFieldSupport::TDrawnFieldFixture
{
protected:
    TFrmFeldInspektor* I() const { return FrmFeldInspektor(); }
    TLayers* Layers() const { return TLayers::GetAktLayers(); }
    TLayer* Layer(const char* Name) const { return TLayers::GetAktLayers()->Find(QString::fromUtf8(Name)); }
    TFraLayerWidget* Frame(const char* Name) const
    {
        // The layer must exist, because the result of Find is dereferenced here. The cast gives
        // null when the frame is of another class.
        return dynamic_cast<TFraLayerWidget*>(Layer(Name)->Frame());
    }

    TFeldForm* Add(TLayer* L, float X, float Y, float W, float H)
    {
        TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
        // X and Y count from the corner of the label's paint rectangle. Fields added later lie
        // further to the front of the layer. Nothing here refreshes the inspector; that is left to
        // the caller.
        auto* F = new TFeldForm(Bereich, nullptr, Bereich->PaintRect().X + X, Bereich->PaintRect().Y + Y);
        F->SetWidth(W);
        F->SetHeight(H);
        F->SetText(QStringLiteral("Ebene"));
        L->AddFeld(F);
        return F;
    }

    // "Standard" with A and B, "Ebene 2" (made with the new-layer button and renamed) with C on
    // top and active; the undo list empty.
    void TwoLayers(std::unique_ptr<TPrinterBackend> Printers = nullptr)
    {
        WriteOptions(false, false);
        Start({}, Printers ? 0 : 1, std::move(Printers));
        // The ASSERT macros leave a function with a bare return, so this helper and ClickNode have
        // to return void.
        ASSERT_NE(ShowSheet(Sheet3x8, 400), nullptr);
        ASSERT_NE(I(), nullptr);
        A = Add(Layer("Standard"), 30, 30, 290, 140);
        B = Add(Layer("Standard"), 380, 30, 290, 140);
        // The new layer becomes the active one, so the edit button clicked next renames this layer
        // and not "Standard".
        QTest::mouseClick(I()->BtnLayerNew, Qt::LeftButton);
        ASSERT_TRUE(RunSteps({Input(QStringLiteral("Ebene 2"))},
                             [this] { QTest::mouseClick(I()->BtnLayerEdit, Qt::LeftButton); }));
        ASSERT_NE(Layer("Ebene 2"), nullptr);
        C = Add(Layer("Ebene 2"), 30, 200, 640, 140);
        // The fields went straight into their layers, so the inspector is refreshed by hand.
        // Clearing the undo list afterwards drops what the new-layer and rename clicks recorded.
        RefreshFeldInspektor();
        GetUndoRedo()->Clear();
        Main()->AcAnzeigeAktualisieren->trigger();
        Canvas()->update();
        QApplication::processEvents();
    }

    QByteArray LayerSection() const
    {
        // The layers are written as bytes so that two states can be compared as a whole, including
        // settings a test does not name. The writer collects its output, so without FlushBuffer
        // the end of the section could be missing from Bytes.
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        TWriter Writer(&Buffer);
        TLayers::GetAktLayers()->Write(Writer);
        Writer.FlushBuffer();
        return Bytes;
    }

    // The copy runs from the back of the layer to the front, the reverse of the frame's list. For
    // "Standard" it gives A, B, while the list shows B at index 0.
    std::vector<TFeldBasis*> Fields(TLayer* L) const { return {L->Felder().begin(), L->Felder().end()}; }

    // Clicks the field's tree node, with the keyboard modifiers given.
    void ClickNode(TFeldBasis* Feld, Qt::KeyboardModifiers Mods = {})
    {
        // The tree's page is brought to the front first, so that the tree is shown and laid out
        // when the node's rectangle is asked for.
        I()->PageControl1->SetActivePage(I()->TSFeldInspektor);
        QApplication::processEvents();
        QTreeWidgetItem* Item = I()->ItemOf(Feld);
        ASSERT_NE(Item, nullptr);
        // Scrolling comes before visualItemRect, because that rectangle is in viewport coordinates
        // and moves with the scroll position.
        I()->TVFelder->scrollToItem(Item);
        const QPoint At = I()->TVFelder->visualItemRect(Item).center();
        QTest::mouseClick(I()->TVFelder->viewport(), Qt::LeftButton, Mods, At);
    }

    // Canvas pixels in a ring just outside the field's rectangle that differ between two grabs.
    int32_t RingChange(const TFeldBasis* Feld, const QImage& Before, const QImage& After)
    {
        const QPoint P1 = Pixel(int32_t(Feld->PosX()), int32_t(Feld->PosY()));
        const QPoint P2 = Pixel(int32_t(Feld->PosX() + Feld->Width()), int32_t(Feld->PosY() + Feld->Height()));
        // The band straddles the field's edge, from 8 pixels outside to 6 pixels inside, so marks
        // centred on the edge are caught while the inner area is ignored. Both grabs must have the
        // same size and the same scroll position and zoom, or unrelated pixels would count.
        const QRect Outer = QRect(P1, P2).adjusted(-8, -8, 8, 8);
        const QRect Inner = QRect(P1, P2).adjusted(6, 6, -6, -6);
        int32_t N = 0;
        // The limits are clamped to the picture, so a field near the canvas edge does not lead to
        // reads outside it.
        for (int Y = std::max(0, Outer.top()); Y < std::min(Before.height(), Outer.bottom()); ++Y)
            for (int X = std::max(0, Outer.left()); X < std::min(Before.width(), Outer.right()); ++X)
                if (!Inner.contains(X, Y) && Before.pixel(X, Y) != After.pixel(X, Y))
                    ++N;
        return N;
    }

    QImage Shown()
    {
        // The repaint is requested and carried out before the grab, so that the picture holds the
        // current selection and layer state.
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }

    // Null until TwoLayers has run. The fixture itself does not delete the fields.
    TFeldForm* A = nullptr;
    TFeldForm* B = nullptr;
    TFeldForm* C = nullptr;
    QString Shown2; // the text the rename input showed again
};

TEST_F(InspektorFixture, TheInspectorIsDockedBesideTheCanvasWithBothPages)
{
    TwoLayers();
    EXPECT_TRUE(Main()->PnFeldInspektor->isVisible());
    EXPECT_TRUE(I()->isVisible());
    EXPECT_FALSE(I()->Floating());
    EXPECT_EQ(I()->parentWidget(), Main()->PnFeldInspektor);
    // Both rectangles are mapped to main window coordinates, as the two widgets have different
    // parents and their own positions could not be compared.
    const QRect Inspector(I()->mapTo(Main(), QPoint()), I()->size());
    const QRect View(Canvas()->mapTo(Main(), QPoint()), Canvas()->size());
    EXPECT_LE(Inspector.right(), View.left());
    // The strip spans the whole window width at the height of the canvas. Touching it shows that
    // the inspector is beside the canvas and not above or below it.
    EXPECT_TRUE(Inspector.intersects(QRect(0, View.top(), Main()->width(), View.height())));

    // the tree: one group for the forms, its fields by name; the caption follows the tab
    I()->PageControl1->SelectTabByUser(0);
    EXPECT_EQ(I()->windowTitle(), QStringLiteral("Objektübersicht"));
    ASSERT_EQ(I()->TVFelder->topLevelItemCount(), 1);
    EXPECT_EQ(I()->TVFelder->topLevelItem(0)->childCount(), 3);
    for (TFeldBasis* F : {static_cast<TFeldBasis*>(A), static_cast<TFeldBasis*>(B), static_cast<TFeldBasis*>(C)})
        EXPECT_NE(I()->ItemOf(F), nullptr);
    // nodes of the layer not active are grey
    EXPECT_EQ(I()->ItemOf(A)->foreground(0).color(), QColor(Qt::gray));
    EXPECT_NE(I()->ItemOf(C)->foreground(0).color(), QColor(Qt::gray));
    I()->PageControl1->SelectTabByUser(1);
    EXPECT_EQ(I()->windowTitle(), QStringLiteral("Ebenen"));
    // two frames, the top layer first
    EXPECT_LT(Frame("Ebene 2")->y(), Frame("Standard")->y());
    EXPECT_TRUE(Frame("Ebene 2")->Active());
    EXPECT_EQ(Frame("Standard")->List()->Count(), 2);
    // B was added after A and lies in front of it, so the list starts with B.
    EXPECT_EQ(Frame("Standard")->List()->Object(0), B) << "the front-most field first";
    EXPECT_EQ(I()->BtnLayerUp->toolTip(), QStringLiteral("Ebene eins höher\r\nverschieben"));
    Grab(I(), QStringLiteral("inspektor"));
    // The frame is folded just for the picture of the main window; the second click unfolds it
    // again.
    QTest::mouseClick(Frame("Ebene 2")->BtnOpenClose, Qt::LeftButton);
    Grab(Main(), QStringLiteral("inspektor-hauptfenster"));
    QTest::mouseClick(Frame("Ebene 2")->BtnOpenClose, Qt::LeftButton);

    // dragging the grabber floats it as a tool window on top; closing docks it back
    const QPoint Grip(10, TMyDockTree::GrabberSize / 2);
    // The press lands halfway down the grabber, and a move of 40 pixels each way is enough to
    // float the window, even before the button is released.
    QTest::mousePress(I()->DockTree, Qt::LeftButton, {}, Grip);
    QTest::mouseMove(I()->DockTree, Grip + QPoint(40, 40));
    EXPECT_TRUE(I()->Floating());
    EXPECT_TRUE(I()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(I()->isVisible());
    I()->close();
    QApplication::processEvents();
    EXPECT_FALSE(I()->Floating());
    EXPECT_EQ(I()->parentWidget(), Main()->PnFeldInspektor);
    EXPECT_TRUE(I()->isVisible());
}

// Works in two parts: first the enabled state of the order buttons for each active layer, then a
// table of button actions that all run on the same document.
TEST_F(InspektorFixture, LayerButtonsActAndUndoGivesTheLayerSectionBack)
{
    TwoLayers();
    TUndoRedo* U = GetUndoRedo();

    // the order buttons follow the active layer's position
    const struct
    {
        // "Standard" is the bottom layer, so it can go up but not down; for "Ebene 2" on top it is
        // the other way round.
        const char* Active;
        bool UpTop, DownBottom;
    } Positions[] = {{"Standard", true, false}, {"Ebene 2", false, true}};
    for (const auto& P : Positions) {
        SCOPED_TRACE(P.Active);
        Layers()->ActivateLayer(Layer(P.Active));
        EXPECT_EQ(I()->BtnLayerUp->isEnabled(), P.UpTop);
        EXPECT_EQ(I()->BtnLayerTop->isEnabled(), P.UpTop);
        EXPECT_EQ(I()->BtnLayerDown->isEnabled(), P.DownBottom);
        EXPECT_EQ(I()->BtnLayerBottom->isEnabled(), P.DownBottom);
        EXPECT_TRUE(I()->BtnLayerDel->isEnabled());
    }

    // The cases share one document, and each expects "Standard" below "Ebene 2" with A, B and C.
    // Recorded actions are undone at the end of their turn, and the refused renames change
    // nothing. Duplicating leaves a third layer that is not taken back, so that case has to stay
    // last.
    const struct
    {
        const char* Name;
        const char* Active;
        // A function and not a finished list, so that the steps are built when the case runs and
        // can be moved into RunSteps, although the table is const.
        std::function<std::deque<TStep>()> Steps;
        QToolButton* TFrmFeldInspektor::*Button;
        std::function<void()> Check;
        int32_t Recorded; // undo steps the action records
    } Cases[] = {
        {"own name in other letter case", "Standard", [] { return std::deque<TStep>{Input(QStringLiteral("standard"))}; },
         &TFrmFeldInspektor::BtnLayerEdit, [this] { EXPECT_NE(Layers()->Find(QStringLiteral("standard")), nullptr);
             // Index 0 is the bottom layer. Names are compared without regard to case, yet a
             // layer's own name does not count as a duplicate, so no message step is queued.
             EXPECT_EQ(Layers()->GetLayer(0)->Name(), QStringLiteral("standard")); }, 1},
        {"another layer's name, OK back to the input, then Cancel", "Standard",
         [this] { return std::deque<TStep>{Input(QStringLiteral("ebene 2")), Duplicate(1), Input(QString(), &Shown2)}; },
         &TFrmFeldInspektor::BtnLayerEdit, [this] {
             // After OK the input opens again with the refused text, which the last step reads
             // into Shown2 before it cancels.
             EXPECT_EQ(Shown2, QStringLiteral("ebene 2"));
             EXPECT_EQ(Layers()->GetLayer(0)->Name(), QStringLiteral("Standard")); }, 0},
        {"another layer's name, Cancel ends", "Standard",
         [] { return std::deque<TStep>{Input(QStringLiteral("EBENE 2")), Duplicate(2)}; }, &TFrmFeldInspektor::BtnLayerEdit,
         [this] { EXPECT_EQ(Layers()->GetLayer(0)->Name(), QStringLiteral("Standard")); }, 0},
        {"up", "Standard", [] { return std::deque<TStep>{}; }, &TFrmFeldInspektor::BtnLayerUp,
         [this] { EXPECT_EQ(Layers()->GetLayer(1)->Name(), QStringLiteral("Standard"));
             // With two layers one step up takes "Standard" from index 0 to 1, which is already
             // the top, so the up button goes off.
             EXPECT_FALSE(I()->BtnLayerUp->isEnabled());
             EXPECT_TRUE(I()->BtnLayerDown->isEnabled()); }, 1},
        {"bottom", "Ebene 2", [] { return std::deque<TStep>{}; }, &TFrmFeldInspektor::BtnLayerBottom,
         [this] { EXPECT_EQ(Layers()->GetLayer(0)->Name(), QStringLiteral("Ebene 2")); }, 1},
        {"delete, fields moved to the lower layer", "Ebene 2",
         [] { return std::deque<TStep>{DeleteDialog(QStringLiteral("Standard"))}; }, &TFrmFeldInspektor::BtnLayerDel, [this] {
             ASSERT_EQ(Layers()->Count(), 1);
             // C is appended above A and B, which were in "Standard" before.
             EXPECT_EQ(Fields(Layers()->GetLayer(0)), (std::vector<TFeldBasis*>{A, B, C})) << "on top, in order";
             EXPECT_FALSE(I()->BtnLayerDel->isEnabled()); }, 1},
        {"delete, fields moved to the upper layer", "Standard",
         [] { return std::deque<TStep>{DeleteDialog(QStringLiteral("Ebene 2"))}; }, &TFrmFeldInspektor::BtnLayerDel, [this] {
             ASSERT_EQ(Layers()->Count(), 1);
             // This time A and B go underneath C, so the order of the fields from back to front is
             // the same as in the previous case.
             EXPECT_EQ(Fields(Layers()->GetLayer(0)), (std::vector<TFeldBasis*>{A, B, C})) << "below, in order"; },
         1},
        {"delete with the fields", "Ebene 2", [] { return std::deque<TStep>{DeleteDialog(QString())}; },
         &TFrmFeldInspektor::BtnLayerDel, [this] {
             // The number in the text is the layer's field count, 1 for C alone. The choices below
             // hold just the remaining layer, not the one to be deleted.
             EXPECT_EQ(DeleteText, QStringLiteral("Auf der Ebene, die Sie löschen wollen, befinden sich noch 1 "
                                                  "Objekte.\r\nWas soll mit diesen Objekten beim Löschen passieren?"));
             EXPECT_EQ(DeleteChoices, QStringList{QStringLiteral("Standard")});
             EXPECT_EQ(GetFelder()->GetCount(), 2);
             EXPECT_FALSE(I()->BtnLayerDel->isEnabled()); }, 1},
        {"new", "Standard", [] { return std::deque<TStep>{}; }, &TFrmFeldInspektor::BtnLayerNew, [this] {
             ASSERT_EQ(Layers()->Count(), 3);
             EXPECT_EQ(Layers()->AktLayer()->Name(), QStringLiteral("Ebene 1"));
             // The new layer goes to the top of the stack although the active layer was the bottom
             // one.
             EXPECT_TRUE(Layers()->IsTopLayer(Layers()->AktLayer())); }, 1},
        {"duplicate, without an undo step", "Ebene 2", [] { return std::deque<TStep>{}; },
         &TFrmFeldInspektor::BtnLayerDup, [this] {
             ASSERT_EQ(Layers()->Count(), 3);
             ASSERT_EQ(Layers()->AktLayer()->Count(), 1);
             // The copy is an object of its own, set one unit to the left of C.
             EXPECT_NE(Layers()->AktLayer()->GetFeld(0), C);
             EXPECT_FLOAT_EQ(Layers()->AktLayer()->GetFeld(0)->PosX(), C->PosX() - 1); }, 0},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        // The layer is activated before the snapshot, so anything the activation changes is
        // already in Before and is not taken for an effect of the button.
        Layers()->ActivateLayer(Layer(K.Active));
        const QByteArray Before = LayerSection();
        const int32_t Steps = U->UndoCount();
        const int32_t Fields = GetFelder()->GetCount();
        // Button is a pointer to a member, so it is resolved on the inspector at the moment of the
        // click.
        ASSERT_TRUE(RunSteps(K.Steps(), [&] { QTest::mouseClick(I()->*K.Button, Qt::LeftButton); }));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        K.Check();
        EXPECT_EQ(U->UndoCount(), Steps + K.Recorded);
        if (K.Recorded > 0) {
            // undo, redo and undo again
            const QByteArray After = LayerSection();
            Main()->AcEditUndo->trigger();
            QApplication::processEvents();
            EXPECT_EQ(LayerSection(), Before);
            Main()->AcEditRedo->trigger();
            QApplication::processEvents();
            EXPECT_EQ(LayerSection(), After);
            Main()->AcEditUndo->trigger();
            QApplication::processEvents();
            EXPECT_EQ(LayerSection(), Before);
            EXPECT_EQ(GetFelder()->GetCount(), Fields);
            EXPECT_EQ(Layers()->Count(), 2);
            A = dynamic_cast<TFeldForm*>(GetFelder()->Find(A->ID()));
            B = dynamic_cast<TFeldForm*>(GetFelder()->Find(B->ID()));
            C = dynamic_cast<TFeldForm*>(GetFelder()->Find(C->ID()));
            ASSERT_TRUE(A && B && C);
            // The delete button is off while a single layer is left, so it must be on again once
            // undo has restored the second one.
            EXPECT_EQ(I()->BtnLayerDel->isEnabled(), true);
        } else {
            // Ties the two facts together: with two layers left the section must be unchanged, as
            // after a refused rename, and with three, as after duplicating, it must differ.
            EXPECT_EQ(LayerSection() == Before, Layers()->Count() == 2);
        }
    }
}

TEST_F(InspektorFixture, TreeClicksSelectDoubleClicksOpenAndTheViewShowsIt)
{
    TwoLayers();
    QTest::mouseClick(Main()->BtnOpenEigenschaften, Qt::LeftButton); // the property panel open
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    // A second field in "Ebene 2", kept apart from A, B and C, so that the double click at the end
    // has a target that was not selected before.
    auto* T = new TFeldText(Bereich, nullptr, Bereich->PaintRect().X + 400, Bereich->PaintRect().Y + 210);
    Layer("Ebene 2")->AddFeld(T);
    ClickNode(C);
    ASSERT_EQ(Main()->EditHelper()->GetAktFeld(), C);
    // Taken with C selected, so A has no handles yet and the later comparison around A shows those
    // it gains.
    const QImage Before = Shown();

    // a Shift-click on a field of another layer changes nothing
    ClickNode(A, Qt::ShiftModifier);
    EXPECT_EQ(Main()->EditHelper()->SelCount(), 1);
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), C);
    EXPECT_EQ(Layers()->AktLayer(), Layer("Ebene 2"));
    // over it with Shift held the tree shows the "no" cursor
    const QPointF Over = I()->TVFelder->visualItemRect(I()->ItemOf(A)).center();
    for (const auto& [Mods, Shape] : {std::pair{Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::ForbiddenCursor},
                                      std::pair{Qt::KeyboardModifiers(), Qt::ArrowCursor}}) {
        // The event is built by hand because QTest::mouseMove takes no keyboard modifiers. The
        // second round, at the same spot without Shift, shows that the cursor goes back to the
        // arrow.
        QMouseEvent Move(QEvent::MouseMove, Over, I()->TVFelder->viewport()->mapToGlobal(Over), Qt::NoButton,
                         Qt::NoButton, Mods);
        QApplication::sendEvent(I()->TVFelder->viewport(), &Move);
        EXPECT_EQ(I()->TVFelder->viewport()->cursor().shape(), Shape);
    }

    // a plain click activates the field's layer and selects only the field, with its handles
    ClickNode(A);
    EXPECT_EQ(Layers()->AktLayer(), Layer("Standard"));
    ASSERT_EQ(Main()->EditHelper()->SelCount(), 1);
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), A);
    EXPECT_EQ(FieldProps().AktFeld(), A);
    // The tree has to follow the selection: A's node is marked and C's mark is gone.
    EXPECT_TRUE(I()->ItemOf(A)->isSelected());
    EXPECT_FALSE(I()->ItemOf(C)->isSelected());
    EXPECT_GT(RingChange(A, Before, Shown()), 20) << "selection handles around A";
    // a Shift-click on a field of the same layer adds it
    ClickNode(B, Qt::ShiftModifier);
    EXPECT_EQ(Main()->EditHelper()->SelCount(), 2);

    // a double click opens the field's dialog
    FieldDialogs.clear();
    // T is in "Ebene 2" while "Standard" is active after the clicks on A and B, so the double
    // click must also switch the layer.
    QTreeWidgetItem* Item = I()->ItemOf(T);
    const QPoint At = I()->TVFelder->visualItemRect(Item).center();
    QTest::mouseDClick(I()->TVFelder->viewport(), Qt::LeftButton, {}, At);
    QApplication::processEvents();
    EXPECT_EQ(FieldDialogs.size(), 1);
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), T);
    EXPECT_EQ(Layers()->AktLayer(), Layer("Ebene 2"));
}

TEST_F(InspektorFixture, FramesFoldSizeMoveAndDrop)
{
    TwoLayers();
    TFraLayerWidget* S = Frame("Standard");
    // folding and sizing
    S->SizingDrag(0, 40);
    // An open frame starts 160 high, so dragging by 40 gives 200.
    EXPECT_EQ(S->height(), 200);
    S->SizingDrag(0, -130);
    // 200 - 130 would be 70. The whole drag is dropped and the height stays at 200; it is not cut
    // off at 80.
    EXPECT_EQ(S->height(), 200) << "below 80 refused";
    QTest::mouseClick(S->BtnOpenClose, Qt::LeftButton);
    EXPECT_EQ(S->height(), 32);
    // The folded state is kept in the layer as well as in the frame, which lets it be saved with
    // the layout.
    EXPECT_TRUE(Layer("Standard")->FrameClosed());
    EXPECT_EQ(S->BtnOpenClose->text(), QStringLiteral("u"));
    QTest::mouseClick(S->BtnOpenClose, Qt::LeftButton);
    EXPECT_EQ(S->height(), 200);
    EXPECT_EQ(Layer("Standard")->FrameHeight(), 200);
    EXPECT_EQ(Frame("Ebene 2")->y() + Frame("Ebene 2")->height(), S->y()) << "stacked again";

    // two selected fields: the plural delete item and all four order items
    ClickNode(A);
    ClickNode(B, Qt::ShiftModifier);
    ASSERT_EQ(S->List()->SelectedCount(), 2);
    // Created without a parent, so the unique_ptr is what deletes the menu.
    std::unique_ptr<QMenu> Menu(S->CreateFelderMenu(nullptr));
    QStringList Enabled;
    QAction* Move = nullptr;
    for (QAction* Act : Menu->actions()) {
        if (Act->isEnabled() && !Act->isSeparator())
            Enabled << Act->text();
        if (Act->text() == QStringLiteral("Nach Ebene verschieben"))
            Move = Act;
    }
    EXPECT_EQ(Enabled, (QStringList{"Ganz nach oben", "Eins nach oben", "Eins nach unten", "Ganz nach unten",
                                    "Nach Ebene verschieben", "Nach Ebene duplizieren", "Objekte löschen"}));
    // The submenu offers the other layers only, and with two layers that is a single entry.
    ASSERT_TRUE(Move && Move->menu() && Move->menu()->actions().size() == 1);
    EXPECT_EQ(Move->menu()->actions()[0]->text(), QStringLiteral("Ebene 2"));
    const int32_t Steps = GetUndoRedo()->UndoCount();
    const QByteArray Before = LayerSection();
    Move->menu()->actions()[0]->trigger();
    // Both fields land in front of C and keep their order, and the move counts as one undo step
    // for the two together.
    EXPECT_EQ(Fields(Layer("Ebene 2")), (std::vector<TFeldBasis*>{C, A, B}));
    EXPECT_EQ(Layer("Standard")->Count(), 0);
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Steps + 1);
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(LayerSection(), Before);

    // a drop from the other frame at an item: the z position is count - index
    TFraLayerWidget* E = Frame("Ebene 2");
    Layers()->ActivateLayer(Layer("Standard"));
    S->List()->clearSelection();
    // The list runs from front to back: index 0 is B and index 1 is A.
    S->List()->SetSelected(1, true); // A
    // "Ebene 2" holds one field, so index 0 gives z position 1 - 0 = 1, which is in front of C.
    E->DropFrom(S->List(), 0);       // before C, the front-most
    EXPECT_EQ(Fields(Layer("Ebene 2")), (std::vector<TFeldBasis*>{C, A}));
    EXPECT_EQ(Fields(Layer("Standard")), (std::vector<TFeldBasis*>{B}));
    EXPECT_EQ(E->List()->Object(0), A);
    Main()->AcEditUndo->trigger();
    EXPECT_EQ(LayerSection(), Before);
}

// Codes and tables are named by their kind in the tree and the layer list, an area without text
// by its position.
TEST_F(InspektorFixture, FieldsWithoutTextAreNamedByTheirKind)
{
    TwoLayers();
    TLayoutBereich* Bereich = GetLayout()->GetLayoutEtikett1();
    // The offsets 29 and 150 from the paint rectangle are what the area's name shows as 2,90 and
    // 15,00, a tenth of each with a decimal comma. The fields may all share one place, since the
    // others are not named by it.
    const float X = Bereich->PaintRect().X + 29, Y = Bereich->PaintRect().Y + 150;
    const struct
    {
        TFeldBasis* Feld;
        QString Name;
    } cases[] = {
        {new TFeldStrichcode(Bereich, nullptr, X, Y), QStringLiteral("Strichcode")},
        {new TFeld2DBarcode(Bereich, nullptr, X, Y), QStringLiteral("2D-Barcode")},
        {new TFeldTabelle(Bereich, nullptr, X, Y), QStringLiteral("Tabelle")},
        {new TFeldCLP_GHS(Bereich, nullptr, X, Y), QStringLiteral("GHS-CLP-Feld")},
        {new TFeldNWKTabelle(Bereich, nullptr, X, Y), QStringLiteral("NW-Tabelle")},
        {new TFeldNWKTonne(Bereich, nullptr, X, Y), QStringLiteral("NW-Tönnchen")},
        {new TFeldFlaeche(Bereich, nullptr, X, Y), QStringLiteral("Position: 2,90 / 15,00")},
    };
    for (const auto& c : cases)
        Layer("Standard")->AddFeld(c.Feld);
    RefreshFeldInspektor();
    QApplication::processEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        QTreeWidgetItem* Item = I()->ItemOf(c.Feld);
        ASSERT_NE(Item, nullptr);
        EXPECT_EQ(Item->text(0), c.Name);
        EXPECT_EQ(c.Feld->GetFeldName(), c.Name);
    }
}

TEST_F(InspektorFixture, HiddenAndUnprintedLayersLeaveViewAndPageAndEverythingReopens)
{
    const QString Docs = Root + "home/Dokumente";
    // A printer backend is handed in here because this test prints a page to a PDF file.
    TwoLayers(std::make_unique<TSystemPrinters>(nullptr, Docs));
    Grab(Canvas(), QStringLiteral("ebenen-ansicht"));
    // Makes sure that both fields are drawn at all; otherwise the low counts further down would
    // prove nothing.
    ASSERT_GT(InkOf(A).size(), 100u);
    ASSERT_GT(InkOf(C).size(), 100u);

    // the visibility button takes A's ink out of the view, undo brings it back
    QTest::mouseClick(Frame("Standard")->BtnSichtbar, Qt::LeftButton);
    EXPECT_FALSE(Layer("Standard")->Sichtbar());
    EXPECT_LT(InkOf(A).size(), 10u);
    EXPECT_GT(InkOf(C).size(), 100u);
    Main()->AcEditUndo->trigger();
    EXPECT_TRUE(Layer("Standard")->Sichtbar());
    // The button is pressed in while the layer is hidden, so visible means not checked.
    // BtnDruckbar works the same way for a layer that is not printed.
    EXPECT_FALSE(Frame("Standard")->BtnSichtbar->isChecked());
    EXPECT_GT(InkOf(A).size(), 100u);

    // not printed: shown, but off the page, while the other layer prints in its label
    QTest::mouseClick(Frame("Standard")->BtnDruckbar, Qt::LeftButton);
    EXPECT_FALSE(Layer("Standard")->Druckbar());
    EXPECT_GT(InkOf(A).size(), 100u);
    const QString Pdf = Root + "ebenen.pdf";
    ASSERT_TRUE(PrintToPdf(Pdf));
    const QImage Page = Rasterise(Pdf, Root + "ebenen");
    ASSERT_FALSE(Page.isNull());
    const TEtikettenInfo& E = *GetLayout()->FEtikettenBlatt->FEtikett1;
    // A and B reach from 30 to 170 down the label and C from 200 to 340. The strips 0 to 180 and
    // 190 to 360 therefore hold one layer each.
    const TGPRectF Upper{E.FRandLinks, E.FRandOben, E.FBreite, 180};
    const TGPRectF Lower{E.FRandLinks, E.FRandOben + 190, E.FBreite, 170};
    EXPECT_EQ(InkColumns(Page, Upper), 0) << "A and B not printed";
    EXPECT_GT(InkColumns(Page, Lower), 100) << "C printed";

    // fold one frame, size the other, save and reopen
    QTest::mouseClick(Frame("Standard")->BtnOpenClose, Qt::LeftButton);
    // 160 + 25 gives the 185 that is expected after reopening.
    Frame("Ebene 2")->SizingDrag(0, 25);
    const QByteArray Before = LayerSection();
    // Stands in for the save dialog: it sets the file name, and true means the choice was
    // confirmed.
    Main()->SetSaveChooser([this](const QString&, const QString&, QString& FileName) {
        FileName = LayoutFolder + "Ebenen.kvl";
        return true;
    });
    Main()->AcDateiSpeichernUnter->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo(LayoutFolder + "Ebenen.kvl").isFile());
    Stop();

    Start({"-file=" + LayoutFolder + "Ebenen.kvl"});
    ASSERT_TRUE(Main()->FStartOpened);
    // Makes the label's region current, so that GetAktLayers, and with it the accessors and
    // LayerSection, refer to the reopened page.
    Main()->SetAktBereich(GetLayout()->GetLayoutEtikett1());
    QApplication::processEvents();
    // Compares the whole section byte for byte; the checks after it make sure that the frames and
    // buttons also show what was read.
    EXPECT_EQ(LayerSection(), Before);
    ASSERT_NE(Layer("Ebene 2"), nullptr);
    EXPECT_FALSE(Layer("Standard")->Druckbar());
    EXPECT_TRUE(Frame("Standard")->Closed());
    EXPECT_EQ(Frame("Standard")->height(), 32);
    EXPECT_EQ(Frame("Ebene 2")->height(), 185);
    EXPECT_TRUE(Frame("Standard")->BtnDruckbar->isChecked());
    EXPECT_EQ(I()->TVFelder->topLevelItem(0)->childCount(), 3);
}

} // namespace

} // namespace InspektorTest
