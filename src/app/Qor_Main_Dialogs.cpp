// The field dialogs of the main window, the new-field mode and the selection helpers the
// canvas uses.

#include "app/Qor_Main.h"
#include "properties/EigenschaftenFra.h"
#include "app/Qor_Main_Private.h"

#include "controls/FrmStatus.h"
#include "controls/SizingCursor.h"
#include "document/QorDocument.h"
#include "document/LayoutBasis.h"

#include "app/FeldDialoge.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/Gitter.h"
#include "document/Layer.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/Painter.h"
#include "document/UndoRedo.h"
#include "fields/FeldBild.h"
#include "fields/SegmentRahmen.h"
#include "fields/ui/SegmentRahmenDlg.h"
#include "foundation/ProgGlobals.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "nutrition/NWKAngaben.h"
#include "nutrition/NWKInfos.h"
#include "nutrition/Qor_FeldNWKTonne.h"
#include "pictures/BildInfos.h"
#include "pictures/ui/DlgBildQuelle.h"
#include "platform/win/CursorRegistry.h"
#include "platform/win/ScreenCursor.h"
#include "printing/LayoutWindow.h"
#include "printing/Preview.h"
#include "printing/QorPainter.h"
#include "properties/EditTextPath.h"
#include "properties/Qor_Eigenschaften.h"

#include <QtGui/QAction>

#include <algorithm>

namespace {

constexpr int32_t CrDefault = 0;
constexpr int32_t CrSizeAll = -22;
constexpr int32_t CrDrag = -12;
constexpr int32_t CrHandZu = 98;
constexpr int32_t CrHand = 99;
constexpr int32_t CrRotate = 101;

// The cursor of a hit area on a field that is not rotated; Keep when the area keeps the cursor.
int32_t AreaCursor(THitArea Area, int32_t Keep)
{
    return Area == haNoHit ? CrDefault : SizingCursor(Area, Keep);
}

} // namespace

void TFrmMain::SetCursors(int32_t Cursor)
{
    SetScreenCursor(Cursor);
    LWPreview->SetPreviewCursor(CursorRegistry::Instance().Cursor(Cursor));
}

void TFrmMain::SetNeuesFeld(TFeldType FeldType, int32_t Cursor)
{
    SetCursors(Cursor);
    FNeuesFeld = FeldType;
    const std::pair<QAction*, TFeldType> Aktionen[] = {
        {AcFelderText, ftText},         {AcFelderVarText, ftVarText},        {AcFelderSammel, ftSammel},
        {AcFelderTabelle, ftTabelle},   {AcFelderStrichcode, ftStrichCode},  {AcFelder2DBarcode, ft2DBarcode},
        {AcFelderBild, ftBild},         {AcFelderGrafik, ftGrafik},          {AcFelderGrafikText, ftGrafikText},
        {AcFelderMengenText, ftMengenText}, {AcFelderForm, ftForm},          {AcFelderShape, ftShape},
        {AcFelderRahmen, ftDynRahmen},  {AcFelderFlaeche, ftFlaeche},        {AcFelderLinie, ftLinie},
        {AcFelderObjekt, ftObjekt},     {AcFelderCLPGHS, ftCLP_GHS},         {AcFelderNWKTabelle, ftNWKTabelle},
        {AcFelderNWKTonnen, ftNWKTonnen}, {AcFelderPassepartout, ftPassepartout},
    };
    AcFelderPfeil->setChecked(false);
    for (const auto& [Action, Typ] : Aktionen) {
        Action->setCheckable(true);
        Action->setChecked(Typ == FeldType && FeldType != ftKeins);
    }
    if (FeldType == ftKeins)
        return;
    const QString Text = QStringLiteral("Neues Objekt ~") + FeldTypeName(FeldType) +
                         QStringLiteral("~: Klicken positioniert und Ziehen legt die Größe fest.");
    if (AktSeite() && AktSeite()->Gitter())
        AktSeite()->Gitter()->ZeigeStatus(Text);
    else
        SetHintLineText(Text);
}

// ---------------------------------------------------------------- field dialogs

namespace {

// A new nutrition icon field takes at least the size its icons and texts need.
void FitNewField(TFeldBasis* Feld)
{
    if (auto* Tonne = dynamic_cast<TFeldNWKTonne*>(Feld); Tonne && Tonne->IstNeu())
        Tonne->FitToContent();
}

} // namespace

void TFrmMain::EditFeldKind(TFeldType FeldType, int32_t PageIndex)
{
    if (!AktFeld() || AktFeld()->FeldType() != FeldType)
        return;
    SetCursors(CrDefault);
    FitNewField(AktFeld());
    // a new nutrition field over master data without values offers their editor first
    const TNWKInfos* NWK = NWKInfosOf(*FQorDocument);
    if ((FeldType == ftNWKTabelle || FeldType == ftNWKTonnen) && AktFeld()->IstNeu() && NWK &&
        NWK->Count() > 0 && NWK->Angaben(0)->Menge100() == 0 &&
        ShowMessage(QStringLiteral("DlgNWKOhneWerte")) == 0)
        MIVerwNWKInfos->trigger();
    const TFeldDialog* Dialog = FeldDialog(FeldType);
    if (!Dialog) {
        // A kind without a dialog opens nothing; a just-drawn field stays as drawn and its
        // drawing is one undo step.
        if (AktFeld()->IstNeu()) {
            if (TUndoRedo* Undo = FQorDocument->UndoRedo())
                Undo->AddUndoNew(QStringLiteral("neu"), AktFeld(), true);
            AktFeld()->SetIstNeu(false);
            FQorDocument->SetGeaendert(true);
        }
        Redraw();
        return;
    }
    if (TFraEigenschaften* Panel = TFraEigenschaften::Instance())
        Panel->Collapse();
    TFeldBasis* Feld = AktFeld();
    if (Dialog->Execute(*FQorDocument, Feld, LWPreview->Preview(), PageIndex))
        UpdatePosActions();
    else if (Feld->IstNeu() && EditHelper()) {
        EditHelper()->DeleteNewField();
        CheckItems();
    }
    if (FeldType == ftText || FeldType == ftVarText || FeldType == ftNWKTabelle || FeldType == ftNWKTonnen)
        ShowFeldInfos();
    Redraw();
}

void TFrmMain::EditFeldText(int32_t PageIndex) { EditFeldKind(ftText, PageIndex); }
void TFrmMain::EditFeldBild(int32_t PageIndex) { EditFeldKind(ftBild, PageIndex); }
void TFrmMain::EditFeldFlaeche(int32_t PageIndex) { EditFeldKind(ftFlaeche, PageIndex); }
void TFrmMain::EditFeldForm(int32_t PageIndex) { EditFeldKind(ftForm, PageIndex); }
void TFrmMain::EditFeldLinie(int32_t PageIndex) { EditFeldKind(ftLinie, PageIndex); }
void TFrmMain::EditFeldGrafik(int32_t PageIndex) { EditFeldKind(ftGrafik, PageIndex); }
void TFrmMain::EditFeldObjekt(int32_t PageIndex) { EditFeldKind(ftObjekt, PageIndex); }
void TFrmMain::EditFeldRahmen(int32_t PageIndex) { EditFeldKind(ftDynRahmen, PageIndex); }
void TFrmMain::EditFeldTabelle(int32_t PageIndex) { EditFeldKind(ftTabelle, PageIndex); }
void TFrmMain::EditFeldStrichcode(int32_t PageIndex) { EditFeldKind(ftStrichCode, PageIndex); }
void TFrmMain::EditFeldMengenText(int32_t PageIndex) { EditFeldKind(ftMengenText, PageIndex); }
void TFrmMain::EditFeldShape(int32_t PageIndex) { EditFeldKind(ftShape, PageIndex); }
void TFrmMain::EditFeldGrafikText(int32_t PageIndex) { EditFeldKind(ftGrafikText, PageIndex); }
void TFrmMain::EditFeldCLP_GHS(int32_t PageIndex) { EditFeldKind(ftCLP_GHS, PageIndex); }
void TFrmMain::EditFeld2DBarcode(int32_t PageIndex) { EditFeldKind(ft2DBarcode, PageIndex); }
void TFrmMain::EditFeldVarText(int32_t PageIndex) { EditFeldKind(ftVarText, PageIndex); }
void TFrmMain::EditFeldNWKTabelle(int32_t PageIndex) { EditFeldKind(ftNWKTabelle, PageIndex); }
void TFrmMain::EditFeldNWKTonne(int32_t PageIndex) { EditFeldKind(ftNWKTonnen, PageIndex); }
void TFrmMain::EditFeldPassepartout(int32_t PageIndex) { EditFeldKind(ftPassepartout, PageIndex); }

void TFrmMain::EditBildQuelle()
{
    auto* Feld = dynamic_cast<TFeldBild*>(AktFeld());
    if (Feld && FFelder) {
        // The field as it was, for the undo step.
        std::unique_ptr<TFeldBasis> Alt = FFelder->CloneFeld(Feld);
        if (Alt)
            Alt->SetID(Feld->ID());
        if (TDlgBildQuelle::Execute(Feld->BildInfos(), *FQorDocument)) {
            if (TUndoRedo* U = FQorDocument->UndoRedo(); U && Alt)
                U->AddUndoChanged(QStringLiteral("geändert"), Alt.get(), true);
            Feld->FreeShowBitmap();
            Feld->Invalidate();
            FQorDocument->SetGeaendert(true);
        }
    }
    Redraw();
}

// ---------------------------------------------------------------- selection helpers

void TFrmMain::SelectFeldAt(TFeldBasis* Feld, int32_t X, int32_t Y)
{
    if (!Feld)
        return;
    if (AktFeld()) {
        AktFeld()->SetSelected(false);
        AktFeld()->Deselect();
    }
    // The field alone becomes the selection, with its marks.
    if (EditHelper())
        EditHelper()->AddSelBuffer(Feld, true);
    SetAktFeld(Feld);
    Feld->SetSelected(true);
    if (EditHelper() && EditHelper()->Host())
        EditHelper()->Host()->PaintMarks({Feld});
    FHitArea = Feld->HitArea(X, Y);
    const int32_t Cursor = AreaCursor(FHitArea, ScreenCursor());
    if (Cursor != ScreenCursor())
        SetScreenCursor(Cursor);
}

void TFrmMain::SetHitCursor(bool ButtonDown)
{
    const int32_t Alt = ScreenCursor();
    int32_t Cursor = Alt;
    if (AktFeld() && AktFeld()->Rotated()) {
        switch (FHitArea) {
        case haNoHit:
            Cursor = Alt == CrDrag ? Alt : CrDefault;
            break;
        case haCenter:
            Cursor = CrSizeAll;
            break;
        case haRotate:
            Cursor = CrRotate;
            break;
        case haFixed:
            break;
        default:
            Cursor = ButtonDown ? CrHandZu : CrHand;
            break;
        }
    } else if (FHitArea == haRotate)
        Cursor = CrRotate;
    else if (FHitArea == haNoHit)
        Cursor = Alt == CrDrag ? Alt : CrDefault;
    else
        Cursor = AreaCursor(FHitArea, Alt);
    if (Cursor != Alt)
        SetCursors(Cursor);
}

void TFrmMain::DrawSelectRect(int32_t X, int32_t Y)
{
    LWPreview->DrawSelectRect(std::min(FSelStartX, X), std::min(FSelStartY, Y), std::max(FSelStartX, X),
                              std::max(FSelStartY, Y));
}

void TFrmMain::ScrollToFeld()
{
    if (!AktFeld())
        return;
    TPreview* P = LWPreview->Preview();
    // The field's rectangle in window pixels, moved to sheet pixels by the current offsets.
    const TRect R = P->SheetRectToWinRect(AktFeld()->GetWinRect());
    TScrollBar95* H = LWPreview->HorzScrollBar();
    TScrollBar95* V = LWPreview->VertScrollBar();
    const int32_t Links = R.Left + H->Position();
    const int32_t Rechts = R.Right + H->Position();
    const int32_t Oben = R.Top + V->Position();
    const int32_t Unten = R.Bottom + V->Position();
    H->SetPosition((Links + Rechts - P->width()) / 2);
    V->SetPosition((Oben + Unten - P->height()) / 2);
    P->SetOffsetH(H->Position());
    P->SetOffsetV(V->Position());
    if (FPainter)
        FPainter->AfterScrolling();
    Redraw();
}

void TFrmMain::SelectNextFeld()
{
    TLayer* Layer = TLayers::GetAktLayer();
    if (!Layer || Layer->Count() == 0)
        return;
    TFeldBasis* Feld = AktFeld() ? Layer->Next(AktFeld()) : Layer->First();
    if (!Feld)
        Feld = Layer->First();
    ChangeFeld(Feld, true, true, false);
}

void TFrmMain::SelectPrevFeld()
{
    TLayer* Layer = TLayers::GetAktLayer();
    if (!Layer || Layer->Count() == 0)
        return;
    TFeldBasis* Feld = AktFeld() ? Layer->Prev(AktFeld()) : Layer->Last();
    if (!Feld)
        Feld = Layer->Last();
    ChangeFeld(Feld, true, true, false);
}

void TFrmMain::InspectorSelect(TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit)
{
    ChangeFeld(Feld, ClearSelBuffer, true, DoEdit);
}

void TFrmMain::CreateTextEditors()
{
    if (FFrmEditTextPath)
        return;
    const auto place = [this] { return mapToGlobal(QPoint(412, 0)); };
    const auto repaint = [this] {
        if (AktFeld()) {
            AktFeld()->ResetTextChars();
            AktFeld()->Invalidate();
        }
        Redraw();
    };
    const auto modified = [this] { FQorDocument->SetGeaendert(true); };
    FFrmEditTextPath = new TFrmEditTextPath(this);
    FFrmEditTextPath->OnPlace = place;
    FFrmEditTextPath->OnRepaint = repaint;
    FFrmEditTextPath->OnModified = modified;
    FFrmEditTextPath->OnHidden = [this] { TextPathEditorHide(); };
    FFrmEditTextPath->OnToolChanged = [this] { FormMouseMove(this, 0, -1, -1); };
    FFrmEditTextPath->OnApplied = [this](TTextInfo* Info) {
        if (FPropsCreated)
            Props().UpdateTextFormatierung(Info);
    };
    FFrmEditTextRect = new TFrmEditTextRect(this);
    FFrmEditTextRect->OnPlace = place;
    FFrmEditTextRect->OnRepaint = repaint;
    FFrmEditTextRect->OnModified = modified;
    FFrmEditTextRect->OnHidden = [this] { TextRectEditorHide(); };
}

void TFrmMain::TextEditorClosed()
{
    if (AktFeld()) {
        AktFeld()->ResetTextChars();
        AktFeld()->Invalidate();
    }
    if (FPropsCreated)
        Props().UpdateProps();
    Redraw();
}

void TFrmMain::TextPathEditorHide()
{
    EnableMainUI(false);
    AcEditTextPath->setChecked(false);
    SetTextPathEditing(false);
    if (FPainter)
        FPainter->ClearEditBGBitmap();
    TextEditorClosed();
}

void TFrmMain::TextRectEditorHide()
{
    EnableMainUI(false);
    AcEditTextRect->setChecked(false);
    SetTextRectEditing(false);
    if (FPainter)
        FPainter->ClearEditBGBitmap();
    TextEditorClosed();
}

void TFrmMain::BtnTestClick()
{
    // nothing keeps the frame: it is made with its defaults, edited and freed
    TSegmentRahmen Rahmen;
    TDlgSegmentRahmen::Execute(&Rahmen);
}
