#include "engine/platform/desktop/PlatformLibrary.h"

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/desktop/SharedLibrary.h"

namespace engine {
namespace {

constexpr std::array<const char*, 4> kFiles = {"libSDL2-2.0.so.0", "libSDL2_ttf-2.0.so.0", "libSDL2_image-2.0.so.0",
                                               "libfontconfig.so.1"};

struct Slot {
    std::once_flag once;
    std::atomic<bool> open{false};
    std::optional<SharedLibrary> library;
    std::string error;
};

// The program's links to these libraries, as the system's loader would keep them
// had they been linked: made once, by whichever thread calls first, and never
// undone, so they belong to the program rather than to one run of the game.
Slot& SlotOf(PlatformLibrary::Name name) {
    static std::array<Slot, kFiles.size()> slots;
    return slots[std::size_t(name)];
}

// SDL_ttf and SDL_image report through SDL's error text (TTF_GetError is
// SDL_GetError), so a library that is missing says so there too.
void TellSdl(const std::string& error) {
    using SetError = int (*)(const char*, ...);
    if (const auto set = PlatformLibrary::Find<SetError>(PlatformLibrary::Name::Sdl, "SDL_SetError"))
        set("%s", error.c_str());
}

} // namespace

const SharedLibrary* PlatformLibrary::Get(Name name) {
    Slot& slot = SlotOf(name);
    std::call_once(slot.once, [&] {
        slot.library = SharedLibrary::Open(kFiles[std::size_t(name)], slot.error);
        slot.open.store(slot.library.has_value(), std::memory_order_release);
        if (!slot.library) {
            Log::Warning(slot.error);
            if (name != Name::Sdl) TellSdl(slot.error);
        }
    });
    return slot.library ? &*slot.library : nullptr;
}

bool PlatformLibrary::IsOpen(Name name) { return SlotOf(name).open.load(std::memory_order_acquire); }

const std::string& PlatformLibrary::Error(Name name) {
    Get(name);
    return SlotOf(name).error;
}

void* PlatformLibrary::FindSymbol(Name name, const char* symbol) {
    const SharedLibrary* library = Get(name);
    if (!library) return nullptr;
    void* address = library->Find(symbol);
    if (!address) Log::Warning(std::string(kFiles[std::size_t(name)]) + " lacks " + symbol);
    return address;
}

} // namespace engine
