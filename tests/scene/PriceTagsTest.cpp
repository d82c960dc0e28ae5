/*
 * Checks the labels that village buttons carry: the price, the marker for goods that are short,
 * the count built and the line on what a thing is for. Each label is a child node named after its
 * button, such as ClickTrapButton/price, and is looked up by that id. The tests change stocks or
 * counts through the save store or by pressing buttons, step a frame and then read the labels,
 * because the labels follow the store frame by frame. A last test goes through the price sources
 * themselves instead of the labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "scene/village/PriceTags.h"

namespace {

// Returns void because it uses ASSERT. A failure in here marks the test as failed but leaves only
// this function, so the calling test runs on.
void Set(GameUnderTest& g, const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(g.world().saveStore().Set(key, value, &error)) << key << ": " << error;
}

// A rich village whose build list is in reach of presses.
GameUnderTest RichVillage() {
    // Returned by value, so each test has a village of its own to spend in. The frame after the
    // buttons are switched on lets their labels catch up.
    GameUnderTest g = StartGame(1, true);
    g.game->Frame();
    EXPECT_EQ(g.game->Press("goodsAdd"), "");
    for (const char* id : {"ClickTrapButton", "ClickframeHouseButton"}) g.node(id)->SetActive(true);
    g.game->Frame();
    return g;
}

TEST(PriceTags, EachKindOfButtonShowsItsPrice) {
    GameUnderTest g = RichVillage();  // every price can be paid: none is marked short
    // Selling a 猎枪 takes one from the stock. With none there, the price would come back wrapped in
    // colour tags and not match the plain text below.
    Set(g, "goods.shotGun", "1");
    g.game->Frame();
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
        {"BuyScaleButton", "10鳞片 ← 1000瓶盖"},
        {"BuyBaconButton", "1熏肉 ← 200瓶盖"},
        {"BuyAlloyArmorButton", "1合金甲 ← 60合金"},
        {"SellLeatherButton", "50皮革 → 200瓶盖"},
        {"SellShotGunButton", "1猎枪 → 1000瓶盖"},
    };
    for (const Case& c : cases) {
        const std::string id = std::string(c.button) + "/price";
        EXPECT_EQ(g.TextOf(id), c.price) << c.button;
        // Under the caption, inside the button.
        ASSERT_NE(g.node(id), nullptr) << c.button;
        // The id alone does not prove where a label hangs, so the parent is checked as well.
        EXPECT_EQ(g.node(id)->parent(), g.node(c.button)) << c.button;
        EXPECT_EQ(g.node(id)->style, "price") << c.button;
    }
    // These two buttons cost nothing to press and have no price node at all, not an empty one.
    EXPECT_EQ(g.node("ClickFireButton/price"), nullptr);
    EXPECT_EQ(g.node("ClickCollectWoodButton/price"), nullptr);
}

// The label gives the price of the next one to build. A trap costs 10 wood times one more than the
// count, so 20 after the first; a hut costs 100 and 25 more for each one standing, so 125 after
// the first.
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
    // Labels are not written into the save. They are worked out again from the counts on loading:
    // two traps give 10 × 3 = 30木头.
    EXPECT_EQ(a.backend->document->find("/price"), std::string::npos);

    GameUnderTest b = StartGame(1, true, a.backend->document);
    b.game->Frame();
    EXPECT_EQ(b.TextOf("ClickTrapButton/price"), "30木头");
    EXPECT_EQ(b.TextOf("ClickframeHouseButton/price"), "100木头");
}

TEST(PriceTags, ShortGoodsAreMarkedInThePriceAndBesideIt) {
    // Each case names the stocks it depends on and the exact text, colour tags included. Only the
    // part that is short is coloured: 9.5 of 10毛皮 is, the wood beside it is not. With two traps
    // built the third costs 30, so 30 wood is enough and 29 is short.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> stocks;
        const char* button;
        const char* price;
        bool marked;
    };
    const Case cases[] = {
        {"all paid",
         {{"goods.woodNumber", "200"}, {"goods.furNumber", "10"}},
         "ClickHunterHouseButton",
         "200木头 10毛皮",
         false},
        {"one part short",
         {{"goods.woodNumber", "200"}, {"goods.furNumber", "9.5"}},
         "ClickHunterHouseButton",
         "200木头 <color=#FF5858>10毛皮</color>",
         true},
        {"every part short",
         {{"goods.woodNumber", "0"}, {"goods.furNumber", "0"}},
         "ClickHunterHouseButton",
         "<color=#FF5858>200木头</color> <color=#FF5858>10毛皮</color>",
         true},
        {"a trap with wood for the next",
         {{"goods.woodNumber", "30"}, {"goods.trap", "2"}},
         "ClickTrapButton",
         "30木头",
         false},
        {"a trap short of it",
         {{"goods.woodNumber", "29"}, {"goods.trap", "2"}},
         "ClickTrapButton",
         "<color=#FF5858>30木头</color>",
         true},
        {"caps short",
         {{"goods.currencyNumber", "999"}},
         "BuyScaleButton",
         "10鳞片 ← <color=#FF5858>1000瓶盖</color>",
         true},
        {"caps enough", {{"goods.currencyNumber", "1000"}}, "BuyScaleButton", "10鳞片 ← 1000瓶盖", false},
        {"a sale of fewer than it takes",
         {{"goods.leatherNumber", "49"}},
         "SellLeatherButton",
         "<color=#FF5858>50皮革</color> → 200瓶盖",
         true},
        // A sword sells from any stock above nothing, as the trader takes it.
        {"a sword part made", {{"goods.ironSword", "0.5"}}, "SellIronSwordButton", "1铁剑 → 500瓶盖", false},
        {"no sword",
         {{"goods.ironSword", "0"}},
         "SellIronSwordButton",
         "<color=#FF5858>1铁剑</color> → 500瓶盖",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameUnderTest g = StartGame();
        // Written before the frame, so that the labels read below already reflect these stocks.
        for (const auto& [key, value] : c.stocks) Set(g, key, value);
        g.game->Frame();
        const std::string id = c.button;
        EXPECT_EQ(g.TextOf(id + "/price"), c.price);
        // The marker node is there in every case and its own flag tells whether it is on;
        // activeSelf does not depend on the list around it being open.
        EXPECT_EQ(g.node(id + "/short")->activeSelf(), c.marked);
        EXPECT_EQ(g.node(id + "/short")->parent(), g.node(id));
    }
}

TEST(PriceTags, DoneOneOffsAndFullCountsReadSoAndAreNotMarkedShort) {
    GameUnderTest g = RichVillage();
    // The trade list and its parent are switched on so that the buy button can be reached by a
    // press.
    for (const char* id : {"tradingObj", "tradeList"}) g.node(id)->SetActive(true);
    for (const char* id : {"ClickSmallHandcartButton", "ClickSmallKettleButton", "BuyCompassButton"}) {
        g.node(id)->SetActive(true);
        ASSERT_EQ(g.game->Press(id), "") << id;
    }
    g.game->Frame();
    EXPECT_EQ(g.TextOf("ClickSmallHandcartButton/price"), "已建成");
    EXPECT_EQ(g.TextOf("ClickSmallKettleButton/price"), "已制成");
    EXPECT_EQ(g.TextOf("BuyCompassButton/price"), "已购得");
    // A torch can be made again and again: it keeps its price.
    EXPECT_EQ(g.TextOf("ClickTorchButton/price"), "1木头 1布料");

    EXPECT_EQ(g.TextOf("ClickTrapButton/built"), "已建0/10");
    EXPECT_EQ(g.TextOf("ClickframeHouseButton/built"), "已建0/20");
    // Set straight to one below the limit instead of pressing nine times. The next trap then costs
    // 10 × (9 + 1) = 100木头.
    Set(g, "goods.trap", "9");
    g.game->Frame();
    EXPECT_EQ(g.TextOf("ClickTrapButton/price"), "100木头");
    EXPECT_EQ(g.TextOf("ClickTrapButton/built"), "已建9/10");
    // Builds the tenth trap while there is still wood; the stock is emptied only after this press.
    ASSERT_EQ(g.game->Press("ClickTrapButton"), "");
    Set(g, "goods.woodNumber", "0");  // nothing to pay with, and nothing more to pay for
    g.game->Frame();
    EXPECT_EQ(g.TextOf("ClickTrapButton/price"), "已满");
    EXPECT_EQ(g.TextOf("ClickTrapButton/built"), "已建10/10");
    for (const char* id : {"ClickTrapButton", "ClickSmallHandcartButton", "BuyCompassButton"})
        EXPECT_FALSE(g.node(std::string(id) + "/short")->activeSelf()) << id;
    // The counterpart: huts are still at 0 of 20, so with no wood left their price is marked.
    EXPECT_EQ(g.node("ClickframeHouseButton/short")->activeSelf(), true);
}

TEST(PriceTags, BuildingsAndGearSayWhatTheyAreFor) {
    GameUnderTest g = StartGame();
    struct Case {
        const char* button;
        const char* about;  // null: no explanation beyond the price
    };
    const Case cases[] = {
        {"ClickTrapButton", "陷阱越多，获得的肉类与毛皮越多。"},
        {"ClickTanneryButton", "有了制革坊村民们可以将毛皮制作成皮革了。"},
        {"ClickSmallHandcartButton", "小推车可以从森林运来更多的木头。"},
        {"ClickSmallKettleButton", "探险多带10水"},
        {"ClickBigKettleButton", "探险多带20水"},
        {"ClickTorchButton", "进黑暗之处要用"},
        {"ClickLeatherArmorButton", "留在村里时生命上限25"},
        {"BuyCompassButton", nullptr},
    };
    for (const Case& c : cases) {
        const std::string id = std::string(c.button) + "/about";
        if (!c.about) {
            // Without an explanation there must be no node, so an empty label would fail here.
            EXPECT_EQ(g.node(id), nullptr) << c.button;
            continue;
        }
        EXPECT_EQ(g.TextOf(id), c.about);
        EXPECT_EQ(g.node(id)->parent(), g.node(c.button));
    }
}

TEST(PriceTags, EveryOneOffHasItsDoneText) {
    GameUnderTest g = StartGame();
    // Goes over the world's objects instead of a list of names, so a one-off button added later is
    // checked without touching this test.
    for (const host::Object* o : g.world().objects()) {
        const scene::PriceSource* source = scene::PriceOf(o->id());
        if (!source) continue;
        // A price comes from a recipe or from a purchase, and either pointer may be null, so each
        // is tested before its flag is read.
        const bool once =
            (source->recipe && source->recipe->once) || (source->purchase && source->purchase->once);
        // Holds in both directions: a one-off without a done text fails, and so does a repeatable
        // item that has one.
        EXPECT_EQ(source->done != nullptr, once) << o->id();
    }
}

}  // namespace
