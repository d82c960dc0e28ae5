#include "game/Scripts/place.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/PlaceLoot.h"
#include "game/Scripts/Player/Player.h"
#include "game/Scripts/enemy.h"
#include "game/Scripts/goods.h"
#include "host/FloatText.h"
#include "host/World.h"

namespace {

constexpr int kFightPlace = 1;
constexpr int kLootPlace = 2;

// Has to match ConditionText exactly; a conditional place with any other text fails HasTorch, so
// its first button does nothing.
constexpr std::string_view kTorchCondition = "火把";
constexpr const char* kUseTorchCaption = "使用火把";
constexpr const char* kNeedTorchCaption = "需要火把";

constexpr float kFullAlpha = 1;
constexpr float kUsedAlpha = 0.5f;
constexpr float kGoneAlpha = 0;
// How far the walker must have gone from a used place before it gives way.
constexpr float kReplacementDistance = 1;

// What the first button of each kind of place does; the second leaves and a loot
// place's third closes its panel. Other kinds get no buttons.
struct Wiring {
    int button01Type;
    bool isCondition;
    void (place::*button01)();
};
constexpr Wiring kWirings[] = {
    {kFightPlace, false, &place::Attack},
    {kFightPlace, true, &place::IsConditionAttack},
    {kLootPlace, false, &place::GoodsPlaneOpen},
    {kLootPlace, true, &place::IsConditionGoodsPlaneOpen},
};

const Wiring* FindWiring(int button01Type, bool isCondition) {
    for (const Wiring& w : kWirings)
        if (w.button01Type == button01Type && w.isCondition == isCondition) return &w;
    return nullptr;
}

// A mine and the store count that says the village holds it.
struct Mine {
    bool place::*flag;
    float goods::*held;
};
constexpr Mine kMines[] = {
    {&place::isCoalMine, &goods::coalMine},
    {&place::isCutterMine, &goods::cutterMine},
    {&place::isSulfurMine, &goods::sulfurMine},
};

// The four fields of one loot slot.
struct LootSlot {
    int number;
    std::string place::*name;
    float place::*amount;
    host::ui::Text* place::*label;
    host::Object* place::*row;
};
constexpr LootSlot kLootSlots[] = {
    {1, &place::goodsText01, &place::goodsNumber01, &place::goodsDownText01, &place::goodsDownTextObj01},
    {2, &place::goodsText02, &place::goodsNumber02, &place::goodsDownText02, &place::goodsDownTextObj02},
    {3, &place::goodsText03, &place::goodsNumber03, &place::goodsDownText03, &place::goodsDownTextObj03},
    {4, &place::goodsText04, &place::goodsNumber04, &place::goodsDownText04, &place::goodsDownTextObj04},
};

template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// The extra names count in one slot only, and only for the plain opening; elsewhere such a name
// gives nothing unless it is also a common one.
bool IsFixedName(std::string_view name, int slot, bool slot3Extras) {
    if (Contains(placeloot::kCommonNames, name)) return true;
    return slot3Extras && slot == placeloot::kExtrasSlot && Contains(placeloot::kExtrasSlotNames, name);
}

// Without a rucksack the label still shows the amount, but nothing is stored.
void AddTo(Belongings* rucksack, std::string_view name, float amount) {
    if (rucksack) rucksack->*placeloot::Field(name) += amount;
}

// One slot of an opening: fixed names give the slot's amount, "随机" draws an entry
// and keeps its name, anything else gives nothing and leaves the label alone.
void GiveSlot(place& p, const LootSlot& slot, bool slot3Extras, Belongings* rucksack, host::Random& random) {
    // A reference into the place: the draw below overwrites the slot's own text, so a later
    // opening sees the drawn name in place of "随机".
    std::string& name = p.*slot.name;
    if (name.empty()) return;
    (p.*slot.row)->SetActive(true);
    host::ui::Text& label = *(p.*slot.label);
    if (IsFixedName(name, slot.number, slot3Extras)) {
        float amount = p.*slot.amount;
        label.SetText(name + host::FloatText(amount));
        AddTo(rucksack, name, amount);
    } else if (name == placeloot::kRandomName) {
        // The upper bound of Range is treated as excluded: kRandomEntries itself is no index, and
        // hi + 1 lets hi come up. With lo 2 and hi 5 the amount call is Range(2, 6), giving 2 to
        // 5.
        const placeloot::RandomEntry& entry =
            placeloot::kRandomTable[random.Range(0, placeloot::kRandomEntries)];
        name = entry.name;
        int hi = slot.number == placeloot::kExtrasSlot ? entry.slot3Hi : entry.hi;
        int amount = random.Range(entry.lo, hi + 1);
        label.SetText(name + std::to_string(amount));
        AddTo(rucksack, name, static_cast<float>(amount));
    }
}

// Depth first, the object itself before its children, so a sprite on the root wins. Null when the
// tree has none; ChangeTransparency then does nothing.
host::ui::Sprite* FirstSprite(host::Object& o) {
    if (auto* sprite = host::As<host::ui::Sprite>(&o)) return sprite;
    for (host::Object* child : o.children())
        if (host::ui::Sprite* sprite = FirstSprite(*child)) return sprite;
    return nullptr;
}

// Looks at the object's own colliders, not at its children's. SetAvailable uses the result without
// a null check, so a place that changes availability needs a box collider on its own object.
host::Collider2D* FirstBox(host::Object& o) {
    for (auto& collider : o.colliders())
        if (collider->shape() == host::Collider2D::Shape::Box) return collider.get();
    return nullptr;
}

float Distance(const host::Vec3& a, const host::Vec3& b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void place::Start() {
    if (isHome) return;
    mapSprite = FirstSprite(gameObject());
    triggerArea = FirstBox(gameObject());
    button02TextLabel->SetText(button02Text);
    descriptionTextLabel->SetText(descriptionText);
    eventTextLabel->SetText(eventText);
    goodsDescriptionTextLabel->SetText(goodsDescriptionText);
    const Wiring* wiring = FindWiring(button01Type, isCondition);
    if (!wiring) return;
    button01->AddListener([this, act = wiring->button01] { (this->*act)(); });
    button02->AddListener([this] { LevelEventPlane(); });
    if (button01Type == kLootPlace) button03->AddListener([this] { LevelGoodsPlane(); });
}

void place::Update() {
    if (goodsEventTextLabel) goodsEventTextLabel->SetText(eventText);
    if (!isHome) {
        // Must come before the label is written, so that the caption chosen from the torch count
        // shows in the same frame.
        UpdateTorchCaption();
        button01TextLabel->SetText(isCondition ? Button01ConditionText : button01Text);
        UpdateAvailability();
        // Runs after the availability step, so a mine claimed here greys out on the next frame.
        TakeWhileLootShown();
    }
    GiveWayToReplacement();
}

void place::UpdateTorchCaption() {
    if (ConditionText != kTorchCondition || !isCondition || !EncountersEnemyManager) return;
    Button01ConditionText =
        EncountersEnemyManager->belongings->torchBelongings > 0 ? kUseTorchCaption : kNeedTorchCaption;
}

// A mine stays open until the village holds it; an ordinary place closes once used,
// and a refuge opens again when its mark is cleared. Ending sites keep what the
// scene gave them until they are won.
void place::UpdateAvailability() {
    bool isMine = false;
    for (const Mine& mine : kMines) {
        if (!(this->*mine.flag)) continue;
        isMine = true;
        bool held = goods->*mine.held != 0;
        SetAvailable(!held, held ? kUsedAlpha : kFullAlpha);
    }
    if (isMine || isGameOverEvent) return;
    if (isOpenThis)
        SetAvailable(false, kUsedAlpha);
    else if (isSanctuaries)
        SetAvailable(true, kFullAlpha);
}

// The battle-loot panel shown while the mark is set means this place's fight was
// won: a death in it clears the mark.
void place::TakeWhileLootShown() {
    if (!EncountersEnemyManager || !EncountersEnemyManager->goodsPlane->activeSelf() || !isOpenThis) return;
    world().devLog().Write("开启奖励面板");
    // Repeated on each frame the panel is shown, so the count is set to 1, not increased.
    for (const Mine& mine : kMines)
        if (this->*mine.flag) goods->*mine.held = 1;
    if (isGameOverEvent) {
        triggerArea->SetEnabled(false);
        ChangeTransparency(kGoneAlpha);
        open = true;
        if (SanctuariesObj) SanctuariesObj->SetActive(true);
    }
}

// A used place with a replacement gives way to it once the walker has moved off.
void place::GiveWayToReplacement() {
    if (!playerobj || !SanctuariesObj || !isOpenThis || isGameOverEvent) return;
    // At exactly 1 unit the swap already happens; at 0.9 it waits, so the replacement does not
    // appear while the walker still stands there.
    if (Distance(playerobj->worldPosition(), gameObject().worldPosition()) < kReplacementDistance) return;
    SetAvailable(false, kGoneAlpha);
    SanctuariesObj->SetActive(true);
    // Clearing the mark ends this step after one swap. Left set, the swap would repeat every
    // frame, and an ordinary place would turn half visible whenever the walker came back within
    // reach.
    isOpenThis = false;
}

void place::SetAvailable(bool enabled, float alpha) {
    triggerArea->SetEnabled(enabled);
    ChangeTransparency(alpha);
}

void place::OnTriggerEnter2D(host::Collider2D& other) {
    if (isHome || other.gameObject().tag != "Player") return;
    eventPlane->SetActive(true);
    if (EncountersEnemyManager) EncountersEnemyManager->isSpecialEnemy = true;
    if (button01Type == kFightPlace && isAdditional) {
        world().devLog().Write("注册按钮功能button01Type == 1");
        BindContinue(*additionalGoodsButton, additionalGoodsButtonBound_);
        if (EncountersEnemyManager) EncountersEnemyManager->isSpecialAdditional = true;
        additionalGoodsButtonObj->SetActive(true);
    }
    if (button01Type == kLootPlace && isAdditional) {
        world().devLog().Write("注册按钮功能button01Type == 2");
        goodsPlaneButtonObj->SetActive(true);
        BindContinue(*goodsPlaneButton, goodsPlaneButtonBound_);
    }
    if (isSanctuaries && EncountersEnemyManager) {
        Belongings& rucksack = *EncountersEnemyManager->belongings;
        rucksack.watherBelongings = rucksack.watherMaxBelongings;
    }
}

// Each entry would bind the button again; one binding keeps one StartEvent per press.
void place::BindContinue(host::ui::Button& button, bool& bound) {
    if (bound) return;
    bound = true;
    button.AddListener([this] { StartEvent(); });
}

// When an additional fight A leads to a plain fight B, A is marked used and closes its panel, then
// B's StartEvent opens B's panel. The calls nest, so a chain must end: additional stages leading
// from A to B and back to A would recurse without stopping.
void place::StartEvent() {
    if (button01Type == kFightPlace) {
        goodsPlane02->SetActive(false);
        if (EncountersEnemyManager) EncountersEnemyManager->isSpecialEnemy = true;
        if (isAdditional) {
            isOpenThis = true;
            // Closed before the next stage runs, because that stage may open its panel; the
            // reverse order would hide it if both share one object.
            eventPlane->SetActive(false);
            world().devLog().Write("显示按钮");
            additionalGoodsButtonObj->SetActive(true);
            if (placeObj) PlaceObjStartEvent();
        } else {
            // Reached through a chain: this stage opens its own event panel.
            eventPlane->SetActive(true);
            world().devLog().Write("隐藏按钮");
            additionalGoodsButtonObj->SetActive(false);
            if (EncountersEnemyManager) EncountersEnemyManager->isSpecialAdditional = false;
        }
    } else if (button01Type == kLootPlace && isAdditional) {
        goodsPlane->SetActive(false);
        isOpenThis = true;
        if (placeObj) PlaceObjStartEvent();
    }
}

void place::PlaceObjStartEvent() {
    world().devLog().Write("Start");
    // placeObj must carry a place behaviour, as the lookup's result is used directly.
    placeObj->GetBehaviour<place>()->StartEvent();
}

// A true result also proves the manager exists, which lets the two callers spend a torch without a
// check of their own.
bool place::HasTorch() const {
    return ConditionText == kTorchCondition && isCondition && EncountersEnemyManager &&
           EncountersEnemyManager->belongings->torchBelongings > 0;
}

void place::IsConditionAttack() {
    if (!HasTorch()) return;
    EncountersEnemyManager->belongings->torchBelongings -= 1;
    Attack();
}

void place::Attack() {
    eventPlane->SetActive(false);
    if (EncountersEnemyManager) SetUpFight(*EncountersEnemyManager);
    eventPlane->SetActive(false);
    // Marked at the start of the fight, not on victory. TakeWhileLootShown relies on this mark to
    // tell that the battle-loot panel belongs to this place.
    isOpenThis = true;
}

void place::SetUpFight(::EncountersEnemyManager& manager) {
    ::Player& walker = *manager.player;
    walker.target = walker.gameObject().worldPosition();
    manager.placePointText->SetText(attackPlpaneEventText);
    manager.descriptiveText->SetText(attackPlpaneDescriptionText);
    manager.enemyDeadText->SetText(attackPlpaneEnemyDeadText);
    ::enemy& foe = *manager.enemy;
    foe.EnemyNameText->SetText(attackPlpaneEnemyNameText);
    foe.maxHp = enemyHp;
    foe.currentHp = foe.maxHp;
    foe.attack = enemyAttack;
    foe.dodge = enemyDodge;
    manager.attackPlane->SetActive(true);
    walker.isAttack = true;
    foe.isAttack = true;
    foe.autoAttack();
    manager.isEncountersEnemy = false;
    manager.isSpecialEnemy = true;
    manager.fightPlace = gameObject().id();
}

// A lost fight takes nothing from the place: it is fresh and enterable again, its
// replacement still hidden; a mine is not the village's, a guard still stands and
// a chain does not lead on from here.
void place::FightLost() {
    // Home, or a place not yet started, has fought no fight (a save may name one).
    if (isHome || !triggerArea) return;
    isOpenThis = false;
    SetAvailable(true, kFullAlpha);
    if (SanctuariesObj && !isGameOverEvent) SanctuariesObj->SetActive(false);
}

// Leaves isOpenThis alone, so declining an event does not use the place up.
void place::LevelEventPlane() {
    world().devLog().Write("点击退出按钮");
    if (EncountersEnemyManager) {
        EncountersEnemyManager->isSpecialEnemy = false;
        EncountersEnemyManager->isSpecialAdditional = false;
    }
    eventPlane->SetActive(false);
}

void place::GoodsPlaneOpen() {
    OpenLootPanel(true);
}

void place::IsConditionGoodsPlaneOpen() {
    if (!HasTorch()) return;
    EncountersEnemyManager->belongings->torchBelongings -= 1;
    OpenLootPanel(false);
}

// The loot goes into the rucksack the moment the panel opens, whatever its load.
void place::OpenLootPanel(bool slot3Extras) {
    // Each call hands out the loot again, so a caller must open the panel once per use; the place
    // is marked as used only when LevelGoodsPlane closes it.
    goodsPlane->SetActive(true);
    Belongings* rucksack = EncountersEnemyManager ? EncountersEnemyManager->belongings : nullptr;
    for (const LootSlot& slot : kLootSlots) GiveSlot(*this, slot, slot3Extras, rucksack, world().random());
    eventPlane->SetActive(false);
}

void place::LevelGoodsPlane() {
    isOpenThis = true;
    if (EncountersEnemyManager) {
        EncountersEnemyManager->isSpecialEnemy = false;
        EncountersEnemyManager->isSpecialAdditional = false;
    }
    goodsPlane->SetActive(false);
    eventPlane->SetActive(false);
}

void place::ChangeTransparency(float newAlpha) {
    if (!mapSprite) return;
    // Works on a copy of the whole colour so that only alpha changes and any tint stays.
    host::Color color = mapSprite->color();
    color.a = newAlpha;
    mapSprite->SetColor(color);
}
