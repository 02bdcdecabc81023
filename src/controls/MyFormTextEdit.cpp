/*
 * Edits a form text through an off-screen picture: keys, mouse and menu commands go to FCaretPos,
 * which works on FFormText, and a paint lays the text out, draws it into FBmpBuffer, converts that
 * to FPicture and copies the scrolled part to the widget. FInvalide requests a new layout plus
 * drawing, FRepaint a new drawing alone. Text commands end in Changed(), which sets FInvalide and
 * reports OnInput. Edit sizes are tenths of a millimetre, while bitmap, scroll and caret positions
 * are pixels. Scroll ranges follow from the bitmap size, so a changed edit size has to pass
 * through CalcBitmapSize.
 */
#include "controls/MyFormTextEdit.h"

#include "foundation/ExtClipbrd.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Dpi.h"
#include "platform/win/SystemCaret.h"
#include "text/MyFormCaret.h"
#include "text/MyFormEditRange.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <cmath>

namespace {

constexpr QRgb kBackground = 0xFFF0F0F0;
// Margin in pixels on all four sides of the picture. ClientRect, UpdateScrollBars and paintEvent
// must use the same value, otherwise mouse positions and the caret no longer match the drawn text.
constexpr int32_t kInset = 2;
constexpr float kEditScale = 0.15f;

// The carriage returns mark line ends; PaintNoSource turns them into line feeds before drawing.
const QString kNoSourceNotice = QStringLiteral("Es muss zunächst eine\rSeriendruck-Datenquelle ausgewählt\r"
                                               "und mind. 1 Datensatz vorhanden sein!");

} // namespace

// ---------------------------------------------------------------- scroll bars

TMFTEScrollBar::TMFTEScrollBar(TMyFormTextEdit* Control, Qt::Orientation Kind)
    : FControl(Control), FBar(new QScrollBar(Kind, Control)), FKind(Kind)
{
    FBar->hide();
    // Without focus of its own, a clicked bar leaves the focus in the text. Otherwise
    // focusOutEvent would destroy the caret on each scroll.
    FBar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(FBar, &QScrollBar::valueChanged, Control, [this](int Value) {
        // FPosition is the position the painting uses. An unchanged value needs no new paint.
        if (Value == FPosition)
            return;
        FPosition = Value;
        FControl->update();
    });
    // The caret is moved to its new place when the slider is let go. NoScroll is true because
    // ScrollToCaret would otherwise pull the view straight back to the caret.
    QObject::connect(FBar, &QScrollBar::sliderReleased, Control,
                     [this] { FControl->UpdateCaretPos(false, false, true); });
    QObject::connect(FBar, &QScrollBar::actionTriggered, Control, [this](int) {
        // Qt emits actionTriggered before the bar takes over its new value, so the caret update is
        // queued and runs with the new position. While the slider is dragged, sliderReleased takes
        // care of it.
        if (!FBar->isSliderDown())
            QMetaObject::invokeMethod(FControl, [c = FControl] { c->UpdateCaretPos(false, false, true); },
                                      Qt::QueuedConnection);
    });
}

// Copies the settings only. FCalcRange and the Qt bar keep their old state until Update computes
// the range, clamps the position and passes both on.
void TMFTEScrollBar::Assign(const TMFTEScrollBar& Source)
{
    FVisible = Source.FVisible;
    FRange = Source.FRange;
    FPosition = Source.FPosition;
    FIncrement = Source.FIncrement;
}

void TMFTEScrollBar::SetPosition(int32_t Value)
{
    // FCalcRange is the part that does not fit the view, so it is also the largest position. With
    // a range of 1000 and 400 visible it is 600, and a request for 700 ends at 600.
    Value = std::clamp(Value, 0, FCalcRange);
    if (Value == FPosition)
        return;
    FPosition = Value;
    // The bar is set silently because FPosition is already stored and the repaint is requested
    // right here.
    const QSignalBlocker block(FBar);
    FBar->setValue(Value);
    FControl->update();
}

int32_t TMFTEScrollBar::ScrollPos() const
{
    // A bar that is not shown counts as position 0, even if FPosition still holds another value,
    // so a switched-off bar cannot shift the picture.
    return Shown() ? FPosition : 0;
}

bool TMFTEScrollBar::Shown() const
{
    return FVisible && FCalcRange > 0;
}

void TMFTEScrollBar::Update(int32_t VisibleSize)
{
    // Example with FRange 1000 and 400 visible: FCalcRange 600, FPageIncrement 360, page step 401.
    // A negative size, as in a very small widget, counts as 0.
    VisibleSize = std::max(0, VisibleSize);
    FCalcRange = std::max(0, FRange - VisibleSize);
    FPageIncrement = VisibleSize * 9 / 10;
    const QSignalBlocker block(FBar);
    FBar->setRange(0, FCalcRange);
    FBar->setPageStep(VisibleSize + 1);
    FBar->setSingleStep(FIncrement);
    // Has to follow the new FCalcRange. If the view grows from 400 to 700 of 1000 pixels, the old
    // end position 600 drops to 300 and no empty area is shown behind the text.
    FPosition = std::clamp(FPosition, 0, FCalcRange);
    FBar->setValue(FPosition);
    FBar->setVisible(Shown());
}

// ---------------------------------------------------------------- the caret's window

class TMyFormTextEdit::TCaretWindow : public TMFTCaretWindow
{
public:
    // Adapter through which FCaretPos reaches focus and system caret without knowing the widget.
    // The control holds it in FCaretWindow, so the raw owner pointer stays valid for its lifetime.
    explicit TCaretWindow(TMyFormTextEdit* Owner) : FOwner(Owner) {}
    bool HasInputFocus() const override { return FOwner->hasFocus(); }
    void HideCaret() override { ::HideCaret(FOwner); }
    void CreateCaret(int32_t Width, int32_t Height) override { ::CreateCaret(FOwner, Width, Height); }
    // The leading colons select the global function. Without them this method would call itself
    // without end.
    void SetCaretPos(int32_t X, int32_t Y) override { ::SetCaretPos(X, Y); }
    void ShowCaret() override { ::ShowCaret(FOwner); }

private:
    TMyFormTextEdit* FOwner;
};

// ---------------------------------------------------------------- the control

std::function<QIcon(const QString& ActionName)> TMyFormTextEdit::MenuIcon;

TMyFormTextEdit::TMyFormTextEdit(QWidget* AOwner, TTimerClock* Clock)
    : QWidget(AOwner), FFormText(std::make_unique<TMyFormText>())
{
    // Even an empty text has one paragraph, so the caret has a place to stand. It is added before
    // the caret object is created, and SetFormText restores the same condition.
    FFormText->AddPara(std::make_unique<TMyFormTextParagraph>(FFormText.get(), true));
    FCaretPos = std::make_unique<TMyFormCaretPos>(FFormText.get(), Clock);
    FCaretWindow = std::make_unique<TCaretWindow>(this);
    // The relays look up the handler when the event occurs, so handlers may be assigned after
    // construction or left empty.
    FCaretPos->OnChange = [this] {
        if (OnChange)
            OnChange(this);
    };
    FCaretPos->OnRedraw = [this] {
        FInvalide = true;
        update();
    };
    // Sets FRepaint only: the text is drawn again with its existing layout, while OnRedraw also
    // has it laid out anew.
    FCaretPos->OnRepaint = [this] {
        FRepaint = true;
        update();
    };
    FCaretPos->OnSelChange = [this] {
        if (OnSelChange)
            OnSelChange(this);
    };
    FCaretPos->OnVarSelected = [this](TMyFormTextVariable* V) {
        if (OnVarSelected)
            OnVarSelected(this, V);
    };
    FCaretPos->OnFuncSelected = [this](TMyFormTextFunction* F) {
        if (OnFuncSelected)
            OnFuncSelected(this, F);
    };
    FFormText->OnFuncTextOK = [this](TMyFormText*, const QString& FuncText, bool& IsFuncText) {
        // Preset for the case without a handler: the text then does not count as a function. A
        // handler has to set the flag to true to accept it.
        IsFuncText = false;
        if (OnFuncTextOK)
            OnFuncTextOK(this, FuncText, IsFuncText);
    };

    FHorzScrollBar = std::make_unique<TMFTEScrollBar>(this, Qt::Horizontal);
    FVertScrollBar = std::make_unique<TMFTEScrollBar>(this, Qt::Vertical);
    FHorzScrollBar->SetTracking(true);
    FVertScrollBar->SetTracking(true);

    FPopupMenu = new QMenu(this);
    auto add = [this](const QString& Caption, const QString& Shortcut, const QString& Action,
                      void (TMyFormTextEdit::*Slot)()) {
        // The part behind the tab is mere display in the shortcut column and registers no key. The
        // keys themselves are handled in keyPressEvent, so both places must be kept in step.
        QAction* a = FPopupMenu->addAction(Caption + QLatin1Char('\t') + Shortcut);
        // Icons are fetched here once, so MenuIcon must be set before a control is created. An
        // empty action name, as for the last entry, leaves the entry without an icon.
        if (MenuIcon && !Action.isEmpty())
            a->setIcon(MenuIcon(Action));
        connect(a, &QAction::triggered, this, [this, Slot] { (this->*Slot)(); });
        return a;
    };
    FMIUndo = add(QStringLiteral("Rückgängig"), QStringLiteral("Strg+Z"), QStringLiteral("AcEditUndo"),
                  &TMyFormTextEdit::Undo);
    FPopupMenu->addSeparator();
    FMICut = add(QStringLiteral("Ausschneiden"), QStringLiteral("Strg+X"), QStringLiteral("AcEditCut"),
                 &TMyFormTextEdit::Cut);
    FMICopy = add(QStringLiteral("Kopieren"), QStringLiteral("Strg+C"), QStringLiteral("AcEditCopy"),
                  &TMyFormTextEdit::Copy);
    FMIPaste = add(QStringLiteral("Einfügen"), QStringLiteral("Strg+V"), QStringLiteral("AcEditPaste"),
                   &TMyFormTextEdit::Paste);
    FMIDelete = add(QStringLiteral("Löschen"), QStringLiteral("Entf"), QStringLiteral("AcEditDelete"),
                    &TMyFormTextEdit::DeleteAtCaret);
    FPopupMenu->addSeparator();
    FMISelectAll = add(QStringLiteral("Alles auswählen"), QStringLiteral("Strg+A"), QString(),
                       &TMyFormTextEdit::SelectAll);
    connect(FPopupMenu, &QMenu::aboutToShow, this, &TMyFormTextEdit::PreparePopup);

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt no longer clears the background, so paintEvent has to cover the whole widget on each of
    // its paths.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(200, 300);
    // Needs both scroll bars to exist. Qt delays the resize event of a widget that is not yet
    // visible, so the sizes are computed here directly.
    CalcBitmapSize();
}

TMyFormTextEdit::~TMyFormTextEdit()
{
    // Comes first, while the text, the caret and the handlers still exist.
    FlushChange();
    // The Qt bars are children and are deleted later than the wrapper objects whose pointers their
    // handlers hold. Disconnecting keeps a late signal from reaching a destroyed wrapper.
    FHorzScrollBar->Bar()->disconnect();
    FVertScrollBar->Bar()->disconnect();
    if (CaretOwner() == this)
        DestroyCaret();
}

void TMyFormTextEdit::FlushChange()
{
    if (FCaretPos)
        FCaretPos->FlushChange();
}

// ---------------------------------------------------------------- geometry

QRect TMyFormTextEdit::WindowClientRect() const
{
    QRect r = rect();
    // Uses the size hint instead of the bar's geometry, because UpdateScrollBars places the bars
    // with the help of this very rectangle.
    if (FVertScrollBar && FVertScrollBar->Shown())
        r.setRight(r.right() - FVertScrollBar->Bar()->sizeHint().width());
    if (FHorzScrollBar && FHorzScrollBar->Shown())
        r.setBottom(r.bottom() - FHorzScrollBar->Bar()->sizeHint().height());
    return r;
}

QRect TMyFormTextEdit::ClientRect() const
{
    return WindowClientRect().adjusted(kInset, kInset, -kInset, -kInset);
}

void TMyFormTextEdit::CalcBitmapSize()
{
    const double dpi = MonitorPixelsPerInch(this);
    const QRect client = ClientRect();
    // A size above 0 is taken as set; otherwise the client area counts, converted at 254 tenths of
    // a millimetre per inch. At 96 dpi, 192 pixels give 508 units; enlarged 1.5 times that is 288
    // pixels of height, or 308 of width with the extra 20.
    const float w = FEditWidth > 0 ? FEditWidth : float(std::trunc(client.width() * 254.0 / dpi));
    const float h = FEditHeight > 0 ? FEditHeight : float(std::trunc(client.height() * 254.0 / dpi));
    FBmpHeight = int32_t(std::ceil(double(h) / 254.0 * dpi * 1.5));
    FBmpWidth = int32_t(std::ceil(double(w) / 254.0 * dpi * 1.5)) + 20;
    FHorzScrollBar->SetRange(FBmpWidth);
    FVertScrollBar->SetRange(FBmpHeight);
    UpdateScrollBars();
}

void TMyFormTextEdit::UpdateScrollBars()
{
    // Showing or placing a bar can lead back here through a resize. The flag ends such a nested
    // call before it disturbs the unfinished calculation.
    if (FUpdatingScrollBars)
        return;
    FUpdatingScrollBars = true;
    const int32_t sbw = FVertScrollBar->Bar()->sizeHint().width();
    const int32_t sbh = FHorzScrollBar->Bar()->sizeHint().height();
    const int32_t w = width() - 2 * kInset, h = height() - 2 * kInset;
    // Each bar takes room from the other, so order matters. If the height is too small anyway, the
    // width is reduced first. Otherwise a horizontal bar may be what makes the vertical one
    // necessary: with 300 pixels of height, a range of 295 and a bar 17 high, only 283 remain and
    // both appear.
    if (FVertScrollBar->Range() > h) {
        FHorzScrollBar->Update(w - sbw);
        FVertScrollBar->Update(h - (FHorzScrollBar->Shown() ? sbh : 0));
    } else {
        const bool horz = FHorzScrollBar->Range() > w;
        FVertScrollBar->Update(h - (horz ? sbh : 0));
        FHorzScrollBar->Update(w - (FVertScrollBar->Shown() ? sbw : 0));
    }
    // Read after both updates, because the rectangle depends on which bars are now shown. QRect's
    // right() and bottom() are the last pixels inside, hence the + 1.
    const QRect client = WindowClientRect();
    FVertScrollBar->Bar()->setGeometry(client.right() + 1, 0, sbw, client.height());
    FHorzScrollBar->Bar()->setGeometry(0, client.bottom() + 1, client.width(), sbh);
    FUpdatingScrollBars = false;
}

void TMyFormTextEdit::DiscardBitmap()
{
    // The buffer keeps the size it was created with. After a size change it must go, so that
    // DrawBitmap creates a new one from FBmpWidth and FBmpHeight.
    FBmpBuffer.reset();
    FPicture = QImage();
}

void TMyFormTextEdit::SetEditWidth(float Value)
{
    if (Value != FEditWidth)
        SetEditSize(Value, FEditHeight);
}

void TMyFormTextEdit::SetEditHeight(float Value)
{
    if (Value != FEditHeight)
        SetEditSize(FEditWidth, Value);
}

void TMyFormTextEdit::SetEditSize(float Width, float Height)
{
    // Sets both values with a single recalculation. A value of 0 or less makes that direction
    // follow the client area.
    FEditWidth = Width;
    FEditHeight = Height;
    CalcBitmapSize();
    DiscardBitmap();
    FInvalide = true;
    update();
}

void TMyFormTextEdit::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A resize that arrives while the bars are being arranged keeps the picture and the layout;
    // other resizes discard both.
    const bool updating = FUpdatingScrollBars;
    CalcBitmapSize();
    if (!updating) {
        DiscardBitmap();
        FInvalide = true;
    }
}

QPoint TMyFormTextEdit::CaretOffset() const
{
    const QRect c = ClientRect();
    // Added to a bitmap position, this gives the widget position; BitmapPoint is the reverse.
    // Scrolled by 50 with an inset of 2, the offset is -48, so bitmap x 100 appears at 52, and 52
    // - 2 + 50 leads back to 100.
    return {c.left() - FHorzScrollBar->ScrollPos(), c.top() - FVertScrollBar->ScrollPos()};
}

QPoint TMyFormTextEdit::BitmapPoint(const QPoint& WidgetPoint) const
{
    const QRect c = ClientRect();
    return WidgetPoint - c.topLeft() + QPoint(FHorzScrollBar->ScrollPos(), FVertScrollBar->ScrollPos());
}

// ---------------------------------------------------------------- text and host

void TMyFormTextEdit::SetFormText(TMyFormText* Value)
{
    // Must run before the text is exchanged, since a pending change belongs to the previous text.
    FlushChange();
    FFormText->SetOrgFormText(Value);
    if (FFormText->ParaCount() == 0)
        FFormText->AddPara(std::make_unique<TMyFormTextParagraph>(FFormText.get(), true));
    // The steps of the previous text do not belong to this one.
    FCaretPos->ClearUndo();
    const double dpi = MonitorPixelsPerInch(this);
    const float w = FEditWidth > 0 ? FEditWidth : float(std::trunc(ClientRect().width() * 254.0 / dpi));
    const float h = FEditHeight > 0 ? FEditHeight : float(std::trunc(ClientRect().height() * 254.0 / dpi));
    // The layout is made here instead of waiting for the next paint, because the caret is placed
    // in the new text immediately afterwards.
    FFormText->FormatText(w, h);
    FCaretPos->MoveTextStart();
    FCaretPos->SelRange()->SetStartPos(FCaretPos.get());
    if (OnSelChange)
        OnSelChange(this);
    if (CaretOwner() == this)
        ::HideCaret(this);
    FInvalide = true;
}

QString TMyFormTextEdit::SelText() const
{
    return FCaretPos->SelRange()->SelText();
}

void TMyFormTextEdit::SetSelText(const QString& Value)
{
    FCaretPos->SelRange()->SetSelText(Value);
    Changed();
}

TMyFormTextAttributes* TMyFormTextEdit::RangeTextAttributes() const
{
    return FCaretPos->SelRange()->TextAttributes();
}

TMyFormParaAttributes* TMyFormTextEdit::RangeParaAttributes() const
{
    return FCaretPos->SelRange()->ParaAttributes();
}

void TMyFormTextEdit::SetNoSource(bool Value)
{
    if (Value == FNoSource)
        return;
    FNoSource = Value;
    // Ties the enabled state to the flag: while the notice is shown the control takes no input,
    // and clearing the flag enables it again whatever its state was before.
    setEnabled(!Value);
    update();
}

void TMyFormTextEdit::SetNoSourceText(const QString& Value)
{
    if (Value == FNoSourceText)
        return;
    FNoSourceText = Value;
    update();
}

void TMyFormTextEdit::Changed()
{
    // OnInput comes last, so a handler already finds the control marked for a new layout. Each
    // editing command should end here, or the picture keeps showing the old text.
    FInvalide = true;
    update();
    if (OnInput)
        OnInput(this);
}

void TMyFormTextEdit::Update()
{
    // Same new layout as Changed(), but without OnInput, for cases that are not input by the user.
    FInvalide = true;
    update();
}

void TMyFormTextEdit::InsertVariable(const QString& VarName)
{
    FCaretPos->InsertVariable(VarName);
    Changed();
}

void TMyFormTextEdit::InsertFunction(const QString& FuncText)
{
    FCaretPos->InsertFunction(FuncText);
    Changed();
}

void TMyFormTextEdit::InsertText(const QString& Text)
{
    // Empty text ends here, so neither a new layout nor OnInput follows.
    if (Text.isEmpty())
        return;
    FCaretPos->InsertText(Text);
    Changed();
}

void TMyFormTextEdit::InsertChar(QChar Ch, const QString& FontName)
{
    FCaretPos->InsertChar(Ch, FontName);
    Changed();
}

void TMyFormTextEdit::ChangeVarName(TMyFormTextVariable* VarPart, const QString& VarName)
{
    FCaretPos->ChangeVarName(VarPart, VarName);
    Changed();
}

void TMyFormTextEdit::ChangeFunction(TMyFormTextFunction* FuncPart, const QString& FuncText)
{
    FCaretPos->ChangeFunction(FuncPart, FuncText);
    Changed();
}

QString TMyFormTextEdit::AktFontname() const
{
    return FCaretPos->AktFontname();
}

QString TMyFormTextEdit::FirstLineText() const
{
    return FFormText->FirstLineText();
}

bool TMyFormTextEdit::IsEmpty() const
{
    return FFormText->IsEmpty();
}

// ---------------------------------------------------------------- painting

void TMyFormTextEdit::PaintNoSource(QPainter& Painter)
{
    Painter.fillRect(rect(), palette().window());
    QString notice = FNoSourceText.isEmpty() ? kNoSourceNotice : FNoSourceText;
    // Two empty lines move the notice down from the upper edge. They are added to a text set by
    // SetNoSourceText too.
    notice = QStringLiteral("\r\r") + notice;
    notice.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QFont font = this->font();
    font.setBold(true);
    font.setItalic(true);
    font.setPointSize(11);
    Painter.setFont(font);
    Painter.setPen(QColor(255, 0, 0));
    Painter.drawText(ClientRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, notice);
}

void TMyFormTextEdit::DrawBitmap()
{
    const int32_t dpi = MonitorPixelsPerInch(this);
    if (!FBmpBuffer) {
        // At least one pixel each way, because a bitmap of size 0 cannot be created.
        FBmpBuffer = std::make_unique<TGPBitmap>(std::max(1, FBmpWidth), std::max(1, FBmpHeight),
                                                 PixelFormat32bppARGB);
        FBmpBuffer->SetResolution(float(dpi), float(dpi));
        // A new buffer has no content yet, so it must be drawn even if nothing else asked for it.
        FRepaint = true;
    }
    if (!FRepaint)
        return;
    {
        // The inner block destroys the graphics object before the pixels are read, so the drawing
        // is complete and the bitmap released by then.
        TMyGraphics g(FBmpBuffer.get());
        g.Clear(0xFFFFFFFF);
        g.SetPageUnit(UnitMillimeter);
        g.SetPageScale(kEditScale);
        g.FFaktor = kEditScale;
        FFormText->DrawEditText(&g);
    }
    // The buffer was cleared to opaque white, so a format without alpha loses nothing and can be
    // copied without blending.
    FPicture = gdip::ImagePixels(*FBmpBuffer).convertToFormat(QImage::Format_RGB32);
    FRepaint = false;
    // May scroll to the caret. It therefore has to happen before paintEvent reads the scroll
    // positions for copying.
    UpdateCaretPos(false, false);
}

void TMyFormTextEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FNoSource) {
        PaintNoSource(painter);
        return;
    }
    if (FInvalide) {
        FRepaint = true;
        const double dpi = MonitorPixelsPerInch(this);
        const float w = FEditWidth > 0 ? FEditWidth : float(std::trunc(ClientRect().width() * 254.0 / dpi));
        const float h = FEditHeight > 0 ? FEditHeight : float(std::trunc(ClientRect().height() * 254.0 / dpi));
        // The rectangle goes in with the available size and comes back with the height the text
        // needs.
        TGPRectF r{0, 0, w, h};
        FFormText->FormatText(r, true, false);
        FInvalide = false;
        if (r.Height > h) {
            // The edit area grows with its text; the next paint shows it at the new size.
            FEditHeight = std::ceil(r.Height);
            // A width that followed the client area is fixed at its present value. Otherwise the
            // vertical bar appearing now would narrow the area and break the lines differently.
            if (FEditWidth <= 0)
                FEditWidth = w;
            DiscardBitmap();
            CalcBitmapSize();
            FInvalide = true;
            // This pass shows no text, but the widget is opaque and must still be filled
            // completely.
            painter.fillRect(rect(), QColor::fromRgb(kBackground));
            update();
            return;
        }
    }
    DrawBitmap();
    const QRect client = ClientRect();
    const QRect bmp(kInset, kInset, std::min(client.width(), FBmpWidth), std::min(client.height(), FBmpHeight));
    // Only the area outside the picture is filled, so the text is not painted over first and does
    // not flicker.
    QRegion erase(rect());
    erase -= bmp;
    for (const QRect& r : erase)
        painter.fillRect(r, QColor::fromRgb(kBackground));
    painter.drawImage(bmp.topLeft(), FPicture,
                      QRect(FHorzScrollBar->ScrollPos(), FVertScrollBar->ScrollPos(), bmp.width(), bmp.height()));
    // Drawn last, otherwise the picture would cover the caret.
    PaintCaret(this, painter);
}

// ---------------------------------------------------------------- caret and scrolling

bool TMyFormTextEdit::ScrollToCaret()
{
    const QPoint caret = FCaretPos->CaretPos();
    const QRect client = ClientRect();
    const int32_t h = FHorzScrollBar->ScrollPos(), v = FVertScrollBar->ScrollPos();
    const QRect visible(h, v, client.width(), client.height());
    int32_t nh = h, nv = v;
    // Scrolling starts before the caret reaches the edge, at 20 pixels sideways and 40 vertically,
    // and goes further than needed so that not each character scrolls. At position 0 with a view
    // 400 wide and a wide bitmap, a caret at 390 exceeds 379 and moves the view to 490 - 400 = 90.
    if (caret.x() < visible.left() + 20)
        nh = std::max(0, caret.x() - 100);
    else if (caret.x() > visible.right() - 20)
        nh = std::min(FBmpWidth, caret.x() + 100) - visible.width();
    if (caret.y() < visible.top() + 40)
        nv = std::max(0, caret.y() - visible.height() / 2);
    else if (caret.y() > visible.bottom() - 40)
        nv = std::min(FBmpHeight, caret.y() + visible.height() / 2) - visible.height();
    if (nh == h && nv == v)
        return false;
    FHorzScrollBar->SetPosition(nh);
    FVertScrollBar->SetPosition(nv);
    UpdateScrollBars();
    // Compares the positions really reached, since SetPosition clamps and a hidden bar reports 0.
    // True tells UpdateCaretPos that the offset has changed.
    return FHorzScrollBar->ScrollPos() != h || FVertScrollBar->ScrollPos() != v;
}

void TMyFormTextEdit::UpdateCaretPos(bool UpdatePos, bool ShiftPressed, bool NoScroll)
{
    if (!FCaretPos)
        return;
    QPoint off = CaretOffset();
    // The first call brings the caret position up to date, which ScrollToCaret then reads. If the
    // view moved, the offset is outdated and the caret has to be placed a second time.
    FCaretPos->UpdateCaret(FCaretWindow.get(), off.x(), off.y(), UpdatePos, ShiftPressed);
    if (!NoScroll && ScrollToCaret()) {
        off = CaretOffset();
        FCaretPos->UpdateCaret(FCaretWindow.get(), off.x(), off.y(), UpdatePos, ShiftPressed);
    }
}

// ---------------------------------------------------------------- commands

void TMyFormTextEdit::Undo()
{
    // Without a step to undo there is no new layout and no OnInput.
    if (FCaretPos->CallUndo())
        Changed();
}

void TMyFormTextEdit::Copy()
{
    // Leaves the text as it is, so unlike Cut and Paste it does not call Changed().
    FCaretPos->SelRange()->CopyToClipboard(FClipboard);
}

void TMyFormTextEdit::Cut()
{
    FCaretPos->SelRange()->CutToClipboard(FClipboard);
    Changed();
}

void TMyFormTextEdit::Paste()
{
    FCaretPos->SelRange()->PasteFromClipboard(FClipboard);
    Changed();
}

void TMyFormTextEdit::DeleteAtCaret()
{
    FCaretPos->DeleteChar();
    Changed();
}

void TMyFormTextEdit::SelectAll()
{
    FCaretPos->SeletcAll();
    // Passes ShiftPressed as true, as the movement keys do when they extend a selection.
    UpdateCaretPos(true, true);
}

void TMyFormTextEdit::PreparePopup()
{
    // Determined each time the menu opens, because selection, undo steps and clipboard change in
    // between. Copy shares the condition of Cut: a selection that is not empty.
    FMIUndo->setEnabled(FCaretPos->CanUndo());
    FMICut->setEnabled(!FCaretPos->SelRange()->IsEmpty());
    FMICopy->setEnabled(FMICut->isEnabled());
    FMIPaste->setEnabled(TMyFormEditRange::CanPaste(FClipboard));
    FMIDelete->setEnabled(true);
    FMISelectAll->setEnabled(true);
}

// ---------------------------------------------------------------- input

bool TMyFormTextEdit::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab stays in the control.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            // Caught before QWidget::event, which would use the key to move the focus. Since it
            // returns here, keyPressEvent does not see Tab either.
            k->accept();
            return true;
        }
    }
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() & Qt::ControlModifier || k->key() == Qt::Key_Delete || k->key() == Qt::Key_Insert) {
            // Accepting the override makes Qt deliver the combination as an ordinary key press.
            // Otherwise a shortcut of the surrounding window, such as Ctrl+Z, would take it away
            // from the text.
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void TMyFormTextEdit::keyPressEvent(QKeyEvent* e)
{
    if (!FCaretPos)
        return;
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool shift = m & Qt::ShiftModifier;
    const bool ctrl = m & Qt::ControlModifier;
    // Accepted in advance for the many early returns; the end of the method takes this back for
    // keys that were not used.
    e->accept();
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (e->key() == Qt::Key_Left)
            FCaretPos->MoveLeft();
        else
            FCaretPos->MoveRight();
        UpdateCaretPos(true, shift);
        return;
    case Qt::Key_Up:
        // MoveUp and MoveDown receive the Shift state themselves, so the caret update is told
        // neither to take over the position nor to extend. Left, Right, Home and End pass Shift to
        // UpdateCaretPos instead.
        FCaretPos->MoveUp(shift);
        UpdateCaretPos(false, false);
        return;
    case Qt::Key_Down:
        FCaretPos->MoveDown(shift);
        UpdateCaretPos(false, false);
        return;
    case Qt::Key_Home:
        if (ctrl)
            FCaretPos->MoveTextStart();
        else
            FCaretPos->MoveLineStart();
        UpdateCaretPos(true, shift);
        return;
    case Qt::Key_End:
        if (ctrl)
            FCaretPos->MoveTextEnd();
        else
            FCaretPos->MoveLineEnd();
        UpdateCaretPos(true, shift);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift+Enter puts a carriage return into the text, while Enter alone starts a new
        // paragraph.
        if (shift)
            FCaretPos->ProcessChar(QChar(u'\r'), true);
        else
            FCaretPos->InsertParagraph();
        Changed();
        return;
    case Qt::Key_Insert:
        if (ctrl)
            Copy();
        else if (shift)
            Paste();
        else {
            FCaretPos->SetInsertMode(!FCaretPos->InsertMode());
            UpdateCaretPos(true, false);
        }
        return;
    case Qt::Key_Delete:
        if (shift)
            Cut();
        else
            DeleteAtCaret();
        return;
    case Qt::Key_Backspace:
        // Passed on as control character 8, which the filter for typed text below would not let
        // through.
        FCaretPos->ProcessChar(QChar(8), true);
        Changed();
        return;
    default:
        break;
    }
    // Keys of the numeric pad are left out, so Ctrl with the pad's minus inserts no soft hyphen.
    if (ctrl && !(m & Qt::KeypadModifier)) {
        switch (e->key()) {
        case Qt::Key_C:
            Copy();
            return;
        case Qt::Key_V:
            Paste();
            return;
        case Qt::Key_X:
            Cut();
            return;
        case Qt::Key_A:
            SelectAll();
            return;
        case Qt::Key_Z:
            Undo();
            return;
        case Qt::Key_Minus:
            FCaretPos->ProcessChar(QChar(MFTSoftHyphen), true);
            Changed();
            return;
        default:
            break;
        }
    }
    const QString text = e->text();
    // Control characters below 32 and the delete character 127 are not text. Only the first
    // character is tested, then the whole string is inserted.
    if (!ctrl && !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) {
        for (const QChar ch : text)
            FCaretPos->ProcessChar(ch, true);
        // Once per key press, even if the key delivered several characters.
        Changed();
        return;
    }
    e->ignore();
    QWidget::keyPressEvent(e);
}

void TMyFormTextEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Takes over finished input only; text still being composed is not shown. Control characters
    // are dropped.
    for (const QChar ch : e->commitString())
        if (ch.unicode() >= 32)
            FCaretPos->ProcessChar(ch, true);
    if (!e->commitString().isEmpty())
        Changed();
    e->accept();
}

void TMyFormTextEdit::mousePressEvent(QMouseEvent* e)
{
    QWidget::mousePressEvent(e);
    if (FCaretPos) {
        const QPoint b = BitmapPoint(e->position().toPoint());
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        if (e->button() == Qt::LeftButton ||
            (e->button() == Qt::RightButton && !FCaretPos->SelRange()->IsClicked(b.x(), b.y()))) {
            const QPoint off = CaretOffset();
            FCaretPos->SetCurrentPos(FCaretWindow.get(), b.x(), b.y(), off.x(), off.y(), shift);
            update();
        }
    }
    setFocus(Qt::MouseFocusReason);
}

void TMyFormTextEdit::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    if (FCaretPos && (e->buttons() & Qt::LeftButton)) {
        const QPoint b = BitmapPoint(e->position().toPoint());
        const QPoint off = CaretOffset();
        // Shift is passed as true, so dragging extends the selection from where the button was
        // pressed.
        FCaretPos->SetCurrentPos(FCaretWindow.get(), b.x(), b.y(), off.x(), off.y(), true);
        update();
    }
}

void TMyFormTextEdit::contextMenuEvent(QContextMenuEvent* e)
{
    setFocus(Qt::PopupFocusReason);
    FPopupMenu->popup(e->globalPos());
    e->accept();
}

void TMyFormTextEdit::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // Without focus the control has no caret, so it is set up again here.
    UpdateCaretPos(false, false);
}

void TMyFormTextEdit::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    // The system caret is shared. If another widget has already taken it over, destroying it here
    // would remove that widget's caret.
    if (CaretOwner() == this)
        DestroyCaret();
}

void TMyFormTextEdit::hideEvent(QHideEvent* e)
{
    // A hidden control may not be shown again for long, so a pending change is passed on now.
    FlushChange();
    QWidget::hideEvent(e);
}
