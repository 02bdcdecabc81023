/*
 * Shows the filtered records of a serial-print source page by page in a grid and lets the user
 * tick them. Execute binds the dialog to one source through FSD, builds the columns and then calls
 * UpdateCounts, which works out the pages and ends in ShowPage. ShowPage puts the source's own row
 * objects into the grid, so the grid callbacks read and write the tick and the texts directly in
 * the source. The button and grid callbacks rely on FSD, which is set just for the time Execute
 * runs.
 */
#include "variables/ui/Qor_DQListeDlg.h"

#include "controls/InfoLabel.h"
#include "controls/InputGrid.h"
#include "foundation/Basics.h"
#include "foundation/DynStringTabs.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ImageButtons.h"
#include "properties/FeldDlgBasis.h"
#include "variables/Seriendruck.h"
#include "variables/ui/Pager.h"
#include "variables/ui/Qor_DQOptionenDlg.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Makes one toolbar button that is as wide as its caption needs, but at least square. Where
// ScaleDpi leaves numbers unchanged, a caption of 60 pixels gives 60 + 16 = 76, and one of 8
// pixels gives 28 instead of 24.
TImgSpeedBtn* SpeedButton(QWidget* Parent, const char* Name, const QString& Caption, const QString& Hint)
{
    auto* B = new TImgSpeedBtn(Parent);
    B->setObjectName(QLatin1String(Name));
    B->SetCaption(Caption);
    B->setToolTip(Hint);
    B->setMinimumSize(ScaleDpi(28), ScaleDpi(28));
    B->resize(std::max(ScaleDpi(28), B->fontMetrics().horizontalAdvance(Caption) + ScaleDpi(16)), ScaleDpi(28));
    // The computed width becomes the minimum as well, otherwise the layout could squeeze the
    // button and cut its caption.
    B->setMinimumWidth(B->width());
    return B;
}

} // namespace

// Returns the one shared hook by reference, so that assigning to the result sets it. It is empty
// until then, which is why OnChangeRow tests it before the call.
std::function<void()>& TDlgDQListe::OnRecordShown()
{
    static std::function<void()> Hook;
    return Hook;
}

TDlgDQListe::TDlgDQListe(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgDQListe"));
    setProperty("HelpContext", HelpCtx::DQListe);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(575, 400);
    auto* Column = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    Top->addWidget(new QLabel(QStringLiteral("Anzahl Sätze: "), this));
    TxtGesAnzahl = new TInfoLabel(this);
    TxtGesAnzahl->setObjectName(QStringLiteral("TxtGesAnzahl"));
    TxtGesAnzahl->setMinimumWidth(60);
    Top->addWidget(TxtGesAnzahl);
    Top->addWidget(new QLabel(QStringLiteral("Gefiltert:"), this));
    TxtGefiltert = new TInfoLabel(this);
    TxtGefiltert->setObjectName(QStringLiteral("TxtGefiltert"));
    TxtGefiltert->setMinimumWidth(60);
    Top->addWidget(TxtGefiltert);
    Top->addStretch();
    BtnUseFilter = SpeedButton(this, "BtnUseFilter", QStringLiteral("Filter"), QStringLiteral("Filter verwenden"));
    // The button serves as an on/off switch: it is alone in its group, and all-up lets a second
    // click release it. The click handler reads the new state from Down().
    BtnUseFilter->SetGroupIndex(1);
    BtnUseFilter->SetAllowAllUp(true);
    BtnOptionen = SpeedButton(this, "BtnOptionen", QStringLiteral("Optionen"), QStringLiteral("Filter bearbeiten"));
    BtnAlleAuswaehlen =
        SpeedButton(this, "BtnAlleAuswaehlen", QStringLiteral("Alle +"), QStringLiteral("Alle Datensätze auswählen"));
    BtnListeAuswaehlen = SpeedButton(this, "BtnListeAuswaehlen", QStringLiteral("Liste +"),
                                     QStringLiteral("Nur Datensätze der Liste auswählen"));
    BtnListeAbwaehlen = SpeedButton(this, "BtnListeAbwaehlen", QStringLiteral("Liste −"),
                                    QStringLiteral("Nur Datensätze der Liste abwählen"));
    BtnAlleAbwaehlen =
        SpeedButton(this, "BtnAlleAbwaehlen", QStringLiteral("Alle −"), QStringLiteral("Alle Datensätze abwählen"));
    BtnClose = SpeedButton(this, "BtnClose", QStringLiteral("Schließen"), QString());
    for (TImgSpeedBtn* B : {BtnUseFilter, BtnOptionen, BtnAlleAuswaehlen, BtnListeAuswaehlen, BtnListeAbwaehlen,
                            BtnAlleAbwaehlen, BtnClose})
        Top->addWidget(B);
    Column->addLayout(Top);

    IGListe = new TInputGrid(this);
    IGListe->setObjectName(QStringLiteral("IGListe"));
    IGListe->SetOptions(igoFixedVertLine | igoFixedHorzLine | igoVertLine | igoHorzLine | igoColSizing |
                        igoRowSelect | igoRowHeader | igoRowIndicator | igoRowNumbers | igoThumbTracking);
    Column->addWidget(IGListe, 1);
    Pager = new TPager(this);
    Pager->setMinimumHeight(ScaleDpi(30));
    Column->addWidget(Pager);

    // The page number is copied first because ShowPage works from FCurrentPage and does not ask
    // the pager.
    Pager->OnChange = [this](QObject*) {
        FCurrentPage = Pager->PageIndex();
        ShowPage();
    };
    // Item is the row object that ShowPage added. The tick lives in that row, so it survives
    // paging, when the grid is cleared and filled again.
    IGListe->OnGetCheck = [](TInputGrid*, int32_t, int32_t, void* Item, bool& Checked, bool& OK) {
        if (auto* Row = static_cast<TDynStringRow*>(Item)) {
            Checked = Row->Selected();
            OK = true;
        }
    };
    IGListe->OnSetCheck = [](TInputGrid*, int32_t, int32_t, void* Item, const bool& Value, bool& Accept) {
        if (auto* Row = static_cast<TDynStringRow*>(Item))
            Row->SetSelected(Value);
        Accept = true;
    };
    // Grid column 0 is the check box, so column 1 shows field 0 of the row. For the check column
    // or a missing row OK is left as it came in.
    IGListe->OnGetText = [](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        auto* Row = static_cast<TDynStringRow*>(Item);
        if (!Row || ACol < 1)
            return;
        Text = Row->Col(ACol - 1);
        OK = true;
    };
    // The hook runs after the source has moved to the row, so whoever listens finds the new record
    // as the current one. If the move fails, nobody is told.
    IGListe->OnChangeRow = [this](TInputGrid*, int32_t, void* Item) {
        TQorSeriendruckInfo& SD = *FSD;
        if (auto* Row = static_cast<TDynStringRow*>(Item); Row && SD.MoveTo(Row) && OnRecordShown())
            OnRecordShown()();
    };
    BtnAlleAuswaehlen->OnClick = [this](QObject*) { SelectAll(true); };
    BtnAlleAbwaehlen->OnClick = [this](QObject*) { SelectAll(false); };
    BtnListeAuswaehlen->OnClick = [this](QObject*) { SelectPage(true); };
    BtnListeAbwaehlen->OnClick = [this](QObject*) { SelectPage(false); };
    // A changed filter changes the number of records, so the pages are counted anew and the list
    // starts again at its first page.
    BtnUseFilter->OnClick = [this](QObject*) {
        FSD->SetUseFilter(BtnUseFilter->Down());
        UpdateCounts();
    };
    BtnOptionen->OnClick = [this](QObject*) {
        if (TDlgDQOptionen::Execute(*FSD, this)) {
            // The options dialog can switch the filter itself, for instance off when no field is
            // chosen, so the button has to take its state back from the source.
            BtnUseFilter->SetDown(FSD->UseFilter());
            UpdateCounts();
        }
    };
    BtnClose->OnClick = [this](QObject*) { accept(); };

    // FormCreate: three quarters of the screen, centred.
    if (QScreen* S = QGuiApplication::primaryScreen()) {
        const QRect A = S->availableGeometry();
        // An available area of 1920 x 1040 gives a window of 1440 x 780; one 700 wide would give
        // 525 and is raised to the minimum of 575. The move comes after the resize because it
        // needs the final size to centre the window.
        resize(std::max(575, A.width() * 3 / 4), std::max(400, A.height() * 3 / 4));
        move(A.center() - rect().center());
    }
    FRowsPerPage = 25;
}

// QPointer turns null when the dialog is destroyed, for example along with its parent, and the
// next call then makes a new one. Parent counts just for the call that creates the dialog.
TDlgDQListe* TDlgDQListe::Instance(QWidget* Parent)
{
    static QPointer<TDlgDQListe> Dlg;
    if (!Dlg)
        Dlg = new TDlgDQListe(Parent);
    return Dlg;
}

// Edit mode and the restriction to ticked records are switched off before the lists are built, so
// that unticked records show up too and can be ticked. The former values are kept in members until
// the modal loop ends.
void TDlgDQListe::Execute(TQorSeriendruckInfo& SD)
{
    FSD = &SD;
    FEditMode = SD.EditMode();
    FUseSelected = SD.UseSelected();
    SD.SetEditMode(false);
    SD.SetUseSelected(false);
    setWindowTitle(QStringLiteral("Seriendruck: ") + SD.FileName());
    BtnUseFilter->SetDown(SD.UseFilter());
    CreateColumns();
    UpdateCounts();
    exec();
    // The ticks may have changed even if the switch has not, so in that case the filtered list is
    // rebuilt explicitly; otherwise the saved switch is put back.
    if (FUseSelected == SD.UseSelected())
        SD.GetFilteredRecords();
    else
        SD.SetUseSelected(FUseSelected);
    SD.SetEditMode(FEditMode);
    FSD = nullptr;
}

// Rebuilt on each Execute, since another source can have other fields. The check box column must
// come first: OnGetText subtracts one from the column to get the field.
void TDlgDQListe::CreateColumns()
{
    TQorSeriendruckInfo& SD = *FSD;
    TGridColumns& C = IGListe->Columns();
    C.BeginUpdate();
    C.Clear();
    TGridColumn* Check = C.Add();
    Check->SetGridColType(gctCheckBox);
    Check->SetWidth(ScaleDpi(20));
    QFont Header = IGListe->font();
    Header.setBold(true);
    const QFontMetrics HeaderMetrics(Header), CellMetrics(IGListe->font());
    for (int32_t I = 0; I < SD.FieldCount(); ++I) {
        TGridColumn* Col = C.Add();
        Col->SetGridColType(gctFixText);
        Col->SetCaption(SD.GetFieldName(I));
        Col->SetMinWidth(20);
        const int32_t Caption = HeaderMetrics.horizontalAdvance(SD.GetFieldName(I)) + 8;
        // The wider of caption and contents wins, up to 200: a caption of 72 + 8 = 80 with
        // contents of 150 gives 150, contents of 320 give 200. The caption is measured in bold,
        // the cells in the normal font.
        Col->SetWidth(std::min(200, std::max(Caption, SD.GetMaxColWidth(CellMetrics, I, true))));
    }
    C.EndUpdate();
}

// Splits the filtered records into pages and returns to the first. With 25 rows a page, 53 records
// give 2 full pages and a rest of 3, so 3 pages with 3 rows on the last; 50 records leave no rest,
// so 2 pages with 25 on the last; no records give 0 pages.
void TDlgDQListe::UpdateCounts()
{
    TQorSeriendruckInfo& SD = *FSD;
    TxtGesAnzahl->SetValue(SD.RecordCount());
    TxtGefiltert->SetValue(SD.FilteredCount());
    FShowRows = SD.FilteredCount();
    FPages = FShowRows / FRowsPerPage;
    FLastPageRows = FShowRows % FRowsPerPage;
    if (FShowRows == 0)
        FLastPageRows = 0;
    else if (FLastPageRows == 0)
        FLastPageRows = FRowsPerPage;
    else
        ++FPages;
    Pager->SetPages(FPages);
    FCurrentPage = 0;
    Pager->SetPageIndex(0);
    ShowPage();
}

void TDlgDQListe::ShowPage()
{
    TQorSeriendruckInfo& SD = *FSD;
    IGListe->BeginUpdate();
    IGListe->Clear();
    // Row numbers count through the whole list and from one: the third page, index 2, starts at 2
    // * 25 + 1 = 51.
    IGListe->SetTopRowNo(FCurrentPage * FRowsPerPage + 1);
    // Without pages the index 0 would stand for no real page, so that case is tested first and
    // leaves the grid empty.
    const int32_t Rows = FPages == 0 ? 0 : FCurrentPage == FPages - 1 ? FLastPageRows : FRowsPerPage;
    for (int32_t I = 0; I < Rows; ++I)
        IGListe->Add(SD.GetFilteredRow(FCurrentPage * FRowsPerPage + I));
    IGListe->EndUpdate();
    if (Rows > 0)
        IGListe->SetRow(0);
}

// Walks all records of the source and not the filtered list, so records hidden by the filter are
// changed too.
void TDlgDQListe::SelectAll(bool Selected)
{
    TQorSeriendruckInfo& SD = *FSD;
    for (int32_t I = 0; I < SD.RecordCount(); ++I)
        if (TDynStringRow* Row = SD.GetRow(I))
            Row->SetSelected(Selected);
    // The ticks were changed in the rows behind the grid's back, so it has to be told to repaint.
    IGListe->viewport()->update();
}

// Touches the rows now in the grid, which are those of the current page; records on other pages
// keep their tick.
void TDlgDQListe::SelectPage(bool Selected)
{
    for (int32_t I = 0; I < IGListe->RowCount(); ++I)
        if (auto* Row = static_cast<TDynStringRow*>(IGListe->Item(I)))
            Row->SetSelected(Selected);
    IGListe->viewport()->update();
}
