// The picture of a fill or field as the fills see it: an original picture, its
// filter chain and output, read, written and painted as a whole.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class TMyGraphics;
class TReader;
class TWriter;

class TImageInfos
{
public:
    virtual ~TImageInfos() = default;

    // Copies original, output settings and filter chain.
    virtual void Assign(const TImageInfos& Source) = 0;
    // True when no picture is loaded.
    virtual bool GetEmpty() const = 0;
    virtual void LoadFromFile(const QString& Filename) = 0;
    // Paints the output into OutRect; Preview selects the faster quality.
    virtual void Paint(TMyGraphics* Graphics, const TGPRectF& OutRect, bool Preview) = 0;
    // The picture record of a file of version FileVers; ReadBis35 for files up to version 35.
    virtual void Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos) = 0;
    virtual void ReadBis35(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos) = 0;
    virtual void Write(TWriter& Writer) const = 0;
    // The stored folder of the picture file (the file name stays).
    virtual QString Pfad() const = 0;
    virtual void SetPfad(const QString& Value) = 0;
    // Drops the cached output, so the next paint builds it again.
    virtual void Invalidate() {}
    // True when the source is a serial-print data field.
    virtual bool IsSerDruckImage() const { return false; }
};

// An empty picture of the kind the program installed.
std::unique_ptr<TImageInfos> CreateImageInfos();

// Installs the maker of pictures; an empty function restores the built-in
// one, which holds no picture and raises the filer's errors on reading or
// writing a picture record.
using TImageInfosFactory = std::function<std::unique_ptr<TImageInfos>()>;
void SetImageInfosFactory(TImageInfosFactory Factory);
