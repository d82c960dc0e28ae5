/*
 * Steps a simulated world frame by frame to check timed saving, the frame rate a component asks
 * for, the debug stock filler and a button that logs a number. Components are attached and their
 * fields set before StartScene; then frames or presses run and results are read from the save
 * backend, the fields or the developer log. The save tests look at the backend from outside after
 * the store has taken it over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/FPSDisplay.h"
#include "game/Save.h"
#include "game/Scripts/Text.h"
#include "game/Scripts/debug.h"
#include "game/Scripts/goods.h"
#include "tests/game/TestWorld.h"

namespace {

// The developer log's lines, kept off stderr.
struct QuietWorld : TestWorld {
    QuietWorld() {
        world.devLog().SetSink([](const std::string&) {});
    }
    // Compares whole lines, so a longer line that merely contains the text is not counted.
    long Count(const std::string& line) {
        long n = 0;
        for (const std::string& l : world.devLog().lines()) n += l == line;
        return n;
    }
};

TEST(Save, WritesEveryTwoMinutesAndNotBefore) {
    QuietWorld tw;
    auto backend = std::make_unique<host::MemorySaveBackend>();
    // The reference is taken before the pointer is moved into the store. The move hands over
    // ownership but leaves the object at its address, so the reference stays good while the store
    // keeps the backend.
    host::MemorySaveBackend& disk = *backend;
    tw.world.saveStore().SetBackend(std::move(backend));
    float wood = 1;
    tw.world.saveStore().RegisterFloat("goods.woodNumber", &wood);
    tw.Attach<Save>("Save");
    tw.world.StartScene();

    // Two minutes are 120 * 60 = 7200 frames here: 7199 leave no document, and the single frame
    // after them writes it.
    tw.world.Frames(120 * 60 - 1);
    EXPECT_FALSE(disk.document.has_value());
    EXPECT_EQ(tw.Count("正在保存"), 0);

    tw.world.Frame();
    ASSERT_TRUE(disk.document.has_value());
    EXPECT_EQ(tw.Count("正在保存"), 1);
    const std::string first = *disk.document;

    // The store was given the address of this variable, so the new value must turn up in the next
    // document without registering again.
    wood = 42;
    tw.world.Frames(120 * 60 - 1);
    EXPECT_EQ(*disk.document, first);
    tw.world.Frame();
    EXPECT_EQ(tw.Count("正在保存"), 2);
    EXPECT_NE(*disk.document, first);
    // The second write moves the earlier document into the backup instead of dropping it.
    EXPECT_EQ(disk.backup, first);
}

TEST(Save, KeepsTryingAfterAFailedWrite) {
    QuietWorld tw;
    auto backend = std::make_unique<host::MemorySaveBackend>();
    host::MemorySaveBackend& disk = *backend;
    disk.failWrites = true;
    tw.world.saveStore().SetBackend(std::move(backend));
    tw.Attach<Save>("Save");
    tw.world.StartScene();

    tw.Seconds(120);
    EXPECT_FALSE(disk.document.has_value());
    disk.failWrites = false;
    tw.Seconds(120);
    EXPECT_TRUE(disk.document.has_value());
    // The line counts attempts, not successes: one failed write plus one good one gives 2.
    EXPECT_EQ(tw.Count("正在保存"), 2);
}

TEST(FPSDisplay, AsksForSixtyFramesASecond) {
    TestWorld tw;
    // Starting from 30 shows that the component sets 60 itself.
    tw.world.targetFrameRate = 30;
    FPSDisplay& fps = tw.Attach<FPSDisplay>("FPSDisplay");
    tw.world.StartScene();
    EXPECT_EQ(tw.world.targetFrameRate, 60);
    EXPECT_EQ(fps.size, 20);
}

TEST(debug, GoodsAddFillsTheCommonStocksOnly) {
    ::goods store;
    debug control;
    control.goods = &store;
    control.goodsAdd();

    const float ::goods::*const filled[] = {
        &goods::woodNumber,       &goods::furNumber,    &goods::meatNumber,     &goods::scaleNumber,
        &goods::sharpTeethNumber, &goods::clothNumber,  &goods::leatherNumber,  &goods::coalNumber,
        &goods::cutterNumber,     &goods::steelNumber,  &goods::baconNumber,    &goods::baitNumber,
        &goods::bulletNumber,     &goods::sulfurNumber, &goods::torchNumber,    &goods::drugNumber,
        &goods::alloyNumber,      &goods::amuletNumber, &goods::currencyNumber,
    };
    // Checked through member pointers; the fields below must come out with their own small values,
    // not 99999.
    for (auto field : filled) EXPECT_EQ(store.*field, 99999);
    EXPECT_EQ(store.peopleNumber, 2);
    EXPECT_EQ(store.watherNumber, 20);
    EXPECT_EQ(store.giftNumber, 0);
    EXPECT_EQ(store.dataCoreNumber, 0);
    EXPECT_EQ(store.frameHouse, 0);
    EXPECT_EQ(store.compass, 0);
    EXPECT_EQ(store.hunterPeopleNumber, 0);
}

TEST(Text, ItsButtonWritesTheNumberToTheDeveloperLog) {
    QuietWorld tw;
    host::ui::Button& button = tw.Button("number");
    Text& number = button.AddBehaviour<Text>();
    number.a = 2.5f;
    tw.world.StartScene();
    EXPECT_EQ(number.button, &button);

    ASSERT_TRUE(button.Press());
    // Changed between the presses to show that the value is read at press time. A whole number is
    // logged without decimals.
    number.a = -3;
    button.Press();
    EXPECT_EQ(tw.world.devLog().lines(), (std::vector<std::string>{"2.5", "-3"}));
}

}  // namespace
