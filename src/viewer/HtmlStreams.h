// The viewer's local URL protocol: "image", "style", "script" and "link" resources of a topic
// are served from the help file through the stream server, each store reading a member once.
#pragma once

#include <QtCore/QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QBuffer;

// Sets Stream to the resource's bytes (owned by the source), or leaves it empty.
using TGetHTMLStream = std::function<void(const QString& Url, QBuffer*& Stream)>;

class THTMLStreamSource
{
public:
    THTMLStreamSource(const QString& Kind, TGetHTMLStream GetStream) : FKind(Kind), FGetStream(std::move(GetStream)) {}
    const QString& Kind() const { return FKind; }
    const TGetHTMLStream& GetStream() const { return FGetStream; }

private:
    QString FKind;
    TGetHTMLStream FGetStream;
};

class THTMLStreamServer
{
public:
    THTMLStreamServer() = default;
    ~THTMLStreamServer();
    THTMLStreamServer(const THTMLStreamServer&) = delete;
    THTMLStreamServer& operator=(const THTMLStreamServer&) = delete;

    // Appends a source and makes the view's scheme Kind ask this server.
    void AddStreamSource(const QString& Kind, TGetHTMLStream GetStream);
    // The first source whose kind begins the URL (with case) gets the name after the kind and
    // the character that follows it; true when it set Stream.
    bool GetStream(const QString& Url, QBuffer*& Stream) const;

private:
    std::vector<std::unique_ptr<THTMLStreamSource>> FStreamSources;
};

// Created on the first call, freed by DoneStreamServer.
THTMLStreamServer* StreamServer();
void DoneStreamServer();

// Reads a member of the help file by the resource name; none when it is missing.
using THelpMemberReader = std::function<std::unique_ptr<QBuffer>(const QString& Name)>;

// Resources by name (case-insensitive); a name is read once, a miss is remembered as such.
class THtmlResourceStore
{
public:
    explicit THtmlResourceStore(THelpMemberReader ReadMember) : FReadMember(std::move(ReadMember)) {}
    ~THtmlResourceStore();
    // The cached stream, or none.
    QBuffer* Get(const QString& Name);
    void Get(const QString& Name, QBuffer*& Stream) { Stream = Get(Name); }

private:
    struct TLess
    {
        bool operator()(const QString& A, const QString& B) const
        {
            return QString::compare(A, B, Qt::CaseInsensitive) < 0;
        }
    };
    THelpMemberReader FReadMember;
    std::map<QString, std::unique_ptr<QBuffer>, TLess> FItems;
};

class TImages : public THtmlResourceStore
{
public:
    // Reads "images\" + name of the help file.
    TImages();
    explicit TImages(THelpMemberReader ReadMember) : THtmlResourceStore(std::move(ReadMember)) {}
    QBuffer* GetImage(const QString& Name) { return Get(Name); }
};

class TScripts : public THtmlResourceStore
{
public:
    TScripts();
    explicit TScripts(THelpMemberReader ReadMember) : THtmlResourceStore(std::move(ReadMember)) {}
    QBuffer* GetScript(const QString& Name) { return Get(Name); }
};

class THTMLStyles : public THtmlResourceStore
{
public:
    THTMLStyles();
    explicit THTMLStyles(THelpMemberReader ReadMember) : THtmlResourceStore(std::move(ReadMember)) {}
    QBuffer* GetStyle(const QString& Name) { return Get(Name); }
};

// The "link" source answers nothing.
class THTMLLinks
{
public:
    void GetStream(const QString&, QBuffer*& Stream) const { Stream = nullptr; }
};

extern TImages* Images;
extern TScripts* Scripts;
extern THTMLStyles* HTMLStyles;
extern THTMLLinks* HTMLLinks;

// Registers the four sources in their order: image, style, script, link.
void RegisterHtmlStreamSources();
