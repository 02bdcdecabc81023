#pragma once

// What the two barcode field kinds share: construction and copying of their common values, the head
// of their records, the font of their texts, the staleness of their caches on size and property
// changes, and their place among the special kinds.

#include "document/FeldBasis.h"
#include "foundation/RecordFields.h"

#include <QtCore/QString>

#include <memory>

class TFontInfo;
class TPreviewHandle;
class TReader;
class TWriter;

class TFeldBarcodeBasis : public TFeldBasis
{
public:
    ~TFeldBarcodeBasis() override;

    void SetHeight(float Value) override;
    void SetWidth(float Value) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    bool IsSpecial() const override { return true; }
    void ResetTextChars() override { MarkStale(); }
    void UpdateSDInfos() override { ResetTextChars(); }

    TFontInfo* DefinedFont() const { return FFontInfo.get(); }
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    // The region's current font; the default font for a field without a region.
    const TFontInfo& ParentFont() const;
    const TFontInfo& TextFont() const;
    void SetTextFont(const TFontInfo& Value);
    bool CacheValid() const { return FCacheValid; }

    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { FText = Value; }
    bool OhneBlanks() const { return FOhneBlanks; }
    void SetOhneBlanks(bool Value);
    const QString& OhneTrenner() const { return FOhneTrenner; }
    void SetOhneTrenner(const QString& Value);
    float HorzAbstand() const { return FHorzAbstand; }
    void SetHorzAbstand(float Value);
    float VertAbstand() const { return FVertAbstand; }
    void SetVertAbstand(float Value);
    ARGB BarColor() const { return FBarColor; }
    void SetBarColor(ARGB Value);
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value);
    const QString& BarcodeError() const { return FBarcodeError; }

protected:
    // Each takes the kind; a copy takes the shared values of Source (the kind's own follow).
    explicit TFeldBarcodeBasis(TFeldType Kind);
    TFeldBarcodeBasis(TFeldType Kind, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldBarcodeBasis(TFeldType Kind, CloneTag Tag, const TFeldBarcodeBasis* Source);
    TFeldBarcodeBasis(TFeldType Kind, const TFeldBarcodeBasis* Source, float OffsetX, float OffsetY);

    // The own font, a copy of the region's current one when there is a region.
    void InitBarcodeFeld(TFeldType Kind, TLayoutBereich* Bereich);
    // The shared values of Source; the last encoding and its error are dropped.
    void AssignBarcodeValues(const TFeldBarcodeBasis& Source);
    // The record's head: the present flag, the kind's Tag, then the common field values.
    void WriteBarcodeHead(TWriter* Writer, int32_t Tag);
    // After a record was read: no error kept, the cache stale.
    void BarcodeRead();
    void MarkStale() { FCacheValid = false; }

    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    QString FText;
    bool FOhneBlanks = false;
    QString FOhneTrenner;
    float FHorzAbstand = 25;
    float FVertAbstand = 25;
    ARGB FBarColor = 0xFF000000u;
    ARGB FBackColor = 0xFFFFFFFFu;
    // The code data of the last encoding and its error text.
    QString FBarcodeData;
    QString FBarcodeError;
    // The cache belongs to the code data it was made from and the current properties.
    bool FCacheValid = false;
};

// A size stored as a Float; a value no field can have reads as 0 (ReadBarcodeSize).
struct TAsBarcodeSize
{
    void Read(TReader& Reader, float& Field) const;
    void Write(TWriter& Writer, float Field) const;
};
inline constexpr TAsBarcodeSize AsBarcodeSize{};

// A barcode kind over the shared base: Values holds the values only that kind stores, a plain
// struct copied as a whole by every copy of the field.
template <class Values> class TFeldBarcodeKind : public TFeldBarcodeBasis, public Values
{
public:
    // Every value of Source, the shared ones included.
    void AssignValues(const TFeldBarcodeKind* Source)
    {
        AssignBarcodeValues(*Source);
        Values::operator=(*Source);
    }
    void CopyValues(const TFeldBasis* Source) override
    {
        TFeldBasis::CopyValues(Source);
        if (const auto* source = dynamic_cast<const TFeldBarcodeKind*>(Source))
            AssignValues(source);
    }

protected:
    explicit TFeldBarcodeKind(TFeldType Kind) : TFeldBarcodeBasis(Kind) {}
    TFeldBarcodeKind(TFeldType Kind, TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY)
        : TFeldBarcodeBasis(Kind, Bereich, Preview, PosX, PosY)
    {}
    TFeldBarcodeKind(TFeldType Kind, CloneTag Tag, const TFeldBarcodeKind* Source)
        : TFeldBarcodeBasis(Kind, Tag, Source), Values(ValuesOf(Source))
    {}
    TFeldBarcodeKind(TFeldType Kind, const TFeldBarcodeKind* Source, float OffsetX, float OffsetY)
        : TFeldBarcodeBasis(Kind, Source, OffsetX, OffsetY), Values(ValuesOf(Source))
    {}

private:
    static Values ValuesOf(const TFeldBarcodeKind* Source) { return Source ? Values(*Source) : Values(); }
};

// The default font info of fields without a region.
const TFontInfo& DefaultBarcodeFont();
