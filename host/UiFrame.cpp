#include "host/UiFrame.h"

#include <algorithm>
#include <iterator>

#include "host/Ui.h"

namespace host {

namespace {

// The codes of UiFrame::kKinds.
enum KindCode : std::uint32_t { kObject, kText, kButton, kImage, kLog, kSprite, kAnimator };

// Vectors and colours go as the floats they are made of.
static_assert(sizeof(Vec2) == 2 * sizeof(float) && sizeof(Vec3) == 3 * sizeof(float) &&
              sizeof(Color) == 4 * sizeof(float));

// Each kind is one class of host::ui (Text for "text", ...): the code tells the
// fields that follow. A kind missing from the table would reach the page as a plain
// object: a new kind of node needs its code here and in web/uiframe.js. The
// classes' own kinds are known by their address (as host::As knows them), before
// any text is compared.
constexpr const char* kKindMarks[] = {
    nullptr,           ui::Text::kKind,    ui::Button::kKind, ui::Image::kKind, ui::ScrollLog::kKind,
    ui::Sprite::kKind, ui::Animator::kKind};
// Sizes are compared first so that the loop stays inside both tables. It starts at 1 because entry
// 0 is null, from which no string_view may be made.
constexpr bool MarksNameTheirKinds() {
    if (std::size(kKindMarks) != std::size(UiFrame::kKinds)) return false;
    for (std::size_t code = 1; code < std::size(kKindMarks); ++code)
        if (UiFrame::kKinds[code] != std::string_view(kKindMarks[code])) return false;
    return true;
}
static_assert(MarksNameTheirKinds());

// The text comparison catches a kind whose string lies at another address; an unknown kind becomes
// kObject. Node casts by the code returned, so an object must really be of the class its Kind()
// names.
std::uint32_t KindOf(const Object& o) {
    const char* const at = o.Kind();
    for (std::uint32_t code = 1; code < std::size(kKindMarks); ++code)
        if (at == kKindMarks[code]) return code;
    const std::string_view kind = at;
    for (std::uint32_t code = 0; code < std::size(UiFrame::kKinds); ++code)
        if (UiFrame::kKinds[code] == kind) return code;
    return kObject;
}

}  // namespace

void UiFrame::Header(std::size_t count, const UiFrameStatus& status) {
    Restart();
    Word(static_cast<std::uint32_t>(count));
    const Camera* c = status.camera;
    Word((c ? kHasCamera : 0) | (status.storage ? kStorage : 0) | (status.quit ? kQuit : 0) |
         (status.saved ? kSaved : 0));
    // Without a camera zeros are written, so the header is five words long either way.
    const float camera[3] = {c ? c->position.x : 0, c ? c->position.y : 0, c ? c->orthographicSize : 0};
    Bytes(camera, sizeof camera);
}

// Resizing may move the bytes, so at_ is kept as an offset and rebuilt. With 100 bytes all written
// and 300 wanted, the size becomes max(200, 400) = 400.
void UiFrame::Enlarge(std::size_t size) {
    const std::size_t written = static_cast<std::size_t>(at_ - bytes_.data());
    bytes_.resize(std::max(2 * bytes_.size(), written + size));
    at_ = bytes_.data() + written;
    end_ = bytes_.data() + bytes_.size();
}

std::string_view UiFrame::Written() {
    return {bytes_.data(), static_cast<std::size_t>(at_ - bytes_.data())};
}

void UiFrame::Node(const Object& o, bool inTree) {
    const std::uint32_t number = static_cast<std::uint32_t>(o.index());
    // After a tree of 200 nodes, numbers 0 to 199 go without their id, while 200 carries it.
    const bool introduced = inTree || number >= treeSize_;
    const std::uint32_t kind = KindOf(o);
    // Positions matter only to the map; the tree leaves out the common defaults.
    const Vec3& p = o.position();
    const bool pos = !inTree || p.x != 0 || p.y != 0 || p.z != 0;
    const Vec3& s = o.scale();
    const bool scale = s.x != 1 || s.y != 1 || s.z != 1;
    bool interactable = false;
    if (kind == kButton) interactable = static_cast<const ui::Button&>(o).interactable();
    Word(number);
    // The shift binds before the |. An active, interactable button in a tree, at the origin and
    // unscaled, gives 1 + 2 + 16 + 32 + (2 << 8) = 563.
    Word((o.activeSelf() ? kActive : 0) | (interactable ? kInteractable : 0) | (pos ? kPos : 0) |
         (scale ? kScale : 0) | (introduced ? kIntroduced : 0) | (inTree ? kInTree : 0) | kind << kKindShift);
    if (introduced) String(o.id());
    if (inTree) {
        String(o.name());
        Word(o.parent() ? static_cast<std::uint32_t>(o.parent()->index() + 1) : 0);
        String(o.style);
        String(o.tag);
    }
    if (pos) Bytes(&p, sizeof p);
    if (scale) Bytes(&s, sizeof s);

    // A button adds no fields here: its one extra, interactable, is already among the bits.
    switch (kind) {
        case kText: {
            const auto& t = static_cast<const ui::Text&>(o);
            String(t.text());
            Bytes(&t.color(), sizeof(Color));
            break;
        }
        case kImage: {
            const auto& i = static_cast<const ui::Image&>(o);
            const float fill = i.fillAmount();
            Bytes(&i.color(), sizeof(Color));
            Bytes(&fill, sizeof fill);
            break;
        }
        case kLog:
            Log(static_cast<const ui::ScrollLog&>(o), number);
            break;
        case kSprite:
            Bytes(&static_cast<const ui::Sprite&>(o).color(), sizeof(Color));
            break;
        case kAnimator: {
            const auto& a = static_cast<const ui::Animator&>(o);
            String(a.state());
            const double start = a.stateStart();
            Bytes(&start, sizeof start);
            break;
        }
        default:
            break;
    }
}

void UiFrame::Log(const ui::ScrollLog& log, std::uint32_t number) {
    if (sentBubbles_.size() <= number) sentBubbles_.resize(number + 1);
    std::size_t& sent = sentBubbles_[number];
    // Bubbles that left the log before the page had them are not sent: the page
    // shows no more than the log keeps.
    const std::size_t from = std::max(sent, log.dropped());
    const std::size_t added = log.added();
    Word(static_cast<std::uint32_t>(from));
    Word(static_cast<std::uint32_t>(added - from));
    for (std::size_t k = from; k < added; ++k) String(log.bubbles()[k - log.dropped()].text);
    Bytes(&log.contentSize(), sizeof(Vec2));
    sent = added;
}

std::string_view UiFrame::Tree(const World& world, const UiFrameStatus& status) {
    treeSize_ = world.objects().size();
    Header(treeSize_, status);
    for (const Object* o : world.objects()) Node(*o, true);
    return Written();
}

// The split asks about the parent, not the node, so an inactive child of a visible parent still
// goes in this part. treeSize_ counts both parts.
std::string_view UiFrame::TreeShown(const World& world, const UiFrameStatus& status) {
    treeSize_ = world.objects().size();
    hidden_.clear();
    std::vector<const Object*> shown;
    shown.reserve(treeSize_);
    for (const Object* o : world.objects())
        (!o->parent() || o->parent()->activeInHierarchy() ? shown : hidden_).push_back(o);
    Header(shown.size(), status);
    for (const Object* o : shown) Node(*o, true);
    return Written();
}

// Emptying hidden_ means a second call writes a header with no nodes.
std::string_view UiFrame::TreeHidden(const UiFrameStatus& status) {
    Header(hidden_.size(), status);
    for (const Object* o : hidden_) Node(*o, true);
    hidden_.clear();
    return Written();
}

// An empty list still yields a header, so the status gets through.
std::string_view UiFrame::Changes(const std::vector<Object*>& changed, const UiFrameStatus& status) {
    Header(changed.size(), status);
    for (const Object* o : changed) Node(*o, false);
    return Written();
}

}  // namespace host
