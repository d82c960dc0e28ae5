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
    EXPECT_EQ(CellsOf(g, "stockBar/adventureObj"), (std::set<std::string>{"wather", "carry"}));
}

TEST(StockBar, ShowsTheOpenTabsStocksAsTheStockListCountsThem) {
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    // Nothing gathered yet: the stock list has no wood row, nor has the bar.
    EXPECT_TRUE(g.Shown("stockBar/roomListObj"));
    EXPECT_FALSE(g.Shown("stockBar/roomListObj/wood"));
    EXPECT_TRUE(g.Shown("ClickRoomButton/selected"));

    ASSERT_EQ(g.game->Press("goodsAdd"), "");
    for (const char* id : {"woodObject", "InventoryObjects", "leatherObject", "currencyObject",
                           "ClickTradingButton", "tradeList"})
        if (host::Object* o = g.node(id)) o->SetActive(true);
    g.game->Frame();
    EXPECT_TRUE(g.Shown("stockBar/roomListObj/wood"));
    EXPECT_EQ(g.TextOf("stockBar/roomListObj/wood/count"), g.TextOf("woodText"));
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

}  // namespace
