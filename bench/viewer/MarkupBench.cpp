// The HTML control's own document model on the shipped topics and a generated 1 MB topic:
// milliseconds per topic for parsing, taking tables out of paragraphs and serialising, beside
// the browser engine's own load time (only with a display).
#include "platform/html/HtmlView.h"
#include "platform/html/MarkupDocument.h"
#include "viewer/htmledit/PelHTMLEdit.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Milliseconds per run: repeated until 300 ms have passed, at least three times.
double Timed(const std::function<void()>& Setup, const std::function<void()>& Run)
{
    // Two clocks are needed: this one limits the whole effort including Setup, while the one in
    // the loop adds up Run alone. A Run of 200 ms is still repeated three times, though 300 ms
    // have passed after the second.
    QElapsedTimer total;
    total.start();
    qint64 spent = 0;
    int runs = 0;
    while (runs < 3 || total.elapsed() < 300) {
        // An empty function, passed as {}, means that there is nothing to prepare.
        if (Setup)
            Setup();
        QElapsedTimer one;
        one.start();
        Run();
        spent += one.nsecsElapsed();
        ++runs;
    }
    return double(spent) / runs / 1e6;
}

// Adds whole sections until the text has at least Size characters, so the result runs over by part
// of a section and the closing tags.
QString GeneratedTopic(qsizetype Size)
{
    QString html = QStringLiteral("<html><head><style>p.x { color: #333; }</style></head><body>\n");
    for (int i = 0; html.size() < Size; ++i) {
        // arg replaces both %1, so each heading and its link carry the same number.
        html += QStringLiteral("<h2>Abschnitt %1</h2>\n<p class=x>Ein <b>fetter</b> und <font style=\"color: red\">roter</font> "
                               "Text mit <a href=\"topic%1.html\">Verweis</a> &amp; Umlauten \u00e4\u00f6\u00fc.</p>\n")
                    .arg(i);
        // A table inside a paragraph gives CorrectParaTags something to take out; section 0
        // already has one, so even a short text does.
        if (i % 10 == 0)
            html += QStringLiteral("<p class=x>vor<table border=0><tr><td>Zelle</td><td><img src=\"image:a.png\"></td></tr>"
                                   "</table>nach</p>\n");
        if (i % 7 == 0)
            html += QStringLiteral("<ul><li>eins</li><li>zwei</li></ul>\n");
    }
    return html + QStringLiteral("</body></html>\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Both branches must run before QApplication is constructed, since Qt chooses its platform
    // there.
    const bool engine = qEnvironmentVariableIsSet("DISPLAY");
    if (engine)
        HtmlEngine::Prepare({});
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<std::pair<QString, QString>> topics;
    // The folder is found from the path of this source file at build time. If it is not there, the
    // list is empty and only the generated topic is measured.
    const QDir dir(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../help/topics"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            topics.emplace_back(name, QString::fromUtf8(file.readAll()));
    }
    topics.emplace_back(QStringLiteral("generated 1 MB"), GeneratedTopic(1 << 20));

    TPelHTMLEdit edit;
    edit.SetTimeout(60);
    edit.resize(800, 600);
    if (engine)
        edit.show();
    std::printf("%-26s %9s %9s %12s %10s %10s %10s\n", "topic", "chars", "parse ms", "correct ms", "write ms",
                engine ? "engine ms" : "", engine ? "source ms" : "");
    for (const auto& [name, text] : topics) {
        TMarkupDocument doc;
        // Besides the timing, this leaves the parsed topic in doc for Serialize below.
        const double parse = Timed({}, [&] { doc.Parse(text); });
        TMarkupDocument* model = edit.MarkupServices();
        // The correction changes the control's model, so the topic is parsed anew before each run,
        // outside the timing; otherwise later runs would find the tables already taken out.
        const double correct = Timed([&] { model->Parse(text); }, [&] { edit.CorrectParaTags(); });
        const double write = Timed({}, [&] { (void)doc.Serialize(); });
        std::printf("%-26s %9lld %9.3f %12.3f %10.3f", qPrintable(name), static_cast<long long>(text.size()), parse,
                    correct, write);
        if (engine) {
            // The view's own load next to the control's whole source load (model, clean-up and view).
            THtmlView view;
            view.SetTimeout(60);
            view.resize(800, 600);
            view.show();
            // Load and source handle the same text, so the difference between the two columns
            // shows what the control adds to the bare view.
            const double load = Timed({}, [&] { view.LoadSource(text); });
            const double source = Timed({}, [&] { edit.SetSource(text); });
            std::printf(" %10.1f %10.1f", load, source);
        }
        // Ends the row here, as the engine columns may or may not have been printed.
        std::printf("\n");
    }
    return 0;
}
