#include "account/social/Relations.h"
#include "account/social/UserListPopup.h"
#include "account/transfer/TransferTarget.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

class PlayerList : public testing::Test {
protected:
    void SetUp() override {
        driver.Run("include sign_in\n tap _buttonMenu\n tap btn_Players\n until UserListRow\n gone _loadingPopup");
    }

    Driver driver;
};

TEST_F(PlayerList, AnUnfollowElsewhereDropsThePlayerFromTheFollowedTab) {
    driver.Run("sandbox follow 30\n tap _tabFollower\n gone _loadingPopup\n until \"Friend\"\n"
               "expect _textCount \"Following 30 · up to 200\"");
    const Pending<WebAnswer> unfollow = Relations::Change(1002, Relations::Action::Unfollow);
    driver.Run("gone \"Friend\"\n expect _textCount \"Following 29 · up to 200\"\n sandbox forget");
    // 29 of a page of 30: the list has ended.
    driver.Run("wheel _scroll -60\n wait 1\n sandbox received msg/1008 0");

    const Pending<WebAnswer> release = Relations::Change(900001, Relations::Action::Release);
    driver.Run("wait 1\n expect _textCount \"Following 29 · up to 200\"");
}

// The no-player text follows the server's answers only: the last player unfollowed leaves the list without it.
TEST_F(PlayerList, UnfollowingTheLastPlayerShowsNoEmptyText) {
    driver.Run("sandbox follow 1\n tap _tabFollower\n gone _loadingPopup\n until \"Friend\"");
    const Pending<WebAnswer> unfollow = Relations::Change(1002, Relations::Action::Unfollow);
    driver.Run("gone \"Friend\"\n wait 1\n gone _goNoData 0");
}

TEST_F(PlayerList, ThirtyOnePlayersFillElevenRowsTheLastWithOne) {
    driver.Run("sandbox follow 31\n tap _tabFollower\n gone _loadingPopup\n until \"Friend\"");
    const ListView list(driver.Until("_scroll"));
    EXPECT_EQ(list.Count(), 10) << "the first page of 30";
    driver.Run("wheel _scroll -60\n wait 1\n gone _loadingPopup\n wheel _scroll -60\n wait 1\n"
               "sandbox last msg/1008 page=2");
    ASSERT_EQ(list.Count(), 11);
    list.ScrollToEnd();
    driver.Run("wait 1");
    int shown = 0;
    for (const UserListItem* cell : list.ShownRow(10).GetBehavioursInChildren<UserListItem>())
        shown += cell->Root().IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

// The followed players ask for their next page when the list reaches its bottom, not as soon as the last row shows.
TEST_F(PlayerList, TheNextPageWaitsForTheBottom) {
    driver.Run("sandbox follow 31\n tap _tabFollower\n gone _loadingPopup\n until \"Friend\"\n sandbox forget");
    const ListView list(driver.Until("_scroll"));
    list.ScrollToRow(5);
    driver.Run("wait 1");
    ASSERT_TRUE(list.ShownRow(9)) << "the last row shows";
    driver.Run("sandbox received msg/1008 0");
    driver.Run("drag _scroll 0,-600\n wait 1\n gone _loadingPopup\n sandbox last msg/1008 page=2");
}

TEST_F(PlayerList, PickingTheChosenSortAgainSortsWhatIsLoadedWithoutAsking) {
    driver.Run("sandbox forget\n tap _comboSort\n tap \"Level\"\n gone _loadingPopup\n"
               "sandbox last msg/1006 sort1=L sort2=D page=1\n sandbox forget\n"
               "tap _comboSort\n tap \"Level\"\n wait 1\n sandbox received msg/1006 0");
    // The levels of the first two rows, which the server sent in descending order.
    const ListView list(driver.Until("_scroll"));
    std::vector<int> levels;
    for (const int row : {0, 1})
        for (const UserListItem* cell : list.ShownRow(row).GetBehavioursInChildren<UserListItem>())
            levels.push_back(cell->Root().Find("_textLevel").As<Label>().Text().mid(3).toInt());
    ASSERT_EQ(levels.size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(levels)) << "ascending now";
}

} // namespace

namespace {

TEST(TransferPicker, EveryPageOfASearchCarriesTheSearchWord) {
    Driver driver;
    QStringList rows;
    for (int i = 0; i < 40; ++i)
        rows << QString(R"({"uno":"%1","nick":"Abc%2","c":"KR","i":"avata_01.png","uid":"%1","st":0})")
                    .arg(5'000'000'000LL + i)
                    .arg(i);
    driver.Run("include sign_in\n tap _buttonMenu\n tap btn_Transfer\n gone _loadingPopup\n"
               "tap _buttonFollowerList\n gone _loadingPopup\n sandbox answer msg/1008 max=200 list=[" +
               rows.join(',') +
               "]\n type _inputSearchUser Abc\n tap _goFollowerList/_buttonSearch\n gone _loadingPopup\n"
               "until \"Abc0\"\n sandbox last msg/1008 search=Abc page=1\n sandbox resume msg/1008");
    for (int i = 0; i < 6; ++i)
        driver.Run("wheel _goFollowerList/_scroll -30\n wait 0.5");
    driver.Run("gone _loadingPopup\n sandbox last msg/1008 search=Abc page=2 page_rows=40");
}

// The picker asks on from its last entry, also after a short page, until its count reaches the most that may be
// followed; a page that brings nobody ends it.
struct PickerPages {
    int followed;
    const char* most; // the answer's "max", when not the server's own
    int asked;        // pages asked once the last entry has been shown
};

class TransferPickerPages : public testing::TestWithParam<PickerPages> {};

TEST_P(TransferPickerPages, PageOnUntilTheMostOrAnEmptyPage) {
    const PickerPages& c = GetParam();
    Driver driver;
    QString script = QString("sandbox follow %1\n include sign_in\n tap _buttonMenu\n tap btn_Transfer\n"
                             "gone _loadingPopup\n")
                         .arg(c.followed);
    if (c.most)
        script += QString("sandbox answer msg/1008 max=%1\n").arg(c.most);
    driver.Run(script + "tap _buttonFollowerList\n gone _loadingPopup\n until TransferTarget");
    const ListView list(driver.Until("_goFollowerList/_scroll"));
    for (int i = 0; i < 3; ++i) {
        list.ScrollToEnd();
        driver.Run("wait 1\n gone _loadingPopup");
    }
    EXPECT_EQ(list.Count(), c.followed);
    driver.Run(QString("sandbox received msg/1008 %1\n sandbox last msg/1008 page_rows=40 page=%1").arg(c.asked));
}

INSTANTIATE_TEST_SUITE_P(Cases, TransferPickerPages,
                         testing::Values(PickerPages{3, nullptr, 2}, PickerPages{40, nullptr, 2},
                                         PickerPages{40, "40", 1}));

// A further page refused is asked again once the last entry comes into view again.
TEST(TransferPicker, ARefusedFurtherPageIsAskedAgain) {
    Driver driver;
    driver.Run("sandbox follow 45\n include sign_in\n tap _buttonMenu\n tap btn_Transfer\n gone _loadingPopup\n"
               "tap _buttonFollowerList\n gone _loadingPopup\n until TransferTarget\n sandbox refuse msg/1008 1");
    const ListView list(driver.Until("_goFollowerList/_scroll"));
    list.ScrollToEnd();
    driver.Run("wait 1\n gone _loadingPopup\n sandbox last msg/1008 page=2\n sandbox resume msg/1008\n sandbox forget");
    list.ScrollToRow(0);
    driver.Run("wait 1\n sandbox received msg/1008 0");
    list.ScrollToEnd();
    driver.Run("wait 1\n gone _loadingPopup\n sandbox last msg/1008 page=2");
    EXPECT_EQ(list.Count(), 45);
}

// Shown again, the picker loads from page 1 and keeps where it was scrolled to, so that its last entry, still in
// view, asks for page 2 at once.
TEST(TransferPicker, ShownAgainKeepsItsScrollPosition) {
    Driver driver;
    driver.Run("sandbox follow 45\n include sign_in\n tap _buttonMenu\n tap btn_Transfer\n gone _loadingPopup\n"
               "tap _buttonFollowerList\n gone _loadingPopup\n until TransferTarget");
    const ListView list(driver.Until("_goFollowerList/_scroll"));
    list.ScrollToEnd();
    driver.Run("wait 1\n gone _loadingPopup");
    ASSERT_GT(list.FirstShownIndex(), 0);
    driver.Run(
        "sandbox forget\n tap _goFollowerList/_buttonPickerClose\n tap _buttonFollowerList\n gone _loadingPopup\n"
        "until TransferTarget\n wait 1\n gone _loadingPopup\n sandbox received msg/1008 2\n sandbox last msg/1008 "
        "page=2");
    EXPECT_GT(list.FirstShownIndex(), 0);
}

// The chosen player scrolled away and back is still chosen, and a second tap on it clears the choice.
TEST(TransferPicker, TheChoiceSurvivesScrolling) {
    Driver driver;
    QStringList rows;
    for (int i = 0; i < 40; ++i)
        rows << QString(R"({"uno":"%1","nick":"Abc%2","c":"KR","i":"avata_01.png","uid":"%1","st":0})")
                    .arg(5'000'000'000LL + i)
                    .arg(i);
    driver.Run("include sign_in\n tap _buttonMenu\n tap btn_Transfer\n gone _loadingPopup\n"
               "sandbox answer msg/1008 max=40 list=[" +
               rows.join(',') + "]\n tap _buttonFollowerList\n gone _loadingPopup\n tap \"Abc0\"\n until _goOKBtn");
    const ListView list(driver.Until("_goFollowerList/_scroll"));
    list.ScrollToEnd();
    driver.Run("wait 1");
    list.ScrollToRow(0);
    driver.Run("wait 1\n until \"Abc0\"");
    const auto firstRow = [&] {
        for (const Node& row : list.ShownRows())
            if (auto* target = row.GetBehaviour<gridItem_FollowerMember>();
                target && target->UserNumber() == 5'000'000'000LL)
                return row;
        return Node();
    };
    ASSERT_TRUE(firstRow());
    EXPECT_TRUE(firstRow().Find("_goCheckMark").IsActiveSelf());
    driver.Run("tap \"Abc0\"\n gone _goOKBtn");
    EXPECT_FALSE(firstRow().Find("_goCheckMark").IsActiveSelf());
}

} // namespace
