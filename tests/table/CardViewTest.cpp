/*
 * Draws the card gallery and turns a single card over, checking the name of its sprite before and
 * after the flip.
 */
#include "boot/GameSettingManager.h"
#include "engine/Stage.h"
#include "table/core/cards/CardBase.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

// An unknown sprite is a warning, which fails the driver.
TEST(CardView, EverySpriteIsDrawn) {
    Driver driver({.bare = true});
    driver.Start();
    ASSERT_TRUE(Instantiate("CardGallery"));
    driver.Shot("shots/cards.png");
}

TEST(CardView, AFlipShowsTheFrontHalfwayAndANewDesignNeverTurnsACardOver) {
    Driver driver({.bare = true});
    driver.Start();
    CardBase& card = *Instantiate<CardBase>("Kit/pictures/CardView");
    const Image picture = card.Root().Find("_imageCard");
    card.SetCard(CardDefine::Number::Ace, CardDefine::Suit::Spade, CardDefine::Face::Back);
    GameSettingManager::Instance().SetCardSetting(CardDefine::Variation::Variation_2);
    // A new design redraws the side that is up, so the card must still show its back here.
    card.RefreshImage();
    EXPECT_EQ(picture.Sprite(), "card_back_variation_1");

    card.StartRotate(0, 200);
    // The sprite has to change between 0.35 s and 0.55 s after the start.
    driver.Wait(0.35);
    EXPECT_EQ(picture.Sprite(), "card_back_variation_1");
    driver.Wait(0.2);
    EXPECT_EQ(picture.Sprite(), "spade_ace_variation_2");
}
