#pragma once
// Ref<T>: a reference to a scene object or component that reads as empty once the
// engine has destroyed its target (at the end of the frame of the Destroy call).

#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must be a GameObject or a Component (both are owned by shared pointers).
  Ref(T* target) {
    if (target) weak_ = std::shared_ptr<T>(target->shared_from_this(), target);
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return weak_.lock().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !weak_.expired(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  std::weak_ptr<T> weak_;
};

}  // namespace engine
