/*
 * Implements the fill kinds behind one polymorphic interface: each keeps its own settings, paints
 * them into a rectangle and stores them as an integer tag followed by data. Load reads the tag and
 * picks the constructor, whose ReadData takes the rest, so Write and ReadData must agree on the
 * order. Having no fill is expressed by one shared static object that TFillDeleter leaves alone,
 * so a loaded or cloned fill needs no null test. TFillLine bundles a gradient, a texture and a
 * hatch and paints the one its tag selects; its record has its own layout and is read by its own
 * constructor, not by Load.
 */
#include "fills/FillTypes.h"

#include "foundation/Filer.h"
#include "fills/GPTextureStuff.h"
#include "graphics/GdiPBlendFill.h"
#include "foundation/Exceptions.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"

namespace {

// The kind fill a record of the given tag holds; the read error for any other.
template <class T> std::unique_ptr<T> LoadKind(TReader& Reader, TFillType Tag)
{
    TFillBasicPtr fill = TFillBasic::Load(Reader);
    T* kind = dynamic_cast<T*>(fill.get());
    // NoFill and fills of another class fail the cast. The pointer fill still owns the object
    // here, so the throw frees it.
    if (!kind || fill->FillType() != Tag)
        ThrowStreamReadError();
    // Ownership passes to a pointer with the plain deleter; that works because T is a derived
    // kind, so the object cannot be the shared NoFill.
    fill.release();
    return std::unique_ptr<T>(kind);
}

} // namespace

// ---------------------------------------------------------------- TFillBasic

void TFillDeleter::operator()(TFillBasic* Fill) const noexcept
{
    // NoFill is a static object, so deleting it would be undefined behaviour.
    if (Fill != NoFill())
        delete Fill;
}

TFillBasic::TFillBasic(TFillType FillBGType) : FFillType(FillBGType) {}

TFillBasic::~TFillBasic() = default;

// The empty bodies of this class let NoFill be used like any other fill: it reads, copies and
// paints nothing.
void TFillBasic::ReadData(TReader&) {}

// Hands out the shared object, so a derived kind that did not override this would clone to no
// fill.
TFillBasicPtr TFillBasic::Clone() const
{
    return TFillBasicPtr(NoFill());
}

void TFillBasic::Copy(const TFillBasic*) {}

void TFillBasic::Fill(TMyGraphics*, const TGPRectF&) const {}

bool TFillBasic::SolidFill() const
{
    return false;
}

void TFillBasic::RemoveImagePathInfos() {}

void TFillBasic::Write(TWriter& Writer) const
{
    // Load takes this tag off again, so a kind's ReadData must start right after it.
    Writer.WriteInteger(int32_t(FFillType));
}

void TFillBasic::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect, const TGPGraphicsPath* Path) const
{
    if (!Graphics || !Path)
        return;
    // The guard comes before SetClip so that it saves the caller's clip; intersecting then keeps
    // that clip in force as well.
    TGPStateGuard state(Graphics);
    Graphics->SetClip(Path, CombineModeIntersect);
    Fill(Graphics, FillRect);
}

TFillBasicPtr TFillBasic::Load(TReader& Reader)
{
    switch (Reader.ReadInteger()) {
    case ftNone:
        return TFillBasicPtr(NoFill());
    case ftImage:
        return TFillBasicPtr(new TFillImage(Reader));
    case ftBlending:
        return TFillBasicPtr(new TFillBlending(Reader));
    case ftTexture:
        return TFillBasicPtr(new TFillTexture(Reader));
    case ftHatched:
        return TFillBasicPtr(new TFillHatch(Reader));
    default:
        ThrowStreamReadError();
    }
}

TFillBasic* NoFill()
{
    // Built on first use and at one address from then on, which the comparisons with NoFill() rely
    // on.
    static TFillBasic none(ftNone);
    return &none;
}

// The old numbers do not match TFillType, so a cast would pick the wrong kind: 1 means gradient
// here but is ftImage there, 3 means picture but is ftTexture there.
TFillType FuellungToFillType(int32_t Fuellung)
{
    switch (Fuellung) {
    case 1:
        return ftBlending;
    case 2:
        return ftTexture;
    case 3:
        return ftImage;
    case 4:
        return ftHatched;
    default:
        return ftNone;
    }
}

// ---------------------------------------------------------------- TFillImage

TFillImage::TFillImage() : TFillBasic(ftImage), FBild(CreateImageInfos()) {}

// Delegating creates FBild before ReadData uses it and makes the object complete, so a throw while
// reading runs the destructor. The other kinds read in the same way.
TFillImage::TFillImage(TReader& Reader) : TFillImage()
{
    ReadData(Reader);
}

TFillImage::TFillImage(const TImageInfos* Bild) : TFillImage()
{
    if (Bild)
        FBild->Assign(*Bild);
}

TFillImage::TFillImage(const TFillBasic* Source) : TFillImage()
{
    Copy(Source);
}

TFillImage::TFillImage(const QString& Filename) : TFillImage()
{
    LoadFromFile(Filename);
}

TFillImage::~TFillImage() = default;

void TFillImage::ReadData(TReader& Reader)
{
    const int32_t fv = Reader.FileVersion();
    if (fv > 35)
        FBild->Read(Reader, fv, false, false);
    else
        FBild->ReadBis35(Reader, fv, false, false);
}

TFillBasicPtr TFillImage::Clone() const
{
    return TFillBasicPtr(new TFillImage(this));
}

// A null Source or another kind fails the cast and changes nothing; the picture is not assigned to
// itself.
void TFillImage::Copy(const TFillBasic* Source)
{
    if (const auto* image = dynamic_cast<const TFillImage*>(Source); image && image != this)
        FBild->Assign(*image->FBild);
}

void TFillImage::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    if (Graphics)
        FBild->Paint(Graphics, FillRect, false);
}

void TFillImage::RemoveImagePathInfos()
{
    FBild->SetPfad(QString());
}

void TFillImage::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FBild->Write(Writer);
}

void TFillImage::LoadFromFile(const QString& Filename)
{
    FBild->LoadFromFile(Filename);
}

// ---------------------------------------------------------------- TFillBlending

TFillBlending::TFillBlending() : TFillBasic(ftBlending), FBlendInfo(std::make_unique<TBlendInfo>()) {}

TFillBlending::TFillBlending(TReader& Reader) : TFillBlending()
{
    ReadData(Reader);
}

TFillBlending::TFillBlending(const TColorInfo& ColorInfo) : TFillBlending()
{
    FBlendInfo->Copy(ColorInfo);
}

TFillBlending::TFillBlending(TBlendFillType FillType, ARGB Color1, ARGB Color2)
    : TFillBasic(ftBlending), FBlendInfo(std::make_unique<TBlendInfo>(FillType, Color1, Color2))
{}

TFillBlending::TFillBlending(ARGB Color) : TFillBlending(bfColor1, Color, Color) {}

TFillBlending::TFillBlending(const TFillBasic* Source) : TFillBlending()
{
    Copy(Source);
}

TFillBlending::~TFillBlending() = default;

void TFillBlending::ReadData(TReader& Reader)
{
    FBlendInfo->Read(Reader);
}

TFillBasicPtr TFillBlending::Clone() const
{
    return TFillBasicPtr(new TFillBlending(this));
}

void TFillBlending::Copy(const TFillBasic* Source)
{
    if (const auto* blending = dynamic_cast<const TFillBlending*>(Source))
        FBlendInfo->Copy(*blending->FBlendInfo);
}

void TFillBlending::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    FillRectBlendInfo(Graphics, FillRect, FBlendInfo.get());
}

bool TFillBlending::SolidFill() const
{
    return FBlendInfo->Fill() == bfColor1 || FBlendInfo->Fill() == bfColor2;
}

void TFillBlending::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FBlendInfo->Write(Writer);
}

// Both colours are set, so the plain fill would look the same under bfColor2.
void TFillBlending::SetSolidColor(ARGB Color)
{
    FBlendInfo->SetFill(bfColor1);
    FBlendInfo->SetColor1(Color);
    FBlendInfo->SetColor2(Color);
}

void TFillBlending::ReadV2(TReader& Reader)
{
    FBlendInfo->ReadV2(Reader);
}

void TFillBlending::ReadV12(TReader& Reader)
{
    if (Reader.FileVersion() < 10)
        FBlendInfo->ReadV3(Reader);
    else
        FBlendInfo->ReadV10(Reader);
}

// Copies into the existing object, so pointers from BlendInfo() stay valid and Value remains the
// caller's.
void TFillBlending::SetBlendInfo(const TBlendInfo* Value)
{
    if (Value)
        FBlendInfo->Copy(*Value);
}

// ---------------------------------------------------------------- TFillTexture

TFillTexture::TFillTexture() : TFillBasic(ftTexture), FTexture(NoTexture) {}

TFillTexture::TFillTexture(TReader& Reader) : TFillTexture()
{
    ReadData(Reader);
}

TFillTexture::TFillTexture(const QString& MusterName) : TFillBasic(ftTexture)
{
    FTexture = TextureLibrary->FindTexture(MusterName);
}

TFillTexture::TFillTexture(const TFillBasic* Source) : TFillTexture()
{
    Copy(Source);
}

TFillTexture::~TFillTexture() = default;

void TFillTexture::ReadData(TReader& Reader)
{
    // Goes through SetTexture so that a null lookup result becomes NoTexture.
    SetTexture(TextureLibrary->GetItem(Reader));
}

TFillBasicPtr TFillTexture::Clone() const
{
    return TFillBasicPtr(new TFillTexture(this));
}

void TFillTexture::Copy(const TFillBasic* Source)
{
    // Copies the reference only; both fills then point at the same library texture.
    if (const auto* texture = dynamic_cast<const TFillTexture*>(Source))
        FTexture = texture->FTexture;
}

void TFillTexture::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    if (Graphics)
        FTexture->Fill(Graphics, FillRect, false);
}

void TFillTexture::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FTexture->WriteIdent(Writer);
}

// Null becomes NoTexture because Fill, Write and MusterName use FTexture without a test.
void TFillTexture::SetTexture(TGPTexture* Value)
{
    FTexture = Value ? Value : NoTexture;
}

QString TFillTexture::MusterName() const
{
    return FTexture->Name();
}

void TFillTexture::SetMusterName(const QString& Value)
{
    if (Value != FTexture->Name())
        FTexture = TextureLibrary->FindTexture(Value);
}

// ---------------------------------------------------------------- TFillHatch

TFillHatch::TFillHatch() : TFillBasic(ftHatched), FHatchInfo(std::make_unique<TGPHatchInfo>()) {}

TFillHatch::TFillHatch(TReader& Reader) : TFillHatch()
{
    ReadData(Reader);
}

TFillHatch::TFillHatch(const THatchInfo& HatchInfo)
    : TFillHatch(HatchInfo.hiHatchStyle, ColorRefToARGB(HatchInfo.hiForeAlpha, HatchInfo.hiForeColor),
                 ColorRefToARGB(HatchInfo.hiBackAlpha, HatchInfo.hiBackColor))
{}

TFillHatch::TFillHatch(const TFillBasic* Source) : TFillHatch()
{
    Copy(Source);
}

TFillHatch::TFillHatch(THatchStyle Style, ARGB ForeColor, ARGB BackColor)
    : TFillBasic(ftHatched), FHatchInfo(std::make_unique<TGPHatchInfo>(Style, ForeColor, BackColor))
{}

TFillHatch::~TFillHatch() = default;

void TFillHatch::ReadData(TReader& Reader)
{
    FHatchInfo->ReadV13(Reader);
}

TFillBasicPtr TFillHatch::Clone() const
{
    return TFillBasicPtr(new TFillHatch(this));
}

void TFillHatch::Copy(const TFillBasic* Source)
{
    if (const auto* hatch = dynamic_cast<const TFillHatch*>(Source))
        FHatchInfo->Copy(*hatch->FHatchInfo);
}

void TFillHatch::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    FillHatchRectInfo(Graphics, FillRect, FHatchInfo.get(), false, false);
}

void TFillHatch::Write(TWriter& Writer) const
{
    TFillBasic::Write(Writer);
    FHatchInfo->Write(Writer);
}

void TFillHatch::SetHatchInfo(const TGPHatchInfo* Value)
{
    if (Value)
        FHatchInfo->Copy(*Value);
}

// ---------------------------------------------------------------- TFillLine

TFillLine::TFillLine() : TFillLine(bfVert, 0xFF00FFFF, 0xFF0000FF, true) {}

TFillLine::TFillLine(TReader& Reader) : TFillLine()
{
    FFillType = ftNone;
    ReadData(Reader);
}

// The base has no copy constructor, so it is built anew from the tag. The three fills are
// duplicated, except that both texture fills refer to the same library entry.
TFillLine::TFillLine(const TFillLine& Source)
    : TFillBasic(Source.FFillType), FDoFill(Source.FDoFill),
      FFillBlending(std::make_unique<TFillBlending>(Source.FFillBlending.get())),
      FFillTexture(std::make_unique<TFillTexture>(Source.FFillTexture.get())),
      FFillHatch(std::make_unique<TFillHatch>(Source.FFillHatch.get()))
{}

// Creates all three fills whatever the kind, so Fill, Copy and Write can use each without a null
// test.
TFillLine::TFillLine(TBlendFillType FillType, ARGB Color1, ARGB Color2, bool DoFill)
    : TFillBasic(ftBlending), FDoFill(DoFill),
      FFillBlending(std::make_unique<TFillBlending>(FillType, Color1, Color2)),
      FFillTexture(std::make_unique<TFillTexture>()), FFillHatch(std::make_unique<TFillHatch>())
{}

TFillLine::~TFillLine() = default;

// Reads everything into locals before it changes a member, so a bad record raises the error and
// leaves the fill as it was. The members are replaced, not copied into: pointers taken earlier
// from FillBlending(), FillTexture() or FillHatch() dangle afterwards.
void TFillLine::ReadData(TReader& Reader)
{
    // Any tag is accepted here; Fill paints nothing unless it is 2, 3 or 4.
    const auto fillType = static_cast<TFillType>(Reader.ReadInteger());
    const bool doFill = Reader.ReadBoolean();
    auto blending = LoadKind<TFillBlending>(Reader, ftBlending);
    auto texture = LoadKind<TFillTexture>(Reader, ftTexture);
    auto hatch = LoadKind<TFillHatch>(Reader, ftHatched);
    FFillType = fillType;
    FDoFill = doFill;
    FFillBlending = std::move(blending);
    FFillTexture = std::move(texture);
    FFillHatch = std::move(hatch);
}

TFillBasicPtr TFillLine::Clone() const
{
    return TFillBasicPtr(new TFillLine(*this));
}

void TFillLine::Copy(const TFillBasic* Source)
{
    const auto* line = dynamic_cast<const TFillLine*>(Source);
    if (!line || line == this)
        return;
    FFillType = line->FFillType;
    FDoFill = line->FDoFill;
    // Copies into the existing fills, so unlike ReadData this keeps pointers to them valid.
    FFillBlending->Copy(line->FFillBlending.get());
    FFillTexture->Copy(line->FFillTexture.get());
    FFillHatch->Copy(line->FFillHatch.get());
}

void TFillLine::Fill(TMyGraphics* Graphics, const TGPRectF& FillRect) const
{
    if (!FDoFill)
        return;
    switch (FFillType) {
    case ftBlending:
        FFillBlending->Fill(Graphics, FillRect);
        break;
    case ftTexture:
        FFillTexture->Fill(Graphics, FillRect);
        break;
    case ftHatched:
        FFillHatch->Fill(Graphics, FillRect);
        break;
    // ftNone and ftImage end here: a line has no picture fill.
    default:
        break;
    }
}

// FDoFill has no say here, so a gradient line that is switched off can still count as solid.
bool TFillLine::SolidFill() const
{
    return FFillType == ftBlending && FFillBlending->SolidFill();
}

// Stores all three fills, not just the one that paints, because ReadData expects each record in
// this order: with ftTexture chosen the stream holds 3, the flag, then the records tagged 2, 3 and
// 4.
void TFillLine::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FFillType));
    Writer.WriteBoolean(FDoFill);
    FFillBlending->Write(Writer);
    FFillTexture->Write(Writer);
    FFillHatch->Write(Writer);
}
