/*
 * Turns a pending news item into an inbox message and carries out the manager's answer to it.
 * WriteNewsItem copies the item's date, code, figure and links into the message. It resolves the
 * linked club names, player and coach, then writes the headline and body for the item's code.
 * Longer stories go to the local writers above it, and codes in the record range go to
 * WriteRecordNews. Pick chooses between two headline wordings. Job offers and counter demands set
 * the answer flags, which Accept and Decline check; each of those acts at most once, marking the
 * message handled before it changes any appointment or contract offer.
 */
#include "season/NewsItems.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "match/Match.h"
#include "match/MatchLists.h"
#include "season/Coaches.h"
#include "season/Contracts.h"
#include "season/DayMachine.h"
#include "season/Fixtures.h"
#include "season/RecordNews.h"
#include "season/ResultNews.h"
#include "season/Squads.h"
#include "season/Tournaments.h"
#include "season/Tours.h"
#include "world/Random.h"
#include "world/Text.h"
#include "world/World.h"

namespace ravel {

namespace {

// An unset or negative variant draws a random wording; any other is reduced modulo count, so
// variant 5 with count 2 gives 1. count must not be zero.
int Pick(int32_t variant, int count) {
    if (variant == NEWS_VARIANT_UNSET || variant < 0) return Rand() % count;
    return variant % count;
}

// An id with no competition gives an empty name rather than a null pointer, so it can go straight
// into Format.
const char* CompetitionName(int id) {
    const Competition* c = CompetitionById(id);
    return c ? c->m_name : "";
}

// "Surrey", "Surrey and Kent", "Surrey, Kent and Essex"; with others to
// follow, "Surrey, Kent, Essex".
std::string ListOfNames(const std::vector<std::string>& names, bool othersFollow) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        // The separator goes before every name but the first: with three names and no others
        // following, i = 1 adds ", " and i = 2 adds " and ". One name gets no separator, and an
        // empty list gives an empty string.
        if (i > 0) text += i + 1 == names.size() && !othersFollow ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string ListOfSides(const std::vector<int>& sides, bool othersFollow) {
    std::vector<std::string> names;
    // Each id is copied into a std::string at once, so every name keeps its own text.
    for (int side : sides) names.emplace_back(SideName(side));
    return ListOfNames(names, othersFollow);
}

// Who is in his last season, as the squad stands when the news arrives.
void WriteContractsExpiring(const PendingNewsItem& item, InboxMessage& m) {
    // The headline count comes from the item's figure, while the body names the players the club
    // has in their last season when the message is written. The two can therefore differ.
    const int f = item.m_figure;
    m.m_headline = f == 1 ? std::string("1 contract runs out this window")
                          : Format("%d contracts run out this window", f);
    const Team* team = TeamById(item.LinkValue(LINK_CLUB));
    std::vector<std::string> names;
    if (team)
        for (int32_t id : LastSeasonPlayers(*team)) names.push_back(PlayerName(id));
    // If there is no club, or none of its players is in his last season, the body falls back to
    // the figure as a count. The verbs follow the number of names found, not the figure.
    const std::string who = names.empty() ? Format("%d of your players", f) : ListOfNames(names, false);
    m.m_body = Format(
        "%s %s in the last season of %s. Offer new contracts from their pages to the ones you want to "
        "keep; the others leave when the transfer window shuts.",
        who.c_str(), names.size() == 1 ? "is" : "are",
        names.size() == 1 ? "his contract" : "their contracts");
}

void WriteApproach(const PendingNewsItem& item, InboxMessage& m, const std::string& player) {
    // Every club link counts, not only the first, so all linked bidders are named.
    std::vector<int> clubs;
    for (const NewsLink& l : item.mv_links)
        if (l.m_kind == LINK_CLUB) clubs.push_back(l.m_value);
    // The figure may count more clubs than are linked. For example, figure 4 with two club links
    // gives count 4 and unnamed 2. The list of named clubs then ends with commas, and the body
    // adds " and 2 other clubs have each".
    const int count = std::max(item.m_figure, static_cast<int>(clubs.size()));
    const int unnamed = count - static_cast<int>(clubs.size());
    const std::string named = ListOfSides(clubs, unnamed > 0);
    // The named list is used as the headline subject only when a single club approaches.
    m.m_headline = count > 1 ? Format("%d clubs approach %s", count, player.c_str())
                             : Format("%s approach %s", named.c_str(), player.c_str());
    m.m_body = Format(
        "%s%s %s made an approach for %s, whose contract runs out this season. He will weigh the offers "
        "for a few days: offer him a new contract from his page before then if you want to keep him.",
        named.c_str(), unnamed > 0 ? Format(" and %d other clubs", unnamed).c_str() : "",
        count > 1 ? "have each" : "have", player.c_str());
}

void WriteSeriesResult(const PendingNewsItem& item, InboxMessage& m, const std::string& side,
                       const std::string& side2) {
    // The competition link is tried first as a Series; one with exactly three countries is told as
    // a triangular series.
    const int id = item.LinkValue(LINK_COMPETITION);
    const Series* triangular = SeriesById(id);
    if (triangular && triangular->mv_countries.size() == 3) {
        const int winner = TriangularWinner(*triangular);
        // A winner id of 0 or below gives the generic headline, and the body still carries the
        // tournament status text.
        m.m_headline = winner > 0 ? Format("%s win the triangular series", SideName(winner))
                                  : std::string("Triangular series over");
        m.m_body = Format("The triangular series in %s is over. %s.", SideName(triangular->m_host),
                          TournamentStatusText(*triangular).c_str());
        return;
    }
    // Otherwise the same id is looked up as a tour series. If it is unknown, the headline says
    // just "series" and the body has no status sentence, because there is nothing to pass to
    // SeriesStatusText.
    const TourSeries* series = TourSeriesById(id);
    const bool known = series != nullptr;
    m.m_headline = Format("%s v %s %s over", side.c_str(), side2.c_str(),
                          known && !IsOneDayById(id) ? "Test series"
                          : known                    ? "one-day series"
                                                     : "series");
    m.m_body = known ? Format("The series between %s and %s has finished. %s.", side.c_str(), side2.c_str(),
                              SeriesStatusText(*series).c_str())
                     : Format("The series between %s and %s has finished.", side.c_str(), side2.c_str());
}

// League and cup winners, a stage's table-toppers (figure 1) and the winners
// of an international tournament; the second side is the runner-up.
void WriteChampions(const PendingNewsItem& item, InboxMessage& m, const std::string& side,
                    const std::string& side2, int variant) {
    const int id = item.LinkValue(LINK_COMPETITION);
    // Only tournament results look for an international tournament; a league or cup win uses the
    // competition alone.
    const InternationalTournament* t =
        item.m_code == NEWS_TOURNAMENT_RESULT ? TournamentForCompetition(id) : nullptr;
    const Competition* c = CompetitionById(id);
    // The tournament's name is used only when its competition is this id; otherwise the
    // competition's name is used, and an empty one if neither exists.
    const std::string name = t && t->m_competition == id ? t->m_name : c ? c->m_name : "";
    // An empty second side name, meaning no second club link or an unknown id, means there is no
    // runner-up to mention.
    const bool runnerUp = !side2.empty();
    if (item.m_figure == CHAMPIONS_OF_STAGE) {
        m.m_headline = Format("%s top the %s", side.c_str(), name.c_str());
        m.m_body = runnerUp ? Format("%s have finished top of the %s, ahead of %s.", side.c_str(),
                                     name.c_str(), side2.c_str())
                            : Format("%s have finished top of the %s.", side.c_str(), name.c_str());
        return;
    }
    // A cup is won; a league's winners are its champions.
    const bool final = t || (c && c->m_kind == COMP_KNOCKOUT);
    // Variant 1 always says "win the"; variant 0 says "are … champions" only for a competition
    // that is neither a tournament nor a knockout.
    m.m_headline = variant || final ? Format("%s win the %s", side.c_str(), name.c_str())
                                    : Format("%s are %s champions", side.c_str(), name.c_str());
    // The body's wording turns on whether there is a runner-up and whether a final was played.
    if (!runnerUp)
        m.m_body = Format("%s have won the %s.", side.c_str(), name.c_str());
    else if (final)
        m.m_body =
            Format("%s have won the %s, beating %s in the final.", side.c_str(), name.c_str(), side2.c_str());
    else
        m.m_body =
            Format("%s have won the %s, finishing ahead of %s.", side.c_str(), name.c_str(), side2.c_str());
}

// A match of a human coach's side, told from his side: first link his side,
// second the opponents; the figure is the result for his side.
void WriteMatchResult(const PendingNewsItem& item, InboxMessage& m, const std::string& side,
                      const std::string& side2) {
    // Any figure outside the four results gives the "No result" headline.
    switch (item.m_figure) {
        case MATCH_WON:
            m.m_headline = Format("%s beat %s", side.c_str(), side2.c_str());
            break;
        case MATCH_LOST:
            m.m_headline = Format("%s lose to %s", side.c_str(), side2.c_str());
            break;
        case MATCH_TIED:
            m.m_headline = Format("%s tie with %s", side.c_str(), side2.c_str());
            break;
        case MATCH_DRAWN:
            m.m_headline = Format("%s draw with %s", side.c_str(), side2.c_str());
            break;
        default:
            m.m_headline = Format("No result for %s against %s", side.c_str(), side2.c_str());
            break;
    }
    // Without a scorecard match the body is a one-line fallback. With one, it is built as
    // competition text, optional ground and result, for example "<competition> at <ground>:
    // <result>."
    const Match* match = MatchById(item.LinkValue(LINK_SCORECARD));
    if (!match) {
        m.m_body = Format("%s played %s.", side.c_str(), side2.c_str());
        return;
    }
    const std::string what = MatchCompetitionText(*match);
    const Ground* g = GroundById(match->mi_ground);
    // A ground that cannot be found leaves out the " at " as well as the name.
    const std::string ground = g ? g->m_name : "";
    m.m_body = Format("%s%s%s: %s.", what.c_str(), ground.empty() ? "" : " at ", ground.c_str(),
                      match->ResultText().c_str());
}

}  // namespace

std::string PlayerName(int playerId) {
    const Player* p = PlayerById(playerId);
    // An unknown player id gives an empty name.
    return p ? Format("%s %s", p->m_firstName, p->m_surname) : "";
}

std::string CoachName(int staffId) {
    const StaffMember* s = StaffMemberById(staffId);
    // An unknown staff id gives an empty name.
    return s ? Format("%s %s", s->m_firstName, s->m_surname) : "";
}

InboxMessage WriteNewsItem(const PendingNewsItem& item) {
    // The message starts from its default state; only the job offer and counter-demand cases below
    // set the answer flags.
    InboxMessage m;
    m.m_day = item.m_date.m_day;
    m.m_month = item.m_date.m_month;
    m.m_year = item.m_date.m_year;
    m.m_code = item.m_code;
    m.m_figure = item.m_figure;
    m.mv_links = item.mv_links;
    // v is 0 or 1 and selects between the two headline wordings wherever a case offers two.
    const int v = Pick(item.m_headlineVariant, 2);
    // Each story names its subject; copies keep the static buffers apart.
    const std::string side = SideName(item.LinkValue(LINK_CLUB));
    // The second club link, at index 1, is the other side of the story, such as the runner-up, the
    // opponents or the buying club.
    const std::string side2 = SideName(item.LinkValue(LINK_CLUB, 1));
    const std::string player = PlayerName(item.LinkValue(LINK_PLAYER));
    const std::string coach = CoachName(item.LinkValue(LINK_COACH));
    // The figure means something different for each code: an expectation level, a count, a wage, a
    // number of days, a season or a result.
    const int f = item.m_figure;
    switch (item.m_code) {
        case NEWS_SEASON_START: {
            static const char* const EXPECT[] = {
                "a challenge for the title",
                "a respectable finish in the table",
                "a push for promotion",
            };
            const std::string name = CompetitionName(item.LinkValue(LINK_COMPETITION));
            m.m_headline = v ? Format("%s fixtures published", name.c_str())
                             : Format("Fixtures out for the %s", name.c_str());
            m.m_body = Format("The fixtures for %s in the %s have been published. The board expect %s.",
                              side.c_str(), name.c_str(), EXPECT[f >= 1 && f <= 3 ? f - 1 : 1]);
            break;
        }
        case NEWS_COACH_APPOINTED:
            m.m_headline = v ? Format("%s appoint %s", side.c_str(), coach.c_str())
                             : Format("New coach for %s", side.c_str());
            m.m_body = Format(
                "%s have appointed %s as their new coach. The board say they look forward to "
                "a successful spell under his leadership.",
                side.c_str(), coach.c_str());
            break;
        case NEWS_COACH_LEFT:
            m.m_headline = Format("%s leaves %s", coach.c_str(), side.c_str());
            m.m_body = Format("%s has left his post as coach of %s. The board will now look for a successor.",
                              coach.c_str(), side.c_str());
            break;
        case NEWS_COACH_SACKED:
            m.m_headline = v ? Format("%s sack %s", side.c_str(), coach.c_str())
                             : Format("%s shown the door", coach.c_str());
            m.m_body = Format(
                "After a poor run of results the board of %s have lost patience and dismissed "
                "%s. They will look for a new coach at once.",
                side.c_str(), coach.c_str());
            break;
        case NEWS_JOB_APPLICATION:
            m.m_headline = Format("Application sent to %s", side.c_str());
            m.m_body = Format(
                "You have applied for the coaching job at %s. The board will consider your "
                "application when they make their appointment.",
                side.c_str());
            break;
        case NEWS_JOB_OFFER:
            m.m_headline = Format("Job offer from %s", side.c_str());
            m.m_body =
                Format("The board of %s would like you to become their new coach. Will you take the job?",
                       side.c_str());
            // Offering both answers is what lets Accept and Decline act on this message.
            m.m_needsAnswer = m.m_positiveOffered = m.m_negativeOffered = 1;
            break;
        case NEWS_JOB_REJECTED:
            m.m_headline = Format("%s look elsewhere", side.c_str());
            // The coach link here is the one appointed instead of the manager.
            m.m_body = Format("Your application to %s has not been successful: the board have appointed %s.",
                              side.c_str(), coach.c_str());
            break;
        case NEWS_CONTRACTS_EXPIRING:
            WriteContractsExpiring(item, m);
            break;
        case NEWS_WINDOW_OPEN:
            m.m_headline = "Transfer window open";
            m.m_body =
                "Players in the last season of their contracts can now be approached, and other clubs "
                "can approach yours. Agreed moves happen when the window shuts.";
            break;
        case NEWS_WINDOW_CLOSED:
            m.m_headline = "Transfer window shut";
            // Figure 1 and figure 0 each get their own wording; any other figure is printed as a
            // count.
            m.m_body = f == 1 ? Format("The transfer window has shut. 1 new player joins %s.", side.c_str())
                       : f == 0
                           ? Format("The transfer window has shut. No new players join %s.", side.c_str())
                           : Format("The transfer window has shut. %d new players join %s.", f, side.c_str());
            break;
        case NEWS_PLAYER_LEAVING:
            // The player's own club is the first club link and the buying club is the second.
            m.m_headline = Format("%s to join %s", player.c_str(), side2.c_str());
            m.m_body = Format("%s has agreed terms with %s and will leave %s when the transfer window shuts.",
                              player.c_str(), side2.c_str(), side.c_str());
            break;
        case NEWS_PLAYER_JOINED:
            m.m_headline = Format("%s joins %s", player.c_str(), side.c_str());
            m.m_body = Format("%s has signed for %s.", player.c_str(), side.c_str());
            break;
        case NEWS_CONTRACT_ENDED:
            m.m_headline = Format("%s leaves as a free agent", player.c_str());
            m.m_body = Format("%s's contract with %s has run out and he is now a free agent.", player.c_str(),
                              side.c_str());
            break;
        case NEWS_CONTRACT_OFFER:
            m.m_headline = Format("Contract offered to %s", player.c_str());
            m.m_body = Format("You have offered %s a contract. His agent will reply within a few days.",
                              player.c_str());
            break;
        case NEWS_OFFER_ACCEPTED:
            m.m_headline = Format("%s accepts terms", player.c_str());
            m.m_body = Format(
                "%s's agent says his client is happy with your terms. He will decide between the "
                "offers he has accepted within a day or two.",
                player.c_str());
            break;
        case NEWS_OFFER_REJECTED:
            m.m_headline = Format("%s turns down your offer", player.c_str());
            m.m_body = Format("%s's agent says your offer falls well short of what his client is worth.",
                              player.c_str());
            break;
        case NEWS_OFFER_COUNTER:
            m.m_headline = Format("%s wants more", player.c_str());
            m.m_body =
                Format("%s's agent says his client would sign for a wage of %d. Will you meet his demand?",
                       player.c_str(), f);
            // This sets the same answer flags as a job offer; Accept and Decline then act on the
            // matching contract offers.
            m.m_needsAnswer = m.m_positiveOffered = m.m_negativeOffered = 1;
            break;
        case NEWS_PLAYER_SIGNED_ELSEWHERE:
            // Here the first club link is the rival club that signed the player.
            m.m_headline = Format("%s signs for %s", player.c_str(), side.c_str());
            m.m_body = Format("%s has chosen %s's offer over yours.", player.c_str(), side.c_str());
            break;
        case NEWS_APPROACH_FOR_PLAYER:
            WriteApproach(item, m, player);
            break;
        case NEWS_INJURY: {
            // The injury type is read from the player as he stands when the message is written,
            // and the figure is the number of days out. "unknown" covers a missing player or a
            // missing injury type.
            const Player* p = PlayerById(item.LinkValue(LINK_PLAYER));
            const InjuryType* type = p ? InjuryTypeById(p->m_injuryType) : nullptr;
            m.m_headline =
                v ? Format("%s injured", player.c_str()) : Format("Injury blow for %s", side.c_str());
            m.m_body = Format("%s has picked up an injury (%s) and is expected to be out for %d days.",
                              player.c_str(), type ? type->m_description : "unknown", f);
            break;
        }
        case NEWS_RECOVERED:
            m.m_headline = Format("%s fit again", player.c_str());
            m.m_body = Format("%s has recovered from injury and is available for selection.", player.c_str());
            break;
        case NEWS_SERIES_RESULT:
            WriteSeriesResult(item, m, side, side2);
            break;
        case NEWS_SQUAD_NAMED:
            m.m_headline = Format("%s name their squad", side.c_str());
            m.m_body =
                Format("The selectors of %s have named their squad. The country page lists the players.",
                       side.c_str());
            break;
        case NEWS_TOURNAMENT_RESULT:
        case NEWS_COMPETITION_WON:
            WriteChampions(item, m, side, side2, v);
            break;
        case NEWS_MATCH_RESULT:
            WriteMatchResult(item, m, side, side2);
            break;
        case NEWS_NEW_SEASON:
            m.m_headline = "A new season begins";
            // The figure is printed as the season number.
            m.m_body =
                Format("Season %d is under way. Squads have been rebuilt and the fixtures are out.", f);
            break;
        default:
            // Codes in the record range, inclusive at both ends, are written elsewhere with the
            // same variant. Any other code gets a bare "News" headline and an empty body.
            if (item.m_code >= NEWS_RECORD_FIRST && item.m_code <= NEWS_RECORD_LAST) {
                WriteRecordNews(item, m, v);
            } else {
                m.m_headline = "News";
                m.m_body = "";
            }
            break;
    }
    return m;
}

void InboxMessage::Accept() {
    // A message that is already handled, or never offered this answer, is left alone. Setting
    // m_handled first means a second call does nothing, even if this one returns early below.
    if (m_handled || !m_positiveOffered) return;
    m_handled = 1;
    int side = 0;
    int player = 0;
    for (const NewsLink& l : mv_links) {
        // The side is the first club or country link and the player is the first player link;
        // later links of the same kind are ignored.
        if ((l.m_kind == LINK_CLUB || l.m_kind == LINK_COUNTRY) && side == 0) side = l.m_value;
        if (l.m_kind == LINK_PLAYER && player == 0) player = l.m_value;
    }
    const UserCoach* profile = CurrentProfile();
    // Without a current manager profile, the message is marked handled but nothing happens and
    // m_answer stays unset.
    if (!profile) return;
    const int coachId = profile->m_staff.m_id;
    if (m_code == NEWS_JOB_OFFER) {
        m_answer = "You accepted the job.";
        // Ids from FIRST_CLUB_ID upward are clubs; lower ids are looked up as countries and
        // ignored if none is found.
        if (side >= FIRST_CLUB_ID) {
            Team* t = TeamById(side);
            if (!t) return;
            AppointCoach(*t, coachId);
            // A club whose season is over until the next one: the world runs on
            // to it.
            if (HemisphereOf(*t) != HemisphereOfSeason(g_cricket.m_date.m_season))
                StartAutoSimulation(AUTO_TO_NEXT_SEASON);
        } else if (Country* c = CountryById(side)) {
            AppointCoach(*c, coachId);
        }
    } else if (m_code == NEWS_OFFER_COUNTER) {
        for (ContractOffer& o : g_contractOffers) {
            // Every offer in the counter state for this player and side is changed, not just the
            // first one found.
            if (o.m_player != player || o.m_team != side || o.m_state != OFFER_COUNTER) continue;
            // Meeting the demand copies the demanded wage and length into the offer. The offer is
            // then set back to made, and its reply countdown starts again so the agent answers
            // later.
            o.m_offerWage = o.m_demandWage;
            o.m_offerLength = o.m_demandLength;
            o.m_state = OFFER_MADE;
            o.StartReplyCountdown();
        }
        m_answer = "You met his demand; his agent will reply soon.";
    }
}

void InboxMessage::Decline() {
    // This uses the same once-only guard as Accept, based on the negative-answer flag.
    if (m_handled || !m_negativeOffered) return;
    m_handled = 1;
    if (m_code == NEWS_OFFER_COUNTER) {
        int side = 0;
        int player = 0;
        for (const NewsLink& l : mv_links) {
            // Unlike Accept, only club links count as the side here.
            if (l.m_kind == LINK_CLUB && side == 0) side = l.m_value;
            if (l.m_kind == LINK_PLAYER && player == 0) player = l.m_value;
        }
        for (ContractOffer& o : g_contractOffers)
            if (o.m_player == player && o.m_team == side && o.m_state == OFFER_COUNTER)
                o.m_state = OFFER_CLOSED;
        m_answer = "You broke off negotiations.";
    } else {
        // Any other answerable code only records the answer text; nothing in the world changes.
        m_answer = "You turned the job down.";
    }
}

const char* InboxMessage::AcceptButtonText() const {
    // The button labels follow the message code, and any other code gets a plain "Yes".
    return m_code == NEWS_JOB_OFFER ? "Accept job" : m_code == NEWS_OFFER_COUNTER ? "Meet his demand" : "Yes";
}

const char* InboxMessage::DeclineButtonText() const {
    // The decline labels mirror AcceptButtonText; any other code gets "No".
    return m_code == NEWS_JOB_OFFER       ? "Turn job down"
           : m_code == NEWS_OFFER_COUNTER ? "Break off talks"
                                          : "No";
}

}  // namespace ravel
