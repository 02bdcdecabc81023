#include "platform/win/SysColors.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

#include <array>
#include <optional>

namespace {

struct SysColorRole
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// Palette role of each system colour index; empty where the index names none.
const std::array<std::optional<SysColorRole>, 31> kRoles = {{
    SysColorRole{Active, QPalette::Button},            // scroll bar
    SysColorRole{Active, QPalette::Dark},              // desktop background
    SysColorRole{Active, QPalette::Highlight},         // active caption
    SysColorRole{Inactive, QPalette::Highlight},       // inactive caption
    SysColorRole{Active, QPalette::Window},            // menu
    SysColorRole{Active, QPalette::Base},              // window
    SysColorRole{Active, QPalette::Shadow},            // window frame
    SysColorRole{Active, QPalette::WindowText},        // menu text
    SysColorRole{Active, QPalette::Text},              // window text
    SysColorRole{Active, QPalette::HighlightedText},   // caption text
    SysColorRole{Active, QPalette::Button},            // active border
    SysColorRole{Inactive, QPalette::Button},          // inactive border
    SysColorRole{Active, QPalette::Dark},              // application work space
    SysColorRole{Active, QPalette::Highlight},         // highlight
    SysColorRole{Active, QPalette::HighlightedText},   // highlight text
    SysColorRole{Active, QPalette::Button},            // button face
    SysColorRole{Active, QPalette::Dark},              // button shadow
    SysColorRole{Disabled, QPalette::Text},            // grey text
    SysColorRole{Active, QPalette::ButtonText},        // button text
    SysColorRole{Inactive, QPalette::HighlightedText}, // inactive caption text
    SysColorRole{Active, QPalette::Light},             // button highlight
    SysColorRole{Active, QPalette::Shadow},            // 3D dark shadow
    SysColorRole{Active, QPalette::Midlight},          // 3D light
    SysColorRole{Active, QPalette::ToolTipText},       // info text
    SysColorRole{Active, QPalette::ToolTipBase},       // info background
    std::nullopt,                                      // (unused index)
    SysColorRole{Active, QPalette::Link},              // hot light
    SysColorRole{Active, QPalette::Highlight},         // gradient active caption
    SysColorRole{Inactive, QPalette::Highlight},       // gradient inactive caption
    SysColorRole{Active, QPalette::Highlight},         // menu highlight
    SysColorRole{Active, QPalette::Window},            // menu bar
}};

} // namespace

TColor ColorToRGB(TColor color)
{
    if (!IsSystemColor(color))
        return color & 0x00FFFFFFu;
    const uint32_t index = color & 0x00FFFFFFu;
    if (index >= kRoles.size() || !kRoles[index])
        return clBlack;
    const QColor c = QGuiApplication::palette().color(kRoles[index]->Group, kRoles[index]->Role);
    return TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
}
