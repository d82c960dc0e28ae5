#include "scene/battle/BattleScreen.h"

namespace scene {

BattleHandles BuildBattle(host::World& world, host::Object* root) {
    BattleHandles handles;
    NodeBuilder nodes(world, handles.made);
    handles.attackPlane = &nodes.Group("attackPlane", root, "modal", false);
    handles.shownState.push_back(handles.attackPlane);
    return handles;
}

}  // namespace scene
