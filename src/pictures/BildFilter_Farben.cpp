// The colour filters.
#include "pictures/BildFilterKinds.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildFilter_Values.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"

// ------------------------------------------------------------------ brightness and contrast

TBF_Helligkeit::TBF_Helligkeit(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Helligkeit) {}

TBF_Helligkeit::TBF_Helligkeit(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_Helligkeit(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Helligkeit::Read(TReader& Reader, int32_t)
{
    FKontrast = Reader.ReadInteger();
    FHelligkeit = Reader.ReadInteger();
}

void TBF_Helligkeit::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FKontrast);
    Writer.WriteInteger(FHelligkeit);
}

void TBF_Helligkeit::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Helligkeit>(Source)) {
        FKontrast = source->FKontrast;
        FHelligkeit = source->FHelligkeit;
    }
}

// ------------------------------------------------------------------ colours and grey

TBF_Farben::TBF_Farben(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Farben) {}

TBF_Farben::TBF_Farben(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Farben(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Farben::Read(TReader& Reader, int32_t)
{
    FGraustufen = Reader.ReadBoolean();
    FAnteilRot = Reader.ReadInteger();
    FAnteilGruen = Reader.ReadInteger();
    FAnteilBlau = Reader.ReadInteger();
    FSaettigung = Reader.ReadInteger();
}

void TBF_Farben::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteBoolean(FGraustufen);
    Writer.WriteInteger(FAnteilRot);
    Writer.WriteInteger(FAnteilGruen);
    Writer.WriteInteger(FAnteilBlau);
    Writer.WriteInteger(FSaettigung);
}

void TBF_Farben::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Farben>(Source)) {
        FGraustufen = source->FGraustufen;
        FAnteilRot = source->FAnteilRot;
        FAnteilGruen = source->FAnteilGruen;
        FAnteilBlau = source->FAnteilBlau;
        FSaettigung = source->FSaettigung;
    }
}

// ------------------------------------------------------------------ transparency

TBF_Transparenz::TBF_Transparenz(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Transparenz) {}

TBF_Transparenz::TBF_Transparenz(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_Transparenz(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Transparenz::Read(TReader& Reader, int32_t)
{
    FTransAuto = Reader.ReadBoolean();
    FTransColor = bildfilter::ReadColor(Reader);
    FTransSchwelle = Reader.ReadInteger();
}

void TBF_Transparenz::ReadBis35(TReader& Reader, int32_t FileVers)
{
    FTransAuto = Reader.ReadBoolean();
    if (FileVers <= 16) {
        FTransColor = ColorToARGB(TColor(Reader.ReadInteger()));
        FTransSchwelle = 4;
    } else {
        FTransColor = bildfilter::ReadColor(Reader);
        FTransSchwelle = Reader.ReadInteger();
    }
}

void TBF_Transparenz::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteBoolean(FTransAuto);
    bildfilter::WriteColor(Writer, FTransColor);
    Writer.WriteInteger(FTransSchwelle);
}

std::unique_ptr<TGPBitmap> TBF_Transparenz::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    if (!Bitmap || Bitmap->GetWidth() == 0 || Bitmap->GetHeight() == 0)
        return Bitmap;
    ARGB key = FTransColor;
    if (FTransAuto && Bitmap->GetPixel(0, int32_t(Bitmap->GetHeight()) - 1, key) != Ok)
        return Bitmap;
    ARGB low = 0;
    ARGB high = 0;
    GetColorRange(key, FTransSchwelle, low, high);
    MakeRangeTransparent(Bitmap.get(), low, high);
    return Bitmap;
}

void TBF_Transparenz::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Transparenz>(Source)) {
        FTransAuto = source->FTransAuto;
        FTransColor = source->FTransColor;
        FTransSchwelle = source->FTransSchwelle;
    }
}

// ------------------------------------------------------------------ opacity

TBF_Deckungsgrad::TBF_Deckungsgrad(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Deckungsgrad) {}

TBF_Deckungsgrad::TBF_Deckungsgrad(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_Deckungsgrad(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Deckungsgrad::Read(TReader& Reader, int32_t)
{
    FDeckungsgrad = Reader.ReadInteger();
}

void TBF_Deckungsgrad::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(FDeckungsgrad);
}

std::unique_ptr<TGPBitmap> TBF_Deckungsgrad::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    if (Bitmap && FDeckungsgrad < 255)
        SetMaxAlpha(Bitmap.get(), FDeckungsgrad);
    return Bitmap;
}

void TBF_Deckungsgrad::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Deckungsgrad>(Source))
        FDeckungsgrad = source->FDeckungsgrad;
}

// ------------------------------------------------------------------ solarisation per channel

TBF_Solarise3::TBF_Solarise3(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Solarise3) {}

TBF_Solarise3::TBF_Solarise3(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Solarise3(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Solarise3::Read(TReader& Reader, int32_t)
{
    FBlue = bildfilter::ReadByte(Reader);
    FGreen = bildfilter::ReadByte(Reader);
    FRed = bildfilter::ReadByte(Reader);
}

void TBF_Solarise3::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FBlue));
    Writer.WriteInteger(int32_t(FGreen));
    Writer.WriteInteger(int32_t(FRed));
}

void TBF_Solarise3::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Solarise3>(Source)) {
        FBlue = source->FBlue;
        FGreen = source->FGreen;
        FRed = source->FRed;
    }
}

// ------------------------------------------------------------------ negative

TBF_Inverse::TBF_Inverse(TImageInfos* Parent) : TBildFilterBasis(Parent, bft_Inverse) {}

TBF_Inverse::TBF_Inverse(TImageInfos* Parent, TReader&, int32_t) : TBF_Inverse(Parent) {}

std::unique_ptr<TBildFilterBasis> TBF_Inverse::Clone() const
{
    return std::make_unique<TBF_Inverse>(Parent());
}

// ------------------------------------------------------------------ colour substitution

TBF_ColorSubstitution::TBF_ColorSubstitution(TImageInfos* Parent)
    : TBildFilterClone(Parent, bft_ColorSubstitution)
{}

TBF_ColorSubstitution::TBF_ColorSubstitution(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_ColorSubstitution(Parent)
{
    Read(Reader, FileVers);
}

void TBF_ColorSubstitution::Read(TReader& Reader, int32_t)
{
    FSchwellwert = bildfilter::ReadByte(Reader);
    FSourceColor = bildfilter::ReadColor(Reader);
    FNewColor = bildfilter::ReadColor(Reader);
}

void TBF_ColorSubstitution::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FSchwellwert));
    bildfilter::WriteColor(Writer, FSourceColor);
    bildfilter::WriteColor(Writer, FNewColor);
}

void TBF_ColorSubstitution::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_ColorSubstitution>(Source)) {
        FSourceColor = source->FSourceColor;
        FNewColor = source->FNewColor;
        FSchwellwert = source->FSchwellwert;
    }
}

// ------------------------------------------------------------------ channel swap

TBF_SwapColors::TBF_SwapColors(TImageInfos* Parent) : TBildFilterClone(Parent, bft_SwapColors) {}

TBF_SwapColors::TBF_SwapColors(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
    : TBF_SwapColors(Parent)
{
    Read(Reader, FileVers);
}

void TBF_SwapColors::Read(TReader& Reader, int32_t)
{
    FColorSwap = bildfilter::ReadByte<TColorSwapType>(Reader);
    FInvertColors = Reader.ReadBoolean();
    FHalfColor = Reader.ReadBoolean();
}

void TBF_SwapColors::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    Writer.WriteInteger(int32_t(FColorSwap));
    Writer.WriteBoolean(FInvertColors);
    Writer.WriteBoolean(FHalfColor);
}

void TBF_SwapColors::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_SwapColors>(Source)) {
        FColorSwap = source->FColorSwap;
        FInvertColors = source->FInvertColors;
        FHalfColor = source->FHalfColor;
    }
}

// ------------------------------------------------------------------ two colours

TBF_Bitonal::TBF_Bitonal(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Bitonal) {}

TBF_Bitonal::TBF_Bitonal(TImageInfos* Parent, TReader& Reader, int32_t FileVers) : TBF_Bitonal(Parent)
{
    Read(Reader, FileVers);
}

void TBF_Bitonal::Read(TReader& Reader, int32_t)
{
    FDarkColor = bildfilter::ReadColor(Reader);
    FLightColor = bildfilter::ReadColor(Reader);
    FGrayscale = Reader.ReadBoolean();
    FSchwellwert = bildfilter::ReadByte(Reader);
}

void TBF_Bitonal::Write(TWriter& Writer) const
{
    TBildFilterBasis::Write(Writer);
    bildfilter::WriteColor(Writer, FDarkColor);
    bildfilter::WriteColor(Writer, FLightColor);
    Writer.WriteBoolean(FGrayscale);
    Writer.WriteInteger(int32_t(FSchwellwert));
}

void TBF_Bitonal::Assign(const TBildFilterBasis& Source)
{
    TBildFilterBasis::Assign(Source);
    if (const auto* source = bildfilter::SameClass<TBF_Bitonal>(Source)) {
        FDarkColor = source->FDarkColor;
        FLightColor = source->FLightColor;
        FGrayscale = source->FGrayscale;
        FSchwellwert = source->FSchwellwert;
    }
}

// ------------------------------------------------------------------ the pixel work

std::unique_ptr<TGPBitmap> TBF_Helligkeit::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    if (FHelligkeit != 0 || FKontrast != 0)
        AdjustBrightnessContrast(Bitmap.get(), FHelligkeit, FKontrast);
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_Farben::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    if (!Bitmap || (!FGraustufen && FSaettigung == 256 && FAnteilRot == 0 && FAnteilGruen == 0 && FAnteilBlau == 0))
        return Bitmap;
    TGPColorMatrix matrix;
    matrix.GrayScale(FGraustufen);
    if (!FGraustufen)
        matrix.SetColors(float(FAnteilRot / 255.0), float(FAnteilGruen / 255.0), float(FAnteilBlau / 255.0));
    // The frame's neutral 256 is the factor 1.
    matrix.Saturation(float(FSaettigung / 256.0));
    return matrix.CreateBitmap(Bitmap.get(), PixelFormat32bppARGB);
}

std::unique_ptr<TGPBitmap> TBF_Solarise3::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    SolarizeChannels(Bitmap.get(), FBlue, FGreen, FRed);
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_Inverse::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    InvertColors(Bitmap.get());
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_ColorSubstitution::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    if (FNewColor != FSourceColor)
        ColorSubstitution(Bitmap.get(), FSourceColor, FNewColor, FSchwellwert);
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_SwapColors::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    SwapColors(Bitmap.get(), FColorSwap, FInvertColors, FHalfColor);
    return Bitmap;
}

std::unique_ptr<TGPBitmap> TBF_Bitonal::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    Bitonal(Bitmap.get(), FDarkColor, FLightColor, FSchwellwert, FGrayscale);
    return Bitmap;
}
