// Compression for save codes in the page: the zlib format through pako, which the
// page loads beside the game (emscripten's own zlib port is not in Debian's offline
// cache). The same streams as zlib on the desktop, so codes move between the two.

#include "platform/codec/deflate.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// Returns malloc'd bytes (their count in *length), or null when pako refuses: not a
// whole stream, or more than `maxBytes` out (stopped while inflating).
// clang-format off
EM_JS(unsigned char*, PakoRun, (int inflating, const unsigned char* data, int size, double maxBytes, int* length), {
  const input = HEAPU8.slice(data, data + size);
  let output;
  try {
    if (inflating) {
      const chunks = [];
      let total = 0;
      const inflator = new pako.Inflate({ chunkSize: 16384 });
      inflator.onData = (chunk) => {
        total += chunk.length;
        if (total > maxBytes) throw new Error('too large');
        chunks.push(chunk);
      };
      inflator.push(input, true);
      if (inflator.err || !inflator.ended) return 0;
      output = new Uint8Array(total);
      let at = 0;
      for (const chunk of chunks) { output.set(chunk, at); at += chunk.length; }
    } else {
      output = pako.deflate(input, { level: 9 });
    }
  } catch (e) {
    return 0;
  }
  const out = _malloc(Math.max(output.length, 1));
  HEAPU8.set(output, out);
  HEAP32[length >> 2] = output.length;
  return out;
});
// clang-format on

struct Freed {
  void operator()(unsigned char* bytes) const { std::free(bytes); }
};

std::optional<std::string> Run(bool inflating, std::string_view bytes, std::size_t maxBytes) {
  int length = 0;
  const std::unique_ptr<unsigned char, Freed> out(
      PakoRun(inflating, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
              static_cast<double>(maxBytes), &length));
  if (!out) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(out.get()), static_cast<std::size_t>(length));
}

}  // namespace

std::string Deflate(std::string_view bytes) { return Run(false, bytes, 0).value_or(std::string()); }

std::optional<std::string> Inflate(std::string_view compressed, std::size_t maxBytes) {
  return Run(true, compressed, maxBytes);
}

// The CRC-32 of zlib (the IEEE polynomial, reflected).
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace platform
