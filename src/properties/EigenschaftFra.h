// The collapsible group box of the property panel: a caption bar with the group's picture, caption
// and an open/close button over a client panel that hosts one feature frame.
#pragma once

#include <QtWidgets/QFrame>

#include <cstdint>

class QLabel;
class QToolButton;
class TFieldPropGroup;
class TPropertyGroup;

class TFraEigenschaft : public QFrame
{
public:
    explicit TFraEigenschaft(QWidget* AOwner = nullptr);
    ~TFraEigenschaft() override;

    // The hosted frame's height; an open box takes the open height at once.
    void SetFrameHeight(int32_t Value);
    // Binds the box to a list entry: caption, picture and open state follow the entry.
    void SetFieldProp(TFieldPropGroup* FieldProp);
    void ChangeCaption(const QString& Value);
    void FrameOpen();
    void FrameClose();
    // Disabling closes an open box and remembers that it was open; enabling reopens it.
    void SetBoxEnabled(bool Value);
    bool BoxEnabled() const { return FBoxEnabled; }

    bool IsOpen() const { return height() > FClosedHeight; }
    int32_t ClosedHeight() const { return FClosedHeight; }
    int32_t FrameHeight() const { return FFrameHeight; }
    int32_t OpenHeight() const;
    bool WasOpen() const { return FWasOpen; }
    TFieldPropGroup* FieldProp() const { return FFieldProp; }
    // The hosted frame goes into the client panel at left 4, top 4; a frame wider than the client
    // takes the client's width less the same margin on the right, and the box follows its height.
    void SetFrame(QWidget* Frame);
    QWidget* Frame() const { return FFrame; }
    QString Caption() const;
    // The registered group whose reference the box clears when it is destroyed first.
    void SetGroup(TPropertyGroup* Group) { FGroup = Group; }

    void BtnOpenCloseClick();
    void PnCaptionDblClick();
    void FrameEnter();
    void FrameExit();

    QWidget* PnCaption = nullptr;
    QWidget* PBImage = nullptr;
    QLabel* TxtCaption = nullptr;
    QToolButton* BtnOpenClose = nullptr;
    QFrame* PnClient = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void SetBoxHeight(int32_t Value);
    void FitFrameWidth();
    void PBImagePaint();
    void CaptionColors(bool Active);
    void FocusChanged(QWidget* Old, QWidget* Now);

    TFieldPropGroup* FFieldProp = nullptr;
    TPropertyGroup* FGroup = nullptr;
    QWidget* FFrame = nullptr;
    int32_t FFrameHeight = 0;
    // The hosted frame's own width.
    int32_t FFrameWidth = 0;
    int32_t FClosedHeight = 26;
    bool FWasOpen = false;
    bool FBoxEnabled = true;
    bool FActive = false;
};
