/*
 * Carries the bytes of an embedded object through loading and copying, and paints a fixed notice
 * in its place. _Read must run first, because it sets FLoadObject, which tells both _ReadObject
 * overloads whether object data follows. One overload takes the data from a raw stream, the other
 * takes a binary value from the reader.
 */
#include "fields/FeldObjekt.h"

#include "document/DesignState.h"
#include "foundation/DesignServices.h"
#include "document/FeldTextBasis.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "platform/ole/OleContainer.h"

#include <QtCore/QIODevice>

namespace {

// The status service is optional; without one, progress goes unreported and loading carries on.
void LoadPosition(qint64 Position)
{
    if (TStatusService* status = DesignServices().Status)
        status->LoadPosition(Position);
}

} // namespace

TFeldObjekt::TFeldObjekt()
{
    InitObjekt();
}

TFeldObjekt::TFeldObjekt(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitObjekt();
}

TFeldObjekt::TFeldObjekt(CloneTag Tag, const TFeldObjekt* Source) : TFeldFlaeche(Tag, Source)
{
    // A clone does not run InitObjekt, so it needs its own container before CopyObjekt copies the
    // bytes into it.
    FCanEdit = false;
    FOLEObject = std::make_unique<TOleContainer>();
    CopyObjekt(Source);
}

TFeldObjekt::TFeldObjekt(const TFeldObjekt* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    FCanEdit = false;
    FOLEObject = std::make_unique<TOleContainer>();
    CopyObjekt(Source);
}

TFeldObjekt::~TFeldObjekt() = default;

void TFeldObjekt::InitObjekt()
{
    SetFeldType(ftObjekt);
    FCanEdit = false;
    FCanRotate = true;
    FOLEObject = std::make_unique<TOleContainer>();
}

// FLoadObject and FChangeCount are left out: they belong to the loading and editing of one
// particular field. Source is null when CopyValues meets a field of another kind.
void TFeldObjekt::CopyObjekt(const TFeldObjekt* Source)
{
    if (!Source)
        return;
    CopyOleObject(*Source->FOLEObject, *FOLEObject);
    FStretch = Source->FStretch;
    FAbstand = Source->FAbstand;
}

const QString& TFeldObjekt::NoticeText()
{
    static const QString text = QStringLiteral("Objekt-Feld:\n\rWird ab Version 5\n\rnicht mehr unterstützt!");
    return text;
}

void TFeldObjekt::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    FStretch = Reader->ReadBoolean();
    // Files before version 13 hold this distance as an integer. Reading it as the wrong type would
    // misplace the flag that follows.
    FAbstand = Reader->FileVersion() < 13 ? float(Reader->ReadInteger()) : float(Reader->ReadFloat());
    FLoadObject = Reader->ReadBoolean();
}

// Without the flag the stream is not touched and the call counts as a success. The position is
// reported even after a failed load.
bool TFeldObjekt::_ReadObject(QIODevice* Stream)
{
    if (!FLoadObject)
        return true;
    const bool ok = FOLEObject->LoadFromStream(Stream);
    if (Stream)
        LoadPosition(Stream->pos());
    return ok;
}

void TFeldObjekt::_ReadObject(TReader* Reader)
{
    if (FLoadObject) {
        QByteArray bytes;
        // The exception leaves before SetData, so the container and FLoadObject keep their former
        // state.
        if (!ReadBinaryValue(Reader, [&bytes](QIODevice* S) { bytes = S->readAll(); }))
            throw EReadError(QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"));
        // Kept as they are, never interpreted.
        FOLEObject->SetData(bytes);
        // Taken with the group: nothing of this field follows the field list.
        FLoadObject = false;
    }
    LoadPosition(Reader->Position());
}

// Raises the count that ChangeCount returns and drops the bitmap, which may still show the earlier
// state.
void TFeldObjekt::ObjektChanged()
{
    ++FChangeCount;
    FreeShowBitmap();
}

// _Write is empty for this field, so nothing reaches the writer, but the step is still counted.
void TFeldObjekt::_WritePrint(TWriter* Writer)
{
    _Write(Writer);
    if (TStatusService* status = DesignServices().Status)
        status->StatusStep();
}

void TFeldObjekt::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    CopyObjekt(dynamic_cast<const TFeldObjekt*>(Source));
}

// Graphics is dereferenced, so it must not be null. A field whose region gives no font uses a
// default TFontInfo, built once.
void TFeldObjekt::DrawNotice(TMyGraphics* Graphics)
{
    static const TFontInfo fallback;
    const TFontInfo* font = RegionFont(FBereich);
    DrawErrorBox(*Graphics, font ? *font : fallback, FRelRect, NoticeText());
}

void TFeldObjekt::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // Fill and outline, or the kind's name in the draft view; then the notice.
    PaintFrame(Graphics, [this](TMyGraphics* G) {
        PaintFlaeche(G, FRelRect, FAngle);
        DrawNotice(G);
    });
}

void TFeldObjekt::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    DrawNotice(Graphics);
}
