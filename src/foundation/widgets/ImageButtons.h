/*
 * Declares the image-bearing buttons of the user interface: a push button built on QPushButton and
 * a family of speed buttons built directly on QWidget. A kind, or an explicit list and index,
 * leads through SelectButtonImage to a TDrawnImage, and the layout functions then place that glyph
 * and the caption in the face. A TImgButtonActionLink ties either sort of button to a QAction. The
 * speed buttons share one replaceable repeat timer, and a separate event filter reports pop-up
 * menu activity to the active window.
 */
#pragma once

#include "platform/win/WinTypes.h"

#include <QtCore/QObject>
#include <QtGui/QFont>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QShortcut;
class TMyImageList;

enum TButtonLayout
{
    blGlyphLeft,
    blGlyphRight,
    blGlyphTop,
    blGlyphBottom
};
enum TButtonState
{
    bsUp,
    bsDisabled,
    bsDown,
    bsExclusive
};
enum TButtonStyle
{
    bsAutoDetect,
    bsWin31,
    bsNew
};
enum TBtnDefaultSize
{
    dsImages18,
    dsImages22,
    dsImages32
};
using TEnabledIndex = int32_t;
using TDisabledIndex = int32_t;

// The numeric value of a kind is its place in this list, starting with bkCustom = 0, so an entry
// inserted in the middle shifts the later ones. Code or data that keeps kinds as numbers needs new
// entries at the end. bkCustom is the initial kind of both TImgButton and TImgSpeedBtn.
enum TImgButtonKind
{
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll,
    bkBack,
    bkExit,
    bkDelete,
    bkErase,
    bkNew,
    bkEdit,
    bkInfo,
    bkHelpNew,
    bkColor,
    bkQuestion,
    bkChkMarkGreen,
    bkChkMarkYellow,
    bkArrowUp,
    bkArrowDown,
    bkArrowLeft,
    bkArrowRight,
    bkPrinter,
    bkPrntChoise,
    bkPrntProp,
    bkStartPrint,
    bkOptions,
    bkFont,
    bkArrowTop,
    bkArrowBottom,
    bkFileNew,
    bkFileOpen,
    bkFileSave,
    bkFileAs,
    bkUndo,
    bkCut,
    bkCopy,
    bkPaste,
    bkArrowStart,
    bkArrowEnd,
    bkEditDelete,
    bkRedo,
    bkRefresh,
    bkAlphaSort,
    bkFolderNew,
    bkFolderFind,
    bkHelpContext,
    bkOptions2,
    bkOptions3,
    bkGoBack,
    bkImage,
    bkImageAdd,
    bkImageDel,
    bkImageEdit,
    bkScanner,
    bkDblArrowLeft,
    bkDblArrowRight,
    bkDblArrowUp,
    bkDblArrowDown,
    bkZoomIn,
    bkZoomOut,
    bkYellowStar,
    bkBlueChkMark,
    bkRefresh2,
    bkRefresh3,
    bkReplace,
    bkYellowRefresh,
    bkDownload1,
    bkDownload2,
    bkThumbUp,
    bkThumbDown,
    bkTools,
    bkAction,
    bkContinueGreen,
    bkContinueBlue,
    bkContinueLightBlue,
    bkTools2,
    bkPicture,
    bkPictureAdd,
    bkPictureDel,
    bkPictureEdit,
    bkPictureLoad,
    bkSelectAll
};

QString KindCaption(TImgButtonKind Kind);
int32_t KindModalResult(TImgButtonKind Kind);
bool KindIsDefault(TImgButtonKind Kind);
bool KindIsCancel(TImgButtonKind Kind);

struct TButtonLayoutResult
{
    // A position is enough for the glyph because its size goes into the calculation as an input;
    // the text gets a whole rectangle.
    TPoint GlyphPos;
    TRect TextBounds;
};

// Places glyph and text of the given sizes in Client.
TButtonLayoutResult LayoutGlyphAndText(const TRect& Client, const TPoint& GlyphSize, const TPoint& TextSize,
                                       const TPoint& Offset, TButtonLayout Layout, int32_t Margin,
                                       int32_t Spacing);
// Takes the font and caption where LayoutGlyphAndText takes a text size, and the image list and
// index where that one takes a glyph size. Callers that have already measured both parts can use
// the simpler function.
TButtonLayoutResult CalcButtonLayout(const QFont& Font, const TRect& Client, TMyImageList* Images,
                                     int32_t Index, const TPoint& Offset, const QString& Caption,
                                     TButtonLayout Layout, int32_t Margin, int32_t Spacing, bool WordWrap,
                                     bool DropDown);

// The list and index a button shows, and whether it is drawn enabled.
struct TDrawnImage
{
    // A default-constructed value has no list and index -1. TCustomSpeedBtn::Glyph returns just
    // that, so drawing code has to cope with a null List.
    TMyImageList* List = nullptr;
    int32_t Index = -1;
    bool Enabled = true;
};

// The parameters mirror the image settings that TImgButton and TImgSpeedBtn each hold, so one free
// function can serve both although they have no common button base class.
TDrawnImage SelectButtonImage(TImgButtonKind Kind, bool DefaultImages, TBtnDefaultSize DefaultSize,
                              TMyImageList* EnabledImages, TMyImageList* DisabledImages, int32_t EnabledIndex,
                              int32_t DisabledIndex, bool Enabled);

// The repeat timer of the speed buttons; tests put a fake in its place.
class TRepeatTimer
{
public:
    virtual ~TRepeatTimer() = default;
    virtual void Start(int32_t Interval) = 0;
    virtual void Stop() = 0;
    // A std::function holds one target. As the timer is shared, assigning a callback for one
    // button replaces the callback of the button that used the timer before.
    std::function<void()> OnTimer;
};

// Replaces the shared timer (null restores the default); the caller keeps ownership.
void SetRepeatTimer(TRepeatTimer* Timer);
// A timer put in place with SetRepeatTimer stays the property of its caller, who must pass null to
// SetRepeatTimer before destroying it, or this would hand out a dangling pointer.
TRepeatTimer* RepeatTimer();

// Carries caption, enabled, hint, visibility, image index ("ImageIndex" property), checked state and
// the click of a QAction to a button.
class TImgButtonActionLink : public QObject
{
public:
    TImgButtonActionLink(QWidget* Client, QAction* Action);

    QAction* Action() const { return FAction; }
    // Copies the action's state to the client.
    void Update();
    // Triggers the action.
    void Execute();

protected:
    // The client is held as a plain QWidget because the two button families share no closer base.
    // Code that needs a button's own setters must first find out which family it has.
    QWidget* FClient;

private:
    QAction* FAction;
};

// The image index an action carries, -1 without one.
int32_t ActionImageIndex(const QAction* Action);

// There is no Q_OBJECT macro here, so Qt's meta-object system sees a QPushButton: the class name
// it reports is QPushButton, and the class cannot declare signals or slots of its own. To tell
// these buttons apart at run time use dynamic_cast, not qobject_cast.
class TImgButton : public QPushButton
{
public:
    explicit TImgButton(QWidget* AOwner = nullptr);
    ~TImgButton() override;

    // Unlike the neighbouring getters this one is not const, so it cannot be called through a
    // const pointer or reference.
    TImgButtonKind Kind();
    void SetKind(TImgButtonKind Value);
    // The default flag lives in QPushButton alone. Calls to setDefault made by Qt or a dialog
    // therefore show up here without any syncing.
    bool Default() const { return isDefault(); }
    void SetDefault(bool Value) { setDefault(Value); }
    // Cancel and ModalResult are plain fields: assigning them runs no code and causes no repaint.
    bool Cancel = false;
    int32_t ModalResult = 0;
    // The caption is the QPushButton text itself, including any & that marks the mnemonic.
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }
    // While loading a kind only fills an empty caption.
    void SetLoading(bool Value) { FLoading = Value; }

    bool DefaultImages() const { return FDefaultImages; }
    void SetDefaultImages(bool Value);
    TBtnDefaultSize DefaultSize() const { return FDefaultSize; }
    void SetDefaultSize(TBtnDefaultSize Value);
    TMyImageList* EnabledImages() const { return FEnabledImages; }
    void SetEnabledImages(TMyImageList* Value);
    TMyImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TMyImageList* Value);
    int32_t EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(int32_t Value);
    int32_t DisabledIndex() const { return FDisabledIndex; }
    void SetDisabledIndex(int32_t Value);
    // Takes the five image settings together, which spares a caller a series of separate setter
    // calls with half-changed states between them.
    void SetImages(bool Default, TMyImageList* EnabledImgs, TMyImageList* DisabledImgs, int32_t EnabledIdx,
                   int32_t DisabledIdx);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    int32_t Margin() const { return FMargin; }
    void SetMargin(int32_t Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    TButtonStyle Style = bsAutoDetect;

    int32_t GetImageWidth() const;
    int32_t GetImageHeight() const;
    TDrawnImage DrawnImage() const;

    // Opened below the button on mouse down; the face then shows a drop-down arrow.
    QMenu* DropDownMenu() const { return FDropDownMenu; }
    void SetDropDownMenu(QMenu* Value);

    QAction* Action() const;
    void SetAction(QAction* Value);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // QAbstractButton calls this while it handles a click, after the release and before it emits
    // clicked(), so work done here comes ahead of slots connected to that signal.
    void nextCheckState() override;

private:
    void Click();
    void WatchList(TMyImageList* Old, TMyImageList* List);
    TMyImageList* SizingList() const;

    TImgButtonKind FKind = bkCustom;
    bool FLoading = false;
    bool FDefaultImages = false;
    TBtnDefaultSize FDefaultSize = dsImages22;
    TMyImageList* FEnabledImages = nullptr;
    TMyImageList* FDisabledImages = nullptr;
    int32_t FEnabledIndex = -1;
    int32_t FDisabledIndex = -1;
    // Layout, margin and spacing start with the same values as in TCustomSpeedBtn, so the two
    // families place glyph and caption from the same settings. Keep both sets of defaults in step.
    TButtonLayout FLayout = blGlyphLeft;
    int32_t FMargin = -1;
    int32_t FSpacing = 4;
    bool FMouseInControl = false;
    QMenu* FDropDownMenu = nullptr;
    TImgButtonActionLink* FActionLink = nullptr;
};

// Being a plain QWidget, this button gets no text, checked state, mnemonic or clicked() signal
// from Qt. That is why it keeps its own caption, Down flag, group index, accelerator and
// callbacks, and why a QButtonGroup cannot hold it.
class TCustomSpeedBtn : public QWidget
{
public:
    explicit TCustomSpeedBtn(QWidget* AOwner = nullptr);
    ~TCustomSpeedBtn() override;

    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool AllwaysOpaque = false;
    bool AutoRepeat = false;
    // With AutoSize the button takes its optimal size whenever it adjusts.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    int32_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int32_t Value);
    // Down and State are kept apart: FDown is a yes-or-no flag, while FState has four values and
    // also covers the disabled look. Code that changes one must see that the other still fits.
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value);
    // This is a separate flag; assigning it does not call QWidget::setMouseTracking.
    bool MouseTracking = false;
    int32_t Margin() const { return FMargin; }
    void SetMargin(int32_t Value);
    int32_t Spacing() const { return FSpacing; }
    void SetSpacing(int32_t Value);
    TButtonState State() const { return FState; }

    // The callbacks are empty until assigned, and calling an empty std::function throws, so test
    // each one before the call.
    std::function<void(TCustomSpeedBtn* Sender, bool Clicked)> OnBtnDown;
    std::function<void(TCustomSpeedBtn* Sender, bool Clicked)> OnBtnUp;
    std::function<void(QObject* Sender)> OnClick;

    virtual void Click();

    QAction* Action() const;
    void SetAction(QAction* Value);
    // The Alt+character shortcut of the caption's accelerator, null without one.
    QShortcut* Accelerator() const { return FAccelerator; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void PaintFrame(QPainter& Painter, TRect& R);
    // Subclasses supply their picture here. The base returns a TDrawnImage without a list, so a
    // plain speed button has no glyph.
    virtual TDrawnImage Glyph() const { return {}; }
    // The base answers with its present size, so automatic sizing finds nothing to change until a
    // subclass works out a real size, as TImgSpeedBtn does.
    virtual TPoint OptimalSize() const { return Point(width(), height()); }
    // Differs from QWidget::adjustSize only in the capital letter. They are two functions, and a
    // call with the wrong case still compiles.
    void AdjustSize();

    // These three are protected so that a subclass with its own paintEvent, such as TCloseBtn, can
    // draw the current state. The remaining state is private and reached through the getters.
    bool FDragging = false;
    bool FMouseInControl = false;
    TButtonState FState = bsUp;

private:
    void UpdateState();
    void UpdateExclusive();
    void UpdateAccelerator();
    void ButtonPressed(TCustomSpeedBtn* Sender);
    void TimerExpired();

    bool FAllowAllUp = false;
    bool FAutoSize = false;
    int32_t FGroupIndex = 0;
    bool FDown = false;
    QString FCaption;
    bool FFlat = false;
    TButtonLayout FLayout = blGlyphLeft;
    int32_t FMargin = -1;
    int32_t FSpacing = 4;
    QShortcut* FAccelerator = nullptr;
    TImgButtonActionLink* FActionLink = nullptr;
};

// Apart from EnabledIndex, which has a setter, the image settings are plain public fields.
// Assigning one starts neither a repaint nor a new size calculation, so set them before the button
// is shown or call update() afterwards.
class TImgSpeedBtn : public TCustomSpeedBtn
{
public:
    explicit TImgSpeedBtn(QWidget* AOwner = nullptr);

    bool DefaultImages = false;
    TBtnDefaultSize DefaultSize = dsImages22;
    TMyImageList* DisabledImages = nullptr;
    int32_t DisabledIndex = -1;
    TMyImageList* EnabledImages = nullptr;
    int32_t EnabledIndex() const { return FEnabledIndex; }
    void SetEnabledIndex(int32_t Value);
    TImgButtonKind Kind = bkCustom;

    TPoint CalcOptSize() const;

protected:
    TDrawnImage Glyph() const override;
    TPoint OptimalSize() const override { return CalcOptSize(); }

private:
    int32_t FEnabledIndex = -1;
};

// Replaces the painting alone; mouse handling, state and callbacks come unchanged from
// TCustomSpeedBtn.
class TCloseBtn : public TCustomSpeedBtn
{
public:
    explicit TCloseBtn(QWidget* AOwner = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

// Sends 2300 (a menu closed), 2301 and 2302 (menu loop entered, left) to the active window.
class TPopupListEx : public QObject
{
public:
    explicit TPopupListEx(QObject* Parent = nullptr);

protected:
    // A filter on the application object sees the events of all objects in the main thread, so it
    // must stay quick. Returning true would swallow the event before its receiver gets it.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Installs the shared pop-up watcher on the application; repeated calls do nothing.
void InstallPopupListEx();
