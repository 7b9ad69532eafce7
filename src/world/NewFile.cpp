#include "world/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ravel {

CNewFile::CNewFile(std::string path) : m_path(std::move(path)) {
    // One name per process: two copies of the game writing one file never
    // write into each other's new file. One left by a copy that stopped
    // half-way under the same process id is taken over.
    m_newPath = m_path + "." + std::to_string(getpid()) + ".new";
    const int fd = ::open(m_newPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        Fail(errno);
        return;
    }
    mp_file = ::fdopen(fd, "wb");
    if (!mp_file) {
        Fail(errno);
        ::close(fd);
    }
}

CNewFile::~CNewFile() {
    Close();
    if (!mb_committed) ::unlink(m_newPath.c_str());
}

void CNewFile::Fail(int error) {
    if (m_problem.empty()) m_problem = std::strerror(error ? error : EIO);
}

bool CNewFile::Write(const void* data, size_t size) {
    if (!Good()) return false;
    if (size > 0 && std::fwrite(data, 1, size, mp_file) != size) Fail(errno);
    return Good();
}

bool CNewFile::Close() {
    if (!mp_file) return m_problem.empty();
    // What the stream still holds meets the disk here.
    const bool flushed = std::fflush(mp_file) == 0 && !std::ferror(mp_file);
    if (!flushed) Fail(errno);
    if (std::fclose(mp_file) != 0) Fail(errno);
    mp_file = nullptr;
    return m_problem.empty();
}

bool CNewFile::Commit() {
    if (mb_committed) return true;
    if (!Close()) return false;
    if (std::rename(m_newPath.c_str(), m_path.c_str()) != 0) {
        Fail(errno);
        return false;
    }
    mb_committed = true;
    return true;
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::string* problem) {
    CNewFile file(path);
    const bool written = file.Write(data, size) && file.Commit();
    if (problem) *problem = file.Problem();
    return written;
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string* problem) {
    return WriteWholeFile(path, text.data(), text.size(), problem);
}

}  // namespace ravel
