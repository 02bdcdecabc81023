/*
 * Replaces a file so that a failed save leaves the old version in place or, if it can't be put
 * back, under a second name. SafeSaveFile writes the bytes to a temporary file, gives the old file
 * a side name, renames the temporary file over the target and then turns the side file into the
 * backup or removes it. These steps go through TFileOps, whose calls return 0 or an errno value:
 * TPosixFileOps makes the system calls, and TFailingFileOps puts an error in their place.
 * FileErrorText turns the error into the German text for the user.
 */
#include "foundation/SafeSave.h"

#include "foundation/FileStuff.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

int Errno(int result)
{
    return result < 0 ? errno : 0;
}

// O_EXCL with O_CREAT refuses a name that is already taken, even by a link, so creating a file
// can't overwrite one.
constexpr int OpenFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

} // namespace

int TPosixFileOps::Stat(const QString& path, TFileState& state)
{
    // The state is cleared first and a missing path counts as success, so callers must look at
    // Exists and not just at the result. lstat describes a link itself, which ResolveLinks relies
    // on.
    state = TFileState();
    struct stat st;
    if (::lstat(Native(path).constData(), &st) < 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    state.Exists = true;
    state.IsLink = S_ISLNK(st.st_mode);
    state.IsFolder = S_ISDIR(st.st_mode);
    // Keeps the permission bits and drops the file type: 0100644 becomes 0644.
    state.Mode = st.st_mode & 07777;
    return 0;
}

int TPosixFileOps::ReadLink(const QString& path, QString& target)
{
    QByteArray buffer(4096, '\0');
    const ssize_t n = ::readlink(Native(path).constData(), buffer.data(), buffer.size());
    if (n < 0)
        return errno;
    // readlink cuts a long target without an error, so a full buffer may hold a shortened one. The
    // longest target accepted is 4095 bytes.
    if (n >= buffer.size())
        return ENAMETOOLONG;
    target = QFile::decodeName(buffer.left(n));
    return 0;
}

int TPosixFileOps::OpenExclusive(const QString& path, int& fd)
{
    // The umask reduces 0666; SafeSaveFile sets the exact mode afterwards when it replaces an
    // existing file.
    fd = ::open(Native(path).constData(), OpenFlags, 0666);
    return fd < 0 ? errno : 0;
}

int TPosixFileOps::SetMode(int fd, uint32_t mode)
{
    return Errno(::fchmod(fd, mode));
}

int TPosixFileOps::Write(int fd, const char* data, size_t size)
{
    // write may take fewer bytes than asked. Of 100000 bytes, a first call that takes 60000 leaves
    // 40000 for the next round; size 0 makes no call and succeeds.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int TPosixFileOps::SyncFile(int fd)
{
    return Errno(::fsync(fd));
}

int TPosixFileOps::Close(int fd)
{
    return Errno(::close(fd));
}

int TPosixFileOps::Link(const QString& from, const QString& to)
{
    return Errno(::link(Native(from).constData(), Native(to).constData()));
}

int TPosixFileOps::Copy(const QString& from, const QString& to)
{
    const int in = ::open(Native(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return errno;
    struct stat st;
    if (::fstat(in, &st) < 0) {
        // errno is kept before close, which may change it.
        const int error = errno;
        ::close(in);
        return error;
    }
    // The copy is open to its owner alone until fchmod gives it the mode of the source.
    const int out = ::open(Native(to).constData(), OpenFlags, 0600);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = Errno(::fchmod(out, st.st_mode & 07777));
    char buffer[65536];
    while (error == 0) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // At the end of the file n is 0 and so is the error; at -1 errno is taken. Both leave
            // the loop.
            error = Errno(static_cast<int>(n));
            break;
        }
        error = Write(out, buffer, static_cast<size_t>(n));
    }
    if (error == 0)
        error = SyncFile(out);
    ::close(in);
    // Close runs whatever happened before, but its error counts only when no earlier one is held.
    if (const int closeError = Close(out); error == 0)
        error = closeError;
    // A partial copy is removed. A failed open of the destination has returned before this point,
    // so a file that already held the name stays.
    if (error != 0)
        ::unlink(Native(to).constData());
    return error;
}

int TPosixFileOps::Rename(const QString& from, const QString& to)
{
    // Replaces an existing destination in one step, so the name refers to either the old or the
    // new file throughout.
    return Errno(::rename(Native(from).constData(), Native(to).constData()));
}

int TPosixFileOps::SyncFolder(const QString& folder)
{
    // Syncing a file doesn't cover its entry in the folder, so a rename needs this call as well to
    // survive a crash.
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = Errno(::fsync(fd));
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (error == EINVAL || error == ENOTSUP)
        error = 0;
    ::close(fd);
    return error;
}

int TPosixFileOps::Remove(const QString& path)
{
    return Errno(::unlink(Native(path).constData()));
}

TFileOps& PosixFileOps()
{
    static TPosixFileOps ops;
    return ops;
}

// The failing double.

int TFailingFileOps::Stat(const QString& path, TFileState& state)
{
    // Fails() is asked before the inner call, so an injected error leaves the disk as it was.
    // Close differs from this.
    return Fails() ? FFailError : FInner.Stat(path, state);
}
int TFailingFileOps::ReadLink(const QString& path, QString& target)
{
    return Fails() ? FFailError : FInner.ReadLink(path, target);
}
int TFailingFileOps::OpenExclusive(const QString& path, int& fd)
{
    return Fails() ? FFailError : FInner.OpenExclusive(path, fd);
}
int TFailingFileOps::SetMode(int fd, uint32_t mode)
{
    return Fails() ? FFailError : FInner.SetMode(fd, mode);
}
int TFailingFileOps::Write(int fd, const char* data, size_t size)
{
    return Fails() ? FFailError : FInner.Write(fd, data, size);
}
int TFailingFileOps::SyncFile(int fd)
{
    return Fails() ? FFailError : FInner.SyncFile(fd);
}
int TFailingFileOps::Link(const QString& from, const QString& to)
{
    return Fails() ? FFailError : FInner.Link(from, to);
}
int TFailingFileOps::Copy(const QString& from, const QString& to)
{
    // Asks Fails() once for the whole copy; the reads and writes within it belong to FInner.
    return Fails() ? FFailError : FInner.Copy(from, to);
}
int TFailingFileOps::Rename(const QString& from, const QString& to)
{
    return Fails() ? FFailError : FInner.Rename(from, to);
}
int TFailingFileOps::SyncFolder(const QString& folder)
{
    return Fails() ? FFailError : FInner.SyncFolder(folder);
}
int TFailingFileOps::Remove(const QString& path)
{
    return Fails() ? FFailError : FInner.Remove(path);
}

// A failed close still releases the descriptor.
int TFailingFileOps::Close(int fd)
{
    const int error = FInner.Close(fd);
    return Fails() ? FFailError : error;
}

QString FileErrorText(int error)
{
    const QString system = QString::fromLocal8Bit(std::strerror(error));
    QString own;
    switch (error) {
    case ENOSPC:
        own = QStringLiteral("Der Datenträger ist voll");
        break;
    case EDQUOT:
        own = QStringLiteral("Der zugeteilte Speicherplatz ist erschöpft");
        break;
    case EACCES:
    case EPERM:
        own = QStringLiteral("Die Berechtigung für diesen Zugriff fehlt");
        break;
    case EROFS:
        own = QStringLiteral("Der Datenträger ist schreibgeschützt");
        break;
    case EIO:
        own = QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler");
        break;
    case ENOENT:
        own = QStringLiteral("Die Datei oder ihr Ordner ist nicht vorhanden");
        break;
    case ENOTDIR:
        own = QStringLiteral("Ein Teil des Pfades ist kein Ordner");
        break;
    case EISDIR:
        own = QStringLiteral("Unter diesem Namen liegt ein Ordner");
        break;
    case EEXIST:
        own = QStringLiteral("Unter diesem Namen liegt schon eine Datei");
        break;
    case ENOTEMPTY:
        own = QStringLiteral("Der Ordner ist nicht leer");
        break;
    case ENAMETOOLONG:
        own = QStringLiteral("Der Name ist zu lang");
        break;
    case ELOOP:
        own = QStringLiteral("Der Pfad enthält zu viele Verknüpfungen hintereinander");
        break;
    case EMLINK:
        own = QStringLiteral("Die Datei hat zu viele Verknüpfungen");
        break;
    case EXDEV:
        own = QStringLiteral("Die Dateien liegen auf verschiedenen Datenträgern");
        break;
    case EBUSY:
    case ETXTBSY:
        own = QStringLiteral("Die Datei ist in Gebrauch");
        break;
    case EFBIG:
        own = QStringLiteral("Die Datei ist für den Datenträger zu groß");
        break;
    case ENOMEM:
        own = QStringLiteral("Der Arbeitsspeicher reicht nicht aus");
        break;
    case EMFILE:
    case ENFILE:
        own = QStringLiteral("Es sind zu viele Dateien geöffnet");
        break;
    case EINVAL:
    // ENOTSUP and EOPNOTSUPP are the same number on Linux, so this label serves both and a second
    // one would not compile there.
    case ENOTSUP:
    case ENOSYS:
        own = QStringLiteral("Der Datenträger erlaubt diesen Zugriff nicht");
        break;
    case EAGAIN:
    case EINTR:
        own = QStringLiteral("Der Zugriff wurde unterbrochen");
        break;
    case ESTALE:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
        own = QStringLiteral("Die Verbindung zum Netzlaufwerk ist gestört");
        break;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        own = QStringLiteral("Das Gerät ist nicht vorhanden");
        break;
    default:
        own = QStringLiteral("Das Betriebssystem meldet den Fehler Nr. %1").arg(error);
        break;
    }
    // The system's own wording follows in brackets. With English system messages EEXIST gives
    // "Unter diesem Namen liegt schon eine Datei (File exists)".
    return own + QStringLiteral(" (") + system + QLatin1Char(')');
}

// The safe save.

namespace {

QString Reason(const QString& step, int error)
{
    return step + QStringLiteral(": ") + FileErrorText(error);
}

// Errors that say the file system cannot link the file; a copy serves instead.
bool LinkNotPossible(int error)
{
    return error == EXDEV || error == EPERM || error == EMLINK || error == ENOTSUP || error == ENOSYS ||
           error == EOPNOTSUPP;
}

// Follows links at path to the file they name.
int ResolveLinks(TFileOps& ops, QString& path, TFileState& state)
{
    // Links that point at each other would go round forever; after 40 rounds the answer is ELOOP.
    // A link to a missing file ends with success, path naming the file to be created and Exists
    // false.
    for (int depth = 0; depth < 40; ++depth) {
        if (const int error = ops.Stat(path, state))
            return error;
        if (!state.IsLink)
            return 0;
        QString target;
        if (const int error = ops.ReadLink(path, target))
            return error;
        // A relative target counts from the folder of the link: "../b/y" found at "/a/x" gives
        // "/a/../b/y".
        path = QDir::isAbsolutePath(target) ? target
                                            : QFileInfo(path).absolutePath() + QLatin1Char('/') + target;
    }
    return ELOOP;
}

// Removes path unless nothing is there; what is not there is not removed (a read-only file
// system refuses even that).
int RemoveStale(TFileOps& ops, const QString& path)
{
    TFileState there;
    if (const int error = ops.Stat(path, there))
        return error;
    if (!there.Exists)
        return 0;
    const int error = ops.Remove(path);
    // The file may vanish between Stat and Remove, which is as good as having removed it.
    return error == ENOENT ? 0 : error;
}

// The side files an interrupted save may have left: the name and the name with a number.
QStringList LeftOverSides(const QString& side)
{
    // The plain name is listed whether or not it exists, since RemoveStale copes with a missing
    // file.
    QStringList found{side};
    const QFileInfo info(side);
    const QString prefix = info.fileName();
    const QStringList names =
        QDir(info.absolutePath()).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        bool number = false;
        // For the prefix "plan.tmp~" the name "plan.tmp~12" is taken and "plan.tmp~old" is not.
        // The prefix alone leaves an empty rest, which is no number, so it isn't listed twice.
        if (name.startsWith(prefix))
            name.mid(prefix.size()).toInt(&number);
        if (number)
            found.append(info.absolutePath() + QLatin1Char('/') + name);
    }
    return found;
}

} // namespace

// Returns true once the new file is in place, its folder is synced and the side file is dealt
// with; otherwise reason holds the text. Both newInPlace and oldKeptAt may be null and are reset
// at the start. They matter after a false result, when the old file could not be put back.
bool SafeSaveFile(const QString& fileName, const QByteArray& bytes, const QString& tempExt,
                  const QString& backupName, QString& reason, TFileOps& ops, bool* newInPlace,
                  QString* oldKeptAt)
{
    reason.clear();
    if (newInPlace)
        *newInPlace = false;
    if (oldKeptAt)
        oldKeptAt->clear();
    // Works on the file behind any links. A rename onto the link itself would replace the link and
    // leave its file unchanged.
    QString target = fileName;
    TFileState old;
    if (const int error = ResolveLinks(ops, target, old)) {
        reason = Reason(QStringLiteral("Die Datei kann nicht geprüft werden"), error);
        return false;
    }
    if (old.IsFolder) {
        reason = Reason(QStringLiteral("Die Datei kann nicht ersetzt werden"), EISDIR);
        return false;
    }
    // No temporary name may meet the file itself.
    QString temp = ReplaceFileExt(target, tempExt);
    // The names are equal when the target already carries tempExt; writing to temp would then hit
    // the file being saved.
    if (temp == target)
        temp += QLatin1Char('~');
    // The old file under a second name: the backup to be, and the way back while the new file is not
    // yet in place.
    const bool withBackup = !backupName.isEmpty() && old.Exists && backupName != target;
    // Without a backup the side file is still needed for the way back, so its name then comes from
    // temp. With one, it comes from backupName, and the last step is a rename to that name.
    QString side = (withBackup ? ReplaceFileExt(backupName, tempExt) : temp) + QLatin1Char('~');
    if (side == target)
        side += QLatin1Char('~');
    const QString folder = QFileInfo(target).absolutePath();

    bool tempMade = false;
    bool sideMade = false;
    // Serves the steps before the new file is in place. The flags are captured by reference, so it
    // removes just what this call has made by then. Errors of these removals are ignored and the
    // first cause is reported.
    auto fail = [&](const QString& step, int error) {
        reason = Reason(step, error);
        if (tempMade)
            ops.Remove(temp);
        if (sideMade)
            ops.Remove(side);
        return false;
    };

    // What an interrupted save left: the file is as it was, the new one is not yet written.
    if (const int error = RemoveStale(ops, temp))
        return fail(QStringLiteral("Eine alte temporäre Datei kann nicht entfernt werden"), error);
    QStringList sides = LeftOverSides(temp + QLatin1Char('~'));
    // An earlier save may have run with or without a backup, so leftovers of both naming schemes
    // are collected.
    if (!backupName.isEmpty())
        sides += LeftOverSides(ReplaceFileExt(backupName, tempExt) + QLatin1Char('~'));
    sides.removeDuplicates();
    // The target or the backup may itself bear such a name and must survive the clean-up.
    for (const QString& stale : sides)
        if (stale != target && stale != backupName)
            if (const int error = RemoveStale(ops, stale))
                return fail(QStringLiteral("Eine alte temporäre Datei kann nicht entfernt werden"), error);
    int fd = -1;
    if (const int error = ops.OpenExclusive(temp, fd))
        return fail(QStringLiteral("Die temporäre Datei kann nicht angelegt werden"), error);
    tempMade = true;
    // The mode is set before the contents are written, so they are not open to more users than the
    // old file was. A new file keeps the mode it was created with.
    int error = old.Exists ? ops.SetMode(fd, old.Mode) : 0;
    QString step = QStringLiteral("Die Zugriffsrechte können nicht übernommen werden");
    if (error == 0) {
        error = ops.Write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
        // The text changes only once writing begins, so a SetMode error keeps the one above. Sync
        // and close errors share this one.
        step = QStringLiteral("Die temporäre Datei kann nicht geschrieben werden");
    }
    if (error == 0)
        error = ops.SyncFile(fd);
    // Closes after a failure too, or the descriptor would leak. A close error counts as a failed
    // save, because some file systems report write errors only then.
    const int closeError = ops.Close(fd);
    if (error == 0)
        error = closeError;
    if (error != 0)
        return fail(step, error);

    if (old.Exists) {
        // A link gives the old contents a second name without copying them, and the target keeps
        // its own name until the rename below. This has to come first, since that rename takes the
        // name from the old file.
        error = ops.Link(target, side);
        if (error != 0 && LinkNotPossible(error))
            error = ops.Copy(target, side);
        if (error != 0)
            return fail(QStringLiteral("Die Sicherungskopie kann nicht angelegt werden"), error);
        sideMade = true;
    }

    if (const int renameError = ops.Rename(temp, target))
        return fail(QStringLiteral("Die Datei kann nicht ersetzt werden"), renameError);
    // The temporary name is gone now, and its file is the target.
    tempMade = false;

    // From here a failure puts the old file back.
    auto undo = [&](const QString& failedStep, int failedError) {
        reason = Reason(failedStep, failedError);
        int undoError = 0;
        // Renaming the side file over the target brings the old file back and drops the new one.
        // Where there was no old file, removing the new one restores that state.
        if (sideMade) {
            undoError = ops.Rename(side, target);
            if (undoError == 0)
                sideMade = false;
        } else if (!old.Exists) {
            undoError = ops.Remove(target);
        } else {
            undoError = EIO;
        }
        if (undoError != 0) {
            // The new file stays; the old one is kept under its second name, never removed.
            if (newInPlace)
                *newInPlace = true;
            if (sideMade && oldKeptAt)
                *oldKeptAt = side;
            // A caller that passes newInPlace learns of this from the flag, so the text is
            // extended only for one that doesn't.
            if (!newInPlace) {
                reason += QStringLiteral("; die neue Datei ist gespeichert");
                // The next save with the same names clears this side file away as a leftover,
                // hence the time limit in the message.
                if (sideMade)
                    reason +=
                        QStringLiteral(", die bisherige Fassung liegt bis zum nächsten Speichern unter \"") + side + QLatin1Char('"');
            }
        }
        return false;
    };

    // The new entry must be on disk before the side name is given up, so that a crash in between
    // still leaves the old contents reachable.
    if (const int syncError = ops.SyncFolder(folder))
        return undo(QStringLiteral("Der Ordner kann nicht gesichert werden"), syncError);
    if (sideMade) {
        if (withBackup) {
            // The previous backup stays untouched up to here and is replaced in one step. If that
            // fails, the side file still exists and undo can use it.
            if (const int backupError = ops.Rename(side, backupName))
                return undo(QStringLiteral("Die Sicherungskopie kann nicht ersetzt werden"), backupError);
        } else if (const int removeError = ops.Remove(side)) {
            return undo(QStringLiteral("Eine temporäre Datei kann nicht entfernt werden"), removeError);
        }
    }
    return true;
}
