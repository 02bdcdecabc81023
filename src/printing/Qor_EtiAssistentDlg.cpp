/*
 * Runs a four-step dialog that narrows a catalogue of label sheets down to one by paper, label
 * shape, columns and rows, and label size. The choices collect in FAuswInfo; each step fills its
 * list with the catalogue sheets that match them, so a choice must be stored there before the next
 * list is filled. The Fill methods build the lists, the Nimm methods take over the selected row,
 * and ZeigeSchritt switches the page, the status panel and the buttons. FBlatt points to the sheet
 * given or picked, and while FAuswInfo still equals it, moving forward keeps the lists as they
 * are. Execute turns the dialog's result into a catalogue sheet or a new one.
 */
#include "printing/Qor_EtiAssistentDlg.h"

#include "document/EtikettenBlatt.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusText.h"
#include "printing/DialogHelpers.h"
#include "printing/EtikettenPool.h"
#include "printing/Preview.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// ZeigeSchritt indexes this with int(TStatus), so the entries must stay in step order: format,
// shape, distribution, sizes.
constexpr int32_t HilfeSchritt[4] = {HelpCtx::AssiFormat, HelpCtx::AssiEtiTyp, HelpCtx::AssiVerteilung,
                                     HelpCtx::AssiMasse};

// Holds the shared dialog in a local static, empty until Instance fills it. FreeInstance empties
// it again, after which the next Instance builds a fresh dialog, so pointers from earlier Instance
// calls must not be kept across it.
std::unique_ptr<TDlgEtiAssistent>& TheInstance()
{
    static std::unique_ptr<TDlgEtiAssistent> Instance;
    return Instance;
}

// ---------------------------------------------------------------- catalogue queries

// The distinct values of the matching sheets, ascending, into the list.
void FillWerte(QListWidget* Liste, const TEtikettenPool* Katalog, const TEtikettenBlatt& Auswahl,
               bool (*Passt)(const TEtikettenBlatt&, const TEtikettenBlatt&),
               int32_t (*Wert)(const TEtikettenBlatt&), QString (*Text)(int32_t))
{
    // Passt decides which sheets count, compared with the choices in Auswahl, and Wert takes the
    // number out of each. Without a catalogue the vector stays empty and the list is just cleared.
    // Three matching sheets with 3, 2 and 3 columns give the entries 2 and 3.
    std::vector<int32_t> Werte;
    if (Katalog)
        for (int32_t I = 0; I < Katalog->Count(); ++I) {
            const TEtikettenBlatt* B = Katalog->Items(I);
            if (B && Passt(*B, Auswahl) && std::find(Werte.begin(), Werte.end(), Wert(*B)) == Werte.end())
                Werte.push_back(Wert(*B));
        }
    std::sort(Werte.begin(), Werte.end());
    Liste->clear();
    for (const int32_t W : Werte) {
        auto* Item = new QListWidgetItem(Text(W), Liste);
        // The raw number goes into DatenRolle beside the caption, so ListenWert never has to parse
        // the displayed text.
        Item->setData(DatenRolle, W);
    }
}

// Index must be an existing row: item() gives null for any other, and that is not checked here.
// Callers test currentRow or HatAuswahl first.
int32_t ListenWert(const QListWidget* Liste, int32_t Index)
{
    return Liste->item(Index)->data(DatenRolle).toInt();
}

// The counterpart of FillMasse, which stores the sheet as void*; both casts must name the same
// type. The sheet belongs to the catalogue, the list holds a bare pointer, so Index must be valid
// and the sheet must outlive the entry.
TEtikettenBlatt* ListenBlatt(const QListWidget* Liste, int32_t Index)
{
    return static_cast<TEtikettenBlatt*>(Liste->item(Index)->data(DatenRolle).value<void*>());
}

// Selects the entry with the value; none when it is missing.
bool WaehleWert(QListWidget* Liste, int32_t Wert)
{
    // setCurrentRow does not emit itemClicked, so the choice is merely shown. A caller that also
    // wants it in FAuswInfo calls the matching Nimm method when this returns true.
    for (int32_t I = 0; I < Liste->count(); ++I)
        if (ListenWert(Liste, I) == Wert) {
            Liste->setCurrentRow(I);
            return true;
        }
    Liste->setCurrentRow(-1);
    Liste->clearSelection();
    return false;
}

// Asks for a current row and a selection, since a list view can have one without the other. A true
// result also means that currentRow() is a valid index for ListenWert and ListenBlatt.
bool HatAuswahl(const QListWidget* Liste)
{
    return Liste->currentRow() >= 0 && !Liste->selectedItems().isEmpty();
}

// Makes a button whose click does not end the dialog by a modal result of its own. ModalResult is
// set to 0 after SetKind, so a result that came with the kind cannot survive; the connected
// handlers call done() where the dialog shall close. An empty Caption leaves the caption as
// SetKind left it.
TImgButton* NewButtonKeepOpen(QWidget* Parent, TImgButtonKind Kind, const QString& Caption, int X, int Y,
                              int W)
{
    auto* Btn = new TImgButton(Parent);
    Btn->SetKind(Kind);
    if (!Caption.isEmpty())
        Btn->SetCaption(Caption);
    Btn->ModalResult = 0;
    Btn->setGeometry(X, Y, W, 27);
    return Btn;
}

// Sheet measures are kept in tenths of a millimetre: 385 is shown as 38.5 mm with two decimals.
QString MmZahl(float Zehntel)
{
    return Format("%.2f", {double(Zehntel) / 10});
}

// The size list: "B:", width and height right-aligned to the measured columns.
class TMasseDelegate : public QStyledItemDelegate
{
public:
    // Spalten is kept as a pointer and read at each painting, so the dialog may fill the widths
    // after creating the delegate. The array must live as long as the delegate, which is a child
    // of the dialog.
    TMasseDelegate(TDlgEtiAssistent* Dlg, const std::array<int32_t, 3>* Spalten)
        : QStyledItemDelegate(Dlg), FDlg(Dlg), FSpalten(Spalten)
    {}

    void paint(QPainter* P, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        QStyleOptionViewItem O = Option;
        initStyleOption(&O, Index);
        // With the text removed from this copy, the style draws just the background and the
        // selection; the measures are then drawn over it in columns.
        O.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &O, P, O.widget);
        const auto* Blatt = static_cast<const TEtikettenBlatt*>(Index.data(DatenRolle).value<void*>());
        // An entry without a sheet in its role keeps the plain background.
        if (!Blatt)
            return;
        P->save();
        P->setPen(
            O.palette.color(O.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect R = O.rect.adjusted(2, 0, -2, 0);
        const int32_t Anzahl = Index.model()->rowCount();
        const TEtikettenInfo& E = *Blatt->FEtikett1;
        const auto Links = [&](const QString& T) { P->drawText(R, Qt::AlignLeft | Qt::AlignVCenter, T); };
        // Each box starts at the left edge of the row and the text is pushed to its right end. The
        // widths are therefore distances from that edge, not widths of single columns: the one for
        // the height includes the one for the width.
        const auto Rechts = [&](const QString& T, int32_t Breite) {
            P->drawText(QRect(R.left(), R.top(), Breite, R.height()), Qt::AlignRight | Qt::AlignVCenter, T);
        };
        // A single entry has nothing to line up with and is drawn as one left-aligned text.
        if (Anzahl < 2) {
            Links(FDlg->MasseText(Index.row()));
        } else if (IstDurchmesserTyp(Blatt->FEtikettenTyp)) {
            Links(QStringLiteral("Ø"));
            Rechts(Format("%.2f mm", {double(E.FBreite) / 10}), (*FSpalten)[2]);
        } else {
            Links(QStringLiteral("B:"));
            Rechts(Format("%.2f mm × H:", {double(E.FBreite) / 10}), (*FSpalten)[0]);
            Rechts(Format("%.2f mm", {double(E.FHoehe) / 10}), (*FSpalten)[1]);
        }
        P->restore();
    }

private:
    TDlgEtiAssistent* FDlg;
    const std::array<int32_t, 3>* FSpalten;
};

} // namespace

// ---------------------------------------------------------------- form

TDlgEtiAssistent::TDlgEtiAssistent(TEtikettenPool* Katalog, QWidget* Parent)
    : QDialog(Parent), FKatalog(Katalog), FAuswInfo(std::make_unique<TEtikettenBlatt>())
{
    CreateControls();
}

TDlgEtiAssistent::~TDlgEtiAssistent() = default;

TDlgEtiAssistent* TDlgEtiAssistent::Instance()
{
    if (!TheInstance())
        TheInstance() = std::make_unique<TDlgEtiAssistent>();
    return TheInstance().get();
}

void TDlgEtiAssistent::FreeInstance()
{
    TheInstance().reset();
}

// Looked up at each call: a catalogue given to the constructor wins, else the program's pool as it
// is at that moment. The result can be null, which the Fill methods and Start treat as an empty
// catalogue.
TEtikettenPool* TDlgEtiAssistent::Katalog() const
{
    return FKatalog ? FKatalog : EtikettenPool();
}

void TDlgEtiAssistent::CreateControls()
{
    setObjectName(QStringLiteral("DlgEtiAssistent"));
    setWindowTitle(QStringLiteral("Assistent zur Auswahl des Etikettenblattes:"));
    setFixedSize(720, 400);

    // Status panel with the four steps.
    PnStatus = new TPelPanel(this);
    PnStatus->setObjectName(QStringLiteral("PnStatus"));
    PnStatus->setGeometry(8, 8, 180, 340);
    const char* Schritte[4] = {"Blattformat", "Etikettentyp", "Etiketten-Verteilung", "Maße des Etiketts"};
    // The labels lie 64 pixels apart, which leaves room for the summary text of each finished step
    // 20 pixels below its title. Their index is the TStatus value that ZeigeSchritt compares with.
    for (int I = 0; I < 4; ++I)
        LbSchritte[size_t(I)] = NewLabel(PnStatus, QString::fromUtf8(Schritte[I]), 10, 12 + I * 64, 165);
    TxtFormat = NewLabel(PnStatus, QString(), 18, 32, 160, 30);
    TxtEtikettenTyp = NewLabel(PnStatus, QString(), 18, 96, 160, 30);
    TxtVerteilung = NewLabel(PnStatus, QString(), 18, 160, 160, 30);
    for (QLabel* L : {TxtFormat, TxtEtikettenTyp, TxtVerteilung}) {
        L->setWordWrap(true);
        L->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        L->hide();
    }
    // "&Neues Layout": the caller defines a new sheet from the choices made so far.
    BtnNeu = NewButtonKeepOpen(PnStatus, bkCustom, QStringLiteral("&Neues Layout"), 10, 300, 160);
    BtnNeu->setObjectName(QStringLiteral("BtnNeu"));
    // bkOK stands for "define a new sheet" and bkYes, sent by the last step, for "use the one
    // picked"; Execute tells the two apart by this result.
    QObject::connect(BtnNeu, &QPushButton::clicked, this, [this] { done(KindModalResult(bkOK)); });
    TxtFormat->setObjectName(QStringLiteral("TxtFormat"));
    TxtEtikettenTyp->setObjectName(QStringLiteral("TxtEtikettenTyp"));
    TxtVerteilung->setObjectName(QStringLiteral("TxtVerteilung"));

    // ZeigeSchritt selects the page by int(TStatus), so the four addWidget calls below must keep
    // the order of the steps.
    PCSchritte = new QStackedWidget(this);
    PCSchritte->setObjectName(QStringLiteral("PCSchritte"));
    PCSchritte->setGeometry(196, 8, 300, 340);

    // Step 1: format and orientation.
    TSFormat = new QWidget(PCSchritte);
    TSFormat->setObjectName(QStringLiteral("TSFormat"));
    NewLabel(TSFormat, QStringLiteral("Wählen Sie zunächst das Format des kompletten"), 4, 4, 292);
    NewLabel(TSFormat, QStringLiteral("Etikettenblattes aus:"), 4, 20, 292);
    const auto Radio = [this](const QString& Text, const char* Name, int Y) {
        auto* RB = new TMyRadioButton(TSFormat);
        RB->setText(Text);
        RB->setObjectName(QString::fromUtf8(Name));
        // As wide as its caption, so that a click anywhere on it checks it.
        RB->setGeometry(16, Y, RB->sizeHint().width(), 20);
        return RB;
    };
    RBDINA4 = Radio(QStringLiteral("DIN A4"), "RBDINA4", 50);
    RBDINA5 = Radio(QStringLiteral("DIN A5"), "RBDINA5", 76);
    RBFrei = Radio(QStringLiteral("Anderes Format:"), "RBFrei", 102);
    CBFormatFrei = new QComboBox(TSFormat);
    CBFormatFrei->setObjectName(QStringLiteral("CBFormatFrei"));
    CBFormatFrei->setGeometry(36, 126, 180, 22);
    CBFormatFrei->setEnabled(false);
    RBEndlos = Radio(QStringLiteral("Endlos-Etiketten"), "RBEndlos", 156);
    RBDINA4->setChecked(true);
    NewLabel(TSFormat, QStringLiteral("Ausrichtung:"), 16, 200);
    CBAusrichtung = new QComboBox(TSFormat);
    CBAusrichtung->setObjectName(QStringLiteral("CBAusrichtung"));
    CBAusrichtung->addItems({QStringLiteral("Hochformat"), QStringLiteral("Querformat")});
    CBAusrichtung->setGeometry(16, 220, 180, 22);
    // clicked and activated come from the user, not from setChecked or setCurrentIndex. Start can
    // therefore preset these controls without FormatGewaehlt overwriting the sheet size it has
    // just copied into FAuswInfo.
    for (TMyRadioButton* RB : {RBDINA4, RBDINA5, RBEndlos})
        QObject::connect(RB, &QRadioButton::clicked, this, [this] { FormatGewaehlt(); });
    QObject::connect(RBFrei, &QRadioButton::clicked, this, [this] { FormatGewaehlt(); });
    QObject::connect(CBFormatFrei, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { FreiGewaehlt(); });
    QObject::connect(CBAusrichtung, qOverload<int>(&QComboBox::activated), this,
                     [this](int) { AusrichtungGewaehlt(); });
    PCSchritte->addWidget(TSFormat);

    // Step 2: shape.
    TSEtikettenTyp = new QWidget(PCSchritte);
    TSEtikettenTyp->setObjectName(QStringLiteral("TSEtikettenTyp"));
    NewLabel(TSEtikettenTyp, QStringLiteral("Wählen Sie nun die Form des einzelnen Etikettes aus:"), 4, 4,
             296);
    LBEtikettenTypen = new QListWidget(TSEtikettenTyp);
    LBEtikettenTypen->setObjectName(QStringLiteral("LBEtikettenTypen"));
    LBEtikettenTypen->setGeometry(4, 30, 292, 300);
    // itemClicked is likewise not emitted when code moves the current row; wherever a row is
    // preselected, the Nimm method is called explicitly.
    QObject::connect(LBEtikettenTypen, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem*) { NimmTyp(); });
    PCSchritte->addWidget(TSEtikettenTyp);

    // Step 3: columns and rows.
    TSEtiVerteilung = new QWidget(PCSchritte);
    TSEtiVerteilung->setObjectName(QStringLiteral("TSEtiVerteilung"));
    NewLabel(TSEtiVerteilung, QStringLiteral("Wählen Sie nun aus, wie die einzelnen"), 4, 4, 292);
    NewLabel(TSEtiVerteilung, QStringLiteral("Etiketten auf dem Blatt verteilt sind:"), 4, 20, 292);
    NewLabel(TSEtiVerteilung, QStringLiteral("Spalten:"), 4, 48);
    NewLabel(TSEtiVerteilung, QStringLiteral("Reihen:"), 152, 48);
    LBSpalten = new QListWidget(TSEtiVerteilung);
    LBSpalten->setObjectName(QStringLiteral("LBSpalten"));
    LBSpalten->setGeometry(4, 68, 140, 262);
    LBReihen = new QListWidget(TSEtiVerteilung);
    LBReihen->setObjectName(QStringLiteral("LBReihen"));
    LBReihen->setGeometry(152, 68, 140, 262);
    QObject::connect(LBSpalten, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { NimmSpalten(); });
    QObject::connect(LBReihen, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { NimmReihen(); });
    PCSchritte->addWidget(TSEtiVerteilung);

    // Step 4: sizes.
    TSEtiMasse = new QWidget(PCSchritte);
    TSEtiMasse->setObjectName(QStringLiteral("TSEtiMaße"));
    NewLabel(TSEtiMasse, QStringLiteral("Wählen Sie zum Abschluss die Maße"), 4, 4, 292);
    NewLabel(TSEtiMasse, QStringLiteral("des einzelnen Etiketts aus:"), 4, 20, 292);
    LBEtikettenMasse = new QListWidget(TSEtiMasse);
    LBEtikettenMasse->setObjectName(QStringLiteral("LBEtikettenMaße"));
    LBEtikettenMasse->setGeometry(4, 42, 292, 150);
    // The view does not take ownership of a delegate; this one is deleted as a child of the
    // dialog. FSpaltenBreiten gets its values at the end of this method, before anything is
    // painted.
    LBEtikettenMasse->setItemDelegate(new TMasseDelegate(this, &FSpaltenBreiten));
    QObject::connect(LBEtikettenMasse, &QListWidget::itemClicked, this,
                     [this](QListWidgetItem*) { NimmMasse(); });
    auto* GB = new TPelGroupBox(TSEtiMasse);
    GB->setTitle(QStringLiteral("Zusätzliche Informationen:"));
    GB->setGeometry(4, 198, 292, 136);
    GBZusInfos = GB;
    GBZusInfos->setObjectName(QStringLiteral("GBZusInfos"));
    // Builds one line of caption, value and unit and returns the value label, which ZeigeZusInfos
    // fills later.
    const auto Info = [GB](const QString& Text, int X, int Y) {
        NewLabel(GB, Text, X, Y);
        QLabel* Wert = NewLabel(GB, QString(), X + 84, Y, 44);
        Wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        NewLabel(GB, QStringLiteral("mm"), X + 130, Y);
        return Wert;
    };
    TxtRandL = Info(QStringLiteral("Rand links:"), 8, 22);
    TxtRandO = Info(QStringLiteral("Rand oben:"), 8, 42);
    TxtHAbst = Info(QStringLiteral("Horiz. Abstand:"), 8, 62);
    TxtVAbst = Info(QStringLiteral("Vert. Abstand:"), 8, 82);
    // ZeigeZusInfos picks these pages by widget, not by index, so unlike the step pages their
    // order is free.
    PCZusInfos = new QStackedWidget(GB);
    PCZusInfos->setGeometry(4, 100, 284, 32);
    TSRund = new QWidget(PCZusInfos);
    LbInnenkreis = NewLabel(TSRund, QStringLiteral("Ø Innenkreis:"), 4, 0);
    TxtInnenkreis = NewLabel(TSRund, QString(), 88, 0, 44);
    TxtInnenkreis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbInnenkreisMM = NewLabel(TSRund, QStringLiteral("mm"), 134, 0);
    NewLabel(TSRund, QStringLiteral("Versatz:"), 4, 16);
    TxtVersatz = NewLabel(TSRund, QString(), 88, 16, 180);
    PCZusInfos->addWidget(TSRund);
    TSOrdner = new QWidget(PCZusInfos);
    NewLabel(TSOrdner, QStringLiteral("Lage Griffloch:"), 4, 0);
    TxtGriffloch = NewLabel(TSOrdner, QString(), 88, 0, 44);
    TxtGriffloch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewLabel(TSOrdner, QStringLiteral("mm"), 134, 0);
    PCZusInfos->addWidget(TSOrdner);
    for (auto [L, N] : {std::pair{TxtRandL, "TxtRandL"},
                        {TxtRandO, "TxtRandO"},
                        {TxtHAbst, "TxtHAbst"},
                        {TxtVAbst, "TxtVAbst"},
                        {TxtInnenkreis, "TxtInnenkreis"},
                        {TxtVersatz, "TxtVersatz"},
                        {TxtGriffloch, "TxtGriffloch"}})
        L->setObjectName(QString::fromUtf8(N));
    PCSchritte->addWidget(TSEtiMasse);

    Preview = new TPreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(504, 8, 208, 340);
    Preview->SetPrintScale(10);
    Preview->SetPrinterPage(false);
    Preview->SetShowPrintRect(false);
    Preview->SetZoom(100);
    Preview->OnPaint = [this](QObject*) { PreviewPaint(); };

    BtnHilfe = NewButtonKeepOpen(this, bkHelp, QStringLiteral("Hilfe"), 8, 362, 100);
    BtnZurueck = NewButtonKeepOpen(this, bkCustom, QStringLiteral("Zurück"), 356, 362, 110);
    BtnWeiter = NewButtonKeepOpen(this, bkCustom, QStringLiteral("Weiter"), 474, 362, 110);
    BtnAbbruch = NewButtonKeepOpen(this, bkCancel, QStringLiteral("Abbrechen"), 592, 362, 120);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    BtnZurueck->setObjectName(QStringLiteral("BtnZurueck"));
    BtnWeiter->setObjectName(QStringLiteral("BtnWeiter"));
    BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
    BtnWeiter->SetDefault(true);
    // The property is read at the time of the click, so the help shown is that of the step
    // ZeigeSchritt set last.
    QObject::connect(BtnHilfe, &QPushButton::clicked, this,
                     [this] { HelpSystem().HelpContext(property("HelpContext").toInt()); });
    QObject::connect(BtnZurueck, &QPushButton::clicked, this, [this] { BtnZurueckClick(); });
    QObject::connect(BtnWeiter, &QPushButton::clicked, this, [this] { BtnWeiterClick(); });
    QObject::connect(BtnAbbruch, &QPushButton::clicked, this, [this] { done(KindModalResult(bkCancel)); });

    // Sample texts with three digits before the decimal point set the columns, measured in the
    // dialog's font. The second value is the right edge of the height column, counted from the
    // row's left edge: if the samples measure 100 and 60 pixels, it is 160. The third serves the
    // shapes with a diameter.
    const QFontMetrics FM(font());
    const int32_t Breite1 = FM.horizontalAdvance(QStringLiteral("B: 000,00 mm × H:"));
    FSpaltenBreiten = {Breite1, Breite1 + FM.horizontalAdvance(QStringLiteral(" 000,00 mm")),
                       FM.horizontalAdvance(QStringLiteral("Ø 000,00 mm"))};
}

// ---------------------------------------------------------------- running

int32_t TDlgEtiAssistent::Execute(TEtikettenBlatt*& EtikettenBlatt)
{
    // Drops a new sheet that was not collected after an earlier run, so that it cannot be taken
    // for the result of this one.
    FNeuesBlatt.reset();
    Start(EtikettenBlatt);
    const int32_t Result = exec();
    if (Result == KindModalResult(bkYes) && FBlatt) {
        EtikettenBlatt = FBlatt;
    } else if (Result == KindModalResult(bkOK)) {
        // Built from the collected choices, not from FBlatt: a size clicked in the last step does
        // not enter FAuswInfo.
        FNeuesBlatt = std::make_unique<TEtikettenBlatt>(FAuswInfo.get(), false);
    }
    return Result;
}

// Hands the new sheet over to the caller. It is null unless the last Execute ended with bkOK, and
// null again on a second call.
std::unique_ptr<TEtikettenBlatt> TDlgEtiAssistent::TakeNeuesBlatt()
{
    return std::move(FNeuesBlatt);
}

// Resets the controls and replays the given sheet through all four lists, so that the user can
// step through with everything preselected. FBlatt must be set before the replay, since
// NimmSpalten asks NochGleich whether to restore the row count.
void TDlgEtiAssistent::Start(TEtikettenBlatt* Blatt)
{
    FUpdating = true;
    FBlatt = Blatt;
    CBFormatFrei->clear();
    CBFormatFrei->setEnabled(false);
    TStringList Formate;
    if (const TEtikettenPool* K = Katalog())
        K->FillBlattFormate(&Formate);
    // Objects carries a packed number here, not an address: width times 10000 plus height.
    // FreiGewaehlt takes it apart again.
    for (int32_t I = 0; I < Formate.Count(); ++I)
        CBFormatFrei->addItem(Formate.Strings(I), qint64(reinterpret_cast<intptr_t>(Formate.Objects(I))));
    // Without other formats in the catalogue this choice would lead to an empty box, so it cannot
    // be chosen.
    RBFrei->setEnabled(CBFormatFrei->count() > 0);
    if (CBFormatFrei->count() > 0)
        CBFormatFrei->setCurrentIndex(0);
    for (QListWidget* L : {LBEtikettenTypen, LBSpalten, LBReihen, LBEtikettenMasse})
        L->clear();
    GBZusInfos->hide();

    if (Blatt) {
        // A copy, so that the choices made in the dialog do not change the caller's sheet.
        FAuswInfo->Assign(*Blatt);
        switch (Blatt->FBlattFormat) {
        case -1:
            RBEndlos->setChecked(true);
            break;
        case 0:
            RBFrei->setChecked(true);
            CBFormatFrei->setEnabled(true);
            break;
        case 2:
            RBDINA5->setChecked(true);
            break;
        default:
            RBDINA4->setChecked(true);
            break;
        }
        // The order matters: each list is filtered by what FAuswInfo holds, and NimmSpalten fills
        // the rows itself. A value missing from the catalogue leaves its list without a selection,
        // and the user must choose there.
        FillTypen();
        if (WaehleWert(LBEtikettenTypen, int32_t(Blatt->FEtikettenTyp)))
            NimmTyp();
        FillSpalten();
        if (WaehleWert(LBSpalten, Blatt->FEtikett1->FSpalten))
            NimmSpalten();
        FillMasse();
        for (int32_t I = 0; I < LBEtikettenMasse->count(); ++I) {
            const TEtikettenBlatt* B = ListenBlatt(LBEtikettenMasse, I);
            // The caller may pass a sheet of its own that merely equals a catalogue entry.
            // NimmMasse then moves FBlatt to the catalogue's sheet. If nothing matches, FBlatt
            // remains the caller's and no size is selected.
            if (B == Blatt || B->SindGleich(*Blatt)) {
                LBEtikettenMasse->setCurrentRow(I);
                NimmMasse();
                break;
            }
        }
    } else {
        // Without a sheet the dialog starts with DIN A4 upright, 2100 by 2970 tenths of a
        // millimetre, and rectangular labels. The lists stay empty until "Weiter" fills them.
        FAuswInfo->SetDefault();
        FAuswInfo->FBlattFormat = 1;
        FAuswInfo->FBlattBreite = 2100;
        FAuswInfo->FBlattHoehe = 2970;
        FAuswInfo->FAusrichtung = ba_Hoch;
        FAuswInfo->SetEtikettenTyp(etRechteck1);
        RBDINA4->setChecked(true);
    }
    CBAusrichtung->setCurrentIndex(FAuswInfo->FAusrichtung == ba_Quer ? 1 : 0);
    CBAusrichtung->setEnabled(true);
    UpdatePreviewSize();
    FUpdating = false;
    ZeigeSchritt(sFormat);
}

// True while the choices still match the sheet given or picked. BtnWeiterClick then leaves the
// next list and its selection alone instead of refilling it. Without such a sheet this is false,
// and the lists are refilled at each step forward.
bool TDlgEtiAssistent::NochGleich() const
{
    return FBlatt && FAuswInfo->SindGleich(*FBlatt);
}

// Makes Status the current step. It must run after the list of that step is filled and
// preselected, because UpdateWeiter and the preview read the selections.
void TDlgEtiAssistent::ZeigeSchritt(TStatus Status)
{
    FStatus = Status;
    for (int I = 0; I < 4; ++I) {
        QLabel* L = LbSchritte[size_t(I)];
        QFont F = L->font();
        F.setBold(I == int(Status));
        L->setFont(F);
        QPalette P = L->palette();
        // Finished steps turn green; the others get the dialog's own text colour back, which
        // matters after going back.
        P.setColor(QPalette::WindowText,
                   I < int(Status) ? QColor(0, 128, 0) : palette().color(QPalette::WindowText));
        L->setPalette(P);
    }
    PCSchritte->setCurrentIndex(int(Status));
    setProperty("HelpContext", HilfeSchritt[int(Status)]);
    BtnZurueck->setEnabled(Status > sFormat);
    BtnWeiter->SetCaption(Status == sEtiMasse ? QStringLiteral("Verwenden") : QStringLiteral("Weiter"));
    // Each case writes the summary of the step just finished from FAuswInfo and hides the one that
    // is open again. This relies on moving one step at a time: the shape step does not hide
    // TxtVerteilung, because it is reached from steps where that is already hidden. A direct jump
    // back from the sizes would leave it standing.
    switch (Status) {
    case sFormat:
        TxtFormat->hide();
        TxtEtikettenTyp->hide();
        TxtVerteilung->hide();
        break;
    case sEtiTyp:
        TxtFormat->setText(FAuswInfo->BlattBezeichnung(false));
        TxtFormat->show();
        TxtEtikettenTyp->hide();
        break;
    case sVerteilung:
        TxtEtikettenTyp->setText(FAuswInfo->ArtName());
        TxtEtikettenTyp->show();
        TxtVerteilung->hide();
        break;
    case sEtiMasse:
        TxtVerteilung->setText(FAuswInfo->Verteilung(false));
        TxtVerteilung->show();
        break;
    }
    UpdateWeiter();
    Preview->Invalidate();
}

// The format step always has a valid choice; the others need a selection, and the distribution
// needs both columns and rows. To be called after each change of a selection.
void TDlgEtiAssistent::UpdateWeiter()
{
    bool An = true;
    switch (FStatus) {
    case sFormat:
        break;
    case sEtiTyp:
        An = HatAuswahl(LBEtikettenTypen);
        break;
    case sVerteilung:
        An = HatAuswahl(LBSpalten) && HatAuswahl(LBReihen);
        break;
    case sEtiMasse:
        An = HatAuswahl(LBEtikettenMasse);
        break;
    }
    BtnWeiter->setEnabled(An);
}

// Prepares the next step's list before showing it. The list is rebuilt when the choices no longer
// match FBlatt, and a single entry is selected and taken at once, so the user can simply go on.
// The last step ends the dialog with bkYes.
void TDlgEtiAssistent::BtnWeiterClick()
{
    if (!BtnWeiter->isEnabled())
        return;
    switch (FStatus) {
    case sFormat:
        if (!NochGleich()) {
            FillTypen();
            if (LBEtikettenTypen->count() == 1) {
                LBEtikettenTypen->setCurrentRow(0);
                NimmTyp();
            }
        }
        ZeigeSchritt(sEtiTyp);
        break;
    case sEtiTyp:
        if (!NochGleich()) {
            FillSpalten();
            if (LBSpalten->count() == 1) {
                LBSpalten->setCurrentRow(0);
                NimmSpalten();
            } else {
                // The rows depend on the column count, so without a chosen one the old entries no
                // longer apply. With a single column count NimmSpalten has filled them already.
                LBReihen->clear();
            }
        }
        ZeigeSchritt(sVerteilung);
        break;
    case sVerteilung:
        if (!NochGleich()) {
            FillMasse();
            if (LBEtikettenMasse->count() == 1) {
                LBEtikettenMasse->setCurrentRow(0);
                NimmMasse();
            } else {
                // The details belong to a selected size; they stay hidden until NimmMasse shows
                // them for the new selection.
                GBZusInfos->hide();
            }
        }
        ZeigeSchritt(sEtiMasse);
        break;
    case sEtiMasse:
        done(KindModalResult(bkYes));
        break;
    }
}

void TDlgEtiAssistent::BtnZurueckClick()
{
    // Going back leaves FAuswInfo and the lists untouched, so an unchanged choice can be confirmed
    // again.
    if (FStatus > sFormat)
        ZeigeSchritt(TStatus(int(FStatus) - 1));
}

// ---------------------------------------------------------------- step 1

void TDlgEtiAssistent::FormatGewaehlt()
{
    // Writes the format key and the sheet size in tenths of a millimetre: 1 is DIN A4, 2 is DIN
    // A5, 0 another format, -1 endless. Endless sets the key alone; width and height keep their
    // last values.
    if (RBDINA4->isChecked()) {
        FAuswInfo->FBlattFormat = 1;
        FAuswInfo->FBlattHoehe = 2970;
        FAuswInfo->FBlattBreite = 2100;
    } else if (RBDINA5->isChecked()) {
        FAuswInfo->FBlattFormat = 2;
        FAuswInfo->FBlattHoehe = 2100;
        FAuswInfo->FBlattBreite = 1480;
    } else if (RBFrei->isChecked()) {
        FAuswInfo->FBlattFormat = 0;
    } else if (RBEndlos->isChecked()) {
        FAuswInfo->FBlattFormat = -1;
    }
    CBFormatFrei->setEnabled(RBFrei->isChecked());
    // For another format the size comes from the entry shown in the box, even if the user has not
    // opened it.
    if (RBFrei->isChecked())
        FreiGewaehlt();
    CBAusrichtung->setEnabled(true);
    // The orientation is kept apart from the size: DIN A4 stays 2100 by 2970 upright and across.
    // The preview size is set after it because it depends on both.
    FAuswInfo->FAusrichtung = CBAusrichtung->currentIndex() == 1 ? ba_Quer : ba_Hoch;
    UpdatePreviewSize();
    Preview->Invalidate();
}

void TDlgEtiAssistent::FreiGewaehlt()
{
    // An empty box has no entry to read; the size then stays as it was.
    if (CBFormatFrei->currentIndex() < 0)
        return;
    // Undoes the packing of the catalogue's formats: 10501480 gives 1050 wide and 1480 high, that
    // is 105 by 148 mm. It works as long as the height is below 10000 tenths of a millimetre.
    const qint64 Daten = CBFormatFrei->currentData().toLongLong();
    FAuswInfo->FBlattBreite = int32_t(Daten / 10000);
    FAuswInfo->FBlattHoehe = int32_t(Daten % 10000);
    UpdatePreviewSize();
    Preview->Invalidate();
}

void TDlgEtiAssistent::AusrichtungGewaehlt()
{
    FAuswInfo->FAusrichtung = CBAusrichtung->currentIndex() == 1 ? ba_Quer : ba_Hoch;
    UpdatePreviewSize();
    Preview->Invalidate();
}

void TDlgEtiAssistent::UpdatePreviewSize()
{
    // The height is passed first, then the width, both in whole millimetres: 2970 becomes 297. In
    // the default rounding mode nearbyint takes halves to the even number, so 2105 becomes 210.
    Preview->SetUserSize(int32_t(std::nearbyint(FAuswInfo->AktBlattHoehe() / 10.0)),
                         int32_t(std::nearbyint(FAuswInfo->AktBlattBreite() / 10.0)));
}

// ---------------------------------------------------------------- lists

void TDlgEtiAssistent::FillTypen()
{
    FillWerte(
        LBEtikettenTypen, Katalog(), *FAuswInfo, &GleichesPapier,
        [](const TEtikettenBlatt& B) { return int32_t(B.FEtikettenTyp); },
        [](int32_t W) { return EtikettenTypText(TEtikettenTyp(W)); });
}

void TDlgEtiAssistent::FillSpalten()
{
    FillWerte(
        LBSpalten, Katalog(), *FAuswInfo, &GleicheForm,
        [](const TEtikettenBlatt& B) { return B.FEtikett1->FSpalten; },
        [](int32_t W) { return QString::number(W); });
}

void TDlgEtiAssistent::FillReihen()
{
    FillWerte(
        LBReihen, Katalog(), *FAuswInfo, &GleicheSpalten,
        [](const TEtikettenBlatt& B) { return B.FEtikett1->FReihen; },
        [](int32_t W) { return QString::number(W); });
}

void TDlgEtiAssistent::FillMasse()
{
    // Unlike the other lists, this one has an entry for each matching sheet, even where two have
    // the same label size, since they can differ in margins and gaps.
    std::vector<TEtikettenBlatt*> Blaetter;
    if (const TEtikettenPool* K = Katalog())
        for (int32_t I = 0; I < K->Count(); ++I)
            if (TEtikettenBlatt* B = K->Items(I); B && GleicheReihen(*B, *FAuswInfo))
                Blaetter.push_back(B);
    // A stable sort keeps sheets that compare equal in the order of the catalogue.
    std::stable_sort(Blaetter.begin(), Blaetter.end(), &KleinereMasse);
    LBEtikettenMasse->clear();
    for (TEtikettenBlatt* B : Blaetter) {
        auto* Item = new QListWidgetItem(LBEtikettenMasse);
        Item->setData(DatenRolle, QVariant::fromValue(static_cast<void*>(B)));
    }
    // MasseText reads the sheet back from the entry by its row, so the entries and their data must
    // be in place first.
    for (int32_t I = 0; I < LBEtikettenMasse->count(); ++I)
        LBEtikettenMasse->item(I)->setText(MasseText(I));
}

// The text of one size entry, empty for a row that does not exist. Shapes with a diameter have it
// in FBreite: 1170 is shown as a diameter of 117 mm.
QString TDlgEtiAssistent::MasseText(int32_t Index) const
{
    if (Index < 0 || Index >= LBEtikettenMasse->count())
        return {};
    const TEtikettenBlatt* B = ListenBlatt(LBEtikettenMasse, Index);
    const TEtikettenInfo& E = *B->FEtikett1;
    if (IstDurchmesserTyp(B->FEtikettenTyp))
        return Format("Ø %.2f mm", {double(E.FBreite) / 10});
    return Format("B: %.2f mm × H: %.2f mm", {double(E.FBreite) / 10, double(E.FHoehe) / 10});
}

// ---------------------------------------------------------------- taking a choice

void TDlgEtiAssistent::NimmTyp()
{
    // Also called after a preselection by code. With no current row the stored shape stays, and
    // the button and preview are still refreshed.
    const int32_t I = LBEtikettenTypen->currentRow();
    if (I >= 0)
        FAuswInfo->SetEtikettenTyp(TEtikettenTyp(ListenWert(LBEtikettenTypen, I)));
    UpdateWeiter();
    Preview->Invalidate();
}

void TDlgEtiAssistent::NimmSpalten()
{
    const int32_t I = LBSpalten->currentRow();
    if (I >= 0) {
        // Must be stored before FillReihen, which filters the sheets by it.
        FAuswInfo->FEtikett1->FSpalten = ListenWert(LBSpalten, I);
        FillReihen();
        // If the choices again match FBlatt, its row count is selected too. Otherwise a single
        // possible count is taken. With several, none is selected and FReihen keeps its old value,
        // but "Weiter" stays disabled until the user picks one.
        if (NochGleich()) {
            if (WaehleWert(LBReihen, FAuswInfo->FEtikett1->FReihen))
                NimmReihen();
        } else if (LBReihen->count() == 1) {
            LBReihen->setCurrentRow(0);
            NimmReihen();
        }
    }
    UpdateWeiter();
    Preview->Invalidate();
}

void TDlgEtiAssistent::NimmReihen()
{
    const int32_t I = LBReihen->currentRow();
    if (I >= 0)
        FAuswInfo->FEtikett1->FReihen = ListenWert(LBReihen, I);
    UpdateWeiter();
    Preview->Invalidate();
}

void TDlgEtiAssistent::NimmMasse()
{
    const int32_t I = LBEtikettenMasse->currentRow();
    if (I >= 0) {
        // From here on NochGleich compares with this sheet, and it is the one Execute returns on
        // bkYes. FAuswInfo is not changed.
        FBlatt = ListenBlatt(LBEtikettenMasse, I);
        ZeigeZusInfos();
    }
    UpdateWeiter();
    Preview->Invalidate();
}

void TDlgEtiAssistent::ZeigeZusInfos()
{
    if (!FBlatt)
        return;
    const TEtikettenInfo& E = *FBlatt->FEtikett1;
    TxtRandL->setText(MmZahl(E.FRandLinks));
    TxtRandO->setText(MmZahl(E.FRandOben));
    TxtHAbst->setText(MmZahl(E.FHorzAbst));
    TxtVAbst->setText(MmZahl(E.FVertAbst));
    const TEtikettenTyp Typ = FBlatt->FEtikettenTyp;
    // Circle, oval and CD share one page with the offset of every second column or row. The inner
    // circle on it applies to the CD alone, so its labels and unit are hidden for the other two.
    if (Typ == etKreis || Typ == etOval || Typ == etCD) {
        PCZusInfos->setCurrentWidget(TSRund);
        PCZusInfos->show();
        TxtVersatz->setText(E.FVersatz == etvSpalte   ? QStringLiteral("Jede 2. Spalte")
                            : E.FVersatz == etvReihen ? QStringLiteral("Jede 2. Reihe")
                                                      : QStringLiteral("Nein"));
        const bool CD = Typ == etCD;
        TxtInnenkreis->setText(CD ? MmZahl(E.FInnenKreis) : QString());
        TxtInnenkreis->setVisible(CD);
        LbInnenkreis->setVisible(CD);
        LbInnenkreisMM->setVisible(CD);
    } else if (Typ == etOrdner) {
        PCZusInfos->setCurrentWidget(TSOrdner);
        PCZusInfos->show();
        TxtGriffloch->setText(MmZahl(E.FGriffLoch));
    } else {
        // The remaining shapes have no extra values; the box then shows the margins and gaps
        // alone.
        PCZusInfos->hide();
    }
    GBZusInfos->show();
}

// ---------------------------------------------------------------- preview

void TDlgEtiAssistent::PreviewPaint()
{
    // Draws what is known so far: the format's name, then the label's outline, then the grid of
    // columns and rows, and at the end the whole sheet. The selections in the lists decide which,
    // limited by the current step, so going back shows the simpler picture again.
    TCanvas* Canvas = Preview->PaintCanvas();
    if (!Canvas)
        return;
    TMyGraphics G(Canvas, false, true);
    // The canvas maps sheet coordinates to the preview's pixels.
    const TRect Seite = Preview->PageRect();
    const float L = float(Seite.Left), T = float(Seite.Top);
    const float W = float(Seite.Width()), H = float(Seite.Height());

    const auto FormatText = [&] {
        QString Text;
        switch (FAuswInfo->FBlattFormat) {
        case -1:
            Text = QStringLiteral("Endlos");
            break;
        case 1:
            Text = QStringLiteral("DIN A4");
            break;
        case 2:
            Text = QStringLiteral("DIN A5");
            break;
        default:
            Text = Format("%d × %d", {int32_t(std::nearbyint(FAuswInfo->AktBlattBreite() / 10.0)),
                                      int32_t(std::nearbyint(FAuswInfo->AktBlattHoehe() / 10.0))});
            break;
        }
        const TGPFontFamily Familie(QStringLiteral("Arial"));
        // The font size is divided by the preview's scale, so a larger scale asks for a smaller
        // font: a scale of 2 gives 100. A scale of 0 or less is replaced by 1, which avoids a
        // division by zero.
        const double Scale = Preview->Scale() > 0 ? Preview->Scale() : 1;
        const TGPFont Schrift(&Familie, float(200 / Scale), FontStyleBold, UnitWorld);
        const TGPFont* Font = &Schrift;
        G.DrawStringCentered(Text, Font, 0xFF0000FF, TGPRectF{L, T, W, H}, 0);
    };
    const auto Umriss = [&] {
        // Fits a sample label of 10 to 6 into the page and centres it. On a page of 2100 by 2970
        // the long side is 0.9 * 2100 = 1890 and the short one 1134. Upright sheets get it lying,
        // sheets across get it standing.
        const float Lang = 0.9f * std::min(W, H);
        const float Kurz = 0.6f * Lang;
        const bool Quer = FAuswInfo->FAusrichtung == ba_Quer;
        const float RW = Quer ? Kurz : Lang;
        const float RH = Quer ? Lang : Kurz;
        FAuswInfo->FEtikett1->DrawOutline(&G, FAuswInfo->FEtikettenTyp,
                                          TGPRectF{L + (W - RW) / 2, T + (H - RH) / 2, RW, RH});
    };
    const auto Linien = [&] {
        SetSharedPen(0xFFFF0000, 5, DashStyleSolid);
        // Needs a current row in LBSpalten, as ListenWert does not check it; the calls below test
        // Spalten first.
        const int32_t Spalten = ListenWert(LBSpalten, LBSpalten->currentRow());
        // Draws one line more than there are columns, so both page edges are included: 3 columns
        // on a width of 2100 give lines at 0, 700, 1400 and 2100. A count of 0 draws nothing and
        // never reaches the division.
        for (int32_t I = 0; Spalten > 0 && I <= Spalten; ++I) {
            const float X = L + W * float(I) / float(Spalten);
            G.DrawLine(SharedPen, X, T, X, T + H);
        }
        // The rows may still be open while the columns are chosen; then the vertical lines stand
        // alone.
        if (HatAuswahl(LBReihen)) {
            const int32_t Reihen = ListenWert(LBReihen, LBReihen->currentRow());
            for (int32_t I = 0; Reihen > 0 && I <= Reihen; ++I) {
                const float Y = T + H * float(I) / float(Reihen);
                G.DrawLine(SharedPen, L, Y, L + W, Y);
            }
        }
    };

    const bool Typ = HatAuswahl(LBEtikettenTypen);
    const bool Spalten = HatAuswahl(LBSpalten);
    const bool Masse = HatAuswahl(LBEtikettenMasse);
    switch (FStatus) {
    case sFormat:
        FormatText();
        break;
    case sEtiTyp:
        Typ ? Umriss() : FormatText();
        break;
    case sVerteilung:
        // Falls back from the grid to the outline to the format name, taking the most detailed
        // picture the selections allow.
        Spalten ? Linien() : Typ ? Umriss() : FormatText();
        break;
    case sEtiMasse:
        // FBlatt alone is not enough: it can still be the caller's sheet or an earlier pick while
        // the refilled size list has no selection.
        if (Masse && FBlatt)
            FBlatt->DrawEtiketten(&G);
        else
            Spalten ? Linien() : Typ ? Umriss() : FormatText();
        break;
    }
}
