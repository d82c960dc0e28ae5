/*
 * Checks the build and craft buttons: what they cost, what they add to the store, what they say
 * and when the button closes. Items with a fixed price are listed in two tables and run through
 * the same two helpers, one with the exact price and one with a unit missing. Traps and huts have
 * rising prices and a limit, so they get tests of their own that press repeatedly or start from a
 * chosen count. Each check works on a TestVillage, whose handler changes the store, the rucksack
 * and the button and leaves its messages to be read back.
 */
#include <gtest/gtest.h>

#include "tests/game/SlectButtonClickTestVillage.h"

namespace {

using Strings = std::vector<std::string>;
using Op = void (SlectButtonClick::*)();
using Stock = float goods::*;

// One part of a price: the stock it is taken from and how much of it.
struct Price {
    Stock stock;
    float amount;
};

// Describes a purchase with a fixed price. The price drives both the stock that is set up and the
// amounts expected afterwards, while the two messages are compared as whole strings, colour tag
// included.
struct Item {
    const char* name;
    Op op;
    Stock count;
    std::vector<Price> price;
    // True when a single purchase closes the button, false when the item can be made again.
    bool once;
    const char* success;
    const char* shortage;
};

// The shortage text names the full price, so a changed price must be edited in both the amounts
// and the message of its row.
const Item kBuildings[] = {
    {"handcart",
     &SlectButtonClick::ClickSmallHandcartButton,
     &goods::smallHandcart,
     {{&goods::woodNumber, 30}},
     true,
     "小推车可以从森林运来更多的木头。",
     "<color=#FF5858>木头不足，共需要30木头。"},
    {"hunter's hut",
     &SlectButtonClick::ClickHunterHouseButton,
     &goods::hunterHouse,
     {{&goods::woodNumber, 200}, {&goods::furNumber, 10}},
     true,
     "猎人小屋建成，一位资深老猎人正在教授村民如何狩猎。",
     "<color=#FF5858>资源不足，共需要200木头，10毛皮。"},
    {"trading post",
     &SlectButtonClick::ClickTradeStackButton,
     &goods::tradeStack,
     {{&goods::woodNumber, 400}, {&goods::furNumber, 100}},
     true,
     "贸易站的建成可以让村民与其他人进行交易。",
     "<color=#FF5858>资源不足，共需要400木头，100毛皮。"},
    {"tannery",
     &SlectButtonClick::ClickTanneryButton,
     &goods::tannery,
     {{&goods::woodNumber, 400}, {&goods::furNumber, 50}},
     true,
     "有了制革坊村民们可以将毛皮制作成皮革了。",
     "<color=#FF5858>资源不足，共需要400木头，50毛皮。"},
    {"smokehouse",
     &SlectButtonClick::ClickBaconHouseButton,
     &goods::baconHouse,
     {{&goods::woodNumber, 400}, {&goods::meatNumber, 50}},
     true,
     "村民们可以将鲜肉制作成熏肉，防止鲜肉腐坏。",
     "<color=#FF5858>资源不足，共需要400木头，50肉。"},
    {"tool workshop",
     &SlectButtonClick::ClickToolHouseButton,
     &goods::toolHouse,
     {{&goods::woodNumber, 400}, {&goods::leatherNumber, 50}, {&goods::scaleNumber, 10}},
     true,
     "有了工具房可以制作各种工具和简易的武器装备。",
     "<color=#FF5858>资源不足，共需要400木头，50皮革，10鳞片。"},
    {"steel furnace",
     &SlectButtonClick::ClickStellHouseButton,
     &goods::stellHouse,
     {{&goods::woodNumber, 1500}, {&goods::cutterNumber, 100}, {&goods::coalNumber, 100}},
     true,
     "炼钢炉可以将粗铁精炼，制作出强度更高的金属。",
     "<color=#FF5858>资源不足，共需要1500木头，100铁，100煤。"},
    {"armoury",
     &SlectButtonClick::ClickOrdnanceHouseButton,
     &goods::ordnanceHouse,
     {{&goods::woodNumber, 3000}, {&goods::steelNumber, 100}, {&goods::sulfurNumber, 50}},
     true,
     "军械厂可以制作出枪械与子弹。",
     "<color=#FF5858>资源不足，共需要3000木头，100钢，50硫磺。"},
};

// Mixes items that can be made repeatedly, such as torches, spears, swords and shotguns, with
// one-off kettles, packs and armour. The once flag is what separates them in the checks.
const Item kCrafts[] = {
    {"torch",
     &SlectButtonClick::ClickTorchButton,
     &goods::torchNumber,
     {{&goods::woodNumber, 1}, {&goods::clothNumber, 1}},
     false,
     "制作了一个火把。",
     "<color=#FF5858>资源不足，共需要1木头，1布料。"},
    {"small kettle",
     &SlectButtonClick::ClickSmallKettleButton,
     &goods::smallKettle,
     {{&goods::leatherNumber, 50}},
     true,
     "制作了一个水壶。",
     "<color=#FF5858>资源不足，共需要50皮革。"},
    {"medium kettle",
     &SlectButtonClick::ClickMediumKettleButton,
     &goods::mediumKettle,
     {{&goods::leatherNumber, 100}, {&goods::cutterNumber, 20}},
     true,
     "制作了一个水桶。",
     "<color=#FF5858>资源不足，共需要100皮革，20铁。"},
    {"big kettle",
     &SlectButtonClick::ClickBigKettleButton,
     &goods::bigKettle,
     {{&goods::cutterNumber, 100}, {&goods::steelNumber, 50}},
     true,
     "制作了一个水箱。",
     "<color=#FF5858>资源不足，共需要100铁，50钢。"},
    {"bone spear",
     &SlectButtonClick::ClickBoneSpearButton,
     &goods::boneSpear,
     {{&goods::woodNumber, 100}, {&goods::sharpTeethNumber, 5}},
     false,
     "制作了一个骨矛。",
     "<color=#FF5858>资源不足，共需要100木头，5利齿。"},
    {"small pack",
     &SlectButtonClick::ClickSmallBackpackButton,
     &goods::smallBackpack,
     {{&goods::leatherNumber, 200}},
     true,
     "制作了一个背包。",
     "<color=#FF5858>资源不足，共需要200皮革。"},
    {"cart",
     &SlectButtonClick::ClickMediumBackpackButton,
     &goods::mediumBackpack,
     {{&goods::woodNumber, 500}, {&goods::cutterNumber, 100}},
     true,
     "制作了一个货车。",
     "<color=#FF5858>资源不足，共需要500木头，100铁。"},
    {"large cart",
     &SlectButtonClick::ClickBigBackpackButton,
     &goods::bigBackpack,
     {{&goods::woodNumber, 1500}, {&goods::cutterNumber, 100}, {&goods::steelNumber, 100}},
     true,
     "制作了一个大货车。",
     "<color=#FF5858>资源不足，共需要1500木头，100铁，100钢。"},
    {"leather armour",
     &SlectButtonClick::ClickLeatherArmorButton,
     &goods::leatherArmor,
     {{&goods::leatherNumber, 200}, {&goods::scaleNumber, 20}},
     true,
     "制作了一个皮甲。",
     "<color=#FF5858>资源不足，共需要200皮革，20鳞片。"},
    {"iron armour",
     &SlectButtonClick::ClickArmorButton,
     &goods::armor,
     {{&goods::leatherNumber, 200}, {&goods::cutterNumber, 100}},
     true,
     "制作了一个铁甲。",
     "<color=#FF5858>资源不足，共需要200皮革，100铁。"},
    {"steel armour",
     &SlectButtonClick::ClickSteelArmorButton,
     &goods::steelArmor,
     {{&goods::leatherNumber, 200}, {&goods::steelNumber, 100}},
     true,
     "制作了一个钢甲。",
     "<color=#FF5858>资源不足，共需要200皮革，100钢。"},
    {"iron sword",
     &SlectButtonClick::ClickIronSwordButton,
     &goods::ironSword,
     {{&goods::woodNumber, 200}, {&goods::leatherNumber, 50}, {&goods::cutterNumber, 20}},
     false,
     "制作了一个铁剑。",
     "<color=#FF5858>资源不足，共需要200木头，50皮革，20铁。"},
    {"steel sword",
     &SlectButtonClick::ClickSteelSworldButton,
     &goods::steelSword,
     {{&goods::woodNumber, 500}, {&goods::leatherNumber, 100}, {&goods::steelNumber, 20}},
     false,
     "制作了一个钢剑。",
     "<color=#FF5858>资源不足，共需要500木头，100皮革，20钢。"},
    {"shotgun",
     &SlectButtonClick::ClickShotGunButton,
     &goods::shotGun,
     {{&goods::woodNumber, 1000}, {&goods::leatherNumber, 300}, {&goods::steelNumber, 100}},
     false,
     "制作了一个猎枪。",
     "<color=#FF5858>资源不足，共需要1000木头，300皮革，100钢。"},
};

// Exactly the price: everything is spent, one is made, and a one-off closes its button.
void ExpectMadeWithExactPrice(const Item& item) {
    SCOPED_TRACE(item.name);
    TestVillage v;
    // Sets each stock to its price and no more, so a handler that charges too much or too little
    // leaves something other than 0 behind.
    for (const Price& p : item.price) v.store.*p.stock = p.amount;

    (v.handler.*item.op)();

    // Compares the whole list, so a second message would fail the test just as a wrong one would.
    EXPECT_EQ(v.Messages(), Strings{item.success});
    EXPECT_EQ(v.store.*item.count, 1);
    for (const Price& p : item.price) EXPECT_EQ(v.store.*p.stock, 0);
    EXPECT_EQ(v.button.interactable(), !item.once);
}

// One unit short on any part of the price: nothing is spent and the whole price is named.
void ExpectRefusedWhenAnyPartIsShort(const Item& item) {
    // Tries each part of the price in turn. With 400 wood and 100 fur, the first pass offers 399
    // and 100, the second 400 and 99, so a handler that checks only one of them is caught.
    for (std::size_t shortOn = 0; shortOn < item.price.size(); ++shortOn) {
        SCOPED_TRACE(std::string(item.name) + ", short on part " + std::to_string(shortOn));
        // The village is rebuilt in the loop so that each pass starts with an open button and a
        // count of 0.
        TestVillage v;
        for (const Price& p : item.price) v.store.*p.stock = p.amount;
        v.store.*item.price[shortOn].stock -= 1;

        (v.handler.*item.op)();

        EXPECT_EQ(v.Messages(), Strings{item.shortage});
        EXPECT_EQ(v.store.*item.count, 0);
        // Checks all parts, including those that were sufficient, because a handler might take
        // these before it finds the one that is short. The short part must keep its amount less 1.
        for (std::size_t i = 0; i < item.price.size(); ++i)
            EXPECT_EQ(v.store.*item.price[i].stock, item.price[i].amount - (i == shortOn ? 1 : 0));
        // A refusal must leave even a one-off button open, so the player can come back with enough
        // goods.
        EXPECT_TRUE(v.button.interactable());
    }
}

TEST(SlectButtonClick, OneOffBuildingsCostWhatTheyShouldAndCloseTheirButton) {
    for (const Item& item : kBuildings) {
        ExpectMadeWithExactPrice(item);
        ExpectRefusedWhenAnyPartIsShort(item);
    }
}

TEST(SlectButtonClick, CraftsCostWhatTheyShouldAndOneOffsCloseTheirButton) {
    for (const Item& item : kCrafts) {
        ExpectMadeWithExactPrice(item);
        ExpectRefusedWhenAnyPartIsShort(item);
    }
}

TEST(SlectButtonClick, ATorchNeedsOneWoodAndOneClothEachTime) {
    TestVillage v;
    // Stock for two torches and three presses: the first two each use 1 wood and 1 cloth, and the
    // third finds 0 of both and is refused.
    v.store.woodNumber = 2;
    v.store.clothNumber = 2;
    v.handler.ClickTorchButton();
    v.handler.ClickTorchButton();
    v.handler.ClickTorchButton();
    EXPECT_EQ(v.Messages(), (Strings{"制作了一个火把。", "制作了一个火把。",
                                     "<color=#FF5858>资源不足，共需要1木头，1布料。"}));
    EXPECT_EQ(v.store.torchNumber, 2);
    EXPECT_TRUE(v.button.interactable());
}

TEST(SlectButtonClick, WaterContainersRaiseTheCapacityAndFillTheRucksack) {
    TestVillage v;
    // Starts with some water left, to show that a new container fills the rucksack to its new
    // maximum.
    v.rucksack.watherBelongings = 3;
    // Exactly enough for all three containers: 50 and 100 leather, 20 and 100 iron, and 50 steel.
    v.store.leatherNumber = 150;
    v.store.cutterNumber = 120;
    v.store.steelNumber = 50;

    v.handler.ClickSmallKettleButton();
    // The store starts at 20, as the check on the other village below shows, so the small kettle
    // adds 10. The rucksack's maximum takes the store's new value, and its water rises from 3 to
    // that maximum.
    EXPECT_EQ(v.store.watherNumber, 30);
    EXPECT_EQ(v.rucksack.watherMaxBelongings, 30);
    EXPECT_EQ(v.rucksack.watherBelongings, 30);

    v.handler.ClickMediumKettleButton();
    v.handler.ClickBigKettleButton();
    // Capacities add up instead of replacing each other: the medium and big kettles together raise
    // 30 to 70.
    EXPECT_EQ(v.store.watherNumber, 70);
    EXPECT_EQ(v.rucksack.watherMaxBelongings, 70);
    EXPECT_EQ(v.rucksack.watherBelongings, 70);

    // A container that could not be paid for changes no water.
    TestVillage poor;
    // Leather suffices but iron is 1 short of 20, so the purchase is refused.
    poor.store.leatherNumber = 100;
    poor.store.cutterNumber = 19;
    poor.handler.ClickMediumKettleButton();
    EXPECT_EQ(poor.store.watherNumber, 20);
    // The maximum still being 0 shows that the refused press did not copy the store's 20 into the
    // rucksack.
    EXPECT_EQ(poor.rucksack.watherMaxBelongings, 0);
}

// Presses until the button closes, returning the wood each build cost.
std::vector<float> CostsUntilClosed(TestVillage& v, Op op, int maxPresses) {
    std::vector<float> costs;
    // The limit on presses ends the loop if the button never closes. The callers pass 50, well
    // above both build limits, so a missing limit shows up as a list that is too long.
    for (int i = 0; i < maxPresses && v.button.interactable(); ++i) {
        float wood = v.store.woodNumber;
        (v.handler.*op)();
        // The cost is read from the drop in wood, so a press that was refused would appear in the
        // list as 0.
        costs.push_back(wood - v.store.woodNumber);
    }
    return costs;
}

TEST(SlectButtonClick, TrapsCostTenMoreEachUpToTen) {
    TestVillage v;
    // Far more than the 550 wood that ten traps cost, so only the limit can stop the building.
    v.store.woodNumber = 10000;
    EXPECT_EQ(CostsUntilClosed(v, &SlectButtonClick::ClickTrapButton, 50),
              (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(v.store.trap, 10);
    Strings said = v.Messages();
    // Ten presses give eleven messages, because the tenth trap reports its own building first and
    // then that the limit is reached.
    ASSERT_EQ(said.size(), 11u);
    EXPECT_EQ(said[9], "陷阱越多，获得的肉类与毛皮越多。");
    EXPECT_EQ(said[10], "<color=#FFEE66>陷阱已经到达最大数量，建造更多也没有什么用了。");
    EXPECT_FALSE(v.button.Press());
}

TEST(SlectButtonClick, HutsCostTwentyFiveMoreEachUpToTwenty) {
    TestVillage v;
    v.store.woodNumber = 100000;
    std::vector<float> expected;
    // The price is 100 plus 25 for each hut already standing, so it runs from 100 for the first to
    // 575 for the twentieth. These are whole numbers that a float holds exactly, so comparing with
    // equality works.
    for (int n = 0; n < 20; ++n) expected.push_back(100 + 25.0f * n);
    EXPECT_EQ(CostsUntilClosed(v, &SlectButtonClick::ClickframeHouseButton, 50), expected);
    EXPECT_EQ(v.store.frameHouse, 20);
    Strings said = v.Messages();
    // Twenty huts and one closing message, with the last hut's own message before it.
    ASSERT_EQ(said.size(), 21u);
    EXPECT_EQ(said[19], "工人们在森林里搭起一座木屋。");
    EXPECT_EQ(said[20], "<color=#FFEE66>这里已经足够繁荣了，承载不了更多的人口。");
}

TEST(SlectButtonClick, RepeatableBuildsNameTheirCurrentPriceWhenShort) {
    struct Case {
        Op op;
        Stock count;
        float built;
        float wood;
        const char* shortage;
    };
    // The wood is just below the current price in three of the cases. With 9 traps the next costs
    // 10 + 9 * 10 = 100 and 99 is offered; with 19 huts it costs 100 + 19 * 25 = 575 and 574 is
    // offered.
    const Case cases[] = {
        {&SlectButtonClick::ClickTrapButton, &goods::trap, 0, 9, "<color=#FF5858>木头不足，共需要10木头。"},
        {&SlectButtonClick::ClickTrapButton, &goods::trap, 9, 99, "<color=#FF5858>木头不足，共需要100木头。"},
        {&SlectButtonClick::ClickframeHouseButton, &goods::frameHouse, 4, 0,
         "<color=#FF5858>木头不足，共需要200木头。"},
        {&SlectButtonClick::ClickframeHouseButton, &goods::frameHouse, 19, 574,
         "<color=#FF5858>木头不足，共需要575木头。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortage);
        TestVillage v;
        // Sets the count directly, since the price depends on the number standing and not on how
        // many presses this handler has seen.
        v.store.*c.count = c.built;
        v.store.woodNumber = c.wood;
        (v.handler.*c.op)();
        EXPECT_EQ(v.Messages(), Strings{c.shortage});
        EXPECT_EQ(v.store.*c.count, c.built);
        EXPECT_EQ(v.store.woodNumber, c.wood);
        EXPECT_TRUE(v.button.interactable());
    }
}

TEST(SlectButtonClick, TheTenthTrapIsBuiltThenTheButtonCloses) {
    TestVillage v;
    // One below the limit, with exactly the 100 wood the tenth trap costs. Both messages must come
    // from the same press, and the button closes without a further one.
    v.store.trap = 9;
    v.store.woodNumber = 100;
    v.handler.ClickTrapButton();
    EXPECT_EQ(v.store.woodNumber, 0);
    EXPECT_EQ(v.store.trap, 10);
    EXPECT_EQ(v.Messages(), (Strings{"陷阱越多，获得的肉类与毛皮越多。",
                                     "<color=#FFEE66>陷阱已经到达最大数量，建造更多也没有什么用了。"}));
    EXPECT_FALSE(v.button.interactable());
}

TEST(SlectButtonClick, AButtonOpenAtTheLimitBuildsOnceMoreThenCloses) {
    // As in a game restored with the button's state lost.
    TestVillage v;
    v.store.frameHouse = 20;
    // The price formula runs on past the limit: 100 + 20 * 25 = 600. The press is paid for and
    // built because the limit acts on the button after a build and does not refuse one.
    v.store.woodNumber = 600;
    v.handler.ClickframeHouseButton();
    EXPECT_EQ(v.store.frameHouse, 21);
    EXPECT_EQ(v.store.woodNumber, 0);
    EXPECT_EQ(v.Messages(), (Strings{"工人们在森林里搭起一座木屋。",
                                     "<color=#FFEE66>这里已经足够繁荣了，承载不了更多的人口。"}));
    EXPECT_FALSE(v.button.interactable());
}

}  // namespace
