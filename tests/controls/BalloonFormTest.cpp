// Balloon forms: the layout by side and position kept on the screen, the animation flags, the
// caption bar's close button, the auto-close timer and the frame's way home.
#include "controls/BalloonForm.h"

#include "TestSupport.h"

#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"

#include <QtCore/QTimer>
#include <QtGui/QEnterEvent>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace BalloonFormTest {

namespace {

const QRect Screen(0, 0, 1600, 1000);

// A frame of 200 × 100: the body is 210 × 110 with the corner radius 10, the beak 20 long.
TBalloonLayout Lay(TBeakSide Side, TBeakPos Pos, QPoint Target)
{
    return CalcBalloonLayout(QSize(200, 100), 0, 10, 20, 50, Side, Pos, Target, Screen);
}

class BalloonForm : public ::testing::Test
{
protected:
    void TearDown() override
    {
        TBalloonForm::RunModal = [](TBalloonForm* Form) { return Form->exec(); };
    }
};

} // namespace

TEST_F(BalloonForm, LayoutByBeakSideAndPositionStaysOnTheScreen)
{
    struct TCase
    {
        TBeakSide Side;
        TBeakPos Pos;
        QPoint Target;
        QRect Form;
        TAnimateEffect Show;
        TAnimateEffect Hide;
    };
    const TCase cases[] = {
        // two pixels from the left edge starts at 4
        {bsLeft, bpNear, {2, 500}, {4, 450, 230, 110}, aeLeftToRight, aeRightToLeft},
        {bsLeft, bpCenter, {300, 500}, {300, 445, 230, 110}, aeLeftToRight, aeRightToLeft},
        {bsLeft, bpFar, {300, 500}, {300, 440, 230, 110}, aeLeftToRight, aeRightToLeft},
        {bsTop, bpNear, {300, 500}, {250, 500, 210, 130}, aeTopToBottom, aeBottomToTop},
        {bsTop, bpCenter, {300, 500}, {195, 500, 210, 130}, aeTopToBottom, aeBottomToTop},
        {bsTop, bpFar, {300, 500}, {140, 500, 210, 130}, aeTopToBottom, aeBottomToTop},
        {bsTop, bpNear, {300, 1}, {250, 4, 210, 130}, aeTopToBottom, aeBottomToTop},
        {bsRight, bpNear, {800, 500}, {570, 450, 230, 110}, aeRightToLeft, aeLeftToRight},
        // pulled back from the right edge
        {bsRight, bpNear, {1598, 500}, {1600 - 230 - 8, 450, 230, 110}, aeRightToLeft, aeLeftToRight},
        {bsBottom, bpCenter, {800, 500}, {695, 370, 210, 130}, aeBottomToTop, aeTopToBottom},
        // below the usable height: the bottom 8 pixels above the screen's
        {bsBottom, bpNear, {800, 995}, {750, 1000 - 130 - 8, 210, 130}, aeBottomToTop, aeTopToBottom},
        // kept off the edges along the side
        {bsBottom, bpFar, {1595, 500}, {1600 - 210 - 8, 370, 210, 130}, aeBottomToTop, aeTopToBottom},
        {bsLeft, bpFar, {300, 990}, {300, 1000 - 110 - 8, 230, 110}, aeLeftToRight, aeRightToLeft},
        {bsRight, bpNear, {800, 20}, {570, 4, 230, 110}, aeRightToLeft, aeLeftToRight},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Side) << "/" << int(c.Pos) << " at " << c.Target.x() << ","
                                        << c.Target.y());
        const TBalloonLayout l = Lay(c.Side, c.Pos, c.Target);
        EXPECT_EQ(l.Form, c.Form);
        EXPECT_EQ(l.ShowEffect, AnimEffects(c.Show));
        EXPECT_EQ(l.HideEffect, AnimEffects(c.Hide));
        EXPECT_EQ(l.Target, c.Target - c.Form.topLeft());
        // the inner rectangle holds the frame, the body leaves the beak out
        EXPECT_EQ(l.Inner.size(), QSize(200, 100));
        EXPECT_TRUE(l.Body.contains(l.Inner));
        EXPECT_FALSE(l.Body.contains(l.Target));
    }
    // a caption bar makes the body taller
    EXPECT_EQ(CalcBalloonLayout(QSize(200, 100), 30, 10, 20, 50, bsTop, bpNear, {300, 500}, Screen).Form.height(),
              160);
}

TEST_F(BalloonForm, AnimationFlagsFollowEffectsAndSlide)
{
    struct TCase
    {
        TAnimatedEffects Effects;
        bool Slide;
        uint32_t Flags;
    };
    const TCase cases[] = {
        {0, false, 0},
        {0, true, AW_SLIDE},
        {AnimEffects(aeCenter), true, AW_CENTER},
        {TAnimatedEffects(AnimEffects(aeCenter) | AnimEffects(aeLeftToRight)), false, AW_CENTER},
        {AnimEffects(aeLeftToRight), false, AW_HOR_POSITIVE},
        {AnimEffects(aeRightToLeft), true, AW_HOR_NEGATIVE | AW_SLIDE},
        {TAnimatedEffects(AnimEffects(aeLeftToRight) | AnimEffects(aeRightToLeft)), false, AW_HOR_POSITIVE},
        {AnimEffects(aeTopToBottom), false, AW_VER_POSITIVE},
        {TAnimatedEffects(AnimEffects(aeBottomToTop) | AnimEffects(aeRightToLeft)), false,
         AW_VER_NEGATIVE | AW_HOR_NEGATIVE},
        {TAnimatedEffects(AnimEffects(aeTopToBottom) | AnimEffects(aeBottomToTop)), false, AW_VER_POSITIVE},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Effects));
        EXPECT_EQ(AnimateFlags(c.Effects, c.Slide, false), c.Flags);
        EXPECT_EQ(AnimateFlags(c.Effects, c.Slide, true), c.Flags | AW_HIDE);
    }
    TAnimatedForm form;
    EXPECT_EQ(form.ShowFlags(), AW_CENTER);
    EXPECT_EQ(form.HideFlags(), AW_CENTER | AW_HIDE);
    EXPECT_EQ(form.ShowTime(), 250u);
    EXPECT_EQ(form.HideTime(), 100u);
    form.SetShowAnimation(AnimEffects(aeTopToBottom));
    form.SetShowSlide(true);
    EXPECT_EQ(form.ShowFlags(), AW_VER_POSITIVE | AW_SLIDE);
    form.SetHideAnimation(0);
    EXPECT_EQ(form.HideFlags(), AW_HIDE);

    // never animated on the offscreen platform, even with the tool-tip effect on
    const bool was = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
    EXPECT_FALSE(TAnimatedForm::AnimationAllowed());
    form.show();
    EXPECT_EQ(form.Animation(), nullptr);
    form.hide();
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, was);
}

TEST_F(BalloonForm, CaptionBarCloseButtonAndAutoCloseTimer)
{
    QWidget owner;
    QWidget frame(&owner);
    frame.resize(240, 120);
    std::unique_ptr<TBalloonForm> form(TBalloonForm::CreateWithFrame(&owner, &frame));
    form->SetCaption(QStringLiteral("Ecke"));
    form->SetCloseBtn(true);
    ASSERT_NE(form->PnCaption(), nullptr);
    EXPECT_EQ(form->PnCaption()->height(), 30);
    int32_t shownWidth = 0;
    TBalloonForm::RunModal = [&](TBalloonForm* f) {
        shownWidth = f->PnCaption()->width();
        EXPECT_EQ(f->BtnClose()->geometry(), QRect(f->PnCaption()->width() - 34, 1, 33, 22));
        EXPECT_EQ(frame.parentWidget(), f->Client());
        EXPECT_EQ(f->Client()->geometry().top(), f->PnCaption()->geometry().bottom() + 1);
        return 6;
    };
    EXPECT_EQ(form->ShowModalAt(QPoint(400, 300), bsTop, bpNear), 6);
    EXPECT_EQ(shownWidth, 240);
    EXPECT_EQ(form->Timer(), nullptr) << "a modal balloon has no timer";
    form->SetCloseBtn(false);
    EXPECT_FALSE(form->BtnClose()->isVisibleTo(form->PnCaption()));

    // non-modal: the timer stops while the mouse is on the balloon and closes it when it runs out
    form->SetCloseBtn(true);
    form->SetAutoClose(5000);
    form->ShowAt(QPoint(400, 300), bsLeft, bpCenter);
    ASSERT_NE(form->Timer(), nullptr);
    EXPECT_TRUE(form->Timer()->isActive());
    EXPECT_EQ(form->Timer()->interval(), 5000);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(405, 305));
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_FALSE(form->Timer()->isActive());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.get(), &leave);
    EXPECT_TRUE(form->Timer()->isActive());
    form->Timer()->start(0);
    for (int i = 0; i < 20 && form->isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Timer(), nullptr) << "hiding frees the timer";
    EXPECT_EQ(frame.parentWidget(), nullptr) << "hiding takes the frame out";

    // the close button closes a shown balloon
    form->ShowAt(QPoint(400, 300), bsTop, bpNear);
    ASSERT_TRUE(form->isVisible());
    form->BtnClose()->OnClick(form->BtnClose());
    EXPECT_FALSE(form->isVisible());
    frame.setParent(&owner);
}

TEST_F(BalloonForm, TheDialogCopiesItsSettingsAndSendsTheFrameHomeAlsoAfterAnException)
{
    QWidget owner;
    QWidget home(&owner);
    QWidget frame(&home);
    frame.setGeometry(7, 8, 150, 90);
    TBalloonDialog dialog(&owner);
    dialog.BeakIndent = 50;
    dialog.BeakLength = 20;
    dialog.RoundCorner = 12;
    dialog.BeakSide = bsBottom;
    dialog.BeakPos = bpFar;
    TBalloonForm::RunModal = [&](TBalloonForm* f) {
        EXPECT_EQ(f->RoundCorner(), 12);
        EXPECT_EQ(f->Frame(), &frame);
        EXPECT_EQ(f->Layout().Target, QPoint(500, 400) - f->Layout().Form.topLeft());
        EXPECT_EQ(f->ShowFlags(), AW_VER_NEGATIVE);
        return 7;
    };
    EXPECT_EQ(dialog.Execute(QPoint(500, 400), &frame), 7);
    EXPECT_EQ(frame.parentWidget(), &home);
    EXPECT_EQ(frame.geometry(), QRect(7, 8, 150, 90));
    EXPECT_EQ(dialog.Form(), nullptr);

    TBalloonForm::RunModal = [](TBalloonForm*) -> int32_t { throw std::runtime_error("im Dialog"); };
    EXPECT_THROW(dialog.Execute(QPoint(500, 400), &frame), std::runtime_error);
    EXPECT_EQ(frame.parentWidget(), &home);
    EXPECT_EQ(dialog.Form(), nullptr);

    // beside a control: below it for bsTop, with the offset
    QWidget button(&owner);
    button.setGeometry(100, 50, 80, 20);
    dialog.BeakSide = bsTop;
    dialog.BeakPos = bpCenter;
    QPoint at;
    TBalloonForm::RunModal = [&](TBalloonForm* f) {
        at = f->Layout().Target + f->Layout().Form.topLeft();
        return 6;
    };
    // a frame made from a class is freed afterwards
    QPointer<QWidget> made;
    EXPECT_EQ(dialog.Execute(&button, [&](QWidget* Owner) { return made = new QWidget(Owner), made.data(); }), 6);
    EXPECT_EQ(at, owner.mapToGlobal(QPoint(140, 74)));
    EXPECT_TRUE(made.isNull());
}

} // namespace BalloonFormTest
