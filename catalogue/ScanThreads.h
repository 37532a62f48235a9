// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace zoot {

// Header reads at once, for the whole program. Enough to hide the latency of
// a network share, where each open and read waits on a round trip, and few
// enough to be gentle on a local disk. A read stuck on storage that does not
// answer keeps its thread, and no one can end it: every scan takes its readers
// from these slots, so however often the user rescans a share that hangs, no
// more than this many readers are ever stuck.
inline constexpr int kReadsInFlight = 32;
// Folder listings at once, for the whole program, bounded for the same reason:
// each rescan of a folder whose listing hangs leaves one more stuck.
inline constexpr int kListingsInFlight = 4;

// A slot of one of the program's bounded sets of scan threads, held by the
// thread doing that work and given back when it is destroyed. Slots are
// counted in atomics that are never destroyed, so a thread that returns from
// a stuck read at any moment, even while the program ends, can give its slot
// back.
class ThreadSlot {
public:
    enum class Kind { Listing, Reading };

    // A free slot of kind, or an empty one (false) when every slot is taken.
    static ThreadSlot take(Kind kind);

    ThreadSlot() = default;
    ThreadSlot(ThreadSlot &&other) noexcept;
    ThreadSlot &operator=(ThreadSlot &&other) noexcept;
    ~ThreadSlot();

    explicit operator bool() const { return m_held; }

private:
    Kind m_kind = Kind::Reading;
    bool m_held = false;
};

// The one way the catalogue starts threads: work runs on a new detached
// thread, which holds slot (when given one) until work returns. Returns false
// when the system starts no thread (its limit is reached): work and the slot
// then stay with the caller, which does the work itself or goes without.
bool startThread(std::function<void()> &work, ThreadSlot &slot);
bool startThread(std::function<void()> &work);

// A way of starting threads with startThread's contract, handed to whoever
// starts threads in bulk (a scan), so that a test can stand in for the
// system: refuse a start, as when the system's limit of threads is reached.
using ThreadStarter = std::function<bool(std::function<void()> &work, ThreadSlot &slot)>;

// Threads started by startThread that have not yet returned, stuck or not.
int threadsRunning();

// Ends the program with exitCode when threads started by startThread are
// still running (stuck in a read): the program's static objects are then not
// destroyed under them. Returns when none are left.
void exitNowIfThreadsRunning(int exitCode);

} // namespace zoot
