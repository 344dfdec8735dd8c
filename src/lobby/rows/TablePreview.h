#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "lobby/lists/Subscription.h"
#include "protocol/lobby/LobbyRecords.h"

class JQVariant;

// One seat of a preview.
class TableInfo_UserInfo final : public Behaviour {
public:
    // Null is an empty seat.
    void UpdateInfo(const _s_table_view_user_data* player);

private:
    UI_FIELD(Node, _goEmpty);
    UI_FIELD(Node, _goSit);
    UI_FIELD(Image, _imageFlag);
    UI_FIELD(Label, _textNickName);
    UI_FIELD(Label, _textChip);
};

// Who sits at a ring table (Lobby/rows/TablePreview). It is subscribed to that table from Show until it leaves the
// screen.
class TableInfo_UserPanel final : public Behaviour {
public:
    void Show(const _s_table_view_data& table);
    void Hide();

private:
    void Awake() override;
    void OnDisable() override { _subscription.End(); }

    void Subscribe();
    void slot_OnUpdateList(const JQVariant& bag);
    void DrawSeats(const std::vector<_s_table_view_user_data>& players);

    UI_FIELDS(TableInfo_UserInfo, _userInfo);
    UI_FIELD(Label, _text_tableName);
    UI_FIELD(Label, _text_tableBlindInfo);

    // The server keeps one preview for a link, and its end request names no table.
    static inline Weak<TableInfo_UserPanel> _subscriber;
    Subscription _subscription;
    std::optional<int32_t> _tableNumber;
    int _seatCount = 0;
};
