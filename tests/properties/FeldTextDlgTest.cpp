// The text field dialog: serial-print text with references on a data source, the steps it
// records, typing just before closing, pages, menu and the orientation offered.
#include "TestSupport.h"
#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/thread/MainTimer.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_ObjText.h"
#include "properties/Frame_TextInfos.h"
#include "properties/Qor_FeldTextDlg.h"
#include "properties/RESDText.h"
#include "variables/Seriendruck.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace FeldTextDlgTest {

namespace {

// A clock whose timers never fire on their own: what is typed stays pending.
class TStillClock : public TTimerClock
{
    // Start drops the interval and only notes that the timer runs. No callback is held or called,
    // so Running stays true until Stop, and a change goes on only when the dialog fetches it
    // itself.
    class TTimer : public TMainTimer
    {
    public:
        void Start(int32_t) override { FRunning = true; }
        void Stop() override { FRunning = false; }
        bool Running() const override { return FRunning; }

    private:
        bool FRunning = false;
    };

public:
    std::unique_ptr<TMainTimer> CreateTimer() override { return std::make_unique<TTimer>(); }
};

// Turns the field into the bytes its _Write produces. Two such records taken before and after a
// dialog show whether a discarded edit left anything behind in what the field writes.
QByteArray FieldRecord(TFeldBasis* Feld)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the buffer is read, so the bytes are taken only
        // once writing is over.
        TWriter writer(&buffer);
        Feld->_Write(&writer);
    }
    return buffer.data();
}

// Sends each character as a press and a release straight to the widget, without waiting for the
// event loop. The key code is that of the upper-case letter, as Qt numbers its letter keys: "a"
// gives 0x41 and "ü" gives 0xDC. The case survives in the event's text, as no Shift is sent.
void TypeKeys(QWidget* Widget, const QString& Text)
{
    for (const QChar ch : Text) {
        const int key = ch == QLatin1Char(' ') ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(Widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(Widget, &release);
    }
}

// Triggers the first data field action with this text and stops there. A missing entry is a
// non-fatal failure, so the script goes on and later checks may fail as a consequence.
void Pick(TFraObjText* Frame, const QString& Field)
{
    for (QAction* action : Frame->PMFields()->actions())
        if (action->text() == Field) {
            action->trigger();
            return;
        }
    ADD_FAILURE() << "no menu item " << Field.toStdString();
}

// Installs its own field list, undo list, data source record and clock in the program's global
// places. The destructor has to take them out again, as they are members that die with the
// fixture.
class FeldTextDlg : public ::testing::Test
{
protected:
    TStillClock Clock;
    TQorFelder Felder{nullptr};
    TUndoRedo Undo;
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    // Handed to Felder in the constructor and not deleted here; it is usable until ClearList in
    // the destructor.
    TFeldText* Feld = nullptr;
    // What the test does in the open dialog. It runs inside Execute, so locals it captures by
    // reference need only live until Execute returns.
    std::function<void(TDlgFeldText* Form)> Script;
    std::function<int32_t(TFeldDlgBasis*)> OldRun;

    FeldTextDlg()
    {
        SetFelder(&Felder);
        SetUndoRedo(&Undo);
        Region.ChangeSize(1000, 600);
        Feld = new TFeldText(&Region, nullptr, 100, 50);
        Felder.Add(Feld);
        Feld->SetWidth(500);
        Feld->SetHeight(100);

        TQorSeriendruckInfo& sd = SDInfo();
        // The source is shared by the whole program, so it is emptied before the two fields are
        // made. The record must be appended before its values are set, and the filter is built
        // once the record is there.
        sd.Trennen();
        sd.SetFileType(sdft_Text);
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        sd.Append();
        sd.SetFieldValue(0, 0, QStringLiteral("Schmidt"));
        sd.SetFieldValue(0, 1, QStringLiteral("Bonn"));
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);

        TDlgFeldText::SetTimerClock(&Clock);
        OldRun = TFeldDlgBasis::RunModal;
        // Takes the place of the modal loop: the form is shown, the script runs to its end and the
        // result is returned. A script that leaves the form open, also through a failed ASSERT,
        // gets mrDlgNo, so Execute ends instead of waiting for a user.
        TFeldDlgBasis::RunModal = [this](TFeldDlgBasis* Form) {
            Form->show();
            if (Script)
                Script(static_cast<TDlgFeldText*>(Form));
            if (Form->isVisible())
                Form->SetModalResult(mrDlgNo);
            return Form->ModalResult();
        };
    }
    // RunModal goes back first because its replacement captures this fixture. The dialog's kept
    // state is freed before the clock is withdrawn, and the list is emptied while it is still the
    // installed one.
    ~FeldTextDlg() override
    {
        TFeldDlgBasis::RunModal = OldRun;
        TDlgFeldText::FreeState();
        TDlgFeldText::SetTimerClock(nullptr);
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
        SDInfo().SetFileType(sdft_None);
        SetUndoRedo(nullptr);
        Felder.ClearList();
        SetFelder(nullptr);
    }
    // The texts of the recorded undo steps by index; an empty list means that the dialog recorded
    // nothing.
    QStringList Steps() const
    {
        QStringList texts;
        for (int32_t i = 0; i < Undo.UndoCount(); ++i)
            texts << Undo.UndoItem(i)->FText;
        return texts;
    }
};

TEST_F(FeldTextDlg, NewSerialTextWithReferenceRecordsOneStep)
{
    Feld->SetIstNeu(true);
    Script = [](TDlgFeldText* F) {
        TFraObjText* frame = F->FraObjText;
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 0);
        // ASSERT leaves only this lambda, not the test. The RunModal replacement then closes the
        // form and the checks behind Execute still run.
        ASSERT_TRUE(frame->PCTextQuelle()->SelectTabByUser(1));
        RESDText* edit = frame->RESDTextEdit();
        ASSERT_TRUE(edit->isVisible());
        EXPECT_EQ(F->FormHelpContext, 146);
        edit->setFocus();
        TypeKeys(edit, QStringLiteral("Müller "));
        Pick(frame, "Name");
        auto* feld = static_cast<TFeldText*>(F->FOrgFeld);
        EXPECT_EQ(feld->SDText(), QStringLiteral("Müller »Name«"));
        // "Müller " fills positions 0 to 6, so the six characters of »Name« lie at 7 to 12.
        // Checking both ends covers the marks as well as the name, and the caret stands behind
        // them at 7 + 6 = 13.
        EXPECT_TRUE(edit->IsProtected(7) && edit->IsUnderline(7));
        EXPECT_TRUE(edit->IsProtected(12) && edit->IsUnderline(12));
        EXPECT_EQ(edit->SelStart(), 13);
        // One Backspace behind the reference removes all six characters, as a protected reference
        // cannot be left half deleted.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(feld->SDText(), QStringLiteral("Müller "));
        Pick(frame, "Name");
        EXPECT_EQ(feld->SDText(), QStringLiteral("Müller »Name«"));
        // Switching the edit mode tells the main window.
        int told = 0;
        // The hook is static and outlives this dialog, while the lambda refers to a local. It is
        // therefore cleared again before the script ends.
        TDlgFeldText::OnSDChanged() = [&told] { ++told; };
        frame->TBSDEditMode()->click();
        frame->TBSDEditMode()->click();
        TDlgFeldText::OnSDChanged() = nullptr;
        EXPECT_EQ(told, 2);
        EXPECT_FALSE(SDInfo().EditMode());
        F->FraDlgButtons->BtnUebernehmen->click();
    };
    EXPECT_TRUE(TDlgFeldText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    // Typing, the deleted reference and its second insertion add up to a single step, named for a
    // new field.
    EXPECT_EQ(Steps(), QStringList{QStringLiteral("neu")});
    EXPECT_FALSE(Feld->IstNeu());
    EXPECT_TRUE(Feld->Seriendruck());
    EXPECT_EQ(Feld->SDText(), QStringLiteral("Müller »Name«"));
    // SDText keeps the reference with its marks; DisplayText puts in the value of record 0, as the
    // edit mode is off.
    EXPECT_EQ(Feld->DisplayText(), QStringLiteral("Müller Schmidt"));
}

TEST_F(FeldTextDlg, DiscardedNewFieldIsLeftNewAndRestored)
{
    Feld->SetIstNeu(true);
    // Taken with the field already marked new, so the comparison at the end starts from the same
    // state the dialog found.
    const QByteArray before = FieldRecord(Feld);
    Script = [](TDlgFeldText* F) {
        F->FraObjText->MmFixText()->setFocus();
        TypeKeys(F->FraObjText->MmFixText(), QStringLiteral("Hallo"));
        ASSERT_TRUE(F->FraObjText->PCTextQuelle()->SelectTabByUser(1));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    // Without a data source the serial-print page can be chosen, its contents disabled.
    SDInfo().SetFileType(sdft_None);
    EXPECT_FALSE(TDlgFeldText::Execute(TQorDocument::Current(), Feld, nullptr, 0));
    // The caller deletes a field that is still new.
    EXPECT_TRUE(Feld->IstNeu());
    EXPECT_TRUE(Steps().isEmpty());
    EXPECT_EQ(FieldRecord(Feld), before);
}

TEST_F(FeldTextDlg, TextTypedJustBeforeClosingCounts)
{
    struct Case
    {
        const char* Name;
        std::function<void(TDlgFeldText*)> Close;
        bool Result;
        const char* Text;
        QStringList Steps;
        // Only zero or not zero matters: the watching timer can see the same question several
        // times.
        int Asked;
    };
    const Case cases[] = {
        {"Übernehmen at once",
         [](TDlgFeldText* F) { F->FraDlgButtons->BtnUebernehmen->click(); },
         true,
         "ab",
         {QStringLiteral("geändert")},
         0},
        {"close box asks",
         [](TDlgFeldText* F) {
             // The question is answered from a timer because close() does not come back to this
             // lambda while it is open. Each tick looks for the question's form and, once it
             // exists, answers yes, which discards the text.
             QTimer timer;
             QObject::connect(&timer, &QTimer::timeout, [F] {
                 if (TExtDlgWindow* w = F->FraDlgButtons->DlgDoCancel->DlgForm())
                     w->done(mrDlgYes);
             });
             timer.start(5);
             F->close();
         },
         false,
         "",
         {},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The first case leaves "ab" and a step behind, so text, kind and undo list are reset
        // before each dialog.
        Undo.Clear();
        Feld->SetIstNeu(false);
        Feld->SetSeriendruck(false);
        Feld->SetText(QString());
        int asked = 0;
        Script = [&](TDlgFeldText* F) {
            TPromptMemo* memo = F->FraObjText->MmFixText();
            memo->setFocus();
            TypeKeys(memo, QStringLiteral("ab"));
            // The timer has not fired; the strip already takes the typing.
            EXPECT_TRUE(F->FraObjText->ChangePending());
            EXPECT_TRUE(F->FraDlgButtons->BtnUebernehmen->isEnabled());
            // Looks every millisecond, more often than the 5 ms timer that answers, so that the
            // question is noticed while it is open. With "Übernehmen" no question may appear and
            // the count stays 0.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (F->FraDlgButtons->DlgDoCancel->DlgForm())
                    ++asked;
            });
            watch.start(1);
            c.Close(F);
        };
        EXPECT_EQ(TDlgFeldText::Execute(TQorDocument::Current(), Feld, nullptr, 0), c.Result);
        EXPECT_EQ(Feld->Text(), QString::fromUtf8(c.Text));
        EXPECT_EQ(Steps(), c.Steps);
        EXPECT_EQ(asked > 0, c.Asked > 0);
    }
}

TEST_F(FeldTextDlg, PagesMenuAndOrientationOffered)
{
    const QStringList captions = {"Angezeigte Informationen",
                                  "Textformatierung",
                                  "Schrifteffekte",
                                  "Schrift",
                                  "Rahmen + Füllung",
                                  "Objektschatten",
                                  "Lage + Größe des Objektes",
                                  "Einrastpunkt"};
    // Images and help numbers run parallel to the captions; a page moved or added needs its entry
    // at the same index in all three.
    const int32_t images[] = {20, 273, 271, 270, 269, 274, 267, 266};
    const int32_t help[] = {161, 62, 98, 8, 88, 255, 2, 113};
    Script = [&](TDlgFeldText* F) {
        EXPECT_EQ(F->windowTitle(), "Eigenschaften des Textes:");
        ASSERT_EQ(F->PageControl1->PageCount(), 8);
        for (int32_t i = 0; i < 8; ++i) {
            TMyTabSheet* page = F->PageControl1->Pages(i);
            EXPECT_EQ(page->Caption(), captions[i]) << i;
            EXPECT_EQ(page->ImageIndex(), images[i]) << i;
            EXPECT_EQ(page->HelpContext, help[i]) << i;
            EXPECT_TRUE(page->TabVisible()) << i;
        }
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 3);
        TFraTextInfos* infos = F->FraTextInfos;
        // isVisibleTo asks whether the button would show if the frame did, so the answer does not
        // depend on which page is in front.
        EXPECT_TRUE(infos->RBRichtKreisfoermig()->isVisibleTo(infos));
        EXPECT_TRUE(infos->RBRichtGeschwungen()->isVisibleTo(infos));
        EXPECT_FALSE(infos->RBRichtFormFuellung()->isVisibleTo(infos));
        EXPECT_FALSE(infos->RBRichtDeformieren()->isVisibleTo(infos));
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldText::Execute(TQorDocument::Current(), Feld, nullptr, 3));
    // A negative page index opens the page shown last.
    Script = [](TDlgFeldText* F) {
        EXPECT_EQ(F->PageControl1->ActivePageIndex(), 3);
        F->FraDlgButtons->BtnVerwerfen->click();
    };
    EXPECT_FALSE(TDlgFeldText::Execute(TQorDocument::Current(), Feld, nullptr, -1));

    QMenu menu;
    menu.addAction("Zuletzt ausgewählte &Eigenschaft")->setData(-1);
    TDlgFeldText::FillPagesMenu(&menu);
    // The second call must replace the first call's entries: the one item already there plus 8
    // pages make 9. That item stays in front, so page i is found at i + 1.
    TDlgFeldText::FillPagesMenu(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 9);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i + 1]->text(), captions[i]);
        EXPECT_EQ(items[i + 1]->data().toInt(), i);
    }
    // A field of another kind is not this dialog's.
    TFeldFlaeche* none = nullptr;
    EXPECT_FALSE(TDlgFeldText::Execute(TQorDocument::Current(), static_cast<TFeldBasis*>(none), nullptr, 0));
}

} // namespace

} // namespace FeldTextDlgTest
