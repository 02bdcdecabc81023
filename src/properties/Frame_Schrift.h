// The shared font frame: the inherited font of the field's region or a font of its own, with
// face, style, size, colour, underline and strike-out, and a button to the font dialog.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class TDataComboBox;
class TFloatInput;
class TFontInfo;
class TImgButton;
class TImgSpeedBtn;
class TMyCheckBox;
class TMyRadioButton;
class TPelColorBox;
class TPelPanel;

// Captions of the inherited-font choice and of the copy button, set once at start-up.
extern QString FontParentCaption;
extern QString FontParentButtonCaption;

class TFraSchrift : public QWidget
{
public:
    explicit TFraSchrift(QWidget* AOwner = nullptr);
    ~TFraSchrift() override;

    // Binds the frame to the field's own font and the inherited one; neither is owned, only
    // DefinedFont is written. An empty DlgTitle keeps the previous one.
    void SetInfos(TFontInfo* DefinedFont, const TFontInfo* ParentFont, bool UseParentFont,
                  const QString& Text, const QString& DlgTitle);
    // Shows the new inherited font when the frame shows the inherited one.
    void UpdateParentFont(const TFontInfo* FontInfo);
    void UpdateLineStyles(bool CanUse);
    bool AktUseParentFont() const { return FUseParentFont; }

    // The copy the preview draws, always at 20 points.
    const TFontInfo* AktFontInfo() const { return FAktFontInfo.get(); }

    QGroupBox* GroupBox() const { return FGroupBox; }
    TMyRadioButton* RBFontParent() const { return FRBFontParent; }
    TMyRadioButton* RBFontDefined() const { return FRBFontDefined; }
    TImgButton* BtnBereich() const { return FBtnBereich; }
    TPelPanel* PnFontInfos() const { return FPnFontInfos; }
    TDataComboBox* CBFontName() const { return FCBFontName; }
    TDataComboBox* CBFontStyle() const { return FCBFontStyle; }
    TFloatInput* FIFontSize() const { return FFIFontSize; }
    TPelColorBox* CBFontColor() const { return FCBFontColor; }
    TImgSpeedBtn* BtnSchrift() const { return FBtnSchrift; }
    TMyCheckBox* CBUnderline() const { return FCBUnderline; }
    TMyCheckBox* CBStrikeOut() const { return FCBStrikeOut; }
    QWidget* PBVorschau() const;

    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnChangeInput;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    class TPreview;

    void ShowFont(const TFontInfo* Font);
    void EnableOwnFont(bool Value);
    void Changed();
    // Selects the entry of Style; false when the family does not offer it and the first was taken.
    bool SelectStyle(int32_t Style);
    void SetStyleFromEntry();

    void RBFontParentClick();
    void RBFontDefinedClick();
    void CBFontNameChange();
    void CBFontStyleChange();
    void FIFontSizeChange();
    void CBFontColorChange();
    void CBUnderlineClick();
    void CBStrikeOutClick();
    void BtnBereichClick();
    void BtnSchriftClick();

    TFontInfo* FDefinedFont = nullptr;
    const TFontInfo* FParentFont = nullptr;
    bool FUseParentFont = false;
    std::unique_ptr<TFontInfo> FAktFontInfo;
    QString FText;
    QString FDlgTitle;
    bool FChanging = false;

    QGroupBox* FGroupBox;
    TMyRadioButton* FRBFontParent;
    TMyRadioButton* FRBFontDefined;
    TImgButton* FBtnBereich;
    TPelPanel* FPnFontInfos;
    TDataComboBox* FCBFontName;
    TDataComboBox* FCBFontStyle;
    TFloatInput* FFIFontSize;
    TPelColorBox* FCBFontColor;
    TImgSpeedBtn* FBtnSchrift;
    TMyCheckBox* FCBUnderline;
    TMyCheckBox* FCBStrikeOut;
    TPreview* FPBVorschau;
};
