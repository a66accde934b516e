// The way the delivery box and the Mix Machine play their clip: from the top with their sound, the
// new animal idling after 1.5 s, the rest skippable; a skip well before the end is answered by the
// skip sound, the end of either by a short rumble, and the clip rests on its last frame.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>

namespace bw {

class Animation;
class AnimalBody;
class AudioSource;
class GameObject;
class Transform;

// Seconds a cut-scene runs before the skip input is heeded; a skip earlier than this before the
// clip's end is a real skip.
inline constexpr float kCutSceneSkipAfter = 1.5f;

// Plays the clip (the animation's default one when `clipName` is empty) with the sound (optional)
// to its end or to a skip, then rests it `restBeforeEnd` before its end; `throughEnd` also waits in
// the frame that reaches the end time. `unit`, when it still exists after 1.5 s, plays its idle.
Routine PlayCutSceneClip(Ref<Animation> animation, std::string clipName, Ref<AudioSource> sound, float restBeforeEnd,
                         bool throughEnd, Ref<AnimalBody> unit);

// The clip (time, speed) played from there; false without one.
bool PoseClip(Animation* animation, const std::string& clipName, float time, float speed);

// Everything standing at the spot goes at once.
void ClearSpot(Transform* spot);
// The object stands at the spot, facing as the spot does; a unit loses its movement body.
void StandAtSpot(Transform* spot, GameObject* object);

}  // namespace bw
