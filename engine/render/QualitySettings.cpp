/*
 * Keeps a fixed table of quality levels and the index of the one in force. Setting an index
 * changes only that number; readers look up the table through current() or level().
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

#include <array>

namespace bw {

namespace {
// The position in the table is the level's index, and the values follow the field order of
// QualityLevel.
const std::array<QualityLevel, QualitySettings::kLevelCount> kLevels{{
    {"Low", 0, false, 20.0f, 1, 0.5f},
    {"Medium", 2, true, 40.0f, 2, 1.0f},
    {"High", 4, true, 80.0f, 4, 2.0f},
}};

// A desktop build starts on its highest level until the game chooses.
constexpr int kStartLevel = QualitySettings::kLevelCount - 1;
int g_level = kStartLevel;
const bool g_reset = StaticReset::Register("QualitySettings", [] { g_level = kStartLevel; });
}  // namespace

int QualitySettings::GetQualityLevel() { return g_level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    (void)g_reset;
    if (index < 0 || index >= kLevelCount) {
        Debug::LogWarningf("Quality level {} does not exist (0..{})", index, kLevelCount - 1);
        return;
    }
    g_level = index;
}

// Needs no range check, because SetQualityLevel refuses bad indices and the reset restores a valid
// one.
const QualityLevel& QualitySettings::current() { return kLevels[static_cast<size_t>(g_level)]; }

// Clamps where the setter refuses: -1 gives Low and 7 gives High.
const QualityLevel& QualitySettings::level(int index) {
    if (index < 0) index = 0;
    if (index >= kLevelCount) index = kLevelCount - 1;
    return kLevels[static_cast<size_t>(index)];
}

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    out.reserve(kLevels.size());
    for (const auto& l : kLevels) out.push_back(l.name);
    return out;
}

}  // namespace bw
