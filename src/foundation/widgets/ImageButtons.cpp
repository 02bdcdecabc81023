/*
 * Draws and runs push buttons and speed buttons whose face is an image-list glyph plus a caption,
 * and tells the active window when pop-up menus open and close. Both button families choose a
 * picture with SelectButtonImage, place it through CalcButtonLayout and LayoutGlyphAndText, and
 * paint it in DrawFace. A TImgButtonActionLink copies a QAction's state into a button and triggers
 * the action from Click(). Speed buttons keep their own press state, exclude one another within a
 * group under one parent, and share a single repeat timer. InstallPopupListEx takes effect only
 * once the QApplication exists.
 */
#include "foundation/widgets/ImageButtons.h"

#include "foundation/widgets/RykCtrl.h"

#include "foundation/Basics.h"
#include "graphics/MyImgList.h"
#include "graphics/StdImages.h"
#include "platform/win/Canvas.h"
#include "platform/win/WinEvents.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <algorithm>
#include <array>

namespace {

// Indexed directly by the button kind, so order and length must follow the kinds: a new kind needs
// its entry at its own position, even if that is an empty string. KindCaption decodes the text as
// UTF-8, which the umlauts rely on.
const std::array<const char*, 88> Captions = {"",
                                              "OK",
                                              "Abbrechen",
                                              "Hilfe",
                                              "Ja",
                                              "Nein",
                                              "Schließen",
                                              "Abbrechen",
                                              "Wiederholen",
                                              "Ignorieren",
                                              "Alle",
                                              "Zurück",
                                              "Beenden",
                                              "Entfernen",
                                              "Löschen",
                                              "Neu",
                                              "Bearbeiten",
                                              "Infos",
                                              "Hilfe",
                                              "Farbe",
                                              "Infos",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "Drucken",
                                              "Drucker auswählen",
                                              "Drucker einrichten",
                                              "Druck starten",
                                              "Optionen",
                                              "Schrift auswählen",
                                              "",
                                              "",
                                              "Neu",
                                              "Öffnen... ",
                                              "Speichern",
                                              "Speichern unter...",
                                              "Rückgängig",
                                              "Ausschneiden",
                                              "Kopieren",
                                              "Einfügen",
                                              "",
                                              "",
                                              "Löschen",
                                              "Wiederholen",
                                              "Aktualisieren",
                                              "Sortieren",
                                              "Neuen Ordner",
                                              "Ordner auswählen",
                                              "Hilfe-Inhalt",
                                              "Optionen",
                                              "Optionen",
                                              "Zurück",
                                              "Bild",
                                              "Bild hizufügen",
                                              "Bild entfernen",
                                              "Bild bearbeiten",
                                              "Scanner",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "Hineinzoomen",
                                              "Herauszoomen",
                                              "",
                                              "",
                                              "Aktualisieren",
                                              "Aktualisieren",
                                              "Ersetzen",
                                              "",
                                              "Download",
                                              "Download",
                                              "Zustimmen",
                                              "Ablehnen",
                                              "Werkzeuge",
                                              "Ausführen",
                                              "Weiter",
                                              "Weiter",
                                              "Weiter",
                                              "Einstellungen",
                                              "Piktogramm",
                                              "Piktogramm hizufügen",
                                              "Piktogramm entfernen",
                                              "Piktogramm bearbeiten",
                                              "Piktogramm laden",
                                              "Alles auswählen"};

// Modal results of kinds 0 to 18, which follow no formula; some kinds share a value, such as 13
// and 14 with 17, or 3 and 18 with 9. KindModalResult computes the result of later kinds.
const std::array<int32_t, 19> FirstResults = {0,  1,  2,  9,  6,  7,  8,  3,  4, 5,
                                              12, 15, 16, 17, 17, 18, 19, 20, 9};

// Any size other than dsImages32 gets the 22 list, so SelectButtonImage has to deal with
// dsImages18 before it calls this.
TMyImageList* StdList(TBtnDefaultSize Size)
{
    return Size == dsImages32 ? DMStdImages()->StdImages32 : DMStdImages()->StdImages22;
}

class TQtRepeatTimer : public TRepeatTimer
{
public:
    TQtRepeatTimer()
    {
        FTimer.setSingleShot(false);
        // OnTimer is looked up at each tick, so a button can install or clear its handler without
        // touching the connection.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTimer)
                OnTimer();
        });
    }
    // Starting a QTimer that already runs restarts it with the new interval; TimerExpired relies
    // on this to pass from the first delay to the faster repeat.
    void Start(int32_t Interval) override { FTimer.start(Interval); }
    void Stop() override { FTimer.stop(); }

private:
    QTimer FTimer;
};

// Replacement set by SetRepeatTimer and not deleted here; null selects the built-in QTimer
// version.
TRepeatTimer* GRepeatTimer = nullptr;

TRect ClientRect(const QWidget* W)
{
    return Rect(0, 0, W->width(), W->height());
}

// Paints arrow, glyph and caption over a background the caller has already drawn. The positions
// come from CalcButtonLayout with the same DropDown flag, so the content is laid out beside the
// arrow strip and not under it. Offset moves glyph and text but not the arrow.
void DrawFace(QPainter& Painter, QWidget* W, const TRect& Client, const TDrawnImage& Image,
              const TPoint& Offset, const QString& Caption, TButtonLayout Layout, int32_t Margin,
              int32_t Spacing, bool Enabled, bool DropDown = false)
{
    const auto pos = CalcButtonLayout(W->font(), Client, Image.List, Image.Index, Offset, Caption, Layout,
                                      Margin, Spacing, false, DropDown);
    if (DropDown) {
        // The arrow sits inside the strip that CalcButtonLayout takes off the right edge. With a
        // strip of 14 pixels, s is 3 and x lies 10 pixels left of the edge, so the triangle spans
        // from 13 to 7 pixels before it.
        const int32_t a = ScaleDpi(14), s = a / 4;
        const int32_t x = Client.Left + Client.Width() - a / 2 - s, y = Client.Top + Client.Height() / 2;
        const QPoint arrow[3] = {QPoint(x - s, y - s / 2), QPoint(x + s, y - s / 2), QPoint(x, y + s / 2)};
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(W->palette().color(Enabled ? QPalette::ButtonText : QPalette::Dark));
        Painter.drawPolygon(arrow, 3);
        Painter.setBrush(Qt::NoBrush);
    }
    if (Image.List && Image.Index >= 0) {
        TCanvas canvas(&Painter);
        Image.List->Draw(&canvas,
                         Rect(pos.GlyphPos.X, pos.GlyphPos.Y, pos.GlyphPos.X + Image.List->Width(),
                              pos.GlyphPos.Y + Image.List->Height()),
                         Image.Index, Image.Enabled);
    }
    if (Caption.isEmpty())
        return;
    const QRect tr(pos.TextBounds.Left, pos.TextBounds.Top, pos.TextBounds.Width(), pos.TextBounds.Height());
    Painter.setFont(W->font());
    const QPalette& pal = W->palette();
    // A disabled caption is drawn twice, first light and one pixel down and right, then dark on
    // top, which gives an engraved look. The order matters: the dark text must cover the light
    // copy.
    if (!Enabled) {
        Painter.setPen(pal.color(QPalette::Light));
        Painter.drawText(tr.translated(1, 1), Qt::AlignCenter | Qt::TextShowMnemonic, Caption);
        Painter.setPen(pal.color(QPalette::Dark));
    } else {
        Painter.setPen(pal.color(QPalette::ButtonText));
    }
    Painter.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, Caption);
}

} // namespace

QString KindCaption(TImgButtonKind Kind)
{
    return QString::fromUtf8(Captions[size_t(Kind)]);
}

// Kinds beyond the table continue as kind plus 2: kind 18 is the last one looked up and gives 9,
// kind 19 gives 21.
int32_t KindModalResult(TImgButtonKind Kind)
{
    return Kind < int32_t(FirstResults.size()) ? FirstResults[size_t(Kind)] : int32_t(Kind) + 2;
}

bool KindIsDefault(TImgButtonKind Kind)
{
    return Kind == bkOK || Kind == bkYes;
}

bool KindIsCancel(TImgButtonKind Kind)
{
    return Kind == bkCancel || Kind == bkNo;
}

// Works on one main axis, horizontal for glyph left or right and vertical for top or bottom, and
// centres both parts on the other axis. Margin is the gap between the glyph and its edge, Spacing
// the gap between glyph and text. Negative values ask for a computed gap: -1 for either one, -2
// for Spacing alone.
TButtonLayoutResult LayoutGlyphAndText(const TRect& Client, const TPoint& GlyphSize, const TPoint& TextSize,
                                       const TPoint& Offset, TButtonLayout Layout, int32_t Margin,
                                       int32_t Spacing)
{
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    const int32_t w = Client.Width(), h = Client.Height();
    TPoint glyph, text;
    if (horizontal) {
        glyph.Y = (h - GlyphSize.Y + 1) / 2;
        text.Y = (h - TextSize.Y + 1) / 2;
    } else {
        glyph.X = (w - GlyphSize.X + 1) / 2;
        text.X = (w - TextSize.X + 1) / 2;
    }
    const int32_t glyphLen = horizontal ? GlyphSize.X : GlyphSize.Y;
    const int32_t textLen = horizontal ? TextSize.X : TextSize.Y;
    const int32_t size = horizontal ? w : h;
    // With only one part present there is no gap to fill. Clearing Spacing also sends a Margin of
    // -1 to the plain centring case below instead of the division by three.
    if (textLen == 0 || glyphLen == 0)
        Spacing = 0;
    // Take a width of 100, a glyph of 16 and a text of 40. Margin and Spacing both -1 share the
    // free 44 pixels in three parts: both become 14, the glyph starts at 14 and the text at 44.
    if (Margin == -1 && Spacing == -1) {
        Margin = (size - glyphLen - textLen) / 3;
        Spacing = Margin;
    } else if (Margin == -1) {
        // The pair is centred as one block. With the same sizes and Spacing 4, Margin is (100 - 60
        // + 1) / 2 = 20, so the glyph starts at 20 and the text at 40.
        Margin = (size - (Spacing + glyphLen + textLen) + 1) / 2;
    } else if (Spacing == -1) {
        // The text is centred in what the margin and glyph leave over. With Margin 4 the rest is
        // 40, Spacing becomes 20 and the text starts at 40.
        Spacing = (size - Margin - glyphLen - textLen) / 2;
    } else if (Spacing == -2) {
        // The text is centred on the whole client and the glyph stays at its margin. With Margin 4
        // the text starts at 30, so Spacing is 10; it turns negative, and the two overlap, when
        // glyph and margin reach past the text's start.
        Spacing = (size - textLen) / 2 - Margin - glyphLen;
    }
    int32_t glyphAt, textAt;
    if (Layout == blGlyphLeft || Layout == blGlyphTop) {
        glyphAt = Margin;
        textAt = Margin + glyphLen + Spacing;
    } else {
        // For glyph right or bottom the positions are counted back from the far edge, so Margin
        // still belongs to the glyph's side.
        glyphAt = size - Margin - glyphLen;
        textAt = glyphAt - Spacing - textLen;
    }
    (horizontal ? glyph.X : glyph.Y) = glyphAt;
    (horizontal ? text.X : text.Y) = textAt;
    // The computation above starts at 0, 0; the client origin and the offset of a pushed button
    // are added only at the end, so pushing shifts the face without changing its layout.
    const int32_t dx = Client.Left + Offset.X, dy = Client.Top + Offset.Y;
    TButtonLayoutResult result;
    result.GlyphPos = Point(glyph.X + dx, glyph.Y + dy);
    result.TextBounds = Rect(text.X + dx, text.Y + dy, text.X + dx + TextSize.X, text.Y + dy + TextSize.Y);
    return result;
}

// Measures glyph and caption for LayoutGlyphAndText; a missing part keeps the size 0, 0, which
// drops the spacing. Without an image list an Index of 5 or more is taken as the side of a square
// glyph, so a layout can be computed for a picture that is not in a list.
TButtonLayoutResult CalcButtonLayout(const QFont& Font, const TRect& Client, TMyImageList* Images,
                                     int32_t Index, const TPoint& Offset, const QString& Caption,
                                     TButtonLayout Layout, int32_t Margin, int32_t Spacing, bool WordWrap,
                                     bool DropDown)
{
    TRect client = Client;
    if (DropDown)
        client.Right -= ScaleDpi(14);
    TPoint glyph;
    if (Images && Index >= 0)
        glyph = Point(Images->Width(), Images->Height());
    else if (!Images && Index >= 5)
        glyph = Point(Index, Index);
    TPoint text;
    if (!Caption.isEmpty()) {
        const QFontMetrics fm(Font);
        QRect r;
        // Wrapped text gets the width beside the glyph, and the subtraction is made for every
        // layout, also with the glyph above or below.
        if (WordWrap)
            r = fm.boundingRect(QRect(0, 0, client.Width() - glyph.X, 0),
                                Qt::TextWordWrap | Qt::TextShowMnemonic, Caption);
        else
            r = fm.boundingRect(QRect(0, 0, client.Width(), 0), Qt::TextSingleLine | Qt::TextShowMnemonic,
                                Caption);
        text = Point(r.width(), r.height());
    }
    return LayoutGlyphAndText(client, glyph, text, Offset, Layout, Margin, Spacing);
}

// Decides list, index and drawing mode in one place for both button families. A kind other than
// bkCustom overrides the caller's indexes with kind minus 1, so kind 1 shows image 0. A bkCustom
// button with DefaultImages uses the standard lists with its own indexes.
TDrawnImage SelectButtonImage(TImgButtonKind Kind, bool DefaultImages, TBtnDefaultSize DefaultSize,
                              TMyImageList* EnabledImages, TMyImageList* DisabledImages, int32_t EnabledIndex,
                              int32_t DisabledIndex, bool Enabled)
{
    if (Kind != bkCustom || DefaultImages) {
        const int32_t enabledIndex = Kind != bkCustom ? int32_t(Kind) - 1 : EnabledIndex;
        const int32_t disabledIndex = Kind != bkCustom ? int32_t(Kind) - 1 : DisabledIndex;
        // The dsImages18 pictures have a separate list for disabled buttons, so they are drawn as
        // enabled in both states. The larger sizes have one list, and the third field asks Draw
        // for the disabled look.
        if (DefaultSize == dsImages18)
            return Enabled ? TDrawnImage{DefButtonsEnabled(), enabledIndex, true}
                           : TDrawnImage{DefButtonsDisabled(), disabledIndex, true};
        return {StdList(DefaultSize), enabledIndex, Enabled};
    }
    if (Enabled)
        return {EnabledImages, EnabledIndex, true};
    // Own disabled pictures are drawn as they are; without such a list the enabled picture is
    // drawn in the disabled mode, with the enabled index.
    if (DisabledImages)
        return {DisabledImages, DisabledIndex, true};
    return {EnabledImages, EnabledIndex, false};
}

// Replaces the timer that all speed buttons share. The previous replacement is stopped but not
// deleted, so the caller keeps ownership and must keep the new one alive while it is set. Null
// returns to the built-in timer.
void SetRepeatTimer(TRepeatTimer* Timer)
{
    if (GRepeatTimer)
        GRepeatTimer->Stop();
    GRepeatTimer = Timer;
}

TRepeatTimer* RepeatTimer()
{
    static TQtRepeatTimer standard;
    return GRepeatTimer ? GRepeatTimer : &standard;
}

// ---------------------------------------------------------------- action link

int32_t ActionImageIndex(const QAction* Action)
{
    // The index travels as a dynamic property of the QAction; -1 stands for an action that has
    // none.
    const QVariant v = Action ? Action->property("ImageIndex") : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

// The link is a child of its widget and dies with it. Both connections use the link as context, so
// deleting it, as SetAction does, ends the updates. Action must not be null; the SetAction methods
// check this first.
TImgButtonActionLink::TImgButtonActionLink(QWidget* Client, QAction* Action)
    : QObject(Client), FClient(Client), FAction(Action)
{
    connect(Action, &QAction::changed, this, [this] { Update(); });
    // Once the action is gone, Update and Execute do nothing and the button keeps the state it
    // last received.
    connect(Action, &QObject::destroyed, this, [this] { FAction = nullptr; });
    Update();
}

// Copies the action's state into the button on each change. An action without an image index
// leaves the button's picture alone; for a TImgButton this also preserves its kind, because
// SetEnabledIndex switches it to bkCustom.
void TImgButtonActionLink::Update()
{
    if (!FAction)
        return;
    const int32_t index = ActionImageIndex(FAction);
    if (auto* button = dynamic_cast<TImgButton*>(FClient)) {
        button->SetCaption(FAction->text());
        if (index >= 0) {
            button->SetEnabledIndex(index);
            button->SetDisabledIndex(index);
        }
    } else if (auto* speed = dynamic_cast<TCustomSpeedBtn*>(FClient)) {
        speed->SetCaption(FAction->text());
        if (auto* img = dynamic_cast<TImgSpeedBtn*>(speed); img && index >= 0) {
            img->SetEnabledIndex(index);
            img->DisabledIndex = index;
        }
        // SetDown applies its group rules here too: a button in group 0 stays up, and one that is
        // down in a group without AllowAllUp ignores an unchecked action.
        if (FAction->isCheckable())
            speed->SetDown(FAction->isChecked());
    }
    FClient->setEnabled(FAction->isEnabled());
    FClient->setToolTip(FAction->toolTip());
    // Showing a widget without a parent would open it as a window of its own.
    if (FClient->parentWidget())
        FClient->setVisible(FAction->isVisible());
}

void TImgButtonActionLink::Execute()
{
    if (FAction)
        FAction->trigger();
}

// ---------------------------------------------------------------- TImgButton

TImgButton::TImgButton(QWidget* AOwner) : QPushButton(AOwner)
{
    resize(ScaleDpi(125), ScaleDpi(30));
    // With auto default on, a button in a QDialog would become the default button when it takes
    // the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

TImgButton::~TImgButton()
{
    if (FEnabledImages)
        FEnabledImages->UnRegisterChanges(this);
    if (FDisabledImages)
        FDisabledImages->UnRegisterChanges(this);
}

// A kind holds only while Default, Cancel and ModalResult still have the values SetKind gave them.
// Changing one, such as another ModalResult on a bkOK button, turns the kind into bkCustom. The
// result is stored, so putting the old value back does not restore the kind.
TImgButtonKind TImgButton::Kind()
{
    if (FKind != bkCustom && (Default() != KindIsDefault(FKind) || Cancel != KindIsCancel(FKind) ||
                              ModalResult != KindModalResult(FKind)))
        FKind = bkCustom;
    return FKind;
}

// Sets the properties that Kind() compares and stores FKind last. bkCustom leaves them all as they
// are.
void TImgButton::SetKind(TImgButtonKind Value)
{
    if (Value != bkCustom) {
        SetDefault(KindIsDefault(Value));
        Cancel = KindIsCancel(Value);
        // While FLoading is set, a caption that is already there wins over the kind's standard
        // text.
        if (!FLoading || Caption().isEmpty())
            SetCaption(KindCaption(Value));
        ModalResult = KindModalResult(Value);
    }
    FKind = Value;
    update();
}

// Moves the button's registration from Old to List. The caller must have stored the new pointers
// first, because Old is released only if neither field uses it any more. If the enabled and
// disabled lists are swapped, for instance, both stay registered.
void TImgButton::WatchList(TMyImageList* Old, TMyImageList* List)
{
    if (Old == List)
        return;
    if (Old && Old != FEnabledImages && Old != FDisabledImages) {
        Old->UnRegisterChanges(this);
        disconnect(Old, &QObject::destroyed, this, nullptr);
    }
    if (!List)
        return;
    // The same list may serve both roles; dropping an earlier connection leaves one destroyed
    // handler per list.
    disconnect(List, &QObject::destroyed, this, nullptr);
    // A list that is destroyed first clears the fields that point to it, so neither painting nor
    // the destructor touches it afterwards. The captured pointer is only compared.
    connect(List, &QObject::destroyed, this, [this, List] {
        if (FEnabledImages == List)
            FEnabledImages = nullptr;
        if (FDisabledImages == List)
            FDisabledImages = nullptr;
        update();
    });
    List->RegisterChanges(this, [this] { update(); });
}

void TImgButton::SetDefaultImages(bool Value)
{
    FDefaultImages = Value;
    update();
}

void TImgButton::SetDefaultSize(TBtnDefaultSize Value)
{
    FDefaultSize = Value;
    update();
}

void TImgButton::SetEnabledImages(TMyImageList* Value)
{
    TMyImageList* old = FEnabledImages;
    FEnabledImages = Value;
    WatchList(old, Value);
    // Other kinds draw from the standard lists, so own images can show only under bkCustom.
    FKind = bkCustom;
    update();
}

void TImgButton::SetDisabledImages(TMyImageList* Value)
{
    TMyImageList* old = FDisabledImages;
    FDisabledImages = Value;
    WatchList(old, Value);
    FKind = bkCustom;
    update();
}

void TImgButton::SetEnabledIndex(int32_t Value)
{
    // The disabled index follows the enabled one as long as the two are equal. With both at 3,
    // setting 7 changes both; with a disabled index of 5, that one stays.
    if (FDisabledIndex == FEnabledIndex)
        FDisabledIndex = Value;
    FEnabledIndex = Value;
    FKind = bkCustom;
    update();
}

void TImgButton::SetDisabledIndex(int32_t Value)
{
    FDisabledIndex = Value;
    update();
}

// Both fields are assigned before the first WatchList call, since it checks the old list against
// both. Calling the two single setters in turn could release a list that is about to be used in
// the other role.
void TImgButton::SetImages(bool Default, TMyImageList* EnabledImgs, TMyImageList* DisabledImgs,
                           int32_t EnabledIdx, int32_t DisabledIdx)
{
    FDefaultImages = Default;
    TMyImageList* oldEnabled = FEnabledImages;
    TMyImageList* oldDisabled = FDisabledImages;
    FEnabledImages = EnabledImgs;
    FDisabledImages = DisabledImgs;
    WatchList(oldEnabled, EnabledImgs);
    WatchList(oldDisabled, DisabledImgs);
    FEnabledIndex = EnabledIdx;
    FDisabledIndex = DisabledIdx;
    update();
}

void TImgButton::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    update();
}

void TImgButton::SetMargin(int32_t Value)
{
    // -1 is the lowest meaningful margin and asks the layout to compute it; lower values are
    // ignored and the old margin stays.
    if (Value < -1)
        return;
    FMargin = Value;
    update();
}

void TImgButton::SetSpacing(int32_t Value)
{
    FSpacing = Value;
    update();
}

TMyImageList* TImgButton::SizingList() const
{
    if (FKind != bkCustom || FDefaultImages)
        return DefButtonsEnabled();
    return FEnabledImages;
}

int32_t TImgButton::GetImageWidth() const
{
    TMyImageList* list = SizingList();
    // The enabled index counts only for bkCustom, because other kinds derive their picture from
    // the kind. A result of 0 means that there is no glyph.
    if (!list || (FEnabledIndex < 0 && FKind == bkCustom))
        return 0;
    return list->Width();
}

int32_t TImgButton::GetImageHeight() const
{
    TMyImageList* list = SizingList();
    if (!list || (FEnabledIndex < 0 && FKind == bkCustom))
        return 0;
    return list->Height();
}

TDrawnImage TImgButton::DrawnImage() const
{
    return SelectButtonImage(FKind, FDefaultImages, FDefaultSize, FEnabledImages, FDisabledImages,
                             FEnabledIndex, FDisabledIndex, isEnabled());
}

void TImgButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are removed so that the style draws just the bevel; DrawFace adds the glyph
    // and caption, which a QIcon would place by the style's rules instead of FLayout, FMargin and
    // FSpacing.
    option.text.clear();
    option.icon = QIcon();
    if (FMouseInControl)
        option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const bool down = isDown();
    TRect client = ClientRect(this);
    // Keeps the face off the bevel: a button of 125 by 30 leaves 117 by 22 for glyph, text and
    // arrow.
    const int32_t inset = 4;
    client = Rect(client.Left + inset, client.Top + inset, client.Right - inset, client.Bottom - inset);
    DrawFace(painter, this, client, DrawnImage(), down ? Point(1, 1) : Point(0, 0), Caption(), FLayout,
             FMargin, FSpacing, isEnabled(), FDropDownMenu != nullptr);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TImgButton::SetDropDownMenu(QMenu* Value)
{
    FDropDownMenu = Value;
    update();
}

// With a menu attached, a left press opens it below the button and never reaches QPushButton. The
// mouse therefore produces no clicked() signal, and Click() does not run. popup() returns at once,
// without waiting for a choice.
void TImgButton::mousePressEvent(QMouseEvent* Event)
{
    if (!FDropDownMenu || Event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(Event);
        return;
    }
    FDropDownMenu->popup(mapToGlobal(QPoint(0, height())));
    // as if the mouse were released
    setDown(false);
    update();
}

QAction* TImgButton::Action() const
{
    return FActionLink ? FActionLink->Action() : nullptr;
}

// The old link goes first, so the previous action can no longer change the button. A null Value
// just detaches it, and the button keeps its current caption and state.
void TImgButton::SetAction(QAction* Value)
{
    delete FActionLink;
    FActionLink = Value ? new TImgButtonActionLink(this, Value) : nullptr;
}

void TImgButton::enterEvent(QEnterEvent* Event)
{
    FMouseInControl = true;
    update();
    QPushButton::enterEvent(Event);
}

void TImgButton::leaveEvent(QEvent* Event)
{
    FMouseInControl = false;
    update();
    QPushButton::leaveEvent(Event);
}

void TImgButton::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // a double click counts as a second click
    mousePressEvent(Event);
}

void TImgButton::nextCheckState()
{
    QPushButton::nextCheckState();
}

// Runs on clicked(), so keyboard activation comes through here as well as the mouse. bkClose
// closes the window and skips the action; bkHelp looks for a help topic first.
void TImgButton::Click()
{
    if (Kind() == bkClose) {
        if (QWidget* form = window())
            form->close();
    } else if (Kind() == bkHelp) {
        // the help topic of the nearest control that has one
        for (QWidget* w = this; w; w = w->parentWidget()) {
            // A missing property converts to 0, so 0 means no topic and the search climbs on to
            // the parent.
            const int context = w->property("HelpContext").toInt();
            if (context != 0) {
                HelpSystem().HelpContext(context);
                return;
            }
        }
    }
    // A bkHelp button gets here only if no parent has a help topic either, and then behaves like
    // an ordinary button.
    if (Kind() != bkClose && FActionLink)
        FActionLink->Execute();
}

// ---------------------------------------------------------------- speed buttons

TCustomSpeedBtn::TCustomSpeedBtn(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(30), ScaleDpi(30));
    // Tells Qt that the widget paints all its pixels, so no background is drawn beforehand. This
    // fits the initial state; SetFlat adjusts it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_Hover);
}

TCustomSpeedBtn::~TCustomSpeedBtn()
{
    if (RepeatTimer()->OnTimer && FDragging)
        RepeatTimer()->Stop();
}

// UpdateExclusive hands the new flag on to the whole group, so setting it on one button is enough.
void TCustomSpeedBtn::SetAllowAllUp(bool Value)
{
    if (FAllowAllUp == Value)
        return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TCustomSpeedBtn::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustSize();
}

void TCustomSpeedBtn::AdjustSize()
{
    if (!FAutoSize)
        return;
    const TPoint size = OptimalSize();
    resize(size.X, size.Y);
}

void TCustomSpeedBtn::SetGroupIndex(int32_t Value)
{
    if (FGroupIndex == Value)
        return;
    FGroupIndex = Value;
    UpdateExclusive();
}

// Latches or releases a button within its group. Group 0 cannot latch, so Value is forced to false
// there. FDown is stored before UpdateExclusive runs, because the siblings read it from the
// sender.
void TCustomSpeedBtn::SetDown(bool Value)
{
    if (FGroupIndex == 0)
        Value = false;
    if (Value == FDown)
        return;
    // Without AllowAllUp one button must stay down, so the latched one cannot release itself. It
    // goes up when another button of the group goes down, through ButtonPressed.
    if (FDown && !FAllowAllUp)
        return;
    FDown = Value;
    if (Value) {
        if (FState == bsUp)
            update();
        FState = bsExclusive;
    } else {
        FState = bsUp;
        update();
    }
    if (Value)
        UpdateExclusive();
}

void TCustomSpeedBtn::SetCaption(const QString& Value)
{
    FCaption = Value;
    UpdateAccelerator();
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetFlat(bool Value)
{
    FFlat = Value;
    // flat buttons show their parent through unless always opaque
    setAttribute(Qt::WA_OpaquePaintEvent, !FFlat || AllwaysOpaque);
    update();
}

void TCustomSpeedBtn::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetMargin(int32_t Value)
{
    if (Value < -1)
        return;
    FMargin = Value;
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetSpacing(int32_t Value)
{
    FSpacing = Value;
    AdjustSize();
    update();
}

// Notifies all speed buttons under the same parent; each compares the group itself in
// ButtonPressed. Buttons with equal group numbers under different parents do not affect one
// another.
void TCustomSpeedBtn::UpdateExclusive()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (auto* other = dynamic_cast<TCustomSpeedBtn*>(child); other && other != this)
            other->ButtonPressed(this);
}

// Receives a sibling's change. If both are down, this one gives way; it writes FDown directly,
// since SetDown would refuse the release in a group without AllowAllUp. The fields are set before
// OnBtnUp, so the handler already sees the button up.
void TCustomSpeedBtn::ButtonPressed(TCustomSpeedBtn* Sender)
{
    if (Sender->FGroupIndex != FGroupIndex)
        return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = bsUp;
        if (OnBtnUp)
            OnBtnUp(this, true);
        update();
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

// Called from PaintFrame, so FState follows the enabled flag at the next paint, which changeEvent
// requests. A button enabled again returns to bsExclusive if it is still latched.
void TCustomSpeedBtn::UpdateState()
{
    if (!isEnabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }
}

void TCustomSpeedBtn::Click()
{
    // An OnClick handler takes precedence; the linked action runs only without one.
    if (OnClick)
        OnClick(this);
    else if (FActionLink)
        FActionLink->Execute();
}

void TCustomSpeedBtn::UpdateAccelerator()
{
    // The letter marked with an ampersand becomes an Alt shortcut: "&Neu" gives Alt+N. A caption
    // without a mark removes the existing shortcut.
    const QKeySequence key = QKeySequence::mnemonic(FCaption);
    if (key.isEmpty()) {
        delete FAccelerator;
        FAccelerator = nullptr;
        return;
    }
    if (!FAccelerator) {
        FAccelerator = new QShortcut(this);
        connect(FAccelerator, &QShortcut::activated, this, [this] {
            if (isEnabled())
                Click();
        });
    }
    FAccelerator->setKey(key);
}

QAction* TCustomSpeedBtn::Action() const
{
    return FActionLink ? FActionLink->Action() : nullptr;
}

void TCustomSpeedBtn::SetAction(QAction* Value)
{
    delete FActionLink;
    FActionLink = Value ? new TImgButtonActionLink(this, Value) : nullptr;
}

// Each tick sets the interval to 100 ms, so the first tick ends the longer initial delay. Clicks
// come only in bsDown: moving the pointer off the button pauses them and returning resumes them,
// while a latched button, being in bsExclusive, does not repeat.
void TCustomSpeedBtn::TimerExpired()
{
    RepeatTimer()->Start(100);
    if (FState == bsDown && FDragging)
        Click();
}

void TCustomSpeedBtn::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton || !isEnabled())
        return;
    // A latched button stays in bsExclusive and gets no OnBtnDown. FDragging is set all the same,
    // so that the release can toggle it.
    if (!FDown) {
        FState = bsDown;
        if (OnBtnDown)
            OnBtnDown(this, true);
        update();
    }
    FDragging = true;
    if (AutoRepeat) {
        // The timer is shared, so the handler is set anew on each press, before the timer starts.
        RepeatTimer()->OnTimer = [this] { TimerExpired(); };
        RepeatTimer()->Start(400);
    }
}

void TCustomSpeedBtn::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FDragging)
        return;
    const QPoint p = Event->position().toPoint();
    const bool inside = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < height();
    // A latched button looks the same inside and outside; any other one pops up while the pointer
    // is off it and sinks again on return. Qt keeps sending moves to the pressed widget, so
    // positions outside its bounds do arrive here.
    const TButtonState newState = inside ? (FDown ? bsExclusive : bsDown) : (FDown ? bsExclusive : bsUp);
    if (newState != FState) {
        FState = newState;
        update();
    }
}

// Ends a press and clicks if the pointer is still inside. With AutoRepeat this click adds to the
// timer's: holding for 650 ms gives clicks at 400, 500 and 600 ms and a fourth on release.
void TCustomSpeedBtn::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!FDragging)
        return;
    FDragging = false;
    RepeatTimer()->Stop();
    RepeatTimer()->OnTimer = nullptr;
    const QPoint p = Event->position().toPoint();
    const bool inside = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < height();
    if (FGroupIndex == 0) {
        FState = bsUp;
        if (OnBtnUp)
            OnBtnUp(this, true);
    } else if (inside) {
        SetDown(!FDown);
        // SetDown may have refused the change, so the state is taken from the resulting FDown.
        // Clicking the latched button of a group without AllowAllUp thus leaves it down, but still
        // fires Click().
        FState = FDown ? bsExclusive : bsUp;
    } else {
        FState = FDown ? bsExclusive : bsUp;
    }
    update();
    // The click comes last, so its handler finds the timer stopped and the button in its final
    // state.
    if (inside)
        Click();
}

void TCustomSpeedBtn::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // Qt reports the second press of a quick pair as a double click; treating it as a press lets
    // each of several fast clicks count.
    mousePressEvent(Event);
}

void TCustomSpeedBtn::enterEvent(QEnterEvent* Event)
{
    FMouseInControl = true;
    update();
    QWidget::enterEvent(Event);
}

void TCustomSpeedBtn::leaveEvent(QEvent* Event)
{
    FMouseInControl = false;
    update();
    QWidget::leaveEvent(Event);
}

void TCustomSpeedBtn::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange || Event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(Event);
}

// Draws the border and returns in R the area inside it. UpdateState must come first, because
// everything below depends on FState.
void TCustomSpeedBtn::PaintFrame(QPainter& Painter, TRect& R)
{
    UpdateState();
    const QPalette& pal = palette();
    const bool pushed = FState == bsDown || FState == bsExclusive;
    if (FFlat) {
        if (AllwaysOpaque)
            Painter.fillRect(rect(), pal.color(QPalette::Button));
        // A flat button shows an edge only when pushed or under the mouse; swapping light and dark
        // makes it look sunken or raised.
        if (pushed || FMouseInControl) {
            Painter.setPen(pushed ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
            Painter.drawLine(0, 0, width() - 1, 0);
            Painter.drawLine(0, 0, 0, height() - 1);
            Painter.setPen(pushed ? pal.color(QPalette::Light) : pal.color(QPalette::Dark));
            Painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
            Painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        }
        R = Rect(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1);
    } else {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= pushed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &Painter, this);
        R = Rect(R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2);
    }
    // A latched button gets a checkerboard of face and light colour, which tells it from one that
    // is merely pressed. On a flat button the pattern disappears while the mouse is over it.
    if (FState == bsExclusive && (!FFlat || !FMouseInControl)) {
        QImage dither(8, 8, QImage::Format_RGB32);
        const QRgb face = pal.color(QPalette::Button).rgb(), hl = pal.color(QPalette::Light).rgb();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                dither.setPixel(x, y, (x % 2) == (y % 2) ? hl : face);
        Painter.fillRect(QRect(R.Left, R.Top, R.Width(), R.Height()), QBrush(dither));
    }
}

void TCustomSpeedBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!FFlat || AllwaysOpaque)
        painter.fillRect(rect(), palette().color(QPalette::Button));
    TRect r = ClientRect(this);
    PaintFrame(painter, r);
    const bool pushed = FState == bsDown || FState == bsExclusive;
    // The face is laid out in the full client area, not in the r reduced by PaintFrame, so glyph
    // and text stay in place whatever the border's width.
    DrawFace(painter, this, ClientRect(this), Glyph(), pushed ? Point(1, 1) : Point(0, 0), FCaption, FLayout,
             FMargin, FSpacing, isEnabled());
}

TImgSpeedBtn::TImgSpeedBtn(QWidget* AOwner) : TCustomSpeedBtn(AOwner) {}

void TImgSpeedBtn::SetEnabledIndex(int32_t Value)
{
    // Same rule as in TImgButton: the disabled index follows while it equals the enabled one. Kind
    // is left alone here, so a kind other than bkCustom keeps its own picture.
    if (DisabledIndex == FEnabledIndex)
        DisabledIndex = Value;
    FEnabledIndex = Value;
    AdjustSize();
    update();
}

TDrawnImage TImgSpeedBtn::Glyph() const
{
    return SelectButtonImage(Kind, DefaultImages, DefaultSize, EnabledImages, DisabledImages, FEnabledIndex,
                             DisabledIndex, isEnabled());
}

// Computes the size that just holds glyph, text, spacing and margins. A glyph of 16 by 16 and a
// text of 40 by 13 with Spacing 4 and Margin -1 give 16 + 40 + 4 + 8 = 68 by 16 + 8 = 24.
TPoint TImgSpeedBtn::CalcOptSize() const
{
    TPoint glyph;
    TMyImageList* list = Kind != bkCustom || DefaultImages ? DefButtonsEnabled() : EnabledImages;
    const int32_t index = Kind != bkCustom ? int32_t(Kind) - 1 : FEnabledIndex;
    if (list && index >= 0)
        glyph = Point(list->Width(), list->Height());
    TPoint text;
    if (!Caption().isEmpty()) {
        const QRect r = QFontMetrics(font()).boundingRect(
            QRect(0, 0, 10000, 0), Qt::TextSingleLine | Qt::TextShowMnemonic, Caption());
        text = Point(r.width(), r.height());
    }
    int32_t spacing = text.X != 0 && glyph.X != 0 ? Spacing() : 0;
    int32_t margin = Margin();
    // A computed margin needs a known button size, which is just what is being sought here, so
    // fixed gaps of 4 stand in for -1. With an explicit margin, a negative spacing counts as 0.
    if (margin == -1) {
        margin = 4;
        if (spacing == -1)
            spacing = 4;
    }
    const bool both = text.X != 0 && glyph.X != 0 && spacing > 0;
    TPoint result;
    if (Layout() == blGlyphLeft || Layout() == blGlyphRight)
        result = Point(glyph.X + text.X + (both ? spacing : 0), std::max(glyph.Y, text.Y));
    else
        result = Point(std::max(glyph.X, text.X), glyph.Y + text.Y + (both ? spacing : 0));
    if (margin > 0) {
        result.X += 2 * margin;
        result.Y += 2 * margin;
    }
    return result;
}

TCloseBtn::TCloseBtn(QWidget* AOwner) : TCustomSpeedBtn(AOwner)
{
    resize(ScaleDpi(17), ScaleDpi(17));
}

void TCloseBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    TRect r = ClientRect(this);
    PaintFrame(painter, r);
    const bool pushed = FState == bsDown || FState == bsExclusive;
    // Leaves 4 pixels around the cross: a button of 17 by 17 gets one of 9 by 9 starting at 4, 4.
    // At 8 pixels or less only the frame is drawn.
    const int32_t side = std::min(width(), height()) - 8;
    if (side <= 0)
        return;
    const int32_t off = pushed ? 1 : 0;
    const QRectF cross((width() - side) / 2.0 + off, (height() - side) / 2.0 + off, side, side);
    // Switched on after PaintFrame, so smoothing affects the slanted lines and not the frame.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Dark), 1.5));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

// ---------------------------------------------------------------- pop-up menus

TPopupListEx::TPopupListEx(QObject* Parent) : QObject(Parent) {}

// Sees the events of the whole application and reports menus to the active window; without one,
// nothing is sent. sendEvent delivers at once, which allows the events to live on the stack. The
// menu's own event is passed on.
bool TPopupListEx::eventFilter(QObject* Watched, QEvent* Event)
{
    if (qobject_cast<QMenu*>(Watched) && (Event->type() == QEvent::Show || Event->type() == QEvent::Hide)) {
        if (QWidget* form = QApplication::activeWindow(); form && form != Watched) {
            if (Event->type() == QEvent::Show) {
                QEvent enter(WM_ENTERPOPUPLOOP);
                QCoreApplication::sendEvent(form, &enter);
            } else {
                // WM_POPUPCLOSED is sent only when no other menu is visible, while
                // WM_EXITPOPUPLOOP follows each hide. Closing a submenu therefore sends just the
                // exit; closing the last menu sends closed, then exit. The menu being hidden is
                // left out of the search.
                bool menuLeft = false;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != Watched && qobject_cast<QMenu*>(w) && w->isVisible())
                        menuLeft = true;
                if (!menuLeft) {
                    QEvent closed(WM_POPUPCLOSED);
                    QCoreApplication::sendEvent(form, &closed);
                }
                QEvent exit(WM_EXITPOPUPLOOP);
                QCoreApplication::sendEvent(form, &exit);
            }
        }
    }
    return QObject::eventFilter(Watched, Event);
}

// Installs one filter per process, and further calls do nothing. A call before the QApplication
// exists has no effect but does not block a later one. The filter is a child of qApp and is
// deleted with it.
void InstallPopupListEx()
{
    static TPopupListEx* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new TPopupListEx(qApp);
    qApp->installEventFilter(installed);
}
