// The SDL_mixer backend on SDL's dummy audio driver: one channel per source, stop, a clip that
// ends by itself, a missing clip, and silenced sounds that still run.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/audio/test_wav.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "support/harness.h"  // TempDir

namespace nestling {
namespace {

// Polls, for a sound that should end by itself; generous, so a slow machine does not fail it.
bool within_seconds(float seconds, const std::function<bool()>& done) {
    for (float waited = 0.0f; waited < seconds; waited += 0.01f) {
        if (done()) return true;
        SDL_Delay(10);
    }
    return done();
}

TEST(SdlAudio, PlaysEachSourceOnItsOwnChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no speaker needed; the mixer still runs in time
    testing::TempDir dir;
    testing::write_wav(dir.path() / "pop.wav", 0.2f);
    testing::write_wav(dir.path() / "hum.wav", 0.2f);
    Log log;
    std::vector<std::string> lines;
    log.set_sink([&](const std::string& l) { lines.push_back(l); });
    SdlAudio audio([&](const std::string& p) { return (dir.path() / (p + ".wav")).string(); }, log);
    if (!audio.device_open()) GTEST_SKIP() << (lines.empty() ? "no audio" : lines[0]);

    Engine e;
    e.services().audio_ptr = &audio;
    AudioSource& pop = e.create_persistent("pop").add<AudioSource>("pop");
    AudioSource& hum = e.create_persistent("hum").add<AudioSource>("hum", true);
    AudioSource& none = e.create_persistent("none").add<AudioSource>("none");

    pop.play();
    hum.play();
    EXPECT_TRUE(pop.is_playing());
    EXPECT_TRUE(hum.is_playing());
    pop.stop();
    EXPECT_FALSE(pop.is_playing());
    EXPECT_TRUE(hum.is_playing());

    pop.play();
    EXPECT_TRUE(within_seconds(5.0f, [&] { return !pop.is_playing(); }));
    EXPECT_TRUE(hum.is_playing());  // looping

    none.play();
    none.play();
    EXPECT_FALSE(none.is_playing());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("sound \"none\"", 0) == 0; }),
              1);

    audio.set_master_volume(0.0f);
    pop.play();
    EXPECT_TRUE(pop.is_playing());  // silent, but running its length
}

}  // namespace
}  // namespace nestling
