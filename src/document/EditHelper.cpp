/*
 * Carries out the editing commands of the design view on the selected fields: select, copy, cut,
 * paste, clone, group, align, size, move, undo and redo. The commands work on FSelBuffer, and many
 * take the active field as their reference. Most commands that change fields hand an undo step to
 * the undo list and then mark the document as changed through Modified. FCopyBuffer owns its
 * fields, which stand outside layers and field list, while selected fields belong to the document.
 * Layer, page, region and grid come from the installed services, and an optional host supplies
 * window matters such as status, step width and sheet size.
 */
#include "document/EditHelper.h"

#include "document/QorDocument.h"
#include "foundation/Filer.h"
#include "document/FeldGruppe.h"
#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/LayerPanel.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"

#include <QtCore/QBuffer>

#include <algorithm>
#include <cmath>

namespace {

// Asks the installed page service rather than the helper's own document, so the result follows the
// window that is current. Null without a page service or when the page has no layers.
TLayer* AktLayer()
{
    TPageService* pages = DesignServices().Pages;
    return pages ? pages->GetAktLayer() : nullptr;
}

QString AktLayerName()
{
    TPageService* pages = DesignServices().Pages;
    TLayer* layer = AktLayer();
    if (!pages || !layer)
        return {};
    return pages->LayerName(layer);
}

// An empty rectangle stands in for a missing service or a field without a region, so callers can
// calculate with the result without a null test.
TGPRectF BereichRect(const TLayoutBereich* Bereich)
{
    TBereichService* bereiche = DesignServices().Bereiche;
    return bereiche && Bereich ? bereiche->BereichRect(Bereich) : TGPRectF{};
}

// This and the two wrappers below record nothing for an empty list, so a command that touched no
// field leaves no empty step in the undo list. A missing undo list is accepted as well.
void AddUndoNew(TUndoRedo* Undo, const QString& Text, const TFeldList& Felder)
{
    if (Undo && !Felder.empty())
        Undo->AddUndoNew(Text, Felder, true);
}

void AddUndoChanged(TUndoRedo* Undo, const QString& Text, const TFeldList& Felder)
{
    if (Undo && !Felder.empty())
        Undo->AddUndoChanged(Text, Felder, true);
}

void AddUndoDeleted(TUndoRedo* Undo, const QString& Text, const TFeldList& Felder)
{
    if (Undo && !Felder.empty())
        Undo->AddUndoDeleted(Text, Felder, true);
}

// A copy on top of the active layer, listed with a new identifier.
void ToAktLayer(TFelder* Felder, TFeldBasis* Copy)
{
    // Without an active layer the copy is at least listed through Add, which also gives it an
    // identifier. With neither a layer nor a list it stays unlisted.
    if (TLayer* layer = AktLayer())
        layer->AddFeld(Copy);
    else if (Felder)
        Felder->Add(Copy);
}

// The members of a group, nested ones included, leave the field list (not freed).
void UnlistMembers(TFelder* Felder, TFeldBasis* Feld)
{
    // A plain field has no members and ends the recursion here. The field passed in by the caller
    // is not unlisted itself: EditCut does that afterwards, and EditCopy relies on its copy not
    // being listed.
    auto* gruppe = dynamic_cast<TFeldGruppe*>(Feld);
    if (!gruppe || !Felder)
        return;
    for (int32_t i = 0; i < gruppe->Count(); ++i) {
        TFeldBasis* member = gruppe->GetFeld(i);
        UnlistMembers(Felder, member);
        Felder->Remove(member);
    }
}

// Frees a field of the copy buffer with its members; none of them is listed.
void FreeBuffered(TFeldBasis* Feld)
{
    if (auto* gruppe = dynamic_cast<TFeldGruppe*>(Feld)) {
        // The members are collected before ClearFelder, because the group can no longer name them
        // afterwards. They are then freed one by one, and a nested group goes through the same
        // steps.
        std::vector<TFeldBasis*> members;
        for (int32_t i = 0; i < gruppe->Count(); ++i)
            members.push_back(gruppe->GetFeld(i));
        gruppe->ClearFelder();
        for (TFeldBasis* member : members)
            FreeBuffered(member);
    }
    TLayer::Release(Feld);
    delete Feld;
}

// The record of a field, a group's members first (the group names them by identifier).
void WriteRecord(TFeldBasis* Feld, TWriter& Writer)
{
    // Depth first: a group G holding A and a nested group H with member B is written as A, B, H,
    // G. A reader therefore meets the members before the group that refers to them.
    if (auto* gruppe = dynamic_cast<TFeldGruppe*>(Feld))
        for (int32_t i = 0; i < gruppe->Count(); ++i)
            WriteRecord(gruppe->GetFeld(i), Writer);
    Feld->_Write(&Writer);
}

// A copy moved by dx, dy on the page: a field placed from the right or the bottom edge
// stores its distance to that edge, which shrinks as the field moves that way.
TFeldBasis* CopyOf(TFelder* Felder, const TFeldBasis* Feld, float dx, float dy)
{
    if (!Felder || !Feld)
        return nullptr;
    // Example: a field stored as 100 from the right edge and copied with dx = 20 gets sx = -20, so
    // its distance becomes 80 and the copy lies 20 further right. A field placed from the left
    // gets 20 unchanged.
    const float sx = Feld->RelXPos() == rxpRahmenRechts ? -dx : dx;
    const float sy = Feld->RelYPos() == rypRahmenUnten ? -dy : dy;
    return Felder->CopyFeld(Feld, sx, sy);
}

} // namespace

TEditHelper::TEditHelper()
{
    // Single shot with 250 ms: a start while the timer is running begins the wait anew, so a quick
    // run of size changes leads to one refresh after the last of them.
    FTimer.setInterval(250);
    FTimer.setSingleShot(true);
    // The connection hangs on FTimer, a member of the helper, and ends with it. The captured this
    // therefore stays valid for as long as the slot can run.
    QObject::connect(&FTimer, &QTimer::timeout, [this]() {
        FTimer.stop();
        // The sized fields' cached pictures show the old size; the display is redone without them.
        for (TFeldBasis* feld : FSelBuffer)
            feld->FreeShowBitmap();
        if (FHost)
            FHost->UpdateSizing();
    });
}

TEditHelper::~TEditHelper()
{
    // The timer stops first so that no refresh starts during the teardown. The copy buffer is
    // freed because its fields have no other owner; selected fields are left alone, since they
    // belong to the document.
    FTimer.stop();
    ClearCopyBuffer();
}

// The list of the helper's own document comes first, the program-wide one is the fallback. The
// result may still be null, which is why the commands test it before use.
TQorFelder* TEditHelper::Felder() const
{
    if (FDocument && FDocument->Felder())
        return FDocument->Felder();
    return GetFelder();
}

TUndoRedo* TEditHelper::UndoRedo() const
{
    if (FDocument && FDocument->UndoRedo())
        return FDocument->UndoRedo();
    return GetUndoRedo();
}

void TEditHelper::Modified() const
{
    // The change is booked on the first document found: the helper's own, then the host's, then
    // the current one.
    if (FDocument)
        FDocument->SetGeaendert(true);
    else
        (FHost && FHost->Document() ? *FHost->Document() : TQorDocument::Current()).SetGeaendert(true);
}

void TEditHelper::OutOfLayer(TFeldBasis* Feld)
{
    // The field's layer pointer may outlast the layer, so Alive is asked before the layer is used.
    // If the field has no living layer, the active layer is told to drop it instead.
    TLayer* layer = Feld->Layer();
    if (layer && TLayer::Alive(layer))
        layer->DelFeld(Feld);
    else if (TLayer* akt = AktLayer())
        akt->DelFeld(Feld);
}

// ---------------------------------------------------------------- selection

void TEditHelper::ShowNoSelection() const
{
    // While a guide line is active the hint line is left to it, so the text for an empty selection
    // does not overwrite it.
    TFuehrungslinien* linien = FHost ? FHost->AktLinien() : nullptr;
    if (linien && linien->AktLinie())
        return;
    SetHintLineText(QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen."));
}

void TEditHelper::ClearSelBuffer()
{
    if (AktFeld() && AktFeld()->Selected()) {
        AktFeld()->SetSelected(false);
        SetAktFeld(nullptr);
        if (FHost)
            FHost->CheckItems();
    }
    if (FProps)
        FProps->ShowPropsClear();
    ShowNoSelection();
}

void TEditHelper::AddSelBuffer(TFeldBasis* Feld, bool DoClear)
{
    if (!Feld)
        return;
    TBereichService* bereiche = DesignServices().Bereiche;
    // The page of a field, or null without a region service or region. Two fields without a page
    // compare as equal and may be selected together.
    const auto seite = [bereiche](const TFeldBasis* F) {
        return bereiche && F->Bereich() ? bereiche->Seite(F->Bereich()) : nullptr;
    };
    if (DoClear)
        ClearSelBuffer();
    else if (!FSelBuffer.empty() && seite(FSelBuffer.front()) != seite(Feld))
        ClearSelBuffer();
    // A field already in the buffer is not entered a second time, but the property panel and the
    // hint text below are still refreshed for it.
    if (!IsInSelBuffer(Feld)) {
        FSelBuffer.push_back(Feld);
        Feld->SetSelected(true);
        Feld->Select(DoClear);
    }
    if (FSelBuffer.size() == 1) {
        if (FProps)
            FProps->ShowProps(Feld);
        // A field that has just been created shows the prompt to drag its size instead of its
        // status text. The page's grid shows the prompt if there is one, otherwise the hint line
        // does.
        if (Feld->IstNeu()) {
            const QString text = QStringLiteral("Neues Objekt ~") + Feld->FeldName() +
                                 QStringLiteral("~: Ziehen legt die Größe fest.");
            TPageService* pages = Pages();
            if (TGitter* gitter = pages ? pages->GetAktGitter() : nullptr)
                gitter->ZeigeStatus(text);
            else
                SetHintLineText(text);
        } else {
            SetHintLineText(Feld->StatusText());
        }
    } else {
        if (FProps)
            FProps->ShowPropsClear();
        SetHintLineText(QStringLiteral("~") + QString::number(FSelBuffer.size()) +
                        QStringLiteral("~ Objekte auf Ebene ~") + AktLayerName() +
                        QStringLiteral("~ ausgewählt."));
    }
}

void TEditHelper::DelSelBuffer(TFeldBasis* Feld)
{
    auto it = std::find(FSelBuffer.begin(), FSelBuffer.end(), Feld);
    if (it == FSelBuffer.end())
        return;
    // The field leaves the buffer before GetAktFeld is asked for a successor, so it can no longer
    // be found in the selection as its own replacement.
    FSelBuffer.erase(it);
    if (AktFeld() == Feld)
        SetAktFeld(GetAktFeld());
    Feld->SetSelected(false);
    Feld->Deselect();
    UpdateStatus();
}

void TEditHelper::DeSelBufferItems(TFeldType FeldType)
{
    // Works on a copy, because the loop erases from FSelBuffer and would otherwise invalidate its
    // own iterators. Fields of other kinds keep their place and order in the selection.
    const TFeldList felder = FSelBuffer;
    for (TFeldBasis* feld : felder) {
        if (feld->FeldType() != FeldType)
            continue;
        FSelBuffer.erase(std::find(FSelBuffer.begin(), FSelBuffer.end(), feld));
        if (AktFeld() == feld)
            SetAktFeld(GetAktFeld());
        feld->SetSelected(false);
        feld->Deselect();
    }
    UpdateStatus();
}

bool TEditHelper::IsInSelBuffer(const TFeldBasis* Feld) const
{
    return std::find(FSelBuffer.begin(), FSelBuffer.end(), Feld) != FSelBuffer.end();
}

void TEditHelper::SaveSelection(TLayer* Layer)
{
    if (!Layer)
        return;
    // The layer is given identifiers rather than pointers. The selection itself is not changed by
    // saving it.
    std::vector<int32_t> ids;
    for (const TFeldBasis* feld : FSelBuffer)
        ids.push_back(feld->ID());
    Layer->UpdateSelFelder(ids);
}

void TEditHelper::RestoreSelection(TLayer* Layer)
{
    if (!Layer)
        return;
    // Replaces the buffer with the layer's saved fields and does nothing more: neither the fields'
    // selected flags nor the active field are set here, so a caller that needs them must see to
    // them.
    FSelBuffer.assign(Layer->SelFelder().begin(), Layer->SelFelder().end());
}

void TEditHelper::UpdateSelBuffer(TLayerListBox* ListBox)
{
    if (!ListBox)
        return;
    for (int32_t i = 0; i < ListBox->Count(); ++i) {
        TFeldBasis* feld = ListBox->Object(i);
        // ChangeField runs just for rows whose mark in the list box differs from the field's own
        // flag. Rows that already agree, and rows without a field, are passed over, so the
        // selection is not rebuilt needlessly.
        if (feld && ListBox->Selected(i) != feld->Selected())
            ChangeField(feld);
    }
}

THitArea TEditHelper::HitArea(int32_t X, int32_t Y) const
{
    // The fields are asked in the order of selection and the first hit wins, so where selected
    // fields overlap the one selected earlier gets the mouse.
    for (const TFeldBasis* feld : FSelBuffer) {
        const THitArea area = feld->HitArea(X, Y);
        if (area != haNoHit)
            return area;
    }
    return haNoHit;
}

// ---------------------------------------------------------------- status texts

void TEditHelper::UpdateStatus()
{
    // Three cases: one selected field that is also active shows its own status text; none, or a
    // single one without an active field, shows the text for an empty selection; two or more show
    // their number and the layer name.
    if (AktFeld() && FSelBuffer.size() == 1)
        SetHintLineText(AktFeld()->StatusText());
    else if (FSelBuffer.size() < 2)
        ShowNoSelection();
    else
        SetHintLineText(QStringLiteral("~") + QString::number(FSelBuffer.size()) +
                        QStringLiteral("~ Objekte auf Ebene ~") + AktLayerName() +
                        QStringLiteral("~ ausgewählt."));
}

QString TEditHelper::SelectedObjekte() const
{
    if (FSelBuffer.empty())
        return QStringLiteral("Keine Objekte");
    // The active field gives the name; the first buffer entry stands in when no field is active.
    if (FSelBuffer.size() == 1)
        return QStringLiteral("Objekt ~") +
               (AktFeld() ? AktFeld()->FeldName() : FSelBuffer.front()->FeldName()) + QStringLiteral("~");
    return QStringLiteral("~") + QString::number(FSelBuffer.size()) + QStringLiteral("~ Objekte");
}

QString TEditHelper::AnzahlObjekte() const
{
    if (FSelBuffer.empty())
        return QStringLiteral("Keine Objekte");
    if (FSelBuffer.size() == 1)
        return QStringLiteral("~Ein~ Objekt");
    return QStringLiteral("~") + QString::number(FSelBuffer.size()) + QStringLiteral("~ Objekte");
}

void TEditHelper::GetSelected(TStrings* Strings) const
{
    if (!Strings)
        return;
    Strings->Clear();
    // One counter for each field kind, indexed by its ordinal. A kind outside the array is skipped
    // rather than written past its end.
    std::array<int32_t, FeldTypeCount> counts{};
    for (const TFeldBasis* feld : FSelBuffer)
        if (feld->FeldType() < FeldTypeCount)
            ++counts[feld->FeldType()];
    // The list follows the order of the kinds, not that of the selection. Three fields of one kind
    // and one of another give two entries, ending in ": 3" and ": 1".
    for (int32_t kind = 0; kind < FeldTypeCount; ++kind)
        if (counts[size_t(kind)] > 0)
            Strings->AddObject(
                FeldTypeName(kind) + QStringLiteral(": ") + QString::number(counts[size_t(kind)]), nullptr);
}

// ---------------------------------------------------------------- copy buffer and commands

void TEditHelper::ClearCopyBuffer()
{
    // The buffer is emptied before the first field is freed, so FCopyBuffer never holds a pointer
    // to a freed field during the loop.
    const TFeldList felder = std::move(FCopyBuffer);
    FCopyBuffer.clear();
    for (TFeldBasis* feld : felder)
        FreeBuffered(feld);
}

void TEditHelper::EditCopy()
{
    ClearCopyBuffer();
    // The buffer gets copies, so later changes to the originals, or their deletion, do not affect
    // what is pasted. A field that cannot be copied is left out silently.
    for (TFeldBasis* feld : FSelBuffer)
        if (TFeldBasis* copy = CopyOf(Felder(), feld, -1, -1)) {
            copy->SetSelected(false);
            // The buffer's fields belong to no layer and to no field list.
            UnlistMembers(Felder(), copy);
            FCopyBuffer.push_back(copy);
        }
}

void TEditHelper::EditCut()
{
    ClearCopyBuffer();
    // Recorded while the fields still sit in their layers and in the field list, because the loop
    // below takes them out of both.
    AddUndoDeleted(UndoRedo(), QStringLiteral("ausschneiden"), FSelBuffer);
    const TFeldList felder = std::move(FSelBuffer);
    FSelBuffer.clear();
    for (TFeldBasis* feld : felder) {
        feld->SetSelected(false);
        // The rubber band selects across layers: each field leaves its own one.
        OutOfLayer(feld);
        // A group's members are listed on their own, so they must leave the list along with the
        // group. Otherwise the list would still name fields that now belong to the copy buffer.
        UnlistMembers(Felder(), feld);
        if (Felder())
            Felder()->Remove(feld);
        // The field itself moves into the buffer, without a copy being made. From here on the
        // buffer owns it, and ClearCopyBuffer will free it.
        FCopyBuffer.push_back(feld);
    }
    SetAktFeld(nullptr);
    Modified();
}

void TEditHelper::EditPaste(TLayoutBereich* Bereich)
{
    TFeldList pasted;
    TFeldBasis* first = nullptr;
    for (const TFeldBasis* feld : FCopyBuffer) {
        // Pasting into the source's own region shifts the copy by 20 right and down so that it
        // does not hide the original; in another region it keeps the buffered position. The
        // buffered field is not changed by this, so pasting twice gives two copies in the same
        // place.
        const float d = feld->Bereich() == Bereich ? 20 : 0;
        TFeldBasis* copy = CopyOf(Felder(), feld, d, d);
        if (!copy)
            continue;
        if (Bereich)
            copy->SetBereich(Bereich);
        ToAktLayer(Felder(), copy);
        // The first successful copy replaces the old selection and the later ones extend it. first
        // must therefore be set after this call.
        AddSelBuffer(copy, first == nullptr);
        if (!first)
            first = copy;
        pasted.push_back(copy);
    }
    if (first)
        SetAktFeld(first);
    AddUndoNew(UndoRedo(), QStringLiteral("einfügen"), pasted);
    Modified();
}

void TEditHelper::EditDelete()
{
    AddUndoDeleted(UndoRedo(), QStringLiteral("löschen"), FSelBuffer);
    const TFeldList felder = std::move(FSelBuffer);
    FSelBuffer.clear();
    // The active field is dropped before any field is freed, so that it does not point to freed
    // memory while the loop runs.
    SetAktFeld(nullptr);
    for (TFeldBasis* feld : felder) {
        // The field leaves its layer before it is freed, so the layer keeps no pointer to it.
        // Unlike EditCut, this gives up the field for good.
        OutOfLayer(feld);
        if (Felder())
            Felder()->Delete(feld);
        else
            delete feld;
    }
    Modified();
}

void TEditHelper::EditDuplicate()
{
    TFeldList copies;
    for (TFeldBasis* feld : FSelBuffer)
        if (TFeldBasis* copy = CopyOf(Felder(), feld, 20, 20)) {
            copy->SetSelected(false);
            ToAktLayer(Felder(), copy);
            copies.push_back(copy);
        }
    AddUndoNew(UndoRedo(), QStringLiteral("duplizieren"), copies);
    // Selecting waits until all copies exist, because AddSelBuffer changes FSelBuffer, over which
    // the loop above runs. Afterwards the copies are selected in place of their originals.
    for (size_t i = 0; i < copies.size(); ++i)
        AddSelBuffer(copies[i], i == 0);
    if (!copies.empty())
        SetAktFeld(copies.front());
    Modified();
}

bool TEditHelper::EditClone(int32_t Kopien, float FeldAbstand, bool Horizontal, int32_t& Kopiert)
{
    // Starts at the wanted number and is lowered by any field whose row does not fit. The return
    // value is true when at least one row was cut short.
    Kopiert = Kopien;
    bool result = false;
    TFeldList copies;
    for (TFeldBasis* feld : TFeldList(FSelBuffer)) {
        if (FHost)
            FHost->MoveBack(feld->Bereich());
        const TGPRectF rect = BereichRect(feld->Bereich());
        // The step from one copy to the next: the field's extent plus the gap. p is the position
        // of the next copy along the chosen axis.
        const float s = (Horizontal ? feld->Width() : feld->Height()) + FeldAbstand;
        // The absolute position: a field placed from the right or bottom still grows rightwards.
        float p = (Horizontal ? feld->AbsPosX() : feld->AbsPosY()) + s;
        TFeldBasis* source = feld;
        for (int32_t c = 1; c <= Kopien; ++c) {
            // Example: left edge 100, width 50, gap 10 and a region from 0 to 300 give s = 60.
            // Copies go to 160 and 220, since 220 and 280 stay below 300; the third would give 280
            // + 60 = 340, so the loop stops and Kopiert becomes 2.
            const bool stop = Horizontal ? p + s >= rect.X + rect.Width : p + s > rect.Y + rect.Height;
            if (stop) {
                // The smallest number over all selected fields is reported. With 5 wanted, a field
                // that fits 3 and one that fits 5 give Kopiert = 3, though the second keeps its 5
                // copies.
                Kopiert = std::min(Kopiert, c - 1);
                result = true;
                break;
            }
            TFeldBasis* copy = Horizontal ? CopyOf(Felder(), source, s, 0) : CopyOf(Felder(), source, 0, s);
            if (!copy)
                break;
            ToAktLayer(Felder(), copy);
            copies.push_back(copy);
            // The next copy is made from this one, so each is moved by a single step s and not by
            // a growing multiple of it.
            source = copy;
            p += s;
        }
    }
    AddUndoNew(UndoRedo(), QStringLiteral("klonen"), copies);
    if (!copies.empty())
        Modified();
    return result;
}

void TEditHelper::ClipboardCopy(TClipboardFormat Format)
{
    if (FSelBuffer.empty())
        return;
    TClipboardFormat format = RegisterClipboardFormat(QStringLiteral("Mox: Vyb-Field"));
    int32_t total = 0;
    for (const TFeldBasis* feld : FSelBuffer) {
        // One special field is enough to switch the whole selection to the format given by the
        // caller; otherwise the program's own registered format is used.
        if (feld->IsSpecial())
            format = Format;
        total += feld->AnzFelder(true);
    }
    if (FHost)
        FHost->ShowStatus(QStringLiteral("Kopieren in Zwischenablage ..."), total);
    FClipboardBusy = true;
    // The two guards undo their steps on every exit, also by exception. They run in reverse order
    // of declaration: the clipboard is closed first, then the busy flag is cleared and the status
    // hidden.
    struct TDone
    {
        TEditHost* Host;
        bool* Busy;
        ~TDone()
        {
            *Busy = false;
            if (Host)
                Host->HideStatus();
        }
    } done{FHost, &FClipboardBusy};

    TExtClipboard* clipboard = ExtClipboard();
    clipboard->Open();
    struct TClose
    {
        TExtClipboard* Clipboard;
        ~TClose() { Clipboard->Close(); }
    } close{clipboard};
    clipboard->Clear();
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    {
        // The inner block ends the writer's life before the stream is handed to the clipboard.
        TWriter writer(&stream, 2048);
        for (TFeldBasis* feld : FSelBuffer) {
            // Fields of this kind are left out of the stream, although they were counted in the
            // status total above.
            if (feld->FeldType() == ftObjekt)
                continue;
            WriteRecord(feld, writer);
        }
        // Written once after the last record, even when no field was written, so the stream is
        // never empty.
        writer.WriteBoolean(false);
    }
    clipboard->SetMemoryStream(format, &stream);
}

// ---------------------------------------------------------------- other operations

TFeldBasis* TEditHelper::CreateGruppe()
{
    TList<TFeldBasis> list;
    for (TFeldBasis* feld : FSelBuffer)
        list.Add(feld);
    return TFeldGruppe::Create(list);
}

void TEditHelper::AddUndoPaste()
{
    AddUndoNew(UndoRedo(), QStringLiteral("aus Zwischenablage einfügen"), FSelBuffer);
}

void TEditHelper::DeleteNewField()
{
    // Emptied first, because the active field is about to be freed and may be in the buffer. In
    // contrast to EditDelete, no undo step is recorded and the document is not marked as changed.
    FSelBuffer.clear();
    if (AktFeld()) {
        OutOfLayer(AktFeld());
        if (Felder())
            Felder()->Delete(AktFeld());
        else
            delete AktFeld();
    }
    SetAktFeld(nullptr);
    ShowNoSelection();
}

void TEditHelper::ChangeEnd(bool DoOffset)
{
    for (TFeldBasis* feld : FSelBuffer)
        feld->EndChanging(DoOffset);
}

void TEditHelper::EndSizing()
{
    // A refresh still waiting is cancelled, since the cached pictures in the old size are dropped
    // right here.
    FTimer.stop();
    for (TFeldBasis* feld : FSelBuffer)
        feld->FreeShowBitmap();
}

void TEditHelper::SizeWieSeite(bool Breite)
{
    if (FSelBuffer.empty())
        return;
    const float size = FHost ? (Breite ? FHost->BlattBreite() : FHost->BlattHoehe()) : 0;
    const auto apply = [&](TFeldBasis* feld) {
        if (Breite)
            feld->SizePageWidth(size);
        else
            feld->SizePageHeight(size);
    };
    // A single field gets a plain undo step with the singular text; several share one group step,
    // so one undo takes back all of them.
    if (FSelBuffer.size() == 1) {
        TFeldBasis* feld = AktFeld() ? AktFeld() : FSelBuffer.front();
        if (UndoRedo())
            UndoRedo()->AddUndoChanged(Breite ? QStringLiteral("- Breite verändert")
                                              : QStringLiteral("- Höhe verändert"),
                                       feld, true);
        apply(feld);
    } else {
        auto step =
            std::make_unique<TUndoGroup>(uaSelGroupChanged, Breite ? QStringLiteral("- Breiten verändert")
                                                                   : QStringLiteral("- Höhen verändert"));
        for (TFeldBasis* feld : FSelBuffer) {
            // The field is added to the step before its size changes, so that the step holds the
            // old state.
            step->AddField(Felder(), feld);
            apply(feld);
        }
        if (UndoRedo())
            UndoRedo()->AddUndo(std::move(step), true);
    }
    Modified();
}

void TEditHelper::BreiteWieSeite()
{
    SizeWieSeite(true);
}

void TEditHelper::HoeheWieSeite()
{
    SizeWieSeite(false);
}

// ---------------------------------------------------------------- undo and redo

void TEditHelper::UndoGroupNew()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->UndoGroupNew(FSelBuffer);
}

void TEditHelper::UndoGroupChanged()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->UndoGroupChanged(FSelBuffer);
    // Steps that leave fields standing, the undo of a change or deletion and the redo of a
    // creation or change, determine the active field anew. The undo of a creation and the redo of
    // a deletion do without it.
    SetAktFeld(GetAktFeld());
}

void TEditHelper::UndoGroupDeleted()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->UndoGroupDeleted(FSelBuffer);
    SetAktFeld(GetAktFeld());
}

TFeldBasis* TEditHelper::UndoFldGroupGrouped()
{
    ClearSelBuffer();
    return UndoRedo() ? UndoRedo()->GetUndoFldGroupGrouped(FSelBuffer) : nullptr;
}

void TEditHelper::RedoGroupNew()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->RedoGroupNew(FSelBuffer);
    SetAktFeld(GetAktFeld());
}

void TEditHelper::RedoGroupChanged()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->RedoGroupChanged(FSelBuffer);
    SetAktFeld(GetAktFeld());
}

void TEditHelper::RedoGroupDeleted()
{
    ClearSelBuffer();
    if (UndoRedo())
        UndoRedo()->RedoGroupDeleted(FSelBuffer);
}

TFeldBasis* TEditHelper::RedoFldGroupRemoved()
{
    ClearSelBuffer();
    return UndoRedo() ? UndoRedo()->GetRedoFldGroupRemoved(FSelBuffer) : nullptr;
}

// ---------------------------------------------------------------- aligning

void TEditHelper::AlignTo(const QString& Text, TFeldGet Get, TFeldOp Set)
{
    // Aligning needs a reference and at least one other field.
    if (!AktFeld() || FSelBuffer.size() < 2)
        return;
    AddUndoChanged(UndoRedo(), Text, FSelBuffer);
    // Read once, before any field is moved. The loop starts at 1 because the reference is taken to
    // be the first buffer entry, which keeps its place.
    const float value = Get(AktFeld());
    for (size_t i = 1; i < FSelBuffer.size(); ++i)
        Set(FSelBuffer[i], value);
    Modified();
}

void TEditHelper::GruppeHLeft()
{
    AlignTo(
        QStringLiteral("Linksbündig ausrichten"), [](const TFeldBasis* F) { return F->GetAlignLeft(); },
        [](TFeldBasis* F, float V) { F->SetAlignLeft(V); });
}

void TEditHelper::GruppeHCenter()
{
    AlignTo(
        QStringLiteral("Horz. zentrieren"), [](const TFeldBasis* F) { return F->GetAlignCenterH(); },
        [](TFeldBasis* F, float V) { F->SetAlignCenterH(V); });
}

void TEditHelper::GruppeHRight()
{
    AlignTo(
        QStringLiteral("Rechtsbündig ausrichten"), [](const TFeldBasis* F) { return F->GetAlignRight(); },
        [](TFeldBasis* F, float V) { F->SetAlignRight(V); });
}

void TEditHelper::GruppeVTop()
{
    AlignTo(
        QStringLiteral("Nach oben ausrichten"), [](const TFeldBasis* F) { return F->GetAlignTop(); },
        [](TFeldBasis* F, float V) { F->SetAlignTop(V); });
}

void TEditHelper::GruppeVCenter()
{
    AlignTo(
        QStringLiteral("Vert. zentrieren"), [](const TFeldBasis* F) { return F->GetAlignCenterV(); },
        [](TFeldBasis* F, float V) { F->SetAlignCenterV(V); });
}

void TEditHelper::GruppeVBottom()
{
    AlignTo(
        QStringLiteral("Nach unten ausrichten"), [](const TFeldBasis* F) { return F->GetAlignBottom(); },
        [](TFeldBasis* F, float V) { F->SetAlignBottom(V); });
}

void TEditHelper::GruppeBreite()
{
    // Sizes go through the same path as edges and centres: the active field's width is read and
    // set on the others.
    AlignTo(
        QStringLiteral("Gleiche Breite"), [](const TFeldBasis* F) { return F->GetAlignWidth(); },
        [](TFeldBasis* F, float V) { F->SetAlignWidth(V); });
}

void TEditHelper::GruppeHoehe()
{
    AlignTo(
        QStringLiteral("Gleiche Höhe"), [](const TFeldBasis* F) { return F->GetAlignHeight(); },
        [](TFeldBasis* F, float V) { F->SetAlignHeight(V); });
}

void TEditHelper::Centered(const QString& Text, bool Horizontal)
{
    // One field is enough here, since the region and not another field is the reference.
    if (!AktFeld() || FSelBuffer.empty())
        return;
    AddUndoChanged(UndoRedo(), Text, FSelBuffer);
    const auto lo = [Horizontal](const TFeldBasis* F) {
        return Horizontal ? F->GetAlignLeft() : F->GetAlignTop();
    };
    const auto hi = [Horizontal](const TFeldBasis* F) {
        return Horizontal ? F->GetAlignRight() : F->GetAlignBottom();
    };
    float l = lo(AktFeld());
    float r = hi(AktFeld());
    for (size_t i = 1; i < FSelBuffer.size(); ++i) {
        l = std::min(l, lo(FSelBuffer[i]));
        r = std::max(r, hi(FSelBuffer[i]));
    }
    TBereichService* bereiche = DesignServices().Bereiche;
    const TGPRectF inner =
        bereiche && AktFeld()->Bereich() ? bereiche->InnerRect(AktFeld()->Bereich()) : TGPRectF{};
    // The offset from the middle of the common extent to the middle of the inner rectangle.
    // Example: fields spanning 20 to 80 in an inner width of 200 starting at 0 give e = 100 - 50 =
    // 50, and the fields then span 70 to 130. All get the same offset, so their distances to each
    // other stay.
    const float e = Horizontal ? inner.X + inner.Width * 0.5f - (l + r) * 0.5f
                               : inner.Y + inner.Height * 0.5f - (l + r) * 0.5f;
    for (TFeldBasis* feld : FSelBuffer) {
        if (Horizontal)
            feld->SetAlignLeft(feld->GetAlignLeft() + e);
        else
            feld->SetAlignTop(feld->GetAlignTop() + e);
    }
    Modified();
}

void TEditHelper::GruppeHCentered()
{
    Centered(QStringLiteral("Horz. im Bereich zentrieren"), true);
}

void TEditHelper::GruppeVCentered()
{
    Centered(QStringLiteral("Vert. im Bereich zentrieren"), false);
}

void TEditHelper::SameGap(const QString& Text, bool Horizontal)
{
    if (!AktFeld() || FSelBuffer.size() < 2)
        return;
    AddUndoChanged(UndoRedo(), Text, FSelBuffer);
    // The sort key is rounded to whole units, so positions such as 10.2 and 10.4 count as equal
    // when the order is decided.
    const auto key = [Horizontal](const TFeldBasis* F) {
        return std::nearbyint(Horizontal ? F->AbsPosX() : F->AbsPosY());
    };
    const auto lo = [Horizontal](const TFeldBasis* F) {
        return Horizontal ? F->GetAlignLeft() : F->GetAlignTop();
    };
    const auto hi = [Horizontal](const TFeldBasis* F) {
        return Horizontal ? F->GetAlignRight() : F->GetAlignBottom();
    };
    const auto size = [Horizontal](const TFeldBasis* F) {
        return Horizontal ? F->GetAlignWidth() : F->GetAlignHeight();
    };
    // The active field starts the sorted list and the loop adds entries from 1 on, so it is taken
    // to be the first buffer entry. If it stood elsewhere it would be listed twice.
    TFeldList sorted{AktFeld()};
    float l = lo(AktFeld());
    float r = hi(AktFeld());
    float w = size(AktFeld());
    for (size_t i = 1; i < FSelBuffer.size(); ++i) {
        TFeldBasis* feld = FSelBuffer[i];
        l = std::min(l, lo(feld));
        r = std::max(r, hi(feld));
        w += size(feld);
        // An equal position goes before the one already listed.
        const auto at = std::find_if(sorted.begin(), sorted.end(),
                                     [&](const TFeldBasis* s) { return key(s) >= key(feld); });
        sorted.insert(at, feld);
    }
    // The space left over, spread over the gaps. Lefts 0, 30, 90 with widths 10, 20, 10 give l =
    // 0, r = 100, w = 40 and gap = 30, so the new lefts are 0, 40 and 90. The outer edges stay
    // where they were. With overlapping fields the gap can be negative, and they then overlap
    // evenly. The size test at the top keeps the divisor at 1 or more.
    const float gap = (r - l - w) / float(FSelBuffer.size() - 1);
    float x = l;
    for (TFeldBasis* feld : sorted) {
        if (Horizontal)
            feld->SetAlignLeft(x);
        else
            feld->SetAlignTop(x);
        x += size(feld) + gap;
    }
    Modified();
}

void TEditHelper::GruppeHSame()
{
    SameGap(QStringLiteral("Gleicher horz. Abstand"), true);
}

void TEditHelper::GruppeVSame()
{
    SameGap(QStringLiteral("Gleicher vert. Abstand"), false);
}

// ---------------------------------------------------------------- positioning in the region

void TEditHelper::PosBereich(const QString& Single, const QString& Plural,
                             const std::function<void(TFeldBasis*)>& Op)
{
    if (!AktFeld() || FSelBuffer.empty())
        return;
    if (FSelBuffer.size() == 1) {
        if (UndoRedo())
            UndoRedo()->AddUndoChanged(Single, AktFeld(), true);
        Op(AktFeld());
    } else {
        auto step = std::make_unique<TUndoGroup>(uaSelGroupChanged, Plural);
        // Taken before the loop, because Op may move the active field to another region, as
        // PosNachBereich does. Comparing with its current region would then skip the fields that
        // follow.
        TLayoutBereich* bereich = AktFeld()->Bereich();
        for (TFeldBasis* feld : TFeldList(FSelBuffer)) {
            // Fields in other regions than the active one are neither changed nor recorded in the
            // undo step.
            if (feld->Bereich() != bereich)
                continue;
            // Recorded before Op runs, so that the step keeps the field's old position and size.
            step->AddField(Felder(), feld);
            Op(feld);
        }
        if (UndoRedo())
            UndoRedo()->AddUndo(std::move(step), true);
    }
    Modified();
}

void TEditHelper::PosBereichLeft(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveLeft(Shift); });
}

void TEditHelper::PosBereichHCenter(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveHCenter(Shift); });
}

void TEditHelper::PosBereichRight(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveRight(Shift); });
}

void TEditHelper::PosBereichTop(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveTop(Shift); });
}

void TEditHelper::PosBereichVCenter(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveVCenter(Shift); });
}

void TEditHelper::PosBereichBottom(TShiftState Shift)
{
    PosBereich(QStringLiteral("- Position verändert"), QStringLiteral("- Positionen verändert"),
               [Shift](TFeldBasis* F) { F->MoveBottom(Shift); });
}

void TEditHelper::PosBereichHAuto()
{
    PosBereich(QStringLiteral("- Größe verändert"), QStringLiteral("- Größen verändert"),
               [](TFeldBasis* F) { F->SizeHAuto(); });
}

void TEditHelper::PosBereichVAuto()
{
    PosBereich(QStringLiteral("- Größe verändert"), QStringLiteral("- Größen verändert"),
               [](TFeldBasis* F) { F->SizeVAuto(); });
}

void TEditHelper::PosNachBereich(TLayoutBereich* NachBereich, const QString& Msg)
{
    const QString text = QStringLiteral("- ") + Msg;
    PosBereich(text, text, [NachBereich](TFeldBasis* F) {
        // The region is set first, so that EndChanging already works with the new one.
        F->SetBereich(NachBereich);
        F->EndChanging(false);
    });
}

// ---------------------------------------------------------------- keyboard moving and sizing

namespace {

// Switches off capture of the grid and the guide lines and restores it on every exit.
class TCaptureOff
{
public:
    // Either pointer may be null and is then skipped. The objects are not owned and must outlive
    // this one, because the destructor writes to them again.
    TCaptureOff(TGitter* Gitter, TFuehrungslinien* Linien) : FGitter(Gitter), FLinien(Linien)
    {
        if (FGitter) {
            // The state found is remembered rather than assumed, so a capture that was already off
            // stays off afterwards.
            FGitterEinfangen = FGitter->Einfangen();
            FGitter->SetEinfangen(false);
        }
        if (FLinien) {
            FLinienEinfangen = FLinien->Einfangen();
            FLinien->SetEinfangen(false);
        }
    }
    ~TCaptureOff()
    {
        if (FGitter)
            FGitter->SetEinfangen(FGitterEinfangen);
        if (FLinien)
            FLinien->SetEinfangen(FLinienEinfangen);
    }
    // Not copyable: a second object would restore the saved states again, perhaps in the middle of
    // a move.
    TCaptureOff(const TCaptureOff&) = delete;
    TCaptureOff& operator=(const TCaptureOff&) = delete;

private:
    TGitter* FGitter;
    TFuehrungslinien* FLinien;
    bool FGitterEinfangen = false;
    bool FLinienEinfangen = false;
};

} // namespace

void TEditHelper::ChangePos(int32_t DirX, int32_t DirY)
{
    TFuehrungslinien* linien = FHost ? FHost->AktLinien() : nullptr;
    TGitter* gitter = AktGitter();
    if (linien)
        linien->StartObjMoving();
    if (FHost)
        FHost->StartMoving(false);
    if (AktFeld())
        AktFeld()->StartMoving();
    // Without a host the step is 10. Example: DirX = -1 and DirY = 0 give dx = -10 and dy = 0.
    const float step = FHost ? FHost->MoveSizeStep() : 10;
    float dx = float(DirX) * step;
    float dy = float(DirY) * step;
    // With a visible grid that snaps, the fixed step gives way to the distance from the active
    // field to the next grid line in the pressed direction. An axis without a direction stays at
    // 0. The other selected fields follow by the same dx and dy.
    if (gitter && AktFeld() && gitter->Sichtbar() && gitter->Einrasten()) {
        dx = DirX < 0   ? gitter->GetNextLeftRaster(AktFeld(), true)
             : DirX > 0 ? gitter->GetNextRightRaster(AktFeld(), true)
                        : 0;
        dy = DirY < 0   ? gitter->GetNextTopRaster(AktFeld(), true)
             : DirY > 0 ? gitter->GetNextBottomRaster(AktFeld(), true)
                        : 0;
    }
    // Capture must be off during the move, or grid and guide lines could pull the field away from
    // the target just calculated. The named object keeps it off until the function ends.
    TCaptureOff off(gitter, linien);
    // The call goes to the overload with float distances, which does the moving; this function
    // just turns a key direction into a distance.
    ChangePos(dx, dy, false, true, false);
    UpdateStatus();
}

void TEditHelper::ChangeSize(int32_t DirX, int32_t DirY)
{
    TFuehrungslinien* linien = FHost ? FHost->AktLinien() : nullptr;
    TGitter* gitter = AktGitter();
    if (linien)
        linien->StartObjMoving();
    if (FHost)
        FHost->StartSizing(false);
    const float step = FHost ? FHost->MoveSizeStep() : 10;
    float dx = float(DirX) * step;
    float dy = float(DirY) * step;
    if (gitter && AktFeld() && gitter->Sichtbar() && gitter->Einrasten()) {
        // As in ChangePos, but false asks the grid for the sizing distance instead of the moving
        // distance.
        dx = DirX < 0   ? gitter->GetNextLeftRaster(AktFeld(), false)
             : DirX > 0 ? gitter->GetNextRightRaster(AktFeld(), false)
                        : 0;
        dy = DirY < 0   ? gitter->GetNextTopRaster(AktFeld(), false)
             : DirY > 0 ? gitter->GetNextBottomRaster(AktFeld(), false)
                        : 0;
    }
    // Capture is switched off after the grid distances are known and stays off while the float
    // overload changes the size.
    TCaptureOff off(gitter, linien);
    ChangeSize(dx, dy, true);
    UpdateStatus();
}

void ClearEditCopyBuffer()
{
    // Does nothing without a window or edit helper. The buffer's fields are freed, so pointers to
    // them must not be used afterwards.
    if (TEditHelper* helper = WindowEditHelper())
        helper->ClearCopyBuffer();
}
