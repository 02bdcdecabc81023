/*
 * Builds one stacked page per family of form kinds and moves values between those pages and the
 * field being shown. SetInfos copies the field into the controls while FUpdating is set, and
 * handlers that loading could trigger return early on that flag. A user's edit goes straight into
 * the field, then ends in Relayout, which also resets the laid-out text, or in FormChanged alone
 * when just colours or the line style changed. ApplyFormKind picks the page for the current kind,
 * and runs both on loading and after a new choice in the kind list. Lengths are shown in
 * millimetres but held in the field as tenths, so loading divides by 10 and InputChange multiplies
 * by 10.
 */
#include "fields/ui/Frame_ObjForm.h"

#include "fields/FeldForm.h"
#include "fields/ui/FrameParts.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "graphics/Typen.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_Buchtung.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_PolygonInfos.h"
#include "properties/Frame_Rundungen.h"
#include "properties/Frame_TextInfos.h"
#include "text/TextInfo.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

#include <algorithm>

namespace {

// Takes unscaled design units, which Scaled converts. The group box belongs to Parent, so callers
// need not delete it.
TPelGroupBox* FormGroup(QWidget* Parent, const QString& Title, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    auto* g = new TPelGroupBox(Parent);
    g->setTitle(Title);
    g->setGeometry(Scaled(X, Y, W, H));
    return g;
}

// The help topics of the kinds, in TFormTyp order; 0 keeps the topic shown.
constexpr int32_t FormHelp[FormTypCount] = {HelpCtx::FormVarText,
                                            HelpCtx::FormRundRechteck,
                                            HelpCtx::FormAchteck,
                                            HelpCtx::FormVarText,
                                            HelpCtx::FormVarText,
                                            HelpCtx::FormVarText,
                                            HelpCtx::FormVarText,
                                            HelpCtx::FormVarText,
                                            HelpCtx::FormPolygon,
                                            HelpCtx::FormStern,
                                            HelpCtx::FormPolygonStern,
                                            HelpCtx::FormKreuzEckig,
                                            HelpCtx::FormKreuzKonkav,
                                            HelpCtx::FormKreuzRund,
                                            HelpCtx::FormParallelogramm,
                                            HelpCtx::FormTrapez,
                                            HelpCtx::FormTafelErhoeht,
                                            HelpCtx::FormTafelVertieft,
                                            HelpCtx::FormTrapez,
                                            HelpCtx::FormSternRund,
                                            HelpCtx::FormSternKonkav,
                                            0,
                                            HelpCtx::FormWeihnachtsstern,
                                            0,
                                            0};

} // namespace

TFraObjForm::TFraObjForm(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
}

// Clears the field and raises the flag, so a handler that still runs during teardown takes its
// early return instead of touching a field that may already be gone.
TFraObjForm::~TFraObjForm()
{
    FFeld = nullptr;
    FUpdating = true;
}

// Builds the controls first and connects them afterwards. The order matters: the wiring below
// copies control pointers such as IIKrRelativ or RBDeg0 into lists and lambdas, and these are null
// until the Create...Page methods have run.
void TFraObjForm::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(236));
    LbFormType = MakeLabel(this, QStringLiteral("Art der Form:"), 8, 8, 90);
    CBFormType = new TDataComboBox(this);
    CBFormType->SetStyle(csDropDownList);
    CBFormType->setGeometry(Scaled(100, 4, 300, 24));
    FillFormTypNamen(CBFormType->Items());

    PCFormArt = new QStackedWidget(this);
    PCFormArt->setGeometry(Scaled(4, 34, 432, 200));
    // Adds seven empty pages, indices 0 to 6, so that a TPage value is also the page's index in
    // the stack. A new page needs its enum value inside this range, otherwise widget() returns
    // null for it.
    for (int32_t i = TSSimply; i <= TSKissen; ++i)
        PCFormArt->addWidget(new QWidget());

    QWidget* simply = PCFormArt->widget(TSSimply);
    FraRundungen = new TFraRundungen(simply);
    FraRundungen->move(0, 0);
    // The two check boxes sit in panels of their own, so ApplyFormKind can hide the old-form row
    // as a unit for kinds other than the two hexagons.
    PnGleichseitig = MakePanel(simply, 0, 150, 432, 24);
    CBGleichseitig = new TMyCheckBox(PnGleichseitig);
    CBGleichseitig->setText(QStringLiteral("Alle Seiten sind gleich lang"));
    CBGleichseitig->setGeometry(Scaled(8, 2, 400, 20));
    PnAlteForm = MakePanel(simply, 0, 174, 432, 24);
    CBAlteForm = new TMyCheckBox(PnAlteForm);
    CBAlteForm->setText(QStringLiteral("Alte Form (wie in Vorgängerversion) ausgeben"));
    CBAlteForm->setGeometry(Scaled(8, 2, 400, 20));

    FraPolygonInfos = new TFraPolygonInfos(PCFormArt->widget(TSPolygon));
    FraPolygonInfos->move(ScaleDpi(8), ScaleDpi(8));
    CreateKreuzPage(PCFormArt->widget(TSKreuz));
    CreateParallelPage(PCFormArt->widget(TSParalell));
    CreateRahmenPage(PCFormArt->widget(TSRahmen));
    CreateStreifenPage(PCFormArt->widget(TSStreifen));
    FraBuchtung = new TFraBuchtung(PCFormArt->widget(TSKissen));
    FraBuchtung->move(0, 0);

    // Holds just the start of the sentence; RangeError supplies the two limits when the message is
    // shown.
    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegeben Wert muss"));

    const TInputRangeError rangeError = [this](QObject* Sender, const QString& Min, const QString& Max,
                                               const QString& Value) { RangeError(Sender, Min, Max, Value); };
    // The three child frames receive pointers to the field's own roundings, polygon settings and
    // bulges in SetInfos. This callback therefore writes nothing itself and just has the text laid
    // out again and the host told.
    const auto childChanged = [this](QObject*) {
        if (!FUpdating)
            Relayout();
    };
    FraRundungen->OnChange = childChanged;
    FraPolygonInfos->OnChange = childChanged;
    FraBuchtung->OnChange = childChanged;
    FraRundungen->SetOnRangeError(rangeError);
    FraPolygonInfos->SetOnRangeError(rangeError);
    FraBuchtung->SetOnRangeError(rangeError);
    // One handler serves all six inputs. Each lambda captures its own input, and InputChange
    // compares that pointer to find the value to write.
    for (TCustomInput* input : std::initializer_list<TCustomInput*>{IIKrRelativ, FIKrFest, IIRelBasis,
                                                                      FIRahmenBreite, FITLDicke, IIDStrHoehe}) {
        input->OnRangeError = rangeError;
        input->OnChangeValue = [this, input](QObject*) { InputChange(input); };
    }

    CBFormType->OnChange = [this](QObject*) { CBFormTypeChange(); };
    // Qt emits clicked for user action but not for setChecked, so checking boxes and radios in
    // SetInfos does not reach these handlers.
    QObject::connect(CBGleichseitig, &QCheckBox::clicked, this, [this] { CBGleichseitigClick(); });
    QObject::connect(CBAlteForm, &QCheckBox::clicked, this, [this] {
        if (FUpdating || !FFeld)
            return;
        FFeld->RahmenForm()->SetAlt6EckForm(CBAlteForm->isChecked());
        Relayout();
    });
    QObject::connect(RBKrRelativ, &QRadioButton::clicked, this, [this] { KreuzArtClick(true); });
    QObject::connect(RBKrFest, &QRadioButton::clicked, this, [this] { KreuzArtClick(false); });
    // Angles in degrees, handed unchanged to DrehungClick. The button labelled -90° stores 270,
    // the same direction expressed as a positive angle.
    const std::pair<TMyRadioButton*, float> drehungen[] = {{RBDeg0, 0}, {RBDeg90, 90}, {RBDeg180, 180}, {RBDeg270, 270}};
    for (const auto& [radio, angle] : drehungen)
        QObject::connect(radio, &QRadioButton::clicked, this, [this, a = angle] { DrehungClick(a); });
    QObject::connect(RBRaAuto, &QRadioButton::clicked, this, [this] { RahmenArtClick(true); });
    QObject::connect(RBRaAngabe, &QRadioButton::clicked, this, [this] { RahmenArtClick(false); });
    // Both frame colours share this handler, and the captured box decides which one is written.
    // The alpha from the dialog is dropped and the box is given 255, because the field's setters
    // take a plain colour without alpha.
    for (TPelColorBox* box : {CBRahmenHell, CBRahmenDunkel})
        box->OnBtnClick = [this, box](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            // A colour without transparency.
            uint8_t opaque = 255;
            Changed = RequestColor(Color, opaque);
            Alpha = 255;
            if (!Changed || !FFeld)
                return;
            if (box == CBRahmenHell)
                FFeld->SetRahmenHell(Color);
            else
                FFeld->SetRahmenDunkel(Color);
            FormChanged();
        };
    // Unlike the frame colours, the line colour keeps its alpha: both parts are packed into one
    // ARGB value, which SetInfos later shows through SetGPColor.
    CBTLFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
        if (!Changed || !FFeld)
            return;
        FFeld->SetTLFarbe(ColorRefToARGB(Alpha, Color));
        FormChanged();
    };
    // Switching the lines on or off goes through Relayout, whereas their colour and style below
    // merely raise FormChanged.
    CPTafelLinien->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetTafelLinien(CPTafelLinien->Checked());
        Relayout();
    };
    CBTLStil->OnChange = [this](QObject*) {
        // An index of -1 means no row is selected and must not be cast to a dash style.
        if (FUpdating || !FFeld || CBTLStil->ItemIndex() < 0)
            return;
        FFeld->SetTLStil(TDashStyle(CBTLStil->ItemIndex()));
        FormChanged();
    };
    // The array order defines the number passed to StreifenClick: 0 top left, 1 top right, 2
    // bottom left, 3 bottom right. SetInfos uses the same order to find the button for a stored
    // position, so both lists must change together.
    TMyRadioButton* streifen[] = {RBDStrObenLinks, RBDStrObenRechts, RBDStrUntenLinks, RBDStrUntenRechts};
    for (int32_t i = 0; i < 4; ++i)
        QObject::connect(streifen[i], &QRadioButton::clicked, this, [this, i] { StreifenClick(i); });
    FitToWidth(this);
}

// Lets the base class handle the event first, then fits the contents to the new width, as the end
// of CreateControls does for the initial size.
void TFraObjForm::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitToWidth(this);
}

// Both radio buttons have the page as parent, which makes Qt treat them as one exclusive pair.
// Each input lies in its own panel, so KreuzArtClick can disable the unused one together with its
// unit label.
void TFraObjForm::CreateKreuzPage(QWidget* Page)
{
    MakeLabel(Page, QStringLiteral("Einbuchtung:"), 8, 8, 120);
    RBKrRelativ = MakeRadio(Page, QStringLiteral("Relativ:"), 16, 34, 90);
    PnKrRelativ = MakePanel(Page, 110, 30, 300, 28);
    IIKrRelativ = MakeIntInput(PnKrRelativ, 2, 2, 56, 0, 45);
    MakeLabel(PnKrRelativ, QStringLiteral("% der kürzeren Seite"), 64, 6, 200);
    RBKrFest = MakeRadio(Page, QStringLiteral("Fest:"), 16, 66, 90);
    PnKrFest = MakePanel(Page, 110, 62, 300, 28);
    FIKrFest = MakeMmInput(PnKrFest, 2, 2, 64, 0, 30, 1);
    MakeLabel(PnKrFest, QStringLiteral("mm"), 70, 6, 30);
}

void TFraObjForm::CreateParallelPage(QWidget* Page)
{
    // Both labels start empty because their wording depends on the kind; ApplyFormKind fills them
    // in. LbBasisLaenge starts at x 8 and IIRelBasis lies over it from x 34 to 90, which is why
    // its text has a run of blanks after "von". Changing the text or font can push words under the
    // input.
    LbBasisseite = MakeLabel(Page, QString(), 8, 8, 420);
    LbBasisLaenge = MakeLabel(Page, QString(), 8, 34, 420);
    IIRelBasis = MakeIntInput(Page, 34, 30, 56, 0, 100);
    TPelGroupBox* g = FormGroup(Page, QStringLiteral("Drehung:"), 8, 64, 416, 52);
    RBDeg0 = MakeRadio(g, QStringLiteral("Keine"), 12, 22, 90);
    RBDeg90 = MakeRadio(g, QStringLiteral("90° "), 110, 22, 90);
    RBDeg180 = MakeRadio(g, QStringLiteral("180°"), 210, 22, 90);
    RBDeg270 = MakeRadio(g, QStringLiteral("-90°"), 310, 22, 90);
}

void TFraObjForm::CreateRahmenPage(QWidget* Page)
{
    MakeLabel(Page, QStringLiteral("Rahmenbreite:"), 8, 8, 100);
    FIRahmenBreite = MakeMmInput(Page, 110, 4, 64, 0, 30, 0.1);
    MakeLabel(Page, QStringLiteral("mm"), 178, 8, 30);
    TPelGroupBox* g = FormGroup(Page, QStringLiteral("Rahmenfüllung:"), 8, 32, 416, 76);
    RBRaAuto = MakeRadio(g, QStringLiteral("Automatisch"), 12, 20, 130);
    RBRaAngabe = MakeRadio(g, QStringLiteral("wie angegeben:"), 12, 46, 130);
    // Groups the two colour boxes so they can be disabled together while the automatic filling is
    // chosen.
    PnRaAngabe = MakePanel(g, 146, 14, 266, 58);
    MakeLabel(PnRaAngabe, QStringLiteral("Helle Seite:"), 2, 6, 80);
    CBRahmenHell = new TPelColorBox(PnRaAngabe);
    CBRahmenHell->setGeometry(Scaled(86, 0, 60, 26));
    MakeLabel(PnRaAngabe, QStringLiteral("Dunkle Seite:"), 2, 34, 80);
    CBRahmenDunkel = new TPelColorBox(PnRaAngabe);
    CBRahmenDunkel->setGeometry(Scaled(86, 30, 60, 26));
    CPTafelLinien = new TPelCheckPanel(Page);
    CPTafelLinien->SetCaption(QStringLiteral("Linien:"));
    CPTafelLinien->setGeometry(Scaled(8, 114, 416, 80));
    MakeLabel(CPTafelLinien, QStringLiteral("Dicke: "), 12, 28, 50);
    FITLDicke = MakeMmInput(CPTafelLinien, 62, 24, 64, 0.1, 10, 0.1);
    MakeLabel(CPTafelLinien, QStringLiteral("mm"), 130, 28, 30);
    MakeLabel(CPTafelLinien, QStringLiteral("Farbe:"), 170, 28, 44);
    CBTLFarbe = new TPelColorBox(CPTafelLinien);
    CBTLFarbe->setGeometry(Scaled(216, 22, 60, 26));
    MakeLabel(CPTafelLinien, QStringLiteral("Stil:"), 12, 54, 40);
    CBTLStil = new TMyComboBox(CPTafelLinien);
    CBTLStil->SetStyle(csOwnerDrawFixed);
    CBTLStil->setGeometry(Scaled(62, 50, 150, 24));
    // The rows have no text; they exist to give the list five entries, and OnDrawItem paints a
    // line sample for each. The row index is itself the dash style, 0 to 4, so rows cannot be
    // reordered or inserted without a mapping.
    for (int32_t i = 0; i < 5; ++i)
        CBTLStil->Items().Add(QString());
    CBTLStil->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState) {
        DrawDashSample(CBTLStil->Canvas(), TDashStyle(Index), Rect, CBTLStil->isEnabled());
    };
}

void TFraObjForm::CreateStreifenPage(QWidget* Page)
{
    MakeLabel(Page, QStringLiteral("Streifenhöhe von"), 8, 8, 110);
    IIDStrHoehe = MakeIntInput(Page, 120, 4, 56, 0, 100);
    MakeLabel(Page, QStringLiteral("% der kleinsten Seitenlänge."), 182, 8, 240);
    TPelGroupBox* g = FormGroup(Page, QStringLiteral("Position:"), 8, 36, 416, 76);
    RBDStrObenLinks = MakeRadio(g, QStringLiteral("Oben-links"), 12, 20, 140);
    RBDStrObenRechts = MakeRadio(g, QStringLiteral("Oben-rechts"), 200, 20, 140);
    RBDStrUntenLinks = MakeRadio(g, QStringLiteral("Unten-links"), 12, 46, 140);
    RBDStrUntenRechts = MakeRadio(g, QStringLiteral("Unten-rechts"), 200, 46, 140);
}

// Stores the three pointers before the null check, so passing a null field detaches the frame: the
// controls keep their last contents, but edits write nothing. The pointers are kept for later
// calls and must stay valid until the next SetInfos or the frame's end.
void TFraObjForm::SetInfos(TFeldForm* Feld, TFraTextInfos* FraTextInfos, TFraLageGroesse* FraLageGroesse)
{
    const TLadeFlag loading(FUpdating);
    FFeld = Feld;
    FFraTextInfos = FraTextInfos;
    FFraLageGroesse = FraLageGroesse;
    if (!FFeld)
        return;
    TRahmenForm* form = FFeld->RahmenForm();
    // Loading only reads: a kind the list does not offer shows no item and stays.
    CBFormType->SetValue(form->Form());
    if (CBFormType->Value() != form->Form())
        CBFormType->SetItemIndex(-1);
    // Must be set before ApplyFormKind, which reads this box rather than the field to decide about
    // the height panel.
    CBGleichseitig->setChecked(FFeld->Gleichseitig());
    CBAlteForm->setChecked(form->Alt6EckForm());
    // For the diagonal stripe this is the setting that remains, since ApplyFormKind leaves the
    // height panel alone for that kind. For other kinds it is decided again there.
    EnableHoehe(!FFeld->Gleichseitig());
    FraRundungen->SetInfos(&form->Rundungen(), form->Form() == ftRoundRect);
    FraPolygonInfos->SetInfos(&form->FormInfos(), form->Form());
    FraBuchtung->SetInfos(&form->Buchtungen(), false, false);
    // The fixed cross indent has no value of its own: it uses RundungA, which also belongs to the
    // roundings handed to FraRundungen. A stored 25 appears here as 2.5 mm.
    FIKrFest->SetValue(form->Rundungen().RundungA() / 10.0);
    FIRahmenBreite->SetValue(FFeld->RahmenBreite() / 10.0);
    (FFeld->RahmenAuto() ? RBRaAuto : RBRaAngabe)->setChecked(true);
    PnRaAngabe->SetEnabled(!FFeld->RahmenAuto());
    CBRahmenHell->SetInnerColor(FFeld->RahmenHell());
    CBRahmenDunkel->SetInnerColor(FFeld->RahmenDunkel());
    (form->FormInfos().Relativ() ? RBKrRelativ : RBKrFest)->setChecked(true);
    IIDStrHoehe->SetValue(FFeld->DStrHoehe());
    TMyRadioButton* streifen[] = {RBDStrObenLinks, RBDStrObenRechts, RBDStrUntenLinks, RBDStrUntenRechts};
    // Clamping keeps the array access in bounds: a stored position of 7 would select the last
    // button, and the field itself keeps its 7.
    streifen[std::clamp<int32_t>(FFeld->DStrPosition(), 0, 3)]->setChecked(true);
    // Set explicitly because checking a radio button in code does not run KreuzArtClick.
    PnKrRelativ->SetEnabled(RBKrRelativ->isChecked());
    PnKrFest->SetEnabled(RBKrFest->isChecked());
    // Runs with FUpdating still set. A stored relative value of 80 is shown as 45 on the cross
    // page, and the flag keeps InputChange from writing that 45 back during loading.
    ApplyFormKind();
    CPTafelLinien->SetChecked(FFeld->TafelLinien());
    FITLDicke->SetValue(FFeld->TLDicke() / 10.0);
    CBTLFarbe->SetGPColor(FFeld->TLFarbe());
    // Limits the index to the five rows of the list, so an unlisted dash style shows the nearest
    // end row without being changed in the field.
    CBTLStil->SetItemIndex(std::clamp<int32_t>(FFeld->TLStil(), 0, 4));
}

// The height panel belongs to the host's position frame, which may be absent; then there is
// nothing to switch.
void TFraObjForm::EnableHoehe(bool Enabled)
{
    if (FFraLageGroesse && FFraLageGroesse->PnHoehe)
        FFraLageGroesse->PnHoehe->SetEnabled(Enabled);
}

// Needs a non-null FFeld, which both callers check first. It takes the kind from the field, not
// from the list, so a new choice has to be stored before the call.
void TFraObjForm::ApplyFormKind()
{
    TRahmenForm* form = FFeld->RahmenForm();
    const TFormTyp kind = form->Form();
    // Stays null except on the simple page; below, it marks the kinds for which the equal-sides
    // box controls the height panel.
    TPelPanel* gleichseitig = nullptr;
    switch (kind) {
    case ftRechteck:
    case ftOval:
    case ftEllipse:
    case ftRaute:
    case ftSechseckH:
    case ftSechseckV:
        PCFormArt->setCurrentIndex(TSSimply);
        // These kinds share the simple page with the rounded rectangle and the octagon, so the
        // visibility of the roundings and the old-form row has to be set in both branches, or the
        // previous kind's state would remain.
        FraRundungen->setVisible(false);
        PnAlteForm->setVisible(kind == ftSechseckH || kind == ftSechseckV);
        gleichseitig = PnGleichseitig;
        break;
    case ftRoundRect:
    case ftAchteck:
        PCFormArt->setCurrentIndex(TSSimply);
        PnAlteForm->setVisible(false);
        FraRundungen->setVisible(true);
        FraRundungen->ChangeTyp(kind == ftRoundRect);
        gleichseitig = PnGleichseitig;
        break;
    case ftPolygon:
    case ftStern:
    case ftSternPoly:
    case ftSternAbger:
    case ftSternKonkav:
    case ftStern3D:
    case ftSternWeihn:
        PCFormArt->setCurrentIndex(TSPolygon);
        FraPolygonInfos->ChangeTyp(kind);
        break;
    case ftKreuz1:
    case ftKreuz2:
    case ftKreuz3:
        PCFormArt->setCurrentIndex(TSKreuz);
        // The cap matches the upper end of the input's range. RelValue is shared with the
        // parallelogram and trapezium, where it may reach 100.
        IIKrRelativ->SetValue(std::min(form->FormInfos().RelValue(), 45));
        break;
    case ftParallel:
    case ftTrapez: {
        PCFormArt->setCurrentIndex(TSParalell);
        const bool parallel = kind == ftParallel;
        LbBasisseite->setText(parallel ? QStringLiteral("Die Basisseite hat eine Länge")
                                       : QStringLiteral("Die der Basisseite gegenüberliegende Seite hat eine Länge"));
        LbBasisLaenge->setText(parallel ? QStringLiteral("von                      % der entsprechenden Feldseite.")
                                        : QStringLiteral("von                      % der Basisseite."));
        TMyRadioButton* seiten[] = {RBDeg0, RBDeg90, RBDeg180, RBDeg270};
        // WinkelSeite turns the stored angle into a button index, and the clamp keeps that index
        // within the four buttons.
        seiten[std::clamp(WinkelSeite(form->FormInfos().Drehung()), 0, 3)]->setChecked(true);
        IIRelBasis->SetValue(form->FormInfos().RelValue());
        break;
    }
    case ftErhTafel:
    case ftVertTafel: PCFormArt->setCurrentIndex(TSRahmen); break;
    case ftDiagStreifen: PCFormArt->setCurrentIndex(TSStreifen); break;
    case ftKissen:
    case ftZylinder: PCFormArt->setCurrentIndex(TSKissen); break;
    // A kind without a page leaves the current page as it is; the height panel, help topic and
    // text frame below are still updated.
    default: break;
    }
    // The height panel: by the equal-sides box on the simple page, unchanged for the stripe.
    if (gleichseitig)
        EnableHoehe(!CBGleichseitig->isChecked());
    else if (kind != ftDiagStreifen)
        EnableHoehe(true);
    // The range check protects the table access, since the kind comes from the field and may lie
    // outside the table.
    if (kind >= 0 && kind < FormTypCount && FormHelp[kind] != 0)
        FHelpContext = FormHelp[kind];
    // Raised on each call, including loading and when the topic has not changed.
    if (OnHelpContext)
        OnHelpContext(this, FHelpContext);
    // Called for all kinds and not just the stripe, so that switching from the stripe to another
    // kind passes the empty set in place of the three directions.
    if (FFraTextInfos)
        FFraTextInfos->FormChanged(kind == ftDiagStreifen ? TextRichtungBit(trKreisfoermig) |
                                                                TextRichtungBit(trGeschwungen) |
                                                                TextRichtungBit(trFormFuellung)
                                                          : TTextRichtungen(0));
}

void TFraObjForm::FormChanged()
{
    if (OnFormChanged)
        OnFormChanged(this);
}

// For changes that can affect where the text goes. The characters are reset before the event, so a
// listener that redraws at once does not meet the old layout.
void TFraObjForm::Relayout()
{
    if (!FFeld)
        return;
    FFeld->ResetTextChars();
    FormChanged();
}

// The sender and the rejected value are ignored; the message needs only the two limits. The
// frame's own inputs and its child frames all report here.
void TFraObjForm::RangeError(QObject*, const QString& MinValue, const QString& MaxValue, const QString&)
{
    MsgRangeError->ExecuteParams(QStringList{MinValue, MaxValue});
}

// The index is -1 when SetInfos found a kind that the list does not offer, and then there is no
// value to store.
void TFraObjForm::CBFormTypeChange()
{
    if (FUpdating || !FFeld || CBFormType->ItemIndex() < 0)
        return;
    // Only a user's choice writes the kind.
    FFeld->RahmenForm()->SetForm(TFormTyp(CBFormType->Value()));
    ApplyFormKind();
    Relayout();
}

// The width wins when the sides are made equal: a field 500 wide and 300 high becomes 500 by 500.
// Clearing the box re-enables the height panel but does not bring the 300 back.
void TFraObjForm::CBGleichseitigClick()
{
    if (FUpdating || !FFeld)
        return;
    const bool on = CBGleichseitig->isChecked();
    FFeld->SetGleichseitig(on);
    EnableHoehe(!on);
    if (on)
        FFeld->SetHeight(FFeld->Width());
    Relayout();
}

// Switches which of the two indents applies. It writes just the flag, and neither number is
// touched here.
void TFraObjForm::KreuzArtClick(bool Relativ)
{
    if (FUpdating || !FFeld)
        return;
    PnKrRelativ->SetEnabled(Relativ);
    PnKrFest->SetEnabled(!Relativ);
    FFeld->RahmenForm()->FormInfos().SetRelativ(Relativ);
    Relayout();
}

void TFraObjForm::DrehungClick(float Drehung)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->RahmenForm()->FormInfos().SetDrehung(Drehung);
    Relayout();
}

// Affects how the frame is filled and not its width, so the text layout is kept and FormChanged is
// enough.
void TFraObjForm::RahmenArtClick(bool Auto)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetRahmenAuto(Auto);
    PnRaAngabe->SetEnabled(!Auto);
    FormChanged();
}

// Position is the button's index from CreateControls and is cast directly, so it must match the
// values of TFormDStrPos.
void TFraObjForm::StreifenClick(int32_t Position)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetDStrPosition(TFormDStrPos(Position));
    Relayout();
}

// Writes the one value that belongs to Input. IIKrRelativ and IIRelBasis both store into RelValue,
// so an indent of 30 % set for a cross becomes a base length of 30 % when the kind changes to a
// trapezium. Millimetre inputs are stored as tenths: 2.5 becomes 25.
void TFraObjForm::InputChange(TCustomInput* Input)
{
    if (FUpdating || !FFeld)
        return;
    TRahmenForm* form = FFeld->RahmenForm();
    if (Input == IIKrRelativ)
        form->FormInfos().SetRelValue(std::min(IIKrRelativ->Value(), 45));
    else if (Input == FIKrFest)
        form->Rundungen().SetRundungA(float(FIKrFest->Value() * 10.0));
    else if (Input == IIRelBasis)
        form->FormInfos().SetRelValue(std::min(IIRelBasis->Value(), 100));
    else if (Input == FIRahmenBreite)
        FFeld->SetRahmenBreite(float(FIRahmenBreite->Value() * 10.0));
    else if (Input == FITLDicke)
        FFeld->SetTLDicke(float(FITLDicke->Value() * 10.0));
    else if (Input == IIDStrHoehe)
        FFeld->SetDStrHoehe(std::min(IIDStrHoehe->Value(), 100));
    Relayout();
}
