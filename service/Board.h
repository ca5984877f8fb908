#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace service {

// One of the shared leaderboards: the highest level whose every earlier one was won,
// the highest endless wave, and the coins all verified runs paid.
enum class Board { Level, Endless, Coins };

inline constexpr std::array<Board, 3> kBoards{Board::Level, Board::Endless, Board::Coins};

// "level", "endless", "coins": as in the paths and the answers.
std::string_view BoardName(Board board);
std::optional<Board> BoardNamed(std::string_view name);

} // namespace service
