/*
 * Draws the entries of a font list and selects a family in it. The item's object must hold the
 * TFontClass, as FillFontList stores it; the icon comes from it, and the face from FirstFontStyle.
 * SelectFontListName gives a name it adds the same kind of object, so that the entry draws like
 * the others.
 */
#include "properties/FontListDraw.h"

#include "foundation/Basics.h"
#include "foundation/widgets/DataComboBox.h"
#include "platform/win/Canvas.h"
#include "platform/win/OwnerDraw.h"
#include "properties/FontDatabase.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <array>

namespace {

// Size of a list name and of the parenthesised name, in pixels at 96 dpi.
constexpr int32_t NamePixels = 19;
constexpr int32_t SmallPixels = 14;

// Bit 0 of Style is bold and bit 1 italic, so 3 sets both.
QFont ListFont(const QString& Family, int32_t Style, int32_t Pixels)
{
    QFont f(Family);
    f.setPixelSize(ScaleDpi(Pixels));
    f.setBold(Style & 1);
    f.setItalic(Style & 2);
    return f;
}

void DrawName(QPainter* P, const QString& Text, const QFont& Font, const QRect& Rect)
{
    P->setFont(Font);
    const QString shown = QFontMetrics(Font).elidedText(Text, Qt::ElideRight, Rect.width());
    P->drawText(Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace

QPixmap FontClassIcon(TFontClass Class)
{
    // Both tables are indexed by the ordinal of the class and must keep the order of the enum.
    static const std::array<const char*, 7> Letters = {"?", "R", "S", "M", "C", "D", "\u03A3"};
    static const std::array<QRgb, 7> Colors = {0xFF808080, 0xFF8B4513, 0xFF1E64C8, 0xFF2E8B57,
                                               0xFFB03090, 0xFFD2691E, 0xFF6A3CBE};
    // A number outside the enum gets the icon of ordinal 0 and does not run past the tables.
    const int32_t index = Class >= fcDontCare && Class <= fcSymbol ? Class : 0;
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgba(Colors[size_t(index)]));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f(index == fcRoman ? QStringLiteral("Times New Roman") : QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    f.setItalic(index == fcScript);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromUtf8(Letters[size_t(index)]));
    return pm;
}

void DrawFontListItem(TMyComboBox* Box, int32_t Index, const QRect& ItemRect, const QRect& TextRect,
                      int32_t TopLimit)
{
    TCanvas* canvas = Box->Canvas();
    QPainter* p = canvas->Handle();
    // Filled before the index is checked, so that an entry without an item still gets its
    // background.
    p->fillRect(ItemRect, ColorOf(canvas->BrushColor));
    if (Index < 0 || Index >= Box->Items().Count())
        return;
    const QString name = Box->Items().Strings(Index);
    const auto cls = TFontClass(reinterpret_cast<intptr_t>(Box->Items().Objects(Index)));
    // The icon stays 16 pixels high at any dpi; in an entry 24 high it starts 4 below the top.
    p->drawPixmap(ItemRect.left() + ScaleDpi(2), ItemRect.top() + (ItemRect.height() - 16) / 2,
                  FontClassIcon(cls));
    p->setPen(ColorOf(canvas->Font.Color));

    const QString fallback = QStringLiteral("Arial");
    // A symbol face shows signs in place of letters, so it is treated like a family without styles
    // and its name is written in Arial alone.
    const int32_t style = cls == fcSymbol ? -1 : FirstFontStyle(name);
    if (style < 0) {
        DrawName(p, name, ListFont(fallback, 0, NamePixels), TextRect);
        return;
    }
    const QFont own = ListFont(name, style, NamePixels);
    DrawName(p, name, own, TextRect);

    const QFontMetrics fm(own);
    const int32_t top = (TextRect.height() - fm.height()) / 2;
    // An area 20 high and a face 26 high give a top of -3. With a TopLimit of -2 the second name
    // follows, while a top of -2 would end here.
    if (top >= TopLimit && cls != fcScript && cls != fcDecorative)
        return;
    QRect rest = TextRect;
    if (top > 0)
        rest.setLeft(rest.left() + std::min(fm.horizontalAdvance(name), TextRect.width()) + 4);
    if (rest.width() > 30)
        DrawName(p, QLatin1Char('(') + name + QLatin1Char(')'), ListFont(fallback, 0, SmallPixels), rest);
}

void SelectFontListName(TMyComboBox* Box, const QString& Name)
{
    TMyComboBoxStrings& items = Box->Items();
    // A name not listed goes before the first entry that does not sort before it: Georgia enters
    // Arial, Courier, Verdana at 2. This relies on the list being in alphabetical order. An empty
    // name that is not listed leaves -1, which selects nothing.
    int32_t index = items.IndexOf(Name);
    if (index < 0 && !Name.isEmpty()) {
        index = 0;
        while (index < items.Count() && items.Strings(index).compare(Name, Qt::CaseInsensitive) < 0)
            ++index;
        items.InsertObject(index, Name, reinterpret_cast<void*>(intptr_t(FontDatabase().FontClass(Name))));
    }
    Box->SetItemIndex(index);
}
