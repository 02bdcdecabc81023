/*
 * Ties a layout, its field list, undo history and data sources into one document, and finds the
 * document that a layout, field or data source belongs to. Documents enter themselves in a list
 * when made, and one of them may be active; a lookup without a match ends at the active one or at
 * a static program document. The setters keep the pointers in FServices in step with the objects
 * owned, and the ServicesOf overloads lead from a layout, page, region or field to those services.
 */
#include "document/QorDocument.h"

#include "document/DesignState.h"
#include "foundation/DesignServices.h"
#include "document/DruckEinstellungen.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/SeriendruckDaten.h"
#include "document/LayoutBasis.h"
#include "document/LayoutBasisSeite.h"
#include "document/LayoutBereich.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "graphics/PaintContext.h"
#include "nutrition/NWKInfos.h"
#include "pictures/SerDruckImages.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <utility>
#include <vector>

namespace {

TQorDocument* ActiveDocument = nullptr;

std::vector<TQorDocument*>& Documents()
{
    // Built inside the first document's constructor at the latest, so it is destroyed after a
    // static document, whose destructor still uses it.
    static std::vector<TQorDocument*> List;
    return List;
}

} // namespace

TQorDocument::TQorDocument()
    : FSDInfo(std::make_unique<TQorSeriendruckInfo>()), FVarListe(std::make_unique<TVariablen>()),
      FSerDruckImages(std::make_unique<TSerDruckImages>()),
      FDruckEinstellungen(std::make_unique<TDruckEinstellungen>())
{
    FVarListe->SetDatenquelle(FSDInfo.get());
    Documents().push_back(this);
}

TQorDocument::~TQorDocument()
{
    if (ActiveDocument == this)
        Activate(nullptr);
    std::erase(Documents(), this);
    ForgetNWKInfos(*this);
    // Emptied before the objects it points to are destroyed, so code reached during the teardown
    // finds no pointer to something already gone.
    FServices = TDesignServices{};
    FUndoRedo.reset();
    FFelder.reset();
    ReleaseLayout();
}

void TQorDocument::ReleaseLayout()
{
    FServices.Bereiche = nullptr;
    FBereiche.reset();
    // FLayout is cleared before an owned layout is deleted. The layout's destructor calls
    // ForgetLayout, and by then reset() has already emptied FOwnLayout, so a filled FLayout would
    // bring this document back in here.
    TQorLayout* Shown = std::exchange(FLayout, nullptr);
    if (FOwnLayout && Shown == FOwnLayout.get())
        // Its pages and regions still reach the document's services while they go.
        FOwnLayout.reset();
    else if (Shown && Shown->Document() == this) {
        // Another document that shows it too takes it over.
        TQorDocument* Other = nullptr;
        // The loop does not stop at the first match: of several documents the one registered last
        // takes the layout over.
        for (TQorDocument* Document : Documents())
            if (Document != this && Document->FLayout == Shown)
                Other = Document;
        Shown->SetDocument(Other);
    }
}

void TQorDocument::UseLayout(TQorLayout* Layout)
{
    FLayout = Layout;
    if (!FLayout)
        return;
    FBereiche = std::make_unique<TLayoutBereichService>(FLayout);
    FServices.Bereiche = FBereiche.get();
    // A layout shown by several documents keeps the first one's services.
    if (!FLayout->Document())
        FLayout->SetDocument(this);
}

// Null is allowed and leaves the document without layout and region lookup.
void TQorDocument::SetLayout(std::unique_ptr<TQorLayout> Layout)
{
    // The old layout goes before the new one is shown.
    ReleaseLayout();
    FOwnLayout = std::move(Layout);
    UseLayout(FOwnLayout.get());
}

void TQorDocument::ShowLayout(TQorLayout* Layout)
{
    // Needed for more than speed: if the document owns this layout, ReleaseLayout would delete it
    // and UseLayout would then work on a dead pointer.
    if (Layout == FLayout)
        return;
    ReleaseLayout();
    FOwnLayout.reset();
    UseLayout(Layout);
}

void TQorDocument::SetFelder(std::unique_ptr<TQorFelder> Felder)
{
    // The service pointer goes first, since the assignment below destroys the old list, and it
    // returns only for a list that exists.
    FServices.Felder = nullptr;
    if (FFelder && FFelder->Document() == this)
        FFelder->SetDocument(nullptr);
    FFelder = std::move(Felder);
    if (FFelder) {
        FFelder->SetDocument(this);
        FServices.Felder = FFelder.get();
    }
}

void TQorDocument::SetUndoRedo(std::unique_ptr<TUndoRedo> UndoRedo)
{
    FServices.Undo = nullptr;
    FUndoRedo = std::move(UndoRedo);
    if (FUndoRedo) {
        FUndoRedo->SetDocument(this);
        FServices.Undo = FUndoRedo.get();
    }
}

TQorDocument& TQorDocument::Current()
{
    if (ActiveDocument)
        return *ActiveDocument;
    // Made on the first call that finds no active document, and registered in Documents() like the
    // others.
    static TQorDocument Programm;
    return Programm;
}

TQorDocument& TQorDocument::Of(const TLayoutBasis* Layout)
{
    if (Layout && Layout->Document())
        return *Layout->Document();
    return Current();
}

TQorDocument& TQorDocument::Of(const TSeriendruckInfo* Source)
{
    // Source is only compared, not dereferenced; the cast makes both sides pointers to the same
    // base class.
    for (TQorDocument* Document : Documents())
        if (static_cast<const TSeriendruckInfo*>(&Document->SDInfo()) == Source)
            return *Document;
    return Current();
}

TQorDocument& TQorDocument::Of(const TFeldBasis* Feld)
{
    // The page of the field's layer first: the region lookup is the current document's.
    const TLayer* Layer = Feld ? Feld->Layer() : nullptr;
    // Alive is asked before the layer is touched, because a field may still name a layer that is
    // gone.
    const TLayoutBasisSeite* Seite =
        TLayer::Alive(Layer) && Layer->Layers() ? Layer->Layers()->Parent() : nullptr;
    if (!Seite && Feld)
        Seite = Feld->Seite();
    return Of(Seite ? Seite->Layout() : nullptr);
}

TQorDocument* TQorDocument::Activate(TQorDocument* Document)
{
    TQorDocument* Previous = ActiveDocument;
    // Nothing is written when the document is current already (workers read the pointer).
    if (Document == Previous)
        return Previous;
    ActiveDocument = Document;
    SetCurrentDesignServices(Document ? &Document->FServices : nullptr);
    FollowCurrentNWKInfos();
    return Previous;
}

void TQorDocument::ForgetLayout(const TQorLayout* Layout)
{
    // An owner is passed over, as its ReleaseLayout deletes the layout itself. If A and B both
    // show a layout that names A, A hands it to B, and B, finding no other, sets its document to
    // null.
    for (TQorDocument* Document : Documents())
        if (Document->FLayout == Layout && Document->FOwnLayout.get() != Layout)
            Document->ReleaseLayout();
}

void TQorDocument::ForgetInspector(const TInspectorService* Inspector)
{
    for (TQorDocument* Document : Documents())
        if (Document->FServices.Inspector == Inspector)
            Document->FServices.Inspector = nullptr;
    if (ProgramDesignServices().Inspector == Inspector)
        ProgramDesignServices().Inspector = nullptr;
}

// Activate runs in the initializer, so the program-wide list and history are asked for with
// Document already current. A document without its own list or history leaves the installed one in
// place.
TDocumentScope::TDocumentScope(TQorDocument& Document) : FPrevious(TQorDocument::Activate(&Document))
{
    if (Document.FFelder && GetFelder() != Document.FFelder.get()) {
        // The flag is kept apart from the pointer because the saved list may itself be null and
        // must still be put back.
        FSwapFelder = true;
        FFelder = GetFelder();
        SetFelder(Document.FFelder.get());
    }
    if (Document.FUndoRedo && GetUndoRedo() != Document.FUndoRedo.get()) {
        FSwapUndo = true;
        FUndoRedo = GetUndoRedo();
        SetUndoRedo(Document.FUndoRedo.get());
    }
}

// Scopes have to end in the reverse order of their start, since each one restores what it found.
TDocumentScope::~TDocumentScope()
{
    // The previous document's services take the previous field list and undo history back.
    TQorDocument::Activate(FPrevious);
    if (FSwapUndo)
        SetUndoRedo(FUndoRedo);
    if (FSwapFelder)
        SetFelder(FFelder);
}

// ---------------------------------------------------------------- services by owner

TDesignServices& ServicesOf(const TLayoutBasis* Layout)
{
    TQorDocument* Document = Layout ? Layout->Document() : nullptr;
    return Document ? Document->Services() : DesignServices();
}

TDesignServices& ServicesOf(const TLayoutBasisSeite* Seite)
{
    return ServicesOf(Seite ? Seite->Layout() : nullptr);
}

TDesignServices& ServicesOf(const TLayoutBereich* Bereich)
{
    // A null at any step, from region to page to layout to document, ends at the current services.
    return ServicesOf(Bereich ? Bereich->Seite() : nullptr);
}

TDesignServices& ServicesOf(const TFeldBasis* Feld)
{
    // A copied field may name a layer that is gone; its region is only a key.
    TLayer* Layer = Feld ? Feld->Layer() : nullptr;
    return TLayer::Alive(Layer) ? Layer->Services() : DesignServices();
}

TDesignServices& TFelder::Services() const
{
    return FDocument ? FDocument->Services() : DesignServices();
}

// ---------------------------------------------------------------- the current document's parts

TQorSeriendruckInfo& SDInfo()
{
    return TQorDocument::Current().SDInfo();
}

const TQorSeriendruckInfo& SDInfoOf(const TPaintContext& Context)
{
    // A context that names a document paints with that document's data even while another one is
    // current.
    return Context.Document ? Context.Document->SDInfo() : SDInfo();
}

TVariablen& VarListe()
{
    return TQorDocument::Current().VarListe();
}

TSerDruckImages& SerDruckImages()
{
    return TQorDocument::Current().SerDruckImages();
}

TQorLayout* GetLayout()
{
    return TQorDocument::Current().Layout();
}

// The caller keeps ownership of Layout; a layout the current document owned until now is deleted.
void SetLayout(TQorLayout* Layout)
{
    TQorDocument::Current().ShowLayout(Layout);
}

