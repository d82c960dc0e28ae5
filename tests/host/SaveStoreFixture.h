#pragma once
// The save store's tests' small world: a store with one value of each type, and
// documents as a tool would edit and sign them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/Crc32.h"
#include "host/Math.h"
#include "host/SaveStore.h"
#include "host/Ui.h"
#include "host/World.h"

namespace save_store_test {

using host::MemorySaveBackend;
using host::Persist;
using host::SaveStore;
using json = nlohmann::json;

// A store with one value of each type, a shown group and a button.
struct SavedState {
    host::World world;
    float wood = 0;
    int count = 0;
    bool unlocked = false;
    std::string name;
    int transient = 0;
    host::Object& group = world.Create<host::Object>("group");
    host::ui::Button& button = world.Create<host::ui::Button>("button");
    SaveStore& store = world.saveStore();
    MemorySaveBackend* backend = nullptr;

    SavedState() {
        store.RegisterFloat("goods.woodNumber", &wood);
        store.RegisterInt("goods.count", &count);
        store.RegisterBool("Unlock.isTradeStack", &unlocked);
        store.RegisterString("place.name", &name);
        store.RegisterInt("enemy.attackCD", &transient, Persist::No);
        store.RegisterShown(&group);
        store.RegisterInteractable(&button);
        auto owned = std::make_unique<MemorySaveBackend>();
        backend = owned.get();
        store.SetBackend(std::move(owned));
    }
    void SetOdd() {
        wood = 0.1f;
        count = -2147483647 - 1;
        unlocked = true;
        name = "木屋<color=#FF5858>\"引号\"</color>";
        transient = 7;
        group.SetActive(false);
        button.SetInteractable(false);
    }
    void ExpectOdd() const {
        EXPECT_EQ(wood, 0.1f);
        EXPECT_EQ(count, -2147483647 - 1);
        EXPECT_TRUE(unlocked);
        EXPECT_EQ(name, "木屋<color=#FF5858>\"引号\"</color>");
        EXPECT_FALSE(group.activeSelf());
        EXPECT_FALSE(button.interactable());
    }
    void ExpectDefaults() const {
        EXPECT_EQ(wood, 0.0f);
        EXPECT_EQ(count, 0);
        EXPECT_FALSE(unlocked);
        EXPECT_EQ(name, "");
        EXPECT_TRUE(group.activeSelf());
        EXPECT_TRUE(button.interactable());
    }
};

// Re-signs a document after editing it, as a well-meaning tool would.
inline std::string Signed(json document) {
    document.erase("crc32");
    document["crc32"] = host::Crc32(document.dump());
    return document.dump();
}

inline json ValidDocument() {
    SavedState s;
    s.SetOdd();
    return json::parse(s.store.Export());
}

// What the player is told about a save that cannot be used, for each reason.
inline std::string Told(const std::string& why) {
    return "存档无法读取（" + why + "），已另存一份备份，游戏从头开始。";
}

}  // namespace save_store_test
