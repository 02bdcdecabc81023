// The property groups of the panel: the registry of frame classes, the ordered group list of one
// field kind, and the controller that shows the lists of the basic field kinds, binds their frames
// to the shown field, records each change as one undo step and streams the open flags in the
// layout file.
#pragma once

#include "document/EditHelper.h"
#include "document/PropGroupStates.h"
#include "foundation/ObjPool.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <vector>

class TFeldBasis;
class TFelder;
class TFraEigenschaft;
class TFraBild;
class TFraBildAusrichtung;
class TFraEigenschaften;
class TFraEinrastpunkt;
class TFraInnereFuellung;
class TFraObjForm;
class TFraObjGrafik;
class TFraObjGrafikText;
class TFraObjLinie;
class TFraObjMengentext;
class TFraObjRahmen;
class TFraObjShape;
class TFraPPAussen;
class TFraPPFuellung;
class TFraPPInnen;
class TFraPPRahmenInfos;
class TFraLageGroesse;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraTanzendeZeichen;
class TFraText;
class TFraTextInfos;
class TFraTextFormatierung;
class TLayoutBereich;
class TReader;
class TTextInfo;
class TUndoRedo;
class TWriter;

// The factory of one frame class: creates the frame, binds its events, returns it.
using TCreateFrame = std::function<QWidget*()>;

// One registered frame class. FName is the name of the frame class ("TFraLageGroesse"): the key of
// the registry, the key by which list entries find their group and the name the layout file stores.
class TPropertyGroup
{
public:
    // A group without a name serves as the registry's search key. A group without a factory
    // has no frame yet: its entries show nothing.
    explicit TPropertyGroup(QString Name = {}, TCreateFrame FrameCreate = {});
    ~TPropertyGroup();
    TPropertyGroup(const TPropertyGroup&) = delete;
    TPropertyGroup& operator=(const TPropertyGroup&) = delete;

    const QString& Name() const { return FName; }
    bool HasFactory() const { return bool(FFrameCreate); }
    // Installs the factory of a frame class registered before its frame existed. Owner is the
    // controller the factory calls into; when it goes, it drops its factory and the one installed
    // before it serves again.
    void SetFrameCreate(TCreateFrame FrameCreate, const void* Owner = nullptr);
    void DropFrameCreate(const void* Owner);

    // Creates frame and group box once; nothing without a factory.
    void CreateFrame();
    // The group box goes to Parent at top XPos; XPos grows by its height.
    void Show(int32_t& XPos, QWidget* Parent);
    // The group box loses its parent; the frame is hidden.
    void Hide();
    void Reorder(int32_t& XPos);

    QWidget* PropFrame() const { return FPropFrame; }
    TFraEigenschaft* GrpFrame() const { return FGrpFrame; }
    // Called by a group box destroyed before its group.
    void GrpFrameDestroyed() { FGrpFrame = nullptr; }

private:
    friend class TPropertyGroups;
    QString FName;
    TCreateFrame FFrameCreate;
    // The factories of controllers that registered before the current one, oldest first.
    std::vector<std::pair<const void*, TCreateFrame>> FEarlier;
    const void* FFactoryOwner = nullptr;
    QPointer<QWidget> FPropFrame;
    TFraEigenschaft* FGrpFrame = nullptr;
};

// The program-wide registry: one group per frame class, sorted by name (ordinal, case-sensitive).
class TPropertyGroups
{
public:
    TPropertyGroups();
    ~TPropertyGroups();
    TPropertyGroups(const TPropertyGroups&) = delete;
    TPropertyGroups& operator=(const TPropertyGroups&) = delete;

    // Inserts a group at its sorted place; a name registered already keeps its first group.
    TPropertyGroup* Add(std::unique_ptr<TPropertyGroup> Group);
    TPropertyGroup* Add(const QString& ClassName, TCreateFrame FrameCreate = {});
    // The group with this name, or nullptr.
    TPropertyGroup* Find(const QString& Name) const;
    int32_t Count() const { return FGroups.Count(); }
    TPropertyGroup* Items(int32_t Index) const { return FGroups.Items(Index); }

private:
    TObjPool<TPropertyGroup> FGroups;
    std::unique_ptr<TPropertyGroup> FKey;
};

// The registry, created on first use and freed at exit.
TPropertyGroups& PropertyGroups();

// One entry of a kind's list. The open flag belongs to the entry, so every kind remembers its own
// open groups although all kinds share one group per frame class.
class TFieldPropGroup
{
public:
    // Looks the group up by the frame class's name; the class must be registered.
    TFieldPropGroup(QString Caption, int32_t ImgIndex, const QString& ClassName, bool Open);

    const QString& Caption() const { return FCaption; }
    // A different caption is stored and shown on the bound group box.
    void SetCaption(const QString& Value);
    int32_t ImgIndex() const { return FImgIndex; }
    TPropertyGroup* Group() const { return FGroup; }
    bool Open() const { return FOpen; }
    // A changed flag shows or hides the group's frame inside its box.
    void SetOpen(bool Value);
    // Those of the group box; a group without a box is disabled and invisible.
    bool Enabled() const;
    void SetEnabled(bool Value);
    bool Visible() const;
    void SetVisible(bool Value);

    void CreateFrame();
    // Binds the group box to this entry, then stacks it at XPos.
    void Show(int32_t& XPos, QWidget* Parent);
    void Hide();

    // One record of the panel state section: true, the frame class's name, the open flag.
    void Write(TWriter& Writer) const;

private:
    QString FCaption;
    int32_t FImgIndex;
    TPropertyGroup* FGroup;
    bool FOpen;
};

// Open flags read from a file, applied once the whole section has been read.
using TPropGroupFlags = std::vector<std::pair<TFieldPropGroup*, bool>>;

// The ordered group list of one field kind.
class TFieldPropGroups
{
public:
    TFieldPropGroups();
    ~TFieldPropGroups();
    TFieldPropGroups(const TFieldPropGroups&) = delete;
    TFieldPropGroups& operator=(const TFieldPropGroups&) = delete;

    // Appends an entry (image index -1 without a picture) and returns it.
    TFieldPropGroup* AddGroup(const QString& Caption, const QString& ClassName, bool Open);
    TFieldPropGroup* AddGroup(const QString& Caption, int32_t ImgIndex, const QString& ClassName, bool Open);

    int32_t Count() const { return FGroups.Count(); }
    TFieldPropGroup* Items(int32_t Index) const { return FGroups.Items(Index); }
    // The first entry whose group has exactly this name, or nullptr.
    TFieldPropGroup* FindEntry(const QString& Name) const;

    // The frames of every entry that has none yet, in order.
    void CreateFrames();
    // Every entry in order, tops running from 0.
    void Show(QWidget* Parent);
    // Every entry, last to first.
    void Hide();
    void Reorder();
    bool Created() const { return FCreated; }

    // Every entry's record, then false.
    void Write(TWriter& Writer) const;
    // Reads one list; entries with a record take its flag, records no entry names are dropped.
    void Read(TReader& Reader);
    // The same, leaving the flags read in Flags.
    void Read(TReader& Reader, TPropGroupFlags& Flags) const;

private:
    TObjPool<TFieldPropGroup> FGroups;
    bool FCreated = false;
};

// The panel controller: the lists of the basic field kinds (in the order of the file section),
// the frames shared by them, the shown field and the clone every change is recorded against.
class TFieldProps : public TFieldPropsPanel
{
public:
    TFieldProps();
    ~TFieldProps() override;
    TFieldProps(const TFieldProps&) = delete;
    TFieldProps& operator=(const TFieldProps&) = delete;

    // ---- virtual operations
    // The text orientation frame's hint of a disabled option.
    virtual void GetDisabledText(QString& HintText);
    // A kind ShowProps does not dispatch itself; false: the kind has no list.
    virtual bool ShowKindProps(TFeldBasis* Feld);
    virtual void TextAusrChanged();
    virtual void UpdateQuelle() {}
    virtual void UpdateSeriendruck() {}

    // ---- the panel
    // Owner of every frame the factories create; binds the program's panel when it exists.
    void CreateGroups(QWidget* Owner);
    QWidget* Owner() const { return FOwner; }
    // The frames made so far go with their group boxes; the factories make new ones when asked.
    virtual void FreeFrames() { ReleaseOwnFrames(); }
    // The panel the controller shows in; none: the program's panel.
    void SetPanel(TFraEigenschaften* Panel);
    TFraEigenschaften* Panel() const;
    // Where clones come from and where steps go; none: the program's field list and undo list.
    void SetFelder(TFelder* Felder) { FFelder = Felder; }
    void SetUndoRedo(TUndoRedo* UndoRedo) { FUndoRedo = UndoRedo; }
    // The selection UpdateProps follows; none: the program's edit helper.
    void SetEditHelper(TEditHelper* Helper) { FEditHelper = Helper; }

    // Shows the groups of one field; ignored while the panel is collapsed.
    void ShowProps(TFeldBasis* Feld) override;
    // Shows no groups; the flags choose the panel's text.
    void ShowPropsClear(bool Editable, bool Grouped);
    // For the edit helper: several selected fields, else none.
    void ShowPropsClear() override;
    // Shows what fits the current selection.
    void UpdateProps() override;
    // Reloads the position and size frame after a mouse move, resize or turn.
    void UpdateLageGroesse();
    // Loads text settings into the text formatting frame, creating it through its group first.
    void UpdateTextFormatierung(TTextInfo* TextInfo);
    // One undo step against the clone, which then takes the field's values.
    void FieldChanged(const QString& Text);
    // Characters above code 32 in the shown field's text, at least 4.
    int32_t CharCount() const;
    // Runs the changes the text frames still hold back, against the field they belong to.
    virtual void FlushPendingChanges();

    TFeldBasis* AktFeld() const { return FAktFeld; }
    const TFeldBasis* OldFeld() const { return FOldFeld.get(); }
    TFieldPropGroups* PropGrp_Aktuell() const { return FPropGrp_Aktuell; }
    TFieldPropGroups* PropGrp_Gruppe() const { return FPropGrp_Gruppe.get(); }
    TFieldPropGroups* PropGrp_Flaeche() const { return FPropGrp_Flaeche.get(); }

    // Raised when a frame's serial-print display changed.
    std::function<void()> FOnSerTextChanged;
    // The posted messages to the main window (0x87D7, 0x87D8).
    std::function<void(uint32_t Msg)> OnPostMessage;

    // The shared frames, once created; frames die with their group boxes.
    TFraLageGroesse* FraLageGroesse() const;
    TFraRahmenFuellung* FraRahmenFuellung() const;
    TFraSchatten* FraSchatten() const;
    TFraSchrift* FraSchrift() const;
    TFraSchriftEffekte* FraSchriftEffekte() const;
    TFraText* FraText() const;
    TFraTextInfos* FraTextInfos() const;
    TFraTextFormatierung* FraTextFormatierung() const;
    TFraTanzendeZeichen* FraTanzendeZeichen() const;
    TFraEinrastpunkt* FraEinrastpunkt() const;
    TFraInnereFuellung* FraInnereFuellung() const;
    TFraBildAusrichtung* FraBildAusrichtung() const;
    TFraBild* FraObjBild() const;
    TFraObjForm* FraObjForm() const;
    TFraObjLinie* FraObjLinie() const;
    TFraObjGrafik* FraObjGrafik() const;
    TFraObjRahmen* FraObjRahmen() const;
    TFraObjMengentext* FraObjMengentext() const;
    TFraObjShape* FraObjShape() const;
    TFraObjGrafikText* FraObjGrafikText() const;
    TFraPPAussen* FraPPAussen() const;
    TFraPPInnen* FraPPInnen() const;
    TFraPPRahmenInfos* FraPPRand() const;
    TFraPPFuellung* FraPPFuellung() const;

    // Reads the open flags of every list the versions of the file being read hold. The flags change
    // only when the whole section was read; a failing read leaves them all as they were.
    void Read(TReader& Reader);
    // Writes the open flags of every list, each with all its entries.
    virtual void Write(TWriter& Writer) const;
    // Registers the frame classes and builds the lists; once, later calls keep the lists and flags.
    virtual void CreateGroups();

    // The lists in the order of the file section; a list not built yet is nullptr.
    virtual std::vector<TFieldPropGroups*> PropGroupLists() const;
    // Every list's entries with their open flags, in the order of PropGroupLists.
    TPropGroupStates GroupStates() const;
    // Entries named in States take their flag; names no entry of the list has are dropped.
    void ApplyGroupStates(const TPropGroupStates& States);

protected:
    // ---- factories: the existing frame, else a new one with FOwner, bound and scaled
    TFraLageGroesse* CreateFraLageGroesse();
    TFraRahmenFuellung* CreateFraRahmenFuellung();
    TFraSchatten* CreateFraSchatten();
    TFraSchrift* CreateFraSchrift();
    TFraSchriftEffekte* CreateFraSchriftEffekte();
    TFraText* CreateFraText();
    TFraTextInfos* CreateFraTextInfos();
    TFraTextFormatierung* CreateFraTextFormatierung();
    TFraTanzendeZeichen* CreateFraTanzendeZeichen();
    TFraEinrastpunkt* CreateFraEinrastpunkt();
    TFraInnereFuellung* CreateFraInnereFuellung();
    TFraBildAusrichtung* CreateFraBildAusrichtung();
    TFraBild* CreateFraObjBild();
    TFraObjForm* CreateFraObjForm();
    TFraObjLinie* CreateFraObjLinie();
    TFraObjGrafik* CreateFraObjGrafik();
    TFraObjRahmen* CreateFraObjRahmen();
    TFraObjMengentext* CreateFraObjMengentext();
    TFraObjShape* CreateFraObjShape();
    TFraObjGrafikText* CreateFraObjGrafikText();
    TFraPPAussen* CreateFraPPAussen();
    TFraPPInnen* CreateFraPPInnen();
    TFraPPRahmenInfos* CreateFraPPRand();
    TFraPPFuellung* CreateFraPPFuellung();
    // A new frame stays hidden, wherever its owner lies, until a panel group shows it.
    static void PrepareFrame(QWidget* Frame);

    // ---- show routines
    void ShowGruppe(TFeldBasis* Feld);
    void ShowFlaeche(TFeldBasis* Feld);
    void ShowBild(TFeldBasis* Feld);
    void ShowForm(TFeldBasis* Feld);
    void ShowLinie(TFeldBasis* Feld);
    void ShowGrafik(TFeldBasis* Feld);
    void ShowRahmen(TFeldBasis* Feld);
    void ShowMengenText(TFeldBasis* Feld);
    void ShowShape(TFeldBasis* Feld);
    void ShowGrafikText(TFeldBasis* Feld);
    void ShowPassepartout(TFeldBasis* Feld);
    // The shadow (when the list has one), position and size and snap point frames kinds end with.
    void LoadCommonFrames(TFeldBasis* Feld, bool Schatten, const QString& AbstandText = {});
    // Binds the position and size frame with the text-distance row shown, which a table hides.
    void LoadLageGroesse(TFeldBasis* Feld, const QString& AbstandText);
    // The same for forms and free shapes; Deformiert allows the deformed text direction.
    void LoadTextFrames(TFeldBasis* Feld, bool Deformiert);
    // Shows the frames of a text-bearing kind's font, effects and orientation groups.
    void LoadTextFrames(TFeldBasis* Feld);

    // ---- change handlers
    void LageAbstandChanged(float Value);
    void LageBereichChanged(TLayoutBereich* Bereich);
    void LageDrehungChanged(float Value);
    void LageGroesseChanged();
    void LageLageChanged();
    void RahmenFuellungChanged(const QString& Text, bool Glyphs);
    void SchattenChanged();
    void SchriftChanged();
    void SchriftEffekteChanged();
    void TextChanged();
    void TextInfosChanged();
    void TextFormatierungChanged();
    void TanzendeZeichenChanged();
    void EinrastpunktChanged();
    void ResetGlyphs();
    // The field's record is the one of the last step's clone.
    bool Unchanged() const;
    // The step, then the hint line shows the field's status text.
    void StatusChanged(const QString& Text);
    // Posted to the body-text frame while its list is shown: it fits its editor to the field.
    void BodyTextNotice();

    // Reads the lists into Flags; a derived controller reads its own after the inherited ones.
    virtual void ReadLists(TReader& Reader, TPropGroupFlags& Flags);
    // A list not built yet reads and drops its records, and writes as an empty list.
    static void ReadList(TReader& Reader, const TFieldPropGroups* List, TPropGroupFlags& Flags);
    static void WriteList(TWriter& Writer, const TFieldPropGroups* List);
    // The flags of the entries States names.
    void GroupFlags(const TPropGroupStates& States, TPropGroupFlags& Flags) const;

    std::unique_ptr<TFieldPropGroups> FPropGrp_Gruppe;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Bild;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Flaeche;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Form;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Linie;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Grafik;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Objekt;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Rahmen;
    std::unique_ptr<TFieldPropGroups> FPropGrp_MengenText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Shape;
    std::unique_ptr<TFieldPropGroups> FPropGrp_GrafikText;
    std::unique_ptr<TFieldPropGroups> FPropGrp_Passepartout;

    QPointer<QWidget> FOwner; // the frames' parent; cleared when that window goes
    TFeldBasis* FAktFeld = nullptr;
    std::unique_ptr<TFeldBasis> FOldFeld;
    TFieldPropGroups* FPropGrp_Aktuell = nullptr;
    QPointer<TFraEigenschaften> FPanel;
    TFelder* FFelder = nullptr;
    TUndoRedo* FUndoRedo = nullptr;
    TEditHelper* FEditHelper = nullptr;

    QPointer<TFraLageGroesse> FFraLageGroesse;
    QPointer<TFraRahmenFuellung> FFraRahmenFuellung;
    QPointer<TFraSchatten> FFraSchatten;
    QPointer<TFraSchrift> FFraSchrift;
    QPointer<TFraSchriftEffekte> FFraSchriftEffekte;
    QPointer<TFraText> FFraText;
    QPointer<TFraTextInfos> FFraTextInfos;
    QPointer<TFraTextFormatierung> FFraTextFormatierung;
    QPointer<TFraTanzendeZeichen> FFraTanzendeZeichen;
    QPointer<TFraEinrastpunkt> FFraEinrastpunkt;
    QPointer<TFraInnereFuellung> FFraInnereFuellung;
    QPointer<TFraBildAusrichtung> FFraBildAusrichtung;
    QPointer<TFraBild> FFraObjBild;
    QPointer<TFraObjForm> FFraObjForm;
    QPointer<TFraObjLinie> FFraObjLinie;
    QPointer<TFraObjGrafik> FFraObjGrafik;
    QPointer<TFraObjRahmen> FFraObjRahmen;
    QPointer<TFraObjMengentext> FFraObjMengentext;
    QPointer<TFraObjShape> FFraObjShape;
    QPointer<TFraObjGrafikText> FFraObjGrafikText;
    QPointer<TFraPPAussen> FFraPPAussen;
    QPointer<TFraPPInnen> FFraPPInnen;
    QPointer<TFraPPRahmenInfos> FFraPPRand;
    QPointer<TFraPPFuellung> FFraPPFuellung;

    // Frees the group boxes (and so the frames) of the given frames.
    static void ReleaseFrames(const std::vector<QWidget*>& Frames);
    void ReleaseOwnFrames();

private:
    TFelder* Felder() const;
    TUndoRedo* Undo() const;
};
