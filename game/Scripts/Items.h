#pragma once
// The item catalogue: for every item of the game, in catalogue order, the field
// that counts it in the village store, the field that counts it in the rucksack,
// the names the game's texts give it, its kind, and what a death and a return home
// do with what is carried. Every per-item list of the game derives from this table.
#include <array>
#include <string_view>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/goods.h"

namespace items {

enum class Kind { Resource, Building, Equipment, Weapon, Armour, Special };

// What a death does to the carried count of an item.
enum class AtDeath {
    Lost,  // emptied with the rest of the rucksack
    Kept,  // souvenirs and data cores stay
    None,  // not carried, or (water) reset by the walker instead
};

struct Item {
    const char* stem;                                    // "wood": the stem of its fields and ids
    float goods::*store = nullptr;                       // its count in the village store, if any
    float Belongings::*carried = nullptr;                // its count in the rucksack, if any
    std::array<const char*, 2> names{nullptr, nullptr};  // as the game's texts name it; first the usual one
    Kind kind = Kind::Resource;
    AtDeath atDeath = AtDeath::None;
    bool unloadedAtHome = false;  // the return home adds the carried count to the store and empties it
};

using K = Kind;
using D = AtDeath;

// In the catalogue's order. Water's carried count is reset by the walker, not by a death.
// clang-format off
inline constexpr Item kItems[] = {
    {.stem = "wather", .store = &goods::watherNumber, .carried = &Belongings::watherBelongings, .kind = K::Special},
    {.stem = "wood", .store = &goods::woodNumber, .carried = &Belongings::woodBelongings, .names = {"木头"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "fur", .store = &goods::furNumber, .carried = &Belongings::furBelongings, .names = {"毛皮"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "meat", .store = &goods::meatNumber, .carried = &Belongings::meatBelongings, .names = {"鲜肉", "肉"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "scale", .store = &goods::scaleNumber, .carried = &Belongings::scaleBelongings, .names = {"鳞片"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "sharpTeeth", .store = &goods::sharpTeethNumber, .carried = &Belongings::sharpTeethBelongings, .names = {"利齿"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "cloth", .store = &goods::clothNumber, .carried = &Belongings::clothBelongings, .names = {"布料"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "leather", .store = &goods::leatherNumber, .carried = &Belongings::leatherBelongings, .names = {"皮革"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "coal", .store = &goods::coalNumber, .carried = &Belongings::coalBelongings, .names = {"煤"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "cutter", .store = &goods::cutterNumber, .carried = &Belongings::cutterBelongings, .names = {"铁", "铁锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "steel", .store = &goods::steelNumber, .carried = &Belongings::steelBelongings, .names = {"钢", "钢锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    // Cured meat is expedition food: it stays packed after a return home, as do bullets.
    {.stem = "bacon", .store = &goods::baconNumber, .carried = &Belongings::baconBelongings, .names = {"熏肉", "腊肉"}, .kind = K::Resource, .atDeath = D::Lost},
    {.stem = "bait", .store = &goods::baitNumber, .carried = &Belongings::baitBelongings, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "bullet", .store = &goods::bulletNumber, .carried = &Belongings::bulletBelongings, .names = {"子弹"}, .kind = K::Resource, .atDeath = D::Lost},
    {.stem = "sulfur", .store = &goods::sulfurNumber, .carried = &Belongings::sulfurBelongings, .names = {"硫磺"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "alloy", .store = &goods::alloyNumber, .carried = &Belongings::alloyBelongings, .names = {"合金", "合金锭"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "currency", .store = &goods::currencyNumber, .carried = &Belongings::currencylongings, .names = {"瓶盖"}, .kind = K::Resource, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "torch", .store = &goods::torchNumber, .carried = &Belongings::torchBelongings, .names = {"火把"}, .kind = K::Special, .atDeath = D::Lost},
    {.stem = "drug", .store = &goods::drugNumber, .carried = &Belongings::drugBelongings, .names = {"药品", "药"}, .kind = K::Special, .atDeath = D::Lost},
    {.stem = "amulet", .store = &goods::amuletNumber, .carried = &Belongings::amuletBelongings, .names = {"护身符", "小护身符"}, .kind = K::Special, .atDeath = D::Lost},
    {.stem = "gift", .store = &goods::giftNumber, .carried = &Belongings::giftBelongings, .names = {"纪念品"}, .kind = K::Special, .atDeath = D::Kept},
    {.stem = "dataCore", .store = &goods::dataCoreNumber, .carried = &Belongings::dataCoreBelongings, .names = {"数据核心"}, .kind = K::Special, .atDeath = D::Kept},
    {.stem = "trap", .store = &goods::trap, .names = {"陷阱"}, .kind = K::Building},
    {.stem = "smallHandcart", .store = &goods::smallHandcart, .names = {"小推车"}, .kind = K::Building},
    {.stem = "frameHouse", .store = &goods::frameHouse, .names = {"木屋"}, .kind = K::Building},
    {.stem = "hunterHouse", .store = &goods::hunterHouse, .names = {"猎人小屋"}, .kind = K::Building},
    {.stem = "tradeStack", .store = &goods::tradeStack, .names = {"贸易站", "贸易栈"}, .kind = K::Building},
    {.stem = "tannery", .store = &goods::tannery, .names = {"制革坊"}, .kind = K::Building},
    {.stem = "baconHouse", .store = &goods::baconHouse, .names = {"熏肉坊"}, .kind = K::Building},
    {.stem = "toolHouse", .store = &goods::toolHouse, .names = {"工具房", "工具坊"}, .kind = K::Building},
    {.stem = "stellHouse", .store = &goods::stellHouse, .names = {"炼钢炉"}, .kind = K::Building},
    {.stem = "ordnanceHouse", .store = &goods::ordnanceHouse, .names = {"军械厂"}, .kind = K::Building},
    {.stem = "coalMine", .store = &goods::coalMine, .names = {"煤矿"}, .kind = K::Building},
    {.stem = "cutterMine", .store = &goods::cutterMine, .names = {"铁矿"}, .kind = K::Building},
    {.stem = "sulfurMine", .store = &goods::sulfurMine, .names = {"硫磺矿"}, .kind = K::Building},
    {.stem = "smallKettle", .store = &goods::smallKettle, .names = {"水壶"}, .kind = K::Equipment},
    {.stem = "mediumKettle", .store = &goods::mediumKettle, .names = {"水桶"}, .kind = K::Equipment},
    {.stem = "bigKettle", .store = &goods::bigKettle, .names = {"水箱"}, .kind = K::Equipment},
    {.stem = "smallBackpack", .store = &goods::smallBackpack, .names = {"背包"}, .kind = K::Equipment},
    {.stem = "mediumBackpack", .store = &goods::mediumBackpack, .names = {"货车"}, .kind = K::Equipment},
    {.stem = "bigBackpack", .store = &goods::bigBackpack, .names = {"大货车"}, .kind = K::Equipment},
    {.stem = "boneSpear", .store = &goods::boneSpear, .carried = &Belongings::boneSpearBelongings, .names = {"骨矛"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "ironSword", .store = &goods::ironSword, .carried = &Belongings::ironSwordBelongings, .names = {"铁剑"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "steelSword", .store = &goods::steelSword, .carried = &Belongings::steelSwordBelongings, .names = {"钢剑"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "alloySpear", .store = &goods::alloySpear, .carried = &Belongings::alloySpearBelongings, .names = {"合金长枪"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "shotGun", .store = &goods::shotGun, .carried = &Belongings::shotGunBelongings, .names = {"猎枪"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "machineGun", .store = &goods::machineGun, .carried = &Belongings::machineGunBelongings, .names = {"机关枪"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "chopper", .store = &goods::chopper, .carried = &Belongings::chopperBelongings, .names = {"砍刀"}, .kind = K::Weapon, .atDeath = D::Lost},
    {.stem = "leatherArmor", .store = &goods::leatherArmor, .carried = &Belongings::leatherArmorBelongings, .names = {"皮甲"}, .kind = K::Armour, .atDeath = D::Lost},
    {.stem = "armor", .store = &goods::armor, .carried = &Belongings::armorBelongings, .names = {"铁甲"}, .kind = K::Armour, .atDeath = D::Lost},
    {.stem = "steelArmor", .store = &goods::steelArmor, .carried = &Belongings::steelArmorBelongings, .names = {"钢甲"}, .kind = K::Armour, .atDeath = D::Lost},
    {.stem = "alloyArmor", .store = &goods::alloyArmor, .carried = &Belongings::alloyArmorBelongings, .names = {"合金甲", "合金装甲"}, .kind = K::Armour, .atDeath = D::Lost},
    // The vest is the one piece of gear that a return home takes out of the rucksack.
    {.stem = "steelArmorgun", .store = &goods::steelArmorgun, .carried = &Belongings::steelArmorgunBelongings, .names = {"防弹衣", "复合防弹衣"}, .kind = K::Armour, .atDeath = D::Lost, .unloadedAtHome = true},
    {.stem = "compass", .store = &goods::compass, .names = {"罗盘"}, .kind = K::Special},
    {.stem = "lasso", .store = &goods::lasso, .carried = &Belongings::lassoBelongings, .names = {"套索"}, .kind = K::Special, .atDeath = D::Lost},
};
// clang-format on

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

}  // namespace items
