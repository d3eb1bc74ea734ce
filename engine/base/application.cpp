/*
 * Keeps one program-wide record, built with its defaults on first use, which Describe replaces and
 * info() returns by reference.
 */
#include "engine/base/application.h"

#include <utility>

namespace engine {

namespace {

ApplicationInfo& Described() {
  static ApplicationInfo info;
  return info;
}

}  // namespace

void Application::Describe(ApplicationInfo info) { Described() = std::move(info); }

const ApplicationInfo& Application::info() { return Described(); }

}  // namespace engine
