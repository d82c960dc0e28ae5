#include "game/Scripts/CountdownTimerCheck.h"

#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/goods.h"
#include "host/World.h"

namespace {

// --- Titles -----------------------------------------------------------------

constexpr const char* kColdHut = "寒冷小黑屋";
constexpr const char* kWarmHut = "温暖的小屋";
constexpr const char* kHotHut = "燥热的小屋";
constexpr const char* kLightFire = "点火";
constexpr const char* kAddWood = "增加木柴";

// Settlement title by population; bands are inclusive, so a fraction between two
// of them (20.5) matches none and the title it had stays.
const char* SettlementTitle(float people) {
    if (people < 10) return "静谧的森林";
    if (people >= 10 && people <= 20) return "孤寂的小屋";
    if (people >= 21 && people <= 40) return "寂静的村庄";
    if (people >= 41 && people <= 60) return "平和的小镇";
    if (people >= 61 && people <= 79) return "嘈杂的小镇";
    if (people >= 80) return "繁荣的城镇";
    return nullptr;
}

// --- Fire -------------------------------------------------------------------

constexpr const char* kWorkerRelights = "工人向火堆填了柴火，火堆有了火苗。";
constexpr const char* kFireOut = "火堆熄灭了，周围极度寒冷。";
constexpr const char* kFireBurning[] = {"火堆燃烧中。", "温度正好。"};
constexpr const char* kFireBlazing[] = {"火堆熊熊燃烧。", "小屋很热。"};
// More gatherers than this keep the fire going on their own.
constexpr float kGatherersWhoRelight = 3;

// --- The stranger's story ---------------------------------------------------

constexpr int kStoryEnd = 7;
constexpr int kTradingPostStep = 6;
constexpr const char* kStory0 = "<color=#FFEE66>一个衣衫褴褛的陌生女人跌撞进门，摔倒在墙角。";
constexpr const char* kStory1 = "<color=#FFEE66>陌生人冻得发抖并且言语不清，不知所云。";
constexpr const char* kStory2 = "<color=#FFEE66>陌生人缩在墙角并不再发抖，呼吸也平静下来，她说她叫苏禾。";
constexpr const char* kStory3 = "<color=#FFEE66>苏禾围坐在火堆旁，她说她会帮忙建造建筑或者制造物件工具。";
constexpr const char* kStory4Cart = "<color=#FFEE66>苏禾说她能制作运输木头的小推车。";
constexpr const char* kStory4Trap = "<color=#FFEE66>苏禾说她能制作可以捕获猎物的陷阱。";
constexpr const char* kStory5 = "<color=#FFEE66>苏禾说建造木屋的话就会有更多人加入我们。";
constexpr const char* kStory6 =
    "<color=#FFEE66>苏禾说如果能取得村庄东北方向的铁矿控制权，村庄会更加安全，但在此之前我们需要购买罗盘。";

// --- Arrivals ---------------------------------------------------------------

constexpr int kArrivalWaitMin = 20, kArrivalWaitEnd = 35;  // whole seconds, end excluded

// Groups by free places d, from the largest: a group of `fewest` or more, always
// leaving the last free place empty unless d is exactly `fewest`.
struct ArrivalGroup {
    float fromFreePlaces;
    int fewest;
    const char* message;
};
constexpr ArrivalGroup kArrivalGroups[] = {
    {24, 24, "一大队人马扶老携幼进驻了村庄，带来了挑战与希望。"},
    {12, 12, "一小队人雨夜赶到这里，为村庄添加了些许人气。"},
    {5, 5, "一小队人互相搀扶着来到这里，个个瘦骨嶙峋。"},
    {0, 1, "几个人深夜来到这里，搬进了屋子。"},
};

// --- Random events ----------------------------------------------------------

constexpr int kEventWaitMin = 100, kEventWaitEnd = 180;  // whole seconds, end excluded
constexpr int kEventKinds = 18;
constexpr int kSpecialPickEvery = 3;
constexpr int kTraveller = 0;
constexpr int kAlienGirl = 14;

struct EventText {
    const char* title;
    const char* description;
    const char* firstChoice;
    const char* secondChoice;
};
constexpr EventText kEvents[] = {
    {"路过的旅人", "一个路过的老旅人要求提供一间豪华的住房和提供无微不至的奢华服务。", "当然可以",
     "这是个骗子"},
    {"巨大脚印", "村外有巨大的脚印延伸至森林深处，我们是否应该去调查?", "开启调查", "这太危险了"},
    {"奇怪的声音", "地下室经常传来窸窸窣窣的声音。", "调查", "不用管它"},
    {"野狼接近", "最近有村民在夜里听到野狼的嚎叫声，感觉它们非常接近村庄。", "准备防御", "临时撤离"},
    {"神秘植物", "在村后的森林里，你发现了一种从未见过的巨大扭曲植物。", "进行研究", "烧毁"},
    {"孩童失踪", "村庄中的一个小孩没有返回家中。", "组织搜索", "等待"},
    {"不明疾病传播", "村里开始流行一种不明原因的疾病，多人病倒。", "进行治疗", "静观其变"},
    {"外地商人来访", "一位外地商人来到村中，希望进行贸易。", "听取介绍", "拒绝接触"},
    {"小河污染", "你发现村边的小河水质变得异常浑浊，有污染迹象。", "组织解决", "暂时观望"},
    {"神秘的陌生人", "一个神秘的陌生人出现在村子里，行为举止异常，引起了村民们的注意。", "主动接近",
     "直接驱离"},
    {"古老的文物", "在村子附近的田野里发现了一些奇怪的器物，似乎是古代文明的遗物。", "开启研究", "直接拆解"},
    {"难民涌入", "一群来自东南方向的难民因为生存环境恶劣而涌入村子，寻求庇护。", "给予庇护", "拒绝接纳"},
    {"遗迹", "一支探险队深入废土，发现了一个古老的遗迹，据说隐藏着重要的秘密和宝藏。", "探索", "暂时搁置"},
    {"宝藏猎人", "两个宝藏猎人寻求资金支持，需要2000瓶盖，用作探险，他们承诺会有更多回报。", "进行投资",
     "都是骗子"},
};
constexpr int kDistinctEvents = sizeof(kEvents) / sizeof(kEvents[0]);
constexpr EventText kGirlEvent = {"异形少女",
                                  "守卫们抓住了一个小偷，有证据证明近期的所有食物失窃事件都是她干的，而且还是"
                                  "个异形怪物，守卫们提议将其处死。",
                                  "原谅她", "直接处死"};
// Id 14 once the girl has been met, and ids 15 to 17.
constexpr EventText kPantryNoises = {"窸窸窣窣", "储藏食物的储物间传来窸窸窣窣的响声。", "调查", "不予理会"};

void SetText(host::ui::Text* label, const char* text) {
    if (label) label->SetText(text);
}

bool Shown(const host::Object* o) {
    return o && o->activeSelf();
}

}  // namespace

void CountdownTimerCheck::Start() {
    if (isStart) StartRoutines();
}

void CountdownTimerCheck::FixedUpdate() {
    if (slectButtonClick && slectButtonClick->fireCount >= 1 && !isStart) {
        StartRoutines();
        isStart = true;
    }
    RefreshTitles();
}

void CountdownTimerCheck::RefreshTitles() {
    if (slectButtonClick) {
        const int fire = slectButtonClick->fireCount;
        if (fire == 0) {
            SetText(houseButtonText, kColdHut);
            SetText(fireButtonText, kLightFire);
        } else if (fire >= 1 && fire <= 10) {
            SetText(houseButtonText, fire <= 5 ? kWarmHut : kHotHut);
            SetText(fireButtonText, kAddWood);
        }
    }
    if (goods) {
        if (const char* title = SettlementTitle(goods->peopleNumber)) SetText(hamletsButtonText, title);
    }
}

void CountdownTimerCheck::StartRoutines() {
    StartCoroutine(FireCooling());
    StartCoroutine(Stranger());
    StartCoroutine(Arrivals());
    StartCoroutine(RandomEvents());
}

void CountdownTimerCheck::Say(const char* text) {
    if (slectButtonClick) slectButtonClick->Say(text);
}

host::Routine CountdownTimerCheck::FireCooling() {
    co_await host::Wait(fireTime);
    for (;;) {
        CoolFire();
        co_await host::Wait(fireTime);
    }
}

void CountdownTimerCheck::CoolFire() {
    if (!slectButtonClick) return;
    int& fire = slectButtonClick->fireCount;
    if (fire >= 1) --fire;
    if (fire == 0 && goods && goods->woodPeopleNumber > kGatherersWhoRelight) {
        Say(kWorkerRelights);
        fire = 1;
    }
    if (fire == 0) {
        Say(kFireOut);
    } else if (fire >= 1 && fire <= 4) {
        Say(kFireBurning[world().random().Range(0, 2)]);
    } else if (fire >= 6 && fire <= 9) {
        Say(kFireBlazing[world().random().Range(0, 2)]);
    }
}

host::Routine CountdownTimerCheck::Stranger() {
    while (PeopEventCount < kStoryEnd) {
        co_await host::Wait(eventTime);
        StrangerStep();
    }
}

void CountdownTimerCheck::StrangerStep() {
    switch (PeopEventCount) {
        case 0:
            Say(kStory0);
            break;
        case 1:
            Say(kStory1);
            if (unlock) unlock->woodUnlock();
            break;
        case 2:
            Say(kStory2);
            break;
        case 3:
            Say(kStory3);
            break;
        case 4:
            Say(kStory4Cart);
            Say(kStory4Trap);
            if (unlock) unlock->trapUnlock();
            break;
        case 5:
            Say(kStory5);
            if (unlock) unlock->houseUnlock();
            break;
        case kTradingPostStep:
            // She speaks of the mine only once there is somewhere to buy a compass.
            if (!goods || goods->tradeStack <= 0) return;
            Say(kStory6);
            if (unlock) unlock->houseUnlock();
            break;
        default:
            return;
    }
    ++PeopEventCount;
}

host::Routine CountdownTimerCheck::Arrivals() {
    for (;;) {
        freePlaces_ = goods ? goods->peopleMaxNumber - goods->peopleNumber : 0;
        co_await host::Wait(world().random().Range(kArrivalWaitMin, kArrivalWaitEnd));
        if (goods && goods->frameHouse > 0) Arrive(freePlaces_);
    }
}

void CountdownTimerCheck::Arrive(float freePlaces) {
    if (freePlaces <= 0) return;
    for (const ArrivalGroup& group : kArrivalGroups) {
        if (freePlaces < group.fromFreePlaces) continue;
        const int arrivals = world().random().Range(group.fewest, static_cast<int>(freePlaces));
        goods->peopleNumber += static_cast<float>(arrivals);
        Say(group.message);
        return;
    }
}

host::Routine CountdownTimerCheck::RandomEvents() {
    for (;;) {
        co_await host::Wait(world().random().Range(kEventWaitMin, kEventWaitEnd));
        if (MayRaiseEvent()) RaiseEvent();
    }
}

bool CountdownTimerCheck::MayRaiseEvent() const {
    // An unanswered event or a fight in progress holds back the next event.
    return !Shown(eventObj) && !Shown(attackObj) && goods && goods->frameHouse > 0;
}

void CountdownTimerCheck::RaiseEvent() {
    if (eventObj) eventObj->SetActive(true);

    ++eventNumber;
    if (eventNumber >= kSpecialPickEvery) {
        eventNumber = 0;
        eventId = world().random().Range(0, 2) == 0 ? kTraveller : kAlienGirl;
    } else {
        eventId = world().random().Range(0, kEventKinds);
    }

    const EventText* text = &kPantryNoises;
    if (eventId == kAlienGirl) {
        if (eventId14 == 0) text = &kGirlEvent;
        ++eventId14;
    } else if (eventId >= 0 && eventId < kDistinctEvents) {
        text = &kEvents[eventId];
    }
    SetText(eventPlaneText, text->title);
    SetText(eventDescriptiveText, text->description);
    SetText(eventButton01Text, text->firstChoice);
    SetText(eventButton02Text, text->secondChoice);
}
