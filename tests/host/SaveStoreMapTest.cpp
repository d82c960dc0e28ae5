/*
 * Checks how a SaveStore exports, imports, sets and reads values that live in scene nodes, and how
 * a host::Sense limits a value. SavedMap and SensibleState each build a World of their own and
 * register keys with its store, so the store works on the live members. The load tests export from
 * one instance, edit the JSON, sign it again and give it to a second, untouched instance. Two
 * outcomes are kept apart: a malformed value refuses the whole document, while a well-formed one
 * outside its sense is brought within it and named in a note.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "host/Collider2D.h"
#include "host/SaveStore.h"
#include "host/Ui.h"
#include "host/World.h"
#include "tests/host/SaveStoreFixture.h"

using save_store_test::json;
using save_store_test::MemorySaveBackend;
using save_store_test::Persist;
using save_store_test::SavedState;
using save_store_test::SaveStore;
using save_store_test::Signed;
using save_store_test::Told;
using save_store_test::ValidDocument;

namespace {

// The map's nodes as the expedition saves them: where the walker stands, a place's
// sprite and trigger, the sight circle, and the fog.
struct SavedMap {
    // Members are initialised in declaration order, and the references below are bound to objects
    // this world creates, so it has to stay first. Likewise map comes before walker, which takes
    // it as its parent.
    host::World world;
    host::Object& map = world.Create<host::Object>("map");
    host::Object& walker = world.Create<host::Object>("player", &map);
    host::ui::Sprite& sprite = world.Create<host::ui::Sprite>("sprite", &map);
    host::Collider2D& trigger = map.AddCollider(host::Collider2D::Box({1, 1}));
    host::Collider2D& sight = walker.AddCollider(host::Collider2D::Circle(1.5f));
    // Saved as one hex text with a bit for each tile, the first tile in the highest bit, 1 meaning
    // shown. Six tiles fill two digits with two spare zero bits, so the untouched list reads 1111
    // 1100, which is "fc".
    host::ShownList fog;
    SaveStore& store = world.saveStore();
    SavedMap() {
        for (int i = 0; i < 6; ++i) fog.objects.push_back(&world.Create<host::Object>("fog", &map));
        // RegisterPosition ties the key to the object, so a load moves the walker itself and the
        // renderer hears of it. SensibleState registers a bare Vec3 under the same key instead.
        store.RegisterPosition("Player.position", &walker);
        store.Register("place[well].mapSprite", &sprite);
        store.Register("place[well].triggerArea", &trigger);
        store.Register("Player.removeFog", &sight);
        store.Register("fog.shown", &fog);
    }
    // Takes every registered value away from its initial one, so that a key skipped by an import
    // would show. The box is switched off and the circle keeps enabled but grows from 1.5 to 2.1,
    // which covers both parts of a collider's saved form.
    void Change() {
        walker.SetPosition({3, -4.5f, 0});
        sprite.SetColor({0.8f, 0.6f, 0.4f, 0.5f});
        trigger.SetEnabled(false);
        sight.SetRadius(2.1f);
        for (int i : {0, 2, 5}) fog.objects[i]->SetActive(false);
    }
};

// One value of each kind that has a sense, with the senses the scene gives such values.
struct SensibleState {
    host::World world;
    float traps = 0;
    float wood = 0;
    int fire = 0;
    std::string dialogue;
    host::Vec3 at{};
    host::ui::Text& title = world.Create<host::ui::Text>("title");
    SaveStore& store = world.saveStore();
    // Borrowed: the store owns the backend once SetBackend has taken it. Tests use this pointer to
    // plant a document or a backup and to see what was kept aside.
    MemorySaveBackend* backend = nullptr;

    SensibleState() {
        // Count(10) takes whole numbers from 0 to 10, while Between sets two limits and lets
        // fractions through. Text counts UTF-8 bytes, not characters: Text(7) has room for two
        // Chinese characters of three bytes and one ASCII letter.
        store.RegisterFloat("goods.trap", &traps, Persist::Yes, host::Sense::Count(10));
        store.RegisterFloat("goods.woodNumber", &wood, Persist::Yes, host::Sense::Between(-1e9, 1e9));
        store.RegisterInt("SlectButtonClick.fireCount", &fire, Persist::Yes,
                          host::Sense::Between(0, 1000000));
        store.RegisterString("SlectButtonClick.dialogue", &dialogue, Persist::Yes, host::Sense::Text(7));
        store.Register("Player.position", &at, Persist::Yes, host::Sense::Between(-10, 10));
        store.RegisterText("clock.title", &title, Persist::Yes, host::Sense::Text(6));
        auto owned = std::make_unique<MemorySaveBackend>();
        // The raw pointer has to be taken before the move below, which leaves owned null.
        backend = owned.get();
        store.SetBackend(std::move(owned));
    }
};

}  // namespace

TEST(SaveStore, MapNodesRoundTripThroughTheirSetters) {
    SavedMap a;
    a.Change();
    json d = json::parse(a.store.Export());
    EXPECT_EQ(d["values"]["Player.position"].dump(), "[3.0,-4.5,0.0]");
    // A float is written with the few digits that identify it as a float. Widened to a double
    // first, 0.8f would come out as 0.800000011920929 and the texts would differ.
    EXPECT_EQ(d["values"]["place[well].mapSprite"].dump(), "[0.8,0.6,0.4,0.5]");
    // What a collider saves depends on its shape: the box has enabled alone, the circle adds its
    // radius.
    EXPECT_EQ(d["values"]["place[well].triggerArea"].dump(), "{\"enabled\":false}");
    EXPECT_EQ(d["values"]["Player.removeFog"].dump(), "{\"enabled\":true,\"radius\":2.1}");
    EXPECT_EQ(d["values"]["fog.shown"], "58") << "0101 1000: tiles 0, 2 and 5 cleared";

    SavedMap b;
    // Building b has already marked its nodes as changed. Taking those changes here leaves the
    // later TakeChanges with what the import did, so finding the walker and the sprite there
    // proves that their setters ran.
    b.world.TakeChanges();
    ASSERT_TRUE(b.store.Import(a.store.Export()));
    EXPECT_EQ(b.walker.position(), (host::Vec3{3, -4.5f, 0}));
    EXPECT_EQ(b.sprite.color(), (host::Color{0.8f, 0.6f, 0.4f, 0.5f}));
    EXPECT_FALSE(b.trigger.enabled());
    EXPECT_EQ(b.sight.radius(), 2.1f);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.fog.objects[i]->activeSelf(), a.fog.objects[i]->activeSelf()) << i;
    const std::vector<host::Object*> changed = b.world.TakeChanges();
    EXPECT_NE(std::find(changed.begin(), changed.end(), &b.walker), changed.end())
        << "the renderer sees the move";
    EXPECT_NE(std::find(changed.begin(), changed.end(), &b.sprite), changed.end());
}

TEST(SaveStore, BrokenMapValuesRefuseTheWholeSave) {
    struct Case {
        const char* key;
        // nlohmann::json turns a braced list into an object when each element is a pair that
        // starts with a string, and into an array otherwise. So {1, 2} is an array of two numbers
        // and {{"radius", 1}} an object with one field.
        json saved;
        std::string why;
    };
    // These faults are not corrected as a value outside its Sense would be. A colour needs four
    // elements, and both a channel of 1.5 and a text among the numbers give the range message, not
    // the type message. A collider must be an object that has enabled, even if a radius is there.
    // Radius 0 is already too small and 1e9 too large. A fog text has to consist of hex digits,
    // which rules out "5g".
    const Case cases[] = {
        {"place[well].mapSprite", {1, 1, 1}, "颜色类型不对：place[well].mapSprite"},
        {"place[well].mapSprite", {1, 1, 1, 1.5}, "颜色超出范围：place[well].mapSprite"},
        {"place[well].mapSprite", {1, 1, "1", 1}, "颜色超出范围：place[well].mapSprite"},
        {"place[well].triggerArea", true, "碰撞体类型不对：place[well].triggerArea"},
        {"place[well].triggerArea", {{"radius", 1}}, "碰撞体类型不对：place[well].triggerArea"},
        {"Player.removeFog", {{"enabled", true}, {"radius", 0}}, "半径超出范围：Player.removeFog"},
        {"Player.removeFog", {{"enabled", true}, {"radius", 1e9}}, "半径超出范围：Player.removeFog"},
        {"fog.shown", "5g", "显示状态类型不对：fog.shown"},
        {"fog.shown", 5, "显示状态类型不对：fog.shown"},
        {"Player.position", {1, 2}, "位置类型不对：Player.position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved.dump());
        SavedMap a;
        a.Change();
        json d = json::parse(a.store.Export());
        // The edit comes before Signed because the checksum covers the values. With the old
        // checksum the import would stop at the mismatch and the message about this key would not
        // be reached.
        d["values"][c.key] = c.saved;
        SavedMap b;
        std::string error;
        EXPECT_FALSE(b.store.Import(Signed(d), &error));
        EXPECT_EQ(error, c.why);
        EXPECT_TRUE(b.trigger.enabled()) << "nothing of a refused save is applied";
        EXPECT_EQ(b.walker.position(), (host::Vec3{}));
    }
}

TEST(SaveStore, FogOfAnotherMapSizeIsLeftAsItIs) {
    SavedMap a;
    a.Change();
    json d = json::parse(a.store.Export());
    // Three digits are well-formed hex but do not fit six tiles, which need two. Such a text is
    // passed over without an error, unlike "5g", so a save made with another number of tiles still
    // loads. Had the zeros been applied, the tiles would be hidden.
    d["values"]["fog.shown"] = "000";
    SavedMap b;
    ASSERT_TRUE(b.store.Import(Signed(d)));
    for (host::Object* tile : b.fog.objects) EXPECT_TRUE(tile->activeSelf());
    EXPECT_FALSE(b.trigger.enabled()) << "the rest of the save is taken";
}

TEST(SaveStore, SetParsesMapValues) {
    struct Case {
        const char* key;
        const char* value;
        bool ok;
        const char* after;
    };
    // A refused value leaves the node as the constructor made it, which is what the after column
    // shows for those rows. A circle may be given without its radius and then keeps the old one,
    // so "false" reads back as "false 1.5"; a box has no radius, so "false 2" is refused. Set is
    // stricter than a load about the fog: "f" has one digit where six tiles need two, and it is an
    // error here.
    const Case cases[] = {
        {"place[well].mapSprite", "1 0.5 0 0.1", true, "1 0.5 0 0.1"},
        {"place[well].mapSprite", "1 0.5 0", false, "1 1 1 1"},
        {"place[well].mapSprite", "1 0.5 0 2", false, "1 1 1 1"},
        {"place[well].triggerArea", "false", true, "false"},
        {"place[well].triggerArea", "false 2", false, "true"},
        {"Player.removeFog", "true 2.1", true, "true 2.1"},
        {"Player.removeFog", "false", true, "false 1.5"},
        {"Player.removeFog", "true -1", false, "true 1.5"},
        {"fog.shown", "f0", true, "f0"},
        {"fog.shown", "f", false, "fc"},
        {"Player.position", "1 2 0", true, "1 2 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.value + "'");
        SavedMap s;
        std::string error;
        EXPECT_EQ(s.store.Set(c.key, c.value, &error), c.ok) << error;
        EXPECT_EQ(s.store.Get(c.key), c.after);
    }
}

TEST(SaveStore, ValuesOutsideTheirSenseAreBroughtWithinAndTheLoadSaysSo) {
    struct Case {
        const char* key;
        json saved;
        const char* after;  // as Get shows it
        bool fitted;
    };
    // The fitted column says whether the load had to correct the value. A count is cut to a whole
    // number as well as clamped, so 2.5 becomes 2 and 11 becomes 10. A position is clamped axis by
    // axis: {1, 20, -1e30} keeps its 1 and ends as 1 10 -10. The text of 64 * 1024 bytes is the
    // longest a load reads, so it passes that check and is then cut to 7 bytes.
    const Case cases[] = {
        {"goods.trap", 10, "10", false},
        {"goods.trap", 11, "10", true},
        {"goods.trap", 16777216, "10", true},
        {"goods.trap", -1, "0", true},
        {"goods.trap", 2.5, "2", true},
        {"goods.trap", std::numeric_limits<float>::max(), "10", true},
        {"goods.woodNumber", -250.5, "-250.5", false},
        {"goods.woodNumber", 1e30, "1000000000", true},
        {"goods.woodNumber", -1e30, "-1000000000", true},
        {"SlectButtonClick.fireCount", 2147483647, "1000000", true},
        {"SlectButtonClick.fireCount", -2147483647 - 1, "0", true},
        {"SlectButtonClick.fireCount", 12, "12", false},
        // Cut after whole characters: 木 and 屋 are three bytes each.
        {"SlectButtonClick.dialogue", "木屋a", "木屋a", false},
        {"SlectButtonClick.dialogue", "木屋ab", "木屋a", true},
        {"SlectButtonClick.dialogue", "a木屋屋", "a木屋", true},
        {"SlectButtonClick.dialogue", std::string(64 * 1024, 'x'), "xxxxxxx", true},
        {"clock.title", "燥热的小屋", "燥热", true},
        {"Player.position", {1, 2, 3}, "1 2 3", false},
        {"Player.position", {1, 20, -1e30}, "1 10 -10", true},
    };
    for (const Case& c : cases) {
        // The trace shows the first 40 bytes of the value, since one case holds a text of 64 KiB.
        SCOPED_TRACE(std::string(c.key) + " = " + c.saved.dump().substr(0, 40));
        SensibleState a;
        json d = json::parse(a.store.Export());
        d["values"][c.key] = c.saved;
        SensibleState b;
        // The document goes in through the backend because Load, unlike Import, is the call that
        // could keep a save aside, and the last check needs to see that it did not.
        b.backend->document = Signed(d);
        std::string message;
        EXPECT_EQ(b.store.Load(&message), SaveStore::LoadResult::Loaded);
        EXPECT_EQ(b.store.Get(c.key), c.after);
        // The message names one key, as a single value was edited. For a value within its sense it
        // has to be empty, so a normal load tells the player nothing.
        EXPECT_EQ(message,
                  c.fitted ? "存档中有1项数值超出合理范围，已修正：" + std::string(c.key) + "。" : "");
        EXPECT_TRUE(b.backend->keptAside.empty()) << "a save brought within its sense is not broken";
    }
}

TEST(SaveStore, ManyValuesOutsideTheirSenseAreNamedFiveAtATime) {
    SensibleState a;
    json d = json::parse(a.store.Export());
    d["values"]["goods.trap"] = 99;
    d["values"]["goods.woodNumber"] = 1e20;
    d["values"]["SlectButtonClick.fireCount"] = -1;
    d["values"]["SlectButtonClick.dialogue"] = "很长很长的一句话";
    d["values"]["Player.position"] = {11, 0, 0};
    d["values"]["clock.title"] = "温暖的小屋";
    SensibleState b;
    std::string error, note;
    ASSERT_TRUE(b.store.Import(Signed(d), &error, &note)) << error;
    // The count gives all six, but the list stops after five names and ends in 等. Names come in
    // byte order, capitals before small letters, so goods.woodNumber is the one left out, although
    // it was corrected too.
    EXPECT_EQ(note,
              "存档中有6项数值超出合理范围，已修正：Player.position、SlectButtonClick.dialogue、"
              "SlectButtonClick.fireCount、clock.title、goods.trap等。");
    EXPECT_EQ(b.traps, 10);
    EXPECT_EQ(b.title.text(), "温暖");
}

TEST(SaveStore, BackupBroughtWithinItsSenseSaysBoth) {
    SensibleState a;
    json d = json::parse(a.store.Export());
    d["values"]["goods.trap"] = 12;
    SensibleState b;
    // A lone brace does not parse, which sends Load to the backup. The backup is valid but holds
    // 12 where 10 is the most, so the message about the recovery is followed by the one about the
    // correction.
    b.backend->document = "{";
    b.backend->backup = Signed(d);
    std::string message;
    EXPECT_EQ(b.store.Load(&message), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(b.traps, 10);
    EXPECT_EQ(message,
              "存档无法读取（不是有效的存档），已从上一次的备份恢复；损坏的存档已另存一份。"
              "存档中有1项数值超出合理范围，已修正：goods.trap。");
}

TEST(SaveStore, SetRefusesWhatLiesOutsideTheSense) {
    struct Case {
        const char* key;
        const char* value;
        bool ok;
        const char* after;
    };
    // The same senses as in a load, but here a value outside them is refused and not corrected: 11
    // traps leave the old 5, where a load would make it 10. The limits themselves are accepted, as
    // 10, 0 and 1000000 show. One bad axis refuses the whole position, so "0 0 10.5" leaves 5 5 5.
    const Case cases[] = {
        {"goods.trap", "10", true, "10"},
        {"goods.trap", "0", true, "0"},
        {"goods.trap", "11", false, "5"},
        {"goods.trap", "-1", false, "5"},
        {"goods.trap", "2.5", false, "5"},
        {"goods.woodNumber", "-1000000000", true, "-1000000000"},
        {"goods.woodNumber", "1e10", false, "5"},
        {"SlectButtonClick.fireCount", "1000000", true, "1000000"},
        {"SlectButtonClick.fireCount", "1000001", false, "5"},
        {"SlectButtonClick.dialogue", "木屋a", true, "木屋a"},
        {"SlectButtonClick.dialogue", "木屋ab", false, "五"},
        {"clock.title", "燥热的小屋", false, "五"},
        {"Player.position", "10 -10 0", true, "10 -10 0"},
        {"Player.position", "0 0 10.5", false, "5 5 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value + "'");
        SensibleState s;
        // Every value starts at something other than its default and within its sense. A refused
        // Set that had reset or clamped the value would then differ from the 5 or 五 expected
        // below.
        s.traps = s.wood = 5;
        s.fire = 5;
        s.dialogue = "五";
        s.title.SetText("五");
        s.at = {5, 5, 5};
        std::string error;
        EXPECT_EQ(s.store.Set(c.key, c.value, &error), c.ok);
        EXPECT_EQ(error.empty(), c.ok) << error;
        EXPECT_EQ(s.store.Get(c.key), c.after);
    }
}

TEST(SaveStore, ListsAreReadAndSetAsJsonArrays) {
    host::World world;
    SaveStore& store = world.saveStore();
    std::vector<std::string> names = {"辐射蝎", "狂犬鼠"};
    std::vector<float> hp = {16, 14.5f};
    // Persist::No keeps a list out of the exported document, yet Get and Set still reach it.
    store.Register("EncountersEnemyManager.ememyNameList", &names, Persist::No);
    store.Register("EncountersEnemyManager.maxHPList", &hp, Persist::No);
    EXPECT_EQ(store.Get("EncountersEnemyManager.ememyNameList"), "[\"辐射蝎\",\"狂犬鼠\"]");
    EXPECT_EQ(store.Get("EncountersEnemyManager.maxHPList"), "[16.0,14.5]");
    EXPECT_FALSE(json::parse(store.Export())["values"].contains("EncountersEnemyManager.maxHPList"));

    struct Case {
        const char* key;
        const char* value;
        bool ok;
        const char* after;
    };
    // The text has to be a JSON array whose elements are all of the list's type. One wrong element
    // refuses the whole list: "[1, \"2\"]" does not leave a list with just the 1. An empty array
    // is valid and empties the list.
    const Case cases[] = {
        {"EncountersEnemyManager.maxHPList", "[1, 2.5, 3]", true, "[1.0,2.5,3.0]"},
        {"EncountersEnemyManager.maxHPList", "[]", true, "[]"},
        {"EncountersEnemyManager.maxHPList", "[1, \"2\"]", false, "[16.0,14.5]"},
        {"EncountersEnemyManager.maxHPList", "1, 2", false, "[16.0,14.5]"},
        {"EncountersEnemyManager.ememyNameList", "[\"劫匪\"]", true, "[\"劫匪\"]"},
        {"EncountersEnemyManager.ememyNameList", "[3]", false, "[\"辐射蝎\",\"狂犬鼠\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // Both lists are shared by the cases, so what an accepted Set wrote has to be undone
        // before the next one.
        names = {"辐射蝎", "狂犬鼠"};
        hp = {16, 14.5f};
        std::string error;
        EXPECT_EQ(store.Set(c.key, c.value, &error), c.ok) << error;
        EXPECT_EQ(store.Get(c.key), c.after);
    }
}

TEST(SaveStore, SenseGivenAfterTheRegistrationHolds) {
    SavedState s;
    // A sense can only be given to a key that is already registered; for an unknown key SetSense
    // returns false.
    EXPECT_FALSE(s.store.SetSense("no.such.key", host::Sense::Count(1)));
    ASSERT_TRUE(s.store.SetSense("goods.count", host::Sense::Between(0, 3)));
    EXPECT_FALSE(s.store.Set("goods.count", "4"));
    json d = ValidDocument();
    d["values"]["goods.count"] = 9;
    std::string note;
    // The error pointer may be null when the caller wants the note alone. The import succeeds
    // because 9 is a valid int and merely above the limit of 3.
    ASSERT_TRUE(s.store.Import(Signed(d), nullptr, &note));
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(note, "存档中有1项数值超出合理范围，已修正：goods.count。");
}

// What the game holds as it plays is checked against the senses a load applies:
// a value the load would change is named, values within their sense are not.
TEST(SaveStore, OutOfSenseNamesWhatALoadWouldChange) {
    struct Values {
        float stock = 0, anything = 0;
        int count = 0;
        std::string name;
        host::Vec3 at;
        std::vector<float> list;
    };
    struct Case {
        const char* name;
        std::function<void(Values&)> edit;
        // The expected keys are in sorted order, not in order of registration: goods.count stands
        // before goods.stock although stock is registered first.
        std::vector<std::string> outside;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"AllWithin", [](Values&) {}, {}},
        {"StockBelowItsFloor", [](Values& v) { v.stock = -0.5f; }, {"goods.stock"}},
        {"StockNotWhole", [](Values& v) { v.stock = 2.5f; }, {"goods.stock"}},
        {"NaNWithoutARange", [&](Values& v) { v.anything = nan; }, {"goods.anything"}},
        {"InfinityWithoutARange", [&](Values& v) { v.anything = inf; }, {"goods.anything"}},
        {"IntAboveItsCeiling", [](Values& v) { v.count = 8; }, {"goods.count"}},
        {"TextTooLong", [](Values& v) { v.name = "四个字节"; }, {"place.name"}},
        {"PositionOutsideTheMap", [](Values& v) { v.at.y = -30; }, {"Player.position"}},
        {"ListElementNaN",
         [&](Values& v) {
             v.list = {1, nan};
         },
         {"enemy.list"}},
        {"Several",
         [&](Values& v) {
             v.stock = -1;
             v.count = -1;
         },
         {"goods.count", "goods.stock"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Values v;
        host::SaveStore store;
        store.RegisterFloat("goods.stock", &v.stock, host::Persist::Yes, host::Sense::Count(100));
        // No sense is given here, yet NaN and infinity are still reported for this key, since a
        // save cannot hold either as it is.
        store.RegisterFloat("goods.anything", &v.anything);
        store.RegisterInt("goods.count", &v.count, host::Persist::Yes, host::Sense::Between(0, 7));
        store.RegisterString("place.name", &v.name, host::Persist::Yes, host::Sense::Text(6));
        store.Register("Player.position", &v.at, host::Persist::Yes, host::Sense::Between(-21.5, 21.5));
        store.Register("enemy.list", &v.list, host::Persist::No);
        // The edit comes after the registration on purpose: the store holds pointers to the
        // members, so OutOfSense sees the values as they are at the time of the call. enemy.list
        // is checked too, although it is not persisted.
        c.edit(v);
        EXPECT_EQ(store.OutOfSense(), c.outside);
    }
}
