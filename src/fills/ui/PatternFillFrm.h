// The pop-up that drops down below an expand box and edits an element fill there; it hides when
// it loses the focus.
#pragma once

#include "fills/ui/Frame_PatternFill.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class TExpandBox;
class TMyCheckBox;
class TPelColorBox;
class TPelPanel;

class TFrmPatternFill : public QWidget
{
public:
    explicit TFrmPatternFill(QWidget* AOwner = nullptr);
    ~TFrmPatternFill() override;

    // Drops down below Control and edits PatternFill; OnChangeProc follows every change.
    // MultiColor offers the colour list, RandomColors also the random colours; a non-empty
    // ExtColorText shows the extra colour row with that label.
    void ShowAt(TExpandBox* Control, TPatternFill* PatternFill, TFrameNotify OnChangeProc, bool MultiColor,
                bool RandomColors, const QString& ExtColorText);
    // Hides the form and closes its box.
    void FormDeactivate();

    bool Changing() const;
    void SetChanging(bool Value);
    TMyCheckBox* CheckBox1() const;
    TMyCheckBox* CheckBox2() const;
    TPelColorBox* ExtColorBox() const;
    TPelPanel* ExtColorPanel() const;

    TFraPatternFill* FraPatternFill1() const { return FFraPatternFill1; }
    TExpandBox* Control() const;
    // The frame's height: the form's less its border.
    int32_t ClientHeight() const;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void SetClientHeight(int32_t Value);
    // A dialog or drop-down list opened from the pop-up holds the focus for a while only.
    bool OwnDialogActive() const;

    TFraPatternFill* FFraPatternFill1;
    QPointer<TExpandBox> FControl;
};

// The program's one pop-up, made on first use.
TFrmPatternFill* FrmPatternFill();
