/*
 * Keeps one process-wide accelerator list in sorted order, so one binary search serves both to
 * find a pair and to place a new one. Records sit behind unique_ptr: a pointer handed out stays
 * valid while others come and go, until its own record is deleted or the list is cleared.
 */
#include "viewer/MacroAccel.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Sorted by key code, then shift state.
std::vector<std::unique_ptr<TMacroAccel>>& MacroAccels()
{
    static std::vector<std::unique_ptr<TMacroAccel>> accels;
    return accels;
}

// The first record not below the pair. It may be the end or a larger pair, so callers compare both
// fields again.
auto FindAccelPlace(uint16_t KeyCode, uint16_t Shift)
{
    auto& list = MacroAccels();
    return std::lower_bound(list.begin(), list.end(), std::pair(KeyCode, Shift), [](const auto& A, const auto& K) {
        return std::pair(A->maKeyCode, A->maShift) < K;
    });
}

} // namespace

bool AddMacroAccel(uint16_t KeyCode, uint16_t Shift, TMacroAccel*& Accel)
{
    const auto it = FindAccelPlace(KeyCode, Shift);
    if (it != MacroAccels().end() && (*it)->maKeyCode == KeyCode && (*it)->maShift == Shift) {
        Accel = it->get();
        return false;
    }
    auto accel = std::make_unique<TMacroAccel>();
    accel->maKeyCode = KeyCode;
    accel->maShift = Shift;
    Accel = accel.get();
    MacroAccels().insert(it, std::move(accel));
    return true;
}

TMacroAccel* FindMacroAccel(uint16_t KeyCode, uint16_t Shift)
{
    const auto it = FindAccelPlace(KeyCode, Shift);
    return it != MacroAccels().end() && (*it)->maKeyCode == KeyCode && (*it)->maShift == Shift ? it->get() : nullptr;
}

// Compares addresses only, so null or a pointer not in the list removes nothing.
void DeleteMacroAccel(TMacroAccel* Accel)
{
    std::erase_if(MacroAccels(), [Accel](const auto& A) { return A.get() == Accel; });
}

int32_t MacroAccelCount()
{
    return int32_t(MacroAccels().size());
}

void ClearMacroAccels()
{
    MacroAccels().clear();
}
