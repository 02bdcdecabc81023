/*
 * Keeps a list of pictures it does not own, paired with a back pointer in each picture, so that
 * their outputs can be dropped together. Update lists or unlists a picture by its current source
 * kind, and a picture is in one list at most. The mutex must be recursive, because Update and
 * UpdateImages call other locking methods while holding it.
 */
#include "pictures/SerDruckImages.h"

#include "pictures/ImageInfos.h"

#include <algorithm>

TSerDruckImages::~TSerDruckImages()
{
    // Resets the back pointers, so pictures that outlive the list do not point to freed memory.
    Clear();
}

void TSerDruckImages::Add(TImageInfos* Item)
{
    if (!Item)
        return;
    if (Item->FSerDruckListe && Item->FSerDruckListe != this)
        Item->FSerDruckListe->Remove(Item);
    std::lock_guard<std::recursive_mutex> guard(FLock);
    if (std::find(FImages.begin(), FImages.end(), Item) == FImages.end())
        FImages.push_back(Item);
    Item->FSerDruckListe = this;
}

void TSerDruckImages::Remove(TImageInfos* Item)
{
    std::lock_guard<std::recursive_mutex> guard(FLock);
    // A null Item is never listed, so the erase count is 0 and Item is not dereferenced.
    if (std::erase(FImages, Item) > 0 && Item->FSerDruckListe == this)
        Item->FSerDruckListe = nullptr;
}

void TSerDruckImages::Update(TImageInfos* Item)
{
    if (!Item)
        return;
    std::lock_guard<std::recursive_mutex> guard(FLock);
    if (Item->IsSerDruckImage())
        Add(Item);
    else
        Remove(Item);
}

void TSerDruckImages::Clear()
{
    std::lock_guard<std::recursive_mutex> guard(FLock);
    for (TImageInfos* image : FImages)
        if (image->FSerDruckListe == this)
            image->FSerDruckListe = nullptr;
    FImages.clear();
}

void TSerDruckImages::UpdateImages()
{
    // Held throughout, so a picture freed on another thread waits in Remove.
    std::lock_guard<std::recursive_mutex> guard(FLock);
    // Walks a copy, since Invalidate is virtual and may change FImages; Contains then skips
    // pictures that were unlisted along the way.
    const std::vector<TImageInfos*> images = FImages;
    for (TImageInfos* image : images) {
        if (Contains(image))
            image->Invalidate();
    }
}

int32_t TSerDruckImages::Count() const
{
    std::lock_guard<std::recursive_mutex> guard(FLock);
    return static_cast<int32_t>(FImages.size());
}

bool TSerDruckImages::Contains(const TImageInfos* Item) const
{
    std::lock_guard<std::recursive_mutex> guard(FLock);
    return std::find(FImages.begin(), FImages.end(), Item) != FImages.end();
}

