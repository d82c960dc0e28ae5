#include "game/Save.h"

#include "host/World.h"

void Save::Start() {
    StartCoroutine(Autosave());
}

host::Routine Save::Autosave() {
    for (;;) {
        co_await host::Wait(kPeriodSeconds);
        world().devLog().Write("正在保存");
        // A failed write is the store's business; the next period simply tries again.
        world().saveStore().Save();
    }
}
