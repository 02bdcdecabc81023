/*
 * Assembles the property dialog of the nutrition table from one frame per page. The constructor
 * creates the frames, puts each into a scrolling page, connects change and range handlers, and
 * finally sizes the window from the pages' needs. LoadFrames then hands the table field to the
 * frames and applies the page rules, which withdraw the three V/M pages while the field reports
 * VMInTab. Page indices follow the order of the page table, so the rules and that table depend on
 * each other.
 */
#include "nutrition/ui/Qor_FeldNWKTabelleDlg.h"

#include "controls/MyTabCtrls.h"
#include "foundation/Basics.h"
#include "foundation/HelpContexts.h"
#include "foundation/widgets/ExtDlg.h"
#include "nutrition/Qor_FeldNWKTabelle.h"
#include "nutrition/ui/NWKDlgRahmen.h"
#include "nutrition/ui/Qor_Frame_NWKHinweise.h"
#include "nutrition/ui/Qor_Frame_NWKKopfzeile.h"
#include "nutrition/ui/Qor_Frame_NWKSchrift.h"
#include "nutrition/ui/Qor_Frame_NWKSpalten.h"
#include "nutrition/ui/Qor_Frame_NWKSprachen.h"
#include "nutrition/ui/Qor_Frame_NWKTabTitel.h"
#include "nutrition/ui/Qor_Frame_NWKTabelle.h"
#include "nutrition/ui/Qor_Frame_NWKUmrahmung.h"
#include "nutrition/ui/Qor_Frame_NWKVitUndMin.h"
#include "nutrition/ui/Qor_Frame_NWKZeilen.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"
#include "properties/Frame_RahmenFuellung.h"
#include "properties/Frame_Schatten.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>

namespace {
// The header-row pages have topics of their own.
} // namespace

TDlgFeldNWKTabelle::TDlgFeldNWKTabelle(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldNWKTabelle>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldNWKTabelle"));
    setWindowTitle(QStringLiteral("Eigenschaften der Tabelle"));
    FormHelpContext = HelpCtx::NWKTabelle;
    FMsgRangeError = NewRangeInfoDialog();
    // FMsgRangeError owns the dialog and MsgRangeError is a plain pointer to it. The shared range
    // handler refers to the member itself, so it has to be a pointer that lives as long as the
    // frames.
    MsgRangeError = FMsgRangeError.get();

    // The frames start without a parent; QScrollArea::setWidget takes ownership of each one in the
    // loop below.
    FraNWKSpalten = new TFraNWKSpalten();
    FraNWKZeilen = new TFraNWKZeilen();
    FraNWKKopfzeile = new TFraNWKKopfzeile();
    FraNWKTabTitel = new TFraNWKTabTitel();
    FraNWKHinweise = new TFraNWKHinweise();
    FraNWKTabelle = new TFraNWKTabelle();
    FraNWKUmrahmung = new TFraNWKUmrahmung();
    FraNWKVitUndMin = new TFraNWKVitUndMin();
    FraNWK_VMSpalten = new TFraNWK_VMSpalten();
    FraNWK_VMZeilen = new TFraNWK_VMZeilen();
    FraNWK_VMKopfzeile = new TFraNWK_VMKopfzeile();
    FraNWKSprachen = new TFraNWKSprachen();
    FraNWKSchrift = new TFraNWKSchrift();
    FraRahmenFuellung = new TFraRahmenFuellung();
    FraSchatten = new TFraSchatten();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    // The order here fixes the page indices: counting from 0, the vitamins page is 7 and the V/M
    // pages are 8 to 10. Moving an entry means adapting the TS constants. The shadow entry asks
    // its frame for the help topic, so the frames must exist before this table.
    const TNWKDlgSeite pages[] = {
        {u"Spalten", HelpCtx::NWKSpalten, 360, FraNWKSpalten},
        {u"Zeilen", HelpCtx::NWKZeilen, 361, FraNWKZeilen},
        {u"Kopfzeile", HelpCtx::NWKKopfzeile, 282, FraNWKKopfzeile},
        {u"Überschrift", HelpCtx::NWKUeberschrift, 391, FraNWKTabTitel},
        {u"Hinweise", HelpCtx::NWKHinweise, 392, FraNWKHinweise},
        {u"Tabelle", HelpCtx::NWKTab, 393, FraNWKTabelle},
        {u"Umrahmung", HelpCtx::NWKUmrahmung, 394, FraNWKUmrahmung},
        {u"Vitamine + Mineralstoffe", HelpCtx::NWKVitMin, 395, FraNWKVitUndMin},
        {u"V/M Spalten", HelpCtx::NWKVMSpalten, 397, FraNWK_VMSpalten},
        {u"V/M Zeilen", HelpCtx::NWKVMZeilen, 398, FraNWK_VMZeilen},
        {u"V/M Kopfzeile", HelpCtx::NWKVMKopfzeile, 396, FraNWK_VMKopfzeile},
        {u"Sprachen", HelpCtx::NWKSprachen, 322, FraNWKSprachen},
        {u"Schrift", HelpCtx::NWKSchrift, 270, FraNWKSchrift},
        {u"Rahmen + Füllung", HelpCtx::RahmenFuellung, 269, FraRahmenFuellung},
        {u"Tabellenschatten", FraSchatten->HelpContext(), 274, FraSchatten},
        {u"Lage + Größe des Objektes", HelpCtx::LageGroesse, 267, FraLageGroesse},
        {u"Einrastpunkt", HelpCtx::Einrastpunkt, 266, FraEinrastpunkt},
    };
    // Each page scrolls a frame larger than the room the form leaves it.
    for (const auto& page : pages) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        // A resizable scroll area fits its content to the viewport. Taking the designed size as
        // minimum makes it scroll instead of squeezing the frame.
        page.Content->setMinimumSize(page.Content->size());
        area->setWidget(page.Content);
        area->resize(ScaleDpi(100), ScaleDpi(100));
        AddPage(QString::fromUtf16(page.Caption), page.Image, page.Help, area);
        // The page just added is the last one; its margins are removed so that the scroll area
        // fills it.
        PageControl1->Pages(PageControl1->PageCount() - 1)->layout()->setContentsMargins(0, 0, 0, 0);
    }

    auto changed = [this](QObject*) { Changed(); };
    const TInputRangeError central = NWKBereichsMeldung(MsgRangeError);
    FraNWKSpalten->OnChanged = changed;
    FraNWKZeilen->OnChanged = changed;
    FraNWKKopfzeile->OnChanged = changed;
    FraNWKTabTitel->OnChanged = changed;
    FraNWKHinweise->OnChanged = changed;
    FraNWKTabelle->OnChanged = changed;
    FraNWKUmrahmung->OnChanged = changed;
    FraNWKVitUndMin->OnChanged = changed;
    FraNWK_VMSpalten->OnChanged = changed;
    FraNWK_VMZeilen->OnChanged = changed;
    FraNWK_VMKopfzeile->OnChanged = changed;
    FraNWKSprachen->OnChanged = changed;
    FraNWKSchrift->OnChanged = changed;
    // The title frame reports range errors through its own RangeError instead of the shared
    // dialog.
    FraNWKTabTitel->SetOnRangeError([this](QObject*, const QString& Min, const QString& Max, const QString&) {
        FraNWKTabTitel->RangeError(Min, Max);
    });
    FraNWKSpalten->SetOnRangeError(central);
    FraNWKZeilen->SetOnRangeError(central);
    FraNWKKopfzeile->SetOnRangeError(central);
    FraNWKHinweise->SetOnRangeError(central);
    FraNWKTabelle->SetOnRangeError(central);
    FraNWKUmrahmung->SetOnRangeError(central);
    FraNWKVitUndMin->SetOnRangeError(central);
    FraNWK_VMSpalten->SetOnRangeError(central);
    FraNWK_VMZeilen->SetOnRangeError(central);
    FraNWK_VMKopfzeile->SetOnRangeError(central);
    FraNWKSchrift->SetOnRangeError(central);
    // A resize reported by this frame or the next makes the table field reset its paths; without a
    // field nothing happens.
    FraNWKHinweise->OnResize = [this](QObject*) { ResetFeldPaths(); };
    FraNWKVitUndMin->OnResize = [this](QObject*) { ResetFeldPaths(); };
    FraNWKVitUndMin->OnShowTab = [this](QObject*) { ApplyPageRules(); };

    // The returned struct is a temporary, but it holds only pointers, and the handlers are stored
    // in the frames themselves. All four frames must exist by now.
    Rahmen().Verbinden(this, [this] { Changed(); });
    FormCreate();
    // The form keeps its designed client size, grown only where the widest page and the table
    // frames' height need more; the tabs scroll, a taller page scrolls.
    layout()->setContentsMargins(ScaleDpi(2), ScaleDpi(2), 0, ScaleDpi(2));
    layout()->setSpacing(ScaleDpi(2));
    PageControl1->setMinimumSize(0, 0);
    // The width comes from the widest of all pages, the height from the columns frame alone.
    QSize need(0, FraNWKSpalten->minimumHeight());
    for (const auto& page : pages)
        need.setWidth(std::max(need.width(), page.Content->minimumWidth()));
    const QSize designed(ScaleDpi(444), ScaleDpi(370));
    setFixedSize(designed);
    // The layout has to run at the designed size first, otherwise DisplayRect would not show the
    // room the pages really get.
    layout()->activate();
    // Only a shortfall is added. If the pages need a width of 460 and get 430, the form grows by
    // 30; a surplus gives a negative difference, which expandedTo raises to 0, so the form never
    // shrinks below the design.
    setFixedSize(designed + (need - PageControl1->DisplayRect().size()).expandedTo(QSize(0, 0)));
}

TDlgFeldNWKTabelle::~TDlgFeldNWKTabelle() = default;

// The order must match the members of TNWKDlgRahmen, because the struct is filled by position.
TNWKDlgRahmen TDlgFeldNWKTabelle::Rahmen() const
{
    return {FraRahmenFuellung, FraSchatten, FraLageGroesse, FraEinrastpunkt};
}

// Null when no field is set or it is not a nutrition table, so callers have to check the result.
TFeldNWKTabelle* TDlgFeldNWKTabelle::Feld() const
{
    return dynamic_cast<TFeldNWKTabelle*>(FOrgFeld);
}

void TDlgFeldNWKTabelle::ResetFeldPaths()
{
    if (Feld())
        Feld()->ResetPaths();
}

namespace {

bool IstVMSeite(int32_t Index)
{
    return Index == TDlgFeldNWKTabelle::TSVMSpalten || Index == TDlgFeldNWKTabelle::TSVMZeilen ||
           Index == TDlgFeldNWKTabelle::TSVMKopfzeile;
}

} // namespace

// Judges the field passed in, not the dialog's own. Null or a field of another type offers every
// page; a table with VMInTab set loses only the V/M pages.
bool TDlgFeldNWKTabelle::PageOffered(int32_t Index, const TFeldBasis* Feld) const
{
    const auto* feld = dynamic_cast<const TFeldNWKTabelle*>(Feld);
    return !feld || !IstVMSeite(Index) || !feld->VMInTab();
}

// A withdrawn V/M page leads to the vitamins page, the closest in subject; any other leads to the
// first page.
int32_t TDlgFeldNWKTabelle::FallbackPage(int32_t Hidden) const
{
    return IstVMSeite(Hidden) ? TSVItUndMin : 0;
}

// Without a table field the frames stay as they are.
void TDlgFeldNWKTabelle::LoadFrames()
{
    TFeldNWKTabelle* feld = Feld();
    if (!feld)
        return;
    FraNWKTabelle->SetInfos(feld);
    FraNWKUmrahmung->SetInfos(feld);
    FraNWKTabTitel->SetInfos(feld);
    FraNWKSpalten->SetInfos(feld);
    FraNWKZeilen->SetInfos(feld);
    FraNWKKopfzeile->SetInfos(feld);
    FraNWKHinweise->SetInfos(feld);
    FraNWKVitUndMin->SetInfos(feld);
    FraNWK_VMSpalten->SetInfos(feld);
    FraNWK_VMZeilen->SetInfos(feld);
    FraNWK_VMKopfzeile->SetInfos(feld);
    FraNWKSprachen->SetInfos(feld);
    // Unlike the other nutrition frames, this one gets the table's font info instead of the field.
    FraNWKSchrift->SetInfos(feld->FontInfo());
    Rahmen().Laden(feld);
    // Runs last, since VMInTab of the newly loaded field decides which pages are offered.
    ApplyPageRules();
}

// Explicit instantiation: it generates the template's members for this dialog and field pair here,
// where both types are complete.
template class TFieldDlgKind<TDlgFeldNWKTabelle, TFeldNWKTabelle>;
