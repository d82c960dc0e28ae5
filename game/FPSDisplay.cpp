#include "game/FPSDisplay.h"

#include "host/World.h"

// Water and food are counted per frame, so the game is balanced for 60 frames a second.
void FPSDisplay::Start() {
    world().targetFrameRate = 60;
}
