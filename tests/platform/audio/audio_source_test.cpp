// Sound sources through the recording service: play restarts, loop, play on start, is-playing
// over the clip's real length, master volume and mute, missing clips, and WAV lengths.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/test_wav.h"
#include "platform/audio/wav_info.h"
#include "platform/core/services.h"
#include "platform/headless/recording_audio.h"
#include "support/harness.h"

namespace nestling {
namespace {

// Drives a sound source against a recorder in place of real audio and checks what was played,
// when, and whether it could be heard. The fixture builds the engine first, then the recorder over
// its clock, data folder and log, then the source, so the members must stay in this order. Its
// constructor installs the recorder and writes a half-second clip; tests then play, advance the
// clock and read the recorded plays. The last two tests do without the fixture, one for an engine
// with no audio service and one for WAV headers.
struct Sounds : ::testing::Test {
    testing::Harness h;
    RecordingAudio audio{h.engine().time(),
                         [this](const std::string& path) { return file(path).string(); },
                         &h.engine().log()};
    Object& drag = h.engine().create_persistent("DragSound");
    AudioSource& source = drag.add<AudioSource>("sounds/drag");

    Sounds() {
        h.engine().services().audio_ptr = &audio;
        testing::write_wav(file("sounds/drag"), 0.5f);
    }
    // The recorder goes before the engine: the engine must not reach it while tearing down.
    ~Sounds() override { h.engine().services().audio_ptr = nullptr; }

    // Drops everything up to the first slash: "sounds/drag" becomes drag.wav in the data folder.
    // Without a slash, find gives npos, adding one wraps to 0, and the whole path is kept.
    std::filesystem::path file(const std::string& path) const {
        return h.data_dir() / (path.substr(path.find('/') + 1) + ".wav");
    }
};

TEST_F(Sounds, PlayRestartsFromTheStartAndPlaysForTheClipsLength) {
    h.tick();
    source.play();
    h.seconds(0.3f);
    EXPECT_TRUE(source.is_playing());
    source.play();  // from the start again, while playing
    h.seconds(0.4f);
    EXPECT_TRUE(source.is_playing());  // 0.7 s after the first play, 0.4 s after the second
    // Now 0.55 s after the second play, past the half-second clip.
    h.seconds(0.15f);
    EXPECT_FALSE(source.is_playing());

    ASSERT_EQ(audio.played().size(), 2u);
    const PlayedSound& first = audio.played()[0];
    EXPECT_EQ(first.clip, "sounds/drag");
    EXPECT_EQ(first.source, "DragSound");
    EXPECT_TRUE(first.audible);
    // 0.3 s at 60 ticks a second is 18 ticks between the two plays.
    EXPECT_EQ(audio.played()[1].tick - first.tick, 18u);
    EXPECT_EQ(audio.play_count("sounds/drag"), 2);
}

TEST_F(Sounds, LoopPlaysUntilStoppedOrSwitchedOff) {
    source.loop = true;
    source.play();
    h.seconds(5.0f);
    EXPECT_TRUE(source.is_playing());
    source.stop();
    EXPECT_FALSE(source.is_playing());

    source.play();
    drag.set_active(false);
    EXPECT_FALSE(source.is_playing());
    // This third call must leave no record, so the count below stays at the two plays made while
    // active.
    source.play();  // a source switched off does not play
    EXPECT_EQ(audio.played().size(), 2u);
    EXPECT_TRUE(audio.played()[0].loop);
}

TEST_F(Sounds, PlayOnStartPlaysOnTheFirstTick) {
    Object& clock = h.engine().create_persistent("clock");
    clock.add<AudioSource>("sounds/tick", true, true);
    EXPECT_TRUE(audio.played().empty());
    h.tick();
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_EQ(audio.played()[0].source, "clock");
    // The play carries the number of the tick it ran in, which is still the current count once
    // tick() returns.
    EXPECT_EQ(audio.played()[0].tick, h.engine().time().tick_count());
}

TEST_F(Sounds, SilencedSoundsStillPlayAndAreRecordedAsNotAudible) {
    audio.set_master_volume(0.0f);  // the game's sound switch, off
    source.play();
    EXPECT_TRUE(source.is_playing());
    // Volume is restored before muting, so the mute alone has to silence the second play.
    // Audibility is stored with each play, and later changes leave the earlier records as they
    // were.
    audio.set_master_volume(1.0f);
    audio.set_muted(true);  // --mute
    source.play();
    audio.set_muted(false);
    source.play();
    ASSERT_EQ(audio.played().size(), 3u);
    EXPECT_FALSE(audio.played()[0].audible);
    EXPECT_FALSE(audio.played()[1].audible);
    EXPECT_TRUE(audio.played()[2].audible);
}

TEST_F(Sounds, SoundRunsOnTheRealClockWhateverTheTimeScale) {
    h.engine().time().set_time_scale(0.0f);
    source.play();
    // With scaled time at a standstill, only real time can end the half-second clip: still playing
    // at 0.45 s, over at 0.55 s.
    h.seconds(0.45f);
    EXPECT_TRUE(source.is_playing());
    h.seconds(0.1f);
    EXPECT_FALSE(source.is_playing());
}

TEST_F(Sounds, AMissingClipIsOneLogLineAndLastsASecond) {
    Object& o = h.engine().create_persistent("Soapsound");
    AudioSource& soap = o.add<AudioSource>("sounds/soap");
    soap.play();
    h.seconds(0.9f);
    EXPECT_TRUE(soap.is_playing());
    // Played again before the assumed second is up, which starts that second afresh. Both plays
    // are recorded, yet the missing file is logged once.
    soap.play();
    h.seconds(1.05f);
    EXPECT_FALSE(soap.is_playing());
    EXPECT_EQ(audio.play_count("sounds/soap"), 2);
    // rfind with position 0 can match only at the start of the line, so this counts lines by
    // prefix.
    const auto lines = std::count_if(
        h.log_lines().begin(), h.log_lines().end(),
        [](const std::string& l) { return l.rfind("sound \"sounds/soap\" not found", 0) == 0; });
    EXPECT_EQ(lines, 1);
}

TEST_F(Sounds, ASourceWithoutAClipIsAContentError) {
    h.expect_content_error("sound on \"Empty\" has no clip");
    Object& o = h.engine().create_persistent("Empty");
    o.add<AudioSource>().play();
    EXPECT_EQ(h.engine().log().content_errors(), 1);
    EXPECT_TRUE(audio.played().empty());
}

TEST(SoundsWithoutService, SourcesAreSilent) {
    Engine e;
    Object& o = e.create_persistent("DragSound");
    AudioSource& s = o.add<AudioSource>("sounds/drag");
    s.play();
    EXPECT_FALSE(s.is_playing());
    s.stop();
}

TEST(WavSeconds, ReadsTheLengthFromTheHeader) {
    testing::TempDir dir;
    struct Case {
        float seconds;
        int rate;
        bool extra_chunk;
    };
    // The second case puts an odd-length chunk and its pad byte before the data, so the reader has
    // to step over both. The third has no samples: a length of zero is still a value, not a
    // failure.
    const Case cases[] = {{0.25f, 22050, false}, {1.5f, 44100, true}, {0.0f, 8000, false}};
    for (const Case& c : cases) {
        const auto file = dir.path() / "clip.wav";
        testing::write_wav(file, c.seconds, c.rate, c.extra_chunk);
        const auto s = wav_seconds(file.string());
        ASSERT_TRUE(s.has_value()) << c.seconds;
        // The writer rounds to whole samples: 0.25 s at 22050 Hz is 5512.5, written as 5513, or
        // about 0.250023 s. Hence a tolerance instead of equality.
        EXPECT_NEAR(*s, c.seconds, 1e-4f);
    }
    EXPECT_FALSE(wav_seconds((dir.path() / "missing.wav").string()));
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read back.
    std::ofstream(dir.path() / "text.wav") << "not a sound at all, only words";
    EXPECT_FALSE(wav_seconds((dir.path() / "text.wav").string()));
}

}  // namespace
}  // namespace nestling
