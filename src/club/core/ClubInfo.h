#pragma once

#include "framework/popups/PopupArguments.h"
#include "framework/popups/PopupType.h"

#include <QString>
#include <cstdint>

// One club of the player's. Chips are in hundredths.
class ClubInfo {
public:
    // A letter that names no role leaves the role as it is.
    void SetMemberType(const QString& letter);
    // The club home of the player's role.
    PopupType GetLobbyPopupType() const;

    // A balance is never negative, and is replaced only under a newer sequence number.
    int64_t GetClubChips() const { return _clubChips.amount; }
    int64_t GetMyChips() const { return _myChips.amount; }
    int64_t GetAgentChips() const { return _agentChips.amount; }
    // -1 until a balance has come.
    int32_t GetClubChipsSeq() const { return _clubChips.sequence; }
    int32_t GetMyChipsSeq() const { return _myChips.sequence; }
    int32_t GetAgentChipsSeq() const { return _agentChips.sequence; }
    void SetClubChips(int64_t amount, int32_t sequence) { _clubChips.Set("SetClubChips", amount, sequence); }
    void SetMyChips(int64_t amount, int32_t sequence) { _myChips.Set("SetMyChips", amount, sequence); }
    void SetAgentChips(int64_t amount, int32_t sequence) { _agentChips.Set("SetAgentChips", amount, sequence); }

    int32_t number = 0;
    QString id; // shown to players
    QString name;
    QString country;
    QString notice;
    QString image1; // the mark: a built-in one's name, or the key of an uploaded picture
    QString image2;
    uint8_t applyJoinOnOff = 0;
    int32_t tableCount = 0;
    ClubMemberType memberType = ClubMemberType::None;
    int32_t minRakeback = 0; // these four are percentages
    int32_t maxRakeback = 0;
    int32_t basicRakeback = 0;
    int32_t commission = 0;
    int32_t unreadNotificationCount = 0;
    int32_t memberCount = 0;
    int32_t unionNumber = 0; // 0 outside a union
    bool unionMaster = false;
    int32_t unionReq = 0; // clubs that wait to join the union
    QString customMark;   // the file of the uploaded mark, once it is loaded

private:
    struct Balance {
        void Set(const char* operation, int64_t newAmount, int32_t newSequence);

        int64_t amount = 0;
        int32_t sequence = -1;
    };

    Balance _clubChips;
    Balance _myChips;
    Balance _agentChips;
};
