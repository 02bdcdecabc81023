#include "platform/print/CupsChoices.h"

#include <QtCore/QFile>

#include <cups/cups.h>
#include <cups/ppd.h>

// The driver-description calls are the only way to the driver's own option names and texts.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

TCupsOption CupsOptionChoices(const QString& Queue, const char* Option)
{
    TCupsOption result;
    if (Queue.isEmpty())
        return result;
    const QByteArray queue = Queue.toUtf8();
    const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.constData());
    if (!file)
        return result;
    const QString fileName = QString::fromLocal8Bit(file);
    if (ppd_file_t* ppd = ppdOpenFile(file)) {
        if (ppd_option_t* option = ppdFindOption(ppd, Option)) {
            result.Default = QString::fromUtf8(option->defchoice);
            for (int i = 0; i < option->num_choices; ++i) {
                const ppd_choice_t& choice = option->choices[i];
                const QString keyword = QString::fromUtf8(choice.choice);
                // The library hands texts over in UTF-8 whatever the description's encoding.
                const QString text = QString::fromUtf8(choice.text);
                result.Choices.push_back({keyword, text.isEmpty() ? keyword : text});
            }
        }
        ppdClose(ppd);
    }
    QFile::remove(fileName);
    return result;
}
