#include "scene/map/ChainWay.h"

#include <cmath>

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"

namespace scene {
namespace {

// As far as a used place's replacement waits for the walker to go.
constexpr float kStepOff = 1;

}  // namespace

void ChainWay::Start() {
    places_.clear();
    companions_.clear();
    for (const Link& link : links) {
        places_.push_back(link.object->GetBehaviour<place>());
        companions_.push_back(link.object->GetBehaviour<otherGoods>());
    }
    ShowLooks();
}

void ChainWay::Update() {
    bool stood = false;
    for (std::size_t i = 1; i < links.size(); ++i) {
        Link& stage = links[i];
        if (!stage.reached && Used(*places_[i - 1])) stage.reached = true;
        if (stage.reached && !stage.standing && WalkerOff(*stage.object)) {
            Stand(i);
            stood = true;
        }
    }
    if (stood) ShowLooks();
}

// Marked, and not by the fight that runs there now: a lost fight clears the mark.
bool ChainWay::Used(const place& p) const {
    return p.isOpenThis && (!p.EncountersEnemyManager || p.EncountersEnemyManager->fightPlace != p.gameObject().id());
}

bool ChainWay::WalkerOff(const host::Object& stage) const {
    const host::Vec3 a = walker->worldPosition(), b = stage.worldPosition();
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) >= kStepOff;
}

// A stage the chain went through on the spot stands as used; one reached but not
// yet gone through is entered on foot and looted by hand, so its loot does not
// also open by itself when it is marked.
void ChainWay::Stand(std::size_t i) {
    const bool goneThrough = places_[i]->isOpenThis;
    links[i].standing = true;
    links[i].trigger->SetEnabled(!goneThrough);
    if (companions_[i] && !goneThrough) companions_[i]->a = 1;
}

void ChainWay::ShowLooks() {
    for (std::size_t i = 0; i < links.size(); ++i) {
        const bool stands = i == 0 || links[i].standing;
        const bool covered = i + 1 < links.size() && links[i + 1].standing && links[i + 1].onBefore;
        for (host::Object* look : links[i].looks) look->SetActive(stands && !covered);
    }
}

}  // namespace scene
