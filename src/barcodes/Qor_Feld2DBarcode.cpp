/*
 * Paints a two-dimensional code symbol and, for the GS1 kinds, its readable plain text beside,
 * above or below it. Paint2DBarcode resolves the field's text, turns it into encoder data and
 * calls the shared zint object only when that data or a property has changed; otherwise it fills
 * the cached paths again. For GS1 the text is first split and measured, then placed against the
 * encoded symbol, which is encoded a second time if both do not fit. Setters, prefix list changes
 * and record reading only mark the cache stale, so the work waits for the next paint.
 */
#include "barcodes/Qor_Feld2DBarcode.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "document/DesignState.h"
#include "document/FeldTextBasis.h"
#include "document/ZoomThread.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "foundation/RecordFields.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "variables/AutoText.h"
#include "variables/Seriendruck.h"

#include <QtCore/QRegularExpression>

#include <zint.h>

#include <cmath>

namespace Feld2DBarcodeLocal {
namespace {

// Written into the record head by WriteBarcodeHead as the mark of this field kind; another value
// would change the stored format.
constexpr int32_t k2DBarcodeTag = 0xFF15;

// Splits at CR LF, CR or LF. At most one empty line is dropped at the end: "a", CR LF, CR LF gives
// "a" and one empty line, and an empty text gives an empty list.
QStringList SplitLines(const QString& Text)
{
    // CR LF stands first in the alternation, so that the pair counts as one break and not as two
    // with an empty line between.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Text.split(breaks);
    // a text ended by a line break has no empty line after it
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The path bounds of Text laid out at (0, 0) with the alignments near.
TGPRectF TextBounds(const TFontInfo& Font, const QString& Text, TStringAlignment HAlign)
{
    TGPGraphicsPath path(FillModeWinding);
    Font.AddText(&path, Text, TGPPointF{0, 0}, HAlign, StringAlignmentNear);
    TGPRectF r;
    path.GetBounds(&r);
    return r;
}

// The one tab stop of the shared text format while it lives.
class TTabStopScope
{
public:
    // The format object is shared by other text output, so the stop is taken back in the
    // destructor. A TabStop of 0 leaves the format untouched at both ends. Measuring and drawing
    // must each run inside such a scope, or their widths would differ.
    explicit TTabStopScope(float TabStop) : FOn(TabStop > 0)
    {
        if (FOn)
            TypographicFormat->SetTabStops(0, 1, &TabStop);
    }
    ~TTabStopScope()
    {
        if (FOn)
            TypographicFormat->SetTabStops(0, 0, nullptr);
    }
    TTabStopScope(const TTabStopScope&) = delete;
    TTabStopScope& operator=(const TTabStopScope&) = delete;

private:
    bool FOn;
};

// 0 is near and 2 is far; 1 and any other value give centre.
TSymbAlign SymbAlign(uint8_t A)
{
    return A == 0 ? saNear : A == 2 ? saFar : saCenter;
}

} // namespace
} // namespace Feld2DBarcodeLocal
using namespace Feld2DBarcodeLocal;

// ---------------------------------------------------------------- prefix list

void TGS1PrefixList::Changed()
{
    if (OnChange)
        OnChange();
}

// Like the other editing methods, this changes the field's own string list through the reference
// FLines and then reports it. Code that writes that list directly, as record reading does,
// bypasses OnChange and has to mark the cache stale itself.
void TGS1PrefixList::Add(const QString& Line)
{
    FLines.append(Line);
    Changed();
}

// The index is checked before anything is touched, so a failing call changes no line and reports
// nothing.
void TGS1PrefixList::Put(int32_t Index, const QString& Line)
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(Index));
    FLines[Index] = Line;
    Changed();
}

void TGS1PrefixList::Delete(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        throw EListError(QStringLiteral("Listenindex überschreitet das Maximum (%1)").arg(Index));
    FLines.removeAt(Index);
    Changed();
}

void TGS1PrefixList::Clear()
{
    FLines.clear();
    Changed();
}

void TGS1PrefixList::SetLines(const QStringList& Lines)
{
    FLines = Lines;
    Changed();
}

// Splits at the first "=" only: the line "(01)=a=b" has the name "(01)" and the value "a=b". A
// line without "=" is all name and yields an empty Value. When nothing matches, Value keeps what
// the caller put in.
bool TGS1PrefixList::Value(const QString& Name, QString& Value) const
{
    for (const QString& line : FLines) {
        const qsizetype eq = line.indexOf(u'=');
        const QString name = eq < 0 ? line : line.left(eq);
        if (name.compare(Name, Qt::CaseInsensitive) == 0) {
            Value = eq < 0 ? QString() : line.mid(eq + 1);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- construction

TFeld2DBarcode::TFeld2DBarcode() : TFeldBarcodeKind(ft2DBarcode) {}

TFeld2DBarcode::TFeld2DBarcode(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBarcodeKind(ft2DBarcode, Bereich, Preview, PosX, PosY)
{}

// Copies take over property values only. The paths and the prefix list come from the member
// initializers, so the new list refers to the lines of the copy and not to those of Source.
TFeld2DBarcode::TFeld2DBarcode(CloneTag Tag, const TFeld2DBarcode* Source) : TFeldBarcodeKind(ft2DBarcode, Tag, Source)
{}

TFeld2DBarcode::TFeld2DBarcode(const TFeld2DBarcode* Source, float OffsetX, float OffsetY)
    : TFeldBarcodeKind(ft2DBarcode, Source, OffsetX, OffsetY)
{}

TFeld2DBarcode::~TFeld2DBarcode() = default;

void TFeld2DBarcode::TPathDelete::operator()(TGPGraphicsPath* Path) const
{
    delete Path;
}

TFeld2DBarcode::TPathPtr TFeld2DBarcode::NewPath(TFillMode Mode)
{
    return TPathPtr(new TGPGraphicsPath(Mode));
}

QString TFeld2DBarcode::FeldName() const
{
    return QStringLiteral("2D-Barcode");
}

bool TFeld2DBarcode::UseDatenquelle() const
{
    return FText.contains(u'»');
}

// Needs both the switch and at least one prefix line; MakeGS1DisplText asks this before it breaks
// the text for prefixes.
bool TFeld2DBarcode::HasAIPraefixe() const
{
    return FGS1AIPraefix && FGS1AIPraefixe->Count() > 0;
}

// ---------------------------------------------------------------- properties

#define QOR_STALE_SETTER(Name, Type, Member)                                                                     \
    void TFeld2DBarcode::Set##Name(Type Value)                                                                   \
    {                                                                                                            \
        if (Member != Value) {                                                                                   \
            Member = Value;                                                                                      \
            MarkStale();                                                                                         \
        }                                                                                                        \
    }
// Assigning an equal value keeps the cached symbol. No range is checked here; SetZintOptions maps
// unusable correction levels to automatic when it encodes. A new property that influences the
// symbol or the plain text needs the same marking, or the old picture stays.
QOR_STALE_SETTER(BarcodeType, TBarcode2DType, FBarcodeType)
QOR_STALE_SETTER(HAlign, uint8_t, FHAlign)
QOR_STALE_SETTER(VAlign, uint8_t, FVAlign)
QOR_STALE_SETTER(QRKorrektur, uint8_t, FQRKorrektur)
QOR_STALE_SETTER(QRGroesse, uint8_t, FQRGroesse)
QOR_STALE_SETTER(MQRKorrektur, uint8_t, FMQRKorrektur)
QOR_STALE_SETTER(MQRVersion, uint8_t, FMQRVersion)
QOR_STALE_SETTER(DMGroesse, uint8_t, FDMGroesse)
QOR_STALE_SETTER(DMNurQuadrat, bool, FDMNurQuadrat)
QOR_STALE_SETTER(PDFSpalten, uint8_t, FPDFSpalten)
QOR_STALE_SETTER(PDFPziffern, int8_t, FPDFPziffern)
QOR_STALE_SETTER(AztKorrektur, uint8_t, FAztKorrektur)
QOR_STALE_SETTER(AztGroesse, uint8_t, FAztGroesse)
QOR_STALE_SETTER(C1Version, uint8_t, FC1Version)
QOR_STALE_SETTER(MCMode, uint8_t, FMCMode)
QOR_STALE_SETTER(MCPrimary, const QString&, FMCPrimary)
QOR_STALE_SETTER(GMGroesse, uint8_t, FGMGroesse)
QOR_STALE_SETTER(GMKorrektur, uint8_t, FGMKorrektur)
QOR_STALE_SETTER(GS1Klartext, TGS1Klartext, FGS1Klartext)
QOR_STALE_SETTER(GS1AIPraefix, bool, FGS1AIPraefix)
#undef QOR_STALE_SETTER

// ---------------------------------------------------------------- record

void TFeld2DBarcode::TAsLines::Read(TReader& Reader, QStringList& Field) const
{
    Field = SplitLines(Reader.ReadString());
}

// The break after the last line is what lets Read restore the list exactly: SplitLines drops just
// the one empty piece behind it, so an empty last entry survives. An entry that itself contains a
// line break comes back as several.
void TFeld2DBarcode::TAsLines::Write(TWriter& Writer, const QStringList& Field) const
{
    QString lines;
    for (const QString& line : Field)
        lines += line + QStringLiteral("\r\n");
    Writer.WriteString(lines);
}

void TFeld2DBarcode::_Write(TWriter* Writer)
{
    WriteBarcodeHead(Writer, k2DBarcodeTag);
    WriteFields(*this, *Writer);
}

// The layout is set before ReadFields because records below version 25 do not contain it, and the
// object could still hold another value. The fields are filled without their setters, so
// BarcodeRead must follow to drop the old error and mark the cache stale.
void TFeld2DBarcode::_Read(TReader* Reader)
{
    TFeldBasis::_Read(Reader);
    // the plain text's layout of records without one
    if (Reader->FileVersion() < 25)
        FGS1Klartext = ktUnterEZ;
    ReadFields(*this, *Reader, Reader->FileVersion());
    BarcodeRead();
}

// ---------------------------------------------------------------- plain text

bool TFeld2DBarcode::IsGS1Text() const
{
    return (FBarcodeType == btGS1DataMatrix || FBarcodeType == btGS1QRCode) && FGS1Klartext != ktOhne;
}

QString TFeld2DBarcode::DisplJoined(qsizetype From) const
{
    QString s;
    for (qsizetype i = From; i < FGS1DisplText.size(); ++i)
        s += FGS1DisplText[i] + QStringLiteral("\r\n");
    return s;
}

// Takes the first occurrence of AI out of the plain text and returns it, or returns an empty
// string when there is none. A line that begins with AI is taken whole. Inside a line the piece
// runs to the next "(" or the line's end: for "(8200)", the line "(10)A(8200)x(21)7" returns
// "(8200)x" and becomes "(10)A(21)7".
QString TFeld2DBarcode::ExtractGS1AI(const QString& AI)
{
    for (qsizetype i = 0; i < FGS1DisplText.size(); ++i) {
        const QString line = FGS1DisplText[i];
        if (line.startsWith(AI)) {
            FGS1DisplText.removeAt(i);
            return line;
        }
        const qsizetype at = line.indexOf(AI);
        if (at > 0) {
            const qsizetype next = line.indexOf(u'(', at + AI.size());
            const qsizetype end = next < 0 ? line.size() : next;
            FGS1DisplText[i] = line.left(at) + line.mid(end);
            return line.mid(at, end - at);
        }
    }
    return {};
}

// Puts a CR LF before each "(" except at the start of the text or right after a line feed, where
// it would create an empty line. "(01)1(10)A" becomes two lines, "(01)1" and "(10)A".
QString TFeld2DBarcode::BreakBeforeAIs(const QString& Text)
{
    QString s;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] == u'(' && i > 0 && Text[i - 1] != u'\n')
            s += QStringLiteral("\r\n");
        s += Text[i];
    }
    return s;
}

// Looks only at the first parenthesis of each line, so the text must have been through
// BreakBeforeAIs. With the prefix line "(01)=Artikel", "(01)123" becomes "Artikel (01)123". Lines
// without "(" or without a matching prefix stay as they are.
void TFeld2DBarcode::ApplyAIPraefixe()
{
    for (QString& line : FGS1DisplText) {
        const qsizetype open = line.indexOf(u'(');
        if (open < 0)
            continue;
        const qsizetype close = line.indexOf(u')', open + 1);
        // A length of -1 makes mid take the rest of the line when the closing parenthesis is
        // missing.
        const QString ai = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
        QString prefix;
        if (FGS1AIPraefixe->Value(u'(' + ai + u')', prefix))
            line = prefix + u' ' + line;
    }
}

// The stop lies behind the longest identifier, chosen by character count, with the height of its
// bounds added as spacing: bounds of 80 by 30 give a stop at 110. With fewer than two lines the
// stop stays at the 0 set by MakeGS1DisplText, and no tab stop is installed.
void TFeld2DBarcode::CalcGS1TabStop()
{
    if (FGS1DisplText.size() < 2)
        return;
    QString longest;
    for (const QString& line : FGS1DisplText) {
        const qsizetype open = line.indexOf(u'(');
        if (open < 0)
            continue;
        const qsizetype close = line.indexOf(u')', open + 1);
        const QString ai = line.mid(open + 1, close < 0 ? -1 : close - open - 1);
        if (ai.size() > longest.size())
            longest = ai;
    }
    const TGPRectF b = TextBounds(TextFont(), u'(' + longest + u')', StringAlignmentNear);
    FGS1TabStop = b.Width + b.Height;
}

// Builds the lines for the chosen layout and measures them; PlaceGS1Displ relies on the resulting
// rectangle. The two multi-line layouts above and below the symbol keep the lines as entered.
void TFeld2DBarcode::MakeGS1DisplText(const QString& S)
{
    // Reset first, so that a stop from an earlier layout does not influence this measurement or
    // the later drawing.
    FGS1TabStop = 0;
    FGS1DisplText = SplitLines(S);
    // Each hit shortens the text, so the loop ends once no "(8200)" is left.
    while (!ExtractGS1AI(QStringLiteral("(8200)")).isEmpty()) {
    }
    switch (FGS1Klartext) {
    case ktUnterEZ:
    case ktOberEZ:
        FGS1DisplText = QStringList{FGS1DisplText.join(QString())};
        break;
    case ktGeteilt: {
        const QString e = ExtractGS1AI(QStringLiteral("(01)"));
        if (!e.isEmpty())
            FGS1DisplText.prepend(e);
        break;
    }
    case ktLinks:
    case ktRechts:
        if (HasAIPraefixe()) {
            FGS1DisplText = SplitLines(BreakBeforeAIs(DisplJoined()));
            ApplyAIPraefixe();
        }
        break;
    case ktLinksTab:
    case ktRechtsTab:
        FGS1DisplText = SplitLines(BreakBeforeAIs(DisplJoined()));
        CalcGS1TabStop();
        for (QString& line : FGS1DisplText) {
            const qsizetype close = line.indexOf(u')');
            if (close >= 0)
                line.insert(close + 1, u'\t');
        }
        break;
    default:
        break;
    }
    // This and the later range tests depend on the order of the TGS1Klartext values, which are
    // also stored as ordinals. Inserting or moving a value would change layouts and records.
    const bool centred = FGS1Klartext >= ktUnterEZ && FGS1Klartext <= ktGeteilt;
    const TTabStopScope tab(FGS1TabStop);
    FGS1DisplRect = TextBounds(TextFont(), DisplJoined(), centred ? StringAlignmentCenter : StringAlignmentNear);
    // Centred text laid out at 0 has bounds that start left of 0; only the size matters here, as
    // PlaceGS1Displ sets the horizontal position.
    FGS1DisplRect.X = 0;
}

// Tries to place symbol and text in an area whose origin is the corner of R. If they fit, both
// rectangles are positioned and the result is false. Otherwise FBarcodeRect becomes the largest
// rectangle of the same proportions in the space the text leaves, and the caller must encode again
// and call once more.
bool TFeld2DBarcode::PlaceGS1Displ(const TGPRectF& R)
{
    TGPRectF& B = FBarcodeRect;
    TGPRectF& T = FGS1DisplRect;
    // Derived from the module width, which must therefore be set from the latest encoding before
    // this call.
    const float g = Gap();
    bool fits = false;
    bool vertical = true;
    TGPRectF box;
    switch (FGS1Klartext) {
    case ktUnterEZ:
    case ktUnterMZ:
    case ktOberEZ:
    case ktOberMZ:
        fits = R.Height >= T.Height + B.Height + g;
        box = TGPRectF{0, 0, R.Width, R.Height - T.Height - g};
        if (fits && FGS1Klartext <= ktUnterMZ) {
            B.Y = 0;
            T.Y = B.Height + g;
        } else if (fits) {
            B.Y = R.Height - B.Height;
            T.Y = B.Y - g - T.Height;
        }
        break;
    case ktGeteilt:
        // Two gaps, since text stands both above and below the symbol. The vertical positions
        // follow in MakeGS1DisplPathGeteilt.
        fits = T.Height + B.Height + 2 * g <= R.Height;
        box = TGPRectF{0, 0, R.Width, R.Height - T.Height - 2 * g};
        break;
    case ktLinks:
    case ktLinksTab:
    case ktRechts:
    case ktRechtsTab:
        vertical = false;
        fits = R.Width >= T.Width + B.Width + g;
        box = TGPRectF{0, 0, R.Width - T.Width - g, R.Height};
        if (fits && FGS1Klartext <= ktLinksTab) {
            B.X = R.Width - B.Width;
            T.X = B.X - g - T.Width;
        } else if (fits) {
            B.X = 0;
            T.X = B.Width + g;
        }
        break;
    default:
        return false;
    }
    if (fits) {
        if (vertical) {
            B.X = (R.Width - B.Width) / 2;
            T.X = (R.Width - T.Width) / 2;
        } else {
            B.Y = (R.Height - B.Height) / 2;
            T.Y = (R.Height - T.Height) / 2;
        }
        return false;
    }
    // Example: area 100 by 100, text height 20, gap 2, symbol 90 by 90. The needed 112 exceeds
    // 100, so the box is 100 by 78. The symbol's ratio 1 is below the box ratio of about 1.28, so
    // height limits it: 78 by 78 at X 11. The zero tests avoid a division by an empty height.
    const float ratio = B.Height != 0 ? B.Width / B.Height : 1;
    const float boxRatio = box.Height != 0 ? box.Width / box.Height : 0;
    const float w = ratio > boxRatio ? box.Width : box.Height * ratio;
    const float h = ratio > boxRatio ? box.Width / ratio : box.Height;
    B = TGPRectF{box.X + (box.Width - w) / 2, box.Y + (box.Height - h) / 2, w, h};
    return true;
}

// Texts above or below are centred on their rectangle; those beside the symbol start at its left
// edge, so that tab stops count from there. The tab scope must match the one used for measuring.
void TFeld2DBarcode::MakeGS1DisplPath()
{
    FGS1DisplPath1->Reset();
    FGS1DisplPath1->SetFillMode(FillModeWinding);
    const TTabStopScope tab(FGS1TabStop);
    const TGPRectF& T = FGS1DisplRect;
    if (FGS1Klartext >= ktUnterEZ && FGS1Klartext <= ktOberMZ)
        TextFont().AddText(FGS1DisplPath1.get(), DisplJoined(), TGPPointF{T.X + T.Width / 2, T.Y + T.Height / 2},
                           StringAlignmentCenter, StringAlignmentCenter);
    else
        TextFont().AddText(FGS1DisplPath1.get(), DisplJoined(), TGPPointF{T.X, T.Y + T.Height / 2},
                           StringAlignmentNear, StringAlignmentCenter);
}

void TFeld2DBarcode::MakeGS1DisplPathGeteilt(const TGPRectF& R)
{
    const float h = TextFont().SizeMM();
    FGS1DisplPath1->Reset();
    FGS1DisplPath1->SetFillMode(FillModeWinding);
    const TGPRectF& T = FGS1DisplRect;
    const TGPRectF lower{T.X, R.Height - h, T.Width, h};
    const TGPRectF upper{T.X, T.Y, T.Width, T.Height - h};
    FBarcodeRect.Y = (upper.Y + upper.Height + lower.Y - FBarcodeRect.Height) / 2;
    TextFont().AddText(FGS1DisplPath1.get(), FGS1DisplText.value(0),
                       TGPPointF{lower.X + lower.Width / 2, lower.Y + lower.Height / 2}, StringAlignmentCenter,
                       StringAlignmentCenter);
    TextFont().AddText(FGS1DisplPath1.get(), DisplJoined(1),
                       TGPPointF{upper.X + upper.Width / 2, upper.Y + upper.Height / 2}, StringAlignmentCenter,
                       StringAlignmentCenter);
}

// ---------------------------------------------------------------- painting

QString TFeld2DBarcode::PrepareData(const QString& S) const
{
    QString d = BarcodeCodeData(S, FOhneBlanks, FOhneTrenner);
    if (FBarcodeType == btGS1DataMatrix || FBarcodeType == btGS1QRCode) {
        // Line breaks only shape the plain text and must not be encoded. zint expects application
        // identifiers in square brackets by default, so "(10)A", CR LF, "(21)7" becomes
        // "[10]A[21]7".
        d.remove(QStringLiteral("\r\n"));
        d.replace(u'(', u'[').replace(u')', u']');
    }
    return d;
}

// The symbol is shared by all fields, so the options are first put back to neutral values;
// otherwise settings of the previously encoded kind would leak into this one.
void TFeld2DBarcode::SetZintOptions(zint_symbol* Symbol) const
{
    Symbol->primary[0] = 0;
    Symbol->option_1 = -1;
    Symbol->option_2 = 0;
    // zint reads bits 8-11 of option_3 as the QR mask: 0 leaves the mask automatic
    Symbol->option_3 = 0;
    Symbol->output_options = 0;
    // Passes levels 1 to Last and turns the rest into -1, which leaves the choice to zint: with
    // Last 4, 3 stays 3, while 0 and 5 give -1.
    const auto level = [](uint8_t V, int32_t Last) { return V >= 1 && V <= Last ? int32_t(V) : -1; };
    switch (FBarcodeType) {
    case btQRCode:
    case btGS1QRCode:
        Symbol->option_1 = level(FQRKorrektur, 4);
        Symbol->option_2 = FQRGroesse;
        break;
    case btMicroQR:
        Symbol->option_2 = FMQRVersion;
        Symbol->option_1 = level(FMQRKorrektur, 3);
        break;
    case btDatamatrix:
    case btGS1DataMatrix:
        Symbol->option_2 = FDMGroesse;
        Symbol->option_3 = FDMNurQuadrat ? DM_SQUARE : 0;
        break;
    case btPDF417:
    case btPDF417Trunc:
    case btPDF417Micro:
        Symbol->option_1 = FPDFPziffern;
        Symbol->option_2 = FPDFSpalten;
        break;
    case btAztec:
        Symbol->option_1 = level(FAztKorrektur, 4);
        Symbol->option_2 = FAztGroesse;
        break;
    case btCodeOne:
        Symbol->option_2 = FC1Version;
        break;
    case btMaxicode:
        // The property counts from 1 while zint's Maxicode modes here run from 2 to 6, so 1
        // becomes 2 and 5 becomes 6; 0 means automatic. Only modes 2 and 3 carry a primary
        // message, hence the test for 1 and 2 below.
        Symbol->option_1 = FMCMode >= 1 && FMCMode <= 5 ? FMCMode + 1 : -1;
        if (FMCMode == 1 || FMCMode == 2) {
            // Cut to one byte less than the buffer, which leaves room for the terminating zero.
            const QByteArray primary = FMCPrimary.toLatin1().left(int(sizeof(Symbol->primary)) - 1);
            qstrncpy(Symbol->primary, primary.constData(), sizeof(Symbol->primary));
        }
        break;
    case btGridMatrix:
        Symbol->option_2 = FGMGroesse;
        Symbol->option_1 = level(FGMKorrektur, 5);
        break;
    default:
        break;
    }
}

void TFeld2DBarcode::Paint2DBarcode(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    // Held for the whole paint, because the zint object, the text format with its tab stop and
    // this field's cache are all changed on the way.
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    const TPaintContext& context = Graphics->PaintContext();
    const TQorSeriendruckInfo& sd = SDInfoOf(context);
    const QString S = sd.GetOutText(ExpandAutoTextSafe(sd.GetText(FText, context), context), context);
    const QString D = PrepareData(S);

    // Restores the graphics state on each way out, including the early return after an error.
    TGPStateGuard state(Graphics);
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    const TGPSolidBrush back(FBackColor);
    // Filled before the margins are taken off, so the background also covers the quiet area around
    // the symbol.
    Graphics->FillRectangle(&back, OutRect);
    TGPRectF R = OutRect;
    InflateRectF(R, -FHorzAbstand, -FVertAbstand);

    TBarcode& barcode = GlobalBarcode();
    SetZintOptions(barcode.ZintSymbol());
    const bool gs1 = IsGS1Text();
    // The data is compared as well as the flag, because variables or merge records can change the
    // resolved text without any setter being called.
    if (!FCacheValid || D != FBarcodeData) {
        // Stored before encoding, so a text that fails is not encoded again at each paint; its
        // error text stays and is drawn from the cache.
        FBarcodeData = D;
        FCacheValid = true;
        barcode.SetFGColor(FBarColor);
        barcode.SetBGColor(FBackColor);
        barcode.SetBarRect(R);
        // With plain text the symbol is encoded at the near corner, as PlaceGS1Displ does the
        // positioning and an alignment offset would shift it twice.
        barcode.SetSymbHAlign(gs1 ? saNear : SymbAlign(FHAlign));
        barcode.SetSymbVAlign(gs1 ? saNear : SymbAlign(FVAlign));
        // Uses the resolved text and not the encoder data, which has lost its line breaks and
        // parentheses.
        if (gs1)
            MakeGS1DisplText(S);
        if (barcode.DrawBarcode2D(FBarcodeType, D, FBarcodePath.get(), FBarcodeRect, FBarcodeError))
            FBarcodeError.clear();
        // Must precede PlaceGS1Displ, whose gap depends on it.
        FModuleWidth = barcode.ModuleWidth();
        FModuleHeight = barcode.ModuleHeight();
        if (gs1 && FBarcodeError.isEmpty()) {
            if (PlaceGS1Displ(R)) {
                barcode.SetBarRect(FBarcodeRect);
                SetZintOptions(barcode.ZintSymbol());
                // Only the size is taken from the second encoding, since the symbol may come out
                // smaller than the offered box. The second PlaceGS1Displ then sets the positions
                // with the new size and the new gap.
                TGPRectF refit;
                if (barcode.DrawBarcode2D(FBarcodeType, D, FBarcodePath.get(), refit, FBarcodeError))
                    FBarcodeError.clear();
                FBarcodeRect.Width = refit.Width;
                FBarcodeRect.Height = refit.Height;
                FModuleWidth = barcode.ModuleWidth();
                FModuleHeight = barcode.ModuleHeight();
                PlaceGS1Displ(R);
            }
            if (FGS1Klartext == ktGeteilt && !FGS1DisplText.isEmpty())
                MakeGS1DisplPathGeteilt(R);
            else
                MakeGS1DisplPath();
        }
    }
    if (!FBarcodeError.isEmpty()) {
        DrawErrorBox(*Graphics, ParentFont(), R, FBarcodeError);
        return;
    }
    // The cached paths and rectangles are relative to the inner area, so the origin moves there
    // first. The error box above uses the untranslated rectangle and has to come before this.
    Graphics->TranslateTransform(R.X, R.Y);
    const TGPSolidBrush bars(FBarColor);
    if (gs1) {
        const TGPSolidBrush ink(TextFont().Color());
        Graphics->FillPath(&ink, FGS1DisplPath1.get());
        // Moved only after the plain text is filled: the text path already contains its position
        // in the area, while the symbol path starts at its own corner.
        Graphics->TranslateTransform(FBarcodeRect.X, FBarcodeRect.Y);
        DrawBarcodePath(*Graphics, &bars, FBarcodePath.get(),
                        TGPRectF{0, 0, FBarcodeRect.Width, FBarcodeRect.Height}, FModuleWidth, FModuleHeight);
    } else {
        DrawBarcodePath(*Graphics, &bars, FBarcodePath.get(), FBarcodeRect, FModuleWidth, FModuleHeight);
    }
}

void TFeld2DBarcode::Paint(TMyGraphics* Graphics)
{
    PaintFrame(Graphics, [this](TMyGraphics* G) { Paint2DBarcode(G, FRelRect); });
}

void TFeld2DBarcode::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    Paint2DBarcode(Graphics, FRelRect);
}
