// A small text log: the last 16 KB of everything logged stay in memory, and
// while a file is open each entry also goes to it, framed by begin and end
// blocks with the local time. The file takes at most FILE_LIMIT bytes of
// entries, then one line saying it is full: whatever a peer sends, the log
// cannot fill the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace ravel {

class CLogFile {
public:
    static constexpr int TAIL_SIZE = 16384;
    static constexpr uint32_t WHOLE_TAIL = 0xffffffffu;
    static constexpr size_t FILE_LIMIT = 1024 * 1024;

    CLogFile();
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    void Begin(const char* path);
    int Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    int Trim(uint32_t count);
    int End();

    const char* Tail() const { return m_tail; }
    const char* Path() const { return m_path; }
    bool IsOpen() const { return mp_file != nullptr; }

private:
    void LogTime(const char* what);
    // To the open file, counted against its limit; the end block is
    // written whatever the count.
    void WriteToFile(const char* text, size_t length);

    char m_tail[TAIL_SIZE];
    char m_path[260];
    FILE* mp_file = nullptr;
    size_t m_fileBytes = 0;
    bool mb_fileFull = false;
    bool mb_ending = false;  // writing the end block
};

// The program's one log.
extern CLogFile g_logFile;

}  // namespace ravel
