#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"

namespace {

// A rich village whose build list is in reach of presses.
GameUnderTest RichVillage() {
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    EXPECT_EQ(g.game->Press("goodsAdd"), "");
    for (const char* id : {"ClickTrapButton", "ClickframeHouseButton"}) g.node(id)->SetActive(true);
    g.game->Frame();
    return g;
}

TEST(PriceTags, EachKindOfButtonShowsItsPrice) {
    GameUnderTest g = StartGame();
    struct Case {
        const char* button;
        const char* price;
    };
    const Case cases[] = {
        {"ClickTrapButton", "10木头"},
        {"ClickframeHouseButton", "100木头"},
        {"ClickSmallHandcartButton", "30木头"},
        {"ClickToolHouseButton", "400木头 50皮革 10鳞片"},
        {"ClickOrdnanceHouseButton", "3000木头 100钢 50硫磺"},
        {"ClickTorchButton", "1木头 1布料"},
        {"ClickShotGunButton", "1000木头 300皮革 100钢"},
        {"BuyScaleButton", "1000瓶盖"},
        {"BuyAlloyArmorButton", "60合金"},
        {"SellLeatherButton", "50皮革 → 200瓶盖"},
        {"SellShotGunButton", "1猎枪 → 1000瓶盖"},
    };
    for (const Case& c : cases) {
        const std::string id = std::string(c.button) + "/price";
        EXPECT_EQ(g.TextOf(id), c.price) << c.button;
        // Under the caption, inside the button.
        ASSERT_NE(g.node(id), nullptr) << c.button;
        EXPECT_EQ(g.node(id)->parent(), g.node(c.button)) << c.button;
        EXPECT_EQ(g.node(id)->style, "price") << c.button;
    }
    EXPECT_EQ(g.node("ClickFireButton/price"), nullptr);
    EXPECT_EQ(g.node("ClickCollectWoodButton/price"), nullptr);
}

TEST(PriceTags, TrapAndHutPricesFollowTheCount) {
    GameUnderTest g = RichVillage();
    for (const char* price : {"20木头", "30木头", "40木头"}) {
        ASSERT_EQ(g.game->Press("ClickTrapButton"), "");
        g.game->Frame();
        EXPECT_EQ(g.TextOf("ClickTrapButton/price"), price);
    }
    for (const char* price : {"125木头", "150木头"}) {
        ASSERT_EQ(g.game->Press("ClickframeHouseButton"), "");
        g.game->Frame();
        EXPECT_EQ(g.TextOf("ClickframeHouseButton/price"), price);
    }
}

TEST(PriceTags, LoadedGameShowsThePriceForItsCount) {
    GameUnderTest a = RichVillage();
    for (int i = 0; i < 2; ++i) ASSERT_EQ(a.game->Press("ClickTrapButton"), "");
    ASSERT_TRUE(a.game->Save());
    EXPECT_EQ(a.backend->document->find("/price"), std::string::npos);

    GameUnderTest b = StartGame(1, true, a.backend->document);
    b.game->Frame();
    EXPECT_EQ(b.TextOf("ClickTrapButton/price"), "30木头");
    EXPECT_EQ(b.TextOf("ClickframeHouseButton/price"), "100木头");
}

}  // namespace
