#pragma once

// Following and blocking another player, on the user endpoint. Every screen that changes a relation sends it here, so
// that the screens that list players learn of it: after an unfollow or a release, an open player list drops the player.
//
//     const WebAnswer answer = co_await Relations::Change(userNo, Relations::Action::Follow);

#include "boot/WebApi.h"

namespace Relations {

// The values are the operations.
enum class Action { Follow = 2, Unfollow = 3, Block = 4, Release = 5 };

// A screen that leaves the lists as they are says so with `tellsLists`.
Pending<WebAnswer> Change(int64_t userNo, Action action, bool tellsLists = true);

} // namespace Relations
