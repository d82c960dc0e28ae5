#include "game/Scripts/SlectEventButtonClick.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/goods.h"
#include "host/World.h"

// What an answered event shows: a null title keeps the one the event was raised
// with, a null log line writes nothing.
struct EventOutcome {
    const char* title;
    const char* description;
    const char* closeLabel;
    const char* log;
};

namespace {

constexpr int kRollEnd = 10;  // rolls are 0 to 9

enum EventId {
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
    kLastPantryNoise = 17,
};

// --- The traveller ----------------------------------------------------------

constexpr const char* kTravellerTitle = "路过的旅人";
constexpr float kLessonBacon = 100, kLessonWood = 700;
constexpr EventOutcome kTravellerRanOff = {kTravellerTitle, "老头吃完后，一溜烟跑了", "可恶的骗子", nullptr};
constexpr EventOutcome kLessonTooDear = {nullptr, "我们没有足够的资源。", "不可能",
                                         "<color=#FF0000>需要熏肉100个，木头700个"};
constexpr EventOutcome kNothingLeftToTeach = {kTravellerTitle, "老人说已经没有什么东西可交了。", "好吧",
                                              "<color=#FF0000>已经没有可教的了"};
constexpr const char* kLessonTaught = "老人很开心，决定教授你一项技能";
constexpr const char* kLessonTaughtClose = "太好了！！";

// He teaches one skill per accepted lesson, in this order.
struct Lesson {
    float Belongings::*skill;
    const char* log;
};
const Lesson kLessons[] = {
    {&Belongings::zhenCe, "<color=#FF0000>看得更远了"},
    {&Belongings::shanBi, "<color=#FF0000>更不容易受到敌人攻击"},
    {&Belongings::huangYeDaShi, "<color=#FF0000>探险时消耗的水变得更少"},
    {&Belongings::shengCun, "<color=#FF0000>探险时消耗的食物变得更少"},
};

// --- Other first choices ----------------------------------------------------

constexpr EventOutcome kFootprintsLost = {"巨大脚印", "脚印消失在森林深处，失去了脚印的踪迹", "好吧",
                                          nullptr};
constexpr EventOutcome kFootprintsAmulet = {"巨大脚印", "脚印消失在森林深处，只找到了一个小护身符", "好吧",
                                            "<color=#FFEE66>获得1个小护身符"};
constexpr EventOutcome kNoisesNothing = {"奇怪的声音", "声音消失了，什么都没发现", "知道了", nullptr};
constexpr EventOutcome kNoisesScales = {"奇怪的声音", "声音没了，只留下一些细小的鳞片", "知道了",
                                        "<color=#FFEE66>获得40个鳞片"};
constexpr EventOutcome kWolvesRepelled = {"野狼接近", "我们以几个人的生命为代价，成功击退了野狼", "办好葬礼",
                                          nullptr};
constexpr EventOutcome kPlantWorthless = {"神秘植物", "经过研究，这个植物完全没有任何价值。", "好吧",
                                          nullptr};
constexpr EventOutcome kPlantMedicine = {"神秘植物", "经过研究，我们把这株植物做成了药剂。", "不错的收获",
                                         "<color=#FFEE66>获得4个药剂"};
constexpr EventOutcome kChildInKnownCave = {"孩童失踪", "我们在原来的山洞里找到了这个儿童", "又四处乱跑",
                                            nullptr};
constexpr EventOutcome kChildInNewCave = {
    "孩童失踪", "我们在一个山洞里找到了这个儿童，听说山洞里面还有些物资", "记录位置", nullptr};
constexpr EventOutcome kPlagueCured = {"不明疾病传播", "村民获得了治疗，瘟疫被消灭了。", "我们胜利了",
                                       nullptr};
constexpr EventOutcome kPlagueNoMedicine = {nullptr, "我们没有足够的药物，人都死光了。", "太可怕了",
                                            "<color=#FF0000>药品不足"};
constexpr EventOutcome kMerchantHonest = {"外地商人来访", "生意非常顺利，我们获得了很多瓶盖。", "非常不错",
                                          "<color=#FFEE66>获得3000个瓶盖"};
constexpr EventOutcome kMerchantSwindler = {"外地商人来访", "那些商人就是骗子，他们拿了我们的货物跑了。",
                                            "可恶", "<color=#FF0000>我们损失了一些毛皮"};
constexpr EventOutcome kRiverCleaned = {
    "小河污染", "我们处理了源头的污染物，如果置之不理恐怕会引发集体中毒。", "很危险啊", nullptr};
constexpr EventOutcome kStrangerMuttering = {
    "神秘的陌生人", "这个人不断念叨着什么我们的女王、核心、之类的奇怪话，晃晃荡荡的走了。", "奇怪", nullptr};
constexpr EventOutcome kRelicKnown = {"古老的文物", "这个长方形器物标注着一个我们已经知道的坐标。", "好吧",
                                      nullptr};
constexpr EventOutcome kRelicMap = {
    "古老的文物", "这个长方形器物发出一阵蓝色的光，是一幅地图，标注着一个坐标。", "记录坐标", nullptr};
constexpr EventOutcome kRefugeesFeast = {"难民涌入", "难民们大吃一顿后，献上了一把砍刀，随后带领这群人走了。",
                                         "心疼熏肉", "<color=#FF0000>获得砍刀1把"};
constexpr EventOutcome kRefugeesFreshMeat = {nullptr, "我们资源不够，只能给难民一部分鲜肉，随后这群人走了。",
                                             "直接赶走", "<color=#FF0000>资源不够，需要熏肉150个"};
constexpr EventOutcome kRefugeesLoot = {"难民涌入", "难民们掠夺了一部分鲜肉，随后带领这群人走了。",
                                        "真没良心", nullptr};
constexpr EventOutcome kRuinsKnown = {"遗迹", "这是一个我们已经知道的地方。", "好吧", nullptr};
constexpr EventOutcome kRuinsGate = {"遗迹", "深入探索后发现遗迹深处被一道钢铁大门堵住，无法继续探索。",
                                     "记录地点", nullptr};
constexpr EventOutcome kHuntersReturn = {"宝藏猎人", "两个宝藏猎人回来了，带来了一些瓶盖作为报答。", "真不错",
                                         "<color=#FFEE66>获得5000个瓶盖"};
constexpr EventOutcome kHuntersLost = {"宝藏猎人", "两个宝藏猎人再也没回来，投资失败了。", "唉。。。",
                                       nullptr};
constexpr EventOutcome kHuntersUnpaid = {nullptr, "我们没有足够的瓶盖。", "真没钱啊",
                                         "<color=#FF0000>需要2000瓶盖"};
constexpr EventOutcome kGirlForgiven = {"异形少女", "少女很感谢您的宽宏大量，表示愿意做牛做马跟随左右。",
                                        "也行吧", nullptr};
constexpr EventOutcome kPantryRaided = {"窸窸窣窣", "声音消失了，有一些食物散落在地上。", "可恶",
                                        "<color=#FF0000>损失了一些食物"};

// --- Second choices ---------------------------------------------------------

constexpr EventOutcome kChildAbandoned = {"孩童失踪", "你的冷漠让很多人失望，他们离开了这里", "好吧",
                                          nullptr};
constexpr EventOutcome kPlagueRages = {"不明疾病传播", "瘟疫在村庄肆虐，哭泣与哀嚎回荡在村庄上空，久久不散。",
                                       "真是灾难", nullptr};
constexpr EventOutcome kRiverPoisons = {"小河污染", "村民们饮用过这里的水后中毒了，死掉了一些人。", "唉",
                                        nullptr};
constexpr EventOutcome kRelicSalvaged = {"古老的文物", "获得了一些合金。", "废物利用",
                                         "<color=#FFEE66>获得500个合金"};
constexpr EventOutcome kGirlExecuted = {"异形少女", "我们从异形少女的胸腔里取出一个球形发光的物体。", "奇怪",
                                        "<color=#FFEE66>获得1个核心"};

// The ten job counts of the store.
constexpr float goods::*kJobs[] = {
    &goods::woodPeopleNumber,    &goods::baconPeopleNumber,      &goods::minerPeopleNumber,
    &goods::hunterPeopleNumber,  &goods::blacksmithPeopleNumber, &goods::steelPeopleNumber,
    &goods::leatherPeopleNumber, &goods::trapPeopleNumber,       &goods::ordnancePeopleNumber,
    &goods::sulfurPeopleNumber,
};

// Event losses take what is there and never leave a debt.
void Lose(float& quantity, float amount) {
    quantity = quantity >= amount ? quantity - amount : 0;
}

// Deaths among the workers come from the gatherers if there are enough of them,
// else from the hunters, else from no job in particular.
void LoseWorkers(goods& store, float amount) {
    if (store.woodPeopleNumber >= amount) {
        store.woodPeopleNumber -= amount;
    } else if (store.hunterPeopleNumber >= amount) {
        store.hunterPeopleNumber -= amount;
    }
}

void SetShown(host::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Shown(const host::Object* o) {
    return o && o->activeSelf();
}

}  // namespace

void SlectEventButtonClick::ClickEventButton01() {
    SetShown(eventButton02Obj, false);
    SetShown(eventButton03Obj, true);
    SetShown(eventButton01Obj, false);
    random = world().random().Range(0, kRollEnd);
    if (countdownTimerCheck) ResolveFirstChoice(countdownTimerCheck->eventId);
}

void SlectEventButtonClick::ClickEventButton02() {
    SetShown(eventButton01Obj, false);
    SetShown(eventButton02Obj, false);
    SetShown(eventButton03Obj, true);
    random = world().random().Range(0, kRollEnd);
    if (!countdownTimerCheck || !ResolveSecondChoice(countdownTimerCheck->eventId)) CloseEventPlane();
}

void SlectEventButtonClick::CloseEventPlane() {
    SetShown(eventButton01Obj, true);
    SetShown(eventButton02Obj, true);
    SetShown(eventButton03Obj, false);
    if (countdownTimerCheck) SetShown(countdownTimerCheck->eventObj, false);
}

void SlectEventButtonClick::ResolveFirstChoice(int id) {
    if (!goods) return;
    switch (id) {
        case kTraveller:
            Traveller();
            break;
        case kFootprints:
            if (random >= 5) {
                Answer(kFootprintsLost);
            } else {
                goods->amuletNumberAdd(1);
                Answer(kFootprintsAmulet);
            }
            break;
        case kStrangeNoises:
            if (random >= 5) {
                Answer(kNoisesNothing);
            } else {
                goods->scaleNumberAdd(40);
                Answer(kNoisesScales);
            }
            break;
        case kWolves:
            Wolves();
            break;
        case kPlant:
            if (random >= 6) {
                Answer(kPlantWorthless);
            } else {
                goods->drugNumberAdd(4);
                Answer(kPlantMedicine);
            }
            break;
        case kMissingChild:
            if (Shown(map01)) {
                Answer(kChildInKnownCave);
            } else {
                SetShown(map01, true);
                Answer(kChildInNewCave);
            }
            break;
        case kPlague:
            Plague();
            break;
        case kMerchant:
            if (random <= 6) {
                goods->currencyNumberAdd(3000);
                Answer(kMerchantHonest);
            } else {
                Lose(goods->furNumber, 500);
                Answer(kMerchantSwindler);
            }
            break;
        case kRiver:
            Answer(kRiverCleaned);
            break;
        case kMysteriousStranger:
            Answer(kStrangerMuttering);
            break;
        case kRelic:
            if (Shown(map02)) {
                Answer(kRelicKnown);
            } else {
                SetShown(map02, true);
                Answer(kRelicMap);
            }
            break;
        case kRefugees:
            Refugees();
            break;
        case kRuins:
            if (Shown(map03)) {
                Answer(kRuinsKnown);
            } else {
                SetShown(map03, true);
                Answer(kRuinsGate);
            }
            break;
        case kTreasureHunters:
            TreasureHunters();
            break;
        default:
            if (id == kAlienGirl && countdownTimerCheck->eventId14 == 1) {
                if (belongings) belongings->littleGirl = 1;
                Answer(kGirlForgiven);
            } else if (IsPantryNoise(id)) {
                PantryNoises();
            }
            break;
    }
}

bool SlectEventButtonClick::ResolveSecondChoice(int id) {
    if (!goods) return false;
    switch (id) {
        case kMissingChild:
            ChildLeftAlone();
            return true;
        case kPlague:
            PlagueIgnored();
            return true;
        case kRiver:
            RiverIgnored();
            return true;
        case kRelic:
            goods->alloyNumberAdd(500);
            Answer(kRelicSalvaged);
            return true;
        default:
            if (id == kAlienGirl && countdownTimerCheck->eventId14 == 1) {
                if (belongings) belongings->dataCoreBelongings += 1;
                Answer(kGirlExecuted);
                return true;
            }
            if (IsPantryNoise(id)) {
                PantryNoises();
                return true;
            }
            return false;
    }
}

bool SlectEventButtonClick::IsPantryNoise(int id) const {
    return (id == kAlienGirl && countdownTimerCheck->eventId14 != 1) ||
           (id > kAlienGirl && id <= kLastPantryNoise);
}

void SlectEventButtonClick::Answer(const EventOutcome& outcome) {
    if (outcome.title && eventPlaneText) eventPlaneText->SetText(outcome.title);
    if (eventDescriptiveText) eventDescriptiveText->SetText(outcome.description);
    if (eventButton03Text) eventButton03Text->SetText(outcome.closeLabel);
    if (outcome.log) Say(outcome.log);
}

void SlectEventButtonClick::Say(const char* text) {
    if (slectButtonClick) slectButtonClick->Say(text);
}

void SlectEventButtonClick::Traveller() {
    if (random >= 6) {
        Answer(kTravellerRanOff);
        return;
    }
    const Lesson* next = nullptr;
    for (const Lesson& lesson : kLessons) {
        if (!belongings || belongings->*lesson.skill <= 0) {
            next = &lesson;
            break;
        }
    }
    // Once he has taught everything he still eats, but asks nothing for it.
    if (!next) {
        Answer(kNothingLeftToTeach);
        return;
    }
    if (goods->baconNumber < kLessonBacon || goods->woodNumber < kLessonWood) {
        Answer(kLessonTooDear);
        return;
    }
    goods->baconNumber -= kLessonBacon;
    goods->woodNumber -= kLessonWood;
    if (belongings) belongings->*next->skill = 1;
    Answer({kTravellerTitle, kLessonTaught, kLessonTaughtClose, next->log});
}

void SlectEventButtonClick::Wolves() {
    Lose(goods->peopleNumber, 6);
    LoseWorkers(*goods, 6);
    Lose(goods->peopleNumber, 12);
    Answer(kWolvesRepelled);
}

void SlectEventButtonClick::Plague() {
    if (goods->drugNumber >= 4) {
        goods->drugNumberAdd(-4);
        Answer(kPlagueCured);
        return;
    }
    for (float goods::*job : kJobs) goods->*job = 0;
    Lose(goods->peopleNumber, 24);
    Answer(kPlagueNoMedicine);
}

void SlectEventButtonClick::Refugees() {
    if (random >= 8) {
        Lose(goods->meatNumber, 100);
        Answer(kRefugeesLoot);
    } else if (goods->baconNumber >= 150) {
        goods->baconNumber -= 150;
        goods->chopperNumberAdd(1);
        Answer(kRefugeesFeast);
    } else {
        Lose(goods->meatNumber, 50);
        Answer(kRefugeesFreshMeat);
    }
}

void SlectEventButtonClick::TreasureHunters() {
    if (goods->currencyNumber < 2000) {
        Answer(kHuntersUnpaid);
        return;
    }
    goods->currencyNumberAdd(-2000);
    if (random <= 6) {
        goods->currencyNumberAdd(5000);
        Answer(kHuntersReturn);
    } else {
        Answer(kHuntersLost);
    }
}

void SlectEventButtonClick::PantryNoises() {
    Lose(goods->meatNumber, 40);
    Answer(kPantryRaided);
}

void SlectEventButtonClick::ChildLeftAlone() {
    LoseWorkers(*goods, 12);
    Lose(goods->peopleNumber, 12);
    Answer(kChildAbandoned);
}

void SlectEventButtonClick::PlagueIgnored() {
    for (float goods::*job : kJobs) goods->*job = 0;
    goods->peopleNumber = 0;
    Answer(kPlagueRages);
}

void SlectEventButtonClick::RiverIgnored() {
    for (float goods::*job : kJobs) {
        if (goods->*job > 2) goods->*job -= 2;
    }
    Lose(goods->peopleNumber, 12);
    Answer(kRiverPoisons);
}
