// The floating text path and text rectangle editors.
#include "properties/EditTextPath.h"

#include "TestSupport.h"
#include "foundation/Filer.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/TextPfadTypBox.h"
#include "shapes/GdiPExtDraw.h"
#include "text/TextInfo.h"

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <vector>

namespace TextEditorsTest {

namespace {

// Compares a whole record through its written form, so one comparison covers everything Write puts
// out and no property has to be listed.
QByteArray InfoBytes(const TTextInfo& Info)
{
    return WrittenBytes([&](TWriter& Writer) { Info.Write(Writer); });
}

// Calls the handler directly after setting the value, in place of a choice made by the user. The
// box needs a handler in OnChange, so the form has to exist already.
void Choose(TDataComboBox* Box, int32_t Value)
{
    Box->SetValue(Value);
    Box->OnChange(Box);
}

// Starts with curved text on a Bezier path, the state in which the point tools are disabled; tests
// that need them switch to tptKurve. The counters run on through a whole test, so later checks
// expect totals.
struct TPathEditor : ::testing::Test
{
    TTextInfo Info;
    TFrmEditTextPath Frm;
    int Repaints = 0, ToolChanges = 0, Hidden = 0, Modified = 0;
    std::vector<TTextInfo*> Applied;

    TPathEditor()
    {
        Info.SetTextRichtung(trGeschwungen);
        Info.SetTextPfadTyp(tptBezier4);
        Frm.OnPlace = [] { return QPoint(412, 0); };
        Frm.OnRepaint = [this] { ++Repaints; };
        Frm.OnToolChanged = [this] { ++ToolChanges; };
        Frm.OnHidden = [this] { ++Hidden; };
        Frm.OnModified = [this] { ++Modified; };
        Frm.OnApplied = [this](TTextInfo* I) { Applied.push_back(I); };
    }
    void Key(QEvent::Type Type, Qt::Key K, Qt::KeyboardModifiers Mods)
    {
        // Sent to the combo box and not to the form, so the keys have to work while a child
        // control receives them. sendEvent returns after the event is handled, which lets the
        // tests check the tool state right away.
        QKeyEvent e(Type, K, Mods);
        QApplication::sendEvent(Frm.CBTextPfadTyp(), &e);
    }
};

TEST_F(TPathEditor, ToolWindowOfFixedSizeWithoutCloseButtonAtTheAskedPlace)
{
    Frm.ShowForm(&Info);
    EXPECT_TRUE(Frm.isVisible());
    const Qt::WindowFlags f = Frm.windowFlags();
    // Compared as a whole after masking, because Qt::Tool is made of several bits that it shares
    // with other window types.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(f & Qt::WindowCloseButtonHint);
    EXPECT_EQ(Frm.size(), QSize(ScaleDpi(444), ScaleDpi(111)));
    EXPECT_EQ(Frm.RequestedPos(), QPoint(412, 0));
    EXPECT_EQ(Frm.windowTitle(), QStringLiteral("Verlauf des geschwungenen Textes bearbeiten:"));
    // Closing from the window system is refused: only the buttons leave.
    Frm.close();
    EXPECT_TRUE(Frm.isVisible());
    EXPECT_EQ(Hidden, 0);
}

TEST_F(TPathEditor, BezierKindDisablesToolsAndTheCurveShowsItsPointCount)
{
    Frm.ShowForm(&Info);
    ASSERT_EQ(Frm.CBTextPfadTyp()->Items().Count(), 5);
    EXPECT_EQ(Frm.CBTextPfadTyp()->Value(), tptBezier4);
    EXPECT_FALSE(Frm.PnAnkerpunkte()->Enabled());
    Choose(Frm.CBTextPfadTyp(), tptKurve);
    EXPECT_EQ(Info.TextPfadTyp(), tptKurve);
    EXPECT_TRUE(Frm.PnAnkerpunkte()->Enabled());
    // Changing the kind asks for one repaint, as the path on display is no longer the same.
    EXPECT_EQ(Repaints, 1);
    TPointFDynArray five{{0, 0.5f}, {0.25f, 0.2f}, {0.5f, 0.5f}, {0.75f, 0.8f}, {1, 0.5f}};
    Info.SetCurvePts(five);
    // The number in the text comes from the third argument, the current size of the curve, which
    // is 5 after the points above were set.
    EXPECT_EQ(TextPfadTypItemText(Frm.CBTextPfadTyp(), 0, int32_t(Info.CurvePts().size())),
              QStringLiteral("Eine Kurve mit 5 Verlaufspunkten"));
}

TEST_F(TPathEditor, PointToolsAreReleasableTogglesDrivenAlsoByShiftAndCtrl)
{
    Info.SetTextPfadTyp(tptKurve);
    Frm.ShowForm(&Info);
    QTest::mouseClick(Frm.BtnPointAdd(), Qt::LeftButton);
    EXPECT_TRUE(Frm.AddPointDown());
    QTest::mouseClick(Frm.BtnPointDel(), Qt::LeftButton);
    EXPECT_TRUE(Frm.DelPointDown());
    EXPECT_FALSE(Frm.AddPointDown()) << "one tool at a time";
    QTest::mouseClick(Frm.BtnPointDel(), Qt::LeftButton);
    EXPECT_FALSE(Frm.DelPointDown()) << "released again";
    // Three clicks make three changes: add goes down, delete goes down and releases add, delete
    // goes up. Swapping the tools counts once, not twice.
    EXPECT_EQ(ToolChanges, 3);

    // One addition releases the tool.
    QTest::mouseClick(Frm.BtnPointAdd(), Qt::LeftButton);
    Frm.PointEdited(true);
    EXPECT_FALSE(Frm.AddPointDown());

    Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(Frm.AddPointDown());
    Key(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(Frm.AddPointDown());
    Key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(Frm.DelPointDown());
    Key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(Frm.DelPointDown());

    // A Bezier kind has no point tools, and a held tool goes with it.
    QTest::mouseClick(Frm.BtnPointAdd(), Qt::LeftButton);
    Choose(Frm.CBTextPfadTyp(), tptBezier3);
    EXPECT_FALSE(Frm.AddPointDown());
    // Shift pressed the add tool for the curve above; with a Bezier kind the same key must have no
    // effect.
    Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(Frm.AddPointDown());
}

TEST_F(TPathEditor, VerwerfenRestoresTheRecordUebernehmenKeepsAndMarks)
{
    // Taken before the form opens, as the state that discarding has to bring back.
    const QByteArray before = InfoBytes(Info);
    Frm.ShowForm(&Info);
    Choose(Frm.CBTextPfadTyp(), tptKurve);
    Frm.CBRotateChars()->click();
    // These edits go straight to the record and not through the form, so discarding must restore
    // points changed from elsewhere too.
    Info.PointAdd({0.3f, 0.4f}, {0, 0, 1, 1});
    Info.PointMove({0.5f, 0.9f}, {0, 0, 1, 1}, 1);
    // Makes sure the edits really changed the record; otherwise the restore check below would
    // prove nothing.
    ASSERT_NE(InfoBytes(Info), before);
    Frm.BtnVerwerfen()->Click();
    EXPECT_FALSE(Frm.isVisible());
    EXPECT_EQ(InfoBytes(Info), before);
    EXPECT_EQ(Hidden, 1);
    EXPECT_EQ(Modified, 0);
    EXPECT_TRUE(Applied.empty());

    Frm.ShowForm(&Info);
    // This second round starts from the restored record. Accepting must leave the bytes as edited
    // and report the change once, with the edited record handed to OnApplied.
    Choose(Frm.CBTextPfadTyp(), tptBezier7);
    const QByteArray edited = InfoBytes(Info);
    Frm.BtnUebernehmen()->Click();
    EXPECT_FALSE(Frm.isVisible());
    EXPECT_EQ(InfoBytes(Info), edited);
    EXPECT_EQ(Modified, 1);
    EXPECT_EQ(Applied, std::vector<TTextInfo*>{&Info});
    // One for each round: the form reports being hidden after discarding and after accepting
    // alike.
    EXPECT_EQ(Hidden, 2);
}

struct TRectEditor : ::testing::Test
{
    TGPExtPolygons Polygons;
    TFrmEditTextRect Frm;
    int Repaints = 0, Modified = 0;

    TRectEditor()
    {
        // A rectangle of its own with the standard flag off, so that both the rectangle and the
        // flag have something to lose when the standard button is pressed.
        Polygons.SetTextRect({0.2f, 0.25f, 0.5f, 0.5f});
        Polygons.SetStandardTR(false);
        Frm.OnRepaint = [this] { ++Repaints; };
        Frm.OnModified = [this] { ++Modified; };
    }
};

TEST_F(TRectEditor, StandardThenVerwerfenRestoresRectangleAndFlag)
{
    Frm.ShowForm(&Polygons, false);
    Frm.BtnStandard()->Click();
    EXPECT_TRUE(Polygons.StandardTR());
    EXPECT_NE(Polygons.TextRect(), (TGPRectF{0.2f, 0.25f, 0.5f, 0.5f}));
    Frm.BtnVerwerfen()->Click();
    EXPECT_EQ(Polygons.TextRect(), (TGPRectF{0.2f, 0.25f, 0.5f, 0.5f}));
    EXPECT_FALSE(Polygons.StandardTR());
    EXPECT_EQ(Modified, 0);

    // Set again so that the next button has a flag to clear.
    Polygons.SetStandardTR(true);
    Frm.ShowForm(&Polygons, false);
    Frm.BtnFeldRand()->Click();
    EXPECT_EQ(Polygons.TextRect(), (TGPRectF{0, 0, 1, 1}));
    EXPECT_FALSE(Polygons.StandardTR()) << "every button but the standard clears the flag";
    EXPECT_EQ(Repaints, 2);
    Frm.BtnUebernehmen()->Click();
    EXPECT_EQ(Polygons.TextRect(), (TGPRectF{0, 0, 1, 1}));
    // Still counted from the start of the test, so the 1 also shows that the discarded round
    // marked nothing.
    EXPECT_EQ(Modified, 1);
}

TEST_F(TRectEditor, DeveloperLineWithPointsWhateverTheLocale)
{
    Frm.ShowForm(&Polygons, false);
    EXPECT_FALSE(Frm.BtnCopy()->isVisible());
    EXPECT_FALSE(Frm.LbShapeName()->isVisible());
    Frm.hide();

    // A default-constructed QLocale is the current default, kept here so that the last line can
    // put it back for the tests that follow.
    const QLocale before;
    // German writes a decimal comma, so number formatting that followed the locale would give
    // 0,000 in the copied line and fail the comparison.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Frm.ShowForm(&Polygons, true);
    EXPECT_TRUE(Frm.BtnCopy()->isVisible());
    EXPECT_TRUE(Frm.LbShapeName()->isVisible());
    EXPECT_EQ(Frm.LbShapeName()->text(), QStringLiteral("esfUserForm"));
    Frm.BtnFeldRand()->Click();
    Frm.BtnCopy()->Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("FInnerRect := MakeRectF(0.000,0.000,1.000,1.000);\n"));
    QLocale::setDefault(before);
}

} // namespace

} // namespace TextEditorsTest
