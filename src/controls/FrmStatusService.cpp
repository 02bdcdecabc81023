/*
 * Passes progress calls on to the status window or straight to the shared progress line.
 */
#include "controls/FrmStatusService.h"

#include "controls/FrmStatus.h"
#include "foundation/widgets/Progress.h"

#include <algorithm>
#include <limits>

void TFrmStatusService::StatusStep()
{
    // FForm turns null by itself when the window is deleted.
    if (FForm && FForm->isVisible())
        FForm->OneStep();
}

void TFrmStatusService::PaintStep()
{
    ProgressLine->OneStep();
}

void TFrmStatusService::LoadPosition(int64_t Position)
{
    // Clamped before the cast: 3000000000 becomes 2147483647 instead of a negative number.
    ProgressLine->PaintLine(int32_t(std::clamp<int64_t>(Position, 0, std::numeric_limits<int32_t>::max())));
}
