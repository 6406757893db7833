// The demo's library, built in code: a clip that plays, a button with the hand
// cursor that starts a tween, and a text in five scripts.
#pragma once

#include "core/engine.h"
#include "core/symbol.h"

namespace lark::demo {

// Fills `library` with the demo's symbols and puts the demo on the stage.
void buildDemo(Engine& engine, SymbolLibrary& library);

}  // namespace lark::demo
