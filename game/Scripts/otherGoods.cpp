#include "game/Scripts/otherGoods.h"

#include "game/Scripts/place.h"

void otherGoods::Update() {
    // Bound on the first frame only: a listener a frame would close the panel many
    // times over with one press.
    if (!closeBound_) {
        closeBound_ = true;
        place->button03->AddListener([p = place] { p->LevelGoodsPlane(); });
    }
    if (place->goodsEventTextLabel) place->goodsEventTextLabel->SetText(place->eventText);
    if (isGoodsOpen && place->isOpenThis && a == 0) {
        place->GoodsPlaneOpen();
        a = 1;
    }
}
