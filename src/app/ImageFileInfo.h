// What feeds the tiles of the open-file dialog: a remembered file with its preview picture, the
// per-kind caches, the list of items shown and the thread that makes the previews.
#pragma once

#include "app/PreviewImage.h"
#include "app/ProgOptionen.h"

#include <QtCore/QDateTime>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class QFileInfo;
class QPainter;
class QRect;
class TFraOpenFile;

enum TBFIFileType : int32_t
{
    bfftUnknown = 0,
    bfftLayout = 1,
    bfftImage = 2,
    bfftGraphic = 3,
    bfftTexture = 4,
};

// The picture extensions, each with its dot.
extern const QString PictureFilter;
extern const QString GraphicFilter;
// Whether the lower-case extension (with its dot) is one of the filter's extensions.
bool ExtensionInFilter(const QString& Ext, const QString& Filter);
TBFIFileType FileTypeOfExtension(const QString& Ext);

class TImageFileInfo : public THashFileInfo
{
public:
    // Size and date from the file; a missing file has size 0 and the date now.
    TImageFileInfo(THashFileInfos* List, const QString& FileName);
    TImageFileInfo(THashFileInfos* List, const QString& FileName, const QFileInfo& Entry);
    TImageFileInfo(THashFileInfos* List, const THashFileInfo& Source, const QFileInfo& Entry);

    // Makes the preview picture on this thread when none was tried yet.
    void CreateImage();
    // The picture, or the placeholder of the kind, fitted into the rectangle.
    void DrawImage(QPainter& Canvas, const QRect& Rect) const;
    // A new date takes size and date and drops a preview that was tried.
    void Update(const QFileInfo& Entry);
    // Installs a picture made elsewhere.
    void SetImage(TBFIImageState State, const QImage& Image);
    // The file as it is spelt on disk (Fullname has the extension in lower case).
    const QString& FileName() const { return FFullName; }

    TBFIFileType FFileType = bfftUnknown;
    bool FIstFavorit = false;
    int64_t FFileSize = 0;
    QDateTime FFileDate;
    TBFIImageState FImageState = bfisUnknown;
    QImage FImage;
    TFraOpenFile* FFrame = nullptr;
    // Whether the tile lies in the visible part of its area; true without a tile. The preview thread
    // reads it.
    std::atomic<bool> FTileVisible{true};

private:
    void TakeEntry(const QFileInfo& Entry);
    void Classify();

    QString FFullName;
};

// The path of an existing file whose name differs only in case, else Path itself.
QString ExistingSpelling(const QString& Path);

// The preview of a file of a kind: bfisCreated with a 150 x 150 picture, else bfisNoImage. Layouts go
// through the layout preview hook. Safe on any thread.
TBFIImageState MakePreview(TBFIFileType Kind, const QString& FileName, QImage& Image);
// The routine that reads a layout's preview (the layout file's reader); none gives bfisNoImage.
using TLayoutPreviewHook = std::function<TBFIImageState(const QString& FileName, QImage& Image)>;
void SetLayoutPreviewHook(TLayoutPreviewHook Hook);
// The placeholder of a kind, 150 x 150 pixels.
const QImage& PlaceholderImage(TBFIFileType Kind);

// A cache of items by the hash of the full name; items stay until program end.
class TLoadedFiles : public THashFileInfos
{
public:
    TLoadedFiles() : THashFileInfos(QString()) {}

    // The cached item of an existing file, updated, or a new one; none for a missing file.
    TImageFileInfo* AddNew(const THashFileInfo& Source);
    TImageFileInfo* LoadFile(const QString& Folder, const QFileInfo& Entry);
    TImageFileInfo* Find(int32_t Hash) const { return static_cast<TImageFileInfo*>(FindFile(Hash)); }
};

// The cache of a kind: layouts, pictures, vector graphics, texture pictures; none for others.
TLoadedFiles* LoadedFiles(TBFIFileType Kind);

// The items shown, in display order; refers to cached items.
class TVisibleFiles : public THashFileInfos
{
public:
    TVisibleFiles() : THashFileInfos(QString()) {}

    void AddDirectory(TBFIFileType Kind, const QString& Folder);
    void AddDirectory(TBFIFileType Kind, const QString& Folder, const QString& Filter);
    void AddFavoriten(TBFIFileType Kind);
    // From the most recent entry when Alle, else from the second (the first is the open layout).
    void AddHistrory(bool Alle);

    int32_t Count() const { return int32_t(FFiles.size()); }
    TImageFileInfo* Items(int32_t Idx) const { return FFiles[size_t(Idx)]; }
    void RemoveFileInfo(TImageFileInfo* Item);
    void Clear();

private:
    void Append(TImageFileInfo* Item);

    std::vector<TImageFileInfo*> FFiles;
};

TVisibleFiles& VisibleFiles();
// The favourite list of a kind; none for bfftUnknown.
THashFileInfos* FavoritenOf(TBFIFileType Kind);

// Makes the previews of queued items, visible tiles first, and hands each picture to the main
// thread, which installs it in its item and repaints the tile.
class TCreateBitmap : public QThread
{
public:
    TCreateBitmap();
    ~TCreateBitmap() override;

    // Queues the item (once) and wakes the thread.
    void Add(TImageFileInfo* Item);
    void Clear();
    void Remove(TImageFileInfo* Item);
    // Looks for visible tiles from the front again.
    void Scrolled();
    // Ends the thread and waits for it.
    void Stop();
    int32_t Count() const;

protected:
    void run() override;

private:
    struct TJob
    {
        TImageFileInfo* Item = nullptr;
        TLoadedFiles* Cache = nullptr;
        int32_t Hash = 0;
        QString FileName;
        TBFIFileType Kind = bfftUnknown;
        QDateTime Date;
    };
    struct TMade
    {
        TJob Job;
        TBFIImageState State = bfisNoImage;
        QImage Image;
    };
    bool NextItem(TJob& Job);
    // On the main thread: installs the pictures made so far.
    void Deliver();

    std::vector<TJob> FFiles;
    std::vector<TMade> FMade;
    QTimer FDeliver;
    bool FBusy = false;
    mutable std::mutex FLock;
    std::condition_variable FWake;
    int32_t FIndex = 0;
    bool FOnlyVisible = true;
    bool FTerminated = false;
};

// The process-wide preview thread, started on first use.
TCreateBitmap& CreateBitmapThread();
