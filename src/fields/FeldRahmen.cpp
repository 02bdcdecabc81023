/*
 * Draws, copies, stores and restores a frame field whose kind, FRahmenType, picks the branch in
 * painting, in the margin calculation and in the record. Paint chooses between a draft, direct
 * drawing and a cached bitmap, and the last two both end in PaintRahmen, which aligns and rotates
 * before it hands over to the painter of the kind. FFuellInnen decides for several kinds whether
 * fill and picture lie under the whole frame or only inside it. Reading has to mirror writing
 * value by value, with older file versions going through their own branches. Code that changes the
 * look drops the cached bitmap with FreeShowBitmap, or the old picture would stay on screen.
 */
#include "fields/FeldRahmen.h"

#include "document/DesignState.h"
#include "fields/RahmenLinie.h"
#include "fields/ShapeStuff.h"
#include "fills/Fuellungen.h"
#include "fills/GPTextureStuff.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/FontStuff.h"
#include "graphics/BlendFill.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/HatchFill.h"
#include "graphics/PaintContext.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/win/Canvas.h"

#include <array>
#include <cmath>

namespace {

// Goes into the record after a leading true and ahead of the base class's values, so changing it
// changes the stored format.
constexpr int32_t kRahmenTag = 0xFF09;

// Only 0 and 2 are told apart from the rest, so a stored value such as 7 centres instead of
// failing.
TRectAlign RahmenAlign(int32_t V)
{
    return V == 0 ? raNear : V == 2 ? raFar : raCenter;
}

// An empty path gives 0, 0, 0, 0 without asking the library for bounds.
TGPRectF PathBoundsOf(const TGPGraphicsPath& Path)
{
    TGPRectF b{};
    if (Path.GetPointCount() > 0)
        Path.GetBounds(&b);
    return b;
}

// The four trapezoids of a band of width B around R: left, top, right, bottom.
std::array<std::array<TGPPointF, 4>, 4> BandTrapezoids(const TGPRectF& R, float B)
{
    // For R = 0, 0, 100, 60 and B = 10 the left part is (0,0), (10,10), (10,50), (0,60).
    // Neighbours share a slanted corner edge, so the parts meet as a mitre without overlapping.
    // PaintBild relies on the order of the parts for its colours and for turning the texture.
    const float x = R.X, y = R.Y, w = R.Width, h = R.Height;
    return {{{{{x, y}, {x + B, y + B}, {x + B, y + h - B}, {x, y + h}}},
             {{{x, y}, {x + w, y}, {x + w - B, y + B}, {x + B, y + B}}},
             {{{x + w - B, y + B}, {x + w, y}, {x + w, y + h}, {x + w - B, y + h - B}}},
             {{{x + B, y + h - B}, {x + w - B, y + h - B}, {x + w, y + h}, {x, y + h}}}}};
}

// Checks the number before the cast, because every later switch depends on the kind; on a bad
// value it throws and leaves Kind as it was.
void ReadRahmenKind(TReader* Reader, TRahmenType& Kind)
{
    const int32_t v = Reader->ReadInteger();
    if (v < rtLinien || v > rtSchmuck)
        ThrowStreamReadError();
    Kind = TRahmenType(v);
}

} // namespace

// ---------------------------------------------------------------- construction

TFeldRahmen::TFeldRahmen() : TFeldBasis()
{
    InitRahmen();
}

TFeldRahmen::TFeldRahmen(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitRahmen();
}

TFeldRahmen::TFeldRahmen(CloneTag Tag, const TFeldRahmen* Source) : TFeldBasis(Tag, Source)
{
    // Has to run first: CopyRahmen writes through the owned parts that InitRahmen creates.
    InitRahmen();
    CopyRahmen(Source);
}

TFeldRahmen::TFeldRahmen(const TFeldRahmen* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitRahmen();
    CopyRahmen(Source);
}

TFeldRahmen::~TFeldRahmen() = default;

// Creates the owned parts that the rest of the class uses without checking for null. The two
// graphics for symbol frames are not created here, so null stands for no graphic.
void TFeldRahmen::InitRahmen()
{
    SetFeldType(ftDynRahmen);
    FCanRotate = true;
    FInnerFill = std::make_unique<TFillInfo>(bfVert, 0xFFFFFF00u, 0xFF008000u, false, frtReadFirst);
    FInnerBild = CreateImageInfos();
    FRahmenInfos = std::make_unique<TRahmenInfos>(ftRechteck);
    FRahmenInfos->Add(rletEckig, 0xFF0000FFu, 2, 5, 20);
    FRahmenInfos->Add(rletEckig, 0xFFFF0000u, 4, 5, 20);
    FRahmenInfos->Add(rletEckig, 0xFF0000FFu, 2, 5, 20);
    FRMusterInfos = std::make_unique<TRMusterInfos>();
    FRSFontCharH = std::make_unique<TRSFontChar>();
    FRSFontCharV = std::make_unique<TRSFontChar>();
    FRSShapeInfoH = std::make_unique<TShapeInfo>();
    FRSShapeInfoV = std::make_unique<TShapeInfo>();
}

// Copies the contents of the owned parts rather than their pointers, so both fields can be edited
// apart afterwards. A null source, as CopyValues passes for another field type, and a copy onto
// itself change nothing.
void TFeldRahmen::CopyRahmen(const TFeldRahmen* Source)
{
    if (!Source || Source == this)
        return;
    FRahmenType = Source->FRahmenType;
    FFuellInnen = Source->FFuellInnen;
    FInnerFill->Copy(Source->FInnerFill.get());
    FInnerBild->Assign(*Source->FInnerBild);
    FZeigeBild = Source->FZeigeBild;
    FRahmenAnBild = Source->FRahmenAnBild;
    FHBildAusr = Source->FHBildAusr;
    FVBildAusr = Source->FVBildAusr;
    FRahmenInfos->Copy(*Source->FRahmenInfos);
    FRMusterInfos->Copy(*Source->FRMusterInfos);
    FRBRahmenType = Source->FRBRahmenType;
    FRahmenBreite = Source->FRahmenBreite;
    FRFuellung = Source->FRFuellung;
    FRFarbe = Source->FRFarbe;
    // Name and texture pointer are copied together; Texture returns a pointer that is already set
    // without comparing it with the name.
    FRMusterName = Source->FRMusterName;
    FRMusterImage = Source->FRMusterImage;
    FRSymbolArt = Source->FRSymbolArt;
    FRSFontVert = Source->FRSFontVert;
    *FRSFontCharH = *Source->FRSFontCharH;
    *FRSFontCharV = *Source->FRSFontCharV;
    // Built anew instead of assigned, because either side can be null; a source without a graphic
    // also removes the one held here.
    FRSMetaInfoH.reset(Source->FRSMetaInfoH ? new TRSMetaInfo(*Source->FRSMetaInfoH) : nullptr);
    FRSMetaInfoV.reset(Source->FRSMetaInfoV ? new TRSMetaInfo(*Source->FRSMetaInfoV) : nullptr);
    FRSShapeVert = Source->FRSShapeVert;
    FRSShapeInfoH->Assign(*Source->FRSShapeInfoH);
    FRSShapeInfoV->Assign(*Source->FRSShapeInfoV);
    FRSSpiegeln = Source->FRSSpiegeln;
    FRSMinAbstand = Source->FRSMinAbstand;
    FRSFixAbstand = Source->FRSFixAbstand;
    FRSVarGroesse = Source->FRSVarGroesse;
    FRSMinGroesse = Source->FRSMinGroesse;
    FreeShowBitmap();
}

void TFeldRahmen::CopyValues(const TFeldBasis* Source)
{
    TFeldBasis::CopyValues(Source);
    // For a source that is not a frame the cast gives null, and only the base values are taken
    // over.
    CopyRahmen(dynamic_cast<const TFeldRahmen*>(Source));
}

void TFeldRahmen::CreateMetaInfoH(const QByteArray& Graphic, int32_t Width, int32_t Height)
{
    FRSMetaInfoH = std::make_unique<TRSMetaInfo>(Graphic, Width, Height);
}

void TFeldRahmen::CreateMetaInfoV(const QByteArray& Graphic, int32_t Width, int32_t Height)
{
    FRSMetaInfoV = std::make_unique<TRSMetaInfo>(Graphic, Width, Height);
}

void TFeldRahmen::FreeMetaInfoV()
{
    FRSMetaInfoV.reset();
}

// The settings of the other kinds stay in memory, so switching back brings them back; the record,
// however, holds only those of the current kind.
void TFeldRahmen::SetRahmenType(TRahmenType Value)
{
    FRahmenType = Value;
    FreeShowBitmap();
}

// An unchanged name keeps the texture already found. For a new one the pointer must be cleared
// before Texture is called, since that looks up only while the pointer is null.
void TFeldRahmen::SetBilderRahmenName(const QString& Value)
{
    if (Value == FRMusterName)
        return;
    FRMusterName = Value;
    FRMusterImage = nullptr;
    Texture();
}

// Finds the texture on first need and remembers only a real hit. After a miss, or when the library
// answers NoTexture, the pointer stays null and the next call searches again, so callers must
// expect null.
TGPTexture* TFeldRahmen::Texture()
{
    if (!FRMusterImage && !FRMusterName.isEmpty()) {
        TGPTexture* t = TextureLibrary->FindTexture(FRMusterName);
        if (t && t != NoTexture)
            FRMusterImage = t;
    }
    return FRMusterImage;
}

// ---------------------------------------------------------------- virtual operations

QString TFeldRahmen::GetTypName() const
{
    switch (FRahmenType) {
    case rtLinien: return QStringLiteral("Linien-Rahmen");
    case rtBild: return QStringLiteral("Bilder-Rahmen");
    case rtSymbol: return QStringLiteral("Symbol-Rahmen");
    case rtMuster: return QStringLiteral("Muster-Rahmen");
    case rtSchmuck: return QStringLiteral("Schmuck-Rahmen");
    }
    return QString();
}

// Registers the fonts of both symbol characters whatever the frame kind is, and the second only
// when its name differs. Canvas has to point to a TCanvas, as the cast is unchecked.
void TFeldRahmen::GetUsedFonts(void* Canvas)
{
    if (!Canvas)
        return;
    auto* canvas = static_cast<TCanvas*>(Canvas);
    TFont font;
    font.Name = FRSFontCharH->FontName();
    CanvasUseFont(canvas, font);
    if (FRSFontCharV->FontName() != FRSFontCharH->FontName()) {
        font.Name = FRSFontCharV->FontName();
        CanvasUseFont(canvas, font);
    }
}

// Only the inner fill counts here; a shown picture or a filled band does not.
bool TFeldRahmen::HasFilling() const
{
    return FInnerFill->DoFill();
}

void TFeldRahmen::NewFilling(const QString& Filename)
{
    FInnerFill->ChangeBGToImage(Filename);
    FInnerFill->SetDoFill(true);
    FreeShowBitmap();
}

void TFeldRahmen::ResetPaths()
{
    FRahmenInfos->VoidPaths();
}

void TFeldRahmen::UpdateUsedResources()
{
    FInnerFill->UpdateUsedStruktur();
}

// ---------------------------------------------------------------- painting

void TFeldRahmen::Paint(TMyGraphics* Graphics)
{
    if (!Graphics)
        return;
    // _Read takes the same lock, since it replaces fills, graphics and shapes that a drawing on
    // another thread may still be using.
    std::lock_guard lock(PaintLock());
    auto state = BeginPaint(Graphics);
    PaintStart(Graphics);
    const TPaintContext& Context = Graphics->PaintContext();
    // A draft is for the screen only: printing with DraftView set still paints the full frame. A
    // selected field without a bitmap is drawn directly, and everything else goes through the
    // cached bitmap.
    if (Context.DraftView && !Context.IsPrinting)
        PaintDraft(Graphics, GetTypName());
    else if (Context.IsPrinting || (FSelected && !FShowBitmap))
        PaintRahmen(Graphics, FRelRect);
    else
        PaintShowBitmap(Graphics);
    EndPaint(Graphics, std::move(state));
}

void TFeldRahmen::PaintOnBitmap(TMyGraphics* Graphics)
{
    TFeldBasis::PaintOnBitmap(Graphics);
    PaintRahmen(Graphics, FRelRect);
}

// Gives the width that the frame takes on each side of the picture, so that the frame can be
// fitted around it. It is 0 when the picture is not confined to the inside, because the frame then
// lies over it.
float TFeldRahmen::BildMargin() const
{
    if (!FFuellInnen)
        return 0;
    switch (FRahmenType) {
    case rtLinien:
        return FRahmenInfos->Breite();
    case rtBild:
        return float(FRahmenBreite);
    case rtMuster: {
        if (FRMusterInfos->Count() == 0)
            return 0;
        float m = FRMusterInfos->GetInfo(0)->Dicke();
        for (int32_t i = 0; i < FRMusterInfos->Count(); ++i)
            m += FRMusterInfos->GetInfo(i)->Abstand() + FRMusterInfos->GetInfo(i)->Dicke();
        return m;
    }
    default:
        return 0;
    }
}

void TFeldRahmen::PaintRahmen(TMyGraphics* Graphics, const TGPRectF& OutRect)
{
    if (!Graphics)
        return;
    TGPRectF r = DeflateRectF(OutRect, FAbstand, FAbstand);
    // Lets the outer rectangle follow the picture before anything is drawn. Symbol frames are left
    // out and keep the full rectangle.
    if (FZeigeBild && FRahmenAnBild && FRahmenType != rtSymbol)
        FInnerBild->AlignOutRect(r, BildMargin(), RahmenAlign(FHBildAusr), RahmenAlign(FVBildAusr));
    TGPStateGuard guard(Graphics);
    // GDI+ turns clockwise for positive angles, so the minus sign makes a positive FAngle turn the
    // other way. The guard above is set first so that the rotation ends with this call.
    if (FAngle != 0)
        Graphics->RotateTransform(-FAngle);
    switch (FRahmenType) {
    case rtLinien:
        PaintLinien(Graphics, r);
        break;
    case rtBild:
        PaintBild(Graphics, r);
        break;
    case rtSymbol:
        PaintSymbole(Graphics, r);
        break;
    case rtMuster: {
        // The two calls of PaintInner exclude each other. Content under the frame must come before
        // it, while content inside has to wait, because the inner rectangle is known only once
        // PaintMusterRahmen returns it.
        if (!FFuellInnen)
            PaintInner(Graphics, r);
        const TGPRectF inner = PaintMusterRahmen(Graphics, *FRMusterInfos, r);
        if (FFuellInnen)
            PaintInner(Graphics, inner);
        break;
    }
    default:
        FInnerRect = r;
        break;
    }
}

// The fill comes first so that the picture lies on top of it and the fill shows wherever the
// picture leaves room.
void TFeldRahmen::PaintInner(TMyGraphics* Graphics, const TGPRectF& A)
{
    FInnerFill->Fill(Graphics, A);
    if (FZeigeBild)
        FInnerBild->Paint(Graphics, A, false);
}

void TFeldRahmen::PaintLinien(TMyGraphics* Graphics, const TGPRectF& R)
{
    const bool inner = FZeigeBild || FInnerFill->DoFill();
    const int32_t n = FRahmenInfos->Count();
    // First, Last and GetLinie below need at least one line.
    if (inner && n > 0) {
        TGPRectF a = R;
        const TRLinienInfo* line = FRahmenInfos->First();
        // The area shrinks by the width of every line in turn: widths of 10, 20 and 10 take 40 off
        // each side, so 200 x 100 becomes 120 x 20. The last line then adjusts the result, as its
        // own shape forms the clip.
        if (FFuellInnen) {
            for (int32_t i = 0; i < n; ++i) {
                const float b = FRahmenInfos->GetLinie(i)->Breite();
                a = DeflateRectF(a, b, b);
            }
            line = FRahmenInfos->Last();
            line->InflateRect(a);
        } else {
            // Here the content is painted over the whole of R, and the shape of the first line
            // cuts off whatever would stick out beyond the frame.
            a = line->DeflateRect(R);
        }
        TGPGraphicsPath clip;
        line->CreateClippingPath(&clip, a);
        TGPStateGuard guard(Graphics);
        Graphics->SetClip(&clip, CombineModeIntersect);
        PaintInner(Graphics, FFuellInnen ? a : R);
    }
    // The clip ended with the block above, so the lines are drawn in full and cover the edge of
    // the content.
    FRahmenInfos->Draw(Graphics, R, FInnerRect, false, false);
}

void TFeldRahmen::PaintBild(TMyGraphics* Graphics, const TGPRectF& R)
{
    const float b = float(FRahmenBreite);
    // With a width of 10, an R of 100 x 60 leaves 80 x 40 inside.
    FInnerRect = DeflateRectF(R, b, b);
    const auto parts = BandTrapezoids(R, b);
    // For the band this choice means one solid colour, FRFarbe, on all four parts.
    if (FRFuellung == fueVerlauf) {
        const TGPSolidBrush brush(ColorToARGB(FRFarbe));
        for (const auto& q : parts)
            Graphics->FillPolygon(&brush, q.data(), 4);
    } else if (FRFuellung == fueMuster) {
        // When the texture cannot be found the band stays unfilled, but the bevel below is still
        // drawn.
        if (TGPTexture* texture = Texture()) {
            for (size_t i = 0; i < parts.size(); ++i) {
                TGPGraphicsPath path;
                path.AddPolygon(parts[i].data(), 4);
                // top and bottom lie flat, left and right turned
                texture->Fill(Graphics, &path, i % 2 == 0);
            }
        }
    }
    // a bevel outside the three draws as the default, raised
    if (FRBRahmenType != brtFlach) {
        const bool raised = FRBRahmenType != brtVertieft;
        const ARGB light48 = 0x30FFFFFFu, light64 = 0x40FFFFFFu, dark48 = 0x30000000u, dark64 = 0x40000000u;
        // The colours follow the part order left, top, right, bottom. They are translucent, so the
        // band shows through: 0x30 is 48 of 255, about 19 percent white or black, and 0x40 about
        // 25 percent. Light on the left and top with dark opposite looks raised, and the swapped
        // order looks sunken.
        const std::array<ARGB, 4> colors = raised ? std::array<ARGB, 4>{light48, light64, dark48, dark64}
                                                  : std::array<ARGB, 4>{dark48, dark64, light48, light64};
        TGPSolidBrush brush(colors[0]);
        for (size_t i = 0; i < parts.size(); ++i) {
            brush.SetColor(colors[i]);
            Graphics->FillPolygon(&brush, parts[i].data(), 4);
        }
    }
    PaintInner(Graphics, FInnerRect);
}

// Measures the symbols of the chosen art for LayoutSymbols. A missing or switched-off vertical
// symbol is replaced by the horizontal one, and PaintSymbole makes the same choice when drawing;
// both must agree or symbols would not fit their places.
TSymbolMetrics TFeldRahmen::Metrics(TMyGraphics* Graphics) const
{
    TSymbolMetrics m;
    m.d = FRSMinAbstand;
    m.Fix = FRSFixAbstand;
    m.Var = FRSVarGroesse;
    m.MinGroesse = FRSMinGroesse;
    m.Spiegeln = FRSSpiegeln;
    if (FRSymbolArt == rsaShape) {
        m.Art = rsaShape;
        const TShapeInfo& h = *FRSShapeInfoH;
        const TShapeInfo& v = FRSShapeVert ? *FRSShapeInfoV : h;
        m.wH = h.Width();
        m.hH = h.Height();
        // Mirroring swaps the two measures: a vertical shape 30 wide and 20 high gives La = 20 and
        // Wc = 30 normally, but La = 30 and Wc = 20 when mirrored.
        m.La = FRSSpiegeln ? v.Width() : v.Height();
        m.Wc = FRSSpiegeln ? v.Height() : v.Width();
    } else if (FRSymbolArt == rsaEMFImage && FRSMetaInfoH) {
        m.Art = rsaEMFImage;
        const TRSMetaInfo& h = *FRSMetaInfoH;
        const TRSMetaInfo& v = FRSMetaInfoV ? *FRSMetaInfoV : h;
        m.wH = float(h.Width());
        m.hH = float(h.Height());
        m.Wc = float(v.Width());
        m.La = float(v.Height());
        m.VertExtent = float(v.Width());
    } else {
        // A graphic frame without a horizontal graphic also ends up here and is treated as a font
        // symbol. PaintSymbole branches on m.Art, not on FRSymbolArt, and so does not touch the
        // null graphic.
        m.Art = rsaTTFont;
        // The path returned by CreatePath is a temporary that lives until the end of the
        // statement, long enough to take its bounds.
        const TGPRectF bh = PathBoundsOf(*FRSFontCharH->CreatePath(Graphics));
        const TGPRectF bv = FRSFontVert ? PathBoundsOf(*FRSFontCharV->CreatePath(Graphics)) : bh;
        m.wH = bh.Width;
        m.hH = bh.Height;
        m.La = FRSSpiegeln ? bv.Width : bv.Height;
        m.Wc = FRSSpiegeln ? bv.Height : bv.Width;
        // With bounds 30 wide and 20 high this is 30 - 20 = 10 when mirrored, and 0 otherwise.
        m.Delta = FRSSpiegeln ? m.La - m.Wc : 0;
        m.VertExtent = bv.Height;
    }
    return m;
}

TSymbolLayout TFeldRahmen::SymbolLayout(TMyGraphics* Graphics, const TGPRectF& R) const
{
    return LayoutSymbols(R, Metrics(Graphics));
}

void TFeldRahmen::PaintSymbole(TMyGraphics* Graphics, const TGPRectF& R)
{
    // Content under the symbols covers all of R and must be painted before them; content inside
    // waits for the rectangle that the layout leaves free.
    if (!FFuellInnen)
        PaintInner(Graphics, R);
    const TSymbolMetrics m = Metrics(Graphics);
    const TSymbolLayout layout = LayoutSymbols(R, m);
    FInnerRect = layout.Inner;
    if (m.Art == rsaShape) {
        TShapeInfo& h = *FRSShapeInfoH;
        TShapeInfo& v = FRSShapeVert ? *FRSShapeInfoV : h;
        // Its destructor ends the drawing on every way out of the block, including an exception
        // thrown by Draw.
        struct TEnd
        {
            TShapeInfo& H;
            TShapeInfo& V;
            ~TEnd()
            {
                H.EndDrawing();
                V.EndDrawing();
            }
        } end{h, v};
        h.BeginDrawing();
        if (&v != &h)
            v.BeginDrawing();
        for (const TSymbolPlace& s : layout.Places)
            (s.Side % 2 == 0 ? h : v).Draw(Graphics, s.Cell, s.Size, SymbolAngle(s.Side, FRSSpiegeln));
    } else if (m.Art == rsaEMFImage) {
        const TRSMetaInfo& h = *FRSMetaInfoH;
        const TRSMetaInfo& v = FRSMetaInfoV ? *FRSMetaInfoV : h;
        const float p = float(FRSMinGroesse) / 100;
        for (const TSymbolPlace& s : layout.Places) {
            // Even sides are rows and use the horizontal symbol, odd sides are columns and use the
            // vertical one.
            const bool row = s.Side % 2 == 0;
            const double div = row ? layout.DivH : layout.DivV;
            const bool small = row ? layout.SmallH : layout.SmallV;
            TGPRectF c = s.Cell;
            // Varies the symbol size along a side; with a divisor of 0 each cell keeps its full
            // size.
            if (div > 0) {
                const double w = c.Width, hh = c.Height;
                // Example with w = 100, p = 0.4 and div = 3: sx is 60 / 3 / 2 = 10. Starting
                // large, step 0 keeps 100 and step 3 takes 30 off each side, leaving 40. Starting
                // small, ix0 is 30, so step 0 gives 40 and step 3 the full 100.
                const double ix0 = small ? std::round((w - w * p) / 2) : 0;
                const double iy0 = small ? std::round((hh - hh * p) / 2) : 0;
                const double sx = std::round((w - w * p) / div / 2), sy = std::round((hh - hh * p) / div / 2);
                const double ix = small ? ix0 - s.Steps * sx : s.Steps * sx;
                const double iy = small ? iy0 - s.Steps * sy : s.Steps * sy;
                c = DeflateRectF(c, float(ix), float(iy));
            }
            // A negative extent flips the graphic. The origin moves to the opposite edge so that
            // it still covers the same cell: Y = 50 with height 20 becomes Y = 70 with height -20.
            if (FRSSpiegeln && s.Side == 2)
                c = {c.X, c.Y + c.Height, c.Width, -c.Height};
            else if (FRSSpiegeln && s.Side == 1)
                c = {c.X + c.Width, c.Y, -c.Width, c.Height};
            (row ? h : v).Draw(Graphics, c);
        }
    } else {
        const std::unique_ptr<TGPGraphicsPath> ph = FRSFontCharH->CreatePath(Graphics);
        const std::unique_ptr<TGPGraphicsPath> pv =
            FRSFontVert ? FRSFontCharV->CreatePath(Graphics) : std::unique_ptr<TGPGraphicsPath>(ph->Clone());
        const TGPSolidBrush bh(FRSFontCharH->FontColor());
        const TGPSolidBrush bv((FRSFontVert ? FRSFontCharV : FRSFontCharH)->FontColor());
        for (const TSymbolPlace& s : layout.Places) {
            const bool row = s.Side % 2 == 0;
            // Each place transforms its own copy; working on the shared path would add up the
            // rotations and sizes of the places before it.
            std::unique_ptr<TGPGraphicsPath> path((row ? ph : pv)->Clone());
            TGPMatrix mx;
            mx.Rotate(SymbolAngle(s.Side, FRSSpiegeln));
            // Both axes get the same factor, so the order of scaling and rotating makes no
            // difference.
            mx.Scale(s.Size, s.Size);
            path->Transform(&mx);
            // Turning about the origin shifts the symbol, so its bounds are taken again before it
            // is centred. A cell at 100, 50 of 20 x 20 has its centre at 110, 60; bounds of -5,
            // -10, 10 x 12 have theirs at 0, -4, which gives a move of 110, 64.
            const TGPRectF b = PathBoundsOf(*path);
            TGPMatrix to;
            to.Translate(s.Cell.X + s.Cell.Width / 2 - (b.X + b.Width / 2),
                         s.Cell.Y + s.Cell.Height / 2 - (b.Y + b.Height / 2));
            path->Transform(&to);
            Graphics->FillPath(row ? &bh : &bv, path.get());
        }
    }
    if (FFuellInnen)
        PaintInner(Graphics, FInnerRect);
}

// ---------------------------------------------------------------- record

void TFeldRahmen::_Write(TWriter* Writer)
{
    // The order and types of the values are the file format. A new value needs its counterpart at
    // the same place in _Read, behind a file version check so that older files still load.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(kRahmenTag);
    TFeldBasis::_Write(Writer);
    Writer->WriteInteger(int32_t(FRahmenType));
    FInnerFill->Write(*Writer);
    FInnerBild->Write(*Writer);
    Writer->WriteBoolean(FZeigeBild);
    Writer->WriteBoolean(FRahmenAnBild);
    Writer->WriteInteger(FHBildAusr);
    Writer->WriteInteger(FVBildAusr);
    Writer->WriteBoolean(FFuellInnen);
    switch (FRahmenType) {
    case rtLinien:
        FRahmenInfos->Write(*Writer);
        break;
    case rtBild:
        Writer->WriteInteger(int32_t(FRBRahmenType));
        Writer->WriteInteger(FRahmenBreite);
        Writer->WriteInteger(FRFuellung);
        Writer->WriteInteger(int32_t(FRFarbe));
        Writer->WriteString(FRMusterName);
        break;
    case rtSymbol:
        Writer->WriteInteger(int32_t(FRSymbolArt));
        Writer->WriteBoolean(FRSFontVert);
        FRSFontCharH->Write(*Writer);
        FRSFontCharV->Write(*Writer);
        // ReadMeta expects a boolean first for each graphic, horizontal before vertical; for a
        // missing one the false is all that is written.
        for (const TRSMetaInfo* meta : {FRSMetaInfoH.get(), FRSMetaInfoV.get()}) {
            if (meta)
                meta->Write(*Writer);
            else
                Writer->WriteBoolean(false);
        }
        Writer->WriteBoolean(FRSShapeVert);
        FRSShapeInfoH->Write(*Writer);
        FRSShapeInfoV->Write(*Writer);
        Writer->WriteBoolean(FRSSpiegeln);
        Writer->WriteInteger(FRSMinAbstand);
        Writer->WriteBoolean(FRSFixAbstand);
        Writer->WriteInteger(int32_t(FRSVarGroesse));
        Writer->WriteInteger(FRSMinGroesse);
        break;
    case rtMuster:
        FRMusterInfos->Write(*Writer);
        break;
    default:
        break;
    }
}

// Clears the old graphic first, so that a false in the record leaves null and not the former
// graphic.
void TFeldRahmen::ReadMeta(TReader* Reader, std::unique_ptr<TRSMetaInfo>& Meta)
{
    Meta.reset();
    if (Reader->ReadBoolean())
        Meta = std::make_unique<TRSMetaInfo>(*Reader);
}

// The short form holds one font character and neither shapes nor vertical switches. Those are set
// back to defaults, or values from before the read would mix with the loaded ones.
void TFeldRahmen::ReadSymbolPart(TReader* Reader, bool Short)
{
    FRSymbolArt = TRSymbolArt(Reader->ReadInteger());
    if (Short) {
        FRSFontVert = false;
        FRSShapeVert = false;
        *FRSFontCharV = TRSFontChar();
        FRSFontCharH->Read(*Reader);
        ReadMeta(Reader, FRSMetaInfoH);
        ReadMeta(Reader, FRSMetaInfoV);
        FRSShapeInfoH = std::make_unique<TShapeInfo>();
        FRSShapeInfoV = std::make_unique<TShapeInfo>();
    } else {
        FRSFontVert = Reader->ReadBoolean();
        FRSFontCharH->Read(*Reader);
        FRSFontCharV->Read(*Reader);
        ReadMeta(Reader, FRSMetaInfoH);
        ReadMeta(Reader, FRSMetaInfoV);
        FRSShapeVert = Reader->ReadBoolean();
        // Both shapes are read into locals before either member changes, so an error in the second
        // leaves the old pair in place. Separate statements also fix the reading order.
        auto h = std::make_unique<TShapeInfo>(*Reader);
        auto v = std::make_unique<TShapeInfo>(*Reader);
        FRSShapeInfoH = std::move(h);
        FRSShapeInfoV = std::move(v);
    }
    FRSSpiegeln = Reader->ReadBoolean();
    FRSMinAbstand = Reader->ReadInteger();
    FRSFixAbstand = Reader->ReadBoolean();
    FRSVarGroesse = TRSVarGroesse(Reader->ReadInteger());
    FRSMinGroesse = Reader->ReadInteger();
}

void TFeldRahmen::ReadKindPart(TReader* Reader, int32_t Fv)
{
    switch (FRahmenType) {
    case rtLinien:
        FRahmenInfos->Read(*Reader);
        break;
    case rtBild: {
        FRBRahmenType = TRBRahmenType(Reader->ReadInteger());
        FRahmenBreite = Reader->ReadInteger();
        FRFuellung = Reader->ReadInteger();
        FRFarbe = TColor(Reader->ReadInteger());
        const QString name = Reader->ReadString();
        // Without clearing the name, loading the name already held would make SetBilderRahmenName
        // return early and skip the lookup.
        FRMusterName.clear();
        FRMusterImage = nullptr;
        SetBilderRahmenName(name);
        break;
    }
    case rtSymbol:
        ReadSymbolPart(Reader, Fv <= 35);
        break;
    case rtMuster:
        // Files below version 9 carry no pattern data here, and reading any would shift everything
        // that follows.
        if (Fv >= 9)
            FRMusterInfos->Read(*Reader);
        break;
    default:
        break;
    }
}

// Reads the layout of file versions up to 12, where colours, texture and hatch stand side by side
// and oldKind says which of them counts.
void TFeldRahmen::ReadLegacy(TReader* Reader, int32_t Fv)
{
    ReadRahmenKind(Reader, FRahmenType);
    const int32_t oldKind = Reader->ReadInteger();
    TColorInfo colors;
    // The colour block has three layouts: version 2 takes the first, version 9 the second and
    // version 10 the third.
    if (Fv < 3)
        ReadColorInfoV2(*Reader, colors);
    else if (Fv < 10)
        ReadColorInfoV3(*Reader, colors);
    else
        ReadColorInfoV10(*Reader, colors);
    // Read even if another kind of fill applies, since the value is in the stream and would
    // otherwise be taken for the next one.
    const QString texture = Reader->ReadString();
    THatchInfo hatch{};
    const bool withHatch = Fv >= 10;
    if (withHatch)
        ReadHatchInfo(*Reader, hatch);
    // Only the chosen source becomes the fill. Any other kind, a picture included, gives a fill
    // that is switched off.
    if (oldKind == fueVerlauf)
        FInnerFill = std::make_unique<TFillInfo>(colors, true, frtReadFirst);
    else if (oldKind == fueMuster)
        FInnerFill = std::make_unique<TFillInfo>(texture, true, frtReadFirst);
    else if (oldKind == fueSchraffur && withHatch)
        FInnerFill = std::make_unique<TFillInfo>(hatch, true, frtReadFirst);
    else
        FInnerFill = std::make_unique<TFillInfo>(false, frtReadFirst);
    FInnerBild->Read(*Reader, Fv, true, false);
    if (Reader->LayoutVersion() >= 8) {
        FZeigeBild = Reader->ReadBoolean();
        FRahmenAnBild = Reader->ReadBoolean();
        FHBildAusr = Reader->ReadInteger();
        FVBildAusr = Reader->ReadInteger();
    } else {
        // Layouts before 8 have no switch of their own for the picture, so the old fill kind
        // decides; the alignment values keep what the field already has.
        FZeigeBild = oldKind == fueBild;
    }
    FFuellInnen = Reader->ReadBoolean();
    ReadKindPart(Reader, Fv);
}

void TFeldRahmen::_Read(TReader* Reader)
{
    std::lock_guard lock(PaintLock());
    TFeldBasis::_Read(Reader);
    // Only symbol records bring graphics, so those from before the read must go for the other
    // kinds as well.
    FRSMetaInfoH.reset();
    FRSMetaInfoV.reset();
    const int32_t fv = Reader->FileVersion();
    if (fv <= 12) {
        ReadLegacy(Reader, fv);
    } else {
        ReadRahmenKind(Reader, FRahmenType);
        FInnerFill->Read(*Reader);
        if (fv >= 36)
            FInnerBild->Read(*Reader, fv, true, false);
        else
            FInnerBild->ReadBis35(*Reader, fv, true, false);
        FZeigeBild = Reader->ReadBoolean();
        FRahmenAnBild = Reader->ReadBoolean();
        FHBildAusr = Reader->ReadInteger();
        FVBildAusr = Reader->ReadInteger();
        FFuellInnen = Reader->ReadBoolean();
        ReadKindPart(Reader, fv);
    }
    if (fv <= 35)
        FRahmenInfos->Form()->SetAlt6EckForm(true);
    // Comes after the lines and the corner setting are in place, so that paths are built anew from
    // the loaded values.
    FRahmenInfos->VoidPaths();
    FreeShowBitmap();
}

// False as soon as the fill reports FromRecord or the picture IsSerDruckImage; a part that is null
// does not count against it.
bool TFeldRahmen::PrintsAlike() const
{
    return !(FInnerFill && FInnerFill->FromRecord()) && !(FInnerBild && FInnerBild->IsSerDruckImage());
}
