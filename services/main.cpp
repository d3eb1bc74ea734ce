// murkle-services: the game's configuration and device-reporting server on loopback,
// for playing and testing without the maker's servers.

#include "services/services_server.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>

namespace {

// The defaults quoted here are plain text. The values in force come from ConnectionLimits,
// ServiceLimits and the variables in main, so a change there needs the same change here (16384 is
// their 16 * 1024).
constexpr const char* kUsage = R"(Usage: murkle-services [options]

Serves the game's configuration document and the device-reporting endpoints on
127.0.0.1 until it is stopped (Ctrl-C or SIGTERM).

Options:
  --port N            port to listen on (default 0: any free port)
  --port-file FILE    write the port chosen to FILE once listening
  --document FILE     the configuration document (default: the one shipped in content/)
  --cert FILE --key FILE
                      serve HTTPS with this certificate and private key
Faults:
  --fail-next N       answer the next N requests with an error status
  --error-status CODE the error status used (default 500)
  --delay-ms MS       wait this long before every reply
  --broken-body       serve the document cut short
  --empty-games       serve the document with an empty game list
  --closed-port       choose a port but do not listen on it (connections are refused)
Limits (plain HTTP; HTTPS takes the timeouts and the body limit):
  --max-connections N     connections open at once; one more gets 503 (default 2048)
  --idle-timeout-ms MS    longest silence while a request arrives; then 408 (default 2000)
  --request-timeout-ms MS longest time for a whole request to arrive; then 408 (default 5000)
  --max-body-bytes N      largest request body, checked from its declared length; 413 (default 16384)
  --kept-devices N        posted devices kept, the most recent (default 1000)
The page:
  --page DIR          serve the built page in DIR at the root as well
  --help              show this text
)";

// The whole text must parse as an int of 0 or more. "80x" stops before the end and is refused, an
// empty or too large number makes from_chars report an error, and "-5" parses but fails the last
// test with -5 already stored, so `number` counts only when this returns true.
bool ReadNumber(const std::string& text, int& number) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, number);
  return ec == std::errc() && ptr == end && number >= 0;
}

// Binary mode keeps the bytes as they are on disk. An empty file succeeds with empty content; a
// file that cannot be opened gives false and leaves `content` alone.
bool ReadFile(const std::string& path, std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  content = text.str();
  return true;
}

// Written aside and renamed, so a reader never sees half a number.
bool WritePortFile(const std::string& path, int port) {
  // The same folder as the target keeps both names on one filesystem, which rename needs to swap
  // them in a single step.
  const std::string aside = path + ".tmp";
  {
    std::ofstream out(aside);
    out << port << "\n";
    if (!out) return false;
  }
  // The block above has ended, so the stream is flushed and closed before the file gets its final
  // name. An older file of that name is replaced.
  return std::rename(aside.c_str(), path.c_str()) == 0;
}

// Hands back the exit status, so main can report and leave in one statement: 2 for a failure,
// against 0 for --help and a normal stop.
int Fail(const std::string& message) {
  std::cerr << "murkle-services: " << message << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  int requestedPort = 0, failNext = 0, errorStatus = 500, delayMs = 0;
  std::string portFile, documentFile = MURKLE_SHIPPED_DOCUMENT, certFile, keyFile, pageFolder;
  bool brokenBody = false, emptyGames = false, closedPort = false;
  services::ServiceLimits limits;
  // ReadNumber fills ints, so the limits are copied out into ints first and written back after
  // parsing. An option that is not given puts its own default back.
  int maxConnections = limits.connections.maxConnections;
  int idleMs = static_cast<int>(limits.connections.idleTimeout.count());
  int requestMs = static_cast<int>(limits.connections.requestTimeout.count());
  int maxBody = static_cast<int>(limits.connections.maxBodyBytes);
  int keptDevices = static_cast<int>(limits.keptDevices);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    // Taking a value moves `i` on, so the loop does not read the value as an option: for "--port
    // 8080 --help", `i` goes from 0 to 1 here and the loop goes on at 2. `arg` still refers to the
    // option itself, so the message names the option and not its value.
    auto number = [&](int& into) {
      if (!hasValue || !ReadNumber(args[++i], into)) throw std::invalid_argument(arg + " takes a whole number");
    };
    auto text = [&](std::string& into) {
      if (!hasValue) throw std::invalid_argument(arg + " takes a value");
      into = args[++i];
    };
    try {
      // Acts as soon as it is reached: options after it are not looked at, while a bad one before
      // it has already ended the run.
      if (arg == "--help") {
        std::cout << kUsage;
        return 0;
      } else if (arg == "--port") {
        number(requestedPort);
      } else if (arg == "--port-file") {
        text(portFile);
      } else if (arg == "--document") {
        text(documentFile);
      } else if (arg == "--cert") {
        text(certFile);
      } else if (arg == "--key") {
        text(keyFile);
      } else if (arg == "--fail-next") {
        number(failNext);
      } else if (arg == "--error-status") {
        number(errorStatus);
      } else if (arg == "--delay-ms") {
        number(delayMs);
      } else if (arg == "--broken-body") {
        brokenBody = true;
      } else if (arg == "--empty-games") {
        emptyGames = true;
      } else if (arg == "--page") {
        text(pageFolder);
      } else if (arg == "--closed-port") {
        closedPort = true;
      } else if (arg == "--max-connections") {
        number(maxConnections);
      } else if (arg == "--idle-timeout-ms") {
        number(idleMs);
      } else if (arg == "--request-timeout-ms") {
        number(requestMs);
      } else if (arg == "--max-body-bytes") {
        number(maxBody);
      } else if (arg == "--kept-devices") {
        number(keptDevices);
      } else {
        return Fail("unknown option '" + arg + "' (try --help)");
      }
    } catch (const std::invalid_argument& e) {
      return Fail(e.what());
    }
  }
  // True when exactly one of the two is given. Neither means plain HTTP, both mean HTTPS.
  if (certFile.empty() != keyFile.empty()) return Fail("--cert and --key go together");
  if (errorStatus < 400 || errorStatus > 599) return Fail("--error-status takes a status from 400 to 599");
  // ReadNumber lets 0 through, so the lower bound is tested here.
  if (maxConnections < 1) return Fail("--max-connections takes 1 or more");
  limits.connections.maxConnections = maxConnections;
  limits.connections.idleTimeout = std::chrono::milliseconds(idleMs);
  limits.connections.requestTimeout = std::chrono::milliseconds(requestMs);
  limits.connections.maxBodyBytes = static_cast<std::size_t>(maxBody);
  limits.keptDevices = static_cast<std::size_t>(keptDevices);

  // Signals are taken synchronously so the server stops cleanly.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before the server starts its threads: they inherit this mask, so neither signal can
  // end the process through one of them. A signal that arrives during startup stays pending until
  // sigwait takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // Every waiting connection holds a descriptor: allow as many as the system lets us.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    // A process may raise its soft limit up to the hard one without privileges. If the call fails,
    // the old limit stays and the server runs with it.
    setrlimit(RLIMIT_NOFILE, &files);
  }

  std::string document;
  if (!ReadFile(documentFile, document)) return Fail("cannot read the document " + documentFile);

  std::unique_ptr<services::ServicesServer> server;
  int port = requestedPort;
  // Here `server` stays null and the system picks the port, whatever --port says. The port file is
  // still written and the process still waits for a signal, so a caller can handle both modes
  // alike.
  if (closedPort) {
    port = services::ClosedLoopbackPort();
    if (port <= 0) return Fail("no free loopback port");
    std::cout << "murkle-services: nothing listens on 127.0.0.1:" << port << std::endl;
  } else {
    std::optional<services::TlsFiles> tls;
    // An empty optional makes ServicesServer take the plain HTTP path through the connection gate.
    if (!certFile.empty()) tls = services::TlsFiles{certFile, keyFile};
    server = std::make_unique<services::ServicesServer>(document, tls, limits);
    // Set before Start, so the very first request already meets the faults.
    server->faults().failNext = failNext;
    server->faults().errorStatus = errorStatus;
    server->faults().delayMs = delayMs;
    server->faults().brokenBody = brokenBody;
    server->faults().emptyGameList = emptyGames;
    if (!pageFolder.empty() && !server->ServePage(pageFolder))
      return Fail("cannot serve the page folder " + pageFolder);
    std::string error;
    if (!server->Start(requestedPort, error)) return Fail(error);
    // With a requested port of 0 only the server knows the number it was given.
    port = server->port();
    std::cout << "murkle-services: listening on " << server->baseUrl() << std::endl;
  }
  // Written after Start has succeeded, so a caller that waits for the file finds the server
  // already listening. Leaving here on failure still stops the server, through its destructor.
  if (!portFile.empty() && !WritePortFile(portFile, port)) return Fail("cannot write " + portFile);
  int received = 0;
  // Blocks the main thread for the life of the server; requests are answered on other threads.
  sigwait(&signals, &received);
  if (server) server->Stop();
  return 0;
}
