/*
 * Carries out moving, sizing and rotating on the fields in FSelBuffer and has FHost, which may be
 * absent, redraw their frames and marks. Moving and sizing can first record an undo step, once per
 * gesture; moving then asks the guide lines and the grid, sizing by handles the grid alone,
 * whether the step takes effect. Rotation applies to the current field only.
 */
#include "document/QorEditHelper.h"

#include "document/Fuehrungslinien.h"
#include "document/Gitter.h"
#include "document/LayoutSeite.h"

std::vector<TFeldBasis*> TQorEditHelper::InAktBereich() const
{
    std::vector<TFeldBasis*> felder;
    if (!AktBereich())
        return felder;
    // Without a region service only fields whose region is the current one itself count as inside.
    TBereichService* bereiche = DesignServices().Bereiche;
    for (TFeldBasis* feld : FSelBuffer) {
        const bool in =
            bereiche ? bereiche->InBereich(AktBereich(), feld->Bereich()) : feld->Bereich() == AktBereich();
        if (in)
            felder.push_back(feld);
    }
    return felder;
}

// Added belongs to one kind of gesture and blocks further steps until it is reset. An empty
// selection leaves it false, so a later call can still record the state before the change.
void TQorEditHelper::AddGestureUndo(const QString& Text, bool& Added)
{
    if (Added || FSelBuffer.empty())
        return;
    if (TUndoRedo* undo = UndoRedo()) {
        if (FSelBuffer.size() == 1)
            undo->AddUndoChanged(Text, FSelBuffer.front(), true);
        else
            undo->AddUndoChanged(Text, FSelBuffer, true);
    }
    Added = true;
}

void TQorEditHelper::ChangeAngle(double NewRotate)
{
    if (!AktFeld())
        return;
    if (FHost && FHost->PreviewUpdate())
        FHost->DrawFocusRect(AktFeld());
    else
        ShowMarks();
    // The frame is drawn before and after this line, once for the old angle and once for the new.
    AktFeld()->SetRotate(NewRotate);
    if (FHost)
        FHost->DrawFocusRect(AktFeld());
    Modified();
}

void TQorEditHelper::ChangeField(TFeldBasis* Feld)
{
    if (FHost)
        FHost->ChangeFeld(Feld, false, true, false);
}

void TQorEditHelper::EditFeld(TFeldBasis* Feld)
{
    if (FHost)
        FHost->ChangeFeld(Feld, true, true, true);
}

void TQorEditHelper::ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip)
{
    if (Undo)
        AddGestureUndo(QStringLiteral("verschoben"), FPosUndoAdded);
    if (AktFeld()) {
        TFuehrungslinien* linien = FHost ? FHost->AktLinien() : nullptr;
        TGitter* gitter = AktGitter();
        bool moves = linien && linien->FeldEinfangen(AktFeld(), dx, dy, ShiftKey);
        // The grid is asked only if no guide line caught the field, and Shift passes it by. With
        // neither grid nor Shift, a step of 0, 0 moves nothing.
        if (!moves)
            moves = ShiftKey || (gitter ? gitter->FeldEinfangen(AktFeld(), dx, dy) : dx != 0 || dy != 0);
        // Loops over a copy, so a change to FSelBuffer from within ChangePos or LayoutUpdate
        // cannot break the iteration.
        if (moves)
            for (TFeldBasis* feld : TFeldList(FSelBuffer)) {
                feld->ChangePos(dx, dy, CanFlip);
                if (FHost)
                    FHost->LayoutUpdate();
            }
    }
    Modified();
}

// Adds the same amount to each field without asking the grid: with dx 5 and dy 0, a field of 40 by
// 20 becomes 45 by 20. The timer rests meanwhile and starts anew at the end.
void TQorEditHelper::ChangeSize(float dx, float dy, bool Undo)
{
    FTimer.stop();
    const bool previewUpdate = FHost && FHost->PreviewUpdate();
    if (!previewUpdate && AktFeld() && !AktFeld()->IstNeu())
        ShowMarks();
    if (Undo)
        AddGestureUndo(QStringLiteral("Größe verändert"), FSizeUndoAdded);
    for (TFeldBasis* feld : FSelBuffer) {
        if (previewUpdate && FHost)
            FHost->DrawFocusRect(feld);
        feld->SetWidth(feld->Width() + dx);
        feld->SetHeight(feld->Height() + dy);
        feld->ResetTextChars();
        if (FHost)
            FHost->DrawFocusRect(feld);
    }
    Modified();
    FTimer.start();
}

void TQorEditHelper::ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey,
                                bool /*AllowRotate*/, bool CanFlip)
{
    FTimer.stop();
    AddGestureUndo(QStringLiteral("Größe verändert"), FSizeUndoAdded);
    TGitter* gitter = AktGitter();
    // Shift sizes freely; otherwise the grid decides, judged by the current field for the whole
    // selection.
    const bool sizes =
        AktFeld() && (ShiftKey || (gitter && gitter->FeldEinfangen(AktFeld(), SizeTypeSet, dx, dy)));
    if (sizes) {
        const bool previewUpdate = FHost && FHost->PreviewUpdate();
        for (TFeldBasis* feld : FSelBuffer) {
            if (previewUpdate)
                FHost->DrawFocusRect(feld);
            feld->ChangeSize(dx, dy, SizeTypeSet, CanFlip);
            if (FHost)
                FHost->DrawFocusRect(feld);
        }
    }
    Modified();
    FTimer.start();
}

void TQorEditHelper::ClearSelBuffer()
{
    TEditHelper::ClearSelBuffer();
    if (AktBereich() && FHost) {
        const std::vector<TFeldBasis*> felder = InAktBereich();
        if (!felder.empty())
            FHost->PaintMarks(felder);
    }
    // The buffer is emptied before the fields are told, so code called from SetSelected or
    // Deselect already sees no selection. The clear() is there because a moved-from list has no
    // guaranteed content.
    const TFeldList felder = std::move(FSelBuffer);
    FSelBuffer.clear();
    for (TFeldBasis* feld : felder) {
        feld->SetSelected(false);
        feld->Deselect();
    }
}

void TQorEditHelper::ShowMarks()
{
    const std::vector<TFeldBasis*> felder = InAktBereich();
    if (FHost && !felder.empty())
        FHost->PaintMarks(felder);
}

std::unique_ptr<TQorEditHelper> CreateEditHelper()
{
    return std::make_unique<TQorEditHelper>();
}
