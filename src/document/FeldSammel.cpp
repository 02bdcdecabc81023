#include "document/FeldSammel.h"

#include "document/DesignState.h"
#include "document/FeldTextBasis.h"
#include "fills/Fuellungen.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GdiPStuff_FontInfo.h"
#include "graphics/PaintContext.h"

TFeldSammel::TFeldSammel()
{
    SetFeldType(ftSammel);
    FCanEdit = false;
}

TFeldSammel::TFeldSammel(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    SetFeldType(ftSammel);
    FCanEdit = false;
}

TFeldSammel::TFeldSammel(CloneTag Tag, const TFeldSammel* Source) : TFeldBasis(Tag, Source)
{
    FCanEdit = false;
}

TFeldSammel::TFeldSammel(const TFeldSammel* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    FCanEdit = false;
}

const QString& TFeldSammel::NoticeText()
{
    static const QString text = QStringLiteral("Sammelfeld:\n\rWird ab Version 5\n\rnicht mehr unterstützt!");
    return text;
}

void TFeldSammel::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    const int32_t lv = Reader->LayoutVersion();
    if (lv > 32)
        return;
    const auto ints = [Reader](int n) {
        for (int i = 0; i < n; ++i)
            Reader->ReadInteger();
    };
    Reader->ReadBoolean();
    ints(1);
    if (lv <= 16)
        ints(1);
    else
        Reader->ReadFloat();
    if (lv > 8) {
        Reader->ReadBoolean();
        if (lv <= 16) {
            ints(3);
        } else {
            Reader->ReadFloat();
            Reader->ReadFloat();
            Reader->ReadInt64();
        }
        ints(2);
    }
    ints(1);
    if (lv <= 16) {
        ints(4);
        if (lv > 9)
            ints(1);
        ints(1);
    } else {
        Reader->ReadFloat();
        Reader->ReadInt64();
        ints(1);
        TFillInfo fill(*Reader, frtNone);
        Reader->ReadBoolean();
        Reader->ReadFloat();
    }
    if (lv <= 2)
        ints(4);
    if (lv < 9)
        ints(2);
    TFontInfo font;
    if (lv <= 16)
        font.ReadAsFont(Reader);
    else
        font.Read(Reader);
    const int32_t n = Reader->ReadInteger();
    // Each entry takes at least four integers and two strings.
    const qint64 left = Reader->KnownRemaining();
    if (n < 0 || (left >= 0 && qint64(n) * 6 > left))
        throw EReadError(QStringLiteral("Allgemeiner Lesefehler! (Vermutlich ist die Datei beschädigt.)"));
    for (int32_t i = 0; i < n; ++i) {
        ints(2);
        Reader->ReadString();
        ints(1);
        Reader->ReadString();
        ints(1);
    }
}

void TFeldSammel::DrawNotice(TMyGraphics* Graphics)
{
    if (Graphics->PaintContext().DraftView) {
        PaintDraft(Graphics, GetTypName());
        return;
    }
    static const TFontInfo fallback;
    const TFontInfo* font = RegionFont(FBereich);
    DrawErrorBox(*Graphics, font ? *font : fallback, FRelRect, NoticeText());
}

void TFeldSammel::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    auto state = BeginPaint(Graphics);
    DrawNotice(Graphics);
    EndPaint(Graphics, std::move(state));
}

void TFeldSammel::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    DrawNotice(Graphics);
}
