// Feeds arbitrary bytes to the two readers of the device-reporting replies: the address
// they give is always a piece of the reply, never more.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "game/remote/api_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  for (const std::size_t dropAtEnd : {std::size_t{1}, std::size_t{2}}) {
    if (const auto address = QUORIN::ZQ::AddressFromReply(reply, dropAtEnd)) {
      Require(address->size() + dropAtEnd + 2 <= reply.size());
      Require(reply.find(*address) != std::string::npos);
    }
  }
  return 0;
}
