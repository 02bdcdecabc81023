// The sheet settings of a layout: which label sheet is used (a favourite, the wizard's choice or,
// in maker mode, any catalogue sheet), the preferred printer, the print kind, cut marks or lines,
// copies, the sheet options, the print date, the general font and the counters A to D. On
// confirmation everything goes into the layout, its label pages follow the sheet and an undo
// step is recorded.
#pragma once

#include "foundation/MyDate.h"

#include <QtWidgets/QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;
class QAction;
class TDataComboBox;
class TEtikettenBlatt;
class TExtDialog;
class TFavoritenBlatt;
class TFloatInput;
class TFontInfo;
class TImgButton;
class TImgSpeedBtn;
class TIntInput;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelColorBox;
class TPelPanel;
class TPreview;
class TQorDocument;
class TQorFelder;
class TQorLayout;
class TUndoRedo;

class TDlgLayoutBlatt : public QDialog
{
public:
    // The form filled from Layout (its defaults for a new layout).
    TDlgLayoutBlatt(TQorLayout* Layout, bool Neu, QWidget* Parent = nullptr);
    ~TDlgLayoutBlatt() override;

    // True on "&Übernehmen"; the layout then holds all values. AnderesBlatt: the sheet was
    // replaced by an unequal one or the tilt changed, so the caller rebuilds its label tabs and
    // views. OnBeforeApply runs right before the layout is written (the caller clears the old
    // document of a new layout there). On false nothing is written.
    // Document: the one whose layout it is; its fields and undo history take the changes.
    static bool Execute(TQorLayout* Layout, bool Neu, bool& AnderesBlatt, QWidget* Parent = nullptr,
                        const std::function<void()>& OnBeforeApply = {}, TQorDocument* Document = nullptr);

    // The document of the layout; none: the installed field list and undo history.
    void SetDocument(TQorDocument* Document) { FDocument = Document; }

    // Runs right before Uebernehmen writes the layout.
    std::function<void()> OnBeforeApply;

    // The checks of "&Übernehmen"; closes with Yes when they pass.
    void BtnUebernehmenClick();
    // After the dialog closed with Yes: favourites, undo step and the layout's values.
    void Uebernehmen(bool& AnderesBlatt);

    // The sheet information and the preview of the shown sheet.
    void ZeigeBlatt();
    // The print date as the current source, offsets and fixed date give it.
    TDateTime AktDruckDatum() const;
    void ZeigeDruckDatum();
    // False when the counter's question was not answered with Yes.
    bool ZaehlerPruefen(int32_t Start, int32_t Ende, int32_t Schritt, const QString& Name);

    // Choosing a sheet.
    void LBFavoritenClick();
    void LBBlaetterClick();
    void BtnEtiBlattAuswahlClick();
    void BtnNeuClick();
    void BtnAendernClick();
    void FavoritUmbenennenClick();
    void FavoritEntfernenClick();
    void BtnBeginnDateClick();
    void FillFavoriten();

    TEtikettenBlatt* EtiBlatt() const { return FEtiBlatt; }
    TFavoritenBlatt* Favorit() const { return FFavorit; }
    const TFontInfo* FontInfo() const { return FFontInfo.get(); }

    // Controls, named as the form names them.
    QTabWidget* PCEtikettenBlatt = nullptr;
    QWidget* TSFavoriten = nullptr;
    QWidget* TSAuswahl = nullptr;
    QWidget* TSListe = nullptr;
    TPreview* Preview1 = nullptr;
    TImgButton* BtnEtiBlattAuswahl = nullptr;
    TImgButton* BtnNeu = nullptr;
    TImgButton* BtnAendern = nullptr;
    QListWidget* LBFavoriten = nullptr;
    QMenu* PMFavoriten = nullptr;
    QAction* MINamenAendern = nullptr;
    QAction* MIEntfernen = nullptr;
    TPelGroupBox* GBInfos = nullptr;
    QLabel* TxtHoehe = nullptr;
    QLabel* TxtBreite = nullptr;
    QLabel* TxtReihen = nullptr;
    QLabel* TxtSpalten = nullptr;
    QLabel* TxtFormat = nullptr;
    QLabel* TxtGroesse = nullptr;
    QLabel* TxtArt = nullptr;
    QLabel* TxtAuswFormat = nullptr;
    QLabel* TxtAuswEtiTyp = nullptr;
    QLabel* TxtAufteilung = nullptr;
    QLabel* TxtAuswRandL = nullptr;
    QLabel* TxtAuswRandO = nullptr;
    QLabel* TxtAuswHAbst = nullptr;
    QLabel* TxtAuswVAbst = nullptr;
    QListWidget* LBBlaetter = nullptr;

    TImgSpeedBtn* BtnSchnittM = nullptr;
    QLabel* LbSchnittM = nullptr;
    TImgSpeedBtn* BtnSchnittL = nullptr;
    QLabel* LbSchnittL = nullptr;
    TPelGroupBox* GBLinien = nullptr;
    TFloatInput* FIDicke = nullptr;
    TPelColorBox* CBFarbe = nullptr;
    TMyComboBox* CBDrucker = nullptr;
    TMyComboBox* CBDruckArt = nullptr;
    TIntInput* IIAnzKopien = nullptr;

    QTabWidget* PCOptionen = nullptr;
    TFloatInput* FIZugabe = nullptr;
    TMyCheckBox* CBBlattKippen = nullptr;
    TMyCheckBox* CBLetzteReihe = nullptr;
    TPelPanel* PnLetzteReihe = nullptr;
    TFloatInput* FILetzteReihe = nullptr;

    QLabel* TxtAktDruDatum = nullptr;
    TMyRadioButton* RBDruDatTagesdatum = nullptr;
    TMyRadioButton* RBDruDatOffset = nullptr;
    TPelPanel* PnDruDatOffset = nullptr;
    TIntInput* IITage = nullptr;
    TIntInput* IIWochen = nullptr;
    TIntInput* IIMonate = nullptr;
    TIntInput* IIJahre = nullptr;
    TMyRadioButton* RBDruDatFestDatum = nullptr;
    TPelPanel* PnDruDatFestDatum = nullptr;
    QDateEdit* DTPFestdatum = nullptr;
    TImgSpeedBtn* BtnBeginnDate = nullptr;

    TMyComboBox* CBFontName = nullptr;
    TDataComboBox* CBFontStyle = nullptr;
    TFloatInput* FIFontSize = nullptr;
    TPelColorBox* CBFontColor = nullptr;
    QLabel* PnFontPreview = nullptr;

    QTabWidget* PCZaehler = nullptr;
    std::array<TIntInput*, 4> IIStartwert{};
    std::array<TIntInput*, 4> IISchrittweite{};
    std::array<TIntInput*, 4> IIEndwert{};
    std::array<TIntInput*, 4> IIAktStand{};
    std::array<TMyCheckBox*, 4> CBSpeichern{};

    TImgButton* BtnUebernehmen = nullptr;
    TImgButton* BtnVerwerfen = nullptr;
    TImgButton* BtnHilfe = nullptr;

    TExtDialog* DlgEtikettenArt = nullptr;
    TExtDialog* MsgRangeError = nullptr;
    TExtDialog* DlgFavName = nullptr;
    TExtDialog* DlgDelFavorit = nullptr;
    TExtDialog* DlgZaehler = nullptr;
    TExtDialog* DlgEtikettNeu = nullptr;

protected:
    // A click on a cut caption works its button.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    QWidget* CreateSheetGroup();
    void CreateDruckausgabe();
    void CreateOptionen();
    void CreateZaehler();
    void Fuellen();
    void SetBlatt(TEtikettenBlatt* Blatt);
    void ZeigeFavoritenTab();
    void ZeigeSchrift();
    void FontNameChanged();
    void FontStyleChanged();
    void FontSizeChanged();
    void FontColorChanged();
    void UpdateSample();
    void BtnSchnittMClick();
    void BtnSchnittLClick();
    void UpdateLinien();
    void DruDatQuelleChanged();
    // Step 1 of the checks; false keeps the dialog open.
    bool EtikettenArtPruefen();
    void FavoritAbfragen();
    void Preview1Paint();
    // A confirmed new sheet: its equal in the catalogue, or itself added there; then shown.
    void NeuesBlattAufnehmen(std::unique_ptr<TEtikettenBlatt> Blatt);
    TQorFelder* Felder() const;
    TUndoRedo* Undo() const;

    TEtikettenBlatt* FEtiBlatt = nullptr;
    TFavoritenBlatt* FFavorit = nullptr;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FNeu = false;
    TQorLayout* FOldLayout = nullptr;
    TQorDocument* FDocument = nullptr;
    bool FUpdating = false;
};
