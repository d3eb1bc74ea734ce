/*
 * Adds a command that paints the world as it stands, without stepping a frame, and writes the
 * picture to a file.
 */
#include "app/driver/screenshot_command.h"

#include <optional>
#include <string>

#include "app/driver/driver.h"
#include "app/window/offscreen_render.h"
#include "app/window/png_writer.h"

namespace app {

void RegisterScreenshotCommand(Driver& driver, std::filesystem::path fontFile) {
  // `fontFile` is captured by value because the handler outlives this call.
  driver.AddCommand("screenshot", "screenshot FILE", [&driver, fontFile](const Driver::Arguments& args) {
    ExpectArgumentCount(args, 1);
    std::string error;
    const std::optional<RgbaImage> image = RenderOffscreen(driver.world(), fontFile, &error);
    // The missing image is tested first, so it is never dereferenced.
    if (!image || !WritePng(args[0], *image, &error)) throw CommandError(error);
    return Json{{"screenshot", args[0]}, {"width", image->width}, {"height", image->height}};
  });
}

}  // namespace app
