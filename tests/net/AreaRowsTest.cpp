// The dispatch rows are spread over the areas. This holds every registered one against the protocol's own rules: a
// wrong overlay rule would otherwise show only as a spinner that stays for 20 s.

#include "app/Client.h"
#include "net/NetworkManager.h"
#include "net/Veltrane_PacketProcess.h"
#include "protocol/Catalogue.h"

#include <gtest/gtest.h>

namespace {

// Numbers by category.
using Ids = std::map<int, std::set<int>>;

// The polls of waiting buy-ins (12/3042 at a table, 103/1302 in the lobby) are answers like any other: their arrival
// takes down whatever overlay stands, also one of another request still on its way.
const Ids kAnswersThatKeep = {{100, {1007, 9012, 9022}}, {11, {1102, 1122, 1131, 1132}}, {12, {1612, 1802, 1804}}};
const Ids kAnswersThatHideLate = {{103, {1046, 1048}}};
const Ids kPushesThatHide = {
    {100, {1045, 1053, 1101, 1102, 1131, 2001, 9045}},
    {101, {1113, 1127, 2111, 2112, 2143, 2171, 2183, 2191}},
    {102, {1113}},
    {103, {1331, 1332, 1333, 1341, 2015}},
    {104, {1001}},
    {12, {1711}},
};

bool Lists(const Ids& ids, uint32_t id) {
    const auto found = ids.find(id >> 16);
    return found != ids.end() && found->second.contains(id & 0xFFFF);
}

OverlayRule ExpectedOverlay(uint32_t id) {
    const bool isAnswer = std::ranges::any_of(Catalogue::Entries(), [id](const CatalogueEntry& entry) {
        return entry.id == id && std::string_view(entry.name).ends_with("_RES");
    });
    if (Lists(kAnswersThatHideLate, id))
        return OverlayRule::HideAfterHalfSecond;
    const bool hides = isAnswer ? !Lists(kAnswersThatKeep, id) : Lists(kPushesThatHide, id);
    return hides ? OverlayRule::Hide : OverlayRule::Keep;
}

Queueing ExpectedQueueing(uint32_t id) {
    if (id == Macro::PTYPE_DECLARE(11, 1102))
        return Queueing::OpensContainer;
    return id == Macro::PTYPE_DECLARE(12, 1202) ? Queueing::Direct : Queueing::InOrder;
}

TEST(AreaRows, FollowTheProtocolsRules) {
    RegisterAreas();
    const auto& rows = NetworkManager::Instance().PacketProcess().Rows();
    ASSERT_FALSE(rows.empty());
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(std::to_string(id >> 16) + "/" + std::to_string(id & 0xFFFF));
        EXPECT_EQ(row.overlay, ExpectedOverlay(id));
        EXPECT_EQ(row.queueing, ExpectedQueueing(id));
    }

    // These two answers may also arrive under the number of their request.
    for (const uint32_t request : {Macro::PTYPE_DECLARE(11, 1131), Macro::PTYPE_DECLARE(101, 1111)})
        EXPECT_EQ(rows.contains(request), rows.contains(request + 1)) << (request >> 16);
}

} // namespace
