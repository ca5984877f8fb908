#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// One run of the program as far as its shared state goes: the clock, the input, the
// tweens, the registered scenes, the installed services, and the game's shared
// instances and static events. Outside the scene objects only caches of what the
// assets say live longer. One process is current at a time; Restart() throws it
// away, newest value first, and starts a fresh one, so a run, a test or a benchmark
// begins from nothing with a single call.
class Process {
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The current process; the first use makes one.
    static Process& Current() { return current_ ? *current_ : First(); }
    static void Restart();

    // Makes a fresh process current for as long as it lives and then puts back the one
    // that was: a whole run played inside a program (a replay's verification) leaves
    // the program's own state as it was. One thread at a time.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::unique_ptr<Process> previous_;
    };

    // This process's T, value-initialised on first use. T is the key: each class keeps
    // its shared state in a type of its own.
    template <class T>
    T& Get() {
        const std::size_t i = IndexOf<T>();
        if (i < entries_.size() && entries_[i].data) return *static_cast<T*>(entries_[i].data);
        return Make<T>(i);
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct Holder final : Slot {
        T value{};
    };
    struct Entry {
        std::unique_ptr<Slot> owner;
        void* data = nullptr;
    };
    static std::size_t NextIndex();
    // Each key type gets its own index on its first use (not at static initialisation,
    // whose order between templates is unspecified).
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    // Kept out of Get, so that the lookup of a value already made (every frame, many
    // times) is a few instructions without the making's register saves around it.
    template <class T>
    [[gnu::noinline]] T& Make(std::size_t i) {
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        if (entries_.size() <= i) entries_.resize(i + 1);
        entries_[i] = {std::move(holder), &value};
        made_.push_back(i);
        return value;
    }

    static Process& First();

    std::vector<Entry> entries_;
    std::vector<std::size_t> made_; // in the order the values were made
    static Process* current_;
};

} // namespace engine
