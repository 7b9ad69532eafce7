// Files the game writes are written whole or not at all: the content goes to
// a new file beside the old one, which it replaces by a rename only once it
// has all been written. A full disk or a failed write leaves the old file as
// it was and nothing of the new one behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace ravel {

class CNewFile {
public:
    // Opens the new file beside `path`; Good() says whether it could.
    explicit CNewFile(std::string path);
    // A new file never committed is removed.
    ~CNewFile();
    CNewFile(const CNewFile&) = delete;
    CNewFile& operator=(const CNewFile&) = delete;

    bool Good() const { return mp_file != nullptr && m_problem.empty(); }
    bool Write(const void* data, size_t size);
    // For a writer that takes a stream; a failure it meets is found when
    // the file is closed, or it calls Fail.
    std::FILE* Stream() { return mp_file; }
    void Fail(int error);
    // Writes out what the stream still holds and closes the new file; false
    // when anything went wrong since it was opened. Files that must change
    // together are all closed before any is committed.
    bool Close();
    // Closes the new file and puts it in place of the old. False, with the
    // old file as it was, when anything went wrong since it was opened.
    bool Commit();
    // Why it failed ("No space left on device"); empty while all is well.
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_path;
    std::string m_newPath;
    std::FILE* mp_file = nullptr;
    bool mb_committed = false;
    std::string m_problem;
};

// The whole file in one go; `problem`, when given, says why it failed.
bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::string* problem = nullptr);
bool WriteWholeFile(const std::string& path, const std::string& text, std::string* problem = nullptr);

}  // namespace ravel
