/*
 * Returns a string literal, so callers must not free it.
 */
#include "game/GameVersion.h"

namespace bw {
const char* GameVersion() { return "0.1.0"; }
}
