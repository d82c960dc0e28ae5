#include "scene/Gates.h"

#include "game/Scripts/Belongings.h"
#include "game/Scripts/BelongingsUnlockSetActive.h"
#include "game/Scripts/ButtonCooldown.h"
#include "game/Scripts/CountdownTimerCheck.h"
#include "game/Scripts/EncountersEnemyManager.h"
#include "game/Scripts/GameOverEvent.h"
#include "game/Scripts/GoodsUnlockSetActive.h"
#include "game/Scripts/Items.h"
#include "game/Scripts/Overview.h"
#include "game/Scripts/RucksackLabels.h"
#include "game/Scripts/SlectButtonClick.h"
#include "game/Scripts/Unlock.h"
#include "game/Scripts/goods.h"
#include "game/Scripts/otherGoods.h"
#include "game/Scripts/place.h"
#include "game/UIicon.h"
#include "host/Gate.h"
#include "host/World.h"
#include "scene/Wiring.h"
#include "scene/battle/BattleButtons.h"
#include "scene/village/LogHistory.h"
#include "scene/village/PriceTags.h"
#include "scene/village/ShownLike.h"
#include "scene/village/StockBar.h"

namespace scene {
namespace {

// Every number of the store: population, jobs, stocks, buildings, equipment.
host::Gate& ReadsStore(host::Gate& gate, const goods& store) {
    return gate.ReadsFields(store.peopleNumber, store.lasso);
}

// The rucksack's counts and marks that stay put on a march, its capacity among
// them: all but water, cured meat and the load, which come after them. One watch,
// shared by every rule that reads them.
host::Gate& ReadsKeptCounts(host::Gate& gate, const Belongings& rucksack) {
    return gate.ReadsFields(rucksack.woodBelongings, rucksack.huangYeDaShi);
}
bool IsKeptCount(const Belongings& rucksack, const float* count) {
    return count >= &rucksack.woodBelongings && count <= &rucksack.huangYeDaShi;
}

// Every count and mark of the rucksack, its capacity among them: as two watches,
// the first shared with the rules that read the rucksack for its rows, the second
// one word.
host::Gate& ReadsRucksack(host::Gate& gate, const Belongings& rucksack) {
    return ReadsKeptCounts(gate, rucksack).ReadsFields(rucksack.baconBelongings, rucksack.watherBelongings);
}

// The rucksack as the rules that show its rows read it: every count and mark, but
// of water and cured meat, used up a little in every frame of the march, only
// whether any is left; not the load, which falls with the meat.
host::Gate& ReadsRucksackForRows(host::Gate& gate, const Belongings& r) {
    return ReadsKeptCounts(gate, r).ReadsWhetherAboveZero({&r.baconBelongings, &r.watherBelongings});
}

// The nodes an item table gives a rule, read as well as written: a rule that
// rewrites its labels every frame puts back what anything else wrote there.
template <class Owner, class Node>
void ReadsItemNodes(host::Gate& gate, const Owner& owner, items::NodeField<Owner, Node> items::Item::*node) {
    for (const items::Item& item : items::kItems)
        if (const auto& field = item.*node) gate.Reads(owner.*field.field);
}

// An object and everything under it: a place finds its sprite and collider there.
void ReadsTree(host::Gate& gate, const host::Object* object) {
    if (!object) return;
    gate.Reads(object);
    for (const host::Object* child : object->children()) ReadsTree(gate, child);
}

// Where an object stands in the world: it and every ancestor; with a flag, only
// while the flag is set.
void ReadsPlacement(host::Gate& gate, const host::Object* object, const bool* onlyWhile = nullptr) {
    for (; object; object = object->parent()) gate.Reads(object, onlyWhile);
}

template <class T>
void ForEach(Attached attached, auto&& gateOne) {
    for (host::Behaviour* b : attached)
        if (auto* t = host::As<T>(b)) gateOne(*t);
}

}  // namespace

void GateStore(Wiring& w, Attached attached) {
    ForEach<goods>(attached, [&w](goods& store) {
        host::Gate& gate = ReadsStore(w.world.GateOf(store), store);
        ReadsItemNodes(gate, store, &items::Item::storeText);
        ReadsItemNodes(gate, store, &items::Item::rateText);
        for (const auto& label : w.screens.village.workerLabels) gate.Reads(store.*label.first);
    });
}

// The start-up check reads its own flags and its button's interactable state.
void GateActionHandlers(Wiring& w, Attached attached) {
    ForEach<SlectButtonClick>(attached, [&w](SlectButtonClick& h) {
        w.world.GateOf(h).Reads(h.button).KeepsFields(h.isButtonClick, h.b);
    });
}

void GatePriceTags(Wiring& w, Attached attached) {
    ForEach<PriceTags>(attached, [&w](PriceTags& tags) {
        host::Gate& gate = ReadsStore(w.world.GateOf(tags), *w.b.store);
        for (const auto& tag : w.screens.village.priceTags) gate.Reads(tag.button);
    });
}

// A cooldown counts down the time left, which a press sets: an idle one has
// nothing to do.
void GateCooldowns(Wiring& w, Attached attached) {
    ForEach<ButtonCooldown>(attached, [&w](ButtonCooldown& cooldown) {
        w.world.GateOf(cooldown).ReadsField(cooldown.currentCD);
    });
}

void GateUnlock(Wiring& w, Attached attached) {
    ForEach<Unlock>(attached, [&w](Unlock& unlock) {
        host::Gate& gate = w.world.GateOf(unlock);
        // Of the rucksack it needs only the marks of skills and companions: read with
        // the counts before them, as the rows' rules read them (one watch for all).
        ReadsKeptCounts(ReadsStore(gate, *unlock.goods), *unlock.belongings);
        // Of the walker and the groups, only whether they are shown.
        gate.ReadsShown(unlock.player).KeepsFields(unlock.isTrapCheckOpen, unlock.isSkill);
        for (const auto& [name, members] : w.screens.village.groups)
            for (const host::Object* member : members) gate.ReadsShown(member);
    });
}

void GateOverview(Wiring& w, Attached attached) {
    ForEach<Overview>(attached, [&w](Overview& overview) {
        host::Gate& gate = ReadsStore(w.world.GateOf(overview), *overview.goods);
        gate.Reads(overview.peopleObject)
            .Reads(overview.peopleNumberText)
            .Reads(overview.peopleMaxNumberText);
        gate.Reads(overview.trapBaitObject).Reads(overview.trapBaitText);
        ReadsItemNodes(gate, overview, &items::Item::overviewRow);
        ReadsItemNodes(gate, overview, &items::Item::overviewText);
    });
}

void GateVillageLists(Wiring& w, Attached attached) {
    ForEach<BelongingsUnlockSetActive>(attached, [&w](BelongingsUnlockSetActive& lists) {
        host::Gate& gate =
            ReadsRucksackForRows(ReadsStore(w.world.GateOf(lists), *lists.goods), *lists.belongings);
        ReadsItemNodes(gate, lists, &items::Item::listRow);
        for (host::Object* BelongingsUnlockSetActive::*mark :
             {&BelongingsUnlockSetActive::littleGirlObject, &BelongingsUnlockSetActive::zhenCeObject,
              &BelongingsUnlockSetActive::shanBiObject, &BelongingsUnlockSetActive::shengCunObject,
              &BelongingsUnlockSetActive::huangYeDaShiObject})
            gate.Reads(lists.*mark);
    });
}

void GateRucksackPanel(Wiring& w, Attached attached) {
    ForEach<GoodsUnlockSetActive>(attached, [&w](GoodsUnlockSetActive& rows) {
        host::Gate& gate = ReadsRucksackForRows(w.world.GateOf(rows), *rows.belongings);
        ReadsItemNodes(gate, rows, &items::Item::rucksackRow);
        gate.Reads(rows.boxObject);
    });
}

void GatePackingRows(Wiring& w, Attached attached) {
    ForEach<ShownLike>(attached, [&w](ShownLike& packing) {
        host::Gate& gate = w.world.GateOf(packing);
        for (const auto& [follower, leader] : packing.pairs) gate.Reads(follower).Reads(leader);
    });
}

// The labels' nodes, those of the counts used up on a march or the others: each
// half is written by one rule, and the first half changes at every step.
void ReadsCountLabels(host::Gate& gate, const Belongings& rucksack, bool usedUp) {
    for (const items::Item& item : items::kItems) {
        if (item.usedInFractions != usedUp) continue;
        if (item.packText) gate.Reads(rucksack.*item.packText.field);
        if (item.rucksackText) gate.Reads(rucksack.*item.rucksackText.field);
    }
}

void GateRucksackLabels(Wiring& w, Attached attached) {
    ForEach<RucksackLabels>(attached, [&w](RucksackLabels& labels) {
        const Belongings& rucksack = *labels.belongings;
        // Every count but water's and cured meat's, the capacity among them, and
        // the store's armour.
        host::Gate& gate = ReadsStore(w.world.GateOf(labels), *rucksack.goods);
        ReadsKeptCounts(gate, rucksack);
        ReadsCountLabels(gate, rucksack, false);
        gate.Reads(rucksack.carryMaxText).Reads(rucksack.carryMaxTextR).Reads(rucksack.CurrentArmorText);
    });
}

void GateRucksack(Wiring& w, Attached attached) {
    ForEach<Belongings>(attached, [&w](Belongings& rucksack) {
        host::Gate& gate = ReadsRucksack(ReadsStore(w.world.GateOf(rucksack), *rucksack.goods), rucksack);
        ReadsCountLabels(gate, rucksack, true);
        gate.Reads(rucksack.carryText).Reads(rucksack.carryTextR);
        // The load is the rucksack's own: worked out by its run, and by its packing,
        // which changes the counts it reads too.
        gate.KeepsField(rucksack.carry);
    });
}

namespace {

// Every place's opened mark, as one watch: a place reads its own, its icon and its
// loot companion read their place's, and the walk home clears them all at once.
// With them, whether the village holds the mines and the torches carried, which a
// place reads too: the icons and companions read them as well, so that the map's
// gates share one watch, compared once a frame.
std::vector<host::FieldWatch::Bytes> MapMarks(const Wiring& w) {
    std::vector<host::FieldWatch::Bytes> marks;
    for (const place* p : w.b.places) marks.push_back({&p->isOpenThis, sizeof p->isOpenThis});
    const goods& store = *w.b.store;
    const auto* mines = reinterpret_cast<const unsigned char*>(&store.coalMine);
    const auto* minesEnd =
        reinterpret_cast<const unsigned char*>(&store.sulfurMine) + sizeof store.sulfurMine;
    marks.push_back({mines, static_cast<std::size_t>(minesEnd - mines)});
    const Belongings& rucksack = *w.b.belongings;
    marks.push_back({&rucksack.torchBelongings, sizeof rucksack.torchBelongings});
    return marks;
}

}  // namespace

// A place reads its kind and marks, whether the village holds the mines, the
// torches carried, the battle-loot panel, and, where a used place gives way to
// another, where the walker stands (only while its opened mark, read among the
// marks, is set: a walker far off cannot make an unused place give way); it writes
// its labels, sprite and trigger.
void GatePlaces(Wiring& w, Attached attached) {
    const std::vector<host::FieldWatch::Bytes> reads = MapMarks(w);
    ForEach<place>(attached, [&w, &reads](place& p) {
        host::Gate& gate = w.world.GateOf(p);
        gate.ReadsEach(reads).KeepsField(p.open).KeepsField(p.Button01ConditionText);
        if (p.EncountersEnemyManager) gate.Reads(p.EncountersEnemyManager->goodsPlane);
        gate.Reads(p.goodsEventTextLabel).Reads(p.button01TextLabel).Reads(p.SanctuariesObj);
        ReadsTree(gate, &p.gameObject());
        ReadsPlacement(gate, &p.gameObject());
        if (p.SanctuariesObj && !p.isGameOverEvent) ReadsPlacement(gate, p.playerobj, &p.isOpenThis);
    });
}

void GateIcons(Wiring& w, Attached attached) {
    const std::vector<host::FieldWatch::Bytes> marks = MapMarks(w);
    ForEach<UIicon>(attached, [&w, &marks](UIicon& icon) {
        w.world.GateOf(icon).ReadsEach(marks).Reads(&icon.gameObject());
    });
}

void GateLootCompanions(Wiring& w, Attached attached) {
    const std::vector<host::FieldWatch::Bytes> marks = MapMarks(w);
    ForEach<otherGoods>(attached, [&w, &marks](otherGoods& companion) {
        host::Gate& gate = w.world.GateOf(companion);
        gate.ReadsEach(marks).KeepsFields(companion.isGoodsOpen, companion.a);
        gate.Reads(companion.place->goodsEventTextLabel);
    });
}

// The clock's fixed step: the fire's level and the population name the titles;
// the first fire starts the village's routines.
void GateClock(Wiring& w, Attached attached) {
    ForEach<CountdownTimerCheck>(attached, [&w](CountdownTimerCheck& clock) {
        host::Gate& gate = w.world.GateOf(clock);
        gate.ReadsField(clock.slectButtonClick->fireCount).KeepsField(clock.isStart);
        gate.ReadsField(clock.goods->peopleNumber);
        gate.Reads(clock.houseButtonText).Reads(clock.fireButtonText).Reads(clock.hamletsButtonText);
    });
}

// The bar reads the counts it copies and the buttons that pay with each good (their
// shown and enabled states), and writes the copies and the cells.
void GateStockBar(Wiring& w, Attached attached) {
    ForEach<StockBar>(attached, [&w](StockBar& bar) {
        host::Gate& gate = w.world.GateOf(bar);
        for (const host::ui::TextCopy& copy : bar.copies) gate.Reads(copy.from()).Reads(copy.to());
        for (const auto& [cell, button] : bar.payers) gate.Reads(cell).Reads(button);
    });
}

// An ending site reads which ending it is, whether it is open, the data cores
// carried and its enter button's caption, which it writes.
void GateSites(Wiring& w, Attached attached) {
    ForEach<GameOverEvent>(attached, [&w](GameOverEvent& site) {
        host::Gate& gate = w.world.GateOf(site);
        gate.ReadsFields(site.feiChuan, site.bingDuZhaDan).ReadsField(site.isOpenThis);
        gate.ReadsField(site.belongings->dataCoreBelongings).Reads(site.button01TextLabel);
    });
}

// The battle panel's buttons read the rucksack's counts of weapons and supplies
// (the companion among them) and write the buttons' shown states, the counts and
// the weapons' damage. Those that read only what
// stays put on a march (all but the cured meat's count) read those counts as one.
void GateBattleButtons(Wiring& w, Attached attached) {
    ForEach<BattleButtons>(attached, [&w](BattleButtons& buttons) {
        const Belongings& r = *buttons.belongings;
        for (const auto& weapon : buttons.weapons)
            if (weapon.second && !IsKeptCount(r, &(r.*weapon.second))) return;
        for (const auto& count : buttons.counts)
            if (!IsKeptCount(r, &(r.*count.second))) return;
        host::Gate& gate = ReadsKeptCounts(w.world.GateOf(buttons), r);
        for (const auto& weapon : buttons.weapons) gate.Reads(weapon.first);
        for (const auto& count : buttons.counts) gate.Reads(count.first);
        for (const auto& damage : buttons.damages) gate.Reads(damage.first);
    });
}

// The history reads the log's bubbles: a new one changes the log.
void GateLogHistory(Wiring& w, Attached) {
    if (LogHistory* history = w.b.logHistory) w.world.GateOf(*history).Reads(history->log);
}

}  // namespace scene
