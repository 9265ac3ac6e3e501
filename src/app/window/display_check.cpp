/*
 * Returns a one-line start-up hint when the program would run on X11 with no DISPLAY, and empty
 * text otherwise.
 */
#include "app/window/display_check.h"

#include <cstdlib>
#include <string_view>

namespace quorvane {

std::string MissingDisplayMessage()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // An unset QT_QPA_PLATFORM reads as empty, so it goes on to the X11 check, as does any name
    // starting with "xcb".
    const std::string_view chosen = platform ? platform : "";
    // Headless platforms and explicit non-X11 choices need no display.
    if (!chosen.empty() && !chosen.starts_with("xcb"))
        return {};
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    if (display && *display)
        return {};
    return "quorvane: no display found (DISPLAY is not set); start it from a desktop session, "
           "or headless with: xvfb-run -a ./run";
}

}  // namespace quorvane
