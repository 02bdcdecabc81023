#include "foundation/DesignServices.h"

#include <atomic>

namespace {

// Workers read the current set while the main thread changes the current document.
std::atomic<TDesignServices*> CurrentServices{nullptr};

} // namespace

TDesignServices& ProgramDesignServices()
{
    static TDesignServices services;
    return services;
}

TDesignServices& DesignServices()
{
    TDesignServices* current = CurrentServices.load(std::memory_order_acquire);
    return current ? *current : ProgramDesignServices();
}

void SetCurrentDesignServices(TDesignServices* Services)
{
    CurrentServices.store(Services, std::memory_order_release);
}
