/*
 * Builds the settings frame of one picture filter from a table of row descriptions and keeps its
 * controls and the filter step in line. Build walks the rows of the frame's kind; BuildRow makes
 * the widgets of a row, records them in a binding and sets the handlers, which write user input
 * into the step through the row's accessors and end in DoChanged. SetValues goes the other way and
 * reads the step into the controls while FUpdate mutes handlers that would write back. The step is
 * borrowed: it must match the frame's kind and stay alive until SetValues passes another one or
 * null.
 */
#include "pictures/ui/FraBildFilter.h"

#include "controls/ZoomTrackBar.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GPBmpStuff.h"
#include "graphics/GdiPStuff.h"
#include "pictures/BildFilterKinds.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Canvas.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

// ---------------------------------------------------------------- the table

enum TCtlKind
{
    ckSlider,     // track bar "TB…" with its input "II…"
    ckInput,      // input alone
    ckFloat,      // float input
    ckCheck,      // check box
    ckList,       // list of fixed items
    ckKernelList, // the registry's filters of one class
    ckSizeList,   // owner-drawn list of sizes, right-aligned
    ckCheckPanel, // check panel holding the rows up to ckEnd
    ckPanel,      // panel of dependent rows up to ckEnd
    // Closes the innermost open ckCheckPanel or ckPanel. Build deals with it, so it makes no
    // widget and gets no binding.
    ckEnd,
    ckPipette, // swatch with its pipette button
    ckColor,   // swatch alone
    ckRadio,   // radio button writing a flag
    ckLabel,   // caption only
    // Button that moves the controls named in Items back to the positions given there.
    ckOrgValues,
};

// Step widths of a track bar, which SetSteps turns into line size, page size and ticks. They do
// not affect the range, which comes from the row's Min and Max.
enum TSteps
{
    stFine,
    stCoarse,
    stPercent
};

using TGetInt = std::function<int32_t(const TBildFilterBasis&)>;
using TSetInt = std::function<void(TBildFilterBasis&, int32_t)>;
using TGetFloat = std::function<double(const TBildFilterBasis&)>;
using TSetFloat = std::function<void(TBildFilterBasis&, double)>;

// Getter and setter of one field of a step with its type hidden. Flags pass through as 0 and 1,
// enums as their number and colours as the bits of their ARGB value, so that one binding type can
// serve them all.
struct TAccess
{
    TGetInt Get;
    TSetInt Set;
};

// Separate from TAccess because a fraction such as 0.125 would be lost in an int32_t.
struct TFloatAccess
{
    TGetFloat Get;
    TSetFloat Set;
};

// Builds the accessors from a getter and setter pair of the filter class F. The casts from the
// base are not checked at run time, so a row may only be used with a step of exactly the class its
// table entry was written for. V is the field's own type: a bool comes out as 0 or 1 and is turned
// back into a bool on writing.
template <class F, class V> TAccess Acc(V (F::*Get)() const, void (F::*Set)(V))
{
    return {[Get](const TBildFilterBasis& f) { return int32_t((static_cast<const F&>(f).*Get)()); },
            [Set](TBildFilterBasis& f, int32_t v) { (static_cast<F&>(f).*Set)(V(v)); }};
}

template <class F> TFloatAccess FAcc(double (F::*Get)() const, void (F::*Set)(double))
{
    return {[Get](const TBildFilterBasis& f) { return (static_cast<const F&>(f).*Get)(); },
            [Set](TBildFilterBasis& f, double v) { (static_cast<F&>(f).*Set)(v); }};
}

using TItems = std::vector<std::pair<QString, int32_t>>;

} // namespace

// Description of one line of a frame, shared by all control kinds; Kind decides which of the other
// fields have a meaning. Rows live in the static table of FrameTable and are only read after it is
// built.
struct TFraBildFilter::TRow
{
    TCtlKind Kind = ckLabel;
    QString Name; // the slider's, list's, swatch's or panel's name
    QString Caption;
    // The range as the user sees it, before Map is applied. Two kinds use it differently: ckFloat
    // keeps thousandths here, so 0.125 becomes 125, and ckRadio keeps in Min the value its button
    // writes.
    int32_t Min = 0;
    int32_t Max = 0;
    TSteps Steps = stFine;
    // Converts between slider position and stored value. Only ckSlider applies it; a ckInput row
    // stores the number it shows.
    TSliderMap Map;
    TAccess Field;
    TFloatAccess FloatField;
    TItems Items;             // lists; the sizes of a size list; org values: name and position
    int32_t FilterClass = -1; // kernel lists
    QString NoneText;         // kernel lists: the item with cftNone first
    QString Pipette;          // the pipette button's name
    QString Hint;             // pipette hint
    QString Note;             // a note beside the row
    std::function<bool(const TBildFilterBasis&)> EnabledWhen; // dependent panels
    bool LeftAligned = false;                                 // owner-drawn list drawn left-aligned
    // Increment and number of decimals, read for ckFloat alone.
    double Step = 1.0;
    int32_t Decimals = 1;
};

// The widgets made for one row. Only the pointers that fit the row's kind are set, and the rest
// stay null, which is how the loops over FBindings tell the kinds apart. A slider row sets both
// Slider and Input, a pipette row both Swatch and Button. The widgets belong to their Qt parents,
// not to this struct.
struct TFraBildFilter::TBinding
{
    // Points into the static table, which never changes after it is built, so the pointer stays
    // valid for the life of the frame.
    const TRow* Row = nullptr;
    TZoomTrackBar* Slider = nullptr;
    TIntInput* Input = nullptr;
    TFloatInput* Float = nullptr;
    QCheckBox* Check = nullptr;
    TDataComboBox* List = nullptr;
    TPelCheckPanel* CheckPanel = nullptr;
    TCustomPelPanel* Panel = nullptr;
    TPelColorBox* Swatch = nullptr;
    TImgSpeedBtn* Button = nullptr;
    QRadioButton* Radio = nullptr;
};

namespace {

using TRow = TFraBildFilter::TRow;

TRow MakeRow(TCtlKind Kind, const QString& Name, const QString& Caption)
{
    TRow r;
    r.Kind = Kind;
    r.Name = Name;
    r.Caption = Caption;
    return r;
}

TRow Slider(const QString& Name, const QString& Caption, int32_t Min, int32_t Max, TSteps Steps,
            TAccess Field, TSliderMap Map = {})
{
    TRow r = MakeRow(ckSlider, Name, Caption);
    r.Min = Min;
    r.Max = Max;
    r.Steps = Steps;
    r.Field = std::move(Field);
    r.Map = Map;
    return r;
}

TRow Input(const QString& Name, const QString& Caption, int32_t Min, int32_t Max, TAccess Field)
{
    TRow r = MakeRow(ckInput, Name, Caption);
    r.Min = Min;
    r.Max = Max;
    r.Field = std::move(Field);
    return r;
}

TRow Float(const QString& Name, const QString& Caption, double Min, double Max, double Step, int32_t Decimals,
           TFloatAccess Field)
{
    TRow r = MakeRow(ckFloat, Name, Caption);
    // The limits are kept as whole thousandths and divided by 1000.0 again in BuildRow, so a limit
    // may have at most three decimals: 0.125 is kept as 125 and 3.0 as 3000.
    r.Min = int32_t(Min * 1000);
    r.Max = int32_t(Max * 1000);
    r.Step = Step;
    r.Decimals = Decimals;
    r.FloatField = std::move(Field);
    return r;
}

TRow Check(const QString& Name, const QString& Caption, TAccess Field)
{
    TRow r = MakeRow(ckCheck, Name, Caption);
    r.Field = std::move(Field);
    return r;
}

// Sizes switches to the owner-drawn list; filling, reading and writing are the same for both
// kinds.
TRow List(const QString& Name, const QString& Caption, TItems Items, TAccess Field, bool Sizes = false)
{
    TRow r = MakeRow(Sizes ? ckSizeList : ckList, Name, Caption);
    r.Items = std::move(Items);
    r.Field = std::move(Field);
    return r;
}

// The items come from the ConvolutionFilters registry when the frame is built, not from this row.
// The name is fixed, so a frame can hold one such list if Control is to find it.
TRow KernelList(TConvolutionFilterClass Class, const QString& NoneText, TAccess Field)
{
    TRow r = MakeRow(ckKernelList, QStringLiteral("CBFilter"), QStringLiteral("Filter:"));
    r.FilterClass = Class;
    r.NoneText = NoneText;
    r.Field = std::move(Field);
    return r;
}

TItems Sizes(std::initializer_list<int32_t> Values)
{
    TItems items;
    for (int32_t v : Values)
        items.emplace_back(QString::number(v), v);
    return items;
}

// Both ends are included and From has to be odd: 3 to 17 gives the eight sizes 3, 5, 7, 9, 11, 13,
// 15 and 17.
TItems OddSizes(int32_t From, int32_t To)
{
    TItems items;
    for (int32_t v = From; v <= To; v += 2)
        items.emplace_back(QString::number(v), v);
    return items;
}

// The rows after it go inside the panel until End, which must follow in the same list.
TRow CheckPanel(const QString& Name, const QString& Caption, TAccess Field)
{
    TRow r = MakeRow(ckCheckPanel, Name, Caption);
    r.Field = std::move(Field);
    return r;
}

// A frameless panel without a field of its own. UpdatePanels asks EnabledWhen after each change
// and greys or frees the rows up to the matching End together.
TRow Panel(const QString& Name, std::function<bool(const TBildFilterBasis&)> EnabledWhen)
{
    TRow r = MakeRow(ckPanel, Name, QString());
    r.EnabledWhen = std::move(EnabledWhen);
    return r;
}

TRow End()
{
    return MakeRow(ckEnd, QString(), QString());
}

TRow Pipette(const QString& Swatch, const QString& Button, const QString& Caption, const QString& Hint,
             TAccess Field)
{
    TRow r = MakeRow(ckPipette, Swatch, Caption);
    r.Pipette = Button;
    r.Hint = Hint;
    r.Field = std::move(Field);
    return r;
}

TRow Color(const QString& Swatch, const QString& Caption, TAccess Field)
{
    TRow r = MakeRow(ckColor, Swatch, Caption);
    r.Field = std::move(Field);
    return r;
}

// Value is what the step's field gets when the button is chosen. Buttons of one choice share the
// same Field and differ in Value, and SetValues checks the one whose Value equals the field.
TRow Radio(const QString& Name, const QString& Caption, int32_t Value, TAccess Field,
           const QString& Note = {})
{
    TRow r = MakeRow(ckRadio, Name, Caption);
    r.Min = Value;
    r.Field = std::move(Field);
    r.Note = Note;
    return r;
}

TRow Label(const QString& Caption)
{
    return MakeRow(ckLabel, QString(), Caption);
}

// Each item names a slider or check box of the same frame and gives its position, not the stored
// value. For saturation 0 is the middle of the slider although the step then holds 256. Names of
// other control kinds are passed over.
TRow OrgValues(TItems Positions)
{
    TRow r = MakeRow(ckOrgValues, QStringLiteral("BtnOrgValues"), QStringLiteral("Originalwerte"));
    r.Items = std::move(Positions);
    return r;
}

// The strength slider many filters share. It has no map argument, and range and name can be
// changed for a filter that needs others, as the distortion does with 1 to 50.
TRow Staerke(TAccess Field, int32_t Min = 0, int32_t Max = 100,
             const QString& Name = QStringLiteral("TBStaerke"))
{
    return Slider(Name, QStringLiteral("Effektstärke:"), Min, Max, stFine, std::move(Field));
}

// The complete frame for a filter whose only setting is its strength; F must offer Staerke and
// SetStaerke.
template <class F> std::vector<TRow> StaerkeRows()
{
    return {Staerke(Acc(&F::Staerke, &F::SetStaerke))};
}

// Turns a percentage into a share of 256: position 50 stores 50 * 256 / 100 = 128, and 128 shows
// as 128 * 100 / 256 = 50. Negative positions work alike, so -100 stores -256.
const TSliderMap Percent256{0, 256, 100};

// Text and stored value of each item, as in the lists that follow. Items are found again by value
// through IndexOfData, so their order here is only the display order and can change without
// affecting stored steps.
const TItems SmoothItems = {
    {QStringLiteral("Keine"), sftNone},
    {QStringLiteral("Durchschitt (3 × 3)"), sftMean3x3},
    {QStringLiteral("Durchschitt (5 × 5)"), sftMean5x5},
    {QStringLiteral("Gaußscher (3 × 3)"), sftGaussian3x3},
    {QStringLiteral("Gaußscher (5 × 5)"), sftGaussian5x5},
    {QStringLiteral("Gaußscher (7 × 7)"), sftGaussian7x7},
    {QStringLiteral("Mittelwert (3 × 3)"), sftMedian3x3},
    {QStringLiteral("Mittelwert (5 × 5)"), sftMedian5x5},
    {QStringLiteral("Mittelwert (7 × 7)"), sftMedian7x7},
    {QStringLiteral("Mittelwert (9 × 9)"), sftMedian9x9},
    {QStringLiteral("Schärfe (3 × 3)"), sftSharpen3x3},
    {QStringLiteral("Tiefpass (3 × 3)"), sftLowPass3x3},
    {QStringLiteral("Tiefpass (5 × 5)"), sftLowPass5x5},
};

const TItems ShiftItems = {
    {QStringLiteral("Keine Farbverschiebung"), cstNone},
    {QStringLiteral("Verschiebe Rot, Grün, Blau zu Grün, Blau, Rot"), cstShiftRight},
    {QStringLiteral("Verschiebe Rot, Grün, Blau zu Blau, Rot, Grün"), cstShiftLeft},
};

const TItems EdgeItems = {
    {QStringLiteral("Schwarz"), ettBlack},
    {QStringLiteral("Weiß"), ettWhite},
    {QStringLiteral("Halbe Intensität"), ettHalfIntensity},
    {QStringLiteral("Doppelte Intesität"), ettDoubleIntensity},
    {QStringLiteral("Farbumkehrung"), ettColorInversion},
};

const TItems MorphologyItems = {
    {QStringLiteral("Dilatation (Ausdehnung)"), TBF_DilateAndErode::Dilatation},
    {QStringLiteral("Erosion (Abtragung)"), TBF_DilateAndErode::Erosion},
    {QStringLiteral("Offen (Erosion + Dilatation)"), TBF_DilateAndErode::Open},
    {QStringLiteral("Geschlossen (Dilatation + Erosion)"), TBF_DilateAndErode::Closed},
};

const TItems SwapItems = {
    {QStringLiteral("Verschiebe Rot, Grün, Blau zu Grün, Blau, Rot"), cwtShiftRight},
    {QStringLiteral("Verschiebe Rot, Grün, Blau zu Blau, Rot, Grün"), cwtShiftLeft},
    {QStringLiteral("Tausche Blau und Rot"), cwtSwapBlueAndRed},
    {QStringLiteral("Tausche Grün und Blau"), cwtSwapBlueAndGreen},
    {QStringLiteral("Tausche Rot und Grün"), cwtSwapRedAndGreen},
};

const TItems DistanceItems = {
    {QStringLiteral("Euklidischer Abstand"), dftEuclidean},
    {QStringLiteral("Manhattan-Metrik"), dftManhattan},
    {QStringLiteral("Tschebyschow-Distanz"), dftChebyshev},
};

const QString PipetteHint = QStringLiteral("Farbe eines Bild-Pixels verwenden");
const QString SwatchHint = QStringLiteral("Legt eine transparente Farbe fest");

// The caption and three colour check boxes that several filters have in common; F must offer the
// three getter and setter pairs with these names.
template <class F> std::vector<TRow> ApplyRows()
{
    return {Label(QStringLiteral("Anwenden auf: ")),
            Check(QStringLiteral("CBRed"), QStringLiteral("Rot"), Acc(&F::ApplyRed, &F::SetApplyRed)),
            Check(QStringLiteral("CBGreen"), QStringLiteral("Grün"), Acc(&F::ApplyGreen, &F::SetApplyGreen)),
            Check(QStringLiteral("CBBlue"), QStringLiteral("Blau"), Acc(&F::ApplyBlue, &F::SetApplyBlue))};
}

// Puts row lists one after the other, so that a shared block such as ApplyRows can stand between
// rows of a single filter. The rows are copied, since the elements of an initializer_list are
// const.
std::vector<TRow> Join(std::initializer_list<std::vector<TRow>> Parts)
{
    std::vector<TRow> rows;
    for (const auto& part : Parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

// The rows of each kind, indexed by the kind; empty for the kinds without values.
const std::vector<std::vector<TRow>>& FrameTable()
{
    // Built at the first call and kept until the program ends; bindings hold pointers to its rows,
    // so it must not be changed later. It copies the item lists above, which are set up during
    // static initialisation, so the first call has to come after that.
    static const std::vector<std::vector<TRow>> table = [] {
        std::vector<std::vector<TRow>> t(BildFilterTypCount);
        using H = TBF_Helligkeit;
        t[bft_Helligkeit] = {
            Slider(QStringLiteral("TBHelligkeit"), QStringLiteral("Helligkeit:"), -100, 100, stPercent,
                   Acc(&H::Helligkeit, &H::SetHelligkeit), Percent256),
            Slider(QStringLiteral("TBKontrast"), QStringLiteral("Kontrast:"), -100, 100, stPercent,
                   Acc(&H::Kontrast, &H::SetKontrast), Percent256),
            OrgValues({{QStringLiteral("TBHelligkeit"), 0}, {QStringLiteral("TBKontrast"), 0}}),
        };
        using Fa = TBF_Farben;
        // The panel takes in saturation and colour shares and is greyed while greyscale is on. The
        // offset of 100 makes the saturation a factor without negative values: position -100
        // stores 0, position 0 stores 256 and position 100 stores 512.
        t[bft_Farben] = {
            Check(QStringLiteral("CBGraustufen"), QStringLiteral("Bild in Graustufen"),
                  Acc(&Fa::Graustufen, &Fa::SetGraustufen)),
            Panel(QStringLiteral("PnFarben"),
                  [](const TBildFilterBasis& f) { return !static_cast<const Fa&>(f).Graustufen(); }),
            Slider(QStringLiteral("TBSaettigung"), QStringLiteral("Sättigung:"), -100, 100, stPercent,
                   Acc(&Fa::Saettigung, &Fa::SetSaettigung), TSliderMap{100, 256, 100}),
            Label(QStringLiteral("Farbanteile:")),
            Slider(QStringLiteral("TBRot"), QStringLiteral("Rot:"), -100, 100, stPercent,
                   Acc(&Fa::AnteilRot, &Fa::SetAnteilRot), Percent256),
            Slider(QStringLiteral("TBGruen"), QStringLiteral("Grün:"), -100, 100, stPercent,
                   Acc(&Fa::AnteilGruen, &Fa::SetAnteilGruen), Percent256),
            Slider(QStringLiteral("TBBlau"), QStringLiteral("Blau:"), -100, 100, stPercent,
                   Acc(&Fa::AnteilBlau, &Fa::SetAnteilBlau), Percent256),
            End(),
            OrgValues({{QStringLiteral("CBGraustufen"), 0},
                       {QStringLiteral("TBSaettigung"), 0},
                       {QStringLiteral("TBRot"), 0},
                       {QStringLiteral("TBGruen"), 0},
                       {QStringLiteral("TBBlau"), 0}}),
        };
        // The negative ends of the shares.
        t[bft_Farben][4].Note = QStringLiteral("Cyan");
        // The indices count every row of the list above, including check box, panel and label: 0
        // is the check box, 1 the panel, 2 the saturation, 3 the label and 4 to 6 the three
        // shares. A row added before them moves the notes to the wrong sliders.
        t[bft_Farben][5].Note = QStringLiteral("Magenta");
        t[bft_Farben][6].Note = QStringLiteral("Gelb");
        using Tr = TBF_Transparenz;
        // Both radio buttons write the same flag, 1 for the automatic colour and 0 for the fixed
        // one. The panel with the pipette is enabled only while the flag is 0; the threshold lies
        // outside it and can be set in both cases.
        t[bft_Transparenz] = {
            Radio(QStringLiteral("RBTransAuto"), QStringLiteral("Automatisch:"), 1,
                  Acc(&Tr::TransAuto, &Tr::SetTransAuto), QStringLiteral("(Farbe des Pixels rechtsunten)")),
            Radio(QStringLiteral("RBTransFarbe"), QStringLiteral("festgelegte Farbe:"), 0,
                  Acc(&Tr::TransAuto, &Tr::SetTransAuto)),
            Panel(QStringLiteral("PnTransFarbe"),
                  [](const TBildFilterBasis& f) { return !static_cast<const Tr&>(f).TransAuto(); }),
            Pipette(QStringLiteral("CBTransFarbe"), QStringLiteral("BtnTransFarbe"), QString(),
                    QStringLiteral("Farbe eines Bild-Pixels als\ntransparente Farbe festlegen"),
                    Acc(&Tr::TransColor, &Tr::SetTransColor)),
            End(),
            Slider(QStringLiteral("TBSchwelle"), QStringLiteral("Schwelle:"), 0, 255, stFine,
                   Acc(&Tr::TransSchwelle, &Tr::SetTransSchwelle)),
        };
        using De = TBF_Deckungsgrad;
        // The last value of the map turns on rounding when the stored value is shown. Position 50
        // stores 50 * 255 / 100 = 127, and 127 / 255 * 100 = 49.8 shows as 50, where cutting off
        // would give 49.
        t[bft_Deckungsgrad] = {
            Slider(QStringLiteral("TBDeckungsgrad"), QStringLiteral("Deckungsgrad des gesamten Bildes:"), 0,
                   100, stFine, Acc(&De::Deckungsgrad, &De::SetDeckungsgrad), TSliderMap{0, 255, 100, true})};
        t[bft_SepiaMono] = StaerkeRows<TBF_SepiaMono>();
        t[bft_SepiaColor] = StaerkeRows<TBF_SepiaColor>();
        t[bft_Emboss] = {KernelList(cfcEmboss, QStringLiteral("Standardfilter"),
                                    Acc(&TBF_Emboss::FilterType, &TBF_Emboss::SetFilterType))};
        t[bft_SplitBlur] = StaerkeRows<TBF_SplitBlur>();
        using G = TBF_GaussianBlur;
        // The strength can be set only while the first item, cftNone, is chosen. Choosing a kernel
        // from the registry greys the panel, which is why the list handler has to call
        // UpdatePanels.
        t[bft_GaussianBlur] = {
            KernelList(cfcGaussian, QStringLiteral("Standardfilter"), Acc(&G::FilterType, &G::SetFilterType)),
            Panel(QStringLiteral("PnStaerke"),
                  [](const TBildFilterBasis& f) { return static_cast<const G&>(f).FilterType() == cftNone; }),
            Staerke(Acc(&G::Staerke, &G::SetStaerke)),
            End(),
        };
        t[bft_NoiseMono] = StaerkeRows<TBF_NoiseMono>();
        t[bft_NoiseColor] = StaerkeRows<TBF_NoiseColor>();
        t[bft_Mosaik] = StaerkeRows<TBF_Mosaik>();
        t[bft_Triangle] = StaerkeRows<TBF_Triangle>();
        t[bft_RippleTri] = StaerkeRows<TBF_RippleTri>();
        t[bft_RippleTooth] = StaerkeRows<TBF_RippleTooth>();
        t[bft_RippleRandom] = StaerkeRows<TBF_RippleRandom>();
        t[bft_Posterize] = StaerkeRows<TBF_Posterize>();
        t[bft_Solarise] = StaerkeRows<TBF_Solarise>();
        using S3 = TBF_Solarise3;
        // Spreads 0 to 100 over a byte: position 100 stores 255, position 50 stores 127.
        const TSliderMap byte{0, 255, 100};
        t[bft_Solarise3] = {
            Slider(QStringLiteral("TBRed"), QStringLiteral("Rot:"), 0, 100, stFine,
                   Acc(&S3::Red, &S3::SetRed), byte),
            Slider(QStringLiteral("TBGreen"), QStringLiteral("Grün:"), 0, 100, stFine,
                   Acc(&S3::Green, &S3::SetGreen), byte),
            Slider(QStringLiteral("TBBlue"), QStringLiteral("Blau:"), 0, 100, stFine,
                   Acc(&S3::Blue, &S3::SetBlue), byte),
        };
        t[bft_EdgeDetection] = {KernelList(
            cfcEdge, QString(), Acc(&TBF_EdgeDetection::FilterType, &TBF_EdgeDetection::SetFilterType))};
        using Ca = TBF_Cartoon;
        t[bft_Cartoon] = {
            Slider(QStringLiteral("TBSchwellwert"), QStringLiteral("Schwellwert:"), 0, 255, stCoarse,
                   Acc(&Ca::Schwellwert, &Ca::SetSchwellwert)),
            List(QStringLiteral("CBSmoothFilter"), QStringLiteral("Weichzeichner:"), SmoothItems,
                 Acc(&Ca::SmoothFilter, &Ca::SetSmoothFilter)),
        };
        using Oi = TBF_OilPainting;
        // The threshold sits inside the check panel and so belongs to the cartoon option; filter
        // size and intensity stand outside and apply without it.
        t[bft_OilPainting] = {
            List(QStringLiteral("CBFilterSize"), QStringLiteral("Filtergröße:"), OddSizes(3, 15),
                 Acc(&Oi::FilterSize, &Oi::SetFilterSize), true),
            Input(QStringLiteral("IIIntensitaet"), QStringLiteral("Intensität:"), 5, 150,
                  Acc(&Oi::Intensitaet, &Oi::SetIntensitaet)),
            CheckPanel(QStringLiteral("CPCartoon"), QStringLiteral("Cartoon-artig:"),
                       Acc(&Oi::Cartoon, &Oi::SetCartoon)),
            Slider(QStringLiteral("TBSchwellwert"), QStringLiteral("Schwellwert:"), 0, 200, stCoarse,
                   Acc(&Oi::Schwellwert, &Oi::SetSchwellwert)),
            End(),
        };
        using Av = TBF_ColorAverage;
        t[bft_ColorAverage] = Join({
            {List(QStringLiteral("CBFilterSize"), QStringLiteral("Filtergröße:"), OddSizes(3, 17),
                  Acc(&Av::MatrixSize, &Av::SetMatrixSize), true)},
            ApplyRows<Av>(),
            {List(QStringLiteral("CBShiftType"), QString(), ShiftItems,
                  Acc(&Av::ShiftType, &Av::SetShiftType))},
        });
        using Su = TBF_ColorSubstitution;
        t[bft_ColorSubstitution] = {
            Pipette(QStringLiteral("CBSourceColor"), QStringLiteral("BtnSourceColor"),
                    QStringLiteral("Zu ersetzende Farbe:"), PipetteHint,
                    Acc(&Su::SourceColor, &Su::SetSourceColor)),
            Pipette(QStringLiteral("CBNewColor"), QStringLiteral("BtnNewColor"),
                    QStringLiteral("Wird ersetzt durch:"), PipetteHint, Acc(&Su::NewColor, &Su::SetNewColor)),
            Slider(QStringLiteral("TBSchwelle"), QStringLiteral("Schwelle:"), 0, 255, stFine,
                   Acc(&Su::Schwellwert, &Su::SetSchwellwert)),
        };
        using Sw = TBF_SwapColors;
        t[bft_SwapColors] = {
            List(QStringLiteral("CBColorSwap"), QString(), SwapItems, Acc(&Sw::ColorSwap, &Sw::SetColorSwap)),
            Check(QStringLiteral("CBInvert"), QStringLiteral("Invertieren"),
                  Acc(&Sw::InvertColors, &Sw::SetInvertColors)),
            Check(QStringLiteral("CBHalfColor"), QStringLiteral("Intensität um 50% reduzieren"),
                  Acc(&Sw::HalfColor, &Sw::SetHalfColor)),
        };
        using Bi = TBF_Bitonal;
        t[bft_Bitonal] = {
            Pipette(QStringLiteral("CBDarkColor"), QStringLiteral("BtnDarkColor"),
                    QStringLiteral("Dunkle Farbe:"),
                    QStringLiteral("Farbe eines Bild-Pixels \nals dunkle Farbe verwenden"),
                    Acc(&Bi::DarkColor, &Bi::SetDarkColor)),
            Pipette(QStringLiteral("CBLightColor"), QStringLiteral("BtnLightColor"),
                    QStringLiteral("Helle Farbe:"),
                    QStringLiteral("Farbe eines Bild-Pixels \nals helle Farbe verwenden"),
                    Acc(&Bi::LightColor, &Bi::SetLightColor)),
            Slider(QStringLiteral("TBSchwelle"), QStringLiteral("Schwelle:"), 0, 255, stFine,
                   Acc(&Bi::Schwellwert, &Bi::SetSchwellwert)),
            Check(QStringLiteral("CBGrayscale"), QStringLiteral("Grauwert des Pixels verwenden"),
                  Acc(&Bi::Grayscale, &Bi::SetGrayscale)),
        };
        // The range starts at 1, so the factor cannot be set to 0 here.
        t[bft_Distortion] = {Staerke(Acc(&TBF_Distortion::Faktor, &TBF_Distortion::SetFaktor), 1, 50,
                                     QStringLiteral("TBFaktor"))};
        t[bft_Blur] = {KernelList(cfcBlur, QString(), Acc(&TBF_Blur::FilterType, &TBF_Blur::SetFilterType))};
        t[bft_Motion] = {
            KernelList(cfcMotion, QString(), Acc(&TBF_Motion::FilterType, &TBF_Motion::SetFilterType))};
        t[bft_Sharpen] = {
            KernelList(cfcSharpen, QString(), Acc(&TBF_Sharpen::FilterType, &TBF_Sharpen::SetFilterType))};
        using Di = TBF_DilateAndErode;
        t[bft_DilateAndErode] = Join({
            {List(QStringLiteral("CBFilterSize"), QStringLiteral("Filtergröße:"), OddSizes(3, 17),
                  Acc(&Di::MatrixSize, &Di::SetMatrixSize), true)},
            ApplyRows<Di>(),
            {List(QStringLiteral("CBMorphology"), QString(), MorphologyItems,
                  Acc(&Di::Morphology, &Di::SetMorphology))},
        });
        using St = TBF_StainedGlass;
        t[bft_StainedGlass] = {
            Label(QStringLiteral("Mosaikstücke:")),
            Input(QStringLiteral("IIBlockSize"), QStringLiteral("Größe:"), 10, 100,
                  Acc(&St::BlockSize, &St::SetBlockSize)),
            Float(QStringLiteral("FIFaktor"), QStringLiteral("Faktor:"), 1.0, 4.0, 0.1, 1,
                  FAcc(&St::BlockFactor, &St::SetBlockFactor)),
            List(QStringLiteral("CBDistanceType"), QStringLiteral("Distanzberechnung:"), DistanceItems,
                 Acc(&St::DistanceType, &St::SetDistanceType), true),
            CheckPanel(QStringLiteral("CPEdges"), QStringLiteral("Mosaikstücke hervorheben:"),
                       Acc(&St::HighlightEdges, &St::SetHighlightEdges)),
            Slider(QStringLiteral("TBSchwellwert"), QStringLiteral("Schwellwert:"), 0, 200, stCoarse,
                   Acc(&St::EdgeThreshold, &St::SetEdgeThreshold)),
            Color(QStringLiteral("CBEdgeColor"), QStringLiteral("Farbe:"),
                  Acc(&St::EdgeColor, &St::SetEdgeColor)),
            End(),
        };
        // Row 3 is the distance list, counting the label as row 0. It uses the owner-drawn style,
        // which aligns right for numbers, and its texts should stand on the left.
        t[bft_StainedGlass][3].LeftAligned = true;
        using Fu = TBF_FuzzyBlur;
        // The sizes are listed one by one because 17 is left out, which OddSizes cannot express.
        // The edge factors move in steps of 0.125 and therefore need three decimals.
        t[bft_FuzzyBlur] = {
            List(QStringLiteral("CBFilterSize"), QStringLiteral("Filtergröße:"),
                 Sizes({3, 5, 7, 9, 11, 13, 15, 19}), Acc(&Fu::FilterSize, &Fu::SetFilterSize), true),
            Float(QStringLiteral("FIEdgeFactor1"), QStringLiteral("Kante 1:"), 0.125, 3.0, 0.125, 3,
                  FAcc(&Fu::EdgeFactor1, &Fu::SetEdgeFactor1)),
            Float(QStringLiteral("FIEdgeFactor2"), QStringLiteral("Kante 2:"), 0.125, 3.0, 0.125, 3,
                  FAcc(&Fu::EdgeFactor2, &Fu::SetEdgeFactor2)),
        };
        using Ab = TBF_AbstractColors;
        t[bft_AbstractColors] = Join({
            {List(QStringLiteral("CBFilterSize"), QStringLiteral("Filtergröße:"), OddSizes(3, 17),
                  Acc(&Ab::FilterSize, &Ab::SetFilterSize), true)},
            ApplyRows<Ab>(),
            {List(QStringLiteral("CBShiftType"), QString(), ShiftItems,
                  Acc(&Ab::ShiftType, &Ab::SetShiftType)),
             List(QStringLiteral("CBEdgeType"), QStringLiteral("Kantenfindung:"), EdgeItems,
                  Acc(&Ab::EdgeType, &Ab::SetEdgeType)),
             Input(QStringLiteral("IISchwellwert"), QStringLiteral("Schwellwert:"), 0, 255,
                   Acc(&Ab::Schwellwert, &Ab::SetSchwellwert))},
        });
        return t;
    }();
    return table;
}

// The pipette picture of the pick buttons, 18 x 18, made once: the program's pipette picture where
// it is linked in, else drawn here.
TMyImageList* PipetteImages()
{
    // All pipette buttons share this one list. It is a child of qApp, so the application object
    // must exist before the first call, and the list is deleted along with it.
    static TMyImageList* list = [] {
        auto* images = new TMyImageList(qApp);
        images->SetWidth(18);
        images->SetHeight(18);
        QImage image(18, 18, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; without this the area around the pipette would show
        // them.
        image.fill(Qt::transparent);
        const QString own = QStringLiteral(":/images/menu/Pipette.svg");
        QSvgRenderer renderer(QFile::exists(own) ? own : QString());
        // Each branch has its own painter, which ends with the branch. Painting is therefore
        // finished before the image is handed to the bitmap below.
        if (renderer.isValid()) {
            QPainter p(&image);
            renderer.render(&p, QRectF(0, 0, 18, 18));
        } else {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(60, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 15), QPointF(11, 7));
            p.setPen(QPen(QColor(40, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8.5, 5.5), QPointF(12.5, 9.5));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40));
            p.drawEllipse(QPointF(13.5, 4.5), 3.2, 3.2);
        }
        TBitmap bitmap;
        bitmap.SetImage(image);
        TGPBitmap picture(bitmap);
        images->AddPngImage(&picture);
        return images;
    }();
    return list;
}

// Integer division truncating toward zero.
int32_t TruncDiv(int64_t A, int64_t B)
{
    return int32_t(A / B);
}

// Swaps the two-letter prefix, so TBSchwelle gives IISchwelle. Slider names must therefore start
// with a prefix of two letters, and an input row in the same frame must not use the derived name.
QString InputName(const QString& SliderName)
{
    return QStringLiteral("II") + SliderName.mid(2);
}

void SetSteps(TZoomTrackBar* Bar, TSteps Steps)
{
    switch (Steps) {
    case stFine:
        Bar->SetLineSize(1);
        Bar->SetPageSize(5);
        Bar->SetFrequency(20);
        Bar->SetTickStyle(tsNone);
        break;
    case stCoarse:
        Bar->SetLineSize(1);
        Bar->SetPageSize(16);
        Bar->SetFrequency(32);
        Bar->SetTickStyle(tsNone);
        break;
    // Arrow keys and page steps both move by 10. On the range -100 to 100 a tick distance of 50
    // marks -100, -50, 0, 50 and 100.
    case stPercent:
        Bar->SetLineSize(10);
        Bar->SetPageSize(10);
        Bar->SetFrequency(50);
        Bar->SetTickStyle(tsAuto);
        Bar->SetTickMarks(tmBottomRight);
        break;
    }
}

// The item of a list whose data is Value, -1 without one.
int32_t IndexOfData(TDataComboBox* List, int32_t Value)
{
    // The object slot of an item carries the number itself, cast to a pointer; it is never a real
    // object and must not be dereferenced or deleted.
    for (int32_t i = 0; i < List->Items().Count(); ++i)
        if (int32_t(intptr_t(List->Items().Objects(i))) == Value)
            return i;
    return -1;
}

// Paints one item of an owner-drawn list with the colours set in the list's canvas. The background
// is filled before the index is tested, so an index outside the list, such as -1 with nothing
// chosen, leaves an empty field instead of old pixels.
void DrawSizeItem(TDataComboBox* List, int32_t Index, const TRect& Rect, bool LeftAligned)
{
    TCanvas* canvas = List->Canvas();
    if (!canvas)
        return;
    QPainter* p = canvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    p->fillRect(r, ColorOf(canvas->BrushColor));
    if (Index < 0 || Index >= List->Items().Count())
        return;
    p->setPen(ColorOf(canvas->Font.Color));
    p->drawText(r.adjusted(2, 0, -2, 0),
                int((LeftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextSingleLine),
                List->Items().Strings(Index));
}

} // namespace

// From slider position to stored value. The product is formed in 64 bits and cut toward zero, so
// both signs behave alike: with factor 256 / 100, position 33 gives 84 and position -33 gives -84.
int32_t TSliderMap::Store(int32_t Pos) const
{
    return TruncDiv(int64_t(Pos + Offset) * Mul, Div);
}

// The inverse of Store: scale back first, then take off Offset. With offset 100 and 256 / 100, a
// stored 256 gives 100 - 100 = 0, the middle of the slider. Mul must not be 0 here, nor Div in
// Store.
int32_t TSliderMap::Show(int32_t Value) const
{
    if (Round)
        return int32_t(std::nearbyint(double(Value) / Mul * Div)) - Offset;
    return TruncDiv(int64_t(Value) * Div, Mul) - Offset;
}

// ---------------------------------------------------------------- the frame

TFraBildFilter::TFraBildFilter(TBildFilterTyp Kind, QWidget* AOwner) : QFrame(AOwner), FKind(Kind)
{
    // The number of the kind is part of the name, so frames of different kinds can be told apart
    // by object name.
    setObjectName(QStringLiteral("TFraBF%1").arg(int32_t(Kind)));
    Build();
}

// Defined here because TBinding is complete only in this file, and destroying the bindings held by
// unique_ptr needs the complete type.
TFraBildFilter::~TFraBildFilter() = default;

bool TFraBildFilter::HasValues() const
{
    // The range test must come first, as it guards the index into the table, which has
    // BildFilterTypCount entries.
    return FKind < BildFilterTypCount && !FrameTable()[FKind].empty();
}

// Finds a control by its row name, also inside nested panels, because findChild searches all
// levels. Null if the frame has no such control.
QWidget* TFraBildFilter::Control(const QString& Name) const
{
    // An empty name could otherwise match some unnamed child, such as a caption.
    if (Name.isEmpty())
        return nullptr;
    return findChild<QWidget*>(Name);
}

// The buttons stay owned by the frame. Rows with a plain swatch have no button and are left out.
std::vector<TImgSpeedBtn*> TFraBildFilter::Pipettes() const
{
    std::vector<TImgSpeedBtn*> buttons;
    for (const auto& b : FBindings)
        if (b->Button)
            buttons.push_back(b->Button);
    return buttons;
}

void TFraBildFilter::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ScaleDpi(8), ScaleDpi(6), ScaleDpi(8), ScaleDpi(8));
    layout->setSpacing(ScaleDpi(4));
    // Kinds without rows get a text only. They have no bindings, and SetValues returns at once for
    // them.
    if (!HasValues()) {
        auto* label = new QLabel(QStringLiteral("Keine weiteren Einstellungen notwendig."), this);
        label->setWordWrap(true);
        layout->addWidget(label);
        return;
    }
    // Nested panels: each ckCheckPanel or ckPanel opens a container until its ckEnd.
    std::vector<std::pair<QWidget*, QVBoxLayout*>> stack{{this, layout}};
    // The top of the stack is the container that receives the next row, with the frame itself at
    // the bottom. Each panel row needs exactly one ckEnd: one too many would remove the frame's
    // own entry and leave nothing for the following row.
    for (const TRow& row : FrameTable()[FKind]) {
        if (row.Kind == ckEnd) {
            stack.pop_back();
            continue;
        }
        // Copies the pair instead of referring to it, since emplace_back below may move the
        // stack's storage.
        auto [parent, into] = stack.back();
        QWidget* container = BuildRow(row, parent, into);
        if (row.Kind == ckCheckPanel || row.Kind == ckPanel) {
            auto* inner = new QVBoxLayout(container);
            const int32_t top = row.Kind == ckCheckPanel ? ScaleDpi(24) : 0;
            inner->setContentsMargins(row.Kind == ckCheckPanel ? ScaleDpi(8) : 0, top,
                                      row.Kind == ckCheckPanel ? ScaleDpi(8) : 0,
                                      row.Kind == ckCheckPanel ? ScaleDpi(6) : 0);
            inner->setSpacing(ScaleDpi(4));
            stack.emplace_back(container, inner);
        }
    }
    adjustSize();
}

// Makes the widgets of a row under Parent, adds them to Layout and connects them to the step.
// Returns the row's main widget, which Build uses as container for panel kinds; null for a label.
// The handlers capture the binding and look up FFilter when they run, so they follow each later
// SetValues without being connected again.
QWidget* TFraBildFilter::BuildRow(const TRow& Row, QWidget* Parent, QVBoxLayout* Layout)
{
    auto b = std::make_unique<TBinding>();
    b->Row = &Row;
    // The handlers keep this raw pointer. It stays valid although FBindings grows, because the
    // vector moves only the unique_ptrs, not the bindings they own.
    TBinding* bind = b.get();
    QWidget* made = nullptr;
    auto caption = [&](const QString& Text) {
        if (!Text.isEmpty())
            Layout->addWidget(new QLabel(Text, Parent));
    };
    switch (Row.Kind) {
    case ckSlider: {
        caption(Row.Caption);
        auto* line = new QHBoxLayout;
        if (!Row.Note.isEmpty())
            line->addWidget(new QLabel(Row.Note, Parent));
        bind->Slider = new TZoomTrackBar(Parent);
        bind->Slider->setObjectName(Row.Name);
        bind->Slider->SetLabelsVisible(false);
        bind->Slider->SetMin(Row.Min);
        bind->Slider->SetMax(Row.Max);
        SetSteps(bind->Slider, Row.Steps);
        // The percentage bars draw ticks and get more height for them.
        bind->Slider->setMinimumHeight(ScaleDpi(Row.Steps == stPercent ? 30 : 24));
        bind->Input = new TIntInput(Parent);
        bind->Input->setObjectName(InputName(Row.Name));
        bind->Input->SetMin(Row.Min);
        bind->Input->SetMax(Row.Max);
        bind->Input->SetIncrement(1);
        bind->Input->setFixedSize(ScaleDpi(64), ScaleDpi(22));
        line->addWidget(bind->Slider, 1);
        line->addWidget(bind->Input);
        Layout->addLayout(line);
        // The one place where a slider row writes to the step; the input beside it only moves the
        // slider.
        bind->Slider->OnScroll = [this, bind](QObject*, TScrollCode Code, int32_t& Pos) {
            // Waits for the end of a movement, so a drag writes the step and fires OnChanged once
            // and not for each position on the way.
            if (FUpdate || Code != scEndScroll || !FFilter)
                return;
            // The input shows the position while the step gets the mapped value. With Percent256,
            // position 50 reads 50 here and is stored as 128.
            bind->Input->SetValue(Pos);
            bind->Row->Field.Set(*FFilter, bind->Row->Map.Store(Pos));
            DoChanged();
        };
        bind->Input->OnChangeValue = [bind](QObject*) { bind->Slider->SetPosition(bind->Input->Value()); };
        made = bind->Slider;
        break;
    }
    case ckInput: {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(Row.Caption, Parent));
        bind->Input = new TIntInput(Parent);
        bind->Input->setObjectName(Row.Name);
        bind->Input->SetMin(Row.Min);
        bind->Input->SetMax(Row.Max);
        bind->Input->SetIncrement(1);
        bind->Input->setFixedSize(ScaleDpi(64), ScaleDpi(22));
        line->addWidget(bind->Input);
        line->addStretch(1);
        Layout->addLayout(line);
        // Without a slider there is no map, so the number goes into the step as typed.
        bind->Input->OnChangeValue = [this, bind](QObject*) {
            if (FUpdate || !FFilter)
                return;
            bind->Row->Field.Set(*FFilter, bind->Input->Value());
            DoChanged();
        };
        made = bind->Input;
        break;
    }
    case ckFloat: {
        auto* line = new QHBoxLayout;
        line->addWidget(new QLabel(Row.Caption, Parent));
        bind->Float = new TFloatInput(Parent);
        bind->Float->setObjectName(Row.Name);
        bind->Float->SetPrecision(Row.Decimals);
        bind->Float->SetMin(Row.Min / 1000.0);
        bind->Float->SetMax(Row.Max / 1000.0);
        bind->Float->SetIncrement(Row.Step);
        bind->Float->setFixedSize(ScaleDpi(72), ScaleDpi(22));
        line->addWidget(bind->Float);
        line->addStretch(1);
        Layout->addLayout(line);
        bind->Float->OnChangeValue = [this, bind](QObject*) {
            if (FUpdate || !FFilter)
                return;
            bind->Row->FloatField.Set(*FFilter, bind->Float->Value());
            DoChanged();
        };
        made = bind->Float;
        break;
    }
    case ckCheck: {
        bind->Check = new TMyCheckBox(Parent);
        bind->Check->setObjectName(Row.Name);
        bind->Check->setText(Row.Caption);
        Layout->addWidget(bind->Check);
        // toggled is also sent when code calls setChecked. That is why the FUpdate test is needed
        // while SetValues fills the frame, and why the button for the original values can reset a
        // check box and still have the step updated.
        connect(bind->Check, &QCheckBox::toggled, this, [this, bind](bool On) {
            if (FUpdate || !FFilter)
                return;
            bind->Row->Field.Set(*FFilter, On ? 1 : 0);
            DoChanged();
        });
        made = bind->Check;
        break;
    }
    case ckList:
    case ckSizeList:
    case ckKernelList: {
        caption(Row.Caption);
        bind->List = new TDataComboBox(Parent);
        bind->List->setObjectName(Row.Name);
        // Whether the items come from the registry or from the row, each one ends up with its
        // value in the object slot, so the change handler and IndexOfData need no distinction.
        if (Row.Kind == ckKernelList) {
            TStringList names;
            ConvolutionFilters.FillStrings(&names, TConvolutionFilterClass(Row.FilterClass), Row.NoneText);
            for (int32_t i = 0; i < names.Count(); ++i)
                bind->List->Items().AddObject(names.Strings(i), names.Objects(i));
        } else {
            for (const auto& [text, value] : Row.Items)
                bind->List->Items().AddObject(text, reinterpret_cast<void*>(intptr_t(value)));
        }
        if (Row.Kind == ckSizeList) {
            bind->List->SetStyle(csOwnerDrawFixed);
            TDataComboBox* list = bind->List;
            const bool left = Row.LeftAligned;
            // Captures copies of the list pointer and the flag, not the binding, as drawing needs
            // nothing else.
            bind->List->OnDrawItem = [list, left](QWidget*, int32_t Index, const TRect& R, TOwnerDrawState) {
                DrawSizeItem(list, Index, R, left);
            };
        }
        Layout->addWidget(bind->List);
        // Writes the value attached to the item, not its index. With nothing chosen the index is
        // -1 and the step keeps its value.
        bind->List->OnChange = [this, bind](QObject*) {
            if (FUpdate || !FFilter || bind->List->ItemIndex() < 0)
                return;
            bind->Row->Field.Set(*FFilter,
                                 int32_t(intptr_t(bind->List->Items().Objects(bind->List->ItemIndex()))));
            UpdatePanels();
            DoChanged();
        };
        made = bind->List;
        break;
    }
    case ckCheckPanel: {
        bind->CheckPanel = new TPelCheckPanel(Parent);
        bind->CheckPanel->setObjectName(Row.Name);
        bind->CheckPanel->SetCaption(Row.Caption);
        Layout->addWidget(bind->CheckPanel);
        // Only the flag is written. The fields of the rows inside the panel keep their values when
        // it is switched off and are still there when it is switched on again.
        bind->CheckPanel->OnChecked = [this, bind](QObject*) {
            if (FUpdate || !FFilter)
                return;
            bind->Row->Field.Set(*FFilter, bind->CheckPanel->Checked() ? 1 : 0);
            DoChanged();
        };
        made = bind->CheckPanel;
        break;
    }
    // Has no handler and no field; only UpdatePanels acts on it.
    case ckPanel: {
        bind->Panel = new TPelPanel(Parent);
        bind->Panel->setObjectName(Row.Name);
        bind->Panel->SetBevelOuter(bvNone);
        Layout->addWidget(bind->Panel);
        made = bind->Panel;
        break;
    }
    case ckPipette:
    case ckColor: {
        caption(Row.Caption);
        auto* line = new QHBoxLayout;
        if (Row.Kind == ckPipette) {
            bind->Button = new TImgSpeedBtn(Parent);
            bind->Button->setObjectName(Row.Pipette);
            // PipetteClick reads Down() to tell the start of a pick from its end, so the button
            // has to be able to stay down and to come up again on a second click.
            bind->Button->SetGroupIndex(1);
            bind->Button->SetAllowAllUp(true);
            bind->Button->DefaultSize = dsImages18;
            bind->Button->EnabledImages = PipetteImages();
            bind->Button->DisabledImages = PipetteImages();
            bind->Button->SetEnabledIndex(0);
            bind->Button->DisabledIndex = 0;
            bind->Button->setToolTip(Row.Hint);
            bind->Button->setFixedSize(ScaleDpi(28), ScaleDpi(26));
            line->addWidget(bind->Button);
            bind->Button->OnBtnUp = [this, bind](TCustomSpeedBtn*, bool) { PipetteUp(*bind); };
            bind->Button->OnClick = [this, bind](QObject*) { PipetteClick(*bind); };
        }
        bind->Swatch = new TPelColorBox(Parent);
        bind->Swatch->setObjectName(Row.Name);
        bind->Swatch->setToolTip(SwatchHint);
        // The swatch keeps its own height; its colour button sits at its right end.
        bind->Swatch->setFixedSize(ScaleDpi(150), bind->Swatch->height());
        line->addWidget(bind->Swatch);
        line->addStretch(1);
        Layout->addLayout(line);
        // The swatch passes colour, alpha and the changed flag by reference; ColorBtnClick fills
        // them in after the dialog.
        bind->Swatch->OnBtnClick = [this, bind](QObject*, TColor& C, uint8_t& A, bool& Changed) {
            ColorBtnClick(*bind, C, A, Changed);
        };
        made = bind->Swatch;
        break;
    }
    case ckRadio: {
        auto* line = new QHBoxLayout;
        bind->Radio = new TMyRadioButton(Parent);
        bind->Radio->setObjectName(Row.Name);
        bind->Radio->setText(Row.Caption);
        line->addWidget(bind->Radio);
        if (!Row.Note.isEmpty())
            line->addWidget(new QLabel(Row.Note, Parent));
        line->addStretch(1);
        Layout->addLayout(line);
        // Unlike toggled, clicked is not sent by setChecked, so SetValues does not get here and
        // FUpdate need not be tested. The button that loses its mark sends nothing either, so the
        // flag is written once per choice.
        connect(bind->Radio, &QRadioButton::clicked, this, [this, bind] {
            if (!FFilter)
                return;
            // Choosing the automatic colour ends a pick of the fixed one first.
            if (bind->Row->Min == 1)
                for (const auto& other : FBindings)
                    if (other->Button && other->Button->Down())
                        ReleasePipette(*other);
            // Written after the release above, so the picked colour is already settled when the
            // flag changes and UpdatePanels greys its panel.
            bind->Row->Field.Set(*FFilter, bind->Row->Min);
            UpdatePanels();
            DoChanged();
        });
        made = bind->Radio;
        break;
    }
    case ckLabel:
        caption(Row.Caption);
        break;
    case ckOrgValues: {
        auto* button = new QPushButton(Row.Caption, Parent);
        button->setObjectName(Row.Name);
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        line->addWidget(button);
        Layout->addLayout(line);
        // Moves the controls rather than writing the step directly, so what follows is the same as
        // for a change by hand. For the colour frame greyscale is switched off first, which
        // enables the panel before its sliders are moved.
        connect(button, &QPushButton::clicked, this, [this, bind] {
            for (const auto& [name, value] : bind->Row->Items) {
                if (auto* bar = dynamic_cast<TZoomTrackBar*>(Control(name)))
                    bar->SetPosition(value);
                else if (auto* check = dynamic_cast<QCheckBox*>(Control(name)))
                    check->setChecked(value != 0);
            }
        });
        made = button;
        break;
    }
    case ckEnd:
        break;
    }
    // Rows without an input of their own, such as labels, are recorded as well; the loops skip
    // them because all their pointers are null. The binding must be kept in any case, as the
    // handler of the original-values button reads its row.
    FBindings.push_back(std::move(b));
    return made;
}

// Connects the frame to a step and shows its values. Null disconnects it: the controls keep what
// they show, but the handlers no longer write anywhere.
void TFraBildFilter::SetValues(TBildFilterBasis* Filter)
{
    if (!HasValues())
        return;
    FFilter = Filter;
    if (!Filter)
        return;
    // Setting the controls below triggers some of their handlers. Without this flag they would
    // write converted values back into the step and report a change the user did not make.
    FUpdate = true;
    // Clears the flag on leaving the function, also when an accessor or control throws; a flag
    // left set would mute the frame for good. It runs after UpdatePanels at the end.
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FUpdate};
    for (const auto& b : FBindings) {
        const TRow& row = *b->Row;
        // Must be tested before Input, because a slider row has both and its value has to go
        // through the map.
        if (b->Slider) {
            // Both controls get the position, not the stored value: a stored 128 under Percent256
            // shows as 50 on the bar and in the input.
            const int32_t pos = row.Map.Show(row.Field.Get(*Filter));
            b->Slider->SetPosition(pos);
            b->Input->SetValue(pos);
        } else if (b->Input)
            b->Input->SetValue(row.Field.Get(*Filter));
        else if (b->Float)
            b->Float->SetValue(row.FloatField.Get(*Filter));
        else if (b->Check)
            b->Check->setChecked(row.Field.Get(*Filter) != 0);
        else if (b->List)
            b->List->SetItemIndex(IndexOfData(b->List, row.Field.Get(*Filter)));
        else if (b->CheckPanel)
            b->CheckPanel->SetChecked(row.Field.Get(*Filter) != 0);
        else if (b->Swatch)
            b->Swatch->SetGPColor(ARGB(row.Field.Get(*Filter)));
        else if (b->Radio)
            b->Radio->setChecked(row.Field.Get(*Filter) == row.Min);
    }
    // Needed here because DoChanged, which otherwise does this, is not reached while FUpdate is
    // set.
    UpdatePanels();
}

// Greys or frees the dependent panels by asking the step, not the controls, so a handler must
// write its field before calling this. Check panels are not covered, as they have no EnabledWhen.
void TFraBildFilter::UpdatePanels()
{
    if (!FFilter)
        return;
    for (const auto& b : FBindings)
        if (b->Panel && b->Row->EnabledWhen)
            b->Panel->SetEnabled(b->Row->EnabledWhen(*FFilter));
    // A check box that greys a panel: the colours of "Farben / Graustufen".
}

// Common end of the user-driven changes. The panels are brought up to date before the listener is
// called, so it finds the frame already matching the step.
void TFraBildFilter::DoChanged()
{
    UpdatePanels();
    if (OnChanged)
        OnChanged(this);
}

// Settles a pick. If the swatch holds no colour, nothing was picked and it gets the step's colour
// back; otherwise its colour goes into the step. A second call right after changes nothing more,
// because the swatch and the step agree by then.
void TFraBildFilter::PipetteUp(const TBinding& B)
{
    if (!FFilter)
        return;
    if (B.Swatch->InnerColor() == clNone)
        B.Swatch->SetGPColor(ARGB(B.Row->Field.Get(*FFilter)));
    else
        B.Row->Field.Set(*FFilter, int32_t(B.Swatch->GetGPColor()));
}

// Runs after the button has changed its state: down means a pick begins, up means it ends.
void TFraBildFilter::PipetteClick(const TBinding& B)
{
    // The colour is stored before the picker is told to stop, while the swatch still holds what
    // was picked.
    if (!B.Button->Down())
        PipetteUp(B);
    // Starting passes the button, the swatch to fill and the step; three nulls end the pick. A
    // listener must accept both forms.
    if (OnColorPicker) {
        if (B.Button->Down())
            OnColorPicker(this, B.Button, B.Swatch, FFilter);
        else
            OnColorPicker(this, nullptr, nullptr, nullptr);
    }
    DoChanged();
}

// Ends a running pick from code, in the same way as a second click by the user: the colour is
// settled, the picker gets its nulls and the change is reported. Does nothing for a plain swatch
// or a button that is already up, so callers need not check.
void TFraBildFilter::ReleasePipette(const TBinding& B)
{
    if (!B.Button || !B.Button->Down())
        return;
    // Must come first, since PipetteClick decides by the button's state; with the button still
    // down it would start a new pick.
    B.Button->SetDown(false);
    PipetteUp(B);
    PipetteClick(B);
}

// Lets the user choose the colour in a dialog. Color comes in as the swatch's present colour and,
// if the dialog is confirmed, goes out as the new one, while the step is written here.
void TFraBildFilter::ColorBtnClick(const TBinding& B, uint32_t& Color, uint8_t& Alpha, bool& Changed)
{
    // Set before any return, so a missing step or a cancelled dialog leaves the swatch as it was.
    Changed = false;
    if (!FFilter)
        return;
    // A pick still running is ended before the dialog opens; otherwise it could later overwrite
    // the colour chosen there.
    ReleasePipette(B);
    // clNone is no real colour, so the dialog starts with 0, which is black.
    TColor start = Color == clNone ? TColor(0) : Color;
    uint8_t alpha = 255;
    if (!RequestColor(start, alpha))
        return;
    Color = start;
    // These colours are always opaque; the alpha from the dialog is not used.
    Alpha = 255;
    Changed = true;
    B.Row->Field.Set(*FFilter, int32_t(ColorToARGB(start)));
    DoChanged();
}

// Makes the frame for a kind given as a number. Null if the number lies outside the chain filters,
// so callers must test the result. With an owner, Qt deletes the frame along with it; without one
// the caller has to.
TFraBildFilter* CreateBildFilterFrame(int32_t Kind, QWidget* AOwner)
{
    // Tested before the cast, so that TBildFilterTyp never receives a number outside this range.
    if (Kind < FirstChainFilterTyp || Kind > LastChainFilterTyp)
        return nullptr;
    return new TFraBildFilter(TBildFilterTyp(Kind), AOwner);
}
