// The parameter frames of the chain filters: one frame class per filter kind, all built from one
// table of controls. A frame writes every change into its filter at once and tells its owner.
#pragma once

#include "pictures/BildFilter.h"

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TImgSpeedBtn;
class TPelColorBox;

class TFraBildFilter : public QFrame
{
public:
    TFraBildFilter(TBildFilterTyp Kind, QWidget* AOwner);
    ~TFraBildFilter() override;

    TBildFilterTyp Kind() const { return FKind; }
    // False for the kinds whose frame only says that nothing is to be set.
    bool HasValues() const;
    // Shows the filter's values; the filter is edited from now on (not owned).
    void SetValues(TBildFilterBasis* Filter);
    TBildFilterBasis* Filter() const { return FFilter; }
    // The control of that name (as the table names it), null when the frame has none.
    QWidget* Control(const QString& Name) const;
    // The pipette buttons of the frame, in table order.
    std::vector<TImgSpeedBtn*> Pipettes() const;

    std::function<void(QObject* Sender)> OnChanged;
    TOnColorPicker OnColorPicker;

    struct TRow;
    struct TBinding;

private:
    void Build();
    QWidget* BuildRow(const TRow& Row, QWidget* Parent, class QVBoxLayout* Layout);
    void DoChanged();
    void UpdatePanels();
    void PipetteUp(const TBinding& B);
    void PipetteClick(const TBinding& B);
    void ColorBtnClick(const TBinding& B, uint32_t& Color, uint8_t& Alpha, bool& Changed);
    void ReleasePipette(const TBinding& B);

    TBildFilterTyp FKind;
    bool FUpdate = false;
    TBildFilterBasis* FFilter = nullptr;
    std::vector<std::unique_ptr<TBinding>> FBindings;
};

// The frame class of one kind.
template <TBildFilterTyp K> class TFraBF : public TFraBildFilter
{
public:
    explicit TFraBF(QWidget* AOwner = nullptr) : TFraBildFilter(K, AOwner) {}
};

using TFraBFHelligkeit = TFraBF<bft_Helligkeit>;
using TFraBFFarben = TFraBF<bft_Farben>;
using TFraBFTransparenz = TFraBF<bft_Transparenz>;
using TFraBFDeckungsgrad = TFraBF<bft_Deckungsgrad>;
using TFraBFSepiaMono = TFraBF<bft_SepiaMono>;
using TFraBFSepiaColor = TFraBF<bft_SepiaColor>;
using TFraBFEmboss = TFraBF<bft_Emboss>;
using TFraBFSplitBlur = TFraBF<bft_SplitBlur>;
using TFraBFGaussianBlur = TFraBF<bft_GaussianBlur>;
using TFraBFNoiseMono = TFraBF<bft_NoiseMono>;
using TFraBFNoiseColor = TFraBF<bft_NoiseColor>;
using TFraBFMosaik = TFraBF<bft_Mosaik>;
using TFraBFTriangle = TFraBF<bft_Triangle>;
using TFraBFRippleTri = TFraBF<bft_RippleTri>;
using TFraBFRippleTooth = TFraBF<bft_RippleTooth>;
using TFraBFRippleRandom = TFraBF<bft_RippleRandom>;
using TFraBFPosterize = TFraBF<bft_Posterize>;
using TFraBFSolarise = TFraBF<bft_Solarise>;
using TFraBFSolarise3 = TFraBF<bft_Solarise3>;
using TFraBFInverse = TFraBF<bft_Inverse>;
using TFraBFEdgeDetection = TFraBF<bft_EdgeDetection>;
using TFraBFCartoon = TFraBF<bft_Cartoon>;
using TFraBFOilPainting = TFraBF<bft_OilPainting>;
using TFraBFColorAverage = TFraBF<bft_ColorAverage>;
using TFraBFColorSubstitution = TFraBF<bft_ColorSubstitution>;
using TFraBFSwapColors = TFraBF<bft_SwapColors>;
using TFraBFBitonal = TFraBF<bft_Bitonal>;
using TFraBFDistortion = TFraBF<bft_Distortion>;
using TFraBFBlur = TFraBF<bft_Blur>;
using TFraBFMotion = TFraBF<bft_Motion>;
using TFraBFHighPass = TFraBF<bft_HighPass>;
using TFraBFSharpen = TFraBF<bft_Sharpen>;
using TFraBFSoften = TFraBF<bft_Soften>;
using TFraBFDilateAndErode = TFraBF<bft_DilateAndErode>;
using TFraBFStainedGlass = TFraBF<bft_StainedGlass>;
using TFraBFFuzzyBlur = TFraBF<bft_FuzzyBlur>;
using TFraBFAbstractColors = TFraBF<bft_AbstractColors>;

// The frame of a chain kind (2 to 38); null for others.
TFraBildFilter* CreateBildFilterFrame(int32_t Kind, QWidget* AOwner);

// The mapping between a slider position and a stored value: stored = (pos + Offset) * Mul div Div;
// shown = value * Div div Mul - Offset, or rounded to the nearest (halves to even) with Round.
struct TSliderMap
{
    int32_t Offset = 0;
    int32_t Mul = 1;
    int32_t Div = 1;
    bool Round = false;
    int32_t Store(int32_t Pos) const;
    int32_t Show(int32_t Value) const;
};
