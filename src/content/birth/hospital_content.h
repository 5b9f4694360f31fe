#pragma once
// The content of the hospital checkup ("HospitalScene"): the doctor's room with the expecting
// mother on her chair, the tray of instruments, the ultrasound stand, the light switch, the
// progress ticks and bars, and the reward board.
namespace nestling {

class Scene;

void hospital_content(Scene& scene);

}  // namespace nestling
