/*
 * Loads one layout field into a form of inputs and reports edits through callbacks. Update fills
 * the controls while FUpdating is set, so that the handlers this sets off do not report the load
 * as an edit. On a user's edit a handler first brings dependent controls into line, then calls the
 * owner. Region and lock go into the field at once; the other values are written when GetInfos,
 * GetLage or GetGroesse is called. Inputs show millimetres and the field holds tenths, hence the
 * factors of 10. FOldRelXPos and FOldRelYPos name the reference the shown offsets belong to and
 * must change together with them.
 */
#include "properties/Frame_LageGroesse.h"

#include "document/LayoutBasisSeite.h"
#include "document/LayoutBereich.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/StringList.h"
#include "properties/FrameLayout.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Position and width are unscaled pixels. The limits of the position and size inputs are
// provisional, as Update replaces their maxima from the field's region; nothing in this class
// changes those of rotation and text distance later.
TFloatInput* MakeInput(QWidget* Parent, int X, int Y, int W, double Min, double Max, int Precision)
{
    auto* fi = new TFloatInput(Parent);
    fi->setGeometry(Scaled(X, Y, W, 22));
    fi->SetAutoRange(false);
    fi->SetWrap(false);
    fi->SetSoundOnError(sndNone);
    fi->SetShowScrollbar(false);
    fi->SetPrecision(Precision);
    fi->SetIncrement(1);
    fi->SetMin(Min);
    fi->SetMax(Max);
    return fi;
}

// Stores the ordinal as the value of each entry, so the box is set and read by enum value and the
// display order is free. The handlers cast the value straight back to the enum, so the ordinals
// have to match it.
void FillChoices(TDataComboBox* Box, const std::array<TRelPosChoice, 4>& Choices)
{
    Box->Items().Clear();
    for (const TRelPosChoice& c : Choices) {
        const int32_t i = Box->Items().Add(c.Text);
        Box->SetValues(i, c.Ordinal);
    }
}

// Selects a radio button from code; a button not selected before runs its handler.
void Select(TMyRadioButton* Button)
{
    Button->QRadioButton::setChecked(true);
}

} // namespace

TFraLageGroesse::TFraLageGroesse(QWidget* AOwner) : QFrame(AOwner)
{
    // The controls have to exist first: filling the choices and fitting the width both work on
    // them.
    CreateControls();
    FillChoices(CBRelHPos, RelXPosChoices());
    FillChoices(CBRelVPos, RelYPosChoices());
    FitToWidth(this);
}

void TFraLageGroesse::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitToWidth(this);
    FitRow({{LbBereich, 8, 80, 156}, {CBBereich, 166, 76, 258, 150, true}}, GBLage->width() - ScaleDpi(8));
    // the fixing caption in two lines when one is too long, the frame as high as it needs
    const QString caption = QStringLiteral("Fixiert (kann nicht mehr mit der Maus verschoben werden)");
    // Start again from the one-line caption on every resize. Otherwise a caption once broken in
    // two would stay so after the frame became wide enough again.
    CBFixiert->setText(caption);
    if (CBFixiert->sizeHint().width() > width() - CBFixiert->x())
        CBFixiert->setText(QString(caption).replace(QStringLiteral(" ("), QStringLiteral("\n(")));
    CBFixiert->resize(std::min(CBFixiert->sizeHint().width(), width() - CBFixiert->x()),
                      std::max(ScaleDpi(20), CBFixiert->sizeHint().height()));
    // This grows the frame but never shrinks it, and the strict comparison ends the nested resize
    // event. Unscaled, with the box at y 302 and 20 high, bottom is 321 + 4 = 325 and the height
    // of 326 stays; at 36 high it is 341 and the frame grows to that.
    if (const int32_t bottom = CBFixiert->geometry().bottom() + ScaleDpi(4); bottom > height())
        resize(width(), bottom);
}

TFraLageGroesse::~TFraLageGroesse()
{
    // The inputs may still report a focus change while their siblings go.
    FFeld = nullptr;
    // QWidget deletes the child controls after this body has run. With the flag set, ChangeText
    // and the ChangeValue handlers return before they reach a sibling or a callback.
    FUpdating = true;
}

// Builds the controls first and connects the handlers last, so nothing set during construction
// reaches a handler that expects a sibling which does not exist yet.
void TFraLageGroesse::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(326));

    GBLage = new TPelGroupBox(this);
    GBLage->setTitle(QStringLiteral(" Lage des Objektes: "));
    GBLage->setGeometry(Scaled(4, 2, 432, 166));

    MakeLabel(GBLage, QStringLiteral("Horiz. Position: "), 8, 24, 100);
    FIPosX = MakeInput(GBLage, 110, 20, 80, -100, 100, 2);
    MakeLabel(GBLage, QStringLiteral("mm"), 194, 24, 24);
    CBRelHPos = new TDataComboBox(GBLage);
    CBRelHPos->setGeometry(Scaled(220, 20, 204, 22));

    MakeLabel(GBLage, QStringLiteral("Vert. Position: "), 8, 50, 100);
    FIPosY = MakeInput(GBLage, 110, 46, 80, -100, 100, 2);
    MakeLabel(GBLage, QStringLiteral("mm"), 194, 50, 24);
    CBRelVPos = new TDataComboBox(GBLage);
    CBRelVPos->setGeometry(Scaled(220, 46, 204, 22));

    LbBereich = MakeLabel(GBLage, QStringLiteral("Übergeordneter Bereich:"), 8, 80, 156);
    CBBereich = new TDataComboBox(GBLage);
    CBBereich->setGeometry(Scaled(166, 76, 258, 22));

    PnDrehung = MakePanel(GBLage, 4, 104, 424, 56);
    MakeLabel(PnDrehung, QStringLiteral("Drehung: "), 4, 6, 100);
    FIDrehung = MakeInput(PnDrehung, 106, 2, 80, -180, 180, 1);
    MakeLabel(PnDrehung, QStringLiteral("°"), 190, 6, 12);
    // Holds the address of each button member, so that one loop can create the button and store
    // it. The two last buttons use -90 and -45 instead of 270 and 315 because the rotation input
    // runs from -180 to 180.
    const struct
    {
        TCustomSpeedBtn** Button;
        const char16_t* Caption;
        float Angle;
    } buttons[] = {
        {&BtnGrad000, u"0°", 0},   {&BtnGrad045, u"45°", 45},  {&BtnGrad090, u"90°", 90},
        {&BtnGrad180, u"180°", 180}, {&BtnGrad270, u"-90°", -90}, {&BtnGrad315, u"-45°", -45},
    };
    int x = 106;
    for (const auto& b : buttons) {
        auto* btn = new TImgSpeedBtn(PnDrehung);
        btn->SetCaption(QString::fromUtf16(b.Caption));
        btn->setGeometry(Scaled(x, 30, 50, 22));
        // Copied for the lambda, which outlives this function and the local table.
        const float angle = b.Angle;
        btn->OnClick = [this, angle](QObject*) { BtnGradClick(angle); };
        *b.Button = btn;
        // 50 for the button and 2 for the gap: the six buttons start at 106, 158, 210, 262, 314
        // and 366 and end at 416, inside the panel's 424.
        x += 52;
    }

    GBGroesse = new TPelGroupBox(this);
    GBGroesse->setTitle(QStringLiteral(" Größe des Objektes: "));
    GBGroesse->setGeometry(Scaled(4, 172, 432, 124));

    PnBreite = MakePanel(GBGroesse, 4, 18, 424, 28);
    MakeLabel(PnBreite, QStringLiteral("Breite: "), 4, 6, 100);
    RBAutoBreite = MakeRadio(PnBreite, QStringLiteral("Automatisch"), 106, 4, 104);
    RBFesteBreite = MakeRadio(PnBreite, QStringLiteral("Fest:"), 214, 4, 56);
    PnWidth = MakePanel(PnBreite, 272, 0, 148, 28);
    FIWidth = MakeInput(PnWidth, 0, 3, 80, 1, 100, 2);
    MakeLabel(PnWidth, QStringLiteral("mm"), 84, 6, 24);

    PnHoehe = MakePanel(GBGroesse, 4, 48, 424, 28);
    MakeLabel(PnHoehe, QStringLiteral("Höhe:"), 4, 6, 100);
    RBAutoHoehe = MakeRadio(PnHoehe, QStringLiteral("Automatisch"), 106, 4, 104);
    RBFesteHoehe = MakeRadio(PnHoehe, QStringLiteral("Fest:"), 214, 4, 56);
    PnHeight = MakePanel(PnHoehe, 272, 0, 148, 28);
    FIHeight = MakeInput(PnHeight, 0, 3, 80, 1, 100, 2);
    MakeLabel(PnHeight, QStringLiteral("mm"), 84, 6, 24);

    PnAbstand = MakePanel(GBGroesse, 4, 84, 424, 30);
    LbAbstand = MakeLabel(PnAbstand, QStringLiteral("Abstand des Textes zum Rand: "), 4, 7, 264);
    FIAbstand = MakeInput(PnAbstand, 272, 4, 80, 0, 20, 2);
    MakeLabel(PnAbstand, QStringLiteral("mm"), 356, 7, 24);

    CBFixiert = new TMyCheckBox(this);
    CBFixiert->setText(QStringLiteral("Fixiert (kann nicht mehr mit der Maus verschoben werden)"));
    CBFixiert->setGeometry(Scaled(10, 302, 424, 20));

    MsgRangeError = new TExtDialog(this);
    MsgRangeError->DialogType = mtInformation;
    MsgRangeError->Title = QStringLiteral("Fehlerhafter Wert!");
    MsgRangeError->Info = QStringList{QStringLiteral("Der eingegebene Wert muss"),
                                      QStringLiteral("zwischen %s und %s liegen!")};
    MsgRangeError->Sound = false;

    for (TFloatInput* fi : {FIPosX, FIPosY, FIDrehung, FIWidth, FIHeight, FIAbstand}) {
        fi->OnChangeText = [this](QObject* Sender) { ChangeText(Sender); };
        fi->OnRangeError = [this](QObject* Sender, const QString& Min, const QString& Max, const QString& New) {
            RangeError(Sender, Min, Max, New);
        };
    }
    FIPosX->OnChangeValue = [this](QObject*) { FIPosXChangeValue(); };
    FIPosY->OnChangeValue = [this](QObject*) { FIPosYChangeValue(); };
    FIWidth->OnChangeValue = [this](QObject*) { SizeChangeValue(); };
    FIHeight->OnChangeValue = [this](QObject*) { SizeChangeValue(); };
    FIDrehung->OnChangeValue = [this](QObject*) { FIDrehungChangeValue(); };
    FIAbstand->OnChangeValue = [this](QObject*) { FIAbstandChangeValue(); };
    CBRelHPos->OnChange = [this](QObject*) { CBRelHPosChange(); };
    CBRelVPos->OnChange = [this](QObject*) { CBRelVPosChange(); };
    CBBereich->OnChange = [this](QObject*) { CBBereichChange(); };
    // clicked comes from the user and not from setChecked, so loading the lock state in Update
    // does not run this handler. The radio buttons below use toggled instead, because Select must
    // run their handlers from code; the test for On leaves out the button being switched off.
    QObject::connect(CBFixiert, &QCheckBox::clicked, this, [this] { CBFixiertClick(); });
    QObject::connect(RBAutoBreite, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBAutoBreiteClick();
    });
    QObject::connect(RBFesteBreite, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBFesteBreiteClick();
    });
    QObject::connect(RBAutoHoehe, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBAutoHoeheClick();
    });
    QObject::connect(RBFesteHoehe, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBFesteHoeheClick();
    });
    // The height inputs depend on the state of the whole row, which the owner may switch, so they
    // are worked out again when the row reports a change.
    PnHoehe->OnChange = [this](QObject*) { UpdatePnHeight(); };
}

// Pass a QString to reach this overload: a plain string literal converts to bool by preference and
// would select the other one.
void TFraLageGroesse::SetFeld(TFeldBasis* Feld, const QString& AbstandText)
{
    FFeld = Feld;
    LbAbstand->setText(AbstandText.isEmpty() ? QStringLiteral("Abstand des Textes zum Rand:") : AbstandText);
    Update();
    for (TMyRadioButton* rb : {RBAutoBreite, RBFesteBreite, RBAutoHoehe, RBFesteHoehe})
        rb->setEnabled(true);
}

void TFraLageGroesse::SetFeld(TFeldBasis* Feld, bool ShowAbstand)
{
    // The field has to be set before Update, which reads it. With a null field Update returns at
    // once and the controls keep showing the previous values.
    FFeld = Feld;
    PnAbstand->setVisible(ShowAbstand);
    LbAbstand->setText(QStringLiteral("Abstand des Textes zum Rand:"));
    Update();
    for (TMyRadioButton* rb : {RBAutoBreite, RBFesteBreite, RBAutoHoehe, RBFesteHoehe})
        rb->setEnabled(true);
}

void TFraLageGroesse::Update()
{
    if (!FFeld)
        return;
    const bool wasUpdating = FUpdating;
    FUpdating = true;
    // Puts the old flag back at the end of the scope, on an exception too. Restoring the old value
    // rather than false keeps an outer update protected when calls are nested.
    struct TReset
    {
        bool& Flag;
        bool Old;
        ~TReset() { Flag = Old; }
    } reset{FUpdating, wasUpdating};

    TLayoutBereich* bereich = FFeld->Bereich();
    // Kept for converting between references and for the automatic size; without a region both
    // rectangles are empty.
    FBRect = bereich ? bereich->BereichRect() : TGPRectF{};
    FIRect = bereich ? bereich->GetOrgInnerRect() : TGPRectF{};

    // The limits come before the values further down, so that the values meet the range of the new
    // region. A sheet width of 2100 tenths allows 210 mm; without a region the limit is 100 mm.
    FIWidth->SetMax(bereich ? bereich->BlattBreite() / 10.0 : 100.0);
    FIHeight->SetMax(bereich ? bereich->BlattHoehe() / 10.0 : 100.0);

    Select(FFeld->AutoWidth() ? RBAutoBreite : RBFesteBreite);
    // Set here because RBAutoBreiteClick and RBFesteBreiteClick return early during an update and
    // leave the panel alone.
    PnWidth->SetEnabled(!FFeld->AutoWidth());
    Select(FFeld->AutoHeight() ? RBAutoHoehe : RBFesteHoehe);
    UpdatePnHeight();

    // The choice comes from the region's page; a region without a page is offered alone, and
    // without a region the list stays empty.
    TStringList regions;
    if (bereich && bereich->Seite())
        bereich->Seite()->FillBereiche(&regions);
    else if (bereich)
        regions.AddObject(bereich->FName, bereich);
    std::vector<std::pair<QString, void*>> sorted;
    for (int32_t i = 0; i < regions.Count(); ++i)
        sorted.emplace_back(regions.Strings(i), regions.Objects(i));
    // Sorted without regard to case; names that compare equal keep the order in which the page
    // listed them.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& A, const auto& B) {
        return QString::compare(A.first, B.first, Qt::CaseInsensitive) < 0;
    });
    CBBereich->Items().Clear();
    for (const auto& [name, region] : sorted)
        CBBereich->Items().AddObject(name, region);
    // With fewer than two entries there is nothing to choose.
    CBBereich->setEnabled(CBBereich->Items().Count() > 1);
    CBBereich->SetData(bereich);

    CBRelHPos->SetValue(FFeld->RelXPos());
    CBRelVPos->SetValue(FFeld->RelYPos());
    // Must be set before the two range updates below, which read these members and not the boxes.
    FOldRelXPos = FFeld->RelXPos();
    FOldRelYPos = FFeld->RelYPos();
    UpdatePosXRange();
    UpdatePosYRange();

    FIPosX->SetValue(FFeld->PosX() / 10.0);
    FIPosY->SetValue(FFeld->PosY() / 10.0);
    FIWidth->SetValue(FFeld->Width() / 10.0);
    FIHeight->SetValue(FFeld->Height() / 10.0);
    FIAbstand->SetValue(FFeld->Abstand() / 10.0);
    FIDrehung->SetValue(FFeld->FldAngle());

    PnDrehung->SetEnabled(FFeld->CanRotate());
    CBFixiert->setChecked(FFeld->Fixiert());
}

// The offset may be negative or positive by the same amount. Measured from the frame's centre,
// half the sheet is enough: a width of 2100 tenths gives 2100 / 20 = 105 mm there and 210 mm for
// the other references. Without a region 1000 tenths are assumed, which gives 50 or 100 mm.
void TFraLageGroesse::UpdatePosXRange()
{
    TLayoutBereich* bereich = FFeld ? FFeld->Bereich() : nullptr;
    const double breite = bereich ? bereich->BlattBreite() : 1000.0;
    const double max = FOldRelXPos == rxpRahmenMitte ? breite / 20.0 : breite / 10.0;
    FIPosX->SetMax(max);
    FIPosX->SetMin(-max);
}

void TFraLageGroesse::UpdatePosYRange()
{
    TLayoutBereich* bereich = FFeld ? FFeld->Bereich() : nullptr;
    const double hoehe = bereich ? bereich->BlattHoehe() : 1000.0;
    const double max = FOldRelYPos == rypRahmenMitte ? hoehe / 20.0 : hoehe / 10.0;
    FIPosY->SetMax(max);
    FIPosY->SetMin(-max);
}

// Takes the size from the region's inner rectangle and writes it into the inputs of those sides
// that are automatic. With both sides fixed, the stored sizes stay as they were.
void TFraLageGroesse::UpdateAutoSizes()
{
    const bool autoW = RBAutoBreite->isChecked();
    const bool autoH = RBAutoHoehe->isChecked();
    if (!autoW && !autoH)
        return;
    FAutoWidth = FIRect.Width;
    FAutoHeight = FIRect.Height;
    // A disabled height row stands for equal sides, so the smaller side counts for both: 800 by
    // 500 tenths gives 500 by 500, shown as 50 mm.
    if (!PnHoehe->Enabled())
        FAutoWidth = FAutoHeight = std::min(FAutoWidth, FAutoHeight);
    if (autoW)
        FIWidth->SetValue(FAutoWidth / 10.0);
    if (autoH)
        FIHeight->SetValue(FAutoHeight / 10.0);
}

void TFraLageGroesse::UpdatePnHeight()
{
    PnHeight->SetEnabled(PnHoehe->Enabled() && RBFesteHoehe->isChecked());
}

// Automatic width means centred in the frame with offset 0, so both are set before the size. The
// zero matters: FIPosXChangeValue switches back to fixed width on any other offset.
void TFraLageGroesse::RBAutoBreiteClick()
{
    if (FUpdating)
        return;
    // The reference and its range follow at once, so that the next reference change keeps the place.
    CBRelHPos->SetValue(rxpRahmenMitte);
    FOldRelXPos = rxpRahmenMitte;
    UpdatePosXRange();
    FIPosX->SetValue(0);
    UpdateAutoSizes();
    PnWidth->SetEnabled(false);
    // With equal sides the height has to turn automatic too. Its handler then calculates the sizes
    // again, now with both sides automatic, so the height input is filled as well.
    if (!PnHoehe->Enabled())
        Select(RBAutoHoehe);
    if (OnGroesseChanged)
        OnGroesseChanged(this);
}

void TFraLageGroesse::RBFesteBreiteClick()
{
    if (FUpdating)
        return;
    PnWidth->SetEnabled(true);
    // Keeps the two sides in the same mode while the height row is disabled.
    if (!PnHoehe->Enabled())
        Select(RBFesteHoehe);
    if (OnGroesseChanged)
        OnGroesseChanged(this);
}

void TFraLageGroesse::RBAutoHoeheClick()
{
    // During a load the panel still has to follow the button; just the reset of the position and
    // the callback are left out.
    if (FUpdating) {
        UpdatePnHeight();
        return;
    }
    CBRelVPos->SetValue(rypRahmenMitte);
    FOldRelYPos = rypRahmenMitte;
    UpdatePosYRange();
    FIPosY->SetValue(0);
    UpdateAutoSizes();
    PnHeight->SetEnabled(false);
    if (OnGroesseChanged)
        OnGroesseChanged(this);
}

void TFraLageGroesse::RBFesteHoeheClick()
{
    if (FUpdating) {
        UpdatePnHeight();
        return;
    }
    UpdatePnHeight();
    if (OnGroesseChanged)
        OnGroesseChanged(this);
}

// Changes the reference without moving the field: the shown offset is turned into an absolute
// place with the old reference, then expressed in the new one. FOldRelXPos must therefore not be
// replaced before absX is calculated, and the new range has to be in force before the new offset
// is entered.
void TFraLageGroesse::CBRelHPosChange()
{
    if (FUpdating || !FFeld)
        return;
    const float w = RBAutoBreite->isChecked() ? FAutoWidth : float(FIWidth->Value() * 10.0);
    const float absX = FFeld->RelToAbsX(FOldRelXPos, float(FIPosX->Value() * 10.0), w, FBRect, FIRect);
    FOldRelXPos = TRelXPos(CBRelHPos->Value());
    UpdatePosXRange();
    FIPosX->SetValue(FFeld->AbsToRelX(FOldRelXPos, absX, w, FBRect, FIRect) / 10.0);
    // Automatic width is tied to the centre reference, so choosing a reference by hand ends it.
    // The panel is enabled separately because Select runs no handler when the button was on
    // already.
    Select(RBFesteBreite);
    PnWidth->SetEnabled(true);
    if (OnLageChanged)
        OnLageChanged(this);
}

// Works like CBRelHPosChange for the vertical axis. UpdatePnHeight replaces the plain enabling,
// since the height inputs stay locked while their row is disabled.
void TFraLageGroesse::CBRelVPosChange()
{
    if (FUpdating || !FFeld)
        return;
    const float h = RBAutoHoehe->isChecked() ? FAutoHeight : float(FIHeight->Value() * 10.0);
    const float absY = FFeld->RelToAbsY(FOldRelYPos, float(FIPosY->Value() * 10.0), h, FBRect, FIRect);
    FOldRelYPos = TRelYpos(CBRelVPos->Value());
    UpdatePosYRange();
    FIPosY->SetValue(FFeld->AbsToRelY(FOldRelYPos, absY, h, FBRect, FIRect) / 10.0);
    Select(RBFesteHoehe);
    UpdatePnHeight();
    if (OnLageChanged)
        OnLageChanged(this);
}

void TFraLageGroesse::FIPosXChangeValue()
{
    if (FUpdating)
        return;
    // An offset other than 0 contradicts automatic width, which is centred, so the width becomes
    // fixed. Offset 0 is let through, as RBAutoBreiteClick itself enters it.
    if (RBAutoBreite->isChecked() && FIPosX->Value() != 0) {
        Select(RBFesteBreite);
        PnWidth->SetEnabled(true);
    }
    if (OnLageChanged)
        OnLageChanged(this);
}

void TFraLageGroesse::FIPosYChangeValue()
{
    if (FUpdating)
        return;
    if (RBAutoHoehe->isChecked() && FIPosY->Value() != 0) {
        Select(RBFesteHoehe);
        UpdatePnHeight();
    }
    if (OnLageChanged)
        OnLageChanged(this);
}

void TFraLageGroesse::SizeChangeValue()
{
    if (FUpdating)
        return;
    if (OnGroesseChanged)
        OnGroesseChanged(this);
}

void TFraLageGroesse::FIDrehungChangeValue()
{
    if (FUpdating)
        return;
    if (OnDrehungChanged)
        OnDrehungChanged(this, float(FIDrehung->Value()));
}

void TFraLageGroesse::BtnGradClick(float Angle)
{
    if (FUpdating)
        return;
    FIDrehung->SetValue(Angle);
    // Passes on the button's own angle, not the value read back from the input.
    if (OnDrehungChanged)
        OnDrehungChanged(this, Angle);
}

void TFraLageGroesse::FIAbstandChangeValue()
{
    if (FUpdating)
        return;
    // The input's millimetres go out as tenths: 2.5 is reported as 25.
    if (OnAbstandChanged)
        OnAbstandChanged(this, float(FIAbstand->Value() * 10.0));
}

void TFraLageGroesse::CBBereichChange()
{
    if (FUpdating || !FFeld)
        return;
    // Relies on Update having stored TLayoutBereich pointers as the data of the entries; no
    // selection gives null and changes nothing.
    auto* bereich = static_cast<TLayoutBereich*>(CBBereich->Data());
    if (!bereich)
        return;
    FFeld->SetBereich(bereich);
    UpdateAutoSizes();
    // Reports the region the field now holds, read back after the change, rather than the one
    // picked.
    if (OnBereichChanged)
        OnBereichChanged(FFeld->Bereich());
}

void TFraLageGroesse::CBFixiertClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetFixiert(CBFixiert->isChecked());
    if (OnChangeInput)
        OnChangeInput(this);
}

// Writes the state of the controls into the field passed in, which need not be the one being
// shown. Region is not among the values, as CBBereichChange sets it directly.
void TFraLageGroesse::GetInfos(TFeldBasis* Feld) const
{
    if (!Feld)
        return;
    GetLage(Feld);
    GetGroesse(Feld);
    Feld->SetAbstand(float(FIAbstand->Value() * 10.0));
    Feld->SetFldAngle(float(FIDrehung->Value()));
    Feld->SetFixiert(CBFixiert->isChecked());
}

void TFraLageGroesse::GetGroesse(TFeldBasis* Feld) const
{
    if (!Feld)
        return;
    // Width and height are written in automatic mode too, with whatever the inputs show; 12.5 mm
    // becomes 125.
    Feld->SetWidth(float(FIWidth->Value() * 10.0));
    Feld->SetHeight(float(FIHeight->Value() * 10.0));
    Feld->SetAutoWidth(RBAutoBreite->isChecked());
    Feld->SetAutoHeight(RBAutoHoehe->isChecked());
}

void TFraLageGroesse::GetLage(TFeldBasis* Feld) const
{
    if (!Feld)
        return;
    Feld->SetRelXPos(TRelXPos(CBRelHPos->Value()));
    Feld->SetRelYPos(TRelYpos(CBRelVPos->Value()));
    Feld->SetPosX(float(FIPosX->Value() * 10.0));
    Feld->SetPosY(float(FIPosY->Value() * 10.0));
}

void TFraLageGroesse::RangeError(QObject* /*Sender*/, const QString& MinValue, const QString& MaxValue,
                                 const QString& /*NewValue*/)
{
    // The two limits fill the two %s in the message text, in this order.
    MsgRangeError->ExecuteParams(QStringList{MinValue, MaxValue});
}

void TFraLageGroesse::ChangeText(QObject* /*Sender*/)
{
    if (FUpdating)
        return;
    if (OnChangeInput)
        OnChangeInput(this);
}
