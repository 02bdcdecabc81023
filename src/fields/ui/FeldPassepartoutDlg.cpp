/*
 * Builds the seven-page property dialog of a passe-partout field and adds help by keyword to the
 * usual help by topic. LoadFrames gives the frames the field or objects inside it, and their
 * callbacks end in Refresh or, for the snap point, in EnableStrip. The active page's keyword is
 * copied to the dialog on every page change and decides what the help button does. The form
 * outlives a run, so Execute takes the field away from the frames that hold it.
 */
#include "fields/ui/FeldPassepartoutDlg.h"

#include "properties/FieldDlgKindImpl.h"

#include "controls/MyTabCtrls.h"
#include "fields/FeldPassepartout.h"
#include "fields/ui/Frame_PPFormInfo.h"
#include "fields/ui/Frame_PPFuellung.h"
#include "fields/ui/Frame_PPRahmenInfos.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/RykCtrl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_Schatten.h"

namespace {

// One name for the dynamic property on the sheets and on the dialog. Qt does not report a wrong
// property name: reading it gives an empty string, and the help button would then go by topic.
const char* const HelpKeywordProperty = "HelpKeyword";

} // namespace

// Static, so a replacement holds for all instances. It may also be empty; the help button then
// does nothing on a page with a keyword.
std::function<void(const QString& Keyword)> TDlgFeldPassepartout::ShowHelpKeyword = [](const QString& Keyword) {
    HelpSystem().HelpKeyword(Keyword);
};

TDlgFeldPassepartout::TDlgFeldPassepartout(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldPassepartout>(), AParent)
{
    setObjectName(QStringLiteral("DlgFeldPassepartout"));
    setWindowTitle(QStringLiteral("Eigenschaften des Passepartout-Objektes:"));
    FormHelpContext = HelpCtx::Eigenschaften_des_Passepartout_Formen;

    FraAeussereForm = new TFraPPFormInfo();
    FraAeussereForm->setObjectName(QStringLiteral("FraAeussereForm"));
    FraInnereForm = new TFraPPFormInfo();
    FraInnereForm->setObjectName(QStringLiteral("FraInnereForm"));
    FraPPRahmenInfos = new TFraPPRahmenInfos();
    FraFuellung = new TFraPPFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    const QString formen = QStringLiteral("Eigenschaften_des_Passepartout_Formen");
    // One row per page, in tab order. The sixth row is the position page and so has to agree with
    // PageLageGroesse, which is 5.
    const struct
    {
        // Address of the TS member that receives the sheet made by AddPage.
        TMyTabSheet** Sheet;
        const char* Caption;
        int32_t Image;
        int32_t Help;
        // Empty for the last three pages, which leaves their help to the numeric topic.
        QString Keyword;
        QWidget* Content;
    } pages[] = {
        {&TSAeussereForm, "Äußere Form", 421, HelpCtx::Eigenschaften_des_Passepartout_Formen, formen,
         FraAeussereForm},
        {&TSInnereForm, "Innere Form", 422, HelpCtx::Eigenschaften_des_Passepartout_Formen, formen,
         FraInnereForm},
        {&TSRand, "Rand", 423, HelpCtx::Eigenschaften_des_Passepartout_Rand,
         QStringLiteral("Eigenschaften_des_Passepartout_Rand"), FraPPRahmenInfos},
        {&TSFuellung, "Füllung des inneren Bereiches", 424, HelpCtx::Eigenschaften_des_Passepartout_Fuellung,
         QStringLiteral("Eigenschaften_des_Passepartout_Fuellung"), FraFuellung},
        {&TSSchatten, "Objektschatten", 274, HelpCtx::Objektschatten, QString(), FraSchatten},
        {&TSLageGroesse, "Lage + Größe des Rahmens", 267, HelpCtx::LageGroesse, QString(), FraLageGroesse},
        {&TSEinrastpunkt, "Einrastpunkt", 266, HelpCtx::Einrastpunkt, QString(), FraEinrastpunkt},
    };
    for (const auto& page : pages) {
        *page.Sheet = AddPage(QString::fromUtf8(page.Caption), page.Image, page.Help, page.Content);
        (*page.Sheet)->setProperty(HelpKeywordProperty, page.Keyword);
    }

    const auto refresh = [this](QObject*) { Refresh(); };
    FraAeussereForm->SetOnChanged(refresh);
    FraInnereForm->SetOnChanged(refresh);
    FraPPRahmenInfos->OnChanged = refresh;
    FraFuellung->OnChanged = refresh;
    // A new picture needs the field's own Invalidate first, since Refresh calls only the base
    // version.
    FraFuellung->OnImageChanged = [this](QObject*) {
        if (FChanging || !Feld())
            return;
        Feld()->Invalidate();
        Refresh();
    };
    FraSchatten->OnChange = refresh;
    WirePositionFrame(this, FraLageGroesse, [this] { Refresh(); });
    // The distance is written to the field here, before the redraw, so that the redraw already
    // uses it.
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        Refresh();
    };
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    FormCreate();

    // The first four pages open the help at their keyword.
    const auto stripClick = FraDlgButtons->OnBtnClick;
    // Wraps the handler that is in place after FormCreate. Help on a page with a keyword ends
    // here; every other button, and help on a page without one, goes on to that handler. On "Rand"
    // the keyword opens, on "Objektschatten" the click is passed on.
    FraDlgButtons->OnBtnClick = [this, stripClick](QObject* Sender, TFraDlgBtnType BtnType) {
        if (BtnType == fdbHelp && !ActiveHelpKeyword().isEmpty()) {
            if (ShowHelpKeyword)
                ShowHelpKeyword(ActiveHelpKeyword());
            return;
        }
        stripClick(Sender, BtnType);
    };
    const auto pageChange = PageControl1->OnChange;
    // The earlier handler runs first, then the keyword of the page that is now active is copied.
    PageControl1->OnChange = [this, pageChange](QObject* Sender) {
        if (pageChange)
            pageChange(Sender);
        CopyHelpKeyword();
    };
    // The page change handler was set only just now, so the page already active needs its keyword
    // copied by hand.
    CopyHelpKeyword();
}

TDlgFeldPassepartout::~TDlgFeldPassepartout() = default;

TFeldPassepartout* TDlgFeldPassepartout::Feld() const
{
    return static_cast<TFeldPassepartout*>(FOrgFeld);
}

QString TDlgFeldPassepartout::ActiveHelpKeyword() const
{
    const TMyTabSheet* sheet = PageControl1->ActivePage();
    // Without an active sheet the result is empty, the same as for a page without a keyword.
    return sheet ? sheet->property(HelpKeywordProperty).toString() : QString();
}

void TDlgFeldPassepartout::CopyHelpKeyword()
{
    setProperty(HelpKeywordProperty, ActiveHelpKeyword());
}

// The qualified call runs exactly the TFeldBasis version and bypasses an override in the
// passe-partout class. Nothing happens while FChanging is set or without a field.
void TDlgFeldPassepartout::Refresh()
{
    if (FChanging || !Feld())
        return;
    // Repainting needs a preview; the strip comes on without one too.
    Feld()->TFeldBasis::Invalidate();
    Changed();
}

void TDlgFeldPassepartout::LoadFrames()
{
    TFeldPassepartout* feld = Feld();
    if (!feld)
        return;
    // The two form frames work on objects returned by reference from the field, so these pointers
    // are good only as long as the field lives.
    FraAeussereForm->SetInfos(&feld->OuterForm());
    FraInnereForm->SetInfos(&feld->InnerForm());
    FraPPRahmenInfos->SetInfos(feld);
    FraFuellung->SetInfos(feld);
    FraSchatten->SetInfos(feld->Schatten());
    if (feld->Bereich())
        FraLageGroesse->SetFeld(feld, QString());
    FraEinrastpunkt->SetFeld(feld);
}

// The form is used again with another start page, so the keyword is copied anew for each run.
void TDlgFeldPassepartout::FirstActions()
{
    CopyHelpKeyword();
}

// The cast result is taken before the run and used after it, so the field must still exist when
// the dialog closes. Another field type gives null and skips the reset.
bool TDlgFeldPassepartout::Execute(TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex)
{
    auto* feld = dynamic_cast<TFeldPassepartout*>(Feld);
    const bool yes = TFieldDlgKind::Execute(Document, Feld, Preview, PageIndex);
    if (!yes && feld) {
        feld->ResetPaths();
        feld->Invalidate();
    }
    // The caller may delete the field now; the frames keep no pointer to it.
    if (TDlgFeldPassepartout* form = State().Form ? static_cast<TDlgFeldPassepartout*>(State().Form.get()) : nullptr) {
        form->FraAeussereForm->SetInfos(nullptr);
        form->FraInnereForm->SetInfos(nullptr);
        form->FraPPRahmenInfos->SetInfos(nullptr);
        form->FraFuellung->SetInfos(nullptr);
    }
    return yes;
}

template class TFieldDlgKind<TDlgFeldPassepartout, TFeldPassepartout>;
