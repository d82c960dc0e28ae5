#include "scene/village/ShownLike.h"

namespace scene {

void ShownLike::Update() {
    for (std::size_t i = 0; i < pairs.size();) {
        host::Object* follower = pairs[i].first;
        bool shown = false;
        for (; i < pairs.size() && pairs[i].first == follower; ++i)
            shown = shown || pairs[i].second->activeSelf();
        follower->SetActive(shown);
    }
}

}  // namespace scene
