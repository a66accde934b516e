// Plays a Song's score into a mono clip: voices each note (rendering every distinct note once and
// reusing it), lays the drums, adds echo and reverb, and levels the result. A looping song is rendered
// around a circle: notes and reverb that ring past the end come back in at the start, so the clip
// loops without a seam.
#pragma once

#include "content/audio/Song.h"

#include <memory>

namespace bw {
class AudioClip;
}

namespace bw::audio {

class SongRenderer {
public:
    // Music is mono at this rate: plenty for these voices and quick to make.
    static constexpr int kRate = 22050;

    // Null (logged) for a song with no bars; score mistakes are logged and skipped.
    static std::shared_ptr<AudioClip> Render(const Song& song, int rate = kRate);
    // Seconds of the song's bars, without any ring-out.
    static float Length(const Song& song);
};

}  // namespace bw::audio
