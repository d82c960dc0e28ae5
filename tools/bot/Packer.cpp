#include "tools/bot/Packer.h"

#include <algorithm>
#include <cmath>

#include "tools/bot/Forecast.h"

namespace bot {

void Packer::Begin() {
    // Cured meat is the trip's length, so everything else that weighs earns its
    // place: one of every weapon (each has its own button and cooldown), a little
    // medicine and a torch while the load is small, more once the carts come.
    const bool roomy = s_.Number("Belongings.carryMax") >= 40;
    auto owned = [&](const std::string& store, const std::string& stem) {
        return s_.Number(store) + s_.Number("Belongings." + stem + "Belongings");
    };
    packing_.clear();
    for (const Weapon& w : kWeapons) {
        if (!w.stem) continue;
        const std::string stem = w.stem;
        packing_.push_back({stem, w.packStem, std::min(owned("goods." + stem, stem), 1.0f)});
    }
    packing_.push_back({"lasso", "Lasso", std::min(2.0f, owned("goods.lasso", "lasso"))});
    packing_.push_back({"bullet", "Bullet", 0});  // no strike spends them
    packing_.push_back(
        {"amulet", "Amulet", roomy ? std::min(1.0f, owned("goods.amuletNumber", "amulet")) : 0});
    // The village keeps four doses against the plague.
    packing_.push_back(
        {"drug", "Drug", std::clamp(owned("goods.drugNumber", "drug") - 4, 0.0f, roomy ? 10.0f : 2.0f)});
    packing_.push_back(
        {"torch", "Torch", std::min(roomy ? 2.0f : 1.0f, owned("goods.torchNumber", "torch"))});
    // Cured meat fills what is left, with one unit of room for what the map gives;
    // what the last trip left packed makes room first.
    float weight = 0;
    for (const Want& w : packing_) weight += w.count * WeightOf(w.stem);
    const float bacon = s_.Number("Belongings.baconBelongings");
    baconWanted_ =
        std::floor(std::min(s_.Number("Belongings.carryMax") - 1 - weight, bacon + steward_.BaconToSpare()));
    baconSettled_ = false;
}

float Packer::WeightOf(const std::string& stem) const {
    if (stem == "bullet") return 0.1f;
    if (stem == "lasso" || stem == "chopper") return 0;
    return 1;
}

// One tap of packing: the first item not yet as wanted moves by one. An item whose
// count does not move (the store is out, the load is full) is left as it is.
bool Packer::PackOne(Want& want) {
    if (want.settled) return false;
    const std::string carried = "Belongings." + want.stem + "Belongings";
    const float before = s_.Number(carried);
    if (before == want.count) {
        want.settled = true;
        return false;
    }
    const char* way = before < want.count ? "Add" : "Reduce";
    s_.Press(way + want.packStem + "BelongingsNumber");
    if (s_.Number(carried) == before) want.settled = true;
    return true;
}

bool Packer::Step() {
    const float bacon = s_.Number("Belongings.baconBelongings");
    if (bacon >= baconWanted_ + 1) {
        s_.Press(bacon >= baconWanted_ + 10 ? "ReduceBaconBelongingsNumberPlus"
                                            : "ReduceBaconBelongingsNumber");
        return true;
    }
    for (Want& want : packing_)
        if (PackOne(want)) return true;
    if (!baconSettled_) {
        const float more = baconWanted_ - bacon;
        if (more >= 1) {
            s_.Press(more >= 10 ? "AddBaconBelongingsNumberPlus" : "AddBaconBelongingsNumber");
            if (s_.Number("Belongings.baconBelongings") == bacon) baconSettled_ = true;
            return true;
        }
        baconSettled_ = true;
    }
    return false;
}

}  // namespace bot
