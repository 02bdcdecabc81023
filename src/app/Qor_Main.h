#pragma once

// The designer's main window: every command is an action of the window; the menus, tool bars,
// pop-up menus and shortcuts only point at them. The window keeps the state around the document
// (current region and page, the two remembered views, caption, recent files) and hosts the
// design canvas LWPreview inside the label tabs TCPreview.
//
// Units of the window:
//   Qor_Main.cpp          controls, menus, tool bars, groups, panels, connections
//   Qor_Main_State.cpp    current region, views, caption, recent files, private messages
//   Qor_Main_Actions.cpp  the actions and the command state
//   Qor_Main_Dialogs.cpp  field dialogs, new-field mode, selection helpers
//   Qor_Main_Canvas.cpp   canvas, key and wheel handling (its own block below)
//   Qor_Main_Start.cpp    start and end (its own block below)

#include "foundation/Basics.h"
#include "foundation/widgets/MyStdCtrls.h"
#include "platform/gdiplus/GdiPlusBase.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QDialog;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QWidget;
class TEditHelper;
class TFeldBasis;
class TFrmFeldInspektor;
class TFrmEditTextPath;
class TFrmEditTextRect;
class TFrmStatus;
class TIntInput;
class TFrmStatusService;
class TLayoutBereich;
class TLayoutDatei;
class TLayoutPreviewService;
class TLayoutSeite;
class TLayoutWindow;
class TPelTabControl;
class TQorFelder;
class TQorLayout;
class TQorPainter;
class TRyk_Viewer;
class TUndoRedo;
class TQorDocument;
class TQorFieldProps;
class TZoomTrackBar;
enum TFeldType : uint8_t;

// Private messages to the main window.
constexpr uint32_t WM_MAIN_EIGENSCHAFTEN = 0x87D1; // posted: AcFelderEigenschaft
constexpr uint32_t WM_MAIN_LOESCHEN = 0x87D2;      // posted: AcEditDelete
constexpr uint32_t WM_MAIN_CHECKITEMS = 0x87D3;    // sent: CheckItems
constexpr uint32_t WM_MAIN_LAYERS = 0x87D4;        // sent, page: its layers become the active ones
constexpr uint32_t WM_MAIN_SEITE = 0x87D5;         // sent, page: it becomes the current page
constexpr uint32_t WM_MAIN_TEXTRECT = 0x87D7;      // posted: AcEditTextRect enabled as the field can
constexpr uint32_t WM_MAIN_TEXTPATH = 0x87D8;      // posted: AcEditTextPath enabled as the field can

// Canvas size in millimetres and zoom in percent of one view.
struct TLayoutValue
{
    float Breite = 210;
    float Hoehe = 140;
    int32_t Zoom = 100;
};

// The message dialogs of the window, by the name they have on the form.
// Hook for tests: gets the dialog's name and its arguments, returns the button index chosen
// (for Yes/No/Cancel dialogs 0 = Yes, 1 = No, 2 = Cancel); -1 lets the dialog show itself.
using TMainDialogHook = std::function<int32_t(const QString& Name, const QStringList& Args)>;
// File choosers of the layout file (tests inject them): the save dialog in Folder with Name
// preset, false when cancelled; the open dialog, false when cancelled.
using TSaveChooser = std::function<bool(const QString& Folder, const QString& Name, QString& FileName)>;
using TOpenChooser = std::function<bool(const QString& Folder, QString& FileName)>;

class TFrmMain : public QMainWindow
{
public:
    explicit TFrmMain(QWidget* Parent = nullptr);
    ~TFrmMain() override;
    TFrmMain(const TFrmMain&) = delete;
    TFrmMain& operator=(const TFrmMain&) = delete;

    // ---- the document singletons on the canvas: layout, field list, painter, undo list, edit
    // helper and the services the document reaches the window through. The start-up calls
    // CreateDocument once; tests call it after construction. FreeDocument undoes it.
    void CreateDocument();
    void FreeDocument();
    bool HasDocument() const { return FDocument; }
    TLayoutDatei* LayoutDatei() const { return FLayoutDatei.get(); }
    TQorDocument* Document() const { return FQorDocument.get(); }
    // The window's object inspector, none before the start-up hands it one.
    TFrmFeldInspektor* FeldInspektor() const;
    void SetFeldInspektor(TFrmFeldInspektor* Inspektor);
    // Makes the window the current one (an activated window becomes it by itself): its document
    // becomes the current one and the program-wide accessors answer its objects.
    void MakeCurrent();
    // Called each time the window becomes the current one again.
    void SetOnCurrent(std::function<void()> OnCurrent) { FOnCurrent = std::move(OnCurrent); }
    // The property panel of the window's fields (the program has one).
    TQorFieldProps& Props();
    TQorPainter* Painter() const { return FPainter.get(); }
    // The text path or text rectangle of the current field is being edited (kept by the painter
    // of the open layout; none open, nothing is edited).
    bool TextPathEditing() const;
    bool TextRectEditing() const;
    // The current page, that of the current region; none while the whole sheet is shown.
    TLayoutSeite* AktSeite() const;
    void SetAktSeite(TLayoutSeite* Seite);
    // The current field; the region shown alone, none while the whole sheet is shown.
    TFeldBasis* AktFeld() const;
    void SetAktFeld(TFeldBasis* Feld);
    TLayoutBereich* AktBereich() const;
    // The region is current no more; the view stays as it is.
    void ForgetAktBereich();
    // The window's edit helper: its selection, copy buffer and editing commands.
    TEditHelper* EditHelper() const;
    void SetTextPathEditing(bool Value);
    void SetTextRectEditing(bool Value);

    // ---- current region, views, caption, recent files
    void SetAktBereich(TLayoutBereich* Bereich);
    void SelectBereichTab(TLayoutBereich* Bereich);
    void UpdateLayoutActions();
    void UpdatePosActions();
    void UpdateCaption();
    void SaveView();
    void RestoreView();
    void SetEtikettView(float Breite, float Hoehe, int32_t Zoom);
    void SetBlattView(float BlattBreite, float BlattHoehe, int32_t Zoom, bool Gedreht);
    void ResetView(bool ResetZoom);
    bool AskSaveChanges();
    void ClearLayout();
    void AddHistory(const QString& Path);
    void UpdateHistoryMenu();
    void HistoryItemClick(QAction* Item);
    void EnableMainUI(bool Busy);
    void UpdateSDNavigation();
    void RefreshSDRecord();
    void SerTextChanged();
    void IISDRecNoChangeValue();
    void IISDRecNoExit();
    void CustomizeBereichDlg(QDialog* Dialog, TLayoutBereich* Bereich);
    // Private messages: Code one of WM_MAIN_..., Page for the two page messages.
    void WMMainMessage(uint32_t Code, void* Page);
    // Posts a message: it runs when the event loop next comes round.
    void PostMainMessage(uint32_t Code);
    // The remembered view record: 0 the single label, 1 the whole sheet.
    const TLayoutValue& LayoutValue(bool Komplett) const { return FLayoutValues[Komplett ? 1 : 0]; }

    // ---- field dialogs, new-field mode, selection helpers
    void SetNeuesFeld(TFeldType FeldType, int32_t Cursor);
    void SetCursors(int32_t Cursor);
    // The dialog opener of a kind; nothing when the current field has another kind.
    void EditFeldKind(TFeldType FeldType, int32_t PageIndex);
    void EditFeldText(int32_t PageIndex);
    void EditFeldBild(int32_t PageIndex);
    void EditFeldFlaeche(int32_t PageIndex);
    void EditFeldForm(int32_t PageIndex);
    void EditFeldLinie(int32_t PageIndex);
    void EditFeldGrafik(int32_t PageIndex);
    void EditFeldObjekt(int32_t PageIndex);
    void EditFeldRahmen(int32_t PageIndex);
    void EditFeldTabelle(int32_t PageIndex);
    void EditFeldStrichcode(int32_t PageIndex);
    void EditFeldMengenText(int32_t PageIndex);
    void EditFeldShape(int32_t PageIndex);
    void EditFeldGrafikText(int32_t PageIndex);
    void EditFeldCLP_GHS(int32_t PageIndex);
    void EditFeld2DBarcode(int32_t PageIndex);
    void EditFeldVarText(int32_t PageIndex);
    void EditFeldNWKTabelle(int32_t PageIndex);
    void EditFeldNWKTonne(int32_t PageIndex);
    void EditFeldPassepartout(int32_t PageIndex);
    void EditBildQuelle();
    void SelectFeldAt(TFeldBasis* Feld, int32_t X, int32_t Y);
    // The canvas tooltip for the field under the sheet point: its whole too-small notice where it
    // shows it shortened, else none.
    void ShowFeldTip(int32_t X, int32_t Y);
    void SetHitCursor(bool ButtonDown);
    void DrawSelectRect(int32_t X, int32_t Y);
    void ScrollToFeld();
    void SelectNextFeld();
    void SelectPrevFeld();
    void InspectorSelect(TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit);
    void TextPathEditorHide();
    void TextRectEditorHide();

    // ---- command state
    void CheckItems();
    void ChangeFeld(TFeldBasis* NewFeld, bool ClearSelBuffer, bool DoMark, bool DoEdit);
    void DoEigenschaften(int32_t PageIndex);
    void ShowFeldInfos();
    void MakeDruckerPopup();
    void UpdateSeriendruck();
    // The serial-print commands' enabling, the record input and the current data file.
    void CheckSDItems();
    // After a change of the data source: CheckSDItems, the panel's source and serial pages.
    void SDQuelleGeaendert();
    // Makes filtered position Position (kept inside the list) current and shows it.
    void GoToSDRecord(int32_t Position);
    // The hint line's sentence for the record input's hint, empty for other hints.
    QString SDRecordHint(const QString& Hint) const;
    void AcSDDruckenExecute();
    void ACSDTrennenExecute();
    // The data source: an existing file chosen and described through the text import, or a new
    // own data file through the structure dialog. Both refresh the panel and repaint.
    void SDQuelleVorhanden();
    void SDQuelleNeu();
    // A serial-print layout asks for its data source: DlgSerienDruckAlt when one is connected
    // (only where Alt is set), DlgSerienDruckNeu when none is.
    void AskSDQuelle(bool Alt);
    void CheckFLinienItems();
    void CheckGitterItems();
    // The clipboard changed: the two clipboard paste actions follow its formats.
    void WMDrawClipboard();
    // The print command: print dialog, start label, print loop.
    void DoPrint();
    // Before a serial run: true when no record of the range set for it gives a barcode field an
    // error box, or when the user prints anyway.
    bool BadCodesConfirmed();
    // The hint line text of an application hint.
    void ApplicationEvents1Hint(const QString& Hint);
    // A help request of the application, a topic (command 1) or a keyword (258), to the help
    // viewer; without viewer the message that names where it was looked for. False when nothing
    // was shown.
    bool ApplicationEvents1Help(int32_t Command, int64_t Data, const QString& Keyword = QString());
    // The launcher of the help viewer; null before FormCreate and after FormDestroy.
    TRyk_Viewer* RykViewer() const { return FRykViewer.get(); }
    // Replaces the launcher (tests record through their own).
    void SetRykViewer(std::unique_ptr<TRyk_Viewer> Viewer);
    // Every help request of the program goes to the launcher (made here unless set), F1 in every
    // window asks for its help context; EndHelp closes the viewer.
    void StartHelp();
    void EndHelp();
    // The about box.
    void ShowInfobox();
    // The arrow-key step in tenths of a millimetre (10, 1 or 0.1).
    float MoveSizeStep() const;

    // ---- action handlers
    void AcDateiNeuExecute();
    void AcDateiOeffnenExecute();
    void AcDateiSpeichernExecute();
    void AcDateiSpeichernUnterExecute();
    void AcDateiDruckenExecute();
    void AcDateiDruckenHint(QString& Hint);
    void AcDruckerEinrichtenExecute();
    void AcDateiBeendenExecute();
    void AcEditUndoExecute();
    void AcEditRedoExecute();
    void AcEditCutExecute();
    void AcEditCopyExecute();
    void AcEditPasteExecute();
    void AcEditDeleteExecute();
    void AcEditDuplicateExecute();
    void AcEditClipCopyExecute();
    void AcEditClipPasteExecute();
    void AcEditTextPathExecute();
    void AcEditTextRectExecute();
    void AcLayoutBlattExecute();
    void AcLayoutBereichExecute();
    void AcFelderPfeilExecute();
    void AcFelderEigenschaftExecute();
    void AcFeldTextZuVarTextExecute();
    void AcFelderGrafikTextExecute();
    void AcAnordnenExecute(QAction* Action);
    void AcPosBereichExecute(QAction* Action);
    void AcPosEtikettExecute(QAction* Action);
    void AcGruppeExecute(QAction* Action);
    void AcGruppeGruppiertExecute();
    void AcWZExecute(QAction* Action);
    void AcGitterAnzeigenExecute();
    void AcGitterEinfangenExecute();
    void AcGitterEinrastenExecute();
    void AcFLinienAnzeigenExecute();
    void AcFLinienEinfangenExecute();
    void AcGitterBearbeitenExecute();
    void AcSDListeExecute();
    void AcEditPasteBildExecute();
    void LWPreviewAcceptFiles(QObject* Sender, const TStrings& Files, bool& Accept);
    void LWPreviewDropFiles(QObject* Sender, const TStrings& Files, TPoint DropPos);
    void AcEditCloneExecute();
    void MIHilfeDruckerInfoClick();
    void AcFLinienBearbeitenExecute();
    void AcAnzeigeVorschauExecute();
    void AcAnzeigeEntwurfExecute();
    void AcAnzeigeToggleExecute(QAction* Action);
    void AcAnzeigeSchnittMExecute();
    void AcAnzeigeSchnittLExecute();
    void AcAnzeigeFeldExecute();
    void AcAnzeigeAktualisierenExecute();
    void AcAnzeigeZoomOptExecute();
    void MIZoomClick(int32_t Zoom);
    void AcVerwAbfrReihenfolgeExecute();
    void AcVerwVariablenExecute();
    void AcVerwGraphicFontsExecute();
    void MIVerwNWKInfosClick();
    void PMFeldPopup();
    void MITextAusrichtungClick(QAction* Item);
    void DruckerItemClick(QAction* Item);

    // ---- injection for tests and the start-up
    // The sheet settings dialog; OnBeforeApply runs right before a confirmation writes the layout.
    using TBlattDialog = std::function<bool(TQorLayout* Layout, bool Neu, bool& AnderesBlatt,
                                            const std::function<void()>& OnBeforeApply)>;
    void SetBlattDialog(TBlattDialog Dialog) { FBlattDialog = std::move(Dialog); }
    // The print dialog: true when confirmed.
    using TDruckDialog = std::function<bool()>;
    void SetDruckDialog(TDruckDialog Dialog) { FDruckDialog = std::move(Dialog); }
    // The about box; the start-up's TFrmInfobox when it is part of the program.
    void SetInfobox(std::function<void()> Infobox) { FInfobox = std::move(Infobox); }
    // The file choosers as the layout file asks them (the injected ones, else the platform's).
    bool ChooseSaveFile(const QString& Folder, const QString& Name, QString& FileName);
    // The open-file dialog for layouts (or the chooser a test installed); 6 with the chosen file.
    int32_t ExecuteOpenDialog(bool Alle, bool Start, QString& FileName);
    // The file of a document printed to the PDF printer, Proposed preset (through the injected save
    // chooser when there is one).
    bool ChoosePdfFile(const QString& Proposed, QString& FileName);
    // The printer warning (MsgPrinterError) when the current printer is not available, or when the
    // Wanted one is not installed; Kind 1 also picks another printer.
    void WarnPrinter(int32_t Kind, const QString& Wanted = QString());
    // The status window of loading, saving and printing.
    void StatusShow(const QString& Text, int32_t Maximum);
    void StatusStep();
    void StatusPosition(int64_t Position);
    void StatusHide();
    // Looks the actions' pictures up in the data module (after it was created).
    void UpdateActionIcons();
    void SetDialogHook(TMainDialogHook Hook) { FDialogHook = std::move(Hook); }
    // The hook of every window without its own (tests that create the window indirectly).
    static void SetDefaultDialogHook(TMainDialogHook Hook);
    void SetSaveChooser(TSaveChooser Chooser) { FSaveChooser = std::move(Chooser); }
    void SetOpenChooser(TOpenChooser Chooser) { FOpenChooser = std::move(Chooser); }
    // Shows a message dialog of the window by its name with its arguments.
    int32_t ShowMessage(const QString& Name, const QStringList& Args = {});
    // The caption base: window title text, a blank, the version text.
    static QString CaptionBase();

    // ---- controls
    QToolBar* TBLayout = nullptr;
    QToolButton* TBDateiOeffnen = nullptr;
    QToolButton* TBDateiDrucken = nullptr;
    QAction* TBAnzeigeMarkI = nullptr; // the tool bar's entries of the view toggles
    QAction* TBGitterAnzeigen = nullptr;
    QAction* TBFLinienAnzeigen = nullptr;
    QAction* TBAnzeigeSchnittM = nullptr;
    QAction* TBAnzeigeSchnittL = nullptr;
    QAction* ToolButton4 = nullptr;
    QAction* TBAnzeigeSerVariabel = nullptr;
    QWidget* PnClient = nullptr;
    QWidget* PnFeldInspektor = nullptr;
    QGroupBox* GBAusrichten = nullptr;
    QGroupBox* GBPosition = nullptr;
    QToolBar* TBPosSeite = nullptr;
    QGroupBox* GBFelder = nullptr;
    QGroupBox* GBZoom = nullptr;
    QLabel* TxtZoom = nullptr;
    TZoomTrackBar* ZTBZoom = nullptr;
    QStackedWidget* NBAuswahl = nullptr;
    QGroupBox* GBAktFeld = nullptr;
    QLabel* LbFeldArt = nullptr;
    QLabel* LbFeldBereich = nullptr;
    QLabel* LbFeldGroesse = nullptr;
    QLabel* LbFeldPosition = nullptr;
    QLabel* TxtFeldArt = nullptr;
    QLabel* TxtFeldBereich = nullptr;
    QLabel* TxtFeldGroesse = nullptr;
    QLabel* TxtFeldPosition = nullptr;
    QGroupBox* GBAktAuswahl = nullptr;
    QListWidget* LBAktAuswahl = nullptr;
    QGroupBox* GBSerDruck = nullptr;
    QLabel* TxtSerDruckDatei = nullptr;
    QToolBar* TBSerDruck1 = nullptr;
    QToolBar* TBSerDruck2 = nullptr;
    TIntInput* IISDRecNo = nullptr;
    QWidget* PnCenter = nullptr;
    TPelTabControl* TCPreview = nullptr;
    TLayoutWindow* LWPreview = nullptr;
    QWidget* PnStatus = nullptr;
    QWidget* PnInfos = nullptr;
    QLabel* TxtPosX = nullptr;
    QLabel* TxtPosY = nullptr;
    QLabel* LbHinweis = nullptr;
    QLabel* LbCopyright = nullptr;
    // Opens the segmented-frame editor on a new frame; hidden when the window is created.
    QPushButton* BtnTest = nullptr;
    void BtnTestClick();
    QWidget* PnEigenschaften = nullptr;
    QToolButton* BtnOpenEigenschaften = nullptr;
    QMenu* PMFeld = nullptr;
    QMenu* PMFeldEigenschaften = nullptr;
    QAction* MITextLinks = nullptr;
    QAction* MITextZentriert = nullptr;
    QAction* MITextRechts = nullptr;
    QAction* MITextBlock = nullptr;
    QAction* MIFeldEigenschaftenZuletzt = nullptr;
    QAction* MIBildEigenschaften = nullptr;
    QAction* MIFeldPosEtikett1 = nullptr;
    QAction* MIFeldPosEtikett2 = nullptr;
    QMenu* PMBlatt = nullptr;
    QAction* MIBlattLayoutBereich = nullptr;
    QAction* MIBlattPasteBild = nullptr;
    QAction* MINeueHLinie = nullptr;
    QAction* MINeueVLinie = nullptr;
    QAction* MINeue45Linie = nullptr;
    QAction* MINeueM45Linie = nullptr;
    QMenu* PMHistory = nullptr;
    QMenu* PMDrucken = nullptr;
    QAction* MIDruckerSeparator = nullptr;
    QMenu* MainMenu1 = nullptr; // unused: the window's menu bar is the main menu
    QMenu* MIDatei = nullptr;
    QMenu* MIBearbeiten = nullptr;
    QMenu* MIEtiketten = nullptr;
    QMenu* MIObjekte = nullptr;
    QMenu* MIAnordnen = nullptr;
    QMenu* MIPosition = nullptr;
    QMenu* MIGruppe = nullptr;
    QMenu* MIWerkzeuge = nullptr;
    QMenu* MIAnzeige = nullptr;
    QMenu* MIZoom = nullptr;
    QMenu* MISeriendruck = nullptr;
    QMenu* MIVerwaltung = nullptr;
    QMenu* MIExtras = nullptr;
    QMenu* MIHilfe = nullptr;
    QAction* MIVerwNWKInfos = nullptr;
    QAction* MIVerwDwnlTexturen = nullptr;
    QAction* MIUpdSearch = nullptr;
    QAction* MIUpdEinstellungen = nullptr;
    QAction* MIHilfeDirekt = nullptr;
    QAction* MIHilfeInhalt = nullptr;
    QAction* MIHilfeInfo = nullptr;
    QAction* MIHilfeDruckerInfo = nullptr;

    // ---- actions (ActionList1)
    QAction* AcDateiNeu = nullptr;
    QAction* AcDateiOeffnen = nullptr;
    QAction* AcDateiSpeichern = nullptr;
    QAction* AcDateiSpeichernUnter = nullptr;
    QAction* AcDateiDrucken = nullptr;
    QAction* AcDruckerEinrichten = nullptr;
    QAction* AcDateiBeenden = nullptr;
    QAction* AcEditUndo = nullptr;
    QAction* AcEditRedo = nullptr;
    QAction* AcEditCut = nullptr;
    QAction* AcEditCopy = nullptr;
    QAction* AcEditPaste = nullptr;
    QAction* AcEditDelete = nullptr;
    QAction* AcEditDuplicate = nullptr;
    QAction* AcEditClone = nullptr;
    QAction* AcEditPasteBild = nullptr;
    QAction* AcEditClipCopy = nullptr;
    QAction* AcEditClipPaste = nullptr;
    QAction* AcEditTextPath = nullptr;
    QAction* AcEditTextRect = nullptr;
    QAction* AcLayoutBlatt = nullptr;
    QAction* AcLayoutBereich = nullptr;
    QAction* AcFelderText = nullptr;
    QAction* AcFelderVarText = nullptr;
    QAction* AcFelderMengenText = nullptr;
    QAction* AcFelderBild = nullptr;
    QAction* AcFelderForm = nullptr;
    QAction* AcFelderShape = nullptr;
    QAction* AcFelderGrafik = nullptr;
    QAction* AcFelderGrafikText = nullptr;
    QAction* AcFelderTabelle = nullptr;
    QAction* AcFelderStrichcode = nullptr;
    QAction* AcFelder2DBarcode = nullptr;
    QAction* AcFelderNWKTabelle = nullptr;
    QAction* AcFelderNWKTonnen = nullptr;
    QAction* AcFelderCLPGHS = nullptr;
    QAction* AcFelderRahmen = nullptr;
    QAction* AcFelderPassepartout = nullptr;
    QAction* AcFelderFlaeche = nullptr;
    QAction* AcFelderLinie = nullptr;
    QAction* AcFelderObjekt = nullptr;
    QAction* AcFelderSammel = nullptr;
    QAction* AcFelderPfeil = nullptr;
    QAction* AcFelderEigenschaft = nullptr;
    QAction* AcFeldTextZuVarText = nullptr;
    QAction* AcAnordnenVorne = nullptr;
    QAction* AcAnordnenHinten = nullptr;
    QAction* AcAnordnen1Vorne = nullptr;
    QAction* AcAnordnen1Hinten = nullptr;
    QAction* AcPosBereichLeft = nullptr;
    QAction* AcPosBereichHCenter = nullptr;
    QAction* AcPosBereichRight = nullptr;
    QAction* AcPosBereichHAuto = nullptr;
    QAction* AcPosBereichTop = nullptr;
    QAction* AcPosBereichVCenter = nullptr;
    QAction* AcPosBereichBottom = nullptr;
    QAction* AcPosBereichVAuto = nullptr;
    QAction* AcPosEtikett1 = nullptr;
    QAction* AcPosEtikett2 = nullptr;
    QAction* AcGruppeHLeft = nullptr;
    QAction* AcGruppeHCenter = nullptr;
    QAction* AcGruppeHCentered = nullptr;
    QAction* AcGruppeHSame = nullptr;
    QAction* AcGruppeHRight = nullptr;
    QAction* AcGruppeVTop = nullptr;
    QAction* AcGruppeVCenter = nullptr;
    QAction* AcGruppeVCentered = nullptr;
    QAction* AcGruppeVSame = nullptr;
    QAction* AcGruppeVBottom = nullptr;
    QAction* ACGruppeBreite = nullptr;
    QAction* AcGruppeHoehe = nullptr;
    QAction* AcGruppeGruppiert = nullptr;
    QAction* AcWZZehntel = nullptr;
    QAction* AcWZHundertstel = nullptr;
    QAction* AcGitterAnzeigen = nullptr;
    QAction* AcGitterEinfangen = nullptr;
    QAction* AcGitterEinrasten = nullptr;
    QAction* AcGitterBearbeiten = nullptr;
    QAction* AcFLinienAnzeigen = nullptr;
    QAction* AcFLinienEinfangen = nullptr;
    QAction* AcFLinienBearbeiten = nullptr;
    QAction* AcAnzeigeVorschau = nullptr;
    QAction* AcAnzeigeEntwurf = nullptr;
    QAction* AcAnzeigeMarkI = nullptr;
    QAction* AcAnzeigeMarkB = nullptr;
    QAction* AcAnzeigeLineal = nullptr;
    QAction* AcAnzeigeSchnittM = nullptr;
    QAction* AcAnzeigeSchnittL = nullptr;
    QAction* AcAnzeigeSerVariabel = nullptr;
    QAction* AcAnzeigeFeld = nullptr;
    QAction* AcAnzeigeAktualisieren = nullptr;
    QAction* AcAnzeigeZoomOpt = nullptr;
    QAction* AcVerwVariablen = nullptr;
    QAction* AcVerwAbfrReihenfolge = nullptr;
    QAction* AcVerwGraphicFonts = nullptr;
    // Serial printing: kept here, shown when its commands land.
    QAction* AcSDDrucken = nullptr;
    QAction* AcSDFirst = nullptr;
    QAction* AcSDPrev = nullptr;
    QAction* AcSDNext = nullptr;
    QAction* AcSDLast = nullptr;
    QAction* AcSDQuelleVorhanden = nullptr;
    QAction* AcSDQuelleNeu = nullptr;
    QAction* AcSDBearbeiten = nullptr;
    QAction* AcSDListe = nullptr;
    QAction* AcSDOptionen = nullptr;
    QAction* AcSDEditModus = nullptr;
    QAction* AcSDUseFilter = nullptr;
    QAction* AcSDUseSelected = nullptr;
    QAction* ACSDTrennen = nullptr;

    // ---- state of the window
    bool FKomplett = false;      // the whole sheet is shown, no label region is current
    bool FPrinterFound = false;  // at least one printer exists
    TFeldType FNeuesFeld{};      // kind the next press creates; ftKeins in selection mode
    bool FLoading = false;       // a layout is being loaded; canvas events are ignored
    bool FPreviewUpdate = false; // repaint at the end of the running mouse or key action
    int32_t FLastMouseX = 0;     // last canvas point in tenths of a millimetre
    int32_t FLastMouseY = 0;
    int32_t FPressX = 0;         // canvas point of the press that creates a field
    int32_t FPressY = 0;
    std::array<TLayoutValue, 2> FLayoutValues{};
    int32_t FKopien = 1;
    bool FSortiert = false;

    // Canvas interaction (Qor_Main_Canvas.cpp)
    // Called by the window: the connections of LWPreview, ZTBZoom, TCPreview, PMBlatt and the
    // four new-guide items are made in Qor_Main.cpp. FormKeyDown/FormKeyUp get Qt key codes.
    void LWPreviewLayoutMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutMouseMove(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
    void LWPreviewLayoutDblClick(QObject* Sender);
    void LWPreviewLayoutMouseLeaving(QObject* Sender);
    void LWPreviewPaint(QObject* Sender);
    void LWPreviewResize(QObject* Sender);
    void LWPreviewClick(QObject* Sender);
    void LWPreviewHorzScroll(QObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void LWPreviewVertScroll(QObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void FormKeyDown(QObject* Sender, int& Key, TShiftState Shift);
    void FormKeyUp(QObject* Sender, int& Key, TShiftState Shift);
    void FormMouseMove(QObject* Sender, TShiftState Shift, int32_t X, int32_t Y);
    void FormMouseWheelDown(QObject* Sender, TShiftState Shift, QPoint MousePos, bool& Handled);
    void FormMouseWheelUp(QObject* Sender, TShiftState Shift, QPoint MousePos, bool& Handled);
    // Moves the zoom bar by Step, keeping the sheet point under MousePos (canvas pixels) in place.
    void WheelZoom(int32_t Step, QPoint MousePos);
    void ShowNewFieldSizeHint(const TFeldBasis* Feld);
    void ZTBZoomScroll(QObject* Sender, TScrollCode ScrollCode, int32_t& ScrollPos);
    void TCPreviewChange(QObject* Sender);
    void TCPreviewChanging(QObject* Sender, bool& AllowChange);
    void TCPreviewGetImageIndex(QObject* Sender, int32_t TabIndex, int32_t& ImageIndex);
    void PMBlattPopup(QObject* Sender);
    void MINeueHLinieClick();
    void MINeueVLinieClick();
    void MINeue45LinieClick();
    void MINeueM45LinieClick();
    // The sheet menu is open or was just chosen from: a paste goes to its press point.
    bool FBlattMenu = false;
    // The common step of a new picture or graphic field, then the end of a series of them.
    void AddBildFeld(TFeldBasis* Feld, const QString& UndoText);
    void EndBildFelder();
    THitArea FHitArea = haNoHit;
    TFeldBasis* FHitFeld = nullptr;
    // The current field when the last hit test of the canvas found it under the point, by
    // identifier: a double click makes it current again while it still exists.
    int32_t FLastHitID = 0;
    void SetLastHit(const TFeldBasis* Feld);
    TFeldBasis* LastHit() const;
    bool FMouseDown = false;
    int32_t FSelStartX = 0;
    int32_t FSelStartY = 0;
    long double FKorrWinkel = 0;
    bool FGroupSelect = false;
    bool FIsOldHit = false;
    bool FPosOrSizeChanged = false;
    bool FRotateChanged = false;
    bool FOnlyHMove = false;
    bool FOnlyVMove = false;
    bool FCtrlDown = false;
    bool FShiftDown = false;
    // Keys and wheel of the window reach FormKeyDown/FormKeyUp and the wheel handlers before
    // its controls; the constructor calls it once.
    void InstallCanvasEvents();
    // The mouse stays on the canvas's print rectangle while a button is held.
    void CaptureCanvas();
    void ReleaseCanvasCapture();
    // A canvas point clamped into the page rectangle.
    void ClampToPage(int32_t& X, int32_t& Y) const;
    void NewGuideLine(float Drehung);
    // SelectFeldAt after emptying the selection: the field becomes the only selected one.
    void SelectAlone(TFeldBasis* Feld, int32_t X, int32_t Y);
    QMenu* FCanvasPopup = nullptr; // context menu of the last press: PMFeld on a field, else PMBlatt
    bool FCanvasMenuConnected = false;
    bool FDblClickUp = false;      // the next release is the second one of a double click
    // End of canvas interaction

    // Start and end (Qor_Main_Start.cpp)
    // The window calls none of these itself; the program entry and the application do.
    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& CanClose);
    void AppIdleStart1();
    void AppIdleStart2();
    void AppIdleStart3();
    void AppException(QObject* Sender, const std::exception& E);
    void DoShowHint(QString& HintStr);
    bool FWasVisible = false;
    // The property panel's groups belong to this window (from stage 2 on).
    bool FPropsCreated = false;
    // The close box and the close command end in FormCloseQuery.
    void closeEvent(QCloseEvent* Event) override;
    // The message dialogs of start and end by name ("MsgKeinDrucker", "DlgNewFunc1",
    // "DlgNewFunc2", "MsgEtiLayoutError", "MsgPrinterException", "MsgError"). Tests answer them:
    // the hook gets the name, the arguments and the check box state it may change, and returns the
    // button index; -1 lets the dialog show itself.
    using TStartDialogHook = std::function<int32_t(const QString& Name, const QStringList& Args, bool& Checked)>;
    static void SetStartDialogHook(TStartDialogHook Hook);
    int32_t ShowStartDialog(const QString& Name, const QStringList& Args, bool& Checked);
    // The splash window the second stage hides; set by the program entry.
    QWidget* FSplash = nullptr;
    // The second stage opened a layout from the command line or started the developer layout.
    bool FStartOpened = false;
    // Started with the developer switch: the text rectangle editor shows its developer line.
    bool DeveloperMode = false;
    // The two floating editors of a text's geometry, made once by FormCreate.
    TFrmEditTextPath* FrmEditTextPath() const { return FFrmEditTextPath; }
    TFrmEditTextRect* FrmEditTextRect() const { return FFrmEditTextRect; }
    // The options file the start reads: "Qor.opt" in the user data folder.
    static QString OptionsFileName();
    // End of start and end

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreatePanels();
    void CreatePopupMenus();
    void ConnectCanvas();
    void HideAbsentActions();
    void SetActionHelpTopics();
    void ConnectSDActions();
    QAction* NewAction(const QString& Name, const QString& Caption, const QString& Hint,
                       const QString& Shortcut = {});
    void SetNewFieldAction(QAction* Action, TFeldType FeldType, int32_t Cursor);
    // Label tab helpers over TCPreview.
    void FillPreviewTabs();
    TLayoutBereich* TabBereich(int32_t Index) const;
    int32_t TabIndex() const;
    void SetTabIndex(int32_t Index);
    int32_t TabCount() const;
    void Redraw();
    void UndoStep(bool Redo);
    bool HasDocumentLayout() const;
    // The object inspector is enabled only with a document and while the window is not busy.
    void EnableInspektor();
    void InstallDruckDienste();

    bool FDocument = false;
    bool FMainUIBusy = false;
    // The program's hint line is this window's status panel (from FormCreate to FormDestroy).
    bool FHintLineShown = false;
    TFrmEditTextPath* FFrmEditTextPath = nullptr;
    TFrmEditTextRect* FFrmEditTextRect = nullptr;
    void CreateTextEditors();
    // The panel's clone takes the edited field's values; the editors keep no step of their own.
    void TextEditorClosed();
    bool FInTabChange = false;
    int32_t FLastPageIndex = -1;
    TMainDialogHook FDialogHook;
    TSaveChooser FSaveChooser;
    TOpenChooser FOpenChooser;
    TBlattDialog FBlattDialog;
    TDruckDialog FDruckDialog;
    std::function<void()> FInfobox;
    std::unique_ptr<TRyk_Viewer> FRykViewer;
    // The open layout with its fields and undo history; current while the window lives. FLayout and
    // FFelder are its parts.
    std::unique_ptr<TQorDocument> FQorDocument;
    TQorLayout* FLayout = nullptr;
    TQorFelder* FFelder = nullptr;
    std::unique_ptr<TQorPainter> FPainter;
    std::unique_ptr<TLayoutDatei> FLayoutDatei;
    std::unique_ptr<TLayoutPreviewService> FPreviewService;
    struct TServices;
    std::unique_ptr<TServices> FServices;
    QPointer<TFrmFeldInspektor> FFeldInspektor;
    std::function<void()> FOnCurrent;
};

// The current main window: the one activated last, else the one made last of those alive; none
// while no window lives.
TFrmMain* FrmMain();
