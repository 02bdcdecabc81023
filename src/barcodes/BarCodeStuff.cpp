/*
 * Encodes text as linear or 2D barcodes with zint and draws the result aligned to whole device
 * dots. A linear symbol becomes a TBarRecord measured in modules, which is written to a stream and
 * later read and drawn by DrawBarRecord at the wanted size. A 2D symbol is turned into a graphics
 * path fitted into FBarRect, which DrawBarcodePath then fills. Both drawing routes ask SnapToDots
 * for a module width of whole dots. The TBarcode methods reuse one zint symbol, so options set for
 * one paint can carry over to the next, and both draw methods hold RenderLock while they work on
 * it.
 */
#include "barcodes/BarCodeStuff.h"

#include "document/ZoomThread.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPath.h"

#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>
#include <QtCore/QRegularExpression>
#include <QtGui/QTransform>

#include <zint.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>

// ---------------------------------------------------------------- kinds

const std::array<const char*, Barcode1DCount> Barcode1DNames = {
    "EAN-Code 13", "EAN-Code 8", "2 of 5 Industrial", "2 of 5 Interleaved", "Code 39", "Code 39 Extended",
    "Code 128 Charset B", "Code 128 Charset C", "Code 128 Charset B, bei nur Ziffern autom. Charset C",
    "UPC-A", "UPC-E", "GS1-128", "ITF-14 (ohne Trägerbalken)", "ITF-14 (Trägerbalken oben und unten)",
    "ITF-14 (Trägerbalken an allen Seiten)", "2 of 5 Standard", "2 of 5 IATA", "2 of 5 Datalogic", "Code 11",
    "Code 32", "Code 93", "Codabar", "GS1-Databar-14", "GS1-Databar Limited", "GS1-Databar Extended",
    "EAN-14", "Nummer der Versandeinheit (VNE/SSCC)", "ISBN", "Pharmazentralnummer (VZN)",
    "Pharmacode One-Track", "Pharmacode Two-Track", "Deutsche Post: Leitcode", "Deutsche Post: Identcode",
    "Telepen Numeric", "Telepen Alpha", "Plessey-Code", "MSI Plessey", "Flattermarken", "Channel Code"};

// Indexed by kind, the value being the place in the list: "UPC-A" is kind 9 and stands at place 2,
// while "2 of 5 Industrial", kind 2, stands at place 9. The values must stay a permutation of 0 to
// 38, or FillTypes drops an entry or lists several for one place.
const std::array<uint8_t, Barcode1DCount> Barcode1DOrder = {0,  1,  9,  10, 13, 14, 15, 16, 17, 2,
                                                            3,  4,  5,  6,  7,  8,  12, 11, 18, 19,
                                                            20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                            30, 31, 32, 33, 34, 35, 36, 37, 38};

// The number handed to zint for each kind, in the order of Barcode1DNames. Kinds may share a
// number: 0 and 1 both use 13, and 6 to 8 all use 20.
const std::array<int32_t, Barcode1DCount> Barcode1DSymbology = {
    13, 13, 7, 3, 8, 9, 20, 20, 20, 34, 37, 16, 89, 89, 89, 2, 4, 6, 1, 129,
    25, 18, 29, 30, 31, 72, 75, 69, 52, 51, 53, 21, 22, 87, 32, 86, 47, 28, 140};

const std::array<const char*, Barcode2DCount> Barcode2DNames = {
    "QR-Code", "Micro QR-Code", "GS1-Databar 14-Stacked", "GS1-Databar 14-Stacked-Omnidirectional",
    "GS1-Databar Expanded Stacked", "DataMatrix", "PDF 417", "PDF 417 Truncated", "Micro PDF 417",
    "Aztec Code", "Code 16k", "Code 49", "Code One", "Maxicode", "Grid Matrix", "GS1-DataMatrix",
    "GS1-QR-Code"};

// Works like Barcode1DOrder: the two GS1 kinds come last as kinds 15 and 16 but are listed at
// places 6 and 2, next to their plain relatives.
const std::array<uint8_t, Barcode2DCount> Barcode2DOrder = {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 6, 2};

const std::array<int32_t, Barcode2DCount> Barcode2DSymbology = {58, 97, 79, 80, 81, 71, 55, 56, 84,
                                                                92, 23, 24, 141, 57, 142, 71, 58};

// This table is what tells the GS1 kinds apart: kind 16 has the same symbology 58 as kind 0, and
// kind 15 the same 71 as kind 5, but both are encoded in GS1_MODE.
const std::array<int32_t, Barcode2DCount> Barcode2DInputMode = {
    UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE,
    UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, UNICODE_MODE,
    UNICODE_MODE, UNICODE_MODE, UNICODE_MODE, GS1_MODE,     GS1_MODE};

bool Barcode1DOwnEncoder(TBarcode1DType Kind)
{
    // The comparison relies on the order of the enum: a kind inserted before btITF_14C would be
    // counted in as well.
    return Kind <= btITF_14C || Kind == btISBN;
}

namespace BarCodeStuffLocal {
namespace {

// Searches for each list place the kind that belongs there. The object attached to an entry is the
// kind's number cast to a pointer, not an address: it must be cast back and never dereferenced or
// freed. Since list places differ from kinds, the kind has to be taken from the object and not
// from the index.
template <size_t N>
void FillTypes(TStrings& Items, const std::array<const char*, N>& Names, const std::array<uint8_t, N>& Order)
{
    for (size_t pos = 0; pos < N; ++pos)
        for (size_t ord = 0; ord < N; ++ord)
            if (Order[ord] == pos)
                Items.AddObject(QString::fromUtf8(Names[ord]), reinterpret_cast<void*>(ord));
}

} // namespace
} // namespace BarCodeStuffLocal
using namespace BarCodeStuffLocal;

void FillBarcode1DTypes(TStrings& Items)
{
    // Entries are added to whatever Items already holds; the list is not cleared.
    FillTypes(Items, Barcode1DNames, Barcode1DOrder);
}

void FillBarcode2DTypes(TStrings& Items)
{
    FillTypes(Items, Barcode2DNames, Barcode2DOrder);
}

// ---------------------------------------------------------------- record

namespace BarCodeStuffLocal {
namespace {
constexpr quint32 RecordTag = 0x31524251; // "QBR1"
} // namespace
} // namespace BarCodeStuffLocal
using namespace BarCodeStuffLocal;

void TBarRecord::Write(QIODevice& Stream) const
{
    QDataStream out(&Stream);
    out.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes floats as 8-byte doubles by default. With single precision a bar takes 4
    // x 4 = 16 bytes, the size Read counts with, so both sides must keep the same settings.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << RecordTag << Width << Height << BGColor << FGColor << quint32(Bars.size());
    for (const TGPRectF& b : Bars)
        out << b.X << b.Y << b.Width << b.Height;
}

bool TBarRecord::Read(QIODevice& Stream)
{
    QDataStream in(&Stream);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint32 tag = 0, count = 0;
    in >> tag >> Width >> Height >> BGColor >> FGColor >> count;
    // The negated comparisons also turn away NaN. The count is checked against the bytes that are
    // left before anything is allocated: with 100 bytes remaining at most 6 bars are accepted. A
    // rejected header has already overwritten the size and colour fields, so the record is not to
    // be used after false.
    if (in.status() != QDataStream::Ok || tag != RecordTag || !(Width > 0) || !(Height > 0) ||
        count > quint32(Stream.bytesAvailable() / 16))
        return false;
    Bars.resize(count);
    for (TGPRectF& b : Bars)
        in >> b.X >> b.Y >> b.Width >> b.Height;
    return in.status() == QDataStream::Ok;
}

// ---------------------------------------------------------------- whole device dots

TDotRun SnapToDots(const TMyGraphics& Graphics, bool AlongX, double Start, double Across, double Module,
                   double Modules, double Gap)
{
    // This unchanged run is returned whenever snapping is impossible, so callers can use Start and
    // Module without looking at Snapped.
    TDotRun run{Start, Module, Gap, false};
    QTransform t = Graphics.WorldToDevice();
    const TPixelOffsetMode offset = Graphics.GetPixelOffsetMode();
    // In these modes pixel centres lie half a dot off the whole device coordinates. The shift is
    // put into the transform, so that rounding to whole numbers below means dot edges in either
    // mode.
    if (offset == PixelOffsetModeHalf || offset == PixelOffsetModeHighQuality)
        t *= QTransform::fromTranslate(-0.5, -0.5);
    // the device vector of one world unit along the axis
    const double vx = AlongX ? t.m11() : t.m21();
    const double vy = AlongX ? t.m12() : t.m22();
    bool deviceX;
    // Snapping needs the axis to run along one device axis. Turns by 90 degrees and mirroring
    // pass, other angles return the run as it was. If both parts are zero this branch is taken
    // too, and the test on dots below ends the matter.
    if (std::abs(vy) <= 1e-9 * std::abs(vx))
        deviceX = true;
    else if (std::abs(vx) <= 1e-9 * std::abs(vy))
        deviceX = false;
    else
        return run;
    const double scale = deviceX ? vx : vy;
    const double dots = Module * std::abs(scale);
    // A module of less than one dot would be rounded down to nothing, so it stays unsnapped; NaN
    // and infinity are turned away as well.
    if (!(dots >= 1) || !std::isfinite(dots))
        return run;
    // Rounded down so that the symbol does not outgrow its space; the small addition keeps
    // 2.9999999 from becoming 2. With a scale of 1, a module of 2.6 becomes 2.
    run.Module = std::floor(dots + 1e-6) / std::abs(scale);
    // the gap keeps its count of modules
    run.Gap = std::floor(Gap / Module + 0.5) * run.Module;
    // Spreads the space gained by the smaller modules evenly on both sides. With Start 5.3, ten
    // modules of 2.6 cut to 2 and no gap, 6 units are left over and the start moves to 8.3.
    double start = Start + (Module * Modules + Gap - run.Module * Modules - run.Gap) / 2;
    const QPointF p = AlongX ? t.map(QPointF(start, Across)) : t.map(QPointF(Across, start));
    const double d = deviceX ? p.x() : p.y();
    // Moves the start to the nearest dot edge, 8.3 to 8 in that example. Dividing by the signed
    // scale keeps the direction right on a mirrored axis.
    start += (std::floor(d + 0.5) - d) / scale;
    run.Start = start;
    run.Snapped = true;
    return run;
}

void DrawBarRecord(TMyGraphics& Graphics, const TBarRecord& Record, const TGPRectF& R)
{
    // Written as negations so that NaN sizes are turned away together with zero and negative ones.
    if (!(R.Width > 0) || !(R.Height > 0) || !(Record.Width > 0) || !(Record.Height > 0))
        return;
    TGPSolidBrush bg(Record.BGColor);
    // The background covers all of R, including the margin that opens up when the snapped bars
    // become narrower than R.
    Graphics.FillRectangle(&bg, R);
    const double module = double(R.Width) / Record.Width;
    // Only the horizontal axis is snapped, since the bar widths carry the data; heights are simply
    // stretched to R. Positions in the record count modules, so a bar at a whole module begins on
    // a dot edge once the run is snapped.
    const TDotRun run = SnapToDots(Graphics, true, R.X, R.Y, module, Record.Width);
    const double sy = double(R.Height) / Record.Height;
    TGPSolidBrush fg(Record.FGColor);
    std::vector<TGPRectF> bars;
    bars.reserve(Record.Bars.size());
    for (const TGPRectF& b : Record.Bars)
        bars.push_back({float(run.Start + b.X * run.Module), float(R.Y + b.Y * sy), float(b.Width * run.Module),
                        float(b.Height * sy)});
    Graphics.FillBars(&fg, bars);
}

bool DrawBarRecord(TMyGraphics& Graphics, QIODevice& Stream, const TGPRectF& R)
{
    // Reads from the stream's current position. Nothing is painted, not even the background, when
    // the record is rejected.
    TBarRecord record;
    if (!record.Read(Stream))
        return false;
    DrawBarRecord(Graphics, record, R);
    return true;
}

void DrawBarcodePath(TMyGraphics& Graphics, const TGPBrush* Brush, const TGPGraphicsPath* Path,
                     const TGPRectF& SymbolRect, float ModuleWidth, float ModuleHeight)
{
    if (!Path || !(ModuleWidth > 0) || !(ModuleHeight > 0))
        return;
    // only a grid of whole modules is moved onto dots
    const auto snap = [&](bool alongX, double start, double across, double size, double module) {
        // Tells how many modules fit the extent. 50 units at 2.5 give 20 and pass, while 51 units
        // give 20.4 and leave that axis as it is.
        const double n = size / module;
        if (std::abs(n - std::round(n)) > 1e-3)
            return TDotRun{start, module, 0, false};
        return SnapToDots(Graphics, alongX, start, across, module, std::round(n));
    };
    const TDotRun rx = snap(true, SymbolRect.X, SymbolRect.Y, SymbolRect.Width, ModuleWidth);
    const TDotRun ry = snap(false, SymbolRect.Y, SymbolRect.X, SymbolRect.Height, ModuleHeight);
    // Each axis is snapped on its own. One that is not keeps its start and module, which gives it
    // a factor of 1 and no shift below; only when neither is snapped can the path be filled as it
    // stands.
    if (!rx.Snapped && !ry.Snapped) {
        Graphics.FillPath(Brush, Path);
        return;
    }
    const double kx = rx.Module / ModuleWidth, ky = ry.Module / ModuleHeight;
    // Path belongs to the caller and may be drawn again at another zoom, so a copy is transformed.
    std::unique_ptr<TGPGraphicsPath> moved(Path->Clone());
    // Scales about the symbol's origin and moves it to the snapped start. For X 10, a width of 40
    // and modules of 2.5 cut to 2, kx is 0.8, the start 14 and the shift 14 - 8 = 6; the edge one
    // module in, at 12.5, lands on 16.
    const TGPMatrix m(float(kx), 0, 0, float(ky), float(rx.Start - SymbolRect.X * kx),
                      float(ry.Start - SymbolRect.Y * ky));
    moved->Transform(&m);
    Graphics.FillPath(Brush, moved.get());
}

// ---------------------------------------------------------------- render target

void TRenderTargetPath::DrawRect(float X, float Y, float Width, float Height)
{
    FPath->AddRectangle(TGPRectF{X, Y, Width, Height});
}

void TRenderTargetPath::DrawHexagon(float X, float Y, float W, float H)
{
    const float s3 = std::sqrt(3.0f);
    // X and Y are the centre and the points lie at top and bottom. With H 4 and W 3.46 the corners
    // reach from X - 1.73 to X + 1.73 and from Y - 2 to Y + 2.
    const float l = X - W / 2;
    const TGPPointF pts[6] = {{l, Y - H / 4},
                              {l, Y + H / 4},
                              {l + s3 * H / 4, Y + H / 2},
                              {l + s3 * H / 2, Y + H / 4},
                              {l + s3 * H / 2, Y - H / 4},
                              {l + s3 * H / 4, Y - H / 2}};
    FPath->AddPolygon(pts, 6);
}

void TRenderTargetPath::DrawRing(float X, float Y, float R, float r)
{
    FPath->AddEllipse(X - R, Y - R, 2 * R, 2 * R);
    // The inner circle becomes a hole because the path is filled in alternate mode, which
    // DrawBarcode2D sets. Without an inner radius a full disc remains.
    if (r > 0)
        FPath->AddEllipse(X - r, Y - r, 2 * r, 2 * r);
}

void TRenderTargetPath::Render(const zint_vector& Vector, float Scale, const TGPPointF& Origin)
{
    // The background has to come first, so that the shapes added after it are not affected by what
    // it draws.
    DrawBackground();
    // zint delivers the shapes as linked lists, one for each form, and a list may be empty. Scale
    // turns vector units into units of the path, and Origin is the symbol's top left corner.
    for (const zint_vector_rect* r = Vector.rectangles; r; r = r->next)
        DrawRect(Origin.X + r->x * Scale, Origin.Y + r->y * Scale, r->width * Scale, r->height * Scale);
    for (const zint_vector_hexagon* h = Vector.hexagons; h; h = h->next) {
        float height = h->diameter * Scale, width = height * std::sqrt(3.0f) / 2;
        if (h->rotation == 90 || h->rotation == 270)
            std::swap(width, height);
        DrawHexagon(Origin.X + h->x * Scale, Origin.Y + h->y * Scale, width, height);
    }
    for (const zint_vector_circle* c = Vector.circles; c; c = c->next) {
        const float x = Origin.X + c->x * Scale, y = Origin.Y + c->y * Scale;
        // A circle with a line width is a ring whose line lies half inside and half outside the
        // diameter: diameter 10 and width 2 give radii of 6 and 4 before scaling.
        if (c->width > 0)
            DrawRing(x, y, (c->diameter + c->width) / 2 * Scale, (c->diameter - c->width) / 2 * Scale);
        else
            DrawRing(x, y, c->diameter / 2 * Scale, 0);
    }
}

// ---------------------------------------------------------------- wrapper

TBarcode::TBarcode() : FZintSymbol(ZBarcode_Create()) {}

TBarcode::~TBarcode()
{
    // Releases the symbol made in the constructor together with the vector data zint attached to
    // it.
    ZBarcode_Delete(FZintSymbol);
}

TBarcode& GlobalBarcode()
{
    // Created at the first call, and C++ makes that creation thread-safe. Use of the shared object
    // is not covered by that; the draw methods take RenderLock for it.
    static TBarcode barcode;
    return barcode;
}

namespace BarCodeStuffLocal {
namespace {

// English is compared with the start of a message, so variable details that follow, such as the
// number of an AI, do not prevent a match.
struct TErrorKey
{
    const char* English;
    const char* German;
};

// zint's texts and their German messages; the second half holds the wordings of zint 2.11.
const TErrorKey ErrorKeys[] = {
    {"No input data", "Kein Code angegeben"},
    {"Data too long for HIBC LIC", "Code zu lang für HIBC LIC"},
    {"Extended ASCII characters are not supported by GS1", "GS1: Es sind nur ASCII-Zeichen erlaubt"},
    {"Control characters are not supported by GS1", "GS1: Es dürfen keine Steuerzeichen verwendet werden"},
    {"Data does not start with an AI", "GS1: Code beginnt nicht mit einem \"AI\""},
    {"Malformed AI in input data (brackets don\\'t match)", "GS1: \"AI\" endet nicht mit \"]\""},
    {"Found nested brackets in input data", "GS1: Verschachtelte Klammern (\"[\",\"]\")"},
    {"Invalid AI in input data (AI too long)", "GS1: \"AI\" ist zu lang"},
    {"Invalid AI in input data (AI too short)", "GS1: \"AI\" ist zu kurz"},
    {"Invalid AI in input data (non-numeric characters in AI)", "GS1: Unerlaubte Zeichen im \"AI\""},
    {"Empty data field in input data", "Kein Code angegeben"},
    {"Invalid data _length for AI ", "GS1: Falsche Länge des \"AI\""},
    {"Invalid AI value ", "GS1: Fehlerhafter \"AI\"-Wert"},
    {"Input too long", "Code zu lang"},
    {"Input too large", "Code zu lang"},
    {"Input wrong _length", "Code hat falsche Länge"},
    {"Input data too long", "Code zu lang"},
    {"Input too long or too many extended ASCII characters",
     "Code zu lang oder zu viele \"extended ASCII characters\""},
    {"Invalid PZN Data", "Falscher Code für PZN"},
    {"Value out of range", "Unerlaubter Wert"},
    {"Invalid symbol size", "Unerlaubte Symbolgröße"},
    {"Invalid characters in input data", "Unerlaubte Zeichen im Code"},
    {"Invalid AI 90 data", "Unerlaubte \"AI 90\"-Angabe"},
    {"2D component input data too long", "Code ist zu lang"},
    {"Data too long to fit in symbol", "Code zu lang für das Symbol"},
    {"Invalid Maxicode Mode", "Unerlaubter \"Maxicode Mode\""},
    {"Invalid Primary String", "Fehlerhafte Informationen in \"Structured Carrier Message\""},
    {"Data out of range", "Unerlaubte Codelänge"},
    {"Invalid characters in data", "Unerlaubte Zeichen im Code"},
    {"Number of columns out of range", "Unzulässige Spaltenanzahl"},
    {"Number of codewords per row too small", "Nummer der \"Codewords\" pro Zeile zu gering"},
    {"Data too long for specified number of columns", "Text zu lang für angegebene Spaltenanzahl"},
    {"Specified width out of range", "Unzulässige Symbolbreite"},
    {"Specified symbol size too small for data", "Symbolgröße zu klein für Text"},
    {"Input too long for selected error correction level", "Code zu lang für ausgewählte Fehlerkorrektur"},
    {"Error correction level H not available", "Fehlerkorrektur \"Lever H\" wird nicht unterstützt"},
    {"Invalid position of X in Telepen data", "Falsche Position von \"X\" im Code"},
    {"Invalid ISBN", "Fehlerhafte ISBN"},
    {"Incorrect ISBN check", "Fehlerhafte ISBN-Prüfziffer"},
    {"Incorrect SBN check", "Fehlerhafte ISBN-Prüfziffer"},
    {"Invalid _length EAN input", "Code hat falsche Länge"},
    {"Invalid character in data", "Unerlaubtes Zeichen im Code"},
    {"The desired width is too small.", "Das Strichcodefeld ist zu schmal."},
    {"The desired height is too small.", "Das Strichcodefeld ist zu niedrig."},
    {"Malformed AI in input data (brackets don't match)", "GS1: \"AI\" endet nicht mit \"]\""},
    {"Invalid data length for AI", "GS1: Falsche Länge des \"AI\""},
    {"Invalid AI value", "GS1: Fehlerhafter \"AI\"-Wert"},
    {"Input wrong length", "Code hat falsche Länge"},
    {"Invalid length EAN input", "Code hat falsche Länge"},
    {"Invalid PZN", "Falscher Code für PZN"},
    {"Invalid character in input data", "Unerlaubte Zeichen im Code"},
    {"Invalid ISBN check digit", "Fehlerhafte ISBN-Prüfziffer"},
    {"Invalid SBN check digit", "Fehlerhafte ISBN-Prüfziffer"},
};

} // namespace
} // namespace BarCodeStuffLocal
using namespace BarCodeStuffLocal;

QString TBarcode::TranslateError(const QString& Text)
{
    // Removes a leading "error: " or "Error 12: ", because the keys hold the bare message.
    QString key = Text;
    static const QRegularExpression numbered(QStringLiteral("^Error \\d+: "));
    if (key.startsWith(QLatin1String("error: ")))
        key = key.mid(7);
    else if (const QRegularExpressionMatch m = numbered.match(key); m.hasMatch())
        key = key.mid(m.capturedLength());
    const TErrorKey* best = nullptr;
    qsizetype bestLength = 0;
    for (const TErrorKey& e : ErrorKeys) {
        const QString english = QString::fromUtf8(e.English);
        // The longest matching key wins, whatever its place in the table. "Input too long for
        // selected error correction level" also begins with "Input too long", but gets the more
        // exact text. For keys of equal length the earlier one stays.
        if (english.size() > bestLength && key.startsWith(english)) {
            best = &e;
            bestLength = english.size();
        }
    }
    // An unknown message is returned as it came, with its prefix.
    return best ? QString::fromUtf8(best->German) : Text;
}

bool TBarcode::Encode(const QString& Data, QString& Error)
{
    // Counts attempts, so failed encodings are included.
    ++FRenderCount;
    QByteArray bytes;
    // The mode must be set before this call, as it decides how the text is turned into bytes; both
    // draw methods do so.
    if (FZintSymbol->input_mode & UNICODE_MODE) {
        bytes = Data.toUtf8();
    } else {
        // GS1 data are ASCII; anything above would reach zint changed
        for (const QChar c : Data)
            if (c.unicode() > 0x7F) {
                Error = TranslateError(QStringLiteral("Extended ASCII characters are not supported by GS1"));
                return false;
            }
        bytes = Data.toLatin1();
    }
    const int result = ZBarcode_Encode(FZintSymbol, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       int(bytes.size()));
    // Codes below ZINT_ERROR are warnings: the symbol exists and is used, and the warning text is
    // dropped.
    if (result >= ZINT_ERROR) {
        Error = TranslateError(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    Error.clear();
    return true;
}

void TBarcode::SetupTarget()
{
    // Text, margins, borders and quiet zones are switched off so that the vector holds the symbol
    // alone. The draw methods divide its width by the number of modules, and any margin would
    // falsify that. Other bits of output_options are kept.
    FZintSymbol->show_hrt = 0;
    FZintSymbol->whitespace_width = 0;
    FZintSymbol->whitespace_height = 0;
    FZintSymbol->border_width = 0;
    FZintSymbol->output_options &= ~(BARCODE_BIND | BARCODE_BOX);
    FZintSymbol->output_options |= BARCODE_NO_QUIET_ZONES;
    FZintSymbol->scale = 1;
}

bool TBarcode::DrawBarcode1D(TBarcode1DType Barcode1D, const QString& Data, QIODevice& Stream, QString& Error)
{
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    // Frees the output of the previous symbol but leaves input options alone, which is why those
    // are reset one by one.
    ZBarcode_Clear(FZintSymbol);
    // the options a 2D paint left must not change a linear symbol
    FZintSymbol->option_1 = -1;
    FZintSymbol->option_2 = 0;
    FZintSymbol->option_3 = 0;
    FZintSymbol->primary[0] = 0;
    FZintSymbol->height = 0;
    // A kind outside the table falls back to entry 0 instead of reading past its end.
    FZintSymbol->symbology = Barcode1DSymbology[Barcode1D < Barcode1DCount ? Barcode1D : 0];
    FZintSymbol->input_mode = UNICODE_MODE;
    SetupTarget();
    if (!Encode(Data, Error))
        return false;
    // Checked after encoding, so faulty data are reported ahead of a box that is too small. The
    // size itself does not enter the record, which is scaled when it is drawn.
    if (!(FBarRect.Width > 0) || !(FBarRect.Height > 0)) {
        Error = TranslateError(FBarRect.Width > 0 ? QStringLiteral("The desired height is too small.")
                                                  : QStringLiteral("The desired width is too small."));
        return false;
    }
    if (ZBarcode_Buffer_Vector(FZintSymbol, 0) >= ZINT_ERROR || !FZintSymbol->vector || FZintSymbol->width <= 0) {
        Error = TranslateError(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    const zint_vector& v = *FZintSymbol->vector;
    // Vector units per module. If 95 modules come as a vector 190 wide, unit is 2, and a bar at x
    // 6 with width 4 is stored at 3 with width 2.
    const float unit = v.width / float(FZintSymbol->width);
    TBarRecord record;
    record.Width = float(FZintSymbol->width);
    record.Height = v.height / unit;
    // The alpha part is forced to opaque whatever the colour fields hold.
    record.BGColor = FBGColor | 0xFF000000u;
    record.FGColor = FFGColor | 0xFF000000u;
    for (const zint_vector_rect* r = v.rectangles; r; r = r->next)
        record.Bars.push_back(TGPRectF{r->x / unit, r->y / unit, r->width / unit, r->height / unit});
    // The record replaces what was in the stream. A QBuffer is emptied, so a shorter record leaves
    // no old tail; on other devices such a tail may remain, but Read stops after the stored count
    // of bars.
    Stream.seek(0);
    if (QBuffer* buffer = qobject_cast<QBuffer*>(&Stream))
        buffer->buffer().clear();
    record.Write(Stream);
    // Rewound so that the caller can pass the stream straight on to DrawBarRecord.
    Stream.seek(0);
    return true;
}

bool TBarcode::DrawBarcode2D(TBarcode2DType Barcode2D, const QString& Data, TGPGraphicsPath* Path,
                             TGPRectF& OutRect, QString& Error)
{
    const std::lock_guard<std::recursive_mutex> lock(RenderLock());
    // One checked index serves both tables, so symbology and input mode belong to the same kind.
    // The option fields are not touched here: values set before the call take effect.
    const int32_t kind = Barcode2D < Barcode2DCount ? Barcode2D : 0;
    ZBarcode_Clear(FZintSymbol);
    FZintSymbol->symbology = Barcode2DSymbology[kind];
    FZintSymbol->input_mode = Barcode2DInputMode[kind];
    SetupTarget();
    if (!Encode(Data, Error))
        return false;
    if (!(FBarRect.Width > 0) || !(FBarRect.Height > 0)) {
        Error = TranslateError(FBarRect.Width > 0 ? QStringLiteral("The desired height is too small.")
                                                  : QStringLiteral("The desired width is too small."));
        return false;
    }
    if (ZBarcode_Buffer_Vector(FZintSymbol, 0) >= ZINT_ERROR || !FZintSymbol->vector || FZintSymbol->width <= 0) {
        Error = TranslateError(QString::fromUtf8(FZintSymbol->errtxt));
        return false;
    }
    const zint_vector& v = *FZintSymbol->vector;
    // module = box width / symbol width in modules; refit by height
    float scale = FBarRect.Width / v.width;
    // The smaller of the two factors wins, so the symbol keeps its proportions. A 40 x 40 vector
    // in a box of 100 x 50 starts with 2.5, which would make it 100 high, and ends with 1.25 and a
    // size of 50 x 50.
    if (v.height * scale > FBarRect.Height)
        scale = FBarRect.Height / v.height;
    const float w = v.width * scale, h = v.height * scale;
    // Turns an alignment into an offset within the free room: with 50 units to spare near gives 0,
    // far 50 and anything else 25.
    const auto place = [](TSymbAlign a, float room) { return a == saNear ? 0 : a == saFar ? room : room / 2; };
    // Measured from the corner of the box, not from the page, since the position of FBarRect is
    // not added. The path uses the same coordinates.
    FBarcodeRect = TGPRectF{place(FSymbHAlign, FBarRect.Width - w), place(FSymbVAlign, FBarRect.Height - h), w, h};
    // The scaled width divided by the modules: 50 units for 20 modules make 2.5.
    FModuleWidth = w / float(FZintSymbol->width);
    // MaxiCode's hexagon rows are closer than its columns
    FModuleHeight = FZintSymbol->symbology == BARCODE_MAXICODE ? FModuleWidth * 2 / std::sqrt(3.0f) : FModuleWidth;
    // Reached only after every check has passed, so a failed call leaves the caller's path and
    // OutRect as they were.
    Path->Reset();
    Path->SetFillMode(FillModeAlternate);
    TRenderTargetPath target(Path);
    target.Render(v, scale, TGPPointF{FBarcodeRect.X, FBarcodeRect.Y});
    OutRect = FBarcodeRect;
    return true;
}
