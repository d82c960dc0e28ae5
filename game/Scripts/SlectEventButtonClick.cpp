/*
 * Turns a click on one of the two choice buttons into the result of the raised village event. A
 * click swaps the choices for the close button, draws a roll into random and looks the event up by
 * the ids that countdownTimerCheck holds. The event then goes to a handler picked by its id or,
 * failing that, by its own data. Handlers make their changes to goods and belongings first and end
 * in Answer, which fills the panel texts. The linked objects are used without a null check, so
 * they must be set before a click.
 */
#include "game/Scripts/SlectEventButtonClick.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/VillageEvents.h"
#include "game/Scripts/goods.h"
#include "host/World.h"

using village::EventOutcome;
using village::VillageEvent;

namespace {

// The ten job counts of the store.
constexpr float goods::*kJobs[] = {
    &goods::woodPeopleNumber,    &goods::baconPeopleNumber,      &goods::minerPeopleNumber,
    &goods::hunterPeopleNumber,  &goods::blacksmithPeopleNumber, &goods::steelPeopleNumber,
    &goods::leatherPeopleNumber, &goods::trapPeopleNumber,       &goods::ordnancePeopleNumber,
    &goods::sulfurPeopleNumber,
};

// Event losses take what is there and never leave a debt.
void Lose(float& quantity, float amount) {
    // With 3 in stock and 5 to lose the result is 0, and the caller is not told that 2 were not
    // there.
    quantity = quantity >= amount ? quantity - amount : 0;
}

// Deaths among the workers come from the gatherers if there are enough of them,
// else from the hunters, else from no job in particular.
void LoseWorkers(goods& store, float amount) {
    // The whole amount comes from one job and is not split: for a loss of 5, 4 gatherers and 6
    // hunters become 4 and 1, while 4 and 4 stay as they are. peopleNumber is left to the caller.
    if (store.woodPeopleNumber >= amount) {
        store.woodPeopleNumber -= amount;
    } else if (store.hunterPeopleNumber >= amount) {
        store.hunterPeopleNumber -= amount;
    }
}

}  // namespace

void SlectEventButtonClick::ClickEventButton01() {
    eventButton02Obj->SetActive(false);
    eventButton03Obj->SetActive(true);
    eventButton01Obj->SetActive(false);
    random = world().random().Range(0, village::kRollEnd);
    // For an id without an event no stock or text changes, but the close button is already
    // showing.
    if (const VillageEvent* event = RaisedEvent()) ResolveFirstChoice(*event);
}

void SlectEventButtonClick::ClickEventButton02() {
    eventButton01Obj->SetActive(false);
    eventButton02Obj->SetActive(false);
    eventButton03Obj->SetActive(true);
    random = world().random().Range(0, village::kRollEnd);
    const VillageEvent* event = RaisedEvent();
    // A null description marks an event with no second answer; the click then just closes the
    // panel, which also undoes the button changes above.
    if (event && event->second.description) {
        ResolveSecondChoice(*event);
    } else {
        CloseEventPlane();
    }
}

// Puts both choices back before hiding the panel, so the next event opens with them ready. The
// event ids stay as they are.
void SlectEventButtonClick::CloseEventPlane() {
    eventButton01Obj->SetActive(true);
    eventButton02Obj->SetActive(true);
    eventButton03Obj->SetActive(false);
    countdownTimerCheck->eventObj->SetActive(false);
}

// The ids are read at the click, so they must still be those of the event on the panel.
const VillageEvent* SlectEventButtonClick::RaisedEvent() const {
    return village::FindVillageEvent(countdownTimerCheck->eventId, countdownTimerCheck->eventId14);
}

void SlectEventButtonClick::ResolveFirstChoice(const VillageEvent& event) {
    switch (event.id) {
        case village::kTraveller:
            Traveller(event);
            break;
        case village::kWolves:
            Wolves(event);
            break;
        case village::kPlague:
            Plague(event);
            break;
        case village::kRefugees:
            Refugees(event);
            break;
        case village::kTreasureHunters:
            TreasureHunters(event);
            break;
        case village::kAlienGirl:
            GirlForgiven(event);
            break;
        // An event without a case here is resolved from its data alone. The place is tested before
        // the roll, so an event that reveals one ignores luckyUpTo.
        default:
            if (event.reveals != village::MapPlace::None) {
                Reveal(event);
            } else {
                ByRoll(event);
            }
            break;
    }
}

// The cases named here make their own changes and end in Answer, so a gain or loss written in
// their second outcome is not applied. Other events get both through Take.
void SlectEventButtonClick::ResolveSecondChoice(const VillageEvent& event) {
    switch (event.id) {
        case village::kMissingChild:
            ChildLeftAlone(event);
            break;
        case village::kPlague:
            PlagueIgnored(event);
            break;
        case village::kRiver:
            RiverIgnored(event);
            break;
        case village::kAlienGirl:
            GirlExecuted(event);
            break;
        default:
            Take(event, event.second);
            break;
    }
}

host::Object* SlectEventButtonClick::Place(village::MapPlace place) const {
    switch (place) {
        case village::MapPlace::map01:
            return map01;
        case village::MapPlace::map02:
            return map02;
        case village::MapPlace::map03:
            return map03;
        case village::MapPlace::None:
            break;
    }
    // Reveal uses the result at once, so it may be called only for an event whose place is not
    // None, as ResolveFirstChoice ensures.
    return nullptr;
}

void SlectEventButtonClick::Take(const VillageEvent& event, const EventOutcome& outcome) {
    // A null member pointer means no gain or no loss. The gain comes first, so when both touch one
    // stock the loss is clamped at zero after it.
    if (outcome.add.adder) (goods->*outcome.add.adder)(outcome.add.amount);
    if (outcome.loss.stock) Lose(goods->*outcome.loss.stock, outcome.loss.amount);
    Answer(event, outcome);
}

void SlectEventButtonClick::Answer(const VillageEvent& event, const EventOutcome& outcome) {
    if (!outcome.keepsTitle) eventPlaneText->SetText(event.title);
    eventDescriptiveText->SetText(outcome.description);
    eventButton03Text->SetText(outcome.closeLabel);
    if (outcome.log) slectButtonClick->Say(outcome.log);
}

void SlectEventButtonClick::ByRoll(const VillageEvent& event) {
    // The limit itself is lucky: with luckyUpTo at 60, a roll of 60 wins and 61 loses.
    Take(event, random <= event.luckyUpTo ? event.lucky : event.unlucky);
}

// The first time, the place appears on the map; after that it is known.
void SlectEventButtonClick::Reveal(const VillageEvent& event) {
    host::Object* place = Place(event.reveals);
    // The map object's own active state is the record of the discovery; no separate flag is set
    // here.
    if (place->activeSelf()) {
        Answer(event, event.already);
        return;
    }
    place->SetActive(true);
    Answer(event, event.lucky);
}

void SlectEventButtonClick::Traveller(const VillageEvent& event) {
    if (random > event.luckyUpTo) {
        Answer(event, event.unlucky);
        return;
    }
    const village::Lesson* next = nullptr;
    // The order of kLessons is the order of teaching: the first skill still at zero or below is
    // next.
    for (const village::Lesson& lesson : village::kLessons) {
        if (belongings->*lesson.skill <= 0) {
            next = &lesson;
            break;
        }
    }
    // Once he has taught everything he still eats, but asks nothing for it.
    if (!next) {
        Answer(event, event.already);
        return;
    }
    // Both stocks are checked before either is reduced, so a refused lesson costs nothing.
    if (goods->baconNumber < village::kLessonBacon || goods->woodNumber < village::kLessonWood) {
        Answer(event, event.unpaid);
        return;
    }
    goods->baconNumber -= village::kLessonBacon;
    goods->woodNumber -= village::kLessonWood;
    belongings->*next->skill = 1;
    // The event is const, so the lesson's own log line goes into a copy of the lucky outcome.
    EventOutcome taught = event.lucky;
    taught.log = next->log;
    Answer(event, taught);
}

void SlectEventButtonClick::Wolves(const VillageEvent& event) {
    // The roll plays no part here. The two losses of people clamp at zero one after the other, and
    // the workers' loss is taken from the job counts separately.
    Lose(goods->peopleNumber, village::kWolvesFirstDead);
    LoseWorkers(*goods, village::kWolvesWorkersDead);
    Lose(goods->peopleNumber, village::kWolvesLaterDead);
    Answer(event, event.lucky);
}

void SlectEventButtonClick::Plague(const VillageEvent& event) {
    if (goods->drugNumber >= village::kPlagueMedicine) {
        Take(event, event.lucky);
        return;
    }
    // All ten jobs are emptied, so those who survive have no job until they are assigned again.
    for (float goods::*job : kJobs) goods->*job = 0;
    Lose(goods->peopleNumber, village::kPlagueDead);
    Answer(event, event.unpaid);
}

void SlectEventButtonClick::Refugees(const VillageEvent& event) {
    // A bad roll is settled before the bacon is looked at; the feast is paid for only after a good
    // roll and with enough bacon.
    if (random > event.luckyUpTo) {
        Take(event, event.unlucky);
    } else if (goods->baconNumber >= village::kRefugeesFeast) {
        goods->baconNumber -= village::kRefugeesFeast;
        Take(event, event.lucky);
    } else {
        Take(event, event.unpaid);
    }
}

// The stake is paid before anyone knows whether the hunters come back.
void SlectEventButtonClick::TreasureHunters(const VillageEvent& event) {
    if (goods->currencyNumber < village::kTreasureHuntersStake) {
        Answer(event, event.unpaid);
        return;
    }
    goods->currencyNumberAdd(-village::kTreasureHuntersStake);
    // Uses the roll drawn at the click; no second one is made after the payment.
    ByRoll(event);
}

void SlectEventButtonClick::GirlForgiven(const VillageEvent& event) {
    // A positive littleGirl also satisfies the condition of Unlock::skillUnlock.
    belongings->littleGirl = 1;
    Answer(event, event.lucky);
}

void SlectEventButtonClick::ChildLeftAlone(const VillageEvent& event) {
    // The same amount leaves the jobs and the population, except where no single job is large
    // enough or the population runs out.
    LoseWorkers(*goods, village::kChildLeftAloneLeaving);
    Lose(goods->peopleNumber, village::kChildLeftAloneLeaving);
    Answer(event, event.second);
}

void SlectEventButtonClick::PlagueIgnored(const VillageEvent& event) {
    // Unlike Plague, this does not look at the medicine: jobs and population all go to zero.
    for (float goods::*job : kJobs) goods->*job = 0;
    goods->peopleNumber = 0;
    Answer(event, event.second);
}

void SlectEventButtonClick::RiverIgnored(const VillageEvent& event) {
    for (float goods::*job : kJobs) {
        // The test is strict, so no job is emptied here: if the amount were 5, a job of 6 would
        // fall to 1 and a job of 5 would stay at 5.
        if (goods->*job > village::kRiverWorkersPoisoned) goods->*job -= village::kRiverWorkersPoisoned;
    }
    Lose(goods->peopleNumber, village::kRiverDead);
    Answer(event, event.second);
}

void SlectEventButtonClick::GirlExecuted(const VillageEvent& event) {
    belongings->dataCoreBelongings += 1;
    Answer(event, event.second);
}
