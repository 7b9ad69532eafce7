// What season_bench watches of the world's shape over the years: the records
// broken, by the table and section the news names, and the clubs whose squad
// no captain could pick from.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "season/News.h"
#include "season/RecordsUpdate.h"
#include "season/SquadRoles.h"
#include "world/RecordsTable.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

inline const char* RecordsKindName(int kind) {
    switch (kind) {
        case RECORDS_TEST:
            return "test";
        case RECORDS_ODI:
            return "odi";
        case RECORDS_FIRST_CLASS:
            return "fc";
        default:
            return "lista";
    }
}

// Records broken, counted from the news of them in the inbox.
struct RecordsTally {
    // (kind, section code, the wicket of a stand or 0): count
    std::map<std::tuple<int, int, int>, int> m_broken;

    void Add(const std::vector<InboxMessage>& inbox) {
        for (const InboxMessage& m : inbox) {
            if (m.m_code < NEWS_RECORD_FIRST || m.m_code > NEWS_RECORD_LAST) continue;
            for (const NewsLink& l : m.mv_links) {
                if (l.m_kind != LINK_RECORDS) continue;
                const int section = l.m_value % 1000;
                ++m_broken[{l.m_value / 1000, section, section == REC_PARTNERSHIPS ? m.m_figure : 0}];
            }
        }
    }
    int OfKind(int kind) const {
        int count = 0;
        for (const auto& [key, n] : m_broken) count += std::get<0>(key) == kind ? n : 0;
        return count;
    }
    void Merge(const RecordsTally& other) {
        for (const auto& [key, n] : other.m_broken) m_broken[key] += n;
    }
    // The count of each kind, Test and one-day international first.
    void Print(const char* prefix) const {
        std::printf("%srecords_broken=", prefix);
        for (int kind : {RECORDS_TEST, RECORDS_ODI, RECORDS_FIRST_CLASS, RECORDS_LIST_A})
            std::printf("%s %d%s", RecordsKindName(kind), OfKind(kind), kind == RECORDS_LIST_A ? "\n" : " ");
    }
    // A season's breaks of each section the world's tables hold, each
    // wicket's stand apart, with the count and the seasons, "(a of b)".
    void PrintSections(const char* prefix, int seasons) const {
        auto line = [&](int kind, int index, int wicket) {
            const int section = RecordsTable::SectionCode(index);
            const auto found = m_broken.find({kind, section, wicket});
            const int n = found == m_broken.end() ? 0 : found->second;
            const std::string stand = wicket > 0 ? ", " + Ordinal(wicket) + " wicket" : "";
            std::printf("%srecords_broken.%s[%s%s]=%.2f (%d of %d)\n", prefix, RecordsKindName(kind),
                        RecordsTable::SectionTitle(index), stand.c_str(),
                        seasons > 0 ? 1.0 * n / seasons : 0.0, n, seasons);
        };
        for (const RecordsTable& table : g_world.mv_records) {
            for (int i = 0; i < RECORD_SECTIONS; ++i) {
                if (table.mv_sections[i].empty() || IsEmptyRecord(table.mv_sections[i].front())) continue;
                if (RecordsTable::SectionCode(i) != REC_PARTNERSHIPS) {
                    line(table.m_kind, i, 0);
                    continue;
                }
                for (int wicket = 1; wicket <= SQUAD_SIZE - 1; ++wicket) line(table.m_kind, i, wicket);
            }
        }
    }
};

// The clubs whose squad lacks a role, and what the squads hold on average.
inline void PrintSquadShapes(const char* prefix) {
    int lacking = 0;
    int clubs = 0;
    int noSpinner = 0;
    SquadShape sum;
    for (const Team& team : g_world.mv_teams) {
        const SquadShape shape = ShapeOf(team);
        ++clubs;
        lacking += LacksRole(shape);
        noSpinner += shape.m_count[ROLE_SPINNER] == 0;
        for (int r = 0; r < SQUAD_ROLES; ++r) sum.m_count[r] += shape.m_count[r];
    }
    const double n = clubs > 0 ? clubs : 1;
    std::printf("%ssquads_lacking_role=%d of %d (without a spinner %d)\n", prefix, lacking, clubs, noSpinner);
    std::printf("%ssquad_roles=batsmen %.1f allrounders %.1f seamers %.1f spinners %.1f keepers %.1f\n",
                prefix, sum.m_count[ROLE_BATSMAN] / n, sum.m_count[ROLE_ALLROUNDER] / n,
                sum.m_count[ROLE_SEAMER] / n, sum.m_count[ROLE_SPINNER] / n, sum.m_count[ROLE_KEEPER] / n);
}

}  // namespace ravel
