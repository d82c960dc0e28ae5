// Change-driven frames play the same game as running every rule every frame. Two
// games of one seed, one with the gates on and one with every gate off, play the
// same long scripts side by side, frame by frame; after every frame the changed
// nodes (each with everything the renderer reads of it), the message log and the
// developer log must be the same, and every second and a half every node's shown state,
// text and buttons, and every state value; every command must answer the same, and
// every save and load must write the same bytes. A fixture of its own shows that a
// gate that misses something its rule reads makes the comparison fail.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/Scripts/goods.h"
#include "host/FloatText.h"
#include "host/Gate.h"
#include "host/Ui.h"
#include "scene/Game.h"
#include "tests/sim/SimProcess.h"
#include "tools/sim/SimCommands.h"

namespace {

const std::string kData = std::string(EMBERWASTE_SOURCE_DIR) + "/tests/sim/data/";

// Something a test adds to both games before they begin; `game` is the one it adds to.
using Plant = std::function<void(scene::Game& game)>;

struct Side {
    std::unique_ptr<scene::Game> game;
    std::ostringstream out;
    std::unique_ptr<sim::SimCommands> commands;

    Side(std::uint64_t seed, bool changeDriven, const Plant& plant) {
        scene::GameOptions options;
        options.seed = seed;
        options.changeDriven = changeDriven;
        options.settingsJson = ReadFile(std::string(EMBERWASTE_SOURCE_DIR) + "/content/settings.json");
        options.mapJson = ReadFile(std::string(EMBERWASTE_SOURCE_DIR) + "/tests/scene/data/map.json");
        std::string error;
        game = scene::Game::Create(std::move(options), &error);
        EXPECT_TRUE(game) << error;
        if (!game) return;
        game->world().devLog().SetSink([](const std::string&) {});
        if (plant) plant(*game);
        game->Begin();
        commands = std::make_unique<sim::SimCommands>(game, out);
    }
    host::World& world() { return game->world(); }
    std::string TakeOut() {
        std::string text = out.str();
        out.str("");
        return text;
    }
};

std::string Number(float f) {
    return host::FloatText(f);
}

std::string Colour(const host::Color& c) {
    return Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a);
}

std::string Describe(const host::ui::Bubble& b) {
    return "[" + b.text + " " + Number(b.position.x) + "," + Number(b.position.y) + " " + Number(b.size.x) +
           "x" + Number(b.size.y) + " " + Number(b.layoutWidth) + "]";
}

// Every bubble of the log.
std::string Describe(const host::ui::ScrollLog& log) {
    std::string d;
    for (const host::ui::Bubble& b : log.bubbles()) d += Describe(b);
    return d;
}

// Everything the renderer and the game's readers can see of a node; of the log,
// its newest bubble.
std::string Describe(const host::Object& o) {
    std::string d = o.id() + (o.activeSelf() ? " shown" : " hidden");
    d += " at " + Number(o.position().x) + "," + Number(o.position().y) + "," + Number(o.position().z);
    d += " scale " + Number(o.scale().x) + "," + Number(o.scale().y);
    if (auto* t = dynamic_cast<const host::ui::Text*>(&o))
        d += " text '" + t->text() + "' " + Colour(t->color());
    if (auto* b = dynamic_cast<const host::ui::Button*>(&o))
        d += b->interactable() ? " enabled" : " disabled";
    if (auto* i = dynamic_cast<const host::ui::Image*>(&o))
        d += " image " + Colour(i->color()) + " fill " + Number(i->fillAmount());
    if (auto* s = dynamic_cast<const host::ui::Sprite*>(&o)) d += " sprite " + Colour(s->color());
    if (auto* a = dynamic_cast<const host::ui::Animator*>(&o)) d += " plays " + a->state();
    if (auto* log = dynamic_cast<const host::ui::ScrollLog*>(&o)) {
        d += " bubbles " + std::to_string(log->bubbles().size()) + " content " +
             Number(log->contentSize().y) + " at " + Number(log->verticalNormalizedPosition());
        if (!log->bubbles().empty()) d += " newest " + Describe(log->bubbles().back());
    }
    return d;
}

// What one frame changed, as the renderer gets it, and the developer log.
std::string FrameDigest(host::World& world) {
    std::string d;
    for (const host::Object* o : world.TakeChanges()) d += Describe(*o) + "\n";
    d += "dev log " + std::to_string(world.devLog().lines().size());
    if (!world.devLog().lines().empty()) d += " " + world.devLog().lines().back();
    return d;
}

// Every node, every bubble of the log and every state value.
std::string FullDigest(host::World& world) {
    std::string d;
    for (const host::Object* o : world.objects()) {
        d += Describe(*o) + "\n";
        if (auto* log = dynamic_cast<const host::ui::ScrollLog*>(o)) d += Describe(*log) + "\n";
    }
    return d + world.saveStore().StateJson();
}

struct Difference {
    int line = 0;  // of the script; 0: none
    long long frame = 0;
    std::string what, gated, everyFrame;
};

// Every node and value is compared this often; every frame's changes always.
constexpr long long kFramesBetweenFullLooks = 90;

// The first place where the two games differ, if any.
class SideBySide {
public:
    SideBySide(std::uint64_t seed, const Plant& plant = nullptr)
        : gated_(seed, true, plant), everyFrame_(seed, false, plant) {}

    Difference Play(const std::string& script) {
        if (!gated_.commands || !everyFrame_.commands) return {-1, 0, "no game", "", ""};
        std::istringstream lines(script);
        std::string text;
        int line = 0;
        while (std::getline(lines, text)) {
            ++line;
            std::istringstream words(text.substr(0, text.find('#')));
            std::string command, argument;
            words >> command >> argument;
            if (command.empty()) continue;
            if (command == "wait" || command == "frames") {
                const long long n =
                    command == "frames" ? std::stoll(argument) : std::llround(std::stod(argument) * 60);
                for (long long i = 0; i < n && !gated_.world().quitRequested(); ++i)
                    if (Step(line)) return difference_;
                continue;
            }
            gated_.commands->RunLine(text, line);
            everyFrame_.commands->RunLine(text, line);
            if (Differ(line, "the answer to '" + text + "'", gated_.TakeOut(), everyFrame_.TakeOut()))
                return difference_;
            if ((command == "save" || command == "load") &&
                Differ(line, "the save after '" + text + "'", gated_.world().saveStore().Export(),
                       everyFrame_.world().saveStore().Export()))
                return difference_;
        }
        Differ(line, "the end of the game", FullDigest(gated_.world()), FullDigest(everyFrame_.world()));
        return difference_;
    }

    long long frames() const { return frames_; }

private:
    // One frame of both; true when they differ.
    bool Step(int line) {
        gated_.game->Frame();
        everyFrame_.game->Frame();
        ++frames_;
        if (Differ(line, "the frame's changes", FrameDigest(gated_.world()),
                   FrameDigest(everyFrame_.world())))
            return true;
        return frames_ % kFramesBetweenFullLooks == 0 &&
               Differ(line, "every node and value", FullDigest(gated_.world()),
                      FullDigest(everyFrame_.world()));
    }

    bool Differ(int line, const std::string& what, const std::string& gated, const std::string& everyFrame) {
        if (gated == everyFrame || difference_.line != 0) return difference_.line != 0;
        difference_ = {line, frames_, what, gated, everyFrame};
        return true;
    }

    Side gated_, everyFrame_;
    long long frames_ = 0;
    Difference difference_;
};

std::string Report(const Difference& d) {
    return "line " + std::to_string(d.line) + ", frame " + std::to_string(d.frame) + ": " + d.what +
           "\n--- gated:\n" + d.gated.substr(0, 3000) + "\n--- every frame:\n" + d.everyFrame.substr(0, 3000);
}

void ExpectTheSameGame(const std::string& scriptFile, std::initializer_list<std::uint64_t> seeds) {
    const std::string script = ReadFile(kData + scriptFile);
    ASSERT_FALSE(script.empty()) << scriptFile;
    for (std::uint64_t seed : seeds) {
        SCOPED_TRACE(scriptFile + " seed " + std::to_string(seed));
        SideBySide both(seed);
        const Difference d = both.Play(script);
        EXPECT_EQ(d.line, 0) << Report(d);
        EXPECT_GT(both.frames(), 60 * 60);  // a long game, not one cut short
    }
}

// The opening, the village grown with builds, crafts, trades and events, packing,
// the departure and the walk home, saves and loads.
TEST(ChangeDriven, PlaysTheSameVillageFrameForFrame) {
    ExpectTheSameGame("long-game.sim", {1, 42});
}

// Places of every kind, fights won and lost, a death and the walk home, saves and
// loads on the map, random encounters at the settings' chance.
TEST(ChangeDriven, PlaysTheSameExpeditionFrameForFrame) {
    ExpectTheSameGame("expedition.sim", {1, 7, 42});
}

// A rule of the fixture's own: the store's wood on a label, rewritten every frame
// as the store's labels are. Its gate reads the label, and the store's wood only
// when `readsWood`.
Plant WoodOnALabel(bool readsWood) {
    struct WoodMirror : host::Behaviour {
        const goods* store = nullptr;
        host::ui::Text* label = nullptr;
        void Update() override { label->SetNumber(store->woodNumber); }
    };
    return [readsWood](scene::Game& game) {
        host::World& world = game.world();
        host::Object* root = world.Find("game");
        auto& label = world.Create<host::ui::Text>("woodMirror", root, "woodMirror");
        auto& mirror = label.AddBehaviour<WoodMirror>();
        mirror.store = root->GetBehaviour<goods>();
        mirror.label = &label;
        host::Gate& gate = world.GateOf(mirror).Reads(&label);
        if (readsWood) gate.ReadsField(mirror.store->woodNumber);
    };
}

const char* kWoodScript =
    "press ClickFireButton\n"
    "wait 3\n"
    "set goods.woodNumber 200\n"
    "wait 1\n"
    "press ClickFireButton\n"
    "wait 1\n";

TEST(ChangeDriven, FailsWhenAGateMissesWhatItsRuleReads) {
    SideBySide missed(1, WoodOnALabel(false));
    const Difference d = missed.Play(kWoodScript);
    EXPECT_NE(d.line, 0);
    EXPECT_EQ(d.what, "the frame's changes") << Report(d);
    EXPECT_NE(d.everyFrame.find("woodMirror shown"), std::string::npos) << Report(d);

    SideBySide named(1, WoodOnALabel(true));
    EXPECT_EQ(named.Play(kWoodScript).line, 0);
}

// A rule of the fixture's own that copies a label while a flag is up, beside two
// of its own that raise and lower the flag and rewrite the label on their own
// beats, in no step with each other. Its gate reads the flag, and the label while
// the flag is up when `readsWhileUp`.
Plant CopyWhileAFlagIsUp(bool readsWhileUp) {
    struct Beats : host::Behaviour {
        bool up = false;
        host::ui::Text* source = nullptr;
        int frames = 0;
        void Update() override {
            ++frames;
            if (frames % 50 == 0) up = !up;
            if (frames % 17 == 0) source->SetText(std::to_string(frames));
        }
    };
    struct CopyWhileUp : host::Behaviour {
        const Beats* beats = nullptr;
        host::ui::Text* label = nullptr;
        void Update() override {
            if (beats->up) label->SetText(beats->source->text());
        }
    };
    return [readsWhileUp](scene::Game& game) {
        host::World& world = game.world();
        host::Object* root = world.Find("game");
        auto& source = world.Create<host::ui::Text>("beatSource", root, "beatSource");
        auto& label = world.Create<host::ui::Text>("beatCopy", root, "beatCopy");
        auto& beats = source.AddBehaviour<Beats>();
        beats.source = &source;
        auto& copy = label.AddBehaviour<CopyWhileUp>();
        copy.beats = &beats;
        copy.label = &label;
        host::Gate& gate = world.GateOf(copy).Reads(&label).ReadsField(beats.up);
        if (readsWhileUp) gate.Reads(&source, &beats.up);
    };
}

TEST(ChangeDriven, FailsWhenAGateMissesWhatItsRuleReadsWhileAFlagIsUp) {
    SideBySide missed(1, CopyWhileAFlagIsUp(false));
    const Difference d = missed.Play("wait 5\n");
    EXPECT_NE(d.line, 0);
    EXPECT_NE(d.everyFrame.find("beatCopy shown"), std::string::npos) << Report(d);

    SideBySide named(1, CopyWhileAFlagIsUp(true));
    const Difference none = named.Play("wait 5\n");
    EXPECT_EQ(none.line, 0) << Report(none);
}

// A rule of the fixture's own that shows the store's wood: its count on a label,
// or, as a mark, only whether there is any. Its gate reads the label and only
// whether the wood is above zero: all the mark needs, too little for the count.
Plant WoodAboveZero(bool countOnTheLabel) {
    struct ShowWood : host::Behaviour {
        const goods* store = nullptr;
        host::ui::Text* label = nullptr;
        bool count = false;
        void Update() override {
            if (count)
                label->SetNumber(store->woodNumber);
            else
                label->SetActive(store->woodNumber > 0);
        }
    };
    return [countOnTheLabel](scene::Game& game) {
        host::World& world = game.world();
        host::Object* root = world.Find("game");
        auto& label = world.Create<host::ui::Text>("woodMark", root, "woodMark");
        auto& rule = label.AddBehaviour<ShowWood>();
        rule.store = root->GetBehaviour<goods>();
        rule.label = &label;
        rule.count = countOnTheLabel;
        world.GateOf(rule).Reads(&label).ReadsWhetherAboveZero({&rule.store->woodNumber});
    };
}

// The fire uses wood and leaves some; then there is none, then some again.
const char* kWoodLeftScript =
    "set goods.woodNumber 30\n"
    "wait 1\n"
    "press ClickFireButton\n"
    "wait 2\n"
    "set goods.woodNumber 0\n"
    "wait 1\n"
    "set goods.woodNumber 20\n"
    "wait 1\n";

TEST(ChangeDriven, FailsWhenAGateReadsOnlyWhetherANumberIsAboveZeroAndItsRuleReadsMore) {
    SideBySide missed(1, WoodAboveZero(true));
    const Difference d = missed.Play(kWoodLeftScript);
    EXPECT_EQ(d.line, 4) << Report(d);  // the first frame after the fire took its wood
    EXPECT_EQ(d.what, "the frame's changes") << Report(d);
    EXPECT_NE(d.everyFrame.find("woodMark shown"), std::string::npos) << Report(d);

    SideBySide mark(1, WoodAboveZero(false));
    const Difference none = mark.Play(kWoodLeftScript);
    EXPECT_EQ(none.line, 0) << Report(none);
}

// A rule of the fixture's own that shows a count it keeps, a count only the save
// store writes besides it. Its gate reads the label; it knows the rule's own
// fields, where the store's write lands, only when `ownsItsFields`.
Plant CountOfItsOwn(bool ownsItsFields) {
    struct ShowCount : host::Behaviour {
        int count = 0;
        host::ui::Text* label = nullptr;
        void Update() override { label->SetText(std::to_string(count)); }
    };
    return [ownsItsFields](scene::Game& game) {
        host::World& world = game.world();
        auto& label = world.Create<host::ui::Text>("ownCount", world.Find("game"), "ownCount");
        auto& rule = label.AddBehaviour<ShowCount>();
        rule.label = &label;
        world.saveStore().RegisterInt("ownCount.count", &rule.count);
        host::Behaviour& asAnyBehaviour = rule;
        (ownsItsFields ? world.GateOf(rule) : world.GateOf(asAnyBehaviour)).Reads(&label);
    };
}

// Another value written before it, in the same pause and in an earlier one, must
// not hide the write from the rule's gate.
const char* kOwnCountScript =
    "wait 1\n"
    "set goods.woodNumber 50\n"
    "wait 1\n"
    "set goods.woodNumber 60\n"
    "set ownCount.count 7\n"
    "wait 1\n";

TEST(ChangeDriven, FailsWhenAGateMissesAStoreWriteOnItsRulesOwnFields) {
    SideBySide missed(1, CountOfItsOwn(false));
    const Difference d = missed.Play(kOwnCountScript);
    EXPECT_NE(d.line, 0);
    EXPECT_EQ(d.what, "the frame's changes") << Report(d);
    EXPECT_NE(d.everyFrame.find("ownCount shown at 0,0,0 scale 1,1 text '7'"), std::string::npos)
        << Report(d);

    SideBySide owned(1, CountOfItsOwn(true));
    const Difference none = owned.Play(kOwnCountScript);
    EXPECT_EQ(none.line, 0) << Report(none);
}

}  // namespace
