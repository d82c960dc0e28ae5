/*
 * Checks the village's trades from tables, one row per button. Each row joins a handler method to
 * the store fields it moves, given as pointers to members, so one loop can run every trade through
 * a success and a refusal. Each attempt gets its own TestVillage, because stock, messages and a
 * disabled button would otherwise carry over into the next check.
 */
#include <gtest/gtest.h>

#include "tests/game/SlectButtonClickTestVillage.h"

namespace {

using Strings = std::vector<std::string>;
using Op = void (SlectButtonClick::*)();
using Stock = float goods::*;

// One row of the purchase table. The pay and gain fields are pointers to members of goods, applied
// to a village's store with .* when the row runs.
struct Purchase {
    Op op;
    Stock pay;
    float price;
    Stock gain;
    float amount;
    // True where a successful purchase must leave the button disabled; in the table that is the
    // compass and the alloy armor.
    bool once;
    const char* success;
    const char* shortage;
};

// Eleven rows pay with currencyNumber and the last two with alloyNumber. Texts are compared in
// full, so punctuation counts: the shortage lines here end without a full stop, while those for
// sales have one.
const Purchase kPurchases[] = {
    {&SlectButtonClick::BuyScaleButton, &goods::currencyNumber, 1000, &goods::scaleNumber, 10, false,
     "购买了10个鳞片。", "<color=#FF5858>资源不足，共需要1000瓶盖"},
    {&SlectButtonClick::BuySharpTeethButton, &goods::currencyNumber, 1000, &goods::sharpTeethNumber, 10,
     false, "购买了10个利齿。", "<color=#FF5858>资源不足，共需要1000瓶盖"},
    {&SlectButtonClick::BuyCompassButton, &goods::currencyNumber, 200, &goods::compass, 1, true,
     "购买了1个罗盘。", "<color=#FF5858>资源不足，共需要200瓶盖"},
    {&SlectButtonClick::BuyBaconButton, &goods::currencyNumber, 200, &goods::baconNumber, 1, false,
     "购买了1个腊肉。", "<color=#FF5858>资源不足，共需要200瓶盖"},
    {&SlectButtonClick::BuyDrugButton, &goods::currencyNumber, 500, &goods::drugNumber, 1, false,
     "购买了1个药。", "<color=#FF5858>资源不足，共需要500瓶盖"},
    {&SlectButtonClick::BuyLassoButton, &goods::currencyNumber, 500, &goods::lasso, 1, false,
     "购买了1个套索。", "<color=#FF5858>资源不足，共需要500瓶盖"},
    {&SlectButtonClick::BuyCutterButton, &goods::currencyNumber, 400, &goods::cutterNumber, 1, false,
     "购买了1个铁锭。", "<color=#FF5858>资源不足，共需要400瓶盖"},
    {&SlectButtonClick::BuySteelButton, &goods::currencyNumber, 800, &goods::steelNumber, 1, false,
     "购买了1个钢锭。", "<color=#FF5858>资源不足，共需要800瓶盖"},
    {&SlectButtonClick::BuySulfurButton, &goods::currencyNumber, 800, &goods::sulfurNumber, 1, false,
     "购买了1个硫磺。", "<color=#FF5858>资源不足，共需要800瓶盖"},
    {&SlectButtonClick::BuyChopperButton, &goods::currencyNumber, 10000, &goods::chopper, 1, false,
     "购买了1个砍刀。", "<color=#FF5858>资源不足，共需要10000瓶盖"},
    {&SlectButtonClick::BuyAlloyButton, &goods::currencyNumber, 900, &goods::alloyNumber, 1, false,
     "购买了1个合金锭。", "<color=#FF5858>资源不足，共需要900瓶盖"},
    {&SlectButtonClick::BuyAlloySpearButton, &goods::alloyNumber, 20, &goods::alloySpear, 1, false,
     "购买了1个合金长枪。", "<color=#FF5858>资源不足，共需要20合金"},
    {&SlectButtonClick::BuyAlloyArmorButton, &goods::alloyNumber, 60, &goods::alloyArmor, 1, true,
     "购买了1个合金装甲。", "<color=#FF5858>资源不足，共需要60合金"},
};

TEST(SlectButtonClick, PurchasesTakeTheExactPriceAndRefuseWithoutAFullStop) {
    for (const Purchase& p : kPurchases) {
        // Adds the row's success text to a failure, which tells the rows of the shared loop apart.
        SCOPED_TRACE(p.success);
        {
            TestVillage v;
            // Holding exactly the price must be enough, which leaves 0 behind. For scales, 1000
            // caps become 0 caps and 10 scales.
            v.store.*p.pay = p.price;
            (v.handler.*p.op)();
            EXPECT_EQ(v.Messages(), Strings{p.success});
            EXPECT_EQ(v.store.*p.pay, 0);
            EXPECT_EQ(v.store.*p.gain, p.amount);
            EXPECT_EQ(v.button.interactable(), !p.once);
        }
        {
            TestVillage v;
            // One unit short must change nothing: 999 caps stay 999, no goods arrive, and even a
            // once-only button stays usable.
            v.store.*p.pay = p.price - 1;
            (v.handler.*p.op)();
            EXPECT_EQ(v.Messages(), Strings{p.shortage});
            EXPECT_EQ(v.store.*p.pay, p.price - 1);
            EXPECT_EQ(v.store.*p.gain, 0);
            EXPECT_TRUE(v.button.interactable());
        }
    }
}

TEST(SlectButtonClick, BoughtScalesShowInTheirLabelAtOnce) {
    TestVillage v;
    // No frame runs between the purchase and the reading of the label, so the new text has to be
    // written by the purchase itself. The numbers are 3 + 10 = 13 scales and 2500 - 1000 = 1500
    // caps.
    v.store.scaleText = v.tw.Label("scaleText");
    v.store.currencyNumber = 2500;
    v.store.scaleNumber = 3;
    v.handler.BuyScaleButton();
    EXPECT_EQ(v.store.scaleText->text(), "13");
    EXPECT_EQ(v.store.currencyNumber, 1500);
}

TEST(SlectButtonClick, SalesPayCapsForStockAndNameWhatIsMissing) {
    struct Sale {
        Op op;
        Stock stock;
        float amount;
        float caps;
        // The largest whole stock that must still be refused: 49 where a sale takes 50, and 0
        // where it takes one.
        float tooLittle;
        const char* success;
        const char* shortage;
    };
    const Sale sales[] = {
        {&SlectButtonClick::SellLeatherButton, &goods::leatherNumber, 50, 200, 49,
         "卖掉了50个皮革，获得200瓶盖。", "<color=#FF5858>库存不足，需要50个皮革。"},
        {&SlectButtonClick::SellBaconButton, &goods::baconNumber, 50, 400, 49,
         "卖掉了50个熏肉，获得400瓶盖。", "<color=#FF5858>库存不足，需要50个熏肉。"},
        {&SlectButtonClick::SellIronSwordButton, &goods::ironSword, 1, 500, 0, "卖掉了1个铁剑，获得500瓶盖。",
         "<color=#FF5858>库存不足，需要1个铁剑。"},
        {&SlectButtonClick::SellSteelSwordButton, &goods::steelSword, 1, 700, 0,
         "卖掉了1个钢剑，获得700瓶盖。", "<color=#FF5858>库存不足，需要1个钢剑。"},
        {&SlectButtonClick::SellShotGunButton, &goods::shotGun, 1, 1000, 0, "卖掉了1个猎枪，获得1000瓶盖。",
         "<color=#FF5858>库存不足，需要1个猎枪。"},
    };
    for (const Sale& s : sales) {
        SCOPED_TRACE(s.success);
        {
            TestVillage v;
            v.store.*s.stock = s.amount;
            // A non-zero balance shows that the caps are added and do not replace what was there:
            // selling leather gives 7 + 200 = 207.
            v.store.currencyNumber = 7;
            (v.handler.*s.op)();
            EXPECT_EQ(v.Messages(), Strings{s.success});
            EXPECT_EQ(v.store.*s.stock, 0);
            EXPECT_EQ(v.store.currencyNumber, 7 + s.caps);
        }
        {
            TestVillage v;
            v.store.*s.stock = s.tooLittle;
            (v.handler.*s.op)();
            EXPECT_EQ(v.Messages(), Strings{s.shortage});
            EXPECT_EQ(v.store.*s.stock, s.tooLittle);
            EXPECT_EQ(v.store.currencyNumber, 0);
        }
        // Sales can be repeated.
        TestVillage v;
        // Stock for exactly two sales. For leather, 100 pieces go in two presses and bring 400
        // caps, and the button must still be usable afterwards.
        v.store.*s.stock = 2 * s.amount;
        (v.handler.*s.op)();
        (v.handler.*s.op)();
        EXPECT_EQ(v.store.currencyNumber, 2 * s.caps);
        EXPECT_TRUE(v.button.interactable());
    }
}

}  // namespace
