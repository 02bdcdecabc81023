// The back-and-forward history of a help window: the topics shown in it, in order, with the
// current one. Going back or forward moves in the history without adding to it.
#pragma once

#include <cstdint>
#include <vector>

class TTopic;

class TNavHistory
{
public:
    TNavHistory() = default;

    // The topic follows the current entry and becomes current; what came after is dropped.
    void AddTopic(TTopic* Topic);
    bool CanDoPrev() const { return FIndex > 0; }
    bool CanDoNext() const { return FIndex < FCount - 1; }
    // One entry back or forward, made current; none (and no move) at either end.
    TTopic* PrevTopic();
    TTopic* NextTopic();
    TTopic* CurrentTopic() const;

    int32_t Count() const { return FCount; }
    int32_t Index() const { return FIndex; }
    // Room in the array, which grows 8 entries at a time.
    int32_t Capacity() const { return int32_t(FHistory.size()); }
    TTopic* Item(int32_t Idx) const { return Idx >= 0 && Idx < FCount ? FHistory[size_t(Idx)] : nullptr; }

private:
    std::vector<TTopic*> FHistory;
    int32_t FCount = 0;
    int32_t FIndex = -1;
};

struct THelpViewServices;

// Fills the history entries of the help window's services: a shown topic joins the window's
// history, Back and Forward show its neighbours through the main form without adding them.
void InstallNavigation(THelpViewServices& Services);
