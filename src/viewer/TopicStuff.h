// The topics of a help file: read from "Topics", found by number, context number and name,
// searched by title and text; a topic's HTML is read when first asked for.
#pragma once

#include "foundation/ObjPool.h"
#include "viewer/LinkStuff.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

class TFrmHelpView;
class TMacroCalls;
class TMacroLinks;
class TReader;
class TStrings;
class TWindowClass;

class TTopic : public TLinkBasic
{
public:
    // Number and preset HTML text (the placeholder and the search key).
    TTopic(int32_t ANumber, const QString& AText);
    explicit TTopic(TReader& Reader);
    ~TTopic() override;

    int32_t TopicNr() const { return FIntID; }
    const QString& Caption() const { return FCaption; }
    TWindowClass* WinClass() const { return FWinClass; }
    int32_t WinClassID() const { return FWinClassID; }
    // Loads the topic member when the cached text is empty.
    const QString& HTMLText();
    TMacroCalls* MacrosStart() const { return FMacrosStart; }
    TMacroCalls* MacrosLeave() const { return FMacrosLeave; }
    int32_t MacrosStartID() const { return FMacrosStartID; }
    int32_t MacrosLeaveID() const { return FMacrosLeaveID; }
    const TAorKLinks& AorKLinks() const { return *FAorKLinks; }
    const TRelTopicsLinks& RelTopicsLinks() const { return *FRelTopicsLinks; }
    const TMacroLinks& MacroLinks() const { return *FMacroLinks; }

    // Binds the numbers of its A/K and related-topics links.
    void AfterLoad();
    // The start or leave calls on the window in their macro context; none again afterwards.
    void ExecStartMacros(TFrmHelpView* Sender) const;
    void ExecLeaveMacros(TFrmHelpView* Sender) const;
    bool SearchTitel(const QString& SearchKey, bool Exakt) const;
    bool Search(const QString& SearchKey, bool Exakt);

    // Where topic texts come from; the help file unless replaced.
    using TTextSource = std::function<QString(int32_t TopicNr)>;
    static void SetTextSource(TTextSource Source);
    // The characters of topic texts read from their source that stay cached together.
    static qsizetype CachedTextBudget;

protected:
    void CreateObjects() override;
    void ReadData(TReader& Reader) override;

private:
    friend class TTopics;
    QString FCaption;
    TWindowClass* FWinClass = nullptr;
    int32_t FWinClassID = 0;
    TMacroCalls* FMacrosStart = nullptr;
    TMacroCalls* FMacrosLeave = nullptr;
    int32_t FMacrosStartID = -1;
    int32_t FMacrosLeaveID = -1;
    std::unique_ptr<TAorKLinks> FAorKLinks;
    std::unique_ptr<TRelTopicsLinks> FRelTopicsLinks;
    std::unique_ptr<TMacroLinks> FMacroLinks;
    QString FHTMLText;
    // FHTMLText came from the source and counts in the cache.
    bool FTextCached = false;
    void DropCachedText();
};

// The text outside tags after the body tag, entities decoded; empty without a body tag.
QString TopicBodyText(const QString& Html);

class TTopics
{
public:
    TTopics();
    ~TTopics();

    int32_t Count() const { return FTopics.Count(); }
    TTopic* GetItem(int32_t Index) const { return FTopics.Items(Index); }
    TTopic* DefaultTopic() const { return FDefaultTopic; }

    TTopic* GetTopic(int32_t Number) const;
    TTopic* FindTopic(int32_t Context) const;
    TTopic* FindTopic(const QString& Keyword) const;
    TTopic* GetTopicAndTarget(const QString& Href, QString& Target) const;
    void Search(const QString& SearchKey, bool Exakt, bool Inhalt, TStrings& FoundTopics);

    // Reads "Topics"; EReadError when it is missing or damaged.
    void Read();
    void Clear();
    // How many lookups went to the pools (tests).
    int32_t LookupCount() const { return FLookups; }

private:
    void AddTopic(TTopic* Topic);
    void AfterLoad();

    TObjPool<TTopic> FTopics;
    TObjPool<TTopic> FContext;
    TObjPool<TTopic> FNames;
    std::unique_ptr<TTopic> FKey;
    TTopic* FDefaultTopic = nullptr;
    mutable int32_t FLookups = 0;
};

extern TTopics* Topics;
extern TTopic* NoTopic;
