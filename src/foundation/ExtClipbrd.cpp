/*
 * Stages clipboard changes in a pending set of formats and hands that set to the backend when the
 * outermost Close is reached. The Set methods start from an empty set once per Open, while the Add
 * methods extend a copy of what is already there. Reading methods look at the pending set first,
 * so inside an open block they see what was just written. On top of this come HTML text, raw
 * buffers, and pictures or metafiles found either as data or as dropped files. InitExtClipbrd must
 * run before the HTML format is used.
 */
#include "foundation/ExtClipbrd.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtCore/QMimeData>

namespace {

TClipboardFormat GHtmlTextFormat = 0;
TExtClipboard* GExtClipboard = nullptr;

// The size is tested because QByteArray takes a negative length as a request to measure a
// NUL-terminated string. The bytes are copied, so the caller keeps its buffer.
QByteArray ToBytes(const void* Buffer, int32_t Size)
{
    if (!Buffer || Size <= 0)
        return QByteArray();
    return QByteArray(static_cast<const char*>(Buffer), Size);
}

// PutData calls this before Open, so the exception leaves the open count and the pending set as
// they were.
void CheckRegistered(TClipboardFormat Format)
{
    if (RegisteredFormatMimeType(Format).isEmpty())
        throw EClipboardError(QStringLiteral("Unbekanntes Zwischenablageformat %1").arg(Format));
}

// UTF-16LE followed by one NUL character.
QByteArray EncodeHtmlText(const QString& Value)
{
    // "A" becomes 41 00 00 00, and an empty text still gives the two terminating bytes.
    QByteArray bytes;
    bytes.reserve((Value.size() + 1) * 2);
    for (QChar c : Value) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

// Up to the first NUL character or the end of the block, whichever comes first.
QString DecodeHtmlText(const QByteArray& Bytes)
{
    QString text;
    const auto* p = reinterpret_cast<const unsigned char*>(Bytes.constData());
    // Steps over whole pairs, so an odd last byte is ignored.
    for (qsizetype i = 0; i + 1 < Bytes.size(); i += 2) {
        const char16_t unit = char16_t(p[i] | (p[i + 1] << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// The extension of FileName (from its last dot after the last "/"), dot included, in lower
// case, matched exactly against the dot-separated entries of Exts.
bool ExtensionCounts(const QString& FileName, const QString& Exts)
{
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a directory name does not count: "a.b/readme" has no extension.
    if (dot < 0 || dot < FileName.lastIndexOf(QLatin1Char('/')))
        return false;
    const QString ext = FileName.mid(dot + 1).toLower();
    if (ext.isEmpty())
        return false;
    // Only the file's extension is lowered, so the entries of Exts must be in lower case:
    // "Bild.PNG" matches "png" in ".png.jpg".
    return Exts.split(QLatin1Char('.'), Qt::SkipEmptyParts).contains(ext);
}

} // namespace

// ---------------------------------------------------------------- TClipboard

TClipboard::TClipboard(ClipboardBackend* Backend) : FBackend(Backend ? Backend : DefaultClipboardBackend()) {}

TClipboard::~TClipboard() = default;

void TClipboard::SetBackend(ClipboardBackend* Backend)
{
    FBackend = Backend ? Backend : DefaultClipboardBackend();
}

void TClipboard::Open()
{
    // A nested Open leaves the flag alone, so the Set calls within one outer block build up one
    // common set.
    if (FOpenRefCount == 0)
        FEmptied = false;
    ++FOpenRefCount;
}

void TClipboard::Close()
{
    // A Close without its Open is ignored, which keeps the count from going below zero.
    if (FOpenRefCount == 0)
        return;
    if (--FOpenRefCount > 0)
        return;
    FEmptied = false;
    // Without a pending set nothing was changed, and the backend's content stays as it is.
    if (FPending)
        FBackend->SetMimeData(std::move(FPending));
}

// Inside an open block the empty set waits for the outer Close like any other change.
void TClipboard::Clear()
{
    Open();
    FPending = std::make_unique<QMimeData>();
    Close();
}

bool TClipboard::HasFormat(TClipboardFormat Format) const
{
    return MimeHasFormat(Current(), Format);
}

QString TClipboard::AsText() const
{
    const QMimeData* data = Current();
    return data && data->hasText() ? data->text() : QString();
}

void TClipboard::SetAsText(const QString& Value)
{
    Open();
    Adding();
    Pending()->setText(Value);
    Close();
}

void TClipboard::SetBuffer(TClipboardFormat Format, const void* Buffer, int32_t Size)
{
    PutData(Format, ToBytes(Buffer, Size), false);
}

// May return null when nothing is pending, so a caller that dereferences it tests it first.
const QMimeData* TClipboard::Current() const
{
    return FPending ? FPending.get() : FBackend->MimeData();
}

QMimeData* TClipboard::Pending()
{
    // Copies the present content because Close hands over the whole set; without the copy, an Add
    // would lose the other formats.
    if (!FPending)
        FPending = CopyMimeData(FBackend->MimeData());
    return FPending.get();
}

// Drops the old content at the first Set of a block only. Open, SetAsText, SetAsHtmlText, Close
// leaves both formats; the same two Set calls without the outer Open leave just the HTML text. An
// Add does not set the flag, so a first Set after it discards what was added.
void TClipboard::Adding()
{
    if (!FEmptied) {
        FPending = std::make_unique<QMimeData>();
        FEmptied = true;
    }
}

void TClipboard::PutData(TClipboardFormat Format, const QByteArray& Bytes, bool Add)
{
    CheckRegistered(Format);
    Open();
    if (!Add)
        Adding();
    SetMimeFormatData(Pending(), Format, Bytes);
    Close();
}

// ---------------------------------------------------------------- TExtClipboard

TExtClipboard::TExtClipboard(ClipboardBackend* Backend) : TClipboard(Backend) {}

TExtClipboard::~TExtClipboard()
{
    // Lets ExtClipboard() make a new object instead of returning a deleted one.
    if (GExtClipboard == this)
        GExtClipboard = nullptr;
}

QString TExtClipboard::AsHtmlText() const
{
    return DecodeHtmlText(MimeFormatData(Current(), CF_HTMLTEXT()));
}

void TExtClipboard::SetAsHtmlText(const QString& Value)
{
    PutData(CF_HTMLTEXT(), EncodeHtmlText(Value), false);
}

void TExtClipboard::AddHtmlText(const QString& Value)
{
    PutData(CF_HTMLTEXT(), EncodeHtmlText(Value), true);
}

void TExtClipboard::AddBuffer(TClipboardFormat Format, const void* Buffer, int32_t Size)
{
    PutData(Format, ToBytes(Buffer, Size), true);
}

void TExtClipboard::SetMemoryStream(TClipboardFormat Format, QBuffer* MemStream)
{
    PutData(Format, MemStream ? MemStream->data() : QByteArray(), false);
}

bool TExtClipboard::GetMemoryStream(TClipboardFormat Format, QBuffer* MemStream) const
{
    if (!MemStream)
        return false;
    // QBuffer ignores setData while it is open, hence the close first. The stream is reopened even
    // when the format is absent, so the caller then gets an open, empty buffer and false.
    MemStream->close();
    MemStream->setData(QByteArray());
    const QMimeData* data = Current();
    const QString mime = RegisteredFormatMimeType(Format);
    const bool found = data && !mime.isEmpty() && data->hasFormat(mime);
    if (found)
        MemStream->setData(data->data(mime));
    MemStream->open(QIODevice::ReadWrite);
    return found;
}

void TExtClipboard::ReadDroppedFiles(QStringList& List) const
{
    List = MimeDroppedFiles(Current());
    // Moves the first file to the end: a, b, c becomes b, c, a. GetFiles keeps this order.
    if (List.size() > 1)
        List.append(List.takeFirst());
}

bool TExtClipboard::GetGraphicFiles(QStringList& Files) const
{
    return GetFiles(Files, FGraphicExts);
}

bool TExtClipboard::GetMetaFiles(QStringList& Files) const
{
    return GetFiles(Files, FMetaExts);
}

bool TExtClipboard::HasGraphic() const
{
    int32_t count = 0;
    return HasGraphic(count);
}

bool TExtClipboard::HasGraphic(int32_t& FileCount) const
{
    return HasKind(CF_BITMAP, FGraphicExts, FileCount);
}

bool TExtClipboard::HasMetafile() const
{
    int32_t count = 0;
    return HasMetafile(count);
}

bool TExtClipboard::HasMetafile(int32_t& FileCount) const
{
    return HasKind(CF_METAFILEPICT, FMetaExts, FileCount);
}

QByteArray TExtClipboard::MetafileData() const
{
    const QMimeData* data = Current();
    if (!data)
        return {};
    // The order is the preference: with both formats present, the EMF data is returned.
    for (const QString& mime : {QStringLiteral("image/x-emf"), QStringLiteral("image/x-wmf")})
        if (data->hasFormat(mime))
            return data->data(mime);
    return {};
}

QImage TExtClipboard::Bitmap() const
{
    const QMimeData* data = Current();
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

bool TExtClipboard::GetFiles(QStringList& Files, const QString& Exts) const
{
    ReadDroppedFiles(Files);
    // Runs backwards, so that a removal does not shift entries still to be tested.
    for (qsizetype i = Files.size() - 1; i >= 0; --i) {
        if (!ExtensionCounts(Files[i], Exts))
            Files.removeAt(i);
    }
    return !Files.isEmpty();
}

// Data in the format itself wins over files: true with a FileCount of 0 means the data is there
// directly, and a count above 0 means matching dropped files.
bool TExtClipboard::HasKind(TClipboardFormat Format, const QString& Exts, int32_t& FileCount) const
{
    FileCount = 0;
    if (HasFormat(Format))
        return true;
    QStringList files;
    GetFiles(files, Exts);
    FileCount = int32_t(files.size());
    return FileCount > 0;
}

// ---------------------------------------------------------------- unit state

void InitExtClipbrd()
{
    GHtmlTextFormat = RegisterClipboardFormat(QStringLiteral("Mox: HTML-Text"));
}

void DoneExtClipbrd()
{
    // The destructor resets the pointer, so a second call deletes null and does nothing.
    delete GExtClipboard;
}

TClipboardFormat CF_HTMLTEXT()
{
    return GHtmlTextFormat;
}

TExtClipboard* ExtClipboard()
{
    if (!GExtClipboard)
        GExtClipboard = new TExtClipboard();
    return GExtClipboard;
}
