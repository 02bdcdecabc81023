/*
 * Edits a border field whose four kinds (lines, pictures, symbols, motifs) each have a tab page.
 * SetInfos loads the pages while FUpdating is set; afterwards the handlers write straight to the
 * field's objects and finish with ChangeStep, which raises OnRahmenChanged. Indices of tabs, radio
 * buttons and list entries are cast directly to enum values, so their order on screen must follow
 * the enums. Lengths are shown in millimetres and stored in tenths. FGrafikH and FGrafikV keep the
 * bytes of the symbol graphics for the previews, and a removed vertical graphic can be restored
 * from them.
 */
#include "fields/ui/Frame_ObjRahmen.h"
#include "foundation/LocaleNumbers.h"

#include "controls/DlgColors.h"
#include "controls/InputGrid.h"
#include "fields/FeldRahmen.h"
#include "fields/FeldRahmen_Symbole.h"
#include "fields/RahmenLinie.h"
#include "fields/ShapeStuff.h"
#include "fields/ui/DlgFarbenMuster.h"
#include "fields/ui/DlgRahmenMuster.h"
#include "fields/ui/DlgRahmenZeichen.h"
#include "fields/ui/DlgShapeInfo.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/RahmenDlgParts.h"
#include "fills/GPTextureStuff.h"
#include "fills/ui/ColorStuff.h"
#include "fills/ui/GPMusterBox.h"
#include "foundation/FlagGuard.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "graphics/GdiPStuff_Pictures.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/win/Canvas.h"
#include "properties/FrameLayout.h"
#include "properties/Frame_RahmenLinien.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t ObjRahmenWidth = 392;
constexpr int32_t ObjRahmenHeight = 430;
// Indexed by the border kind, which is also the tab index.
constexpr std::array<int32_t, 4> ObjRahmenKindHelp{HelpCtx::Rahmen, HelpCtx::BilderRahmen,
                                                   HelpCtx::SymbolRahmen, HelpCtx::MusterRahmen};
// Symbol graphics larger than this are not read.
constexpr qint64 ObjRahmenMaxFileBytes = 32 * 1024 * 1024;

// Rounds instead of truncating, because stepping by 0.1 leaves small errors: 0.7999 mm gives 8
// tenths, not 7.
int32_t ObjRahmenTenths(double Mm)
{
    return int32_t(std::lround(Mm * 10.0));
}

QRadioButton* ObjRahmenRadio(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* radio = new QRadioButton(Text, Parent);
    SetScaledGeometry(radio, X, Y, W, 20);
    return radio;
}

TImgButton* ObjRahmenButton(QWidget* Parent, const QString& Text, int32_t X, int32_t Y, int32_t W)
{
    auto* button = new TImgButton(Parent);
    button->SetCaption(Text);
    SetScaledGeometry(button, X, Y, W, 25);
    return button;
}

// The seven squares of a size rule, each 2 × d larger than the one before.
QPixmap ObjRahmenSizePicture(TRSVarGroesse Var, int32_t W, int32_t H)
{
    // Inset makes the first square smaller on all sides. D1 is the growth per side for the second
    // to fourth square, D2 for the last three; negative values shrink.
    struct TRule
    {
        int32_t Inset, D1, D2;
    };
    // With H = 20 the full size is 12. Rule {3, 1, -1} starts at 12 - 6 = 6 and gives 6, 8, 10,
    // 12, 10, 8, 6; rule {0, -1, 1} gives 12, 10, 8, 6, 8, 10, 12.
    static const TRule rules[] = {{0, 0, 0}, {0, -1, 1}, {3, 1, -1}, {0, -1, -1}, {6, 1, 1}, {0, -1, -1}, {6, 1, 1}};
    const TRule& r = rules[std::clamp(int32_t(Var), 0, 6)];
    QPixmap pixmap(W, H);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const int32_t h = H - 8;
    double x = 2, size = h - 2 * r.Inset, top = 4 + r.Inset;
    for (int32_t k = 0; k < 7; ++k) {
        if (k > 0) {
            const int32_t d = k < 4 ? r.D1 : r.D2;
            // The gap to the previous square is 2 - d, so 1 pixel before a larger square and 3
            // before a smaller one. Moving the top by d while the size changes by 2 * d keeps the
            // squares on one centre line.
            x += size + 2 - d;
            top -= d;
            size += 2 * d;
        }
        // Rules that run from or to size 0 still show one pixel there.
        p.fillRect(QRectF(x, top, std::max(1.0, size), std::max(1.0, size)), Qt::black);
    }
    return pixmap;
}

} // namespace

// Shared by all frames and empty until someone sets it; GrafikAuswaehlen does nothing without it.
std::function<bool(QString& FileName)> TFraObjRahmen::PickSymbolFile;
// Also shared. The default shows an error dialog; another function can take its place, and an
// empty one is skipped.
std::function<void(const QString& Text)> TFraObjRahmen::OnMessage = [](const QString& Text) {
    TExtDialog msg;
    msg.Title = QStringLiteral("Symbol auswählen:");
    msg.DialogType = mtError;
    msg.Info = {Text};
    msg.ExecuteParams({});
};

TFraObjRahmen::TFraObjRahmen(QWidget* AOwner) : QWidget(AOwner)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(ScaleDpi(11));
    setFont(font);
    resize(ScaleDpi(ObjRahmenWidth), ScaleDpi(ObjRahmenHeight));

    PCArt = new QTabWidget(this);
    PCArt->setGeometry(rect());
    FraRahmenLinien = new TFraRahmenLinien();
    // The designed width is read before the frame becomes a tab page, since the tab widget then
    // sets its size.
    const int32_t linienBreite = FraRahmenLinien->width();
    PCArt->addTab(FraRahmenLinien, QStringLiteral("Linien-Rahmen"));
    PCArt->addTab(BuildBildPage(), QStringLiteral("Bilder-Rahmen"));
    PCArt->addTab(BuildSymbolPage(), QStringLiteral("Symbol-Rahmen"));
    PCArt->addTab(BuildMusterPage(), QStringLiteral("Muster-Rahmen"));
    // Connected after the pages are added, because adding the first one already emits
    // currentChanged.
    QObject::connect(PCArt, &QTabWidget::currentChanged, this, [this](int Index) { KindPageChanged(Index); });
    // wide enough for the lines frame's designed width and the four kind tabs in one row
    const int32_t wide = std::max({ScaleDpi(ObjRahmenWidth), linienBreite + ScaleDpi(12),
                                   PCArt->tabBar()->sizeHint().width() + ScaleDpi(8)});
    resize(wide, height());
    PCArt->setGeometry(rect());

    static const std::pair<const char*, TFormTyp> forms[] = {
        {"Rechteck", ftRechteck},
        {"Abgerundetes Rechteck", ftRoundRect},
        {"Abgeflachtes Rechteck (Achteck)", ftAchteck},
        {"Kissen (Seiten mit. Aus-/Einbuchtungen)", ftKissen},
        {"Zylinder (2D)", ftZylinder},
        {"Oval", ftOval},
        {"Ellipse", ftEllipse},
        {"Sechseck, liegend", ftSechseckH},
        {"Sechseck, stehend", ftSechseckV},
    };
    // Each caption carries its value, so unlike the tabs these entries may be listed in any order.
    for (const auto& [caption, value] : forms)
        FraRahmenLinien->AddFormTyp(QString::fromUtf8(caption), value);
    FraRahmenLinien->SetOnChange([this](QObject*) { ChangeStep(); });
    FraRahmenLinien->SetOnRangeError([this](QObject*, const QString& Min, const QString& Max, const QString&) {
        ShowRangeError(window(), Min, Max);
    });
    FitToWidth(this);
}

void TFraObjRahmen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FitToWidth(this);
}

// Deleting the child widgets can still emit signals. The set flag stops the handlers that test it,
// and the cleared callback keeps ChangeStep from calling the owner.
TFraObjRahmen::~TFraObjRahmen()
{
    FUpdating = true;
    OnRahmenChanged = nullptr;
}

// Builds the picture border page. The handlers carry the position k of their radio button and cast
// it to TRBRahmenType or TFuellung, so the captions must stay in the order of those enums.
QWidget* TFraObjRahmen::BuildBildPage()
{
    auto* page = new QWidget;
    auto* darstellung = new QGroupBox(QStringLiteral("Darstellung:"), page);
    SetScaledGeometry(darstellung, 8, 8, 370, 50);
    const QString names[3] = {QStringLiteral("flach"), QStringLiteral("erhoben"), QStringLiteral("vertieft")};
    for (int32_t k = 0; k < 3; ++k) {
        RBDarstellung[size_t(k)] = ObjRahmenRadio(darstellung, names[k], 12 + k * 110, 20, 100);
        QObject::connect(RBDarstellung[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            if (FUpdating || !FFeld)
                return;
            FFeld->SetBilderRahmenType(TRBRahmenType(k));
            ChangeStep();
        });
    }
    MakeLabel(page, QStringLiteral("Rahmen-Breite:"), 12, 72, 90);
    FIRahmenBreite = MakeRahmenFloatInput(page, 0.0, 99.0, 0.1, 104, 68);
    MakeLabel(page, QStringLiteral("mm"), 178, 72, 30);
    FIRahmenBreite->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetBilderRahmenBreite(ObjRahmenTenths(FIRahmenBreite->Value()));
        ChangeStep();
    };

    auto* fuellung = new QGroupBox(QStringLiteral("Füllung des Rahmens:"), page);
    SetScaledGeometry(fuellung, 8, 100, 370, 130);
    const QString fills[3] = {QStringLiteral("Keine"), QStringLiteral("Farbe:"), QStringLiteral("Muster:")};
    for (int32_t k = 0; k < 3; ++k) {
        RBFuellung[size_t(k)] = ObjRahmenRadio(fuellung, fills[k], 12, 22 + k * 36, 80);
        QObject::connect(RBFuellung[size_t(k)], &QRadioButton::clicked, this, [this, k] {
            if (FUpdating || !FFeld)
                return;
            FFeld->SetBilderRahmenFuellung(TFuellung(k));
            // EnableBild reads the fill from the field, so the field is written first.
            EnableBild();
            ChangeStep();
        });
    }
    CBRFarbe = new TPelColorBox(fuellung);
    SetScaledGeometry(CBRFarbe, 96, 50, 110, 30);
    // The dialog changes Color in place, and the alpha parameter is left untouched. The field gets
    // the colour in OnChanged, not here.
    CBRFarbe->OnBtnClick = [this](QObject*, TColor& Color, uint8_t&, bool& Changed) {
        Changed = TDlgColors::Execute(Color, false, this);
    };
    CBRFarbe->OnChanged = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetBilderRahmenFarbe(CBRFarbe->InnerColor());
        ChangeStep();
    };
    MBRMuster = new TGPMusterBox(fuellung);
    MBRMuster->SetAutoLoad(true);
    SetScaledGeometry(MBRMuster, 96, 88, 260, 34);
    MBRMuster->OnChange = [this](QObject*) {
        // only the user's pick writes the name
        if (FUpdating || !FFeld)
            return;
        FFeld->SetBilderRahmenName(MBRMuster->Text());
        ChangeStep();
    };
    return page;
}

// Builds the symbol page: three sheets for characters, graphics and shapes, with the settings they
// share below. The handlers are attached at the end, when the controls they use exist.
QWidget* TFraObjRahmen::BuildSymbolPage()
{
    auto* page = new QWidget;
    PCSymbol = new QTabWidget(page);
    SetScaledGeometry(PCSymbol, 4, 4, ObjRahmenWidth - 14, 170);

    // Creates the horizontal and vertical halves of a sheet and hands the widgets back through the
    // references. Paint is copied into both paint boxes and told by its flag which half it draws.
    // The vertical preview and its button are children of the check panel.
    const auto previewPair = [this](QWidget* Sheet, QWidget*& H, QWidget*& V, TImgButton*& BH, TImgButton*& BV,
                                    TPelCheckPanel*& CP, std::function<void(QPainter&, bool)> Paint) {
        MakeLabel(Sheet, QStringLiteral("horizontal:"), 8, 6, 100);
        H = new TPaintBox(Sheet, [Paint](QPainter& P) { Paint(P, false); });
        SetScaledGeometry(H, 8, 24, 80, 60);
        BH = ObjRahmenButton(Sheet, QStringLiteral("Auswählen ..."), 8, 90, 90);
        CP = new TPelCheckPanel(Sheet);
        CP->SetCaption(QStringLiteral("vertikal anders:"));
        SetScaledGeometry(CP, 190, 2, 170, 126);
        V = new TPaintBox(CP, [Paint](QPainter& P) { Paint(P, true); });
        SetScaledGeometry(V, 8, 22, 80, 60);
        BV = ObjRahmenButton(CP, QStringLiteral("Auswählen ..."), 8, 88, 84);
    };

    auto* zeichen = new QWidget;
    // The lambda looks up the paint box members when it paints, not when it is created, so it can
    // be passed while they are still null.
    previewPair(zeichen, PBZeichenH, PBZeichenV, BtnZeichenH, BtnZeichenV, CPZeichenV, [this](QPainter& P, bool V) {
        if (FFeld)
            PaintChar(P, V ? PBZeichenV : PBZeichenH, V ? FFeld->SFontCharV() : FFeld->SFontCharH(), V);
    });
    auto* grafiken = new QWidget;
    previewPair(grafiken, PBGrafikH, PBGrafikV, BtnGrafikH, BtnGrafikV, CPGrafikV, [this](QPainter& P, bool V) {
        PaintGrafik(P, V ? PBGrafikV : PBGrafikH, V ? FGrafikV : FGrafikH);
    });
    PnGrafikH = MakePanel(grafiken, 96, 20, 90, 82);
    PnGrafikV = MakePanel(CPGrafikV, 96, 18, 70, 82);
    const auto sizes = [](TPelPanel* Panel, TFloatInput*& B, TFloatInput*& H) {
        MakeLabel(Panel, QStringLiteral("Breite:"), 0, 4, 40);
        B = MakeRahmenFloatInput(Panel, 2.0, 30.0, 0.1, 0, 20, 60);
        B->SetShowButtons(false);
        MakeLabel(Panel, QStringLiteral("Höhe:"), 0, 42, 40);
        H = MakeRahmenFloatInput(Panel, 2.0, 30.0, 0.1, 0, 58, 60);
        H->SetShowButtons(false);
    };
    sizes(PnGrafikH, FIGrafikBreiteH, FIGrafikHoeheH);
    sizes(PnGrafikV, FIGrafikBreiteV, FIGrafikHoeheV);
    auto* shapes = new QWidget;
    // The vertical shape is drawn grey as long as the field does not use a separate one.
    previewPair(shapes, PBShapeH, PBShapeV, BtnShapeH, BtnShapeV, CPShapeV, [this](QPainter& P, bool V) {
        if (FFeld)
            PaintShape(P, V ? PBShapeV : PBShapeH, V ? FFeld->SShapeInfoV() : FFeld->SShapeInfoH(),
                       V && !FFeld->SShapeVert());
    });
    PCSymbol->addTab(zeichen, QStringLiteral("Zeichen"));
    PCSymbol->addTab(grafiken, QStringLiteral("Grafiken"));
    PCSymbol->addTab(shapes, QStringLiteral("Shapes"));

    MakeLabel(page, QStringLiteral("Symbolgröße:"), 8, 186, 90);
    CBSymbolGroesse = new QComboBox(page);
    CBSymbolGroesse->setIconSize(QSize(ScaleDpi(140), ScaleDpi(20)));
    // The entry index is the TRSVarGroesse value. The entries have a picture instead of a text.
    for (int32_t k = 0; k <= rsvGroesser; ++k)
        CBSymbolGroesse->addItem(QIcon(ObjRahmenSizePicture(TRSVarGroesse(k), ScaleDpi(140), ScaleDpi(20))), QString());
    SetScaledGeometry(CBSymbolGroesse, 100, 182, 160, 26);
    // The input leaves its two digits room beside its buttons.
    PnVerkleinerung = MakePanel(page, 262, 180, 126, 30);
    MakeLabel(PnVerkleinerung, QStringLiteral("Verkleinerung:"), 0, 6, 72);
    IIVerkleinerung = MakeRahmenIntInput(PnVerkleinerung, 20, 80, 74, 4, 52);
    MakeLabel(page, QStringLiteral("Abstand der Symbole: "), 8, 220, 120);
    FIAbstand = MakeRahmenFloatInput(page, 0.0, 10.0, 0.1, 130, 216);
    MakeLabel(page, QStringLiteral("mm"), 204, 220, 30);
    auto* fix = new QGroupBox(QStringLiteral("Damit nur ganze Symbole ausgegeben werden ..."), page);
    SetScaledGeometry(fix, 8, 244, ObjRahmenWidth - 20, 66);
    RBAbstandVergroessern = ObjRahmenRadio(fix, QStringLiteral("... die Abstände der Symbole ggf. vergrößern."), 10, 18, 340);
    RBRahmenVerkleinern = ObjRahmenRadio(fix, QStringLiteral("... die Breite bzw. die Höhe des Rahmens verkleinern."), 10, 40, 340);
    CBSpiegeln = new QCheckBox(QStringLiteral("Symbole drehen"), page);
    SetScaledGeometry(CBSpiegeln, 8, 318, 200, 20);

    // handlers
    QObject::connect(PCSymbol, &QTabWidget::currentChanged, this, [this](int Index) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSymbolArt(TRSymbolArt(Index));
        // The caption depends on the symbol kind stored in the field, so it is set after
        // SetSymbolArt.
        SpiegelnCaption();
        ChangeStep();
    });
    // The dialog is given the field's own character object to edit, so nothing needs to be copied
    // back; the preview is repainted and the change reported after it closes. shapeClick works the
    // same way.
    const auto zeichenClick = [this](bool V) {
        if (!FFeld)
            return;
        TDlgRahmenZeichen::Execute(V ? FFeld->SFontCharV() : FFeld->SFontCharH());
        (V ? PBZeichenV : PBZeichenH)->update();
        ChangeStep();
    };
    QObject::connect(BtnZeichenH, &QAbstractButton::clicked, this, [zeichenClick] { zeichenClick(false); });
    QObject::connect(BtnZeichenV, &QAbstractButton::clicked, this, [zeichenClick] { zeichenClick(true); });
    const auto shapeClick = [this](bool V) {
        if (!FFeld)
            return;
        TDlgShapeInfo::Execute(V ? FFeld->SShapeInfoV() : FFeld->SShapeInfoH(), false);
        (V ? PBShapeV : PBShapeH)->update();
        ChangeStep();
    };
    QObject::connect(BtnShapeH, &QAbstractButton::clicked, this, [shapeClick] { shapeClick(false); });
    QObject::connect(BtnShapeV, &QAbstractButton::clicked, this, [shapeClick] { shapeClick(true); });
    // The preview is repainted because the tick decides whether the vertical character appears in
    // its own colour or in grey.
    CPZeichenV->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSFontVert(CPZeichenV->Checked());
        PBZeichenV->update();
        ChangeStep();
    };
    CPShapeV->OnChecked = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSShapeVert(CPShapeV->Checked());
        PBShapeV->update();
        ChangeStep();
    };
    QObject::connect(BtnGrafikH, &QAbstractButton::clicked, this, [this] { GrafikAuswaehlen(false); });
    QObject::connect(BtnGrafikV, &QAbstractButton::clicked, this, [this] { GrafikAuswaehlen(true); });
    CPGrafikV->OnChecked = [this](QObject*) { GrafikVertikalClick(); };
    FIGrafikBreiteH->OnChangeValue = [this](QObject*) { GrafikSize(false, true); };
    FIGrafikHoeheH->OnChangeValue = [this](QObject*) { GrafikSize(false, false); };
    FIGrafikBreiteV->OnChangeValue = [this](QObject*) { GrafikSize(true, true); };
    FIGrafikHoeheV->OnChangeValue = [this](QObject*) { GrafikSize(true, false); };
    QObject::connect(CBSpiegeln, &QCheckBox::clicked, this, [this](bool On) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSSpiegeln(On);
        ChangeStep();
    });
    FIAbstand->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSMinAbstand(ObjRahmenTenths(FIAbstand->Value()));
        ChangeStep();
    };
    // Both buttons share the handler, which reads RBRahmenVerkleinern and so does not need to know
    // the sender.
    for (QRadioButton* radio : {RBAbstandVergroessern, RBRahmenVerkleinern})
        QObject::connect(radio, &QRadioButton::clicked, this, [this] {
            if (FUpdating || !FFeld)
                return;
            FFeld->SetSFixAbstand(RBRahmenVerkleinern->isChecked());
            ChangeStep();
        });
    // activated is emitted for a choice by the user and not for setCurrentIndex.
    QObject::connect(CBSymbolGroesse, &QComboBox::activated, this, [this](int Index) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetSVarGroesse(TRSVarGroesse(Index));
        // With equal sizes there is nothing to reduce, so the input is disabled.
        PnVerkleinerung->SetEnabled(Index != rsvGleich);
        ChangeStep();
    });
    IIVerkleinerung->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FFeld)
            return;
        // The user enters the reduction, the field keeps the smallest size: 30 is stored as 70.
        // LoadSymbol converts it back the same way.
        FFeld->SetSMinGroesse(100 - IIVerkleinerung->Value());
        ChangeStep();
    };
    return page;
}

// Builds the motif page, whose grid has one row per border line. Its callbacks get the row's
// TRMusterInfo as an untyped pointer, put there by LoadMuster, so the grid's data must not hold
// objects of another type.
QWidget* TFraObjRahmen::BuildMusterPage()
{
    auto* page = new QWidget;
    IGMuster = new TInputGrid(page);
    SetScaledGeometry(IGMuster, 4, 4, ObjRahmenWidth - 14, 300);
    IGMuster->SetOptions(DefaultInputGridOptions | igoRowSelect | igoRowIndicator);
    struct TCol
    {
        const char* Caption;
        TGridColumnType Kind;
        int32_t Width;
        double Min, Max;
    };
    // The callbacks address columns by number: 0 thickness, 1 colour, 2 colour sequence button, 3
    // spacing, 4 motif, 5 motif button. Moving or adding a column means adapting them as well as
    // PaintMusterCell and MusterCellButton.
    static const TCol cols[] = {{"Dicke", gctFloatInput, 60, 0.1, 2.0}, {"Farbe", gctColorBox, 70, 0, 0},
                                {"", gctButton, 24, 0, 0},              {"Abstand", gctFloatInput, 60, 0, 10.0},
                                {"Muster", gctFixText, 110, 0, 0},       {"", gctButton, 24, 0, 0}};
    IGMuster->Columns().BeginUpdate();
    for (const TCol& c : cols) {
        TGridColumn* col = IGMuster->Columns().Add();
        col->SetGridColType(c.Kind);
        col->SetCaption(QString::fromUtf8(c.Caption));
        col->SetWidth(ScaleDpi(c.Width));
        if (c.Kind == gctFloatInput) {
            col->SetMinValue(c.Min);
            col->SetMaxValue(c.Max);
            col->SetIncrement(0.1);
            col->SetPrecision(1);
            col->SetCheckRange(true);
        }
        if (c.Kind == gctButton) {
            // the buttons open the colour sequence and the motif editors
            TStringList caption;
            caption.AddObject(QStringLiteral("..."), nullptr);
            col->SetStrings(caption);
        }
    }
    IGMuster->Columns().EndUpdate();
    // Tenths become millimetres, 15 giving 1.5. For other columns or an empty row OK is left as it
    // came.
    IGMuster->OnGetFloat = [](TInputGrid*, int32_t ACol, int32_t, void* Item, double& Value, bool& OK) {
        auto* info = static_cast<TRMusterInfo*>(Item);
        if (!info || (ACol != 0 && ACol != 3))
            return;
        Value = (ACol == 0 ? info->Dicke() : info->Abstand()) / 10.0;
        OK = true;
    };
    IGMuster->OnGetCellText = [](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        auto* info = static_cast<TRMusterInfo*>(Item);
        if (!info || (ACol != 0 && ACol != 3))
            return;
        Text = FormatFloatLocale((ACol == 0 ? info->Dicke() : info->Abstand()) / 10.0, 1, false) + QStringLiteral(" mm");
        OK = true;
    };
    // Accept is set after the value has been stored; a missing item, another column or a running
    // load leaves it as the grid passed it.
    IGMuster->OnSetFloat = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, const double& Value, bool& Accept) {
        auto* info = static_cast<TRMusterInfo*>(Item);
        if (!info || FUpdating)
            return;
        if (ACol == 0)
            info->SetDicke(float(Value * 10.0));
        else if (ACol == 3)
            info->SetAbstand(float(Value * 10.0));
        else
            return;
        Accept = true;
        IGMuster->viewport()->update();
        ChangeStep();
    };
    IGMuster->OnGetColor = [](TInputGrid*, int32_t, int32_t, void* Item, uint32_t& Color) {
        if (auto* info = static_cast<TRMusterInfo*>(Item))
            Color = info->Farbe();
    };
    IGMuster->OnColorBtnClick = [this](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, this);
    };
    IGMuster->OnChangeColor = [this](TInputGrid*, int32_t, int32_t ARow, void*, const uint32_t& Color) {
        MusterColor(ARow, Color);
    };
    IGMuster->OnBtnClick = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*, QString&) {
        MusterCellButton(ACol, ARow);
    };
    IGMuster->OnChangeRow = [this](TInputGrid*, int32_t, void*) { EnableMusterButtons(); };
    // Takes over just the colour and motif cells. Drawed stays untouched for the rest, which are
    // the grid's to paint.
    IGMuster->OnDrawCell = [this](TInputGrid*, int32_t ACol, int32_t, void* Item, TCanvas* Canvas, const TRect& R,
                                  TGridDrawState, bool& Drawed) {
        if ((ACol != 1 && ACol != 4) || !Item || !Canvas || !Canvas->Handle())
            return;
        PaintMusterCell(ACol, static_cast<TRMusterInfo*>(Item), *Canvas->Handle(),
                        QRect(R.Left, R.Top, R.Width(), R.Height()));
        Drawed = true;
    };

    const QString captions[7] = {QStringLiteral("Linie hinzufügen"), QStringLiteral("Linie einfügen"),
                                 QStringLiteral("Linie entfernen"), QStringLiteral("⤒"), QStringLiteral("↑"),
                                 QStringLiteral("↓"), QStringLiteral("⤓")};
    const QString hints[4] = {QStringLiteral("Verschiebt die ausgewählte\nLinie an den Anfang (Außen)"),
                              QStringLiteral("Verschiebt die ausgewählte\nLinie eine Position höher (nach außen)"),
                              QStringLiteral("Verschiebt die ausgewählte\nLinie eine Position tiefer (nach innen)"),
                              QStringLiteral("Verschiebt die ausgewählte\nLinie an das Ende (Innen)")};
    // The index k is at once the place in BtnMuster and the action number, so the captions must
    // follow the order of the ma constants. The first three buttons fill one row at steps of 124,
    // the four arrows the next at steps of 32: k = 4 lands at x = 36.
    for (int32_t k = 0; k < 7; ++k) {
        const bool move = k >= 3;
        BtnMuster[size_t(k)] = move ? ObjRahmenButton(page, captions[k], 4 + (k - 3) * 32, 342, 28)
                                    : ObjRahmenButton(page, captions[k], 4 + k * 124, 312, 120);
        if (move)
            BtnMuster[size_t(k)]->setToolTip(hints[k - 3]);
        QObject::connect(BtnMuster[size_t(k)], &QAbstractButton::clicked, this, [this, k] { MusterButton(k); });
    }
    return page;
}

// The single way out for change notifications. While FUpdating is set it does nothing, so a guard
// that spans the call also swallows the notification.
void TFraObjRahmen::ChangeStep()
{
    if (!FUpdating && OnRahmenChanged)
        OnRahmenChanged(this);
}

void TFraObjRahmen::SetInfos(TFeldRahmen* Feld, TFraInnereFuellung* InnereFuellung)
{
    // Needed because setCurrentIndex and other setters used for loading emit the same signals as
    // edits.
    TFlagGuard guard(FUpdating);
    FFeld = Feld;
    FInnereFuellung = InnereFuellung;
    if (!Feld)
        return;
    // A kind beyond rtMuster has no page, so tab and help context stay as they are.
    if (Feld->RahmenType() <= rtMuster) {
        PCArt->setCurrentIndex(int(Feld->RahmenType()));
        FHelpContext = ObjRahmenKindHelp[size_t(Feld->RahmenType())];
    }
    FraRahmenLinien->SetInfos(Feld->LinienInfos());
    LoadMuster(0);
    LoadBild();
    LoadSymbol();
}

// Stored kinds outside 0 to 2 are shown as the nearest button, without altering the field.
void TFraObjRahmen::LoadBild()
{
    const int32_t art = std::clamp(int32_t(FFeld->BilderRahmenType()), 0, 2);
    RBDarstellung[size_t(art)]->setChecked(true);
    FIRahmenBreite->SetValue(FFeld->BilderRahmenBreite() / 10.0);
    RBFuellung[size_t(std::clamp(int32_t(FFeld->BilderRahmenFuellung()), 0, 2))]->setChecked(true);
    CBRFarbe->SetInnerColor(FFeld->BilderRahmenFarbe());
    // The library is loaded before SetText, so that the stored name can be found in it.
    MBRMuster->SetPath(PatternDir);
    MBRMuster->Reload();
    // a name the library lacks stays the field's; the list shows no choice until the user makes one
    const QString name = FFeld->BilderRahmenName();
    // If the box ends up with another text than the requested one, the selection is cleared. Case
    // is ignored in the comparison. As FUpdating is set by SetInfos, clearing does not overwrite
    // the field's name.
    MBRMuster->SetText(name);
    if (name.isEmpty() || MBRMuster->Text().compare(name, Qt::CaseInsensitive) != 0)
        MBRMuster->ClearSelection();
    EnableBild();
}

// Reads the field, not the radio buttons; without a field both controls are disabled. The colour
// box goes with fueVerlauf and the pattern list with fueMuster.
void TFraObjRahmen::EnableBild()
{
    const TFuellung f = FFeld ? FFeld->BilderRahmenFuellung() : fueKeine;
    CBRFarbe->SetEnabled(f == fueVerlauf);
    MBRMuster->setEnabled(f == fueMuster);
}

void TFraObjRahmen::LoadSymbol()
{
    PCSymbol->setCurrentIndex(std::clamp(int32_t(FFeld->SymbolArt()), 0, 2));
    CPZeichenV->SetChecked(FFeld->SFontVert());
    CPShapeV->SetChecked(FFeld->SShapeVert());
    // Without a stored graphic the preview is emptied and the inputs show 10.0 mm, the size
    // GrafikAuswaehlen gives a new graphic (100 tenths).
    const auto load = [](TRSMetaInfo* Meta, QByteArray& Grafik, TFloatInput* B, TFloatInput* H) {
        Grafik = Meta ? Meta->Bytes() : QByteArray();
        B->SetValue(Meta ? Meta->Width() / 10.0 : 10.0);
        H->SetValue(Meta ? Meta->Height() / 10.0 : 10.0);
    };
    load(FFeld->SMetaInfoH(), FGrafikH, FIGrafikBreiteH, FIGrafikHoeheH);
    load(FFeld->SMetaInfoV(), FGrafikV, FIGrafikBreiteV, FIGrafikHoeheV);
    PnGrafikH->SetEnabled(FFeld->SMetaInfoH() != nullptr);
    // There is no separate flag for "vertical differs" with graphics: the tick stands for the
    // existence of the vertical object.
    CPGrafikV->SetChecked(FFeld->SMetaInfoV() != nullptr);
    PnGrafikV->SetEnabled(FFeld->SMetaInfoV() != nullptr);
    BtnGrafikV->setEnabled(FFeld->SMetaInfoV() != nullptr);
    SpiegelnCaption();
    CBSpiegeln->setChecked(FFeld->SSpiegeln());
    FIAbstand->SetValue(FFeld->SMinAbstand() / 10.0);
    (FFeld->SFixAbstand() ? RBRahmenVerkleinern : RBAbstandVergroessern)->setChecked(true);
    CBSymbolGroesse->setCurrentIndex(std::clamp(int32_t(FFeld->SVarGroesse()), 0, int32_t(rsvGroesser)));
    IIVerkleinerung->SetValue(100 - FFeld->SMinGroesse());
    PnVerkleinerung->SetEnabled(FFeld->SVarGroesse() != rsvGleich);
    for (QWidget* w : {PBZeichenH, PBZeichenV, PBGrafikH, PBGrafikV, PBShapeH, PBShapeV})
        w->update();
}

// Graphics use the word for mirroring; the other symbol kinds, and a missing field, use the one
// for turning.
void TFraObjRahmen::SpiegelnCaption()
{
    CBSpiegeln->setText(FFeld && FFeld->SymbolArt() == rsaEMFImage ? QStringLiteral("Symbole spiegeln")
                                                                   : QStringLiteral("Symbole drehen"));
}

// The grid works on pointers to the field's entries, so it has to be refilled after each add,
// insert, delete or move. Row is the line to select and is limited to the existing ones; with no
// lines none is selected. Callers make sure that FFeld is set.
void TFraObjRahmen::LoadMuster(int32_t Row)
{
    TRMusterInfos* infos = FFeld->MusterInfos();
    TList<void> list;
    for (int32_t i = 0; i < infos->Count(); ++i)
        list.Add(infos->GetInfo(i));
    IGMuster->SetData(list);
    IGMuster->SetRowCount(infos->Count());
    if (infos->Count() > 0)
        IGMuster->SetRow(std::clamp(Row, 0, infos->Count() - 1));
    // Comes after SetRow, as the buttons depend on the selected row.
    EnableMusterButtons();
    IGMuster->viewport()->update();
}

// The last remaining line cannot be removed. With one line the move buttons are off too; with
// three lines and row 1 selected all are on.
void TFraObjRahmen::EnableMusterButtons()
{
    const int32_t n = FFeld ? FFeld->MusterInfos()->Count() : 0;
    const int32_t row = IGMuster->Row();
    BtnMuster[maRemove]->setEnabled(n > 1);
    BtnMuster[maTop]->setEnabled(row > 0);
    BtnMuster[maUp]->setEnabled(row > 0);
    BtnMuster[maDown]->setEnabled(row < n - 1);
    BtnMuster[maEnd]->setEnabled(row < n - 1);
}

// Carries out one of the seven row actions and then reloads the grid with next selected. Actions
// that cannot be done return early, so they neither reload nor report a change.
void TFraObjRahmen::MusterButton(int32_t Action)
{
    if (!FFeld)
        return;
    TRMusterInfos* infos = FFeld->MusterInfos();
    const int32_t n = infos->Count();
    // A grid without a selected row, reporting -1, is treated as if the first line were selected.
    const int32_t row = std::clamp(IGMuster->Row(), 0, std::max(0, n - 1));
    int32_t next = row;
    switch (Action) {
    case maAdd:
        infos->Add(std::make_unique<TRMusterInfo>());
        // n was read before the addition and is therefore the index of the new last line.
        next = n;
        break;
    case maInsert:
        // The new line takes over the position of the selected one, which moves down, so next
        // remains row.
        infos->Insert(row, std::make_unique<TRMusterInfo>());
        break;
    case maRemove:
        if (n <= 1)
            return;
        infos->Delete(row);
        // n - 2 is the last index after the deletion. With three lines, deleting row 2 selects row
        // 1, and deleting row 0 selects the line that moved up.
        next = std::min(row, n - 2);
        break;
    case maTop:
    case maUp:
        if (row <= 0)
            return;
        next = Action == maTop ? 0 : row - 1;
        infos->Move(row, next);
        break;
    case maDown:
    case maEnd:
        if (row >= n - 1)
            return;
        // For n = 4 and row 1, maEnd moves the line to 3 and maDown to 2.
        next = Action == maEnd ? n - 1 : row + 1;
        infos->Move(row, next);
        break;
    default:
        return;
    }
    LoadMuster(next);
    // one change per button action
    ChangeStep();
}

void TFraObjRahmen::MusterCellButton(int32_t Col, int32_t Row)
{
    if (!FFeld || Row < 0 || Row >= FFeld->MusterInfos()->Count())
        return;
    TRMusterInfo* info = FFeld->MusterInfos()->GetInfo(Row);
    // Column 2 opens the colour sequence and column 5 the motif, both editing the entry itself.
    // Any other column counts as not done, and then nothing is repainted or reported.
    const bool done = Col == 2 ? TDlgFarbenMuster::Execute(info) : Col == 5 ? TDlgRahmenMuster::Execute(info) : false;
    if (!done)
        return;
    IGMuster->viewport()->update();
    ChangeStep();
}

void TFraObjRahmen::MusterColor(int32_t Row, uint32_t Color)
{
    if (!FFeld || FUpdating || Row < 0 || Row >= FFeld->MusterInfos()->Count())
        return;
    TRMusterInfo* info = FFeld->MusterInfos()->GetInfo(Row);
    info->SetFarbe(Color);
    // Picking a single colour ends the use of a colour sequence. PaintMusterCell would go on
    // showing the sequence if the flag stayed set.
    info->SetColored(false);
    IGMuster->viewport()->update();
    ChangeStep();
}

void TFraObjRahmen::KindPageChanged(int32_t Index)
{
    // A tab widget reports -1 when it has no current page; that and anything beyond rtMuster is
    // not a valid kind.
    if (FUpdating || !FFeld || Index < 0 || Index > rtMuster)
        return;
    FFeld->SetRahmenType(TRahmenType(Index));
    FHelpContext = ObjRahmenKindHelp[size_t(Index)];
    if (OnHelpContext)
        OnHelpContext(this, FHelpContext);
    // The inner fill frame is refreshed after SetRahmenType, so that it finds the new kind in the
    // field. It is optional and may be null.
    if (FInnereFuellung) {
        FInnereFuellung->SetCBFuellInnen();
        FInnereFuellung->PnBildChange();
    }
    ChangeStep();
}

// Loads a graphic file as horizontal or vertical symbol. Nothing in the field or the previews
// changes until the file has been read and recognised as a graphic.
void TFraObjRahmen::GrafikAuswaehlen(bool Vertikal)
{
    if (!FFeld || !PickSymbolFile)
        return;
    QString fileName;
    if (!PickSymbolFile(fileName))
        return;
    QFile file(fileName);
    QByteArray bytes;
    // The size is checked before opening, and the read is limited as well, so at most 32 MiB are
    // held even if the file grows in between. A file that is too large or cannot be opened leaves
    // bytes empty and ends in the message below.
    if (file.size() <= ObjRahmenMaxFileBytes && file.open(QIODevice::ReadOnly))
        bytes = file.read(ObjRahmenMaxFileBytes);
    // A temporary object tests whether the bytes can be decoded; its size of 100 by 100 has no
    // bearing on the result stored later.
    if (bytes.isEmpty() || !TRSMetaInfo(bytes, 100, 100).EMF()) {
        if (OnMessage)
            OnMessage(QStringLiteral("Die Datei \"%1\" ist keine lesbare Grafik.").arg(fileName));
        return;
    }
    (Vertikal ? FGrafikV : FGrafikH) = bytes;
    TRSMetaInfo* meta = Vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH();
    TFloatInput* b = Vertikal ? FIGrafikBreiteV : FIGrafikBreiteH;
    TFloatInput* h = Vertikal ? FIGrafikHoeheV : FIGrafikHoeheH;
    if (meta) {
        // Replacing a graphic keeps the size set for the old one. It is read out first because the
        // create call puts a new object in place of the one meta points to.
        const int32_t w = meta->Width(), hh = meta->Height();
        Vertikal ? FFeld->CreateMetaInfoV(bytes, w, hh) : FFeld->CreateMetaInfoH(bytes, w, hh);
    } else {
        Vertikal ? FFeld->CreateMetaInfoV(bytes, 100, 100) : FFeld->CreateMetaInfoH(bytes, 100, 100);
        // SetValue would otherwise run GrafikSize and report extra changes. The guard ends with
        // this block, which matters because ChangeStep below is silent while FUpdating is set.
        TFlagGuard guard(FUpdating);
        b->SetValue(10.0);
        h->SetValue(10.0);
    }
    (Vertikal ? PnGrafikV : PnGrafikH)->SetEnabled(true);
    (Vertikal ? PBGrafikV : PBGrafikH)->update();
    ChangeStep();
}

// Unticking removes the field's vertical graphic but keeps FGrafikV and the size inputs, so
// ticking again rebuilds it from them. Without bytes the tick creates nothing yet.
void TFraObjRahmen::GrafikVertikalClick()
{
    if (FUpdating || !FFeld)
        return;
    const bool on = CPGrafikV->Checked();
    if (on && !FFeld->SMetaInfoV() && !FGrafikV.isEmpty())
        FFeld->CreateMetaInfoV(FGrafikV, ObjRahmenTenths(FIGrafikBreiteV->Value()), ObjRahmenTenths(FIGrafikHoeheV->Value()));
    else if (!on && FFeld->SMetaInfoV())
        FFeld->FreeMetaInfoV();
    const bool exists = FFeld->SMetaInfoV() != nullptr;
    PnGrafikV->SetEnabled(exists);
    // The button follows the tick and not the object, so that a first graphic can be chosen; the
    // size inputs wait until one exists.
    BtnGrafikV->setEnabled(on);
    PBGrafikV->update();
    ChangeStep();
}

// The two flags select the object and the input. Without a graphic there is nothing to size, and
// the input's value just waits for GrafikVertikalClick.
void TFraObjRahmen::GrafikSize(bool Vertikal, bool Breite)
{
    if (FUpdating || !FFeld)
        return;
    TRSMetaInfo* meta = Vertikal ? FFeld->SMetaInfoV() : FFeld->SMetaInfoH();
    if (!meta)
        return;
    TFloatInput* input = Vertikal ? (Breite ? FIGrafikBreiteV : FIGrafikHoeheV) : (Breite ? FIGrafikBreiteH : FIGrafikHoeheH);
    Breite ? meta->SetWidth(ObjRahmenTenths(input->Value())) : meta->SetHeight(ObjRahmenTenths(input->Value()));
    ChangeStep();
}

void TFraObjRahmen::PaintChar(QPainter& Painter, QWidget* Box, const TRSFontChar* Char, bool Vertikal)
{
    if (!Char || (Vertikal && !FFeld->SFontCharV())) {
        Painter.fillRect(Box->rect(), Qt::white);
        return;
    }
    // A vertical character that is not in use is shown in light grey instead of its own colour.
    const ARGB color = Vertikal && !FFeld->SFontVert() ? 0xFFC0C0C0u : Char->FontColor();
    // Characters with a brightness of 193 or more get a grey background, as they would hardly show
    // on white.
    Painter.fillRect(Box->rect(), ARGBBrightness(Char->FontColor()) < 193 ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    QFont font(Char->FontName());
    font.setPointSize(10);
    Painter.setFont(font);
    Painter.setPen(QColor::fromRgba(color));
    Painter.drawText(Box->rect(), Qt::AlignCenter, QString(Char->Char()));
}

void TFraObjRahmen::PaintGrafik(QPainter& Painter, QWidget* Box, const QByteArray& Bytes)
{
    Painter.fillRect(Box->rect(), Qt::white);
    if (Bytes.isEmpty())
        return;
    TGPGraphics g(&Painter);
    // The preview is stretched over the whole box, so the object's own size is not needed and is
    // given as 0.
    const TRSMetaInfo meta(Bytes, 0, 0);
    meta.Draw(&g, TGPRectF{0, 0, float(Box->width()), float(Box->height())});
}

void TFraObjRahmen::PaintShape(QPainter& Painter, QWidget* Box, TShapeInfo* Shape, bool Gray)
{
    Painter.fillRect(Box->rect(), Qt::white);
    if (!Shape)
        return;
    TGPGraphics g(&Painter);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    // A margin of 2 pixels on each side leaves 76 by 56 for a box of 80 by 60.
    Shape->Draw(&g, TGPRectF{2, 2, float(Box->width() - 4), float(Box->height() - 4)}, Gray);
}

// Paints column 4 as a scaled motif and otherwise the colour cell, as a sequence or as a single
// bar.
void TFraObjRahmen::PaintMusterCell(int32_t Col, TRMusterInfo* Info, QPainter& Painter, const QRect& Rect)
{
    if (Col == 4) {
        Painter.fillRect(Rect, Qt::white);
        // Clipping, offset and scale must not carry over to the cells painted next, hence the save
        // and restore around them.
        Painter.save();
        const QRect inner = Rect.adjusted(2, 2, -2, -2);
        Painter.setClipRect(inner);
        // the motif at its own size, 4 pixels to the tenth of a millimetre at most
        const double scale = std::min(0.4, double(inner.height()) / std::max(20.0, double(Info->HoeheO() + Info->HoeheU() + 20 + 2 * Info->Dicke())));
        // An inner height of 18 and a motif of 30 + 30 + 20 + 2 * 5 = 90 give a scale of 0.2; a
        // motif of 30 would give 0.6 and is held at 0.4. The offset is applied before scaling and
        // so stays in pixels.
        Painter.translate(inner.topLeft());
        Painter.scale(scale, scale);
        TGPGraphics g(&Painter);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        // Dividing by the scale makes the drawn area fill the cell again: 100 pixels at 0.4 are
        // 250 units.
        Info->DrawMuster(&g, TGPRectF{0, 0, float(inner.width() / scale), float(inner.height() / scale)});
        Painter.restore();
        return;
    }
    if (Info->Colored()) {
        PaintChecker(Painter, Rect);
        const std::vector<ARGB> list = Info->ColorList();
        const auto m = int32_t(list.size());
        if (m == 0)
            return;
        // Stripes start at 40 pixels and shrink until all fit, though not below 1. Three colours
        // in a width of 70 get 23 each, 69 in total, and the rest is split between the sides.
        int32_t w = 40;
        while (w > 1 && m * w > Rect.width())
            --w;
        const int32_t left = Rect.left() + (Rect.width() - m * w) / 2;
        // Each stripe runs from its colour to the next one, and the last runs back to the first,
        // showing the sequence as a cycle.
        for (int32_t k = 0; k < m; ++k)
            PaintBlend(Painter, QRectF(left + k * w, Rect.top(), w, Rect.height()), list[size_t(k)],
                       list[size_t((k + 1) % m)]);
        return;
    }
    // The top byte is the alpha value. An opaque colour gets a white ground, any other the checker
    // pattern, which shows through the bar.
    if ((Info->Farbe() >> 24) == 0xFF)
        Painter.fillRect(Rect, Qt::white);
    else
        PaintChecker(Painter, Rect);
    Painter.fillRect(QRect(Rect.left() + 4, Rect.center().y() - 5, Rect.width() - 8, 10),
                     QColor::fromRgba(Info->Farbe()));
}
