#pragma once
// A village around the clock: the store, the fire's handler and the unlock
// controller sit on a hidden object, so they are only the data the clock reads and
// writes (no production tick, no recomputed gatherers); the message log and the
// clock itself run.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/goods.h"
#include "tests/game/TestWorld.h"

struct ClockTestVillage {
    TestWorld tw;
    host::Object* data = tw.Group("data");
    ::goods& store = data->AddBehaviour<::goods>();
    SlectButtonClick& fire = data->AddBehaviour<SlectButtonClick>();
    ::Unlock& unlock = data->AddBehaviour<::Unlock>();
    host::ui::ScrollLog& log = tw.world.Create<host::ui::ScrollLog>("ChatPanel", &tw.root, "ChatPanel");
    ChatPanel& chat = log.AddBehaviour<ChatPanel>();
    CountdownTimerCheck& clock = tw.Attach<CountdownTimerCheck>("clock");
    host::Object* eventPlane = tw.Group("eventPlane");
    host::Object* attackPlane = tw.Group("attackPlane");
    host::Object* woodGroup = tw.Group("woodGroup");
    host::Object* trapGroup = tw.Group("trapGroup");
    host::Object* houseGroup = tw.Group("houseGroup");
    std::size_t before = 0;

    // Periods long enough that a routine a test does not look at stays quiet.
    explicit ClockTestVillage(float fireTime = 1e6f, float eventTime = 1e6f) {
        chat.leftBubbleTemplate = chat.scrollRect = chat.scrollbar = chat.content = &log;
        fire.chatPanel = &chat;
        fire.goods = &store;
        unlock.woodObjects = {woodGroup};
        unlock.trapObjects = {trapGroup};
        unlock.houseObjects = {houseGroup};
        clock.goods = &store;
        clock.slectButtonClick = &fire;
        clock.unlock = &unlock;
        clock.fireTime = fireTime;
        clock.eventTime = eventTime;
        clock.houseButtonText = tw.Label("houseButtonText");
        clock.fireButtonText = tw.Label("fireButtonText");
        clock.hamletsButtonText = tw.Label("hamletsButtonText");
        clock.eventObj = eventPlane;
        clock.attackObj = attackPlane;
        clock.eventPlaneText = tw.Label("eventPlaneText");
        clock.eventDescriptiveText = tw.Label("eventDescriptiveText");
        clock.eventButton01Text = tw.Label("eventButton01Text");
        clock.eventButton02Text = tw.Label("eventButton02Text");
    }

    // Starts the scene, after a test has set up what a save would restore.
    void Begin() {
        tw.world.StartScene();
        before = log.added();
    }

    // Lights the fire at `level` and runs until the routines have started. The
    // first two draws are the first waits of the arrivals and of the events.
    void Light(int level, std::initializer_list<double> firstWaits = {34, 179}) {
        tw.world.random().Script(firstWaits);
        fire.fireCount = level;
        for (int i = 0; i < 3 && !clock.isStart; ++i) tw.world.Frame();
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (std::size_t i = std::max(before, log.dropped()); i < log.added(); ++i)
            out.push_back(log.bubbles()[i - log.dropped()].text);
        return out;
    }
    void Hush() { before = log.added(); }
};
