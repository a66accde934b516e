/*
 * Writes a colour as text in two ways: ToString fixes three decimals per channel, while the stream
 * operator follows whatever number format the stream has set.
 */
#include "engine/math/Color.h"

#include <cstdio>
#include <ostream>

namespace bw {

std::string Color::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace bw
