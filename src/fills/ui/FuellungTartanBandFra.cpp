/*
 * Edits one tartan band and keeps a scrolled column of child frames, one for each of its stripes.
 * SetBand loads the band's values and rebuilds the column; adding, deleting and exchanging change
 * the band first and then bring the frames back in line through ReassignStripes. The frame at
 * position i must show the band's stripe i, so the frame list and the band's stripe count have to
 * agree before that call. Edits made in a stripe frame are passed on through this frame's Notify.
 */
#include "fills/ui/FuellungTartanBandFra.h"

#include "fills/PatternVichy.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/FillFrameLayout.h"
#include "fills/ui/FuellungTartanStripeFra.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ImageButtons.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {

constexpr ARGB NewStripeColor = 0xFFFFFFFF;

} // namespace

TFraFuellungTartanBand::TFraFuellungTartanBand(QWidget* AOwner) : TFraStreifenBasis(AOwner, 450, 300)
{
    FCBFarbe = MakeColorBox(QStringLiteral("Grundfarbe:"), 4, 4, [this](ARGB c) {
        if (FBand)
            FBand->SetColor(c);
    });
    FFIBreite = MakeInput(QStringLiteral("Breite (mm):"), 200, 4, 5.0, 300.0, 1, 1, [this](double v) {
        if (FBand)
            FBand->SetSize(float(v * 10));
    });
    FFIUeberlappung = MakeInput(QStringLiteral("Überlappung*:"), 200, 32, 0, 40, 1, 0, [this](double v) {
        // Shown in percent, stored as a fraction: 25 becomes 0.25.
        if (FBand)
            FBand->SetOverlap(float(v / 100));
    });
    MakeLabel(QStringLiteral("* in % der Breite "), 200, 58, 160);
    MakeButtons(370, 60, true, QStringLiteral("Verschiebt dieses Band"),
                QStringLiteral("um eine Position nach Links"), QStringLiteral("um eine Position nach Rechts"));
    FSBStripes = new QScrollArea(this);
    fillframe::SetBox(FSBStripes, 4, 84, 442, 180);
    FSBStripes->setWidgetResizable(false);
    FStripeHost = new QWidget;
    FSBStripes->setWidget(FStripeHost);
    FBtnStripeAdd = new QPushButton(QStringLiteral("Weiteren Streifen hinzufügen"), this);
    fillframe::SetBox(FBtnStripeAdd, 4, 270, 220, 24);
    QObject::connect(FBtnStripeAdd, &QPushButton::clicked, this, [this] { AddStripe(); });
}

void TFraFuellungTartanBand::SetBand(TPatternTartanBand* Band, int32_t Index, int32_t Count)
{
    // Unlike the values above, which are loaded only for a new pointer, the stripe frames are
    // rebuilt on every call, so stripes added or removed elsewhere show up too.
    if (Band != FBand) {
        FBand = Band;
        FShowing = true;
        if (FBand) {
            FCBFarbe->SetGPColor(FBand->Color());
            FFIBreite->SetValue(FBand->Size() / 10.0);
            FFIUeberlappung->SetValue(FBand->Overlap() * 100.0);
        }
        FShowing = false;
    }
    FIndex = Index;
    // Left and right are the base frame's up and down buttons, here disabled at the ends of the
    // row rather than hidden.
    BtnMoveLeft()->setEnabled(Index > 0);
    SetCanMoveRight(Index < Count - 1);
    BtnDelete()->setEnabled(Count > 1);
    RebuildStripes();
}

bool TFraFuellungTartanBand::CanMoveRight() const
{
    return BtnMoveRight()->isEnabled();
}

void TFraFuellungTartanBand::SetCanMoveRight(bool Value)
{
    BtnMoveRight()->setEnabled(Value);
}

void TFraFuellungTartanBand::ColorBtnClick()
{
    FCBFarbe->BtnClick();
}

TFraFuellungTartanStripe* TFraFuellungTartanBand::MakeStripeFrame(int32_t I)
{
    auto* f = new TFraFuellungTartanStripe(FStripeHost);
    f->setObjectName(QStringLiteral("FraTartanStripe") + QString::number(I));
    f->move(0, I * f->height());
    f->OnChange = [this](QObject*) { Notify(); };
    // The handlers work with the index handed over by the click and leave range checks to
    // DeleteStripe and ExchangeStripes.
    f->OnDeleteClick = [this](QObject*, int32_t Index) { DeleteStripe(Index); };
    f->OnDownClick = [this](QObject*, int32_t Index) { ExchangeStripes(Index, Index + 1); };
    f->OnUpClick = [this](QObject*, int32_t Index) { ExchangeStripes(Index, Index - 1); };
    f->show();
    return f;
}

void TFraFuellungTartanBand::RebuildStripes()
{
    // Frames are deleted at once here, so this must not run from inside a click handler of one of
    // them; DeleteStripe uses deleteLater for that case.
    for (TFraFuellungTartanStripe* f : FStripeFrames)
        delete f;
    FStripeFrames.clear();
    const int32_t n = FBand ? FBand->Count() : 0;
    for (int32_t i = 0; i < n; ++i)
        FStripeFrames.push_back(MakeStripeFrame(i));
    const int32_t h = FStripeFrames.empty() ? 0 : FStripeFrames.front()->height();
    // The scroll area does not resize its content, so the host must be given the full height
    // itself: three stripes need three frame heights. The size never drops below 1 x 1.
    FStripeHost->resize(FStripeFrames.empty() ? 1 : FStripeFrames.front()->width(), std::max(1, n * h));
    if (h > 0)
        FSBStripes->verticalScrollBar()->setSingleStep(h);
    ReassignStripes();
}

void TFraFuellungTartanBand::ReassignStripes()
{
    const int32_t n = int32_t(FStripeFrames.size());
    // FBand is read only when there are frames; a null band has none. A frame that already holds
    // its stripe just updates its buttons.
    for (int32_t i = 0; i < n; ++i)
        FStripeFrames[size_t(i)]->SetStripe(FBand->Stripes(i), i, n);
}

void TFraFuellungTartanBand::DeleteStripe(int32_t I)
{
    if (!FBand || I < 0 || I >= FBand->Count())
        return;
    // Example with three stripes: deleting stripe 1 removes frame 2, and frame 1 then shows the
    // former stripe 2.
    FBand->DeleteStripe(I);
    // The last frame goes (later: its button may be the one clicked); the others show the
    // stripes now at their places.
    FStripeFrames.back()->hide();
    FStripeFrames.back()->deleteLater();
    FStripeFrames.pop_back();
    // Clearing the pointers first makes SetStripe see a change and reload the inputs, even if a
    // stripe's address equals the one the frame held before.
    for (TFraFuellungTartanStripe* f : FStripeFrames)
        f->SetStripe(nullptr, f->Index(), 0);
    ReassignStripes();
    FStripeHost->resize(FStripeHost->width(),
                        std::max(1, int32_t(FStripeFrames.size()) * (FStripeFrames.empty() ? 0 : FStripeFrames[0]->height())));
    Notify();
}

void TFraFuellungTartanBand::ExchangeStripes(int32_t I, int32_t K)
{
    if (!FBand || std::min(I, K) < 0 || std::max(I, K) >= FBand->Count())
        return;
    FBand->Exchange(I, K);
    // The same reset as in DeleteStripe, so both values and buttons are read afresh after the
    // exchange.
    for (TFraFuellungTartanStripe* f : FStripeFrames)
        f->SetStripe(nullptr, f->Index(), 0);
    ReassignStripes();
    Notify();
}

void TFraFuellungTartanBand::AddStripe()
{
    if (!FBand)
        return;
    // A band without stripes gets a default one.
    const int32_t n = FBand->Count();
    // The new stripe starts as a copy of the last one. n was read before adding, so it is also the
    // index of the new stripe and its frame.
    FBand->AddStripe(n > 0 ? std::make_unique<TPatternTartanStripe>(*FBand->Stripes(n - 1))
                           : std::make_unique<TPatternTartanStripe>(NewStripeColor));
    TFraFuellungTartanStripe* f = MakeStripeFrame(n);
    FStripeFrames.push_back(f);
    FStripeHost->resize(f->width(), (n + 1) * f->height());
    if (n == 0)
        FSBStripes->verticalScrollBar()->setSingleStep(f->height());
    // Besides filling the new frame, this enables the down button of the frame that was last until
    // now.
    ReassignStripes();
    f->ColorBtnClick();
    Notify();
}
