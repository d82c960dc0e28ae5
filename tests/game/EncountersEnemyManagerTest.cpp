// Random encounters: the once-a-second roll, the zones, the roster and the close
// of a fight.
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/ButtonCooldown.h"
#include "tests/game/EncounterField.h"

namespace {

// A point of each zone, on the walker's side of the map.
host::Vec3 InZone(int zone) {
    // With x and z at 0, y is the distance from the origin: 1, 7, 12 and 17 each lie inside one
    // zone, away from its borders. Zones count from 1, hence the minus one; a zone outside 1 to 4
    // would read past the array.
    const float y[] = {1, 7, 12, 17};
    return {0, y[zone - 1], 0};
}

TEST(EncountersEnemyManager, ZonesBeginAtFiveTenAndFifteen) {
    struct Case {
        float distance;
        int zone;
    };
    // A border belongs to the zone that begins there: 4.999 is still zone 1 and 5 is zone 2. The
    // last zone has no far end, so 40 is zone 4 as well.
    const Case cases[] = {{0, 1}, {4.999f, 1}, {5, 2}, {9.999f, 2}, {10, 3}, {14.999f, 3}, {15, 4}, {40, 4}};
    for (const Case& c : cases) EXPECT_EQ(EncountersEnemyManager::ZoneOf(c.distance), c.zone) << c.distance;
}

TEST(EncountersEnemyManager, ZoneFollowsTheWalkersDistanceInAllThreeAxes) {
    struct Case {
        host::Vec3 at;
        int zone;
    };
    // The points lie on or near the borders: (3, 4, 0) is exactly 5 away and so zone 2, (2.9, 4,
    // 0) about 4.94 and so zone 1, (6, 0, 8) is 10 and (0, 9, 12) is 15. The last row shows that
    // signs do not matter.
    const Case cases[] = {
        {{3, 4, 0}, 2},    {{2.9f, 4, 0}, 1}, {{6, 0, 8}, 3},
        {{0, 9, 12}, 4},   {{3, 0, 4}, 2},  // z counts: x and y alone are 3 from the origin
        {{-12, -9, 0}, 4},
    };
    for (const Case& c : cases) {
        EncounterField f;
        f.Begin();
        // The field holds the zone, not a random number, and starts at 1; the frame after the move
        // brings it up to date.
        EXPECT_EQ(f.manager.enemyRandom, 1);
        f.Stand(c.at);
        f.Frames(1);
        EXPECT_EQ(f.manager.enemyRandom, c.zone) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

TEST(EncountersEnemyManager, EncounterHappensWhenTheRollIsAtMostTheChance) {
    struct Case {
        int chance;
        int roll;
        bool met;
    };
    // Equality counts as a meeting: 33 against 33 meets, 34 does not. Chances outside the usual
    // range need no clamping by the caller: -5 meets nobody on a roll of 1, and 150 meets on 99.
    const Case cases[] = {{0, 1, false},   {99, 99, true}, {99, 1, true},  {33, 33, true},
                          {33, 34, false}, {-5, 1, false}, {150, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << " roll " << c.roll);
        EncounterField f;
        f.Begin(c.chance);
        // The draws in their order: the roll, the enemy's index in the zone, then the seconds
        // between its strikes.
        f.Script({static_cast<double>(c.roll), 3, 2});
        // Called directly rather than through the once-a-second check, so neither the timer nor a
        // walking walker is needed.
        f.manager.EncountersEnemy();
        EXPECT_EQ(f.attackPlane->activeSelf(), c.met);
        EXPECT_EQ(f.manager.isEncountersEnemy, !c.met);
        EXPECT_EQ(f.walker.isAttack, c.met);
        // A failed roll draws nothing more and leaves the idle enemy alone.
        EXPECT_EQ(f.DrawsLeft(), c.met ? 0u : 2u);
        // Index 3 of zone 1 is the raider with 18 HP; 1 is what an idle enemy keeps.
        EXPECT_EQ(f.foe.currentHp, c.met ? 18 : 1);
    }
}

TEST(EncountersEnemyManager, EveryRosterEnemyShowsItsTextsAndFightsWithItsNumbers) {
    struct Case {
        int zone, index;
        const char* name;
        const char* title;
        float maxHp, attack, dodge;
        const char* description;
        const char* deathText;
    };
    // clang-format off
    const Case cases[] = {
        {1, 0, "辐射蝎", "废土辐射蝎", 16, 2, 10,
         "一只由辐射变异产生的巨蝎在废墟中缓缓爬行，向你挥动着有毒的螯",
         "怪物倒在地上，腿抽搐了两下，随后静止。"},
        {1, 1, "狂犬鼠", "核爆狂犬鼠", 14, 2, 12,
         "一只眼睛闪着绿光的巨大老鼠，在核污染的废墟上狂奔而来",
         "怪物身体颤抖了两下，最终一动不动"},
        {1, 2, "突变蚁", "荒地突变蚁", 16, 2, 14,
         "一群体型如小型狗大小的突变蚂蚁从地面下涌出，向你迅速逼近",
         "怪物化为地上的一滩液体，冒了几下气泡，终于平静下来"},
        {1, 3, "掠夺者", "废土掠夺者", 18, 3, 12,
         "一群穿着破烂衣物的废土掠夺者突然从废墟中跳出，挥舞着手中的武器",
         "掠夺者倒在地上，他的身体抽搐了几下，随后静止不动"},
        {1, 4, "变异蝙蝠", "变异蝙蝠", 20, 4, 11,
         "一群被辐射变异的蝙蝠在空中盘旋，发出刺耳的尖叫，向你俯冲。",
         "变异蝙蝠群中的一些蝙蝠被击落，它们落在地上，不再动弹。"},
        {2, 0, "酸液怪", "化工酸液怪", 58, 5, 12,
         "一坨散发着刺鼻气味的绿色酸液怪物在化学工厂的废墟中慢慢移动，试图接近你",
         "怪物从内部沸腾并溶解，倒在地上，溶解了。"},
        {2, 1, "辐射僵尸", "辐射僵尸", 60, 4, 13,
         "一个穿着破烂防护服的僵尸在背景的辐射雾中向你蹒跚行走",
         "怪物在挣扎了几下，随后像断电的机器一样停止了行动"},
        {2, 2, "电磁鬼", "磁场电磁鬼", 62, 4, 15,
         "一种由废弃电子设备产生的隐形幽灵，在充满电磁干扰的区域中使你的设备失灵",
         "怪物开始崩解，消散在空气中"},
        {2, 3, "劫匪", "废土劫匪", 64, 4, 13,
         "一位手持铁管、身穿破旧皮革的匪徒在废土上伏击旅者，向你索取瓶盖",
         "劫匪挣扎了两下，不再动弹。"},
        {2, 4, "变异猎人", "变异猎人", 66, 6, 12,
         "一名被辐射变异的猎人，他的身体异常强壮，双眼闪烁着凶狠的目光，手持一把巨大的弓箭向你射来。",
         "变异猎人在倒地时，他的身体剧烈地抽搐了几下，随后慢慢松弛下来，最终静止不动。"},
        {3, 0, "毒气鸟", "毒气死鸟", 90, 7, 12,
         "一只嘴巴滴落着毒液的死鸟在毒气弥漫的地区重新活动起来，向你发动攻击",
         "怪物开始崩解，消散在空气中"},
        {3, 1, "熔渣怪", "熔渣怪", 90, 8, 13,
         "一坨由炉渣和化学废料混合而成的怪物在冶炼厂附近形成，向你喷射高温熔渣",
         "怪物倒在地上，冒了几下烟，随后冷却。"},
        {3, 2, "孤狼机甲", "孤狼机甲", 92, 9, 14,
         "一架被遗忘的轻型侦察机甲在荒芜之地中突然启动，向你开火",
         "这个怪物机甲在冒出一阵电火花后，电力耗尽，停止了动作。"},
        {3, 3, "机械改造人", "机械改造人", 94, 8, 15,
         "一个被机械改造的人类，他的身体大部分被替换成了金属部件，双眼闪烁着红光，向你挥动着锋利的机械爪。",
         "机械改造人在倒地时，他的机械部件发出“咔嚓”声，随后停止了移动。他的双眼渐渐熄灭，仿佛在最后时刻失去了所有的动力。"},
        {3, 4, "机械蜘蛛", "机械蜘蛛", 96, 9, 13,
         "一只被改装成战斗机器的巨型蜘蛛，它的眼睛闪烁着红光，向你喷射出致命的激光。",
         "机械蜘蛛的外壳被击穿，发出“咔嚓”声，随后停止了移动。"},
        {4, 0, "沙漠巨蝎", "沙漠巨蝎", 142, 10, 12,
         "毒棘之王悄然出现。它庞大的身躯能够轻易地遮蔽太阳，其尖锐的螯足如同钢铁一般坚硬。",
         "当“毒棘之王”终于倒下时，整个沙漠似乎都为之颤抖，只留下几根巨大的螯足露出地面。"},
        {4, 1, "破碎机甲", "破碎机甲", 144, 11, 12,
         "残破机甲和生化实验失败品混合而成的怪物，拥有着难以想象的力量。",
         "随着最后一声轰鸣，破碎机甲终于停止了活动。它的残骸散落在地上，一些还在闪烁着微弱光芒的电子元件证明了它曾是高科技文明的产物。"},
        {4, 2, "幽影猎手", "幽影猎手", 146, 12, 14,
         "暗夜之眼能够在黑暗中悄无声息地接近猎物，利用自身特有的隐身能力发动致命一击。",
         "当幽影猎手最终倒下时，它那透明的身体开始逐渐变得可见，直至完全显形。"},
        {4, 3, "放射巨人", "放射巨人", 148, 11, 12,
         "体型巨大且散发着强烈辐射的生物出现了。",
         "它的身体在死亡后继续散发出强烈的辐射，直到数天之后才能逐渐减弱。"},
        {4, 4, "毒雾兽", "毒雾兽", 150, 12, 13,
         "在被严重污染的地区，一种名为“污染之源”的生物在不断地蔓延。",
         "那些曾经笼罩在它周围的毒雾开始消散，留下一片死寂"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " index " << c.index);
        EncounterField f;
        f.Begin();
        // The zone decides which five enemies the index chooses from, so the walker must stand in
        // it before the meeting.
        f.Stand(InZone(c.zone));
        f.Meet(c.index);
        EXPECT_EQ(f.manager.enemyRandom, c.zone);
        EXPECT_EQ(f.manager.placePointText->text(), c.title);
        EXPECT_EQ(f.manager.descriptiveText->text(), c.description);
        EXPECT_EQ(f.manager.enemyDeadText->text(), c.deathText);
        // The enemy's own label has the short name, while the battle panel's title above may be
        // longer: for the first enemy the title puts two more characters in front.
        EXPECT_EQ(f.foe.EnemyNameText->text(), c.name);
        EXPECT_EQ(f.foe.maxHp, c.maxHp);
        // A fight begins at full HP, whatever the enemy had left from before.
        EXPECT_EQ(f.foe.currentHp, c.maxHp);
        EXPECT_EQ(f.foe.attack, c.attack);
        EXPECT_EQ(f.foe.dodge, c.dodge);
        EXPECT_TRUE(f.foe.isAttack);
        // The lists hold the whole zone, entry i for enemy i.
        ASSERT_EQ(f.manager.ememyNameList.size(), 5u);
        // The lists run in parallel and one index reads them all, so an entry added to or missing
        // from a single list would give an enemy another one's text or numbers.
        for (auto* list :
             {&f.manager.placePointNameList, &f.manager.descriptiveList, &f.manager.enemyDeadList})
            EXPECT_EQ(list->size(), 5u);
        for (auto* list : {&f.manager.maxHPList, &f.manager.attackList, &f.manager.dodgeList})
            EXPECT_EQ(list->size(), 5u);
        EXPECT_EQ(f.manager.ememyNameList[c.index], c.name);
        EXPECT_EQ(f.manager.placePointNameList[c.index], c.title);
        EXPECT_EQ(f.manager.maxHPList[c.index], c.maxHp);
        EXPECT_EQ(f.manager.attackList[c.index], c.attack);
        EXPECT_EQ(f.manager.dodgeList[c.index], c.dodge);
    }
}

TEST(EncountersEnemyManager, EncounterStartsTheEnemysStrikes) {
    EncounterField f;
    f.Begin();
    f.Meet(0, 1);  // the scorpion, striking after 1 s
    EXPECT_EQ(f.foe.attackCD, 1);
    // Queued after the meeting, because draws are used up in order and the meeting has taken its
    // own by now. A roll of 99 is far above the player's dodge.
    f.Script({99});  // the player does not dodge
    // At 60 frames a second the strike after 1 s falls in the 60th frame. Through frame 59 the
    // walker keeps 15 HP; the next frame takes the scorpion's 2 and leaves 13.
    f.Frames(59);
    EXPECT_EQ(f.walker.currentHp, 15);
    f.Frames(1);
    EXPECT_EQ(f.walker.currentHp, 13);
}

TEST(EncountersEnemyManager, RollsOnceASecondWhileTheWalkerWalks) {
    EncounterField f;
    // A tap before the first frame: the walker walks from its first frame on, so the
    // check that runs at once already rolls.
    f.tw.world.input().QueuePress(f.tw.world.camera().WorldToScreenPoint({5, 1, 0}));
    // With a chance of 0 below, each check fails and uses up one number, so the draws left count
    // the checks made: three left means one check.
    f.Script({50, 50, 50, 50});
    f.Begin(0);
    EXPECT_TRUE(f.walker.isMove);
    EXPECT_EQ(f.DrawsLeft(), 3u);
    // The scene started at 0 s: the next checks are at 1 s and 2 s, frames 60 and 120.
    f.Frames(58);
    EXPECT_EQ(f.DrawsLeft(), 3u);
    f.Frames(1);
    EXPECT_EQ(f.DrawsLeft(), 2u);
    // Another 59 end at frame 119, again one short; the check at 2 s must not come early.
    f.Frames(59);
    EXPECT_EQ(f.DrawsLeft(), 2u);
    f.Frames(1);
    EXPECT_EQ(f.DrawsLeft(), 1u);
}

TEST(EncountersEnemyManager, NoRollWhileAPanelIsOpenAPlaceHoldsTheWalkerOrItStandsStill) {
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        void (*apply)(EncounterField&);
        bool rolls;
    };
    const Case cases[] = {
        {"walking, nothing open", [](EncounterField&) {}, true},
        {"battle panel", [](EncounterField& f) { f.attackPlane->SetActive(true); }, false},
        {"loot panel", [](EncounterField& f) { f.goodsPlane->SetActive(true); }, false},
        {"place's event panel", [](EncounterField& f) { f.eventPlane->SetActive(true); }, false},
        {"a place's attention", [](EncounterField& f) { f.manager.isSpecialEnemy = true; }, false},
        // Off stays off only while the idle marker is not there, as before the first fight.
        {"encounters off",
         [](EncounterField& f) {
             // With HP left at 1 the manager would take the enemy for idle and switch encounters
             // on again before the check, and the row would prove nothing.
             f.foe.currentHp = 99;
             f.manager.isEncountersEnemy = false;
         },
         false},
        {"standing still", [](EncounterField& f) { f.WalkTo(f.WalkerAt()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EncounterField f;
        f.Begin(99);
        // The walk begins after the start, so the check at 0 s finds the walker standing and rolls
        // nothing.
        f.WalkTo({10, 1, 0});
        f.Frames(30);
        ASSERT_TRUE(f.walker.isMove);
        c.apply(f);
        // Queued between the checks at 0 s and 1 s, so the latter alone can use it: roll 1 against
        // 99 meets, index 0 is the scorpion, and its strikes come every 2 s. A blocked check
        // leaves all three numbers.
        f.Script({1, 0, 2});
        f.Frames(31);  // past the check at 1 s, in frame 60
        EXPECT_EQ(f.DrawsLeft(), c.rolls ? 0u : 3u);
        EXPECT_EQ(f.manager.placePointText->text(), c.rolls ? "废土辐射蝎" : "");
    }
}

TEST(EncountersEnemyManager, EncounterLeavesTheWalkerWhereItWas) {
    EncounterField f;
    f.Begin(99);
    f.WalkTo({10, 1, 0});
    // An interval of 2.5 s keeps the scorpion from striking during the 30 frames, half a second,
    // that the fight is watched below.
    f.Script({1, 0, 2.5});
    f.Frames(60);  // the check at 1 s, in frame 60, succeeds
    ASSERT_TRUE(f.attackPlane->activeSelf());
    const host::Vec3 met = f.WalkerAt();
    EXPECT_GT(met.x, 1.9f);
    // The target is moved to where the walker stands. Were only the walking paused, the old target
    // would pull it on once the fight is over.
    EXPECT_EQ(f.walker.target, met);
    f.Frames(30);
    EXPECT_EQ(f.WalkerAt(), met);

    f.foe.currentHp = 0;
    f.Frames(1);
    ASSERT_FALSE(f.attackPlane->activeSelf());
    // The kill opened the loot panel; it is put away so that no panel remains open while the
    // walker is watched.
    f.goodsPlane->SetActive(false);
    // A standing walker rolls nothing, so this second cannot start another fight even at a chance
    // of 99.
    f.Frames(60);
    EXPECT_EQ(f.WalkerAt(), met);
    EXPECT_FALSE(f.walker.isMove);
}

// The weapon buttons of the battle panel: two with a cooldown overlay, one without.
struct ArmedField : EncounterField {
    // The order of the members matters: the buttons hang under the base's panel, and the cooldowns
    // further down are added to the buttons, so each must exist before what uses it.
    host::ui::Button& boxing = tw.world.Create<host::ui::Button>("BoxingAttack", attackPlane, "BoxingAttack");
    host::ui::Button& shotgun =
        tw.world.Create<host::ui::Button>("ShotGunAttack", attackPlane, "ShotGunAttack");
    host::ui::Button& drug = tw.world.Create<host::ui::Button>("Drug", attackPlane, "Drug");
    ButtonCooldown& boxingCooldown = boxing.AddBehaviour<ButtonCooldown>();
    ButtonCooldown& shotgunCooldown = shotgun.AddBehaviour<ButtonCooldown>();

    ArmedField() {
        boxingCooldown.maxCD = 3;
        shotgunCooldown.maxCD = 5;
        // The button without a cooldown stands in the middle, so a loop that stopped at it,
        // instead of skipping it, would leave the shotgun unset.
        manager.weaponsObjects = {&boxing, &drug, &shotgun};
    }
};

TEST(EncountersEnemyManager, FightClosesAtTheFirstUpdateAfterTheEnemyFalls) {
    ArmedField f;
    f.Begin();
    f.Meet(1);
    f.Frames(1);
    f.boxingCooldown.StartCooldown();
    f.shotgunCooldown.StartCooldown();
    // The sword's 5 takes the rat from 2 to -3. The HP is not held at 0, so the close has to look
    // for 0 or less.
    f.foe.currentHp = 2;
    f.Script({99});  // the rat does not dodge the iron sword's 5
    f.fighter.IronSwordAttack();
    ASSERT_EQ(f.foe.currentHp, -3);

    // The blow itself closes nothing; the manager notices the fallen enemy at its own next update.
    f.Frames(1);
    EXPECT_FALSE(f.attackPlane->activeSelf());
    EXPECT_EQ(f.foe.currentHp, 1);
    EXPECT_TRUE(f.manager.isEncountersEnemy);
    EXPECT_FALSE(f.walker.isAttack);
    EXPECT_TRUE(f.goodsPlane->activeSelf());
    EXPECT_FALSE(f.deadPlane->activeSelf());
    // Hiding the panel ended the enemy's strikes.
    EXPECT_EQ(f.tw.world.scheduler().routineCount(), 0u);
    // The weapons are ready at the panel's next frame.
    EXPECT_EQ(f.boxingCooldown.currentCD, 0.01f);
    EXPECT_EQ(f.shotgunCooldown.currentCD, 0.01f);
    // The cooldowns sit under the hidden panel and do not run there, so the button stays locked
    // until the panel is shown. One frame, about 0.017 s, then uses up the remaining 0.01.
    EXPECT_FALSE(f.boxing.interactable());
    f.attackPlane->SetActive(true);
    f.Frames(1);
    EXPECT_TRUE(f.boxing.interactable());
    EXPECT_TRUE(f.shotgun.interactable());
}

TEST(EncountersEnemyManager, WeaponButtonsWithoutAnOverlayAreSkipped) {
    ArmedField f;
    // One cooldown is under way and the other was never started; both come out at 0.01, so the
    // call does not look at what was there.
    f.boxingCooldown.currentCD = 2;
    f.manager.SetWeaponButtonCooldown();
    EXPECT_EQ(f.boxingCooldown.currentCD, 0.01f);
    EXPECT_EQ(f.shotgunCooldown.currentCD, 0.01f);
    EXPECT_EQ(f.drug.GetBehaviour<ButtonCooldown>(), nullptr);
}

TEST(EncountersEnemyManager, NoCloseWhileTheFightGoesOn) {
    EncounterField f;
    f.Begin();
    f.Meet(2);
    // Half a point still counts as standing; the fight closes at 0 or below, not at the idle
    // enemy's 1.
    f.foe.currentHp = 0.5f;
    // Ten frames are about 0.17 s, less than the shortest interval of 0.7 s, so no strike disturbs
    // the fight.
    f.Frames(10);
    EXPECT_TRUE(f.attackPlane->activeSelf());
    EXPECT_FALSE(f.manager.isEncountersEnemy);
    EXPECT_TRUE(f.walker.isAttack);
}

TEST(EncountersEnemyManager, LootPanelMirrorsTheFightsTitle) {
    EncounterField f;
    f.Begin();
    f.Stand(InZone(3));
    f.Meet(3);
    f.Frames(1);
    EXPECT_EQ(f.manager.goodsText->text(), "机械改造人");
    // Only the title changes, with no new meeting, so the loot panel must copy the label afresh
    // and not take the enemy's name from the roster.
    f.manager.placePointText->SetText("废弃加油站");  // a place's fight
    f.Frames(1);
    EXPECT_EQ(f.manager.goodsText->text(), "废弃加油站");
}

}  // namespace
