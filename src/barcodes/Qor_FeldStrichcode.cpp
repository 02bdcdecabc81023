/*
 * Draws a one-dimensional barcode field and reads and writes its record. PaintStrichcode is the
 * centre: it resolves the field text, derives the code data from it and picks the drawing routine
 * by FBarcodeType. The EAN and UPC kinds take a branch of their own that returns early; the other
 * kinds draw the bars first and then the line from LineText. Kinds without an own encoder go
 * through DrawZintCode, which keeps the last encoded symbol in FBarcode together with its data and
 * error text. Painting and the shared zint object are guarded by RenderLock.
 */
#include "barcodes/Qor_FeldStrichcode.h"

#include "document/DesignState.h"
#include "document/FeldTextBasis.h"
#include "document/ZoomThread.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "foundation/RecordFields.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>

namespace FeldStrichcodeLocal {
namespace {

constexpr int32_t kStrichcodeTag = 0xFF0E;

// Kinds for which PaintStrichcode takes the early branch. A kind added here also needs a case in
// that branch's switch, since its default draws an EAN-13 symbol without hyphens or add-on.
bool IsEANFamily(TBarcode1DType Kind)
{
    return Kind == btEAN13 || Kind == btEAN8 || Kind == btUPC_A || Kind == btUPC_E || Kind == btISBN;
}

// Accepts ASCII digits only, because callers subtract u'0' and need a result of 0 to 9;
// QChar::isDigit would also let digits of other scripts pass. An empty string counts as all
// digits, so callers test for that themselves where it matters.
bool AllDigits(const QString& S)
{
    for (const QChar c : S)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Pads on the left and never shortens: "12" with N = 5 becomes "00012", while "123456" comes back
// unchanged.
QString PadZeros(const QString& S, int32_t N)
{
    return S.size() < N ? QString(N - S.size(), u'0') + S : S;
}

} // namespace
} // namespace FeldStrichcodeLocal
using namespace FeldStrichcodeLocal;

int32_t ReadBarcodeOrdinal(TReader* Reader, int32_t Last)
{
    const int32_t v = Reader->ReadInteger();
    // Checked before the callers cast the number to an enum, so a damaged file cannot put a value
    // outside the enum's range into a field.
    if (v < 0 || v > Last)
        ThrowStreamReadError();
    return v;
}

float ReadBarcodeSize(TReader* Reader, bool AsInteger)
{
    const double v = AsInteger ? double(Reader->ReadInteger()) : Reader->ReadFloat();
    // NaN, infinity and magnitudes from 1e7 up become 0 instead of ending the read. Negative sizes
    // below that limit are kept, so -25 stays -25.
    return std::isfinite(v) && std::abs(v) < 1e7 ? float(v) : 0.0f;
}

QString BarcodeCodeData(const QString& Text, bool OhneBlanks, const QString& OhneTrenner)
{
    QString data = Text;
    // Only the plain space character goes, not tabs or line breaks. With OhneBlanks set and "-" as
    // separator, "12-34 5" becomes "12345".
    if (OhneBlanks)
        data.remove(u' ');
    if (!OhneTrenner.isEmpty())
        data = RemoveChars(data, OhneTrenner);
    return data;
}

// ---------------------------------------------------------------- construction

TFeldStrichcode::TFeldStrichcode() : TFeldBarcodeKind(ftStrichCode) {}

TFeldStrichcode::TFeldStrichcode(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBarcodeKind(ftStrichCode, Bereich, Preview, PosX, PosY)
{}

TFeldStrichcode::TFeldStrichcode(CloneTag Tag, const TFeldStrichcode* Source)
    : TFeldBarcodeKind(ftStrichCode, Tag, Source)
{}

TFeldStrichcode::TFeldStrichcode(const TFeldStrichcode* Source, float OffsetX, float OffsetY)
    : TFeldBarcodeKind(ftStrichCode, Source, OffsetX, OffsetY)
{}

TFeldStrichcode::~TFeldStrichcode() = default;

void TFeldStrichcode::TBufferDelete::operator()(QBuffer* Buffer) const
{
    delete Buffer;
}

std::unique_ptr<QBuffer, TFeldStrichcode::TBufferDelete> TFeldStrichcode::NewBuffer()
{
    std::unique_ptr<QBuffer, TBufferDelete> buffer(new QBuffer);
    // Open in both directions, as the encoder writes the symbol into the buffer and DrawZintCode
    // reads it back at each paint.
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

QString TFeldStrichcode::FeldName() const
{
    return QStringLiteral("Strichcode");
}

// The closing mark alone decides, and the add-on text counts as well as the main text.
bool TFeldStrichcode::UseDatenquelle() const
{
    return FText.contains(u'»') || FZusText.contains(u'»');
}

// ---------------------------------------------------------------- properties

#define QOR_STALE_SETTER(Name, Type, Member)                                                                     \
    void TFeldStrichcode::Set##Name(Type Value)                                                                  \
    {                                                                                                            \
        if (Member != Value) {                                                                                   \
            Member = Value;                                                                                      \
            MarkStale();                                                                                         \
        }                                                                                                        \
    }
// The type goes into the zint encoding, so a real change must call MarkStale, while setting the
// same value again does not. The other 1D values are read afresh at each paint, which is why their
// setters in the header simply assign.
QOR_STALE_SETTER(BarcodeType, TBarcode1DType, FBarcodeType)
#undef QOR_STALE_SETTER

// ---------------------------------------------------------------- record

void TFeldStrichcode::_Write(TWriter* Writer)
{
    WriteBarcodeHead(Writer, kStrichcodeTag);
    WriteFields(*this, *Writer);
}

void TFeldStrichcode::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    if (Reader->FileVersion() <= 16)
        ReadOld(Reader);
    else
        ReadFields(*this, *Reader, Reader->FileVersion());
    // Runs after both record layouts, once the members hold the values from the file.
    BarcodeRead();
}

// ---------------------------------------------------------------- painting

QChar TFeldStrichcode::DPCheckDigit(const QString& Digits)
{
    int32_t sum = 0;
    // Weights alternate 4, 9, 4 and so on from the left, so the digits must be padded to full
    // length first. For "00000000012" the 1 counts 9 and the 2 counts 4: 9 + 8 = 17, which gives
    // check digit 3.
    for (qsizetype i = 0; i < Digits.size(); ++i)
        sum += (Digits[i].unicode() - u'0') * (i % 2 == 0 ? 4 : 9);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// Returns a digit, or u'>' for more than 17 characters, or u'?' for a character that is no digit.
// The length is tested first, so text that is both too long and not numeric reports u'>'.
QChar TFeldStrichcode::NVECheckDigit(const QString& Digits)
{
    if (Digits.size() > 17)
        return u'>';
    if (!AllDigits(Digits))
        return u'?';
    int32_t sum = 0;
    // Weights 3 and 1 alternate from the right, so missing leading zeros do not change the result.
    // For "12" the sum is 2 * 3 + 1 * 1 = 7 and the check digit 3; the outer % 10 turns a 10 into
    // 0.
    for (qsizetype i = 0; i < Digits.size(); ++i)
        sum += (Digits[Digits.size() - 1 - i].unicode() - u'0') * (i % 2 == 0 ? 3 : 1);
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QString TFeldStrichcode::LineText(const QString& Display, const QString& Data) const
{
    switch (FBarcodeType) {
    case btC39N:
    case btC39E:
        // The stars are added to the printed line only; the data for the bars were handed over
        // without them.
        return FStartStop ? u'*' + Data + u'*' : Data;
    case btITF_14A:
    case btITF_14B:
    case btITF_14C:
        return Data;
    case btDatabarExt: {
        QString s = Display;
        s.replace(u'[', u'(').replace(u']', u')');
        return s;
    }
    case btEAN14: {
        // what zint encodes: 13 digits and the GS1 check digit
        if (Data.size() > 13 || !AllDigits(Data))
            return QStringLiteral("(01) ") + Display;
        QString digits = PadZeros(Data, 13);
        std::vector<int32_t> d;
        for (const QChar c : digits)
            d.push_back(c.unicode() - u'0');
        // The check digit's place is filled with 0, so EANCheckDigit gets all 14 positions.
        d.push_back(0);
        return QStringLiteral("(01) ") + digits + QChar(u'0' + EANCheckDigit(d));
    }
    case btVNE:
        // Display already ends with its check digit here, as PaintStrichcode has put it there, so
        // the padding to 18 places includes it.
        return QStringLiteral("(00) ") + PadZeros(Display, 18);
    case btVZN:
        return QStringLiteral("PZN-") + Display;
    case btDP_Leitcode: {
        const QString s = PadZeros(Display, 13);
        return s + DPCheckDigit(s);
    }
    case btDP_Identcode: {
        const QString s = PadZeros(Display, 11);
        return s + DPCheckDigit(s);
    }
    default:
        return Display;
    }
}

void TFeldStrichcode::DrawZintCode(TMyGraphics* Graphics, const QString& Data, const TGPRectF& R)
{
    // PaintStrichcode already holds this lock when it calls here, so the mutex has to be
    // recursive. It also keeps other threads off the one global barcode object while its rectangle
    // and colours are being set.
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    // A changed R alone causes no new encoding: the stored symbol is drawn into whatever R is
    // passed.
    if (!FCacheValid || Data != FBarcodeData) {
        TBarcode& barcode = GlobalBarcode();
        barcode.SetBarRect(R);
        barcode.SetFGColor(FBarColor);
        barcode.SetBGColor(FBackColor);
        if (barcode.DrawBarcode1D(FBarcodeType, Data, *FBarcode, FBarcodeError))
            FBarcodeError.clear();
        FBarcodeData = Data;
        // Set after a failure too. The same bad data are then not encoded again at each paint; the
        // kept error text is drawn instead.
        FCacheValid = true;
    }
    if (!FBarcodeError.isEmpty()) {
        DrawErrorBox(*Graphics, TextFont(), R, FBarcodeError);
        return;
    }
    // The position is wherever writing or the previous paint left it, so the buffer must be
    // rewound before it is read.
    FBarcode->seek(0);
    DrawBarRecord(*Graphics, *FBarcode, R);
}

void TFeldStrichcode::PaintStrichcode(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    const TPaintContext& context = Graphics->PaintContext();
    const TQorSeriendruckInfo& sd = SDInfoOf(context);
    QString display = ExpandAutoTextSafe(sd.GetText(FText, context), context);
    // The data are taken from the resolved text, but blanks and separators leave only the data.
    // The printed line can therefore keep a grouping that the bars do not contain.
    QString data = BarcodeCodeData(sd.GetOutText(display, context), FOhneBlanks, FOhneTrenner);
    const TFontInfo& font = TextFont();

    const TGPSolidBrush back(FBackColor);
    const TGPSolidBrush bars(FBarColor);
    TGPStateGuard state(Graphics);
    // GDI+ turns clockwise for positive angles, so the minus makes a positive FAngle turn
    // counter-clockwise.
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    // Filled before the rectangle is shrunk, so the margins get the background colour too.
    Graphics->FillRectangle(&back, OutRect);
    TGPRectF r = OutRect;
    InflateRectF(r, -FHorzAbstand, -FVertAbstand);

    if (IsEANFamily(FBarcodeType)) {
        const bool withAddOn = FBarcodeType == btEAN13 || FBarcodeType == btUPC_A || FBarcodeType == btUPC_E;
        const QString addOn = withAddOn ? ExpandAutoTextSafe(sd.GetOutText(FZusText, context), context) : QString();
        if (FEANNormHoehe) {
            // Only a text of two or five characters counts as an add-on for the height; other
            // lengths are measured as none.
            const TEANAddOn kind = addOn.size() == 2 ? eaTwo : addOn.size() == 5 ? eaFive : eaNone;
            // never taller than the field's inner rectangle: the bars then take its height
            const float h =
                std::min(EANNormHeight(FBarcodeType, FBarcodeType == btISBN ? eaNone : kind, r.Width), r.Height);
            // With 300 of height available and h = 200, centring moves the symbol down by 50 and
            // bottom alignment by 100; top alignment leaves Y alone.
            if (FEANVertLage == tlCenter)
                r.Y += (r.Height - h) / 2;
            else if (FEANVertLage == tlBottom)
                r.Y += r.Height - h;
            r.Height = h;
        }
        // Both side margins together, the width that the shrinking above took away: 20 on each
        // side gives 40.
        const float margins = 2 * FHorzAbstand;
        switch (FBarcodeType) {
        case btEAN13:
            DrawEAN13(*Graphics, &back, &bars, font, r, data, addOn, FZusTextOben, FHZIndikator, margins);
            break;
        case btEAN8:
            DrawEAN8(*Graphics, &back, &bars, font, r, data, FHZIndikator, margins);
            break;
        case btUPC_A:
            DrawUPCA(*Graphics, &back, &bars, font, r, data, addOn, FZusTextOben, FHZIndikator, margins);
            break;
        case btUPC_E:
            DrawUPCE(*Graphics, &back, &bars, font, r, data, addOn, FZusTextOben, FHZIndikator, margins);
            break;
        // Reached by btISBN only. The hyphens are removed from a copy, so "978-3" is encoded as
        // "9783".
        default:
            DrawEAN13(*Graphics, &back, &bars, font, r, QString(data).remove(u'-'), QString(), false, FHZIndikator,
                      margins);
            break;
        }
        return;
    }

    std::unique_ptr<TGPFont> gpFont;
    float textHeight = 0;
    // gpFont doubles as the flag for the text line: while it is null, no room is reserved here and
    // the function ends after the bars.
    if (FTextZeigen && !display.isEmpty()) {
        gpFont = font.CreateFont(Graphics);
        textHeight = StringBounds(Graphics, display, gpFont.get()).Height;
        r.Height -= textHeight + FTextAbstand;
        if (FTextOben)
            r.Y += textHeight + FTextAbstand;
    }
    // Encoders that return a rectangle narrow this to the bars they drew; for zint kinds and error
    // boxes it stays the whole of r. Only its X and Width are used, to align the text line.
    TGPRectF symbol = r;
    switch (FBarcodeType) {
    case bt2of5N:
    case bt2of5I:
        symbol = Draw2of5(*Graphics, &back, &bars, font, r, data, FBarcodeType == bt2of5I);
        break;
    case btC39N:
    case btC39E:
        symbol = DrawCode39(*Graphics, &back, &bars, font, r, data, FBarcodeType == btC39E, FCheckDigit);
        break;
    case bt128B:
    case bt128C:
        symbol = DrawCode128(*Graphics, &back, &bars, font, r, data, FBarcodeType == bt128C);
        break;
    case bt128Auto:
        // Code set C for digits only, otherwise B: "123456" takes C, "12A4" takes B. The extra
        // test is needed because AllDigits accepts an empty string.
        symbol = DrawCode128(*Graphics, &back, &bars, font, r, data, !data.isEmpty() && AllDigits(data));
        break;
    case btGS1_128:
        symbol = DrawGS1128(*Graphics, &back, &bars, font, r, data);
        break;
    case btITF_14A:
    case btITF_14B:
    case btITF_14C:
        symbol = DrawITF14(*Graphics, &back, &bars, font, r, data, FBarcodeType);
        break;
    case btVNE: {
        // Must come before data.back(), which requires a non-empty string.
        if (data.isEmpty()) {
            DrawErrorBox(*Graphics, font, r, QStringLiteral("Kein Code angegeben."));
            break;
        }
        QChar given = data.back();
        const QString rest = data.left(data.size() - 1);
        const QChar computed = NVECheckDigit(rest);
        if (computed == u'>')
            DrawErrorBox(*Graphics, font, r, QStringLiteral("Code zu lang (max. 18 Zeichen)"));
        else if (computed == u'?')
            DrawErrorBox(*Graphics, font, r, QStringLiteral("Es sind nur Ziffern erlaubt."));
        else {
            // A final "?" asks for the digit to be computed: "12?" becomes 12 with check digit 3,
            // while "124" ends in the error box.
            if (given == u'?')
                given = computed;
            if (given != computed)
                DrawErrorBox(*Graphics, font, r,
                             QStringLiteral("Falsche Prüfziffer am Ende\n\r(\"?\" = Prüfziffer wird errechnet)."));
            else
                DrawZintCode(Graphics, rest, r);
        }
        // Replaces the typed text, so the line shows the computed digit instead of "?". Only rest
        // went to zint, without the check digit.
        display = rest + given;
        break;
    }
    default:
        DrawZintCode(Graphics, data, r);
        break;
    }

    if (!gpFont)
        return;
    // Built only after drawing, because the kinds above may still have changed data or display.
    const QString line = LineText(display, data);
    // A line wider than the bars is drawn whole.
    TGPStringFormat format(StringFormatFlagsNoWrap | StringFormatFlagsNoClip);
    format.SetTrimming(StringTrimmingNone);
    format.SetAlignment(FTextHorzAusr == taLeftJustify    ? StringAlignmentNear
                        : FTextHorzAusr == taRightJustify ? StringAlignmentFar
                                                          : StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    // Undoes the reservation made above. With Y = 0, height 300, text 40 and distance 25, r keeps
    // 235: text above starts at 65 - 40 - 25 = 0, text below at 235 + 25 = 260 and ends at 300.
    const float top = FTextOben ? r.Y - textHeight - FTextAbstand : r.Y + r.Height + FTextAbstand;
    const TGPSolidBrush ink(font.Color());
    Graphics->DrawString(line, -1, gpFont.get(), TGPRectF{symbol.X, top, symbol.Width, textHeight}, &format, &ink);
}

void TFeldStrichcode::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) { PaintStrichcode(G, FRelRect); });
}

void TFeldStrichcode::PaintOnBitmap(TMyGraphics* Graphics)
{
    // The base goes first, since the symbol's background fill would otherwise be painted over.
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintStrichcode(Graphics, FRelRect);
}
