// One thing the retained UI would draw this frame, in screen pixels (origin bottom-left), in the
// order to draw it. The headless build only keeps the list; the windowed back end turns it into
// draw-list calls, clipping each command to its clip rectangle.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

namespace bw {

class GameObject;
struct Sprite;

enum class UIDrawKind { Image, Text, Caret };

enum class ImageType { Simple, Sliced, Tiled, Filled };
// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom, 1 left, 2 top, 3 right.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct UIDrawCommand {
    UIDrawKind kind = UIDrawKind::Image;
    const GameObject* object = nullptr;  // who drew it; valid for the frame it was recorded in
    Rect rect;                           // the element's rectangle on screen
    Rect clip;                           // draw only inside this (the screen when nothing clips)
    Color color = Color::white;          // final colour: the element's colour times its tint
    int sortingOrder = 0;                // of the canvas it belongs to
    float scale = 1.0f;                  // UI units to pixels (canvas scale times element scales)

    // Image
    std::shared_ptr<const Sprite> sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    Rect fillRect;  // horizontal and vertical fills: the part that shows; radial fills: the whole rect

    // Text (and the caret's line)
    std::string text;  // UTF-8
    std::shared_ptr<Font> font;
    int fontSize = 14;         // UI units
    float pixelFontSize = 14;  // on screen
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool outline = false;
    Color outlineColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 outlineDistance = Vector2(1.0f, -1.0f);

    // Caret: positions in characters of `text`; selection is [selectionStart, selectionEnd).
    int caretIndex = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    Color selectionColor = Color(0.66f, 0.81f, 1.0f, 0.75f);
};

// Where a graphic is being drawn from: the clip of the masks above it and its canvas's order.
struct UIDrawContext {
    Rect clip;
    int sortingOrder = 0;
    bool receivesPointer = true;  // false under a canvas that lets the pointer through
};

}  // namespace bw
