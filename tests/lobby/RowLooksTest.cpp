/*
 * Plays one long script against the sandbox and saves nine pictures for each language. The script
 * signs in, has the list requests answered with a bare success code and then pushes the rows
 * itself, so the contents of the lists are decided here. It goes through ring tables, stakes,
 * open-face tables, sit-and-gos and tournaments, and ends inside a table. Before the first picture
 * of a list it waits for one of the pushed rows. The test body only chooses the language and fills
 * in the file names.
 */
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

// Every kind of row with the longest texts and the largest amounts, in each state, photographed in a language that is
// wide and in one that is tall: shots/rows_*_LANG.png.
constexpr auto kScript = R"(
include sign_in
sandbox answer RingGame_Table_Info_Start_REQ errorCode=0
sandbox answer RingGame_Group_Info_Start_REQ errCd=0
sandbox answer SNG_List_Start_REQ errCd=0
sandbox answer MTT_Lists_Start_REQ errCd=0
sandbox table-hold 201
sandbox table-opponents 201 0:99999999999:CheckRaiseCharlie_99 1:150:달빛여우바다소년달빛여우 4:99999999999:PocketRocketsForever 8:5:Wren
tap _tabTables
wait 1
sandbox push RingGame_Table_Change_INFO e_idx=40 total_cnt=5 add_list=[{"table_no":201,"si_no":101,"table_name":"Meadow Grand Deepstack Championship Table 1","cur_user_cnt":9,"max_user_cnt":9,"icon":7,"min_buyin":99999999999,"sb":99999999999,"bb":99999999999},{"table_no":401,"si_no":101,"table_name":"Riviera Sunset Boulevard Lounge 1","cur_user_cnt":2,"max_user_cnt":6,"icon":3,"min_buyin":200000,"sb":5000,"bb":10000},{"table_no":9001,"si_no":101,"table_name":"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW","cur_user_cnt":0,"max_user_cnt":6,"icon":4,"min_buyin":100,"sb":1,"bb":2},{"table_no":9002,"si_no":101,"table_name":"A","cur_user_cnt":6,"max_user_cnt":6,"icon":0,"min_buyin":4999999999,"sb":49999999,"bb":99999999},{"table_no":9003,"si_no":101,"table_name":"Recommend_Harbour_12","cur_user_cnt":5,"max_user_cnt":9,"icon":2,"min_buyin":200000,"sb":5000,"bb":10000}]
until TableRow_9003
wait 2
shot shots/rows_tables_LANG.png
tap TableRow_201/_buttonTableInfo
until TableRow_201/_goSit
wait 1
shot shots/rows_preview_LANG.png
tap TableRow_201/_buttonTableInfo

tap _goToggleGroup
wait 1
sandbox push RingGame_Group_Change_INFO e_idx=40 total_cnt=5 add_list=[{"game_option_No":1,"si_no":101,"min_buyin":99999999999,"sb":99999999999,"bb":99999999999,"icon":7,"group_user_cnt":99999,"group_table_cnt":9999,"max_seat":9},{"game_option_No":4,"si_no":101,"min_buyin":200000,"sb":5000,"bb":10000,"icon":3,"group_user_cnt":12,"group_table_cnt":1,"max_seat":6},{"game_option_No":5,"si_no":101,"min_buyin":200000,"sb":5000,"bb":10000,"icon":2,"group_user_cnt":0,"group_table_cnt":0,"max_seat":9},{"game_option_No":6,"si_no":101,"min_buyin":400000,"sb":10000,"bb":20000,"icon":4,"group_user_cnt":31,"group_table_cnt":8,"max_seat":6},{"game_option_No":7,"si_no":101,"min_buyin":4999999999,"sb":49999999,"bb":99999999,"group_user_cnt":3,"group_table_cnt":2,"max_seat":6}]
until StakeTile_7
wait 2
shot shots/rows_stakes_LANG.png

tap item_gametype_2
tap _goToggleList
wait 1
sandbox push RingGame_Table_Change_INFO e_idx=40 total_cnt=3 add_list=[{"table_no":3101,"si_no":151,"game_option":1,"table_name":"Bamboo Garden Fantasyland Marathon 1","cur_user_cnt":3,"max_user_cnt":3,"icon":4,"min_buyin":99999999999,"sb":99999999999,"bb":99999999999},{"table_no":3401,"si_no":151,"game_option":3,"table_name":"Dragon 1","cur_user_cnt":1,"max_user_cnt":2,"min_buyin":1000000,"sb":50000,"bb":50000},{"table_no":3402,"si_no":151,"game_option":3,"table_name":"Dragon 2","cur_user_cnt":0,"max_user_cnt":3,"min_buyin":1000000,"sb":50000,"bb":50000}]
until TableRow_3402
wait 2
shot shots/rows_open_face_LANG.png

sandbox push CONN_TourList_INFO lists=[{"tour_no":3,"last_entry_no":1},{"tour_no":6,"last_entry_no":1},{"tour_no":7,"last_entry_no":1,"re_entry_cnt":2,"is_bust_out":true},{"tour_no":8,"last_entry_no":1,"is_bust_out":true},{"tour_no":8003,"last_entry_no":1}]
tap item_gametype_3
wait 1
sandbox push SNG_List_Change_INFO e_idx=40 total_cnt=5 datas=[{"tournament_id":8001,"si_no":101,"name":"Champions of the Grand Deepstack Marathon","buyin":99999999999,"fee":99999999,"prize_pool":99999999999,"reg_players":9,"remain_players":9,"icon":31},{"tournament_id":8002,"si_no":101,"name":"Starter","buyin":0,"prize_pool":300,"reg_players":6,"remain_players":2},{"tournament_id":8003,"si_no":101,"name":"Full Ring","is_sng_play":true,"buyin":50000,"fee":5000,"prize_pool":450000,"reg_players":9,"remain_players":7,"icon":8},{"tournament_id":8004,"si_no":102,"name":"오마하 식스 스페셜 토너먼트","buyin":50000,"prize_pool":300000,"reg_players":6,"remain_players":3,"icon":16},{"tournament_id":8005,"si_no":101,"name":"Lightning","buyin":200000,"fee":20000,"prize_pool":1200000,"reg_players":6,"remain_players":5,"icon":2}]
until Tournament_8005
wait 2
shot shots/rows_sit_and_go_LANG.png

tap item_gametype_4
wait 1
sandbox push MTT_Lists_Change_INFO e_idx=40 total_cnt=11 datas=[{"tournament_id":1,"name":"Sunday Million Main Event Super Deepstack Championship","state":1,"time_start":1773770400,"buyin":99999999999,"fee":99999999,"prize_pool":99999999999,"reg_players":0,"max_players":99999,"tour_color":3,"icon":31,"is_bubble_protection":true},{"tournament_id":2,"name":"Welcome Freeroll","state":2,"time_start":1773513000,"prize_pool":5000000,"reg_players":412,"max_players":1000,"tour_color":1},{"tournament_id":3,"name":"일요일 밀리언 메인 이벤트 슈퍼 딥스택","state":2,"time_start":1773518400,"buyin":200000,"fee":20000,"prize_pool":100000000,"reg_players":214,"max_players":1000,"tour_color":2,"icon":3},{"tournament_id":4,"name":"Turbo Sprint","state":3,"time_start":1773510600,"late_reg_yn":true,"lr_type":1,"lr_time":1800,"buyin":50000,"fee":5000,"prize_pool":25000000,"reg_players":96,"remain_players":91,"icon":8},{"tournament_id":5,"name":"Hyper Dash","state":3,"time_start":1773506200,"buyin":20000,"prize_pool":4000000,"reg_players":131,"remain_players":96,"icon":16},{"tournament_id":6,"name":"Evening Deepstack","state":3,"time_start":1773507600,"buyin":200000,"prize_pool":100000000,"reg_players":214,"remain_players":150},{"tournament_id":7,"name":"Lunchtime Rebuy","state":3,"time_start":1773510000,"late_reg_yn":true,"lr_type":1,"lr_time":3600,"buyin":100000,"prize_pool":30000000,"reg_players":152,"remain_players":140,"icon":3},{"tournament_id":8,"name":"Morning Coffee","state":3,"time_start":1773487200,"buyin":10000,"prize_pool":3000000,"reg_players":240,"remain_players":12},{"tournament_id":9,"name":"Bounty Hunter","state":8,"time_start":1773500000,"buyin":500000,"prize_pool":150000000,"reg_players":167,"remain_players":80,"is_abnormally":true,"icon":4},{"tournament_id":10,"name":"High Roller","state":4,"time_start":1773480000,"time_end":1773510600,"buyin":5000000,"prize_pool":99999999999,"reg_players":99999,"win_nick":"CheckRaiseCharlie_99","tour_color":3},{"tournament_id":11,"name":"Monthly Championship Day 2","state":2,"time_start":1773512000,"is_multi_day_tour":true,"buyin":2000000,"prize_pool":2000000000,"reg_players":0,"max_players":500,"tour_color":3}]
until Tournament_1
wait 2
shot shots/rows_tournaments_LANG.png
wheel mListView -10
wait 2
shot shots/rows_tournaments_end_LANG.png

sandbox resume
sandbox push Club_Lobby_List_INFO list=[{"club_no":5,"level":"S","club_name":"River Rats"}]
tap item_gametype_0
until TableRow_401
tap TableRow_401/_textTableName
until Table_1
tap Slot_2
until _ingameController
until TableRow_402
wait 1
shot shots/rows_in_table_LANG.png
tap _goClubBtn
until _goClub
shot shots/rows_in_table_club_LANG.png
)";

// The parameter is the language tag that ends up in the file names. In the script, total_cnt
// equals the number of rows in each list push, such as 5 ring tables or 11 tournaments, so raise
// it when adding a row. The tour_no values of CONN_TourList_INFO match tournament_id values pushed
// after it: 8003 is a sit-and-go, and 3, 6, 7 and 8 are tournaments. Change both sides together
// when renumbering.
class RowLooks : public testing::TestWithParam<const char*> {};

// The rows are chosen for their extremes. 99999999999 is more than 32 bits can hold, and 99999999
// is one short of a round figure. The names go from a single A, through long English and Korean
// titles, to one made only of the letter W. Tables go from empty to full, and the tournaments
// differ in state, entry and late registration. The body holds no expectation of its own; what it
// leaves behind is the pictures.
TEST_P(RowLooks, FitTheLongestTextsAndTheLargestAmounts) {
    const QString language = GetParam();
    // Local to the body, so each language signs in with a Driver of its own.
    Driver driver;
    // Has to come before the script, whose first step is the sign-in. Nothing is set for en, which
    // runs in whatever language stands without the preference. A further tag needs a branch of its
    // own here: with only a new value in the list below, "ja" would give files ending in _ja.png
    // in the same language as en.
    if (language == "ko")
        driver.Run("prefer IntroLanguage 4");
    // replace changes every LANG in the script and heeds case, so shots/rows_tables_LANG.png
    // becomes shots/rows_tables_ko.png; keep that word out of the row names. QString reads the
    // text as UTF-8, which the Korean names rely on. All steps share one session, so a tap or push
    // that is moved can change the later pictures too.
    driver.Run(QString(kScript).replace("LANG", language));
}

// With the empty prefix the tests are named RowLooks.FitTheLongestTextsAndTheLargestAmounts/0 for
// en and /1 for ko, so a filter ending in /1 runs Korean alone. The numbers follow the order of
// the values and shift when a tag is put in front.
INSTANTIATE_TEST_SUITE_P(, RowLooks, testing::Values("en", "ko"));

} // namespace
