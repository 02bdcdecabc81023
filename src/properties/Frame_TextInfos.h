// The text orientation frame: direction (normal, turned, rotated, vertical, circular, curved,
// filling or deformed by the form), alignment in the old and new layout mode, line height,
// line breaking and the replacement of line breaks, edited in place in a TTextInfo.
#pragma once

#include "text/TextInfo.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

// Forward declarations are enough here, because the header holds nothing but pointers to these
// classes. Code that calls into a control it got from a getter must include that control's own
// header.
class QLabel;
class QLineEdit;
class TDataComboBox;
class TDisabledHint;
class TFloatInput;
class TImgSpeedBtn;
class TMyCheckBox;
class TMyPageControl;
class TMyRadioButton;
class TMyTabSheet;
class TPelCheckPanel;
class TPelGroupBox;
class TPelPanel;

// Asked for the hint of a disabled direction button.
using TOnGetDisabledHint = std::function<void(QObject* Sender, QWidget* Control, QString& HintText)>;

// The blank as the replacement edit shows it.
constexpr char16_t ShownBlank = u'\u02FD';

// Binds one TTextInfo at a time. Whether a direction can be picked rests on three inputs that
// arrive separately and are kept side by side: the host's offer from SetInfos in FErlaubt, the
// current text from TextChanged in FText, and the form's limits from FormChanged in FFormDisabled.
// A change to one of them must not overwrite the other two.
class TFraTextInfos : public QWidget
{
public:
    explicit TFraTextInfos(QWidget* AOwner = nullptr);
    ~TFraTextInfos() override;

    // Erlaubt: which of trKreisfoermig, trGeschwungen, trFormFuellung, trDeformiert the host
    // offers; the other directions are always offered. Info is not owned.
    void SetInfos(TTextInfo* Info, TTextRichtungen Erlaubt);
    // The field's current text; re-checks the single-line directions.
    void TextChanged(const QString& Text);
    // Disables the circular, curved and form-filling buttons in the set, enables the others.
    void FormChanged(TTextRichtungen DoDisable);

    // Starts out as null, so a caller must be ready for null as long as no SetInfos call has
    // handed over an object.
    TTextInfo* Info() const { return FInfo; }
    // Returned by reference to the member, so the value a caller holds on to follows later changes
    // of FText. Copy it if the old text is still needed.
    const QString& Text() const { return FText; }

    // The shown angle of a stored one, within -90 .. 90.
    static double ShownAngle(float Angle);
    // The edit's text of a replacement string and back.
    static QString ShowBlanks(const QString& Chars);
    // Has to undo ShowBlanks exactly. Otherwise a replacement string that contains blanks would
    // change a little with each round of showing and storing. Use the pair together, and do not
    // write the edit's raw text into the TTextInfo.
    static QString StoreBlanks(const QString& Shown);

    TPelGroupBox* GBRichtung() const { return FGBRichtung; }
    // Indexes the array without a range check, so Richtung must lie within trNormal ..
    // trDeformiert. The named getters below read the same array, so DirectionButton(trGedreht) and
    // RBRichtGedreht() give the same button.
    TMyRadioButton* DirectionButton(TTextRichtung Richtung) const { return FRichtButtons[Richtung]; }
    TMyRadioButton* RBRichtNormal() const { return FRichtButtons[trNormal]; }
    TMyRadioButton* RBRichtNachUnten() const { return FRichtButtons[trNachUnten]; }
    TMyRadioButton* RBRichtNachOben() const { return FRichtButtons[trNachOben]; }
    TMyRadioButton* RBRichtGedreht() const { return FRichtButtons[trGedreht]; }
    TMyRadioButton* RBRichtSenkrecht() const { return FRichtButtons[trSenkrecht]; }
    TMyRadioButton* RBRichtKreisfoermig() const { return FRichtButtons[trKreisfoermig]; }
    TMyRadioButton* RBRichtGeschwungen() const { return FRichtButtons[trGeschwungen]; }
    TMyRadioButton* RBRichtFormFuellung() const { return FRichtButtons[trFormFuellung]; }
    TMyRadioButton* RBRichtDeformieren() const { return FRichtButtons[trDeformiert]; }
    TPelPanel* PnGedreht() const { return FPnGedreht; }
    TFloatInput* FIGedreht() const { return FFIGedreht; }

    TMyPageControl* PCTextRichtung() const { return FPCTextRichtung; }
    TMyTabSheet* TSLeer() const { return FTSLeer; }
    TMyTabSheet* TSKreisfoermig() const { return FTSKreisfoermig; }
    TMyTabSheet* TSGeschwungen() const { return FTSGeschwungen; }
    TMyTabSheet* TSTextFuellung() const { return FTSTextFuellung; }
    TPelGroupBox* GBKreisfoermig() const { return FGBKreisfoermig; }
    TMyRadioButton* RBVollkreis() const { return FRBVollkreis; }
    TMyRadioButton* RBHalbOben() const { return FRBHalbOben; }
    TMyRadioButton* RBHalbUnten() const { return FRBHalbUnten; }
    TPelPanel* PnVollkreis() const { return FPnVollkreis; }
    TFloatInput* FIVonWinkel() const { return FFIVonWinkel; }
    TFloatInput* FIBisWinkel() const { return FFIBisWinkel; }
    TPelGroupBox* GBTextVerlauf() const { return FGBTextVerlauf; }
    TMyRadioButton* RBNormal() const { return FRBNormal; }
    TMyRadioButton* RBUmgekehrt() const { return FRBUmgekehrt; }
    TPelGroupBox* GBGeschwungen() const { return FGBGeschwungen; }
    TDataComboBox* CBTextPfadTyp() const { return FCBTextPfadTyp; }
    TMyCheckBox* CBRotateChars() const { return FCBRotateChars; }
    TPelCheckPanel* CPTextFuellung() const { return FCPTextFuellung; }
    QLineEdit* EdtLFChars() const { return FEdtLFChars; }
    TImgSpeedBtn* BtnSonderzeichen() const { return FBtnSonderzeichen; }

    TMyPageControl* PCAusrichtung() const { return FPCAusrichtung; }
    TMyTabSheet* TSNeueAusricht() const { return FTSNeueAusricht; }
    TMyTabSheet* TSAlteAusricht() const { return FTSAlteAusricht; }
    TDataComboBox* CBNHorzAusrichtung() const { return FCBNHorzAusrichtung; }
    TDataComboBox* CBNVertAusrichtung() const { return FCBNVertAusrichtung; }
    TFloatInput* FIZeilenhoehe() const { return FFIZeilenhoehe; }
    TMyCheckBox* CBVarCharWidth() const { return FCBVarCharWidth; }
    TMyCheckBox* CBTextFill() const { return FCBTextFill; }
    TMyCheckBox* CBAddDescent() const { return FCBAddDescent; }
    TDataComboBox* CBAHorzAusrichtung() const { return FCBAHorzAusrichtung; }
    QLabel* LbVertAusrichtung() const { return FLbVertAusrichtung; }
    TDataComboBox* CBAVertAusrichtung() const { return FCBAVertAusrichtung; }
    TPelGroupBox* GBLangerText() const { return FGBLangerText; }
    TMyRadioButton* RBAbschneiden() const { return FRBAbschneiden; }
    TMyRadioButton* RBUmbrechen() const { return FRBUmbrechen; }

    // The hint shown over a disabled direction button, after OnGetDisabledText.
    QString DisabledHintText(QWidget* Control);

    // These callbacks start out empty, and calling an empty std::function throws, so test each one
    // before the call.
    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnChangeInput;
    // The handler receives the hint text by reference and changes it in place. If it leaves the
    // string alone, the text that was passed in stays valid.
    TOnGetDisabledHint OnGetDisabledText;
    std::function<void(QObject* Sender)> OnTextAusrChanged;

    // The special character dialog; replaceable for tests. Same contract as
    // TDlgSonderzeichen::Execute.
    std::function<int32_t(QString& Fontname, QChar& Ch, bool Symbole, bool CanFontChange)> ExecuteCharDialog;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildControls();
    void UpdateControls();
    void CheckOneLine();
    void EnablePnVollkreis();
    void Changed();

    // Takes the direction as an argument, so that a single handler can serve the nine direction
    // buttons. The button's index in FRichtButtons is the same value.
    void RichtungClick(TTextRichtung Richtung);
    void FIGedrehtChange();
    void KreisArtClick(TKreisTextArt Art);
    void FIVonWinkelChange();
    void FIBisWinkelChange();
    void UmgekehrtClick();
    void CBTextPfadTypChange();
    void CBRotateCharsClick();
    void PCAusrichtungChange();
    void CBNHorzAusrichtungChange();
    void CBAHorzAusrichtungChange();
    // Receives the box that changed, so the vertical boxes of the new and the old alignment page
    // can share it, while the horizontal boxes have a handler each.
    void VertAusrichtungChange(TDataComboBox* Sender);
    void WordBreakClick();
    void FIZeilenhoeheChange();
    void CBVarCharWidthClick();
    void CBAddDescentClick();
    void CBTextFillClick();
    void CPTextFuellungChecked();
    void EdtLFCharsChange();
    void BtnSonderzeichenClick();

    // Borrowed from the host and edited in place, so the host must keep the object alive for as
    // long as it is set here.
    TTextInfo* FInfo = nullptr;
    QString FText;
    bool FChanging = false;
    // An empty set at the start: none of the four optional directions is on offer until SetInfos
    // says so.
    TTextRichtungen FErlaubt = 0;
    // Directions the host's form cannot take now.
    TTextRichtungen FFormDisabled = 0;
    TDisabledHint* FDisabledHint = nullptr;

    // Apart from the button array and the two Zeilenhoehe labels, the control pointers in this
    // block have no default value. They must be assigned while the frame is built, before a getter
    // or handler reads them.
    TPelGroupBox* FGBRichtung;
    // The size is right only while trDeformiert is the highest value of the enumeration. A
    // direction added behind it would index past the end in DirectionButton. The braces set the
    // entries to null, so a button not yet built reads as null rather than as garbage.
    TMyRadioButton* FRichtButtons[trDeformiert + 1]{};
    TPelPanel* FPnGedreht;
    TFloatInput* FFIGedreht;
    TMyPageControl* FPCTextRichtung;
    TMyTabSheet* FTSLeer;
    TMyTabSheet* FTSKreisfoermig;
    TMyTabSheet* FTSGeschwungen;
    TMyTabSheet* FTSTextFuellung;
    TPelGroupBox* FGBKreisfoermig;
    TMyRadioButton* FRBVollkreis;
    TMyRadioButton* FRBHalbOben;
    TMyRadioButton* FRBHalbUnten;
    TPelPanel* FPnVollkreis;
    TFloatInput* FFIVonWinkel;
    TFloatInput* FFIBisWinkel;
    TPelGroupBox* FGBTextVerlauf;
    TMyRadioButton* FRBNormal;
    TMyRadioButton* FRBUmgekehrt;
    TPelGroupBox* FGBGeschwungen;
    TDataComboBox* FCBTextPfadTyp;
    TMyCheckBox* FCBRotateChars;
    TPelCheckPanel* FCPTextFuellung;
    QLineEdit* FEdtLFChars;
    TImgSpeedBtn* FBtnSonderzeichen;
    TMyPageControl* FPCAusrichtung;
    TMyTabSheet* FTSNeueAusricht;
    QLabel* FLbZeilenhoehe = nullptr;
    QLabel* FLbZeilenhoeheProzent = nullptr;
    TMyTabSheet* FTSAlteAusricht;
    TDataComboBox* FCBNHorzAusrichtung;
    TDataComboBox* FCBNVertAusrichtung;
    TFloatInput* FFIZeilenhoehe;
    TMyCheckBox* FCBVarCharWidth;
    TMyCheckBox* FCBTextFill;
    TMyCheckBox* FCBAddDescent;
    TDataComboBox* FCBAHorzAusrichtung;
    QLabel* FLbVertAusrichtung;
    TDataComboBox* FCBAVertAusrichtung;
    TPelGroupBox* FGBLangerText;
    TMyRadioButton* FRBAbschneiden;
    TMyRadioButton* FRBUmbrechen;
};
