// The column editor of the table: a grid of the columns (moved by mouse), add, insert and
// remove, and the title, width, fonts, alignments and fill of one column at a time.
#pragma once

#include "tables/ui/TabFrameBasis.h"

#include "platform/win/WinTypes.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataComboBox;
class TDrawGrid;
class TFloatInput;
class TFontInfo;
class TFraFuellung3;
class TMyCheckBox;
class TMyRadioButton;
class TPelGroupBox;
class TPelPanel;
class TTabSpalte;

class TFraTabSpalten : public TTabFrameBasis
{
public:
    explicit TFraTabSpalten(QWidget* AOwner = nullptr);
    ~TFraTabSpalten() override;

    void SetInfos(TFeldTabelle* Feld);
    int32_t SpIndex() const { return FSpIndex; }
    TTabSpalte* Spalte() const { return FSpalte; }

    // The set of columns or a title changed since the owner last refilled the contents grid.
    bool FSpChanged = false;

    TDrawGrid* SGSpalten = nullptr;
    QPushButton* BtnSpHinzufuegen = nullptr;
    QPushButton* BtnSpEinfuegen = nullptr;
    QPushButton* BtnSpEntfernen = nullptr;
    TPelGroupBox* GBSpalte = nullptr;
    QLabel* LbTitel = nullptr;
    QLineEdit* EdtTitel = nullptr;
    QLabel* LbQuelle = nullptr;
    TDataComboBox* CBQuelle = nullptr;
    TMyRadioButton* RBBreiteFest = nullptr;
    TMyRadioButton* RBBreiteRelativ = nullptr;
    TMyRadioButton* RBBreiteAuto = nullptr;
    TPelPanel* PnBreiteFest = nullptr;
    TPelPanel* PnBreiteRelativ = nullptr;
    TPelPanel* PnBreiteAuto = nullptr;
    TFloatInput* FIBreiteFest = nullptr;
    TFloatInput* FIBreiteRelativ = nullptr;
    TFloatInput* FIBreiteMax = nullptr;
    TMyCheckBox* CBSpWordBreak = nullptr;

    // The header group and the contents group share their build.
    struct TFontGruppe
    {
        TPelGroupBox* GB = nullptr;
        TMyCheckBox* CBArt = nullptr;
        TDataComboBox* CoBArt = nullptr;
        TMyCheckBox* CBStyle = nullptr;
        TDataComboBox* CoBStyle = nullptr;
        TMyCheckBox* CBFarbe = nullptr;
        TDataComboBox* CoBFarbe = nullptr;
        TMyCheckBox* CBGroesse = nullptr;
        TFloatInput* FIGroesse = nullptr;
        // Left, centred, right; top, middle, bottom.
        std::array<TMyRadioButton*, 3> RBHorz{};
        std::array<TMyRadioButton*, 3> RBVert{};
        QLabel* LbHorz = nullptr;
        QLabel* LbVert = nullptr;
        TPelPanel* PnHorz = nullptr;
        TPelPanel* PnVert = nullptr;
        bool Kopf = false;
    };
    TFontGruppe SpKopf;
    TFontGruppe Inhalt;

    TMyRadioButton* RBFueKomplett = nullptr;
    TMyRadioButton* RBFueEinzeln = nullptr;
    TMyCheckBox* CBFueAuchSpK = nullptr;
    TFraFuellung3* FraSpaFuellung = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Places a font group's controls for its width; gives the height its alignment captions need
    // beyond one line.
    static int32_t FitFontGruppe(TFontGruppe& G);
    void BuildFontGruppe(TFontGruppe& G, const QString& Caption, int32_t X, int32_t Y);
    TFontInfo* FontOf(const TFontGruppe& G) const;
    void ShowFontGruppe(TFontGruppe& G);
    // Selects Color in a colour list, putting it into the custom item when it is not a standard one.
    static void SelectColor(TDataComboBox* List, TColor Color);
    void ColorChosen(TFontGruppe& G);
    // Shows column Index (-1: none) without events.
    void ShowSpalte(int32_t Index);
    void UpdateBreite();
    void ColumnsChanged(int32_t Show);
    void DrawSpaltenCell(int32_t ACol, int32_t ARow, const TRect& Rect);

    int32_t FSpIndex = -1;
    TTabSpalte* FSpalte = nullptr;
};
