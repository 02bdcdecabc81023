// A small dialog with the numeric inputs, a line-style box and a list view: it takes its values from
// a model when it opens, writes them back on OK after committing the focused field, and leaves the
// model alone on Cancel.
#include "foundation/MyMemIniFile.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyListView.h"
#include "foundation/widgets/SpinBtn.h"
#include "graphics/GdiPExtPen.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/LineStyleBox.h"
#include "graphics/ui/LineStyleBox_Box.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>

#include <memory>

namespace DialogControlsTest {

namespace {

// Drives a dialog through opening, editing, OK and Cancel and compares this plain data before and
// after. The constructor fills the controls from the model and the list's status from the ini
// object; Apply commits the focused field before it copies anything back, and Discard touches the
// field alone. Model and ini object belong to the fixture and are held by reference, so they must
// outlive each dialog, and a second dialog on the same pair shows what the first one stored.
// Editing needs real keyboard focus, so the tests skip where no window becomes active.
struct Model
{
    int32_t Copies = 5;
    double Size = 2.5;
    TLineStyle Line{0xFF000000, 10, edsSolid, true};
};

class MeasureDialog : public QDialog
{
public:
    MeasureDialog(Model& M, TMyMemIniFile& Ini) : FModel(M), FIni(Ini)
    {
        setObjectName(QStringLiteral("DlgMass"));
        resize(420, 260);
        Copies = new TIntInput(this);
        Copies->SetMin(0);
        Copies->SetMax(100);
        Size = new TFloatInput(this);
        Size->move(80, 0);
        Size->SetMin(0);
        Size->SetMax(10);
        Size->SetPrecision(1);
        Size->SetIncrement(0.5);
        Line = new TLineStyleBox(this);
        Line->setGeometry(0, 40, 200, 25);
        List = new TMyListView(this);
        List->setObjectName(QStringLiteral("ListView1"));
        List->setGeometry(0, 80, 300, 150);
        List->SetViewStyle(vsReport);
        for (const char* caption : {"Name", "Wert"}) {
            TMyListColumn* column = List->Columns()->Add();
            column->SetCaption(QString::fromLatin1(caption));
            column->SetWidth(120);
        }
        for (const auto& [name, value] : {std::pair{"Breite", "30"}, {"Abstand", "2"}, {"Höhe", "10"}}) {
            TMyListItem* item = List->Items()->Add();
            item->SetCaption(QString::fromUtf8(name));
            item->SubItems().Add(QString::fromUtf8(value));
        }
        // As the dialogs do: by the sort column's text, turned round when inverse.
        List->OnCompare = [this](TMyCustomListView*, TMyListItem* A, TMyListItem* B, intptr_t, int32_t& R) {
            const int32_t c = List->SortColumn();
            // Numbers are compared as text, so the values sort as "10", "2", "30". Column 0 is the
            // caption; the other column is the first sub item.
            R = QString::compare(c == 0 ? A->Caption() : A->SubItems()[0], c == 0 ? B->Caption() : B->SubItems()[0]);
            if (List->SortInverse())
                R = -R;
        };
        Ok = new QPushButton(QStringLiteral("OK"), this);
        Ok->move(320, 200);
        Cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
        Cancel->move(320, 230);
        Copies->SetCancelButton(Cancel);
        Size->SetCancelButton(Cancel);

        // Values follow after limits and precision have been set, so they meet the final rules of
        // each field.
        Copies->SetValue(FModel.Copies);
        Size->SetValue(FModel.Size);
        Line->SetInfos(&FModel.Line);
        // Comes last because columns, rows and OnCompare must exist: a reopened dialog shows its
        // rows sorted right after construction.
        List->ReadStatus(FIni);
    }

    // OK: false while the focused field refuses its value.
    bool Apply()
    {
        // Must precede the first write to the model, so that a refused value leaves all of the
        // model as it was.
        if (!CommitActiveInput(QApplication::focusWidget()))
            return false;
        FModel.Copies = Copies->Value();
        FModel.Size = Size->Value();
        Line->GetInfos(&FModel.Line);
        List->WriteStatus(FIni);
        // Starts a new edit in the field that keeps the focus, so ValueChanged counts from the
        // value just applied.
        ReenterActiveInput(QApplication::focusWidget());
        return true;
    }

    void Discard()
    {
        // Restores the committed value first; the new edit then starts from it.
        CancelActiveInput(QApplication::focusWidget());
        ReenterActiveInput(QApplication::focusWidget());
    }

    bool Open()
    {
        show();
        QApplication::setActiveWindow(this);
        return QApplication::activeWindow() == this;
    }

    QStringList Captions() const
    {
        QStringList out;
        for (int32_t i = 0; i < List->Items()->Count(); ++i)
            out << List->Items()->Item(i)->Caption();
        return out;
    }

    void ClickHeader(int32_t Section)
    {
        // Sent directly, so that two clicks never make a double click.
        QWidget* w = List->Header()->viewport();
        // Ten pixels inside the section, clear of the divider, where a press would start resizing
        // instead of sorting.
        const QPoint p(List->Header()->sectionViewportPosition(Section) + 10, List->Header()->height() / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the button no longer counts as held, hence NoButton, as Qt reports it.
            QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    }

    TIntInput* Copies;
    TFloatInput* Size;
    TLineStyleBox* Line;
    TMyListView* List;
    QPushButton* Ok;
    QPushButton* Cancel;

private:
    Model& FModel;
    TMyMemIniFile& FIni;
};

class DialogControls : public ::testing::Test
{
protected:
    // Set up once for the whole suite, before the first line-style box is created, and taken down
    // after the last test.
    static void SetUpTestSuite() { InitializeGdiPStuff(); }
    static void TearDownTestSuite() { FinalizeGdiPStuff(); }

    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // One ini object per test: two dialogs within a test share the stored sort order, separate
        // tests do not.
        Ini = std::make_unique<TMyMemIniFile>(FDir.filePath(QStringLiteral("Qor.opt")));
    }

    // Members are destroyed in reverse order, so the ini object goes before its folder is removed.
    QTemporaryDir FDir;
    std::unique_ptr<TMyMemIniFile> Ini;
    Model M;
};

} // namespace

TEST_F(DialogControls, OkTakesTheValuesAndTheDialogReopensWithThem)
{
    {
        MeasureDialog d(M, *Ini);
        if (!d.Open())
            GTEST_SKIP() << "no active window on this platform";
        d.Copies->SetFocus();
        // Selects the old 5 so that typing replaces it and does not add to it.
        d.Copies->SelectAll();
        QTest::keyClicks(d.Copies->Edit(), QStringLiteral("42"));
        d.Size->SetFocus();
        QTest::mouseClick(d.Size->UpDownFloat()->BtnUp(), Qt::LeftButton);
        // One click adds the increment, 2.5 + 0.5, shown with one decimal and a comma.
        EXPECT_EQ(d.Size->Text(), QStringLiteral("3,0"));
        d.Line->ComboBox()->SetItemIndex(3);
        // The handler is called by hand after the index is set in code, standing for the user's
        // click.
        d.Line->ComboBox()->OnClick(d.Line->ComboBox());
        d.ClickHeader(1);
        EXPECT_EQ(d.Captions(), (QStringList{"Höhe", "Abstand", "Breite"}));
        // The second click on the same column turns the order round, and this inverse state is
        // what the reopened dialog must show.
        d.ClickHeader(1);
        EXPECT_EQ(d.Captions(), (QStringList{"Breite", "Abstand", "Höhe"}));

        d.Copies->SetFocus();
        EXPECT_TRUE(d.Apply());
        EXPECT_EQ(M.Copies, 42);
        EXPECT_EQ(M.Size, 3.0);
        // Item 3 stands for dash style 2, so index and style number differ by one here.
        EXPECT_EQ(M.Line.Style(), TExtDashStyle(2));
        EXPECT_TRUE(M.Line.Used());
    }

    // Not opened: filling the controls is the constructor's work and needs no active window.
    MeasureDialog again(M, *Ini);
    EXPECT_EQ(again.Copies->Text(), QStringLiteral("42"));
    EXPECT_EQ(again.Size->Text(), QStringLiteral("3,0"));
    EXPECT_EQ(again.Line->ComboBox()->ItemIndex(), 3);
    EXPECT_EQ(again.List->SortColumn(), 1);
    EXPECT_TRUE(again.List->SortInverse());
    EXPECT_EQ(again.Captions(), (QStringList{"Breite", "Abstand", "Höhe"}));
}

TEST_F(DialogControls, AnOutOfRangeFieldHoldsOkAndCancelRestores)
{
    MeasureDialog d(M, *Ini);
    if (!d.Open())
        GTEST_SKIP() << "no active window on this platform";
    d.Copies->SetFocus();
    d.Copies->SelectAll();
    QTest::keyClicks(d.Copies->Edit(), QStringLiteral("150"));
    // The field corrects 150 to its maximum of 100 but still holds OK back, so the corrected value
    // does not reach the model unseen.
    EXPECT_FALSE(d.Apply());
    // Lets pending events run before text and focus are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Copies->Text(), QStringLiteral("100"));
    EXPECT_EQ(M.Copies, 5);
    EXPECT_TRUE(d.Copies->Edit()->hasFocus());

    // typing again, then Cancel: the committed value comes back and the model keeps its own
    d.Copies->SelectAll();
    QTest::keyClicks(d.Copies->Edit(), QStringLiteral("7"));
    d.Discard();
    QCoreApplication::processEvents();
    // Back to 5 and not to 100, since the corrected value was shown but not committed.
    EXPECT_EQ(d.Copies->Text(), QStringLiteral("5"));
    EXPECT_FALSE(d.Copies->Changed());
    EXPECT_EQ(M.Copies, 5);

    // re-entered: a fresh edit counts from the restored value
    d.Copies->SelectAll();
    QTest::keyClicks(d.Copies->Edit(), QStringLiteral("9"));
    EXPECT_TRUE(d.Copies->ValueChanged());
    EXPECT_TRUE(d.Apply());
    EXPECT_EQ(M.Copies, 9);
    QCoreApplication::processEvents();
    // After a successful Apply the 9 is the new starting value, so nothing counts as changed.
    EXPECT_FALSE(d.Copies->ValueChanged());
}

} // namespace DialogControlsTest
