#include "app/Catalogue.h"

#include <stdexcept>

namespace datecalc {

bool IsCatalogueIndex(std::int32_t index) noexcept { return index >= 0 && index < kCatalogueSize; }

const TCatalogueRow& CatalogueRow(std::int32_t index) {
    if (!IsCatalogueIndex(index)) throw std::out_of_range("no such row of the function list");
    return kRows[index];
}

std::int32_t QuickSearch(std::int32_t selected, std::u16string_view text) noexcept {
    if (text.empty()) return -1;
    const std::int32_t from = IsCatalogueIndex(selected) ? selected + 1 : 0;
    for (std::int32_t i = from; i < kCatalogueSize; ++i) {
        if (kRows[i].ListText.find(text) != std::u16string_view::npos) return i;
    }
    return -1;
}

std::int32_t FindCatalogueRow(std::u16string_view text) noexcept {
    for (std::int32_t i = 0; i < kCatalogueSize; ++i) {
        if (kRows[i].ListText == text) return i;
    }
    return -1;
}

}  // namespace datecalc
