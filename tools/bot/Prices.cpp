#include "tools/bot/Prices.h"

#include <cstdlib>

namespace bot {
namespace {

struct NamedStock {
    const char* name;
    const char* key;
};

// The names the price tags use (the shortage messages' names).
constexpr NamedStock kNames[] = {
    {"木头", "goods.woodNumber"},    {"毛皮", "goods.furNumber"},        {"肉", "goods.meatNumber"},
    {"皮革", "goods.leatherNumber"}, {"鳞片", "goods.scaleNumber"},      {"铁", "goods.cutterNumber"},
    {"煤", "goods.coalNumber"},      {"钢", "goods.steelNumber"},        {"硫磺", "goods.sulfurNumber"},
    {"布料", "goods.clothNumber"},   {"利齿", "goods.sharpTeethNumber"}, {"瓶盖", "goods.currencyNumber"},
    {"合金", "goods.alloyNumber"},   {"熏肉", "goods.baconNumber"},      {"铁剑", "goods.ironSword"},
    {"钢剑", "goods.steelSword"},    {"猎枪", "goods.shotGun"},
};

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '-';
}

}  // namespace

std::string StockKeyOfName(const std::string& name) {
    for (const NamedStock& n : kNames)
        if (name == n.name) return n.key;
    return {};
}

// The tag without its colour marks (a short good is drawn in red).
std::string WithoutColours(const std::string& tag) {
    std::string plain;
    for (std::size_t i = 0; i < tag.size();) {
        if (tag.compare(i, 7, "<color=") == 0 || tag.compare(i, 8, "</color>") == 0) {
            const std::size_t end = tag.find('>', i);
            if (end == std::string::npos) break;
            i = end + 1;
        } else {
            plain += tag[i++];
        }
    }
    return plain;
}

std::vector<Price> ParsePriceTag(const std::string& tag) {
    // A sale's tag reads "what is sold → what it brings", a purchase's "what it
    // brings ← what it costs": only the side that is paid costs.
    const std::string plain = WithoutColours(tag);
    const std::size_t brings = plain.find("←");
    std::string costs = brings == std::string::npos ? plain.substr(0, plain.find("→"))
                                                    : plain.substr(brings + std::string("←").size());
    std::vector<Price> prices;
    std::size_t i = 0;
    while (i < costs.size()) {
        while (i < costs.size() && costs[i] == ' ') ++i;
        std::size_t numberEnd = i;
        while (numberEnd < costs.size() && IsNumberChar(costs[numberEnd])) ++numberEnd;
        if (numberEnd == i) break;
        std::size_t nameEnd = costs.find(' ', numberEnd);
        if (nameEnd == std::string::npos) nameEnd = costs.size();
        Price price;
        price.amount = std::strtof(costs.substr(i, numberEnd - i).c_str(), nullptr);
        price.stockKey = StockKeyOfName(costs.substr(numberEnd, nameEnd - numberEnd));
        prices.push_back(price);
        i = nameEnd;
    }
    return prices;
}

}  // namespace bot
