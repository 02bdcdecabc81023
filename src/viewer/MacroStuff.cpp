#include "viewer/MacroStuff.h"

#include "foundation/Filer.h"
#include "viewer/HelpFile.h"

#include <QtCore/QBuffer>

TMacros* Macros = nullptr;
TMacroCalls* NoMacroCalls = nullptr;
TMacroCalls* StartupMacroCalls = nullptr;
std::function<void(TMacroCalls* Calls, TFrmHelpView* Window)> MacroRunner;

void TMacroCalls::ExecMacros(TFrmHelpView* Window)
{
    if (MacroRunner)
        MacroRunner(this, Window);
}
bool ShowMacroWarnings = true;

void TMacroLinks::Read(TReader& Reader)
{
    FMacroIDs.clear();
    const int32_t n = Reader.ReadInteger();
    for (int32_t i = 0; i < n; ++i)
        FMacroIDs.push_back(Reader.ReadInteger());
}

void TMacros::Read()
{
    if (!HelpFile || !HelpFile->GetData(QStringLiteral("Macros")))
        ThrowStreamReadError();
}

TMacroCalls* TMacros::GetMacroCalls(int32_t) const
{
    return NoMacroCalls;
}
