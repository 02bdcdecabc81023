/*
 * Draws a label sheet to scale and lets the user click the label at which printing starts.
 * BuildRegions turns the sheet's measurements into one region per label, and both painting and hit
 * testing read these lists, so the picture and the clickable shapes agree. A label's position in
 * its list is the value kept in FStart. The paint box holds no state of its own and passes its
 * events to the dialog. Execute runs the dialog modally and copies the choice out only on
 * acceptance.
 */
#include "printing/DlgDruckStart.h"

#include "document/EtikettenBlatt.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/Region.h"
#include "platform/win/Canvas.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/qdrawutil.h>

#include <cmath>

namespace {

// Rounds to the nearest whole number; in the default rounding mode halves go to the even
// neighbour, so 48.5 becomes 48 and 49.5 becomes 50.
int32_t Rnd(double Value)
{
    return int32_t(std::nearbyint(Value));
}

// The paint box of the sheet picture.
class TBlattBox : public QWidget
{
public:
    TBlattBox(TDlgDruckStart* Dlg, QWidget* Parent) : QWidget(Parent), FDlg(Dlg) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Painter(this);
        FDlg->PBBlattPaint(Painter);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        FDlg->PBBlattMouseUp(Event->button(), Event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() != Qt::LeftButton)
            return;
        // The double click's first click chose the label under it.
        FDlg->PBBlattMouseUp(Qt::LeftButton, Event->position().toPoint());
        FDlg->PBBlattDblClick();
    }

private:
    // Not owned; the dialog is the box's ancestor through PnRahmen and deletes it.
    TDlgDruckStart* FDlg;
};

std::unique_ptr<TRegion> NewRegion(bool Elliptisch, int32_t X, int32_t Y, int32_t W, int32_t H)
{
    // One pixel narrower and lower than the label.
    if (Elliptisch)
        return TRegion::CreateElliptic(X, Y, X + W - 1, Y + H - 1);
    return std::make_unique<TRegion>(X, Y, X + W - 1, Y + H - 1);
}

// A plain grid: each column and row step rounded by itself.
void AddGrid(TStartEtiketten& Liste, const TEtikettenInfo& E, bool Elliptisch, int32_t Left, int32_t Top)
{
    // The sheet's measurements are tenths of a millimetre, so dividing by 10 gives pixels at the
    // picture's scale.
    const int32_t W = Rnd(E.FBreite / 10.0);
    const int32_t H = Rnd(E.FHoehe / 10.0);
    // The rounded step is added once per column, which keeps the spacing even: width and gap of
    // together 484 give a step of 48, and the fifth column starts 192 pixels right of the first.
    const int32_t DX = Rnd((E.FBreite + E.FHorzAbst) / 10.0);
    const int32_t DY = Rnd((E.FHoehe + E.FVertAbst) / 10.0);
    int32_t Y = Rnd(E.FRandOben / 10.0) + Top;
    for (int32_t R = 0; R < E.FReihen; ++R, Y += DY) {
        // X starts anew in every row, so labels are numbered from left to right and then
        // downwards. The list order is the start index that Execute returns.
        int32_t X = Rnd(E.FRandLinks / 10.0) + Left;
        for (int32_t K = 0; K < E.FSpalten; ++K, X += DX)
            Liste.push_back({QString::number(Liste.size() + 1), NewRegion(Elliptisch, X, Y, W, H)});
    }
}

} // namespace

// Blatt is kept as a plain pointer and must stay alive as long as the dialog.
TDlgDruckStart::TDlgDruckStart(TEtikettenBlatt* Blatt, QWidget* Parent) : QDialog(Parent), FBlatt(Blatt)
{
    setWindowTitle(QStringLiteral("Drucken ..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty("HelpContext", HelpCtx::DruckStart);
    setFixedSize(369, 476);

    auto* Panel1 = new TPelPanel(this);
    Panel1->setGeometry(0, 0, 369, 32);
    Label1 =
        new QLabel(QStringLiteral("Klicken Sie das Etikett an, bei dem der Druck starten soll:"), Panel1);
    Label1->setGeometry(8, 8, 353, 18);

    PnRahmen = new TPelPanel(this);
    PnRahmen->SetBevelInner(bvLowered);
    PnRahmen->SetBorderWidth(2);
    PnRahmen->setGeometry(4, 34, 361, 305);
    QFont Klein(QStringLiteral("Arial"));
    Klein.setPointSize(8);
    PnRahmen->setFont(Klein);
    PBBlatt = new TBlattBox(this, PnRahmen);
    PBBlatt->setGeometry(0, 0, 361, 305);

    auto* Panel2 = new TPelPanel(this);
    Panel2->setGeometry(0, 342, 369, 92);
    QFont Fett = font();
    Fett.setBold(true);
    Label4 = new QLabel(
        QStringLiteral("Achtung! Bei Laserdruckern sollten Sie nur VOLLSTÄNDIGE Etikettenblätter bedrucken."),
        Panel2);
    Label4->setWordWrap(true);
    Label4->setFont(Fett);
    Label4->setGeometry(8, 4, 353, 34);
    Label5 = new QLabel(
        QStringLiteral("Die Verwendung von Etikettenblättern, bei denen bereits Etiketten entfernt "
                       "wurden, könnte bei Laserdruckern zu Beschädigungen führen!"),
        Panel2);
    Label5->setWordWrap(true);
    Label5->setGeometry(8, 40, 353, 48);

    BitOK = new TImgButton(this);
    BitOK->SetKind(bkOK);
    BitOK->SetCaption(QStringLiteral("Weiter"));
    BitOK->SetDefault(true);
    BitOK->setGeometry(8, 440, 110, 28);
    QObject::connect(BitOK, &QPushButton::clicked, this, [this] { accept(); });
    BtnAbbruch = new TImgButton(this);
    BtnAbbruch->SetKind(bkCancel);
    BtnAbbruch->SetCaption(QStringLiteral("Abbruch"));
    BtnAbbruch->setGeometry(130, 440, 110, 28);
    QObject::connect(BtnAbbruch, &QPushButton::clicked, this, [this] { reject(); });
    BtnHilfe = new TImgButton(this);
    BtnHilfe->SetKind(bkHelp);
    BtnHilfe->SetCaption(QStringLiteral("Hilfe"));
    BtnHilfe->ModalResult = 0;
    BtnHilfe->setGeometry(252, 440, 110, 28);
    QObject::connect(BtnHilfe, &QPushButton::clicked, this,
                     [] { HelpSystem().HelpContext(HelpCtx::DruckStart); });

    // Has to come after PnRahmen got its geometry, because the sheet is centred in the frame's
    // size.
    BuildRegions();
}

TDlgDruckStart::~TDlgDruckStart() = default;

bool TDlgDruckStart::Execute(TEtikettenBlatt* Blatt, int32_t& Start, QWidget* Parent)
{
    // A missing sheet or missing label kind 1 also counts as nothing to ask and lets the caller go
    // on with its own Start.
    if (!Blatt || !Blatt->FEtikett1 || Blatt->FEtikett1->FSpalten * Blatt->FEtikett1->FReihen == 1)
        return true;
    TDlgDruckStart Dlg(Blatt, Parent);
    if (Dlg.exec() != QDialog::Accepted)
        return false;
    // Counted from 0: a click on the label numbered 5 returns 4. The value passed in is not used
    // as a preset; the dialog begins at the first label.
    Start = Dlg.FStart;
    return true;
}

// Rebuilds both lists from scratch; without a sheet or label kind 1 they stay empty.
void TDlgDruckStart::BuildRegions()
{
    FEtiketten1.clear();
    FEtiketten2.clear();
    if (!FBlatt || !FBlatt->FEtikett1)
        return;
    const bool Quer = FBlatt->FAusrichtung == ba_Quer;
    int32_t W = Rnd(FBlatt->FBlattBreite / 10.0);
    int32_t H = Rnd(FBlatt->FBlattHoehe / 10.0);
    // Only the sheet's outline is turned for landscape; the label measurements are used below as
    // they are.
    if (Quer)
        std::swap(W, H);
    const int32_t PW = PnRahmen->width();
    const int32_t PH = PnRahmen->height();
    // Centres the sheet inside a margin of 3 pixels on each side. A sheet 210 wide in the frame of
    // 361 gets (361 - 210 - 6) / 2 + 3 = 75, with the division rounding down.
    const int32_t Left = (PW - W - 6) / 2 + 3;
    const int32_t Top = (PH - H - 6) / 2 + 3;
    FBlattRect = Rect(Left, Top, Left + W, Top + H);

    const TEtikettenTyp Typ = FBlatt->FEtikettenTyp;
    const bool Elliptisch = Typ == etKreis || Typ == etOval || Typ == etCD;
    const TEtikettenInfo& E1 = *FBlatt->FEtikett1;
    // Staggered labels do not lie on a plain grid, so their corners come from GetPositionen and
    // each is rounded by itself, while the size is the same for all of them.
    if (IstVersatzTyp(Typ) && E1.FVersatz != etvKein) {
        const int32_t LW = Rnd(E1.FBreite / 10.0);
        const int32_t LH = Rnd(E1.FHoehe / 10.0);
        for (const TEtiPosition& P : FBlatt->GetPositionen(1))
            FEtiketten1.push_back(
                {QString::number(FEtiketten1.size() + 1),
                 NewRegion(Elliptisch, Rnd(P.Rect.X / 10.0) + Left, Rnd(P.Rect.Y / 10.0) + Top, LW, LH)});
    } else {
        AddGrid(FEtiketten1, E1, Elliptisch, Left, Top);
    }
    // The second label kind gets its own list and its own numbering from 1.
    if (FBlatt->HatZweiEtiArten() && FBlatt->FEtikett2)
        AddGrid(FEtiketten2, *FBlatt->FEtikett2, Elliptisch, Left, Top);
}

// Paints from back to front: background, frame edge, grey sheet, then the labels with their
// numbers.
void TDlgDruckStart::PBBlattPaint(QPainter& Painter)
{
    Painter.fillRect(PBBlatt->rect(), PBBlatt->palette().color(QPalette::Window));
    // The frame's lowered edge, which the box covers.
    qDrawShadePanel(&Painter, PBBlatt->rect(), PBBlatt->palette(), true, 1);
    Painter.fillRect(QRect(FBlattRect.Left, FBlattRect.Top, FBlattRect.Width(), FBlattRect.Height()),
                     QColor(128, 128, 128));
    TCanvas Canvas(&Painter);
    Painter.setFont(PnRahmen->font());
    for (const TStartEtiketten* Liste : {&FEtiketten1, &FEtiketten2}) {
        for (size_t I = 0; I < Liste->size(); ++I) {
            const TStartEtikett& Eti = (*Liste)[I];
            const int32_t Index = int32_t(I);
            // FStart applies to both lists alike. With FStart 4 the labels 1 to 4 are grey, 5 has
            // a red number and the rest are white with black numbers.
            const QColor Fuellung = Index < FStart ? QColor(192, 192, 192) : QColor(Qt::white);
            const QColor Schrift = Index < FStart    ? QColor(128, 128, 128)
                                   : Index == FStart ? QColor(255, 0, 0)
                                                     : QColor(0, 0, 0);
            Eti.Region->Fill(&Canvas, QBrush(Fuellung));
            const TRect B = Eti.Region->Bounds();
            Painter.setPen(Schrift);
            // The number may run past the edges of a small label instead of being cut off.
            Painter.drawText(QRect(B.Left, B.Top, B.Width(), B.Height()),
                             Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, Eti.Nummer);
        }
    }
}

// Hit testing uses the label's real shape, so the corners around a round label do not count. The
// first hit wins, with label kind 1 searched first; a click beside the labels keeps the earlier
// choice.
void TDlgDruckStart::PBBlattMouseUp(Qt::MouseButton Button, QPoint Pos)
{
    if (Button != Qt::LeftButton)
        return;
    for (const TStartEtiketten* Liste : {&FEtiketten1, &FEtiketten2})
        for (size_t I = 0; I < Liste->size(); ++I)
            if ((*Liste)[I].Region->PointIsInside(Pos.x(), Pos.y())) {
                FStart = int32_t(I);
                PBBlatt->update();
                return;
            }
}

// Accepts with the FStart left by the PBBlattMouseUp call before it, which is the earlier choice
// if no label was hit.
void TDlgDruckStart::PBBlattDblClick()
{
    accept();
}
