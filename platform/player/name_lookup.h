// Finding display objects by the names scenarios use: an instance name, a name
// that code registered on a container, or a dotted path of them; and where an
// object can be seen and hit on the stage.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/display_object.h"
#include "core/stage.h"

namespace lark {

enum class Reach {
    Shown,       // only objects a player can see
    AlsoHidden,  // a hidden object too, when no shown one matches
};

struct Lookup {
    DisplayObjectPtr object;  // null on failure
    std::string error;        // why nothing was found, or which objects were ambiguous
};

// Resolves `name` within `root` (the first part of a dotted path anywhere below
// it, each further part a child or a registered name of the one before). A name
// matching several shown objects is an error that lists their paths.
Lookup findObject(const DisplayObjectPtr& root, std::string_view name, Reach reach);

// Whether the object and all the objects above it are visible, up to the stage.
bool shownOnStage(const DisplayObject& object);

// The instance names from below the stage down to the object, joined by '.';
// siblings of one name get their place among them ("twin[2]").
std::string pathOf(const DisplayObject& object);

// The stage rectangle of the object's visible drawn content, clipped to the stage.
Rect visibleArea(const DisplayObject& object, const Stage& stage);

}  // namespace lark
