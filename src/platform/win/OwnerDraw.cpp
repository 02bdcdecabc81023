/*
 * Translates Windows-style colour values and text flags into their Qt counterparts. ColorOf()
 * either looks a system index up in the palette or unpacks the colour bytes, and DrawTextFlags()
 * builds one Qt flag word and paints with it.
 */
#include "platform/win/OwnerDraw.h"

#include <QtGui/QColor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPalette>

namespace {

// Sets group as well as returning the role: index 17 alone takes the disabled group. An index not
// listed falls back to the window text role.
QPalette::ColorRole SystemRole(uint32_t index, QPalette::ColorGroup& group)
{
    group = QPalette::Active;
    switch (index) {
    case 4:  // menu
    case 15: // button face
    case 30: // menu bar
        return QPalette::Button;
    case 5: // window
        return QPalette::Base;
    case 7:  // menu text
    case 18: // button text
        return QPalette::ButtonText;
    case 13: // highlight
    case 29: // menu highlight
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16:
        return QPalette::Mid;
    case 17:
        group = QPalette::Disabled;
        return QPalette::Text;
    case 20:
        return QPalette::Light;
    case 21:
        return QPalette::Shadow;
    case 22:
        return QPalette::Midlight;
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    case 26:
        return QPalette::Link;
    default:
        return QPalette::WindowText;
    }
}

} // namespace

QColor ColorOf(TColor color)
{
    if (IsSystemColor(color)) {
        // Without an application object a default palette serves.
        const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette();
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = SystemRole(color & 0xFFu, group);
        return palette.color(group, role);
    }
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void DrawTextFlags(QPainter* painter, const QString& text, const QRect& rect, uint32_t flags)
{
    if (!painter)
        return;
    int qtFlags = 0;
    // Centring wins when both the centre and right bits are set.
    if (flags & DT_CENTER)
        qtFlags |= Qt::AlignHCenter;
    else if (flags & DT_RIGHT)
        qtFlags |= Qt::AlignRight;
    else
        qtFlags |= Qt::AlignLeft;
    // Vertical centring and bottom alignment count only for single-line text; other text starts at
    // the top. Single line also overrides word break.
    const bool single = flags & DT_SINGLELINE;
    if (single && (flags & DT_VCENTER))
        qtFlags |= Qt::AlignVCenter;
    else if (single && (flags & DT_BOTTOM))
        qtFlags |= Qt::AlignBottom;
    else
        qtFlags |= Qt::AlignTop;
    if (single)
        qtFlags |= Qt::TextSingleLine;
    else if (flags & DT_WORDBREAK)
        qtFlags |= Qt::TextWordWrap;
    if (flags & DT_EXPANDTABS)
        qtFlags |= Qt::TextExpandTabs;
    // Accelerator handling is the default, so a caller with literal "&" in its text must pass
    // DT_NOPREFIX, which also makes DT_HIDEPREFIX ineffective.
    if (!(flags & DT_NOPREFIX))
        qtFlags |= (flags & DT_HIDEPREFIX) ? Qt::TextHideMnemonic : Qt::TextShowMnemonic;
    if (flags & DT_NOCLIP)
        qtFlags |= Qt::TextDontClip;

    QString shown = text;
    // The text is shortened to the rectangle's width before drawing, since drawText adds no
    // ellipsis itself.
    if (flags & DT_END_ELLIPSIS)
        shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width(), qtFlags);
    // Saving and restoring keeps the clip from outlasting the call. Intersecting can only narrow a
    // clip the caller has already set.
    painter->save();
    if (!(flags & DT_NOCLIP))
        painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawText(rect, qtFlags, shown);
    painter->restore();
}
