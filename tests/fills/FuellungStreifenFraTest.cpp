/*
 * Drives the four stripe and band frames as a user would and checks both their widgets and the
 * pattern objects behind them. A test builds a pattern object, hands its plain pointer to a frame
 * through SetStripe or SetBand together with an index and a list length, then clicks or types and
 * reads the object back. The frames write straight into that object, so the checks need no
 * separate apply step. Colour questions raised by the add button are answered by a script instead
 * of a dialog. The last test checks no values; it renders the frames to a picture on request.
 */
#include "fills/ui/FuellungStoffStreifenFra.h"
#include "fills/ui/FuellungStreifenFra.h"
#include "fills/ui/FuellungTartanBandFra.h"
#include "fills/ui/FuellungTartanStripeFra.h"

#include "FillFramesSupport.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace FuellungStreifenFraTest {

namespace {

// Types Text into the input and confirms it with Return.
void Enter(TFloatInput* Input, const QString& Text)
{
    // Selecting everything first lets the typed text replace the number already shown; without it
    // the keys would be inserted into the old text.
    Input->Edit()->setFocus();
    Input->Edit()->selectAll();
    QTest::keyClicks(Input->Edit(), Text);
    QTest::keyClick(Input->Edit(), Qt::Key_Return);
}

// Shown: visible, or enabled where the frame kind disables.
struct TButtons
{
    bool Up, Down, Delete;
    // Lets one EXPECT_EQ compare all three flags at once.
    bool operator==(const TButtons&) const = default;
};

// ByVisibility applies to the two move buttons only; the delete button is judged by its enabled
// state for each kind of frame.
TButtons Shown(const TFraStreifenBasis& F, bool ByVisibility)
{
    // isHidden() is used because these frames are never shown: isVisible() would be false for each
    // child of an unshown parent, while isHidden() reports just a button that was hidden itself.
    const auto on = [&](const QWidget* b, bool visibility) { return visibility ? !b->isHidden() : b->isEnabled(); };
    return {on(F.BtnMoveUp(), ByVisibility), on(F.BtnMoveDown(), ByVisibility), on(F.BtnDelete(), false)};
}

// Gives a band with exactly one stripe per colour, in the order given. Positions start at 0.1 and
// grow by 0.25, so three colours stand at 0.1, 0.35 and 0.6. An empty list gives a band without
// stripes.
std::unique_ptr<TPatternTartanBand> BandOf(std::initializer_list<ARGB> Colors)
{
    auto band = std::make_unique<TPatternTartanBand>(0xFF204060);
    // Whatever the constructor put in has to go, or the counts and indexes the tests expect would
    // be off.
    band->ClearStripes();
    float pos = 0.1f;
    for (ARGB c : Colors) {
        auto s = std::make_unique<TPatternTartanStripe>(c);
        s->SetRelPos(pos);
        pos += 0.25f;
        band->AddStripe(std::move(s));
    }
    return band;
}

} // namespace

TEST(FuellungStreifenFraTest, ButtonsFollowTheIndexAndTheListLength)
{
    // For each kind: the button states of frame Index in a list of Count.
    struct Kind
    {
        const char* Name;
        // Each call builds a new frame, so no button state carries over from the previous index
        // and count.
        std::function<TButtons(int32_t Index, int32_t Count)> States;
    };
    TPatternStripe stripe;
    TPatternWebStripe web(0xFF112233);
    TPatternTartanStripe tartan(0xFF112233);
    TPatternTartanBand band(0xFF112233);
    const std::vector<Kind> kinds = {
        {"stripe", [&](int32_t i, int32_t n) {
             TFraFuellungStreifen f;
             f.SetStripe(&stripe, i, n);
             return Shown(f, true);
         }},
        {"cloth stripe", [&](int32_t i, int32_t n) {
             TFraFuellungStoffStreifen f;
             f.SetStripe(&web, i, n);
             return Shown(f, false);
         }},
        {"tartan stripe", [&](int32_t i, int32_t n) {
             TFraFuellungTartanStripe f;
             f.SetStripe(&tartan, i, n);
             return Shown(f, false);
         }},
        {"tartan band", [&](int32_t i, int32_t n) {
             TFraFuellungTartanBand f;
             f.SetBand(&band, i, n);
             return Shown(f, false);
         }},
    };
    for (const Kind& k : kinds) {
        // A list of one is where the kinds differ: the tartan stripe may still be deleted, the
        // other three may not. The conversion to std::string makes this a comparison of text, not
        // of pointers.
        const bool keepsDelete = std::string(k.Name) == "tartan stripe";
        EXPECT_EQ(k.States(0, 3), (TButtons{false, true, true})) << k.Name;
        EXPECT_EQ(k.States(1, 3), (TButtons{true, true, true})) << k.Name;
        EXPECT_EQ(k.States(2, 3), (TButtons{true, false, true})) << k.Name;
        EXPECT_EQ(k.States(0, 1), (TButtons{false, false, keepsDelete})) << k.Name;
    }
}

TEST(FuellungStreifenFraTest, ShownValuesAndEnteredOnesUseTheirUnits)
{
    TPatternTartanStripe stripe(0xFF112233);
    stripe.SetRelPos(0.5f);
    stripe.SetSize(12);
    TFraFuellungTartanStripe sf;
    TNotifyCount changes;
    // Attached before SetStripe, so a notification caused by merely loading or showing the stripe
    // would also be counted and break the exact count of 2 below.
    sf.OnChange = changes.Handler();
    sf.SetStripe(&stripe, 0, 1);
    sf.show();
    // The position is shown times 100 (0.5 becomes 50) and the size divided by 10 (12 becomes
    // 1.2). Entry reverses this: 25 gives 0.25, and 2,5 with a decimal comma gives 25.
    EXPECT_DOUBLE_EQ(sf.FIRelPos()->Value(), 50);
    EXPECT_DOUBLE_EQ(sf.FIBreite()->Value(), 1.2);
    Enter(sf.FIRelPos(), QStringLiteral("25"));
    EXPECT_FLOAT_EQ(stripe.RelPos(), 0.25f);
    Enter(sf.FIBreite(), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(stripe.Size(), 25);
    EXPECT_EQ(changes.Count, 2);

    TPatternTartanBand band(0xFF112233);
    band.SetOverlap(0.25f);
    TFraFuellungTartanBand bf;
    bf.SetBand(&band, 0, 1);
    bf.show();
    EXPECT_DOUBLE_EQ(bf.FIUeberlappung()->Value(), 25);
    Enter(bf.FIUeberlappung(), QStringLiteral("40"));
    EXPECT_FLOAT_EQ(band.Overlap(), 0.4f);

    TPatternStripe plain;
    TFraFuellungStreifen pf;
    pf.SetStripe(&plain, 0, 1);
    pf.show();
    Enter(pf.FILineGap(), QStringLiteral("2,5"));
    EXPECT_FLOAT_EQ(plain.Gap(), 25);
}

TEST(FuellungStreifenFraTest, BandStripesAreDeletedMovedAndAdded)
{
    TScriptedColors colors;
    const auto band = BandOf({0xFF110000, 0xFF220000, 0xFF330000});
    // Kept to follow the stripe by identity: after deleting and moving, the same object must turn
    // up at a new index, not a copy with the same colour.
    TPatternTartanStripe* third = band->Stripes(2);
    TFraFuellungTartanBand f;
    TNotifyCount changes;
    f.OnChange = changes.Handler();
    f.SetBand(band.get(), 0, 1);
    ASSERT_EQ(f.StripeFrames().size(), 3u);
    EXPECT_EQ(f.StripeFrames()[2]->objectName(), QStringLiteral("FraTartanStripe2"));

    // Deleting the middle stripe moves the third one to index 1, where it is the last of two and
    // can no longer move down. StripeFrames() is fetched again after each click because the clicks
    // change the list.
    f.StripeFrames()[1]->BtnDelete()->click();
    ASSERT_EQ(f.StripeFrames().size(), 2u);
    EXPECT_EQ(band->Count(), 2);
    EXPECT_EQ(f.StripeFrames()[1]->Stripe(), third);
    EXPECT_EQ(f.StripeFrames()[1]->CBFarbe()->GetGPColor(), 0xFF330000u);
    EXPECT_FALSE(f.StripeFrames()[1]->BtnMoveDown()->isEnabled());

    f.StripeFrames()[1]->BtnMoveUp()->click();
    EXPECT_EQ(band->Stripes(0), third);
    EXPECT_EQ(f.StripeFrames()[0]->CBFarbe()->GetGPColor(), 0xFF330000u);

    // Adding copies the last stripe and asks for its colour; a cancel keeps the copy's.
    colors.Cancel();
    f.BtnStripeAdd()->click();
    ASSERT_EQ(band->Count(), 3);
    EXPECT_EQ(colors.Asked.size(), 1u);
    EXPECT_EQ(band->Stripes(2)->Color(), band->Stripes(1)->Color());
    EXPECT_FLOAT_EQ(band->Stripes(2)->RelPos(), band->Stripes(1)->RelPos());
    colors.Confirm(0xFF0000, 255); // red in the low byte: blue
    f.BtnStripeAdd()->click();
    ASSERT_EQ(band->Count(), 4);
    EXPECT_EQ(band->Stripes(3)->Color(), 0xFF0000FFu);
    EXPECT_EQ(f.StripeFrames().size(), 4u);
    // One delete, one move and two adds must each notify at least once; more calls are accepted.
    EXPECT_GE(changes.Count, 4);

    // A band without stripes gets a default one.
    const auto empty = BandOf({});
    // The same frame is switched to another band and must drop the four stripe frames of the
    // first.
    f.SetBand(empty.get(), 0, 1);
    EXPECT_TRUE(f.StripeFrames().empty());
    colors.Cancel();
    f.BtnStripeAdd()->click();
    ASSERT_EQ(empty->Count(), 1);
    EXPECT_EQ(f.StripeFrames().size(), 1u);
    // Asked grows over the whole test: two adds on the first band and one on the empty band, so
    // the default stripe asks for its colour too.
    EXPECT_EQ(colors.Asked.size(), 3u);
}

// With QOR_FRAME_GRAB naming a file: the four frames, a band holding three stripes, as a picture.
TEST(FuellungStreifenFraTest, FramesForLookingAt)
{
    const QString file = QString::fromLocal8Bit(qgetenv("QOR_FRAME_GRAB"));
    // An unset variable reads as an empty string, so an ordinary run skips this test.
    if (file.isEmpty())
        GTEST_SKIP() << "set QOR_FRAME_GRAB to a PNG file";
    QWidget host;
    host.resize(ScaleDpi(470), ScaleDpi(520));
    host.setAutoFillBackground(true);
    TPatternStripe stripe;
    TPatternWebStripe web(0xFF2050A0);
    const auto band = BandOf({0xFFC00000, 0xFF00A000, 0xFFF0F000});
    // The host is the parent of all four frames and deletes them. They are created before
    // host.show(), so showing the host shows them as well.
    auto* a = new TFraFuellungStreifen(&host);
    a->SetStripe(&stripe, 0, 2);
    auto* b = new TFraFuellungStoffStreifen(&host);
    b->SetStripe(&web, 1, 2);
    b->move(0, a->height());
    auto* c = new TFraFuellungTartanStripe(&host);
    c->SetStripe(band->Stripes(0), 0, 3);
    c->move(0, 2 * a->height());
    auto* d = new TFraFuellungTartanBand(&host);
    d->SetBand(band.get(), 0, 2);
    d->move(0, 3 * a->height());
    host.show();
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    ASSERT_TRUE(host.grab().save(file));
}

} // namespace FuellungStreifenFraTest
