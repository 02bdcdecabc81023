// The text formatting frame of picture-font texts and its panel group.
#include "properties/Frame_TextFormatierung.h"

#include "PanelSupport.h"
#include "controls/MyHintWindow.h"
#include "controls/MyTabCtrls.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "text/TextInfo.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TextFormatierungFrameTest {

namespace {

// Sets the value and then calls the handler directly, which stands for a finished entry. The input
// needs a handler in OnChangeValue.
void EnterValue(TFloatInput* Input, double Value)
{
    Input->SetValue(Value);
    Input->OnChangeValue(Input);
}

// Needs a box whose OnChange is already connected, since the handler is called here by hand after
// the value is set.
void Choose(TDataComboBox* Box, int32_t Value)
{
    Box->SetValue(Value);
    Box->OnChange(Box);
}

// The written form of the record, used to show that loading a frame leaves everything Write puts
// out unchanged.
QByteArray InfoBytes(const TTextInfo& Info)
{
    return WrittenBytes([&](TWriter& Writer) { Info.Write(Writer); });
}

TEST(FraTextFormatierung, AngleShownWithinNinetyAndNegativeEntryStoredPositive)
{
    // Angles beyond a half turn count as negative, and the result is limited to 90 either way: 270
    // is -90, 200 is -160 and is shown as -90, 120 is shown as 90, and 45 stays.
    for (const auto& [stored, shown] : std::vector<std::pair<float, double>>{{270, -90}, {200, -90}, {120, 90}, {45, 45}}) {
        TTextInfo info;
        info.SetTxtAngle(stored);
        TFraTextFormatierung frame;
        frame.SetInfos(&info);
        EXPECT_DOUBLE_EQ(frame.FIGedreht()->Value(), shown) << stored;
        // The stored angle must survive even where the input shows a limited one: 200 stays 200
        // although -90 is on display.
        EXPECT_FLOAT_EQ(info.TxtAngle(), stored) << "loading writes nothing";
    }
    TTextInfo info;
    // The angle panel is enabled for this direction, so it has to be set before the frame loads
    // the record.
    info.SetTextRichtung(trGedreht);
    TFraTextFormatierung frame;
    frame.SetInfos(&info);
    EXPECT_TRUE(frame.PnGedreht()->Enabled());
    std::vector<std::string> events;
    frame.OnChangeFormat = [&](QObject*) { events.push_back("format"); };
    frame.OnTextAusrChanged = [&](QObject*) { events.push_back("ausr"); };
    EnterValue(frame.FIGedreht(), -30);
    // A negative entry is stored a full turn higher: -30 + 360 = 330.
    EXPECT_FLOAT_EQ(info.TxtAngle(), 330);
    // The angle reports a format change alone; the alignment event is not raised for it.
    EXPECT_EQ(events, std::vector<std::string>{"format"});
}

TEST(FraTextFormatierung, LineBreakDisablesVerticalAndCurvedWithRedHint)
{
    TTextInfo info;
    TFraTextFormatierung frame;
    frame.SetInfos(&info);
    frame.show();
    frame.UpdateTextRichtungen(QStringLiteral("erste\r\nzweite"));
    EXPECT_FALSE(frame.RBRichtSenkrecht()->isEnabled());
    EXPECT_FALSE(frame.RBRichtGeschwungen()->isEnabled());
    EXPECT_TRUE(frame.RBRichtGedreht()->isEnabled());

    TMyHintWindow* hint = GlobalHintWindow();
    // Sends the move to the group box, because a disabled button doesn't handle mouse events
    // itself. The hint therefore has to be found from the position inside the box.
    const auto moveTo = [&](const QPoint& Pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(Pos), frame.GBRichtung()->mapToGlobal(QPointF(Pos)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame.GBRichtung(), &move);
    };
    moveTo(frame.RBRichtGeschwungen()->geometry().center());
    EXPECT_EQ(hint->HintControl(), frame.RBRichtGeschwungen());
    EXPECT_EQ(hint->HintText(), QStringLiteral("Option ist nur bei\reinzeiligem Text verfügbar!"));
    EXPECT_EQ(hint->WindowColor(), TColor(0xA6A6FF));
    // Over an enabled button the hint must let go of the control it was shown for.
    moveTo(frame.RBRichtNormal()->geometry().center());
    EXPECT_EQ(hint->HintControl(), nullptr);

    frame.UpdateTextRichtungen(QStringLiteral("eine Zeile"));
    EXPECT_TRUE(frame.RBRichtSenkrecht()->isEnabled());
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isEnabled());
}

TEST(FraTextFormatierung, DirectionChoosesPageAndVerticalAlignment)
{
    struct TRow
    {
        TTextRichtung Richtung;
        // A pointer to the getter lets the table name a page before the frame exists; it is called
        // on the frame in the loop.
        TMyTabSheet* (TFraTextFormatierung::*Page)() const;
        bool Vertical;
    };
    const std::vector<TRow> rows = {{trGeschwungen, &TFraTextFormatierung::TSGeschwungen, false},
                                    {trNormal, &TFraTextFormatierung::TSLeer, true},
                                    {trSenkrecht, &TFraTextFormatierung::TSLeer, true}};
    TTextInfo info;
    // Starts with a direction that is not in the table, so that each click below is a real change
    // and raises its event.
    info.SetTextRichtung(trNachOben);
    TFraTextFormatierung frame;
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isHidden()) << "shown once settings are loaded";
    frame.SetInfos(&info);
    frame.show();
    EXPECT_TRUE(frame.RBRichtGeschwungen()->isVisible());
    EXPECT_FALSE(frame.RBRichtKreisfoermig()->isVisible());
    int changes = 0, ausr = 0;
    frame.OnChangeFormat = [&](QObject*) { ++changes; };
    frame.OnTextAusrChanged = [&](QObject*) { ++ausr; };
    for (const TRow& row : rows) {
        frame.DirectionButton(row.Richtung)->click();
        EXPECT_EQ(info.TextRichtung(), row.Richtung);
        EXPECT_EQ(frame.PCTextRichtung()->ActivePage(), (frame.*row.Page)()) << row.Richtung;
        EXPECT_EQ(frame.CBVertAusrichtung()->isEnabled(), row.Vertical) << row.Richtung;
        EXPECT_EQ(frame.LbVertAusrichtung()->isEnabled(), row.Vertical) << row.Richtung;
        // None of the three directions is the rotated one, so the angle panel stays disabled
        // throughout.
        EXPECT_FALSE(frame.PnGedreht()->Enabled());
    }
    EXPECT_EQ(changes, int(rows.size()));
    // Changing the direction is a format change and must not be reported as a change of the
    // alignment.
    EXPECT_EQ(ausr, 0);

    // Circular settings check the hidden button on a page whose group stays hidden.
    info.SetTextRichtung(trKreisfoermig);
    frame.SetInfos(&info);
    EXPECT_TRUE(frame.RBRichtKreisfoermig()->isChecked());
    EXPECT_EQ(frame.PCTextRichtung()->ActivePage(), frame.TSKreisfoermig());
    EXPECT_FALSE(frame.GBKreisfoermig()->isVisible());
    EXPECT_FALSE(frame.CBVertAusrichtung()->isEnabled());
}

TEST(FraTextFormatierung, EditsReachTheRecordAndAlignmentReportsFirst)
{
    TTextInfo info;
    info.SetTextRichtung(trGeschwungen);
    info.SetTextPfadTyp(tptKurve);
    info.SetAlignmentH(StringAlignmentNear);
    info.SetAlignmentV(StringAlignmentFar);
    // Taken before the frame is made, so the comparison covers its construction as well as the
    // loading.
    const QByteArray before = InfoBytes(info);
    TFraTextFormatierung frame;
    frame.SetInfos(&info);
    EXPECT_EQ(InfoBytes(info), before) << "loading writes nothing";
    EXPECT_EQ(frame.CBTextPfadTyp()->Value(), tptKurve);
    EXPECT_EQ(frame.CBTextPfadTyp()->Items().Count(), 13);
    EXPECT_EQ(frame.CBHorzAusrichtung()->Value(), StringAlignmentNear);
    EXPECT_EQ(frame.CBVertAusrichtung()->Value(), StringAlignmentFar);

    std::vector<std::string> events;
    frame.OnChangeFormat = [&](QObject*) { events.push_back("format"); };
    frame.OnTextAusrChanged = [&](QObject*) { events.push_back("ausr"); };
    Choose(frame.CBHorzAusrichtung(), StringAlignmentFar);
    EXPECT_EQ(info.AlignmentH(), StringAlignmentFar);
    Choose(frame.CBVertAusrichtung(), StringAlignmentCenter);
    EXPECT_EQ(info.AlignmentV(), StringAlignmentCenter);
    // Each alignment choice raises two events, with the alignment event ahead of the format event.
    // The recorded order matters here, not just the number.
    EXPECT_EQ(events, (std::vector<std::string>{"ausr", "format", "ausr", "format"}));

    events.clear();
    Choose(frame.CBTextPfadTyp(), tptBezier4);
    frame.CBRotateChars()->click();
    EXPECT_EQ(info.TextPfadTyp(), tptBezier4);
    // Compared with the box and not with a fixed value, because click() toggles whatever state was
    // loaded.
    EXPECT_EQ(info.RotateChars(), frame.CBRotateChars()->isChecked());
    EXPECT_EQ(events, (std::vector<std::string>{"format", "format"}));

    // Reloading fires nothing.
    events.clear();
    frame.SetInfos(&info);
    EXPECT_TRUE(events.empty());
}

} // namespace

TEST_F(PanelFixture, FormattingFrameMadeOnDemandRecordsAndPostsThePathCheck)
{
    // The frame must not exist yet, or the test could not show that the update below creates it.
    ASSERT_EQ(Props.FraTextFormatierung(), nullptr);
    Props.ShowProps(&Text);
    Props.UpdateTextFormatierung(Text.TextInfo());
    TFraTextFormatierung* frame = Props.FraTextFormatierung();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Info(), Text.TextInfo());
    EXPECT_NE(BoxOf("TFraTextFormatierung"), nullptr) << "made through its group";
    EXPECT_TRUE(BoxOf("TFraTextFormatierung")->isHidden());

    std::vector<uint32_t> posted;
    // Connected after the frame is loaded, so the list holds what the click posts and nothing from
    // the set-up.
    Props.OnPostMessage = [&](uint32_t Msg) { posted.push_back(Msg); };
    frame->RBRichtNachUnten()->click();
    EXPECT_EQ(Text.TextInfo()->TextRichtung(), trNachUnten);
    // Stops the test if there isn't exactly one step, since the next line reads the last one.
    ASSERT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(LastStep()->FText, QStringLiteral("(Textformatierung geändert)"));
    // Exactly one message may be posted for one change of direction.
    EXPECT_EQ(posted, std::vector<uint32_t>{0x87D8});
}

} // namespace TextFormatierungFrameTest
