#pragma once
// The painting scene's content ("DrawingScene"): the art corner, the ten drawings on the easel
// (each a colour canvas), the three tool trays with their colours, pencils and stamps, the
// locks, the stamp template and the brush sound.
namespace nestling {

class Scene;

void drawing_content(Scene& s);

}  // namespace nestling
