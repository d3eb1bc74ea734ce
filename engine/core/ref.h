#pragma once
// Ref<T>: a reference to a scene object or component that reads as empty once the
// engine has destroyed its target (at the end of the frame of the Destroy call).
//
// The target is kept as a plain pointer beside a weak reference to its owner: asking
// whether the owner is gone is one load, where locking the weak reference would be
// two atomic read-modify-writes on every dereference of the frame's hot paths.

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
    if (target) {
      owner_ = target->weak_from_this();
      target_ = target;
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return owner_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !owner_.expired(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  // Objects and components derive from enable_shared_from_this of their own base, so
  // the weak reference is of that base; only its expiry is ever asked.
  std::weak_ptr<const void> owner_;
  T* target_ = nullptr;
};

}  // namespace engine
