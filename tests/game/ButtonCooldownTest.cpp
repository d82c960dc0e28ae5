/*
 * Drives a button with a cooldown through a simulated world that runs 60 frames to the second, and
 * checks when the button unlocks and how its overlay empties. The fixture's constructor binds the
 * cooldown to the click and starts the scene; a test then presses, steps frames and reads the
 * button, the overlay and the press count.
 */
#include <gtest/gtest.h>

#include "game/Scripts/ButtonCooldown.h"
#include "tests/game/TestWorld.h"

namespace {

struct CooldownButton {
    // Declared first because the members below are built from it, in declaration order.
    TestWorld tw;
    host::ui::Button& button = tw.Button("ClickCollectWoodButton");
    host::ui::Image& overlay = tw.world.Create<host::ui::Image>("imageCD", &button, "imageCD");
    ButtonCooldown& cooldown = button.AddBehaviour<ButtonCooldown>();
    int presses = 0;

    explicit CooldownButton(float maxCD, bool withOverlay = true) {
        cooldown.maxCD = maxCD;
        if (withOverlay) cooldown.imageCD = &overlay;
        // As the scene binds it: the action and the cooldown on one click.
        button.AddListener([this] { ++presses; });
        // Both listeners capture this object's address, so a fixture must not be copied or moved.
        button.AddListener([this] { cooldown.StartCooldown(); });
        tw.world.StartScene();
    }
    // Frames until the button is back, up to a limit.
    int FramesUntilEnabled(int limit) {
        for (int f = 1; f <= limit; ++f) {
            tw.world.Frame();
            if (button.interactable()) return f;
        }
        return -1;
    }
};

TEST(ButtonCooldown, OverlayIsEmptyBeforeTheFirstPress) {
    CooldownButton c(1);
    EXPECT_EQ(c.overlay.fillAmount(), 0);
}

TEST(ButtonCooldown, ButtonComesBackOnTheFirstFrameTheCooldownHasPassed) {
    const float cooldowns[] = {1, 0.5f, 0.1f, 2.5f, 3, 7};
    for (float maxCD : cooldowns) {
        SCOPED_TRACE(maxCD);
        CooldownButton c(maxCD);
        ASSERT_TRUE(c.button.Press());
        EXPECT_FALSE(c.button.interactable());
        // Adding a half before the cast rounds to the nearest frame: 0.1 s gives 6.5 and so 6
        // frames, 2.5 s gives 150.
        EXPECT_EQ(c.FramesUntilEnabled(1000), static_cast<int>(maxCD * 60 + 0.5f));
        EXPECT_EQ(c.cooldown.currentCD, 0);
    }
}

TEST(ButtonCooldown, OverlayEmptiesFromFullToNothing) {
    CooldownButton c(1);
    c.button.Press();
    EXPECT_EQ(c.overlay.fillAmount(), 1);
    float last = 1;
    for (int f = 1; f < 60; ++f) {
        c.tw.world.Frame();
        EXPECT_LT(c.overlay.fillAmount(), last) << f;
        EXPECT_GT(c.overlay.fillAmount(), 0) << f;
        last = c.overlay.fillAmount();
    }
    EXPECT_NEAR(c.overlay.fillAmount(), 1.0f / 60, 1e-5);
    // One sixtieth is left after 59 frames; the last frame must land on exactly 0, with no
    // rounding remainder.
    c.tw.world.Frame();
    EXPECT_EQ(c.overlay.fillAmount(), 0);
}

TEST(ButtonCooldown, PressesDuringTheCooldownAreRefused) {
    CooldownButton c(1);
    c.button.Press();
    c.tw.Seconds(0.5);
    EXPECT_FALSE(c.button.Press());
    // The refused press must not restart the time: the 30 frames before it and the 30 after it
    // make up the full 60.
    c.tw.Seconds(0.5);
    EXPECT_TRUE(c.button.Press());
    EXPECT_EQ(c.presses, 2);
}

TEST(ButtonCooldown, WorksWithoutAnOverlay) {
    CooldownButton c(1, false);
    c.button.Press();
    EXPECT_EQ(c.FramesUntilEnabled(100), 60);
}

TEST(ButtonCooldown, ZeroCooldownNeverLocksTheButton) {
    CooldownButton c(0);
    EXPECT_TRUE(c.button.Press());
    EXPECT_TRUE(c.button.interactable());
    c.tw.world.Frame();
    EXPECT_TRUE(c.button.Press());
}

}  // namespace
