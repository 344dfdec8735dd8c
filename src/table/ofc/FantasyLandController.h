#pragma once

#include "engine/Behaviour.h"
#include "engine/Widgets.h"
#include "poker/FantasyLandFinder.h"
#include "table/ofc/OFCPlacement.h"

#include <optional>

class OFCPlayerSeat;

// The controls of the player's fantasy land (ui/Table/Ofc/FantasyLand.qml): the rows' buttons, the sort button, and a
// button for each class of hand that the cards still in the hand can make, which steps through those combinations.
class FantasyLandController final : public Behaviour {
public:
    void Initialize(OFCPlayerSeat& seat) { _ofcSeat = &seat; }
    // Hides itself unless that is a fantasy-land deal.
    void Show(const std::optional<OFCPlacement>& deal, size_t chosenCount, E_SORT_TYPE order);

private:
    void Awake() override;
    void CaculatorFantasyLandHand(const OFCPlacement& deal, E_SORT_TYPE order);
    void OnClickHandClass(E_OFCHand kind);

    UI_FIELDS(Button, _imageConfirmBtn); // by row
    UI_FIELDS(Button, _imageCancelBtn);
    UI_FIELDS(Button, _imageJokboBtn); // by E_OFCHand
    UI_FIELD(Button, _goSuitsBtn);     // each shows while its order holds, and switches to the other
    UI_FIELD(Button, _goRankBtn);

    OFCPlayerSeat* _ofcSeat = nullptr; // holds this controller
    std::vector<uint16_t> _searched;   // the hand that _hands were found in
    E_SORT_TYPE _searchedOrder = E_SORT_TYPE::Sort_Suits;
    FantasyLandHands _hands;
    std::array<size_t, std::tuple_size_v<FantasyLandHands>> _nextOfClass{};
};
