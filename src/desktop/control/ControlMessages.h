#pragma once

// The messages that the lobby process and its table processes exchange about themselves rather than about a server
// message: what a new table process needs in place of a login, window control, and lobby screens that a table asks
// for. Bodies follow RelayCodec.h: the key, then the fields below in their order. The key is the table's for a message
// about one table, and 0 for one about none or all.
//
//   35  lobby -> table  the player's account                    46  table -> lobby  open a tournament table
//   37  table -> lobby  arrange the windows                     47  table -> lobby  open the shop
//   38  lobby -> table  move your window there                  48  table -> lobby  open a club's chip counter
//   39  lobby -> all    a tournament table could not be entered 49  lobby -> table  come to the front
//   40  lobby -> table  every club of the player's (or all)     50  lobby -> all    how many tables are open
//   41  lobby -> table  the chat-bubble texts                   51  table -> lobby  open the live events
//   42  lobby -> table  registrations and scheduled events      52  lobby -> table  how long the table took to open
//   44  lobby -> table  the server zone and the server's clock  53  lobby -> table  a re-entry is still possible
//   54  table -> lobby  close me                                55  lobby -> table  quit
//
// 43 and 45 copy server answers and are in the relay catalogue. 36 is reserved and has no message.

#include "desktop/relay/RelayCodec.h"
#include "protocol/WireEnums.h"
#include "protocol/tournament/TournamentRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

class ClubInfo;

namespace control {

template <int16_t Id>
struct Control {
    static constexpr int16_t kId = Id;
    int64_t _gcKey = 0;
};

struct P_Account_Data_INFO_PC : Control<35> {
    int64_t _userNumber{};
    QString _userName;
    int32_t _level{};
    QString _nationalFlag;
    QString _avatarImageName;
    _e_client_label _userlabel{};
    QString _sessionKey;
    WIRE_FIELDS(_userNumber, _userName, _level, _nationalFlag, _avatarImageName, _userlabel, _sessionKey)
};

enum class Table_Sort_Type : uint8_t { MainLobby = 0, Tile = 1, Cascade = 2 };

struct P_Table_Sort_REQ_PC : Control<37> {
    Table_Sort_Type _type{};
    WIRE_FIELDS(_type)
};

// A window's outer frame, in screen pixels, and how long the table waits before it moves there.
struct P_Table_Sort_RES_PC : Control<38> {
    int32_t posX{};
    int32_t posY{};
    int32_t width{};
    int32_t height{};
    float delay{};
    WIRE_FIELDS(posX, posY, width, height, delay)
};

struct P_MTT_Enter_Fail_NOTI_PC : Control<39> {};

// One club as a table process needs it; its uploaded mark is not sent.
struct ClubRecord {
    int32_t _number{};
    QString _id;
    QString _name;
    QString _country;
    QString _notice;
    QString _image1;
    QString _image2;
    uint8_t _applyJoinOnOff{};
    int32_t _tableCount{};
    uint8_t _memberType{};
    int32_t _minRakeback{};
    int32_t _maxRakeback{};
    int32_t _basicRakeback{};
    int32_t _commission{};
    int64_t _clubChips{};
    int32_t _clubChipsSeq{};
    int64_t _myChips{};
    int32_t _myChipsSeq{};
    int64_t _agentChips{};
    int32_t _agentChipsSeq{};
    int32_t _unreadNotificationCount{};
    int32_t _memberCount{};
    int32_t _unionNumber{};
    bool _unionMaster{};
    int32_t _unionReq{};
    WIRE_FIELDS(_number, _id, _name, _country, _notice, _image1, _image2, _applyJoinOnOff, _tableCount, _memberType,
                _minRakeback, _maxRakeback, _basicRakeback, _commission, _clubChips, _clubChipsSeq, _myChips,
                _myChipsSeq, _agentChips, _agentChipsSeq, _unreadNotificationCount, _memberCount, _unionNumber,
                _unionMaster, _unionReq)
};

// The list's count and its items are the dictionary's count and its values; each club is keyed by its number.
struct P_Club_Data_ToTable_INFO_PC : Control<40> {
    std::vector<ClubRecord> _clubList;
    WIRE_FIELDS(_clubList)

    static P_Club_Data_ToTable_INFO_PC From(const std::map<int32_t, ClubInfo>& clubs);
    std::map<int32_t, ClubInfo> Clubs() const;
};

struct ChatBubbleEntry {
    int32_t key{};
    std::vector<QString> texts;
    WIRE_FIELDS(key, texts)
};

struct P_Chat_Bubble_String_INFO_PC : Control<41> {
    std::vector<ChatBubbleEntry> chatBubbleStrings;
    WIRE_FIELDS(chatBubbleStrings)
};

struct P_Tournament_Data_INFO_PC : Control<42> {
    std::vector<_s_tour_and_table_no> _registLists;
    std::vector<_s_live_event> _liveEventLists;
    WIRE_FIELDS(_registLists, _liveEventLists)
};

// The server's clock travels with the zone, so that a table's countdowns agree with the lobby's.
struct P_Config_INFO_PC : Control<44> {
    int32_t _serverZone = -1;
    double serverTimeGap{}; // seconds, server time minus device time
    WIRE_FIELDS(_serverZone, serverTimeGap)
};

struct P_MTT_Open_Table_REQ_PC : Control<46> {
    int32_t gsNumber{};
    _e_si_no sino{};
    int32_t tableNumber{};
    int32_t tournamentIndex{};
    int32_t clubNumber{};
    WIRE_FIELDS(gsNumber, sino, tableNumber, tournamentIndex, clubNumber)
};

struct P_Shop_Open_REQ_PC : Control<47> {
    int32_t tabType{}; // -1 unknown, 0 diamonds, 1 gold, 2 reward points
    WIRE_FIELDS(tabType)
};

struct P_Club_Counter_Open_REQ_PC : Control<48> {
    int32_t clubNumber{};
    WIRE_FIELDS(clubNumber)
};

struct P_Table_Focus_REQ_PC : Control<49> {};

struct P_Table_Count_INFO_PC : Control<50> {
    int32_t count{};
    WIRE_FIELDS(count)
};

struct P_Live_Event_Popup_REQ_PC : Control<51> {};

struct P_Table_Open_Delay_INFO_PC : Control<52> {
    float time{}; // seconds
    WIRE_FIELDS(time)
};

struct P_MTT_ReEntry_RES_PC : Control<53> {};
struct P_Force_Table_Close_REQ_PC : Control<54> {};
struct P_Force_Table_Close_RES_PC : Control<55> {};

template <class T>
concept HasFields = requires(T& message, wire::FieldVisitor& visitor) {
    message.VisitFields(visitor);
};

// Empty when a text is too long to send.
template <class T>
std::optional<QByteArray> Write(T message) {
    QByteArray body;
    bool written = false;
    if constexpr (HasFields<T>) {
        const wire::Field fields(message);
        written = relay::Write(message._gcKey, &fields, body);
    } else {
        written = relay::Write(message._gcKey, nullptr, body);
    }
    return written ? std::optional(body) : std::nullopt;
}

// Empty when the body is too short for such a message; bytes after its last field are ignored.
template <class T>
std::optional<T> Read(QByteArrayView body) {
    T message;
    std::optional<int64_t> gcKey;
    if constexpr (HasFields<T>) {
        const wire::Field fields(message);
        gcKey = relay::Read(body, &fields);
    } else {
        gcKey = relay::Read(body, nullptr);
    }
    if (!gcKey)
        return std::nullopt;
    message._gcKey = *gcKey;
    return message;
}

} // namespace control
