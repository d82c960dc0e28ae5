#pragma once
// The scene's own numbers, read from content/settings.json: the village periods,
// the button cooldowns, the message log's look, the start values and the
// expedition's chances, sight and camera.
#include <map>
#include <string>

namespace scene {

struct LogLook {
    float stepVertical = 0;
    float stepHorizontal = 0;
    float maxTextWidth = 0;
    float fontSize = 0;
    float lineHeight = 0;
    float paddingX = 0;
    float paddingY = 0;
    float minWidth = 0;
    float minHeight = 0;
};

struct Settings {
    float fireTime = 0;                      // seconds between two coolings of the fire
    float eventTime = 0;                     // seconds between two steps of the stranger's story
    std::map<std::string, float> cooldowns;  // seconds, by button id
    LogLook log;
    std::map<std::string, float> start;  // village store field -> value of a new game
    float developerNumber = 0;           // what the developer number button writes
    int chanceMeetingEnemy = 0;          // a random encounter when a roll of 1 to 99 is at most this
    float sightRadius = 0;               // map units the walker sees (clears fog) around it
    float defaultAttackCD = 0;           // seconds between enemy strikes once a lasso's hold ends
    float cameraHalfHeight = 0;          // map units the camera shows above and below its centre
};

inline constexpr const char* kSettingsFile = "content/settings.json";

// Parses and checks the whole file. On failure returns false and sets *error to
// "content/settings.json: <item>: <what is wrong>".
bool ParseSettings(const std::string& text, Settings* settings, std::string* error);

}  // namespace scene
