// Measures a clip the way an ear would judge it: loudness, offset, the step at a loop's seam, gaps of
// silence and how bright it is. The music tests and the WAV dump share these.
#pragma once

#include <string>

namespace bw {
class AudioClip;
}

namespace bw::test {

struct ClipMeasure {
    float peak = 0.0f;
    float rms = 0.0f;
    float mean = 0.0f;
    // The break in the wave where it wraps from the last sample to the first, over the typical
    // curvature on either side of it: about 1 for a seamless loop, far above for a click.
    float seamRatio = 0.0f;
    // Loudness of the last second over the first: a loop that fades or swells into its seam.
    float seamLoudness = 1.0f;
    // The quietest 50 ms window's RMS over the whole clip's.
    float quietestWindow = 0.0f;
    // RMS of the first difference over RMS: a rough spectral centroid (2 sin(pi f / rate) for a sine).
    float brightness = 0.0f;
    bool finite = true;

    static ClipMeasure Of(const AudioClip& clip);
    std::string Describe() const;
};

// Writes 16-bit PCM; false when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace bw::test
