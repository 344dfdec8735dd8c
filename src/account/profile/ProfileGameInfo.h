#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"

// One row of the player's own statistics, for one kind of game over lobby or club games.
struct MyProfileData {
    int32_t _siNum = 0; // the statistics kind
    int32_t _hand = 0;
    int64_t _biggest = 0; // hundredths of gold
    int32_t _winrate = 0; // a percentage for ring games, the wins for tournaments
    int32_t _wint = 0;    // the tournaments played
    int32_t _besthand = 0;
    QString _bestHand; // card texts, separated by blanks
    int32_t _vpip = 0;
    int32_t _per = 0;
    int32_t _cbet = 0;
    int32_t _3bet = 0;
    int32_t _wtsd = 0;
    int32_t _wmsd = 0;
};

// The statistics panel of the profile page (ui/Profile/ProfileGameInfo.qml).
class ProfileGameInfo final : public Behaviour {
public:
    // With no row the panel shows zeros, a dash, card backs and empty gauges.
    void UpdateInfo(const MyProfileData* data, bool isTournament);
    void Reset();

private:
    void SetPercent(const Label& text, const Gauge& gauge, int32_t percent);

    UI_FIELD(Label, _textPlayHands);
    UI_FIELD(Label, _textBiggestPot);
    UI_FIELD(Label, _textWinningRate);
    UI_FIELDS(Image, _imageBestHandCard);
    UI_FIELD(Label, _textBesthand);
    UI_FIELD(Label, _textVPIP);
    UI_FIELD(Label, _textPER);
    UI_FIELD(Label, _textCBet);
    UI_FIELD(Label, _text3Bets);
    UI_FIELD(Label, _textWTSD);
    UI_FIELD(Label, _textWMSD);
    UI_FIELD(Gauge, _rtVPIPGauge);
    UI_FIELD(Gauge, _rtPERGauge);
    UI_FIELD(Gauge, _rtCBetGauge);
    UI_FIELD(Gauge, _rt3BetsGauge);
    UI_FIELD(Gauge, _rtWTSDGauge);
    UI_FIELD(Gauge, _rtWMSDGauge);
};
