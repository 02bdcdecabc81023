/*
 * Connects the selected field with the property panel: it keeps a registry of frame groups, one
 * list of group entries per field kind, and the controller that fills and shows them. Showing a
 * field clones it, creates the missing frames of its list, loads them from the field and stacks
 * their boxes in the panel. When a frame reports a change, the controller records the clone as the
 * undo state, then brings the clone up to date for the next change. Groups must be registered
 * before a list can name them, and the frames are shared between lists, so only the entry bound to
 * a box at the moment may alter it. The open states are written and read list by list in a fixed
 * order.
 */
#include "properties/Eigenschaften.h"

#include "controls/PromptEdit.h"
#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/FeldFlaeche.h"
#include "document/FeldGrafik.h"
#include "document/FeldTextBasis.h"
#include "document/Felder.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "fields/FeldForm.h"
#include "fields/FeldGrafikText.h"
#include "fields/FeldLinie.h"
#include "fields/FeldMengenText.h"
#include "fields/FeldPassepartout.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_Bild.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/Frame_ObjForm.h"
#include "fields/ui/Frame_ObjGrafik.h"
#include "foundation/widgets/PelPanel.h"
#include "fields/ui/Frame_ObjLinie.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "fields/ui/Frame_ObjShape.h"
#include "fields/ui/Frame_PPFuellung.h"
#include "fields/ui/Frame_PPRahmenInfos.h"
#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "foundation/ProgGlobals.h"
#include "graphics/FontInfo.h"
#include "properties/EigenschaftFra.h"
#include "properties/EigenschaftenFra.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_ObjGrafikText.h"
#include "properties/Frame_ObjMengentext.h"
#include "properties/Frame_PPAussenInnen.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"
#include "properties/Frame_Schrift.h"
#include "properties/Frame_SchriftEffekte.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "properties/Frame_Text.h"
#include "properties/Frame_TextFormatierung.h"
#include "properties/Frame_TextInfos.h"
#include "text/TextInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace {

// The registry is sorted and searched with this order, so names that differ only in case are two
// groups.
int CompareGroupNames(const TPropertyGroup* Item, const TPropertyGroup* Key)
{
    return QString::compare(Item->Name(), Key->Name(), Qt::CaseSensitive);
}

// The frame classes of the basic field kinds, in the order of registration.
const char* const kBasicFrameClasses[] = {
    "TFraInnereFuellung",
    "TFraLageGroesse",
    "TFraRahmenFuellung",
    "TFraSchatten",
    "TFraSchrift",
    "TFraSchriftEffekte",
    "TFraText",
    "TFraTextInfos",
    "TFraTextFormatierung",
    "TFraTanzendeZeichen",
    "TFraBildAusrichtung",
    "TFraEinrastpunkt",
    "TFraBild",
    "TFraObjForm",
    "TFraObjLinie",
    "TFraObjGrafik",
    "TFraObjRahmen",
    "TFraObjMengentext",
    "TFraObjShape",
    "TFraObjGrafikText",
    "TFraPPAussen",
    "TFraPPInnen",
    "TFraPPRahmenInfos",
    "TFraPPFuellung",
};

// Callers collect the flags of a complete read first and apply them here, so a read that throws
// halfway leaves the open states as they were.
void ApplyFlags(const TPropGroupFlags& Flags)
{
    for (const auto& [entry, open] : Flags)
        entry->SetOpen(open);
}

// Widgets left when the application is gone are not touched any more.
void FreeWidget(QWidget* W)
{
    if (W && QCoreApplication::instance())
        delete W;
}

// A group's clone keeps clones of its members (with their ids), so that a step recorded against
// it also brings back the members the panel moved or sized with the group.
void FreeMemberClones(TFeldBasis* Clone)
{
    // Works on a copy of the member list, because the group is emptied before the members are
    // deleted and must not keep pointers to them. Nested groups are emptied on the way down. The
    // clone passed in stays alive and belongs to the caller.
    const TFeldList members = GruppenFelder(Clone);
    if (members.empty())
        return;
    GruppeClearFelder(Clone);
    for (TFeldBasis* member : members) {
        FreeMemberClones(member);
        delete member;
    }
}

// A group with the members 7 and 8 gets two copies that also carry 7 and 8, and a member that is
// itself a group is filled by the recursion before it is added. A member that yields no clone is
// left out. After release the copies hang on the group clone, and FreeMemberClones is what deletes
// them.
void AddMemberClones(TFelder* Felder, TFeldBasis* Clone, const TFeldBasis* Feld)
{
    for (TFeldBasis* member : GruppenFelder(Feld))
        if (std::unique_ptr<TFeldBasis> copy = Felder->CloneFeld(member)) {
            copy->SetID(member->ID());
            AddMemberClones(Felder, copy.get(), member);
            GruppeAddFeld(Clone, copy.release());
        }
}

// The field's record as the layout file holds it.
QByteArray RecordOf(TFeldBasis* Feld)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TWriter writer(&buffer);
    Feld->_Write(&writer);
    // The bytes are complete only after the flush; without it a comparison could miss what the
    // writer still holds.
    writer.FlushBuffer();
    return bytes;
}

// The clone takes the field's values, a group's clone also its members' values.
void RefreshClone(TFelder* Felder, TFeldBasis* Clone, const TFeldBasis* Feld)
{
    // The old member clones go first, since CopyValues is followed by a fresh set and the earlier
    // ones would otherwise pile up beside it. Without a field list to clone from, the clone ends
    // up with no members.
    FreeMemberClones(Clone);
    Clone->CopyValues(Feld);
    if (Felder)
        AddMemberClones(Felder, Clone, Feld);
}

} // namespace

// ---------------------------------------------------------------- registry

TPropertyGroup::TPropertyGroup(QString Name, TCreateFrame FrameCreate)
    : FName(std::move(Name)), FFrameCreate(std::move(FrameCreate))
{}

// The pointer is cleared before the box is deleted: the box's destructor compares it with itself
// and would otherwise call back into a group that is being destroyed.
TPropertyGroup::~TPropertyGroup()
{
    TFraEigenschaft* box = FGrpFrame;
    FGrpFrame = nullptr;
    FreeWidget(box);
}

// Safe to repeat, as an existing frame ends the call at once. A group without a factory, or whose
// factory returns null, gets no box, and Show then skips it. The box outlives a change of frame:
// it is made only when there is none, without a parent, which it receives on the first Show.
void TPropertyGroup::CreateFrame()
{
    if (FPropFrame || !FFrameCreate)
        return;
    FPropFrame = FFrameCreate();
    if (!FPropFrame)
        return;
    if (!FGrpFrame) {
        FGrpFrame = new TFraEigenschaft(nullptr);
        FGrpFrame->SetGroup(this);
    }
    FGrpFrame->SetFrame(FPropFrame);
}

// XPos is the vertical position, in spite of its name, and runs on from group to group: entered
// with 0, a box 138 high leaves 138 for the next one. A group without box or frame takes no room.
void TPropertyGroup::Show(int32_t& XPos, QWidget* Parent)
{
    if (!FGrpFrame || !FPropFrame)
        return;
    // Changing the parent hides a widget in Qt, so it happens only when needed and before the show
    // below.
    if (FGrpFrame->parentWidget() != Parent)
        FGrpFrame->setParent(Parent);
    FGrpFrame->move(0, XPos);
    FGrpFrame->show();
    XPos += FGrpFrame->height();
}

void TPropertyGroup::Hide()
{
    if (FGrpFrame)
        FGrpFrame->hide();
    if (FPropFrame)
        FPropFrame->hide();
}

// Asks isHidden and not isVisible, so boxes in a panel that is not on screen yet still get their
// place, while boxes hidden on purpose leave no gap.
void TPropertyGroup::Reorder(int32_t& XPos)
{
    if (!FGrpFrame || FGrpFrame->isHidden())
        return;
    FGrpFrame->move(0, XPos);
    XPos += FGrpFrame->height();
}

// Factories form a stack by owner. If A registers and then B, A's factory is put aside and B's is
// used; once B drops out, A's returns. An owner that registers again replaces its own factory, and
// one without an owner is overwritten and not kept.
void TPropertyGroup::SetFrameCreate(TCreateFrame FrameCreate, const void* Owner)
{
    if (FFrameCreate && FFactoryOwner && FFactoryOwner != Owner)
        FEarlier.emplace_back(FFactoryOwner, std::move(FFrameCreate));
    // Keeps an owner from being listed twice. After A, B and again A, the list holds A and B at
    // this point; A's old entry goes, B stays in reserve and A's new factory is current.
    std::erase_if(FEarlier, [Owner](const auto& E) { return Owner && E.first == Owner; });
    FFrameCreate = std::move(FrameCreate);
    FFactoryOwner = Owner;
}

// An owner that is not the current one only loses its reserved entry, and the factory in use
// stays. When the current owner leaves, the one set aside last takes over, or none, in which case
// CreateFrame does nothing. A null owner matches nothing and is turned away, since factories
// without an owner cannot be told apart.
void TPropertyGroup::DropFrameCreate(const void* Owner)
{
    if (!Owner)
        return;
    std::erase_if(FEarlier, [Owner](const auto& E) { return E.first == Owner; });
    if (FFactoryOwner != Owner)
        return;
    FFrameCreate = {};
    FFactoryOwner = nullptr;
    if (!FEarlier.empty()) {
        FFactoryOwner = FEarlier.back().first;
        FFrameCreate = std::move(FEarlier.back().second);
        FEarlier.pop_back();
    }
}

// FKey is never added to the list; it only lends its name to the search, because the comparison
// works on two groups.
TPropertyGroups::TPropertyGroups()
    : FGroups(TListSortCompare<TPropertyGroup>(&CompareGroupNames), {}, true, false),
      FKey(std::make_unique<TPropertyGroup>())
{}

TPropertyGroups::~TPropertyGroups() = default;

// A name is registered once. If it exists, the group passed in is destroyed at the end of the call
// and the registered one comes back, so callers must go on with the returned pointer.
TPropertyGroup* TPropertyGroups::Add(std::unique_ptr<TPropertyGroup> Group)
{
    if (TPropertyGroup* existing = Find(Group->Name()))
        return existing;
    TPropertyGroup* group = Group.release();
    FGroups.Add(group);
    return group;
}

// For a name that is already known the new factory is discarded with its group; SetFrameCreate is
// the way to give a registered group another one.
TPropertyGroup* TPropertyGroups::Add(const QString& ClassName, TCreateFrame FrameCreate)
{
    return Add(std::make_unique<TPropertyGroup>(ClassName, std::move(FrameCreate)));
}

TPropertyGroup* TPropertyGroups::Find(const QString& Name) const
{
    // Writes into the shared key even though the method is const, so lookups must not run on
    // several threads at once.
    FKey->FName = Name;
    return FGroups.FindItem(FKey.get());
}

TPropertyGroups& PropertyGroups()
{
    // Built on the first call and destroyed at program end, which may be after the application
    // object is gone. That is why group boxes are deleted through FreeWidget.
    static TPropertyGroups groups;
    return groups;
}

// ---------------------------------------------------------------- list entries

TFieldPropGroup::TFieldPropGroup(QString Caption, int32_t ImgIndex, const QString& ClassName, bool Open)
    : FCaption(std::move(Caption)), FImgIndex(ImgIndex), FGroup(PropertyGroups().Find(ClassName)), FOpen(Open)
{
    // From here on FGroup is never null, and the methods below use it without a check. It also
    // fixes the order of setup: names are registered first, lists are filled afterwards.
    if (FGroup == nullptr)
        throw EListError(QStringLiteral("Eigenschaftsgruppe nicht registriert: %1").arg(ClassName));
}

void TFieldPropGroup::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    // The box may be showing the entry of another list at the moment, for instance the shadow
    // group of a different field kind. Then only the stored caption changes, and the box takes it
    // over when this entry is bound.
    if (TFraEigenschaft* box = FGroup->GrpFrame(); box && box->FieldProp() == this)
        box->ChangeCaption(Value);
}

// Called by the box after opening or closing, and by ApplyFlags after reading. Only the bound
// entry switches the hosted frame on or off; for others the flag waits until Show binds them. The
// box height is not touched here, it follows the flag in SetFieldProp.
void TFieldPropGroup::SetOpen(bool Value)
{
    if (Value == FOpen)
        return;
    FOpen = Value;
    if (QWidget* frame = FGroup->PropFrame();
        frame && FGroup->GrpFrame() && FGroup->GrpFrame()->FieldProp() == this)
        frame->setVisible(Value);
}

// Enabling is a state of the shared box and not of this entry, so a change made through one list
// is seen by the entries of other lists that name the same group.
bool TFieldPropGroup::Enabled() const
{
    return FGroup->GrpFrame() && FGroup->GrpFrame()->BoxEnabled();
}

void TFieldPropGroup::SetEnabled(bool Value)
{
    if (TFraEigenschaft* box = FGroup->GrpFrame())
        box->SetBoxEnabled(Value);
}

bool TFieldPropGroup::Visible() const
{
    return FGroup->GrpFrame() && !FGroup->GrpFrame()->isHidden();
}

void TFieldPropGroup::SetVisible(bool Value)
{
    if (TFraEigenschaft* box = FGroup->GrpFrame())
        box->setVisible(Value);
}

void TFieldPropGroup::CreateFrame()
{
    FGroup->CreateFrame();
}

void TFieldPropGroup::Show(int32_t& XPos, QWidget* Parent)
{
    TFraEigenschaft* box = FGroup->GrpFrame();
    if (!box || !FGroup->PropFrame())
        return;
    // Binding comes first because it opens or closes the box, and the group's Show places it and
    // adds its height right after.
    box->SetFieldProp(this);
    FGroup->Show(XPos, Parent);
    // A disabled box stays closed even for an open entry, so the flag alone is not enough to show
    // the frame.
    FGroup->PropFrame()->setVisible(FOpen && box->IsOpen());
    // A frame laid out anew on showing may have changed the box's height.
    XPos = box->y() + box->height();
}

void TFieldPropGroup::Hide()
{
    FGroup->Hide();
}

// The leading true announces an entry to the reader. The class name identifies it, not the
// caption, which may be changed and is not unique.
void TFieldPropGroup::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteString(FGroup->Name());
    Writer.WriteBoolean(FOpen);
}

// ---------------------------------------------------------------- lists

TFieldPropGroups::TFieldPropGroups() : FGroups(true, false) {}

TFieldPropGroups::~TFieldPropGroups() = default;

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, const QString& ClassName, bool Open)
{
    // The -1 stands for no picture; the box then paints nothing in the picture area.
    return AddGroup(Caption, -1, ClassName, Open);
}

TFieldPropGroup* TFieldPropGroups::AddGroup(const QString& Caption, int32_t ImgIndex,
                                            const QString& ClassName, bool Open)
{
    // The constructor throws for an unregistered class before the list is touched. The unique
    // pointer keeps hold of the entry until Add has returned, so a failing Add does not leak it.
    auto entry = std::make_unique<TFieldPropGroup>(Caption, ImgIndex, ClassName, Open);
    FGroups.Add(entry.get());
    return entry.release();
}

// Compares the class name of the group and gives the first match, or null, which callers treat as
// a normal case.
TFieldPropGroup* TFieldPropGroups::FindEntry(const QString& Name) const
{
    for (int32_t i = 0; i < FGroups.Count(); ++i) {
        TFieldPropGroup* entry = FGroups.Items(i);
        if (entry->Group()->Name() == Name)
            return entry;
    }
    return nullptr;
}

void TFieldPropGroups::CreateFrames()
{
    // Each entry makes only a missing frame: frames that went with an earlier main window come
    // back with the next one.
    for (int32_t i = 0; i < FGroups.Count(); ++i)
        FGroups.Items(i)->CreateFrame();
    FCreated = true;
}

void TFieldPropGroups::Show(QWidget* Parent)
{
    // Restarts at the top edge of the parent; each entry moves the position down by the height its
    // box really has after being bound.
    int32_t top = 0;
    for (int32_t i = 0; i < FGroups.Count(); ++i)
        FGroups.Items(i)->Show(top, Parent);
}

void TFieldPropGroups::Hide()
{
    for (int32_t i = FGroups.Count() - 1; i >= 0; --i)
        FGroups.Items(i)->Hide();
}

// Only moves the boxes again after a height has changed. Entries are not bound anew, so captions
// and open states stay as they are.
void TFieldPropGroups::Reorder()
{
    int32_t top = 0;
    for (int32_t i = 0; i < FGroups.Count(); ++i)
        FGroups.Items(i)->Group()->Reorder(top);
}

// A list with an open position entry and a closed snap point entry gives true, "TFraLageGroesse",
// true, true, "TFraEinrastpunkt", false and the closing false. An empty list is just that last
// false.
void TFieldPropGroups::Write(TWriter& Writer) const
{
    for (int32_t i = 0; i < FGroups.Count(); ++i)
        FGroups.Items(i)->Write(Writer);
    Writer.WriteBoolean(false);
}

// Parses the whole section before the first entry is changed.
void TFieldPropGroups::Read(TReader& Reader)
{
    TPropGroupFlags flags;
    Read(Reader, flags);
    ApplyFlags(flags);
}

void TFieldPropGroups::Read(TReader& Reader, TPropGroupFlags& Flags) const
{
    while (Reader.ReadBoolean()) {
        const QString name = Reader.ReadString();
        const bool open = Reader.ReadBoolean();
        // Name and state are both consumed before the lookup, so an entry this list does not know
        // is dropped and the reader still stands at the next one.
        if (TFieldPropGroup* entry = FindEntry(name))
            Flags.emplace_back(entry, open);
    }
}

// ---------------------------------------------------------------- controller

TFieldProps::TFieldProps() = default;

// The member clones need their own pass before the clone goes. After that the boxes are released
// while this controller's frame pointers can still name them, and the factories, which capture
// this, are taken out of the registry last.
TFieldProps::~TFieldProps()
{
    if (FOldFeld)
        FreeMemberClones(FOldFeld.get());
    ReleaseOwnFrames();
    // The registry outlives the controller: its factories must not call into it afterwards.
    TPropertyGroups& groups = PropertyGroups();
    for (int32_t i = 0; i < groups.Count(); ++i)
        groups.Items(i)->DropFrameCreate(this);
}

void TFieldProps::ReleaseOwnFrames()
{
    // The group boxes of this controller's frames go with it; the frames die with their boxes.
    ReleaseFrames({FFraLageGroesse, FFraRahmenFuellung, FFraSchatten, FFraSchrift, FFraSchriftEffekte,
                   FFraText, FFraTextInfos, FFraTextFormatierung, FFraTanzendeZeichen, FFraEinrastpunkt,
                   FFraInnereFuellung, FFraBildAusrichtung, FFraObjBild, FFraObjForm, FFraObjLinie,
                   FFraObjGrafik, FFraObjRahmen, FFraObjMengentext, FFraObjShape, FFraObjGrafikText,
                   FFraPPAussen, FFraPPInnen, FFraPPRand, FFraPPFuellung});
}

// Another controller may have its frames in the same registry, so only groups whose present frame
// is in the list are touched. Groups without a frame are skipped, which also keeps null pointers
// in the list from matching.
void TFieldProps::ReleaseFrames(const std::vector<QWidget*>& Frames)
{
    TPropertyGroups& groups = PropertyGroups();
    for (int32_t i = 0; i < groups.Count(); ++i) {
        TPropertyGroup* group = groups.Items(i);
        QWidget* frame = group->PropFrame();
        if (!frame || std::find(Frames.begin(), Frames.end(), frame) == Frames.end())
            continue;
        // The box is fetched before the group is told to forget it. Deleting the box deletes the
        // hosted frame too, as a child of its client panel; a frame without a box has to be
        // deleted directly.
        TFraEigenschaft* box = group->GrpFrame();
        group->GrpFrameDestroyed();
        if (box)
            FreeWidget(box);
        else
            FreeWidget(frame);
    }
}

// A missing list still has a section in the stream. Reading it through the empty list finds no
// entries to set but moves the reader past it, so the next list starts at the right place.
void TFieldProps::ReadList(TReader& Reader, const TFieldPropGroups* List, TPropGroupFlags& Flags)
{
    static const TFieldPropGroups none;
    (List != nullptr ? List : &none)->Read(Reader, Flags);
}

// A missing list is written as a lone false, which reads back as an empty section and keeps the
// number of sections constant.
void TFieldProps::WriteList(TWriter& Writer, const TFieldPropGroups* List)
{
    if (List != nullptr)
        List->Write(Writer);
    else
        Writer.WriteBoolean(false);
}

// Flags of all sections are gathered before one is applied, so an error in a late section does not
// leave half of the lists changed.
void TFieldProps::Read(TReader& Reader)
{
    TPropGroupFlags flags;
    ReadLists(Reader, flags);
    ApplyFlags(flags);
}

// The sections carry no names of their own, so this order must be the one PropGroupLists gives to
// Write. A swap would not fail visibly: entries would be matched against the wrong list, and names
// found there would take the wrong state.
void TFieldProps::ReadLists(TReader& Reader, TPropGroupFlags& Flags)
{
    for (const auto* list :
         {FPropGrp_Gruppe.get(), FPropGrp_Bild.get(), FPropGrp_Flaeche.get(), FPropGrp_Form.get(),
          FPropGrp_Linie.get(), FPropGrp_Grafik.get(), FPropGrp_Objekt.get(), FPropGrp_Rahmen.get(),
          FPropGrp_MengenText.get(), FPropGrp_Shape.get(), FPropGrp_GrafikText.get()})
        ReadList(Reader, list, Flags);
    // The section of this kind exists only from file version 37 on. Reading it from an older file
    // would take the bytes that follow for an entry.
    if (Reader.FileVersion() >= 37)
        ReadList(Reader, FPropGrp_Passepartout.get(), Flags);
}

void TFieldProps::Write(TWriter& Writer) const
{
    for (const auto* list : TFieldProps::PropGroupLists())
        WriteList(Writer, list);
}

// The index in the result is the position in PropGroupLists. A missing list leaves its slot empty
// and does not shift the later ones.
TPropGroupStates TFieldProps::GroupStates() const
{
    TPropGroupStates States;
    const std::vector<TFieldPropGroups*> Lists = PropGroupLists();
    for (size_t I = 0; I < Lists.size() && I < States.size(); ++I)
        if (const TFieldPropGroups* List = Lists[I])
            for (int32_t J = 0; J < List->Count(); ++J)
                States[I].push_back({List->Items(J)->Group()->Name(), List->Items(J)->Open()});
    return States;
}

// Looks the saved names up in the list at the same index, so the same class can be open for one
// field kind and closed for another. Names unknown to that list are ignored, and nothing is
// changed until the flags are applied.
void TFieldProps::GroupFlags(const TPropGroupStates& States, TPropGroupFlags& Flags) const
{
    const std::vector<TFieldPropGroups*> Lists = PropGroupLists();
    for (size_t I = 0; I < Lists.size() && I < States.size(); ++I)
        if (const TFieldPropGroups* List = Lists[I])
            for (const TPropGroupState& State : States[I])
                if (TFieldPropGroup* Entry = List->FindEntry(State.Name))
                    Flags.emplace_back(Entry, State.Open);
}

void TFieldProps::ApplyGroupStates(const TPropGroupStates& States)
{
    TPropGroupFlags Flags;
    GroupFlags(States, Flags);
    ApplyFlags(Flags);
}

// This order is a fixed rule: it is the order of the file sections and the index of the group
// states. A new list belongs at the end, together with a version check in ReadLists.
std::vector<TFieldPropGroups*> TFieldProps::PropGroupLists() const
{
    return {FPropGrp_Gruppe.get(), FPropGrp_Bild.get(),       FPropGrp_Flaeche.get(),
            FPropGrp_Form.get(),   FPropGrp_Linie.get(),      FPropGrp_Grafik.get(),
            FPropGrp_Objekt.get(), FPropGrp_Rahmen.get(),     FPropGrp_MengenText.get(),
            FPropGrp_Shape.get(),  FPropGrp_GrafikText.get(), FPropGrp_Passepartout.get()};
}

// Runs once per controller, with the first list as the sign that it is done. The steps build on
// one another: register the names, attach the factories, then fill the lists, whose entries throw
// when their class is not registered.
void TFieldProps::CreateGroups()
{
    if (FPropGrp_Gruppe)
        return;
    // Names that another controller has registered already are kept; the call then changes
    // nothing.
    for (const char* name : kBasicFrameClasses)
        PropertyGroups().Add(QString::fromLatin1(name));
    // The frames built so far; the other classes keep no factory and show no group.
    const auto factory = [this](const char* Name, TCreateFrame Create) {
        // The result of Find is used unchecked, so a name passed here has to be in
        // kBasicFrameClasses. Giving this as owner lets the destructor withdraw exactly these
        // factories.
        PropertyGroups().Find(QString::fromLatin1(Name))->SetFrameCreate(std::move(Create), this);
    };
    factory("TFraLageGroesse", [this] { return static_cast<QWidget*>(CreateFraLageGroesse()); });
    factory("TFraRahmenFuellung", [this] { return static_cast<QWidget*>(CreateFraRahmenFuellung()); });
    factory("TFraSchatten", [this] { return static_cast<QWidget*>(CreateFraSchatten()); });
    factory("TFraSchrift", [this] { return static_cast<QWidget*>(CreateFraSchrift()); });
    factory("TFraSchriftEffekte", [this] { return static_cast<QWidget*>(CreateFraSchriftEffekte()); });
    factory("TFraText", [this] { return static_cast<QWidget*>(CreateFraText()); });
    factory("TFraTextInfos", [this] { return static_cast<QWidget*>(CreateFraTextInfos()); });
    factory("TFraTextFormatierung", [this] { return static_cast<QWidget*>(CreateFraTextFormatierung()); });
    factory("TFraTanzendeZeichen", [this] { return static_cast<QWidget*>(CreateFraTanzendeZeichen()); });
    factory("TFraEinrastpunkt", [this] { return static_cast<QWidget*>(CreateFraEinrastpunkt()); });
    factory("TFraInnereFuellung", [this] { return static_cast<QWidget*>(CreateFraInnereFuellung()); });
    factory("TFraBildAusrichtung", [this] { return static_cast<QWidget*>(CreateFraBildAusrichtung()); });
    factory("TFraBild", [this] { return static_cast<QWidget*>(CreateFraObjBild()); });
    factory("TFraObjForm", [this] { return static_cast<QWidget*>(CreateFraObjForm()); });
    factory("TFraObjLinie", [this] { return static_cast<QWidget*>(CreateFraObjLinie()); });
    factory("TFraObjGrafik", [this] { return static_cast<QWidget*>(CreateFraObjGrafik()); });
    factory("TFraObjRahmen", [this] { return static_cast<QWidget*>(CreateFraObjRahmen()); });
    factory("TFraObjMengentext", [this] { return static_cast<QWidget*>(CreateFraObjMengentext()); });
    factory("TFraObjShape", [this] { return static_cast<QWidget*>(CreateFraObjShape()); });
    factory("TFraObjGrafikText", [this] { return static_cast<QWidget*>(CreateFraObjGrafikText()); });
    factory("TFraPPAussen", [this] { return static_cast<QWidget*>(CreateFraPPAussen()); });
    factory("TFraPPInnen", [this] { return static_cast<QWidget*>(CreateFraPPInnen()); });
    factory("TFraPPRahmenInfos", [this] { return static_cast<QWidget*>(CreateFraPPRand()); });
    factory("TFraPPFuellung", [this] { return static_cast<QWidget*>(CreateFraPPFuellung()); });

    // Entries are stacked in the order they are added, and the last argument is the open state
    // before any saved one is read. Lists naming the same class share one box and one frame:
    // "TFraSchatten" appears as "Bildschatten" for pictures and as "Objektschatten" for areas, and
    // the caption changes when the entry is bound.
    FPropGrp_Gruppe = std::make_unique<TFieldPropGroups>();
    FPropGrp_Gruppe->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), true);
    FPropGrp_Gruppe->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), true);

    FPropGrp_Bild = std::make_unique<TFieldPropGroups>();
    FPropGrp_Bild->AddGroup(QStringLiteral("Bild / Bild-Vignette"), 400, QStringLiteral("TFraBild"), true);
    FPropGrp_Bild->AddGroup(QStringLiteral("Bildausrichtung"), 265, QStringLiteral("TFraBildAusrichtung"),
                            true);
    FPropGrp_Bild->AddGroup(QStringLiteral("Bildschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Bild->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Bild->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Flaeche = std::make_unique<TFieldPropGroups>();
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                               true);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Flaeche->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                               false);

    FPropGrp_Form = std::make_unique<TFieldPropGroups>();
    FPropGrp_Form->AddGroup(QStringLiteral("Art der Form"), 5, QStringLiteral("TFraObjForm"), true);
    FPropGrp_Form->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    FPropGrp_Form->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"),
                            false);
    FPropGrp_Form->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                            false);
    FPropGrp_Form->AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Form->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    // Lines have no shadow entry, and ShowLinie accordingly asks LoadCommonFrames to leave the
    // shadow frame alone.
    FPropGrp_Linie = std::make_unique<TFieldPropGroups>();
    FPropGrp_Linie->AddGroup(QStringLiteral("Art + Muster der Linie"), 10, QStringLiteral("TFraObjLinie"),
                             true);
    FPropGrp_Linie->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Linie->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_Grafik = std::make_unique<TFieldPropGroups>();
    FPropGrp_Grafik->AddGroup(QStringLiteral("Grafik"), 6, QStringLiteral("TFraObjGrafik"), true);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                              false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Grafik->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    // OLE object fields cannot be edited; their list exists for the file section.
    FPropGrp_Objekt = std::make_unique<TFieldPropGroups>();

    // No shadow entry here either; the inner filling has its own frame class instead of the shared
    // border and filling frame.
    FPropGrp_Rahmen = std::make_unique<TFieldPropGroups>();
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Rahmen"), 14, QStringLiteral("TFraObjRahmen"), true);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Innere Füllung"), 269, QStringLiteral("TFraInnereFuellung"),
                              false);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Rahmen->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    FPropGrp_MengenText = std::make_unique<TFieldPropGroups>();
    FPropGrp_MengenText->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraObjMengentext"), true);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Rahmen + Füllung"), 269,
                                  QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"),
                                  false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                  false);
    FPropGrp_MengenText->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                  false);

    // Apart from the first entry these are the classes of the form list, with the font moved up.
    // The order only decides the display, because saved states are matched by name.
    FPropGrp_Shape = std::make_unique<TFieldPropGroups>();
    FPropGrp_Shape->AddGroup(QStringLiteral("Umriss der äußeren Form"), 16, QStringLiteral("TFraObjShape"),
                             true);
    FPropGrp_Shape->AddGroup(QStringLiteral("Text"), 399, QStringLiteral("TFraText"), true);
    FPropGrp_Shape->AddGroup(QStringLiteral("Schrift"), 270, QStringLiteral("TFraSchrift"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Textformatierung"), 273, QStringLiteral("TFraTextInfos"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Schrifteffekte"), 271, QStringLiteral("TFraSchriftEffekte"),
                             false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Rahmen + Füllung"), 269, QStringLiteral("TFraRahmenFuellung"),
                             false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Formschatten"), 274, QStringLiteral("TFraSchatten"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"), false);
    FPropGrp_Shape->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"), false);

    // The caption "Textformatierung" stands here for another class than in the form and shape
    // lists, so a caption is no key for finding an entry.
    FPropGrp_GrafikText = std::make_unique<TFieldPropGroups>();
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Text / Grafikschrift"), 399,
                                  QStringLiteral("TFraObjGrafikText"), true);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Textformatierung"), 273,
                                  QStringLiteral("TFraTextFormatierung"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Tanzende Zeichen"), 272,
                                  QStringLiteral("TFraTanzendeZeichen"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Rahmen + Füllung"), 269,
                                  QStringLiteral("TFraRahmenFuellung"), false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"),
                                  false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                  false);
    FPropGrp_GrafikText->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                  false);

    // Last in the order of lists and the only one whose section depends on the file version.
    FPropGrp_Passepartout = std::make_unique<TFieldPropGroups>();
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Äußere Form"), 421, QStringLiteral("TFraPPAussen"), true);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Innere Form"), 422, QStringLiteral("TFraPPInnen"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Rand"), 423, QStringLiteral("TFraPPRahmenInfos"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Füllung des inneren Bereiches"), 424,
                                    QStringLiteral("TFraPPFuellung"), false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Objektschatten"), 274, QStringLiteral("TFraSchatten"),
                                    false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Lage + Größe"), 267, QStringLiteral("TFraLageGroesse"),
                                    false);
    FPropGrp_Passepartout->AddGroup(QStringLiteral("Einrastpunkt"), 266, QStringLiteral("TFraEinrastpunkt"),
                                    false);
}

// ---------------------------------------------------------------- frames

TFraLageGroesse* TFieldProps::FraLageGroesse() const
{
    // Null until the frame has been created. The getters here never create one, so a caller has to
    // check the result or go through the group's CreateFrame first.
    return FFraLageGroesse;
}
TFraRahmenFuellung* TFieldProps::FraRahmenFuellung() const
{
    return FFraRahmenFuellung;
}
TFraSchatten* TFieldProps::FraSchatten() const
{
    return FFraSchatten;
}
TFraSchrift* TFieldProps::FraSchrift() const
{
    return FFraSchrift;
}
TFraSchriftEffekte* TFieldProps::FraSchriftEffekte() const
{
    return FFraSchriftEffekte;
}
TFraText* TFieldProps::FraText() const
{
    return FFraText;
}
TFraTextInfos* TFieldProps::FraTextInfos() const
{
    return FFraTextInfos;
}
TFraTextFormatierung* TFieldProps::FraTextFormatierung() const
{
    return FFraTextFormatierung;
}
TFraTanzendeZeichen* TFieldProps::FraTanzendeZeichen() const
{
    return FFraTanzendeZeichen;
}
TFraEinrastpunkt* TFieldProps::FraEinrastpunkt() const
{
    return FFraEinrastpunkt;
}

TFraInnereFuellung* TFieldProps::FraInnereFuellung() const
{
    return FFraInnereFuellung;
}
TFraBildAusrichtung* TFieldProps::FraBildAusrichtung() const
{
    return FFraBildAusrichtung;
}
TFraBild* TFieldProps::FraObjBild() const
{
    return FFraObjBild;
}
TFraObjForm* TFieldProps::FraObjForm() const
{
    return FFraObjForm;
}
TFraObjLinie* TFieldProps::FraObjLinie() const
{
    return FFraObjLinie;
}
TFraObjGrafik* TFieldProps::FraObjGrafik() const
{
    return FFraObjGrafik;
}
TFraObjRahmen* TFieldProps::FraObjRahmen() const
{
    return FFraObjRahmen;
}
TFraObjMengentext* TFieldProps::FraObjMengentext() const
{
    return FFraObjMengentext;
}
TFraObjShape* TFieldProps::FraObjShape() const
{
    return FFraObjShape;
}
TFraObjGrafikText* TFieldProps::FraObjGrafikText() const
{
    return FFraObjGrafikText;
}
TFraPPAussen* TFieldProps::FraPPAussen() const
{
    return FFraPPAussen;
}
TFraPPInnen* TFieldProps::FraPPInnen() const
{
    return FFraPPInnen;
}
TFraPPRahmenInfos* TFieldProps::FraPPRand() const
{
    return FFraPPRand;
}
TFraPPFuellung* TFieldProps::FraPPFuellung() const
{
    return FFraPPFuellung;
}

// The frames build their controls at the screen's pixels per inch already.
void TFieldProps::PrepareFrame(QWidget* Frame)
{
    if (Frame)
        Frame->hide();
}

// FOwner is the parent only at first; when the factory is run by the group, the box moves the
// frame into its client panel. The pointer is stored after the handlers are set, and later calls
// return the same frame.
TFraLageGroesse* TFieldProps::CreateFraLageGroesse()
{
    if (FFraLageGroesse)
        return FFraLageGroesse;
    auto* f = new TFraLageGroesse(FOwner);
    f->OnAbstandChanged = [this](QObject*, float Value) { LageAbstandChanged(Value); };
    f->OnBereichChanged = [this](TLayoutBereich* Bereich) { LageBereichChanged(Bereich); };
    f->OnDrehungChanged = [this](QObject*, float Value) { LageDrehungChanged(Value); };
    f->OnGroesseChanged = [this](QObject*) { LageGroesseChanged(); };
    f->OnLageChanged = [this](QObject*) { LageLageChanged(); };
    PrepareFrame(f);
    FFraLageGroesse = f;
    return f;
}

TFraRahmenFuellung* TFieldProps::CreateFraRahmenFuellung()
{
    if (FFraRahmenFuellung)
        return FFraRahmenFuellung;
    auto* f = new TFraRahmenFuellung(FOwner);
    // The flag says whether the glyphs must be laid out again. Of the three changes only the
    // border asks for it; filling and rotation are just recorded and repainted.
    f->OnChangeFuellung = [this](QObject*) {
        RahmenFuellungChanged(QStringLiteral("(Füllung geändert)"), false);
    };
    f->OnChangeRahmen = [this](QObject*) {
        RahmenFuellungChanged(QStringLiteral("(Rahmen geändert)"), true);
    };
    f->OnChangeDrehen = [this](QObject*) {
        RahmenFuellungChanged(QStringLiteral("(Drehung der Füllung / des Rahmens geändert)"), false);
    };
    PrepareFrame(f);
    FFraRahmenFuellung = f;
    return f;
}

TFraSchatten* TFieldProps::CreateFraSchatten()
{
    if (FFraSchatten)
        return FFraSchatten;
    auto* f = new TFraSchatten(FOwner);
    f->OnChange = [this](QObject*) { SchattenChanged(); };
    PrepareFrame(f);
    FFraSchatten = f;
    return f;
}

TFraSchrift* TFieldProps::CreateFraSchrift()
{
    if (FFraSchrift)
        return FFraSchrift;
    auto* f = new TFraSchrift(FOwner);
    f->setObjectName(QStringLiteral("FFraSchrift"));
    f->OnChange = [this](QObject*) { SchriftChanged(); };
    PrepareFrame(f);
    FFraSchrift = f;
    return f;
}

TFraSchriftEffekte* TFieldProps::CreateFraSchriftEffekte()
{
    if (FFraSchriftEffekte)
        return FFraSchriftEffekte;
    auto* f = new TFraSchriftEffekte(FOwner);
    f->OnChange = [this](QObject*) { SchriftEffekteChanged(); };
    // Counted at the moment of the call from the field then shown, so the frame need not be told
    // when the field changes.
    f->OnGetCharCount = [this](QObject*) { return CharCount(); };
    PrepareFrame(f);
    FFraSchriftEffekte = f;
    return f;
}

TFraText* TFieldProps::CreateFraText()
{
    if (FFraText)
        return FFraText;
    auto* f = new TFraText(FOwner);
    f->OnChange = [this](QObject*) { TextChanged(); };
    PrepareFrame(f);
    FFraText = f;
    return f;
}

TFraTextInfos* TFieldProps::CreateFraTextInfos()
{
    if (FFraTextInfos)
        return FFraTextInfos;
    auto* f = new TFraTextInfos(FOwner);
    f->OnChange = [this](QObject*) { TextInfosChanged(); };
    // The frame's own text stays unless the current field is the one case GetDisabledText knows.
    f->OnGetDisabledText = [this](QObject*, QWidget*, QString& HintText) { GetDisabledText(HintText); };
    f->OnTextAusrChanged = [this](QObject*) { TextAusrChanged(); };
    PrepareFrame(f);
    FFraTextInfos = f;
    return f;
}

TFraTextFormatierung* TFieldProps::CreateFraTextFormatierung()
{
    if (FFraTextFormatierung)
        return FFraTextFormatierung;
    auto* f = new TFraTextFormatierung(FOwner);
    f->OnChangeFormat = [this](QObject*) { TextFormatierungChanged(); };
    f->OnTextAusrChanged = [this](QObject*) { TextAusrChanged(); };
    PrepareFrame(f);
    FFraTextFormatierung = f;
    return f;
}

TFraTanzendeZeichen* TFieldProps::CreateFraTanzendeZeichen()
{
    if (FFraTanzendeZeichen)
        return FFraTanzendeZeichen;
    auto* f = new TFraTanzendeZeichen(FOwner);
    // Both handlers read the current field when they run. The frame can therefore stay bound to
    // the controller while the selection moves on.
    f->OnChangeZeichen = [this](QObject*) { TanzendeZeichenChanged(); };
    f->OnGetCharCount = [this](QObject*) { return CharCount(); };
    PrepareFrame(f);
    FFraTanzendeZeichen = f;
    return f;
}

TFraEinrastpunkt* TFieldProps::CreateFraEinrastpunkt()
{
    if (FFraEinrastpunkt)
        return FFraEinrastpunkt;
    auto* f = new TFraEinrastpunkt(FOwner);
    f->OnChanged = [this](QObject*) { EinrastpunktChanged(); };
    PrepareFrame(f);
    FFraEinrastpunkt = f;
    return f;
}

namespace {

// The existing frame, else a new one with Owner, bound by Bind and kept in Ref.
template <class TFrame, class TBind> TFrame* MakePanelFrame(QPointer<TFrame>& Ref, QWidget* Owner, TBind Bind)
{
    // The QPointer turns null when the frame is deleted along with its box, so the next call
    // builds and binds a new one and never hands out a dead pointer.
    if (Ref)
        return Ref;
    auto* f = new TFrame(Owner);
    Bind(f);
    f->hide();
    Ref = f;
    return f;
}

} // namespace

// The handler captures the controller and not a field. What is recorded is whatever field is
// current when the frame reports.
TFraInnereFuellung* TFieldProps::CreateFraInnereFuellung()
{
    return MakePanelFrame(FFraInnereFuellung, FOwner, [this](TFraInnereFuellung* f) {
        f->OnChanged = [this](QObject*) { FieldChanged(QStringLiteral("(innere Füllung geändert)")); };
    });
}

TFraBildAusrichtung* TFieldProps::CreateFraBildAusrichtung()
{
    return MakePanelFrame(FFraBildAusrichtung, FOwner, [this](TFraBildAusrichtung* f) {
        f->OnChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Bildausrichtung geändert)")); };
    });
}

TFraBild* TFieldProps::CreateFraObjBild()
{
    return MakePanelFrame(FFraObjBild, FOwner, [this](TFraBild* f) {
        f->OnChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Bild / Bild-Vignette geändert)")); };
    });
}

TFraObjForm* TFieldProps::CreateFraObjForm()
{
    return MakePanelFrame(FFraObjForm, FOwner, [this](TFraObjForm* f) {
        // A change of the form's kind goes through StatusChanged, since the status line shows a
        // text supplied by the field.
        f->OnFormChanged = [this](QObject*) { StatusChanged(QStringLiteral("(Form geändert)")); };
    });
}

TFraObjLinie* TFieldProps::CreateFraObjLinie()
{
    // The kind of line refreshes the status line as well, a new pattern is only recorded.
    return MakePanelFrame(FFraObjLinie, FOwner, [this](TFraObjLinie* f) {
        f->OnLinieChanged = [this](QObject*) { StatusChanged(QStringLiteral("(Linienart geändert)")); };
        f->OnMusterChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Linienmuster geändert)")); };
    });
}

TFraObjGrafik* TFieldProps::CreateFraObjGrafik()
{
    return MakePanelFrame(FFraObjGrafik, FOwner, [this](TFraObjGrafik* f) {
        f->OnGrafikChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Grafik geändert)")); };
    });
}

TFraObjRahmen* TFieldProps::CreateFraObjRahmen()
{
    return MakePanelFrame(FFraObjRahmen, FOwner, [this](TFraObjRahmen* f) {
        // Recorded like other changes, with the status line brought up to date afterwards.
        f->OnRahmenChanged = [this](QObject*) { StatusChanged(QStringLiteral("(Rahmenart geändert)")); };
    });
}

TFraObjMengentext* TFieldProps::CreateFraObjMengentext()
{
    return MakePanelFrame(FFraObjMengentext, FOwner, [this](TFraObjMengentext* f) {
        f->OnTextChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Text geändert)")); };
    });
}

TFraObjShape* TFieldProps::CreateFraObjShape()
{
    return MakePanelFrame(FFraObjShape, FOwner, [this](TFraObjShape* f) {
        f->OnShapeChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Shapeform geändert)")); };
    });
}

TFraObjGrafikText* TFieldProps::CreateFraObjGrafikText()
{
    return MakePanelFrame(FFraObjGrafikText, FOwner, [this](TFraObjGrafikText* f) {
        f->OnGrafikTextChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Grafiktext geändert)")); };
    });
}

TFraPPAussen* TFieldProps::CreateFraPPAussen()
{
    return MakePanelFrame(FFraPPAussen, FOwner, [this](TFraPPAussen* f) {
        f->setObjectName(QStringLiteral("FraPPAussen"));
        f->SetOnChanged([this](QObject*) { FieldChanged(QStringLiteral("(Äußere Form geändert)")); });
    });
}

TFraPPInnen* TFieldProps::CreateFraPPInnen()
{
    return MakePanelFrame(FFraPPInnen, FOwner, [this](TFraPPInnen* f) {
        f->setObjectName(QStringLiteral("FraPPInnen"));
        f->SetOnChanged([this](QObject*) { FieldChanged(QStringLiteral("(Innere Form geändert)")); });
    });
}

TFraPPRahmenInfos* TFieldProps::CreateFraPPRand()
{
    return MakePanelFrame(FFraPPRand, FOwner, [this](TFraPPRahmenInfos* f) {
        f->OnChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Rand geändert)")); };
    });
}

TFraPPFuellung* TFieldProps::CreateFraPPFuellung()
{
    // Filling and picture report separately so that the undo step names the right one; the
    // handling is the same.
    return MakePanelFrame(FFraPPFuellung, FOwner, [this](TFraPPFuellung* f) {
        f->OnChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Füllung geändert)")); };
        f->OnImageChanged = [this](QObject*) { FieldChanged(QStringLiteral("(Bild geändert)")); };
    });
}

// ---------------------------------------------------------------- showing

void TFieldProps::CreateGroups(QWidget* Owner)
{
    // Set first, because frames are created later with this owner as parent. A repeated call may
    // bring a new owner even though the lists are built only once. A panel set earlier is kept;
    // otherwise the existing instance is taken, if there is one.
    FOwner = Owner;
    CreateGroups();
    if (!FPanel && TFraEigenschaften::Instance())
        SetPanel(TFraEigenschaften::Instance());
}

// The panel calls back into this controller for a refresh and for typing that is still held back.
// There is one handler of each kind, so the controller set last is the one that answers.
void TFieldProps::SetPanel(TFraEigenschaften* Panel)
{
    FPanel = Panel;
    if (Panel) {
        Panel->OnUpdateProps = [this] { UpdateProps(); };
        Panel->OnFlushChanges = [this] { FlushPendingChanges(); };
    }
}

// May be null when no panel exists. The Show methods per kind use the result unchecked, which
// holds because ShowProps has returned before them in that case.
TFraEigenschaften* TFieldProps::Panel() const
{
    return FPanel ? FPanel.data() : TFraEigenschaften::Instance();
}

TFelder* TFieldProps::Felder() const
{
    // A field list set on the controller goes before the global one; Undo follows the same rule.
    return FFelder ? FFelder : GetFelder();
}

TUndoRedo* TFieldProps::Undo() const
{
    return FUndoRedo ? FUndoRedo : GetUndoRedo();
}

void TFieldProps::GetDisabledText(QString& HintText)
{
    // For other fields and other forms HintText is left as the caller passed it.
    if (auto* form = dynamic_cast<TFeldForm*>(FAktFeld); form && form->FormTyp() == ftDiagStreifen)
        HintText = QStringLiteral("Option ist bei der Form\r\"Digonaler Streifen\" nicht verfügbar!");
}

// Asked by ShowProps for field types its switch does not know. False means that no list was
// chosen, and the panel then shows just the field.
bool TFieldProps::ShowKindProps(TFeldBasis* /*Feld*/)
{
    return false;
}

// Reached from both text formatting frames. Only graphic text has an editor here that must follow
// the alignment; a form or shape is handled in TextInfosChanged.
void TFieldProps::TextAusrChanged()
{
    if (FAktFeld && FAktFeld->FeldType() == ftGrafikText && FFraObjGrafikText)
        FFraObjGrafikText->AlignMemo();
}

// The text frame is the one frame asked for held-back input. Call this while FAktFeld still points
// to the edited field, since the flushed change is recorded against it.
void TFieldProps::FlushPendingChanges()
{
    if (FFraText)
        FFraText->FlushPendingChange();
}

// Takes a field through the whole path: reject what cannot be edited, flush old typing, renew the
// clone, load the frames by kind, show the list and restack. No field and a locked field both
// clear the panel, and only the first argument tells the two texts apart.
void TFieldProps::ShowProps(TFeldBasis* Feld)
{
    if (!Feld) {
        ShowPropsClear(true, false);
        return;
    }
    if (!Feld->CanEdit()) {
        ShowPropsClear(false, false);
        return;
    }
    TFraEigenschaften* panel = Panel();
    if (!panel || panel->Collapsed())
        return;
    // Typing still held back belongs to the field shown so far.
    FlushPendingChanges();
    // Compared by id and not by address. Going from field 7 to 7 keeps the list on screen and just
    // refreshes the clone; going from 7 to 9 hides the list, frees the old clone with its members
    // and makes a new one. After a clear FAktFeld is null, so a new clone is made then too.
    if (!FAktFeld || Feld->ID() != FAktFeld->ID() || !FOldFeld) {
        if (FPropGrp_Aktuell)
            FPropGrp_Aktuell->Hide();
        FPropGrp_Aktuell = nullptr;
        if (FOldFeld)
            FreeMemberClones(FOldFeld.get());
        FOldFeld.reset();
        if (TFelder* felder = Felder())
            FOldFeld = felder->CloneFeld(Feld);
        if (FOldFeld) {
            FOldFeld->SetID(Feld->ID());
            AddMemberClones(Felder(), FOldFeld.get(), Feld);
        }
    } else {
        RefreshClone(Felder(), FOldFeld.get(), Feld);
    }
    // Set before the frames are loaded, because CharCount and the change handlers read it. The
    // clone already matches by now, so a handler that fires during loading meets a fitting pair.
    FAktFeld = Feld;
    panel->UnsetClipboadViewer();

    bool shown = true;
    // The type decides the static casts in the methods below, so a case must lead to the method
    // for exactly that class.
    switch (Feld->FeldType()) {
    case ftGruppe:
        ShowGruppe(Feld);
        break;
    case ftBild:
        ShowBild(Feld);
        break;
    case ftFlaeche:
        ShowFlaeche(Feld);
        break;
    case ftForm:
        ShowForm(Feld);
        break;
    case ftLinie:
        ShowLinie(Feld);
        break;
    case ftGrafik:
        ShowGrafik(Feld);
        break;
    case ftDynRahmen:
        ShowRahmen(Feld);
        break;
    case ftMengenText:
        ShowMengenText(Feld);
        break;
    case ftShape:
        ShowShape(Feld);
        break;
    case ftGrafikText:
        ShowGrafikText(Feld);
        break;
    case ftPassepartout:
        ShowPassepartout(Feld);
        break;
    default:
        shown = ShowKindProps(Feld);
        break;
    }
    if (!shown) {
        // A kind without a list: its name, and no frame bound to it.
        if (FPropGrp_Aktuell)
            FPropGrp_Aktuell->Hide();
        FPropGrp_Aktuell = nullptr;
        panel->SetFeld(Feld);
    }
    // The list is shown after its frames were loaded, so the boxes are placed with the heights the
    // frames have for this field.
    if (FPropGrp_Aktuell)
        FPropGrp_Aktuell->Show(panel->GroupParent());
    panel->Restack();
}

void TFieldProps::ShowPropsClear(bool Editable, bool Grouped)
{
    // Must come first: once FAktFeld is null, FieldChanged returns early and the flushed typing
    // would go unrecorded.
    FlushPendingChanges();
    if (FPropGrp_Aktuell)
        FPropGrp_Aktuell->Hide();
    if (TFraEigenschaften* panel = Panel()) {
        panel->Clear(Editable, Grouped);
        panel->Restack();
    }
    // FOldFeld may stay, as FieldChanged needs a current field before it uses it, and the next
    // ShowProps replaces it.
    FAktFeld = nullptr;
    FPropGrp_Aktuell = nullptr;
}

void TFieldProps::ShowPropsClear()
{
    TEditHelper* own = FEditHelper;
    // Captures the helper and not the controller, because the same function runs again from the
    // timer below.
    const auto selCount = [own] {
        TEditHelper* helper = own ? own : WindowEditHelper();
        return helper ? helper->SelCount() : 0;
    };
    // If three fields are being deselected, the count may still be 3 here and the panel shows the
    // text for a group; the delayed check then finds 0 and clears again with Editable true and
    // Grouped false.
    const bool grouped = selCount() > 1;
    ShowPropsClear(!grouped, grouped);
    // Clearing the selection calls in while the old selection is still listed: once the helper
    // is done, the text follows what is left of it.
    if (TFraEigenschaften* panel = Panel())
        QTimer::singleShot(0, panel, [panel, selCount] {
            // A field selected in the meantime owns the panel now and must not be cleared away.
            if (panel->Feld())
                return;
            const bool several = selCount() > 1;
            if (several != panel->Grouped())
                panel->Clear(!several, several);
        });
}

// One selected field is shown, none clears the panel, and several clear it with the group text.
// Without a helper the count is 0, so the item is never asked of a null pointer.
void TFieldProps::UpdateProps()
{
    TEditHelper* helper = FEditHelper ? FEditHelper : WindowEditHelper();
    const int32_t count = helper ? helper->SelCount() : 0;
    if (count == 1)
        ShowProps(helper->GetSelItem(0));
    else
        ShowPropsClear(true, count > 0);
}

void TFieldProps::UpdateLageGroesse()
{
    // With no list on screen there is no frame to update and no clone that a later change would
    // start from.
    if (!FPropGrp_Aktuell)
        return;
    if (FFraLageGroesse)
        FFraLageGroesse->Update();
    // The move was recorded by its own step: the next panel change starts from the moved field.
    if (FAktFeld && FOldFeld)
        RefreshClone(Felder(), FOldFeld.get(), FAktFeld);
    if (TFraEigenschaften* panel = Panel())
        panel->UpdateName();
}

void TFieldProps::UpdateTextFormatierung(TTextInfo* TextInfo)
{
    // Creation goes through the registry and not straight to CreateFraTextFormatierung, so the
    // frame gets its box as well. CreateGroups has to run before, or the name would not be found.
    if (!FFraTextFormatierung) {
        CreateGroups();
        if (TPropertyGroup* group = PropertyGroups().Find(QStringLiteral("TFraTextFormatierung")))
            group->CreateFrame();
    }
    // Checked again, because the group's factory may be missing or belong to another controller,
    // and then this pointer stays null.
    if (FFraTextFormatierung)
        FFraTextFormatierung->SetInfos(TextInfo);
}

// The pattern of the methods below: create the missing frames, give the panel the field, load the
// frames that exist, and name the list last. They do not show anything themselves; ShowProps does
// that with FPropGrp_Aktuell.
void TFieldProps::ShowGruppe(TFeldBasis* Feld)
{
    FPropGrp_Gruppe->CreateFrames();
    Panel()->SetFeld(Feld);
    LoadLageGroesse(Feld, QString());
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
    FPropGrp_Aktuell = FPropGrp_Gruppe.get();
}

void TFieldProps::ShowFlaeche(TFeldBasis* Feld)
{
    FPropGrp_Flaeche->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(static_cast<TFeldFlaeche*>(Feld));
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_Flaeche.get();
}

// Schatten is false for two reasons: lines and frames have no shadow entry, while forms and shapes
// have loaded the shadow before calling. AbstandText is the label for the distance input and is
// empty unless the kind brings its own.
void TFieldProps::LoadCommonFrames(TFeldBasis* Feld, bool Schatten, const QString& AbstandText)
{
    if (Schatten && FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadLageGroesse(Feld, AbstandText);
    if (FFraEinrastpunkt)
        FFraEinrastpunkt->SetFeld(Feld);
}

void TFieldProps::LoadLageGroesse(TFeldBasis* Feld, const QString& AbstandText)
{
    if (!FFraLageGroesse)
        return;
    // The frame is shared by the field kinds, so the distance panel starts visible for every field
    // before SetFeld loads it.
    FFraLageGroesse->PnAbstand->setVisible(true);
    FFraLageGroesse->SetFeld(Feld, AbstandText);
}

void TFieldProps::ShowBild(TFeldBasis* Feld)
{
    // The cast relies on ShowProps calling this for ftBild only. The picture frame works on the
    // field's picture data, the alignment frame on the field itself.
    auto* bild = static_cast<TFeldBild*>(Feld);
    FPropGrp_Bild->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjBild)
        FFraObjBild->SetInfos(bild->BildInfos());
    if (FFraBildAusrichtung)
        FFraBildAusrichtung->SetInfos(bild);
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_Bild.get();
}

void TFieldProps::ShowForm(TFeldBasis* Feld)
{
    auto* form = static_cast<TFeldForm*>(Feld);
    FPropGrp_Form->CreateFrames();
    Panel()->SetFeld(Feld);
    // The form frame is handed two neighbours it works with. Either may be null if its group has
    // no frame, which is why CreateFrames has to run before.
    if (FFraObjForm)
        FFraObjForm->SetInfos(form, FFraTextInfos, FFraLageGroesse);
    if (FFraText)
        FFraText->SetInfos(form, FFraSchrift, FFraTextInfos,
                           QStringLiteral("Geben Sie hier den Text ein,\rder innerhalb der Form erscheinen soll."));
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(form);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    // The false leaves out the deformed text direction, which is passed for shapes.
    LoadTextFrames(Feld, false);
    LoadCommonFrames(Feld, false);
    FPropGrp_Aktuell = FPropGrp_Form.get();
}

void TFieldProps::ShowLinie(TFeldBasis* Feld)
{
    FPropGrp_Linie->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjLinie)
        FFraObjLinie->SetInfos(static_cast<TFeldLinie*>(Feld));
    LoadCommonFrames(Feld, false);
    FPropGrp_Aktuell = FPropGrp_Linie.get();
}

void TFieldProps::ShowGrafik(TFeldBasis* Feld)
{
    auto* grafik = static_cast<TFeldGrafik*>(Feld);
    FPropGrp_Grafik->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjGrafik)
        FFraObjGrafik->SetInfos(grafik);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(grafik);
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_Grafik.get();
}

void TFieldProps::ShowRahmen(TFeldBasis* Feld)
{
    auto* rahmen = static_cast<TFeldRahmen*>(Feld);
    FPropGrp_Rahmen->CreateFrames();
    Panel()->SetFeld(Feld);
    // The inner filling frame is passed along and also loaded on its own below, so both work on
    // the same field.
    if (FFraObjRahmen)
        FFraObjRahmen->SetInfos(rahmen, FFraInnereFuellung);
    if (FFraInnereFuellung)
        FFraInnereFuellung->SetInfos(rahmen);
    // The one kind with its own label: here the distance is that of the frame to the edge.
    LoadCommonFrames(Feld, false, QStringLiteral("Abstand des Rahmens zum Rand:"));
    FPropGrp_Aktuell = FPropGrp_Rahmen.get();
}

void TFieldProps::ShowMengenText(TFeldBasis* Feld)
{
    auto* text = static_cast<TFeldMengenText*>(Feld);
    FPropGrp_MengenText->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjMengentext)
        FFraObjMengentext->SetInfos(text);
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(text);
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_MengenText.get();
}

void TFieldProps::ShowShape(TFeldBasis* Feld)
{
    // Built like ShowForm, but the text frames also get the deformed direction.
    auto* shape = static_cast<TFeldShape*>(Feld);
    FPropGrp_Shape->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjShape)
        FFraObjShape->SetInfos(shape);
    if (FFraText)
        FFraText->SetInfos(shape, FFraSchrift, FFraTextInfos,
                           QStringLiteral("Geben Sie hier den Text ein,\rder innerhalb des Shapes erscheinen soll."));
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(shape);
    if (FFraSchatten)
        FFraSchatten->SetInfos(Feld->Schatten());
    LoadTextFrames(Feld, true);
    LoadCommonFrames(Feld, false);
    FPropGrp_Aktuell = FPropGrp_Shape.get();
}

void TFieldProps::ShowGrafikText(TFeldBasis* Feld)
{
    auto* text = static_cast<TFeldGrafikText*>(Feld);
    FPropGrp_GrafikText->CreateFrames();
    Panel()->SetFeld(Feld);
    if (FFraObjGrafikText)
        FFraObjGrafikText->SetInfos(text, FFraTextFormatierung);
    if (FFraTextFormatierung)
        FFraTextFormatierung->SetInfos(text->TextInfo());
    // The cast picks the base that the frame for dancing characters works on; frame and field
    // still share the same object.
    if (FFraTanzendeZeichen)
        FFraTanzendeZeichen->SetInfos(static_cast<TTanzendeZeichenFeld*>(text));
    if (FFraRahmenFuellung)
        FFraRahmenFuellung->SetFeld(text);
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_GrafikText.get();
}

void TFieldProps::ShowPassepartout(TFeldBasis* Feld)
{
    auto* pp = static_cast<TFeldPassepartout*>(Feld);
    FPropGrp_Passepartout->CreateFrames();
    Panel()->SetFeld(Feld);
    // Outer and inner form are parts of the field and are passed by address. The frames point into
    // the field, so they must be loaded again when another one is shown.
    if (FFraPPAussen)
        FFraPPAussen->SetInfos(&pp->OuterForm());
    if (FFraPPInnen)
        FFraPPInnen->SetInfos(&pp->InnerForm());
    if (FFraPPRand)
        FFraPPRand->SetInfos(pp);
    if (FFraPPFuellung)
        FFraPPFuellung->SetInfos(pp);
    LoadCommonFrames(Feld, true);
    FPropGrp_Aktuell = FPropGrp_Passepartout.get();
}

void TFieldProps::LoadTextFrames(TFeldBasis* Feld)
{
    LoadTextFrames(Feld, false);
}

// Fields without text are left alone. The dynamic cast decides this, so the method can be called
// with a field of another kind.
void TFieldProps::LoadTextFrames(TFeldBasis* Feld, bool Deformiert)
{
    auto* text = dynamic_cast<TFeldTextBasis*>(Feld);
    if (!text)
        return;
    // The frame takes a font it can write to, hence the const_cast; the parent font and the flag
    // go along so that it can show which of the two applies.
    if (FFraSchrift)
        FFraSchrift->SetInfos(const_cast<TFontInfo*>(text->DefinedFontInfo()), text->ParentFontInfo(),
                              text->UseParentFont(), text->Text(),
                              QStringLiteral("Objektschrift auswählen:"));
    if (FFraSchriftEffekte)
        FFraSchriftEffekte->SetInfos(text->SchriftInfo());
    if (FFraTextInfos && text->TextInfo()) {
        // The directions are combined as bits: a form gets circular, curved and form-filling, a
        // shape gets the deformed one in addition. The text follows in a separate call.
        FFraTextInfos->SetInfos(text->TextInfo(),
                                TextRichtungBit(trKreisfoermig) | TextRichtungBit(trGeschwungen) |
                                    TextRichtungBit(trFormFuellung) |
                                    (Deformiert ? TextRichtungBit(trDeformiert) : TTextRichtungen(0)));
        FFraTextInfos->TextChanged(text->Text());
    }
}

// Spaces and control characters do not count, and the result is at least 4: "Hallo Welt" gives 9,
// "A b" has two and gives 4, as does a field without text. Characters outside the basic plane
// count twice, since the loop runs over UTF-16 units.
int32_t TFieldProps::CharCount() const
{
    int32_t count = 0;
    if (const auto* text = dynamic_cast<const TFeldTextBasis*>(FAktFeld))
        for (QChar c : text->Text())
            if (c.unicode() > 32)
                ++count;
    return std::max(count, 4);
}

// ---------------------------------------------------------------- recording

void TFieldProps::FieldChanged(const QString& Text)
{
    // Runs after the field has its new value, and the clone supplies the old one. If a width goes
    // from 10 to 20, the clone still holds 10 and is recorded, then it is refreshed to 20, so that
    // a later change to 30 records 20. Refreshing before recording would store the new value as
    // the old one.
    if (!FAktFeld)
        return;
    if (TUndoRedo* undo = Undo(); undo && FOldFeld)
        undo->AddUndoChanged(Text, FOldFeld.get(), true);
    if (FOldFeld)
        RefreshClone(Felder(), FOldFeld.get(), FAktFeld);
    // Repaint and change mark do not depend on the undo list; without one the change still counts.
    FAktFeld->Invalidate();
    MarkLayoutChanged();
}

void TFieldProps::ResetGlyphs()
{
    // Call it before FieldChanged, whose Invalidate leads to the repaint that needs the new
    // glyphs.
    if (FAktFeld)
        FAktFeld->ResetTextChars();
}

// Compares the two written records byte by byte, so a difference that is not part of the record
// does not count. Without field or clone the answer is false and the caller goes on to
// FieldChanged.
bool TFieldProps::Unchanged() const
{
    // An input left without a new value confirms it again: that is no change to record.
    return FAktFeld && FOldFeld && RecordOf(FAktFeld) == RecordOf(FOldFeld.get());
}

void TFieldProps::StatusChanged(const QString& Text)
{
    // Recorded first, so that the status text is read from the field in its final state.
    FieldChanged(Text);
    if (FAktFeld)
        SetHintLineText(FAktFeld->StatusText());
}

void TFieldProps::BodyTextNotice()
{
    // The width matters only while the list for this kind is on screen; with another list the
    // frame is not in use.
    if (!FFraObjMengentext || !FPropGrp_MengenText || FPropGrp_Aktuell != FPropGrp_MengenText.get())
        return;
    // Delayed so that the caller can finish recording first. The frame is also the timer's
    // context, so the captured pointer is not used after the frame is gone.
    QTimer::singleShot(0, FFraObjMengentext.data(), [f = FFraObjMengentext.data()] { f->RefitWidth(); });
}

void TFieldProps::LageAbstandChanged(float Value)
{
    if (!FAktFeld)
        return;
    // The frame passes the value and the controller writes it into the field, as for area and
    // rotation. Size and position are instead fetched from the frame.
    FAktFeld->SetAbstand(Value);
    ResetGlyphs();
    BodyTextNotice();
    FieldChanged(QStringLiteral("(Textabstand geändert)"));
}

void TFieldProps::LageBereichChanged(TLayoutBereich* Bereich)
{
    if (!FAktFeld)
        return;
    FAktFeld->SetBereich(Bereich);
    BodyTextNotice();
    FieldChanged(QStringLiteral("(Bereich geändert)"));
}

void TFieldProps::LageDrehungChanged(float Value)
{
    if (!FAktFeld)
        return;
    // Glyphs are kept, in contrast to distance and size: the text layout is not redone for a
    // rotation.
    FAktFeld->SetFldAngle(Value);
    FieldChanged(QStringLiteral("(Drehung geändert)"));
}

void TFieldProps::LageGroesseChanged()
{
    if (!FAktFeld)
        return;
    // Brings the input into the field first, because the comparison after it looks at the field
    // and not at the frame. Confirming the same size leaves no undo step and does not mark the
    // layout as changed.
    if (FFraLageGroesse)
        FFraLageGroesse->GetInfos(FAktFeld);
    if (Unchanged())
        return;
    ResetGlyphs();
    BodyTextNotice();
    FieldChanged(QStringLiteral("(Größe geändert)"));
}

void TFieldProps::LageLageChanged()
{
    if (!FAktFeld)
        return;
    // As for the size, with the position alone, and without new glyphs or a refit of the text
    // width.
    if (FFraLageGroesse)
        FFraLageGroesse->GetLage(FAktFeld);
    if (Unchanged())
        return;
    FieldChanged(QStringLiteral("(Lage geändert)"));
}

void TFieldProps::RahmenFuellungChanged(const QString& Text, bool Glyphs)
{
    // Done before recording, so the repaint asked for by FieldChanged finds the old glyphs gone.
    if (Glyphs)
        ResetGlyphs();
    FieldChanged(Text);
}

void TFieldProps::SchattenChanged()
{
    FieldChanged(QStringLiteral("(Objektschatten geändert)"));
}

void TFieldProps::SchriftChanged()
{
    // The choice between own and parent font is taken from the frame before the glyphs are
    // dropped, so they are rebuilt with the right font.
    if (auto* text = dynamic_cast<TFeldTextBasis*>(FAktFeld); text && FFraSchrift)
        text->SetUseParentFont(FFraSchrift->AktUseParentFont());
    ResetGlyphs();
    FieldChanged(QStringLiteral("(Schrift geändert)"));
}

void TFieldProps::SchriftEffekteChanged()
{
    ResetGlyphs();
    FieldChanged(QStringLiteral("(Schrifteffekte geändert)"));
}

void TFieldProps::TextChanged()
{
    FieldChanged(QStringLiteral("(Text geändert)"));
}

void TFieldProps::TextInfosChanged()
{
    // The current list must contain the text frame before its editor is aligned. The frame may
    // still exist from a form shown earlier while another kind of field is on screen.
    ResetGlyphs();
    // Forms and free shapes show the text in the text frame's editor.
    if (auto* text = dynamic_cast<TFeldTextBasis*>(FAktFeld);
        text && text->TextInfo() && FFraText && FPropGrp_Aktuell &&
        FPropGrp_Aktuell->FindEntry(QStringLiteral("TFraText")))
        FFraText->MmText()->SetAlignment(text->TextInfo()->AktHorzAlignment());
    FieldChanged(QStringLiteral("(Textformatierung geändert)"));
    // Posted after the change is recorded, and only if someone has set the handler.
    if (OnPostMessage)
        OnPostMessage(0x87D7);
}

void TFieldProps::TextFormatierungChanged()
{
    // Same course as TextInfosChanged, without the editor: graphic text is aligned through
    // TextAusrChanged. The number posted differs, so the receiver can tell the two apart.
    ResetGlyphs();
    FieldChanged(QStringLiteral("(Textformatierung geändert)"));
    if (OnPostMessage)
        OnPostMessage(0x87D8);
}

void TFieldProps::TanzendeZeichenChanged()
{
    FieldChanged(QStringLiteral("(\"Tanzende Zeichen\" geändert)"));
}

void TFieldProps::EinrastpunktChanged()
{
    // Writes nothing into the field itself and only records, with the clone as the state before
    // the change.
    FieldChanged(QStringLiteral("(Einrastpunkt geändert)"));
}
