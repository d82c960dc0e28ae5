#pragma once
// The enemies of random encounters: five for each of the four distance zones,
// stronger the farther from home. An encounter copies its zone's five into the
// encounter manager's roster lists and picks one of them.
#include <array>

namespace roster {

struct Enemy {
    const char* name;         // in the battle panel's name label
    const char* title;        // the encounter's title
    const char* description;  // what the player sees coming
    const char* deathText;    // what is left of it
    float maxHp;
    float attack;  // damage of one hit
    float dodge;   // a strike misses when this is greater than a roll of 0 to 99
};

inline constexpr int kZones = 4;
inline constexpr int kEnemiesPerZone = 5;
using Zone = std::array<Enemy, kEnemiesPerZone>;

// clang-format off
inline constexpr std::array<Zone, kZones> kRoster{{
    // Zone 1: the ruins around home.
    {{
        {.name = "辐射蝎", .title = "废土辐射蝎",
         .description = "一只由辐射变异产生的巨蝎在废墟中缓缓爬行，向你挥动着有毒的螯",
         .deathText = "怪物倒在地上，腿抽搐了两下，随后静止。",
         .maxHp = 16, .attack = 2, .dodge = 10},
        {.name = "狂犬鼠", .title = "核爆狂犬鼠",
         .description = "一只眼睛闪着绿光的巨大老鼠，在核污染的废墟上狂奔而来",
         .deathText = "怪物身体颤抖了两下，最终一动不动",
         .maxHp = 14, .attack = 2, .dodge = 12},
        {.name = "突变蚁", .title = "荒地突变蚁",
         .description = "一群体型如小型狗大小的突变蚂蚁从地面下涌出，向你迅速逼近",
         .deathText = "怪物化为地上的一滩液体，冒了几下气泡，终于平静下来",
         .maxHp = 16, .attack = 2, .dodge = 14},
        {.name = "掠夺者", .title = "废土掠夺者",
         .description = "一群穿着破烂衣物的废土掠夺者突然从废墟中跳出，挥舞着手中的武器",
         .deathText = "掠夺者倒在地上，他的身体抽搐了几下，随后静止不动",
         .maxHp = 18, .attack = 3, .dodge = 12},
        {.name = "变异蝙蝠", .title = "变异蝙蝠",
         .description = "一群被辐射变异的蝙蝠在空中盘旋，发出刺耳的尖叫，向你俯冲。",
         .deathText = "变异蝙蝠群中的一些蝙蝠被击落，它们落在地上，不再动弹。",
         .maxHp = 20, .attack = 4, .dodge = 11},
    }},
    // Zone 2.
    {{
        {.name = "酸液怪", .title = "化工酸液怪",
         .description = "一坨散发着刺鼻气味的绿色酸液怪物在化学工厂的废墟中慢慢移动，试图接近你",
         .deathText = "怪物从内部沸腾并溶解，倒在地上，溶解了。",
         .maxHp = 58, .attack = 5, .dodge = 12},
        {.name = "辐射僵尸", .title = "辐射僵尸",
         .description = "一个穿着破烂防护服的僵尸在背景的辐射雾中向你蹒跚行走",
         .deathText = "怪物在挣扎了几下，随后像断电的机器一样停止了行动",
         .maxHp = 60, .attack = 4, .dodge = 13},
        {.name = "电磁鬼", .title = "磁场电磁鬼",
         .description = "一种由废弃电子设备产生的隐形幽灵，在充满电磁干扰的区域中使你的设备失灵",
         .deathText = "怪物开始崩解，消散在空气中",
         .maxHp = 62, .attack = 4, .dodge = 15},
        {.name = "劫匪", .title = "废土劫匪",
         .description = "一位手持铁管、身穿破旧皮革的匪徒在废土上伏击旅者，向你索取瓶盖",
         .deathText = "劫匪挣扎了两下，不再动弹。",
         .maxHp = 64, .attack = 4, .dodge = 13},
        {.name = "变异猎人", .title = "变异猎人",
         .description = "一名被辐射变异的猎人，他的身体异常强壮，双眼闪烁着凶狠的目光，手持一把巨大的弓箭向你射来。",
         .deathText = "变异猎人在倒地时，他的身体剧烈地抽搐了几下，随后慢慢松弛下来，最终静止不动。",
         .maxHp = 66, .attack = 6, .dodge = 12},
    }},
    // Zone 3.
    {{
        {.name = "毒气鸟", .title = "毒气死鸟",
         .description = "一只嘴巴滴落着毒液的死鸟在毒气弥漫的地区重新活动起来，向你发动攻击",
         .deathText = "怪物开始崩解，消散在空气中",
         .maxHp = 90, .attack = 7, .dodge = 12},
        {.name = "熔渣怪", .title = "熔渣怪",
         .description = "一坨由炉渣和化学废料混合而成的怪物在冶炼厂附近形成，向你喷射高温熔渣",
         .deathText = "怪物倒在地上，冒了几下烟，随后冷却。",
         .maxHp = 90, .attack = 8, .dodge = 13},
        {.name = "孤狼机甲", .title = "孤狼机甲",
         .description = "一架被遗忘的轻型侦察机甲在荒芜之地中突然启动，向你开火",
         .deathText = "这个怪物机甲在冒出一阵电火花后，电力耗尽，停止了动作。",
         .maxHp = 92, .attack = 9, .dodge = 14},
        {.name = "机械改造人", .title = "机械改造人",
         .description = "一个被机械改造的人类，他的身体大部分被替换成了金属部件，双眼闪烁着红光，向你挥动着锋利的机械爪。",
         .deathText = "机械改造人在倒地时，他的机械部件发出“咔嚓”声，随后停止了移动。他的双眼渐渐熄灭，仿佛在最后时刻失去了所有的动力。",
         .maxHp = 94, .attack = 8, .dodge = 15},
        {.name = "机械蜘蛛", .title = "机械蜘蛛",
         .description = "一只被改装成战斗机器的巨型蜘蛛，它的眼睛闪烁着红光，向你喷射出致命的激光。",
         .deathText = "机械蜘蛛的外壳被击穿，发出“咔嚓”声，随后停止了移动。",
         .maxHp = 96, .attack = 9, .dodge = 13},
    }},
    // Zone 4: the far wastes.
    {{
        {.name = "沙漠巨蝎", .title = "沙漠巨蝎",
         .description = "毒棘之王悄然出现。它庞大的身躯能够轻易地遮蔽太阳，其尖锐的螯足如同钢铁一般坚硬。",
         .deathText = "当“毒棘之王”终于倒下时，整个沙漠似乎都为之颤抖，只留下几根巨大的螯足露出地面。",
         .maxHp = 142, .attack = 10, .dodge = 12},
        {.name = "破碎机甲", .title = "破碎机甲",
         .description = "残破机甲和生化实验失败品混合而成的怪物，拥有着难以想象的力量。",
         .deathText = "随着最后一声轰鸣，破碎机甲终于停止了活动。它的残骸散落在地上，一些还在闪烁着微弱光芒的电子元件证明了它曾是高科技文明的产物。",
         .maxHp = 144, .attack = 11, .dodge = 12},
        {.name = "幽影猎手", .title = "幽影猎手",
         .description = "暗夜之眼能够在黑暗中悄无声息地接近猎物，利用自身特有的隐身能力发动致命一击。",
         .deathText = "当幽影猎手最终倒下时，它那透明的身体开始逐渐变得可见，直至完全显形。",
         .maxHp = 146, .attack = 12, .dodge = 14},
        {.name = "放射巨人", .title = "放射巨人",
         .description = "体型巨大且散发着强烈辐射的生物出现了。",
         .deathText = "它的身体在死亡后继续散发出强烈的辐射，直到数天之后才能逐渐减弱。",
         .maxHp = 148, .attack = 11, .dodge = 12},
        {.name = "毒雾兽", .title = "毒雾兽",
         .description = "在被严重污染的地区，一种名为“污染之源”的生物在不断地蔓延。",
         .deathText = "那些曾经笼罩在它周围的毒雾开始消散，留下一片死寂",
         .maxHp = 150, .attack = 12, .dodge = 13},
    }},
}};
// clang-format on

// The five enemies of a zone, 1 to 4.
constexpr const Zone& OfZone(int zone) {
    return kRoster[zone - 1];
}

}  // namespace roster
