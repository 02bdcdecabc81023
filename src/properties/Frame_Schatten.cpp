/*
 * Edits the effect around a field: none, a shadow, a glow or a fade to transparent. SetInfos loads
 * a TFeldSchatten into the controls, and each change handler writes its one value back into that
 * object and then raises OnChange through Changed. FChanging is set while loading so that the
 * handlers ignore the controls' own notifications, and they also return when no object is set. The
 * chosen kind drives EnableGroups, which leaves usable only the group box belonging to it.
 */
#include "properties/Frame_Schatten.h"

#include "controls/DlgColors.h"
#include "fields/FeldSchatten.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"

#include <QtGui/QFont>
#include <QtWidgets/QLabel>

namespace {

TPelGroupBox* MakeGroup(QWidget* Parent, const QString& Title, int X, int Y, int W, int H)
{
    auto* g = new TPelGroupBox(Parent);
    g->setTitle(Title);
    g->setGeometry(Scaled(X, Y, W, H));
    return g;
}

TPelColorBox* MakeColorBox(QWidget* Parent, int X, int Y)
{
    auto* cb = new TPelColorBox(Parent);
    cb->setGeometry(Scaled(X, Y, 120, 30));
    return cb;
}

} // namespace

TFraSchatten::TFraSchatten(QWidget* AOwner) : QFrame(AOwner)
{
    // CreateControls hooks the colour boxes to this member, not to the dialog, and it is read at
    // each click, so a replacement assigned later takes effect.
    ColorQuery = [this](TColor& Color, uint8_t& Alpha) { return TDlgColors::Execute(Color, Alpha, this); };
    CreateControls();
    // Needed besides resizeEvent, which a hidden widget receives only when it is shown.
    FitToWidth(this);
}

void TFraSchatten::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitToWidth(this);
}

TFraSchatten::~TFraSchatten()
{
    FInfo = nullptr;
    FChanging = true;
}

void TFraSchatten::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(228));

    GBSchattenArt = MakeGroup(this, QStringLiteral(" "), 4, 10, 432, 214);
    LbArt = MakeLabel(GBSchattenArt, QStringLiteral("Art:"), 10, 0, 30);
    LbArt->setAutoFillBackground(true);
    LbArt->adjustSize();

    // The selector is a child of the frame, not of the group box it lies on. It therefore stays
    // usable when the kind without effect disables that group, and the user can choose another
    // kind.
    CBSchattenArt = new TMyComboBox(this);
    CBSchattenArt->SetStyle(csDropDownList);
    CBSchattenArt->setGeometry(Scaled(46, 2, 250, 22));
    // The order of the entries must match the numeric values of TSchattenArt, because the item
    // index is cast to that type and back.
    for (const char16_t* item : {u"Kein Schatten oder sonstiger Effekt", u"Schatten", u"Glüh-Effekt",
                                 u"Farbverlauf zu Transparent "})
        CBSchattenArt->Items().Add(QString::fromUtf16(item));

    Label1 = MakeLabel(GBSchattenArt, QStringLiteral("Breite:"), 10, 34, 60);
    FIBreite = new TFloatInput(GBSchattenArt);
    FIBreite->setGeometry(Scaled(74, 30, 70, 22));
    FIBreite->SetAutoRange(false);
    FIBreite->SetWrap(false);
    FIBreite->SetSoundOnError(sndNone);
    FIBreite->SetShowScrollbar(false);
    FIBreite->SetPrecision(1);
    FIBreite->SetIncrement(0.1);
    FIBreite->SetMin(0.2);
    FIBreite->SetMax(50);
    MakeLabel(GBSchattenArt, QStringLiteral("mm"), 148, 34, 24);

    GBSchatten = MakeGroup(GBSchattenArt, QStringLiteral("Schatten:"), 8, 60, 416, 84);
    MakeLabel(GBSchatten, QStringLiteral("Richtung:"), 10, 24, 70);
    // Arrows stand for the four directions.
    const struct
    {
        // The address of the member that receives the button, so one loop can build all four.
        TImgSpeedBtn** Button;
        const char16_t* Glyph;
        const char16_t* Hint;
    } buttons[] = {
        {&BtnSchattenUR, u"\u2198", u"Schatten unten-rechts"},
        {&BtnSchattenUL, u"\u2199", u"Schatten unten-links"},
        {&BtnSchattenOL, u"\u2196", u"Schatten oben-links"},
        {&BtnSchattenOR, u"\u2197", u"Schatten oben-rechts"},
    };
    // The buttons are 28 wide at a step of 30, so they start at 84, 114, 144 and 174 with gaps of
    // 2.
    int x = 84;
    for (int32_t i = 0; i < 4; ++i) {
        auto* btn = new TImgSpeedBtn(GBSchatten);
        btn->SetGroupIndex(1);
        btn->SetCaption(QString::fromUtf16(buttons[i].Glyph));
        btn->setToolTip(QString::fromUtf16(buttons[i].Hint));
        QFont font = btn->font();
        font.setPixelSize(ScaleDpi(16));
        btn->setFont(font);
        btn->setGeometry(Scaled(x, 18, 28, 28));
        // The row number is itself the stored direction: row 2 is the up-left arrow,
        // RichtungClick(2) casts 2 to TGPShadowDirection, and SetInfos presses richtung[2] for it.
        // Reordering the rows means reordering that array too.
        btn->OnClick = [this, i](QObject*) { RichtungClick(i); };
        *buttons[i].Button = btn;
        x += 30;
    }
    MakeLabel(GBSchatten, QStringLiteral("Farbe:"), 10, 56, 70);
    CBSchattenFarbe = MakeColorBox(GBSchatten, 84, 50);
    CBHarterSchatten = new TMyCheckBox(GBSchatten);
    CBHarterSchatten->setText(QStringLiteral("Harter\r\nSchatten").replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    CBHarterSchatten->setGeometry(Scaled(230, 22, 120, 36));

    GBGluehen = MakeGroup(GBSchattenArt, QStringLiteral("Glüheffekt:"), 8, 148, 204, 56);
    MakeLabel(GBGluehen, QStringLiteral("Farbe:"), 10, 26, 50);
    CBGluehFarbe = MakeColorBox(GBGluehen, 64, 20);

    GBVerlauf = MakeGroup(GBSchattenArt, QStringLiteral("Farbverlauf zu Transparent:"), 220, 148, 204, 56);
    MakeLabel(GBVerlauf, QStringLiteral("Farbe:"), 10, 26, 50);
    CBVerlaufFarbe = MakeColorBox(GBVerlauf, 64, 20);

    // The selector overlaps the top edge of the group box and must be drawn above it.
    CBSchattenArt->raise();

    CBSchattenArt->OnChange = [this](QObject*) { CBSchattenArtChange(); };
    FIBreite->OnChangeValue = [this](QObject*) { FIBreiteChangeValue(); };
    for (TPelColorBox* box : {CBSchattenFarbe, CBGluehFarbe, CBVerlaufFarbe}) {
        box->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
            // An empty ColorQuery counts as a cancelled question. The new colour is written to the
            // record by FarbeChanged, not here.
            Changed = ColorQuery && ColorQuery(Color, Alpha);
        };
        box->OnChanged = [this, box](QObject*) { FarbeChanged(box); };
    }
    QObject::connect(CBHarterSchatten, &QCheckBox::clicked, this, [this] { CBHarterSchattenClick(); });
    GBSchattenArt->OnChange = [this](QObject*) {
        EnableGroups();
        LbArt->setEnabled(true);
    };
}

void TFraSchatten::EnableGroups()
{
    // Without a record the selector's entry decides; its index of -1 for no selection is raised to
    // 0.
    const TSchattenArt art = FInfo ? FInfo->Art() : TSchattenArt(std::max(0, CBSchattenArt->ItemIndex()));
    const bool on = GBSchattenArt->Enabled();
    GBSchatten->SetEnabled(on && art == saSchatten);
    GBGluehen->SetEnabled(on && art == saGluehen);
    GBVerlauf->SetEnabled(on && art == saVerlauf);
}

void TFraSchatten::SetInfos(TFeldSchatten* Info)
{
    const bool wasChanging = FChanging;
    FChanging = true;
    // Restores the flag on every way out, including the early return for a null record, and puts
    // back the former value instead of plain false.
    struct TReset
    {
        bool& Flag;
        bool Old;
        ~TReset() { Flag = Old; }
    } reset{FChanging, wasChanging};

    FInfo = Info;
    if (!FInfo)
        return;
    CBSchattenArt->SetItemIndex(FInfo->Art());
    GBSchattenArt->SetEnabled(FInfo->Art() != saKeine);
    EnableGroups();
    LbArt->setEnabled(true);
    FIBreite->SetValue(FInfo->Breite() / 10.0);
    CBSchattenFarbe->SetGPColor(FInfo->SchattenFarbe());
    TImgSpeedBtn* richtung[] = {BtnSchattenUR, BtnSchattenUL, BtnSchattenOL, BtnSchattenOR};
    const int32_t r = int32_t(FInfo->Richtung());
    // A direction outside 0 to 3 presses no button, which also keeps the array access in range.
    if (r >= 0 && r < 4)
        richtung[r]->SetDown(true);
    CBHarterSchatten->setChecked(FInfo->HarterSchatten());
    CBGluehFarbe->SetGPColor(FInfo->GluehFarbe());
    CBVerlaufFarbe->SetGPColor(FInfo->VerlaufFarbe());
}

void TFraSchatten::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TFraSchatten::CBSchattenArtChange()
{
    if (FChanging || !FInfo)
        return;
    const int32_t index = CBSchattenArt->ItemIndex();
    // Rejects an index of -1 and anything beyond the last kind before the cast to the enum.
    if (index < saKeine || index > saVerlauf)
        return;
    FInfo->SetArt(TSchattenArt(index));
    GBSchattenArt->SetEnabled(FInfo->Art() != saKeine);
    EnableGroups();
    LbArt->setEnabled(true);
    Changed();
}

void TFraSchatten::FIBreiteChangeValue()
{
    if (FChanging || !FInfo)
        return;
    // The input is in millimetres and the record in tenths, the reverse of SetInfos: 1.5 is stored
    // as 15. The limits 0.2 and 50 thus become 2 and 500.
    FInfo->SetBreite(float(FIBreite->Value() * 10.0));
    Changed();
}

void TFraSchatten::RichtungClick(int32_t Richtung)
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetRichtung(TGPShadowDirection(Richtung));
    Changed();
}

void TFraSchatten::FarbeChanged(TPelColorBox* Box)
{
    if (FChanging || !FInfo)
        return;
    const ARGB color = Box->GetGPColor();
    // The box passed in by the connection tells which colour changed; the last branch serves
    // CBVerlaufFarbe.
    if (Box == CBSchattenFarbe)
        FInfo->SetSchattenFarbe(color);
    else if (Box == CBGluehFarbe)
        FInfo->SetGluehFarbe(color);
    else
        FInfo->SetVerlaufFarbe(color);
    Changed();
}

void TFraSchatten::CBHarterSchattenClick()
{
    if (FChanging || !FInfo)
        return;
    FInfo->SetHarterSchatten(CBHarterSchatten->isChecked());
    Changed();
}
