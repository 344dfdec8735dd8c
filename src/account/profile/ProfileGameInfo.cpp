/*
 * Shows one row of statistics as texts, card images and gauges. UpdateInfo first puts the whole
 * panel back to its empty look through Reset and then writes what the row holds, so nothing of an
 * earlier row remains. SetPercent keeps each percentage text and its gauge in step.
 */
#include "account/profile/ProfileGameInfo.h"

#include "account/profile/ProfileFigures.h"
#include "engine/services/Terms.h"
#include "framework/text/MoneyText.h"
#include "poker/Card.h"

REGISTER_BEHAVIOUR(ProfileGameInfo);

void ProfileGameInfo::Reset() {
    _textPlayHands.SetText(Format("{0:N0}", 0));
    _textBiggestPot.SetText(Format("{0:N0}", 0));
    _textWinningRate.SetText("-");
    for (const Image& card : _imageBestHandCard)
        card.SetSprite(CardDefine::GetCardBackImageFileName(CardDefine::Variation::Variation_0));
    _textBesthand.SetText({});
    // Only the first pair is spelled out; the other braces take their type from it.
    for (const auto& [text, gauge] : {std::pair{_textVPIP, _rtVPIPGauge},
                                      {_textPER, _rtPERGauge},
                                      {_textCBet, _rtCBetGauge},
                                      {_text3Bets, _rt3BetsGauge},
                                      {_textWTSD, _rtWTSDGauge},
                                      {_textWMSD, _rtWMSDGauge}})
        SetPercent(text, gauge, 0);
}

void ProfileGameInfo::UpdateInfo(const MyProfileData* data, bool isTournament) {
    Reset();
    SetActive(true);
    if (!data)
        return;
    _textPlayHands.SetText(Format("{0:N0}", data->_hand));
    _textBiggestPot.SetText(GlobalFunction::DisplayChipText(data->_biggest));
    // A tournament row with 3 wins in 20 games reads "3/20"; a ring game row with 45 reads "45%".
    _textWinningRate.SetText(isTournament ? Format("{0}/{1}", data->_winrate, data->_wint)
                                          : Format("{0}%", data->_winrate));
    if (!data->_bestHand.isEmpty()) {
        // The number of card images is the limit, so the index below stays in range. Images beyond
        // the returned sprites keep the card back from Reset.
        const QStringList sprites = ProfileFigures::BestHandSprites(data->_bestHand, std::ssize(_imageBestHandCard));
        for (qsizetype i = 0; i < sprites.size(); ++i)
            _imageBestHandCard[i].SetSprite(sprites[i]);
        // An unknown hand class leaves the name empty, but the cards are still shown.
        if (const QString term = ProfileFigures::HandRankTerm(data->_besthand); !term.isEmpty())
            _textBesthand.SetTerm(term);
    }
    SetPercent(_textVPIP, _rtVPIPGauge, data->_vpip);
    SetPercent(_textPER, _rtPERGauge, data->_per);
    SetPercent(_textCBet, _rtCBetGauge, data->_cbet);
    SetPercent(_text3Bets, _rt3BetsGauge, data->_3bet);
    SetPercent(_textWTSD, _rtWTSDGauge, data->_wtsd);
    SetPercent(_textWMSD, _rtWMSDGauge, data->_wmsd);
}

void ProfileGameInfo::SetPercent(const Label& text, const Gauge& gauge, int32_t percent) {
    text.SetText(Format("{0}%", percent));
    // The gauge takes a fraction: 37 percent sets it to 0.37.
    gauge.SetValue(percent / 100.0);
}
