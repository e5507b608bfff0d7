// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula/composition.h"

#include <algorithm>

namespace pesolab {
namespace {

const Extended kHundred = ExtendedFromInt64(100);

}  // namespace

std::vector<ElementCount> ElementCounts(std::span<const CalculatorKey* const> keys) {
  std::vector<ElementCount> counts;
  ElementCount* current = nullptr;
  std::uint64_t count = 0;  // of the term being read; 0 while no digit came
  const auto endTerm = [&] {
    if (current != nullptr) {
      current->count += count == 0 ? 1 : count;
    }
  };
  for (const CalculatorKey* key : keys) {
    if (key->kind == KeyKind::kDigit) {
      count = count * 10 + static_cast<std::uint64_t>(key->digit - '0');
      continue;
    }
    if (key->kind != KeyKind::kElement) {
      continue;
    }
    endTerm();
    count = 0;
    const auto same = [&](const ElementCount& counted) { return counted.element == key->element; };
    auto found = std::find_if(counts.begin(), counts.end(), same);
    if (found == counts.end()) {
      counts.push_back({key->element, 0});
      found = counts.end() - 1;
    }
    current = &*found;
  }
  endTerm();
  return counts;
}

std::vector<ElementShare> Composition(std::span<const CalculatorKey* const> keys,
                                      const Real48& molarMass) {
  std::vector<ElementShare> shares;
  for (const ElementCount& counted : ElementCounts(keys)) {
    shares.push_back({counted.element, counted.count, {}, {}});
  }
  const Extended molar = molarMass.Load();
  for (ElementShare& share : shares) {
    const auto count64 = static_cast<std::int64_t>(share.count);
    share.mass = Real48::Store(ExtendedMul(share.element->mass.Load(), ExtendedFromInt64(count64)));
    share.percent = Real48::Store(ExtendedDiv(ExtendedMul(share.mass.Load(), kHundred), molar));
  }
  return shares;
}

std::string HillFormula(std::span<const ElementShare> shares) {
  std::vector<const ElementShare*> order;
  for (const ElementShare& share : shares) {
    order.push_back(&share);
  }
  const bool hasCarbon = std::any_of(shares.begin(), shares.end(), [](const ElementShare& share) {
    return share.element->symbol == "C";
  });
  // Rank 0 for carbon, 1 for hydrogen (when carbon is there), 2 for the rest.
  const auto rank = [&](const ElementShare* share) {
    if (!hasCarbon) {
      return 2;
    }
    return share->element->symbol == "C" ? 0 : share->element->symbol == "H" ? 1 : 2;
  };
  std::sort(order.begin(), order.end(), [&](const ElementShare* a, const ElementShare* b) {
    if (rank(a) != rank(b)) {
      return rank(a) < rank(b);
    }
    return a->element->symbol < b->element->symbol;
  });
  std::string formula;
  for (const ElementShare* share : order) {
    formula += share->element->symbol;
    if (share->count != 1) {
      formula += std::to_string(share->count);
    }
  }
  return formula;
}

}  // namespace pesolab
