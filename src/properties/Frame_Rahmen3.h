// The outline frame: width, alignment, dash style and caps of a line, the fill of the line, the
// fill of the gaps between its dashes and the overlaid strokes. It edits the caller's line in
// place and never owns it.
#pragma once

#include "platform/win/OwnerDraw.h"
#include "platform/win/WinTypes.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>
#include <vector>

// Pointers are all this header needs of these types, so forward declarations are enough. A source
// that calls into a control it got from an accessor has to include that control's own header.
class QScrollArea;
class TCheckPageControl;
class TCheckTabSheet;
class TColorBlend;
class TDataComboBox;
class TFillBlending;
class TFillHatch;
class TFillLine;
class TFillTexture;
class TFloatInput;
class TFraMultiLine;
class TGPHatchStyleBox;
class TGPMusterBox;
class TImgButton;
class TImgSpeedBtn;
class TLineInfo;
class TMultiLineInfos;
class TMyRadioButton;
class TPelCheckPanel;
class TPelColorBox;
class TPelPanel;

// The controls of one fill tab: a radio before each kind and the kind's controls.
struct TLineFillPage
{
    // Each pointer starts null, so a page can be told apart from one whose controls have been
    // built.
    TCheckTabSheet* Sheet = nullptr;
    TMyRadioButton* RBBlend = nullptr;
    TColorBlend* CBBlend = nullptr;
    TMyRadioButton* RBTexture = nullptr;
    TGPMusterBox* MBTexture = nullptr;
    TMyRadioButton* RBHatch = nullptr;
    TPelPanel* PnHatch = nullptr;
    TPelColorBox* CBFore = nullptr;
    TPelColorBox* CBBack = nullptr;
    TGPHatchStyleBox* HSHatch = nullptr;
};

class TFraRahmen3 : public QWidget
{
public:
    explicit TFraRahmen3(QWidget* AOwner = nullptr);
    ~TFraRahmen3() override;

    // Shows LineInfo with "Rahmen:" ticked from DoInnerFill, raising nothing.
    void SetLineInfo(bool DoInnerFill, TLineInfo* LineInfo);

    // The outline on or off as "Rahmen:" shows it.
    bool DoFill() const { return FDoFill; }
    // Null until a line has been shown, and null again after SetLineInfo(false, nullptr), which
    // TFraRahmenFuellung::SetFeld calls when it has no field. Check it before use.
    TLineInfo* LineInfo() const { return FLineInfo; }
    bool Changing() const { return FChanging; }

    TPelCheckPanel* CPRahmen() const { return FCPRahmen; }
    TFloatInput* EdDicke() const { return FEdDicke; }
    TImgSpeedBtn* BtnAlignCenter() const { return FBtnAlignCenter; }
    TImgSpeedBtn* BtnAlignInner() const { return FBtnAlignInner; }
    TImgSpeedBtn* BtnAlignOuter() const { return FBtnAlignOuter; }
    TDataComboBox* CBDashStyle() const { return FCBDashStyle; }
    TImgSpeedBtn* BtnCapNormal() const { return FBtnCapNormal; }
    TImgSpeedBtn* BtnCapTriangle() const { return FBtnCapTriangle; }
    TImgSpeedBtn* BtnCapRound() const { return FBtnCapRound; }
    TCheckPageControl* PCFuellung() const { return FPCFuellung; }
    const TLineFillPage& FillLinePage() const { return FFillLinePage; }
    const TLineFillPage& FillSpacesPage() const { return FFillSpacesPage; }
    TCheckTabSheet* TSMultiLines() const { return FTSMultiLines; }
    QScrollArea* SBMultiLines() const { return FSBMultiLines; }
    TImgButton* BtnAddLine() const { return FBtnAddLine; }
    int32_t LineFrameCount() const { return int32_t(FLineFrames.size()); }
    // Index runs from 0 to LineFrameCount() - 1. Anything else makes at() throw std::out_of_range;
    // -1 does too, because the cast to size_t turns it into a huge positive index.
    TFraMultiLine* LineFrames(int32_t Index) const { return FLineFrames.at(size_t(Index)); }

    // TFraRahmenFuellung reads DoFill() from inside this handler, so FDoFill must already hold the
    // new state when the handler runs. It also sets the handler back to null in its destructor, so
    // test it before calling: an empty std::function throws std::bad_function_call.
    std::function<void(QObject* Sender)> OnChange;

private:
    // One pointer for each kind of fill. ChangePart takes a pointer to one of these members, so a
    // single routine can serve blending, texture and hatch; a null entry means the fill lacks that
    // part.
    struct TFillParts
    {
        TFillBlending* Blending = nullptr;
        TFillTexture* Texture = nullptr;
        TFillHatch* Hatch = nullptr;
    };

    // Spaces says which of two like pages is meant: false for the fill of the line itself, true
    // for the gaps between its dashes. The handlers below take the same flag, so both tabs share
    // one set of code.
    void BuildFillPage(TLineFillPage& Page, const QString& Caption, bool Spaces);
    void LoadFillPage(TLineFillPage& Page, TFillLine* Fill, TFillParts& Parts);
    void EnableFillPage(const TLineFillPage& Page);
    // Applies a change of the page's controls to one part of its fill, unless loading or absent.
    template <class TPart, class F> void ChangePart(bool Spaces, TPart* TFillParts::*Part, const F& Apply);
    void UpdateEnabling();
    void UpdateSpacesTab();
    void Notify();

    void RahmenChecked();
    void DickeChanged();
    void DashStyleClick();
    void AlignClick(TImgSpeedBtn* Button);
    void CapClick(TImgSpeedBtn* Button);
    void FillKindClick(bool Spaces);
    void BlendChanged(bool Spaces);
    void TextureChanged(bool Spaces);
    void HatchChanged(bool Spaces);
    void HatchColorChanged(bool Spaces, TPelColorBox* Box);
    // All three arguments are references: the current colour and alpha go in, and the answer comes
    // back in the same variables, with Changed telling whether there is one.
    void ColorRequest(TColor& Color, uint8_t& Alpha, bool& Changed);
    void DrawDashItem(int32_t Index, const TRect& Rect, TOwnerDrawState State);

    void RebuildLineFrames();
    void BindLineFrames();
    void AddLineClick();
    void LineUpClick(int32_t Index);
    void LineDownClick(int32_t Index);
    void LineDeleteClick(int32_t Index);
    void MultiLinesChecked();

    TLineInfo* FLineInfo = nullptr;
    // Held beside the line because the on/off state arrives as a separate argument of SetLineInfo.
    // TFraRahmenFuellung passes in its field's DoOuterFill() and writes DoFill() back to the field
    // on each change.
    bool FDoFill = false;
    TFillParts FFL;
    TFillParts FFS;
    TMultiLineInfos* FMultiLines = nullptr;
    bool FChanging = false;
    // Plain pointers: clearing or shrinking the vector deletes no frame. LineFrameCount() and
    // LineFrames() read it directly, so an entry must leave the vector when its frame is deleted.
    std::vector<TFraMultiLine*> FLineFrames;

    // These control pointers have no initial value, unlike the members of the two fill pages. The
    // constructor has to assign each one before an accessor or handler reads it.
    TPelCheckPanel* FCPRahmen;
    TFloatInput* FEdDicke;
    TImgSpeedBtn* FBtnAlignCenter;
    TImgSpeedBtn* FBtnAlignInner;
    TImgSpeedBtn* FBtnAlignOuter;
    TDataComboBox* FCBDashStyle;
    TImgSpeedBtn* FBtnCapNormal;
    TImgSpeedBtn* FBtnCapTriangle;
    TImgSpeedBtn* FBtnCapRound;
    TCheckPageControl* FPCFuellung;
    TLineFillPage FFillLinePage;
    TLineFillPage FFillSpacesPage;
    TCheckTabSheet* FTSMultiLines;
    QScrollArea* FSBMultiLines;
    QWidget* FLinesHost;
    TImgButton* FBtnAddLine;
};
