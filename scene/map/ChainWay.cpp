#include "scene/map/ChainWay.h"

#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"

namespace scene {
namespace {

// As far as a used place's replacement waits for the walker to go.
constexpr float kStepOff = 1;

// Marked, and not by the fight that runs there now: a lost fight clears the mark.
bool Used(const place& p) {
    return p.isOpenThis &&
           (!p.EncountersEnemyManager || p.EncountersEnemyManager->fightPlace != p.gameObject().id());
}

bool Apart(const host::Object& a, const host::Object& b, float distance) {
    const host::Vec3 p = a.worldPosition(), q = b.worldPosition();
    const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    return dx * dx + dy * dy + dz * dz >= distance * distance;
}

void ShowChildren(const host::Object& place, bool shown) {
    for (host::Object* look : place.children()) look->SetActive(shown);
}

}  // namespace

void ChainWay::Start() {
    for (Stage& s : stages) {
        s.stagePlace = s.object->GetBehaviour<place>();
        s.beforePlace = s.before->GetBehaviour<place>();
        s.companion = s.object->GetBehaviour<otherGoods>();
    }
    ShowLooks();
}

void ChainWay::Update() {
    bool stood = false;
    for (Stage& s : stages) {
        if (!s.reached && Used(*s.beforePlace)) s.reached = true;
        if (s.reached && !s.standing && Apart(*walker, *s.object, kStepOff)) {
            Stand(s);
            stood = true;
        }
    }
    if (stood) ShowLooks();
}

// A stage the chain went through on the spot stands as used; one reached but not
// yet gone through is entered on foot and looted by hand, so its loot does not
// also open by itself when it is marked.
void ChainWay::Stand(Stage& s) {
    const bool goneThrough = s.stagePlace->isOpenThis;
    s.standing = true;
    s.stagePlace->triggerArea->SetEnabled(!goneThrough);
    if (s.companion && !goneThrough) s.companion->a = 1;
}

// What stands shows, then what a stage standing on it covers hides: a stage can be
// the place before the next one.
void ChainWay::ShowLooks() {
    for (const Stage& s : stages)
        if (s.standing) ShowChildren(*s.object, true);
    for (const Stage& s : stages)
        if (s.standing && s.onBefore) ShowChildren(*s.before, false);
}

}  // namespace scene
