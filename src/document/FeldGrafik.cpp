/*
 * Keeps a metafile as raw bytes, decodes it when first needed and draws it over the inherited
 * fill. Loading from a file, the clipboard or a stream ends in SetGrafik, which swaps the bytes
 * and drops the decoded picture under the paint lock, then frees the show bitmap. CopyGrafik
 * instead takes bytes and decoded picture over together. A record holds the area's section, the
 * values in Fields, then a byte count and the bytes; up to version 16, ReadBis16 and _ReadGrafik
 * take their place.
 */
#include "document/FeldGrafik.h"

#include "foundation/Filer.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/FileStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QStringList>


#include <algorithm>
#include <cerrno>
#include <exception>

namespace {

constexpr int32_t kGrafikTag = 0xFF07;
constexpr qint64 kChunk = qint64(1) << 20;
const char16_t* const kAusZwischenablage = u"(Aus Zwischenablage)";

[[noreturn]] void GeneralReadError()
{
    throw EReadError(QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"));
}

// Count raw bytes of the reader; a count beyond what the stream holds is a read error, and
// where the stream's extent is unknown the bytes are taken in chunks, so that a false count
// cannot allocate more than the stream really holds.
QByteArray ReadRawBytes(TReader* Reader, qint64 Count)
{
    const qint64 remaining = Reader->KnownRemaining();
    if (Count < 0 || (remaining >= 0 && Count > remaining))
        GeneralReadError();
    QByteArray bytes;
    qint64 done = 0;
    while (done < Count) {
        // With a known extent one step takes everything. Otherwise a count of 2.5 MiB is read as
        // 1, 1 and 0.5 MiB, and the array grows only as far as bytes have arrived.
        const qint64 step = std::min(Count - done, remaining >= 0 ? Count : kChunk);
        bytes.resize(done + step);
        try {
            Reader->Read(bytes.data() + done, step);
        } catch (const EReadError&) {
            GeneralReadError();
        }
        done += step;
    }
    return bytes;
}

QByteArray ReadStreamBytes(QIODevice* Stream, qint64 Count)
{
    QByteArray bytes;
    qint64 done = 0;
    while (done < Count) {
        const qint64 step = std::min(Count - done, kChunk);
        bytes.resize(done + step);
        const qint64 got = Stream->read(bytes.data() + done, step);
        // A short read is an error as well as a failed one. A Count of zero or less never gets
        // here and gives an empty array.
        if (got != step)
            GeneralReadError();
        done += step;
    }
    return bytes;
}


// The folder part of a file name with its trailing delimiter; Windows names of old layouts
// split at the backslash as well.
qsizetype NamePart(const QString& FileName)
{
    // With no delimiter both searches give -1 and the result is 0, so the whole name is the file
    // part. For a/b.emf the result is 2, which splits it into a/ and b.emf.
    return std::max(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char('\\'))) + 1;
}

} // namespace

TFeldGrafik::TFeldGrafik() : TFeldFlaeche()
{
    InitGrafik();
}

TFeldGrafik::TFeldGrafik(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitGrafik();
}

TFeldGrafik::TFeldGrafik(const QString& FileName, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX,
                         float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitGrafik();
    QByteArray bytes;
    if (!ReadRegularFile(FileName, MaxFileSize, bytes))
        throw EFileError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(FileName));
    SetGrafik(bytes);
    FIstNeu = false;
    SetFileName(FileName);
}

TFeldGrafik::TFeldGrafik(CloneTag Tag, const TFeldGrafik* Source) : TFeldFlaeche(Tag, Source)
{
    // InitGrafik is left out: it would switch off the fill that the base constructor has just
    // copied.
    SetFeldType(ftGrafik);
    CopyGrafik(Source);
}

TFeldGrafik::TFeldGrafik(const TFeldGrafik* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    SetFeldType(ftGrafik);
    CopyGrafik(Source);
}

TFeldGrafik::~TFeldGrafik() = default;

void TFeldGrafik::InitGrafik()
{
    SetFeldType(ftGrafik);
    // Only the plain area kind starts with its fill on.
    FInnerFill->SetDoFill(false);
    FCanRotate = true;
    FIntern = true;
    FStretch = false;
    FPfad.clear();
    FDatei.clear();
    SetGrafik(QByteArray());
}

void TFeldGrafik::CopyGrafik(const TFeldGrafik* Source)
{
    if (!Source || Source == this)
        return;
    {
        // Bytes, decoded picture and flag change together under the locks, so that a holder of the
        // lock does not meet the picture of other bytes.
        std::lock_guard lock(Source->PaintLock());
        std::lock_guard own(PaintLock());
        FGrafik = Source->FGrafik;
        // The decoded picture is shared; the bytes are the same.
        FMetafile.reset(Source->FMetafile ? Source->FMetafile->Clone() : nullptr);
        // A source that found its bytes unreadable passes that result on. If it had a picture but
        // cloning gave none, the flag stays false and Metafile decodes the copied bytes again.
        FDecoded = Source->FDecoded && (FMetafile || !Source->FMetafile);
    }
    // FIntern is not in the Fields list, so AssignFields would miss it.
    FIntern = Source->FIntern;
    AssignFields(*this, *Source);
    FreeShowBitmap();
}

void TFeldGrafik::SetGrafik(const QByteArray& Bytes)
{
    {
        std::lock_guard lock(PaintLock());
        FGrafik = Bytes;
        FMetafile.reset();
        FDecoded = false;
    }
    FreeShowBitmap();
}

void TFeldGrafik::SetStretch(bool Value)
{
    if (FStretch == Value)
        return;
    FStretch = Value;
    FreeShowBitmap();
}

void TFeldGrafik::SetFileName(const QString& FileName)
{
    const qsizetype at = NamePart(FileName);
    FPfad = FileName.left(at);
    FDatei = FileName.mid(at);
}

TGPMetafile* TFeldGrafik::Metafile() const
{
    std::lock_guard lock(PaintLock());
    if (!FDecoded) {
        // Set before the attempt, so that unreadable bytes are tried once and not at each paint;
        // SetGrafik clears it. The pointer returned stays the field's own and ends with the next
        // SetGrafik.
        FDecoded = true;
        FMetafile.reset();
        if (!FGrafik.isEmpty()) {
            try {
                QByteArray bytes = FGrafik;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                auto meta = std::make_unique<TGPMetafile>(&buffer);
                if (meta->GetLastStatus() == Ok && meta->GetWidth() > 0 && meta->GetHeight() > 0)
                    FMetafile = std::move(meta);
            } catch (const std::exception&) {
                FMetafile.reset();
            }
        }
    }
    return FMetafile.get();
}

bool TFeldGrafik::GraphicReadable() const
{
    return Metafile() != nullptr;
}

void TFeldGrafik::LoadFromFile(const QString& FileName)
{
    SetFileName(FileName);
    LoadMetafile();
}

void TFeldGrafik::LoadMetafile()
{
    QByteArray bytes;
    if (ReadRegularFile(FullName(), MaxFileSize, bytes))
        SetGrafik(bytes);
}

void TFeldGrafik::LoadFromClipboard(TExtClipboard* Clipboard)
{
    TExtClipboard* clip = Clipboard ? Clipboard : ExtClipboard();
    // A metafile picture goes before files: when one is offered but cannot be decoded, the file
    // list is not tried.
    if (clip->HasFormat(CF_METAFILEPICT)) {
        const QByteArray bytes = clip->MetafileData();
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const TGPMetafile meta(&buffer);
        // Only a picture the decoder takes replaces the field's one.
        if (meta.GetLastStatus() != Ok)
            return;
        FDatei = QString::fromUtf16(kAusZwischenablage);
        FPfad.clear();
        FIntern = true;
        SetGrafik(bytes);
        return;
    }
    QStringList files;
    if (clip->GetMetaFiles(files))
        LoadFromFile(files.first());
}

void TFeldGrafik::DrawGrafik(TMyGraphics* Graphics, const TGPRectF& Rect, float Angle)
{
    if (!Graphics || FGrafik.isEmpty())
        return;
    TGPMetafile* meta = Metafile();
    if (!meta)
        return;
    TGPRectF r = Rect;
    AdjustInnerRect(r);
    TGPStateGuard guard(Graphics);
    // GDI+ turns clockwise for positive angles, so the minus makes a positive Angle turn
    // counterclockwise.
    if (Angle != 0)
        Graphics->RotateTransform(-Angle);
    std::lock_guard lock(PaintLock());
    if (FStretch)
        Graphics->DrawImage(meta, r);
    else
        Graphics->DrawScaledImage(meta, r);
}

void TFeldGrafik::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        // A member counts as selected along with the group it directly belongs to.
        const bool selected = FSelected || (FGruppe && FGruppe->Selected());
        if (!G->PaintContext().IsPrinting && (!selected || FShowBitmap)) {
            PaintShowBitmap(G);
        } else {
            PaintFlaeche(G, FRelRect, FAngle);
            DrawGrafik(G, FRelRect, FAngle);
        }
    });
}

void TFeldGrafik::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    DrawGrafik(Graphics, FRelRect, FAngle);
}

void TFeldGrafik::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    CopyGrafik(dynamic_cast<const TFeldGrafik*>(Source));
}

void TFeldGrafik::FreeMoveBitmap()
{
    TFeldFlaeche::FreeMoveBitmap();
    // A mere move keeps the show bitmap; after a change of size it no longer fits.
    if (FSizeChanged)
        FreeShowBitmap();
}

void TFeldGrafik::RemoveImagePathInfos()
{
    TFeldFlaeche::RemoveImagePathInfos();
    FPfad.clear();
}

void TFeldGrafik::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kGrafikTag);
    TFeldFlaeche::_Write(Writer);
    WriteFields(*this, *Writer);
    // The count must stand right before the bytes, as _Read takes them in that order.
    Writer->WriteInteger(int64_t(FGrafik.size()));
    Writer->Write(FGrafik.constData(), FGrafik.size());
}

void TFeldGrafik::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    const int32_t fv = Reader->FileVersion();
    if (fv <= 16) {
        ReadBis16(*Reader, fv);
        return;
    }
    // From version 17 on the record has no such flag, as the picture's bytes are always in it.
    FIntern = true;
    ReadFields(*this, *Reader, fv);
    SetGrafik(ReadRawBytes(Reader, Reader->ReadInt64()));
}

void TFeldGrafik::_ReadGrafik(QIODevice* Stream)
{
    // FIntern comes from ReadBis16, so _Read has to run first. No count is read here; the length
    // is asked of the embedded metafile itself. An external file that cannot be read leaves the
    // field without a picture and raises no error.
    if (FIntern) {
        qint64 size = 0;
        if (!Stream || TGPMetafile::GetEmbeddedSize(Stream, size) != Ok)
            GeneralReadError();
        SetGrafik(ReadStreamBytes(Stream, size));
    } else {
        LoadMetafile();
    }
    if (TStatusService* status = DesignServices().Status; status && Stream)
        status->LoadPosition(Stream->pos());
}

void TFeldGrafik::_ReadGrafik(TReader* Reader)
{
    if (FIntern) {
        QByteArray bytes;
        if (!ReadBinaryValue(Reader, [&bytes](QIODevice* S) { bytes = S->readAll(); }))
            GeneralReadError();
        SetGrafik(bytes);
    } else {
        LoadMetafile();
    }
    if (TStatusService* status = DesignServices().Status)
        status->LoadPosition(Reader->Position());
}
