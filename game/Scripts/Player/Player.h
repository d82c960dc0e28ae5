#pragma once
// The walker on the expedition map: walks to the last tapped point, uses water and
// cured meat while it walks, heals while it has food, keeps its HP and their labels,
// and returns home when it touches the home place.
#include <vector>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Math.h"
#include "host/Object.h"
#include "host/Ui.h"

class goods;
class Belongings;
class place;
class EncountersEnemyManager;

class Player : public host::Behaviour {
public:
    // The map's bounds: the walker is kept inside them, one correction a frame.
    static constexpr float kBoundX = 20.5f;
    static constexpr float kBoundY = 19.5f;
    // Where Reset puts the walker: beside the home place at the origin, not inside it.
    static constexpr host::Vec3 kHome{0, 1, 0};
    // The most HP each armour made in the village gives while it stays there.
    static constexpr float kLeatherArmorHp = 25;
    static constexpr float kArmorHp = 45;
    static constexpr float kSteelArmorHp = 65;

    float speed = 2;  // map units per second; 1 while overloaded
    ::goods* goods = nullptr;
    ::Belongings* belongings = nullptr;
    host::Vec3 target{};
    std::vector<host::Object*> adventureHideObjs;    // hidden on the return home
    std::vector<host::Object*> appearAdventureObjs;  // shown on the return home
    float currentHp = 0;                             // 0 until the first frame fills it
    float maxHp = 10;
    host::Collider2D* removeFog = nullptr;  // the sight circle, on an object of its own
    bool isResetHp = true;                  // private in spirit: refill at the next frame; public for saves
    float waterRemoveSpeed = 1;
    float baconRemoveSpeed = 1;
    float waterRemoveSpeedAdd = 0;
    float baconRemoveSpeedAdd = 0;
    bool isAttack = false;
    bool isMove = false;
    host::ui::Image* image = nullptr;
    host::Object* imageObject = nullptr;
    host::Object* attackPlane = nullptr;
    host::Object* goodsPlane = nullptr;
    host::Object* text = nullptr;  // the overload warning
    host::ui::Text* currentHpText = nullptr;
    host::ui::Text* maxHpText = nullptr;
    host::ui::Text* currentHpText02 = nullptr;
    host::ui::Text* maxHpText02 = nullptr;
    std::vector<::place*> placeList;  // their opened marks are cleared on the return home
    ::EncountersEnemyManager* encountersEnemyManager = nullptr;  // not used by the walker
    bool isZhiZhenUI = false;                                    // not used by the walker

    void Start() override;
    void Update() override;
    // Touching the home place brings the walker home.
    void OnTriggerEnter2D(host::Collider2D& other) override;

    // Puts the walker back home and refills it (return home and death).
    void Reset();
    // Recomputes the maximum HP from the best armour in the store, when isResetHp is set.
    void MaxHp();
    // The rucksack panel's water and cured meat, as the march writes them.
    void ShowSupplies();
    // What walking one map unit uses up now, at the frame rate the balance assumes.
    float WaterPerUnitWalked() const;
    float BaconPerUnitWalked() const;

private:
    void Move();
    void KeepInBounds();
    void ReturnHome();

    bool boundFixedXLast = false;  // the last bound correction was of x
};
