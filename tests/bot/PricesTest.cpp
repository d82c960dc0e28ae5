// The bot reads what a button costs from its price tag, as a player does.
#include <gtest/gtest.h>

#include "tools/bot/Prices.h"

namespace {

struct TagCase {
    const char* tag;
    std::vector<bot::Price> expected;
};

TEST(Prices, ReadsEachCostOfATag) {
    const TagCase cases[] = {
        {"400木头 50毛皮", {{"goods.woodNumber", 400}, {"goods.furNumber", 50}}},
        {"200瓶盖", {{"goods.currencyNumber", 200}}},
        {"1500木头 100铁 100煤",
         {{"goods.woodNumber", 1500}, {"goods.cutterNumber", 100}, {"goods.coalNumber", 100}}},
        // A sale's tag costs only what is sold.
        {"50皮革 → 200瓶盖", {{"goods.leatherNumber", 50}}},
        // A purchase's tag costs only what is paid.
        {"10鳞片 ← 1000瓶盖", {{"goods.currencyNumber", 1000}}},
        // What is short is drawn in red.
        {"400木头 <color=#FF5858>50毛皮</color>", {{"goods.woodNumber", 400}, {"goods.furNumber", 50}}},
        {"10鳞片 ← <color=#FF5858>1000瓶盖</color>", {{"goods.currencyNumber", 1000}}},
        {"已建成", {}},
        {"2.5钢", {{"goods.steelNumber", 2.5f}}},
        {"", {}},
    };
    for (const TagCase& c : cases) {
        std::vector<bot::Price> prices = bot::ParsePriceTag(c.tag);
        ASSERT_EQ(prices.size(), c.expected.size()) << c.tag;
        for (std::size_t i = 0; i < prices.size(); ++i) {
            EXPECT_EQ(prices[i].stockKey, c.expected[i].stockKey) << c.tag;
            EXPECT_FLOAT_EQ(prices[i].amount, c.expected[i].amount) << c.tag;
        }
    }
}

TEST(Prices, UnknownNameKeepsItsAmountWithNoStock) {
    std::vector<bot::Price> prices = bot::ParsePriceTag("3木头 7星尘");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[1].stockKey, "");
    EXPECT_FLOAT_EQ(prices[1].amount, 7);
}

}  // namespace
