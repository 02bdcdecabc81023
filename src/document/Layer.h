#pragma once

// One layer of a page: a named, z-ordered list of references to fields (index 0 lies at the
// back), with a visible and a printable flag and its panel in the layers window.

#include "foundation/ObjPool.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TPreviewHandle;

class TFeldBasis;
class TFelderService;
class TFraLayer;
class TLayerListBox;
class TLayers;
class TLayoutBasisSeite;
class TLayoutBereich;
class TMarkCanvas;
class TMyGraphics;
struct TPaintContext;
class TReader;
class TWriter;
struct TDesignServices;
template <class T> class TThreadFiFoList;

class TLayer
{
public:
    TLayer(TPreviewHandle* Preview, const QString& Name);
    // Reads the record after its list marker.
    TLayer(TPreviewHandle* Preview, TReader* Reader);
    ~TLayer();
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    // ---- membership and order
    // In front of Before when it is found, otherwise at the front.
    void AddFeld(TFeldBasis* Feld, TFeldBasis* Before = nullptr);
    // At Index, or at the front when Index is negative or not below the count.
    void InsertFeld(TFeldBasis* Feld, int32_t Index);
    void DelFeld(TFeldBasis* Feld);
    // Deletes every field of the layer from the document's field list.
    void DelFelder();
    int32_t Count() const { return FFelder.Count(); }
    TFeldBasis* GetFeld(int32_t Index) const;
    // The first z-index of a field with Feld's identifier, -1 when none.
    int32_t GetFeldIndex(const TFeldBasis* Feld) const;
    // The z-index of Feld itself, -1 when none or not present.
    int32_t IndexOf(const TFeldBasis* Feld) const;
    TFeldBasis* First() const;
    TFeldBasis* Last() const;
    TFeldBasis* Next(const TFeldBasis* AktFeld) const;
    TFeldBasis* Prev(const TFeldBasis* AktFeld) const;

    void MoveToFirst(TFeldBasis* AktFeld);
    void MoveToLast(TFeldBasis* AktFeld);
    void MoveToPrev(TFeldBasis* AktFeld);
    void MoveToNext(TFeldBasis* AktFeld);
    void MoveDown(TLayerListBox* ListBox);
    void MoveUp(TLayerListBox* ListBox);
    void MoveFelder(TLayer* FromLayer, bool ToTop);
    void MoveFelder(TLayerListBox* Source, int32_t InsertIdx);
    void MoveFelder(TLayer* FromLayer, TLayerListBox* Source, int32_t InsertIdx);
    void CopyFields(TLayer* FromLayer);
    void CopySelFields(TLayer* FromLayer);

    // Restoring from field identifiers (undo).
    void UpdateFelder(const std::vector<int32_t>& FelderIDs);
    void UpdateFelderSort(const std::vector<int32_t>& FelderIDs);
    void UpdateSelFelder(const std::vector<int32_t>& FelderIDs);

    // ---- inspector, panel and status
    void AddInspektorNode(TFeldBasis* Feld);
    void FillInspektorTree();
    void FillListBox();
    void FillListBox(TLayerListBox* ListBox);
    void SelectFeld(TFeldBasis* Feld);
    void UpdateFrame();
    QString StatusText() const;
    void FillZoomList(TThreadFiFoList<TFeldBasis>& ZoomList) const;

    // ---- painting and editing support; a hidden layer does nothing here
    void Paint(TMyGraphics* Graphics);
    void Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich);
    // NurFeldTypes: bit n for kind n.
    void Paint(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, uint64_t NurFeldTypes);
    void Paint(TMyGraphics* Graphics, const TLayoutBasisSeite* AktSeite);
    void PaintBackground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, const TFeldBasis* AktFeld);
    void PaintForeground(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, const TFeldBasis* AktFeld);
    void PaintMarks(TMarkCanvas& Canvas, bool Drehen);
    void PaintMarks(TMarkCanvas& Canvas, const TLayoutBereich* AktBereich, bool Drehen);
    void CreateMoveBitmaps(TMyGraphics* Graphics);
    void FreeMoveBitmaps();
    // Also for a hidden layer.
    void PaintMoveBitmaps(TMyGraphics* Graphics, float Zoom);
    void PaintMoveBitmaps(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, float Zoom);
    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                       float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE, const TFeldBasis* AktFeld) const;

    // ---- hit tests (X, Y in page units); a repeated click walks a stack from front to back.
    // LastHit, when given, receives AktFeld when the point hits it, else none.
    TFeldBasis* IsHit(int32_t X, int32_t Y, TFeldBasis* AktFeld, TFeldBasis** LastHit = nullptr) const;
    TFeldBasis* IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich, TFeldBasis* AktFeld,
                      TFeldBasis** LastHit = nullptr) const;
    TFeldBasis* IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1,
                      const TLayoutBereich* AktBereich2, TFeldBasis* AktFeld,
                      TFeldBasis** LastHit = nullptr) const;
    // FeldTypes: bit n for kind n.
    TFeldBasis* IsHit(int32_t X, int32_t Y, uint64_t FeldTypes, TFeldBasis* AktFeld) const;

    // ---- record
    void Write(TWriter* Writer) const;

    // Takes a field that is being freed out of the live layer holding it.
    static void Release(TFeldBasis* Feld);
    // Whether Layer is a layer alive now; a copied field's reference may name a freed one.
    static bool Alive(const TLayer* Layer);

    // The layer list that holds the layer, none for a layer of its own; the services of its
    // page's document, the current ones without a list.
    TLayers* Layers() const { return FLayers; }
    void SetLayers(TLayers* Layers) { FLayers = Layers; }
    TDesignServices& Services() const;
    // The field list of the page's document; the installed one where that keeps none.
    TFelderService* FeldListe() const;

    // ---- properties
    int32_t LayerID() const { return FLayerID; }
    void SetLayerID(int32_t Value) { FLayerID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    TFraLayer* Frame() const { return FFrame.get(); }
    void SetFrame(std::unique_ptr<TFraLayer> Value);
    int32_t FrameHeight() const { return FFrameHeight; }
    void SetFrameHeight(int32_t Value) { FFrameHeight = Value; }
    bool FrameClosed() const { return FFrameClosed; }
    void SetFrameClosed(bool Value) { FFrameClosed = Value; }
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value);
    bool Druckbar() const { return FDruckbar; }
    void SetDruckbar(bool Value);
    bool Active() const;
    void SetActive(bool Value);
    TPreviewHandle* Preview() const { return FPreview; }
    const TList<TFeldBasis>& SelFelder() const { return FSelFelder; }
    const TList<TFeldBasis>& Felder() const { return FFelder; }

private:
    using THitTest = std::function<bool(const TFeldBasis*)>;
    TFeldBasis* HitSearch(TFeldBasis* AktFeld, const THitTest& Test, TFeldBasis** LastHit) const;
    bool PaintsNow(const TPaintContext& Context) const;
    void PaintRange(TMyGraphics* Graphics, const TLayoutBereich* AktBereich, int32_t From, int32_t To);
    // Whether the field may join this layer: not yet in it and not held by another one.
    bool CanTake(const TFeldBasis* Feld) const;
    void ListInsert(int32_t ZIndex, TFeldBasis* Feld);
    void ListRemove(const TFeldBasis* Feld);
    void TakeOut(TFeldBasis* Feld);
    void AddUndoStep();
    void InvalidateFeld(TFeldBasis* Feld);
    void RepaintPreview();
    void CreateFrame();
    void ReleaseAll();

    TLayers* FLayers = nullptr;
    int32_t FLayerID = 0;
    QString FName;
    bool FSichtbar = true;
    bool FDruckbar = true;
    TList<TFeldBasis> FFelder;
    TList<TFeldBasis> FSelFelder;
    TPreviewHandle* FPreview = nullptr;
    std::unique_ptr<TFraLayer> FFrame;
    int32_t FFrameHeight = 160;
    bool FFrameClosed = false;
};
