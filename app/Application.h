#pragma once

namespace brawler {

// The brawler executable: parses the command line and runs the game or a store command.
int RunApplication(int argc, char** argv);

} // namespace brawler
