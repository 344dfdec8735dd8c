/*
 * Feeds small JSON replies to the readers of live events and checks what they accept. They keep
 * three outcomes apart: a full result, an empty one where something optional is absent, and none
 * at all where the reply has the wrong shape. The group picture's choice by language is checked on
 * a plain record.
 */
#include "tournament/live/LiveEventRecords.h"
#include "tournament/live/LiveEventItems.h"

#include <QJsonDocument>

namespace {

JsonReader Reader(const char* json) {
    return JsonReader(QJsonDocument::fromJson(json).object());
}

TEST(LiveEventRecords, TagsAreNumbersEachOnce) {
    // Order is that of first appearance, so the second 12 adds nothing. Spaces around a number are
    // ignored, and entries that are not numbers are dropped.
    EXPECT_EQ(ReadTagList("12,a,12,7"), (std::vector<int32_t>{12, 7}));
    EXPECT_EQ(ReadTagList(""), std::vector<int32_t>{});
    EXPECT_EQ(ReadTagList(" 3 , ,x"), std::vector<int32_t>{3});
}

TEST(LiveEventRecords, EventsWithAndWithoutTheirLanguages) {
    const auto events = ReadLiveEvents(Reader(R"({"result":0,"list":[
        {"no":11,"state":2,"tags":"5,7","langs":[{"lang":4,"period":"3월","img0":"a.jpg"}]},
        {"no":12,"state":1,"tags":""}]})"));
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].LanguageOf(4)->_period, "3월");
    // A language that the event does not have gives null, so callers have to check before they
    // read it.
    EXPECT_EQ((*events)[0].LanguageOf(1), nullptr);
    EXPECT_TRUE((*events)[1]._lang.empty());
    // A missing list counts as no events; a list with a mistyped entry, such as the text "11" for
    // a number, refuses the reply.
    EXPECT_TRUE(ReadLiveEvents(Reader(R"({"result":0})"))->empty());
    // A reply of another shape is not used at all.
    EXPECT_FALSE(ReadLiveEvents(Reader(R"({"result":0,"list":[{"no":"11","state":2,"tags":""}]})")));
}

TEST(LiveEventRecords, APageWithoutPictureIsItsTextAlone) {
    const auto withPicture = ReadLiveEventPage(Reader(R"({"img1":"p.jpg","con":"Text"})"));
    ASSERT_TRUE(withPicture);
    ASSERT_EQ(withPicture->size(), 2u);
    // The picture comes first, its text second.
    EXPECT_TRUE((*withPicture)[0]._isImage);
    const auto textOnly = ReadLiveEventPage(Reader(R"({"img1":"","con":"Text"})"));
    ASSERT_EQ(textOnly->size(), 1u);
    EXPECT_EQ((*textOnly)[0]._text, "Text");
    // An empty img1 means no picture, but a missing key makes the page unreadable.
    EXPECT_FALSE(ReadLiveEventPage(Reader(R"({"con":"Text"})")));
}

TEST(LiveEventRecords, AGroupPictureByLanguage) {
    const _s_live_event_info group{.english_img_file_name = "en.jpg",
                                   .traditional_chineseimg_file_name = "tc.jpg",
                                   .simplified_chineseimg_file_name = "sc.jpg",
                                   .koreanimg_file_name = "ko.jpg"};
    EXPECT_EQ(Item_LiveEventGroup::PictureFor(group, 1), "en.jpg");
    EXPECT_EQ(Item_LiveEventGroup::PictureFor(group, 4), "ko.jpg");
    // A language without a picture of its own gives an empty name and does not fall back to
    // English.
    EXPECT_EQ(Item_LiveEventGroup::PictureFor(group, 9), "");
}

} // namespace
