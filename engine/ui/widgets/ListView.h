#pragma once
// A vertical list: items stacked from the top of the view downwards, left-aligned, with a margin between
// them. It lays items out; it does not scroll.

#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/Widget.h"

#include <vector>

namespace eng::ui {

class ListView : public Widget {
public:
    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    void removeAllItems();
    const std::vector<RefPtr<Widget>>& getItems() const { return _items; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }

    void setContentSize(const Size& size) override;

    ListView() = default;

protected:
    ~ListView() override = default;

private:
    void placeItems();

    std::vector<RefPtr<Widget>> _items;
    float _margin = 0;
};

} // namespace eng::ui
