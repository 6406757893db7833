/*
 * Supplies Pango contexts that share one font map for the whole process. The first
 * createTextContext call builds the map, using the fonts configuration that projectFontsConfig
 * finds, or the system's fonts when there is none or it cannot be loaded. Later changes to the
 * environment variable do not affect that map.
 */
#include "render/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdlib>
#include <filesystem>

#include "core/trace.h"

namespace lark {

namespace {

PangoFontMap* buildFontMap() {
    // The FreeType kind is asked for by name because only a fontconfig-based map accepts the
    // configuration set below.
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    std::string path = projectFontsConfig();
    if (path.empty()) {
        debugTrace("fonts: no project fonts.conf found; text uses the system's fonts");
        return map;
    }
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        debugTrace("fonts: cannot load " + path + "; text uses the system's fonts");
        FcConfigDestroy(config);
        return map;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    return map;
}

PangoFontMap* sharedFontMap() {
    // Lives as long as the process: cached fonts are shared by every renderer.
    static PangoFontMap* map = buildFontMap();
    return map;
}

}  // namespace

std::string projectFontsConfig() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A set variable is final: if it names no regular file the result is empty, and the built-in
    // path is not tried. An empty value counts as unset.
    if (const char* env = std::getenv("LARKMOOR_FONTS_CONF"); env && *env)
        return fs::is_regular_file(env, ec) ? std::string(env) : std::string();
#ifdef LARK_FONTS_CONF
    if (fs::is_regular_file(LARK_FONTS_CONF, ec)) return LARK_FONTS_CONF;
#endif
    return {};
}

// The caller owns the returned context and must release it with g_object_unref.
PangoContext* createTextContext() {
    PangoContext* context = pango_font_map_create_context(sharedFontMap());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    pango_cairo_context_set_font_options(context, options);
    // Pango keeps its own copy of the options, so this one can be freed.
    cairo_font_options_destroy(options);
    // Glyph positions in unhinted layout units, so one layout draws at any scale.
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

}  // namespace lark
