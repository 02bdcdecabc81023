/*
 * Keeps an RTF text with a margin and a vertical alignment on top of a filled area, and paints,
 * copies, reads and writes it. Direct painting and painting on a bitmap both draw the area first
 * and end in PaintRTF, which shrinks the rectangle, converts the text with RendererText and calls
 * DrawRTF. The conversion runs at each paint, so FMengenText is the only copy of the text to keep
 * up to date.
 */
#include "fields/FeldMengenText.h"

#include "document/DesignState.h"
#include "fills/Fuellungen.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/RTFStuff.h"

// A valid RTF document with one empty paragraph. RTF counts font sizes in half points, so fs20
// means 10 point.
const char* const TFeldMengenText::LeerText =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\par}";

namespace FeldMengenTextLocal {

constexpr int32_t kMengenTextTag = 0xFF11;

} // namespace FeldMengenTextLocal

TFeldMengenText::TFeldMengenText() : TFeldFlaeche()
{
    InitMengenText();
}

TFeldMengenText::TFeldMengenText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldFlaeche(Bereich, Preview, PosX, PosY)
{
    InitMengenText();
}

TFeldMengenText::TFeldMengenText(const TFeldFlaeche* Source, const QString& Text, TStringAlignment AlignmentV)
    : TFeldFlaeche(Source ? Source->Bereich() : nullptr, Source ? Source->Preview() : nullptr,
                   Source ? Source->PosX() : 0, Source ? Source->PosY() : 0)
{
    InitMengenText();
    if (Source)
        TFeldFlaeche::CopyValues(Source);
    // Set again because CopyValues ran after InitMengenText; the field keeps its own type whatever
    // the base took from Source.
    SetFeldType(ftMengenText);
    FMengenText = Text;
    FAlignmentV = AlignmentV;
}

TFeldMengenText::TFeldMengenText(CloneTag Tag, const TFeldMengenText* Source) : TFeldFlaeche(Tag, Source)
{
    InitMengenText();
    CopyMengenText(Source);
}

TFeldMengenText::TFeldMengenText(const TFeldMengenText* Source, float OffsetX, float OffsetY)
    : TFeldFlaeche(Source, OffsetX, OffsetY)
{
    InitMengenText();
    CopyMengenText(Source);
}

void TFeldMengenText::InitMengenText()
{
    SetFeldType(ftMengenText);
    FCanRotate = true;
    FMengenText = QString::fromLatin1(LeerText);
    FInnerFill->SetDoFill(false);
}

void TFeldMengenText::CopyMengenText(const TFeldMengenText* Source)
{
    if (!Source)
        return;
    FMengenText = Source->FMengenText;
    FAbstand = Source->FAbstand;
    FAlignmentV = Source->FAlignmentV;
}

void TFeldMengenText::CopyValues(const TFeldBasis* Source)
{
    TFeldFlaeche::CopyValues(Source);
    // The cast yields null for other field kinds, and text, margin and alignment then stay
    // unchanged.
    CopyMengenText(dynamic_cast<const TFeldMengenText*>(Source));
}

void TFeldMengenText::AdjustInnerRect(TGPRectF& Rect) const
{
    // The margin goes off all four sides before the base makes its own adjustment: 200 by 100 with
    // a margin of 5 becomes 190 by 90. The size is not checked against becoming negative.
    Rect.X += FAbstand;
    Rect.Y += FAbstand;
    Rect.Width -= 2 * FAbstand;
    Rect.Height -= 2 * FAbstand;
    TFeldFlaeche::AdjustInnerRect(Rect);
}

QByteArray TFeldMengenText::RendererText() const
{
    QByteArray out;
    out.reserve(FMengenText.size());
    for (const QChar c : FMengenText) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            out.append(char(u));
        else
            out.append("\\u" + QByteArray::number(int16_t(u)) + '?');
    }
    return out;
}

// ---------------------------------------------------------------- record

void TFeldMengenText::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(FeldMengenTextLocal::kMengenTextTag);
    TFeldFlaeche::_Write(Writer);
    Writer->WriteString(FMengenText);
    Writer->WriteFloat(FAbstand);
    Writer->WriteInteger(int32_t(FAlignmentV));
}

void TFeldMengenText::_Read(TReader* Reader)
{
    // Keeps painting code that takes the same lock from seeing a half-read field.
    std::lock_guard paint(PaintLock());
    TFeldFlaeche::_Read(Reader);
    FMengenText = Reader->ReadString();
    FAbstand = float(Reader->ReadFiniteFloat());
    // before version 22 the old top, centre and bottom, whose ordinals are the same
    const int32_t a = Reader->ReadInteger();
    // Any other number becomes near alignment, and the number read is not kept.
    FAlignmentV = a == StringAlignmentCenter || a == StringAlignmentFar ? TStringAlignment(a) : StringAlignmentNear;
}

// ---------------------------------------------------------------- painting

void TFeldMengenText::Paint(TMyGraphics* Graphics)
{
    // always direct: the show bitmap is never used
    PaintFrame(Graphics, [this](TMyGraphics* G) { PaintText(G, FRelRect); });
}

void TFeldMengenText::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldFlaeche::PaintOnBitmap(Graphics);
    PaintRTF(Graphics, FRelRect);
}

void TFeldMengenText::PaintText(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    PaintFlaeche(Graphics, OutRect, FAngle);
    PaintRTF(Graphics, OutRect);
}

void TFeldMengenText::PaintRTF(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    // Works on a copy, because AdjustInnerRect changes its argument in place.
    TGPRectF r = OutRect;
    AdjustInnerRect(r);
    // The angle goes to DrawRTF as an argument; this method does not turn Graphics itself.
    DrawRTF(Graphics, RendererText(), r, -FldAngle(), int32_t(FAlignmentV));
}
