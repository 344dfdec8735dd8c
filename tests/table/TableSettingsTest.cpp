/*
 * Changes the card design and the vibration setting in the middle of a hand and checks that both
 * take effect at once, on the cards already dealt and on those still to come. A counting vibrator
 * replaces the device's, and the designs are read from the sprite names on the felt.
 */
#include "tests/table/TableFixture.h"

#include "boot/device/Vibrator.h"

namespace {

// Heads-up at blinds of 50 and 100, with the player on the button.
class TableSettings : public TableFixture {
protected:
    // Fixes button, deck and stacks before the deal. Heads-up the button acts first, so the hand
    // stops at the player's own turn.
    void DealToMyTurn() {
        driver.Run("sandbox table-hold 401\n sandbox table-opponents 401 3:800000:Ann");
        SitAt(401, 0, 500000);
        driver.Run(R"(
            sandbox table-button 401 0
            sandbox table-deck 401 0:AcKd 3:7s2h board:QcJhTc2d3d
            sandbox table-deal 401 1
            until _actionControls
        )");
    }

    // The design of each card that lies face up on the felt, a digit for each.
    QString Designs() {
        // Walks the card indices from 0 and stops at the first one not seen. Backs are skipped,
        // and the last character of a face's sprite name is its design.
        QString digits;
        for (int i = 0;; ++i) {
            const QString card = QString("Table_1/_imageCard[%1]").arg(i);
            if (!driver.Sees(card))
                return digits;
            const QString sprite = driver.Until(card).Get("sprite").toString();
            if (sprite.contains("variation") && !sprite.contains("back"))
                digits += sprite.back();
        }
    }
};

struct CountingVibrator : Vibrator {
    explicit CountingVibrator(int& count) : count(count) {}
    // The raised count is never zero here, so the call reports success.
    bool Vibrate(std::chrono::milliseconds) override { return ++count; }

    int& count;
};

} // namespace

TEST_F(TableSettings, DesignAndVibrationChangeInTheMiddleOfAHand) {
    int vibrations = 0;
    Vibrator::Current() = std::make_unique<CountingVibrator>(vibrations);
    DealToMyTurn();
    driver.Wait(1);
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(Designs(), "00");

    driver.Run(R"(
        tap _transformMenuButton
        tap _buttonSettings
        tap _toggleVibration
        gone _comboBoxLanguage 0
        tap _buttonNextDesign
        tap _buttonNextDesign
        wait 0.5
        shot shots/settings_at_table.png
        tap _buttonSave
        wait 0.5
    )");
    // Two steps on from design 0, and the hole cards already on the felt have changed.
    EXPECT_EQ(Designs(), "22");

    driver.Run(R"(
        tap _actionControls/"CALL"
        until _actionControls/"BET"
        shot shots/settings_card_design.png
    )");
    // Two hole cards and the three of the flop.
    EXPECT_EQ(Designs(), "22222");
    // It is the player's turn again, but with vibration switched off the count stays at 1.
    EXPECT_EQ(vibrations, 1);
}
