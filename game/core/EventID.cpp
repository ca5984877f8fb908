/*
 * Turns a hub event id into its name as text; a value without a case gives "Unknown".
 */
#include "game/core/EventID.h"

namespace brawler {

const char* EventName(EventID id) {
    switch (id) {
        case EventID::GameOver: return "GameOver";
        case EventID::GamePause: return "GamePause";
        case EventID::GameStart: return "GameStart";
        case EventID::EnemyDead: return "EnemyDead";
    }
    return "Unknown";
}

} // namespace brawler
