#pragma once
// Helpers for tests that talk to murkle-services on 127.0.0.1: a server on a free
// port, a world stepped until a reply has been handled, a throw-away certificate.

#include "engine/core/world.h"
#include "services/services_server.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace loopback {

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string ShippedDocument() { return ReadText(MURKLE_SHIPPED_DOCUMENT); }

inline std::unique_ptr<services::ServicesServer> StartServer(std::string document,
                                                             std::optional<services::TlsFiles> tls = std::nullopt) {
  auto server = std::make_unique<services::ServicesServer>(std::move(document), std::move(tls));
  std::string error;
  if (!server->Start(0, error)) throw std::runtime_error("murkle-services did not start: " + error);
  return server;
}

// Frames without game time until `done` holds; false if it still does not after
// `realSeconds` of waiting (a bound against a hung test, not a speed check).
inline bool StepUntil(engine::World& world, const std::function<bool()>& done, double realSeconds = 15) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    world.Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A self-signed certificate for 127.0.0.1, made with openssl in `folder`.
inline services::TlsFiles MakeCertificate(const std::filesystem::path& folder) {
  const services::TlsFiles files{(folder / "cert.pem").string(), (folder / "key.pem").string()};
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
      " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
      files.privateKeyFile + "' -out '" + files.certificateFile + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
  return files;
}

}  // namespace loopback
