/*
 * Edits a symbol shape on a working copy, FShapeInfo, in one form that is kept and reused between
 * calls. Execute loads the caller's shape into the copy, runs the form and assigns the copy back
 * only on mrYes. In between, each control's handler writes its value into the copy and calls
 * ShapeChanged, which repaints the preview and the fill box from it. FLoading is the shared lock
 * that lets code set the controls without their handlers taking this for user input.
 */
#include "fields/ui/DlgShapeInfo.h"

#include "controls/BitmapGrid.h"
#include "controls/DlgColors.h"
#include "fields/ShapeStuff.h"
#include "fields/ui/RahmenDlgParts.h"
#include "fills/PatternFills.h"
#include "fills/ui/ExpandBox.h"
#include "fills/ui/PatternFillFrm.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "graphics/LineStyleBox.h"
#include "graphics/ui/LineStyleBox_Box.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "properties/FeldDlgBasis.h"
#include "properties/FrameLayout.h"
#include "shapes/GdiPExtShapeForms.h"
#include "shapes/GdiPExtThumbnails.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

namespace {

// Owns the only form. It has no parent widget that would delete it, so it lives until FreeInstance
// or the end of the program, and Qt needs its QApplication for as long as a widget exists.
std::unique_ptr<TDlgShapeInfo>& ShapeInfoForm()
{
    static std::unique_ptr<TDlgShapeInfo> form;
    return form;
}

// Checked anew on each call: the shared thumbnails are used as soon as they exist, and the private
// set is built only when first needed without them.
const TGPPolygonBitmaps& ShapeInfoThumbnails()
{
    if (ShapeThumbnails)
        return *ShapeThumbnails;
    static const TGPPolygonBitmaps own;
    return own;
}

} // namespace

std::function<int32_t(TDlgShapeInfo* Dialog)> TDlgShapeInfo::RunModal = [](TDlgShapeInfo* Dialog) {
    return Dialog->exec();
};

TDlgShapeInfo::TDlgShapeInfo() : FShapeInfo(std::make_unique<TShapeInfo>())
{
    setWindowTitle(QStringLiteral("Informationen zum Shape"));
    setProperty("HelpContext", HelpCtx::ShapeInfo);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(600), ScaleDpi(420));

    BGForms = new TBitmapGrid(this);
    SetScaledGeometry(BGForms, 8, 8, 300, 404);
    BGForms->SetScrollBars(ssVertical);
    BGForms->SetDefaultColWidth(ScaleDpi(40));
    BGForms->SetDefaultRowHeight(ScaleDpi(40));
    // Takes 20 off for the scroll bar: unscaled, (300 - 20) / 40 gives 7 columns. The lower bound
    // keeps at least one.
    BGForms->SetColCount(std::max(1, (ScaleDpi(300) - ScaleDpi(20)) / ScaleDpi(40)));
    ShapeInfoThumbnails().FillClipForms([this](const TIntegerDynArray& Values) { BGForms->Fill(Values); });
    BGForms->OnDrawCell = [](TBitmapGrid* G, int32_t, int32_t, intptr_t Value, const TRect& Rect, TGridDrawState) {
        ShapeInfoThumbnails().DrawClipForm(G->Canvas(), Rect, int32_t(Value));
    };
    BGForms->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Value) {
        // The cell value is the shape form's own number, so a negative one has no form to cast to.
        if (FLoading || Value < 0)
            return;
        FShapeInfo->SetShapeForm(TGPExtShapeForm(Value));
        ShapeChanged();
    };

    MakeLabel(this, QStringLiteral("Breite:"), 320, 12, 50);
    FIWidth = MakeRahmenFloatInput(this, 2.0, 200.0, 1.0, 372, 8);
    MakeLabel(this, QStringLiteral("Höhe:"), 320, 40, 50);
    FIHeight = MakeRahmenFloatInput(this, 2.0, 200.0, 1.0, 372, 36);
    BtnSquare = new TImgSpeedBtn(this);
    BtnSquare->SetGroupIndex(1);
    BtnSquare->SetAllowAllUp(true);
    SetScaledGeometry(BtnSquare, 448, 20, 24, 24);
    MakeLabel(this, QStringLiteral("Drehung:"), 320, 68, 50);
    FIAngle = MakeRahmenFloatInput(this, -180.0, 180.0, 1.0, 372, 64);

    auto* farben = new QGroupBox(QStringLiteral("Farben:"), this);
    SetScaledGeometry(farben, 316, 94, 236, 92);
    MakeLabel(farben, QStringLiteral("Füllung:"), 8, 22, 70);
    EBFill = new TExpandBox(farben);
    SetScaledGeometry(EBFill, 80, 18, 148, 26);
    MakeLabel(farben, QStringLiteral("Umrahmung:"), 8, 58, 70);
    LSBLine = new TLineStyleBox(farben);
    SetScaledGeometry(LSBLine, 80, 54, 148, 26);

    PBPreview = new TPaintBox(this, [this](QPainter& Painter) { PaintPreview(Painter); });
    SetScaledGeometry(PBPreview, 316, 194, 236, 180);

    const TEditorButtons buttons = MakeEditorButtons(this, 326, 384, HelpCtx::ShapeInfo);
    BtnUebernehmen = buttons.Uebernehmen;
    BtnVerwerfen = buttons.Verwerfen;
    BtnHilfe = buttons.Hilfe;

    FIWidth->OnChangeValue = [this](QObject*) { SizeChanged(true); };
    FIHeight->OnChangeValue = [this](QObject*) { SizeChanged(false); };
    FIAngle->OnChangeValue = [this](QObject*) {
        if (FLoading)
            return;
        FShapeInfo->SetAngle(float(FIAngle->Value()));
        ShapeChanged();
    };
    BtnSquare->OnClick = [this](QObject*) { SquareClick(); };
    LSBLine->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, this);
    };
    LSBLine->OnChanged = [this](QObject*) {
        if (FLoading)
            return;
        LSBLine->GetInfos(FShapeInfo->Line());
        ShapeChanged();
    };
    EBFill->OnDraw = [this](QWidget*, TCanvas* Canvas, const TRect& Rect) {
        FShapeInfo->Fill()->DrawInfoBox(Canvas, Rect);
    };
    EBFill->OnOpen = [this](QWidget*) { OpenFillBox(); };
}

TDlgShapeInfo::~TDlgShapeInfo() = default;

TDlgShapeInfo* TDlgShapeInfo::Instance()
{
    // The constructor is private, which std::make_unique could not reach; hence the plain new. The
    // destructor is private too, and the header makes std::default_delete a friend so that the
    // pointer can delete the form.
    if (!ShapeInfoForm())
        ShapeInfoForm().reset(new TDlgShapeInfo());
    return ShapeInfoForm().get();
}

void TDlgShapeInfo::FreeInstance()
{
    // Pointers obtained from Instance earlier are invalid after this; the next Instance call
    // builds a new form.
    ShapeInfoForm().reset();
}

bool TDlgShapeInfo::Execute(TShapeInfo* ShapeInfo, bool CanMultiColor)
{
    if (!ShapeInfo)
        return false;
    TDlgShapeInfo* dlg = Instance();
    dlg->Load(*ShapeInfo);
    // The form still holds the value of the previous call, and OpenFillBox passes it to the
    // pop-up, so it must be set before the form runs.
    dlg->FCanMultiColor = CanMultiColor;
    if (RunModal(dlg) != mrYes)
        return false;
    ShapeInfo->Assign(*dlg->FShapeInfo);
    return true;
}

void TDlgShapeInfo::Load(const TShapeInfo& Source)
{
    // Holds to the end of the method. Without it, a handler running at FIWidth's SetValue could
    // find BtnSquare still down from the previous shape and overwrite the height just loaded with
    // the width.
    TFlagGuard guard(FLoading);
    FShapeInfo->Assign(Source);
    // The shape counts in tenths of the unit shown: a stored 125 appears as 12.5, and SizeChanged
    // multiplies by 10 on the way back.
    FIWidth->SetValue(FShapeInfo->Width() / 10.0);
    FIHeight->SetValue(FShapeInfo->Height() / 10.0);
    FIAngle->SetValue(FShapeInfo->Angle());
    BtnSquare->SetDown(FShapeInfo->Square());
    BtnSquare->SetCaption(FShapeInfo->Square() ? QStringLiteral("=") : QStringLiteral("≠"));
    BGForms->SetValue(intptr_t(FShapeInfo->ShapeForm()));
    LSBLine->SetInfos(FShapeInfo->Line());
    ShapeChanged();
}

void TDlgShapeInfo::SizeChanged(bool Width)
{
    if (FLoading)
        return;
    TFloatInput* typed = Width ? FIWidth : FIHeight;
    TFloatInput* other = Width ? FIHeight : FIWidth;
    const float value = float(typed->Value() * 10.0);
    Width ? FShapeInfo->SetWidth(value) : FShapeInfo->SetHeight(value);
    // With the lock down, typing 12.5 in either field stores 125 for both width and height. The
    // guard stops the other field's SetValue from entering SizeChanged again.
    if (BtnSquare->Down()) {
        TFlagGuard guard(FLoading);
        other->SetValue(typed->Value());
        Width ? FShapeInfo->SetHeight(value) : FShapeInfo->SetWidth(value);
    }
    ShapeChanged();
}

void TDlgShapeInfo::SquareClick()
{
    const bool down = BtnSquare->Down();
    FShapeInfo->SetSquare(down);
    // The width wins when the lock closes: 30 by 50 becomes 30 by 30, stored as 300. Opening it
    // leaves both sizes alone.
    if (down) {
        TFlagGuard guard(FLoading);
        FIHeight->SetValue(FIWidth->Value());
        FShapeInfo->SetHeight(float(FIWidth->Value() * 10.0));
    }
    BtnSquare->SetCaption(down ? QStringLiteral("=") : QStringLiteral("≠"));
    ShapeChanged();
}

void TDlgShapeInfo::OpenFillBox()
{
    TFrmPatternFill* popup = FrmPatternFill();
    if (popup->isVisible())
        return;
    const auto enable = [this, popup] {
        const bool multi = FShapeInfo->Fill()->FillType() == pftMultiColor;
        popup->CheckBox1()->setEnabled(multi);
        // The order can be turned only for a multicolour fill that blends from the centre and does
        // not use random colours.
        popup->CheckBox2()->setEnabled(multi && FShapeInfo->BlendCenter() && !FShapeInfo->Fill()->RandomColors());
    };
    popup->ShowAt(
        EBFill, FShapeInfo->Fill(),
        [this, popup, enable](QObject*) {
            // Both ticks are stored before enable runs, because enable reads BlendCenter from the
            // shape.
            FShapeInfo->SetBlendCenter(popup->CheckBox1()->isChecked());
            FShapeInfo->SetBlendReverse(popup->CheckBox2()->isChecked());
            enable();
            ShapeChanged();
        },
        FCanMultiColor, true, QString());
    // Brackets the setup of the two boxes. A change callback running between the two setChecked
    // calls would store the old tick of CheckBox2 as BlendReverse.
    popup->SetChanging(true);
    popup->CheckBox1()->setText(QStringLiteral("von innen heraus"));
    popup->CheckBox1()->setChecked(FShapeInfo->BlendCenter());
    popup->CheckBox2()->setText(QStringLiteral("Reihenfolge drehen"));
    popup->CheckBox2()->setChecked(FShapeInfo->BlendReverse());
    enable();
    popup->CheckBox1()->show();
    popup->CheckBox2()->show();
    popup->SetChanging(false);
}

void TDlgShapeInfo::ShapeChanged()
{
    PBPreview->update();
    EBFill->update();
}

void TDlgShapeInfo::PaintPreview(QPainter& painter)
{
    painter.fillRect(PBPreview->rect(), Qt::white);
    TGPGraphics g(&painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // Keeps 10 pixels free on each side, so an area of 236 by 180 leaves 216 by 160 for the shape.
    const QRect r = PBPreview->rect().adjusted(10, 10, -10, -10);
    FShapeInfo->Draw(&g, TGPRectF{float(r.x()), float(r.y()), float(r.width()), float(r.height())}, false);
}
