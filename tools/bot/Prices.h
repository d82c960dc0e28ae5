#pragma once
// What a button costs, read from its price tag the way a player reads it
// ("400木头 50毛皮", "200瓶盖", "50皮革 → 200瓶盖"), and the village stock each
// name stands for.
#include <string>
#include <vector>

namespace bot {

struct Price {
    std::string stockKey;  // goods.woodNumber …
    float amount = 0;
};

// The costs of a tag; a sale's tag gives what is sold. Names the bot does not
// know come back with an empty key, so that nothing unknown looks affordable.
std::vector<Price> ParsePriceTag(const std::string& tag);

// The village stock key of an item's name as the price tags write it; empty when unknown.
std::string StockKeyOfName(const std::string& name);

}  // namespace bot
