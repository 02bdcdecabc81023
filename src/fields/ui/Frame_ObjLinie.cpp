/*
 * Builds the editor for a line field and keeps its controls and the field in step. SetInfos copies
 * the field's values into the controls while FUpdating is set. After that each edit handler tests
 * FUpdating and FFeld, writes one property to the field, repaints the motif list where its
 * previews depend on that property, and raises OnLinieChanged or OnMusterChanged. The controls
 * talk in millimetres and percent, while the field keeps its thickness in tenths of a millimetre.
 */
#include "fields/ui/Frame_ObjLinie.h"

#include "fields/FeldLinie.h"
#include "fields/ui/FrameParts.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace {

// Position and size are design units that Scaled converts. Both colour boxes share one handler
// without captures; RequestColor edits Color and Alpha through the references, and its result
// tells the blend whether to take them over.
TColorBlend* LinieBlend(QWidget* Parent, int32_t X, int32_t Y)
{
    auto* blend = new TColorBlend(Parent);
    blend->ReadState();
    blend->setGeometry(Scaled(X, Y, 300, 34));
    const THCBBtnClick request = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    blend->OnColorBox1Click = request;
    blend->OnColorBox2Click = request;
    return blend;
}

} // namespace

TFraObjLinie::TFraObjLinie(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

// The field is not owned and so is just let go. The child controls are deleted by the base class
// after this body; a null FFeld and a set FUpdating are what the edit handlers test first, so a
// late notification ends there.
TFraObjLinie::~TFraObjLinie()
{
    FFeld = nullptr;
    FUpdating = true;
}

// Controls come first and handlers last, so that setting ranges, styles and list entries here
// raises nothing.
void TFraObjLinie::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(330));

    GBLinie = new TPelGroupBox(this);
    GBLinie->setTitle(QStringLiteral(" Linie / Hintergrund: "));
    GBLinie->setGeometry(Scaled(4, 4, 432, 124));
    RBRahmen = MakeRadio(GBLinie, QStringLiteral("Rahmen"), 12, 22, 100);
    RBHLinie = MakeRadio(GBLinie, QStringLiteral("Horizontal"), 120, 22, 100);
    RBVLinie = MakeRadio(GBLinie, QStringLiteral("Vertikal"), 228, 22, 100);
    MakeLabel(GBLinie, QStringLiteral("Dicke: "), 12, 54, 50);
    FIDicke = new TFloatInput(GBLinie);
    FIDicke->setGeometry(Scaled(66, 50, 70, 22));
    FIDicke->SetAutoRange(false);
    FIDicke->SetWrap(false);
    FIDicke->SetShowScrollbar(false);
    FIDicke->SetPrecision(2);
    FIDicke->SetIncrement(1);
    FIDicke->SetMin(0);
    FIDicke->SetMax(50);
    MakeLabel(GBLinie, QStringLiteral("mm"), 140, 54, 30);
    CBFarbe = LinieBlend(GBLinie, 12, 80);

    CBMuster = new TMyCheckBox(this);
    CBMuster->setText(QStringLiteral("Muster:"));
    CBMuster->setGeometry(Scaled(12, 134, 120, 20));

    PnMuster = MakePanel(this, 4, 156, 432, 170);
    CBMusterType = new TMyComboBox(PnMuster);
    CBMusterType->SetStyle(csOwnerDrawFixed);
    CBMusterType->SetItemHeight(22);
    CBMusterType->setGeometry(Scaled(8, 4, 200, 28));
    // The entries are empty because DrawMusterItem paints them. Their position counts, though:
    // SetInfos uses the motif value as item index and CBMusterTypeChange casts the index back, so
    // list and enum must run in the same order.
    for (int32_t i = mtKeins; i <= mtSchraeg2; ++i)
        CBMusterType->Items().Add(QString());
    CBMusterType->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawMusterItem(CBMusterType->Canvas(), Index, Rect, (State & odSelected) != 0);
    };
    CBMusterFarbe = LinieBlend(PnMuster, 8, 36);
    CBOhneHintergrund = new TMyCheckBox(PnMuster);
    CBOhneHintergrund->setText(QStringLiteral("Ohne Hintergrund"));
    CBOhneHintergrund->setGeometry(Scaled(220, 8, 200, 20));
    MakeLabel(PnMuster, QStringLiteral("Dicke in % der Liniendicke:"), 8, 80, 220);
    IIMusterDicke = MakeIntInput(PnMuster, 236, 76, 64, 10, 100, 10);
    // Length and spacing sit on a panel of their own so that EnableMuster can switch them off
    // together when no motif is chosen.
    PnMuster2 = MakePanel(PnMuster, 0, 104, 432, 60);
    MakeLabel(PnMuster2, QStringLiteral("Länge in % der Musterdicke:"), 8, 6, 220);
    IIMusterLaenge = MakeIntInput(PnMuster2, 236, 2, 64, 10, 400, 10);
    MakeLabel(PnMuster2, QStringLiteral("Abstand in % der Musterdicke:"), 8, 34, 220);
    IIMusterAbstand = MakeIntInput(PnMuster2, 236, 30, 64, 10, 400, 10);

    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegeben Wert muss"));

    // The two arrays are paired by position. The kind is copied into each lambda because the
    // arrays are gone once this method returns.
    const TLinienType typen[] = {ltRahmen, ltHLinie, ltVLinie};
    TMyRadioButton* radios[] = {RBRahmen, RBHLinie, RBVLinie};
    for (int32_t i = 0; i < 3; ++i)
        QObject::connect(radios[i], &QRadioButton::clicked, this, [this, typ = typen[i]] { LinienTypeClick(typ); });
    FIDicke->OnChangeValue = [this](QObject*) { FIDickeChangeValue(); };
    CBFarbe->OnChange = [this](QObject*) { CBFarbeChange(); };
    QObject::connect(CBMuster, &QCheckBox::clicked, this, [this] { CBMusterClick(); });
    CBMusterType->OnChange = [this](QObject*) { CBMusterTypeChange(); };
    CBMusterFarbe->OnChange = [this](QObject*) { CBMusterFarbeChange(); };
    QObject::connect(CBOhneHintergrund, &QCheckBox::clicked, this, [this] { CBOhneHintergrundClick(); });
    // The three percent inputs share one handler, which recognises the sender by the captured
    // pointer.
    for (TIntInput* input : {IIMusterDicke, IIMusterLaenge, IIMusterAbstand})
        input->OnChangeValue = [this, input](QObject*) { MusterValueChange(input); };
    // The list type is spelled out because the float and integer inputs have different pointer
    // types, from which no common element type could be deduced.
    for (TCustomInput* input : std::initializer_list<TCustomInput*>{FIDicke, IIMusterDicke, IIMusterLaenge,
                                                                      IIMusterAbstand}) {
        // Typing is just reported to the owner here; the field is written later, by the
        // OnChangeValue handlers.
        input->OnChangeText = [this](QObject*) {
            if (!FUpdating && OnChangeInput)
                OnChangeInput(this);
        };
        input->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
            RangeError(Min, Max);
        };
    }
}

// A null Feld leaves the controls as they were and merely detaches them, since the edit handlers
// return without a field.
void TFraObjLinie::SetInfos(TFeldLinie* Feld)
{
    const TLadeFlag loading(FUpdating);
    FFeld = Feld;
    if (!FFeld)
        return;
    TMyRadioButton* radios[] = {RBRahmen, RBHLinie, RBVLinie};
    // The kind serves as index, so this array must follow the order of the TLinienType values.
    radios[FFeld->LinienType()]->setChecked(true);
    // Tenths of a millimetre become millimetres: a stored 25 is shown as 2.5.
    FIDicke->SetValue(FFeld->Dicke() / 10.0);
    CBFarbe->SetColorInfo(FFeld->HFuellung());
    CBMuster->setChecked(FFeld->Muster());
    CBMusterType->SetItemIndex(FFeld->MusterType());
    // The box says "without background", so it shows the opposite of the stored flag.
    CBOhneHintergrund->setChecked(!FFeld->Hintergrund());
    IIMusterDicke->SetValue(FFeld->MusterDicke());
    IIMusterLaenge->SetValue(FFeld->MusterLaenge());
    IIMusterAbstand->SetValue(FFeld->MusterAbstand());
    CBMusterFarbe->SetColorInfo(FFeld->MFuellung());
    // This has to come last, because it reads the check box and the motif list instead of the
    // field.
    EnableMuster();
}

// With the box ticked and mtKeins selected, the motif list, colour and thickness can be used while
// length and spacing stay disabled. Call it after a change to either control.
void TFraObjLinie::EnableMuster()
{
    PnMuster->SetEnabled(CBMuster->isChecked());
    CBMusterFarbe->SetEnabled(CBMuster->isChecked());
    PnMuster2->SetEnabled(CBMuster->isChecked() && CBMusterType->ItemIndex() > mtKeins);
}

// Index is the motif to preview, not the one the field uses. The line itself is painted by the
// field with its present colours and thickness, which is why handlers that change those call
// CBMusterType->update().
void TFraObjLinie::DrawMusterItem(TCanvas* Canvas, int32_t Index, const TRect& Rect, bool Selected) const
{
    if (!Canvas || Index < mtKeins || Index > mtSchraeg2)
        return;
    QPainter* painter = Canvas->Handle();
    const QRect cell(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    painter->save();
    painter->setPen(QPen(Selected ? Qt::black : Qt::white, 1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // both are pulled in to stay within the cell.
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    painter->restore();
    if (!FFeld)
        return;
    // One pixel less on each side keeps the line off the selection frame.
    const TRect inner{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
    TMyGraphics g(Canvas, false, true);
    const TGPRectF r = MakeRect(inner);
    FFeld->PaintHorzLine(&g, r, r, TMusterType(Index), false, false);
}

void TFraObjLinie::LinieChanged()
{
    if (OnLinieChanged)
        OnLinieChanged(this);
}

void TFraObjLinie::MusterChanged()
{
    if (OnMusterChanged)
        OnMusterChanged(this);
}

void TFraObjLinie::LinienTypeClick(int32_t Typ)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetLinienType(TLinienType(Typ));
    LinieChanged();
}

// The value is converted to tenths, so 2.5 mm is stored as 25. The test casts to float just as the
// call to SetDicke does; comparing an uncast double could report a difference that is mere
// rounding.
void TFraObjLinie::FIDickeChangeValue()
{
    // leaving the input confirms it again: an unchanged thickness raises nothing
    if (FUpdating || !FFeld || float(FIDicke->Value() * 10.0) == FFeld->Dicke())
        return;
    FFeld->SetDicke(float(FIDicke->Value() * 10.0));
    CBMusterType->update();
    LinieChanged();
}

void TFraObjLinie::CBFarbeChange()
{
    // The blend notifies while it is loaded too.
    if (FUpdating || !FFeld || !isVisible())
        return;
    // Starting from the field's own fill keeps whatever GetColorInfo does not set. ciUsed is put
    // back afterwards, so choosing a colour cannot switch the fill on or off.
    TColorInfo info = FFeld->HFuellung();
    const bool used = info.ciUsed;
    CBFarbe->GetColorInfo(info);
    info.ciUsed = used;
    FFeld->SetHFuellung(info);
    if (CBMuster->isChecked())
        CBMusterType->update();
    LinieChanged();
}

void TFraObjLinie::CBMusterClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetMuster(CBMuster->isChecked());
    EnableMuster();
    // CBFarbeChange skips the repaint while the motif is off, so the previews catch up with the
    // line colour here.
    if (CBMuster->isChecked())
        CBMusterType->update();
    MusterChanged();
}

// An index outside the motif range, such as -1 for no selection, is ignored. EnableMuster runs
// after the choice because moving to or from mtKeins changes whether length and spacing apply.
void TFraObjLinie::CBMusterTypeChange()
{
    if (FUpdating || !FFeld)
        return;
    const int32_t index = CBMusterType->ItemIndex();
    if (index < mtKeins || index > mtSchraeg2)
        return;
    FFeld->SetMusterType(TMusterType(index));
    EnableMuster();
    MusterChanged();
}

void TFraObjLinie::CBMusterFarbeChange()
{
    // isVisible() is also false when a parent is hidden, so notifications from a blend on a page
    // that is not showing do not reach the field.
    if (FUpdating || !FFeld || !isVisible())
        return;
    TColorInfo info = FFeld->MFuellung();
    const bool used = info.ciUsed;
    CBMusterFarbe->GetColorInfo(info);
    info.ciUsed = used;
    FFeld->SetMFuellung(info);
    CBMusterType->update();
    MusterChanged();
}

void TFraObjLinie::CBOhneHintergrundClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetHintergrund(!CBOhneHintergrund->isChecked());
    CBMusterType->update();
    MusterChanged();
}

// An input that is neither thickness nor length is taken to be the spacing, both when reading and
// when writing; a fourth input would need its own branch in both places. A value equal to the
// stored one raises nothing.
void TFraObjLinie::MusterValueChange(TIntInput* Input)
{
    if (FUpdating || !FFeld)
        return;
    const int32_t value = Input->Value();
    const int32_t stored = Input == IIMusterDicke    ? FFeld->MusterDicke()
                           : Input == IIMusterLaenge ? FFeld->MusterLaenge()
                                                     : FFeld->MusterAbstand();
    if (value == stored)
        return;
    if (Input == IIMusterDicke)
        FFeld->SetMusterDicke(value);
    else if (Input == IIMusterLaenge)
        FFeld->SetMusterLaenge(value);
    else
        FFeld->SetMusterAbstand(value);
    CBMusterType->update();
    MusterChanged();
}

void TFraObjLinie::RangeError(const QString& MinValue, const QString& MaxValue)
{
    MsgRangeError->ExecuteParams(QStringList{MinValue, MaxValue});
}
