// The slide of the layer's test panels: a panel on the right edge whose width, in percent of its
// parent's, is 5 + 87.5 × curve(openness), the openness moving between shut (0) and open (1) in one
// second of real time, so the panels still move while the game stands still.
#pragma once

namespace bw {

class RectTransform;

class SlideOut {
public:
    static constexpr float kClosedSize = 5.0f;
    static constexpr float kOpenSpan = 87.5f;
    static constexpr float kSeconds = 1.0f;

    // Slow at both ends: 0 at 0, 1 at 1, a half at a half.
    static float Curve(float t);

    void Open() { target_ = 1.0f; }
    void Close() { target_ = 0.0f; }
    // Which way it is headed (or rests).
    bool opening() const { return target_ > 0.5f; }
    bool moving() const { return openness_ != target_; }
    // Moves the openness towards where it is headed by `dt` seconds' worth.
    void Advance(float dt);
    float size() const { return kClosedSize + kOpenSpan * Curve(openness_); }
    // Anchors the panel to the parent's right edge, `size` percent wide; its height stays as it was.
    void ApplyTo(RectTransform* panel) const;

private:
    float openness_ = 0.0f;
    float target_ = 0.0f;
};

}  // namespace bw
