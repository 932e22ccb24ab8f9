#include "cli/Io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace datecalc {
namespace {

// Waits until fd is ready for events (a descriptor that said EAGAIN). Errors other than a signal
// are left to the next read or write to report.
void WaitFor(int fd, short events) {
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

TIoError::TIoError(int error) : TPressStop(std::strerror(error)), error_(error) {}

std::size_t ReadSome(int fd, char* buf, std::size_t size) {
    for (;;) {
        const ssize_t n = read(fd, buf, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitFor(fd, POLLIN);
            continue;
        }
        throw TReadError(errno);
    }
}

void WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            WaitFor(fd, POLLOUT);
            continue;
        }
        throw TWriteError(n < 0 ? errno : EIO);
    }
}

}  // namespace datecalc
