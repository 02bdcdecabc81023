/*
 * Runs the modal editor for a TFillInfo. Execute copies both fills and the pattern into one
 * working object per kind, lets the pages and frames edit those copies, and has BuildBack store
 * the chosen ones if the dialog is accepted. The chosen kinds live in FFillBGType, FFillPFType,
 * FPatternType and FTileType, so changing the kind and back again within a session loses nothing.
 * InvalidatePreview asks for a repaint, and PreviewPaint then draws straight from the working
 * objects. List frames are handed pointers into the working patterns, so they are rebound after a
 * list changes and deleted before the patterns are freed.
 */
#include "fills/ui/FuellungDlg.h"

#include "controls/DrawGrid.h"
#include "controls/MyTabCtrls.h"
#include "fills/Fuellungen.h"
#include "fills/PatternFlower.h"
#include "fills/PatternKonfetti.h"
#include "fills/PatternQuadrate.h"
#include "fills/PatternRauten.h"
#include "fills/PatternRays.h"
#include "fills/PatternShapes.h"
#include "fills/PatternTexture.h"
#include "fills/PatternTiles.h"
#include "fills/PatternVichy.h"
#include "fills/StrukturMuster.h"
#include "fills/ui/FillDialogs.h"
#include "fills/ui/Frame_Fuellung.h"
#include "fills/ui/FuellungDlg_Pages.h"
#include "fills/ui/FuellungStoffStreifenFra.h"
#include "fills/ui/FuellungStreifenFra.h"
#include "fills/ui/FuellungTartanBandFra.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/FileStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/GdiPStuff.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusPen.h"
#include "platform/win/Canvas.h"
#include "platform/win/OpenFileDialog.h"
#include "platform/win/SysColors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// The dialog's one instance; after the application is gone it is left to the process's end.
struct TFuellungDlgHolder
{
    std::unique_ptr<TDlgFuellung> Form;
    ~TFuellungDlgHolder()
    {
        // Qt widgets must not be destroyed once the application object is gone. Releasing the
        // pointer here leaves the unique_ptr member null, so its own destructor, which runs after
        // this body, deletes nothing.
        if (!QCoreApplication::instance())
            (void)Form.release();
    }
};

std::unique_ptr<TDlgFuellung>& FuellungDlgInstance()
{
    // Built on the first call, so it does not depend on the order in which other static objects
    // are initialised. The slot is returned by reference, which lets FreeInstance empty it and
    // Instance fill it again.
    static TFuellungDlgHolder Holder;
    return Holder.Form;
}

// The preview paint box.
class TFuellungPreview : public QWidget
{
public:
    TFuellungPreview(TDlgFuellung* Dlg, QWidget* Parent) : QWidget(Parent), FDlg(Dlg) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Painter(this);
        // Passes the whole widget area instead of the event's dirty region, so a partial exposure
        // also redraws the full picture and its scale does not vary.
        FDlg->PreviewPaint(Painter, rect());
    }

private:
    TDlgFuellung* FDlg;
};

// The working copy of Source for kind T: a copy when Source is of that kind, the defaults otherwise.
template <class T> TPatternBasicPtr WorkingPattern(const TPatternBasic* Source)
{
    // For a star pattern, WorkingPattern<TPatternStar> returns a copy and
    // WorkingPattern<TPatternRays> returns defaults. The cast also accepts a class derived from T,
    // of which the T part alone would be copied.
    if (const auto* Same = dynamic_cast<const T*>(Source))
        return TPatternBasicPtr(new T(*Same));
    return TPatternBasicPtr(new T());
}

template <class T> std::unique_ptr<TPatternTileBasic> WorkingTile(const TPatternTileBasic* Source)
{
    // Source is null when the edited pattern has no tile. dynamic_cast on a null pointer yields
    // null, so every tile kind then starts from its defaults.
    if (const auto* Same = dynamic_cast<const T*>(Source))
        return std::make_unique<T>(*Same);
    return std::make_unique<T>();
}

// Whether the folder of File is Folder, by canonical paths (links, "..", trailing separators).
bool FuellungDlgSameFolder(const QString& File, const QString& Folder)
{
    // canonicalPath resolves links and is empty for a file that does not exist. Without the
    // isEmpty test below, a missing file and a missing folder would compare equal as two empty
    // strings.
    const QString Dir = QFileInfo(File).canonicalPath();
    const QString Own = QFileInfo(Folder).canonicalFilePath();
    return !Dir.isEmpty() && Dir == Own;
}

// Deletes the widgets of a frame list and empties it.
template <typename T> void FuellungDlgDeleteAll(std::vector<T*>& List)
{
    // Deleting a Qt child widget takes it out of its parent, so the parent will not delete it
    // again. Null entries, as CreateStripeFrames puts in temporarily, are harmless to delete.
    for (auto* W : List)
        delete W;
    List.clear();
}

// The scroll box of a frame list holds all frames and scrolls by one frame.
void FuellungDlgFitFrames(QScrollArea* Box, const std::vector<QWidget*>& Frames)
{
    // With no frames there is no height to measure, so the inner widget keeps the size it had.
    if (!Box || Frames.empty())
        return;
    // Takes the first frame as the measure for all, so the frames of one list need equal heights.
    // Five frames 60 high give an inner widget 300 high and a scroll step of 60.
    Box->widget()->resize(Frames[0]->width(), Frames[0]->height() * int32_t(Frames.size()));
    Box->verticalScrollBar()->setSingleStep(Frames[0]->height());
}

// The error shown when a structure file cannot be taken over.
void FuellungDlgShowError(QWidget* Parent, const QString& Text)
{
    TExtDialog Dialog(Parent);
    Dialog.Title = QStringLiteral("Fehler");
    // Each line of Text becomes one entry of Info, so callers separate the lines of their message
    // with a line break.
    Dialog.Info = Text.split(QLatin1Char('\n'));
    Dialog.DialogType = mtError;
    Dialog.SetBtnSystem(BtnSet(mbOK));
    TDlgFuellung::RunExtDialog(&Dialog);
}

} // namespace

// Replaceable hook that shows the form. Execute calls it without testing for empty and takes a
// result of QDialog::Accepted as consent; any other value discards the edits.
std::function<int32_t(TDlgFuellung* Form)> TDlgFuellung::RunModal = [](TDlgFuellung* Form) { return Form->exec(); };

std::function<int32_t(TExtDialog* Dialog)> TDlgFuellung::RunExtDialog = [](TExtDialog* Dialog) {
    return Dialog->Execute();
};

// Replaceable like the two hooks above, but this one may also be set empty, as BtnHelpClick tests
// it first.
std::function<void(int32_t Context)> TDlgFuellung::ShowHelpTopic = [](int32_t Context) {
    HelpSystem().HelpContext(Context);
};

// Creates the dialog on first use and keeps it for later calls. After FreeInstance the next call
// builds a new one, so a pointer obtained earlier must not be kept across that.
TDlgFuellung* TDlgFuellung::Instance()
{
    auto& Instance = FuellungDlgInstance();
    if (!Instance)
        Instance.reset(new TDlgFuellung());
    return Instance.get();
}

void TDlgFuellung::FreeInstance()
{
    FuellungDlgInstance().reset();
}

// A static function with the signature SetFillEditor is given in RegisterFillEditor. It returns
// true when the user accepted and FillInfo has been written.
bool TDlgFuellung::ExecuteDlg(TFillInfo* FillInfo, TLayoutBereich* Bereich)
{
    return Instance()->Execute(FillInfo, Bereich);
}

TDlgFuellung::TDlgFuellung() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Füllung bearbeiten:"));
    SetHelpContext(FHelpContext);
    setObjectName(QStringLiteral("DlgFuellung"));
    // Builds the widgets once for the life of the form; the values come later, with each Execute.
    FormCreate();
}

TDlgFuellung::~TDlgFuellung()
{
    // Runs before the QDialog base deletes its child widgets, so the frame lists still point to
    // living frames. The frames go first because they were handed pointers to parts of the working
    // patterns.
    ClearFrames();
    FreeWorkingObjects();
}

// Defines one typed accessor per pattern kind. The static_cast is not checked, so slot Type must
// hold an object of exactly the kind Execute stores there. While the slots are empty, before
// Execute fills them and after FreeWorkingObjects, the accessors return null.
#define FUELLUNG_PATTERN(Name, Class, Type)                                                                       \
    Class* TDlgFuellung::Name() const { return static_cast<Class*>(FPatterns[Type].get()); }
// There is no accessor for ptNone, which has no working object, nor for ptTiles, whose working
// tiles are kept per shape in FTiles.
FUELLUNG_PATTERN(FPatternFlower, TPatternFlower, ptFlower)
FUELLUNG_PATTERN(FPatternStar, TPatternStar, ptStar)
FUELLUNG_PATTERN(FPatternCircles, TPatternCircles, ptCircles)
FUELLUNG_PATTERN(FPatternRays, TPatternRays, ptRays)
FUELLUNG_PATTERN(FPatternStripes, TPatternStripes, ptStripes)
FUELLUNG_PATTERN(FPatternThreads, TPatternThreads, ptThreads)
FUELLUNG_PATTERN(FPatternVichy, TPatternVichy, ptVichy)
FUELLUNG_PATTERN(FPatternTartan, TPatternTartan, ptTartan)
FUELLUNG_PATTERN(FPatternKonfetti, TPatternKonfetti, ptKonfetti)
FUELLUNG_PATTERN(FPatternQuadrate, TPatternQuadrate, ptQuadrate)
FUELLUNG_PATTERN(FPatternShapes, TPatternShapes, ptShapes)
FUELLUNG_PATTERN(FPatternRauten, TPatternRauten, ptRauten)
FUELLUNG_PATTERN(FPatternXmasStar, TPatternXmasStar, ptXmasStar)
FUELLUNG_PATTERN(FPatternTexture, TPatternTexture, ptTexturen)
#undef FUELLUNG_PATTERN

TMyTabSheet* TDlgFuellung::MusterPage(TPatternType Type) const
{
    // The cast to size_t turns a negative value into a huge one, so this single comparison rejects
    // both ends of the range. Before the pages are built the vector is empty and the result is
    // null.
    return size_t(Type) < FMusterPages.size() ? FMusterPages[size_t(Type)] : nullptr;
}

TMyTabSheet* TDlgFuellung::TilePage(TPatternTileType Type) const
{
    return size_t(Type) < FTilePages.size() ? FTilePages[size_t(Type)] : nullptr;
}

QWidget* TDlgFuellung::Control(const QString& Name) const
{
    // Returns null for an unknown name, so a misspelt name shows up as a missing control at run
    // time and not as a build error.
    const auto It = FControls.find(Name);
    return It == FControls.end() ? nullptr : It->second;
}

// ---------------------------------------------------------------- form

void TDlgFuellung::FormCreate()
{
    // The sizes in BuildFrame are unscaled units of this 1020 by 560 area. The left column ends at
    // 4 + 640 = 644, the right one runs from 652 to 652 + 362 = 1014, and the structure panel ends
    // at 450 + 104 = 554. Changing one size means checking its neighbours.
    setFixedSize(ScaleDpi(1020), ScaleDpi(560));
    BuildFrame();
    BuildPages();
    // Copies just the chosen kind out of the frame. The values themselves are in the working
    // objects that Execute hands to the frame through SetFillInfos, from where PreviewPaint and
    // BuildBack read them.
    FraBGFuellung->OnChange = [this](QObject*) {
        FFillBGType = FraBGFuellung->FillType();
        InvalidatePreview();
    };
    FraPFFuellung->OnChange = [this](QObject*) {
        FFillPFType = FraPFFuellung->FillType();
        InvalidatePreview();
    };
    // PCMusterChange casts this Tag back to TPatternType, so the page order has to follow the
    // enum. A page inserted in the middle shifts the kind of every page after it.
    for (int32_t I = 0; I < PCMuster->PageCount(); ++I)
        PCMuster->Pages(I)->Tag = I;
    // The same rule holds here for TPatternTileType, which PCKachelnChange reads from the Tag.
    for (int32_t I = 0; I < PCKacheln->PageCount(); ++I)
        PCKacheln->Pages(I)->Tag = I;
    for (int32_t I = 0; I < PCWeihnachtssterne->PageCount(); ++I)
        PCWeihnachtssterne->Pages(I)->Tag = I;
    // Connected after the tags are set, so page changes during building cannot reach a handler
    // that would read an unset Tag.
    PCMuster->OnChange = [this](QObject*) { PCMusterChange(); };
    PCKacheln->OnChange = [this](QObject*) { PCKachelnChange(); };

    // One question box is built here and shared by the delete buttons of all tartan band frames.
    DlgDeleteTartanBand = std::make_unique<TExtDialog>(this);
    DlgDeleteTartanBand->Title = QStringLiteral("Löschen?");
    DlgDeleteTartanBand->Info = {QStringLiteral("Wollen Sie das angezeigte Band"), QStringLiteral("wirklich löschen?")};
    DlgDeleteTartanBand->DialogType = mtConfirmation;
    DlgDeleteTartanBand->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
}

void TDlgFuellung::BuildFrame()
{
    PCMuster = new TMyPageControl(this);
    PCMuster->setObjectName(QStringLiteral("PCMuster"));
    PCMuster->SetMultiLine(true);
    PCMuster->setGeometry(ScaleDpi(4), ScaleDpi(4), ScaleDpi(640), ScaleDpi(440));

    PCFuellung = new TMyPageControl(this);
    PCFuellung->setObjectName(QStringLiteral("PCFuellung"));
    PCFuellung->setGeometry(ScaleDpi(652), ScaleDpi(4), ScaleDpi(362), ScaleDpi(218));
    TSBGFuellung = new TMyTabSheet(PCFuellung);
    TSBGFuellung->SetCaption(QStringLiteral("Hintergrundfüllung"));
    TSBGFuellung->HelpContext = HelpCtx::Hintergrundfuellung;
    TSMusterFuellung = new TMyTabSheet(PCFuellung);
    TSMusterFuellung->SetCaption(QStringLiteral("Musterfüllung"));
    TSMusterFuellung->HelpContext = HelpCtx::Musterfuellung;
    FraBGFuellung = new TFraFuellung(TSBGFuellung);
    FraBGFuellung->setObjectName(QStringLiteral("FraBGFuellung"));
    FraBGFuellung->move(ScaleDpi(4), ScaleDpi(4));
    FraPFFuellung = new TFraFuellung(TSMusterFuellung);
    FraPFFuellung->setObjectName(QStringLiteral("FraPFFuellung"));
    FraPFFuellung->move(ScaleDpi(4), ScaleDpi(4));
    FraPFFuellung->GBFuellung()->setTitle({});
    PCFuellung->SetActivePage(TSBGFuellung);

    // The form is passed twice: as the dialog whose PreviewPaint gets called and as the Qt parent
    // that owns the widget.
    Preview = new TFuellungPreview(this, this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(ScaleDpi(652), ScaleDpi(228), ScaleDpi(362), ScaleDpi(260));

    CPStruktur = new TPelCheckPanel(this);
    CPStruktur->setObjectName(QStringLiteral("CPStruktur"));
    CPStruktur->SetCaption(QStringLiteral("Mit Struktur überlagern:"));
    CPStruktur->setGeometry(ScaleDpi(4), ScaleDpi(450), ScaleDpi(640), ScaleDpi(104));
    CPStruktur->OnChecked = [this](QObject*) { CPStrukturChecked(); };
    SGStruktur = new TDrawGrid(CPStruktur);
    SGStruktur->setObjectName(QStringLiteral("SGStruktur"));
    SGStruktur->setGeometry(ScaleDpi(10), ScaleDpi(22), ScaleDpi(560), ScaleDpi(76));
    SGStruktur->SetDefaultColWidth(ScaleDpi(56));
    SGStruktur->SetRowHeights(0, ScaleDpi(56));
    // The grid keeps untyped objects, so the cast is right only as long as FillGrid stores
    // TStruktur pointers. FStructure points to the grid's object and is not a copy.
    SGStruktur->OnSelectCell = [this](TDrawGrid*, int32_t ACol, int32_t, bool&) {
        FStructure = static_cast<TStruktur*>(SGStruktur->Objects(ACol, 0));
        InvalidatePreview();
    };
    SGStruktur->OnDrawCell = [](TDrawGrid* Grid, int32_t ACol, int32_t ARow, const TRect& Rect, TGridDrawState State) {
        TMyGraphics Graphics(Grid->Canvas(), false, true);
        Graphics.FillRectangle(WhiteBrush, MakeRect(Rect));
        // A cell without an object stays plain white.
        if (auto* S = static_cast<TStruktur*>(Grid->Objects(ACol, ARow))) {
            TGPRectF Inner = MakeRect(Rect);
            InflateRectF(Inner, -2, -2);
            S->Draw(&Graphics, Inner);
            if (State & gdSelected) {
                // The picture is inset by 2 and this takes 1 back, leaving an inset of 1. The 3
                // wide pen is centred on that line, so the selection frame overlaps the picture's
                // rim.
                InflateRectF(Inner, 1, 1);
                const TColor C = ColorToRGB(Grid->CellColor());
                // TColor stores blue in the high byte and GDI+ wants red there, so the two outer
                // bytes change places and alpha is set to opaque. 0x112233 becomes 0xFF332211.
                const TGPPen Pen(0xFF000000u | ((C & 0xFF) << 16) | (C & 0xFF00) | ((C >> 16) & 0xFF), 3);
                Graphics.DrawRectangle(&Pen, Inner);
            }
        }
    };
    BtnStrukturAdd = new TImgButton(CPStruktur);
    BtnStrukturAdd->setObjectName(QStringLiteral("BtnStrukturAdd"));
    BtnStrukturAdd->SetCaption(QStringLiteral("+"));
    BtnStrukturAdd->setToolTip(QStringLiteral("Eine neue Struktur(-datei) hinzufügen."));
    BtnStrukturAdd->setGeometry(ScaleDpi(580), ScaleDpi(40), ScaleDpi(48), ScaleDpi(36));
    QObject::connect(BtnStrukturAdd, &QPushButton::clicked, this, [this] { BtnStrukturAddClick(); });
    // Occupies the same place as the grid, so the two must not be visible together. Execute shows
    // it exactly when FillGrid has hidden the grid.
    TxtKeineStrukturen = new QLabel(QStringLiteral("Es wurden keine Strukturen gefunden bzw. geladen!"), CPStruktur);
    TxtKeineStrukturen->setObjectName(QStringLiteral("TxtKeineStrukturen"));
    TxtKeineStrukturen->setGeometry(ScaleDpi(10), ScaleDpi(40), ScaleDpi(560), ScaleDpi(24));

    BtnOK = new TImgButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->SetKind(bkOK);
    BtnOK->SetCaption(QStringLiteral("Übernehmen"));
    BtnOK->SetDefault(true);
    BtnOK->setGeometry(ScaleDpi(652), ScaleDpi(500), ScaleDpi(116), ScaleDpi(30));
    QObject::connect(BtnOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    BtnCancel = new TImgButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->SetKind(bkCancel);
    BtnCancel->SetCaption(QStringLiteral("Verwerfen"));
    BtnCancel->setGeometry(ScaleDpi(774), ScaleDpi(500), ScaleDpi(116), ScaleDpi(30));
    QObject::connect(BtnCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    BtnHelp = new TImgButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->SetKind(bkHelp);
    BtnHelp->SetCaption(QStringLiteral("Hilfe"));
    BtnHelp->ModalResult = 0;
    BtnHelp->setGeometry(ScaleDpi(896), ScaleDpi(500), ScaleDpi(116), ScaleDpi(30));
    QObject::connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });
}

// ---------------------------------------------------------------- Execute

bool TDlgFuellung::Execute(TFillInfo* FillInfo, TLayoutBereich* Bereich)
{
    // A null FillInfo counts as cancelled, and no working state has been touched by then.
    if (!FillInfo)
        return false;
    // Filled anew on every call, and before ShowStructure, which looks for the current structure
    // among the grid's cells.
    StructureLibrary->FillGrid(SGStruktur);
    // FillGrid hides the grid when there are no structures, and isHidden reports that explicit
    // state. isVisible would not do, because it is false for any child while the dialog itself is
    // not yet on screen.
    TxtKeineStrukturen->setVisible(SGStruktur->isHidden());

    const TFillBasic* BG = FillInfo->FillBG();
    FFillBGType = BG->FillType();
    // All four kinds are built from the same source, whatever its kind, so each page of the frame
    // has an object to edit at once. The frame gets raw pointers, which are good until
    // FreeWorkingObjects runs.
    FFillBGImage = std::make_unique<TFillImage>(BG);
    FFillBGBlending = std::make_unique<TFillBlending>(BG);
    FFillBGTexture = std::make_unique<TFillTexture>(BG);
    FFillBGHatch = std::make_unique<TFillHatch>(BG);
    FraBGFuellung->SetFillInfos(FFillBGType, FFillBGImage.get(), FFillBGBlending.get(), FFillBGTexture.get(),
                                FFillBGHatch.get(), true);
    FraBGFuellung->SetBereich(Bereich);
    const TFillBasic* PF = FillInfo->FillPF();
    FFillPFType = PF->FillType();
    FFillPFImage = std::make_unique<TFillImage>(PF);
    FFillPFBlending = std::make_unique<TFillBlending>(PF);
    FFillPFTexture = std::make_unique<TFillTexture>(PF);
    FFillPFHatch = std::make_unique<TFillHatch>(PF);
    FraPFFuellung->SetFillInfos(FFillPFType, FFillPFImage.get(), FFillPFBlending.get(), FFillPFTexture.get(),
                                FFillPFHatch.get(), true);

    const TPatternBasic* Pattern = FillInfo->Pattern();
    FPatternType = Pattern->PatternType();
    // Every slot is replaced, so nothing is carried over from an earlier call. The index and the
    // template argument of each line must match, since the typed accessors cast without checking.
    FPatterns[ptFlower] = WorkingPattern<TPatternFlower>(Pattern);
    FPatterns[ptStar] = WorkingPattern<TPatternStar>(Pattern);
    FPatterns[ptCircles] = WorkingPattern<TPatternCircles>(Pattern);
    FPatterns[ptRays] = WorkingPattern<TPatternRays>(Pattern);
    FPatterns[ptStripes] = WorkingPattern<TPatternStripes>(Pattern);
    FPatterns[ptThreads] = WorkingPattern<TPatternThreads>(Pattern);
    FPatterns[ptVichy] = WorkingPattern<TPatternVichy>(Pattern);
    FPatterns[ptTartan] = WorkingPattern<TPatternTartan>(Pattern);
    FPatterns[ptKonfetti] = WorkingPattern<TPatternKonfetti>(Pattern);
    FPatterns[ptQuadrate] = WorkingPattern<TPatternQuadrate>(Pattern);
    FPatterns[ptShapes] = WorkingPattern<TPatternShapes>(Pattern);
    FPatterns[ptRauten] = WorkingPattern<TPatternRauten>(Pattern);
    FPatterns[ptXmasStar] = WorkingPattern<TPatternXmasStar>(Pattern);
    FPatterns[ptTexturen] = WorkingPattern<TPatternTexture>(Pattern);
    const auto* Tiles = dynamic_cast<const TPatternTiles*>(Pattern);
    // Null unless the pattern is a tile pattern. The tile type then falls back to pttRechteck, so
    // the tile pages have a valid selection even while another pattern is edited.
    const TPatternTileBasic* Tile = FPatternType == ptTiles && Tiles ? Tiles->Tile() : nullptr;
    FTileType = Tile ? Tile->TileType() : pttRechteck;
    // For a hexagon tile, FTiles[pttSechseck] becomes the copy and the other five shapes start
    // with defaults.
    FTiles[pttRechteck] = WorkingTile<TPatternTileRechteck>(Tile);
    FTiles[pttRaute] = WorkingTile<TPatternTileRaute>(Tile);
    FTiles[pttSechseck] = WorkingTile<TPatternTileSechseck>(Tile);
    FTiles[pttAchteck] = WorkingTile<TPatternTileAchteck>(Tile);
    FTiles[pttEllenbogen] = WorkingTile<TPatternTileEllenbogen>(Tile);
    FTiles[pttParkett] = WorkingTile<TPatternTileParkett>(Tile);
    // Has to run after all slots are filled, as it calls through the accessors, and before
    // LoadPages shows the lists.
    RepairEmptyLists();

    FDrawStructure = FillInfo->DrawStructure();
    CPStruktur->SetChecked(FDrawStructure);
    ShowStructure(FillInfo->Structure());

    PCMuster->SetActivePage(MusterPage(FPatternType));
    PCKacheln->SetActivePage(TilePage(FTileType));
    {
        // Raised while LoadPages puts values into the controls. The local struct lowers it on
        // every way out of this block, an exception included, so the flag cannot stay set in the
        // reused dialog.
        FUpdating = true;
        struct TReset
        {
            bool& Flag;
            ~TReset() { Flag = false; }
        } Reset{FUpdating};
        LoadPages();
    }
    // Called directly because activating the page that was already active need not count as a
    // change. Without it the pattern type, the fill tab and the help context could still be those
    // of the last session.
    PCMusterChange();
    PCKachelnChange();

    const bool Ok = RunModal(this) == QDialog::Accepted;
    if (Ok)
        BuildBack(FillInfo);
    // Done for both outcomes, and after BuildBack has read the working objects. The frames go
    // before the patterns whose parts they show.
    ClearFrames();
    FreeWorkingObjects();
    return Ok;
}

void TDlgFuellung::BuildBack(TFillInfo* FillInfo)
{
    // Clones the working fill of the chosen kind; the other three are dropped with the working
    // objects. The default branch wraps NoFill() because all returns of a lambda without a
    // declared type must agree.
    const auto Chosen = [](TFillType Type, const TFillBasic* Image, const TFillBasic* Blending,
                           const TFillBasic* Texture, const TFillBasic* Hatch) {
        switch (Type) {
        case ftImage:
            return Image->Clone();
        case ftBlending:
            return Blending->Clone();
        case ftTexture:
            return Texture->Clone();
        case ftHatched:
            return Hatch->Clone();
        default:
            return TFillBasicPtr(NoFill());
        }
    };
    FillInfo->SetFillBG(Chosen(FFillBGType, FFillBGImage.get(), FFillBGBlending.get(), FFillBGTexture.get(),
                               FFillBGHatch.get()));
    FillInfo->SetFillPF(Chosen(FFillPFType, FFillPFImage.get(), FFillPFBlending.get(), FFillPFTexture.get(),
                               FFillPFHatch.get()));
    if (FPatternType == ptTiles) {
        // The wrapper lives to the end of this branch, and the working pattern passed further down
        // is freed soon after by Execute. FillInfo therefore must not hold on to either pointer.
        const TPatternTiles Wrapper(*Tile(FTileType));
        FillInfo->SetPattern(&Wrapper);
    } else if (FPatternType == ptNone) {
        FillInfo->SetPattern(nullptr);
    } else {
        FillInfo->SetPattern(FPatterns[FPatternType].get());
    }
    FillInfo->SetDrawStructure(FDrawStructure);
    FillInfo->SetStructure(FStructure);
}

// Empties the slots but keeps the containers, so the accessors stay callable and return null.
// Handlers that may run outside Execute test for that.
void TDlgFuellung::FreeWorkingObjects()
{
    FFillBGImage.reset();
    FFillBGBlending.reset();
    FFillBGTexture.reset();
    FFillBGHatch.reset();
    FFillPFImage.reset();
    FFillPFBlending.reset();
    FFillPFTexture.reset();
    FFillPFHatch.reset();
    for (auto& P : FPatterns)
        P.reset();
    for (auto& T : FTiles)
        T.reset();
}

// Gives each list kind at least one entry. PCTartanBandsChange, for instance, builds a new band
// from the last one and does nothing at a count of 0, so an empty tartan could not be extended.
// The entries go into the working copies, which leaves the caller's pattern untouched on cancel.
void TDlgFuellung::RepairEmptyLists()
{
    if (FPatternStripes()->Count() == 0)
        FPatternStripes()->AddStripe(std::make_unique<TPatternStripe>());
    // Colours are ARGB with alpha in the top byte, so this is opaque blue, the colour
    // VichyStripeAppend also starts an empty list with.
    if (FPatternVichy()->CountH() == 0)
        FPatternVichy()->AddStripeH(std::make_unique<TPatternWebStripe>(0xFF0000FF));
    if (FPatternVichy()->CountV() == 0)
        FPatternVichy()->AddStripeV(std::make_unique<TPatternWebStripe>(0xFF0000FF));
    if (FPatternTartan()->Count() == 0)
        FPatternTartan()->AddBand(std::make_unique<TPatternTartanBand>(0xFF006400));
    if (FPatternThreads()->FarbenAnzahl() == 0)
        FPatternThreads()->AddFarbe(0xFF000000);
    if (FPatternKonfetti()->FarbenListe().empty())
        FPatternKonfetti()->FarbeInsert(0xFFFF0000, 0);
    if (FPatternQuadrate()->FarbenListe().empty())
        FPatternQuadrate()->FarbeInsert(0xFFDB7093, 0);
}

// ---------------------------------------------------------------- preview

void TDlgFuellung::InvalidatePreview()
{
    ++FInvalidations;
    // update() schedules a paint and Qt merges requests that arrive before it, so calling this
    // several times for one change costs no extra drawing.
    Preview->update();
}

void TDlgFuellung::PreviewPaint(QPainter& Painter, const QRect& Rect)
{
    // Ignores a paint request that arrives while a drawing call is still running, which would
    // otherwise enter the same working objects a second time.
    if (FPainting)
        return;
    FPainting = true;
    struct TReset
    {
        bool& Flag;
        ~TReset() { Flag = false; }
    } Reset{FPainting};
    TCanvas Canvas(&Painter);
    TMyGraphics Graphics(&Canvas, false, true);
    constexpr float Scale = 0.4f;
    Graphics.FFaktor = Scale;
    Graphics.SetPageScale(Scale);
    // Dividing by the page scale makes the scaled drawing fill the widget exactly. A width of 362
    // pixels becomes 362 / 0.4 = 905 units, so the pattern appears at 40 percent of its size.
    const TGPRectF Box{float(Rect.left()) / Scale, float(Rect.top()) / Scale, float(Rect.width()) / Scale,
                       float(Rect.height()) / Scale};
    // The layers go from back to front: checkerboard, background fill, pattern, structure. The
    // checkerboard shows wherever the fills are transparent or absent.
    Graphics.FillRectangle(CheckerBrush, Box);
    const auto WorkingFill = [](TFillType Type, TFillBasic* Image, TFillBasic* Blending, TFillBasic* Texture,
                                TFillBasic* Hatch) -> TFillBasic* {
        switch (Type) {
        case ftImage:
            return Image;
        case ftBlending:
            return Blending;
        case ftTexture:
            return Texture;
        case ftHatched:
            return Hatch;
        default:
            return nullptr;
        }
    };
    if (TFillBasic* BG = WorkingFill(FFillBGType, FFillBGImage.get(), FFillBGBlending.get(), FFillBGTexture.get(),
                                     FFillBGHatch.get()))
        BG->Fill(&Graphics, Box);
    // Null when no element fill is chosen. The switch below then calls the Draw overload without a
    // fill.
    TFillBasic* PF = WorkingFill(FFillPFType, FFillPFImage.get(), FFillPFBlending.get(), FFillPFTexture.get(),
                                 FFillPFHatch.get());
    switch (FPatternType) {
    case ptNone:
        break;
    case ptTiles:
        if (TPatternTileBasic* T = Tile(FTileType)) {
            if (PF)
                T->Draw(&Graphics, Box, PF);
            else
                T->Draw(&Graphics, Box);
        }
        break;
    // These kinds together with ptTiles are the ones listed in WithElementFill in PCMusterChange.
    // A kind added in one place needs the other too, or its fill tab and its preview disagree.
    case ptFlower:
    case ptStar:
    case ptCircles:
    case ptRays:
    case ptShapes:
    case ptXmasStar:
        if (TPatternBasic* P = FPatterns[FPatternType].get()) {
            if (PF)
                P->Draw(&Graphics, Box, PF);
            else
                P->Draw(&Graphics, Box);
        }
        break;
    // The remaining kinds have no separate element fill, so the fill in PF is left out even if one
    // was set earlier for another kind.
    default:
        if (TPatternBasic* P = FPatterns[FPatternType].get())
            P->Draw(&Graphics, Box);
        break;
    }
    if (FDrawStructure && FStructure)
        FStructure->Fill(&Graphics, Box, false);
}

// ---------------------------------------------------------------- page mechanics

void TDlgFuellung::PCMusterChange()
{
    TMyTabSheet* Page = PCMuster->ActivePage();
    // Relies on the Tag that FormCreate gave each page. Without an active page the pattern counts
    // as none.
    FPatternType = Page ? TPatternType(Page->Tag) : ptNone;
    static constexpr std::array<TPatternType, 7> WithElementFill = {ptFlower, ptStar,   ptCircles, ptRays,
                                                                    ptTiles,  ptShapes, ptXmasStar};
    const bool Visible = std::find(WithElementFill.begin(), WithElementFill.end(), FPatternType) != WithElementFill.end();
    TSMusterFuellung->SetTabVisible(Visible);
    // A hidden tab must not remain the active one, so the background page takes over.
    if (!Visible && PCFuellung->ActivePage() == TSMusterFuellung)
        PCFuellung->SetActivePage(TSBGFuellung);
    // The tile page contains a page control of its own, so its help topic is that of the inner
    // page, or 0 when there is none.
    if (Page == MusterPage(ptTiles))
        SetHelpContext(PCKacheln->ActivePage() ? PCKacheln->ActivePage()->HelpContext : 0);
    else
        SetHelpContext(Page ? Page->HelpContext : HelpCtx::MusterOhne);
    InvalidatePreview();
}

void TDlgFuellung::PCKachelnChange()
{
    TMyTabSheet* Page = PCKacheln->ActivePage();
    FTileType = Page ? TPatternTileType(Page->Tag) : pttRechteck;
    // The inner page may set the help topic only while the tiles page is in front. Execute calls
    // this for every pattern kind, and without the test it would overwrite the topic
    // PCMusterChange has just set.
    if (PCMuster->ActivePage() == MusterPage(ptTiles) && Page)
        SetHelpContext(Page->HelpContext);
    InvalidatePreview();
}

// F1 in the dialog asks for the topic its "Hilfe" button shows.
void TDlgFuellung::SetHelpContext(int32_t Context)
{
    FHelpContext = Context;
    setProperty("HelpContext", Context);
}

void TDlgFuellung::BtnHelpClick()
{
    if (ShowHelpTopic)
        ShowHelpTopic(FHelpContext);
}

// ---------------------------------------------------------------- structures

void TDlgFuellung::ShowStructure(TStruktur* Struktur)
{
    // Finds the structure by pointer identity, so Struktur has to be the very object the grid
    // holds; an equal copy would not match. The column is selected and also scrolled to the left
    // edge.
    if (Struktur && Struktur != NoStructure)
        for (int32_t C = 0; C < SGStruktur->ColCount(); ++C)
            if (SGStruktur->Objects(C, 0) == Struktur) {
                SGStruktur->SetCol(C);
                SGStruktur->SetLeftCol(C);
                FStructure = Struktur;
                InvalidatePreview();
                return;
            }
    // A null, unknown or empty structure falls back to the first one in the grid, so ticking the
    // box has something to draw. With an empty grid it becomes NoStructure.
    FStructure = SGStruktur->ColCount() > 0 ? static_cast<TStruktur*>(SGStruktur->Objects(0, 0)) : NoStructure;
    InvalidatePreview();
}

void TDlgFuellung::CPStrukturChecked()
{
    FDrawStructure = CPStruktur->Checked();
    InvalidatePreview();
}

void TDlgFuellung::BtnStrukturAddClick()
{
    TOpenFileDialogParams Params;
    Params.Title = QStringLiteral("Datei mit Strukturmuster hinzufügen:");
    Params.Filter = QStringLiteral("Alle Bilddateien (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif");
    Params.InitialDir = StructureDir;
    Params.FileMustExist = true;
    QString File;
    if (!RunOpenFileDialog(this, Params, File) || File.isEmpty())
        return;
    // Ensures one separator at the end, because Folder + Name is joined as plain text below. "dir"
    // and "dir/" both give "dir/".
    const QString Folder = StructureDir.endsWith(QLatin1Char('/')) ? StructureDir : StructureDir + QLatin1Char('/');
    TStruktur* Neu = nullptr;
    try {
        QString Name = QFileInfo(File).fileName();
        // A file already in the folder is used as it is, without making a second copy. Its name
        // comes from the resolved path, because a link elsewhere may point into the folder under a
        // different name, and Folder + link name would not exist.
        if (FuellungDlgSameFolder(File, Folder))
            Name = QFileInfo(QFileInfo(File).canonicalFilePath()).fileName();
        else
            CopyFileToUniqueName(File, Folder, Name);
        Neu = StructureLibrary->AddItem(Folder + Name);
    } catch (const Exception& E) {
        FuellungDlgShowError(this, QStringLiteral("Die Strukturdatei konnte nicht übernommen werden:\n") +
                                       E.Message());
        return;
    }
    // The refill has to come first, since ShowStructure can select the new structure only once it
    // is in a cell.
    StructureLibrary->FillGrid(SGStruktur);
    ShowStructure(Neu);
    TxtKeineStrukturen->setVisible(false);
}

// ---------------------------------------------------------------- bitmap tiles

void TDlgFuellung::ShowTextureSize()
{
    // Both the pattern and its bitmap may be missing; the labels then show 0. The controls are
    // looked up by name and skipped when absent.
    TPatternTexture* T = FPatternTexture();
    TGPBitmap* Bmp = T ? T->BmpTextureOrg() : nullptr;
    if (auto* L = Ctrl<QLabel>(QStringLiteral("TxtTextOrgBreite")))
        L->setText(QString::number(Bmp ? Bmp->GetWidth() : 0));
    if (auto* L = Ctrl<QLabel>(QStringLiteral("TxtTextOrgHoehe")))
        L->setText(QString::number(Bmp ? Bmp->GetHeight() : 0));
    if (QWidget* Box = Control(QStringLiteral("PBTextBitmapOrg")))
        Box->update();
}

void TDlgFuellung::BtnTextLoadBitmapClick()
{
    TPatternTexture* T = FPatternTexture();
    QString File;
    // Ends quietly when no texture pattern is being edited or no file was chosen.
    if (!T || !ChooseTextureFile(PatternDir, QStringLiteral("Neues Bitmap auswählen:"), File))
        return;
    if (!T->TakeTextureFile(File)) {
        FuellungDlgShowError(this, QStringLiteral("Die Datei \"%1\" konnte nicht als Bild gelesen werden.\n"
                                                  "Das bisherige Bitmap bleibt erhalten.")
                                       .arg(QFileInfo(File).fileName()));
        return;
    }
    // The labels and the original picture are refreshed separately, because InvalidatePreview
    // repaints only the preview box.
    ShowTextureSize();
    InvalidatePreview();
}

// ---------------------------------------------------------------- frame lists

void TDlgFuellung::ClearFrames()
{
    FuellungDlgDeleteAll(FStripeFrames);
    FuellungDlgDeleteAll(FVichyFramesH);
    FuellungDlgDeleteAll(FVichyFramesV);
    // The band frames are children of the sheets, so they go first. Deleting a sheet would take
    // its frame along and leave a dangling pointer in FTartanFrames to be deleted again.
    FuellungDlgDeleteAll(FTartanFrames);
    FuellungDlgDeleteAll(FTartanSheets);
    // Could point to one of the sheets just deleted, and PCTartanBandsChange activates it when the
    // colour choice is cancelled.
    FLastTartanSheet = nullptr;
}

void TDlgFuellung::CreateStripeFrame(int32_t I)
{
    auto* Box = Ctrl<QScrollArea>(QStringLiteral("SBStripes"));
    auto* F = new TFraFuellungStreifen(Box->widget());
    F->setObjectName(QStringLiteral("FraFuellungStreifen%1").arg(I));
    // Frames are stacked without gaps by index: with a height of 60, frame 3 starts at 180.
    // FuellungDlgFitFrames sizes the box on the same assumption.
    F->move(0, I * F->height());
    F->show();
    F->SetStripe(FPatternStripes()->Stripes(I), I, FPatternStripes()->Count());
    F->OnChange = [this](QObject*) { InvalidatePreview(); };
    F->OnDeleteClick = [this](QObject*, int32_t Index) {
        FPatternStripes()->DeleteStripe(Index);
        delete FStripeFrames.back();
        FStripeFrames.pop_back();
        UpdateStripeFrames();
        InvalidatePreview();
    };
    // The frames keep their places and the stripes behind them trade positions. UpdateStripeFrames
    // then binds each frame to the stripe now at its index, so Index + 1 has to be a valid stripe
    // here, as Index - 1 has to be for the up button.
    F->OnDownClick = [this](QObject*, int32_t Index) {
        FPatternStripes()->Exchange(Index, Index + 1);
        UpdateStripeFrames();
        InvalidatePreview();
    };
    F->OnUpClick = [this](QObject*, int32_t Index) {
        FPatternStripes()->Exchange(Index, Index - 1);
        UpdateStripeFrames();
        InvalidatePreview();
    };
    // Writes to an existing slot, so the caller must have made room at I: CreateStripeFrames
    // presizes the list and BtnStripesAppendClick pushes a null first.
    FStripeFrames[size_t(I)] = F;
}

void TDlgFuellung::CreateStripeFrames()
{
    FuellungDlgDeleteAll(FStripeFrames);
    FStripeFrames.assign(size_t(FPatternStripes()->Count()), nullptr);
    for (int32_t I = 0; I < FPatternStripes()->Count(); ++I)
        CreateStripeFrame(I);
    FuellungDlgFitFrames(Ctrl<QScrollArea>(QStringLiteral("SBStripes")),
                         std::vector<QWidget*>(FStripeFrames.begin(), FStripeFrames.end()));
}

void TDlgFuellung::UpdateStripeFrames()
{
    for (size_t I = 0; I < FStripeFrames.size(); ++I)
        FStripeFrames[I]->SetStripe(FPatternStripes()->Stripes(int32_t(I)), int32_t(I), FPatternStripes()->Count());
}

void TDlgFuellung::BtnStripesAppendClick()
{
    TPatternStripes* Stripes = FPatternStripes();
    const int32_t N = Stripes->Count();
    // The new stripe starts as a copy of the last one, or with defaults if there is none. N was
    // taken before the insertion, so it is both the old count and the new stripe's index.
    Stripes->AddStripe(N > 0 ? std::make_unique<TPatternStripe>(*Stripes->Stripes(N - 1))
                             : std::make_unique<TPatternStripe>());
    FStripeFrames.push_back(nullptr);
    CreateStripeFrame(N);
    FuellungDlgFitFrames(Ctrl<QScrollArea>(QStringLiteral("SBStripes")),
                         std::vector<QWidget*>(FStripeFrames.begin(), FStripeFrames.end()));
    // The earlier frames were told the old count. Going from 3 stripes to 4, frame 2 is no longer
    // the last and has to learn that.
    UpdateStripeFrames();
    InvalidatePreview();
}

// Builds a frame for one of the two stripe directions but does not add it to a list; both callers
// push it themselves. Horizontal is captured by value, so each handler keeps to its own direction.
TFraFuellungStoffStreifen* TDlgFuellung::CreateVichyFrame(int32_t I, bool Horizontal)
{
    auto* Box = Ctrl<QScrollArea>(Horizontal ? QStringLiteral("SBVichyStripesH") : QStringLiteral("SBVichyStripesV"));
    auto* F = new TFraFuellungStoffStreifen(Box->widget());
    F->setObjectName((Horizontal ? QStringLiteral("FraFuellungStoffStreifenH%1") : QStringLiteral("FraFuellungStoffStreifenV%1")).arg(I));
    F->move(0, I * F->height());
    F->show();
    TPatternVichy* V = FPatternVichy();
    F->SetStripe(Horizontal ? V->StripesH(I) : V->StripesV(I), I, Horizontal ? V->CountH() : V->CountV());
    F->OnChange = [this](QObject*) { UpdateVichyTexture(); };
    F->OnDeleteClick = [this, Horizontal](QObject*, int32_t Index) {
        auto& List = Horizontal ? FVichyFramesH : FVichyFramesV;
        if (Horizontal)
            FPatternVichy()->DeleteStripeH(Index);
        else
            FPatternVichy()->DeleteStripeV(Index);
        delete List.back();
        List.pop_back();
        Horizontal ? UpdateVichyFramesH() : UpdateVichyFramesV();
        UpdateVichyTexture();
    };
    // Shared by the up and down buttons. They capture it by copy, as this local is gone once the
    // method returns.
    const auto Exchange = [this, Horizontal](int32_t A, int32_t B) {
        if (Horizontal) {
            FPatternVichy()->ExchangeH(A, B);
            UpdateVichyFramesH();
        } else {
            FPatternVichy()->ExchangeV(A, B);
            UpdateVichyFramesV();
        }
        UpdateVichyTexture();
    };
    F->OnDownClick = [Exchange](QObject*, int32_t Index) { Exchange(Index, Index + 1); };
    F->OnUpClick = [Exchange](QObject*, int32_t Index) { Exchange(Index, Index - 1); };
    return F;
}

void TDlgFuellung::VichyStripeAppend(bool Horizontal)
{
    TPatternVichy* V = FPatternVichy();
    if (!V)
        return;
    auto& List = Horizontal ? FVichyFramesH : FVichyFramesV;
    const int32_t N = Horizontal ? V->CountH() : V->CountV();
    TPatternWebStripe* Last = N > 0 ? (Horizontal ? V->StripesH(N - 1) : V->StripesV(N - 1)) : nullptr;
    auto Stripe = Last ? std::make_unique<TPatternWebStripe>(*Last) : std::make_unique<TPatternWebStripe>(0xFF0000FF);
    if (Horizontal)
        V->AddStripeH(std::move(Stripe));
    else
        V->AddStripeV(std::move(Stripe));
    TFraFuellungStoffStreifen* F = CreateVichyFrame(N, Horizontal);
    List.push_back(F);
    FuellungDlgFitFrames(
        Ctrl<QScrollArea>(Horizontal ? QStringLiteral("SBVichyStripesH") : QStringLiteral("SBVichyStripesV")),
        std::vector<QWidget*>(List.begin(), List.end()));
    // Cancel keeps the new stripe with the copied colour.
    F->ColorBtnClick();
    // Runs after the colour choice and also gives the older frames the increased count.
    Horizontal ? UpdateVichyFramesH() : UpdateVichyFramesV();
    UpdateVichyTexture();
}

void TDlgFuellung::CreateVichyFrames()
{
    for (bool Horizontal : {true, false}) {
        auto& List = Horizontal ? FVichyFramesH : FVichyFramesV;
        FuellungDlgDeleteAll(List);
        const int32_t Count = Horizontal ? FPatternVichy()->CountH() : FPatternVichy()->CountV();
        for (int32_t I = 0; I < Count; ++I)
            List.push_back(CreateVichyFrame(I, Horizontal));
        FuellungDlgFitFrames(
            Ctrl<QScrollArea>(Horizontal ? QStringLiteral("SBVichyStripesH") : QStringLiteral("SBVichyStripesV")),
            std::vector<QWidget*>(List.begin(), List.end()));
    }
}

void TDlgFuellung::UpdateVichyFramesH()
{
    for (size_t I = 0; I < FVichyFramesH.size(); ++I)
        FVichyFramesH[I]->SetStripe(FPatternVichy()->StripesH(int32_t(I)), int32_t(I), FPatternVichy()->CountH());
}

void TDlgFuellung::UpdateVichyFramesV()
{
    for (size_t I = 0; I < FVichyFramesV.size(); ++I)
        FVichyFramesV[I]->SetStripe(FPatternVichy()->StripesV(int32_t(I)), int32_t(I), FPatternVichy()->CountV());
}

void TDlgFuellung::CreateTartanSheet(int32_t I)
{
    auto* Sheet = new TMyTabSheet(PCTartanBands);
    Sheet->Tag = I;
    Sheet->SetCaption(QStringLiteral("Band %1").arg(I + 1));
    // The page for adding a band stays behind the band pages. With three bands, I = 3 puts the new
    // sheet at index 3 and moves that page to 4.
    Sheet->SetPageIndex(I);
    FTartanSheets.push_back(Sheet);
}

void TDlgFuellung::CreateTartanBandFrame(int32_t I)
{
    auto* F = new TFraFuellungTartanBand(FTartanSheets[size_t(I)]);
    F->setObjectName(QStringLiteral("FraTartanBand%1").arg(I));
    F->show();
    F->SetBand(FPatternTartan()->Bands(I), I, FPatternTartan()->Count());
    F->OnChange = [this](QObject*) { UpdateTartanTexture(); };
    F->OnDeleteClick = [this](QObject*, int32_t Index) {
        if (RunExtDialog(DlgDeleteTartanBand.get()) == 6)
            QTimer::singleShot(0, this, [this, Index] { DeleteTartanBand(Index); });
    };
    const auto Exchange = [this](int32_t A, int32_t B) {
        FPatternTartan()->Exchange(A, B);
        UpdateTartanBandFrames();
        UpdateTartanSheetCaptions();
        UpdateTartanTexture();
    };
    F->OnLeftClick = [Exchange](QObject*, int32_t Index) { Exchange(Index, Index - 1); };
    F->OnRightClick = [Exchange](QObject*, int32_t Index) { Exchange(Index, Index + 1); };
    FTartanFrames.push_back(F);
}

void TDlgFuellung::CreateTartanBands()
{
    // Frames before sheets, for the same parent and child reason as in ClearFrames.
    FuellungDlgDeleteAll(FTartanFrames);
    FuellungDlgDeleteAll(FTartanSheets);
    for (int32_t I = 0; I < FPatternTartan()->Count(); ++I)
        CreateTartanSheet(I);
    for (int32_t I = 0; I < FPatternTartan()->Count(); ++I)
        CreateTartanBandFrame(I);
    PCTartanBands->SetActivePageIndex(0);
}

void TDlgFuellung::PCTartanBandsChange()
{
    TPatternTartan* T = FPatternTartan();
    // The last tab works as an "add" button: activating it is what starts the insertion, and any
    // other page ends here.
    if (!T || PCTartanBands->ActivePage() != TSTartanBandNew || T->Count() == 0)
        return;
    uint8_t Alpha = 255;
    TColor Color = clBlack;
    // The colour request starts from the colour and alpha of the last band.
    ARGBToColorAlpha(T->LastBand()->Color(), Alpha, Color);
    if (!RequestColor(Color, Alpha)) {
        // On cancel the add page must not stay in front, so the sheet remembered before is
        // activated again.
        PCTartanBands->SetActivePage(FLastTartanSheet);
        return;
    }
    // Taken before the insertion, so it is the new band's index. With two bands N is 2 and the new
    // sheet is captioned "Band 3".
    const int32_t N = T->Count();
    // Copies the last band and replaces its colour, so the other settings carry over to the new
    // one.
    T->AddBand(std::make_unique<TPatternTartanBand>(*T->LastBand(), ColorRefToARGB(Alpha, Color)));
    CreateTartanSheet(N);
    CreateTartanBandFrame(N);
    // Should this trigger the change handler again, it returns at once, because the active page is
    // no longer the add page.
    PCTartanBands->SetActivePage(FTartanSheets.back());
    UpdateTartanBandFrames();
    UpdateTartanSheetCaptions();
    UpdateTartanTexture();
}

void TDlgFuellung::UpdateTartanBandFrames()
{
    for (size_t I = 0; I < FTartanFrames.size(); ++I)
        FTartanFrames[I]->SetBand(FPatternTartan()->Bands(int32_t(I)), int32_t(I), FPatternTartan()->Count());
}

void TDlgFuellung::UpdateTartanSheetCaptions()
{
    for (size_t I = 0; I < FTartanSheets.size(); ++I)
        FTartanSheets[I]->SetCaption(QStringLiteral("Band %1").arg(I + 1));
}

void TDlgFuellung::DeleteTartanBand(int32_t Index)
{
    TPatternTartan* T = FPatternTartan();
    // The call comes from a timer, so the pattern may have been freed or the list shortened since
    // the click. The index is therefore checked again.
    if (!T || Index < 0 || Index >= T->Count() || FTartanFrames.empty())
        return;
    // The band is removed at Index but the frame and sheet at the end. Deleting band 1 of 4 moves
    // bands 2 and 3 down to 1 and 2, frame and sheet 3 go, and the update below rebinds the rest.
    T->DeleteBand(Index);
    delete FTartanFrames.back();
    FTartanFrames.pop_back();
    delete FTartanSheets.back();
    FTartanSheets.pop_back();
    // If removing the active sheet brought the add page to the front, the last remaining band is
    // shown instead.
    if (PCTartanBands->ActivePage() == TSTartanBandNew && !FTartanSheets.empty())
        PCTartanBands->SetActivePage(FTartanSheets.back());
    UpdateTartanBandFrames();
    UpdateTartanSheetCaptions();
    UpdateTartanTexture();
}

// ---------------------------------------------------------------- structure grid

void TStrukturen::FillGrid(TDrawGrid* Grid) const
{
    // Does nothing without a grid. Otherwise the grid's hidden state tells the caller whether
    // there were any structures, which Execute uses for its label.
    if (!Grid)
        return;
    TStringList Items;
    FillItems(Items);
    if (Items.Count() == 0) {
        Grid->SetColCount(0);
        Grid->hide();
        return;
    }
    // The columns have to exist before their objects are set, one structure per column in row 0.
    Grid->SetColCount(Items.Count());
    for (int32_t I = 0; I < Items.Count(); ++I)
        Grid->SetObjects(I, 0, Items.Objects(I));
    // Undoes the hide of an earlier call that found no structures, as happens when the first one
    // is added from the dialog.
    Grid->show();
}

// ---------------------------------------------------------------- registration

void RegisterFillEditor(bool Register)
{
    if (Register) {
        // Registers the function alone; the dialog is built when the editor is first opened.
        SetFillEditor(&TDlgFuellung::ExecuteDlg);
    } else {
        // The editor is unhooked before the instance is freed, so no call through it can bring the
        // dialog back. Freeing is harmless if none was ever created.
        SetFillEditor({});
        TDlgFuellung::FreeInstance();
    }
}
