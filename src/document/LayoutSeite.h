#pragma once

// A page of the layout document (one label design) with its own layer list and snap grid, the
// registry of all living pages, and the page services the fields ask of the current page.

#include "document/DesignState.h"
#include "document/LayoutBasisSeite.h"
#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class TDesignWindow;
class TFuehrungslinien;
class TGitter;
class TLayer;
class TLayers;
class TLayoutBasis;
class TLayoutBlatt;
class TReader;
class TWriter;

class TLayoutSeite : public TLayoutBasisSeite
{
public:
    // Enters the page into the page pool and gives it the single active layer "Standard".
    TLayoutSeite(TDesignWindow* LayoutWindow, TPreviewHandle* Preview, TLayoutBasis* Layout, TLayoutBlatt* Blatt,
                 int32_t Index, const QString& Name);
    ~TLayoutSeite() override;

    // From file version 28 on the grid's and the guide lines' records, then the base record.
    void _Read(TReader& Reader) override;
    void _Write(TWriter& Writer) const override;
    int32_t AnzLayer() const override;
    // The base page data only: no layers, grid or guide lines, and not in the page pool.
    std::unique_ptr<TLayoutBasisSeite> Clone() const override;
    void DelFelder() override;
    // One empty active layer "Standard" in place of all layers.
    void EmptyLayer() override;
    // To the layer with that identifier on the first page of the sheet kind.
    void MoveFelderTo(int32_t Layer) override;
    void MoveFelderTo(TLayer* Layer);
    // The layer list, then the active layer's identifier.
    void ReadLayer(TReader& Reader) override;
    void WriteLayer(TWriter& Writer) const override;
    virtual bool NeuesGitterSichtbar() const { return true; }

    // EmptyLayer, then grid and guide lines back to their defaults.
    void Clear();

    TLayers* Layers() const { return FLayers.get(); }
    TGitter* Gitter() const { return FGitter.get(); }
    // Wired by the program; none until then.
    TFuehrungslinien* FLinien() const { return FFLinien.get(); }
    TPreviewHandle* Preview() const { return FPreview; }
    TDesignWindow* LayoutWindow() const { return FLayoutWindow; }

protected:
    friend class TSeitenPool;
    struct CloneTag
    {
    };
    // The base page alone, for clones.
    TLayoutSeite(CloneTag, TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name);

private:
    // Leaves an active layer after a read: the stored one, else the top one, else a new "Standard".
    void ActivateRead(int32_t AktLayerID);

    TDesignWindow* FLayoutWindow = nullptr;
    TPreviewHandle* FPreview = nullptr;
    std::unique_ptr<TLayers> FLayers;
    std::unique_ptr<TGitter> FGitter;
    std::unique_ptr<TFuehrungslinien> FFLinien;
    bool FInPool = false;
};

// The registry of the pages alive now, sorted by identifier. Identifiers only grow: a page
// never gets the identifier of a freed one, so a stale reference finds no page.
class TSeitenPool
{
public:
    TSeitenPool();
    ~TSeitenPool();
    TSeitenPool(const TSeitenPool&) = delete;
    TSeitenPool& operator=(const TSeitenPool&) = delete;

    // Gives the page the next identifier.
    void AddSeite(TLayoutSeite* Seite);
    // A page not in the pool is ignored.
    void DelSeite(TLayoutSeite* Seite);
    TLayoutSeite* FindSeite(int32_t SeitenID) const;
    int32_t Count() const { return FSeiten.Count(); }
    TLayoutSeite* GetSeite(int32_t Index) const;

private:
    TObjPool<TLayoutSeite> FSeiten;
    std::unique_ptr<TLayoutSeite> FKey;
    int32_t FLastID = 0;
};

// The one page pool, alive from first use to the end of the program.
TSeitenPool& SeitenPool();

// The page services of the fields, answered from the current layer list and the current page,
// which the design window keeps here. Main thread.
class TSeitenService final : public TPageService
{
public:
    TLayer* GetAktLayer() const override;
    QString LayerName(const TLayer* Layer) const override;
    void KorrigierePos(float& X, float& Y) const override;
    // The window's edit helper's count of selected objects, as a number and as a text.
    int32_t SelCount() const override;
    QString AnzahlObjekte() const override;
    int32_t AktSeitenID() const override;
    TGitter* GetAktGitter() const override;
    TLayoutSeite* AktSeite() const override { return FAktSeite; }
    void SetAktSeite(TLayoutSeite* Seite) override { FAktSeite = Seite; }
    TLayers* AktLayers() const override { return FAktLayers; }
    void SetAktLayers(TLayers* Layers) override { FAktLayers = Layers; }
    void SeiteFreed(const TLayoutSeite* Seite) override;
    TLayoutBereich* AktBereich() const override { return FAktBereich; }
    void SetAktBereich(TLayoutBereich* Bereich) override { FAktBereich = Bereich; }
    TFeldBasis* AktFeld() const override { return FAktFeld; }
    void SetAktFeld(TFeldBasis* Feld) override { FAktFeld = Feld; }
    TEditHelper* EditHelper() const override { return FEditHelper; }
    // The window's own helper; the window keeps it.
    void SetEditHelper(TEditHelper* Helper) { FEditHelper = Helper; }
    bool DraftView() const override { return FEntwurf; }
    void SetDraftView(bool Value) override { FEntwurf = Value; }

private:
    TLayoutSeite* FAktSeite = nullptr;
    TLayers* FAktLayers = nullptr;
    TLayoutBereich* FAktBereich = nullptr;
    TFeldBasis* FAktFeld = nullptr;
    TEditHelper* FEditHelper = nullptr;
    bool FEntwurf = false;
};
