// The pictures of buttons and tool-bar buttons that help macros load from the help file: each
// id names one picture at one index of the shared image lists.
#pragma once

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TMyImageList;

class TButtonImage
{
public:
    TButtonImage(const QString& ImageID = QString(), int32_t ImageIdx = -1) : FImageID(ImageID), FImageIdx(ImageIdx) {}
    const QString& ImageID() const { return FImageID; }
    int32_t ImageIdx() const { return FImageIdx; }

private:
    friend class TButtonImages;
    QString FImageID;
    int32_t FImageIdx;
};

class TButtonImages
{
public:
    TButtonImages();
    ~TButtonImages();

    // The picture BmpName of the help file into ILMenu. A ".bmp" (any case) loses MaskColor ("@":
    // its bottom-left pixel, else an HTML colour text); other formats go in as they are. An id
    // loaded again replaces its picture at the same index. Nothing when there is no picture.
    void LoadImage(const QString& ImageID, const QString& BmpName, const QString& MaskColor);
    // The enabled picture into ILMButtonsE, the disabled one into ILMButtonsD.
    void LoadImage(const QString& ImageID, const QString& EBitmap, const QString& EMaskColor, const QString& DBitmap,
                   const QString& DMaskColor);
    // The entry of that id (any case), else NoButtonImage.
    TButtonImage* FindImage(const QString& ImageID) const;
    // Removes the entries; the image lists stay as they are.
    void Clear();
    int32_t Count() const { return FUserImages.Count(); }

private:
    // The list index of the picture, -1 when the help file has none.
    int32_t LoadInto(TMyImageList* List, int32_t Index, const QString& BmpName, const QString& MaskColor);

    TObjPool<TButtonImage> FUserImages;
    std::unique_ptr<TButtonImage> FKey;
};

extern TButtonImages* MacroButtonImages;
extern TButtonImages* ToolbarButtonImages;
extern TButtonImage* NoButtonImage;

void StartButtonImages();
void DoneButtonImages();
