#include "document/QorDocument.h"

#include "document/DesignState.h"
#include "foundation/DesignServices.h"
#include "document/DruckEinstellungen.h"
#include "document/Felder.h"
#include "document/LabelSheet.h"
#include "document/SeriendruckDaten.h"
#include "document/FeldBasis.h"
#include "document/LayoutBasis.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "graphics/PaintContext.h"
#include "pictures/SerDruckImages.h"
#include "variables/Seriendruck.h"
#include "variables/Variablen.h"

#include <vector>

namespace {

TQorDocument* ActiveDocument = nullptr;

std::vector<TQorDocument*>& Documents()
{
    static std::vector<TQorDocument*> List;
    return List;
}

} // namespace

TQorDocument::TQorDocument()
    : FSDInfo(std::make_unique<TQorSeriendruckInfo>()), FVarListe(std::make_unique<TVariablen>()),
      FSerDruckImages(std::make_unique<TSerDruckImages>()),
      FDruckEinstellungen(std::make_unique<TDruckEinstellungen>())
{
    Documents().push_back(this);
}

TQorDocument::~TQorDocument()
{
    if (ActiveDocument == this)
        Activate(nullptr);
    std::erase(Documents(), this);
    FUndoRedo.reset();
    FFelder.reset();
    DropLayout();
    FOwnLayout.reset();
}

void TQorDocument::DropLayout()
{
    if (FLayout && FLayout->Document() == this) {
        // Another document that shows it too takes it over.
        TQorDocument* Other = nullptr;
        for (TQorDocument* Document : Documents())
            if (Document != this && Document->FLayout == FLayout)
                Other = Document;
        FLayout->SetDocument(Other);
    }
    FLayout = nullptr;
    FBereiche.reset();
}

void TQorDocument::SetLayout(std::unique_ptr<TQorLayout> Layout)
{
    // The old layout goes before the new one is shown.
    DropLayout();
    FOwnLayout = std::move(Layout);
    FLayout = FOwnLayout.get();
    if (FLayout) {
        FLayout->SetDocument(this);
        FBereiche = std::make_unique<TLayoutBereichService>(FLayout);
    }
}

void TQorDocument::ShowLayout(TQorLayout* Layout)
{
    if (Layout == FLayout)
        return;
    DropLayout();
    FOwnLayout.reset();
    FLayout = Layout;
    if (FLayout) {
        FLayout->SetDocument(this);
        FBereiche = std::make_unique<TLayoutBereichService>(FLayout);
    }
}

void TQorDocument::SetFelder(std::unique_ptr<TQorFelder> Felder)
{
    FFelder = std::move(Felder);
}

void TQorDocument::SetUndoRedo(std::unique_ptr<TUndoRedo> UndoRedo)
{
    FUndoRedo = std::move(UndoRedo);
    if (FUndoRedo)
        FUndoRedo->SetDocument(this);
}

TQorDocument& TQorDocument::Current()
{
    if (ActiveDocument)
        return *ActiveDocument;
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
    for (TQorDocument* Document : Documents())
        if (static_cast<const TSeriendruckInfo*>(&Document->SDInfo()) == Source)
            return *Document;
    return Current();
}

TQorDocument& TQorDocument::Of(const TFeldBasis* Feld)
{
    const TLayoutBasisSeite* Seite = Feld ? Feld->Seite() : nullptr;
    return Of(Seite ? Seite->Layout() : nullptr);
}

TQorDocument* TQorDocument::Activate(TQorDocument* Document)
{
    TQorDocument* Previous = ActiveDocument;
    // Nothing is written when the document is current already (workers read the pointer).
    if (Document == Previous)
        return Previous;
    ActiveDocument = Document;
    // Data sources installed for the units below follow the current document.
    TQorDocument& Neu = Current();
    if (SeriendruckInfo())
        SetSeriendruckInfo(&Neu.SDInfo());
    if (SeriendruckDaten())
        SetSeriendruckDaten(&Neu.SDInfo());
    if (Variablen())
        SetVariablen(&Neu.VarListe());
    return Previous;
}

void TQorDocument::ForgetLayout(const TQorLayout* Layout)
{
    for (TQorDocument* Document : Documents())
        if (Document->FLayout == Layout && Document->FOwnLayout.get() != Layout)
            Document->DropLayout();
}

TDocumentScope::TDocumentScope(TQorDocument& Document) : FPrevious(TQorDocument::Activate(&Document))
{
    TDesignServices& S = DesignServices();
    if (Document.FFelder && GetFelder() != Document.FFelder.get()) {
        FSwapFelder = true;
        FFelder = GetFelder();
        SetFelder(Document.FFelder.get());
    }
    if (Document.FUndoRedo && GetUndoRedo() != Document.FUndoRedo.get()) {
        FSwapUndo = true;
        FUndoRedo = GetUndoRedo();
        SetUndoRedo(Document.FUndoRedo.get());
    }
    if (Document.FBereiche && S.Bereiche != Document.FBereiche.get()) {
        FSwapBereiche = true;
        FBereiche = S.Bereiche;
        S.Bereiche = Document.FBereiche.get();
    }
}

TDocumentScope::~TDocumentScope()
{
    if (FSwapBereiche)
        DesignServices().Bereiche = FBereiche;
    if (FSwapUndo)
        SetUndoRedo(FUndoRedo);
    if (FSwapFelder)
        SetFelder(FFelder);
    TQorDocument::Activate(FPrevious);
}

// ---------------------------------------------------------------- the current document's parts

TQorSeriendruckInfo& SDInfo()
{
    return TQorDocument::Current().SDInfo();
}

const TQorSeriendruckInfo& SDInfoOf(const TPaintContext& Context)
{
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

void SetLayout(TQorLayout* Layout)
{
    TQorDocument::Current().ShowLayout(Layout);
}

