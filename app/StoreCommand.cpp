/*
 * Runs one store command and reports it by exit status. RunStoreCommandAt opens the store, works
 * out from its origin what may be done with it, and passes both to RunStoreCommand, which checks
 * the words before it touches the store. Reads print directly; each change goes through Write,
 * which makes it, reads it back and reports the first error logged if it did not land. Log lines
 * are held until the command ends, so they follow its output.
 */
#include "app/StoreCommand.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/EntryReader.h"
#include "engine/store/SqliteStore.h"

namespace {

using engine::SettingsStore;

constexpr const char* kUsage =
    "usage: brawler [--store PATH] store dump | get KEY | set KEY int|string VALUE | delete KEY | clear";
constexpr int kOk = 0;
constexpr int kAbsent = 1;
constexpr int kMalformed = 2;
constexpr int kCannot = 3;

int Usage(std::ostream& err, const std::string& problem) {
    err << "store: " << problem << "; " << kUsage << '\n';
    return kMalformed;
}

std::string Escaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '\t': escaped += "\\t"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default:
            // The cast matters: where char is signed, a UTF-8 byte such as 0xC3 is negative and
            // would pass for a control character. Bytes from 0x80 up are copied unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
                static constexpr char kHex[] = "0123456789abcdef";
                escaped += "\\x";
                // High half first: byte 0x1b gives 1 and then b, written \x1b.
                escaped += kHex[static_cast<unsigned char>(c) >> 4];
                escaped += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                escaped += c;
            }
        }
    }
    return escaped;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number. "-5" passes; "5x" stops early, "+5" and " 5" do not start
    // a number for from_chars, and "2147483648" is out of range.
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A secret the save keeps (the game service's token) is never printed: a dump may
// well be pasted into a bug report.
bool Secret(const std::string& key) {
    const std::string suffix = "_Token";
    // The size test comes first, as the subtraction would wrap round on a shorter key.
    // "game_Token" matches, "game_Token2" does not.
    return key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0;
}
constexpr const char* kHidden = "(secret, not shown)";

int Dump(const SettingsStore& store, std::ostream& out) {
    for (const SettingsStore::Entry& entry : store.Entries()) {
        // Secrecy is tested before the kind, so a secret stored as an integer is hidden too.
        const std::string value = Secret(entry.key)                        ? kHidden
                                  : entry.kind == SettingsStore::Kind::Int ? std::to_string(entry.intValue)
                                                                           : Escaped(entry.stringValue);
        out << Escaped(entry.key) << '\t' << engine::EntryReader::KindName(entry.kind) << '\t'
            << value << '\n';
    }
    return kOk;
}

int Get(const SettingsStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    const std::optional<SettingsStore::Entry> entry = store.Find(key);
    if (!entry) {
        err << "store get: no entry " << Escaped(key) << '\n';
        return kAbsent;
    }
    // The number as stored, of any 64-bit size.
    if (Secret(key)) {
        out << kHidden << '\n';
    } else if (entry->kind == SettingsStore::Kind::Int) {
        out << entry->intValue << '\n';
    } else {
        // Printed as stored, without Dump's escapes, so a value holding a newline takes more than
        // one line.
        out << entry->stringValue << '\n';
    }
    return kOk;
}

// The first error the store logs while alive: what keeps a write from landing.
class FirstError {
public:
    FirstError()
        : sink_(engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
              // Later errors are ignored, as the first is the one nearest the cause.
              if (level == engine::LogLevel::Error && text_.empty()) text_ = text;
          })) {}
    ~FirstError() { engine::Log::RemoveSink(sink_); }
    FirstError(const FirstError&) = delete;
    FirstError& operator=(const FirstError&) = delete;
    const std::string& Text() const { return text_; }

private:
    // Declared before sink_, so it is built before the sink that writes to it is registered.
    std::string text_;
    int sink_;
};

// Call this only before the store has been touched, or its closing words would be untrue.
int CannotWrite(std::ostream& err, const std::string& name, const std::string& why) {
    err << "store " << name << ": " << why << "; nothing was changed\n";
    return kCannot;
}

// Writes, then reads back: a store that logged an error instead of writing, or a
// file another program changed at once, fails here instead of reporting success.
int Write(const std::string& name, const std::function<void()>& write, const std::function<bool()>& landed,
          std::ostream& err) {
    // Alive before the write and through the read-back, so an error logged by either is caught.
    const FirstError error;
    write();
    // Only the read-back decides: an error logged along the way does not fail a change that is in
    // place.
    if (landed()) return kOk;
    const std::string detail = error.Text().empty() ? "the change did not reach the settings store"
                                                    : "the change did not reach the settings store (" +
                                                          Escaped(error.Text()) + ")";
    err << "store " << name << ": " << detail << "\n";
    return kCannot;
}

int Set(SettingsStore& store, const std::vector<std::string>& args, std::ostream& err, const StoreAccess& access) {
    // RunStoreCommand has already checked for exactly four words, so these indexes exist.
    const std::string& key = args[1];
    const std::string& kind = args[2];
    const std::string& value = args[3];
    if (kind != "int" && kind != "string")
        return Usage(err, "set takes the kind int or string, not \"" + Escaped(kind) + "\"");
    std::optional<int> number;
    if (kind == "int") {
        number = ParseInt(value);
        if (!number) {
            err << "store set: \"" << Escaped(value) << "\" is not a 32-bit integer\n";
            return kMalformed;
        }
    }
    // Checked after the words, so a malformed set returns 2 even on a store that cannot be
    // written.
    if (!access.write) return CannotWrite(err, "set", access.why);
    if (number) {
        // The kind is compared as well as the value, so an entry still held as a string does not
        // pass for the number.
        return Write("set", [&] { store.SetInt(key, *number); },
                     [&] { return store.KindOf(key) == SettingsStore::Kind::Int && store.GetInt(key) == *number; },
                     err);
    }
    return Write("set", [&] { store.SetString(key, value); },
                 [&] { return store.KindOf(key) == SettingsStore::Kind::String && store.GetString(key) == value; },
                 err);
}

StoreAccess AccessTo(const engine::SqliteStore& store) {
    using Source = engine::SqliteStore::Source;
    // A file store gets the defaults, read and write both true. Fallback leaves the switch for the
    // last return, which allows neither.
    switch (store.Origin()) {
    case Source::File: return {};
    case Source::CopyOfFile: return {true, false, store.FallbackReason()};
    case Source::Memory: return {false, false, "the settings store has no file"};
    case Source::Fallback: break;
    }
    return {false, false, store.FallbackReason()};
}

} // namespace

int RunStoreCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err, const StoreAccess& access) {
    struct Command {
        const char* name;
        std::size_t words;
        const char* takes;
    };
    // The word count includes the command's own name: "set KEY int 5" is 4 words.
    static constexpr Command kCommands[] = {
        {"dump", 1, "no arguments"},
        {"get", 2, "one KEY"},
        {"set", 4, "KEY, int or string, and VALUE"},
        {"delete", 2, "one KEY"},
        {"clear", 1, "no arguments"},
    };
    if (args.empty()) return Usage(err, "no command given");
    const std::string& name = args[0];
    const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const Command& c) { return name == c.name; });
    if (command == std::end(kCommands)) return Usage(err, "unknown command \"" + Escaped(name) + "\"");
    // This exact count is what makes args[1] to args[3] valid in the branches below.
    if (args.size() != command->words) return Usage(err, name + " takes " + command->takes);

    const bool writes = name == "set" || name == "delete" || name == "clear";
    // Writes are let past so that they are refused further on, in words that say nothing was
    // changed, and so that set can check its arguments first.
    if (!access.read && !writes) {
        err << "store " << name << ": " << access.why << "\n";
        return kCannot;
    }
    if (name == "dump") return Dump(store, out);
    if (name == "get") return Get(store, args[1], out, err);
    if (name == "set") return Set(store, args, err, access);
    // Only delete and clear get this far.
    if (!access.write) return CannotWrite(err, name, access.why);
    if (name == "delete") {
        const std::string& key = args[1];
        // Deleting a key that was never there succeeds, since only its absence afterwards is
        // checked.
        return Write(name, [&] { store.DeleteKey(key); }, [&] { return !store.HasKey(key); }, err);
    }
    return Write(name, [&] { store.DeleteAll(); }, [&] { return store.Entries().empty(); }, err);
}

int RunStoreCommandAt(const std::string& path, const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    // Added before the store is opened, so that warnings from opening it are kept too.
    const int sink = engine::Log::AddSink([&lines](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Info) lines.emplace_back(level, text);
    });
    // Off while the command runs, or the same lines would appear both here and in the replay
    // below.
    engine::Log::SetStderr(false);
    const std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::Open(path);
    const int code = RunStoreCommand(*store, args, out, err, AccessTo(*store));
    engine::Log::SetStderr(true);
    // The sink refers to the local lines, so it must be gone before this function returns.
    engine::Log::RemoveSink(sink);
    // With kCannot the command has already written its reason on err, and the held lines are
    // dropped.
    if (code != kCannot) {
        for (const auto& [level, text] : lines) err << engine::Log::LevelName(level) << ' ' << text << '\n';
    }
    return code;
}
