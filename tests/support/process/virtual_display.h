// An X server of the test's own (Xvfb, with no window manager), and a hand on its mouse and keyboard.
// Every operation throws when it fails.
#pragma once

#include <string>

#include "support/process/child_process.h"

namespace vantorel::test {

class VirtualDisplay {
 public:
  VirtualDisplay();

  // For DISPLAY.
  const std::string& Name() const { return _name; }
  // Has a program open its window here.
  ChildProcess::Setup ClientSetup() const;

  // Waits until a window of that title shows, and returns its id.
  std::string FindWindow(const std::string& title) const;
  // Runs xdotool with these words, such as "key F1", and returns what it prints.
  std::string Do(const std::string& words) const;
  // What a window manager does when the close button is clicked.
  void AskToClose(const std::string& window) const;

 private:
  ChildProcess _server;
  std::string _name;
};

}  // namespace vantorel::test
