// What the buttons of topics do: definitions by number from "Buttons", found by the element id
// "Btn" + number.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TAorKLink;
class TFormPopupText;
class TLinkTopic;
class TMacroCalls;
class TReader;
class TRelTopicsLink;

enum TBtnActionKind : int32_t
{
    bakNone,
    bakTopic,
    bakFormPopup,
    bakTextPopup,
    bakKLink,
    bakALink,
    bakRelTopics,
    bakMacro,
    bakSymbol
};

class TBtnInfo
{
public:
    TBtnInfo();
    explicit TBtnInfo(TReader& Reader);
    ~TBtnInfo();
    TBtnInfo(const TBtnInfo&) = delete;
    TBtnInfo& operator=(const TBtnInfo&) = delete;

    // A kind outside the known ones is a read error.
    void Read(TReader& Reader);
    void AfterLoad();

    int32_t IntID() const { return FIntID; }
    TBtnActionKind ActionKind() const { return FActionKind; }
    // The action object of its own kind only; none otherwise.
    TLinkTopic* LinkTopic() const { return FActionKind == bakTopic ? FLinkTopic.get() : nullptr; }
    TFormPopupText* FormPopup() const { return FActionKind == bakFormPopup ? FFormPopup : nullptr; }
    TAorKLink* AorKLink() const
    {
        return FActionKind == bakKLink || FActionKind == bakALink ? FAorKLink.get() : nullptr;
    }
    TRelTopicsLink* RelTopics() const { return FActionKind == bakRelTopics ? FRelTopics.get() : nullptr; }
    TMacroCalls* MacroCalls() const { return FActionKind == bakMacro ? FMacroCalls.get() : nullptr; }

private:
    void FreeActionInfo();
    int32_t FIntID = -1;
    TBtnActionKind FActionKind = bakNone;
    std::unique_ptr<TLinkTopic> FLinkTopic;
    TFormPopupText* FFormPopup = nullptr;
    std::unique_ptr<TAorKLink> FAorKLink;
    std::unique_ptr<TRelTopicsLink> FRelTopics;
    std::unique_ptr<TMacroCalls> FMacroCalls;
};

class TBtnInfos
{
public:
    // Reads "Buttons"; a read error when it is missing or damaged.
    void Read();
    void Read(TReader& Reader);
    void AfterLoad();
    void Clear() { FIntIDs.clear(); }
    int32_t Count() const { return int32_t(FIntIDs.size()); }
    TBtnInfo* GetInfo(int32_t ID) const;
    // The number is TagID from its fourth character on (-1 when that is no number).
    TBtnInfo* GetInfo(const QString& TagID) const;

private:
    std::vector<std::unique_ptr<TBtnInfo>> FIntIDs; // sorted by number
};

extern TBtnInfos* BtnInfos;
