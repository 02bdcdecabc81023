/*
 * Joins the position frame and the button strip to the field a dialog edits. A change in the frame
 * is written to FOrgFeld and then goes through Refresh, which invalidates the field and reports
 * the edit. While FChanging is set, the frame's signals are ignored. Pending typing is flushed
 * before a button acts and before the dialog closes.
 */
#include "tables/ui/TabDlgBasis.h"

#include "document/FeldBasis.h"
#include "document/LayoutBereich.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_LageGroesse.h"

void TTabDlgBasis::FinishCreate(TFraLageGroesse* Lage, const std::function<void()>& BereichChanged)
{
    Lage->OnChangeInput = [this](QObject*) { EnableStrip(); };
    Lage->OnBereichChanged = [this, BereichChanged](TLayoutBereich* Bereich) {
        if (FChanging || !FOrgFeld)
            return;
        // An unchanged region is not set again, but the callback and the repaint still follow.
        if (Bereich && FOrgFeld->Bereich() != Bereich)
            FOrgFeld->SetBereich(Bereich);
        // The callback may be empty; it runs before Refresh so that what it changes is painted
        // too.
        if (BereichChanged)
            BereichChanged();
        Refresh();
    };
    Lage->OnDrehungChanged = [this](QObject*, float Value) {
        if (FChanging || !FOrgFeld)
            return;
        FOrgFeld->SetFldAngle(Value);
        Refresh();
    };
    Lage->OnGroesseChanged = [this, Lage](QObject*) {
        if (FChanging || !FOrgFeld)
            return;
        Lage->GetInfos(FOrgFeld);
        Refresh();
    };
    Lage->OnLageChanged = [this, Lage](QObject*) {
        if (FChanging || !FOrgFeld)
            return;
        Lage->GetLage(FOrgFeld);
        Refresh();
    };
    FormCreate();
    // Typing still waiting on a timer belongs to the state a reset or take-over starts from.
    FraDlgButtons->OnBtnClick = [this](QObject* Sender, TFraDlgBtnType BtnType) {
        FlushPendingChanges();
        DlgButtonClick(Sender, BtnType);
    };
}

void TTabDlgBasis::Refresh()
{
    if (FChanging || !FOrgFeld)
        return;
    FOrgFeld->Invalidate();
    if (AlwaysRepaint)
        FieldEdited(true);
    else
        Changed();
}

void TTabDlgBasis::EnableStrip()
{
    if (!FChanging)
        FraDlgButtons->SetEnabled(true);
}

void TTabDlgBasis::done(int r)
{
    // Typing not yet reported is part of what the dialog closes with.
    FlushPendingChanges();
    TFeldDlgBasis::done(r);
}

void TTabDlgBasis::closeEvent(QCloseEvent* e)
{
    FlushPendingChanges();
    TFeldDlgBasis::closeEvent(e);
}

void TTabDlgBasis::ExecuteDone(TFeldBasis* Feld, bool Confirmed)
{
    if (!Confirmed)
        Feld->ResetTextChars();
    ReleaseFeld();
}
