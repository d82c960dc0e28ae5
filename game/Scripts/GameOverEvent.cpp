#include "game/Scripts/GameOverEvent.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "host/Collider2D.h"
#include "host/World.h"

namespace {

// The four endings, in the order their captions are written: a site carries one
// flag, and where the scene sets several the last one written wins.
struct Ending {
    bool GameOverEvent::*flag;
    float coresNeeded;
    const char* tooFewCaption;
};
constexpr Ending kEndings[] = {
    {&GameOverEvent::feiChuan, 1, "需要1个核心"},
    {&GameOverEvent::bingDuZhaDan, 3, "需要3个核心"},
    {&GameOverEvent::anLeTianShi, 5, "需要5个核心"},
    {&GameOverEvent::kongZhiZhongShu, 6, "需要6个核心"},
};
constexpr const char* kEnterCaption = "进入";

}  // namespace

void GameOverEvent::Start() {
    button01TextLabel->SetText(button01Text);
    button02TextLabel->SetText(button02Text);
    descriptionTextLabel->SetText(descriptionText);
    eventTextLabel->SetText(eventText);
    overPlaneButton01TextLabel->SetText(overPlaneButton01Text);
    overPlaneButton02TextLabel->SetText(overPlaneButton02Text);
    overPlaneDescriptionTextLabel->SetText(overPlaneDescriptionText);
    overPlaneEventTextLabel->SetText(overPlaneEventText);

    button01->AddListener([this] { OverPlaneOpen(); });
    button02->AddListener([this] { LevelPlane(); });
    overPlaneButton01->AddListener([this] { OverPlaneOpen02(); });
    overPlaneButton02->AddListener([this] { LevelPlane(); });
    overButton->AddListener([this] { QuitApplication(); });
}

void GameOverEvent::Update() {
    if (isOpenThis) return;
    float cores = belongings->dataCoreBelongings;
    for (const Ending& ending : kEndings)
        if (this->*ending.flag)
            button01TextLabel->SetText(cores >= ending.coresNeeded ? kEnterCaption : ending.tooFewCaption);
}

void GameOverEvent::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.gameObject().tag != "Player") return;
    eventPlane->SetActive(true);
    // Leaving does not clear it: random encounters stay off until a place's panel
    // closes or a place's enemy is looted.
    EncountersEnemyManager->isSpecialEnemy = true;
}

// Entering reads the cores but keeps them.
void GameOverEvent::OverPlaneOpen() {
    float cores = belongings->dataCoreBelongings;
    for (const Ending& ending : kEndings) {
        if (this->*ending.flag && cores >= ending.coresNeeded) {
            overPlane->SetActive(true);
            eventPlane->SetActive(false);
        }
    }
}

// Only the final screen remains; nothing brings the map back, its one way on is quitting.
void GameOverEvent::OverPlaneOpen02() {
    overPlane02->SetActive(true);
    overPlane->SetActive(false);
    eventPlane->SetActive(false);
    mapObj->SetActive(false);
    uiObj->SetActive(false);
}

void GameOverEvent::LevelPlane() {
    eventPlane->SetActive(false);
    overPlane->SetActive(false);
    overPlane02->SetActive(false);
}

// The host ends the game: the simulator stops, the page closes the game and its window.
void GameOverEvent::QuitApplication() {
    world().RequestQuit();
}
