/*
 * Two frames edit a picture's settings in place: one the vignette and its values, the other where
 * a picture sits that leaves part of its field empty. SetInfos hands over the object and fills the
 * controls while a loading flag holds back the handlers; later user input is written straight into
 * that object and reported through OnChanged. In the first frame a change either just reports or
 * also invalidates the picture, and typed numbers put that off with a timer that restarts at each
 * step. Enabling runs from the outer panel inwards, so the panel must be set before EnableControls
 * reads it.
 */
#include "fields/ui/Frame_Bild.h"

#include "document/QorDocument.h"
#include "fields/FeldBild.h"
#include "fields/ui/FrameParts.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillDialogs.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/GdiPBlendFill.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/thread/MainTimer.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FormFrameParts.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <array>
#include <cmath>

namespace {

// The vignette forms in list order; the two single-colour kinds are not offered.
constexpr TBlendFillType BildVerlaufOrder[] = {
    bfVert,     bfVertR,    bfVertM,    bfHorz,     bfHorzR,     bfHorzM,     bfToOuter,  bfToInner,
    bfDiagForew, bfDiagBackw, bfSquareM, bfSquareTL, bfSquareTR,  bfSquareBL,  bfSquareBR, bfRectM,
    bfRectTL,   bfRectTR,   bfRectBL,   bfRectBR,   bfCircular,  bfElliptic,  bfRounded,  bfOval,
    bfConic,    bfDiagTL,   bfDiagTR,   bfDiagBL,   bfDiagBR,
};

// Kinds that have a gradient width: the squares, rectangles, circle, ellipse, rounded rectangle and oval.
bool BildHasWidths(TBlendFillType Verlauf)
{
    // A range test on the enum's own order, not on BildVerlaufOrder: a kind added between
    // bfSquareM and bfOval counts as having widths.
    return Verlauf >= bfSquareM && Verlauf <= bfOval;
}

// One sample per kind, made on first need and kept for the run.
std::array<std::unique_ptr<TGPBitmap>, BlendFillTypeCount>& BildSamples()
{
    static std::array<std::unique_ptr<TGPBitmap>, BlendFillTypeCount> samples;
    return samples;
}

// The kind alone is the key, so the first caller's size fixes the bitmap; a later call with
// another size gets the same one, which DrawVerlaufItem stretches to its row. The cache keeps
// ownership. The result is null while no sample exists and the width or height is not positive.
TGPBitmap* BildSample(TBlendFillType Kind, int32_t Width, int32_t Height)
{
    std::unique_ptr<TGPBitmap>& sample = BildSamples()[size_t(Kind)];
    if (!sample && Width > 0 && Height > 0) {
        sample = std::make_unique<TGPBitmap>(Width, Height, PixelFormat32bppARGB);
        TMyGraphics g(sample.get());
        FillRectBlend(&g, TGPRectF{0, 0, float(Width), float(Height)}, 0xFFFFFFFF, 0xFF808080, Kind, true, 0.75f,
                      0.75f);
    }
    return sample.get();
}

TIntInput* BildPercentInput(QWidget* Parent, int32_t X, int32_t Y)
{
    TIntInput* input = MakeIntInput(Parent, X, Y, 60, 0, 100);
    MakeLabel(Parent, QStringLiteral("%"), X + 64, Y + 4, 16);
    return input;
}

// Turns a stored fraction into the whole percent an input shows. Rounding matters because the
// fraction is a float: 0.29f times 100 is slightly below 29, and plain truncation would show 28
// after the user had entered 29.
int32_t BildPercent(float Fraction)
{
    // Rounds half to even.
    return int32_t(std::nearbyint(double(Fraction) * 100.0));
}

} // namespace

// ---------------------------------------------------------------- TFraBild

TFraBild::TFraBild(QWidget* AOwner, TTimerClock* Clock)
    : QFrame(AOwner), Timer1((Clock ? *Clock : SystemTimerClock()).CreateTimer())
{
    // Set before any control exists; the timer is not started here but by the first step in an
    // input.
    Timer1->OnTimer = [this] { TimerElapsed(); };
    CreateControls();
}

// Stops a waiting rebuild, then leaves no settings and a set flag, so a click or value handler
// called from here on returns before it writes.
TFraBild::~TFraBild()
{
    Timer1->Stop();
    FBildInfos = nullptr;
    FUpdating = true;
}

void TFraBild::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(420));
    MakeLabel(this, QStringLiteral("Bild auswählen / ändern mit :"), 8, 12, 200);
    BtnBild = new QPushButton(QStringLiteral("Bild-Infos"), this);
    BtnBild->setGeometry(Scaled(214, 6, 120, 28));

    // Sits on the frame itself and not on PnVignette, because that panel is disabled while the
    // vignette is off and the box must still be there to switch it on again.
    CBVignette = new TMyCheckBox(this);
    CBVignette->setText(QStringLiteral("Vignette:"));
    CBVignette->setGeometry(Scaled(8, 44, 120, 20));

    PnVignette = MakePanel(this, 4, 66, 432, 350);
    MakeLabel(PnVignette, QStringLiteral("Transparenz:"), 8, 8, 90);
    IITransparenz = BildPercentInput(PnVignette, 100, 4);
    MakeLabel(PnVignette, QStringLiteral("Deckung:"), 220, 8, 70);
    IIDeckung = BildPercentInput(PnVignette, 294, 4);

    MakeLabel(PnVignette, QStringLiteral("Ausblenden nach:"), 8, 38, 120);
    RBWeiss = MakeRadio(PnVignette, QStringLiteral("Weiß"), 8, 58, 70);
    RBSchwarz = MakeRadio(PnVignette, QStringLiteral("Schwarz"), 80, 58, 80);
    RBFarbe = MakeRadio(PnVignette, QStringLiteral("Farbe:"), 164, 58, 70);
    CBFarbe = new TPelColorBox(PnVignette);
    CBFarbe->setGeometry(Scaled(234, 54, 60, 28));
    RBHintergrund = MakeRadio(PnVignette, QStringLiteral("Hintergrund"), 300, 58, 120);

    MakeLabel(PnVignette, QStringLiteral("Vignetten-Form:"), 8, 94, 120);
    CBVerlauf = new TDataComboBox(PnVignette);
    CBVerlauf->SetStyle(csOwnerDrawFixed);
    CBVerlauf->SetItemHeight(70);
    CBVerlauf->setMaxVisibleItems(4);
    CBVerlauf->setGeometry(Scaled(130, 88, 200, 76));
    // Each entry carries its kind as item data, so Value, SetValue and Values work with kinds and
    // the list order is free to differ from the enum.
    for (TBlendFillType kind : BildVerlaufOrder)
        CBVerlauf->Items().AddObject(BlendFillName(kind), reinterpret_cast<void*>(intptr_t(kind)));
    CBVerlauf->SetItemIndex(0);
    CBVerlauf->OnDrawItem = [this](QWidget*, int32_t Index, const TRect& Rect, TOwnerDrawState State) {
        DrawVerlaufItem(CBVerlauf->Canvas(), Index, Rect, (State & odFocused) != 0);
    };

    GBVerlauf = new TPelGroupBox(PnVignette);
    GBVerlauf->setTitle(QStringLiteral("Verlaufsbreite:"));
    GBVerlauf->setGeometry(Scaled(4, 172, 424, 110));
    // The two width radios have the group box as parent and the four fade-out radios have
    // PnVignette. Qt makes radio buttons exclusive among siblings, so a choice in one set leaves
    // the other alone.
    RBVerlGleich = MakeRadio(GBVerlauf, QStringLiteral("Gleiche Breite:"), 10, 24, 120);
    PnVerlGleich = MakePanel(GBVerlauf, 134, 20, 100, 28);
    IIVerlGleich = BildPercentInput(PnVerlGleich, 2, 2);
    RBVerlAnders = MakeRadio(GBVerlauf, QStringLiteral("Breiten\r\nanders:").replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                             10, 58, 120);
    RBVerlAnders->setGeometry(Scaled(10, 56, 120, 36));
    PnVerlAnders = MakePanel(GBVerlauf, 134, 52, 286, 54);
    MakeLabel(PnVerlAnders, QStringLiteral("Horizontal:"), 2, 6, 80);
    IIVerlHorz = BildPercentInput(PnVerlAnders, 86, 2);
    MakeLabel(PnVerlAnders, QStringLiteral("Vertikal:"), 2, 32, 80);
    IIVerlVert = BildPercentInput(PnVerlAnders, 86, 28);
    // The starting values are set before the callbacks are assigned further down, so they start no
    // timer and report nothing.
    for (TIntInput* input : {IIVerlGleich, IIVerlHorz, IIVerlVert})
        input->SetValue(100);

    MsgRangeError = MakeRangeErrorMsg(this, QStringLiteral("Der eingegebene Wert muss"));

    QObject::connect(BtnBild, &QPushButton::clicked, this, [this] { BtnBildClick(); });
    QObject::connect(CBVignette, &QCheckBox::clicked, this, [this] { CBVignetteClick(); });
    // Pairs with radios by index: the button at position i writes the mode at position i. Reorder
    // both arrays together, and the one in SetInfos as well.
    const TVignetteModus modi[] = {vmWeiss, vmSchwarz, vmFarbe, vmHintergrund};
    TMyRadioButton* radios[] = {RBWeiss, RBSchwarz, RBFarbe, RBHintergrund};
    for (int32_t i = 0; i < 4; ++i)
        QObject::connect(radios[i], &QRadioButton::clicked, this, [this, m = modi[i]] { ModusClick(m); });
    // Changed goes back to the colour box and says whether a colour was picked. A refused dialog
    // leaves the settings alone; an accepted one joins alpha and colour into one ARGB value and
    // reports it without invalidating the picture.
    CBFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = RequestColor(Color, Alpha);
        if (!Changed || FUpdating || !FBildInfos)
            return;
        FBildInfos->SetVignetteFarbe(ColorRefToARGB(Alpha, Color));
        PictureChanged(false);
    };
    CBVerlauf->OnChange = [this](QObject*) { CBVerlaufChange(); };
    QObject::connect(RBVerlGleich, &QRadioButton::clicked, this, [this] { VerlArtClick(false); });
    QObject::connect(RBVerlAnders, &QRadioButton::clicked, this, [this] { VerlArtClick(true); });
    // Two stages per input: OnChangeValue writes the number and delays the rebuild,
    // OnAfterChanging writes it and rebuilds at once. OnTextChanged is passed on without looking
    // at FUpdating, so the owner may also hear of it during loading.
    for (TIntInput* input : {IITransparenz, IIDeckung, IIVerlGleich, IIVerlHorz, IIVerlVert}) {
        input->OnChangeValue = [this, input](QObject*) { ValueChanging(input); };
        input->OnAfterChanging = [this, input](QObject*) { ValueChanged(input); };
        input->OnChangeText = [this](QObject*) {
            if (OnTextChanged)
                OnTextChanged(this);
        };
        input->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
            MsgRangeError->ExecuteParams(QStringList{Min, Max});
        };
    }
    FitToWidth(this);
}

void TFraBild::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // Comes before the row below, whose room is taken from the panel's width after this call.
    FitToWidth(this);
    // the fade-out choices as close together as the room needs, their captions whole
    FitRow({{RBWeiss, 8, 58, 70},
            {RBSchwarz, 80, 58, 80},
            {RBFarbe, 164, 58, 70},
            {CBFarbe, 234, 54, 60, 44},
            {RBHintergrund, 300, 58, 120}},
           PnVignette->width() - ScaleDpi(4));
}

// FUpdating stays set until the end, since filling an input could otherwise run ValueChanging and
// write back into the settings being read. Null lets go of the former settings and leaves the
// controls showing their last contents; the handlers then return on the missing pointer.
void TFraBild::SetInfos(TBildInfos* BildInfos)
{
    const TLadeFlag loading(FUpdating);
    // Drops a rebuild still waiting for the former settings, which would otherwise invalidate the
    // new ones. The number behind it has been written already, by ValueChanging.
    Timer1->Stop();
    FBildInfos = BildInfos;
    if (!FBildInfos)
        return;
    CBVignette->setChecked(FBildInfos->Vignette());
    IITransparenz->SetValue(FBildInfos->Transparenz());
    IIDeckung->SetValue(FBildInfos->Deckung());
    CBVerlauf->SetValue(FBildInfos->Verlauf());
    TMyRadioButton* radios[] = {RBWeiss, RBSchwarz, RBFarbe, RBHintergrund};
    const int32_t modus = FBildInfos->VignetteModus();
    // The mode itself is the index, so the array must follow the enum's values. A mode outside
    // vmWeiss to vmHintergrund selects RBHintergrund; the stored mode is not corrected.
    radios[modus >= vmWeiss && modus <= vmHintergrund ? modus : vmHintergrund]->setChecked(true);
    CBFarbe->SetGPColor(FBildInfos->VignetteFarbe());
    (FBildInfos->VerlAnders() ? RBVerlAnders : RBVerlGleich)->setChecked(true);
    IIVerlGleich->SetValue(BildPercent(FBildInfos->VerlGleich()));
    IIVerlHorz->SetValue(BildPercent(FBildInfos->VerlHorz()));
    IIVerlVert->SetValue(BildPercent(FBildInfos->VerlVert()));
    // Must precede EnableControls, which derives the state of the inner controls from this panel.
    PnVignette->SetEnabled(FBildInfos->Vignette());
    EnableControls();
}

// Works from the outside in, each step reading the state set before it. With the vignette on,
// bfCircular chosen and RBVerlGleich checked, the group and PnVerlGleich are on and PnVerlAnders
// is off. With a kind that has no widths the group goes off and takes both panels with it. A
// negative value means no entry is chosen and counts the same.
void TFraBild::EnableControls()
{
    const bool on = PnVignette->Enabled();
    CBFarbe->SetEnabled(on && RBFarbe->isChecked());
    const int32_t verlauf = CBVerlauf->Value();
    GBVerlauf->SetEnabled(on && verlauf >= 0 && BildHasWidths(TBlendFillType(verlauf)));
    PnVerlGleich->SetEnabled(GBVerlauf->Enabled() && RBVerlGleich->isChecked());
    PnVerlAnders->SetEnabled(GBVerlauf->Enabled() && RBVerlAnders->isChecked());
}

void TFraBild::DrawVerlaufItem(TCanvas* Canvas, int32_t Index, const TRect& Rect, bool Focused) const
{
    if (!Canvas || Index < 0 || Index >= CBVerlauf->Items().Count())
        return;
    QPainter* painter = Canvas->Handle();
    const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
    painter->fillRect(r, palette().base());
    // The kind comes from the item data, not from the row number: row 2, for example, is bfVertM
    // by its place in BildVerlaufOrder.
    const auto kind = TBlendFillType(CBVerlauf->Values(Index));
    // The sample is null for an empty rectangle, and the row then shows its name on the plain
    // background. The graphics object lives just for this block and is gone before the painter
    // goes on to the text.
    if (TGPBitmap* sample = BildSample(kind, r.width(), r.height())) {
        TMyGraphics g(Canvas, false, true);
        g.DrawImage(sample, MakeRect(float(r.x()), float(r.y()), float(r.width()), float(r.height())));
    }
    painter->setPen(Focused ? Qt::red : Qt::black);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, CBVerlauf->Items().Strings(Index));
}

// Invalidates before it notifies, so an owner that redraws inside OnChanged finds the old picture
// already discarded. Rebuild is false for the vignette's mode and colour, which are reported
// without invalidating.
void TFraBild::PictureChanged(bool Rebuild)
{
    if (Rebuild && FBildInfos)
        FBildInfos->Invalidate();
    if (OnChanged)
        OnChanged(this);
}

void TFraBild::BtnBildClick()
{
    if (!FBildInfos)
        return;
    // Without a document the picture has no serial-print source.
    if (FDocument)
        TDlgBildQuelle::Execute(FBildInfos, *FDocument);
    else
        TDlgBildQuelle::Execute(FBildInfos);
    // The picture is built anew whatever the answer was.
    PictureChanged(true);
}

void TFraBild::CBVignetteClick()
{
    if (FUpdating || !FBildInfos)
        return;
    // The panel first, then EnableControls, which reads it.
    PnVignette->SetEnabled(CBVignette->isChecked());
    EnableControls();
    FBildInfos->SetVignette(CBVignette->isChecked());
    PictureChanged(true);
}

void TFraBild::ModusClick(int32_t Modus)
{
    if (FUpdating || !FBildInfos)
        return;
    FBildInfos->SetVignetteModus(TVignetteModus(Modus));
    // The colour box is usable just with RBFarbe, so each change of mode has to set it again.
    EnableControls();
    PictureChanged(false);
}

void TFraBild::CBVerlaufChange()
{
    // A negative value stands for no selection; cast to the enum it would store a kind that does
    // not exist.
    if (FUpdating || !FBildInfos || CBVerlauf->Value() < 0)
        return;
    FBildInfos->SetVerlauf(TBlendFillType(CBVerlauf->Value()));
    EnableControls();
    PictureChanged(true);
}

// Writes the choice alone. The percent inputs keep their numbers, so switching back shows the
// earlier widths again.
void TFraBild::VerlArtClick(bool Anders)
{
    if (FUpdating || !FBildInfos)
        return;
    FBildInfos->SetVerlAnders(Anders);
    EnableControls();
    PictureChanged(true);
}

// Expects FBildInfos to be set; both callers test it. A number outside the input's limits leaves
// the setting as it was, and the limits of 0 to 100 keep the casts to uint8_t lossless.
// Transparenz and Deckung are stored as whole percent, the widths as fractions: 75 becomes 75 or
// 0.75. The last branch takes whatever input is left, so a further input needs its own test before
// it.
void TFraBild::WriteValue(TIntInput* Input)
{
    const int32_t value = Input->Value();
    if (value < Input->Min() || value > Input->Max())
        return;
    if (Input == IITransparenz)
        FBildInfos->SetTransparenz(uint8_t(value));
    else if (Input == IIDeckung)
        FBildInfos->SetDeckung(uint8_t(value));
    else if (Input == IIVerlGleich)
        FBildInfos->SetVerlGleich(float(value / 100.0));
    else if (Input == IIVerlHorz)
        FBildInfos->SetVerlHorz(float(value / 100.0));
    else
        FBildInfos->SetVerlVert(float(value / 100.0));
}

// The setting takes each step at once; just the rebuild and the notice wait. Stopping and starting
// anew makes the delay count from the last step: steps at 0, 200 and 400 lead to one rebuild at
// 900, not three.
void TFraBild::ValueChanging(TIntInput* Input)
{
    if (FUpdating || !FBildInfos)
        return;
    Timer1->Stop();
    WriteValue(Input);
    Timer1->Start(RebuildDelay);
}

void TFraBild::ValueChanged(TIntInput* Input)
{
    if (FUpdating || !FBildInfos)
        return;
    // Without this the waiting tick would rebuild and report the same number a second time.
    Timer1->Stop();
    WriteValue(Input);
    PictureChanged(true);
}

void TFraBild::TimerElapsed()
{
    // Stopped first, so one Start leads to one rebuild instead of a repeating one.
    Timer1->Stop();
    PictureChanged(true);
}

// ---------------------------------------------------------------- TFraBildAusrichtung

TFraBildAusrichtung::TFraBildAusrichtung(QWidget* AOwner) : QFrame(AOwner)
{
    resize(ScaleDpi(440), ScaleDpi(300));
    Label1 = new QLabel(QStringLiteral("Falls das ausgegebene Bild die Objektfläche nicht komplett ausfüllt,\r\n"
                                       "dann wird das Bild im Bezug auf die Objektfläche wie folgt ausgerichtet:")
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                        this);
    Label1->setGeometry(Scaled(8, 8, 424, 36));
    Label1->setWordWrap(true);

    // Builds one group of three radios and hands them back through the references, which are the
    // frame's own members. Each group box is the parent of its radios, so the two directions are
    // exclusive separately.
    auto group = [this](const QString& Title, int32_t Y, const QString& Near, const QString& Far,
                        TMyRadioButton*& RNear, TMyRadioButton*& RCenter, TMyRadioButton*& RFar) {
        auto* g = new TPelGroupBox(this);
        g->setTitle(Title);
        g->setGeometry(Scaled(8, Y, 424, 52));
        RNear = MakeRadio(g, Near, 12, 22, 134);
        RCenter = MakeRadio(g, QStringLiteral("zentriert"), 148, 22, 94);
        RFar = MakeRadio(g, Far, 244, 22, 138);
        return g;
    };
    GBHAlign = group(QStringLiteral("Horizontale Ausrichtung:"), 52, QStringLiteral("am linken Rand"),
                     QStringLiteral("am rechten Rand"), RBHAlignNear, RBHAlignCenter, RBHAlignFar);
    GBVAlign = group(QStringLiteral("Vertikale Ausrichtung:"), 112, QStringLiteral("am oberen Rand"),
                     QStringLiteral("am unteren Rand"), RBVAlignNear, RBVAlignCenter, RBVAlignFar);
    CBAlignPic = new TMyCheckBox(this);
    CBAlignPic->setText(QStringLiteral("Alle Aktionen im Hauptfenster bei \"Position\" und \"Ausrichten / Größe\" "
                                       "beziehen sich auf das\ndargestellte Bild und nicht auf die umgebende "
                                       "Objektfläche."));
    CBAlignPic->setGeometry(Scaled(8, 174, 424, 40));

    TMyRadioButton* h[] = {RBHAlignNear, RBHAlignCenter, RBHAlignFar};
    TMyRadioButton* v[] = {RBVAlignNear, RBVAlignCenter, RBVAlignFar};
    // The index is the alignment itself: 0 near, 1 centre, 2 far. AlignClick casts it to
    // TRectAlign.
    for (int32_t i = 0; i < 3; ++i) {
        QObject::connect(h[i], &QRadioButton::clicked, this, [this, i] { AlignClick(true, i); });
        QObject::connect(v[i], &QRadioButton::clicked, this, [this, i] { AlignClick(false, i); });
    }
    QObject::connect(CBAlignPic, &QCheckBox::clicked, this, [this] { CBAlignPicClick(); });
    // Keeps the unbroken wording, because FitTexts replaces the visible text with its own line
    // breaks. It has to be stored before FitTexts can run.
    CBAlignPic->setProperty("WholeText", CBAlignPic->text());
    FitOnResize(this, [this] { FitTexts(); });
}

// Stacks everything from top to bottom, each part starting below the one before. At an unscaled
// width of 440 and a caption 36 high, the caption ends at 44, the groups stand at 52 and 112, and
// the check box at 174, the places given in the constructor. FFitting stops the resize at the end
// from entering again.
void TFraBildAusrichtung::FitTexts()
{
    if (FFitting)
        return;
    FFitting = true;
    const int32_t w = std::max(ScaleDpi(100), width() - ScaleDpi(16));
    Label1->setGeometry(ScaleDpi(8), ScaleDpi(8), w, std::max(ScaleDpi(36), Label1->heightForWidth(w)));
    // QRect's bottom() is the last row inside the rectangle, hence the 1 added before the gap.
    int32_t y = Label1->geometry().bottom() + 1 + ScaleDpi(8);
    for (QWidget* g : {static_cast<QWidget*>(GBHAlign), static_cast<QWidget*>(GBVAlign)}) {
        g->move(g->x(), y);
        y += g->height() + ScaleDpi(8);
    }
    // the check box breaks its words into lines itself: a check box does not wrap
    const QString whole = CBAlignPic->property("WholeText").toString();
    const QFontMetrics fm = CBAlignPic->fontMetrics();
    const int32_t indicator =
        CBAlignPic->sizeHint().width() - fm.horizontalAdvance(CBAlignPic->text().section(u'\n', 0, 0));
    const int32_t room = w - indicator;
    QStringList lines;
    QString line;
    // Fills lines greedily, with the text's own break turned into a space so that words flow over
    // it. With room for 100, words 60 and 50 wide do not fit together, so the second starts a new
    // line. A word wider than the room still gets a line of its own, since an empty line accepts
    // any word.
    for (const QString& word : QString(whole).replace(u'\n', u' ').split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The loop stores a line when the next word overflows it, so the last one is still pending
    // here.
    if (!line.isEmpty())
        lines << line;
    CBAlignPic->setText(lines.join(u'\n'));
    CBAlignPic->setGeometry(ScaleDpi(8), y + ScaleDpi(2), w, std::max(ScaleDpi(40), CBAlignPic->sizeHint().height()));
    const int32_t bottom = CBAlignPic->geometry().bottom() + 1 + ScaleDpi(8);
    // The frame grows to hold its contents but is not made smaller here when the text needs fewer
    // lines.
    if (height() < bottom)
        resize(width(), bottom);
    FFitting = false;
}

TFraBildAusrichtung::~TFraBildAusrichtung()
{
    FFeld = nullptr;
    FChanging = true;
}

void TFraBildAusrichtung::SetInfos(TFeldBild* Feld)
{
    // Held while the controls are filled, so that loading does not count as a user's choice.
    const TLadeFlag loading(FChanging);
    FFeld = Feld;
    if (!FFeld)
        return;
    TMyRadioButton* h[] = {RBHAlignNear, RBHAlignCenter, RBHAlignFar};
    TMyRadioButton* v[] = {RBVAlignNear, RBVAlignCenter, RBVAlignFar};
    // The stored alignment serves as index; a value above 2 is shown as the far edge.
    h[std::min<int32_t>(FFeld->HAlign(), 2)]->setChecked(true);
    v[std::min<int32_t>(FFeld->VAlign(), 2)]->setChecked(true);
    CBAlignPic->setChecked(FFeld->AlignPic());
}

void TFraBildAusrichtung::AlignClick(bool Horizontal, int32_t Align)
{
    if (FChanging || !FFeld)
        return;
    if (Horizontal)
        FFeld->SetHAlign(TRectAlign(Align));
    else
        FFeld->SetVAlign(TRectAlign(Align));
    if (OnChanged)
        OnChanged(this);
}

void TFraBildAusrichtung::CBAlignPicClick()
{
    if (FChanging || !FFeld)
        return;
    FFeld->SetAlignPic(CBAlignPic->isChecked());
    if (OnChanged)
        OnChanged(this);
}
