/*
 * Reads and writes Boolean options below one base key through a single store object that exists
 * between InitRegStuff and DoneRegStuff. Outside that span a read gives its Default and a write is
 * dropped.
 */
#include "foundation/RegStuff.h"

#include "platform/win/Folders.h"
#include "platform/win/RegistryStore.h"


#include <memory>

QString ProgramFilesDir;
const QString ProgramBaseKey = QStringLiteral("Software\\Tarnholm\\Vyb");

namespace {

std::unique_ptr<TRegistryStore>& Store()
{
    // Built at the first call, so it doesn't depend on the initialisation order of other globals.
    static std::unique_ptr<TRegistryStore> store;
    return store;
}

QString KeyOf(const QString& SubKey)
{
    return ProgramBaseKey + QLatin1Char('\\') + SubKey;
}

} // namespace

void InitRegStuff()
{
    ProgramFilesDir = SpecialFolderPath(CSIDL_PROGRAM_FILES);
    Store() = std::make_unique<TRegistryStore>();
}

void DoneRegStuff()
{
    Store().reset();
}

bool RegReadBool(const QString& SubKey, const QString& Name, bool Default)
{
    if (!Store())
        return Default;
    return Store()->ReadBool(KeyOf(SubKey), Name, Default);
}

void RegWriteBool(const QString& SubKey, const QString& Name, bool Value)
{
    if (Store())
        Store()->WriteBool(KeyOf(SubKey), Name, Value);
}
