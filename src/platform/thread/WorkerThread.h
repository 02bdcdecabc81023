// A background thread that sleeps until it is woken, runs its body, and sleeps again.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TWorkerThread
{
public:
    // Body runs on the worker after each wake; it should return soon once Terminated() is true.
    explicit TWorkerThread(std::function<void()> Body);
    // Terminates and waits for the body to return.
    ~TWorkerThread();
    TWorkerThread(const TWorkerThread&) = delete;
    TWorkerThread& operator=(const TWorkerThread&) = delete;

    // Wakes the worker; a wake while the body runs makes it run once more.
    void Wake();
    // Asks the body to stop; the worker ends instead of sleeping again.
    void Terminate();
    bool Terminated() const { return FTerminated.load(); }

private:
    void Run();

    std::function<void()> FBody;
    std::mutex FLock;
    std::condition_variable FWake;
    bool FWoken = false;
    std::atomic<bool> FTerminated{false};
    std::thread FThread;
};
