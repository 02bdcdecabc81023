// The pictures whose file name comes from a serial-print data field; their
// output is dropped whenever the current record changes.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

class TImageInfos;

class TSerDruckImages
{
public:
    TSerDruckImages() = default;
    // The pictures still listed forget the list.
    ~TSerDruckImages();
    TSerDruckImages(const TSerDruckImages&) = delete;
    TSerDruckImages& operator=(const TSerDruckImages&) = delete;

    // Appends the picture unless it is listed already; a picture is in one list at a time, which
    // it remembers (TImageInfos::SerDruckListe).
    void Add(TImageInfos* Item);
    // Takes the picture out without freeing it; an unlisted one changes nothing.
    void Remove(TImageInfos* Item);
    // Lists or unlists the picture as its source kind now says.
    void Update(TImageInfos* Item);
    // Empties the list; the pictures stay their owners'.
    void Clear();
    // Invalidate on every listed picture, in list order.
    void UpdateImages();

    int32_t Count() const;
    bool Contains(const TImageInfos* Item) const;

private:
    mutable std::recursive_mutex FLock;
    std::vector<TImageInfos*> FImages;
};

// The current document's list: where a picture that is in no list yet registers.
TSerDruckImages& SerDruckImages();
