// One picture per species for the menus' rows and panels, drawn once per run from the species' own
// body and head by the renderer, so a new species gets its icon with nothing more to do. Where
// nothing can be drawn (a headless run, no graphics context) each species gets a plain square.
// The icon is neutral; a menu shows it tinted with the species' element colour.
#pragma once

#include "engine/math/Color.h"
#include "game/catalogue/animalName.h"

#include <memory>

namespace bw {

class Image;
struct Sprite;

class SpeciesIcons {
public:
    static constexpr int kSize = 128;  // pixels along each side

    // Draws every species' icon now unless this run already has them. The headquarters asks when it
    // opens, so the first menu that needs one does not wait.
    static void Prepare();
    // The species' icon (made on first use); null for a value outside the catalogue.
    static std::shared_ptr<const Sprite> Get(animalName species);
    // The colour of the species' element, which the icon is shown in.
    static Color Tint(animalName species);
    // Puts the species' icon on the image, tinted.
    static void Show(Image& image, animalName species);
    // Whether the icons came from the renderer (false: the plain squares).
    static bool Rendered();
};

}  // namespace bw
