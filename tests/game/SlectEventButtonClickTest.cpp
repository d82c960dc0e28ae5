/*
 * Checks what answering an event does to the panel's texts and buttons, the stocks, the rucksack,
 * the map places and the message log. A fixture wires the handler to a store, a rucksack, a clock
 * and a log, then stands in for the clock by raising an event by id, scripts the random draw and
 * clicks a choice. What should follow is written as an Outcome, and one function compares panel
 * and village with it. Raising must come before choosing, since it sets the event id and moves the
 * mark from which messages are counted. Table rows get a fresh fixture each, while the lesson and
 * map tests keep one because their later answers depend on earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/SlectEventButtonClick.h"
#include "game/Scripts/goods.h"
#include "tests/game/Labelled.h"

namespace {

using Lines = std::vector<std::string>;

// Raise writes these three texts into the labels. No expected answer contains them, so finding one
// after a click proves the handler left that label alone, and a label it should have written
// cannot pass by still holding an earlier answer.
constexpr const char* kRaisedTitle = "(raised title)";
constexpr const char* kRaisedDescription = "(raised description)";
constexpr const char* kRaisedClose = "(close)";

// Names a store field by pointer to member, so one list type serves twice: Preset writes the
// values into the store and ExpectOutcome later compares the store with them.
struct Stock {
    float goods::*field;
    float value;
};
// The rucksack's counterpart, used for expectations only. A test that starts with something in the
// rucksack sets the field directly, because Preset takes store fields alone.
struct Carried {
    float Belongings::*field;
    float value;
};

// The jobs that Village sets together. A job missing from this list would be neither preset nor
// checked in the plague and river rows.
const std::vector<float goods::*> kJobs = {
    &goods::woodPeopleNumber,    &goods::baconPeopleNumber,      &goods::minerPeopleNumber,
    &goods::hunterPeopleNumber,  &goods::blacksmithPeopleNumber, &goods::steelPeopleNumber,
    &goods::leatherPeopleNumber, &goods::trapPeopleNumber,       &goods::ordnancePeopleNumber,
    &goods::sulfurPeopleNumber,
};

// Lists the population first and then every job at the same number. The two are independent:
// Village(40, 2) gives 40 people and ten jobs of 2, which add up to 20.
std::vector<Stock> Village(float people, float everyJob) {
    std::vector<Stock> out = {{&goods::peopleNumber, people}};
    for (auto job : kJobs) out.push_back({job, everyJob});
    return out;
}

// `stocks` with one field set to another value.
std::vector<Stock> With(std::vector<Stock> stocks, float goods::*field, float value) {
    // Only entries already in the list are changed, and a field that is not there is passed over
    // without notice. The drug count, which Village does not list, therefore has to be appended
    // with push_back.
    for (Stock& s : stocks)
        if (s.field == field) s.value = value;
    // The list came in by value, so the caller's own list keeps its numbers and calls can be
    // nested, as for the river rows.
    return stocks;
}

// The event panel with its handler, over a store, a rucksack, the clock's event
// fields and the message log. The store and the others sit on a hidden object:
// here they are plain data.
struct EventPanel {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // ones below create their objects inside this world.
    TestWorld tw;
    host::Object* data = tw.Group("data");
    ::goods& store = data->AddBehaviour<::goods>();
    Belongings& rucksack = data->AddBehaviour<Belongings>();
    SlectButtonClick& fire = data->AddBehaviour<SlectButtonClick>();
    CountdownTimerCheck& clock = data->AddBehaviour<CountdownTimerCheck>();
    host::ui::ScrollLog& log = tw.world.Create<host::ui::ScrollLog>("ChatPanel", &tw.root, "ChatPanel");
    ChatPanel& chat = log.AddBehaviour<ChatPanel>();
    host::Object* panel = tw.Group("eventPlane", true);
    SlectEventButtonClick& handler = panel->AddBehaviour<SlectEventButtonClick>();
    host::Object* choice1 = tw.Group("eventButton01", true);
    host::Object* choice2 = tw.Group("eventButton02", true);
    // Starts hidden while the two choices start shown, which is the state of a panel still waiting
    // for an answer.
    host::Object* closeButton = tw.Group("eventButton03", false);
    std::size_t before = 0;

    // Every reference is set before StartScene, the last step, so that whatever runs at the start
    // finds its partners in place. A new reference the handler needs at that point belongs above
    // that call.
    EventPanel() {
        chat.leftBubbleTemplate = chat.scrollRect = chat.scrollbar = chat.content = &log;
        GiveLabels(tw, store);
        fire.chatPanel = &chat;
        clock.eventObj = panel;
        handler.countdownTimerCheck = &clock;
        handler.eventPlaneText = tw.Label("eventPlaneText");
        handler.eventDescriptiveText = tw.Label("eventDescriptiveText");
        handler.eventButton03Text = tw.Label("eventButton03Text");
        handler.eventButton01Obj = choice1;
        handler.eventButton02Obj = choice2;
        handler.eventButton03Obj = closeButton;
        handler.map01 = tw.Group("map01");
        handler.map02 = tw.Group("map02");
        handler.map03 = tw.Group("map03");
        handler.goods = &store;
        handler.slectButtonClick = &fire;
        handler.belongings = &rucksack;
        tw.world.StartScene();
    }

    // As the clock leaves the panel when it raises event `id`.
    void Raise(int id, int timesFourteen = 0) {
        // Stands in for the clock, whose own timing plays no part here: the id and the count for
        // event 14 are simply written into its fields.
        clock.eventId = id;
        clock.eventId14 = timesFourteen;
        panel->SetActive(true);
        choice1->SetActive(true);
        choice2->SetActive(true);
        closeButton->SetActive(false);
        // The texts are reset on each raise because some tests raise several events on one panel,
        // and the answer to the previous one would otherwise still be on the labels.
        handler.eventPlaneText->SetText(kRaisedTitle);
        handler.eventDescriptiveText->SetText(kRaisedDescription);
        handler.eventButton03Text->SetText(kRaisedClose);
        // Moves the mark to the end of the log, so Messages returns only what this event's answer
        // writes, not what earlier events or the scene start wrote.
        before = log.added();
    }
    // Fixes the draw before clicking, so the roll that picks the outcome is known. Raise must have
    // run first, or the click answers whatever id the clock held before.
    void Choose1(int roll) {
        tw.world.random().Script({static_cast<double>(roll)});
        handler.ClickEventButton01();
    }
    void Choose2() {
        // The second choice draws a number too, so one is scripted even though its expected
        // outcomes are listed without a roll.
        tw.world.random().Script({0});
        handler.ClickEventButton02();
    }
    Lines Messages() const {
        Lines out;
        // The log counts all lines ever added but keeps only the latest, so a line's place in
        // bubbles() is its running number less the dropped ones. With the mark at 3, 5 dropped and
        // 8 added, the loop runs from 5 to 7 and reads places 0 to 2.
        for (std::size_t i = std::max(before, log.dropped()); i < log.added(); ++i)
            out.push_back(log.bubbles()[i - log.dropped()].text);
        return out;
    }
    // Writes the listed fields and leaves the rest as they are, so on a panel in use a second
    // preset adds to what earlier answers left behind.
    void Preset(const std::vector<Stock>& stocks) {
        for (const Stock& s : stocks) store.*s.field = s.value;
    }
};

// What an answered panel must show and what the village must hold afterwards.
struct Outcome {
    const char* title;  // null: the raised title stays
    const char* description;
    const char* close;
    const char* log;  // null: nothing written
    // Only the listed fields are compared. A stock that must stay untouched has to be listed with
    // its old value, and an empty list checks nothing.
    std::vector<Stock> stocks;
    std::vector<Carried> carried;
};

// Uses the non-fatal checks, so one run reports every difference of a row, each tagged with the
// given place. Amounts are compared exactly, which works because they are whole numbers small
// enough for a float to hold without rounding.
void ExpectOutcome(const EventPanel& p, const Outcome& o, const std::string& where) {
    EXPECT_EQ(p.handler.eventPlaneText->text(), o.title ? o.title : kRaisedTitle) << where;
    EXPECT_EQ(p.handler.eventDescriptiveText->text(), o.description) << where;
    EXPECT_EQ(p.handler.eventButton03Text->text(), o.close) << where;
    // Compares the whole list of messages, so a line written twice fails, and so does any line at
    // all where none is expected.
    EXPECT_EQ(p.Messages(), o.log ? Lines{o.log} : Lines{}) << where;
    for (const Stock& s : o.stocks) EXPECT_EQ(p.store.*s.field, s.value) << where;
    for (const Carried& c : o.carried) EXPECT_EQ(p.rucksack.*c.field, c.value) << where;
}

constexpr float goods::*kBacon = &goods::baconNumber;
constexpr float goods::*kWood = &goods::woodNumber;
constexpr float goods::*kMeat = &goods::meatNumber;
constexpr float goods::*kPeople = &goods::peopleNumber;
constexpr float goods::*kCurrency = &goods::currencyNumber;

}  // namespace

// Runs the first choice on one fresh village per row, covering the rolls on both sides of a
// turning point and the stocks just at or just below a price.
TEST(SlectEventButtonClick, FirstChoiceResolvesEveryOutcome) {
    struct Case {
        // The count matters for event 14: the rows expect the girl when it is 1 and the pantry
        // loss when it is 2. Event 17 ends in the pantry loss even with a count of 1.
        int id, timesFourteen, roll;
        std::vector<Stock> preset;
        Outcome expected;
    };
    const char* traveller = "路过的旅人";
    const char* tooDear = "<color=#FF0000>需要熏肉100个，木头700个";
    // Shared by events 14 to 17. The loss is 40 meat and stops at zero: 41 leaves 1, 100 leaves 60
    // and 30 leaves 0.
    const char* pantry = "声音消失了，有一些食物散落在地上。";
    const char* lostFood = "<color=#FF0000>损失了一些食物";
    // Without enough drugs the plague takes 24 people and stops at zero, so 40 become 16 and 20
    // become 0. The jobs, at 2 and 1 in these rows, end at 0.
    std::vector<Stock> plagueAfter40 = Village(16, 0);
    std::vector<Stock> plagueAfter20 = Village(0, 0);
    // The 3 drugs are expected back in full: the cure takes 4, and a supply that falls short is
    // not used up.
    plagueAfter40.push_back({&goods::drugNumber, 3});
    std::vector<Stock> plague40 = Village(40, 2);
    plague40.push_back({&goods::drugNumber, 3});

    // Neighbouring rolls mark where an outcome turns. The traveller teaches on 5 and cheats on 6,
    // the footprints and the noise give something on 4 and nothing on 5, and the merchants pay
    // 3000 caps on 6 but on 7 take up to 500 furs, so 600 become 100 and 200 become 0. Prices are
    // tested at the edge: 700 wood pays for the lesson and 699 does not, and 150 smoked meat feeds
    // the refugees while 149 sends them off with up to 100 fresh meat.
    const Case cases[] = {
        {0,
         0,
         6,
         {{kBacon, 100}, {kWood, 700}},
         {traveller,
          "老头吃完后，一溜烟跑了",
          "可恶的骗子",
          nullptr,
          {{kBacon, 100}, {kWood, 700}},
          {{&Belongings::zhenCe, 0}}}},
        {0,
         0,
         5,
         {{kBacon, 100}, {kWood, 700}},
         {traveller,
          "老人很开心，决定教授你一项技能",
          "太好了！！",
          "<color=#FF0000>看得更远了",
          {{kBacon, 0}, {kWood, 0}},
          {{&Belongings::zhenCe, 1}}}},
        {0,
         0,
         0,
         {{kBacon, 100}, {kWood, 699}},
         {nullptr,
          "我们没有足够的资源。",
          "不可能",
          tooDear,
          {{kBacon, 100}, {kWood, 699}},
          {{&Belongings::zhenCe, 0}}}},
        {0,
         0,
         5,
         {{kBacon, 99}, {kWood, 700}},
         {nullptr, "我们没有足够的资源。", "不可能", tooDear, {{kBacon, 99}, {kWood, 700}}, {}}},
        {1,
         0,
         5,
         {},
         {"巨大脚印",
          "脚印消失在森林深处，失去了脚印的踪迹",
          "好吧",
          nullptr,
          {{&goods::amuletNumber, 0}},
          {}}},
        {1,
         0,
         4,
         {},
         {"巨大脚印",
          "脚印消失在森林深处，只找到了一个小护身符",
          "好吧",
          "<color=#FFEE66>获得1个小护身符",
          {{&goods::amuletNumber, 1}},
          {}}},
        {2,
         0,
         5,
         {},
         {"奇怪的声音", "声音消失了，什么都没发现", "知道了", nullptr, {{&goods::scaleNumber, 0}}, {}}},
        {2,
         0,
         4,
         {{&goods::scaleNumber, 5}},
         {"奇怪的声音",
          "声音没了，只留下一些细小的鳞片",
          "知道了",
          "<color=#FFEE66>获得40个鳞片",
          {{&goods::scaleNumber, 45}},
          {}}},
        {3,
         0,
         9,
         {{kPeople, 30}, {&goods::woodPeopleNumber, 10}},
         {"野狼接近",
          "我们以几个人的生命为代价，成功击退了野狼",
          "办好葬礼",
          nullptr,
          {{kPeople, 12}, {&goods::woodPeopleNumber, 4}},
          {}}},
        {4,
         0,
         6,
         {},
         {"神秘植物",
          "经过研究，这个植物完全没有任何价值。",
          "好吧",
          nullptr,
          {{&goods::drugNumber, 0}},
          {}}},
        {4,
         0,
         5,
         {},
         {"神秘植物",
          "经过研究，我们把这株植物做成了药剂。",
          "不错的收获",
          "<color=#FFEE66>获得4个药剂",
          {{&goods::drugNumber, 4}},
          {}}},
        {6,
         0,
         0,
         {{&goods::drugNumber, 4}, {kPeople, 40}},
         {"不明疾病传播",
          "村民获得了治疗，瘟疫被消灭了。",
          "我们胜利了",
          nullptr,
          {{&goods::drugNumber, 0}, {kPeople, 40}},
          {}}},
        {6,
         0,
         0,
         plague40,
         {nullptr,
          "我们没有足够的药物，人都死光了。",
          "太可怕了",
          "<color=#FF0000>药品不足",
          plagueAfter40,
          {}}},
        {6,
         0,
         0,
         Village(20, 1),
         {nullptr,
          "我们没有足够的药物，人都死光了。",
          "太可怕了",
          "<color=#FF0000>药品不足",
          plagueAfter20,
          {}}},
        {7,
         0,
         6,
         {{kCurrency, 10}},
         {"外地商人来访",
          "生意非常顺利，我们获得了很多瓶盖。",
          "非常不错",
          "<color=#FFEE66>获得3000个瓶盖",
          {{kCurrency, 3010}},
          {}}},
        {7,
         0,
         7,
         {{&goods::furNumber, 600}},
         {"外地商人来访",
          "那些商人就是骗子，他们拿了我们的货物跑了。",
          "可恶",
          "<color=#FF0000>我们损失了一些毛皮",
          {{&goods::furNumber, 100}},
          {}}},
        {7,
         0,
         9,
         {{&goods::furNumber, 200}},
         {"外地商人来访",
          "那些商人就是骗子，他们拿了我们的货物跑了。",
          "可恶",
          "<color=#FF0000>我们损失了一些毛皮",
          {{&goods::furNumber, 0}},
          {}}},
        {8,
         0,
         3,
         {{kPeople, 20}},
         {"小河污染",
          "我们处理了源头的污染物，如果置之不理恐怕会引发集体中毒。",
          "很危险啊",
          nullptr,
          {{kPeople, 20}},
          {}}},
        {9,
         0,
         3,
         {},
         {"神秘的陌生人",
          "这个人不断念叨着什么我们的女王、核心、之类的奇怪话，晃晃荡荡的走了。",
          "奇怪",
          nullptr,
          {},
          {}}},
        {11,
         0,
         7,
         {{kBacon, 150}},
         {"难民涌入",
          "难民们大吃一顿后，献上了一把砍刀，随后带领这群人走了。",
          "心疼熏肉",
          "<color=#FF0000>获得砍刀1把",
          {{kBacon, 0}, {&goods::chopper, 1}},
          {}}},
        {11,
         0,
         0,
         {{kBacon, 149}, {kMeat, 30}},
         {nullptr,
          "我们资源不够，只能给难民一部分鲜肉，随后这群人走了。",
          "直接赶走",
          "<color=#FF0000>资源不够，需要熏肉150个",
          {{kBacon, 149}, {kMeat, 0}, {&goods::chopper, 0}},
          {}}},
        {11,
         0,
         8,
         {{kBacon, 500}, {kMeat, 150}},
         {"难民涌入",
          "难民们掠夺了一部分鲜肉，随后带领这群人走了。",
          "真没良心",
          nullptr,
          {{kBacon, 500}, {kMeat, 50}},
          {}}},
        {13,
         0,
         6,
         {{kCurrency, 2000}},
         {"宝藏猎人",
          "两个宝藏猎人回来了，带来了一些瓶盖作为报答。",
          "真不错",
          "<color=#FFEE66>获得5000个瓶盖",
          {{kCurrency, 5000}},
          {}}},
        {13,
         0,
         7,
         {{kCurrency, 2000}},
         {"宝藏猎人", "两个宝藏猎人再也没回来，投资失败了。", "唉。。。", nullptr, {{kCurrency, 0}}, {}}},
        {13,
         0,
         0,
         {{kCurrency, 1999}},
         {nullptr,
          "我们没有足够的瓶盖。",
          "真没钱啊",
          "<color=#FF0000>需要2000瓶盖",
          {{kCurrency, 1999}},
          {}}},
        {14,
         1,
         0,
         {{kMeat, 100}},
         {"异形少女",
          "少女很感谢您的宽宏大量，表示愿意做牛做马跟随左右。",
          "也行吧",
          nullptr,
          {{kMeat, 100}},
          {{&Belongings::littleGirl, 1}}}},
        {14,
         2,
         0,
         {{kMeat, 100}},
         {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 60}}, {{&Belongings::littleGirl, 0}}}},
        {15, 0, 0, {{kMeat, 30}}, {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 0}}, {}}},
        {16, 0, 9, {{kMeat, 40}}, {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 0}}, {}}},
        {17, 1, 9, {{kMeat, 41}}, {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 1}}, {}}},
    };
    for (const Case& c : cases) {
        // A new village for each row keeps the stocks and skills of one row out of the next, so
        // rows can be added or moved freely.
        EventPanel p;
        p.Preset(c.preset);
        p.Raise(c.id, c.timesFourteen);
        p.Choose1(c.roll);
        ExpectOutcome(p, c.expected, "id " + std::to_string(c.id) + " roll " + std::to_string(c.roll));
    }
}

// Covers the events whose second choice has a result of its own. The rows carry no roll, because
// Choose2 scripts the same draw of 0 for them all.
TEST(SlectEventButtonClick, SecondChoiceResolvesEveryOutcome) {
    struct Case {
        int id, timesFourteen;
        std::vector<Stock> preset;
        Outcome expected;
    };
    const char* pantry = "声音消失了，有一些食物散落在地上。";
    const char* lostFood = "<color=#FF0000>损失了一些食物";
    constexpr float goods::*kGatherers = &goods::woodPeopleNumber;
    constexpr float goods::*kHunters = &goods::hunterPeopleNumber;
    const char* child = "你的冷漠让很多人失望，他们离开了这里";
    // Every job at 2 is spared; the hunters and gatherers above 2 lose 2 each.
    const std::vector<Stock> river = With(With(Village(20, 2), kHunters, 3), kGatherers, 15);
    // The population falls by 12, from 20 to 8, while the jobs together lose only 4: hunters go
    // from 3 to 1 and gatherers from 15 to 13. The two losses are separate, so the totals need not
    // match.
    const std::vector<Stock> riverAfter = With(With(Village(8, 2), kHunters, 1), kGatherers, 13);

    // For the missing child 12 people leave, stopping at zero, so 30 become 18 and 5 become 0.
    // Twelve workers go with them from one job only: gatherers if there are 12, otherwise hunters
    // if there are 12, otherwise nobody. Gatherers and hunters at 12 and 12 become 0 and 12, at 11
    // and 12 they become 11 and 0, and at 3 and 3 they stay. The plague empties population and
    // jobs alike, and event 14 yields its core on a count of 1 but costs 40 meat on a count of 3.
    const Case cases[] = {
        {5,
         0,
         {{kPeople, 30}, {kGatherers, 12}, {kHunters, 12}},
         {"孩童失踪", child, "好吧", nullptr, {{kPeople, 18}, {kGatherers, 0}, {kHunters, 12}}, {}}},
        {5,
         0,
         {{kPeople, 30}, {kGatherers, 11}, {kHunters, 12}},
         {"孩童失踪", child, "好吧", nullptr, {{kPeople, 18}, {kGatherers, 11}, {kHunters, 0}}, {}}},
        {5,
         0,
         {{kPeople, 5}, {kGatherers, 3}, {kHunters, 3}},
         {"孩童失踪", child, "好吧", nullptr, {{kPeople, 0}, {kGatherers, 3}, {kHunters, 3}}, {}}},
        {6,
         0,
         Village(40, 3),
         {"不明疾病传播",
          "瘟疫在村庄肆虐，哭泣与哀嚎回荡在村庄上空，久久不散。",
          "真是灾难",
          nullptr,
          Village(0, 0),
          {}}},
        {8,
         0,
         river,
         {"小河污染", "村民们饮用过这里的水后中毒了，死掉了一些人。", "唉", nullptr, riverAfter, {}}},
        {10,
         0,
         {{&goods::alloyNumber, 7}},
         {"古老的文物",
          "获得了一些合金。",
          "废物利用",
          "<color=#FFEE66>获得500个合金",
          {{&goods::alloyNumber, 507}},
          {}}},
        {14,
         1,
         {{kMeat, 100}},
         {"异形少女",
          "我们从异形少女的胸腔里取出一个球形发光的物体。",
          "奇怪",
          "<color=#FFEE66>获得1个核心",
          {{kMeat, 100}},
          {{&Belongings::dataCoreBelongings, 1}}}},
        {14,
         3,
         {{kMeat, 100}},
         {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 60}}, {{&Belongings::dataCoreBelongings, 0}}}},
        {16, 0, {{kMeat, 10}}, {"窸窸窣窣", pantry, "可恶", lostFood, {{kMeat, 0}}, {}}},
    };
    for (const Case& c : cases) {
        EventPanel p;
        p.Preset(c.preset);
        p.Raise(c.id, c.timesFourteen);
        p.Choose2();
        ExpectOutcome(p, c.expected, "id " + std::to_string(c.id));
        // The panel has to stay open with its close button showing, which separates these answers
        // from the events whose second choice closes it at once.
        EXPECT_TRUE(p.panel->activeSelf()) << "id " << c.id;
        EXPECT_TRUE(p.closeButton->activeSelf()) << "id " << c.id;
    }
}

// For these events declining costs nothing and says nothing: the panel goes away without passing
// through the answered state.
TEST(SlectEventButtonClick, SecondChoiceWithoutAnOutcomeJustClosesThePanel) {
    for (int id : {0, 1, 2, 3, 4, 7, 9, 11, 12, 13}) {
        EventPanel p;
        // Large enough that a charge or a loss would show. If event 0 took its price, for example,
        // 1000 smoked meat would read 900.
        const std::vector<Stock> rich = {{kPeople, 50},
                                         {kBacon, 1000},
                                         {kWood, 1000},
                                         {kMeat, 1000},
                                         {kCurrency, 5000},
                                         {&goods::woodPeopleNumber, 20},
                                         {&goods::furNumber, 1000}};
        p.Preset(rich);
        p.Raise(id);
        p.Choose2();
        EXPECT_FALSE(p.panel->activeSelf()) << "id " << id;
        // The buttons must still be as they were raised, because the player never reaches the
        // close button that would restore them.
        EXPECT_TRUE(p.choice1->activeSelf()) << "id " << id;
        EXPECT_TRUE(p.choice2->activeSelf()) << "id " << id;
        EXPECT_FALSE(p.closeButton->activeSelf()) << "id " << id;
        // The same list is used as preset and as expectation, which makes this a check that no
        // listed stock moved. The texts must also be the raised ones.
        ExpectOutcome(p, {nullptr, kRaisedDescription, kRaisedClose, nullptr, rich, {}},
                      "id " + std::to_string(id));
        // Event 12 is among the ids, and its first choice reveals a map place, so declining must
        // not do so.
        EXPECT_FALSE(p.handler.map01->activeSelf() || p.handler.map02->activeSelf() ||
                     p.handler.map03->activeSelf());
    }
}

// Follows the buttons through a full cycle. An answer hides both choices and shows the close
// button, and closing swaps them back and hides the panel.
TEST(SlectEventButtonClick, ChoicesAndCloseMoveThePanelBetweenChoosingAndAnswered) {
    EventPanel p;
    p.Raise(8);
    p.Choose1(7);
    EXPECT_EQ(p.handler.random, 7);
    EXPECT_FALSE(p.choice1->activeSelf());
    EXPECT_FALSE(p.choice2->activeSelf());
    EXPECT_TRUE(p.closeButton->activeSelf());
    EXPECT_TRUE(p.panel->activeSelf()) << "the answer is read before closing";

    // The checks after this call have to come before the next Raise, which sets the same buttons
    // itself and would hide a close that failed to restore them.
    p.handler.CloseEventPlane();
    EXPECT_TRUE(p.choice1->activeSelf());
    EXPECT_TRUE(p.choice2->activeSelf());
    EXPECT_FALSE(p.closeButton->activeSelf());
    EXPECT_FALSE(p.panel->activeSelf());

    p.Raise(10);
    // Scripted here instead of through Choose2, whose draw of 0 could not be told from a roll that
    // was never stored.
    p.tw.world.random().Script({3});
    p.handler.ClickEventButton02();
    EXPECT_EQ(p.handler.random, 3) << "the second choice rolls too";
    EXPECT_FALSE(p.choice1->activeSelf());
    EXPECT_FALSE(p.choice2->activeSelf());
    EXPECT_TRUE(p.closeButton->activeSelf());
    EXPECT_TRUE(p.panel->activeSelf());
}

// Each of the three events has a place on the map. The first visit reveals it and offers to note
// it down, and later visits only recognise it.
TEST(SlectEventButtonClick, EventsRevealTheirMapPlaceOnceThenKnowIt) {
    struct Case {
        int id;
        // A pointer to member, so each row can name the map object of whichever fixture the loop
        // has just built.
        host::Object* SlectEventButtonClick::*map;
        const char* title;
        const char* found;
        const char* foundClose;
        const char* known;
        const char* knownClose;
    };
    const Case cases[] = {
        {5, &SlectEventButtonClick::map01, "孩童失踪",
         "我们在一个山洞里找到了这个儿童，听说山洞里面还有些物资", "记录位置",
         "我们在原来的山洞里找到了这个儿童", "又四处乱跑"},
        {10, &SlectEventButtonClick::map02, "古老的文物",
         "这个长方形器物发出一阵蓝色的光，是一幅地图，标注着一个坐标。", "记录坐标",
         "这个长方形器物标注着一个我们已经知道的坐标。", "好吧"},
        {12, &SlectEventButtonClick::map03, "遗迹",
         "深入探索后发现遗迹深处被一道钢铁大门堵住，无法继续探索。", "记录地点",
         "这是一个我们已经知道的地方。", "好吧"},
    };
    for (const Case& c : cases) {
        EventPanel p;
        host::Object* map = p.handler.*c.map;
        p.Raise(c.id);
        p.Choose1(9);
        EXPECT_TRUE(map->activeSelf()) << "id " << c.id;
        ExpectOutcome(p, {c.title, c.found, c.foundClose, nullptr, {}, {}},
                      "first, id " + std::to_string(c.id));
        // The panel is closed and raised again on the same fixture, since a fresh one would have
        // no revealed place to recognise.
        p.handler.CloseEventPlane();

        p.Raise(c.id);
        p.Choose1(0);
        EXPECT_TRUE(map->activeSelf()) << "id " << c.id;
        ExpectOutcome(p, {c.title, c.known, c.knownClose, nullptr, {}, {}},
                      "again, id " + std::to_string(c.id));
    }
}

// The attack costs up to 18 people and 6 workers from a single job, and the rows test where the
// second loss falls.
TEST(SlectEventButtonClick, WolvesTakeGatherersElseHuntersBetweenTheTwoLosses) {
    struct Case {
        float people, gatherers, hunters;
        float peopleAfter, gatherersAfter, huntersAfter;
    };
    // Gatherers pay if there are at least 6, so 10 become 4. With 5 gatherers and 6 hunters the
    // hunters pay and drop to 0, and with 5 of each neither job loses anyone. The population drops
    // whichever job pays and stops at zero: 30 become 12, while 10 and 4 become 0.
    const Case cases[] = {
        {30, 10, 10, 12, 4, 10}, {30, 5, 6, 12, 5, 0}, {30, 5, 5, 12, 5, 5},
        {10, 6, 0, 0, 0, 0},     {4, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EventPanel p;
        p.Preset({{kPeople, c.people},
                  {&goods::woodPeopleNumber, c.gatherers},
                  {&goods::hunterPeopleNumber, c.hunters}});
        p.Raise(3);
        // The table of first choices plays this event with a roll of 9 and expects the same loss
        // from 30 people and 10 gatherers, so a low and a high roll are both covered.
        p.Choose1(0);
        EXPECT_EQ(p.store.peopleNumber, c.peopleAfter) << c.people << "/" << c.gatherers << "/" << c.hunters;
        EXPECT_EQ(p.store.woodPeopleNumber, c.gatherersAfter)
            << c.people << "/" << c.gatherers << "/" << c.hunters;
        EXPECT_EQ(p.store.hunterPeopleNumber, c.huntersAfter)
            << c.people << "/" << c.gatherers << "/" << c.hunters;
    }
}

TEST(SlectEventButtonClick, TravellerTeachesOneSkillPerPaidLessonUntilNothingIsLeft) {
    // The order is the order of teaching and must match the lines below it, as both arrays are
    // indexed by the lesson number.
    const Carried none[] = {{&Belongings::zhenCe, 0},
                            {&Belongings::shanBi, 0},
                            {&Belongings::huangYeDaShi, 0},
                            {&Belongings::shengCun, 0}};
    const char* lines[] = {"<color=#FF0000>看得更远了", "<color=#FF0000>更不容易受到敌人攻击",
                           "<color=#FF0000>探险时消耗的水变得更少",
                           "<color=#FF0000>探险时消耗的食物变得更少"};
    EventPanel p;
    // Enough for exactly four lessons at 100 smoked meat and 700 wood, with 50 smoked meat over
    // and no wood left.
    p.Preset({{kBacon, 450}, {kWood, 2800}});
    for (int lesson = 0; lesson < 4; ++lesson) {
        p.Raise(0);
        p.Choose1(lesson);  // any roll up to 5 accepts
        std::vector<Carried> skills;
        // Skills up to this lesson are expected at 1 and the later ones at 0, so a lesson that
        // taught two at once, or the wrong one, would fail.
        for (int i = 0; i < 4; ++i) skills.push_back({none[i].field, i <= lesson ? 1.0f : 0.0f});
        // The number of lessons still to be paid for gives the remaining stock. After the first it
        // is 3, so 350 smoked meat and 2100 wood must be left.
        const float left = static_cast<float>(3 - lesson);
        ExpectOutcome(p,
                      {"路过的旅人",
                       "老人很开心，决定教授你一项技能",
                       "太好了！！",
                       lines[lesson],
                       {{kBacon, 50 + 100 * left}, {kWood, 700 * left}},
                       skills},
                      "lesson " + std::to_string(lesson));
    }

    // Taught out: he asks for nothing, even from a village that could not pay.
    p.Preset({{kBacon, 50}, {kWood, 0}});
    p.Raise(0);
    p.Choose1(5);
    ExpectOutcome(p,
                  {"路过的旅人",
                   "老人说已经没有什么东西可交了。",
                   "好吧",
                   "<color=#FF0000>已经没有可教的了",
                   {{kBacon, 50}, {kWood, 0}},
                   {}},
                  "taught out");

    // The swindler still comes on a high roll.
    p.Raise(0);
    // All four skills are known by now, yet a roll of 6 still brings the swindler's answer and not
    // the one about having nothing left to teach.
    p.Choose1(6);
    ExpectOutcome(p, {"路过的旅人", "老头吃完后，一溜烟跑了", "可恶的骗子", nullptr, {{kBacon, 50}}, {}},
                  "swindler");
}

// The next lesson is the first skill still missing in teaching order, not one derived from how
// many are known. The price and the refusal are the same as for the first lesson.
TEST(SlectEventButtonClick, LaterLessonStillChargesAndTeachesTheNextSkillOfARestoredRucksack) {
    EventPanel p;
    p.rucksack.zhenCe = 1;
    p.rucksack.huangYeDaShi = 1;  // learned out of order in some earlier game
    // One wood short of the price, so the visit must end in a refusal that takes nothing and
    // teaches nothing.
    p.Preset({{kBacon, 100}, {kWood, 699}});
    p.Raise(0);
    p.Choose1(0);
    ExpectOutcome(p,
                  {nullptr,
                   "我们没有足够的资源。",
                   "不可能",
                   "<color=#FF0000>需要熏肉100个，木头700个",
                   {{kBacon, 100}, {kWood, 699}},
                   {{&Belongings::shanBi, 0}}},
                  "too dear");
    // Only the wood is topped up. The 100 smoked meat is still there from the first preset because
    // the refusal charged nothing, and this lesson brings both to 0.
    p.Preset({{kWood, 700}});
    p.Raise(0);
    p.Choose1(0);
    ExpectOutcome(p,
                  {"路过的旅人",
                   "老人很开心，决定教授你一项技能",
                   "太好了！！",
                   "<color=#FF0000>更不容易受到敌人攻击",
                   {{kBacon, 0}, {kWood, 0}},
                   {{&Belongings::shanBi, 1}, {&Belongings::shengCun, 0}}},
                  "shanBi");
}
