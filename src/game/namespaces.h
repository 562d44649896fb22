// Short names, inside the game, for the libraries that it stands on.
#pragma once

namespace vantorel {
namespace engine {}
namespace sdk {}
namespace widgets {}
}  // namespace vantorel

namespace voravelle {
namespace engine = vantorel::engine;
namespace sdk = vantorel::sdk;
namespace widgets = vantorel::widgets;
}  // namespace voravelle
