#include "scene/map/HudMirror.h"

namespace scene {

// The walker and the rucksack write the labels in every frame of a march, mostly
// the text they had: a copy looks only at whether either was written since.
void HudMirror::Update() {
    for (host::ui::TextCopy& copy : copies) copy.Copy();
}

}  // namespace scene
