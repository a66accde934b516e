/*
 * Hands its button and toggle lists to HookLoadedButtons with a callback that passes each reported
 * object name on to NativeTestManager.
 */
#include "game/publisher/ADTools.h"

#include "game/publisher/NativeTestManager.h"
#include "game/publisher/ShowADManager.h"

#include <string>

namespace bw {

void ADTools::Start() {
    HookLoadedButtons(buttons_, toggles_, [](const std::string& name) { Report(name); });
}

void ADTools::Report(std::string_view objectName) {
    NativeTestManager::Report("触发弹窗的对象名称为：" + std::string(objectName));
}

}  // namespace bw
