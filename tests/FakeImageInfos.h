/*
 * Supplies a picture class whose content is one integer and a path, so records can be read,
 * written and assigned without image data. TFakePictures installs it as the factory's product and
 * removes the factory again when destroyed.
 */
#pragma once

// A picture stand-in for the record tests: its record is one Integer, and it notes which reader ran.
#include "foundation/Filer.h"
#include "pictures/ImageInfos.h"

#include <QtCore/QString>

#include <memory>

class TFakeImageInfos : public TImageInfos
{
public:
    // Shared by all fakes and not reset by them, so clear it before checking a second read.
    static inline QString LastReader;

    void Assign(const TImageInfos& Source) override
    {
        // The cast is unchecked: Source must be a fake too.
        FValue = static_cast<const TFakeImageInfos&>(Source).FValue;
        FPfad = Source.Pfad();
    }
    // A record holding 0 therefore reads back as an empty picture.
    bool GetEmpty() const override { return FValue == 0; }
    void LoadFromFile(const QString&) override { FValue = 1; }
    void Paint(TMyGraphics*, const TGPRectF&, bool) override {}
    void Read(TReader& Reader, int32_t, bool, bool) override
    {
        LastReader = QStringLiteral("Read");
        FValue = Reader.ReadInteger();
    }
    void ReadBis35(TReader& Reader, int32_t, bool, bool) override
    {
        LastReader = QStringLiteral("ReadBis35");
        FValue = Reader.ReadInteger();
    }
    // The path is not part of the record.
    void Write(TWriter& Writer) const override { Writer.WriteInteger(FValue); }
    QString Pfad() const override { return FPfad; }
    void SetPfad(const QString& Value) override { FPfad = Value; }

    int32_t FValue = 0;
    QString FPfad;
};

// The fake is the program's picture while this lives.
struct TFakePictures
{
    TFakePictures()
    {
        SetImageInfosFactory([] { return std::make_unique<TFakeImageInfos>(); });
    }
    ~TFakePictures() { SetImageInfosFactory({}); }
    TFakePictures(const TFakePictures&) = delete;
    TFakePictures& operator=(const TFakePictures&) = delete;
};
