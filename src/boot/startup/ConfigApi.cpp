/*
 * Turns an operation into a call of the configuration endpoint, with three lists deciding whether
 * it gets a platform, a site and a time limit. An operation missing from a list goes without, so a
 * new one must be entered wherever it applies.
 */
#include "boot/startup/ConfigApi.h"

#include "framework/Device.h"

namespace {

using enum ConfigApi::Operation;

constexpr int kSite = 1;
constexpr std::array kTakePlatform{WebConfig, TableVersions, DiamondShop, GoldShop, RewardShop, StorePage};
constexpr std::array kTakeSite{WebConfig, DiamondShop, DailyBonus, Banners, StorePage, ChatBubbles, LanguageFile};
constexpr std::array kAwaited{WebConfig, TableVersions, DailyBonus, WhiteList, LanguageFile};

} // namespace

Pending<WebAnswer> ConfigApi::Call(Operation operation, WebApi::Fields fields) {
    if (std::ranges::count(kTakePlatform, operation))
        fields.emplace_back("platform", static_cast<int>(GlobalFunction::GetPlatform()));
    if (std::ranges::count(kTakeSite, operation))
        fields.emplace_back("site", kSite);
    // DiamondShop, for one, takes both fields and no limit, WhiteList neither field but the 15
    // seconds.
    const double timeout = std::ranges::count(kAwaited, operation) ? Timeout : 0;
    return WebApi::Call(WebApi::Endpoint::Config, static_cast<int>(operation), fields, timeout);
}
