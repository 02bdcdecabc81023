// The macro lists of a help file, as far as the start-up needs them: the placeholder for no
// macro, the numbers of a topic's macro links and the member "Macros" that must be present.
#pragma once

#include <cstdint>
#include <vector>

class TFrmHelpView;
class TReader;

class TMacroCalls
{
public:
    int32_t IntID() const { return FIntID; }
    bool IsEmpty() const { return true; }
    // Runs the calls on the window; no list holds calls yet.
    void ExecMacros(TFrmHelpView*) const {}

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
// Macro errors are shown; on at start.
extern bool ShowMacroWarnings;
