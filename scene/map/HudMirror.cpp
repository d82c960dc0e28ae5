#include "scene/map/HudMirror.h"

namespace scene {

// A text that has not changed is not written again, so a still frame costs a compare.
void HudMirror::Update() {
    for (const auto& [label, copy] : copies) copy->SetText(label->text());
}

}  // namespace scene
