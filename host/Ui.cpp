/*
 * Applies changes to interface nodes and marks a node changed, in most setters only when the value
 * really differs. A label flips between two stored texts, each with its own stamp, and those
 * stamps tell both the change check and TextCopy whether a text is new. The log holds a bounded
 * run of bubbles and shifts its coordinates as the oldest leaves.
 */
#include "host/Ui.h"

#include <algorithm>

#include "host/FloatText.h"
#include "host/World.h"

namespace host::ui {

Text::Shown& Text::Rewrite() {
    Shown& other = shown_[1 - now_];
    // Stamps only count up within a label, so a rewritten slot can't pass for the text it held
    // before.
    other.stamp = ++written_;
    return other;
}

void Text::SetText(std::string_view t) {
    if (t == text()) return;
    Shown& other = Rewrite();
    other.text.assign(t);
    // Without a format, no later SetNumber takes this slot for a number it wrote.
    other.format = nullptr;
    ShowOther(true);
}

// SetNumber has already ruled out the shown slot, so only the other is looked at. With 5 shown and
// 3 before it, writing 3 flips back and brings 3's old stamp with it.
void Text::WriteNumber(float v, const NumberFormat& format) {
    Shown& other = shown_[1 - now_];
    if (!(other.format == &format && v == other.number)) {
        Rewrite();
        other.text.assign(format.prefix);
        other.text += FloatText(v);
        other.text += format.suffix;
        other.format = &format;
        other.number = v;
    }
    // Two numbers or formats can give the same text; then the slots flip unmarked.
    ShowOther(other.text != text());
}

void Text::ShowOther(bool differs) {
    now_ = 1 - now_;
    if (differs) MarkMaybeChanged();
}

// Asking also records the stamp, so a second call with no write between returns false.
bool Text::ShowsAnew() {
    const bool anew = textStamp() != takenStamp_;
    takenStamp_ = textStamp();
    return anew;
}

void TextCopy::CopyNow() {
    to_->SetText(from_->text());
    fromSeen_ = from_->textStamp();
    // Read after SetText, which may have given the target a new stamp; an earlier one would make
    // the next Copy run again.
    toSeen_ = to_->textStamp();
}

void Text::ChangeColor(const Color& c) {
    color_ = c;
    MarkChanged();
}

void Button::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    MarkChanged();
}

void Button::AddListener(std::function<void()> onClick) {
    listeners_.push_back(std::make_unique<std::function<void()>>(std::move(onClick)));
}

std::string Button::RefusalReason() const {
    if (!activeInHierarchy()) return "hidden";
    if (!interactable_) return "not interactable";
    return {};
}

bool Button::Press() {
    if (!RefusalReason().empty()) return false;
    // A listener may add listeners, which run in this press too.
    for (std::size_t i = 0; i < listeners_.size(); ++i) (*listeners_[i])();
    return true;
}

void Image::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

void Image::SetFillAmount(float f) {
    // Clamped before comparing: 1.5 on a full image changes nothing.
    f = std::clamp(f, 0.0f, 1.0f);
    if (f == fill_) return;
    fill_ = f;
    MarkChanged();
}

// Once the log is full, each call returns 299 and the indices of older bubbles drop by one.
std::size_t ScrollLog::AddBubble(const std::string& text) {
    if (bubbles_.size() == kKept) DropOldest();
    bubbles_.push_back(Bubble{text, {}, -1, {}});
    MarkChanged();
    return bubbles_.size() - 1;
}

// The room the oldest took is from its top to the next one's.
void ScrollLog::DropOldest() {
    // Taken before the erase, while both are there: tops at 0 and -70 give 70, and the second
    // bubble moves up to 0.
    const float rise = bubbles_.size() > 1 ? bubbles_[0].position.y - bubbles_[1].position.y : 0;
    bubbles_.erase(bubbles_.begin());
    ++dropped_;
    for (Bubble& b : bubbles_) b.position.y += rise;
    risen_ += rise;
    content_.y = std::max(0.0f, content_.y - rise);
    MarkChanged();
}

float ScrollLog::PreferredTextWidth(std::size_t i) const {
    return world().textMetrics().LineWidth(bubbles_.at(i).text, fontSize);
}

void ScrollLog::SetLayoutWidth(std::size_t i, float width) {
    bubbles_.at(i).layoutWidth = width;
    MarkChanged();
}

void ScrollLog::SetBubblePosition(std::size_t i, Vec2 p) {
    bubbles_.at(i).position = p;
    MarkChanged();
}

Vec2 ScrollLog::RebuildLayout(std::size_t i) {
    Bubble& b = bubbles_.at(i);
    const TextMetrics& m = world().textMetrics();
    float natural = m.LineWidth(b.text, fontSize);
    float textWidth = b.layoutWidth >= 0 ? b.layoutWidth : natural;
    float textHeight = m.WrappedHeight(b.text, fontSize, lineHeight, textWidth);
    // A text 100 wide and 36 high gives 140 by 60 with the default padding.
    b.size = {std::max(minSize.x, textWidth + 2 * paddingX), std::max(minSize.y, textHeight + 2 * paddingY)};
    MarkChanged();
    return b.size;
}

void ScrollLog::SetContentSize(Vec2 s) {
    if (s.x == content_.x && s.y == content_.y) return;
    content_ = s;
    MarkChanged();
}

void ScrollLog::SetVerticalNormalizedPosition(float v) {
    if (v == vpos_) return;
    vpos_ = v;
    MarkChanged();
}

void Sprite::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

// Playing the current state again restarts its time.
void Animator::Play(const std::string& state) {
    state_ = state;
    start_ = world().time();
    MarkChanged();
}

}  // namespace host::ui
