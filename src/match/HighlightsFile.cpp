/*
 * Turns a highlights list into little-endian content bytes and back, then stores those bytes with
 * every 0x0A written as 0x0D 0x0A. EncodeReplay writes a header, a script count and each script
 * through BallAnimScript::Write. DecodeReplay reads the header and then calls BallAnimScript::Read
 * once per script, passing the offset from one call to the next. Each Read first checks that
 * enough bytes are left and builds into a fresh script, so a short record is dropped and the
 * scripts before it stay. One Bytes reader per call shares a single clamp counter by reference,
 * which ReadReplayFile reports in the debug log.
 */
#include "match/HighlightsFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "world/NewFile.h"
#include "world/Services.h"

namespace ravel {

namespace {

constexpr size_t EVENT_CAPTION_BYTES = 254;
constexpr size_t TEXT_AREA_BYTES = 255;

// Least significant byte first: 0x01020304 goes out as 04 03 02 01, the order Bytes::Word
// reassembles.
void PutWord(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}
void PutInt(std::string& out, int32_t value) {
    PutWord(out, static_cast<uint32_t>(value));
}
void PutFloat(std::string& out, float value) {
    PutWord(out, std::bit_cast<uint32_t>(value));
}
void PutByte(std::string& out, uint8_t value) {
    out.push_back(static_cast<char>(value));
}
void PutBytes(std::string& out, const char* bytes, size_t count) {
    out.append(bytes, count);
}

// Places a recorded ball goes: the picture, a ground's width or height beyond
// each of its edges, and heights of up to a ground's height either way. A
// corrupt file's values outside these are brought to the nearest edge, so the
// ground view's arithmetic and its whole pixels stay within range.
constexpr float MIN_X = -GROUND_WIDTH, MAX_X = 2 * GROUND_WIDTH;
// With Y the same holds: a height of one ground above or below the picture is kept, and anything
// further is moved to the edge.
constexpr float MIN_Y = -GROUND_HEIGHT, MAX_Y = 2 * GROUND_HEIGHT;
constexpr float MAX_HEIGHT = GROUND_HEIGHT;

// Ticks from a corrupt file are kept within ten hours either way, so the
// ground view's tick arithmetic cannot overflow.
constexpr int32_t TICK_LIMIT = 3600000;

// A recorded ball's score: no innings reaches ten thousand, none loses more
// than ten wickets. The ground view subtracts the ball's runs and wicket from
// the total to show the score before it.
constexpr int32_t SCORE_LIMIT = 9999;
// Scores are kept from 0 to these limits when read, so a negative or huge value cannot make the
// score-before-the-ball arithmetic go below zero or past four digits.
constexpr int32_t WICKET_LIMIT = 10;

// Reads from content bytes whose length was checked beforehand, counting the
// values it had to bring within range.
class Bytes {
public:
    // Borrows the content and the caller's counter, so both must outlive the reader; nothing is
    // copied.
    Bytes(const std::string& content, size_t offset, int& clamped)
        : m_content(content), m_at(offset), m_clamped(clamped) {}
    size_t Left() const { return m_content.size() - m_at; }
    size_t At() const { return m_at; }
    // Byte i fills bits 8i to 8i+7: bytes 01 00 00 00 read as 1.
    uint32_t Word() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(Byte()) << shift;
        return value;
    }
    int32_t Int() { return static_cast<int32_t>(Word()); }
    // A NaN reads as 0.
    float Float(float lo, float hi) {
        const float value = std::bit_cast<float>(Word());
        // An infinity is clamped to the nearer bound like any other outside value.
        const float kept = std::isnan(value) ? 0.0f : std::clamp(value, lo, hi);
        if (kept != value) ++m_clamped;  // a NaN too
        return kept;
    }
    float X() { return Float(MIN_X, MAX_X); }
    float Y() { return Float(MIN_Y, MAX_Y); }
    float Height() { return Float(-MAX_HEIGHT, MAX_HEIGHT); }
    int32_t Tick() { return Kept(Int(), -TICK_LIMIT, TICK_LIMIT); }
    int32_t Kept(int32_t value, int32_t lo, int32_t hi) {
        const int32_t kept = std::clamp(value, lo, hi);
        if (kept != value) ++m_clamped;
        return kept;
    }
    // No bounds check: each caller checks the length before reading.
    uint8_t Byte() { return static_cast<uint8_t>(m_content[m_at++]); }
    void Copy(char* to, size_t count) {
        std::memcpy(to, m_content.data() + m_at, count);
        m_at += count;
    }

private:
    const std::string& m_content;
    size_t m_at;
    int& m_clamped;
};

void WriteFigure(std::string& out, GroundFigure& f) {
    // Clears the frame of the figure being written, although the frame is not stored. This is why
    // Write and EncodeReplay take non-const lists. ReadFigure sets the same 0.
    f.mi_frame = 0;
    // 5 ints and 3 floats: each figure takes 32 bytes.
    for (int32_t value : {f.mi_pose, f.mi_id, f.mi_fieldPos, f.mi_player, f.mi_kind}) PutInt(out, value);
    for (float value : {f.mf_x, f.mf_y, f.mf_height}) PutFloat(out, value);
}

void ReadFigure(Bytes& in, GroundFigure& f) {
    f.mi_pose = in.Int();
    f.mi_id = in.Int();
    f.mi_fieldPos = in.Int();
    f.mi_player = in.Int();
    f.mi_kind = in.Int();
    f.mf_x = in.X();
    f.mf_y = in.Y();
    f.mf_height = in.Height();
    f.mi_frame = 0;
}

void WriteEvent(std::string& out, const AnimEvent& e) {
    // An event is 9 four-byte values (36), 2 bytes (38), 2 ints (46), a float (50), an int (54)
    // and a 254-byte caption: 308 bytes, the REPLAY_EVENT_BYTES that Read checks against.
    PutWord(out, e.mi_pose);
    PutFloat(out, e.mf_toX);
    PutFloat(out, e.mf_toY);
    PutInt(out, e.mi_end);
    PutInt(out, e.mi_start);
    PutFloat(out, e.mf_arc);
    PutInt(out, e.mi_target);
    PutFloat(out, e.mf_fromX);
    PutFloat(out, e.mf_fromY);
    PutByte(out, e.mb_moveType);
    PutByte(out, e.mb_disabled);
    // The three extra ints are stored in the order 1, 2, then 0 after the bounce velocity.
    // ReadEvent must keep the same order.
    PutInt(out, e.mi_extra[1]);
    PutInt(out, e.mi_extra[2]);
    PutFloat(out, e.mf_bounceVelocity);
    PutInt(out, e.mi_extra[0]);
    PutBytes(out, e.mc_caption, EVENT_CAPTION_BYTES);
}

void ReadEvent(Bytes& in, AnimEvent& e) {
    e.mi_pose = in.Word();
    e.mf_toX = in.X();
    e.mf_toY = in.Y();
    e.mi_end = in.Tick();
    e.mi_start = in.Tick();
    e.mf_arc = in.Height();
    e.mi_target = in.Int();
    e.mf_fromX = in.X();
    e.mf_fromY = in.Y();
    e.mb_moveType = in.Byte();
    e.mb_disabled = in.Byte();
    e.mi_extra[1] = in.Int();
    e.mi_extra[2] = in.Int();
    e.mf_bounceVelocity = in.Height();
    e.mi_extra[0] = in.Int();
    in.Copy(e.mc_caption, EVENT_CAPTION_BYTES);
}

// The fifteen words in record order.
int32_t* ScriptWords(BallAnimScript& s, size_t k) {
    // k must be below SCRIPT_WORDS. The array is rebuilt on each call, so the pointers always
    // refer to the script that was passed in.
    int32_t* const words[] = {
        &s.mi_striker,         &s.mi_nonStriker, &s.mi_fielder, &s.mi_bowler,      &s.mi_battingSide,
        &s.mi_bowlingSide,     &s.mi_total,      &s.mi_wickets, &s.mi_competition, &s.mi_battingNational,
        &s.mi_bowlingNational, &s.mi_innings,    &s.mi_over,    &s.mi_ball,        &s.mi_outcome};
    return words[k];
}
constexpr size_t SCRIPT_WORDS = 15;

void MarkWritten(BallAnimScript& s) {
    s.mi_clock = 0;
    s.mb_played = 1;
    s.mi_kind = SCRIPT_KIND_COMPLETE;
}

}  // namespace

// Marks the script itself, not a copy, before writing it. A written script therefore holds the
// same clock, played flag and kind that Read gives a script it reads back.
void BallAnimScript::Write(std::string& out) {
    MarkWritten(*this);
    PutInt(out, mi_length);
    for (size_t k = 0; k < SCRIPT_WORDS; ++k) PutInt(out, *ScriptWords(*this, k));
    PutInt(out, mi_runs);
    PutByte(out, mb_celebration);
    PutByte(out, mb_chance);
    PutByte(out, mb_wicket);
    for (GroundFigure& f : m_figures) WriteFigure(out, f);
    PutInt(out, static_cast<int32_t>(mv_events.size()));
    for (const AnimEvent& e : mv_events) WriteEvent(out, e);
}

bool BallAnimScript::Read(const std::string& content, size_t& offset, int& clamped) {
    // The offset is compared before subtracting, so an offset past the end cannot wrap the
    // unsigned difference. The check covers the fixed part of the script; its events are checked
    // separately below.
    if (offset > content.size() || content.size() - offset < REPLAY_SCRIPT_BYTES) return false;
    Bytes in(content, offset, clamped);
    // Everything is read into a fresh script, and offset and *this change only on success. A
    // failed read leaves both untouched, though values clamped before the failure still count.
    BallAnimScript fresh;
    fresh.mi_length = in.Tick();
    for (size_t k = 0; k < SCRIPT_WORDS; ++k) *ScriptWords(fresh, k) = in.Int();
    // The total and wickets go through the loop as raw ints and are clamped afterwards, so the
    // clamp counter includes them.
    fresh.mi_total = in.Kept(fresh.mi_total, 0, SCORE_LIMIT);
    fresh.mi_wickets = in.Kept(fresh.mi_wickets, 0, WICKET_LIMIT);
    fresh.mi_runs = in.Kept(in.Int(), 0, SCORE_LIMIT);
    fresh.mb_celebration = in.Byte();
    fresh.mb_chance = in.Byte();
    fresh.mb_wicket = in.Byte();
    for (GroundFigure& f : fresh.m_figures) ReadFigure(in, f);
    const uint32_t events = in.Word();
    // Dividing what is left, rather than multiplying the count, cannot overflow. For example, 1000
    // bytes left hold 3 events of 308, so a count of 4 fails.
    if (events > in.Left() / REPLAY_EVENT_BYTES) return false;
    fresh.mv_events.resize(events);
    for (AnimEvent& e : fresh.mv_events) ReadEvent(in, e);
    MarkWritten(fresh);
    offset = in.At();
    *this = std::move(fresh);
    return true;
}

std::string EncodeReplay(HighlightsList& list) {
    std::string out;
    // Two titles, the titles again and 155 note bytes make 355 bytes; the 4-byte count brings the
    // header to REPLAY_HEADER_BYTES, 359.
    PutBytes(out, list.mc_title, HIGHLIGHTS_TITLE_LENGTH);
    PutBytes(out, list.mc_secondTitle, HIGHLIGHTS_TITLE_LENGTH);
    // The titles are written twice; DecodeReplay reads both copies and the second one wins.
    PutBytes(out, list.mc_title, HIGHLIGHTS_TITLE_LENGTH);
    PutBytes(out, list.mc_secondTitle, HIGHLIGHTS_TITLE_LENGTH);
    PutBytes(out, list.mc_note, TEXT_AREA_BYTES - 2 * HIGHLIGHTS_TITLE_LENGTH);
    PutInt(out, static_cast<int32_t>(list.mv_scripts.size()));
    for (BallAnimScript& script : list.mv_scripts) script.Write(out);
    return out;
}

bool DecodeReplay(const std::string& content, HighlightsList& list, int* clamped) {
    // Cleared first, so on any failure the list holds exactly the whole scripts read before it.
    list.mv_scripts.clear();
    int outside = 0;
    if (clamped) *clamped = 0;
    if (content.size() < REPLAY_HEADER_BYTES) return false;
    Bytes in(content, 0, outside);
    in.Copy(list.mc_title, HIGHLIGHTS_TITLE_LENGTH);
    in.Copy(list.mc_secondTitle, HIGHLIGHTS_TITLE_LENGTH);
    // The text area overlays the two titles and the start of the note.
    in.Copy(list.mc_title, HIGHLIGHTS_TITLE_LENGTH);
    in.Copy(list.mc_secondTitle, HIGHLIGHTS_TITLE_LENGTH);
    in.Copy(list.mc_note, TEXT_AREA_BYTES - 2 * HIGHLIGHTS_TITLE_LENGTH);
    // The file holds only the first 155 note bytes, so the other 100 are zeroed rather than left
    // from the list's earlier contents.
    std::fill(std::begin(list.mc_note) + (TEXT_AREA_BYTES - 2 * HIGHLIGHTS_TITLE_LENGTH),
              std::end(list.mc_note), '\0');
    // The last byte of each text is forced to 0, so the text is terminated even if the file filled
    // the whole field.
    list.mc_title[HIGHLIGHTS_TITLE_LENGTH - 1] = '\0';
    list.mc_secondTitle[HIGHLIGHTS_TITLE_LENGTH - 1] = '\0';
    list.mc_note[HIGHLIGHTS_NOTE_LENGTH - 1] = '\0';
    // A huge count is not checked here: the loop stops at the first script that does not fit.
    const uint32_t count = in.Word();
    size_t offset = in.At();
    bool whole = true;
    for (uint32_t i = 0; i < count && whole; ++i) {
        BallAnimScript script;
        whole = script.Read(content, offset, outside);
        if (whole) list.mv_scripts.push_back(std::move(script));
    }
    if (clamped) *clamped = outside;
    return whole;
}

std::string ExpandNewlines(const std::string& content) {
    std::string stored;
    // The reserve allows one newline in 16 bytes; more only costs a reallocation.
    stored.reserve(content.size() + content.size() / 16);
    for (char c : content) {
        if (c == '\n') stored.push_back('\r');
        stored.push_back(c);
    }
    return stored;
}

// Drops a 0x0D only when a 0x0A follows, so a 0x0D that was in the content survives. Content 0D 0A
// expands to 0D 0D 0A, and collapsing that drops only the middle byte, giving 0D 0A again.
std::string CollapseNewlines(const std::string& stored) {
    std::string content;
    content.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n') continue;
        content.push_back(stored[i]);
    }
    return content;
}

bool WriteReplayFile(const char* path, HighlightsList& list) {
    return WriteWholeFile(path, ExpandNewlines(EncodeReplay(list)));
}

void ReadReplayFile(const char* path, HighlightsList& list) {
    list.mv_scripts.clear();
    list.mi_currentClip = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    // The file is opened in binary mode, so the stream changes no line ends itself;
    // CollapseNewlines undoes the expansion.
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int clamped = 0;
    if (!DecodeReplay(CollapseNewlines(stored), list, &clamped))
        DebugLog("Highlights file %s is cut short: %zu whole balls kept", path, list.mv_scripts.size());
    if (clamped > 0)
        DebugLog(
            "Highlights file %s: %d values beyond the ground or the ten-hour clock brought to their edge",
            path, clamped);
}

}  // namespace ravel
