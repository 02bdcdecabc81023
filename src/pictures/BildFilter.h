// The steps of a picture's chain: the base every step derives from, the table of
// step kinds, the reading of a chain filter and the menu that adds one.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QWidget;
class TBildFilterBasis;
class TGPBitmap;
class TImageInfos;
class TImgSpeedBtn;
class TPelColorBox;
class TReader;
class TWriter;

// A filter frame starts colour picking (its pipette button down, with the swatch to fill and the
// filter) or ends it (button, swatch and filter none).
using TOnColorPicker =
    std::function<void(QWidget* Sender, TImgSpeedBtn* Button, TPelColorBox* ColorBox, TBildFilterBasis* Effekt)>;

// The kinds of steps. The numbers are stored in layout files and name the menu
// entries (their "Tag"); they must not change.
enum TBildFilterTyp : uint8_t
{
    bft_OriginalBild = 0,
    bft_Ausgabe = 1,
    bft_Helligkeit = 2,
    bft_Farben = 3,
    bft_Transparenz = 4,
    bft_Deckungsgrad = 5,
    bft_SepiaMono = 6,
    bft_SepiaColor = 7,
    bft_Emboss = 8,
    bft_SplitBlur = 9,
    bft_GaussianBlur = 10,
    bft_NoiseMono = 11,
    bft_NoiseColor = 12,
    bft_Mosaik = 13,
    bft_Triangle = 14,
    bft_RippleTri = 15,
    bft_RippleTooth = 16,
    bft_RippleRandom = 17,
    bft_Posterize = 18,
    bft_Solarise = 19,
    bft_Solarise3 = 20,
    bft_Inverse = 21,
    bft_EdgeDetection = 22,
    bft_Cartoon = 23,
    bft_OilPainting = 24,
    bft_ColorAverage = 25,
    bft_ColorSubstitution = 26,
    bft_SwapColors = 27,
    bft_Bitonal = 28,
    bft_Distortion = 29,
    bft_Blur = 30,
    bft_Motion = 31,
    bft_HighPass = 32,
    bft_Sharpen = 33,
    bft_Soften = 34,
    bft_DilateAndErode = 35,
    bft_StainedGlass = 36,
    bft_FuzzyBlur = 37,
    bft_AbstractColors = 38,
};

constexpr int32_t BildFilterTypCount = 39;
// The kinds a chain holds between the source and the output step.
constexpr TBildFilterTyp FirstChainFilterTyp = bft_Helligkeit;
constexpr TBildFilterTyp LastChainFilterTyp = bft_AbstractColors;

// One step of a picture. Every class has a constructor with the owning picture
// alone (the defaults); chain filters also one with the picture, a reader and the
// file version, which reads the step's values.
class TBildFilterBasis
{
public:
    virtual ~TBildFilterBasis();
    TBildFilterBasis(const TBildFilterBasis&) = delete;
    TBildFilterBasis& operator=(const TBildFilterBasis&) = delete;

    TBildFilterTyp FilterTyp() const { return FFilterTyp; }
    // The picture the step was made for; not owned.
    TImageInfos* Parent() const { return FParent; }

    // The step's values, as Write writes them after the kind. The base reads nothing.
    virtual void Read(TReader& Reader, int32_t FileVers);
    // Boolean True, Integer kind, then the class's values.
    virtual void Write(TWriter& Writer) const;
    // Takes the bitmap over and returns what goes on down the chain: the same one,
    // changed in place, or a new one after freeing the given one. Keeps neither.
    // The base hands its argument on.
    virtual std::unique_ptr<TGPBitmap> Apply(std::unique_ptr<TGPBitmap> Bitmap);
    // Copies the values of a step of the same class; another class is ignored.
    virtual void Assign(const TBildFilterBasis& Source);
    // A new, independent step of the same class with the same values.
    virtual std::unique_ptr<TBildFilterBasis> Clone() const = 0;

protected:
    TBildFilterBasis(TImageInfos* Parent, TBildFilterTyp FilterTyp);

private:
    TBildFilterTyp FFilterTyp;
    TImageInfos* FParent;
};

// The caption of a chain kind's menu entry; empty for the source and output step.
QString BildFilterCaption(TBildFilterTyp FilterTyp);
// The 37 kinds a filter menu offers, in menu order.
std::span<const TBildFilterTyp> BildFilterMenuOrder();
// The chain filter of that kind with its defaults; none for kinds outside 2 to 38.
std::unique_ptr<TBildFilterBasis> CreateBildFilter(TImageInfos* Parent, int32_t FilterTyp);
// Reads one chain filter after its Boolean: the Integer kind (its low 8 bits count),
// then the class's values. The source step, the output step and unknown kinds are
// the read error, as nothing of their values could be read in step.
std::unique_ptr<TBildFilterBasis> ReadBildFilter(TImageInfos* Parent, TReader& Reader, int32_t FileVers);
