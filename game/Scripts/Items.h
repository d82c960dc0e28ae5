#pragma once
// The item catalogue: for every item of the game, in catalogue order, the field
// that counts it in the village store, the field that counts it in the rucksack,
// the names the game's texts give it, its kind, what a death and a return home
// do with what is carried, and the labels and rows that show it in the village
// lists, the overview and the rucksack panel. Every per-item list of the game
// derives from this table: an item's pairings are written here and nowhere else
// (the screens keep only the order of their lists).
#include <array>
#include <string_view>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/BelongingsUnlockSetActive.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Overview.h"
#include "game/Scripts/goods.h"
#include "host/Ui.h"

namespace items {

enum class Kind { Resource, Building, Equipment, Weapon, Armour, Special };

// What a death does to the carried count of an item.
enum class AtDeath {
    Lost,  // emptied with the rest of the rucksack
    Kept,  // souvenirs and data cores stay
    None,  // not carried, or (water) reset by the walker instead
};

// A field of a game class that refers to a node, with the field's name, which is
// also the node's id. Empty when the item has no such node.
template <class Owner, class Node>
struct NodeField {
    const char* name = nullptr;
    Node* Owner::*field = nullptr;
    constexpr explicit operator bool() const { return field != nullptr; }
};
template <class Owner>
using Label = NodeField<Owner, host::ui::Text>;
template <class Owner>
using Row = NodeField<Owner, host::Object>;

struct Item {
    const char* stem;                      // "wood": the stem of its fields and ids
    float goods::*store = nullptr;         // its count in the village store, if any
    const char* storeName = nullptr;       // that field's name, as save keys and content spell it
    float Belongings::*carried = nullptr;  // its count in the rucksack, if any
    const char* carriedName = nullptr;
    std::array<const char*, 2> names{nullptr, nullptr};  // as the game's texts name it; first the usual one
    Kind kind = Kind::Resource;
    AtDeath atDeath = AtDeath::None;
    bool unloadedAtHome = false;  // the return home adds the carried count to the store and empties it

    // Water and cured meat are used up in fractions on the road: their counts are
    // shown rounded down and their rucksack rows stay while a fraction is left.
    bool usedInFractions = false;
    const char* caption = nullptr;  // its rows' caption where the texts name it otherwise, or never

    Label<goods> storeText{};                  // the stock list's count
    Row<BelongingsUnlockSetActive> listRow{};  // the stock list's row, shown once the item exists
    Label<goods> rateText{};                   // the stock list's rate, for goods the villagers make or use
    bool listedWhileCarried = false;           // the row is also shown while only the rucksack holds one
    Row<Overview> overviewRow{};               // buildings and the compass
    Label<Overview> overviewText{};
    Label<Belongings> packText{};             // the packing list's count
    Label<Belongings> rucksackText{};         // the rucksack panel's count
    Row<GoodsUnlockSetActive> rucksackRow{};  // the rucksack panel's row, shown while carried
    bool rucksackTextByRucksack = true;       // false: another object writes it, or nothing does
};

// The caption of the item's rows.
constexpr const char* Caption(const Item& item) {
    return item.caption ? item.caption : item.names[0];
}

using K = Kind;
using D = AtDeath;

// clang-format off
#define STORE(field) .store = &goods::field, .storeName = #field
#define CARRIED(field) .carried = &Belongings::field, .carriedName = #field
#define NODE(Owner, field) {#field, &Owner::field}
#define STOCK(stem) .storeText = NODE(goods, stem##Text), .listRow = NODE(BelongingsUnlockSetActive, stem##Object)
#define RATE(field) .rateText = NODE(goods, field)
#define PACKED(field) .packText = NODE(Belongings, field)
#define RUCKSACK(stem, label) .rucksackText = NODE(Belongings, label), .rucksackRow = NODE(GoodsUnlockSetActive, stem##Object)
#define OVERVIEW(stem) .overviewRow = NODE(Overview, stem##Object), .overviewText = NODE(Overview, stem##Text)

// In the catalogue's order. Water's carried count is reset by the walker, not by a death.
inline constexpr Item kItems[] = {
    {.stem = "wather", STORE(watherNumber), CARRIED(watherBelongings), .kind = K::Special,
     .usedInFractions = true, .caption = "水",
     .listRow = NODE(BelongingsUnlockSetActive, watherObject), PACKED(watherBelongingsText),
     RUCKSACK(wather, watherBelongingsTextR), .rucksackTextByRucksack = false},  // the walker writes it
    // Wood's row comes with gathering, not with the stock list's rule.
    {.stem = "wood", STORE(woodNumber), CARRIED(woodBelongings), .names = {"木头"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     .storeText = NODE(goods, woodText), RATE(woodSpeedText)},
    {.stem = "fur", STORE(furNumber), CARRIED(furBelongings), .names = {"毛皮"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(fur), RATE(furSpeedText), RUCKSACK(fur, furBelongingsTextR)},
    {.stem = "meat", STORE(meatNumber), CARRIED(meatBelongings), .names = {"鲜肉", "肉"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(meat), RATE(meatSpeedText), RUCKSACK(meat, meatBelongingsTextR)},
    {.stem = "scale", STORE(scaleNumber), CARRIED(scaleBelongings), .names = {"鳞片"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(scale), RATE(scaleSpeedText), RUCKSACK(scale, scaleBelongingsTextR)},
    {.stem = "sharpTeeth", STORE(sharpTeethNumber), CARRIED(sharpTeethBelongings), .names = {"利齿"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(sharpTeeth), RATE(sharpSpeedTeethText), RUCKSACK(sharpTeeth, sharpTeethBelongingsTextR)},
    {.stem = "cloth", STORE(clothNumber), CARRIED(clothBelongings), .names = {"布料"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(cloth), RATE(clothSpeedText), RUCKSACK(cloth, clothBelongingsTextR)},
    {.stem = "leather", STORE(leatherNumber), CARRIED(leatherBelongings), .names = {"皮革"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(leather), RATE(leatherSpeedText), RUCKSACK(leather, leatherBelongingsTextR)},
    {.stem = "coal", STORE(coalNumber), CARRIED(coalBelongings), .names = {"煤"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(coal), RATE(coalSpeedText), RUCKSACK(coal, coalBelongingsTextR)},
    {.stem = "cutter", STORE(cutterNumber), CARRIED(cutterBelongings), .names = {"铁", "铁锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(cutter), RATE(cutterSpeedText), RUCKSACK(cutter, cutterBelongingsTextR)},
    {.stem = "steel", STORE(steelNumber), CARRIED(steelBelongings), .names = {"钢", "钢锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(steel), RATE(steelSpeedText), RUCKSACK(steel, steelBelongingsTextR)},
    // Cured meat is expedition food: it stays packed after a return home, as do bullets.
    {.stem = "bacon", STORE(baconNumber), CARRIED(baconBelongings), .names = {"熏肉", "腊肉"}, .kind = K::Resource, .atDeath = D::Lost,
     .usedInFractions = true, STOCK(bacon), RATE(baconSpeedText), PACKED(baconBelongingsText), RUCKSACK(bacon, baconBelongingsTextR)},
    {.stem = "bait", STORE(baitNumber), CARRIED(baitBelongings), .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     .caption = "诱饵", STOCK(bait), RATE(baitSpeedText)},
    {.stem = "bullet", STORE(bulletNumber), CARRIED(bulletBelongings), .names = {"子弹"}, .kind = K::Resource, .atDeath = D::Lost,
     STOCK(bullet), RATE(bulletSpeedText), .listedWhileCarried = true, PACKED(bulletBelongingsText), RUCKSACK(bullet, bulletBelongingsTextR)},
    {.stem = "sulfur", STORE(sulfurNumber), CARRIED(sulfurBelongings), .names = {"硫磺"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(sulfur), RATE(sulfurSpeedText), RUCKSACK(sulfur, sulfurBelongingsTextR)},
    {.stem = "alloy", STORE(alloyNumber), CARRIED(alloyBelongings), .names = {"合金", "合金锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(alloy), RUCKSACK(alloy, alloyBelongingsTextR)},
    {.stem = "currency", STORE(currencyNumber), CARRIED(currencylongings), .names = {"瓶盖"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(currency), RUCKSACK(currency, currencyNumberTextR)},
    // Torches and armour keep their stock rows by the store's count alone.
    {.stem = "torch", STORE(torchNumber), CARRIED(torchBelongings), .names = {"火把"}, .kind = K::Special, .atDeath = D::Lost,
     STOCK(torch), PACKED(torchBelongingsText), RUCKSACK(torch, torchBelongingsTextR)},
    {.stem = "drug", STORE(drugNumber), CARRIED(drugBelongings), .names = {"药品", "药"}, .kind = K::Special, .atDeath = D::Lost,
     STOCK(drug), .listedWhileCarried = true, PACKED(drugBelongingsText), RUCKSACK(drug, drugBelongingsTextR)},
    {.stem = "amulet", STORE(amuletNumber), CARRIED(amuletBelongings), .names = {"护身符", "小护身符"}, .kind = K::Special, .atDeath = D::Lost,
     STOCK(amulet), .listedWhileCarried = true, PACKED(amuletBelongingsText), RUCKSACK(amulet, amuletBelongingsTextR)},
    {.stem = "gift", STORE(giftNumber), CARRIED(giftBelongings), .names = {"纪念品"}, .kind = K::Special, .atDeath = D::Kept,
     RUCKSACK(gift, giftBelongingsTextR)},
    {.stem = "dataCore", STORE(dataCoreNumber), CARRIED(dataCoreBelongings), .names = {"数据核心"}, .kind = K::Special, .atDeath = D::Kept,
     RUCKSACK(dataCore, dataCoreBelongingsTextR)},
    // The overview counts baited traps, not traps.
    {.stem = "trap", STORE(trap), .names = {"陷阱"}, .kind = K::Building},
    {.stem = "smallHandcart", STORE(smallHandcart), .names = {"小推车"}, .kind = K::Building, OVERVIEW(smallHandcart)},
    {.stem = "frameHouse", STORE(frameHouse), .names = {"木屋"}, .kind = K::Building, OVERVIEW(frameHouse)},
    {.stem = "hunterHouse", STORE(hunterHouse), .names = {"猎人小屋"}, .kind = K::Building, OVERVIEW(hunterHouse)},
    {.stem = "tradeStack", STORE(tradeStack), .names = {"贸易站", "贸易栈"}, .kind = K::Building, OVERVIEW(tradeStack)},
    {.stem = "tannery", STORE(tannery), .names = {"制革坊"}, .kind = K::Building, OVERVIEW(tannery)},
    {.stem = "baconHouse", STORE(baconHouse), .names = {"熏肉坊"}, .kind = K::Building, OVERVIEW(baconHouse)},
    {.stem = "toolHouse", STORE(toolHouse), .names = {"工具房", "工具坊"}, .kind = K::Building, OVERVIEW(toolHouse)},
    {.stem = "stellHouse", STORE(stellHouse), .names = {"炼钢炉"}, .kind = K::Building, OVERVIEW(stellHouse)},
    {.stem = "ordnanceHouse", STORE(ordnanceHouse), .names = {"军械厂"}, .kind = K::Building, OVERVIEW(ordnanceHouse)},
    {.stem = "coalMine", STORE(coalMine), .names = {"煤矿"}, .kind = K::Building, OVERVIEW(coalMine)},
    {.stem = "cutterMine", STORE(cutterMine), .names = {"铁矿"}, .kind = K::Building, OVERVIEW(cutterMine)},
    {.stem = "sulfurMine", STORE(sulfurMine), .names = {"硫磺矿"}, .kind = K::Building, OVERVIEW(sulfurMine)},
    {.stem = "smallKettle", STORE(smallKettle), .names = {"水壶"}, .kind = K::Equipment},
    {.stem = "mediumKettle", STORE(mediumKettle), .names = {"水桶"}, .kind = K::Equipment},
    {.stem = "bigKettle", STORE(bigKettle), .names = {"水箱"}, .kind = K::Equipment},
    {.stem = "smallBackpack", STORE(smallBackpack), .names = {"背包"}, .kind = K::Equipment},
    {.stem = "mediumBackpack", STORE(mediumBackpack), .names = {"货车"}, .kind = K::Equipment},
    {.stem = "bigBackpack", STORE(bigBackpack), .names = {"大货车"}, .kind = K::Equipment},
    {.stem = "boneSpear", STORE(boneSpear), CARRIED(boneSpearBelongings), .names = {"骨矛"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(boneSpear), .listedWhileCarried = true, PACKED(boneSpearBelongingsText), RUCKSACK(boneSpear, boneSpearBelongingsTextR)},
    {.stem = "ironSword", STORE(ironSword), CARRIED(ironSwordBelongings), .names = {"铁剑"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(ironSword), .listedWhileCarried = true, PACKED(ironSwordBelongingsText), RUCKSACK(ironSword, ironSwordBelongingsTextR)},
    {.stem = "steelSword", STORE(steelSword), CARRIED(steelSwordBelongings), .names = {"钢剑"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(steelSword), .listedWhileCarried = true, PACKED(steelSwordBelongingsText), RUCKSACK(steelSword, steelSwordBelongingsTextR)},
    {.stem = "alloySpear", STORE(alloySpear), CARRIED(alloySpearBelongings), .names = {"合金长枪"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(alloySpear), .listedWhileCarried = true, PACKED(alloySpearBelongingsText), RUCKSACK(alloySpear, alloySpearBelongingsTextR)},
    {.stem = "shotGun", STORE(shotGun), CARRIED(shotGunBelongings), .names = {"猎枪"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(shotGun), .listedWhileCarried = true, PACKED(shotGunBelongingsText), RUCKSACK(shotGun, shotGunBelongingsTextR)},
    {.stem = "machineGun", STORE(machineGun), CARRIED(machineGunBelongings), .names = {"机关枪"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(machineGun), .listedWhileCarried = true, PACKED(machineGunBelongingsText), RUCKSACK(machineGun, machineGunBelongingsTextR)},
    {.stem = "chopper", STORE(chopper), CARRIED(chopperBelongings), .names = {"砍刀"}, .kind = K::Weapon, .atDeath = D::Lost,
     STOCK(chopper), .listedWhileCarried = true, PACKED(chopperBelongingsBelongingsText), RUCKSACK(chopper, chopperBelongingsBelongingsTextR)},
    // Armour in catalogue order is armour from worst to best.
    {.stem = "leatherArmor", STORE(leatherArmor), CARRIED(leatherArmorBelongings), .names = {"皮甲"}, .kind = K::Armour, .atDeath = D::Lost,
     STOCK(leatherArmor), PACKED(leatherArmorBelongingsText)},
    {.stem = "armor", STORE(armor), CARRIED(armorBelongings), .names = {"铁甲"}, .kind = K::Armour, .atDeath = D::Lost,
     STOCK(armor), PACKED(armorBelongingsText)},
    {.stem = "steelArmor", STORE(steelArmor), CARRIED(steelArmorBelongings), .names = {"钢甲"}, .kind = K::Armour, .atDeath = D::Lost,
     STOCK(steelArmor), PACKED(steelArmorBelongingsText)},
    {.stem = "alloyArmor", STORE(alloyArmor), CARRIED(alloyArmorBelongings), .names = {"合金甲", "合金装甲"}, .kind = K::Armour, .atDeath = D::Lost,
     STOCK(alloyArmor), PACKED(alloyArmorBelongingsText)},
    // The vest is the one piece of gear that a return home takes out of the rucksack.
    {.stem = "steelArmorgun", STORE(steelArmorgun), CARRIED(steelArmorgunBelongings), .names = {"防弹衣", "复合防弹衣"}, .kind = K::Armour, .atDeath = D::Lost, .unloadedAtHome = true,
     STOCK(steelArmorgun), PACKED(steelArmorgunBelongingsText)},
    {.stem = "compass", STORE(compass), .names = {"罗盘"}, .kind = K::Special, OVERVIEW(compass)},
    {.stem = "lasso", STORE(lasso), CARRIED(lassoBelongings), .names = {"套索"}, .kind = K::Special, .atDeath = D::Lost,
     STOCK(lasso), .listedWhileCarried = true, PACKED(lassoBelongingsText), RUCKSACK(lasso, lassoBelongingsTextR)},
};

#undef STORE
#undef CARRIED
#undef NODE
#undef STOCK
#undef RATE
#undef PACKED
#undef RUCKSACK
#undef OVERVIEW
// clang-format on

// Where in kItems the item that the game's texts call `name` stands; -1 if none.
// Compile-time checks use this rather than ByName: GCC's sanitizer builds do not
// take a comparison of a table's address with null as a constant expression.
constexpr int IndexOfName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kItems)); ++i)
        for (const char* n : kItems[i].names)
            if (n && name == n) return i;
    return -1;
}

// Whether `name` is an item that the rucksack carries.
constexpr bool IsCarriedName(std::string_view name) {
    const int i = IndexOfName(name);
    return i >= 0 && kItems[i].carried != nullptr;
}

// The item that the game's texts call `name` (either of its names); null if none.
constexpr const Item* ByName(std::string_view name) {
    for (const Item& item : kItems)
        for (const char* n : item.names)
            if (n && name == n) return &item;
    return nullptr;
}

// The item whose stem is `stem`; null if none.
constexpr const Item* ByStem(std::string_view stem) {
    for (const Item& item : kItems)
        if (stem == item.stem) return &item;
    return nullptr;
}

// The item counted by a store field; null if none.
constexpr const Item* ByStore(float goods::*store) {
    for (const Item& item : kItems)
        if (item.store == store) return &item;
    return nullptr;
}

// The item whose stem is `stem`, for stems the code itself names: a stem the
// catalogue lacks does not compile where this is evaluated at compile time.
void NoSuchItem();  // never defined: reached only by a stem the catalogue lacks
consteval std::size_t IndexOf(std::string_view stem) {
    for (std::size_t i = 0; i < std::size(kItems); ++i)
        if (stem == kItems[i].stem) return i;
    NoSuchItem();
    return 0;
}
consteval const Item& Get(std::string_view stem) {
    return kItems[IndexOf(stem)];
}

// What the packing list moves between the store and the rucksack, in the order
// of the load formula, with what one unit weighs.
struct Packed {
    const Item* item;
    float weight;
};
inline constexpr Packed kPacked[] = {
    {&Get("bacon"), 1},        {&Get("torch"), 1},         {&Get("amulet"), 1},     {&Get("boneSpear"), 1},
    {&Get("leatherArmor"), 1}, {&Get("ironSword"), 1},     {&Get("armor"), 1},      {&Get("steelSword"), 1},
    {&Get("steelArmor"), 1},   {&Get("alloySpear"), 1},    {&Get("alloyArmor"), 1}, {&Get("shotGun"), 1},
    {&Get("bullet"), 0.1f},    {&Get("steelArmorgun"), 1}, {&Get("machineGun"), 1}, {&Get("drug"), 1},
    {&Get("chopper"), 0},      {&Get("lasso"), 0},
};

}  // namespace items
