// The table-wide property frames: general settings, header row, cells, gaps and grid lines. Each
// writes every change into the bound table at once and reports it.
#pragma once

#include "tables/ui/TabFrameBasis.h"

#include <array>

class QLabel;
class TDataComboBox;
class TFloatInput;
class TFraFuellung3;
class TMyCheckBox;
class TMyRadioButton;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;
struct TTabLinienInfo;

// Page for row height, dynamic size, margins and alignment. It does not own the table: before the
// table is deleted, SetInfos must be called with null or another table.
class TFraObjTabelle : public TTabFrameBasis
{
public:
    explicit TFraObjTabelle(QWidget* AOwner = nullptr);
    void SetInfos(TFeldTabelle* Feld);

    TPelGroupBox* GBZeilenHoehe = nullptr;
    TMyRadioButton* RBInhHoeheAuto = nullptr;
    TMyRadioButton* RBInhHoeheFest = nullptr;
    TPelPanel* PnInhHoeheAuto = nullptr;
    TPelPanel* PnInhHoeheFest = nullptr;
    TFloatInput* FIInhHoeheMin = nullptr;
    TFloatInput* FIInhHoeheMax = nullptr;
    TFloatInput* FIInhHoeheFix = nullptr;
    TPelGroupBox* GBDynGroesse = nullptr;
    TMyCheckBox* CBDynBreite = nullptr;
    TMyCheckBox* CBDynHoehe = nullptr;
    TPelGroupBox* GBMinAbstand = nullptr;
    TFloatInput* FIHorzFeldAbst = nullptr;
    TFloatInput* FIVertFeldAbst = nullptr;
    TDataComboBox* CBHorzAusr = nullptr;
    TDataComboBox* CBVertAusr = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Greys the inputs of the row-height mode not in use; it reads the mode from the table, so
    // call it after the table was written.
    void UpdatePanels();

    // Members because resizeEvent moves them together with the two inputs; the unit of the fixed
    // height stays put and needs no pointer.
    QLabel* LbInhHoeheMin = nullptr;
    QLabel* LbInhHoeheMinMm = nullptr;
    QLabel* LbInhHoeheMax = nullptr;
    QLabel* LbInhHoeheMaxMm = nullptr;
};

// Page for the header row. Its fill frame works on the table's own fill object, so unbinding has
// to go through SetInfos, which empties that frame as well.
class TFraTabSpaltenKoepfe : public TTabFrameBasis
{
public:
    explicit TFraTabSpaltenKoepfe(QWidget* AOwner = nullptr);
    void SetInfos(TFeldTabelle* Feld);

    TMyCheckBox* CBSpKAnzeigen = nullptr;
    TPelPanel* PnSpKoepfe = nullptr;
    TMyRadioButton* RBSpKHoeheAuto = nullptr;
    TMyRadioButton* RBSpKHoeheFix = nullptr;
    TPelPanel* PnSpKHoeheFix = nullptr;
    TFloatInput* FISpKHoeheFix = nullptr;
    TPelPanel* PnSpKFuelleung = nullptr;
    TMyRadioButton* RBSpKFueKomplett = nullptr;
    TMyRadioButton* RBSpKFueEinzeln = nullptr;
    TFraFuellung3* FraSpKFuellung = nullptr;

private:
    // Reads both FFeld and the fixed-height button, so both must be up to date before the call.
    void UpdatePanels();
};

// Page for the cells. Its height is not fixed: it grows by 14 design units for each distance
// caption that wraps.
class TFraTabZellen : public TTabFrameBasis
{
public:
    explicit TFraTabZellen(QWidget* AOwner = nullptr);
    void SetInfos(TFeldTabelle* Feld);

    QLabel* LbHorzTextAbst = nullptr;
    TFloatInput* FIHorzTextAbst = nullptr;
    QLabel* LbHorzTextAbstMm = nullptr;
    QLabel* LbVertTextAbst = nullptr;
    TFloatInput* FIVertTextAbst = nullptr;
    QLabel* LbVertTextAbstMm = nullptr;
    TMyCheckBox* CBInhSchatten = nullptr;
    TPelPanel* PnInhSchatten = nullptr;
    TFloatInput* FIInhStaerke = nullptr;
    TFloatInput* FIInhVersatz = nullptr;
    TPelGroupBox* GBInhRahmen = nullptr;
    // In the order of the effects: none, frame, raised frame, sunken frame, raised, sunken.
    std::array<TMyRadioButton*, 6> RBEffekt{};
    // These six are second names for the array's slots, not copies: when the constructor fills
    // RBEffekt, they show the new buttons at once. They depend on the slot order.
    TMyRadioButton*& RBRahmenKein = RBEffekt[0];
    TMyRadioButton*& RBRahmenFarbe = RBEffekt[1];
    TMyRadioButton*& RBRahmenHoch = RBEffekt[2];
    TMyRadioButton*& RBRahmenTief = RBEffekt[3];
    TMyRadioButton*& RBErhaben = RBEffekt[4];
    TMyRadioButton*& RBVertieft = RBEffekt[5];
    TPelPanel* PnRahmenDicke = nullptr;
    TFloatInput* FIRahmenDicke = nullptr;
    TPelPanel* PnRahmenFarbe = nullptr;
    TPelColorBox* CBRahmenFarbe = nullptr;
    TDataComboBox* CBRahmenStil = nullptr;
    TMyCheckBox* CBInhRahmenSpk = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Derives what is enabled from the table alone, so the handlers must write the table first.
    void UpdatePanels();
};

// Page for the gaps between columns and rows and their fill. No input here depends on another,
// hence no UpdatePanels.
class TFraTabZwischenraeume : public TTabFrameBasis
{
public:
    explicit TFraTabZwischenraeume(QWidget* AOwner = nullptr);
    void SetInfos(TFeldTabelle* Feld);

    TFloatInput* FIHorzAbstand = nullptr;
    TFloatInput* FIVertAbstand = nullptr;
    TMyCheckBox* CBZwrSpKoepfe = nullptr;
    TFraFuellung3* FraZwrFuellung = nullptr;
};

// Page for the grid lines. Four like rows edit the table's line records in place through Info;
// just the header check box uses a setter of the table.
class TFraTabGitterlinien : public TTabFrameBasis
{
public:
    explicit TFraTabGitterlinien(QWidget* AOwner = nullptr);
    void SetInfos(TFeldTabelle* Feld);

    // One per line record: outer horizontal, inner horizontal, outer vertical, inner vertical.
    struct TLinie
    {
        TMyCheckBox* CB = nullptr;
        TPelPanel* Pn = nullptr;
        QLabel* LbDicke = nullptr;
        TFloatInput* FIDicke = nullptr;
        QLabel* LbMm = nullptr;
        QLabel* LbFarbe = nullptr;
        TPelColorBox* CBFarbe = nullptr;
        QLabel* LbStil = nullptr;
        TDataComboBox* CBStil = nullptr;
    };
    std::array<TLinie, 4> Linien;
    // Names for the four rows, bound to the array slots; their order must match the cases in Info.
    TLinie& HorzAussen = Linien[0];
    TLinie& HorzTrenn = Linien[1];
    TLinie& VertAussen = Linien[2];
    TLinie& VertTrenn = Linien[3];
    TMyCheckBox* CBAuchSpKoepfe = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The pointer leads into the bound table and must not be kept beyond a change of table.
    TTabLinienInfo* Info(size_t Index) const;
};
