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
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kFontItemHeight = 40;

uint32_t Argb(const QColor& C)
{
    return C.rgba();
}

// Draws each entry with the font's own picture and name.
class TGraphicFontItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        auto* font = static_cast<TGraphicFont*>(Index.data(Qt::UserRole).value<void*>());
        if (!font) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            return;
        }
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette& pal = Option.palette;
        TGPBitmap bitmap(Option.rect.width(), Option.rect.height(), PixelFormat32bppARGB);
        {
            TMyGraphics g(&bitmap);
            const TGFListItemColors colors{Argb(selected ? pal.highlight().color() : pal.base().color()),
                                           Argb(selected ? pal.highlightedText().color() : pal.text().color())};
            font->DrawListItem(&g, TGPRectF{0, 0, float(Option.rect.width()), float(Option.rect.height())}, colors);
        }
        Painter->drawImage(Option.rect.topLeft(), gdip::ImagePixels(bitmap));
    }

    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), kFontItemHeight};
    }
};

int DefaultRunModal(TDlgGraphicFont* Dialog)
{
    return Dialog->exec();
}

} // namespace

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
    CBSchrift = new QComboBox(this);
    CBSchrift->setItemDelegate(new TGraphicFontItemDelegate(CBSchrift));
    CBSchrift->setMinimumHeight(kFontItemHeight + 6);
    layout->addWidget(CBSchrift);
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(BtnOK, 0, Qt::AlignRight);
}

TGraphicFont* TDlgGraphicFont::SelectedFont() const
{
    const int i = CBSchrift->currentIndex();
    return i < 0 ? nullptr : static_cast<TGraphicFont*>(CBSchrift->itemData(i, Qt::UserRole).value<void*>());
}

TGraphicFont* TDlgGraphicFont::Execute(const QString& FontName, const QString& Text)
{
    MessageBeep(MB_ICONHAND);
    TDlgGraphicFont dialog(QApplication::activeWindow());
    dialog.FLSchrift->setText(QStringLiteral("Die Grafikschrift \"") + FontName
                              + QStringLiteral("\" konnte auf diesem Rechner nicht gefunden werden!"));
    dialog.TBText->setText(Text);
    TStringList names;
    GraphicsFontsPool().FillStrings(&names);
    for (int32_t i = 0; i < names.Count(); ++i)
        dialog.CBSchrift->addItem(names.Strings(i), QVariant::fromValue(names.Objects(i)));
    if (dialog.CBSchrift->count() > 0)
        dialog.CBSchrift->setCurrentIndex(0);
    // OK and the close box alike: the selected entry is the answer.
    RunModal(&dialog);
    return dialog.SelectedFont();
}
