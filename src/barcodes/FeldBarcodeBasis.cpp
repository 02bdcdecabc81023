/*
 * Holds what barcode fields have in common: text, colours, spacing, font, and the encoded data
 * with its error text. Constructors first run InitBarcodeFeld, and the copying ones then take over
 * the source's values through AssignBarcodeValues. Later changes to size, colours, spacing or the
 * text filters call MarkStale, while the font is looked up again on each TextFont call.
 */
#include "barcodes/FeldBarcodeBasis.h"

#include "barcodes/Qor_FeldStrichcode.h"
#include "document/FeldTextBasis.h"
#include "foundation/Filer.h"
#include "graphics/FontInfo.h"

void TAsBarcodeSize::Read(TReader& Reader, float& Field) const
{
    Field = ReadBarcodeSize(&Reader, false);
}

void TAsBarcodeSize::Write(TWriter& Writer, float Field) const
{
    Writer.WriteFloat(double(Field));
}

const TFontInfo& DefaultBarcodeFont()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const TFontInfo font;
    return font;
}

TFeldBarcodeBasis::TFeldBarcodeBasis(TFeldType Kind) : TFeldBasis()
{
    InitBarcodeFeld(Kind, nullptr);
}

TFeldBarcodeBasis::TFeldBarcodeBasis(TFeldType Kind, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX,
                                     float PosY)
    : TFeldBasis(Bereich, Preview, PosX, PosY)
{
    InitBarcodeFeld(Kind, Bereich);
}

TFeldBarcodeBasis::TFeldBarcodeBasis(TFeldType Kind, CloneTag Tag, const TFeldBarcodeBasis* Source)
    : TFeldBasis(Tag, Source)
{
    // Must run before AssignBarcodeValues, which dereferences FFontInfo. With a null Source the
    // field simply keeps these initial values.
    InitBarcodeFeld(Kind, nullptr);
    if (Source)
        AssignBarcodeValues(*Source);
}

TFeldBarcodeBasis::TFeldBarcodeBasis(TFeldType Kind, const TFeldBarcodeBasis* Source, float OffsetX, float OffsetY)
    : TFeldBasis(Source, OffsetX, OffsetY)
{
    InitBarcodeFeld(Kind, nullptr);
    if (Source)
        AssignBarcodeValues(*Source);
}

TFeldBarcodeBasis::~TFeldBarcodeBasis() = default;

void TFeldBarcodeBasis::InitBarcodeFeld(TFeldType Kind, TLayoutBereich* Bereich)
{
    SetFeldType(Kind);
    FFontInfo = std::make_unique<TFontInfo>();
    // Without a region, or when the region has no font, the field's own font stays as
    // default-constructed.
    if (Bereich)
        if (const TFontInfo* parent = RegionFont(Bereich))
            FFontInfo->Assign(*parent);
    FCanRotate = true;
}

void TFeldBarcodeBasis::AssignBarcodeValues(const TFeldBarcodeBasis& Source)
{
    FText = Source.FText;
    FOhneBlanks = Source.FOhneBlanks;
    FOhneTrenner = Source.FOhneTrenner;
    FHorzAbstand = Source.FHorzAbstand;
    FVertAbstand = Source.FVertAbstand;
    FBarColor = Source.FBarColor;
    FBackColor = Source.FBackColor;
    FFontInfo->Assign(*Source.FFontInfo);
    FUseParentFont = Source.FUseParentFont;
    // Encoded data and error text are not taken from the source; the copy starts with both empty
    // and is marked stale.
    FBarcodeData.clear();
    FBarcodeError.clear();
    MarkStale();
}

void TFeldBarcodeBasis::WriteBarcodeHead(TWriter* Writer, int32_t Tag)
{
    // The order is part of the stored format: true, then Tag, then the base field's data.
    Writer->WriteBoolean(true);
    Writer->WriteInteger(Tag);
    TFeldBasis::_Write(Writer);
}

void TFeldBarcodeBasis::BarcodeRead()
{
    FBarcodeError.clear();
    MarkStale();
}

// Setting an equal value does nothing: calling SetHorzAbstand(2) twice on a field holding 1 marks
// it stale once.
#define QOR_STALE_SETTER(Name, Type, Member)                                                                     \
    void TFeldBarcodeBasis::Set##Name(Type Value)                                                                \
    {                                                                                                            \
        if (Member != Value) {                                                                                   \
            Member = Value;                                                                                      \
            MarkStale();                                                                                         \
        }                                                                                                        \
    }
QOR_STALE_SETTER(BackColor, ARGB, FBackColor)
QOR_STALE_SETTER(BarColor, ARGB, FBarColor)
QOR_STALE_SETTER(OhneBlanks, bool, FOhneBlanks)
QOR_STALE_SETTER(OhneTrenner, const QString&, FOhneTrenner)
QOR_STALE_SETTER(HorzAbstand, float, FHorzAbstand)
QOR_STALE_SETTER(VertAbstand, float, FVertAbstand)
#undef QOR_STALE_SETTER

void TFeldBarcodeBasis::SetHeight(float Value)
{
    // Compared before the base setter runs, while FHeight still holds the old height.
    if (Value != FHeight)
        MarkStale();
    TFeldBasis::SetHeight(Value);
}

void TFeldBarcodeBasis::SetWidth(float Value)
{
    if (Value != FWidth)
        MarkStale();
    TFeldBasis::SetWidth(Value);
}

void TFeldBarcodeBasis::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip)
{
    TFeldBasis::ChangeSize(dx, dy, SizeTypeSet, CanFlip);
    // Unlike the setters, this marks the field stale even when dx and dy are both 0.
    MarkStale();
}

const TFontInfo& TFeldBarcodeBasis::ParentFont() const
{
    const TFontInfo* parent = FBereich ? RegionFont(FBereich) : nullptr;
    return parent ? *parent : DefaultBarcodeFont();
}

const TFontInfo& TFeldBarcodeBasis::TextFont() const
{
    // The reference may point to the region's font, the shared default or the field's own,
    // depending on the flag at the time of the call.
    return FUseParentFont ? ParentFont() : *FFontInfo;
}

void TFeldBarcodeBasis::SetTextFont(const TFontInfo& Value)
{
    // Changes only the field's own font; while FUseParentFont is set, TextFont keeps returning the
    // parent's.
    FFontInfo->Assign(Value);
}
