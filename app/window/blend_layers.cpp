#include "app/window/blend_layers.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MURKLE_BLEND_X86 1
#endif

namespace app {

namespace {

#ifdef MURKLE_BLEND_X86

// In 16-bit lanes; every layer's result is a byte again.
inline __m128i BlendLanes(__m128i value, __m128i scale, __m128i add) {
  return _mm_add_epi16(_mm_mulhi_epu16(value, scale), add);
}

// Up to kMostAtOnce layers go through the bytes in one pass, their patterns held in
// registers; more take further passes.
constexpr std::size_t kMostAtOnce = 4;

// Sixteen bytes at a time (SSE2, which every x86-64 has), with `Layers` layers.
template <std::size_t Layers>
std::size_t BlendBy16(Uint8* bytes, std::size_t count, std::span<const BlendLayer* const> layers) {
  // Eight lanes are two pixels: the pattern's first half serves both halves of sixteen bytes.
  __m128i scale[Layers], add[Layers];
  for (std::size_t l = 0; l < Layers; ++l) {
    scale[l] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layers[l]->scale.data()));
    add[l] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layers[l]->add.data()));
  }
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    __m128i low = _mm_unpacklo_epi8(packed, zero);
    __m128i high = _mm_unpackhi_epi8(packed, zero);
    for (std::size_t l = 0; l < Layers; ++l) {
      low = BlendLanes(low, scale[l], add[l]);
      high = BlendLanes(high, scale[l], add[l]);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(low, high));
  }
  return i;
}

__attribute__((target("avx2"))) inline __m256i BlendLanes256(__m256i value, __m256i scale, __m256i add) {
  return _mm256_add_epi16(_mm256_mulhi_epu16(value, scale), add);
}

// Thirty-two bytes at a time where the processor has AVX2.
template <std::size_t Layers>
__attribute__((target("avx2"))) std::size_t BlendBy32(Uint8* bytes, std::size_t count,
                                                      std::span<const BlendLayer* const> layers) {
  // Sixteen bytes widen to sixteen lanes: four pixels, the whole pattern.
  __m256i scale[Layers], add[Layers];
  for (std::size_t l = 0; l < Layers; ++l) {
    scale[l] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layers[l]->scale.data()));
    add[l] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layers[l]->add.data()));
  }
  std::size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    __m256i low = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
    __m256i high = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 16)));
    for (std::size_t l = 0; l < Layers; ++l) {
      low = BlendLanes256(low, scale[l], add[l]);
      high = BlendLanes256(high, scale[l], add[l]);
    }
    // The pack works within 128-bit halves: put the four quarters back in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + i), packed);
  }
  return i;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

template <std::size_t Layers>
void BlendVectors(Uint8* bytes, std::size_t count, std::span<const BlendLayer* const> layers) {
  std::size_t done = HasAvx2() ? BlendBy32<Layers>(bytes, count, layers) : 0;
  done += BlendBy16<Layers>(bytes + done, count - done, layers);
  if (done == count) return;
  // The last few pixels through a copy of sixteen bytes, whose spare bytes are dropped.
  std::array<Uint8, 16> tail{};
  std::memcpy(tail.data(), bytes + done, count - done);
  BlendBy16<Layers>(tail.data(), tail.size(), layers);
  std::memcpy(bytes + done, tail.data(), count - done);
}

// With the first `layers.size()` (at most kMostAtOnce) layers.
void BlendVectorsWith(Uint8* bytes, std::size_t count, std::span<const BlendLayer* const> layers) {
  switch (layers.size()) {
    case 1:
      return BlendVectors<1>(bytes, count, layers);
    case 2:
      return BlendVectors<2>(bytes, count, layers);
    case 3:
      return BlendVectors<3>(bytes, count, layers);
    default:
      return BlendVectors<kMostAtOnce>(bytes, count, layers);
  }
}
#else

// Byte by byte, where there is no vector code of ours.
void BlendBytes(Uint8* bytes, std::size_t count, std::span<const BlendLayer* const> layers) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t lane = i % 4;
    unsigned value = bytes[i];
    for (const BlendLayer* layer : layers) value = (value * layer->scale[lane] >> 16) + layer->add[lane];
    bytes[i] = static_cast<Uint8>(value);
  }
}

#endif

}  // namespace

Uint16 ScaleFor(unsigned keep) { return static_cast<Uint16>((keep * 65536 + 254) / 255); }

void BlendRun(Uint8* bytes, std::size_t count, std::span<const BlendLayer* const> layers) {
#ifdef MURKLE_BLEND_X86
  while (!layers.empty()) {
    const auto pass = layers.first(std::min(layers.size(), kMostAtOnce));
    BlendVectorsWith(bytes, count, pass);
    layers = layers.subspan(pass.size());
  }
#else
  BlendBytes(bytes, count, layers);
#endif
}

}  // namespace app
