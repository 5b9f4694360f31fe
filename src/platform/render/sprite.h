#pragma once
// A picture to draw: a resource path of the asset catalogue ("crib/On") and its size. Pictures
// drawn into at run time also carry their writable pixels.
#include <memory>
#include <string>

namespace nestling {

class PixelTexture;

struct Sprite {
    std::string path;                        // resource path; empty for no picture
    int width = 0, height = 0;               // pixels
    float pixels_per_unit = 100;             // world units = pixels / pixels_per_unit
    std::shared_ptr<PixelTexture> pixels{};  // set for writable pictures only

    bool empty() const { return path.empty() && !pixels; }
    // Size in local units of the object that shows it.
    float world_width() const { return static_cast<float>(width) / pixels_per_unit; }
    float world_height() const { return static_cast<float>(height) / pixels_per_unit; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.path == b.path && a.pixels == b.pixels;
    }
};

}  // namespace nestling
