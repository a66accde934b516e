// The publisher layer's test panel: made from the resource "QXTestCanvas" the first time a test tool
// has something to say, it slides in from the right edge with the text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/publisher/SlideOut.h"

#include <string>
#include <string_view>

namespace bw {

class RectTransform;
class Text;

class NativeTestManager : public Component {
public:
    NativeTestManager() = default;
    NativeTestManager(const NativeTestManager&) = default;
    static constexpr const char* kResource = "QXTestCanvas";

    // The panel in use, or null.
    static NativeTestManager* instance();
    // The panel in use, made from the resource when there is none; null (logged) without the resource.
    static NativeTestManager* Ensure();
    // Into the panel, which opens; null-safe for the callers that only report.
    static void Report(std::string_view text);

    Ref<RectTransform> panel;
    Ref<Text> text;

    void ShowText(std::string_view value);
    // Slides shut and then hides.
    void Close();
    const SlideOut& slide() const { return slide_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    SlideOut slide_;
};

}  // namespace bw
