#include "platform/win/PrivateMessages.h"

#include <utility>

namespace PrivateMsg {

namespace {
THandler& Handler()
{
    static THandler handler;
    return handler;
}
} // namespace

void SetHandler(THandler Value)
{
    Handler() = std::move(Value);
}

void Send(uint32_t Code, void* Page)
{
    // A copy: the handler may replace itself.
    const THandler handler = Handler();
    if (handler)
        handler(Code, Page);
}

} // namespace PrivateMsg
