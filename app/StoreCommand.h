#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

// What a store command may do with the store it is given: a store on its file may
// read and write; the in-memory copy of a file that can only be read may be read
// but never written; a store that could not open its file at all, neither (it
// would only show or change an empty stand-in).
struct StoreAccess {
    bool read = true;
    bool write = true;
    // One line saying why not, when read or write is false.
    std::string why;
};

// `brawler store ...`: reads and edits the settings store from the command line.
// args are the words after "store":
//   dump                        every entry as key<TAB>int|string<TAB>value, sorted by key
//   get KEY                     the value alone
//   set KEY int|string VALUE
//   delete KEY
//   clear                       deletes every entry
// In dump, a backslash, tab, newline or carriage return inside a key or value is
// written as \\, \t, \n or \r, any other control character as \xHH, so every entry
// stays on one line of three fields and nothing reaches the terminal raw.
// Returns 0 on success, 1 when get finds no entry, 2 for a malformed command, 3
// when the store cannot be read or written as the command needs (a write is read
// back to be sure it reached the store); every failure writes one line on err.
int RunStoreCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err, const StoreAccess& access = {});

// Opens the store at path and runs one command on it. The store's own warnings and
// errors reach err after the command, except when it could not use the store:
// then its one line says it all.
int RunStoreCommandAt(const std::string& path, const std::vector<std::string>& args,
                      std::ostream& out, std::ostream& err);
