/*
 * Loads each music clip through the world's clip service, decodes the file behind it and checks
 * the raw samples for length, loudness and a smooth loop point. ReadWave walks the file's chunks,
 * using Little for their numbers, and hands back a rate with the samples. A file of another format
 * comes back with rate 0, and the test stops on that before it divides by the rate.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/audio_clips.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"

namespace {

// The 16-bit mono samples and the rate of a WAV file; empty when it is not one.
struct Samples {
  int rate = 0;
  std::vector<std::int16_t> values;
};

// Builds the value from the last byte down, so the first byte ends up lowest: 44 AC 00 00 in hex
// gives 0xAC44, which is 44100. The cast to unsigned char keeps bytes above 127 from turning
// negative.
std::uint32_t Little(const char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

Samples ReadWave(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Samples samples;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return samples;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = Little(bytes.data() + at + 4, 4);
    const char* body = bytes.data() + at + 8;
    // A chunk that claims more bytes than remain ends the walk, and whatever was read before it is
    // kept.
    if (at + 8 + size > bytes.size()) break;
    if (id == "fmt ") {
      if (Little(body + 2, 2) != 1 || Little(body + 14, 2) != 16) return {};  // mono 16-bit only
      samples.rate = static_cast<int>(Little(body + 4, 4));
    } else if (id == "data") {
      samples.values.resize(size / 2);
      std::memcpy(samples.values.data(), body, samples.values.size() * 2);
    }
    // Chunks start at even offsets and the padding byte is not counted in the size: a 5-byte body
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return samples;
}

class MusicLoop : public ::testing::TestWithParam<const char*> {};

// Each music loop is heard (no silent stand-in), lasts as long as the clip the game
// schedules, and starts and ends near zero so the loop point does not click.
TEST_P(MusicLoop, IsAudibleAndLoopsWithoutAClick) {
  engine::World world;
  world.log().SetEcho(false);
  content::RegisterAudioClips(world);
  const auto clip = world.Service<engine::AudioClips>().Load(GetParam());
  ASSERT_NE(clip, nullptr);
  const Samples samples = ReadWave(clip->file.string());
  ASSERT_GT(samples.rate, 0) << clip->file;
  ASSERT_FALSE(samples.values.empty());
  EXPECT_NEAR(static_cast<float>(samples.values.size()) / static_cast<float>(samples.rate), clip->length, 0.01f);

  int peak = 0;
  for (const std::int16_t v : samples.values) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 8000) << "audible";
  const int first = samples.values.front();
  const int last = samples.values.back();
  EXPECT_LT(std::abs(first), 330) << "starts near zero";
  EXPECT_LT(std::abs(last), 330) << "ends near zero";
  // Two ends can each pass alone and still jump: 300 and -300 are 600 apart.
  EXPECT_LT(std::abs(last - first), 330) << "the loop point joins without a jump";
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicLoop,
                         ::testing::Values(content::kBattleMusicClip, content::kPlaygroundMusicClip,
                                           content::kHubMusicClip));

}  // namespace
