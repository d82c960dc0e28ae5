#pragma once
// User-interface nodes. Each is a scene object with a stable id; every setter that
// changes a value marks the node changed, and the renderer gets only changed nodes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Object.h"

namespace host::ui {

// How a label writes a number: the prefix, the number as FloatText, the suffix.
// Labels remember the format they last wrote by its address, so a format must
// live as long as they do (a constant).
struct NumberFormat {
    std::string_view prefix, suffix;
};
inline constexpr NumberFormat kPlainNumber{};

// A label. Rich text: a leading colour tag such as <color=#FF5858> colours the rest.
class Text : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "text";
    const char* Kind() const override { return kKind; }
    const std::string& text() const { return shown_[now_].text; }
    void SetText(std::string_view t);
    // Shows a number. Writing the text is most of the cost of a village frame, and
    // most numbers stay the same from one frame to the next: the text is written
    // again only when the number or the format changed, or SetText wrote something
    // else since. A label that two rules write in one frame, each its own way,
    // goes back and forth between two numbers: the text it showed before the
    // current one is kept, and going back to it writes nothing anew.
    void SetNumber(float v, const NumberFormat& format = kPlainNumber) {
        const Shown& now = shown_[now_];
        if (now.format != &format || !(v == now.number)) WriteNumber(v, format);
    }
    // Differs from what it was whenever the text may have changed since: the same
    // stamp, the same text.
    std::uint64_t textStamp() const { return shown_[now_].stamp; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) {
        if (!(c == color_)) ChangeColor(c);
    }

private:
    // What a label shows, and the number it writes when SetNumber wrote it.
    struct Shown {
        std::string text;
        // The format of the number the text shows; null when SetText wrote it.
        const NumberFormat* format = nullptr;
        float number = 0;
        std::uint64_t stamp = 0;  // the count of texts written into this label, at this one's
    };
    // Writes a text into the slot not shown.
    Shown& Rewrite();

    void WriteNumber(float v, const NumberFormat& format);
    // Shows the other of the two texts, as it now is.
    void ShowOther(bool differs);
    void ChangeColor(const Color& c);
    // A rule that writes a label one way and another rule that writes it back in the
    // same frame leave it as it was: the page is not sent it again.
    bool ShowsAnew() override;

    // What the label shows now, and what it showed before that.
    Shown shown_[2];
    int now_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t takenStamp_ = 0;  // the text's stamp when the world last took its change
    Color color_{0, 0, 0, 1};
};

// A label that shows what another shows. While neither was written since the
// last copy, copying again costs a look at their stamps rather than a compare.
class TextCopy {
public:
    TextCopy(const Text* from, Text* to) : from_(from), to_(to) {}
    const Text* from() const { return from_; }
    Text* to() const { return to_; }
    void Copy() {
        if (from_->textStamp() != fromSeen_ || to_->textStamp() != toSeen_) CopyNow();
    }

private:
    void CopyNow();

    const Text* from_;
    Text* to_;
    std::uint64_t fromSeen_ = ~std::uint64_t{0};
    std::uint64_t toSeen_ = ~std::uint64_t{0};
};

// A press does nothing unless the button is active in the hierarchy and interactable.
class Button : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "button";
    const char* Kind() const override { return kKind; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    void AddListener(std::function<void()> onClick);
    // Why a press would be refused right now, or empty when it would be accepted.
    std::string RefusalReason() const;
    // Presses the button as a player would; returns whether it was accepted.
    bool Press();

private:
    bool interactable_ = true;
    // Each on the heap of its own: a listener may add listeners while it runs, and
    // stays where it is. (A deque would keep them in place too, at a block of
    // some kilobytes a button.)
    std::vector<std::unique_ptr<std::function<void()>>> listeners_;
};

// A coloured image; fillAmount (0..1) drives the cooldown overlays.
class Image : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "image";
    const char* Kind() const override { return kKind; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f);

private:
    Color color_{};
    float fill_ = 1;
};

// One message bubble of a ScrollLog. Positions and sizes are layout units, y grows
// upwards (bubbles go to negative y).
struct Bubble {
    std::string text;
    Vec2 position;
    float layoutWidth = -1;  // fixed preferred width of the label, -1 for none
    Vec2 size;               // fitted size of the background, known after RebuildLayout
};

// A vertical scroll view of bubbles, which are only ever appended. It keeps the
// newest kKept: as many as the page shows, more than a save keeps. The oldest
// leaves as a new one comes; those kept move up into its room, so that the
// content holds the kept bubbles only and its coordinates stay small however long
// the page stays open.
class ScrollLog : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "log";
    const char* Kind() const override { return kKind; }

    // The bubble template's look, from the scene.
    float fontSize = 28;
    float lineHeight = 36;
    float paddingX = 20;  // background margin left and right of the text
    float paddingY = 12;  // background margin above and below the text
    Vec2 minSize{40, 60};

    static constexpr std::size_t kKept = 300;

    // Returns the new bubble's index in bubbles(), which counts from the oldest kept.
    std::size_t AddBubble(const std::string& text);
    const std::vector<Bubble>& bubbles() const { return bubbles_; }
    // Every bubble ever added, kept or not: bubble k of them is bubbles()[k - dropped()].
    std::size_t added() const { return dropped_ + bubbles_.size(); }
    std::size_t dropped() const { return dropped_; }
    // How far the kept bubbles have moved up, all told: whoever places the next
    // bubble below the last moves with them.
    float risen() const { return risen_; }
    // Natural one-line width of bubble i's label.
    float PreferredTextWidth(std::size_t i) const;
    void SetLayoutWidth(std::size_t i, float width);
    void SetBubblePosition(std::size_t i, Vec2 p);
    // Lays out bubble i's background around its (possibly wrapped) text; returns its size.
    Vec2 RebuildLayout(std::size_t i);

    const Vec2& contentSize() const { return content_; }
    void SetContentSize(Vec2 s);
    float verticalNormalizedPosition() const { return vpos_; }
    void SetVerticalNormalizedPosition(float v);

private:
    void DropOldest();

    std::vector<Bubble> bubbles_;
    std::size_t dropped_ = 0;
    float risen_ = 0;
    Vec2 content_{};
    float vpos_ = 1;
};

// A map sprite: colour with alpha.
class Sprite : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "sprite";
    const char* Kind() const override { return kKind; }
    const Color& color() const { return color_; }
    void SetColor(const Color& c);

private:
    Color color_{};
};

// Plays named animation states; keeps the state and the game time it began.
class Animator : public Object {
public:
    using Object::Object;
    static constexpr char kKind[] = "animator";
    const char* Kind() const override { return kKind; }
    void Play(const std::string& state);
    const std::string& state() const { return state_; }
    double stateStart() const { return start_; }

private:
    std::string state_;
    double start_ = 0;
};

}  // namespace host::ui
