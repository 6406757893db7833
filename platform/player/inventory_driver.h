// The game container's inventory as a player reaches it: the slot column
// `mcContainer` with its slots `i1`, `i2`, ... showing item frames, scrolled
// through the thumb of the scroll control bound to the HUD skin `_mcScrollbar`.
// Every move goes through the real pointer dispatch.
#pragma once

#include <string>
#include <vector>

#include "core/scroll_control.h"
#include "player/scenario_host.h"

namespace lark {

class InventoryDriver {
  public:
    explicit InventoryDriver(ScenarioHost& host) : host_(host) {}

    // The item frames of the occupied slots, in slot order.
    std::vector<int> heldItems();
    // Drags the scroll control's thumb to `fraction`, then lets the column rest.
    void scrollTo(double fraction);
    // Presses the slot showing `item` (scrolled into view first), glides to the
    // centre of `target` and releases there.
    void dragItem(int item, const std::string& target);
    // Presses and releases the slot showing `item` (scrolled into view first).
    void openItem(int item);

  private:
    std::shared_ptr<Container> column();
    std::shared_ptr<ScrollControl> scrollControl();
    std::vector<std::shared_ptr<MovieClip>> slots();
    bool occupied(int slotNumber);
    std::shared_ptr<MovieClip> slotShowing(int item);
    void letColumnRest();
    void bringIntoView(const std::shared_ptr<MovieClip>& slot);
    // Presses the slot showing `item`, brought into view first.
    void pressSlot(int item);

    ScenarioHost& host_;
};

}  // namespace lark
