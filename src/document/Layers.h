#pragma once

// The layer list of a page: its layers in z-order (index 0 at the back), exactly one of them
// active, found by identifier and by name, painted, read and written as a whole. One list is
// the current one, that of the page being edited.

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TPreviewHandle;

class TFraLayer;
class TLayer;
class TLayoutBasisSeite;
class TLayoutBereich;
class TMyGraphics;
class TReader;
class TStrings;
class TWriter;
class TZoomQueue;

// A menu filled with one item per layer; a click on an item goes to the menu's own handler.
class TLayerMenu
{
public:
    virtual ~TLayerMenu() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString& Caption, TLayer* Layer) = 0;
};

// The object inspector's layer area and field tree, as the layer lists drive them.
class TLayerInspector
{
public:
    virtual ~TLayerInspector() = default;
    // Takes a layer's frame off its parent.
    virtual void RemoveFrame(TFraLayer* Frame) = 0;
    // Puts the frame into the layer area at that vertical offset; answers the frame's height.
    virtual int32_t PlaceFrame(TFraLayer* Frame, int32_t Top) = 0;
    virtual void ScrollInView(TFraLayer* Frame) = 0;
    virtual void RepaintTree() = 0;
    virtual void BeginTreeUpdate() = 0;
    virtual void EndTreeUpdate() = 0;
    // Deletes every node of the field tree.
    virtual void ClearTree() = 0;
};

// None while the inspector does not exist; the caller keeps ownership.
void SetLayerInspector(TLayerInspector* Inspector);
TLayerInspector* LayerInspector();

class TLayers;

// Main thread only.

class TLayers
{
public:
    TLayers(TLayoutBasisSeite* Parent, int32_t SeitenID, TPreviewHandle* Preview);
    virtual ~TLayers();
    TLayers(const TLayers&) = delete;
    TLayers& operator=(const TLayers&) = delete;

    // No active layer, no layers.
    virtual void Clear();
    // Clears and adds the single layer "Standard"; the caller activates it.
    virtual TLayer* Empty();
    // The layers below the active one, then the active one's fields behind the current field.
    virtual void PaintBackground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                                 const TFeldBasis* AktFeld);
    // The active layer's fields in front of the current field, then the layers above it.
    virtual void PaintForeground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich,
                                 const TFeldBasis* AktFeld);
    virtual void Paint(TMyGraphics* Graphics);
    // The fields of a region; none = all fields.
    virtual void Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich);
    // NurFeldTypes: bit n for kind n; an empty set paints every kind.
    virtual void Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, uint64_t NurFeldTypes);
    virtual void Paint(TMyGraphics* Graphics, const TLayoutBasisSeite* AktSeite);

    // ---- contents
    // "Ebene n" with the smallest free n, on top.
    TLayer* AddNewLayer();
    TLayer* AddNewLayer(int32_t LayerID, const QString& Name);
    // On top when LayerIdx is negative or beyond the count.
    TLayer* InsertNewLayer(int32_t LayerID, int32_t LayerIdx, const QString& Name);
    // Activates NewAktLayer, or the layer above (the one below for the top layer), and frees
    // the layer. The last layer is kept; fields still on the layer go to the new active one.
    void DeleteLayer(TLayer* Layer, TLayer* NewAktLayer = nullptr);
    void DelFelder();
    void MoveFelderTo(TLayer* Layer);

    // ---- queries
    int32_t Count() const { return FLayers.Count(); }
    TLayer* GetLayer(int32_t Index) const;
    int32_t IndexOfLayer(const TLayer* Layer) const;
    TLayer* Find(int32_t ID) const;
    // Regardless of case.
    TLayer* Find(const QString& Name) const;
    // Another layer than AktLayer bears the name.
    bool NameExists(const QString& Name, const TLayer* AktLayer) const;
    bool IsTopLayer(const TLayer* Layer) const;
    bool IsBottomLayer(const TLayer* Layer) const;
    int32_t GetNextID() const;
    // Layer names in name order with the layer as object, without Exclude.
    void FillStrings(TStrings& Strings, const TLayer* Exclude) const;
    // One item per layer in name order, except the active one.
    void CreateMenuItems(TLayerMenu& Menu) const;
    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                       float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE, const TFeldBasis* AktFeld) const;
    void FillZoomList(TZoomQueue& ZoomList) const;

    // ---- order; a layer at the end it moves towards stays
    void MoveTop(TLayer* Layer);
    void MoveBottom(TLayer* Layer);
    void MoveUp(TLayer* Layer);
    void MoveDown(TLayer* Layer);
    // Position i takes the layer with identifier LayerIDs[i]; only a rearrangement of all layers.
    void UpdateLayerPos(const std::vector<int32_t>& LayerIDs);

    // ---- active layer and current list
    // Only a layer of this list.
    void ActivateLayer(TLayer* Layer);
    void ActivateLayer(int32_t LayerID);
    TLayer* AktLayer() const { return FAktLayer; }
    // The current list of the installed page services, none without them, and its active layer.
    static TLayers* GetAktLayers();
    static TLayer* GetAktLayer();
    // Hides the old current list's inspector section and shows the new one's.
    static void SetAktLayers(TLayers* Layers);

    // ---- inspector
    void ShowLayers();
    void HideLayers();
    void UpdateLayerInfos();
    void FillInspektorTree();
    void AppendInspektorTree();

    // ---- record
    void Write(TWriter& Writer) const;
    // Clears, then reads the layers; the caller activates the stored active layer.
    void Read(TReader& Reader);

    TLayoutBasisSeite* Parent() const { return FParent; }
    int32_t SeitenID() const { return FSeitenID; }
    TPreviewHandle* Preview() const { return FPreview; }

private:
    void Enter(std::unique_ptr<TLayer> Layer, int32_t Index);
    void Resort() const;
    void Reordered();
    void PaintLayers(int32_t From, int32_t To, TMyGraphics* Graphics);
    void RepaintPreview() const;

    TLayoutBasisSeite* FParent;
    int32_t FSeitenID;
    TPreviewHandle* FPreview;
    TObjPool<TLayer> FLayers;
    // Sorted by identifier and by name; re-sorted before use, since layers may be renamed.
    mutable TObjPool<TLayer> FLayerIDs;
    mutable TObjPool<TLayer> FNamen;
    std::unique_ptr<TLayer> FKey;
    TLayer* FAktLayer = nullptr;
};
