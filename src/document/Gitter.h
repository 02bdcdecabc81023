// The snap grid of a page: dotted help lines that fields are captured by, and a finer
// raster that moved fields jump along. Lengths in tenths of a millimetre.
#pragma once

#include "document/FeldBasis.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TDesignWindow;
class TGPPen;
class TLayoutBereich;
class TMyGraphics;
class TReader;
class TWriter;

// a mod s on hundredths of a unit; the sign follows a.
float RasterRest(float a, float s);

class TGitter
{
public:
    explicit TGitter(bool Sichtbar);
    ~TGitter();
    TGitter(const TGitter&) = delete;
    TGitter& operator=(const TGitter&) = delete;

    void Clear();
    // Every persistent value; not the pens, not the visibility Clear restores.
    void Assign(const TGitter& Source);
    std::unique_ptr<TGitter> Clone() const;
    // Spacings below the dialog's minimum take that minimum, non-finite ones 50.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // A spacing stored as a Float: below Minimum it takes Minimum, not finite 50.
    struct TSpacing
    {
        float Minimum;
        void Read(TReader& Reader, float& Field) const;
        void Write(TWriter& Writer, float Field) const;
    };

    // The grid dialog's smallest spacing is 1 mm, its smallest raster 0.1 mm.
    template <class V> static void Fields(V& v)
    {
        v(&TGitter::FGitterX, TSpacing{10});
        v(&TGitter::FGitterY, TSpacing{10});
        v(&TGitter::FGVersatzX);
        v(&TGitter::FGVersatzY);
        v(&TGitter::FSichtbar);
        v(&TGitter::FEinfangen);
        v(&TGitter::FFangDeltaX);
        v(&TGitter::FFangDeltaY);
        v(&TGitter::FRasterX, TSpacing{1});
        v(&TGitter::FRasterY, TSpacing{1});
        v(&TGitter::FRVersatzX);
        v(&TGitter::FRVersatzY);
        v(&TGitter::FEinrasten);
    }

    void DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview) const;
    void DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview, const TLayoutBereich* Bereich) const;
    // Lines through the field's snap point in the touch pen.
    void DrawGitter(TMyGraphics* Graphics, const TDesignWindow* Preview, const TFeldBasis* Feld) const;
    void DrawTouched(TMyGraphics* Graphics, const TDesignWindow* Preview, const TFeldBasis* Feld) const;
    void DrawTouched(TMyGraphics* Graphics, const TDesignWindow* Preview, const TLayoutBereich* Bereich,
                     const TFeldBasis* Feld) const;

    void FeldEinfangenHorz(TFeldBasis* Feld, float& dx) const;
    void FeldEinfangenVert(TFeldBasis* Feld, float& dy) const;
    // A move: true when dx or dy is not 0 afterwards.
    bool FeldEinfangen(TFeldBasis* Feld, float& dx, float& dy) const;
    // Sizing the edges in SizeTypeSet; a rotated field is left alone.
    bool FeldEinfangen(TFeldBasis* Feld, TSizeTypeSet SizeTypeSet, float& dx, float& dy) const;
    float GetNextLeftRaster(const TFeldBasis* Feld, bool UseSnapPos) const;
    float GetNextRightRaster(const TFeldBasis* Feld, bool UseSnapPos) const;
    float GetNextTopRaster(const TFeldBasis* Feld, bool UseSnapPos) const;
    float GetNextBottomRaster(const TFeldBasis* Feld, bool UseSnapPos) const;
    // A new field's position relative to its region; independent of the visibility.
    void KorrigierePos(float& X, float& Y) const;
    void ZeigeStatus(const QString& Text) const;
    bool ZeigeSnapPos() const { return FSichtbar && (FEinfangen || FEinrasten); }

    float GitterX() const { return FGitterX; }
    void SetGitterX(float Value) { FGitterX = Value; }
    float GitterY() const { return FGitterY; }
    void SetGitterY(float Value) { FGitterY = Value; }
    float GVersatzX() const { return FGVersatzX; }
    void SetGVersatzX(float Value) { FGVersatzX = Value; }
    float GVersatzY() const { return FGVersatzY; }
    void SetGVersatzY(float Value) { FGVersatzY = Value; }
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value) { FSichtbar = Value; }
    bool Einfangen() const { return FEinfangen; }
    void SetEinfangen(bool Value) { FEinfangen = Value; }
    float FangDeltaX() const { return FFangDeltaX; }
    void SetFangDeltaX(float Value) { FFangDeltaX = Value; }
    float FangDeltaY() const { return FFangDeltaY; }
    void SetFangDeltaY(float Value) { FFangDeltaY = Value; }
    float RasterX() const { return FRasterX; }
    void SetRasterX(float Value) { FRasterX = Value; }
    float RasterY() const { return FRasterY; }
    void SetRasterY(float Value) { FRasterY = Value; }
    float RVersatzX() const { return FRVersatzX; }
    void SetRVersatzX(float Value) { FRVersatzX = Value; }
    float RVersatzY() const { return FRVersatzY; }
    void SetRVersatzY(float Value) { FRVersatzY = Value; }
    bool Einrasten() const { return FEinrasten; }
    void SetEinrasten(bool Value) { FEinrasten = Value; }

    const TGPPen* GitterPen() const { return FGitterPen.get(); }
    const TGPPen* TouchPen() const { return FTouchPen.get(); }

private:
    struct TAxis;
    TAxis AxisX() const;
    TAxis AxisY() const;
    void Step(TFeldBasis* Feld, const TAxis& A, TSizeTypeSet SizeTypeSet, float& d) const;
    void DrawLines(TMyGraphics* Graphics, const TDesignWindow* Preview, const TGPRectF& Area, float StartX,
                   float StartY, const TFeldBasis* Feld, bool TouchedOnly, bool Vert, bool Horz) const;

    float FGitterX = 50;
    float FGitterY = 50;
    float FGVersatzX = 0;
    float FGVersatzY = 0;
    bool FSichtbar = false;
    bool FEinfangen = false;
    float FFangDeltaX = 20;
    float FFangDeltaY = 20;
    float FRasterX = 50;
    float FRasterY = 50;
    float FRVersatzX = 0;
    float FRVersatzY = 0;
    bool FEinrasten = false;
    bool FNeuSichtbar = false;
    std::unique_ptr<TGPPen> FGitterPen;
    std::unique_ptr<TGPPen> FTouchPen;
};
