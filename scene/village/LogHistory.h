#pragma once
// The last messages of the log, kept with the save so that a reload shows the
// story so far. The log itself keeps the few hundred newest bubbles; this keeps
// fewer and shorter texts, and puts a save's texts back into the log when the game
// begins, as bubbles of the log rather than as new messages of the game.
#include <cstddef>
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/Ui.h"

class ChatPanel;

namespace scene {

class LogHistory : public host::Behaviour {
public:
    static constexpr std::size_t kKept = 100;
    // The longest text kept of one message; the game's longest are under 200 bytes.
    static constexpr std::size_t kMostBytes = 1024;
    // All the texts together, so that a grown village's save stays under 32 KB: a
    // hundred of the game's usual lines take about 5 KB; a run of long ones keeps
    // fewer than a hundred.
    static constexpr std::size_t kMostTotalBytes = 8 * 1024;

    host::ui::ScrollLog* log = nullptr;
    ChatPanel* chatPanel = nullptr;  // lays the restored bubbles out as its own
    std::vector<std::string> texts;  // saved: oldest first, at most kKept

    // After the log's own start (its opening line): a loaded game's texts go back in.
    void Start() override;
    void Update() override;

private:
    void Trim();
    std::size_t next_ = 0;   // the first bubble not yet in `texts`, among all the log was given
    std::size_t bytes_ = 0;  // the texts' length together
};

}  // namespace scene
