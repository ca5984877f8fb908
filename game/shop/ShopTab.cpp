/*
 * Fills a tab once, on its first enable, and lays out entries across pages made on demand.
 * OnEnable calls the derived Fill, which calls NextEntry per item; the running count made_ decides
 * both page and cell.
 */
#include "game/shop/ShopTab.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Widget.h"

namespace brawler {

void ShopTab::OnEnable() {
    if (filled_) return;
    filled_ = true;
    Fill();
    // Runs after Fill because the pages do not exist before it.
    if (scroll) scroll->LayoutPages();
}

engine::GameObject& ShopTab::PageFor(int index) {
    // With six cells, entry 7 goes to page 7 / 6 = 1 and cell 7 % 6 = 1. Without cells each entry
    // gets its own page.
    const int perPage = cells.empty() ? 1 : int(cells.size());
    const std::size_t page = std::size_t(index / perPage);
    while (content->Children().size() <= page) {
        engine::GameObject& made =
            engine::World::Current().Create("Page" + std::to_string(content->Children().size()), content.Get());
        made.Add<engine::Widget>().size = scroll ? scroll->size : engine::Vec2{};
    }
    return *content->Children()[page];
}

engine::GameObject* ShopTab::NextEntry() {
    if (!content) return nullptr;
    engine::GameObject& page = PageFor(made_);
    engine::GameObject* entry = engine::Templates::Instantiate(entryTemplate, &page);
    if (!entry) return nullptr;
    if (!cells.empty()) entry->transform().localPosition = cells[std::size_t(made_) % cells.size()];
    // Counted only on success, so a failed entry leaves no gap.
    ++made_;
    return entry;
}

} // namespace brawler
