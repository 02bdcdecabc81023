/*
 * Holds one picture of a layout: an original, a chain of effects that turns it into the output
 * bitmap, and the settings that fit this output into a rectangle. BuildOutBitmap runs the chain on
 * the main thread and caches the result under FOutLock, so other threads can use what is cached
 * but build nothing themselves. A change to the chain has to be followed by Invalidate, or the old
 * output goes on being drawn. Painting first fills the cache, then lets UpdatePicFrame work out
 * the target frame and draws into it.
 */
#include "pictures/ImageInfos.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff_Engine.h"
#include "graphics/PaintContext.h"
#include "pictures/BildFilterKinds.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <algorithm>
#include <cmath>

namespace {

// A chain longer than this is taken for a damaged record.
constexpr int32_t MaxChainLength = 10000;
// Layout units per pixel at original size.
constexpr float UnitsPerPixel = 5.0f;

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Rounded to an integer, ties to even; nothing that is no finite number within
// the integer range gets through.
int32_t SafeRound(float Value)
{
    if (!std::isfinite(Value))
        return 0;
    // The bound of 1e9 keeps the cast in range and also lets two such results be added, as
    // GetOutBitmap does: 2e9 still fits 32 bits. In the default rounding mode 2.5 gives 2 and 3.5
    // gives 4.
    return int32_t(std::nearbyint(std::clamp<double>(Value, -1e9, 1e9)));
}

bool Usable(const TGPBitmap* Bitmap)
{
    return Bitmap && Bitmap->GetWidth() > 0 && Bitmap->GetHeight() > 0;
}

// A picture of side ratio L fitted into W × H (ratio M); filling both sides becomes filling
// the side the picture meets first.
struct TFit
{
    bool Landscape;
    float Width;
    float Height;
    TImgOutSize Mode;
};

TFit Fit(float L, float M, float W, float H, TImgOutSize Mode)
{
    // L = 2 in a 100 x 100 frame gives 100 x 50, and iosFullSize turns into iosFullHeight, for
    // which UpdatePicFrame selects a part cut left and right. The side met first is returned as W
    // or H itself, not recalculated, so callers can compare it with ==.
    if (L > M)
        return {true, W, W / L, Mode == iosFullSize ? iosFullHeight : Mode};
    return {false, H * L, H, Mode == iosFullSize ? iosFullWidth : Mode};
}

} // namespace

TImageInfos::TImageInfos()
    : FOriginalBild(std::make_unique<TBF_OriginalBild>(this)),
      FAusgabeBild(std::make_unique<TBF_AusgabeBild>(this))
{}

TImageInfos::~TImageInfos()
{
    // Leaves the list before the object is gone, so that no pointer to it stays there.
    if (FSerDruckListe)
        FSerDruckListe->Remove(this);
}

void TImageInfos::UpdateSerDruckListe()
{
    (FSerDruckListe ? *FSerDruckListe : SerDruckImages()).Update(this);
}

// ---------------------------------------------------------------- properties

int32_t TImageInfos::OutWidth() const
{
    return FOriginalBild->OutWidth();
}

int32_t TImageInfos::OutHeight() const
{
    return FOriginalBild->OutHeight();
}

QString TImageInfos::Datei() const
{
    return FOriginalBild->Datei();
}

QString TImageInfos::FullName() const
{
    // Joined without a separator, so the path has to end with its own.
    return FOriginalBild->Pfad() + FOriginalBild->Datei();
}

bool TImageInfos::GetEmpty() const
{
    // A bqSerDru picture counts as empty even when it has a MemImage.
    return FOriginalBild->BildQuelle() == bqSerDru || !FOriginalBild->MemImage();
}

TBildQuelle TImageInfos::BildQuelle() const
{
    return FOriginalBild->BildQuelle();
}

TImgOutSize TImageInfos::ImgOutSize() const
{
    return FAusgabeBild->ImgOutSize();
}

void TImageInfos::SetImgOutSize(TImgOutSize Value)
{
    FAusgabeBild->SetImgOutSize(Value);
}

QString TImageInfos::Pfad() const
{
    return FOriginalBild->Pfad();
}

void TImageInfos::SetPfad(const QString& Value)
{
    FOriginalBild->SetPfad(Value);
}

QString TImageInfos::GetName() const
{
    return FOriginalBild->Datei();
}

bool TImageInfos::IsSerDruckImage() const
{
    return FOriginalBild->BildQuelle() == bqSerDru;
}

TGPRect TImageInfos::GetOutRect() const
{
    return FOriginalBild->GetOutRect();
}

void TImageInfos::RemovePathInfo()
{
    SetPfad(QString());
}

// ---------------------------------------------------------------- the chain

TBildFilterBasis* TImageInfos::Append(std::unique_ptr<TBildFilterBasis> Effekt)
{
    // AddEffekt can get null from CreateBildFilter, and nothing is appended then. The chain owns
    // the step; the returned pointer is valid until the step is deleted or Assign or Read replaces
    // the chain.
    if (!Effekt)
        return nullptr;
    TBildFilterBasis* added = Effekt.get();
    FEffekte.push_back(std::move(Effekt));
    Invalidate();
    return added;
}

template <class T> T* TImageInfos::Add()
{
    // The cast is exact, as the object was made as a T in this very line. The named Add functions
    // below differ just in T.
    return static_cast<T*>(Append(std::make_unique<T>(this)));
}

TBildFilterBasis* TImageInfos::AddEffekt(int32_t FilterTyp)
{
    return Append(CreateBildFilter(this, FilterTyp));
}

// clang-format off
TBF_Helligkeit* TImageInfos::AddHelligkeit() { return Add<TBF_Helligkeit>(); }
TBF_Farben* TImageInfos::AddFarben() { return Add<TBF_Farben>(); }
TBF_Transparenz* TImageInfos::AddTransparenz() { return Add<TBF_Transparenz>(); }
TBF_Deckungsgrad* TImageInfos::AddDeckungsgrad() { return Add<TBF_Deckungsgrad>(); }
TBF_SepiaMono* TImageInfos::AddSepiaMono() { return Add<TBF_SepiaMono>(); }
TBF_SepiaColor* TImageInfos::AddSepiaColor() { return Add<TBF_SepiaColor>(); }
TBF_Emboss* TImageInfos::AddEmboss() { return Add<TBF_Emboss>(); }
TBF_SplitBlur* TImageInfos::AddSplitBlur() { return Add<TBF_SplitBlur>(); }
TBF_GaussianBlur* TImageInfos::AddGaussianBlur() { return Add<TBF_GaussianBlur>(); }
TBF_NoiseMono* TImageInfos::AddNoiseMono() { return Add<TBF_NoiseMono>(); }
TBF_NoiseColor* TImageInfos::AddNoiseColor() { return Add<TBF_NoiseColor>(); }
TBF_Mosaik* TImageInfos::AddMosaik() { return Add<TBF_Mosaik>(); }
TBF_Triangle* TImageInfos::AddTriangle() { return Add<TBF_Triangle>(); }
TBF_RippleTri* TImageInfos::AddRippleTri() { return Add<TBF_RippleTri>(); }
TBF_RippleTooth* TImageInfos::AddRippleTooth() { return Add<TBF_RippleTooth>(); }
TBF_RippleRandom* TImageInfos::AddRippleRandom() { return Add<TBF_RippleRandom>(); }
TBF_Posterize* TImageInfos::AddPosterize() { return Add<TBF_Posterize>(); }
TBF_Solarise* TImageInfos::AddSolarise() { return Add<TBF_Solarise>(); }
TBF_Solarise3* TImageInfos::AddSolarise3() { return Add<TBF_Solarise3>(); }
TBF_Inverse* TImageInfos::AddInverse() { return Add<TBF_Inverse>(); }
TBF_EdgeDetection* TImageInfos::AddEdgeDetection() { return Add<TBF_EdgeDetection>(); }
TBF_Cartoon* TImageInfos::AddCartoon() { return Add<TBF_Cartoon>(); }
TBF_OilPainting* TImageInfos::AddOilPainting() { return Add<TBF_OilPainting>(); }
TBF_ColorAverage* TImageInfos::AddColorAverage() { return Add<TBF_ColorAverage>(); }
TBF_ColorSubstitution* TImageInfos::AddColorSubstitution() { return Add<TBF_ColorSubstitution>(); }
TBF_SwapColors* TImageInfos::AddSwapColors() { return Add<TBF_SwapColors>(); }
TBF_Bitonal* TImageInfos::AddBitonal() { return Add<TBF_Bitonal>(); }
TBF_Distortion* TImageInfos::AddDistortion() { return Add<TBF_Distortion>(); }
TBF_Blur* TImageInfos::AddBlur() { return Add<TBF_Blur>(); }
TBF_Motion* TImageInfos::AddMotion() { return Add<TBF_Motion>(); }
TBF_HighPass* TImageInfos::AddHighPass() { return Add<TBF_HighPass>(); }
TBF_Sharpen* TImageInfos::AddSharpen() { return Add<TBF_Sharpen>(); }
TBF_Soften* TImageInfos::AddSoften() { return Add<TBF_Soften>(); }
TBF_DilateAndErode* TImageInfos::AddDilateAndErode() { return Add<TBF_DilateAndErode>(); }
TBF_StainedGlass* TImageInfos::AddStainedGlass() { return Add<TBF_StainedGlass>(); }
TBF_FuzzyBlur* TImageInfos::AddFuzzyBlur() { return Add<TBF_FuzzyBlur>(); }
TBF_AbstractColors* TImageInfos::AddAbstractColors() { return Add<TBF_AbstractColors>(); }
// clang-format on

int32_t TImageInfos::Count() const
{
    return int32_t(FEffekte.size());
}

TBildFilterBasis* TImageInfos::GetEffekt(int32_t Idx) const
{
    if (Idx < 0 || Idx >= Count())
        return nullptr;
    return FEffekte[size_t(Idx)].get();
}

void TImageInfos::DeleteEffekt(TBildFilterBasis* Effekt)
{
    std::erase_if(FEffekte, [Effekt](const auto& e) { return e.get() == Effekt; });
    Invalidate();
}

void TImageInfos::MoveEffekt(TBildFilterBasis* Effekt, int32_t ToIndex)
{
    const auto at =
        std::find_if(FEffekte.begin(), FEffekte.end(), [Effekt](const auto& e) { return e.get() == Effekt; });
    if (at != FEffekte.end()) {
        // Taken out before erase, which would otherwise destroy the step. ToIndex counts positions
        // after the removal: in A, B, C, moving A to 2 leaves B, C and inserts at the end, giving
        // B, C, A.
        std::unique_ptr<TBildFilterBasis> moved = std::move(*at);
        FEffekte.erase(at);
        const size_t to = size_t(std::clamp<int32_t>(ToIndex, 0, Count()));
        FEffekte.insert(FEffekte.begin() + ptrdiff_t(to), std::move(moved));
    }
    Invalidate();
}

// ---------------------------------------------------------------- bitmaps

std::unique_ptr<TGPBitmap> TImageInfos::RunChain(const TBildFilterBasis* Stop, bool WithStop)
{
    // Null for Stop runs the whole chain, and so does a step that is not in it. WithStop decides
    // whether Stop itself is still applied.
    if (!OnMainThread())
        return nullptr;
    const std::shared_ptr<TGPBitmap> source = FOriginalBild->GetPaintBitmap();
    if (!Usable(source.get()))
        return nullptr;
    try {
        // The steps work on a private ARGB copy, so the original bitmap stays as loaded whatever a
        // step does to its input.
        std::unique_ptr<TGPBitmap> bitmap(source->Clone(0, 0, int32_t(source->GetWidth()),
                                                        int32_t(source->GetHeight()), PixelFormat32bppARGB));
        if (!bitmap || bitmap->GetLastStatus() != Ok)
            return nullptr;
        for (const auto& effekt : FEffekte) {
            if (effekt.get() == Stop && !WithStop)
                break;
            bitmap = effekt->Apply(std::move(bitmap));
            if (!bitmap)
                return nullptr;
            if (effekt.get() == Stop)
                break;
        }
        return bitmap;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<TGPBitmap> TImageInfos::BuildOutBitmap()
{
    if (std::shared_ptr<TGPBitmap> cached = CachedOutBitmap())
        return cached;
    // A failed build is remembered and not repeated on each paint until Invalidate clears the
    // mark. Off the main thread nothing is recorded, so the main thread can still build.
    if (!OnMainThread() || FOutFailed)
        return nullptr;
    std::shared_ptr<TGPBitmap> built = RunChain(nullptr, false);
    const TPaintContext* kontext = FOriginalBild->LadeKontext();
    // The lock is taken after the chain has run, so readers of the cached bitmap do not wait for
    // the build. The document and Satz noted here let TLadeScope tell whether the output belongs
    // to another one.
    std::lock_guard lock(FOutLock);
    FOutBitmap = built;
    FOutFailed = !built;
    FSDGebaut = IsSerDruckImage();
    FSDDokument = kontext ? kontext->Document : nullptr;
    FSDSatz = kontext ? kontext->Satz : -1;
    return built;
}

std::shared_ptr<TGPBitmap> TImageInfos::CachedOutBitmap() const
{
    std::lock_guard lock(FOutLock);
    return FOutBitmap;
}

TGPBitmap* TImageInfos::GetOutBitmap()
{
    return BuildOutBitmap().get();
}

void TImageInfos::PrepareOutBitmap(bool)
{
    BuildOutBitmap();
}

std::shared_ptr<TGPBitmap> TImageInfos::GetOutBitmap(TGPGraphics* Graphics, const TGPRectF& OutRect,
                                                     bool Vignette, bool Preview)
{
    PrepareOutBitmap(Vignette);
    std::shared_ptr<TGPBitmap> bitmap = CachedOutBitmap();
    if (Usable(bitmap.get()))
        return bitmap;
    if (BildQuelle() == bqSerDru)
        return nullptr;
    // The right edge is the rounded left plus the rounded width, which keeps the size the same at
    // any position: X 10.4 and Width 20.4 give 10 to 30, where rounding the sum would give 31.
    const int32_t x = SafeRound(OutRect.X), y = SafeRound(OutRect.Y);
    const TRect rect{x, y, x + SafeRound(OutRect.Width), y + SafeRound(OutRect.Height)};
    const bool inPixel = Graphics && Graphics->GetPageUnit() == UnitPixel;
    return CreateMissingBitmap(rect, inPixel, Preview);
}

TGPBitmap* TImageInfos::GetBitmapBefore(const TBildFilterBasis* Effekt)
{
    // Freed before the chain runs, so the old and the new intermediate bitmap are not in memory
    // together. The result lasts until the next call of this method or GetEffektBitmap.
    FEffektBitmap.reset();
    FEffektBitmap = RunChain(Effekt, false);
    return FEffektBitmap.get();
}

TGPBitmap* TImageInfos::GetEffektBitmap(const TBildFilterBasis* Effekt)
{
    FEffektBitmap.reset();
    FEffektBitmap = RunChain(Effekt, true);
    return FEffektBitmap.get();
}

void TImageInfos::Invalidate()
{
    {
        std::lock_guard lock(FOutLock);
        FOutBitmap.reset();
        FOutFailed = false;
        FSDGebaut = false;
    }
    FOriginalBild->Invalidate();
}

TImageInfos::TLadeScope::TLadeScope(TImageInfos& Bild, const TPaintContext& Kontext)
    : FBild(Bild), FAlt(Bild.FOriginalBild->LadeKontext())
{
    // Output built for another document or Satz is dropped before painting. Other threads keep it,
    // because they could not rebuild it and would have nothing to draw.
    if (Bild.IsSerDruckImage() && OnMainThread()) {
        bool anders = false;
        {
            std::lock_guard lock(Bild.FOutLock);
            anders = Bild.FSDGebaut && (Bild.FSDDokument != Kontext.Document || Bild.FSDSatz != Kontext.Satz);
        }
        if (anders)
            Bild.Invalidate();
    }
    Bild.FOriginalBild->SetLadeKontext(&Kontext);
}

TImageInfos::TLadeScope::~TLadeScope()
{
    // Puts back the context found on entry, so scopes can be nested.
    FBild.FOriginalBild->SetLadeKontext(FAlt);
}

void TImageInfos::LoadFromFile(const QString& Filename)
{
    FOriginalBild->LoadFromFile(Filename);
    Invalidate();
    UpdateSerDruckListe();
}

// ---------------------------------------------------------------- copies

void TImageInfos::Assign(const TImageInfos& Source)
{
    if (&Source == this)
        return;
    FOriginalBild->Assign(*Source.FOriginalBild);
    FAusgabeBild->Assign(*Source.FAusgabeBild);
    // Each step is made anew for this picture and filled by Assign; Clone serves when
    // CreateBildFilter has none for the type. The new chain is put together aside and replaces the
    // old one in one move.
    std::vector<std::unique_ptr<TBildFilterBasis>> effekte;
    effekte.reserve(Source.FEffekte.size());
    for (const auto& effekt : Source.FEffekte) {
        std::unique_ptr<TBildFilterBasis> copy = CreateBildFilter(this, effekt->FilterTyp());
        if (copy)
            copy->Assign(*effekt);
        else
            copy = effekt->Clone();
        effekte.push_back(std::move(copy));
    }
    FEffekte = std::move(effekte);
    // Has to come before the output is shared below, as it would throw the shared bitmap away
    // again.
    Invalidate();
    // the same steps and chain give the same output: share it, so that a copy made
    // for painting elsewhere needs no build
    if (std::shared_ptr<TGPBitmap> built = Source.CachedOutBitmap()) {
        std::lock_guard lock(FOutLock);
        FOutBitmap = std::move(built);
    }
    // a copy is listed where its source is
    if (!FSerDruckListe && Source.FSerDruckListe)
        Source.FSerDruckListe->Update(this);
    else
        UpdateSerDruckListe();
}

std::unique_ptr<TImageInfos> TImageInfos::Clone() const
{
    auto copy = std::make_unique<TImageInfos>();
    copy->TImageInfos::Assign(*this);
    return copy;
}

// ---------------------------------------------------------------- fit geometry

TGPRectF TImageInfos::CalcPicRect(const TGPRectF& OutRect)
{
    const std::shared_ptr<TGPBitmap> bitmap = BuildOutBitmap();
    if (!Usable(bitmap.get()))
        return TGPRectF{0, 0, 0, 0};
    const float w = float(bitmap->GetWidth());
    const float h = float(bitmap->GetHeight());
    const float X = OutRect.X, Y = OutRect.Y, W = OutRect.Width, H = OutRect.Height;
    TImgOutSize mode = ImgOutSize();
    // Width and height are treated separately. A 100 x 50 pixel picture measures 500 x 250 units;
    // in a 400 x 400 frame its width is held to 400 while its height stays 250, placed 75 below
    // the top.
    if (mode == iosOrgSize) {
        TGPRectF result;
        const float pw = UnitsPerPixel * w, ph = UnitsPerPixel * h;
        if (pw <= W) {
            result.X = X + (W - pw) / 2;
            result.Width = pw;
        } else {
            result.X = X;
            result.Width = W;
        }
        if (ph <= H) {
            result.Y = Y + (H - ph) / 2;
            result.Height = ph;
        } else {
            result.Y = Y;
            result.Height = H;
        }
        return result;
    }
    const float l = w / h;
    const float m = W / H;
    const TFit fit = Fit(l, m, W, H, mode);
    FPicLandscape = fit.Landscape;
    const float fw = fit.Width, fh = fit.Height;
    mode = fit.Mode;
    const TGPRectF fitted{X + (W - fw) / 2, Y + (H - fh) / 2, fw, fh};
    switch (mode) {
    case iosFullHeight:
        // Fit hands H back unchanged if the picture is no wider than the frame, so the comparison
        // is exact and the fitted rectangle holds. A wider picture takes all of OutRect.
        return fh == H ? fitted : OutRect;
    case iosFullWidth:
        return fw == W ? fitted : OutRect;
    default:
        return fitted;
    }
}

void TImageInfos::AlignOutRect(TGPRectF& OutRect, TRectAlign PicHAlign, TRectAlign PicVAlign)
{
    const TGPRectF p = CalcPicRect(OutRect);
    // Zero width is how CalcPicRect reports that there is no bitmap; the rectangle then stays as
    // it is.
    if (p.Width == 0)
        return;
    if (OutRect.Width > p.Width) {
        // X is moved before Width is changed, because raFar needs the old width: 400 wide with a
        // 250 wide picture moves X by 150. The remaining alignment keeps the near edge.
        if (PicHAlign == raCenter)
            OutRect.X = p.X;
        else if (PicHAlign == raFar)
            OutRect.X += OutRect.Width - p.Width;
        OutRect.Width = p.Width;
    }
    if (OutRect.Height > p.Height) {
        if (PicVAlign == raCenter)
            OutRect.Y = p.Y;
        else if (PicVAlign == raFar)
            OutRect.Y += OutRect.Height - p.Height;
        OutRect.Height = p.Height;
    }
}

void TImageInfos::AlignOutRect(TGPRectF& OutRect, float Delta, TRectAlign PicHAlign, TRectAlign PicVAlign)
{
    // The picture is fitted inside a border of Delta, which is added back afterwards. With X 0,
    // width 400, Delta 10 and a 300 wide picture, centring gives p.X 50 and so X 40, width 320;
    // raFar gives X 80, which again ends at 400.
    const TGPRectF inner =
        MakeRect(OutRect.X + Delta, OutRect.Y + Delta, OutRect.Width - 2 * Delta, OutRect.Height - 2 * Delta);
    const TGPRectF p = CalcPicRect(inner);
    if (p.Width == 0)
        return;
    if (OutRect.Width > p.Width) {
        if (PicHAlign == raCenter)
            OutRect.X = p.X - Delta;
        else if (PicHAlign == raFar)
            OutRect.X = OutRect.X + OutRect.Width - p.Width - 2 * Delta;
        OutRect.Width = p.Width + 2 * Delta;
    }
    if (OutRect.Height > p.Height) {
        if (PicVAlign == raCenter)
            OutRect.Y = p.Y - Delta;
        else if (PicVAlign == raFar)
            OutRect.Y = OutRect.Y + OutRect.Height - p.Height - 2 * Delta;
        OutRect.Height = p.Height + 2 * Delta;
    }
}

void TImageInfos::UpdatePicFrame(TGPGraphics* Graphics, TGPBitmap* OutBitmap, const TGPRectF& OutRect,
                                 TRectAlign HAlign, TRectAlign VAlign, bool Preview, bool ZeigeStreifen)
{
    // A preview shows the picture whole, whatever mode is set, but Streifen wins over both.
    TImgOutSize mode = Preview ? iosMaxSize : ImgOutSize();
    const bool streifen = FAusgabeBild->Streifen();
    if (streifen)
        mode = iosFullHeight;
    // Keeps a bitmap fetched here alive until its size has been used.
    std::shared_ptr<TGPBitmap> held;
    if (!OutBitmap) {
        held = GetOutBitmap(Graphics, OutRect, false, Preview);
        OutBitmap = held.get();
    }
    if (!Usable(OutBitmap)) {
        FPicFrame = OutRect;
        return;
    }
    const float w = float(OutBitmap->GetWidth());
    const float h = float(OutBitmap->GetHeight());
    const float W = OutRect.Width, H = OutRect.Height;
    const TGPRectF whole{0, 0, w, h};
    const auto align = [&](float Width, float Height) {
        return AlignRectF(OutRect, TGPRectF{0, 0, Width, Height}, HAlign, VAlign);
    };

    if (mode == iosOrgSize) {
        const float pw = UnitsPerPixel * w, ph = UnitsPerPixel * h;
        if (W >= pw && H >= ph) {
            FPicFrame = align(pw, ph);
            FPicRect = whole;
            return;
        }
        TGPRectF source = whole;
        float frameW = pw, frameH = ph;
        // A negative value is half the overhang in layout units. At 500 units in a 400 wide frame
        // dx is -50, so the cut starts at pixel 10 and takes 80 of 100 pixels, the middle part.
        const float dx = (W - pw) / 2;
        if (dx < 0) {
            frameW = W;
            source.X = -dx / UnitsPerPixel;
            source.Width = W / UnitsPerPixel;
        }
        const float dy = (H - ph) / 2;
        if (dy < 0) {
            frameH = H;
            source.Y = -dy / UnitsPerPixel;
            source.Height = H / UnitsPerPixel;
        }
        FPicFrame = align(frameW, frameH);
        FPicRect = source;
        return;
    }

    const float l = w / h;
    const float m = W / H;
    if (ZeigeStreifen && streifen) {
        // Strip numbers start at 1, and lower ones count as 1. A strip is as wide as the frame at
        // full picture height: for 1200 x 400 pixels and a frame ratio of 0.5 that is 200 pixels,
        // so number 3 starts at 400.
        const float n = float(std::max(FAusgabeBild->StreifenNr(), 1) - 1);
        FPicLandscape = l > m;
        FPicFrame = OutRect;
        FPicRect = TGPRectF{h * m * n, 0, h * m, h};
        return;
    }
    const TFit fit = Fit(l, m, W, H, mode);
    FPicLandscape = fit.Landscape;
    const float fw = fit.Width, fh = fit.Height;
    mode = fit.Mode;
    switch (mode) {
    case iosFullHeight:
        if (fh == H) {
            FPicFrame = align(fw, fh);
            FPicRect = whole;
        } else {
            // The frame is filled and the source loses equal parts left and right: 300 x 100
            // pixels in a square frame keep 100 columns from x = 100.
            FPicFrame = OutRect;
            FPicRect = TGPRectF{(w - h * m) / 2, 0, h * m, h};
        }
        break;
    case iosFullWidth:
        if (fw == W) {
            FPicFrame = align(fw, fh);
            FPicRect = whole;
        } else {
            // The same cut for a picture too tall for the frame: 100 x 300 pixels in a square one
            // keep 100 rows from y = 100.
            FPicFrame = OutRect;
            FPicRect = TGPRectF{0, (h - w / m) / 2, w, w / m};
        }
        break;
    default:
        FPicFrame = align(fw, fh);
        FPicRect = whole;
        break;
    }
}

// ---------------------------------------------------------------- painting

void TImageInfos::Paint(TGPGraphics* Graphics, const TGPRectF& OutRect)
{
    // Draws what is cached and builds nothing; the shared pointer keeps the bitmap alive if
    // Invalidate drops it meanwhile.
    const std::shared_ptr<TGPBitmap> bitmap = CachedOutBitmap();
    if (!Graphics || !Usable(bitmap.get()))
        return;
    UpdatePicFrame(Graphics, bitmap.get(), OutRect, raCenter, raCenter, false, false);
    // the whole picture over the frame, also in the cutting modes
    Graphics->DrawImage(bitmap.get(), FPicFrame, 0.0f, 0.0f, float(bitmap->GetWidth()),
                        float(bitmap->GetHeight()), UnitPixel);
}

void TImageInfos::PaintOut(TGPGraphics* Graphics, const TGPRectF& OutRect, bool Preview)
{
    if (!CachedOutBitmap())
        GetOutBitmap(Graphics, OutRect, false, Preview);
    Paint(Graphics, OutRect);
}

void TImageInfos::Paint(TMyGraphics* Graphics, const TGPRectF& OutRect, bool Preview)
{
    // Needs a name: a temporary would end the scope at once, before PaintOut builds anything.
    const TLadeScope Laden(*this, PaintContextOf(Graphics));
    PaintOut(Graphics, OutRect, Preview);
}

void TImageInfos::Paint(TGPGraphics* Graphics, const TGPRectF& OutRect, const TGPGraphicsPath* ClipPath,
                        bool Preview)
{
    // Null returns before the guard and SetClip use it. Without ClipPath the current clip stays.
    if (!Graphics)
        return;
    const TGPStateGuard state(Graphics);
    if (ClipPath)
        Graphics->SetClip(ClipPath, CombineModeReplace);
    PaintOut(Graphics, OutRect, Preview);
}

// ---------------------------------------------------------------- the record

void TImageInfos::Write(TWriter& Writer) const
{
    // Read expects a Boolean ahead of each part, which the parts' own Write has to supply; the
    // final False ends the chain.
    FOriginalBild->Write(Writer);
    FAusgabeBild->Write(Writer);
    for (const auto& effekt : FEffekte)
        effekt->Write(Writer);
    Writer.WriteBoolean(false);
}

void TImageInfos::Read(TReader& Reader, int32_t FileVers, bool PicOwner, bool VignettenInfos)
{
    if (FileVers <= 35) {
        ReadBis35(Reader, FileVers, PicOwner, VignettenInfos);
        return;
    }
    if (Reader.ReadBoolean())
        FOriginalBild->Read(Reader, FileVers);
    if (Reader.ReadBoolean())
        FAusgabeBild->Read(Reader, FileVers);
    // Collected aside, so that a read error in a step leaves the present chain in place.
    std::vector<std::unique_ptr<TBildFilterBasis>> effekte;
    while (Reader.ReadBoolean()) {
        // Checked before the next step is read: 10000 steps pass, the one after is refused.
        if (int32_t(effekte.size()) >= MaxChainLength)
            ThrowStreamReadError();
        effekte.push_back(ReadBildFilter(this, Reader, FileVers));
    }
    FEffekte = std::move(effekte);
    Invalidate();
    UpdateSerDruckListe();
}

// ---------------------------------------------------------------- the maker

namespace {

TImageInfosFactory& StoredImageInfosFactory()
{
    // A static inside the function exists from its first use, so a factory can be set even during
    // the start-up of another source file.
    static TImageInfosFactory factory;
    return factory;
}

} // namespace

std::unique_ptr<TImageInfos> CreateImageInfos()
{
    if (const TImageInfosFactory& factory = StoredImageInfosFactory())
        return factory();
    return std::make_unique<TImageInfos>();
}

void SetImageInfosFactory(TImageInfosFactory Factory_)
{
    StoredImageInfosFactory() = std::move(Factory_);
}
