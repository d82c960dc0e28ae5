#pragma once
// A small UI tree with a node of every kind, the defaults the tree leaves out and
// values that are easy to get wrong (texts that are not plain ASCII or not UTF-8 at
// all, floats that a double does not write short, NaN and infinity), and one frame
// of changes after it. tests/host/data/ui-frames.*.json hold what the page reads
// from it.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/Ui.h"
#include "host/World.h"

struct UiFrameFixture {
    host::World world;
    host::Object& game = world.Create<host::Object>("game");
    host::Object& panel = world.Create<host::Object>("panel", &game);
    host::ui::Text& title = world.Create<host::ui::Text>("title", &panel);
    host::ui::Text& broken = world.Create<host::ui::Text>("broken", &game);
    host::ui::Button& button = world.Create<host::ui::Button>("stoke", &panel, "ClickFireButton");
    host::ui::Image& cooldown = world.Create<host::ui::Image>("cooldown", &button);
    host::ui::ScrollLog& log = world.Create<host::ui::ScrollLog>("log", &game);
    host::Object& map = world.Create<host::Object>("map", &game);
    host::Object& fog = world.Create<host::Object>("fog", &map);
    host::ui::Sprite& sprite = world.Create<host::ui::Sprite>("sprite", &map);
    host::ui::Animator& anim = world.Create<host::ui::Animator>("anim", &map);

    UiFrameFixture() {
        game.style = "game";
        panel.style = "panel modal";
        panel.tag = "Mine";
        panel.SetActive(false);
        title.SetText("火堆 \"旺\"\n<color=#FF5858>冷</color>");
        title.SetColor({0.1f, 0.2f, 0.3f, 1});
        broken.SetText(
            "ab\xE4\xBD"
            "c\xFF");
        button.SetInteractable(false);
        cooldown.SetFillAmount(0.25f);
        cooldown.SetColor({1, 0.5f, 0, 0.75f});
        log.AddBubble("生火");
        log.AddBubble("abc");
        log.SetContentSize({300, 72.5f});
        map.style = "map";
        fog.tag = "fog";
        fog.SetPosition({-20, 19, 0});
        fog.SetScale({1.5f, 1.5f, 1});
        sprite.SetColor({1, 1, 1, 0.35f});
        sprite.SetPosition({0.1f, -2.5f, 0});
        world.camera().position = {0.1f, 2, -10};
        world.camera().orthographicSize = 8;
    }

    // Seven frames later: changed values, a default given back (the fog's scale),
    // a bubble more, and a node made after the tree was sent.
    std::vector<host::Object*> Change() {
        world.TakeChanges();
        world.Frames(7);
        anim.Play("hit");
        title.SetText("火堆 12");
        log.AddBubble("冷");
        panel.SetActive(true);
        fog.SetScale({1, 1, 1});
        sprite.SetColor({std::nanf(""), 1, 1, std::numeric_limits<float>::infinity()});
        world.Create<host::ui::Text>("late", &game).SetText("后来");
        world.camera().position = {-0.3f, 1e-7f, 0};
        return world.TakeChanges();
    }
};
