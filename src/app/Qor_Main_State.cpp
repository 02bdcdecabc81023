// The main window's state around the document: the document singletons, the current region
// and page, the two remembered views, caption, recent files and the private messages.

#include "app/Qor_Main.h"
#include "app/Qor_Main_Private.h"

#include "app/DruckSchleife.h"
#include "app/FrmFeldInspektor.h"
#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "controls/FrmStatus.h"
#include "controls/FrmStatusService.h"
#include "controls/MyTabCtrls.h"
#include "controls/ZoomTrackBar.h"
#include "document/FeldTextBasis.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/LayoutBasis.h"
#include "document/Felder.h"
#include "document/Fuehrungslinien.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "document/QorEditHelper.h"
#include "properties/Qor_Eigenschaften.h"
#include "document/QorDocument.h"
#include "document/QorLayout.h"
#include "document/UndoRedo.h"
#include "document/ZoomThread.h"
#include "pictures/ImageCache.h"
#include "pictures/SerDruckImages.h"
#include "platform/win/MarkCanvas.h"
#include "document/EtikettenBlatt.h"
#include "printing/LayoutWindow.h"
#include "printing/PelPrinters.h"
#include "printing/Preview.h"
#include "printing/QorPainter.h"
#include "variables/Variablen.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- the document

TLayoutSeite* TFrmMain::AktSeite() const
{
    return FServices->Seiten.AktSeite();
}

void TFrmMain::SetAktSeite(TLayoutSeite* Seite)
{
    FServices->Seiten.SetAktSeite(Seite);
}

TFeldBasis* TFrmMain::AktFeld() const
{
    return FServices->Seiten.AktFeld();
}

void TFrmMain::SetAktFeld(TFeldBasis* Feld)
{
    FServices->Seiten.SetAktFeld(Feld);
}

TLayoutBereich* TFrmMain::AktBereich() const
{
    return FServices->Seiten.AktBereich();
}

void TFrmMain::ForgetAktBereich()
{
    FServices->Seiten.SetAktBereich(nullptr);
}

TEditHelper* TFrmMain::EditHelper() const
{
    return FServices->EditHelper.get();
}

bool TFrmMain::TextPathEditing() const
{
    return FPainter && FPainter->TextPathEditing();
}

bool TFrmMain::TextRectEditing() const
{
    return FPainter && FPainter->TextRectEditing();
}

void TFrmMain::SetTextPathEditing(bool Value)
{
    if (FPainter)
        FPainter->SetTextPathEditing(Value);
}

void TFrmMain::SetTextRectEditing(bool Value)
{
    if (FPainter)
        FPainter->SetTextRectEditing(Value);
}

void TFrmMain::CreateDocument()
{
    if (FDocument)
        return;
    FDocument = true;
    LWPreview->SetPrintScale(10);
    // The canvas shows the views' own sizes, never the printer's page.
    LWPreview->SetPrinterPage(false);
    LWPreview->SetUserWidth(220);
    LWPreview->SetUserHeight(140);
    FQorDocument->SetLayout(std::make_unique<TQorLayout>(LWPreview, LWPreview->Preview()));
    FLayout = FQorDocument->Layout();
    // The window's services are its document's while it shows it.
    TDesignServices& Services = FQorDocument->Services();
    Services.Pages = &FServices->Seiten;
    FQorDocument->SetFelder(std::make_unique<TQorFelder>(LWPreview->Preview()));
    FFelder = FQorDocument->Felder();
    SetFelder(FFelder);
    FPainter = std::make_unique<TQorPainter>(LWPreview);
    FPainter->SetLayout(FLayout);
    FPainter->SetServices(&Services);
    FPainter->OnMarkCanvas = [this](const std::function<void(TMarkCanvas&)>& Paint) {
        TPreview* P = LWPreview->Preview();
        if (!P->Canvas())
            return;
        P->PrepareCanvas(nullptr);
        Paint(*P->Canvas());
        P->RestoreCanvas();
    };
    FPreviewService = std::make_unique<TLayoutPreviewService>(LWPreview, FPainter.get());
    Services.Preview = FPreviewService.get();
    FQorDocument->SetUndoRedo(std::make_unique<TUndoRedo>());
    FQorDocument->UndoRedo()->OnUpdateActions = [this](bool Undo, bool Redo) {
        AcEditUndo->setEnabled(Undo);
        AcEditRedo->setEnabled(Redo);
    };
    SetUndoRedo(FQorDocument->UndoRedo());
    FServices->Status = new TFrmStatus(this);
    FServices->StatusService = std::make_unique<TFrmStatusService>(FServices->Status);
    Services.Status = FServices->StatusService.get();
    if (!FServices->EditHelper) {
        FServices->EditHelper = CreateEditHelper();
        FServices->EditHelper->SetPages(&FServices->Seiten);
        FServices->Seiten.SetEditHelper(FServices->EditHelper.get());
    }
    EditHelper()->SetHost(&FServices->EditHost);
    EditHelper()->SetDocument(FQorDocument.get());
    TQorFieldProps& Props = this->Props();
    Props.SetDocument(FQorDocument.get());
    EditHelper()->SetPropsPanel(&Props);
    FLayoutDatei = std::make_unique<TLayoutDatei>(FServices->DateiHost, *FQorDocument);

    InstallDruckDienste();

    // The empty document: the default sheet, no file.
    FLayoutDatei->NewLayout();

    FPrinterFound = GlobalPrinter() && GlobalPrinter()->Printers() && GlobalPrinter()->Printers()->Count() > 0;
    FillPreviewTabs();
    SetAktBereich(FLayout->GetLayoutEtikett1());
    ResetView(true);
    UpdateLayoutActions();
    CheckItems();
    MakeDruckerPopup();
}

void TFrmMain::InstallDruckDienste()
{
    // The print loop reaches the window through its services.
    TDruckDienste& D = DruckDienste();
    D.SaveLayout = [this] { FLayoutDatei->SaveLayout(false); };
    D.Titel = [this] { return FLayoutDatei->DisplayName(); };
    D.UpdateCanvas = [this] { Redraw(); };
    D.ShowStatus = [this](const QString& Text, int32_t Maximum) { FServices->Status->ShowStatus(Text, Maximum); };
    D.ChangeStatus = [this](const QString& Text) { FServices->Status->ChangeText(Text); };
    D.HideStatus = [this] { FServices->Status->Hide(true); };
}

void TFrmMain::FreeDocument()
{
    if (!FDocument)
        return;
    if (ZoomThread)
        ZoomThread->Clear();
    // The panel lets go of the fields before they go, and of the document.
    TQorFieldProps& Props = this->Props();
    Props.ShowPropsClear(false, false);
    Props.SetDocument(nullptr);
    ClearLayout();
    TDruckDienste& D = DruckDienste();
    D.SaveLayout = nullptr;
    D.Titel = nullptr;
    D.UpdateCanvas = nullptr;
    D.ShowStatus = nullptr;
    D.ChangeStatus = nullptr;
    D.HideStatus = nullptr;
    if (EditHelper() && EditHelper()->Host() == &FServices->EditHost)
        EditHelper()->SetHost(nullptr);
    if (EditHelper())
        EditHelper()->SetPropsPanel(nullptr);
    if (EditHelper() && EditHelper()->Document() == FQorDocument.get())
        EditHelper()->SetDocument(nullptr);
    FLayoutDatei.reset();
    ClearEditCopyBuffer();
    FServices->Seiten.SetAktBereich(nullptr);
    SetAktSeite(nullptr);
    TLayers::SetAktLayers(nullptr);
    if (FFelder)
        FFelder->ClearList();
    SetFelder(nullptr);
    FFelder = nullptr;
    FQorDocument->SetFelder(nullptr);
    TDesignServices& Services = FQorDocument->Services();
    Services.Preview = nullptr;
    FPreviewService.reset();
    FPainter.reset();
    SetUndoRedo(nullptr);
    FQorDocument->SetUndoRedo(nullptr);
    Services.Status = nullptr;
    FServices->StatusService.reset();
    delete FServices->Status;
    FServices->Status = nullptr;
    FLayout = nullptr;
    FQorDocument->SetLayout(nullptr);
    Services.Pages = nullptr;
    SetAktFeld(nullptr);
    FDocument = false;
}

bool TFrmMain::HasDocumentLayout() const
{
    TQorLayout* Layout = FLayout;
    return Layout && Layout->FEtikettenBlatt && !Layout->IsDefault();
}

// ---------------------------------------------------------------- current region

void TFrmMain::SetAktBereich(TLayoutBereich* Bereich)
{
    FServices->Seiten.SetAktBereich(Bereich);
    FKomplett = !Bereich;
    if (Bereich) {
        auto* Seite = dynamic_cast<TLayoutSeite*>(Bereich->Seite());
        SetAktSeite(Seite);
        TLayers::SetAktLayers(Seite ? Seite->Layers() : nullptr);
        RefreshFeldInspektor();
        CheckGitterItems();
    }
    CheckFLinienItems();
    const bool Einzeln = !FKomplett;
    TBAnzeigeMarkI->setVisible(Einzeln);
    TBGitterAnzeigen->setVisible(Einzeln);
    TBFLinienAnzeigen->setVisible(Einzeln);
    TBAnzeigeSchnittM->setVisible(!Einzeln);
    TBAnzeigeSchnittL->setVisible(!Einzeln);
    ToolButton4->setVisible(!Einzeln);
    TBAnzeigeSerVariabel->setVisible(!Einzeln);
}

void TFrmMain::SelectBereichTab(TLayoutBereich* Bereich)
{
    for (int32_t I = 0; I < TabCount(); ++I)
        if (TabBereich(I) == Bereich) {
            SetTabIndex(I);
            SetAktBereich(Bereich);
            RestoreView();
            UpdateLayoutActions();
            CheckItems();
            return;
        }
}

void TFrmMain::UpdateLayoutActions()
{
    FillPreviewTabs();
    const bool Doc = HasDocumentLayout();
    EnableInspektor();
    AcDateiSpeichern->setEnabled(Doc);
    AcDateiSpeichernUnter->setEnabled(Doc);
    AcDateiDrucken->setEnabled(Doc && FPrinterFound);
    const bool Einzeln = Doc && !FKomplett;
    for (QAction* A : {AcLayoutBereich, AcFelderText, AcFelderVarText, AcFelderSammel, AcFelderTabelle,
                       AcFelderStrichcode, AcFelderBild, AcFelderRahmen, AcFelderGrafik, AcFelderGrafikText,
                       AcFelderCLPGHS, AcFelder2DBarcode, AcFelderMengenText, AcFelderForm, AcFelderShape,
                       AcFelderFlaeche, AcFelderLinie, AcFelderObjekt, AcFelderPfeil, AcFelderNWKTabelle,
                       AcFelderNWKTonnen, AcFelderPassepartout})
        A->setEnabled(Einzeln);
    if (TxtSerDruckDatei)
        CheckSDItems();
}

void TFrmMain::UpdatePosActions()
{
    TQorLayout* Layout = FLayout;
    if (!AktFeld() || FKomplett || !AktFeld()->Bereich() || !Layout) {
        AcPosEtikett1->setEnabled(false);
        AcPosEtikett2->setEnabled(false);
    } else {
        // The label design of the field's region: both label pages carry regions of one type.
        TLayoutBereich* Bereich = AktFeld()->Bereich();
        const bool ZweiArten = Layout->FEtikettenBlatt && Layout->FEtikettenBlatt->HatZweiEtiArten();
        AcPosEtikett1->setEnabled(Bereich != Layout->GetLayoutEtikett1());
        AcPosEtikett2->setEnabled(ZweiArten && Bereich != Layout->GetLayoutEtikett2());
    }
    ShowFeldInfos();
}

void TFrmMain::UpdateCaption()
{
    TQorLayout* Layout = FLayout;
    if (!HasDocumentLayout() || !Layout) {
        setWindowTitle(CaptionBase());
        return;
    }
    const QString Name = FLayoutDatei ? FLayoutDatei->DisplayName() : QString();
    QString Caption = CaptionBase() + QStringLiteral(" - ") + Layout->FEtikettenBlatt->Bezeichnung();
    Caption += Name.isEmpty() ? QStringLiteral(": <Ohne Namen>") : QStringLiteral(": ") + Name;
    setWindowTitle(Caption);
}

// ---------------------------------------------------------------- views

void TFrmMain::SaveView()
{
    TLayoutValue& V = FLayoutValues[FKomplett ? 1 : 0];
    V.Breite = float(LWPreview->UserWidth());
    V.Hoehe = float(LWPreview->UserHeight());
    V.Zoom = LWPreview->GetZoom();
}

void TFrmMain::RestoreView()
{
    const TLayoutValue& V = FLayoutValues[FKomplett ? 1 : 0];
    LWPreview->SetUserWidth(int32_t(std::nearbyint(V.Breite)));
    LWPreview->SetUserHeight(int32_t(std::nearbyint(V.Hoehe)));
    LWPreview->SetZoom(V.Zoom);
    SetEditCanvasScale(float(LWPreview->GetZoom()) / 100.0f);
    if (ZTBZoom->Position() != V.Zoom)
        ZTBZoom->SetPosition(V.Zoom);
    TxtZoom->setText(QStringLiteral("%1%").arg(V.Zoom));
}

void TFrmMain::SetEtikettView(float Breite, float Hoehe, int32_t Zoom)
{
    FLayoutValues[0].Breite = Breite;
    FLayoutValues[0].Hoehe = Hoehe;
    if (Zoom > 0)
        FLayoutValues[0].Zoom = 100;
}

void TFrmMain::SetBlattView(float BlattBreite, float BlattHoehe, int32_t Zoom, bool Gedreht)
{
    float W = BlattBreite / 10;
    float H = BlattHoehe / 10;
    if (Gedreht)
        std::swap(W, H);
    FLayoutValues[1].Breite = W;
    FLayoutValues[1].Hoehe = H;
    if (Zoom > 0)
        FLayoutValues[1].Zoom = 100;
}

void TFrmMain::ResetView(bool ResetZoom)
{
    const int32_t Zoom = ResetZoom ? 100 : 0;
    TQorLayout* Layout = FLayout;
    if (HasDocumentLayout()) {
        UpdateCaption();
        TBPosSeite->setEnabled(true);
        TBLayout->setEnabled(true);
        UpdatePosActions();
        const TEtikettenBlatt* Blatt = Layout->FEtikettenBlatt;
        float W = std::max(210.0f, Blatt->FEtikett1->FBreite / 10);
        float H = std::max(140.0f, Blatt->FEtikett1->FHoehe / 10);
        if (Blatt->HatZweiEtiArten() && Blatt->FEtikett2) {
            W = std::max(W, Blatt->FEtikett2->FBreite / 10);
            H = std::max(H, Blatt->FEtikett2->FHoehe / 10);
        }
        SetEtikettView(W, H, Zoom);
        SetBlattView(float(Blatt->FBlattBreite), float(Blatt->FBlattHoehe), Zoom, Layout->BlattDrehen());
        AcLayoutBereich->setText(QStringLiteral("&Aktuelles Etikett"));
        AcLayoutBereich->setToolTip(QStringLiteral("Eigenschaften des aktuellen Etiketts"));
        AcLayoutBereich->setStatusTip(QStringLiteral("Eigenschaften des aktuellen Etiketts"));
        Layout->SetAktZaehler(FQorDocument->DruckEinstellungen().Zaehler);
    } else {
        setWindowTitle(CaptionBase());
        TBPosSeite->setEnabled(false);
        FLayoutValues[0] = {210, 140, 100};
        FLayoutValues[1] = {210, 297, 100};
        if (TUndoRedo* U = FQorDocument->UndoRedo())
            U->Clear();
    }
    RestoreView();
    Redraw();
}

// ---------------------------------------------------------------- saving and clearing

bool TFrmMain::AskSaveChanges()
{
    if (!FQorDocument->Geaendert())
        return true;
    QString Name = FLayoutDatei ? FLayoutDatei->DisplayName() : QString();
    if (Name.isEmpty())
        Name = QStringLiteral("<ohne Namen>");
    const int32_t Antwort = ShowMessage(QStringLiteral("DlgAenderungen"), {Name});
    if (Antwort != 0 && Antwort != 1)
        return false;
    if (Antwort == 0 && (!FLayoutDatei || !FLayoutDatei->SaveLayout(false)))
        return false;
    FQorDocument->SetGeaendert(false);
    return true;
}

void TFrmMain::ClearLayout()
{
    if (ZoomThread)
        ZoomThread->Clear();
    if (AktFeld()) {
        AktFeld()->SetSelected(false);
        AktFeld()->Deselect();
    }
    SetAktFeld(nullptr);
    FHitFeld = nullptr;
    FQorDocument->SerDruckImages().Clear();
    if (EditHelper())
        EditHelper()->ClearSelBuffer();
    if (TLayer* Layer = TLayers::GetAktLayer())
        (void)Layer;
    if (FFelder)
        FFelder->ClearList();
    ImageCache().Clear();
    FQorDocument->VarListe().Clear();
}

// ---------------------------------------------------------------- recent files

void TFrmMain::AddHistory(const QString& Path)
{
    ProgOptionen().HistoryAdd(Path);
    UpdateHistoryMenu();
}

void TFrmMain::UpdateHistoryMenu()
{
    const bool HatEintraege = ProgOptionen().HistoryFillMenu(PMHistory, [this](QAction* Item) { HistoryItemClick(Item); });
    if (!TBDateiOeffnen)
        return;
    if (HatEintraege) {
        TBDateiOeffnen->setMenu(PMHistory);
        TBDateiOeffnen->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        TBDateiOeffnen->setMenu(nullptr);
        TBDateiOeffnen->setPopupMode(QToolButton::DelayedPopup);
    }
}

void TFrmMain::HistoryItemClick(QAction* Item)
{
    const int32_t Index = Item ? Item->data().toInt() : -1;
    const QString Path = Index >= 0 ? ProgOptionen().HistoryFileName(Index) : QString();
    if (Path.isEmpty()) {
        UpdateHistoryMenu();
        return;
    }
    if (AskSaveChanges() && FLayoutDatei)
        FLayoutDatei->LoadLayout(Path);
}

void TFrmMain::EnableInspektor()
{
    // Docked or floating, the inspector serves only a document, and none while an editor runs.
    const bool On = HasDocumentLayout() && !FMainUIBusy;
    PnFeldInspektor->setEnabled(On);
    if (FFeldInspektor)
        FFeldInspektor->setEnabled(On);
}

void TFrmMain::EnableMainUI(bool Busy)
{
    FMainUIBusy = Busy;
    for (QAction* A : menuBar()->actions())
        A->setEnabled(!Busy);
    TBLayout->setEnabled(!Busy);
    GBFelder->setEnabled(!Busy);
    GBPosition->setEnabled(!Busy);
    GBAusrichten->setEnabled(!Busy);
    EnableInspektor();
    PnEigenschaften->setEnabled(!Busy && AktFeld() && AktFeld()->CanEdit());
    AcDateiBeenden->setEnabled(!Busy);
}

// ---------------------------------------------------------------- serial-print record

void TFrmMain::CustomizeBereichDlg(QDialog* Dialog, TLayoutBereich* Bereich)
{
    if (Dialog && Bereich)
        Dialog->setWindowTitle(QStringLiteral("Layout: ") + Bereich->FName);
}

// ---------------------------------------------------------------- private messages

void TFrmMain::WMMainMessage(uint32_t Code, void* Page)
{
    switch (Code) {
    case WM_MAIN_EIGENSCHAFTEN:
        AcFelderEigenschaft->trigger();
        break;
    case WM_MAIN_LOESCHEN:
        AcEditDelete->trigger();
        break;
    case WM_MAIN_CHECKITEMS:
        CheckItems();
        break;
    case WM_MAIN_LAYERS: {
        auto* Seite = static_cast<TLayoutSeite*>(Page);
        if (!Seite)
            break;
        if (TLayers* alt = TLayers::GetAktLayers(); alt && alt != Seite->Layers())
            alt->HideLayers();
        TLayers::SetAktLayers(Seite->Layers());
        Seite->Layers()->ShowLayers();
        break;
    }
    case WM_MAIN_SEITE: {
        auto* Seite = static_cast<TLayoutSeite*>(Page);
        if (!Seite || Seite == AktSeite() || Seite->AnzahlBereiche() == 0)
            break;
        SaveView();
        SetAktBereich(Seite->Bereiche(0));
        RestoreView();
        UpdateLayoutActions();
        CheckItems();
        break;
    }
    case WM_MAIN_TEXTRECT:
        AcEditTextRect->setEnabled(AktFeld() && AktFeld()->CanEditTextRect());
        break;
    case WM_MAIN_TEXTPATH:
        AcEditTextPath->setEnabled(AktFeld() && AktFeld()->CanEditTextPath());
        break;
    default:
        break;
    }
}

void TFrmMain::PostMainMessage(uint32_t Code)
{
    QTimer::singleShot(0, this, [this, Code] { WMMainMessage(Code, nullptr); });
}

// ---------------------------------------------------------------- hosts

void TMainEditHost::LayoutUpdate()
{
    FMain->LWPreview->LayoutUpdate();
}

void TMainEditHost::PaintMarks(const std::vector<TFeldBasis*>& Felder)
{
    // Drawn inverting on the canvas's overlay: a second call removes them.
    TPreview* P = FMain->LWPreview->Preview();
    if (!P || !P->Canvas()) {
        FMain->LWPreview->LayoutUpdate();
        return;
    }
    P->PrepareCanvas(nullptr);
    for (TFeldBasis* Feld : Felder)
        Feld->PaintMarks(*P->Canvas(), false);
    P->RestoreCanvas();
    P->update();
}

void TMainEditHost::DrawFocusRect(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    TPreview* P = FMain->LWPreview->Preview();
    if (!P->Canvas())
        return;
    P->DrawFocusRect(Feld->GetWinRect(), nullptr);
    P->update();
}

void TMainEditHost::StartMoving(bool Mouse)
{
    if (TQorPainter* Painter = FMain->Painter())
        Painter->StartMoving(Mouse);
}

void TMainEditHost::StartSizing(bool Mouse)
{
    if (TQorPainter* Painter = FMain->Painter())
        Painter->StartSizing(Mouse);
}

void TMainEditHost::UpdateSizing()
{
    if (TQorPainter* Painter = FMain->Painter())
        Painter->UpdateSizing();
}

TFuehrungslinien* TMainEditHost::AktLinien() const
{
    TLayoutSeite* seite = FMain->AktSeite();
    return seite ? seite->FLinien() : nullptr;
}

float TMainEditHost::BlattBreite() const
{
    TQorLayout* Layout = FMain->Document()->Layout();
    return Layout && Layout->FEtikettenBlatt ? float(Layout->FEtikettenBlatt->FBlattBreite) : 0;
}

float TMainEditHost::BlattHoehe() const
{
    TQorLayout* Layout = FMain->Document()->Layout();
    return Layout && Layout->FEtikettenBlatt ? float(Layout->FEtikettenBlatt->FBlattHoehe) : 0;
}

void TMainEditHost::ShowStatus(const QString& Text, int32_t MaxValue)
{
    FMain->StatusShow(Text, MaxValue);
}

void TMainEditHost::HideStatus()
{
    FMain->StatusHide();
}

int32_t TMainDateiHost::ShowDialog(TLayoutDialog Dialog, const QStringList& Args)
{
    return FMain->ShowMessage(LayoutDialogName(Dialog), Args);
}

bool TMainDateiHost::ExecuteSaveDialog(const QString& Folder, const QString& Name, QString& FileName)
{
    return FMain->ChooseSaveFile(Folder, Name, FileName);
}

int32_t TMainDateiHost::ExecuteOpenDialog(bool Alle, bool Start, QString& FileName)
{
    return FMain->ExecuteOpenDialog(Alle, Start, FileName);
}

void TMainDateiHost::ClearDocument()
{
    FMain->ClearLayout();
    FMain->ForgetAktBereich();
    FMain->SetAktSeite(nullptr);
    TLayers::SetAktLayers(nullptr);
}

void TMainDateiHost::AfterRead()
{
    FMain->UpdateLayoutActions();
    RefreshFeldInspektor();
    if (FMain->TCPreview->TabCount() > 0)
        FMain->TCPreview->SetTabIndex(0);
    // The layout's printer (the default one when it is not installed), the warning naming it when it
    // is not installed or cannot be used, and the layout's orientation.
    TQorLayout* Layout = FMain->Document()->Layout();
    TPrinter* Printer = GlobalPrinter();
    if (Layout && Printer && Printer->Printers()->Count() > 0) {
        try {
            if (!Layout->FDrucker.isEmpty())
                Printer->SetPrinterName(Layout->FDrucker);
        } catch (const EPrinter&) {
            // Not available: the warning below tells.
        }
        FMain->WarnPrinter(0, Layout->FDrucker);
        try {
            Printer->SetOrientation(Layout->GetOrientation());
        } catch (const EPrinter&) {
        }
    }
    FMain->MakeDruckerPopup();
}

void TMainDateiHost::SetSDActions(bool UseFilter, bool UseSelected)
{
    FMain->SDQuelleGeaendert();
    FMain->AcSDUseFilter->setChecked(UseFilter);
    FMain->AcSDUseSelected->setChecked(UseSelected);
}

void TMainDateiHost::ResetView()
{
    if (TUndoRedo* U = FMain->Document()->UndoRedo())
        U->Clear();
    FMain->ResetView(true);
    if (TQorPainter* Painter = FMain->Painter())
        Painter->SetZoomed(true);
}

void TMainDateiHost::Redraw()
{
    FMain->LWPreview->LayoutUpdate();
}

void TMainDateiHost::ShowStatus(const QString& Text, int64_t Maximum)
{
    FMain->StatusShow(Text, int32_t(std::min<int64_t>(Maximum, INT32_MAX)));
}

void TMainDateiHost::StatusStep()
{
    FMain->StatusStep();
}

void TMainDateiHost::StatusPosition(int64_t Position)
{
    FMain->StatusPosition(Position);
}

void TMainDateiHost::HideStatus()
{
    FMain->StatusHide();
}
