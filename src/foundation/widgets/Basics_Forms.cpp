// Geometry, form placement and owner-drawing routines of Basics.
#include "foundation/Basics.h"

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/Canvas.h"
#include "platform/win/QtTypes.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>
#include <QtWidgets/qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Round (ties to even) into the integer range; not-a-number gives 0.
int32_t RoundToInt(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

void CenterOn(QWidget* form, const QRect& target)
{
    const QRect frame = form->frameGeometry();
    form->move(target.left() + (target.width() - frame.width()) / 2,
               target.top() + (target.height() - frame.height()) / 2);
}

QRect ScreenRect()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry() : QRect();
}

void FillRect(QPainter* p, const QRect& r, TColor color)
{
    p->fillRect(r, ColorOf(color));
}

} // namespace

// ---------------------------------------------------------------- geometry

TRect NormalizeRect(const TRect& R)
{
    return Rect(std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
                std::max(R.Top, R.Bottom));
}

TRect CenterRectIn(const TRect& A, const TRect& B)
{
    const int32_t left = (B.Left + B.Right - A.Width()) / 2;
    const int32_t top = (B.Top + B.Bottom - A.Height()) / 2;
    return Rect(left, top, left + A.Width(), top + A.Height());
}

TRect PlaceRect(const TRect& A, const TRect& B, int32_t HAlign, int32_t VAlign)
{
    const int32_t w = A.Width(), h = A.Height();
    int32_t left = B.Left;
    if (HAlign == 1)
        left = B.Right - w;
    else if (HAlign == 2)
        left = (B.Left + B.Right - w) / 2;
    int32_t top = B.Top;
    if (VAlign == 1)
        top = (B.Top + B.Bottom - h) / 2;
    else if (VAlign == 2)
        top = B.Bottom - h;
    return Rect(left, top, left + w, top + h);
}

TRect AlignedSquareInRect(const TRect& R, int32_t HAlign, int32_t VAlign)
{
    const int32_t side = std::min(R.Width(), R.Height());
    return PlaceRect(Rect(0, 0, side, side), R, HAlign, VAlign);
}

TRect FitRectKeepAspect(const TRect& A, const TRect& B)
{
    const double ratioA = A.Height() == 0 ? 1.0 : static_cast<double>(A.Width()) / A.Height();
    const double ratioB = B.Height() == 0 ? 1.0 : static_cast<double>(B.Width()) / B.Height();
    int32_t w, h;
    if (ratioA > ratioB) {
        w = B.Width();
        h = RoundToInt(B.Width() / ratioA);
    } else {
        h = B.Height();
        w = RoundToInt(B.Height() * ratioA);
    }
    return CenterRectIn(Rect(0, 0, w, h), B);
}

bool RectInsideRect(const TRect& A, const TRect& B)
{
    return A.Left >= B.Left && A.Top >= B.Top && A.Right <= B.Right && A.Bottom <= B.Bottom;
}

THitArea GetRectZone(const TRect& R, int32_t X, int32_t Y, int32_t Grow, int32_t Margin)
{
    const TRect g = Rect(R.Left - Grow, R.Top - Grow, R.Right + Grow, R.Bottom + Grow);
    if (X < g.Left || X > g.Right || Y < g.Top || Y > g.Bottom)
        return haNoHit;
    const int col = X <= g.Left + Margin ? 0 : X >= g.Right - Margin ? 2 : 1;
    const int row = Y <= g.Top + Margin ? 0 : Y >= g.Bottom - Margin ? 2 : 1;
    static const THitArea zones[3][3] = {
        {haTLeft, haTop, haTRight}, {haLeft, haCenter, haRight}, {haBLeft, haBottom, haBRight}};
    return zones[row][col];
}

void RotatePoint(int32_t& X, int32_t& Y, int32_t CX, int32_t CY, double Angle)
{
    const double dx = static_cast<double>(X) - CX, dy = static_cast<double>(Y) - CY;
    const double c = std::cos(Angle), s = std::sin(Angle);
    X = CX + RoundToInt(dx * c - dy * s);
    Y = CY + RoundToInt(dx * s + dy * c);
}

float CalcAngle(const TGPPointF& A, const TGPPointF& B)
{
    const float dx = B.X - A.X, dy = B.Y - A.Y;
    if (dx == 0)
        return static_cast<float>(dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2);
    return std::atan2(dy, dx);
}

TGPPointF MakePointF(float X, float Y)
{
    return TGPPointF{X, Y};
}

// ---------------------------------------------------------------- forms and controls

void CenterForm(QWidget* Form, TDlgPos Pos)
{
    if (!Form || Pos == poDefault)
        return;
    if (Pos == poActiveCenter) {
        QWidget* active = QApplication::activeWindow();
        if (active && active != Form) {
            CenterOn(Form, active->frameGeometry());
            return;
        }
        Pos = poAppCenter;
    }
    if (Pos == poParentCenter) {
        QWidget* owner = Form->parentWidget() ? Form->parentWidget()->window() : nullptr;
        if (owner) {
            CenterOn(Form, owner->frameGeometry());
            return;
        }
        Pos = poAppCenter;
    }
    if (Pos == poAppCenter && MainForm() && MainForm() != Form) {
        CenterOn(Form, MainForm()->frameGeometry());
        return;
    }
    const QRect screen = ScreenRect();
    if (!screen.isEmpty())
        CenterOn(Form, screen);
}

void CenterFormOnMainForm(QWidget* Form)
{
    if (!Form)
        return;
    const QRect screen = ScreenRect();
    if (screen.width() >= 700 && MainForm() && MainForm() != Form) {
        CenterOn(Form, MainForm()->frameGeometry());
        return;
    }
    const bool sizeable = Form->minimumSize() != Form->maximumSize() &&
                          !Form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
    if (sizeable && !screen.isEmpty())
        Form->resize(screen.size());
    if (!screen.isEmpty())
        CenterOn(Form, screen);
}

void KeepOneChecked(const std::vector<QCheckBox*>& CheckBoxes)
{
    QCheckBox* only = nullptr;
    int checked = 0;
    for (QCheckBox* box : CheckBoxes)
        if (box && box->isChecked()) {
            ++checked;
            only = box;
        }
    for (QCheckBox* box : CheckBoxes)
        if (box)
            box->setEnabled(checked != 1 || box != only);
}

void DrawDisabledText(TCanvas* Canvas, const QString& Text, const TRect& Rect, uint32_t Flags)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    p->save();
    p->setFont(Canvas->Font.ToQFont());
    p->setBackgroundMode(Qt::TransparentMode);
    const QRect r = ToQRect(Rect);
    p->setPen(ColorOf(clBtnHighlight));
    DrawTextFlags(p, Text, r.translated(1, 1), Flags);
    p->setPen(ColorOf(clBtnShadow));
    DrawTextFlags(p, Text, r, Flags);
    p->restore();
}

void DrawMenuItemEx(const QAction* Item, TCanvas* Canvas, const TRect& Rect, TOwnerDrawState State,
                    const QIcon& Image, const QSize& ImageSize)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    const bool selected = State & odSelected;
    const bool enabled = Item ? Item->isEnabled() : !(State & (odDisabled | odGrayed));
    const bool checked = Item ? Item->isChecked() : (State & odChecked);
    const QRect r = ToQRect(Rect);

    p->save();
    p->setFont(Canvas->Font.ToQFont());
    FillRect(p, r, selected ? clHighlight : clMenu);

    const QRect column(r.left() + 1, r.top(), ImageSize.width() + 2, r.height());
    FillRect(p, column, clMenu);
    const QPalette palette = QApplication::palette();
    if (checked)
        qDrawShadePanel(p, column, palette, true, 1);
    else if (enabled && selected)
        qDrawShadePanel(p, column, palette, false, 1);
    if (!Image.isNull())
        Image.paint(p, QRect(column.topLeft() + QPoint(1, 1), ImageSize), Qt::AlignCenter,
                    enabled ? QIcon::Normal : QIcon::Disabled);

    p->setPen(ColorOf(selected ? clHighlightText : enabled ? clMenuText : clGrayText));
    const QRect caption(column.right() + 1 + 2, r.top(), r.right() - column.right() - 2, r.height());
    const uint32_t flags = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS;
    DrawTextFlags(p, Item ? Item->text() : QString(), caption,
                  flags | ((State & odNoAccel) ? DT_HIDEPREFIX : 0));
    const QString shortcut = Item ? Item->shortcut().toString(QKeySequence::NativeText) : QString();
    if (!shortcut.isEmpty())
        DrawTextFlags(p, shortcut, caption.adjusted(0, 0, -10, 0),
                      DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    p->restore();
}

void DrawGridCell(const TGridCellLook& Grid, TCanvas* Canvas, const TRect& Rect, TGridDrawState State)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    const QRect r = ToQRect(Rect);
    const bool fixed = State & gdFixed;
    const bool selected = !fixed && (State & gdSelected);
    TColor font = Grid.FontColor;
    switch (Grid.DrawingStyle) {
    case gdsClassic:
        FillRect(p, r, fixed ? Grid.FixedColor : selected ? clHighlight : Grid.Color);
        if (fixed && (State & gdPressed))
            qDrawShadePanel(p, r, QApplication::palette(), true, 1);
        break;
    case gdsThemed: {
        QStyle* style = QApplication::style();
        if (fixed) {
            QStyleOptionHeader option;
            option.rect = r;
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled | QStyle::State_Raised;
            if (State & gdPressed)
                option.state |= QStyle::State_Sunken;
            if (State & gdHotTrack)
                option.state |= QStyle::State_MouseOver;
            style->drawControl(QStyle::CE_HeaderSection, &option, p);
            font = clBtnText;
        } else if (selected) {
            QStyleOptionViewItem option;
            option.rect = r;
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active;
            if (State & gdFocused)
                option.state |= QStyle::State_HasFocus;
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, p);
        } else {
            FillRect(p, r, Grid.Color);
        }
        break;
    }
    case gdsGradient:
        if (fixed || selected) {
            QColor start = ColorOf(fixed ? Grid.GradientStartColor : clHighlight);
            QColor end = ColorOf(fixed ? Grid.GradientEndColor : clHighlight);
            if (selected)
                start = start.lighter(130);
            if (State & gdHotTrack) {
                start = start.lighter(115);
                end = end.lighter(115);
            }
            QLinearGradient gradient(r.topLeft(), r.bottomLeft());
            gradient.setColorAt(0, start);
            gradient.setColorAt(1, end);
            p->fillRect(r, gradient);
        } else {
            FillRect(p, r, Grid.Color);
        }
        break;
    }
    if (selected)
        font = clHighlightText;
    Canvas->Font.Color = font;
}
