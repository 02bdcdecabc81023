// The colour filters.
#include "pictures/BildFilterKinds.h"

#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildFilter_Values.h"
#include "graphics/GPBmpStuff.h"
#include "platform/gdiplus/GdiPlusImaging.h"

// ------------------------------------------------------------------ brightness and contrast

TBF_Helligkeit::TBF_Helligkeit(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Helligkeit) {}

// ------------------------------------------------------------------ colours and grey

TBF_Farben::TBF_Farben(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Farben) {}

// ------------------------------------------------------------------ transparency

TBF_Transparenz::TBF_Transparenz(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Transparenz) {}

// The reads consume the stream in the order of the fields, flag first, then colour, then
// tolerance, so a changed order or a skipped read would shift everything that follows. FileVers
// selects between two layouts that differ in the colour's encoding and in whether a tolerance is
// present.
void TBF_Transparenz::ReadBis35(TReader& Reader, int32_t FileVers)
{
    FTransAuto = Reader.ReadBoolean();
    // Up to and including version 16 the colour is a plain integer in TColor form, which
    // ColorToARGB converts to the ARGB form that Apply compares with. The tolerance is not read
    // from these files, so it gets the fixed value 4; reading one here would swallow the next item
    // in the stream.
    if (FileVers <= 16) {
        FTransColor = ColorToARGB(TColor(Reader.ReadInteger()));
        FTransSchwelle = 4;
    } else {
        FTransColor = bildfilter::ReadColor(Reader);
        FTransSchwelle = Reader.ReadInteger();
    }
}

// Works in place on the bitmap it owns and hands the same object back. One key colour is widened
// by the tolerance to a low and a high bound, and the pixels in that range are made transparent.
std::unique_ptr<TGPBitmap> TBF_Transparenz::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // An empty bitmap has no corner pixel: with height 0 the row computed below would be -1.
    if (!Bitmap || Bitmap->GetWidth() == 0 || Bitmap->GetHeight() == 0)
        return Bitmap;
    ARGB key = FTransColor;
    // In automatic mode the bottom left pixel supplies the key and overwrites the stored colour
    // held in key; for a height of 100 that is pixel (0, 99). The cast comes before the
    // subtraction, so the arithmetic is signed. If the pixel can't be read, the bitmap is returned
    // unchanged rather than keyed on a colour that was not found.
    if (FTransAuto && Bitmap->GetPixel(0, int32_t(Bitmap->GetHeight()) - 1, key) != Ok)
        return Bitmap;
    ARGB low = 0;
    ARGB high = 0;
    GetColorRange(key, FTransSchwelle, low, high);
    MakeRangeTransparent(Bitmap.get(), low, high);
    return Bitmap;
}

// ------------------------------------------------------------------ opacity

TBF_Deckungsgrad::TBF_Deckungsgrad(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Deckungsgrad) {}

std::unique_ptr<TGPBitmap> TBF_Deckungsgrad::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // 255 is the neutral value, so the pass over the pixels is skipped for it. A null bitmap falls
    // through and is returned as null.
    if (Bitmap && FDeckungsgrad < 255)
        SetMaxAlpha(Bitmap.get(), FDeckungsgrad);
    return Bitmap;
}

// ------------------------------------------------------------------ solarisation per channel

TBF_Solarise3::TBF_Solarise3(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Solarise3) {}

// ------------------------------------------------------------------ negative

TBF_Inverse::TBF_Inverse(TImageInfos* Parent) : TBildFilterBasis(Parent, bft_Inverse) {}

// The class derives directly from TBildFilterBasis and not from TBildFilterClone like the other
// filters here, so it supplies its own copy. Only the parent is carried over; a setting added to
// this class would have to be copied here as well.
std::unique_ptr<TBildFilterBasis> TBF_Inverse::Clone() const
{
    return std::make_unique<TBF_Inverse>(Parent());
}

// ------------------------------------------------------------------ colour substitution

TBF_ColorSubstitution::TBF_ColorSubstitution(TImageInfos* Parent)
    : TBildFilterClone(Parent, bft_ColorSubstitution)
{}

// ------------------------------------------------------------------ channel swap

TBF_SwapColors::TBF_SwapColors(TImageInfos* Parent) : TBildFilterClone(Parent, bft_SwapColors) {}

// ------------------------------------------------------------------ two colours

TBF_Bitonal::TBF_Bitonal(TImageInfos* Parent) : TBildFilterClone(Parent, bft_Bitonal) {}

// ------------------------------------------------------------------ the pixel work

std::unique_ptr<TGPBitmap> TBF_Helligkeit::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // Zero is neutral for both values; one non-zero value is enough to run the adjustment, and
    // both are then passed together.
    if (FHelligkeit != 0 || FKontrast != 0)
        AdjustBrightnessContrast(Bitmap.get(), FHelligkeit, FKontrast);
    return Bitmap;
}

// Unlike the in-place filters here, this one builds a colour matrix from the settings and renders
// the picture through it into a separate result.
std::unique_ptr<TGPBitmap> TBF_Farben::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // Neutral settings are no greyscale, saturation 256 and all three channel shares 0. Returning
    // early then also keeps the bitmap in its own pixel format, since the path below produces 32
    // bit ARGB.
    if (!Bitmap || (!FGraustufen && FSaettigung == 256 && FAnteilRot == 0 && FAnteilGruen == 0 && FAnteilBlau == 0))
        return Bitmap;
    TGPColorMatrix matrix;
    matrix.GrayScale(FGraustufen);
    // The channel shares apply only to a coloured result; with greyscale on they are ignored,
    // though the saturation still goes into the matrix. A share of 51 becomes 51 / 255.0 = 0.2,
    // and a saturation of 128 becomes 128 / 256.0 = 0.5.
    if (!FGraustufen)
        matrix.SetColors(float(FAnteilRot / 255.0), float(FAnteilGruen / 255.0), float(FAnteilBlau / 255.0));
    // The frame's neutral 256 is the factor 1.
    matrix.Saturation(float(FSaettigung / 256.0));
    // The source is only lent to the matrix, so Bitmap still owns it and frees it when the
    // function returns.
    return matrix.CreateBitmap(Bitmap.get(), PixelFormat32bppARGB);
}

std::unique_ptr<TGPBitmap> TBF_Solarise3::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    // The channel values go in by position as blue, green, red, not in the usual RGB order.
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
    // Equal colours would replace a colour with itself, so the pass is skipped whatever the
    // threshold is.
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
    // There is no neutral setting to test for, so the conversion runs on each call. The helper
    // gets a raw pointer and ownership stays with Bitmap.
    Bitonal(Bitmap.get(), FDarkColor, FLightColor, FSchwellwert, FGrayscale);
    return Bitmap;
}
