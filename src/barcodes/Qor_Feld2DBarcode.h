#pragma once

// The two-dimensional code field: one zint symbol with its options per kind and, for the GS1 kinds,
// the human-readable plain text in one of ten layouts. The last encoding is cached.

#include "barcodes/BarCodeStuff.h"
#include "barcodes/FeldBarcodeBasis.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

#include <functional>

class TPreviewHandle;

class TFontInfo;

// The prefix lines "(AI)=Text" of the plain text, kept in Lines; every change calls OnChange.
class TGS1PrefixList
{
public:
    TGS1PrefixList(QStringList& Lines, std::function<void()> Changed) : OnChange(std::move(Changed)), FLines(Lines)
    {}
    TGS1PrefixList(const TGS1PrefixList&) = delete;
    TGS1PrefixList& operator=(const TGS1PrefixList&) = delete;

    std::function<void()> OnChange;

    const QStringList& Lines() const { return FLines; }
    int32_t Count() const { return int32_t(FLines.size()); }
    void Add(const QString& Line);
    void Put(int32_t Index, const QString& Line);
    void Delete(int32_t Index);
    void Clear();
    void SetLines(const QStringList& Lines);
    // The value of the first line whose name (before "=") is Name, compared case-insensitively.
    bool Value(const QString& Name, QString& Value) const;

private:
    void Changed();
    QStringList& FLines;
};

// The values only the 2D kind stores.
class T2DBarcodeWerte
{
public:
    enum TGS1Klartext : uint8_t
    {
        ktOhne, ktUnterEZ, ktUnterMZ, ktOberEZ, ktOberMZ, ktGeteilt, ktLinks, ktLinksTab, ktRechts, ktRechtsTab
    };

protected:
    TBarcode2DType FBarcodeType = btQRCode;
    uint8_t FHAlign = 1;
    uint8_t FVAlign = 1;
    uint8_t FQRKorrektur = 0;
    uint8_t FQRGroesse = 0;
    uint8_t FMQRKorrektur = 0;
    uint8_t FMQRVersion = 0;
    uint8_t FDMGroesse = 0;
    bool FDMNurQuadrat = false;
    uint8_t FPDFSpalten = 0;
    int8_t FPDFPziffern = -1;
    uint8_t FAztKorrektur = 0;
    uint8_t FAztGroesse = 0;
    uint8_t FC1Version = 0;
    uint8_t FMCMode = 0;
    QString FMCPrimary;
    uint8_t FGMGroesse = 0;
    uint8_t FGMKorrektur = 0;
    TGS1Klartext FGS1Klartext = ktUnterEZ;
    bool FGS1AIPraefix = false;
    QStringList FGS1AIPraefixLines;
};

class TFeld2DBarcode : public TFeldBarcodeKind<T2DBarcodeWerte>
{
public:

    TFeld2DBarcode();
    TFeld2DBarcode(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeld2DBarcode(CloneTag Tag, const TFeld2DBarcode* Source);
    TFeld2DBarcode(const TFeld2DBarcode* Source, float OffsetX, float OffsetY);
    ~TFeld2DBarcode() override;

    QString FeldName() const override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    bool UseDatenquelle() const override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    bool HasAIPraefixe() const;
    void Paint2DBarcode(TMyGraphics* Graphics, const TGPRectF& OutRect);

    // ---- steps of the painting, on the field's plain-text state
    // The encoder data of a resolved content.
    QString PrepareData(const QString& S) const;
    // The zint options of the kind on Symbol.
    void SetZintOptions(zint_symbol* Symbol) const;
    void MakeGS1DisplText(const QString& S);
    QString ExtractGS1AI(const QString& AI);
    static QString BreakBeforeAIs(const QString& Text);
    void ApplyAIPraefixe();
    void CalcGS1TabStop();
    // R: the symbol area; works on FBarcodeRect and FGS1DisplRect. True: the symbol must shrink.
    bool PlaceGS1Displ(const TGPRectF& R);
    void MakeGS1DisplPath();
    void MakeGS1DisplPathGeteilt(const TGPRectF& R);

    const QStringList& GS1DisplText() const { return FGS1DisplText; }
    void SetGS1DisplText(const QStringList& Lines) { FGS1DisplText = Lines; }
    const TGPRectF& GS1DisplRect() const { return FGS1DisplRect; }
    void SetGS1DisplRect(const TGPRectF& R) { FGS1DisplRect = R; }
    const TGPRectF& BarcodeRect() const { return FBarcodeRect; }
    void SetBarcodeRect(const TGPRectF& R) { FBarcodeRect = R; }
    float GS1TabStop() const { return FGS1TabStop; }
    // The gap between symbol and plain text: two modules of the last rendering.
    float Gap() const { return 2 * FModuleWidth; }
    void SetModuleWidth(float Value) { FModuleWidth = Value; }
    const TGPGraphicsPath* GS1DisplPath() const { return FGS1DisplPath1.get(); }

    // ---- properties
    TBarcode2DType BarcodeType() const { return FBarcodeType; }
    void SetBarcodeType(TBarcode2DType Value);
    uint8_t HAlign() const { return FHAlign; }
    void SetHAlign(uint8_t Value);
    uint8_t VAlign() const { return FVAlign; }
    void SetVAlign(uint8_t Value);
    uint8_t QRKorrektur() const { return FQRKorrektur; }
    void SetQRKorrektur(uint8_t Value);
    uint8_t QRGroesse() const { return FQRGroesse; }
    void SetQRGroesse(uint8_t Value);
    uint8_t MQRKorrektur() const { return FMQRKorrektur; }
    void SetMQRKorrektur(uint8_t Value);
    uint8_t MQRVersion() const { return FMQRVersion; }
    void SetMQRVersion(uint8_t Value);
    uint8_t DMGroesse() const { return FDMGroesse; }
    void SetDMGroesse(uint8_t Value);
    bool DMNurQuadrat() const { return FDMNurQuadrat; }
    void SetDMNurQuadrat(bool Value);
    uint8_t PDFSpalten() const { return FPDFSpalten; }
    void SetPDFSpalten(uint8_t Value);
    int8_t PDFPziffern() const { return FPDFPziffern; }
    void SetPDFPziffern(int8_t Value);
    uint8_t AztKorrektur() const { return FAztKorrektur; }
    void SetAztKorrektur(uint8_t Value);
    uint8_t AztGroesse() const { return FAztGroesse; }
    void SetAztGroesse(uint8_t Value);
    uint8_t C1Version() const { return FC1Version; }
    void SetC1Version(uint8_t Value);
    uint8_t MCMode() const { return FMCMode; }
    void SetMCMode(uint8_t Value);
    const QString& MCPrimary() const { return FMCPrimary; }
    void SetMCPrimary(const QString& Value);
    uint8_t GMGroesse() const { return FGMGroesse; }
    void SetGMGroesse(uint8_t Value);
    uint8_t GMKorrektur() const { return FGMKorrektur; }
    void SetGMKorrektur(uint8_t Value);
    TGS1Klartext GS1Klartext() const { return FGS1Klartext; }
    void SetGS1Klartext(TGS1Klartext Value);
    bool GS1AIPraefix() const { return FGS1AIPraefix; }
    void SetGS1AIPraefix(bool Value);
    // Callers edit the list; every change marks the cache stale.
    TGS1PrefixList* GS1AIPraefixe() const { return FGS1AIPraefixe.get(); }

private:
    // Deletes where the path's type is known, so that the header can create one.
    struct TPathDelete
    {
        void operator()(TGPGraphicsPath* Path) const;
    };
    using TPathPtr = std::unique_ptr<TGPGraphicsPath, TPathDelete>;
    static TPathPtr NewPath(TFillMode Mode);
    bool IsGS1Text() const;
    // The whole plain text, each line ended by CR LF.
    QString DisplJoined(qsizetype From = 0) const;

    TPathPtr FBarcodePath = NewPath(FillModeAlternate);
    TGPRectF FBarcodeRect;
    QStringList FGS1DisplText;
    TGPRectF FGS1DisplRect;
    TPathPtr FGS1DisplPath1 = NewPath(FillModeWinding);
    float FGS1TabStop = 0;
    std::unique_ptr<TGS1PrefixList> FGS1AIPraefixe =
        std::make_unique<TGS1PrefixList>(FGS1AIPraefixLines, [this] { MarkStale(); });
    // The module size of the cached symbol, for the snapping to device dots.
    float FModuleWidth = 0;
    float FModuleHeight = 0;

    // The prefix lines as one String, each line ended by CR LF.
    struct TAsLines
    {
        void Read(TReader& Reader, QStringList& Field) const;
        void Write(TWriter& Writer, const QStringList& Field) const;
    };

public:
    // The record after the shared field values; below file version 25 it ends before the font.
    template <class V> static void Fields(V& v)
    {
        v(&TFeld2DBarcode::FText);
        v(&TFeld2DBarcode::FBarcodeType, Ordinal(Barcode2DCount - 1));
        v(&TFeld2DBarcode::FOhneBlanks);
        v(&TFeld2DBarcode::FOhneTrenner);
        v(&TFeld2DBarcode::FHorzAbstand, AsBarcodeSize);
        v(&TFeld2DBarcode::FVertAbstand, AsBarcodeSize);
        v(&TFeld2DBarcode::FBarColor, AsColor);
        v(&TFeld2DBarcode::FBackColor, AsColor);
        v(&TFeld2DBarcode::FHAlign, Ordinal(2));
        v(&TFeld2DBarcode::FVAlign, Ordinal(2));
        v(&TFeld2DBarcode::FQRKorrektur, AsByte);
        v(&TFeld2DBarcode::FQRGroesse, AsByte);
        v(&TFeld2DBarcode::FMQRKorrektur, AsByte);
        v(&TFeld2DBarcode::FMQRVersion, AsByte);
        v(&TFeld2DBarcode::FDMGroesse, AsByte);
        v(&TFeld2DBarcode::FDMNurQuadrat);
        v(&TFeld2DBarcode::FPDFSpalten, AsByte);
        v(&TFeld2DBarcode::FPDFPziffern, AsByte);
        v(&TFeld2DBarcode::FAztKorrektur, AsByte);
        v(&TFeld2DBarcode::FAztGroesse, AsByte);
        v(&TFeld2DBarcode::FC1Version, AsByte);
        v(&TFeld2DBarcode::FMCMode, AsByte);
        v(&TFeld2DBarcode::FMCPrimary);
        v(&TFeld2DBarcode::FGMGroesse, AsByte);
        v(&TFeld2DBarcode::FGMKorrektur, AsByte);
        v.Since(25, &TFeld2DBarcode::FFontInfo, AsOwnedRecord);
        v.Since(25, &TFeld2DBarcode::FUseParentFont);
        v.Since(25, &TFeld2DBarcode::FGS1Klartext, Ordinal(ktRechtsTab));
        v.Since(25, &TFeld2DBarcode::FGS1AIPraefix);
        v.Since(25, &TFeld2DBarcode::FGS1AIPraefixLines, TAsLines{});
    }
};
