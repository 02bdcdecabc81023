#pragma once

// Asks for a substitute when a layout being read names a picture font that is not installed.

#include <QtWidgets/QDialog>

class QComboBox;
class QObject;
class QPainter;
class QPalette;
class QRect;
class QStyledItemDelegate;
class QLabel;
class QLineEdit;
class QPushButton;
class TGraphicFont;

class TDlgGraphicFont : public QDialog
{
public:
    explicit TDlgGraphicFont(QWidget* Parent = nullptr);

    // The font chosen in place of FontName; null when the pool has none. The window's close box
    // answers the selected font as well.
    static TGraphicFont* Execute(const QString& FontName, const QString& Text);
    // Runs the dialog modally; replaceable so that tests can answer it.
    static int (*RunModal)(TDlgGraphicFont* Dialog);

    // The font of the selected entry, null without one.
    TGraphicFont* SelectedFont() const;

    QLabel* FLSchrift = nullptr;
    QLineEdit* TBText = nullptr;
    QComboBox* CBSchrift = nullptr;
    QPushButton* BtnOK = nullptr;
};

// Entries 40 pixels high, each drawn by its font (item data Qt::UserRole holds the font).
void PaintGraphicFontEntry(QPainter* Painter, TGraphicFont* Font, const QRect& Rect, const QPalette& Pal,
                           bool Selected);
QStyledItemDelegate* CreateGraphicFontItemDelegate(QObject* Parent);
// A closed box that shows its entry the same way.
QComboBox* CreateGraphicFontCombo(QWidget* Parent);
