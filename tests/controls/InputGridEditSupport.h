/*
 * Builds a form with an input grid and a plain line edit for a test and drives them with synthetic
 * keys and mouse events. SetUp creates the widgets and replaces process-wide settings and sinks,
 * then Make fills Recs, hands the record addresses to the grid as items and binds the handlers.
 * The get handlers read a record through its item pointer; the set handlers log the attempt in Log
 * and write the record unless RefuseSet is on. Tests compare Log, Beeps, Errors and the records
 * with what the keys should have caused.
 */
#pragma once

// A shown input grid over recorded rows, for the editor, editing and navigation tests: every kind
// reads and writes the same record, and every event is logged as a short text.
#include "controls/InputGrid.h"
#include "controls/InputGridEditors.h"
#include "foundation/Basics.h"
#include "foundation/MyDate.h"
#include "foundation/widgets/MaskedEdit.h"
#include "platform/win/Beep.h"
#include "platform/win/QtTypes.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gridtest {

struct TRec
{
    QString Text;
    int32_t Value = 0;
    double Float = 0;
    TDateTime Date = 0;
    bool Check = false;
    void* Data = nullptr;
    // Alpha is in the top byte, then red, green and blue, so the default is opaque red.
    uint32_t Color = 0xFFFF0000;
};

// The static list outlives each fixture, so SetUp has to empty it; otherwise a test would see the
// beeps of the one before.
inline std::vector<uint32_t>& Beeps()
{
    static std::vector<uint32_t> beeps;
    return beeps;
}

class EditGrid : public ::testing::Test
{
public:
    void SetUp() override
    {
        FSaved = FormatSettings;
        // German settings give the decimal comma and the day-first dates that the tests type and
        // compare, such as "12,50" and "05062027".
        FormatSettings = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
        // Must come before the grid is constructed, and Ppi must be set before SetUp runs.
        SetScreenPPI(Ppi);
        Beeps().clear();
        SetBeepSink([](uint32_t Kind) { Beeps().push_back(Kind); });
        // The sink captures the fixture, so it must not stay installed after it; TearDown removes
        // it.
        SetEditErrorSink([this](QWidget*, const QString& Message) { Errors.push_back(Message); });
        Form = std::make_unique<QWidget>();
        Form->resize(520, 260);
        // Form owns both children as their Qt parent; Grid and Other are plain pointers that
        // dangle once Form is reset.
        Grid = new TInputGrid(Form.get());
        Grid->setGeometry(0, 0, 480, 220);
        Other = new QLineEdit(Form.get());
        Other->setGeometry(0, 230, 100, 24);
    }
    void TearDown() override
    {
        // The grid has to go while Recs still exists, because its items point there. Left to the
        // destructor, Recs would be destroyed before Form, as members die in reverse order of
        // declaration.
        Form.reset();
        SetEditErrorSink(nullptr);
        SetBeepSink(nullptr);
        SetGridDoubleClickTime(0);
        FormatSettings = FSaved;
        SetScreenPPI(96);
    }

    // Columns of the kinds, Rows records, the handlers bound, the form shown with the grid focused.
    void Make(std::initializer_list<TGridColumnType> Kinds, int Rows = 3)
    {
        // Columns are appended, so an empty list keeps those a test has added itself.
        for (TGridColumnType kind : Kinds) {
            TGridColumn* c = Grid->Columns().Add();
            c->SetGridColType(kind);
            c->SetWidth(90);
        }
        // The grid gets the addresses of these elements, so Recs must not change its size
        // afterwards: a reallocation would leave the items dangling.
        Recs.assign(Rows, TRec{});
        for (int i = 0; i < Rows; ++i) {
            Recs[i].Text = QStringLiteral("t%1").arg(i);
            Recs[i].Value = i;
        }
        TList<void> list;
        for (TRec& r : Recs)
            list.Add(&r);
        Grid->AssignData(list);
        // The handlers must be in place before the form is shown, since painting and the first
        // editor ask them for the cell's content.
        Bind();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // The focus may already be in the grid's own editor; setting it again could take it away
        // from there.
        if (!Grid->HasFocusWithin())
            Grid->setFocus();
        // Pending events run first and the log is cleared last, so that Log starts with the test's
        // own actions.
        QApplication::processEvents();
        Log.clear();
    }
    // A nil item of an appended row reads as an empty record.
    static TRec& R(void* Item)
    {
        static TRec none;
        return Item ? *static_cast<TRec*>(Item) : none;
    }
    void Note(const QString& S) { Log.push_back(S); }
    // The handlers ignore the column when they pick the field, so two text columns show and change
    // the same Text of a row.
    void Bind()
    {
        TInputGrid& g = *Grid;
        g.OnGetText = [](TInputGrid*, int32_t, int32_t, void* I, QString& V, bool& OK) {
            V = R(I).Text, OK = true;
        };
        g.OnGetValue = [](TInputGrid*, int32_t, int32_t, void* I, int32_t& V, bool& OK) {
            V = R(I).Value, OK = true;
        };
        g.OnGetFloat = [](TInputGrid*, int32_t, int32_t, void* I, double& V, bool& OK) {
            V = R(I).Float, OK = true;
        };
        g.OnGetDateTime = [](TInputGrid*, int32_t, int32_t, void* I, TDateTime& V, bool& OK) {
            V = R(I).Date, OK = true;
        };
        g.OnGetCheck = [](TInputGrid*, int32_t, int32_t, void* I, bool& V, bool& OK) {
            V = R(I).Check, OK = true;
        };
        g.OnGetListData = [](TInputGrid*, int32_t, int32_t, void* I, void*& V, bool& OK) {
            V = R(I).Data, OK = true;
        };
        g.OnGetColor = [](TInputGrid*, int32_t, int32_t, void* I, uint32_t& V) { V = R(I).Color; };
        g.OnSetText = [this](TInputGrid*, int32_t C, int32_t Row, void* I, const QString& V, bool& Accept) {
            // Logged before the decision, so a refused attempt counts as well.
            Note(QStringLiteral("setText %1,%2 %3").arg(C).arg(Row).arg(V));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Text = V;
        };
        g.OnSetValue = [this](TInputGrid*, int32_t C, int32_t Row, void* I, const int32_t& V, bool& Accept) {
            Note(QStringLiteral("setValue %1,%2 %3").arg(C).arg(Row).arg(V));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Value = V;
        };
        g.OnSetFloat = [this](TInputGrid*, int32_t C, int32_t Row, void* I, const double& V, bool& Accept) {
            Note(QStringLiteral("setFloat %1,%2 %3").arg(C).arg(Row).arg(V));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Float = V;
        };
        g.OnSetDateTime = [this](TInputGrid*, int32_t C, int32_t Row, void* I, const TDateTime& V,
                                 bool& Accept) {
            Note(QStringLiteral("setDate %1,%2 %3").arg(C).arg(Row).arg(V));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Date = V;
        };
        g.OnSetCheck = [this](TInputGrid*, int32_t C, int32_t Row, void* I, const bool& V, bool& Accept) {
            Note(QStringLiteral("setCheck %1,%2 %3").arg(C).arg(Row).arg(V));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Check = V;
        };
        g.OnSetListData = [this](TInputGrid*, int32_t C, int32_t Row, void* I, void* const& V, bool& Accept) {
            // The pointer is logged as a number, so an object made from 33 reads "setData 0,1 33".
            Note(QStringLiteral("setData %1,%2 %3").arg(C).arg(Row).arg(reinterpret_cast<intptr_t>(V)));
            Accept = !RefuseSet;
            if (Accept)
                R(I).Data = V;
        };
        g.OnChanged = [this](TInputGrid*, int32_t C, int32_t Row, void*) {
            Note(QStringLiteral("changed %1,%2").arg(C).arg(Row));
        };
        g.OnBtnClick = [this](TInputGrid*, int32_t C, int32_t Row, void*, QString& Text) {
            // Text goes in and out: the log shows the editor's text before the handler replaces
            // it.
            Note(QStringLiteral("btn %1,%2 %3").arg(C).arg(Row).arg(Text));
            Text = QStringLiteral("returned");
        };
        g.OnDblClick = [this](TInputGrid*) { Note(QStringLiteral("dblclick")); };
    }
    // The open editor's window (its edit for the composite inputs).
    QWidget* EditorWindow() const
    {
        TGridEditor* e = Grid->InplaceEditor();
        if (!e)
            return nullptr;
        // Composite inputs wrap an edit that holds the text, so that inner edit is returned
        // instead of the outer window.
        if (auto* input = dynamic_cast<TCustomInput*>(e->Window()))
            return input->Edit();
        if (auto* upDown = dynamic_cast<TNumUpDown*>(e->Window()))
            return upDown->NumEdit();
        return e->Window();
    }
    // Null when no editor is open or when its window is not a line edit.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(EditorWindow()); }
    // A key to the focused window, as the keyboard sends it.
    void Press(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = QString())
    {
        // Looked up for each key, because a key can open or close an editor and so move the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid;
        QTest::keyClick(target, Qt::Key(Key), Mods);
        (void)Text;
    }
    void Type(const QString& Text)
    {
        for (QChar c : Text) {
            // The first character may open the editor from the grid; the next ones must then go to
            // that editor, hence the new lookup and the processed events after each key.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid;
            QTest::keyClick(target, c.toLatin1());
            QApplication::processEvents();
        }
    }
    QPoint CellCenter(int C, int Row) const { return ToQRect(Grid->CellRect(C, Row)).center(); }
    // A left press and release on the grid's cell at a message time.
    void Click(int C, int Row, Qt::MouseButton Button = Qt::LeftButton, uint64_t Time = 0)
    {
        ClickAt(Grid->viewport(), CellCenter(C, Row), Button, Time);
    }
    static void ClickAt(QWidget* W, QPoint P, Qt::MouseButton Button = Qt::LeftButton, uint64_t Time = 0,
                        Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QMouseEvent press(QEvent::MouseButtonPress, P, W->mapToGlobal(P), Button, Button, Mods);
        // Time 0 takes the next clock value. Clock adds 5000 and the increment 1, giving 105001,
        // then 110002, so such clicks are too far apart for the 400 used as double-click time.
        press.setTimestamp(Time ? Time : ++Clock());
        QApplication::sendEvent(W, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, P, W->mapToGlobal(P), Button, Qt::NoButton, Mods);
        release.setTimestamp(press.timestamp() + 1);
        QApplication::sendEvent(W, &release);
        QApplication::processEvents();
    }
    // Each call moves the clock on, even one that only wants to read it.
    static uint64_t& Clock()
    {
        static uint64_t now = 100000;
        now += 5000;
        return now;
    }
    // Matches by prefix: "set" counts every set event, and "changed 0,1" would also count row 10.
    int Count(const QString& Prefix) const
    {
        return static_cast<int>(
            std::count_if(Log.begin(), Log.end(), [&](const QString& s) { return s.startsWith(Prefix); }));
    }

    std::unique_ptr<QWidget> Form;
    TInputGrid* Grid = nullptr;
    QLineEdit* Other = nullptr;
    std::vector<TRec> Recs;
    std::vector<QString> Log;
    std::vector<QString> Errors;
    // Read when a set event arrives, so a test can switch it while an editor is open.
    bool RefuseSet = false;
    // The screen resolution the grid and its editors are made at.
    int Ppi = 96;

private:
    TFormatSettings FSaved;
};

} // namespace gridtest
