#pragma once
// The battle panel (the title and the enemy's description, both fighters with
// their names, HP and hit texts, the weapon and supply buttons) and the battle-loot
// panel (its title, the enemy's death text, four rows, its close button and the
// continue buttons of the chained fight places). Building makes nodes only and
// hands them over as handles; BattleWiring attaches the game's behaviours.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "host/Object.h"
#include "host/Ui.h"
#include "host/World.h"
#include "scene/MapContent.h"
#include "scene/NodeBuilder.h"
#include "scene/battle/BattleActions.h"

namespace scene {

// A fighter: its object in the battle panel and what shows it.
struct FighterNodes {
    host::Object* object = nullptr;
    host::ui::Animator* anim = nullptr;
    host::ui::Text* currentHpText = nullptr;
    host::ui::Text* maxHpText = nullptr;
    host::ui::Text* hitText = nullptr;
};

// The continue button a chained fight place shows on the battle-loot panel.
struct ContinueNodes {
    std::string placeId;
    host::Object* obj = nullptr;  // place/<id>/additionalGoodsButtonObj
    host::ui::Button* button = nullptr;
};

struct BattleHandles {
    host::Object* attackPlane = nullptr;
    host::ui::Text* placePointText = nullptr;
    host::ui::Text* descriptiveText = nullptr;
    FighterNodes enemy;
    host::ui::Text* EnemyNameText = nullptr;
    FighterNodes player01;
    // Each button with the action it stands for; supplies also with their count label.
    std::vector<std::pair<host::ui::Button*, const BattleAction*>> actions;
    std::vector<std::pair<host::ui::Text*, const BattleAction*>> counts;
    std::vector<std::pair<host::ui::Text*, const BattleAction*>> damages;  // the weapons'

    host::Object* goodsPlane = nullptr;
    host::ui::Text* goodsText = nullptr;
    host::ui::Text* enemyDeadText = nullptr;
    std::array<host::Object*, 4> goodsDownTextObj{};
    std::array<host::ui::Text*, 4> goodsDownText{};
    host::ui::Button* goodsPlaneHide = nullptr;
    host::Object* goodsPlaneButton01 = nullptr;  // the continue buttons' group
    std::vector<ContinueNodes> continues;

    // Objects whose shown state the game changes: kept in saved games.
    std::vector<host::Object*> shownState;
    NodeIndex made;

    const ContinueNodes* FindContinue(const std::string& placeId) const;
};

// Builds both panels under `root`, hidden; a continue button for each fight place
// of `content` that is part of a chain.
BattleHandles BuildBattle(host::World& world, host::Object* root, const MapContent& content);

}  // namespace scene
