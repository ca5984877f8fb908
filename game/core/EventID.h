#pragma once

namespace brawler {

// Events of the hub. Only EnemyDead is posted, by each dying enemy.
enum class EventID { GameOver = 0, GamePause = 1, GameStart = 2, EnemyDead = 3 };

const char* EventName(EventID id);

} // namespace brawler
