#pragma once
// A small world for testing game classes on their own: labels, buttons and
// behaviours made on demand, frames driven by hand, draws scripted.
#include <string>

#include "host/Ui.h"
#include "host/World.h"

struct TestWorld {
    host::World world;
    host::Object& root = world.Create<host::Object>("root");

    host::ui::Text* Label(const std::string& name) {
        return &world.Create<host::ui::Text>(name, &root, name);
    }
    host::ui::Button& Button(const std::string& name) {
        return world.Create<host::ui::Button>(name, &root, name);
    }
    host::Object* Group(const std::string& name, bool shown = false) {
        auto& o = world.Create<host::Object>(name, &root, name);
        o.SetActive(shown);
        return &o;
    }
    // A behaviour on an object of its own.
    template <class T>
    T& Attach(const std::string& name) {
        return world.Create<host::Object>(name, &root, name).AddBehaviour<T>();
    }
    // Advances by whole frames of 1/60 s.
    void Seconds(double s) { world.Frames(static_cast<long long>(s * 60 + 0.5)); }
};
