#pragma once

#include "foundation/Exceptions.h"
#include "platform/win/ClipboardFormats.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class QBuffer;
class QImage;
class QMimeData;

// A write under a format that was never registered.
class EClipboardError : public Exception
{
public:
    using Exception::Exception;
};

// The clipboard object. Open and Close nest; the writes of one bracket go into one content
// that reaches the backend when the outermost bracket closes.
class TClipboard
{
public:
    // Without a backend the desktop clipboard is used.
    explicit TClipboard(ClipboardBackend* Backend = nullptr);
    virtual ~TClipboard();
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;

    void SetBackend(ClipboardBackend* Backend);

    void Open();
    void Close();
    void Clear();
    bool HasFormat(TClipboardFormat Format) const;
    QString AsText() const;
    void SetAsText(const QString& Value);
    // Empties the clipboard at the first write of a bracket, then puts Size bytes under Format.
    void SetBuffer(TClipboardFormat Format, const void* Buffer, int32_t Size);

protected:
    // What the clipboard holds, with the writes of the open bracket.
    const QMimeData* Current() const;
    // Add keeps the formats already there; otherwise the first write of a bracket empties
    // the clipboard. Raises EClipboardError for a format that is not registered.
    void PutData(TClipboardFormat Format, const QByteArray& Bytes, bool Add);

private:
    // The content being built; starts as a copy of the clipboard unless emptied.
    QMimeData* Pending();
    void Adding();

    ClipboardBackend* FBackend;
    int32_t FOpenRefCount = 0;
    bool FEmptied = false;
    std::unique_ptr<QMimeData> FPending;
};

class TExtClipboard : public TClipboard
{
public:
    explicit TExtClipboard(ClipboardBackend* Backend = nullptr);
    ~TExtClipboard() override;

    QString AsHtmlText() const;
    void SetAsHtmlText(const QString& Value);
    void AddHtmlText(const QString& Value);
    // Adds Size bytes under Format; the formats already on the clipboard stay.
    void AddBuffer(TClipboardFormat Format, const void* Buffer, int32_t Size);
    void SetMemoryStream(TClipboardFormat Format, QBuffer* MemStream);
    // The block exactly as another process put it; readers parse it with the checked filer.
    bool GetMemoryStream(TClipboardFormat Format, QBuffer* MemStream) const;
    void ReadDroppedFiles(QStringList& List) const;
    bool GetGraphicFiles(QStringList& Files) const;
    bool GetMetaFiles(QStringList& Files) const;
    bool HasGraphic() const;
    bool HasGraphic(int32_t& FileCount) const;
    bool HasMetafile() const;
    bool HasMetafile(int32_t& FileCount) const;
    // The bytes of the metafile picture on the clipboard (EMF before WMF); empty without one.
    QByteArray MetafileData() const;
    // The bitmap picture on the clipboard; null without one.
    QImage Bitmap() const;

private:
    bool GetFiles(QStringList& Files, const QString& Exts) const;
    bool HasKind(TClipboardFormat Format, const QString& Exts, int32_t& FileCount) const;

    QString FGraphicExts = QStringLiteral(".bmp.png.jpg.jpeg.tif.tiff");
    QString FMetaExts = QStringLiteral(".wmf.emf");
};

// Registers "Mox: HTML-Text"; called once at program start before the clipboard is used.
void InitExtClipbrd();
// Frees the global instance; called at program exit.
void DoneExtClipbrd();
// The id of "Mox: HTML-Text" (0 before InitExtClipbrd).
TClipboardFormat CF_HTMLTEXT();

// The global instance, created on first use.
TExtClipboard* ExtClipboard();
