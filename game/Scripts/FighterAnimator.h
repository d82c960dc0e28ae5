#pragma once
// The fighters' pictures: the first animator on a fighter's own object or under it,
// depth first, for the scenes that leave `anim` unset.
#include "host/Object.h"
#include "host/Ui.h"

namespace fighter {

inline host::ui::Animator* FindAnimator(host::Object& root) {
    if (auto* own = host::As<host::ui::Animator>(&root)) return own;
    for (host::Object* child : root.children())
        if (host::ui::Animator* found = FindAnimator(*child)) return found;
    return nullptr;
}

// A fighter's picture: the one the scene gave, or else the first found under its
// object. Start looks it up; a strike in the moment the battle panel first opens
// comes before the fighters' Start and looks it up itself.
inline host::ui::Animator& Picture(host::ui::Animator*& anim, host::Object& object) {
    if (!anim) anim = FindAnimator(object);
    return *anim;
}

// The three states that both fighters' animators know.
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kHit = "hit";
inline constexpr const char* kDodge = "dodge";

}  // namespace fighter
