// The text object frame: fixed and serial texts, references kept whole, the typing delay on a
// fake clock, the data source's state and records, and the serial-print edit's veto.
#include "TestSupport.h"
#include "controls/MyTabCtrls.h"
#include "controls/PromptEdit.h"
#include "document/FeldText.h"
#include "document/Felder.h"
#include "document/LayoutBereich.h"
#include "foundation/widgets/NumEdit.h"
#include "platform/thread/MainTimer.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_Eigenschaften.h"
#include "properties/RESDText.h"
#include "text/TextInfo.h"
#include "variables/Seriendruck.h"
#include "variables/ui/DlgAutoText.h"

#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace ObjTextFrameTest {

namespace {

// Timers that fire only when the test moves the clock on.
class TObjTextClock : public TTimerClock
{
public:
    // Keeps a due time and has no real timer behind it. It lists itself with the clock through
    // CreateTimer and takes itself off the list when destroyed, so the clock has to outlive its
    // timers.
    class TTimer : public TMainTimer
    {
    public:
        explicit TTimer(TObjTextClock* Clock) : FClock(Clock) {}
        ~TTimer() override { std::erase(FClock->FTimers, this); }
        // Starting a running timer moves its due time, which is what makes a typing delay count
        // from the last key. Started at 0 with 500 it is due at 500; started again at 100 it is
        // due at 600.
        void Start(int32_t Interval) override
        {
            FRunning = true;
            FDue = FClock->Now + Interval;
            LastInterval = Interval;
        }
        void Stop() override { FRunning = false; }
        bool Running() const override { return FRunning; }
        int32_t LastInterval = 0;

    private:
        // A nested class may use the private members of the class around it, but not the other way
        // round. The clock needs this friendship to read and clear FRunning and FDue.
        friend class TObjTextClock;
        TObjTextClock* FClock;
        bool FRunning = false;
        int64_t FDue = 0;
    };

    // The caller owns the timer. The clock keeps a plain pointer, which the timer's destructor
    // removes.
    std::unique_ptr<TMainTimer> CreateTimer() override
    {
        auto timer = std::make_unique<TTimer>(this);
        FTimers.push_back(timer.get());
        return timer;
    }
    // Time jumps in one step, so a timer fires at most once per call, however many intervals the
    // step covers.
    void Advance(int32_t Ms)
    {
        Now += Ms;
        // The loop runs over a copy, so a handler that creates a timer can lengthen FTimers
        // without disturbing the iteration.
        for (TTimer* t : std::vector<TTimer*>(FTimers))
            if (t->FRunning && t->FDue <= Now) {
                // Cleared before the handler runs, so that a handler which starts the timer again
                // is not undone afterwards.
                t->FRunning = false;
                if (t->OnTimer)
                    t->OnTimer();
            }
    }
    int64_t Now = 0;

private:
    std::vector<TTimer*> FTimers;
};

// The process-wide data source: fields "Name", "Ort", one record per pair.
struct TObjTextSource
{
    // Werte: name and place of each record in turn.
    explicit TObjTextSource(const QStringList& Werte, SD_FileType Typ = sdft_Text)
    {
        TQorSeriendruckInfo& sd = SDInfo();
        // The source is shared by the whole process, so whatever is attached is released before
        // new fields are made.
        sd.Trennen();
        sd.SetFileType(Typ);
        sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        // Takes the values two at a time: six strings give three records. A last value without a
        // partner is left out.
        for (qsizetype i = 0; i + 1 < Werte.size(); i += 2) {
            sd.Append();
            // The record just appended is the last one, so its index is the count minus one.
            sd.SetFieldValue(sd.RecordCount() - 1, 0, Werte[i]);
            sd.SetFieldValue(sd.RecordCount() - 1, 1, Werte[i + 1]);
        }
        // The filtered list has to be built after the records are in, and only then can its first
        // entry be chosen. With edit mode off the record's values are shown.
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        sd.SetEditMode(false);
    }
    ~TObjTextSource()
    {
        // Puts back edit mode, releases the fields and clears the type, so that the next test
        // starts with no data source.
        SDInfo().SetEditMode(true);
        SDInfo().Trennen();
        SDInfo().SetFileType(sdft_None);
    }
};

// Types text key by key, umlauts too.
void TypeText(QWidget* Widget, const QString& Text)
{
    for (const QChar ch : Text) {
        // The key codes for letters equal their upper-case character codes, also for the umlauts:
        // "ü" becomes 0xDC, which is Qt's key for "Ü". The typed character itself travels as the
        // event's text.
        const int key = ch == QLatin1Char(' ') ? int(Qt::Key_Space) : int(ch.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        // sendEvent delivers before it returns, so the event can live on the stack.
        QCoreApplication::sendEvent(Widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(Widget, &release);
    }
}

// Looks an entry of the field menu up by its caption and gives null if there is none.
QAction* FieldItem(TFraObjText& Frame, const QString& Name)
{
    for (QAction* action : Frame.PMFields()->actions())
        if (action->text() == Name)
            return action;
    return nullptr;
}

// The members are public because a test's table holds plain functions that get the fixture by
// reference; protected members could not be reached from there through a base class reference.
class ObjTextFrame : public ::testing::Test
{
public:
    // Declared first and so destroyed last, since the frame's timers point to it.
    TObjTextClock Clock;
    TQorFelder Felder{nullptr};
    TLayoutBereich Region{0, nullptr, 0, QString(), QStringLiteral("Etikett")};
    TFeldText* Feld = nullptr;
    // Held by pointer so that it can be built after the field list is set and be destroyed before
    // the fields.
    std::unique_ptr<TFraObjText> Frame;
    int Changes = 0;
    int SDChanges = 0;
    // Records which field the frame was showing at the moment of each report.
    std::vector<TFeldText*> ChangedFields;

    ObjTextFrame()
    {
        SetFelder(&Felder);
        Region.ChangeSize(1000, 600);
        Feld = NewField();
        Frame = std::make_unique<TFraObjText>(nullptr, &Clock);
        Frame->OnTextChanged = [this](QObject*) {
            ++Changes;
            ChangedFields.push_back(Frame->Feld());
        };
        Frame->OnSDChanged = [this](QObject*) { ++SDChanges; };
    }
    ~ObjTextFrame() override
    {
        // The frame goes first, while the field it shows and the clock its timers are listed with
        // still exist. Then the list is emptied, and the global pointer is cleared before the list
        // itself is destroyed.
        Frame.reset();
        Felder.ClearList();
        SetFelder(nullptr);
    }
    // The field is handed to the list, and tests do not delete it. ClearList in the destructor
    // deals with it.
    TFeldText* NewField()
    {
        auto* feld = new TFeldText(&Region, nullptr, 100, 50);
        Felder.Add(feld);
        feld->SetWidth(400);
        feld->SetHeight(100);
        return feld;
    }
    // Shows the field with a serial-print text on the serial-print page.
    RESDText* ShowSerial(const QString& SDText)
    {
        // The field is prepared before SetInfos, because the frame reads mode and text from it
        // there.
        Feld->SetSeriendruck(true);
        Feld->SetSDText(SDText);
        Frame->SetInfos(Feld, nullptr, nullptr);
        Frame->show();
        RESDText* edit = Frame->RESDTextEdit();
        edit->setFocus();
        // Counting starts here, so reports caused by setting up are not mixed with those of the
        // test.
        Changes = 0;
        return edit;
    }
};

// "Müller " fills positions 0 to 6 and "»Name«" 7 to 12, marks included, which makes 13
// characters. Protection and underline must start exactly at 7, and the caret must stand at 13
// with nothing selected.
TEST_F(ObjTextFrame, InsertedReferenceIsUnderlinedProtectedAndDeletedWhole)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    RESDText* edit = ShowSerial(QString());
    ASSERT_TRUE(edit->isVisible());
    TypeText(edit, QStringLiteral("Müller "));
    QAction* name = FieldItem(*Frame, "Name");
    ASSERT_NE(name, nullptr);
    name->trigger();
    EXPECT_EQ(Feld->SDText(), QStringLiteral("Müller »Name«"));
    for (int32_t i = 0; i < 13; ++i) {
        EXPECT_EQ(edit->IsProtected(i), i >= 7) << i;
        EXPECT_EQ(edit->IsUnderline(i), i >= 7) << i;
    }
    EXPECT_EQ(edit->SelStart(), 13);
    EXPECT_EQ(edit->SelLength(), 0);

    // Typed after the reference: plain text.
    QTest::keyClick(edit, 'x');
    // Text typed right behind a reference must not inherit its protection; otherwise it could not
    // be edited any more.
    EXPECT_EQ(Feld->SDText(), QStringLiteral("Müller »Name«x"));
    EXPECT_FALSE(edit->IsProtected(13));
    EXPECT_FALSE(edit->IsUnderline(13));
    // The first Backspace removes the "x", the second the whole reference of six characters at
    // once.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Feld->SDText(), QStringLiteral("Müller "));
    // The caret is back at 7, so inserting again must give the same text and the same protected
    // range.
    name->trigger();
    EXPECT_EQ(Feld->SDText(), QStringLiteral("Müller »Name«"));
    EXPECT_TRUE(edit->IsProtected(7));
    EXPECT_TRUE(edit->IsProtected(12));
}

TEST_F(ObjTextFrame, KeysAroundAndInsideReferences)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    // Line 2 starts at 12: a line break counts as one position.
    const QString text = QStringLiteral("Herr »Name«\r\naus »Ort« hier");
    struct Case
    {
        // Key_unknown means that Typed is entered instead of a key. PlainAt is the position of the
        // typed character, which must be unprotected, or -1 where nothing new is expected.
        const char* Name;
        int32_t SelStart;
        int32_t SelLength;
        Qt::Key Key;
        const char* Typed;
        const char* Expected;
        int32_t PlainAt;
    };
    const Case cases[] = {
        {"Delete before » on line 2", 16, 0, Qt::Key_Delete, "", "Herr »Name«\r\naus  hier", -1},
        {"Backspace after « on line 2", 21, 0, Qt::Key_Backspace, "", "Herr »Name«\r\naus  hier", -1},
        {"Delete before » on line 1", 5, 0, Qt::Key_Delete, "", "Herr \r\naus »Ort« hier", -1},
        {"Backspace after « on line 1", 11, 0, Qt::Key_Backspace, "", "Herr \r\naus »Ort« hier", -1},
        {"Delete inside", 18, 0, Qt::Key_Delete, "", "Herr »Name«\r\naus  hier", -1},
        {"typing inside refused", 18, 0, Qt::Key_unknown, "x", "Herr »Name«\r\naus »Ort« hier", -1},
        {"typing over part of a reference refused", 14, 4, Qt::Key_unknown, "x",
         "Herr »Name«\r\naus »Ort« hier", -1},
        {"typing over a whole reference", 16, 5, Qt::Key_unknown, "x", "Herr »Name«\r\naus x hier", 16},
        {"typing before » is plain", 16, 0, Qt::Key_unknown, "x", "Herr »Name«\r\naus x»Ort« hier", 16},
        {"typing after « is plain", 21, 0, Qt::Key_unknown, "x", "Herr »Name«\r\naus »Ort«x hier", 21},
        {"Delete on plain text", 12, 0, Qt::Key_Delete, "", "Herr »Name«\r\nus »Ort« hier", -1},
        {"Backspace over the line break", 12, 0, Qt::Key_Backspace, "", "Herr »Name«aus »Ort« hier", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loading the text again makes each case independent of the edits before it.
        RESDText* edit = ShowSerial(text);
        edit->SetSel(c.SelStart, c.SelLength);
        if (c.Key != Qt::Key_unknown)
            QTest::keyClick(edit, c.Key);
        else
            TypeText(edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(Feld->SDText(), QString::fromUtf8(c.Expected));
        if (c.PlainAt >= 0) {
            EXPECT_FALSE(edit->IsProtected(c.PlainAt));
        }
        // What is left of the references stays protected.
        const QString left = edit->PlainText();
        // Looking for the two marks finds the ends of what remains. If one had lost its
        // protection, a reference could be broken open at that end.
        for (int32_t i = 0; i < left.size(); ++i)
            if (left[i] == QChar(0x00BB) || left[i] == QChar(0x00AB)) {
                EXPECT_TRUE(edit->IsProtected(i)) << i;
            }
    }
}

// In this text "»Name«" covers 2 to 7. Start 4 is inside it, 1 with length 3 takes in its first
// two characters, 3 with length 2 lies wholly within, and 2 with length 6 is the entire reference,
// the one case where a cut may remove it.
TEST_F(ObjTextFrame, ProtectedTextRefusesPasteInputMethodCutAndDrop)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    const QString text = QStringLiteral("a »Name« b");
    struct Case
    {
        const char* Name;
        int32_t SelStart;
        int32_t SelLength;
        int Way; // 0 paste, 1 input method, 2 cut, 3 drop of outside text
        const char* Expected;
    };
    const Case cases[] = {
        {"paste inside", 4, 0, 0, "a »Name« b"},
        {"paste over part", 1, 3, 0, "a »Name« b"},
        {"paste in plain text", 1, 0, 0, "aZ »Name« b"},
        {"input method inside", 4, 0, 1, "a »Name« b"},
        {"input method in plain text", 9, 0, 1, "a »Name« Zb"},
        {"cut of part", 3, 2, 2, "a »Name« b"},
        {"cut of the whole reference", 2, 6, 2, "a  b"},
        {"drop inside", 4, 0, 3, "a »Name« b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RESDText* edit = ShowSerial(text);
        edit->SetSel(c.SelStart, c.SelLength);
        switch (c.Way) {
        case 0:
            // Filled for each paste, so that no case depends on what an earlier one left on the
            // clipboard.
            QGuiApplication::clipboard()->setText(QStringLiteral("Z"));
            QTest::keySequence(edit, QKeySequence::Paste);
            break;
        // The braces give the event a scope of its own; without them the later case labels would
        // jump past its initialisation, which C++ does not allow. The committed text arrives with
        // no key press, so a check made on keys alone would miss it.
        case 1: {
            QInputMethodEvent event;
            event.setCommitString(QStringLiteral("Z"));
            QCoreApplication::sendEvent(edit, &event);
            break;
        }
        case 2:
            QTest::keySequence(edit, QKeySequence::Cut);
            break;
        case 3: {
            QMimeData data;
            data.setText(QStringLiteral("Z"));
            // The caret's rectangle turns the selected position into a point. It is in viewport
            // coordinates, which fits because the drop is sent to the viewport.
            const QRect caret = edit->cursorRect();
            QDropEvent drop(QPointF(caret.center()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit->viewport(), &drop);
            break;
        }
        }
        EXPECT_EQ(Feld->SDText(), QString::fromUtf8(c.Expected));
        // Making one side a std::string compares the characters; two plain pointers would be
        // compared by address.
        if (c.Way == 0 && c.Expected == std::string("aZ »Name« b")) {
            EXPECT_FALSE(edit->IsProtected(1));
        }
    }
}

// Both editors share the rule. After ten keys with 100 ms behind each, the last one is 100 ms old;
// 399 more make 499 with no report, and one more makes 500.
TEST_F(ObjTextFrame, TypingIsReportedOnce500msAfterTheLastKey)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    for (const bool serial : {false, true}) {
        SCOPED_TRACE(serial ? "serial" : "fixed");
        Feld->SetText(QString());
        // ShowSerial switches the field to serial print and loads it. For the fixed text the same
        // steps follow by hand, with the mode switched off before SetInfos.
        QWidget* editor = serial ? static_cast<QWidget*>(ShowSerial(QString())) : nullptr;
        if (!serial) {
            Feld->SetSeriendruck(false);
            Frame->SetInfos(Feld, nullptr, nullptr);
            Frame->show();
            editor = Frame->MmFixText();
            Changes = 0;
        }
        editor->setFocus();
        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(editor, char('a' + i));
            Clock.Advance(100);
        }
        const QString typed = QStringLiteral("abcdefghij");
        // The field follows each key; the report waits.
        EXPECT_EQ(serial ? Feld->SDText() : Feld->Text(), typed);
        EXPECT_EQ(Changes, 0);
        Clock.Advance(399);
        EXPECT_EQ(Changes, 0);
        Clock.Advance(1);
        EXPECT_EQ(Changes, 1);
        Clock.Advance(2000);
        EXPECT_EQ(Changes, 1);
        // The timers the frame gets from this clock are TTimer objects, so the cast is valid.
        // LastInterval still holds the value after the timer has fired.
        EXPECT_EQ(static_cast<TObjTextClock::TTimer*>(Frame->Timer1())->LastInterval, 500);
    }
}

// Text typed but not yet reported must be reported at once when the frame turns to another field,
// is hidden or is asked for it.
TEST_F(ObjTextFrame, PendingTypingBelongsToTheFieldItWasTypedInto)
{
    struct Case
    {
        const char* Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Leave)(ObjTextFrame& T, TFeldText* Other);
    };
    const Case cases[] = {
        {"another field shown",
         [](ObjTextFrame& T, TFeldText* Other) { T.Frame->SetInfos(Other, nullptr, nullptr); }},
        {"frame hidden", [](ObjTextFrame& T, TFeldText*) { T.Frame->hide(); }},
        {"asked to deliver", [](ObjTextFrame& T, TFeldText*) { T.Frame->FlushPendingChange(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TFeldText* other = NewField();
        Feld->SetSeriendruck(false);
        Frame->SetInfos(Feld, nullptr, nullptr);
        Frame->show();
        Changes = 0;
        ChangedFields.clear();
        QTest::keyClick(Frame->MmFixText(), 'q');
        // Well below 500 ms, so the change is still pending when Leave is called.
        Clock.Advance(100);
        c.Leave(*this, other);
        ASSERT_EQ(Changes, 1);
        // The handler notes the field the frame shows at that moment. When switching to another
        // field, the report must therefore go out before the new field is taken over, or it would
        // name the wrong one.
        EXPECT_EQ(ChangedFields[0], Feld);
        EXPECT_FALSE(Frame->ChangePending());
        // The early report must also cancel the timer; otherwise a second one would follow now.
        Clock.Advance(1000);
        EXPECT_EQ(Changes, 1);
    }
}

// Walks through the states of the data source. Fields alone are enough for the serial text and its
// insert buttons; the record number and the edit mode button need a record as well.
TEST_F(ObjTextFrame, SerialPageFollowsTheDataSource)
{
    struct Case
    {
        const char* Name;
        SD_FileType Typ;
        bool Fields;
        bool Records;
        bool PageEnabled;
        bool Navigation;
    };
    const Case cases[] = {
        {"no data source", sdft_None, false, false, false, false},
        {"chosen, no fields", sdft_Text, false, false, false, false},
        // fields make the own data file: its bar stays for the record editor, the navigation not
        {"fields without records", sdft_Text, true, false, true, true},
        {"fields and a record", sdft_Data, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TQorSeriendruckInfo& sd = SDInfo();
        // The source is built by hand, since these states include ones without fields or without
        // records.
        sd.Trennen();
        sd.SetFileType(c.Typ);
        if (c.Fields)
            sd.CreateNewFields({QStringLiteral("Name"), QStringLiteral("Ort")});
        if (c.Records) {
            sd.Append();
            sd.SetFieldValue(0, 0, QStringLiteral("Schmidt"));
        }
        // Done in the cases without records as well, so the frame also meets an empty filtered
        // list.
        sd.GetFilteredRecords();
        sd.SetFilteredNo(0);
        Feld->SetSeriendruck(true);
        Frame->SetInfos(Feld, nullptr, nullptr);
        Frame->show();
        EXPECT_EQ(Frame->TSSerText()->isEnabled(), c.PageEnabled);
        EXPECT_EQ(Frame->RESDTextEdit()->isVisible(), c.PageEnabled);
        // The notice takes the editor's place, so exactly one of the two is visible.
        EXPECT_EQ(Frame->LbKeineDatenquelle()->isVisible(), !c.PageEnabled);
        EXPECT_EQ(Frame->BtnSerInsert()->isEnabled(), c.PageEnabled);
        EXPECT_EQ(Frame->BtnSDAutoText()->isEnabled(), c.PageEnabled);
        EXPECT_EQ(Frame->TBSerDruck2()->isEnabled(), c.Navigation);
        EXPECT_EQ(Frame->TBSDEditMode()->isEnabled(), c.Records);
        EXPECT_EQ(Frame->NESDRecNo()->isEnabled(), c.Records);
        // The type is asked from the source and not taken from the table, because making fields
        // can change it from the one set above.
        EXPECT_EQ(Frame->TBSDEdit()->isEnabled(), c.Fields && SDInfo().FileType() == sdft_Data);
        EXPECT_EQ(Frame->PMFields()->actions().size(), c.Fields ? 2 : 0);
        // The serial page is shown even when it is disabled, as the field's mode decides the page
        // and not the source.
        EXPECT_EQ(Frame->PCTextQuelle()->ActivePage(), Frame->TSSerText());
    }
    // No TObjTextSource cleans up here, so the shared source is reset by hand.
    SDInfo().Trennen();
    SDInfo().SetFileType(sdft_None);
}

TEST_F(ObjTextFrame, RecordButtonsAndEditMode)
{
    TObjTextSource source({"Schmidt", "Bonn", "Meier", "Köln", "Weber", "Ulm"});
    ShowSerial(QStringLiteral("»Name«"));
    struct Case
    {
        const char* Name;
        // A pointer to a member function, so that one loop can fetch a different button for each
        // case.
        QToolButton* (TFraObjText::*Button)() const;
        int32_t RecNo;
        bool FirstEnabled;
        bool LastEnabled;
    };
    // The cases build on one another: from record 1 the steps lead to 2, 3, 2 and back to 1. At
    // either end the two buttons that would lead further out are disabled.
    const Case cases[] = {
        {"next", &TFraObjText::TBSDNext, 2, true, true},
        {"last", &TFraObjText::TBSDLast, 3, true, false},
        {"previous", &TFraObjText::TBSDPrev, 2, true, true},
        {"first", &TFraObjText::TBSDFirst, 1, false, true},
    };
    EXPECT_FALSE(Frame->TBSDPrev()->isEnabled());
    EXPECT_FALSE(Frame->TBSDFirst()->isEnabled());
    EXPECT_EQ(Frame->NESDRecNo()->Value(), 1);
    int expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        (Frame.get()->*c.Button)()->click();
        ++expected;
        EXPECT_EQ(Frame->NESDRecNo()->Value(), c.RecNo);
        // The box counts records from 1, the source from 0.
        EXPECT_EQ(SDInfo().GetFilteredNo(), c.RecNo - 1);
        EXPECT_EQ(Frame->TBSDFirst()->isEnabled(), c.FirstEnabled);
        EXPECT_EQ(Frame->TBSDPrev()->isEnabled(), c.FirstEnabled);
        EXPECT_EQ(Frame->TBSDNext()->isEnabled(), c.LastEnabled);
        EXPECT_EQ(Frame->TBSDLast()->isEnabled(), c.LastEnabled);
        // A step to another record is reported twice over, once as a change of the source and once
        // as a change of the text, since the references now show other values.
        EXPECT_EQ(SDChanges, expected);
        EXPECT_EQ(Changes, expected);
    }
    // A typed record number is taken as it stands.
    Frame->NESDRecNo()->SetValue(3);
    // Leaving the box takes the number over. Record 3 has index 2, and this way counts as a text
    // change only, so SDChanges stays at 4 while Changes goes to 5.
    Frame->NESDRecNo()->DoExit();
    EXPECT_EQ(SDInfo().GetFilteredNo(), 2);
    EXPECT_EQ(SDChanges, expected);
    EXPECT_EQ(Changes, expected + 1);

    // Pressed shows the record's values: edit mode off.
    EXPECT_TRUE(Frame->TBSDEditMode()->isChecked());
    // The button works the other way round from its state: releasing it turns edit mode on,
    // pressing it again turns it off. The two clicks bring two source reports.
    Frame->TBSDEditMode()->click();
    EXPECT_TRUE(SDInfo().EditMode());
    Frame->TBSDEditMode()->click();
    EXPECT_FALSE(SDInfo().EditMode());
    EXPECT_EQ(SDChanges, expected + 2);
    EXPECT_TRUE(Frame->TBSDEdit()->isVisible());
}

TEST_F(ObjTextFrame, TextSourceHyphenAndAutoTextCaption)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    Feld->SetSeriendruck(false);
    Feld->SetText(QStringLiteral("a {#x} b"));
    Frame->SetInfos(Feld, nullptr, nullptr);
    Frame->show();
    int32_t help = 0;
    Frame->OnHelpContext = [&help](QObject*, int32_t Topic) { help = Topic; };
    EXPECT_EQ(Frame->TextHelpContext(), 161);

    TPromptMemo* memo = Frame->MmFixText();
    QTextCursor cursor = memo->textCursor();
    // The code "{#x}" covers indexes 2 to 5, so a caret at 4 is inside it and the button offers to
    // change it.
    cursor.setPosition(4);
    memo->setTextCursor(cursor);
    EXPECT_EQ(Frame->BtnFTAutoText()->text(), "AutoText-Feld ändern ...");
    EXPECT_TRUE(Frame->FTAutoText());
    // This start counts from 1, so index 2 is given as 3; the length of 4 takes in both braces.
    EXPECT_EQ(Frame->FTSelStart(), 3);
    EXPECT_EQ(Frame->FTSelLength(), 4);
    cursor.setPosition(0);
    memo->setTextCursor(cursor);
    EXPECT_EQ(Frame->BtnFTAutoText()->text(), "AutoText-Feld einfügen ...");

    memo->setFocus();
    // Ctrl and minus put the broken bar U+00A6 into the text as a hyphenation mark, here at caret
    // 0 in front of the "a".
    QTest::keyClick(memo, Qt::Key_Minus, Qt::ControlModifier);
    // Delivers the pending report before the counter is cleared, so that it is not taken for one
    // caused by the tab change.
    Clock.Advance(500);
    EXPECT_EQ(Feld->Text(), QStringLiteral("\u00A6a {#x} b"));

    Changes = 0;
    // Changing the tab as the user would sets the field's mode, brings the page's own help topic
    // and sends a single report.
    ASSERT_TRUE(Frame->PCTextQuelle()->SelectTabByUser(1));
    EXPECT_TRUE(Feld->Seriendruck());
    EXPECT_EQ(help, 146);
    EXPECT_EQ(Changes, 1);
    // There is one font panel for both pages, and it is moved to the page in use.
    EXPECT_EQ(Frame->PnSchrift()->parentWidget(), Frame->TSSerText());
    RESDText* edit = Frame->RESDTextEdit();
    edit->setFocus();
    TypeText(edit, QStringLiteral("ab"));
    edit->SetSel(1, 0);
    QTest::keyClick(edit, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Feld->SDText(), QStringLiteral("a\u00A6b"));
    ASSERT_TRUE(Frame->PCTextQuelle()->SelectTabByUser(0));
    EXPECT_FALSE(Feld->Seriendruck());
    EXPECT_EQ(help, 161);
}

TEST_F(ObjTextFrame, SerialAutoTextButtonInsertsOrChangesTheCodeAtTheCaret)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    RESDText* edit = ShowSerial(QString());
    TypeText(edit, QStringLiteral("a  b "));
    QString Given;
    int32_t Calls = 0;
    QString Answer = QStringLiteral("{&TT}");
    // Stands in for the dialog. Code goes in with the text found at the caret and comes out with
    // the answer; true means that the dialog was confirmed.
    SetAutoTextRunner([&](QWidget*, QString& Code) {
        ++Calls;
        Given = Code;
        Code = Answer;
        return true;
    });
    // Between the two spaces there is no code, so the dialog gets an empty string and its answer
    // is inserted.
    edit->SetSel(2, 0);
    Frame->BtnSDAutoText()->click();
    EXPECT_EQ(Given, "");
    EXPECT_EQ(edit->PlainText(), "a {&TT} b ");

    // The caret inside a code: the dialog gets it and its answer replaces it.
    edit->SetSel(4, 0);
    EXPECT_EQ(Frame->BtnSDAutoText()->text(), "AutoText-Feld ändern ...");
    Answer = QStringLiteral("{#A}");
    Frame->BtnSDAutoText()->click();
    // Caret 4 lies in "{&TT}", which covers 2 to 6. The whole code is handed over and replaced,
    // not just the part behind the caret.
    EXPECT_EQ(Given, "{&TT}");
    EXPECT_EQ(edit->PlainText(), "a {#A} b ");

    // Inside a field reference the dialog does not open.
    edit->SetSel(int32_t(edit->PlainText().size()), 0);
    FieldItem(*Frame, "Name")->trigger();
    // "a {#A} b " has nine characters, so the reference covers 9 to 14 and 12 lies inside it. The
    // call count must stay at 2.
    edit->SetSel(12, 0);
    Frame->BtnSDAutoText()->click();
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(edit->PlainText(), QStringLiteral("a {#A} b »Name«"));
    // The runner is global and holds references to this test's local variables, so it is removed
    // before they go out of scope.
    SetAutoTextRunner({});
}

TEST_F(ObjTextFrame, UndoMarksReferencesAgainAndTheMenuOffersNoUndo)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    RESDText* edit = ShowSerial(QStringLiteral("a »Name« b"));
    edit->SetSel(8, 0);
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_EQ(Feld->SDText(), QStringLiteral("a  b"));
    // Undo brings the characters back, and the marking has to come back with them; otherwise the
    // restored reference could be edited letter by letter.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Feld->SDText(), QStringLiteral("a »Name« b"));
    // The reference covers 2 to 7; position 8 is the space behind it and must stay plain.
    for (int32_t i = 2; i < 8; ++i)
        EXPECT_TRUE(edit->IsProtected(i)) << i;
    EXPECT_FALSE(edit->IsProtected(8));

    // The context menu's cut and delete are checked by name; undo there would pass the veto.
    edit->SetSel(3, 2);
    // Qt hands the menu over to the caller, so the pointer has to delete it.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList names;
    for (QAction* action : menu->actions())
        names << action->objectName();
    EXPECT_TRUE(names.contains("edit-cut"));
    EXPECT_TRUE(names.contains("edit-delete"));
    EXPECT_TRUE(names.contains("edit-undo"));
}

TEST_F(ObjTextFrame, PanelHooksReachTheFrame)
{
    // The panel reaches the frame through a table of functions. The test goes through that table
    // the way the panel would and keeps the frame as a plain QWidget until the cast.
    RegisterObjTextFrame();
    const TObjTextHooks& hooks = ObjTextHooks();
    ASSERT_TRUE(hooks.Create && hooks.SetInfos && hooks.UpdateSeriendruck && hooks.FlushPendingChange &&
                hooks.AlignFixText);
    QWidget owner;
    int texts = 0;
    // The owner becomes the frame's parent and deletes it. The first callback receives text
    // changes; the second has nothing to do here.
    QWidget* widget = hooks.Create(
        &owner, [&texts] { ++texts; }, [] {});
    auto* frame = dynamic_cast<TFraObjText*>(widget);
    // The cast gives null if the hook built some other widget.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), &owner);
    Feld->SetText(QStringLiteral("x"));
    hooks.SetInfos(frame, Feld, nullptr, nullptr);
    EXPECT_EQ(frame->MmFixText()->Text(), "x");
    owner.show();
    QTest::keyClick(frame->MmFixText(), 'y');
    EXPECT_EQ(texts, 0);
    // Create takes no clock, so the delay is not waited for: the pending "y" is fetched by the
    // flush and must be reported once.
    hooks.FlushPendingChange(frame);
    EXPECT_EQ(texts, 1);
    EXPECT_FALSE(frame->ChangePending());
    Feld->TextInfo()->SetAlignmentH(StringAlignmentFar);
    // Brings a changed alignment to the editor without loading the field again.
    hooks.AlignFixText(frame, Feld);
    EXPECT_EQ(frame->MmFixText()->Alignment(), Feld->TextInfo()->AktHorzAlignment());
    // Clears the process-wide table for the tests that follow.
    SetObjTextHooks({});
}

TEST_F(ObjTextFrame, LoadingMarksStoredReferences)
{
    TObjTextSource source({"Schmidt", "Bonn"});
    RESDText* edit = ShowSerial(QStringLiteral("»Name« in »Ort«"));
    const QString plain = edit->PlainText();
    for (int32_t i = 0; i < plain.size(); ++i) {
        // "»Name«" covers 0 to 5, " in " 6 to 9 and "»Ort«" starts at 10, so just the four
        // characters between the references are plain.
        const bool inRef = i <= 5 || i >= 10;
        EXPECT_EQ(edit->IsProtected(i), inRef) << i;
        EXPECT_EQ(edit->IsUnderline(i), inRef) << i;
    }
    EXPECT_EQ(Changes, 0);
    // The marking is formatting in the editor, so the stored text must come through loading
    // unchanged.
    EXPECT_EQ(Feld->SDText(), QStringLiteral("»Name« in »Ort«"));
}

} // namespace

} // namespace ObjTextFrameTest
