// The fill editor "Füllung bearbeiten:": one modal instance that edits a fill's background, its
// generated pattern (16 kinds, six tile shapes), the fill of the pattern's elements and the
// structure overlay on working copies, previews them live and stores the chosen ones on OK.
#pragma once

#include "fills/FillTypes.h"
#include "fills/PatternTiles.h"
#include "fills/PatternTypes.h"
#include "foundation/HelpContexts.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class TDrawGrid;
class TExtDialog;
class TFillInfo;
class TFraFuellung;
class TFraFuellungStoffStreifen;
class TFraFuellungStreifen;
class TFraFuellungTartanBand;
class TImgButton;
class TLayoutBereich;
class TMyPageControl;
class TMyTabSheet;
class TPatternCircles;
class TPatternFlower;
class TPatternKonfetti;
class TPatternQuadrate;
class TPatternRauten;
class TPatternRays;
class TPatternShapes;
class TPatternStar;
class TPatternStripes;
class TPatternTartan;
class TPatternTexture;
class TPatternThreads;
class TPatternVichy;
class TPatternXmasStar;
class TPelCheckPanel;
class TStruktur;

namespace FuellungDlgPages {
struct TPage;
struct TRow;
} // namespace FuellungDlgPages
class TFuellungDlgBuilder;

class TDlgFuellung : public QDialog
{
public:
    ~TDlgFuellung() override;

    // The one instance, made on first use and kept until FreeInstance.
    static TDlgFuellung* Instance();
    static void FreeInstance();
    // Edits FillInfo (which must exist) for the region Bereich; true on "Übernehmen", and only then
    // is FillInfo changed. Its on/off flag is never touched.
    static bool ExecuteDlg(TFillInfo* FillInfo, TLayoutBereich* Bereich);
    bool Execute(TFillInfo* FillInfo, TLayoutBereich* Bereich);

    // Runs the form modally and returns its result; exec unless replaced (tests act on the shown
    // form and return QDialog::Accepted or Rejected).
    static std::function<int32_t(TDlgFuellung* Form)> RunModal;
    // Runs a question or message box and returns its modal result (6 Yes, 7 No); tests answer here.
    static std::function<int32_t(TExtDialog* Dialog)> RunExtDialog;
    // Shows a help topic; the program's help unless replaced.
    static std::function<void(int32_t Context)> ShowHelpTopic;

    // Working state.
    bool FUpdating = false;
    TFillType FFillBGType = ftNone;
    std::unique_ptr<TFillImage> FFillBGImage;
    std::unique_ptr<TFillBlending> FFillBGBlending;
    std::unique_ptr<TFillTexture> FFillBGTexture;
    std::unique_ptr<TFillHatch> FFillBGHatch;
    TFillType FFillPFType = ftNone;
    std::unique_ptr<TFillImage> FFillPFImage;
    std::unique_ptr<TFillBlending> FFillPFBlending;
    std::unique_ptr<TFillTexture> FFillPFTexture;
    std::unique_ptr<TFillHatch> FFillPFHatch;
    TPatternType FPatternType = ptNone;
    // One working pattern per kind, by TPatternType (none for ptNone and ptTiles).
    std::array<TPatternBasicPtr, PatternTypeCount> FPatterns;
    TPatternTileType FTileType = pttRechteck;
    // One working tile per shape, by TPatternTileType.
    std::array<std::unique_ptr<TPatternTileBasic>, 6> FTiles;
    bool FDrawStructure = false;
    TStruktur* FStructure = nullptr;
    bool FPainting = false;

    TPatternFlower* FPatternFlower() const;
    TPatternStar* FPatternStar() const;
    TPatternCircles* FPatternCircles() const;
    TPatternRays* FPatternRays() const;
    TPatternStripes* FPatternStripes() const;
    TPatternThreads* FPatternThreads() const;
    TPatternVichy* FPatternVichy() const;
    TPatternTartan* FPatternTartan() const;
    TPatternKonfetti* FPatternKonfetti() const;
    TPatternQuadrate* FPatternQuadrate() const;
    TPatternShapes* FPatternShapes() const;
    TPatternRauten* FPatternRauten() const;
    TPatternXmasStar* FPatternXmasStar() const;
    TPatternTexture* FPatternTexture() const;
    TPatternTileBasic* Tile(TPatternTileType Type) const { return FTiles[size_t(Type)].get(); }

    // Controls of the frame.
    QWidget* Preview = nullptr;
    TImgButton* BtnOK = nullptr;
    TImgButton* BtnCancel = nullptr;
    TImgButton* BtnHelp = nullptr;
    TMyPageControl* PCMuster = nullptr;
    TMyPageControl* PCKacheln = nullptr;
    TMyPageControl* PCWeihnachtssterne = nullptr;
    TMyPageControl* PCWeihVerteilung = nullptr;
    TMyPageControl* PCVichyStripes = nullptr;
    TMyPageControl* PCTartanBands = nullptr;
    TMyPageControl* PCQuadFarben = nullptr;
    TMyPageControl* PCFuellung = nullptr;
    TMyTabSheet* TSBGFuellung = nullptr;
    TMyTabSheet* TSMusterFuellung = nullptr;
    TMyTabSheet* TSVichyHStreifen = nullptr;
    TMyTabSheet* TSVichyVStreifen = nullptr;
    TMyTabSheet* TSTartanBandNew = nullptr;
    TFraFuellung* FraBGFuellung = nullptr;
    TFraFuellung* FraPFFuellung = nullptr;
    TPelCheckPanel* CPStruktur = nullptr;
    TDrawGrid* SGStruktur = nullptr;
    TImgButton* BtnStrukturAdd = nullptr;
    QLabel* TxtKeineStrukturen = nullptr;
    std::unique_ptr<TExtDialog> DlgDeleteTartanBand;

    // The page of PCMuster for a kind and the sheet of PCKacheln for a shape.
    TMyTabSheet* MusterPage(TPatternType Type) const;
    TMyTabSheet* TilePage(TPatternTileType Type) const;
    // A page control by its form name (the names the loaders use); null for an unknown name.
    QWidget* Control(const QString& Name) const;
    template <class T> T* Ctrl(const QString& Name) const { return dynamic_cast<T*>(Control(Name)); }

    // The frame lists of the stripes, Vichy and tartan pages.
    std::vector<TFraFuellungStreifen*> FStripeFrames;
    std::vector<TFraFuellungStoffStreifen*> FVichyFramesH;
    std::vector<TFraFuellungStoffStreifen*> FVichyFramesV;
    std::vector<TFraFuellungTartanBand*> FTartanFrames;
    std::vector<TMyTabSheet*> FTartanSheets;
    TMyTabSheet* FLastTartanSheet = nullptr;

    // Selects the structure in the grid (or the first one) and repaints.
    void ShowStructure(TStruktur* Struktur);
    void PCMusterChange();
    void PCKachelnChange();
    void BtnHelpClick();
    void CPStrukturChecked();
    void BtnStrukturAddClick();
    // The dialog's help topic now.
    int32_t HelpContextNow() const { return FHelpContext; }
    void SetHelpContext(int32_t Context);
    // Repaints requested of the preview since the form was made.
    int32_t PreviewInvalidations() const { return FInvalidations; }
    void InvalidatePreview();
    // Draws the preview into Painter over Rect (pixels): checkerboard, background, pattern,
    // structure, at 0.4 of the normal size.
    void PreviewPaint(QPainter& Painter, const QRect& Rect);

    // Page loading and the routines the pages share.
    void LoadPages();
    void LoadPage(TPatternType Type);
    void LoadTilePage(TPatternTileType Type);
    // "Bitmap laden ...": a picture file chosen and taken only when it decodes.
    void BtnTextLoadBitmapClick();
    // The source picture's size in pixels and its box.
    void ShowTextureSize();
    void UpdateRaysWidth();
    void UpdateVichyStripePages();
    void UpdateKonfFarbenPanels();
    void UpdateKonfFarbeDelete();
    void UpdateQuadHAbstand();
    void UpdateQuadVAbstand();
    void UpdateQuadMFDelete();
    void UpdateThreadsColorDelete();
    void AdjustKonfFarbenRow();
    void AdjustQuadFarbenRow();
    void AdjustThreadsColorRows();
    void UpdateThreadsTexture();
    void UpdateTartanTexture();
    void UpdateVichyTexture();
    void UpdateTileTexture(TPatternTileType Type);
    void SetStripesAngle(float Angle);
    void CreateStripeFrames();
    void UpdateStripeFrames();
    // Appends a copy of the last stripe with its frame.
    void BtnStripesAppendClick();
    // Appends a copy of the last stripe of one direction and opens the colour dialog for it at once.
    void VichyStripeAppend(bool Horizontal);
    void CreateVichyFrames();
    void UpdateVichyFramesH();
    void UpdateVichyFramesV();
    // On "Band hinzufügen": a copy of the last band in a colour asked for, or back to the sheet before.
    void PCTartanBandsChange();
    void CreateTartanBands();
    void UpdateTartanBandFrames();
    void UpdateTartanSheetCaptions();
    // The band deletion, run from the event queue after the band frame's handler returned.
    void DeleteTartanBand(int32_t Index);

    // The table rows: shown from, and written back to, their working object.
    void LoadRow(FuellungDlgPages::TRow& R);
    // The named rows of Page shown again from their objects.
    void LoadRows(FuellungDlgPages::TPage& Page, std::initializer_list<const char*> Names);
    void RowChanged(FuellungDlgPages::TPage& Page, FuellungDlgPages::TRow& R);
    void RowFollowUp(FuellungDlgPages::TPage& Page, FuellungDlgPages::TRow& R);
    // The pattern-fill popup under an element-fill box; nothing while it shows.
    void OpenFillBox(FuellungDlgPages::TPage& Page, FuellungDlgPages::TRow& R);
    FuellungDlgPages::TPage* PageOf(TMyTabSheet* Sheet) const;

private:
    TDlgFuellung();
    void FormCreate();
    void BuildFrame();
    void BuildPages();
    void BuildPages2(TFuellungDlgBuilder& B);
    void BuildPages3(TFuellungDlgBuilder& B);
    void LoadPageRows(TMyTabSheet* Sheet);
    void FreeWorkingObjects();
    void BuildBack(TFillInfo* FillInfo);
    void CreateStripeFrame(int32_t I);
    TFraFuellungStoffStreifen* CreateVichyFrame(int32_t I, bool Horizontal);
    void CreateTartanSheet(int32_t I);
    void CreateTartanBandFrame(int32_t I);
    void ClearFrames();
    // A working pattern with an empty list gets one default entry before its page shows it.
    void RepairEmptyLists();

    std::vector<std::unique_ptr<FuellungDlgPages::TPage>> FPages;
    std::map<QString, QWidget*> FControls;
    std::array<TMyTabSheet*, PatternTypeCount> FMusterPages{};
    std::array<TMyTabSheet*, 6> FTilePages{};
    int32_t FHelpContext = HelpCtx::MusterOhne;
    // A row is being shown: its control's change events write nothing back.
    bool FLoadingRow = false;
    int32_t FInvalidations = 0;

    friend class TFuellungDlgBuilder;
};

// Registers the editor with the fill frames (SetFillEditor); null undoes it and frees the form.
void RegisterFillEditor(bool Register);
