#pragma once
// What the village's builders, craftsmen and traders ask for and what they say.
// These are rules of the game, kept together so that a price or a text is easy
// to find and change.
#include <vector>

#include "game/Scripts/goods.h"

namespace village {

using Stock = float goods::*;
using Adder = void (goods::*)(float);

inline constexpr const char* kWoodShortage = "<color=#FF5858>木头不足，共需要";
inline constexpr const char* kResourceShortage = "<color=#FF5858>资源不足，共需要";

// One part of a price: how much of which stock, and the name the shortage message uses.
struct Cost {
    Stock stock;
    float amount;
    const char* name;
};

// A building or a crafted item paid for in one go.
struct Recipe {
    std::vector<Cost> costs;  // in the order the shortage message names them
    Adder add;
    const char* success;
    const char* shortage;  // the opening of the shortage message
    bool once;             // the button is disabled after the first success
    float water = 0;       // water containers raise the expedition's water by this
};

// Traps and huts: the price rises with every one already standing, up to a limit.
struct Repeatable {
    Stock count;
    Adder add;
    float baseWood;
    float woodPerBuilt;
    float closesAbove;  // past this count the button closes for good
    const char* success;
    const char* limitReached;
};

struct Purchase {
    Stock pay;
    float price;
    const char* currency;  // named in the shortage message
    Stock gain;
    Adder gainThroughStore;  // null: the gain goes straight into the field
    float amount;
    const char* success;
    bool once;
};

struct Sale {
    Stock stock;
    float amount;
    bool needsWholeAmount;  // else any stock above zero will do
    float caps;
    const char* successOpening;  // followed by the caps and "瓶盖。"
    const char* shortage;
};

// --- Construction -----------------------------------------------------------

inline const Repeatable kTrap{&goods::trap,
                              &goods::trapNumberAdd,
                              10,
                              10,
                              9,
                              "陷阱越多，获得的肉类与毛皮越多。",
                              "<color=#FFEE66>陷阱已经到达最大数量，建造更多也没有什么用了。"};
inline const Repeatable kFrameHouse{&goods::frameHouse,
                                    &goods::frameHouseNumberAdd,
                                    100,
                                    25,
                                    19,
                                    "工人们在森林里搭起一座木屋。",
                                    "<color=#FFEE66>这里已经足够繁荣了，承载不了更多的人口。"};

inline const Recipe kSmallHandcart{{{&goods::woodNumber, 30, "木头"}},
                                   &goods::smallHandcartNumberAdd,
                                   "小推车可以从森林运来更多的木头。",
                                   kWoodShortage,
                                   true};
inline const Recipe kHunterHouse{{{&goods::woodNumber, 200, "木头"}, {&goods::furNumber, 10, "毛皮"}},
                                 &goods::hunterHouseNumberAdd,
                                 "猎人小屋建成，一位资深老猎人正在教授村民如何狩猎。",
                                 kResourceShortage,
                                 true};
inline const Recipe kTradeStack{{{&goods::woodNumber, 400, "木头"}, {&goods::furNumber, 100, "毛皮"}},
                                &goods::tradeStackNumberAdd,
                                "贸易站的建成可以让村民与其他人进行交易。",
                                kResourceShortage,
                                true};
inline const Recipe kTannery{{{&goods::woodNumber, 400, "木头"}, {&goods::furNumber, 50, "毛皮"}},
                             &goods::tanneryNumberAdd,
                             "有了制革坊村民们可以将毛皮制作成皮革了。",
                             kResourceShortage,
                             true};
inline const Recipe kBaconHouse{{{&goods::woodNumber, 400, "木头"}, {&goods::meatNumber, 50, "肉"}},
                                &goods::baconHouseNumberAdd,
                                "村民们可以将鲜肉制作成熏肉，防止鲜肉腐坏。",
                                kResourceShortage,
                                true};
inline const Recipe kToolHouse{{{&goods::woodNumber, 400, "木头"},
                                {&goods::leatherNumber, 50, "皮革"},
                                {&goods::scaleNumber, 10, "鳞片"}},
                               &goods::toolHouseNumberAdd,
                               "有了工具房可以制作各种工具和简易的武器装备。",
                               kResourceShortage,
                               true};
inline const Recipe kStellHouse{
    {{&goods::woodNumber, 1500, "木头"}, {&goods::cutterNumber, 100, "铁"}, {&goods::coalNumber, 100, "煤"}},
    &goods::stellHouseNumberAdd,
    "炼钢炉可以将粗铁精炼，制作出强度更高的金属。",
    kResourceShortage,
    true};
inline const Recipe kOrdnanceHouse{{{&goods::woodNumber, 3000, "木头"},
                                    {&goods::steelNumber, 100, "钢"},
                                    {&goods::sulfurNumber, 50, "硫磺"}},
                                   &goods::ordnanceHouseNumberAdd,
                                   "军械厂可以制作出枪械与子弹。",
                                   kResourceShortage,
                                   true};

// --- Crafting ---------------------------------------------------------------

inline const Recipe kTorch{{{&goods::woodNumber, 1, "木头"}, {&goods::clothNumber, 1, "布料"}},
                           &goods::torchNumberAdd,
                           "制作了一个火把。",
                           kResourceShortage,
                           false};
inline const Recipe kSmallKettle{{{&goods::leatherNumber, 50, "皮革"}},
                                 &goods::smallKettleNumberAdd,
                                 "制作了一个水壶。",
                                 kResourceShortage,
                                 true,
                                 10};
inline const Recipe kMediumKettle{{{&goods::leatherNumber, 100, "皮革"}, {&goods::cutterNumber, 20, "铁"}},
                                  &goods::mediumKettleNumberAdd,
                                  "制作了一个水桶。",
                                  kResourceShortage,
                                  true,
                                  20};
inline const Recipe kBigKettle{{{&goods::cutterNumber, 100, "铁"}, {&goods::steelNumber, 50, "钢"}},
                               &goods::bigKettleNumberAdd,
                               "制作了一个水箱。",
                               kResourceShortage,
                               true,
                               20};
inline const Recipe kBoneSpear{{{&goods::woodNumber, 100, "木头"}, {&goods::sharpTeethNumber, 5, "利齿"}},
                               &goods::boneSpearNumberAdd,
                               "制作了一个骨矛。",
                               kResourceShortage,
                               false};
inline const Recipe kSmallBackpack{{{&goods::leatherNumber, 200, "皮革"}},
                                   &goods::smallBackpackNumberAdd,
                                   "制作了一个背包。",
                                   kResourceShortage,
                                   true};
inline const Recipe kMediumBackpack{{{&goods::woodNumber, 500, "木头"}, {&goods::cutterNumber, 100, "铁"}},
                                    &goods::mediumBackpackNumberAdd,
                                    "制作了一个货车。",
                                    kResourceShortage,
                                    true};
inline const Recipe kBigBackpack{
    {{&goods::woodNumber, 1500, "木头"}, {&goods::cutterNumber, 100, "铁"}, {&goods::steelNumber, 100, "钢"}},
    &goods::bigBackpackNumberAdd,
    "制作了一个大货车。",
    kResourceShortage,
    true};
inline const Recipe kLeatherArmor{{{&goods::leatherNumber, 200, "皮革"}, {&goods::scaleNumber, 20, "鳞片"}},
                                  &goods::leatherArmorNumberAdd,
                                  "制作了一个皮甲。",
                                  kResourceShortage,
                                  true};
inline const Recipe kArmor{{{&goods::leatherNumber, 200, "皮革"}, {&goods::cutterNumber, 100, "铁"}},
                           &goods::armorNumberAdd,
                           "制作了一个铁甲。",
                           kResourceShortage,
                           true};
inline const Recipe kSteelArmor{{{&goods::leatherNumber, 200, "皮革"}, {&goods::steelNumber, 100, "钢"}},
                                &goods::steelArmorNumberAdd,
                                "制作了一个钢甲。",
                                kResourceShortage,
                                true};
inline const Recipe kIronSword{{{&goods::woodNumber, 200, "木头"},
                                {&goods::leatherNumber, 50, "皮革"},
                                {&goods::cutterNumber, 20, "铁"}},
                               &goods::ironSwordNumberAdd,
                               "制作了一个铁剑。",
                               kResourceShortage,
                               false};
inline const Recipe kSteelSword{{{&goods::woodNumber, 500, "木头"},
                                 {&goods::leatherNumber, 100, "皮革"},
                                 {&goods::steelNumber, 20, "钢"}},
                                &goods::steelSwordNumberAdd,
                                "制作了一个钢剑。",
                                kResourceShortage,
                                false};
inline const Recipe kShotGun{{{&goods::woodNumber, 1000, "木头"},
                              {&goods::leatherNumber, 300, "皮革"},
                              {&goods::steelNumber, 100, "钢"}},
                             &goods::shootGunNumberAdd,
                             "制作了一个猎枪。",
                             kResourceShortage,
                             false};

// --- Trading post -----------------------------------------------------------

inline constexpr const char* kCaps = "瓶盖";
inline constexpr const char* kAlloy = "合金";

inline const Purchase kBuyScale{
    &goods::currencyNumber, 1000, kCaps, &goods::scaleNumber, &goods::scaleNumberAdd, 10,
    "购买了10个鳞片。",     false};
inline const Purchase kBuySharpTeeth{
    &goods::currencyNumber, 1000, kCaps, &goods::sharpTeethNumber, &goods::sharpTeethNumberAdd, 10,
    "购买了10个利齿。",     false};
inline const Purchase kBuyCompass{
    &goods::currencyNumber, 200, kCaps, &goods::compass, &goods::compassNumberAdd, 1,
    "购买了1个罗盘。",      true};
inline const Purchase kBuyBacon{&goods::currencyNumber, 200,  kCaps, &goods::baconNumber, nullptr, 1,
                                "购买了1个腊肉。",      false};
inline const Purchase kBuyDrug{&goods::currencyNumber, 500, kCaps,           &goods::drugNumber,
                               &goods::drugNumberAdd,  1,   "购买了1个药。", false};
inline const Purchase kBuyLasso{&goods::currencyNumber, 500,  kCaps, &goods::lasso, &goods::lassoNumberAdd, 1,
                                "购买了1个套索。",      false};
inline const Purchase kBuyCutter{&goods::currencyNumber, 400,  kCaps, &goods::cutterNumber, nullptr, 1,
                                 "购买了1个铁锭。",      false};
inline const Purchase kBuySteel{&goods::currencyNumber, 800,  kCaps, &goods::steelNumber, nullptr, 1,
                                "购买了1个钢锭。",      false};
inline const Purchase kBuySulfur{&goods::currencyNumber, 800,  kCaps, &goods::sulfurNumber, nullptr, 1,
                                 "购买了1个硫磺。",      false};
inline const Purchase kBuyChopper{&goods::currencyNumber, 10000, kCaps, &goods::chopper, nullptr, 1,
                                  "购买了1个砍刀。",      false};
inline const Purchase kBuyAlloy{&goods::currencyNumber, 900,  kCaps, &goods::alloyNumber, nullptr, 1,
                                "购买了1个合金锭。",    false};
inline const Purchase kBuyAlloySpear{&goods::alloyNumber,   20,   kAlloy, &goods::alloySpear, nullptr, 1,
                                     "购买了1个合金长枪。", false};
inline const Purchase kBuyAlloyArmor{&goods::alloyNumber,   60,  kAlloy, &goods::alloyArmor, nullptr, 1,
                                     "购买了1个合金装甲。", true};

inline const Sale kSellLeather{
    &goods::leatherNumber, 50, true, 200, "卖掉了50个皮革，获得", "<color=#FF5858>库存不足，需要50个皮革。"};
inline const Sale kSellBacon{
    &goods::baconNumber, 50, true, 400, "卖掉了50个熏肉，获得", "<color=#FF5858>库存不足，需要50个熏肉。"};
inline const Sale kSellIronSword{
    &goods::ironSword, 1, false, 500, "卖掉了1个铁剑，获得", "<color=#FF5858>库存不足，需要1个铁剑。"};
inline const Sale kSellSteelSword{
    &goods::steelSword, 1, false, 700, "卖掉了1个钢剑，获得", "<color=#FF5858>库存不足，需要1个钢剑。"};
inline const Sale kSellShotGun{
    &goods::shotGun, 1, false, 1000, "卖掉了1个猎枪，获得", "<color=#FF5858>库存不足，需要1个猎枪。"};

}  // namespace village
