#pragma once
// A place on the expedition map: a mine, a refuge, the home village, an ending site
// or any other site with an event, a fight or loot. Entering its trigger area opens
// its event panel; its first button starts its fight or opens its loot panel, the
// second leaves. A used place greys out or gives way to its replacement, and may
// lead on into the next place of a chain.
#include <string>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Object.h"
#include "host/Ui.h"

class goods;
class EncountersEnemyManager;

class place : public host::Behaviour {
public:
    bool isCoalMine = false;
    bool isCutterMine = false;
    bool isSulfurMine = false;
    bool isHome = false;           // only brings the walker home
    bool isSanctuaries = false;    // a refuge: refills water, usable again after each return home
    bool isGameOverEvent = false;  // an ending site, guarded by a fight
    bool open = false;             // an ending site that has been won
    ::goods* goods = nullptr;
    ::EncountersEnemyManager* EncountersEnemyManager = nullptr;
    host::Object* playerobj = nullptr;
    host::Object* goodsPlane = nullptr;
    host::Object* goodsPlane02 = nullptr;
    host::Object* goodsPlaneButtonObj = nullptr;
    host::Object* SanctuariesObj = nullptr;  // takes the place's spot once it has been used
    host::ui::Text* goodsEventTextLabel = nullptr;
    host::ui::Button* goodsPlaneButton = nullptr;
    float goodsNumber01 = 0;
    float goodsNumber02 = 0;
    float goodsNumber03 = 0;
    float goodsNumber04 = 0;
    host::ui::Text* goodsDescriptionTextLabel = nullptr;
    host::ui::Text* goodsDownText01 = nullptr;
    host::ui::Text* goodsDownText02 = nullptr;
    host::ui::Text* goodsDownText03 = nullptr;
    host::ui::Text* goodsDownText04 = nullptr;
    host::Object* goodsDownTextObj01 = nullptr;
    host::Object* goodsDownTextObj02 = nullptr;
    host::Object* goodsDownTextObj03 = nullptr;
    host::Object* goodsDownTextObj04 = nullptr;
    std::string goodsText01, goodsText02, goodsText03, goodsText04;  // loot names; "随机" draws one
    std::string goodsDescriptionText;
    host::Object* eventPlane = nullptr;
    host::ui::Text* button01TextLabel = nullptr;
    host::ui::Text* button02TextLabel = nullptr;
    host::ui::Text* descriptionTextLabel = nullptr;
    host::ui::Text* eventTextLabel = nullptr;
    std::string button01Text, button02Text, descriptionText, eventText;
    std::string attackPlpaneEnemyNameText;
    std::string attackPlpaneEventText;
    std::string attackPlpaneDescriptionText;
    std::string attackPlpaneEnemyDeadText;
    std::string ConditionText;  // only "火把" (a torch) is known
    std::string Button01ConditionText;
    float enemyHp = 0;
    float enemyAttack = 0;
    float enemyDodge = 0;
    host::ui::Button* button01 = nullptr;
    host::ui::Button* button02 = nullptr;
    host::ui::Button* button03 = nullptr;
    bool isCondition = false;
    bool isOpenThis = false;                  // the opened mark
    int button01Type = 0;                     // 1 fight, 2 loot
    host::ui::Sprite* mapSprite = nullptr;    // looked up at scene start
    host::Collider2D* triggerArea = nullptr;  // looked up at scene start
    host::Object* additionalGoodsButtonObj = nullptr;
    host::ui::Button* additionalGoodsButton = nullptr;
    bool isAdditional = false;                     // leads on into placeObj
    host::Object* placeObj = nullptr;              // the next place of the chain
    std::string goodsEventText;                    // not read
    host::Object* additionalGoodsPlane = nullptr;  // not read

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;

    // Continue into the next stage of a chain.
    void StartEvent();
    void PlaceObjStartEvent();
    // The fight, with and without the torch condition.
    void IsConditionAttack();
    void Attack();
    // Leave the event panel.
    void LevelEventPlane();
    // The loot panel: open (the loot goes into the rucksack at once), open after
    // the torch condition, close.
    void GoodsPlaneOpen();
    void IsConditionGoodsPlaneOpen();
    void LevelGoodsPlane();
    void ChangeTransparency(float newAlpha);
    // Called by the encounter manager when the walker dies in this place's fight.
    void FightLost();

private:
    // Each part of the per-frame work, in its order.
    void UpdateTorchCaption();
    void UpdateAvailability();
    void TakeWhileLootShown();
    void GiveWayToReplacement();
    void SetAvailable(bool enabled, float alpha);
    // Whether the torch condition of the first button is met now.
    bool HasTorch() const;
    // The fight's set-up in the battle panel, with this place's enemy.
    void SetUpFight(::EncountersEnemyManager& manager);
    // Opens the loot panel; the plain opening gives slot 3's extra names too.
    void OpenLootPanel(bool slot3Extras);
    // Binds StartEvent to a continue button the first time the place is entered.
    void BindContinue(host::ui::Button& button, bool& bound);

    [[maybe_unused]] int a = 0;  // not read
    bool additionalGoodsButtonBound_ = false;
    bool goodsPlaneButtonBound_ = false;
};
