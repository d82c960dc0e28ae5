#pragma once
// The message log: every village message as a new bubble under the previous ones,
// the view kept on the newest.
#include <string>

#include "host/Behaviour.h"
#include "host/Ui.h"

class ChatPanel : public host::Behaviour {
public:
    // The scroll view, its bubble template and its content are one host node.
    host::ui::ScrollLog* leftBubbleTemplate = nullptr;
    host::ui::ScrollLog* scrollRect = nullptr;
    host::ui::ScrollLog* scrollbar = nullptr;
    host::ui::ScrollLog* content = nullptr;
    float stepVertical = 0;
    float stepHorizontal = 0;
    float maxTextWidth = 0;
    float lastPos = 0;
    float halfHeadLength = 0;

    // The opening line of a new scene.
    static constexpr const char* kOpeningLine = "天气阴沉，寒风不断，只有潮湿的地板上有一些碎纸和打火石";

    void Start() override;  // Init, then the opening line
    void Init();
    void AddBubble(const std::string& content);
};
