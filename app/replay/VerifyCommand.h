#pragma once
#include <iosfwd>
#include <string>

namespace brawler {

// "brawler verify FILE": reads a replay, plays it back and prints "accepted: ..." or
// "refused: <reason>". Exit code 0 when accepted, 1 when refused or unreadable.
class VerifyCommand {
public:
    static int Run(const std::string& path, std::ostream& out);
};

} // namespace brawler
