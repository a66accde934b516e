// The game's version string, shown in logs and by --version.
#pragma once

namespace bw {
const char* GameVersion();
}
