/*
 * Builds two widgets: a fill preview with an edit button, and a frame editor made of a shape list,
 * shape pages, border line and background. Both keep plain pointers to the objects they show and
 * write input straight into them, so those objects must outlive the binding. SetInfos binds the
 * frame editor and loads its controls while FUpdating is set, which keeps the signals raised by
 * loading from writing back or reaching OnChange. User input takes the other path: a handler
 * writes the value, then Changed reports what kind of change it was.
 */
#include "nutrition/ui/NWKFrameParts.h"

#include "fields/RahmenLinie.h"
#include "fills/Fuellungen.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/Canvas.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_Rundungen.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStackedWidget>

// Reads the fill from its box at each paint, so after a new or edited fill an update() is enough.
// FDoubleClickOnly decides which of the two mouse handlers reacts; the other one stays silent.
class TNWKFuellBox::TPreview : public QWidget
{
public:
    explicit TPreview(TNWKFuellBox* Box) : QWidget(Box), FBox(Box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        TCanvas canvas(&painter);
        TFillInfo::FillPaintBox(FBox->FFill, &canvas, Rect(0, 0, width(), height()));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && !FBox->FDoubleClickOnly && isEnabled())
            FBox->Click();
    }
    // Qt's default double-click handler calls mousePressEvent. This override does not, so a quick
    // second click in single-click mode does not open the editor again.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && FBox->FDoubleClickOnly && isEnabled())
            FBox->Click();
    }

private:
    TNWKFuellBox* FBox;
};

TNWKFuellBox::TNWKFuellBox(QWidget* Parent, int32_t X, int32_t Y, int32_t W, bool DoubleClickOnly)
    : QWidget(Parent), FDoubleClickOnly(DoubleClickOnly)
{
    setGeometry(Scaled(X, Y, W, 32));
    FPreview = new TPreview(this);
    // Unscaled, a box 200 wide gives a preview from 0 to 168 and a button from 172 to 198, which
    // leaves a gap of 4 and a right margin of 2.
    FPreview->setGeometry(0, 0, width() - ScaleDpi(32), height());
    FButton = new TImgSpeedBtn(this);
    FButton->Kind = bkColor;
    FButton->DefaultSize = dsImages18;
    FButton->setToolTip(QStringLiteral("Füllung bearbeiten"));
    FButton->setGeometry(width() - ScaleDpi(28), ScaleDpi(3), ScaleDpi(26), ScaleDpi(26));
    FButton->OnClick = [this](QObject*) { Click(); };
}

void TNWKFuellBox::SetFill(TFillInfo* Fill)
{
    FFill = Fill;
    FPreview->update();
}

void TNWKFuellBox::SetButtonEnabled(bool Value)
{
    FButton->setEnabled(Value);
}

// Returns false without a fill or when the editor is not confirmed. It neither checks the button
// nor calls OnEdited, so a direct caller has to report the change itself.
bool TNWKFuellBox::Edit()
{
    if (!FFill || !ExecuteFillEditor(FFill, nullptr))
        return false;
    FPreview->update();
    return true;
}

// A disabled button blocks clicks on the preview too, because both end here. OnEdited runs only
// after a confirmed edit.
void TNWKFuellBox::Click()
{
    if (FButton->isEnabled() && Edit() && OnEdited)
        OnEdited();
}

TNWKRahmenTeil::TNWKRahmenTeil(QWidget* Parent, int32_t X, int32_t Y) : QWidget(Parent)
{
    setGeometry(Scaled(X, Y, 396, 236));
    LbFormType = MakeLabel(this, QStringLiteral("Rahmenform:"), 0, 4, 90);
    CBFormType = new TDataComboBox(this);
    CBFormType->SetStyle(csDropDownList);
    CBFormType->setGeometry(Scaled(94, 0, 240, 22));
    // Each entry carries its form value in the object slot, so the list order is independent of
    // the enum. The change handler casts the value back, and SetInfos finds the entry by it.
    for (const auto& [caption, form] : {std::pair{u"Rechteck", ftRechteck},
                                        {u"Abgerundetes Rechteck", ftRoundRect},
                                        {u"Abgeflachtes Rechteck (Achteck)", ftAchteck},
                                        {u"Kissen (Ausbuchtung oben/unten)", ftKissen},
                                        {u"Zylinder (2D)", ftZylinder}})
        CBFormType->Items().AddObject(QString::fromUtf16(caption), reinterpret_cast<void*>(intptr_t(form)));
    PCRahmenform = new QStackedWidget(this);
    PCRahmenform->setGeometry(Scaled(0, 28, 300, 104));
    TSRechteck = new QWidget;
    TSRundungen = new QWidget;
    TSBuchtungen = new QWidget;
    for (QWidget* page : {TSRechteck, TSRundungen, TSBuchtungen})
        PCRahmenform->addWidget(page);
    FraRundungen = new TFraRundungen(TSRundungen);
    FraBuchtung = new TFraBuchtung(TSBuchtungen);

    CBRahmenlinie = new TMyCheckBox(this);
    CBRahmenlinie->setText(QStringLiteral("Rahmenlinie:"));
    CBRahmenlinie->setGeometry(Scaled(0, 140, 110, 20));
    PnRahmenlinie = MakePanel(this, 110, 134, 286, 34);
    MakeLabel(PnRahmenlinie, QStringLiteral("Dicke:"), 0, 8, 40);
    FIRahmenLDicke = MakeMmInput(PnRahmenlinie, 42, 5, 60, 0.1, 2, 0.1);
    MakeLabel(PnRahmenlinie, QStringLiteral("mm"), 106, 8, 24);
    MakeLabel(PnRahmenlinie, QStringLiteral("Farbe:"), 136, 8, 40);
    CBRahmenLFarbe = new TPelColorBox(PnRahmenlinie);
    CBRahmenLFarbe->setGeometry(Scaled(178, 2, 106, 30));
    FitOnResize(PnRahmenlinie);
    CBHintergrund = new TMyCheckBox(this);
    CBHintergrund->setText(QStringLiteral("Hintergrund:"));
    CBHintergrund->setGeometry(Scaled(0, 186, 110, 20));
    FuellBox = new TNWKFuellBox(this, 110, 180, 200);

    CBFormType->OnChange = [this](QObject*) {
        if (FUpdating || !FRahmen || CBFormType->ItemIndex() < 0)
            return;
        // The form is written first because SelectPage reads it back from the frame; the owner is
        // told last, when the page already fits.
        FRahmen->Form()->SetForm(TFormTyp(reinterpret_cast<intptr_t>(CBFormType->Data())));
        SelectPage();
        Changed(nraForm);
    };
    FraRundungen->OnChange = [this](QObject*) { Changed(nraRundungBuchtung); };
    FraBuchtung->OnChange = [this](QObject*) { Changed(nraRundungBuchtung); };
    connect(CBRahmenlinie, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating)
            return;
        PnRahmenlinie->SetEnabled(On);
        Changed(nraRahmenlinie);
    });
    FIRahmenLDicke->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FRahmen || !FRahmen->First())
            return;
        FRahmen->First()->SetDicke(MmToZehntel(FIRahmenLDicke->Value()));
        Changed(nraDicke);
    };
    // The Changed parameter hides the member function of that name; it only passes on the picker's
    // result. The colour reaches the line in OnChanged below.
    CBRahmenLFarbe->OnBtnClick = [](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
    };
    CBRahmenLFarbe->OnChanged = [this](QObject*) {
        if (FUpdating || !FRahmen || !FRahmen->First())
            return;
        FRahmen->First()->SetFarbe(CBRahmenLFarbe->GetGPColor());
        Changed(nraFarbe);
    };
    connect(CBHintergrund, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating || !FHintergrund)
            return;
        FHintergrund->SetDoFill(On);
        FuellBox->SetButtonEnabled(On);
        // an empty fill switched on asks for its content at once; a cancel leaves it on and empty
        if (On && FHintergrund->NoFilling())
            FuellBox->Edit();
        // Edit repaints only after OK, but the switch alone already changes the fill, so the
        // preview is refreshed in every case.
        FuellBox->Preview()->update();
        Changed(nraHintergrund);
    });
    FuellBox->OnEdited = [this] { Changed(nraHintergrund); };
}

// The positions and widths repeat those set in the constructor; change both together, or the rows
// jump on the first resize.
void TNWKRahmenTeil::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // captions whole, what follows them beside them
    FitRow({{LbFormType, 0, 4, 90}, {CBFormType, 94, 0, 240, 150}}, width());
    FitRow({{CBRahmenlinie, 0, 140, 110}, {PnRahmenlinie, 110, 134, 286, 200}}, width());
}

// Rahmen and Hintergrund must not be null, as both are dereferenced at once. The line may be
// missing; its thickness and colour controls then keep their previous values.
void TNWKRahmenTeil::SetInfos(TRahmenInfos* Rahmen, bool Rahmenlinie, TFillInfo* Hintergrund)
{
    TLadeFlag loading(FUpdating);
    FRahmen = Rahmen;
    FHintergrund = Hintergrund;
    FraRundungen->SetInfos(&Rahmen->Form()->Rundungen(), true);
    FraBuchtung->SetInfos(&Rahmen->Form()->Buchtungen(), true, true);
    CBFormType->SetItemIndex(
        CBFormType->Items().IndexOfObject(reinterpret_cast<void*>(intptr_t(Rahmen->Form()->Form()))));
    SelectPage();
    CBRahmenlinie->setChecked(Rahmenlinie);
    // The toggled handler returns early while loading, so the enabled state has to be set here by
    // hand; the same goes for the fill button below.
    PnRahmenlinie->SetEnabled(Rahmenlinie);
    if (const TRLinienInfo* linie = Rahmen->First()) {
        FIRahmenLDicke->SetValue(linie->Dicke() / 10.0);
        CBRahmenLFarbe->SetGPColor(linie->Farbe());
    }
    CBHintergrund->setChecked(Hintergrund->DoFill());
    FuellBox->SetFill(Hintergrund);
    FuellBox->SetButtonEnabled(Hintergrund->DoFill());
}

// Five forms share three pages. The rounded rectangle and the octagon use the same one, and
// ChangeTyp tells it which is meant: true for rounded, false for the octagon.
void TNWKRahmenTeil::SelectPage()
{
    if (!FRahmen)
        return;
    switch (FRahmen->Form()->Form()) {
    case ftRechteck:
        PCRahmenform->setCurrentWidget(TSRechteck);
        break;
    case ftRoundRect:
    case ftAchteck:
        FraRundungen->ChangeTyp(FRahmen->Form()->Form() == ftRoundRect);
        PCRahmenform->setCurrentWidget(TSRundungen);
        break;
    case ftKissen:
    case ftZylinder:
        PCRahmenform->setCurrentWidget(TSBuchtungen);
        break;
    default:
        break;
    }
}

// The sub-frames' handlers have no loading check of their own and rely on the one here.
void TNWKRahmenTeil::Changed(TNWKRahmenAenderung Art)
{
    if (!FUpdating && OnChange)
        OnChange(Art);
}
