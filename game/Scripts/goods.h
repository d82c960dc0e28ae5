#pragma once
// The village store: population and jobs, stocks, buildings and equipment, the
// labels of the village screen and the five-second production tick.
#include "host/Behaviour.h"
#include "host/Routine.h"
#include "host/Ui.h"

class SlectButtonClick;

class goods : public host::Behaviour {
public:
    // Population and jobs.
    float peopleNumber = 1;
    // Starts below peopleNumber (0 against 1), so a comparison made before the first capacity
    // refresh in Update sees a village already over its limit.
    float peopleMaxNumber = 0;
    // Of the ten jobs, the only one without an Add and Reduce pair, so a job row for wood has no
    // method of its own to bind.
    float woodPeopleNumber = 0;
    float baconPeopleNumber = 0;
    float minerPeopleNumber = 0;
    float hunterPeopleNumber = 0;
    float blacksmithPeopleNumber = 0;
    float steelPeopleNumber = 0;
    float leatherPeopleNumber = 0;
    float trapPeopleNumber = 0;
    float ordnancePeopleNumber = 0;
    float sulfurPeopleNumber = 0;

    // Stocks.
    float watherNumber = 20;
    // A float holds whole counts exactly up to 16,777,216; from there adding 1 leaves the value
    // unchanged. Below that, fractional amounts are kept, not cut off.
    float woodNumber = 0;
    float furNumber = 0;
    float meatNumber = 0;
    float scaleNumber = 0;
    float sharpTeethNumber = 0;
    float clothNumber = 0;
    float leatherNumber = 0;
    float coalNumber = 0;
    float cutterNumber = 0;
    float steelNumber = 0;
    float baconNumber = 0;
    float baitNumber = 0;
    float bulletNumber = 0;
    float sulfurNumber = 0;
    float torchNumber = 0;
    float drugNumber = 0;
    float alloyNumber = 0;
    float amuletNumber = 0;
    float currencyNumber = 0;
    float giftNumber = 0;
    // Like water and gifts, data cores have no label of their own among the pointers below.
    float dataCoreNumber = 0;

    // Buildings.
    float trap = 0;
    float smallHandcart = 0;
    float frameHouse = 0;
    float hunterHouse = 0;
    float tradeStack = 0;
    float tannery = 0;
    float baconHouse = 0;
    float toolHouse = 0;
    float stellHouse = 0;
    float ordnanceHouse = 0;
    // The three mine counts have no NumberAdd setter. A place on the map writes 1 straight into
    // the field, and does so again on each frame while the battle-loot panel is shown, so treat
    // them as held or not held, not as a tally. The place tests only for nonzero, and resetting
    // one to 0 makes its map site open again.
    float coalMine = 0;
    float cutterMine = 0;
    float sulfurMine = 0;

    // Equipment.
    float smallKettle = 0;
    float mediumKettle = 0;
    float bigKettle = 0;
    float boneSpear = 0;
    float smallBackpack = 0;
    float mediumBackpack = 0;
    float bigBackpack = 0;
    float leatherArmor = 0;
    float armor = 0;
    float steelArmor = 0;
    float ironSword = 0;
    float steelSword = 0;
    // alloyArmor, alloySpear, steelArmorgun and machineGun have no NumberAdd setter, so code
    // outside the class that changes them has to write the field itself.
    float alloyArmor = 0;
    float alloySpear = 0;
    float steelArmorgun = 0;
    float shotGun = 0;
    float machineGun = 0;
    float compass = 0;
    float chopper = 0;
    float lasso = 0;

    // Worker-count labels, in job order.
    host::ui::Text* woodPeopleNumberText = nullptr;
    host::ui::Text* baconPeopleNumberText = nullptr;
    host::ui::Text* minerPeopleNumberText = nullptr;
    host::ui::Text* hunterPeopleNumberText = nullptr;
    host::ui::Text* blacksmithPeopleNumberText = nullptr;
    host::ui::Text* steelPeopleNumberText = nullptr;
    host::ui::Text* leatherPeopleNumberText = nullptr;
    host::ui::Text* trapPeopleNumberText = nullptr;
    host::ui::Text* ordnancePeopleNumberText = nullptr;
    host::ui::Text* sulfurPeopleNumberText = nullptr;

    // Stock labels.
    host::ui::Text* woodText = nullptr;
    host::ui::Text* furText = nullptr;
    host::ui::Text* meatText = nullptr;
    host::ui::Text* scaleText = nullptr;
    host::ui::Text* sharpTeethText = nullptr;
    host::ui::Text* clothText = nullptr;
    host::ui::Text* leatherText = nullptr;
    host::ui::Text* coalText = nullptr;
    host::ui::Text* cutterText = nullptr;
    host::ui::Text* steelText = nullptr;
    host::ui::Text* baconText = nullptr;
    host::ui::Text* baitText = nullptr;
    host::ui::Text* bulletText = nullptr;
    host::ui::Text* sulfurText = nullptr;
    host::ui::Text* torchText = nullptr;
    host::ui::Text* drugText = nullptr;
    host::ui::Text* alloyText = nullptr;
    host::ui::Text* amuletText = nullptr;
    host::ui::Text* currencyText = nullptr;
    host::ui::Text* boneSpearText = nullptr;
    host::ui::Text* leatherArmorText = nullptr;
    host::ui::Text* armorText = nullptr;
    host::ui::Text* steelArmorText = nullptr;
    host::ui::Text* ironSwordText = nullptr;
    host::ui::Text* steelSwordText = nullptr;
    host::ui::Text* alloyArmorText = nullptr;
    host::ui::Text* alloySpearText = nullptr;
    host::ui::Text* steelArmorgunText = nullptr;
    host::ui::Text* shotGunText = nullptr;
    host::ui::Text* machineGunText = nullptr;
    host::ui::Text* chopperText = nullptr;
    host::ui::Text* lassoText = nullptr;

    // Rate labels (scales, sharp teeth and cloth are declared and never written).
    host::ui::Text* woodSpeedText = nullptr;
    host::ui::Text* furSpeedText = nullptr;
    host::ui::Text* meatSpeedText = nullptr;
    host::ui::Text* scaleSpeedText = nullptr;
    host::ui::Text* sharpSpeedTeethText = nullptr;
    host::ui::Text* clothSpeedText = nullptr;
    host::ui::Text* leatherSpeedText = nullptr;
    host::ui::Text* coalSpeedText = nullptr;
    host::ui::Text* cutterSpeedText = nullptr;
    host::ui::Text* steelSpeedText = nullptr;
    host::ui::Text* baconSpeedText = nullptr;
    host::ui::Text* baitSpeedText = nullptr;
    host::ui::Text* bulletSpeedText = nullptr;
    host::ui::Text* sulfurSpeedText = nullptr;

    ::SlectButtonClick* slectButtonClick = nullptr;  // declared and never used

    // Setters that also write the stock label at once.
    void scaleNumberAdd(float number);
    void sharpTeethNumberAdd(float number);
    void clothNumberAdd(float number);
    void torchNumberAdd(float number);
    void drugNumberAdd(float number);
    void alloyNumberAdd(float number);
    void amuletNumberAdd(float number);
    void currencyNumberAdd(float number);
    // Setters that only add (the label follows on the next frame).
    void trapNumberAdd(float number);
    void smallHandcartNumberAdd(float number);
    void frameHouseNumberAdd(float number);
    void hunterHouseNumberAdd(float number);
    void tradeStackNumberAdd(float number);
    void tanneryNumberAdd(float number);
    void baconHouseNumberAdd(float number);
    void toolHouseNumberAdd(float number);
    void stellHouseNumberAdd(float number);
    void ordnanceHouseNumberAdd(float number);
    void smallKettleNumberAdd(float number);
    void mediumKettleNumberAdd(float number);
    void bigKettleNumberAdd(float number);
    void boneSpearNumberAdd(float number);
    void smallBackpackNumberAdd(float number);
    void mediumBackpackNumberAdd(float number);
    void bigBackpackNumberAdd(float number);
    void leatherArmorNumberAdd(float number);
    void armorNumberAdd(float number);
    void steelArmorNumberAdd(float number);
    void ironSwordNumberAdd(float number);
    void steelSwordNumberAdd(float number);
    void compassNumberAdd(float number);
    void lassoNumberAdd(float number);
    void chopperNumberAdd(float number);
    void shootGunNumberAdd(float number);

    // Worker assignment, bound to the plus and minus buttons of the job rows.
    void AddBaconPeopleNumber();
    void AddMinerPeopleNumber();
    void AddHunterPeopleNumber();
    void AddBlacksmithPeopleNumber();
    void AddSteelPeopleNumber();
    void AddLeatherPeopleNumber();
    void AddTrapPeopleNumber();
    void AddOrdnancePeopleNumber();
    void AddSulfurPeopleNumber();
    void ReduceBaconPeopleNumber();
    void ReduceMinerPeopleNumber();
    void ReduceHunterPeopleNumber();
    void ReduceBlacksmithPeopleNumber();
    void ReduceSteelPeopleNumber();
    void ReduceLeatherPeopleNumber();
    void ReduceTrapPeopleNumber();
    void ReduceOrdnancePeopleNumber();
    void ReduceSulfurPeopleNumber();

    // Starts the production tick.
    void Start() override;
    // Frame refresh: capacity, labels, gatherers.
    void Update() override;
    // Writes every label from the current values.
    void ResourceUpdate();
    // One production tick: the ten jobs in order.
    void Produce();
    // Gatherers: whoever is left of the people and the two spare hands.
    void CountGatherers();
    // When the jobs hold more than the people and the two spare hands (after deaths,
    // the curers' shortcut or in an old save), workers leave their jobs until no
    // gatherer is owed: hunters first, as deaths take them, the curers last, so that
    // the shortcut still adds one while anyone works elsewhere.
    void LetGoWorkersBeyondThePeople();

private:
    host::Routine ProductionTick();
    float Unassigned() const;
};
