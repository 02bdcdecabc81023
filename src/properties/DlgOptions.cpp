/*
 * Keeps the installed auto-update source in one function-local static and asks it again on each
 * call.
 */
#include "properties/DlgOptions.h"

namespace {
std::function<bool()>& AutoUpdateSource()
{
    static std::function<bool()> source;
    return source;
}
} // namespace

bool DlgAutoUpdate()
{
    return AutoUpdateSource() && AutoUpdateSource()();
}

void SetDlgAutoUpdateSource(std::function<bool()> Source)
{
    AutoUpdateSource() = std::move(Source);
}
