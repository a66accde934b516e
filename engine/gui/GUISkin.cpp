/*
 * Builds a fresh skin holding the fallback font and the label and box styles.
 */
#include "engine/gui/GUISkin.h"

namespace bw {

GUISkin GUISkin::Stock() {
    GUISkin skin;
    // Neither style below is given a font of its own here.
    skin.font = Font::Default();

    skin.label.name = "label";
    skin.label.normal.textColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
    skin.label.wordWrap = true;

    skin.box.name = "box";
    skin.box.alignment = TextAnchor::UpperCenter;
    skin.box.normal.textColor = Color(0.8f, 0.8f, 0.8f, 1.0f);
    skin.box.normal.background = Texture2D::Solid(Color(0.1f, 0.1f, 0.1f, 0.6f));
    skin.box.normal.background->name = "box";
    return skin;
}

}  // namespace bw
