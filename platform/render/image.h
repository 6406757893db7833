// Pixel buffers: an owned ARGB32 image that cairo draws into, read from and
// written to PNG files without any display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace lark {

// One pixel, straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
  public:
    // A transparent image; throws std::invalid_argument for a size cairo cannot hold.
    Image(int width, int height);
    // Throws std::runtime_error naming the file when it cannot be read as PNG.
    static Image readPng(const std::string& path);

    // Throws std::runtime_error naming the file when it cannot be written.
    void writePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba p);

    cairo_surface_t* surface() const { return surface_.get(); }
    // Rows of premultiplied native-endian ARGB words, `stride` bytes apart.
    unsigned char* data() const;
    int stride() const;

  private:
    struct SurfaceRelease {
        void operator()(cairo_surface_t* s) const;
    };
    explicit Image(cairo_surface_t* adopted);
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
    int width_ = 0, height_ = 0;
};

}  // namespace lark
