// The three saved settings that each creation tab offers: which slot holds what, what its label reads, and which name
// a save suggests and sends. A tab keeps one of these for its game kind and shows only its own club's and kind's list.
#pragma once

#include "engine/services/Format.h"
#include "engine/services/Terms.h"
#include "protocol/WireEnums.h"
#include "protocol/club/ClubHostingMessages.h"

#include <QString>
#include <algorithm>
#include <vector>

// Where each kind of preset keeps its slot and its name.
inline int PresetSlotOf(const _s_club_rg_preset& preset) {
    return preset.preset_no;
}
inline QString PresetNameOf(const _s_club_rg_preset& preset) {
    return preset.preset_name;
}
inline int PresetSlotOf(const _s_club_sng_preset& preset) {
    return preset.data.preset_no;
}
inline QString PresetNameOf(const _s_club_sng_preset& preset) {
    return preset.data.preset_name;
}
inline int PresetSlotOf(const _s_club_mtt_preset& preset) {
    return preset.data.preset_no;
}
inline QString PresetNameOf(const _s_club_mtt_preset& preset) {
    return preset.data.preset_name;
}

template <class Record>
class PresetSlots {
public:
    static constexpr int kSlots = 3;

    // The list answer of one club and game kind. Another club's or kind's list is not this tab's: false. A late answer
    // for the kind asked before would otherwise fill these slots, and a load would set another game's values.
    bool Update(int32_t clubNumber, _e_si_no kind, const std::vector<Record>& list) {
        if (clubNumber != _clubNumber || kind != _kind)
            return false;
        _list = list;
        _arrived = true;
        return true;
    }
    // Asked again for the same club and kind, the slots keep their list until the answer. Another club's or kind's
    // list is forgotten, and true says so: its names left on the labels would offer another game's presets. A tab
    // shows its labels again when this answers true.
    bool Ask(int32_t clubNumber, _e_si_no kind) {
        if (clubNumber == _clubNumber && kind == _kind)
            return false;
        _clubNumber = clubNumber;
        _kind = kind;
        _list.clear();
        _arrived = false;
        return true;
    }
    _e_si_no Kind() const { return _kind; }

    // The first preset of the slot, none before the list arrives.
    const Record* Get(int slot) const {
        if (!_arrived)
            return nullptr;
        const auto found = std::ranges::find_if(_list, [slot](const Record& one) { return PresetSlotOf(one) == slot; });
        return found == _list.end() ? nullptr : &*found;
    }
    QString Label(int slot) const {
        const Record* preset = Get(slot);
        return preset ? PresetNameOf(*preset) : Format("{0} {1}", Terms::Get("common_set"), slot + 1);
    }
    QString SuggestedName(int slot) const {
        const Record* preset = Get(slot);
        return preset && !PresetNameOf(*preset).isEmpty()
                   ? PresetNameOf(*preset)
                   : Format("{0} {1}", Terms::Get("clubgame_my_preset"), slot + 1);
    }
    // An empty typed name keeps the name that the slot has.
    QString NameToSend(int slot, const QString& typed) const {
        if (!typed.isEmpty())
            return typed;
        const Record* preset = Get(slot);
        return preset ? PresetNameOf(*preset) : QString();
    }

private:
    int32_t _clubNumber = -1;
    _e_si_no _kind = _e_si_no::none;
    std::vector<Record> _list;
    bool _arrived = false;
};
