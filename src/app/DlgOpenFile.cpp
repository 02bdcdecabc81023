/*
 * Lets the user pick a layout, picture or texture from preview tiles fed by folders, history,
 * favourites or templates. An Execute overload resets the dialog, ShowView fills the shared list
 * VisibleFiles(), and BuildTiles makes a tile for each item; the tiles report back through
 * callbacks. Item and tile point at each other, so dropping a tile must also clear the item's
 * pointer. Scrolling and resizing mark which items are in view and notify CreateBitmapThread().
 * The choice leaves the dialog as a result code plus FFilename.
 */
#include "app/DlgOpenFile.h"
#include "app/Qor_Main.h"

#include "controls/DirTreeView.h"
#include "controls/PelScrollBox.h"
#include "foundation/Basics.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t TileMargin = 8;
const QColor HighlightColor(226, 226, 226);

QToolButton* SmallButton(QWidget* Parent, const QString& Icon, const QString& Hint)
{
    auto* B = new QToolButton(Parent);
    B->setIcon(QIcon(Icon));
    B->setIconSize(QSize(14, 14));
    B->setAutoRaise(true);
    B->setFixedSize(18, 18);
    B->setToolTip(Hint);
    // Starts hidden; SetHighlight shows it while the mouse is over the tile.
    B->hide();
    return B;
}

// The picture box of a tile: the item's preview.
class TTilePicture : public QWidget
{
public:
    explicit TTilePicture(TFraOpenFile* Tile) : QWidget(Tile), FTile(Tile) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A tile taken out by RemoveTile has lost its item but still exists until the event loop
        // deletes it.
        if (!FTile->FFileInfo)
            return;
        QPainter P(this);
        FTile->FFileInfo->DrawImage(P, rect());
    }

private:
    TFraOpenFile* FTile;
};

QImage LoadPicture(const QString& FileName, bool Layout)
{
    // A layout yields its stored preview, any other file is read as a picture. Every failure ends
    // in a null image, which the zoom window takes as a reason not to open.
    std::unique_ptr<TGPImage> Source;
    if (Layout)
        Source = ReadLayoutPreview(FileName);
    else if (QFileInfo(FileName).isFile())
        Source = std::make_unique<TGPImage>(FileName);
    if (!Source || Source->GetLastStatus() != Ok || Source->GetWidth() == 0 || Source->GetHeight() == 0)
        return {};
    QImage Image(int(Source->GetWidth()), int(Source->GetHeight()), QImage::Format_ARGB32);
    TGPGraphics G(&Image);
    // Opaque white first, so that transparent parts of the picture do not come out black.
    G.Clear(0xFFFFFFFF);
    // The target size is given in pixels. Without it GDI+ would scale by the picture's resolution,
    // and a 300 dpi picture would not fill the image.
    if (G.DrawImage(Source.get(), 0.0f, 0.0f, float(Image.width()), float(Image.height())) != Ok)
        return {};
    return Image;
}

} // namespace

// ---------------------------------------------------------------- TFraOpenFile

TFraOpenFile::TFraOpenFile(QWidget* AOwner) : QFrame(AOwner)
{
    setFixedSize(TileWidth, TileHeight);
    setAutoFillBackground(false);
    PaintBox1 = new TTilePicture(this);
    PaintBox1->setGeometry(5, 5, PreviewThumbSize, PreviewThumbSize);
    // Picture and label let the mouse through, so that the tile itself gets the click and the
    // context menu.
    PaintBox1->setAttribute(Qt::WA_TransparentForMouseEvents);
    LbDateiname = new QLabel(this);
    LbDateiname->setGeometry(5, 158, 150, 18);
    LbDateiname->setAlignment(Qt::AlignCenter);
    LbDateiname->setAttribute(Qt::WA_TransparentForMouseEvents);
    BtnRemove = SmallButton(this, QStringLiteral(":/images/button/Loeschen.svg"),
                            QStringLiteral("Datei aus Auswahl entfernen.\n(Löscht nicht die Datei!)"));
    BtnRemove->move(TileWidth - 18, 0);
    BtnFavorit = SmallButton(this, QStringLiteral(":/images/button/Favorit.svg"), QString());
    BtnFavorit->move(0, 0);
    // Disabled because it is a mark for favourites, not something to press.
    BtnFavorit->setEnabled(false);
    connect(BtnRemove, &QToolButton::clicked, this, [this] {
        if (FOnClickRemove)
            FOnClickRemove(this);
    });
}

TFraOpenFile::~TFraOpenFile()
{
    // The item outlives its tile. Its pointer is cleared only if it still names this tile, as
    // another tile may have taken the item over. An item without a tile counts as visible, the
    // same as in IsVisible.
    if (FFileInfo && FFileInfo->FFrame == this) {
        FFileInfo->FFrame = nullptr;
        FFileInfo->FTileVisible = true;
    }
}

void TFraOpenFile::SetFileInfo(TImageFileInfo* Item, const QColor& TextColor, bool CanDelete)
{
    FFileInfo = Item;
    FTextColor = TextColor;
    FCanDelete = CanDelete;
    // Links the item back to this tile; the destructor and RemoveTile undo it.
    if (Item)
        Item->FFrame = this;
    const QString Name = Item ? QFileInfo(Item->FileName()).fileName() : QString();
    LbDateiname->setText(LbDateiname->fontMetrics().elidedText(Name, Qt::ElideRight, LbDateiname->width()));
    // Sets the normal colours and hides the buttons. BuildTiles calls this before it assigns
    // FOnShowInfos, so building the tiles does not touch the info panel.
    SetHighlight(false);
}

bool TFraOpenFile::IsVisible(const TFraOpenFile* Tile)
{
    // A tile without a page counts as visible, so its picture is not held back.
    if (!Tile || !Tile->parentWidget())
        return true;
    const QWidget* Page = Tile->parentWidget();
    const QWidget* Area = Page->parentWidget();
    // The page sits at a negative position once scrolled. With the page at y = -300 and an area
    // 400 high, page rows 300 to 699 show: a tile whose top is at 690 counts as visible, one at
    // 700 does not.
    const QRect Shown = Area ? QRect(-Page->pos(), Area->size()) : Page->rect();
    return Tile->geometry().intersects(Shown);
}

void TFraOpenFile::SetHighlight(bool Value)
{
    FHighlighted = Value;
    // The rounded mask is made at the first highlight and then kept, which works because the
    // tile's size is fixed.
    if (Value && !FRounded) {
        QPainterPath Path;
        Path.addRoundedRect(QRectF(rect()), 10, 10);
        setMask(QRegion(Path.toFillPolygon().toPolygon()));
        FRounded = true;
    }
    setAutoFillBackground(Value);
    QPalette Pal = palette();
    Pal.setColor(QPalette::Window, HighlightColor);
    Pal.setColor(QPalette::WindowText, Value ? QColor(Qt::black) : FTextColor);
    setPalette(Pal);
    LbDateiname->setPalette(Pal);
    BtnFavorit->setVisible(Value && FFileInfo && FFileInfo->FIstFavorit);
    BtnRemove->setVisible(Value && FCanDelete);
    // Null tells the dialog to hide its info panel.
    if (FOnShowInfos)
        FOnShowInfos(Value ? FFileInfo : nullptr);
}

void TFraOpenFile::enterEvent(QEnterEvent* e)
{
    QFrame::enterEvent(e);
    SetHighlight(true);
}

void TFraOpenFile::leaveEvent(QEvent* e)
{
    QFrame::leaveEvent(e);
    // PopupTile disables the tiles while the menu is open, so the tile it belongs to stays
    // highlighted although the mouse has left it. TimerTick puts this right afterwards.
    if (isEnabled())
        SetHighlight(false);
}

void TFraOpenFile::mouseReleaseEvent(QMouseEvent* e)
{
    // The release must still be over the tile, so dragging off it before letting go calls the
    // choice off.
    if (e->button() == Qt::LeftButton && FHighlighted && isEnabled() && rect().contains(e->position().toPoint()) &&
        FOnClickFrame && FFileInfo) {
        // The callback ends the dialog, so nothing more is done with the event after it.
        FOnClickFrame(FFileInfo);
        return;
    }
    QFrame::mouseReleaseEvent(e);
}

void TFraOpenFile::contextMenuEvent(QContextMenuEvent* e)
{
    if (FOnPopup)
        FOnPopup(this, e->globalPos());
}

// ---------------------------------------------------------------- sizes

QSize ZoomWindowSize(const QSize& Picture, const QSize& Screen)
{
    // The picture may take three quarters of the screen less 8 pixels for the frame. On 1920 by
    // 1080 that leaves 1432 by 802.
    const int32_t MaxW = Screen.width() * 3 / 4 - 8;
    const int32_t MaxH = Screen.height() * 3 / 4 - 8;
    // Checked before the divisions below, which need a width and height above zero.
    if (Picture.isEmpty())
        return {};
    // The smaller ratio makes both sides fit. On the same screen a picture of 3000 by 2000 gets
    // the factor 0.401 and a window of 1211 by 810.
    const double Fit = std::min(double(MaxW) / Picture.width(), double(MaxH) / Picture.height());
    const int32_t FitW = int32_t(std::nearbyint(Picture.width() * Fit));
    const int32_t FitH = int32_t(std::nearbyint(Picture.height() * Fit));
    // Small pictures grow to at most one and a half times their size instead of filling the room:
    // 400 by 300 gives a window of 608 by 458.
    if (FitW > 1.5 * Picture.width()) {
        int32_t W = int32_t(std::nearbyint(Picture.width() * 1.5)) + 8;
        int32_t H = int32_t(std::nearbyint(Picture.height() * 1.5)) + 8;
        float Factor = 1.0f;
        // A window still too small is scaled up as a whole, and the height is tested first. A
        // picture of 100 by 100 gives 158 by 158 and is raised to 300 by 300.
        if (H < 300)
            Factor = 300.0f / float(H);
        else if (W < 400)
            Factor = 400.0f / float(W);
        W = int32_t(std::nearbyint(W * Factor));
        H = int32_t(std::nearbyint(H * Factor));
        return {W, H};
    }
    return {FitW + 8, FitH + 8};
}

void TileRow(int32_t ClientWidth, int32_t& HorzAnz, int32_t& HorzGap)
{
    // Each tile takes its width plus one margin, and the left margin comes off the room
    // beforehand.
    constexpr int32_t Step = TFraOpenFile::TileWidth + TileMargin;
    const int32_t Room = std::max(0, ClientWidth - TileMargin);
    // At least one tile per row, however narrow the area.
    HorzAnz = std::max(1, Room / Step);
    // The room left over is shared among the gaps between the tiles: 40 spare pixels with 5 tiles
    // make 4 gaps of 10. The division rounds down, so the row does not get wider than the area. A
    // single tile has no gap, which also avoids dividing by zero.
    HorzGap = HorzAnz >= 2 ? (Room - HorzAnz * Step) / (HorzAnz - 1) : 0;
}

// ---------------------------------------------------------------- TDlgOpenFileZoom

TDlgOpenFileZoom::TDlgOpenFileZoom(QWidget* AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setWindowFlag(Qt::NoDropShadowWindowHint, false);
    BtnSelect = new QToolButton(this);
    BtnSelect->setIcon(QIcon(QStringLiteral(":/images/button/Oeffnen.svg")));
    BtnSelect->setToolTip(QStringLiteral("Datei auswählen"));
    BtnClose = new QToolButton(this);
    BtnClose->setIcon(QIcon(QStringLiteral(":/images/button/Loeschen.svg")));
    BtnClose->setToolTip(QStringLiteral("Schließen"));
    for (QToolButton* B : {BtnSelect, BtnClose}) {
        B->setFixedSize(30, 30);
        B->setAutoRaise(true);
    }
    // Ends with the same code as a click on a tile, which Execute turns into true.
    connect(BtnSelect, &QToolButton::clicked, this, [this] { done(TDlgOpenFile::ResultOpen); });
    connect(BtnClose, &QToolButton::clicked, this, [this] { done(0); });
}

bool TDlgOpenFileZoom::Execute(const QString& FileName, bool Layout)
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    // Without a screen a size of 1024 by 768 is assumed.
    const QRect Area = Screen ? Screen->geometry() : QRect(0, 0, 1024, 768);
    FMaxWidth = Area.width() * 3 / 4 - 8;
    FMaxheight = Area.height() * 3 / 4 - 8;
    FFilename = FileName;
    FImage = LoadPicture(FileName, Layout);
    // An unreadable picture returns false without showing the window, the same answer as closing
    // it.
    if (FImage.isNull())
        return false;
    const QSize Size = ZoomWindowSize(FImage.size(), Area.size());
    resize(Size);
    move(Area.center() - QPoint(Size.width() / 2, Size.height() / 2));
    return exec() == TDlgOpenFile::ResultOpen;
}

void TDlgOpenFileZoom::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    P.fillRect(rect(), Qt::white);
    P.setPen(QPen(QColor::fromRgba(0xFF5F9EA0), 4));
    // The pen is 4 wide and its line runs 2 pixels inside the edge, so it covers the outer 4
    // pixels. The picture starts right after them, which accounts for the 8 pixels ZoomWindowSize
    // adds to each side.
    P.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
    P.setRenderHint(QPainter::SmoothPixmapTransform);
    P.drawImage(QRectF(rect()).adjusted(4, 4, -4, -4), FImage);
}

void TDlgOpenFileZoom::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    BtnSelect->move(4, 4);
    // The button is 30 wide, so 34 leaves the same 4 pixels at the right as at the left.
    BtnClose->move(width() - 34, 4);
}

// ---------------------------------------------------------------- TDlgOpenFile

TDlgOpenFile::TDlgOpenFile(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DlgOpenFile"));
    setProperty("HelpContext", HelpCtx::DateiAuswahl);
    auto* Main = new QHBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Main->addWidget(Splitter1);

    PnLeft = new QWidget(Splitter1);
    PnLeft->setMinimumWidth(200);
    auto* Left = new QVBoxLayout(PnLeft);
    const auto ViewButton = [this, Left](const QString& Caption) {
        auto* B = new QToolButton(PnLeft);
        B->setText(Caption);
        B->setCheckable(true);
        B->setAutoRaise(true);
        B->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        B->setToolButtonStyle(Qt::ToolButtonTextOnly);
        Left->addWidget(B);
        return B;
    };
    BtnHistory = ViewButton(QStringLiteral("Zuletzt verwendete Layouts"));
    BtnFavoriten = ViewButton(QStringLiteral("Favoriten"));
    BtnVorlagen = ViewButton(QStringLiteral("Vorlagen"));
    BtnDefault = ViewButton(QStringLiteral("Standardverzeichnis"));
    DirTreeView1 = new TDirTreeView(PnLeft);
    Left->addWidget(DirTreeView1, 1);
    PnFilter = new QWidget(PnLeft);
    auto* Filter = new QHBoxLayout(PnFilter);
    BtnButton1 = new QPushButton(QStringLiteral("Neues Layout ..."), PnFilter);
    // Takes the focus without showing it, so that none of the visible buttons is left holding it
    // after a change of view.
    FocusTarget = new QWidget(PnFilter);
    FocusTarget->setFixedWidth(0);
    FocusTarget->setFocusPolicy(Qt::StrongFocus);
    Filter->addStretch();
    Filter->addWidget(BtnButton1);
    Filter->addWidget(FocusTarget);
    Filter->addStretch();
    Left->addWidget(PnFilter);

    PnRight = new QWidget(Splitter1);
    auto* Right = new QVBoxLayout(PnRight);
    Right->setContentsMargins(0, 0, 0, 0);
    SBDateien = new TPelScrollBox(PnRight);
    SBDateien->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SBDateien->SetCanPan(false);
    Right->addWidget(SBDateien, 1);
    // Placed on the viewport, not on the page, so the message does not scroll; eventFilter keeps
    // it at the viewport's size.
    TxtNoFiles = new QLabel(SBDateien->viewport());
    TxtNoFiles->setAlignment(Qt::AlignCenter);
    TxtNoFiles->setWordWrap(true);
    PnFileInfos = new QWidget(PnRight);
    auto* Infos = new QGridLayout(PnFileInfos);
    TxtFullname = new QLabel(PnFileInfos);
    TxtFileDate = new QLabel(PnFileInfos);
    TxtFileSize = new QLabel(PnFileInfos);
    TxtRechtsklick = new QLabel(QStringLiteral("Weitere Funktionen per Rechtsklick"), PnFileInfos);
    Infos->addWidget(TxtFullname, 0, 0, 1, 2);
    Infos->addWidget(new QLabel(QStringLiteral("Letzte Änderung:"), PnFileInfos), 1, 0);
    Infos->addWidget(TxtFileDate, 1, 1);
    Infos->addWidget(new QLabel(QStringLiteral("Dateigröße:"), PnFileInfos), 2, 0);
    Infos->addWidget(TxtFileSize, 2, 1);
    Infos->addWidget(TxtRechtsklick, 3, 0, 1, 2);
    Infos->setColumnStretch(1, 1);
    Right->addWidget(PnFileInfos);
    // Fixed while the texts are still empty, so long or short file data do not change the height.
    // The panel takes no room while hidden, so showing it resizes the tile area.
    PnFileInfos->setFixedHeight(PnFileInfos->sizeHint().height());
    Splitter1->setStretchFactor(1, 1);

    PMDatei = new QMenu(this);
    MIZoom = PMDatei->addAction(QStringLiteral("Bild größer anzeigen ..."), this, &TDlgOpenFile::MIZoomClick);
    PMDatei->addSeparator();
    MIEntfernen = PMDatei->addAction(QStringLiteral("Aus Liste entfernen"), this, &TDlgOpenFile::MIEntfernenClick);
    MIFavoritenAdd =
        PMDatei->addAction(QStringLiteral("Zu Favoriten hinzufügen"), this, &TDlgOpenFile::MIFavoritenAddClick);
    MIFavoritenDel =
        PMDatei->addAction(QStringLiteral("Aus Favoritenliste entfernen"), this, &TDlgOpenFile::MIFavoritenDelClick);
    PMDatei->addSeparator();
    MIDateiLoeschen =
        PMDatei->addAction(QStringLiteral("Datei in Papierkorb werfen"), this, &TDlgOpenFile::MIDateiLoeschenClick);
    Timer1 = new QTimer(this);
    // PopupTile starts this timer once its menu has closed; TimerTick then releases the tiles.
    Timer1->setInterval(250);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TDlgOpenFile::TimerTick);

    connect(BtnHistory, &QToolButton::clicked, this, [this] { ViewButtonClick(BtnHistory, cvHistory); });
    connect(BtnFavoriten, &QToolButton::clicked, this, [this] { ViewButtonClick(BtnFavoriten, cvFavoriten); });
    connect(BtnVorlagen, &QToolButton::clicked, this, [this] { ViewButtonClick(BtnVorlagen, cvVorlagen); });
    connect(BtnDefault, &QToolButton::clicked, this, [this] {
        // The file type is read at the click, as the same dialog serves layouts, pictures and
        // textures in turn.
        ViewButtonClick(BtnDefault, FFileTypes == bfftTexture ? cvTexturen : cvStandard);
    });
    // The button is also labelled "Abbrechen". The file-picking overloads accept nothing but
    // ResultOpen, so for them this code means cancelled.
    connect(BtnButton1, &QPushButton::clicked, this, [this] { done(ResultNew); });
    // One click may report both here and through OnChange; ShowView ignores the second call
    // because view and node are unchanged.
    DirTreeView1->OnClick = [this] { TreeChange(); };
    // A folder reached by the keys shows its files as a clicked one does; the dialog's own moves
    // of the tree are made with its signals blocked.
    DirTreeView1->OnChange = [this] {
        // OnChange is a plain callback, not a Qt signal, so a blocker does not silence it by
        // itself and its state is asked for here.
        if (!DirTreeView1->signalsBlocked())
            TreeChange();
    };
    connect(SBDateien->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateVisibility(); });
    SBDateien->viewport()->installEventFilter(this);

    // Kept as a replaceable callback; MIDateiLoeschenClick reports through it.
    OnMessage = [this](const QString& Text) { QMessageBox::warning(this, windowTitle(), Text); };

    // Three quarters of the screen, centred.
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        const QRect Area = Screen->availableGeometry();
        resize(Area.width() * 3 / 4, Area.height() * 3 / 4);
        move(Area.center() - rect().center());
    }
    // Gives the tiles per row a value of at least 1 before LayoutTiles divides by it.
    TileRow(SBDateien->viewport()->width(), FHorzAnz, FHorzGap);
}

TDlgOpenFile::~TDlgOpenFile()
{
    // The same order as in ShowView: the list first, then the tiles.
    VisibleFiles().Clear();
    FreeTiles();
}

void TDlgOpenFile::Prepare()
{
    FFilename.clear();
    FFolderChosen = false;
    // The dialog is reused, so the last view must be forgotten. Otherwise ShowView would take the
    // same view for unchanged and leave the area empty.
    FCurrent = cvUnbekannt;
    FSelected = nullptr;
    FFileInfo = nullptr;
    PnFileInfos->setVisible(false);
    VisibleFiles().Clear();
    FreeTiles();
}

void TDlgOpenFile::SetupCommon(const QString& Caption)
{
    setWindowTitle(Caption);
    QPalette Pal = SBDateien->viewport()->palette();
    // Reads FBkgrColor, so the Execute overloads have to set the colours before calling this.
    Pal.setColor(QPalette::Window, FBkgrColor);
    SBDateien->viewport()->setPalette(Pal);
    SBDateien->Content()->setPalette(Pal);
    SBDateien->Content()->setAutoFillBackground(false);
}

int32_t TDlgOpenFile::Execute(bool Alle, bool Start, const QString& VorlagenPath, QIODevice* VorlStream)
{
    Prepare();
    FAlle = Alle;
    FStart = Start;
    FFileTypes = bfftLayout;
    // Without a standard folder of its own, the one last used.
    FDefaultPath = ProgOptionen().LayoutPath.isEmpty() ? ProgOptionen().OldLayoutPath : ProgOptionen().LayoutPath;
    FVorlagenPath = VorlagenPath;
    FVorlStream = VorlStream;
    FTextColor = Qt::white;
    FBkgrColor = Qt::gray;
    BtnHistory->setVisible(true);
    BtnFavoriten->setVisible(true);
    QString Caption;
    if (Start || VorlagenPath.isEmpty()) {
        Caption = QStringLiteral("Layoutdatei öffnen:");
        // Moving the tree must not count as the user's choice; without the blocker it would load
        // the folder here already.
        const QSignalBlocker Quiet(DirTreeView1);
        DirTreeView1->SetDirectory(ProgOptionen().OldLayoutPath);
        BtnDefault->setVisible(true);
    } else {
        Caption = QStringLiteral("Vorlage auswählen:");
        for (QToolButton* B : {BtnHistory, BtnFavoriten, BtnVorlagen, BtnDefault})
            B->setChecked(false);
        BtnDefault->setVisible(false);
    }
    BtnVorlagen->setVisible(!VorlagenPath.isEmpty() || VorlStream);
    SetupCommon(Caption);
    // Templates come up at once when the dialog was opened to pick one. At program start they are
    // merely offered by their button.
    if (!Start && !VorlagenPath.isEmpty())
        ShowView(cvVorlagen);
    if (Start)
        BtnHistory->setChecked(true);
    BtnButton1->setText(Start ? QStringLiteral("Neues Layout ...") : QStringLiteral("Abbrechen"));
    // The button keeps its state between calls, so the history comes up again if it was the last
    // view chosen. At program start it has just been checked.
    if (BtnHistory->isChecked()) {
        FocusTarget->setFocus();
        ShowView(cvHistory);
    } else if (FCurrent == cvUnbekannt) {
        SetEmptyText();
        ShowView(cvDirectory);
    }
    const int32_t Result = exec();
    // The dialog is closed, so previews still waiting are no longer needed.
    CreateBitmapThread().Clear();
    return Result;
}

bool TDlgOpenFile::Execute(bool GetBitmap)
{
    TProgOptionen& Opt = ProgOptionen();
    // The option is passed by reference, so a file picked through the folder tree updates the
    // remembered picture or graphics folder itself.
    return Execute(GetBitmap, GetBitmap ? Opt.OldPicturePath : Opt.OldGraphicsPath, QString());
}

bool TDlgOpenFile::Execute(bool GetBitmap, QString& Folder, const QString& Title)
{
    const QString Caption = !Title.isEmpty() ? Title
                            : GetBitmap      ? QStringLiteral("Bilddatei auswählen:")
                                             : QStringLiteral("Grafikdatei auswählen:");
    return Execute(GetBitmap ? bfftImage : bfftGraphic, Folder, QString(), Caption);
}

bool TDlgOpenFile::Execute(TBFIFileType FileType, QString& Folder, const QString& DefaultPath, const QString& Title)
{
    Prepare();
    FFileTypes = FileType;
    FDefaultPath = DefaultPath;
    FAlle = false;
    FStart = false;
    FVorlagenPath.clear();
    FVorlStream = nullptr;
    // The folder view has no button of its own, so none stays checked from an earlier use.
    for (QToolButton* B : {BtnHistory, BtnFavoriten, BtnVorlagen, BtnDefault})
        B->setChecked(false);
    BtnHistory->setVisible(false);
    BtnVorlagen->setVisible(false);
    BtnDefault->setVisible(!DefaultPath.isEmpty());
    {
        const QSignalBlocker Quiet(DirTreeView1);
        DirTreeView1->SetDirectory(Folder);
    }
    FTextColor = Qt::gray;
    FBkgrColor = QColor(255, 250, 240);
    SetupCommon(Title.isEmpty() ? QStringLiteral("Datei auswählen:") : Title);
    BtnButton1->setText(QStringLiteral("Abbrechen"));
    ShowView(cvDirectory);
    // If the remembered folder holds no fitting file, the default folder is shown instead of an
    // empty page.
    if (VisibleFiles().Count() == 0 && !DefaultPath.isEmpty()) {
        BtnDefault->setChecked(true);
        ViewButtonClick(BtnDefault, FileType == bfftTexture ? cvTexturen : cvStandard);
    }
    const bool Chosen = exec() == ResultOpen && !FFilename.isEmpty();
    CreateBitmapThread().Clear();
    // The caller's folder moves only when the file came from the folder view; one from the default
    // folder or the favourites leaves it alone. "C:/Bilder/a.png" gives "C:/Bilder/", with the
    // slash at the end.
    if (Chosen && FFolderChosen)
        Folder = QFileInfo(FFilename).absolutePath() + QLatin1Char('/');
    return Chosen;
}

void TDlgOpenFile::ViewButtonClick(QToolButton* Button, TDOFCurrentView View)
{
    // Also checks the clicked button again: a second click on a checkable button would otherwise
    // switch it off while its view stays.
    for (QToolButton* B : {BtnHistory, BtnFavoriten, BtnVorlagen, BtnDefault})
        B->setChecked(B == Button);
    FocusTarget->setFocus();
    ShowView(View);
}

void TDlgOpenFile::TreeChange()
{
    for (QToolButton* B : {BtnHistory, BtnFavoriten, BtnVorlagen, BtnDefault})
        B->setChecked(false);
    ShowView(cvDirectory);
}

void TDlgOpenFile::ShowView(TDOFCurrentView View)
{
    // The tree node matters to the folder view alone. Elsewhere it is null, so returning to the
    // same folder after another view counts as a change and loads it again.
    QTreeWidgetItem* Node = View == cvDirectory ? DirTreeView1->currentItem() : nullptr;
    if (View == FCurrent && (View != cvDirectory || Node == FSelected))
        return;
    // The queue is emptied before the old tiles go.
    VisibleFiles().Clear();
    FreeTiles();
    FCurrent = View;
    FSelected = Node;
    TVisibleFiles& Files = VisibleFiles();
    switch (View) {
    case cvStandard:
    case cvTexturen:
        Files.AddDirectory(FFileTypes, FDefaultPath);
        break;
    case cvHistory:
        Files.AddHistrory(FAlle);
        break;
    case cvFavoriten:
        Files.AddFavoriten(FFileTypes);
        break;
    case cvVorlagen: {
        Files.AddDirectory(FFileTypes, FVorlagenPath);
        // The tree follows to the templates folder without a report, which would switch to the
        // folder view at once.
        const QSignalBlocker Quiet(DirTreeView1);
        DirTreeView1->SetDirectory(FVorlagenPath);
        if (QTreeWidgetItem* N = DirTreeView1->currentItem())
            N->setExpanded(true);
        DirTreeView1->setFocus();
        break;
    }
    case cvDirectory:
        // With no folder selected the list stays empty and the message is shown.
        if (Node)
            Files.AddDirectory(FFileTypes, DirTreeView1->Directory());
        break;
    default:
        break;
    }
    SetEmptyText();
    // These three views let a tile be taken out; folders, templates and textures do not.
    BuildTiles(View == cvStandard || View == cvHistory || View == cvFavoriten);
}

void TDlgOpenFile::SetEmptyText()
{
    // Reads FCurrent, so it has to run after the view was switched. The standard and folder views
    // name the folder they searched.
    QString Folder;
    switch (FCurrent) {
    case cvFavoriten:
        TxtNoFiles->setText(QStringLiteral("Keine Favoriten angegeben!"));
        return;
    case cvVorlagen:
        TxtNoFiles->setText(QStringLiteral("Keine Vorlagen gefunden!"));
        return;
    case cvStandard:
    case cvTexturen:
        Folder = FDefaultPath;
        break;
    case cvDirectory:
        Folder = DirTreeView1->Directory();
        break;
    default:
        TxtNoFiles->clear();
        return;
    }
    TxtNoFiles->setText(QStringLiteral("In dem Ordner\n\"%1\"\nwurden keine entsprechenden Dateien gefunden!").arg(Folder));
}

void TDlgOpenFile::FreeTiles()
{
    FPopupFra = nullptr;
    // Each tile's destructor writes to its item, so the items must still exist at this point.
    for (TFraOpenFile* Tile : FFrames)
        delete Tile;
    FFrames.clear();
}

void TDlgOpenFile::BuildTiles(bool CanDelete)
{
    // While the flag is set, eventFilter does not lay out tiles on a resize, as the list of tiles
    // is being rebuilt.
    TFlagGuard Guard(FSBUpdating);
    FreeTiles();
    QWidget* Page = SBDateien->Content();
    const TVisibleFiles& Files = VisibleFiles();
    QPalette Pal = SBDateien->viewport()->palette();
    if (Files.Count() == 0) {
        // The empty page is white so the message can be read; BuildTiles brings FBkgrColor back
        // with the next files.
        Pal.setColor(QPalette::Window, Qt::white);
        SBDateien->viewport()->setPalette(Pal);
        TxtNoFiles->setGeometry(SBDateien->viewport()->rect());
        TxtNoFiles->show();
    } else {
        TxtNoFiles->hide();
        Pal.setColor(QPalette::Window, FBkgrColor);
        SBDateien->viewport()->setPalette(Pal);
    }
    for (int32_t i = 0; i < Files.Count(); ++i) {
        auto* Tile = new TFraOpenFile(Page);
        Tile->setObjectName(QStringLiteral("TFraOpenFile%1").arg(i + 1));
        // The text colour and the right to remove go in here; the callbacks follow, so none fires
        // during this call.
        Tile->SetFileInfo(Files.Items(i), FTextColor, CanDelete);
        Tile->FOnClickFrame = [this](TImageFileInfo* Item) { ClickFrame(Item); };
        Tile->FOnClickRemove = [this](TFraOpenFile* T) { RemoveTile(T, true); };
        Tile->FOnShowInfos = [this](TImageFileInfo* Item) { ShowInfos(Item); };
        Tile->FOnPopup = [this](TFraOpenFile* T, const QPoint& Global) { PopupTile(T, Global); };
        Tile->show();
        FFrames.push_back(Tile);
    }
    TileRow(SBDateien->viewport()->width(), FHorzAnz, FHorzGap);
    LayoutTiles();
}

void TDlgOpenFile::LayoutTiles()
{
    int32_t X = TileMargin, Y = TileMargin, InRow = 0;
    for (TFraOpenFile* Tile : FFrames) {
        Tile->move(X, Y);
        // A full row sends the next tile back to the left margin and one row down.
        if (++InRow == FHorzAnz) {
            InRow = 0;
            X = TileMargin;
            Y += FFraHeight;
        } else
            X += FFraWidth + FHorzGap;
    }
    QWidget* Page = SBDateien->Content();
    // Rounded up, so a started row counts: 7 tiles at 3 per row give (7 + 2) / 3 = 3 rows, and no
    // tiles give 0.
    const int32_t Rows = (int32_t(FFrames.size()) + FHorzAnz - 1) / FHorzAnz;
    Page->resize(SBDateien->viewport()->width(), TileMargin + Rows * FFraHeight);
    // New positions change what is in view, so the marks are set again even though nothing was
    // scrolled.
    UpdateVisibility();
}

void TDlgOpenFile::UpdateVisibility()
{
    for (TFraOpenFile* Tile : FFrames)
        if (Tile->FFileInfo)
            Tile->FFileInfo->FTileVisible = TFraOpenFile::IsVisible(Tile);
    CreateBitmapThread().Scrolled();
}

bool TDlgOpenFile::eventFilter(QObject* Watched, QEvent* e)
{
    if (Watched == SBDateien->viewport() && e->type() == QEvent::Resize) {
        TxtNoFiles->setGeometry(SBDateien->viewport()->rect());
        // A new width can change the tiles per row, so the row is worked out before the tiles are
        // placed. BuildTiles does both itself at its end.
        if (!FSBUpdating) {
            TileRow(SBDateien->viewport()->width(), FHorzAnz, FHorzGap);
            LayoutTiles();
        }
    }
    return QDialog::eventFilter(Watched, e);
}

void TDlgOpenFile::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Activation while visible hides the welcome window.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate)
        OnActivate();
}

void TDlgOpenFile::wheelEvent(QWheelEvent* e)
{
    // Over the right panel or nothing: the tile area scrolls one step per notch.
    QScrollBar* Bar = SBDateien->verticalScrollBar();
    // One notch is 120 units. Turning the wheel away from the user gives positive values and has
    // to lower the scroll position: 240 moves up two steps.
    const int32_t Notches = e->angleDelta().y() / 120;
    Bar->setValue(Bar->value() - Notches * Bar->singleStep());
    e->accept();
}

void TDlgOpenFile::ShowInfos(TImageFileInfo* Item)
{
    FFileInfo = Item;
    // Called with null when the mouse leaves a tile, which hides the panel.
    PnFileInfos->setVisible(Item != nullptr);
    if (!Item)
        return;
    // Shortened in the middle, so both the start of the path and the file name stay readable. At
    // least 100 pixels are used, even when the panel is still narrow.
    TxtFullname->setText(
        TxtFullname->fontMetrics().elidedText(Item->FileName(), Qt::ElideMiddle, std::max(100, PnFileInfos->width() - 20)));
    TxtFileDate->setText(QLocale().toString(Item->FFileDate, QLocale::ShortFormat));
    TxtFileSize->setText(FormatFileSize(Item->FFileSize));
}

void TDlgOpenFile::ClickFrame(TImageFileInfo* Item)
{
    FFilename = Item->FileName();
    // Recorded at the moment of the choice, as Execute later decides by it whether the remembered
    // folder moves.
    FFolderChosen = FCurrent == cvDirectory;
    done(ResultOpen);
}

void TDlgOpenFile::RemoveTile(TFraOpenFile* Tile, bool FromList)
{
    TImageFileInfo* Item = Tile->FFileInfo;
    // FromList asks for the entry to be deleted from the history or the favourites as well.
    // Callers that have done this themselves pass false. In the standard view the tile goes but no
    // list changes.
    if (Item && FromList) {
        if (FCurrent == cvHistory)
            ProgOptionen().HistoryDelete(Item->FHashValue);
        else if (FCurrent == cvFavoriten && Favoriten()) {
            Favoriten()->DeleteFile(Item->FHashValue);
            Item->FIstFavorit = false;
        }
    }
    if (Item) {
        // The thread lets go of the item before the item leaves the list.
        CreateBitmapThread().Remove(Item);
        VisibleFiles().RemoveFileInfo(Item);
    }
    // The info panel must not keep describing an item that is no longer shown.
    if (FFileInfo == Item)
        ShowInfos(nullptr);
    FFrames.erase(std::remove(FFrames.begin(), FFrames.end(), Tile), FFrames.end());
    // The tile may be handling the click or the menu that removes it: it goes once that is over,
    // and leaves its item at once.
    if (Item && Item->FFrame == Tile) {
        Item->FFrame = nullptr;
        Item->FTileVisible = true;
    }
    // With the item gone, neither a late paint nor the destructor reaches it any more.
    Tile->FFileInfo = nullptr;
    Tile->hide();
    Tile->deleteLater();
    // The tiles after the gap move up, and those that come into view are marked.
    LayoutTiles();
}

void TDlgOpenFile::PopupTile(TFraOpenFile* Tile, const QPoint& Global)
{
    TImageFileInfo* Item = Tile->FFileInfo;
    if (!Item)
        return;
    FPopupFra = Tile;
    const bool Removable = FCurrent == cvStandard || FCurrent == cvHistory || FCurrent == cvFavoriten;
    // The larger view is offered only once the small preview has been created.
    MIZoom->setVisible(Item->FImageState == bfisCreated);
    MIEntfernen->setVisible(Removable);
    MIFavoritenAdd->setVisible(!Item->FIstFavorit);
    MIFavoritenDel->setVisible(Item->FIstFavorit);
    // The tiles keep their highlight while the menu is open.
    for (TFraOpenFile* T : FFrames)
        T->setEnabled(false);
    PMDatei->exec(Global);
    // exec returns after the menu has closed. The tiles stay disabled for another 250 ms, so the
    // click that closed the menu does not also pick a file.
    Timer1->start();
}

void TDlgOpenFile::TimerTick()
{
    // Enables the tiles again before the highlight goes, so that mouse events work as usual from
    // here on.
    for (TFraOpenFile* T : FFrames)
        T->setEnabled(true);
    if (FPopupFra)
        FPopupFra->SetHighlight(false);
}

void TDlgOpenFile::MIZoomClick()
{
    if (!FPopupFra || !FPopupFra->FFileInfo)
        return;
    if (!FZoom)
        FZoom = new TDlgOpenFileZoom(this);
    // Copied before the modal window runs, so the name does not depend on the tile still being
    // there.
    const QString Name = FPopupFra->FFileInfo->FileName();
    // Choosing in the large view has the same effect as clicking the tile and closes this dialog
    // too.
    if (FZoom->Execute(Name, FFileTypes == bfftLayout)) {
        FFilename = Name;
        FFolderChosen = FCurrent == cvDirectory;
        done(ResultOpen);
    }
}

void TDlgOpenFile::MIEntfernenClick()
{
    if (FPopupFra)
        RemoveTile(FPopupFra, true);
}

void TDlgOpenFile::MIFavoritenAddClick()
{
    if (!FPopupFra || !FPopupFra->FFileInfo || !Favoriten())
        return;
    TImageFileInfo* Item = FPopupFra->FFileInfo;
    // The mark is set on the item as well as in the list, so the star appears at the next
    // highlight without loading anything again.
    Item->FIstFavorit = true;
    Favoriten()->AddFile(Item->FileName());
}

void TDlgOpenFile::MIFavoritenDelClick()
{
    if (!FPopupFra || !FPopupFra->FFileInfo || !Favoriten())
        return;
    TImageFileInfo* Item = FPopupFra->FFileInfo;
    Item->FIstFavorit = false;
    Favoriten()->DeleteFile(Item->FHashValue);
    // False, because the entry has just been deleted from the favourites.
    RemoveTile(FPopupFra, false);
}

void TDlgOpenFile::MIDateiLoeschenClick()
{
    if (!FPopupFra || !FPopupFra->FFileInfo)
        return;
    TImageFileInfo* Item = FPopupFra->FFileInfo;
    const QString Name = Item->FileName();
    // A file that stays where it is keeps its entries and its tile.
    if (!RecycleFile(Name)) {
        if (OnMessage)
            OnMessage(QStringLiteral("Die Datei \"%1\" konnte nicht in den Papierkorb verschoben werden.").arg(Name));
        return;
    }
    // Noted first, because the cache entry is deleted at the end and the lists all go by this
    // value.
    const int32_t Hash = Item->FHashValue;
    ProgOptionen().HistoryDelete(Hash);
    if (Favoriten())
        Favoriten()->DeleteFile(Hash);
    RemoveTile(FPopupFra, false);
    // The cache comes last because the item is still read here and in RemoveTile. Items whose
    // parent is not a TLoadedFiles have no cache entry to delete.
    if (auto* Cache = dynamic_cast<TLoadedFiles*>(Item->FParent))
        Cache->DeleteFile(Hash);
}

void TDlgOpenFile::reject()
{
    // Escape and closing the window arrive here and get a code of their own, so the caller can
    // tell them from the button for a new layout.
    done(ResultClosed);
}

TDlgOpenFile& DlgOpenFile()
{
    // Each main window has its own, which goes with it; without one the process keeps one.
    if (TFrmMain* Main = FrmMain()) {
        // Only direct children are searched, so a dialog belonging to some deeper widget is not
        // picked up by mistake.
        auto* Dialog = Main->findChild<TDlgOpenFile*>(QString(), Qt::FindDirectChildrenOnly);
        if (!Dialog)
            Dialog = new TDlgOpenFile(Main);
        return *Dialog;
    }
    static QPointer<TDlgOpenFile> Loose;
    if (!Loose) {
        Loose = new TDlgOpenFile();
        // A widget must not outlive the application object. The routine runs while that object is
        // being destroyed, and deleting a null pointer does no harm if the dialog has already
        // gone.
        qAddPostRoutine([] { delete Loose.data(); });
    }
    return *Loose;
}
