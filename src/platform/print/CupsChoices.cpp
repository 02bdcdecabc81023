#include "platform/print/CupsChoices.h"

#include "platform/LibraryEntry.h"

#include <QtCore/QFile>

#include <cups/cups.h>
#include <cups/ppd.h>


// The driver-description calls are the only way to the driver's own option names and texts.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// The print system's library is opened on the first question: a process that asks none does not
// load it and its network chain.
struct TCupsApi
{
    const char* (*GetPPD2)(http_t*, const char*) = nullptr;
    ppd_file_t* (*OpenFile)(const char*) = nullptr;
    ppd_option_t* (*FindOption)(ppd_file_t*, const char*) = nullptr;
    void (*Close)(ppd_file_t*) = nullptr;
    bool Loaded = false;
};

const TCupsApi& CupsApi()
{
    static const TCupsApi api = [] {
        TCupsApi a;
        if (void* lib = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL))
            a.Loaded = ResolveEntry(lib, "cupsGetPPD2", a.GetPPD2) && ResolveEntry(lib, "ppdOpenFile", a.OpenFile) &&
                       ResolveEntry(lib, "ppdFindOption", a.FindOption) && ResolveEntry(lib, "ppdClose", a.Close);
        return a;
    }();
    return api;
}

} // namespace

TCupsOption CupsOptionChoices(const QString& Queue, const char* Option)
{
    TCupsOption result;
    const TCupsApi& api = CupsApi();
    if (Queue.isEmpty() || !api.Loaded)
        return result;
    const QByteArray queue = Queue.toUtf8();
    const char* file = api.GetPPD2(CUPS_HTTP_DEFAULT, queue.constData());
    if (!file)
        return result;
    const QString fileName = QString::fromLocal8Bit(file);
    if (ppd_file_t* ppd = api.OpenFile(file)) {
        if (ppd_option_t* option = api.FindOption(ppd, Option)) {
            result.Default = QString::fromUtf8(option->defchoice);
            for (int i = 0; i < option->num_choices; ++i) {
                const ppd_choice_t& choice = option->choices[i];
                const QString keyword = QString::fromUtf8(choice.choice);
                // The library hands texts over in UTF-8 whatever the description's encoding.
                const QString text = QString::fromUtf8(choice.text);
                result.Choices.push_back({keyword, text.isEmpty() ? keyword : text});
            }
        }
        api.Close(ppd);
    }
    QFile::remove(fileName);
    return result;
}
