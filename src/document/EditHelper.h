#pragma once

// The designer's selection, the internal copy buffer of fields and the editing commands that
// work on the selection. Each design window keeps its own helper.

#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/UndoRedo.h"
#include "platform/win/ClipboardFormats.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtCore/QTimer>

#include <cstdint>
#include <functional>
#include <vector>

class TFuehrungslinien;
class TGitter;
class TLayer;
class TLayerListBox;
class TLayoutBereich;
class TQorDocument;
class TStrings;

// The docked property panel as far as the selection drives it.
class TFieldPropsPanel
{
public:
    virtual ~TFieldPropsPanel() = default;
    virtual void ShowProps(TFeldBasis* Feld) = 0;
    virtual void ShowPropsClear() = 0;
    virtual void UpdateProps() {}
};

// What the helper asks of the main window, its design canvas and the painter. Without a host
// nothing is drawn and no command state is recomputed.
class TEditHost
{
public:
    virtual ~TEditHost() = default;
    // The canvas has to be repainted in full; the marks are then not drawn inverting.
    virtual bool PreviewUpdate() const { return false; }
    // Adds a field to or takes it out of the selection, or makes it the current one to edit.
    virtual void ChangeFeld(TFeldBasis* /*Feld*/, bool /*ClearSelBuffer*/, bool /*DoMark*/, bool /*DoEdit*/)
    {}
    // The command states follow the selection.
    virtual void CheckItems() {}
    virtual void LayoutUpdate() {}
    // Paints the marks of the fields into the prepared sheet-view canvas; drawn inverting, a
    // second call removes them.
    virtual void PaintMarks(const std::vector<TFeldBasis*>& /*Felder*/) {}
    // Draws a field's focus rectangle inverting.
    virtual void DrawFocusRect(TFeldBasis* /*Feld*/) {}
    // The painter's drag feedback.
    virtual void StartMoving(bool /*Mouse*/) {}
    virtual void StartSizing(bool /*Mouse*/) {}
    virtual void UpdateSizing() {}
    // The region back at its base rectangle.
    virtual void MoveBack(TLayoutBereich* /*Bereich*/) {}
    // The current page's guide lines; none without.
    virtual TFuehrungslinien* AktLinien() const { return nullptr; }
    // The keyboard step in tenths of a millimetre.
    virtual float MoveSizeStep() const { return 10; }
    // The sheet's size in tenths of a millimetre.
    virtual float BlattBreite() const { return 0; }
    virtual float BlattHoehe() const { return 0; }
    // The status window with its progress maximum, and hiding it.
    virtual void ShowStatus(const QString& /*Text*/, int32_t /*MaxValue*/) {}
    virtual void HideStatus() {}
    // The document whose fields are edited; none: the current one.
    virtual TQorDocument* Document() const { return nullptr; }
};

class TEditHelper : public TEditService
{
public:
    TEditHelper();
    ~TEditHelper() override;
    TEditHelper(const TEditHelper&) = delete;
    TEditHelper& operator=(const TEditHelper&) = delete;

    void SetHost(TEditHost* Host) { FHost = Host; }
    TEditHost* Host() const { return FHost; }
    void SetPropsPanel(TFieldPropsPanel* Panel) { FProps = Panel; }
    // The page services that keep the window's current field and region; none: the installed ones.
    void SetPages(TPageService* Pages) { FPages = Pages; }
    TPageService* Pages() const { return FPages ? FPages : DesignServices().Pages; }
    // The document of the helper's window: the commands act on its field list and record in
    // its undo history; none: the installed ones.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }
    TQorDocument* Document() const { return FDocument; }
    TQorFelder* Felder() const;
    TUndoRedo* UndoRedo() const;
    // The window's current field and region shown alone.
    TFeldBasis* AktFeld() const
    {
        TPageService* pages = Pages();
        return pages ? pages->AktFeld() : nullptr;
    }
    void SetAktFeld(TFeldBasis* Feld)
    {
        if (TPageService* pages = Pages())
            pages->SetAktFeld(Feld);
    }
    TLayoutBereich* AktBereich() const
    {
        TPageService* pages = Pages();
        return pages ? pages->AktBereich() : nullptr;
    }

    // ---- virtual operations
    virtual void BreiteWieSeite();
    virtual void ChangeAngle(double NewRotate) = 0;
    virtual void ChangeField(TFeldBasis* Feld) = 0;
    virtual void ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip) = 0;
    virtual void ChangeSize(float dx, float dy, bool Undo) = 0;
    virtual void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey, bool AllowRotate,
                            bool CanFlip) = 0;
    void ClearSelBuffer() override;
    virtual void EditFeld(TFeldBasis* Feld) = 0;
    virtual void HoeheWieSeite();
    virtual void ShowMarks() = 0;

    // ---- selection
    void AddSelBuffer(TFeldBasis* Feld, bool DoClear) override;
    void DelSelBuffer(TFeldBasis* Feld);
    void DeSelBufferItems(TFeldType FeldType);
    bool IsInSelBuffer(const TFeldBasis* Feld) const;
    int32_t SelCount() const { return int32_t(FSelBuffer.size()); }
    TFeldBasis* GetSelItem(int32_t Index) const { return FSelBuffer[size_t(Index)]; }
    TFeldBasis* GetAktFeld() const { return FSelBuffer.empty() ? nullptr : FSelBuffer.front(); }
    const TFeldList& SelBuffer() const { return FSelBuffer; }
    void SaveSelection(TLayer* Layer);
    void RestoreSelection(TLayer* Layer);
    // Every item carries its field; a differing selection state toggles the field.
    void UpdateSelBuffer(TLayerListBox* ListBox);
    THitArea HitArea(int32_t X, int32_t Y) const;

    // ---- status texts
    void UpdateStatus();
    QString SelectedObjekte() const;
    QString AnzahlObjekte() const;
    // One line "kind: count" per kind in the selection, in kind order.
    void GetSelected(TStrings* Strings) const;

    // ---- copy buffer and commands
    void EditCopy();
    void EditCut();
    void EditPaste(TLayoutBereich* Bereich);
    void EditDelete();
    void EditDuplicate();
    // True when a row or column was cut short by the region; Kopiert the fewest copies made.
    bool EditClone(int32_t Kopien, float FeldAbstand, bool Horizontal, int32_t& Kopiert);
    // The selection on the system clipboard; Format is used when a selected field is special.
    void ClipboardCopy(TClipboardFormat Format);
    int32_t CopyCount() const { return int32_t(FCopyBuffer.size()); }
    TFeldBasis* GetCopyItem(int32_t Index) const { return FCopyBuffer[size_t(Index)]; }
    void ClearCopyBuffer();

    // ---- other operations
    TFeldBasis* CreateGruppe();
    void AddUndoPaste() override;
    void DeleteNewField();
    void ChangeEnd(bool DoOffset);
    void ChangeEnd() { ChangeEnd(false); }
    void EndSizing();

    // ---- undo and redo of selection steps
    void UndoGroupNew();
    void UndoGroupChanged();
    void UndoGroupDeleted();
    TFeldBasis* UndoFldGroupGrouped();
    void RedoGroupNew();
    void RedoGroupChanged();
    void RedoGroupDeleted();
    TFeldBasis* RedoFldGroupRemoved();

    // ---- aligning to the current field
    void GruppeHLeft();
    void GruppeHCenter();
    void GruppeHRight();
    void GruppeVTop();
    void GruppeVCenter();
    void GruppeVBottom();
    void GruppeBreite();
    void GruppeHoehe();
    void GruppeHCentered();
    void GruppeVCentered();
    void GruppeHSame();
    void GruppeVSame();

    // ---- positioning in the region
    void PosBereichLeft(TShiftState Shift);
    void PosBereichHCenter(TShiftState Shift);
    void PosBereichRight(TShiftState Shift);
    void PosBereichTop(TShiftState Shift);
    void PosBereichVCenter(TShiftState Shift);
    void PosBereichBottom(TShiftState Shift);
    void PosBereichHAuto();
    void PosBereichVAuto();
    void PosNachBereich(TLayoutBereich* NachBereich, const QString& Msg);

    // ---- keyboard moving and sizing, directions -1, 0 or 1
    void ChangePos(int32_t DirX, int32_t DirY);
    void ChangeSize(int32_t DirX, int32_t DirY);

    QTimer& Timer() { return FTimer; }

    // The undo step of the current sizing or moving gesture has been added.
    bool SizeUndoAdded() const { return FSizeUndoAdded; }
    bool PosUndoAdded() const { return FPosUndoAdded; }
    void SetSizeUndoAdded(bool Value) { FSizeUndoAdded = Value; }
    void SetPosUndoAdded(bool Value) { FPosUndoAdded = Value; }
    // The selection is being put on the system clipboard.
    bool ClipboardBusy() const { return FClipboardBusy; }

protected:
    // The host's document changed.
    void Modified() const;
    // The status text of no selection, unless a guide line is being edited.
    void ShowNoSelection() const;
    TFeldList FSelBuffer;
    TFeldList FCopyBuffer;
    QTimer FTimer;
    TEditHost* FHost = nullptr;
    TFieldPropsPanel* FProps = nullptr;
    TPageService* FPages = nullptr;
    TQorDocument* FDocument = nullptr;
    bool FSizeUndoAdded = false;
    bool FPosUndoAdded = false;
    bool FClipboardBusy = false;

private:
    using TFeldOp = void (*)(TFeldBasis* Feld, float Value);
    using TFeldGet = float (*)(const TFeldBasis* Feld);
    void AlignTo(const QString& Text, TFeldGet Get, TFeldOp Set);
    void Centered(const QString& Text, bool Horizontal);
    void SameGap(const QString& Text, bool Horizontal);
    void PosBereich(const QString& Single, const QString& Plural, const std::function<void(TFeldBasis*)>& Op);
    void SizeWieSeite(bool Breite);
    // Takes the field out of the layer holding it.
    static void OutOfLayer(TFeldBasis* Feld);
};

// Frees the fields of the copy buffer of the installed window's helper; the layout calls it
// before it frees its regions.
void ClearEditCopyBuffer();
