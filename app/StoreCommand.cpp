#include "app/StoreCommand.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>

#include "engine/store/EntryReader.h"

namespace {

using engine::SettingsStore;

constexpr const char* kUsage =
    "usage: brawler [--store PATH] store dump | get KEY | set KEY int|string VALUE | delete KEY | clear";
constexpr int kOk = 0;
constexpr int kAbsent = 1;
constexpr int kMalformed = 2;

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
        default: escaped += c;
        }
    }
    return escaped;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

int Dump(const SettingsStore& store, std::ostream& out) {
    for (const SettingsStore::Entry& entry : store.Entries()) {
        const std::string value = entry.kind == SettingsStore::Kind::Int
                                      ? std::to_string(entry.intValue)
                                      : Escaped(entry.stringValue);
        out << Escaped(entry.key) << '\t' << engine::EntryReader::KindName(entry.kind) << '\t'
            << value << '\n';
    }
    return kOk;
}

int Get(const SettingsStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    const std::optional<SettingsStore::Kind> kind = store.KindOf(key);
    if (!kind) {
        err << "store get: no entry " << Escaped(key) << '\n';
        return kAbsent;
    }
    if (*kind == SettingsStore::Kind::Int) {
        out << store.GetInt(key) << '\n';
    } else {
        out << store.GetString(key) << '\n';
    }
    return kOk;
}

int Set(SettingsStore& store, const std::vector<std::string>& args, std::ostream& err) {
    const std::string& key = args[1];
    const std::string& kind = args[2];
    const std::string& value = args[3];
    if (kind == "string") {
        store.SetString(key, value);
        return kOk;
    }
    if (kind != "int") return Usage(err, "set takes the kind int or string, not \"" + Escaped(kind) + "\"");
    const std::optional<int> number = ParseInt(value);
    if (!number) {
        err << "store set: \"" << Escaped(value) << "\" is not a 32-bit integer\n";
        return kMalformed;
    }
    store.SetInt(key, *number);
    return kOk;
}

} // namespace

int RunStoreCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err) {
    struct Command {
        const char* name;
        std::size_t words;
        const char* takes;
    };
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
    if (args.size() != command->words) return Usage(err, name + " takes " + command->takes);

    if (name == "dump") return Dump(store, out);
    if (name == "get") return Get(store, args[1], out, err);
    if (name == "set") return Set(store, args, err);
    if (name == "delete") {
        store.DeleteKey(args[1]);
    } else {
        store.DeleteAll();
    }
    return kOk;
}
