/*
 * Lets the user choose one of nine points of an object, from three horizontal and three vertical
 * positions, and draws the choice as a red cross. SetFeld loads the radio buttons from the field;
 * a later click runs HPosClick or VPosClick, which writes to the field at once, repaints the
 * picture and raises OnChanged. The picture is painted from the radio buttons, not from the field,
 * so they must be up to date before it is repainted.
 */
#include "properties/Frame_Einrastpunkt.h"

#include "document/FeldBasis.h"
#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The small picture of the chosen point.
class TPaintBox : public QWidget
{
public:
    TPaintBox(TFraEinrastpunkt* Frame, QWidget* Parent) : QWidget(Parent), FFrame(Frame) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        FFrame->PaintBox1Paint(p, rect());
    }

private:
    // Not owned. The box is a child of this frame and so does not outlive it.
    TFraEinrastpunkt* FFrame;
};

} // namespace

TFraEinrastpunkt::TFraEinrastpunkt(QWidget* AOwner) : QFrame(AOwner)
{
    CreateControls();
    // Needs all controls in their designed places, because the fitting starts from those.
    FitToWidth(this);
}

void TFraEinrastpunkt::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitToWidth(this);
    // A narrower label wraps into more lines, so its height is worked out again from its new
    // width, but never falls below the designed 60.
    Label4->resize(Label4->width(), std::max(ScaleDpi(60), Label4->heightForWidth(Label4->width())));
    // The frame only grows here. At 96 dpi a label 60 high ends at 169, and 177 fits into 190; at
    // 90 high it needs 207, and the frame is resized. That brings a second resizeEvent, which
    // finds enough height and stops.
    if (const int32_t bottom = Label4->geometry().bottom() + ScaleDpi(8); bottom > height())
        resize(width(), bottom);
}

TFraEinrastpunkt::~TFraEinrastpunkt()
{
    FFeld = nullptr;
    FUpdating = true;
}

void TFraEinrastpunkt::CreateControls()
{
    resize(ScaleDpi(440), ScaleDpi(190));

    Label3 = new QLabel(QStringLiteral("Das Objekt rastet am folgendem Punkt der Objektfläche ein:"), this);
    Label3->setGeometry(Scaled(8, 8, 424, 18));

    auto* lbH = new QLabel(QStringLiteral("Horizontal:"), this);
    lbH->setGeometry(Scaled(16, 40, 80, 18));
    // Radio buttons exclude each other within one parent. The two panels keep the directions
    // apart; in a common parent, choosing Oben would clear Links.
    PnHorizontal = new TPelPanel(this);
    PnHorizontal->SetBevelOuter(bvNone);
    PnHorizontal->setGeometry(Scaled(96, 38, 230, 22));
    RBLinks = MakeRadio(PnHorizontal, QStringLiteral("Links"), 0, 1, 70);
    RBHMitte = MakeRadio(PnHorizontal, QStringLiteral("Mitte"), 76, 1, 70);
    RBRechts = MakeRadio(PnHorizontal, QStringLiteral("Rechts"), 152, 1, 70);

    auto* lbV = new QLabel(QStringLiteral("Vertikal:"), this);
    lbV->setGeometry(Scaled(16, 70, 80, 18));
    PnVertikal = new TPelPanel(this);
    PnVertikal->SetBevelOuter(bvNone);
    PnVertikal->setGeometry(Scaled(96, 68, 230, 22));
    RBOben = MakeRadio(PnVertikal, QStringLiteral("Oben"), 0, 1, 70);
    RBVMitte = MakeRadio(PnVertikal, QStringLiteral("Mitte"), 76, 1, 70);
    RBUnten = MakeRadio(PnVertikal, QStringLiteral("Unten"), 152, 1, 70);

    PaintBox1 = new TPaintBox(this, this);
    PaintBox1->setGeometry(Scaled(340, 34, 80, 60));

    Label4 = new QLabel(QStringLiteral("Der gleiche Punkt wird auch zum \"Einfangen\" des Objektes an\r\n"
                                       "den Gitterlinien verwendet. Beim \"Einfangen\" an Führungslinien\r\n"
                                       "wird dieser Punk bevorzugt überprüft.")
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                        this);
    Label4->setGeometry(Scaled(8, 110, 424, 60));
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // its lines wrap where the frame is narrower than designed
    Label4->setWordWrap(true);

    const struct
    {
        TMyRadioButton* Button;
        bool Horizontal;
        int32_t Value;
    } buttons[] = {
        {RBLinks, true, shpLeft}, {RBHMitte, true, shpCenter}, {RBRechts, true, shpRight},
        {RBOben, false, svpTop},  {RBVMitte, false, svpCenter}, {RBUnten, false, svpBottom},
    };
    for (const auto& b : buttons) {
        const bool horizontal = b.Horizontal;
        const int32_t value = b.Value;
        // toggled fires for the button that loses the mark as well as for the one that gains it;
        // skipping the first leaves one write per choice. It also fires when SetFeld sets a
        // button, which is why the click methods check FUpdating.
        QObject::connect(b.Button, &QRadioButton::toggled, this, [this, horizontal, value](bool On) {
            if (!On)
                return;
            if (horizontal)
                HPosClick(value);
            else
                VPosClick(value);
        });
    }
}

void TFraEinrastpunkt::SetFeld(TFeldBasis* Feld)
{
    const bool wasUpdating = FUpdating;
    FFeld = Feld;
    FUpdating = true;
    // Puts the flag back on every way out, including the early return for a null field. It
    // restores the old value rather than false, so a call made during an update does not end that
    // update.
    struct TReset
    {
        bool& Flag;
        bool Old;
        ~TReset() { Flag = Old; }
    } reset{FUpdating, wasUpdating};

    if (!FFeld)
        return;
    // The snap position is used directly as the index, so the order here must match the numbers of
    // the enum values.
    TMyRadioButton* h[] = {RBLinks, RBHMitte, RBRechts};
    TMyRadioButton* v[] = {RBOben, RBVMitte, RBUnten};
    // A position beyond the last enum value would read past the array; it leaves the buttons as
    // they were.
    if (FFeld->SnapHPos() <= shpRight)
        h[FFeld->SnapHPos()]->QRadioButton::setChecked(true);
    if (FFeld->SnapVPos() <= svpBottom)
        v[FFeld->SnapVPos()]->QRadioButton::setChecked(true);
    // The click methods return early while loading, so the repaint has to be asked for here.
    PaintBox1->update();
}

// Clicking the button already chosen toggles nothing, so it neither writes nor notifies.
void TFraEinrastpunkt::HPosClick(int32_t Value)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetSnapHPos(TSnapHPos(Value));
    PaintBox1->update();
    if (OnChanged)
        OnChanged(this);
}

void TFraEinrastpunkt::VPosClick(int32_t Value)
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetSnapVPos(TSnapVPos(Value));
    PaintBox1->update();
    if (OnChanged)
        OnChanged(this);
}

// For a box of 80 x 60 the grey area spans 10 to 70 and 10 to 50, with its middle at (40, 30). The
// cross reaches 5 pixels to each side, so even at a corner it stays inside the white margin of 10.
void TFraEinrastpunkt::PaintBox1Paint(QPainter& Painter, const QRect& Rect) const
{
    Painter.fillRect(Rect, Qt::white);
    const QRect area = Rect.adjusted(10, 10, -10, -10);
    Painter.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
    // Edges as the rectangle's exclusive right and bottom.
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    // The middle is the fallback, used also when no button of the group is checked.
    const int x = RBLinks->isChecked() ? left : RBRechts->isChecked() ? right : (left + right) / 2;
    const int y = RBOben->isChecked() ? top : RBUnten->isChecked() ? bottom : (top + bottom) / 2;
    QPen pen(Qt::red);
    pen.setWidth(3);
    Painter.setPen(pen);
    Painter.drawLine(x - 5, y - 5, x + 5, y + 5);
    Painter.drawLine(x - 5, y + 5, x + 5, y - 5);
}
