/*
 * Hosts the fill editing frame in a borderless window that opens under an expand box and vanishes
 * when the focus moves elsewhere. ShowAt hands over the box, the fill and the change callback,
 * fits the frame's height to the options offered, places the window and activates it. Losing the
 * focus is noticed in two ways, by the window's own deactivate event and by the application's
 * focus signal; both end in FormDeactivate, which hides the window and closes the box. Dialogs and
 * lists opened from the pop-up must not trigger this, hence the OwnDialogActive checks.
 */
#include "fills/ui/PatternFillFrm.h"

#include "fills/ui/ExpandBox.h"
#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "platform/win/OwnerDraw.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <utility>

namespace {

// The thin border around the hosted frame.
constexpr int32_t Border = 1;

} // namespace

TFrmPatternFill::TFrmPatternFill(QWidget* AOwner)
    : QWidget(AOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FFraPatternFill1(new TFraPatternFill(this))
{
    setObjectName(QStringLiteral("FrmPatternFill"));
    FFraPatternFill1->move(Border, Border);
    SetClientHeight(ScaleDpi(148));
    // Back from a dialog opened from the pop-up, the focus may go to another window without the
    // pop-up having had it again.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* Window) {
        // A null window means that no window of this program has the focus; that case is left to
        // the deactivate event.
        if (Window && Window != windowHandle() && !OwnDialogActive())
            FormDeactivate();
    });
}

bool TFrmPatternFill::OwnDialogActive() const
{
    // Looks at the whole application: any modal dialog or open drop-down counts, whoever opened
    // it.
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

TFrmPatternFill::~TFrmPatternFill() = default;

TExpandBox* TFrmPatternFill::Control() const
{
    return FControl;
}

bool TFrmPatternFill::Changing() const
{
    return FFraPatternFill1->Changing();
}

void TFrmPatternFill::SetChanging(bool Value)
{
    FFraPatternFill1->SetChanging(Value);
}

TMyCheckBox* TFrmPatternFill::CheckBox1() const
{
    return FFraPatternFill1->CBExtInfo1();
}

TMyCheckBox* TFrmPatternFill::CheckBox2() const
{
    return FFraPatternFill1->CBExtInfo2();
}

TPelColorBox* TFrmPatternFill::ExtColorBox() const
{
    return FFraPatternFill1->CBExtColor();
}

TPelPanel* TFrmPatternFill::ExtColorPanel() const
{
    return FFraPatternFill1->PnExtColor();
}

int32_t TFrmPatternFill::ClientHeight() const
{
    return FFraPatternFill1->height();
}

void TFrmPatternFill::SetClientHeight(int32_t Value)
{
    FFraPatternFill1->resize(FFraPatternFill1->width(), Value);
    // The form is larger than the frame by the border on each side: a frame height of 148 makes a
    // form height of 150.
    resize(FFraPatternFill1->width() + 2 * Border, Value + 2 * Border);
}

void TFrmPatternFill::ShowAt(TExpandBox* Control, TPatternFill* PatternFill, TFrameNotify OnChangeProc,
                             bool MultiColor, bool RandomColors, const QString& ExtColorText)
{
    FControl = Control;
    TFraPatternFill* frame = FFraPatternFill1;

    // Replaced before the new fill is loaded, so that nothing raised by SetInfos can reach the
    // previous caller's callback.
    frame->OnChange = std::move(OnChangeProc);
    frame->SetInfos(PatternFill);

    if (MultiColor) {
        const bool extColor = !ExtColorText.isEmpty();
        if (extColor)
            frame->LbExtColor()->setText(ExtColorText);
        // The extra colour row takes 36 units, so panel height, random block and total height all
        // grow by that amount. With that row and random colours the total is 324 + 56 = 380.
        const int32_t panelHeight = extColor ? 160 : 124;
        const int32_t randomTop = extColor ? 314 : 278;
        int32_t height = extColor ? 324 : 288;
        if (RandomColors)
            height += 56;
        QWidget* panel = frame->PnMehrfarbig();
        panel->resize(panel->width(), ScaleDpi(panelHeight));
        frame->RBZufaellig()->move(frame->RBZufaellig()->x(), ScaleDpi(randomTop));
        frame->PnZufaellig()->move(frame->PnZufaellig()->x(), ScaleDpi(randomTop + 9));
        frame->PnMehrfarbig()->show();
        frame->RBMehrfarbig()->show();
        SetClientHeight(ScaleDpi(height));
    } else {
        frame->PnMehrfarbig()->hide();
        frame->RBMehrfarbig()->hide();
        SetClientHeight(ScaleDpi(148));
    }

    if (Control) {
        QPoint pos = Control->mapToGlobal(QPoint(0, Control->height()));
        const QScreen* screen = Control->screen();
        const QRect desk = screen ? screen->geometry() : QRect();
        // If the form would stick out on the right, its right edge is lined up with the box's. On
        // a screen 1920 wide, a form of 300 under a box from 1800 to 1920 moves to 1620.
        if (screen && pos.x() + width() > desk.x() + desk.width())
            pos = Control->mapToGlobal(QPoint(Control->width(), Control->height())) - QPoint(width(), 0);
        move(pos);
    }

    show();
    activateWindow();
}

void TFrmPatternFill::FormDeactivate()
{
    // Both focus paths may report the same loss, and hiding can cause another; the visibility
    // check lets only the first one close the box.
    if (!isVisible())
        return;
    hide();
    // FControl is a QPointer and turns null if the box is destroyed while the form is open.
    if (FControl)
        FControl->Close();
}

bool TFrmPatternFill::event(QEvent* e)
{
    // A dialog opened from the pop-up (the colour dialog) takes the focus for a while only.
    if (e->type() == QEvent::WindowDeactivate && !OwnDialogActive())
        FormDeactivate();
    return QWidget::event(e);
}

void TFrmPatternFill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(ColorOf(clWindowFrame));
    // A one pixel outline is drawn at x + width and y + height, so the rectangle is reduced by 1
    // to keep its right and bottom lines inside the form.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFrmPatternFill* FrmPatternFill()
{
    static QPointer<TFrmPatternFill> form;
    // The QPointer becomes null when the form is destroyed, and the next call then makes a new
    // one.
    if (!form)
        form = new TFrmPatternFill();
    return form;
}
