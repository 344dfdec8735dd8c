#pragma once

#include "club/admin/rakeback/RakebackSettlement.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

#include <functional>

// One row of a rakeback settlement: who is owed, his role, the amount to pay (which the payer may change) and his
// tick. A member who left the club is shaded and cannot be ticked.
class gridItem_ClubRakeback final : public Behaviour {
public:
    using OnSelect = std::function<void(int position, bool selected)>;
    using OnInputRakeback = std::function<void(int position, const QString& text)>;

    void Set(int32_t clubNumber, int position, const RakebackRow& row, int32_t amount, bool selected, OnSelect onSelect,
             OnInputRakeback onInput);

private:
    void Awake() override;
    void SetMemberType(const QString& letter);
    void SetLeave(bool isLeave);

    UI_FIELD(Label, _textNickname);
    UI_FIELD(Button, _buttonName);
    UI_FIELD(InputField, _inputRakeback);
    UI_FIELD(Label, _textMemberType);
    UI_FIELD(Node, _imageMemberType);
    UI_FIELD(Toggle, _toggleCheck);
    UI_FIELD(Node, _goDisable);

    int _index = -1;
    int32_t _clubNumber = -1;
    int64_t _userNumber = -1;
    bool _isLeave = false;
    bool _binding = false;
    OnSelect _onSelect;
    OnInputRakeback _onInputRakeback;
};
