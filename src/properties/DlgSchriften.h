// The font dialog: the installed faces drawn in their own face and filtered by class, a sample
// of each style the face offers, and a preview of a text in face, style and size.
#pragma once

#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"
#include "properties/FontDatabase.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <array>
#include <cmath>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class QScrollArea;
class TDataComboBox;
class TFloatInput;
class TGPFontInfo;
class TImgButton;
class TMyCheckBox;
class TMyRadioButton;
class TPelColorBox;

enum TFormTextSwitch
{
    ftsOff,
    ftsOn,
    ftsMixed
};

// The character attributes of a formatted-text editor's selection, any of which may be mixed.
class TFormTextAttributesIntf
{
public:
    virtual ~TFormTextAttributesIntf() = default;

    // Empty when mixed.
    virtual QString FontName() const = 0;
    // NaN when mixed.
    virtual double FontSize() const = 0;
    virtual ARGB FontColor() const = 0;
    virtual TFormTextSwitch Bold() const = 0;
    virtual TFormTextSwitch Italic() const = 0;

    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void SetFontName(const QString& Value) = 0;
    virtual void SetFontSize(double Value) = 0;
    virtual void SetFontColor(ARGB Value) = 0;
    virtual void SetBold(bool Value) = 0;
    virtual void SetItalic(bool Value) = 0;
};

class TDlgSchriften : public QDialog
{
public:
    // Text is the preview text; empty gives the default one. True when confirmed.
    static bool Execute(const QString& DlgTitle, TGPFontInfo* FontInfo, const QString& Text);
    static bool Execute(const QString& DlgTitle, TFormTextAttributesIntf* TextAttributes, const QString& Text);

    // The one form, created on first use.
    static TDlgSchriften* Instance();

    ~TDlgSchriften() override;

    TDataComboBox* CBFontname() const { return FCBFontname; }
    TFloatInput* FIFontSize() const { return FFIFontSize; }
    TPelColorBox* CBFontColor() const { return FCBFontColor; }
    QGroupBox* GBFontFamilies() const { return FGBFontFamilies; }
    // By class value, fcDontCare to fcSymbol.
    TMyCheckBox* ClassBox(TFontClass Class) const { return FClassBoxes[Class]; }
    TImgButton* BtnAllFamilies() const { return FBtnAllFamilies; }
    TMyRadioButton* RBNormal() const { return FRBNormal; }
    TMyRadioButton* RBKursiv() const { return FRBKursiv; }
    TMyRadioButton* RBFett() const { return FRBFett; }
    TMyRadioButton* RBFettKursiv() const { return FRBFettKursiv; }
    // The scroll box of a style's sample, by style value 0 to 3.
    QScrollArea* StyleBox(int32_t Style) const { return FStyleBoxes[size_t(Style)]; }
    QWidget* PBVorschau() const;
    QLineEdit* PEVorschau() const { return FPEVorschau; }
    TImgButton* BtnOK() const { return FBtnOK; }
    TImgButton* BtnCancel() const { return FBtnCancel; }
    TImgButton* ImgButton1() const { return FImgButton1; }

    const QString& FamilyName() const { return FFamilyName; }
    bool WrongStyle() const { return FWrongStyle; }
    TFontClasses FontFamilies() const { return FFontFamilies; }
    const QString& VorschauText() const { return FVorschauText; }
    double VorschauSize() const { return FVorschauSize; }
    int32_t VorschauStyle() const { return FVorschauStyle; }
    bool StyleOffered(int32_t Style) const;

    // Selects a family as if the user had picked it.
    void SelectFamily(const QString& Name);

private:
    class TStyleSample;
    class TPreview;

    TDlgSchriften();
    bool DoExecute(const QString& FamilyName, const QString& Text);
    // The style of the chosen radio button, -1 when none is chosen.
    int32_t ChosenStyle() const;
    void SelectStyleButton(int32_t Style);
    void TestStyle();
    void LayoutPreview();
    void RefillFontList();
    void SetFamilyChecks();
    void ClassBoxClick(TFontClass Class);
    void BtnAllFamiliesClick();
    void DrawFontItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    QString FFamilyName;
    bool FStyleRegular = false;
    bool FStyleItalic = false;
    bool FStyleBold = false;
    bool FStyleBoldItalic = false;
    bool FWrongStyle = false;
    TFontClasses FFontFamilies = 0;
    QString FVorschauText;
    double FVorschauSize = 10;
    int32_t FVorschauStyle = 0;
    bool FFilling = false;

    TDataComboBox* FCBFontname;
    TFloatInput* FFIFontSize;
    TPelColorBox* FCBFontColor;
    QGroupBox* FGBFontFamilies;
    std::array<TMyCheckBox*, 7> FClassBoxes{};
    TImgButton* FBtnAllFamilies;
    TMyRadioButton* FRBNormal;
    TMyRadioButton* FRBKursiv;
    TMyRadioButton* FRBFett;
    TMyRadioButton* FRBFettKursiv;
    std::array<QScrollArea*, 4> FStyleBoxes{};
    std::array<TStyleSample*, 4> FSamples{};
    QGroupBox* FGBVorschau;
    QScrollArea* FSBVorschau;
    TPreview* FPBVorschau;
    QLineEdit* FPEVorschau;
    TImgButton* FBtnOK;
    TImgButton* FBtnCancel;
    TImgButton* FImgButton1;
};
