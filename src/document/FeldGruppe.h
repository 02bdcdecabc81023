#pragma once

// The field group: binds fields of one region into one object that is selected, moved, sized,
// aligned, painted and stored as a whole. The members stay fields of the field list; the group
// takes their place in the layer and keeps references to them.

#include "document/FeldBasis.h"
#include "foundation/ObjPool.h"

#include <cstdint>
#include <vector>

class TEditService;
class TFeldGruppe;

// What grouping asks of the undo list and the object inspector.
class TGruppenService
{
public:
    virtual ~TGruppenService() = default;
    // Records the grouping step; the members still stand where they were.
    virtual void AddUndoGrouped(TFeldGruppe* Gruppe, const TList<TFeldBasis>& Felder) = 0;
    // Rebuilds the inspector tree of the current layers.
    virtual void FillInspektorTree() = 0;
};
// The installed service; none: grouping records no step and leaves the tree alone.
void SetGruppenService(TGruppenService* Service);
TGruppenService* GruppenService();

class TFeldGruppe : public TFeldBasis
{
public:
    // An empty group without region, for the factory and readers.
    TFeldGruppe();
    TFeldGruppe(CloneTag Tag, const TFeldGruppe* Source);
    // Copies of the members are added to the field list and become the copy's members.
    TFeldGruppe(const TFeldGruppe* Source, float OffsetX, float OffsetY);
    ~TFeldGruppe() override;

    // Groups the fields of the list that lie in the first one's layer and region; the group
    // belongs to the field list. None, and nothing changed, when no field can be grouped.
    static TFeldGruppe* Create(const TList<TFeldBasis>& Gruppe);

    int32_t Count() const { return FFelder.Count(); }
    TFeldBasis* GetFeld(int32_t Index) const;
    // Appends a member and sets its group reference; nothing else.
    void AddFeld(TFeldBasis* Feld);
    void ClearFelder();
    // Member identifiers read and not yet resolved.
    const std::vector<int32_t>& MemberIDs() const { return FFelderIDs; }
    void SetMemberIDs(std::vector<int32_t> IDs) { FFelderIDs = std::move(IDs); }
    // The field list frees the group together with its members: the group leaves them alone.
    void SetListFreesMembers() { FListFreesMembers = true; }
    // Dissolves the group into the active layer at the group's place and selects the members in
    // Edit (none: no selection); answers the first member, none for an empty group or without a
    // layer.
    TFeldBasis* MoveObjects(TEditService* Edit);

    QString FeldName() const override;
    void SetBereich(TLayoutBereich* Value) override;
    void SetHeight(float Value) override;
    void SetLayer(TLayer* Value) override;
    void SetPosX(float Value) override;
    void SetPosY(float Value) override;
    void SetWidth(float Value) override;
    void _Read(TReader* Reader) override;
    void _Write(TWriter* Writer) override;
    int32_t AnzFelder(bool SubFelder) const override;
    void BeforeDelete() override;
    void CreateMoveBitmap(TMyGraphics* Graphics, bool LineMoving) override;
    void FreeMoveBitmap() override;
    void FreeShowBitmap() override;
    QString GetText(int32_t AufnNr, bool Edit) const override;
    void ChangePos(float DeltaX, float DeltaY, bool CanFlip) override;
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool CanFlip) override;
    void DrawFocusRect(TMarkCanvas& Canvas, double Scaling) override;
    using TFeldBasis::EndChanging;
    void EndChanging(bool DoOffset) override;
    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS,
                       float& LeftE, float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE) const override;
    void GetUsedFonts(void* Canvas) override;
    bool IsSpecial() const override;
    void MoveLeft(TShiftState Shift) override;
    void MoveHCenter(TShiftState Shift) override;
    void MoveRight(TShiftState Shift) override;
    void MoveTop(TShiftState Shift) override;
    void MoveVCenter(TShiftState Shift) override;
    void MoveBottom(TShiftState Shift) override;
    void Paint(TMyGraphics* Graphics) override;
    bool PrintsAlike() const override;
    void PaintMoveBitmap(TMyGraphics* Graphics, float Zoom) override;
    void PaintOnBitmap(TMyGraphics* Graphics) override;
    void ResetPaths() override;
    void ResetTextChars() override;
    void UpdateGruppenFelder() override;
    void UpdateSDInfos() override;
    bool UseDatenquelle() const override;
    bool UseOLEObjects() const override;

    // Deepest nesting of groups a document may hold.
    static constexpr int32_t MaxTiefe = 64;

private:
    // The group's x and y in its members' frame (members are placed absolutely).
    float MemberX() const;
    float MemberY() const;
    // Moves every member by the change of the group's absolute position since (X, Y).
    void MoveMembersSince(float X, float Y);
    // A member rescaled from the resize's start to the group's size, made whole.
    void RescaleMember(TFeldBasis* Feld) const;
    // Groups above this one, and the nesting depth below a field.
    int32_t Ancestors() const;
    static int32_t Depth(const TFeldBasis* Feld);
    bool CanTakeMember(const TFeldBasis* Feld) const;

    TList<TFeldBasis> FFelder;
    // Member identifiers read from a file, until UpdateGruppenFelder resolves them.
    std::vector<int32_t> FFelderIDs;
    bool FListFreesMembers = false;
    float FOldPosX = 0;
    float FOldPosY = 0;
    float FOldWidth = 0;
    float FOldHeight = 0;
};
