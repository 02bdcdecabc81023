#include "document/FeldText.h"

#include "foundation/Filer.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/GPTextStuff.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "text/SchriftInfo.h"
#include "text/TextInfo.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTextTag = 0xFF01;
constexpr float kMinSize = 100.0f;
constexpr qsizetype kShortTextLength = 25;

// Only blanks and control characters.
bool IsBlank(const QString& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() <= ' '; });
}

bool IsFinite(const TGPRectF& R)
{
    return std::isfinite(R.X) && std::isfinite(R.Y) && std::isfinite(R.Width) && std::isfinite(R.Height);
}

TGPPointF CenterOf(const TGPRectF& R)
{
    return {R.X + R.Width / 2, R.Y + R.Height / 2};
}

} // namespace

TFeldText::TFeldText() : TFeldTextBasis()
{
    InitText();
}

TFeldText::TFeldText(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldTextBasis(Bereich, Preview, PosX, PosY)
{
    InitText();
}

TFeldText::TFeldText(CloneTag Tag, const TFeldText* Source) : TFeldTextBasis(Tag, Source)
{
    InitText();
    CopyText(Source);
}

TFeldText::TFeldText(const TFeldText* Source, float OffsetX, float OffsetY)
    : TFeldTextBasis(Source, OffsetX, OffsetY)
{
    InitText();
    CopyText(Source);
}

TFeldText::~TFeldText() = default;

void TFeldText::InitText()
{
    SetFeldType(ftText);
    FAngle = 0;
    FAbstand = 0;
    FSchriftInfo->SetDoPaintFlaeche([this](TMyGraphics* Graphics, const TGPRectF& OutRect, float Angle) {
        PaintFlaeche(Graphics, OutRect, Angle);
    });
}

void TFeldText::CopyText(const TFeldText* Source)
{
    if (!Source)
        return;
    // InitText has put back what the base constructors took from the source.
    FAngle = Source->FAngle;
    FAbstand = Source->FAbstand;
    FSeriendruck = Source->FSeriendruck;
    FSDText = Source->FSDText;
}

void TFeldText::CopyValues(const TFeldBasis* Source)
{
    TFeldTextBasis::CopyValues(Source);
    if (const auto* source = dynamic_cast<const TFeldText*>(Source))
        AssignFields(*this, *source);
}

QString TFeldText::FeldName() const
{
    return QStringLiteral("Textfeld");
}

void TFeldText::SetWidth(float Value)
{
    TFeldTextBasis::SetWidth(Value >= kMinSize ? Value : kMinSize);
}

void TFeldText::SetHeight(float Value)
{
    TFeldTextBasis::SetHeight(Value >= kMinSize ? Value : kMinSize);
}

void TFeldText::SetSeriendruck(bool Value)
{
    if (Value == FSeriendruck)
        return;
    FSeriendruck = Value;
    ResetTextChars();
}

void TFeldText::SetSDText(const QString& Value)
{
    if (Value == FSDText)
        return;
    FSDText = Value;
    FTextInfo->SetMultiLines(Value.contains(QLatin1Char('\r')));
    // The multi-line flag shapes the plain text as well.
    ResetTextChars();
    UpdateInspektorNode();
}

QString TFeldText::DisplayText() const
{
    return DisplayText(DefaultPaintContext());
}

QString TFeldText::DisplayText(const TPaintContext& Context) const
{
    if (FSeriendruck)
        return FSDText.isEmpty() ? QStringLiteral("«???»") : SDInfoOf(Context).GetText(FSDText, Context);
    return FText.isEmpty() ? QStringLiteral("<\?\?\?>") : FText;
}

QString TFeldText::GetText(int32_t /*AufnNr*/, bool /*Edit*/) const
{
    const QString text = DisplayText();
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    if (cr > 0)
        return text.left(cr) + QStringLiteral("...");
    if (text.size() > kShortTextLength)
        return text.left(kShortTextLength) + QStringLiteral("...");
    return text;
}

// ---------------------------------------------------------------- alignment

void TFeldText::AlignText(TShiftState Shift, bool Horizontal, TStringAlignment Alignment)
{
    if (!(Shift & ssShift))
        return;
    if (Horizontal)
        FTextInfo->SetAlignmentH(Alignment);
    else
        FTextInfo->SetAlignmentV(Alignment);
    ResetTextChars();
}

void TFeldText::MoveLeft(TShiftState Shift)
{
    TFeldTextBasis::MoveLeft(Shift);
    AlignText(Shift, true, StringAlignmentNear);
}

void TFeldText::MoveHCenter(TShiftState Shift)
{
    TFeldTextBasis::MoveHCenter(Shift);
    AlignText(Shift, true, StringAlignmentCenter);
}

void TFeldText::MoveRight(TShiftState Shift)
{
    TFeldTextBasis::MoveRight(Shift);
    AlignText(Shift, true, StringAlignmentFar);
}

void TFeldText::MoveTop(TShiftState Shift)
{
    TFeldTextBasis::MoveTop(Shift);
    AlignText(Shift, false, StringAlignmentNear);
}

void TFeldText::MoveVCenter(TShiftState Shift)
{
    TFeldTextBasis::MoveVCenter(Shift);
    AlignText(Shift, false, StringAlignmentCenter);
}

void TFeldText::MoveBottom(TShiftState Shift)
{
    TFeldTextBasis::MoveBottom(Shift);
    AlignText(Shift, false, StringAlignmentFar);
}

// ---------------------------------------------------------------- painting

void TFeldText::UpdateSDInfos()
{
    if (FSeriendruck)
        ResetTextChars();
}

bool TFeldText::CanShowFill() const
{
    return FSchriftInfo->TextFuellung() != tfMaske;
}

void TFeldText::PaintText(TMyGraphics* Graphics, const TGPRectF& OutRect, const TGPRectF& InRect)
{
    if (!Graphics)
        return;
    FTextRect = TGPRectF{InRect.X + FAbstand, InRect.Y + FAbstand, InRect.Width - 2 * FAbstand,
                         InRect.Height - 2 * FAbstand};
    // A failing variable shows its message instead of raising inside a paint.
    const QString text = ExpandAutoTextSafe(DisplayText(Graphics->PaintContext()), Graphics->PaintContext());
    if (text != FOutText) {
        ResetTextChars();
        FOutText = text;
    }
    // A damaged size or distance gives no rectangle to lay the text out in.
    if (IsBlank(text) || !IsFinite(FTextRect))
        return;
    const TFontInfo& font = TextFont();
    const float angle = FldAngle();
    if (!FTextChars) {
        FTextPath->Reset();
        if (!FTextRun)
            FTextRun = std::make_unique<TGPGlyphRun>();
        FTextChars = FSchriftInfo->CreateTextChars(Graphics, text, FTextRect, font, *FTextInfo, angle,
                                                   FTextPath.get(), CenterOf(OutRect), CenterOf(FTextRect),
                                                   FTextBounds, FTextRun.get());
    }
    FSchriftInfo->PaintTextChars(Graphics, FTextChars.get(), FTextPath.get(), FTextBounds, InRect, FTextRect,
                                 font, *FTextInfo, angle, 0, TGPPointF(0, 0), 0, FTextRun.get());
}

// ---------------------------------------------------------------- record

void TFeldText::_Write(TWriter* Writer)
{
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kTextTag);
    TFeldTextBasis::_Write(Writer);
    WriteFields(*this, *Writer);
}

void TFeldText::_Read(TReader* Reader)
{
    const int32_t fv = Reader->FileVersion();
    if (fv <= 16) {
        ReadOldRecord(Reader, fv);
        return;
    }
    TFeldTextBasis::_Read(Reader);
    if (fv >= 33)
        ReadFields(*this, *Reader, fv);
    else
        ReadSerienBis32(*Reader);
}


// A serial-print text and one with codes (counters, date, time, variables) change from label to
// label; its fill may show a picture of the record.
bool TFeldText::PrintsAlike() const
{
    return !FSeriendruck && !FText.contains(u'{') && !FillFromRecord();
}
