// The dialog that sets the order in which the prompts appear.

#include "variables/ui/DlgAbfrage.h"

#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyListView.h"
#include "variables/ui/VarEdits.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

// ---------------------------------------------------------------- prompt order

TDlgAbfrageReihenfolge::TDlgAbfrageReihenfolge(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgAbfrageReihenfolge"));
    setWindowTitle(QStringLiteral("Abfragereihenfolge bearbeiten:"));
    setProperty("HelpContext", HelpCtx::Abfragereihenfolge);

    LVVariablen = new TMyListView(this);
    LVVariablen->setObjectName(QStringLiteral("LVVariablen"));
    LVVariablen->SetViewStyle(vsReport);
    LVVariablen->SetReadOnly(true);
    LVVariablen->SetRowSelect(true);
    LVVariablen->DragMode = dmAutomatic;
    // Widths are unscaled here and go through ScaleDpi when each column is made.
    const struct
    {
        const char* Caption;
        int32_t Width;
    } Spalten[] = {{"Variable", 120}, {"Abfragetext", 220}, {"Typ", 110}};
    for (const auto& S : Spalten) {
        TMyListColumn* C = LVVariablen->Columns()->Add();
        C->SetCaption(QString::fromUtf8(S.Caption));
        C->SetWidth(ScaleDpi(S.Width));
    }
    LVVariablen->OnSelectItem = [this](TMyCustomListView*, TMyListItem* Item, bool Selected) {
        // Keeps a single row selected: a newly selected row deselects the others, so the buttons
        // and the drop handler can rely on Selected() alone. Deselecting may report back to this
        // handler, and FWaehlt keeps a nested selection from starting the loop again.
        if (Selected && !FWaehlt) {
            FWaehlt = true;
            TMyListItems* Items = LVVariablen->Items();
            for (int32_t i = 0; i < Items->Count(); ++i)
                if (Items->Item(i) != Item && Items->Item(i)->Selected())
                    Items->Item(i)->SetSelected(false);
            FWaehlt = false;
        }
        UpdateButtons();
    };
    // Rows can be moved within this list only; a drag that starts in another list view is turned
    // down.
    LVVariablen->OnDragOver = [](TMyCustomListView* Sender, TMyCustomListView* Source, int32_t, int32_t,
                                 bool& Accept) { Accept = Sender == Source; };
    LVVariablen->OnDragDrop = [this](TMyCustomListView*, TMyCustomListView*, int32_t X, int32_t Y) {
        // The dragged row is taken to be the selected one. A drop that hits no row is passed on as
        // -1, which DropItem treats as "append".
        TMyListItem* Von = LVVariablen->Selected();
        if (!Von)
            return;
        TMyListItem* Ziel = LVVariablen->GetItemAt(X, Y);
        DropItem(Von->Index(), Ziel ? Ziel->Index() : -1);
    };

    auto Knopf = [this](const char* Name, TImgButtonKind Kind, const char* Caption) {
        auto* B = new TImgButton(this);
        B->setObjectName(QString::fromUtf8(Name));
        B->SetKind(Kind);
        B->SetCaption(QString::fromUtf8(Caption));
        // In a QDialog an auto-default button with the focus takes the Enter key; switching that
        // off leaves Enter to the default button.
        B->setAutoDefault(false);
        // room for the glyph beside the caption
        B->setMinimumWidth(B->fontMetrics().horizontalAdvance(B->Caption()) + ScaleDpi(44));
        return B;
    };
    BtnNachOben = Knopf("BtnNachOben", bkArrowUp, "Nach oben");
    BtnNachUnten = Knopf("BtnNachUnten", bkArrowDown, "Nach unten");
    BtnAnfang = Knopf("BtnAnfang", bkArrowStart, "An den Anfang");
    BtnEnde = Knopf("BtnEnde", bkArrowEnd, "An das Ende");
    BtnUebernehmen = Knopf("BtnUebernehmen", bkYes, "Übernehmen");
    BtnUebernehmen->SetDefault(true);
    BtnUebernehmen->setEnabled(false);
    BtnVerwerfen = Knopf("BtnVerwerfen", bkNo, "Verwerfen");
    BtnVerwerfen->Cancel = true;
    BtnHilfe = Knopf("BtnHilfe", bkHelp, "Hilfe");

    // Ties a button to one of the TMyListItem move methods, passed as a member pointer. Schritt is
    // captured by value because the parameter no longer exists when the click comes. The bool
    // result is ignored; UpdateButtons disables the moves that would lead nowhere.
    const auto Bewegen = [this](TImgButton* B, bool (TMyListItem::*Schritt)()) {
        QObject::connect(B, &QAbstractButton::clicked, this, [this, Schritt] {
            TMyListItem* Item = LVVariablen->Selected();
            if (!Item)
                return;
            (Item->*Schritt)();
            Item->MakeVisible(false);
            Moved();
        });
    };
    Bewegen(BtnNachOben, &TMyListItem::MoveUp);
    Bewegen(BtnNachUnten, &TMyListItem::MoveDown);
    Bewegen(BtnAnfang, &TMyListItem::MoveFirst);
    Bewegen(BtnEnde, &TMyListItem::MoveLast);
    QObject::connect(BtnUebernehmen, &QAbstractButton::clicked, this, [this] { done(QDialog::Accepted); });
    QObject::connect(BtnVerwerfen, &QAbstractButton::clicked, this, [this] { done(QDialog::Rejected); });

    auto* Seite = new QVBoxLayout;
    for (TImgButton* B : {BtnNachOben, BtnNachUnten, BtnAnfang, BtnEnde})
        Seite->addWidget(B);
    Seite->addStretch(1);
    auto* Oben = new QHBoxLayout;
    Oben->addWidget(LVVariablen, 1);
    Oben->addLayout(Seite);
    auto* Unten = new QHBoxLayout;
    Unten->addWidget(BtnHilfe);
    Unten->addStretch(1);
    Unten->addWidget(BtnUebernehmen);
    Unten->addWidget(BtnVerwerfen);
    auto* Alles = new QVBoxLayout(this);
    Alles->addLayout(Oben, 1);
    Alles->addLayout(Unten);
    resize(ScaleDpi(620), ScaleDpi(320));
}

TDlgAbfrageReihenfolge::~TDlgAbfrageReihenfolge() = default;

// Only the rows of the list view move while the dialog is open. UpdateAbfrage writes the order to
// the document after acceptance, so discarding has nothing to undo.
bool TDlgAbfrageReihenfolge::Execute(TQorDocument& Document)
{
    TDlgAbfrageReihenfolge Dlg;
    FillAbfrage(Document.VarListe(), Dlg.LVVariablen);
    // The rows are numbered as they were filled in before sorting by that number is switched on,
    // which keeps their order.
    Dlg.LVVariablen->UpdateSortIndex();
    Dlg.LVVariablen->SetSortType(stIndex);
    if (Dlg.LVVariablen->Items()->Count() > 0)
        Dlg.LVVariablen->SetItemIndex(0);
    // Called directly because an empty list selects no row, so no selection event would set the
    // buttons.
    Dlg.UpdateButtons();
    if (Dlg.exec() != QDialog::Accepted)
        return false;
    UpdateAbfrage(Document.VarListe(), Dlg.LVVariablen);
    Document.SetGeaendert(true);
    return true;
}

// Moves a row by copying it to its new place and deleting the old one. The copy lands in front of
// the target: dropping row 0 of A B C D on row 2 gives A B A C D and, after the delete, B A C D. A
// target below 0 or past the end appends.
void TDlgAbfrageReihenfolge::DropItem(int32_t Von, int32_t Ziel)
{
    TMyListItems* Items = LVVariablen->Items();
    // Fetched before the insert, because a copy inserted above the source shifts the source's
    // index by one.
    TMyListItem* Quelle = Von >= 0 && Von < Items->Count() ? Items->Item(Von) : nullptr;
    if (!Quelle)
        return;
    const bool Anhaengen = Ziel < 0 || Ziel >= Items->Count();
    // Rows go where they are put; the sort indexes follow the rows afterwards.
    LVVariablen->SetSortType(stNone);
    TMyListItem* Kopie = Anhaengen ? Items->Add() : Items->Insert(Ziel);
    Kopie->Assign(*Quelle);
    Quelle->Delete();
    LVVariablen->UpdateSortIndex();
    LVVariablen->SetSortType(stIndex);
    // The selection belonged to the deleted row, so the copy is selected in its place.
    LVVariablen->SetSelected(Kopie);
    Moved();
}

// With three rows, index 0 allows only down and end, index 2 only up and start. A single row, or
// no selection (an index below 0), disables all four.
void TDlgAbfrageReihenfolge::UpdateButtons()
{
    const int32_t Idx = LVVariablen->ItemIndex();
    const int32_t Anzahl = LVVariablen->Items()->Count();
    const bool NichtErstes = Idx > 0;
    const bool NichtLetztes = Idx >= 0 && Idx < Anzahl - 1;
    BtnNachOben->setEnabled(NichtErstes);
    BtnAnfang->setEnabled(NichtErstes);
    BtnNachUnten->setEnabled(NichtLetztes);
    BtnEnde->setEnabled(NichtLetztes);
}

// Runs after a button move or a drop. It is the one place that enables "Übernehmen", which the
// constructor leaves disabled; moving a row back does not disable it again.
void TDlgAbfrageReihenfolge::Moved()
{
    UpdateButtons();
    BtnUebernehmen->setEnabled(true);
}
