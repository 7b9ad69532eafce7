// A disk that is nearly full, for one process: while the keeper lives, no
// file of the process may grow past the given size, and a write past it
// fails ("File too large") as one on a full disk fails, half-way through.
// Keep its scope to the writes under test: the test's own output may go to
// a file too.
#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace ravel::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // The signal would end the process; the write's error is the point.
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    sighandler_t m_oldHandler = SIG_DFL;
};

}  // namespace ravel::test
