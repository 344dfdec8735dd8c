#pragma once

// What the live-event pages read from the web API: the events of a group, and an event's page. An event that lacks
// the player's language has no date and no picture.

#include "boot/WebApi.h"

#include <QString>
#include <optional>
#include <vector>

struct LiveEventLanguageInfo {
    int32_t _languageNo = 0;
    QString _period;
    QString _img0;
};

struct LiveEventMainInfo {
    enum State : int32_t { Announced = 1, InProgress = 2, Ended = 3 };

    int32_t _liveEventNo = 0;
    int32_t _state = 0;
    QString _tag; // satellite tag numbers, separated by commas
    std::vector<LiveEventLanguageInfo> _lang;

    const LiveEventLanguageInfo* LanguageOf(int32_t language) const;
};

// A block of an event's page: a picture, or a text.
struct LiveEventInfo {
    bool _isImage = false;
    QString _imageName;
    QString _text;
};

// None when the reply is not usable: a missing key or one of another type.
std::optional<std::vector<LiveEventMainInfo>> ReadLiveEvents(const JsonReader& reply);
// The picture first, when there is one, then the text.
std::optional<std::vector<LiveEventInfo>> ReadLiveEventPage(const JsonReader& reply);
// Each tag once, in order; parts that are no number are skipped.
std::vector<int32_t> ReadTagList(const QString& text);
