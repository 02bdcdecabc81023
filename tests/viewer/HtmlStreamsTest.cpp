/*
 * Sends URLs through a THTMLStreamServer and checks which help file member is read for each. The
 * server picks a source by the start of the URL, the source passes the rest to its store, and the
 * store fetches the member through a reader made by TCountingFile. The reader logs each request in
 * Asked, which is how reads and cache hits are told apart. The stores live through the whole test,
 * so the later checks depend on what the table has already loaded.
 */
#include "ViewerSupport.h"

#include "viewer/HtmlStreams.h"

#include <QtCore/QBuffer>

namespace {

// A help file that counts the members asked for; "Missing.png" is not there, "Empty.css" has no bytes.
struct TCountingFile
{
    QStringList Asked;
    // The returned function keeps a pointer to this object, so the TCountingFile must outlive the
    // stores that use it. The request is logged before the name is looked at, so a miss counts as
    // a read too.
    THelpMemberReader Reader(const QString& Folder)
    {
        return [this, Folder](const QString& Name) -> std::unique_ptr<QBuffer> {
            Asked << Folder + Name;
            if (Name == u"Missing.png")
                return nullptr;
            auto buffer = std::make_unique<QBuffer>();
            // The content is the member's own full name, which lets the caller see from the bytes
            // which member was delivered.
            buffer->setData(Name == u"Empty.css" ? QByteArray() : (Folder + Name).toUtf8());
            return buffer;
        };
    }
};

TEST(HtmlStreams, UrlsReachTheirStoresByPlainPrefix)
{
    TCountingFile file;
    TImages images(file.Reader(QStringLiteral("images\\")));
    THTMLStyles styles(file.Reader(QStringLiteral("styles\\")));
    TScripts scripts(file.Reader(QStringLiteral("scripts\\")));
    THTMLLinks links;
    THTMLStreamServer server;
    server.AddStreamSource(QStringLiteral("image"), [&](const QString& Url, QBuffer*& S) { images.Get(Url, S); });
    server.AddStreamSource(QStringLiteral("style"), [&](const QString& Url, QBuffer*& S) { styles.Get(Url, S); });
    server.AddStreamSource(QStringLiteral("script"), [&](const QString& Url, QBuffer*& S) { scripts.Get(Url, S); });
    server.AddStreamSource(QStringLiteral("link"), [&](const QString& Url, QBuffer*& S) { links.GetStream(Url, S); });

    struct Case
    {
        const char* Url;
        const char* Member; // read from the file, or nullptr when none is asked for
        bool Found;
    };
    // The prefix is compared with case, so "Style:" finds no source. "images:x.png" starts with
    // "image"; that word and one more character are cut off, which leaves ":x.png" as the name.
    // "%20" is passed on undecoded.
    const Case cases[] = {
        {"image:NotePin.png", "images\\NotePin.png", true},
        {"style:Main.css", "styles\\Main.css", true},
        {"Style:Main.css", nullptr, false},
        {"image:a%20b.png", "images\\a%20b.png", true},
        {"images:x.png", "images\\:x.png", true},
        {"script:run.js", "scripts\\run.js", true},
        {"image:Missing.png", "images\\Missing.png", false},
        {"link:topic12", nullptr, false},
        {"other:x", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        // Cleared for each case, so that Asked holds only the reads this URL caused.
        file.Asked.clear();
        QBuffer* stream = nullptr;
        EXPECT_EQ(server.GetStream(QLatin1String(c.Url), stream), c.Found);
        EXPECT_EQ(stream != nullptr, c.Found);
        EXPECT_EQ(file.Asked, c.Member ? QStringList{QLatin1String(c.Member)} : QStringList());
        if (stream) {
            EXPECT_EQ(stream->data(), QByteArray(c.Member));
        }
    }

    // Read once, misses remembered, names without regard to case.
    file.Asked.clear();
    QBuffer* stream = nullptr;
    // Both names were asked for in the table above, one found and one missed, so none of these
    // four calls may reach the reader.
    for (const char* url : {"image:NotePin.png", "image:notepin.PNG", "image:Missing.png", "image:Missing.png"})
        server.GetStream(QLatin1String(url), stream);
    EXPECT_TRUE(file.Asked.isEmpty()) << file.Asked.join(u' ').toStdString();

    // A member without bytes is still a member: the call succeeds and gives a stream of size 0,
    // unlike a missing one, which gives no stream.
    EXPECT_TRUE(server.GetStream(QStringLiteral("style:Empty.css"), stream));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->size(), 0);
}

} // namespace
