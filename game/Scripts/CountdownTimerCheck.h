#pragma once
// The village clock: titles on every fixed step, and the four village routines
// (fire cooling, the stranger's story, arrivals, random events).
#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Routine.h"
#include "host/Ui.h"

class goods;
class SlectButtonClick;
class Unlock;

class CountdownTimerCheck : public host::Behaviour {
public:
    ::goods* goods = nullptr;
    float fireTime = 0;
    float eventTime = 0;
    ::SlectButtonClick* slectButtonClick = nullptr;
    host::ui::Text* houseButtonText = nullptr;
    host::ui::Text* fireButtonText = nullptr;
    host::ui::Text* hamletsButtonText = nullptr;
    int PeopEventCount = 0;
    ::Unlock* unlock = nullptr;
    bool isStart = false;

    // Random events.
    int eventId = 0;
    int eventId14 = 0;
    int eventNumber = 0;
    host::Object* eventObj = nullptr;
    host::Object* attackObj = nullptr;
    host::ui::Text* eventPlaneText = nullptr;
    host::ui::Text* eventDescriptiveText = nullptr;
    host::ui::Text* eventButton01Text = nullptr;
    host::ui::Text* eventButton02Text = nullptr;

    void Start() override;        // restarts the routines of a restored game
    void FixedUpdate() override;  // starts the routines at the first fire; titles
    void RefreshTitles();

    // Shows the event panel with a new event, as the random-event routine does
    // after its wait (exposed for tests and the developer controls).
    void RaiseEvent();

private:
    void StartRoutines();
    host::Routine FireCooling();
    host::Routine Stranger();
    host::Routine Arrivals();
    host::Routine RandomEvents();

    void Say(const char* text);
    void CoolFire();
    void StrangerStep();
    void Arrive(float freePlaces);
    bool MayRaiseEvent() const;

    // Free places when the current arrival wait began; arrivals are sized by it.
    float freePlaces_ = 0;
};
