/*
 * Checks the save document itself: its format and checksum, exact round trips, what is refused and
 * with which message, and how a broken save falls back to its backup. Save and Load go through the
 * store's backend, here one in memory, while Export and Import handle the text directly. A
 * document is accepted or refused as a whole, so the failure tests look at the state as well as at
 * the message. Most tests fill one state, pass its text to a fresh second one and compare. Set and
 * Get are covered too, as they share the limits of a load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/Collider2D.h"
#include "host/Crc32.h"
#include "host/Math.h"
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

TEST(Crc32, MatchesTheStandardCheckValue) {
    // The saved crc32 field is made with this function, so another CRC variant would make existing
    // saves fail their checksum. An empty input gives 0 because the initial and the final
    // inversion cancel out.
    EXPECT_EQ(host::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(host::Crc32(""), 0u);
}

TEST(SaveStore, RoundTripsEveryTypeShownAndInteractable) {
    SavedState a;
    a.SetOdd();
    ASSERT_TRUE(a.store.Save());

    SavedState b;
    // Copying the document from one backend to the other stands for a restart: b knows nothing of
    // a except this text.
    b.backend->document = a.backend->document;
    // Starts with a text in it, to show that a plain load empties the message and does not merely
    // leave it alone.
    std::string message = "old";
    EXPECT_EQ(b.store.Load(&message), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(message, "");
    b.ExpectOdd();
    EXPECT_EQ(b.transient, 0) << "a key that is not persisted is not restored";
}

TEST(SaveStore, LabelTextRoundTripsAndReachesTheRenderer) {
    struct Titled {
        host::World world;
        host::ui::Text& title = world.Create<host::ui::Text>("title");
        Titled() {
            world.saveStore().RegisterText("clock.title", &title);
            world.saveStore().SetBackend(std::make_unique<MemorySaveBackend>());
        }
    };
    Titled a;
    a.title.SetText("燥热的小屋");
    const std::string document = a.world.saveStore().Export();

    Titled b;
    // Takes the changes made by creating the label, so that the label found in the next list got
    // there through the import.
    b.world.TakeChanges();
    ASSERT_TRUE(b.world.saveStore().Import(document));
    EXPECT_EQ(b.title.text(), "燥热的小屋");
    std::vector<host::Object*> changed = b.world.TakeChanges();
    EXPECT_NE(std::find(changed.begin(), changed.end(), &b.title), changed.end());
    EXPECT_EQ(b.world.saveStore().Get("clock.title"), "燥热的小屋");
    ASSERT_TRUE(b.world.saveStore().Set("clock.title", "温暖的小屋"));
    EXPECT_EQ(b.title.text(), "温暖的小屋");
}

TEST(SaveStore, WritesTheDocumentFormat) {
    SavedState s;
    s.SetOdd();
    json d = json::parse(s.store.Export());
    EXPECT_EQ(d["game"], "emberwaste");
    EXPECT_EQ(d["version"], 1);
    // The text is compared and not the number, because 0.1f widened to a double would be written
    // as 0.10000000149011612.
    EXPECT_EQ(d["values"]["goods.woodNumber"].dump(), "0.1");
    EXPECT_FALSE(d["values"].contains("enemy.attackCD"));
    // Shown and interactable states have sections of their own beside values, keyed by the
    // object's registered name.
    EXPECT_EQ(d["shown"]["group"], false);
    EXPECT_EQ(d["interactable"]["button"], false);
    json rest = d;
    // The checksum cannot cover itself, so it is taken over the compact dump of the document
    // without its crc32 field. A reader has to remove the field in the same way before it
    // compares.
    rest.erase("crc32");
    EXPECT_EQ(d["crc32"], host::Crc32(rest.dump()));
}

TEST(SaveStore, FloatsReadBackExactly) {
    // The values strain the digits and the range of a float: 0.70000005f needs eight digits,
    // 3.4028235e38f is the largest float and 1.17549435e-38f the smallest normal one. 16777217.0f
    // is already rounded to 16777216 by the compiler, so that is the number compared below.
    for (float v : {0.70000005f, 1e-7f, 3.4028235e38f, -123.456f, 16777217.0f, 1.17549435e-38f}) {
        SavedState a;
        a.wood = v;
        SavedState b;
        ASSERT_TRUE(b.store.Import(a.store.Export()));
        EXPECT_EQ(b.wood, v);
    }
}

TEST(SaveStore, NoBackendOrNoSave) {
    SaveStore store;
    // Without a backend a write fails, while a load reports NoSave and not Broken. A backend that
    // holds no document gives the same NoSave, so a first start is not mistaken for a damaged
    // save.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.Load(), SaveStore::LoadResult::NoSave);
    SavedState s;
    EXPECT_EQ(s.store.Load(), SaveStore::LoadResult::NoSave);
    s.ExpectDefaults();
}

TEST(SaveStore, BrokenSavesChangeNothingAndAreKeptAside) {
    std::string valid = ValidDocument().dump();
    // Applies one edit to a new copy of the valid document and signs the result. The checksum then
    // matches, and the load gets as far as the fault the case is about.
    auto edited = [](auto edit) {
        json d = ValidDocument();
        edit(d);
        return Signed(d);
    };
    // JSON has no infinity; the nearest a document comes is a number beyond a double,
    // which the parser refuses.
    std::string infinite = Signed(ValidDocument());
    const std::string wood = "\"goods.woodNumber\":0.1";
    // The literal is swapped in the text after signing, since a json value cannot carry it. The
    // checksum no longer matches, but parsing comes first, so the message speaks of an invalid
    // save. The search relies on the dump having no space after the colon; if nothing were found,
    // replace would throw.
    infinite.replace(infinite.find(wood), wood.size(), "\"goods.woodNumber\":1e999");
    struct Case {
        const char* what;
        std::string text;
        std::string why;
    };
    // The cases also fix the order of the checks. The deeply nested text has a wrong crc32 and yet
    // is refused for its structure, so depth is checked before the checksum. Its two million
    // brackets stay below the size limit, which the document with 4 MiB of padding exceeds. The
    // two checksum cases use dump and not Signed, to leave the field stale or absent. 1e300 fits a
    // double and gets past the parser, but not past the range of a float, and both int cases lie
    // one beyond a limit.
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2), "不是有效的存档"},
        {"not JSON", "存档", "不是有效的存档"},
        {"empty", "", "不是有效的存档"},
        {"an array", "[1,2]", "不是有效的存档"},
        {"other game", edited([](json& d) { d["game"] = "darkroom"; }), "不是本游戏的存档"},
        {"no game", edited([](json& d) { d.erase("game"); }), "不是本游戏的存档"},
        {"newer version", edited([](json& d) { d["version"] = 2; }), "存档来自更新的版本"},
        {"older version", edited([](json& d) { d["version"] = 0; }), "存档版本不明"},
        {"version as text", edited([](json& d) { d["version"] = "1"; }), "存档版本不明"},
        {"fractional version", edited([](json& d) { d["version"] = 1.5; }), "存档版本不明"},
        {"bad checksum",
         [&] {
             json d = ValidDocument();
             d["values"]["goods.count"] = 5;
             return d.dump();
         }(),
         "存档校验不符，可能已经损坏"},
        {"no checksum",
         [&] {
             json d = ValidDocument();
             d.erase("crc32");
             return d.dump();
         }(),
         "存档校验不符，可能已经损坏"},
        {"float as text", edited([](json& d) { d["values"]["goods.woodNumber"] = "NaN"; }),
         "数值类型不对：goods.woodNumber"},
        {"float null", edited([](json& d) { d["values"]["goods.woodNumber"] = nullptr; }),
         "数值类型不对：goods.woodNumber"},
        {"float infinite", infinite, "不是有效的存档"},
        {"float beyond float", edited([](json& d) { d["values"]["goods.woodNumber"] = 1e300; }),
         "数值超出范围：goods.woodNumber"},
        {"int as float", edited([](json& d) { d["values"]["goods.count"] = 1.5; }),
         "整数类型不对：goods.count"},
        {"int too big", edited([](json& d) { d["values"]["goods.count"] = 2147483648LL; }),
         "整数超出范围：goods.count"},
        {"int too small", edited([](json& d) { d["values"]["goods.count"] = -2147483649LL; }),
         "整数超出范围：goods.count"},
        {"bool as number", edited([](json& d) { d["values"]["Unlock.isTradeStack"] = 1; }),
         "开关类型不对：Unlock.isTradeStack"},
        {"string as number", edited([](json& d) { d["values"]["place.name"] = 3; }),
         "文字类型不对：place.name"},
        {"huge string", edited([](json& d) { d["values"]["place.name"] = std::string(64 * 1024 + 1, 'a'); }),
         "文字过长：place.name"},
        {"shown as text", edited([](json& d) { d["shown"]["group"] = "false"; }), "开关类型不对：group"},
        {"interactable as number", edited([](json& d) { d["interactable"]["button"] = 0; }),
         "开关类型不对：button"},
        {"values not an object", edited([](json& d) { d["values"] = json::array(); }), "存档结构有误"},
        {"shown not an object", edited([](json& d) { d["shown"] = 1; }), "存档结构有误"},
        {"interactable not an object", edited([](json& d) { d["interactable"] = "x"; }), "存档结构有误"},
        {"huge document", edited([](json& d) { d["padding"] = std::string(4 * 1024 * 1024, ' '); }),
         "存档过大"},
        {"deeply nested",
         "{\"game\":\"emberwaste\",\"version\":1,\"crc32\":1,\"x\":" + std::string(1000000, '[') +
             std::string(1000000, ']') + "}",
         "存档结构有误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedState s;
        s.backend->document = c.text;
        std::string message;
        EXPECT_EQ(s.store.Load(&message), SaveStore::LoadResult::Broken);
        s.ExpectDefaults();
        EXPECT_EQ(message, Told(c.why));
        // One copy is kept, equal to the document byte for byte. The count is asserted first
        // because the next line reads element 0.
        ASSERT_EQ(s.backend->keptAside.size(), 1u);
        EXPECT_EQ(s.backend->keptAside[0], c.text);
        EXPECT_EQ(s.backend->document, c.text) << "the broken save itself is left for the player to recover";
    }
}

TEST(SaveStore, BrokenSaveFallsBackToItsBackupAndNeverBecomesTheBackup) {
    const std::string valid = ValidDocument().dump();
    const std::string broken = valid.substr(0, valid.size() / 2);
    // A shorter cut than broken, so that the two texts differ and both have to be kept aside.
    const std::string alsoBroken = valid.substr(0, valid.size() / 3);
    using Result = SaveStore::LoadResult;
    struct Case {
        const char* what;
        std::optional<std::string> backup;
        Result result;
        std::vector<std::string> keptAside;
        std::string told;
    };
    // Load tries the backup only after the document has failed, and the result tells which one
    // counted. If the backup is the same broken text, it adds nothing: one copy is kept and the
    // message is the one for having no backup.
    const Case cases[] = {
        {"no backup", std::nullopt, Result::Broken, {broken}, Told("不是有效的存档")},
        {"a good backup",
         valid,
         Result::Loaded,
         {broken},
         "存档无法读取（不是有效的存档），已从上一次的备份恢复；损坏的存档已另存一份。"},
        {"a broken backup",
         alsoBroken,
         Result::Broken,
         {broken, alsoBroken},
         "存档无法读取（不是有效的存档），备份也无法读取（不是有效的存档），两份都已另存，游戏从头开始。"},
        {"the same broken document", broken, Result::Broken, {broken}, Told("不是有效的存档")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedState s;
        s.backend->document = broken;
        s.backend->backup = c.backup;
        std::string message;
        EXPECT_EQ(s.store.Load(&message), c.result);
        EXPECT_EQ(message, c.told);
        EXPECT_EQ(s.backend->keptAside, c.keptAside);
        if (c.result == Result::Loaded)
            s.ExpectOdd();
        else
            s.ExpectDefaults();

        // The next save replaces the broken one and leaves the backup alone; the
        // one after that backs up as usual.
        ASSERT_TRUE(s.store.Save());
        // A save normally makes the old document the backup. After a broken load that would
        // overwrite a good backup with the broken text, so the first save skips it: with a good
        // backup, valid is still there. The second save then moves first into the backup.
        EXPECT_EQ(s.backend->backup, c.backup);
        const std::string first = *s.backend->document;
        ASSERT_TRUE(s.store.Save());
        EXPECT_EQ(s.backend->backup, first);
    }
}

TEST(SaveStore, HugeNumberLiteralIsBroken) {
    // Too large even for a double: the parser must refuse it or the range check catch it.
    json d = ValidDocument();
    std::string text = Signed(d);
    std::string key = "\"goods.woodNumber\":0.1";
    // Stops the test if the dump ever writes this number differently; replacing at npos would
    // throw instead of giving a readable failure.
    ASSERT_NE(text.find(key), std::string::npos);
    text.replace(text.find(key), key.size(), "\"goods.woodNumber\":1e999");
    SavedState s;
    s.backend->document = text;
    EXPECT_EQ(s.store.Load(), SaveStore::LoadResult::Broken);
    s.ExpectDefaults();
}

TEST(SaveStore, UnknownKeysIgnoredAndMissingKeysKept) {
    json d = ValidDocument();
    d["values"]["someone.else"] = "anything";
    d["values"].erase("goods.count");
    // 42 would be refused as the shown state of a registered object. Under an unknown name it is
    // not looked at.
    d["shown"]["gone"] = 42;
    d["extra"] = {1, 2};
    d["values"]["enemy.attackCD"] = "not even an int";  // not persisted: ignored
    SavedState s;
    // Neither the default nor the value in the valid document, so the 9 found afterwards shows
    // that a missing key leaves the current value and does not reset it.
    s.count = 9;
    ASSERT_TRUE(s.store.Import(Signed(d)));
    EXPECT_EQ(s.wood, 0.1f);
    EXPECT_EQ(s.count, 9);
    EXPECT_EQ(s.transient, 0);
}

TEST(SaveStore, FailedImportLeavesStateAndSaveUntouched) {
    SavedState s;
    s.SetOdd();
    ASSERT_TRUE(s.store.Save());
    std::string saved = *s.backend->document;
    json d = json::parse(s.store.Export());
    d["values"]["goods.woodNumber"] = 5;
    // A text where an int belongs refuses the document, so the valid 5 for goods.woodNumber has to
    // be dropped with it. This only works if the values are checked before the first one is
    // written.
    d["values"]["goods.count"] = "bad";  // the second key is wrong: the first must not be applied either
    std::string error;
    EXPECT_FALSE(s.store.Import(Signed(d), &error));
    EXPECT_FALSE(error.empty());
    s.ExpectOdd();
    EXPECT_EQ(*s.backend->document, saved);
}

TEST(SaveStore, GetGivesTextsAndSetParsesStrictly) {
    SavedState s;
    s.SetOdd();
    EXPECT_EQ(s.store.Get("goods.woodNumber"), "0.1");
    EXPECT_EQ(s.store.Get("goods.count"), "-2147483648");
    EXPECT_EQ(s.store.Get("Unlock.isTradeStack"), "true");
    EXPECT_EQ(s.store.Get("enemy.attackCD"), "7");
    // An unknown key gives no value at all, which differs from a registered text that is empty.
    EXPECT_EQ(s.store.Get("nothing"), std::nullopt);
    EXPECT_TRUE(s.store.Has("place.name"));
    // Objects registered for being shown have names of their own and do not count as value keys.
    EXPECT_FALSE(s.store.Has("group"));

    struct Case {
        const char* key;
        const char* value;
        bool ok;
        const char* after;
    };
    // A number has to fill the whole text: a leading space, a trailing letter or a hex form is
    // refused, and so are nan, inf and 1e39, which is beyond a float. An int takes no decimal
    // point, so "4.0" fails although it is whole. A switch takes 0 and 1 besides the words. A text
    // is kept as given, with its spaces.
    const Case cases[] = {
        {"goods.woodNumber", "2.5", true, "2.5"},
        {"goods.woodNumber", "-3", true, "-3"},
        {"goods.woodNumber", "1e3", true, "1000"},
        {"goods.woodNumber", "2.5x", false, "0.1"},
        {"goods.woodNumber", "", false, "0.1"},
        {"goods.woodNumber", "nan", false, "0.1"},
        {"goods.woodNumber", "inf", false, "0.1"},
        {"goods.woodNumber", "1e39", false, "0.1"},
        {"goods.woodNumber", " 1", false, "0.1"},
        {"goods.woodNumber", "0x10", false, "0.1"},
        {"goods.count", "42", true, "42"},
        {"goods.count", "4.0", false, "-2147483648"},
        {"goods.count", "2147483648", false, "-2147483648"},
        {"goods.count", "12a", false, "-2147483648"},
        {"Unlock.isTradeStack", "0", true, "false"},
        {"Unlock.isTradeStack", "1", true, "true"},
        {"Unlock.isTradeStack", "false", true, "false"},
        {"Unlock.isTradeStack", "yes", false, "true"},
        {"place.name", " 有 空格 ", true, " 有 空格 "},
        {"enemy.attackCD", "3", true, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.value + "'");
        SavedState t;
        // Gives each key a value other than its default, so a refused Set that cleared it would be
        // noticed.
        t.SetOdd();
        std::string error;
        EXPECT_EQ(t.store.Set(c.key, c.value, &error), c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(t.store.Get(c.key), c.after);
    }
    std::string error;
    EXPECT_FALSE(s.store.Set("nothing", "1", &error));
    EXPECT_FALSE(error.empty());
}

// What Set takes, a save holds as it is and a load takes back: a text that is
// not UTF-8, or longer than any save reads, is refused as the load refuses it.
TEST(SaveStore, SetTakesOnlyWhatASaveCanHoldAsItIs) {
    struct Case {
        const char* name;
        std::string value;
        bool ok;
    };
    // The bad texts break UTF-8 in different ways: a continuation byte with no lead byte, two of
    // the three bytes of 荒, an encoded surrogate, and an overlong form of a slash. nlohmann's dump
    // throws on such bytes by default, so they must not get into a value. The literal is split
    // after \x80 because a hex escape takes in every hex digit that follows, and b is one. The
    // limit is 65536 bytes, and that length itself is still accepted.
    const Case cases[] = {
        {"Chinese", "荒原上的营火", true},
        {"ColourTag", "<color=#FF5858>木头 不足", true},
        {"LongestASaveReads", std::string(64u << 10, 'a'), true},
        {"LongerThanASaveReads", std::string((64u << 10) + 1, 'a'), false},
        {"LoneContinuationByte",
         "a\x80"
         "b",
         false},
        {"CutCharacter", std::string("荒").substr(0, 2), false},
        {"Surrogate", "\xED\xA0\x80", false},
        {"Overlong", "\xC0\xAF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedState t;
        std::string error;
        EXPECT_EQ(t.store.Set("place.name", c.value, &error), c.ok) << error;
        EXPECT_EQ(error.empty(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(t.name, "");
            continue;
        }
        // Accepting the text is only half of it: the export has to bring it back unchanged in
        // another state.
        SavedState back;
        ASSERT_TRUE(back.store.Import(t.store.Export(), &error)) << error;
        EXPECT_EQ(back.name, c.value);
    }
}

TEST(SaveStore, StateJsonHasEveryKeySortedOnOneLine) {
    SavedState s;
    s.SetOdd();
    std::string state = s.store.StateJson();
    EXPECT_EQ(state.find('\n'), std::string::npos);
    // Unlike the export, the state includes enemy.attackCD, which is not persisted, and has no
    // checksum or shown section. Keys are sorted by byte value, so the capital U comes before the
    // small letters, and Keys gives the same order.
    EXPECT_EQ(state,
              "{\"Unlock.isTradeStack\":true,\"enemy.attackCD\":7,\"goods.count\":-2147483648,"
              "\"goods.woodNumber\":0.1,\"place.name\":\"木屋<color=#FF5858>\\\"引号\\\"</color>\"}");
    EXPECT_EQ(s.store.Keys(), (std::vector<std::string>{"Unlock.isTradeStack", "enemy.attackCD",
                                                        "goods.count", "goods.woodNumber", "place.name"}));
}

TEST(SaveStore, FailedWriteIsReported) {
    SavedState s;
    // The backend's refusal has to come back as false from Save, as a caller has no other sign
    // here that nothing was written.
    s.backend->failWrites = true;
    EXPECT_FALSE(s.store.Save());
}

namespace {

// A walker's position beside a count, as the expedition saves them.
struct SavedPosition {
    host::World world;
    host::Vec3 at{};
    // A second key beside the position. Tests give it a valid value next to a broken position, to
    // see whether it is applied regardless.
    int steps = 0;
    SaveStore& store = world.saveStore();
    SavedPosition() {
        store.Register("Player.position", &at);
        store.RegisterInt("Player.steps", &steps);
    }
};

}  // namespace

TEST(SaveStore, PositionIsSavedAsThreeNumbersAndReadBackExactly) {
    SavedPosition a;
    a.at = {0.1f, -3, 0.70000005f};
    json d = json::parse(a.store.Export());
    EXPECT_EQ(d["values"]["Player.position"].dump(), "[0.1,-3.0,0.70000005]");

    SavedPosition b;
    ASSERT_TRUE(b.store.Import(a.store.Export()));
    EXPECT_EQ(b.at, a.at);
    // Get writes whole numbers without a decimal part, "-3", while the JSON forms have "-3.0".
    // Both keep the eight digits that 0.70000005f needs.
    EXPECT_EQ(b.store.Get("Player.position"), "0.1 -3 0.70000005");
    EXPECT_EQ(b.store.StateJson(), "{\"Player.position\":[0.1,-3.0,0.70000005],\"Player.steps\":0}");
}

TEST(SaveStore, PositionThatJsonCannotHoldIsSavedAsNearAsItCan) {
    const float inf = std::numeric_limits<float>::infinity();
    const float most = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        host::Vec3 at;
        bool saved;
        host::Vec3 loaded;  // into a position that held {4, 5, 6}
    };
    // Infinity is replaced by the largest float with the same sign, for the affected axis alone,
    // so {1, inf, 2} keeps its 1 and 2. A single NaN leaves the whole key out of the save.
    const Case cases[] = {
        {"infinite", {1, inf, 2}, true, {1, most, 2}},
        {"infinite below", {-inf, 0, 0}, true, {-most, 0, 0}},
        // Not a number has no nearest value: a value left out keeps what it had.
        {"not a number", {1, std::numeric_limits<float>::quiet_NaN(), 2}, false, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedPosition a;
        a.at = c.at;
        EXPECT_EQ(json::parse(a.store.Export())["values"].contains("Player.position"), c.saved);
        // The state does not use the nearest value as the save does: one axis that is not finite
        // turns the whole position into null.
        EXPECT_EQ(a.store.StateJson(), "{\"Player.position\":null,\"Player.steps\":0}")
            << "the state shows what is not finite as it is";

        SavedPosition b;
        // The position is not zero beforehand, so a key left out of the save can be told from one
        // saved as zeros.
        b.at = {4, 5, 6};
        ASSERT_TRUE(b.store.Import(a.store.Export()));
        EXPECT_EQ(b.at, c.loaded);
    }
}

TEST(SaveStore, InfiniteFloatIsSavedAsTheLargestFloatAndBroughtWithinItsSense) {
    SavedState a;
    a.wood = -std::numeric_limits<float>::infinity();
    ASSERT_TRUE(a.store.Save());
    SavedState b;
    // Only the loading side has a sense. The save therefore holds the lowest finite float, and it
    // is the load that raises it to -1e9 and reports the correction.
    b.store.SetSense("goods.woodNumber", host::Sense::Between(-1e9, 1e9));
    b.backend->document = a.backend->document;
    std::string message;
    EXPECT_EQ(b.store.Load(&message), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(b.wood, -1e9f);
    EXPECT_EQ(message, "存档中有1项数值超出合理范围，已修正：goods.woodNumber。");
}

TEST(SaveStore, AFloatListWithNaNOrInfinityStillLoads) {
    SavedState a;
    std::vector<float> list = {1.5f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    a.store.Register("enemy.maxHPList", &list);
    ASSERT_TRUE(a.store.Save());
    SavedState b;
    std::vector<float> loaded;
    b.store.Register("enemy.maxHPList", &loaded, Persist::Yes, host::Sense::Between(0, 1e6));
    b.backend->document = a.backend->document;
    std::string message;
    ASSERT_EQ(b.store.Load(&message), SaveStore::LoadResult::Loaded) << message;
    // An element cannot be left out as a whole key can, since the later ones would move up. So the
    // NaN arrives as 0, and the infinity, cut down by the sense, as 1e6; the list still has three
    // elements.
    EXPECT_EQ(loaded, (std::vector<float>{1.5f, 0.0f, 1e6f}));
}

TEST(SaveStore, BrokenPositionRefusesTheWholeSave) {
    struct Case {
        const char* what;
        json saved;
        std::string why;
    };
    // The message tells what is wrong: the shape, when it is not an array of exactly three, or one
    // of the numbers, when the shape is right. An object with x, y and z is not accepted as
    // another way to write a position.
    const Case cases[] = {
        {"a number", 3, "位置类型不对：Player.position"},
        {"two numbers", {1, 2}, "位置类型不对：Player.position"},
        {"four numbers", {1, 2, 3, 4}, "位置类型不对：Player.position"},
        {"an object", {{"x", 1}, {"y", 2}, {"z", 3}}, "位置类型不对：Player.position"},
        {"a text among them", {1, "2", 3}, "数值类型不对：Player.position"},
        {"beyond a float", {1, 2, 1e300}, "数值超出范围：Player.position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedPosition a;
        json d = json::parse(a.store.Export());
        d["values"]["Player.position"] = c.saved;
        // A valid change next to the broken one: if values were applied as they are read, steps
        // could become 9 before or after the position fails.
        d["values"]["Player.steps"] = 9;
        SavedPosition b;
        b.at = {7, 8, 9};
        std::string error;
        EXPECT_FALSE(b.store.Import(Signed(d), &error));
        EXPECT_EQ(error, c.why);
        EXPECT_EQ(b.at, (host::Vec3{7, 8, 9}));
        EXPECT_EQ(b.steps, 0) << "nothing of a refused save is applied";
    }
}

TEST(SaveStore, SetParsesAPositionAsThreeNumbers) {
    struct Case {
        const char* value;
        bool ok;
        const char* after;
    };
    // Exactly three numbers with a single space between them. A second space, or one at either
    // end, is refused, as are nan and 1e39, which is beyond a float. A refusal leaves all three
    // axes as they were, even if the first numbers were readable.
    const Case cases[] = {
        {"1 2.5 -3", true, "1 2.5 -3"}, {"0 0 1e3", true, "0 0 1000"}, {"1 2", false, "7 8 9"},
        {"1 2 3 4", false, "7 8 9"},    {"1  2 3", false, "7 8 9"},    {" 1 2 3", false, "7 8 9"},
        {"1 2 3 ", false, "7 8 9"},     {"a b c", false, "7 8 9"},     {"nan 0 0", false, "7 8 9"},
        {"0 1e39 0", false, "7 8 9"},   {"", false, "7 8 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.value + "'");
        SavedPosition s;
        s.at = {7, 8, 9};
        std::string error;
        EXPECT_EQ(s.store.Set("Player.position", c.value, &error), c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(s.store.Get("Player.position"), c.after);
    }
}
