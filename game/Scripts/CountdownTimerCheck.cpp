#include "game/Scripts/CountdownTimerCheck.h"

#include <algorithm>

#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/VillageEvents.h"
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

// The largest float below 2^31. Twenty huts leave at most 82 free places; a hut
// count from a doctored save must not overflow the draw's int bound.
constexpr float kMostFreePlaces = 2147483520.0f;

// --- Random events ----------------------------------------------------------

constexpr int kEventWaitMin = 100, kEventWaitEnd = 180;  // whole seconds, end excluded
constexpr int kSpecialPickEvery = 3;

}  // namespace

void CountdownTimerCheck::Start() {
    if (isStart) StartRoutines();
}

void CountdownTimerCheck::FixedUpdate() {
    if (slectButtonClick->fireCount >= 1 && !isStart) {
        StartRoutines();
        isStart = true;
    }
    RefreshTitles();
}

void CountdownTimerCheck::RefreshTitles() {
    const int fire = slectButtonClick->fireCount;
    if (fire == 0) {
        houseButtonText->SetText(kColdHut);
        fireButtonText->SetText(kLightFire);
    } else if (fire >= 1 && fire <= 10) {
        houseButtonText->SetText(fire <= 5 ? kWarmHut : kHotHut);
        fireButtonText->SetText(kAddWood);
    }
    if (const char* title = SettlementTitle(goods->peopleNumber)) hamletsButtonText->SetText(title);
}

void CountdownTimerCheck::StartRoutines() {
    StartCoroutine(FireCooling());
    StartCoroutine(Stranger());
    StartCoroutine(Arrivals());
    StartCoroutine(RandomEvents());
}

void CountdownTimerCheck::Say(const char* text) {
    slectButtonClick->Say(text);
}

host::Routine CountdownTimerCheck::FireCooling() {
    co_await host::Wait(fireTime);
    for (;;) {
        CoolFire();
        co_await host::Wait(fireTime);
    }
}

void CountdownTimerCheck::CoolFire() {
    int& fire = slectButtonClick->fireCount;
    if (fire >= 1) --fire;
    if (fire == 0 && goods->woodPeopleNumber > kGatherersWhoRelight) {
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
            if (goods->tradeStack <= 0) return;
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
        freePlaces_ = goods->peopleMaxNumber - goods->peopleNumber;
        co_await host::Wait(world().random().Range(kArrivalWaitMin, kArrivalWaitEnd));
        if (goods->frameHouse > 0) Arrive(freePlaces_);
    }
}

void CountdownTimerCheck::Arrive(float freePlaces) {
    if (!(freePlaces > 0)) return;  // also a count that is not a number
    freePlaces = std::min(freePlaces, kMostFreePlaces);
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
    // An unanswered event or a fight in progress holds back the next event. A
    // village without fights has no battle panel to wait for.
    const bool fighting = attackObj && attackObj->activeSelf();
    return !eventObj->activeSelf() && !fighting && goods->frameHouse > 0;
}

void CountdownTimerCheck::RaiseEvent() {
    eventObj->SetActive(true);

    ++eventNumber;
    if (eventNumber >= kSpecialPickEvery) {
        eventNumber = 0;
        eventId = world().random().Range(0, 2) == 0 ? village::kTraveller : village::kAlienGirl;
    } else {
        eventId = world().random().Range(0, village::kEventIds);
    }
    if (eventId == village::kAlienGirl) ++eventId14;

    const village::VillageEvent& event = *village::FindVillageEvent(eventId, eventId14);
    eventPlaneText->SetText(event.title);
    eventDescriptiveText->SetText(event.description);
    eventButton01Text->SetText(event.firstChoice);
    eventButton02Text->SetText(event.secondChoice);
}
