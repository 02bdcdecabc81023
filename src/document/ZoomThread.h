#pragma once

// Re-renders the show bitmaps of fields after the zoom of the design view changed: one second
// after the last change, the fields of the current page first, on a worker thread.
//
// The worker never touches a document field. The main thread hands it a copy of each field;
// the worker renders the copy under the render lock, and the main thread installs the result
// only while the field still exists and still shows what it showed when the copy was made.

#include "foundation/SortList.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

class TPreviewHandle;

class QObject;
class TLayoutSeite;
class TMainTimer;
class TMyGraphics;
class TTimerClock;
class TWorkerThread;

// The lock every field paint of the design view takes; the zoom thread renders under it.
std::recursive_mutex& RenderLock();

// Field identifiers to re-render, in order, each once. Main thread only.
class TZoomQueue
{
public:
    // Leaves an identifier already queued where it is.
    void Add(int32_t ID);
    // The oldest identifier; false when the queue is empty.
    bool Take(int32_t& ID);
    int32_t Count() const { return int32_t(FIDs.size()); }
    bool Contains(int32_t ID) const { return FQueued.count(ID) != 0; }
    void Clear();

private:
    std::deque<int32_t> FIDs;
    std::unordered_set<int32_t> FQueued;
};

class TZoomThread
{
public:
    // Clock: where the one-second wait runs; the event loop's clock by default.
    explicit TZoomThread(TTimerClock* Clock = nullptr);
    // Ends the worker and waits for it.
    ~TZoomThread();
    TZoomThread(const TZoomThread&) = delete;
    TZoomThread& operator=(const TZoomThread&) = delete;

    // Main thread, after the design painter painted at a new zoom: takes the device pixels per
    // logical unit from the graphics, queues the fields anew, those of the page AktSeite shows
    // first, and restarts the wait.
    void ZoomChanged(TMyGraphics* Graphics, const TLayoutSeite* AktSeite);
    void ZoomChanged(float ScaleX, float ScaleY, const TLayoutSeite* AktSeite);
    // Stops the wait and drops queued work; a render in progress is not installed.
    void Clear();
    // Stops for good; later zoom changes are ignored.
    void Terminate();

    // Work is queued, waited for or being rendered.
    bool Running() const;
    float ScaleX() const { return FScaleX; }
    float ScaleY() const { return FScaleY; }
    const TZoomQueue& Queue() const { return FQueue; }

private:
    struct TJob;
    void TimerFired();
    void Feed();
    void Render();
    void Install(TJob* Job);
    void DropJobs();
    void Release(TJob* Job);

    TZoomQueue FQueue;
    std::unique_ptr<TMainTimer> FTimer;
    float FScaleX = 1;
    float FScaleY = 1;
    bool FTerminated = false;
    std::atomic<bool> FStop{false};
    // One run: the main thread owns its jobs, the worker takes them from the FIFO.
    std::vector<std::unique_ptr<TJob>> FJobs;
    TThreadFiFoList<TJob> FTodo;
    uint64_t FGeneration = 0;
    bool FRunning = false;
    bool FInstalled = false;
    TPreviewHandle* FLastPreview = nullptr;
    std::unique_ptr<QObject> FReceiver;
    std::unique_ptr<TWorkerThread> FWorker;
};

// The program's zoom thread, created at start and freed at exit; none until then.
extern TZoomThread* ZoomThread;
