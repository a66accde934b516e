/*
 * Looks the renderer up afresh at each call, keeping no pointer.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace bw {

Renderer* Outline::renderer() const { return GetComponent<Renderer>(); }

}  // namespace bw
