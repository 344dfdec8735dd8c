#pragma once

// What the connection needs from the features above it, so that net/ includes none of them. Each area fills in its own
// group when it registers: `NetworkManager::Instance().hooks.tables = {.reserveSlot = ..., ...};`

#include <cstdint>
#include <functional>

struct SessionHooks {
    enum class View { Intro, Lobby, GameRoom, Tutorial };

    struct StartUp {
        // The key handshake is done: go on to the version check and the login.
        std::function<void()> linkUp = [] {};
        // The reconnect popup's two kinds of retry.
        std::function<void()> reconnect = [] {};
        std::function<void()> downloadConfig = [] {};
        // Shows the intro in place of the lobby and of any table, and starts over. The link is down by then.
        std::function<void()> returnToIntro = [] {};
        std::function<View()> currentView = [] { return View::Intro; };
    } startUp;

    struct Lobby {
        // After a re-login: subscribe to the lists of the visible page again.
        std::function<void()> restartPage = [] {};
    } lobby;

    struct Tables {
        // The smallest free slot, or -1 after telling the player that there is none.
        std::function<int(bool tournament)> findEmptySlot = [](bool) { return -1; };
        // A reserved slot is not offered to another table while its tunnel opens.
        std::function<void(int64_t gcKey)> reserveSlot = [](int64_t) {};
        std::function<void(int64_t gcKey)> releaseSlot = [](int64_t) {};
        std::function<void()> releaseAllSlots = [] {};
        std::function<bool(int64_t gcKey)> hasTable = [](int64_t) { return false; };
        // Removes a table's view and record; with the last one the lobby returns.
        std::function<void(int64_t gcKey)> removeTable = [](int64_t) {};
        std::function<void()> removeAllTables = [] {};
        // The link is lost: forget every table's record and reservation, but leave the views.
        std::function<void()> forgetTables = [] {};
    } tables;

    struct Tournaments {
        // The tunnel of that slot has closed. True when a re-entry was waiting for it, and its new table takes over the
        // view.
        std::function<bool(int64_t gcKey)> continueReEntry = [](int64_t) { return false; };
        // The link is lost.
        std::function<void()> abandonReEntry = [] {};
        // The session is over, and the next may be another player's.
        std::function<void()> forgetAccount = [] {};
    } tournaments;

    struct Clubs {
        std::function<void()> forgetAccount = [] {};
        // The tunnel of that slot has closed. True when its table stays on screen: a club game's result is being read.
        // Otherwise a table of one of the player's clubs opens that club's home before it goes.
        std::function<bool(int64_t gcKey)> keepsClosedTable = [](int64_t) { return false; };
        // The link is lost: no answer to a request sent before comes.
        std::function<void()> linkLost = [] {};
    } clubs;
};
