// The look of the SDK's own panels and of its dummy ads.
#pragma once

#include <string>

namespace vantorel::sdk {

struct Settings;

// Gives the settings each template that they do not have yet. The consent panel greets the player in the
// name of `productName`.
void AddPanelTemplates(Settings& settings, const std::string& productName);

}  // namespace vantorel::sdk
