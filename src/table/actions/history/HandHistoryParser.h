#pragma once

// Turns one line of a hand's log into the values to show, in the player's language. Use a new parser for each line.
//
// Any input is accepted and nothing is reported: an unknown code leaves every value empty, an unreadable card is a
// hidden one (52), and a list ends after kMostTokens. Lists may so have any length up to that. Amounts and dates are
// the server's own texts.

#include "protocol/table/HandHistoryRecord.h"

#include <QStringList>

class HandHistoryParser {
public:
    using Record = P_Hnd_Hst_Data::_s_data;
    using Cards = std::vector<uint16_t>;

    static constexpr int kMostTokens = 32;

    HandHistoryParser() = default;
    explicit HandHistoryParser(const Record& record) { SetHandHistoryData(record); }

    void SetHandHistoryData(const Record& record);
    // "As Td b" as card values.
    static Cards GetCardIndex(const QString& text);

    const QString& GetDate() const { return _strDate; }
    const QString& GetGameType() const { return _strGameType; }
    const QString& GetBlind() const { return _strBlind; }
    const QString& GetTournamentNum() const { return _str_tournamentNum; }
    const QString& GetTableNum() const { return _str_tableNum; }

    const QString& GetNickname() const { return _strNickname; }
    bool IsMyData() const { return _isMyData; }
    const QString& GetSeatType() const { return _strSeatType; }
    const QString& GetTurnState() const { return _strTurnState; }
    bool IsShowdwon() const { return _isShwodown; }
    const QString& GetActionType() const { return _strActionType; } // the name of its image
    const QString& GetHand() const { return _strHand; }
    const QString& GetRITCount() const { return _strRITCount; }
    const Cards& GetHandCard() const { return _listHandCard; }
    const Cards& GetComCard() const { return _listComCard; }

    const QString& GetBetMoney() const { return _strBetMoney; }
    const QString& GetBuyInMoney() const { return _strBuyInMoney; } // the stack after the action
    const QString& GetPotMoney() const { return _strPotMoney; }
    const QString& GetChangeMoney() const { return _strChangeMoney; }
    const QString& GetPremium() const { return _strPremium; }
    const QString& GetOutsCount() const { return _strOutsCount; }
    const QString& GetOdds() const { return _strOdds; }
    const QString& GetMandatory() const { return _strMandatory; }
    const QString& GetPayOuts() const { return _strPayOuts; }

    const Cards& GetCardDeck() const { return _listCardDeck; } // Open-face: top, middle, bottom, discards
    const QStringList& GetScore() const { return _listScore; }
    bool IsFoul() const { return _isFoul; }
    bool IsFantasy() const { return _isFantasy; }
    bool IsNextFantasy() const { return _isNextFantasy; }

private:
    void SetTitle(const Record& record);
    void SetState(const Record& record);
    void SetDetail(const Record& record);
    void SetAllInInsurance(const Record& record);
    void SetSummary(const Record& record);
    void SetSummaryAllInInsurance(const Record& record);
    void SetSummaryRIT(const Record& record, int run);
    void SetOFCSummary(const Record& record);
    void SetPlayer(const QString& text);
    void SetResult(const Record& record);

    QString _strDate;
    QString _strGameType;
    QString _strBlind;
    QString _str_tournamentNum;
    QString _str_tableNum;
    QString _strNickname;
    bool _isMyData = false;
    QString _strSeatType;
    QString _strTurnState;
    bool _isShwodown = false;
    QString _strActionType;
    QString _strHand;
    QString _strRITCount;
    Cards _listHandCard;
    Cards _listComCard;
    QString _strBetMoney;
    QString _strBuyInMoney;
    QString _strPotMoney;
    QString _strChangeMoney;
    QString _strPremium;
    QString _strOutsCount;
    QString _strOdds;
    QString _strMandatory;
    QString _strPayOuts;
    Cards _listCardDeck;
    QStringList _listScore;
    bool _isFoul = false;
    bool _isFantasy = false;
    bool _isNextFantasy = false;
};
