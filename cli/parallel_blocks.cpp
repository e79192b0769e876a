// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/parallel_blocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace morvane::cli {

OrderedBlocks::OrderedBlocks(unsigned threads, Consume consume, std::size_t mostWaiting)
    : threads_(threads < 1 ? 1 : threads),
      mostBegun_(static_cast<std::size_t>(threads_) + 4),
      mostWaiting_(mostWaiting > 0 ? mostWaiting : 4),
      consume_(std::move(consume)) {
#if defined(__GLIBC__)
    // glibc gives each thread that allocates an arena of its own, and an arena keeps what its
    // blocks freed: fifteen workers held some 5 MiB beyond the rows in flight, on a loaded
    // machine past the bound a sweep keeps whatever its points. Four arenas write as quickly;
    // one thread uses one arena whatever the cap.
    mallopt(M_ARENA_MAX, 4);
#endif
}

OrderedBlocks::~OrderedBlocks() {
    for (std::jthread& worker : workers_) {
        worker.request_stop();
    }
    blockGiven_.notify_all();
}

void OrderedBlocks::Give(Block block) {
    if (threads_ == 1) {
        BlockOutput result = block();
        consume_(result);
        return;
    }
    std::unique_lock lock(mutex_);
    while (slots_.size() - firstUnstarted_ >= mostWaiting_) {
        if (!HandOnDone(lock)) {
            WaitAsGiver(lock);
        }
    }
    slots_.push_back(
        Slot{std::make_shared<const Block>(std::move(block)), {}, false, false, false});
    // A worker is started only when the waiting ones cannot take every block not yet begun:
    // a few points start no more than they need.
    if (idle_ < slots_.size() - firstUnstarted_ && workers_.size() < threads_) {
        workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    blockGiven_.notify_one();
}

void OrderedBlocks::Finish() {
    if (threads_ == 1) {
        return;
    }
    std::unique_lock lock(mutex_);
    while (!slots_.empty() || handingOn_) {
        if (!HandOnDone(lock)) {
            WaitAsGiver(lock);
        }
    }
}

void OrderedBlocks::WaitAsGiver(std::unique_lock<std::mutex>& lock) {
    giverWaits_ = true;
    giverWakes_.wait(lock);
    giverWaits_ = false;
}

bool OrderedBlocks::HandOnDone(std::unique_lock<std::mutex>& lock) {
    if (handingOn_ || slots_.empty() || !slots_.front().done) {
        return false;
    }
    handingOn_ = true;
    std::size_t handedOn = 0;
    while (!slots_.empty() && slots_.front().done) {
        BlockOutput result = std::move(slots_.front().result);
        slots_.pop_front();
        firstNumber_ += 1;
        firstUnstarted_ -= 1;
        handedOn += 1;
        // Written out without the lock: the workers go on meanwhile.
        lock.unlock();
        consume_(result);
        lock.lock();
    }
    handingOn_ = false;
    // Each block handed on makes room for one more to begin: one worker woken for each, not
    // every worker for every block, which would have them all queue for the lock.
    for (std::size_t i = 0; i < handedOn && i < idle_; ++i) {
        blockGiven_.notify_one();
    }
    if (giverWaits_) {
        giverWakes_.notify_one();
    }
    return true;
}

bool OrderedBlocks::FirstMayRunTwice() const {
    return !slots_.empty() && slots_.front().started && !slots_.front().done &&
           !slots_.front().runTwice;
}

void OrderedBlocks::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (true) {
        ++idle_;
        // A block to begin, or, with all the room taken, the first block run a second time:
        // its worker may have been set aside by the machine, and every other waits on it. A
        // block gives the same output however often it runs.
        const auto mayBegin = [this] {
            return firstUnstarted_ < slots_.size() && firstUnstarted_ < mostBegun_;
        };
        const bool given = blockGiven_.wait(lock, stop, [&] {
            return mayBegin() || (firstUnstarted_ >= mostBegun_ && FirstMayRunTwice());
        });
        --idle_;
        // Stopped with blocks not yet begun: only a run given up midway leaves them.
        if (!given || stop.stop_requested()) {
            return;
        }
        std::size_t index = 0;
        if (mayBegin()) {
            index = firstUnstarted_++;
            slots_[index].started = true;
            if (giverWaits_) {
                giverWakes_.notify_one();  // room among the blocks waiting to begin
            }
        } else {
            slots_[index].runTwice = true;
        }
        const std::uint64_t number = firstNumber_ + index;
        const std::shared_ptr<const Block> block = slots_[index].block;
        lock.unlock();
        BlockOutput result = (*block)();
        lock.lock();
        // The slot may be gone, handed on with the result of the other run.
        if (number >= firstNumber_) {
            Slot& slot = slots_[static_cast<std::size_t>(number - firstNumber_)];
            if (!slot.done) {
                slot.result = std::move(result);
                slot.done = true;
            }
        }
        HandOnDone(lock);
    }
}

}  // namespace morvane::cli
