// Makes new files in a folder impossible to write while it lives, as a read-only folder or a full
// disk does. The folder is made read-only where that stops this process; a process that may write
// anywhere (root) gets a file size limit of zero instead, so every write fails as on a full disk.
// That limit holds for every file of the process, a test log redirected to a file included, so
// keep the time it lives short.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

namespace bw::test {

class UnwritableFolder {
public:
    explicit UnwritableFolder(std::string folder) : folder_(std::move(folder)) {
        namespace fs = std::filesystem;
        mode_ = fs::status(folder_).permissions();
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(folder_.c_str(), W_OK) != 0) {
            how_ = How::readOnly;
            reason_ = std::strerror(EACCES);
            return;
        }
        fs::permissions(folder_, mode_);
        // The limit raises SIGXFSZ, which would end the process; the write is to fail instead.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
        rlimit none = oldLimit_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        how_ = How::fileSizeLimit;
        reason_ = std::strerror(EFBIG);
    }
    ~UnwritableFolder() { Lift(); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    // Writing works again from here on.
    void Lift() {
        if (how_ == How::readOnly) std::filesystem::permissions(folder_, mode_);
        if (how_ == How::fileSizeLimit) {
            ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldSignal_);
        }
        how_ = How::lifted;
    }
    // The system's words for the failure, as a failed write reports it.
    const char* reason() const { return reason_; }

private:
    enum class How { lifted, readOnly, fileSizeLimit };

    std::string folder_;
    std::filesystem::perms mode_{};
    How how_ = How::lifted;
    const char* reason_ = "";
    rlimit oldLimit_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

}  // namespace bw::test
