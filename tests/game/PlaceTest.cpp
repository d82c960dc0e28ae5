/*
 * Covers a map place through its whole life: wiring at scene start, entry, fight or loot, and what
 * becomes of it after use. Tests set the fields first and run one frame so that the place starts,
 * then move the walker or press buttons and read the panels, the manager's flags, the enemy and
 * the developer log. isOpenThis links the steps: buttons set it, and later frames read it to
 * disable the trigger area, fade the sprite, claim a mine or bring in a replacement. Later
 * sections cover chained places and the companion that opens a used place's loot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"
#include "game/UIicon.h"
#include "tests/game/PlaceTestMap.h"

namespace {

using Lines = std::vector<std::string>;

// The lines the developer log got since `from`.
Lines LogSince(const PlaceTestMap& m, std::size_t from) {
    // Copies the tail of the log, so the result stays valid while the log grows. The start must
    // not exceed the log's size; callers take it from the size just before the action.
    return Lines(m.Log().begin() + static_cast<long>(from), m.Log().end());
}

// A fight place with its enemy and battle-panel texts.
place& FightPlace(PlaceTestMap& m, const std::string& id, host::Vec3 at = {}) {
    // Runs no frame itself, so the caller can still change fields such as the condition before the
    // place starts.
    place& p = m.Place(id, at);
    p.button01Type = 1;
    p.button01Text = "搜索";
    p.attackPlpaneEnemyNameText = "看门狗";
    p.attackPlpaneEventText = "废弃哨站";
    p.attackPlpaneDescriptionText = "铁门后有东西在喘气";
    p.attackPlpaneEnemyDeadText = "它不再动了";
    p.enemyHp = 40;
    p.enemyAttack = 3.5f;
    p.enemyDodge = 11;
    return p;
}

// --- Scene start ------------------------------------------------------------

struct WiringCase {
    const char* name;
    bool isCondition;
    int button01Type;
    bool fights;      // button01 starts the fight
    bool opensLoot;   // button01 opens the loot panel
    bool usesTorch;   // button01 takes a torch first
    bool leaves;      // button02 leaves the event panel
    bool closesLoot;  // button03 closes the loot panel
};

// The kind decides which buttons work: 1 binds the first two, 2 binds all three, and any other
// value binds none, with or without a condition. The condition adds only the cost of a torch to
// the first button.
const WiringCase kWiringCases[] = {
    {"fight", false, 1, true, false, false, true, false},
    {"fight with a torch", true, 1, true, false, true, true, false},
    {"loot", false, 2, false, true, false, true, true},
    {"loot with a torch", true, 2, false, true, true, true, true},
    {"no action", false, 0, false, false, false, false, false},
    {"unknown action with a condition", true, 3, false, false, false, false, false},
};

TEST(place, ButtonsAreWiredByConditionAndKind) {
    for (const WiringCase& c : kWiringCases) {
        SCOPED_TRACE(c.name);
        PlaceTestMap m;
        place& p = m.Place("p");
        p.isCondition = c.isCondition;
        p.button01Type = c.button01Type;
        p.ConditionText = "火把";
        p.goodsText01 = "子弹";
        p.goodsNumber01 = 10;
        // Every case holds one torch, so a case that must not use it is checked as strictly as one
        // that must.
        m.rucksack.torchBelongings = 1;
        m.Frame();

        // The third button is tried first, on a panel opened by hand, so its effect cannot be
        // confused with what the first button opens later.
        p.goodsPlane->SetActive(true);
        p.button03->Press();
        EXPECT_EQ(p.isOpenThis, c.closesLoot);
        EXPECT_EQ(p.goodsPlane->activeSelf(), !c.closesLoot);
        // Undoes what the third button may have done, so that the first button starts from an
        // unused place with its panel shut.
        p.isOpenThis = false;
        p.goodsPlane->SetActive(false);

        p.eventPlane->SetActive(true);
        p.button02->Press();
        EXPECT_EQ(p.eventPlane->activeSelf(), !c.leaves);

        p.button01->Press();
        EXPECT_EQ(m.manager.attackPlane->activeSelf(), c.fights);
        EXPECT_EQ(p.goodsPlane->activeSelf(), c.opensLoot);
        EXPECT_EQ(m.rucksack.torchBelongings, c.usesTorch ? 0 : 1);
        // Bound once: one press, one helping of loot.
        EXPECT_EQ(m.rucksack.bulletBelongings, c.opensLoot ? 10 : 0);
    }
}

TEST(place, StartWritesTheLabelsAndFindsItsSpriteAndTriggerArea) {
    PlaceTestMap m;
    place& p = m.Place("p");
    p.button02Text = "离开";
    p.descriptionText = "倒塌的加油站";
    p.eventText = "风里有汽油味";
    p.goodsDescriptionText = "角落里堆着东西";
    // A circle besides the box: the trigger area is the box.
    p.gameObject().AddCollider(host::Collider2D::Circle(3));
    // Labels and references are filled in by the place's start, which this frame runs; before it
    // the fields above have no effect on the screen.
    m.Frame();

    EXPECT_EQ(p.button02TextLabel->text(), "离开");
    EXPECT_EQ(p.descriptionTextLabel->text(), "倒塌的加油站");
    EXPECT_EQ(p.eventTextLabel->text(), "风里有汽油味");
    EXPECT_EQ(p.goodsDescriptionTextLabel->text(), "角落里堆着东西");
    // The sprite is looked up below the place's own node, hence the path that includes its id.
    EXPECT_EQ(p.mapSprite, m.world.Find("place/p/sprite"));
    // The box was added before the circle and is therefore first in the list.
    EXPECT_EQ(p.triggerArea, p.gameObject().colliders().front().get());
}

TEST(place, HomeIsLeftToTheWalker) {
    PlaceTestMap m;
    place& home = m.Place("home");
    // The other fields are those of a working fight place, so what stays empty or unbound below is
    // due to this flag.
    home.isHome = true;
    home.button01Type = 1;
    home.button02Text = "离开";
    home.eventText = "家";
    home.goodsEventTextLabel = m.tw.Label("homeEventText");
    m.Frame();
    m.WalkInto(home);

    // Home skips the ordinary start: it has no sprite reference, its leave label is not written
    // and its first button is not bound. Walking in opens no event panel and does not hold back
    // encounters either.
    EXPECT_EQ(home.mapSprite, nullptr);
    EXPECT_EQ(home.button02TextLabel->text(), "");
    EXPECT_FALSE(home.eventPlane->activeSelf());
    EXPECT_FALSE(m.manager.isSpecialEnemy);
    home.button01->Press();
    EXPECT_FALSE(m.manager.attackPlane->activeSelf());
    // Of the frame's work it does the loot panel's text.
    EXPECT_EQ(home.goodsEventTextLabel->text(), "家");
}

// --- The first button's caption and the torch -------------------------------

TEST(place, FirstButtonCaption) {
    struct Case {
        const char* name;
        bool isCondition;
        const char* conditionText;
        float torches;
        const char* caption;
    };
    // Without a condition the plain text is used. For the torch the caption follows the count,
    // 需要火把 at 0 and 使用火把 at 1.
    const Case cases[] = {
        {"no condition", false, "火把", 0, "搜索"},
        {"torch needed", true, "火把", 0, "需要火把"},
        {"torch at hand", true, "火把", 1, "使用火把"},
        // Only the torch is known: the scene's own caption stands.
        {"other condition", true, "钥匙", 1, "需要钥匙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTestMap m;
        place& p = FightPlace(m, "p");
        p.isCondition = c.isCondition;
        p.ConditionText = c.conditionText;
        // Set in every case, so the torch cases also prove that this text is replaced there.
        p.Button01ConditionText = "需要钥匙";
        m.rucksack.torchBelongings = c.torches;
        m.Frame();
        EXPECT_EQ(p.button01TextLabel->text(), c.caption);
    }
}

TEST(place, TorchFightWithoutATorchDoesNothing) {
    PlaceTestMap m;
    place& p = FightPlace(m, "p");
    p.isCondition = true;
    p.ConditionText = "火把";
    m.Frame();
    m.WalkInto(p);

    p.button01->Press();
    EXPECT_TRUE(p.eventPlane->activeSelf());
    EXPECT_FALSE(m.manager.attackPlane->activeSelf());
    EXPECT_FALSE(p.isOpenThis);
    // 99 is what the foe holds before a place sets up its fight; finding it unchanged shows that
    // the setup never ran.
    EXPECT_EQ(m.foe.maxHp, 99);
    EXPECT_FALSE(m.walker.isAttack);
}

TEST(place, TorchFightUsesTheTorchAndSetsUpThePlacesFight) {
    PlaceTestMap m;
    place& p = FightPlace(m, "p");
    p.isCondition = true;
    p.ConditionText = "火把";
    m.rucksack.torchBelongings = 1;
    // Raised beforehand so that the fight has something to clear: a place's fight is not a random
    // encounter.
    m.manager.isEncountersEnemy = true;
    // A target away from the walker, to show that starting the fight stops the walk.
    m.walker.target = {9, 9, 0};
    m.Frame();
    m.WalkInto(p);
    EXPECT_EQ(p.button01TextLabel->text(), "使用火把");

    p.button01->Press();
    EXPECT_EQ(m.rucksack.torchBelongings, 0);
    EXPECT_FALSE(p.eventPlane->activeSelf());
    EXPECT_EQ(m.walker.target, (host::Vec3{5, -2, 0}));  // stands where it is
    EXPECT_EQ(m.manager.placePointText->text(), "废弃哨站");
    EXPECT_EQ(m.manager.descriptiveText->text(), "铁门后有东西在喘气");
    EXPECT_EQ(m.manager.enemyDeadText->text(), "它不再动了");
    EXPECT_EQ(m.foe.EnemyNameText->text(), "看门狗");
    EXPECT_EQ(m.foe.maxHp, 40);
    // Current HP is set along with the maximum, so the enemy starts at full health whatever the
    // last fight left behind.
    EXPECT_EQ(m.foe.currentHp, 40);
    EXPECT_EQ(m.foe.attack, 3.5f);
    EXPECT_EQ(m.foe.dodge, 11);
    EXPECT_TRUE(m.manager.attackPlane->activeSelf());
    EXPECT_TRUE(m.walker.isAttack);
    EXPECT_TRUE(m.foe.isAttack);
    EXPECT_FALSE(m.manager.isEncountersEnemy);
    EXPECT_TRUE(m.manager.isSpecialEnemy);
    // The place is marked as soon as the fight begins, before anything is known of how it ends.
    EXPECT_TRUE(p.isOpenThis);
}

// --- Entering and leaving ---------------------------------------------------

TEST(place, OnlyThePlayerEntersAPlace) {
    PlaceTestMap m;
    place& p = FightPlace(m, "p");
    m.Frame();
    // The same body walks the same way; the tag is the one thing that differs.
    m.body.tag = "fog";
    m.WalkInto(p);
    EXPECT_FALSE(p.eventPlane->activeSelf());
    EXPECT_FALSE(m.manager.isSpecialEnemy);
}

TEST(place, LeavingKeepsThePlaceFreshAndClearsTheFlags) {
    PlaceTestMap m;
    place& p = FightPlace(m, "p");
    m.Frame();
    // Remembered before the visit, since an unused place must look the same afterwards.
    const float alpha = PlaceTestMap::Alpha(p);

    m.WalkInto(p);
    EXPECT_TRUE(p.eventPlane->activeSelf());
    EXPECT_TRUE(m.manager.isSpecialEnemy);
    // Raised by hand, because this place has no chain that would set it.
    m.manager.isSpecialAdditional = true;

    const std::size_t before = m.Log().size();
    p.button02->Press();
    EXPECT_EQ(LogSince(m, before), Lines{"点击退出按钮"});
    EXPECT_FALSE(p.eventPlane->activeSelf());
    EXPECT_FALSE(m.manager.isSpecialEnemy);
    EXPECT_FALSE(m.manager.isSpecialAdditional);
    EXPECT_FALSE(p.isOpenThis);

    m.WalkAway();
    // Leaving does not mark the place, so its trigger area stays on and a second visit opens the
    // panel again.
    EXPECT_TRUE(p.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(p), alpha);
    m.WalkInto(p);
    EXPECT_TRUE(p.eventPlane->activeSelf());
}

TEST(place, RefugeRefillsTheWaterAndOpensAgainOnceItsMarkIsCleared) {
    PlaceTestMap m;
    place& refuge = m.Place("refuge");
    refuge.isSanctuaries = true;
    refuge.button01Type = 2;
    // Starting below zero separates setting from adding: a refill to the maximum gives 30, adding
    // the maximum would give 29.
    m.rucksack.watherBelongings = -1;
    m.rucksack.watherMaxBelongings = 30;
    m.Frame();

    m.WalkInto(refuge);
    EXPECT_EQ(m.rucksack.watherBelongings, 30);

    // The first button opens the loot and the third closes it and marks the refuge. The trigger
    // area goes off and the sprite fades in the frame that follows.
    refuge.button01->Press();
    refuge.button03->Press();
    m.Frame();
    EXPECT_FALSE(refuge.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(refuge), 0.5f);

    refuge.isOpenThis = false;  // the return home
    m.Frame();
    // The refuge turns its area back on once the mark is gone; the next test shows that an
    // ordinary place does not.
    EXPECT_TRUE(refuge.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(refuge), 1);
}

// --- Availability -----------------------------------------------------------

TEST(place, OpenedPlaceGreysOutAndItsIconFades) {
    PlaceTestMap m;
    place& p = FightPlace(m, "p");
    auto& iconSprite = m.world.Create<host::ui::Sprite>("icon", &m.tw.root, "icon");
    iconSprite.SetColor({0.2f, 0.3f, 0.4f, 1});
    UIicon& icon = iconSprite.AddBehaviour<UIicon>();
    icon.place = &p;
    m.Frame();
    EXPECT_EQ(iconSprite.color().a, 1);

    m.WalkInto(p);
    p.button01->Press();
    m.Frame();
    EXPECT_FALSE(p.triggerArea->enabled());
    // Only the alpha changes, to 0.5 for the place and 0.1 for its icon; the colours set in the
    // scene are kept.
    EXPECT_EQ(p.mapSprite->color(), (host::Color{0.8f, 0.6f, 0.4f, 0.5f}));
    EXPECT_EQ(iconSprite.color(), (host::Color{0.2f, 0.3f, 0.4f, 0.1f}));

    // Without a replacement the return home re-opens nothing but the icon.
    p.isOpenThis = false;
    m.Frame();
    EXPECT_FALSE(p.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(p), 0.5f);
    EXPECT_EQ(iconSprite.color().a, 1);
}

TEST(place, MinesAreTakenOnlyWhileTheLootPanelShowsAndTheirMarkIsSet) {
    PlaceTestMap m;
    place& coal = m.Place("coal", {0, 0, 0});
    coal.isCoalMine = true;
    place& iron = m.Place("iron", {3, 0, 0});
    iron.isCutterMine = true;
    place& sulfur = m.Place("sulfur", {6, 0, 0});
    sulfur.isSulfurMine = true;
    place& ordinary = m.Place("ordinary", {9, 0, 0});
    // The sulfur mine is left unmarked on purpose, to show that the open panel alone does not
    // claim a mine.
    coal.isOpenThis = iron.isOpenThis = ordinary.isOpenThis = true;
    m.Frame();

    // Marked but no loot panel: still open, whatever their mark.
    EXPECT_EQ(m.store.coalMine, 0);
    EXPECT_TRUE(coal.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(coal), 1);
    EXPECT_TRUE(m.Log().empty());

    // This is the manager's panel, not one that belongs to a place. Mark and panel together are
    // what claims a mine.
    m.manager.goodsPlane->SetActive(true);
    m.Frame();
    EXPECT_EQ(m.store.coalMine, 1);
    EXPECT_EQ(m.store.cutterMine, 1);
    EXPECT_EQ(m.store.sulfurMine, 0);
    // Three lines for three marked places: the ordinary one logs as well although it has no mine
    // to claim, and the unmarked sulfur mine logs nothing.
    EXPECT_EQ(m.Log(), (Lines{"开启奖励面板", "开启奖励面板", "开启奖励面板"}));

    m.manager.goodsPlane->SetActive(false);
    m.Frame();
    // Now that the village holds the mine, it closes even with the panel hidden. Before the claim
    // the mark alone was not enough.
    EXPECT_FALSE(coal.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(coal), 0.5f);
    EXPECT_FALSE(iron.triggerArea->enabled());
    EXPECT_TRUE(sulfur.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(sulfur), 1);
    // Still three lines, so a frame without the panel neither logs nor claims again.
    EXPECT_EQ(m.Log().size(), 3u);
}

TEST(place, MineHeldByTheVillageStaysClosedWithoutAMark) {
    PlaceTestMap m;
    place& sulfur = m.Place("sulfur");
    sulfur.isSulfurMine = true;
    // The village's count is enough to close the mine; isOpenThis is false here, as it was never
    // set.
    m.store.sulfurMine = 1;
    m.Frame();
    EXPECT_FALSE(sulfur.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(sulfur), 0.5f);
}

TEST(place, WonEndingSiteVanishesAndRevealsItsSite) {
    PlaceTestMap m;
    place& guard = FightPlace(m, "guard");
    guard.isGameOverEvent = true;
    guard.SanctuariesObj = m.tw.Group("site");
    m.Frame();

    m.WalkInto(guard);
    // Starting the fight marks the site, yet it stays in place until the loot panel shows.
    guard.button01->Press();
    m.WalkAway();  // far off: an ending site is never replaced
    EXPECT_TRUE(guard.triggerArea->enabled());
    EXPECT_FALSE(guard.SanctuariesObj->activeSelf());
    EXPECT_TRUE(guard.isOpenThis);

    m.manager.goodsPlane->SetActive(true);
    // Marked and with the panel showing, the site disappears in one frame: trigger area off, alpha
    // 0 rather than the usual 0.5, and the hidden object revealed.
    m.Frame();
    EXPECT_FALSE(guard.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(guard), 0);
    EXPECT_TRUE(guard.open);
    EXPECT_TRUE(guard.SanctuariesObj->activeSelf());
}

TEST(place, UsedPlaceGivesWayOnceTheWalkerIsOneUnitAway) {
    PlaceTestMap m;
    place& p = m.Place("p", {1, 4, 0});  // at (3, 4, 0) in the world
    p.SanctuariesObj = m.tw.Group("replacement");
    p.isOpenThis = true;

    // The place is at x = 3, so the walker is 0.9 away: the place is faded but still there, and
    // keeps its mark.
    m.Walk({3.9f, 4, 0});
    EXPECT_TRUE(p.isOpenThis);
    EXPECT_FALSE(p.SanctuariesObj->activeSelf());
    EXPECT_EQ(PlaceTestMap::Alpha(p), 0.5f);

    // Exactly 1.0 away is far enough. The replacement appears, the old place turns invisible, and
    // its mark is cleared so that the swap is not tied to it any longer.
    m.Walk({4, 4, 0});
    EXPECT_FALSE(p.isOpenThis);
    EXPECT_TRUE(p.SanctuariesObj->activeSelf());
    EXPECT_FALSE(p.triggerArea->enabled());
    EXPECT_EQ(PlaceTestMap::Alpha(p), 0);
}

// --- Chains -----------------------------------------------------------------

TEST(place, EnteringAChainedPlaceRegistersItsContinueButtonOnce) {
    PlaceTestMap m;
    place& fight = FightPlace(m, "fight", {0, 0, 0});
    fight.isAdditional = true;
    place& loot = m.Place("loot", {5, 0, 0});
    loot.button01Type = 2;
    loot.isAdditional = true;
    // A stage that does nothing itself, so that each continue shows in the log.
    loot.placeObj = &m.Place("end", {10, 0, 0}).gameObject();
    m.Frame();

    m.WalkInto(fight);
    EXPECT_EQ(m.Log(), Lines{"注册按钮功能button01Type == 1"});
    EXPECT_TRUE(m.manager.isSpecialAdditional);
    EXPECT_TRUE(fight.additionalGoodsButtonObj->activeSelf());
    m.WalkAway();
    // A second entry must not register the button again; a double binding would log two lines for
    // the one press below.
    m.WalkInto(fight);

    std::size_t before = m.Log().size();
    // A fight place continues through this button, a loot place through goodsPlaneButton further
    // down.
    fight.additionalGoodsButton->Press();
    EXPECT_EQ(LogSince(m, before), Lines{"显示按钮"});

    m.WalkInto(loot);
    EXPECT_EQ(m.Log().back(), "注册按钮功能button01Type == 2");
    EXPECT_TRUE(loot.goodsPlaneButtonObj->activeSelf());
    m.WalkAway();
    m.WalkInto(loot);
    // Shown by hand, so that the press has a panel to close.
    loot.goodsPlane->SetActive(true);
    before = m.Log().size();
    loot.goodsPlaneButton->Press();
    EXPECT_EQ(LogSince(m, before), Lines{"Start"});
    EXPECT_FALSE(loot.goodsPlane->activeSelf());
    EXPECT_TRUE(loot.isOpenThis);
}

TEST(place, ChainLeadsThroughALootStageIntoAFightStage) {
    PlaceTestMap m;
    place& gate = FightPlace(m, "gate", {0, 0, 0});
    gate.isAdditional = true;
    place& cellar = m.Place("cellar", {5, 0, 0});
    cellar.button01Type = 2;
    cellar.isAdditional = true;
    place& hall = FightPlace(m, "hall", {10, 0, 0});
    gate.placeObj = &cellar.gameObject();
    cellar.placeObj = &hall.gameObject();
    m.Frame();
    m.WalkInto(gate);
    gate.button01->Press();
    // This and the next two lines set the state opposite to what the chain should leave behind, so
    // each change below can be seen.
    cellar.goodsPlane->SetActive(true);
    hall.additionalGoodsButtonObj->SetActive(true);
    m.manager.isSpecialEnemy = false;

    const std::size_t before = m.Log().size();
    // One press runs through all the stages at once, with no frame in between: the loot stage is
    // passed over and marked, and the chain stops at the fight stage, which waits for the player.
    gate.additionalGoodsButton->Press();
    EXPECT_EQ(LogSince(m, before), (Lines{"显示按钮", "Start", "Start", "隐藏按钮"}));

    EXPECT_TRUE(gate.isOpenThis);
    EXPECT_FALSE(gate.eventPlane->activeSelf());
    EXPECT_FALSE(gate.goodsPlane02->activeSelf());
    // The stage where the chain began keeps its continue button, whereas the last stage hides its
    // own.
    EXPECT_TRUE(gate.additionalGoodsButtonObj->activeSelf());

    EXPECT_TRUE(cellar.isOpenThis);
    EXPECT_FALSE(cellar.goodsPlane->activeSelf());

    // The last stage opens its own event panel, with its own first button.
    EXPECT_TRUE(hall.eventPlane->activeSelf());
    // Not marked yet: the player still has to press this stage's first button to begin the fight.
    EXPECT_FALSE(hall.isOpenThis);
    EXPECT_FALSE(hall.goodsPlane02->activeSelf());
    EXPECT_FALSE(hall.additionalGoodsButtonObj->activeSelf());
    // The last stage takes over as if it had been entered on foot, holding back encounters; the
    // chain flag is dropped because nothing follows.
    EXPECT_TRUE(m.manager.isSpecialEnemy);
    EXPECT_FALSE(m.manager.isSpecialAdditional);
}

TEST(place, ContinueDoesNothingForOtherKinds) {
    struct Case {
        const char* name;
        int button01Type;
        bool isAdditional;
    };
    // One case lacks the chain and the other lacks an action, so either one missing is enough to
    // stop the continue.
    const Case cases[] = {{"loot place without a chain", 2, false}, {"no action", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTestMap m;
        place& p = m.Place("p");
        p.button01Type = c.button01Type;
        p.isAdditional = c.isAdditional;
        p.goodsPlane->SetActive(true);
        m.Frame();
        // Called directly, as no continue button is registered for these kinds.
        p.StartEvent();
        EXPECT_TRUE(p.goodsPlane->activeSelf());
        // The stages of a real chain end up with this panel hidden, so its staying visible shows
        // that no step ran.
        EXPECT_TRUE(p.goodsPlane02->activeSelf());
        EXPECT_FALSE(p.isOpenThis);
        EXPECT_TRUE(m.Log().empty());
    }
}

// --- The loot companion -----------------------------------------------------

TEST(otherGoods, OpensItsUsedPlacesLootOnceAndClosesItWithTheThirdButton) {
    PlaceTestMap m;
    place& p = m.Place("p");  // no action of its own: the third button is unbound
    p.goodsText01 = "子弹";
    p.goodsNumber01 = 10;
    otherGoods& companion = m.tw.Attach<otherGoods>("companion");
    companion.place = &p;
    companion.isGoodsOpen = true;
    m.Frame();
    EXPECT_FALSE(p.goodsPlane->activeSelf());

    // The mark is what sets the companion off; in the frame before it the loot stayed shut
    // although the companion was already asked to open it.
    p.isOpenThis = true;
    m.tw.Seconds(1);
    EXPECT_TRUE(p.goodsPlane->activeSelf());
    EXPECT_EQ(m.rucksack.bulletBelongings, 10);
    EXPECT_EQ(companion.a, 1);

    // Raised by hand to show that the press clears it. The place left this button unbound, so the
    // binding comes from the companion.
    m.manager.isSpecialEnemy = true;
    p.button03->Press();
    EXPECT_FALSE(p.goodsPlane->activeSelf());
    EXPECT_FALSE(m.manager.isSpecialEnemy);
    // The place is still marked, so another second would open the loot again if it could happen
    // twice, and the bullets would reach 20.
    m.tw.Seconds(1);
    EXPECT_FALSE(p.goodsPlane->activeSelf());
    EXPECT_EQ(m.rucksack.bulletBelongings, 10);
}

TEST(otherGoods, StaysShutWhenNotAskedOrAlreadyOpened) {
    struct Case {
        const char* name;
        bool isGoodsOpen;
        int a;
    };
    const Case cases[] = {{"not asked", false, 0}, {"opened before the save", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceTestMap m;
        place& p = m.Place("p");
        p.goodsText01 = "子弹";
        p.goodsNumber01 = 10;
        // The place is used and has loot ready in both cases, so the companion's own fields are
        // what keeps the panel shut.
        p.isOpenThis = true;
        otherGoods& companion = m.tw.Attach<otherGoods>("companion");
        companion.place = &p;
        companion.isGoodsOpen = c.isGoodsOpen;
        companion.a = c.a;
        // The same second was enough for the companion to open the loot in the test above.
        m.tw.Seconds(1);
        EXPECT_FALSE(p.goodsPlane->activeSelf());
        EXPECT_EQ(m.rucksack.bulletBelongings, 0);
    }
}

}  // namespace
