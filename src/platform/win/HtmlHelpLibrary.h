// The external HTML help library, reached through its HtmlHelpW entry point.
#pragma once

#include <cstdint>

// A window handle of the help library; 0 is no window.
using THelpWindow = std::uintptr_t;

// Stand-in handle for the desktop window as the caller of display requests.
inline constexpr THelpWindow HelpDesktopWindow = 1;

// Command numbers of the HTML help interface.
enum : uint32_t
{
    HH_DISPLAY_TOPIC = 0,
    HH_HELP_CONTEXT = 15,
    HH_CLOSE_ALL = 18,
    HH_ALINK_LOOKUP = 19,
    HH_INITIALIZE = 28,
    HH_UNINITIALIZE = 29
};

// Keyword-link record of HH_ALINK_LOOKUP (64-bit layout); the texts are 8-bit ANSI with a terminating NUL.
struct THHAKLink
{
    int32_t cbStruct;
    int32_t fReserved;
    const char* pszKeywords;
    const char* pszUrl;
    const char* pszMsgText;
    const char* pszMsgTitle;
    const char* pszWindow;
    int32_t fIndexOnFail;
    int32_t fAlignment;
};
static_assert(sizeof(THHAKLink) == 56);

class THtmlHelpLibrary
{
public:
    virtual ~THtmlHelpLibrary() = default;

    // file is UTF-16 with a terminating NUL, or null for none. data is a number or the address of the
    // command's argument (the cookie for HH_INITIALIZE, a THHAKLink for HH_ALINK_LOOKUP).
    // Returns the help window, 0 on failure.
    virtual THelpWindow HtmlHelpW(THelpWindow caller, const char16_t* file, uint32_t command,
                                  uint64_t data) = 0;

    // Brings a window returned by HtmlHelpW to the foreground.
    virtual void SetForegroundWindow(THelpWindow window) = 0;
};
