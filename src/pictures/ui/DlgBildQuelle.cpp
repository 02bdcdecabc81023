/*
 * Runs the modal editor for one picture's source, filter chain and output settings, with a
 * zoomable preview beside the filter panels. Execute hands the picture to Run, which edits a clone
 * and assigns it back only on acceptance. Changes from the frames and panels go through
 * EffektChanged, ImageChanged or ViewChanged, which drop the cached effect bitmap and request a
 * repaint; the bitmaps are then built while painting. The mouse handlers either move the crop
 * frame on the original or, while FColPickEffekt is set, pick a colour from the pixels last shown.
 */
#include "pictures/ui/DlgBildQuelle.h"

#include "controls/DragablePanelGroup.h"
#include "controls/InfoLabel.h"
#include "controls/SizingCursor.h"
#include "document/QorDocument.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/ExtClipbrd.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/RykCtrl.h"
#include "foundation/widgets/SpinBtn.h"
#include "pictures/BildFilter.h"
#include "pictures/ImageInfos.h"
#include "pictures/SerDruckImages.h"
#include "pictures/ui/BildFilterMenu.h"
#include "pictures/ui/BildSchritte_PaintBox.h"
#include "pictures/ui/FraBFOriginal.h"
#include "pictures/ui/FraBildFilter.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/ScreenCursor.h"
#include "variables/Seriendruck.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t CrDefault = 0;
constexpr int32_t CrHourGlass = -11;
constexpr int32_t CrDrag = -12;
constexpr int32_t CrPipette = 107;

// The one dialog, null until Instance() creates it. The pointer is returned by reference so that
// Instance() and FreeInstance() can replace it.
TDlgBildQuelle*& TheDialog()
{
    static TDlgBildQuelle* dialog = nullptr;
    return dialog;
}

// The hourglass while a view builds; the default cursor afterwards, also on failure.
struct THourGlass
{
    THourGlass() { SetScreenCursor(CrHourGlass); }
    ~THourGlass() { SetScreenCursor(CrDefault); }
};

// Only the drag cursor is passed on as the current one; everything else counts as the default, so
// a sizing cursor from the previous zone is not carried along.
int32_t ZoneCursor(THitArea Zone, int32_t Current)
{
    return SizingCursor(Zone, Current == CrDrag ? Current : CrDefault);
}

// QRgb keeps red in the higher byte and TColor in the lowest, so the order is turned round: red
// 0x10, green 0x20, blue 0x30 become 0x302010.
TColor ToTColor(QRgb C)
{
    return TColor(qRed(C)) | (TColor(qGreen(C)) << 8) | (TColor(qBlue(C)) << 16);
}

// Builds a yes/no question that belongs to Owner and can be shown repeatedly.
TExtDialog* Question(QObject* Owner, const QString& Title, const QStringList& Info)
{
    auto* dialog = new TExtDialog(Owner);
    dialog->DialogType = mtConfirmation;
    dialog->Title = Title;
    dialog->Info = Info;
    dialog->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    dialog->Position = poActiveCenter;
    return dialog;
}

} // namespace

// ---------------------------------------------------------------- paint box

TBildPaintBox::TBildPaintBox(QWidget* Parent) : QWidget(Parent)
{
    // Without tracking, moves would arrive only with a button held, and neither the hover cursor
    // over the crop frame nor the pipette preview would follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background, so the OnPaint handler has to cover the whole widget
    // itself. PBBildPaint does so even without a picture by filling it white.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBildPaintBox::paintEvent(QPaintEvent*)
{
    if (OnPaint)
        OnPaint();
}

void TBildPaintBox::mousePressEvent(QMouseEvent* e)
{
    // On a press, buttons() already includes the button that went down, which PBBildMouseDown
    // relies on when it tests the held buttons. Positions lose their fraction.
    if (OnMouseDown)
        OnMouseDown(e->button(), e->buttons(), int32_t(e->position().x()), int32_t(e->position().y()));
}

void TBildPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->buttons(), int32_t(e->position().x()), int32_t(e->position().y()));
}

void TBildPaintBox::leaveEvent(QEvent*)
{
    if (OnMouseLeave)
        OnMouseLeave();
}

void TBildPaintBox::mouseReleaseEvent(QMouseEvent* e)
{
    // Only the released button is passed on, as buttons() no longer contains it at this point.
    if (OnMouseUp)
        OnMouseUp(e->button(), int32_t(e->position().x()), int32_t(e->position().y()));
}

// ---------------------------------------------------------------- the dialog

std::function<int32_t(TDlgBildQuelle* Dialog)> TDlgBildQuelle::RunModal;

void TDlgBildQuelle::BtnHelpClick()
{
    HelpSystem().HelpContext(HelpCtx::BildQuelle);
}

TDlgBildQuelle::TDlgBildQuelle(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgBildQuelle"));
    setWindowTitle(QStringLiteral("Informationen zum Bild:"));
    setProperty("HelpContext", HelpCtx::BildQuelle);
    setFixedSize(ScaleDpi(922), ScaleDpi(630));
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    auto* PnLeft = new QWidget(this);
    auto* left = new QVBoxLayout(PnLeft);
    left->setContentsMargins(ScaleDpi(4), ScaleDpi(4), ScaleDpi(4), ScaleDpi(4));
    auto* PnTop = new QHBoxLayout;
    PnTop->setSpacing(ScaleDpi(3));
    PnTop->addWidget(new QLabel(QStringLiteral("Anzeige:"), PnLeft));
    RBOriginal = new TMyRadioButton(PnLeft);
    RBOriginal->setText(QStringLiteral("Originalbild"));
    RBOriginal->setChecked(true);
    RBEffekt = new TMyRadioButton(PnLeft);
    RBEffekt->setText(QStringLiteral("Ausgewählter Filter/Effekt"));
    RBAusgabe = new TMyRadioButton(PnLeft);
    RBAusgabe->setText(QStringLiteral("Endgültiges Bild"));
    for (QRadioButton* b : {RBOriginal, RBEffekt, RBAusgabe}) {
        b->setMinimumWidth(b->sizeHint().width());
        PnTop->addWidget(b);
    }
    PnTop->addStretch(1);
    PnTop->addWidget(new QLabel(QStringLiteral("Zoom:"), PnLeft));
    TxtZoom = new TInfoLabel(PnLeft);
    TxtZoom->SetAlignment(taCenter);
    TxtZoom->setFixedSize(ScaleDpi(42), ScaleDpi(20));
    PnTop->addWidget(TxtZoom);
    UDZoom = new TMyUpDown(PnLeft);
    // The position is a percentage: 100 to 1000 in steps of 10 gives an FZoom from 1.0 to 10.0.
    UDZoom->SetMin(100);
    UDZoom->SetMax(1000);
    UDZoom->SetIncrement(10);
    UDZoom->SetPosition(100);
    UDZoom->SetThousands(false);
    UDZoom->setToolTip(QStringLiteral("Ändert die Vergößerung\ndes angezeigten Bildes"));
    UDZoom->setFixedSize(ScaleDpi(17), ScaleDpi(22));
    PnTop->addWidget(UDZoom);
    BtnHelp = new QPushButton(QStringLiteral("?"), PnLeft);
    BtnHelp->setFixedWidth(ScaleDpi(24));
    PnTop->addWidget(BtnHelp);
    left->addLayout(PnTop);
    SBBild = new QScrollArea(PnLeft);
    SBBild->setFrameShape(QFrame::NoFrame);
    // UpdateZoom sizes the content itself; a resizable content widget would be fitted to the
    // viewport again and undo the zoom.
    SBBild->setWidgetResizable(false);
    auto* content = new QWidget;
    PBBild = new TBildPaintBox(content);
    SBBild->setWidget(content);
    left->addWidget(SBBild, 1);
    main->addWidget(PnLeft, 1);

    auto* PnRight = new QWidget(this);
    PnRight->setFixedWidth(ScaleDpi(320));
    auto* right = new QVBoxLayout(PnRight);
    right->setContentsMargins(ScaleDpi(2), ScaleDpi(4), ScaleDpi(4), ScaleDpi(4));
    auto* PnTitel = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    auto* title = new QLabel(QStringLiteral("Filter/Effekte:"), PnRight);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    titles->addWidget(title);
    auto* usage = new QLabel(QStringLiteral("(Verwendung: von oben nach unten)"), PnRight);
    QFont small = usage->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    usage->setFont(small);
    titles->addWidget(usage);
    PnTitel->addLayout(titles, 1);
    BtnAddEffekt = new QPushButton(QStringLiteral("+"), PnRight);
    BtnAddEffekt->setToolTip(QStringLiteral("Filter / Effekt hinzufügen ..."));
    BtnAddEffekt->setFixedSize(ScaleDpi(32), ScaleDpi(32));
    PnTitel->addWidget(BtnAddEffekt);
    right->addLayout(PnTitel);
    DPGEffekte = new TDragablePanelGroup(PnRight);
    DPGEffekte->SetHeaderHeight(28);
    DPGEffekte->HeaderFont.setBold(true);
    right->addWidget(DPGEffekte, 1);
    auto* PnButtons = new QHBoxLayout;
    BtnUebernehmen = new QPushButton(QStringLiteral("Übernehmen"), PnRight);
    BtnVerwerfen = new QPushButton(QStringLiteral("Verwerfen"), PnRight);
    PnButtons->addWidget(BtnUebernehmen);
    PnButtons->addWidget(BtnVerwerfen);
    right->addLayout(PnButtons);
    main->addWidget(PnRight);

    FFraBFOriginal = new TFraBFOriginal(this);
    // A new source picture has to go through ImageChanged, which also fetches the bitmap again;
    // for other source properties EffektChanged is enough.
    FFraBFOriginal->OnImageChanged = [this](QObject*) { ImageChanged(); };
    FFraBFOriginal->OnPropsChanged = [this](QObject*) { EffektChanged(); };
    FFraBFAusgabe = new TFraBFAusgabe(this);
    // Output settings reach the copy only on acceptance, but discarding them asks.
    FFraBFAusgabe->OnChanged = [this](QObject*) { FChanged = true; };
    // The source and output frames take the first and last panel, and the filter panels come
    // between them. The handlers recognise these two by FirstPanel() and LastPanel().
    DPGEffekte->Init(FFraBFOriginal, QStringLiteral("Originalbild"), FFraBFAusgabe,
                     QStringLiteral("Ausgabebild"));

    PMAddEffekt = new QMenu(this);
    CreateBildFilterMenu(PMAddEffekt, [this](QAction* Item) { AddEffektClick(Item->data().toInt()); });

    // The caption of the panel to be removed is handed over as the parameter when the question is
    // asked.
    DlgDeleteFilter = Question(this, QStringLiteral("Filter / Effekt entfernen?"),
                               {QStringLiteral("Soll der Filter / Effekt"), QStringLiteral("\"%s\""),
                                QStringLiteral("wirklich entfernt werden?")});
    static_cast<TExtDialog*>(DlgDeleteFilter)->Alignment = taCenter;
    DlgDoCancel = Question(this, QStringLiteral("Eingaben verwerfen?"),
                           {QStringLiteral("Sollen die Eingaben bzw. Änderungen verworfen werden?")});

    // clicked is raised by the user only, not by setChecked(), so SetShowImage can set the radio
    // buttons without being called again.
    connect(RBOriginal, &QRadioButton::clicked, this, [this] { SetShowImage(siOriginal); });
    connect(RBEffekt, &QRadioButton::clicked, this, [this] { SetShowImage(siEffekt); });
    connect(RBAusgabe, &QRadioButton::clicked, this, [this] { SetShowImage(siAusgabe); });
    UDZoom->OnChange = [this](QObject*) { UDZoomChange(); };
    connect(BtnAddEffekt, &QPushButton::clicked, this, [this] { BtnAddEffektClick(); });
    connect(BtnHelp, &QPushButton::clicked, this, [this] { BtnHelpClick(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { BtnVerwerfenClick(); });
    PBBild->OnPaint = [this] { PBBildPaint(); };
    PBBild->OnMouseDown = [this](Qt::MouseButton B, Qt::MouseButtons H, int32_t X, int32_t Y) {
        PBBildMouseDown(B, H, X, Y);
    };
    PBBild->OnMouseMove = [this](Qt::MouseButtons H, int32_t X, int32_t Y) { PBBildMouseMove(H, X, Y); };
    PBBild->OnMouseUp = [this](Qt::MouseButton B, int32_t X, int32_t Y) { PBBildMouseUp(B, X, Y); };
    PBBild->OnMouseLeave = [this] { PickOutside(); };
    DPGEffekte->OnPanelCanDeleted = [this](TDragablePanelGroup*, TDragablePanel* P, bool& Allowed) {
        DPGEffektePanelCanDeleted(P, Allowed);
    };
    DPGEffekte->OnPanelDelete = [this](TDragablePanelGroup*, TDragablePanel* P) { DPGEffektePanelDelete(P); };
    DPGEffekte->OnPanelDraged = [this](TDragablePanelGroup*, TDragablePanel* P) { DPGEffektePanelDraged(P); };
    DPGEffekte->OnPanelSelected = [this](TDragablePanelGroup*, TDragablePanel* P) {
        DPGEffektePanelSelected(P);
    };
}

TDlgBildQuelle::~TDlgBildQuelle() = default;

// The dialog is created on first use and kept for later runs, which is why Run sets up its state
// anew each time.
TDlgBildQuelle* TDlgBildQuelle::Instance()
{
    if (!TheDialog())
        TheDialog() = new TDlgBildQuelle(nullptr);
    return TheDialog();
}

// Deleting null is harmless, and the reset pointer lets Instance() build a new dialog afterwards.
void TDlgBildQuelle::FreeInstance()
{
    delete TheDialog();
    TheDialog() = nullptr;
}

// The document supplies the serial-print data and the list to be updated on acceptance. The result
// is True only when the user accepted; a null picture gives False without showing the dialog.
bool TDlgBildQuelle::Execute(TImageInfos* ImageInfos, TQorDocument& Document)
{
    if (!ImageInfos)
        return false;
    return Instance()->Run(ImageInfos, &Document);
}

// Without a document the serial-print options stay off and no list is updated.
bool TDlgBildQuelle::Execute(TImageInfos* ImageInfos)
{
    if (!ImageInfos)
        return false;
    return Instance()->Run(ImageInfos, nullptr);
}

// Edits a clone, so discarding needs no undo: ImageInfos is written only after mrYes. Document may
// be null.
bool TDlgBildQuelle::Run(TImageInfos* ImageInfos, TQorDocument* Document)
{
    const bool Seriendruck = Document != nullptr;
    FSeriendruck = Seriendruck;
    FZoom = 1.0;
    UDZoom->SetPosition(100);
    UpdatePasteButton();
    FClipboardWatch = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                              [this] { UpdatePasteButton(); });
    FImageInfos = ImageInfos->Clone();
    int32_t result = 0;
    // Undoes the run on each way out from here on, exceptions included. The panels go before
    // FImageInfos because their data points to filters of the clone, and the borrowed
    // FEffektBitmap is forgotten before the clone that supplied it is freed.
    struct TCleanup
    {
        TDlgBildQuelle* D;
        ~TCleanup()
        {
            QObject::disconnect(D->FClipboardWatch);
            D->DPGEffekte->Clear();
            D->FAktEffekt = nullptr;
            D->FColPickEffekt = nullptr;
            D->FColorPicker = nullptr;
            D->FColorBox = nullptr;
            D->FOrgBitmap.reset();
            D->FEffektBitmap = nullptr;
            D->FEffektValid = false;
            D->FImageInfos.reset();
            D->FRunning = false;
            SetScreenCursor(CrDefault);
        }
    } cleanup{this};
    TBF_OriginalBild* quelle = FImageInfos->OriginalBild();
    // A picture that cannot be loaded must not end the dialog; it goes on with a null edit bitmap,
    // and the preview shows its notice instead.
    try {
        quelle->SetEditBitmap(quelle->GetOrgBitmap());
    } catch (const std::exception&) {
        quelle->SetEditBitmap(nullptr);
    }
    UpdateOrgBitmap();
    UpdateZoom();
    // The two fixed panels carry data as well, since DPGEffektePanelSelected ignores a panel
    // without any.
    DPGEffekte->FirstPanel()->SetData(quelle);
    DPGEffekte->LastPanel()->SetData(FImageInfos->AusgabeBild());
    FFraBFOriginal->SetValues(quelle, Document ? &Document->SDInfo() : nullptr);
    FFraBFAusgabe->SetValues(FImageInfos->AusgabeBild(), Seriendruck);
    // The fill is offered only with a document and a source of kind bqSerDru. ImageChanged applies
    // the same rule when the source changes.
    FFraBFAusgabe->CPFuellung->SetEnabled(Seriendruck && quelle->BildQuelle() == bqSerDru);
    CreateEffektPanels();
    FAktEffekt = nullptr;
    RBEffekt->setEnabled(FImageInfos->Count() > 0);
    RBAusgabe->setEnabled(true);
    // The button is set directly because SetShowImage returns early for an unchanged value, and
    // the button could then still show the state of the previous run.
    FShowImage = quelle->MemImage() ? siAusgabe : siOriginal;
    (FShowImage == siAusgabe ? RBAusgabe : RBOriginal)->setChecked(true);
    ViewChanged();
    // Reset only after the frames and panels are filled, so that change callbacks raised by the
    // setup do not count as the user's edits.
    FChanged = false;
    FModalResult = 0;
    // From here on panel selections take effect and closing asks; both check this flag.
    FRunning = true;
    // A RunModal function takes the place of exec() when one is set. A result recorded by Finish
    // wins over the returned one, as Finish does not call done() on a dialog that is not visible.
    result = RunModal ? RunModal(this) : exec();
    if (FModalResult)
        result = FModalResult;
    // A pick still in progress ends first, which releases its button while the clone and its
    // filters still exist.
    SetColPickEffekt(nullptr);
    // The edit bitmap is dropped on both outcomes, and before Assign reads the clone.
    quelle->SetEditBitmap(nullptr);
    const bool yes = result == mrYes;
    if (yes) {
        // The frames are read once more before the copy. For the output settings this is the only
        // place where they reach the clone.
        FFraBFOriginal->GetValues(quelle);
        FFraBFAusgabe->GetValues(FImageInfos->AusgabeBild());
        ImageInfos->Assign(*FImageInfos);
        // The accepted picture drops its old output, and the document's list is updated because
        // the source kind may have changed.
        ImageInfos->Invalidate();
        if (Document)
            Document->SerDruckImages().Update(ImageInfos);
    }
    return yes;
}

// The result is recorded before done() runs, because closeEvent and reject take 0 as undecided and
// would ask again.
void TDlgBildQuelle::Finish(int32_t Result)
{
    FModalResult = Result;
    if (isVisible())
        done(Result);
}

// Adds the panels in chain order, so that their order from top to bottom matches the order in
// which the filters apply.
void TDlgBildQuelle::CreateEffektPanels()
{
    for (int32_t i = 0; i < FImageInfos->Count(); ++i)
        AddEffektPanel(FImageInfos->GetEffekt(i));
}

// Builds the frame for the filter's kind and links panel and filter through the panel's data,
// which the delete, drag and select handlers read back. Returns null when the kind has no frame,
// so the caller must check before using the panel.
TDragablePanel* TDlgBildQuelle::AddEffektPanel(TBildFilterBasis* Effekt)
{
    TFraBildFilter* frame = CreateBildFilterFrame(Effekt->FilterTyp(), this);
    if (!frame)
        return nullptr;
    // Frames without values get neither callbacks nor SetValues. The pipette callback is set only
    // where the frame has pipettes.
    if (frame->HasValues()) {
        frame->OnChanged = [this](QObject*) { EffektChanged(); };
        if (!frame->Pipettes().empty())
            frame->OnColorPicker = [this](QWidget* S, TImgSpeedBtn* B, TPelColorBox* C, TBildFilterBasis* E) {
                ColorPickerChanged(S, B, C, E);
            };
        frame->SetValues(Effekt);
    }
    TDragablePanel* panel = DPGEffekte->AddPanel(frame);
    panel->SetCaption(BildFilterCaption(Effekt->FilterTyp()));
    panel->SetData(Effekt);
    return panel;
}

void TDlgBildQuelle::BtnAddEffektClick()
{
    // Opens two pixels below the button, at its left edge.
    PMAddEffekt->popup(BtnAddEffekt->mapToGlobal(QPoint(0, BtnAddEffekt->height() + 2)));
}

// Adds a filter of this kind to the clone, then its panel. Nothing happens outside a run, when
// there is no clone, or when the clone returns no filter for the kind.
void TDlgBildQuelle::AddEffektClick(int32_t Kind)
{
    if (!FImageInfos)
        return;
    TBildFilterBasis* effekt = FImageInfos->AddEffekt(Kind);
    if (!effekt)
        return;
    TDragablePanel* panel = AddEffektPanel(effekt);
    if (panel) {
        DPGEffekte->SetCurrentPanel(panel);
        // Called directly so that FAktEffekt and the view switch to the new filter without
        // depending on a notification from SetCurrentPanel.
        DPGEffektePanelSelected(panel);
    }
    ViewChanged();
    FChanged = true;
}

// Only asks and notes the change; the filter itself is removed in DPGEffektePanelDelete.
void TDlgBildQuelle::DPGEffektePanelCanDeleted(TDragablePanel* Panel, bool& Allowed)
{
    Allowed = DlgDeleteFilter->ExecuteParams(QStringList{Panel->Caption()}) == mrYes;
    if (Allowed)
        FChanged = true;
}

// Clears every reference to the filter before DeleteEffekt: the running pick, the current filter,
// the frame's callback and the panel's data. A pointer kept beyond that call would be used by the
// next repaint.
void TDlgBildQuelle::DPGEffektePanelDelete(TDragablePanel* Panel)
{
    auto* effekt = static_cast<TBildFilterBasis*>(Panel->Data());
    if (effekt == FColPickEffekt)
        ReleasePick();
    if (effekt == FAktEffekt)
        FAktEffekt = nullptr;
    // The frame goes with the panel; it must not write into the freed filter meanwhile.
    if (auto* frame = dynamic_cast<TFraBildFilter*>(Panel->Client()))
        frame->OnChanged = nullptr;
    Panel->SetData(nullptr);
    FImageInfos->DeleteEffekt(effekt);
    ViewChanged();
}

void TDlgBildQuelle::DPGEffektePanelDraged(TDragablePanel* Panel)
{
    auto* effekt = static_cast<TBildFilterBasis*>(Panel->Data());
    if (!effekt || Panel == DPGEffekte->FirstPanel() || Panel == DPGEffekte->LastPanel())
        return;
    // The source panel takes the first place, so chain positions are one lower than panel indexes:
    // a filter dropped at panel 3 moves to position 2.
    FImageInfos->MoveEffekt(effekt, Panel->PanelIndex() - 1);
    ViewChanged();
    FChanged = true;
}

// Ends a pick without a chosen colour. The box is reset first, because SetColPickEffekt(nullptr)
// forgets which box it was.
void TDlgBildQuelle::ReleasePick()
{
    if (FColorBox)
        FColorBox->SetInnerColor(clNone);
    SetColPickEffekt(nullptr);
}

void TDlgBildQuelle::DPGEffektePanelSelected(TDragablePanel* Panel)
{
    // Selections reported while the panels are being set up or cleared are ignored, as are panels
    // without data.
    if (!FRunning || !Panel->Data())
        return;
    // The pipette belongs to the filter it was started from, so choosing another panel ends it.
    if (FColPickEffekt)
        ReleasePick();
    FAktEffekt = static_cast<TBildFilterBasis*>(Panel->Data());
    if (Panel == DPGEffekte->FirstPanel()) {
        RBEffekt->setEnabled(false);
        SetShowImage(siOriginal);
    } else if (Panel == DPGEffekte->LastPanel()) {
        RBEffekt->setEnabled(false);
        SetShowImage(siAusgabe);
    } else {
        RBEffekt->setEnabled(true);
        SetShowImage(siEffekt);
        // SetShowImage does nothing if the effect view is already on; without this call the cached
        // bitmap of the previously selected filter would stay visible.
        ViewChanged();
    }
}

// Switches the view and its radio button. The cached effect bitmap is kept, since only the choice
// of view changes.
void TDlgBildQuelle::SetShowImage(TShowImage Value)
{
    if (Value == FShowImage)
        return;
    FShowImage = Value;
    (Value == siOriginal ? RBOriginal : Value == siEffekt ? RBEffekt : RBAusgabe)->setChecked(true);
    PBBild->update();
}

// Invalidation comes before the repaint request, so the next paint builds from the new settings.
void TDlgBildQuelle::EffektChanged()
{
    if (!FImageInfos)
        return;
    FImageInfos->Invalidate();
    ViewChanged();
    FChanged = true;
}

// Like EffektChanged, but it also fetches the new edit bitmap and decides again whether the fill
// may be edited.
void TDlgBildQuelle::ImageChanged()
{
    if (!FImageInfos)
        return;
    FImageInfos->Invalidate();
    UpdateOrgBitmap();
    FFraBFAusgabe->CPFuellung->SetEnabled(FSeriendruck &&
                                          FImageInfos->OriginalBild()->BildQuelle() == bqSerDru);
    ViewChanged();
    FChanged = true;
}

// Drops the cached bitmap without building a new one. The work waits for the next paint, so
// several calls in a row cost a single build.
void TDlgBildQuelle::ViewChanged()
{
    FEffektValid = false;
    FEffektBitmap = nullptr;
    PBBild->update();
}

void TDlgBildQuelle::UpdateOrgBitmap()
{
    FOrgBitmap = FImageInfos->OriginalBild()->EditBitmap();
    // Without a bitmap the old sizes remain, so code that uses them has to test FOrgBitmap first,
    // as PaintOriginal and PBBildMouseMove do.
    if (FOrgBitmap) {
        FBmpWidth = int32_t(FOrgBitmap->GetWidth());
        FBmpHeight = int32_t(FOrgBitmap->GetHeight());
        FBmpRect = TRect{0, 0, FBmpWidth, FBmpHeight};
    }
}

void TDlgBildQuelle::UDZoomChange()
{
    FZoom = UDZoom->Position() / 100.0;
    UpdateZoom();
}

// The viewport has its real size only once the dialog is laid out, so the preview is measured
// again when shown.
void TDlgBildQuelle::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    UpdateZoom();
}

// Sizes the paint box from the viewport, not from the picture. With a viewport 608 wide and a zoom
// of 1.5 the box is (608 - 8) * 1.5 = 900 and the content 908; at 100 % the content just fills the
// viewport.
void TDlgBildQuelle::UpdateZoom()
{
    // Pending layout changes are applied now, otherwise the viewport would be measured with an
    // outdated size.
    if (layout())
        layout()->activate();
    QWidget* content = SBBild->widget();
    PBBild->setGeometry(4, 4, 100, 100);
    content->resize(108, 108);
    // This size leaves the scroll bars out of account, so bars that a larger zoom brought up do
    // not shrink the basis.
    const QSize client = SBBild->maximumViewportSize();
    const int32_t w = int32_t(std::nearbyint((client.width() - 8) * FZoom));
    const int32_t h = int32_t(std::nearbyint((client.height() - 8) * FZoom));
    // A viewport smaller than the margins would give zero or less, hence the minimum of 1.
    PBBild->setGeometry(4, 4, std::max(1, w), std::max(1, h));
    content->resize(PBBild->width() + 8, PBBild->height() + 8);
    TxtZoom->SetCaption(QStringLiteral("%1%").arg(int32_t(std::nearbyint(FZoom * 100))));
    ViewChanged();
}

// Runs at the start of Run and on each clipboard change until the run ends.
void TDlgBildQuelle::UpdatePasteButton()
{
    FFraBFOriginal->BtnBQZwAblage->setEnabled(ExtClipboard()->HasGraphic());
}

// ---------------------------------------------------------------- painting

void TDlgBildQuelle::PBBildPaint()
{
    // The dialog outlives its runs, so a paint can come without a clone; the widget is opaque and
    // must still be filled.
    if (!FImageInfos) {
        QPainter(PBBild).fillRect(PBBild->rect(), Qt::white);
        return;
    }
    switch (FShowImage) {
    case siOriginal:
        PaintOriginal();
        break;
    case siEffekt:
        PaintView(EffektBitmap());
        break;
    case siAusgabe: {
        TGPBitmap* out = nullptr;
        {
            // The inner block limits the hourglass to building the bitmap; drawing happens after
            // the cursor is back.
            THourGlass wait;
            out = FImageInfos->GetOutBitmap();
        }
        PaintView(out);
        break;
    }
    }
}

// Returns the effect view's bitmap, built on the first paint after ViewChanged. FEffektValid is
// kept apart from the pointer so that a null result is remembered too and not computed again on
// each paint.
TGPBitmap* TDlgBildQuelle::EffektBitmap()
{
    if (!FEffektValid) {
        THourGlass wait;
        FEffektBitmap = FColPickEffekt ? FImageInfos->GetBitmapBefore(FColPickEffekt)
                                       : FImageInfos->GetEffektBitmap(FAktEffekt);
        FEffektValid = true;
    }
    return FEffektBitmap;
}

// FShown keeps the pixels as they appear in the box, which is where the pipette reads its colour.
void TDlgBildQuelle::PaintView(TGPBitmap* Bitmap)
{
    PaintBoxDrawBitmap(PBBild, Bitmap, nullptr, FShown);
}

void TDlgBildQuelle::PaintOriginal()
{
    PaintBoxDrawBitmapFit(PBBild, FOrgBitmap.get(), nullptr, FPicRect, FShown);
    if (!FOrgBitmap || FBmpWidth <= 0 || FBmpHeight <= 0)
        return;
    if (!FImageInfos->OriginalBild()->Komplett()) {
        const double w = FPicRect.Width(), h = FPicRect.Height();
        // Converts the crop from bitmap pixels to box coordinates. With a bitmap 2000 wide shown
        // 500 wide from x = 10, Left 400 gives 10 + 400 / 2000 * 500 = 110.
        FPicFrame = TRect{FPicRect.Left + int32_t(std::nearbyint(FBmpRect.Left / double(FBmpWidth) * w)),
                          FPicRect.Top + int32_t(std::nearbyint(FBmpRect.Top / double(FBmpHeight) * h)),
                          FPicRect.Left + int32_t(std::nearbyint(FBmpRect.Right / double(FBmpWidth) * w)),
                          FPicRect.Top + int32_t(std::nearbyint(FBmpRect.Bottom / double(FBmpHeight) * h))};
        // The frame is an overlay over the picture.
        QPainter p(PBBild);
        p.setPen(QPen(QColor(255, 0, 0), 3));
        p.setBrush(Qt::NoBrush);
        // While a new frame is being drawn its right edge may lie left of its left edge, so it is
        // put in order for drawing only; FPicFrame keeps the raw edges.
        const TRect f = NormalizeRect(FPicFrame);
        p.drawRect(QRect(f.Left, f.Top, f.Width(), f.Height()));
    }
    // Bitmap pixels per box pixel, used by PicturePoint for the way back. An empty target would
    // divide by zero, so the last factors stay.
    if (FPicRect.Width() > 0 && FPicRect.Height() > 0) {
        FFaktorX = FBmpWidth / double(FPicRect.Width());
        FFaktorY = FBmpHeight / double(FPicRect.Height());
    }
}

// ---------------------------------------------------------------- crop frame and pipette

QPoint TDlgBildQuelle::PicturePoint(int32_t X, int32_t Y) const
{
    // The reverse of the frame conversion: with Left 10 and factor 4, X = 110 gives 400. The
    // result is not limited, so points beside the picture come out negative or beyond its size.
    return QPoint(int32_t(std::nearbyint((X - FPicRect.Left) * FFaktorX)),
                  int32_t(std::nearbyint((Y - FPicRect.Top) * FFaktorY)));
}

// The part of the paint box scrolled into view, in box coordinates: a view 600 wide on a box 900
// wide, scrolled by 200, covers x from 200 to 799.
QRect TDlgBildQuelle::VisiblePart() const
{
    const QSize view = SBBild->viewport()->size();
    QRect r(0, 0, std::min(PBBild->width(), view.width()), std::min(PBBild->height(), view.height()));
    r.translate(SBBild->horizontalScrollBar()->value(), SBBild->verticalScrollBar()->value());
    return r;
}

void TDlgBildQuelle::PBBildMouseDown(Qt::MouseButton Button, Qt::MouseButtons Held, int32_t X, int32_t Y)
{
    (void)Button;
    if (FColPickEffekt || !FImageInfos || FShowImage != siOriginal)
        return;
    const QPoint p = PicturePoint(X, Y);
    // In crop mode FMouseX and FMouseY hold bitmap pixels, whereas PBBildMouseMove stores box
    // coordinates in them during a pick.
    FMouseX = p.x();
    FMouseY = p.y();
    if (!FImageInfos->OriginalBild()->Komplett() && (Held & Qt::RightButton)) {
        // The right button starts a new frame with all edges at the pressed point; moving then
        // pulls the right and bottom edges along.
        FBmpRect = TRect{p.x(), p.y(), p.x(), p.y()};
        PBBild->update();
        SetScreenCursor(CrDrag);
    }
}

// Serves three cases in this order: previewing the colour during a pick, changing the crop with a
// button held, and otherwise finding the frame zone under the mouse for the cursor.
void TDlgBildQuelle::PBBildMouseMove(Qt::MouseButtons Held, int32_t X, int32_t Y)
{
    if (!FImageInfos)
        return;
    if (FColPickEffekt) {
        if (X == FMouseX && Y == FMouseY)
            return;
        // The point must lie both in the visible part and inside FShown, because pixel() needs
        // valid coordinates.
        const bool inside =
            VisiblePart().contains(X, Y) && X < FShown.width() && Y < FShown.height() && X >= 0 && Y >= 0;
        if (!inside) {
            PickOutside();
            return;
        }
        if (ScreenCursor() != CrPipette)
            SetScreenCursor(CrPipette);
        if (FColorBox) {
            FColorBox->SetInnerColor(ToTColor(FShown.pixel(X, Y)));
            FColorBox->SetInnerAlpha(255);
            // Repaints at once instead of queueing, so the colour box keeps up with the mouse.
            FColorBox->repaint();
        }
        FMouseX = X;
        FMouseY = Y;
        return;
    }
    if (FShowImage != siOriginal)
        return;
    // A drag pauses while the mouse is outside the visible part; the frame keeps its last edges.
    if (Held != Qt::NoButton && !VisiblePart().contains(X, Y)) {
        SetScreenCursor(CrDefault);
        return;
    }
    TBF_OriginalBild* quelle = FImageInfos->OriginalBild();
    if (quelle->Komplett() || !FOrgBitmap)
        return;
    const QPoint p = PicturePoint(X, Y);
    if (Held & Qt::RightButton) {
        FBmpRect.Right = p.x();
        FBmpRect.Bottom = p.y();
        PBBild->update();
        return;
    }
    // FHitArea comes from an earlier move and is not determined again during the drag, so the
    // grabbed edge stays the same even if the mouse gets ahead of it.
    if ((Held & Qt::LeftButton) && FHitArea != haNoHit) {
        const int32_t dx = p.x() - FMouseX, dy = p.y() - FMouseY;
        const int32_t W = FBmpWidth, H = FBmpHeight;
        TRect& r = FBmpRect;
        // Each edge stops at its own limit, from 1 up to the size plus 5: with W = 800, a Right of
        // 790 moved by 20 ends at 805. Edges may pass each other here; PBBildMouseUp puts them in
        // order.
        auto top = [&] { r.Top = std::max(r.Top + dy, 1); };
        auto leftEdge = [&] { r.Left = std::max(r.Left + dx, 1); };
        auto rightEdge = [&] { r.Right = std::min(r.Right + dx, W + 5); };
        auto bottom = [&] { r.Bottom = std::min(r.Bottom + dy, H + 5); };
        switch (FHitArea) {
        case haTLeft:
            top();
            leftEdge();
            break;
        case haTop:
            top();
            break;
        case haTRight:
            top();
            rightEdge();
            break;
        case haLeft:
            leftEdge();
            break;
        case haCenter:
            // Both axes are tested separately, and an axis moves only if both its edges stay
            // within the limits. So the frame keeps its size and can still slide along a border.
            if (r.Left + dx >= 1 && r.Right + dx <= W + 5) {
                r.Left += dx;
                r.Right += dx;
            }
            if (r.Top + dy >= 1 && r.Bottom + dy <= H + 5) {
                r.Top += dy;
                r.Bottom += dy;
            }
            break;
        case haRight:
            rightEdge();
            break;
        case haBLeft:
            bottom();
            leftEdge();
            break;
        case haBottom:
            bottom();
            break;
        case haBRight:
            bottom();
            rightEdge();
            break;
        default:
            break;
        }
        if (dx != 0 || dy != 0)
            PBBild->update();
        // The next move measures its distance from this point; without the update the same
        // distance would be added again.
        FMouseX = p.x();
        FMouseY = p.y();
        return;
    }
    // The frame is held in box coordinates, so the mouse position is used unconverted.
    FHitArea = GetRectZone(FPicFrame, X, Y, 3, 5);
    const int32_t cursor = ZoneCursor(FHitArea, ScreenCursor());
    if (cursor != ScreenCursor())
        SetScreenCursor(cursor);
}

// Shows no colour while the mouse is off the picture, but the pick goes on. With -1 as the last
// position, the next point inside always counts as a move.
void TDlgBildQuelle::PickOutside()
{
    if (!FColPickEffekt)
        return;
    SetScreenCursor(CrDefault);
    if (FColorBox)
        FColorBox->SetInnerColor(clNone);
    FMouseX = FMouseY = -1;
}

void TDlgBildQuelle::PBBildMouseUp(Qt::MouseButton Button, int32_t X, int32_t Y)
{
    (void)X;
    (void)Y;
    if (!FImageInfos)
        return;
    if (FColPickEffekt) {
        // Only the left button takes the colour; other buttons leave the pick running.
        if (Button != Qt::LeftButton)
            return;
        SetScreenCursor(CrDefault);
        // The pick ends before EffektChanged, so the next paint shows the filter's result again
        // and no longer its input.
        SetColPickEffekt(nullptr);
        EffektChanged();
        return;
    }
    if (FShowImage != siOriginal)
        return;
    TBF_OriginalBild* quelle = FImageInfos->OriginalBild();
    FBmpRect = NormalizeRect(FBmpRect);
    if (quelle->Komplett())
        return;
    const TRect old = quelle->Ausschnitt();
    quelle->SetAusschnitt(FBmpRect);
    // The edges are compared so that a click that leaves the crop as it was does not count as an
    // edit.
    if (old.Left != FBmpRect.Left || old.Top != FBmpRect.Top || old.Right != FBmpRect.Right ||
        old.Bottom != FBmpRect.Bottom)
        FChanged = true;
    FImageInfos->Invalidate();
    ViewChanged();
    if (ScreenCursor() == CrDrag)
        SetScreenCursor(CrDefault);
}

// Starts a pick, or ends one when Effekt is null. A different button that is still down is
// released first, so only one pipette is active; the new button and box are stored after that, so
// its OnBtnUp handler cannot overwrite them.
void TDlgBildQuelle::ColorPickerChanged(QWidget*, TImgSpeedBtn* Button, TPelColorBox* ColorBox,
                                        TBildFilterBasis* Effekt)
{
    if (FColorPicker && FColorPicker != Button && FColorPicker->Down()) {
        FColorPicker->SetDown(false);
        if (FColorPicker->OnBtnUp)
            FColorPicker->OnBtnUp(FColorPicker, false);
    }
    FColorPicker = Button;
    FColorBox = ColorBox;
    SetColPickEffekt(Effekt);
}

// Sets or, with null, ends the pick. The button is released before the test for an unchanged
// value, so it comes up even if no filter was set; calling this with null when nothing is being
// picked changes nothing.
void TDlgBildQuelle::SetColPickEffekt(TBildFilterBasis* Effekt)
{
    if (!Effekt && FColorPicker) {
        if (FColorPicker->Down()) {
            FColorPicker->SetDown(false);
            if (FColorPicker->OnBtnUp)
                FColorPicker->OnBtnUp(FColorPicker, false);
        }
        FColorPicker = nullptr;
        FColorBox = nullptr;
    }
    if (Effekt == FColPickEffekt)
        return;
    FColPickEffekt = Effekt;
    RBAusgabe->setEnabled(!Effekt);
    // Forgets the last point, as its coordinates mean something else in the other mode.
    FMouseX = FMouseY = -1;
    // The final view is not offered while picking; the effect view shows what enters the filter.
    if (Effekt && FShowImage == siAusgabe)
        SetShowImage(siEffekt);
    ViewChanged();
}

// ---------------------------------------------------------------- leaving

void TDlgBildQuelle::BtnUebernehmenClick()
{
    Finish(mrYes);
}

// Asks only if something was changed. Any answer but yes keeps the dialog open with the result
// still undecided.
void TDlgBildQuelle::BtnVerwerfenClick()
{
    if (FChanged && DlgDoCancel->ExecuteParams(QStringList()) != mrYes) {
        FModalResult = 0;
        return;
    }
    Finish(mrNo);
}

// During a pick, Escape ends just the pick; only a further Escape leads to discarding. QDialog
// never sees the key, as it would reject the dialog.
void TDlgBildQuelle::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        if (FColPickEffekt) {
            SetColPickEffekt(nullptr);
            EffektChanged();
        } else
            BtnVerwerfenClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

// While the run is undecided the close is refused and the discard path decides; if the user
// agrees, Finish closes the dialog. Once a result is set, closing goes through.
void TDlgBildQuelle::closeEvent(QCloseEvent* e)
{
    if (FRunning && FModalResult == 0) {
        e->ignore();
        BtnVerwerfenClick();
        return;
    }
    QDialog::closeEvent(e);
}

// Takes the same path as closeEvent, so a rejection coming from Qt cannot skip the question about
// unsaved changes.
void TDlgBildQuelle::reject()
{
    if (FRunning && FModalResult == 0) {
        BtnVerwerfenClick();
        return;
    }
    QDialog::reject();
}
