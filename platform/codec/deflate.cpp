#include "platform/codec/deflate.h"

#include <zlib.h>

namespace platform {

namespace {

const Bytef* Data(std::string_view bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

}  // namespace

std::string Deflate(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string compressed(size, '\0');
  // Cannot fail: the buffer is as large as zlib asks and the level is valid.
  compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, Data(bytes), static_cast<uLong>(bytes.size()),
            Z_BEST_COMPRESSION);
  compressed.resize(size);
  return compressed;
}

std::optional<std::string> Inflate(std::string_view compressed, std::size_t maxBytes) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(Data(compressed));
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char chunk[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(chunk, sizeof chunk - stream.avail_out);
    if (out.size() > maxBytes) status = Z_BUF_ERROR;
    // No progress with input left means the stream is cut short.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
  }
  // Bytes after the end of the stream are as wrong as a stream cut short.
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

std::uint32_t Crc32(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32(0L, Data(bytes), static_cast<uInt>(bytes.size())));
}

}  // namespace platform
