// murkle-arena: the game window, or the headless driver with --drive.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/data_folder_claim.h"
#include "app/driver/driver.h"
#include "app/driver/game_commands.h"
#include "app/driver/screenshot_command.h"
#include "app/driver/standard_input_until_quit.h"
#include "app/game_session.h"
#include "app/quit_signals.h"
#include "app/save_transfer.h"
#include "app/window/text_cache.h"
#include "app/window/window_app.h"
#include "engine/base/application.h"
#include "engine/storage/data_folder.h"

namespace {

// Runs the driver on the script file, or on standard input without one. Returns 2 for an
// unreadable script, 3 when the data folder claim is refused, otherwise the driver's own result.
int RunDriver(const app::AppOptions& options) {
  std::ifstream script;
  if (options.script) {
    // Opened before the folder is claimed, so a wrong path ends the run without a claim being
    // made.
    script.open(*options.script);
    if (!script) {
      std::cerr << "murkle-arena: cannot read script " << options.script->string() << "\n";
      return 2;
    }
  }
  const app::DataFolderClaim claim = app::ClaimDataFolder(options, std::cerr);
  if (claim.refused) return 3;
  // The factory keeps a reference to the options, so they must outlive the driver; main's parsed
  // options do. Being declared after the claim, the driver is also destroyed before it.
  app::Driver driver([&options] { return std::make_unique<app::GameSession>(options); }, std::cout);
  app::RegisterGameCommands(driver);
  app::RegisterScreenshotCommand(driver, app::FindFontFile(options.fontFile));
  if (options.script) return driver.Run(script);
  // Declared before the stream that points at it, so it is destroyed after that stream.
  app::StandardInputUntilQuit standardInput;
  std::istream input(&standardInput);
  return driver.Run(input);
}

int RunSaveTransfer(const app::AppOptions& options) {
  engine::Application::Describe({app::kAppName, options.windowWidth, options.windowHeight});
  // A running game would overwrite an import with its quit save.
  const app::DataFolderClaim claim = app::ClaimDataFolder(options, std::cerr);
  if (claim.refused) return 3;
  const std::filesystem::path folder = app::GameSession::DataFolderOf(options);
  // Export is tested first: with both options set, only the export would run.
  const app::TransferResult result = options.exportSave ? app::ExportSaveFromFolder(folder, *options.exportSave)
                                                        : app::ImportSaveIntoFolder(folder, *options.importSave);
  (result.done ? std::cout : std::cerr) << "murkle-arena: " << result.message << "\n";
  return result.done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const app::ParsedOptions parsed = app::ParseOptions(arguments);
  // Errors come before help, so a bad option next to the help option still prints the errors and
  // returns 2.
  if (!parsed.errors.empty()) {
    for (const auto& error : parsed.errors) std::cerr << "murkle-arena: " << error << "\n";
    std::cerr << "Try 'murkle-arena --help'.\n";
    return 2;
  }
  if (parsed.options.showHelp) {
    std::cout << app::HelpText();
    return 0;
  }
  // A transfer returns before the quit signals are caught; only the driver, screenshot and window
  // runs have them caught.
  if (parsed.options.exportSave || parsed.options.importSave) return RunSaveTransfer(parsed.options);
  app::CatchQuitSignals();
  // The driver takes precedence when a screenshot is requested too.
  if (parsed.options.drive) return RunDriver(parsed.options);
  if (parsed.options.screenshot) return app::RunScreenshot(parsed.options);
  return app::RunWindow(parsed.options);
}
