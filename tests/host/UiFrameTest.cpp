#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "host/Json.h"
#include "host/UiFrame.h"
#include "tests/host/UiFrameFixture.h"

namespace {

using host::Json;
using host::UiFrame;

const std::string kData = std::string(EMBERWASTE_SOURCE_DIR) + "/tests/host/data/";

// A file that can't be opened gives an empty string and no error of its own. Binary mode keeps
// line ends as they are, since the texts are compared byte for byte.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads frames back as the page does, into the nodes the page had from JSON: the
// layout's other reader, to hold the writer to it natively.
class Reader {
public:
    // Pass true for a frame that starts the numbering over, false for one that builds on earlier
    // frames, such as changes or the second part of a tree.
    Json Read(std::string_view bytes, bool tree) {
        EXPECT_EQ(bytes.size() % 4, 0u);
        std::vector<std::uint32_t> words(bytes.size() / 4);
        std::memcpy(words.data(), bytes.data(), words.size() * 4);
        // Points at a local vector, so the helpers below work only while Read is running.
        words_ = &words;
        at_ = 0;
        if (tree) ids_.clear();
        const std::uint32_t count = Word();
        const std::uint32_t bits = Word();
        Json frame = Json::NewObject();
        // The three camera words are in the stream even when the flag is off. Reading them only
        // under the flag would shift everything after them.
        Json camera = Floats(3);
        if (bits & UiFrame::kHasCamera) frame["camera"] = camera;
        frame["storage"] = (bits & UiFrame::kStorage) != 0;
        frame["quit"] = (bits & UiFrame::kQuit) != 0;
        frame["saved"] = (bits & UiFrame::kSaved) != 0;
        Json nodes = Json::NewArray();
        for (std::uint32_t i = 0; i < count; ++i) nodes.PushBack(Node());
        frame["nodes"] = nodes;
        EXPECT_EQ(at_, words.size()) << "words left over";
        return frame;
    }

private:
    // at() throws past the end, so a frame that is too short fails the test.
    std::uint32_t Word() { return words_->at(at_++); }

    float Float() {
        const std::uint32_t w = Word();
        float f;
        std::memcpy(&f, &w, sizeof f);
        return f;
    }

    Json Floats(int n) {
        Json list = Json::NewArray();
        for (int i = 0; i < n; ++i) list.PushBack(Float());
        return list;
    }

    // A string is its length in bytes, then the bytes filled up to whole words: 5 bytes take (5 +
    // 3) / 4 = 2 words, the last 3 bytes zero. An empty string is the length word alone.
    std::string String() {
        const std::uint32_t length = Word();
        const std::size_t words = (length + 3) / 4;
        EXPECT_LE(at_ + words, words_->size());
        std::string bytes(words * 4, '\0');
        std::memcpy(bytes.data(), words_->data() + at_, bytes.size());
        at_ += words;
        EXPECT_EQ(bytes.find_first_not_of('\0', length), std::string::npos) << "padding is not zeros";
        bytes.resize(length);
        return bytes;
    }

    // The low bits say which optional parts follow, and the bits from kKindShift up pick the kind,
    // which decides the fields at the end.
    Json Node() {
        const std::uint32_t number = Word();
        const std::uint32_t bits = Word();
        if (bits & UiFrame::kIntroduced) {
            // Number 5 in an empty table makes six entries; those not introduced yet stay empty.
            if (ids_.size() <= number) ids_.resize(number + 1);
            ids_[number] = String();
        }
        const std::uint32_t kind = bits >> UiFrame::kKindShift;
        Json node = Json::NewObject();
        node["id"] = ids_.at(number);
        node["kind"] = std::string(UiFrame::kKinds[kind]);
        node["active"] = (bits & UiFrame::kActive) != 0;
        if (bits & UiFrame::kInTree) {
            node["name"] = String();
            const std::uint32_t parent = Word();
            // The parent is sent as its number plus one, so 0 means a root and 1 means node 0. Its
            // id must have been introduced earlier.
            node["parent"] = parent ? ids_.at(parent - 1) : std::string();
            // Style and tag are in the stream even when empty; they are read either way and just
            // left out of the JSON.
            if (std::string style = String(); !style.empty()) node["style"] = style;
            if (std::string tag = String(); !tag.empty()) node["tag"] = tag;
        }
        if (bits & UiFrame::kPos) node["pos"] = Floats(3);
        if (bits & UiFrame::kScale) node["scale"] = Floats(3);
        const std::string_view name = UiFrame::kKinds[kind];
        if (name == "text") {
            node["text"] = String();
            node["color"] = Floats(4);
        } else if (name == "button") {
            node["interactable"] = (bits & UiFrame::kInteractable) != 0;
        } else if (name == "image") {
            node["color"] = Floats(4);
            node["fill"] = Float();
        } else if (name == "log") {
            node["from"] = Word();
            Json bubbles = Json::NewArray();
            for (std::uint32_t k = Word(); k > 0; --k) bubbles.PushBack(String());
            node["bubbles"] = bubbles;
            node["content"] = Floats(2);
        } else if (name == "sprite") {
            node["color"] = Floats(4);
        } else if (name == "animator") {
            node["state"] = String();
            // A braced list is evaluated left to right, so the two words keep their stream order.
            // Function arguments would not promise that.
            const std::uint32_t halves[2] = {Word(), Word()};
            double start;
            std::memcpy(&start, halves, sizeof start);
            node["start"] = start;
        }
        return node;
    }

    const std::vector<std::uint32_t>* words_ = nullptr;
    std::size_t at_ = 0;
    // Ids by node number, kept between reads because later frames send the number alone.
    std::vector<std::string> ids_;
};

// The JSON of a frame as the page had it, numbers written as Json writes them (the
// file's 1.0 and the writer's 1 read alike), so that the two compare as text.
std::string Canonical(const Json& j) {
    return Json::Parse(j.Dump())->Dump();
}

struct Encoded {
    std::string tree, frame;
};

Encoded EncodeFixture() {
    UiFrameFixture f;
    UiFrame ui;
    Encoded out;
    // Creating the nodes marked them as changed; the tree sends them in full, so those marks are
    // dropped first.
    f.world.TakeChanges();
    out.tree = ui.Tree(f.world, {.camera = &f.world.camera()});
    const std::vector<host::Object*> changed = f.Change();
    out.frame =
        ui.Changes(changed, {.camera = &f.world.camera(), .storage = false, .quit = true, .saved = true});
    return out;
}

}  // namespace

// ui-frames.nodes.json is what the page had from the JSON text it was sent before
// these words: the same fixture must read back as the same nodes, value for value.
TEST(UiFrame, ReadsBackAsTheNodesThePageHadAsJson) {
    const std::optional<Json> expected = Json::Parse(ReadFile(kData + "ui-frames.nodes.json"));
    ASSERT_TRUE(expected);
    const Encoded encoded = EncodeFixture();
    Reader reader;
    Json tree = reader.Read(encoded.tree, true);
    const Json& treeWanted = *expected->Find("tree");
    EXPECT_EQ(Canonical(*tree.Find("nodes")), Canonical(*treeWanted.Find("nodes")));
    EXPECT_EQ(Canonical(*tree.Find("camera")), Canonical(*treeWanted.Find("camera")));
    // The whole frame is compared here, flags included, while for the tree only the nodes and
    // camera are.
    EXPECT_EQ(Canonical(reader.Read(encoded.frame, false)), Canonical(*expected->Find("frame")));
}

// The page's own reader is tested against these words (tests/e2e/uiframe.test.mjs):
// they must be what the writer writes. EMBERWASTE_WRITE_UI_FRAMES=1 writes them anew.
TEST(UiFrame, WordsFileIsWhatTheWriterWrites) {
    const Encoded encoded = EncodeFixture();
    auto list = [](const std::string& bytes) {
        Json j = Json::NewArray();
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            std::uint32_t w;
            std::memcpy(&w, bytes.data() + at, sizeof w);
            j.PushBack(w);
        }
        return j;
    };
    const std::string text =
        Json::NewObject({{"tree", list(encoded.tree)}, {"frame", list(encoded.frame)}}).Dump();
    const std::string path = kData + "ui-frames.words.json";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read back below. Any value of the variable turns writing on, even 0.
    if (std::getenv("EMBERWASTE_WRITE_UI_FRAMES")) std::ofstream(path, std::ios::binary) << text << '\n';
    EXPECT_EQ(ReadFile(path), text + '\n') << "run with EMBERWASTE_WRITE_UI_FRAMES=1 to write " << path;
}

TEST(UiFrame, SendsEachBubbleOnceAndNamesEveryNodeInATree) {
    UiFrameFixture f;
    UiFrame ui;
    Reader reader;
    reader.Read(ui.Tree(f.world, {}), true);
    f.world.TakeChanges();
    f.log.AddBubble("a");
    f.log.AddBubble("b");
    // "from" counts the bubbles sent before: 2 went with the tree, and "a" and "b" make it 4 in
    // the next frame.
    Json frame = reader.Read(ui.Changes(f.world.TakeChanges(), {}), false);
    EXPECT_EQ(frame.Find("nodes")->Dump(),
              R"([{"active":true,"bubbles":["a","b"],"content":[300.0,72.5],"from":2,"id":"game/log",)"
              R"("kind":"log","pos":[0.0,0.0,0.0]}])");
    f.log.SetContentSize({300, 80});
    frame = reader.Read(ui.Changes(f.world.TakeChanges(), {}), false);
    EXPECT_EQ(frame.Find("nodes")->Dump(),
              R"([{"active":true,"bubbles":[],"content":[300.0,80.0],"from":4,"id":"game/log",)"
              R"("kind":"log","pos":[0.0,0.0,0.0]}])");
    EXPECT_FALSE(frame.Contains("camera"));

    // A tree names every node again, a node made since the last one too: the page
    // starts its table of ids over with it.
    f.world.Create<host::ui::Text>("late", &f.game);
    const std::string bytes(ui.Tree(f.world, {}));
    Json tree = reader.Read(bytes, true);
    const Json& nodes = *tree.Find("nodes");
    ASSERT_EQ(nodes.size(), f.world.objects().size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i].Find("id")->AsString(), f.world.objects()[i]->id());
        EXPECT_EQ(nodes[i].Find("kind")->AsString(), f.world.objects()[i]->Kind());
    }
    // The header is five words (count, flags, three camera floats), so the first node's number
    // starts at byte 20.
    EXPECT_EQ(bytes.substr(5 * 4, 4), std::string(4, '\0'))
        << "the first node, after the header, is number 0";
}

// More messages between two frames than the log keeps: the page gets the kept
// ones, counted from where they stand among all the log was given, and the next
// frame goes on from there.
TEST(UiFrame, SendsOnlyTheBubblesTheLogStillKeeps) {
    UiFrameFixture f;
    UiFrame ui;
    Reader reader;
    reader.Read(ui.Tree(f.world, {}), true);
    f.world.TakeChanges();
    const std::size_t kept = host::ui::ScrollLog::kKept;
    for (std::size_t k = 0; k < kept + 50; ++k) f.log.AddBubble(std::to_string(k));
    Json frame = reader.Read(ui.Changes(f.world.TakeChanges(), {}), false);
    const Json& log = (*frame.Find("nodes"))[0];
    EXPECT_EQ(log.Find("from")->AsInt64(), 52);
    const Json& bubbles = *log.Find("bubbles");
    ASSERT_EQ(bubbles.size(), kept);
    EXPECT_EQ(bubbles[0].AsString(), "50");
    EXPECT_EQ(bubbles[kept - 1].AsString(), std::to_string(kept + 49));

    f.log.AddBubble("新");
    frame = reader.Read(ui.Changes(f.world.TakeChanges(), {}), false);
    EXPECT_EQ((*frame.Find("nodes"))[0].Find("from")->AsInt64(), static_cast<std::int64_t>(kept + 52));
    EXPECT_EQ((*frame.Find("nodes"))[0].Find("bubbles")->Dump(), R"(["新"])");
}

// The page's first draw reads the tree in two: the roots and the nodes whose
// parents show, then the rest. Together they are the tree, node for node, and a
// frame after them names its nodes by number alone.
TEST(UiFrame, TreeInTwoPartsIsTheWholeTreeWithWhatShowsFirst) {
    UiFrameFixture f;
    UiFrame ui, uiInTwo;
    Reader whole, inTwo;
    const Json tree = *whole.Read(ui.Tree(f.world, {}), true).Find("nodes");
    const Json shown = *inTwo.Read(uiInTwo.TreeShown(f.world, {}), true).Find("nodes");
    // Read with false, since this part adds to the ids the first part introduced.
    const Json hidden = *inTwo.Read(uiInTwo.TreeHidden({}), false).Find("nodes");
    auto ids = [](const Json& nodes) {
        std::vector<std::string> list;
        for (std::size_t i = 0; i < nodes.size(); ++i) list.push_back(nodes[i].Find("id")->AsString());
        return list;
    };
    // The panel is hidden: its children, and the button's below them, come last.
    EXPECT_EQ(ids(shown),
              (std::vector<std::string>{"game", "game/panel", "game/broken", "game/log", "game/map",
                                        "game/map/fog", "game/map/sprite", "game/map/anim"}));
    EXPECT_EQ(ids(hidden),
              (std::vector<std::string>{"game/panel/title", "ClickFireButton", "ClickFireButton/cooldown"}));
    // Looked up by id because the two parts order the nodes differently from the whole tree.
    std::map<std::string, std::string> inTree;
    for (std::size_t i = 0; i < tree.size(); ++i) inTree[tree[i].Find("id")->AsString()] = tree[i].Dump();
    for (const Json* part : {&shown, &hidden})
        for (std::size_t i = 0; i < part->size(); ++i)
            EXPECT_EQ((*part)[i].Dump(), inTree[(*part)[i].Find("id")->AsString()]);

    f.world.TakeChanges();
    f.title.SetText("新");
    const std::string frame(uiInTwo.Changes(f.world.TakeChanges(), {}));
    std::uint32_t bits;
    // Word 6 holds the first node's flags: five header words and the node's number come before it.
    std::memcpy(&bits, frame.data() + 6 * 4, sizeof bits);
    EXPECT_EQ(bits & UiFrame::kIntroduced, 0u) << "a node of the second part was known";
    const Json changed = *inTwo.Read(frame, false).Find("nodes");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].Find("id")->AsString(), "game/panel/title");
    EXPECT_EQ(changed[0].Find("text")->AsString(), "新");
}
