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

// Up to kMostAtOnce layers go through the pixels in one pass, their patterns held in
// registers; more take further passes.
constexpr std::size_t kMostAtOnce = 4;

// In 16-bit lanes; every layer's result is a byte again.
inline __m128i BlendLanes(__m128i value, __m128i scale, __m128i add) {
  return _mm_add_epi16(_mm_mulhi_epu16(value, scale), add);
}

// Sixteen bytes at a time (SSE2, which every x86-64 has) from byte `from` of each row,
// as many as fit; the bytes of each row it reached.
template <std::size_t Layers>
std::size_t BlendBy16(const PixelRows& pixels, std::size_t from, std::span<const BlendLayer* const> layers) {
  // Eight lanes are two pixels: the pattern's first half serves both halves of sixteen bytes.
  __m128i scale[Layers], add[Layers];
  for (std::size_t l = 0; l < Layers; ++l) {
    scale[l] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layers[l]->scale.data()));
    add[l] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(layers[l]->add.data()));
  }
  const __m128i zero = _mm_setzero_si128();
  const std::size_t end = from + (pixels.bytes - from) / 16 * 16;
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch;
    for (std::size_t i = from; i < end; i += 16) {
      const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      __m128i low = _mm_unpacklo_epi8(packed, zero);
      __m128i high = _mm_unpackhi_epi8(packed, zero);
      for (std::size_t l = 0; l < Layers; ++l) {
        low = BlendLanes(low, scale[l], add[l]);
        high = BlendLanes(high, scale[l], add[l]);
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes + i), _mm_packus_epi16(low, high));
    }
  }
  return end;
}

__attribute__((target("avx2"))) inline __m256i BlendLanes256(__m256i value, __m256i scale, __m256i add) {
  return _mm256_add_epi16(_mm256_mulhi_epu16(value, scale), add);
}

// Thirty-two bytes at a time where the processor has AVX2, as many as fit in each row;
// the bytes of each row it reached.
template <std::size_t Layers>
__attribute__((target("avx2"))) std::size_t BlendBy32(const PixelRows& pixels,
                                                      std::span<const BlendLayer* const> layers) {
  // Sixteen bytes widen to sixteen lanes: four pixels, the whole pattern.
  __m256i scale[Layers], add[Layers];
  for (std::size_t l = 0; l < Layers; ++l) {
    scale[l] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layers[l]->scale.data()));
    add[l] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(layers[l]->add.data()));
  }
  const std::size_t end = pixels.bytes / 32 * 32;
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch;
    for (std::size_t i = 0; i < end; i += 32) {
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
  }
  return end;
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The pattern stored thirty-two bytes at a time, as many as fit in each row; the bytes
// of each row it reached.
__attribute__((target("avx2"))) std::size_t RepeatBy32(const PixelRows& pixels, const std::array<Uint8, 16>& pattern) {
  const __m256i twice = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern.data())));
  const std::size_t end = pixels.bytes / 32 * 32;
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch;
    for (std::size_t i = 0; i < end; i += 32) _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + i), twice);
  }
  return end;
}

template <std::size_t Layers>
void BlendVectors(const PixelRows& pixels, std::span<const BlendLayer* const> layers) {
  std::size_t done = HasAvx2() ? BlendBy32<Layers>(pixels, layers) : 0;
  done = BlendBy16<Layers>(pixels, done, layers);
  if (done == pixels.bytes) return;
  // The last few pixels of each row through a copy of sixteen bytes, whose spare bytes
  // are dropped.
  const std::size_t left = pixels.bytes - done;
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch + done;
    std::array<Uint8, 16> tail{};
    std::memcpy(tail.data(), bytes, left);
    BlendBy16<Layers>({tail.data(), 0, tail.size(), 1}, 0, layers);
    std::memcpy(bytes, tail.data(), left);
  }
}

// With the first `layers.size()` (at most kMostAtOnce) layers.
void BlendVectorsWith(const PixelRows& pixels, std::span<const BlendLayer* const> layers) {
  switch (layers.size()) {
    case 1:
      return BlendVectors<1>(pixels, layers);
    case 2:
      return BlendVectors<2>(pixels, layers);
    case 3:
      return BlendVectors<3>(pixels, layers);
    default:
      return BlendVectors<kMostAtOnce>(pixels, layers);
  }
}

#else

// Byte by byte, where there is no vector code of ours.
void BlendBytes(const PixelRows& pixels, std::span<const BlendLayer* const> layers) {
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch;
    for (std::size_t i = 0; i < pixels.bytes; ++i) {
      const std::size_t lane = i % 4;
      unsigned value = bytes[i];
      for (const BlendLayer* layer : layers) value = (value * layer->scale[lane] >> 16) + layer->add[lane];
      bytes[i] = static_cast<Uint8>(value);
    }
  }
}

#endif

}  // namespace

Uint16 ScaleFor(unsigned keep) { return static_cast<Uint16>((keep * 65536 + 254) / 255); }

void RepeatRows(const PixelRows& pixels, const std::array<Uint8, 16>& pattern) {
  std::size_t from = 0;
#ifdef MURKLE_BLEND_X86
  if (HasAvx2()) from = RepeatBy32(pixels, pattern);
#endif
  for (int row = 0; row < pixels.rows; ++row) {
    Uint8* const bytes = pixels.first + row * pixels.pitch;
    // Copies of a fixed size, which the compiler writes as plain stores.
    std::size_t i = from;
    for (; i + pattern.size() <= pixels.bytes; i += pattern.size()) {
      std::memcpy(bytes + i, pattern.data(), pattern.size());
    }
    for (; i < pixels.bytes; i += 4) std::memcpy(bytes + i, pattern.data(), 4);
  }
}

void BlendRows(const PixelRows& pixels, std::span<const BlendLayer* const> layers) {
#ifdef MURKLE_BLEND_X86
  while (!layers.empty()) {
    const auto pass = layers.first(std::min(layers.size(), kMostAtOnce));
    BlendVectorsWith(pixels, pass);
    layers = layers.subspan(pass.size());
  }
#else
  BlendBytes(pixels, layers);
#endif
}

}  // namespace app
