/*
 * Keeps a process-wide, mutex-guarded record of the frames of unfinished tasks, filled and emptied
 * by PendingFrame.
 */
#include "utils/detached_task.h"

#include <mutex>
#include <unordered_set>

namespace velmora {
namespace {
struct Pending {
    std::mutex lock;
    // A multiset, so each add() needs its own remove() even for an equal address.
    std::unordered_multiset<const void*> frames;
};

// Never destroyed: tasks may end during static destruction.
Pending& pending() {
    static auto* instance = new Pending;
    return *instance;
}
} // namespace

void PendingTasks::add(const void* frame) {
    const std::lock_guard guard(pending().lock);
    pending().frames.insert(frame);
}

void PendingTasks::remove(const void* frame) {
    const std::lock_guard guard(pending().lock);
    const auto it = pending().frames.find(frame);
    // Erasing by iterator drops one entry, where erasing by key would drop all equal ones; an
    // unknown frame is ignored.
    if (it != pending().frames.end())
        pending().frames.erase(it);
}

std::size_t PendingTasks::count() {
    const std::lock_guard guard(pending().lock);
    return pending().frames.size();
}

} // namespace velmora
