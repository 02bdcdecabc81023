#pragma once

// The about box.
#include <QtWidgets/QDialog>

#include <memory>

class QLabel;
class QSvgRenderer;

class TFrmInfobox : public QDialog
{
public:
    explicit TFrmInfobox(QWidget* AOwner = nullptr);
    ~TFrmInfobox() override;

    QLabel* LbVersion = nullptr;
    QLabel* LbCopyright = nullptr;

    // Creates, places and shows the box modally, then frees it.
    static void Execute();
    // Centred on the main form when a form is active and the screen is at least 700 pixels wide,
    // else on the screen; on the desktop without an active form.
    void PlaceBox(QWidget* ActiveForm, QWidget* MainForm);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<QSvgRenderer> FPicture;
};
