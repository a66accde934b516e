// The four element icons, drawn from code: a flame, a drop, gusts of wind and a boulder, each with a
// dark rim so it reads over the menus' dark panels and light backgrounds alike.
#pragma once

#include "game/catalogue/MaterialType.h"

#include <memory>

namespace bw {
class CTools;
struct Sprite;
}  // namespace bw

namespace bw::ui {

inline constexpr int kElementIconPixels = 64;

// The icon of one element; null for `none`.
std::shared_ptr<const Sprite> MakeElementIcon(MaterialType element);
// Gives the session controller its four element icons.
void ConfigureElementIcons(CTools& controller);

}  // namespace bw::ui
