// Form placement and owner-drawing routines of Basics.
#include "foundation/Basics.h"

#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/Canvas.h"
#include "platform/win/Dpi.h"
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

// Works with frameGeometry, so title bar and borders count in the centring. A frame 400 wide over
// a target 1000 wide that starts at 100 lands at 100 + 300 = 400. A form larger than the target
// gets a negative offset and sticks out on both sides.
void CenterOn(QWidget* form, const QRect& target)
{
    const QRect frame = form->frameGeometry();
    form->move(target.left() + (target.width() - frame.width()) / 2,
               target.top() + (target.height() - frame.height()) / 2);
}

QRect ScreenRect()
{
    // Without an application object there is no screen to ask. The callers then get an empty
    // rectangle and leave the form where it is.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->geometry() : QRect();
}

void FillRect(QPainter* p, const QRect& r, TColor color)
{
    p->fillRect(r, ColorOf(color));
}

} // namespace

// ---------------------------------------------------------------- forms and controls

void SetMainForm(QWidget* form)
{
    SetMainFormPointers(form, form);
}

float InitDpiScale(const QWidget* Form)
{
    SetScreenPPI(MonitorPixelsPerInch(Form));
    return DpiFactor;
}

// Falls back in stages: the active window or the parent's window, then the main form, then the
// primary screen. A stage without a usable window hands on to the next. A null Form and poDefault
// change nothing.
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
        // The parent can be a control inside another form, so its top-level window is the one to
        // centre on.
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

// On a primary screen narrower than 700 pixels a sizeable form fills the screen instead of sitting
// over the main form. The same path serves a Form that is the main form, or one shown without a
// main form, on wide screens too.
void CenterFormOnMainForm(QWidget* Form)
{
    if (!Form)
        return;
    const QRect screen = ScreenRect();
    if (screen.width() >= 700 && MainForm() && MainForm() != Form) {
        CenterOn(Form, MainForm()->frameGeometry());
        return;
    }
    // Equal minimum and maximum sizes mean a fixed size in Qt, as the dialog hint does. Such a
    // form is centred but not resized.
    const bool sizeable = Form->minimumSize() != Form->maximumSize() &&
                          !Form->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
    if (sizeable && !screen.isEmpty())
        Form->resize(screen.size());
    if (!screen.isEmpty())
        CenterOn(Form, screen);
}

// Disables the last checked box so that the user can't clear it. With two of three checked all
// stay enabled; when one is left, it is locked until another is checked. No state is kept, so it
// has to be called again after each change.
void KeepOneChecked(const std::vector<QCheckBox*>& CheckBoxes)
{
    QCheckBox* only = nullptr;
    int checked = 0;
    for (QCheckBox* box : CheckBoxes)
        if (box && box->isChecked()) {
            ++checked;
            only = box;
        }
    // A second pass, because a box is known to be the only one just after all have been counted.
    for (QCheckBox* box : CheckBoxes)
        if (box)
            box->setEnabled(checked != 1 || box != only);
}

void DrawDisabledText(TCanvas* Canvas, const QString& Text, const TRect& Rect, uint32_t Flags)
{
    QPainter* p = Canvas ? Canvas->Handle() : nullptr;
    if (!p)
        return;
    // Font, background mode and pen are changed on the canvas's own painter, so they are put back
    // at the end.
    p->save();
    p->setFont(Canvas->Font.ToQFont());
    p->setBackgroundMode(Qt::TransparentMode);
    const QRect r = ToQRect(Rect);
    // The light copy, one pixel right and down, goes first; drawn second it would cover the dark
    // text and spoil the etched look.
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
    // For a null Item the State bits decide whether the row is enabled and checked, and the text
    // stays empty. With an Item its own properties win over those bits. Selection comes from State
    // in both cases.
    const bool selected = State & odSelected;
    const bool enabled = Item ? Item->isEnabled() : !(State & (odDisabled | odGrayed));
    const bool checked = Item ? Item->isChecked() : (State & odChecked);
    const QRect r = ToQRect(Rect);

    p->save();
    p->setFont(Canvas->Font.ToQFont());
    FillRect(p, r, selected ? clHighlight : clMenu);

    // One pixel on each side of the image is left for the panel frame. In a row starting at 0 with
    // images 16 wide, the column covers 1 to 18, the image 2 to 17, and the caption starts at 21.
    const QRect column(r.left() + 1, r.top(), ImageSize.width() + 2, r.height());
    // Takes the highlight away behind the image, so a selected row shows it on the menu colour.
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
    // Shares the caption's rectangle but ends 10 pixels before its right edge. DT_NOPREFIX keeps
    // an ampersand in the key name from being read as an accelerator mark.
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
    // A fixed cell ignores gdSelected, so neither its background nor its font takes the highlight
    // colours.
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
            // For a selected cell both stops begin as clHighlight, and lightening the start alone
            // makes the gradient visible. Hot tracking then lightens both ends.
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
    // No text is drawn here. The colour is left in the canvas font for whoever draws the text
    // next; the selection colour is chosen after the switch so that it wins in each style.
    Canvas->Font.Color = font;
}
