// SPDX-FileCopyrightText: 2026 The Morvane project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace morvane::cli {

// What one block of points wrote: standard output's bytes, and the messages for standard
// error, each at the place in those bytes where it was told, so that both streams keep the
// order of one thread.
struct BlockOutput {
    std::string out;
    std::vector<std::pair<std::size_t, std::string>> messages;
    std::size_t refused = 0;  // points that ended in a message

    // A message at a point of a run (a sweep, a file's points), named by the point's text, to
    // be told as a run of the same message is told once the blocks are in order; a point that
    // ended well between them (empty texts) ends such a run, here or in an earlier block.
    struct PointMessage {
        std::size_t at;
        std::string pointText;
        std::string message;
    };
    std::vector<PointMessage> pointMessages;

    void Tell(std::string message) { messages.emplace_back(out.size(), std::move(message)); }
    void TellAtPoint(std::string pointText, std::string message) {
        pointMessages.push_back({out.size(), std::move(pointText), std::move(message)});
    }
    // Before a point that ended well: one mark is enough after each message, and one at the
    // block's start for a run that an earlier block left open.
    void EndRun() {
        if (pointMessages.empty() || !pointMessages.back().message.empty()) {
            pointMessages.push_back({out.size(), {}, {}});
        }
    }
};

// The points of a sweep or a file in blocks: small enough that the blocks under way at once
// hold well under a few MiB, large enough that handing one over costs nothing beside it.
inline constexpr std::size_t kBlockPoints = 128;

// The blocks of a sweep that may wait to begin: a hundred thousand points, some 100 KiB.
inline constexpr std::size_t kWaitingSweepBlocks = 1024;

// Runs blocks on up to `threads` workers and hands each result on in the order the blocks were
// given, one at a time, from whichever thread finds the next one done: the worker that has
// just done it, or the one that gives blocks. No thread waits on another's waking up to write,
// which on a busy machine would leave the others idle. At most one block a worker and four more
// are begun and not yet handed on, so that the memory stays within a few MiB of what it is for
// a handful of points. One thread runs each block at once, on the caller's thread, as a plain loop
// would.
class OrderedBlocks {
  public:
    using Block = std::function<BlockOutput()>;
    using Consume = std::function<void(BlockOutput& result)>;

    // `mostWaiting` bounds the blocks given and not yet begun (four when 0): blocks
    // that hold little until they run may wait in large numbers, so that the workers go on
    // while the thread that gives them is away.
    OrderedBlocks(unsigned threads, Consume consume, std::size_t mostWaiting = 0);
    ~OrderedBlocks();
    OrderedBlocks(const OrderedBlocks&) = delete;
    OrderedBlocks& operator=(const OrderedBlocks&) = delete;

    // Waits while the most blocks are under way, handing on those that are done meanwhile.
    // `consume` may run on any of the threads, never on two at once.
    void Give(Block block);
    // Hands on every block given, once done.
    void Finish();

  private:
    struct Slot {
        std::shared_ptr<const Block> block;  // shared with the workers that run it
        BlockOutput result;
        bool started = false;
        bool runTwice = false;  // a second worker runs it too: see Work
        bool done = false;
    };

    void Work(const std::stop_token& stop);
    // With the lock held: the first block is begun, not done, and run only once so far.
    bool FirstMayRunTwice() const;
    // With the lock held: hands on the results done at the front, unless another thread is
    // at it. Returns whether it handed on any.
    bool HandOnDone(std::unique_lock<std::mutex>& lock);
    // The thread that gives blocks waits for room, or for the last to be handed on.
    void WaitAsGiver(std::unique_lock<std::mutex>& lock);

    unsigned threads_;
    std::size_t mostBegun_;    // begun, or done and not yet handed on: what holds the output
    std::size_t mostWaiting_;  // given, not yet begun
    Consume consume_;
    std::mutex mutex_;
    std::condition_variable_any blockGiven_;  // the workers wait on it
    std::condition_variable giverWakes_;      // the thread that gives blocks waits on it
    bool giverWaits_ = false;
    std::deque<Slot> slots_;          // in the order given; the first is the next to hand on
    std::uint64_t firstNumber_ = 0;   // of the first slot, counting every block given
    std::size_t firstUnstarted_ = 0;  // index in slots_
    std::size_t idle_ = 0;
    bool handingOn_ = false;  // a thread is handing results on, without the lock
    std::vector<std::jthread> workers_;
};

}  // namespace morvane::cli
