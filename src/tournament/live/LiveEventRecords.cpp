/*
 * Turns web API replies and tag texts into the records that the live-event pages show. Replies are
 * read first and checked afterwards, since a missing key only shows once it is read.
 */
#include "tournament/live/LiveEventRecords.h"

// The first entry with the number wins. The pointer leads into _lang, so it lasts only while this
// object lives and its list stays unchanged.
const LiveEventLanguageInfo* LiveEventMainInfo::LanguageOf(int32_t language) const {
    const auto found = std::ranges::find(_lang, language, &LiveEventLanguageInfo::_languageNo);
    return found == _lang.end() ? nullptr : &*found;
}

std::optional<std::vector<LiveEventMainInfo>> ReadLiveEvents(const JsonReader& reply) {
    std::vector<LiveEventMainInfo> events;
    for (const JsonReader& entry : reply.OptionalList("list")) {
        LiveEventMainInfo event{
            ._liveEventNo = entry.Int("no"), ._state = entry.Int("state"), ._tag = entry.Text("tags")};
        for (const JsonReader& language : entry.OptionalList("langs"))
            event._lang.push_back({._languageNo = language.Int("lang"),
                                   ._period = language.Text("period"),
                                   ._img0 = language.Text("img0")});
        events.push_back(event);
    }
    if (!reply.IsUsable())
        return std::nullopt;
    // An empty list is a valid answer, a group without events, and differs from none.
    return events;
}

std::optional<std::vector<LiveEventInfo>> ReadLiveEventPage(const JsonReader& reply) {
    const QString image = reply.Text("img1");
    const QString text = reply.Text("con");
    if (!reply.IsUsable())
        return std::nullopt;
    std::vector<LiveEventInfo> blocks;
    if (!image.isEmpty())
        blocks.push_back({._isImage = true, ._imageName = image});
    // The text block is added even when its text is empty, so a page has one or two blocks.
    blocks.push_back({._text = text});
    return blocks;
}

std::vector<int32_t> ReadTagList(const QString& text) {
    std::vector<int32_t> tags;
    // "3, 5,x,3" gives 3 and 5: the space is trimmed, x is no number and the second 3 is already
    // held.
    for (const QString& part : text.split(',')) {
        bool isNumber = false;
        const int32_t tag = part.trimmed().toInt(&isNumber);
        if (isNumber && std::ranges::count(tags, tag) == 0)
            tags.push_back(tag);
    }
    return tags;
}
