/*
 * Holds the price tables as plain data: each row names fields and methods of goods through member
 * pointers, so one routine given a goods object can serve all rows of a kind. Recipe and
 * Repeatable pair a price with the method that adds the result, Purchase trades one stock for
 * another, and Sale turns a stock into caps. The tables are inline, so the files that include this
 * header share one copy of each. Initializers must keep the order of the fields, and a field left
 * out takes its default, as water does.
 */
#pragma once
// What the village's builders, craftsmen and traders ask for and what they say.
// These are rules of the game, kept together so that a price or a text is easy
// to find and change.
#include <vector>

#include "game/Scripts/goods.h"

namespace village {

using Stock = float goods::*;
using Adder = void (goods::*)(float);

// Both openings stop before the amounts, which have to be appended. They are constexpr and so have
// their values before the tables below, whose vectors are built at startup, copy the pointers.
inline constexpr const char* kWoodShortage = "<color=#FF5858>木头不足，共需要";
inline constexpr const char* kResourceShortage = "<color=#FF5858>资源不足，共需要";

// One part of a price: how much of which stock, and the name the shortage message uses.
struct Cost {
    // Says which field to use, not whose: it needs a goods object, as in store.*stock.
    Stock stock;
    float amount;
    // Nothing ties this text to stock. Change both together, or the message will ask for one thing
    // while another is charged.
    const char* name;
};

// A building or a crafted item paid for in one go.
struct Recipe {
    std::vector<Cost> costs;  // in the order the shortage message names them
    // The row does not say how many are added; the caller passes that number.
    Adder add;
    const char* success;
    const char* shortage;  // the opening of the shortage message
    bool once;             // the button is disabled after the first success
    float water = 0;       // water containers raise the expedition's water by this
};

// Traps and huts: the price rises with every one already standing, up to a limit.
struct Repeatable {
    // Serves both the price and the limit, so it must be the field that add raises.
    Stock count;
    Adder add;
    // In wood. With the price read as baseWood plus woodPerBuilt for each one standing, the first
    // trap costs 10 and the fourth 10 + 3 * 10 = 40.
    float baseWood;
    float woodPerBuilt;
    // The count has to go past this value, so a limit of 9 still lets the tenth be built at a
    // count of 9 and closes at 10.
    float closesAbove;  // past this count the button closes for good
    const char* success;
    const char* limitReached;
};

// One trade at the post: price units of pay are given for amount units of gain.
struct Purchase {
    Stock pay;
    // Counted in units of pay, which is not caps in every row: the alloy spear and armor are
    // priced in alloy.
    float price;
    const char* currency;  // named in the shortage message
    // Filled in even where gainThroughStore is set, so the row still shows which stock grows.
    Stock gain;
    Adder gainThroughStore;  // null: the gain goes straight into the field
    float amount;
    const char* success;
    bool once;
};

// A sale at the post. What is received is in caps in every row, so there is no field for the
// currency.
struct Sale {
    Stock stock;
    float amount;
    // If true, 49 of a needed 50 is refused. If false, the test is for more than zero and amount
    // is not the threshold.
    bool needsWholeAmount;  // else any stock above zero will do
    float caps;
    // Ends before the number so that caps can change without touching the text. The amount sold is
    // written into the text and has to be changed by hand.
    const char* successOpening;  // followed by the caps and "瓶盖。"
    const char* shortage;
};

// --- Construction -----------------------------------------------------------

inline const Repeatable kTrap{
    .count = &goods::trap,
    .add = &goods::trapNumberAdd,
    .baseWood = 10,
    .woodPerBuilt = 10,
    .closesAbove = 9,
    .success = "陷阱越多，获得的肉类与毛皮越多。",
    .limitReached = "<color=#FFEE66>陷阱已经到达最大数量，建造更多也没有什么用了。"};
// By the same reading the first hut costs 100 wood, the fifth 100 + 4 * 25 = 200 and the
// twentieth, the last before the limit, 100 + 19 * 25 = 575.
inline const Repeatable kFrameHouse{
    .count = &goods::frameHouse,
    .add = &goods::frameHouseNumberAdd,
    .baseWood = 100,
    .woodPerBuilt = 25,
    .closesAbove = 19,
    .success = "工人们在森林里搭起一座木屋。",
    .limitReached = "<color=#FFEE66>这里已经足够繁荣了，承载不了更多的人口。"};

// The one recipe priced in wood alone, hence the opening that speaks of wood and not of resources.
inline const Recipe kSmallHandcart{.costs = {{.stock = &goods::woodNumber, .amount = 30, .name = "木头"}},
                                   .add = &goods::smallHandcartNumberAdd,
                                   .success = "小推车可以从森林运来更多的木头。",
                                   .shortage = kWoodShortage,
                                   .once = true};
// Unlock::hunterUnlock shows its group at half of this price. If the price changes, look at the
// limits there too.
inline const Recipe kHunterHouse{.costs = {{.stock = &goods::woodNumber, .amount = 200, .name = "木头"},
                                           {.stock = &goods::furNumber, .amount = 10, .name = "毛皮"}},
                                 .add = &goods::hunterHouseNumberAdd,
                                 .success = "猎人小屋建成，一位资深老猎人正在教授村民如何狩猎。",
                                 .shortage = kResourceShortage,
                                 .once = true};
// Asks for 100 furs, twice what the tannery takes, and both draw on the same furNumber.
inline const Recipe kTradeStack{.costs = {{.stock = &goods::woodNumber, .amount = 400, .name = "木头"},
                                          {.stock = &goods::furNumber, .amount = 100, .name = "毛皮"}},
                                .add = &goods::tradeStackNumberAdd,
                                .success = "贸易站的建成可以让村民与其他人进行交易。",
                                .shortage = kResourceShortage,
                                .once = true};
// Paid in furs, not leather: the recipes below that need leather draw on leatherNumber, a separate
// stock.
inline const Recipe kTannery{.costs = {{.stock = &goods::woodNumber, .amount = 400, .name = "木头"},
                                       {.stock = &goods::furNumber, .amount = 50, .name = "毛皮"}},
                             .add = &goods::tanneryNumberAdd,
                             .success = "有了制革坊村民们可以将毛皮制作成皮革了。",
                             .shortage = kResourceShortage,
                             .once = true};
// Takes raw meat from meatNumber; the bacon sold at the post is the separate stock baconNumber.
inline const Recipe kBaconHouse{.costs = {{.stock = &goods::woodNumber, .amount = 400, .name = "木头"},
                                          {.stock = &goods::meatNumber, .amount = 50, .name = "肉"}},
                                .add = &goods::baconHouseNumberAdd,
                                .success = "村民们可以将鲜肉制作成熏肉，防止鲜肉腐坏。",
                                .shortage = kResourceShortage,
                                .once = true};
// The first recipe to ask for leather and scales. One kBuyScale purchase of 10 scales, at 1000
// caps, covers the scale part.
inline const Recipe kToolHouse{.costs = {{.stock = &goods::woodNumber, .amount = 400, .name = "木头"},
                                         {.stock = &goods::leatherNumber, .amount = 50, .name = "皮革"},
                                         {.stock = &goods::scaleNumber, .amount = 10, .name = "鳞片"}},
                               .add = &goods::toolHouseNumberAdd,
                               .success = "有了工具房可以制作各种工具和简易的武器装备。",
                               .shortage = kResourceShortage,
                               .once = true};
// Iron is held in cutterNumber, here and in the other rows whose message says 铁. If bought at the
// post, 100 of it would cost 100 * 400 = 40000 caps.
inline const Recipe kStellHouse{.costs = {{.stock = &goods::woodNumber, .amount = 1500, .name = "木头"},
                                          {.stock = &goods::cutterNumber, .amount = 100, .name = "铁"},
                                          {.stock = &goods::coalNumber, .amount = 100, .name = "煤"}},
                                .add = &goods::stellHouseNumberAdd,
                                .success = "炼钢炉可以将粗铁精炼，制作出强度更高的金属。",
                                .shortage = kResourceShortage,
                                .once = true};
// Steel is part of the price, and Unlock::ordnanceUnlock waits for a first stellHouse. At the
// post's prices the steel would cost 80000 caps and the sulfur 50 * 800 = 40000.
inline const Recipe kOrdnanceHouse{.costs = {{.stock = &goods::woodNumber, .amount = 3000, .name = "木头"},
                                             {.stock = &goods::steelNumber, .amount = 100, .name = "钢"},
                                             {.stock = &goods::sulfurNumber, .amount = 50, .name = "硫磺"}},
                                   .add = &goods::ordnanceHouseNumberAdd,
                                   .success = "军械厂可以制作出枪械与子弹。",
                                   .shortage = kResourceShortage,
                                   .once = true};

// --- Crafting ---------------------------------------------------------------

inline const Recipe kTorch{.costs = {{.stock = &goods::woodNumber, .amount = 1, .name = "木头"},
                                     {.stock = &goods::clothNumber, .amount = 1, .name = "布料"}},
                           .add = &goods::torchNumberAdd,
                           .success = "制作了一个火把。",
                           .shortage = kResourceShortage,
                           .once = false};
// The three containers are separate recipes, each made once, so their water adds up to 10 + 20 +
// 20 = 50.
inline const Recipe kSmallKettle{.costs = {{.stock = &goods::leatherNumber, .amount = 50, .name = "皮革"}},
                                 .add = &goods::smallKettleNumberAdd,
                                 .success = "制作了一个水壶。",
                                 .shortage = kResourceShortage,
                                 .once = true,
                                 .water = 10};
// Does not use up the small kettle: the costs are leather and iron only.
inline const Recipe kMediumKettle{.costs = {{.stock = &goods::leatherNumber, .amount = 100, .name = "皮革"},
                                            {.stock = &goods::cutterNumber, .amount = 20, .name = "铁"}},
                                  .add = &goods::mediumKettleNumberAdd,
                                  .success = "制作了一个水桶。",
                                  .shortage = kResourceShortage,
                                  .once = true,
                                  .water = 20};
// Adds 20, the same as the medium one, but is paid in iron and steel with no leather.
inline const Recipe kBigKettle{.costs = {{.stock = &goods::cutterNumber, .amount = 100, .name = "铁"},
                                         {.stock = &goods::steelNumber, .amount = 50, .name = "钢"}},
                               .add = &goods::bigKettleNumberAdd,
                               .success = "制作了一个水箱。",
                               .shortage = kResourceShortage,
                               .once = true,
                               .water = 20};
// Can be made again and again. One kBuySharpTeeth purchase of 10 teeth is enough for two spears.
inline const Recipe kBoneSpear{.costs = {{.stock = &goods::woodNumber, .amount = 100, .name = "木头"},
                                         {.stock = &goods::sharpTeethNumber, .amount = 5, .name = "利齿"}},
                               .add = &goods::boneSpearNumberAdd,
                               .success = "制作了一个骨矛。",
                               .shortage = kResourceShortage,
                               .once = false};
// Leather only. Like the two larger carriers below, it is made once and is not an ingredient of
// the next.
inline const Recipe kSmallBackpack{.costs = {{.stock = &goods::leatherNumber, .amount = 200, .name = "皮革"}},
                                   .add = &goods::smallBackpackNumberAdd,
                                   .success = "制作了一个背包。",
                                   .shortage = kResourceShortage,
                                   .once = true};
// Moves from leather to wood and iron, so it does not compete with the armors for leather.
inline const Recipe kMediumBackpack{.costs = {{.stock = &goods::woodNumber, .amount = 500, .name = "木头"},
                                              {.stock = &goods::cutterNumber, .amount = 100, .name = "铁"}},
                                    .add = &goods::mediumBackpackNumberAdd,
                                    .success = "制作了一个货车。",
                                    .shortage = kResourceShortage,
                                    .once = true};
// Keeps the 100 iron of the medium one, triples the wood from 500 to 1500 and adds 100 steel.
inline const Recipe kBigBackpack{.costs = {{.stock = &goods::woodNumber, .amount = 1500, .name = "木头"},
                                           {.stock = &goods::cutterNumber, .amount = 100, .name = "铁"},
                                           {.stock = &goods::steelNumber, .amount = 100, .name = "钢"}},
                                 .add = &goods::bigBackpackNumberAdd,
                                 .success = "制作了一个大货车。",
                                 .shortage = kResourceShortage,
                                 .once = true};
// All three armors take 200 leather and differ in the second part: 20 scales here, then 100 iron,
// then 100 steel. Making the whole set takes 600 leather.
inline const Recipe kLeatherArmor{.costs = {{.stock = &goods::leatherNumber, .amount = 200, .name = "皮革"},
                                            {.stock = &goods::scaleNumber, .amount = 20, .name = "鳞片"}},
                                  .add = &goods::leatherArmorNumberAdd,
                                  .success = "制作了一个皮甲。",
                                  .shortage = kResourceShortage,
                                  .once = true};
// Does not take the leather armor in exchange; each armor is paid for in full.
inline const Recipe kArmor{.costs = {{.stock = &goods::leatherNumber, .amount = 200, .name = "皮革"},
                                     {.stock = &goods::cutterNumber, .amount = 100, .name = "铁"}},
                           .add = &goods::armorNumberAdd,
                           .success = "制作了一个铁甲。",
                           .shortage = kResourceShortage,
                           .once = true};
// Steel takes the place of the iron in kArmor, amount for amount.
inline const Recipe kSteelArmor{.costs = {{.stock = &goods::leatherNumber, .amount = 200, .name = "皮革"},
                                          {.stock = &goods::steelNumber, .amount = 100, .name = "钢"}},
                                .add = &goods::steelArmorNumberAdd,
                                .success = "制作了一个钢甲。",
                                .shortage = kResourceShortage,
                                .once = true};
// Can be repeated, which suits kSellIronSword below. It sells for 500 caps, while its 20 iron
// alone would cost 20 * 400 = 8000 at the post.
inline const Recipe kIronSword{.costs = {{.stock = &goods::woodNumber, .amount = 200, .name = "木头"},
                                         {.stock = &goods::leatherNumber, .amount = 50, .name = "皮革"},
                                         {.stock = &goods::cutterNumber, .amount = 20, .name = "铁"}},
                               .add = &goods::ironSwordNumberAdd,
                               .success = "制作了一个铁剑。",
                               .shortage = kResourceShortage,
                               .once = false};
// Set against the iron sword, leather doubles to 100, wood rises from 200 to 500, and the 20 iron
// become 20 steel.
inline const Recipe kSteelSword{.costs = {{.stock = &goods::woodNumber, .amount = 500, .name = "木头"},
                                          {.stock = &goods::leatherNumber, .amount = 100, .name = "皮革"},
                                          {.stock = &goods::steelNumber, .amount = 20, .name = "钢"}},
                                .add = &goods::steelSwordNumberAdd,
                                .success = "制作了一个钢剑。",
                                .shortage = kResourceShortage,
                                .once = false};
// The adder is spelled shootGun while kSellShotGun reads the field shotGun, so a search for one
// spelling misses the other.
inline const Recipe kShotGun{.costs = {{.stock = &goods::woodNumber, .amount = 1000, .name = "木头"},
                                       {.stock = &goods::leatherNumber, .amount = 300, .name = "皮革"},
                                       {.stock = &goods::steelNumber, .amount = 100, .name = "钢"}},
                             .add = &goods::shootGunNumberAdd,
                             .success = "制作了一个猎枪。",
                             .shortage = kResourceShortage,
                             .once = false};

// --- Trading post -----------------------------------------------------------

inline constexpr const char* kCaps = "瓶盖";
// Goes with alloyNumber as kCaps goes with currencyNumber; a row must change pay and currency
// together.
inline constexpr const char* kAlloy = "合金";

// The price is for the batch of ten, so one scale comes to 100 caps. The text repeats the 10 and
// must follow amount.
inline const Purchase kBuyScale{.pay = &goods::currencyNumber,
                                .price = 1000,
                                .currency = kCaps,
                                .gain = &goods::scaleNumber,
                                .gainThroughStore = &goods::scaleNumberAdd,
                                .amount = 10,
                                .success = "购买了10个鳞片。",
                                .once = false};
// Same terms as the scales: ten for 1000 caps.
inline const Purchase kBuySharpTeeth{.pay = &goods::currencyNumber,
                                     .price = 1000,
                                     .currency = kCaps,
                                     .gain = &goods::sharpTeethNumber,
                                     .gainThroughStore = &goods::sharpTeethNumberAdd,
                                     .amount = 10,
                                     .success = "购买了10个利齿。",
                                     .once = false};
// Sold once. Unlock::adventureUnlock tests for a compass count of exactly 1.0f, so an amount above
// one here would step over that test.
inline const Purchase kBuyCompass{.pay = &goods::currencyNumber,
                                  .price = 200,
                                  .currency = kCaps,
                                  .gain = &goods::compass,
                                  .gainThroughStore = &goods::compassNumberAdd,
                                  .amount = 1,
                                  .success = "购买了1个罗盘。",
                                  .once = true};
// A null gainThroughStore means that baconNumber is raised directly. Buying 50 costs 10000 caps
// and selling them brings 400, so the round trip loses money.
inline const Purchase kBuyBacon{.pay = &goods::currencyNumber,
                                .price = 200,
                                .currency = kCaps,
                                .gain = &goods::baconNumber,
                                .gainThroughStore = nullptr,
                                .amount = 1,
                                .success = "购买了1个腊肉。",
                                .once = false};
// Raises drugNumber, the stock that SlectEventButtonClick::Plague compares with the medicine it
// needs. Each purchase gives one, so a larger need takes several.
inline const Purchase kBuyDrug{.pay = &goods::currencyNumber,
                               .price = 500,
                               .currency = kCaps,
                               .gain = &goods::drugNumber,
                               .gainThroughStore = &goods::drugNumberAdd,
                               .amount = 1,
                               .success = "购买了1个药。",
                               .once = false};
// Priced like the medicine and open to repeat purchases, unlike the compass.
inline const Purchase kBuyLasso{.pay = &goods::currencyNumber,
                                .price = 500,
                                .currency = kCaps,
                                .gain = &goods::lasso,
                                .gainThroughStore = &goods::lassoNumberAdd,
                                .amount = 1,
                                .success = "购买了1个套索。",
                                .once = false};
// The text calls this an iron ingot; the stock is the same cutterNumber that the recipes spend as
// iron.
inline const Purchase kBuyCutter{.pay = &goods::currencyNumber,
                                 .price = 400,
                                 .currency = kCaps,
                                 .gain = &goods::cutterNumber,
                                 .gainThroughStore = nullptr,
                                 .amount = 1,
                                 .success = "购买了1个铁锭。",
                                 .once = false};
// Twice the price of iron. The 20 steel of a steel sword would cost 16000 caps this way.
inline const Purchase kBuySteel{.pay = &goods::currencyNumber,
                                .price = 800,
                                .currency = kCaps,
                                .gain = &goods::steelNumber,
                                .gainThroughStore = nullptr,
                                .amount = 1,
                                .success = "购买了1个钢锭。",
                                .once = false};
// Feeds the same sulfurNumber that kOrdnanceHouse draws on, one unit per purchase.
inline const Purchase kBuySulfur{.pay = &goods::currencyNumber,
                                 .price = 800,
                                 .currency = kCaps,
                                 .gain = &goods::sulfurNumber,
                                 .gainThroughStore = nullptr,
                                 .amount = 1,
                                 .success = "购买了1个硫磺。",
                                 .once = false};
// The highest price in caps among the purchases. It stays on sale after the first one, as once is
// false.
inline const Purchase kBuyChopper{.pay = &goods::currencyNumber,
                                  .price = 10000,
                                  .currency = kCaps,
                                  .gain = &goods::chopper,
                                  .gainThroughStore = nullptr,
                                  .amount = 1,
                                  .success = "购买了1个砍刀。",
                                  .once = false};
// Supplies the stock that pays for the next two rows, so this price also sets what they cost in
// caps.
inline const Purchase kBuyAlloy{.pay = &goods::currencyNumber,
                                .price = 900,
                                .currency = kCaps,
                                .gain = &goods::alloyNumber,
                                .gainThroughStore = nullptr,
                                .amount = 1,
                                .success = "购买了1个合金锭。",
                                .once = false};
// Paid in alloy: 20 ingots, which at 900 caps each come to 18000 caps.
inline const Purchase kBuyAlloySpear{.pay = &goods::alloyNumber,
                                     .price = 20,
                                     .currency = kAlloy,
                                     .gain = &goods::alloySpear,
                                     .gainThroughStore = nullptr,
                                     .amount = 1,
                                     .success = "购买了1个合金长枪。",
                                     .once = false};
// 60 ingots, or 54000 caps at the price above. Sold once, while the spear can be bought again.
inline const Purchase kBuyAlloyArmor{.pay = &goods::alloyNumber,
                                     .price = 60,
                                     .currency = kAlloy,
                                     .gain = &goods::alloyArmor,
                                     .gainThroughStore = nullptr,
                                     .amount = 1,
                                     .success = "购买了1个合金装甲。",
                                     .once = true};

// Brings 4 caps for each leather, in lots of 50. The number 50 stands in both texts as well as in
// amount.
inline const Sale kSellLeather{.stock = &goods::leatherNumber,
                               .amount = 50,
                               .needsWholeAmount = true,
                               .caps = 200,
                               .successOpening = "卖掉了50个皮革，获得",
                               .shortage = "<color=#FF5858>库存不足，需要50个皮革。"};
// Brings 8 caps for each piece, twice the rate of leather, and needs a full lot of 50.
inline const Sale kSellBacon{.stock = &goods::baconNumber,
                             .amount = 50,
                             .needsWholeAmount = true,
                             .caps = 400,
                             .successOpening = "卖掉了50个熏肉，获得",
                             .shortage = "<color=#FF5858>库存不足，需要50个熏肉。"};
// Sold one at a time, and any count above zero passes. For whole swords that is the same as asking
// for one.
inline const Sale kSellIronSword{.stock = &goods::ironSword,
                                 .amount = 1,
                                 .needsWholeAmount = false,
                                 .caps = 500,
                                 .successOpening = "卖掉了1个铁剑，获得",
                                 .shortage = "<color=#FF5858>库存不足，需要1个铁剑。"};
// Brings 200 caps more than the iron sword, under the same test for any stock above zero.
inline const Sale kSellSteelSword{.stock = &goods::steelSword,
                                  .amount = 1,
                                  .needsWholeAmount = false,
                                  .caps = 700,
                                  .successOpening = "卖掉了1个钢剑，获得",
                                  .shortage = "<color=#FF5858>库存不足，需要1个钢剑。"};
// Reads goods::shotGun, which must be the field that the adder in kShotGun raises if crafted guns
// are to be sold here.
inline const Sale kSellShotGun{.stock = &goods::shotGun,
                               .amount = 1,
                               .needsWholeAmount = false,
                               .caps = 1000,
                               .successOpening = "卖掉了1个猎枪，获得",
                               .shortage = "<color=#FF5858>库存不足，需要1个猎枪。"};

}  // namespace village
