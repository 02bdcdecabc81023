// A timer clock that moves only when told.
#pragma once

#include "platform/thread/MainTimer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

// Due timers fire in order of their due time.
class TManualClock : public TTimerClock
{
public:
    class TTimer : public TMainTimer
    {
    public:
        // The clock keeps plain pointers and the destructor unregisters there, so a clock must
        // outlive its timers.
        explicit TTimer(TManualClock* Clock) : FClock(Clock) { Clock->FTimers.push_back(this); }
        ~TTimer() override { std::erase(FClock->FTimers, this); }
        void Start(int32_t Interval) override { Due = FClock->Now + Interval; }
        void Stop() override { Due = -1; }
        bool Running() const override { return Due >= 0; }
        // Due time on the clock's scale; -1 means stopped.
        int64_t Due = -1;

    private:
        TManualClock* FClock;
    };

    int64_t Now = 0;

    std::unique_ptr<TMainTimer> CreateTimer() override { return std::make_unique<TTimer>(this); }
    void Advance(int64_t Ms)
    {
        const int64_t target = Now + Ms;
        // Searches afresh each round, because a callback may start, stop, create or destroy
        // timers. On equal due times the timer created first wins.
        for (;;) {
            TTimer* next = nullptr;
            for (TTimer* t : FTimers)
                if (t->Due >= 0 && t->Due <= target && (!next || t->Due < next->Due))
                    next = t;
            if (!next)
                break;
            // Time and Due are set before the callback, so it can restart its timer: with interval
            // 10 from 0, Advance(25) fires at 10 and 20 and leaves Due at 30.
            Now = next->Due;
            next->Due = -1;
            if (next->OnTimer)
                next->OnTimer();
        }
        Now = target;
    }

private:
    std::vector<TTimer*> FTimers;
};
