/*
 * Keeps the player's game service account in the settings store and makes one from a sign-in
 * answer. Load and FromSignIn both go through Valid, so an account they return has a player of 16
 * hexadecimal digits and a token of 64. The name is not part of that check.
 */
#include "game/services/GameServiceAccount.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/store/SettingsStore.h"

namespace brawler {
namespace {

bool Hex(const std::string& text, std::size_t length) {
    // isxdigit is undefined for most negative values, so the character is made unsigned first.
    // Upper and lower case both pass.
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool Valid(const GameServiceAccount& a) { return Hex(a.player, 16) && Hex(a.token, 64); }

} // namespace

std::optional<GameServiceAccount> GameServiceAccount::Load() {
    const auto& store = engine::SettingsStore::Current();
    GameServiceAccount account{store.GetString(PLAYER_KEY, ""), store.GetString(TOKEN_KEY, ""),
                               store.GetString(NAME_KEY, "")};
    if (!Valid(account)) return std::nullopt;
    return account;
}

std::optional<GameServiceAccount> GameServiceAccount::FromSignIn(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, broken text parses to a discarded value, which is not an object and is
    // refused here as well.
    if (!json.is_object()) return std::nullopt;
    const auto field = [&json](const char* name) {
        const auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    GameServiceAccount account{field("player"), field("token"), field("name").substr(0, 64)};
    if (!Valid(account)) return std::nullopt;
    return account;
}

void GameServiceAccount::Save() const {
    auto& store = engine::SettingsStore::Current();
    // One Transact groups the three writes, so that a new player is not stored beside an old
    // token.
    store.Transact([&] {
        store.SetString(PLAYER_KEY, player);
        store.SetString(TOKEN_KEY, token);
        store.SetString(NAME_KEY, name);
        return true;
    });
}

void GameServiceAccount::Forget() {
    auto& store = engine::SettingsStore::Current();
    store.Transact([&] {
        for (const char* key : {PLAYER_KEY, TOKEN_KEY, NAME_KEY}) store.DeleteKey(key);
        return true;
    });
}

} // namespace brawler
