#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Silences standard error while it exists. The display and sound libraries complain there about every device that
/// they try in vain, which is no news to a player.
class QuietProbe {
public:
    QuietProbe() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
    ~QuietProbe() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace engine
