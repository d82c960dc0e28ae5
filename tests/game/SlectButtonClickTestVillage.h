#pragma once
// A village with one action button: the store, the rucksack, the message log and
// the handler on its button, started as the scene would start them.
#include <algorithm>
#include <string>
#include <vector>

#include "game/Scripts/Belongings.h"
#include "game/Scripts/ChatPanel.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/goods.h"
#include "tests/game/Labelled.h"

struct TestVillage {
    TestWorld tw;
    ::goods& store = tw.Attach<::goods>("goods");
    Belongings& rucksack = tw.Attach<Belongings>("Belongings");
    host::ui::ScrollLog& log = tw.world.Create<host::ui::ScrollLog>("ChatPanel", &tw.root, "ChatPanel");
    ChatPanel& chat = log.AddBehaviour<ChatPanel>();
    host::ui::Button& button = tw.Button("action");
    SlectButtonClick& handler = button.AddBehaviour<SlectButtonClick>();
    std::size_t before = 0;

    TestVillage() {
        chat.leftBubbleTemplate = chat.scrollRect = chat.scrollbar = chat.content = &log;
        rucksack.goods = &store;
        GiveLabels(tw, store);
        GiveLabels(tw, rucksack);
        handler.chatPanel = &chat;
        handler.goods = &store;
        handler.belongings = &rucksack;
        tw.world.StartScene();
        before = log.added();
    }

    // Messages written since the village was set up (the opening line excluded).
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (std::size_t i = std::max(before, log.dropped()); i < log.added(); ++i)
            out.push_back(log.bubbles()[i - log.dropped()].text);
        return out;
    }
    std::string LastMessage() const { return log.bubbles().empty() ? "" : log.bubbles().back().text; }
    // Forgets what was said so far.
    void Hush() { before = log.added(); }
};
