#include "scene/village/LogHistory.h"

#include <algorithm>

#include "game/Scripts/ChatPanel.h"

namespace scene {

void LogHistory::Start() {
    bytes_ = 0;
    for (const std::string& text : texts) bytes_ += text.size();
    Trim();
    // A new game keeps its log from the opening line on; a restored one from the
    // texts it brought, which already hold that game's opening.
    for (const std::string& text : texts) chatPanel->AddBubble(text);
    next_ = texts.empty() ? 0 : log->added();
    Update();
}

// A frame without a new message costs a compare.
void LogHistory::Update() {
    const std::size_t added = log->added();
    if (next_ == added) return;
    // More messages in one frame than the log keeps: those gone are gone from here too.
    next_ = std::max(next_, log->dropped());
    for (; next_ < added; ++next_) {
        texts.push_back(log->bubbles()[next_ - log->dropped()].text.substr(0, kMostBytes));
        bytes_ += texts.back().size();
    }
    Trim();
}

// The oldest go first.
void LogHistory::Trim() {
    std::size_t drop = 0;
    while (drop < texts.size() && (texts.size() - drop > kKept || bytes_ > kMostTotalBytes))
        bytes_ -= texts[drop++].size();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace scene
