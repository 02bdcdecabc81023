// The macro lists of a help file, as far as the start-up needs them: the placeholder for no
// macro, the numbers of a topic's macro links and the member "Macros" that must be present.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TFrmHelpView;
class TReader;

class TMacroCalls
{
public:
    int32_t IntID() const { return FIntID; }
    bool IsEmpty() const { return true; }
    // Runs the calls on the window (through MacroRunner while one is set; no list holds calls yet).
    void ExecMacros(TFrmHelpView* Window);

private:
    int32_t FIntID = -1;
};

// The macro-link numbers of one topic.
class TMacroLinks
{
public:
    void Read(TReader& Reader);
    const std::vector<int32_t>& MacroIDs() const { return FMacroIDs; }

private:
    std::vector<int32_t> FMacroIDs;
};

class TMacros
{
public:
    // Requires the member "Macros"; EReadError when it is missing.
    void Read();
    void AfterLoad() {}
    // No list is known yet: every number gives NoMacroCalls.
    TMacroCalls* GetMacroCalls(int32_t MacroID) const;
};

extern TMacros* Macros;
extern TMacroCalls* NoMacroCalls;
// The help file's start-up calls; run once, at the first topic shown in any window.
extern TMacroCalls* StartupMacroCalls;
// Sees every run of macro calls when set.
extern std::function<void(TMacroCalls* Calls, TFrmHelpView* Window)> MacroRunner;
// Macro errors are shown; on at start.
extern bool ShowMacroWarnings;
