#pragma once
// The chains of places: a chain's first place is walked into, the stages it leads
// into are reached through it. A stage stands on the map as a place of its own once
// the place before it has been used (its fight won, its loot taken), so that a chain
// left half way (its loot closed with 收下, a stage left with 离开, the walk home, a
// death further on) is taken up again where it was left. A stage takes its stand
// once the walker is off its spot, as a replacement waits, so that it is not entered
// the moment it appears; standing on the place before it, it hides that place's
// picture, icon and name, which would lie under its own.
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/Object.h"

class otherGoods;
class place;

namespace scene {

class ChainWay : public host::Behaviour {
public:
    // A stage and the place that leads into it; what shows a place on the map (its
    // picture, icon and name) are its object's children.
    struct Stage {
        const std::string* id = nullptr;  // the stage's id in the map's content
        host::Object* object = nullptr;   // place/<id>
        host::Object* before = nullptr;   // the place that leads into it
        bool onBefore = false;            // stands where the place before it stands
        bool reached = false;             // the place before it has been used (saved)
        bool standing = false;            // on the map as a place of its own (saved)
        // Found at the start: the places are attached after this.
        ::place* stagePlace = nullptr;
        ::place* beforePlace = nullptr;
        ::otherGoods* companion = nullptr;  // a loot stage's, which opens it on the way through
    };
    std::vector<Stage> stages;  // every chain's, in the map's order
    const host::Object* walker = nullptr;

    // Finds the places and their loot companions (attached after this, so that a
    // stage takes its stand before a place's own frame can clear its mark), and
    // shows what stands.
    void Start() override;
    void Update() override;

private:
    void Stand(Stage& s);
    void ShowLooks();
};

}  // namespace scene
