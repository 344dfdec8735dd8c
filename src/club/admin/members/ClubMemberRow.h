#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "framework/widgets/PlayerPortrait.h"

#include <QString>
#include <cstdint>
#include <functional>

// The sort measures of the member lists, in the order of their sort box: the row's value follows the box's index.
enum class ClubMemberMeasure { Fee, RakebackPercent, RakebackSent, Winnings, HandsPlayed, LastLogin };

// The sort key that the server reads for a row of the sort box.
QString ClubMemberOrderField(int measureIndex);
// The text of a row's measure: chips, a percentage, a count or the local time of a last login in seconds since 1970.
// Empty for an index outside the box.
QString ClubMemberMeasureText(int measureIndex, int64_t value, int64_t date);

// One member of a club's lists: picture, name, public id, flag and role, and the value the list is sorted by.
class gridItem_ClubMember final : public Behaviour {
public:
    struct Shown {
        int64_t userNumber = 0;
        QString nickname;
        QString uid;
        QString countryCode;
        QString roleLetter;
        QString image;
        int64_t orderValue = 0;
        int64_t orderDate = 0;
    };

    using OnTick = std::function<void(int64_t userNumber, bool ticked)>;

    // A tap asks for the member's club profile when `showProfile` holds; otherwise it only clicks.
    void Set(int32_t clubNumber, const Shown& member, int measureIndex, bool showProfile);
    // The row of a choice of members: its box shows the tick, and a tap on the row or the box turns it.
    void SetTicked(bool ticked, OnTick onTick);
    // The member's chips, in the lists that move them.
    void SetChips(int64_t hundredths);

private:
    void Awake() override;

    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Image, _imageNationalFlag);
    UI_FIELD(Label, _textMemberType);
    UI_FIELD(Node, _imageMemberType);
    UI_FIELD(Label, _textFilteredInfomation);
    UI_FIELD(Toggle, _toggleCheck);
    UI_FIELD(Label, _textChips);

    void Tick(bool ticked);

    int32_t _clubNumber = 0;
    OnTick _onTick;
    bool _ticked = false;
    int64_t _userNumber = 0;
    bool _showProfile = true;
};

struct _s_club_applicants;

// One application to join: who asks, with his message, and the buttons that accept or refuse it.
class gridItem_ClubApplicants final : public Behaviour {
public:
    void Set(int32_t clubNumber, const _s_club_applicants& applicant);

private:
    void Awake() override;
    void Decide(uint32_t message) const;

    UI_FIELD(PlayerPortrait, _playerPortrait);
    UI_FIELD(Label, _textNickname);
    UI_FIELD(Label, _textUID);
    UI_FIELD(Label, _textApply);
    UI_FIELD(Button, _buttonAccept);
    UI_FIELD(Button, _buttonRefuse);

    int32_t _clubNumber = 0;
    int64_t _userNumber = 0;
};

// A member's flag, or none for a code that names no country.
QString ClubFlagSprite(const QString& countryCode);
