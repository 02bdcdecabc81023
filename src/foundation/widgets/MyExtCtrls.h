// A progress bar painted by the program: 32-bit range, states, styles, a marquee and a text over
// the bar.
#pragma once

#include "foundation/Exceptions.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
class TExtProgressBar;

class EInvalidOperation : public Exception
{
public:
    using Exception::Exception;
};

enum TProgressBarState
{
    pbsNormal,
    pbsError,
    pbsPaused
};

enum TProgressBarOrientation
{
    pbHorizontal,
    pbVertical
};

// Animates a bar's marquee on the GUI thread; it stops with the bar or when Marquee goes off.
class TMarqueeThread : public QObject
{
public:
    // Takes the bar's MarqueeInterval (0 means 10 ms) and starts the bar's step timer.
    explicit TMarqueeThread(TExtProgressBar* Bar);
    ~TMarqueeThread() override;

    void Terminate();
    bool Terminated() const { return FTerminated; }
    // One animation step: moves the segment by one pixel and repaints the bar.
    void Step();

    const QImage& Frame() const { return FBitmap; }
    int32_t MarqueePos() const { return FMarqueePos; }
    int32_t Interval() const { return FInterval; }

private:
    QPointer<TExtProgressBar> FBar;
    QImage FBitmap;
    int32_t FInterval = 10;
    int32_t FMarqueePos = 0;
    QTimer* FTimer = nullptr;
    bool FTerminated = false;
};

class TExtProgressBar : public QWidget
{
public:
    // Without Use32Bit range and position are limited to 0..65535.
    explicit TExtProgressBar(QWidget* AOwner = nullptr, bool Use32Bit = true);
    ~TExtProgressBar() override;

    void StepIt();
    void StepBy(int32_t Delta);

    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value);
    int32_t Position() const { return FPosition; }
    void SetPosition(int32_t Value);
    int32_t Step() const { return FStep; }
    void SetStep(int32_t Value);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value);
    bool SmoothReverse() const { return FSmoothReverse; }
    void SetSmoothReverse(bool Value);
    bool Marquee() const { return FMarquee; }
    void SetMarquee(bool Value);
    bool AnimateMarquee() const { return FAnimateMarquee; }
    void SetAnimateMarquee(bool Value);
    uint32_t MarqueeInterval() const { return FMarqueeInterval; }
    void SetMarqueeInterval(uint32_t Value);
    TProgressBarState State() const { return FState; }
    void SetState(TProgressBarState Value);
    QString Text() const { return FText; }
    void SetText(const QString& Value);

    TMarqueeThread* MarqueeThread() const { return FMarqueeThread; }
    // Creates the marquee's step timer; a factory answering nullptr leaves stepping to the caller.
    std::function<QTimer*(QObject* Parent)> TimerFactory;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    friend class TMarqueeThread;
    void SetRange(int32_t NewMin, int32_t NewMax);
    void CheckValue(int32_t Value) const;
    void UpdateMarquee();

    bool F32Bit;
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FPosition = 0;
    int32_t FStep = 10;
    TProgressBarOrientation FOrientation = pbHorizontal;
    bool FSmooth = false;
    bool FSmoothReverse = false;
    bool FMarquee = false;
    bool FAnimateMarquee = false;
    uint32_t FMarqueeInterval = 0;
    TProgressBarState FState = pbsNormal;
    QString FText;
    TMarqueeThread* FMarqueeThread = nullptr;
};
