#include "pictures/BildFilter.h"

#include "foundation/Filer.h"
#include "foundation/Exceptions.h"
#include "pictures/BildFilterKinds.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <array>
#include <typeinfo>

namespace {

using TCreateFilter = std::unique_ptr<TBildFilterBasis> (*)(TImageInfos*);
using TReadFilter = std::unique_ptr<TBildFilterBasis> (*)(TImageInfos*, TReader&, int32_t);

template <class T> std::unique_ptr<TBildFilterBasis> Make(TImageInfos* Parent)
{
    return std::make_unique<T>(Parent);
}

template <class T>
std::unique_ptr<TBildFilterBasis> MakeRead(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
{
    auto filter = std::make_unique<T>(Parent);
    filter->Read(Reader, FileVers);
    return filter;
}

struct TKind
{
    const char16_t* Caption;
    TCreateFilter Create;
    TReadFilter Read;
};

template <class T> constexpr TKind Kind(const char16_t* Caption)
{
    return {Caption, &Make<T>, &MakeRead<T>};
}

// Indexed by TBildFilterTyp; the source and output steps are no chain filters.
const std::array<TKind, BildFilterTypCount> FilterKinds = {{
    {u"", nullptr, nullptr},
    {u"", nullptr, nullptr},
    Kind<TBF_Helligkeit>(u"Helligkeit / Kontrast"),
    Kind<TBF_Farben>(u"Farben / Graustufen"),
    Kind<TBF_Transparenz>(u"Transparenz"),
    Kind<TBF_Deckungsgrad>(u"Deckungsgrad"),
    Kind<TBF_SepiaMono>(u"Monochrome Alterung (Sepia)"),
    Kind<TBF_SepiaColor>(u"Farbige Alterung (Sepia)"),
    Kind<TBF_Emboss>(u"Relief"),
    Kind<TBF_SplitBlur>(u"Verwackelt"),
    Kind<TBF_GaussianBlur>(u"Gaußsche Unschärfe"),
    Kind<TBF_NoiseMono>(u"Graues Rauschen"),
    Kind<TBF_NoiseColor>(u"Farbiges Rauschen"),
    Kind<TBF_Mosaik>(u"Mosaik"),
    Kind<TBF_Triangle>(u"Verschmiert"),
    Kind<TBF_RippleTri>(u"Dreiecks-Kräuselung"),
    Kind<TBF_RippleTooth>(u"Sägezahn-Kräuselung"),
    Kind<TBF_RippleRandom>(u"Zufällige Kräuselung"),
    Kind<TBF_Posterize>(u"Farbverfälschung"),
    Kind<TBF_Solarise>(u"Solarisation"),
    Kind<TBF_Solarise3>(u"Solarisation (je Farbkanal)"),
    Kind<TBF_Inverse>(u"Negativ (invertieren)"),
    Kind<TBF_EdgeDetection>(u"Kanten hervorheben"),
    Kind<TBF_Cartoon>(u"Cartoon-artig"),
    Kind<TBF_OilPainting>(u"Ölgemälde"),
    Kind<TBF_ColorAverage>(u"Farbenmittelwert"),
    Kind<TBF_ColorSubstitution>(u"Farbe ersetzen"),
    Kind<TBF_SwapColors>(u"Farbkanäle tauschen / verschieben"),
    Kind<TBF_Bitonal>(u"Zweifarbig"),
    Kind<TBF_Distortion>(u"Verzeichnung"),
    Kind<TBF_Blur>(u"Verwischt"),
    Kind<TBF_Motion>(u"Bewegung"),
    Kind<TBF_HighPass>(u"Hochpass-Filter"),
    Kind<TBF_Sharpen>(u"Schärfen"),
    Kind<TBF_Soften>(u"Abschwächen"),
    Kind<TBF_DilateAndErode>(u"Dilatation (Ausdehnung) und Erosion"),
    Kind<TBF_StainedGlass>(u"Buntglas Mosaik"),
    Kind<TBF_FuzzyBlur>(u"Unscharfe Weichzeichnung"),
    Kind<TBF_AbstractColors>(u"Abstrakte Farben"),
}};

// Alphabetical by caption, but "Farbiges Rauschen" before "Farbenmittelwert".
constexpr std::array<TBildFilterTyp, 37> MenuOrder = {
    bft_Soften,         bft_AbstractColors, bft_Motion,
    bft_StainedGlass,   bft_Cartoon,        bft_Deckungsgrad,
    bft_DilateAndErode, bft_RippleTri,      bft_ColorSubstitution,
    bft_Farben,         bft_SepiaColor,     bft_NoiseColor,
    bft_ColorAverage,   bft_SwapColors,     bft_Posterize,
    bft_GaussianBlur,   bft_NoiseMono,      bft_Helligkeit,
    bft_HighPass,       bft_EdgeDetection,  bft_SepiaMono,
    bft_Mosaik,         bft_Inverse,        bft_OilPainting,
    bft_Emboss,         bft_RippleTooth,    bft_Sharpen,
    bft_Solarise,       bft_Solarise3,      bft_Transparenz,
    bft_FuzzyBlur,      bft_Triangle,       bft_SplitBlur,
    bft_Blur,           bft_Distortion,     bft_RippleRandom,
    bft_Bitonal,
};

bool IsChainKind(int32_t FilterTyp)
{
    return FilterTyp >= FirstChainFilterTyp && FilterTyp <= LastChainFilterTyp;
}

} // namespace

TBildFilterBasis::TBildFilterBasis(TImageInfos* Parent, TBildFilterTyp FilterTyp)
    : FFilterTyp(FilterTyp), FParent(Parent)
{}

TBildFilterBasis::~TBildFilterBasis() = default;

void TBildFilterBasis::Read(TReader&, int32_t) {}

void TBildFilterBasis::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FFilterTyp));
}

std::unique_ptr<TGPBitmap> TBildFilterBasis::Apply(std::unique_ptr<TGPBitmap> Bitmap)
{
    return Bitmap;
}

void TBildFilterBasis::Assign(const TBildFilterBasis& Source)
{
    if (typeid(*this) == typeid(Source))
        FFilterTyp = Source.FFilterTyp;
}

std::span<const TBildFilterTyp> BildFilterMenuOrder()
{
    return MenuOrder;
}

QString BildFilterCaption(TBildFilterTyp FilterTyp)
{
    if (FilterTyp >= BildFilterTypCount)
        return {};
    return QString::fromUtf16(FilterKinds[FilterTyp].Caption);
}

std::unique_ptr<TBildFilterBasis> CreateBildFilter(TImageInfos* Parent, int32_t FilterTyp)
{
    if (!IsChainKind(FilterTyp))
        return nullptr;
    return FilterKinds[size_t(FilterTyp)].Create(Parent);
}

std::unique_ptr<TBildFilterBasis> ReadBildFilter(TImageInfos* Parent, TReader& Reader, int32_t FileVers)
{
    const int32_t kind = int32_t(uint8_t(Reader.ReadInteger()));
    if (!IsChainKind(kind))
        throw EReadError(QString::fromUtf8("Ungültiger Eigenschaftswert"));
    return FilterKinds[size_t(kind)].Read(Parent, Reader, FileVers);
}
