/*
 * Edits the form of a passepartout: a grid picks the outline, and one of five tabless pages below
 * shows the settings that belong to its kind. SetInfos loads the infos into the controls,
 * ApplyKind chooses the page from PPTyp, and the handlers write each edit straight into the same
 * infos object before reporting it. FUpdating is set while controls are filled from the infos, so
 * that their own change events are not taken for user input. The infos are not owned and must
 * outlive their use here.
 */
#include "fields/ui/Frame_PPFormInfo.h"

#include "controls/BitmapGrid.h"
#include "controls/MyTabCtrls.h"
#include "fields/PassepartoutFormen.h"
#include "fields/ui/FrameParts.h"
#include "fields/ui/Frame_Shape.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "graphics/Typen.h"
#include "platform/win/Canvas.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_PolygonInfos.h"
#include "properties/Frame_Rundungen.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

// The grid size below uses the cell sizes as they are, whereas FrameWidth goes through ScaleDpi;
// the group box therefore takes the larger of the two widths.
constexpr int32_t PickerCols = 6;
constexpr int32_t PickerCellWidth = 60;
constexpr int32_t PickerCellHeight = 70;
constexpr int32_t PickerRowsShown = 3;
constexpr int32_t FrameWidth = 400;

} // namespace

TFraPPFormInfo::TFraPPFormInfo(QWidget* AOwner) : QWidget(AOwner)
{
    GBFormUmriss = new TPelGroupBox(this);
    GBFormUmriss->setTitle(QStringLiteral("Umriss der Form:"));
    BGFormUmriss = new TBitmapGrid(GBFormUmriss);
    BGFormUmriss->setObjectName(QStringLiteral("BGFormUmriss"));
    BGFormUmriss->SetFixedCols(0);
    BGFormUmriss->SetFixedRows(0);
    BGFormUmriss->SetDefaultColWidth(PickerCellWidth);
    BGFormUmriss->SetDefaultRowHeight(PickerCellHeight);
    BGFormUmriss->SetGridLineWidth(1);
    BGFormUmriss->SetOptions(goVertLine | goHorzLine);
    BGFormUmriss->SetScrollBars(ssVertical);
    BGFormUmriss->SetColCount(PickerCols);
    // Each cell takes one extra pixel for its grid line: 6 columns of 61 make 366 and 3 rows of 71
    // make 213, before frame and scroll bar are added. Further rows are reached by scrolling.
    const int32_t gridW = PickerCols * (PickerCellWidth + 1) + 2 * BGFormUmriss->frameWidth() +
                          BGFormUmriss->verticalScrollBar()->sizeHint().width();
    const int32_t gridH = PickerRowsShown * (PickerCellHeight + 1) + 2 * BGFormUmriss->frameWidth();
    BGFormUmriss->setGeometry(ScaleDpi(8), ScaleDpi(20), gridW, gridH);
    GBFormUmriss->setGeometry(0, 0, std::max(ScaleDpi(FrameWidth), gridW + ScaleDpi(16)), gridH + ScaleDpi(28));
    PassepartoutFormen().FillBitmapGrid(*BGFormUmriss);
    BGFormUmriss->OnDrawCell = [](TBitmapGrid* Sender, int32_t, int32_t, intptr_t Value, const TRect& Rect,
                                  TGridDrawState) {
        TCanvas* canvas = Sender->Canvas();
        QPainter* painter = canvas ? canvas->Handle() : nullptr;
        if (!painter)
            return;
        const QRect cell(Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
        const auto* form = reinterpret_cast<const TPassepartoutForm*>(Value);
        // A cell value is a TPassepartoutForm pointer stored as an integer, so the NoValue test
        // has to come before the pointer is followed. Empty cells and forms without a bitmap are
        // painted white.
        if (Value == Sender->NoValue() || !form || !form->Bitmap()) {
            painter->fillRect(cell, Qt::white);
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(cell, form->Bitmap()->Image());
        painter->restore();
    };
    BGFormUmriss->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Value) { SelectForm(Value); };

    const int32_t pagesTop = GBFormUmriss->height() + ScaleDpi(4);
    PCAngaben = new TMyPageControl(this);
    PCAngaben->SetShowBorder(false);
    const auto page = [this](const char* Name) {
        auto* sheet = new TMyTabSheet(PCAngaben);
        sheet->setObjectName(QString::fromLatin1(Name));
        // With the tabs hidden the user can't switch pages; ApplyKind alone decides which one
        // shows.
        sheet->SetTabVisible(false);
        return sheet;
    };
    TSRundungen = page("TSRundungen");
    TSBuchtungen = page("TSBuchtungen");
    TSPolygon = page("TSPolygon");
    TSShapeInfos = page("TSShapeInfos");
    TSKreuz = page("TSKreuz");
    FraRundungen = new TFraRundungen(TSRundungen);
    FraRundungen->move(ScaleDpi(8), 0);
    FraBuchtung = new TFraBuchtung(TSBuchtungen);
    FraBuchtung->move(ScaleDpi(8), 0);
    FraPolygonInfos = new TFraPolygonInfos(TSPolygon);
    FraPolygonInfos->move(ScaleDpi(8), ScaleDpi(4));
    FraShapeInfos = new TFraShape(TSShapeInfos);
    FraShapeInfos->move(0, 0);
    CreateKreuzPage();
    const int32_t tabRow = PCAngaben->DisplayRect().top();
    // The control is moved up by the space above its display area and made taller by the same
    // amount, so the page content starts at pagesTop and keeps its full 156 scaled units.
    PCAngaben->setGeometry(0, pagesTop - tabRow, GBFormUmriss->width(), ScaleDpi(156) + tabRow);
    resize(GBFormUmriss->width(), pagesTop + ScaleDpi(156));

    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegebene Wert muss"));
    const TInputRangeError rangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
        MsgRangeError->ExecuteParams(QStringList{Min, Max});
    };
    FraPolygonInfos->SetOnRangeError(rangeError);
    FraRundungen->SetOnRangeError(rangeError);
    FraBuchtung->SetOnRangeError(rangeError);
    FraPolygonInfos->OnChange = [this](QObject*) { Changed(); };
    FraRundungen->OnChange = [this](QObject*) { Changed(); };

    IIKrRelativ->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        // Capped at 45 like the input's own limit, so a value of 60 would be stored as 45.
        FInfos->FormInfos().SetRelValue(std::min(IIKrRelativ->Value(), 45));
        Changed();
    };
    FIKrFest->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FInfos)
            return;
        // The fixed notch of the cross has no field of its own: it is kept in RundungA, in tenths
        // of a millimetre, within the same Rundungen object that FraRundungen edits. 12.5 mm is
        // stored as 125.
        FInfos->Rundungen().SetRundungA(MmToZehntel(FIKrFest->Value()));
        Changed();
    };
    QObject::connect(RBKrRelativ, &QRadioButton::clicked, this, [this] { KreuzArtClick(true); });
    QObject::connect(RBKrFest, &QRadioButton::clicked, this, [this] { KreuzArtClick(false); });
}

TFraPPFormInfo::~TFraPPFormInfo()
{
    // The child widgets outlive this body, as the QWidget destructor deletes them. With both
    // fields set this way, the handlers that test them return early. The infos are let go, not
    // deleted.
    FUpdating = true;
    FInfos = nullptr;
}

void TFraPPFormInfo::CreateKreuzPage()
{
    MakeLabel(TSKreuz, QStringLiteral("Einbuchtung:"), 8, 8, 120);
    RBKrRelativ = MakeRadio(TSKreuz, QStringLiteral("Relativ:"), 16, 34, 90);
    PnKrRelativ = MakePanel(TSKreuz, 110, 30, 280, 28);
    IIKrRelativ = MakeIntInput(PnKrRelativ, 2, 2, 56, 0, 45);
    MakeLabel(PnKrRelativ, QStringLiteral("% der kürzeren Seite"), 64, 6, 200);
    RBKrFest = MakeRadio(TSKreuz, QStringLiteral("Fest:"), 16, 66, 90);
    PnKrFest = MakePanel(TSKreuz, 110, 62, 280, 28);
    FIKrFest = MakeMmInput(PnKrFest, 2, 2, 64, 0, 30, 1);
    MakeLabel(PnKrFest, QStringLiteral("mm"), 70, 6, 30);
}

void TFraPPFormInfo::SetOnChanged(TNotify Value)
{
    // The form grid, the cross page and FraPolygonInfos report through Changed, which passes this
    // frame as sender. The three frames below get Value directly, which for FraRundungen replaces
    // the handler set in the constructor.
    FOnChanged = Value;
    FraRundungen->OnChange = Value;
    FraBuchtung->OnChange = Value;
    FraShapeInfos->OnChange = Value;
}

void TFraPPFormInfo::Changed()
{
    if (FOnChanged)
        FOnChanged(this);
}

void TFraPPFormInfo::SetInfos(TPassepartoutInfo* Infos)
{
    TFlagGuard guard(FUpdating);
    FInfos = Infos;
    // Each sub-frame is handed null as well, so none keeps a pointer into the previous infos.
    if (!Infos) {
        FraRundungen->SetInfos(nullptr, false);
        FraBuchtung->SetInfos(nullptr, false, false);
        FraPolygonInfos->SetInfos(nullptr, pptRechteck);
        FraShapeInfos->SetInfos(nullptr, eavNone);
        return;
    }
    const TPassepartoutTyp kind = Infos->PPTyp();
    BGFormUmriss->SetValue(reinterpret_cast<intptr_t>(Infos->PPForm()));
    FraRundungen->SetInfos(&Infos->Rundungen(), kind == pptRoundRect);
    FraBuchtung->SetInfos(&Infos->Buchtungen(), false, false);
    FraPolygonInfos->SetInfos(&Infos->FormInfos(), kind);
    // Tenths back to millimetres: 125 shows as 12.5.
    FIKrFest->SetValue(Infos->Rundungen().RundungA() / 10.0);
    const bool relativ = Infos->FormInfos().Relativ();
    (relativ ? RBKrRelativ : RBKrFest)->setChecked(true);
    // Setting a radio button by code does not emit clicked, so KreuzArtClick won't run and the
    // panels have to be switched here.
    PnKrRelativ->SetEnabled(relativ);
    PnKrFest->SetEnabled(!relativ);
    ApplyKind();
}

// Fills controls without setting FUpdating itself; both callers hold the guard, and a new caller
// must do so too, or the SetValue on the cross page could write back and report a change.
void TFraPPFormInfo::ApplyKind()
{
    if (!FInfos)
        return;
    const TPassepartoutTyp kind = FInfos->PPTyp();
    FraRundungen->ChangeTyp(kind == pptRoundRect);
    TMyTabSheet* sheet = nullptr;
    switch (kind) {
    case pptRoundRect:
    case pptAchteck: sheet = TSRundungen; break;
    case pptPolygon:
    case pptSternPoly:
    case pptSternKonkav:
    case pptSternWeihn:
        FraPolygonInfos->ChangeTyp(kind);
        sheet = TSPolygon;
        break;
    case pptKreuz1:
    case pptKreuz2:
    case pptKreuz3:
        // The cap applies to the display only: a stored 60 shows as 45 and stays 60 until the
        // input is edited.
        IIKrRelativ->SetValue(std::min(FInfos->FormInfos().RelValue(), 45));
        sheet = TSKreuz;
        break;
    case pptKissen:
    case pptZylinder: sheet = TSBuchtungen; break;
    case pptRectHKoncav:
    case pptRectVKoncav:
    case pptRectKoncav:
    case pptRectHKonvex:
    case pptRectVKonvex:
    case pptRectKonvex:
        // The adjust flags come from the chosen form while the values come from the infos, so this
        // frame is loaded here, after the form is known, and not in SetInfos.
        FraShapeInfos->SetInfos(&FInfos->ShapeInfos(), FInfos->PPForm()->GetAlterValues());
        sheet = TSShapeInfos;
        break;
    default: break;
    }
    if (sheet)
        PCAngaben->SetActivePage(sheet);
    // Kinds without a case above, such as pptRechteck, have nothing to adjust and hide the whole
    // page control.
    PCAngaben->setVisible(sheet != nullptr);
}

void TFraPPFormInfo::SelectForm(intptr_t Form)
{
    if (FUpdating || !FInfos || Form == BGFormUmriss->NoValue() || !Form)
        return;
    // The form is set first because ApplyKind reads the kind back from the infos.
    FInfos->SetPPForm(reinterpret_cast<const TPassepartoutForm*>(Form));
    {
        // The guard ends with this block, before Changed, so a listener is not called while
        // FUpdating is held here.
        TFlagGuard guard(FUpdating);
        ApplyKind();
    }
    Changed();
}

void TFraPPFormInfo::KreuzArtClick(bool Relativ)
{
    if (FUpdating || !FInfos)
        return;
    PnKrRelativ->SetEnabled(Relativ);
    PnKrFest->SetEnabled(!Relativ);
    // Only the choice is written; the percentage and the millimetre value both stay stored, so
    // switching back brings the earlier one into use again.
    FInfos->FormInfos().SetRelativ(Relativ);
    Changed();
}
