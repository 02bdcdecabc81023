// The text style frame: effect, outline, fill of the characters, text background and the
// dancing characters of a text style, one page each.
#pragma once

#include "graphics/GdiPEffects.h"
#include "properties/Frame_TanzendeZeichen.h"
#include "text/SchriftInfo.h"

#include <QtWidgets/QWidget>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TFloatInput;
class TImgSpeedBtn;
class TMyCheckBox;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPelColorBox;
class TPelGroupBox;
class TPelPanel;

// The editor of a colour list of the style: the outline colours or the fill colours.
class TFarbenListe : public QWidget
{
public:
    // Picks which colour list of the style the editor works on. The choice is made in the
    // constructor and no setter is declared for it, so an instance stays with one list.
    enum TListe
    {
        flUmriss,
        flFuellung
    };
    TFarbenListe(TListe Liste, QWidget* AOwner = nullptr);

    // Binds the list and shows it, without events.
    void SetInfos(TSchriftInfo* Info);
    // The enabled state of the panel; the delete button follows it and the list length.
    void SetPanelEnabled(bool Value);
    // Has to run after each change of the list length as well, because the state of the button
    // depends on the length and not only on the panel.
    void UpdateDeleteButton();
    void SetRowHeight();

    // The accessors hand out the child widgets themselves, so a caller can alter a control
    // directly. The pointers are returned as stored, without a null test.
    TValueGrid* Grid() const { return FGrid; }
    TImgSpeedBtn* BtnInsert() const { return FBtnInsert; }
    TImgSpeedBtn* BtnAdd() const { return FBtnAdd; }
    TImgSpeedBtn* BtnDelete() const { return FBtnDelete; }
    TPelColorBox* CBAktFarbe() const { return FCBAktFarbe; }
    TMyCheckBox* CBOszilierend() const { return FCBOszilierend; }
    QComboBox* CBBereich() const { return FCBBereich; }
    TMyCheckBox* CBGrau() const { return FCBGrau; }
    QPushButton* BtnAnzahl() const { return FBtnAnzahl; }
    QPushButton* BtnZufall() const { return FBtnZufall; }

    // Raised after every change of the list or of "Oszilierend".
    TFrameNotify OnChange;
    // Empty unless the host sets it, so it has to be tested before a call.
    TOnGetCharCount OnGetCharCount;

private:
    // Returns a reference and not a copy. Code that edits the list should copy what it still needs
    // first, since a change of the list can invalidate the reference.
    const TGPColors& Farben() const;
    // Index is a position in the list that FListe selects.
    void SetFarbe(int32_t Index, ARGB Color);
    ARGB ZufallsFarbe() const;
    // Asks for a colour starting from a random one; false when cancelled.
    bool AskColor(ARGB& Color) const;
    // The common end of the handlers that alter the list or the switch; it leads to OnChange.
    void Changed();

    void BtnInsertClick();
    void BtnAddClick();
    void BtnDeleteClick();
    void BtnAnzahlClick();
    void BtnZufallClick();
    void CBAktFarbeChanged();
    void CBOszilierendClick();
    void CBBereichChange();
    void CBGrauClick();
    // TValueGrid raises its selection event from SetCol, so this also runs for selections made by
    // code and when the same column is chosen again.
    void GridSelect(int32_t ACol);
    // The grid only reports that a column was dropped on another one and moves nothing itself, so
    // the colours have to be reordered in answer to this.
    void GridMoved(int32_t FromIndex, int32_t ToIndex);
    // Takes no row, unlike the draw callback of the grid: a colour list has one value per column.
    void DrawCell(int32_t ACol, QPainter& Painter, const QRect& Rect, bool Selected);

    TListe FListe;
    // A plain pointer that keeps nothing alive. It is null until SetInfos binds a style.
    TSchriftInfo* FInfo = nullptr;
    // Set while code fills the controls, so that their events are not taken for user input.
    bool FChanging = false;
    // Remembers the state last requested, so that the delete button can be worked out again when
    // only the list length has changed.
    bool FPanelEnabled = true;

    // None of these pointers has an initialiser, so the constructor must set each of them before
    // anything reads it.
    TValueGrid* FGrid;
    TImgSpeedBtn* FBtnInsert;
    TImgSpeedBtn* FBtnAdd;
    TImgSpeedBtn* FBtnDelete;
    TPelColorBox* FCBAktFarbe;
    TMyCheckBox* FCBOszilierend;
    QComboBox* FCBBereich;
    TMyCheckBox* FCBGrau;
    QPushButton* FBtnAnzahl;
    QPushButton* FBtnZufall;
};

// Edits one TSchriftInfo through many small controls. SetInfos fills them while FChanging is set;
// after that a control event reaches a handler, which changes the style through EditInfo and so
// reports it. The Enable methods then bring the dependent controls into line with the choice made
// on their page.
class TFraSchriftEffekte : public QWidget
{
public:
    explicit TFraSchriftEffekte(QWidget* AOwner = nullptr);
    ~TFraSchriftEffekte() override;

    // Shows the style, the dancing characters page included; no events. Null shows nothing.
    void SetInfos(TSchriftInfo* Info);
    TSchriftInfo* Info() const { return FInfo; }

    TMyPageControl* PCSchriftEffekte() const { return FPCSchriftEffekte; }
    TMyTabSheet* TSEffekte() const { return FTSEffekte; }
    TMyTabSheet* TSUmriss() const { return FTSUmriss; }
    TMyTabSheet* TSFuellung() const { return FTSFuellung; }
    TMyTabSheet* TSHintergrunrd() const { return FTSHintergrunrd; }
    TMyTabSheet* TSTanzende() const { return FTSTanzende; }

    // Page "Effekte".
    TMyRadioButton* RBEffekt(TTextEffekt Value) const { return FRBEffekt[Value]; }
    TPelPanel* PnSchatten() const { return FPnSchatten; }
    TFloatInput* FISchatten() const { return FFISchatten; }
    TPelColorBox* CBSchatten() const { return FCBSchatten; }
    TPelPanel* PnRelief() const { return FPnRelief; }
    TFloatInput* FIRelief() const { return FFIRelief; }
    TPelColorBox* CBReliefHell() const { return FCBReliefHell; }
    TPelColorBox* CBReliefDunkel() const { return FCBReliefDunkel; }
    TPelPanel* PnExtruiert() const { return FPnExtruiert; }
    TFloatInput* FIExtruiert() const { return FFIExtruiert; }
    TPelColorBox* CBExtruiert() const { return FCBExtruiert; }
    TPelPanel* PnGluehen() const { return FPnGluehen; }
    TFloatInput* FIGluehen() const { return FFIGluehen; }
    TPelColorBox* CBGluehen() const { return FCBGluehen; }
    TPelGroupBox* GBEffekte() const { return FGBEffekte; }
    // Indexed by the direction, unchecked; the four sd constants used below must therefore cover
    // the indices 0 to 3.
    QToolButton* BtnRichtung(TGPShadowDirection Value) const { return FBtnRichtung[Value]; }
    QToolButton* BtnRichtungUR() const { return FBtnRichtung[sdBottomRight]; }
    QToolButton* BtnRichtungUL() const { return FBtnRichtung[sdBottomLeft]; }
    QToolButton* BtnRichtungOL() const { return FBtnRichtung[sdTopLeft]; }
    QToolButton* BtnRichtungOR() const { return FBtnRichtung[sdTopRight]; }
    TMyCheckBox* CBHarterRand() const { return FCBHarterRand; }

    // Page "Umrisslinien".
    TMyRadioButton* RBUmriss(TTextOutline Value) const { return FRBUmriss[Value]; }
    TPelPanel* PnLinie1() const { return FPnLinie1; }
    TPelColorBox* CBFarbeUl1() const { return FCBFarbeUl1; }
    TFloatInput* FIBreiteUL1() const { return FFIBreiteUL1; }
    TPelPanel* PnLinie2() const { return FPnLinie2; }
    TPelColorBox* CBFarbeUL2() const { return FCBFarbeUL2; }
    TFloatInput* FIBreiteUL2() const { return FFIBreiteUL2; }
    TPelPanel* PnGluehLinie() const { return FPnGluehLinie; }
    TFloatInput* FIBreiteGL1() const { return FFIBreiteGL1; }
    TPelColorBox* CBFarbeGL1() const { return FCBFarbeGL1; }
    TFloatInput* FIBreiteGL2() const { return FFIBreiteGL2; }
    TPelColorBox* CBFarbeGL2() const { return FCBFarbeGL2; }
    // Not a plain panel but a list editor of its own: it has to be given the style through its own
    // SetInfos and reports through its own OnChange.
    TFarbenListe* PnMehrfLinie() const { return FPnMehrfLinie; }
    TMyCheckBox* CBAbgerundet() const { return FCBAbgerundet; }

    // Page "Füllung".
    TMyRadioButton* RBFuellung(TTextFuellung Value) const { return FRBFuellung[Value]; }
    TPelPanel* PnTextFuelllung() const { return FPnTextFuelllung; }
    QWidget* PBPreview() const { return FPBPreview; }
    // Shown only while a fill editor is registered.
    QPushButton* BtnFuellung() const { return FBtnFuellung; }
    QComboBox* CBRotFuellung() const { return FCBRotFuellung; }
    TFarbenListe* PnMehrfFuellung() const { return FPnMehrfFuellung; }

    // Page "Texthintergrund".
    TMyRadioButton* RBHintergrund(TTextHintergrund Value) const { return FRBHintergrund[Value]; }
    TPelPanel* PnHGGluehen() const { return FPnHGGluehen; }
    TFloatInput* FIHGGluehen() const { return FFIHGGluehen; }
    TPelColorBox* CBHGGluehen() const { return FCBHGGluehen; }
    TPelPanel* PnHGOversized() const { return FPnHGOversized; }
    TFloatInput* FIHGOversized() const { return FFIHGOversized; }
    TPelColorBox* CBHGOversized() const { return FCBHGOversized; }
    TPelPanel* PnHGPolygon() const { return FPnHGPolygon; }
    QComboBox* CBHGPolygonForm() const { return FCBHGPolygonForm; }
    TPelColorBox* CBHGPolygon() const { return FCBHGPolygon; }
    TFloatInput* FIHGPolySizeX() const { return FFIHGPolySizeX; }
    TFloatInput* FIHGPolySizeY() const { return FFIHGPolySizeY; }
    TFloatInput* FIHGPolyVerlauf() const { return FFIHGPolyVerlauf; }
    // A stacked widget shows one page at a time, so a size input placed in it is visible only
    // while its page is the current one.
    QStackedWidget* PCFormSize() const { return FPCFormSize; }
    TFloatInput* FIHGRoundSize() const { return FFIHGRoundSize; }
    TFloatInput* FIHGLevelSize() const { return FFIHGLevelSize; }
    TFloatInput* FIHGHexaSize() const { return FFIHGHexaSize; }
    TFloatInput* FIHGBulgeSize() const { return FFIHGBulgeSize; }
    TMyCheckBox* CBHGPolyKomplett() const { return FCBHGPolyKomplett; }

    TFraTanzendeZeichen* FraTanzendeZeichen() const { return FFraTanzendeZeichen; }

    // The character count the colour lists use: the host's answer, 4 without a handler.
    int32_t CharCount();

    TFrameNotify OnChange;
    // Separate from OnChange because text being typed need not be a finished value yet. The
    // dancing characters frame raises its callback of the same name on text edits in this sense.
    TFrameNotify OnChangeInput;
    TOnGetCharCount OnGetCharCount;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The controls of a page start as null pointers and exist only after its Build method has run,
    // so nothing may bind or fill them earlier.
    void BuildEffekte();
    void BuildUmriss();
    void BuildFuellung();
    void BuildHintergrund();
    TFloatInput* MakeInput(QWidget* Parent, double Min, double Max, double Step, int32_t Decimals);
    TPelColorBox* MakeColorBox(QWidget* Parent);

    void EnableEffekte();
    void EnableUmriss();
    void EnableFuellung();
    void EnableHintergrund();
    void ShowFormSize();
    void Changed();
    // Edit changes the style, which is then reported; nothing while loading or without a style.
    template <class F> void EditInfo(F&& Edit);

    void PageChange();
    // The four RB handlers get their value from BindChoices, which turns a button's array index
    // into the enum value. The buttons must therefore stand in the array in enum order.
    void RBEffektClick(TTextEffekt Value);
    void RBUmrissClick(TTextOutline Value);
    void RBFuellungClick(TTextFuellung Value);
    void RBHintergrundClick(TTextHintergrund Value);
    void BtnRichtungClick(TGPShadowDirection Value);
    void CBHarterRandClick();
    void CBAbgerundetClick();
    void CBHGPolyKomplettClick();
    void CBRotFuellungChange();
    void CBHGPolygonFormChange();
    void BtnFuellungClick();
    // A width in millimetres stored in tenths.
    void WidthChanged(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                      void (TSchriftInfo::*Setter)(float));
    // A percentage stored as a fraction.
    void PercentChanged(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                        void (TSchriftInfo::*Setter)(float));
    // Gets no getter, unlike the two number handlers, so its parameters give it no old value to
    // compare with.
    void ColorChanged(TPelColorBox* Box, void (TSchriftInfo::*Setter)(ARGB));
    // The inputs, colour boxes and choice buttons report to the handlers above.
    void BindWidth(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                   void (TSchriftInfo::*Setter)(float));
    // The member pointers name the property, so one handler serves many inputs. An entry of 40
    // percent corresponds to 0.4 in the style.
    void BindPercent(TFloatInput* Input, float (TSchriftInfo::*Getter)() const,
                     void (TSchriftInfo::*Setter)(float));
    void BindColor(TPelColorBox* Box, void (TSchriftInfo::*Setter)(ARGB));
    // The button at index i chooses the value i.
    template <class E, size_t N>
    void BindChoices(const std::array<TMyRadioButton*, N>& Buttons, void (TFraSchriftEffekte::*Click)(E));

    // Not owned. The host has to bind another style or null through SetInfos before it destroys
    // this one.
    TSchriftInfo* FInfo = nullptr;
    // True while the controls are being filled. Without it, showing a style would write the values
    // straight back and report a change nobody made.
    bool FChanging = false;

    // These six have no initialiser, unlike the page controls below, so the constructor must set
    // them before use.
    TMyPageControl* FPCSchriftEffekte;
    TMyTabSheet* FTSEffekte;
    TMyTabSheet* FTSUmriss;
    TMyTabSheet* FTSFuellung;
    TMyTabSheet* FTSHintergrunrd;
    TMyTabSheet* FTSTanzende;

    // The braces set the entries to null. BindChoices takes the count from the array type, so a
    // further enum value needs a larger array as well as another button.
    std::array<TMyRadioButton*, 6> FRBEffekt{};
    TPelPanel* FPnSchatten = nullptr;
    TFloatInput* FFISchatten = nullptr;
    TPelColorBox* FCBSchatten = nullptr;
    TPelPanel* FPnRelief = nullptr;
    TFloatInput* FFIRelief = nullptr;
    TPelColorBox* FCBReliefHell = nullptr;
    TPelColorBox* FCBReliefDunkel = nullptr;
    TPelPanel* FPnExtruiert = nullptr;
    TFloatInput* FFIExtruiert = nullptr;
    TPelColorBox* FCBExtruiert = nullptr;
    TPelPanel* FPnGluehen = nullptr;
    TFloatInput* FFIGluehen = nullptr;
    TPelColorBox* FCBGluehen = nullptr;
    TPelGroupBox* FGBEffekte = nullptr;
    // One button per TGPShadowDirection, at the index of its value.
    std::array<QToolButton*, 4> FBtnRichtung{};
    TMyCheckBox* FCBHarterRand = nullptr;

    std::array<TMyRadioButton*, 5> FRBUmriss{};
    TPelPanel* FPnLinie1 = nullptr;
    TPelColorBox* FCBFarbeUl1 = nullptr;
    TFloatInput* FFIBreiteUL1 = nullptr;
    TPelPanel* FPnLinie2 = nullptr;
    TPelColorBox* FCBFarbeUL2 = nullptr;
    TFloatInput* FFIBreiteUL2 = nullptr;
    TPelPanel* FPnGluehLinie = nullptr;
    TFloatInput* FFIBreiteGL1 = nullptr;
    TPelColorBox* FCBFarbeGL1 = nullptr;
    TFloatInput* FFIBreiteGL2 = nullptr;
    TPelColorBox* FCBFarbeGL2 = nullptr;
    TFarbenListe* FPnMehrfLinie = nullptr;
    TMyCheckBox* FCBAbgerundet = nullptr;

    std::array<TMyRadioButton*, 6> FRBFuellung{};
    TPelPanel* FPnTextFuelllung = nullptr;
    QWidget* FPBPreview = nullptr;
    QPushButton* FBtnFuellung = nullptr;
    QComboBox* FCBRotFuellung = nullptr;
    TFarbenListe* FPnMehrfFuellung = nullptr;

    std::array<TMyRadioButton*, 4> FRBHintergrund{};
    TPelPanel* FPnHGGluehen = nullptr;
    TFloatInput* FFIHGGluehen = nullptr;
    TPelColorBox* FCBHGGluehen = nullptr;
    TPelPanel* FPnHGOversized = nullptr;
    TFloatInput* FFIHGOversized = nullptr;
    TPelColorBox* FCBHGOversized = nullptr;
    TPelPanel* FPnHGPolygon = nullptr;
    QComboBox* FCBHGPolygonForm = nullptr;
    TPelColorBox* FCBHGPolygon = nullptr;
    TFloatInput* FFIHGPolySizeX = nullptr;
    TFloatInput* FFIHGPolySizeY = nullptr;
    TFloatInput* FFIHGPolyVerlauf = nullptr;
    QStackedWidget* FPCFormSize = nullptr;
    TFloatInput* FFIHGRoundSize = nullptr;
    TFloatInput* FFIHGLevelSize = nullptr;
    TFloatInput* FFIHGHexaSize = nullptr;
    TFloatInput* FFIHGBulgeSize = nullptr;
    TMyCheckBox* FCBHGPolyKomplett = nullptr;

    // Reports edits through its own OnChangeZeichen, so a host listening to OnChange learns of
    // them only if they are passed on.
    TFraTanzendeZeichen* FFraTanzendeZeichen = nullptr;
};
