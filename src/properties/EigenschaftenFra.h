// The docked property panel: a caption line with the kind picture and the field's name over a
// scroll box that holds the stack of group boxes of the shown field's kind.
#pragma once

#include <QtWidgets/QFrame>

#include <cstdint>
#include <functional>

class QLabel;
class QToolButton;
class TFeldBasis;
class TInfoLabel;
class TMyImageList;
class TPelScrollBox;

class TFraEigenschaften : public QFrame
{
public:
    explicit TFraEigenschaften(QWidget* AOwner = nullptr);
    ~TFraEigenschaften() override;

    // Creates the program's panel the first time (owner Panel), remembers Panel as the dock panel
    // and puts the panel into it; the panel starts invisible.
    static TFraEigenschaften* DockTo(QWidget* Panel);
    // The program's panel; none before DockTo.
    static TFraEigenschaften* Instance();

    // Invisible, dock panel 20 pixels wide.
    void Collapse();
    // Visible, filled for the current selection, dock panel 412 pixels wide plus the scroll bar.
    void Expand();
    bool Collapsed() const { return isHidden(); }
    bool Changing() const { return FChanging; }

    // Names a field in the caption.
    void SetFeld(TFeldBasis* Feld);
    void UpdateName();
    // Names no field; the state text follows the flags.
    void Clear(bool Editable, bool Grouped);
    TFeldBasis* Feld() const { return FFeld; }
    bool Grouped() const { return FGrouped; }
    // The caption's text and the kind picture's index (-1: none).
    QString StateText() const;
    int32_t PictureIndex() const;

    // Joins and leaves the clipboard change notifications.
    void SetClipboadViewer();
    void UnsetClipboadViewer();
    bool ViewerSet() const { return FViewerSet; }
    std::function<void(QObject* Sender)> OnDrawClipboard;

    // Fills the panel for the current selection on expanding (the controller's UpdateProps).
    std::function<void()> OnUpdateProps;
    // Delivers the changes the frames still hold back; called before the panel collapses.
    std::function<void()> OnFlushChanges;

    QWidget* DockPanel() const { return FDockPanel; }
    void SetDockPanel(QWidget* Panel);
    // The content page of the scroll box: the parent of the shown group boxes.
    QWidget* GroupParent() const;
    // Stacks the shown group boxes by their tops and recomputes the scroll range.
    void Restack();

    void BtnCloseClick();
    void SBEigenschaftenResize();

    // The program's 22-pixel menu pictures; set by the main window.
    static TMyImageList* Images22;

    QWidget* PnCaption = nullptr;
    QWidget* PBFeldTyp = nullptr;
    QLabel* Label1 = nullptr;
    TInfoLabel* TxtFeldtyp = nullptr;
    QToolButton* BtnClose = nullptr;
    TPelScrollBox* SBEigenschaften = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void PBFeldTypPaint();
    void ClipboardChanged();
    void SetDockWidth();

    TFeldBasis* FFeld = nullptr;
    bool FGrouped = false;
    bool FChanging = false;
    bool FViewerSet = false;
    bool FRestacking = false;
    QWidget* FDockPanel = nullptr;
    QWidget* FBevel = nullptr;
    QMetaObject::Connection FClipConnection;
};
