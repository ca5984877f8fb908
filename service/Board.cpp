/*
 * Maps each board to its text and back; BoardNamed compares with BoardName's own output, so the
 * two directions cannot disagree.
 */
#include "service/Board.h"

namespace service {

std::string_view BoardName(Board board) {
    switch (board) {
    case Board::Level: return "level";
    case Board::Endless: return "endless";
    case Board::Coins: return "coins";
    }
    return "level";
}

std::optional<Board> BoardNamed(std::string_view name) {
    for (const Board board : kBoards)
        if (BoardName(board) == name) return board;
    return std::nullopt;
}

} // namespace service
