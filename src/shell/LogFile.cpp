/*
 * Keeps the log in two places: a file, and a memory tail of recent text holding at most TAIL_SIZE
 * − 1 characters. Printf formats each entry, sends it to the file through WriteToFile, and appends
 * it to the tail, dropping the oldest characters when the tail would overflow. Begin flushes
 * whatever was logged to memory before the file existed, then writes a timed header. The file
 * stops taking entries at FILE_LIMIT bytes, except for the footer that End writes while mb_ending
 * is set.
 */
#include "shell/LogFile.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "shell/platform/Clock.h"

namespace ravel {

CLogFile g_logFile;

namespace {
constexpr int ENTRY_BUFFER = 2000;
constexpr int ERROR_BUFFER = 300;
const char* const SEPARATOR = "------------------------------\n";
}  // namespace

CLogFile::CLogFile() {
    // Zeroed so that strlen sees an empty tail before the first entry.
    std::memset(m_tail, 0, sizeof m_tail);
    std::memset(m_path, 0, sizeof m_path);
}

CLogFile::~CLogFile() {
    End();
}

void CLogFile::Begin(const char* path) {
    // A second Begin while a file is open does nothing.
    if (!path || mp_file) return;
    mp_file = std::fopen(path, "wt");
    m_fileBytes = 0;
    mb_fileFull = false;
    Trim(WHOLE_TAIL);
    // After the trim, so the memory-only log keeps the reason.
    if (!mp_file) Error("%s", "DUMP FILE UNOPENED!");
    Printf("%s", SEPARATOR);
    LogTime("begun");
    std::snprintf(m_path, sizeof m_path, "%s", path);
    Printf("%s", SEPARATOR);
}

void CLogFile::LogTime(const char* what) {
    const LocalTime t = GetLocalTime();
    Printf("Log file %s: %02d:%02d:%02d:%03d %02d/%02d/%04d\n", what, t.hour, t.minute, t.second,
           t.millisecond, t.day, t.month, t.year);
}

int CLogFile::Printf(const char* format, ...) {
    char text[ENTRY_BUFFER];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const size_t length = std::strlen(text);
    size_t tail = std::strlen(m_tail);
    // For example, with a tail of 16,000 and an entry of 500: drop = min(16000, 16500 − 16383) =
    // 117. That leaves 15,883, which with the entry makes 16,383.
    if (tail + length >= size_t(TAIL_SIZE)) {
        // Drop the oldest characters so tail and text together fill 16,383.
        const size_t drop = std::min(tail, tail + length - (TAIL_SIZE - 1));
        std::memmove(m_tail, m_tail + drop, tail - drop);
        tail -= drop;
        std::memset(m_tail + tail, 0, TAIL_SIZE - tail);
    }
    WriteToFile(text, length);
    std::memcpy(m_tail + tail, text, length);
    m_tail[tail + length] = 0;
    return int(length);
}

void CLogFile::WriteToFile(const char* text, size_t length) {
    // Once the file is full, entries are dropped, except during End.
    if (!mp_file || (mb_fileFull && !mb_ending)) return;
    // An entry that would pass FILE_LIMIT writes the notice in its place; the notice is not
    // counted in m_fileBytes.
    if (!mb_ending && m_fileBytes + length > FILE_LIMIT) {
        mb_fileFull = true;
        const char* const full = "Log file full: later entries are left out.\n";
        std::fwrite(full, 1, std::strlen(full), mp_file);
    } else {
        std::fwrite(text, 1, length, mp_file);
        m_fileBytes += length;
    }
    // Readable while the game runs, and kept if it stops short.
    std::fflush(mp_file);
}

void CLogFile::Error(const char* format, ...) {
    char text[ERROR_BUFFER];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Printf("ERROR: %s", text);
}

int CLogFile::Trim(uint32_t count) {
    const size_t tail = std::strlen(m_tail);
    if (count == WHOLE_TAIL || count >= tail) count = uint32_t(tail);
    // Writes the oldest count characters to the file and removes them from the tail. WHOLE_TAIL,
    // or any count at or beyond the tail's length, takes all of it.
    WriteToFile(m_tail, count);
    if (count == tail) {
        std::memset(m_tail, 0, sizeof m_tail);
    } else {
        std::memmove(m_tail, m_tail + count, tail - count);
        std::memset(m_tail + (tail - count), 0, TAIL_SIZE - (tail - count));
    }
    return 0;
}

int CLogFile::End() {
    // Without an open file this does nothing and returns 0; otherwise it returns fclose's result.
    if (!mp_file) return 0;
    mb_ending = true;
    Printf("%s", SEPARATOR);
    LogTime("ended");
    Printf("%s", SEPARATOR);
    mb_ending = false;
    const int result = std::fclose(mp_file);
    mp_file = nullptr;
    return result;
}

}  // namespace ravel
