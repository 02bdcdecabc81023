#pragma once

// The undo and redo lists of the layout document. A step never refers to a live object: it owns
// clones and identifiers, and finds the live fields, layers, pages and guide lines again by
// their identifiers when it is performed. A step whose objects are gone does nothing and is
// dropped.

#include "document/DesignState.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TFeldBasis;
class TFelder;
class TFuehrungslinie;
class TFuehrungslinien;
class TGitter;
class TLayer;
class TLayers;
class TLayoutBasis;
class TLayoutBereich;
class TLayoutSeite;
class TQorDocument;
class TQorFelder;

enum TUndoAction : uint8_t
{
    uaNoAction,
    uaFieldNew,
    uaFieldChanged,
    uaFieldDeleted,
    uaFldGroupNew,
    uaFldGroupChanged,
    uaFldGroupDeleted,
    uaFldGroupGrouped,
    uaFldGroupRemoved,
    uaSelGroupNew,
    uaSelGroupChanged,
    uaSelGroupDeleted,
    uaFieldsChanged,
    uaLayerNew,
    uaLayerChanged,
    uaLayerFields,
    uaLayerFldMoved,
    uaLayerFldCopied,
    uaLayerMoved,
    uaLayerDeleted,
    uaLayerDelMoved,
    uaLayoutChanged,
    uaPageChanged,
    uaRegionChanged,
    uaGridChanged,
    uaGuidelinesChanged,
    uaGuidelineNew,
    uaGuidelineChanged,
    uaGuidelineDeleted,
};

using TFeldList = std::vector<TFeldBasis*>;

// ---- group members, reached without the group class
// The group field fills these in; until then a group has no members here.
struct TUndoGroupAccess
{
    // The direct members in member order.
    std::function<TFeldList(const TFeldBasis* Gruppe)> Members;
    // Appends to the member list only.
    std::function<void(TFeldBasis* Gruppe, TFeldBasis* Feld)> AddFeld;
    // Empties the member list without freeing.
    std::function<void(TFeldBasis* Gruppe)> ClearFelder;
};
void SetUndoGroupAccess(TUndoGroupAccess Access);
bool IsGruppe(const TFeldBasis* Feld);
TFeldList GruppenFelder(const TFeldBasis* Gruppe);
// Appends Feld to the group and sets its group reference.
void GruppeAddFeld(TFeldBasis* Gruppe, TFeldBasis* Feld);
// Empties the member list and clears each member's group reference; the members must be alive.
void GruppeClearFelder(TFeldBasis* Gruppe);

// ---- step items

class TUndoItem
{
public:
    TUndoItem(TUndoAction Aktion, const QString& Text) : FAction(Aktion), FText(Text) {}
    virtual ~TUndoItem() = default;
    TUndoItem(const TUndoItem&) = delete;
    TUndoItem& operator=(const TUndoItem&) = delete;

    TUndoAction FAction;
    QString FText;
};

// A step on one field; holds its clone.
class TUndoField : public TUndoItem
{
public:
    // Takes the clone; reads the layer and the position of the field the clone was made from.
    TUndoField(TUndoAction Aktion, const QString& Text, std::unique_ptr<TFeldBasis> Feld);
    ~TUndoField() override;

    // Each works on the live fields of Felder, none: nothing is found.
    // The live field takes the clone's values and the layer.
    virtual void ChangeField(TFelder* Felder, TLayer* AktLayer);
    // A new clone listed in the field list.
    virtual TFeldBasis* CloneField(TFelder* Felder);
    virtual void CloneFields(TFelder* /*Felder*/, TFeldBasis* /*Feld*/) {}
    virtual void CopyFields(TFelder* /*Felder*/, TLayer* /*AktLayer*/) {}
    // The live field out of the field list and freed.
    virtual void DeleteField(TFelder* Felder);
    // The live field, none when absent.
    virtual TFeldBasis* GetField(TFelder* Felder);

    // The page of the clone's region and its layer with FLayerID; none when gone.
    TLayoutSeite* Seite() const;
    TLayer* FindLayer() const;
    // The layer (when the field had one) and the page (when it had one) still exist.
    bool LayerValid() const;
    int32_t FeldID() const;

    int32_t FSeitenID = 0;
    int32_t FLayerID = 0;
    int32_t FLayerIdx = 0;
    std::unique_ptr<TFeldBasis> FFeld;
};

// A step on one group: the bare group's clone and one item per direct member.
class TUndoFieldGroup : public TUndoField
{
public:
    // The clones are made by the field list Felder.
    TUndoFieldGroup(TFelder* Felder, TUndoAction Aktion, const QString& Text, TFeldBasis* Feld);

    void AddField(TFelder* Felder, TFeldBasis* Feld);

    void ChangeField(TFelder* Felder, TLayer* AktLayer) override;
    TFeldBasis* CloneField(TFelder* Felder) override;
    void CloneFields(TFelder* Felder, TFeldBasis* Feld) override;
    void CopyFields(TFelder* Felder, TLayer* AktLayer) override;
    void DeleteField(TFelder* Felder) override;
    TFeldBasis* GetField(TFelder* Felder) override;

    std::vector<std::unique_ptr<TUndoField>> FFelder;
};

// A member or entry item for Feld: a group item for a group, else a field item with a clone;
// none for a kind without a clone or without a field list.
std::unique_ptr<TUndoField> MakeUndoField(TFelder* Felder, TUndoAction Aktion, const QString& Text,
                                          TFeldBasis* Feld);

// A step on a selection, its entries sorted by recorded position, a new entry before equal ones.
class TUndoGroup : public TUndoItem
{
public:
    TUndoGroup(TUndoAction Aktion, const QString& Text) : TUndoItem(Aktion, Text) {}
    TUndoGroup(TFelder* Felder, TUndoAction Aktion, const QString& Text, const TFeldList& Gruppe);
    void AddField(TFelder* Felder, TFeldBasis* Feld);

    std::vector<std::unique_ptr<TUndoField>> FGruppe;
};

// A step on several changed fields, in insertion order.
class TUndoFields : public TUndoItem
{
public:
    TUndoFields(TUndoAction Aktion, const QString& Text) : TUndoItem(Aktion, Text) {}
    TUndoFields(TFelder* Liste, TUndoAction Aktion, const QString& Text, const TFeldList& Felder);
    void AddField(TFelder* Felder, TFeldBasis* Feld);

    std::vector<std::unique_ptr<TUndoField>> FFelder;
};

// ---- layer, layout, region, grid and guide-line items

class TUndoLayer : public TUndoItem
{
public:
    TUndoLayer(TUndoAction Aktion, const QString& Text, int32_t SeitenID, int32_t LayerID)
        : TUndoItem(Aktion, Text), FSeitenID(SeitenID), FLayerID(LayerID)
    {}

    int32_t FSeitenID;
    int32_t FLayerID;
};

class TUndoLayerNew : public TUndoLayer
{
public:
    TUndoLayerNew(int32_t SeitenID, const TLayer* Layer, const TLayer* OldAktLayer);
    QString FLayerName;
    int32_t FOldAktLayer = 0;
};

class TUndoLayerChanged : public TUndoLayer
{
public:
    TUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer* Layer);
    // Keeps the composed text of another step.
    struct KeepText
    {
    };
    TUndoLayerChanged(KeepText, const QString& StepText, int32_t SeitenID, const TLayer* Layer);
    QString FLayerName;
    bool FSichtbar = true;
    bool FDruckbar = true;
};

class TUndoLayerFields : public TUndoLayer
{
public:
    TUndoLayerFields(int32_t SeitenID, const TLayer* Layer);
    std::vector<int32_t> FFelder;
};

class TUndoLayerFldMoved : public TUndoLayer
{
public:
    TUndoLayerFldMoved(int32_t SeitenID, const TLayer* Source, const TLayer* Target);
    int32_t FToLayerID = 0;
    std::vector<int32_t> FSource;
    std::vector<int32_t> FTarget;
};

class TUndoLayerFldCopied : public TUndoLayer
{
public:
    // The fields of Target from index FirstNew on are the copies.
    TUndoLayerFldCopied(TFelder* Felder, int32_t SeitenID, const TLayer* Source, const TLayer* Target,
                        int32_t FirstNew);
    // No entries yet; the text is taken as it stands.
    TUndoLayerFldCopied(const QString& StepText, int32_t SeitenID, int32_t FromLayerID, const TLayer* Target);
    void AddField(TFelder* Felder, TFeldBasis* Feld);
    std::vector<std::unique_ptr<TUndoField>> FNeuFelder;
    int32_t FFromLayerID = 0;
};

class TUndoLayerMoved : public TUndoLayer
{
public:
    TUndoLayerMoved(const TLayers* Layers, const TLayer* Layer);
    std::vector<int32_t> FLayer;
};

class TUndoLayerDeleted : public TUndoLayer
{
public:
    // The full record: name, flags, position, one item per field, the selected ids.
    TUndoLayerDeleted(TFelder* Felder, const TLayers* Layers, TLayer* Layer);
    // Ids only, no entries yet; the text is taken as it stands.
    TUndoLayerDeleted(const QString& StepText, const TLayers* Layers, const TLayer* Layer);
    void AddField(TFelder* Felder, TFeldBasis* Feld);
    QString FName;
    bool FSichtbar = true;
    bool FDruckbar = true;
    int32_t FLayerIdx = -1;
    std::vector<std::unique_ptr<TUndoField>> FFelder;
    std::vector<int32_t> FSelFelder;
};

class TUndoLayerDelMoved : public TUndoLayer
{
public:
    TUndoLayerDelMoved(const TLayers* Layers, const TLayer* Layer, const TLayer* ToLayer);
    QString FName;
    bool FSichtbar = true;
    bool FDruckbar = true;
    int32_t FLayerIdx = -1;
    int32_t FToLayerID = 0;
    std::vector<int32_t> FSource;
    std::vector<int32_t> FTarget;
    std::vector<int32_t> FSelFelder;
};

class TUndoLayout : public TUndoItem
{
public:
    TUndoLayout(const QString& Text, std::unique_ptr<TLayoutBasis> Layout);
    ~TUndoLayout() override;
    std::unique_ptr<TLayoutBasis> FLayout;
};

class TUndoRegion : public TUndoItem
{
public:
    explicit TUndoRegion(const TLayoutBereich* Bereich);
    ~TUndoRegion() override;
    int32_t FBlattArt = 0;
    int32_t FSeitenIdx = 0;
    std::unique_ptr<TLayoutBereich> FBereich;
};

class TUndoGrid : public TUndoItem
{
public:
    TUndoGrid(int32_t SeitenID, const TGitter* Gitter);
    ~TUndoGrid() override;
    std::unique_ptr<TGitter> FGitter;
    int32_t FSeitenID;
};

class TUndoGuidelines : public TUndoItem
{
public:
    TUndoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien);
    ~TUndoGuidelines() override;
    std::unique_ptr<TFuehrungslinien> FLinien;
    int32_t FSeitenID;
};

class TUndoGline : public TUndoItem
{
public:
    TUndoGline(TUndoAction Aktion, const QString& Text, int32_t SeitenID, int32_t OldAktID,
               const TFuehrungslinie* Linie);
    ~TUndoGline() override;
    std::unique_ptr<TFuehrungslinie> FLinie;
    int32_t FSeitenID;
    int32_t FOldAktID;
};

// ---- the lists

class TUndoRedo : public TUndoService
{
public:
    explicit TUndoRedo(int32_t MaxUndo = 100);
    ~TUndoRedo() override;
    TUndoRedo(const TUndoRedo&) = delete;
    TUndoRedo& operator=(const TUndoRedo&) = delete;

    // The main window's Undo and Redo actions follow the lists: enabled exactly while their list
    // holds a step.
    std::function<void(bool UndoEnabled, bool RedoEnabled)> OnUpdateActions;
    // The inspector's side of deleting and adding a layer; without them the layer list does it.
    std::function<void(TLayers* Layers, TLayer* Layer, TLayer* NewAktLayer)> OnDeleteLayer;
    std::function<void(TLayers* Layers, TLayer* Layer)> OnAddLayer;
    // The layout the layout and region steps act on; none: the document's.
    void SetLayout(TLayoutBasis* Layout) { FLayout = Layout; }
    // The document whose field list and layout the steps act on and which a performed step
    // marks changed; none: the installed field list and the current document.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    // The field list the steps act on: the document's, else the installed one.
    TQorFelder* Felder() const;
    // Marks that document changed.
    void MarkChanged();

    // ---- recording
    void AddUndo(std::unique_ptr<TUndoItem> Item, bool ClearRedo);
    void AddRedo(std::unique_ptr<TUndoItem> Item);
    void AddUndoNew(const QString& Text, TFeldBasis* Feld, bool ClearRedo);
    void AddUndoNew(const QString& Text, const TFeldList& Felder, bool ClearRedo);
    void AddUndoChanged(const QString& Text, TFeldBasis* Feld, bool ClearRedo);
    void AddUndoChanged(const QString& Text, const TFeldList& Felder, bool ClearRedo);
    void AddUndoDeleted(const QString& Text, TFeldBasis* Feld, bool ClearRedo);
    void AddUndoDeleted(const QString& Text, const TFeldList& Felder, bool ClearRedo);
    void AddUndoGrouped(TFeldBasis* Feld, const TFeldList& Selected, bool ClearRedo);
    void AddUndoRemoved(TFeldBasis* Feld, bool ClearRedo);
    void AddUndoFields(const QString& Text, const TFeldList& Felder, bool ClearRedo);

    void AddRedoNew(const QString& Text, std::unique_ptr<TFeldBasis> Feld);
    void AddRedoChanged(const QString& Text, std::unique_ptr<TFeldBasis> Feld);
    void AddRedoDeleted(const QString& Text, std::unique_ptr<TFeldBasis> Feld);
    void AddRedoFldGroupNew(const QString& Text, TFeldBasis* Feld);
    void AddRedoFldGroupChanged(const QString& Text, TFeldBasis* Feld);
    void AddRedoFldGroupDeleted(const QString& Text, TFeldBasis* Feld);

    void AddUndoLayerNew(int32_t SeitenID, TLayer* Layer, TLayer* OldAktLayer, bool ClearRedo);
    void AddUndoLayerChanged(const QString& Text, int32_t SeitenID, TLayer* Layer, bool ClearRedo);
    void AddUndoLayerFields(int32_t SeitenID, TLayer* Layer, bool ClearRedo) override;
    void AddUndoLayerFldMoved(int32_t SeitenID, TLayer* Source, TLayer* Target, bool ClearRedo);
    // After the copy; FirstNew is the target's field count before it.
    void AddUndoLayerFldCopied(int32_t SeitenID, TLayer* Source, TLayer* Target, int32_t FirstNew,
                               bool ClearRedo);
    void AddUndoLayerMoved(TLayers* Layers, TLayer* Layer, bool ClearRedo);
    void AddUndoLayerDeleted(TLayers* Layers, TLayer* Layer, bool ClearRedo);
    void AddUndoLayerDelMoved(TLayers* Layers, TLayer* Layer, TLayer* ToLayer, bool ClearRedo);
    void AddUndoLayout(const QString& Text, const TLayoutBasis* Layout, bool ClearRedo);
    void AddUndoRegion(const TLayoutBereich* Bereich, bool ClearRedo);
    void AddUndoGrid(int32_t SeitenID, const TGitter* Gitter, bool ClearRedo);
    void AddUndoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien, bool ClearRedo);
    void AddUndoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie, bool ClearRedo);
    void AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* Linie,
                                 bool ClearRedo);
    void AddUndoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie,
                                 bool ClearRedo);
    // The guide lines' own recordings, emptying the redo list.
    void AddUndoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie) override;
    void AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID,
                                 const TFuehrungslinie* Linie) override;
    void AddUndoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie) override;

    void AddRedoLayerNew(int32_t SeitenID, TLayer* Layer, TLayer* OldAktLayer);
    void AddRedoLayerFields(int32_t SeitenID, TLayer* Layer);
    void AddRedoLayerFldMoved(int32_t SeitenID, TLayer* Source, TLayer* Target);
    void AddRedoLayerMoved(TLayers* Layers, TLayer* Layer);
    void AddRedoLayerDelMoved(TLayers* Layers, TLayer* Layer, TLayer* ToLayer);
    void AddRedoLayout(const QString& Text, const TLayoutBasis* Layout);
    void AddRedoRegion(const TLayoutBereich* Bereich);
    void AddRedoGrid(int32_t SeitenID, const TGitter* Gitter);
    void AddRedoGuidelines(int32_t SeitenID, const TFuehrungslinien* Linien);
    void AddRedoGuidelineNew(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie);
    void AddRedoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie* Linie);
    void AddRedoGuidelineDeleted(int32_t SeitenID, int32_t AktID, const TFuehrungslinie* Linie);

    // ---- queries
    TUndoAction GetUndoAction() const;
    TUndoAction GetRedoAction() const;
    QString GetUndoText() const;
    QString GetRedoText() const;
    static QString StepText(const TUndoItem& Item);
    void Clear();
    int32_t UndoCount() const { return int32_t(FUndoList.size()); }
    int32_t RedoCount() const { return int32_t(FRedoList.size()); }
    const TUndoItem* UndoItem(int32_t Index) const { return FUndoList[size_t(Index)].get(); }
    const TUndoItem* RedoItem(int32_t Index) const { return FRedoList[size_t(Index)].get(); }
    int32_t MaxUndo() const { return FMaxUndo; }

    // ---- performing fields; each works on the newest step of its list when it has the kind
    TFeldBasis* GetUndoFieldNew();
    TFeldBasis* GetRedoFieldNew();
    TFeldBasis* GetUndoFieldChanged();
    TFeldBasis* GetRedoFieldChanged();
    TFeldBasis* GetUndoFieldDeleted();
    TFeldBasis* GetRedoFieldDeleted();
    TFeldBasis* GetUndoFldGroupNew();
    TFeldBasis* GetRedoFldGroupNew();
    TFeldBasis* GetUndoFldGroupChanged();
    TFeldBasis* GetRedoFldGroupChanged();
    TFeldBasis* GetUndoFldGroupDeleted();
    TFeldBasis* GetRedoFldGroupDeleted();
    TFeldBasis* GetUndoFldGroupGrouped(TFeldList& SelBuffer);
    TFeldBasis* GetRedoFldGroupGrouped();
    TFeldBasis* GetUndoFldGroupRemoved();
    TFeldBasis* GetRedoFldGroupRemoved(TFeldList& SelBuffer);
    void UndoGroupNew(TFeldList& SelBuffer);
    void RedoGroupNew(TFeldList& SelBuffer);
    void UndoGroupChanged(TFeldList& SelBuffer);
    void RedoGroupChanged(TFeldList& SelBuffer);
    void UndoGroupDeleted(TFeldList& SelBuffer);
    void RedoGroupDeleted(TFeldList& SelBuffer);
    void UndoFieldsChanged();
    void RedoFieldsChanged();

    // ---- performing layers, layout, region, grid and guide lines
    void UndoLayerNew();
    void RedoLayerNew();
    void UndoLayerChanged();
    void RedoLayerChanged();
    void UndoLayerFields();
    void RedoLayerFields();
    void UndoLayerFldMoved();
    void RedoLayerFldMoved();
    void UndoLayerFldCopied();
    void RedoLayerFldCopied();
    void UndoLayerMoved();
    void RedoLayerMoved();
    void UndoLayerDeleted();
    void RedoLayerDeleted();
    void UndoLayerDelMoved();
    void RedoLayerDelMoved();
    void UndoLayout();
    void RedoLayout();
    void UndoRegion();
    void RedoRegion();
    void UndoGrid();
    void RedoGrid();
    void UndoGuidelines();
    void RedoGuidelines();
    void UndoGuidelineNew();
    void RedoGuidelineNew();
    void UndoGuidelineChanged();
    void RedoGuidelineChanged();
    void UndoGuidelineDeleted();
    void RedoGuidelineDeleted();

private:
    using TSteps = std::vector<std::unique_ptr<TUndoItem>>;
    // The newest step of the list when it has one of the kinds, taken off the list.
    template <class T> std::unique_ptr<T> Take(TSteps& List, TUndoAction Kind);
    template <class T> std::unique_ptr<T> Take(TSteps& List, TUndoAction Kind1, TUndoAction Kind2);
    // The opposite step: on the redo list while undoing, else on the undo list keeping the redo.
    void Record(std::unique_ptr<TUndoItem> Item, bool ToRedo);
    // A step was performed: the document is changed and the actions follow.
    void Performed();
    void UpdateActions();

    TFeldBasis* FieldChanged(bool Undo);
    TFeldBasis* GroupRemove(TSteps& List, TUndoAction Kind, bool ToRedo);
    TFeldBasis* GroupChanged(bool Undo);
    void SelRemove(TSteps& List, TUndoAction Kind, bool ToRedo);
    void SelRestore(TSteps& List, TUndoAction Kind, bool ToRedo, bool Activate, TFeldList& SelBuffer);
    void SelChanged(bool Undo, TFeldList& SelBuffer);
    void FieldsChanged(bool Undo);
    void LayerChanged(bool Undo);
    void LayerFields(bool Undo);
    void LayerFldMoved(bool Undo);
    void LayerMoved(bool Undo);
    void Layout(bool Undo);
    void Region(bool Undo);
    void Grid(bool Undo);
    void Guidelines(bool Undo);
    // A part of a page (Saved in the step, Live on the page) put back from the step of Kind; its
    // present state is recorded for the way back.
    template <class TStep, class TPart>
    void PagePart(bool Undo, TUndoAction Kind, std::unique_ptr<TPart> TStep::*Saved,
                  TPart* (TLayoutSeite::*Live)() const);
    void GuidelineChanged(bool Undo);
    void GuidelineAdd(bool Undo, TUndoAction Kind);
    void GuidelineRemove(bool Undo, TUndoAction Kind);
    void DeleteLayer(TLayers* Layers, TLayer* Layer, TLayer* NewAktLayer);

    TSteps FUndoList;
    TSteps FRedoList;
    int32_t FMaxUndo;
    TLayoutBasis* Document() const;
    TFeldBasis* Revive(const TUndoField& Step, TLayer*& Layer);
    TFeldBasis* Regroup(std::unique_ptr<TUndoFieldGroup> s, bool ToRedo);
    TLayoutBasis* FLayout = nullptr;
    TQorDocument* FDocument = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Implementation

template <class T> std::unique_ptr<T> TUndoRedo::Take(TSteps& List, TUndoAction Kind)
{
    return Take<T>(List, Kind, Kind);
}

template <class T> std::unique_ptr<T> TUndoRedo::Take(TSteps& List, TUndoAction Kind1, TUndoAction Kind2)
{
    if (List.empty() || (List.back()->FAction != Kind1 && List.back()->FAction != Kind2))
        return nullptr;
    if (!dynamic_cast<T*>(List.back().get()))
        return nullptr;
    std::unique_ptr<T> step(static_cast<T*>(List.back().release()));
    List.pop_back();
    return step;
}

// The program's instance; installing it also makes it the document's undo service.
TUndoRedo* GetUndoRedo();
void SetUndoRedo(TUndoRedo* UndoRedo);
// An edit marks the document of the installed history changed; without one, the current document.
void MarkLayoutChanged();
