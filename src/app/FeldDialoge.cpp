/*
 * Keeps one table with a slot per field kind, each slot pairing the function that runs the kind's
 * dialog with the one that fills its page menu. RegisterProgramFeldDialoge fills the slots at
 * start and hooks up the symbol picker, the text frame and the fill editor. Editing code then asks
 * FeldDialog for a slot and gets nullptr for a kind that has no opener. FreeProgramFeldDialoge
 * runs last: it empties a kind's slot before it frees that dialog's state, so no lookup can reach
 * a freed form.
 */
#include "app/FeldDialoge.h"

#include "barcodes/ui/Qor_Feld2DBarcodeDlg.h"
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"

#include "app/DlgOpenFile.h"
#include "app/ProgOptionen.h"
#include "fields/ui/DlgShapeInfo.h"
#include "fields/ui/FeldRahmenDlg.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "foundation/ProgGlobals.h"

#include "document/FeldBasis.h"
#include "fields/ui/FeldBildDlg.h"
#include "fields/ui/FeldFormDlg.h"
#include "fields/ui/FeldGrafikDlg.h"
#include "fields/ui/FeldObjektDlg.h"
#include "fields/ui/FeldLinieDlg.h"
#include "fields/ui/FeldPassepartoutDlg.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fills/ui/FuellungDlg.h"
#include "nutrition/ui/Qor_FeldNWKTabelleDlg.h"
#include "nutrition/ui/Qor_FeldNWKTonneDlg.h"
#include "properties/FeldFlaecheDlg.h"
#include "properties/FeldGrafikTextDlg.h"
#include "properties/FeldMengenTextDlg.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_FeldTextDlg.h"
#include "properties/Qor_FeldVarTextDlg.h"
#include "tables/ui/Qor_FeldCLP_GHSDlg.h"
#include "tables/ui/Qor_FeldTabelleDlg.h"

#include <array>

namespace {

std::array<TFeldDialog, FeldTypeCount>& Dialoge()
{
    // A local static is built on the first call, so a registration works however early it runs.
    // Its slots start with empty functions, which FeldDialog reads as "no dialog".
    static std::array<TFeldDialog, FeldTypeCount> Table;
    return Table;
}

// The entry of a kind: its opener handed the document, its page menu.
template <class TKind> TFeldDialog DialogOf()
{
    // Neither lambda captures anything, so an entry can be copied freely and holds no form. A
    // dialog class fits when it has static Execute and FillPagesMenu members that take these
    // arguments; one that differs needs its own lambda, as ftNWKTabelle does below.
    return {[](TQorDocument& Document, TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex) {
                return TKind::Execute(Document, Feld, Preview, PageIndex);
            },
            [](QMenu* Menu, const TFeldBasis* Feld) { TKind::FillPagesMenu(Menu, Feld); }};
}

} // namespace

void RegisterFeldDialog(TFeldType FeldType, TFeldDialog Dialog)
{
    // A kind beyond the table is dropped without a message. A second registration replaces the
    // first.
    if (size_t(FeldType) < Dialoge().size())
        Dialoge()[size_t(FeldType)] = std::move(Dialog);
}

const TFeldDialog* FeldDialog(TFeldType FeldType)
{
    if (size_t(FeldType) >= Dialoge().size())
        return nullptr;
    // The result points into the table, not at a copy: a later registration of the same kind
    // changes what the caller holds. An entry with only FillPagesMenu set counts as none.
    const TFeldDialog& D = Dialoge()[size_t(FeldType)];
    return D.Execute ? &D : nullptr;
}

void RegisterProgramFeldDialoge()
{
    RegisterFeldDialog(ftFlaeche, DialogOf<TDlgFeldFlaeche>());
    RegisterFeldDialog(ftText, DialogOf<TDlgFeldText>());
    RegisterFeldDialog(ftVarText, DialogOf<TDlgFeldVarText>());
    RegisterFeldDialog(ftStrichCode, DialogOf<TDlgFeldStrichcode>());
    RegisterFeldDialog(ft2DBarcode, DialogOf<TDlgFeld2DBarcode>());
    RegisterFeldDialog(ftTabelle, DialogOf<TDlgFeldTabelle>());
    RegisterFeldDialog(ftCLP_GHS, DialogOf<TDlgFeldCLP_GHS>());
    RegisterFeldDialog(ftGrafikText, DialogOf<TDlgFeldGrafikText>());
    // every page, hidden ones too
    RegisterFeldDialog(ftNWKTabelle, {DialogOf<TDlgFeldNWKTabelle>().Execute,
                                      [](QMenu* Menu, const TFeldBasis*) { TDlgFeldNWKTabelle::FillPagesMenu(Menu); }});
    RegisterFeldDialog(ftNWKTonnen, DialogOf<TDlgFeldNWKTonne>());
    RegisterFeldDialog(ftDynRahmen, DialogOf<TDlgFeldRahmen>());
    // The frame calls this hook to choose a file. On cancel FileName keeps its old value; a
    // confirmed but empty name is stored and still reported as false.
    TFraObjRahmen::PickSymbolFile = [](QString& FileName) {
        TDlgOpenFile& dlg = DlgOpenFile();
        if (!dlg.Execute(bfftGraphic, ProgOptionen().OldSymbolPath, RSymbolDir, QStringLiteral("Symbol auswählen:")))
            return false;
        FileName = dlg.FileName();
        return !FileName.isEmpty();
    };
    RegisterObjTextFrame();
    RegisterFillEditor(true);
    RegisterFeldDialog(ftBild, DialogOf<TDlgFeldBild>());
    RegisterFeldDialog(ftGrafik, DialogOf<TDlgFeldGrafik>());
    RegisterFeldDialog(ftObjekt, DialogOf<TDlgFeldObjekt>());
    RegisterFeldDialog(ftLinie, DialogOf<TDlgFeldLinie>());
    RegisterFeldDialog(ftForm, DialogOf<TDlgFeldForm>());
    RegisterFeldDialog(ftMengenText, DialogOf<TDlgFeldMengenText>());
    RegisterFeldDialog(ftShape, DialogOf<TDlgFeldShape>());
    RegisterFeldDialog(ftPassepartout, DialogOf<TDlgFeldPassepartout>());
}

void FreeProgramFeldDialoge()
{
    RegisterFeldDialog(ftDynRahmen, {});
    TDlgFeldRahmen::FreeState();
    TDlgShapeInfo::FreeInstance();
    TFraObjRahmen::PickSymbolFile = nullptr;
    RegisterFeldDialog(ftFlaeche, {});
    TDlgFeldFlaeche::FreeState();
    RegisterFeldDialog(ftText, {});
    TDlgFeldText::FreeState();
    // OnSDChanged returns a reference to a static handler; clearing it keeps a handler from
    // outliving the objects it refers to.
    TDlgFeldText::OnSDChanged() = nullptr;
    RegisterFillEditor(false);
    RegisterFeldDialog(ftMengenText, {});
    TDlgFeldMengenText::FreeState();
    RegisterFeldDialog(ftGrafikText, {});
    TDlgFeldGrafikText::FreeState();
    RegisterFeldDialog(ftVarText, {});
    TDlgFeldVarText::FreeState();
    TDlgFeldVarText::OnSDChanged() = nullptr;
    RegisterFeldDialog(ftNWKTabelle, {});
    TDlgFeldNWKTabelle::FreeState();
    RegisterFeldDialog(ftNWKTonnen, {});
    TDlgFeldNWKTonne::FreeState();
    RegisterFeldDialog(ftStrichCode, {});
    TDlgFeldStrichcode::FreeState();
    RegisterFeldDialog(ft2DBarcode, {});
    TDlgFeld2DBarcode::FreeState();
    RegisterFeldDialog(ftTabelle, {});
    TDlgFeldTabelle::FreeState();
    RegisterFeldDialog(ftCLP_GHS, {});
    TDlgFeldCLP_GHS::FreeState();
    TBarcodeDlgBasis::OnSDChanged() = nullptr;
    // These four lose their slots together, ahead of the FreeState calls that follow.
    for (TFeldType kind : {ftBild, ftGrafik, ftLinie, ftForm})
        RegisterFeldDialog(kind, {});
    TDlgFeldBild::FreeState();
    TDlgFeldForm::FreeState();
    TDlgFeldGrafik::FreeState();
    RegisterFeldDialog(ftObjekt, {});
    TDlgFeldObjekt::FreeState();
    TDlgFeldLinie::FreeState();
    RegisterFeldDialog(ftShape, {});
    TDlgFeldShape::FreeState();
    RegisterFeldDialog(ftPassepartout, {});
    TDlgFeldPassepartout::FreeState();
}
