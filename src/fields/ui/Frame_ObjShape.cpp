/*
 * Lets the user pick the outline of a shape field from a grid of thumbnails and tune the adjust
 * values of that outline below it. SetInfos loads a field into both controls while FUpdating is
 * set. A pick then goes through SelectForm, which writes to the field at once, resets its paths
 * and reports through OnShapeChanged. Only the field's pointer is kept, so the field must stay
 * alive until SetInfos replaces it.
 */
#include "fields/ui/Frame_ObjShape.h"

#include "controls/BitmapGrid.h"
#include "fields/FeldShape.h"
#include "fields/ui/Frame_Shape.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"
#include "shapes/GdiPExtDraw.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtWidgets/QScrollBar>

TFraObjShape::TFraObjShape(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(420), ScaleDpi(420));
    FGBOuterForm = new TPelGroupBox(this);
    FGBOuterForm->setTitle(QStringLiteral("Umriss der äußeren Form:"));
    FGBOuterForm->setGeometry(Scaled(0, 0, 420, 256));
    FBGOuterForm = new TBitmapGrid(FGBOuterForm);
    FBGOuterForm->SetDefaultColWidth(40);
    FBGOuterForm->SetDefaultRowHeight(40);
    FBGOuterForm->SetFixedCols(0);
    FBGOuterForm->SetFixedRows(0);
    FBGOuterForm->SetGridLineWidth(0);
    FBGOuterForm->SetOptions(0);
    FBGOuterForm->SetScrollBars(ssVertical);
    FBGOuterForm->setGeometry(Scaled(8, 20, 404, 228));
    FBGOuterForm->OnDrawCell = [](TBitmapGrid* Sender, int32_t, int32_t, intptr_t Value, const TRect& Rect,
                                  TGridDrawState) {
        // The cell value is the form's enum number, the same one SelectForm casts back.
        if (ShapeThumbnails && Sender->Canvas())
            ShapeThumbnails->DrawClipForm(Sender->Canvas(), Rect, int32_t(Value));
    };
    FBGOuterForm->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Value) { SelectForm(Value); };

    FGBOFAnpassungen = new TPelGroupBox(this);
    FGBOFAnpassungen->setTitle(QStringLiteral("Anpassungen:"));
    FGBOFAnpassungen->setGeometry(Scaled(0, 260, 420, 160));
    FFraOFShape = new TFraShape(FGBOFAnpassungen);
    FFraOFShape->setObjectName(QStringLiteral("FraOFShape"));
    FFraOFShape->move(ScaleDpi(10), ScaleDpi(16));
    FFraOFShape->OnChange = [this](QObject*) {
        if (FFeld) {
            FFeld->ResetPaths();
            FFeld->ResetTextChars();
        }
        if (OnShapeChanged)
            OnShapeChanged(this);
    };
}

void TFraObjShape::SetInfos(TFeldShape* Feld)
{
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    // FFilled is set only when thumbnails exist, so a call that comes too early leaves the filling
    // to a later one.
    if (!FFilled && ShapeThumbnails) {
        // The columns that fit beside the vertical scroll bar.
        const int32_t client = FBGOuterForm->width() - 2 * FBGOuterForm->frameWidth() -
                               FBGOuterForm->verticalScrollBar()->sizeHint().width();
        // A client width of 385 with columns of 40 gives 9 columns; std::max keeps one column when
        // the width is below 40.
        FBGOuterForm->SetColCount(std::max(1, client / FBGOuterForm->DefaultColWidth()));
        ShapeThumbnails->FillClipForms([this](const TIntegerDynArray& Values) { FBGOuterForm->Fill(Values); });
        FFilled = true;
    }
    if (!Feld)
        return;
    TGPExtPolygons* polygons = Feld->OFPolygons();
    FFraOFShape->SetInfos(polygons->PolygonInfos(), polygons->GetAlterValues());
    FBGOuterForm->SetValue(Feld->OuterForm());
    ShowAdjust();
}

void TFraObjShape::ShowAdjust()
{
    const bool adjust = FFeld && FFeld->OFPolygons()->GetAlterValues() != eavNone;
    FGBOFAnpassungen->SetEnabled(adjust);
    FFraOFShape->setVisible(adjust);
}

void TFraObjShape::SelectForm(intptr_t Form)
{
    // FUpdating stops the SetValue in SetInfos from writing back to the field. The range test must
    // precede the cast to the enum.
    if (FUpdating || !FFeld || Form < esfRectangle || Form >= esfMaxForm)
        return;
    FFeld->SetOuterForm(TGPExtShapeForm(Form));
    FFeld->ResetPaths();
    // Both calls need the new form's alter values, so they follow SetOuterForm.
    ShowAdjust();
    FFraOFShape->UpdateProperties(FFeld->OFPolygons()->GetAlterValues());
    if (OnShapeChanged)
        OnShapeChanged(this);
}
