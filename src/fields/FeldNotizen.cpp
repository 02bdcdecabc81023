/*
 * Draws an area with a heading and ruled lines, and stores and copies the values that shape them.
 * Paint and PaintOnBitmap both end in DrawNotizen, which shrinks the rectangle to the inside of
 * the outline, draws the heading and rules the body that the heading leaves. The heading's layout
 * is cached in FTextChars, FTextPath and FTextBounds and is built when a painting finds FTextChars
 * empty. Every constructor must run CreateObjects before values are assigned, because the font,
 * text and path objects are held by pointer.
 */
#include "fields/FeldNotizen.h"

#include "document/DesignState.h"
#include "document/FeldTextBasis.h"
#include "fills/Fuellungen.h"
#include "fills/LineStuff.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GPTextStuff.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"

#include <cmath>

namespace {

constexpr int32_t kNotizenTag = 0xFF10;

// A colour is stored as a 64-bit integer, of which only the low 32 bits are kept. 4286611584 gives
// 0xFF808080, and so does its signed form -8355712.
ARGB ReadColor(TReader* Reader)
{
    return ARGB(uint32_t(Reader->ReadInt64()));
}

} // namespace

TFeldNotizen::TFeldNotizen()
{
    InitNotizen();
}

TFeldNotizen::TFeldNotizen(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitNotizen();
}

TFeldNotizen::TFeldNotizen(CloneTag Tag, const TFeldNotizen* Source) : TFeldFlaeche(Tag, Source)
{
    // The objects must exist first, since AssignNotizen copies into them. InitNotizen does not run
    // for a clone, so the rotation flag is cleared here too.
    CreateObjects();
    FCanRotate = false;
    AssignNotizen(Source);
}

TFeldNotizen::TFeldNotizen(const TFeldNotizen* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    CreateObjects();
    FCanRotate = false;
    AssignNotizen(Source);
}

// Defined here and not in the header, because the unique_ptr members point to types that the
// header only declares; deleting them needs the full types.
TFeldNotizen::~TFeldNotizen() = default;

// The paint callback captures this, so each field needs a TSchriftInfo of its own, and the
// callback must not be called once the field is gone.
void TFeldNotizen::CreateObjects()
{
    FFontInfo = std::make_unique<TFontInfo>();
    FSchriftInfo = std::make_unique<TSchriftInfo>(
        [this](TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle) { PaintFlaeche(Graphics, OutRect, Angle); });
    FTextInfo = std::make_unique<TTextInfo>();
    FTextPath = std::make_unique<TGPGraphicsPath>();
}

void TFeldNotizen::InitNotizen()
{
    CreateObjects();
    FText = QStringLiteral("Notizen:");
    FInnerFill->SetDoFill(false);
    FDoOuterFill = true;
    FOuterFill = std::make_unique<TLineInfo>(bfColor1, 0xFF000000u, 0xFF000000u, 3.0f);
    FCanRotate = false;
    SetFeldType(ftNotizen);
}

// A null Source is normal: CopyValues passes one when the other field is of a different kind, and
// nothing changes then. The font and text objects are copied with Assign into this field's own
// objects, so the pointers themselves are never shared.
void TFeldNotizen::AssignNotizen(const TFeldNotizen* Source)
{
    if (!Source || Source == this)
        return;
    FZeigeUeberschrift = Source->FZeigeUeberschrift;
    FUeberSchriftLage = Source->FUeberSchriftLage;
    FText = Source->FText;
    FFesteGroesse = Source->FFesteGroesse;
    FFest = Source->FFest;
    FRelativ = Source->FRelativ;
    FUebHorzAbstand = Source->FUebHorzAbstand;
    FUebVertAbstand = Source->FUebVertAbstand;
    FTLAnzeigen = Source->FTLAnzeigen;
    FTLDicke = Source->FTLDicke;
    FTLFarbe = Source->FTLFarbe;
    FFontInfo->Assign(*Source->FFontInfo);
    FUseParentFont = Source->FUseParentFont;
    FSchriftInfo->Assign(Source->FSchriftInfo.get());
    FTextInfo->Assign(Source->FTextInfo.get());
    FLinienAnzeigen = Source->FLinienAnzeigen;
    FFesterAbstand = Source->FFesterAbstand;
    FLinienFest = Source->FLinienFest;
    FLinienAnzahl = Source->FLinienAnzahl;
    FLinienDicke = Source->FLinienDicke;
    FLinienFarbe = Source->FLinienFarbe;
    FAbstLinks = Source->FAbstLinks;
    FAbstOben = Source->FAbstOben;
    FAbstRechts = Source->FAbstRechts;
    FAbstUnten = Source->FAbstUnten;
    FAbstand = Source->FAbstand;
    // Undo and cancel assign old values: the heading is laid out again.
    ResetTextChars();
}

void TFeldNotizen::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    AssignNotizen(dynamic_cast<const TFeldNotizen*>(Source));
}

// The record carries no names, so the values must be read in exactly the order _Write puts them;
// one value too many shifts all that follow. The boolean and the tag that _Write puts first are
// not read here and must have been consumed before the call.
void TFeldNotizen::_Read(TReader* Reader)
{
    TFeldFlaeche::_Read(Reader);
    FZeigeUeberschrift = Reader->ReadBoolean();
    const int32_t lage = Reader->ReadInteger();
    // A stored place outside the enum becomes ulOben: 3, for instance, puts the heading on top.
    FUeberSchriftLage = lage >= ulOben && lage <= ulRechts ? TUberschriftLage(lage) : ulOben;
    FFesteGroesse = Reader->ReadBoolean();
    FFest = float(Reader->ReadFloat());
    FRelativ = float(Reader->ReadFloat());
    FUebHorzAbstand = float(Reader->ReadFloat());
    FUebVertAbstand = float(Reader->ReadFloat());
    FAbstand = float(Reader->ReadFloat());
    FTLAnzeigen = Reader->ReadBoolean();
    FTLDicke = float(Reader->ReadFloat());
    FTLFarbe = ReadColor(Reader);
    FFontInfo->Read(Reader);
    FUseParentFont = Reader->ReadBoolean();
    FSchriftInfo->Read(*Reader);
    FText = Reader->ReadString();
    FTextInfo->Read(*Reader);
    FLinienAnzeigen = Reader->ReadBoolean();
    FFesterAbstand = Reader->ReadBoolean();
    FLinienFest = float(Reader->ReadFloat());
    FLinienAnzahl = Reader->ReadInteger();
    FLinienDicke = float(Reader->ReadFloat());
    FLinienFarbe = ReadColor(Reader);
    FAbstLinks = float(Reader->ReadFloat());
    FAbstOben = float(Reader->ReadFloat());
    FAbstRechts = float(Reader->ReadFloat());
    FAbstUnten = float(Reader->ReadFloat());
}

void TFeldNotizen::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kNotizenTag);
    TFeldFlaeche::_Write(Writer);
    Writer->WriteBoolean(FZeigeUeberschrift);
    Writer->WriteInteger(int32_t(FUeberSchriftLage));
    Writer->WriteBoolean(FFesteGroesse);
    Writer->WriteFloat(FFest);
    Writer->WriteFloat(FRelativ);
    Writer->WriteFloat(FUebHorzAbstand);
    Writer->WriteFloat(FUebVertAbstand);
    Writer->WriteFloat(FAbstand);
    Writer->WriteBoolean(FTLAnzeigen);
    Writer->WriteFloat(FTLDicke);
    // Going through uint32_t keeps the stored number positive, so 0xFF808080 is written as
    // 4286611584.
    Writer->WriteInteger(int64_t(uint32_t(FTLFarbe)));
    FFontInfo->Write(Writer);
    Writer->WriteBoolean(FUseParentFont);
    FSchriftInfo->Write(*Writer);
    Writer->WriteString(FText);
    FTextInfo->Write(*Writer);
    Writer->WriteBoolean(FLinienAnzeigen);
    Writer->WriteBoolean(FFesterAbstand);
    Writer->WriteFloat(FLinienFest);
    Writer->WriteInteger(FLinienAnzahl);
    Writer->WriteFloat(FLinienDicke);
    Writer->WriteInteger(int64_t(uint32_t(FLinienFarbe)));
    Writer->WriteFloat(FAbstLinks);
    Writer->WriteFloat(FAbstOben);
    Writer->WriteFloat(FAbstRechts);
    Writer->WriteFloat(FAbstUnten);
}

const TFontInfo* TFeldNotizen::ParentFontInfo() const
{
    return RegionFont(FBereich);
}

// The region's font counts only while FUseParentFont is set and the region has one; in all other
// cases the field's own font is used. The result is a reference to the font object in use, not a
// copy.
const TFontInfo& TFeldNotizen::UsedFontInfo() const
{
    if (FUseParentFont)
        if (const TFontInfo* parent = ParentFontInfo())
            return *parent;
    return *FFontInfo;
}

// While FTextChars is set, PaintUeberschrift does not lay out the heading again. Code that writes
// FText directly must call this, or the old text stays on show. FTextPath is left alone here and
// cleared when the layout is rebuilt.
void TFeldNotizen::ResetTextChars()
{
    FTextChars.reset();
}

void TFeldNotizen::UpdateUsedResources()
{
    TFeldFlaeche::UpdateUsedResources();
    FSchriftInfo->UpdateUsedResources();
}

void TFeldNotizen::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    std::lock_guard lock(PaintLock());
    auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    if (!Graphics->PaintContext().DraftView) {
        PaintFlaeche(Graphics, FRelRect, FAngle);
        // PaintFlaeche takes the angle as an argument, but DrawNotizen draws into an upright
        // rectangle, so the transform must be turned between the two calls.
        if (FAngle != 0)
            Graphics->RotateTransform(-FAngle, MatrixOrderPrepend);
        DrawNotizen(Graphics, FRelRect);
    }
    EndPaint(Graphics, std::move(state));
}

void TFeldNotizen::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    DrawNotizen(Graphics, FRelRect);
}

void TFeldNotizen::DrawNotizen(TMyGraphics* Graphics, const TGPRectF& R)
{
    TGPRectF inner = R;
    AdjustInnerRect(inner);
    const TGPRectF body = PaintUeberschrift(Graphics, inner);
    PaintLinien(Graphics, body);
}

// Splits R into a heading strip of size s and a body, with the gap FAbstand between them. With R
// 400 by 300, a fixed size of 50, a gap of 10 and the heading on top, the heading is 50 high and
// the body starts 60 down and is 240 high. A hidden heading gives an empty strip and leaves all of
// R to the body, without a gap.
void TFeldNotizen::HeadingRects(const TGPRectF& R, TGPRectF& Heading, TGPRectF& Body) const
{
    if (!FZeigeUeberschrift) {
        Heading = TGPRectF{R.X, R.Y, 0, 0};
        Body = R;
        return;
    }
    // The relative size is a share of the height for a heading on top and of the width for one at
    // the side: 0.1 of 400 by 300 gives 30 or 40.
    const float s = FFesteGroesse ? FFest : FRelativ * (FUeberSchriftLage == ulOben ? R.Height : R.Width);
    const float g = FAbstand;
    switch (FUeberSchriftLage) {
    case ulLinks:
        Heading = MakeRect(R.X, R.Y, s, R.Height);
        Body = MakeRect(R.X + s + g, R.Y, R.Width - s - g, R.Height);
        break;
    case ulRechts:
        Heading = MakeRect(R.X + R.Width - s, R.Y, s, R.Height);
        Body = MakeRect(R.X, R.Y, R.Width - s - g, R.Height);
        break;
    default:
        Heading = MakeRect(R.X, R.Y, R.Width, s);
        Body = MakeRect(R.X, R.Y + s + g, R.Width, R.Height - s - g);
        break;
    }
}

// Returns the body on every path, also when the heading is hidden or its text is blank, because
// DrawNotizen rules the lines into it.
TGPRectF TFeldNotizen::PaintUeberschrift(TMyGraphics* Graphics, const TGPRectF& R)
{
    TGPRectF t, b;
    HeadingRects(R, t, b);
    if (!FZeigeUeberschrift)
        return b;
    if (FTLAnzeigen) {
        // The separator lies on the edge of the strip that faces the body. It must be drawn before
        // t is shrunk by the text margins below, or it would move inwards with the text.
        const TGPPen pen(FTLFarbe, FTLDicke);
        switch (FUeberSchriftLage) {
        case ulLinks:
            Graphics->DrawLine(&pen, t.X + t.Width, t.Y, t.X + t.Width, t.Y + t.Height);
            break;
        case ulRechts:
            Graphics->DrawLine(&pen, t.X, t.Y, t.X, t.Y + t.Height);
            break;
        default:
            Graphics->DrawLine(&pen, t.X, t.Y + t.Height, t.X + t.Width, t.Y + t.Height);
            break;
        }
    }
    t = MakeRect(t.X + FUebHorzAbstand, t.Y + FUebVertAbstand, t.Width - 2 * FUebHorzAbstand,
                 t.Height - 2 * FUebVertAbstand);
    QString text = FText;
    if (FTextInfo->TextRichtung() == trSenkrecht && !FTextInfo->MultiLines())
        text = VerticalText(text);
    if (text.trimmed().isEmpty())
        return b;
    const TFontInfo& font = UsedFontInfo();
    // Path and characters belong together: the path is emptied before CreateTextChars receives it
    // along with the new text. If no characters come back, nothing is painted and the next
    // painting tries again.
    if (!FTextChars) {
        FTextPath->Reset();
        const TGPPointF fieldCentre{FRelRect.X + FRelRect.Width / 2, FRelRect.Y + FRelRect.Height / 2};
        const TGPPointF rotCentre{t.X + t.Width / 2, t.Y + t.Height / 2};
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, t, font, *FTextInfo, 0, FTextPath.get(),
                                                   fieldCentre, rotCentre, FTextBounds);
    }
    if (FTextChars)
        FSchriftInfo->PaintTextChars(Graphics, FTextChars.get(), FTextPath.get(), FTextBounds, R, t, font,
                                     *FTextInfo, 0, 0, TGPPointF{0, 0}, 0);
    return b;
}

std::vector<float> TFeldNotizen::LinePositions(float Y, float H) const
{
    std::vector<float> lines;
    if (!std::isfinite(H) || H <= 0)
        return lines;
    // No more lines than the area is high in document units, whatever a file says.
    const double cap = std::floor(double(H));
    if (FFesterAbstand) {
        const double d = FLinienFest;
        if (!std::isfinite(d) || d <= 0)
            return lines;
        // The last line keeps at least half a spacing to the bottom. With H 300 and d 40, (300 -
        // 20) / 40 gives 7 lines, the last at 280; with H 50 the result is 0 and no line is drawn.
        const double n = std::min(cap, std::floor((double(H) - d / 2) / d));
        for (int64_t k = 1; k <= int64_t(n); ++k)
            lines.push_back(float(double(Y) + double(k) * d));
    } else {
        if (FLinienAnzahl <= 0)
            return lines;
        const int64_t n = std::min<int64_t>(FLinienAnzahl, int64_t(cap));
        // Dividing by n + 1 spaces the lines evenly and leaves both edges free: 10 lines in a
        // height of 300 are about 27.3 apart, from 27.3 to 272.7. The 64-bit n keeps the addition
        // from overflowing at the largest stored count.
        const double step = double(H) / double(n + 1);
        for (int64_t k = 1; k <= n; ++k)
            lines.push_back(float(double(Y) + double(k) * step));
    }
    return lines;
}

// The margins are taken off the body before the lines are placed. In a body 400 wide with margins
// of 10 left and 20 right, each line runs from 10 to 380. If the margins use up the height,
// LinePositions returns no lines.
void TFeldNotizen::PaintLinien(TMyGraphics* Graphics, const TGPRectF& B) const
{
    if (!FLinienAnzeigen)
        return;
    const float x = B.X + FAbstLinks;
    const float y = B.Y + FAbstOben;
    const float w = B.Width - FAbstLinks - FAbstRechts;
    const float h = B.Height - FAbstOben - FAbstUnten;
    const TGPPen pen(FLinienFarbe, FLinienDicke);
    for (float ly : LinePositions(y, h))
        Graphics->DrawLine(&pen, x, ly, x + w, ly);
}
