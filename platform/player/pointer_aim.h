// Aiming the pointer as a player does: at the centre of what can be seen of an
// object, and only where that object (or something inside it) takes the hit.
#pragma once

#include <string>

#include "core/engine.h"

namespace lark {

// The stage point a press on `object` goes to; throws CommandFailed when the
// object shows nothing on the stage or another object would take the hit.
Point aimAt(Engine& engine, const DisplayObjectPtr& object);

// Moves the pointer from where it is to `to` in even steps (drags follow each one).
void glide(Engine& engine, Point to, int steps = 8);

// A number as a reader expects it: no trailing zeros.
std::string formatNumber(double v);

}  // namespace lark
