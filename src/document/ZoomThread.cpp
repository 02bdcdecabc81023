/*
 * Redraws field bitmaps at a new scale, in runs that start when a wait timer fires. Control then
 * goes round in a loop: Feed copies fields into jobs, Render draws them on the worker, and a
 * queued call brings each back to Install, which calls Feed again until the queue is empty. FJobs
 * owns the jobs and is changed on the main thread, so the worker holds plain pointers. FGeneration
 * tells jobs of an abandoned run from current ones.
 */
#include "document/ZoomThread.h"

#include "document/DesignState.h"
#include "document/FeldBasis.h"
#include "document/Layers.h"
#include "document/LayoutSeite.h"
#include "graphics/GdiPStuff_Engine.h"
#include "platform/gdiplus/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusImaging.h"
#include "platform/thread/MainTimer.h"
#include "platform/thread/WorkerThread.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>

#include <algorithm>
#include <cmath>
#include <cstring>

TZoomThread* ZoomThread = nullptr;

namespace {

constexpr int32_t WaitInterval = 1000;
// Copies handed to the worker at a time: one rendering, one waiting.
constexpr size_t Depth = 2;

// Equal size and equal premultiplied pixels.
bool SamePixels(TGPBitmap* A, TGPBitmap* B)
{
    if (!A || !B || A->GetWidth() != B->GetWidth() || A->GetHeight() != B->GetHeight())
        return false;
    const TGPRect rect{0, 0, int32_t(A->GetWidth()), int32_t(A->GetHeight())};
    TBitmapData a, b;
    if (A->LockBits(rect, ImageLockModeRead, PixelFormat32bppPARGB, a) != Ok)
        return false;
    if (B->LockBits(rect, ImageLockModeRead, PixelFormat32bppPARGB, b) != Ok) {
        A->UnlockBits(a);
        return false;
    }
    bool same = true;
    // Rows are compared one by one over Width * 4 bytes, because the two strides may differ and
    // padding is not part of the picture: a row of 100 pixels compares 400 bytes.
    for (uint32_t y = 0; same && y < a.Height; ++y)
        same = std::memcmp(static_cast<const uint8_t*>(a.Scan0) + ptrdiff_t(y) * a.Stride,
                           static_cast<const uint8_t*>(b.Scan0) + ptrdiff_t(y) * b.Stride,
                           size_t(a.Width) * 4) == 0;
    A->UnlockBits(a);
    B->UnlockBits(b);
    return same;
}

} // namespace

std::recursive_mutex& RenderLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// ---------------------------------------------------------------- queue

void TZoomQueue::Add(int32_t ID)
{
    // insert reports false for an ID already queued, so FIDs gets no duplicate and the earlier
    // place wins.
    if (FQueued.insert(ID).second)
        FIDs.push_back(ID);
}

bool TZoomQueue::Take(int32_t& ID)
{
    if (FIDs.empty())
        return false;
    ID = FIDs.front();
    FIDs.pop_front();
    FQueued.erase(ID);
    return true;
}

void TZoomQueue::Clear()
{
    FIDs.clear();
    FQueued.clear();
}

// ---------------------------------------------------------------- thread

struct TZoomThread::TJob
{
    int32_t ID = 0;
    // Compared with the field found again, never followed off the main thread.
    const TFeldBasis* Feld = nullptr;
    const TGPBitmap* Shown = nullptr;
    // The pixels the field showed when the copy was made.
    std::unique_ptr<TGPBitmap> ShownPixels;
    std::unique_ptr<TFeldBasis> Copy;
    float ScaleX = 1;
    float ScaleY = 1;
    // FGeneration at the time of the copy; Install discards the result when the two differ.
    uint64_t Generation = 0;
    // Written by the worker.
    std::unique_ptr<TGPBitmap> Result;
};

TZoomThread::TZoomThread(TTimerClock* Clock)
    : FTimer((Clock ? *Clock : SystemTimerClock()).CreateTimer()), FReceiver(std::make_unique<QObject>())
{
    FTimer->OnTimer = [this] { TimerFired(); };
    // The worker comes last because Render uses FReceiver and FTodo, which must exist by then.
    FWorker = std::make_unique<TWorkerThread>([this] { Render(); });
}

TZoomThread::~TZoomThread()
{
    Terminate();
    // Goes before the receiver, since Render posts to FReceiver until the worker has ended.
    FWorker.reset();
    // Drops the installs still posted; the jobs they name are freed here, on the main thread.
    FReceiver.reset();
    FJobs.clear();
}

void TZoomThread::ZoomChanged(TMyGraphics* Graphics, const TLayoutSeite* AktSeite)
{
    if (!Graphics)
        return;
    // Device pixels per world unit, the canvas's own mapping included.
    TGPPointF p[3] = {{0, 0}, {1, 0}, {0, 1}};
    Graphics->TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, p, 3);
    // Subtracting p[0] removes the offset, and hypot keeps the length right under rotation: scale
    // 2 with offset 10 maps to (10,10), (12,10), (10,12) and gives 2 and 2.
    ZoomChanged(std::hypot(p[1].X - p[0].X, p[1].Y - p[0].Y), std::hypot(p[2].X - p[0].X, p[2].Y - p[0].Y),
                AktSeite);
}

void TZoomThread::ZoomChanged(float ScaleX, float ScaleY, const TLayoutSeite* AktSeite)
{
    if (FTerminated)
        return;
    FTimer->Stop();
    FQueue.Clear();
    DropJobs();
    FScaleX = ScaleX;
    FScaleY = ScaleY;
    // The current page goes in first; an ID met again on a later page keeps its earlier place.
    if (AktSeite && AktSeite->Layers())
        AktSeite->Layers()->FillZoomList(FQueue);
    TSeitenPool& pool = SeitenPool();
    for (int32_t i = 0; i < pool.Count(); ++i) {
        TLayoutSeite* seite = pool.GetSeite(i);
        if (seite != AktSeite && seite->Layers())
            seite->Layers()->FillZoomList(FQueue);
    }
    FTimer->Start(WaitInterval);
}

void TZoomThread::Clear()
{
    FTimer->Stop();
    FQueue.Clear();
    DropJobs();
}

void TZoomThread::Terminate()
{
    FTerminated = true;
    Clear();
    FStop = true;
    if (FWorker)
        FWorker->Terminate();
}

bool TZoomThread::Running() const
{
    return FTimer->Running() || FRunning || !FJobs.empty();
}

void TZoomThread::DropJobs()
{
    // A job the worker has taken cannot be freed here, so it stays in FJobs with the old number
    // until Install removes it. Until then Running stays true and the job fills one of the Depth
    // places of a new run.
    ++FGeneration;
    FRunning = false;
    // Jobs the worker has not taken yet; the one it renders comes back through Install.
    while (TJob* job = FTodo.Get())
        Release(job);
}

void TZoomThread::Release(TJob* Job)
{
    auto it = std::find_if(FJobs.begin(), FJobs.end(), [Job](const auto& J) { return J.get() == Job; });
    if (it != FJobs.end())
        FJobs.erase(it);
}

void TZoomThread::TimerFired()
{
    FTimer->Stop();
    if (FTerminated || FQueue.Count() == 0)
        return;
    FRunning = true;
    FInstalled = false;
    FLastPreview = nullptr;
    Feed();
}

void TZoomThread::Feed()
{
    TFelderService* felder = DesignServices().Felder;
    // Skipped IDs use up no place, so the loop goes on until FJobs is full or the queue is empty.
    while (FRunning && FJobs.size() < Depth) {
        int32_t id = 0;
        if (!FQueue.Take(id))
            break;
        TFeldBasis* feld = felder ? felder->Find(id) : nullptr;
        // A field without a show bitmap is painted directly and costs nothing here.
        if (!feld || !feld->ShowBitmap())
            continue;
        std::unique_ptr<TFeldBasis> copy(felder->CopyFeld(feld, 0, 0));
        std::unique_ptr<TGPBitmap> shown(feld->ShowBitmap()->Clone());
        if (!copy || !shown)
            continue;
        auto job = std::make_unique<TJob>();
        job->ID = id;
        job->Feld = feld;
        job->Shown = feld->ShowBitmap();
        job->ShownPixels = std::move(shown);
        job->Copy = std::move(copy);
        job->ScaleX = FScaleX;
        job->ScaleY = FScaleY;
        job->Generation = FGeneration;
        TJob* raw = job.get();
        // FJobs must own the job before the worker can see it. Growth of the vector moves the
        // unique_ptr, not the TJob, so raw stays valid.
        FJobs.push_back(std::move(job));
        FTodo.Put(raw);
        FWorker->Wake();
    }
    // With no jobs left the queue is empty too, or the loop above would have made one. A single
    // repaint then covers the whole run, and is left out when nothing was installed.
    if (FRunning && FJobs.empty()) {
        FRunning = false;
        if (FInstalled)
            if (TPreviewService* preview = DesignServices().Preview)
                preview->Repaint(FLastPreview);
    }
}

// Worker thread: renders the copies it is handed; touches no document object.
void TZoomThread::Render()
{
    while (!FStop) {
        TJob* job = FTodo.Get();
        if (!job)
            return;
        // The lock covers the drawing and is released before the result is posted. An exception
        // leaves Result null, yet Install is still called, so the job leaves FJobs and the run can
        // end.
        try {
            std::lock_guard lock(RenderLock());
            job->Result = job->Copy->CreateBitmap(job->ScaleX, job->ScaleY);
        } catch (...) {
            job->Result.reset();
        }
        QMetaObject::invokeMethod(
            FReceiver.get(), [this, job] { Install(job); }, Qt::QueuedConnection);
    }
}

void TZoomThread::Install(TJob* Job)
{
    auto it = std::find_if(FJobs.begin(), FJobs.end(), [Job](const auto& J) { return J.get() == Job; });
    if (it == FJobs.end())
        return;
    // Moved out of FJobs, so the job lives to the end of this method while its place is already
    // free for Feed.
    const std::unique_ptr<TJob> job = std::move(*it);
    FJobs.erase(it);
    TFelderService* felder = DesignServices().Felder;
    TFeldBasis* feld =
        felder && job->Generation == FGeneration && job->Result ? felder->Find(job->ID) : nullptr;
    // Deleted, replaced or edited since the copy was made: the field renders itself anew.
    const bool unchanged = feld && feld == job->Feld && feld->ShowBitmap() == job->Shown &&
                           SamePixels(feld->ShowBitmap(), job->ShownPixels.get());
    if (unchanged) {
        feld->SetShowBitmap(std::move(job->Result));
        FInstalled = true;
        FLastPreview = feld->Preview();
    }
    // Needed after a rejected result too, or the run would stall with IDs still queued. After a
    // cancelled run FRunning is false and Feed does nothing.
    Feed();
}
