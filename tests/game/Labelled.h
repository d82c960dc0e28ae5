/*
 * Creates labels and groups in the test world and stores their pointers in the members of the game
 * classes. Give handles one catalogue entry; the GiveLabels and GiveRows overloads run
 * items::kItems through it and then fill further members directly. The type of the second argument
 * picks the overload.
 */
#pragma once
// Gives the game classes every label and row the scene gives them: the scene's
// references are there by contract, so a class under test needs them all. A test
// that reads one of them sets its own afterwards.
#include <type_traits>

#include "game/Scripts/Items.h"
#include "tests/game/TestWorld.h"

// Node is deduced from the entry, so the choice between label and group is made at compile time: a
// Text member gets a label, any other node type a group.
template <class Owner, class Node>
void Give(TestWorld& tw, Owner& owner, const items::NodeField<Owner, Node>& node) {
    // An empty entry means the item has no such node in this class, and the member keeps the value
    // it had.
    if (!node) return;
    if constexpr (std::is_same_v<Node, host::ui::Text>)
        owner.*node.field = tw.Label(node.name);
    else
        owner.*node.field = tw.Group(node.name);
}

inline void GiveLabels(TestWorld& tw, goods& store) {
    for (const items::Item& item : items::kItems) {
        Give(tw, store, item.storeText);
        Give(tw, store, item.rateText);
    }
    // These labels share the name "job", so a test has to reach them through the member, not by
    // searching for the name.
    for (host::ui::Text* goods::*job :
         {&goods::woodPeopleNumberText, &goods::baconPeopleNumberText, &goods::minerPeopleNumberText,
          &goods::hunterPeopleNumberText, &goods::blacksmithPeopleNumberText, &goods::steelPeopleNumberText,
          &goods::leatherPeopleNumberText, &goods::trapPeopleNumberText, &goods::ordnancePeopleNumberText,
          &goods::sulfurPeopleNumberText})
        store.*job = tw.Label("job");
}

inline void GiveLabels(TestWorld& tw, Belongings& rucksack) {
    for (const items::Item& item : items::kItems) {
        Give(tw, rucksack, item.packText);
        Give(tw, rucksack, item.rucksackText);
    }
    // As with the jobs, one shared name serves all of these, and the member pointer tells them
    // apart.
    for (host::ui::Text* Belongings::*label :
         {&Belongings::carryText, &Belongings::carryMaxText, &Belongings::carryTextR,
          &Belongings::carryMaxTextR, &Belongings::CurrentArmorText})
        rucksack.*label = tw.Label("load");
}

inline void GiveRows(TestWorld& tw, Overview& overview) {
    for (const items::Item& item : items::kItems) {
        Give(tw, overview, item.overviewRow);
        Give(tw, overview, item.overviewText);
    }
    // Members outside the item loop get a node named after the member itself.
    overview.peopleObject = tw.Group("peopleObject");
    overview.trapBaitObject = tw.Group("trapBaitObject");
    overview.peopleNumberText = tw.Label("peopleNumberText");
    overview.peopleMaxNumberText = tw.Label("peopleMaxNumberText");
    overview.trapBaitText = tw.Label("trapBaitText");
}

inline void GiveRows(TestWorld& tw, BelongingsUnlockSetActive& lists) {
    for (const items::Item& item : items::kItems) Give(tw, lists, item.listRow);
    for (host::Object* BelongingsUnlockSetActive::*mark :
         {&BelongingsUnlockSetActive::littleGirlObject, &BelongingsUnlockSetActive::zhenCeObject,
          &BelongingsUnlockSetActive::shanBiObject, &BelongingsUnlockSetActive::shengCunObject,
          &BelongingsUnlockSetActive::huangYeDaShiObject})
        lists.*mark = tw.Group("mark");
}

inline void GiveRows(TestWorld& tw, GoodsUnlockSetActive& panel) {
    // The panel takes its rows from rucksackRow, while the unlock lists above use listRow; an item
    // may have one without the other.
    for (const items::Item& item : items::kItems) Give(tw, panel, item.rucksackRow);
    panel.boxObject = tw.Group("boxObject");
}
