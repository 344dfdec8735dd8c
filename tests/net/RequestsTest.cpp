#include "net/requests/Requests.h"

#include "boot/AccountManager.h"
#include "framework/JQDebug.h"
#include "protocol/EnumName.h"
#include "protocol/club/ClubChipMessages.h"
#include "protocol/club/ClubHostingMessages.h"
#include "protocol/lobby/LoginMessages.h"
#include "protocol/table/GameMessages.h"
#include "protocol/table/OfcMessages.h"
#include "tests/support/IdleDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Overlay = RequestSender::Overlay;

constexpr int64_t kLoginLink = -1;

// Keeps what one operation sent, where to, and what it covered the screen with.
class Recorder final : public Requests {
public:
    QByteArray bytes;
    std::vector<int64_t> routes;
    std::optional<Overlay> overlay;

    template <class T>
    T Sent() const {
        T message;
        EXPECT_TRUE(pk_encoder::read(message, bytes));
        return message;
    }

private:
    void SendToLogin(MessageView message) override { SendToTable(kLoginLink, message); }
    void SendToTable(int64_t gcKey, MessageView message) override {
        routes.push_back(gcKey);
        EXPECT_TRUE(pk_encoder::write(message, bytes));
    }
    void ShowOverlay(Overlay shown) override { overlay = shown; }
};

struct Case {
    const char* name;
    std::function<void(Requests&)> call;
    int64_t route;
    uint32_t category;
    uint32_t number;
    Overlay overlay;
    const char* body; // written out by hand, a field at a time
};

const Case kCases[] = {
    {"an action",
     [](Requests& r) { r.game_P_Select_REQ(2, CO_STATE_BET_FIRST, _e_bet_action::Normal, CO_BTN_RAISE, 600); }, 2, 21,
     1402, Overlay::Blocker, "08000000 01 00020000 5802000000000000"},
    {"a blind widens the state without its sign",
     [](Requests& r) {
         r.game_P_Blind_REQ(1, _e_bet_action::ReserveBtn, 0x80000004, {CO_BTN_BIG, 200, 100});
     },
     1, 21, 1302, Overlay::Blocker, "02 0400008000000000 04000000 c800000000000000 6400000000000000"},
    {"sitting down", [](Requests& r) { r.game_P_Seat_REQ(3, 1, 3, SD_SITDOWN, _e_gps::network, 1.0, -2.0); }, 3, 12,
     1201, Overlay::Blocker, "01 03 10000000 02 000000000000f03f 00000000000000c0"},
    {"registering at a table puts the club after the ticket",
     [](Requests& r) { r.game_P_Registration_REQ(1, 5, 6, 7, 2, 1, _e_gps::none, 0, 0); }, 1, 12, 1306,
     Overlay::Blocker, "05000000 06000000 02000000 01000000 07000000 00 0000000000000000 0000000000000000"},
    {"a buy-in with the balance it comes out of",
     [](Requests& r) { r.game_P_Buyin_REQ(2, _e_buyin_t::buyin, 460000, 125000000); }, 2, 12, 1302, Overlay::Blocker,
     "01 e004070000000000 4059730700000000"},
    {"giving a buy-in up carries no amounts", [](Requests& r) { r.game_P_Buyin_REQ(2, _e_buyin_t::cancel, 0, 0); }, 2,
     12, 1302, Overlay::Blocker, "5b 0000000000000000 0000000000000000"},
    {"leaving", [](Requests& r) { r.conn_P_Close_REQ(4); }, 4, 11, 1121, Overlay::None, "00"},
    {"placing cards",
     [](Requests& r) {
         r.gameofc_Arrange_Card_Confirm_REQ(1, {{0, 13}, {2, 1}});
     },
     1, 22, 1311, Overlay::Blocker, "0200 000d 0201"},
    {"a rebuy carries no club", [](Requests& r) { r.tgm_P_TGM_Rebuy_REQ(1, _e_mtt_rebuy_type::end_rebuy_double, 7); },
     1, 31, 1304, Overlay::Blocker, "02"},
    {"the version check", [](Requests& r) { r.lcs_P_Check_Version_REQ(); }, kLoginLink, 100, 9021, Overlay::Spinner,
     "00 0800 312e372e302e3000"},
    {"a quiet balance", [](Requests& r) { r.lcs_P_Get_Balance_REQ(_e_currency::vt_chip, 9, false); }, kLoginLink, 100,
     1041, Overlay::None, "0c 09000000"},
    {"a balance waited for", [](Requests& r) { r.lcs_P_Get_Balance_REQ(_e_currency::none, 0, true); }, kLoginLink, 100,
     1041, Overlay::Spinner, "00 00000000"},
    {"one game server", [](Requests& r) { r.lcs_P_GS_Info_REQ(8, 2); }, kLoginLink, 100, 1031, Overlay::Spinner,
     "0100 08000000 02000000"},
    {"the game servers of two held tables",
     [](Requests& r) {
         r.lcs_P_GS_Info_List_REQ({{8, 1}, {9, 2}});
     },
     kLoginLink, 100, 1031, Overlay::Spinner, "0200 08000000 01000000 09000000 02000000"},
    {"no game server at all", [](Requests& r) { r.lcs_P_GS_Info_List_REQ({}); }, kLoginLink, 100, 1031,
     Overlay::Spinner, "0000"},
    {"a web-shop purchase names only its item", [](Requests& r) { r.lcs_P_Jewel_Shop_Xsolla_REQ("abc"); }, kLoginLink,
     100, 1107, Overlay::Spinner, "0000 00000000 00 0000 0000 0000 0400 61626300"},
    {"a store receipt takes its transaction as the order",
     [](Requests& r) { r.lcs_P_Jewel_Shop_IOS_REQ("p", 1200, _e_platform::ios, "r", "t-9", "KRW", true); }, kLoginLink,
     100, 1105, Overlay::Spinner, "0200 7000 b0040000 02 0200 7200 0400 4b525700 0400 742d3900 01"},
    {"a password reset widens its site",
     [](Requests& r) { r.conn_P_Email_PW_Reset_REQ("me", _e_site::global_qylPoker); }, kLoginLink, 100, 1127,
     Overlay::Spinner, "0300 6d6500 01000000"},
    {"an emoji puts its kind first", [](Requests& r) { r.game_P_Emoji_REQ(1, 7, _e_emoji::chat_bubble); }, 1, 12, 2121,
     Overlay::Blocker, "02 0700"},
    {"insurance with the outs it leaves out",
     [](Requests& r) {
         r.game_P_AII_Propose_REQ(2, 1, true, 1500, {0x0102, 0x0304});
     },
     2, 21, 2311, Overlay::Blocker, "01 01 dc05000000000000 0200 0201 0403"},
    {"an add-on carries the club", [](Requests& r) { r.tgm_P_TGM_Addon_REQ(1, _e_mtt_addon_type::d_addon, 7); }, 1, 31,
     1314, Overlay::Blocker, "02 07000000"},
    {"a ring list",
     [](Requests& r) { r.lcs_ring_P_RingGame_Table_Info_Start_REQ(1, 41, _e_si_no::OFC_NORMAL, 8, 3, 2); }, kLoginLink,
     102, 1101, Overlay::None, "01000000 29000000 9700 08 03 02"},
    {"a tournament list reorders its arguments",
     [](Requests& r) { r.lcs_tgm_P_MTT_Lists_Start_REQ(0, 40, {77}, 15, 3, 2, 1); }, kLoginLink, 101, 1001,
     Overlay::Spinner, "00000000 28000000 01 0f 03 02 0000 0100 4d000000"},
    {"a re-entry from a table carries the table's slot",
     [](Requests& r) { r.lcs_tgm_P_MTT_Registration_REQ(800, 0, 2, 1, 0, 9, 3); }, kLoginLink, 101, 1021,
     Overlay::Spinner, "20030000 00000000 02000000 01000000 00000000 09000000 0300000000000000"},
    {"ending the sit-and-go list has no body", [](Requests& r) { r.lcs_tgm_P_SNG_List_End_REQ(); }, kLoginLink, 101,
     2094, Overlay::Spinner, ""},
    {"a user number keeps all 64 bits", [](Requests& r) { r.lcs_club_P_Club_Role_Edit_REQ(9, 0x1'8000'0002, "A", 30); },
     kLoginLink, 103, 1191, Overlay::Spinner, "09000000 0200008001000000 0200 4100 1e000000"},
    {"so does an agent's member list",
     [](Requests& r) { r.lcs_club_P_Club_Agent_Members_REQ(9, 0x1'8000'0002, "fee", 1, 40, 2, ""); }, kLoginLink, 103,
     1153, Overlay::Spinner, "09000000 0200008001000000 0400 66656500 01 28000000 02000000 0000"},
    {"and a downline", [](Requests& r) { r.lcs_club_P_Club_Manage_Agent_DownLine_REQ(9, 0x1'8000'0002, 40, 1, 1, ""); },
     kLoginLink, 103, 1161, Overlay::Spinner, "09000000 0200008001000000 28000000 01000000 01 0000"},
    {"and its edit", [](Requests& r) { r.lcs_club_P_Club_Edit_Agent_DownLine_REQ(9, 0x1'8000'0002, ""); }, kLoginLink,
     103, 1163, Overlay::Spinner, "09000000 0200008001000000 0000"},
    {"and a credit list", [](Requests& r) { r.lcs_club_P_Club_Agent_GrantCredit_REQ(9, 0x1'8000'0002, 40, 1); },
     kLoginLink, 103, 1171, Overlay::Spinner, "09000000 0200008001000000 28000000 01000000"},
    {"and a removal", [](Requests& r) { r.lcs_club_P_Club_Del_Member_REQ(9, -1); }, kLoginLink, 103, 1193,
     Overlay::Spinner, "09000000 ffffffffffffffff"},
    {"a refusal goes under the caller's id",
     [](Requests& r) { r.lcs_club_P_Club_ApplicantsApproveOrReject_REQ(9, 5, lcs_club::Club_Applicants_Reject_REQ); },
     kLoginLink, 103, 1185, Overlay::Spinner, "09000000 0500000000000000"},
    {"so does a claim-back",
     [](Requests& r) { r.lcs_club_P_Club_Counter_Send_Out_REQ(9, "1,2", lcs_club::Club_Counter_Claim_Back_REQ); },
     kLoginLink, 103, 1045, Overlay::Spinner, "09000000 0400 312c3200"},
    {"an agent gets whole chips", [](Requests& r) { r.lcs_club_P_Club_Send_Out_Agent_Confirm_REQ(9, 5, 25); },
     kLoginLink, 103, 1049, Overlay::Spinner, "09000000 0500000000000000 c409000000000000"},
    {"a member gets hundredths", [](Requests& r) { r.lcs_club_P_Club_Send_Out_Confirm_REQ(9, "5", 2500); }, kLoginLink,
     103, 1047, Overlay::Spinner, "09000000 0200 3500 c409000000000000"},
    {"no filter lists every game",
     [](Requests& r) {
         r.lcs_club_P_Club_Game_List_Start_REQ(9, 8, 0, 30, _e_filter_hide::none, 2, 3, 4, 5, 6, 1, 8, 2, 4);
     },
     kLoginLink, 103, 2001, Overlay::Spinner,
     "09000000 08000000 00000000 1e000000 01 01000000 01000000 3f000000 3f000000 3f000000 07000000 3f000000 "
     "03000000 07000000 0000"},
    {"a filter is sent as given",
     [](Requests& r) {
         r.lcs_club_P_Club_Game_List_Start_REQ(9, 8, 0, 30, _e_filter_hide::_e_full_table_check, 2, 3, 4, 5, 6, 1, 8, 2,
                                               4);
     },
     kLoginLink, 103, 2001, Overlay::Spinner,
     "09000000 08000000 00000000 1e000000 02 02000000 03000000 04000000 05000000 06000000 01000000 08000000 "
     "02000000 04000000 0000"},
    {"a gift of gold carries its note as UTF-8", [](Requests& r) { r.lcs_P_Gold_Transfer_REQ(5, 2500, "é"); },
     kLoginLink, 100, 1051, Overlay::Spinner, "0500000000000000 c409000000000000 0300 c3a900"},
    {"a union's table right", [](Requests& r) { r.lcs_club_Club_Union_Auth_CreateTable_REQ(9, 12, 1); }, kLoginLink,
     103, 2037, Overlay::Spinner, "09000000 0c000000 01"},
    {"the host's poll covers nothing", [](Requests& r) { r.lcs_club_P_Club_Auth_Buyin_List_REQ(5, 6); }, kLoginLink,
     103, 1301, Overlay::None, "05000000 06000000"},
    {"a ring table's poll waits for its answer under the unseen blocker",
     [](Requests& r) { r.game_club_P_Club_Auth_Buyin_List_REQ(3); }, 3, 12, 3041, Overlay::Blocker, "00"},
};

TEST(Requests, SendTheRightBytesTheRightWay) {
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.name);
        Recorder recorder;
        expected.call(recorder);

        ASSERT_EQ(recorder.routes, std::vector{expected.route});
        EXPECT_EQ(recorder.overlay, expected.overlay);
        EXPECT_EQ(pk_encoder::read_header(recorder.bytes).value().id, expected.category << 16 | expected.number);
        EXPECT_EQ(recorder.bytes.sliced(pk_encoder::kHeaderSize).toHex().toStdString(),
                  QByteArray(expected.body).replace(" ", "").toStdString());
    }
}

// What a request waits for depends on the edition: a table process of the desktop edition asks through the lobby
// process, which takes the answers of club and tournament look-ups (the starts of a tournament's subscriptions too),
// and no desktop process waits for the end of a sit-and-go stream.
TEST(Requests, EachEditionWaitsOnlyForTheAnswersThatComeBackToIt) {
    struct LobbyProcess final : IdleDesktop {};
    struct TableProcess final : IdleDesktop {
        bool IsTableProcess() const override { return true; }
    };
    const struct {
        const char* name;
        std::function<void(Requests&)> call;
        Overlay oneWindow, lobby, table;
    } cases[] = {
        {"a club's totals", [](Requests& r) { r.lcs_club_P_Club_Data_Total_REQ(9); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::None},
        {"a tournament's structure", [](Requests& r) { r.lcs_tgm_P_MTT_Tour_Struct_Info_REQ(7); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::None},
        {"the end of a tournament's prizes", [](Requests& r) { r.lcs_tgm_P_MTT_Prize_End_REQ(7); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::None},
        {"the start of a tournament's prizes", [](Requests& r) { r.lcs_tgm_P_MTT_Prize_Start_REQ(7, 0, 100); },
         Overlay::Spinner, Overlay::Spinner, Overlay::None},
        {"a window of a tournament's ranking", [](Requests& r) { r.lcs_tgm_P_MTT_InGame_Ranking_REQ(7, 0, 60, true); },
         Overlay::Blocker, Overlay::Blocker, Overlay::None},
        {"the end of a sit-and-go's prizes", [](Requests& r) { r.lcs_tgm_P_SNG_Prize_End_REQ(7, 3); }, Overlay::Spinner,
         Overlay::None, Overlay::None},
        {"a sit-and-go's blinds", [](Requests& r) { r.lcs_tgm_P_SNG_Blinds_REQ(7, 3); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::Spinner},
        {"the tickets for a buy-in", [](Requests& r) { r.lcs_tgm_P_Buyin_Ticket_Check_REQ(7, 3, 1); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::Spinner},
        {"a re-entry", [](Requests& r) { r.lcs_tgm_P_MTT_Registration_REQ(7, 0, 1, 0, 0, 0, 3); }, Overlay::Spinner,
         Overlay::Spinner, Overlay::Spinner},
        {"the start of a sit-and-go's ranking",
         [](Requests& r) { r.lcs_tgm_P_SNG_Ranking_Start_REQ(7, 3, 0, 10, false); }, Overlay::Spinner, Overlay::Spinner,
         Overlay::None},
        {"a club's member list", [](Requests& r) { r.lcs_club_P_Club_Agent_Members_REQ(9, 5, "fee", 1, 40, 2, ""); },
         Overlay::Spinner, Overlay::Spinner, Overlay::Spinner},
    };
    LobbyProcess lobby;
    TableProcess table;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        for (const auto& [desktop, overlay] : {std::pair<DesktopLink*, Overlay>(nullptr, expected.oneWindow),
                                               std::pair<DesktopLink*, Overlay>(&lobby, expected.lobby),
                                               std::pair<DesktopLink*, Overlay>(&table, expected.table)}) {
            DesktopLink::Install(desktop);
            Recorder recorder;
            expected.call(recorder);
            EXPECT_EQ(recorder.overlay, overlay) << (desktop == &table ? "table" : desktop ? "lobby" : "one window");
            EXPECT_EQ(recorder.routes, std::vector{kLoginLink});
        }
    }
    DesktopLink::Install(nullptr);
}

TEST(Requests, RingPresetNeverCarriesItsGameOption) {
    _s_club_rg_preset preset;
    preset.preset_name = "저녁";
    preset.go_type = _e_game_option::progressive;
    Recorder recorder;
    recorder.lcs_club_P_Club_RG_PresetWrite_REQ(9, _e_si_no::OFC_NORMAL, preset);

    const _s_club_rg_preset sent = recorder.Sent<P_Club_RG_PresetWrite_REQ>().rg_data;
    EXPECT_EQ(sent.preset_name, preset.preset_name);
    EXPECT_EQ(sent.go_type, _e_game_option::none);
}

TEST(Requests, LoginCarriesTheTicketTwiceAndAlwaysARegion) {
    Recorder recorder;
    const auto login = [&] {
        recorder.conn_P_LOGIN_REQ("player", "device", AccountType::Guest, _e_platform::pc, "ticket", 1);
        return recorder.Sent<P_CONN_Login_REQ>();
    };

    AccountManager::Instance().SetCountryCode("");
    const P_CONN_Login_REQ sent = login();
    EXPECT_EQ(sent.token, "ticket");
    EXPECT_EQ(sent.sessionTicket, "ticket");
    EXPECT_EQ(sent.analysisData.account_ty, "T");
    EXPECT_EQ(sent.region.size(), 2);

    AccountManager::Instance().SetCountryCode("NZ");
    EXPECT_EQ(login().region, "NZ");
}

// The registration is called with its ticket second, and sends it near the end.
TEST(Requests, RegistrationPutsEachArgumentInItsOwnField) {
    Recorder recorder;
    recorder.conn_P_CONN_Register_REQ("player", "ticket", "device", _e_platform::ios, "G", "a@b.c", "AG7");
    const P_CONN_Register_REQ sent = recorder.Sent<P_CONN_Register_REQ>();
    EXPECT_EQ((QStringList{sent.string_playfab_id, sent.string_playfab_cid, sent.login_type, sent.string_email,
                           sent.agent_code, sent.sessionTicket}),
              (QStringList{"player", "device", "G", "a@b.c", "AG7", "ticket"}));
    EXPECT_EQ(sent.byte_type, 2);
    EXPECT_EQ(sent.site_ver, 1);
    EXPECT_EQ(sent.region.size(), 2);
}

TEST(Requests, SecretsStayOutOfTheLog) {
    QString log;
    JQDebug::SetConsole([&](const QString& line) { log += line; });
    Recorder recorder;
    recorder.lcs_P_SYS_Coupon_REQ("SECRET-coupon");
    EXPECT_EQ(recorder.Sent<P_SYS_Coupon_REQ>().coupon_no, "SECRET-coupon");
    recorder.conn_P_LOGIN_REQ("player", "SECRET-device", AccountType::Guest, _e_platform::pc, "SECRET-ticket", 0);
    recorder.conn_P_CONN_Register_REQ("player", "SECRET-ticket", "SECRET-device", _e_platform::pc, "T", "", "");
    JQDebug::SetConsole({});

    EXPECT_TRUE(log.contains("lcs_P_SYS_Coupon_REQ"));
    EXPECT_FALSE(log.contains("SECRET"));
}

TEST(Requests, TypedTextIsLoggedAsTyped) {
    QString log;
    JQDebug::SetConsole([&](const QString& line) { log += line; });
    Recorder recorder;
    recorder.conn_P_Email_Validation_Before_REQ("{0}{1}@{{x}}");
    recorder.lcs_club_P_Club_Join_REQ("{0:N2}");
    JQDebug::SetConsole({});
    EXPECT_TRUE(log.contains("conn_P_Email_Validation_Before_REQ::{0}{1}@{{x}}")) << log.toStdString();
    EXPECT_TRUE(log.contains("lcs_club_P_Club_Join_REQ::[{0:N2}]")) << log.toStdString();
}

TEST(Requests, LogLinesNameEnumerators) {
    EXPECT_EQ(EnumName(_e_buyin_t::cancel), "cancel");
    EXPECT_EQ(EnumName(CO_BTN_WAITFORBB), "CO_BTN_WAITFORBB");
    EXPECT_EQ(EnumName(P_Change_User_Option_REQ::ChangeType_t::WaitForBB), "WaitForBB");
    EXPECT_EQ(EnumName(static_cast<_e_gps>(9)), "9");
    EXPECT_EQ(EnumName(static_cast<_e_select_flag>(CO_BTN_CALL | CO_BTN_FOLD)), "1280");
}

} // namespace
