// The bot's forecast of a fight: time to bring the enemy down, the damage taken on
// an ordinary day, and whether HP and supplies see it through.
#include <gtest/gtest.h>

#include "tools/bot/Forecast.h"

namespace {

bot::Kit BareHands(float hp) {
    bot::Kit kit;
    kit.hp = kit.maxHp = hp;
    kit.damagePerSecond = 4;  // bare hands: 2 every half second
    return kit;
}

TEST(Forecast, TimeFollowsTheEnemysDodgeAndDamageFollowsTheWalkersDodge) {
    bot::Kit kit = BareHands(15);
    bot::Outlook plain = bot::Foresee(kit, {.hp = 16, .attack = 2, .dodge = 0});
    EXPECT_FLOAT_EQ(plain.seconds, 4);
    // 2 per strike, a strike every 1.6 s on an ordinary day, 10 % of them dodged.
    EXPECT_NEAR(plain.damage, 4 * 2 * 0.9f / 1.6f, 1e-4);

    bot::Outlook dodgy = bot::Foresee(kit, {.hp = 16, .attack = 2, .dodge = 20});
    EXPECT_FLOAT_EQ(dodgy.seconds, 5);

    kit.dodge = 20;
    EXPECT_LT(bot::Foresee(kit, {.hp = 16, .attack = 2, .dodge = 0}).damage, plain.damage);
}

TEST(Forecast, NoWeaponThatLandsMeansNoWin) {
    bot::Kit kit = BareHands(1000);
    kit.damagePerSecond = 0;
    EXPECT_FALSE(bot::Survives(kit, {.hp = 1, .attack = 1, .dodge = 0}, 100, 100));
    kit.damagePerSecond = 4;
    EXPECT_FALSE(bot::Survives(kit, {.hp = 1, .attack = 1, .dodge = 100}, 100, 100));
}

TEST(Forecast, SuppliesCountOnlyAsFarAsTheFightLeavesTimeToUseThem) {
    bot::Kit kit = BareHands(15);
    // A long fight that bare HP cannot take: 60 HP at 4 a second is 15 s, about 84 damage.
    bot::Foe brute{.hp = 60, .attack = 10, .dodge = 0};
    EXPECT_FALSE(bot::Survives(kit, brute, 0, 0));
    EXPECT_TRUE(bot::Survives(kit, brute, 0, 4));
    // Fifty portions of cured meat do not help more than the fight has seconds for.
    EXPECT_FALSE(bot::Survives(kit, brute, 50, 0));
}

TEST(Forecast, ALassoSparesTheStrikesOfOneLongWaitInAFightThatOutlastsIt) {
    bot::Kit kit = BareHands(15);
    const struct {
        float foeHp;
        float spared;  // strikes the lasso's 8-s wait keeps off
    } cases[] = {
        {16, 0},                  // over in 4 s, before the long wait could matter
        {60, (8 - 1.6f) / 1.6f},  // 15 s: one wait of 8 s in place of one of 1.6 s
    };
    for (const auto& c : cases) {
        bot::Foe foe{.hp = c.foeHp, .attack = 5, .dodge = 0};
        kit.lassos = 0;
        const float without = bot::Foresee(kit, foe).damage;
        kit.lassos = 2;
        EXPECT_NEAR(without - bot::Foresee(kit, foe).damage, c.spared * 5 * 0.9f, 1e-3) << c.foeHp;
    }
}

TEST(Forecast, AFightLostIsWorthAnotherTryOnlyBetterArmed) {
    bot::Kit then = BareHands(100);
    then.drugs = 10;
    then.lassos = 2;
    const struct {
        const char* change;
        void (*apply)(bot::Kit&);
        bool better;
    } cases[] = {
        {"the same kit", [](bot::Kit&) {}, false},
        {"HP left over from the walk, not more of it", [](bot::Kit& k) { k.hp = 60; }, false},
        {"more cured meat", [](bot::Kit& k) { k.bacon += 20; }, false},
        {"weaker all round", [](bot::Kit& k) { k.maxHp -= 10, k.damagePerSecond -= 1, k.drugs -= 2; }, false},
        {"more HP", [](bot::Kit& k) { k.maxHp += 30; }, true},
        {"harder strikes", [](bot::Kit& k) { k.damagePerSecond += 3; }, true},
        {"more medicine", [](bot::Kit& k) { k.drugs += 1; }, true},
        {"a better dodge", [](bot::Kit& k) { k.dodge = 15; }, true},
        {"another lasso", [](bot::Kit& k) { k.lassos += 1; }, true},
    };
    for (const auto& c : cases) {
        bot::Kit now = then;
        c.apply(now);
        EXPECT_EQ(bot::BetterArmed(now, then), c.better) << c.change;
    }
}

TEST(Forecast, ZonesAndTheirStrongestEnemies) {
    const struct {
        float distance;
        int zone;
    } zones[] = {{0, 1}, {4.99f, 1}, {5, 2}, {9.99f, 2}, {10, 3}, {15, 4}, {28, 4}};
    for (const auto& z : zones) EXPECT_EQ(bot::ZoneAt(z.distance), z.zone) << z.distance;
    bot::Foe first = bot::WorstOfZone(1), last = bot::WorstOfZone(4);
    EXPECT_FLOAT_EQ(first.hp, 20);
    EXPECT_FLOAT_EQ(first.attack, 4);
    EXPECT_FLOAT_EQ(last.hp, 150);
    EXPECT_FLOAT_EQ(last.attack, 12);
}

}  // namespace
