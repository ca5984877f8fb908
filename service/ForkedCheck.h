#pragma once
#include <chrono>

#include "service/SubmissionVerdict.h"

namespace service {

// Plays each submission back in a child process forked for it. The game's verifier
// swaps the program's shared state (engine::Process) for a fresh one while it plays,
// which only one thread at a time may do in one process; in children of their own the
// service's workers play at once, and a replay that crashes or hangs the verifier
// costs only its child. The child uses nothing but the verifier: none of the locks
// the service's other threads may hold at the fork (the store's) is taken in it, and
// glibc keeps malloc and stdio usable across a fork.
class ForkedCheck {
public:
    // Where the first replay plays: in a child as every other, or in the service's own
    // process, the others waiting, so that what the game reads once from its assets and
    // keeps is there for every child to start from.
    enum class First { InAChild, InThisProcess };

    // The check, run in a child that is killed when it takes longer than the limit.
    static SubmissionCheck Wrap(SubmissionCheck check, std::chrono::milliseconds limit, First first = First::InAChild);
};

} // namespace service
