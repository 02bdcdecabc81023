#include "app/ImageFileInfo.h"

#include "app/DlgOpenFile.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

#include <algorithm>

const QString PictureFilter = QStringLiteral(".jpg.jpeg.png.tif.tiff.bmp");
const QString GraphicFilter = QStringLiteral(".emf.wmf");

namespace {

const QString LayoutExtension = QStringLiteral(".kvl");

std::mutex& HookLock()
{
    static std::mutex Lock;
    return Lock;
}

TLayoutPreviewHook& LayoutHook()
{
    static TLayoutPreviewHook Hook;
    return Hook;
}

// A white 150 x 150 picture with the image fitted into it.
QImage Thumbnail(TGPImage& Source)
{
    QImage Thumb(PreviewThumbSize, PreviewThumbSize, QImage::Format_ARGB32);
    const double W = Source.GetWidth(), H = Source.GetHeight();
    if (W <= 0 || H <= 0)
        return {};
    const double Scale = std::min(PreviewThumbSize / W, PreviewThumbSize / H);
    const float DW = float(W * Scale), DH = float(H * Scale);
    TGPGraphics G(&Thumb);
    G.Clear(0xFFFFFFFF);
    G.SetInterpolationMode(InterpolationModeHighQualityBicubic);
    if (G.DrawImage(&Source, (PreviewThumbSize - DW) / 2, (PreviewThumbSize - DH) / 2, DW, DH) != Ok)
        return {};
    return Thumb;
}

} // namespace

bool ExtensionInFilter(const QString& Ext, const QString& Filter)
{
    if (Ext.size() < 2 || !Ext.startsWith(QLatin1Char('.')))
        return false;
    return Filter.split(QLatin1Char('.'), Qt::SkipEmptyParts).contains(Ext.mid(1));
}

TBFIFileType FileTypeOfExtension(const QString& Ext)
{
    const QString E = Ext.toLower();
    if (E == LayoutExtension)
        return bfftLayout;
    if (ExtensionInFilter(E, PictureFilter))
        return bfftImage;
    if (ExtensionInFilter(E, GraphicFilter))
        return bfftGraphic;
    return bfftUnknown;
}

// ---------------------------------------------------------------- TImageFileInfo

TImageFileInfo::TImageFileInfo(THashFileInfos* List, const QString& FileName)
    : THashFileInfo(List), FFullName(FileName)
{
    AssignPath(FileName);
    const QFileInfo Entry(FileName);
    if (Entry.isFile())
        TakeEntry(Entry);
    else
        FFileDate = QDateTime::currentDateTime();
    Classify();
}

TImageFileInfo::TImageFileInfo(THashFileInfos* List, const QString& FileName, const QFileInfo& Entry)
    : THashFileInfo(List), FFullName(FileName)
{
    AssignPath(FileName);
    TakeEntry(Entry);
    Classify();
}

TImageFileInfo::TImageFileInfo(THashFileInfos* List, const THashFileInfo& Source, const QFileInfo& Entry)
    : THashFileInfo(List, Source), FFullName(Entry.filePath())
{
    TakeEntry(Entry);
    Classify();
}

void TImageFileInfo::TakeEntry(const QFileInfo& Entry)
{
    FFileSize = Entry.size();
    FFileDate = Entry.lastModified();
}

void TImageFileInfo::Classify()
{
    FFileType = FileTypeOfExtension(FFileSuffix);
}

void TImageFileInfo::CreateImage()
{
    if (!FImage.isNull() || FImageState != bfisUnknown)
        return;
    QImage Image;
    const TBFIImageState State = MakePreview(FFileType, FFullName, Image);
    SetImage(State, Image);
}

void TImageFileInfo::SetImage(TBFIImageState State, const QImage& Image)
{
    FImageState = State;
    FImage = State == bfisCreated ? Image : QImage();
}

void TImageFileInfo::DrawImage(QPainter& Canvas, const QRect& Rect) const
{
    const QImage& Picture = FImage.isNull() ? PlaceholderImage(FFileType) : FImage;
    if (Picture.isNull() || Rect.isEmpty())
        return;
    const double Scale = std::min(double(Rect.width()) / Picture.width(), double(Rect.height()) / Picture.height());
    const QSizeF Size(Picture.width() * Scale, Picture.height() * Scale);
    const QRectF Target(Rect.x() + (Rect.width() - Size.width()) / 2, Rect.y() + (Rect.height() - Size.height()) / 2,
                        Size.width(), Size.height());
    Canvas.save();
    Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    Canvas.drawImage(Target, Picture);
    Canvas.restore();
}

void TImageFileInfo::Update(const QFileInfo& Entry)
{
    if (Entry.lastModified() == FFileDate)
        return;
    TakeEntry(Entry);
    if (FImageState != bfisUnknown) {
        FImage = QImage();
        FImageState = bfisUnknown;
    }
}

TBFIImageState MakePreview(TBFIFileType Kind, const QString& FileName, QImage& Image)
{
    Image = QImage();
    switch (Kind) {
    case bfftLayout: {
        TLayoutPreviewHook Hook;
        {
            const std::lock_guard Lock(HookLock());
            Hook = LayoutHook();
        }
        return Hook ? Hook(FileName, Image) : bfisNoImage;
    }
    case bfftImage:
    case bfftGraphic:
    case bfftTexture:
        try {
            TGPImage Source(FileName);
            if (Source.GetLastStatus() != Ok)
                return bfisNoImage;
            Image = Thumbnail(Source);
            return Image.isNull() ? bfisNoImage : bfisCreated;
        } catch (const std::exception&) {
            Image = QImage();
            return bfisNoImage;
        }
    default:
        return bfisNoImage;
    }
}

void SetLayoutPreviewHook(TLayoutPreviewHook Hook)
{
    const std::lock_guard Lock(HookLock());
    LayoutHook() = std::move(Hook);
}

const QImage& PlaceholderImage(TBFIFileType Kind)
{
    static const QImage Pictures[] = {
        QImage(QStringLiteral(":/images/filetype/FILETYPE_UNKNOWN.png")),
        QImage(QStringLiteral(":/images/filetype/FILETYPE_LAYOUT.png")),
        QImage(QStringLiteral(":/images/filetype/FILETYPE_IMAGE.png")),
        QImage(QStringLiteral(":/images/filetype/FILETYPE_GRAPHIC.png")),
    };
    return Pictures[Kind >= bfftLayout && Kind <= bfftGraphic ? Kind : 0];
}

// ---------------------------------------------------------------- TLoadedFiles

QString ExistingSpelling(const QString& Path)
{
    const QFileInfo Info(Path);
    if (Info.exists())
        return Path;
    const QDir Dir = Info.dir();
    for (const QString& Name : Dir.entryList(QDir::Files | QDir::Hidden))
        if (Name.compare(Info.fileName(), Qt::CaseInsensitive) == 0)
            return Dir.filePath(Name);
    return Path;
}

TImageFileInfo* TLoadedFiles::AddNew(const THashFileInfo& Source)
{
    // Remembered names keep their extension in lower case.
    const QFileInfo Entry(ExistingSpelling(Source.Fullname()));
    if (!Entry.isFile())
        return nullptr;
    if (TImageFileInfo* Item = Find(Source.FHashValue)) {
        Item->Update(Entry);
        return Item;
    }
    auto* Item = new TImageFileInfo(this, Source, Entry);
    AddItem(Item);
    return Item;
}

TImageFileInfo* TLoadedFiles::LoadFile(const QString& Folder, const QFileInfo& Entry)
{
    const QString Name = Folder + Entry.fileName();
    if (TImageFileInfo* Item = Find(FileHash(Name))) {
        Item->Update(Entry);
        return Item;
    }
    auto* Item = new TImageFileInfo(this, Name, Entry);
    AddItem(Item);
    return Item;
}

TLoadedFiles* LoadedFiles(TBFIFileType Kind)
{
    static TLoadedFiles Caches[4];
    return Kind >= bfftLayout && Kind <= bfftTexture ? &Caches[Kind - 1] : nullptr;
}

// ---------------------------------------------------------------- TVisibleFiles

THashFileInfos* FavoritenOf(TBFIFileType Kind)
{
    TProgOptionen& Opt = ProgOptionen();
    switch (Kind) {
    case bfftLayout:
        return &Opt.FavLayouts();
    case bfftImage:
        return &Opt.FavImages();
    case bfftGraphic:
        return &Opt.FavGraphics();
    case bfftTexture:
        return &Opt.FavTextures();
    default:
        return nullptr;
    }
}

void TVisibleFiles::Clear()
{
    CreateBitmapThread().Clear();
    FFiles.clear();
}

void TVisibleFiles::Append(TImageFileInfo* Item)
{
    FFiles.push_back(Item);
    if (Item->FImageState == bfisUnknown)
        CreateBitmapThread().Add(Item);
}

void TVisibleFiles::AddDirectory(TBFIFileType Kind, const QString& Folder)
{
    switch (Kind) {
    case bfftLayout:
        AddDirectory(Kind, Folder, QString());
        break;
    case bfftImage:
    case bfftTexture:
        AddDirectory(Kind, Folder, PictureFilter);
        break;
    case bfftGraphic:
        AddDirectory(Kind, Folder, GraphicFilter);
        break;
    default:
        break;
    }
}

void TVisibleFiles::AddDirectory(TBFIFileType Kind, const QString& Folder, const QString& Filter)
{
    TLoadedFiles* Cache = LoadedFiles(Kind);
    THashFileInfos* Favoriten = FavoritenOf(Kind);
    if (!Cache)
        return;
    Clear();
    const QString Dir = Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
    if (Dir.isEmpty())
        return;
    const QFileInfoList Entries = QDir(Dir).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo& Entry : Entries) {
        const QString Name = Entry.fileName().toLower();
        const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
        const QString Ext = Dot < 0 ? QString() : Name.mid(Dot);
        if (Kind == bfftLayout ? Ext != LayoutExtension : !ExtensionInFilter(Ext, Filter))
            continue;
        TImageFileInfo* Item = Cache->LoadFile(Dir, Entry);
        Item->FIstFavorit = Favoriten && Favoriten->HasFile(Item->FHashValue);
        Append(Item);
    }
}

void TVisibleFiles::AddFavoriten(TBFIFileType Kind)
{
    TLoadedFiles* Cache = LoadedFiles(Kind);
    THashFileInfos* Favoriten = FavoritenOf(Kind);
    if (!Cache || !Favoriten)
        return;
    Clear();
    for (int32_t i = 0; i < Favoriten->Count();) {
        TImageFileInfo* Item = Cache->AddNew(*Favoriten->Items(i));
        if (!Item) {
            // Dropped without marking the list changed.
            Favoriten->Delete(i);
            continue;
        }
        Item->FIstFavorit = true;
        Append(Item);
        ++i;
    }
}

void TVisibleFiles::AddHistrory(bool Alle)
{
    Clear();
    THistoryInfos& History = ProgOptionen().History();
    TLoadedFiles* Cache = LoadedFiles(bfftLayout);
    const THashFileInfos& Favoriten = ProgOptionen().FavLayouts();
    for (int32_t i = Alle ? 0 : 1; i < History.Count(); ++i) {
        TImageFileInfo* Item = Cache->AddNew(*History.Infos(i));
        if (!Item)
            continue;
        Item->FIstFavorit = Favoriten.HasFile(Item->FHashValue);
        Append(Item);
    }
}

void TVisibleFiles::RemoveFileInfo(TImageFileInfo* Item)
{
    FFiles.erase(std::remove(FFiles.begin(), FFiles.end(), Item), FFiles.end());
}

TVisibleFiles& VisibleFiles()
{
    static TVisibleFiles Files;
    return Files;
}

// ---------------------------------------------------------------- TCreateBitmap

TCreateBitmap::TCreateBitmap()
{
    // The pictures pass to the main thread under the queue's lock; the main thread's timer takes them.
    FDeliver.setInterval(15);
    QObject::connect(&FDeliver, &QTimer::timeout, [this] { Deliver(); });
}

TCreateBitmap::~TCreateBitmap()
{
    Stop();
}

void TCreateBitmap::Add(TImageFileInfo* Item)
{
    TJob Job;
    Job.Item = Item;
    Job.Cache = dynamic_cast<TLoadedFiles*>(Item->FParent);
    Job.Hash = Item->FHashValue;
    Job.FileName = Item->FileName();
    Job.Kind = Item->FFileType;
    Job.Date = Item->FFileDate;
    const std::lock_guard Lock(FLock);
    for (const TJob& J : FFiles)
        if (J.Item == Item)
            return;
    FFiles.push_back(std::move(Job));
    FWake.notify_all();
    if (!FDeliver.isActive())
        FDeliver.start();
}

void TCreateBitmap::Clear()
{
    const std::lock_guard Lock(FLock);
    FFiles.clear();
    FIndex = 0;
    FOnlyVisible = true;
}

void TCreateBitmap::Remove(TImageFileInfo* Item)
{
    const std::lock_guard Lock(FLock);
    const auto It = std::find_if(FFiles.begin(), FFiles.end(), [Item](const TJob& J) { return J.Item == Item; });
    if (It == FFiles.end())
        return;
    if (It - FFiles.begin() < FIndex)
        --FIndex;
    FFiles.erase(It);
}

void TCreateBitmap::Scrolled()
{
    const std::lock_guard Lock(FLock);
    FIndex = 0;
    FOnlyVisible = true;
}

int32_t TCreateBitmap::Count() const
{
    const std::lock_guard Lock(FLock);
    return int32_t(FFiles.size());
}

void TCreateBitmap::Stop()
{
    {
        const std::lock_guard Lock(FLock);
        FTerminated = true;
        FWake.notify_all();
    }
    wait();
}

bool TCreateBitmap::NextItem(TJob& Job)
{
    const auto Take = [this, &Job](size_t Idx) {
        Job = std::move(FFiles[Idx]);
        FFiles.erase(FFiles.begin() + qsizetype(Idx));
    };
    while (size_t(FIndex) < FFiles.size()) {
        if (!FOnlyVisible) {
            Take(0);
            return true;
        }
        if (FFiles[size_t(FIndex)].Item->FTileVisible.load()) {
            Take(size_t(FIndex));
            if (size_t(FIndex) >= FFiles.size()) {
                FIndex = 0;
                FOnlyVisible = false;
            }
            return true;
        }
        if (size_t(++FIndex) >= FFiles.size()) {
            FIndex = 0;
            FOnlyVisible = false;
        }
    }
    return false;
}

void TCreateBitmap::run()
{
    for (;;) {
        TJob Job;
        {
            std::unique_lock Lock(FLock);
            while (!FTerminated && !NextItem(Job))
                FWake.wait(Lock);
            if (FTerminated)
                return;
            FBusy = true;
        }
        QImage Image;
        const TBFIImageState State = MakePreview(Job.Kind, Job.FileName, Image);
        const std::lock_guard Lock(FLock);
        FMade.push_back({std::move(Job), State, std::move(Image)});
        FBusy = false;
    }
}

void TCreateBitmap::Deliver()
{
    std::vector<TMade> Made;
    {
        const std::lock_guard Lock(FLock);
        Made.swap(FMade);
        if (FFiles.empty() && !FBusy)
            FDeliver.stop();
    }
    // Each item is found again by its hash: it may have left its cache meanwhile.
    for (const TMade& M : Made) {
        TImageFileInfo* Item = M.Job.Cache ? M.Job.Cache->Find(M.Job.Hash) : nullptr;
        if (!Item || Item->FImageState != bfisUnknown || Item->FFileDate != M.Job.Date)
            continue;
        Item->SetImage(M.State, M.Image);
        if (M.State == bfisCreated && Item->FFrame)
            Item->FFrame->update();
    }
}

TCreateBitmap& CreateBitmapThread()
{
    static TCreateBitmap Thread;
    if (!Thread.isRunning() && !Thread.isFinished())
        Thread.start(QThread::LowPriority);
    return Thread;
}
