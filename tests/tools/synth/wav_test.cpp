/*
 * Writes small clips to the test temp directory and reads them back, checking rate, sample values
 * and refusal of unsuitable files. The refused ones are a patched header, plain text and a path
 * that was never written.
 */
#include "wav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace nestling::synth {
namespace {

std::string scratch(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

TEST(Wav, WhatIsWrittenReadsBackAtItsRate) {
    const std::string file = scratch("wav_round_trip.wav");
    ASSERT_TRUE(write_wav(file, {0.0f, 0.5f, -0.5f, 1.5f}));
    const auto wav = read_wav(file);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->sample_rate, kSampleRate);
    ASSERT_EQ(wav->samples.size(), 4u);
    // One 16-bit step is about 0.00003, so the tolerance leaves room for rounding.
    EXPECT_NEAR(wav->samples[1], 0.5f, 1e-4f);
    EXPECT_NEAR(wav->samples[2], -0.5f, 1e-4f);
    EXPECT_NEAR(wav->samples[3], 1.0f, 1e-4f);  // clipped when written
}

TEST(Wav, AFileThatIsNotSixteenBitMonoPcmReadsAsNothing) {
    const std::string file = scratch("wav_not_pcm.wav");
    ASSERT_TRUE(write_wav(file, {0.1f, 0.2f}));
    std::fstream patch(file, std::ios::in | std::ios::out | std::ios::binary);
    patch.seekp(22);  // the channel count
    patch.put(2);
    // Closing flushes the patched byte to disk before read_wav opens the file.
    patch.close();
    EXPECT_FALSE(read_wav(file));
    std::ofstream(scratch("wav_text.wav")) << "RIFF, but not really";
    EXPECT_FALSE(read_wav(scratch("wav_text.wav")));
    EXPECT_FALSE(read_wav(scratch("wav_nowhere.wav")));
}

}  // namespace
}  // namespace nestling::synth
