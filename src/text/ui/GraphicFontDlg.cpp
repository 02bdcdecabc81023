/*
 * Asks the user for a substitute picture font and supplies the list drawing that shows a font by
 * its own look. PaintGraphicFontEntry renders one entry; the item delegate calls it for the open
 * list and the combo box calls it for its closed state, so both look alike. Both find the font as
 * a plain pointer under Qt::UserRole, which Execute fills from the font pool. Execute builds the
 * dialog on the stack, runs it through the replaceable RunModal and takes the answer from the
 * current entry.
 */
#include "text/ui/GraphicFontDlg.h"

#include "foundation/StringList.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/win/Beep.h"
#include "text/GraphicFonts.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kFontItemHeight = 40;

uint32_t Argb(const QColor& C)
{
    return C.rgba();
}

} // namespace

void PaintGraphicFontEntry(QPainter* Painter, TGraphicFont* Font, const QRect& Rect, const QPalette& Pal,
                           bool Selected)
{
    // An empty rectangle leaves nothing to draw, and the bitmap below needs a positive width and
    // height.
    if (Rect.width() <= 0 || Rect.height() <= 0)
        return;
    // The font draws through the GDI+ layer and not through QPainter, so the entry first goes into
    // an ARGB bitmap of its own. Coordinates in it start at 0,0; the rectangle's position only
    // counts when the finished image is drawn.
    TGPBitmap bitmap(Rect.width(), Rect.height(), PixelFormat32bppARGB);
    {
        // The inner block ends the graphics object before the bitmap's pixels are read below.
        TMyGraphics g(&bitmap);
        const TGFListItemColors colors{Argb(Selected ? Pal.highlight().color() : Pal.base().color()),
                                       Argb(Selected ? Pal.highlightedText().color() : Pal.text().color())};
        Font->DrawListItem(&g, TGPRectF{0, 0, float(Rect.width()), float(Rect.height())}, colors);
    }
    Painter->drawImage(Rect.topLeft(), gdip::ImagePixels(bitmap));
}

namespace {

// Draws each entry with the font's own picture and name.
class TGraphicFontItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The cast from void* is unchecked, so an item's Qt::UserRole data must be a TGraphicFont
        // pointer or absent. Absent data reads as null and gets the standard text drawing.
        auto* font = static_cast<TGraphicFont*>(Index.data(Qt::UserRole).value<void*>());
        if (!font) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        PaintGraphicFontEntry(Painter, font, Option.rect, Option.palette, Option.state & QStyle::State_Selected);
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        // The base class decides the width only; the height stays the same whatever the entry
        // holds.
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), kFontItemHeight};
    }
};

// The closed box shows its entry the same way.
class TGraphicFontCombo : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style draws just the frame and the arrow. The text is cleared and no label is drawn,
        // so the plain name does not show beneath the font's picture.
        option.currentText.clear();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        auto* font = static_cast<TGraphicFont*>(currentData(Qt::UserRole).value<void*>());
        if (font)
            PaintGraphicFontEntry(&painter, font,
                           style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this),
                           palette(), false);
    }
};

} // namespace

QStyledItemDelegate* CreateGraphicFontItemDelegate(QObject* Parent)
{
    return new TGraphicFontItemDelegate(Parent);
}

QComboBox* CreateGraphicFontCombo(QWidget* Parent)
{
    auto* Box = new TGraphicFontCombo(Parent);
    // setItemDelegate does not take ownership; the box, as parent, deletes the delegate.
    Box->setItemDelegate(new TGraphicFontItemDelegate(Box));
    // Six pixels more than an entry, 46 in all, leave room for the frame around the edit field.
    Box->setMinimumHeight(kFontItemHeight + 6);
    return Box;
}

namespace {

int DefaultRunModal(TDlgGraphicFont* Dialog)
{
    return Dialog->exec();
}

} // namespace

// Execute ignores the returned code, so a replacement gives its answer by changing the current
// entry of CBSchrift.
int (*TDlgGraphicFont::RunModal)(TDlgGraphicFont* Dialog) = DefaultRunModal;

TDlgGraphicFont::TDlgGraphicFont(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgGraphicFont"));
    setWindowTitle(QStringLiteral("Grafikschrift nicht gefunden!"));
    auto* layout = new QVBoxLayout(this);
    FLSchrift = new QLabel(this);
    layout->addWidget(FLSchrift);
    layout->addWidget(new QLabel(
        QStringLiteral("Diese Grafikschrift wird bei dem Grafiktext\nmit dem folgendem Text verwendet:"), this));
    TBText = new QLineEdit(this);
    TBText->setReadOnly(true);
    layout->addWidget(TBText);
    layout->addWidget(new QLabel(
        QStringLiteral("Wählen Sie die Grafikschrift aus, die alternativ\nverwendet werden soll:"), this));
    CBSchrift = CreateGraphicFontCombo(this);
    layout->addWidget(CBSchrift);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(BtnOK, 0, Qt::AlignRight);
}

TGraphicFont* TDlgGraphicFont::SelectedFont() const
{
    const int i = CBSchrift->currentIndex();
    // A box without a current entry has index -1, which becomes null.
    return i < 0 ? nullptr : static_cast<TGraphicFont*>(CBSchrift->itemData(i, Qt::UserRole).value<void*>());
}

TGraphicFont* TDlgGraphicFont::Execute(const QString& FontName, const QString& Text)
{
    MessageBeep(MB_ICONHAND);
    TDlgGraphicFont dialog(QApplication::activeWindow());
    dialog.FLSchrift->setText(QStringLiteral("Die Grafikschrift \"") + FontName
                              + QStringLiteral("\" konnte auf diesem Rechner nicht gefunden werden!"));
    dialog.TBText->setText(Text);
    // Name and font share an index in this list. addItem stores its second argument under
    // Qt::UserRole, where SelectedFont, the delegate and the closed box look for it.
    TStringList names;
    GraphicsFontsPool().FillStrings(&names);
    for (int32_t i = 0; i < names.Count(); ++i)
        dialog.CBSchrift->addItem(names.Strings(i), QVariant::fromValue(names.Objects(i)));
    if (dialog.CBSchrift->count() > 0)
        dialog.CBSchrift->setCurrentIndex(0);
    // Asked while a layout opens at start, the dialog is the only window: closing it must not end
    // the program.
    const bool quitOnLast = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // OK and the close box alike: the selected entry is the answer.
    RunModal(&dialog);
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLast);
    // Read while the dialog still exists. The result is the pointer taken from the pool's list,
    // not a copy of the font.
    return dialog.SelectedFont();
}
