#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

// `brawler store ...`: reads and edits the settings store from the command line.
// args are the words after "store":
//   dump                        every entry as key<TAB>int|string<TAB>value, sorted by key
//   get KEY                     the value alone
//   set KEY int|string VALUE
//   delete KEY
//   clear                       deletes every entry
// In dump, a backslash, tab, newline or carriage return inside a key or value is
// written as \\, \t, \n or \r, so every entry stays on one line of three fields.
// Returns 0 on success, 1 when get finds no entry, 2 for a malformed command (with
// one line on err saying why).
int RunStoreCommand(engine::SettingsStore& store, const std::vector<std::string>& args,
                    std::ostream& out, std::ostream& err);
