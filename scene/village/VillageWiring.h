#pragma once
// Attaches the game's behaviours to the village screen's nodes, sets their
// references from the handles the builders returned and binds every button. Each
// step attaches one kind of behaviour; FrameOrder.cpp says in which order.
namespace scene {

class Wiring;

void AttachChatPanel(Wiring& w);
void AttachLogHistory(Wiring& w);
void AttachStore(Wiring& w);
void AttachActionHandlers(Wiring& w);
void AttachPriceTags(Wiring& w);
void AttachStockBar(Wiring& w);
void AttachCooldowns(Wiring& w);
void AttachUnlock(Wiring& w);
void AttachOverview(Wiring& w);
void AttachVillageLists(Wiring& w);
void AttachPackingRows(Wiring& w);
void AttachRucksackLabels(Wiring& w);
void AttachRucksack(Wiring& w);
void AttachClock(Wiring& w);
void AttachEventChoices(Wiring& w);
void AttachAutosave(Wiring& w);
void AttachFrameRate(Wiring& w);
void AttachGoodsAdd(Wiring& w);
void AttachNumberButton(Wiring& w);

}  // namespace scene
