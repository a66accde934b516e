#include "app/sim/StopSignal.h"

#include <atomic>
#include <csignal>

namespace bw::sim {

namespace {

// Set from the handler, read between steps: it must not need a lock.
std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    if (g_signal.exchange(signal) == 0) return;
    // Asked twice: end now, as the signal would have without a handler.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool StopRequested() { return g_signal.load() != 0; }

int StopSignalNumber() { return g_signal.load(); }

}  // namespace bw::sim
