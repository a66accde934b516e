// OpenGL error checks for the renderer's debug paths, and the question every GL resource asks
// before it frees itself: is there still a context to free it in?
#pragma once

namespace bw {

class GlDebug {
public:
    // Error checks cost a driver round trip each, so only debug builds (and tests) turn them on.
    static void SetChecksEnabled(bool on);
    static bool checksEnabled();
    // Logs every pending OpenGL error, naming the step it followed; true when there was none.
    // Does nothing (and returns true) while checks are off.
    static bool Check(const char* where);
    // Errors logged since the last reset (the log stops repeating them after a while).
    static int errorCount();

    // True while some OpenGL context is current on this thread; resources whose context has
    // gone (the window closed first) are simply forgotten.
    static bool ContextCurrent();

    static const char* ErrorName(unsigned code);
};

}  // namespace bw
