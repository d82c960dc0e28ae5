#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/Collider2D.h"
#include "host/Ui.h"
#include "host/World.h"

namespace {

// Writes what the world calls on it into a shared journal.
struct Probe : host::Behaviour {
    std::string name;
    std::vector<std::string>* journal = nullptr;
    int starts = 0, updates = 0, fixedUpdates = 0;
    int updatesAtStart = -1;

    void Start() override {
        ++starts;
        updatesAtStart = updates;
        if (journal) journal->push_back(name + ".Start");
    }
    void Update() override {
        ++updates;
        if (journal) journal->push_back(name + ".Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

Probe& MakeProbe(host::World& world, const std::string& name, host::Object* parent = nullptr,
                 std::vector<std::string>* journal = nullptr) {
    Probe& p = world.Create<host::Object>(name, parent).AddBehaviour<Probe>();
    p.name = name;
    p.journal = journal;
    return p;
}

}  // namespace

TEST(World, ThreeHundredFramesAreExactlyFiveSeconds) {
    host::World world;
    world.Frames(300);
    EXPECT_EQ(world.time(), 5.0);
    EXPECT_EQ(world.frameCount(), 300);
    EXPECT_EQ(world.deltaTime(), static_cast<float>(1.0 / 60.0));
    world.Frames(216000 - 300);  // an hour of play
    EXPECT_EQ(world.time(), 3600.0);
}

TEST(World, FiftyFixedStepsPerSecond) {
    host::World world;
    Probe& p = MakeProbe(world, "p");
    world.StartScene();
    world.Frame();
    EXPECT_EQ(p.fixedUpdates, 0) << "a first frame of 1/60 s holds no whole step of 0.02 s";
    world.Frames(2);
    EXPECT_EQ(p.fixedUpdates, 2);
    world.Frames(57);
    EXPECT_EQ(p.fixedUpdates, 50);
    world.Frames(600);
    EXPECT_EQ(p.fixedUpdates, 550);
    world.Frame(0.1);  // a long frame catches up
    EXPECT_EQ(p.fixedUpdates, 555);
}

TEST(World, StartRunsOnceBeforeTheFirstUpdateInRegistrationOrder) {
    host::World world;
    std::vector<std::string> journal;
    MakeProbe(world, "a", nullptr, &journal);
    Probe& b = MakeProbe(world, "b", nullptr, &journal);
    world.StartScene();
    world.Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update",
                                                 "b.Update"}));
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    world.Frame();
    EXPECT_EQ(b.starts, 1);
}

TEST(World, HiddenObjectsDoNothingAndStartWhenFirstShown) {
    host::World world;
    host::Object& panel = world.Create<host::Object>("panel");
    Probe& child = MakeProbe(world, "child", &panel);
    Probe& self = MakeProbe(world, "self");
    panel.SetActive(false);
    self.gameObject().SetActive(false);
    world.StartScene();
    world.Frames(120);
    for (Probe* p : {&child, &self}) {
        EXPECT_EQ(p->starts, 0);
        EXPECT_EQ(p->updates, 0);
        EXPECT_EQ(p->fixedUpdates, 0);
    }

    panel.SetActive(true);
    world.Frame();
    EXPECT_EQ(child.starts, 1);
    EXPECT_EQ(child.updatesAtStart, 0);
    EXPECT_EQ(child.updates, 1);
    EXPECT_EQ(self.updates, 0) << "its own object is still hidden";

    panel.SetActive(false);
    int updates = child.updates, fixed = child.fixedUpdates;
    world.Frames(60);
    EXPECT_EQ(child.updates, updates);
    EXPECT_EQ(child.fixedUpdates, fixed);
}

TEST(World, GeneratedIdsFollowTheParentAndNeverRepeat) {
    host::World world;
    host::Object& map = world.Create<host::Object>("map");
    host::Object& a = world.Create<host::Object>("tile", &map);
    host::Object& b = world.Create<host::Object>("tile", &map);
    host::Object& named = world.Create<host::Object>("x", &map, "woodText");
    EXPECT_EQ(a.id(), "map/tile");
    EXPECT_NE(b.id(), a.id());
    EXPECT_EQ(world.Find("woodText"), &named);
    EXPECT_EQ(world.Find(b.id()), &b);
    EXPECT_EQ(world.Find("nothing"), nullptr);
}

TEST(Object, AsTellsClassesApartWithoutRunTimeTypes) {
    struct Other : host::Behaviour {};
    host::World world;
    host::Object& holder = world.Create<host::Object>("holder");
    Other& other = holder.AddBehaviour<Other>();
    Probe& probe = holder.AddBehaviour<Probe>();
    EXPECT_EQ(holder.GetBehaviour<Probe>(), &probe);
    EXPECT_EQ(holder.GetBehaviour<Other>(), &other);
    EXPECT_EQ(world.Create<host::Object>("empty").GetBehaviour<Probe>(), nullptr);
    EXPECT_EQ(host::As<Other>(static_cast<host::Behaviour*>(&probe)), nullptr);

    host::Object* label = &world.Create<host::ui::Text>("label");
    const host::Object* button = &world.Create<host::ui::Button>("button");
    EXPECT_EQ(host::As<host::ui::Text>(label), label);
    EXPECT_EQ(host::As<host::ui::Button>(label), nullptr);
    EXPECT_EQ(host::As<host::ui::Button>(button), button);
    EXPECT_EQ(host::As<host::ui::Text>(&holder), nullptr);
    EXPECT_EQ(host::As<host::Object>(&holder), &holder);
    EXPECT_EQ(host::As<host::ui::Text>(static_cast<host::Object*>(nullptr)), nullptr);
}

TEST(Object, ActiveInHierarchyFollowsEveryAncestor) {
    host::World world;
    host::Object& map = world.Create<host::Object>("map");
    host::Object& place = world.Create<host::Object>("place", &map);
    host::Object& button = world.Create<host::Object>("button", &place);
    auto shown = [&] {
        return std::vector<bool>{map.activeInHierarchy(), place.activeInHierarchy(),
                                 button.activeInHierarchy()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

    map.SetActive(false);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    place.SetActive(false);  // hidden twice over
    map.SetActive(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    button.SetActive(false);
    place.SetActive(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    button.SetActive(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));

    map.SetActive(false);
    host::Object& late = world.Create<host::Object>("late", &button);
    EXPECT_TRUE(late.activeSelf());
    EXPECT_FALSE(late.activeInHierarchy()) << "created under a hidden ancestor";
    map.SetActive(true);
    EXPECT_TRUE(late.activeInHierarchy());
}

TEST(World, BehavioursStartWhenAnAncestorIsShownOrTheyAreAdded) {
    host::World world;
    std::vector<std::string> journal;
    host::Object& map = world.Create<host::Object>("map");
    host::Object& place = world.Create<host::Object>("place", &map);
    Probe& deep = MakeProbe(world, "deep", &place, &journal);
    map.SetActive(false);
    world.StartScene();
    world.Frames(3);
    EXPECT_EQ(deep.starts, 0);

    // Shown by another behaviour's Start: started in the same frame, before any Update.
    struct Opener : host::Behaviour {
        host::Object* map = nullptr;
        void Start() override { map->SetActive(true); }
    };
    world.Create<host::Object>("opener").AddBehaviour<Opener>().map = &map;
    MakeProbe(world, "added", nullptr, &journal);
    world.Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"added.Start", "deep.Start", "deep.Update", "added.Update"}));
}

// A frame goes down the behaviours in order: one that an earlier one hides this
// frame does not run in it, one that an earlier one shows does, and so it stays
// once a behaviour that stopped updating has left the list.
TEST(World, ShownOrHiddenByAnEarlierBehaviourCountsInTheSameFrame) {
    struct Switch : host::Behaviour {
        host::Object* hide = nullptr;
        host::Object* show = nullptr;
        bool stop = false;
        void Update() override {
            if (hide) hide->SetActive(false);
            if (show) show->SetActive(true);
            if (stop) StopUpdating();
        }
    };
    for (bool stopFirst : {false, true}) {
        SCOPED_TRACE(stopFirst ? "after a behaviour stopped" : "from the start");
        host::World world;
        std::vector<std::string> journal;
        auto& stopper = world.Create<host::Object>("stopper").AddBehaviour<Switch>();
        auto& switcher = world.Create<host::Object>("switch").AddBehaviour<Switch>();
        Probe& hidden = MakeProbe(world, "hidden", nullptr, &journal);
        Probe& shown = MakeProbe(world, "shown", nullptr, &journal);
        world.StartScene();
        stopper.stop = stopFirst;
        world.Frame();  // every probe has started
        shown.gameObject().SetActive(false);
        world.Frame();
        journal.clear();
        switcher.hide = &hidden.gameObject();
        switcher.show = &shown.gameObject();
        world.Frame();
        EXPECT_EQ(journal, (std::vector<std::string>{"shown.Update"}));
    }
}

TEST(World, StoppedUpdatingLeavesOnlyThatBehavioursUpdate) {
    struct Once : host::Behaviour {
        int updates = 0, fixedUpdates = 0;
        void Update() override {
            ++updates;
            StopUpdating();
        }
        void FixedUpdate() override { ++fixedUpdates; }
    };
    host::World world;
    std::vector<std::string> journal;
    MakeProbe(world, "a", nullptr, &journal);
    Once& once = world.Create<host::Object>("once").AddBehaviour<Once>();
    MakeProbe(world, "b", nullptr, &journal);
    world.StartScene();
    world.Frames(60);
    EXPECT_EQ(once.updates, 1);
    EXPECT_FALSE(once.updating());
    EXPECT_EQ(once.fixedUpdates, 50);
    EXPECT_EQ(journal.size(), 2u + 2 * 60);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
              (std::vector<std::string>{"a.Update", "b.Update"}));
}

TEST(World, CopiesOfOneTemplateAreNumberedInOrderAroundTakenIds) {
    host::World world;
    host::Object& map = world.Create<host::Object>("map");
    std::vector<std::string> ids;
    ids.push_back(world.Create<host::Object>("tile", &map).id());
    ids.push_back(world.Create<host::Object>("tile", &map).id());
    world.Create<host::Object>("other", &map, "map/tile#3");
    ids.push_back(world.Create<host::Object>("tile", &map).id());
    for (int i = 0; i < 2000; ++i) ids.push_back(world.Create<host::Object>("tile", &map).id());
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 3),
              (std::vector<std::string>{"map/tile", "map/tile#2", "map/tile#4"}));
    EXPECT_EQ(ids.back(), "map/tile#2004");
}

namespace {

// Writes into the journal what each step of a frame does to it, and in every step
// changes something that only a later step of the same frame can see.
struct FrameOrderProbe : host::Behaviour {
    std::vector<std::string>* journal = nullptr;
    host::Object* late = nullptr;  // hidden until the fixed step shows it

    std::string Pointer() const { return world().input().GetMouseButtonDown() ? "down" : "up"; }
    void Start() override {
        StartCoroutine(OneWait());
        InvokeRepeating([this] { Repeat(); }, 0.03, 100);
    }
    void FixedUpdate() override {
        journal->push_back("FixedUpdate at frame " + std::to_string(std::lround(world().time() * 60)) +
                           ", pointer " + Pointer());
        late->SetActive(true);
    }
    void Update() override { journal->push_back("Update, pointer " + Pointer()); }
    host::Routine OneWait() {
        co_await host::Wait(0.03);
        journal->push_back("routine");
    }
    // Moves its object onto the site: only a trigger check after it sees the contact.
    void Repeat() {
        journal->push_back("repeating call");
        gameObject().SetPosition({0, 0, 0});
    }
};

struct Late : host::Behaviour {
    std::vector<std::string>* journal = nullptr;
    void Start() override { journal->push_back("late Start"); }
    void Update() override { journal->push_back("late Update"); }
};

// Entering the site writes a label: a UI change that must reach this frame's changes.
struct Site : host::Behaviour {
    std::vector<std::string>* journal = nullptr;
    host::ui::Text* label = nullptr;
    void OnTriggerEnter2D(host::Collider2D&) override {
        journal->push_back("trigger");
        label->SetText("entered");
    }
};

}  // namespace

TEST(World, OneFrameRunsTimeFixedStepsInputStartUpdateRoutinesTriggersInThatOrder) {
    host::World world;
    std::vector<std::string> journal;
    host::Object& walker = world.Create<host::Object>("walker");
    walker.SetPosition({10, 0, 0});
    walker.AddCollider(host::Collider2D::Circle(0.5f));
    FrameOrderProbe& probe = walker.AddBehaviour<FrameOrderProbe>();
    host::Object& late = world.Create<host::Object>("late");
    late.SetActive(false);
    late.AddBehaviour<Late>().journal = &journal;
    probe.journal = &journal;
    probe.late = &late;
    host::Object& site = world.Create<host::Object>("site");
    site.AddCollider(host::Collider2D::Box({1, 1}));
    Site& entered = site.AddBehaviour<Site>();
    entered.journal = &journal;
    entered.label = &world.Create<host::ui::Text>("label");
    world.StartScene();

    // The first frame holds no fixed step and no due wait; the second holds one
    // fixed step (at 0.02 s), the end of the routine's wait and the repeating call
    // (at 0.03 s), and a press.
    world.Frame();
    world.TakeChanges();
    journal.clear();
    world.input().QueuePress({1, 1});
    world.Frame();

    EXPECT_EQ(journal, (std::vector<std::string>{
                           "FixedUpdate at frame 2, pointer up",  // time first; input comes after
                           "late Start",                          // shown by the fixed step
                           "Update, pointer down", "late Update", "routine", "repeating call",
                           "trigger",  // sees where the repeating call put the walker
                       }));
    std::vector<host::Object*> changed = world.TakeChanges();
    EXPECT_NE(std::find(changed.begin(), changed.end(), entered.label), changed.end())
        << "a change made by a trigger is handed over with its own frame";
}

// Gated behaviours one after another that read fields are passed as one while none
// is due: each must still run on whatever it reads changing, as often as it does,
// and a field one of them writes is seen by the next in the same frame. One that
// runs in every frame for a while is taken out of the others' run: it and they must
// keep up all the same, while it is busy and after.
TEST(World, GatedBehavioursInARowKeepUpWithWhatEachReads) {
    struct Numbers {
        float a = 0, b = 0;
    };
    struct Copy : host::Behaviour {
        const host::ui::Text* source = nullptr;
        const float* number = nullptr;
        host::ui::Text* sink = nullptr;
        float* out = nullptr;              // gets the number plus one
        host::ui::Text* spoils = nullptr;  // written over once
        void Update() override {
            sink->SetText(source->text() + "/" + std::to_string(static_cast<int>(*number)));
            if (out) *out = *number + 1;
            if (spoils) std::exchange(spoils, nullptr)->SetText("stray");
        }
    };
    host::World world;
    Numbers n;
    host::ui::Text* sources[3];
    host::ui::Text* sinks[3];
    for (int i = 0; i < 3; ++i) {
        sources[i] = &world.Create<host::ui::Text>("source" + std::to_string(i));
        sinks[i] = &world.Create<host::ui::Text>("sink" + std::to_string(i));
        sources[i]->SetText("s" + std::to_string(i));
    }
    // The first copies a and writes b, the second copies b, the third copies a.
    const float* reads[3] = {&n.a, &n.b, &n.a};
    Copy* copies[3];
    for (int i = 0; i < 3; ++i) {
        auto& copy = sinks[i]->AddBehaviour<Copy>();
        copies[i] = &copy;
        copy.source = sources[i];
        copy.number = reads[i];
        copy.sink = sinks[i];
        if (i == 0) copy.out = &n.b;
        world.GateOf(copy).Reads(sources[i]).Reads(sinks[i]).ReadsField(*reads[i]);
    }
    world.StartScene();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool spoilsTheFirst = false;  // the first sink is the last one's stray text for a frame
        bool everyFrame = false;      // made before each of more frames, not once
    };
    int middleTexts = 0;
    auto busyMiddle = [&] { sources[1]->SetText("m" + std::to_string(++middleTexts)); };
    const Step steps[] = {
        {"nothing", [] {}},
        {"the source of the middle one", [&] { sources[1]->SetText("t1"); }},
        {"the field the first reads", [&] { n.a = 3; }},
        {"nothing again", [] {}},
        {"the source of the last one", [&] { sources[2]->SetText("t2"); }},
        {"the first one's sink, from outside", [&] { sinks[0]->SetText("stray"); }},
        {"the source of the first one, with its field",
         [&] {
             sources[0]->SetText("t0");
             n.a = 7;
         }},
        {"the first one's sink, by the last one",
         [&] {
             sources[2]->SetText("u2");
             copies[2]->spoils = sinks[0];
         },
         true},
        {"the source of the middle one, in every frame", busyMiddle, false, true},
        {"the field the first reads, while the middle one is busy",
         [&] {
             busyMiddle();
             if (middleTexts % 2 == 0) n.a += 1;
         },
         false, true},
        {"the source of the last one, while the middle one is busy",
         [&] {
             busyMiddle();
             sources[2]->SetText("v" + std::to_string(middleTexts));
         },
         false, true},
        {"nothing, the middle one no longer busy", [] {}},
        {"the field the first reads, and so the middle one", [&] { n.a = 11; }},
        {"nothing at the end", [] {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int frames = step.everyFrame ? 8 : 3;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == 0 || step.everyFrame) step.change();
            world.Frame();
            const int a = static_cast<int>(n.a);
            EXPECT_EQ(sinks[0]->text(), step.spoilsTheFirst && frame == 0
                                            ? std::string("stray")
                                            : sources[0]->text() + "/" + std::to_string(a));
            EXPECT_EQ(sinks[1]->text(), sources[1]->text() + "/" + std::to_string(a + 1));
            EXPECT_EQ(sinks[2]->text(), sources[2]->text() + "/" + std::to_string(a));
        }
    }
}

// A gate in front of work that ran in every frame for a while, writing the screen
// each time, and then goes on counting down its own state without writing anything
// until the count is out: frame for frame the same as the work run every frame.
TEST(World, AGateThatWasBusyKeepsUpWithItsOwnStateAfterward) {
    struct Countdown : host::Behaviour {
        const host::ui::Text* source = nullptr;
        host::ui::Text* copy = nullptr;
        host::ui::Text* done = nullptr;
        int left = 0;
        void Update() override {
            if (copy->text() != source->text()) {
                copy->SetText(source->text());
                left = 4;
            } else if (left > 0 && --left == 0) {
                done->SetText("done with " + copy->text());
            }
        }
    };
    struct Side {
        host::World world;
        host::ui::Text* source = &world.Create<host::ui::Text>("source");
        Countdown& countdown = world.Create<host::Object>("countdown").AddBehaviour<Countdown>();
        explicit Side(bool changeDriven) {
            countdown.source = source;
            countdown.copy = &world.Create<host::ui::Text>("copy");
            countdown.done = &world.Create<host::ui::Text>("done");
            world.GateOf(countdown).Reads(source).Reads(countdown.copy).Reads(countdown.done);
            world.GateOf(countdown).KeepsField(countdown.left);
            world.SetChangeDriven(changeDriven);
            world.StartScene();
        }
    };
    Side gated(true), everyFrame(false);
    // In each frame the source is changed (c) or left alone (.): busy for a few
    // frames and left alone, busy again while counting down, in fits and starts.
    const char* const plays[] = {"cc........", "c.cccccc........", "cc.c.c.cc.........",
                                 "ccccccccccc.cc......"};
    int text = 0;
    for (const char* play : plays) {
        for (const char* frame = play; *frame; ++frame) {
            SCOPED_TRACE(std::string(play) + ", frame " + std::to_string(frame - play));
            if (*frame == 'c') ++text;
            for (Side* side : {&gated, &everyFrame}) {
                if (*frame == 'c') side->source->SetText("t" + std::to_string(text));
                side->world.Frame();
            }
            EXPECT_EQ(gated.countdown.copy->text(), everyFrame.countdown.copy->text());
            EXPECT_EQ(gated.countdown.left, everyFrame.countdown.left);
            EXPECT_EQ(gated.countdown.done->text(), everyFrame.countdown.done->text());
        }
        EXPECT_EQ(gated.countdown.done->text(), "done with t" + std::to_string(text));
    }
}
