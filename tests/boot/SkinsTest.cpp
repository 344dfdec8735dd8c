/*
 * Creates the Skins tree with the review flag raised, steps once, and expects exactly two active
 * children, Objects_QYL and kept, in that order.
 */
#include "engine/Application.h"
#include "engine/Stage.h"
#include "framework/GlobalFunction.h"

#include <gtest/gtest.h>

TEST(Skins, ShowThisEditionsItemsAndHideMarkedOnesDuringAStoreReview) {
    GlobalFunction::isBlock = true;
    const Node root = Instantiate("Skins");
    Application::Step();
    QStringList shown;
    for (const Node& child : root.Children()) {
        if (child.IsActive())
            shown.append(child.Name());
    }
    EXPECT_EQ(shown.join(' '), "Objects_QYL kept");
}
