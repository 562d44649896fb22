/*
 * Holds the one rasteriser of the process; installing another destroys the former, so a reference
 * from Current must not be kept across an Install.
 */
#include "engine/render/rasteriser.h"

#include <stdexcept>

namespace vantorel::engine {
namespace {

std::unique_ptr<Rasteriser> installed;

}  // namespace

void Rasteriser::Install(std::unique_ptr<Rasteriser> rasteriser) { installed = std::move(rasteriser); }

bool Rasteriser::IsInstalled() { return installed != nullptr; }

Rasteriser& Rasteriser::Current() {
  if (!installed) throw std::logic_error("Text and drawing need a rasteriser: call InstallSdlRasteriser.");
  return *installed;
}

}  // namespace vantorel::engine
