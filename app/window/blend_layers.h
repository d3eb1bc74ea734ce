#pragma once
// Pixels blended with solid colours one after the other, the way SDL's blended fill
// blends each: every byte becomes scaled(255 - alpha, byte) + its premultiplied colour,
// the scaling a product of two bytes divided by 255, rounding down. The pixels go
// through every layer while their bytes sit in 16-bit lanes, so a stack of dims and
// panels over the same pixels reads and writes them once.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <span>

namespace app {

// One colour's blend, byte by byte over four pixels (the pattern repeats every pixel):
// each byte becomes (byte * scale) / 65536 + add.
struct BlendLayer {
  std::array<Uint16, 16> scale{};
  std::array<Uint16, 16> add{};
};

// The layer's scale for a byte kept at `keep` / 255 (0 to 254): the quotient rounded up,
// in 16 bits. byte * keep / 255 never has a fraction above 254/255, and the scale's
// rounding adds less than 255/65536 to it for any byte, so the high half of the product
// rounds down exactly as the division does.
Uint16 ScaleFor(unsigned keep);

// `bytes` bytes (whole pixels) from `first` on, on each of `rows` rows `pitch` apart.
struct PixelRows {
  Uint8* first;
  std::ptrdiff_t pitch;
  std::size_t bytes;
  int rows;
};

// Blends the pixels with each of `layers` in order.
void BlendRows(const PixelRows& pixels, std::span<const BlendLayer* const> layers);

// Sets the pixels to those of `pattern` (four pixels, the same one or a repeating four),
// over and over.
void RepeatRows(const PixelRows& pixels, const std::array<Uint8, 16>& pattern);

}  // namespace app
