// Clipboard formats over MIME data: the standard formats the program tests for, private
// formats registered by name, and the backend that holds what is on the clipboard.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class QMimeData;

using TClipboardFormat = uint32_t;

constexpr TClipboardFormat CF_TEXT = 1;
constexpr TClipboardFormat CF_BITMAP = 2;
constexpr TClipboardFormat CF_METAFILEPICT = 3;
constexpr TClipboardFormat CF_UNICODETEXT = 13;
constexpr TClipboardFormat CF_HDROP = 15;

constexpr TClipboardFormat FirstRegisteredClipboardFormat = 0xC000;

// The process-local id of a private format, from 0xC000 on; names with the same MIME type
// share one id. 0 for an empty name.
TClipboardFormat RegisterClipboardFormat(const QString& Name);
// "application/x-" + Name in lower case, each run of characters other than a-z and 0-9 made "-".
QString ClipboardFormatMimeType(const QString& Name);
// The MIME type of a registered format; empty for any other id.
QString RegisteredFormatMimeType(TClipboardFormat Format);

// Text: text/plain. Bitmap: an image. Metafile picture: image/x-emf or image/x-wmf.
// File drop: at least one local file in text/uri-list. Registered: its MIME type.
bool MimeHasFormat(const QMimeData* Data, TClipboardFormat Format);
// The exact bytes of a registered format; empty when absent.
QByteArray MimeFormatData(const QMimeData* Data, TClipboardFormat Format);
// False when Format is not registered.
bool SetMimeFormatData(QMimeData* Data, TClipboardFormat Format, const QByteArray& Bytes);
// The local files of text/uri-list, in their order.
QStringList MimeDroppedFiles(const QMimeData* Data);
// A copy of every format of Data (an empty one for null).
std::unique_ptr<QMimeData> CopyMimeData(const QMimeData* Data);

// Where the clipboard content lives.
class ClipboardBackend
{
public:
    virtual ~ClipboardBackend() = default;
    // The current content, or null; valid until the content changes.
    virtual const QMimeData* MimeData() const = 0;
    // Replaces the content.
    virtual void SetMimeData(std::unique_ptr<QMimeData> Data) = 0;
};

// The desktop clipboard of the running QGuiApplication.
class QtClipboardBackend : public ClipboardBackend
{
public:
    const QMimeData* MimeData() const override;
    void SetMimeData(std::unique_ptr<QMimeData> Data) override;
};

// A clipboard in memory that counts how often its content was replaced.
class FakeClipboardBackend : public ClipboardBackend
{
public:
    FakeClipboardBackend();
    ~FakeClipboardBackend() override;

    const QMimeData* MimeData() const override;
    void SetMimeData(std::unique_ptr<QMimeData> Data) override;

    int32_t PublishCount() const { return FPublishCount; }

private:
    std::unique_ptr<QMimeData> FData;
    int32_t FPublishCount = 0;
};

// The backend used when none is injected: one QtClipboardBackend per process.
ClipboardBackend* DefaultClipboardBackend();
