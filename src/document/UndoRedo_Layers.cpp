// The steps on layers, the layout, regions, the snap grid and guide lines, and the step texts.

#include "document/UndoRedo.h"

#include "document/QorLayout.h"

#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/LayerPanel.h"
#include "document/Layers.h"
#include "document/LayoutBasis.h"
#include "document/LayoutBereich.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "platform/win/PrivateMessages.h"

#include <algorithm>
#include <utility>

namespace {

// Serves the step texts; without a layer the result is a bare pair of quotes, so the constructors
// can build a text before they check for null.
QString Quoted(const TLayer* Layer)
{
    return QStringLiteral("\"") + (Layer ? Layer->Name() : QString()) + QStringLiteral("\"");
}

// Takes identifiers in the layer's own order. A step keeps these rather than pointers, because
// fields can be deleted while the step waits in a list. Without a layer the list is empty.
std::vector<int32_t> FeldIDs(const TLayer* Layer)
{
    std::vector<int32_t> ids;
    if (Layer)
        for (const TFeldBasis* feld : Layer->Felder())
            ids.push_back(feld->ID());
    return ids;
}

// The selected subset of the same walk, kept by the delete steps so that the selection can be put
// back after the fields are.
std::vector<int32_t> SelIDs(const TLayer* Layer)
{
    std::vector<int32_t> ids;
    if (Layer)
        for (const TFeldBasis* feld : Layer->Felder())
            if (feld->Selected())
                ids.push_back(feld->ID());
    return ids;
}

// The page of a step after the main window has switched to it; none when it is gone.
TLayoutSeite* SwitchTo(int32_t SeitenID, uint32_t Code)
{
    TLayoutSeite* seite = SeitenPool().FindSeite(SeitenID);
    // The window message goes out before the caller touches the page, so the user sees the place
    // where the step takes effect.
    if (seite)
        PrivateMsg::Send(Code, seite);
    return seite;
}

// Looks up the layers of a step's page and brings that page forward. The switch happens even if
// the caller then finds its layer gone and stops.
TLayers* LayersOf(int32_t SeitenID)
{
    TLayoutSeite* seite = SwitchTo(SeitenID, PrivateMsg::AktLayers);
    return seite ? seite->Layers() : nullptr;
}

// Both layers give up their fields first, so that each can take its own again.
void RestoreFelder(TLayer* Target, const std::vector<int32_t>& TargetIDs, TLayer* Source,
                   const std::vector<int32_t>& SourceIDs)
{
    Target->UpdateFelder({});
    Source->UpdateFelder({});
    Target->UpdateFelder(TargetIDs);
    Source->UpdateFelder(SourceIDs);
}

// Passes the layer to its panel row again so that the row shows the restored name and flags; a
// layer without a frame needs no refresh.
void ShowState(TLayer* Layer)
{
    if (TFraLayer* frame = Layer->Frame())
        frame->SetLayer(Layer);
}

} // namespace

// ---------------------------------------------------------------- items

TUndoLayerNew::TUndoLayerNew(int32_t SeitenID, const TLayer* Layer, const TLayer* OldAktLayer)
    : TUndoLayer(uaLayerNew, QStringLiteral("Ebene ") + Quoted(Layer) + QStringLiteral(" neu"), SeitenID,
                 Layer ? Layer->LayerID() : 0),
      FLayerName(Layer ? Layer->Name() : QString()), FOldAktLayer(OldAktLayer ? OldAktLayer->LayerID() : 0)
{}

// Puts the layer name in front of the text and leaves the rest to the KeepText constructor. Used
// for a fresh step, where Text is only the description of the change.
TUndoLayerChanged::TUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer* Layer)
    : TUndoLayerChanged(KeepText{}, QStringLiteral("Ebene ") + Quoted(Layer) + QStringLiteral(": ") + Text,
                        SeitenID, Layer)
{}

// Takes the text as it stands. LayerChanged hands over the finished text of the step it replaces;
// with the other constructor a text such as Ebene "A": X would grow to Ebene "A": Ebene "A": X on
// the first undo.
TUndoLayerChanged::TUndoLayerChanged(KeepText, const QString& StepText, int32_t SeitenID, const TLayer* Layer)
    : TUndoLayer(uaLayerChanged, StepText, SeitenID, Layer ? Layer->LayerID() : 0)
{
    // Holds the state at the moment of construction, and LayerChanged writes exactly this back, so
    // the step has to be recorded before the layer is altered.
    if (Layer) {
        FLayerName = Layer->Name();
        FSichtbar = Layer->Sichtbar();
        FDruckbar = Layer->Druckbar();
    }
}

// Keeps the complete field order, not the single move, so undo can hand the whole list to
// UpdateFelderSort.
TUndoLayerFields::TUndoLayerFields(int32_t SeitenID, const TLayer* Layer)
    : TUndoLayer(uaLayerFields,
                 QStringLiteral("Ebene ") + Quoted(Layer) + QStringLiteral(": Objektreihenfolge geändert"),
                 SeitenID, Layer ? Layer->LayerID() : 0),
      FFelder(FeldIDs(Layer))
{}

// Keeps the full field lists of both layers as they are now, so it must be built before the fields
// change hands. FLayerID names the source here, FToLayerID the target.
TUndoLayerFldMoved::TUndoLayerFldMoved(int32_t SeitenID, const TLayer* Source, const TLayer* Target)
    : TUndoLayer(uaLayerFldMoved,
                 QStringLiteral("Ebene ") + Quoted(Source) + QStringLiteral(": Objekte nach ") +
                     Quoted(Target) + QStringLiteral(" verschoben"),
                 SeitenID, Source ? Source->LayerID() : 0),
      FToLayerID(Target ? Target->LayerID() : 0), FSource(FeldIDs(Source)), FTarget(FeldIDs(Target))
{}

// To be built after the copying: the copies are the tail of the target from index FirstNew on.
// With three fields in the target and two copied in, FirstNew is 3 and the fields at 3 and 4 are
// recorded. A negative FirstNew counts as 0 and takes in the whole target.
TUndoLayerFldCopied::TUndoLayerFldCopied(TFelder* Felder, int32_t SeitenID, const TLayer* Source,
                                         const TLayer* Target, int32_t FirstNew)
    : TUndoLayerFldCopied(QStringLiteral("Ebene ") + Quoted(Source) + QStringLiteral(": Objekte nach ") +
                              Quoted(Target) + QStringLiteral(" dupliziert"),
                          SeitenID, Source ? Source->LayerID() : 0, Target)
{
    if (Target)
        for (int32_t i = std::max(FirstNew, 0); i < Target->Count(); ++i)
            AddField(Felder, Target->GetFeld(i));
}

// Starts a step with an empty field list that undo and redo fill through AddField. Unlike in
// TUndoLayerFldMoved, FLayerID is the target here, since that is the layer that gains and loses
// the copies; the source is in FFromLayerID.
TUndoLayerFldCopied::TUndoLayerFldCopied(const QString& StepText, int32_t SeitenID, int32_t FromLayerID,
                                         const TLayer* Target)
    : TUndoLayer(uaLayerFldCopied, StepText, SeitenID, Target ? Target->LayerID() : 0),
      FFromLayerID(FromLayerID)
{}

void TUndoLayerFldCopied::AddField(TFelder* Felder, TFeldBasis* Feld)
{
    // A field for which no sub-step can be made is left out of the list. The sub-step has no text
    // of its own, as the layer step carries it.
    if (auto item = MakeUndoField(Felder, FAction, QString(), Feld))
        FNeuFelder.push_back(std::move(item));
}

TUndoLayerMoved::TUndoLayerMoved(const TLayers* Layers, const TLayer* Layer)
    : TUndoLayer(uaLayerMoved, QStringLiteral("Layer ") + Quoted(Layer) + QStringLiteral(" verschoben"),
                 Layers ? Layers->SeitenID() : 0, Layer ? Layer->LayerID() : 0)
{
    // Stores the identifiers of the whole layer stack in order, so one list is enough to restore
    // any move.
    if (Layers)
        for (int32_t i = 0; i < Layers->Count(); ++i)
            FLayer.push_back(Layers->GetLayer(i)->LayerID());
}

// Records everything needed to rebuild the layer: name, flags, position, a sub-step for each field
// and the selection. It must run while the layer still has its fields and its place among the
// layers.
TUndoLayerDeleted::TUndoLayerDeleted(TFelder* Felder, const TLayers* Layers, TLayer* Layer)
    : TUndoLayerDeleted(QStringLiteral("Layer ") + Quoted(Layer) + QStringLiteral(" inkl. Objekte gelöscht"),
                        Layers, Layer)
{
    if (!Layer)
        return;
    FName = Layer->Name();
    FSichtbar = Layer->Sichtbar();
    FDruckbar = Layer->Druckbar();
    // The position is what InsertNewLayer gets on undo; it is -1 when there is no layer list to
    // ask.
    FLayerIdx = Layers ? Layers->IndexOfLayer(Layer) : -1;
    for (TFeldBasis* feld : Layer->Felder())
        AddField(Felder, feld);
    FSelFelder = SelIDs(Layer);
}

// Sets only the text and the identifiers. UndoLayerDeleted uses it for the redo step, which needs
// no name, flags or position because RedoLayerDeleted finds the live layer by its identifier and
// records those afresh.
TUndoLayerDeleted::TUndoLayerDeleted(const QString& StepText, const TLayers* Layers, const TLayer* Layer)
    : TUndoLayer(uaLayerDeleted, StepText, Layers ? Layers->SeitenID() : 0, Layer ? Layer->LayerID() : 0)
{}

void TUndoLayerDeleted::AddField(TFelder* Felder, TFeldBasis* Feld)
{
    if (auto item = MakeUndoField(Felder, FAction, QString(), Feld))
        FFelder.push_back(std::move(item));
}

// Build it before the fields move to ToLayer. Only identifiers are stored, not field copies, since
// the fields live on in the other layer.
TUndoLayerDelMoved::TUndoLayerDelMoved(const TLayers* Layers, const TLayer* Layer, const TLayer* ToLayer)
    : TUndoLayer(uaLayerDelMoved,
                 QStringLiteral("Layer ") + Quoted(Layer) + QStringLiteral(" gelöscht (Objekte verschoben)"),
                 Layers ? Layers->SeitenID() : 0, Layer ? Layer->LayerID() : 0),
      FToLayerID(ToLayer ? ToLayer->LayerID() : 0), FSource(FeldIDs(Layer)), FTarget(FeldIDs(ToLayer)),
      FSelFelder(SelIDs(Layer))
{
    if (Layer) {
        FName = Layer->Name();
        FSichtbar = Layer->Sichtbar();
        FDruckbar = Layer->Druckbar();
        FLayerIdx = Layers ? Layers->IndexOfLayer(Layer) : -1;
    }
}

// Takes over a copy the caller has already made, so AddUndoLayout and Layout can check that the
// cloning worked before a step exists.
TUndoLayout::TUndoLayout(const QString& Text, std::unique_ptr<TLayoutBasis> Layout)
    : TUndoItem(uaLayoutChanged, Text), FLayout(std::move(Layout))
{}

// Defaulted here, where the included headers give the complete TLayoutBasis that unique_ptr needs
// in order to delete it. The destructors of the steps below follow the same pattern.
TUndoLayout::~TUndoLayout() = default;

// Without a region FBereich stays null, and the recording methods use that as the sign to drop the
// step.
TUndoRegion::TUndoRegion(const TLayoutBereich* Bereich) : TUndoItem(uaRegionChanged, QString())
{
    if (!Bereich)
        return;
    FBereich = Bereich->Clone();
    // Page index and sheet kind, together with the region type held in the copy, are the key by
    // which Region finds the live region again. No pointer to it is kept.
    if (const TLayoutBasisSeite* seite = Bereich->Seite()) {
        FSeitenIdx = seite->Index();
        FBlattArt = seite->BlattArt();
    }
}

TUndoRegion::~TUndoRegion() = default;

TUndoGrid::TUndoGrid(int32_t SeitenID, const TGitter* Gitter)
    : TUndoItem(uaGridChanged, QString()), FGitter(Gitter ? Gitter->Clone() : nullptr), FSeitenID(SeitenID)
{}

TUndoGrid::~TUndoGrid() = default;

TUndoGuidelines::TUndoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien)
    : TUndoItem(uaGuidelinesChanged, QString()), FLinien(Linien ? Linien->Clone() : nullptr),
      FSeitenID(SeitenID)
{}

TUndoGuidelines::~TUndoGuidelines() = default;

// One class for new, changed and deleted lines, told apart by Aktion. OldAktID is the line that
// GuidelineRemove makes active again after taking this one out.
TUndoGline::TUndoGline(TUndoAction Aktion, const QString& Text, int32_t SeitenID, int32_t OldAktID,
                       const TFuehrungslinie* Linie)
    : TUndoItem(Aktion, Text), FLinie(Linie ? Linie->Clone() : nullptr), FSeitenID(SeitenID),
      FOldAktID(OldAktID)
{}

TUndoGline::~TUndoGline() = default;

// ---------------------------------------------------------------- texts

QString TUndoRedo::StepText(const TUndoItem& Item)
{
    // Some kinds get their text only when it is asked for, from the data in the step; this is why
    // several constructors above pass an empty string.
    switch (Item.FAction) {
    case uaFieldNew:
    case uaFieldChanged:
    case uaFieldDeleted: {
        const auto* field = dynamic_cast<const TUndoField*>(&Item);
        // The field's own name leads the text, so the same description can serve different kinds
        // of fields.
        const QString kind = field && field->FFeld ? field->FFeld->FeldName() : QString();
        return kind + QStringLiteral(" ") + Item.FText;
    }
    case uaFldGroupNew:
    case uaFldGroupChanged:
    case uaFldGroupDeleted: {
        const auto* group = dynamic_cast<const TUndoFieldGroup*>(&Item);
        // The number is read from the recorded fields: three of them give "Gruppe (3 Objekte) "
        // followed by the step's text. If the cast fails it is 0.
        const int count = group ? int(group->FFelder.size()) : 0;
        return QStringLiteral("Gruppe (%1 Objekte) ").arg(count) + Item.FText;
    }
    case uaFldGroupGrouped:
        return QStringLiteral("Neues Gruppenobjekt");
    case uaFldGroupRemoved:
        return QStringLiteral("Gruppenobjekt aufgelöst");
    case uaSelGroupNew:
    case uaSelGroupChanged:
    case uaSelGroupDeleted:
        return QStringLiteral("Gruppe ") + Item.FText;
    case uaRegionChanged: {
        const auto* region = dynamic_cast<const TUndoRegion*>(&Item);
        return QStringLiteral("Änderungen ") +
               (region && region->FBereich ? region->FBereich->FName : QString());
    }
    case uaGridChanged:
        return QStringLiteral("Gitterlinien/Raster verändert");
    case uaGuidelinesChanged:
        return QStringLiteral("Führungslinien verändert");
    case uaGuidelineNew:
        return QStringLiteral("Neue Führungslinie");
    case uaGuidelineChanged:
        return QStringLiteral("Führungslinie geändert (") + Item.FText + QStringLiteral(")");
    case uaGuidelineDeleted:
        return QStringLiteral("Führungslinie gelöscht");
    default:
        // Layer and layout steps end up here, as their constructors have already received or built
        // the complete text.
        return Item.FText;
    }
}

// ---------------------------------------------------------------- recording

void TUndoRedo::AddUndoLayerNew(int32_t SeitenID, TLayer* Layer, TLayer* OldAktLayer, bool ClearRedo)
{
    // Without a layer nothing is recorded; the other recording methods guard their arguments in
    // the same way, so callers need not check first.
    if (Layer)
        AddUndo(std::make_unique<TUndoLayerNew>(SeitenID, Layer, OldAktLayer), ClearRedo);
}

void TUndoRedo::AddUndoLayerChanged(const QString& Text, int32_t SeitenID, TLayer* Layer, bool ClearRedo)
{
    if (Layer)
        AddUndo(std::make_unique<TUndoLayerChanged>(Text, SeitenID, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerFields(int32_t SeitenID, TLayer* Layer, bool ClearRedo)
{
    if (Layer)
        AddUndo(std::make_unique<TUndoLayerFields>(SeitenID, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerFldMoved(int32_t SeitenID, TLayer* Source, TLayer* Target, bool ClearRedo)
{
    if (Source && Target)
        AddUndo(std::make_unique<TUndoLayerFldMoved>(SeitenID, Source, Target), ClearRedo);
}

void TUndoRedo::AddUndoLayerFldCopied(int32_t SeitenID, TLayer* Source, TLayer* Target, int32_t FirstNew,
                                      bool ClearRedo)
{
    if (!Source || !Target)
        return;
    // The step is built first and then examined, because only its constructor finds out which
    // fields lie at or after FirstNew. When there are none, an entry in the list would undo
    // nothing.
    auto item = std::make_unique<TUndoLayerFldCopied>(Felder(), SeitenID, Source, Target, FirstNew);
    if (!item->FNeuFelder.empty())
        AddUndo(std::move(item), ClearRedo);
}

void TUndoRedo::AddUndoLayerMoved(TLayers* Layers, TLayer* Layer, bool ClearRedo)
{
    if (Layers && Layer)
        AddUndo(std::make_unique<TUndoLayerMoved>(Layers, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerDeleted(TLayers* Layers, TLayer* Layer, bool ClearRedo)
{
    // Passes the live field list along because the constructor makes a sub-step for each field.
    // The call has to come before the layer or its fields are deleted.
    if (Layers && Layer)
        AddUndo(std::make_unique<TUndoLayerDeleted>(Felder(), Layers, Layer), ClearRedo);
}

void TUndoRedo::AddUndoLayerDelMoved(TLayers* Layers, TLayer* Layer, TLayer* ToLayer, bool ClearRedo)
{
    if (Layers && Layer && ToLayer)
        AddUndo(std::make_unique<TUndoLayerDelMoved>(Layers, Layer, ToLayer), ClearRedo);
}

void TUndoRedo::AddUndoLayout(const QString& Text, const TLayoutBasis* Layout, bool ClearRedo)
{
    // The copy is made before the step; if there is no layout or Clone yields nothing, the undo
    // list stays as it was.
    if (auto clone = Layout ? Layout->Clone() : nullptr)
        AddUndo(std::make_unique<TUndoLayout>(Text, std::move(clone)), ClearRedo);
}

void TUndoRedo::AddUndoRegion(const TLayoutBereich* Bereich, bool ClearRedo)
{
    // The constructor does the cloning, so a missing region and a failed clone both show up as an
    // empty FBereich.
    auto item = std::make_unique<TUndoRegion>(Bereich);
    if (item->FBereich)
        AddUndo(std::move(item), ClearRedo);
}

void TUndoRedo::AddUndoGrid(int32_t SeitenID, const TGitter* Gitter, bool ClearRedo)
{
    if (Gitter)
        AddUndo(std::make_unique<TUndoGrid>(SeitenID, Gitter), ClearRedo);
}

void TUndoRedo::AddUndoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien, bool ClearRedo)
{
    if (Linien)
        AddUndo(std::make_unique<TUndoGuidelines>(SeitenID, Linien), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie,
                                    bool ClearRedo)
{
    if (Linie)
        AddUndo(std::make_unique<TUndoGline>(uaGuidelineNew, QString(), SeitenID, AktID, Linie), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* Linie,
                                        bool ClearRedo)
{
    // The 0 stands in the place of the previously active line, which GuidelineChanged does not
    // read: it activates the changed line itself.
    if (Linie)
        AddUndo(std::make_unique<TUndoGline>(uaGuidelineChanged, Text, SeitenID, 0, Linie), ClearRedo);
}

void TUndoRedo::AddUndoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie,
                                        bool ClearRedo)
{
    if (Linie)
        AddUndo(std::make_unique<TUndoGline>(uaGuidelineDeleted, QString(), SeitenID, AktID, Linie),
                ClearRedo);
}

void TUndoRedo::AddUndoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie)
{
    // The short forms pass true for ClearRedo, as fits a new edit by the user; replaying a step
    // must use the longer form with false.
    AddUndoGuidelineNew(SeitenID, AktID, Linie, true);
}

void TUndoRedo::AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* Linie)
{
    AddUndoGuidelineChanged(Text, SeitenID, Linie, true);
}

void TUndoRedo::AddUndoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie)
{
    AddUndoGuidelineDeleted(SeitenID, AktID, Linie, true);
}

// The redo counterparts take no ClearRedo argument. They are meant for the undo side, which puts
// the opposite step on the redo list before it changes anything.
void TUndoRedo::AddRedoLayerNew(int32_t SeitenID, TLayer* Layer, TLayer* OldAktLayer)
{
    if (Layer)
        AddRedo(std::make_unique<TUndoLayerNew>(SeitenID, Layer, OldAktLayer));
}

void TUndoRedo::AddRedoLayerFields(int32_t SeitenID, TLayer* Layer)
{
    if (Layer)
        AddRedo(std::make_unique<TUndoLayerFields>(SeitenID, Layer));
}

void TUndoRedo::AddRedoLayerFldMoved(int32_t SeitenID, TLayer* Source, TLayer* Target)
{
    if (Source && Target)
        AddRedo(std::make_unique<TUndoLayerFldMoved>(SeitenID, Source, Target));
}

void TUndoRedo::AddRedoLayerMoved(TLayers* Layers, TLayer* Layer)
{
    if (Layers && Layer)
        AddRedo(std::make_unique<TUndoLayerMoved>(Layers, Layer));
}

void TUndoRedo::AddRedoLayerDelMoved(TLayers* Layers, TLayer* Layer, TLayer* ToLayer)
{
    if (Layers && Layer && ToLayer)
        AddRedo(std::make_unique<TUndoLayerDelMoved>(Layers, Layer, ToLayer));
}

void TUndoRedo::AddRedoLayout(const QString& Text, const TLayoutBasis* Layout)
{
    if (auto clone = Layout ? Layout->Clone() : nullptr)
        AddRedo(std::make_unique<TUndoLayout>(Text, std::move(clone)));
}

void TUndoRedo::AddRedoRegion(const TLayoutBereich* Bereich)
{
    auto item = std::make_unique<TUndoRegion>(Bereich);
    if (item->FBereich)
        AddRedo(std::move(item));
}

void TUndoRedo::AddRedoGrid(int32_t SeitenID, const TGitter* Gitter)
{
    if (Gitter)
        AddRedo(std::make_unique<TUndoGrid>(SeitenID, Gitter));
}

void TUndoRedo::AddRedoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien)
{
    if (Linien)
        AddRedo(std::make_unique<TUndoGuidelines>(SeitenID, Linien));
}

void TUndoRedo::AddRedoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie)
{
    if (Linie)
        AddRedo(std::make_unique<TUndoGline>(uaGuidelineNew, QString(), SeitenID, AktID, Linie));
}

void TUndoRedo::AddRedoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* Linie)
{
    if (Linie)
        AddRedo(std::make_unique<TUndoGline>(uaGuidelineChanged, Text, SeitenID, 0, Linie));
}

void TUndoRedo::AddRedoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie)
{
    if (Linie)
        AddRedo(std::make_unique<TUndoGline>(uaGuidelineDeleted, QString(), SeitenID, AktID, Linie));
}

// ---------------------------------------------------------------- layers

void TUndoRedo::DeleteLayer(TLayers* Layers, TLayer* Layer, TLayer* NewAktLayer)
{
    // A handler that is set replaces the direct call entirely, so it has to delete the layer
    // itself. NewAktLayer can be null: RedoLayerDeleted and RedoLayerDelMoved pass nullptr.
    if (OnDeleteLayer)
        OnDeleteLayer(Layers, Layer, NewAktLayer);
    else
        Layers->DeleteLayer(Layer, NewAktLayer);
}

void TUndoRedo::UndoLayerNew()
{
    auto s = Take<TUndoLayerNew>(FUndoList, uaLayerNew);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* d = layers ? layers->Find(s->FLayerID) : nullptr;
    // The last remaining layer is not removed. Testing d first also covers a null layers pointer,
    // because d can only be found through it.
    if (!d || layers->Count() <= 1)
        return;
    TLayer* a = layers->Find(s->FOldAktLayer);
    // Recorded before the deletion because the step reads name and identifier from d. If the
    // formerly active layer is gone, a is null and the step stores 0 for it.
    AddRedoLayerNew(s->FSeitenID, d, a);
    DeleteLayer(layers, d, a);
    Performed();
}

void TUndoRedo::RedoLayerNew()
{
    auto s = Take<TUndoLayerNew>(FRedoList, uaLayerNew);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    // A layer with this identifier must not exist yet, or two layers would answer to the same
    // number in later steps.
    if (!layers || layers->Find(s->FLayerID))
        return;
    TLayer* a = layers->Find(s->FOldAktLayer);
    // The layer gets its old identifier back, not a new one, because other steps in the lists
    // refer to it by that number.
    TLayer* n = layers->AddNewLayer(s->FLayerID, s->FLayerName);
    if (!n)
        return;
    // ClearRedo is false: this is a replay, and the steps still waiting in the redo list must
    // stay.
    AddUndoLayerNew(s->FSeitenID, n, a, false);
    // With a handler set, activating the new layer is left to it; otherwise it is done here.
    if (OnAddLayer)
        OnAddLayer(layers, n);
    else
        layers->ActivateLayer(n);
    Performed();
}

void TUndoRedo::LayerChanged(bool Undo)
{
    auto s = Take<TUndoLayerChanged>(Undo ? FUndoList : FRedoList, uaLayerChanged);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* l = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!l)
        return;
    // Undo and redo are the same exchange: save the present state for the other direction, then
    // write back the stored one. Setting the values first would record the restored state and lose
    // the present one.
    Record(std::make_unique<TUndoLayerChanged>(TUndoLayerChanged::KeepText{}, s->FText, s->FSeitenID, l),
           Undo);
    l->SetName(s->FLayerName);
    l->SetSichtbar(s->FSichtbar);
    l->SetDruckbar(s->FDruckbar);
    ShowState(l);
    Performed();
}

void TUndoRedo::UndoLayerChanged()
{
    LayerChanged(true);
}

void TUndoRedo::RedoLayerChanged()
{
    LayerChanged(false);
}

void TUndoRedo::LayerFields(bool Undo)
{
    auto s = Take<TUndoLayerFields>(Undo ? FUndoList : FRedoList, uaLayerFields);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* l = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!l)
        return;
    // The present order goes to the opposite list before the stored order replaces it.
    Record(std::make_unique<TUndoLayerFields>(s->FSeitenID, l), Undo);
    l->UpdateFelderSort(s->FFelder);
    Performed();
}

void TUndoRedo::UndoLayerFields()
{
    LayerFields(true);
}

void TUndoRedo::RedoLayerFields()
{
    LayerFields(false);
}

void TUndoRedo::LayerFldMoved(bool Undo)
{
    auto s = Take<TUndoLayerFldMoved>(Undo ? FUndoList : FRedoList, uaLayerFldMoved);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* f = layers ? layers->Find(s->FLayerID) : nullptr;
    TLayer* t = layers ? layers->Find(s->FToLayerID) : nullptr;
    // Source and target must differ, since RestoreFelder fills them one after the other and a
    // single layer cannot hold both lists.
    if (!f || !t || f == t)
        return;
    // Takes the lists of both layers as they stand. With source {1} and target {2,3} after a move,
    // the new step stores these, while the taken one brings back, say, {1,2} and {3}.
    Record(std::make_unique<TUndoLayerFldMoved>(s->FSeitenID, f, t), Undo);
    RestoreFelder(t, s->FTarget, f, s->FSource);
    Performed();
}

void TUndoRedo::UndoLayerFldMoved()
{
    LayerFldMoved(true);
}

void TUndoRedo::RedoLayerFldMoved()
{
    LayerFldMoved(false);
}

void TUndoRedo::UndoLayerFldCopied()
{
    auto s = Take<TUndoLayerFldCopied>(FUndoList, uaLayerFldCopied);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* t = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!t || !Felder())
        return;
    // The counter-step starts empty and collects only the fields really removed, so redo will not
    // bring back a field that was already gone.
    auto r = std::make_unique<TUndoLayerFldCopied>(s->FText, s->FSeitenID, s->FFromLayerID, t);
    for (auto& e : s->FNeuFelder) {
        // Looked up by identifier, since the step holds its own copies and not the live fields.
        TFeldBasis* m = Felder()->Find(e->FeldID());
        if (!m)
            continue;
        // The field leaves the document's list, is recorded, leaves the layer and is destroyed
        // last. Recording and DelFeld both still need the object, so Delete cannot move up.
        Felder()->Remove(m);
        r->AddField(Felder(), m);
        t->DelFeld(m);
        TFeldBasis::Delete(m);
    }
    // If none of the copies existed any more, there is nothing to redo, and the list box and
    // active layer stay untouched.
    if (r->FNeuFelder.empty())
        return;
    AddRedo(std::move(r));
    t->FillListBox();
    // The user goes back to the layer from which the copies were made, not to the one that has
    // just lost them.
    layers->ActivateLayer(s->FFromLayerID);
    Performed();
}

void TUndoRedo::RedoLayerFldCopied()
{
    auto s = Take<TUndoLayerFldCopied>(FRedoList, uaLayerFldCopied);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* t = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!t || !Felder())
        return;
    auto r = std::make_unique<TUndoLayerFldCopied>(s->FText, s->FSeitenID, s->FFromLayerID, t);
    for (auto& e : s->FNeuFelder) {
        // A field that is present already is skipped, so no identifier is used twice.
        if (Felder()->Find(e->FeldID()))
            continue;
        TFeldBasis* m = Felder()->CloneAndAddFeld(e->FFeld.get());
        if (!m)
            continue;
        t->InsertFeld(m, -1);
        // The undo step is built from the live field m after it has joined the layer, not taken
        // over from the redo step.
        r->AddField(Felder(), m);
        e->CloneFields(Felder(), m);
    }
    if (r->FNeuFelder.empty())
        return;
    AddUndo(std::move(r), false);
    t->FillListBox();
    layers->ActivateLayer(s->FFromLayerID);
    Performed();
}

void TUndoRedo::LayerMoved(bool Undo)
{
    auto s = Take<TUndoLayerMoved>(Undo ? FUndoList : FRedoList, uaLayerMoved);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* l = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!l)
        return;
    // Suppose the layers stood as 1,2,3 and are now 3,1,2. Undo holds 1,2,3, records 3,1,2 for
    // redo and then lets UpdateLayerPos set the stored order.
    Record(std::make_unique<TUndoLayerMoved>(layers, l), Undo);
    layers->UpdateLayerPos(s->FLayer);
    layers->ActivateLayer(l);
    Performed();
}

void TUndoRedo::UndoLayerMoved()
{
    LayerMoved(true);
}

void TUndoRedo::RedoLayerMoved()
{
    LayerMoved(false);
}

void TUndoRedo::UndoLayerDeleted()
{
    auto s = Take<TUndoLayerDeleted>(FUndoList, uaLayerDeleted);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    // If the identifier is in use again the layer counts as present, and rebuilding it would give
    // a duplicate.
    if (!layers || layers->Find(s->FLayerID) || !Felder())
        return;
    TLayer* n = layers->InsertNewLayer(s->FLayerID, s->FLayerIdx, s->FName);
    if (!n)
        return;
    n->SetSichtbar(s->FSichtbar);
    n->SetDruckbar(s->FDruckbar);
    // Created while the new layer is still empty; the loop adds a sub-step for each field as it
    // returns. Redo needs from it mainly the identifiers and the text.
    auto r = std::make_unique<TUndoLayerDeleted>(s->FText, layers, n);
    for (auto& e : s->FFelder) {
        if (Felder()->Find(e->FeldID()))
            continue;
        TFeldBasis* m = Felder()->CloneAndAddFeld(e->FFeld.get());
        if (!m)
            continue;
        // The sub-steps were recorded in layer order, so each field goes in after those that stood
        // before it, which keeps the stored indexes fitting as the layer fills up.
        n->InsertFeld(m, e->FLayerIdx);
        r->AddField(Felder(), m);
        e->CloneFields(Felder(), m);
    }
    // Only possible now, since the selection list names fields that the loop has just put back.
    n->UpdateSelFelder(s->FSelFelder);
    n->FillListBox();
    layers->ShowLayers();
    layers->ActivateLayer(n);
    // Added even when no field came back: an empty layer can be deleted and restored too.
    AddRedo(std::move(r));
    Performed();
}

void TUndoRedo::RedoLayerDeleted()
{
    auto s = Take<TUndoLayerDeleted>(FRedoList, uaLayerDeleted);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* l = layers ? layers->Find(s->FLayerID) : nullptr;
    if (!l || layers->Count() <= 1)
        return;
    // Must precede DelFelder, or the undo step would record an empty layer. It is made from the
    // live layer, so it holds the full state that the redo step lacks.
    AddUndoLayerDeleted(layers, l, false);
    l->DelFelder();
    DeleteLayer(layers, l, nullptr);
    Performed();
}

void TUndoRedo::UndoLayerDelMoved()
{
    auto s = Take<TUndoLayerDelMoved>(FUndoList, uaLayerDelMoved);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* t = layers ? layers->Find(s->FToLayerID) : nullptr;
    // The layer that received the fields must still exist, because they are fetched back from it,
    // and the deleted one must not.
    if (!t || layers->Find(s->FLayerID))
        return;
    TLayer* n = layers->InsertNewLayer(s->FLayerID, s->FLayerIdx, s->FName);
    if (!n)
        return;
    n->SetSichtbar(s->FSichtbar);
    n->SetDruckbar(s->FDruckbar);
    // Recorded between creating the layer and moving the fields. If A had {1,2} and B {3}, B now
    // holds {3,1,2} and n is empty; redo stores just that, and RestoreFelder then gives B {3} and
    // n {1,2}.
    AddRedoLayerDelMoved(layers, n, t);
    RestoreFelder(t, s->FTarget, n, s->FSource);
    n->UpdateSelFelder(s->FSelFelder);
    layers->ShowLayers();
    layers->ActivateLayer(n);
    Performed();
}

void TUndoRedo::RedoLayerDelMoved()
{
    auto s = Take<TUndoLayerDelMoved>(FRedoList, uaLayerDelMoved);
    TLayers* layers = s ? LayersOf(s->FSeitenID) : nullptr;
    TLayer* d = layers ? layers->Find(s->FLayerID) : nullptr;
    TLayer* t = layers ? layers->Find(s->FToLayerID) : nullptr;
    if (!d || !t || d == t)
        return;
    AddUndoLayerDelMoved(layers, d, t, false);
    // The fields go over to t before d is deleted, so that they are no longer part of the layer
    // when it goes.
    RestoreFelder(t, s->FTarget, d, s->FSource);
    DeleteLayer(layers, d, nullptr);
    layers->ActivateLayer(t);
    Performed();
}

// ---------------------------------------------------------------- layout and regions

TLayoutBasis* TUndoRedo::Document() const
{
    // The first layout found wins: the one set on this object, then the document's, then the
    // global one. The result can still be null, which both callers check.
    if (FLayout)
        return FLayout;
    if (FDocument && FDocument->Layout())
        return FDocument->Layout();
    return GetLayout();
}

void TUndoRedo::Layout(bool Undo)
{
    auto s = Take<TUndoLayout>(Undo ? FUndoList : FRedoList, uaLayoutChanged);
    TLayoutBasis* layout = Document();
    if (!s || !s->FLayout || !layout)
        return;
    // If the present state cannot be copied, nothing is assigned either; otherwise the change
    // could not be taken back.
    auto present = layout->Clone();
    if (!present)
        return;
    Record(std::make_unique<TUndoLayout>(s->FText, std::move(present)), Undo);
    // Contents are copied into the existing layout object, so pointers to the layout itself stay
    // valid.
    layout->Assign(*s->FLayout);
    Performed();
}

void TUndoRedo::UndoLayout()
{
    Layout(true);
}

void TUndoRedo::RedoLayout()
{
    Layout(false);
}

void TUndoRedo::Region(bool Undo)
{
    auto s = Take<TUndoRegion>(Undo ? FUndoList : FRedoList, uaRegionChanged);
    if (!s || !s->FBereich)
        return;
    TLayoutBereich* live = nullptr;
    const int32_t typ = s->FBereich->BereichTyp();
    // The shared region list is consulted only when there is no layout at all. A layout that lacks
    // the region ends the step without this fallback.
    if (TLayoutBasis* layout = Document())
        live = layout->GetBereich(TBlattArt(s->FBlattArt), s->FSeitenIdx, typ);
    else if (DesignServices().Bereiche)
        live = DesignServices().Bereiche->GetBereich(s->FBlattArt, s->FSeitenIdx, typ);
    if (!live)
        return;
    // Copying comes before Assign, and a failed copy leaves the live region unchanged and both
    // directions without a new entry.
    auto present = std::make_unique<TUndoRegion>(live);
    if (!present->FBereich)
        return;
    Record(std::move(present), Undo);
    live->Assign(*s->FBereich);
    Performed();
}

void TUndoRedo::UndoRegion()
{
    Region(true);
}

void TUndoRedo::RedoRegion()
{
    Region(false);
}

// ---------------------------------------------------------------- grid and guide lines

template <class TStep, class TPart>
void TUndoRedo::PagePart(bool Undo, TUndoAction Kind, std::unique_ptr<TPart> TStep::*Saved,
                         TPart* (TLayoutSeite::*Live)() const)
{
    // Shared by grid and guide lines: Saved selects the copy inside the step, Live the getter on
    // the page. A further step type needs a constructor taking page identifier and part, as used
    // below.
    auto s = Take<TStep>(Undo ? FUndoList : FRedoList, Kind);
    // The page is brought forward only if the step holds a copy. The form (*s).*Saved is needed
    // because unique_ptr offers no ->* operator.
    TLayoutSeite* seite = s && (*s).*Saved ? SwitchTo(s->FSeitenID, PrivateMsg::ShowSeite) : nullptr;
    TPart* part = seite ? (seite->*Live)() : nullptr;
    if (!part)
        return;
    // Copies the live part before Assign overwrites it, which is what makes the step reversible in
    // both directions.
    Record(std::make_unique<TStep>(s->FSeitenID, part), Undo);
    part->Assign(*((*s).*Saved));
    Performed();
}

void TUndoRedo::Grid(bool Undo)
{
    PagePart(Undo, uaGridChanged, &TUndoGrid::FGitter, &TLayoutSeite::Gitter);
}

void TUndoRedo::UndoGrid()
{
    Grid(true);
}

void TUndoRedo::RedoGrid()
{
    Grid(false);
}

void TUndoRedo::Guidelines(bool Undo)
{
    // Restores the whole set of lines of a page at once, while the methods below deal with a
    // single line by its identifier.
    PagePart(Undo, uaGuidelinesChanged, &TUndoGuidelines::FLinien, &TLayoutSeite::FLinien);
}

void TUndoRedo::UndoGuidelines()
{
    Guidelines(true);
}

void TUndoRedo::RedoGuidelines()
{
    Guidelines(false);
}

// Undo of a deleted line and redo of a new one: the line comes back active with its identifier.
void TUndoRedo::GuidelineAdd(bool Undo, TUndoAction Kind)
{
    auto s = Take<TUndoGline>(Undo ? FUndoList : FRedoList, Kind);
    TLayoutSeite* seite = s && s->FLinie ? SwitchTo(s->FSeitenID, PrivateMsg::ShowSeite) : nullptr;
    TFuehrungslinien* linien = seite ? seite->FLinien() : nullptr;
    // A line that is already there is not added a second time.
    if (!linien || linien->FindLine(s->FLinie->ID()))
        return;
    // The line does not exist on the page yet, so the counter-step is made from the stored copy.
    // Kind stays the same in both lists; the direction alone decides whether the line is added or
    // removed.
    Record(std::make_unique<TUndoGline>(Kind, s->FText, s->FSeitenID, s->FOldAktID, s->FLinie.get()), Undo);
    // The page gets its own clone, separate from the copy in the counter-step, so later edits of
    // the line do not alter what is recorded.
    linien->AddActiveLine(s->FLinie->Clone(), false);
    Performed();
}

// Undo of a new line and redo of a deleted one.
void TUndoRedo::GuidelineRemove(bool Undo, TUndoAction Kind)
{
    auto s = Take<TUndoGline>(Undo ? FUndoList : FRedoList, Kind);
    TLayoutSeite* seite = s && s->FLinie ? SwitchTo(s->FSeitenID, PrivateMsg::ShowSeite) : nullptr;
    TFuehrungslinien* linien = seite ? seite->FLinien() : nullptr;
    if (!linien || !linien->FindLine(s->FLinie->ID()))
        return;
    Record(std::make_unique<TUndoGline>(Kind, s->FText, s->FSeitenID, s->FOldAktID, s->FLinie.get()), Undo);
    linien->DelLinie(s->FLinie->ID());
    // Once the line is gone, the one that was active according to the step takes over again.
    linien->ActivateLine(s->FOldAktID);
    Performed();
}

void TUndoRedo::UndoGuidelineNew()
{
    // Kind and direction choose the operation: a new line is removed on undo and added on redo, a
    // deleted line the other way round.
    GuidelineRemove(true, uaGuidelineNew);
}

void TUndoRedo::RedoGuidelineNew()
{
    GuidelineAdd(false, uaGuidelineNew);
}

void TUndoRedo::UndoGuidelineDeleted()
{
    GuidelineAdd(true, uaGuidelineDeleted);
}

void TUndoRedo::RedoGuidelineDeleted()
{
    GuidelineRemove(false, uaGuidelineDeleted);
}

void TUndoRedo::GuidelineChanged(bool Undo)
{
    auto s = Take<TUndoGline>(Undo ? FUndoList : FRedoList, uaGuidelineChanged);
    TLayoutSeite* seite = s && s->FLinie ? SwitchTo(s->FSeitenID, PrivateMsg::ShowSeite) : nullptr;
    TFuehrungslinien* linien = seite ? seite->FLinien() : nullptr;
    // Activating doubles as the search: the line to be changed becomes the active one, and null
    // means that it is not on the page.
    TFuehrungslinie* akt = linien ? linien->ActivateLine(s->FLinie->ID()) : nullptr;
    if (!akt)
        return;
    // Saves the line as it is now, before Assign puts the stored values in.
    Record(std::make_unique<TUndoGline>(uaGuidelineChanged, s->FText, s->FSeitenID, 0, akt), Undo);
    akt->Assign(*s->FLinie);
    // Called after Assign so that the hint reflects the restored line.
    akt->ShowHint();
    Performed();
}

void TUndoRedo::UndoGuidelineChanged()
{
    GuidelineChanged(true);
}

void TUndoRedo::RedoGuidelineChanged()
{
    GuidelineChanged(false);
}
