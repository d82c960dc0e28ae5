#pragma once
// An ending site: with enough data cores in the rucksack the walker may enter, read
// the ending, go on to the final screen and quit.
#include <string>

#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class Belongings;
class EncountersEnemyManager;

class GameOverEvent : public host::Behaviour {
public:
    bool feiChuan = false;         // the spaceship: 1 core
    bool kongZhiZhongShu = false;  // the control centre: 6 cores
    bool anLeTianShi = false;      // the angel of ease: 5 cores
    bool bingDuZhaDan = false;     // the virus bomb: 3 cores
    ::Belongings* belongings = nullptr;
    ::EncountersEnemyManager* EncountersEnemyManager = nullptr;
    bool isCondition = false;  // not read
    bool isOpenThis = false;   // set in the scene only: skips the caption update
    host::Object* eventPlane = nullptr;
    host::ui::Text* button01TextLabel = nullptr;
    host::ui::Text* button02TextLabel = nullptr;
    host::ui::Text* descriptionTextLabel = nullptr;
    host::ui::Text* eventTextLabel = nullptr;
    std::string button01Text, button02Text, descriptionText, eventText;
    std::string Button01ConditionText;  // not read
    host::ui::Button* button01 = nullptr;
    host::ui::Button* button02 = nullptr;
    host::Object* overPlane = nullptr;    // the ending panel
    host::Object* overPlane02 = nullptr;  // the final screen
    host::ui::Text* overPlaneButton01TextLabel = nullptr;
    host::ui::Text* overPlaneButton02TextLabel = nullptr;
    host::ui::Text* overPlaneDescriptionTextLabel = nullptr;
    host::ui::Text* overPlaneEventTextLabel = nullptr;
    std::string overPlaneButton01Text, overPlaneButton02Text, overPlaneDescriptionText, overPlaneEventText;
    host::ui::Button* overPlaneButton01 = nullptr;
    host::ui::Button* overPlaneButton02 = nullptr;
    host::ui::Button* overButton = nullptr;
    host::Object* mapObj = nullptr;
    host::Object* uiObj = nullptr;

    void Start() override;   // writes the texts, binds the buttons
    void Update() override;  // the enter button's caption
    void OnTriggerEnter2D(host::Collider2D& other) override;

    void LevelPlane();
    void OverPlaneOpen();
    void OverPlaneOpen02();
    void QuitApplication();
};
