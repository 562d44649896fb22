/*
 * Keeps the living phones in the order they were made, so destroying the newest makes the one
 * before current.
 */
#include "sdk/core/device/phone.h"

#include <vector>

namespace vantorel::sdk {
namespace {

std::vector<Phone*> phones;

}  // namespace

Phone::Phone() { phones.push_back(this); }

Phone::~Phone() { std::erase(phones, this); }

Phone& Phone::Current() {
  if (phones.empty()) throw std::logic_error("There is no phone.");
  return *phones.back();
}

}  // namespace vantorel::sdk
