#include "engine/Stage.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

// Templates with fewer places than the code expects are faults of the template: they are logged, and the screen goes
// on without the missing parts.
TEST(ShortTemplate, ABettingTabWithOneRowBindsThatRow) {
    Driver driver({.bare = true});
    driver.Start();
    // The one row of each kind is bound to the first preset and shows its amount.
    const Node tab = Instantiate("ShortBettingTab");
    ASSERT_TRUE(tab);
    driver.Step();
    EXPECT_FALSE(tab.Find("_goPreFlopTextField").Get("text").toString().isEmpty());
}
