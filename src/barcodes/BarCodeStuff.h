// Barcode kinds, the zint wrapper and the program's own one-dimensional symbols: EAN/UPC with
// add-ons, 2 of 5, ITF-14, Code 39, Code 128 and GS1-128. Bars land on whole device dots where the
// device allows it.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <vector>

struct zint_symbol;
struct zint_vector;
class QIODevice;
class TStrings;
class TMyGraphics;
class TGPBrush;
class TGPFontInfo;
class TGPGraphicsPath;
class TGPStringFormat;

enum TBarcode1DType : uint8_t
{
    btEAN13, btEAN8, bt2of5N, bt2of5I, btC39N, btC39E, bt128B, bt128C, bt128Auto, btUPC_A, btUPC_E,
    btGS1_128, btITF_14A, btITF_14B, btITF_14C, bt2of5Std, bt2of5IATA, bt2of5Data, btCode11, btCode32,
    btCode93, btCodabar, btDatabar14, btDatabarLtd, btDatabarExt, btEAN14, btVNE, btISBN, btVZN,
    btPharamOne, btPharmaZwo, btDP_Leitcode, btDP_Identcode, btTelepenNum, btTelepenAlpha,
    btPlesseyCode, btMSIPlessey, btFlatter, btChannelCode
};
constexpr int32_t Barcode1DCount = 39;

enum TBarcode2DType : uint8_t
{
    btQRCode, btMicroQR, btDBar14Stk, btDBar14StkOmni, btDBarExpanded, btDatamatrix, btPDF417,
    btPDF417Trunc, btPDF417Micro, btAztec, btCode16k, btCode49, btCodeOne, btMaxicode, btGridMatrix,
    btGS1DataMatrix, btGS1QRCode
};
constexpr int32_t Barcode2DCount = 17;

// Display names (UTF-8), list positions and zint symbologies, indexed by ordinal.
extern const std::array<const char*, Barcode1DCount> Barcode1DNames;
extern const std::array<uint8_t, Barcode1DCount> Barcode1DOrder;
extern const std::array<int32_t, Barcode1DCount> Barcode1DSymbology;
extern const std::array<const char*, Barcode2DCount> Barcode2DNames;
extern const std::array<uint8_t, Barcode2DCount> Barcode2DOrder;
extern const std::array<int32_t, Barcode2DCount> Barcode2DSymbology;
extern const std::array<int32_t, Barcode2DCount> Barcode2DInputMode;
// True for the kinds the program's own encoders draw.
bool Barcode1DOwnEncoder(TBarcode1DType Kind);

// The names in list order, each with its ordinal as the item's object.
void FillBarcode1DTypes(TStrings& Items);
void FillBarcode2DTypes(TStrings& Items);

// Alignment of a two-dimensional symbol in its box, horizontally and vertically.
enum TSymbAlign : int32_t { saNear, saCenter, saFar };

// The vector record of a one-dimensional zint symbol: bars in modules, drawn scaled into a box.
struct TBarRecord
{
    float Width = 0;  // modules
    float Height = 0; // modules
    ARGB BGColor = 0xFFFFFFFF;
    ARGB FGColor = 0xFF000000;
    std::vector<TGPRectF> Bars;

    void Write(QIODevice& Stream) const;
    bool Read(QIODevice& Stream);
};

// Draws a record into R: the background over all of R, the bars stretched to its height.
void DrawBarRecord(TMyGraphics& Graphics, const TBarRecord& Record, const TGPRectF& R);
bool DrawBarRecord(TMyGraphics& Graphics, QIODevice& Stream, const TGPRectF& R);
// Fills the path of a two-dimensional symbol, its modules on whole device dots where they can be.
void DrawBarcodePath(TMyGraphics& Graphics, const TGPBrush* Brush, const TGPGraphicsPath* Path,
                     const TGPRectF& SymbolRect, float ModuleWidth, float ModuleHeight);

class TRenderTargetPath
{
public:
    explicit TRenderTargetPath(TGPGraphicsPath* Path) : FPath(Path) {}
    void DrawBackground() {}
    void DrawRect(float X, float Y, float Width, float Height);
    // (X, Y) is the centre; the left edge is vertical.
    void DrawHexagon(float X, float Y, float W, float H);
    void DrawRing(float X, float Y, float R, float r);
    // Hands zint's vector output over, scaled by Scale and moved to Origin.
    void Render(const zint_vector& Vector, float Scale, const TGPPointF& Origin);

private:
    TGPGraphicsPath* FPath;
};

class TBarcode
{
public:
    TBarcode();
    ~TBarcode();
    TBarcode(const TBarcode&) = delete;
    TBarcode& operator=(const TBarcode&) = delete;

    zint_symbol* ZintSymbol() const { return FZintSymbol; }
    const TGPRectF& BarRect() const { return FBarRect; }
    void SetBarRect(const TGPRectF& Value) { FBarRect = Value; }
    ARGB BGColor() const { return FBGColor; }
    void SetBGColor(ARGB Value) { FBGColor = Value; }
    ARGB FGColor() const { return FFGColor; }
    void SetFGColor(ARGB Value) { FFGColor = Value; }
    TSymbAlign SymbHAlign() const { return FSymbHAlign; }
    void SetSymbHAlign(TSymbAlign Value) { FSymbHAlign = Value; }
    TSymbAlign SymbVAlign() const { return FSymbVAlign; }
    void SetSymbVAlign(TSymbAlign Value) { FSymbVAlign = Value; }
    float ModuleWidth() const { return FModuleWidth; }
    float ModuleHeight() const { return FModuleHeight; }
    const TGPRectF& BarcodeRect() const { return FBarcodeRect; }

    // Replaces Stream's content by the symbol's record (TBarRecord). Stream keeps its content
    // when encoding fails.
    bool DrawBarcode1D(TBarcode1DType Barcode1D, const QString& Data, QIODevice& Stream, QString& Error);
    bool DrawBarcode2D(TBarcode2DType Barcode2D, const QString& Data, TGPGraphicsPath* Path, TGPRectF& OutRect,
                       QString& Error);

    static QString TranslateError(const QString& Text);
    // Symbols encoded so far, for tests of the callers' caches.
    int64_t RenderCount() const { return FRenderCount; }

private:
    bool Encode(const QString& Data, QString& Error);
    void SetupTarget();

    zint_symbol* FZintSymbol;
    TGPRectF FBarRect;
    ARGB FBGColor = 0xFFFFFFFF;
    ARGB FFGColor = 0xFF000000;
    TSymbAlign FSymbHAlign = saCenter;
    TSymbAlign FSymbVAlign = saCenter;
    float FModuleWidth = 0;
    float FModuleHeight = 0;
    TGPRectF FBarcodeRect;
    int64_t FRenderCount = 0;
};

// The program's one wrapper. Its users hold RenderLock() from setting options to reading results;
// the draw calls take it themselves.
TBarcode& GlobalBarcode();

// ---------------------------------------------------------------- whole device dots

// A run of Modules modules of width Module from Start along one world axis (Across is the other
// coordinate), with an optional gap in world units. When the device maps that axis onto one of its
// own and a module covers at least one dot, the module becomes whole dots, the gap whole modules, and
// the run starts on a dot boundary, centred in its former room.
struct TDotRun
{
    double Start = 0;
    double Module = 0;
    double Gap = 0;
    bool Snapped = false;
};
TDotRun SnapToDots(const TMyGraphics& Graphics, bool AlongX, double Start, double Across, double Module,
                   double Modules, double Gap = 0);

// ---------------------------------------------------------------- own encoders

// Element widths in modules, left to right: positive a bar, negative a space.
using TModulePattern = std::vector<int8_t>;

// True when Text has exactly N characters, all digits, the last one the check digit; with
// CheckDigit the last may be "?", replaced by the computed digit.
using TCheckRoutine = int32_t (*)(const std::vector<int32_t>& Digits);
bool ParseDigits(const QString& Text, std::vector<int32_t>& Digits, int32_t N, TCheckRoutine CheckDigit);
// GS1 modulo-10 check digit over all but the last of 8, 12, 13 or 14 digits; else -1.
int32_t EANCheckDigit(const std::vector<int32_t>& Digits);

enum TEANAddOn : int32_t { eaNone, eaTwo, eaFive };
// The standard height of the bar area for rectangle width W.
float EANNormHeight(TBarcode1DType Kind, TEANAddOn AddOn, float W);

// Module patterns of the main symbols (guards included) and the add-ons (from the start 1011).
TModulePattern EAN13Pattern(const std::vector<int32_t>& Digits);
TModulePattern EAN8Pattern(const std::vector<int32_t>& Digits);
TModulePattern UPCAPattern(const std::vector<int32_t>& Digits);
// Six UPC-E digits with the check digit of the UPC-A code.
TModulePattern UPCEPattern(const std::vector<int32_t>& Six, int32_t Check);
TModulePattern AddOnPattern(const std::vector<int32_t>& Digits);
// The six UPC-E digits of a 12-digit UPC-A code of number system 0; false when no rule applies.
bool UPCESuppress(const std::vector<int32_t>& UPCA, std::vector<int32_t>& Six);

// Digits only, else the first other character in WrongChar; Interleaved adds a leading "0" to odd texts.
bool Parse2of5Digits(QString& Text, bool Interleaved, QChar& WrongChar);
TModulePattern TwoOfFivePattern(const QString& Digits, bool Interleaved);

// Values of Code 39 without start and stop; false with the first character without a value.
bool EncodeCode39(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar);
bool EncodeCode39Ext(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar);
int32_t Code39CheckChar(const std::vector<int32_t>& Values);
// Start, the values and stop, with one-module gaps between the characters.
TModulePattern Code39Pattern(const std::vector<int32_t>& Values);

// Start, data; the check is appended by Code128Pattern.
bool EncodeCode128B(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar);
bool EncodeCode128C(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar);
// Start, FNC1 and the data as they stand; 1 too many characters, 2 a wrong character.
int32_t EncodeGS1128(const QString& Text, std::vector<int32_t>& Values, QChar& WrongChar);
int32_t Code128Checksum(const std::vector<int32_t>& Values);
// The values, their check and the stop with its final bar; no quiet zones.
TModulePattern Code128Pattern(const std::vector<int32_t>& Values);

// The form the code text of a kind takes, for the code input; empty for a kind with no fixed form.
QString CodeFormText(TBarcode1DType Kind);

// ---------------------------------------------------------------- own symbols, drawn

// Margins: what the field adds to R's width on both sides together; the size messages name the
// limits with it.
TGPRectF DrawEAN13(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                   const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, const QString& AddOn,
                   bool AddOnAbove, bool Marks, float Margins = 0);
TGPRectF DrawEAN8(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                  const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, bool Marks,
                  float Margins = 0);
TGPRectF DrawUPCA(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                  const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, const QString& AddOn,
                  bool AddOnAbove, bool Marks, float Margins = 0);
TGPRectF DrawUPCE(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                  const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, const QString& AddOn,
                  bool AddOnAbove, bool Marks, float Margins = 0);

TGPRectF Draw2of5(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                  const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, bool Interleaved);
TGPRectF DrawITF14(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                   const TGPFontInfo& FontInfo, const TGPRectF& R, QString& Code, TBarcode1DType Variant);
TGPRectF DrawCode39(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                    const TGPFontInfo& FontInfo, const TGPRectF& R, QString& Code, bool Extended,
                    bool CheckChar);
TGPRectF DrawCode128(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                     const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code, bool CharsetC);
TGPRectF DrawGS1128(TMyGraphics& Graphics, const TGPBrush* BkBrush, const TGPBrush* BarBrush,
                    const TGPFontInfo& FontInfo, const TGPRectF& R, const QString& Code);

// The texts of the message boxes.
QString TooSmallText(float Limit);
QString TooLargeText(float Limit);
QString WrongCodeText(const QString& Text);
QString NotUPCEText(const QString& Text);
QString WrongCharText(QChar Char, const QString& Text);
QString GS1SpaceText(const QString& Text);
QString TooManyCharsText();
