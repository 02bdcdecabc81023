/*
 * Builds the four-page property dialog of a frame field. LoadFrames hands the field to the frames;
 * their callbacks report an edit through Changed, or only enable the button strip for the snap
 * point. FChanging blocks the handlers written out here while it is set, so that values being
 * loaded do not count as edits.
 */
#include "fields/ui/FeldRahmenDlg.h"

#include "controls/MyTabCtrls.h"
#include "fields/FeldRahmen.h"
#include "fields/ui/Frame_InnereFuellung.h"
#include "fields/ui/Frame_ObjRahmen.h"
#include "foundation/HelpContexts.h"
#include "properties/FieldDlgKindImpl.h"
#include "properties/Frame_DlgButtons.h"
#include "properties/Frame_Einrastpunkt.h"
#include "properties/Frame_LageGroesse.h"

#include <QtWidgets/QMenu>

TDlgFeldRahmen::TDlgFeldRahmen(QWidget* AParent)
    : TFeldDlgBasis(std::make_unique<TFeldRahmen>(nullptr, nullptr, 0, 0), AParent)
{
    setObjectName(QStringLiteral("DlgFeldRahmen"));
    setWindowTitle(QStringLiteral("Eigenschaften des Rahmen-Objektes:"));
    setProperty("HelpContext", HelpCtx::Rahmen);

    FraObjRahmen = new TFraObjRahmen();
    FraInnereFuellung = new TFraInnereFuellung();
    FraLageGroesse = new TFraLageGroesse();
    FraEinrastpunkt = new TFraEinrastpunkt();
    AddPage(QStringLiteral("Eigenschaften des Rahmens"), 14, HelpCtx::Rahmen, FraObjRahmen);
    AddPage(QStringLiteral("Füllung des inneren Bereiches"), 269, HelpCtx::InnereFuellung, FraInnereFuellung);
    AddPage(QStringLiteral("Lage + Größe des Rahmens"), 267, HelpCtx::LageGroesse, FraLageGroesse);
    AddPage(QStringLiteral("Einrastpunkt"), 266, HelpCtx::Einrastpunkt, FraEinrastpunkt);

    // The frame has already written to the field when this fires, so only the report is left to
    // do.
    FraObjRahmen->OnRahmenChanged = [this](QObject*) {
        if (!FChanging)
            Changed();
    };
    // The topic depends on what the first page shows. It is stored on the sheet, in
    // FormHelpContext and as a property of the dialog, and these have to change together; a
    // missing sheet is skipped.
    FraObjRahmen->OnHelpContext = [this](QObject*, int32_t Context) {
        if (TMyTabSheet* sheet = PageControl1->Pages(0))
            sheet->HelpContext = Context;
        FormHelpContext = Context;
        setProperty("HelpContext", Context);
    };
    FraInnereFuellung->OnChanged = [this](QObject*) {
        if (!FChanging)
            Changed();
    };
    // Here the value is still to be stored, so a field is required. SetAbstand comes before
    // Changed so that listeners see the new distance.
    FraLageGroesse->OnAbstandChanged = [this](QObject*, float Value) {
        if (FChanging || !Feld())
            return;
        Feld()->SetAbstand(Value);
        Changed();
    };
    WirePositionFrame(this, FraLageGroesse, [this] { Changed(); });
    FraEinrastpunkt->OnChanged = [this](QObject*) { EnableStrip(this); };
    FormCreate();
}

TDlgFeldRahmen::~TDlgFeldRahmen() = default;

TFeldRahmen* TDlgFeldRahmen::Feld() const
{
    // Valid only while FOrgFeld is null or a TFeldRahmen, as the cast does not check the type.
    return static_cast<TFeldRahmen*>(FOrgFeld);
}

void TDlgFeldRahmen::LoadFrames()
{
    TFeldRahmen* feld = Feld();
    if (!feld)
        return;
    // The first frame also receives the fill frame, so the two pages can act on each other.
    FraObjRahmen->SetInfos(feld, FraInnereFuellung);
    FraInnereFuellung->SetInfos(feld);
    // Passes a caption for the distance input and does so without testing for a region.
    FraLageGroesse->SetFeld(feld, QStringLiteral("Abstand des Rahmens zum Rand:"));
    FraEinrastpunkt->SetFeld(feld);
}

template class TFieldDlgKind<TDlgFeldRahmen, TFeldRahmen>;
