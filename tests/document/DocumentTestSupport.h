#pragma once

// Test doubles of the document services the field classes use, and a probe field that opens
// the protected state of the base class.

#include "TestSupport.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/FeldTextBasis.h"
#include "document/Layer.h"
#include "document/LayerPanel.h"
#include "document/QorDocument.h"
#include "foundation/Filer.h"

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
    TLayoutSeite* AktSeite() const override { return Seite; }
    void SetAktSeite(TLayoutSeite* Value) override { Seite = Value; }
    void SeiteFreed(const TLayoutSeite* Value) override
    {
        if (Seite == Value)
            Seite = nullptr;
    }
    TLayoutSeite* Seite = nullptr;
    TLayers* AktLayers() const override { return Layers; }
    void SetAktLayers(TLayers* Value) override { Layers = Value; }
    TLayers* Layers = nullptr;
    TLayoutBereich* AktBereich() const override { return Bereich; }
    void SetAktBereich(TLayoutBereich* Value) override { Bereich = Value; }
    TLayoutBereich* Bereich = nullptr;
    TFeldBasis* AktFeld() const override { return Feld; }
    void SetAktFeld(TFeldBasis* Value) override { Feld = Value; }
    TFeldBasis* Feld = nullptr;
    TEditHelper* EditHelper() const override { return Helper; }
    TEditHelper* Helper = nullptr;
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
        TQorDocument::Current().SetGeaendert(false);
    }
    TFakeDocument(const TFakeDocument&) = delete;
    TFakeDocument& operator=(const TFakeDocument&) = delete;

private:
    TDesignServices FSaved;
};

// The stand-in regions carry no font: text fields keep their own.
struct TNoRegionFont
{
    TNoRegionFont()
    {
        SetRegionFontSource([](const TLayoutBereich*) -> const TFontInfo* { return nullptr; });
    }
    ~TNoRegionFont() { SetRegionFontSource({}); }
    TNoRegionFont(const TNoRegionFont&) = delete;
    TNoRegionFont& operator=(const TNoRegionFont&) = delete;
};

// A page-sized region at the origin, also under its old number 0, carrying no font.
struct TTextPageDocument : TFakeDocument
{
    TFakeRegion Page{{0, 0, 1000, 600}, {0, 0, 1000, 600}, 0, 0, 0};
    TNoRegionFont NoFont;
    TTextPageDocument()
    {
        Bereiche.Regions = {&Page};
        Bereiche.OldNumbers[0] = &Page;
    }
};

// Opens the protected state for set-up and checks.
class TProbeFeld : public TFeldBasis
{
public:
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
    using TFeldBasis::TFeldBasis;

    QString Text;
    int OnBitmapPaints = 0;
    QString GetText(int32_t, bool) const override { return Text; }
    void PaintOnBitmap(TMyGraphics*) override { ++OnBitmapPaints; }
};

inline QByteArray WriteRecord(TFeldBasis& Feld)
{
    return WrittenBytes([&](TWriter& writer) { Feld._Write(&writer); });
}

// Reads a base record at file version Fv; answers the bytes consumed.
inline qint64 ReadRecord(TFeldBasis& Feld, const QByteArray& Bytes, int32_t Fv, int32_t LayoutVersion = 25)
{
    QByteArray data = Bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TReader reader(&buffer);
    reader.SetVersions(LayoutVersion, Fv);
    Feld._Read(&reader);
    return reader.Position();
}

// ---- doubles for the layers: field list, undo, inspector, canvas and panel

// Owns the fields it lists, as the document's field list does.
class TFakeFelder : public TFelderService
{
public:
    std::vector<std::unique_ptr<TFeldBasis>> Owned;
    int32_t NextID = 1;
    bool TypeNodes = false; // GetTypeNode answers a node for every kind

    // A listed probe field of 100 x 100 at (X, Y) in Region.
    TProbeFeld* Make(float X, float Y, TLayoutBereich* Region = nullptr)
    {
        auto f = std::make_unique<TProbeFeld>();
        f->FBereich = Region;
        f->FPosX = X;
        f->FPosY = Y;
        f->FWidth = 100;
        f->FHeight = 100;
        f->UpdateRect();
        TProbeFeld* raw = f.release();
        Add(raw);
        return raw;
    }
    void Add(TFeldBasis* Feld) override
    {
        if (Feld->ID() <= 0)
            Feld->SetID(NextID++);
        for (const auto& o : Owned)
            if (o.get() == Feld)
                return;
        Owned.emplace_back(Feld);
    }
    void Delete(TFeldBasis* Feld) override
    {
        for (auto it = Owned.begin(); it != Owned.end(); ++it)
            if (it->get() == Feld) {
                Owned.erase(it);
                return;
            }
    }
    TFeldBasis* Find(int32_t ID) const override
    {
        for (const auto& o : Owned)
            if (o->ID() == ID)
                return o.get();
        return nullptr;
    }
    TFeldBasis* CopyFeld(const TFeldBasis* Feld, float dx, float dy) override
    {
        return Feld ? new TProbeFeld(Feld, dx, dy) : nullptr;
    }
    TInspektorNode* GetTypeNode(int32_t FeldType) const override
    {
        return TypeNodes ? reinterpret_cast<TInspektorNode*>(intptr_t(1000 + FeldType)) : nullptr;
    }
};

class TFakeUndo : public TUndoService
{
public:
    struct TStep
    {
        int32_t SeitenID;
        TLayer* Layer;
        bool Flag;
    };
    std::vector<TStep> Steps;
    void AddUndoLayerFields(int32_t SeitenID, TLayer* Layer, bool Flag) override
    {
        Steps.push_back({SeitenID, Layer, Flag});
    }
};

class TFakeInspector : public TInspectorService
{
public:
    struct TNode : TInspektorNode
    {
        void* Parent = nullptr;
        QString Text;
        void* Data = nullptr;
        int32_t Image = -2;
        int32_t SelectedImage = -2;
        bool Selected = false;
    };
    std::vector<std::unique_ptr<TNode>> Nodes;
    TInspektorNode* AddChild(TInspektorNode* Parent) override
    {
        Nodes.push_back(std::make_unique<TNode>());
        Nodes.back()->Parent = Parent;
        return Nodes.back().get();
    }
    void UpdateNode(TInspektorNode* Node, const QString& Text, void* Data, int32_t Image,
                    int32_t SelectedImage) override
    {
        auto* n = static_cast<TNode*>(Node);
        n->Text = Text;
        n->Data = Data;
        n->Image = Image;
        n->SelectedImage = SelectedImage;
    }
    void SelectNode(TInspektorNode* Node, bool Selected) override { static_cast<TNode*>(Node)->Selected = Selected; }
    void DeleteNode(TInspektorNode*) override {}
};

class TFakePreview : public TPreviewService
{
public:
    std::vector<TGPRectF> Invalidated;
    int Repaints = 0;
    void Invalidate(TPreviewHandle*, const TGPRectF& Rect) override { Invalidated.push_back(Rect); }
    void Repaint(TPreviewHandle*) override { ++Repaints; }
};

class TFakeListBox : public TLayerListBox
{
public:
    struct TEntry
    {
        QString Text;
        TFeldBasis* Feld;
        bool Selected;
    };
    std::vector<TEntry> Entries;
    int Repaints = 0;
    void Clear() override { Entries.clear(); }
    int32_t Count() const override { return int32_t(Entries.size()); }
    void Insert(int32_t Index, const QString& Text, TFeldBasis* Feld) override
    {
        Entries.insert(Entries.begin() + Index, TEntry{Text, Feld, false});
    }
    void Delete(int32_t Index) override { Entries.erase(Entries.begin() + Index); }
    bool Selected(int32_t Index) const override { return Entries[size_t(Index)].Selected; }
    void SetSelected(int32_t Index, bool Value) override { Entries[size_t(Index)].Selected = Value; }
    TFeldBasis* Object(int32_t Index) const override { return Entries[size_t(Index)].Feld; }
    void Repaint() override { ++Repaints; }
};

class TFakeFraLayer : public TFraLayer
{
public:
    TLayer* Layer = nullptr;
    bool IsActive = false;
    TFakeListBox List;
    void SetLayer(TLayer* Value) override
    {
        Layer = Value;
        Value->FillListBox();
    }
    void SetActive(bool Value) override { IsActive = Value; }
    bool Active() const override { return IsActive; }
    TLayerListBox* LBFelder() override { return &List; }
};

// The field doubles plus the layer's services, and fake panels for new layers.
class TFakeLayerDocument : public TFakeDocument
{
public:
    TFakeFelder Felder;
    TFakeUndo Undo;
    TFakeInspector Inspector;
    TFakePreview Preview;

    TFakeLayerDocument()
    {
        DesignServices().Felder = &Felder;
        DesignServices().Undo = &Undo;
        DesignServices().Inspector = &Inspector;
        DesignServices().Preview = &Preview;
        SetFraLayerFactory([] { return std::make_unique<TFakeFraLayer>(); });
    }
    ~TFakeLayerDocument() { SetFraLayerFactory({}); }

    static TFakeListBox& ListOf(const TLayer& Layer)
    {
        return static_cast<TFakeFraLayer*>(Layer.Frame())->List;
    }
};
