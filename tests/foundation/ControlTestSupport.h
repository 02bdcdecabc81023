#pragma once

// Helpers shared by the control tests.
#include "foundation/widgets/ImageButtons.h"

#include <cstdint>

// A repeat timer that clicks after exactly each interval of simulated time; Now counts milliseconds.
class TExactRepeatTimer : public TRepeatTimer
{
public:
    void Start(int32_t Interval) override
    {
        FInterval = Interval;
        FElapsed = 0;
    }
    void Stop() override { FInterval = 0; }
    void Advance(int32_t Ms)
    {
        for (int32_t i = 0; i < Ms; ++i) {
            ++Now;
            if (FInterval > 0 && ++FElapsed >= FInterval) {
                FElapsed = 0;
                if (OnTimer)
                    OnTimer();
            }
        }
    }
    int32_t Now = 0;

private:
    int32_t FInterval = 0;
    int32_t FElapsed = 0;
};
