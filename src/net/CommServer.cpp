/*
 * Hosts the game. Start opens a listening socket, and each Poll accepts new connections, reads
 * from and writes to every peer, handles logins and packets, drops peers that time out, and
 * finally removes the dropped ones. Drop only marks a peer, so peers stay in the list while loops
 * walk it, and ReapDroppedPeers alone erases them and announces each departed player. A shared
 * turn counter stamps every login and drop, so a leaver is announced only to players who logged in
 * before he was dropped. New peers go to the front, which keeps the list newest first.
 */
#include "net/CommServer.h"

#include <arpa/inet.h>
#include <errno.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace ravel {

namespace {

// A connection the system reports it cannot accept is retried at the next
// poll; this bounds the work of one poll under a flood.
constexpr int ACCEPTS_PER_POLL = 256;
constexpr char LOOPBACK_TEXT[] = "127.0.0.1";

// The address other machines reach this one at: the first IPv4 address of an
// interface that is up and not the loopback; the loopback without one.
void LocalAddressText(char* text, size_t size) {
    // The loopback text stands unless a matching interface is found; a failed interface query also
    // leaves it in place.
    std::snprintf(text, size, "%s", LOOPBACK_TEXT);
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        inet_ntop(AF_INET, &address->sin_addr, text, socklen_t(size));
        break;
    }
    freeifaddrs(list);
}

bool Live(const cCommPeer& peer) {
    // Counts every connection not marked dropped, whether logged in or not.
    return !peer.mb_dropped;
}

bool Player(const cCommPeer& peer) {
    // A peer that has logged in and is not marked dropped.
    return peer.mb_loggedIn && !peer.mb_dropped;
}

}  // namespace

cCommServer::cCommServer(const cCommClock& clock) : cComm(clock) {}

cCommServer::~cCommServer() {
    // Closes every peer's socket and the listening one.
    Shutdown();
}

int cCommServer::Start(uint16_t port, cCommLog* log) {
    mp_log = log;
    // A running server only takes the new log; the port asked for is ignored and 0 reports
    // success.
    if (mb_running) return 0;
    Reset();
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Each step runs only while no error has been seen, so the first failure's errno is the one
    // kept, logged and returned.
    int error = m_socket < 0 ? errno : 0;
    const int on = 1;
    // SO_REUSEADDR lets the port be bound again while old connections on it still linger in
    // TIME_WAIT.
    if (!error) ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    m_address.sin_family = AF_INET;
    m_address.sin_port = htons(port);
    m_address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!error && ::bind(m_socket, reinterpret_cast<const sockaddr*>(&m_address), sizeof m_address) != 0)
        error = errno;
    if (!error && ::listen(m_socket, SOMAXCONN) != 0) error = errno;
    // getsockname reads back the bound address, so a port of 0 yields the port the system chose,
    // which is then stored in m_port.
    socklen_t length = sizeof m_address;
    if (!error && ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&m_address), &length) != 0)
        error = errno;
    if (error) {
        ErrorLog("Cannot host a game on port %d: %s.\n", int(port), std::strerror(error));
        CloseNow();
        return error;
    }
    m_port = ntohs(m_address.sin_port);
    LocalAddressText(m_dottedAddress, sizeof m_dottedAddress);
    m_packetCounter = 0;
    // Player ids start again at 1 on each start.
    m_nextPlayerId = 1;
    mb_running = true;
    return 0;
}

void cCommServer::Shutdown() {
    // Peers are closed and cleared without any leave notices.
    for (cCommPeer& peer : mv_peers) CloseSocket(peer.m_socket);
    mv_peers.clear();
    mb_running = false;
    CloseNow();
}

int cCommServer::ClientCount() const {
    return int(std::count_if(mv_peers.begin(), mv_peers.end(), Live));
}

int cCommServer::PlayerCount() const {
    return int(std::count_if(mv_peers.begin(), mv_peers.end(), Player));
}

void cCommServer::Poll() {
    if (!mb_running) return;
    // Once every live connection is a player, the crowding warning may be logged again the next
    // time crowding happens.
    if (ClientCount() == PlayerCount()) mb_crowded = false;
    ServeSockets();
    DispatchMessages();
    CloseIdlePeers();
    // Reaping comes last so that drops made by every earlier step are erased and announced in this
    // same call.
    ReapDroppedPeers();
}

void cCommServer::ServeSockets() {
    // Index 0 is the listening socket. The owners vector runs parallel to fds so each result maps
    // back to its peer, with a null owner for the listener. Dropped peers are left out.
    std::vector<pollfd> fds{{m_socket, POLLIN, 0}};
    std::vector<cCommPeer*> owners{nullptr};
    for (cCommPeer& peer : mv_peers) {
        if (peer.mb_dropped) continue;
        const short out = peer.mv_outgoing.empty() ? 0 : POLLOUT;
        fds.push_back({peer.m_socket, short(POLLIN | out), 0});
        owners.push_back(&peer);
    }
    if (::poll(fds.data(), fds.size(), 0) <= 0) return;
    for (size_t i = 1; i < fds.size(); ++i) {
        cCommPeer& peer = *owners[i];
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) Receive(peer);
        // A peer dropped by its read is not written to.
        if (!peer.mb_dropped && (fds[i].revents & POLLOUT) && SendPending(peer) == CommIo::FAILED)
            Drop(peer, "it could not be written to");
    }
    // Accepting after the peer loop keeps owners matching fds; new peers are first polled on the
    // next call.
    if (fds[0].revents & POLLIN) AcceptConnections();
}

void cCommServer::Receive(cCommPeer& peer) {
    // Only a whole message is a sign of life: a byte now and then is not.
    const size_t before = peer.mv_incoming.size();
    const CommIo read = ReceiveMessage(peer);
    if (peer.mv_incoming.size() > before) peer.m_lastHeard = m_clock.Milliseconds();
    switch (read) {
        case CommIo::OK:
            break;
        case CommIo::CLOSED:
            // A clean close between messages is quiet; a close in the middle of a message is
            // logged.
            Drop(peer, peer.m_framer.MidMessage() ? "it closed in the middle of a message" : nullptr);
            break;
        case CommIo::FAILED:
            // A connection reset before it said anything is no news.
            Drop(peer, peer.m_bytesHeard > 0 ? std::strerror(errno) : nullptr);
            break;
        case CommIo::BROKEN: {
            char reason[64];
            std::snprintf(reason, sizeof reason, "it sent a message of unknown type %u",
                          unsigned(peer.m_framer.BadType()));
            Drop(peer, reason);
            break;
        }
    }
}

void cCommServer::AcceptConnections() {
    // Connected, not logged in and not dropped: these are the peers that count against the waiting
    // limits.
    const auto waiting = [](const cCommPeer& p) { return !p.mb_loggedIn && !p.mb_dropped; };
    // At most ACCEPTS_PER_POLL connections are taken per call; the rest stay queued in the system.
    for (int i = 0; i < ACCEPTS_PER_POLL; ++i) {
        // With no place free the rest wait in the system's queue.
        if (!MakeRoom(waiting, MAX_WAITING)) return;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const int socket =
            ::accept4(m_socket, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // These errors mean nothing was ready or the connection vanished before acceptance.
            // Other errors are logged only at the start of a run, since mb_acceptFailing stays set
            // until an accept succeeds or a quiet error comes.
            const bool quiet =
                errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED;
            if (!quiet && !mb_acceptFailing)
                ErrorLog("Socket acceptance failure! (%s)\n", std::strerror(errno));
            mb_acceptFailing = !quiet;
            return;
        }
        mb_acceptFailing = false;
        const uint32_t address = from.sin_addr.s_addr;
        // A second limit applies per source address. A new connection over it is closed without
        // being added when no older one from that address can make way.
        if (!MakeRoom([&](const cCommPeer& p) { return waiting(p) && p.m_address == address; },
                      MAX_WAITING_PER_ADDRESS)) {
            int refused = socket;
            CloseSocket(refused);
            continue;
        }
        cCommPeer peer;
        peer.m_socket = socket;
        peer.m_address = address;
        // Ids only rise, so no two peers in one run share an id.
        peer.m_playerId = m_nextPlayerId++;
        peer.m_created = peer.m_lastHeard = m_clock.Milliseconds();
        // Pushed to the front so the list stays newest first, which MakeRoom relies on.
        mv_peers.push_front(std::move(peer));
        // A connection already closed goes at once; a login already sent
        // marks it as under way.
        Receive(mv_peers.front());
    }
}

bool cCommServer::MakeRoom(const std::function<bool(const cCommPeer&)>& among, int limit) {
    // Room exists while fewer than limit peers match. Dropped peers never match, since every
    // predicate passed here excludes them.
    if (std::count_if(mv_peers.begin(), mv_peers.end(), among) < limit) return true;
    // The warning is logged once per crowded spell; Poll clears mb_crowded when no one is left
    // waiting.
    if (!mb_crowded)
        ErrorLog("Too many connections are waiting to log in: those that wait longest make way.\n");
    mb_crowded = true;
    // The one that has waited longest makes way, whatever bytes it has sent:
    // a client sends its whole login as soon as it is connected, so a real
    // one is handled before its moment is over.
    const uint32_t now = m_clock.Milliseconds();
    // Walking from the back finds the earliest connection first. A peer still within
    // WAITING_GRACE_MS of its connect is spared, and if every match is spared, the caller gets no
    // room.
    const auto oldest = std::find_if(mv_peers.rbegin(), mv_peers.rend(), [&](const cCommPeer& p) {
        return among(p) && now - p.m_created >= WAITING_GRACE_MS;
    });
    if (oldest == mv_peers.rend()) return false;
    // The drop is quiet; the marked peer no longer matches, so the count falls below the limit.
    Drop(*oldest, nullptr);
    return true;
}

void cCommServer::DispatchMessages() {
    for (cCommPeer& peer : mv_peers) {
        // The loop stops once a peer is dropped, so its remaining messages are not handled.
        while (!peer.mb_dropped && !peer.mv_incoming.empty()) {
            const cCommMessage message = std::move(peer.mv_incoming.front());
            peer.mv_incoming.pop_front();
            LoginRequest request;
            ClientPacket packet;
            // A login request is tried first, so one from a peer that is already logged in is
            // handled as a new login.
            if (Decode(message.mv_data.data(), message.Size(), request)) {
                HandleLogin(peer, request);
            } else if (Decode(message.mv_data.data(), message.Size(), packet)) {
                // A sign of life; packets sent before the login reply arrived
                // carry no player yet.
                if (!peer.mb_loggedIn) continue;
                ++peer.m_packets;
                peer.m_lastPacket = packet.m_packet;
            } else {
                ErrorLog("INVALID MESSAGE: type (?) = %u, client id = %d, size = %d\n",
                         unsigned(message.Type()), peer.m_playerId, int(message.Size()));
                // Any other message ends the connection.
                Drop(peer, nullptr);
            }
        }
    }
}

bool cCommServer::NameInUse(const char* name) const {
    return std::any_of(mv_peers.begin(), mv_peers.end(), [name](const cCommPeer& p) {
        // Only live players' names count, compared over at most NAME_SIZE bytes, so a dropped
        // player's name can be reused before he is reaped.
        return Player(p) && std::strncmp(p.m_name, name, NAME_SIZE) == 0;
    });
}

void cCommServer::HandleLogin(cCommPeer& peer, const LoginRequest& request) {
    LoginReply reply;
    // The checks run in order and the first failure gives the reason. With 8 players in and
    // MAX_PLAYERS at 8, a new peer makes 9 and is refused as full before its version is checked. A
    // peer already logged in is not counted twice.
    if (PlayerCount() + (peer.mb_loggedIn ? 0 : 1) > MAX_PLAYERS) {
        reply.d_success = LOGIN_SERVER_FULL;
    } else if (request.m_versionMajor != LINK_VERSION_MAJOR || request.m_versionMinor != LINK_VERSION_MINOR) {
        reply.d_success = LOGIN_WRONG_VERSION;
    } else if (m_password[0] && std::strncmp(request.m_password, m_password, NAME_SIZE) != 0) {
        reply.d_success = LOGIN_WRONG_PASSWORD;
    } else if (!request.m_name[0] || NameInUse(request.m_name)) {
        reply.d_success = LOGIN_NAME_TAKEN;
    }
    // The reply goes out whatever the result, carrying the peer's id and the server's packet
    // counter.
    reply.m_maxPlayers = MAX_PLAYERS;
    reply.m_lastPacket = m_packetCounter;
    reply.m_playerId = uint32_t(peer.m_playerId);
    Send(peer, Encode(reply));
    // Sending can drop a peer that is not reading; in that case nothing more is done for it.
    if (reply.d_success != LOGIN_OK || peer.mb_dropped) return;

    CopyName(peer.m_name, request.m_name);
    peer.mb_loggedIn = true;
    // The login turn comes from the same counter as drop turns, so ReapDroppedPeers can tell who
    // heard of whom.
    peer.m_loginTurn = ++m_turn;
    // The newcomer and each other player exchange notices: he hears of each one already playing,
    // and each of them hears that he entered.
    for (cCommPeer& other : mv_peers) {
        if (&other == &peer || !Player(other)) continue;
        ConnectNotice playing;
        CopyName(playing.m_name, other.m_name);
        playing.m_kind = NOTICE_ALREADY_PLAYING;
        playing.m_playing = 1;
        playing.m_playerId = uint32_t(other.m_playerId);
        Send(peer, Encode(playing));
        ConnectNotice entered;
        CopyName(entered.m_name, peer.m_name);
        entered.m_kind = NOTICE_ENTERED;
        entered.m_playerId = uint32_t(peer.m_playerId);
        Send(other, Encode(entered));
    }
}

void cCommServer::CloseIdlePeers() {
    const uint32_t now = m_clock.Milliseconds();
    for (cCommPeer& peer : mv_peers) {
        if (peer.mb_dropped) continue;
        // There are two timeouts. A peer must log in within LOGIN_TIMEOUT_MS of connecting, and a
        // player must send a whole message within PLAYER_TIMEOUT_MS of the last one. The unsigned
        // differences survive a clock wrap.
        if (!peer.mb_loggedIn && now - peer.m_created > LOGIN_TIMEOUT_MS)
            Drop(peer, "it did not log in in time");
        else if (peer.mb_loggedIn && now - peer.m_lastHeard > PLAYER_TIMEOUT_MS)
            Drop(peer, "it sent no whole message for ten seconds");
    }
}

void cCommServer::ReapDroppedPeers() {
    for (;;) {
        // The search restarts after each erase, because sending notices can drop further peers
        // that must be reaped too.
        const auto it = std::find_if(mv_peers.begin(), mv_peers.end(), std::not_fn(Live));
        if (it == mv_peers.end()) return;
        // These fields are copied before the erase destroys the peer.
        const bool left = it->mb_loggedIn;
        const int32_t id = it->m_playerId;
        const uint64_t dropTurn = it->m_dropTurn;
        CloseSocket(it->m_socket);
        mv_peers.erase(it);
        // A peer that never logged in was never announced, so nothing is sent for it.
        if (!left) continue;
        // Telling the others may drop one that cannot keep up; it is reaped
        // in turn. One who logged in after the drop was never told of him.
        ConnectNotice notice;
        notice.m_kind = NOTICE_LEFT;
        notice.m_playerId = uint32_t(id);
        for (cCommPeer& other : mv_peers) {
            // For example, a player dropped at turn 5 is announced to one who logged in at turn 3,
            // but not to one who logged in at turn 7.
            if (Player(other) && other.m_loginTurn < dropTurn) Send(other, Encode(notice));
        }
    }
}

void cCommServer::Send(cCommPeer& peer, std::vector<uint8_t> message) {
    // A dropped peer is sent nothing further.
    if (peer.mb_dropped) return;
    if (!peer.QueueOutgoing(std::move(message))) {
        Drop(peer, "it is not reading what it is sent");
    } else if (SendPending(peer) == CommIo::FAILED) {
        Drop(peer, "it could not be written to");
    }
}

void cCommServer::Drop(cCommPeer& peer, const char* reason) {
    // A null reason drops the peer quietly.
    if (reason) ErrorLog("Closed the connection of client %d: %s.\n", peer.m_playerId, reason);
    // The drop turn is taken only on the first drop, so a repeated Drop keeps the peer's original
    // place in the order.
    if (!peer.mb_dropped) peer.m_dropTurn = ++m_turn;
    peer.mb_dropped = true;
}

}  // namespace ravel
