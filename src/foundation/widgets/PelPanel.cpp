#include "foundation/widgets/PelPanel.h"

#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/win/OwnerDraw.h"

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace {

// Frame of Width pixels: TopLeft on the top and left, BottomRight on the other sides; R shrinks.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width)
{
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

// Lines along the chosen edges only; each edge drawn moves inwards.
void EdgeLines(QPainter& p, QRect& r, TBevelEdges edges, const QColor& topLeft, const QColor& bottomRight,
               int width)
{
    for (int i = 0; i < width; ++i) {
        if (edges & beLeft)
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        if (edges & beTop)
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        if (edges & beRight)
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        if (edges & beBottom)
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        r.adjust(edges & beLeft ? 1 : 0, edges & beTop ? 1 : 0, edges & beRight ? -1 : 0,
                 edges & beBottom ? -1 : 0);
    }
}

void Inset(QRect& r, TBevelEdges edges, int w)
{
    r.adjust(edges & beLeft ? w : 0, edges & beTop ? w : 0, edges & beRight ? -w : 0,
             edges & beBottom ? -w : 0);
}

QColor BevelTopLeft(TBevelCut cut)
{
    return ColorOf(cut == bvLowered ? clBtnShadow : clBtnHighlight);
}

QColor BevelBottomRight(TBevelCut cut)
{
    return ColorOf(cut == bvLowered ? clBtnHighlight : clBtnShadow);
}

void DrawEmbossed(QPainter& p, const QString& text, const QRect& r, uint32_t flags)
{
    p.setPen(ColorOf(clBtnHighlight));
    DrawTextFlags(&p, text, r.translated(1, 1), flags);
    p.setPen(ColorOf(clBtnShadow));
    DrawTextFlags(&p, text, r, flags);
}

QList<QWidget*> ChildControls(QWidget* control)
{
    return control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void EnableChildControls(QWidget* control, bool value)
{
    if (EnablesItsChildren(control))
        return;
    for (QWidget* child : ChildControls(control)) {
        EnableChildControls(child, value);
        SetControlEnabled(child, value);
    }
}

void SendEnabledChange(QWidget* control)
{
    QEvent change(QEvent::EnabledChange);
    QApplication::sendEvent(control, &change);
}

} // namespace

TCustomPelPanel::TCustomPelPanel(QWidget* AOwner) : QWidget(AOwner) {}

void TCustomPelPanel::SetBevelEdges(TBevelEdges Value)
{
    FBevelEdges = Value;
    update();
}

void TCustomPelPanel::SetBevelInner(TBevelCut Value)
{
    FBevelInner = Value;
    update();
}

void TCustomPelPanel::SetBevelOuter(TBevelCut Value)
{
    FBevelOuter = Value;
    update();
}

void TCustomPelPanel::SetBevelWidth(int32_t Value)
{
    FBevelWidth = Value;
    update();
}

void TCustomPelPanel::SetBorderWidth(int32_t Value)
{
    FBorderWidth = Value;
    update();
}

void TCustomPelPanel::SetBorderColor(TColor Value)
{
    FBorderColor = Value;
    update();
}

void TCustomPelPanel::SetClientIndent(int32_t Value)
{
    FClientIndent = Value;
    const int m = std::max(Value, 0);
    setContentsMargins(m, m, m, m);
}

void TCustomPelPanel::SetCtlThreeD(bool Value)
{
    FCtl3D = Value;
    update();
}

void TCustomPelPanel::SetTransparent(bool Value)
{
    FTransparent = Value;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground, Value);
    if (Value && parentWidget())
        parentWidget()->update(geometry());
    update();
}

void TCustomPelPanel::SetFlat(bool Value)
{
    FFlat = Value;
    update();
}

void TCustomPelPanel::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TCustomPelPanel::SetCaption(const QString& Value)
{
    FCaption = Value;
    update();
}

void TCustomPelPanel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    update();
}

void TCustomPelPanel::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    SendEnabledChange(this);
    for (QWidget* child : ChildControls(this)) {
        EnableChildControls(child, Value);
        SetControlEnabled(child, Value);
    }
    update();
    DoChange();
}

void TCustomPelPanel::DoChange()
{
    if (OnChange)
        OnChange(this);
}

QRect TCustomPelPanel::GetPaintRect() const
{
    return rect();
}

QRect TCustomPelPanel::InnerRect() const
{
    QRect r = GetPaintRect();
    if (FBevelEdges == beAll && !FFlat) {
        int w = 0;
        if (FBevelOuter != bvNone)
            w += FBevelWidth;
        if (FBorderWidth > 0)
            w += FBorderWidth;
        if (FBevelInner != bvNone)
            w += FBevelWidth;
        r.adjust(w, w, -w, -w);
    } else if (FBevelEdges == beAll) {
        r.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
    } else {
        int w = FFlat ? FBevelWidth : 0;
        if (!FFlat) {
            if (FBevelInner != bvNone)
                w += FBevelWidth;
            if (FBevelOuter != bvNone)
                w += FBevelWidth;
        }
        Inset(r, FBevelEdges, w);
    }
    return r;
}

void TCustomPelPanel::PaintFrame(QPainter& Painter)
{
    QRect r = GetPaintRect();
    const QColor highlight = ColorOf(clBtnHighlight);
    if (FBevelEdges == beAll && FFlat) {
        Frame3D(Painter, r, highlight, highlight, FBevelWidth);
    } else if (FBevelEdges == beAll) {
        if (FBevelOuter != bvNone)
            Frame3D(Painter, r, BevelTopLeft(FBevelOuter), BevelBottomRight(FBevelOuter), FBevelWidth);
        const QColor border = ColorOf(FBorderColor);
        Frame3D(Painter, r, border, border, FBorderWidth);
        if (FBevelInner != bvNone)
            Frame3D(Painter, r, BevelTopLeft(FBevelInner), BevelBottomRight(FBevelInner), FBevelWidth);
    } else if (FFlat) {
        EdgeLines(Painter, r, FBevelEdges, highlight, highlight, 1);
    } else {
        const QColor mono = ColorOf(clWindowFrame);
        if (FBevelOuter != bvNone)
            EdgeLines(Painter, r, FBevelEdges, FCtl3D ? BevelTopLeft(FBevelOuter) : mono,
                      FCtl3D ? BevelBottomRight(FBevelOuter) : mono, FBevelWidth);
        if (FBevelInner != bvNone)
            EdgeLines(Painter, r, FBevelEdges, FCtl3D ? BevelTopLeft(FBevelInner) : mono,
                      FCtl3D ? BevelBottomRight(FBevelInner) : mono, FBevelWidth);
    }
}

void TCustomPelPanel::DrawCaption(QPainter& Painter, const QRect& Rect, uint32_t Flags)
{
    Painter.setFont(font());
    if (FEnabled) {
        Painter.setPen(palette().color(QPalette::WindowText));
        DrawTextFlags(&Painter, FCaption, Rect, Flags);
    } else {
        DrawEmbossed(Painter, FCaption, Rect, Flags);
    }
}

void TCustomPelPanel::PaintInner(QPainter& Painter)
{
    const QRect r = InnerRect();
    if (!FTransparent)
        Painter.fillRect(r, ColorOf(FColor));
    if (FCaption.isEmpty())
        return;
    // Centred vertically on the height of a "W".
    const int h = QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
    const QRect text(r.left(), r.top() + (r.height() - h) / 2, r.width(), h);
    uint32_t flags = DT_SINGLELINE | DT_EXPANDTABS | DT_VCENTER;
    flags |= FAlignment == taLeftJustify ? DT_LEFT : FAlignment == taRightJustify ? DT_RIGHT : DT_CENTER;
    DrawCaption(Painter, text, flags);
}

void TCustomPelPanel::DoPaint(QPainter& Painter)
{
    if (OnPaint)
        OnPaint(this, Painter);
}

void TCustomPelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintFrame(painter);
    PaintInner(painter);
    DoPaint(painter);
}

void TCustomPelPanel::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    MouseEntered();
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TCustomPelPanel::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    MouseLeft();
    if (OnMouseLeave)
        OnMouseLeave(this);
}

TPelPanel::TPelPanel(QWidget* AOwner) : TCustomPelPanel(AOwner) {}

TPelGroupBox::TPelGroupBox(QWidget* AOwner) : QGroupBox(AOwner) {}

void TPelGroupBox::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    SendEnabledChange(this);
    for (QWidget* child : ChildControls(this)) {
        SetControlEnabled(child, Value);
        EnableChildControls(child, Value);
    }
    update();
    if (OnChange)
        OnChange(this);
}

void TPelGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = fm.boundingRect(QStringLiteral("0")).height() / 2 - 1;
    const QRect frame(0, top, width(), height() - top);
    QRect outer = frame.adjusted(1, 1, 0, 0);
    QRect inner = frame.adjusted(0, 0, -1, -1);
    const QColor highlight = ColorOf(clBtnHighlight);
    const QColor shadow = ColorOf(clBtnShadow);
    Frame3D(p, outer, highlight, highlight, 1);
    Frame3D(p, inner, shadow, shadow, 1);
    if (title().isEmpty())
        return;
    const QSize size = fm.size(Qt::TextSingleLine, title());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x = rtl ? width() - 8 - size.width() : 8;
    const QRect text(x, 0, size.width(), size.height());
    p.fillRect(text.adjusted(-2, 0, 2, 0), palette().color(QPalette::Window));
    p.setFont(font());
    if (FEnabled) {
        p.setPen(palette().color(QPalette::WindowText));
        DrawTextFlags(&p, title(), text, DT_SINGLELINE | DT_LEFT);
    } else {
        DrawEmbossed(p, title(), text, DT_SINGLELINE | DT_LEFT);
    }
}

TPelCheckPanel::TPelCheckPanel(QWidget* AOwner) : TCustomPelPanel(AOwner), FCheckBox(new TMyCheckBox(this))
{
    SetBevelInner(bvRaised);
    SetBevelOuter(bvLowered);
    resize(ScaleDpi(185), ScaleDpi(105));
    FCheckBox->move(FIndent, 0);
    SizeCheckBox();
    QObject::connect(FCheckBox, &QAbstractButton::clicked, this, [this] {
        if (FCheckBox->isEnabled())
            CheckClick();
    });
}

bool TPelCheckPanel::Checked() const
{
    return FCheckBox->isChecked();
}

void TPelCheckPanel::CheckClick()
{
    FClicking = true;
    SetEnabled(FCheckBox->isChecked());
    FClicking = false;
    if (OnChecked)
        OnChecked(this);
}

void TPelCheckPanel::SetChecked(bool Value)
{
    if (Value != Checked()) {
        FCheckBox->setChecked(Value);
        if (FCheckBox->isEnabled())
            CheckClick();
    }
    if (FCheckBox->isEnabled()) {
        FClicking = true;
        SetEnabled(FEnabled && Value);
        FClicking = false;
    }
}

void TPelCheckPanel::SetEnabled(bool Value)
{
    TCustomPelPanel::SetEnabled(Value && Checked());
    if (FClicking) {
        FCheckBox->setEnabled(true);
        return;
    }
    FCheckBox->setEnabled(Value);
    // A disabled panel is disabled as a widget too; an unchecked one stays enabled for its box.
    setEnabled(Value);
    if (!Checked() && OnChange)
        OnChange(this);
}

void TPelCheckPanel::SetGroupBoxFrame(bool Value)
{
    FGroupBoxFrame = Value;
    update();
}

void TPelCheckPanel::SetIndent(int32_t Value)
{
    FIndent = Value;
    FCheckBox->move(Value, FCheckBox->y());
}

void TPelCheckPanel::SetCaption(const QString& Value)
{
    TCustomPelPanel::SetCaption(Value);
    FCheckBox->setText(Value);
    SizeCheckBox();
}

void TPelCheckPanel::SizeCheckBox()
{
    const QFontMetrics fm(FCheckBox->font());
    const int glyphW = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, FCheckBox);
    const int glyphH = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, FCheckBox);
    const int w = std::max(fm.horizontalAdvance(QStringLiteral("  ") + Caption()) + glyphW, FCheckBox->sizeHint().width());
    FCheckBox->resize(w, std::max(fm.height(), glyphH));
}

void TPelCheckPanel::changeEvent(QEvent* e)
{
    TCustomPelPanel::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        FCheckBox->setFont(font());
        SizeCheckBox();
    }
}

QRect TPelCheckPanel::GetPaintRect() const
{
    return rect().adjusted(0, 8, 0, 0);
}

void TPelCheckPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRegion area(rect());
    area -= QRegion(FCheckBox->geometry().adjusted(-2, -2, 2, 2));
    painter.setClipRegion(area);
    painter.fillRect(rect(), ColorOf(Color()));
    PaintFrame(painter);
    painter.setClipping(false);
    DoPaint(painter);
}

TDropFilesPanel::TDropFilesPanel(QWidget* AOwner) : TPelPanel(AOwner)
{
    setAcceptDrops(true);
}

void TDropFilesPanel::SetAllowedFileExt(const TStrings& Value)
{
    FAllowedFileExt.Clear();
    for (int32_t i = 0; i < Value.Count(); ++i) {
        QString ext = Value.Strings(i).toLower();
        if (ext.isEmpty())
            continue;
        if (!ext.startsWith(QLatin1Char('.')))
            ext.prepend(QLatin1Char('.'));
        FAllowedFileExt.AddObject(ext, nullptr);
    }
}

void TDropFilesPanel::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TDropFilesPanel::dropEvent(QDropEvent* e)
{
    FDropedFiles.Clear();
    for (const QUrl& url : e->mimeData()->urls()) {
        const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
        const QString lower = name.toLower();
        bool accepted = FAllowedFileExt.Count() == 0;
        for (int32_t i = 0; i < FAllowedFileExt.Count() && !accepted; ++i)
            accepted = lower.endsWith(FAllowedFileExt.Strings(i));
        if (accepted)
            FDropedFiles.AddObject(name, nullptr);
    }
    e->acceptProposedAction();
    if (OnDropFiles && FDropedFiles.Count() > 0)
        OnDropFiles(this);
}
