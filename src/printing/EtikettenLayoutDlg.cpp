/*
 * Edits one label sheet in a modal form: BlattLesen turns the sheet's tenths of a millimetre into
 * inputs in millimetres, and BlattSchreiben turns them back into a copy, FWerte, which Execute
 * assigns to the sheet after acceptance. Changed inputs pass through MassChanged or Aendern, which
 * set FGeaendert and repaint the preview; FLaden holds both back while the form is filled. In the
 * endless mode EndlosBreite and EndlosHoehe derive the page size from the labels. DrawLayout reads
 * the inputs and serves both the preview and the test print, and DrawBemassung adds the dimension
 * selected by FBemassung to the preview.
 */
#include "printing/EtikettenLayoutDlg.h"

#include "document/EtikettenBlatt.h"
#include "document/PrintTypes.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "foundation/widgets/RykCtrl.h"
#include "printing/DialogHelpers.h"
#include "printing/EtikettenPool.h"
#include "printing/PelPrinters.h"
#include "printing/Preview.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <cmath>

namespace {
// Answers of DlgDoppelt, counted from 1 in the order in which CreateControls adds its buttons.
// "Verwerfen", the second one, needs no constant because BtnUebernehmenClick treats every
// remaining answer as a rejection.
constexpr int32_t DoppeltAendern = 1;
constexpr int32_t DoppeltVerwenden = 3;
// Dynamic property that ties an input to its dimension. It is read again at each use, so
// UpdateTypFelder can give FIBreite1 another dimension while the form is open.
constexpr char BemassungTag[] = "Bemassung";

// Rounds to the nearest integer with halves away from zero: 635.5 becomes 636 and -0.5 becomes -1.
int32_t ElRund(double V)
{
    return int32_t(std::lround(V));
}

// Input for a number of columns or rows. The lower limit of 1 matters to BtnAutoGroesseClick,
// which divides by both counts.
TIntInput* NeuerIntInput(QWidget* Parent, const QByteArray& Name, int X, int Y)
{
    auto* Input = new TIntInput(Parent);
    Input->setObjectName(QString::fromLatin1(Name));
    Input->SetMin(1);
    Input->SetMax(MaxEtiSpaltenReihen);
    Input->setGeometry(X, Y, 80, 21);
    return Input;
}

// ModalResult is set to 0 after SetKind, so closing the form is left to the click handlers.
// BtnUebernehmenClick relies on that when it keeps the form open after a duplicate.
TImgButton* NeuerButton(QWidget* Parent, TImgButtonKind Kind, const QString& Caption, const char* Name, int X,
                        int Y, int W)
{
    auto* Btn = new TImgButton(Parent);
    Btn->SetKind(Kind);
    Btn->SetCaption(Caption);
    Btn->ModalResult = 0;
    Btn->setObjectName(QString::fromUtf8(Name));
    Btn->setGeometry(X, Y, W, 27);
    return Btn;
}

TMyRadioButton* NeuerRadio(QWidget* Parent, const QString& Caption, int X, int Y)
{
    auto* Btn = new TMyRadioButton(Parent);
    Btn->setText(Caption);
    Btn->setGeometry(X, Y, 120, 20);
    return Btn;
}

QPen RoterStift()
{
    QPen Pen(Qt::red);
    Pen.setWidth(1);
    return Pen;
}

// A dimension between two points on one line, arrow heads outward.
void DrawMassH(QPainter& P, double X1, double X2, double Y)
{
    // Ends that round to the same unit, as with a margin of 0, would put both arrow heads on one
    // point, so nothing is drawn.
    if (ElRund(X1) == ElRund(X2))
        return;
    HLinie(P, X1, X2, Y);
    Pfeilspitze(P, QPoint(ElRund(X1), ElRund(Y)), 0);
    Pfeilspitze(P, QPoint(ElRund(X2), ElRund(Y)), 1);
}

// Vertical counterpart of DrawMassH. Head 2 belongs to the upper end and head 3 to the lower one,
// so Y1 has to be the smaller value.
void DrawMassV(QPainter& P, double X, double Y1, double Y2)
{
    if (ElRund(Y1) == ElRund(Y2))
        return;
    VLinie(P, X, Y1, Y2);
    Pfeilspitze(P, QPoint(ElRund(X), ElRund(Y1)), 2);
    Pfeilspitze(P, QPoint(ElRund(X), ElRund(Y2)), 3);
}

// A gap between A and B with extension lines; too narrow a gap gets leaders and inward arrow heads.
void DrawAbstandH(QPainter& P, QPoint A, QPoint B)
{
    VLinieLen(P, A.x(), A.y() - 50, 100);
    VLinieLen(P, B.x(), B.y() - 50, 100);
    // Each head is 40 units long, so a gap of 120 units (12 mm) still leaves 40 units of plain
    // line between the two heads.
    if (B.x() - A.x() >= 120) {
        DrawMassH(P, A.x(), B.x(), A.y());
        return;
    }
    // The leaders run 100 units away from the gap on either side, and the heads are exchanged so
    // that their tips touch the extension lines from outside.
    HLinieLen(P, A.x(), A.y(), -100);
    HLinieLen(P, B.x(), B.y(), 100);
    Pfeilspitze(P, A, 1);
    Pfeilspitze(P, B, 0);
}

// Same rule as DrawAbstandH with the axes swapped: heads inside the gap from 120 units on,
// otherwise leaders above A and below B.
void DrawAbstandV(QPainter& P, QPoint A, QPoint B)
{
    HLinieLen(P, A.x() - 50, A.y(), 100);
    HLinieLen(P, B.x() - 50, B.y(), 100);
    if (B.y() - A.y() >= 120) {
        DrawMassV(P, A.x(), A.y(), B.y());
        return;
    }
    VLinieLen(P, A.x(), A.y(), -100);
    VLinieLen(P, B.x(), B.y(), 100);
    Pfeilspitze(P, A, 3);
    Pfeilspitze(P, B, 2);
}

} // namespace

// Rounds the ends itself, so callers can pass exact sums and rounding errors do not add up over
// several labels.
void HLinie(QPainter& P, double X1, double X2, double Y)
{
    P.drawLine(ElRund(X1), ElRund(Y), ElRund(X2), ElRund(Y));
}

// Len is signed: a negative value runs to the left, as the leader at A in DrawAbstandH does.
void HLinieLen(QPainter& P, int32_t X, int32_t Y, int32_t Len)
{
    P.drawLine(X, Y, X + Len, Y);
}

void VLinie(QPainter& P, double X, double Y1, double Y2)
{
    P.drawLine(ElRund(X), ElRund(Y1), ElRund(X), ElRund(Y2));
}

// A negative Len runs upward, because Y grows towards the bottom of the sheet.
void VLinieLen(QPainter& P, int32_t X, int32_t Y, int32_t Len)
{
    P.drawLine(X, Y, X, Y + Len);
}

// Draws a triangle 40 units long and 40 wide with its tip at Spitze; Richtung 0 points left, 1
// right, 2 up and 3 down. For the tip (100, 50) and Richtung 0 the other corners are (140, 30) and
// (140, 70). The painter's current brush fills it, which is why DrawBemassung sets a red one.
void Pfeilspitze(QPainter& P, const QPoint& Spitze, int32_t Richtung)
{
    static const QPoint Ecken[4][2] = {
        {{40, -20}, {40, 20}}, {{-40, -20}, {-40, 20}}, {{-20, 40}, {20, 40}}, {{-20, -40}, {20, -40}}};
    // The table has four rows; any other direction draws nothing instead of reading outside it.
    if (Richtung < 0 || Richtung > 3)
        return;
    const QPoint Punkte[3] = {Spitze, Spitze + Ecken[Richtung][0], Spitze + Ecken[Richtung][1]};
    P.drawPolygon(Punkte, 3);
}

// ---------------------------------------------------------------- form

TDlgEtikettenLayout::TDlgEtikettenLayout(TEtikettenBlatt* Blatt, bool Neu, bool Standard, QWidget* Parent)
    : QDialog(Parent), FNeu(Neu), FEtikettenBlatt(Blatt)
{
    CreateControls();
    // Hiding the box does not lose the mark: BlattLesen still loads it from the sheet and
    // BlattSchreiben writes it back.
    CBStdEtikett->setVisible(Standard);
    BtnZentrieren->setVisible(Standard);
    setWindowTitle(Neu ? QStringLiteral("Etikettenblatt-Layout definieren:")
                       : QStringLiteral("Etikettenblatt-Layout ändern:"));
    BlattLesen();
    // Cleared after the form is filled, so that only what the user does from here on counts as a
    // change.
    FGeaendert = false;
}

TDlgEtikettenLayout::~TDlgEtikettenLayout() = default;

// True has two meanings. With AnderesBlatt null, the new values were assigned to Blatt; with
// AnderesBlatt set, the user chose an identical sheet from the catalogue and Blatt stayed as it
// was. False means that nothing was taken over, which includes a null Blatt and one without
// FEtikett1.
bool TDlgEtikettenLayout::Execute(TEtikettenBlatt* Blatt, bool Neu, bool Standard, TEtikettenBlatt*& AnderesBlatt,
                                  QWidget* Parent)
{
    AnderesBlatt = nullptr;
    if (!Blatt || !Blatt->FEtikett1)
        return false;
    TDlgEtikettenLayout Dlg(Blatt, Neu, Standard, Parent);
    const int Ergebnis = Dlg.exec();
    if (Ergebnis == ErgAnderesBlatt) {
        AnderesBlatt = Dlg.FGleichesBlatt;
        return AnderesBlatt != nullptr;
    }
    if (Ergebnis != QDialog::Accepted || !Dlg.FWerte)
        return false;
    // The values go into the sheet only now, so a cancelled dialog leaves it untouched.
    Blatt->Assign(*Dlg.FWerte);
    Blatt->FStdEtikett = Dlg.FWerte->FStdEtikett;
    // The re-sort follows the assignment so that it works on the new values. It is skipped for a
    // new sheet.
    if (!Neu)
        if (TEtikettenPool* Katalog = EtikettenPool())
            Katalog->Umsortieren();
    return true;
}

// Makes one millimetre input and wires it to the preview: focus shows its dimension, leaving
// removes it, and a new value goes through MassChanged. CreateControls makes Preview after these
// inputs, so the handlers look the member up when they run and nothing here may use it directly.
TFloatInput* TDlgEtikettenLayout::MassInput(QWidget* Parent, const QByteArray& Name, int X, int Y, double Min,
                                            double Max, int Decimals, TBemassung Tag)
{
    auto* Input = new TFloatInput(Parent);
    Input->setObjectName(QString::fromLatin1(Name));
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->SetIncrement(0.1);
    Input->SetPrecision(TPrecision(Decimals));
    Input->setGeometry(X, Y, 80, 21);
    Input->setProperty(BemassungTag, int(Tag));
    Input->OnRangeError = ZeigeWertBereich(MsgRangeError);
    Input->OnEnter = [this, Input](QObject*) {
        FBemassung = TBemassung(Input->property(BemassungTag).toInt());
        Preview->Invalidate();
    };
    Input->OnExit = [this](QObject*) {
        FBemassung = bmKeine;
        Preview->Invalidate();
    };
    Input->OnChangeValue = [this, Input](QObject*) { MassChanged(Input); };
    return Input;
}

// Builds the eight inputs that both label kinds have and stores them in the members of kind 1 or
// kind 2. Art also ends the object names, giving FIHoehe1 and FIHoehe2.
void TDlgEtikettenLayout::ArtEingaben(TPelGroupBox* GB, int Art)
{
    const bool Eins = Art == 1;
    // The dimensions are offsets from this base, so the enum has to keep one order for both kinds:
    // height, width, left margin, top margin, column gap, row gap. The top margin is built before
    // the left one, hence offset 3 comes before 2 below.
    const int Basis = Eins ? bmHoehe1 : bmHoehe2;
    const auto Name = [Art](const char* Stamm) { return (QByteArray(Stamm) + QByteArray::number(Art)); };
    QLabel* LbH = NewLabel(GB, QStringLiteral("Höhe:"), 10, 24, 90);
    QLabel* LbB = NewLabel(GB, QStringLiteral("Breite:"), 190, 24, 90);
    TFloatInput* H = MassInput(GB, Name("FIHoehe"), 100, 20, 5, 297, 2, TBemassung(Basis));
    TFloatInput* B = MassInput(GB, Name("FIBreite"), 286, 20, 5, 297, 2, TBemassung(Basis + 1));
    NewLabel(GB, QStringLiteral("Rand oben:"), 10, 50);
    TFloatInput* RO = MassInput(GB, Name("FIRandOben"), 100, 46, 0, 297, 2, TBemassung(Basis + 3));
    NewLabel(GB, QStringLiteral("Rand links:"), 190, 50);
    TFloatInput* RL = MassInput(GB, Name("FIRandLinks"), 286, 46, 0, 297, 2, TBemassung(Basis + 2));
    NewLabel(GB, QStringLiteral("horiz. Abstand:"), 10, 76);
    TFloatInput* SA = MassInput(GB, Name("FISpAbst"), 100, 72, 0, 200, 2, TBemassung(Basis + 4));
    NewLabel(GB, QStringLiteral("vert. Abstand:"), 190, 76);
    TFloatInput* RA = MassInput(GB, Name("FIReiAbst"), 286, 72, 0, 200, 2, TBemassung(Basis + 5));
    NewLabel(GB, QStringLiteral("Spalten:"), 10, 102);
    TIntInput* S = NeuerIntInput(GB, Name("IISpalten"), 100, 98);
    NewLabel(GB, QStringLiteral("Reihen:"), 190, 102);
    TIntInput* Z = NeuerIntInput(GB, Name("IIReihen"), 286, 98);
    // UpdateTypFelder hides or renames these two labels for the diameter types, which affect the
    // first kind only.
    if (Eins) {
        LbHoehe1 = LbH;
        LbBreite1 = LbB;
    }
    (Eins ? FIHoehe1 : FIHoehe2) = H;
    (Eins ? FIBreite1 : FIBreite2) = B;
    (Eins ? FIRandOben1 : FIRandOben2) = RO;
    (Eins ? FIRandLinks1 : FIRandLinks2) = RL;
    (Eins ? FISpAbst1 : FISpAbst2) = SA;
    (Eins ? FIReiAbst1 : FIReiAbst2) = RA;
    (Eins ? IISpalten1 : IISpalten2) = S;
    (Eins ? IIReihen1 : IIReihen2) = Z;
}

void TDlgEtikettenLayout::CreateControls()
{
    setObjectName(QStringLiteral("DlgEtikettenLayout"));
    resize(900, 640);

    // Has to exist before the first MassInput call, which hands it to the range handler.
    MsgRangeError = NewWertBereichMeldung(this, false);

    DlgDoppelt = new TExtDialog(this);
    DlgDoppelt->Title = QStringLiteral("Doppeltes Etiketten-Blatt!");
    DlgDoppelt->DialogType = mtConfirmation;
    DlgDoppelt->AddButton(QStringLiteral("Ändern"), true, -1, -1);
    DlgDoppelt->AddButton(QStringLiteral("Verwerfen"), true, -1, -1);
    DlgDoppelt->AddButton(QStringLiteral("Anderes Blatt verwenden"), true, -1, -1);
    DlgDoppelt->SetBtnSystem(0);
    DlgDoppelt->Info = {QStringLiteral("Es gibt bereits ein Etikettenblatt-Layout mit identischen Angaben!"),
                        QString(), QStringLiteral("Sie müssen Angaben ändern oder die Änderungen verwerfen. ")};

    auto* GBFormat = new TPelGroupBox(this);
    GBFormat->setTitle(QStringLiteral("Seitenformat: "));
    GBFormat->setGeometry(8, 8, 380, 110);
    RBFormFrei = NeuerRadio(GBFormat, QStringLiteral("Freies Format:"), 10, 20);
    RBFormDinA4 = NeuerRadio(GBFormat, QStringLiteral("DIN A4"), 10, 44);
    RBFormDinA5 = NeuerRadio(GBFormat, QStringLiteral("DIN A5"), 10, 64);
    RBFormEndlos = NeuerRadio(GBFormat, QStringLiteral("Endlos"), 10, 84);
    // clicked comes from an action by the user and not from setChecked, so loading a sheet in
    // BlattLesen does not run FormatClicked.
    for (TMyRadioButton* Btn : {RBFormFrei, RBFormDinA4, RBFormDinA5, RBFormEndlos})
        QObject::connect(Btn, &QRadioButton::clicked, this, [this, Btn] { FormatClicked(Btn); });
    PnSeitenFormat = new TPelPanel(GBFormat);
    PnSeitenFormat->setGeometry(140, 16, 230, 56);
    NewLabel(PnSeitenFormat, QStringLiteral("Höhe:"), 4, 6);
    FISeitenHoehe = MassInput(PnSeitenFormat, "FISeitenHoehe", 70, 2, 0, 297, 1, bmSHoehe);
    NewLabel(PnSeitenFormat, QStringLiteral("Breite:"), 4, 32);
    FISeitenBreite = MassInput(PnSeitenFormat, "FISeitenBreite", 70, 28, 0, 297, 1, bmSBreite);

    NewLabel(this, QStringLiteral("Seitenorientierung: "), 16, 128);
    RGOrientierung = new QComboBox(this);
    RGOrientierung->setObjectName(QStringLiteral("RGOrientierung"));
    RGOrientierung->addItems({QStringLiteral("Normal"), QStringLiteral("-90° gedreht")});
    RGOrientierung->setGeometry(150, 124, 150, 22);
    // Turning the sheet swaps the sides of the preview, so its size has to follow and a repaint
    // alone is not enough.
    QObject::connect(RGOrientierung, &QComboBox::activated, this, [this] {
        Aendern();
        UpdatePreviewGroesse();
    });

    NewLabel(this, QStringLiteral("Etikettentyp:"), 16, 156);
    CBEtikettenTyp = new QComboBox(this);
    CBEtikettenTyp->setObjectName(QStringLiteral("CBEtikettenTyp"));
    CBEtikettenTyp->setGeometry(110, 152, 278, 22);
    // activated is sent only for a choice made by the user, so UpdateTypListe can select an entry
    // without running TypChanged.
    QObject::connect(CBEtikettenTyp, &QComboBox::activated, this, [this] { TypChanged(); });

    GBEtikett1 = new TPelGroupBox(this);
    GBEtikett1->setTitle(QStringLiteral("Etiketten: "));
    GBEtikett1->setGeometry(8, 180, 380, 300);
    ArtEingaben(GBEtikett1, 1);
    // The endless paper is as wide as its columns need, so the page width is derived again before
    // the change is marked.
    IISpalten1->OnChangeValue = [this](QObject*) {
        if (FEndlos)
            EndlosBreite();
        Aendern();
    };
    IIReihen1->OnChangeValue = [this](QObject*) { Aendern(); };

    // Extra inputs that depend on the type: one page for the inner circle and the offset, one for
    // the grip hole. UpdateTypFelder picks the page or hides the whole stack.
    NBSonder = new QStackedWidget(GBEtikett1);
    NBSonder->setGeometry(4, 126, 372, 168);
    SeiteRund = new QWidget(NBSonder);
    SeiteOrdner = new QWidget(NBSonder);
    NBSonder->addWidget(SeiteRund);
    NBSonder->addWidget(SeiteOrdner);
    LbInnenKreis = NewLabel(SeiteRund, QStringLiteral("Durchmesser des Innenkreises: "), 6, 6);
    FIInnenKreis = MassInput(SeiteRund, "FIInnenKreis", 280, 2, 0, 200, 2, bmDurchmI);
    // Replaces the message that MassInput installed: a value outside the range is moved silently
    // to the nearer limit, so 250 becomes 200.
    FIInnenKreis->OnRangeError = [this](QObject*, const QString&, const QString&, const QString&) {
        const double V = FIInnenKreis->FloatEdit()->Value();
        FIInnenKreis->SetValue(std::clamp(V, FIInnenKreis->Min(), FIInnenKreis->Max()));
    };
    NewLabel(SeiteRund, QStringLiteral("Versatz:"), 6, 32);
    CBVersatz = new QComboBox(SeiteRund);
    CBVersatz->setObjectName(QStringLiteral("CBVersatz"));
    CBVersatz->addItems({QStringLiteral("Kein Versatz"), QStringLiteral("Jede 2. Spalte ist versetzt"),
                         QStringLiteral("Jede 2. Reihe ist versetzt")});
    CBVersatz->setGeometry(80, 28, 286, 22);
    QObject::connect(CBVersatz, &QComboBox::activated, this, [this] {
        PnVersatz->setEnabled(CBVersatz->currentIndex() != etvKein);
        Aendern();
    });
    PnVersatz = new TPelPanel(SeiteRund);
    PnVersatz->setGeometry(2, 54, 368, 84);
    NewLabel(PnVersatz, QStringLiteral("Abstand vom linken Blattrand:"), 4, 6);
    FIVersRandL = MassInput(PnVersatz, "FIVersRandL", 200, 2, 0, 200, 2, bmVRandL);
    BtnHorzMittig = NeuerButton(PnVersatz, bkCustom, QStringLiteral("mittig"), "BtnHorzMittig", 290, 0, 70);
    NewLabel(PnVersatz, QStringLiteral("Abstand vom oberen Blattrand:"), 4, 32);
    FIVersRandO = MassInput(PnVersatz, "FIVersRandO", 200, 28, 0, 200, 2, bmVRandO);
    BtnVertMittig = NeuerButton(PnVersatz, bkCustom, QStringLiteral("mittig"), "BtnVertMittig", 290, 26, 70);
    CBVersWeniger = new TMyCheckBox(PnVersatz);
    CBVersWeniger->setText(QStringLiteral("In der versetzten Spalte/Reihe ist ein Etikett weniger"));
    CBVersWeniger->setGeometry(4, 58, 360, 20);
    QObject::connect(CBVersWeniger, &QCheckBox::clicked, this, [this] { Aendern(); });
    QObject::connect(BtnHorzMittig, &QPushButton::clicked, this, [this] {
        // Half a column pitch beyond the left margin puts the offset labels midway between their
        // neighbours. With margin 10, width 40 and gap 20 the result is 10 + 60 / 2 = 40 mm.
        FIVersRandL->SetValue(FIRandLinks1->Value() + (FIBreite1->Value() + FISpAbst1->Value()) / 2);
        MassChanged(FIVersRandL);
        FIVersRandL->setFocus();
    });
    QObject::connect(BtnVertMittig, &QPushButton::clicked, this, [this] {
        // For a diameter type FIHoehe1 is hidden and may hold an old value, so the diameter takes
        // the place of the height.
        const double H = IstDurchmesserTyp(Typ()) ? FIBreite1->Value() : FIHoehe1->Value();
        FIVersRandO->SetValue(FIRandOben1->Value() + (H + FIReiAbst1->Value()) / 2);
        MassChanged(FIVersRandO);
        FIVersRandO->setFocus();
    });

    NewLabel(SeiteOrdner, QStringLiteral("Lages des Griffloches (vom unteren Rand):"), 6, 6);
    FIGriffLoch = MassInput(SeiteOrdner, "FIGriffLoch", 280, 2, 0, 297, 2, bmLochL);
    BtnLochMittig = NeuerButton(SeiteOrdner, bkCustom, QStringLiteral("Griffloch vertikal zentrieren"),
                                "BtnLochMittig", 6, 30, 240);
    QObject::connect(BtnLochMittig, &QPushButton::clicked, this, [this] {
        // The hole is 30 mm across and measured from the label's lower edge to its own lower edge.
        // A label 190 mm high gives 80 mm, which leaves 80 mm above the hole as well.
        FIGriffLoch->SetValue((FIHoehe1->Value() - 30) / 2);
        MassChanged(FIGriffLoch);
    });

    GBEtikett2 = new TPelGroupBox(this);
    GBEtikett2->setTitle(QStringLiteral("2. Etikettenart: "));
    GBEtikett2->setGeometry(8, 484, 380, 134);
    ArtEingaben(GBEtikett2, 2);
    for (TIntInput* Input : {IISpalten2, IIReihen2})
        Input->OnChangeValue = [this](QObject*) { Aendern(); };
    // NeuerIntInput sets no range handler, unlike MassInput, so the four counts get theirs here.
    for (TIntInput* Input : {IISpalten1, IIReihen1, IISpalten2, IIReihen2})
        Input->OnRangeError = ZeigeWertBereich(MsgRangeError);

    Preview = new TPreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(396, 8, 496, 540);
    Preview->SetPrinterPage(false);
    Preview->SetShowPrintRect(false);
    Preview->SetZoom(100);
    Preview->SetUserBorderX(0);
    Preview->SetUserBorderY(0);
    // DrawLayout works in tenths of a millimetre while SetUserSize gets whole millimetres, hence
    // the factor of 10.
    Preview->SetPrintScale(10);
    Preview->OnPaint = [this](QObject*) { PreviewPaint(); };

    BtnAutoGroesse = NeuerButton(this, bkCustom, QStringLiteral("Etiketten-Größe automatisch ermitteln"),
                                 "BtnAutoGroesse", 396, 556, 300);
    QObject::connect(BtnAutoGroesse, &QPushButton::clicked, this, [this] { BtnAutoGroesseClick(); });
    CBStdEtikett = new TMyCheckBox(this);
    CBStdEtikett->setObjectName(QStringLiteral("CBStdEtikett"));
    CBStdEtikett->setText(QStringLiteral("Standard-Etikett"));
    CBStdEtikett->setGeometry(704, 560, 180, 20);
    QObject::connect(CBStdEtikett, &QCheckBox::clicked, this, [this] { Aendern(); });
    BtnZentrieren = NeuerButton(this, bkCustom, QStringLiteral("Zentrieren"), "BtnZentrieren", 396, 600, 100);
    QObject::connect(BtnZentrieren, &QPushButton::clicked, this, [this] { BtnZentrierenClick(); });
    BtnTestdruck = NeuerButton(this, bkCustom, QStringLiteral("&Testdruck"), "BtnTestdruck", 500, 600, 100);
    BtnTestdruck->setToolTip(QStringLiteral("Gibt ein Testseite auf den gewählten Drucker aus."));
    QObject::connect(BtnTestdruck, &QPushButton::clicked, this, [this] { BtnTestdruckClick(); });
    BtnUebernehmen = NeuerButton(this, bkYes, QStringLiteral("&Übernehmen"), "BtnUebernehmen", 604, 600, 110);
    BtnUebernehmen->setDefault(true);
    QObject::connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(); });
    BtnVerwerfen = NeuerButton(this, bkNo, QStringLiteral("&Verwerfen"), "BtnVerwerfen", 718, 600, 90);
    QObject::connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { reject(); });
    BtnHilfe = NeuerButton(this, bkHelp, QStringLiteral("&Hilfe"), "BtnHilfe", 812, 600, 80);
    QObject::connect(BtnHilfe, &QPushButton::clicked, this,
                     [] { HelpSystem().HelpContext(HelpCtx::NeuesLayout); });
}

// ---------------------------------------------------------------- loading and writing

void TDlgEtikettenLayout::BlattLesen()
{
    const TEtikettenBlatt& B = *FEtikettenBlatt;
    // Keeps MassChanged and Aendern from acting on a half-filled form; it is released in the last
    // line.
    FLaden = true;
    FAbgerundet = B.Abgerundet();
    FEtikettenTyp = B.FEtikettenTyp;
    // Works from FEtikettenTyp, which therefore has to be set by now. The type list is filled only
    // further down.
    UpdateTypFelder();
    switch (B.FBlattFormat) {
    case -1:
        RBFormEndlos->setChecked(true);
        break;
    case 0:
        RBFormFrei->setChecked(true);
        break;
    case 2:
        RBFormDinA5->setChecked(true);
        break;
    // DIN A4 is stored as 1 and lands here together with every value not listed above.
    default:
        RBFormDinA4->setChecked(true);
        break;
    }
    // The sheet stores tenths of a millimetre: 2970 appears as 297.0.
    FISeitenHoehe->SetValue(B.FBlattHoehe / 10.0);
    FISeitenBreite->SetValue(B.FBlattBreite / 10.0);
    RGOrientierung->setCurrentIndex(B.FAusrichtung);

    const TEtikettenInfo& E = *B.FEtikett1;
    FIHoehe1->SetValue(E.FHoehe / 10.0);
    FIBreite1->SetValue(E.FBreite / 10.0);
    FIRandOben1->SetValue(E.FRandOben / 10.0);
    FIRandLinks1->SetValue(E.FRandLinks / 10.0);
    IISpalten1->SetValue(E.FSpalten);
    IIReihen1->SetValue(E.FReihen);
    FISpAbst1->SetValue(E.FHorzAbst / 10.0);
    FIReiAbst1->SetValue(E.FVertAbst / 10.0);
    CBVersatz->setCurrentIndex(E.FVersatz);
    PnVersatz->setEnabled(E.FVersatz != etvKein);
    FIVersRandL->SetValue(E.FVersRandL / 10.0);
    FIVersRandO->SetValue(E.FVersRandO / 10.0);
    CBVersWeniger->setChecked(E.FVersWeniger);
    FIInnenKreis->SetValue(E.FInnenKreis / 10.0);
    FIGriffLoch->SetMax(E.FHoehe / 10.0);
    FIGriffLoch->SetValue(E.FGriffLoch / 10.0);
    CBStdEtikett->setChecked(B.FStdEtikett);

    const bool Zwei = IstZweiArtenTyp(FEtikettenTyp) && B.FEtikett2;
    // Stand-by values for a sheet without a second label kind: one label of 10 by 10 mm with
    // margins of 10 mm. The inputs then hold usable numbers if the user switches to a type with
    // two kinds.
    TEtikettenInfo Leer;
    Leer.FHoehe = Leer.FBreite = Leer.FRandOben = Leer.FRandLinks = 100;
    Leer.FSpalten = Leer.FReihen = 1;
    Leer.FHorzAbst = Leer.FVertAbst = 0;
    const TEtikettenInfo& E2 = Zwei ? *B.FEtikett2 : Leer;
    FIHoehe2->SetValue(E2.FHoehe / 10.0);
    FIBreite2->SetValue(E2.FBreite / 10.0);
    FIRandOben2->SetValue(E2.FRandOben / 10.0);
    FIRandLinks2->SetValue(E2.FRandLinks / 10.0);
    IISpalten2->SetValue(E2.FSpalten);
    IIReihen2->SetValue(E2.FReihen);
    FISpAbst2->SetValue(E2.FHorzAbst / 10.0);
    FIReiAbst2->SetValue(E2.FVertAbst / 10.0);
    GBEtikett2->setVisible(Zwei);

    // Reset first, because SetEndlos returns at once when the mode does not change. For the same
    // reason the other branch has to fill the type list itself. SetEndlos(true) also replaces the
    // page size loaded above with the one derived from the labels.
    FEndlos = false;
    if (B.FBlattFormat == -1)
        SetEndlos(true);
    else
        UpdateTypListe();
    RGOrientierung->setEnabled(!FEndlos);
    PnSeitenFormat->setEnabled(RBFormFrei->isChecked());
    // The endless mode works with the first label kind only, so it cannot be chosen for a type
    // that has two.
    RBFormEndlos->setEnabled(!IstZweiArtenTyp(FEtikettenTyp));
    UpdateAutoGroesse();
    UpdatePreviewGroesse();
    FLaden = false;
}

// Counterpart of BlattLesen. The page size is rounded to whole tenths of a millimetre, while the
// label measures keep their fraction: 63.55 mm is stored as 635.5.
void TDlgEtikettenLayout::BlattSchreiben(TEtikettenBlatt& B) const
{
    B.SetEtikettenTyp(FEtikettenTyp);
    // These codes have to match the switch in BlattLesen. Endless is what remains when none of the
    // other three buttons is checked.
    B.FBlattFormat = RBFormDinA4->isChecked() ? 1 : RBFormDinA5->isChecked() ? 2 : RBFormFrei->isChecked() ? 0 : -1;
    B.FBlattHoehe = ElRund(FISeitenHoehe->Value() * 10);
    B.FBlattBreite = ElRund(FISeitenBreite->Value() * 10);
    B.FAusrichtung = TBlattAusr(RGOrientierung->currentIndex() == 1 ? ba_Quer : ba_Hoch);
    TEtikettenInfo& E = *B.FEtikett1;
    E.FBreite = float(FIBreite1->Value() * 10);
    // A diameter type stores its diameter as width and as height, whatever the hidden height input
    // still holds.
    E.FHoehe = float((IstDurchmesserTyp(FEtikettenTyp) ? FIBreite1 : FIHoehe1)->Value() * 10);
    E.FRandOben = float(FIRandOben1->Value() * 10);
    E.FRandLinks = float(FIRandLinks1->Value() * 10);
    E.FSpalten = IISpalten1->Value();
    E.FReihen = IIReihen1->Value();
    E.FHorzAbst = float(FISpAbst1->Value() * 10);
    E.FVertAbst = float(FIReiAbst1->Value() * 10);
    // A combo box without a selection reports -1, which is raised to 0 before the cast.
    E.FVersatz = TEtiVersatz(std::max(0, CBVersatz->currentIndex()));
    E.FVersRandL = float(FIVersRandL->Value() * 10);
    E.FVersRandO = float(FIVersRandO->Value() * 10);
    E.FVersWeniger = CBVersWeniger->isChecked();
    E.FInnenKreis = float(FIInnenKreis->Value() * 10);
    E.FGriffLoch = float(FIGriffLoch->Value() * 10);
    B.FStdEtikett = CBStdEtikett->isChecked();
    // Looked at only after SetEtikettenTyp has run. Without a second record the inputs of the
    // second kind are left out.
    if (B.FEtikett2) {
        TEtikettenInfo& E2 = *B.FEtikett2;
        E2.FHoehe = float(FIHoehe2->Value() * 10);
        E2.FBreite = float(FIBreite2->Value() * 10);
        E2.FRandOben = float(FIRandOben2->Value() * 10);
        E2.FRandLinks = float(FIRandLinks2->Value() * 10);
        E2.FSpalten = IISpalten2->Value();
        E2.FHorzAbst = float(FISpAbst2->Value() * 10);
        E2.FReihen = IIReihen2->Value();
        E2.FVertAbst = float(FIReiAbst2->Value() * 10);
    }
}

// ---------------------------------------------------------------- controls following the inputs

void TDlgEtikettenLayout::UpdateTypFelder()
{
    const TEtikettenTyp T = FEtikettenTyp;
    // Taken from the actual position of the input, so the lower edge of the box follows if
    // ArtEingaben places the counts elsewhere.
    const int Unten = IIReihen1->geometry().bottom() + 4;
    if (T == etRechteck1 || T == etRechteck2 || T == etAbgerundet1 || T == etAbgerundet2) {
        NBSonder->hide();
        GBEtikett1->resize(GBEtikett1->width(), Unten);
    } else {
        // Every type that gets this far and is not etOrdner shares the page with the offset
        // inputs; the inner circle on it is shown for etCD alone.
        NBSonder->setCurrentWidget(T == etOrdner ? SeiteOrdner : SeiteRund);
        NBSonder->show();
        LbInnenKreis->setVisible(T == etCD);
        FIInnenKreis->setVisible(T == etCD);
        GBEtikett1->resize(GBEtikett1->width(), NBSonder->geometry().bottom() + 7);
    }
    const bool Durchmesser = IstDurchmesserTyp(T);
    FIHoehe1->setVisible(!Durchmesser);
    LbHoehe1->setVisible(!Durchmesser);
    LbBreite1->setText(Durchmesser ? QStringLiteral("Durchmesser:") : QStringLiteral("Breite:"));
    // The visible input now stands for the diameter, so focusing it has to draw bmDurchmA instead
    // of bmBreite1.
    FIBreite1->setProperty(BemassungTag, int(Durchmesser ? bmDurchmA : bmBreite1));
}

void TDlgEtikettenLayout::UpdateTypListe()
{
    TStringList Arten;
    // The second argument is false in the endless mode, so the list has to be rebuilt whenever
    // FEndlos changes.
    FillEtikettenArten(&Arten, !FEndlos);
    const QSignalBlocker Block(CBEtikettenTyp);
    CBEtikettenTyp->clear();
    for (int32_t I = 0; I < Arten.Count(); ++I)
        CBEtikettenTyp->addItem(Arten.Strings(I), int(reinterpret_cast<intptr_t>(Arten.Objects(I))));
    // The entry is found by the type stored with it and not by position, because the contents of
    // the list vary. findData returns -1 for a type that is not listed, and the first entry is
    // selected then.
    CBEtikettenTyp->setCurrentIndex(std::max(0, CBEtikettenTyp->findData(int(FEtikettenTyp))));
}

void TDlgEtikettenLayout::UpdateAutoGroesse()
{
    const TEtikettenTyp T = FEtikettenTyp;
    // With two label kinds on one sheet, the page, margins and counts of the first kind do not
    // determine its size, so the button is hidden for those types.
    BtnAutoGroesse->setVisible(!FEndlos && T != etRechteck2 && T != etAbgerundet2 && T != etCD);
}

void TDlgEtikettenLayout::UpdatePreviewGroesse()
{
    const int32_t H = ElRund(FISeitenHoehe->Value()), W = ElRund(FISeitenBreite->Value());
    // SetUserSize takes the height first. The endless preview is two label lengths high so that
    // the grey repeated row of DrawLayout fits: a 40 mm label with a 3 mm gap gives 2 * 43 = 86
    // mm. A turned sheet swaps the two sides.
    if (FEndlos)
        Preview->SetUserSize(2 * H, W);
    else if (RGOrientierung->currentIndex() == 1)
        Preview->SetUserSize(W, H);
    else
        Preview->SetUserSize(H, W);
    Preview->Invalidate();
}

// Marks the form as changed by the user. Without this mark BtnUebernehmenClick closes the form
// like a rejection.
void TDlgEtikettenLayout::Aendern()
{
    if (FLaden)
        return;
    FGeaendert = true;
    Preview->Invalidate();
}

void TDlgEtikettenLayout::TypChanged()
{
    // Comes first because the updates below read FEtikettenTyp and not the list.
    FEtikettenTyp = TEtikettenTyp(CBEtikettenTyp->currentData().toInt());
    GBEtikett2->setVisible(IstZweiArtenTyp(FEtikettenTyp));
    FAbgerundet = FEtikettenTyp == etAbgerundet1 || FEtikettenTyp == etAbgerundet2;
    RBFormEndlos->setEnabled(!IstZweiArtenTyp(FEtikettenTyp));
    UpdateAutoGroesse();
    UpdateTypFelder();
    Aendern();
}

// The DIN buttons write the upright size into the page inputs, and turning the sheet stays with
// RGOrientierung. The free format keeps the present numbers and only opens the panel for editing.
void TDlgEtikettenLayout::FormatClicked(TMyRadioButton* Button)
{
    if (Button == RBFormEndlos) {
        // The endless mode follows its labels at once, so the stored paper matches them.
        PnSeitenFormat->setEnabled(false);
        SetEndlos(true);
        return;
    }
    PnSeitenFormat->setEnabled(Button == RBFormFrei);
    if (Button == RBFormDinA4 || Button == RBFormDinA5) {
        FISeitenBreite->SetValue(Button == RBFormDinA4 ? 210 : 148);
        FISeitenHoehe->SetValue(Button == RBFormDinA4 ? 297 : 210);
    }
    // SetEndlos does nothing when the endless mode was already off, as in a change from DIN A4 to
    // DIN A5, so the change has to be marked and the preview resized here as well.
    SetEndlos(false);
    Aendern();
    UpdatePreviewGroesse();
}

// Switches the endless mode and brings everything that depends on it up to date. A call that does
// not change the mode has no effect, not even on FGeaendert.
void TDlgEtikettenLayout::SetEndlos(bool On)
{
    if (FEndlos == On)
        return;
    // In the endless mode these are fixed or derived: no turning, one row, no offset, and a top
    // margin computed by EndlosHoehe.
    for (QWidget* W : {static_cast<QWidget*>(RGOrientierung), static_cast<QWidget*>(FIRandOben1),
                       static_cast<QWidget*>(IIReihen1), static_cast<QWidget*>(CBVersatz)})
        W->setEnabled(!On);
    // Has to change before the calls below, because UpdatePreviewGroesse, UpdateTypListe and
    // UpdateAutoGroesse read it.
    FEndlos = On;
    if (On) {
        IIReihen1->SetValue(1);
        CBVersatz->setCurrentIndex(etvKein);
        PnVersatz->setEnabled(false);
        EndlosBreite();
        EndlosHoehe();
    }
    UpdateTypListe();
    Aendern();
    UpdateAutoGroesse();
    UpdatePreviewGroesse();
}

// Page width from the columns, the gaps between them and the left margin counted on both sides.
// Two columns of 50 mm with a margin of 3 and a gap of 2 give 100 + 6 + 2 = 108 mm.
void TDlgEtikettenLayout::EndlosBreite()
{
    const int32_t S = IISpalten1->Value();
    FISeitenBreite->SetValue(FIBreite1->Value() * S + FIRandLinks1->Value() * 2 + FISpAbst1->Value() * (S - 1));
    UpdatePreviewGroesse();
}

// The page is one label plus one row gap long, and half of the gap becomes the top margin. A 40 mm
// label with a 3 mm gap gives a 43 mm page and a margin of 1.5 mm, so successive labels lie
// exactly one gap apart.
void TDlgEtikettenLayout::EndlosHoehe()
{
    const double H = IstDurchmesserTyp(FEtikettenTyp) ? FIBreite1->Value() : FIHoehe1->Value();
    FISeitenHoehe->SetValue(H + FIReiAbst1->Value());
    FIRandOben1->SetValue(FIReiAbst1->Value() / 2);
    UpdatePreviewGroesse();
}

void TDlgEtikettenLayout::MassChanged(TFloatInput* Input)
{
    if (FLaden)
        return;
    // The dimension follows the changed input even when a button such as BtnVertMittig set the
    // value while the focus was elsewhere.
    FBemassung = TBemassung(Input->property(BemassungTag).toInt());
    // The derived page size is renewed before the repaint. For a diameter type FIBreite1 is also
    // the length of the label, so it triggers both calculations.
    if (FEndlos) {
        if (Input == FIBreite1 || Input == FIRandLinks1 || Input == FISpAbst1)
            EndlosBreite();
        if (Input == FIHoehe1 || Input == FIReiAbst1 || (Input == FIBreite1 && IstDurchmesserTyp(FEtikettenTyp)))
            EndlosHoehe();
    }
    if (Input == FIHoehe1)
        FIGriffLoch->SetMax(FIHoehe1->Value() / 2);
    // In the endless mode the top margin is a result of EndlosHoehe and not an entry by the user,
    // so it does not mark the form as changed by itself.
    if (Input == FIRandOben1 && FEndlos)
        return;
    Aendern();
    // The page inputs change the extent of the preview, and the repaint by Aendern does not cover
    // that.
    if (Input == FISeitenHoehe || Input == FISeitenBreite)
        UpdatePreviewGroesse();
}

// ---------------------------------------------------------------- buttons

void TDlgEtikettenLayout::BtnAutoGroesseClick()
{
    const int32_t S = IISpalten1->Value(), Z = IIReihen1->Value();
    // Shares out what the margins and gaps leave, taking the right margin equal to the left one. A
    // page 210 mm wide with margins of 5, three columns and gaps of 2.5 gives (210 - 10 - 5) / 3 =
    // 65 mm. For a diameter type only this horizontal calculation counts.
    FIBreite1->SetValue((FISeitenBreite->Value() - 2 * FIRandLinks1->Value() - FISpAbst1->Value() * (S - 1)) / S);
    if (!IstDurchmesserTyp(FEtikettenTyp))
        FIHoehe1->SetValue((FISeitenHoehe->Value() - 2 * FIRandOben1->Value() - FIReiAbst1->Value() * (Z - 1)) / Z);
    // One call is enough for both values: it marks the form as changed, repaints, and selects the
    // height as the dimension to show.
    MassChanged(FIHoehe1);
}

void TDlgEtikettenLayout::BtnZentrierenClick()
{
    const int32_t S = IISpalten1->Value(), Z = IIReihen1->Value();
    const double W = FIBreite1->Value();
    const double H = IstDurchmesserTyp(FEtikettenTyp) ? W : FIHoehe1->Value();
    // Size of the whole label grid: there is one gap fewer than there are columns or rows.
    const double BlockB = W * S + FISpAbst1->Value() * (S - 1);
    const double BlockH = H * Z + FIReiAbst1->Value() * (Z - 1);
    // Half of the remaining space goes to each side. Three columns of 60 mm with gaps of 5 are 190
    // mm wide, which leaves a margin of 10 mm on a 210 mm page.
    FIRandLinks1->SetValue((FISeitenBreite->Value() - BlockB) / 2);
    FIRandOben1->SetValue((FISeitenHoehe->Value() - BlockH) / 2);
    Aendern();
}

void TDlgEtikettenLayout::BtnTestdruckClick()
{
    // The destructor enables the form and restores the cursor on every way out of the method,
    // including an exception from the printing calls.
    struct TZustand
    {
        QWidget* Dlg;
        TZustand(QWidget* D) : Dlg(D)
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            Dlg->setEnabled(false);
        }
        ~TZustand()
        {
            Dlg->setEnabled(true);
            QGuiApplication::restoreOverrideCursor();
        }
    } Zustand(this);
    TPrinter* Drucker = GlobalPrinter();
    Drucker->Title = QStringLiteral("Testdruck - Etikettenlayout");
    Drucker->SetOrientation(RGOrientierung->currentIndex() == 1 ? poLandscape : poPortrait);
    Drucker->SetScaling(cscMM10);
    // The paper is passed with its upright width and height in tenths of a millimetre; the turning
    // is given separately by SetOrientation.
    Drucker->ChangePaperSize(ElRund(FISeitenBreite->Value() * 10), ElRund(FISeitenHoehe->Value() * 10));
    Drucker->BeginDoc();
    QPainter* P = Drucker->GetCanvas()->Handle();
    // The printer maps tenths of a millimetre on the paper.
    P->save();
    QFont Font(QStringLiteral("Arial"));
    Font.setPixelSize(40);
    P->setFont(Font);
    // Draws from the inputs, so the test page also shows changes that have not been taken over
    // into the sheet.
    DrawLayout(*P, true);
    P->restore();
    Drucker->EndDoc();
}

void TDlgEtikettenLayout::BtnUebernehmenClick()
{
    // Nothing to take over: Execute then returns false and the sheet stays as it is.
    if (!FGeaendert) {
        reject();
        return;
    }
    // The catalogue's sheet stays as it is until the dialog is confirmed.
    FWerte = std::make_unique<TEtikettenBlatt>(FEtikettenBlatt, FEtikettenBlatt->FStdEtikett);
    BlattSchreiben(*FWerte);
    // A new sheet is accepted without the search for an identical one.
    if (FNeu) {
        accept();
        return;
    }
    const TEtikettenPool* Katalog = EtikettenPool();
    FGleichesBlatt = Katalog ? Katalog->FindBlatt(FWerte.get()) : nullptr;
    // A value that was changed and put back leaves FGeaendert set, so the search can return the
    // edited sheet itself. That is no duplicate, and FGleichesBlatt is cleared because it stands
    // for another sheet only.
    if (!FGleichesBlatt || FGleichesBlatt == FEtikettenBlatt) {
        FGleichesBlatt = nullptr;
        accept();
        return;
    }
    const int32_t Antwort = DlgDoppelt->Execute();
    // The form stays open. The copy is dropped, and the next click builds a new one from the
    // inputs as they are then.
    if (Antwort == DoppeltAendern) {
        FGleichesBlatt = nullptr;
        FWerte.reset();
        return;
    }
    // This result makes Execute hand out FGleichesBlatt and ignore FWerte.
    if (Antwort == DoppeltVerwenden)
        done(ErgAnderesBlatt);
    else
        reject();
}

// ---------------------------------------------------------------- drawing

void TDlgEtikettenLayout::PreviewPaint()
{
    TCanvas* Canvas = Preview->PaintCanvas();
    if (!Canvas || !Canvas->Handle())
        return;
    QPainter& P = *Canvas->Handle();
    P.save();
    QFont Font(QStringLiteral("Arial"));
    // 90 units are 9 mm on the sheet, against 4 mm in the test print; DrawLayout shortens the
    // caption to "E" for the preview.
    Font.setPixelSize(90);
    P.setFont(Font);
    DrawLayout(P, false);
    // Drawn after the labels so that the red marks lie on top of them.
    DrawBemassung(P);
    P.restore();
}

// Draws one label in the current pen: the outline for its type, the inner circle or grip hole, and
// the caption. Position and size are in tenths of a millimetre.
void TDlgEtikettenLayout::DrawEtikett(QPainter& P, double X, double Y, double W, double H, const QString& Text) const
{
    // Both corners are rounded from exact sums, so labels without a gap share an edge: at a width
    // of 635.5 the first one ends at 636 and the second one begins there.
    const QRect Rect(QPoint(ElRund(X), ElRund(Y)), QPoint(ElRund(X + W), ElRund(Y + H)));
    const TEtikettenTyp T = FEtikettenTyp;
    switch (T) {
    case etAbgerundet1:
    case etAbgerundet2:
        P.drawRoundedRect(Rect, 15, 15);
        break;
    case etKreis:
    case etOval:
    case etCD:
        P.drawEllipse(Rect);
        break;
    default:
        P.drawRect(Rect);
        break;
    }
    if (T == etCD) {
        const int32_t D = ElRund(FIInnenKreis->Value() * 10);
        // The inner circle is centred on the rounded outline and not on the exact measures, so
        // both circles stay concentric.
        const QPoint M((Rect.left() + Rect.right() + 1) / 2, (Rect.top() + Rect.bottom() + 1) / 2);
        P.drawEllipse(QRect(M.x() - D / 2, M.y() - D / 2, D, D));
    }
    if (T == etOrdner) {
        // FIGriffLoch is the distance from the label's lower edge to the lower edge of the hole;
        // subtracting the hole's 300 units gives its top.
        const int32_t Y0 = ElRund(Y + H - FIGriffLoch->Value() * 10) - 300;
        P.drawEllipse(QRect(ElRund(X + (W - 300) / 2), Y0, 300, 300));
    }
    // The corners of a round label lie outside its outline, so the caption is centred. On etCD it
    // starts one eighth of the height below the top, which keeps it away from the centre.
    if (T == etKreis || T == etOval)
        P.drawText(Rect, Qt::AlignCenter | Qt::TextSingleLine, Text);
    else if (T == etCD)
        P.drawText(QRect(Rect.left(), Rect.top() + ElRund(H / 8), Rect.width(), ElRund(H)), Qt::AlignHCenter | Qt::AlignTop,
                   Text);
    else {
        // Long captions are cut off at the edge of a small label. IntersectClip keeps a clip
        // already set on the painter, and restore removes the label's own.
        P.save();
        P.setClipRect(Rect, Qt::IntersectClip);
        P.drawText(Rect.adjusted(15, 15, 0, 0), Qt::AlignLeft | Qt::AlignTop, Text);
        P.restore();
    }
}

void TDlgEtikettenLayout::DrawLayout(QPainter& P, bool Druck) const
{
    const QString Kopf = Druck ? QStringLiteral("Etikett") : QStringLiteral("E");
    const bool Durchmesser = IstDurchmesserTyp(FEtikettenTyp);
    const double W = FIBreite1->Value() * 10;
    const double H = (Durchmesser ? FIBreite1 : FIHoehe1)->Value() * 10;
    const double RL = FIRandLinks1->Value() * 10, RO = FIRandOben1->Value() * 10;
    const double SA = FISpAbst1->Value() * 10, RA = FIReiAbst1->Value() * 10;
    const double VRL = FIVersRandL->Value() * 10, VRO = FIVersRandO->Value() * 10;
    const int32_t Spalten = IISpalten1->Value(), Reihen = IIReihen1->Value();
    const bool Weniger = CBVersWeniger->isChecked();
    // An index left in the list from another type is ignored when the present type has no offset.
    const TEtiVersatz Versatz = IstVersatzTyp(FEtikettenTyp) ? TEtiVersatz(CBVersatz->currentIndex()) : etvKein;

    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Qt::blue));
    int32_t Nr = 0;
    // The number grows only when a label is drawn, so a label left out by Weniger leaves no hole
    // in the count.
    const auto Eins = [&](double X, double Y) {
        DrawEtikett(P, X, Y, W, H, Kopf + QString::asprintf(" [#%d]", ++Nr));
    };
    // Odd columns start at the normal margins and even ones at the offset margins. The pitch W +
    // SA applies between columns of the same parity: column 3 lies at RL + W + SA and column 4 at
    // VRL + W + SA. Weniger drops the last label of the even columns.
    if (Versatz == etvSpalte) {
        for (int32_t I = 1; I <= Reihen; ++I)
            for (int32_t J = 1; J <= Spalten; ++J) {
                if (J % 2 == 1)
                    Eins(RL + (W + SA) * ((J - 1) / 2), RO + (H + RA) * (I - 1));
                else if (!(Weniger && I == Reihen))
                    Eins(VRL + (W + SA) * ((J - 2) / 2), VRO + (H + RA) * (I - 1));
            }
    } else if (Versatz == etvReihen) {
        // The same scheme by rows: row 3 lies at RO + H + RA and row 4 at VRO + H + RA.
        for (int32_t I = 1; I <= Reihen; ++I) {
            const bool Ungerade = I % 2 == 1;
            double X = Ungerade ? RL : VRL;
            const double Y = Ungerade ? RO + (H + RA) * ((I - 1) / 2) : VRO + (H + RA) * ((I - 2) / 2);
            // Weniger shortens the offset rows by one: with 4 columns, row 1 gets 4 labels and row
            // 2 gets 3.
            const int32_t N = !Ungerade && Weniger ? Spalten - 1 : Spalten;
            for (int32_t J = 0; J < N; ++J, X += W + SA)
                Eins(X, Y);
        }
    } else {
        double Y = RO;
        for (int32_t I = 0; I < Reihen; ++I, Y += H + RA) {
            double X = RL;
            for (int32_t J = 0; J < Spalten; ++J, X += W + SA)
                Eins(X, Y);
        }
        // After the loop Y already stands on the following row, so the repeated row of the endless
        // paper is drawn there in grey, numbered from 1 again. The printout leaves it out.
        if (FEndlos && !Druck) {
            P.setPen(QPen(QColor(0xC0, 0xC0, 0xC0)));
            Nr = 0;
            double X = RL;
            for (int32_t J = 0; J < Spalten; ++J, X += W + SA)
                Eins(X, Y);
        }
    }
    // The box of the second kind serves as the switch. isHidden reports its own flag, so the
    // result does not depend on whether the dialog is on screen yet.
    if (!GBEtikett2->isHidden()) {
        P.setPen(QPen(Qt::darkGreen));
        Nr = 0;
        const double W2 = FIBreite2->Value() * 10, H2 = FIHoehe2->Value() * 10;
        const QString Kopf2 = Kopf + QStringLiteral("2");
        double Y = FIRandOben2->Value() * 10;
        for (int32_t I = 0; I < IIReihen2->Value(); ++I, Y += H2 + FIReiAbst2->Value() * 10) {
            double X = FIRandLinks2->Value() * 10;
            for (int32_t J = 0; J < IISpalten2->Value(); ++J, X += W2 + FISpAbst2->Value() * 10)
                DrawEtikett(P, X, Y, W2, H2, Kopf2 + QString::asprintf(" [#%d]", ++Nr));
        }
    }
    P.setPen(QPen(Qt::black));
}

void TDlgEtikettenLayout::DrawBemassung(QPainter& P) const
{
    if (FBemassung == bmKeine)
        return;
    // The range test needs the dimensions of the second kind to be contiguous in the enum, from
    // bmHoehe2 to bmReiAbst2.
    const bool Zwei = FBemassung >= bmHoehe2 && FBemassung <= bmReiAbst2;
    const bool Durchmesser = IstDurchmesserTyp(FEtikettenTyp);
    const double RL = (Zwei ? FIRandLinks2 : FIRandLinks1)->Value() * 10;
    const double RO = (Zwei ? FIRandOben2 : FIRandOben1)->Value() * 10;
    const double B = (Zwei ? FIBreite2 : FIBreite1)->Value() * 10;
    const double H = Zwei ? FIHoehe2->Value() * 10 : (Durchmesser ? FIBreite1 : FIHoehe1)->Value() * 10;
    const double SA = (Zwei ? FISpAbst2 : FISpAbst1)->Value() * 10;
    const double RA = (Zwei ? FIReiAbst2 : FIReiAbst1)->Value() * 10;
    const double VRL = FIVersRandL->Value() * 10, VRO = FIVersRandO->Value() * 10;
    const double MitteY = RO + H / 2, MitteX = RL + B / 2;
    const double SH = FISeitenHoehe->Value() * 10, SB = FISeitenBreite->Value() * 10;
    // A turned sheet lies on its side in the preview, so the page height is then marked along the
    // horizontal edge and the page width along the vertical one.
    const bool Gedreht = RGOrientierung->currentIndex() == 1;

    P.save();
    P.setPen(RoterStift());
    // Fills the arrow heads; the restore at the end gives the painter back its former pen and
    // brush.
    P.setBrush(QBrush(Qt::red));
    const auto Pt = [](double X, double Y) { return QPoint(ElRund(X), ElRund(Y)); };
    switch (FBemassung) {
    case bmSHoehe:
        Gedreht ? DrawMassH(P, 0, SH, 50) : DrawMassV(P, 50, 0, SH);
        break;
    case bmSBreite:
        Gedreht ? DrawMassV(P, 50, 0, SB) : DrawMassH(P, 0, SB, 50);
        break;
    case bmHoehe1:
    case bmHoehe2:
        DrawMassV(P, MitteX, RO, RO + H);
        break;
    case bmBreite1:
    case bmBreite2:
        DrawMassH(P, RL, RL + B, MitteY);
        break;
    case bmRandL1:
    case bmRandL2:
        DrawMassH(P, 0, RL, MitteY);
        break;
    case bmRandO1:
    case bmRandO2:
        DrawMassV(P, MitteX, 0, RO);
        break;
    case bmSpAbst1:
    case bmSpAbst2:
        // A gap is shown between the first and second column, level with the middle of the first
        // label.
        DrawAbstandH(P, Pt(RL + B, MitteY), Pt(RL + B + SA, MitteY));
        break;
    case bmReiAbst1:
    case bmReiAbst2:
        DrawAbstandV(P, Pt(MitteX, RO + H), Pt(MitteX, RO + H + RA));
        break;
    case bmDurchmA:
        DrawMassH(P, RL, RL + B, RO + B / 2);
        break;
    case bmDurchmI: {
        const double D = FIInnenKreis->Value() * 10;
        // The inner circle is centred in the label: with B = 1200 and D = 400 the line runs from
        // RL + 400 to RL + 800.
        DrawMassH(P, RL + (B - D) / 2, RL + (B - D) / 2 + D, RO + B / 2);
        break;
    }
    case bmVRandL:
        // The offset margins are measured from the edge of the sheet to the first offset label,
        // along the middle of that label.
        DrawMassH(P, 0, VRL, VRO + H / 2);
        break;
    case bmVRandO:
        DrawMassV(P, VRL + B / 2, 0, VRO);
        break;
    case bmLochL:
        // Marks the stretch between the lower edge of the hole and the lower edge of the label,
        // the same distance that DrawEtikett uses.
        DrawAbstandV(P, Pt(MitteX, RO + H - FIGriffLoch->Value() * 10), Pt(MitteX, RO + H));
        break;
    default:
        break;
    }
    P.restore();
}
