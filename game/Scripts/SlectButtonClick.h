#pragma once
// The village action handler: one instance on every button of the village screen.
// Fire, gathering, traps, construction, crafting, trading, tabs and departure.
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class ChatPanel;
class Belongings;
class goods;
class EncountersEnemyManager;
namespace village {
struct Repeatable;
struct Recipe;
struct Purchase;
struct Sale;
}  // namespace village

class SlectButtonClick : public host::Behaviour {
public:
    ::ChatPanel* chatPanel = nullptr;
    ::Belongings* belongings = nullptr;
    ::goods* goods = nullptr;
    int fireCount = 0;
    std::string dialogue;
    bool isRucksacksOpen = false;
    ::EncountersEnemyManager* encountersEnemyManager = nullptr;
    host::ui::Image* image = nullptr;
    host::Object* imageObject = nullptr;
    bool isFire = false;  // private in spirit: this instance has lit the fire once
    host::ui::Text* FireButton = nullptr;
    bool isButtonClick = true;
    host::ui::Button* button = nullptr;  // the button this instance sits on, found at start
    int b = 0;                           // 1 once the start-up check has finished
    host::Object* roomListObj = nullptr;
    host::Object* peopleListObj = nullptr;
    host::Object* tradingObj = nullptr;
    host::Object* adventureObj = nullptr;
    std::vector<host::Object*> adventureHideObjs, appearAdventureObjs, rucksacksObjs, hideObjs, displayObjs;

    void Start() override;   // finds the button
    void Update() override;  // start-up check

    // Writes a message: stored in dialogue, then added to the log.
    void Say(const std::string& text);

    // Fire and gathering.
    void ClickFireButton();
    void FireEvent();
    void ClickCollectWoodButton();
    void ClickCollectTrapButton();

    // Construction.
    void ClickTrapButton();
    void ClickSmallHandcartButton();
    void ClickframeHouseButton();
    void ClickHunterHouseButton();
    void ClickTradeStackButton();
    void ClickTanneryButton();
    void ClickBaconHouseButton();
    void ClickToolHouseButton();
    void ClickStellHouseButton();
    void ClickOrdnanceHouseButton();

    // Crafting.
    void ClickTorchButton();
    void ClickSmallKettleButton();
    void ClickMediumKettleButton();
    void ClickBigKettleButton();
    void ClickBoneSpearButton();
    void ClickSmallBackpackButton();
    void ClickMediumBackpackButton();
    void ClickBigBackpackButton();
    void ClickLeatherArmorButton();
    void ClickArmorButton();
    void ClickSteelArmorButton();
    void ClickIronSwordButton();
    void ClickSteelSworldButton();
    void ClickShotGunButton();

    // Trading post.
    void BuyScaleButton();
    void BuySharpTeethButton();
    void BuyCompassButton();
    void BuyBaconButton();
    void BuyDrugButton();
    void BuyLassoButton();
    void BuyCutterButton();
    void BuySteelButton();
    void BuySulfurButton();
    void BuyChopperButton();
    void BuyAlloyButton();
    void BuyAlloySpearButton();
    void BuyAlloyArmorButton();
    void SellLeatherButton();
    void SellBaconButton();
    void SellIronSwordButton();
    void SellSteelSwordButton();
    void SellShotGunButton();

    // Panels and departure.
    void ClickRoomButton();
    void ClickPeopleButton();
    void ClickTradingButton();
    void ClickAdventureButton();
    void ClickRucksacksButton();
    void ClickHideButton();
    void AddBaconPeople();
    void ClickGoOnAdventureButton();

private:
    void StartUpCheck();
    void BuildRepeatable(const village::Repeatable& what);
    void Make(const village::Recipe& what);
    void Buy(const village::Purchase& what);
    void Sell(const village::Sale& what);
    // Shows `tab` and hides the other three, in the order room, people, trading, expedition.
    void ShowTab(const host::Object* tab);
};
