/*
 * Fetches the list of texture packages on one worker and lets the user tick packages that a second
 * worker downloads, unpacks and registers. The package list is shared by the whole program: free
 * functions start, cancel and join its fetch, and Execute copies the finished list into a new
 * dialog. Inside the dialog, workers touch no widget; they post queued calls that run on the GUI
 * thread, while atomics carry cancellation and progress. A package passes from a spool file
 * through a staging folder to the texture folder, and its pictures then enter TextureLibrary.
 */
#include "app/DlgTextureDownload.h"

#include "app/ProgOptionen.h"
#include "controls/FrmStatus.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/HTTPClient.h"
#include "foundation/HelpContexts.h"
#include "foundation/MyMemIniFile.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/win/AnsiCodePage.h"
#include "platform/win/RegistryStore.h"
#include "platform/zip/ZipReader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Section of the marks file in which each package announced before has a true entry under its
// name.
const QString SecTextureDownload = QStringLiteral("Texturen");

// State of the shared list. Started and Filled both false means there is no list, Started alone
// means a fetch is under way or ending after a cancel, and both true means Items can be read. Lock
// guards everything but Cancel, which the worker polls without it.
struct TPackageList
{
    // A fetch still running at program end is cancelled and waited for.
    ~TPackageList()
    {
        // The join has to happen in the destructor's body, while Lock and Items still exist,
        // because the worker uses both at its end. Setting Cancel first keeps the wait short.
        Cancel = true;
        if (Worker.joinable())
            Worker.join();
    }
    std::atomic<bool> Cancel{false};
    std::mutex Lock;
    std::thread Worker;
    bool Started = false;
    bool Filled = false;
    std::vector<TTexturePackage> Items;
};

// Constructed on first use; the worker's lambda reaches the same object through this call instead
// of capturing a reference.
TPackageList& Packages()
{
    static TPackageList list;
    return list;
}

// Leaves Items empty when the fetch fails, so a failed fetch and a server without packages look
// the same to the caller. Packages start as not new; Execute decides that later.
void FillPackages(std::vector<TTexturePackage>& Items, const std::atomic<bool>* Cancel = nullptr)
{
    TStringList names;
    Items.clear();
    if (GetOnlineTexturePackages(names, Cancel))
        for (int32_t i = 0; i < names.Count(); ++i)
            Items.push_back({names.Strings(i), false});
}

// A member name that stays inside the folder it is extracted to.
bool IsSafeMemberName(const QString& Name)
{
    // Refuses rooted names such as "/a.bmp", drive names such as "C:a.bmp", and a backslash
    // anywhere, since Windows reads it as a separator that the split below would not see.
    if (Name.isEmpty() || Name.startsWith(u'/') || Name.contains(u'\\') || Name.contains(QChar(0)) ||
        (Name.size() >= 2 && Name[1] == u':'))
        return false;
    // Every part between slashes must be a real name. "a/../b.bmp" fails on its second part, and
    // "a//b.bmp" or "a/" fails on an empty one.
    for (const QString& part : Name.split(u'/'))
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    return true;
}

// Stricter than a member name: no separators at all, because the package name itself becomes the
// name of the description file and of the requested ZIP.
bool IsPlainPackageName(const QString& Name)
{
    return !Name.isEmpty() && Name != QLatin1String(".") && Name != QLatin1String("..") && !Name.contains(u'/') &&
           !Name.contains(u'\\') && !Name.contains(QChar(0));
}

// Whole megabytes, rounded up.
QString Megabytes(int64_t Bytes)
{
    // Adding one byte less than a megabyte before the integer division rounds up: 1048576 bytes
    // give 1, 1048577 give 2, and 0 stays 0. A file just over a limit is thus not reported as
    // being exactly at it.
    return QString::number((Bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// The cause of a failed transfer in German.
QString TransferCause(const EHTTPError& E)
{
    // A positive status means the server answered, so its code is named, for example 404.
    // Otherwise the exception's own text is used, with a general word when that is empty.
    if (E.Status() > 0)
        return QStringLiteral("Der Server meldet den Fehler %1").arg(E.Status());
    return E.Message().isEmpty() ? QStringLiteral("Übertragungsfehler") : E.Message();
}

// The caller takes ownership; the callers here hold the result in a unique_ptr, so it is deleted
// before an Owner passed along.
TExtDialog* TextureMessage(QObject* Owner, TMsgDlgType Type, const QString& Title, const QStringList& Info)
{
    auto* dlg = new TExtDialog(Owner);
    dlg->DialogType = Type;
    dlg->Title = Title;
    dlg->Info = Info;
    dlg->Position = poActiveCenter;
    return dlg;
}

} // namespace

// The dialog's workers: one download run and one description fetch at a time. Their results come
// back to the GUI thread as queued calls on the dialog, which are dropped with it.
struct TDlgTextureDownload::TWork
{
    // Cancel, Percent and InfoCancel cross between threads and are atomic. The plain members
    // Downloading, CloseWith, InfoLoading and InfoFailure are used on the GUI thread only and must
    // stay that way.
    std::atomic<bool> Cancel{false};
    // -1 means that no percentage is known yet; the progress timer then leaves the bar alone.
    std::atomic<int32_t> Percent{-1};
    std::thread Download;
    bool Downloading = false;
    int CloseWith = -1; // a close asked for during the download
    QTimer Progress;

    std::atomic<bool> InfoCancel{false};
    std::thread Info;
    bool InfoLoading = false;
    std::vector<QString> InfoFailure; // by index; the cause of a failed fetch

    // Both flags are set before the first join so that the two workers wind down at the same time.
    // As the dialog owns this object, the joins happen before its QObject part is destroyed, so a
    // worker can still post to the dialog until it ends.
    ~TWork()
    {
        Cancel = true;
        InfoCancel = true;
        if (Download.joinable())
            Download.join();
        if (Info.joinable())
            Info.join();
    }
};

// Begins the fetch unless one has been started or the list is already there. Calling it repeatedly
// is harmless: a filled list keeps Started true and is used again until DropTexturePackages clears
// it.
void StartCheckTexture()
{
    TPackageList& list = Packages();
    std::unique_lock<std::mutex> lock(list.Lock);
    if (list.Started)
        return;
    // A cancelled fetch may still be ending.
    std::thread ended = std::move(list.Worker);
    // The lock must be released before the join: the ending worker takes the same lock to store
    // its result, and holding it here would block both threads for good.
    lock.unlock();
    if (ended.joinable())
        ended.join();
    lock.lock();
    // Another caller may have started a fetch while the lock was free, so the flag is asked again.
    // Without this, a joinable Worker could be overwritten, which ends the program.
    if (list.Started)
        return;
    list.Started = true;
    // Reset before the new thread exists; a flag left over from the last cancel would make the
    // fetch discard its own result.
    list.Cancel = false;
    list.Worker = std::thread([] {
        std::vector<TTexturePackage> items;
        TPackageList& l = Packages();
        // Fetches into a local vector without the lock, so CheckTextureDone can be polled from the
        // GUI thread during the network request without waiting.
        FillPackages(items, &l.Cancel);
        const std::lock_guard<std::mutex> inner(l.Lock);
        // A cancelled fetch leaves no list: the next start fetches anew.
        if (l.Cancel) {
            l.Started = false;
            return;
        }
        l.Items = std::move(items);
        l.Filled = true;
    });
}

// Blocks until the worker has ended. When the fetch notices the flag, Started goes back to false
// and a later start can fetch again.
void CancelCheckTexture()
{
    Packages().Cancel = true;
    JoinCheckTexture();
}

// Joins first, so that a fetch still running cannot fill the list again after it was cleared. It
// does not cancel, so the call lasts as long as that fetch.
void DropTexturePackages()
{
    JoinCheckTexture();
    TPackageList& list = Packages();
    const std::lock_guard<std::mutex> lock(list.Lock);
    list.Started = false;
    list.Filled = false;
    list.Items.clear();
}

// The three texts follow the order of the three %s in Execute's question. For 3 packages they are
// "wurden 3 neue", an empty text and "die Pakete".
QStringList TextureAnnouncement(int32_t Count)
{
    if (Count == 1)
        return {QStringLiteral("wurde ein neues"), QStringLiteral("s"), QStringLiteral("das Paket")};
    return {QStringLiteral("wurden %1 neue").arg(Count), QString(), QStringLiteral("die Pakete")};
}

// Also true when nothing is started, which is the state a cancelled fetch leaves behind. Someone
// waiting therefore stops, and asks TexturePackagesListed whether a list really came.
bool CheckTextureDone()
{
    TPackageList& list = Packages();
    const std::lock_guard<std::mutex> lock(list.Lock);
    return !list.Started || list.Filled;
}

bool TexturePackagesListed()
{
    TPackageList& list = Packages();
    const std::lock_guard<std::mutex> lock(list.Lock);
    return list.Filled;
}

// Moves the thread out under the lock and joins it outside, since the worker needs the lock to
// finish. A second caller finds an empty thread and returns at once.
void JoinCheckTexture()
{
    std::thread worker;
    {
        TPackageList& list = Packages();
        const std::lock_guard<std::mutex> lock(list.Lock);
        worker = std::move(list.Worker);
    }
    if (worker.joinable())
        worker.join();
}

// Drops control characters and the marks that change writing direction, which could make a name in
// a message read differently from the name on disk. The result may be empty or equal to another
// member's name, so it has to be checked after cleaning.
QString CleanMemberName(const QString& Name)
{
    QString clean;
    clean.reserve(Name.size());
    for (const QChar c : Name) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
        const bool direction = u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
        if (!control && !direction)
            clean += c;
    }
    return clean;
}

namespace {

// Works in three passes: check all entries, unpack all into a staging folder, then move them into
// place. The first pass writes nothing, so a refused package leaves the disk untouched. Problems
// are thrown as EFileError, and Pictures is appended to, not cleared.
void ExtractOpenedPackage(const TZipReader& zip, const QString& Folder, QStringList& Pictures)
{
    const auto entries = zip.Entries();
    if (int64_t(entries.size()) > MaxTextureMembers)
        throw EFileError(QStringLiteral("Das Paket enthält %1 Dateien; erlaubt sind höchstens %2.")
                             .arg(entries.size())
                             .arg(MaxTextureMembers));
    int64_t total = 0;
    std::vector<QString> names;
    std::set<QString> seen;
    for (const TZipReader::TEntry& e : entries) {
        const QString name = CleanMemberName(e.Name);
        if (!e.Regular)
            throw EFileError(QStringLiteral("Das Paket enthält einen Eintrag, der keine Datei ist (\"%1\").").arg(name));
        // Tests the cleaned name, the one used for writing. Two entries "a.bmp", one of them with
        // a tab inside, both become "a.bmp", and the second is refused as a duplicate instead of
        // replacing the first.
        if (!IsSafeMemberName(name) || !seen.insert(name).second)
            throw EFileError(QStringLiteral("Das Paket enthält einen unzulässigen Dateinamen (\"%1\").").arg(name));
        // Has to come before the sum: a negative size would lower the total and let the other
        // members exceed the limit.
        if (e.Size < 0)
            throw EFileError(QStringLiteral("Das Paket ist beschädigt (\"%1\" ohne Größe).").arg(name));
        if (e.Size > MaxTextureMemberSize)
            throw EFileError(QStringLiteral("Die Datei \"%1\" des Paketes ist %2 MB groß; erlaubt sind höchstens %3 MB.")
                                 .arg(name, Megabytes(e.Size), Megabytes(MaxTextureMemberSize)));
        total += e.Size;
        names.push_back(name);
    }
    if (total > MaxTexturePackageSize)
        throw EFileError(QStringLiteral("Das Paket ist entpackt %1 MB groß; erlaubt sind höchstens %2 MB.")
                             .arg(Megabytes(total), Megabytes(MaxTexturePackageSize)));
    QString folder = Folder;
    // Paths below are built by plain concatenation, so the separator must be there.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // Every member comes out into a hidden folder first; only a whole package is moved into place.
    const bool existed = QFileInfo(folder).isDir();
    QDir().mkpath(folder);
    // Cleans up on every way out, exceptions included: the staging folder goes with its contents,
    // then the target folder if this call created it. rmdir removes only an empty folder, so files
    // in it are never lost.
    struct TStaging
    {
        QTemporaryDir Dir;
        QString Folder;
        bool Existed;
        ~TStaging()
        {
            Dir.remove();
            if (!Existed)
                QDir().rmdir(Folder);
        }
    } staging{QTemporaryDir(folder + QStringLiteral(".Entpacken-XXXXXX")), folder, existed};
    if (!staging.Dir.isValid())
        throw EFileError(QStringLiteral("Im Verzeichnis \"%1\" kann nichts angelegt werden.").arg(folder));
    int64_t read = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Staged files are named by their index, so "sub/a.bmp" needs no subfolder yet. Staging
        // lies inside the target folder, which lets the later rename stay on one volume.
        QFile out(staging.Dir.filePath(QString::number(i)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(folder + names[i]));
        // The callback can only return false to stop, so these flags keep the reason. They are
        // asked before ok; otherwise a full disk would be reported as a damaged package.
        bool tooLarge = false, writeFailed = false;
        const bool ok = zip.ReadIndexTo(int64_t(i), MaxTextureMemberSize, [&](const char* Data, int64_t Size) {
            // The bytes read count, whatever the directory claimed.
            read += Size;
            if (read > MaxTexturePackageSize) {
                tooLarge = true;
                return false;
            }
            writeFailed = out.write(Data, Size) != Size;
            return !writeFailed;
        });
        if (tooLarge)
            throw EFileError(QStringLiteral("Das Paket ist entpackt %1 MB groß; erlaubt sind höchstens %2 MB.")
                                 .arg(Megabytes(read), Megabytes(MaxTexturePackageSize)));
        // QFile buffers its output, so a write error may not show until the flush.
        if (writeFailed || (ok && !out.flush()))
            throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(folder + names[i]));
        if (!ok)
            throw EFileError(QStringLiteral("Das Paket ist beschädigt (\"%1\" lässt sich nicht entpacken).").arg(names[i]));
    }
    // From here on the target folder is kept, even when the archive had no entries or a move
    // fails.
    staging.Existed = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString target = folder + names[i];
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::rename does not overwrite, so a file from an earlier installation has to be
        // removed first.
        QFile::remove(target);
        if (!QFile::rename(staging.Dir.filePath(QString::number(i)), target))
            throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(target));
        // Text files are installed too but not reported, as the caller enters every name in
        // Pictures into the texture library.
        if (!names[i].endsWith(QLatin1String(".txt")))
            Pictures << target;
    }
}

} // namespace

void ExtractTexturePackage(const QByteArray& Zip, const QString& Folder, QStringList& Pictures)
{
    TZipReader zip;
    if (!zip.OpenBuffer(Zip))
        throw EFileError(QStringLiteral("Das Paket ist kein lesbares ZIP-Archiv."));
    ExtractOpenedPackage(zip, Folder, Pictures);
}

// Reads the archive from disk, so a package spooled by the download need not be held in memory as
// a whole.
void ExtractTexturePackageFile(const QString& ZipFile, const QString& Folder, QStringList& Pictures)
{
    TZipReader zip;
    if (!zip.Open(ZipFile))
        throw EFileError(QStringLiteral("Das Paket ist kein lesbares ZIP-Archiv."));
    ExtractOpenedPackage(zip, Folder, Pictures);
}

TDlgTextureDownload::TDlgTextureDownload(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgTextureDownload"));
    setWindowTitle(QStringLiteral("Download und Installation von weiteren Füllmustern:"));
    setProperty("HelpContext", HelpCtx::TexturDownload);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Aus dem Internet können Sie folgende Pakete\r\nmit Füllmustern laden:"), this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    CLBTexturen = new QListWidget(this);
    CLBTexturen->setObjectName(QStringLiteral("CLBTexturen"));
    // Sorting means that a row number says nothing about the package's index; the index is
    // therefore stored with each item.
    CLBTexturen->setSortingEnabled(true);
    CLBTexturen->setMinimumSize(220, 200);
    row->addWidget(CLBTexturen);
    auto* group = new QGroupBox(QStringLiteral("Infos zum markierten Paket:"), this);
    auto* inner = new QVBoxLayout(group);
    LbInfo = new QLabel(group);
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    LbInfo->setWordWrap(true);
    // The server's text is shown as it is, never as markup.
    LbInfo->setTextFormat(Qt::PlainText);
    LbInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LbInfo->setMinimumWidth(260);
    inner->addWidget(LbInfo);
    row->addWidget(group, 1);
    layout->addLayout(row);
    Label2 = new QLabel(QStringLiteral("Die mit einem Häkchen markierten Pakte werden aus dem Internet geladen und "
                                       "dann\r\nautomatisch in das Unterverzeichnis \"Texturen\" des "
                                       "Füllmuster-Verzeichnisses gespeichert.\r\nJe nach Größe und Menge der Pakete "
                                       "und der Downloadrate Ihres Internetanschlusses einige Minunte dauern."),
                        this);
    layout->addWidget(Label2);
    LbStatus = new QLabel(this);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    LbStatus->setTextFormat(Qt::PlainText);
    LbStatus->setWordWrap(true);
    layout->addWidget(LbStatus);
    PbDownload = new QProgressBar(this);
    PbDownload->setObjectName(QStringLiteral("PbDownload"));
    PbDownload->setRange(0, 100);
    PbDownload->hide();
    layout->addWidget(PbDownload);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BtnDownload = new QPushButton(QStringLiteral("Download starten"), this);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    buttons->addWidget(BtnDownload);
    buttons->addWidget(BtnAbbrechen);
    layout->addLayout(buttons);
    connect(BtnDownload, &QPushButton::clicked, this, [this] { BtnDownloadClick(); });
    // During a download the button stops the run and leaves the dialog open with a status line; at
    // other times it closes the dialog.
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] {
        if (Downloading())
            FWork->Cancel = true;
        else
            done(3);
    });
    connect(CLBTexturen, &QListWidget::itemSelectionChanged, this, [this] { CLBTexturenClick(); });
    connect(CLBTexturen, &QListWidget::itemChanged, this, [this] { UpdateButtons(); });
}

TDlgTextureDownload::~TDlgTextureDownload() = default;

bool TDlgTextureDownload::Downloading() const
{
    return FWork && FWork->Downloading;
}

bool TDlgTextureDownload::InfoLoading() const
{
    return FWork && FWork->InfoLoading;
}

// A close during a download is only noted. The dialog stays until DownloadFinished calls this
// again with the stored result, so the GUI thread does not block on a worker in mid-transfer.
void TDlgTextureDownload::done(int Result)
{
    if (Downloading()) {
        FWork->Cancel = true;
        FWork->CloseWith = Result;
        return;
    }
    QDialog::done(Result);
}

// The download button needs at least one ticked package and no running download. It is called
// after each change of either.
void TDlgTextureDownload::UpdateButtons()
{
    bool any = false;
    for (int i = 0; i < CLBTexturen->count(); ++i)
        any = any || CLBTexturen->item(i)->checkState() == Qt::Checked;
    BtnDownload->setEnabled(any && !Downloading());
}

namespace {

// One fetch of a package's description, capped; Cause gets why it failed.
bool FetchTextureInfo(const QString& Name, const std::atomic<bool>& Cancel, QString& Text, QString& Cause)
{
    THTTPClient client;
    client.MaxBytes = MaxTextureInfoSize;
    client.Cancel = &Cancel;
    client.OnTransfer = [&Cancel](int64_t, int64_t) { return !Cancel.load(); };
    try {
        // A false return without an exception counts as success with an empty text: the package
        // then simply has no description, and it is not asked for again.
        if (!client.DownloadTexturInfo(Name, Text))
            Text.clear();
        return true;
    } catch (const EHTTPError& e) {
        Cause = TransferCause(e);
    } catch (const Exception& e) {
        Cause = e.Message();
    }
    return false;
}

} // namespace

// Shows the selected package's description from the cache, or the cause of an earlier failure, or
// starts a fetch. It also runs at the end of each fetch, which is how the newly arrived text gets
// displayed.
void TDlgTextureDownload::CLBTexturenClick()
{
    QListWidgetItem* item = CLBTexturen->currentItem();
    if (!item)
        return;
    const int index = item->data(Qt::UserRole + 1).toInt();
    if (index < 0 || size_t(index) >= FInfoGeholt.size())
        return;
    if (!FWork)
        FWork = std::make_unique<TWork>();
    TWork& work = *FWork;
    // Sized like the other per-package vectors before a fetch can store into it; entries already
    // there are kept.
    work.InfoFailure.resize(FInfoGeholt.size());
    if (FInfoGeholt[size_t(index)]) {
        LbInfo->setText(FInfoTexte[size_t(index)]);
        return;
    }
    // A failed fetch is not repeated by selecting the package again. A download still tries once
    // more, because FInfoGeholt stays false.
    if (!work.InfoFailure[size_t(index)].isEmpty()) {
        LbInfo->setText(QStringLiteral("Die Beschreibung konnte nicht geladen werden: ") + work.InfoFailure[size_t(index)] +
                        QStringLiteral("."));
        return;
    }
    LbInfo->setText(QStringLiteral("Die Beschreibung wird geladen ..."));
    // The fetch running ends with a look at the item then selected.
    if (work.InfoLoading)
        return;
    if (work.Info.joinable())
        work.Info.join();
    work.InfoLoading = true;
    work.InfoCancel = false;
    const QString name = item->data(Qt::UserRole).toString();
    TWork* w = FWork.get();
    work.Info = std::thread([this, w, name, index] {
        QString text, cause;
        const bool ok = FetchTextureInfo(name, w->InfoCancel, text, cause);
        QMetaObject::invokeMethod(
            this,
            [this, w, index, ok, text, cause] {
                // The post was the worker's last step, so this join returns almost at once. It
                // must precede the next fetch, as a joinable thread may not be assigned over.
                if (w->Info.joinable())
                    w->Info.join();
                w->InfoLoading = false;
                // A download may have brought the same description in the meantime; its text is
                // then kept.
                if (ok && !FInfoGeholt[size_t(index)]) {
                    FInfoTexte[size_t(index)] = text;
                    FInfoGeholt[size_t(index)] = true;
                } else if (!ok)
                    w->InfoFailure[size_t(index)] = cause;
                // If the user moved from package A to B during A's fetch, this call finds B
                // selected and starts B's fetch.
                CLBTexturenClick();
            },
            Qt::QueuedConnection);
    });
}

void TDlgTextureDownload::BtnDownloadClick()
{
    if (Downloading())
        return;
    // What the worker needs to know about a ticked package, copied on the GUI thread so that the
    // worker never reads the list widget.
    struct TJob
    {
        QString Name;
        int Index;
        bool NeedInfo;
    };
    std::vector<TJob> jobs;
    for (int i = 0; i < CLBTexturen->count(); ++i) {
        QListWidgetItem* item = CLBTexturen->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        const QString name = item->data(Qt::UserRole).toString();
        const int index = item->data(Qt::UserRole + 1).toInt();
        if (IsPlainPackageName(name) && index >= 0 && size_t(index) < FInfoGeholt.size())
            jobs.push_back({name, index, !FInfoGeholt[size_t(index)]});
    }
    if (jobs.empty())
        return;
    if (!FWork)
        FWork = std::make_unique<TWork>();
    TWork& work = *FWork;
    if (work.Download.joinable())
        work.Download.join();
    work.Downloading = true;
    work.Cancel = false;
    work.Percent = -1;
    work.CloseWith = -1;
    // Freezes the ticks for the run, so they keep matching the jobs just collected.
    CLBTexturen->setEnabled(false);
    UpdateButtons();
    LbStatus->clear();
    PbDownload->setRange(0, 100);
    PbDownload->setValue(0);
    PbDownload->show();
    work.Progress.setInterval(50);
    // The timer is reused for each run; without the disconnect every further download would add
    // another handler.
    work.Progress.disconnect();
    connect(&work.Progress, &QTimer::timeout, this, [this] {
        const int32_t percent = FWork->Percent;
        // The maximum is 0 while a package is unpacked and the bar shows endless motion; setting a
        // value then makes no sense.
        if (percent >= 0 && PbDownload->maximum() > 0)
            PbDownload->setValue(std::clamp(percent, 0, 100));
    });
    work.Progress.start();

    // Directories and known descriptions are copied so the worker does not read them while the GUI
    // thread may change them. Both directories must end with a separator, since file names are
    // appended directly.
    const QString textureDir = TextureDir, patternDir = PatternDir;
    const std::vector<QString> infos = FInfoTexte;
    TWork* w = FWork.get();
    work.Download = std::thread([this, w, jobs, textureDir, patternDir, infos] {
        // Queued calls to the dialog run in the order they were posted, so every installed package
        // is recorded before DownloadFinished runs.
        const auto post = [this](std::function<void()> Call) {
            QMetaObject::invokeMethod(this, std::move(Call), Qt::QueuedConnection);
        };
        QStringList failures;
        QDir().mkpath(textureDir);
        for (const TJob& job : jobs) {
            if (w->Cancel)
                break;
            const QString name = job.Name;
            post([this, name] {
                LbStatus->setText(QStringLiteral("Download des Paketes \"") + name + QStringLiteral("\" ..."));
                PbDownload->setRange(0, 100);
                PbDownload->setValue(0);
            });
            w->Percent = -1;
            QString cause;
            QString info = infos[size_t(job.Index)];
            if (job.NeedInfo) {
                QString fetchCause;
                if (!FetchTextureInfo(name, w->Cancel, info, fetchCause))
                    cause = QStringLiteral("Beschreibung: ") + fetchCause;
            }
            QStringList pictures;
            if (cause.isEmpty()) {
                THTTPClient client;
                client.Cancel = &w->Cancel;
                client.OnTransfer = [w](int64_t Total, int64_t Now) {
                    // Without a known total the percentage stays as it is, which also avoids a
                    // division by zero. 3 of 4 MB give 75.
                    if (Total > 0)
                        w->Percent = int32_t(std::nearbyint(double(Now) / double(Total) * 100.0));
                    return !w->Cancel.load();
                };
                // The package goes to a hidden file in the texture folder as it arrives.
                QTemporaryFile spool(textureDir + QStringLiteral(".Paket-XXXXXX"));
                try {
                    if (!spool.open())
                        cause = QStringLiteral("Im Verzeichnis \"%1\" kann nichts angelegt werden").arg(textureDir);
                    else if (!client.DownloadTexturTo(name + QStringLiteral(".zip"), &spool))
                        cause = QStringLiteral("Der Server liefert kein Paket");
                    else if (!spool.flush())
                        cause = QStringLiteral("Die Datei kann nicht geschrieben werden");
                } catch (const EHTTPError& e) {
                    cause = TransferCause(e);
                } catch (const Exception& e) {
                    cause = e.Message();
                }
                // Catches a cancel that arrives after the last byte. Unpacking itself does not
                // look at the flag, so a package that has reached that step is completed, and the
                // loop stops before the next one.
                if (cause.isEmpty() && w->Cancel)
                    cause = QStringLiteral("Abgebrochen");
                if (cause.isEmpty()) {
                    post([this, name] {
                        LbStatus->setText(QStringLiteral("Entpacken des Paktes \"") + name + QStringLiteral("\" ..."));
                        PbDownload->setRange(0, 0);
                    });
                    try {
                        ExtractTexturePackageFile(spool.fileName(), textureDir, pictures);
                        QFile file(patternDir + name + QStringLiteral(".txt"));
                        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                            file.write(UnicodeToAnsi(info)) < 0)
                            cause = QStringLiteral("Die Beschreibung kann nicht gespeichert werden");
                    } catch (const Exception& e) {
                        cause = e.Message();
                    } catch (const std::exception&) {
                        cause = QStringLiteral("Fehler beim Entpacken des Paketes");
                    }
                }
            }
            if (!cause.isEmpty()) {
                if (!w->Cancel || cause != QLatin1String("Abgebrochen"))
                    failures << QStringLiteral("Das Paket \"%1\" wurde nicht installiert: %2").arg(name, cause);
                // An error ends the run; packages done before stay installed.
                break;
            }
            const int index = job.Index;
            // Runs on the GUI thread, because it changes the texture library, the description
            // cache and the widgets. Unticking the package means that another attempt after an
            // error covers just those still missing.
            post([this, index, info, pictures] {
                for (const QString& picture : pictures)
                    TextureLibrary->AddItem(picture);
                FInfoTexte[size_t(index)] = info;
                FInfoGeholt[size_t(index)] = true;
                ++FInstalled;
                for (int i = 0; i < CLBTexturen->count(); ++i)
                    if (CLBTexturen->item(i)->data(Qt::UserRole + 1).toInt() == index)
                        CLBTexturen->item(i)->setCheckState(Qt::Unchecked);
            });
        }
        const bool cancelled = w->Cancel;
        post([this, failures, cancelled] { DownloadFinished(failures, cancelled); });
    });
}

// Runs on the GUI thread as the last call of a run. Downloading must be false before done is
// called, or done would merely store the result again and the dialog would stay open.
void TDlgTextureDownload::DownloadFinished(const QStringList& Failures, bool Cancelled)
{
    TWork& work = *FWork;
    if (work.Download.joinable())
        work.Download.join();
    work.Downloading = false;
    work.Progress.stop();
    PbDownload->hide();
    CLBTexturen->setEnabled(true);
    UpdateButtons();
    // A close requested earlier takes precedence over the messages below; the user has already
    // left.
    if (work.CloseWith >= 0) {
        done(work.CloseWith);
        return;
    }
    if (!Failures.isEmpty()) {
        LbStatus->setText(Failures.join(u'\n'));
        std::unique_ptr<TExtDialog> msg(TextureMessage(this, mtError, QStringLiteral("Fehler beim Laden der Füllmuster!"),
                                                       Failures));
        msg->Execute();
        return;
    }
    if (Cancelled) {
        LbStatus->setText(QStringLiteral("Der Download wurde abgebrochen."));
        return;
    }
    LbStatus->clear();
    // Reached when every ticked package was installed; Execute tests for this result.
    done(6);
}

namespace {

// Waits for this run's package list with the event loop running, starting its fetch when none
// runs; a window with a running bar and "Abbrechen" shows meanwhile. False when the fetch was
// cancelled: by that window, or by the end of the program.
bool AwaitPackageList(QWidget* Owner)
{
    StartCheckTexture();
    if (CheckTextureDone())
        return TexturePackagesListed();
    QDialog wait(Owner);
    wait.setObjectName(QStringLiteral("DlgTextureList"));
    wait.setWindowTitle(QStringLiteral("Download: Füllmuster ..."));
    auto* layout = new QVBoxLayout(&wait);
    auto* text = new QLabel(QStringLiteral("Die Liste der Füllmuster-Pakete wird geladen ..."), &wait);
    text->setObjectName(QStringLiteral("LbStatus"));
    layout->addWidget(text);
    auto* bar = new QProgressBar(&wait);
    bar->setRange(0, 0);
    bar->setMinimumWidth(300);
    layout->addWidget(bar);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), &wait);
    cancel->setObjectName(QStringLiteral("BtnAbbrechen"));
    layout->addWidget(cancel, 0, Qt::AlignRight);
    // Rejecting ends the window's event loop; the fetch is cancelled after exec returns.
    QObject::connect(cancel, &QPushButton::clicked, &wait, &QDialog::reject);
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
        if (CheckTextureDone())
            wait.accept();
    });
    poll.start();
    if (wait.exec() == QDialog::Accepted)
        return TexturePackagesListed();
    // A cancelled fetch ends by itself within about 50 ms; the next start waits for it.
    Packages().Cancel = true;
    return false;
}

} // namespace

// With Check it announces new packages and stays silent when there are none; without it, it opens
// the dialog directly or says that nothing is available. Returns true when at least one package
// was installed.
bool TDlgTextureDownload::Execute(bool Check, QWidget* Owner, TMyMemIniFile* Marks)
{
    if (!AwaitPackageList(Owner))
        return false;
    std::vector<TTexturePackage> items;
    {
        TPackageList& list = Packages();
        const std::lock_guard<std::mutex> lock(list.Lock);
        items = list.Items;
    }
    // Filters before indexes are given out, so an item's index fits the vectors sized below.
    std::erase_if(items, [](const TTexturePackage& p) { return !IsPlainPackageName(p.Name); });
    if (items.empty()) {
        if (!Check) {
            std::unique_ptr<TExtDialog> msg(
                TextureMessage(nullptr, mtInformation, QStringLiteral("Keine neue Füllmuster!"),
                        {QStringLiteral("Es auf dem Internet-Server liegen keine neuen"),
                         QStringLiteral("Füllmuster-Pakete vor, die auf diesem Rechner"),
                         QStringLiteral("noch nicht installiert wurden.")}));
            msg->Execute();
        }
        return false;
    }
    if (Check) {
        TMyMemIniFile* ini = Marks ? Marks : ProgOptionen().OptFile();
        int32_t count = 0;
        // Marks a package as soon as it is counted, before the question is asked. Answering no
        // therefore means it is not announced again, though it stays in the list. Without a marks
        // file nothing counts as new.
        for (TTexturePackage& p : items)
            if (ini && !ini->ReadBoolean(SecTextureDownload, p.Name, false)) {
                p.New = true;
                ini->WriteBoolean(SecTextureDownload, p.Name, true);
                ++count;
            }
        if (count == 0)
            return false;
        const QStringList texts = TextureAnnouncement(count);
        std::unique_ptr<TExtDialog> ask(TextureMessage(
            nullptr, mtConfirmation, QStringLiteral("Neue Füllmuster gefunden!"),
            {QStringLiteral("Es %s Füllmusterpakete auf dem Server gefunden."), QString(),
             QStringLiteral("Möchten Sie diese%s nun laden und installieren?"), QString(),
             QStringLiteral("Hinweis: Sie können %s auch später unter "),
             QStringLiteral("\"Verwaltung\" jeder Zeit laden und installieren. ")}));
        ask->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
        if (ask->ExecuteParams(texts) != KindModalResult(bkYes))
            return false;
    }
    TDlgTextureDownload dlg(Owner);
    dlg.FInfoTexte.assign(items.size(), QString());
    dlg.FInfoGeholt.assign(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        // The visible text may carry a prefix, so code that needs the package's name takes it from
        // the stored data instead.
        auto* item = new QListWidgetItem(items[i].New ? QStringLiteral("Neu: ") + items[i].Name : items[i].Name);
        item->setData(Qt::UserRole, items[i].Name);
        item->setData(Qt::UserRole + 1, int(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(items[i].New ? Qt::Checked : Qt::Unchecked);
        if (items[i].New)
            item->setForeground(Qt::red);
        dlg.CLBTexturen->addItem(item);
    }
    // Items get their tick before they join the list and thus raise no itemChanged, so the
    // button's first state has to be set here.
    dlg.UpdateButtons();
    const int result = dlg.exec();
    // If two packages were installed and the third failed, the dialog closes with another result,
    // yet the count of 2 still reports success.
    return result == 6 || dlg.FInstalled > 0;
}
