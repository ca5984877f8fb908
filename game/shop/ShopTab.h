#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/ScrollSnap.h"

namespace brawler {

// A tab page of the shop that lists one catalogue. The first time the page becomes
// active it makes one entry per item, in catalogue order, from its entry template,
// placed page by page into the scroll view's content (cells holds the positions of
// one page's entries), and hands each entry its item.
class ShopTab : public engine::Component {
public:
    std::string entryTemplate;               // template path of one entry
    engine::Ref<engine::GameObject> content; // the scroll view's content: its children are pages
    engine::Ref<engine::ScrollSnap> scroll;
    std::vector<engine::Vec2> cells;

    void OnEnable() override;
    bool Filled() const { return filled_; }

protected:
    // Makes the entries (Entry for each item); called once.
    virtual void Fill() = 0;
    // A new entry from the template, in the cell after the last one; null when the
    // template is missing.
    engine::GameObject* NextEntry();

private:
    engine::GameObject& PageFor(int index);

    bool filled_ = false;
    int made_ = 0;
};

} // namespace brawler
