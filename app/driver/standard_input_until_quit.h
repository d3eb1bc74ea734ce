#pragma once
// The driver's standard input as a stream that ends when a quit signal comes, even
// while it waits for the next line (the signal may reach any thread, so waiting in a
// plain read would not notice it).

#include <array>
#include <streambuf>

namespace app {

class StandardInputUntilQuit : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::array<char, 4096> buffer_{};
};

}  // namespace app
