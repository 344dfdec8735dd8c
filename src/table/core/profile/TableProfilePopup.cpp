/*
 * Fills a player's profile in two steps: ShowSeatedPlayer puts up the name and picture that the
 * table already holds, then RequestProfile asks the server for the rest. The first must run before
 * the second, which sends the _userNo it stored. The answer goes to the derived popup's OnProfile,
 * and the game type text is set only when that accepts it.
 */
#include "table/core/profile/TableProfilePopup.h"

#include "table/core/records/TableInfoManager.h"

namespace {

constexpr int kProfileOperation = 1001;

int32_t GameCode(const TableInfo& table) {
    const auto tourType = static_cast<int32_t>(table.tourType);
    return tourType != 0 ? tourType : static_cast<int32_t>(table.siNumber);
}

} // namespace

std::shared_ptr<TableInfo> TableProfilePopup::ShowSeatedPlayer() {
    _userNo = GetParam().GetLong("userNo");
    _gcKey = GetParam().GetLong("gckey");
    auto table = TableInfoManager::Instance().GetTableInfoByGCKey(_gcKey);
    if (!table)
        return nullptr;
    _isClubTable = table->clubNumber != 0;
    if (const auto player = table->GetUserInfo(_userNo))
        ShowPlayer(player->avatarImageName, player->nickName);
    SetCallTime(_gcKey);
    return table;
}

void TableProfilePopup::RequestProfile(const TableInfo& table, int32_t playersClub) {
    // Ends an earlier request first, so that its answer does not land on the player shown now.
    _request.Stop();
    _gameCode = GameCode(table);
    SetBiggestText(_gameCode);
    _request = StartRoutine(
        DoGetProfile({{"uno", _userNo}, {"si_no", _gameCode}, {"club", table.myClubNumber}, {"club2", playersClub}}));
}

Routine TableProfilePopup::DoGetProfile(WebApi::Fields fields) {
    const WebAnswer answer = co_await WebApi::Call(WebApi::Endpoint::Profile, kProfileOperation, fields);
    if (!answer.Succeeded())
        co_return;
    const JsonReader reply = answer.Reader();
    const Profile profile{.image = reply.Text("i"),
                          .uid = reply.Text("uid"),
                          .level = reply.Int("tier"),
                          .nickname = reply.Text("n"),
                          .winPlayed = reply.Text("h"),
                          .biggest = reply.Text("b")};
    // This check covers the fields read above; OnProfile checks again for those it reads itself.
    if (reply.IsUsable() && OnProfile(profile, reply))
        SetGameTypeText(_gameCode);
}
