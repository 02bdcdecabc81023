#pragma once

// The one-dimensional barcode field: a symbol of one of the 1D kinds with its optional
// human-readable line and EAN/UPC add-on, drawn by the own encoders or through zint with a cache.

#include "barcodes/BarCodeStuff.h"
#include "barcodes/FeldBarcodeBasis.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <memory>

class TPreviewHandle;

class QBuffer;
class TFontInfo;
class TReader;

// The values only the 1D kind stores.
class TStrichcodeWerte
{
protected:
    TBarcode1DType FBarcodeType = btEAN13;
    bool FEANNormHoehe = true;
    TTextLayout FEANVertLage = tlCenter;
    bool FHZIndikator = true;
    QString FZusText;
    bool FZusTextOben = true;
    bool FTextZeigen = true;
    bool FTextOben = false;
    float FTextAbstand = 25;
    TAlignment FTextHorzAusr = taCenter;
    bool FCheckDigit = false;
    bool FStartStop = false;
};

class TFeldStrichcode : public TFeldBarcodeKind<TStrichcodeWerte>
{
public:
    TFeldStrichcode();
    TFeldStrichcode(TLayoutBereich* Bereich, TPreviewHandle* Preview, float PosX, float PosY);
    TFeldStrichcode(CloneTag Tag, const TFeldStrichcode* Source);
    TFeldStrichcode(const TFeldStrichcode* Source, float OffsetX, float OffsetY);
    ~TFeldStrichcode() override;

    QString FeldName() const override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    bool UseDatenquelle() const override;
    void Paint(TMyGraphics* Graphics) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;

    void PaintStrichcode(TMyGraphics* Graphics, const TGPRectF& OutRect);
    // The bar area of the zint kinds, from the cache while the code data are those it holds.
    void DrawZintCode(TMyGraphics* Graphics, const QString& Data, const TGPRectF& R);
    // The line of the kind for its display text and code data (as the encoder left them).
    QString LineText(const QString& Display, const QString& Data) const;

    static QChar DPCheckDigit(const QString& Digits);
    static QChar NVECheckDigit(const QString& Digits);

    // ---- properties
    TBarcode1DType BarcodeType() const { return FBarcodeType; }
    void SetBarcodeType(TBarcode1DType Value);
    bool EANNormHoehe() const { return FEANNormHoehe; }
    void SetEANNormHoehe(bool Value) { FEANNormHoehe = Value; }
    TTextLayout EANVertLage() const { return FEANVertLage; }
    void SetEANVertLage(TTextLayout Value) { FEANVertLage = Value; }
    bool HZIndikator() const { return FHZIndikator; }
    void SetHZIndikator(bool Value) { FHZIndikator = Value; }
    const QString& ZusText() const { return FZusText; }
    void SetZusText(const QString& Value) { FZusText = Value; }
    bool ZusTextOben() const { return FZusTextOben; }
    void SetZusTextOben(bool Value) { FZusTextOben = Value; }
    bool TextZeigen() const { return FTextZeigen; }
    void SetTextZeigen(bool Value) { FTextZeigen = Value; }
    bool TextOben() const { return FTextOben; }
    void SetTextOben(bool Value) { FTextOben = Value; }
    float TextAbstand() const { return FTextAbstand; }
    void SetTextAbstand(float Value) { FTextAbstand = Value; }
    TAlignment TextHorzAusr() const { return FTextHorzAusr; }
    void SetTextHorzAusr(TAlignment Value) { FTextHorzAusr = Value; }
    bool CheckDigit() const { return FCheckDigit; }
    void SetCheckDigit(bool Value) { FCheckDigit = Value; }
    bool StartStop() const { return FStartStop; }
    void SetStartStop(bool Value) { FStartStop = Value; }

private:
    // Deletes where the buffer's type is known, so that the header can create one.
    struct TBufferDelete
    {
        void operator()(QBuffer* Buffer) const;
    };
    static std::unique_ptr<QBuffer, TBufferDelete> NewBuffer();

    std::unique_ptr<QBuffer, TBufferDelete> FBarcode = NewBuffer();

public:
    // The record after the shared field values, from file version 17 on (older ones: ReadOld).
    template <class V> static void Fields(V& v)
    {
        v(&TFeldStrichcode::FText);
        v(&TFeldStrichcode::FBarcodeType, Ordinal(Barcode1DCount - 1));
        v(&TFeldStrichcode::FEANNormHoehe);
        v(&TFeldStrichcode::FEANVertLage, Ordinal(tlBottom));
        v(&TFeldStrichcode::FHZIndikator);
        v(&TFeldStrichcode::FZusText);
        v(&TFeldStrichcode::FZusTextOben);
        v(&TFeldStrichcode::FOhneBlanks);
        v(&TFeldStrichcode::FOhneTrenner);
        v(&TFeldStrichcode::FHorzAbstand, AsBarcodeSize);
        v(&TFeldStrichcode::FVertAbstand, AsBarcodeSize);
        v(&TFeldStrichcode::FTextZeigen);
        v(&TFeldStrichcode::FTextOben);
        v(&TFeldStrichcode::FTextAbstand, AsBarcodeSize);
        v(&TFeldStrichcode::FTextHorzAusr, Ordinal(taCenter));
        v(&TFeldStrichcode::FBarColor, AsColor);
        v(&TFeldStrichcode::FBackColor, AsColor);
        v.Since(19, &TFeldStrichcode::FCheckDigit);
        v.Since(19, &TFeldStrichcode::FStartStop);
        v(&TFeldStrichcode::FFontInfo, AsOwnedRecord);
        v(&TFeldStrichcode::FUseParentFont);
    }

private:
    // The record of file versions up to 16: Integer sizes, colour references and a plain font.
    void ReadOld(TReader* Reader);
};

// The code data of a resolved text: blanks and separator characters removed as asked.
QString BarcodeCodeData(const QString& Text, bool OhneBlanks, const QString& OhneTrenner);
// An ordinal of a file inside 0..Last; else the read error.
int32_t ReadBarcodeOrdinal(TReader* Reader, int32_t Last);
// A size of a file, as an Integer or a Float; 0 for values no field can have.
float ReadBarcodeSize(TReader* Reader, bool AsInteger);
