/*
 * Paints, edits and streams a layered fill, and asks a server which texture packages are still to
 * be had. Shared empty objects stand in for null layers, patterns and structures, so painting and
 * writing call them unchecked. Constructors, setters and legacy readers build a layer and hand it
 * to ReplaceLayer, which settles ownership. Fill draws from back to front under a saved graphics
 * state; both FillPath forms set a clip first and then end in Fill. Write and Read must keep the
 * same field order. The package list depends on an installed client factory, which is shared
 * between threads behind a lock.
 */
#include "fills/Fuellungen.h"
#include "foundation/HTTPClient.h"

#include "foundation/Filer.h"
#include "fills/GPTextureStuff.h"
#include "graphics/HatchFill.h"
#include "fills/StrukturMuster.h"
#include "foundation/Basics.h"
#include "foundation/FileStuff.h"
#include "foundation/ProgGlobals.h"
#include "foundation/RegStuff.h"
#include "foundation/StringList.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusPath.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "platform/win/RegistryStore.h"

#include <QtCore/QFileInfo>

#include <mutex>
#include <utility>
#include <vector>

namespace {

// An empty fill holds the one NoFill object in both layers at the same time, so the deleter of
// TFillBasicPtr has to leave that object alone. Wrapping it here must not turn it into something
// freed.
TFillBasicPtr Owned(TFillBasic* Fill)
{
    return TFillBasicPtr(Fill);
}

// Builds a layer from values the caller has already read from a legacy record. An image kind has
// no branch here and ends as NoFill, so ReadV12 handles ftImage itself before calling this.
TFillBasicPtr MakeKind(TFillType Kind, const TColorInfo& ColorInfo, const QString& MusterName,
                       const THatchInfo* HatchInfo)
{
    switch (Kind) {
    case ftBlending:
        return Owned(new TFillBlending(ColorInfo));
    case ftTexture:
        return Owned(new TFillTexture(MusterName));
    case ftHatched:
        // Records before version 10 carry no hatch values: the hatch defaults.
        return Owned(HatchInfo ? new TFillHatch(*HatchInfo) : new TFillHatch());
    default:
        return Owned(NoFill());
    }
}

// A name that stays inside the folder it is joined to.
bool IsPlainFileName(const QString& Name)
{
    // The empty name and the two dot names would lead to the folder itself or its parent. Both
    // slashes are refused on whatever platform, so "a/b.jpg" and "a\b.jpg" fail alike.
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String(".."))
        return false;
    return !Name.contains(u'/') && !Name.contains(u'\\') && !Name.contains(QChar(0));
}

// A local static is built on first use, so the lock is ready even if a factory is installed during
// static initialisation.
std::mutex& HTTPClientFactoryLock()
{
    static std::mutex lock;
    return lock;
}

THTTPClientFactory& StoredHTTPClientFactory()
{
    static THTTPClientFactory factory;
    return factory;
}

std::unique_ptr<THTTPClient> CreateHTTPClient(const QString& Server)
{
    // The factory is copied under the lock and called outside it. A slow factory then holds nobody
    // up, and one that calls SetHTTPClientFactory itself does not deadlock on the non-recursive
    // mutex.
    THTTPClientFactory factory;
    {
        const std::lock_guard<std::mutex> lock(HTTPClientFactoryLock());
        factory = StoredHTTPClientFactory();
    }
    return factory ? factory(Server) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- construction

TFillInfo::TFillInfo(bool Fill, TFillReadType ReadType)
    : FFillBG(NoFill()), FFillPF(NoFill()), FPattern(NoPattern()), FStructure(NoStructure), FDoFill(Fill),
      FDoFillRead(ReadType)
{}

// The true passed on is a starting value: Read overwrites it when the read type places a flag in
// the record, while with frtNone it stays until the owner sets it.
TFillInfo::TFillInfo(TReader& Reader, TFillReadType ReadType) : TFillInfo(true, ReadType)
{
    Read(Reader);
}

TFillInfo::TFillInfo(const TFillInfo& Source)
    : FFillBG(Source.FFillBG->Clone()), FFillPF(Source.FFillPF->Clone()), FPattern(Source.FPattern->Clone()),
      FDrawStructure(Source.FDrawStructure), FStructure(Source.FStructure), FDoFill(Source.FDoFill),
      FDoFillRead(Source.FDoFillRead)
{}

// The delegated constructor has to finish first, because SetFillBG compares the new layer with the
// one already held.
TFillInfo::TFillInfo(const TImageInfos* Bild, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillImage(Bild)));
}

TFillInfo::TFillInfo(const TColorInfo& ColorInfo, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillBlending(ColorInfo)));
}

TFillInfo::TFillInfo(const QString& MusterName, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillTexture(MusterName)));
}

TFillInfo::TFillInfo(const THatchInfo& HatchInfo, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillHatch(HatchInfo)));
}

TFillInfo::TFillInfo(ARGB Color, bool Fill, TFillReadType ReadType) : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillBlending(Color)));
}

TFillInfo::TFillInfo(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillBlending(FillType, Color1, Color2)));
}

TFillInfo::TFillInfo(THatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill, TFillReadType ReadType)
    : TFillInfo(Fill, ReadType)
{
    SetFillBG(Owned(new TFillHatch(Style, ForeColor, BackColor)));
}

TFillInfo::~TFillInfo() = default;

// ---------------------------------------------------------------- layers

void TFillInfo::ReplaceLayer(TFillBasicPtr& Layer, TFillBasicPtr Value)
{
    if (!Value)
        Value.reset(NoFill());
    // Assigning a second owner of the same object would delete it and leave Layer pointing at
    // freed memory. This happens when a caller wraps the pointer from FillBG() again, and also
    // when an already empty layer is set to NoFill once more.
    if (Value.get() == Layer.get()) {
        // Already held: owned once, by the layer.
        (void)Value.release();
        return;
    }
    Layer = std::move(Value);
}

void TFillInfo::SetFillBG(TFillBasicPtr Value)
{
    ReplaceLayer(FFillBG, std::move(Value));
}

void TFillInfo::SetFillPF(TFillBasicPtr Value)
{
    ReplaceLayer(FFillPF, std::move(Value));
}

void TFillInfo::SetPattern(const TPatternBasic* Value)
{
    if (!Value)
        Value = NoPattern();
    // Handing back the pattern already held changes nothing, and pointers got from Pattern() stay
    // valid. Cloning it would free the very object the caller passed in.
    if (Value == FPattern.get())
        return;
    // The shared empty pattern is wrapped rather than cloned, since NoFilling recognises it by its
    // address.
    FPattern = Value == NoPattern() ? TPatternBasicPtr(NoPattern()) : Value->Clone();
}

void TFillInfo::SetStructure(TStruktur* Value)
{
    FStructure = Value ? Value : NoStructure;
}

void TFillInfo::ChangeBGTo(TFillBasicPtr NewFill)
{
    SetFillBG(std::move(NewFill));
}

void TFillInfo::ChangePFTo(TFillBasicPtr NewFill)
{
    SetFillPF(std::move(NewFill));
}

template <class T> void TFillInfo::ChangeLayer(TFillBasicPtr& Layer, const T& NewFill)
{
    // Both the kind and the class must match before Copy may write into the layer. On this branch
    // the layer object survives, so pointers from FillBG() or FillPF() remain good; on the other
    // it is replaced and they dangle.
    if (Layer->FillType() == NewFill.FillType() && dynamic_cast<T*>(Layer.get()))
        Layer->Copy(&NewFill);
    else
        ReplaceLayer(Layer, Owned(new T(&NewFill)));
}

void TFillInfo::ChangeBGTo(const TFillImage& NewFill)
{
    ChangeLayer(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillBlending& NewFill)
{
    ChangeLayer(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillTexture& NewFill)
{
    ChangeLayer(FFillBG, NewFill);
}

void TFillInfo::ChangeBGTo(const TFillHatch& NewFill)
{
    ChangeLayer(FFillBG, NewFill);
}

void TFillInfo::ChangePFTo(const TFillImage& NewFill)
{
    ChangeLayer(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillBlending& NewFill)
{
    ChangeLayer(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillTexture& NewFill)
{
    ChangeLayer(FFillPF, NewFill);
}

void TFillInfo::ChangePFTo(const TFillHatch& NewFill)
{
    ChangeLayer(FFillPF, NewFill);
}

void TFillInfo::ChangeBGTo(TBlendFillType FillType, ARGB Color1, ARGB Color2)
{
    SetFillBG(Owned(new TFillBlending(FillType, Color1, Color2)));
}

void TFillInfo::ChangeBGToImage(const QString& Filename)
{
    // A picture layer is kept and loads the new file into itself, so its address does not change;
    // a layer of another class gives way to a new picture layer.
    if (auto* image = dynamic_cast<TFillImage*>(FFillBG.get()))
        image->LoadFromFile(Filename);
    else
        SetFillBG(Owned(new TFillImage(Filename)));
}

void TFillInfo::SetLayerColor(TFillBasicPtr& Layer, ARGB Color)
{
    if (auto* blending = dynamic_cast<TFillBlending*>(Layer.get()))
        blending->SetSolidColor(Color);
    else
        ReplaceLayer(Layer, Owned(new TFillBlending(Color)));
}

void TFillInfo::SetBGColor(ARGB Color)
{
    SetLayerColor(FFillBG, Color);
}

void TFillInfo::SetPFColor(ARGB Color)
{
    SetLayerColor(FFillPF, Color);
}

void TFillInfo::Reset(bool Fill)
{
    FDoFill = Fill;
    FStructure = NoStructure;
    FDrawStructure = false;
    SetPattern(nullptr);
    SetFillPF(nullptr);
    SetFillBG(nullptr);
}

void TFillInfo::Reset(ARGB Color, bool Fill)
{
    // Has to run before the background is set, because it empties that layer too. The two
    // overloads below depend on the same order.
    Reset(Fill);
    SetFillBG(Owned(new TFillBlending(Color)));
}

void TFillInfo::Reset(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool Fill)
{
    Reset(Fill);
    SetFillBG(Owned(new TFillBlending(FillType, Color1, Color2)));
}

void TFillInfo::Reset(THatchStyle Style, ARGB ForeColor, ARGB BackColor, bool Fill)
{
    Reset(Fill);
    SetFillBG(Owned(new TFillHatch(Style, ForeColor, BackColor)));
}

// ---------------------------------------------------------------- copying and queries

std::unique_ptr<TFillInfo> TFillInfo::Clone() const
{
    return std::make_unique<TFillInfo>(*this);
}

void TFillInfo::Copy(const TFillInfo* Source)
{
    // Without this test a copy onto itself would swap the layers for clones and break pointers
    // that callers hold.
    if (Source == this)
        return;
    if (!Source) {
        Reset(false);
        return;
    }
    SetFillBG(Source->FFillBG->Clone());
    SetFillPF(Source->FFillPF->Clone());
    FPattern = Source->FPattern->Clone();
    FDrawStructure = Source->FDrawStructure;
    FStructure = Source->FStructure;
    FDoFill = Source->FDoFill;
}

bool TFillInfo::FromRecord() const
{
    for (const TFillBasic* Layer : {FFillBG.get(), FFillPF.get()})
        if (const auto* Bild = dynamic_cast<const TFillImage*>(Layer); Bild && Bild->Bild() && Bild->Bild()->IsSerDruckImage())
            return true;
    return false;
}

bool TFillInfo::NoFilling() const
{
    // Compares addresses, not contents: a gradient that happens to be invisible still counts as a
    // filling. This works only while empty layers hold the shared objects themselves and not
    // copies of them.
    return FFillBG.get() == NoFill() && FFillPF.get() == NoFill() && FPattern.get() == NoPattern() &&
           FStructure == NoStructure;
}

bool TFillInfo::CanPatternFill() const
{
    return FPattern->CanPatternFill();
}

// ---------------------------------------------------------------- painting

void TFillInfo::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    if (!FDoFill || !Graphics)
        return;
    const TGPStateGuard state(Graphics);
    // Narrows the clip that is already set and does not replace it. FillPath relies on this, as
    // its path clip must still hold while the layers are drawn.
    Graphics->IntersectClip(FillRect);
    FFillBG->Fill(Graphics, FillRect);
    // The element fill is handed over only when the pattern can use it and it is not ftNone.
    // Otherwise the pattern draws by itself, without a fill for its elements.
    if (FPattern->CanPatternFill() && FFillPF->FillType() != ftNone)
        FPattern->Draw(Graphics, FillRect, FFillPF.get());
    else
        FPattern->Draw(Graphics, FillRect);
    if (FDrawStructure)
        FStructure->Fill(Graphics, FillRect, false);
}

void TFillInfo::FillPath(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path) const
{
    if (!FDoFill || !Graphics || !Path)
        return;
    const TGPStateGuard state(Graphics);
    Graphics->SetClip(Path, CombineModeIntersect);
    Fill(Graphics, FillRect);
}

void TFillInfo::FillPath(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path,
                         float LineWidth, TLineAlignment LineAlignment) const
{
    if (!FDoFill || !Graphics || !Path)
        return;
    const TGPStateGuard state(Graphics);
    Graphics->SetClip(Path, CombineModeIntersect);
    TGPRectF rect = FillRect;
    // Other alignments leave the clip at the bare path and the rectangle unchanged.
    if (LineAlignment == laInner || LineAlignment == laOuter) {
        // A pen of this call: the zoom thread may paint at the same time.
        const TGPPen pen(GPColor::Black, LineWidth);
        const std::unique_ptr<TGPGraphicsPath> outline(Path->Clone());
        outline->Widen(&pen, nullptr, 0.25f);
        // The widened outline straddles the path, half of the pen on either side. With a LineWidth
        // of 4, h is 2, so laInner adds a strip of 2 outside the path and laOuter takes away a
        // strip of 2 inside it.
        const float h = LineWidth / 2;
        if (LineAlignment == laInner) {
            Graphics->SetClip(outline.get(), CombineModeUnion);
            // The rectangle has to grow along with the clip, since Fill intersects the clip with
            // it and would otherwise cut off the strip just added.
            InflateRectF(rect, h, h);
        } else {
            Graphics->SetClip(outline.get(), CombineModeExclude);
            rect = DeflateRectF(rect, h, h);
        }
    }
    Fill(Graphics, rect);
}

void TFillInfo::FillPaintBox(const TFillInfo* Fill, TCanvas* Canvas, const TRect& ClientRect)
{
    if (!Canvas)
        return;
    TRect r = ClientRect;
    TMyGraphics graphics(Canvas, false, true);
    if (!Fill || Fill->NoFilling()) {
        const TGPRectF box = MakeRect(r);
        graphics.FillRectangle(WhiteBrush, box);
        // The crossed lines appear only in a large box: 251 by 51 pixels gets them, 250 by 51 does
        // not. Smaller boxes show the text alone.
        if (r.Right - r.Left > 250 && r.Bottom - r.Top > 50) {
            const TGPPen silver(0xFFC0C0C0, 5);
            graphics.DrawLine(&silver, box.X, box.Y, box.X + box.Width, box.Y + box.Height);
            graphics.DrawLine(&silver, box.X, box.Y + box.Height, box.X + box.Width, box.Y);
        }
        graphics.DrawText(QStringLiteral("Keine Füllung"), r, 0xFF808080, ScaleDpi(12));
        return;
    }
    // The preview shows the fill at 40 percent. The rectangle is enlarged by the same factor so
    // that it still covers the box after scaling: a right edge of 200 becomes 500, and 500 times
    // 0.4 is 200 again.
    constexpr float scale = 0.4f;
    graphics.FFaktor = scale;
    graphics.SetPageScale(scale);
    r.Right = int32_t(std::nearbyint(r.Right / double(scale)));
    r.Bottom = int32_t(std::nearbyint(r.Bottom / double(scale)));
    const TGPRectF box = MakeRect(r);
    graphics.FillRectangle(CheckerBrush, box);
    Fill->Fill(&graphics, box);
}

// ---------------------------------------------------------------- records

void TFillInfo::Write(TWriter& Writer) const
{
    // With frtNone neither this test nor the one at the end writes the flag, so the reader must be
    // given the same read type or the following fields shift.
    if (FDoFillRead == frtReadFirst)
        Writer.WriteBoolean(FDoFill);
    Writer.WriteBoolean(FDrawStructure);
    FFillBG->Write(Writer);
    FFillPF->Write(Writer);
    FPattern->Write(Writer);
    FStructure->WriteIdent(Writer);
    if (FDoFillRead == frtReadLast)
        Writer.WriteBoolean(FDoFill);
}

void TFillInfo::Read(TReader& Reader)
{
    Read(Reader, FDoFillRead);
}

// The position passed in applies to this call only; FDoFillRead is left alone, so a later Write
// still uses the owner's own position.
void TFillInfo::Read(TReader& Reader, TFillReadType DoFillRead)
{
    if (DoFillRead == frtReadFirst)
        FDoFill = Reader.ReadBoolean();
    FDrawStructure = Reader.ReadBoolean();
    SetFillBG(TFillBasic::Load(Reader));
    SetFillPF(TFillBasic::Load(Reader));
    FPattern = TPatternBasic::Load(Reader);
    // The record holds only the structure's ident. The library resolves it, and SetStructure turns
    // a null result into NoStructure.
    SetStructure(StructureLibrary->GetItem(Reader));
    if (DoFillRead == frtReadLast)
        FDoFill = Reader.ReadBoolean();
}

void TFillInfo::ReadV2(TReader& Reader)
{
    TColorInfo info;
    ReadColorInfoV2(Reader, info);
    SetFillBG(Owned(new TFillBlending(info)));
}

void TFillInfo::ReadV12(TReader& Reader)
{
    ReadV12(Reader, FDoFillRead);
}

// Sets the background and perhaps the flag. Element fill, pattern and structure keep what they
// held, so an object that is reused should be reset beforehand.
void TFillInfo::ReadV12(TReader& Reader, TFillReadType DoFillRead)
{
    const int32_t fv = Reader.FileVersion();
    if (DoFillRead == frtReadFirst)
        FDoFill = Reader.ReadBoolean();
    // The fields that follow are read whatever the kind is, because the record carries them even
    // when unused. Skipping one would leave the reader in the wrong place for the next.
    const TFillType kind = FuellungToFillType(Reader.ReadInteger());
    TColorInfo colors;
    if (fv < 10)
        ReadColorInfoV3(Reader, colors);
    else
        ReadColorInfoV10(Reader, colors);
    const QString musterName = Reader.ReadString();
    THatchInfo hatch;
    // A version 9 record goes on directly with the picture and gets the default hatch; from
    // version 10 the hatch values come first.
    const bool hasHatch = fv > 9;
    if (hasHatch)
        ReadHatchInfo(Reader, hatch);
    const std::unique_ptr<TImageInfos> bild = CreateImageInfos();
    bild->Read(Reader, fv, false, false);
    if (kind == ftImage)
        SetFillBG(Owned(new TFillImage(bild.get())));
    else
        SetFillBG(MakeKind(kind, colors, musterName, hasHatch ? &hatch : nullptr));
    if (DoFillRead == frtReadLast)
        FDoFill = Reader.ReadBoolean();
}

void TFillInfo::ReadOhneBild(TReader& Reader)
{
    const TFillType kind = FuellungToFillType(Reader.ReadInteger());
    TColorInfo colors;
    if (Reader.FileVersion() < 10)
        ReadColorInfoV3(Reader, colors);
    else
        ReadColorInfoV10(Reader, colors);
    THatchInfo hatch;
    // The hatch stands before the name here, the reverse of ReadV12, and is read for old versions
    // too.
    ReadHatchInfo(Reader, hatch);
    const QString musterName = Reader.ReadString();
    SetFillBG(MakeKind(kind, colors, musterName, &hatch));
    FDoFill = kind != ftNone;
}

void TFillInfo::RemoveImagePathInfos()
{
    FFillBG->RemoveImagePathInfos();
    FFillPF->RemoveImagePathInfos();
}

void TFillInfo::UpdateUsedStruktur()
{
    // A structure that is chosen but switched off, or that belongs to a fill switched off as a
    // whole, is not marked.
    if (FDoFill && FDrawStructure && FStructure != NoStructure)
        FStructure->SetUsed(true);
}

// ---------------------------------------------------------------- texture packages

void SetHTTPClientFactory(THTTPClientFactory Factory_)
{
    // A request that has already copied the former factory carries on with it; the new one serves
    // later requests.
    const std::lock_guard<std::mutex> lock(HTTPClientFactoryLock());
    StoredHTTPClientFactory() = std::move(Factory_);
}

QString TexturePackageSettingsKey()
{
    return ProgramBaseKey + QStringLiteral("\\Texturen");
}

bool GetOnlineTexturePackages(TStringList& List, const std::atomic<bool>* Cancel)
{
    try {
        const TRegistryStore settings;
        const QString server = settings.ReadString(TexturePackageSettingsKey(), QStringLiteral("Server"), {});
        const QString folder = settings.ReadString(TexturePackageSettingsKey(), QStringLiteral("Ordner"), {});
        // Settings of blanks alone count as unset. The strings are passed on untrimmed.
        if (server.trimmed().isEmpty() || folder.trimmed().isEmpty())
            return false;
        const std::unique_ptr<THTTPClient> client = CreateHTTPClient(server);
        if (client)
            client->Cancel = Cancel;
        // The returns up to here do not clear List, so a caller should go by the result and not by
        // the list's contents.
        if (!client || !client->GetTextFiles(folder, List))
            return false;
        // From the last entry to the first, as the list is thinned out.
        std::vector<std::pair<QString, void*>> kept;
        for (int32_t i = List.Count() - 1; i >= 0; --i) {
            const QString name = List.Strings(i);
            // The name is joined to the pattern folder: only plain file names.
            if (!IsPlainFileName(name) || QFileInfo::exists(PatternDir + name))
                continue;
            kept.emplace_back(ExtractFileBaseName(name), List.Objects(i));
        }
        List.Clear();
        // The entries were gathered backwards, so walking them backwards again restores the
        // server's order: from A, B, C with B dropped, kept holds C, A and the list becomes A, C.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            List.AddObject(it->first, it->second);
        return List.Count() > 0;
    } catch (...) {
        return false;
    }
}
