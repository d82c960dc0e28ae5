#pragma once
// The event choice handler on the village event panel: two choices and a close button.
#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class CountdownTimerCheck;
class goods;
class SlectButtonClick;
class Belongings;
namespace village {
struct EventOutcome;
struct VillageEvent;
enum class MapPlace;
}  // namespace village

class SlectEventButtonClick : public host::Behaviour {
public:
    ::CountdownTimerCheck* countdownTimerCheck = nullptr;
    host::ui::Text* eventPlaneText = nullptr;
    host::ui::Text* eventDescriptiveText = nullptr;
    host::ui::Text* eventButton03Text = nullptr;
    host::Object* eventButton01Obj = nullptr;
    host::Object* eventButton02Obj = nullptr;
    host::Object* eventButton03Obj = nullptr;
    host::Object* map01 = nullptr;
    host::Object* map02 = nullptr;
    host::Object* map03 = nullptr;
    ::goods* goods = nullptr;
    int random = 0;  // the roll of the last choice
    ::SlectButtonClick* slectButtonClick = nullptr;
    ::Belongings* belongings = nullptr;

    void ClickEventButton01();
    void ClickEventButton02();
    void CloseEventPlane();

private:
    // The raised event, or null for an id that no event has.
    const village::VillageEvent* RaisedEvent() const;
    void ResolveFirstChoice(const village::VillageEvent& event);
    void ResolveSecondChoice(const village::VillageEvent& event);
    host::Object* Place(village::MapPlace place) const;

    // Makes the outcome's own stock changes, then shows it.
    void Take(const village::VillageEvent& event, const village::EventOutcome& outcome);
    void Answer(const village::VillageEvent& event, const village::EventOutcome& outcome);

    void ByRoll(const village::VillageEvent& event);
    void Reveal(const village::VillageEvent& event);
    void Traveller(const village::VillageEvent& event);
    void Wolves(const village::VillageEvent& event);
    void Plague(const village::VillageEvent& event);
    void Refugees(const village::VillageEvent& event);
    void TreasureHunters(const village::VillageEvent& event);
    void GirlForgiven(const village::VillageEvent& event);
    void ChildLeftAlone(const village::VillageEvent& event);
    void PlagueIgnored(const village::VillageEvent& event);
    void RiverIgnored(const village::VillageEvent& event);
    void GirlExecuted(const village::VillageEvent& event);
};
