#pragma once
// A chain of places: its first place, walked into, and the stages it leads into,
// reached through it. A stage stands on the map as a place of its own once the
// place before it has been used (its fight won, its loot taken), so that a chain
// left half way (its loot closed with 收下, a stage left with 离开, the walk home,
// a death further on) is taken up again where it was left. A stage takes its stand
// once the walker is off its spot, as a replacement waits, so that it is not
// entered the moment it appears; standing on the place before it, it hides that
// place's picture, icon and name, which would lie under its own.
#include <vector>

#include "host/Behaviour.h"
#include "host/Collider2D.h"
#include "host/Object.h"

class otherGoods;
class place;

namespace scene {

class ChainWay : public host::Behaviour {
public:
    // One place of the chain, as the map shows it.
    struct Link {
        host::Object* object = nullptr;       // place/<id>
        std::vector<host::Object*> looks;     // its picture, icon and name
        host::Collider2D* trigger = nullptr;  // its trigger area
        bool onBefore = false;                // stands where the place before it stands
        bool reached = false;                 // the place before it has been used (saved)
        bool standing = false;                // on the map as a place of its own (saved)
    };
    std::vector<Link> links;  // the first place, which always stands, then its stages in order
    const host::Object* walker = nullptr;

    // Finds the places and their loot companions (attached after this, so that a
    // stage takes its stand before a place's own frame can clear its mark), and
    // shows what stands.
    void Start() override;
    void Update() override;

private:
    bool Used(const ::place& p) const;
    bool WalkerOff(const host::Object& stage) const;
    void Stand(std::size_t i);
    void ShowLooks();

    std::vector<::place*> places_;
    std::vector<::otherGoods*> companions_;  // a loot stage's, which opens it on the way through
};

}  // namespace scene
