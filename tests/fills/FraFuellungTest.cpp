/*
 * Drives two fill-editing frames through their own widgets and compares the widget state with the
 * fill objects being edited. A test loads fills into a frame, attaches a counting OnChange
 * handler, acts as a user would and then looks at the fills, the widgets and the count. Loading
 * must stay silent and a user's edit must notify, so the point at which the handler is attached
 * decides what a count proves. The picture dialog and the fill editor are callbacks installed
 * outside the frames, and the fixtures clear them after each test.
 */
#include "fills/ui/Frame_Fuellung.h"

#include "FillFramesSupport.h"
#include "controls/GPHatchStyleBox.h"
#include "document/LayoutBereich.h"
#include "fills/ui/ColorStuff.h"
#include "fills/FillTypes.h"
#include "graphics/GdiPBlendFill.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "fills/Fuellungen.h"
#include "fills/ui/GPMusterBox.h"
#include "graphics/HatchFill.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "pictures/ImageInfos.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace FraFuellungTest {

namespace {

constexpr ARGB Red = 0xFFFF0000;

// The four working fills of a fill editor.
struct TWorkingFills
{
    // The frame is handed plain pointers to these four members and writes edits straight into
    // them, so the struct has to outlive the frame's use of it.
    TFillImage Image;
    TFillBlending Blending;
    TFillTexture Texture;
    TFillHatch Hatch;
};

struct TKindStates
{
    // The order matters: KindStates and the expected values fill this struct by position. {false,
    // false, true, false} means that the hatch panel alone is enabled.
    bool Farbe, Muster, Schraffur, Bild;
    friend bool operator==(const TKindStates&, const TKindStates&) = default;
};

// Reads which controls are enabled, not which radio button is checked, so a test can tell a wrong
// kind from a wrongly greyed control.
TKindStates KindStates(const TFraFuellung& Frame)
{
    return {Frame.CBFarbe()->Enabled(), Frame.MBMuster()->Enabled(), Frame.PnSchraffur()->Enabled(),
            Frame.BtnBild()->isEnabled()};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TKindStates. A failure then prints four digits, such as 0010 for hatching alone, instead of raw
// bytes.
void PrintTo(const TKindStates& s, std::ostream* os)
{
    *os << s.Farbe << s.Muster << s.Schraffur << s.Bild;
}

// Folder is joined to the file name as it is, so the caller has to end it with a slash.
QString WritePicture(const QString& Folder)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString file = Folder + QStringLiteral("bild.png");
    image.save(file);
    return file;
}

// Members are constructed in the order written and destroyed in reverse. The texture folder and
// the working fills therefore exist before Frame and outlive it.
class FraFuellung : public ::testing::Test
{
protected:
    // The callback installed by the picture test holds references to that test's locals, so it
    // must not stay installed once the test has ended.
    void TearDown() override { SetPictureSourceDialog(nullptr); }

    TTextureFolder Textures{{QStringLiteral("Holz"), QStringLiteral("Stein")}};
    TScriptedColors Dialog;
    TNotifyCount Changes;
    TWorkingFills Fills;
    TFraFuellung Frame;

    void Load(TFillType Kind, bool BildErlaubt)
    {
        Frame.SetFillInfos(Kind, &Fills.Image, &Fills.Blending, &Fills.Texture, &Fills.Hatch, BildErlaubt);
    }
};

// A picture kind that is not allowed has to fall back to "none" on loading: {ftImage, false} must
// show ftNone with RBKeine checked. With pictures allowed the same kind stays ftImage.
TEST_F(FraFuellung, ShowsTheKindAndHidesPicturesWhenNotAllowed)
{
    struct TCase
    {
        TFillType Kind;
        bool BildErlaubt;
        TFillType Shown;
    };
    const TCase cases[] = {
        {ftImage, false, ftNone}, {ftImage, true, ftImage},     {ftHatched, false, ftHatched},
        {ftBlending, true, ftBlending}, {ftTexture, true, ftTexture},
    };
    // Attached before the loads, so that the zero count at the end proves that none of the five
    // loads notified.
    Frame.OnChange = Changes.Handler();
    for (const TCase& c : cases) {
        Load(c.Kind, c.BildErlaubt);
        EXPECT_EQ(c.Shown, Frame.FillType()) << c.Kind << c.BildErlaubt;
        // The frame is not shown in this test, so isVisible() would be false for its children.
        // isVisibleTo() tells whether the button would appear if the frame did.
        EXPECT_EQ(c.BildErlaubt, Frame.RBBild()->isVisibleTo(&Frame)) << c.Kind;
        EXPECT_EQ(c.BildErlaubt, Frame.BtnBild()->isVisibleTo(&Frame)) << c.Kind;
        TMyRadioButton* radio = c.Shown == ftNone       ? Frame.RBKeine()
                                : c.Shown == ftImage    ? Frame.RBBild()
                                : c.Shown == ftBlending ? Frame.RBFarbe()
                                : c.Shown == ftTexture  ? Frame.RBMuster()
                                                        : Frame.RBSchraffur();
        EXPECT_TRUE(radio->isChecked()) << c.Kind << c.BildErlaubt;
    }
    EXPECT_EQ(0, Changes.Count);
}

// Loading may change the fill itself: a fill without a texture gets the library's first entry
// written into it. A texture that is not in the list must be kept, with the box at -1, so that
// opening the frame does not silently replace it.
TEST_F(FraFuellung, TextureChoiceOnLoad)
{
    TGPTexture* stein = TextureLibrary->FindTexture(QStringLiteral("Stein"));
    TGPTexture* holz = TextureLibrary->FindTexture(QStringLiteral("Holz"));
    TGPTexture* missing = TTextureFolder::MissingTexture();
    struct TCase
    {
        const char* Name;
        TGPTexture* Given;
        TGPTexture* Kept;
        int32_t ItemIndex;
    };
    const TCase cases[] = {
        {"listed", stein, stein, 1},
        {"missing stays, nothing selected", missing, missing, -1},
        {"none takes the first entry", NoTexture, holz, 0},
    };
    for (const TCase& c : cases) {
        Fills.Texture.SetTexture(c.Given);
        Load(ftTexture, true);
        EXPECT_EQ(c.Kept, Fills.Texture.Texture()) << c.Name;
        EXPECT_EQ(c.ItemIndex, Frame.MBMuster()->ItemIndex()) << c.Name;
    }
    // The user's pick replaces the kept texture.
    Fills.Texture.SetTexture(missing);
    Load(ftTexture, true);
    Frame.OnChange = Changes.Handler();
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand to stand for the pick.
    Frame.MBMuster()->ComboBox()->setCurrentIndex(1);
    Q_EMIT Frame.MBMuster()->ComboBox()->activated(1);
    EXPECT_EQ(stein, Fills.Texture.Texture());
    EXPECT_EQ(1, Changes.Count);
}

// With no entries there is no first texture to fall back on. The missing one has to survive this
// as well, with nothing selected.
TEST_F(FraFuellung, MissingTextureIsKeptWithAnEmptyLibrary)
{
    TTextureFolder empty{{}};
    TGPTexture* missing = TTextureFolder::MissingTexture();
    Fills.Texture.SetTexture(missing);
    Load(ftTexture, true);
    EXPECT_EQ(missing, Fills.Texture.Texture());
    EXPECT_EQ(-1, Frame.MBMuster()->ItemIndex());
}

// Switching back on must restore the state that belongs to the kind, not enable all four controls.
// This is checked for the frame as a whole and then for its group box, since both ways have to
// give the same result.
TEST_F(FraFuellung, GroupBoxOffAndOn)
{
    Load(ftHatched, true);
    EXPECT_EQ((TKindStates{false, false, true, false}), KindStates(Frame));
    Frame.SetEnabled(false);
    EXPECT_EQ((TKindStates{false, false, false, false}), KindStates(Frame));
    EXPECT_FALSE(Frame.RBKeine()->isEnabled());
    Frame.SetEnabled(true);
    EXPECT_EQ((TKindStates{false, false, true, false}), KindStates(Frame));
    Frame.GBFuellung()->SetEnabled(false);
    EXPECT_EQ((TKindStates{false, false, false, false}), KindStates(Frame));
    Frame.GBFuellung()->SetEnabled(true);
    EXPECT_EQ((TKindStates{false, false, true, false}), KindStates(Frame));
    EXPECT_TRUE(Frame.RBKeine()->isEnabled());
}

TEST_F(FraFuellung, KindClicksAndEditsReachTheWorkingFills)
{
    Load(ftNone, true);
    Frame.OnChange = Changes.Handler();
    Frame.RBSchraffur()->click();
    EXPECT_EQ(ftHatched, Frame.FillType());
    EXPECT_EQ(1, Changes.Count);
    EXPECT_EQ((TKindStates{false, false, true, false}), KindStates(Frame));

    // The dialog's colour has red in its low byte, so 0x0000FF is red. With alpha 128 (0x80) it
    // arrives in the fill as ARGB 0x80FF0000.
    Dialog.Confirm(0x0000FF, 128);
    Frame.CBHGFarbe()->BtnClick();
    EXPECT_EQ(0x80FF0000u, Fills.Hatch.HatchInfo()->BackColor());
    EXPECT_EQ(0x80FF0000u, Frame.CBSchraffur()->GetBackground());
    EXPECT_EQ(2, Changes.Count);
    // A cancelled colour dialog must leave the count at 2, since callers take a notification to
    // mean that something changed.
    Dialog.Cancel();
    Frame.CBVGFarbe()->BtnClick();
    EXPECT_EQ(2, Changes.Count);

    // The click on the kind is the third change and the confirmed colour the fourth.
    Frame.RBFarbe()->click();
    Dialog.Confirm(0x00FF00, 255);
    Frame.CBFarbe()->ColorBox1()->BtnClick();
    EXPECT_EQ(0xFF00FF00u, Fills.Blending.BlendInfo()->Color1());
    EXPECT_EQ(4, Changes.Count);
}

// Choosing the picture kind asks for a picture at once. If there is no dialog, or it returns
// false, the frame goes back to "none", and this still counts as one change, not two.
TEST_F(FraFuellung, PictureKindWithoutPictureFallsBackToNone)
{
    QTemporaryDir dir;
    const QString file = WritePicture(dir.path() + QLatin1Char('/'));
    struct TCase
    {
        const char* Name;
        bool Dialog;
        bool Loads;
        TFillType Result;
    };
    const TCase cases[] = {
        {"no dialog", false, false, ftNone},
        {"dialog cancelled", true, false, ftNone},
        {"picture chosen", true, true, ftImage},
    };
    for (const TCase& c : cases) {
        // Fresh fills for each row, so that a picture loaded in one row cannot stand in for the
        // answer of the next.
        TWorkingFills fills;
        // Starting from ftNone leaves RBBild unchecked, so the click below really switches the
        // kind.
        Frame.SetFillInfos(ftNone, &fills.Image, &fills.Blending, &fills.Texture, &fills.Hatch, true);
        int32_t asked = 0;
        // The first row installs an empty callback, which is how "no dialog" is expressed. The
        // others count their calls and load the file just before reporting success.
        SetPictureSourceDialog(!c.Dialog ? TPictureSourceDialog() : [&](TImageInfos* Bild, bool AllowSerial) {
            ++asked;
            EXPECT_FALSE(AllowSerial);
            if (c.Loads)
                Bild->LoadFromFile(file);
            return c.Loads;
        });
        TNotifyCount changes;
        Frame.OnChange = changes.Handler();
        Frame.RBBild()->click();
        EXPECT_EQ(c.Result, Frame.FillType()) << c.Name;
        EXPECT_EQ(c.Result == ftNone, Frame.RBKeine()->isChecked()) << c.Name;
        EXPECT_EQ(c.Dialog ? 1 : 0, asked) << c.Name;
        EXPECT_EQ(1, changes.Count) << c.Name;
        // The counter is local to this pass, so the handler is detached before the counter goes
        // out of scope.
        Frame.OnChange = nullptr;
    }
}

// ---------------------------------------------------------------------------------- compact frame

class FraFuellung3 : public ::testing::Test
{
protected:
    // The editor callback refers to locals of its test and must be gone before the next test,
    // which may also rely on no editor being registered.
    void TearDown() override { SetFillEditor(nullptr); }

    TNotifyCount Changes;
    TLayoutBereich Bereich{0, nullptr, -1, QString(), QStringLiteral("Etikett")};
};

// Moves one frame through on, off, no fill and on again. Updating the check box for the next fill
// must not count as a click, or it would notify and write the new state into a fill.
TEST_F(FraFuellung3, SetFillInfoIsSilent)
{
    // These fills live on the stack and are declared before the frame, so they outlive it. They
    // stay the test's property: FreeFillInfo must not be called on them.
    TFillInfo off(Red, false, frtReadFirst);
    TFillInfo on(Red, true, frtReadFirst);
    struct TCase
    {
        const char* Name;
        TFillInfo* Fill;
        bool Checked;
    };
    const TCase cases[] = {{"on", &on, true}, {"off", &off, false}, {"none", nullptr, false}, {"on again", &on, true}};
    TFraFuellung3 frame;
    frame.OnChange = Changes.Handler();
    for (const TCase& c : cases) {
        frame.SetFillInfo(c.Fill, true, &Bereich);
        EXPECT_EQ(c.Checked, frame.CPFuellung()->Checked()) << c.Name;
        EXPECT_EQ(c.Fill, frame.FillInfo()) << c.Name;
    }
    EXPECT_FALSE(off.DoFill());
    EXPECT_TRUE(on.DoFill());
    EXPECT_EQ(0, Changes.Count);
}

// Each click on the check box gives exactly one notification and flips DoFill in the caller's own
// object. No region is needed for that, hence the nullptr.
TEST_F(FraFuellung3, UntickingSwitchesTheFillOffOnce)
{
    TFillInfo fill(Red, true, frtReadFirst);
    TFraFuellung3 frame;
    frame.SetFillInfo(&fill, true, nullptr);
    frame.OnChange = Changes.Handler();
    frame.CPFuellung()->CheckBox()->click();
    EXPECT_FALSE(fill.DoFill());
    EXPECT_EQ(1, Changes.Count);
    frame.CPFuellung()->CheckBox()->click();
    EXPECT_TRUE(fill.DoFill());
    EXPECT_EQ(2, Changes.Count);
}

// Ticking the box while no fill is loaded creates one, which the frame holds until it is either
// handed to a region or freed. Both ends are tried.
TEST_F(FraFuellung3, TickingWithoutAFillMakesOne)
{
    struct TCase
    {
        const char* Name;
        bool HandOn;
    };
    for (const TCase c : {TCase{"handed to the region", true}, TCase{"freed", false}}) {
        TFraFuellung3 frame;
        frame.SetFillInfo(nullptr, true, &Bereich);
        TNotifyCount changes;
        frame.OnChange = changes.Handler();
        frame.CPFuellung()->CheckBox()->click();
        TFillInfo* made = frame.FillInfo();
        ASSERT_NE(nullptr, made) << c.Name;
        EXPECT_TRUE(made->DoFill()) << c.Name;
        EXPECT_TRUE(frame.CPFuellung()->Checked()) << c.Name;
        EXPECT_EQ(1, changes.Count) << c.Name;
        if (c.HandOn) {
            // The region receives the very object the frame made, not a copy, as the pointer
            // comparison shows.
            frame.GetFillInfo(&Bereich);
            EXPECT_EQ(made, Bereich.Fuellung()) << c.Name;
        } else {
            frame.FreeFillInfo();
            EXPECT_EQ(nullptr, frame.FillInfo()) << c.Name;
            // Bereich still owns the fill from the first row, which is alive, so the second row's
            // fill cannot have had the same address.
            EXPECT_NE(made, Bereich.Fuellung()) << c.Name;
        }
    }
}

TEST_F(FraFuellung3, CallersFillGoesToTheRegionOrIsFreed)
{
    TFraFuellung3 frame;
    // release() gives up the smart pointer's ownership, so from here the clone must end up either
    // with the region or in FreeFillInfo.
    auto clone = Bereich.Fuellung()->Clone();
    TFillInfo* given = clone.release();
    frame.SetFillInfo(given, true, &Bereich);
    frame.GetFillInfo(&Bereich);
    EXPECT_EQ(given, Bereich.Fuellung());
    // Handed on: freeing afterwards only forgets it.
    frame.FreeFillInfo();
    EXPECT_EQ(given, Bereich.Fuellung());
    // This one is not handed to the region, so FreeFillInfo is what disposes of it.
    frame.SetFillInfo(new TFillInfo(Red, true, frtReadFirst), true, &Bereich);
    frame.FreeFillInfo();
    EXPECT_EQ(nullptr, frame.FillInfo());
}

// Without a registered editor the button stays hidden and a double click on the preview does
// nothing. With one, both the button and the double click open it.
TEST_F(FraFuellung3, EditorButtonOnlyWithARegisteredEditor)
{
    TFillInfo fill(Red, true, frtReadFirst);
    {
        TFraFuellung3 frame;
        frame.SetFillInfo(&fill, true, &Bereich);
        frame.OnChange = Changes.Handler();
        frame.show();
        // isVisible() and mouse events need a window that is really on screen, so the test waits
        // for it to be exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_FALSE(frame.BtnFuellung()->isVisible());
        QTest::mouseDClick(frame.PBPreview(), Qt::LeftButton);
        EXPECT_EQ(0, Changes.Count);
    }

    struct TCase
    {
        const char* Name;
        bool Ok;
        bool DoubleClick;
    };
    const TCase cases[] = {{"OK", true, false}, {"Cancel", false, false}, {"OK by double click", true, true}};
    for (const TCase& c : cases) {
        TFillInfo edited(Red, true, frtReadFirst);
        int32_t calls = 0;
        // Plays the editor: it changes the fill on OK only, and its return value tells the frame
        // whether to notify. It also checks that the frame passes on its own fill and region.
        SetFillEditor([&](TFillInfo* FillInfo, TLayoutBereich* Region) {
            ++calls;
            EXPECT_EQ(&edited, FillInfo);
            EXPECT_EQ(&Bereich, Region);
            if (c.Ok)
                FillInfo->SetBGColor(0xFF0000FF);
            return c.Ok;
        });
        TFraFuellung3 frame;
        frame.resize(200, 70);
        frame.SetFillInfo(&edited, true, &Bereich);
        TNotifyCount changes;
        frame.OnChange = changes.Handler();
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_TRUE(frame.BtnFuellung()->isVisible()) << c.Name;
        if (c.DoubleClick)
            QTest::mouseDClick(frame.PBPreview(), Qt::LeftButton);
        else
            frame.BtnFuellung()->Click();
        EXPECT_EQ(1, calls) << c.Name;
        EXPECT_EQ(c.Ok ? 1 : 0, changes.Count) << c.Name;
        // Lets pending repaints run before the preview is read.
        QApplication::processEvents();
        const QImage preview = frame.PBPreview()->grab().toImage();
        const QPoint middle = QPoint(preview.width() / 2, preview.height() / 2);
        // The centre of the preview is blue after OK and still red after Cancel, so the preview
        // follows the fill and not merely the closing of the editor.
        EXPECT_EQ(c.Ok ? 0xFF0000FFu : Red, preview.pixel(middle)) << c.Name;
        EXPECT_TRUE(edited.DoFill()) << c.Name;
    }
}

} // namespace

} // namespace FraFuellungTest
