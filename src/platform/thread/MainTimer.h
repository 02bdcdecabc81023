// Single-shot timers that fire on the main thread, made by a clock that tests can replace.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class TMainTimer
{
public:
    virtual ~TMainTimer() = default;
    // Fires OnTimer once, Interval ms from now; a running timer starts its wait again.
    virtual void Start(int32_t Interval) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;

    std::function<void()> OnTimer;
};

class TTimerClock
{
public:
    virtual ~TTimerClock() = default;
    virtual std::unique_ptr<TMainTimer> CreateTimer() = 0;
};

// The clock of the event loop: timers over QTimer, to be created on the main thread.
TTimerClock& SystemTimerClock();
