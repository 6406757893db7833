#include "launcher/logo_links.h"

#include <string>

#include "launcher/launcher_settings.h"
#include "pages/page_opener.h"

namespace larkmoor {

using lark::slot;

// Nothing takes keyboard focus in this engine, so the logos are out of any tab
// order as they stand; frame 1 arms the press.
void Symbol1copy4_2::constructed() {
    addFrameScript(1, slot(this, "arm", [this] {
                       addEventListener(lark::EventType::Press,
                                        slot<const lark::Event&>(this, &Symbol1copy4_2::logofun));
                   }));
}

void Symbol1copy4_2::logofun(const lark::Event&) {
    lark::pageOpener().open(launcher_settings::kPublisherPage);
}

void Symbol4_17::constructed() {
    addFrameScript(1, slot(this, "arm", [this] {
                       addEventListener(lark::EventType::Press,
                                        slot<const lark::Event&>(this, &Symbol4_17::logofun2));
                   }));
}

void Symbol4_17::logofun2(const lark::Event&) {
    lark::pageOpener().open(std::string(launcher_settings::kStoreDeveloperPage) +
                            launcher_settings::kStoreDeveloperId);
}

}  // namespace larkmoor
