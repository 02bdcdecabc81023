// libFuzzer harness for a help topic's HTML: the markup model parses it, the paragraph clean-up
// that browse mode runs on every topic works on it, and the written text parses and cleans again.
// Nothing may crash, hang or read beyond the input.
//
// The input is the topic's text in UTF-8.
// Built and run by scripts/fuzz; the replay test runs it over tests/data/fuzz/TopicHtmlFuzz/.

#include "FuzzHarness.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QString>

namespace TopicHtmlFuzz {

int TestOneInput(const uint8_t* Data, size_t Size)
{
    // The control without its engine: only its own document model.
    static TPelHTMLEdit* edit = new TPelHTMLEdit();
    TMarkupDocument* doc = edit->MarkupServices();
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    if (!doc->Parse(html))
        return 0;
    edit->CorrectParaTags();
    const QString once = doc->Serialize();
    if (doc->Parse(once)) {
        edit->CorrectParaTags();
        (void)doc->Serialize();
    }
    return 0;
}

} // namespace TopicHtmlFuzz

QOR_FUZZ_HARNESS(TopicHtmlFuzz)
