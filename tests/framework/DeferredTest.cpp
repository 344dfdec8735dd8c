#include "framework/widgets/Deferred.h"
#include "engine/Behaviour.h"
#include "engine/Stage.h"
#include "engine/Widgets.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace {

int woken = 0;
int enabled = 0;

class CountedPage final : public Behaviour {
    void Awake() override { ++woken; }
    void OnEnable() override { ++enabled; }
};

} // namespace

REGISTER_BEHAVIOUR(CountedPage);

// A tab written inside a Deferred is made when it is first shown, wakes like any template, sees the ids of the
// template around it, and is kept when it is hidden again.
TEST(Deferred, BuildsItsContentWhenFirstShownAndKeepsIt) {
    Driver driver{{.bare = true}};
    driver.Start();
    woken = enabled = 0;
    const Node page = Instantiate("DeferredTabs");
    driver.Step();
    EXPECT_TRUE(page.Find("firstPage"));
    EXPECT_FALSE(page.Find("secondPage"));
    EXPECT_EQ(woken, 1);

    driver.Run("tap _tabSecond\nexpect secondPage/_textCaption Second");
    const Node second = page.Find("secondPage");
    ASSERT_TRUE(second);
    EXPECT_EQ(woken, 2);
    EXPECT_EQ(enabled, 2);
    EXPECT_TRUE(second.GetBehaviour<CountedPage>());

    driver.Run("tap _tabFirst\ngone secondPage/_textCaption 1\ntap _tabSecond\nexpect secondPage/_textCaption Second");
    EXPECT_EQ(page.Find("secondPage"), second);
    EXPECT_EQ(woken, 2);
    EXPECT_EQ(enabled, 4);
}

// Code may ask for a hidden Deferred's content, to fill it before it shows: it is made and wakes at once, and is
// enabled only when its holder is shown. What holds no Deferred gives nothing.
TEST(Deferred, MadeWhileHiddenWakesAndWaitsToBeShown) {
    Driver driver{{.bare = true}};
    driver.Start();
    woken = enabled = 0;
    const Node page = Instantiate("DeferredTabs");
    driver.Step();
    const Node holder = page.Find("secondHolder");

    CountedPage* second = Deferred::Content<CountedPage>(holder);
    ASSERT_TRUE(second);
    EXPECT_EQ(woken, 2);
    EXPECT_EQ(enabled, 1);
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(Deferred::Content<CountedPage>(holder), second);
    EXPECT_EQ(woken, 2);

    driver.Run("tap _tabSecond\nexpect secondPage/_textCaption Second");
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(woken, 2);
    EXPECT_EQ(enabled, 2);

    EXPECT_EQ(Deferred::Content<CountedPage>(page.Find("firstPage")), nullptr);
}
