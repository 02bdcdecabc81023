/*
 * Lets the user match picture files from a folder to the characters of a picture font. ScanFolder
 * lists the pictures of the folder chosen in the tree and gives each a file tile; visible tiles
 * load their thumbnails first, a timer then loads the others. Dragging a file tile onto a
 * character tile, or selecting it and typing the character, ends in DropTile, which keeps the new
 * picture in the character tile. The font changes only in CommitNewInfos, after Execute has ended
 * with OK. File infos live in a process-wide list and point back to their tiles, so tiles must be
 * detached before either side is freed.
 */
#include "text/ui/DlgGraphicsFontChars.h"

#include "controls/DirTreeView.h"
#include "controls/FrmStatus.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "platform/thread/MainTimer.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "text/GraphicFonts.h"
#include "text/ui/GraphicFontPictures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QCloseEvent>
#include <QtGui/QDrag>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>

#include <algorithm>

namespace {

// Side of the square thumbnails in unscaled pixels. Images are decoded at this size, and drawing
// stretches them to the picture rectangle when ScaleDpi makes that larger.
constexpr int32_t ThumbSize = 100;
// Tiles travel by their address within the process.
const char* const TileMime = "application/x-qor-graphicfont-tile";

const QStringList& PictureExtensions()
{
    static const QStringList List = {".wmf", ".emf", ".png", ".jpg", ".jpeg", ".gif", ".bmp"};
    return List;
}

QFont CharLabelFont()
{
    QFont F(QStringLiteral("Arial"));
    F.setBold(true);
    F.setPixelSize(15);
    return F;
}

// The pen is 3 wide and centred on its line, so the rectangle is pulled in to keep the frame
// inside R. For a width of 118 the lines run at x = 1 and x = 116 and cover columns 0 to 2 and 115
// to 117.
void DrawFrame(QPainter& P, const QRect& R, const QColor& Color)
{
    P.setPen(QPen(Color, 3));
    P.setBrush(Qt::NoBrush);
    P.drawRect(R.adjusted(1, 1, -2, -2));
}

// Reads back the address written by StartTileDrag, or gives null for a drag of another kind. Both
// sides convert through QWidget*, so the pointer must not be cast to a tile type here; AcceptsDrop
// finds the real type with dynamic_cast.
QWidget* TileOf(const QMimeData* Data)
{
    if (!Data || !Data->hasFormat(TileMime))
        return nullptr;
    return reinterpret_cast<QWidget*>(Data->data(TileMime).toULongLong());
}

// Blocks in exec until the drag ends. The drag object takes over the mime data, and Qt disposes of
// the drag object itself. The result of exec is not used: DropTile on the receiving tile does all
// the work, including emptying the source.
void StartTileDrag(QWidget* Tile, const QImage& Picture)
{
    auto* Data = new QMimeData;
    Data->setData(TileMime, QByteArray::number(qulonglong(reinterpret_cast<quintptr>(Tile))));
    auto* Drag = new QDrag(Tile);
    Drag->setMimeData(Data);
    if (!Picture.isNull())
        Drag->setPixmap(QPixmap::fromImage(Picture.scaled(48, 48, Qt::KeepAspectRatio)));
    Drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// The press must have been inside the picture, even if the mouse has left it since. The distance
// is the sum of both axes: with a start distance of 10, a move of 6 right and 5 down (11) begins a
// drag, 5 and 4 (9) does not.
bool DragStarts(const QMouseEvent* Event, const QPoint& PressPos, const QRect& Picture)
{
    return (Event->buttons() & Qt::LeftButton) && Picture.contains(PressPos) &&
           (Event->position().toPoint() - PressPos).manhattanLength() >= QApplication::startDragDistance();
}

} // namespace

// ---------------------------------------------------------------- the file list

bool TGraphicsFontCharsInfo::LoadImage()
{
    // An image already present is kept, so the visible pass and the background pass can both call
    // this. True means that loading was attempted, and tells the tile to repaint.
    if (!FImage.isNull())
        return false;
    FImage = WhiteThumbnail(DecodeBoundedFile(FFilename, {ThumbSize, ThumbSize}), ThumbSize);
    return true;
}

// Frees the former infos at once, so tiles must have dropped their pointers to them before this is
// called. Returns false when the folder holds no file with a known picture extension.
bool TGraphicsFontCharsInfos::CreateInfos(const QString& Folder)
{
    FInfos.clear();
    QString Base = Folder;
    if (!Base.endsWith(QLatin1Char('/')))
        Base += QLatin1Char('/');
    const QFileInfoList Entries = QDir(Base).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& Entry : Entries) {
        if (Entry.isHidden() || !Entry.isFile())
            continue;
        const QString Name = Entry.fileName();
        // The extension is compared from the last dot, dot included and in lower case: "a.b.PNG"
        // gives ".png" and is taken, a name without a dot is skipped.
        const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
        if (Dot < 0 || !PictureExtensions().contains(Name.mid(Dot).toLower()))
            continue;
        FInfos.push_back(std::make_unique<TGraphicsFontCharsInfo>(Base + Name));
    }
    // The directory was read unsorted; the order made here becomes the order of the tiles, because
    // ScanFolder uses the list index as the tile index.
    std::stable_sort(FInfos.begin(), FInfos.end(), [](const auto& A, const auto& B) {
        return A->Filename().compare(B->Filename(), Qt::CaseInsensitive) < 0;
    });
    return !FInfos.empty();
}

// Ignores case, since the name stored in a font may be spelled differently from the one the folder
// listing gives. The pointer stays owned by the list and ends with the next CreateInfos.
TGraphicsFontCharsInfo* TGraphicsFontCharsInfos::FindInfo(const QString& Filename) const
{
    for (const auto& Info : FInfos)
        if (Info->Filename().compare(Filename, Qt::CaseInsensitive) == 0)
            return Info.get();
    return nullptr;
}

TGraphicsFontCharsInfos& GraphicsFontCharsInfos()
{
    static TGraphicsFontCharsInfos Infos;
    return Infos;
}

// ---------------------------------------------------------------- file tile

TFraGraphicFontFile::TFraGraphicFontFile(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(118), ScaleDpi(154));
    setFocusPolicy(Qt::ClickFocus);
}

QRect TFraGraphicFontFile::PictureRect() const
{
    return QRect((width() - ScaleDpi(ThumbSize)) / 2, ScaleDpi(8), ScaleDpi(ThumbSize), ScaleDpi(ThumbSize));
}

// Links tile and info in both directions, so that MarkAssignedFiles can get from a file name to
// its tile. It also wipes the character mark, which is why marking has to come after all tiles
// have been filled.
void TFraGraphicFontFile::SetInfo(int32_t Index, TGraphicsFontCharsInfo* CharInfo)
{
    FChar = QChar();
    FIndex = Index;
    FCharInfo = CharInfo;
    if (CharInfo)
        CharInfo->Frame = this;
    setToolTip(CharInfo ? CharInfo->Filename() : QString());
    update();
}

void TFraGraphicFontFile::SetChar(QChar Ch)
{
    FChar = Ch;
    update();
}

void TFraGraphicFontFile::ClearInfo()
{
    // The back pointer is cleared only if it still names this tile; an info meanwhile shown by
    // another tile keeps its link.
    if (FCharInfo && FCharInfo->Frame == this)
        FCharInfo->Frame = nullptr;
    FCharInfo = nullptr;
}

bool TFraGraphicFontFile::ImageLoaded() const
{
    return FCharInfo && !FCharInfo->Image().isNull();
}

// Tests the vertical position only. A tile 154 high at Top = -100 still shows 54 rows and counts
// as visible; at Top = -154 it does not.
bool TFraGraphicFontFile::InVisibleRect() const
{
    const QWidget* Parent = parentWidget();
    if (!Parent)
        return true;
    // the tiles lie in a box scrolled inside a viewport
    const QWidget* View = Parent->parentWidget() ? Parent->parentWidget() : Parent;
    const int Top = mapTo(View, QPoint(0, 0)).y();
    return Top + height() > 0 && Top < View->height();
}

void TFraGraphicFontFile::LoadImage()
{
    if (FCharInfo && FCharInfo->LoadImage())
        update();
}

void TFraGraphicFontFile::SetSelected(bool Value)
{
    FSelected = Value;
    update();
}

// Selection wins over assignment: red for the selected tile, green for one that carries a
// character, grey otherwise.
QColor TFraGraphicFontFile::FrameColor() const
{
    if (FSelected)
        return Qt::red;
    return FChar.isNull() ? QColor(128, 128, 128) : QColor(0, 128, 0);
}

void TFraGraphicFontFile::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    DrawFrame(P, rect(), FrameColor());
    const QRect Pic = PictureRect();
    P.fillRect(Pic, Qt::white);
    if (ImageLoaded()) {
        P.drawImage(Pic, FCharInfo->Image());
    } else {
        QFont F(QStringLiteral("Arial"));
        F.setPointSize(10);
        P.setFont(F);
        P.setPen(Qt::gray);
        P.drawText(Pic, Qt::AlignCenter, QStringLiteral("?"));
    }
    P.setPen(palette().windowText().color());
    P.setFont(font());
    const QRect NameRect(ScaleDpi(4), Pic.bottom() + ScaleDpi(2), width() - ScaleDpi(8), ScaleDpi(16));
    const QString Name = FCharInfo ? QFileInfo(FCharInfo->Filename()).fileName() : QString();
    P.drawText(NameRect, Qt::AlignCenter, P.fontMetrics().elidedText(Name, Qt::ElideMiddle, NameRect.width()));
    if (!FChar.isNull()) {
        P.setFont(CharLabelFont());
        P.setPen(FrameColor());
        P.drawText(QRect(0, NameRect.bottom(), width(), height() - NameRect.bottom() - ScaleDpi(3)), Qt::AlignCenter,
                   QString(FChar));
    }
}

// Remembers where the press was, because DragStarts measures later moves from this point, and
// reports the tile so that the dialog can select it.
void TFraGraphicFontFile::mousePressEvent(QMouseEvent* Event)
{
    FPressPos = Event->position().toPoint();
    if (OnSelect)
        OnSelect(this);
}

void TFraGraphicFontFile::mouseMoveEvent(QMouseEvent* Event)
{
    if (FCharInfo && DragStarts(Event, FPressPos, PictureRect()))
        StartTileDrag(this, FCharInfo->Image());
}

// ---------------------------------------------------------------- character tile

TFraGraphicFontChar::TFraGraphicFontChar(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(116), ScaleDpi(134));
    setAcceptDrops(true);
    FBtnRemove = new TImgSpeedBtn(this);
    FBtnRemove->SetCaption(QStringLiteral("×"));
    FBtnRemove->setToolTip(QStringLiteral("Entfernt\ndie Grafik"));
    FBtnRemove->setGeometry(width() - ScaleDpi(26), ScaleDpi(5), ScaleDpi(20), ScaleDpi(20));
    FBtnRemove->hide();
    // OnChanged is called here and not in Clear, because Clear also empties the source tile of a
    // move, where Assigned on the receiving tile already reports the change.
    FBtnRemove->OnClick = [this](QObject*) {
        Clear();
        if (OnChanged)
            OnChanged(this);
    };
    UpdateColor();
}

TFraGraphicFontChar::~TFraGraphicFontChar() = default;

QRect TFraGraphicFontChar::PictureRect() const
{
    return QRect((width() - ScaleDpi(ThumbSize)) / 2, ScaleDpi(26), ScaleDpi(ThumbSize), ScaleDpi(ThumbSize));
}

void TFraGraphicFontChar::SetInfo(int32_t Index, QChar Ch)
{
    FIndex = Index;
    FChar = Ch;
    update();
}

void TFraGraphicFontChar::MakeThumbnail(const TGFCharInfo* Info)
{
    FImage = Info ? WhiteThumbnail(DecodeBounded(Info->Stream(), {ThumbSize, ThumbSize}), ThumbSize) : QImage();
}

// Shows a picture belonging to the font, or none for null, and drops any pending new picture. The
// link to the file tile is cut without touching that tile's mark. The pointer is only borrowed.
void TFraGraphicFontChar::SetCharInfo(TGFCharInfo* CharInfo)
{
    FSource = nullptr;
    FNewInfo.reset();
    FCharInfo = CharInfo;
    MakeThumbnail(CharInfo);
    FBtnRemove->setVisible(CharInfo != nullptr);
    UpdateColor();
}

// Loads the file into an info owned by this tile. FCharInfo is left as it was; the new info takes
// precedence over it until it is committed or freed.
void TFraGraphicFontChar::SetNewInfo(TGraphicsFontCharsInfo* FileInfo)
{
    FNewInfo = std::make_unique<TGFCharInfo>();
    FNewInfo->LoadPictureFile(FileInfo->Filename());
    MakeThumbnail(FNewInfo.get());
    FFrameColor = QColor(0, 128, 0);
    update();
}

// Puts the tile's state into the font in one of three ways: a new picture is marked changed and
// handed over; a tile without any picture empties a filled slot; a tile still showing the font's
// own picture leaves the slot alone. Afterwards the tile no longer owns the new info, so Execute
// resets the tiles next.
void TFraGraphicFontChar::GetNewInfo(TGraphicFont* Font)
{
    if (FNewInfo) {
        FNewInfo->SetChanged(true);
        Font->SetCharInfo(FIndex, std::move(FNewInfo));
    } else if (!FCharInfo && Font->CharInfos(FIndex)) {
        Font->SetCharInfo(FIndex, nullptr);
    }
    FImage = QImage();
}

void TFraGraphicFontChar::FreeNewInfo()
{
    FNewInfo.reset();
    FImage = QImage();
}

// Empties the tile only. The font keeps its picture until GetNewInfo sees that neither a new nor
// an old info is left. The mark on the source file tile is removed before the link to it is cut.
void TFraGraphicFontChar::Clear()
{
    FreeNewInfo();
    FCharInfo = nullptr;
    FBtnRemove->hide();
    UpdateColor();
    if (FSource)
        FSource->SetChar(QChar());
    FSource = nullptr;
}

QString TFraGraphicFontChar::CurrentFilename() const
{
    if (FNewInfo)
        return FNewInfo->Filename();
    return FCharInfo ? FCharInfo->Filename() : QString();
}

// Grey means no picture, green that its file exists under the folder in FolderShown(), blue that
// it comes from elsewhere or its file is gone. ScanFolder stores the folder with a closing slash,
// so "/pics/" does not match "/pics2/a.png".
void TFraGraphicFontChar::UpdateColor()
{
    if (!HasPicture()) {
        FFrameColor = QColor(128, 128, 128);
    } else {
        const QString Name = CurrentFilename();
        const QString& Folder = TDlgGraphicsFontChars::FolderShown();
        const bool Here = !Folder.isEmpty() && Name.startsWith(Folder) && QFileInfo(Name).isFile();
        FFrameColor = Here ? QColor(0, 128, 0) : QColor(0, 0, 255);
    }
    update();
}

// Any file tile is accepted, but a character tile only if it is not this one; dropping a tile on
// itself would empty the source after the move. A null source fails both casts.
bool TFraGraphicFontChar::AcceptsDrop(QWidget* Source) const
{
    return dynamic_cast<TFraGraphicFontFile*>(Source) || (dynamic_cast<TFraGraphicFontChar*>(Source) && Source != this);
}

void TFraGraphicFontChar::Assigned()
{
    FBtnRemove->show();
    update();
    if (OnChanged)
        OnChanged(this);
}

// Assigns the picture of a file tile, or moves the one of another character tile here. Returns
// false, with nothing changed, when the source is unsuitable or the user declines. Dropping passes
// Ask as true; typing a character passes false and replaces without a question.
bool TFraGraphicFontChar::DropTile(QWidget* Source, bool Ask)
{
    if (!AcceptsDrop(Source))
        return false;
    // a file that is no picture would give the font a slot it cannot draw
    if (auto* File = dynamic_cast<TFraGraphicFontFile*>(Source);
        File && (!File->CharInfo() || DecodeBoundedFile(File->CharInfo()->Filename(), {8, 8}).Image.isNull()))
        return false;
    if (Ask && HasPicture() && OnDropAccept) {
        // Starts as false, so a handler that leaves it untouched refuses the drop. With no handler
        // set, the picture is replaced without asking.
        bool Accept = false;
        OnDropAccept(this, FChar, Accept);
        if (!Accept)
            return false;
    }
    // The file tile that supplied the former picture loses its mark first. If it is also the new
    // source, SetChar below marks it again.
    if (FSource)
        FSource->SetChar(QChar());
    FSource = nullptr;
    if (auto* File = dynamic_cast<TFraGraphicFontFile*>(Source)) {
        SetNewInfo(File->CharInfo());
        File->SetChar(FChar);
        FSource = File;
    } else {
        auto* From = static_cast<TFraGraphicFontChar*>(Source);
        FreeNewInfo();
        FSource = From->FSource;
        // The source gives up its link before From->Clear(), which would otherwise wipe the mark
        // just set on the file tile.
        From->FSource = nullptr;
        if (FSource)
            FSource->SetChar(FChar);
        // A pending picture is moved over; one that belongs to the font gets a new info made from
        // it. This must come before From->Clear(), which sets From->FCharInfo to null.
        FNewInfo = From->FNewInfo ? std::move(From->FNewInfo) : std::make_unique<TGFCharInfo>(From->FCharInfo);
        From->Clear();
        MakeThumbnail(FNewInfo.get());
        UpdateColor();
    }
    Assigned();
    return true;
}

void TFraGraphicFontChar::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    DrawFrame(P, rect(), FFrameColor);
    P.setFont(CharLabelFont());
    P.setPen(palette().windowText().color());
    P.drawText(QRect(ScaleDpi(8), ScaleDpi(4), ScaleDpi(40), ScaleDpi(20)), Qt::AlignLeft | Qt::AlignVCenter,
               QString(FChar));
    const QRect Pic = PictureRect();
    P.fillRect(Pic, Qt::white);
    if (!FImage.isNull()) {
        P.drawImage(Pic, FImage);
    } else {
        QFont F(QStringLiteral("Arial"));
        F.setPixelSize(60);
        P.setFont(F);
        P.setPen(Qt::gray);
        P.drawText(Pic, Qt::AlignCenter, QString(FChar));
    }
}

void TFraGraphicFontChar::mousePressEvent(QMouseEvent* Event)
{
    FPressPos = Event->position().toPoint();
}

void TFraGraphicFontChar::mouseMoveEvent(QMouseEvent* Event)
{
    if (HasPicture() && DragStarts(Event, FPressPos, PictureRect()))
        StartTileDrag(this, FImage);
}

void TFraGraphicFontChar::dragEnterEvent(QDragEnterEvent* Event)
{
    // Qt delivers a drop only if the enter event was accepted, so unsuitable sources are turned
    // away here already.
    if (AcceptsDrop(TileOf(Event->mimeData())))
        Event->acceptProposedAction();
}

void TFraGraphicFontChar::dropEvent(QDropEvent* Event)
{
    QWidget* Source = TileOf(Event->mimeData());
    if (!AcceptsDrop(Source))
        return;
    Event->acceptProposedAction();
    DropTile(Source, true);
}

// ---------------------------------------------------------------- the dialog

std::function<int32_t(TDlgGraphicsFontChars*)> TDlgGraphicsFontChars::RunModal = [](TDlgGraphicsFontChars* Form) {
    return Form->exec();
};
// Both hooks are empty unless set from outside, and Execute tests them before use. Without them
// the dialog neither restores nor stores a folder.
std::function<QString()> TDlgGraphicsFontChars::ReadFolder;
std::function<void(const QString&)> TDlgGraphicsFontChars::WriteFolder;

namespace {

std::unique_ptr<TDlgGraphicsFontChars>& InstanceSlot()
{
    static std::unique_ptr<TDlgGraphicsFontChars> Slot;
    return Slot;
}

} // namespace

QString& TDlgGraphicsFontChars::FolderShown()
{
    static QString Folder;
    return Folder;
}

// Creates the dialog on first use and again after FreeInstance, so a reference taken earlier must
// not be kept across that call.
TDlgGraphicsFontChars& TDlgGraphicsFontChars::Instance()
{
    if (!InstanceSlot())
        InstanceSlot() = std::make_unique<TDlgGraphicsFontChars>();
    return *InstanceSlot();
}

void TDlgGraphicsFontChars::FreeInstance()
{
    InstanceSlot().reset();
}

TDlgGraphicsFontChars::TDlgGraphicsFontChars(QWidget* AParent, TTimerClock* Clock) : QDialog(AParent)
{
    setWindowTitle(QStringLiteral("Grafiken zuordnen:"));
    setProperty("HelpContext", HelpCtx::GrafikenZuordnen);
    const int Extra = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    resize(ScaleDpi(945) + Extra, ScaleDpi(653));

    DirTreeView = new TDirTreeView(this);
    DirTreeView->setGeometry(ScaleDpi(8), ScaleDpi(8), ScaleDpi(220), ScaleDpi(300));

    const int FileTileW = ScaleDpi(118), FileTileH = ScaleDpi(154);
    SBFiles = new QScrollArea(this);
    SBFiles->setGeometry(ScaleDpi(236), ScaleDpi(8), FileTileW * 6 + Extra + 4, ScaleDpi(300));
    FFilesBox = new QWidget;
    FFilesBox->resize(FileTileW * 6, FileTileH);
    SBFiles->setWidget(FFilesBox);

    const int CharTileW = ScaleDpi(116), CharTileH = ScaleDpi(134);
    SBChars = new QScrollArea(this);
    SBChars->setGeometry(ScaleDpi(8), ScaleDpi(316), CharTileW * 8 + ScaleDpi(8) + Extra + 4, ScaleDpi(290));
    auto* CharsBox = new QWidget;
    // Adding 7 before dividing rounds up to full rows of eight: 20 characters would give 27 / 8 =
    // 3 rows.
    CharsBox->resize(CharTileW * 8 + ScaleDpi(8), CharTileH * ((GraphicFontCharCount + 7) / 8) + ScaleDpi(8));
    SBChars->setWidget(CharsBox);

    DlgReplace = new TExtDialog(this);
    DlgReplace->Title = QStringLiteral("Warnung!");
    DlgReplace->DialogType = mtWarning;
    DlgReplace->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgReplace->SetBtnDefault(2);
    DlgReplace->Info = {QStringLiteral("Für das Zeichen \"%s\" gibt es bereits eine Grafik!"), QString(),
                        QStringLiteral("Soll die vorhandene Grafik ersetzt werden?")};
    DlgDiscard = new TExtDialog(this);
    DlgDiscard->Title = QStringLiteral("Verwerfen?");
    DlgDiscard->DialogType = mtConfirmation;
    DlgDiscard->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgDiscard->SetBtnDefault(2);
    DlgDiscard->Info = {QStringLiteral("Wollen Sie alle Änderungen wirklich verwerfen?")};

    for (int32_t i = 0; i < GraphicFontCharCount; ++i) {
        auto* Tile = new TFraGraphicFontChar(CharsBox);
        Tile->move(CharTileW * (i % 8) + ScaleDpi(4), CharTileH * (i / 8) + ScaleDpi(4));
        Tile->SetInfo(i, QChar(GraphicFontChars[size_t(i)]));
        // The tiles are made before the buttons. That works because the callback reads
        // BtnUebernehmen through this when a change is reported, not while the constructor sets it
        // up.
        Tile->OnChanged = [this](QObject*) {
            FChanged = true;
            BtnUebernehmen->setEnabled(true);
        };
        Tile->OnDropAccept = [this](QObject*, QChar Ch, bool& Accept) {
            TExtDialog* D = DlgReplace;
            QStringList Info = {QStringLiteral("Für das Zeichen \"%1\" gibt es bereits eine Grafik!").arg(Ch), QString(),
                                QStringLiteral("Soll die vorhandene Grafik ersetzt werden?")};
            // Puts the text with the actual character into the dialog for this one question; the
            // second swap restores the template.
            std::swap(D->Info, Info);
            Accept = AskGraphicFontDialog(D) == mrDlgYes;
            std::swap(D->Info, Info);
        };
        FCharFrames.push_back(Tile);
    }

    const int ButtonY = height() - ScaleDpi(38);
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), this);
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    int X = width() - ScaleDpi(3 * 110 + 8);
    for (QPushButton* B : {BtnUebernehmen, BtnVerwerfen, BtnHilfe}) {
        B->setGeometry(X, ButtonY, ScaleDpi(100), ScaleDpi(28));
        X += ScaleDpi(110);
    }
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        StopLoading();
        done(mrDlgOk);
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] {
        if (Discard())
            done(mrDlgCancel);
    });
    connect(BtnHilfe, &QPushButton::clicked, this, [] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(HelpCtx::GrafikenZuordnen);
    });

    FTimer = (Clock ? *Clock : SystemTimerClock()).CreateTimer();
    FTimer->OnTimer = [this] { BackgroundLoad(); };
    // Scrolling stops both kinds of loading at once. The restart is queued, so it runs after the
    // scroll signal has been handled and the tiles have their new positions.
    const auto Scrolled = [this] {
        StopLoading();
        QMetaObject::invokeMethod(this, [this] { ScrollStopped(); }, Qt::QueuedConnection);
    };
    connect(SBFiles->verticalScrollBar(), &QScrollBar::valueChanged, this, Scrolled);
    connect(SBFiles->horizontalScrollBar(), &QScrollBar::valueChanged, this, Scrolled);
    DirTreeView->OnChange = [this] { FolderChanged(); };
}

// The file infos outlive the dialog, so FreeFileFrames has to clear their back pointers while the
// tiles still exist.
TDlgGraphicsFontChars::~TDlgGraphicsFontChars()
{
    StopLoading();
    FreeFileFrames();
}

void TDlgGraphicsFontChars::FreeFileFrames()
{
    for (TFraGraphicFontFile* Tile : FFileFrames) {
        Tile->ClearInfo();
        delete Tile;
    }
    FFileFrames.clear();
    FSelIndex = -1;
}

// Runs one whole session on the font. The character tiles borrow infos from it, so the font must
// stay alive until this returns. Changes reach it only when the result is mrDlgOk; returns true in
// that case.
bool TDlgGraphicsFontChars::Execute(TGraphicFont* GraphicFont)
{
    FGraphicFont = GraphicFont;
    FSelIndex = -1;
    FClosing = false;
    const QString Remembered = ReadFolder ? ReadFolder() : QString();
    // The dialog is still hidden here, so FolderChanged ignores this change of folder. The scan is
    // queued separately below and also happens when no folder was remembered.
    if (!Remembered.isEmpty() && QFileInfo(Remembered).isDir())
        DirTreeView->SetDirectory(Remembered);
    for (TFraGraphicFontChar* Tile : FCharFrames)
        Tile->SetCharInfo(GraphicFont ? GraphicFont->CharInfos(Tile->Index()) : nullptr);
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(this, [this] { ScanFolder(); }, Qt::QueuedConnection);
    BtnUebernehmen->setEnabled(false);
    FChanged = false;
    // The filter sits on the application because key events go to whichever child has the focus.
    // It is removed right after the modal run.
    qApp->installEventFilter(this);
    const int32_t Result = RunModal(this);
    qApp->removeEventFilter(this);
    // Set before anything is freed: scans and scroll restarts still waiting in the queue check
    // this flag and return without touching the tiles.
    FClosing = true;
    StopLoading();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    if (Result == mrDlgOk && GraphicFont)
        CommitNewInfos();
    else
        for (TFraGraphicFontChar* Tile : FCharFrames)
            Tile->FreeNewInfo();
    // Must come before FreeFileFrames, since it cuts the links from the character tiles to the
    // file tiles, and before the font leaves the caller's hands, since it drops the borrowed
    // infos.
    for (TFraGraphicFontChar* Tile : FCharFrames)
        Tile->SetCharInfo(nullptr);
    const QString Shown = DirTreeView->Directory();
    // The folder is written only if it differs from the stored one. With no ReadFolder to compare
    // against, any non-empty folder is written.
    if (WriteFolder && !Shown.isEmpty() && (!ReadFolder || ReadFolder() != Shown))
        WriteFolder(Shown);
    FreeFileFrames();
    FGraphicFont = nullptr;
    QGuiApplication::restoreOverrideCursor();
    return Result == mrDlgOk;
}

// Ends all loading: FReload breaks the loop in LoadVisibleImages, an index at the end stops the
// one in BackgroundLoad, and the timer no longer starts a new one. The loops notice it when their
// processEvents call returns.
void TDlgGraphicsFontChars::StopLoading()
{
    FReload = true;
    FLoadIndex = int32_t(FFileFrames.size());
    if (FTimer)
        FTimer->Stop();
}

// Rebuilds the file tiles for the current folder, reusing existing ones. The order matters: detach
// tiles, replace the infos, fit the number of tiles, fill them, then mark and load.
void TDlgGraphicsFontChars::ScanFolder()
{
    if (FClosing)
        return;
    for (TFraGraphicFontChar* Tile : FCharFrames)
        Tile->UpdateColor();
    QCoreApplication::processEvents();
    QString Folder = DirTreeView->Directory();
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    FolderShown() = Folder;
    if (FSelIndex >= 0 && FSelIndex < int32_t(FFileFrames.size()))
        FFileFrames[size_t(FSelIndex)]->SetSelected(false);
    FSelIndex = -1;
    SBFiles->verticalScrollBar()->setValue(0);
    // CreateInfos destroys the infos these tiles point to, so every tile lets go first. For the
    // same reason the surplus tiles below can be deleted without a further ClearInfo.
    for (TFraGraphicFontFile* Tile : FFileFrames)
        Tile->ClearInfo();
    TGraphicsFontCharsInfos& Infos = GraphicsFontCharsInfos();
    if (Folder.isEmpty() || !Infos.CreateInfos(Folder)) {
        Infos.Clear();
        FreeFileFrames();
        return;
    }
    TFrmStatus Status(this);
    Status.ShowStatus(QStringLiteral("Durchsuchen von \"") + DirTreeView->Directory() + QStringLiteral("\" ..."),
                      Infos.Count());
    while (int32_t(FFileFrames.size()) > Infos.Count()) {
        delete FFileFrames.back();
        FFileFrames.pop_back();
    }
    const int TileW = ScaleDpi(118), TileH = ScaleDpi(154);
    for (int32_t i = 0; i < Infos.Count(); ++i) {
        if (i >= int32_t(FFileFrames.size())) {
            auto* Tile = new TFraGraphicFontFile(FFilesBox);
            Tile->setObjectName(QStringLiteral("FraGraphicFontFile") + QString::number(i));
            Tile->move(TileW * (i % 6), TileH * (i / 6));
            Tile->OnSelect = [this](TFraGraphicFontFile* T) { SelectFile(T); };
            Tile->show();
            FFileFrames.push_back(Tile);
        }
        FFileFrames[size_t(i)]->SetInfo(i, Infos.Items(i));
        Status.OneStep();
    }
    Status.Hide(true);
    // Rounds up to full rows of six: 13 files give (13 + 5) / 6 = 3 rows.
    FFilesBox->resize(TileW * 6, TileH * ((Infos.Count() + 5) / 6));
    FFilesBox->update();
    QCoreApplication::processEvents();
    // Events handled just above may have ended the dialog, so the flag is tested again before
    // loading starts.
    if (FClosing)
        return;
    MarkAssignedFiles();
    LoadVisibleImages();
    // FReload is true here if a scroll or folder change interrupted the visible pass; this call
    // then leaves the background pass unstarted.
    if (!FReload) {
        FLoadIndex = 0;
        FTimer->Start(200);
    }
}

// Writes each character onto the tile of the file its picture came from, if that file is listed.
// When several characters use the same file, the last one in tile order is shown.
void TDlgGraphicsFontChars::MarkAssignedFiles()
{
    for (TFraGraphicFontChar* Tile : FCharFrames) {
        const QString Name = Tile->CurrentFilename();
        if (Name.isEmpty())
            continue;
        if (TGraphicsFontCharsInfo* Info = GraphicsFontCharsInfos().FindInfo(Name); Info && Info->Frame)
            Info->Frame->SetChar(Tile->Char());
    }
}

// Handles events after each visible tile, so thumbnails appear one by one and the user can scroll
// meanwhile. That may call StopLoading, hence the test of FReload in every round.
void TDlgGraphicsFontChars::LoadVisibleImages()
{
    FReload = false;
    for (size_t i = 0; i < FFileFrames.size() && !FReload; ++i) {
        if (FFileFrames[i]->InVisibleRect()) {
            FFileFrames[i]->LoadImage();
            QCoreApplication::processEvents();
        }
    }
}

void TDlgGraphicsFontChars::BackgroundLoad()
{
    // Makes the timer fire once per start; the loop below does the whole job in one go.
    FTimer->Stop();
    // Index and tile count are read anew each round, because the events handled inside the loop
    // can change both. The index moves on before loading, so a picture that cannot be decoded is
    // not tried again in this pass.
    while (FLoadIndex < int32_t(FFileFrames.size())) {
        TFraGraphicFontFile* Tile = FFileFrames[size_t(FLoadIndex++)];
        if (!Tile->ImageLoaded()) {
            Tile->LoadImage();
            QCoreApplication::processEvents();
        }
    }
}

void TDlgGraphicsFontChars::ScrollStopped()
{
    if (FClosing)
        return;
    QCoreApplication::processEvents();
    LoadVisibleImages();
    if (!FReload) {
        FLoadIndex = 0;
        FTimer->Start(200);
    }
}

void TDlgGraphicsFontChars::FolderChanged()
{
    if (!isVisible() || FClosing)
        return;
    StopLoading();
    QCoreApplication::processEvents();
    // Queued so that the tree's change callback returns before the tiles are rebuilt.
    QMetaObject::invokeMethod(this, [this] { ScanFolder(); }, Qt::QueuedConnection);
}

void TDlgGraphicsFontChars::SelectFile(TFraGraphicFontFile* Tile)
{
    if (FSelIndex >= 0 && FSelIndex < int32_t(FFileFrames.size()))
        FFileFrames[size_t(FSelIndex)]->SetSelected(false);
    Tile->SetSelected(true);
    FSelIndex = Tile->Index();
    // Takes the focus away from the folder tree, so the next key typed arrives at this tile, where
    // eventFilter turns it into an assignment.
    Tile->setFocus();
}

// Assigns the selected file to the tile whose character equals Ch exactly, case included. Without
// a selected file or a matching tile nothing happens.
void TDlgGraphicsFontChars::TypeChar(QChar Ch)
{
    if (FSelIndex < 0 || FSelIndex >= int32_t(FFileFrames.size()))
        return;
    const auto It = std::find_if(FCharFrames.begin(), FCharFrames.end(),
                                 [Ch](const TFraGraphicFontChar* T) { return T->Char() == Ch; });
    if (It == FCharFrames.end())
        return;
    (*It)->DropTile(FFileFrames[size_t(FSelIndex)], false);
    SBChars->ensureWidgetVisible(*It);
}

// Asks only if something was changed; true means the dialog may close. Loading goes on if the user
// decides to stay.
bool TDlgGraphicsFontChars::Discard()
{
    if (FChanged && AskGraphicFontDialog(DlgDiscard) != mrDlgYes)
        return false;
    StopLoading();
    return true;
}

// Needs a font; Execute calls it only when it was given one.
void TDlgGraphicsFontChars::CommitNewInfos()
{
    for (TFraGraphicFontChar* Tile : FCharFrames)
        Tile->GetNewInfo(FGraphicFont);
}

bool TDlgGraphicsFontChars::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && FSelIndex >= 0) {
        // a key travels up the parents; it counts once, at the widget that has the focus
        auto* W = qobject_cast<QWidget*>(Watched);
        QWidget* Focus = QApplication::focusWidget();
        // With no focus widget the dialog itself counts. isAncestorOf keeps out keys typed in
        // other windows, such as a message box on top.
        if (W && (W == Focus || (!Focus && W == this)) && (W == this || isAncestorOf(W))) {
            const QString Text = static_cast<QKeyEvent*>(Event)->text();
            // Keys that give no text, such as Shift alone, are skipped. The event is not
            // swallowed, so the focused widget still receives it.
            if (Text.size() == 1)
                TypeChar(Text.front());
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TDlgGraphicsFontChars::closeEvent(QCloseEvent* Event)
{
    if (!Discard()) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}
