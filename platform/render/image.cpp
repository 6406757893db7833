/*
 * Wraps a cairo ARGB32 surface, which the image owns and releases through SurfaceRelease. Cairo
 * stores colour multiplied by alpha while pixel() and setPixel() speak straight alpha, so both
 * convert on the way. Code that touches the memory directly has to flush the surface before
 * reading and mark it dirty after writing, as cairo may otherwise work from stale contents.
 */
#include "render/image.h"

#include <cairo.h>

#include <stdexcept>

namespace lark {

void Image::SurfaceRelease::operator()(cairo_surface_t* s) const {
    cairo_surface_destroy(s);
}

Image::Image(int width, int height) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        throw std::invalid_argument("image size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is outside 1..32767");
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Cairo reports failure through an error surface rather than null. surface_ already owns it
    // here, so the throw releases it.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot make an image: ") +
                                 cairo_status_to_string(cairo_surface_status(surface_.get())));
    width_ = width;
    height_ = height;
}

Image::Image(cairo_surface_t* adopted) : surface_(adopted) {
    width_ = cairo_image_surface_get_width(adopted);
    height_ = cairo_image_surface_get_height(adopted);
}

Image Image::readPng(const std::string& path) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    cairo_status_t status = cairo_surface_status(loaded);
    if (status != CAIRO_STATUS_SUCCESS) {
        // Even an error surface holds a reference that must be dropped before leaving.
        cairo_surface_destroy(loaded);
        throw std::runtime_error(path + ": cannot read PNG: " + cairo_status_to_string(status));
    }
    // Pixel access assumes ARGB32, whatever the file's own format was.
    Image image(cairo_image_surface_get_width(loaded), cairo_image_surface_get_height(loaded));
    cairo_t* cr = cairo_create(image.surface());
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, loaded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(loaded);
    return image;
}

void Image::writePng(const std::string& path) const {
    cairo_surface_flush(surface_.get());
    cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": cannot write PNG: " + cairo_status_to_string(status));
}

unsigned char* Image::data() const {
    return cairo_image_surface_get_data(surface_.get());
}

int Image::stride() const {
    return cairo_image_surface_get_stride(surface_.get());
}

// Outside the image this gives a transparent pixel, which diffImage() relies on when two sizes
// differ.
Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    cairo_surface_flush(surface_.get());
    auto word = *reinterpret_cast<const std::uint32_t*>(data() + y * stride() + x * 4);
    std::uint8_t a = word >> 24;
    // Fully transparent pixels keep no colour, and the division below needs a non-zero alpha.
    if (a == 0) return {};
    // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    auto unmul = [a](std::uint32_t c) {
        return static_cast<std::uint8_t>(((c & 0xff) * 255 + a / 2) / a);
    };
    return {unmul(word >> 16), unmul(word >> 8), unmul(word), a};
}

void Image::setPixel(int x, int y, Rgba p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Low alpha loses colour precision: 200 at alpha 1 is stored as 1 and read back as 255.
    auto mul = [&p](std::uint8_t c) { return static_cast<std::uint32_t>((c * p.a + 127) / 255); };
    std::uint32_t word =
        (static_cast<std::uint32_t>(p.a) << 24) | (mul(p.r) << 16) | (mul(p.g) << 8) | mul(p.b);
    *reinterpret_cast<std::uint32_t*>(data() + y * stride() + x * 4) = word;
    cairo_surface_mark_dirty(surface_.get());
}

}  // namespace lark
