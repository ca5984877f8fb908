#include "engine/core/Process.h"

namespace engine {
namespace {
std::unique_ptr<Process>& Owned() {
    static std::unique_ptr<Process> owned;
    return owned;
}
} // namespace

Process* Process::current_ = nullptr;

Process::~Process() {
    // Newest first, as a value made later may hold on to an older one. A value that
    // asks for another while it goes gets a fresh one, which goes in its turn.
    while (!made_.empty()) {
        const std::size_t i = made_.back();
        made_.pop_back();
        std::unique_ptr<Slot> gone = std::move(entries_[i].owner);
        entries_[i].data = nullptr;
        gone.reset();
    }
    if (current_ == this) current_ = nullptr;
}

Process& Process::First() {
    Owned() = std::make_unique<Process>();
    current_ = Owned().get();
    return *current_;
}

void Process::Restart() {
    // The old process stays current while it goes, so what its values do on the way
    // out still finds them.
    Owned().reset();
    First();
}

Process::Scope::Scope() : previous_(std::move(Owned())) {
    current_ = nullptr;
    First();
}

Process::Scope::~Scope() {
    Owned().reset();
    Owned() = std::move(previous_);
    current_ = Owned().get();
}

std::size_t Process::NextIndex() {
    static std::size_t next = 0;
    return next++;
}

} // namespace engine
