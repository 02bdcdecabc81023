// The floating editors of a text's geometry on the canvas: the curve that curved text follows
// and the text rectangle of a free shape. Both are tool windows made once; the main window
// sends the canvas mouse to the field while one is shown.
#pragma once

#include "platform/gdiplus/GdiPlusBase.h"

#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class QLabel;
class TDataComboBox;
class TGPExtPolygons;
class TImgSpeedBtn;
class TMyCheckBox;
class TPelPanel;
class TTextInfo;

// What both editors share: the window kind, the place at opening, the closing buttons.
class TFrmEditTextBase : public QWidget
{
public:
    // The main window's client point (412, 0) in screen coordinates, asked at every opening.
    std::function<QPoint()> OnPlace;
    // Repaints the design view after every change.
    std::function<void()> OnRepaint;
    // The end of editing, on every hiding.
    std::function<void()> OnHidden;
    // Sets the document's modified flag.
    std::function<void()> OnModified;

    TImgSpeedBtn* BtnUebernehmen() const { return FBtnUebernehmen; }
    TImgSpeedBtn* BtnVerwerfen() const { return FBtnVerwerfen; }
    TImgSpeedBtn* BtnHilfe() const { return FBtnHilfe; }
    // The place asked of OnPlace at the last opening.
    QPoint RequestedPos() const { return FRequestedPos; }

protected:
    TFrmEditTextBase(QWidget* Parent, const QString& Caption, const QString& Label, int32_t HelpTopic);
    void Open();
    void Repaint();
    virtual void Uebernehmen() = 0;
    virtual void Verwerfen() = 0;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

    TImgSpeedBtn* AddButton(const QString& Caption, const QString& Hint, int32_t X, int32_t Y, int32_t W);

private:
    TImgSpeedBtn* FBtnUebernehmen;
    TImgSpeedBtn* FBtnVerwerfen;
    TImgSpeedBtn* FBtnHilfe;
    int32_t FHelpTopic;
    QPoint FRequestedPos;
};

class TFrmEditTextPath : public TFrmEditTextBase
{
public:
    explicit TFrmEditTextPath(QWidget* Parent = nullptr);
    ~TFrmEditTextPath() override;

    // Edits TextInfo live from now on; a copy is kept for "Verwerfen". Shows without waiting.
    void ShowForm(TTextInfo* TextInfo);

    bool AddPointDown() const;
    bool DelPointDown() const;
    // After the canvas added or deleted a point: the tool used is released, the list repainted.
    void PointEdited(bool Added);

    TTextInfo* OrgTextInfo() const { return FOrgTextInfo; }
    TDataComboBox* CBTextPfadTyp() const { return FCBTextPfadTyp; }
    TMyCheckBox* CBRotateChars() const { return FCBRotateChars; }
    TPelPanel* PnAnkerpunkte() const { return FPnAnkerpunkte; }
    TImgSpeedBtn* BtnPointAdd() const { return FBtnPointAdd; }
    TImgSpeedBtn* BtnPointDel() const { return FBtnPointDel; }

    // A press or release of a point tool; the main window re-asks the cursor.
    std::function<void()> OnToolChanged;
    // Loads the applied settings into the panel's text formatting frame.
    std::function<void(TTextInfo* TextInfo)> OnApplied;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void Uebernehmen() override;
    void Verwerfen() override;

private:
    void SetTool(TImgSpeedBtn* Button, bool Down);
    void UpdatePoints();

    TTextInfo* FOrgTextInfo = nullptr;
    std::unique_ptr<TTextInfo> FOldTextInfo;
    bool FUpdating = false;
    TDataComboBox* FCBTextPfadTyp;
    TMyCheckBox* FCBRotateChars;
    TPelPanel* FPnAnkerpunkte;
    TImgSpeedBtn* FBtnPointAdd;
    TImgSpeedBtn* FBtnPointDel;
};

class TFrmEditTextRect : public TFrmEditTextBase
{
public:
    explicit TFrmEditTextRect(QWidget* Parent = nullptr);

    // Edits the text rectangle of Polygons live; rectangle and standard flag are kept for
    // "Verwerfen". DeveloperMode shows the form's name and the copy button. Shows without waiting.
    void ShowForm(TGPExtPolygons* Polygons, bool DeveloperMode);

    // The statement BtnCopy puts on the clipboard for the current rectangle.
    QString InnerRectStatement() const;

    TGPExtPolygons* Polygons() const { return FPolygons; }
    // The rectangle buttons, in the order left, up, down, right, centre, horizontal centre,
    // vertical centre, standard, outer edge.
    TImgSpeedBtn* Button(int32_t Index) const { return FButtons[Index]; }
    TImgSpeedBtn* BtnStandard() const { return FButtons[7]; }
    TImgSpeedBtn* BtnFeldRand() const { return FButtons[8]; }
    QLabel* LbShapeName() const { return FLbShapeName; }
    TImgSpeedBtn* BtnCopy() const { return FBtnCopy; }

protected:
    void Uebernehmen() override;
    void Verwerfen() override;

private:
    TGPExtPolygons* FPolygons = nullptr;
    TGPRectF FOldTextRect;
    bool FOldStandard = true;
    TImgSpeedBtn* FButtons[9]{};
    QLabel* FLbShapeName;
    TImgSpeedBtn* FBtnCopy;
};
