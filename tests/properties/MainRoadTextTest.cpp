// The main road of a text field through the window: drawn with the mouse, its dialog with a serial
// text and a reference from the field menu, the label it renders, undo and redo, a discarded new
// field, and the expanded panel following the selection.
#include "../app/StartSupport.h"

#include "foundation/Filer.h"
#include "controls/MyTabCtrls.h"
#include "document/EditHelper.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "document/EtikettenBlatt.h"
#include "printing/EtikettenPool.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_Eigenschaften.h"
#include "properties/Qor_FeldTextDlg.h"
#include "properties/RESDText.h"
#include "variables/Seriendruck.h"
#include "controls/PromptEdit.h"
#include "foundation/widgets/CustomInput.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <functional>

namespace MainRoadTextTest {

namespace {

// keyClicks for any text: characters beyond ASCII go as key events with their text.
void KeyClicks(QWidget* W, const QString& Text)
{
    for (const QChar Ch : Text) {
        // Qt's key codes for letters are those of the capitals, hence toUpper: "ü" is U+00FC and
        // is sent with key code 0xDC, while the event's text stays "ü".
        if (Ch.unicode() < 0x80)
            QTest::keyClick(W, char(Ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key(Ch.toUpper().unicode()), QString(Ch), Qt::NoModifier);
    }
}

// Starts the program with a suitable label sheet and a one-record data source, and replaces the
// modal run of the field dialogs by a script that the test sets.
class MainRoadText : public TStartFixture
{
protected:
    void SetUp() override
    {
        TStartFixture::SetUp();
        WriteOptions(false, false);
        Start({});
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // visible main window.
        ASSERT_TRUE(Main()->isVisible());
        // A label sheet with a label wide enough for the drawn field.
        ASSERT_NE(ShowSheet(
                      [](const TEtikettenBlatt& B) { return B.FEtikett1->FBreite >= 700 && B.FEtikett1->FHoehe >= 250; },
                      400),
                  nullptr);

        // Builds the record source in memory: leave the previous one, choose the type, create the
        // fields, append a record, fill it. The filtered list is fetched after that, so that
        // record 0 exists when it is selected.
        TQorSeriendruckInfo& sd = SDInfo();
        sd.Trennen();
        sd.SetFileType(sdft_Text);
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        sd.Append();
        // The arguments are record, field and value. "Schmidt" is what the reference to "Name" has
        // to show on the label later.
        sd.SetFieldValue(0, 0, QStringLiteral("Schmidt"));
        sd.SetFieldValue(0, 1, QStringLiteral("Bonn"));
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);

        // The field dialogs run the test's script, then close as "Verwerfen" would.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            FieldDialogs << Form->objectName();
            // A plain show instead of a modal loop: the script runs straight through on the
            // visible dialog, and this call returns when it is done.
            Form->show();
            // The cast gives null for a dialog of another type, which the scripts check first.
            // With no script set, the dialog is closed as discarded.
            if (Script)
                Script(dynamic_cast<TDlgFeldText*>(Form));
            // A script that has pressed a button has already closed the form, and that result must
            // not be overwritten.
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    void TearDown() override
    {
        // Takes back the SetUp state in reverse, edit mode first, and before the base class ends
        // the session.
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
        SDInfo().SetFileType(sdft_None);
        TStartFixture::TearDown();
    }

    TPreview* Canvas() const { return Main()->LWPreview->Preview(); }

    // The canvas pixel of a layout position (tenths of a millimetre).
    QPoint Pixel(int32_t X, int32_t Y) const
    {
        TPreview* P = Canvas();
        // The window's origin is multiplied by ten to match the tenths of a millimetre used for
        // the positions.
        const int32_t OX = 10 * int32_t(Main()->LWPreview->OriginX());
        const int32_t OY = 10 * int32_t(Main()->LWPreview->OriginY());
        // Converting a position to a pixel and back rounds, so this pixel may miss the wanted
        // position by a little. It serves as the centre of the search below.
        const TPoint Guess = P->SheetPosToWinPos(TPoint{X + OX, Y + OY});
        QPoint Best(Guess.X, Guess.Y);
        int32_t BestErr = 1 << 30;
        // Tries the 9 x 9 = 81 pixels around the guess and keeps the one whose converted position
        // deviates least, adding the errors in x and y. On a tie the first one found stays.
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) {
                const int32_t Err = std::abs(P->MouseXToMM(Guess.X + dx) - OX - X) +
                                    std::abs(P->MouseYToMM(Guess.Y + dy) - OY - Y);
                if (Err < BestErr) {
                    BestErr = Err;
                    Best = QPoint(Guess.X + dx, Guess.Y + dy);
                }
            }
        return Best;
    }
    void Mouse(QEvent::Type Type, const QPoint& At, Qt::MouseButtons Buttons)
    {
        // Qt distinguishes the button that caused the event from the buttons held down. A move has
        // no causing button, while a release names the left one and has none held any more.
        QWidget* W = Canvas();
        QMouseEvent E(Type, QPointF(At), W->mapToGlobal(QPointF(At)),
                      Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Buttons, Qt::NoModifier);
        QApplication::sendEvent(W, &E);
        QApplication::processEvents();
    }
    void DrawText(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
    {
        Main()->AcFelderText->trigger();
        Mouse(QEvent::MouseMove, Pixel(X1, Y1), Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, Pixel(X1, Y1), Qt::LeftButton);
        // Four steps make a real drag of it: from 100 to 600 the pointer passes 225, 350, 475 and
        // 600.
        for (int i = 1; i <= 4; ++i)
            Mouse(QEvent::MouseMove, Pixel(X1 + (X2 - X1) * i / 4, Y1 + (Y2 - Y1) * i / 4), Qt::LeftButton);
        // The field dialog opens and finishes before DrawText returns, so a test has to set Script
        // before calling it.
        Mouse(QEvent::MouseButtonRelease, Pixel(X2, Y2), Qt::NoButton);
    }
    static QByteArray FieldSection()
    {
        QByteArray Bytes;
        QBuffer Buffer(&Bytes);
        Buffer.open(QIODevice::WriteOnly);
        TWriter Writer(&Buffer);
        GetFelder()->_Write(&Writer);
        // The writer buffers, so without the flush the returned bytes could lack the end of the
        // section.
        Writer.FlushBuffer();
        return Bytes;
    }
    QImage View()
    {
        // The layout is brought up to date first and the pending paint events run before the grab,
        // so the picture shows the field's present values.
        Main()->LWPreview->LayoutUpdate();
        Canvas()->update();
        QApplication::processEvents();
        return Canvas()->grab().toImage();
    }
    static bool InLayer(TFeldBasis* F)
    {
        TLayer* L = TLayers::GetAktLayer();
        // Without a current layer the field counts as not contained.
        return L && L->IndexOf(F) >= 0;
    }
    static void Pick(TFraObjText* Frame, const QString& Field)
    {
        for (QAction* A : Frame->PMFields()->actions())
            if (A->text() == Field) {
                A->trigger();
                return;
            }
        // Reached when no entry matches. The failure is recorded but the script goes on, so the
        // text checks after it will fail too.
        ADD_FAILURE() << "no menu item " << Field.toStdString();
    }

    std::function<void(TDlgFeldText*)> Script;
};

TEST_F(MainRoadText, DrawnTextFieldWithSerialTextUndoRedoAndPanel)
{
    const QByteArray Before = FieldSection();
    TUndoRedo* Undo = GetUndoRedo();
    const int32_t Steps = Undo->UndoCount();
    TFeldText* Neu = nullptr;
    // The script captures local variables by reference, which is why it is cleared as soon as the
    // drawing is done.
    Script = [&](TDlgFeldText* F) {
        ASSERT_NE(F, nullptr);
        // The dialog's field itself, not a copy: the checks below read from it what has been typed
        // before anything is accepted.
        Neu = static_cast<TFeldText*>(F->FOrgFeld);
        EXPECT_TRUE(Neu->IstNeu());
        // The panel made way for the dialog.
        EXPECT_TRUE(TFraEigenschaften::Instance()->Collapsed());
        EXPECT_TRUE(F->FraDlgButtons->isEnabled());
        EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
        TFraObjText* Frame = F->FraObjText;
        ASSERT_TRUE(Frame->PCTextQuelle()->SelectTabByUser(1));
        RESDText* Edit = Frame->RESDTextEdit();
        ASSERT_TRUE(Edit->isVisible());
        Edit->setFocus();
        KeyClicks(Edit, QStringLiteral("Müller "));
        Pick(Frame, QStringLiteral("Name"));
        EXPECT_EQ(Neu->SDText(), QStringLiteral("Müller »Name«"));
        // "Müller " fills positions 0 to 6, so the reference covers 7 to 12 including its two
        // marks, and the caret stands behind it at 13. The first and last characters are checked.
        for (int32_t Pos : {7, 12})
            EXPECT_TRUE(Edit->IsProtected(Pos) && Edit->IsUnderline(Pos)) << Pos;
        EXPECT_EQ(Edit->SelStart(), 13);
        // A single Backspace removes the whole six-character reference, since it is protected and
        // can't be shortened to a broken name.
        QTest::keyClick(Edit, Qt::Key_Backspace);
        EXPECT_EQ(Neu->SDText(), QStringLiteral("Müller "));
        Pick(Frame, QStringLiteral("Name"));
        EXPECT_EQ(Neu->SDText(), QStringLiteral("Müller »Name«"));
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    DrawText(100, 50, 600, 150);
    Script = nullptr;
    ASSERT_EQ(FieldDialogs.size(), 1);
    ASSERT_NE(Neu, nullptr);
    ASSERT_EQ(GetFelder()->GetCount(), 1);
    ASSERT_EQ(GetFelder()->GetItems(0), Neu);
    EXPECT_FALSE(Neu->IstNeu());
    EXPECT_FLOAT_EQ(Neu->AbsPosX(), 100);
    EXPECT_FLOAT_EQ(Neu->AbsPosY(), 50);
    // The drag from 100 to 600 and from 50 to 150 gives 500 by 100.
    EXPECT_FLOAT_EQ(Neu->Width(), 500);
    EXPECT_FLOAT_EQ(Neu->Height(), 100);
    // Drawing, typing, deleting and inserting together make one step, so one undo removes the
    // field.
    ASSERT_EQ(Undo->UndoCount(), Steps + 1);
    EXPECT_EQ(Undo->UndoItem(Undo->UndoCount() - 1)->FText, QStringLiteral("neu"));

    // On the label the reference shows the record's value, as a plain text would.
    const QImage Serial = View();
    const QByteArray After = FieldSection();
    // The fixed text is kept apart from the serial text and is overwritten for the comparison
    // pictures, so it is saved here and put back afterwards.
    const QString FixText = Neu->Text();
    Neu->SetSeriendruck(false);
    Neu->SetText(QStringLiteral("Müller Schmidt"));
    const QImage Plain = View();
    // A counter-check with another name: if this picture equalled the first one too, the match
    // above would prove nothing.
    Neu->SetText(QStringLiteral("Müller Bonn"));
    const QImage Other = View();
    Neu->SetText(FixText);
    Neu->SetSeriendruck(true);
    ASSERT_FALSE(Serial.isNull());
    EXPECT_TRUE(Serial == Plain);
    EXPECT_FALSE(Serial == Other);
    // Confirms that the detour left the field as it was; the redo check below compares with the
    // same bytes.
    ASSERT_EQ(FieldSection(), After);

    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(GetFelder()->GetCount(), 0);
    EXPECT_FALSE(InLayer(Neu));
    EXPECT_EQ(FieldSection(), Before);
    Main()->AcEditRedo->trigger();
    QApplication::processEvents();
    ASSERT_EQ(GetFelder()->GetCount(), 1);
    // Fetched anew from the list, because redo may bring the field back as a different object than
    // Neu.
    auto* Wieder = dynamic_cast<TFeldText*>(GetFelder()->GetItems(0));
    ASSERT_NE(Wieder, nullptr);
    EXPECT_TRUE(InLayer(Wieder));
    EXPECT_EQ(Wieder->SDText(), QStringLiteral("Müller »Name«"));
    EXPECT_EQ(FieldSection(), After);

    // The expanded panel follows the selection; a change in it is one step.
    TFraEigenschaften* Panel = TFraEigenschaften::Instance();
    ASSERT_TRUE(Main()->PnEigenschaften->isVisible());
    ASSERT_TRUE(Main()->BtnOpenEigenschaften->isVisible());
    QTest::mouseClick(Main()->BtnOpenEigenschaften, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(Panel->Collapsed());
    EXPECT_FALSE(Main()->BtnOpenEigenschaften->isVisible());
    EXPECT_GE(Main()->PnEigenschaften->width(), 412);
    // Empties the selection first, so that the panel's field found later must come from the new
    // selection.
    Main()->EditHelper()->ClearSelBuffer();
    QApplication::processEvents();
    EXPECT_EQ(Panel->Feld(), nullptr);
    Main()->ChangeFeld(Wieder, true, true, false);
    QApplication::processEvents();
    EXPECT_EQ(Panel->Feld(), Wieder);
    EXPECT_EQ(FieldProps().PropGrp_Aktuell(), FieldProps().PropGrp_Text());
    const int32_t Vorher = Undo->UndoCount();
    // The input works in millimetres, the field in tenths. The handler is called directly to apply
    // the value, as a user's input would.
    FieldProps().FraLageGroesse()->FIPosX->SetValue(25.5);
    FieldProps().FraLageGroesse()->OnLageChanged(nullptr);
    ASSERT_EQ(Undo->UndoCount(), Vorher + 1);
    // The count before the change is also the index of the step it added.
    EXPECT_EQ(Undo->UndoItem(Vorher)->FText, QStringLiteral("(Lage geändert)"));
    // Undo refreshes the panel for the field as it was.
    Main()->AcEditUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(FieldSection(), After);
    // Asked from the properties again instead of using Wieder, which need not be the current
    // object after an undo.
    ASSERT_NE(FieldProps().AktFeld(), nullptr);
    EXPECT_FLOAT_EQ(FieldProps().AktFeld()->AbsPosX(), 100);
}

// Takes the other way out of the dialog: something is typed, then the new field is rejected.
TEST_F(MainRoadText, DiscardedNewTextFieldIsDeletedWithoutStep)
{
    const QByteArray Before = FieldSection();
    const int32_t Steps = GetUndoRedo()->UndoCount();
    Script = [](TDlgFeldText* F) {
        ASSERT_NE(F, nullptr);
        F->FraObjText->MmFixText()->setFocus();
        KeyClicks(F->FraObjText->MmFixText(), QStringLiteral("Hallo"));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    DrawText(100, 50, 600, 150);
    Script = nullptr;
    EXPECT_EQ(FieldDialogs.size(), 1);
    EXPECT_EQ(GetFelder()->GetCount(), 0);
    // Neither the drawing nor the typed text may leave an undo step, or undo could bring back a
    // field that was never accepted.
    EXPECT_EQ(GetUndoRedo()->UndoCount(), Steps);
    EXPECT_EQ(FieldSection(), Before);
    // The selection must let go of the field as well, since it has been deleted.
    EXPECT_EQ(Main()->EditHelper()->GetAktFeld(), nullptr);
}

} // namespace

} // namespace MainRoadTextTest
