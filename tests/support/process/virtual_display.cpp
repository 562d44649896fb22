/*
 * Runs Xvfb as a child process, and works its windows with xdotool and, for closing, with an event
 * sent through Xlib. The display lasts as long as the _server member.
 */
#include "support/process/virtual_display.h"

#include <stdexcept>

#include <X11/Xlib.h>

#include "engine/core/strings.h"

namespace vantorel::test {

// The server picks a free number, and prints it once it is ready.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}) {
  // The newline shows that the number is complete: "99\n" becomes ":99". A server that ends early
  // stops the wait at once.
  const bool settled =
      Eventually([this] { return _server.Output().ends_with('\n') || !_server.IsRunning(); });
  if (!settled || !_server.IsRunning()) throw std::runtime_error("Xvfb did not start: " + _server.Errors());
  _name = ":" + std::string(engine::Trim(_server.Output()));
}

ChildProcess::Setup VirtualDisplay::ClientSetup() const {
  // The empty values remove these variables, so the client cannot inherit a choice of Wayland or
  // of another SDL driver.
  return {.environment = {{"DISPLAY", _name}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}};
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
  // The title becomes part of a regular expression, and Do splits at spaces, so it should have
  // neither spaces nor special characters.
  return Do("search --sync --onlyvisible --limit 1 --name ^" + title + "$");
}

std::string VirtualDisplay::Do(const std::string& words) const {
  ChildProcess tool(engine::Split("xdotool " + words, ' '), ClientSetup());
  if (tool.Wait() != 0) throw std::runtime_error("xdotool " + words + " failed: " + tool.Errors());
  return std::string(engine::Trim(tool.Output()));
}

void VirtualDisplay::AskToClose(const std::string& window) const {
  Display* display = XOpenDisplay(_name.c_str());
  if (!display) throw std::runtime_error("The display " + _name + " cannot be opened.");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With an empty event mask, X delivers the event to the client that created the window.
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  // Closing also flushes the queued event to the server.
  XCloseDisplay(display);
}

}  // namespace vantorel::test
