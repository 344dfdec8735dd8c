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

// The start-up waits for these calls, so none may take longer than this many seconds.
constexpr double Timeout = 15;

// Adds the platform and the site to the fields, for the operations that take them.
Pending<WebAnswer> Call(Operation operation, WebApi::Fields fields = {});

} // namespace ConfigApi
