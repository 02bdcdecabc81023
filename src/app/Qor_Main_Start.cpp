// Start and end of the main window: creation, the three idle stages, the exception handler,
// the close query and the destruction.
#include "app/Qor_Main.h"

#include "app/DesignerStart.h"
#include "app/DlgProgUpdate.h"
#include "app/DlgTextureDownload.h"
#include "app/DlgOpenFile.h"
#include "app/FrmFeldInspektor.h"
#include "app/LayoutDatei.h"
#include "app/ProgOptionen.h"
#include "app/Ryk_ViewerStuff.h"
#include "foundation/widgets/RykCtrl.h"
#include "document/QorDocument.h"
#include "document/DesignState.h"
#include "document/EditHelper.h"
#include "document/FeldBasis.h"
#include "document/Felder.h"
#include "document/Layers.h"
#include "document/QorLayout.h"
#include "document/ZoomThread.h"
#include "foundation/Basics.h"
#include "foundation/Exceptions.h"
#include "foundation/widgets/ExtDlg.h"
#include "foundation/ProgGlobals.h"
#include "platform/win/AppEvents.h"
#include "platform/win/CommandLine.h"
#include "platform/win/Dpi.h"
#include "platform/win/ScreenCursor.h"
#include "printing/EtikettenPool.h"
#include "printing/LayoutWindow.h"
#include "printing/PelPrinters.h"
#include "printing/QorPainter.h"
#include "tables/Qor_CLP_GHS_Symbole.h"
#include "properties/Qor_Eigenschaften.h"
#include "text/TextPool.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <map>
#include <memory>

namespace {

TFrmMain::TStartDialogHook& StartDialogHook()
{
    static TFrmMain::TStartDialogHook Hook;
    return Hook;
}

struct TStartDialogText
{
    const char* Name;
    TMsgDlgType Type;
    QString Title;
    QStringList Info;
    QString CheckBox;
    bool Checked;
};

const std::vector<TStartDialogText>& StartDialogs()
{
    static const std::vector<TStartDialogText> Dialogs = {
        {"MsgKeinDrucker", mtWarning, QStringLiteral("Kein Drucker gefunden!"),
         {QStringLiteral("Auf diesem Computer ist kein Drucker installiert."), QString(),
          QStringLiteral("Layouts können gestaltet und gespeichert, aber nicht gedruckt werden.")},
         QStringLiteral("Diese Warnung nicht mehr anzeigen."), true},
        {"DlgNewFunc1", mtInformation, QStringLiteral("Wichtiger Hinweis!"),
         {QStringLiteral("Hinweis an Anwender die bereits die Version 1 bzw. 2 verwendet haben:"), QString(),
          QStringLiteral("Da alle Grafikfunktionen und viele Effekte überarbeitet wurden,"),
          QStringLiteral("kann es sein, dass die Ausgabe alter Layouts, die noch mit der "),
          QStringLiteral("Version 1 bzw. 2 erstellt wurden, nicht mehr Ihren Erwartungen entspricht."), QString(),
          QStringLiteral("Daher empfiehlt es sich, diese Layouts am Bildschirm und mit Hilfe"),
          QStringLiteral("eines Probedrucks kritisch zu überprüfen.")},
         QStringLiteral("Diese Meldung nicht mehr anzeigen."), false},
        {"DlgNewFunc2", mtInformation, QStringLiteral("Wichtiger Hinweis!"),
         {QStringLiteral("Mit der Version 3.04 wurden die Textausgaben verbessert."), QString(),
          QStringLiteral("Dies kann in bestimmten Fällen dazu führen, das der Text leicht"),
          QStringLiteral("anders positioniert und dargestellt wird."), QString(),
          QStringLiteral("Daher empfiehlt es sich, ältere Layouts am Bildschirm und mit Hilfe"),
          QStringLiteral("eines Probedrucks kritisch zu überprüfen, ob das Ergebnis"),
          QStringLiteral("immer noch Ihren Erwartungen entspricht.")},
         QStringLiteral("Diese Meldung nicht mehr anzeigen."), false},
        {"MsgEtiLayoutError", mtError, QStringLiteral("Fehler!"),
         {QStringLiteral("Fehler beim Lesen der %s!"), QString(), QStringLiteral("Grund:"), QStringLiteral("%s")},
         QString(), false},
        {"MsgPrinterException", mtError, QStringLiteral("Fehler bei Zugriff auf Drucker!"),
         {QStringLiteral("Beim Zugriff auf den Drucker \"%s\""), QStringLiteral("trat folgender Fehler auf:"),
          QStringLiteral("%s%s")},
         QString(), false},
        {"MsgKeineLayoutDatei", mtError, QStringLiteral("Keine Layout-Datei!"),
         {QStringLiteral("Die Datei \"%s\""), QStringLiteral("ist keine Layout-Datei (*.kvl) und wird nicht geöffnet.")},
         QString(), false},
        {"MsgError", mtError, QStringLiteral("Im Programm ist ein Fehler aufgetreten!"),
         {QStringLiteral("Im Programm trat folgender Fehler auf:"), QStringLiteral("%s"), QString(),
          QStringLiteral("%s")},
         QString(), false},
    };
    return Dialogs;
}

// A start dialog as the program's exception message sees it.
class TNamedDialog : public TParamsDialog
{
public:
    TNamedDialog(TFrmMain* Form, QString Name) : FForm(Form), FName(std::move(Name)) {}
    int32_t ExecuteParams(const QStringList& Args) override
    {
        bool Checked = false;
        return FForm->ShowStartDialog(FName, Args, Checked);
    }

private:
    TFrmMain* FForm;
    QString FName;
};

// Runs Stage once at the next idle moment of the event loop.
void OnIdle(TFrmMain* Form, void (TFrmMain::*Stage)())
{
    QTimer::singleShot(0, Form, [Form, Stage] { (Form->*Stage)(); });
}

} // namespace

void TFrmMain::SetStartDialogHook(TStartDialogHook Hook)
{
    StartDialogHook() = std::move(Hook);
}

int32_t TFrmMain::ShowStartDialog(const QString& Name, const QStringList& Args, bool& Checked)
{
    const TStartDialogText* Text = nullptr;
    for (const TStartDialogText& D : StartDialogs())
        if (Name == QLatin1String(D.Name))
            Text = &D;
    if (!Text)
        return -1;
    Checked = Text->Checked;
    if (StartDialogHook()) {
        const int32_t Result = StartDialogHook()(Name, Args, Checked);
        if (Result >= 0)
            return Result;
    }
    // Before the main window shows, the dialog is the only window: closing it must not end the
    // program.
    const bool QuitOnLast = QGuiApplication::quitOnLastWindowClosed();
    if (!isVisible())
        QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto Restore = qScopeGuard([QuitOnLast] { QGuiApplication::setQuitOnLastWindowClosed(QuitOnLast); });
    TExtDialog Dlg(this);
    Dlg.DialogType = Text->Type;
    Dlg.Title = Text->Title;
    Dlg.Info = Text->Info;
    Dlg.CheckBoxCaption = Text->CheckBox;
    Dlg.CheckBoxChecked = Checked;
    Dlg.Position = poActiveCenter;
    const int32_t Result = Dlg.ExecuteParams(Args);
    Checked = Dlg.CheckBoxChecked;
    return Result;
}

QString TFrmMain::OptionsFileName()
{
    return GetUserDataDir() + QorIdentity::ProgAbk() + QStringLiteral(".opt");
}

void TFrmMain::FormCreate()
{
    if (BtnTest)
        BtnTest->hide();
    // Fixed geometries grow with the screen's fonts.
    SetScreenPPI(MonitorPixelsPerInch(this));

    HintLinePanel = PnStatus;
    FHintLineShown = true;

    // Reading the options; a damaged or unreadable file leaves the defaults.
    bool Read = false;
    try {
        Read = ProgOptionen().ReadOptions(OptionsFileName());
    } catch (const EFileError&) {
        Read = false;
    }
    if (Read)
        ProgOptionen().ReadFormState(this);
    // The view flags as the options left them.
    AcAnzeigeMarkB->setChecked(AnsichtOptionen().MarkDruBereich);
    AcAnzeigeSchnittM->setChecked(AnsichtOptionen().SchnittMarken);
    AcAnzeigeSchnittL->setChecked(AnsichtOptionen().SchnittLinien);
    AcAnzeigeSerVariabel->setChecked(AnsichtOptionen().SDVariabel);

    try {
        TPrinter* Printer = GlobalPrinter();
        if (Printer->Printers() && Printer->Printers()->Count() > 0) {
            Printer->SetScaling(cscMM10);
            Printer->SetOrientation(poPortrait);
        }
    } catch (const std::exception&) {
        // A printer that cannot be asked now is reported when it is used.
    }

    StartHelp();

    ProgOptionen().LayoutOpen = [this] {
        return HasDocument() && LayoutDatei() && !LayoutDatei()->Path().isEmpty();
    };

    if (LWPreview) {
        LWPreview->SetPrintScale(10);
        LWPreview->SetPrinterPage(false);
        LWPreview->SetUserHeight(140);
        LWPreview->SetUserWidth(220);
    }
    if (!HasDocument())
        CreateDocument();

    FServices->Seiten.SetDraftView(false);
    ProgOptionen().Entwurf = false;
    if (LbCopyright)
        LbCopyright->setText(QorIdentity::CopyrightNotice());

    AcAnordnenVorne->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageUp));
    AcAnordnenHinten->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_PageDown));
    AcAnordnen1Vorne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    AcAnordnen1Hinten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));

    SetNeuesFeld(ftKeins, crDefault);
    if (LWPreview)
        LWPreview->SetShowScrollBars(true);
    StartCheckTexture();
    OnIdle(this, &TFrmMain::AppIdleStart1);

    FKopien = 1;
    FSortiert = false;
    MakeDruckerPopup();
    CreateTextEditors();
}

void TFrmMain::AppIdleStart1()
{
    CreateGHSSymbole();
    // Printers.
    TPrinter* Printer = GlobalPrinter();
    FPrinterFound = Printer->Printers() && Printer->Printers()->Count() > 0;
    TProgOptionen& Opt = ProgOptionen();
    if (FPrinterFound)
        Opt.FWarnKeinDru = true;
    else if (Opt.FWarnKeinDru) {
        bool Checked = true;
        ShowStartDialog(QStringLiteral("MsgKeinDrucker"), {}, Checked);
        if (Checked)
            Opt.FWarnKeinDru = false;
    }

    DockFeldInspektor(this);
    ProgOptionen().ReadOptUpdate();
    // The previews of the open-file dialog: layouts show the picture in their head.
    SetLayoutPreviewHook(ReadPreviewInfo);
    Opt.History().CreateInfo = [](THashFileInfos* Parent, const QString& FileName) -> THashFileInfo* {
        return new TImageFileInfo(Parent, FileName);
    };

    UpdateHistoryMenu();
    if (LayoutDatei())
        LayoutDatei()->SetFileName(QString());
    SetAktFeld(nullptr);
    if (TQorFelder* F = FFelder)
        F->ClearList();

    // The catalogue and the favourites; start-up goes on with what was read.
    if (TEtikettenPool* Pool = EtikettenPool(); Pool && !Pool->Load()) {
        bool Checked = false;
        ShowStartDialog(QStringLiteral("MsgEtiLayoutError"),
                        {QStringLiteral("Etiketten-Definitionen"), Pool->LastError()}, Checked);
    }
    if (TFavoritenPool* Fav = FavoritenPool(); Fav && !Fav->Load()) {
        bool Checked = false;
        ShowStartDialog(QStringLiteral("MsgEtiLayoutError"),
                        {QStringLiteral("Etiketten-Favoriten"), Fav->LastError()}, Checked);
    }

    UpdateLayoutActions();
    if (TQorLayout* Layout = FLayout)
        SetAktBereich(Layout->GetLayoutEtikett1());

    AcDateiDrucken->setEnabled(FPrinterFound);
    AcDruckerEinrichten->setEnabled(FPrinterFound);
    AcAnzeigeMarkB->setEnabled(FPrinterFound);
    if (MIHilfeDruckerInfo)
        MIHilfeDruckerInfo->setEnabled(FPrinterFound);
    AcAnzeigeVorschau->setChecked(!FServices->Seiten.DraftView());
    AcAnzeigeEntwurf->setChecked(FServices->Seiten.DraftView());
    AcAnzeigeMarkI->setChecked(Opt.MarkInnere);
    AcAnzeigeLineal->setChecked(Opt.Lineal);
    if (LWPreview)
        LWPreview->SetShowRuler(Opt.Lineal);
    if (Opt.MoveSizeStep == 1.0f)
        AcWZZehntel->setChecked(true);
    else if (Opt.MoveSizeStep == 0.1f)
        AcWZHundertstel->setChecked(true);

    ResetView(true);
    setEnabled(true);
    QCoreApplication::processEvents();

    OnIdle(this, &TFrmMain::AppIdleStart2);
}

void TFrmMain::AppIdleStart2()
{
    if (FSplash)
        FSplash->hide();
    QCoreApplication::processEvents();
    OnIdle(this, &TFrmMain::AppIdleStart3);

    UpdateLayoutActions();
    {
        const int32_t OldCursor = ScreenCursor();
        SetScreenCursor(-11); // hourglass
        TQorFieldProps& Props = this->Props();
        Props.CreateGroups(this);
        Props.FOnSerTextChanged = [this] { SerTextChanged(); };
        Props.OnPostMessage = [this](uint32_t Msg) {
            QTimer::singleShot(0, this, [this, Msg] { WMMainMessage(Msg, nullptr); });
        };
        FPropsCreated = true;
        SetScreenCursor(OldCursor);
    }

    FStartOpened = false;
    if (ParamCount() > 0) {
        TFavoritenPool* Fav = FavoritenPool();
        DeveloperMode = HasSwitch(QorIdentity::DeveloperSwitch());
        if (DeveloperMode) {
            // Without a favourite there is no sheet to start with: the switch is ignored.
            if (Fav && Fav->Count() > 0 && Fav->Blatt(0)->Blatt() && FLayout) {
                TQorLayout* Layout = FLayout;
                Layout->FEtikettenBlatt = Fav->Blatt(0)->Blatt();
                Layout->SetEtikett(true);
                UpdateLayoutActions();
                SetAktBereich(Layout->GetLayoutEtikett1());
                ResetView(true);
                FStartOpened = true;
            }
        } else {
            const QString File = StartLayoutFile();
            // A plain argument names the file itself: another extension is no layout.
            const bool Plain = SwitchValue(QStringLiteral("-file")).isEmpty();
            if (File.isEmpty() || !LayoutDatei()) {
            } else if (Plain && !File.endsWith(QorIdentity::LayoutExt(), Qt::CaseInsensitive)) {
                bool Checked = false;
                ShowStartDialog(QStringLiteral("MsgKeineLayoutDatei"), {File}, Checked);
            } else if (LayoutDatei()->LoadLayout(File)) {
                FStartOpened = true;
            }
        }
    }

    // Tall enough for the left column without scrolling where the screen has room for it.
    if (auto* LeftScroll = findChild<QScrollArea*>(QStringLiteral("PnLeftScroll")); LeftScroll && LeftScroll->widget())
        if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
            ensurePolished();
            const int32_t Needed = minimumSizeHint().height() + LeftScroll->widget()->minimumSizeHint().height() -
                                   LeftScroll->minimumSizeHint().height();
            if (Needed > height())
                resize(width(), std::min(Needed, Screen->availableGeometry().height()));
        }
    show();

    // Without a layout opened, the recent layouts are offered.
    if (FStartOpened || ProgOptionen().HistoryLastFile().isEmpty()) {
        if (FSplash)
            FSplash->hide();
    } else {
        QString File;
        const int32_t Result = ExecuteOpenDialog(true, true, File);
        if (Result == TDlgOpenFile::ResultClosed) {
            ClearLayout();
            FWasVisible = true;
            close();
            QCoreApplication::quit();
            return;
        }
        if (Result == OpenDialogOpen && LayoutDatei())
            LayoutDatei()->LoadLayout(File);
        else
            AcDateiNeuExecute();
    }
    CheckItems();
    SDQuelleGeaendert();

    TProgOptionen& Opt = ProgOptionen();
    if (Opt.ReadNewFunc() < 1) {
        bool Checked = false;
        ShowStartDialog(QStringLiteral("DlgNewFunc1"), {}, Checked);
        if (Checked)
            Opt.WriteNewFunc(1);
    }
    if (Opt.ReadNewFunc() < 2) {
        bool Checked = false;
        ShowStartDialog(QStringLiteral("DlgNewFunc2"), {}, Checked);
        if (Checked)
            Opt.WriteNewFunc(2);
    }
    FWasVisible = true;
}

namespace {

// The package announcement once the start-up fetch has the list and no other modal window is
// open (the menu's package dialog may be waiting for the same list); the window stays usable
// until then. A cancelled fetch announces nothing.
void TextureCheckOnceListed(QWidget* Main)
{
    if (!CheckTextureDone() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, Main, [Main] { TextureCheckOnceListed(Main); });
        return;
    }
    if (Main->isVisible() && TexturePackagesListed())
        TDlgTextureDownload::Execute(true, Main);
}

} // namespace

void TFrmMain::AppIdleStart3()
{
    // Stage 2 may still wait in one of its messages: the package check follows it, over the
    // shown window only.
    if (!FWasVisible) {
        QTimer::singleShot(100, this, [this] { AppIdleStart3(); });
        return;
    }
    if (!isVisible())
        return;
    // The update search runs on a worker; it shows what it finds when it is done.
    RunStartUpdateCheck(this);
    TextureCheckOnceListed(this);
    QCoreApplication::processEvents();
}

void TFrmMain::AppException(QObject* /*Sender*/, const std::exception& E)
{
    TNamedDialog Dlg(this, dynamic_cast<const EPrinter*>(&E) ? QStringLiteral("MsgPrinterException")
                                                            : QStringLiteral("MsgError"));
    ShowExceptionMessage(Dlg, E);
}

void TFrmMain::DoShowHint(QString& HintStr)
{
    TextPool().ShowHint(HintStr);
}

void TFrmMain::FormCloseQuery(bool& CanClose)
{
    CanClose = AskSaveChanges();
    if (!CanClose)
        return;
    FQorDocument->SetGeaendert(false);
    if (ZoomThread)
        ZoomThread->Clear();
    ClearLayout();
}

void TFrmMain::closeEvent(QCloseEvent* Event)
{
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose) {
        // Whatever a server does, nothing it sends holds the program once its window closes.
        EndNetworkRequests(this);
        Event->accept();
    }
    else
        Event->ignore();
}

void TFrmMain::StartHelp()
{
    if (!FRykViewer)
        FRykViewer = std::make_unique<TRyk_Viewer>(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    FRykViewer->OnViewerFailed = [this](const QString& Reason) {
        ShowMessage(QStringLiteral("MsgHelpNotShown"), {Reason});
    };
    HelpSystem().OnHelp = [this](uint16_t Command, int64_t Data, bool& CallHelp) {
        CallHelp = false;
        return Command == HELP_CONTEXT && ApplicationEvents1Help(TRyk_Viewer::rvShowTopic, Data);
    };
    HelpSystem().OnHelpKeyword = [this](const QString& Keyword) {
        return ApplicationEvents1Help(TRyk_Viewer::rvKeyword, 0, Keyword);
    };
    HelpSystem().InstallHelpKey();
}

void TFrmMain::EndHelp()
{
    HelpSystem().OnHelp = nullptr;
    HelpSystem().OnHelpKeyword = nullptr;
    FRykViewer.reset();
}

void TFrmMain::FormDestroy()
{
    TProgOptionen& Opt = ProgOptionen();
    Opt.WriteOptions();
    TAppEvents::ReleaseCapture();
    if (HasDocument())
        FreeDocument();
    if (FWasVisible)
        Opt.WriteFormState(this);
    try {
        Opt.UpdateFile();
    } catch (const EFileError&) {
        // The options stay as they were on disk.
    }
    Opt.LayoutOpen = nullptr;
    FHintLineShown = false;
    if (HintLinePanel == PnStatus)
        HintLinePanel = nullptr;
    // The viewer closes with the designer.
    EndHelp();
    SetScreenCursor(crDefault);
    if (LWPreview)
        LWPreview->SetPreviewCursor(QCursor(Qt::ArrowCursor));
}
