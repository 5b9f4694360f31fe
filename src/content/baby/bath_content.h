#pragma once
// The baby bath's content ("BathScene"): the bathroom, the tub with the baby, the tools, the
// interface and the controller BabyBath with every reference it needs.
namespace nestling {

class Scene;

void bath_content(Scene& scene);

}  // namespace nestling
