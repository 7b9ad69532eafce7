/*
 * Writes the headline and body of a news item about a record set in a match. The item's
 * LINK_RECORDS value names the records kind and section, which pick the wording from WORDS and
 * KindName. The body is built from this match's row in that kind's table in g_world. It adds the
 * mark that row displaced, and whether the wider first-class or List A table has this match at its
 * top too. When no row matches, a shorter body names the sides and points to the records page.
 */
#include "season/RecordNews.h"

#include <string>

#include "match/Match.h"
#include "season/NewsItems.h"
#include "season/RecordsUpdate.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// How the news names each section: in a headline, and as the mark held.
struct SectionWords {
    int32_t m_section;
    const char* m_short;
    const char* m_mark;
};
// A section missing here gets the words "record" and "a record" in WriteRecordNews.
constexpr SectionWords WORDS[] = {
    {REC_PARTNERSHIPS, "wicket stand", "wicket partnership"},
    {REC_HIGHEST_SCORE, "individual score", "the highest individual score"},
    {REC_FASTEST_FIFTY, "fastest fifty", "the fastest fifty"},
    {REC_FASTEST_HUNDRED, "fastest hundred", "the fastest hundred"},
    {REC_HIGHEST_TOTAL, "team total", "the highest innings total"},
    {REC_HIGHEST_FOURTH_INNINGS, "run chase", "the highest total to win batting last"},
    {REC_LOWEST_TOTAL, "lowest total", "the lowest completed innings"},
    {REC_LOWEST_AGGREGATE, "lowest aggregate", "the lowest match aggregate"},
    {REC_HIGHEST_AGGREGATE, "match aggregate", "the highest match aggregate"},
    {REC_BEST_BOWLING, "bowling figures", "the best bowling in an innings"},
    {REC_BEST_MATCH_BOWLING, "match figures", "the best bowling in a match"},
    {REC_INNINGS_MARGIN, "innings victory", "the largest win by an innings"},
    {REC_RUNS_MARGIN, "victory by runs", "the largest win by runs"},
    {REC_SMALLEST_RUNS_MARGIN, "narrowest victory", "the narrowest win by runs"},
    {REC_CLOSEST_DRAW, "closest draw", "the closest draw"},
};

const SectionWords* WordsOf(int section) {
    for (const SectionWords& w : WORDS)
        if (w.m_section == section) return &w;
    return nullptr;
}

// An unknown kind gives an empty string.
const char* KindName(int kind) {
    switch (kind) {
        case RECORDS_FIRST_CLASS:
            return "first-class";
        case RECORDS_TEST:
            return "Test";
        case RECORDS_LIST_A:
            return "List A";
        case RECORDS_ODI:
            return "one-day international";
        default:
            return "";
    }
}

// Sections whose entries carry players; the rest are credited to a side only.
bool NamesPlayers(int section) {
    switch (section) {
        case REC_PARTNERSHIPS:
        case REC_HIGHEST_SCORE:
        case REC_FASTEST_FIFTY:
        case REC_FASTEST_HUNDRED:
        case REC_BEST_BOWLING:
        case REC_BEST_MATCH_BOWLING:
            return true;
        default:
            return false;
    }
}

std::string InningsText(const RecordEntry& e) {
    // An entry reads as all out either on the all-out flag or once its wickets reach SQUAD_SIZE -
    // 1, whatever its flag.
    if (e.m_flag == INNINGS_ALL_OUT || e.m_wickets >= SQUAD_SIZE - 1) return Format("%d all out", e.m_value);
    if (e.m_flag == INNINGS_DECLARED) return Format("%d for %d declared", e.m_value, e.m_wickets);
    return Format("%d for %d", e.m_value, e.m_wickets);
}

// The figure of an entry as a story quotes it.
std::string FigureText(int section, const RecordEntry& e) {
    switch (section) {
        case REC_PARTNERSHIPS:
            // A zero flag reads as an unbroken stand.
            return Format("%s of %d", e.m_flag == 0 ? "an unbroken stand" : "a stand", e.m_value);
        case REC_HIGHEST_SCORE:
            return Format("%d%s", e.m_value, e.m_flag ? " not out" : "");
        case REC_FASTEST_FIFTY:
        case REC_FASTEST_HUNDRED:
            return Format("%d balls", e.m_value);
        case REC_HIGHEST_TOTAL:
        case REC_HIGHEST_FOURTH_INNINGS:
        case REC_LOWEST_TOTAL:
            return InningsText(e);
        case REC_LOWEST_AGGREGATE:
        case REC_HIGHEST_AGGREGATE:
            return Format("%s for %s", CountText(e.m_value, "run").c_str(),
                          CountText(e.m_wickets, "wicket").c_str());
        case REC_BEST_BOWLING:
        case REC_BEST_MATCH_BOWLING:
            return Format("%d for %d", e.m_value, e.m_value2);
        case REC_INNINGS_MARGIN:
            return Format("an innings and %s", CountText(e.m_value, "run").c_str());
        case REC_CLOSEST_DRAW:
            return Format("%s short with %s down", CountText(e.m_value, "run").c_str(),
                          CountText(e.m_wickets, "wicket").c_str());
        default:
            // Runs margins and any section not listed quote a plain run count.
            return CountText(e.m_value, "run");
    }
}

// Who set an entry: the batsmen or the bowler with his side, else the side.
std::string HolderText(int section, const RecordEntry& e) {
    if (!NamesPlayers(section)) return e.TeamText();
    std::string who = e.PlayerText(0);
    // Only a partnership names the second player.
    if (section == REC_PARTNERSHIPS) who += std::string(" and ") + e.PlayerText(1);
    return who + " (" + e.TeamText() + ")";
}

const RecordsTable* TableOfKind(int kind) {
    for (const RecordsTable& t : g_world.mv_records)
        if (t.m_kind == kind) return &t;
    return nullptr;
}

// The records that hold a Test or one-day international too.
int WiderKind(int kind) {
    // Any other kind gives 0.
    return kind == RECORDS_TEST ? RECORDS_FIRST_CLASS : kind == RECORDS_ODI ? RECORDS_LIST_A : 0;
}

// Whether the match's entry is the section's mark (a stand: its wicket's).
bool HoldsMark(const std::vector<RecordEntry>& rows, int section, int match, int figure) {
    const bool stand = section == REC_PARTNERSHIPS;
    for (const RecordEntry& e : rows) {
        // In a stand section, rows for other wickets are skipped. The first remaining row decides,
        // so the match holds the mark only if it tops the section or wicket.
        if (IsEmptyRecord(e) || (stand && e.m_wickets != figure)) continue;
        return e.m_match == match && (stand || e.m_value == figure);
    }
    return false;
}

}  // namespace

void WriteRecordNews(const PendingNewsItem& item, InboxMessage& m, int variant) {
    const int records = item.LinkValue(LINK_RECORDS);
    // The link packs kind × 1000 + section: 2005 gives kind 2 and section 5.
    const int kind = records / 1000;
    const int section = records % 1000;
    const SectionWords* words = WordsOf(section);
    const char* kindName = KindName(kind);
    // The item's figure is the wicket of a stand, else the mark itself.
    const bool stand = section == REC_PARTNERSHIPS;
    // For a stand, the item's figure is the wicket number, made an ordinal and joined with a
    // hyphen before the section's words.
    const std::string wicket = stand ? Ordinal(item.m_figure) + "-" : "";
    const std::string what = words ? wicket + words->m_short : "record";
    // Variant 0 gives one headline form and any other value the second.
    m.m_headline = variant == 0 ? Format("Record %s in %s cricket", what.c_str(), kindName)
                                : Format("New %s record: %s", kindName, what.c_str());
    const std::string mark =
        words ? (stand ? "the highest " + wicket + words->m_mark : words->m_mark) : "a record";
    // The opponent is read with index 1 of the LINK_CLUB links; the fallback body reads the
    // setting side without an index.
    const std::string opponent = SideName(item.LinkValue(LINK_CLUB, 1));

    const RecordsTable* table = TableOfKind(kind);
    const int index = RecordsTable::SectionIndex(section);
    const int match = item.LinkValue(LINK_SCORECARD);
    // A missing table or an unknown section goes straight to the fallback body.
    if (table && index >= 0) {
        const std::vector<RecordEntry>& rows = table->mv_sections[index];
        for (size_t i = 0; i < rows.size(); ++i) {
            const RecordEntry& e = rows[i];
            // Only this match's row with the item's figure counts: the wicket for a stand, else
            // the value. Another entry from the same match is passed over.
            if (e.m_match != match || (stand ? e.m_wickets : e.m_value) != item.m_figure) continue;
            m.m_body = Format("%s set %s in %s cricket: %s against %s at %s.", HolderText(section, e).c_str(),
                              mark.c_str(), kindName, FigureText(section, e).c_str(), opponent.c_str(),
                              e.GroundText());
            // Ranked sections keep the mark it beat just below it.
            if (!stand && i + 1 < rows.size() && !IsEmptyRecord(rows[i + 1])) {
                const RecordEntry& old = rows[i + 1];
                m.m_body += Format(" The old record was %s by %s (%s, %s).", FigureText(section, old).c_str(),
                                   HolderText(section, old).c_str(), old.MatchText(), old.SeasonText());
            }
            // One story tells a mark that is a first-class or List A record too.
            const RecordsTable* wider = TableOfKind(WiderKind(kind));
            if (wider && HoldsMark(wider->mv_sections[index], section, match, item.m_figure))
                m.m_body += Format(" It is a %s record too.", KindName(WiderKind(kind)));
            // Only the first matching row is told.
            return;
        }
    }
    // Reached when the table, the section or a matching row is missing; the body then names only
    // the sides, the mark and the kind.
    m.m_body = Format("%s against %s has set %s in %s cricket. The records page has the full list.",
                      SideName(item.LinkValue(LINK_CLUB)), opponent.c_str(), mark.c_str(), kindName);
}

}  // namespace ravel
