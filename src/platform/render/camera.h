#pragma once
// The main camera: an orthographic view on the object tagged "MainCamera". The screen is laid out
// for 1280 x 800 canvas units; with the default half-height of 5 the world view is 16 x 10 units.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace nestling {

class Camera : public Cloneable<Camera> {
public:
    static constexpr float kScreenWidth = 1280.0f;
    static constexpr float kScreenHeight = 800.0f;

    float half_height = 5.0f;  // world units from the centre to the top edge
    Color background{0.98f, 0.93f, 0.86f, 1.0f};

    // World units per screen (canvas) unit.
    float world_per_screen_unit() const { return 2.0f * half_height / kScreenHeight; }

protected:
    // Cameras list themselves with their engine, so that finding the main one does not walk
    // the scene.
    void on_attached() override;
    void on_detached() override;
};

// Screen points are canvas units with (0, 0) at the bottom left; world points lie on the camera
// plane, z = 0. A scene without a camera uses the default view centred on the origin.
struct View {
    Vec2 centre{};
    float half_height = 5.0f;

    float world_per_screen_unit() const { return 2.0f * half_height / Camera::kScreenHeight; }
    Vec2 screen_to_world(Vec2 s) const {
        const float k = world_per_screen_unit();
        return {centre.x + (s.x - Camera::kScreenWidth / 2) * k,
                centre.y + (s.y - Camera::kScreenHeight / 2) * k};
    }
    Vec2 world_to_screen(Vec2 w) const {
        const float k = world_per_screen_unit();
        return {(w.x - centre.x) / k + Camera::kScreenWidth / 2,
                (w.y - centre.y) / k + Camera::kScreenHeight / 2};
    }
};

class Engine;
// The active camera: the first active object tagged "MainCamera" with an enabled Camera;
// nullptr when there is none.
const Camera* main_camera(Engine& engine);
// The view of the active camera, or the default view.
View main_view(Engine& engine);

class Object;
// Where an object is on screen: the centre of its interface rectangle, or its world position.
Vec2 screen_point_of(Engine& engine, const Object& o);

}  // namespace nestling
