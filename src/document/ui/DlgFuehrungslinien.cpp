/*
 * Edits a collection of guide lines in place behind a modal dialog, so the canvas follows while
 * the user works. Execute runs Start, the modal loop and Finish in that order: Start keeps a
 * clone, the handlers write straight into the live collection, and Finish hands the clone to the
 * undo history or assigns it back. FLineEditing separates two modes: picking lines and general
 * settings, or changing one line until LineYes or LineNo ends it. FUpdating and FLineUpdating mute
 * the handlers while code fills the controls. Lengths are tenths of a millimetre in the model,
 * millimetres in the fields.
 */
#include "document/ui/DlgFuehrungslinien.h"

#include "controls/DlgColors.h"
#include "document/DesignState.h"
#include "document/Fuehrungslinien.h"
#include "document/LayoutBereich.h"
#include "document/UndoRedo.h"
#include "document/ui/DlgGitterlinien.h"
#include "fills/ui/ColorStuff.h"
#include "foundation/HelpContexts.h"
#include "foundation/StringList.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

// Min and Max are in the unit the field shows, so millimetres or degrees. One decimal and a step
// of 1 are the defaults here; a caller that needs a finer step sets it afterwards, as FIFangDelta
// does.
TFloatInput* MakeInput(QWidget* Parent, const char* Name, double Min, double Max)
{
    auto* Input = new TFloatInput(Parent);
    Input->setObjectName(QLatin1String(Name));
    Input->SetAutoRange(false);
    Input->SetWrap(false);
    Input->SetSoundOnError(sndNone);
    Input->SetShowScrollbar(false);
    Input->SetPrecision(1);
    Input->SetIncrement(1);
    Input->SetMin(Min);
    Input->SetMax(Max);
    Input->setMinimumSize(80, 22);
    // The window is looked up when the error occurs, so the message belongs to the dialog although
    // Parent is just a group box inside it.
    Input->OnRangeError = [Parent](QObject*, const QString& MinValue, const QString& MaxValue, const QString&) {
        ShowMsgRangeError(Parent->window(), MinValue, MaxValue);
    };
    return Input;
}

TMyCheckBox* MakeCheck(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* B = new TMyCheckBox(Parent);
    B->setObjectName(QLatin1String(Name));
    B->setText(Caption);
    return B;
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* B = new QPushButton(Caption, Parent);
    B->setObjectName(QLatin1String(Name));
    // Qt makes push buttons in a dialog auto-default, so a focused one would take over the Enter
    // key. Switching that off leaves Enter with BtnUebernehmen, the one button marked as default.
    B->setAutoDefault(false);
    return B;
}

TPelColorBox* MakeColorBox(QWidget* Parent, const char* Name)
{
    auto* Box = new TPelColorBox(Parent);
    Box->setObjectName(QLatin1String(Name));
    Box->setMinimumSize(120, 30);
    // Color and Alpha are references into the box's click event; the result of the colour dialog
    // decides through Changed whether the box takes them over.
    Box->OnBtnClick = [Parent](QObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Changed = TDlgColors::Execute(Color, Alpha, Parent->window());
    };
    return Box;
}

// Turns tenths of a millimetre into text in millimetres with two decimals: 1234.5 becomes 123.45,
// shown as "123,45" where the locale uses a comma. asprintf writes a point whatever the locale,
// hence the replacement.
QString Fixed2(float Tenths)
{
    return QString::asprintf("%.02f", double(Tenths) / 10).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

TDlgFuehrungslinien::TDlgFuehrungslinien(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgFuehrungslinien"));
    setWindowTitle(QStringLiteral("Führungslinien bearbeiten:"));
    setProperty("HelpContext", HelpCtx::Fuehrungslinien);
    // Both confirmation dialogs run through this hook, so a replacement can answer them without a
    // modal loop. DeleteLine and Discard compare its result with mrDlgYes.
    Ask = [](TExtDialog* Dlg, const QStringList& Args) { return Dlg->ExecuteParams(Args); };
    auto* Top = new QHBoxLayout(this);

    auto* Left = new QVBoxLayout;
    LblLinien = new QLabel(QStringLiteral("Vorhandene Führungslinien:"), this);
    LBLinien = new QListWidget(this);
    LBLinien->setObjectName(QStringLiteral("LBLinien"));
    // Sorting means a row number says nothing about a line's place in the collection. Rows are
    // therefore matched to lines by the ID that FillList stores in each item.
    LBLinien->setSortingEnabled(true);
    LBLinien->setMinimumWidth(260);
    Left->addWidget(LblLinien);
    Left->addWidget(LBLinien, 1);
    auto* LineButtons = new QHBoxLayout;
    BtnNeu = MakeButton(this, "BtnNeu", QStringLiteral("Neue Linie"));
    BtnBearbeiten = MakeButton(this, "BtnBearbeiten", QStringLiteral("Linie bearbeiten"));
    BtnLoeschen = MakeButton(this, "BtnLoeschen", QStringLiteral("Linie löschen"));
    for (QPushButton* B : {BtnNeu, BtnBearbeiten, BtnLoeschen})
        LineButtons->addWidget(B);
    Left->addLayout(LineButtons);
    Top->addLayout(Left);

    auto* Right = new QVBoxLayout;
    GBAllgemein = new TPelGroupBox(this);
    GBAllgemein->setTitle(QStringLiteral("Allgemeine Angaben:"));
    auto* A = new QGridLayout(GBAllgemein);
    CBSichtbar = MakeCheck(GBAllgemein, "CBSichtbar", QStringLiteral("Führungslinien anzeigen"));
    A->addWidget(CBSichtbar, 0, 0, 1, 3);
    A->addWidget(new QLabel(QStringLiteral("Normale Linienfarbe:"), GBAllgemein), 1, 0);
    CBFarbe = MakeColorBox(GBAllgemein, "CBFarbe");
    A->addWidget(CBFarbe, 1, 1, 1, 2);
    A->addWidget(new QLabel(QStringLiteral("Ausgewählte Linie:"), GBAllgemein), 2, 0);
    CBAktFarbe = MakeColorBox(GBAllgemein, "CBAktFarbe");
    A->addWidget(CBAktFarbe, 2, 1, 1, 2);
    A->addWidget(new QLabel(QStringLiteral("Berührte Linie:"), GBAllgemein), 3, 0);
    CBBerFarbe = MakeColorBox(GBAllgemein, "CBBerFarbe");
    A->addWidget(CBBerFarbe, 3, 1, 1, 2);
    auto* FangLabel =
        new QLabel(QStringLiteral("Abstand, ab der die Führungslinien ein Objekt \"einfangen\":"), GBAllgemein);
    FangLabel->setWordWrap(true);
    A->addWidget(FangLabel, 4, 0);
    FIFangDelta = MakeInput(GBAllgemein, "FIFangDelta", 0, 10);
    FIFangDelta->SetIncrement(0.1);
    A->addWidget(FIFangDelta, 4, 1);
    A->addWidget(new QLabel(QStringLiteral("mm"), GBAllgemein), 4, 2);
    CBEinfangen = MakeCheck(GBAllgemein, "CBEinfangen", QStringLiteral("Objekte \"einfangen\""));
    A->addWidget(CBEinfangen, 5, 0, 1, 3);
    CBObjRastPunkt = MakeCheck(GBAllgemein, "CBObjRastPunkt",
                               QStringLiteral("Einrastpunkte der Objekte beim \"Einfangen\" verwenden"));
    A->addWidget(CBObjRastPunkt, 6, 0, 1, 3);
    Right->addWidget(GBAllgemein);

    GBLinie = new TPelGroupBox(this);
    GBLinie->setTitle(QStringLiteral("Ausgewählte Führungslinie:"));
    auto* L = new QGridLayout(GBLinie);
    L->addWidget(new QLabel(QStringLiteral("Bezeichnung:"), GBLinie), 0, 0);
    TxtBezeichnung = new QLabel(GBLinie);
    TxtBezeichnung->setObjectName(QStringLiteral("TxtBezeichnung"));
    L->addWidget(TxtBezeichnung, 0, 1, 1, 3);
    L->addWidget(new QLabel(QStringLiteral("Horizontal"), GBLinie), 1, 1);
    L->addWidget(new QLabel(QStringLiteral("Vertikal"), GBLinie), 1, 2);
    L->addWidget(new QLabel(QStringLiteral("Drehpunkt:"), GBLinie), 2, 0);
    FIDrehPosX = MakeInput(GBLinie, "FIDrehPosX", 0, 1000);
    FIDrehPosY = MakeInput(GBLinie, "FIDrehPosY", 0, 1000);
    L->addWidget(FIDrehPosX, 2, 1);
    L->addWidget(FIDrehPosY, 2, 2);
    L->addWidget(new QLabel(QStringLiteral("mm"), GBLinie), 2, 3);
    L->addWidget(new QLabel(QStringLiteral("Drehung in °:"), GBLinie), 3, 0);
    // The range covers 180 degrees, enough for every direction of a straight line, and includes
    // the 0 and 90 that BtnHorizontal and BtnVertikal set.
    FIDrehung = MakeInput(GBLinie, "FIDrehung", -45, 135);
    L->addWidget(FIDrehung, 3, 1);
    L->addWidget(new QLabel(QStringLiteral("Linienanfang:"), GBLinie), 4, 0);
    TxtStartX = new QLabel(GBLinie);
    TxtStartY = new QLabel(GBLinie);
    L->addWidget(TxtStartX, 4, 1);
    L->addWidget(TxtStartY, 4, 2);
    L->addWidget(new QLabel(QStringLiteral("mm"), GBLinie), 4, 3);
    L->addWidget(new QLabel(QStringLiteral("Linienende:"), GBLinie), 5, 0);
    TxtEndeX = new QLabel(GBLinie);
    TxtEndeY = new QLabel(GBLinie);
    L->addWidget(TxtEndeX, 5, 1);
    L->addWidget(TxtEndeY, 5, 2);
    L->addWidget(new QLabel(QStringLiteral("mm"), GBLinie), 5, 3);
    CBLinieSichtbar = MakeCheck(GBLinie, "CBLinieSichtbar", QStringLiteral("Sichtbar"));
    CBLinieEinfangen = MakeCheck(GBLinie, "CBLinieEinfangen", QStringLiteral("Fängt Objekte ein"));
    L->addWidget(CBLinieSichtbar, 6, 0);
    L->addWidget(CBLinieEinfangen, 6, 1, 1, 2);
    BtnHorizontal = MakeButton(GBLinie, "BtnHorizontal", QStringLiteral("Horizontal"));
    BtnVertikal = MakeButton(GBLinie, "BtnVertikal", QStringLiteral("Vertikal"));
    BtnLineYes = MakeButton(GBLinie, "BtnLineYes", QStringLiteral("Übernehmen"));
    BtnLineNo = MakeButton(GBLinie, "BtnLineNo", QStringLiteral("Verwerfen"));
    L->addWidget(BtnHorizontal, 7, 0);
    L->addWidget(BtnVertikal, 7, 1);
    L->addWidget(BtnLineYes, 8, 1);
    L->addWidget(BtnLineNo, 8, 2);
    Right->addWidget(GBLinie);

    PnButtons = new QWidget(this);
    auto* P = new QHBoxLayout(PnButtons);
    P->addStretch();
    BtnUebernehmen = MakeButton(PnButtons, "BtnUebernehmen", QStringLiteral("Übernehmen"));
    BtnUebernehmen->setDefault(true);
    BtnVerwerfen = MakeButton(PnButtons, "BtnVerwerfen", QStringLiteral("Verwerfen"));
    BtnHilfe = MakeButton(PnButtons, "BtnHilfe", QStringLiteral("Hilfe"));
    for (QPushButton* B : {BtnUebernehmen, BtnVerwerfen, BtnHilfe})
        P->addWidget(B);
    Right->addWidget(PnButtons);
    Top->addLayout(Right);

    DlgLoeschen = new TExtDialog(this);
    DlgLoeschen->Title = QStringLiteral("Löschen?");
    DlgLoeschen->DialogType = mtConfirmation;
    DlgLoeschen->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    // The %s takes the line's name, which DeleteLine passes as the only argument.
    DlgLoeschen->Info = {QStringLiteral("Soll dieFührungslinie"), QStringLiteral("\"%s\""),
                         QStringLiteral("wirklich gelöscht werden?")};
    DlgVerwerfen = new TExtDialog(this);
    DlgVerwerfen->Title = QStringLiteral("Änderungen verwerfen?");
    DlgVerwerfen->DialogType = mtConfirmation;
    DlgVerwerfen->SetBtnSystem(BtnSet(mbYes) | BtnSet(mbNo));
    DlgVerwerfen->Info = {QStringLiteral("Wollen Sie alle Änderungen wirklich verwerfen?")};

    // The general group applies at once.
    connect(CBSichtbar, &QCheckBox::toggled, this, [this](bool On) {
        if (FUpdating || !FAktFLinien)
            return;
        FAktFLinien->SetSichtbar(On);
        SetChanged();
        Repaint();
    });
    // Builds the same change handler for the three colour boxes; only the setter, passed as a
    // member pointer, differs. While Start fills the boxes FUpdating stops it, otherwise opening
    // the dialog would already count as a change.
    const auto Colour = [this](TPelColorBox* Box, void (TFuehrungslinien::*Set)(ARGB)) {
        Box->OnChanged = [this, Box, Set](QObject*) {
            if (FUpdating || !FAktFLinien)
                return;
            (FAktFLinien->*Set)(Box->GetGPColor());
            SetChanged();
            Repaint();
        };
    };
    Colour(CBFarbe, &TFuehrungslinien::SetFarbe);
    Colour(CBAktFarbe, &TFuehrungslinien::SetAktFarbe);
    Colour(CBBerFarbe, &TFuehrungslinien::SetBerFarbe);
    // Taken on every change, typed values included.
    FIFangDelta->OnChangeValue = [this](QObject*) {
        if (FUpdating || !FAktFLinien)
            return;
        // The field holds millimetres and the model tenths, so 2.5 is stored as 25. Rounding
        // removes the small residue of binary fractions such as 0.1.
        FAktFLinien->SetFangDelta(float(std::nearbyint(FIFangDelta->Value() * 10)));
        SetChanged();
    };
    connect(CBEinfangen, &QCheckBox::toggled, this, [this](bool On) {
        if (!FUpdating && FAktFLinien) {
            FAktFLinien->SetEinfangen(On);
            SetChanged();
        }
    });
    connect(CBObjRastPunkt, &QCheckBox::toggled, this, [this](bool On) {
        if (!FUpdating && FAktFLinien) {
            FAktFLinien->SetObjRastPunkt(On);
            SetChanged();
        }
    });

    // Looks the line up anew by its ID instead of keeping pointers in the list, so an item whose
    // line is not found leads to an empty selection.
    connect(LBLinien, &QListWidget::itemClicked, this, [this] {
        QListWidgetItem* Item = LBLinien->currentItem();
        ShowLinie(Item && FAktFLinien ? FAktFLinien->FindLine(Item->data(Qt::UserRole).toInt()) : nullptr);
    });
    connect(LBLinien, &QListWidget::itemDoubleClicked, this, [this] {
        // The button's state stands for both conditions at once: a line is selected and no edit is
        // running.
        if (BtnBearbeiten->isEnabled())
            EditLine();
    });
    connect(BtnNeu, &QPushButton::clicked, this, [this] { NewLine(); });
    connect(BtnBearbeiten, &QPushButton::clicked, this, [this] { EditLine(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { DeleteLine(); });

    // Any one of the three fields writes all three values to the line. That is why FLineUpdating
    // must be set while ShowLineValues fills them one after the other: a call in between would
    // give the new line values still left from the previous one.
    const auto Position = [this] {
        if (FLineUpdating || !FAktLinie)
            return;
        FAktLinie->SetDrehPosX(float(std::nearbyint(FIDrehPosX->Value() * 10)));
        FAktLinie->SetDrehPosY(float(std::nearbyint(FIDrehPosY->Value() * 10)));
        FAktLinie->SetDrehung(FIDrehung->Value());
        LineChanged(true);
    };
    for (TFloatInput* I : {FIDrehPosX, FIDrehPosY, FIDrehung})
        I->OnChangeValue = [Position](QObject*) { Position(); };
    const auto Angle = [this](double Value) {
        if (!FAktLinie)
            return;
        // The flag keeps the field's own change handler out, so the angle is set and the line
        // recalculated once, below, and the position fields are not read back.
        FLineUpdating = true;
        FIDrehung->SetValue(Value);
        FLineUpdating = false;
        FAktLinie->SetDrehung(Value);
        LineChanged(true);
    };
    connect(BtnHorizontal, &QPushButton::clicked, this, [Angle] { Angle(0); });
    connect(BtnVertikal, &QPushButton::clicked, this, [Angle] { Angle(90); });
    connect(CBLinieSichtbar, &QCheckBox::toggled, this, [this](bool On) {
        if (FLineUpdating || !FAktLinie)
            return;
        FAktLinie->SetSichtbar(On);
        // Visibility does not move the line, so the recalculation in LineChanged is skipped and
        // just the flag, the buttons and the canvas are brought up to date.
        FLineChanged = true;
        UpdateButtons();
        Repaint();
    });
    connect(CBLinieEinfangen, &QCheckBox::toggled, this, [this](bool On) {
        if (FLineUpdating || !FAktLinie)
            return;
        FAktLinie->SetEinfangen(On);
        FLineChanged = true;
        UpdateButtons();
    });
    connect(BtnLineYes, &QPushButton::clicked, this, [this] { LineYes(); });
    connect(BtnLineNo, &QPushButton::clicked, this, [this] { LineNo(); });

    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        // A value still being typed has to be taken over first; if CommitActiveInput returns
        // false, the dialog stays open.
        if (CommitActiveInput(focusWidget()))
            done(mrDlgYes);
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] { Discard(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(property("HelpContext").toInt());
    });
    // Starts in selection mode. No line is set yet, so the line's group and its buttons begin
    // disabled.
    SetLineEdit(false);
}

TDlgFuehrungslinien::~TDlgFuehrungslinien() = default;

// FLinien must not be null and must outlive the dialog, which keeps a plain pointer to it. The
// clone is taken before any control is touched, so it holds the state from before the dialog.
void TDlgFuehrungslinien::Start(TFuehrungslinien* FLinien)
{
    FAktFLinien = FLinien;
    FOldFLinien = FLinien->Clone();
    FUpdating = true;
    CBSichtbar->setChecked(FLinien->Sichtbar());
    CBFarbe->SetGPColor(FLinien->Farbe());
    CBAktFarbe->SetGPColor(FLinien->AktFarbe());
    CBBerFarbe->SetGPColor(FLinien->BerFarbe());
    FIFangDelta->SetValue(FLinien->FangDelta() / 10);
    CBEinfangen->setChecked(FLinien->Einfangen());
    CBObjRastPunkt->setChecked(FLinien->ObjRastPunkt());
    FUpdating = false;
    FillList();
    // Needs the list filled by FillList, because it marks the row of the line that was active when
    // the dialog opened.
    ShowLinie(FLinien->AktLinie());
    // The pivot may lie anywhere within the outer rectangle: a width of 2100 tenths sets a maximum
    // of 210 mm in place of the 1000 given at construction.
    const TGPRectF& Out = FLinien->OutRect();
    FIDrehPosX->SetMax(Out.Width / 10);
    FIDrehPosY->SetMax(Out.Height / 10);
    UpdateButtons();
}

// Call it once after Start, since it releases the clone. Any result other than mrDlgYes counts as
// a discard, so every way of leaving the dialog without accepting restores the old lines.
bool TDlgFuehrungslinien::Finish(int32_t Result)
{
    const bool Yes = Result == mrDlgYes;
    if (Yes) {
        // The live collection already holds the new state, so the undo step receives the clone.
        // Without a Pages service the page ID is 0.
        if (TUndoRedo* U = FUndo)
            U->AddUndoGuidelines(DesignServices().Pages ? DesignServices().Pages->AktSeitenID() : 0,
                                 FOldFLinien.get(), true);
    } else if (FAktFLinien && FOldFLinien) {
        FAktFLinien->Assign(*FOldFLinien);
        // The positions are recalculated for the current outer rectangle after the old values have
        // been copied back.
        FAktFLinien->UpdatePosition(FAktFLinien->OutRect());
        if (FChanged)
            Repaint();
    }
    FOldFLinien.reset();
    return Yes;
}

// Returns false for a null collection without opening a dialog, otherwise whether the user
// accepted. Undo may be null; the changes are then kept without an undo step.
bool TDlgFuehrungslinien::Execute(TFuehrungslinien* FLinien, TUndoRedo* Undo)
{
    if (!FLinien)
        return false;
    TDlgFuehrungslinien Dlg(QApplication::activeWindow());
    Dlg.SetUndoRedo(Undo);
    Dlg.Start(FLinien);
    return Dlg.Finish(Dlg.exec());
}

// Rebuilds the list from the collection and leaves no line marked on purpose, so callers follow it
// with ShowLinie. It has to run after a line is added, removed or possibly renamed by a move.
void TDlgFuehrungslinien::FillList()
{
    LBLinien->clear();
    if (!FAktFLinien)
        return;
    TStringList Names;
    FAktFLinien->FillStrings(Names);
    for (int32_t I = 0; I < Names.Count(); ++I) {
        auto* Item = new QListWidgetItem(Names.Strings(I));
        Item->setData(Qt::UserRole, static_cast<TFuehrungslinie*>(Names.Objects(I))->ID());
        LBLinien->addItem(Item);
    }
}

// Makes Linie the active line in the dialog and in the collection, then refreshes list, fields,
// buttons and canvas. Null is allowed and means no selection.
void TDlgFuehrungslinien::ShowLinie(TFuehrungslinie* Linie)
{
    FAktLinie = Linie;
    if (FAktFLinien)
        FAktFLinien->SetAktLinie(Linie);
    // Cleared first so that no old row stays marked when Linie is null or has no entry.
    LBLinien->setCurrentItem(nullptr);
    if (Linie)
        for (int I = 0; I < LBLinien->count(); ++I)
            if (LBLinien->item(I)->data(Qt::UserRole).toInt() == Linie->ID())
                LBLinien->setCurrentRow(I);
    ShowLineValues();
    UpdateButtons();
    Repaint();
}

// Fills the line group from FAktLinie with the handlers muted, so that showing a line neither
// changes it nor sets FLineChanged.
void TDlgFuehrungslinien::ShowLineValues()
{
    FLineUpdating = true;
    if (TFuehrungslinie* Linie = FAktLinie) {
        TxtBezeichnung->setText(Linie->GetName());
        FIDrehPosX->SetValue(Linie->DrehPosX() / 10);
        FIDrehPosY->SetValue(Linie->DrehPosY() / 10);
        FIDrehung->SetValue(Linie->Drehung());
        TxtStartX->setText(Fixed2(Linie->StartX()));
        TxtStartY->setText(Fixed2(Linie->StartY()));
        TxtEndeX->setText(Fixed2(Linie->EndeX()));
        TxtEndeY->setText(Fixed2(Linie->EndeY()));
        // The boxes may still be in the third state from a time without a selection; a real line
        // knows just on and off.
        CBLinieSichtbar->setTristate(false);
        CBLinieSichtbar->setChecked(Linie->Sichtbar());
        CBLinieEinfangen->setTristate(false);
        CBLinieEinfangen->setChecked(Linie->Einfangen());
    } else {
        for (QLabel* T : {TxtBezeichnung, TxtStartX, TxtStartY, TxtEndeX, TxtEndeY})
            T->clear();
        for (TFloatInput* I : {FIDrehPosX, FIDrehPosY, FIDrehung})
            I->SetText(QString());
        for (TMyCheckBox* B : {CBLinieSichtbar, CBLinieEinfangen}) {
            // Without a line neither on nor off would be true, so both boxes show the partial
            // state.
            B->setTristate(true);
            B->setCheckState(Qt::PartiallyChecked);
        }
    }
    FLineUpdating = false;
}

// Derives the button states from FAktLinie, FLineEditing, FLineChanged and FChanged, so it must
// run after any of them changes. The tests short-circuit, so a null FAktLinie is not dereferenced.
// BtnHorizontal is off for a line that is already horizontal, and BtnVertikal likewise.
void TDlgFuehrungslinien::UpdateButtons()
{
    const bool Line = FAktLinie != nullptr;
    BtnBearbeiten->setEnabled(!FLineEditing && Line);
    BtnLoeschen->setEnabled(!FLineEditing && Line);
    BtnHorizontal->setEnabled(FLineEditing && Line && !FAktLinie->IstHorizontal());
    BtnVertikal->setEnabled(FLineEditing && Line && !FAktLinie->IstVertikal());
    BtnLineYes->setEnabled(FLineEditing && FLineChanged);
    BtnUebernehmen->setEnabled(!FLineEditing && FChanged);
}

// Switches between the two modes by enabling one side and disabling the other. Disabling PnButtons
// also disables the buttons in it, and reject and closeEvent rely on this: they ask BtnVerwerfen
// whether a line edit is running.
void TDlgFuehrungslinien::SetLineEdit(bool On)
{
    FLineEditing = On;
    for (QWidget* W : {static_cast<QWidget*>(GBAllgemein), static_cast<QWidget*>(LBLinien),
                       static_cast<QWidget*>(LblLinien), static_cast<QWidget*>(BtnNeu), PnButtons})
        W->setEnabled(!On);
    GBLinie->setEnabled(On);
    UpdateButtons();
    if (!On)
        BtnBearbeiten->setEnabled(FAktLinie != nullptr);
}

// Follows a change of pivot or angle: recalculates the end points and the capture region, then
// updates the texts derived from them. The input fields are left alone, as the user may be typing
// in one.
void TDlgFuehrungslinien::LineChanged(bool DoRepaint)
{
    if (!FAktLinie || !FAktFLinien)
        return;
    FAktLinie->UpdatePosition(FAktFLinien->OutRect());
    FAktLinie->CreateRgnCatch(FAktFLinien->OutRect(), FAktFLinien->FangDelta());
    FLineUpdating = true;
    TxtBezeichnung->setText(FAktLinie->GetName());
    TxtStartX->setText(Fixed2(FAktLinie->StartX()));
    TxtStartY->setText(Fixed2(FAktLinie->StartY()));
    TxtEndeX->setText(Fixed2(FAktLinie->EndeX()));
    TxtEndeY->setText(Fixed2(FAktLinie->EndeY()));
    FLineUpdating = false;
    FLineChanged = true;
    UpdateButtons();
    if (DoRepaint)
        Repaint();
}

// FChanged is never set back, so a setting changed and then returned to its old value still
// enables BtnUebernehmen and still makes Discard ask.
void TDlgFuehrungslinien::SetChanged()
{
    FChanged = true;
    UpdateButtons();
}

void TDlgFuehrungslinien::Repaint() const
{
    if (TPreviewService* Preview = DesignServices().Preview; Preview && FAktFLinien)
        Preview->Repaint(FAktFLinien->Preview());
}

// Edits the line in place; the clone is what LineNo copies back. FLineChanged starts false, so
// BtnLineYes stays off until something has changed.
void TDlgFuehrungslinien::EditLine()
{
    if (!FAktLinie)
        return;
    FNeueLinie = false;
    FLineChanged = false;
    FOldLinieCopy = FAktLinie->Clone();
    FOldLinie = nullptr;
    SetLineEdit(true);
}

// Adds the new line to the collection at once, so it is visible while being edited, and goes into
// line mode. LineNo removes it again.
void TDlgFuehrungslinien::NewLine()
{
    if (!FAktFLinien)
        return;
    FNeueLinie = true;
    // A new line counts as changed from the start, so it can be accepted as it is.
    FLineChanged = true;
    // Remembered so that LineNo can select this line again; null if none was selected.
    FOldLinie = FAktLinie;
    std::unique_ptr<TFuehrungslinie> Neu;
    if (FAktLinie) {
        // A copy 1 mm away: below a horizontal line, right of a vertical one, else both.
        Neu = FAktLinie->Clone();
        const bool Horz = FAktLinie->IstHorizontal(), Vert = FAktLinie->IstVertikal();
        if (!Horz)
            Neu->SetDrehPosX(Neu->DrehPosX() + 10);
        if (!Vert)
            Neu->SetDrehPosY(Neu->DrehPosY() + 10);
    } else {
        // With no line to copy, the new one is horizontal through the middle of the paint
        // rectangle, or of the outer rectangle if there is no area: 2100 by 2970 puts the pivot at
        // 1050, 1485.
        const TLayoutBereich* bereich = WindowBereich();
        const TGPRectF R = bereich ? bereich->PaintRect() : FAktFLinien->OutRect();
        Neu = std::make_unique<TFuehrungslinie>(FAktFLinien, R.Width / 2, R.Height / 2, 0.0f);
    }
    Neu->UpdatePosition(FAktFLinien->OutRect());
    Neu->CreateRgnCatch(FAktFLinien->OutRect(), FAktFLinien->FangDelta());
    // The collection takes ownership here; from now on the returned pointer is used, as Neu is
    // empty after the move.
    TFuehrungslinie* Linie = FAktFLinien->AddLinie(std::move(Neu), true);
    FillList();
    ShowLinie(Linie);
    SetLineEdit(true);
    Repaint();
}

void TDlgFuehrungslinien::DeleteLine()
{
    if (!FAktLinie || !FAktFLinien)
        return;
    if (Ask(DlgLoeschen, {FAktLinie->GetName()}) != mrDlgYes)
        return;
    FAktFLinien->DelLinie(FAktLinie);
    // DelLinie has taken the line out of the collection, so the pointer is dropped before anything
    // below could use it.
    FAktLinie = nullptr;
    FillList();
    ShowLinie(nullptr);
    SetChanged();
}

// Accepts the line, which already carries its new values. Only now does the edit count as a change
// of the collection, which enables BtnUebernehmen.
void TDlgFuehrungslinien::LineYes()
{
    SetLineEdit(false);
    TFuehrungslinie* Linie = FAktLinie;
    // The name may have changed with the position, so the list is rebuilt and the line selected
    // again.
    FillList();
    if (FNeueLinie) {
        ShowLinie(Linie);
        // A new visible line would stay hidden while guide lines are switched off as a whole.
        // Checking the box runs its handler, which switches them on in the collection.
        if (Linie && Linie->Sichtbar())
            CBSichtbar->setChecked(true);
    } else {
        FOldLinieCopy.reset();
        ShowLinie(Linie);
    }
    FOldLinie = nullptr;
    SetChanged();
}

// Ends the edit without calling SetChanged, so a discarded line edit alone gives Discard no reason
// to ask.
void TDlgFuehrungslinien::LineNo()
{
    SetLineEdit(false);
    if (FNeueLinie) {
        FAktFLinien->DelLinie(FAktLinie);
        FAktLinie = nullptr;
        FillList();
        ShowLinie(FOldLinie);
    } else {
        // The copy goes back into the same object, so the pointer and the collection's entry stay
        // valid. Position and capture region are then recalculated, as in LineChanged.
        if (FLineChanged && FAktLinie && FOldLinieCopy) {
            FAktLinie->Assign(*FOldLinieCopy);
            FAktLinie->UpdatePosition(FAktFLinien->OutRect());
            FAktLinie->CreateRgnCatch(FAktFLinien->OutRect(), FAktFLinien->FangDelta());
            FillList();
        }
        ShowLinie(FAktLinie);
    }
    FOldLinieCopy.reset();
    FOldLinie = nullptr;
    FLineChanged = false;
    UpdateButtons();
}

// Asks only if something was changed. The restoring itself happens in Finish, which sees mrDlgNo.
void TDlgFuehrungslinien::Discard()
{
    if (FChanged && Ask(DlgVerwerfen, {}) != mrDlgYes)
        return;
    done(mrDlgNo);
}

void TDlgFuehrungslinien::reject()
{
    // Escape acts as "Verwerfen", never during a line edit.
    if (BtnVerwerfen->isEnabled())
        Discard();
}

void TDlgFuehrungslinien::closeEvent(QCloseEvent* Event)
{
    // Refuses to close during a line edit. Otherwise the base class calls reject, so closing the
    // window asks the same question as the button, and the dialog stays open if the user declines.
    if (!BtnVerwerfen->isEnabled()) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}
