#include "validators/CardBrand.h"

namespace zarn {
namespace {

// Carte Blanche and Diners Club share "DI.DAT" and so every rule.
constexpr CardBrand kBrands[] = {
    {"AX.DAT", "AX.HLP", 18, {4, 6, 5, 0}, '3', false}, {"DI.DAT", "DI.HLP", 17, {4, 6, 4, 0}, '\0', false},
    {"DS.DAT", "DS.HLP", 20, {4, 4, 4, 4}, '6', false}, {"MC.DAT", "MC.HLP", 20, {4, 4, 4, 4}, '5', false},
    {"VS.DAT", "VS.HLP", 20, {4, 4, 4, 4}, '4', true},
};

}  // namespace

std::span<const CardBrand> CardBrands() { return kBrands; }

const CardBrand* FindCardBrand(std::string_view code) {
  for (const CardBrand& brand : kBrands) {
    if (code == brand.code) return &brand;
  }
  return nullptr;
}

}  // namespace zarn
