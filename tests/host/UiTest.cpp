#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"

using host::ui::Button;
using host::ui::Text;

TEST(Button, PressIsRefusedWhenHiddenOrNotInteractable) {
    host::World world;
    host::Object& panel = world.Create<host::Object>("panel");
    Button& button = world.Create<Button>("b", &panel);
    int calls = 0;
    button.AddListener([&] { ++calls; });

    button.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(button.RefusalReason(), "not interactable");
    button.SetInteractable(true);
    panel.SetActive(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(button.RefusalReason(), "hidden");
    panel.SetActive(true);
    button.SetActive(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(calls, 0);

    button.SetActive(true);
    EXPECT_EQ(button.RefusalReason(), "");
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(calls, 1);
}

TEST(Button, PressCallsEveryListenerInOrder) {
    host::World world;
    Button& button = world.Create<Button>("b");
    std::string order;
    button.AddListener([&] {
        order += "a";
        // Adding a listener while pressing must not disturb the press in progress.
        for (int i = 0; i < 64; ++i) button.AddListener([] {});
    });
    button.AddListener([&] {
        order += "b";
        button.SetInteractable(false);  // the press already accepted still reaches everyone
    });
    button.AddListener([&] { order += "c"; });
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(order, "abc");
}

TEST(World, TakeChangesGivesEachChangedNodeOnce) {
    host::World world;
    Text& a = world.Create<Text>("a");
    Text& b = world.Create<Text>("b");
    Button& c = world.Create<Button>("c");
    host::ui::Image& d = world.Create<host::ui::Image>("d");
    world.TakeChanges();  // creation marks every node for the first render

    a.SetText("");
    b.SetColor({0, 0, 0, 1});
    c.SetInteractable(true);
    d.SetFillAmount(1);
    d.SetFillAmount(7);  // clamped to the 1 it already has
    a.SetPosition({0, 0, 0});
    c.SetActive(true);
    EXPECT_TRUE(world.TakeChanges().empty()) << "setting a value it already has changes nothing";

    b.SetText("木头");
    a.SetText("x");
    b.SetText("木头 2");
    a.SetColor({1, 0, 0, 1});
    EXPECT_EQ(world.TakeChanges(), (std::vector<host::Object*>{&b, &a}));
    EXPECT_FALSE(a.changed());
    EXPECT_TRUE(world.TakeChanges().empty());

    c.SetActive(false);
    d.SetFillAmount(0.5f);
    EXPECT_EQ(world.TakeChanges(), (std::vector<host::Object*>{&c, &d}));
}

TEST(Text, SetNumberWritesOnlyWhatChanged) {
    static constexpr host::ui::NumberFormat kRate{"(", "/5s)"};
    host::World world;
    Text& label = world.Create<Text>("woodText");
    world.TakeChanges();

    label.SetNumber(2.5f);
    EXPECT_EQ(label.text(), "2.5");
    label.SetNumber(3);
    EXPECT_EQ(label.text(), "3");
    world.TakeChanges();
    label.SetNumber(3);
    EXPECT_TRUE(world.TakeChanges().empty());

    label.SetNumber(3, kRate);
    EXPECT_EQ(label.text(), "(3/5s)") << "the same number in another format";
    label.SetNumber(-0.0f, kRate);
    EXPECT_EQ(label.text(), "(0/5s)");

    // Text written over the number is replaced by the next number, even an unchanged one.
    label.SetText("其他");
    label.SetNumber(-0.0f, kRate);
    EXPECT_EQ(label.text(), "(0/5s)");
    label.SetNumber(std::nanf(""));
    EXPECT_EQ(label.text(), "NaN");
    label.SetText("NaN");
    label.SetNumber(1e7f);
    EXPECT_EQ(label.text(), "10000000");
}

TEST(Text, GoingBackToTheNumberBeforeShowsItsTextAgain) {
    static constexpr host::ui::NumberFormat kRate{"(", "/5s)"};
    host::World world;
    Text& label = world.Create<Text>("baconBelongingsTextR");
    label.SetNumber(8);
    label.SetNumber(8.7f);
    world.TakeChanges();

    // Two rules writing the label each frame, one after the other.
    for (int frame = 0; frame < 3; ++frame) {
        label.SetNumber(8);
        EXPECT_EQ(label.text(), "8");
        EXPECT_EQ(world.TakeChanges(), (std::vector<host::Object*>{&label}));
        label.SetNumber(8.7f);
        EXPECT_EQ(label.text(), "8.7");
        EXPECT_EQ(world.TakeChanges(), (std::vector<host::Object*>{&label}));
    }

    // The number before, but not as it was written before.
    label.SetNumber(8, kRate);
    EXPECT_EQ(label.text(), "(8/5s)");
    label.SetText("无");
    label.SetNumber(8, kRate);
    EXPECT_EQ(label.text(), "(8/5s)");
    label.SetNumber(8.7f);
    EXPECT_EQ(label.text(), "8.7");
    world.TakeChanges();
    label.SetText("8.7");
    EXPECT_TRUE(world.TakeChanges().empty()) << "the same text written again";
    label.SetNumber(8, kRate);
    EXPECT_EQ(label.text(), "(8/5s)");
}

// The page has what the last take gave it: a label that two rules write each frame,
// and that ends the frame as it began, is not sent again; any other change still is.
TEST(Text, ALabelWrittenAndWrittenBackInOneFrameIsNotTakenAgain) {
    host::World world;
    Text& label = world.Create<Text>("baconBelongingsTextR");
    label.SetNumber(8);
    label.SetNumber(8.7f);
    EXPECT_EQ(world.TakeChanges(), (std::vector<host::Object*>{&label})) << "a new label is always sent";

    const std::vector<host::Object*> none, sent{&label};
    struct Case {
        const char* what;
        std::function<void()> alsoDo;
        const std::vector<host::Object*>& taken;
    } cases[] = {
        {"written back", [] {}, none},
        {"written back, its colour changed",
         [&] {
             label.SetColor({1, 0, 0, 1});
         },
         sent},
        {"written back, moved",
         [&] {
             label.SetPosition({1, 0, 0});
         },
         sent},
        {"written back, hidden", [&] { label.SetActive(false); }, sent},
        {"written back again", [] {}, none},
    };
    for (const Case& c : cases) {
        label.SetNumber(8);
        c.alsoDo();
        label.SetNumber(8.7f);
        EXPECT_EQ(world.TakeChanges(), c.taken) << c.what;
        EXPECT_FALSE(label.changed()) << c.what;
    }

    // Taken while away: the page has that, so coming back is a change.
    label.SetNumber(8);
    EXPECT_EQ(world.TakeChanges(), sent);
    label.SetNumber(8.7f);
    EXPECT_EQ(world.TakeChanges(), sent);
    // The same text written anew is sent: only a return to what was taken is not.
    label.SetText("8");
    label.SetText("8.7");
    EXPECT_EQ(world.TakeChanges(), sent);
}

// The copy is written only when a stamp moved; whatever the label went through in
// between, the copy must end up showing what it shows.
TEST(TextCopy, ShowsWhatTheLabelShowsAfterEveryKindOfWrite) {
    host::World world;
    Text& label = world.Create<Text>("baconBelongingsTextR");
    Text& hud = world.Create<Text>("hud/bacon");
    host::ui::TextCopy copy(&label, &hud);
    const std::vector<std::function<void()>> writes = {
        [&] { label.SetNumber(8); },
        [&] { label.SetNumber(8.7f); },
        [&] { label.SetNumber(8); },     // back to the text before, in the other slot
        [&] { label.SetNumber(8.7f); },  // and back again
        [&] { label.SetText("无"); },
        [&] { label.SetNumber(8.7f); },  // the number before, written anew
        [&] { hud.SetText("x"); },       // someone else writes the copy
        [&] {
            label.SetNumber(9);
            label.SetNumber(8.7f);  // two writes between two copies, ending where it was
        },
        [&] {},
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        writes[i]();
        copy.Copy();
        EXPECT_EQ(hud.text(), label.text());
    }
}
