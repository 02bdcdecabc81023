#include "viewer/Navigation.h"

#include "viewer/HelpViewFrm.h"
#include "viewer/HelpViewServices.h"
#include "viewer/Main.h"

void TNavHistory::AddTopic(TTopic* Topic)
{
    ++FIndex;
    if (FIndex >= int32_t(FHistory.size()))
        FHistory.resize(FHistory.size() + 8, nullptr);
    FHistory[size_t(FIndex)] = Topic;
    FCount = FIndex + 1;
}

TTopic* TNavHistory::PrevTopic()
{
    if (FIndex < 1)
        return nullptr;
    --FIndex;
    return FHistory[size_t(FIndex)];
}

TTopic* TNavHistory::NextTopic()
{
    if (FIndex >= FCount - 1)
        return nullptr;
    ++FIndex;
    return FHistory[size_t(FIndex)];
}

TTopic* TNavHistory::CurrentTopic() const
{
    return Item(FIndex);
}

namespace {

void ShowWithoutAdding(TTopic* Topic)
{
    if (Topic && FrmMain)
        FrmMain->ShowTopic(Topic, false);
}

} // namespace

void InstallNavigation(THelpViewServices& Services)
{
    Services.AddHistory = [](TFrmHelpView* Window, TTopic* Topic) { Window->NavHistory()->AddTopic(Topic); };
    Services.CanGoBack = [](TFrmHelpView* Window) { return Window->NavHistory()->CanDoPrev(); };
    Services.CanGoForward = [](TFrmHelpView* Window) { return Window->NavHistory()->CanDoNext(); };
    Services.GoBack = [](TFrmHelpView* Window) {
        ShowWithoutAdding(Window->NavHistory()->PrevTopic());
        Window->UpdateHistoryActions();
    };
    Services.GoForward = [](TFrmHelpView* Window) {
        ShowWithoutAdding(Window->NavHistory()->NextTopic());
        Window->UpdateHistoryActions();
    };
}
