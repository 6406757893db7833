// The fonts text is drawn with: one font map for the process, built from the
// project's fontconfig file (Noto only, fixed fallbacks) and pinned cairo font
// options, so text renders the same on every machine.
#pragma once

#include <string>

typedef struct _PangoContext PangoContext;

namespace lark {

// The fontconfig file in use: $LARKMOOR_FONTS_CONF, else the one in the source
// tree; empty when neither exists (the system's fonts are used then).
std::string projectFontsConfig();

// A new pango context on the shared font map with the pinned font options;
// the caller owns it (g_object_unref).
PangoContext* createTextContext();

}  // namespace lark
