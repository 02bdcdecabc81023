/*
 * Edits the margins, background fill and font of one region in a modal dialog. Execute runs Load,
 * the modal loop and Finish in that order: Load fills the controls and makes fresh copies of fill
 * and font, the two closing buttons end the loop with mrDlgYes or mrDlgNo, and Finish writes back
 * on mrDlgYes alone. Members carry the region, the font copy and the undo target from step to
 * step. Since Instance reuses one dialog, Load has to replace what the last use left.
 */
#include "document/ui/DlgBereichLayout.h"

#include "document/DesignState.h"
#include "document/LayoutBasisSeite.h"
#include "document/LayoutBereich.h"
#include "document/QorDocument.h"
#include "document/UndoRedo.h"
#include "fills/Fuellungen.h"
#include "fills/ui/Frame_Fuellung3.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/CustomInput.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/widgets/ImageButtons.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "foundation/widgets/PelPanel.h"
#include "graphics/FontInfo.h"
#include "properties/DlgResults.h"
#include "properties/FeldDlgBasis.h"
#include "properties/Frame_Schrift.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

std::function<int32_t(TDlgBereichLayout* Dialog)> TDlgBereichLayout::RunModal = [](TDlgBereichLayout* Dialog) {
    return Dialog->exec();
};

TDlgBereichLayout::TDlgBereichLayout(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgBereichLayout"));
    setWindowTitle(QStringLiteral("<variabel>"));
    setProperty("HelpContext", HelpCtx::BereichLayout);
    auto* Column = new QVBoxLayout(this);

    GBRaender = new QGroupBox(QStringLiteral(" Ränder: "), this);
    auto* G = new QGridLayout(GBRaender);
    // Made before the inputs because each of them is handed it as its cancel button; it joins the
    // button row further down.
    BtnVerwerfen = new QPushButton(QStringLiteral("&Verwerfen"), this);
    BtnVerwerfen->setObjectName(QStringLiteral("BtnVerwerfen"));
    // Builds one margin input over three grid columns: label, number and unit. The left pair
    // therefore starts at column 0 and the right pair at 3. The limits are 0 and 30 mm, with one
    // decimal place.
    const auto Input = [&](const char* Name, const QString& Caption, int Row, int Col) {
        auto* I = new TFloatInput(GBRaender);
        I->setObjectName(QLatin1String(Name));
        I->SetAutoRange(false);
        I->SetWrap(false);
        I->SetSoundOnError(sndNone);
        I->SetShowScrollbar(false);
        I->SetPrecision(1);
        I->SetIncrement(1);
        I->SetMin(0);
        I->SetMax(30);
        I->SetCancelButton(BtnVerwerfen);
        I->setMinimumSize(80, 22);
        // Captures this alone, as the handler can run after the constructor's locals are gone.
        I->OnRangeError = [this](QObject*, const QString& Min, const QString& Max, const QString&) {
            RangeError(Min, Max);
        };
        G->addWidget(new QLabel(Caption, GBRaender), Row, Col);
        G->addWidget(I, Row, Col + 1);
        G->addWidget(new QLabel(QStringLiteral("mm"), GBRaender), Row, Col + 2);
        return I;
    };
    FILinks = Input("FILinks", QStringLiteral("Links:"), 0, 0);
    FIRechts = Input("FIRechts", QStringLiteral("Rechts:"), 0, 3);
    FIOben = Input("FIOben", QStringLiteral("Oben:"), 1, 0);
    FIUnten = Input("FIUnten", QStringLiteral("Unten:"), 1, 3);
    Column->addWidget(GBRaender);

    FraFuellung = new TFraFuellung3(this);
    FraFuellung->setObjectName(QStringLiteral("FraFuellung"));
    FraFuellung->setMinimumHeight(90);
    Column->addWidget(FraFuellung);
    FraSchrift = new TFraSchrift(this);
    FraSchrift->setObjectName(QStringLiteral("FraSchrift"));
    FraSchrift->setMinimumSize(ScaleDpi(412), ScaleDpi(236));
    Column->addWidget(FraSchrift, 1);
    CBAlleSeiten = new QCheckBox(QStringLiteral("Alle Angaben auch auf die anderen Seiten übertragen."), this);
    CBAlleSeiten->setObjectName(QStringLiteral("CBAlleSeiten"));
    Column->addWidget(CBAlleSeiten);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    BtnUebernehmen = new QPushButton(QStringLiteral("&Übernehmen"), this);
    BtnUebernehmen->setObjectName(QStringLiteral("BtnUebernehmen"));
    BtnUebernehmen->setDefault(true);
    BtnHilfe = new QPushButton(QStringLiteral("&Hilfe"), this);
    BtnHilfe->setObjectName(QStringLiteral("BtnHilfe"));
    for (QPushButton* B : {BtnUebernehmen, BtnVerwerfen, BtnHilfe})
        Buttons->addWidget(B);
    Column->addLayout(Buttons);
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] {
        // The focused input may hold text not yet taken over; if committing it fails, the dialog
        // stays open.
        if (CommitActiveInput(focusWidget()))
            done(mrDlgYes);
    });
    connect(BtnVerwerfen, &QPushButton::clicked, this, [this] {
        CancelActiveInput(focusWidget());
        done(mrDlgNo);
    });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] {
        if (TFeldDlgBasis::ShowHelpTopic)
            TFeldDlgBasis::ShowHelpTopic(property("HelpContext").toInt());
    });

    MsgRangeError = new TExtDialog(this);
    MsgRangeError->Title = QStringLiteral("Fehlerhafter Wert!");
    MsgRangeError->DialogType = mtInformation;
    MsgRangeError->SymbolIndex = 23;
    // RangeError passes the lower limit first, matching the order of the two %s.
    MsgRangeError->Info = {QStringLiteral("Der eingegebene Wert muss"), QStringLiteral("zwischen %s und %s liegen!")};
}

TDlgBereichLayout::~TDlgBereichLayout()
{
    // Releases the fill copy of a Load that no Finish followed. The frame still exists here, since
    // Qt deletes child widgets in the base class destructor.
    FraFuellung->FreeFillInfo();
}

TDlgBereichLayout* TDlgBereichLayout::Instance()
{
    // QPointer turns null when Qt deletes the dialog along with its parent window, so the next
    // call makes a new one.
    static QPointer<TDlgBereichLayout> Dlg;
    if (!Dlg)
        Dlg = new TDlgBereichLayout(QApplication::activeWindow());
    return Dlg;
}

void TDlgBereichLayout::RangeError(const QString& MinValue, const QString& MaxValue)
{
    MsgRangeError->ExecuteParams(QStringList{MinValue, MaxValue});
}

void TDlgBereichLayout::Load(TLayoutBereich* LayoutBereich, const TSetBereichLayout& OnSetBereichLayout,
                             bool ZeigeAlleSeiten)
{
    FLayoutBereich = LayoutBereich;
    CBAlleSeiten->setVisible(ZeigeAlleSeiten);
    CBAlleSeiten->setChecked(false);
    setMinimumWidth(ScaleDpi(408));
    // The callback takes the place of the default title. It runs before the values are loaded, so
    // margins it put into the inputs would be overwritten below.
    if (OnSetBereichLayout)
        OnSetBereichLayout(this, LayoutBereich);
    else
        setWindowTitle(QStringLiteral("Eigenschaften: ") + LayoutBereich->FName);
    // Margins are stored in tenths of a millimetre and shown in millimetres: 20 becomes 2.
    FILinks->SetValue(LayoutBereich->FRndLinks / 10);
    FIRechts->SetValue(LayoutBereich->FRndRechts / 10);
    FIOben->SetValue(LayoutBereich->FRndOben / 10);
    FIUnten->SetValue(LayoutBereich->FRndUnten / 10);
    // The previous copy goes before the new one is set; a region without a fill gives the frame
    // null.
    FraFuellung->FreeFillInfo();
    FraFuellung->CPFuellung()->SetCaption(QStringLiteral(" Hintergrund-Füllung: "));
    FraFuellung->SetFillInfo(LayoutBereich->Fuellung() ? new TFillInfo(*LayoutBereich->Fuellung()) : nullptr, true,
                             LayoutBereich);
    // The frame writes a copy; the region's own font changes only on "Übernehmen".
    FFont = std::make_unique<TFontInfo>(*LayoutBereich->DefinedFontInfo());
    // The frame edits FFont through a plain pointer, so this call has to follow each new copy.
    FraSchrift->SetInfos(FFont.get(), LayoutBereich->ParentFontInfo(), LayoutBereich->FUseParentFont, QString(),
                         QStringLiteral("Bereichsschrift auswählen:"));
    FraSchrift->RBFontParent()->setText(QStringLiteral("wie Blatt"));
    FraSchrift->BtnBereich()->SetCaption(QStringLiteral("Übernehme Blattschrift"));
    adjustSize();
}

bool TDlgBereichLayout::Finish(int32_t Result)
{
    TLayoutBereich* B = FLayoutBereich;
    if (Result != mrDlgYes || !B) {
        FraFuellung->FreeFillInfo();
        FFont.reset();
        return false;
    }
    // The undo step must come before the first assignment below, or it would record the new
    // margins.
    if (TUndoRedo* U = FUndo)
        U->AddUndoRegion(B, true);
    // Converts back to whole tenths: 2.5 gives 25, while 2.54 gives 25.4 and is stored as 25.
    const auto Tenths = [](const TFloatInput* I) { return float(std::nearbyint(I->Value() * 10)); };
    B->FRndLinks = Tenths(FILinks);
    B->FRndRechts = Tenths(FIRechts);
    B->FRndOben = Tenths(FIOben);
    B->FRndUnten = Tenths(FIUnten);
    // Without a fill copy in the frame the region keeps the fill it has. The copy has to be read
    // before FreeFillInfo drops it.
    if (FraFuellung->FillInfo())
        FraFuellung->GetFillInfo(B);
    FraFuellung->FreeFillInfo();
    const bool UseParent = FraSchrift->AktUseParentFont();
    B->SetFontInfo(*FFont);
    // Written after SetFontInfo, so the choice made in the frame is the value that stays.
    B->FUseParentFont = UseParent;
    // With the copy gone, another mrDlgYes needs a new Load first.
    FFont.reset();
    TQorDocument::Of(B->Seite() ? B->Seite()->Layout() : nullptr).SetGeaendert(true);
    return true;
}

bool TDlgBereichLayout::Execute(TLayoutBereich* LayoutBereich, const TSetBereichLayout& OnSetBereichLayout,
                                bool ZeigeAlleSeiten, TLayoutBereich* Bereich, TUndoRedo* Undo)
{
    if (!LayoutBereich)
        return false;
    // Both are set before Load, so they are in place while the callback and the dialog run.
    // Bereich is just kept for SecondBereich; Load and Finish work on LayoutBereich.
    FBereich = Bereich;
    FUndo = Undo;
    Load(LayoutBereich, OnSetBereichLayout, ZeigeAlleSeiten);
    return Finish(RunModal(this));
}
