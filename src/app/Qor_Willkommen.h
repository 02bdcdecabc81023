#pragma once

// The splash window shown while the program starts.
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;
class QPropertyAnimation;
class QSvgRenderer;

// Paints the program's picture into the whole client area.
void PaintQorPicture(QWidget* Widget, QSvgRenderer* Picture);

class TFrmWillkommen : public QWidget
{
public:
    explicit TFrmWillkommen(QWidget* AOwner = nullptr);
    ~TFrmWillkommen() override;

    QLabel* LbVersion = nullptr;
    QLabel* LbCopyright = nullptr;

    // Shows and hides animated only while the system animates tool tips.
    static bool Animated();
    void setVisible(bool Visible) override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::unique_ptr<QSvgRenderer> FPicture;
    QPropertyAnimation* FAnimation = nullptr;
    bool FHiding = false;
};
