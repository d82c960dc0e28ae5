#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SceneFixture.h"

namespace {

std::set<std::string> CellsOf(GameUnderTest& g, const std::string& group) {
    std::set<std::string> cells;
    for (const host::Object* cell : g.node(group)->children())
        cells.insert(cell->id().substr(group.size() + 1));
    return cells;
}

TEST(StockBar, HoldsTheGoodsThePanelsPricesArePaidFrom) {
    GameUnderTest g = StartGame();
    EXPECT_EQ(CellsOf(g, "stockBar/roomListObj"),
              (std::set<std::string>{"wood", "fur", "meat", "leather", "scale", "cutter", "coal", "steel",
                                     "sulfur", "cloth", "sharpTeeth"}));
    EXPECT_EQ(CellsOf(g, "stockBar/tradingObj"),
              (std::set<std::string>{"currency", "alloy", "leather", "bacon", "ironSword", "steelSword",
                                     "shotGun"}));
    // The expedition's: water and the load, and what the rucksack keeps through deaths.
    EXPECT_EQ(CellsOf(g, "stockBar/adventureObj"),
              (std::set<std::string>{"wather", "carry", "dataCore", "gift"}));
}

TEST(StockBar, ShowsTheOpenTabsStocksAsTheStockListCountsThem) {
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    // Nothing gathered yet: the stock list has no wood row, nor has the bar.
    EXPECT_TRUE(g.Shown("stockBar/roomListObj"));
    EXPECT_FALSE(g.Shown("stockBar/roomListObj/wood"));
    EXPECT_TRUE(g.Shown("ClickRoomButton/selected"));

    ASSERT_EQ(g.game->Press("goodsAdd"), "");
    for (const char* id : {"woodObject", "inventory", "leatherObject", "currencyObject", "ClickTradingButton",
                           "tradeList", "ClickTrapButton"})
        g.node(id)->SetActive(true);
    g.game->Frame();
    EXPECT_TRUE(g.Shown("stockBar/roomListObj/wood"));
    EXPECT_EQ(g.TextOf("stockBar/roomListObj/wood/count"), g.TextOf("woodText"));
    // Leather is in store, but no build on offer asks for it yet.
    EXPECT_FALSE(g.Shown("stockBar/roomListObj/leather"));
    g.node("ClickToolHouseButton")->SetActive(true);
    g.game->Frame();
    EXPECT_TRUE(g.Shown("stockBar/roomListObj/leather"));
    EXPECT_EQ(g.TextOf("stockBar/roomListObj/leather/count"), g.TextOf("leatherText"));

    ASSERT_EQ(g.game->Press("ClickTradingButton"), "");
    g.game->Frame();
    EXPECT_FALSE(g.Shown("stockBar/roomListObj"));
    EXPECT_TRUE(g.Shown("stockBar/tradingObj"));
    EXPECT_TRUE(g.Shown("stockBar/tradingObj/currency"));
    EXPECT_EQ(g.TextOf("stockBar/tradingObj/currency/count"), g.TextOf("currencyText"));
    EXPECT_FALSE(g.Shown("ClickRoomButton/selected"));
    EXPECT_TRUE(g.Shown("ClickTradingButton/selected"));

    // A purchase shows in the bar in the next frame.
    const std::string before = g.TextOf("stockBar/tradingObj/currency/count");
    ASSERT_EQ(g.game->Press("BuyCompassButton"), "");
    g.game->Frame();
    EXPECT_NE(g.TextOf("stockBar/tradingObj/currency/count"), before);
    EXPECT_EQ(g.TextOf("stockBar/tradingObj/currency/count"), g.TextOf("currencyText"));
}

// Once the last build that asks for a good is done, the bar no longer shows it.
TEST(StockBar, DropsAGoodNoBuildOnOfferAsksFor) {
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    ASSERT_EQ(g.game->Press("goodsAdd"), "");
    for (const char* id : {"inventory", "meatObject", "ClickBaconHouseButton"}) g.node(id)->SetActive(true);
    g.game->Frame();
    ASSERT_TRUE(g.Shown("meatObject"));
    EXPECT_TRUE(g.Shown("stockBar/roomListObj/meat"));  // the smokehouse is the one build that takes meat
    ASSERT_EQ(g.game->Press("ClickBaconHouseButton"), "");
    g.game->Frame();
    EXPECT_FALSE(g.Shown("stockBar/roomListObj/meat"));
}

}  // namespace
