/*
 * Builds the record tool bar and turns its clicks and typed numbers into moves of the data source.
 * The moves pass through MoveTo, which works with positions from 0 within the filtered records,
 * while NESDRecNo shows them from 1. The data source holds the position; the bar reads it back
 * after a move and in ShowPosition rather than keeping its own. FUpdating is set while
 * ShowPosition fills the controls, so their handlers don't answer with moves. The host is told
 * last, once the bar shows the new state.
 */
#include "properties/SDRecordBar.h"

#include "document/Felder.h"
#include "document/QorDocument.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/NumEdit.h"
#include "properties/FrameLayout.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Qor_DQBearbeitenDlg.h"

#include <QtWidgets/QToolButton>

#include <algorithm>

TSDRecordBar::TSDRecordBar(QWidget* Parent, const TButtonMaker& Maker) : QWidget(Parent)
{
    // A Maker has to return a button and place it itself, as the bar uses the result unchecked and
    // only passes on the left edge.
    const TButtonMaker make = Maker ? Maker
                                    : TButtonMaker([](QWidget* P, const QString& Caption, const QString& Hint,
                                                      int32_t X, bool Checkable, const QString&) {
                                          auto* button = new QToolButton(P);
                                          button->setText(Caption);
                                          button->setToolTip(Hint);
                                          button->setAutoRaise(true);
                                          button->setCheckable(Checkable);
                                          button->setGeometry(Scaled(X, 0, 24, 24));
                                          return button;
                                      });
    setGeometry(Scaled(0, 0, 240, 24));
    TBSDEditMode = make(this, QStringLiteral("\u270E"), QStringLiteral("Datensatzwerte anzeigen"), 0, true,
                        QStringLiteral("AcSDEditModus"));
    TBSDFirst = make(this, QStringLiteral("|\u25C0"), QStringLiteral("Erster Datensatz"), 30, false,
                     QStringLiteral("AcSDFirst"));
    TBSDPrev = make(this, QStringLiteral("\u25C0"), QStringLiteral("Vorheriger Datensatz"), 54, false,
                    QStringLiteral("AcSDPrev"));
    NESDRecNo = new TNumEdit(this);
    NESDRecNo->setGeometry(Scaled(80, 1, 60, 22));
    NESDRecNo->SetAlignment(taRightJustify);
    NESDRecNo->SetBlankAllowed(false);
    TBSDNext = make(this, QStringLiteral("\u25B6"), QStringLiteral("Nächster Datensatz"), 142, false,
                    QStringLiteral("AcSDNext"));
    TBSDLast = make(this, QStringLiteral("\u25B6|"), QStringLiteral("Letzter Datensatz"), 166, false,
                    QStringLiteral("AcSDLast"));
    TBSDEdit = make(this, QStringLiteral("\u2026"), QStringLiteral("Datensätze bearbeiten"), 196, false,
                    QStringLiteral("AcSDBearbeiten"));
    // Source is looked up at each call, so the editor opens for the document set by then.
    ExecuteRecordEditor = [this] { TDlgDQBearbeiten::Execute(Source(), this); };

    QObject::connect(TBSDFirst, &QToolButton::clicked, this, [this] { MoveTo(0, false); });
    QObject::connect(TBSDPrev, &QToolButton::clicked, this,
                     [this] { MoveTo(Source().GetFilteredNo() - 1, false); });
    QObject::connect(TBSDNext, &QToolButton::clicked, this,
                     [this] { MoveTo(Source().GetFilteredNo() + 1, false); });
    QObject::connect(TBSDLast, &QToolButton::clicked, this,
                     [this] { MoveTo(Source().GetFilteredCount() - 1, false); });
    NESDRecNo->OnExit = [this](QObject*) { MoveTo(NESDRecNo->Value() - 1, true); };
    // Return only moves the focus; the move to the typed record is left to OnExit. Without
    // FocusAfterNumber the key passes unchanged.
    NESDRecNo->OnKeyDown = [this](QObject*, int32_t& Key, TShiftState) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && FocusAfterNumber) {
            Key = 0;
            FocusAfterNumber->setFocus();
        }
    };
    QObject::connect(TBSDEditMode, &QToolButton::clicked, this, [this] {
        if (FUpdating)
            return;
        // The button is the reverse of edit mode: checked shows record values, unchecked turns
        // edit mode on. isChecked already gives the state after the click.
        Source().SetEditMode(!TBSDEditMode->isChecked());
        if (OnEditModeChanged)
            OnEditModeChanged();
    });
    QObject::connect(TBSDEdit, &QToolButton::clicked, this, [this] {
        // Only the own data file is edited here.
        if (FUpdating || Source().FileType() != sdft_Data || !ExecuteRecordEditor)
            return;
        ExecuteRecordEditor();
        // Runs even if nothing was edited, since the editor returns no result. Without a document,
        // or with one that has no Felder, GetFelder supplies them.
        if (TQorFelder* felder = FDocument && FDocument->Felder() ? FDocument->Felder() : GetFelder())
            felder->ResetSDFelder();
        ShowPosition();
        if (OnRecordsEdited)
            OnRecordsEdited();
    });
}

TQorSeriendruckInfo& TSDRecordBar::Source() const
{
    return (FDocument ? *FDocument : TQorDocument::Current()).SDInfo();
}

void TSDRecordBar::ShowPosition()
{
    TFlagGuard guard(FUpdating);
    const TSeriendruckInfo& sd = Source();
    NESDRecNo->SetValue(sd.GetFilteredNo() + 1);
    TBSDEditMode->setChecked(!sd.EditMode());
    UpdateButtons();
}

void TSDRecordBar::UpdateButtons()
{
    const TSeriendruckInfo& sd = Source();
    // Here the buttons keep their last state. Past this point a single filtered record is both
    // first and last, which disables all four.
    if (!isEnabled() || sd.GetFilteredCount() == 0)
        return;
    const bool first = sd.IsFirstFiltered();
    const bool last = sd.IsLastFiltered();
    TBSDFirst->setEnabled(!first);
    TBSDPrev->setEnabled(!first);
    TBSDNext->setEnabled(!last);
    TBSDLast->setEnabled(!last);
}

void TSDRecordBar::MoveTo(int32_t FilteredNo, bool Typed)
{
    if (FUpdating)
        return;
    TSeriendruckInfo& sd = Source();
    const int32_t before = sd.GetFilteredNo();
    // With 8 records a typed 12 arrives as 11 and becomes 7, shown as 8. With none, the inner max
    // keeps the upper bound at 0 instead of -1, so the clamp stays valid.
    if (ClampMoves)
        FilteredNo = std::clamp(FilteredNo, 0, std::max(0, sd.GetFilteredCount() - 1));
    // A typed number is stored as typed; the edit shows where the data source stands.
    sd.SetFilteredNo(FilteredNo);
    NESDRecNo->SetValue(sd.GetFilteredNo() + 1);
    UpdateButtons();
    // Changed compares what the data source reports before and after, so a number it did not take
    // over counts as no change.
    if (OnMoved)
        OnMoved(Typed, sd.GetFilteredNo() != before);
}
