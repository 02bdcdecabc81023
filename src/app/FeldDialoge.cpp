#include "app/FeldDialoge.h"

#include "barcodes/ui/Qor_Feld2DBarcodeDlg.h"
#include "barcodes/ui/Qor_FeldStrichcodeDlg.h"

#include "document/FeldBasis.h"
#include "fields/ui/FeldShapeDlg.h"
#include "fills/ui/FuellungDlg.h"
#include "properties/FeldFlaecheDlg.h"
#include "properties/FeldMengenTextDlg.h"
#include "properties/Frame_ObjText.h"
#include "properties/Qor_FeldTextDlg.h"
#include "properties/Qor_FeldVarTextDlg.h"

#include <array>

namespace {

std::array<TFeldDialog, FeldTypeCount>& Dialoge()
{
    static std::array<TFeldDialog, FeldTypeCount> Table;
    return Table;
}

} // namespace

void RegisterFeldDialog(TFeldType FeldType, TFeldDialog Dialog)
{
    if (size_t(FeldType) < Dialoge().size())
        Dialoge()[size_t(FeldType)] = std::move(Dialog);
}

const TFeldDialog* FeldDialog(TFeldType FeldType)
{
    if (size_t(FeldType) >= Dialoge().size())
        return nullptr;
    const TFeldDialog& D = Dialoge()[size_t(FeldType)];
    return D.Execute ? &D : nullptr;
}

void RegisterProgramFeldDialoge()
{
    RegisterFeldDialog(ftFlaeche, {[](TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex) {
                                       return TDlgFeldFlaeche::Execute(Feld, Preview, PageIndex);
                                   },
                                   [](QMenu* Menu, const TFeldBasis*) { TDlgFeldFlaeche::FillPagesMenu(Menu); }});
    RegisterFeldDialog(ftText, {[](TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex) {
                                    return TDlgFeldText::Execute(Feld, Preview, PageIndex);
                                },
                                [](QMenu* Menu, const TFeldBasis*) { TDlgFeldText::FillPagesMenu(Menu); }});
    RegisterFeldDialog(ftVarText, {[](TFeldBasis* Feld, TPreview* Preview, int32_t PageIndex) {
                                       return TDlgFeldVarText::Execute(Feld, Preview, PageIndex);
                                   },
                                   [](QMenu* Menu, const TFeldBasis*) { TDlgFeldVarText::FillVarTextPageMenu(Menu); }});
    RegisterFeldDialog(ftStrichCode, {&TDlgFeldStrichcode::Execute, &TDlgFeldStrichcode::FillPagesMenu});
    RegisterFeldDialog(ft2DBarcode, {&TDlgFeld2DBarcode::Execute, &TDlgFeld2DBarcode::FillPagesMenu});
    RegisterObjTextFrame();
    RegisterFillEditor(true);
    RegisterFeldDialog(ftMengenText, {[](TFeldBasis* F, TPreview* P, int32_t I) { return TDlgFeldMengenText::Execute(F, P, I); },
                                      [](QMenu* Menu, const TFeldBasis*) { TDlgFeldMengenText::FillPagesMenu(Menu); }});
    RegisterFeldDialog(ftShape, {[](TFeldBasis* F, TPreview* P, int32_t I) { return TDlgFeldShape::Execute(F, P, I); },
                                 [](QMenu* Menu, const TFeldBasis*) { TDlgFeldShape::FillPagesMenu(Menu); }});
}

void FreeProgramFeldDialoge()
{
    RegisterFeldDialog(ftFlaeche, {});
    TDlgFeldFlaeche::FreeState();
    RegisterFeldDialog(ftText, {});
    TDlgFeldText::FreeState();
    TDlgFeldText::OnSDChanged() = nullptr;
    RegisterFillEditor(false);
    RegisterFeldDialog(ftMengenText, {});
    TDlgFeldMengenText::FreeState();
    RegisterFeldDialog(ftVarText, {});
    TDlgFeldVarText::FreeState();
    TDlgFeldVarText::OnSDChanged() = nullptr;
    RegisterFeldDialog(ftStrichCode, {});
    TDlgFeldStrichcode::FreeState();
    RegisterFeldDialog(ft2DBarcode, {});
    TDlgFeld2DBarcode::FreeState();
    TBarcodeDlgBasis::OnSDChanged() = nullptr;
    RegisterFeldDialog(ftShape, {});
    TDlgFeldShape::FreeState();
}
