/*
 * Builds a modal message dialog, or a balloon pointing at a control, from text, symbol, check box
 * and buttons, and returns the answer of the button that closed it. The public calls prepare FText
 * and end in Show, which has CreateDlgWindow lay the window out, places it, runs it and destroys
 * it. The layout is computed for 96 dpi and scaled in one step at the end. Text, symbol and
 * balloon shape are painted by the dialog object on behalf of its window, using sizes the layout
 * stored. A smaller form asks for one line of text.
 */
#include "foundation/widgets/ExtDlg.h"

#include "graphics/ExtDlgSymbols.h"
#include "graphics/MyImgList.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/RykCtrl.h"
#include "platform/win/Beep.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace {

// The unit-wide sound switch.
bool ExtDlgSoundOn = true;
// Shared by the dialogs of the process; Show hands it each auto-close timer before starting it,
// and null turns it off.
TExtDialog::TTimerHook AutoCloseTimerHook = nullptr;

// The title is UTF-8 and has to be converted with fromUtf8. A negative Symbol means there is none
// in the image lists.
struct TKindInfo
{
    const char* Title;
    int32_t Symbol;
    uint32_t Beep;
};

// Indexed by DialogType, so the entries must keep the order of that enum.
const TKindInfo KindInfos[] = {
    {"Warnung!", 25, MB_ICONEXCLAMATION}, {"Fehler!", 8, MB_ICONHAND},
    {"Hinweis:", 19, MB_ICONASTERISK},    {"Bestätigung:", 45, MB_ICONQUESTION},
    {"Information:", -1, 0xFFFFFFFF},
};

// Indexed by TBtnSystem from mbYes to mbAll; a change in that enum needs the same change here.
const TImgButtonKind SystemKinds[] = {bkYes, bkNo, bkOK, bkCancel, bkAbort, bkRetry, bkIgnore, bkAll};

TFont FontFromQFont(const QFont& F)
{
    TFont result;
    result.Name = F.family();
    // A QFont sized in points reports a pixel size of -1. Then the points are converted at 96 dpi,
    // so 9 pt gives 12 pixels and a Height of -12.
    if (F.pixelSize() > 0)
        result.Height = -F.pixelSize();
    else
        result.Height = -int32_t(std::lround(F.pointSizeF() * 96.0 / 72.0));
    result.Style = (F.bold() ? fsBold : 0) | (F.italic() ? fsItalic : 0) | (F.underline() ? fsUnderline : 0) |
                   (F.strikeOut() ? fsStrikeOut : 0);
    return result;
}

// The usable area of the main form's screen, or of the primary screen when there is no main form;
// an empty rectangle without a screen.
QRect WorkArea()
{
    QScreen* screen = MainForm() ? MainForm()->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Shared by measuring and painting, so that the text wraps and treats '&' the same way in both.
int32_t TextFlags(bool ShowAccelChar)
{
    return Qt::TextWordWrap | (ShowAccelChar ? Qt::TextShowMnemonic : 0);
}

// Measures in a very wide rectangle to keep the caption on one line, and leaves the '&' of an
// accelerator out of the width.
int32_t CaptionWidth(const QFontMetrics& Metrics, const QString& Caption)
{
    return Metrics.boundingRect(QRect(0, 0, 10000, 1000), Qt::TextShowMnemonic, Caption).width();
}

} // namespace

// ---------------------------------------------------------------- buttons

TExtDlgButton* TExtDlgButtons::Add()
{
    FItems.push_back(std::make_unique<TExtDlgButton>());
    return FItems.back().get();
}

void TExtDlgButtons::Assign(const TExtDlgButtons& Source)
{
    // Clear would otherwise destroy the very items that are about to be copied.
    if (&Source == this)
        return;
    Clear();
    for (const auto& item : Source.FItems)
        Add()->Assign(*item);
}

// ---------------------------------------------------------------- window

TExtDlgWindow::TExtDlgWindow(TExtDialog* AParent, QWidget* Owner, bool Balloon)
    : QDialog(Owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         (Balloon ? Qt::FramelessWindowHint : Qt::WindowType(0))),
      FParent(AParent)
{
    // A balloon paints its own shape, so Qt must not fill the window rectangle first.
    if (Balloon)
        setAttribute(Qt::WA_NoSystemBackground);
}

void TExtDlgWindow::paintEvent(QPaintEvent* Event)
{
    QDialog::paintEvent(Event);
    QPainter p(this);
    // The balloon fills its whole body, so it has to come before the text.
    if (FParent->FShowBalloon)
        FParent->PaintBalloon(p);
    FParent->PaintText(p);
}

void TExtDlgWindow::closeEvent(QCloseEvent* Event)
{
    setResult(2);
    QDialog::closeEvent(Event);
}

namespace {

// Escape clicks the cancel button, the close command answers 2.
class TExtDlgWindowImpl : public TExtDlgWindow
{
public:
    using TExtDlgWindow::TExtDlgWindow;

    // QDialog would answer 0 here; 2 is also what the auto-close timer gives.
    void reject() override { done(2); }

protected:
    void keyPressEvent(QKeyEvent* Event) override
    {
        if (Event->key() == Qt::Key_Escape) {
            for (TImgButton* button : findChildren<TImgButton*>())
                if (button->Cancel && button->isEnabled()) {
                    // Clicking runs the button's own handlers, so Escape yields the same answer as
                    // the mouse.
                    button->click();
                    return;
                }
            // Without an enabled cancel button Escape is swallowed; the base class would close the
            // dialog.
            return;
        }
        QDialog::keyPressEvent(Event);
    }
};

} // namespace

// ---------------------------------------------------------------- dialog

TExtDialog::TExtDialog(QObject* AOwner) : QObject(AOwner), FDlgButtons(std::make_unique<TExtDlgButtons>(this))
{
    FFont.SetSize(9);
    FBtnFont.SetSize(9);
    if (auto* window = dynamic_cast<TExtDlgWindow*>(AOwner)) {
        FFont = FontFromQFont(window->font());
        FBtnFont = FFont;
        FParentFont = true;
        FBtnParentFont = true;
    } else {
        // The setters return early when the value does not change, so the flags must be false for
        // the owner's font to be copied. With no top-level widget as owner they do nothing and the
        // 9 point fonts remain, though the flags end up true either way.
        FParentFont = false;
        FBtnParentFont = false;
        SetParentFont(true);
        SetBtnParentFont(true);
        FParentFont = true;
        FBtnParentFont = true;
    }
}

TExtDialog::~TExtDialog() = default;

void TExtDialog::SetAutoCloseTimerHook(TTimerHook Hook)
{
    AutoCloseTimerHook = Hook;
}

// Counts own and system buttons. The OK button added to a dialog without buttons and the help
// button are not included.
int32_t TExtDialog::ButtonCount() const
{
    int32_t count = FDlgButtons->Count();
    for (int32_t b = mbYes; b <= mbAll; ++b)
        if (FBtnSystem & BtnSet(TBtnSystem(b)))
            ++count;
    return count;
}

QWidget* TExtDialog::OwnerForm() const
{
    auto* owner = qobject_cast<QWidget*>(parent());
    return owner ? owner->window() : nullptr;
}

// The number is 1-based and kept within 1..ButtonCount: with two buttons, 5 becomes 2 and 0
// becomes 1. While FLoading the upper limit is skipped, so the number may be set ahead of its
// buttons.
void TExtDialog::SetBtnDefault(int32_t Value)
{
    Value = std::max(Value, 1);
    if (!FLoading)
        Value = std::min(Value, std::max(ButtonCount(), 1));
    FBtnDefault = Value;
}

void TExtDialog::SetBtnSystem(TBtnSystemSet Value)
{
    // Remembers that an empty set was asked for even though OK may take its place below; Show
    // needs this to drop that OK once BtnCaptions supply the buttons.
    FNoSystemButtons = Value == 0;
    if (Value == 0 && FDlgButtons->Count() == 0 && !FLoading)
        Value = BtnSet(mbOK);
    FBtnSystem = Value;
    if (FBtnDefault > ButtonCount())
        FBtnDefault = std::max(ButtonCount(), 1);
}

void TExtDialog::SetFont(const TFont& Value)
{
    FFont = Value;
    // An explicit font ends the link, so a later SetParentFont(true) copies the owner's font
    // again.
    FParentFont = false;
}

void TExtDialog::SetBtnFont(const TFont& Value)
{
    FBtnFont = Value;
    FBtnParentFont = false;
}

// Works only when the owner is a top-level widget. The font is copied at the moment of switching
// on, and later changes to the owner's font are not followed.
void TExtDialog::SetParentFont(bool Value)
{
    QWidget* owner = qobject_cast<QWidget*>(parent());
    if (!owner || !owner->isWindow() || Value == FParentFont)
        return;
    if (Value)
        FFont = FontFromQFont(owner->font());
    FParentFont = Value;
}

void TExtDialog::SetBtnParentFont(bool Value)
{
    QWidget* owner = qobject_cast<QWidget*>(parent());
    if (!owner || !owner->isWindow() || Value == FBtnParentFont)
        return;
    if (Value)
        FBtnFont = FontFromQFont(owner->font());
    FBtnParentFont = Value;
}

void TExtDialog::AddButton(const QString& ACaption, bool ADefaultImages, int32_t AEnabledIndex,
                           int32_t ADisabledIndex)
{
    TExtDlgButton* button = FDlgButtons->Add();
    button->Caption = ACaption;
    button->DefaultImages = ADefaultImages;
    button->EnabledIndex = AEnabledIndex;
    button->DisabledIndex = ADisabledIndex;
}

void TExtDialog::BringToFront()
{
    // The window exists only while Show is running; at other times there is nothing to raise.
    if (FDlgForm) {
        FDlgForm->raise();
        FDlgForm->activateWindow();
    }
}

int32_t TExtDialog::Execute()
{
    FText = Info.join(QStringLiteral("\r\n"));
    // A negative X leaves the window where CreateDlgWindow placed it according to Position.
    return Show(-1, 0, 0, nullptr, 0);
}

int32_t TExtDialog::ExecuteParams(std::span<const TFormatArg> Args)
{
    return ExecuteParams(-1, 0, Args, 0);
}

int32_t TExtDialog::ExecuteParams(std::initializer_list<TFormatArg> Args)
{
    return ExecuteParams(std::span<const TFormatArg>(Args.begin(), Args.size()));
}

int32_t TExtDialog::ExecuteParams(const QStringList& Args)
{
    // The local vector outlives the dialog, since the call returns after the window has closed.
    std::vector<TFormatArg> args(Args.begin(), Args.end());
    return ExecuteParams(args);
}

// Opens beside the point X, Y. OffsetY is the extra distance kept when the window has to open
// above that point instead.
int32_t TExtDialog::ExecuteParams(int32_t X, int32_t Y, std::span<const TFormatArg> Args, int32_t OffsetY)
{
    FText = FormatStored(Info.join(QStringLiteral("\r\n")), Args);
    return Show(X, Y, OffsetY, nullptr, 0);
}

int32_t TExtDialog::ShowBalloon(QWidget* Control, int32_t Offset)
{
    FText = Info.join(QStringLiteral("\r\n"));
    return Show(-1, 0, 0, Control, Offset);
}

int32_t TExtDialog::ShowBalloon(QWidget* Control, int32_t Offset, std::span<const TFormatArg> Args)
{
    FText = FormatStored(Info.join(QStringLiteral("\r\n")), Args);
    return Show(-1, 0, 0, Control, Offset);
}

int32_t TExtDialog::Show(int32_t X, int32_t Y, int32_t OffsetY, QWidget* BalloonControl, int32_t Offset)
{
    // Captions without own buttons become the own buttons, in place of the "OK" an empty
    // system set stood for.
    if (FDlgButtons->Count() == 0 && !BtnCaptions.isEmpty()) {
        // The captions are added for good, so a second call finds own buttons and does not add
        // them again. Their answers are their positions, starting at 1.
        for (const QString& Caption : BtnCaptions)
            AddButton(Caption, true, -1, -1);
        if (FNoSystemButtons)
            FBtnSystem = 0;
    }
    // Runs on every way out of Show, exceptions included. The check box is a child of the window
    // and goes with it, so its pointer is merely reset; the timer has no parent and is deleted
    // here.
    struct TCleanUp
    {
        TExtDialog* D;
        ~TCleanUp()
        {
            delete D->FDlgForm;
            D->FDlgForm = nullptr;
            D->FCheckBox = nullptr;
            D->FText.clear();
            delete D->FTimer;
            D->FTimer = nullptr;
        }
    } cleanUp{this};

    FShowBalloon = BalloonControl != nullptr;
    FPopAbove = false;
    if (AutoClose > 0) {
        FTimer = new QTimer;
        FTimer->setSingleShot(true);
        // AutoClose is in seconds, so 5 gives 5000 ms.
        FTimer->setInterval(AutoClose * 1000);
        QObject::connect(FTimer, &QTimer::timeout, [this] {
            if (FDlgForm)
                FDlgForm->done(2);
        });
        if (AutoCloseTimerHook)
            AutoCloseTimerHook(FTimer);
    }
    CreateDlgWindow();
    const QRect work = WorkArea();
    const int32_t w = FDlgForm->width();
    const int32_t h = FDlgForm->height();
    if (FShowBalloon) {
        QWidget* c = BalloonControl;
        QWidget* cp = c->parentWidget();
        const QRect g = c->geometry();
        // A positive Offset counts from the control's left edge, a negative one from its right
        // edge, and 0 takes the middle. For a control at 100 that is 80 wide, 10 gives 110, -10
        // gives 170 and 0 gives 140.
        int32_t sx = Offset > 0   ? g.left() + Offset
                     : Offset < 0 ? g.left() + g.width() + Offset
                                  : g.left() + g.width() / 2;
        int32_t sy = g.top() + g.height() + 4;
        // geometry() is relative to the parent; a control without one is a window whose
        // coordinates are already global.
        if (cp) {
            const QPoint p = cp->mapToGlobal(QPoint(sx, sy));
            sx = p.x();
            sy = p.y();
        }
        int32_t top = sy;
        // QRect::bottom() is the last row inside, hence the + 1. Without room below, the balloon
        // goes above the control: with top 700 and height 20, sy changes from 724 to 696, and a
        // balloon 100 high starts at 596.
        if (sy + h + 4 > work.bottom() + 1) {
            FPopAbove = true;
            sy -= g.height() + 8;
            top = sy - h;
            // The stem is now at the bottom, so the contents move up into the strip it would have
            // used at the top. The text is painted and not a child, so its rectangle has to move
            // too.
            for (QWidget* child : FDlgForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                child->move(child->x(), child->y() - 11);
            FInfoRect.Top -= 11;
            FInfoRect.Bottom -= 11;
        }
        // The balloon is centred on the control, and shifted left by its width plus 4 if it would
        // cross the right edge of the work area.
        QPoint x0p(g.left() + g.width() / 2 - w / 2, 0);
        if (cp)
            x0p = cp->mapToGlobal(x0p);
        const int32_t left = x0p.x() + w > work.right() + 1 ? x0p.x() - w - 4 : x0p.x();
        FDlgForm->move(left, top);
        // X is stored relative to the window because PaintBalloon draws the stem in window
        // coordinates.
        FStemPos = Point(sx - left, sy);
    } else if (X >= 0) {
        // Opens 4 pixels right of and below the point, or on the other side where the room is
        // missing. With X 1900, a width of 300 and a work area ending at 1920, left becomes 1596.
        const int32_t left = X + w > work.right() + 1 ? X - w - 4 : X + 4;
        const int32_t top = Y + h + 4 > work.bottom() + 1 ? Y - OffsetY - h - 4 : Y + 4;
        FDlgForm->move(left, top);
    }
    // ModulSound hands the decision to the unit-wide switch; otherwise this dialog's Sound counts.
    if ((ModulSound && ExtDlgSoundOn) || (!ModulSound && Sound))
        MessageBeep(KindInfos[DialogType].Beep);
    // Started last, so that building the window does not use up the waiting time.
    if (FTimer)
        FTimer->start();
    const int32_t result = FDlgForm->exec();
    // Has to be read before the clean-up destroys the check box.
    if (!CheckBoxCaption.isEmpty() && FCheckBox)
        CheckBoxChecked = FCheckBox->isChecked();
    return result;
}

// Needs FRealSymbSize, which CreateDlgWindow sets before anything is painted.
TMyImageList* TExtDialog::SymbolList() const
{
    TDMExtDlgSymbols* symbols = DMExtDlgSymbols();
    return FRealSymbSize >= 64   ? symbols->ExtDlgSymbols64
           : FRealSymbSize >= 48 ? symbols->ExtDlgSymbols48
                                 : symbols->ExtDlgSymbols32;
}

namespace {

class TSymbolBox : public QWidget
{
public:
    TSymbolBox(QWidget* Parent, std::function<void(QWidget*)> Paint)
        : QWidget(Parent), FPaint(std::move(Paint))
    {
        setObjectName(QStringLiteral("PaintBox"));
    }

protected:
    void paintEvent(QPaintEvent*) override { FPaint(this); }

private:
    std::function<void(QWidget*)> FPaint;
};

} // namespace

// Measures the text, puts symbol and check box beside and below it, appends the button row, and
// finally scales everything. B is the bottom of the content and the base of the button row, r the
// rectangle of text and check box; the steps depend on each other in this order.
void TExtDialog::CreateDlgWindow()
{
    std::vector<TImgButton*> buttons;
    auto* form = new TExtDlgWindowImpl(this, nullptr, FShowBalloon);
    // Stored at once, so that the clean-up in Show deletes the window even if the layout throws.
    FDlgForm = form;
    int32_t T = 0;
    // Room for the title, which a balloon paints itself because it has no title bar.
    if (FShowBalloon)
        T = QFontMetrics(form->font()).height() + 15;
    FCurrentPPI = ScreenPPI;
    FDoScale = FCurrentPPI != 96;
    form->setWindowTitle(Title.isEmpty() ? QString::fromUtf8(KindInfos[DialogType].Title) : Title);
    form->setFont(FFont.ToQFont());
    const QFontMetrics textMetrics(FFont.ToQFont());

    constexpr int32_t btnHeight = 30;
    constexpr int32_t btnGap = 6;
    if (SymbolSize != ssAuto)
        FRealSymbSize = SymbolSize == ss32x32 ? 32 : SymbolSize == ss48x48 ? 48 : 64;
    else
        FRealSymbSize = FCurrentPPI < 120 ? 32 : FCurrentPPI < 150 ? 48 : 64;

    QWidget* box = nullptr;
    const bool listSymbol = (NewStyle && SymbolIndex >= 0) || DialogType != mtCustom;
    // The order of choice is own picture, symbol from the list, then icon. PaintSymbol has to
    // choose in the same order, or the box gets the wrong size.
    if ((NewStyle && !Symbol.isNull()) || listSymbol || !Icon.isNull()) {
        box = new TSymbolBox(form, [this](QWidget* b) { PaintSymbol(b); });
        QSize size;
        if (NewStyle && !Symbol.isNull())
            size = Symbol.size();
        else if (listSymbol) {
            // List images are drawn unscaled, so the box is reduced here to regain its size in the
            // final scaling: 48 at 144 dpi becomes 32 and later 48 again.
            const int32_t s = FDoScale ? MulDiv(FRealSymbSize, 96, FCurrentPPI) : FRealSymbSize;
            size = QSize(s, s);
        } else
            size = Icon.size();
        box->setGeometry(10, 0, size.width(), size.height());
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int32_t screenWidth = screen ? screen->geometry().width() : 1024;
    // The text wraps at half the screen width; the height of 0 sets no limit, as the result grows
    // with the lines.
    const QRect measured =
        textMetrics.boundingRect(QRect(0, 0, screenWidth / 2, 0), TextFlags(ShowAccelChar), FText);
    TRect r = Rect(0, 0, measured.width(), measured.height() + T);

    if (!CheckBoxCaption.isEmpty()) {
        FCheckBox = new TMyCheckBox(form);
        FCheckBox->setFont(FFont.ToQFont());
        FCheckBox->setChecked(CheckBoxChecked);
        FCheckBox->setText(CheckBoxCaption);
        FCheckBox->resize(CaptionWidth(textMetrics, CheckBoxCaption) + 19, 17);
        r.Right = std::max(r.Right, FCheckBox->width());
        // The check box shares the text's rectangle and takes the room added at its lower end, 17
        // + 8 pixels.
        r.Bottom += FCheckBox->height() + 8;
    }
    const int32_t contentHeight = box ? std::max(box->height() + 16, r.Height() + 10) : r.Height() + 10;
    int32_t B;
    if (box && box->height() > r.Height()) {
        box->move(box->x(), T + 8);
        // Centres the text on a taller symbol. With T 0, a symbol of 32 and a text of 15, the
        // symbol starts at 8, the text at 8 + 16 - 7 = 17, and B is 48.
        const int32_t dy = box->y() + box->height() / 2 - r.Height() / 2;
        r.Top += dy;
        r.Bottom += dy;
        B = box->y() + box->height() + 8;
    } else {
        // Moved rather than shortened, so the text and the check box keep their measured room.
        const int32_t height = r.Height() - T;
        r.Top = T + 10;
        r.Bottom = r.Top + height;
        if (box)
            box->move(box->x(), r.Top + (r.Height() - box->height()) / 2);
        B = r.Bottom + 12;
    }
    const int32_t dx = box ? box->x() + box->width() + 10 : 10;
    r.Left += dx;
    r.Right += dx;
    if (FCheckBox)
        FCheckBox->move((r.Left + r.Right - FCheckBox->width()) / 2, r.Bottom - FCheckBox->height() - 4);

    const QFont btnFont = FBtnFont.ToQFont();
    const QFontMetrics btnMetrics(btnFont);
    int32_t X = 15;
    int32_t W = 0;
    int32_t H = btnHeight;
    // Appends one button to the row and records the largest width and height so far. The call
    // order fixes the position that FBtnDefault refers to: system buttons, own buttons, then help.
    auto layoutButton = [&](TImgButton* button) {
        button->setFont(btnFont);
        button->setParent(form);
        button->SetDefaultSize(NewStyle ? dsImages22 : dsImages18);
        // The button is not in the list yet, so its 1-based position is the size plus one.
        const bool isDefault = FBtnDefault == int32_t(buttons.size()) + 1;
        // Otherwise Qt would let Enter press whichever button has the focus instead of the chosen
        // default.
        button->setAutoDefault(false);
        button->SetDefault(isDefault);
        if (isDefault)
            button->setFocus();
        const int32_t iw = button->GetImageWidth();
        const int32_t ih = button->GetImageHeight();
        const int32_t height = std::max(ih, H);
        // For example, an image of 18, a spacing of 4 and a caption of 40 give 26 + 4 + 40 + 16 =
        // 86.
        int32_t width = iw > 0 ? iw + 8 : 4;
        if (BtnSize == bsDefaultSize)
            width = std::max(75, BtnMinWidth);
        else {
            width += button->Spacing() + CaptionWidth(btnMetrics, button->Caption()) + 16;
            if (BtnSize == bsSameSize && width < W)
                width = std::max(W, BtnMinWidth);
        }
        W = std::max(W, width);
        H = std::max(H, height);
        button->setGeometry(X, B + btnGap, width, height);
        X += width + btnGap;
        QObject::connect(button, &QPushButton::clicked, form, [form, button] {
            // A result of 0 keeps the dialog open, which the help button relies on.
            if (button->ModalResult != 0)
                form->done(button->ModalResult);
        });
        buttons.push_back(button);
    };
    const bool noAndCancel = (FBtnSystem & BtnSet(mbNo)) && (FBtnSystem & BtnSet(mbCancel));
    for (int32_t b = mbYes; b <= mbAll; ++b) {
        if (!(FBtnSystem & BtnSet(TBtnSystem(b))))
            continue;
        auto* button = new TImgButton(form);
        button->SetKind(SystemKinds[b]);
        // Escape clicks the first enabled button marked Cancel, and No is created before Cancel.
        // Taking the mark from No makes Escape mean Cancel when both are present.
        if (b == mbNo && noAndCancel)
            button->Cancel = false;
        layoutButton(button);
    }
    for (int32_t i = 0; i < FDlgButtons->Count(); ++i) {
        const TExtDlgButton* item = FDlgButtons->Items(i);
        auto* button = new TImgButton(form);
        button->SetKind(item->Kind);
        // Caption and images of the item count only for the custom kind; other kinds bring theirs
        // with SetKind.
        if (item->Kind == bkCustom) {
            button->SetCaption(item->Caption);
            button->SetImages(item->DefaultImages, EnabledImages,
                              DisabledImages ? DisabledImages : EnabledImages, item->EnabledIndex,
                              item->DisabledIndex);
        }
        // An own button without a fixed answer returns its 1-based position, so the third one
        // gives 3.
        if (button->ModalResult == 0)
            button->ModalResult = i + 1;
        layoutButton(button);
    }
    // Guarantees at least one button with which the dialog can be answered.
    if (buttons.empty()) {
        auto* button = new TImgButton(form);
        button->SetKind(bkOK);
        layoutButton(button);
    }
    if (HelpContext != 0) {
        auto* button = new TImgButton(form);
        button->SetKind(bkHelp);
        button->ModalResult = 0;
        QObject::connect(button, &QPushButton::clicked, form,
                         [this] { HelpSystem().HelpContext(HelpContext); });
        layoutButton(button);
    }
    // The widest button is known only after the last one, so equal widths need a second pass. With
    // a width of 90 the buttons start at 15, 111 and 207.
    if (BtnSize == bsSameSize) {
        X = 15;
        for (TImgButton* button : buttons) {
            button->setGeometry(X, button->y(), std::max(W, BtnMinWidth), button->height());
            X += button->width() + btnGap;
        }
    }
    for (TImgButton* button : buttons)
        button->resize(button->width(), H);
    // X already lies one gap beyond the last button; the gap is exchanged for a margin of 15.
    // Three buttons of 90 give 303 - 6 + 15 = 312.
    const int32_t R = X - btnGap + 15;
    r.Right = std::max(r.Right, R - 10);
    const int32_t clientWidth = std::max(r.Right + 10, R);
    const int32_t clientHeight = std::max({55, contentHeight + 41, B + btnGap + H + 5});
    // Centres a button row narrower than the content: with a client width of 500 and R 312, each
    // button moves 94 to the right.
    if (R < r.Right)
        for (TImgButton* button : buttons)
            button->move(button->x() + (clientWidth - R) / 2, button->y());
    if (Bevel != bsNoBevel) {
        auto* bevel = new QFrame(form);
        bevel->setFrameShape(BevelShape == bsTopLine || BevelShape == bsBottomLine   ? QFrame::HLine
                             : BevelShape == bsLeftLine || BevelShape == bsRightLine ? QFrame::VLine
                             : BevelShape == bsSpacer                                ? QFrame::NoFrame
                                                                                     : QFrame::Box);
        bevel->setFrameShadow(BevelStyle == bsLowered ? QFrame::Sunken : QFrame::Raised);
        if (box && Bevel == bsAll)
            bevel->setGeometry(5, 5, clientWidth - 10, B - 5);
        else
            bevel->setGeometry(r.Left - 5, r.Top - 5, r.Width() + 10, B - (r.Top - 5));
        // Puts the frame behind its siblings, so that it does not cover the symbol or the check
        // box.
        bevel->lower();
    }
    form->setFixedSize(clientWidth, clientHeight);
    FInfoRect = r;
    // From here on sizes are real pixels; at 144 dpi a button height of 30 becomes 45. FInfoRect
    // is scaled separately because the text is no child widget, and PaintText scales its own font
    // to match.
    if (FDoScale) {
        auto scale = [this](int32_t v) { return MulDiv(v, FCurrentPPI, 96); };
        for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect g = child->geometry();
            child->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
            QFont f = child->font();
            if (f.pixelSize() > 0)
                f.setPixelSize(scale(f.pixelSize()));
            child->setFont(f);
        }
        form->setFixedSize(scale(clientWidth), scale(clientHeight));
        FInfoRect = Rect(scale(r.Left), scale(r.Top), scale(r.Right), scale(r.Bottom));
    }
    // Show places a balloon itself, as its position depends on the control and the finished size.
    if (!FShowBalloon) {
        if (Position == poParentCenter) {
            // Falls back to the main form when the dialog's owner is not a widget; with neither,
            // the window is not moved.
            QWidget* owner = OwnerForm() ? OwnerForm() : MainForm();
            if (owner) {
                const QRect o = owner->frameGeometry();
                form->move(o.left() + (o.width() - form->width()) / 2,
                           o.top() + (o.height() - form->height()) / 2);
            }
        } else
            CenterForm(form, Position);
    }
}

void TExtDialog::PaintSymbol(QWidget* Box)
{
    QPainter p(Box);
    const QRect client = Box->rect();
    int32_t index = -1;
    if (NewStyle && !Symbol.isNull()) {
        p.drawImage(client, Symbol);
        return;
    }
    if (NewStyle && SymbolIndex >= 0)
        index = SymbolIndex;
    else if (DialogType != mtCustom)
        index = KindInfos[DialogType].Symbol;
    if (index >= 0) {
        // Drawn pixel for pixel, since the box was laid out to end up at the list's image size.
        p.drawImage(QPoint(0, 0), SymbolList()->Image(index));
        return;
    }
    if (!Icon.isNull())
        p.drawImage(client, Icon);
}

void TExtDialog::PaintText(QPainter& P)
{
    QFont f = FFont.ToQFont();
    if (FDoScale)
        f.setPixelSize(MulDiv(f.pixelSize(), FCurrentPPI, 96));
    P.setFont(f);
    P.setPen(QColor(0, 0, 0));
    P.setBrush(Qt::NoBrush);
    const int32_t align = Alignment == taRightJustify ? Qt::AlignRight
                          : Alignment == taCenter     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    // TextDontClip keeps lines visible that outgrow the scaled rectangle, for instance through
    // rounding of the font size.
    P.drawText(QRect(FInfoRect.Left, FInfoRect.Top, FInfoRect.Width(), FInfoRect.Height()),
               align | Qt::AlignTop | Qt::TextDontClip | TextFlags(ShowAccelChar), FText);
}

void TExtDialog::PaintBalloon(QPainter& P)
{
    const QRect client = FDlgForm->rect();
    // Leaves 10 pixels for the stem on the side facing the control.
    const QRect body = FPopAbove ? client.adjusted(0, 0, 0, -10) : client.adjusted(0, 10, 0, 0);
    // The outer 40 percent on each side are the side zones: with a width of 300, a stem left of
    // 120 or right of 180 gets a slanted shape and one between them a symmetrical one.
    const int32_t r = int32_t(std::lround(0.4 * body.width()));
    const int32_t sx = FStemPos.X;
    enum
    {
        zLeft,
        zRight,
        zCentre
    } zone = sx < body.left() + r        ? zLeft
             : sx > body.right() + 1 - r ? zRight
                                         : zCentre;
    // A 10 × 10 square centred in the stem strip, its left edge at stem x - 5.
    const int32_t stripTop = FPopAbove ? client.height() - 11 : 0;
    const int32_t stripHeight = FPopAbove ? 11 : 10;
    const int32_t L = sx - 5;
    const int32_t R = L + 10;
    const int32_t T = stripTop + (stripHeight - 10) / 2;
    const int32_t Bt = T + 10;
    const int32_t M = L + 5;
    // In the side zones one edge is upright and the tip lies 5 pixels to the side of the stem
    // position; in the centre the tip is exactly on it.
    QPolygon tri;
    if (FPopAbove) {
        if (zone == zLeft)
            tri << QPoint(R, T) << QPoint(L, Bt) << QPoint(L, T);
        else if (zone == zRight)
            tri << QPoint(R, T) << QPoint(R, Bt) << QPoint(L, T);
        else
            tri << QPoint(R, T) << QPoint(M, Bt) << QPoint(L, T);
    } else {
        if (zone == zLeft)
            tri << QPoint(L, T) << QPoint(R, Bt) << QPoint(L, Bt);
        else if (zone == zRight)
            tri << QPoint(R, T) << QPoint(R, Bt) << QPoint(L, Bt);
        else
            tri << QPoint(M, T) << QPoint(R, Bt) << QPoint(L, Bt);
    }
    QPainterPath region;
    region.addRoundedRect(QRectF(body), 4, 4);
    QPainterPath stem;
    stem.addPolygon(QPolygonF(tri));
    stem.closeSubpath();
    // Uniting the shapes gives a single outline; drawn separately, a line would cross the foot of
    // the stem.
    region = region.united(stem);
    P.save();
    P.setClipPath(region);
    QLinearGradient gradient(0, 0, 0, client.height());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(227, 228, 239));
    P.fillRect(client, gradient);
    // Removes the clipping before the outline is drawn, which would otherwise lose the half of its
    // line outside the shape.
    P.restore();
    P.setPen(QColor(118, 118, 118));
    P.setBrush(Qt::NoBrush);
    P.drawPath(region);
    QFont bold = FDlgForm->font();
    bold.setBold(true);
    P.save();
    P.setFont(bold);
    P.setPen(QColor(87, 87, 87));
    // The window title is painted here, in the room CreateDlgWindow reserved above the text.
    P.drawText(body.adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignTop, FDlgForm->windowTitle());
    P.restore();
}

// ---------------------------------------------------------------- text input

TDlgForm::TDlgForm(QWidget* AOwner) : QDialog(AOwner)
{
    // Has to happen before InitDialog, which measures caption and prompt with this font.
    if (QWidget* active = QApplication::activeWindow())
        setFont(active->font());
    resize(216, height());
}

// Sets the width and the prompt, and so must run before the other controls are placed by them. The
// width is the largest of MinWidth, caption plus 70, two buttons plus 30, and prompt plus 20.
void TDlgForm::InitDialog(const QString& ACaption, const QString& APrompt, int32_t MinWidth, int32_t BtnWidth)
{
    setWindowTitle(ACaption);
    const QFontMetrics metrics(font());
    const int32_t w1 =
        std::max(std::max(MinWidth, metrics.horizontalAdvance(ACaption) + 70), 2 * BtnWidth + 30);
    // A prompt with line breaks is measured as a block, so that its longest line counts and not
    // the sum of the lines.
    const int32_t w2 = APrompt.contains(u'\r')
                           ? metrics.boundingRect(QRect(0, 0, 10000, 0), 0, APrompt).width() + 20
                           : metrics.horizontalAdvance(APrompt) + 20;
    const int32_t clientWidth = std::max(w1, w2);
    resize(clientWidth, height());
    FPrompt = new QLabel(APrompt, this);
    // Shows markup characters in the prompt literally.
    FPrompt->setTextFormat(Qt::PlainText);
    FPrompt->setWordWrap(true);
    FPrompt->setMaximumWidth(clientWidth - 16);
    FPrompt->move(8, 8);
    FPrompt->adjustSize();
}

// Call this last, because it fixes the window's size from the lower edge of the buttons.
void TDlgForm::CreateButtons(int32_t Top, int32_t BtnWidth, bool YesNoButtons)
{
    FBtnOK = new TImgButton(this);
    FBtnOK->SetKind(YesNoButtons ? bkYes : bkOK);
    // Yes and OK give the same answer, so the caller tests for 1 in both cases.
    FBtnOK->ModalResult = 1;
    // Centres the pair with 8 between: at a width of 300 and buttons of 110 they start at 36 and
    // 154.
    FBtnOK->setGeometry((width() - 2 * BtnWidth - 8) / 2, Top, BtnWidth, 30);
    auto* second = new TImgButton(this);
    second->SetKind(YesNoButtons ? bkNo : bkCancel);
    second->setGeometry(FBtnOK->x() + BtnWidth + 8, Top, BtnWidth, 30);
    for (TImgButton* button : {FBtnOK, second})
        QObject::connect(button, &QPushButton::clicked, this, [this, button] {
            if (button->ModalResult != 0)
                done(button->ModalResult);
        });
    setFixedSize(width(), second->geometry().bottom() + 1 + 8);
}

// Value is changed only when the first button is pressed, and is then returned with any
// surrounding blanks.
bool ExtInputQuery(const QString& ACaption, const QString& APrompt, QString& Value, bool YesNoButtons,
                   int32_t MinWidth, int32_t MaxLength)
{
    constexpr int32_t btnWidth = 110;
    auto form = std::make_unique<TDlgForm>();
    form->InitDialog(ACaption, APrompt, MinWidth, btnWidth);
    form->FEdit = new QLineEdit(form.get());
    QFont editFont(QStringLiteral("Arial"));
    editFont.setPixelSize(13);
    form->FEdit->setFont(editFont);
    form->FEdit->setGeometry(8, form->FPrompt->geometry().bottom() + 1 + 8, form->width() - 16,
                             form->FEdit->sizeHint().height());
    // Set before the text, so an initial value that is too long is cut to MaxLength.
    form->FEdit->setMaxLength(MaxLength);
    form->FEdit->setText(Value);
    form->FEdit->selectAll();
    form->CreateButtons(form->FEdit->geometry().bottom() + 1 + 8, btnWidth, YesNoButtons);
    TDlgForm* f = form.get();
    auto check = [f] { f->FBtnOK->setEnabled(!f->FEdit->text().trimmed().isEmpty()); };
    // The signal fires on changes only, so the initial text needs its own check; blanks alone
    // leave the first button disabled.
    check();
    QObject::connect(form->FEdit, &QLineEdit::textChanged, form.get(), check);
    CenterFormOnMainForm(form.get());
    if (form->exec() == 1) {
        Value = form->FEdit->text();
        return true;
    }
    return false;
}

bool ExtInputQuery(const QString& ACaption, const QString& APrompt, QString& Value)
{
    return ExtInputQuery(ACaption, APrompt, Value, false, 300, 255);
}

// The caller runs this with ExecuteParams and two values for the %s places. As a child of Parent
// the dialog would be deleted with it, so the returned pointer has to be destroyed first.
std::unique_ptr<TExtDialog> NewRangeInfoDialog(QWidget* Parent)
{
    auto Msg = std::make_unique<TExtDialog>(Parent);
    Msg->DialogType = mtInformation;
    Msg->Title = QStringLiteral("Fehlerhafter Wert!");
    Msg->Info = {QStringLiteral("Der eingegebene Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    return Msg;
}

void ShowRangeError(QWidget* Parent, const QString& Min, const QString& Max)
{
    TExtDialog Msg(Parent);
    Msg.Title = QStringLiteral("Fehlerhafter Wert!");
    Msg.DialogType = mtError;
    Msg.Info = {QStringLiteral("Der eingegebene Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
    // With "1" and "10" the second line reads "zwischen 1 und 10 liegen!".
    Msg.ExecuteParams(QStringList{Min, Max});
}
