#pragma once
// The price under each builder's, craftsman's and trader's button. The texts are
// read from the village's own price tables, so a changed price shows on its
// button without a second edit. Traps and huts cost more with every one built:
// their tags follow the count.
#include <string>
#include <vector>

#include "game/Scripts/VillageCosts.h"
#include "host/Behaviour.h"
#include "host/Ui.h"

class goods;

namespace scene {

// What a button's price is read from: one of the tables, nothing else set.
struct PriceSource {
    const village::Recipe* recipe = nullptr;
    const village::Repeatable* repeatable = nullptr;
    const village::Purchase* purchase = nullptr;
    const village::Sale* sale = nullptr;  // named as the catalogue names its stock
};

// The price of a button, or null when it has none.
const PriceSource* PriceOf(const std::string& buttonId);

// "400木头 50毛皮", "200瓶盖", "50皮革 → 200瓶盖"; `built`: how many of a
// repeatable stand already.
std::string PriceText(const PriceSource& source, float built = 0);

// Rewrites the tags of traps and huts when their count changes. It runs every
// frame, so the unchanged path is a compare per tag.
class PriceTags : public host::Behaviour {
public:
    ::goods* goods = nullptr;

    // Only a repeatable's tag is kept; the others never change.
    void Follow(host::ui::Text* label, const PriceSource& source);
    void Update() override;

private:
    struct Tag {
        host::ui::Text* label;
        const PriceSource* source;
        float shownFor;  // the count the label's text was written for
    };
    std::vector<Tag> tags_;
};

}  // namespace scene
