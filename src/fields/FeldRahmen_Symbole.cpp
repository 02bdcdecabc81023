/*
 * Stores, streams and draws the elements frames are made of: a font character, a metafile and the
 * motifs of a pattern frame. The character caches its outline and the metafile is decoded on first
 * use, so both keep derived data beside the stored values. A motif adds its line to a path side by
 * side, each side starting at the point where the last one stopped. Every Write emits the current
 * form, while the Read side also understands older integer forms by file version; both must keep
 * the same order of values.
 */
#include "fields/FeldRahmen_Symbole.h"

#include "foundation/Exceptions.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Filer.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusText.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

int64_t SymRound(double V)
{
    // Same rounding as LayoutRound: halves go away from zero, and NaN or infinity gives 0, which
    // Side takes as no room for a motif.
    return std::isfinite(V) ? int64_t(std::llround(std::clamp(V, -1e15, 1e15))) : 0;
}

// The current point of a motif line and the axis it runs along.
struct TMotifRun
{
    TGPGraphicsPath* Path;
    bool H;
    // A reference to the caller's point, so every line drawn through the run also moves the
    // position from which the next side starts.
    TGPPointF& Cur;

    // Maps a position along the side and a level across it to X and Y, so the same motif code
    // serves horizontal and vertical sides.
    TGPPointF P(float A, float L) const { return H ? TGPPointF{A, L} : TGPPointF{L, A}; }
    float A() const { return H ? Cur.X : Cur.Y; }
    void LineTo(const TGPPointF& To)
    {
        // Sections of length zero add no points to the path.
        if (To.X != Cur.X || To.Y != Cur.Y)
            Path->AddLine(Cur, To);
        Cur = To;
    }
    // If Level differs from the current level, the result is a slanted line and not a step.
    void Along(float D, float Level) { LineTo(P(A() + D, Level)); }
};

// A rise of signed length D from level Prev to level To; Base tells going away from returning.
void AddRise(TMotifRun& Run, TRSteigType Form, float D, float Prev, float To, float Base)
{
    const float x0 = Run.A(), p = Prev, b = To;
    const TGPPointF e = Run.P(x0 + D, b);
    // Without any length the rise is a plain step, for which the curve forms have no shape.
    // Ordinals outside the known forms are drawn straight as well.
    if (D == 0 || Form <= rstTypeA || Form > rstTypeK) {
        Run.LineTo(e);
        return;
    }
    // A rise that returns to the base line uses the mirrored control points, so both flanks of a
    // bump look alike.
    const bool away = b != Base;
    const float q = (p + b) / 2;
    TGPPointF c1, c2;
    switch (Form) {
    case rstTypeB:
    case rstTypeC:
    case rstTypeD:
        // With D = 10 from level 0 to 4 the points are (x0, 2) and (x0 + 5, 4). Coming back from 4
        // to 0 they are (x0 + 5, 4) and (x0 + 10, 2). Form B joins them with straight lines, C
        // with steps, and D uses them as Bezier control points.
        c1 = away ? Run.P(x0, q) : Run.P(x0 + D / 2, p);
        c2 = away ? Run.P(x0 + D / 2, b) : Run.P(x0 + D, q);
        break;
    case rstTypeE:
        c1 = away ? Run.P(x0 + D / 2, p) : Run.P(x0, q);
        c2 = away ? Run.P(x0 + D, q) : Run.P(x0 + D / 2, b);
        break;
    case rstTypeF:
        // Both control points sit in the same corner, which gives a simple arc; the next form
        // takes the opposite corner.
        c1 = c2 = away ? Run.P(x0, b) : Run.P(x0 + D, p);
        break;
    case rstTypeG:
        c1 = c2 = away ? Run.P(x0 + D, p) : Run.P(x0, b);
        break;
    case rstTypeH:
        c1 = Run.P(x0, b);
        c2 = Run.P(x0 + D, p);
        break;
    case rstTypeI:
        c1 = Run.P(x0 + D, p);
        c2 = Run.P(x0, b);
        break;
    case rstTypeJ:
        // The control points lie beyond both levels, so the curve swings out: for 0 to 4 they are
        // at 8 and -4. Form K does the same along the side.
        c1 = Run.P(x0, 2 * b - p);
        c2 = Run.P(x0 + D, 2 * p - b);
        break;
    default: // rstTypeK
        c1 = Run.P(x0 + 2 * D, p);
        c2 = Run.P(x0 - D, b);
        break;
    }
    if (Form == rstTypeB) {
        Run.LineTo(c1);
        Run.LineTo(c2);
        Run.LineTo(e);
    } else if (Form == rstTypeC) {
        // The points are already in X and Y, so they are taken apart again into along and level to
        // build the corner between the two steps.
        const float ca = Run.H ? c1.X : c1.Y, cl = Run.H ? c1.Y : c1.X;
        const float da = Run.H ? c2.X : c2.Y, dl = Run.H ? c2.Y : c2.X;
        Run.LineTo(c1);
        Run.LineTo(away ? Run.P(da, cl) : Run.P(ca, dl));
        Run.LineTo(c2);
        Run.LineTo(e);
    } else {
        Run.Path->AddBezier(Run.Cur, c1, c2, e);
        // The Bezier bypasses LineTo, so the current point has to be moved by hand.
        Run.Cur = e;
    }
}

} // namespace

int32_t CheckedCount(TReader& Reader, int32_t Count, int32_t MinBytes)
{
    // Meant to run before a count from the stream is used to reserve or loop. The product is
    // formed in 64 bits so it cannot overflow: 100 entries of 40 bytes with 3000 left raise the
    // read error. When the remaining size is unknown (negative), only the sign is checked.
    if (Count < 0)
        ThrowStreamReadError();
    const qint64 left = Reader.KnownRemaining();
    if (left >= 0 && qint64(Count) * std::max(MinBytes, 1) > left)
        ThrowStreamReadError();
    return Count;
}

// ---------------------------------------------------------------- TRSFontChar

void TRSFontChar::Read(TReader& Reader)
{
    // Skips the leading true that Write puts before the values.
    Reader.ReadBoolean();
    FName = Reader.ReadString();
    if (Reader.FileVersion() <= 35) {
        FSize = float(Reader.ReadInteger());
        FColor = ColorToARGB(TColor(Reader.ReadInteger()));
    } else {
        FSize = float(Reader.ReadFiniteFloat());
        // Read as 64 bits because an opaque colour such as 0xFF000000 is 4278190080 as an unsigned
        // number and does not fit into int32_t.
        FColor = ARGB(uint32_t(Reader.ReadInt64()));
    }
    FChar = Reader.ReadChar();
}

void TRSFontChar::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteString(FName);
    Writer.WriteFloat(FSize);
    Writer.WriteInteger(int64_t(uint32_t(FColor)));
    Writer.WriteChar(FChar);
}

// The outline with the values it was built from. The colour is not among them because a path
// carries none.
struct TRSFontChar::TPathCache
{
    QString Name;
    float Size = 0;
    QChar Char;
    std::unique_ptr<TGPGraphicsPath> Path;
    std::mutex Lock;
};

TRSFontChar::TRSFontChar() : FCache(std::make_unique<TPathCache>()) {}

TRSFontChar::TRSFontChar(TReader& Reader) : TRSFontChar()
{
    Read(Reader);
}

// The copy gets an empty cache of its own, since a mutex cannot be copied.
TRSFontChar::TRSFontChar(const TRSFontChar& Source)
    : FName(Source.FName), FSize(Source.FSize), FColor(Source.FColor), FChar(Source.FChar),
      FCache(std::make_unique<TPathCache>())
{}

TRSFontChar& TRSFontChar::operator=(const TRSFontChar& Source)
{
    // The cache is left alone: CreatePath compares its key with the new values and rebuilds the
    // outline if they differ.
    FName = Source.FName;
    FSize = Source.FSize;
    FColor = Source.FColor;
    FChar = Source.FChar;
    return *this;
}

TRSFontChar::~TRSFontChar() = default;

std::unique_ptr<TGPGraphicsPath> TRSFontChar::CreatePath(TMyGraphics* /*Graphics*/) const
{
    // The size counts in millimetres on every device: fields draw in tenths of a millimetre,
    // whatever scale factor the device's engine carries.
    constexpr float kUnitsPerMM = 10.0f;
    // Held until the clone is made, so that concurrent calls on one object cannot replace the path
    // while it is being copied.
    std::lock_guard lock(FCache->Lock);
    if (!FCache->Path || FCache->Name != FName || FCache->Size != FSize || FCache->Char != FChar) {
        auto path = std::make_unique<TGPGraphicsPath>();
        const TGPFontFamily family(FName);
        // a face the system lacks shows the character in the plain face
        const TGPFontFamily* use = family.GetLastStatus() == Ok ? &family : TGPFontFamily::GenericSansSerif();
        path->AddString(QString(FChar), 1, use, FontStyleRegular, FSize * kUnitsPerMM, TGPPointF{0, 0},
                        TGPStringFormat::GenericTypographic());
        // The key is stored after the path is complete. If building it throws, the old path and
        // its old key still belong together.
        FCache->Path = std::move(path);
        FCache->Name = FName;
        FCache->Size = FSize;
        FCache->Char = FChar;
    }
    // The caller receives its own copy and may transform it without touching the cached outline.
    return std::unique_ptr<TGPGraphicsPath>(FCache->Path->Clone());
}

// ---------------------------------------------------------------- TRSMetaInfo

TRSMetaInfo::TRSMetaInfo(const QByteArray& Graphic, int32_t Width, int32_t Height)
    : FBytes(Graphic), FHeight(Height), FWidth(Width)
{}

// Expects the reader just behind the boolean that Write emits first, so the caller must have
// consumed that flag already.
TRSMetaInfo::TRSMetaInfo(TReader& Reader)
{
    QByteArray bytes;
    if (Reader.ReadValue() != vaBinary)
        ThrowStreamReadError();
    unsigned char raw[4];
    Reader.Read(raw, 4);
    // The length is assembled from bytes, lowest first, which makes the format independent of the
    // machine's byte order. Write splits it the same way.
    const int32_t length = int32_t(uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 |
                                   uint32_t(raw[3]) << 24);
    FBytes = ReadRawBytes(Reader, length);
    // The stream holds height before width, the reverse of the parameter order in the other
    // constructor.
    FHeight = Reader.ReadInteger();
    FWidth = Reader.ReadInteger();
}

// Copies the bytes and the cell size, not the decoded metafile.
TRSMetaInfo::TRSMetaInfo(const TRSMetaInfo& Source)
    : FBytes(Source.FBytes), FHeight(Source.FHeight), FWidth(Source.FWidth)
{}

TRSMetaInfo::~TRSMetaInfo() = default;

void TRSMetaInfo::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteValue(vaBinary);
    const uint32_t n = uint32_t(FBytes.size());
    const unsigned char raw[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    Writer.Write(raw, 4);
    Writer.Write(FBytes.constData(), FBytes.size());
    Writer.WriteInteger(FHeight);
    Writer.WriteInteger(FWidth);
}

TGPMetafile* TRSMetaInfo::EMF() const
{
    if (!FDecoded) {
        // Set before the attempt, so bytes that cannot be decoded are tried once and give null
        // from then on.
        FDecoded = true;
        try {
            // QBuffer wants a pointer to a non-const array, which a const method cannot give for
            // its member; the copy shares the data until one side is written.
            QByteArray bytes = FBytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            auto meta = std::make_unique<TGPMetafile>(&buffer);
            if (meta->GetLastStatus() == Ok && meta->GetWidth() > 0 && meta->GetHeight() > 0)
                FEMF = std::move(meta);
        } catch (const std::exception&) {
            FEMF.reset();
        }
    }
    return FEMF.get();
}

void TRSMetaInfo::Draw(TGPGraphics* Graphics, const TGPRectF& Rect) const
{
    TGPMetafile* meta = EMF();
    if (!Graphics || !meta || Rect.Width == 0 || Rect.Height == 0)
        return;
    TGPStateGuard guard(Graphics);
    Graphics->TranslateTransform(Rect.X, Rect.Y);
    // A negative extent mirrors the picture about Rect.X or Rect.Y: X = 100 with Width = -20
    // covers 80 to 100. The size passed on is therefore the absolute value, and the guard restores
    // the transform afterwards.
    Graphics->ScaleTransform(Rect.Width < 0 ? -1.0f : 1.0f, Rect.Height < 0 ? -1.0f : 1.0f);
    Graphics->DrawImage(meta, TGPRectF{0, 0, std::fabs(Rect.Width), std::fabs(Rect.Height)});
}

// ---------------------------------------------------------------- TRMusterInfo

void TRMusterInfo::Read(TReader& Reader)
{
    const bool old = Reader.FileVersion() <= 32;
    FTyp = TRMusterType(Reader.ReadInteger());
    if (old) {
        FFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
        FDicke = float(Reader.ReadInteger());
        FAbstand = float(Reader.ReadInteger());
        FDynamisch = Reader.ReadBoolean();
        FHoeheO = float(Reader.ReadInteger());
        FHoeheU = float(Reader.ReadInteger());
        FLaenge = float(Reader.ReadInteger());
        for (float& a : FAbschnitt)
            a = float(Reader.ReadInteger()) / 100;
    } else {
        FFarbe = ARGB(uint32_t(Reader.ReadInt64()));
        FDicke = float(Reader.ReadFiniteFloat());
        FAbstand = float(Reader.ReadFiniteFloat());
        FDynamisch = Reader.ReadBoolean();
        FHoeheO = float(Reader.ReadFiniteFloat());
        FHoeheU = float(Reader.ReadFiniteFloat());
        FLaenge = float(Reader.ReadFiniteFloat());
        for (float& a : FAbschnitt)
            a = float(Reader.ReadFiniteFloat());
    }
    for (TRSteigType& s : FSteigung)
        s = TRSteigType(Reader.ReadInteger());
    FColored = Reader.ReadBoolean();
    FOszilated = Reader.ReadBoolean();
    // Checked before the reserve, so a damaged count raises the read error instead of requesting a
    // huge block.
    const int32_t n = CheckedCount(Reader, Reader.ReadInteger(), 2);
    FColors.clear();
    FColors.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i)
        FColors.push_back(old ? ARGB(uint32_t(Reader.ReadInteger())) : ARGB(uint32_t(Reader.ReadInt64())));
    FColorWidth = old ? float(Reader.ReadInteger()) : float(Reader.ReadFiniteFloat());
}

void TRMusterInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FTyp));
    Writer.WriteInteger(int64_t(uint32_t(FFarbe)));
    Writer.WriteFloat(FDicke);
    Writer.WriteFloat(FAbstand);
    Writer.WriteBoolean(FDynamisch);
    Writer.WriteFloat(FHoeheO);
    Writer.WriteFloat(FHoeheU);
    Writer.WriteFloat(FLaenge);
    for (float a : FAbschnitt)
        Writer.WriteFloat(a);
    for (TRSteigType s : FSteigung)
        Writer.WriteInteger(int32_t(s));
    Writer.WriteBoolean(FColored);
    Writer.WriteBoolean(FOszilated);
    Writer.WriteInteger(int64_t(FColors.size()));
    for (ARGB c : FColors)
        Writer.WriteInteger(int64_t(uint32_t(c)));
    Writer.WriteFloat(FColorWidth);
}

std::vector<ARGB> TRMusterInfo::ColorList() const
{
    std::vector<ARGB> list = FColors;
    const size_t n = FColors.size();
    // The way back leaves out both ends, since the list repeats: 1 2 3 4 becomes 1 2 3 4 3 2. Two
    // colours alternate without this. Stopping at 1 also keeps the unsigned index from wrapping
    // below zero.
    if (FOszilated && n > 2)
        for (size_t i = n - 2; i >= 1; --i)
            list.push_back(FColors[i]);
    return list;
}

// Draws one side from its current point to the next corner. Far sides, bottom and left, run
// backwards, so sides 0 to 3 form a clockwise outline.
void TRMusterInfo::Side(TGPGraphicsPath* Path, bool Horizontal, bool Far, const TGPRectF& R, float hO, float hU,
                        float L, float t, TGPPointF& Cur) const
{
    TMotifRun run{Path, Horizontal, Cur};
    const float dir = Far ? -1.0f : 1.0f;
    const float lo = (Horizontal ? R.Y : R.X) + t;
    const float hi = (Horizontal ? R.Y + R.Height : R.X + R.Width) - t;
    const float s0 = (Horizontal ? R.X : R.Y) + hO;
    const float s1 = (Horizontal ? R.X + R.Width : R.Y + R.Height) - hO;
    // outer level at the rectangle's edge: top and left at the low side, right and bottom at the high one
    const bool lowEdge = Horizontal ? !Far : Far;
    const float outer = lowEdge ? lo : hi;
    const float in = lowEdge ? 1.0f : -1.0f;
    // Levels are counted inwards from the rectangle's edge. At the top with R.Y = 0, t = 1, hO =
    // 10 and hU = 5, outer is 1, base 11 and inner 16; at the bottom of a height of 100 they are
    // 99, 89 and 84.
    const float base = outer + in * hO;
    const float inner = base + in * hU;
    const double len = double(s1) - s0;
    const int64_t lr = SymRound(L);
    const int64_t ls = SymRound(len);
    const int64_t n = lr > 0 && ls > 0 ? ls / lr : 0;
    if (n > 0) {
        double ld = L;
        double r = len - double(n) * L;
        if (FDynamisch && r > 2) {
            // The remainder is shared out in whole units per motif. With a length of 107 and L =
            // 20, n is 5 and r is 7, so each motif grows by 7 / 5 = 1 to 21 and 2 units remain.
            // Remainders up to 2 are left as they are.
            ld = L + double(SymRound(r) / n);
            r = len - double(n) * ld;
        }
        // Half of what remains goes before the first motif; the closing line at the end covers the
        // other half, which centres the row.
        run.Along(float(dir * r / 2), base);
        const TRMusterType typ = FTyp >= rmType1 && FTyp <= rmType4 ? FTyp : rmType1;
        // The type chooses the direction of the two bumps in a motif: outer then inner, inner then
        // outer, both outer, or both inner. An unknown type is drawn as the first.
        const float l1 = typ == rmType1 || typ == rmType3 ? outer : inner;
        const float l2 = typ == rmType2 || typ == rmType3 ? outer : inner;
        for (int64_t i = 0; i < n; ++i) {
            float sec[8];
            double sum = 0;
            for (int k = 0; k < 8; ++k) {
                // Sections alternate between flat stretches and rises: base, rise, level, return,
                // and the same again for the second bump.
                sec[k] = float(FAbschnitt[size_t(k)] * ld);
                sum += sec[k];
            }
            run.Along(dir * sec[0], base);
            AddRise(run, FSteigung[0], dir * sec[1], base, l1, base);
            run.Along(dir * sec[2], l1);
            AddRise(run, FSteigung[1], dir * sec[3], l1, base, base);
            run.Along(dir * sec[4], base);
            AddRise(run, FSteigung[2], dir * sec[5], base, l2, base);
            run.Along(dir * sec[6], l2);
            AddRise(run, FSteigung[3], dir * sec[7], l2, base, base);
            // Makes up whatever the eight sections leave of the motif length, so the next motif
            // starts exactly ld further on.
            run.Along(float(dir * (ld - sum)), base);
        }
    }
    // Ends on the base line of the following side. For a width of 100 with hO = 10 and t = 1 the
    // top stops at 89, which is the base level of the right side, so the corner closes without a
    // gap.
    run.LineTo(run.P(Far ? s0 + t : s1 - t, base));
}

void TRMusterInfo::DrawMusterH(TGPGraphicsPath* Path, const TGPRectF& OutRect, bool Unten, float HoeheO,
                               float HoeheU, float MLaenge, float LDicke) const
{
    TGPPointF cur;
    // Continues an existing path at its last point, or starts at the side's own corner if there is
    // none. The bottom starts at the right because it runs from right to left.
    if (Path->GetPointCount() == 0 || Path->GetLastPoint(&cur) != Ok) {
        const float y = Unten ? OutRect.Y + OutRect.Height - LDicke - HoeheO : OutRect.Y + LDicke + HoeheO;
        cur = {Unten ? OutRect.X + OutRect.Width - HoeheO : OutRect.X + HoeheO, y};
    }
    Side(Path, true, Unten, OutRect, HoeheO, HoeheU, MLaenge, LDicke, cur);
}

void TRMusterInfo::DrawMusterV(TGPGraphicsPath* Path, const TGPRectF& OutRect, bool Links, float HoeheO,
                               float HoeheU, float MLaenge, float LDicke) const
{
    TGPPointF cur;
    if (Path->GetPointCount() == 0 || Path->GetLastPoint(&cur) != Ok) {
        const float x = Links ? OutRect.X + LDicke + HoeheO : OutRect.X + OutRect.Width - LDicke - HoeheO;
        // The left side starts at the bottom and runs up, the right side starts at the top and
        // runs down.
        cur = {x, Links ? OutRect.Y + OutRect.Height - HoeheO : OutRect.Y + HoeheO};
    }
    Side(Path, false, Links, OutRect, HoeheO, HoeheU, MLaenge, LDicke, cur);
}

void TRMusterInfo::AddSide(TGPGraphicsPath* Path, int32_t SideIdx, const TGPRectF& OutRect, TGPPointF& Cur) const
{
    // Odd sides are vertical, and 2 and 3 run backwards. The caller passes the same Cur for all
    // sides in ascending order; the path itself is not asked for its last point.
    Side(Path, SideIdx % 2 == 0, SideIdx >= 2, OutRect, FHoeheO, FHoeheU, FLaenge, FDicke, Cur);
}

void TRMusterInfo::DrawMuster(TGPGraphics* Graphics, const TGPRectF& OutRect) const
{
    if (!Graphics)
        return;
    const TGPRectF r = DeflateRectF(OutRect, 10, 10);
    TGPGraphicsPath path;
    // Lies on the base line of the reduced rectangle, 10 in from the edge, so that no stray line
    // leads to the first motif.
    TGPPointF cur{FHoeheO + 10, FHoeheO + FDicke + 10};
    cur.X += OutRect.X;
    cur.Y += OutRect.Y;
    Side(&path, true, false, r, FHoeheO, FHoeheU, FLaenge, FDicke, cur);
    // The pen is shared, so its colour and width must be set directly before each use.
    SetSharedPen(FFarbe, FDicke);
    Graphics->DrawPath(SharedPen, &path);
}

// ---------------------------------------------------------------- TRMusterInfos

TRMusterInfos::TRMusterInfos()
{
    // A new list starts with one default motif. Delete and Read can still leave it empty, so users
    // of the list have to allow for a count of 0.
    FInfos.push_back(std::make_unique<TRMusterInfo>());
}

TRMusterInfos::~TRMusterInfos() = default;

void TRMusterInfos::Insert(int32_t Idx, std::unique_ptr<TRMusterInfo> Info)
{
    // An index past the end appends and a negative one inserts at the front.
    Idx = std::clamp(Idx, 0, Count());
    FInfos.insert(FInfos.begin() + Idx, std::move(Info));
}

void TRMusterInfos::Delete(int32_t Idx)
{
    if (Idx >= 0 && Idx < Count())
        FInfos.erase(FInfos.begin() + Idx);
}

void TRMusterInfos::Move(int32_t From, int32_t To)
{
    if (From < 0 || To < 0 || From >= Count() || To >= Count() || From == To)
        return;
    std::unique_ptr<TRMusterInfo> moved = std::move(FInfos[size_t(From)]);
    FInfos.erase(FInfos.begin() + From);
    // To is the position in the finished list, because the element has already been taken out:
    // moving 0 to 2 in A B C D gives B C A D.
    FInfos.insert(FInfos.begin() + To, std::move(moved));
}

void TRMusterInfos::Copy(const TRMusterInfos& Source)
{
    // Clearing the list would destroy the source when both are the same object.
    if (&Source == this)
        return;
    FInfos.clear();
    for (const auto& info : Source.FInfos)
        FInfos.push_back(std::make_unique<TRMusterInfo>(*info));
}

void TRMusterInfos::Read(TReader& Reader)
{
    // a motif takes more than 40 bytes
    const int32_t n = CheckedCount(Reader, Reader.ReadInteger(), 40);
    // Read into a separate list first, so that an error halfway through leaves the present motifs
    // untouched.
    std::vector<std::unique_ptr<TRMusterInfo>> infos;
    for (int32_t i = 0; i < n; ++i)
        infos.push_back(std::make_unique<TRMusterInfo>(Reader));
    FInfos = std::move(infos);
}

void TRMusterInfos::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FInfos.size()));
    for (const auto& info : FInfos)
        info->Write(Writer);
}
