/*
 * Queues news items per human coach profile and turns due items into inbox messages. Items are
 * posted to the current profile, a given profile, every profile, or the profile coaching a side,
 * and wait in mv_pending with a delivery date. DeliverPendingNews moves items dated on or before
 * the given day through WriteNewsItem into AddToInbox. AddToInbox numbers each message and keeps
 * the inbox within INBOX_LIMIT. Coach lookups search g_userCoaches in order and return the first
 * match.
 */
#include "season/News.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "season/NewsItems.h"

namespace ravel {

std::vector<UserCoach> g_userCoaches;

void PendingNewsItem::AddLink(int32_t kind, int32_t value) {
    if (mv_links.size() < static_cast<size_t>(NEWS_LINK_LIMIT)) mv_links.push_back({kind, value});
}

int32_t PendingNewsItem::LinkValue(int32_t kind, int nth) const {
    for (const NewsLink& l : mv_links)
        if ((l.m_kind == kind || (kind == LINK_CLUB && l.m_kind == LINK_COUNTRY)) && nth-- == 0)
            return l.m_value;
    return 0;
}

NewsLink SideLink(int sideId) {
    return {sideId >= FIRST_CLUB_ID ? LINK_CLUB : LINK_COUNTRY, sideId};
}

UserCoach* CurrentProfile() {
    const int index = g_cricket.m_coachIndex;
    // A coach index outside the profile table, including a negative one, means no current profile.
    if (index < 0 || static_cast<size_t>(index) >= g_userCoaches.size()) return nullptr;
    return &g_userCoaches[static_cast<size_t>(index)];
}

void PostNews(const PendingNewsItem& item) {
    if (UserCoach* coach = CurrentProfile()) coach->mv_pending.push_back(item);
}

void PostToEveryCoach(const PendingNewsItem& item) {
    for (UserCoach& coach : g_userCoaches) coach.mv_pending.push_back(item);
}

GameDate Tomorrow() {
    GameDate date = g_cricket.m_date;
    // The time of day is cleared, so the item is dated to the start of the next day.
    date.m_second = date.m_minute = date.m_hour = 0;
    date.NextDay();
    return date;
}

void PostNewsTo(const PendingNewsItem& item, int coachIndex) {
    if (coachIndex < 0 || static_cast<size_t>(coachIndex) >= g_userCoaches.size()) return;
    g_userCoaches[static_cast<size_t>(coachIndex)].mv_pending.push_back(item);
}

void PostToSideCoach(int sideId, int code, int figure, std::initializer_list<NewsLink> links) {
    UserCoach* coach = UserCoachOfSide(sideId);
    if (!coach) return;
    PendingNewsItem item;
    item.m_code = code;
    item.m_figure = figure;
    item.m_date = Tomorrow();
    // Links go through AddLink, so any beyond NEWS_LINK_LIMIT are silently dropped.
    for (const NewsLink& l : links) item.AddLink(l.m_kind, l.m_value);
    coach->mv_pending.push_back(item);
}

UserCoach* UserCoachOf(int staffId) {
    for (UserCoach& coach : g_userCoaches)
        if (coach.m_staff.m_id == staffId) return &coach;
    return nullptr;
}

UserCoach* UserCoachOfSide(int sideId) {
    if (sideId <= 0) return nullptr;
    for (UserCoach& coach : g_userCoaches)
        if (coach.m_staff.m_clubJob == sideId || coach.m_staff.m_nationalJob == sideId) return &coach;
    return nullptr;
}

int UserCoachCount() {
    return static_cast<int>(g_userCoaches.size());
}

void UserCoach::AddToInbox(InboxMessage message) {
    if (mv_inbox.size() >= static_cast<size_t>(INBOX_LIMIT)) {
        // When the inbox is full, the first message that needs no answer or has been handled is
        // dropped. If every message still awaits an answer, the oldest message goes instead.
        auto drop = std::find_if(mv_inbox.begin(), mv_inbox.end(),
                                 [](const InboxMessage& m) { return !m.m_needsAnswer || m.m_handled; });
        mv_inbox.erase(drop != mv_inbox.end() ? drop : mv_inbox.begin());
    }
    message.m_serial = ++m_delivered;
    mv_inbox.push_back(std::move(message));
}

void UserCoach::DeliverPendingNews(int day, int month, int year) {
    std::vector<PendingNewsItem> due;
    std::vector<PendingNewsItem> later;
    // This uses the same calendar key as DateKey: (year * 13 + month) * 32 + day.
    const int when = (year * 13 + month) * 32 + day;
    for (PendingNewsItem& item : mv_pending) {
        // An item whose day has passed undelivered goes out now rather than
        // waiting for a day that will not come again.
        const GameDate& d = item.m_date;
        const int dated = (d.m_year * 13 + d.m_month) * 32 + d.m_day;
        (dated <= when ? due : later).push_back(std::move(item));
    }
    // Moved-from items are discarded with the old vector. Items not yet due keep their order, and
    // due items are delivered in the order they were queued.
    mv_pending.swap(later);
    for (const PendingNewsItem& item : due) AddToInbox(WriteNewsItem(item));
}

}  // namespace ravel
