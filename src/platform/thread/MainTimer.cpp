/*
 * Implements the timer interface over QTimer and hands out such timers through one shared clock
 * object.
 */
#include "platform/thread/MainTimer.h"

#include <QtCore/QTimer>

namespace {

class TQtTimer final : public TMainTimer
{
public:
    TQtTimer()
    {
        FTimer.setSingleShot(true);
        // The connection ends with FTimer, a member, so the captured this cannot outlive its
        // object. OnTimer is read at the timeout and may be set after Start.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTimer)
                OnTimer();
        });
    }
    void Start(int32_t Interval) override { FTimer.start(Interval); }
    void Stop() override { FTimer.stop(); }
    bool Running() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

class TQtClock final : public TTimerClock
{
public:
    std::unique_ptr<TMainTimer> CreateTimer() override { return std::make_unique<TQtTimer>(); }
};

} // namespace

TTimerClock& SystemTimerClock()
{
    static TQtClock clock;
    return clock;
}
