/*
 * Looks up the icon's sprite once, then sets its alpha every frame, so clearing the place's mark
 * restores full opacity.
 */
#include "game/UIicon.h"

#include "game/Scripts/place.h"

namespace {

constexpr float kUsedAlpha = 0.1f;
constexpr float kFreshAlpha = 1;

}  // namespace

void UIicon::Start() {
    mapSprite = host::As<host::ui::Sprite>(&gameObject());
}

void UIicon::Update() {
    if (!mapSprite) return;
    host::Color color = mapSprite->color();
    color.a = place->isOpenThis ? kUsedAlpha : kFreshAlpha;
    mapSprite->SetColor(color);
}
