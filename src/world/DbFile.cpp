/*
 * Reads and writes the database byte format. FromFile loads a whole file into a DbReader, whose
 * field readers each claim their bytes through Take and then decode little-endian values from the
 * bytes just passed. DbWriter appends the same encodings to a growing buffer that WriteWholeFile
 * puts on disk. The reader keeps its first failure as its fault, and every later read does
 * nothing, so a table reader can run its whole field list and then ask CheckTableEnd whether the
 * count, the records and the length agree.
 */
#include "world/DbFile.h"

#include <fstream>

#include "world/NewFile.h"

namespace ravel {

DbReader DbReader::FromFile(const std::string& path) {
    // The whole file in one read; a read cut short keeps what arrived.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return DbReader();
    const std::streamoff size = in.tellg();
    // tellg gives -1 when the position cannot be had, and that is treated like a missing file.
    if (size < 0) return DbReader();
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0) {
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        // A short read keeps only the gcount bytes that arrived, so Remaining never counts bytes
        // that were not read.
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    return DbReader(std::move(bytes));
}

void DbReader::Fail(std::string why) {
    // Only the first reason is kept, since later failures follow from it.
    if (!mb_bad) m_fault = std::move(why);
    mb_bad = true;
}

bool DbReader::Take(size_t width) {
    // Once bad, every Take fails, so no read after the first failure moves the position or writes
    // into its target.
    if (mb_bad || width > Remaining()) {
        Fail("the file ends inside it");
        return false;
    }
    mi_pos += width;
    return true;
}

void DbReader::I32(int32_t& v) {
    if (!Take(4)) return;
    // Take has already advanced, so the field is the four bytes before mi_pos; the bytes 01 02 00
    // 00 give 0x0201 = 513.
    const uint8_t* p = &mv_bytes[mi_pos - 4];
    v = static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                             uint32_t(p[3]) << 24);
}

void DbReader::F32(float& v) {
    int32_t bits = 0;
    I32(bits);
    if (!mb_bad) std::memcpy(&v, &bits, 4);
}

void DbReader::F64(double& v) {
    int32_t lo = 0, hi = 0;
    I32(lo);
    I32(hi);
    if (mb_bad) return;
    // The low word comes first, the same order DbWriter::F64 writes.
    uint64_t bits = uint64_t(uint32_t(lo)) | uint64_t(uint32_t(hi)) << 32;
    std::memcpy(&v, &bits, 8);
}

void DbReader::Byte(uint8_t& v) {
    if (Take(1)) v = mv_bytes[mi_pos - 1];
}

void DbReader::Byte(char& v) {
    if (Take(1)) v = static_cast<char>(mv_bytes[mi_pos - 1]);
}

void DbReader::Byte(bool& v) {
    if (Take(1)) v = mv_bytes[mi_pos - 1] != 0;
}

void DbReader::Text(std::string& dst, size_t width) {
    if (!Take(width)) return;
    const char* p = reinterpret_cast<const char*>(&mv_bytes[mi_pos - width]);
    // strnlen stops at the first NUL inside the field, so "ab\0\0" at width 4 gives "ab"; a field
    // with no NUL gives all width bytes.
    dst.assign(p, strnlen(p, width));
}

int32_t DbReader::Count(size_t minRecordSize, int32_t limit) {
    // No file is an empty table; an empty file is a damaged one.
    if (mb_absent) return 0;
    // This is checked only before anything is read, so it covers a file too short for its table
    // count; 3 bytes gives "only 3 bytes, too short for its record count".
    if (mi_pos == 0 && Remaining() < 4) {
        Fail(Remaining() == 0
                 ? std::string("empty, too short for its record count")
                 : "only " + std::to_string(Remaining()) + " bytes, too short for its record count");
        return 0;
    }
    int32_t n = 0;
    I32(n);
    if (mb_bad) return 0;
    if (n < 0 || n > limit) {
        Fail("a count of " + std::to_string(n));
        return 0;
    }
    // With a record size of 0, each remaining byte counts as room for one record. With 100 bytes
    // left and 12-byte records, 8 fit, so a count of 9 fails.
    const size_t fits = minRecordSize ? Remaining() / minRecordSize : Remaining();
    if (static_cast<size_t>(n) > fits) {
        Fail("a count of " + std::to_string(n) + " where only " + std::to_string(Remaining()) +
             " bytes follow");
        return 0;
    }
    return n;
}

void CheckTableEnd(const DbReader& r, int32_t count, int32_t badRecord, TableFault& fault) {
    fault = TableFault{};
    if (r.Bad()) {
        fault.m_record = badRecord;
        // A bad reader with no bad record failed at the count itself; otherwise the record index
        // and the file's count are added to the reason.
        fault.m_problem =
            badRecord < 0 ? r.Fault() : r.Fault() + "; the file counts " + std::to_string(count) + " records";
    } else if (r.Remaining() > 0) {
        fault.m_problem = std::to_string(r.Remaining()) + " bytes after its " + std::to_string(count) +
                          " records: the count disagrees with the length";
    }
}

void DbWriter::I32(const int32_t& v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) mv_bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void DbWriter::F32(const float& v) {
    int32_t bits;
    std::memcpy(&bits, &v, 4);
    I32(bits);
}

void DbWriter::F64(const double& v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    // The low half goes out first, so DbReader::F64 rebuilds the same bits.
    I32(static_cast<int32_t>(bits & 0xffffffffu));
    I32(static_cast<int32_t>(bits >> 32));
}

void DbWriter::Text(const std::string& src, size_t width) {
    // A text that fills the width is cut to width - 1 so at least one NUL ends the field; "abcdef"
    // at width 4 writes "abc\0".
    size_t n = src.size() < width ? src.size() : width - 1;
    mv_bytes.insert(mv_bytes.end(), src.begin(), src.begin() + static_cast<std::ptrdiff_t>(n));
    mv_bytes.insert(mv_bytes.end(), width - n, 0);
}

void DbWriter::Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    mv_bytes.insert(mv_bytes.end(), p, p + size);
}

bool DbWriter::WriteFile(const std::string& path, std::string* problem) const {
    return WriteWholeFile(path, mv_bytes.data(), mv_bytes.size(), problem);
}

}  // namespace ravel
