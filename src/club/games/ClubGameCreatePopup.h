// The host's popup for a new club game. Its tabs read the club, its union and the scope from it while it is open.
#pragma once

#include "club/core/ClubManager.h"
#include "engine/Widgets.h"
#include "engine/services/Terms.h"
#include "framework/PopupManager.h"
#include "framework/UIUtil.h"
#include "framework/popups/InstantiatePopup.h"

// The table name of every tab: as typed, without the blanks around it, which is what the request carries. A name is
// checked as it is sent, so that blanks never make up the shortest name.
namespace club_game {
inline constexpr int kShortestTableName = 4;
inline constexpr int kLongestTableName = 20;
inline QString TableNameOf(const InputField& field) {
    return field.Text().trimmed();
}
// False after telling the host that the name is too short.
inline bool CheckTableName(const QString& sent) {
    if (sent.size() >= kShortestTableName)
        return true;
    PopupManager::Instance().ShowMessageBox(E_MESSAGEBOX_TYPE::OK, {}, Terms::Get("clubgame_table_name"));
    return false;
}
} // namespace club_game

class ClubHomeGameCreatePopup final : public InstantiatePopup {
public:
    bool ShowPopup() override {
        const JQVariant& bag = GetParam();
        _createType = bag.Get("CreateType", ClubGameCreateType::ClubOnly);
        _clubNumber = bag.Get<int32_t>("ClubNumber");
        if (const ClubInfo* club = ClubManager::Instance().GetClub(_clubNumber)) {
            _unionNumber = club->unionNumber;
            _totalClubChips = club->GetClubChips();
        }
        _textTitle.SetTerm(_createType == ClubGameCreateType::ClubOnly ? "create_clubgame" : "create_unoingame");
        return InstantiatePopup::ShowPopup();
    }

    ClubGameCreateType GetCreateType() const { return _createType; }
    int32_t GetClubNumber() const { return _clubNumber; }
    int32_t GetUnionNumber() const { return _unionNumber; }
    int64_t GetTotalClubChips() const { return _totalClubChips; }

    static ClubHomeGameCreatePopup* Open() {
        return PopupManager::Instance().GetInstantiatePopup<ClubHomeGameCreatePopup>(PopupType::ClubHomeGameCreate);
    }

private:
    void Awake() override {
        _buttonClose.OnClick(this, [this] {
            UIUtil::PlayClick();
            ClosePopup();
        });
    }

    UI_FIELD(Label, _textTitle);
    UI_FIELD(Button, _buttonClose);

    ClubGameCreateType _createType = ClubGameCreateType::ClubOnly;
    int32_t _clubNumber = 0;
    int32_t _unionNumber = 0;
    int64_t _totalClubChips = 0;
};
