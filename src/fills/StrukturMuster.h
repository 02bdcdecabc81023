// The structure library: pictures tiled over a filled area as a surface, loaded from the
// structures folder at start-up and carried whole in the layout file when a fill uses them.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class QCollator;
class TDrawGrid;
class TGPBrush;
class TGPGraphics;
class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TStrings;
class TWriter;
template <class T> class TObjPool;

class TStruktur
{
public:
    // No picture: a transparent brush that paints nothing (NoStructure).
    TStruktur();
    // One entry of the structures section, after its leading Boolean.
    explicit TStruktur(TReader& Reader);
    // The whole file; EFileError when it cannot be read.
    explicit TStruktur(const QString& Filename);
    ~TStruktur();
    TStruktur(const TStruktur&) = delete;
    TStruktur& operator=(const TStruktur&) = delete;

    // The tiling brush, made at creation; bytes that are no picture give a transparent brush.
    TGPBrush* Brush() const { return FBrush.get(); }
    uint32_t Hash() const { return FHash; }
    // Byte count of the picture bytes.
    int32_t Size() const { return FSize; }
    // File name with extension; empty for a structure taken from a layout.
    const QString& Name() const { return FName; }
    const QByteArray& Bytes() const { return FImgStream; }
    bool Used() const { return FUsed; }
    void SetUsed(bool Value) { FUsed = Value; }

    // The picture stretched into Rect; nothing when the bytes are no picture.
    void Draw(TMyGraphics* Graphics, const TGPRectF& Rect) const;
    // Kippen lays the tiles on their side. NoStructure paints nothing.
    void Fill(TGPGraphics* Graphics, const TGPRectF& Rect, bool Kippen) const;
    void Fill(TGPGraphics* Graphics, const TGPGraphicsPath* Path, bool Kippen) const;

    // One structures-section entry when Used is set; nothing otherwise.
    void Write(TWriter& Writer) const;
    // Hash, then byte count (Integer 0 for NoStructure).
    void WriteIdent(TWriter& Writer) const;

private:
    friend class TStrukturen;
    void MakeBrush();

    QString FName;
    uint32_t FHash = 0;
    QByteArray FImgStream;
    int32_t FSize = 0;
    bool FHasStream = false;
    std::unique_ptr<TGPBrush> FBrush;
    bool FUsed = false;
};

class TStrukturen
{
public:
    TStrukturen();
    ~TStrukturen();
    TStrukturen(const TStrukturen&) = delete;
    TStrukturen& operator=(const TStrukturen&) = delete;

    // Duplicates are allowed.
    void AddItem(std::unique_ptr<TStruktur> Item);
    // EFileError when the file cannot be read.
    TStruktur* AddItem(const QString& Filename);
    // The structures in name order, each with its name, for the structure grid.
    void FillItems(TStrings& Items) const;
    // The structures in name order as the objects of row 0, one column each, and the grid shown;
    // an empty library hides the grid. Lives with the widgets (fills/ui).
    void FillGrid(TDrawGrid* Grid) const;
    // NoStructure for hash or size 0 and for an identity the library lacks.
    TStruktur* GetItem(uint32_t Hash, uint32_t Size) const;
    TStruktur* GetItem(TReader& Reader) const;
    TStruktur* GetItem(const TStruktur* Struktur) const;
    int32_t Count() const;

    // Empties the library and takes the files of Path (not its sub-folders) whose
    // extension, in any case, is one of Suffixe; a file that cannot be read is skipped.
    void Load(const QString& Path, const QStringList& Suffixe);
    void ResetUsed();

    // The structures section of the layout file: the used structures.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    void Add(std::unique_ptr<TStruktur> Item);
    TStruktur* Lookup(uint32_t Hash, uint32_t Size) const;

    std::unique_ptr<TObjPool<TStruktur>> FHashList;
    std::unique_ptr<TObjPool<TStruktur>> FNameList;
    std::unique_ptr<TStruktur> FKey;
    std::unique_ptr<QCollator> FCollator;
};

// The program's library and its stand-in for no structure (paints nothing, in neither list).
extern TStrukturen* const StructureLibrary;
extern TStruktur* const NoStructure;
