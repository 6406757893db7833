#include "render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/movie_clip.h"
#include "render/draw_graphic.h"
#include "render/glow.h"

namespace lark {

namespace {

const Graphics* graphicsOf(const DisplayObject& o) {
    if (auto* s = dynamic_cast<const Sprite*>(&o)) return &s->graphics();
    if (auto* m = dynamic_cast<const MovieClip*>(&o)) return &m->graphics();
    if (auto* s = dynamic_cast<const Shape*>(&o)) return &s->graphics();
    return nullptr;
}

// Cairo refuses a singular matrix for good (the context stays in error), so
// objects scaled to nothing are not drawn at all.
bool drawable(const Transform& t) {
    return t.a != 0 && t.d != 0 && std::isfinite(t.a) && std::isfinite(t.d) &&
           std::isfinite(t.tx) && std::isfinite(t.ty);
}

void setMatrix(cairo_t* cr, const Transform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, 0, 0, t.d, t.tx, t.ty);
    cairo_set_matrix(cr, &m);
}

// Whole device pixels covering `r` grown by (gx, gy), within the clip grown likewise.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// How many partial frames a text layout outlives its last use.
constexpr std::uint64_t kKeepLayoutFrames = 120;

PixelBox pixelBox(cairo_t* cr, const Rect& r, int gx, int gy, int clipReach = 1) {
    double cx0, cy0, cx1, cy1;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_restore(cr);
    auto lo = [clipReach](double v, double clip, int grow) {
        return static_cast<int>(std::floor(std::max(v - grow, clip - clipReach * grow)));
    };
    auto hi = [clipReach](double v, double clip, int grow) {
        return static_cast<int>(std::ceil(std::min(v + grow, clip + clipReach * grow)));
    };
    return {lo(r.x, cx0, gx), lo(r.y, cy0, gy), hi(r.right(), cx1, gx), hi(r.bottom(), cy1, gy)};
}

// The stage's children that kept their place but changed it among the others
// (containers below it report that as a change of their own): those outside
// a longest run the two orders share. Ones that came or went are not among them.
std::vector<const DisplayObject*> reordered(const std::vector<const DisplayObject*>& before,
                                            const std::vector<DisplayObjectPtr>& now) {
    std::vector<const DisplayObject*> a, b;
    for (const auto& child : now)
        if (std::find(before.begin(), before.end(), child.get()) != before.end())
            b.push_back(child.get());
    for (const DisplayObject* o : before)
        if (std::find(b.begin(), b.end(), o) != b.end()) a.push_back(o);
    if (a == b) return {};
    // Longest common subsequence, table-filled; the stage holds a handful.
    std::size_t n = a.size();
    std::vector<std::vector<int>> run(n + 1, std::vector<int>(n + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = n; j-- > 0;)
            run[i][j] =
                a[i] == b[j] ? run[i + 1][j + 1] + 1 : std::max(run[i + 1][j], run[i][j + 1]);
    std::vector<const DisplayObject*> kept;
    for (std::size_t i = 0, j = 0; i < n && j < n;) {
        if (a[i] == b[j]) {
            kept.push_back(a[i]);
            ++i, ++j;
        } else if (run[i + 1][j] >= run[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    std::vector<const DisplayObject*> moved;
    for (const DisplayObject* o : a)
        if (std::find(kept.begin(), kept.end(), o) == kept.end()) moved.push_back(o);
    return moved;
}

}  // namespace

Renderer::Renderer(int width, int height) : image_(width, height) {}

void Renderer::resize(int width, int height) {
    if (width == image_.width() && height == image_.height()) return;
    image_ = Image(width, height);
    stale_ = true;
}

bool Renderer::render(const Stage& stage) {
    if (!stale_ && &stage == lastStage_ && DisplayObject::displayRevision() == lastRevision_)
        return false;
    if (stale_ || &stage != lastStage_ || !(stage.background() == lastBackground_)) {
        draw(stage);
        return true;
    }
    recordStage(stage, next_);
    Damage damage = damageBetween(drawn_, next_, width(), height());
    for (const DisplayObject* moved : reordered(lastTopLevel_, stage.children())) {
        if (auto it = drawn_.find(moved); it != drawn_.end())
            damage.add(it->second.box.clippedTo(width(), height()));
        if (auto it = next_.find(moved); it != next_.end())
            damage.add(it->second.box.clippedTo(width(), height()));
    }
    // Past about half the picture, one pass over everything is cheaper.
    if (damage.area() * 2 > static_cast<long>(width()) * height()) {
        paint(stage, nullptr);
        finishFrame(stage, true);
        lastDrawn_ = {0, 0, width(), height()};
        return true;
    }
    if (!damage.empty()) paint(stage, &damage);
    finishFrame(stage, false);
    lastDrawn_ = damage.bounds();
    // A change that moved no pixel (an object off the picture, say) shows nothing new.
    return !damage.empty();
}

void Renderer::draw(const Stage& stage) {
    recordStage(stage, next_);
    paint(stage, nullptr);
    finishFrame(stage, true);
    lastDrawn_ = {0, 0, width(), height()};
}

void Renderer::paint(const Stage& stage, const Damage* only) {
    cairo_t* cr = cairo_create(image_.surface());
    if (only) {
        for (const PixelRect& r : only->rects())
            cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        cairo_clip(cr);
    }
    only_ = only;
    drawTo(cr, stage);
    only_ = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(image_.surface());
}

void Renderer::finishFrame(const Stage& stage, bool whole) {
    // A partial frame uses only the layouts it redrew: those of the texts it
    // left alone are kept a while for the next whole frame.
    text_.endFrame(whole ? 0 : kKeepLayoutFrames);
    std::swap(drawn_, next_);
    lastStage_ = &stage;
    lastRevision_ = DisplayObject::displayRevision();
    lastBackground_ = stage.background();
    lastTopLevel_.clear();
    for (const auto& child : stage.children())
        lastTopLevel_.push_back(child.get());
    stale_ = false;
}

void Renderer::recordStage(const Stage& stage, FrameRecord& record) {
    record.clear();
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) return;
    scaleX_ = width() / stage.stageWidth();
    scaleY_ = height() / stage.stageHeight();
    Transform toDevice{scaleX_, scaleY_, 0, 0};
    for (const auto& child : stage.children())
        recordObject(*child, toDevice * child->localTransform(), 1, 0, 0, record);
}

PixelRect Renderer::recordObject(const DisplayObject& object, const Transform& toDevice,
                                 double inherited, int reachX, int reachY, FrameRecord& record) {
    // The same objects drawObject() draws, by the same rules.
    if (!object.visible()) return {};
    double alpha = std::min(1.0, inherited * object.alpha());
    if (!(alpha > 0) || !drawable(toDevice)) return {};
    for (const GlowFilter& f : object.filters()) {
        reachX += glowReachX(f, scaleX_);
        reachY += glowReachY(f, scaleY_);
    }
    // Anti-aliasing reaches a pixel past the edge; a glow of an ancestor
    // spreads any change of what lies inside it.
    constexpr int kEdge = 2;
    PixelRect box;
    if (const Graphics* g = graphicsOf(object)) {
        if (!g->empty())
            box = coverOf(toDevice.apply(boundsOf(*g)), reachX + kEdge, reachY + kEdge);
    } else if (auto* field = dynamic_cast<const TextField*>(&object)) {
        box = coverOf(toDevice.apply(field->box()), reachX + kEdge, reachY + kEdge);
    }
    if (object.isContainer())
        for (const auto& child : static_cast<const Container&>(object).children())
            box = box.united(recordObject(*child, toDevice * child->localTransform(), alpha, reachX,
                                          reachY, record));
    record[&object] = {object.revision(), toDevice, alpha, box};
    return box;
}

void Renderer::drawTo(cairo_t* cr, const Stage& stage) {
    Color bg = stage.background();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, bg.r / 255.0, bg.g / 255.0, bg.b / 255.0, bg.alpha);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (stage.stageWidth() > 0 && stage.stageHeight() > 0) {
        scaleX_ = width() / stage.stageWidth();
        scaleY_ = height() / stage.stageHeight();
        Transform toDevice{scaleX_, scaleY_, 0, 0};
        for (const auto& child : stage.children())
            drawObject(cr, *child, toDevice * child->localTransform(), 1);
    }
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                          double inherited) {
    if (!object.visible()) return;
    double alpha = std::min(1.0, inherited * object.alpha());
    if (!(alpha > 0) || !drawable(toDevice)) return;
    if (only_ && !inLayer_) {
        // The record of the frame being drawn, made just before.
        auto it = next_.find(&object);
        if (it != next_.end()) {
            const PixelRect& box = it->second.box;
            bool under = false;
            for (const PixelRect& r : only_->rects())
                under = under || box.intersects(r);
            if (!under) return;
        }
    }
    if (!object.filters().empty()) {
        drawFiltered(cr, object, toDevice, alpha);
        return;
    }
    std::size_t elements = 0;
    if (const Graphics* g = graphicsOf(object)) elements += g->size();
    if (object.isContainer()) elements += static_cast<const Container&>(object).children().size();
    if (alpha < 1 && elements > 1) {
        // Overlapping parts of a translucent object must not show through each
        // other: draw it opaque aside, then lay it down at its alpha.
        PixelBox box = pixelBox(cr, toDevice.apply(object.getBounds(nullptr)), 1, 1);
        if (box.empty()) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
        cairo_clip(cr);
        cairo_push_group(cr);
        drawContent(cr, object, toDevice, 1);
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return;
    }
    drawContent(cr, object, toDevice, alpha);
}

void Renderer::drawContent(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                           double alpha) {
    if (const Graphics* graphics = graphicsOf(object)) {
        if (!graphics->empty()) {
            setMatrix(cr, toDevice);
            for (const Graphic& g : *graphics)
                drawGraphic(cr, g, alpha, text_);
        }
    } else if (auto* field = dynamic_cast<const TextField*>(&object)) {
        setMatrix(cr, toDevice);
        text_.draw(cr, field->text(), field->style(), field->box(), alpha);
    }
    if (object.isContainer())
        for (const auto& child : static_cast<const Container&>(object).children())
            drawObject(cr, *child, toDevice * child->localTransform(), alpha);
}

void Renderer::drawFiltered(cairo_t* cr, const DisplayObject& object, const Transform& toDevice,
                            double alpha) {
    int reachX = 0, reachY = 0;
    for (const GlowFilter& f : object.filters()) {
        reachX += glowReachX(f, scaleX_);
        reachY += glowReachY(f, scaleY_);
    }
    Rect bounds = object.getBounds(nullptr);
    if (bounds.empty) return;
    // Within a partial frame's clip, the layer reaches further past it, so
    // the glow at the clip's edge is made of all it would be in a full frame.
    PixelBox box = pixelBox(cr, toDevice.apply(bounds), reachX, reachY, only_ ? 2 : 1);
    if (box.empty()) return;

    // The object is drawn opaque into a layer of its own; the filters work on
    // that layer and the result is laid down at the object's alpha.
    Image layer(box.x1 - box.x0, box.y1 - box.y0);
    cairo_t* lc = cairo_create(layer.surface());
    ++inLayer_;
    drawContent(
        lc, object,
        Transform{1, 1, -static_cast<double>(box.x0), -static_cast<double>(box.y0)} * toDevice, 1);
    --inLayer_;
    cairo_destroy(lc);
    for (const GlowFilter& f : object.filters())
        layer = applyGlow(layer, f, scaleX_, scaleY_);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer.surface(), box.x0, box.y0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void writePng(const Stage& stage, int width, int height, const std::string& path) {
    Renderer renderer(width, height);
    renderer.draw(stage);
    renderer.writePng(path);
}

}  // namespace lark
