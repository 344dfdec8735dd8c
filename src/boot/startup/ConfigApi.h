#pragma once

#include "boot/WebApi.h"

// The configuration endpoint of the web form API, which needs no login.
namespace ConfigApi {

enum class Operation {
    WebConfig = 1,
    TableVersions = 2,
    DiamondShop = 3,
    GoldShop = 4,
    RewardShop = 5,
    DailyBonus = 6,
    Banners = 8,
    WhiteList = 9,
    StorePage = 10,
    ChatBubbles = 11,
    LanguageFile = 12,
};

// The start-up waits for the web configuration, the white list, the table versions, the daily bonus and the
// language file's name: a server that took one of them and never answered would leave the player on the intro for
// good, so these give up after this many seconds. The other calls wait as long as the answer takes.
constexpr double Timeout = 15;

// Adds the platform and the site to the fields, for the operations that take them.
Pending<WebAnswer> Call(Operation operation, WebApi::Fields fields = {});

} // namespace ConfigApi
