/*
 * Runs the body on its own thread, once per wake, with two flags guarded by FLock that carry the
 * requests from Wake and Terminate.
 */
#include "platform/thread/WorkerThread.h"

TWorkerThread::TWorkerThread(std::function<void()> Body) : FBody(std::move(Body))
{
    FThread = std::thread([this] { Run(); });
}

TWorkerThread::~TWorkerThread()
{
    Terminate();
    if (FThread.joinable())
        FThread.join();
}

void TWorkerThread::Wake()
{
    {
        std::lock_guard lock(FLock);
        FWoken = true;
    }
    FWake.notify_one();
}

void TWorkerThread::Terminate()
{
    {
        std::lock_guard lock(FLock);
        FTerminated = true;
    }
    FWake.notify_one();
}

void TWorkerThread::Run()
{
    for (;;) {
        {
            std::unique_lock lock(FLock);
            FWake.wait(lock, [this] { return FWoken || FTerminated.load(); });
            // Termination wins over a pending wake, whose run is then dropped.
            if (FTerminated.load())
                return;
            // Cleared before the body runs, so a wake arriving meanwhile is kept; several become
            // one run.
            FWoken = false;
        }
        try {
            FBody();
        } catch (...) {
            // A failed run leaves the worker ready for the next wake.
        }
    }
}
