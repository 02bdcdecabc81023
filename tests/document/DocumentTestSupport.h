#pragma once

// Test doubles of the document services the field classes use, and a probe field that opens
// the protected state of the base class.

#include "app/Filer.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// A region of the fake layout: its rectangles and its stored reference.
struct TFakeRegion
{
    TGPRectF Rect;
    TGPRectF Inner;
    int32_t BlattArt = 0;
    int32_t Seite = 0;
    int32_t Typ = 0;
    int32_t ImageIndex = 24;
};

// The regions are opaque to the field; their addresses stand in for real regions.
inline TLayoutBereich* AsBereich(TFakeRegion* Region)
{
    return reinterpret_cast<TLayoutBereich*>(Region);
}

inline const TFakeRegion* AsFake(const TLayoutBereich* Bereich)
{
    return reinterpret_cast<const TFakeRegion*>(Bereich);
}

class TFakeBereiche : public TBereichService
{
public:
    std::vector<TFakeRegion*> Regions;
    std::map<int32_t, TFakeRegion*> OldNumbers;
    TGPPointF SheetOffset; // the paint rectangle is the region's own one moved by this

    TGPRectF PaintRect(const TLayoutBereich* B) const override
    {
        TGPRectF r = AsFake(B)->Rect;
        r.X += SheetOffset.X;
        r.Y += SheetOffset.Y;
        return r;
    }
    TGPRectF BereichRect(const TLayoutBereich* B) const override { return AsFake(B)->Rect; }
    TGPRectF InnerRect(const TLayoutBereich* B) const override
    {
        TGPRectF r = AsFake(B)->Inner;
        r.X += SheetOffset.X;
        r.Y += SheetOffset.Y;
        return r;
    }
    TLayoutBasisSeite* Seite(const TLayoutBereich*) const override { return nullptr; }
    int32_t ImageIndex(const TLayoutBereich* B) const override { return AsFake(B)->ImageIndex; }
    void StoreRef(const TLayoutBereich* B, int32_t& A, int32_t& S, int32_t& T) const override
    {
        A = AsFake(B)->BlattArt;
        S = AsFake(B)->Seite;
        T = AsFake(B)->Typ;
    }
    TLayoutBereich* GetBereich(int32_t A, int32_t S, int32_t T) const override
    {
        for (TFakeRegion* r : Regions)
            if (r->BlattArt == A && r->Seite == S && r->Typ == T)
                return AsBereich(r);
        return nullptr;
    }
    TLayoutBereich* GetBereichAlt(int32_t Nr) const override
    {
        auto it = OldNumbers.find(Nr);
        return it == OldNumbers.end() ? nullptr : AsBereich(it->second);
    }
};

class TFakePages : public TPageService
{
public:
    TLayer* AktLayer = nullptr;
    QString Name = QStringLiteral("Ebene 1");
    float Raster = 0; // KorrigierePos snaps to multiples of this when not 0
    int32_t Selected = 1;

    TLayer* GetAktLayer() const override { return AktLayer; }
    QString LayerName(const TLayer*) const override { return Name; }
    void KorrigierePos(float& X, float& Y) const override
    {
        if (Raster > 0) {
            X = std::nearbyint(X / Raster) * Raster;
            Y = std::nearbyint(Y / Raster) * Raster;
        }
    }
    int32_t SelCount() const override { return Selected; }
};

class TFakeStatus : public TStatusService
{
public:
    int StatusSteps = 0;
    int PaintSteps = 0;
    int64_t LastPosition = -1;
    void StatusStep() override { ++StatusSteps; }
    void PaintStep() override { ++PaintSteps; }
    void LoadPosition(int64_t Position) override { LastPosition = Position; }
};

// Installs the doubles for one test and restores the services, versions and state after.
class TFakeDocument
{
public:
    TFakeBereiche Bereiche;
    TFakePages Pages;
    TFakeStatus Status;

    TFakeDocument()
    {
        FSaved = DesignServices();
        DesignServices() = TDesignServices{nullptr, &Bereiche, &Pages, &Status};
    }
    ~TFakeDocument()
    {
        DesignServices() = FSaved;
        SetReadVersions(CurrentLayoutVersion, CurrentFileVersion);
        DraftView = false;
        IsPrinting = false;
        LayoutGeaendert = false;
    }
    TFakeDocument(const TFakeDocument&) = delete;
    TFakeDocument& operator=(const TFakeDocument&) = delete;

private:
    TDesignServices FSaved;
};

// Opens the protected state for set-up and checks.
class TProbeFeld : public TFeldBasis
{
public:
    using TFeldBasis::TFeldBasis;
    using TFeldBasis::FAutoHeight;
    using TFeldBasis::FAutoWidth;
    using TFeldBasis::FBereich;
    using TFeldBasis::FCanEdit;
    using TFeldBasis::FCanRotate;
    using TFeldBasis::FChanging;
    using TFeldBasis::FFixiert;
    using TFeldBasis::FHeight;
    using TFeldBasis::FID;
    using TFeldBasis::FIstNeu;
    using TFeldBasis::FPosX;
    using TFeldBasis::FPosY;
    using TFeldBasis::FRelXPos;
    using TFeldBasis::FRelYPos;
    using TFeldBasis::FRotBounds;
    using TFeldBasis::FRotFilling;
    using TFeldBasis::FSizeChanged;
    using TFeldBasis::FSnapHPos;
    using TFeldBasis::FSnapMove;
    using TFeldBasis::FSnapVPos;
    using TFeldBasis::FWidth;
    using TFeldBasis::FWinRect;

    QString Text;
    int OnBitmapPaints = 0;
    QString GetText(int32_t, bool) const override { return Text; }
    void PaintOnBitmap(TMyGraphics*) override { ++OnBitmapPaints; }
};

inline QByteArray WriteRecord(TFeldBasis& Feld)
{
    QByteArray out;
    {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        TWriter writer(&buffer);
        Feld._Write(&writer);
    }
    return out;
}

// Reads a base record at file version Fv; answers the bytes consumed.
inline qint64 ReadRecord(TFeldBasis& Feld, const QByteArray& Bytes, int32_t Fv, int32_t LayoutVersion = 25)
{
    SetReadVersions(LayoutVersion, Fv);
    QByteArray data = Bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    Feld._Read(&reader);
    return reader.Position();
}
