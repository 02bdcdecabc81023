// Small display controls of the dialogs: a boxed value display, a label filled from a format
// pattern, and a white box showing a long word-wrapped text.
#pragma once

#include "foundation/Basics.h"
#include "foundation/widgets/MyListView.h"
#include "platform/win/WinTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <span>

class QLabel;

// Shortens Text to Width: a path (two leading backslashes, a drive form "X:\" containing a backslash,
// or an absolute POSIX path) loses its middle, any other text its end.
QString ShortenLabelText(const QString& Text, const QFontMetrics& Metrics, int32_t Width);

class TInfoLabel : public QWidget
{
public:
    explicit TInfoLabel(QWidget* AOwner = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    // The caption as an integer; 0 when it is not a number.
    int32_t Value() const;
    void SetValue(int32_t Value);
    int32_t Indent() const { return FIndent; }
    void SetIndent(int32_t Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    // Fits the height to Text ("X" when empty), sets it as the caption and returns the change of height.
    int32_t AutoSizeText(const QString& Text);

    // The text as drawn in the current width.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int TextFlags() const;
    QRect TextRect() const;
    void AdjustBounds();

    QString FCaption;
    int32_t FIndent = 2;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlCenter;
    TColor FColor = clWhite;
    bool FTransparent = false;
    bool FWordWrap = false;
    bool FShowAccelChar = false;
    bool FAutoSize = false;
};

class TFormatLabel : public QWidget
{
public:
    explicit TFormatLabel(QWidget* AOwner = nullptr);

    QString Format() const { return FFormat; }
    // A different pattern is stored and shown as it stands.
    void SetFormat(const QString& Value);
    // The caption becomes the pattern filled with Args; a conversion error shows its message, any
    // other failure "?FEH?".
    void Values(std::span<const TFormatArg> Args);
    void Values(std::initializer_list<TFormatArg> Args) { Values(std::span(Args.begin(), Args.size())); }

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void AdjustBounds();

    QString FFormat;
    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
};

class TTextBox : public QScrollArea
{
public:
    explicit TTextBox(QWidget* AOwner = nullptr);

    // The inner text, or the caption when that is empty.
    QString Text() const;
    void SetText(const QString& Value);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool CtlThreeD() const { return FCtl3D; }
    void SetCtlThreeD(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    QLabel* TextLabel() const { return FText; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void LayoutText();
    void UpdateFrame();

    TBorderStyle FBorderStyle = bsNone;
    QWidget* FPage;
    QLabel* FText;
    QString FCaption;
    TColor FColor = clWhite;
    bool FCtl3D = true;
    bool FResizing = false;
};
