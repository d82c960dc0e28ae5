#include "game/Scripts/ChatPanel.h"

#include "host/Object.h"

void ChatPanel::Start() {
    Init();
    AddBubble(kOpeningLine);
}

void ChatPanel::Init() {
    // The log's own node is the scroll view, its content and the source of its bubbles.
    auto* log = host::As<host::ui::ScrollLog>(&gameObject());
    if (!scrollRect) scrollRect = log;
    if (!scrollbar) scrollbar = log;
    if (!content) content = log;
    if (!leftBubbleTemplate) leftBubbleTemplate = log;
    lastPos = 0;
    halfHeadLength = 0;
}

void ChatPanel::AddBubble(const std::string& text) {
    if (!content) return;
    const float risen = content->risen();
    const std::size_t bubble = content->AddBubble(text);
    // The oldest bubble may have left to make room, and the others moved up into it.
    lastPos += content->risen() - risen;

    // Long lines wrap at the widest line; short ones keep their natural width.
    if (content->PreferredTextWidth(bubble) > maxTextWidth) content->SetLayoutWidth(bubble, maxTextWidth);

    const float y = -stepVertical - halfHeadLength + lastPos;
    content->SetBubblePosition(bubble, {stepHorizontal * 0.5f, y});

    // The height is needed now, to place the next bubble of the same frame.
    const host::Vec2 size = content->RebuildLayout(bubble);
    lastPos = y - size.y + 25;

    if (content->contentSize().y < -lastPos) content->SetContentSize({content->contentSize().x, -lastPos});
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}
