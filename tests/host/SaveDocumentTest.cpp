// The bytes of a save document. A save's checksum covers its text, and saves
// written by earlier builds must read back the same: however the document is
// written, it must come out as the recorded one, byte for byte, for every kind of
// value the store holds and the awkward values among them (NaN and infinity,
// the smallest and largest floats, texts with quotes, control characters, colour
// tags, Chinese and broken UTF-8).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/Collider2D.h"
#include "host/SaveStore.h"
#include "host/Ui.h"
#include "host/World.h"

namespace {

const std::string kRecorded =
    std::string(EMBERWASTE_SOURCE_DIR) + "/tests/host/data/every-kind-of-value.save.json";

std::string ReadAll(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// One value of every registrable kind, and the awkward ones, in a world of its own.
struct EveryKind {
    host::World world;
    host::SaveStore& store = world.saveStore();
    float floats[9] = {0.1f,
                       -0.0f,
                       0.70000005f,
                       10000000.0f,
                       std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::denorm_min(),
                       std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()};
    int ints[3] = {0, -2147483647 - 1, 2147483647};
    bool flags[2] = {true, false};
    std::string texts[4] = {"木屋<color=#FF5858>\"引号\"</color>",
                            std::string("tab\tnew\nline\x01\x1f\\/", 16), "broken \xe6\x9c utf-8 \xff", ""};
    host::Vec3 where{1.5f, -2.25f, 0};
    std::vector<float> numbers{1, 2.5f, -3, std::numeric_limits<float>::quiet_NaN()};
    std::vector<std::string> names{"随机", "火把", "\"quoted\""};
    host::ShownList fog;
    host::ui::Text& label = world.Create<host::ui::Text>("label");
    host::Object& walker = world.Create<host::Object>("walker");
    host::ui::Image& image = world.Create<host::ui::Image>("image");
    host::ui::Sprite& sprite = world.Create<host::ui::Sprite>("sprite");
    host::ui::Button& button = world.Create<host::ui::Button>("button");
    host::Object& panel = world.Create<host::Object>("panel");
    host::Collider2D& circle = walker.AddCollider(host::Collider2D::Circle(2.5f));
    host::Collider2D& box = panel.AddCollider(host::Collider2D::Box({1, 1}));
    int notSaved = 5;

    EveryKind() {
        for (int i = 0; i < 9; ++i) store.RegisterFloat("float." + std::to_string(i), &floats[i]);
        for (int i = 0; i < 3; ++i) store.RegisterInt("int." + std::to_string(i), &ints[i]);
        for (int i = 0; i < 2; ++i) store.RegisterBool("bool." + std::to_string(i), &flags[i]);
        for (int i = 0; i < 4; ++i) store.RegisterString("string." + std::to_string(i), &texts[i]);
        store.RegisterInt("transient", &notSaved, host::Persist::No);
        store.Register("where", &where);
        store.Register("numbers", &numbers);
        store.Register("names", &names);
        for (int i = 0; i < 7; ++i) {
            host::Object& tile = world.Create<host::Object>("fog");
            tile.SetActive(i % 3 != 0);
            fog.objects.push_back(&tile);
        }
        store.Register("fog.shown", &fog);
        label.SetText("<color=#FFEE66>苏禾 \"说\"");
        store.RegisterText("label", &label);
        walker.SetPosition({-15, 17.125f, 0});
        store.RegisterPosition("walker", &walker);
        image.SetColor({0.25f, 0.5f, 1, 0.1f});
        store.Register("image", &image);
        sprite.SetColor({1, 1, 1, 0});
        store.Register("sprite", &sprite);
        box.SetEnabled(false);
        store.Register("circle", &circle);
        store.Register("box", &box);
        panel.SetActive(false);
        button.SetInteractable(false);
        store.RegisterShown(&panel);
        store.RegisterShown(&walker);
        store.RegisterInteractable(&button);
    }
};

TEST(SaveDocument, IsWrittenAsRecordedByteForByte) {
    EveryKind state;
    const std::string recorded = ReadAll(kRecorded);
    ASSERT_FALSE(recorded.empty()) << kRecorded;
    EXPECT_EQ(state.store.Export(), recorded);
}

TEST(SaveDocument, ReadsBackAsTheSameDocument) {
    EveryKind written;  // its list's NaN is written as 0
    EveryKind read;
    for (int i = 0; i < 8; ++i) read.floats[i] = 3;
    read.texts[0] = read.texts[1] = "";
    read.panel.SetActive(true);
    read.button.SetInteractable(true);
    std::string error;
    ASSERT_TRUE(read.store.Import(written.store.Export(), &error)) << error;
    EXPECT_EQ(read.store.Export(), written.store.Export());
}

}  // namespace
