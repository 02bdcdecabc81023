#pragma once

// The list of all fields of the layout document, sorted by identifier and owning them, and the
// factory that makes a field from its stream tag. The field kinds register their constructors.

#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "foundation/ObjPool.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class TLayoutBasisSeite;
class TLayoutBereich;
class TQorDocument;
class TReader;
class TWriter;

// The constructors of one field kind; a missing one means the kind has none.
struct TFeldKind
{
    // A bare field for a reader.
    std::unique_ptr<TFeldBasis> (*Create)() = nullptr;
    // Same identifier and values; none when Source is not of the kind's class.
    std::unique_ptr<TFeldBasis> (*Clone)(const TFeldBasis* Source) = nullptr;
    // Identifier 0, moved by the deltas; none when Source is not of the kind's class.
    std::unique_ptr<TFeldBasis> (*Copy)(const TFeldBasis* Source, float DeltaX, float DeltaY) = nullptr;
};

// The constructors of class T for a kind.
template <class T> TFeldKind FeldKindOf();

// Registers the constructors of a kind; kinds without a tag of their own are refused.
// A kind whose table entry gives it no copy never yields one.
void RegisterFeldKind(TFeldType FeldType, const TFeldKind& Kind);

// The inspector group of a kind.
struct TFeldGroup
{
    const char16_t* Text = nullptr; // none: the kind has no group
    int32_t Order = 0;
    int32_t ImageIndex = -1;
};
TFeldGroup FeldGroup(int32_t FeldType);

// What the paste asks of the editing operations: the selection and its undo step.
class TEditService
{
public:
    virtual ~TEditService() = default;
    virtual void ClearSelBuffer() = 0;
    virtual void AddSelBuffer(TFeldBasis* Feld, bool DoClear) = 0;
    // One undo step "aus Zwischenablage einfügen" for the selection.
    virtual void AddUndoPaste() = 0;
};

class TFelder : public TFelderService
{
public:
    explicit TFelder(TPreviewHandle* Preview);
    ~TFelder() override;
    TFelder(const TFelder&) = delete;
    TFelder& operator=(const TFelder&) = delete;

    // ---- virtual operations
    // Text fields of files before version 20 that hold a body text become body-text fields.
    virtual void ConvertMengenText(std::unique_ptr<TFeldBasis>& /*Feld*/) {}
    // The field-list section of a file of the reader's file version. On failure the list is empty.
    virtual void _Read(TReader* Reader);
    // On top of the active layer of the current page.
    virtual void AddToLayer(TFeldBasis* Feld);
    // None for none and for kinds without a clone.
    virtual std::unique_ptr<TFeldBasis> CloneFeld(const TFeldBasis* Feld);
    // Owned by the caller; none for none and for kinds without a copy.
    TFeldBasis* CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) override;
    // Raises EReadError "Unbekannter Feldtyp!" for a tag no kind carries.
    virtual std::unique_ptr<TFeldBasis> CreateFeld(int32_t Tag);
    TInspektorNode* GetTypeNode(int32_t FeldType) const override;
    // Forgets the inspector's group nodes; runs before the inspector tree is rebuilt.
    void ClearTypeNodes() override;

    // ---- the list
    int32_t GetCount() const { return FObjekte.Count(); }
    // In identifier order.
    TFeldBasis* GetItems(int32_t Index) const { return FObjekte.Items(Index); }
    // Numbers a field whose identifier is 0 or less, or is taken, with the largest one plus 1.
    void Add(TFeldBasis* Feld) override;
    TFeldBasis* Find(int32_t ID) const override;
    TFeldBasis* FindAndRemove(int32_t ID);
    // A field of this list leaves its layer and its inspector node and is freed; any other
    // field is left alone.
    void Delete(TFeldBasis* Feld) override;
    // Out of the list and the inspector, not freed.
    void Remove(TFeldBasis* Feld);
    void ClearList();
    // The clone, listed under the field's identifier.
    TFeldBasis* CloneAndAddFeld(const TFeldBasis* Feld);
    // New takes Old's place in the list and in Old's layer; Old is freed. New keeps its own
    // identifier, which should be Old's. None when Old is not listed.
    TFeldBasis* ReplaceFeld(TFeldBasis* Old, std::unique_ptr<TFeldBasis> New);

    // Pages by their index in the sheet kind; regions by their type on every page.
    bool FelderAufSeite(int32_t SeitenIndex) const;
    bool FelderAufSeite(const TLayoutBasisSeite* Seite) const;
    TList<TFeldBasis> GetFelderAufSeite(int32_t SeitenIndex) const;
    TList<TFeldBasis> GetFelderAufSeite(const TLayoutBasisSeite* Seite) const;
    void DeleteAufSeite(int32_t SeitenIndex);
    void DeleteAufSeite(const TLayoutBasisSeite* Seite);
    bool FelderAufBereich(int32_t BereichTyp) const;
    TList<TFeldBasis> GetFelderAufBereich(int32_t BereichTyp) const;
    void DeleteAufBereich(int32_t BereichTyp);

    void _Write(TWriter* Writer) const;
    // Raw data old files carry behind the value stream.
    virtual void _ReadExtended(QIODevice* Stream, int32_t FileVers);

    // Removes the field's node, and its group's node when that has no children left.
    void RemoveInspektorNode(TFeldBasis* Feld) const;

    // ---- document-wide forwards, in list order
    virtual void UpdateGruppen();
    void UpdateUsedResources();
    void ResetTextChars();
    void RemoveImagePathInfos();
    bool UseDatenquelle() const;

    TPreviewHandle* Preview() const { return FPreview; }
    // The document that holds the list; none for a list held by none.
    TQorDocument* Document() const { return FDocument; }
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    // The services of the list's document; the current ones for a list held by none.
    TDesignServices& Services() const;

protected:
    // Creates a registered kind of this class's share of the table; none otherwise.
    std::unique_ptr<TFeldBasis> CreateOwnKind(int32_t Tag, bool QorKinds) const;
    TInspektorNode* TypeNodeOf(int32_t FeldType) const;
    // A new top-level node of the inspector tree, placed by its order key.
    TInspektorNode* AddTypeNode(const QString& Text, int32_t Order, int32_t ImageIndex) const;

private:
    using TPredicate = std::function<bool(const TFeldBasis* Feld)>;
    TList<TFeldBasis> Matching(const TPredicate& Test) const;
    bool AnyMatching(const TPredicate& Test) const;
    void DeleteMatching(const TPredicate& Test);
    // Out of its layer and freed; the caller has unlisted it.
    static void Free(TFeldBasis* Feld);
    int32_t IndexOfFeld(const TFeldBasis* Feld) const;
    void ReadRecord(TReader* Reader, int32_t Fv);

    TPreviewHandle* FPreview;
    TQorDocument* FDocument = nullptr;
    TObjPool<TFeldBasis> FObjekte;
    std::unique_ptr<TFeldBasis> FKey;
    // The inspector's group node of every kind (by ordinal), none until made, and the group
    // nodes with their order keys in the order of the tree's top level.
    struct TTopNode
    {
        TInspektorNode* Node;
        int32_t Order;
    };
    mutable std::array<TInspektorNode*, FeldTypeCount> FTypeNodes{};
    mutable std::vector<TTopNode> FTopNodes;
};

class TQorFelder : public TFelder
{
public:
    explicit TQorFelder(TPreviewHandle* Preview);

    void ConvertMengenText(std::unique_ptr<TFeldBasis>& Feld) override;
    std::unique_ptr<TFeldBasis> CloneFeld(const TFeldBasis* Feld) override;
    TFeldBasis* CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) override;
    std::unique_ptr<TFeldBasis> CreateFeld(int32_t Tag) override;
    TInspektorNode* GetTypeNode(int32_t FeldType) const override;

    // Moves every field of another region into ZuEtikett.
    void ChangeEtikett(TLayoutBereich* ZuEtikett);
    // Pastes the fields on the clipboard into Bereich on top of the active layer and selects
    // them in Edit with one undo step (none: no selection and no step); false, nothing changed,
    // without field data or without an active layer. A damaged record raises its read error and
    // pastes nothing.
    bool ClipboardPaste(TLayoutBereich* Bereich, TEditService* Edit);

    virtual void ResetSDFelder();
    virtual void UpdateValues();
};

// The program's field list, made by the main window at start and freed at exit.
TQorFelder* GetFelder();
// Also installs the list as the document's field service (none uninstalls it).
void SetFelder(TQorFelder* Felder);

// ---------------------------------------------------------------------------------------------
// Implementation

template <class T> TFeldKind FeldKindOf()
{
    TFeldKind kind;
    kind.Create = []() -> std::unique_ptr<TFeldBasis> { return std::make_unique<T>(); };
    kind.Clone = [](const TFeldBasis* Source) -> std::unique_ptr<TFeldBasis> {
        const auto* source = dynamic_cast<const T*>(Source);
        if (!source)
            return nullptr;
        return std::make_unique<T>(TFeldBasis::CloneTag{}, source);
    };
    kind.Copy = [](const TFeldBasis* Source, float DeltaX, float DeltaY) -> std::unique_ptr<TFeldBasis> {
        const auto* source = dynamic_cast<const T*>(Source);
        if (!source)
            return nullptr;
        return std::make_unique<T>(source, DeltaX, DeltaY);
    };
    return kind;
}
