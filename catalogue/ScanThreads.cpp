// SPDX-License-Identifier: MIT
#include "catalogue/ScanThreads.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

namespace zoot {

namespace {

// Plain atomics: they have nothing to destroy, so they outlive every thread.
constinit std::atomic<int> g_taken[2]{0, 0};
constinit std::atomic<int> g_running{0};

constexpr int limitOf(ThreadSlot::Kind kind)
{
    return kind == ThreadSlot::Kind::Listing ? kListingsInFlight : kReadsInFlight;
}

std::atomic<int> &takenOf(ThreadSlot::Kind kind)
{
    return g_taken[kind == ThreadSlot::Kind::Listing ? 0 : 1];
}

// What a started thread owns: its work and its slot, both ended before the
// thread counts itself out.
struct Job {
    std::function<void()> work;
    ThreadSlot slot;
};

} // namespace

ThreadSlot ThreadSlot::take(Kind kind)
{
    ThreadSlot slot;
    slot.m_kind = kind;
    std::atomic<int> &taken = takenOf(kind);
    int now = taken.load(std::memory_order_relaxed);
    while (now < limitOf(kind)) {
        if (taken.compare_exchange_weak(now, now + 1, std::memory_order_acq_rel)) {
            slot.m_held = true;
            break;
        }
    }
    return slot;
}

ThreadSlot::ThreadSlot(ThreadSlot &&other) noexcept
    : m_kind(other.m_kind), m_held(std::exchange(other.m_held, false))
{
}

ThreadSlot &ThreadSlot::operator=(ThreadSlot &&other) noexcept
{
    if (this != &other) {
        if (m_held)
            takenOf(m_kind).fetch_sub(1, std::memory_order_acq_rel);
        m_kind = other.m_kind;
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

ThreadSlot::~ThreadSlot()
{
    if (m_held)
        takenOf(m_kind).fetch_sub(1, std::memory_order_acq_rel);
}

bool startThread(std::function<void()> &work, ThreadSlot &slot)
{
    auto job = std::make_unique<Job>(Job{std::move(work), std::move(slot)});
    g_running.fetch_add(1, std::memory_order_acq_rel);
    try {
        // The thread takes the job only once it runs: when the system starts
        // no thread, the job is still here to hand back.
        std::thread([raw = job.get()] {
            std::unique_ptr<Job>(raw)->work();
            g_running.fetch_sub(1, std::memory_order_acq_rel);
        }).detach();
        job.release();
        return true;
    } catch (const std::system_error &) {
        g_running.fetch_sub(1, std::memory_order_acq_rel);
        work = std::move(job->work);
        slot = std::move(job->slot);
        return false;
    }
}

bool startThread(std::function<void()> &work)
{
    ThreadSlot none;
    return startThread(work, none);
}

int threadsRunning()
{
    return g_running.load(std::memory_order_acquire);
}

void exitNowIfThreadsRunning(int exitCode)
{
    if (threadsRunning() == 0)
        return;
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace zoot
