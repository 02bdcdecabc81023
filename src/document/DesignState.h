#pragma once

// The program-wide design state and the services of the document that the field classes
// reach only through these interfaces (the field list, the current page's active layer and
// snap grid, the region lookup of the layout, the status window).

#include "foundation/DesignServices.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TPreviewHandle;

class TEditHelper;
class TFeldBasis;
class TFuehrungslinie;
class TGitter;
class TInspektorNode;
class TLayer;
class TLayers;
class TLayoutBereich;
class TLayoutBasisSeite;
class TLayoutSeite;
class TMyGraphics;

// Main thread only.

class TFelderService
{
public:
    virtual ~TFelderService() = default;
    // Gives a field whose identifier is 0 or less the next free one, then lists it.
    virtual void Add(TFeldBasis* Feld) = 0;
    // Removes the inspector node, calls BeforeDelete, unlists and frees the field.
    virtual void Delete(TFeldBasis* Feld) = 0;
    virtual TFeldBasis* Find(int32_t ID) const = 0;
    // A new field of the same kind, identifier 0, moved by dx, dy; none when not copyable.
    virtual TFeldBasis* CopyFeld(const TFeldBasis* Feld, float dx, float dy) = 0;
    virtual TInspektorNode* GetTypeNode(int32_t FeldType) const = 0;
    // Forgets the inspector's kind nodes before its tree is rebuilt.
    virtual void ClearTypeNodes() {}
};

// What the field classes ask of a region, its page and the layout they lie in.
class TBereichService
{
public:
    virtual ~TBereichService() = default;
    // The region's rectangle on the page, moved to a sheet position while that is painted.
    virtual TGPRectF PaintRect(const TLayoutBereich* Bereich) const = 0;
    // The region's own rectangle (unmoved).
    virtual TGPRectF BereichRect(const TLayoutBereich* Bereich) const = 0;
    virtual TGPRectF InnerRect(const TLayoutBereich* Bereich) const = 0;
    virtual TLayoutBasisSeite* Seite(const TLayoutBereich* Bereich) const = 0;
    virtual int32_t ImageIndex(const TLayoutBereich* Bereich) const = 0;
    // Sheet kind ordinal, page index, region type ordinal: the stored reference.
    virtual void StoreRef(const TLayoutBereich* Bereich, int32_t& BlattArt, int32_t& SeitenIdx,
                          int32_t& BereichTyp) const = 0;
    // The region of a stored reference, none when the layout holds no such one.
    virtual TLayoutBereich* GetBereich(int32_t BlattArt, int32_t SeitenIdx, int32_t BereichTyp) const = 0;
    // The region of an old region number (files up to version 12).
    virtual TLayoutBereich* GetBereichAlt(int32_t Nr) const = 0;
    // The region shown turned by 180 degrees.
    virtual bool FlipShow(const TLayoutBereich* /*Bereich*/) const { return false; }
    // Keeps a moved field from starting left of or above the outer rectangle.
    virtual void CorrectFieldPos(const TLayoutBereich* /*Bereich*/, TGPRectF& /*WinRect*/) const {}
    // Adjusts a page point for a region shown turned while the view shows that region only.
    virtual void UpdateMousePos(const TLayoutBereich* /*Bereich*/, float& /*X*/, float& /*Y*/) const {}
    // The region's left and top bleed in logical units.
    virtual TPoint BleedLeftTop(const TLayoutBereich* /*Bereich*/) const { return {}; }
    // Whether a field of region Bereich belongs to AktBereich (the region's own test).
    virtual bool InBereich(const TLayoutBereich* AktBereich, const TLayoutBereich* Bereich) const
    {
        return Bereich && Bereich == AktBereich;
    }
    // Runs Paint plainly or turned, as the region is shown.
    virtual void PaintFliped(TLayoutBereich* /*Bereich*/, TMyGraphics* Graphics,
                             const std::function<void(TMyGraphics*)>& Paint) const
    {
        Paint(Graphics);
    }
};

class TPageService
{
public:
    virtual ~TPageService() = default;
    // The active layer of the current page, none when the page has no layers.
    virtual TLayer* GetAktLayer() const = 0;
    virtual QString LayerName(const TLayer* Layer) const = 0;
    // Corrects a new field's position to the current page's grid when capture is on.
    virtual void KorrigierePos(float& X, float& Y) const = 0;
    // The edit helper's number of selected objects.
    virtual int32_t SelCount() const = 0;
    // The edit helper's count text of the selection.
    virtual QString AnzahlObjekte() const { return {}; }
    // The current page's identifier (undo steps refer to it).
    virtual int32_t AktSeitenID() const { return 0; }
    // The current page's snap grid, none without a page.
    virtual TGitter* GetAktGitter() const { return nullptr; }
    // The design window's current page, that of the current region; none while the whole
    // sheet is shown.
    virtual TLayoutSeite* AktSeite() const { return nullptr; }
    virtual void SetAktSeite(TLayoutSeite* /*Seite*/) {}
    // The window's current layer list, that of the current page; none before a page is shown.
    // TLayers::SetAktLayers changes it.
    virtual TLayers* AktLayers() const { return nullptr; }
    virtual void SetAktLayers(TLayers* /*Layers*/) {}
    // A page is freed: it is current no more.
    virtual void SeiteFreed(const TLayoutSeite* /*Seite*/) {}
    // The design window's region shown alone; none = the whole page.
    virtual TLayoutBereich* AktBereich() const { return nullptr; }
    virtual void SetAktBereich(TLayoutBereich* /*Bereich*/) {}
    // The design window's current field.
    virtual TFeldBasis* AktFeld() const { return nullptr; }
    virtual void SetAktFeld(TFeldBasis* /*Feld*/) {}
    // The design window's edit helper with its selection and copy buffer; none without one.
    virtual TEditHelper* EditHelper() const { return nullptr; }
    // A field or region is freed: it is current no more.
    void FeldFreed(const TFeldBasis* Feld)
    {
        if (Feld && AktFeld() == Feld)
            SetAktFeld(nullptr);
    }
    void BereichFreed(const TLayoutBereich* Bereich)
    {
        if (Bereich && AktBereich() == Bereich)
            SetAktBereich(nullptr);
    }
    // The window's design view shows the fields' draft appearance ("Entwurf").
    virtual bool DraftView() const { return false; }
    virtual void SetDraftView(bool /*Value*/) {}
};

// The canvas control of the design view; Preview is the field's or layer's canvas.
class TPreviewService
{
public:
    virtual ~TPreviewService() = default;
    // Repaints the area of a page rectangle in logical units.
    virtual void Invalidate(TPreviewHandle* Preview, const TGPRectF& Rect) = 0;
    // Repaints the whole canvas.
    virtual void Repaint(TPreviewHandle* Preview) = 0;
    // The painter's guide-line drag view begins and ends.
    virtual void StartLineMoving(TPreviewHandle* /*Preview*/) {}
    virtual void EndLineMoving(TPreviewHandle* /*Preview*/) {}
};

// A node of the object inspector's tree; the inspector's own nodes derive from it.
class TInspektorNode
{
protected:
    TInspektorNode() = default;
    ~TInspektorNode() = default;
};

// The object inspector's tree.
class TInspectorService
{
public:
    virtual ~TInspectorService() = default;
    virtual TInspektorNode* AddChild(TInspektorNode* Parent) = 0;
    virtual void UpdateNode(TInspektorNode* Node, const QString& Text, void* Data, int32_t ImageIndex,
                            int32_t SelectedIndex) = 0;
    virtual void SelectNode(TInspektorNode* Node, bool Selected) = 0;
    virtual void DeleteNode(TInspektorNode* Node) = 0;
    // A new top-level node at Index, at the end when Index is not below their count.
    virtual TInspektorNode* InsertTopNode(int32_t /*Index*/) { return nullptr; }
    virtual int32_t ChildCount(TInspektorNode* /*Node*/) const { return 0; }
};

class TUndoService
{
public:
    virtual ~TUndoService() = default;
    // Records the z-order of a layer of the page with that identifier.
    virtual void AddUndoLayerFields(int32_t SeitenID, TLayer* Layer, bool Flag) = 0;
    // Guide-line edits of the page with that identifier; the steps keep clones of Linie.
    // After a line was created and made active, with the identifier of the active line.
    virtual void AddUndoGuidelineNew(int32_t /*SeitenID*/, int32_t /*AktID*/,
                                     const TFuehrungslinie* /*Linie*/)
    {}
    // When a drag of a line begins, with the drag's name.
    virtual void AddUndoGuidelineChanged(const QString& /*Text*/, int32_t /*SeitenID*/,
                                         const TFuehrungslinie* /*Linie*/)
    {}
    // Before the active line is deleted.
    virtual void AddUndoGuidelineDeleted(int32_t /*SeitenID*/, int32_t /*AktID*/,
                                         const TFuehrungslinie* /*Linie*/)
    {}
};

class TLayoutBasis;

// The services of the document that holds the layout (of the page, region, or the live layer
// of the field); the current ones for a layout held by none, a page of none, a field in no layer.
TDesignServices& ServicesOf(const TLayoutBasis* Layout);
TDesignServices& ServicesOf(const TLayoutBasisSeite* Seite);
TDesignServices& ServicesOf(const TLayoutBereich* Bereich);
TDesignServices& ServicesOf(const TFeldBasis* Feld);

// The installed field service, or none.
inline TFelderService* FelderSvc()
{
    return DesignServices().Felder;
}

// The installed window's region shown alone; none without a window or while the page is shown.
inline TLayoutBereich* WindowBereich()
{
    TPageService* pages = DesignServices().Pages;
    return pages ? pages->AktBereich() : nullptr;
}

// The installed window's current field, or none.
inline TFeldBasis* WindowFeld()
{
    TPageService* pages = DesignServices().Pages;
    return pages ? pages->AktFeld() : nullptr;
}

// The installed window's edit helper, or none.
inline TEditHelper* WindowEditHelper()
{
    TPageService* pages = DesignServices().Pages;
    return pages ? pages->EditHelper() : nullptr;
}

// Whether the design window shows the draft view; not without one.
inline bool DesignDraftView()
{
    const TPageService* pages = DesignServices().Pages;
    return pages && pages->DraftView();
}

// The snap grid of the current page, or none.
inline TGitter* AktGitter()
{
    TPageService* pages = DesignServices().Pages;
    return pages ? pages->GetAktGitter() : nullptr;
}
