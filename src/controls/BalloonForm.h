#pragma once

// Borderless pop-up forms: a pop-up window, one that rolls or slides when shown and hidden, and a
// speech balloon with a beak pointing at a screen point that hosts a frame of controls; and the
// components that show a frame in such a balloon modally.

#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QPainterPath>
#include <QtWidgets/QDialog>

#include <cstdint>
#include <functional>

class QTimer;
class QVariantAnimation;
class TCloseBtn;
class TPelPanel;

enum TAnimateEffect : uint8_t
{
    aeNone,
    aeCenter,
    aeLeftToRight,
    aeRightToLeft,
    aeTopToBottom,
    aeBottomToTop
};
// A set of TAnimateEffect, bit 1 << effect.
using TAnimatedEffects = uint8_t;
constexpr TAnimatedEffects AnimEffects(TAnimateEffect E)
{
    return TAnimatedEffects(1u << E);
}
inline bool HasEffect(TAnimatedEffects Set, TAnimateEffect E)
{
    return (Set & AnimEffects(E)) != 0;
}

enum TBeakSide : uint8_t
{
    bsLeft,
    bsTop,
    bsRight,
    bsBottom
};
enum TBeakPos : uint8_t
{
    bpNear,
    bpCenter,
    bpFar
};
// Makes a frame owned by Owner.
using TFrameClass = std::function<QWidget*(QWidget* Owner)>;

// The window-animation flags.
constexpr uint32_t AW_HOR_POSITIVE = 0x1;
constexpr uint32_t AW_HOR_NEGATIVE = 0x2;
constexpr uint32_t AW_VER_POSITIVE = 0x4;
constexpr uint32_t AW_VER_NEGATIVE = 0x8;
constexpr uint32_t AW_CENTER = 0x10;
constexpr uint32_t AW_HIDE = 0x10000;
constexpr uint32_t AW_SLIDE = 0x40000;

uint32_t AnimateFlags(TAnimatedEffects Effects, bool Slide, bool Hide);

// Where a balloon goes: the form on the screen, its body (without the beak) and the inner
// rectangle for caption and frame in form coordinates, the target in form coordinates, and the
// effects of showing and hiding.
struct TBalloonLayout
{
    QRect Form;
    QRect Body;
    QRect Inner;
    QPoint Target;
    TAnimatedEffects ShowEffect = 0;
    TAnimatedEffects HideEffect = 0;
};
// Screen: the usable area of the screen that holds Target.
TBalloonLayout CalcBalloonLayout(QSize Frame, int32_t CaptionHeight, int32_t RoundCorner, int32_t BeakLength,
                                 int32_t BeakIndent, TBeakSide Side, TBeakPos Pos, QPoint Target,
                                 const QRect& Screen);

class TShadowForm : public QDialog
{
public:
    explicit TShadowForm(QWidget* AOwner = nullptr);

protected:
    // A compositor draws its own shadow; there is no shadow window to keep below the form.
    void KeepShadowBelow() {}
};

class TAnimatedForm : public TShadowForm
{
public:
    explicit TAnimatedForm(QWidget* AOwner = nullptr);

    TAnimatedEffects HideAnimation() const { return FHideAnimation; }
    virtual void SetHideAnimation(TAnimatedEffects Value);
    bool HideSlide() const { return FHideSlide; }
    virtual void SetHideSlide(bool Value);
    TAnimatedEffects ShowAnimation() const { return FShowAnimation; }
    virtual void SetShowAnimation(TAnimatedEffects Value);
    bool ShowSlide() const { return FShowSlide; }
    virtual void SetShowSlide(bool Value);
    uint32_t HideTime() const { return FHideTime; }
    void SetHideTime(uint32_t Value) { FHideTime = Value; }
    uint32_t ShowTime() const { return FShowTime; }
    void SetShowTime(uint32_t Value) { FShowTime = Value; }
    uint32_t HideFlags() const { return FHideFlags; }
    uint32_t ShowFlags() const { return FShowFlags; }

    // Animations run only with the tool-tip effect on and never on the offscreen platform.
    static bool AnimationAllowed();
    // The running show animation, none when there is none.
    QVariantAnimation* Animation() const { return FAnimation; }

    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    // The window's full shape; the animations reveal parts of it.
    virtual QRegion Shape() const;

private:
    void Animate(uint32_t Flags, uint32_t Time, bool Hiding);

    bool FHideSlide = false;
    TAnimatedEffects FHideAnimation = AnimEffects(aeCenter);
    uint32_t FHideTime = 100;
    bool FShowSlide = false;
    TAnimatedEffects FShowAnimation = AnimEffects(aeCenter);
    uint32_t FShowTime = 250;
    uint32_t FHideFlags = AW_CENTER | AW_HIDE;
    uint32_t FShowFlags = AW_CENTER;
    QVariantAnimation* FAnimation = nullptr;
};

class TBalloonForm : public TAnimatedForm
{
public:
    // A form around Frame (not owned) with its client panel.
    static TBalloonForm* CreateWithFrame(QWidget* AOwner, QWidget* Frame);
    ~TBalloonForm() override;

    // Shows the balloon beside Pos; it closes itself after AutoClose ms unless the mouse is on it.
    void ShowAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos);
    // Shows the balloon modally and returns its modal result.
    int32_t ShowModalAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos);
    // Runs the modal loop; tests replace it.
    static std::function<int32_t(TBalloonForm* Form)> RunModal;

    int32_t AutoClose() const { return FAutoClose; }
    void SetAutoClose(int32_t Value) { FAutoClose = Value; }
    int32_t BeakIndent() const { return FBeakIndent; }
    void SetBeakIndent(int32_t Value) { FBeakIndent = Value; }
    int32_t BeakLength() const { return FBeakLength; }
    void SetBeakLength(int32_t Value) { FBeakLength = Value; }
    int32_t BeakSize() const { return FBeakSize; }
    void SetBeakSize(int32_t Value) { FBeakSize = Value; }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { FBorderColor = Value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool CloseBtn() const { return FCloseBtn; }
    void SetCloseBtn(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    int32_t RoundCorner() const { return FRoundCorner; }
    void SetRoundCorner(int32_t Value) { FRoundCorner = Value; }

    TPelPanel* Client() const { return FClient; }
    QWidget* Frame() const { return FFrame; }
    TPelPanel* PnCaption() const { return FPnCaption; }
    TCloseBtn* BtnClose() const { return FBtnClose; }
    QTimer* Timer() const { return FTimer; }
    const QPainterPath& Border() const { return FBorder; }
    const TBalloonLayout& Layout() const { return FLayout; }

protected:
    TBalloonForm(QWidget* AOwner, QWidget* Frame);
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    QRegion Shape() const override;

private:
    void LayoutAt(QPoint Pos, TBeakSide BeakSide, TBeakPos BeakPos);
    void FreeTimer();

    TPelPanel* FClient = nullptr;
    QPainterPath FBorder;
    QRegion FShape;
    QPointer<QWidget> FFrame;
    int32_t FRoundCorner = 10;
    int32_t FBeakLength = 20;
    int32_t FBeakIndent = 50;
    int32_t FBeakSize = 20;
    TColor FColor = clBtnFace;
    TColor FBorderColor = clActiveBorder;
    int32_t FAutoClose = 0;
    QString FCaption;
    bool FCloseBtn = false;
    QTimer* FTimer = nullptr;
    TPelPanel* FPnCaption = nullptr;
    TCloseBtn* FBtnClose = nullptr;
    TBalloonLayout FLayout;
};

class TBalloonComponent : public QObject
{
public:
    explicit TBalloonComponent(QWidget* AOwner = nullptr);

    int32_t BeakIndent = 50;
    int32_t BeakLength = 20;
    int32_t BeakSize = 20;
    TBeakSide BeakSide = bsTop;
    TBeakPos BeakPos = bpNear;
    TColor BorderColor = clActiveBorder;
    TColor Color = clBtnFace;
    TAnimatedEffects HideAnimation = 0;
    bool HideSlide = false;
    uint32_t HideTime = 0;
    TAnimatedEffects ShowAnimation = 0;
    bool ShowSlide = false;
    uint32_t ShowTime = 0;
    int32_t Offset = 4;
    int32_t RoundCorner = 10;

    QWidget* Owner() const { return FOwner; }
    // The balloon of the running call, none between calls.
    TBalloonForm* Form() const { return FForm; }

protected:
    // Shows Frame in a balloon at ScreenPos; the frame goes back to its former parent afterwards.
    int32_t ShowFrame(QPoint ScreenPos, QWidget* Frame);
    // The screen point beside Control for the beak side.
    QPoint PointBeside(const QWidget* Control) const;

private:
    QWidget* FOwner;
    TBalloonForm* FForm = nullptr;
};

class TBalloonDialog : public TBalloonComponent
{
public:
    using TBalloonComponent::TBalloonComponent;

    int32_t Execute(QWidget* BesideControl, const TFrameClass& FrameClass);
    int32_t Execute(QWidget* BesideControl, QWidget* Frame);
    int32_t Execute(QPoint ScreenPos, const TFrameClass& FrameClass);
    int32_t Execute(QPoint ScreenPos, QWidget* Frame);
};
