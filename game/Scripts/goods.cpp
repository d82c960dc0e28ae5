/*
 * Runs the village economy on two clocks that share the same counts. A coroutine waits five
 * seconds and then turns stocks into other stocks according to who works where, while the frame
 * update recomputes the housing limit, writes the labels and recounts the gatherers. Gatherers are
 * derived from the people and the jobs, so the job buttons move a villager between two counts and
 * the next recount arrives at the same number. When the jobs hold too many, the recount takes
 * workers off them in a fixed order.
 */
#include "game/Scripts/goods.h"

#include <algorithm>

#include "game/Scripts/Items.h"
#include "host/FloatText.h"

namespace {

const host::Color kRising{0, 0.7f, 0.28f, 1};
const host::Color kFalling{1, 0, 0, 1};
const host::Color kSteady{0, 0, 0, 1};

// The suffix repeats the wait in ProductionTick, so the two must change together.
constexpr host::ui::NumberFormat kRate{"(", "/5s)"};

void ShowRate(host::ui::Text* label, float rate) {
    label->SetNumber(rate, kRate);
    label->SetColor(rate > 0 ? kRising : rate < 0 ? kFalling : kSteady);
}

// Moves one villager from the gatherers to a job, if there is a free one.
void TakeFromGatherers(float& gatherers, float& job) {
    // Both counts move together, so their sum stays the same and a second press within one frame
    // already sees the smaller pool.
    if (gatherers > 0) {
        gatherers -= 1;
        job += 1;
    }
}

void ReturnToGatherers(float& gatherers, float& job) {
    if (job > 0) {
        job -= 1;
        gatherers += 1;
    }
}

// A job that turns `w` of one stock into `w` of another. The stock must exceed 1
// as well as cover the workers: a village down to its last unit keeps it.
void Convert(float w, float& input, float& output) {
    // All or nothing: 5 workers facing 4 units make nothing, while with 5 units they use them all
    // and leave 0. Zero workers change nothing.
    if (input > 1 && input >= w) {
        input -= w;
        output += w;
    }
}

// Who leaves a job first when the jobs hold more villagers than there are.
constexpr float goods::*kJobsLeftFirst[] = {
    &goods::hunterPeopleNumber,   &goods::minerPeopleNumber,   &goods::blacksmithPeopleNumber,
    &goods::steelPeopleNumber,    &goods::leatherPeopleNumber, &goods::trapPeopleNumber,
    &goods::ordnancePeopleNumber, &goods::sulfurPeopleNumber,  &goods::baconPeopleNumber,
};

}  // namespace

// Each call starts another endless loop, so a second one would double production.
void goods::Start() {
    StartCoroutine(ProductionTick());
}

host::Routine goods::ProductionTick() {
    for (;;) {
        // The wait comes first, so nothing is produced until five seconds after the start.
        co_await host::Wait(5);
        Produce();
    }
}

// Each job sees the stocks as the jobs before it left them, so the order decides who goes short
// and which goods can be used within the same tick.
void goods::Produce() {
    // Gathering and hunting need nothing; negative gatherers lose wood, also below zero.
    woodNumber += woodPeopleNumber;
    furNumber += hunterPeopleNumber;
    meatNumber += hunterPeopleNumber;

    // Miners draw bacon before blacksmiths. With 5 bacon and 3 workers in each job, the miners
    // leave 2 and the blacksmiths make nothing this tick.
    Convert(minerPeopleNumber, baconNumber, coalNumber);
    Convert(blacksmithPeopleNumber, baconNumber, cutterNumber);

    // One coal and one cutter go into each steel, and what was made just above already counts. If
    // either input falls short, neither is spent.
    const float steel = steelPeopleNumber;
    if (coalNumber >= steel && cutterNumber > 1 && coalNumber > 1 && cutterNumber >= steel) {
        cutterNumber -= steel;
        coalNumber -= steel;
        steelNumber += steel;
    }

    const float tanners = leatherPeopleNumber;
    // Two furs make one leather, and the stock must exceed 2: a single tanner waits at 2 furs, and
    // at 3 works and leaves 1.
    if (furNumber > 2 && furNumber >= 2 * tanners) {
        furNumber -= 2 * tanners;
        leatherNumber += tanners;
    }

    // Bait takes its meat before curing does. From 12 meat, 3 workers here leave 9, too little for
    // 2 curers, who need 10.
    Convert(trapPeopleNumber, meatNumber, baitNumber);

    const float curers = baconPeopleNumber;
    // Each bacon costs 5 meat and 5 wood, and both stocks must exceed 5, so one curer waits at
    // exactly 5 of either.
    if (meatNumber >= 5 * curers && woodNumber > 5 && meatNumber > 5 && woodNumber >= 5 * curers) {
        meatNumber -= 5 * curers;
        woodNumber -= 5 * curers;
        baconNumber += curers;
    }

    const float armourers = ordnancePeopleNumber;
    // Steel made in this tick can be used here, but sulfur cannot, because its job runs last.
    if (steelNumber >= armourers && sulfurNumber > 1 && steelNumber > 1 && sulfurNumber >= armourers) {
        sulfurNumber -= armourers;
        steelNumber -= armourers;
        bulletNumber += armourers;
    }

    // Running after the curers lets this job use bacon cured in the same tick.
    Convert(sulfurPeopleNumber, baconNumber, sulfurNumber);
}

void goods::Update() {
    // Derived anew each frame, so a value written elsewhere does not last. Three houses give 2 + 4
    // * 3 = 14.
    peopleMaxNumber = 2 + 4 * frameHouse;
    ResourceUpdate();
    CountGatherers();
}

void goods::CountGatherers() {
    woodPeopleNumber = Unassigned();
    LetGoWorkersBeyondThePeople();
}

// Worked from the people and the jobs, not from the gatherers, which saved games do
// not keep: a load lets the workers go before its first frame.
void goods::LetGoWorkersBeyondThePeople() {
    // With 4 people, 5 hunters and 3 miners, Unassigned gives 4 + 2 - 8 = -2, so 2 are owed and
    // the hunters drop to 3.
    float owed = -Unassigned();
    // Written as a negation so that a NaN also returns here and leaves the jobs untouched.
    if (!(owed > 0)) return;
    for (float goods::*job : kJobsLeftFirst) {
        // A job gives up no more than it holds, and the rest of the debt passes to the next one.
        // Once nothing is owed, the remaining jobs lose 0.
        const float leaving = std::min(this->*job, owed);
        this->*job -= leaving;
        owed -= leaving;
    }
    // The count taken before the workers left was negative, and the next tick would subtract it
    // from the wood.
    woodPeopleNumber = Unassigned();
}

// The people and the two spare hands, less everyone on a job.
float goods::Unassigned() const {
    // One villager and no jobs give 3 gatherers. A negative result means the jobs are overfilled.
    return peopleNumber + 2 -
           (baconPeopleNumber + minerPeopleNumber + hunterPeopleNumber + blacksmithPeopleNumber +
            steelPeopleNumber + leatherPeopleNumber + trapPeopleNumber + ordnancePeopleNumber +
            sulfurPeopleNumber);
}

void goods::ResourceUpdate() {
    for (const items::Item& item : items::kItems) {
        // Items without a village label are skipped. Rounding below affects only the text: a stock
        // of 2.7 shows as 2 and stays 2.7.
        if (!item.storeText) continue;
        const float count = this->*item.store;
        // Cured meat is eaten in fractions on the road; the village shows whole pieces.
        (this->*item.storeText.field)->SetNumber(item.usedInFractions ? host::FloorToFloat(count) : count);
    }
    // Rates are what a tick makes when every job can work; stalled jobs are not shown.
    ShowRate(woodSpeedText, woodPeopleNumber - 5 * baconPeopleNumber);
    // The factors repeat the recipes in Produce by hand, so a changed recipe must be changed here
    // too. Six hunters and 2 tanners show 6 - 4 = 2.
    ShowRate(furSpeedText, hunterPeopleNumber - 2 * leatherPeopleNumber);
    ShowRate(meatSpeedText, hunterPeopleNumber - 5 * baconPeopleNumber - trapPeopleNumber);
    ShowRate(leatherSpeedText, leatherPeopleNumber);
    ShowRate(coalSpeedText, minerPeopleNumber - steelPeopleNumber);
    ShowRate(cutterSpeedText, blacksmithPeopleNumber - steelPeopleNumber);
    ShowRate(steelSpeedText, steelPeopleNumber - ordnancePeopleNumber);
    ShowRate(baitSpeedText, trapPeopleNumber);
    ShowRate(baconSpeedText,
             baconPeopleNumber - minerPeopleNumber - blacksmithPeopleNumber - sulfurPeopleNumber);
    ShowRate(sulfurSpeedText, sulfurPeopleNumber - ordnancePeopleNumber);
    ShowRate(bulletSpeedText, ordnancePeopleNumber);

    // Update recounts after this call, so this is the previous frame's count plus any button moves
    // since.
    woodPeopleNumberText->SetNumber(woodPeopleNumber);
    baconPeopleNumberText->SetNumber(baconPeopleNumber);
    minerPeopleNumberText->SetNumber(minerPeopleNumber);
    hunterPeopleNumberText->SetNumber(hunterPeopleNumber);
    blacksmithPeopleNumberText->SetNumber(blacksmithPeopleNumber);
    steelPeopleNumberText->SetNumber(steelPeopleNumber);
    leatherPeopleNumberText->SetNumber(leatherPeopleNumber);
    trapPeopleNumberText->SetNumber(trapPeopleNumber);
    ordnancePeopleNumberText->SetNumber(ordnancePeopleNumber);
    sulfurPeopleNumberText->SetNumber(sulfurPeopleNumber);
}

// Setters whose label shows the new value at once.
void goods::scaleNumberAdd(float number) {
    // The sum is stored first and then shown. A negative number subtracts, with no stop at zero,
    // and the label must be set before the call.
    scaleText->SetNumber(scaleNumber += number);
}
void goods::sharpTeethNumberAdd(float number) {
    sharpTeethText->SetNumber(sharpTeethNumber += number);
}
void goods::clothNumberAdd(float number) {
    clothText->SetNumber(clothNumber += number);
}
void goods::torchNumberAdd(float number) {
    torchText->SetNumber(torchNumber += number);
}
void goods::drugNumberAdd(float number) {
    drugText->SetNumber(drugNumber += number);
}
void goods::alloyNumberAdd(float number) {
    alloyText->SetNumber(alloyNumber += number);
}
void goods::amuletNumberAdd(float number) {
    amuletText->SetNumber(amuletNumber += number);
}
void goods::currencyNumberAdd(float number) {
    currencyText->SetNumber(currencyNumber += number);
}

// Setters whose label follows on the next frame.
void goods::trapNumberAdd(float number) {
    trap += number;
}
void goods::smallHandcartNumberAdd(float number) {
    smallHandcart += number;
}
void goods::frameHouseNumberAdd(float number) {
    // The housing limit follows at the next Update, 4 places for each house.
    frameHouse += number;
}
void goods::hunterHouseNumberAdd(float number) {
    hunterHouse += number;
}
void goods::tradeStackNumberAdd(float number) {
    tradeStack += number;
}
void goods::tanneryNumberAdd(float number) {
    tannery += number;
}
void goods::baconHouseNumberAdd(float number) {
    baconHouse += number;
}
void goods::toolHouseNumberAdd(float number) {
    toolHouse += number;
}
void goods::stellHouseNumberAdd(float number) {
    stellHouse += number;
}
void goods::ordnanceHouseNumberAdd(float number) {
    ordnanceHouse += number;
}
void goods::smallKettleNumberAdd(float number) {
    smallKettle += number;
}
void goods::mediumKettleNumberAdd(float number) {
    mediumKettle += number;
}
void goods::bigKettleNumberAdd(float number) {
    bigKettle += number;
}
void goods::boneSpearNumberAdd(float number) {
    boneSpear += number;
}
void goods::smallBackpackNumberAdd(float number) {
    smallBackpack += number;
}
void goods::mediumBackpackNumberAdd(float number) {
    mediumBackpack += number;
}
void goods::bigBackpackNumberAdd(float number) {
    bigBackpack += number;
}
void goods::leatherArmorNumberAdd(float number) {
    leatherArmor += number;
}
void goods::armorNumberAdd(float number) {
    armor += number;
}
void goods::steelArmorNumberAdd(float number) {
    steelArmor += number;
}
void goods::ironSwordNumberAdd(float number) {
    ironSword += number;
}
void goods::steelSwordNumberAdd(float number) {
    steelSword += number;
}
void goods::compassNumberAdd(float number) {
    compass += number;
}
void goods::lassoNumberAdd(float number) {
    lasso += number;
}
void goods::chopperNumberAdd(float number) {
    chopper += number;
}
void goods::shootGunNumberAdd(float number) {
    // The count behind this setter is named shotGun.
    shotGun += number;
}

void goods::AddBaconPeopleNumber() {
    // The only condition is a free gatherer. Each new curer lowers the wood rate by 6: one
    // gatherer fewer and 5 wood burnt.
    TakeFromGatherers(woodPeopleNumber, baconPeopleNumber);
}
void goods::AddMinerPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, minerPeopleNumber);
}
void goods::AddHunterPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, hunterPeopleNumber);
}
void goods::AddBlacksmithPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, blacksmithPeopleNumber);
}
void goods::AddSteelPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, steelPeopleNumber);
}
void goods::AddLeatherPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, leatherPeopleNumber);
}
void goods::AddTrapPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, trapPeopleNumber);
}
void goods::AddOrdnancePeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, ordnancePeopleNumber);
}
void goods::AddSulfurPeopleNumber() {
    TakeFromGatherers(woodPeopleNumber, sulfurPeopleNumber);
}
void goods::ReduceBaconPeopleNumber() {
    // At zero curers this does nothing, so repeated presses cannot create gatherers.
    ReturnToGatherers(woodPeopleNumber, baconPeopleNumber);
}
void goods::ReduceMinerPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, minerPeopleNumber);
}
void goods::ReduceHunterPeopleNumber() {
    // One hunter fewer costs a fur and a meat each tick and brings one wood.
    ReturnToGatherers(woodPeopleNumber, hunterPeopleNumber);
}
void goods::ReduceBlacksmithPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, blacksmithPeopleNumber);
}
void goods::ReduceSteelPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, steelPeopleNumber);
}
void goods::ReduceLeatherPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, leatherPeopleNumber);
}
void goods::ReduceTrapPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, trapPeopleNumber);
}
void goods::ReduceOrdnancePeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, ordnancePeopleNumber);
}
void goods::ReduceSulfurPeopleNumber() {
    ReturnToGatherers(woodPeopleNumber, sulfurPeopleNumber);
}
