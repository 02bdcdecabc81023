/*
 * Edits fonts whose characters are pictures. The list dialog shows the fonts of the pool and opens
 * the editor on a new font or the selected one. The editor copies the font into a grid of cells,
 * one per character, and writes the cells back when the user saves. A cell keeps the encoded
 * picture with three percentages, turns these into pixel lines, lets the mouse drag the lines and
 * computes the percentages back. While an editor runs it is registered as the current one, and
 * cells reach it to spread several files or to ask before a removal.
 */
#include "text/ui/DlgGraphicFonts.h"

#include "foundation/Basics.h"
#include "foundation/FileStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/BildSchritte.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/ClipboardFormats.h"
#include "platform/win/OpenFileDialog.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "text/GraphicFonts.h"
#include "text/GraphicFontsLock.h"
#include "text/ui/DlgGraphicsFontChars.h"
#include "text/ui/GraphicFontDlg.h"
#include "text/ui/GraphicFontPictures.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QStandardPaths>
#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Labels and patterns alternate, separated by "|". ChoosePictures converts this form for Qt's file
// dialog.
const QString& PictureFilter()
{
    static const QString Filter = QStringLiteral(
        "Alle (*.tif;*.png;*.jpg;*.jpeg;*.bmp;*.emf;*.wmf)|*.tif;*.zub;*.png;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
        "Tag Image File Format (*.tif)|*.tif|Portable Network Graphics (*.png)|*.png|JPEG-Grafikdatei (*.jpg)|*.jpg|"
        "JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Erweiterte Metadateien (*.emf)|*.emf|"
        "Metadateien (*.wmf)|*.wmf");
    return Filter;
}

// The folder last used in a cell's file dialog.
TDlgGraphicFonts*& CurrentEditor()
{
    // Handed out by reference, so that Execute can store the running editor here and put the
    // previous value back afterwards. Null while no editor runs.
    static TDlgGraphicFonts* Editor = nullptr;
    return Editor;
}

int32_t Round(double Value)
{
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return int32_t(std::nearbyint(Value));
}

// Exclusive right and bottom, as the lines are computed with.
int32_t RightOf(const QRect& R)
{
    // QRect::right() would be one less: x 10 with width 100 gives 110 here, but 109 there.
    return R.x() + R.width();
}
int32_t BottomOf(const QRect& R)
{
    return R.y() + R.height();
}

// Both corners belong to the rectangle, so from 0 to 9 it is ten pixels wide.
QRect Between(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    return QRect(QPoint(X1, Y1), QPoint(X2, Y2));
}

// Info may contain "%s" as a place for AskWith to fill. Without YesNo the buttons stay as
// TExtDialog sets them up.
TExtDialog* MakeDialog(QObject* Owner, const QString& Title, TMsgDlgType Type, const QStringList& Info, bool YesNo)
{
    auto* D = new TExtDialog(Owner);
    D->Title = Title;
    D->DialogType = Type;
    D->Info = Info;
    if (YesNo) {
        D->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
        D->SetBtnDefault(2);
    }
    return D;
}

// Info with "%s" filled in, for one showing.
int32_t AskWith(TExtDialog* D, const QString& Arg)
{
    // The dialog is shown again later, so its lines are kept and put back. Otherwise no "%s" would
    // be left and the second showing would repeat the first argument.
    QStringList Info = D->Info;
    for (QString& Line : D->Info)
        Line.replace(QStringLiteral("%s"), Arg);
    const int32_t Result = AskGraphicFontDialog(D);
    D->Info = Info;
    return Result;
}

// Judges by the extension alone, so "A.PNG" passes. Whether the content is a picture is found out
// in LoadImage.
bool TakenPicture(const QString& Name)
{
    static const QStringList Ends = {".wmf", ".emf", ".png", ".jpg", ".jpeg", ".bmp", ".tif"};
    return std::any_of(Ends.begin(), Ends.end(), [&Name](const QString& E) { return Name.endsWith(E, Qt::CaseInsensitive); });
}

// A plain base name: not empty, no folder part, no "..", no control characters.
bool PlainFontName(const QString& Name)
{
    // A name of blanks counts as empty, and ".." is refused anywhere, so "a..b" fails too.
    if (Name.trimmed().isEmpty() || Name.contains(QLatin1Char('/')) || Name.contains(QLatin1Char('\\')) ||
        Name.contains(QStringLiteral("..")))
        return false;
    return std::none_of(Name.begin(), Name.end(), [](QChar C) { return C.unicode() < 32 || C.unicode() == 127; });
}

// The paint box of a cell, painting and handling the mouse through the cell.
class TCellBox : public QWidget
{
public:
    // Tracking delivers moves without a pressed button. BoxMouseMove needs them, because it picks
    // the handle under the pointer while hovering.
    explicit TCellBox(TFraGraphicsFonts* Cell) : QWidget(Cell), FCell(Cell) { setMouseTracking(true); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        FCell->PaintBoxPaint(P);
    }
    void mousePressEvent(QMouseEvent* E) override
    {
        if (E->button() == Qt::LeftButton)
            FCell->BoxMouseDown(E->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* E) override
    {
        // The cell handles the move first, since that settles the slider from which the cursor
        // shape is chosen.
        FCell->BoxMouseMove(E->position().toPoint(), E->buttons());
        switch (FCell->Slider()) {
        case fgfsBaseL:
        case fgfsBaseR:
            setCursor(Qt::SplitVCursor);
            break;
        case fgfsLeft:
        case fgfsRight:
            setCursor(Qt::SplitHCursor);
            break;
        default:
            unsetCursor();
        }
    }

private:
    // Also the parent widget, which deletes this box; the box does not own it.
    TFraGraphicsFonts* FCell;
};

} // namespace

// ---------------------------------------------------------------- cell

TFraGraphicsFonts::TFraGraphicsFonts(QWidget* AOwner) : QWidget(AOwner)
{
    resize(ScaleDpi(142), ScaleDpi(142));
    setAcceptDrops(true);
    FLChar = new QLabel(this);
    FLChar->setGeometry(ScaleDpi(4), ScaleDpi(6), ScaleDpi(80), ScaleDpi(20));
    FBtnLoad = new TImgSpeedBtn(this);
    FBtnLoad->SetCaption(QStringLiteral("…"));
    FBtnLoad->setToolTip(QStringLiteral("Grafik laden ..."));
    FBtnLoad->setGeometry(ScaleDpi(92), ScaleDpi(4), ScaleDpi(22), ScaleDpi(22));
    FBtnLoad->OnClick = [this](QObject*) { LoadClick(); };
    FBtnRemove = new TImgSpeedBtn(this);
    FBtnRemove->SetCaption(QStringLiteral("×"));
    FBtnRemove->setToolTip(QStringLiteral("Grafik entfernen"));
    FBtnRemove->setGeometry(ScaleDpi(116), ScaleDpi(4), ScaleDpi(22), ScaleDpi(22));
    FBtnRemove->OnClick = [this](QObject*) { RemoveClick(); };
    FBtnRemove->setEnabled(false);
    FPaintBox = new TCellBox(this);
    FPaintBox->setGeometry(ScaleDpi(4), ScaleDpi(32), ScaleDpi(134), ScaleDpi(105));
    // Comes last, because the rectangles are derived from the size of FPaintBox.
    UpdateImgRect();
}

// Index must be a valid position in GraphicFontChars, which is accessed without a check.
void TFraGraphicsFonts::SetIndex(int32_t Index)
{
    FIndex = Index;
    FLChar->setText(QStringLiteral("Zeichen: ") + QChar(GraphicFontChars[size_t(Index)]));
    FPaintBox->update();
}

// Decodes FStream no larger than the drawing area needs, with at least one pixel each way.
// FOutRect must therefore be set before. The original size is kept apart from the image, because
// UpdateImgRect fits the picture by it.
void TFraGraphicsFonts::Decode()
{
    const TBoundedPicture Picture = DecodeBounded(FStream, FOutRect.size().expandedTo({1, 1}));
    FImage = Picture.Image;
    FOriginal = Picture.Original;
}

// Takes over the stored values of one character; null empties the cell. The lines are not stored
// in CharInfo but follow from its percentages.
void TFraGraphicsFonts::SetCharInfo(const TGFCharInfo* CharInfo)
{
    if (CharInfo) {
        FChanged = CharInfo->Changed();
        FFilename = CharInfo->Filename();
        FBaseLine = CharInfo->BaseLine();
        FLOffset = CharInfo->LOffset();
        FROffset = CharInfo->ROffset();
        FStream = CharInfo->Stream();
        if (!FStream.isEmpty())
            Decode();
        FBtnRemove->setEnabled(true);
    } else {
        FBLine = FLLine = FRLine = 0;
        FBaseLine = FLOffset = FROffset = 0;
        FStream.clear();
        FImage = QImage();
        FOriginal = QSize();
        FFilename.clear();
        FBtnRemove->setEnabled(false);
        FChanged = false;
    }
    // Needed after either branch: it fits the picture rectangle anew and places the lines and
    // handles from the percentages.
    UpdateImgRect();
    FPaintBox->update();
}

// Percentage of the picture height, measured upwards from the bottom edge. With the top at 0, the
// bottom at 200 and the line at 150 it is 25. A picture area without height gives 0 instead of a
// division by zero.
float TFraGraphicsFonts::StoredBaseLine() const
{
    const int32_t H = BottomOf(FImgRect) - FImgRect.y();
    return H > 0 ? float(BottomOf(FImgRect) - FBLine) * 100.f / float(H) : 0.f;
}

// Measured from the left edge inwards: a picture from 10 to 110 with the line at 35 gives 25.
float TFraGraphicsFonts::StoredLOffset() const
{
    const int32_t W = RightOf(FImgRect) - FImgRect.x();
    return W > 0 ? float(FLLine - FImgRect.x()) * 100.f / float(W) : 0.f;
}

// Measured from the right edge inwards: a picture from 10 to 110 with the line at 100 gives 10.
float TFraGraphicsFonts::StoredROffset() const
{
    const int32_t W = RightOf(FImgRect) - FImgRect.x();
    return W > 0 ? float(RightOf(FImgRect) - FRLine) * 100.f / float(W) : 0.f;
}

// The way back from SetCharInfo. A cell without a picture clears the font's entry, an existing
// entry is updated in place, and a missing one is created.
void TFraGraphicsFonts::GetCharInfo(TGraphicFont* Font) const
{
    if (!HasPicture()) {
        Font->SetCharInfo(FIndex, nullptr);
        return;
    }
    TGFCharInfo* Info = Font->CharInfos(FIndex);
    if (!Info) {
        auto Made = std::make_unique<TGFCharInfo>();
        // The pointer is taken before ownership moves to the font. The setters below write through
        // it, so they rely on the font keeping this very object.
        Info = Made.get();
        Font->SetCharInfo(FIndex, std::move(Made));
    }
    // Comparing the bytes first leaves the stored stream alone when only the lines have moved.
    if (Info->Stream() != FStream)
        Info->SetStream(FStream);
    Info->SetFilename(FFilename);
    // The percentages come from the lines as displayed, so UpdateImgRect must have run since the
    // last change of the picture.
    Info->SetBaseLine(StoredBaseLine());
    Info->SetLOffset(StoredLOffset());
    Info->SetROffset(StoredROffset());
    Info->SetChanged(FChanged);
}

// Returns false for a file that cannot be read or decoded, and then the cell keeps its former
// picture.
bool TFraGraphicsFonts::LoadImage(const QString& Filename)
{
    QFile File(Filename);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Bytes = File.readAll();
    // A trial decode at a small size, made before any member is touched.
    if (DecodeBounded(Bytes, {8, 8}).Image.isNull())
        return false;
    FStream = Bytes;
    Decode();
    FFilename = Filename;
    // A new picture starts with the lines on its edges: the base line at the bottom, the others at
    // the left and right.
    FBaseLine = FLOffset = FROffset = 0;
    UpdateImgRect();
    FPaintBox->update();
    FChanged = true;
    FBtnRemove->setEnabled(true);
    return true;
}

void TFraGraphicsFonts::RemovePicture()
{
    FStream.clear();
    FImage = QImage();
    FOriginal = QSize();
    FBLine = FLLine = FRLine = 0;
    FBtnRemove->setEnabled(false);
    UpdateImgRect();
    FPaintBox->update();
}

// Percentages go in and the lines follow. It neither repaints the cell nor marks it as changed.
void TFraGraphicsFonts::SetPercents(float BaseLine, float LOffset, float ROffset)
{
    FBaseLine = BaseLine;
    FLOffset = LOffset;
    FROffset = ROffset;
    UpdateImgRect();
}

// The one place where the rectangles, lines and handles are computed. It must run after each
// change of the picture, the percentages or the box size.
void TFraGraphicsFonts::UpdateImgRect()
{
    const QRect Client = FPaintBox->rect();
    // Leaves ten pixels free at the left, right and bottom for the handles. A box of 134 by 105
    // gives an area of 114 by 95.
    FOutRect = QRect(10, 0, Client.width() - 20, Client.height() - 10);
    FImgRect = HasPicture() ? FitAspect(FOriginal, FOutRect) : FOutRect;
    const int32_t L = FImgRect.x(), T = FImgRect.y(), R = RightOf(FImgRect), B = BottomOf(FImgRect);
    // With the top at 0, the bottom at 95 and a base line of 20 percent, 19 pixels are taken off
    // and the line lies at 76.
    FBLine = B - Round((B - T) * double(FBaseLine) / 100);
    FLLine = L + Round((R - L) * double(FLOffset) / 100);
    FRLine = R - Round((R - L) * double(FROffset) / 100);
    // The handles lie outside the picture, in the free margin. Each is ten pixels long and reaches
    // four pixels to both sides of its line.
    FBSliderL = Between(L - 10, FBLine - 4, L - 1, FBLine + 4);
    FBSliderR = Between(R + 1, FBLine - 4, R + 10, FBLine + 4);
    FLSlider = Between(FLLine - 4, B + 1, FLLine + 4, B + 10);
    FRSlider = Between(FRLine - 4, B + 1, FRLine + 4, B + 10);
}

// The handle was already chosen by the move before the press. FDelta keeps the distance from the
// pointer to the line, so the line does not jump when grabbed: pressed at 79 with the line at 76
// it is 3, and moving to 70 puts the line at 67.
void TFraGraphicsFonts::BoxMouseDown(const QPoint& P)
{
    switch (FSlider) {
    case fgfsBaseL:
    case fgfsBaseR:
        FDelta = P.y() - FBLine;
        break;
    case fgfsLeft:
        FDelta = P.x() - FLLine;
        break;
    case fgfsRight:
        FDelta = P.x() - FRLine;
        break;
    default:
        break;
    }
}

// Without a button the move only finds the handle under the pointer. With the left button down it
// drags the handle found before, even when the pointer has left it.
void TFraGraphicsFonts::BoxMouseMove(const QPoint& P, Qt::MouseButtons Buttons)
{
    if (Buttons == Qt::NoButton) {
        FSlider = fgfsNone;
        if (!HasPicture())
            return;
        // The first hit wins, so where handles overlap the base line goes before the side lines,
        // and left before right.
        if (FBSliderL.contains(P))
            FSlider = fgfsBaseL;
        else if (FBSliderR.contains(P))
            FSlider = fgfsBaseR;
        else if (FLSlider.contains(P))
            FSlider = fgfsLeft;
        else if (FRSlider.contains(P))
            FSlider = fgfsRight;
        return;
    }
    if (!(Buttons & Qt::LeftButton) || FSlider == fgfsNone)
        return;
    const int32_t L = FImgRect.x(), T = FImgRect.y(), R = RightOf(FImgRect), B = BottomOf(FImgRect);
    switch (FSlider) {
    case fgfsBaseL:
    case fgfsBaseR:
        // The base line stays in the lower half of the picture. The side lines below are each held
        // to their own half, so they cannot cross.
        FBLine = std::clamp(P.y() - FDelta, (T + B) / 2, B);
        break;
    case fgfsLeft:
        FLLine = std::clamp(P.x() - FDelta, L, (L + R) / 2);
        break;
    case fgfsRight:
        FRLine = std::clamp(P.x() - FDelta, (L + R) / 2, R);
        break;
    default:
        break;
    }
    // the handles follow their lines
    FBaseLine = StoredBaseLine();
    FLOffset = StoredLOffset();
    FROffset = StoredROffset();
    // Derives the lines from the percentages, which therefore had to be updated first. With the
    // old percentages the dragged line would jump back.
    UpdateImgRect();
    FPaintBox->update();
    FChanged = true;
}

// An empty cell shows its character in grey as a placeholder. Otherwise the picture is drawn
// first, then the lines over it and the handles beside it.
void TFraGraphicsFonts::PaintBoxPaint(QPainter& P)
{
    P.fillRect(FPaintBox->rect(), palette().button());
    if (!HasPicture()) {
        QFont F(QStringLiteral("Arial"));
        F.setPixelSize(80);
        P.setFont(F);
        P.setPen(Qt::gray);
        P.drawText(FOutRect, Qt::AlignCenter, QString(QChar(GraphicFontChars[size_t(FIndex)])));
        return;
    }
    // The white ground shows through transparent parts, and it stands alone when the picture has
    // no decoded image.
    P.fillRect(FImgRect, Qt::white);
    if (!FImage.isNull()) {
        P.setRenderHint(QPainter::SmoothPixmapTransform);
        P.drawImage(FImgRect, FImage);
    }
    const int32_t L = FImgRect.x(), T = FImgRect.y(), R = RightOf(FImgRect), B = BottomOf(FImgRect);
    P.save();
    // White combined by XOR inverts what is below, so the lines stand out on light and dark
    // pictures alike.
    P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    P.fillRect(QRect(L, FBLine, R - L, 1), Qt::white);
    P.fillRect(QRect(FLLine, T, 1, B - T), Qt::white);
    P.fillRect(QRect(FRLine, T, 1, B - T), Qt::white);
    // Back to normal drawing for the handles: black combined by XOR would change nothing and leave
    // them invisible.
    P.restore();
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    // Each triangle has its tip at the edge of the picture, on the line it moves.
    P.drawPolygon(QPolygon({QPoint(L - 1, FBLine), QPoint(L - 10, FBLine - 5), QPoint(L - 10, FBLine + 5)}));
    P.drawPolygon(QPolygon({QPoint(R + 1, FBLine), QPoint(R + 10, FBLine - 5), QPoint(R + 10, FBLine + 5)}));
    for (const int32_t X : {FLLine, FRLine})
        P.drawPolygon(QPolygon({QPoint(X, B + 1), QPoint(X - 5, B + 10), QPoint(X + 5, B + 10)}));
}

// Files with other extensions are passed over. A single picture goes into this cell, and several
// are spread by the current editor from this cell onwards. Without an editor several files do
// nothing.
void TFraGraphicsFonts::DropFiles(const QStringList& Files)
{
    QStringList Taken;
    for (const QString& F : Files)
        if (TakenPicture(F))
            Taken << F;
    if (Taken.size() == 1)
        LoadImage(Taken.front());
    else if (Taken.size() > 1 && TDlgGraphicFonts::Current())
        TDlgGraphicFonts::Current()->SetMultiChars(Taken, FIndex);
}

void TFraGraphicsFonts::dragEnterEvent(QDragEnterEvent* Event)
{
    // Accepts a drag as soon as it carries files; their extensions are examined in DropFiles.
    if (!MimeDroppedFiles(Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void TFraGraphicsFonts::dropEvent(QDropEvent* Event)
{
    const QStringList Files = MimeDroppedFiles(Event->mimeData());
    if (Files.isEmpty())
        return;
    Event->acceptProposedAction();
    DropFiles(Files);
}

void TFraGraphicsFonts::LoadClick()
{
    // The folder last used here, else the program's last picture folder, else the user's pictures.
    QString Folder = TDlgGraphicFonts::PictureFolder();
    // A candidate that is empty or no longer a folder gives way to the next. The home folder is
    // the last resort and is taken without a test.
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
        Folder = OldPicturePathOption();
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
        Folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir())
        Folder = QDir::homePath();
    const QStringList Files =
        TDlgGraphicFonts::ChoosePictures(this, QStringLiteral("Grafik laden ..."), PictureFilter(), Folder);
    if (Files.isEmpty())
        return;
    // Remembered only after a choice; cancelling keeps the former folder.
    TDlgGraphicFonts::PictureFolder() = QFileInfo(Files.front()).absolutePath();
    if (Files.size() == 1)
        LoadImage(Files.front());
    else if (TDlgGraphicFonts::Current())
        TDlgGraphicFonts::Current()->SetMultiChars(Files, FIndex);
}

// The question belongs to the editor. Without a current one the picture is removed at once.
void TFraGraphicsFonts::RemoveClick()
{
    TDlgGraphicFonts* Editor = TDlgGraphicFonts::Current();
    if (Editor && AskWith(Editor->DlgRemove, QString(QChar(GraphicFontChars[size_t(FIndex)]))) != mrDlgYes)
        return;
    RemovePicture();
}

// ---------------------------------------------------------------- editor

std::function<int32_t(TDlgGraphicFonts*)> TDlgGraphicFonts::RunModal = [](TDlgGraphicFonts* Form) {
    // Held in a std::function, so another way of running the form can be put in its place. Execute
    // goes through it.
    return Form->exec();
};

// One folder for all cells, kept for the run of the program and empty until the first choice. The
// reference lets LoadClick store into it.
QString& TDlgGraphicFonts::PictureFolder()
{
    static QString Folder;
    return Folder;
}

// Qt expects the filters joined by ";;". A cancelled dialog gives an empty list.
std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)> TDlgGraphicFonts::ChoosePictures =
    [](QWidget* Parent, const QString& Title, const QString& Filter, const QString& Folder) {
        return QFileDialog::getOpenFileNames(Parent, Title, Folder, OpenDialogNameFilters(Filter).join(QStringLiteral(";;")));
    };

// FileName is written only when the result is true.
std::function<bool(QWidget*, const QString&, QString&)> TDlgGraphicFonts::ChooseSaveName =
    [](QWidget* Parent, const QString& Folder, QString& FileName) {
        QFileDialog Dialog(Parent, QStringLiteral("Grafikschrift speichern"), Folder,
                           QStringLiteral("Grafik-Schriften (*.wux)"));
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension comes back with one: "Abc" becomes "Abc.wux".
        Dialog.setDefaultSuffix(QStringLiteral("wux"));
        // The empty sidebar list below takes effect in Qt's own dialog, which then offers no
        // shortcut folders.
        Dialog.setOption(QFileDialog::DontUseNativeDialog);
        Dialog.setSidebarUrls({});
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
            return false;
        FileName = Dialog.selectedFiles().front();
        return true;
    };

TDlgGraphicFonts* TDlgGraphicFonts::Current()
{
    return CurrentEditor();
}

TDlgGraphicFonts::TDlgGraphicFonts(QWidget* AParent) : QDialog(AParent)
{
    resize(ScaleDpi(928), ScaleDpi(649));
    SBFrames = new QScrollArea(this);
    SBFrames->setGeometry(ScaleDpi(8), ScaleDpi(8), ScaleDpi(6 * 150 + 8) + 20, ScaleDpi(540));
    SBFrames->setAcceptDrops(true);
    auto* Box = new QWidget;
    // Adding 5 before dividing rounds the rows up: 13 characters need 3 rows, 12 need 2.
    Box->resize(ScaleDpi(6 * 150 + 4), ScaleDpi(((GraphicFontCharCount + 5) / 6) * 150 + 4));
    SBFrames->setWidget(Box);
    for (int32_t i = 0; i < GraphicFontCharCount; ++i) {
        auto* Cell = new TFraGraphicsFonts(Box);
        Cell->setObjectName(QStringLiteral("FraGraphicsFonts") + QString::number(i));
        Cell->move(ScaleDpi((i % 6) * 150 + 4), ScaleDpi((i / 6) * 150 + 4));
        // The index equals the position in FFrames. SetMultiChars relies on this when it addresses
        // cells by number.
        Cell->SetIndex(i);
        FFrames.push_back(Cell);
    }
    const int Y = ScaleDpi(556);
    auto* L1 = new QLabel(QStringLiteral("Breite des Leerzeichens in %*:"), this);
    L1->setGeometry(ScaleDpi(8), Y, ScaleDpi(340), ScaleDpi(20));
    // Both inputs are percentages of the average character width, with limits of 20 to 150 here
    // and 0 to 100 for the gap between characters.
    FISpaceSize = MakeGraphicFontInput(this, QRect(ScaleDpi(350), Y, ScaleDpi(70), ScaleDpi(22)), 20, 150);
    auto* L2 = new QLabel(QStringLiteral("Größe des Abstandes zwischen zwei Zeichen in %*:"), this);
    L2->setGeometry(ScaleDpi(8), Y + ScaleDpi(28), ScaleDpi(340), ScaleDpi(20));
    FICharSpace = MakeGraphicFontInput(this, QRect(ScaleDpi(350), Y + ScaleDpi(28), ScaleDpi(70), ScaleDpi(22)), 0, 100);
    auto* L3 = new QLabel(QStringLiteral("* der durchnittlichen Breite aller definierten Zeichen"), this);
    L3->setGeometry(ScaleDpi(8), Y + ScaleDpi(56), ScaleDpi(400), ScaleDpi(20));
    FISpaceSize->OnChangeValue = [this](QObject*) { FChanged = true; };
    FICharSpace->OnChangeValue = [this](QObject*) { FChanged = true; };

    BtnZuordnen = new QPushButton(QStringLiteral("Grafiken zuordnen ..."), this);
    BtnUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    BtnVerwerfen = new QPushButton(QStringLiteral("&Verwerfen"), this);
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    BtnZuordnen->setGeometry(ScaleDpi(440), Y, ScaleDpi(160), ScaleDpi(28));
    int X = ScaleDpi(928 - 3 * 110);
    for (QPushButton* B : {BtnUebernehmen, BtnVerwerfen, BtnHilfe}) {
        B->setGeometry(X, ScaleDpi(649 - 40), ScaleDpi(100), ScaleDpi(28));
        X += ScaleDpi(110);
    }
    connect(BtnZuordnen, &QPushButton::clicked, this, [this] { AssignPictures(); });
    // When the save fails or the name is not given, the dialog stays open with its entries.
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        if (Save())
            done(mrDlgYes);
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] {
        if (CanClose())
            done(mrDlgNo);
    });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] {
        // The hook may be unset. The topic comes from the property that Execute sets for a new or
        // an existing font.
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(property("HelpContext").toInt());
    });

    const QString Folder = GraphicFontsFolder();
    DlgWrongFolder = MakeDialog(this, QStringLiteral("Falscher Ordner!"), mtInformation,
                                {QStringLiteral("Die Grafikschriften können nur in dem "),
                                 QStringLiteral("Ordner \"%s\" verwaltet werden."), QString(),
                                 QStringLiteral("Bitte wählen Sie daher keinen anderen"),
                                 QStringLiteral("Ordern zum Speichern der Grafikschrift aus.")},
                                false);
    DlgBadName = MakeDialog(this, QStringLiteral("Ungültiger Name!"), mtInformation,
                            {QStringLiteral("Der Name \"%s\" kann nicht als Name einer Grafikschrift"),
                             QStringLiteral("verwendet werden. Bitte wählen Sie einen anderen Namen.")},
                            false);
    DlgDiscard = MakeDialog(this, QStringLiteral("Verwerfen?"), mtConfirmation,
                            {QStringLiteral("Sollen alle Änderungen wirklich verworfen werden?")}, true);
    DlgRemove = MakeDialog(this, QStringLiteral("Entfernen?"), mtConfirmation,
                           {QStringLiteral("Soll die Grafik für das Zeichen %s"),
                            QStringLiteral("wirklich entfernt werden?")},
                           true);
    DlgNoSlot = MakeDialog(this, QStringLiteral("Hinweis!"), mtInformation,
                           {QStringLiteral("Für %s Datei(en) gab es kein weiteres Zeichen mehr;"),
                            QStringLiteral("diese Dateien wurden nicht geladen.")},
                           false);
    DlgSaveError = MakeDialog(this, QStringLiteral("Fehler!"), mtError,
                              {QStringLiteral("Die Grafikschrift konnte nicht gespeichert werden:"), QStringLiteral("%s")},
                              false);
}

TDlgGraphicFonts::~TDlgGraphicFonts() = default;

// Runs the editor on a font that the caller owns. The result is true only when a save succeeded,
// whichever way the dialog was closed. Null gives false.
bool TDlgGraphicFonts::Execute(TGraphicFont* GraphicFont)
{
    if (!GraphicFont)
        return false;
    TDlgGraphicFonts Editor;
    // The name tells the two cases apart: a font without one is new.
    if (!GraphicFont->Filename().isEmpty()) {
        Editor.setWindowTitle(QStringLiteral("Grafikschrift \"") + GraphicFont->Filename() +
                              QStringLiteral("\" verwalten ..."));
        Editor.setProperty("HelpContext", HelpCtx::GrafikschriftBearbeiten);
    } else {
        Editor.setWindowTitle(QStringLiteral("Neue Grafikschrift festlegen ..."));
        Editor.setProperty("HelpContext", HelpCtx::GrafikschriftNeu);
    }
    Editor.FGraphicFont = GraphicFont;
    Editor.LoadFromFont();
    // Cleared after loading, since filling the inputs may run their change handlers, which set
    // this flag.
    Editor.FChanged = false;
    Editor.FSaved = false;
    // The former editor is put back afterwards, so that Current() does not point to this local
    // object once it is gone.
    TDlgGraphicFonts* Before = CurrentEditor();
    CurrentEditor() = &Editor;
    RunModal(&Editor);
    CurrentEditor() = Before;
    return Editor.FSaved;
}

// Fills the inputs and the cells from the font. A character without an entry gives null and
// empties its cell.
void TDlgGraphicFonts::LoadFromFont()
{
    FISpaceSize->SetValue(FGraphicFont->SpaceSize());
    FICharSpace->SetValue(FGraphicFont->CharSpace());
    for (TFraGraphicsFonts* Cell : FFrames)
        Cell->SetCharInfo(FGraphicFont->CharInfos(Cell->Index()));
}

void TDlgGraphicFonts::StoreToFont()
{
    // GraphicFontCharsImage draws under the same lock, so it does not meet a font with only some
    // of its cells written.
    std::lock_guard Lock(GraphicFontsLock());
    FGraphicFont->SetSpaceSize(float(FISpaceSize->Value()));
    FGraphicFont->SetCharSpace(float(FICharSpace->Value()));
    for (TFraGraphicsFonts* Cell : FFrames)
        Cell->GetCharInfo(FGraphicFont);
}

// Sorts the files by path without regard to case and loads them into consecutive cells from
// StartIdx. If there were 100 characters, four files from index 98 would fill 98 and 99, and two
// would be reported as left over. The list is taken by value because it is sorted here.
void TDlgGraphicFonts::SetMultiChars(QStringList Files, int32_t StartIdx)
{
    std::sort(Files.begin(), Files.end(), [](const QString& A, const QString& B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    });
    int32_t Left = 0;
    for (qsizetype k = 0; k < Files.size(); ++k) {
        const qsizetype Slot = StartIdx + k;
        if (Slot >= GraphicFontCharCount)
            ++Left;
        else
            FFrames[size_t(Slot)]->LoadImage(Files[k]);
    }
    if (Left > 0)
        AskWith(DlgNoSlot, QString::number(Left));
}

// Asks until the name is acceptable or the user cancels. Only the base name goes into the font,
// without folder or extension.
bool TDlgGraphicFonts::AskFontName()
{
    const QString Folder = GraphicFontsFolder();
    // The folder has to exist first, because canonicalPath() is empty for a missing one.
    QDir().mkpath(Folder);
    const QString Canonical = QDir(Folder).canonicalPath();
    for (;;) {
        QString FileName;
        if (!ChooseSaveName(this, Folder, FileName))
            return false;
        const QFileInfo Info(FileName);
        // Canonical paths are compared, so a way through links or ".." to the same folder is
        // accepted. An empty result means the folder does not exist and is refused explicitly, so
        // that two empty paths cannot count as equal.
        const QString Dir = QFileInfo(Info.absolutePath()).canonicalFilePath();
        if (Dir.isEmpty() || Dir != Canonical) {
            AskWith(DlgWrongFolder, Folder);
            continue;
        }
        const QString Name = ExtractFileBaseName(Info.fileName());
        if (!PlainFontName(Name)) {
            AskWith(DlgBadName, Name);
            continue;
        }
        FGraphicFont->SetFilename(Name);
        return true;
    }
}

// Names the font if needed, copies the cells into it and writes the file. False means that the
// user cancelled or that writing failed.
bool TDlgGraphicFonts::Save()
{
    // Noted before the name is asked for, because afterwards a new font has one too.
    const bool Named = !FGraphicFont->Filename().isEmpty();
    if (!Named && !AskFontName())
        return false;
    StoreToFont();
    QString Reason;
    if (!FGraphicFont->SaveToFile(&Reason)) {
        // Takes the name given just now away again, so the next attempt asks for one and the font
        // still counts as new.
        if (!Named)
            FGraphicFont->SetFilename(QString());
        AskWith(DlgSaveError, Reason);
        return false;
    }
    FSaved = true;
    // what is saved counts as unchanged from now on
    for (int32_t i = 0; i < GraphicFontCharCount; ++i)
        if (TGFCharInfo* Info = FGraphicFont->CharInfos(i))
            Info->SetChanged(false);
    // Announced last, when the file is written and the change marks are cleared.
    GraphicFontChanged(FGraphicFont);
    return true;
}

// After a save, or when neither an input nor a cell has changed, nothing is asked. Otherwise only
// a yes to discarding lets the dialog close.
bool TDlgGraphicFonts::CanClose()
{
    const bool CellChanged =
        std::any_of(FFrames.begin(), FFrames.end(), [](const TFraGraphicsFonts* C) { return C->Changed(); });
    if (FSaved || (!FChanged && !CellChanged))
        return true;
    return AskGraphicFontDialog(DlgDiscard) == mrDlgYes;
}

void TDlgGraphicFonts::AssignPictures()
{
    // The assignment dialog works on a temporary font filled from the cells. Cancelling therefore
    // leaves the cells as they are, and accepting changes the cells but not the edited font, which
    // waits for the save.
    TGraphicFont Scratch;
    for (TFraGraphicsFonts* Cell : FFrames)
        Cell->GetCharInfo(&Scratch);
    if (TDlgGraphicsFontChars::Instance().Execute(&Scratch))
        for (TFraGraphicsFonts* Cell : FFrames)
            Cell->SetCharInfo(Scratch.CharInfos(Cell->Index()));
}

void TDlgGraphicFonts::closeEvent(QCloseEvent* Event)
{
    // The result is already mrDlgYes after a successful save, so nothing is asked then. Ignoring
    // the event keeps the window open.
    if (result() != mrDlgYes && !CanClose()) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

// ---------------------------------------------------------------- list of the fonts

namespace {

// Owns the one list dialog, which is empty before the first Instance() and after FreeInstance().
std::unique_ptr<TDlgGraphicsFontVerw>& VerwSlot()
{
    static std::unique_ptr<TDlgGraphicsFontVerw> Slot;
    return Slot;
}

// Asks for the font at each painting instead of keeping one, so after a change of selection an
// update() is enough.
class TPreviewBox : public QWidget
{
public:
    explicit TPreviewBox(QWidget* Parent, std::function<TGraphicFont*()> Font) : QWidget(Parent), FFont(std::move(Font)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.drawImage(0, 0, GraphicFontCharsImage(FFont(), size()));
    }

private:
    std::function<TGraphicFont*()> FFont;
};

} // namespace

// The common set-up of the percentage inputs. A value out of range is reported with both limits,
// using Parent, which the handler holds as a plain pointer and which must therefore still exist.
TFloatInput* MakeGraphicFontInput(QWidget* Parent, const QRect& Geometry, double Min, double Max)
{
    auto* Input = new TFloatInput(Parent);
    Input->setGeometry(Geometry);
    Input->SetAutoRange(false);
    Input->SetWrap(false);
    Input->SetSoundOnError(sndNone);
    Input->SetShowScrollbar(false);
    Input->SetPrecision(1);
    Input->SetIncrement(1);
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->OnRangeError = [Parent](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowRangeError(Parent, MinValue, MaxValue);
    };
    return Input;
}

// An empty size gives a null image, and a missing font a plain silver area of the requested size.
QImage GraphicFontCharsImage(TGraphicFont* Font, const QSize& Size)
{
    if (Size.isEmpty())
        return {};
    if (!Font) {
        QImage Silver(Size, QImage::Format_ARGB32_Premultiplied);
        Silver.fill(QColor(192, 192, 192));
        return Silver;
    }
    TGPBitmap Bitmap(Size.width(), Size.height(), PixelFormat32bppARGB);
    {
        // The inner block ends the drawing object and releases the lock before the pixels are read
        // from the bitmap.
        TMyGraphics G(&Bitmap);
        G.Clear(0xFFFFFFFF);
        std::lock_guard Lock(GraphicFontsLock());
        Font->DrawChars(&G, TGPRectF{0, 0, float(Size.width()), float(Size.height())});
    }
    return gdip::ImagePixels(Bitmap);
}

std::function<int32_t(TDlgGraphicsFontVerw*)> TDlgGraphicsFontVerw::RunModal = [](TDlgGraphicsFontVerw* Form) {
    return Form->exec();
};

// The dialog is created on first use and then kept, so the font chosen last is remembered from one
// showing to the next.
TDlgGraphicsFontVerw& TDlgGraphicsFontVerw::Instance()
{
    if (!VerwSlot())
        VerwSlot() = std::make_unique<TDlgGraphicsFontVerw>();
    return *VerwSlot();
}

// References obtained from Instance() are invalid afterwards; the next call creates a new dialog
// without a remembered font.
void TDlgGraphicsFontVerw::FreeInstance()
{
    VerwSlot().reset();
}

TDlgGraphicsFontVerw::TDlgGraphicsFontVerw(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("DlgGraphicsFontVerw"));
    setWindowTitle(QStringLiteral("Verwaltung der Grafikschriften:"));
    setProperty("HelpContext", HelpCtx::Grafikschriften);
    resize(ScaleDpi(852), ScaleDpi(432));
    LBFonts = new QListWidget(this);
    LBFonts->setGeometry(ScaleDpi(8), ScaleDpi(8), ScaleDpi(260), ScaleDpi(416));
    LBFonts->setItemDelegate(CreateGraphicFontItemDelegate(LBFonts));
    auto* Group = new QGroupBox(QStringLiteral("Ausgewählte Schrift:"), this);
    Group->setGeometry(ScaleDpi(276), ScaleDpi(8), ScaleDpi(440), ScaleDpi(416));
    PBPreview = new TPreviewBox(Group, [this] { return FGraphicFont; });
    PBPreview->setGeometry(ScaleDpi(8), ScaleDpi(22), ScaleDpi(424), ScaleDpi(386));
    BtnHinzufuegen = new QPushButton(QStringLiteral("&Hinzufügen"), this);
    BtnBearbeiten = new QPushButton(QStringLiteral("&Bearbeiten"), this);
    BtnLoeschen = new QPushButton(QStringLiteral("&Löschen"), this);
    BtnSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    int Y = ScaleDpi(8);
    for (QPushButton* B : {BtnHinzufuegen, BtnBearbeiten, BtnLoeschen, BtnSchliessen, BtnHilfe}) {
        B->setGeometry(ScaleDpi(726), Y, ScaleDpi(118), ScaleDpi(28));
        Y += ScaleDpi(36);
    }
    BtnLoeschen->setVisible(false);
    BtnLoeschen->setEnabled(false);
    // Each item carries the address of its font. Without a selection null is passed on, which
    // disables editing and turns the preview silver.
    connect(LBFonts, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> Items = LBFonts->selectedItems();
        SelectFont(Items.isEmpty() ? nullptr : static_cast<TGraphicFont*>(Items.front()->data(Qt::UserRole).value<void*>()));
    });
    connect(BtnHinzufuegen, &QPushButton::clicked, this, [this] { Add(); });
    connect(BtnBearbeiten, &QPushButton::clicked, this, [this] { Edit(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnHilfe, &QPushButton::clicked, this, [] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(HelpCtx::Grafikschriften);
    });
}

void TDlgGraphicsFontVerw::SelectFont(TGraphicFont* Font)
{
    FGraphicFont = Font;
    BtnBearbeiten->setEnabled(Font != nullptr);
    PBPreview->update();
}

void TDlgGraphicsFontVerw::FillList()
{
    // Clearing the list would otherwise report an empty selection, and SelectFont would forget the
    // font that is looked for below.
    const QSignalBlocker Block(LBFonts);
    LBFonts->clear();
    TGraphicsFontsPool& Pool = GraphicsFontsPool();
    bool Kept = false;
    for (int32_t i = 0; i < Pool.Count(); ++i) {
        TGraphicFont* Font = Pool.Fonts(i);
        auto* Item = new QListWidgetItem(Font->Filename(), LBFonts);
        // The item does not own the font, so the list has to be filled again when the pool
        // changes.
        Item->setData(Qt::UserRole, QVariant::fromValue<void*>(Font));
        // Only addresses are compared, so a remembered pointer whose font is gone is not followed.
        if (Font == FGraphicFont) {
            // current too, so that the list taking the focus keeps this selection
            LBFonts->setCurrentItem(Item);
            Kept = true;
        }
    }
    // the remembered font may have gone with a reset pool
    if (!Kept)
        FGraphicFont = nullptr;
}

void TDlgGraphicsFontVerw::Execute()
{
    // Filled at each showing, as the pool may have changed since the last one.
    FillList();
    // "Bearbeiten" goes with the font shown selected, the one chosen last, when it is still there.
    BtnBearbeiten->setEnabled(FGraphicFont != nullptr);
    // FillList blocks the list's signals, so the preview, like the button, is brought up to date
    // here.
    PBPreview->update();
    RunModal(this);
}

// The new font belongs to this method until the editor has saved it. If nothing was saved, it is
// destroyed on return.
void TDlgGraphicsFontVerw::Add()
{
    auto Font = std::make_unique<TGraphicFont>();
    if (!TDlgGraphicFonts::Execute(Font.get()))
        return;
    // The pool becomes the owner; the plain pointer serves to select the font.
    TGraphicFont* Added = GraphicsFontsPool().AddNewFont(std::move(Font));
    GraphicFontChanged(Added);
    // Set before FillList, which selects the item of this font. SelectFont follows because the
    // blocked signals did not reach the button and the preview.
    FGraphicFont = Added;
    FillList();
    SelectFont(Added);
}

// The editor works on the pool's own font. Saving keeps the name of a font that has one, so the
// list needs no refill and only the preview is drawn again.
void TDlgGraphicsFontVerw::Edit()
{
    if (FGraphicFont && TDlgGraphicFonts::Execute(FGraphicFont))
        PBPreview->update();
}
