/*
 * Writes the label function's current result into the Text on the same object.
 */
#include "content/ui/LabelText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace bw::ui {

void LabelText::DoTranslate() {
    if (!label) return;
    if (auto* text = GetComponent<Text>()) text->SetText(label());
}

}  // namespace bw::ui
