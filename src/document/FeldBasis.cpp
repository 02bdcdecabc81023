/*
 * Gives layout fields their common base: the table of kinds, copying, naming, selection, the
 * stored record and the frame around a field's own drawing. UpdateRect refreshes the geometry, and
 * the paint code derives FRelRect from FWinRect so that drawing happens around the field's centre.
 * Direct painting runs through PaintFrame, while PaintShowBitmap renders once into FShowBitmap and
 * reuses it, with FScreenCopy as a second cache at device pixel size. Both caches depend on the
 * current values, so a change of content has to drop them through FreeShowBitmap. Painting and
 * cache changes share FPaintLock because a zoom thread renders here as well as the main thread.
 */
#include "document/FeldBasis.h"

#include "foundation/Filer.h"
#include "document/FeldBasis_Private.h"
#include "document/Layer.h"
#include "fields/FeldSchatten.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusRegion.h"
#include "platform/win/Rgn.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <type_traits>
#include <utility>


namespace {

using feldbasis::Bereiche;

// Largest side and area of a cached field bitmap; bigger ones come only from damaged values.
constexpr double kMaxBitmapSide = 32767;
// At four bytes per pixel this area is 512 MiB. A square bitmap reaches it at a side of about
// 11585 pixels, long before the side limit applies.
constexpr double kMaxBitmapPixels = 128.0 * 1024 * 1024;
// A screen copy larger than this is not kept: the field is sampled on every paint instead.
constexpr double kMaxScreenCopyPixels = 4.0 * 1024 * 1024;
// Raw binary values of unknown stream extent are read in chunks of this size.
constexpr int64_t kBinaryChunk = 1 << 20;

// Can be null, so callers test the result before using it; the same holds for StatusSvc.
TPageService* Pages()
{
    return DesignServices().Pages;
}

TStatusService* StatusSvc()
{
    return DesignServices().Status;
}

[[noreturn]] void ReadError()
{
    throw EReadError(QStringLiteral("Stream-Lesefehler"));
}

TRect EmptyMark()
{
    return TRect{-1, -1, -1, -1};
}

} // namespace

// ---------------------------------------------------------------- kinds

const std::array<TFeldTypeInfo, FeldTypeCount>& FeldTypeInfos()
{
    // Indexed directly by the numeric field kind, so the rows must stay in the order of the kind
    // values. Each row holds the name, then the 16 and the 22 image index, with -1 for no image.
    static const std::array<TFeldTypeInfo, FeldTypeCount> infos{{
        {u"???", -1, -1},
        {u"Gruppe", 23, 82},
        {u"Text", 19, 20},
        {u"Sammelfeld", 14, 15},
        {u"Bild", 1, 2},
        {u"Fläche", 3, 4},
        {u"Form", 4, 5},
        {u"Linie", 9, 10},
        {u"Grafik", 5, 6},
        {u"Objekt (OLE)", 12, 13},
        {u"Rahmen", 13, 14},
        {u"Kalenderfeld", 8, 9},
        {u"Kalenderbilder", 7, 8},
        {u"Türchenfeld", 20, 21},
        {u"Tabelle", 18, 19},
        {u"Strichcodefeld", 16, 17},
        {u"Wochenfeld", 22, 23},
        {u"Notizfeld", 11, 12},
        {u"Mengentext", 10, 11},
        {u"Shape", 15, 16},
        {u"Grafiktext", 6, 7},
        {u"CLP-GHS-Feld", 2, 3},
        {u"2D-Codefeld", 17, 18},
        {u"Variabler Text", 36, 295},
        {u"NW-Tabelle", 52, 388},
        {u"NW-Tönnchen", 53, 389},
        {u"Passepartout", 54, 420},
    }};
    return infos;
}

QString FeldTypeName(int32_t FeldType)
{
    // The range test comes before the cast to size_t, where a negative kind would turn into a huge
    // index.
    if (FeldType < 0 || FeldType >= FeldTypeCount)
        return QStringLiteral("???");
    return QString::fromUtf16(FeldTypeInfos()[size_t(FeldType)].Name);
}

int32_t FeldTypeTag(TFeldType FeldType)
{
    if (FeldType == ftKeins || FeldType >= FeldTypeCount)
        return -1;
    // Kinds count from 1 here, so kind 1 gets 0xFF00 and kind 2 gets 0xFF01. The kinds rejected
    // above answer -1, which lies outside that range.
    return 0xFF00 + int32_t(FeldType) - 1;
}

const std::array<TRelPosChoice, 4>& RelXPosChoices()
{
    // The second member is the value of the choice and differs from its place in the list: the
    // absolute position stands last but has the value 0. Look entries up by value, not by index.
    static const std::array<TRelPosChoice, 4> choices{{
        {QStringLiteral("von der linken Rand-Markierung"), 1},
        {QStringLiteral("von der Mitte der Rand-Markierung"), 2},
        {QStringLiteral("von der rechten Rand-Markierung"), 3},
        {QStringLiteral("Absolute Position im Bereich"), 0},
    }};
    return choices;
}

const std::array<TRelPosChoice, 4>& RelYPosChoices()
{
    // Same values and order as the horizontal choices, only the wording names top and bottom
    // edges.
    static const std::array<TRelPosChoice, 4> choices{{
        {QStringLiteral("von der oberen Rand-Markierung"), 1},
        {QStringLiteral("von der Mitte der Rand-Markierung"), 2},
        {QStringLiteral("von der unteren Rand-Markierung"), 3},
        {QStringLiteral("Absolute Position im Bereich"), 0},
    }};
    return choices;
}

// ---------------------------------------------------------------- construction

static_assert(std::is_same_v<GraphicsState, uint32_t>);

// Saves the graphics state on construction and restores it on destruction, so the transform set by
// BeginPaint is undone even when drawing throws. The graphics object is not owned and must outlive
// this one.
TFeldBasis::TPaintState::TPaintState(TMyGraphics* Graphics) : FGraphics(Graphics), FState(Graphics->Save()) {}

TFeldBasis::TPaintState::~TPaintState()
{
    FGraphics->Restore(FState);
}

TFeldBasis::TFeldBasis() : FSchatten(std::make_unique<TFeldSchatten>())
{
    // A mark without a place is -1 on all four sides; mpNone is the exception and holds a zero
    // rectangle.
    FMarks.fill(EmptyMark());
    FMarks[mpNone] = TRect{};
}

TFeldBasis::TFeldBasis(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY) : TFeldBasis()
{
    FIstNeu = true;
    FBereich = Bereich;
    FPreview = Preview;
    if (Pages())
        FLayer = Pages()->GetAktLayer();
    FPosX = PosX;
    FPosY = PosY;
    if (FBereich && Bereiche()) {
        // The position passed in is measured like the area's paint rectangle, while the field
        // stores it relative to the area: with PosX 50 and r.X 20 the field gets 30, which the
        // page service may then correct.
        const TGPRectF r = Bereiche()->PaintRect(FBereich);
        FPosX = PosX - r.X;
        FPosY = PosY - r.Y;
        if (Pages())
            Pages()->KorrigierePos(FPosX, FPosY);
    }
    UpdateRect();
    // Taken after the correction above, so a move starts from the position the field really has.
    FMovePosX = FPosX;
    FMovePosY = FPosY;
    FRotFilling = true;
    FChanging = true;
    FSizeChanged = true;
    FSin = std::sin(FRotate);
    FCos = std::cos(FRotate);
}

// Makes a true duplicate that keeps the source's FID, unlike the constructor with offsets, which
// resets it to 0.
TFeldBasis::TFeldBasis(CloneTag, const TFeldBasis* Source) : TFeldBasis()
{
    CopyBaseValues(Source);
    SetFeldType(Source->FFeldType);
    InitGeometryFromSource();
}

TFeldBasis::TFeldBasis(const TFeldBasis* Source, float OffsetX, float OffsetY) : TFeldBasis()
{
    CopyBaseValues(Source);
    SetFeldType(Source->FFeldType);
    // The copy is a separate field and must not carry the source's identity.
    FID = 0;
    FPosX += OffsetX;
    FPosY += OffsetY;
    // CopyBaseValues has already computed the rectangle for the old position, so it is computed
    // again now that the offset is added.
    InitGeometryFromSource();
}

void TFeldBasis::InitGeometryFromSource()
{
    UpdateRect();
    FSin = std::sin(FRotate);
    FCos = std::cos(FRotate);
}

TFeldBasis::~TFeldBasis()
{
    // No layer keeps a z-order entry of a freed field.
    TPageService* pages = ServicesOf(this).Pages;
    // At this point the derived part of the field is already destroyed, so both calls can only use
    // the pointer as an identity or reach base members.
    TLayer::Release(this);
    if (pages)
        pages->FeldFreed(this);
}

void TFeldBasis::Delete(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    if (Feld->FInspektorNode) {
        // The inspector tree removes the node and clears the reference.
        Feld->FInspektorNode = nullptr;
    }
    // Runs while the object is still complete, derived part included; in the destructor that would
    // be too late.
    Feld->BeforeDelete();
    delete Feld;
}

void TFeldBasis::SetFeldType(TFeldType Value)
{
    FFeldType = Value;
    // The images always follow the kind. A value past the table gets -1 for both instead of
    // reading beyond its end.
    if (int32_t(Value) < FeldTypeCount) {
        FTypImg16Idx = FeldTypeInfos()[Value].Img16;
        FTypImg22Idx = FeldTypeInfos()[Value].Img22;
    } else {
        FTypImg16Idx = -1;
        FTypImg22Idx = -1;
    }
}

void TFeldBasis::CopyBaseValues(const TFeldBasis* Source)
{
    // Null and self are ignored, leaving the field as it was.
    if (!Source || Source == this)
        return;
    FFeldType = Source->FFeldType;
    FID = Source->FID;
    FTypImg16Idx = Source->FTypImg16Idx;
    FTypImg22Idx = Source->FTypImg22Idx;
    FIstNeu = Source->FIstNeu;
    FLayer = Source->FLayer;
    FBereich = Source->FBereich;
    FPosX = Source->FPosX;
    FPosY = Source->FPosY;
    FWidth = Source->FWidth;
    FHeight = Source->FHeight;
    FFixiert = Source->FFixiert;
    FSnapHPos = Source->FSnapHPos;
    FSnapVPos = Source->FSnapVPos;
    FSnapMove = Source->FSnapMove;
    FAutoWidth = Source->FAutoWidth;
    FAutoHeight = Source->FAutoHeight;
    FRelXPos = Source->FRelXPos;
    FRelYPos = Source->FRelYPos;
    FOrgRect = Source->FOrgRect;
    FWinRect = Source->FWinRect;
    FPreview = Source->FPreview;
    FRotFilling = Source->FRotFilling;
    FCanRotate = Source->FCanRotate;
    SetFldAngle(Source->FldAngle());
    // The remembered angle may equal the source's while the rotation does not.
    if (FRotate != Source->FRotate)
        SetRotate(Source->FRotate);
    // Each field owns its shadow object, so the contents are assigned and the pointer stays its
    // own.
    FSchatten->Assign(Source->FSchatten.get());
    UpdateRect();
}

void TFeldBasis::CopyValues(const TFeldBasis* Source)
{
    CopyBaseValues(Source);
    // The cached bitmap still shows the old values; without this the next PaintShowBitmap would
    // draw them again.
    FreeShowBitmap();
}

// ---------------------------------------------------------------- names and texts

QString TFeldBasis::FeldName() const
{
    return FeldTypeName(FFeldType);
}

QString TFeldBasis::GetFeldName() const
{
    const QString text = GetText(0, false);
    if (!text.isEmpty()) {
        // Only the first line of the text serves as name. Text of "Hallo", character 13 and "Welt"
        // gives "Hallo…", where the ellipsis marks the cut.
        const qsizetype cr = text.indexOf(QChar(13));
        if (cr >= 0)
            return text.left(cr) + QStringLiteral("…");
        return text;
    }
    // Fields of these kinds without text are named by their kind, the others by their position.
    switch (FFeldType) {
    case ftForm:
    case ftStrichCode:
    case ft2DBarcode:
    case ftTabelle:
    case ftCLP_GHS:
    case ftNWKTabelle:
    case ftNWKTonnen:
        return FeldName();
    default:
        break;
    }
    // The absolute position is divided by ten and shown with two decimals, so a stored 125 appears
    // as twelve and a half.
    return QStringLiteral("Position")
           + Format(": %.2f / %.2f", {double(AbsPosX()) / 10.0, double(AbsPosY()) / 10.0});
}

QString TFeldBasis::StatusText() const
{
    QString layerName;
    // This is the page service's active layer, not FLayer; without the service the name stays
    // empty.
    if (Pages())
        layerName = Pages()->LayerName(Pages()->GetAktLayer());
    QString text = QStringLiteral("~") + GetFeldName() + QStringLiteral("~ auf Ebene ~") + layerName
                   + QStringLiteral("~ ausgewählt. ");
    if (FCanRotate)
        text += QStringLiteral(
            " Klicken Sie auf das ausgewählte Objekt um zwischen Skalieren und Rotieren umzuschalten.");
    if (const QString notice = ShortenedNotice(); !notice.isEmpty())
        text += QLatin1Char(' ') + notice;
    return text;
}

namespace {
// One lock serves the notices of every field. It is held only for a string copy, and it is
// separate from FPaintLock so that reading a status text never waits for a long paint.
std::mutex ShortenedNoticeLock;
} // namespace

QString TFeldBasis::ShortenedNotice() const
{
    const std::lock_guard lock(ShortenedNoticeLock);
    return FShortenedNotice;
}

void TFeldBasis::SetShortenedNotice(const QString& Value)
{
    const std::lock_guard lock(ShortenedNoticeLock);
    FShortenedNotice = Value;
}

void TFeldBasis::DrawTooSmallNotice(TMyGraphics* Graphics, const TGPFontInfo& Font, const QString& Missing,
                                    const TGPSizeF& Need)
{
    // The result tells whether the box could show its whole message. If so, the stored notice is
    // cleared; otherwise the hint is kept and StatusText appends it for the user.
    const bool whole = DrawTooSmallBox(*Graphics, Font, FRelRect, Missing, Need.Width, Need.Height);
    SetShortenedNotice(whole ? QString() : TooSmallHint(Missing, Need.Width, Need.Height));
}

bool TFeldBasis::CanBeFilled(TFeldType FeldType)
{
    constexpr TFeldTypes filled = FeldTypeBit(ftText) | FeldTypeBit(ftSammel) | FeldTypeBit(ftFlaeche)
                                  | FeldTypeBit(ftForm) | FeldTypeBit(ftGrafik) | FeldTypeBit(ftObjekt)
                                  | FeldTypeBit(ftDynRahmen) | FeldTypeBit(ftKalender)
                                  | FeldTypeBit(ftKalBilder) | FeldTypeBit(ftTabelle)
                                  | FeldTypeBit(ftStrichCode) | FeldTypeBit(ftWochenKal)
                                  | FeldTypeBit(ftNotizen) | FeldTypeBit(ftMengenText);
    // The range test stands first so that FeldTypeBit is never asked for a kind beyond the table.
    // Kinds missing from the mask answer false.
    return int32_t(FeldType) < FeldTypeCount && (filled & FeldTypeBit(FeldType)) != 0;
}

bool TFeldBasis::CanBeFilled() const
{
    return CanBeFilled(FFeldType);
}

bool TFeldBasis::CanRotate() const
{
    // Turning needs a single selected field; with two or more selected the answer is false even if
    // the field itself allows it.
    return FCanRotate && Pages() && Pages()->SelCount() == 1;
}

TLayoutBasisSeite* TFeldBasis::Seite() const
{
    if (!FBereich || !Bereiche())
        return nullptr;
    return Bereiche()->Seite(FBereich);
}

void TFeldBasis::SetSelected(bool Value)
{
    FSelected = Value;
    // A fresh selection starts with the scaling marks. Deselecting leaves the flag alone.
    if (Value)
        FShowRotMarks = false;
}

void TFeldBasis::SetBereich(TLayoutBereich* Value)
{
    if (Value == FBereich)
        return;
    FBereich = Value;
    // The node's image depends on the area, so it has to follow the change.
    UpdateInspektorNode();
}

void TFeldBasis::UpdateInspektorNode()
{
    TInspectorService* inspector = ServicesOf(this).Inspector;
    if (FInspektorNode && inspector) {
        // Image 0 stands for a selected field. Otherwise the area supplies the image, or -1 when
        // the field has no area.
        int32_t image = 0;
        if (!FSelected)
            image = FBereich && Bereiche() ? Bereiche()->ImageIndex(FBereich) : -1;
        inspector->UpdateNode(FInspektorNode, GetFeldName(), this, image, image);
    }
    // FLayer is a plain pointer that the field does not own, so it is checked with Alive before it
    // is used.
    if (TLayer::Alive(FLayer))
        FLayer->UpdateFrame();
}

void TFeldBasis::Select(bool Only)
{
    TInspectorService* inspector = ServicesOf(this).Inspector;
    if (FInspektorNode && inspector) {
        if (Only)
            inspector->SelectNode(FInspektorNode, true);
        inspector->UpdateNode(FInspektorNode, GetFeldName(), this, 0, 0);
    }
    if (TLayer::Alive(FLayer))
        FLayer->SelectFeld(this);
    Invalidate();
}

void TFeldBasis::Deselect()
{
    TInspectorService* inspector = ServicesOf(this).Inspector;
    if (FInspektorNode && inspector) {
        inspector->SelectNode(FInspektorNode, false);
        // Computed here rather than through UpdateInspektorNode, which would look at FSelected;
        // this method does not change that flag beforehand.
        const int32_t image = FBereich && Bereiche() ? Bereiche()->ImageIndex(FBereich) : -1;
        inspector->UpdateNode(FInspektorNode, GetFeldName(), this, image, image);
    }
    Invalidate();
    if (TLayer::Alive(FLayer))
        FLayer->SelectFeld(this);
}

void TFeldBasis::Invalidate()
{
    if (TPreviewService* preview = ServicesOf(this).Preview)
        preview->Invalidate(FPreview, FWinRect);
}

void TFeldBasis::AdjustInnerRect(TGPRectF& Rect) const
{
    // The distance is taken off on both sides, so the size shrinks by twice its value: a width of
    // 100 with a distance of 5 becomes 90 and X moves by 5.
    Rect.X += FAbstand;
    Rect.Y += FAbstand;
    Rect.Width -= 2 * FAbstand;
    Rect.Height -= 2 * FAbstand;
}

// ---------------------------------------------------------------- record

void TFeldBasis::_Write(TWriter* Writer)
{
    // A field that cannot be edited puts nothing into the stream, not even a marker.
    if (!FCanEdit)
        return;
    WriteFields(*this, *Writer);
    // Only the status window repaints: user input waits until the save is done.
    if (StatusSvc())
        StatusSvc()->StatusStep();
}

void TFeldBasis::_WritePrint(TWriter* Writer)
{
    _Write(Writer);
    if (StatusSvc())
        StatusSvc()->PaintStep();
}

// Never returns null: a reference that leads to no area, or a missing area service, ends the load
// with a read error. Callers can therefore store the result unchecked.
TLayoutBereich* feldbasis::LookupBereich(int32_t A, int32_t B, int32_t C)
{
    TLayoutBereich* bereich = Bereiche() ? Bereiche()->GetBereich(A, B, C) : nullptr;
    if (!bereich)
        ReadError();
    return bereich;
}

void TFeldBasis::TBereichRef::Read(TReader& Reader, TLayoutBereich*& Field) const
{
    const int32_t a = Reader.ReadInteger();
    // A leading -1 is the whole reference and means no area, so no further integers may be read
    // after it.
    if (a == -1) {
        Field = nullptr;
    } else if (Reader.FileVersion() > 27) {
        const int32_t b = Reader.ReadInteger();
        const int32_t c = Reader.ReadInteger();
        Field = feldbasis::LookupBereich(a, b, c);
    } else {
        // Up to version 27 a reference has two integers, and the one already read is the second
        // lookup argument. Stored 2 and 5 give the lookup (0, 2, 5), whereas newer files store all
        // three values.
        const int32_t b = Reader.ReadInteger();
        Field = feldbasis::LookupBereich(0, a, b);
    }
}

void TFeldBasis::TBereichRef::Write(TWriter& Writer, TLayoutBereich* Field) const
{
    int32_t blattArt = 0, seite = 0, typ = 0;
    if (Field && Bereiche()) {
        // Writes the three-integer form that Read expects for versions above 27, in the same
        // order. Without an area or area service a single -1 is written instead.
        Bereiche()->StoreRef(Field, blattArt, seite, typ);
        Writer.WriteInteger(blattArt);
        Writer.WriteInteger(seite);
        Writer.WriteInteger(typ);
    } else {
        Writer.WriteInteger(int32_t(-1));
    }
}

void TFeldBasis::_Read(TReader* Reader)
{
    const int32_t fv = Reader->FileVersion();
    FIstNeu = false;
    FChanging = false;
    double rotation = 0;
    if (fv <= 12) {
        rotation = ReadBis12(*Reader);
    } else {
        // ReadFields puts the stored angle straight into FRotate. The exchange takes it out and
        // puts the former value back, so that SetRotate sees a real change and not an angle that
        // seems to be set already.
        const double kept = FRotate;
        ReadFields(*this, *Reader, fv);
        // SetRotate derives the turned geometry from the angle read.
        rotation = std::exchange(FRotate, kept);
    }
    // An infinite or undefined angle would spread through sine and cosine into the whole geometry,
    // so it counts as no rotation.
    if (!std::isfinite(rotation))
        rotation = 0;
    SetRotate(rotation);
    FAngle = FldAngle();
    FOldAngle = FAngle;
    if (StatusSvc())
        StatusSvc()->LoadPosition(Reader->Position());
}

bool TFeldBasis::ReadBinaryValue(TReader* Reader, const TLoadCallback& Load)
{
    // The type marker is consumed even when the answer is false, so the caller cannot read it
    // again.
    if (Reader->ReadValue() != vaBinary)
        return false;
    unsigned char raw[4];
    Reader->Read(raw, 4);
    const int32_t length = qFromLittleEndian<int32_t>(raw);
    if (length < 0)
        ReadError();
    // A negative result means the extent of the stream is unknown. When it is known, a length
    // beyond it is refused before any memory is allocated.
    const qint64 remaining = Reader->KnownRemaining();
    if (remaining >= 0 && length > remaining)
        ReadError();
    QByteArray data;
    // Grows in chunks when the stream's extent is unknown, so a false length cannot
    // allocate more than the stream holds.
    qint64 done = 0;
    while (done < length) {
        // With a known extent the whole value is read in one step. Otherwise 2.5 MiB arrive as 1,
        // 1 and 0.5 MiB, and a failing read stops the growth.
        const qint64 step = std::min<qint64>(length - done, remaining >= 0 ? length : kBinaryChunk);
        data.resize(done + step);
        Reader->Read(data.data() + done, step);
        done += step;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The buffer lives only during this call, so the callback must not keep the device. Without a
    // callback the bytes are still consumed and the stream stands behind the value.
    if (Load)
        Load(&buffer);
    return true;
}

void TFeldBasis::WriteBinaryValue(TWriter* Writer, const TSaveCallback& Save)
{
    // The value is collected in memory first because its length precedes the bytes in the stream.
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (Save)
            Save(&buffer);
    }
    Writer->WriteValue(vaBinary);
    unsigned char raw[4];
    // The byte order is fixed regardless of the machine: 300 bytes are announced as 2C 01 00 00,
    // which ReadBinaryValue turns back.
    qToLittleEndian<int32_t>(int32_t(data.size()), raw);
    Writer->Write(raw, 4);
    Writer->Write(data.constData(), data.size());
}

// ---------------------------------------------------------------- painting frame

std::unique_ptr<TFeldBasis::TPaintState> TFeldBasis::BeginPaint(TMyGraphics* Graphics)
{
    UpdateRect();
    // The state must be saved before the translation below, otherwise restoring it would leave the
    // origin moved.
    auto state = std::make_unique<TPaintState>(Graphics);
    const float cx = FWinRect.X + FWinRect.Width / 2;
    const float cy = FWinRect.Y + FWinRect.Height / 2;
    Graphics->TranslateTransform(cx, cy, MatrixOrderPrepend);
    // The same rectangle seen from the field's centre: FWinRect at 10, 20 with size 100 by 40 has
    // its centre at 60, 40 and becomes -50, -20 with unchanged size.
    FRelRect = TGPRectF{FWinRect.X - cx, FWinRect.Y - cy, FWinRect.Width, FWinRect.Height};
    return state;
}

void TFeldBasis::EndPaint(TMyGraphics* /*Graphics*/, std::unique_ptr<TPaintState> State)
{
    // Destroying the state object is what restores the graphics, so the caller gives up its
    // ownership here.
    State.reset();
}

void TFeldBasis::PaintStart(TMyGraphics* Graphics)
{
    // Marks from an earlier paint no longer hold; mpNone lies outside the loop and keeps its zero
    // rectangle.
    for (size_t i = mpTopLeft; i <= mpMiddleLeft; ++i)
        FMarks[i] = EmptyMark();
    const TPaintContext& Context = Graphics->PaintContext();
    if (Context.DraftView) {
        const TGPSolidBrush silver(0xFFC0C0C0u);
        Graphics->FillRectangle(&silver, FRelRect);
    } else {
        PaintShadow(Graphics);
    }
    if (!Context.IsPrinting && StatusSvc())
        StatusSvc()->PaintStep();
}

void TFeldBasis::PaintFrame(TMyGraphics* Graphics, const std::function<void(TMyGraphics*)>& Body)
{
    if (!Graphics)
        return;
    // Held for the whole paint because BeginPaint and the body use FRelRect, which CreateBitmapAt
    // overwrites when another thread renders this field.
    std::lock_guard lock(FPaintLock);
    auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    if (Graphics->PaintContext().DraftView)
        PaintDraft(Graphics);
    else if (Body)
        Body(Graphics);
    EndPaint(Graphics, std::move(state));
}

void TFeldBasis::PaintDraft(TMyGraphics* Graphics)
{
    PaintDraft(Graphics, FeldName());
}

void TFeldBasis::PaintDraft(TMyGraphics* Graphics, const QString& Text)
{
    const TGPFont font(QStringLiteral("Arial"), 30, FontStyleRegular, UnitWorld);
    const TGPSolidBrush blue(0xFF0000FFu);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    Graphics->DrawString(Text, int32_t(Text.size()), &font, FRelRect, &format, &blue);
}

void TFeldBasis::PaintShowBitmap(TMyGraphics* Graphics)
{
    // Rendered only when no bitmap is cached, so later paints reuse it until it is replaced or
    // freed.
    if (!FShowBitmap)
        CreateShowBitmap(Graphics);
    if (!FShowBitmap) {
        // No bitmap of that size can be made: the field draws itself directly.
        PaintOnBitmap(Graphics);
        return;
    }
    if (PaintScreenCopy(Graphics))
        return;
    Graphics->DrawImage(FShowBitmap.get(), FBmpRect, 0, 0, float(FShowBitmap->GetWidth()),
                        float(FShowBitmap->GetHeight()), UnitPixel);
}

// Draws the cached bitmap from a copy already scaled to device pixels, which spares the resampling
// on repeated paints. False means nothing suitable could be drawn and the caller has to scale the
// bitmap itself.
bool TFeldBasis::PaintScreenCopy(TMyGraphics* Graphics)
{
    std::lock_guard lock(FPaintLock);
    QRectF d;
    if (!FShowBitmap || Graphics->GetCompositingMode() != CompositingModeSourceOver
        || !Graphics->UprightDeviceRect(FBmpRect, d))
        return false;
    // Rounded outwards to whole pixels so that no edge is cut: from 10.3 to 50.6 gives x 10 and a
    // width of 41.
    const double x = std::floor(d.left()), y = std::floor(d.top());
    const double w = std::ceil(d.right()) - x, h = std::ceil(d.bottom()) - y;
    // Views that enlarge the bitmap sample it on every paint: a copy would outgrow the bitmap.
    const double own = double(FShowBitmap->GetWidth() + 2) * double(FShowBitmap->GetHeight() + 2);
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1 || w > kMaxBitmapSide || h > kMaxBitmapSide
        || w * h > std::min(own, kMaxScreenCopyPixels) || std::abs(x) > kMaxBitmapSide
        || std::abs(y) > kMaxBitmapSide)
        return false;
    // The copy holds the bitmap at the rectangle's size and where it falls inside its first pixel.
    const double key[4] = {d.width(), d.height(), d.left() - x, d.top() - y};
    // Whole-pixel scrolling keeps the copy usable: moving the left edge from 10.3 to 25.3 leaves
    // both the size and the fraction 0.3 unchanged. The tolerance absorbs rounding in the
    // transform.
    const auto same = [&key, this] {
        for (int i = 0; i < 4; ++i)
            if (std::abs(key[i] - FScreenKey[i]) > 1e-3)
                return false;
        return true;
    };
    if (!FScreenCopy || FScreenCopy->GetWidth() != uint32_t(w) || FScreenCopy->GetHeight() != uint32_t(h)
        || !same()) {
        // The old copy goes first, so a failed allocation below leaves no copy rather than an
        // outdated one.
        FreeScreenCopy();
        auto copy = std::make_unique<TGPBitmap>(int32_t(w), int32_t(h), PixelFormat32bppPARGB);
        if (copy->GetLastStatus() != Ok || copy->GetWidth() != uint32_t(w))
            return false;
        {
            // The inner block ends this graphics object before the copy is stored and drawn.
            TGPGraphics g(copy.get());
            g.Clear(0x00000000u);
            g.SetSmoothingMode(Graphics->GetSmoothingMode());
            g.SetInterpolationMode(Graphics->GetInterpolationMode());
            g.DrawImage(FShowBitmap.get(), TGPRectF{float(key[2]), float(key[3]), float(key[0]), float(key[1])},
                        0, 0, float(FShowBitmap->GetWidth()), float(FShowBitmap->GetHeight()), UnitPixel);
        }
        FScreenCopy = std::move(copy);
        std::copy(key, key + 4, FScreenKey);
    }
    return Graphics->DrawImageAtDevicePixel(FScreenCopy.get(), int32_t(x), int32_t(y)) == Ok;
}

// Takes no lock itself; the methods here that call it already hold FPaintLock.
void TFeldBasis::FreeScreenCopy()
{
    FScreenCopy.reset();
}

bool TFeldBasis::DrawsFromShowBitmap(const TPaintContext& Context) const
{
    // Printing draws directly, not from the cached bitmap. On screen, a selected field uses a
    // bitmap that already exists but does not cause a new one to be made.
    return !Context.IsPrinting && !(FSelected && !FShowBitmap);
}

void TFeldBasis::CreateShowBitmap(TMyGraphics* Graphics)
{
    CreateBitmap(Graphics);
}

void TFeldBasis::CreateBitmap(TMyGraphics* Graphics)
{
    // CreateBitmapAt locks again further down the same call chain, so FPaintLock has to be a
    // recursive mutex.
    std::lock_guard lock(FPaintLock);
    float sx = 1, sy = 1;
    if (HasImage() && Graphics) {
        // Device pixels per world unit, from the world transform and the page scale.
        TGPMatrix m;
        Graphics->GetTransform(&m);
        float e[6] = {};
        m.GetElements(e);
        // In millimetres the page scale is converted through the resolution: scale 1 at 96 dpi
        // gives about 3.78 pixels per unit. For other page units the scale is used as it is.
        const float unit = Graphics->GetPageUnit() == UnitMillimeter
                               ? Graphics->GetPageScale() * Graphics->GetDpiX() / 25.4f
                               : Graphics->GetPageScale();
        // The length of the transformed axis gives the scale without the rotation: a view enlarged
        // twice and turned by 30 degrees still yields 2.
        sx = std::hypot(e[0], e[1]) * unit;
        sy = std::hypot(e[2], e[3]) * unit;
    }
    FShowBitmap = CreateBitmap(sx, sy);
    // The screen copy was drawn from the previous bitmap and would hide the new one.
    FreeScreenCopy();
}

std::unique_ptr<TGPBitmap> TFeldBasis::CreateBitmap(float ScaleX, float ScaleY)
{
    // Without an image the scales passed in are ignored and the bitmap gets one pixel per unit.
    return CreateBitmapAt(ScaleX, ScaleY, HasImage());
}

std::unique_ptr<TGPBitmap> TFeldBasis::CreateBitmapAt(float ScaleX, float ScaleY, bool Scaled)
{
    // The zoom thread renders here; the main thread's painting of this field waits.
    std::lock_guard lock(FPaintLock);
    // The bitmap is sized by the rotated bounds, so they must be those of the current geometry.
    if (!FGruppe)
        UpdateRect();
    // Two units of margin on each side leave room for drawing that reaches past the bounds: a
    // width of 100 becomes 104, and at scale 2 that makes 208 pixels.
    TGPRectF bmpRect{FRotBounds.X - 2, FRotBounds.Y - 2, FRotBounds.Width + 4, FRotBounds.Height + 4};
    double w, h;
    if (Scaled) {
        w = std::nearbyint(double(bmpRect.Width) * ScaleX);
        h = std::nearbyint(double(bmpRect.Height) * ScaleY);
    } else {
        w = std::nearbyint(double(bmpRect.Width));
        h = std::nearbyint(double(bmpRect.Height));
        // The page scale below is built from ScaleX, so it has to match the unscaled size chosen
        // here.
        ScaleX = 1;
    }
    // Values from a damaged file give sizes no bitmap can hold: the field then paints directly.
    if (!std::isfinite(w) || !std::isfinite(h) || !std::isfinite(ScaleX) || w < 1 || h < 1
        || w > kMaxBitmapSide || h > kMaxBitmapSide || w * h > kMaxBitmapPixels)
        return nullptr;
    auto bitmap = std::make_unique<TGPBitmap>(int32_t(w), int32_t(h), PixelFormat32bppPARGB);
    if (bitmap->GetLastStatus() != Ok || bitmap->GetWidth() != uint32_t(w))
        return nullptr;
    {
        TMyGraphics g(bitmap.get());
        g.SetPageUnit(UnitMillimeter);
        // One pixel is 25.4 / dpi millimetres, so a unit covers ScaleX pixels: at 96 dpi and scale
        // 2 the page scale is about 0.53 mm, or two pixels.
        g.FFaktor = 25.4f / g.GetDpiX() * ScaleX;
        g.SetPageScale(g.FFaktor);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.Clear(0x00FFFFFFu);
        // Puts the origin in the middle of the bitmap. The shift is in field units because the
        // page scale is already set.
        g.TranslateTransform(bmpRect.Width / 2, bmpRect.Height / 2);
        // Centred just as in BeginPaint, so PaintOnBitmap can draw the same way into a bitmap and
        // directly onto the view.
        FRelRect = TGPRectF{-FWinRect.Width / 2, -FWinRect.Height / 2, FWinRect.Width, FWinRect.Height};
        PaintOnBitmap(&g);
    }
    // Read again after painting, so FBmpRect follows if PaintOnBitmap has changed FRelRect;
    // otherwise the centre is zero. FBmpRect is in field units and does not depend on the pixel
    // scale.
    const float cx = FRelRect.X + FRelRect.Width / 2;
    const float cy = FRelRect.Y + FRelRect.Height / 2;
    FBmpRect = TGPRectF{cx - bmpRect.Width / 2, cy - bmpRect.Height / 2, bmpRect.Width, bmpRect.Height};
    return bitmap;
}

void TFeldBasis::SetShowBitmap(std::unique_ptr<TGPBitmap> Value)
{
    std::lock_guard lock(FPaintLock);
    // Takes over ownership of the bitmap. FBmpRect is not touched and stays as CreateBitmapAt last
    // set it, so the bitmap should match that rectangle.
    FShowBitmap = std::move(Value);
    FreeScreenCopy();
}

void TFeldBasis::FreeShowBitmap()
{
    std::lock_guard lock(FPaintLock);
    FShowBitmap.reset();
    FreeScreenCopy();
}

void TFeldBasis::FreeMoveBitmap()
{
    FMoveBitmap.reset();
}

void TFeldBasis::CreateMoveBitmap(TMyGraphics* Graphics, bool LineMoving)
{
    // A member of a group also counts as selected when its group is.
    const bool selected = FSelected || (FGruppe && FGruppe->FSelected);
    if (!selected && !LineMoving)
        return;
    std::lock_guard lock(FPaintLock);
    if (FShowBitmap) {
        // Clone hands a new bitmap to the caller, and FMoveBitmap takes ownership. The drag image
        // thus survives if the cached bitmap is freed meanwhile.
        FMoveBitmap.reset(FShowBitmap->Clone());
        return;
    }
    // Made at the view's scale: it is only ever drawn there, and far fewer pixels are painted.
    const QTransform& m = Graphics ? Graphics->WorldToDevice() : QTransform();
    const float sx = float(std::hypot(m.m11(), m.m12())), sy = float(std::hypot(m.m21(), m.m22()));
    // A missing view or a useless scale falls back to scale 1. The last argument forces the
    // scaling even for fields without an image, which CreateBitmap would render unscaled.
    if (Graphics && std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0)
        FMoveBitmap = CreateBitmapAt(sx, sy, true);
    else
        FMoveBitmap = CreateBitmap(1, 1);
}
