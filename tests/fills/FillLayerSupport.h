// Layers of fills for tests: a grid pattern kind of squares, registered in the kind table
// under one tag for the lifetime of a TTestGridKind, and the program's structure library
// holding one striped structure.
#pragma once

#include "foundation/Filer.h"
#include "fills/PatternTypes.h"
#include "fills/StrukturMuster.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

// Each element is an upright square with side FSize, centred on the point it is given. It can be
// added to a path for another fill, or painted directly in FColor.
class TTestGrid : public TPatternRepeat
{
public:
    static constexpr TPatternType Tag = ptTexturen;

    TTestGrid(bool CanFill, float Size, ARGB Color) : TPatternRepeat(Tag, CanFill), FSize(Size), FColor(Color)
    {}

    float Size() const { return FSize; }
    ARGB Color() const { return FColor; }

    // A source of another kind hands over only what the base class takes; size and colour then
    // keep their values.
    void AssignValues(const TPatternBasic* Source) override
    {
        TPatternRepeat::AssignValues(Source);
        if (const auto* grid = dynamic_cast<const TTestGrid*>(Source)) {
            FSize = grid->FSize;
            FColor = grid->FColor;
        }
    }
    // Reads in the order Write uses: the base values, the size, then the colour. A change to one
    // needs the same change in the other.
    void ReadValues(TReader& Reader) override
    {
        TPatternRepeat::ReadValues(Reader);
        FSize = float(Reader.ReadFloat());
        FColor = ARGB(Reader.ReadInt64());
    }
    void Write(TWriter& Writer) const override
    {
        TPatternRepeat::Write(Writer);
        Writer.WriteFloat(FSize);
        // Widened to 64 bits because an opaque colour does not fit a signed 32-bit integer:
        // 0xFF000000 is 4278190080, above the limit of 2147483647.
        Writer.WriteInteger(int64_t(FColor));
    }
    void AddElementPath(const TGPPointF& Center, TGPGraphicsPath* Path) override
    {
        // The centre is moved back by half the side: centre (100, 50) with size 60 gives a
        // rectangle from (70, 20) to (130, 80).
        Path->AddRectangle(TGPRectF{Center.X - FSize / 2, Center.Y - FSize / 2, FSize, FSize});
    }
    void DrawElement(TMyGraphics* Graphics, TGPGraphicsPath*, const TGPPointF& Center) override
    {
        const TGPSolidBrush brush(FColor);
        Graphics->FillRectangle(&brush, TGPRectF{Center.X - FSize / 2, Center.Y - FSize / 2, FSize, FSize});
    }
    // Starts at 0,0 and not around a centre, so it tells the extent of an element, not its place.
    TGPRectF ElementBounds() const override { return TGPRectF{0, 0, FSize, FSize}; }

private:
    float FSize;
    ARGB FColor;
};

// Must be alive while a test grid is read or cloned through the kind table.
struct TTestGridKind
{
    // ReplacePatternKind hands back the entry it displaces, which is kept for the destructor. The
    // new entry holds two functions, one to read a grid and one to copy it; both start from a
    // blank grid of size 0 and then fill in its values.
    TTestGridKind()
        : FSaved(ReplacePatternKind(TTestGrid::Tag, {[](TReader& Reader) {
                                                         TPatternBasicPtr grid(new TTestGrid(false, 0, 0));
                                                         grid->ReadValues(Reader);
                                                         return grid;
                                                     },
                                                     [](const TPatternBasic& Source) {
                                                         TPatternBasicPtr grid(new TTestGrid(false, 0, 0));
                                                         grid->AssignValues(&Source);
                                                         return grid;
                                                     }}))
    {}
    // Gives the tag back to the kind it had.
    ~TTestGridKind() { ReplacePatternKind(TTestGrid::Tag, std::move(FSaved)); }
    // A copy would put the saved entry back a second time.
    TTestGridKind(const TTestGridKind&) = delete;
    TTestGridKind& operator=(const TTestGridKind&) = delete;

private:
    TPatternKindEntry FSaved;
};

// A 4 x 2 picture: two columns of Left, then two of Right.
inline QByteArray StripesPng(ARGB Left = 0xFFFF0000, ARGB Right = 0xFF0000FF)
{
    // This format stores colours without multiplying them by alpha, and PNG is lossless, so a
    // half-transparent stripe comes back with the exact value given.
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, x < 2 ? Left : Right);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Writes Bytes to Name, making its folder.
inline void WriteFile(const QString& Name, const QByteArray& Bytes)
{
    QDir().mkpath(QFileInfo(Name).path());
    QFile file(Name);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// The program's structure library holding one striped structure while it lives; empty after.
class TOneStructure
{
public:
    explicit TOneStructure(const QByteArray& Png = StripesPng())
    {
        QFile file(FDir.filePath("streifen.png"));
        file.open(QIODevice::WriteOnly);
        file.write(Png);
        // Closed before loading, so that the whole picture is on disk when the library reads the
        // folder.
        file.close();
        StructureLibrary->Load(FDir.path(), {QStringLiteral("png")});
        TStringList items;
        StructureLibrary->FillItems(items);
        // With no item or several, FStructure stays null, which a test can check before using it.
        if (items.Count() == 1)
            FStructure = static_cast<TStruktur*>(items.Objects(0));
    }
    // Loading an empty folder drops the structure, so a pointer from Structure() must not be used
    // after this. Both folders still exist here, since members are destroyed after the destructor
    // body.
    ~TOneStructure() { StructureLibrary->Load(FEmpty.path(), {QStringLiteral("png")}); }
    TOneStructure(const TOneStructure&) = delete;
    TOneStructure& operator=(const TOneStructure&) = delete;

    TStruktur* Structure() const { return FStructure; }

private:
    QTemporaryDir FDir;
    QTemporaryDir FEmpty;
    TStruktur* FStructure = nullptr;
};
