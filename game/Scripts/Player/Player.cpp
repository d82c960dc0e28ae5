#include "game/Scripts/Player/Player.h"

#include <cmath>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/goods.h"
#include "game/Scripts/place.h"
#include "host/FloatText.h"
#include "host/World.h"

namespace {

// Used up in every frame in which the walker moves, times the load's factor less
// the skill's saving. Counted per frame: the balance assumes 60 frames a second.
constexpr float kWaterPerFrame = 0.03f;
constexpr float kBaconPerFrame = 0.03f;
constexpr float kFramesPerSecond = 60;
// Healed in every moving frame while cured meat is left, times the bacon factor.
constexpr float kHealPerFrame = 0.08f;
// Walking takes water and cured meat no lower than this; the death check acts here.
constexpr float kSupplyFloor = -2;

constexpr float kNormalSpeed = 2;
constexpr float kOverloadedSpeed = 1;
constexpr float kNormalUse = 1;
constexpr float kOverloadedUse = 1.2f;
// An overload is a load beyond the limit by more than this.
constexpr float kOverloadSlack = 1;
constexpr float kSkillSaving = 0.5f;

// Nearer than this (squared) the walker is on its target.
constexpr float kOnTargetSquared = 9.9999994e-11f;

// Maximum HP by the best armour in the store, best first.
struct ArmourHp {
    float goods::*store;
    float hp;
};
constexpr ArmourHp kArmourHp[] = {
    {&goods::steelArmorgun, 120},
    {&goods::alloyArmor, 90},
    {&goods::steelArmor, Player::kSteelArmorHp},
    {&goods::armor, Player::kArmorHp},
    {&goods::leatherArmor, Player::kLeatherArmorHp},
};
constexpr float kUnarmouredHp = 15;
constexpr float kCompanionHp = 10;

// The overlay image fades to this when the village view comes back.
constexpr float kHomeImageAlpha = 0.1f;

float SquaredDistance(host::Vec3 a, host::Vec3 b) {
    float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

// A straight step of at most maxStep; a nearer target is reached exactly.
host::Vec3 MoveTowards(host::Vec3 from, host::Vec3 to, float maxStep) {
    float squared = SquaredDistance(from, to);
    if (squared == 0 || (maxStep >= 0 && squared <= maxStep * maxStep)) return to;
    float scale = maxStep / std::sqrt(squared);
    return {from.x + (to.x - from.x) * scale, from.y + (to.y - from.y) * scale,
            from.z + (to.z - from.z) * scale};
}

void UseUp(float& supply, float amount) {
    if (supply > kSupplyFloor)
        supply -= amount;
    else
        supply = kSupplyFloor;
}

// A display shows only when the scene gave it both labels.
void ShowHp(host::ui::Text* currentLabel, host::ui::Text* maxLabel, float current, float max) {
    if (!currentLabel || !maxLabel) return;
    maxLabel->SetNumber(max);
    currentLabel->SetNumber(static_cast<float>(host::TruncToInt(current)));
}

}  // namespace

void Player::Start() {
    target = gameObject().worldPosition();
}

void Player::Update() {
    if (!isAttack && !attackPlane->activeSelf() && !goodsPlane->activeSelf()) Move();

    ShowHp(currentHpText, maxHpText, currentHp, maxHp);
    ShowHp(currentHpText02, maxHpText02, currentHp, maxHp);

    MaxHp();

    // Takes effect in the next frame's movement.
    bool overloaded = belongings->carry > belongings->carryMax + kOverloadSlack;
    waterRemoveSpeed = overloaded ? kOverloadedUse : kNormalUse;
    baconRemoveSpeed = overloaded ? kOverloadedUse : kNormalUse;
    speed = overloaded ? kOverloadedSpeed : kNormalSpeed;
    text->SetActive(overloaded);

    // Skills are never unlearned.
    if (belongings->huangYeDaShi > 0) waterRemoveSpeedAdd = kSkillSaving;
    if (belongings->shengCun > 0) baconRemoveSpeedAdd = kSkillSaving;

    KeepInBounds();
}

void Player::Move() {
    const host::Input& input = world().input();
    if (input.GetMouseButtonDown()) {
        host::Vec3 point = world().camera().ScreenToWorldPoint(input.mousePosition());
        target = {point.x, point.y, 0};
    }

    host::Vec3 position = gameObject().worldPosition();
    if (SquaredDistance(position, target) < kOnTargetSquared) {
        isMove = false;
        return;
    }
    gameObject().SetWorldPosition(MoveTowards(position, target, speed * deltaTime()));

    UseUp(belongings->watherBelongings, kWaterPerFrame * (waterRemoveSpeed - waterRemoveSpeedAdd));
    UseUp(belongings->baconBelongings, kBaconPerFrame * (baconRemoveSpeed - baconRemoveSpeedAdd));
    if (belongings->baconBelongings > 0) {
        // A heal can leave HP a little above the maximum until the next moving frame.
        if (currentHp <= maxHp)
            currentHp += kHealPerFrame * baconRemoveSpeed;
        else
            currentHp = maxHp;
    }

    isMove = true;
    ShowSupplies();
}

// A moving frame walks speed / 60 of a unit.
float Player::WaterPerUnitWalked() const {
    return kWaterPerFrame * (waterRemoveSpeed - waterRemoveSpeedAdd) * kFramesPerSecond / speed;
}
float Player::BaconPerUnitWalked() const {
    return kBaconPerFrame * (baconRemoveSpeed - baconRemoveSpeedAdd) * kFramesPerSecond / speed;
}

void Player::ShowSupplies() {
    belongings->watherBelongingsTextR->SetNumber(host::RoundOneDecimal(belongings->watherBelongings));
    belongings->baconBelongingsTextR->SetNumber(host::RoundOneDecimal(belongings->baconBelongings));
}

// One axis is put back on its bound a frame, x before y. When both are out, the
// axis not corrected last time goes first: a walker walking into a corner overshoots
// both bounds every frame, and x first every time would let it walk out of the map
// along the edge. A walker standing beyond a corner thus comes back in two frames.
void Player::KeepInBounds() {
    host::Vec3 p = gameObject().worldPosition();
    bool xOut = p.x >= kBoundX || p.x <= -kBoundX;
    bool yOut = p.y >= kBoundY || p.y <= -kBoundY;
    bool fixX = xOut && !(yOut && boundFixedXLast);
    bool fixY = yOut && !fixX;
    if (fixX) p.x = p.x >= kBoundX ? kBoundX : -kBoundX;
    if (fixY) p.y = p.y >= kBoundY ? kBoundY : -kBoundY;
    boundFixedXLast = fixX;
    if (fixX || fixY) gameObject().SetWorldPosition(p);
}

void Player::MaxHp() {
    if (!isResetHp) return;
    float hp = kUnarmouredHp;
    for (const ArmourHp& armour : kArmourHp) {
        if (goods->*armour.store > 0) {
            hp = armour.hp;
            break;
        }
    }
    if (belongings->littleGirl > 0) hp += kCompanionHp;
    maxHp = hp;
    ShowSupplies();
    isResetHp = false;
    currentHp = maxHp;
}

void Player::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.gameObject().tag != "Mine") return;
    const place* site = other.gameObject().GetBehaviour<place>();
    if (site && site->isHome) ReturnHome();
}

void Player::ReturnHome() {
    for (const items::Item& item : items::kItems) {
        if (!item.unloadedAtHome) continue;
        goods->*item.store += belongings->*item.carried;
        belongings->*item.carried = 0;
    }
    Reset();
    for (place* p : placeList)
        if (p) p->isOpenThis = false;
}

void Player::Reset() {
    gameObject().SetWorldPosition(kHome);
    target = kHome;
    // Halves to the even number, as the default rounding does.
    belongings->baconBelongings = std::nearbyint(belongings->baconBelongings);
    isResetHp = true;
    // The rucksack fills its water again in its own next frame.
    belongings->watherBelongings = 0;
    belongings->watherEvent = false;
    host::SetActiveAll(appearAdventureObjs, true);
    host::SetActiveAll(adventureHideObjs, false);
    isMove = false;
    imageObject->SetScale({1, 1, 1});
    host::Color faded = image->color();
    faded.a = kHomeImageAlpha;
    image->SetColor(faded);
}
