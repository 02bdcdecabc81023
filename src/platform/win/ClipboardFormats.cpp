#include "platform/win/ClipboardFormats.h"

#include <QtCore/QHash>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <vector>

namespace {

struct FormatRegistry
{
    QHash<QString, TClipboardFormat> IdByMime;
    std::vector<QString> MimeById; // index = id - FirstRegisteredClipboardFormat
};

FormatRegistry& Registry()
{
    static FormatRegistry registry;
    return registry;
}

} // namespace

QString ClipboardFormatMimeType(const QString& Name)
{
    QString mime = QStringLiteral("application/x-");
    bool inRun = false;
    for (QChar c : Name.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            mime.append(c);
            inRun = false;
        } else if (!inRun) {
            mime.append(QLatin1Char('-'));
            inRun = true;
        }
    }
    return mime;
}

TClipboardFormat RegisterClipboardFormat(const QString& Name)
{
    if (Name.isEmpty())
        return 0;
    FormatRegistry& registry = Registry();
    const QString mime = ClipboardFormatMimeType(Name);
    const auto found = registry.IdByMime.constFind(mime);
    if (found != registry.IdByMime.constEnd())
        return found.value();
    const auto id = TClipboardFormat(FirstRegisteredClipboardFormat + registry.MimeById.size());
    registry.MimeById.push_back(mime);
    registry.IdByMime.insert(mime, id);
    return id;
}

QString RegisteredFormatMimeType(TClipboardFormat Format)
{
    const FormatRegistry& registry = Registry();
    if (Format < FirstRegisteredClipboardFormat ||
        Format - FirstRegisteredClipboardFormat >= registry.MimeById.size())
        return QString();
    return registry.MimeById[Format - FirstRegisteredClipboardFormat];
}

bool MimeHasFormat(const QMimeData* Data, TClipboardFormat Format)
{
    if (!Data)
        return false;
    switch (Format) {
    case CF_TEXT:
    case CF_UNICODETEXT:
        return Data->hasText();
    case CF_BITMAP:
        return Data->hasImage();
    case CF_METAFILEPICT:
        return Data->hasFormat(QStringLiteral("image/x-emf")) ||
               Data->hasFormat(QStringLiteral("image/x-wmf"));
    case CF_HDROP:
        return !MimeDroppedFiles(Data).isEmpty();
    default:
        break;
    }
    const QString mime = RegisteredFormatMimeType(Format);
    return !mime.isEmpty() && Data->hasFormat(mime);
}

QByteArray MimeFormatData(const QMimeData* Data, TClipboardFormat Format)
{
    const QString mime = RegisteredFormatMimeType(Format);
    if (!Data || mime.isEmpty() || !Data->hasFormat(mime))
        return QByteArray();
    return Data->data(mime);
}

bool SetMimeFormatData(QMimeData* Data, TClipboardFormat Format, const QByteArray& Bytes)
{
    const QString mime = RegisteredFormatMimeType(Format);
    if (!Data || mime.isEmpty())
        return false;
    Data->setData(mime, Bytes);
    return true;
}

QStringList MimeDroppedFiles(const QMimeData* Data)
{
    QStringList files;
    if (!Data || !Data->hasUrls())
        return files;
    const QList<QUrl> urls = Data->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

std::unique_ptr<QMimeData> CopyMimeData(const QMimeData* Data)
{
    auto copy = std::make_unique<QMimeData>();
    if (!Data)
        return copy;
    const QStringList formats = Data->formats();
    for (const QString& format : formats) {
        if (format != QLatin1String("application/x-qt-image"))
            copy->setData(format, Data->data(format));
    }
    // the image is kept as a value, not as bytes
    if (Data->hasImage())
        copy->setImageData(Data->imageData());
    return copy;
}

const QMimeData* QtClipboardBackend::MimeData() const
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

void QtClipboardBackend::SetMimeData(std::unique_ptr<QMimeData> Data)
{
    QGuiApplication::clipboard()->setMimeData(Data.release(), QClipboard::Clipboard);
}

FakeClipboardBackend::FakeClipboardBackend() = default;

FakeClipboardBackend::~FakeClipboardBackend() = default;

const QMimeData* FakeClipboardBackend::MimeData() const
{
    return FData.get();
}

void FakeClipboardBackend::SetMimeData(std::unique_ptr<QMimeData> Data)
{
    FData = std::move(Data);
    ++FPublishCount;
}

ClipboardBackend* DefaultClipboardBackend()
{
    static QtClipboardBackend backend;
    return &backend;
}
