// The texts of the notifications that the server sends by number.

#include "club/core/ClubManager.h"

#include "engine/services/Terms.h"
#include "framework/text/TimeText.h"

namespace {

// How a notification's texts take the notification's arguments.
enum class Filling {
    Arguments, // the body takes the texts in order, or the date for the first where one is given
    AsIs,      // the body is the term's text, unformatted
    None,      // title and body are formatted with no arguments
};

struct NotificationText {
    int32_t number;
    const char* titleTerm;
    const char* bodyTerm = nullptr; // null: "club_send_noti_" and the number
    Filling filling = Filling::Arguments;
};

// A cancelled tournament is named by its start time, when the server gives one.
constexpr QLatin1StringView kCancelledTitle("notice_title_mtt_cancel");

constexpr NotificationText kNotificationTexts[] = {
    {1001, "notice_title_remove_club"},
    {1002, "notice_title_club_join_ok"},
    {1003, "notice_title_club_join_cancel"},
    {1004, "club_admin_btn_disband"},
    {1011, "mtt_leaderboard_inbox_title1", "mtt_leaderboard_inbox_main1", Filling::None},
    {1012, "mtt_leaderboard_inbox_title2", "mtt_leaderboard_inbox_main2", Filling::None},
    {1021, "rakerace_inbox_title1", "rakerace_inbox_main1", Filling::None},
    {1022, "rakerace_inbox_title2", "rakerace_inbox_main2", Filling::None},
    {2001, "notice_title_club_create", nullptr, Filling::AsIs},
    {2002, "notice_title_join_player"},
    {2003, "notice_title_kick_member"},
    {2004, "notice_title_kick_agent"},
    {2005, "notice_title_join_player"},
    {2006, "notice_title_kick_manager"},
    {2007, "notice_title_appoint_manager", nullptr, Filling::AsIs},
    {2008, "notice_title_appoint_agent", nullptr, Filling::AsIs},
    {2009, "notice_title_dismissal_manager", nullptr, Filling::AsIs},
    {2010, "notice_title_dismissal_agent", nullptr, Filling::AsIs},
    {2011, "notice_title_change_rakeback"},
    {2012, "notice_title_change_rakeback_agent"},
    {2013, kCancelledTitle.data()},
    {2014, kCancelledTitle.data()},
    {2015, kCancelledTitle.data()},
    {2016, kCancelledTitle.data()},
    {3001, "notice_title_union_create", nullptr, Filling::AsIs},
    {3002, "union_btn_join"},
    {3003, "union_menu_quit"},
    {3004, "notice_title_remove_club"},
    {3005, "notice_title_union_join_ok"},
    {3006, "notice_title_union_join_cancel"},
    {3007, "notice_title_remove_union"},
    {3008, "notice_title_table_change", nullptr, Filling::AsIs},
    {3009, "notice_title_table_change", nullptr, Filling::AsIs},
    {3010, "union_menu_disband"},
    {3011, kCancelledTitle.data()},
    {3012, kCancelledTitle.data()},
    {3013, kCancelledTitle.data()},
    {3014, kCancelledTitle.data()},
};

} // namespace

ClubManager::Notification ClubManager::GetNotification(int32_t number, const QString& text1, const QString& text2,
                                                       const QString& text3, int64_t time) {
    const NotificationText* known = std::ranges::find(kNotificationTexts, number, &NotificationText::number);
    if (known == std::end(kNotificationTexts))
        return {};
    const QString bodyTerm = known->bodyTerm ? QString(known->bodyTerm) : "club_send_noti_" + QString::number(number);
    switch (known->filling) {
    case Filling::AsIs: return {Terms::Get(known->titleTerm), Terms::Get(bodyTerm)};
    case Filling::None: return {Terms::Format(known->titleTerm), Terms::Format(bodyTerm)};
    case Filling::Arguments: break;
    }
    const bool isDated = time != 0 && kCancelledTitle == QLatin1StringView(known->titleTerm);
    return {Terms::Get(known->titleTerm),
            Terms::Format(bodyTerm, isDated ? GlobalFunction::GetDateTime(time) : text1, text2, text3)};
}
