// The macro lists of a help file: calls with their parameter values, read from "Macros" (or
// from macro text), bound to topics and keywords after loading and run on a help window.
#pragma once

#include "viewer/MacroTypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TFrmHelpView;
class TKeyword;
class TReader;
class TWriter;

// A keyword list of a macro parameter: (main, sub) numbers as read, resolved after the keyword
// lists are loaded.
class TMacroKeywords
{
public:
    explicit TMacroKeywords(bool AALinks) : FALinks(AALinks) {}
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;
    void AfterLoad();
    bool ALinks() const { return FALinks; }
    const std::vector<std::pair<int32_t, int32_t>>& KeywordIDs() const { return FKeywordIDs; }
    const std::vector<TKeyword*>& Keywords() const { return FKeywords; }
    // The full names joined by "; ".
    QString DispText() const;

private:
    bool FALinks;
    std::vector<std::pair<int32_t, int32_t>> FKeywordIDs;
    std::vector<TKeyword*> FKeywords;
};

class TMacroCall
{
public:
    explicit TMacroCall(const TMacroInfo* AMacroInfo);
    // Reads a call record; nested lists at Depth + 1.
    TMacroCall(TReader& Reader, int32_t Depth);

    const TMacroInfo* MacroInfo() const { return FMacroInfo; }
    const TMacroParams& ParamValues() const { return FParamValues; }
    TMacroParams& ParamValues() { return FParamValues; }
    void AfterLoad();
    bool ExecMacro(TFrmHelpView* Sender) const;
    QString GetDispText() const;
    void WriteData(TWriter& Writer) const;

private:
    void ReadData(TReader& Reader, int32_t Depth);
    const TMacroInfo* FMacroInfo;
    TMacroParams FParamValues;
};

enum TMacroContext : uint8_t
{
    mcNone = 0,
    mcTopicStart = 3,
    mcTopicLeave = 4
};

class TMacroCalls
{
public:
    TMacroCalls() = default;
    explicit TMacroCalls(const QString& Macros);
    virtual ~TMacroCalls();
    TMacroCalls(const TMacroCalls&) = delete;
    TMacroCalls& operator=(const TMacroCalls&) = delete;

    int32_t IntID() const { return FIntID; }
    void SetIntID(int32_t Value) { FIntID = Value; }
    // Clears the calls and reads a list record; nesting deeper than MaxReadDepth is a read error.
    virtual void Read(TReader& Reader, int32_t Depth = 0);
    virtual void Write(TWriter& Writer) const;
    void AfterLoad();
    // Runs every call on the window; false when one of them failed.
    bool ExecMacros(TFrmHelpView* Sender) const;
    // The calls' display texts joined by "; ".
    QString GetDispText() const;
    bool IsEmpty() const { return FCalls.empty(); }
    int32_t Count() const { return int32_t(FCalls.size()); }
    const TMacroCall& Call(int32_t Index) const { return *FCalls.at(size_t(Index)); }
    // Clears the list and adds one call per piece of the macro text; EConvertError on a piece
    // that is no call of a known macro with fitting values.
    void AddCalls(const QString& Text);
    void AddCall(const QString& Text);
    void AddCall(std::unique_ptr<TMacroCall> Call);

    static constexpr int32_t MaxReadDepth = 32;
    static constexpr int32_t MaxRunDepth = 16;

protected:
    int32_t FIntID = -1;
    std::vector<std::unique_ptr<TMacroCall>> FCalls;
};

// The pieces of a macro text: ":" and ";" outside parentheses separate them.
QStringList SplitMacroText(const QString& Text);

// A list reached from a topic through its link marker; its record carries one more Integer.
class TMacroLink : public TMacroCalls
{
public:
    void Read(TReader& Reader, int32_t Depth = 0) override;
    void Write(TWriter& Writer) const override;
    QString Href() const;
};

// The macro lists a topic links to.
class TMacroLinks
{
public:
    // Count and list numbers; each number becomes its list (NoMacroCalls when none has it).
    void Read(TReader& Reader);
    const std::vector<int32_t>& MacroIDs() const { return FMacroIDs; }
    TMacroCalls* FindLink(int32_t IntID) const;

private:
    std::vector<int32_t> FMacroIDs;
    std::vector<TMacroCalls*> FIntIDs; // sorted by number
};

class TMacros
{
public:
    TMacros();
    ~TMacros();

    // Reads "Macros"; EReadError when it is missing or damaged.
    void Read();
    void Read(TReader& Reader);
    // Binds topic numbers and keyword lists; after "Topics", "Keywords" and "ALinks".
    void AfterLoad();
    void Clear();
    // NoMacroCalls below 0; else as GetMacro.
    TMacroCalls* GetMacroCalls(int32_t MacroID) const;
    // The list of that number, or NoMacroCalls.
    TMacroCalls* GetMacro(int32_t MacroID) const;
    // Runs the list whose number is the text; true when there was one.
    bool ExecMacro(TFrmHelpView* Sender, const QString& MacroID) const;
    int32_t Count() const { return int32_t(FMacroCalls.size()); }
    // The lists as a help file stores them, with the start-up list's number.
    static void Write(TWriter& Writer, const std::vector<const TMacroCalls*>& Lists, int32_t StartupID);

private:
    std::vector<std::unique_ptr<TMacroCalls>> FMacroCalls; // sorted by number
};

extern TMacros* Macros;
extern TMacroCalls* NoMacroCalls;
// The help file's start-up calls; run once, at the first topic shown in any window.
extern TMacroCalls* StartupMacroCalls;
extern TMacroContext MacroContext;
// A handler of the current run created or destroyed a user button.
extern bool MacroBtnsChanged;
// Macro errors are shown; on at start.
extern bool ShowMacroWarnings;
// Sees every outermost run of macro calls when set (tests).
extern std::function<void(const TMacroCalls* Calls, TFrmHelpView* Window)> MacroRunner;
// Rebuilds the window's user-button row after a run that changed buttons; none does nothing.
extern std::function<void(TFrmHelpView* Window)> RecreateMacroBtns;
// How deep runs are nested right now.
int32_t MacroRunDepth();
