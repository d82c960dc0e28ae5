#pragma once
// The village's random events, each written once: what it says when it is raised,
// what its two choices lead to, and the map place it reveals. The village clock
// raises events from this table and the event panel's handler answers them from it.
#include <iterator>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/VillageCosts.h"
#include "game/Scripts/goods.h"

namespace village {

// Ids the rules name. 0 to 13 are one event each; 14 is the alien girl the first
// time it is raised and the pantry noises after that; 15 to 17 are the pantry noises.
enum VillageEventId : int {
    kTraveller = 0,
    kFootprints = 1,
    kStrangeNoises = 2,
    kWolves = 3,
    kPlant = 4,
    kMissingChild = 5,
    kPlague = 6,
    kMerchant = 7,
    kRiver = 8,
    kMysteriousStranger = 9,
    kRelic = 10,
    kRefugees = 11,
    kRuins = 12,
    kTreasureHunters = 13,
    kAlienGirl = 14,
    kPantryNoise = 15,
    kLastPantryNoise = 17,
};
inline constexpr int kEventIds = kLastPantryNoise + 1;  // a raised id is drawn from 0 to 17

// Every choice rolls 0 to 9; where the roll decides nothing, any roll is lucky.
inline constexpr int kRollEnd = 10;
inline constexpr int kAnyRoll = kRollEnd - 1;

// A stock an outcome changes through the store's adder, which writes its label at once.
struct StockAdd {
    Adder adder = nullptr;
    float amount = 0;
};

// A stock an outcome takes from: all that is there, never leaving a debt.
struct StockLoss {
    Stock stock = nullptr;
    float amount = 0;
};

// What an answered event shows: the description, the close button's label and a
// line for the message log (none when null). The title becomes the event's own
// again, unless the outcome keeps whatever the panel showed. The stock changes are
// the outcome's own; a rule that weighs more than the roll does the rest.
struct EventOutcome {
    const char* description = nullptr;
    const char* closeLabel = nullptr;
    const char* log = nullptr;
    bool keepsTitle = false;
    StockAdd add{};
    StockLoss loss{};
};

// The places on the expedition map that events reveal.
enum class MapPlace { None, map01, map02, map03 };

struct VillageEvent {
    int id;
    // As raised: the panel's title and description, and the two choices' labels.
    const char* title;
    const char* description;
    const char* firstChoice;
    const char* secondChoice;
    // The first choice. Where the roll decides, one up to `luckyUpTo` goes the
    // village's way; an event with one outcome has only `lucky`.
    int luckyUpTo = kAnyRoll;
    EventOutcome lucky{};
    EventOutcome unlucky{};
    // The village cannot pay what the lucky outcome asks for.
    EventOutcome unpaid{};
    // What the event would give is had already: its place is known, every lesson taught.
    EventOutcome already{};
    MapPlace reveals = MapPlace::None;
    // The second choice; an event without its description only closes the panel.
    EventOutcome second{};
};

// --- What the events' own rules weigh ----------------------------------------

// The traveller's fee for a lesson, and his lessons in the order he teaches them.
inline constexpr float kLessonBacon = 100, kLessonWood = 700;
struct Lesson {
    float Belongings::*skill;
    const char* log;
};
inline constexpr Lesson kLessons[] = {
    {&Belongings::zhenCe, "<color=#FF0000>看得更远了"},
    {&Belongings::shanBi, "<color=#FF0000>更不容易受到敌人攻击"},
    {&Belongings::huangYeDaShi, "<color=#FF0000>探险时消耗的水变得更少"},
    {&Belongings::shengCun, "<color=#FF0000>探险时消耗的食物变得更少"},
};

// Wolves kill some villagers, then some workers, then more villagers.
inline constexpr float kWolvesFirstDead = 6, kWolvesWorkersDead = 6, kWolvesLaterDead = 12;
// The cure takes this much medicine; without it this many die.
inline constexpr float kPlagueMedicine = 4, kPlagueDead = 24;
inline constexpr float kRefugeesFeast = 150;  // cured meat
inline constexpr float kTreasureHuntersStake = 2000;
inline constexpr float kChildLeftAloneLeaving = 12;
inline constexpr float kRiverWorkersPoisoned = 2, kRiverDead = 12;

// --- The events ----------------------------------------------------------------

inline constexpr EventOutcome kPantryRaided = {.description = "声音消失了，有一些食物散落在地上。",
                                               .closeLabel = "可恶",
                                               .log = "<color=#FF0000>损失了一些食物",
                                               .loss = {&goods::meatNumber, 40}};

// One row for each of the ids 0 to 14, then the pantry noises, which stand for
// ids 15 to 17 and for every raising of 14 after the first.
inline constexpr VillageEvent kVillageEvents[] = {
    {.id = kTraveller,
     .title = "路过的旅人",
     .description = "一个路过的老旅人要求提供一间豪华的住房和提供无微不至的奢华服务。",
     .firstChoice = "当然可以",
     .secondChoice = "这是个骗子",
     .luckyUpTo = 5,
     // The log line is the lesson's own.
     .lucky = {.description = "老人很开心，决定教授你一项技能", .closeLabel = "太好了！！"},
     .unlucky = {.description = "老头吃完后，一溜烟跑了", .closeLabel = "可恶的骗子"},
     .unpaid = {.description = "我们没有足够的资源。",
                .closeLabel = "不可能",
                .log = "<color=#FF0000>需要熏肉100个，木头700个",
                .keepsTitle = true},
     .already = {.description = "老人说已经没有什么东西可交了。",
                 .closeLabel = "好吧",
                 .log = "<color=#FF0000>已经没有可教的了"}},
    {.id = kFootprints,
     .title = "巨大脚印",
     .description = "村外有巨大的脚印延伸至森林深处，我们是否应该去调查?",
     .firstChoice = "开启调查",
     .secondChoice = "这太危险了",
     .luckyUpTo = 4,
     .lucky = {.description = "脚印消失在森林深处，只找到了一个小护身符",
               .closeLabel = "好吧",
               .log = "<color=#FFEE66>获得1个小护身符",
               .add = {&goods::amuletNumberAdd, 1}},
     .unlucky = {.description = "脚印消失在森林深处，失去了脚印的踪迹", .closeLabel = "好吧"}},
    {.id = kStrangeNoises,
     .title = "奇怪的声音",
     .description = "地下室经常传来窸窸窣窣的声音。",
     .firstChoice = "调查",
     .secondChoice = "不用管它",
     .luckyUpTo = 4,
     .lucky = {.description = "声音没了，只留下一些细小的鳞片",
               .closeLabel = "知道了",
               .log = "<color=#FFEE66>获得40个鳞片",
               .add = {&goods::scaleNumberAdd, 40}},
     .unlucky = {.description = "声音消失了，什么都没发现", .closeLabel = "知道了"}},
    {.id = kWolves,
     .title = "野狼接近",
     .description = "最近有村民在夜里听到野狼的嚎叫声，感觉它们非常接近村庄。",
     .firstChoice = "准备防御",
     .secondChoice = "临时撤离",
     .lucky = {.description = "我们以几个人的生命为代价，成功击退了野狼", .closeLabel = "办好葬礼"}},
    {.id = kPlant,
     .title = "神秘植物",
     .description = "在村后的森林里，你发现了一种从未见过的巨大扭曲植物。",
     .firstChoice = "进行研究",
     .secondChoice = "烧毁",
     .luckyUpTo = 5,
     .lucky = {.description = "经过研究，我们把这株植物做成了药剂。",
               .closeLabel = "不错的收获",
               .log = "<color=#FFEE66>获得4个药剂",
               .add = {&goods::drugNumberAdd, 4}},
     .unlucky = {.description = "经过研究，这个植物完全没有任何价值。", .closeLabel = "好吧"}},
    {.id = kMissingChild,
     .title = "孩童失踪",
     .description = "村庄中的一个小孩没有返回家中。",
     .firstChoice = "组织搜索",
     .secondChoice = "等待",
     .lucky = {.description = "我们在一个山洞里找到了这个儿童，听说山洞里面还有些物资",
               .closeLabel = "记录位置"},
     .already = {.description = "我们在原来的山洞里找到了这个儿童", .closeLabel = "又四处乱跑"},
     .reveals = MapPlace::map01,
     .second = {.description = "你的冷漠让很多人失望，他们离开了这里", .closeLabel = "好吧"}},
    {.id = kPlague,
     .title = "不明疾病传播",
     .description = "村里开始流行一种不明原因的疾病，多人病倒。",
     .firstChoice = "进行治疗",
     .secondChoice = "静观其变",
     .lucky = {.description = "村民获得了治疗，瘟疫被消灭了。",
               .closeLabel = "我们胜利了",
               .add = {&goods::drugNumberAdd, -kPlagueMedicine}},
     .unpaid = {.description = "我们没有足够的药物，人都死光了。",
                .closeLabel = "太可怕了",
                .log = "<color=#FF0000>药品不足",
                .keepsTitle = true},
     .second = {.description = "瘟疫在村庄肆虐，哭泣与哀嚎回荡在村庄上空，久久不散。",
                .closeLabel = "真是灾难"}},
    {.id = kMerchant,
     .title = "外地商人来访",
     .description = "一位外地商人来到村中，希望进行贸易。",
     .firstChoice = "听取介绍",
     .secondChoice = "拒绝接触",
     .luckyUpTo = 6,
     .lucky = {.description = "生意非常顺利，我们获得了很多瓶盖。",
               .closeLabel = "非常不错",
               .log = "<color=#FFEE66>获得3000个瓶盖",
               .add = {&goods::currencyNumberAdd, 3000}},
     .unlucky = {.description = "那些商人就是骗子，他们拿了我们的货物跑了。",
                 .closeLabel = "可恶",
                 .log = "<color=#FF0000>我们损失了一些毛皮",
                 .loss = {&goods::furNumber, 500}}},
    {.id = kRiver,
     .title = "小河污染",
     .description = "你发现村边的小河水质变得异常浑浊，有污染迹象。",
     .firstChoice = "组织解决",
     .secondChoice = "暂时观望",
     .lucky = {.description = "我们处理了源头的污染物，如果置之不理恐怕会引发集体中毒。",
               .closeLabel = "很危险啊"},
     .second = {.description = "村民们饮用过这里的水后中毒了，死掉了一些人。", .closeLabel = "唉"}},
    {.id = kMysteriousStranger,
     .title = "神秘的陌生人",
     .description = "一个神秘的陌生人出现在村子里，行为举止异常，引起了村民们的注意。",
     .firstChoice = "主动接近",
     .secondChoice = "直接驱离",
     .lucky = {.description = "这个人不断念叨着什么我们的女王、核心、之类的奇怪话，晃晃荡荡的走了。",
               .closeLabel = "奇怪"}},
    {.id = kRelic,
     .title = "古老的文物",
     .description = "在村子附近的田野里发现了一些奇怪的器物，似乎是古代文明的遗物。",
     .firstChoice = "开启研究",
     .secondChoice = "直接拆解",
     .lucky = {.description = "这个长方形器物发出一阵蓝色的光，是一幅地图，标注着一个坐标。",
               .closeLabel = "记录坐标"},
     .already = {.description = "这个长方形器物标注着一个我们已经知道的坐标。", .closeLabel = "好吧"},
     .reveals = MapPlace::map02,
     .second = {.description = "获得了一些合金。",
                .closeLabel = "废物利用",
                .log = "<color=#FFEE66>获得500个合金",
                .add = {&goods::alloyNumberAdd, 500}}},
    {.id = kRefugees,
     .title = "难民涌入",
     .description = "一群来自东南方向的难民因为生存环境恶劣而涌入村子，寻求庇护。",
     .firstChoice = "给予庇护",
     .secondChoice = "拒绝接纳",
     .luckyUpTo = 7,
     .lucky = {.description = "难民们大吃一顿后，献上了一把砍刀，随后带领这群人走了。",
               .closeLabel = "心疼熏肉",
               .log = "<color=#FF0000>获得砍刀1把",
               .add = {&goods::chopperNumberAdd, 1}},
     .unlucky = {.description = "难民们掠夺了一部分鲜肉，随后带领这群人走了。",
                 .closeLabel = "真没良心",
                 .loss = {&goods::meatNumber, 100}},
     .unpaid = {.description = "我们资源不够，只能给难民一部分鲜肉，随后这群人走了。",
                .closeLabel = "直接赶走",
                .log = "<color=#FF0000>资源不够，需要熏肉150个",
                .keepsTitle = true,
                .loss = {&goods::meatNumber, 50}}},
    {.id = kRuins,
     .title = "遗迹",
     .description = "一支探险队深入废土，发现了一个古老的遗迹，据说隐藏着重要的秘密和宝藏。",
     .firstChoice = "探索",
     .secondChoice = "暂时搁置",
     .lucky = {.description = "深入探索后发现遗迹深处被一道钢铁大门堵住，无法继续探索。",
               .closeLabel = "记录地点"},
     .already = {.description = "这是一个我们已经知道的地方。", .closeLabel = "好吧"},
     .reveals = MapPlace::map03},
    {.id = kTreasureHunters,
     .title = "宝藏猎人",
     .description = "两个宝藏猎人寻求资金支持，需要2000瓶盖，用作探险，他们承诺会有更多回报。",
     .firstChoice = "进行投资",
     .secondChoice = "都是骗子",
     .luckyUpTo = 6,
     .lucky = {.description = "两个宝藏猎人回来了，带来了一些瓶盖作为报答。",
               .closeLabel = "真不错",
               .log = "<color=#FFEE66>获得5000个瓶盖",
               .add = {&goods::currencyNumberAdd, 5000}},
     .unlucky = {.description = "两个宝藏猎人再也没回来，投资失败了。", .closeLabel = "唉。。。"},
     .unpaid = {.description = "我们没有足够的瓶盖。",
                .closeLabel = "真没钱啊",
                .log = "<color=#FF0000>需要2000瓶盖",
                .keepsTitle = true}},
    {.id = kAlienGirl,
     .title = "异形少女",
     .description = "守卫们抓住了一个小偷，有证据证明近期的所有食物失窃事件都是她干的，而且还是个异形怪物，"
                    "守卫们提议将其处死。",
     .firstChoice = "原谅她",
     .secondChoice = "直接处死",
     .lucky = {.description = "少女很感谢您的宽宏大量，表示愿意做牛做马跟随左右。", .closeLabel = "也行吧"},
     .second = {.description = "我们从异形少女的胸腔里取出一个球形发光的物体。",
                .closeLabel = "奇怪",
                .log = "<color=#FFEE66>获得1个核心"}},
    {.id = kPantryNoise,
     .title = "窸窸窣窣",
     .description = "储藏食物的储物间传来窸窸窣窣的响声。",
     .firstChoice = "调查",
     .secondChoice = "不予理会",
     .lucky = kPantryRaided,
     .second = kPantryRaided},
};

// The event raised as `id`, given how many times 14 has been raised so far
// (counting this one); null for an id that no event has.
constexpr const VillageEvent* FindVillageEvent(int id, int timesFourteen) {
    if (id < 0 || id > kLastPantryNoise) return nullptr;
    if (id > kAlienGirl || (id == kAlienGirl && timesFourteen != 1)) return &kVillageEvents[kPantryNoise];
    return &kVillageEvents[id];
}

constexpr bool RowsFollowTheirIds() {
    for (int row = 0; row < static_cast<int>(std::size(kVillageEvents)); ++row)
        if (kVillageEvents[row].id != row) return false;
    return std::size(kVillageEvents) == kPantryNoise + 1;
}
static_assert(RowsFollowTheirIds(), "FindVillageEvent picks a row by its id");

}  // namespace village
