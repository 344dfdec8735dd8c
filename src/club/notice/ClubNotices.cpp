// The web calls of the notice board, and the login server's two answers about notices: the newest unread one on
// entering a club, and the host's notice sent.

#include "club/notice/ClubNotices.h"

#include "boot/OverlaidWebCall.h"
#include "club/core/ClubManager.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/JQDebug.h"
#include "framework/PopupManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/club/ClubMessages.h"

namespace {

constexpr _e_lcs_err_t kNothingUnread{1};
constexpr int kClubTourFirstPage = 12;

} // namespace

namespace ClubNotices {

Pending<WebAnswer> Call(Operation operation, int32_t clubNumber, WebApi::Fields fields, const char* tag) {
    fields.insert(fields.begin(), {"club", clubNumber});
    // A reply, whatever its result, ends the overlay; without one the overlay runs into its time limit.
    const WebApi::Overlay overlay{.limit = kOverlaySeconds, .waitsOutFailure = true};
    return WebApi::CallWithOverlay(WebApi::Endpoint::Club, operation, fields, overlay)
        .Map([tag](const WebAnswer& answer) {
            if (!answer.Arrived())
                JQDebug::Log(tag, "Response error {0}", answer.error);
            return answer;
        });
}

QString SystemSender() {
    return Terms::Get("setting_tab_system");
}

} // namespace ClubNotices

namespace {

struct Cmd_P_Club_Get_Notifi_RES {
    static void Run(const P_Club_Get_Notifi_RES& info) {
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Get_Notifi_RES") || info.errCd == kNothingUnread)
            return;
        QString from = info.nickname, title = info.title, body = info.body;
        OnPopupDone callback;
        if (info.type != 0) {
            const ClubManager::Notification text =
                ClubManager::GetNotification(info.type, info.s1, info.s2, info.s3, info.time_s1);
            // The unread notice on entering names the system in the system's own word, in every language.
            from = QStringLiteral("System");
            title = text.title;
            body = text.body;
            // A new club's host is shown round its home once the welcome has been read.
            callback = [] {
                if (std::exchange(GlobalFunction::isFirstCreateClub, false))
                    PopupManager::Instance().ShowTutorialPopup(TutorialType::Club, kClubTourFirstPage);
            };
        }
        PopupManager::Instance().ShowClubNotificationPopup(info.club_no, -1, from, title, body, false, callback);
    }
};

struct Cmd_P_Club_Admin_Notifi_RES {
    static void Run(const P_Club_Admin_Notifi_RES& info) {
        if (GlobalFunction::ShowError(info.errCd, "Cmd_P_Club_Admin_Notifi_RES"))
            return;
        PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("club_noti_txt_complete"));
    }
};

} // namespace

void RegisterClubNoticeRows(Veltrane_PacketProcess& rows) {
    rows.Add(Cmd_P_Club_Get_Notifi_RES::Run, OverlayRule::Hide);
    rows.Add(Cmd_P_Club_Admin_Notifi_RES::Run, OverlayRule::Hide);
}
