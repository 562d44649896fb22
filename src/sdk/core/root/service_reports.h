#pragma once

namespace vantorel::sdk {

struct Managers;

// From now on, turns the events of the consent, attribution, remote-configuration, native-ad and help-desk
// managers into analytics events, user properties and log lines.
void ReportServiceEvents(const Managers& managers);

}  // namespace vantorel::sdk
