/*
 * Answers requests for image, style, script and link URLs from the help file. A request enters the
 * handler that AddStreamSource set for its scheme, passes through GetStream to the matching source
 * and ends in one of the global stores, which keeps each buffer it has read. The handlers hold the
 * server's address, so the server removes them when it is destroyed.
 */
#include "viewer/HtmlStreams.h"

#include "platform/html/HtmlView.h"
#include "viewer/HelpFile.h"

#include <QtCore/QBuffer>

TImages* Images = nullptr;
TScripts* Scripts = nullptr;
THTMLStyles* HTMLStyles = nullptr;
THTMLLinks* HTMLLinks = nullptr;

namespace {

std::unique_ptr<THTMLStreamServer> TheStreamServer;

THelpMemberReader HelpFileReader(std::unique_ptr<QBuffer> (THelpFile::*Get)(const QString&) const)
{
    // HelpFile is looked up at each read, so a store can be built before a help file is open. A
    // name asked for during that time is remembered as a miss, however.
    return [Get](const QString& Name) { return HelpFile ? (HelpFile->*Get)(Name) : std::unique_ptr<QBuffer>(); };
}

} // namespace

THTMLStreamServer::~THTMLStreamServer()
{
    for (const auto& source : FStreamSources)
        SetHtmlSchemeHandler(source->Kind(), {});
}

void THTMLStreamServer::AddStreamSource(const QString& Kind, TGetHTMLStream GetStream)
{
    FStreamSources.push_back(std::make_unique<THTMLStreamSource>(Kind, std::move(GetStream)));
    SetHtmlSchemeHandler(Kind, [this](const std::shared_ptr<THtmlRequest>& Request) {
        QBuffer* stream = nullptr;
        // The resource is asked for by its decoded name ("image:Über Bild.png", not "%C3%9Cber%20Bild.png").
        // A miss breaks the resource; nothing falls back to another handler.
        const QUrl& url = Request->Url();
        // QUrl gives the scheme in lower case and GetStream compares with case, so a Kind has to
        // be registered in lower case.
        if (this->GetStream(url.scheme() + QLatin1Char(':') + url.path(QUrl::FullyDecoded), stream) && stream)
            Request->Answer(stream->data());
        else
            Request->Fail();
    });
}

bool THTMLStreamServer::GetStream(const QString& Url, QBuffer*& Stream) const
{
    for (const auto& source : FStreamSources) {
        if (!Url.startsWith(source->Kind(), Qt::CaseSensitive))
            continue;
        // The first matching source decides; when it has nothing, later ones are not asked. For
        // "image:a.png" the kind has 5 characters, so the name starts at index 6 and is "a.png".
        Stream = nullptr;
        if (source->GetStream())
            source->GetStream()(Url.mid(source->Kind().size() + 1), Stream);
        return Stream != nullptr;
    }
    return false;
}

THTMLStreamServer* StreamServer()
{
    if (!TheStreamServer)
        TheStreamServer = std::make_unique<THTMLStreamServer>();
    return TheStreamServer.get();
}

void DoneStreamServer()
{
    TheStreamServer.reset();
}

THtmlResourceStore::~THtmlResourceStore() = default;

QBuffer* THtmlResourceStore::Get(const QString& Name)
{
    auto found = FItems.find(Name);
    if (found == FItems.end())
        found = FItems.emplace(Name, FReadMember ? FReadMember(Name) : nullptr).first;
    // The buffer stays owned by the store, and the pointer is valid as long as the store lives.
    return found->second.get();
}

TImages::TImages() : THtmlResourceStore(HelpFileReader(&THelpFile::GetImage)) {}
TScripts::TScripts() : THtmlResourceStore(HelpFileReader(&THelpFile::GetScript)) {}
THTMLStyles::THTMLStyles() : THtmlResourceStore(HelpFileReader(&THelpFile::GetStyle)) {}

void RegisterHtmlStreamSources()
{
    // The old server's destructor clears the handlers by kind, so it has to run before the new
    // server registers the same kinds.
    DoneStreamServer(); // a second main form starts afresh
    THTMLStreamServer* server = StreamServer();
    server->AddStreamSource(QStringLiteral("image"), [](const QString& Url, QBuffer*& Stream) {
        Stream = Images ? Images->GetImage(Url) : nullptr;
    });
    server->AddStreamSource(QStringLiteral("style"), [](const QString& Url, QBuffer*& Stream) {
        Stream = HTMLStyles ? HTMLStyles->GetStyle(Url) : nullptr;
    });
    server->AddStreamSource(QStringLiteral("script"), [](const QString& Url, QBuffer*& Stream) {
        Stream = Scripts ? Scripts->GetScript(Url) : nullptr;
    });
    server->AddStreamSource(QStringLiteral("link"), [](const QString& Url, QBuffer*& Stream) {
        if (HTMLLinks)
            HTMLLinks->GetStream(Url, Stream);
    });
}
