/*
 * Keeps the player's clubs in a map by number and, beside it, a list of numbers that gives their
 * order. Whatever adds or removes a club must change both, because ClubsInOrder looks up each
 * listed number and would throw on one without a record. Whole server lists are merged by
 * UpdateList, while AddClub and RemoveClub handle single clubs between lists. The remaining
 * methods read this state, the filter or the open popups to answer questions about roles, build
 * the game list request, show marks and find sort keys.
 */
#include "club/core/ClubManager.h"

#include "boot/GameConfig.h"
#include "boot/device/WebLoadTextureManager.h"
#include "engine/Widgets.h"
#include "engine/services/Paths.h"
#include "engine/services/Terms.h"
#include "framework/GlobalFunction.h"
#include "framework/PopupManager.h"
#include "framework/popups/InstantiatePopup.h"
#include "net/DesktopLink.h"
#include "net/NetworkManager.h"
#include "protocol/club/ClubMessages.h"

#include <QFile>
#include <ranges>

namespace {

constexpr std::pair<const char*, ClubMemberType> kRoleLetters[] = {
    {"S", ClubMemberType::Master},
    {"M", ClubMemberType::Manager},
    {"A", ClubMemberType::Agent},
    {"R", ClubMemberType::Member},
};

// A sort choice's term and its order key.
constexpr std::pair<const char*, const char*> kMemberOrders[] = {
    {"common_fee", "fee"},
    {"clubmembers_filter_rakeback", "rb"},
    {"clubmembers_filter_rakebacksent", "rbs"},
    {"clubmembers_filter_winloss", "acc"},
    {"clubmembers_filter_hands", "round"},
    {"clubmembers_filter_lastlogin", "login"},
};

// The server may name marks that this version does not draw; those show blank.
QString BuiltInMark(QString imageName) {
    // The extension is dropped because the drawn marks are SVG files: "crown.png" becomes "crown"
    // and is looked up as crown.svg. The plain name test comes before the file lookup, so a name
    // with a path in it never reaches the disk.
    imageName.remove(".png").remove(".jpg");
    const bool known =
        Paths::IsPlainFileName(imageName) && QFile::exists(Paths::Share("ui/sprites/club/" + imageName + ".svg"));
    return known ? imageName : QString();
}

} // namespace

// The game filter is not the account's: it lasts for the run of the app, across logins.
void ClubManager::Clear() {
    _dicClubs.clear();
    _order.clear();
    myClubNumber = 0;
}

void ClubManager::SetClubList(std::map<int32_t, ClubInfo> clubs) {
    _dicClubs = std::move(clubs);
    _order.clear();
    // Map keys come out ascending, so clubs 30, 10 and 20 are ordered 10, 20, 30.
    for (const int32_t number : _dicClubs | std::views::keys)
        _order.push_back(number);
}

std::vector<const ClubInfo*> ClubManager::ClubsInOrder() const {
    std::vector<const ClubInfo*> clubs;
    for (const int32_t number : _order)
        clubs.push_back(&_dicClubs.at(number));
    return clubs;
}

void ClubManager::AddClub(int32_t clubNumber, ClubInfo club) {
    // A number already present keeps its record, and the order gets no second entry for it.
    if (_dicClubs.try_emplace(clubNumber, std::move(club)).second)
        _order.push_back(clubNumber);
}

void ClubManager::RemoveClub(int32_t clubNumber) {
    if (_dicClubs.erase(clubNumber) != 0)
        std::erase(_order, clubNumber);
}

// The pointer leads into the map. Adding other clubs leaves it valid, but removing this club or
// replacing the map ends it, so look it up again for each message.
ClubInfo* ClubManager::GetClub(int32_t clubNumber) {
    const auto found = _dicClubs.find(clubNumber);
    return found == _dicClubs.end() ? nullptr : &found->second;
}

// The list is merged rather than taken whole: emptying the registry first would lose every club's ID, notice and
// balances until its home is opened again, and keeping unlisted records would show clubs the player has left.
void ClubManager::UpdateList(const std::vector<_s_club_lobby_data>& list) {
    // Compares sizes only, and must do so before anything is erased. With the order 5, 2, 9, a
    // list 9, 2, 5 changes nothing, a list 9, 2 gives 9, 2, and a list 2, 5, 7 gives 5, 2, 7.
    const bool reordered = list.size() != _dicClubs.size();
    const auto inList = [&](int32_t number) {
        return std::ranges::find(list, number, &_s_club_lobby_data::club_no) != list.end();
    };
    std::erase_if(_dicClubs, [&](const auto& entry) { return !inList(entry.first); });
    std::erase_if(_order, [&](int32_t number) { return !inList(number); });
    if (reordered)
        _order.clear();
    for (const _s_club_lobby_data& listed : list) {
        if (std::ranges::find(_order, listed.club_no) == _order.end())
            _order.push_back(listed.club_no);
        // Creates an empty record for a newly listed club; its ID, notice and balances wait for
        // the main view.
        ClubInfo& club = _dicClubs[listed.club_no];
        club.number = listed.club_no;
        club.name = listed.club_name;
        club.SetMemberType(listed.level);
        club.tableCount = listed.club_game_cnt;
        club.image1 = listed.club_img_1;
        club.image2 = listed.club_img_2;
        club.memberCount = listed.club_user_cnt;
        club.unionNumber = listed.union_no;
    }
    if (DesktopLink* desktop = DesktopLink::Current())
        desktop->MirrorClubs();
}

bool ClubManager::IsHost(int32_t clubNumber) const {
    const auto club = _dicClubs.find(clubNumber);
    return club != _dicClubs.end() &&
           (club->second.memberType == MemberType::Master || club->second.memberType == MemberType::Manager);
}

bool ClubManager::IsShowTradeRecordDetail(int32_t clubNumber) const {
    const auto club = _dicClubs.find(clubNumber);
    return club != _dicClubs.end() && club->second.memberType != MemberType::Member;
}

void ClubManager::ApplyFilterSetting(int32_t clubNumber, int32_t unionNumber, int32_t rows) const {
    // The hide bits are cast to their enumeration even when several are combined, as the request
    // takes that type.
    NetworkManager::Instance().lcs_club_P_Club_Game_List_Start_REQ(
        clubNumber, unionNumber, 0, rows, static_cast<_e_filter_hide>(filter.hide.bits),
        static_cast<int32_t>(filter.gameType), static_cast<int32_t>(filter.createType), filter.nlhStake.bits,
        filter.ploStake.bits, filter.ofcStake.bits, filter.tourBuyin.bits, filter.currentPlayer.bits,
        filter.tourGameType.bits, filter.nlhPloTime.bits);
}

void ClubManager::SetClubMark(const QString& imageName, int32_t clubNumber, const Image& atlasImage,
                              const Image& pictureImage) {
    // Club number 0 always means a built-in mark, whatever the name looks like.
    const bool isUploaded = clubNumber != 0 && GlobalFunction::IsCustomMarkImage(imageName);
    // The picture stays hidden until its file is loaded, so a reused widget does not show the
    // previous club's mark meanwhile.
    pictureImage.SetActive(false);
    atlasImage.SetActive(!isUploaded);
    if (!isUploaded)
        return atlasImage.SetSprite(BuiltInMark(imageName));

    // The image is captured by value because loading may finish after this method has returned.
    const auto show = [pictureImage](const QString& file) {
        pictureImage.SetFile(file);
        pictureImage.SetActive(true);
    };
    WebLoadTextureManager::Instance().LoadTextrueByKey(this, imageName, GameConfig::clubimage_url, show);
}

ClubManager::MemberType ClubManager::GetMemberType(const QString& letter) {
    // Letters match by exact case, so "s" gives None, which SetMemberType then ignores.
    for (const auto& [known, role] : kRoleLetters) {
        if (letter == known)
            return role;
    }
    return MemberType::None;
}

int32_t ClubManager::GetCurrentClubNumber() {
    // Reads the club from whichever home is open, unlike myClubNumber, which keeps its value after
    // the home closes.
    for (PopupType type : {PopupType::Club_Lobby_Master, PopupType::Club_Lobby_Agent, PopupType::Club_Lobby_Member}) {
        if (InstantiatePopup* home = PopupManager::Instance().GetInstantiatePopup(type))
            return home->GetParam().GetInt("ClubNumber");
    }
    return -1;
}

QString ClubManager::GetClubMemberFilter(const Dropdown& sortBox) {
    const QString chosen = sortBox.Text();
    // The box holds translated text, so each term is translated and compared. An unmatched text
    // sorts by "fee".
    for (const auto& [term, key] : kMemberOrders) {
        if (chosen == Terms::Get(term))
            return key;
    }
    return kMemberOrders[0].second;
}
