#pragma once
// Sends standard error to /dev/null while it lives. The system libraries SDL probes
// for a display or a sound device print lines of their own when they find none; the
// game says in one line of its own what matters. Nothing of ours is written meanwhile.

namespace app {

class StandardErrorSilenced {
 public:
  StandardErrorSilenced();
  ~StandardErrorSilenced();
  StandardErrorSilenced(const StandardErrorSilenced&) = delete;
  StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

 private:
  int saved_ = -1;  // the real standard error
};

}  // namespace app
