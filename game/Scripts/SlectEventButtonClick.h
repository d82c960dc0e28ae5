#pragma once
// The event choice handler on the village event panel: two choices and a close button.
#include "host/Behaviour.h"
#include "host/Object.h"
#include "host/Ui.h"

class CountdownTimerCheck;
class goods;
class SlectButtonClick;
class Belongings;
struct EventOutcome;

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
    void ResolveFirstChoice(int id);
    // False for the events whose second choice only closes the panel.
    bool ResolveSecondChoice(int id);
    void Answer(const EventOutcome& outcome);
    void Say(const char* text);
    bool IsPantryNoise(int id) const;

    void Traveller();
    void Wolves();
    void Plague();
    void Refugees();
    void TreasureHunters();
    void PantryNoises();
    void ChildLeftAlone();
    void PlagueIgnored();
    void RiverIgnored();
};
