/*
 * Builds and runs the modal dialog that edits a layout's label sheet together with its print,
 * date, font and counter settings. The constructor creates the controls and fills them from the
 * layout, or from defaults for a new one. From then on the user's choices live in the controls, in
 * FFontInfo and in FEtiBlatt, the sheet on show, which ZeigeBlatt turns into texts and a preview.
 * BtnUebernehmenClick runs the checks and ends the dialog with Yes; Execute then calls
 * Uebernehmen, which writes the values into the layout.
 */
#include "printing/Qor_LayoutBlattDlg.h"

#include "controls/DlgColors.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/EtikettenBlatt.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/LayoutSeite.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/Basics.h"
#include "foundation/FontStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/ProgGlobals.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/DataComboBox.h"
#include "foundation/widgets/DateEdit.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/FontInfo.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "printing/DatumMonatDlg.h"
#include "printing/DialogHelpers.h"
#include "printing/EtikettenLayoutDlg.h"
#include "printing/EtikettenPool.h"
#include "printing/Herstellermodus.h"
#include "printing/PelPrinters.h"
#include "printing/Preview.h"
#include "printing/Qor_EtiAssistentDlg.h"
#include "properties/DlgSchriften.h"
#include "variables/AutoText.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace {
// These numbers are the results of DlgEtikettenArt and follow the order of its AddButton calls in
// CreateControls: the first button gives 1, the third 3. Reordering the buttons means changing the
// numbers too, or EtikettenArtPruefen would delete where the user chose to move.
constexpr int32_t EtiArtVerschieben = 1;
constexpr int32_t EtiArtLoeschen = 2;
constexpr int32_t EtiArtAbbrechen = 3;

// A caption and its value to the right of it.
QLabel* NewInfo(QWidget* Parent, const QString& Caption, const char* Name, int X, int Y, int W, int WertX)
{
    // The caption sits at X and the value WertX further right, so a column of infos lines up by
    // sharing both numbers. X 8 with WertX 50 puts the value at 58.
    NewLabel(Parent, Caption, X, Y);
    QLabel* Wert = NewLabel(Parent, QString(), X + WertX, Y, W);
    Wert->setObjectName(QString::fromUtf8(Name));
    return Wert;
}

TIntInput* NewNamedIntInput(QWidget* Parent, const char* Name, int X, int Y, int W, int32_t Min, int32_t Max,
                            bool Thousands)
{
    auto* Input = new TIntInput(Parent);
    Input->setObjectName(QString::fromUtf8(Name));
    // The limits set here bound what the user can enter; how a violation is reported is up to the
    // caller, who attaches OnRangeError afterwards.
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->SetThousands(Thousands);
    Input->setGeometry(X, Y, W, 21);
    return Input;
}

TFloatInput* NewFloatInput(QWidget* Parent, const char* Name, int X, int Y, int W, double Min, double Max,
                           double Step, int Precision)
{
    auto* Input = new TFloatInput(Parent);
    Input->setObjectName(QString::fromUtf8(Name));
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->SetIncrement(Step);
    Input->SetPrecision(TPrecision(Precision));
    Input->setGeometry(X, Y, W, 21);
    return Input;
}

TImgButton* NewNamedButton(QWidget* Parent, TImgButtonKind Kind, const QString& Caption, const char* Name,
                           int X, int Y, int W)
{
    auto* Btn = new TImgButton(Parent);
    Btn->SetKind(Kind);
    if (!Caption.isEmpty())
        Btn->SetCaption(Caption);
    // Cleared after SetKind so that the button carries no result of its own. The connected click
    // handler decides whether the dialog ends, which lets BtnUebernehmenClick keep it open when a
    // check fails.
    Btn->ModalResult = 0;
    Btn->setObjectName(QString::fromUtf8(Name));
    Btn->setGeometry(X, Y, W, 27);
    return Btn;
}

QWidget* NewTab(QTabWidget* Tabs, const QString& Caption, const char* Name)
{
    auto* Page = new QWidget(Tabs);
    Page->setObjectName(QString::fromUtf8(Name));
    Tabs->addTab(Page, Caption);
    return Page;
}

// A colour box whose button opens the colour dialog.
TPelColorBox* NewColorBox(QWidget* Parent, const char* Name, int X, int Y, int W)
{
    auto* Box = new TPelColorBox(Parent);
    Box->setObjectName(QString::fromUtf8(Name));
    Box->setGeometry(X, Y, W, Box->height());
    // The callback belongs to the box it captures, so the pointer lives as long as the callback
    // can run. Changed takes the dialog's result, so a cancelled choice is reported as no change.
    Box->OnBtnClick = [Box](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, Box->window());
    };
    return Box;
}

QString MmMitEinheit(float Zehntel)
{
    // Sheet measures are held in tenths of a millimetre: 635 becomes 63.5 and is shown with two
    // decimals.
    return Format("%.2f mm", {double(Zehntel) / 10});
}

// The warning about the second label kind closes with "&Abbrechen" on Esc or the window's close
// button, never with the button that deletes.
class TEscAbbrechen : public QObject
{
public:
    using QObject::QObject;

protected:
    // Both ways out call done with the number of the cancel button, so EtikettenArtPruefen sees
    // the same answer as for a click on it. Returning true consumes the event, which keeps the
    // dialog's own Esc and close handling from setting another result.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* Form = qobject_cast<QDialog*>(Watched);
        if (!Form)
            return false;
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
            Form->done(EtiArtAbbrechen);
            return true;
        }
        // The visibility test lets a close event pass once the form is hidden, so a result already
        // set by one of the buttons is not replaced by the cancel number.
        if (Event->type() == QEvent::Close && Form->isVisible()) {
            Form->done(EtiArtAbbrechen);
            return true;
        }
        return false;
    }
};

} // namespace

// ---------------------------------------------------------------- form

TDlgLayoutBlatt::TDlgLayoutBlatt(TQorLayout* Layout, bool Neu, QWidget* Parent)
    : QDialog(Parent), FFontInfo(std::make_unique<TFontInfo>()), FNeu(Neu), FOldLayout(Layout)
{
    // The order is fixed: Fuellen writes into the controls and reads the layout, so the controls
    // must exist by then. FDocument is set only after construction, so nothing called from here
    // may rely on it.
    CreateControls();
    Fuellen();
}

TDlgLayoutBlatt::~TDlgLayoutBlatt() = default;

TQorFelder* TDlgLayoutBlatt::Felder() const
{
    // Uses the fields of the document handed to Execute and falls back to the global ones when it
    // was null. Undo below follows the same rule, so fields and undo steps come from the same
    // source.
    return FDocument ? FDocument->Felder() : GetFelder();
}

TUndoRedo* TDlgLayoutBlatt::Undo() const
{
    return FDocument ? FDocument->UndoRedo() : GetUndoRedo();
}

bool TDlgLayoutBlatt::Execute(TQorLayout* Layout, bool Neu, bool& AnderesBlatt, QWidget* Parent,
                              const std::function<void()>& OnBeforeApply, TQorDocument* Document)
{
    // Set before the first return, so the caller reads a defined value also when there is no
    // layout or the dialog is dismissed.
    AnderesBlatt = false;
    if (!Layout)
        return false;
    TDlgLayoutBlatt Dlg(Layout, Neu, Parent);
    Dlg.SetDocument(Document);
    Dlg.OnBeforeApply = OnBeforeApply;
    // The Yes result comes from BtnUebernehmenClick after its checks. Verwerfen, Esc and the close
    // button end with something else, and then Uebernehmen does not run.
    if (Dlg.exec() != KindModalResult(bkYes))
        return false;
    Dlg.Uebernehmen(AnderesBlatt);
    return true;
}

void TDlgLayoutBlatt::CreateControls()
{
    setObjectName(QStringLiteral("DlgLayoutBlatt"));
    setWindowTitle(QStringLiteral("Infos zum kompletten Etikettenblatt"));
    setProperty("HelpContext", HelpCtx::Blatteinstellungen);
    setFixedSize(780, 666);

    // Must exist before the groups are created, because CreateDruckausgabe, CreateOptionen and
    // CreateZaehler bind it into the range handlers of their input fields.
    MsgRangeError = NewWertBereichMeldung(this, true);

    DlgEtikettNeu = new TExtDialog(this);
    DlgEtikettNeu->Title = QStringLiteral("Neues Layout ...");
    DlgEtikettNeu->DialogType = mtConfirmation;
    DlgEtikettNeu->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgEtikettNeu->Info = {QStringLiteral("Sollen die Angaben des im Moment angezeigten Etikettenblatt als "),
                           QStringLiteral("Vorgabewerte für das neue Etiketten-Layout verwendet werden?")};

    DlgEtikettenArt = new TExtDialog(this);
    DlgEtikettenArt->Title = QStringLiteral("Warnung!");
    DlgEtikettenArt->DialogType = mtWarning;
    DlgEtikettenArt->AddButton(QStringLiteral("&Verschieben zum Etikett1"), true, -1, -1);
    DlgEtikettenArt->AddButton(QStringLiteral("&Löschen"), true, -1, -1);
    DlgEtikettenArt->AddButton(QStringLiteral("&Abbrechen"), true, -1, -1);
    DlgEtikettenArt->SetBtnSystem(0);
    // Cancelling is the default, so confirming the warning by reflex neither moves nor deletes
    // objects.
    DlgEtikettenArt->SetBtnDefault(EtiArtAbbrechen);
    DlgEtikettenArt->Info = {
        QStringLiteral("Die ursprüngliche Etikettenart hatte zwei unterschiedliche Etikettentypen,"),
        QStringLiteral("die nun ausgewählte hat aber nur einen Etikettentyp."), QString(),
        QStringLiteral("Was soll mit den Objekten passieren, die sich ursprünglich auf dem"),
        QStringLiteral("zweiten Etikettentyp befanden?")};

    DlgFavName = new TExtDialog(this);
    DlgFavName->Title = QStringLiteral("Zu Favoriten hinzufügen ...");
    DlgFavName->DialogType = mtError;
    DlgFavName->SetBtnSystem(BtnSet(mbOK) | BtnSet(mbCancel));
    // The %s is filled with the rejected name by ExecuteParams, in both the rename and the add
    // loop.
    DlgFavName->Info = {QStringLiteral("Ein Etiketten-Favorit mit dem Namen"), QStringLiteral("\"%s\""),
                        QStringLiteral("gibt es bereits!"), QString(),
                        QStringLiteral("Geben Sie bitte einen anderen Namen an.")};

    DlgDelFavorit = new TExtDialog(this);
    DlgDelFavorit->Title = QStringLiteral("Favorit entfernen?");
    DlgDelFavorit->DialogType = mtConfirmation;
    DlgDelFavorit->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgDelFavorit->Info = {QStringLiteral("Soll das Favoriten-Etikett \"%s\""),
                           QStringLiteral("wirklich aus der Liste der Favoriten entfernt werden?")};

    DlgZaehler = NewZaehlerWarnung(this, QStringLiteral("Wollen Sie die Einstellungen trotzdem übernehmen?"));

    CreateSheetGroup();
    CreateDruckausgabe();
    CreateOptionen();
    CreateZaehler();

    BtnUebernehmen =
        NewNamedButton(this, bkYes, QStringLiteral("&Übernehmen"), "BtnUebernehmen", 376, 630, 130);
    BtnUebernehmen->SetDefault(true);
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    BtnVerwerfen = NewNamedButton(this, bkNo, QStringLiteral("&Verwerfen"), "BtnVerwerfen", 514, 630, 130);
    // Ends with No directly, without checks, since nothing from the controls is to be taken over.
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { done(KindModalResult(bkNo)); });
    BtnHilfe = NewNamedButton(this, bkHelp, QStringLiteral("&Hilfe"), "BtnHilfe", 652, 630, 120);
    QObject::connect(BtnHilfe, &QPushButton::clicked, this,
                     [] { HelpSystem().HelpContext(HelpCtx::Blatteinstellungen); });
}

QWidget* TDlgLayoutBlatt::CreateSheetGroup()
{
    auto* GB = new TPelGroupBox(this);
    GB->setTitle(QStringLiteral("Etikettenblatt:"));
    GB->setGeometry(8, 8, 764, 268);

    PCEtikettenBlatt = new QTabWidget(GB);
    PCEtikettenBlatt->setObjectName(QStringLiteral("PCEtikettenBlatt"));
    PCEtikettenBlatt->setGeometry(10, 20, 520, 208);
    TSFavoriten = NewTab(PCEtikettenBlatt, QStringLiteral("Favoriten"), "TSFavoriten");
    TSAuswahl = NewTab(PCEtikettenBlatt, QStringLiteral("Auswahl"), "TSAuswahl");
    TSListe = NewTab(PCEtikettenBlatt, QStringLiteral("Liste"), "TSListe");

    // Favourites with the information box.
    LBFavoriten = new QListWidget(TSFavoriten);
    LBFavoriten->setObjectName(QStringLiteral("LBFavoriten"));
    LBFavoriten->setGeometry(4, 4, 240, 172);
    LBFavoriten->setContextMenuPolicy(Qt::CustomContextMenu);
    PMFavoriten = new QMenu(this);
    MINamenAendern = PMFavoriten->addAction(QStringLiteral("Namen ändern ..."));
    PMFavoriten->addSeparator();
    MIEntfernen = PMFavoriten->addAction(QStringLiteral("Aus Favoriten entfernen"));
    QObject::connect(MINamenAendern, &QAction::triggered, this, [this] { FavoritUmbenennenClick(); });
    QObject::connect(MIEntfernen, &QAction::triggered, this, [this] { FavoritEntfernenClick(); });
    QObject::connect(LBFavoriten, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem*) { LBFavoritenClick(); });
    QObject::connect(LBFavoriten, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        // The double click selects first and confirms second, so the sheet that gets confirmed is
        // the one under the mouse. The enabled test keeps an entry without a sheet from being
        // confirmed.
        LBFavoritenClick();
        if (BtnUebernehmen->isEnabled())
            BtnUebernehmenClick();
    });
    QObject::connect(LBFavoriten, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        // A right click selects the entry under the mouse before the menu opens, because both menu
        // actions work on FFavorit. On empty space the selection and the shown sheet are dropped,
        // which greys out both actions and disables confirming.
        if (QListWidgetItem* Item = LBFavoriten->itemAt(Pos)) {
            LBFavoriten->setCurrentItem(Item);
            LBFavoritenClick();
        } else {
            LBFavoriten->setCurrentRow(-1);
            LBFavoriten->clearSelection();
            FFavorit = nullptr;
            FEtiBlatt = nullptr;
            ZeigeBlatt();
        }
        MINamenAendern->setEnabled(FFavorit != nullptr);
        MIEntfernen->setEnabled(FFavorit != nullptr);
        PMFavoriten->popup(LBFavoriten->viewport()->mapToGlobal(Pos));
    });

    GBInfos = new TPelGroupBox(TSFavoriten);
    GBInfos->setObjectName(QStringLiteral("GBInfos"));
    GBInfos->setTitle(QStringLiteral("Infos zum Etikettenblatt:"));
    GBInfos->setGeometry(250, 0, 262, 178);
    TxtHoehe = NewInfo(GBInfos, QStringLiteral("Höhe:"), "TxtHoehe", 8, 20, 80, 50);
    TxtBreite = NewInfo(GBInfos, QStringLiteral("Breite:"), "TxtBreite", 8, 40, 80, 50);
    TxtReihen = NewInfo(GBInfos, QStringLiteral("Reihen:"), "TxtReihen", 140, 20, 40, 56);
    TxtSpalten = NewInfo(GBInfos, QStringLiteral("Spalten:"), "TxtSpalten", 140, 40, 40, 56);
    TxtFormat = NewInfo(GBInfos, QStringLiteral("Blattformat:"), "TxtFormat", 8, 70, 160, 86);
    TxtGroesse = NewInfo(GBInfos, QStringLiteral("Blattgröße:"), "TxtGroesse", 8, 90, 160, 86);
    TxtArt = NewInfo(GBInfos, QStringLiteral("Art:"), "TxtArt", 8, 120, 220, 30);

    // The sheet in words.
    TxtAuswFormat = NewLabel(TSAuswahl, QString(), 8, 8, 500);
    TxtAuswFormat->setObjectName(QStringLiteral("TxtAuswFormat"));
    TxtAuswEtiTyp = NewLabel(TSAuswahl, QString(), 8, 28, 500);
    TxtAuswEtiTyp->setObjectName(QStringLiteral("TxtAuswEtiTyp"));
    TxtAufteilung = NewInfo(TSAuswahl, QStringLiteral("Aufteilung:"), "TxtAufteilung", 8, 56, 400, 96);
    TxtAuswRandL = NewInfo(TSAuswahl, QStringLiteral("Rand links:"), "TxtAuswRandL", 8, 84, 90, 96);
    TxtAuswRandO = NewInfo(TSAuswahl, QStringLiteral("Rand oben:"), "TxtAuswRandO", 8, 104, 90, 96);
    TxtAuswHAbst = NewInfo(TSAuswahl, QStringLiteral("Horiz. Abstand:"), "TxtAuswHAbst", 220, 84, 90, 110);
    TxtAuswVAbst = NewInfo(TSAuswahl, QStringLiteral("Vert. Abstand:"), "TxtAuswVAbst", 220, 104, 90, 110);
    BtnNeu = NewNamedButton(TSAuswahl, bkCustom, QStringLiteral("&Neues Layout"), "BtnNeu", 8, 140, 160);
    QObject::connect(BtnNeu, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
    BtnAendern = NewNamedButton(TSAuswahl, bkCustom, QStringLiteral("Layout &ändern"), "BtnAendern", 176, 140, 160);
    QObject::connect(BtnAendern, &QPushButton::clicked, this, [this] { BtnAendernClick(); });

    LBBlaetter = new QListWidget(TSListe);
    LBBlaetter->setObjectName(QStringLiteral("LBBlaetter"));
    LBBlaetter->setGeometry(4, 4, 240, 172);
    // With sorting on, a row number says nothing about the position in the catalogue. That is why
    // each entry carries its sheet pointer as item data.
    LBBlaetter->setSortingEnabled(true);
    QObject::connect(LBBlaetter, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem*) { LBBlaetterClick(); });

    // The information box follows the tab between favourites and list.
    QObject::connect(PCEtikettenBlatt, &QTabWidget::currentChanged, this, [this](int) {
        // One box serves two tabs, so ZeigeBlatt fills a single set of labels. The tab named
        // Auswahl has its own labels and leaves the box where it is. The connection comes after
        // GBInfos is created, as the handler uses it.
        QWidget* Seite = PCEtikettenBlatt->currentWidget();
        if ((Seite == TSFavoriten || Seite == TSListe) && GBInfos->parentWidget() != Seite) {
            // Changing the parent hides a widget in Qt, so without the show call the box would be
            // gone after the first tab change.
            GBInfos->setParent(Seite);
            GBInfos->show();
        }
    });

    Preview1 = new TPreview(GB);
    Preview1->setObjectName(QStringLiteral("Preview1"));
    Preview1->setGeometry(540, 20, 214, 240);
    Preview1->SetPrinterPage(false);
    Preview1->SetShowPrintRect(false);
    Preview1->SetZoom(100);
    Preview1->SetUserBorderX(0);
    Preview1->SetUserBorderY(0);
    Preview1->SetPrintScale(10);
    // The preview keeps no picture of its own sheet: it is redrawn from FEtiBlatt, so a change of
    // the sheet has to be followed by Invalidate, as ZeigeBlatt does.
    Preview1->OnPaint = [this](QObject*) { Preview1Paint(); };

    BtnEtiBlattAuswahl = NewNamedButton(GB, bkCustom, QStringLiteral("Etikettenblatt auswählen ..."),
                                        "BtnEtiBlattAuswahl", 10, 234, 240);
    QObject::connect(BtnEtiBlattAuswahl, &QPushButton::clicked, this, [this] { BtnEtiBlattAuswahlClick(); });
    return GB;
}

void TDlgLayoutBlatt::CreateDruckausgabe()
{
    const TInputRangeError RangeError = ZeigeWertBereich(MsgRangeError);
    auto* GB = new TPelGroupBox(this);
    GB->setTitle(QStringLiteral("Druckausgabe:"));
    GB->setGeometry(8, 282, 380, 206);
    BtnSchnittM = new TImgSpeedBtn(GB);
    BtnSchnittM->setObjectName(QStringLiteral("BtnSchnittM"));
    BtnSchnittM->setGeometry(10, 22, 24, 24);
    BtnSchnittL = new TImgSpeedBtn(GB);
    BtnSchnittL->setObjectName(QStringLiteral("BtnSchnittL"));
    BtnSchnittL->setGeometry(10, 52, 24, 24);
    for (TImgSpeedBtn* Btn : {BtnSchnittM, BtnSchnittL}) {
        // The two buttons get different groups and may both be up. That marks and lines exclude
        // each other is therefore the work of the click handlers, not of the grouping.
        Btn->SetGroupIndex(Btn == BtnSchnittM ? 1 : 2);
        Btn->SetAllowAllUp(true);
    }
    BtnSchnittM->OnClick = [this](QObject*) { BtnSchnittMClick(); };
    BtnSchnittL->OnClick = [this](QObject*) { BtnSchnittLClick(); };
    LbSchnittM = NewLabel(GB, QStringLiteral("Schnittmarken"), 40, 26, 100);
    LbSchnittM->setObjectName(QStringLiteral("LbSchnittM"));
    LbSchnittL = NewLabel(GB, QStringLiteral("Schnittlinien"), 40, 56, 100);
    LbSchnittL->setObjectName(QStringLiteral("LbSchnittL"));
    // Clicks on the two captions arrive in eventFilter, which passes them on to the button next to
    // the caption.
    LbSchnittM->installEventFilter(this);
    LbSchnittL->installEventFilter(this);
    GBLinien = new TPelGroupBox(GB);
    GBLinien->setObjectName(QStringLiteral("GBLinien"));
    GBLinien->setTitle(QStringLiteral("Linien:"));
    GBLinien->setGeometry(160, 10, 210, 96);
    NewLabel(GBLinien, QStringLiteral("Dicke:"), 10, 28);
    FIDicke = NewFloatInput(GBLinien, "FIDicke", 56, 26, 64, 0.1, 2.0, 0.1, 1);
    NewLabel(GBLinien, QStringLiteral("mm"), 126, 28);
    FIDicke->OnRangeError = RangeError;
    NewLabel(GBLinien, QStringLiteral("Farbe:"), 10, 64);
    CBFarbe = NewColorBox(GBLinien, "CBFarbe", 56, 56, 140);

    NewLabel(GB, QStringLiteral("Bevorzugter Drucker:"), 10, 120);
    CBDrucker = new TMyComboBox(GB);
    CBDrucker->setObjectName(QStringLiteral("CBDrucker"));
    CBDrucker->setGeometry(140, 116, 230, 22);
    NewLabel(GB, QStringLiteral("Etiketteninhalte:"), 10, 148);
    CBDruckArt = new TMyComboBox(GB);
    CBDruckArt->setObjectName(QStringLiteral("CBDruckArt"));
    CBDruckArt->addItems({QStringLiteral("Gleiche Inhalte"), QStringLiteral("Seriendruck")});
    CBDruckArt->setGeometry(140, 144, 230, 22);
    NewLabel(GB, QStringLiteral("Anzahl inhaltsgleicher Etiketten:"), 10, 178);
    IIAnzKopien = NewNamedIntInput(GB, "IIAnzKopien", 290, 174, 80, 1, 100, false);
    IIAnzKopien->OnRangeError = RangeError;
}

void TDlgLayoutBlatt::CreateOptionen()
{
    const TInputRangeError RangeError = ZeigeWertBereich(MsgRangeError);
    PCOptionen = new QTabWidget(this);
    PCOptionen->setObjectName(QStringLiteral("PCOptionen"));
    PCOptionen->setGeometry(396, 282, 376, 340);

    // Sheet options.
    QWidget* TSOptionen = NewTab(PCOptionen, QStringLiteral("Optionen"), "TSOptionen");
    NewLabel(TSOptionen, QStringLiteral("Falls es der Platz zum Blattrand bzw. zum Nachbaretikett"), 8, 8,
             360);
    NewLabel(TSOptionen, QStringLiteral("zulässt, die Etikettenfüllung maximal um den folgenden"), 8, 24,
             360);
    NewLabel(TSOptionen, QStringLiteral("Wert auf jeder Etikettenseite über den Etikettenrand hinaus"), 8, 40,
             360);
    FIZugabe = NewFloatInput(TSOptionen, "FIZugabe", 8, 60, 64, 0, 10, 1, 1);
    FIZugabe->OnRangeError = RangeError;
    NewLabel(TSOptionen, QStringLiteral("mm drucken:"), 78, 62);
    CBBlattKippen = new TMyCheckBox(TSOptionen);
    CBBlattKippen->setObjectName(QStringLiteral("CBBlattKippen"));
    CBBlattKippen->setText(QStringLiteral("Etikettenblatt um 90° kippen."));
    CBBlattKippen->setGeometry(8, 100, 340, 20);
    CBLetzteReihe = new TMyCheckBox(TSOptionen);
    CBLetzteReihe->setObjectName(QStringLiteral("CBLetzteReihe"));
    CBLetzteReihe->setText(QStringLiteral("Die letzte Etikettenreihe nicht verwenden,"));
    CBLetzteReihe->setGeometry(8, 132, 340, 20);
    PnLetzteReihe = new TPelPanel(TSOptionen);
    PnLetzteReihe->setObjectName(QStringLiteral("PnLetzteReihe"));
    PnLetzteReihe->setGeometry(26, 154, 340, 44);
    QLabel* LbWenn = NewLabel(PnLetzteReihe, QStringLiteral("wenn mehr als"), 0, 4);
    // The field is placed behind the measured width of the words before it, so the sentence stays
    // in one piece whatever font is used.
    FILetzteReihe = NewFloatInput(PnLetzteReihe, "FILetzteReihe", LbWenn->width() + 6, 1, 52, 5, 75, 1, 0);
    NewLabel(PnLetzteReihe, QStringLiteral("% der Etikettenhöhe"), LbWenn->width() + 64, 4);
    NewLabel(PnLetzteReihe, QStringLiteral("im unbedruckbaren Bereich des Blattes liegt."), 0, 24, 320);
    FILetzteReihe->OnRangeError = RangeError;
    // Runs on a change of state only; setting the box to the state it already has emits nothing.
    // Fuellen therefore sets the panel once more by hand.
    QObject::connect(CBLetzteReihe, &QCheckBox::toggled, this,
                     [this](bool On) { PnLetzteReihe->SetEnabled(On); });

    // Print date.
    QWidget* TSDruckdatum = NewTab(PCOptionen, QStringLiteral("Druckdatum"), "TSDruckdatum");
    NewLabel(TSDruckdatum, QStringLiteral("Aktueller Wert:"), 8, 8);
    TxtAktDruDatum = NewLabel(TSDruckdatum, QString(), 110, 8, 200);
    TxtAktDruDatum->setObjectName(QStringLiteral("TxtAktDruDatum"));
    QFont Fett = TxtAktDruDatum->font();
    Fett.setBold(true);
    TxtAktDruDatum->setFont(Fett);
    const auto Radio = [TSDruckdatum](const QString& Text, const char* Name, int Y) {
        auto* RB = new TMyRadioButton(TSDruckdatum);
        RB->setObjectName(QString::fromUtf8(Name));
        RB->setText(Text);
        RB->setGeometry(8, Y, RB->sizeHint().width(), 20);
        return RB;
    };
    RBDruDatTagesdatum = Radio(QStringLiteral("Wie Tagesdatum"), "RBDruDatTagesdatum", 34);
    RBDruDatOffset = Radio(QStringLiteral("Tagesdatum verändert um folgende Werte:"), "RBDruDatOffset", 60);
    PnDruDatOffset = new TPelPanel(TSDruckdatum);
    PnDruDatOffset->setObjectName(QStringLiteral("PnDruDatOffset"));
    PnDruDatOffset->setGeometry(26, 82, 340, 56);
    NewLabel(PnDruDatOffset, QStringLiteral("Tage:"), 0, 5);
    IITage = NewNamedIntInput(PnDruDatOffset, "IITage", 60, 2, 60, -30, 30, false);
    NewLabel(PnDruDatOffset, QStringLiteral("Wochen:"), 150, 5);
    IIWochen = NewNamedIntInput(PnDruDatOffset, "IIWochen", 210, 2, 60, -100, 100, false);
    NewLabel(PnDruDatOffset, QStringLiteral("Monate:"), 0, 31);
    IIMonate = NewNamedIntInput(PnDruDatOffset, "IIMonate", 60, 28, 60, -24, 24, false);
    NewLabel(PnDruDatOffset, QStringLiteral("Jahre:"), 150, 31);
    IIJahre = NewNamedIntInput(PnDruDatOffset, "IIJahre", 210, 28, 60, -50, 50, false);
    for (TIntInput* Input : {IITage, IIWochen, IIMonate, IIJahre}) {
        Input->OnRangeError = RangeError;
        // The displayed date depends on all four offsets together, so a change in one of them
        // recalculates the whole date.
        Input->OnChangeValue = [this](QObject*) { ZeigeDruckDatum(); };
    }
    RBDruDatFestDatum = Radio(QStringLiteral("Entspricht dem folgenden Datum:"), "RBDruDatFestDatum", 146);
    PnDruDatFestDatum = new TPelPanel(TSDruckdatum);
    PnDruDatFestDatum->setObjectName(QStringLiteral("PnDruDatFestDatum"));
    PnDruDatFestDatum->setGeometry(26, 168, 340, 28);
    DTPFestdatum = new QDateEdit(PnDruDatFestDatum);
    DTPFestdatum->setObjectName(QStringLiteral("DTPFestdatum"));
    DTPFestdatum->setCalendarPopup(false);
    DTPFestdatum->setGeometry(0, 2, 120, 22);
    QObject::connect(DTPFestdatum, &QDateEdit::dateChanged, this, [this](QDate) { ZeigeDruckDatum(); });
    BtnBeginnDate = new TImgSpeedBtn(PnDruDatFestDatum);
    BtnBeginnDate->setObjectName(QStringLiteral("BtnBeginnDate"));
    BtnBeginnDate->SetCaption(QStringLiteral("..."));
    BtnBeginnDate->setGeometry(124, 2, 24, 22);
    BtnBeginnDate->OnClick = [this](QObject*) { BtnBeginnDateClick(); };
    for (TMyRadioButton* RB : {RBDruDatTagesdatum, RBDruDatOffset, RBDruDatFestDatum})
        QObject::connect(RB, &QRadioButton::toggled, this, [this](bool On) {
            // Switching between radio buttons emits two signals, one for the button going off and
            // one for the button going on. Reacting to the second alone runs the update once, when
            // the new state is complete.
            if (On)
                DruDatQuelleChanged();
        });

    // General font.
    QWidget* TSSchrift = NewTab(PCOptionen, QStringLiteral("Generelle Schrift"), "TSGenerelleSchrift");
    NewLabel(TSSchrift, QStringLiteral("Schriftart:"), 8, 12);
    CBFontName = new TMyComboBox(TSSchrift);
    CBFontName->setObjectName(QStringLiteral("CBFontName"));
    CBFontName->setGeometry(80, 8, 280, 22);
    CBFontName->setMaxVisibleItems(12);
    NewLabel(TSSchrift, QStringLiteral("Schnitt:"), 8, 44);
    CBFontStyle = new TDataComboBox(TSSchrift);
    CBFontStyle->setObjectName(QStringLiteral("CBFontStyle"));
    CBFontStyle->setGeometry(80, 40, 160, 22);
    NewLabel(TSSchrift, QStringLiteral("Größe:"), 8, 76);
    FIFontSize = NewFloatInput(TSSchrift, "FIFontSize", 80, 72, 64, 4, 72, 1, 1);
    FIFontSize->OnRangeError = RangeError;
    NewLabel(TSSchrift, QStringLiteral("Farbe:"), 8, 112);
    CBFontColor = NewColorBox(TSSchrift, "CBFontColor", 80, 104, 160);
    CBFontColor->OnChanged = [this](QObject*) { FontColorChanged(); };
    auto* BtnSchrift = new QToolButton(TSSchrift);
    BtnSchrift->setObjectName(QStringLiteral("BtnSchrift"));
    BtnSchrift->setGeometry(248, 104, 24, 24);
    BtnSchrift->setText(QStringLiteral("…"));
    BtnSchrift->setToolTip(QStringLiteral("Schrift"));
    QObject::connect(BtnSchrift, &QToolButton::clicked, this, [this] {
        // The font dialog works on FFontInfo, the same object the controls of this page edit.
        // After it is confirmed the controls are refilled from there; after a cancel they stay as
        // they are.
        if (!TDlgSchriften::Execute(QStringLiteral("Generelle Schrift"), FFontInfo.get(),
                                    QStringLiteral("AaBbCc ÄäÖöÜüß 01234")))
            return;
        // Filling the controls can fire their change handlers. The flag makes those return at
        // once, so a half-filled page is not written back into FFontInfo.
        FUpdating = true;
        ZeigeSchrift();
        FUpdating = false;
    });
    PnFontPreview = new QLabel(QStringLiteral("AaBbCc ÄäÖöÜüß 01234"), TSSchrift);
    PnFontPreview->setObjectName(QStringLiteral("PnFontPreview"));
    PnFontPreview->setGeometry(8, 146, 352, 150);
    PnFontPreview->setAlignment(Qt::AlignCenter);
    PnFontPreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label does not paint a background by default; without this a background colour from the
    // palette would not show.
    PnFontPreview->setAutoFillBackground(true);
    QObject::connect(CBFontName, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { FontNameChanged(); });
    QObject::connect(CBFontStyle, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { FontStyleChanged(); });
    FIFontSize->OnChangeValue = [this](QObject*) { FontSizeChanged(); };
}

void TDlgLayoutBlatt::CreateZaehler()
{
    const TInputRangeError RangeError = ZeigeWertBereich(MsgRangeError);
    PCZaehler = new QTabWidget(this);
    PCZaehler->setObjectName(QStringLiteral("PCZaehler"));
    PCZaehler->setGeometry(8, 494, 380, 128);
    // Counter number and letter run in parallel: I = 2 gives the page \"Zähler C\" and object
    // names such as IIStartwertC. BtnUebernehmenClick relies on the page index being the counter
    // number.
    for (size_t I = 0; I < 4; ++I) {
        const QString Name = QStringLiteral("Zähler %1").arg(QChar(char16_t(u'A' + I)));
        const QByteArray Z(1, char('A' + I));
        QWidget* Seite = NewTab(PCZaehler, Name, ("TSZaehler" + Z).constData());
        NewLabel(Seite, QStringLiteral("Startwert:"), 8, 10);
        IIStartwert[I] = NewNamedIntInput(Seite, ("IIStartwert" + Z).constData(), 90, 6, 80, 0, 100000, true);
        NewLabel(Seite, QStringLiteral("Schrittweite:"), 190, 10);
        IISchrittweite[I] =
            NewNamedIntInput(Seite, ("IISchrittweite" + Z).constData(), 280, 6, 80, -1000, 1000, false);
        NewLabel(Seite, QStringLiteral("Endwert:"), 8, 36);
        IIEndwert[I] =
            NewNamedIntInput(Seite, ("IIEndwert" + Z).constData(), 90, 32, 80, -100000, 100000, true);
        // An empty end value is a valid entry and means that the counter has no limit, as the line
        // at the bottom of the page tells the user.
        IIEndwert[I]->SetBlankAllowed(true);
        IIEndwert[I]->SetBlankIsMaxInt(true);
        NewLabel(Seite, QStringLiteral("Akt. Stand:"), 190, 36);
        IIAktStand[I] =
            NewNamedIntInput(Seite, ("IIAktStand" + Z).constData(), 280, 32, 80, -100000, 100000, false);
        CBSpeichern[I] = new TMyCheckBox(Seite);
        CBSpeichern[I]->setObjectName(QString::fromLatin1("CBSpeichern" + Z));
        CBSpeichern[I]->setText(QStringLiteral("Aktuellen Zählerstand nach Druck speichern."));
        CBSpeichern[I]->setGeometry(8, 60, 340, 20);
        CBSpeichern[I]->setChecked(true);
        NewLabel(Seite, QStringLiteral("Leeres Endwertfeld = keine Begrenzung."), 8, 80);
        for (TIntInput* Input : {IIStartwert[I], IISchrittweite[I], IIEndwert[I], IIAktStand[I]})
            Input->OnRangeError = RangeError;
    }
}

// ---------------------------------------------------------------- opening

void TDlgLayoutBlatt::Fuellen()
{
    for (int32_t I = 0; I < GetFontFamilies().Count(); ++I)
        CBFontName->addItem(GetFontFamilies().Strings(I));
    PCZaehler->setCurrentIndex(0);

    QStringList Drucker;
    // Asking for the printers may throw. The dialog then opens with the names gathered so far,
    // possibly none, instead of failing.
    try {
        if (const TStrings* Liste = GlobalPrinter()->Printers())
            for (int32_t I = 0; I < Liste->Count(); ++I)
                Drucker << Liste->Strings(I);
    } catch (const std::exception&) {
    }
    Drucker.sort(Qt::CaseInsensitive);
    CBDrucker->addItems(Drucker);

    const bool Hersteller = Herstellermodus();
    // The tab is hidden rather than removed, so its index and its list exist in both modes; the
    // list is filled in manufacturer mode alone.
    PCEtikettenBlatt->setTabVisible(PCEtikettenBlatt->indexOf(TSListe), Hersteller);
    if (Hersteller)
        if (const TEtikettenPool* Katalog = EtikettenPool())
            for (int32_t I = 0; I < Katalog->Count(); ++I) {
                // The list stores the catalogue's own pointer, not a copy. LBBlaetterClick hands
                // exactly this sheet on to the layout.
                TEtikettenBlatt* B = Katalog->Items(I);
                QString Text = B->Bezeichnung();
                if (B->FStdEtikett)
                    Text += QStringLiteral(" (S)");
                auto* Item = new QListWidgetItem(Text, LBBlaetter);
                Item->setData(DatenRolle, QVariant::fromValue(static_cast<void*>(B)));
            }

    TQorLayout* L = FOldLayout;
    QString DruckerName;
    // A new layout starts from fixed defaults and does not read the layout passed in. An existing
    // one is copied field by field; Uebernehmen is the counterpart, so a setting added here needs
    // its line there as well.
    if (FNeu) {
        PCOptionen->setCurrentIndex(0);
        FFontInfo->SetName(QStringLiteral("Arial"));
        FFontInfo->SetSize(10);
        FFontInfo->SetStyle(0);
        FFontInfo->SetColor(0xFF000000);
        CBBlattKippen->setChecked(false);
        CBLetzteReihe->setChecked(true);
        FILetzteReihe->SetValue(15);
        FIZugabe->SetValue(0);
        DTPFestdatum->setDate(DateOf(AktZeit()));
        RBDruDatTagesdatum->setChecked(true);
        for (TIntInput* Input : {IITage, IIWochen, IIMonate, IIJahre})
            Input->SetValue(0);
        CBDruckArt->setCurrentIndex(0);
        try {
            DruckerName = GlobalPrinter()->PrinterName();
        } catch (const std::exception&) {
        }
        FIDicke->SetValue(0.5);
        CBFarbe->SetGPColor(0xFF808080);
        for (size_t I = 0; I < 4; ++I) {
            IIStartwert[I]->SetValue(1);
            IIEndwert[I]->SetText(QString());
            // With a step of 0 a new counter stays at its start value 1 until the user sets a
            // step.
            IISchrittweite[I]->SetValue(0);
            IIAktStand[I]->SetValue(1);
            CBSpeichern[I]->setChecked(true);
        }
        IIAnzKopien->SetValue(1);
        FEtiBlatt = nullptr;
    } else {
        if (L->FontInfo())
            FFontInfo->Assign(*L->FontInfo());
        CBBlattKippen->setChecked(L->FBlattKippen);
        CBLetzteReihe->setChecked(L->FLetzteReihe);
        FILetzteReihe->SetValue(L->FUnbedruckbar);
        // The layout keeps this extra and the line thickness in tenths of a millimetre while the
        // fields show millimetres: a stored 15 appears as 1.5, and Uebernehmen multiplies by 10
        // again.
        FIZugabe->SetValue(L->FFuellZugabe / 10.0);
        IITage->SetValue(L->FDruDatOffsetT);
        IIWochen->SetValue(L->FDruDatOffsetW);
        IIMonate->SetValue(L->FDruDatOffsetM);
        IIJahre->SetValue(L->FDruDatOffsetJ);
        CBDruckArt->setCurrentIndex(L->FDruckArt == daSeriendruck ? 1 : 0);
        DruckerName = L->FDrucker;
        BtnSchnittM->SetDown(L->FDruSchnittMarken);
        // If a layout has both flags set, the marks win. This keeps the rule that at most one of
        // the two buttons is down, which the click handlers maintain later.
        BtnSchnittL->SetDown(L->FDruSchnittLinien && !L->FDruSchnittMarken);
        FIDicke->SetValue(L->FDruLinienDicke / 10.0);
        CBFarbe->SetGPColor(L->FDruLinienFarbe);
        for (int32_t I = 0; I < 4; ++I) {
            const size_t U = size_t(I);
            IIStartwert[U]->SetValue(L->GetStartWert(I));
            // The value for \"no end\" is shown as an empty field, since as a number it would mean
            // nothing to the user.
            if (L->GetEndWert(I) == ZaehlerOhneEnde)
                IIEndwert[U]->SetText(QString());
            else
                IIEndwert[U]->SetValue(L->GetEndWert(I));
            IISchrittweite[U]->SetValue(L->GetSchrittweite(I));
            IIAktStand[U]->SetValue(L->GetAktStand(I));
            CBSpeichern[U]->setChecked(L->GetWertSpeichern(I));
        }
        // Brings a stored number into the range of the input field: 0 becomes 1 and 250 becomes
        // 100.
        IIAnzKopien->SetValue(std::clamp(L->FAnzKopien, 1, 100));
        {
            // Keeps dateChanged quiet here, because the radio button for the date source is not
            // set yet. The date text is brought up to date further down.
            const QSignalBlocker Block(DTPFestdatum);
            const QDate Fest = DateOf(L->FDruDatFest);
            // A layout without a usable fixed date gets today's, so the field holds a valid date
            // when the user switches to it.
            DTPFestdatum->setDate(Fest.isValid() ? Fest : DateOf(AktZeit()));
        }
        switch (L->FDruDatQuelle) {
        case ddqOffset:
            RBDruDatOffset->setChecked(true);
            break;
        case ddqFestDatum:
            RBDruDatFestDatum->setChecked(true);
            break;
        default:
            RBDruDatTagesdatum->setChecked(true);
            break;
        }
        FEtiBlatt = L->FEtikettenBlatt;
    }
    // Brings the panels in line with the final state of the box and the radio buttons, also where
    // setting them emitted no signal.
    PnLetzteReihe->SetEnabled(CBLetzteReihe->isChecked());
    DruDatQuelleChanged();
    // A printer the layout names but the system does not list is added at the end. Otherwise
    // nothing would be selected and confirming the dialog would lose the stored name.
    if (!DruckerName.isEmpty() && CBDrucker->findText(DruckerName) < 0)
        CBDrucker->addItem(DruckerName);
    CBDrucker->setCurrentIndex(CBDrucker->findText(DruckerName));

    // ZeigeSchrift leaves the guard to its callers, here and after the font dialog.
    FUpdating = true;
    ZeigeSchrift();
    FUpdating = false;

    UpdateLinien();
    ZeigeDruckDatum();
    FillFavoriten();

    FFavorit = nullptr;
    // A known sheet opens on its favourite, or on the description tab if it is none. Without a
    // sheet the favourites come up when there are some, as the quickest way to choose one.
    if (FEtiBlatt) {
        if (TFavoritenPool* Fav = FavoritenPool())
            FFavorit = Fav->FindBlatt(FEtiBlatt);
        ZeigeFavoritenTab();
    } else {
        const bool Favoriten = FavoritenPool() && FavoritenPool()->Count() > 0;
        PCEtikettenBlatt->setCurrentWidget(Favoriten ? TSFavoriten : TSAuswahl);
    }
    ZeigeBlatt();
}

void TDlgLayoutBlatt::FillFavoriten()
{
    // Rebuilds the whole list, so it may be called after a favourite was renamed, removed or added
    // to. The selection is restored by comparing pointers with FFavorit, which must therefore be
    // current or null.
    LBFavoriten->clear();
    if (TFavoritenPool* Fav = FavoritenPool())
        for (int32_t I = 0; I < Fav->Count(); ++I) {
            // The item data is the favourite, not its sheet. It passes through void*, so
            // LBFavoritenClick has to cast back to exactly the type stored here.
            auto* Item = new QListWidgetItem(Fav->Blatt(I)->Name(), LBFavoriten);
            Item->setData(DatenRolle, QVariant::fromValue(static_cast<void*>(Fav->Blatt(I))));
        }
    for (int32_t I = 0; I < LBFavoriten->count(); ++I)
        if (LBFavoriten->item(I)->data(DatenRolle).value<void*>() == FFavorit)
            LBFavoriten->setCurrentRow(I);
}

// The favourite of the shown sheet is selected, on its tab, or the choice tab is shown.
void TDlgLayoutBlatt::ZeigeFavoritenTab()
{
    FillFavoriten();
    if (!FFavorit) {
        LBFavoriten->setCurrentRow(-1);
        LBFavoriten->clearSelection();
    }
    PCEtikettenBlatt->setCurrentWidget(FFavorit ? TSFavoriten : TSAuswahl);
}

void TDlgLayoutBlatt::ZeigeSchrift()
{
    // The comparison ignores case. A family that is not installed gives -1, and its name is then
    // set as text instead of an entry.
    const int Index = CBFontName->findText(FFontInfo->Name(), Qt::MatchFixedString);
    CBFontName->setCurrentIndex(Index);
    if (Index < 0)
        CBFontName->setEditText(FFontInfo->Name());
    CBFontStyle->clear();
    TStringList Stile;
    GetGPFontStyles(FFontInfo->Name(), &Stile);
    // The style list depends on the family, so it is rebuilt before SetStyles looks for the
    // current style in it. The object stored with each name goes along with it.
    for (int32_t I = 0; I < Stile.Count(); ++I)
        CBFontStyle->Items().AddObject(Stile.Strings(I), Stile.Objects(I));
    FFontInfo->SetStyles(CBFontStyle);
    FIFontSize->SetValue(FFontInfo->Size());
    CBFontColor->SetGPColor(FFontInfo->Color());
    UpdateSample();
}

void TDlgLayoutBlatt::UpdateSample()
{
    QFont F = PnFontPreview->font();
    F.setFamily(FFontInfo->Name());
    // The label takes whole points, and halves round to the even number under the default rounding
    // mode: 10.5 is shown as 10, 11.5 as 12. The lower bound of 1 is there because Qt rejects
    // sizes of 0 and below. FFontInfo keeps the exact size.
    F.setPointSize(std::max(1, int(std::nearbyint(FFontInfo->Size()))));
    F.setBold(FFontInfo->Bold());
    F.setItalic(FFontInfo->Italic());
    PnFontPreview->setFont(F);
    QPalette P = PnFontPreview->palette();
    P.setColor(QPalette::WindowText, QColor::fromRgba(FFontInfo->Color()));
    PnFontPreview->setPalette(P);
    SetContrastColor(PnFontPreview);
}

void TDlgLayoutBlatt::FontNameChanged()
{
    // Skips changes made while ZeigeSchrift fills the box, and a box without a selected entry,
    // which has no family to switch to.
    if (FUpdating || CBFontName->currentIndex() < 0)
        return;
    // ChangeFont gets the style box because a new family brings other styles. Reading the style
    // back afterwards keeps FFontInfo and the box in agreement.
    FFontInfo->ChangeFont(CBFontName->currentText(), CBFontStyle);
    // The style of the entry chosen now, or the first entry's.
    FFontInfo->GetStyles(CBFontStyle);
    UpdateSample();
}

void TDlgLayoutBlatt::FontStyleChanged()
{
    if (FUpdating)
        return;
    FFontInfo->GetStyles(CBFontStyle);
    UpdateSample();
}

void TDlgLayoutBlatt::FontColorChanged()
{
    if (FUpdating)
        return;
    FFontInfo->SetColor(CBFontColor->GetGPColor());
    UpdateSample();
}

void TDlgLayoutBlatt::FontSizeChanged()
{
    if (FUpdating)
        return;
    FFontInfo->SetSize(float(FIFontSize->Value()));
    UpdateSample();
}

// ---------------------------------------------------------------- sheet

void TDlgLayoutBlatt::SetBlatt(TEtikettenBlatt* Blatt)
{
    FEtiBlatt = Blatt;
    ZeigeBlatt();
}

void TDlgLayoutBlatt::ZeigeBlatt()
{
    // Cleared first, so that without a sheet no values of the previous one remain next to the
    // placeholder picture.
    for (QLabel* L :
         {TxtArt, TxtBreite, TxtHoehe, TxtSpalten, TxtReihen, TxtFormat, TxtGroesse, TxtAuswFormat,
          TxtAuswEtiTyp, TxtAufteilung, TxtAuswRandL, TxtAuswRandO, TxtAuswHAbst, TxtAuswVAbst})
        L->clear();
    // No sheet is a normal state, for instance in a new layout. Confirming and changing are
    // switched off, as both need a sheet, and the preview falls back to a square page.
    if (!FEtiBlatt) {
        BtnUebernehmen->setEnabled(false);
        BtnAendern->setEnabled(false);
        Preview1->SetUserSize(297, 297);
        Preview1->Invalidate();
        return;
    }
    const TEtikettenBlatt& B = *FEtiBlatt;
    // The measures shown are those of the first label kind, so a sheet must have FEtikett1 here. A
    // second kind appears in the texts only as far as the sheet's own descriptions mention it.
    const TEtikettenInfo& E = *B.FEtikett1;
    TxtArt->setText(B.ArtName());
    TxtBreite->setText(MmMitEinheit(E.FBreite));
    TxtHoehe->setText(MmMitEinheit(E.FHoehe));
    TxtSpalten->setText(QString::number(E.FSpalten));
    TxtReihen->setText(QString::number(E.FReihen));
    TxtFormat->setText(B.SeitenFormat());
    TxtGroesse->setText(B.SeitenGroesse());
    TxtAuswFormat->setText(B.BlattBezeichnung(true));
    TxtAuswEtiTyp->setText(EtikettenTypText(B.FEtikettenTyp) + QStringLiteral(" (") +
                           E.Bezeichnung(B.FEtikettenTyp) + QStringLiteral(")"));
    TxtAufteilung->setText(B.Verteilung(true));
    TxtAuswRandL->setText(MmMitEinheit(E.FRandLinks));
    TxtAuswRandO->setText(MmMitEinheit(E.FRandOben));
    TxtAuswHAbst->setText(MmMitEinheit(E.FHorzAbst));
    TxtAuswVAbst->setText(MmMitEinheit(E.FVertAbst));
    // The height comes first, then the width, in millimetres. For format -1 the width follows the
    // sheet, so 1000 tenths give 100, with the height fixed at 297. The other formats are
    // previewed in A4 proportions, lying or upright.
    if (B.FBlattFormat == -1)
        Preview1->SetUserSize(297, int32_t(std::nearbyint(B.FBlattBreite / 10.0)));
    else if (B.FAusrichtung == ba_Quer)
        Preview1->SetUserSize(210, 297);
    else
        Preview1->SetUserSize(297, 210);
    BtnUebernehmen->setEnabled(true);
    // Standard sheets of the catalogue can be changed in manufacturer mode only; other users can
    // make a new layout from them.
    BtnAendern->setEnabled(!B.FStdEtikett || Herstellermodus());
    Preview1->Invalidate();
}

void TDlgLayoutBlatt::Preview1Paint()
{
    // Outside a paint call there may be no canvas, and then there is nothing to draw on.
    TCanvas* Canvas = Preview1->PaintCanvas();
    if (!Canvas)
        return;
    TMyGraphics G(Canvas, false, true);
    // The canvas maps sheet coordinates to the preview's pixels.
    if (FEtiBlatt) {
        FEtiBlatt->DrawEtiketten(&G);
        return;
    }
    const TRect S = Preview1->PageRect();
    // The red frame with its cross keeps 100 units from the page edge on all four sides; the
    // question mark is centred on the whole page.
    const float L = float(S.Left) + 100, T = float(S.Top) + 100;
    const float R = float(S.Right) - 100, U = float(S.Bottom) - 100;
    SetSharedPen(0xFFFF0000, 50, DashStyleSolid);
    G.DrawRectangle(SharedPen, TGPRectF{L, T, R - L, U - T});
    G.DrawLine(SharedPen, L, T, R, U);
    G.DrawLine(SharedPen, R, T, L, U);
    const TGPFontFamily Familie(QStringLiteral("Arial"));
    const double Scale = Preview1->Scale() > 0 ? Preview1->Scale() : 1;
    // Dividing by the scale makes up for the mapping to pixels, so the question mark looks equally
    // large at different zooms: at a scale of 0.5 the font is 400 units high. A scale of 0 or less
    // is replaced by 1 to avoid dividing by it.
    const TGPFont Font(&Familie, float(200 / Scale), FontStyleBold, UnitWorld);
    G.DrawStringCentered(QStringLiteral("?"), &Font, 0xFFFF0000,
                         TGPRectF{float(S.Left), float(S.Top), float(S.Width()), float(S.Height())}, 0);
}

void TDlgLayoutBlatt::LBFavoritenClick()
{
    QListWidgetItem* Item = LBFavoriten->currentItem();
    if (!Item)
        return;
    // The entry gives both the favourite and its sheet. Keeping the favourite lets Uebernehmen
    // move it to the front instead of offering to add the sheet again.
    FFavorit = static_cast<TFavoritenBlatt*>(Item->data(DatenRolle).value<void*>());
    SetBlatt(FFavorit ? FFavorit->Blatt() : nullptr);
}

void TDlgLayoutBlatt::LBBlaetterClick()
{
    QListWidgetItem* Item = LBBlaetter->currentItem();
    if (!Item)
        return;
    SetBlatt(static_cast<TEtikettenBlatt*>(Item->data(DatenRolle).value<void*>()));
    // The favourite follows the shown sheet.
    FFavorit = FavoritenPool() && FEtiBlatt ? FavoritenPool()->FindBlatt(FEtiBlatt) : nullptr;
    // The list on the hidden favourites tab is updated too, so that it shows the matching entry,
    // or none, when the user changes tabs.
    FillFavoriten();
    if (!FFavorit) {
        LBFavoriten->setCurrentRow(-1);
        LBFavoriten->clearSelection();
    }
}

void TDlgLayoutBlatt::BtnEtiBlattAuswahlClick()
{
    TDlgEtiAssistent* Assistent = TDlgEtiAssistent::Instance();
    // A local copy goes to the wizard, because it takes the pointer by reference. FEtiBlatt
    // changes only after a result that counts.
    TEtikettenBlatt* Blatt = FEtiBlatt;
    // The wizard runs modally over this dialog; hiding a dialog would end its own modal loop.
    const int32_t Result = Assistent->Execute(Blatt);
    // OK means a new sheet that still needs its details, so the layout editor follows; cancelling
    // that leaves the shown sheet as it was. Yes means a sheet that the catalogue already holds.
    if (Result == KindModalResult(bkOK)) {
        std::unique_ptr<TEtikettenBlatt> Neu = Assistent->TakeNeuesBlatt();
        TEtikettenBlatt* Anderes = nullptr;
        // The editor gets a plain pointer while Neu keeps ownership, so an abandoned sheet is
        // freed on return.
        if (!Neu || !TDlgEtikettenLayout::Execute(Neu.get(), true, Herstellermodus(), Anderes, this))
            return;
        NeuesBlattAufnehmen(std::move(Neu));
    } else if (Result == KindModalResult(bkYes) && Blatt) {
        SetBlatt(Blatt);
    } else {
        return;
    }
    // Looked up again because the sheet may have changed: one picked in the wizard can happen to
    // be a favourite already.
    FFavorit = FavoritenPool() ? FavoritenPool()->FindBlatt(FEtiBlatt) : nullptr;
    ZeigeFavoritenTab();
}

void TDlgLayoutBlatt::NeuesBlattAufnehmen(std::unique_ptr<TEtikettenBlatt> Blatt)
{
    TEtikettenPool* Katalog = EtikettenPool();
    if (!Katalog)
        return;
    // An equal sheet in the catalogue is used in place of the new one, which is then freed at the
    // end of this method. Designing the same sheet twice thus adds no second entry.
    TEtikettenBlatt* Gleich = Katalog->FindBlatt(Blatt.get());
    if (!Gleich) {
        // Read before the move: function arguments are evaluated in no fixed order, so reading it
        // inside the call could reach through a pointer that is already empty.
        const bool Standard = Blatt->FStdEtikett;
        Gleich = Katalog->AddEtikett(std::move(Blatt), Standard);
    }
    SetBlatt(Gleich);
}

void TDlgLayoutBlatt::BtnNeuClick()
{
    const bool Hersteller = Herstellermodus();
    std::unique_ptr<TEtikettenBlatt> Neu;
    // The question is put only when there is a sheet to copy from. Answering No, or closing the
    // question, leads to an empty sheet, not to a cancel.
    if (FEtiBlatt && DlgEtikettNeu->Execute() == KindModalResult(bkYes)) {
        Neu = std::make_unique<TEtikettenBlatt>(FEtiBlatt, Hersteller);
    } else {
        Neu = std::make_unique<TEtikettenBlatt>(nullptr, false);
        // Even without the copied values the new sheet starts with the label type of the one on
        // show.
        if (FEtiBlatt)
            Neu->SetEtikettenTyp(FEtiBlatt->FEtikettenTyp);
    }
    TEtikettenBlatt* Anderes = nullptr;
    if (TDlgEtikettenLayout::Execute(Neu.get(), true, Hersteller, Anderes, this))
        NeuesBlattAufnehmen(std::move(Neu));
}

void TDlgLayoutBlatt::BtnAendernClick()
{
    TEtikettenPool* Katalog = EtikettenPool();
    if (!FEtiBlatt || !Katalog)
        return;
    TEtikettenBlatt* Anderes = nullptr;
    // The third way out besides cancel and success is Anderes: the editor may answer with a
    // different sheet, which is then shown instead of the one that was to be changed.
    if (!TDlgEtikettenLayout::Execute(FEtiBlatt, false, Herstellermodus(), Anderes, this))
        return;
    if (Anderes)
        SetBlatt(Anderes);
    else {
        // The sheet was changed in place, so the pointer stays the same. The catalogue is saved
        // for the group the sheet belongs to, standard or user, and the texts and preview are
        // refreshed.
        Katalog->Save(FEtiBlatt->FStdEtikett);
        ZeigeBlatt();
    }
}

void TDlgLayoutBlatt::FavoritUmbenennenClick()
{
    TFavoritenPool* Fav = FavoritenPool();
    if (!FFavorit || !Fav)
        return;
    QString Name = FFavorit->Name();
    // Repeats until the name is accepted or the user cancels. Name keeps the last entry, so a
    // rejected name comes back for correction; one that is empty after trimming is asked for again
    // without a message.
    for (;;) {
        if (!ExtInputQuery(QStringLiteral("Favorit umbenennen:"),
                           QStringLiteral("Namen des Favoriten-Etiketts ändern:"), Name, false, 300, 255))
            return;
        Name = Name.trimmed();
        if (Name.isEmpty())
            continue;
        TFavoritenBlatt* Vorhanden = Fav->FindName(Name);
        // Finding the favourite itself is no clash. With the name unchanged there is nothing to
        // do; if the lookup hits it under a different spelling, the new spelling is stored below.
        if (Vorhanden == FFavorit && Name == FFavorit->Name())
            return;
        if (!Vorhanden || Vorhanden == FFavorit) {
            FFavorit->SetName(Name);
            FillFavoriten();
            return;
        }
        if (DlgFavName->ExecuteParams({Name}) != KindModalResult(bkOK))
            return;
    }
}

void TDlgLayoutBlatt::FavoritEntfernenClick()
{
    TFavoritenPool* Fav = FavoritenPool();
    if (!FFavorit || !Fav)
        return;
    if (DlgDelFavorit->ExecuteParams({FFavorit->Name()}) != KindModalResult(bkYes))
        return;
    Fav->DelBlatt(FFavorit);
    Fav->Save();
    // Cleared before the list is rebuilt, since the favourite has left the pool and FillFavoriten
    // compares against this pointer. The sheet itself stays on show and can still be confirmed.
    FFavorit = nullptr;
    FillFavoriten();
}

// ---------------------------------------------------------------- options

bool TDlgLayoutBlatt::eventFilter(QObject* Watched, QEvent* Event)
{
    // Events of the two captions that LabelSchaltet handles stop here; the rest take the normal
    // way through QDialog.
    if (LabelSchaltet(Watched, Event, {{LbSchnittM, BtnSchnittM}, {LbSchnittL, BtnSchnittL}}))
        return true;
    return QDialog::eventFilter(Watched, Event);
}

void TDlgLayoutBlatt::BtnSchnittMClick()
{
    // Pressing one button releases the other, while releasing it leaves both up. Marks, lines or
    // neither are possible, but not both.
    if (BtnSchnittM->Down())
        BtnSchnittL->SetDown(false);
    UpdateLinien();
}

void TDlgLayoutBlatt::BtnSchnittLClick()
{
    if (BtnSchnittL->Down())
        BtnSchnittM->SetDown(false);
    UpdateLinien();
}

void TDlgLayoutBlatt::UpdateLinien()
{
    // Thickness and colour apply to marks and lines alike, so the group is usable as soon as one
    // of the buttons is down.
    GBLinien->SetEnabled(BtnSchnittM->Down() || BtnSchnittL->Down());
}

void TDlgLayoutBlatt::DruDatQuelleChanged()
{
    // The inputs of the sources not chosen are greyed out but keep their values, and Uebernehmen
    // stores them too, so they are still there after a later switch.
    PnDruDatOffset->SetEnabled(RBDruDatOffset->isChecked());
    PnDruDatFestDatum->SetEnabled(RBDruDatFestDatum->isChecked());
    ZeigeDruckDatum();
}

TDateTime TDlgLayoutBlatt::AktDruckDatum() const
{
    // A fixed date stands for midnight of that day. Today's date, with or without offsets, keeps
    // the current time.
    if (RBDruDatFestDatum->isChecked())
        return DateToDateTime(DTPFestdatum->date());
    const TDateTime Jetzt = AktZeit();
    if (!RBDruDatOffset->isChecked())
        return Jetzt;
    // Days and weeks are added before months and years, and the order matters at the end of a
    // month, where Qt cuts back to the last valid day. With one day and one month, 30 January
    // becomes 31 January and then 28 February in a common year; months first would give 1 March.
    const QDate Datum = DateOf(Jetzt)
                            .addDays(IITage->Value())
                            .addDays(int64_t(IIWochen->Value()) * 7)
                            .addMonths(IIMonate->Value())
                            .addMonths(IIJahre->Value() * 12);
    if (!Datum.isValid())
        return Jetzt;
    // The whole part of the value counts days and the fraction is the time of day, so 45000.75
    // contributes 0.75, which is 18:00, to the new date.
    return DateToDateTime(Datum) + (Jetzt - std::floor(Jetzt));
}

void TDlgLayoutBlatt::ZeigeDruckDatum()
{
    TxtAktDruDatum->setText(DateToStrEx(AktDruckDatum(), dzClear));
}

void TDlgLayoutBlatt::BtnBeginnDateClick()
{
    TDlgDatumMonat::Execute(DTPFestdatum);
}

// ---------------------------------------------------------------- confirming

bool TDlgLayoutBlatt::ZaehlerPruefen(int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name)
{
    // The leading :: reaches the free function of the same name, which this member hides. The
    // member adds the warning dialog to be used.
    return ::ZaehlerPruefen(DlgZaehler, Start, Ende, Schritt, Name);
}

bool TDlgLayoutBlatt::EtikettenArtPruefen()
{
    TQorLayout* L = FOldLayout;
    TQorFelder* Felder = this->Felder();
    // A new layout has no objects to save, and without an old or a new sheet there is nothing to
    // compare. True means that confirming may go on.
    if (FNeu || !L || !Felder || !FEtiBlatt || !L->FEtikettenBlatt)
        return true;
    // The question matters only for a change from two label kinds to one; in the other cases the
    // second label keeps its place or did not exist.
    if (!L->FEtikettenBlatt->HatZweiEtiArten() || FEtiBlatt->HatZweiEtiArten())
        return true;
    // Without objects on the second label nothing would be lost, so the user is not asked.
    const TLayoutBasisSeite* Seite = L->GetEtikett2();
    if (!Seite || !Felder->FelderAufSeite(Seite))
        return true;

    TEscAbbrechen Filter;
    // The window of the warning exists only while Execute runs, so the filter is installed by a
    // timer that fires inside its event loop. Filter lives on the stack; Execute blocks until the
    // answer, and Qt drops a filter when it is destroyed.
    QTimer::singleShot(0, this, [this, &Filter] {
        if (TExtDlgWindow* Form = DlgEtikettenArt->DlgForm())
            Form->installEventFilter(&Filter);
    });
    const int32_t Antwort = DlgEtikettenArt->Execute();
    // Collected before either branch touches the objects, because the undo step needs the fields
    // as they lay on the second label.
    TFeldList Liste;
    for (TFeldBasis* F : Felder->GetFelderAufSeite(Seite))
        Liste.push_back(F);
    if (Antwort == EtiArtVerschieben) {
        // The undo step is recorded before the change, here and for deleting, so that it holds the
        // state to return to.
        if (TUndoRedo* Undo = this->Undo())
            Undo->AddUndoFields(QStringLiteral("Objekte zu Etikett 1 verschoben"), Liste, true);
        Felder->ChangeEtikett(L->GetLayoutEtikett1());
        TQorDocument::Of(L).SetGeaendert(true);
        return true;
    }
    if (Antwort == EtiArtLoeschen) {
        TPageService* Pages = ServicesOf(L).Pages;
        // If the active field lies on the label being emptied, it is deselected and forgotten
        // first, so the page service does not go on pointing at a deleted field. The selection
        // buffer is cleared for the same reason.
        if (TFeldBasis* AktFeld = Pages ? Pages->AktFeld() : nullptr; AktFeld && AktFeld->Seite() == Seite) {
            AktFeld->Deselect();
            Pages->SetAktFeld(nullptr);
        }
        if (TEditHelper* Helper = WindowEditHelper())
            Helper->ClearSelBuffer();
        if (TUndoRedo* Undo = this->Undo())
            Undo->AddUndoDeleted(QStringLiteral("Alle Objekte auf Etikett 2 gelöscht"), Liste, true);
        Felder->DeleteAufSeite(Seite);
        TQorDocument::Of(L).SetGeaendert(true);
        return true;
    }
    // Cancel, Esc and closing the warning end here: the dialog stays open and the user can choose
    // another sheet.
    return false;
}

void TDlgLayoutBlatt::BtnUebernehmenClick()
{
    // Checked here as well because the method is also called by the double click on a favourite,
    // not just by the button.
    if (!BtnUebernehmen->isEnabled() || !FEtiBlatt)
        return;
    if (!EtikettenArtPruefen())
        return;
    // The counters are checked in the order A to D and the first one turned down stops the loop.
    // Its page comes to the front with the cursor in the end value, so the user sees which one was
    // meant.
    for (size_t I = 0; I < 4; ++I) {
        const QString Name = QStringLiteral("Zähler %1").arg(QChar(char16_t(u'A' + I)));
        if (!ZaehlerPruefen(IIStartwert[I]->Value(), IIEndwert[I]->Value(), IISchrittweite[I]->Value(),
                            Name)) {
            PCZaehler->setCurrentIndex(int(I));
            IIEndwert[I]->SetFocus();
            return;
        }
    }
    done(KindModalResult(bkYes));
}

void TDlgLayoutBlatt::FavoritAbfragen()
{
    TFavoritenPool* Fav = FavoritenPool();
    if (!Fav || !FEtiBlatt)
        return;
    // The sheet's own description is the suggestion. If it is already taken, the user is told and
    // asked again with the same text; an empty name leads to the same message.
    QString Name = FEtiBlatt->Bezeichnung();
    for (;;) {
        if (!ExtInputQuery(QStringLiteral("Zu Favoriten hinzufügen?"),
                           QStringLiteral("Das ausgewählte Etikettenlayout mit angegeben Namen\n"
                                          "zu den Favoriten hinzufügen:"),
                           Name, true, 300, 255))
            return;
        Name = Name.trimmed();
        // Leaving without a name just skips the favourite; the layout is still taken over by the
        // caller.
        if (!Name.isEmpty() && !Fav->FindName(Name)) {
            // A new favourite goes to the front, and the file is saved.
            Fav->AddBlatt(std::make_unique<TFavoritenBlatt>(Name, FEtiBlatt));
            return;
        }
        if (DlgFavName->ExecuteParams({Name}) != KindModalResult(bkOK))
            return;
    }
}

void TDlgLayoutBlatt::Uebernehmen(bool& AnderesBlatt)
{
    TQorLayout* L = FOldLayout;
    AnderesBlatt = false;
    if (!L || !FEtiBlatt)
        return;
    // The caller clears the old document first, so no field outlives the pages it lies on.
    if (OnBeforeApply)
        OnBeforeApply();
    if (FNeu)
        L->SetDefault();
    else if (TUndoRedo* Undo = this->Undo())
        Undo->AddUndoLayout(QStringLiteral("Angaben zum Etikettenblatt wurden verändert"), L, true);

    // Compares the contents, not the pointers, so an equal sheet from elsewhere does not count as
    // a change. It must run before the assignment of FEtikettenBlatt below, after which both sides
    // would be the same.
    AnderesBlatt = !L->FEtikettenBlatt || !L->FEtikettenBlatt->SindGleich(*FEtiBlatt);

    // A favourite that is used moves to the front. For other sheets the user is offered a new
    // favourite, but only if the layout is new or the sheet really changed, not on each
    // confirmation.
    if (TFavoritenPool* Fav = FavoritenPool()) {
        if (FFavorit)
            Fav->MoveToFirst(FFavorit);
        else if (FNeu || AnderesBlatt) {
            FavoritAbfragen();
        }
    }

    // Tilting changes the arrangement and so counts as another sheet. It is tested after the
    // favourites, so that tilting alone does not bring up the question about adding one, and
    // before the new value is stored.
    if (CBBlattKippen->isChecked() != L->FBlattKippen)
        AnderesBlatt = true;

    L->FEtikettenBlatt = FEtiBlatt;
    L->SetFontInfo(*FFontInfo);
    L->FBlattKippen = CBBlattKippen->isChecked();
    L->FLetzteReihe = CBLetzteReihe->isChecked();
    L->FUnbedruckbar = float(FILetzteReihe->Value());
    // Back to tenths of a millimetre: 1.5 in the field is stored as 15.
    L->FFuellZugabe = float(FIZugabe->Value() * 10.0);
    L->FDruDatOffsetT = IITage->Value();
    L->FDruDatOffsetW = IIWochen->Value();
    L->FDruDatOffsetM = IIMonate->Value();
    L->FDruDatOffsetJ = IIJahre->Value();
    // Only the second entry means a print run with changing contents; the first one, or no
    // selection, gives equal contents.
    L->FDruckArt = CBDruckArt->currentIndex() == 1 ? daSeriendruck : daGleich;
    L->FDrucker = CBDrucker->currentText();
    L->FDruSchnittMarken = BtnSchnittM->Down();
    L->FDruSchnittLinien = BtnSchnittL->Down();
    L->FDruLinienDicke = float(FIDicke->Value() * 10.0);
    L->FDruLinienFarbe = CBFarbe->GetGPColor();
    L->FDruDatQuelle = RBDruDatFestDatum->isChecked() ? ddqFestDatum
                       : RBDruDatOffset->isChecked()  ? ddqOffset
                                                      : ddqTagesdatum;
    // Stored whatever source is chosen, like the four offsets above, so the next opening of the
    // dialog shows the same values.
    L->FDruDatFest = DateToDateTime(DTPFestdatum->date());
    for (int32_t I = 0; I < 4; ++I) {
        const size_t U = size_t(I);
        L->SetStartWert(I, IIStartwert[U]->Value());
        L->SetEndWert(I, IIEndwert[U]->Value());
        L->SetSchrittweite(I, IISchrittweite[U]->Value());
        L->SetAktStand(I, IIAktStand[U]->Value());
        L->SetWertSpeichern(I, CBSpeichern[U]->isChecked());
    }
    L->FAnzKopien = IIAnzKopien->Value();

    // Comes after the assignments because it works on the layout with its new sheet and tilt. If
    // neither changed, the existing labels are left alone.
    if (FNeu || AnderesBlatt)
        L->SetEtikett(FNeu);
    // Runs last among the changes to the layout, once the new counter values are stored, so the
    // document's print settings receive the current ones.
    L->SetAktZaehler(TQorDocument::Of(L).DruckEinstellungen().Zaehler);
    TQorDocument::Of(L).SetGeaendert(true);
}
