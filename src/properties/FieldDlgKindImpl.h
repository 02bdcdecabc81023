// The members of TFieldDlgKind; included only by the unit that instantiates a kind.
#pragma once

#include "properties/FieldDlgKind.h"

template <class TDlg, class TFeld> TFeldDlgState& TFieldDlgKind<TDlg, TFeld>::State()
{
    // Each kind has one state, made on the first call and shared by all the members below.
    static TFeldDlgState state;
    return state;
}

template <class TDlg, class TFeld> TDlg* TFieldDlgKind<TDlg, TFeld>::Form()
{
    TFeldDlgState& state = State();
    // The form stays in the state until FreeState. MakeForm is named through TDlg so that a kind's
    // own version is found before the default.
    if (!state.Form)
        state.Form = TDlg::MakeForm();
    return static_cast<TDlg*>(state.Form.get());
}

template <class TDlg, class TFeld>
bool TFieldDlgKind<TDlg, TFeld>::Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview,
                                         int32_t PageIndex)
{
    // A null Feld also ends here, before a form is made.
    auto* feld = dynamic_cast<TFeld*>(Feld);
    if (!feld)
        return false;
    TDlg* form = Form();
    const bool confirmed = form->ExecuteDlg(State(), Document, feld, Preview, TDlg::StartPage(feld, PageIndex));
    form->ExecuteDone(feld, confirmed);
    return confirmed;
}

template <class TDlg, class TFeld>
void TFieldDlgKind<TDlg, TFeld>::FillPagesMenu(QMenu* MenuItem, const TFeldBasis* Feld)
{
    // The page list is built from the form, so the form must exist even if the dialog was not
    // opened yet.
    Form();
    TFeldDlgBasis::BuildPageList(State(), State().Form.get());
    TFeldDlgBasis::FillMenuFromPages(State(), MenuItem, Feld);
}

template <class TDlg, class TFeld> void TFieldDlgKind<TDlg, TFeld>::FreeState()
{
    State().Reset();
}
