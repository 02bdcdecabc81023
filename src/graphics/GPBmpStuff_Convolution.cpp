// The kernel registry and the convolution routines.
#include "graphics/GPBmpStuff.h"

#include "foundation/StringList.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>

namespace {

// Builds a registry of named convolution filters on first request and runs square kernels over
// bitmaps. ApplyConvolutionFilter sorts a filter by its dynamic type into a single pass, two
// passes in a row, or two kernels combined by magnitude. A pass reads the source and writes a new
// 32-bit ARGB bitmap: blue, green and red are weighted sums of the neighbourhood, alpha is copied,
// and the border the kernel would overhang is not written. Whole-number kernels go through integer
// sums and a lookup table, others through doubles. Several filters refer to the same kernels,
// which therefore live until the program ends.
TDyn2DArray Kernel(std::initializer_list<TDynArray> Rows)
{
    TDyn2DArray m;
    for (const TDynArray& row : Rows)
        AddMatrixRow(m, row);
    return m;
}

// A square of Side cells holding Value, with Centre in the middle.
TDyn2DArray Square(int32_t Side, float Value, float Centre)
{
    TDyn2DArray m(size_t(Side), TDynArray(size_t(Side), Value));
    // Overwrites the middle cell rather than adding to it: Square(3, -1, 8) has eight cells of -1
    // and an 8, which sum to 0. Side has to be odd for a middle to exist; 5 / 2 gives index 2.
    m[size_t(Side / 2)][size_t(Side / 2)] = Centre;
    return m;
}

// 9 x 9 with ones on the main diagonal, the other diagonal, or both.
TDyn2DArray Diagonals(bool Main, bool Other)
{
    TDyn2DArray m(9, TDynArray(9, 0.0f));
    // Both diagonals meet at [4][4]. The cell is assigned, not added to, so it stays 1 when both
    // are asked for.
    for (size_t i = 0; i < 9; ++i) {
        if (Main)
            m[i][i] = 1;
        if (Other)
            m[i][8 - i] = 1;
    }
    return m;
}

// Raw weights only. The divisor that brings a sum back to the byte range is kept in the filter
// rows, or is up to the caller of KernelTable.
struct TKernelTables
{
    TDyn2DArray Gaussian3x3 = Kernel({{1, 2, 1}, {2, 4, 2}, {1, 2, 1}});
    TDyn2DArray Gaussian5x5 =
        Kernel({{2, 4, 5, 4, 2}, {4, 9, 12, 9, 4}, {5, 12, 15, 12, 5}, {4, 9, 12, 9, 4}, {2, 4, 5, 4, 2}});
    // The products of 1 4 6 4 1 with itself, so the weights sum to 16 * 16 = 256, the divisor of
    // the "Typ 2" twins.
    TDyn2DArray Binomial5x5 =
        Kernel({{1, 4, 6, 4, 1}, {4, 16, 24, 16, 4}, {6, 24, 36, 24, 6}, {4, 16, 24, 16, 4}, {1, 4, 6, 4, 1}});
    TDyn2DArray Gaussian7x7 = Kernel({{1, 1, 2, 2, 2, 1, 1},
                                      {1, 2, 2, 4, 2, 2, 1},
                                      {2, 2, 4, 8, 4, 2, 2},
                                      {2, 4, 8, 16, 8, 4, 2},
                                      {2, 2, 4, 8, 4, 2, 2},
                                      {1, 2, 2, 4, 2, 2, 1},
                                      {1, 1, 2, 2, 2, 1, 1}});
    TDyn2DArray Kirsch1 = Kernel({{5, 5, 5}, {-3, 0, -3}, {-3, -3, -3}});
    TDyn2DArray Kirsch2 = Kernel({{5, -3, -3}, {5, 0, -3}, {5, -3, -3}});
    TDyn2DArray Laplacian3x3 = Square(3, -1, 8);
    TDyn2DArray Laplacian5x5 = Square(5, -1, 24);
    TDyn2DArray Mean3x3 = Square(3, 1, 1);
    TDyn2DArray Mean5x5 = Square(5, 1, 1);
    TDyn2DArray LowPass3x3 = Kernel({{1, 2, 1}, {2, 4, 2}, {1, 2, 1}});
    TDyn2DArray LowPass5x5 =
        Kernel({{1, 1, 1, 1, 1}, {1, 4, 4, 4, 1}, {1, 4, 12, 4, 1}, {1, 4, 4, 4, 1}, {1, 1, 1, 1, 1}});
    TDyn2DArray Prewitt1 = Kernel({{-1, 0, 1}, {-1, 0, 1}, {-1, 0, 1}});
    TDyn2DArray Prewitt2 = Kernel({{1, 1, 1}, {0, 0, 0}, {-1, -1, -1}});
    TDyn2DArray Sharpen3x3 = Kernel({{-1, -2, -1}, {2, 4, 2}, {1, 2, 1}});
    TDyn2DArray Sobel1 = Kernel({{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}});
    TDyn2DArray Sobel2 = Kernel({{1, 2, 1}, {0, 0, 0}, {-1, -2, -1}});
};

const TKernelTables& Tables()
{
    // Built on the first call, with the language guarding against two threads building it at once.
    // Filters and callers keep references into it, so its matrices must not be changed or replaced
    // afterwards.
    static const TKernelTables tables;
    return tables;
}

// One registry entry: the values of the filter table.
struct TFilterRow
{
    // The brace lists in CreateFilters fill these fields by position. Type comes before Class
    // here, while the filter constructors pass Class first.
    TConvolutionFilterType Type;
    TConvolutionFilterClass Class;
    // UTF-8 text with characters such as × and °, hence the fromUtf8 in the constructors.
    const char* Name;
    float Factor;
    float Bias;
    bool Grey;
};

class TPlainFilter final : public TGPConvolutionFilterBase
{
public:
    template <class K> TPlainFilter(const TFilterRow& Row, K&& Matrix) : TGPConvolutionFilterBase(Row.Class, Row.Type)
    {
        FFilterName = QString::fromUtf8(Row.Name);
        FFactor = Row.Factor;
        FBias = Row.Bias;
        FGrayScale = Row.Grey;
        // K is a reference type only when the caller passed a named matrix, as with the entries of
        // Tables(). A kernel built in the call arrives as a temporary and is moved into OwnKernel
        // instead.
        if constexpr (std::is_lvalue_reference_v<K>)
            ShareKernel(Matrix);
        else
            OwnKernel(std::move(Matrix));
    }
};

// Takes no bias from its row, and Convolution2Matrix accepts neither factor nor bias. The rows
// registered with this class all have factor 1 and bias 0, so the table and the result agree.
class TTwoKernelFilter final : public TGPConvolutionFilter2Matrix
{
public:
    TTwoKernelFilter(const TFilterRow& Row, const TDyn2DArray& First, const TDyn2DArray& Second)
        : TGPConvolutionFilter2Matrix(Row.Class, Row.Type)
    {
        FFilterName = QString::fromUtf8(Row.Name);
        FFactor = Row.Factor;
        FGrayScale = Row.Grey;
        ShareKernel(First);
        // Only the address is kept, so Second must outlive the filter; the registry passes entries
        // of Tables().
        FMatrix2 = &Second;
    }
};

// Factor and kernel of the row belong to the first pass. The second pass is another filter,
// referred to and not owned, which brings its own kernel, factor and bias.
class TTwinFilter final : public TGPConvolutionTwinFilter
{
public:
    TTwinFilter(const TFilterRow& Row, const TDyn2DArray& First, const TGPConvolutionFilterBase* Second)
        : TGPConvolutionTwinFilter(Row.Class, Row.Type)
    {
        FFilterName = QString::fromUtf8(Row.Name);
        FFactor = Row.Factor;
        FGrayScale = Row.Grey;
        ShareKernel(First);
        FFilter2 = Second;
    }
};

} // namespace

TGPConvolutionFilterBase::TGPConvolutionFilterBase(TConvolutionFilterClass FilterClass,
                                                   TConvolutionFilterType FilterType)
    : FFilterClass(FilterClass), FFilterType(FilterType)
{}

// Accepts a row of any length; a matrix that does not come out square is turned away later by
// Usable.
void AddMatrixRow(TDyn2DArray& Matrix, const TDynArray& Row)
{
    Matrix.push_back(Row);
}

// ---------------------------------------------------------------- registry

struct TGPConvolutionFilters::TData
{
    std::once_flag Filled;
    // Ordered by type value. The filters are held by pointer, so the addresses given out by
    // GetFilter and kept by the twins stay valid for as long as the registry does.
    std::map<TConvolutionFilterType, std::unique_ptr<TGPConvolutionFilterBase>> Filters;
};

TGPConvolutionFilters::TGPConvolutionFilters() : FData(std::make_unique<TData>()) {}

// Defaulted here, where TData is a complete type, because the unique_ptr needs that to delete it.
TGPConvolutionFilters::~TGPConvolutionFilters() = default;

// Runs once, under the Filled flag. It must read the pool directly and not through GetFilter or
// FillStrings, since they would enter call_once on the same flag again while it is still busy.
void TGPConvolutionFilters::CreateFilters() const
{
    const TKernelTables& t = Tables();
    auto& pool = FData->Filters;
    auto add = [&](std::unique_ptr<TGPConvolutionFilterBase> filter) {
        const TConvolutionFilterType type = filter->FilterType();
        // A second filter of the same type would replace and destroy the first, leaving a twin
        // that points to it with a dangling pointer. Each type is therefore added once.
        pool[type] = std::move(filter);
    };
    auto plain = [&](const TFilterRow& row, auto&& matrix) {
        // The forward keeps the difference between a named matrix and a temporary. Without it a
        // kernel built in place would reach TPlainFilter as an lvalue and take the ShareKernel
        // branch.
        add(std::make_unique<TPlainFilter>(row, std::forward<decltype(matrix)>(matrix)));
    };

    // Five weights of 0.2 sum to 1, so no factor is needed. As the one kernel here with fractional
    // weights, it is computed by ConvolveDouble.
    plain({cftBlur3x3, cfcBlur, "3×3 - Filter", 1, 0, false},
          Kernel({{0, 0.2f, 0}, {0.2f, 0.2f, 0.2f}, {0, 0.2f, 0}}));
    // Thirteen ones and a factor of 1/13 leave an evenly coloured area unchanged. The Gaussian
    // rows work alike: their weights sum to 16 and 159.
    plain({cftBlur5x5, cfcBlur, "5×5 - Filter", 1.0f / 13, 0, false},
          Kernel({{0, 0, 1, 0, 0}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 1, 0}, {0, 0, 1, 0, 0}}));
    plain({cftGaussian3x3, cfcGaussian, "3×3 - Filter", 1.0f / 16, 0, false}, t.Gaussian3x3);
    plain({cftGaussian5x5, cfcGaussian, "5×5 - Filter", 1.0f / 159, 0, false}, t.Gaussian5x5);

    plain({cftMotion, cfcMotion, "Standardfilter", 1.0f / 18, 0, false}, Diagonals(true, true));
    plain({cftMotionLeftToRight, cfcMotion, "Von Links nach Rechts", 1.0f / 9, 0, false}, Diagonals(true, false));
    plain({cftMotionRightToLeft, cfcMotion, "Von Rechts nach Links", 1.0f / 9, 0, false}, Diagonals(false, true));

    // Weights summing to 0 turn an evenly coloured area black and leave only differences; negative
    // results are clamped to 0.
    plain({cftEdgeDetection, cfcEdge, "Einfacher Filter", 1, 0, false}, Square(3, -1, 8));
    plain({cftHEdgeDetection, cfcEdge, "Horizontaler Filter", 1, 0, false},
          Kernel({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {-1, -1, 2, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    plain({cftVEdgeDetection, cfcEdge, "Vertikaler Filter", 1, 0, false},
          Kernel({{0, 0, -1, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, 4, 0, 0}, {0, 0, -1, 0, 0}, {0, 0, -1, 0, 0}}));
    plain({cftEdgeDetection45, cfcEdge, "45° Filter", 1, 0, false},
          Kernel({{-1, 0, 0, 0, 0}, {0, -2, 0, 0, 0}, {0, 0, 6, 0, 0}, {0, 0, 0, -2, 0}, {0, 0, 0, 0, -1}}));
    plain({cftEdgeDetectionTLBR, cfcEdge, "-45° Filter", 1, 0, false}, Kernel({{-5, 0, 0}, {0, 0, 0}, {0, 0, 5}}));

    // The emboss weights sum to 0 and the bias lifts that to 128, so an even area turns mid-grey
    // while slopes get lighter or darker according to their direction.
    plain({cftEmboss, cfcEmboss, "Einfacher Filter", 1, 128, false}, Kernel({{2, 0, 0}, {0, -1, 0}, {0, 0, -1}}));
    plain({cftEmboss45, cfcEmboss, "45° Filter", 1, 128, false}, Kernel({{-1, -1, 0}, {-1, 0, 1}, {0, 1, 1}}));
    plain({cftEmbossTLBR, cfcEmboss, "-45° Filter", 1, 128, false}, Kernel({{-1, 0, 0}, {0, 0, 0}, {0, 0, 1}}));
    plain({cftIntenseEmboss, cfcEmboss, "Intensiv", 1, 128, false},
          Kernel({{-1, -1, -1, -1, 0}, {-1, -1, -1, 0, 1}, {-1, -1, 0, 1, 1}, {-1, 0, 1, 1, 1}, {0, 1, 1, 1, 1}}));

    // The centre 12 cancels the surrounding -12, so an even area gives 0 / 16 + 128 = 128.
    plain({cftHighPass3x3, cfcHighPass, "HighPass3×3Filter", 1.0f / 16, 128, false},
          Kernel({{-1, -2, -1}, {-2, 12, -2}, {-1, -2, -1}}));

    // Eight times -1 plus 9 is 1: even areas keep their value and differences from the neighbours
    // are amplified.
    plain({cftSharpen, cfcSharpen, "Standardfilter", 1, 0, false}, Square(3, -1, 9));
    plain({cftSharpen3x3, cfcSharpen, "3×3 - Filter A", 1, 0, false}, Kernel({{0, -1, 0}, {-1, 5, -1}, {0, -1, 0}}));
    plain({cftSharpen3x3Factor, cfcSharpen, "3×3 - Filter B", 1.0f / 3, 0, false},
          Kernel({{0, -2, 0}, {-2, 11, -2}, {0, -2, 0}}));
    plain({cftSharpen5x5, cfcSharpen, "5×5 - Filter", 1.0f / 8, 0, false},
          Kernel({{-1, -1, -1, -1, -1}, {-1, 2, 2, 2, -1}, {-1, 2, 8, 2, 1}, {-1, 2, 2, 2, -1}, {-1, -1, -1, -1, -1}}));
    plain({cftIntenseSharpen, cfcSharpen, "Intensiv", 1, 0, false}, Square(3, 1, -7));

    plain({cftSoften, cfcSoften, "SoftenFilter", 1.0f / 8, 0, false}, Square(3, 1, 1));

    plain({cftLaplacian3x3Filter, cfcEdge, "Laplace 3×3 - Filter", 1, 0, false}, t.Laplacian3x3);
    plain({cftLaplacian3x3FilterGray, cfcEdge, "Laplace 3×3 - Filter (Graustufen)", 1, 0, true}, t.Laplacian3x3);
    plain({cftLaplacian5x5Filter, cfcEdge, "Laplace 5×5 - Filter", 1, 0, false}, t.Laplacian5x5);
    plain({cftLaplacian5x5FilterGray, cfcEdge, "Laplace 5×5 - Filter (Graustufen)", 1, 0, true}, t.Laplacian5x5);
    plain({cftLaplacianOfGaussianFilter, cfcEdge, "Laplacian of Gaussian", 1, 0, true},
          Kernel({{0, 0, -1, 0, 0}, {0, -1, -2, -1, 0}, {-1, -2, 16, -2, -1}, {0, -1, -2, -1, 0}, {0, 0, -1, 0, 0}}));

    // The twins' second pass is the registry's Laplace filter, created just above.
    const TGPConvolutionFilterBase* laplace3 = pool.at(cftLaplacian3x3Filter).get();
    // Both lookups use at(), which throws if the entry is absent, so the Laplace rows have to stay
    // above the twins.
    const TGPConvolutionFilterBase* laplace5 = pool.at(cftLaplacian5x5Filter).get();
    auto twin = [&](const TFilterRow& row, const TDyn2DArray& first, const TGPConvolutionFilterBase* second) {
        add(std::make_unique<TTwinFilter>(row, first, second));
    };
    twin({cftLaplacian3x3OfGaussian3x3Filter, cfcEdge, "Laplacian 3×3 of Gaussian 3×3", 1.0f / 16, 0, true},
         t.Gaussian3x3, laplace3);
    twin({cftLaplacian3x3OfGaussian5x5Filter1, cfcEdge, "Laplacian 3×3 of Gaussian 5×5 (Typ 1)", 1.0f / 159, 0, true},
         t.Gaussian5x5, laplace3);
    twin({cftLaplacian3x3OfGaussian5x5Filter2, cfcEdge, "Laplacian 3×3 of Gaussian 5×5 (Typ 2)", 1.0f / 256, 0, true},
         t.Binomial5x5, laplace3);
    twin({cftLaplacian5x5OfGaussian3x3Filter, cfcEdge, "Laplacian 5×5 of Gaussian 3×3", 1.0f / 16, 0, true},
         t.Gaussian3x3, laplace5);
    twin({cftLaplacian5x5OfGaussian5x5Filter1, cfcEdge, "Laplacian 5×5 of Gaussian 5×5 (Typ 1)", 1.0f / 159, 0, true},
         t.Gaussian5x5, laplace5);
    twin({cftLaplacian5x5OfGaussian5x5Filter2, cfcEdge, "Laplacian 5×5 of Gaussian 5×5 (Typ 2)", 1.0f / 256, 0, true},
         t.Binomial5x5, laplace5);

    auto two = [&](const TFilterRow& row, const TDyn2DArray& first, const TDyn2DArray& second) {
        add(std::make_unique<TTwoKernelFilter>(row, first, second));
    };
    two({cftSobel3x3Filter, cfcEdge, "Sobel 3×3 - Filter", 1, 0, false}, t.Sobel1, t.Sobel2);
    two({cftSobel3x3FilterGray, cfcEdge, "Sobel 3×3 - Filter (Graustufen)", 1, 0, true}, t.Sobel1, t.Sobel2);
    two({cftPrewittFilter, cfcEdge, "Prewitt - Filter", 1, 0, false}, t.Prewitt1, t.Prewitt2);
    two({cftPrewittFilterGray, cfcEdge, "Prewitt - Filter (Graustufen)", 1, 0, true}, t.Prewitt1, t.Prewitt2);
    two({cftKirschFilter, cfcEdge, "Kirsch - Filter", 1, 0, false}, t.Kirsch1, t.Kirsch2);
    two({cftKirschFilterGray, cfcEdge, "Kirsch - Filter (Graustufen)", 1, 0, true}, t.Kirsch1, t.Kirsch2);
}

const TGPConvolutionFilterBase* TGPConvolutionFilters::GetFilter(TConvolutionFilterType FilterType) const
{
    // The first caller fills the map while others wait; afterwards it is only read, so lookups
    // take no lock. A type without an entry, including a byte that names none, gives null.
    std::call_once(FData->Filled, [this] { CreateFilters(); });
    const auto it = FData->Filters.find(FilterType);
    return it == FData->Filters.end() ? nullptr : it->second.get();
}

void TGPConvolutionFilters::FillStrings(TStrings* Strings, TConvolutionFilterClass FClass,
                                        const QString& NoneFilter) const
{
    if (!Strings)
        return;
    std::call_once(FData->Filled, [this] { CreateFilters(); });
    // Whatever the list held is dropped, even if no filter turns out to belong to the class.
    Strings->Clear();
    // The object slot carries the type's number cast to a pointer, not an address: it has to be
    // cast back and never dereferenced or deleted. For cftNone that number is 0, a null pointer.
    if (!NoneFilter.isEmpty())
        Strings->AddObject(NoneFilter, reinterpret_cast<void*>(intptr_t(cftNone)));
    // Follows the type values, not the order of creation: the 45° edge filter (9) is listed before
    // the horizontal one (10), although it is added after it.
    for (const auto& [type, filter] : FData->Filters)
        if (filter->FilterClass() == FClass)
            Strings->AddObject(filter->FilterName(), reinterpret_cast<void*>(intptr_t(type)));
}

namespace {
TGPConvolutionFilters& Registry()
{
    static TGPConvolutionFilters registry;
    return registry;
}
} // namespace

// Binding this creates an empty registry; filters and kernels wait for the first lookup. The
// binding happens during static initialisation, so static initialisers in other sources cannot
// rely on it yet.
TGPConvolutionFilters& ConvolutionFilters = Registry();

// ---------------------------------------------------------------- the routines

namespace {

// Holds a lock on the whole bitmap for the length of a scope. Data and Row mean something only
// while Ok is true, and the bitmap must outlive this object.
struct TLocked
{
    TGPBitmap* Bitmap = nullptr;
    TBitmapData Data;
    bool Ok = false;

    TLocked(TGPBitmap* B, uint32_t Mode) : Bitmap(B)
    {
        // A null or empty bitmap is never locked and leaves Ok false. Within the struct a plain Ok
        // is the member, so the library's status has to be written ::Ok.
        if (B && B->GetWidth() > 0 && B->GetHeight() > 0)
            Ok = B->LockBits(TGPRect{0, 0, int32_t(B->GetWidth()), int32_t(B->GetHeight())}, Mode,
                             PixelFormat32bppARGB, Data) == ::Ok;
    }
    ~TLocked()
    {
        if (Ok)
            Bitmap->UnlockBits(Data);
    }
    // A copy would unlock the same data a second time.
    TLocked(const TLocked&) = delete;
    TLocked& operator=(const TLocked&) = delete;

    const uint8_t* Row(int32_t Y) const { return GetScanLine(Data, Y); }
    uint8_t* Row(int32_t Y) { return GetScanLine(Data, Y); }
};

uint8_t RoundClamp(double Value)
{
    // NaN and the infinities end at the clamp like every other value.
    if (!(Value > 0))
        return 0;
    if (Value >= 255)
        return 255;
    return uint8_t(std::nearbyint(Value));
}

// Decides whether the integer path may be used. NaN fails the comparison with its own truncation,
// infinity fails the limit, and the limit keeps a single tap to at most 255 * 65536 = 16711680.
bool Integral(const TDyn2DArray& Matrix)
{
    for (const TDynArray& row : Matrix)
        for (float k : row)
            if (k != std::trunc(k) || std::abs(k) > 65536)
                return false;
    return true;
}

// The inner pixels, each channel factor * S + bias with S in double.
void ConvolveDouble(const TLocked& Src, TLocked& Dst, const TDyn2DArray& K, double Factor, double Bias)
{
    const int32_t w = int32_t(Src.Data.Width), h = int32_t(Src.Data.Height);
    // r is the reach of the kernel to each side: 1 for 3 cells, 4 for 9.
    const int32_t n = int32_t(K.size()), r = (n - 1) / 2;
    // Stays r pixels away from every edge so that no neighbour lies outside the bitmap. If the
    // picture is too small the loops do not run: with r = 2 and a width of 4, x would go from 2 to
    // below 2.
    for (int32_t y = r; y < h - r; ++y) {
        uint8_t* out = Dst.Row(y);
        for (int32_t x = r; x < w - r; ++x) {
            double s[3] = {0, 0, 0};
            for (int32_t i = -r; i <= r; ++i) {
                const uint8_t* src = Src.Row(y + i);
                // The kernel is laid on as written, not mirrored: row 0 weighs the pixels above,
                // column 0 those to the left. Mirroring would reverse the directional kernels such
                // as emboss.
                const TDynArray& kr = K[size_t(r + i)];
                for (int32_t j = -r; j <= r; ++j) {
                    const double k = kr[size_t(r + j)];
                    const uint8_t* p = src + 4 * (x + j);
                    s[0] += p[0] * k;
                    s[1] += p[1] * k;
                    s[2] += p[2] * k;
                }
            }
            uint8_t* q = out + 4 * x;
            for (int32_t c = 0; c < 3; ++c)
                q[c] = RoundClamp(Factor * s[c] + Bias);
            q[3] = Src.Row(y)[4 * x + 3];
        }
    }
}

// Acc[i] += K * Src[i]: the loops of the integer convolution, vectorised, with a wider
// variant for processors that have it. Kernels without negative weights whose sums stay
// below 2^16 take the narrower sums. Sanitized builds take the one variant: the variant picker
// runs before the sanitizer's runtime is up.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__) \
    && !defined(__SANITIZE_THREAD__)
#define QOR_VECTOR_LOOP __attribute__((target_clones("avx2", "default"), optimize("tree-vectorize")))
#else
#define QOR_VECTOR_LOOP
#endif
QOR_VECTOR_LOOP void AddTap(int32_t* __restrict Acc, const uint8_t* __restrict Src, int32_t N, int32_t K)
{
    for (int32_t i = 0; i < N; ++i)
        Acc[i] += K * int32_t(Src[i]);
}

// Chosen by ConvolveRows<uint16_t>. The cast back would wrap at 65536, but ConvolveInteger takes
// this path only if the largest possible sum is at most 65535 and no weight is negative, so
// partial sums fit as well.
QOR_VECTOR_LOOP void AddTap(uint16_t* __restrict Acc, const uint8_t* __restrict Src, int32_t N, int32_t K)
{
    const uint16_t k = uint16_t(K);
    for (int32_t i = 0; i < N; ++i)
        Acc[i] = uint16_t(Acc[i] + k * uint16_t(Src[i]));
}

// One non-zero kernel cell: Dy in rows, Offset in bytes. The top left cell of a 3 x 3 kernel has
// Dy -1 and Offset -4, one pixel of four bytes to the left.
struct TTap
{
    int32_t Dy, Offset, Weight;
};

// Row by row, in pieces that keep the sums in the first-level cache.
template <class TSum>
void ConvolveRows(const TLocked& Src, TLocked& Dst, const std::vector<TTap>& Taps, int32_t r, int32_t Span,
                  const uint8_t* Lut, int32_t Low)
{
    // Has to stay a multiple of 4 so that each piece starts at a blue byte and holds whole pixels.
    // A Span of 10000 bytes is done as 4096, 4096 and 1808.
    constexpr int32_t kPiece = 4096;
    std::vector<TSum> acc(static_cast<size_t>(kPiece));
    const int32_t h = int32_t(Src.Data.Height);
    for (int32_t y = r; y < h - r; ++y) {
        const uint8_t* alpha = Src.Row(y) + 4 * r + 3;
        uint8_t* out = Dst.Row(y) + 4 * r;
        for (int32_t p0 = 0; p0 < Span; p0 += kPiece) {
            const int32_t n = std::min(kPiece, Span - p0);
            std::fill_n(acc.data(), n, TSum(0));
            // Each tap adds a shifted stretch of a source row to all sums at once, bytes of
            // different channels side by side; the multiple-of-4 offset keeps blue with blue.
            for (const TTap& tap : Taps)
                AddTap(acc.data(), Src.Row(y + tap.Dy) + 4 * r + tap.Offset + p0, n, tap.Weight);
            // Sums were formed for the alpha bytes too, but they are not looked up: alpha comes
            // from the source pixel.
            for (int32_t i = 0; i < n; i += 4) {
                out[p0 + i] = Lut[int32_t(acc[size_t(i)]) - Low];
                out[p0 + i + 1] = Lut[int32_t(acc[size_t(i) + 1]) - Low];
                out[p0 + i + 2] = Lut[int32_t(acc[size_t(i) + 2]) - Low];
                out[p0 + i + 3] = alpha[p0 + i];
            }
        }
    }
}

// The same result for integer kernels: the sums are exact in 32 bits, and a table
// per sum gives the rounded value of the double formula.
void ConvolveInteger(const TLocked& Src, TLocked& Dst, const TDyn2DArray& K, double Factor, double Bias)
{
    const int32_t w = int32_t(Src.Data.Width);
    const int32_t n = int32_t(K.size()), r = (n - 1) / 2;
    std::vector<TTap> taps;
    // The extremes a sum can reach when every channel under a negative, or positive, weight is
    // 255. The 3 x 3 Laplace kernel gives -2040 and 2040, hence a table of 4081 entries with sum 0
    // at index 2040.
    int32_t low = 0, high = 0;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = 0; j < n; ++j) {
            const int32_t k = int32_t(K[size_t(i)][size_t(j)]);
            if (k == 0)
                continue;
            taps.push_back({i - r, 4 * (j - r), k});
            (k < 0 ? low : high) += 255 * k;
        }
    std::vector<uint8_t> table(size_t(high - low + 1));
    // Rounding is done once per possible sum instead of per pixel. For the 3 x 3 Gaussian a sum of
    // 1000 gives 1000 / 16 = 62.5, stored as 62.
    for (int32_t s = low; s <= high; ++s)
        table[size_t(s - low)] = RoundClamp(Factor * double(s) + Bias);
    // Bytes of a row that get a result. Zero or negative for a picture narrower than the kernel,
    // in which case no piece is processed.
    const int32_t span = 4 * (w - 2 * r);
    // The 5 x 5 binomial kernel just fits the narrow sums with 255 * 256 = 65280. Any negative
    // weight makes low negative and needs the signed 32-bit ones.
    if (low == 0 && high <= 0xFFFF)
        ConvolveRows<uint16_t>(Src, Dst, taps, r, span, table.data(), low);
    else
        ConvolveRows<int32_t>(Src, Dst, taps, r, span, table.data(), low);
}

// The passes need a middle cell, so an odd side, and index every row up to that side, so rows of
// equal length.
bool Usable(const TDyn2DArray& K)
{
    if (K.empty() || K.size() % 2 == 0)
        return false;
    for (const TDynArray& row : K)
        if (row.size() != K.size())
            return false;
    return true;
}

// Takes only the size from the source; the format is 32-bit ARGB whatever the source has.
std::unique_ptr<TGPBitmap> NewLike(const TGPBitmap* Bitmap)
{
    return std::make_unique<TGPBitmap>(int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight()),
                                       PixelFormat32bppARGB);
}

} // namespace

std::unique_ptr<TGPBitmap> Convolution(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix, float Factor,
                                       float Bias)
{
    // With no bitmap or an unusable matrix the argument itself is handed back unchanged. Otherwise
    // the source is consumed and a different bitmap is returned.
    if (!Bitmap || !Usable(Matrix))
        return Bitmap;
    auto result = NewLike(Bitmap.get());
    {
        // Source and target have to be separate bitmaps, since later pixels still read neighbours
        // that have already been computed. The block ends both locks before the result is
        // returned.
        const TLocked src(Bitmap.get(), ImageLockModeRead);
        TLocked dst(result.get(), ImageLockModeRead | ImageLockModeWrite);
        if (src.Ok && dst.Ok) {
            if (Integral(Matrix))
                ConvolveInteger(src, dst, Matrix, Factor, Bias);
            else
                ConvolveDouble(src, dst, Matrix, Factor, Bias);
        }
    }
    return result;
}

std::unique_ptr<TGPBitmap> Convolution2Matrix(std::unique_ptr<TGPBitmap> Bitmap, const TDyn2DArray& Matrix,
                                              const TDyn2DArray& Matrix2)
{
    // One radius serves both kernels, so they have to be of the same size.
    if (!Bitmap || !Usable(Matrix) || Matrix2.size() != Matrix.size() || !Usable(Matrix2))
        return Bitmap;
    auto result = NewLike(Bitmap.get());
    {
        const TLocked src(Bitmap.get(), ImageLockModeRead);
        TLocked dst(result.get(), ImageLockModeRead | ImageLockModeWrite);
        if (!src.Ok || !dst.Ok)
            return result;
        const int32_t w = int32_t(src.Data.Width), h = int32_t(src.Data.Height);
        const int32_t r = (int32_t(Matrix.size()) - 1) / 2;
        for (int32_t y = r; y < h - r; ++y)
            for (int32_t x = r; x < w - r; ++x) {
                double s1[3] = {0, 0, 0}, s2[3] = {0, 0, 0};
                for (int32_t i = -r; i <= r; ++i)
                    for (int32_t j = -r; j <= r; ++j) {
                        const uint8_t* p = src.Row(y + i) + 4 * (x + j);
                        const double k1 = Matrix[size_t(r + i)][size_t(r + j)];
                        const double k2 = Matrix2[size_t(r + i)][size_t(r + j)];
                        for (int32_t c = 0; c < 3; ++c) {
                            s1[c] += p[c] * k1;
                            s2[c] += p[c] * k2;
                        }
                    }
                uint8_t* q = dst.Row(y) + 4 * x;
                // Joins the two sums as the length of a vector, which drops their signs: 30 and
                // -40 give sqrt(900 + 1600) = 50.
                for (int32_t c = 0; c < 3; ++c)
                    q[c] = RoundClamp(std::sqrt(s1[c] * s1[c] + s2[c] * s2[c]));
                q[3] = src.Row(y)[4 * x + 3];
            }
    }
    return result;
}

// Takes the filter by reference, so a null from GetFilter has to be caught by the caller.
std::unique_ptr<TGPBitmap> ApplyConvolutionFilter(std::unique_ptr<TGPBitmap> Bitmap,
                                                  const TGPConvolutionFilterBase& Filter)
{
    if (!Bitmap)
        return Bitmap;
    // Comes before the branches so that every kernel, including both of a two-kernel filter, works
    // on the converted picture.
    if (Filter.GrayScale())
        GrayscaleMaxAlpha(Bitmap.get(), 255);
    if (const auto* two = dynamic_cast<const TGPConvolutionFilter2Matrix*>(&Filter))
        return Convolution2Matrix(std::move(Bitmap), two->Matrix(), two->Matrix2());
    auto result = Convolution(std::move(Bitmap), Filter.Matrix(), Filter.Factor(), Filter.Bias());
    // The second pass reads the first one's output, already rounded and clamped to bytes. It goes
    // straight to Convolution, so the second filter's own GrayScale setting is not consulted.
    if (const auto* twin = dynamic_cast<const TGPConvolutionTwinFilter*>(&Filter); twin && twin->Filter2())
        return Convolution(std::move(result), twin->Filter2()->Matrix(), twin->Filter2()->Factor(),
                           twin->Filter2()->Bias());
    return result;
}

// Returns bare weights without a factor: the 5 x 5 Gaussian, for example, still has to be divided
// by 159. The reference points into the shared tables and is not the caller's to free.
const TDyn2DArray& KernelTable(TSmoothingFilterType FilterType)
{
    const TKernelTables& t = Tables();
    switch (FilterType) {
    case sftGaussian3x3: return t.Gaussian3x3;
    case sftGaussian5x5: return t.Gaussian5x5;
    case sftGaussian7x7: return t.Gaussian7x7;
    case sftMean3x3: return t.Mean3x3;
    case sftMean5x5: return t.Mean5x5;
    case sftLowPass3x3: return t.LowPass3x3;
    case sftLowPass5x5: return t.LowPass5x5;
    default: return t.Sharpen3x3;
    }
}
