/*
 * Edits a copy of a segmented frame in one reused modal dialog and assigns it back to the caller's
 * object when the user accepts. Run makes the copy, UpdateControls fills the controls and
 * UpdateView sizes the picture view; after that the change handlers write straight into the copy
 * and repaint. CalcLines turns the cut fractions of the copy into view pixels, and ApplyLine turns
 * a line position back into a fraction. A click in the preview opens a balloon that edits one
 * segment of the copy. FUpdate marks loading, when change handlers must not write back.
 */
#include "fields/ui/SegmentRahmenDlg.h"

#include "controls/BalloonForm.h"
#include "controls/InfoLabel.h"
#include "fields/SegmentRahmen.h"
#include "fields/ui/Frame_SR_Ecke.h"
#include "fields/ui/Frame_SR_Seite.h"
#include "fields/ui/RahmenDlgParts.h"
#include "foundation/FlagGuard.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/SpinBtn.h"
#include "graphics/GdiPStuff_Engine.h"
#include "pictures/ImageInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "platform/gdiplus/GdiPlusBrush.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "properties/FrameLayout.h"

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Returns a reference to the pointer itself, so Instance can fill it and FreeInstance can clear it
// again.
TDlgSegmentRahmen*& SRTheDialog()
{
    static TDlgSegmentRahmen* Dialog = nullptr;
    return Dialog;
}

QImage SRSampleImage(QSize Size, bool Selected, TSRQuellAufteilung Kind, bool Rows)
{
    // A combo squeezed to nothing gives an empty size; the null image returned then draws nothing.
    if (Size.isEmpty())
        return {};
    TGPBitmap bmp(Size.width(), Size.height());
    {
        TMyGraphics g(&bmp);
        DrawSplitSample(&g, TRect{0, 0, Size.width(), Size.height()}, Selected, Kind, Rows);
    }
    // The pixels are copied after the inner scope has closed the graphics, so the drawing on bmp
    // is finished.
    return gdip::ImagePixels(bmp);
}

// Items of the cut combos: the sample of their kind, 18 pixels high.
class TSRSplitDelegate : public QStyledItemDelegate
{
public:
    TSRSplitDelegate(QObject* Parent, bool Rows) : QStyledItemDelegate(Parent), FRows(Rows) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        // The row number is used directly as the cut kind. The combo must therefore list the kinds
        // in enum order, starting with the one whose value is 0.
        Painter->drawImage(Option.rect.topLeft(),
                           SRSampleImage(Option.rect.size(), selected, TSRQuellAufteilung(Index.row()), FRows));
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), ScaleDpi(18));
    }

private:
    bool FRows;
};

class TSRSplitCombo : public QComboBox
{
public:
    TSRSplitCombo(QWidget* Parent, bool Rows) : QComboBox(Parent), FRows(Rows)
    {
        // The combo is the delegate's parent and frees it; setting a delegate alone would not hand
        // over ownership.
        setItemDelegate(new TSRSplitDelegate(this, Rows));
        for (int32_t k = srqaAB; k <= srqaA_B_C_D_E; ++k)
            addItem(QString(), k);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The base class draws the frame and arrow first. The sample then covers the field except
        // for a strip of 20 scaled pixels at the right, where the arrow stays visible.
        QComboBox::paintEvent(e);
        if (currentIndex() < 0)
            return;
        QPainter p(this);
        const QRect r = rect().adjusted(3, 3, -ScaleDpi(20), -3);
        p.drawImage(r.topLeft(), SRSampleImage(r.size(), false, TSRQuellAufteilung(currentIndex()), FRows));
    }

private:
    bool FRows;
};

// What a drawn line of the picture view sets: 0 A, 1 B, 2 gap 1, 3 gap 2; mirrored at 1 − f.
struct TSRLine
{
    // Index of the value to set, decoded by the switch in ApplyLine.
    int32_t Setter;
    // True for the mirrored line, whose distance is measured from the right or bottom end.
    bool Far;
};

// Lists the lines of a cut kind from left to right or top to bottom. The order must match
// SRRuler's Lines, because ApplyLine uses a line's index there as the index here. In srqaA_BC_D,
// index 1 sets gap 1 from the near end and index 2 sets the same gap from the far end. srqaAB has
// no line to drag, so its list is empty.
std::vector<TSRLine> SRLines(TSRQuellAufteilung Kind)
{
    switch (Kind) {
    case srqaABC:
    case srqaABCD:
        return {{0, false}, {0, true}};
    case srqaABCDE:
        return {{0, false}, {1, false}, {1, true}, {0, true}};
    case srqaA_BC_D:
        return {{0, false}, {2, false}, {2, true}, {0, true}};
    case srqaA_B_C_D:
        return {{0, false}, {2, false}, {1, false}, {1, true}, {2, true}, {0, true}};
    case srqaA_B_C_D_E:
        return {{0, false}, {2, false}, {1, false}, {3, false}, {3, true}, {1, true}, {2, true}, {0, true}};
    case srqaAB:
        break;
    }
    return {};
}

// The parts of one axis in view pixels from Start over Extent: each part's (from, to) and whether
// it is a gap; the boundaries give the lines and the centre line.
struct TSRRuler
{
    std::vector<std::pair<int32_t, int32_t>> Cells;
    std::vector<bool> Gap;
    std::vector<int32_t> Lines;
    // 0 means that the cut has no centre line.
    int32_t Center = 0;
};

// Walks the parts once and adds up their pixel sizes. The outer parts take their size from A, the
// first rounded down and the last rounded up: A 0.25 over 101 pixels is 25.25, giving 25 and 26.
// Inner parts are rounded to the nearest pixel. Each boundary between two parts becomes a line or
// the centre line; the outer ends give none.
TSRRuler SRRuler(const std::vector<TSRCutPart>& Parts, float A, int32_t Start, int32_t Extent)
{
    TSRRuler r;
    int32_t pos = Start;
    for (size_t i = 0; i < Parts.size(); ++i) {
        const double w = double(Parts[i].Size) * Extent;
        const int32_t size = i == 0 ? int32_t(std::trunc(double(A) * Extent))
                             : i + 1 == Parts.size() ? int32_t(std::ceil(double(A) * Extent))
                                                     : int32_t(std::nearbyint(w));
        r.Cells.emplace_back(pos, pos + size);
        // A negative Cell marks a gap.
        r.Gap.push_back(Parts[i].Cell < 0);
        pos += size;
        if (i + 1 == Parts.size())
            break;
        const int32_t a = Parts[i].Cell, b = Parts[i + 1].Cell;
        // Where cell 0 meets 4, or 1 meets 3, the boundary is the middle of the cut. It follows
        // from symmetry and cannot be dragged, so it stays out of Lines and does not shift their
        // indexes.
        if ((a == 0 && b == 4) || (a == 1 && b == 3))
            r.Center = pos;
        else
            r.Lines.push_back(pos);
    }
    return r;
}

} // namespace

// When set, this runs in place of exec and its return value is used as the dialog result.
std::function<int32_t(TDlgSegmentRahmen* Dialog)> TDlgSegmentRahmen::RunModal;

// Creates the dialog on first use and keeps it for later calls, so Run has to reset whatever one
// session leaves behind.
TDlgSegmentRahmen* TDlgSegmentRahmen::Instance()
{
    if (!SRTheDialog())
        SRTheDialog() = new TDlgSegmentRahmen(nullptr);
    return SRTheDialog();
}

// Clearing the pointer after the delete lets a later Instance call build a new dialog.
void TDlgSegmentRahmen::FreeInstance()
{
    delete SRTheDialog();
    SRTheDialog() = nullptr;
}

// Returns true when the user accepted and SegmentRahmen was overwritten; on false it is unchanged.
bool TDlgSegmentRahmen::Execute(TSegmentRahmen* SegmentRahmen)
{
    if (!SegmentRahmen)
        return false;
    return Instance()->Run(SegmentRahmen);
}

TDlgSegmentRahmen::TDlgSegmentRahmen(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgSegmentRahmen"));
    setWindowTitle(QStringLiteral("Segment-Rahmen bearbeiten ..."));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(1000), ScaleDpi(640));

    // left: the picture with its cut
    PnLinks = MakePanel(this, 0, 0, 640, 640);
    PnLinks->setObjectName(QStringLiteral("PnLinks"));
    MakeLabel(PnLinks, QStringLiteral("Aufteilung"), 8, 6, 120);
    BtnGetBitmap = new QPushButton(QStringLiteral("Bitmap auswählen ..."), PnLinks);
    BtnGetBitmap->setObjectName(QStringLiteral("BtnGetBitmap"));
    SetScaledGeometry(BtnGetBitmap, 8, 26, 140, 25);
    QObject::connect(BtnGetBitmap, &QPushButton::clicked, this, [this] { BtnGetBitmapClick(); });
    PnZoom = MakePanel(PnLinks, 156, 26, 150, 25);
    PnZoom->setObjectName(QStringLiteral("PnZoom"));
    MakeLabel(PnZoom, QStringLiteral("Zoom:"), 0, 4, 40);
    TxtZoom = new TInfoLabel(PnZoom);
    TxtZoom->setObjectName(QStringLiteral("TxtZoom"));
    SetScaledGeometry(TxtZoom, 42, 2, 60, 21);
    UDZoom = new TMyUpDown(PnZoom);
    UDZoom->setObjectName(QStringLiteral("UDZoom"));
    SetScaledGeometry(UDZoom, 104, 2, 17, 21);
    UDZoom->SetMin(100);
    UDZoom->SetMax(1000);
    UDZoom->SetIncrement(10);
    UDZoom->SetPosition(100);
    UDZoom->setToolTip(QStringLiteral("Ändert die Vergößerung\r\ndes angezeigten Bildes"));
    // Attached after the start position is set, so that value cannot reach UDZoomChange while the
    // picture view does not exist yet.
    UDZoom->OnChange = [this](QObject*) { UDZoomChange(); };
    BtnDelBitmap = new QPushButton(QStringLiteral("Bitmap entfernen"), PnLinks);
    BtnDelBitmap->setObjectName(QStringLiteral("BtnDelBitmap"));
    SetScaledGeometry(BtnDelBitmap, 314, 26, 120, 25);
    QObject::connect(BtnDelBitmap, &QPushButton::clicked, this, [this] { BtnDelBitmapClick(); });
    CBTransRect = new QCheckBox(QStringLiteral("Transparenter Bereich:"), PnLinks);
    CBTransRect->setObjectName(QStringLiteral("CBTransRect"));
    SetScaledGeometry(CBTransRect, 8, 60, 150, 20);
    QObject::connect(CBTransRect, &QCheckBox::clicked, this, [this] { CBTransRectClick(); });
    PnTransRect = MakePanel(PnLinks, 160, 56, 280, 28);
    PnTransRect->setObjectName(QStringLiteral("PnTransRect"));
    TxtTransRect = new QLabel(PnTransRect);
    TxtTransRect->setObjectName(QStringLiteral("TxtTransRect"));
    SetScaledGeometry(TxtTransRect, 0, 5, 220, 18);
    BtnTransRect = new TImgSpeedBtn(PnTransRect);
    BtnTransRect->setObjectName(QStringLiteral("BtnTransRect"));
    BtnTransRect->SetGroupIndex(1);
    // A group of one button that may be up as a whole acts as a toggle; BtnTransRectClick reads
    // its state through Down.
    BtnTransRect->SetAllowAllUp(true);
    BtnTransRect->SetCaption(QStringLiteral("…"));
    BtnTransRect->setToolTip(QStringLiteral("Transparenten Bereich\r\nfestlegen / ändern"));
    SetScaledGeometry(BtnTransRect, 226, 1, 26, 26);
    BtnTransRect->OnClick = [this](QObject*) { BtnTransRectClick(); };
    MakeLabel(PnLinks, QStringLiteral("Horiz.:"), 8, 96, 44);
    CBHorzAufteilung = new TSRSplitCombo(PnLinks, false);
    CBHorzAufteilung->setObjectName(QStringLiteral("CBHorzAufteilung"));
    SetScaledGeometry(CBHorzAufteilung, 54, 92, 170, 26);
    MakeLabel(PnLinks, QStringLiteral("Vertikal:"), 240, 96, 50);
    CBVertAufteilung = new TSRSplitCombo(PnLinks, true);
    CBVertAufteilung->setObjectName(QStringLiteral("CBVertAufteilung"));
    SetScaledGeometry(CBVertAufteilung, 292, 92, 170, 26);
    // activated is emitted for a choice by the user, not for the setCurrentIndex calls in
    // UpdateControls.
    QObject::connect(CBHorzAufteilung, &QComboBox::activated, this, [this](int) { CutChanged(false); });
    QObject::connect(CBVertAufteilung, &QComboBox::activated, this, [this](int) { CutChanged(true); });
    SBBitmap = new QScrollArea(PnLinks);
    SBBitmap->setObjectName(QStringLiteral("SBBitmap"));
    SBBitmap->setAlignment(Qt::AlignCenter);
    // The view keeps the size UpdateView gives it and the scroll area scrolls over it, instead of
    // stretching it to the viewport.
    SBBitmap->setWidgetResizable(false);
    SetScaledGeometry(SBBitmap, 8, 126, 624, 506);
    PBBitmap = new TBildPaintBox(nullptr);
    PBBitmap->setObjectName(QStringLiteral("PBBitmap"));
    PBBitmap->resize(100, 100);
    // The scroll area becomes the owner of the view, which is why it was created without a parent.
    SBBitmap->setWidget(PBBitmap);
    PBBitmap->OnPaint = [this] { PBBitmapPaint(); };
    PBBitmap->OnMouseDown = [this](Qt::MouseButton B, Qt::MouseButtons H, int32_t X, int32_t Y) {
        PBBitmapMouseDown(B, H, X, Y);
    };
    PBBitmap->OnMouseMove = [this](Qt::MouseButtons H, int32_t X, int32_t Y) { PBBitmapMouseMove(H, X, Y); };
    PBBitmap->OnMouseUp = [this](Qt::MouseButton B, int32_t X, int32_t Y) { PBBitmapMouseUp(B, X, Y); };

    // right: counts, sizes and the preview
    PnRight = MakePanel(this, 640, 0, 360, 640);
    PnRight->setObjectName(QStringLiteral("PnRight"));
    MakeLabel(PnRight, QStringLiteral("Horizontale Segmente:"), 8, 12, 140);
    IIHorzSegmente = MakeRahmenIntInput(PnRight, 3, 5, 150, 8, 60);
    IIHorzSegmente->setObjectName(QStringLiteral("IIHorzSegmente"));
    MakeLabel(PnRight, QStringLiteral("Vertikale Segmente:"), 8, 40, 140);
    IIVertSegmente = MakeRahmenIntInput(PnRight, 3, 5, 150, 36, 60);
    IIVertSegmente->setObjectName(QStringLiteral("IIVertSegmente"));
    GBFesteGroessen = new TPelGroupBox(PnRight);
    GBFesteGroessen->setTitle(QStringLiteral("Feste Größen:"));
    GBFesteGroessen->setObjectName(QStringLiteral("GBFesteGroessen"));
    SetScaledGeometry(GBFesteGroessen, 8, 66, 344, 150);
    MakeLabel(GBFesteGroessen, QStringLiteral("Ecken:"), 10, 24, 80);
    FICornerSize = MakeRahmenFloatInput(GBFesteGroessen, 5.0, 40.0, 1.0, 120, 20);
    FICornerSize->setObjectName(QStringLiteral("FICornerSize"));
    MakeLabel(GBFesteGroessen, QStringLiteral("Mittlere Segmente:"), 10, 50, 140);
    PnHMiddelSize = MakePanel(GBFesteGroessen, 10, 68, 160, 26);
    PnHMiddelSize->setObjectName(QStringLiteral("PnHMiddelSize"));
    MakeLabel(PnHMiddelSize, QStringLiteral("links/rechts:"), 0, 4, 90);
    FIHMiddelSize = MakeRahmenFloatInput(PnHMiddelSize, 5.0, 40.0, 1.0, 90, 2);
    FIHMiddelSize->setObjectName(QStringLiteral("FIHMiddelSize"));
    PnVMiddelSize = MakePanel(GBFesteGroessen, 176, 68, 160, 26);
    PnVMiddelSize->setObjectName(QStringLiteral("PnVMiddelSize"));
    MakeLabel(PnVMiddelSize, QStringLiteral("oben/unten:"), 0, 4, 90);
    FIVMiddelSize = MakeRahmenFloatInput(PnVMiddelSize, 5.0, 40.0, 1.0, 84, 2);
    FIVMiddelSize->setObjectName(QStringLiteral("FIVMiddelSize"));
    for (TFloatInput* f : {FICornerSize, FIHMiddelSize, FIVMiddelSize})
        f->SetAutoRange(true);
    auto* note = new QLabel(QStringLiteral("Alle Werte in Prozent der kürzeren Seiten des Rahmens."), GBFesteGroessen);
    note->setWordWrap(true);
    SetScaledGeometry(note, 10, 104, 324, 36);
    // The number inputs share one pattern: ignore changes while loading or without a frame, write
    // into the copy, then repaint the preview.
    IIHorzSegmente->OnChangeValue = [this](QObject*) {
        if (FUpdate || !FSegmentRahmen)
            return;
        FSegmentRahmen->SetSegmentCols(IIHorzSegmente->Value());
        // A middle size has an effect with five segments, so its field is locked for 3 and 4.
        // UpdateControls applies the same rule on loading.
        FIVMiddelSize->setEnabled(IIHorzSegmente->Value() == 5);
        PBRahmen->update();
    };
    IIVertSegmente->OnChangeValue = [this](QObject*) {
        if (FUpdate || !FSegmentRahmen)
            return;
        FSegmentRahmen->SetSegmentRows(IIVertSegmente->Value());
        FIHMiddelSize->setEnabled(IIVertSegmente->Value() == 5);
        PBRahmen->update();
    };
    FICornerSize->OnChangeValue = [this](QObject*) {
        if (FUpdate || !FSegmentRahmen)
            return;
        // The field shows percent, the frame stores a fraction: 25 becomes 0.25.
        FSegmentRahmen->SetCornerSize(float(FICornerSize->Value() / 100));
        PBRahmen->update();
    };
    // The two middle sizes are crossed: this field, labelled for top and bottom, sets HMiddelSize
    // and depends on the column count. The field for left and right sets VMiddelSize and depends
    // on the rows. UpdateControls loads them crossed in the same way.
    FIVMiddelSize->OnChangeValue = [this](QObject*) {
        if (FUpdate || !FSegmentRahmen)
            return;
        FSegmentRahmen->SetHMiddelSize(float(FIVMiddelSize->Value() / 100));
        PBRahmen->update();
    };
    FIHMiddelSize->OnChangeValue = [this](QObject*) {
        if (FUpdate || !FSegmentRahmen)
            return;
        FSegmentRahmen->SetVMiddelSize(float(FIHMiddelSize->Value() / 100));
        PBRahmen->update();
    };
    ImgSpeedBtn1 = new TImgSpeedBtn(PnRight);
    ImgSpeedBtn1->setObjectName(QStringLiteral("ImgSpeedBtn1"));
    SetScaledGeometry(ImgSpeedBtn1, 8, 222, 26, 26);
    ImgSpeedBtn1->OnClick = [this](QObject*) { ImgSpeedBtn1Click(); };
    PnRahmen = MakePanel(PnRight, 8, 254, 344, 340);
    PnRahmen->setObjectName(QStringLiteral("PnRahmen"));
    PBRahmen = new TBildPaintBox(PnRahmen);
    PBRahmen->setObjectName(QStringLiteral("PBRahmen"));
    PBRahmen->setGeometry(0, 0, PnRahmen->width(), PnRahmen->height());
    PBRahmen->OnPaint = [this] { PBRahmenPaint(); };
    PBRahmen->OnMouseMove = [this](Qt::MouseButtons, int32_t X, int32_t Y) { PBRahmenMouseMove(X, Y); };
    PBRahmen->OnMouseUp = [this](Qt::MouseButton B, int32_t X, int32_t Y) { PBRahmenMouseUp(B, X, Y); };
    // A leave is passed on as a move to -1,-1, which PBRahmenMouseMove takes as over no segment,
    // so the highlight goes away.
    PBRahmen->OnMouseLeave = [this] { PBRahmenMouseMove(-1, -1); };
    // the edit is taken or dropped by these two
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), PnRight);
    BtnUebernehmen->setObjectName(QStringLiteral("BtnUebernehmen"));
    SetScaledGeometry(BtnUebernehmen, 156, 604, 94, 25);
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), PnRight);
    BtnVerwerfen->setObjectName(QStringLiteral("BtnVerwerfen"));
    SetScaledGeometry(BtnVerwerfen, 258, 604, 94, 25);
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { done(mrYes); });
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(mrNo); });

    auto* remove = new TExtDialog(this);
    remove->DialogType = mtConfirmation;
    remove->Title = QStringLiteral("Entfernen?");
    remove->Info = {QStringLiteral("Soll das Bitmap wirklich entfernt werden?")};
    remove->Position = poActiveCenter;
    remove->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgRemoveBitmap = remove;

    BalloonDialog1 = new TBalloonDialog(this);
    BalloonDialog1->BeakIndent = 50;
    BalloonDialog1->BeakLength = 20;
    BalloonDialog1->BeakSize = 20;
    BalloonDialog1->RoundCorner = 10;
    BalloonDialog1->Offset = 8;

    // the balloon frames, scaled for the screen by their own geometry
    FFraSR_Ecke = new TFraSR_Ecke(this);
    FFraSR_Ecke->hide();
    // The balloon writes into the copy while it is open, so the preview shows each change at once.
    FFraSR_Ecke->OnChanged = [this](QObject*) { PBRahmen->update(); };
    FFraSR_Seite = new TFraSR_Seite(this);
    FFraSR_Seite->hide();
    FFraSR_Seite->OnChanged = [this](QObject*) { PBRahmen->update(); };
}

TDlgSegmentRahmen::~TDlgSegmentRahmen() = default;

void TDlgSegmentRahmen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // the scroll box has its size only now
    if (FSegmentRahmen)
        UpdateView();
}

// Works on a copy of the caller's frame from start to end. The order matters: UpdateControls loads
// the picture size and the transparent area that UpdateTransText and UpdateView then read.
bool TDlgSegmentRahmen::Run(TSegmentRahmen* SegmentRahmen)
{
    FSegmentRahmen = std::make_unique<TSegmentRahmen>(*SegmentRahmen);
    // Runs on each way out, an exception included. The dialog outlives this call, and without a
    // frame its handlers return early. It is destroyed after the return statement, so the Assign
    // below still finds the copy.
    struct TCleanup
    {
        TDlgSegmentRahmen* D;
        ~TCleanup()
        {
            D->FSegmentRahmen.reset();
            D->FEditTrans = false;
            D->FAktCol = D->FAktRow = -1;
        }
    } cleanup{this};
    // Reset before UpdateControls, which shows this value in the zoom control.
    FZoom = 1.0;
    UpdateControls();
    FAktCol = FAktRow = -1;
    FAktRect = TRect{0, 0, 0, 0};
    FEditTrans = false;
    BtnTransRect->SetDown(false);
    UpdateTransText();
    UpdateView();
    // Drops the result of the previous session, as the dialog object is reused.
    setResult(0);
    const int32_t result = RunModal ? RunModal(this) : exec();
    // Any result other than mrYes, such as closing the window, discards the copy.
    if (result != mrYes)
        return false;
    SegmentRahmen->Assign(*FSegmentRahmen);
    return true;
}

void TDlgSegmentRahmen::UpdateControls()
{
    // The SetValue calls below would otherwise run the change handlers and write rounded values
    // back into the copy.
    TFlagGuard guard(FUpdate);
    TSegmentRahmen* r = FSegmentRahmen.get();
    const bool pic = r->OrgBitmap() != nullptr;
    PnZoom->SetEnabled(pic);
    UDZoom->SetEnabled(pic);
    UDZoom->SetPosition(int32_t(std::nearbyint(FZoom * 100)));
    BtnDelBitmap->setEnabled(pic);
    CBTransRect->setEnabled(pic);
    // The box is the opposite of HasTrans: it is checked, and the area can be edited, while
    // HasTrans is false. CBTransRectClick inverts it again.
    CBTransRect->setChecked(!r->HasTrans());
    CBHorzAufteilung->setCurrentIndex(int(r->HorzAufteilung()));
    CBVertAufteilung->setCurrentIndex(int(r->VertAufteilung()));
    IIHorzSegmente->SetValue(r->SegmentCols());
    IIVertSegmente->SetValue(r->SegmentRows());
    FICornerSize->SetValue(double(r->CornerSize()) * 100);
    FIVMiddelSize->SetValue(double(r->HMiddelSize()) * 100);
    FIVMiddelSize->setEnabled(r->SegmentCols() == 5);
    FIHMiddelSize->SetValue(double(r->VMiddelSize()) * 100);
    FIHMiddelSize->setEnabled(r->SegmentRows() == 5);
    FBmpWidth = r->BmpWidth();
    FBmpHeight = r->BmpHeight();
    FTransRect = r->TransRect();
    r->SetEditMode(true);
}

// Shows origin and size of the area: left 10, top 20, right 110, bottom 70 reads as "U: 10,20 | G:
// 100,50". Without a picture, or with HasTrans set, the text is emptied and the controls are
// locked.
void TDlgSegmentRahmen::UpdateTransText()
{
    const bool on = FSegmentRahmen && FSegmentRahmen->OrgBitmap() && !FSegmentRahmen->HasTrans();
    PnTransRect->SetEnabled(on);
    BtnTransRect->setEnabled(on);
    TxtTransRect->setEnabled(on);
    if (!on) {
        TxtTransRect->setText(QString());
        return;
    }
    // Takes the dialog's own rectangle, not the one in the frame, so the text follows the mouse
    // before the area is stored.
    const TRect& t = FTransRect;
    TxtTransRect->setText(
        QStringLiteral("U: %1,%2 | G: %3,%4").arg(t.Left).arg(t.Top).arg(t.Width()).arg(t.Height()));
}

void TDlgSegmentRahmen::UpdateView()
{
    // Shrinks the view first, so that scroll bars left from a larger zoom do not reduce the
    // viewport measured next.
    PBBitmap->resize(100, 100);
    const QSize area = SBBitmap->viewport()->size();
    if (FSegmentRahmen && FBmpWidth > 0 && FBmpHeight > 0) {
        // Zoom 1 means fitted to the viewport, not original size. A picture of 300 x 100 in an
        // area of 600 x 500 is fitted to 600 x 200; a zoom of 2 makes that 1200 x 400.
        const QSize fit = QSize(FBmpWidth, FBmpHeight).scaled(area, Qt::KeepAspectRatio);
        if (FZoom == 1.0)
            PBBitmap->resize(fit);
        else
            PBBitmap->resize(int(std::nearbyint(fit.width() * FZoom)), int(std::nearbyint(fit.height() * FZoom)));
    } else
        PBBitmap->resize(area);
    // Rounding is needed: 1.15 * 100 gives slightly less than 115 in floating point and would be
    // cut to 114.
    TxtZoom->SetCaption(QStringLiteral("%1%").arg(int(std::nearbyint(FZoom * 100))));
    // Must follow the resize, since the lines are computed from the size of the view.
    CalcLines();
    PBBitmap->update();
}

void TDlgSegmentRahmen::UDZoomChange()
{
    if (FUpdate)
        return;
    // The control counts in percent: 250 becomes a zoom of 2.5.
    FZoom = std::clamp(UDZoom->Position() / 100.0, 1.0, 10.0);
    UpdateView();
}

// Recomputes everything that depends on the view size, the picture or the cut: picture rectangle,
// scale factors, lines and the frame of the transparent area. Without a picture there are no lines
// left to hit.
void TDlgSegmentRahmen::CalcLines()
{
    FHorzLines.clear();
    FVertLines.clear();
    FHorzCenter = FVertCenter = 0;
    if (!FSegmentRahmen || !FSegmentRahmen->OrgBitmap()) {
        FBmpRect = TRect{0, 0, 0, 0};
        FFaktorX = FFaktorY = 1;
        return;
    }
    // Margin around the picture, one pixel more than the ruler strips of 20 pixels that
    // PBBitmapPaint draws along the edges.
    const int32_t m = 21;
    // In a view narrower than both margins the rectangle becomes empty rather than negative: at
    // width 30 the right edge is max(21, 9) = 21.
    FBmpRect = TRect{m, m, std::max(m, PBBitmap->width() - m), std::max(m, PBBitmap->height() - m)};
    // Picture pixels per view pixel: 800 pixels shown over 400 give 2. The fallback of 1 avoids
    // dividing by zero.
    FFaktorX = FBmpRect.Width() > 0 ? double(FBmpWidth) / FBmpRect.Width() : 1;
    FFaktorY = FBmpRect.Height() > 0 ? double(FBmpHeight) / FBmpRect.Height() : 1;
    const TSRRuler cols =
        SRRuler(FSegmentRahmen->CutParts(false), FSegmentRahmen->ColA(), FBmpRect.Left, FBmpRect.Width());
    const TSRRuler rows =
        SRRuler(FSegmentRahmen->CutParts(true), FSegmentRahmen->RowA(), FBmpRect.Top, FBmpRect.Height());
    FVertLines = cols.Lines;
    FVertCenter = cols.Center;
    FHorzLines = rows.Lines;
    FHorzCenter = rows.Center;
    // Comes last because ViewRect needs the new FBmpRect.
    FFrameRect = ViewRect(FTransRect);
}

// Maps picture pixels to view pixels. With a picture 800 wide shown over 400 pixels from 21 on, X
// 200 becomes 200 / 800 * 400 + 21 = 121.
TRect TDlgSegmentRahmen::ViewRect(const TRect& R) const
{
    if (FBmpWidth <= 0 || FBmpHeight <= 0)
        return TRect{0, 0, 0, 0};
    auto X = [&](int32_t v) { return int32_t(std::nearbyint(double(v) / FBmpWidth * FBmpRect.Width())) + FBmpRect.Left; };
    auto Y = [&](int32_t v) { return int32_t(std::nearbyint(double(v) / FBmpHeight * FBmpRect.Height())) + FBmpRect.Top; };
    return TRect{X(R.Left), Y(R.Top), X(R.Right), Y(R.Bottom)};
}

// The way back from the view to the picture: view X 121 gives (121 - 21) * 2 = 200. The result is
// not limited to the picture, so points in the margin can be negative or beyond its size.
QPoint TDlgSegmentRahmen::PicturePoint(int32_t X, int32_t Y) const
{
    return QPoint(int(std::nearbyint((X - FBmpRect.Left) * FFaktorX)),
                  int(std::nearbyint((Y - FBmpRect.Top) * FFaktorY)));
}

// Paints into an off-screen bitmap, copies it to FShownBitmap, lays the lines over that copy and
// puts the result on the view in one step.
void TDlgSegmentRahmen::PBBitmapPaint()
{
    const int32_t W = PBBitmap->width(), H = PBBitmap->height();
    // At least one pixel each way, since a bitmap cannot have a zero side.
    TGPBitmap off(std::max(1, W), std::max(1, H));
    TSegmentRahmen* r = FSegmentRahmen.get();
    {
        TMyGraphics g(&off);
        g.Clear(0xFFFFFFFFu);
        if (!r || !r->OrgBitmap()) {
            FFaktorX = FFaktorY = 1;
            const std::unique_ptr<TGPFont> font = g.CreateFontPx(QStringLiteral("Arial"), PtToScreenPx(8), true, false);
            g.DrawString(QStringLiteral("Kein Bitmap ausgewählt."), font.get(), 0xFFFF0000u,
                         TGPRectF{0, 0, float(W), float(H)}, StringAlignmentCenter, StringAlignmentCenter);
        } else {
            CalcLines();
            // The original is shown while the transparent area is being edited, the output bitmap
            // otherwise.
            TGPBitmap* shown = FEditTrans ? r->OrgBitmap() : r->OutBitmap();
            const TGPRect area{FBmpRect.Left, FBmpRect.Top, FBmpRect.Width(), FBmpRect.Height()};
            if (CheckerBrush)
                g.FillRectangle(CheckerBrush, area);
            g.TGPGraphics::DrawImage(shown, area);
            // the rulers: labelled cells on silver along the edges, gaps left blank
            TGPSolidBrush silver(0xFFC0C0C0u);
            const std::unique_ptr<TGPFont> font = g.CreateFontPx(QStringLiteral("Arial"), PtToScreenPx(12), true, false);
            auto Ruler = [&](bool Rows) {
                const TSRRuler ruler = SRRuler(r->CutParts(Rows), Rows ? r->RowA() : r->ColA(),
                                               Rows ? FBmpRect.Top : FBmpRect.Left,
                                               Rows ? FBmpRect.Height() : FBmpRect.Width());
                int32_t label = 0;
                for (size_t i = 0; i < ruler.Cells.size(); ++i) {
                    // Skipped before label is raised, so gaps do not use up a letter or number:
                    // the cells around a gap are still A and B, or 1 and 2.
                    if (ruler.Gap[i])
                        continue;
                    const auto [from, to] = ruler.Cells[i];
                    const QString text = Rows ? QString::number(label + 1) : QString(QChar(char('A' + label)));
                    ++label;
                    // Draws each cell twice, at the near edge and at the far edge of the view.
                    for (int32_t strip : {0, (Rows ? W : H) - 20}) {
                        const TGPRectF cell = Rows ? TGPRectF{float(strip), float(from), 20, float(to - from)}
                                                   : TGPRectF{float(from), float(strip), float(to - from), 20};
                        g.FillRectangle(&silver, cell);
                        g.DrawString(text, font.get(), 0xFF000000u, cell, StringAlignmentCenter,
                                     StringAlignmentCenter);
                    }
                }
            };
            Ruler(false);
            Ruler(true);
        }
    }
    FShownBitmap = gdip::ImagePixels(off);
    if (r && r->OrgBitmap()) {
        // lines over the whole view, shown as a toggled overlay
        QPainter p(&FShownBitmap);
        // Combines line and picture bit by bit, so the lines stay visible on different grounds:
        // red stays red on white and turns cyan on black.
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        const QColor line = FEditTrans ? QColor(128, 128, 128) : QColor(255, 0, 0);
        const QColor center = FEditTrans ? QColor(128, 128, 128) : QColor(0, 0, 255);
        p.setPen(QPen(line, 1));
        for (int32_t x : FVertLines)
            p.drawLine(x, 0, x, H);
        for (int32_t y : FHorzLines)
            p.drawLine(0, y, W, y);
        p.setPen(QPen(center, 1));
        if (FVertCenter > 0)
            p.drawLine(FVertCenter, 0, FVertCenter, H);
        if (FHorzCenter > 0)
            p.drawLine(0, FHorzCenter, W, FHorzCenter);
        if (FEditTrans) {
            p.setPen(QPen(QColor(0, 255, 0), 3));
            // While a new area is pulled up or to the left, its right edge can lie before its left
            // one, so the corners are sorted for drawing.
            const TRect f = FFrameRect;
            p.drawRect(QRect(QPoint(std::min(f.Left, f.Right), std::min(f.Top, f.Bottom)),
                             QPoint(std::max(f.Left, f.Right), std::max(f.Top, f.Bottom))));
        }
    }
    QPainter out(PBBitmap);
    out.drawImage(0, 0, FShownBitmap);
}

void TDlgSegmentRahmen::PBRahmenPaint()
{
    const int32_t W = PBRahmen->width(), H = PBRahmen->height();
    TGPBitmap off(std::max(1, W), std::max(1, H));
    {
        TMyGraphics g(&off);
        g.Clear(0xFFFFFFFFu);
        if (FSegmentRahmen) {
            g.ScaleTransform(0.4f, 0.4f);
            // The frame is drawn at 0.4 of its size. The rectangle is enlarged by the same factor,
            // so it still fills the box: 344 pixels become 860 units, and 860 * 0.4 is 344 again.
            FSegmentRahmen->Draw(&g, TGPRectF{0, 0, float(W) / 0.4f, float(H) / 0.4f}, 0.4f);
        }
    }
    FShownRahmen = gdip::ImagePixels(off);
    // The highlight goes onto the finished image, not into the frame, and a column of -1 means
    // there is none.
    if (FAktCol >= 0) {
        QPainter p(&FShownRahmen);
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.setPen(QPen(QColor(255, 0, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(FAktRect.Left, FAktRect.Top, FAktRect.Width(), FAktRect.Height()));
    }
    QPainter out(PBRahmen);
    out.drawImage(0, 0, FShownRahmen);
}

void TDlgSegmentRahmen::RepaintViews()
{
    // update merely schedules a paint, so the lines are recomputed here for mouse events that
    // arrive before it.
    CalcLines();
    PBBitmap->update();
    PBRahmen->update();
}

void TDlgSegmentRahmen::CutChanged(bool Rows)
{
    if (FUpdate || !FSegmentRahmen)
        return;
    QComboBox* box = Rows ? CBVertAufteilung : CBHorzAufteilung;
    // A combo without a selection reports -1, which becomes the first kind here.
    const auto kind = TSRQuellAufteilung(std::clamp(box->currentIndex(), 0, int(srqaA_B_C_D_E)));
    if (Rows)
        FSegmentRahmen->SetVertAufteilung(kind);
    else
        FSegmentRahmen->SetHorzAufteilung(kind);
    RepaintViews();
}

void TDlgSegmentRahmen::ApplyLine(bool Rows, int32_t Idx, float F)
{
    TSegmentRahmen* r = FSegmentRahmen.get();
    const std::vector<TSRLine> lines = SRLines(Rows ? r->VertAufteilung() : r->HorzAufteilung());
    if (Idx < 0 || size_t(Idx) >= lines.size())
        return;
    const TSRLine l = lines[size_t(Idx)];
    const float v = l.Far ? 1 - F : F;
    switch (l.Setter) {
    case 0:
        Rows ? r->SetRowA(v) : r->SetColA(v);
        break;
    case 1:
        Rows ? r->SetRowB(v) : r->SetColB(v);
        break;
    case 2:
        Rows ? r->SetVGap1(v) : r->SetHGap1(v);
        break;
    default:
        Rows ? r->SetVGap2(v) : r->SetHGap2(v);
        break;
    }
}

void TDlgSegmentRahmen::PBBitmapMouseDown(Qt::MouseButton Button, Qt::MouseButtons, int32_t X, int32_t Y)
{
    if (!FSegmentRahmen || !FSegmentRahmen->OrgBitmap())
        return;
    if (FEditTrans) {
        const QPoint p = PicturePoint(X, Y);
        if (Button == Qt::RightButton) {
            // The right button starts a new area as a single point; the move handler then pulls
            // out its right and bottom edges.
            FRestartTrans = true;
            FTransRect = TRect{p.x(), p.y(), p.x(), p.y()};
            PBBitmap->setCursor(Qt::DragMoveCursor);
        } else if (Button == Qt::LeftButton) {
            // Remembers which edge, corner or inside was grabbed; the move handler changes the
            // area by that zone until the button is released.
            FHitArea = GetRectZone(FFrameRect, X, Y, 3, 5);
        }
        // Kept in picture pixels, so the distance moved later is right at any zoom.
        FMouseX = p.x();
        FMouseY = p.y();
        FFrameRect = ViewRect(FTransRect);
        PBBitmap->update();
        return;
    }
    // The hit indexes come from earlier moves without a held left button, so a press away from a
    // line starts no drag.
    if (Button == Qt::LeftButton && (FHorzHit >= 0 || FVertHit >= 0))
        FDragging = true;
}

void TDlgSegmentRahmen::PBBitmapMouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y)
{
    if (!FSegmentRahmen || !FSegmentRahmen->OrgBitmap())
        return;
    if (FEditTrans) {
        const QPoint p = PicturePoint(X, Y);
        // The area may be inverted during this drag; PBBitmapMouseUp puts its edges in order.
        if (FRestartTrans && (Held & Qt::RightButton)) {
            FTransRect.Right = p.x();
            FTransRect.Bottom = p.y();
        } else if ((Held & Qt::LeftButton) && FHitArea != haNoHit) {
            const int32_t dx = p.x() - FMouseX, dy = p.y() - FMouseY;
            TRect& t = FTransRect;
            const int32_t maxR = FBmpWidth + 1, maxB = FBmpHeight + 1;
            auto Left = [&] { t.Left = std::max(1, t.Left + dx); };
            auto Top = [&] { t.Top = std::max(1, t.Top + dy); };
            auto Right = [&] { t.Right = std::min(maxR, t.Right + dx); };
            auto Bottom = [&] { t.Bottom = std::min(maxB, t.Bottom + dy); };
            switch (FHitArea) {
            case haTLeft:
                Left(), Top();
                break;
            case haTop:
                Top();
                break;
            case haTRight:
                Right(), Top();
                break;
            case haLeft:
                Left();
                break;
            case haRight:
                Right();
                break;
            case haBLeft:
                Left(), Bottom();
                break;
            case haBottom:
                Bottom();
                break;
            case haBRight:
                Right(), Bottom();
                break;
            case haCenter:
                // Moves the whole area just when both edges stay inside the limits, so its size is
                // kept. A step that would cross a limit is dropped, not shortened, and the axes
                // are tested apart, so the area can still slide along a border.
                if (t.Left + dx >= 1 && t.Right + dx <= maxR)
                    t.Left += dx, t.Right += dx;
                if (t.Top + dy >= 1 && t.Bottom + dy <= maxB)
                    t.Top += dy, t.Bottom += dy;
                break;
            default:
                break;
            }
            // The next distance is measured from this point, because each event adds its step to
            // the area already moved.
            FMouseX = p.x();
            FMouseY = p.y();
        } else if (!Held) {
            switch (GetRectZone(FFrameRect, X, Y, 3, 5)) {
            case haTLeft:
            case haBRight:
                PBBitmap->setCursor(Qt::SizeFDiagCursor);
                break;
            case haTRight:
            case haBLeft:
                PBBitmap->setCursor(Qt::SizeBDiagCursor);
                break;
            case haTop:
            case haBottom:
                PBBitmap->setCursor(Qt::SizeVerCursor);
                break;
            case haLeft:
            case haRight:
                PBBitmap->setCursor(Qt::SizeHorCursor);
                break;
            case haCenter:
                PBBitmap->setCursor(Qt::SizeAllCursor);
                break;
            default:
                if (PBBitmap->cursor().shape() != Qt::DragMoveCursor)
                    PBBitmap->unsetCursor();
                break;
            }
        }
        // The frame is derived again from the area in picture pixels, so rounding in the view does
        // not add up.
        FFrameRect = ViewRect(FTransRect);
        UpdateTransText();
        PBBitmap->update();
        return;
    }
    const TRect& b = FBmpRect;
    if (FDragging && (Held & Qt::LeftButton)) {
        if (FHorzHit >= 0)
            FHorzLines[size_t(FHorzHit)] = std::clamp(Y, b.Top, b.Bottom);
        else if (FVertHit >= 0)
            FVertLines[size_t(FVertHit)] = std::clamp(X, b.Left, b.Right);
        PBBitmap->update();
        return;
    }
    // Outside the picture no line can be grabbed, although lines are drawn across the whole view.
    if (X < b.Left || X > b.Right || Y < b.Top || Y > b.Bottom) {
        FHorzHit = FVertHit = -1;
        PBBitmap->unsetCursor();
        return;
    }
    if (Held & Qt::LeftButton)
        return;
    // Looks for the first line within 2 pixels of the mouse. Horizontal lines are tried first and
    // stop the search for vertical ones, so at a crossing the horizontal line wins and at most one
    // index is set.
    FHorzHit = FVertHit = -1;
    for (size_t i = 0; i < FHorzLines.size() && FHorzHit < 0; ++i)
        if (std::abs(FHorzLines[i] - Y) <= 2)
            FHorzHit = int32_t(i);
    for (size_t i = 0; i < FVertLines.size() && FHorzHit < 0 && FVertHit < 0; ++i)
        if (std::abs(FVertLines[i] - X) <= 2)
            FVertHit = int32_t(i);
    if (FHorzHit >= 0)
        PBBitmap->setCursor(Qt::SplitVCursor);
    else if (FVertHit >= 0)
        PBBitmap->setCursor(Qt::SplitHCursor);
    else
        PBBitmap->unsetCursor();
}

void TDlgSegmentRahmen::PBBitmapMouseUp(Qt::MouseButton, int32_t, int32_t)
{
    if (!FSegmentRahmen || !FSegmentRahmen->OrgBitmap())
        return;
    if (FEditTrans) {
        TRect& t = FTransRect;
        // Sorts the edges of an area pulled up or to the left: 200,150,50,30 becomes
        // 50,30,200,150.
        t = TRect{std::min(t.Left, t.Right), std::min(t.Top, t.Bottom), std::max(t.Left, t.Right),
                  std::max(t.Top, t.Bottom)};
        FRestartTrans = false;
        FHitArea = haNoHit;
        // The frame gets the area on release; during the drag just FTransRect changes.
        FSegmentRahmen->SetTransRect(t);
        FFrameRect = ViewRect(t);
        UpdateTransText();
        PBBitmap->update();
        PBRahmen->update();
        return;
    }
    if (!FDragging)
        return;
    FDragging = false;
    const TRect& b = FBmpRect;
    if (FHorzHit >= 0 && b.Height() > 0)
        ApplyLine(true, FHorzHit, float(FHorzLines[size_t(FHorzHit)] - b.Top) / float(b.Height()));
    else if (FVertHit >= 0 && b.Width() > 0)
        ApplyLine(false, FVertHit, float(FVertLines[size_t(FVertHit)] - b.Left) / float(b.Width()));
    FHorzHit = FVertHit = -1;
    RepaintViews();
}

void TDlgSegmentRahmen::CBTransRectClick()
{
    if (FUpdate || !FSegmentRahmen)
        return;
    FSegmentRahmen->SetHasTrans(!CBTransRect->isChecked());
    // Ends the area editing with either state of the box, since the toggle may be locked by
    // UpdateTransText right after this.
    BtnTransRect->SetDown(false);
    FEditTrans = false;
    UpdateTransText();
    RepaintViews();
}

void TDlgSegmentRahmen::BtnTransRectClick()
{
    if (!FSegmentRahmen)
        return;
    FEditTrans = BtnTransRect->Down();
    // Starts from the area stored in the frame, both when editing begins and when it ends.
    FTransRect = FSegmentRahmen->TransRect();
    FFrameRect = ViewRect(FTransRect);
    PBBitmap->unsetCursor();
    RepaintViews();
}

void TDlgSegmentRahmen::BtnGetBitmapClick()
{
    if (!FSegmentRahmen)
        return;
    TSegmentRahmen* r = FSegmentRahmen.get();
    const bool had = r->ImageInfos() != nullptr;
    // The source dialog works on a clone, or on a new object when there was no picture, so leaving
    // it without accepting does not touch the frame.
    std::unique_ptr<TImageInfos> edit = had ? r->ImageInfos()->Clone() : CreateImageInfos();
    if (!TDlgBildQuelle::Execute(edit.get()))
        return;
    // taken as a new picture: sections and transparent copy follow it; the area stays while it fits
    const TRect oldTrans = r->TransRect();
    r->SetImageInfos(edit.get());
    // The former area is restored when it lies fully inside the new output rectangle. For an
    // output of 100 x 80 from 0,0 the area 10,10,90,70 is kept, while one reaching to 120 is not.
    if (had && r->OrgBitmap() && oldTrans.Width() > 0 && oldTrans.Height() > 0) {
        const TGPRect out = r->ImageInfos()->GetOutRect();
        if (oldTrans.Left >= out.X && oldTrans.Top >= out.Y && oldTrans.Right <= out.X + out.Width &&
            oldTrans.Bottom <= out.Y + out.Height)
            r->SetTransRect(oldTrans);
    }
    const bool pic = r->OrgBitmap() != nullptr;
    PnZoom->SetEnabled(pic);
    UDZoom->SetEnabled(pic);
    CBTransRect->setEnabled(pic);
    BtnDelBitmap->setEnabled(pic);
    // UpdateView fits the view by these sizes, so they are renewed first.
    FBmpWidth = r->BmpWidth();
    FBmpHeight = r->BmpHeight();
    FTransRect = r->TransRect();
    UpdateTransText();
    UpdateView();
    RepaintViews();
}

void TDlgSegmentRahmen::BtnDelBitmapClick()
{
    // Without a frame the question is not asked, as the second test is then skipped.
    if (!FSegmentRahmen || DlgRemoveBitmap->ExecuteParams(QStringList()) != mrYes)
        return;
    FSegmentRahmen->SetImageInfos(nullptr);
    PnZoom->SetEnabled(false);
    UDZoom->SetEnabled(false);
    CBTransRect->setEnabled(false);
    BtnDelBitmap->setEnabled(false);
    FZoom = 1.0;
    {
        // Keeps the new position from running UDZoomChange before the picture fields below are
        // cleared.
        TFlagGuard guard(FUpdate);
        UDZoom->SetPosition(100);
    }
    // The area editing ends with the picture, otherwise the next one would open in that mode.
    FEditTrans = false;
    BtnTransRect->SetDown(false);
    FBmpWidth = FBmpHeight = 0;
    FTransRect = FSegmentRahmen->TransRect();
    UpdateTransText();
    UpdateView();
    RepaintViews();
}

void TDlgSegmentRahmen::PBRahmenMouseMove(int32_t X, int32_t Y)
{
    if (!FSegmentRahmen)
        return;
    int32_t col = -1, row = -1;
    TRect seg;
    if (X >= 0 && FSegmentRahmen->GetMouseOver(TPoint{X, Y}, col, row, seg)) {
        // Repaints when the mouse enters another segment, not for each pixel moved within one.
        if (col != FAktCol || row != FAktRow) {
            FAktCol = col;
            FAktRow = row;
            FAktRect = seg;
            PBRahmen->setCursor(Qt::PointingHandCursor);
            PBRahmen->update();
        }
        return;
    }
    if (FAktCol >= 0) {
        FAktCol = FAktRow = -1;
        FAktRect = TRect{0, 0, 0, 0};
        PBRahmen->update();
    }
    PBRahmen->unsetCursor();
}

void TDlgSegmentRahmen::PBRahmenMouseUp(Qt::MouseButton Button, int32_t, int32_t)
{
    // Uses the segment found by the last mouse move; left and right button both open the balloon.
    if (Button == Qt::MiddleButton || FAktCol < 0 || !FSegmentRahmen)
        return;
    ShowSegmentBalloon();
}

// Columns and rows run from 0 to 4: 0 and 4 are the corners or outer sides, 1 to 3 are the
// segments between, with index 0 to 2 in the side lists. From this the method picks the segment,
// the balloon's frame and the point for the beak.
void TDlgSegmentRahmen::ShowSegmentBalloon()
{
    TSegmentRahmen* r = FSegmentRahmen.get();
    const TRect& a = FAktRect;
    const int32_t cx = (a.Left + a.Right) / 2, cy = (a.Top + a.Bottom) / 2;
    const TBeakPos byIndex[3] = {bpNear, bpCenter, bpFar};
    PBRahmen->unsetCursor();
    QPoint at;
    QWidget* frame = nullptr;
    TBeakSide side = bsTop;
    TBeakPos pos = bpNear;
    // Places the beak 50 pixels in from the near end for index 0, in the middle for 1 and 50
    // pixels before the far end for 2. A segment from 60 to 180 gives 110, 120 and 130.
    auto Along = [](int32_t Idx, int32_t Lo, int32_t Mid, int32_t Hi) {
        return Idx == 0 ? Lo + 50 : Idx == 1 ? Mid : Hi - 50;
    };
    if (FAktRow == 0 || FAktRow == 4) {
        const bool top = FAktRow == 0;
        side = top ? bsTop : bsBottom;
        // The inner edge of the segment, so the balloon opens towards the middle of the preview.
        const int32_t y = top ? a.Bottom : a.Top;
        if (FAktCol == 0 || FAktCol == 4) {
            pos = FAktCol == 0 ? bpNear : bpFar;
            at = QPoint(cx, y);
            TSRSegmentCorner* c = top ? (FAktCol == 0 ? r->CornerTL() : r->CornerTR())
                                      : (FAktCol == 0 ? r->CornerBL() : r->CornerBR());
            FFraSR_Ecke->SetInfos(r, c);
            frame = FFraSR_Ecke;
        } else {
            const int32_t idx = FAktCol - 1;
            pos = byIndex[idx];
            at = QPoint(Along(idx, a.Left, cx, a.Right), y);
            // The opposite segment has the same index on the other side; the frame needs it
            // because the output mode goes into both.
            FFraSR_Seite->SetInfos(r, r->Sides(top ? srstTop : srstBottom)[size_t(idx)],
                                   r->Sides(top ? srstBottom : srstTop)[size_t(idx)]);
            frame = FFraSR_Seite;
        }
    } else {
        // Rows 1 to 3 hold the left and right sides; any column other than 0 counts as right.
        const bool left = FAktCol == 0;
        const int32_t idx = FAktRow - 1;
        side = left ? bsLeft : bsRight;
        pos = byIndex[idx];
        at = QPoint(left ? a.Right : a.Left, Along(idx, a.Top, cy, a.Bottom));
        FFraSR_Seite->SetInfos(r, r->Sides(left ? srstLeft : srstRight)[size_t(idx)],
                               r->Sides(left ? srstRight : srstLeft)[size_t(idx)]);
        frame = FFraSR_Seite;
    }
    BalloonDialog1->BeakSide = side;
    BalloonDialog1->BeakPos = pos;
    // Blocks until the balloon closes. The segment has been changed live by then, so every result
    // but mrYes has to go through Cancel to restore it.
    const int32_t result = BalloonDialog1->Execute(PBRahmen->mapToGlobal(at), frame);
    if (frame == FFraSR_Ecke)
        result == mrYes ? FFraSR_Ecke->Apply() : FFraSR_Ecke->Cancel();
    else
        result == mrYes ? FFraSR_Seite->Apply() : FFraSR_Seite->Cancel();
    frame->hide();
    PBRahmen->update();
}

void TDlgSegmentRahmen::ImgSpeedBtn1Click()
{
    if (!FSegmentRahmen)
        return;
    // the corner balloon always edits a bound corner: the top-left one
    FFraSR_Ecke->SetInfos(FSegmentRahmen.get(), FSegmentRahmen->CornerTL());
    BalloonDialog1->BeakSide = bsTop;
    BalloonDialog1->BeakPos = bpNear;
    // Opens at a fixed screen point, as no segment under the mouse is involved; accepting and
    // dropping work as in ShowSegmentBalloon.
    const int32_t result = BalloonDialog1->Execute(QPoint(600, 300), FFraSR_Ecke);
    result == mrYes ? FFraSR_Ecke->Apply() : FFraSR_Ecke->Cancel();
    FFraSR_Ecke->hide();
    PBRahmen->update();
}
