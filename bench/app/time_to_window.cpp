// time_to_window WIDTH HEIGHT COMMAND [ARGS...]: starts COMMAND and prints the
// milliseconds until a top-level window of WIDTH x HEIGHT becomes viewable on
// the X server of $DISPLAY, then ends the command. Exit 1 if none appears
// within 20 s. Watching the root window's map notices costs the measured
// program nothing (no polling).
#include "platform/process/spawn.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <xcb/xcb.h>

namespace {

// Asks the server for the window's geometry and waits for the reply; a failed request, such as one
// for a window already gone, gives a null reply and counts as no match.
bool HasSize(xcb_connection_t* c, xcb_window_t w, int width, int height)
{
    // xcb allocates the reply with malloc, so std::free releases it on every return.
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    return g && g->width == width && g->height == height;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: time_to_window WIDTH HEIGHT COMMAND [ARGS...]\n");
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // A null display name makes xcb_connect use $DISPLAY.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "time_to_window: no X server\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Substructure notices on the root report each map of a top-level window; they are selected
    // and flushed before the command starts, so even an early window is not missed.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    // The clock starts before Spawn, so the process start-up is part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    quorvane::SpawnRequest request;
    request.argv.assign(argv + 3, argv + argc);
    pid_t pid = 0;
    if (const int error = quorvane::Spawn(request, pid)) {
        std::fprintf(stderr, "time_to_window: cannot start %s: %s\n", argv[3], std::strerror(error));
        return 2;
    }
    int status = 1;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    const auto deadline = start + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_generic_event_t* e;
        while ((e = xcb_poll_for_event(c)) != nullptr) {
            // The top bit of response_type marks events sent by other clients; masking it keeps
            // those as well.
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                // Only the size is matched, not the process: any top-level window of WIDTH x
                // HEIGHT mapped within the 20 s ends the wait, e.g. 502 x 271 for the minimal
                // window.
                if (HasSize(c, m->window, width, height)) {
                    const auto ms =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                    std::printf("%.1f\n", ms);
                    status = 0;
                }
            }
            std::free(e);
            if (status == 0)
                break;
        }
        if (status == 0 || xcb_connection_has_error(c))
            break;
        // Waits at most 100 ms for the X socket, so the deadline is checked again even when no
        // events arrive.
        poll(&p, 1, 100);
    }
    // The command is terminated and reaped whether or not its window appeared.
    quorvane::SignalChild(pid, false, SIGTERM);
    quorvane::WaitFor(pid);
    xcb_disconnect(c);
    if (status != 0)
        std::fprintf(stderr, "time_to_window: no %dx%d window within 20 s\n", width, height);
    return status;
}
