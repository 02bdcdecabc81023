/*
 * Reads the button definitions of a help file and finds them by number. TBtnInfos reads the
 * records, a TBtnInfo building at most the one action object its kind calls for, and sorts them
 * for the binary search in GetInfo. AfterLoad is a separate second step that reaches the macro
 * calls. Form popup texts are looked up during reading, so FormPopupTexte has to be filled by
 * then.
 */
#include "viewer/ButtonStuff.h"

#include "foundation/Exceptions.h"
#include "foundation/Filer.h"
#include "viewer/HelpFile.h"
#include "viewer/LinkStuff.h"
#include "viewer/MacroStuff.h"
#include "viewer/PopupStuff.h"

#include <QtCore/QBuffer>

#include <algorithm>

TBtnInfos* BtnInfos = nullptr;

// Defined here because the header merely declares the action classes, and unique_ptr needs their
// complete types to destroy them.
TBtnInfo::TBtnInfo() = default;

TBtnInfo::TBtnInfo(TReader& Reader)
{
    Read(Reader);
}

TBtnInfo::~TBtnInfo() = default;

void TBtnInfo::FreeActionInfo()
{
    FLinkTopic.reset();
    // Borrowed from FormPopupTexte, so it is dropped and not deleted.
    FFormPopup = nullptr;
    FAorKLink.reset();
    FRelTopics.reset();
    FMacroCalls.reset();
}

void TBtnInfo::Read(TReader& Reader)
{
    FreeActionInfo();
    FIntID = Reader.ReadInteger();
    const int32_t kind = Reader.ReadInteger();
    // Tested before the cast, so the switch meets known kinds only. What follows in the record
    // depends on the kind, so after an unknown one the start of the next record could not be
    // found.
    if (kind < bakNone || kind > bakSymbol)
        ThrowStreamReadError();
    FActionKind = TBtnActionKind(kind);
    switch (FActionKind) {
    case bakTopic:
        FLinkTopic = std::make_unique<TLinkTopic>(Reader);
        break;
    case bakFormPopup: {
        // The number is read before the table is tested, so the reader moves past it even without
        // FormPopupTexte.
        const int32_t nr = Reader.ReadInteger();
        FFormPopup = FormPopupTexte ? FormPopupTexte->GetText(nr) : nullptr;
        break;
    }
    case bakTextPopup:
        // The number is not kept, but it has to be consumed for the next record to start at the
        // right place.
        Reader.ReadInteger();
        break;
    case bakKLink:
    case bakALink:
        FAorKLink = std::make_unique<TAorKLink>(Reader, true);
        break;
    case bakRelTopics:
        FRelTopics = std::make_unique<TRelTopicsLink>(Reader, true);
        break;
    case bakMacro:
        FMacroCalls = std::make_unique<TMacroCalls>();
        FMacroCalls->Read(Reader);
        break;
    case bakNone:
    case bakSymbol:
        break;
    }
}

void TBtnInfo::AfterLoad()
{
    if (FMacroCalls)
        FMacroCalls->AfterLoad();
}

void TBtnInfos::Read()
{
    const std::unique_ptr<QBuffer> stream = HelpFile ? HelpFile->GetData(QStringLiteral("Buttons")) : nullptr;
    if (!stream)
        ThrowStreamReadError();
    TReader reader(stream.get(), 2048);
    Read(reader);
}

void TBtnInfos::Read(TReader& Reader)
{
    Clear();
    // A record holds at least its number and kind.
    const int32_t n = ReadLinkCount(Reader, 4);
    for (int32_t i = 0; i < n; ++i)
        FIntIDs.push_back(std::make_unique<TBtnInfo>(Reader));
    // GetInfo relies on this order. Being stable, it lets the first of two equal numbers win: 7,
    // 3, 7 becomes 3, 7, 7, and the 7 found is the one that came first.
    std::stable_sort(FIntIDs.begin(), FIntIDs.end(), [](const auto& a, const auto& b) { return a->IntID() < b->IntID(); });
}

void TBtnInfos::AfterLoad()
{
    for (const auto& info : FIntIDs)
        info->AfterLoad();
}

TBtnInfo* TBtnInfos::GetInfo(int32_t ID) const
{
    // Finds the first number not below ID: with 3 and 7, a search for 5 stops at 7, hence the test
    // for equality.
    const auto it = std::lower_bound(FIntIDs.begin(), FIntIDs.end(), ID,
                                     [](const auto& b, int32_t id) { return b->IntID() < id; });
    return it != FIntIDs.end() && (*it)->IntID() == ID ? it->get() : nullptr;
}

TBtnInfo* TBtnInfos::GetInfo(const QString& TagID) const
{
    bool ok = false;
    // "Btn12" gives 12. "Btn" alone leaves an empty text, which is no number and leads to -1. The
    // first three characters are skipped without being compared.
    const int32_t id = TagID.mid(3).toInt(&ok, 10);
    return GetInfo(ok ? id : -1);
}
