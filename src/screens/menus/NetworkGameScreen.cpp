/*
 * Runs the network test page and the link behind it. HostGame starts m_server on the kept port,
 * and ConnectGame starts m_client towards the typed address with its own log. Tick pumps the
 * client with the elapsed milliseconds, while Serve polls the server whatever page is shown.
 * m_kept holds the mode, port, error text and target across visits, and Title builds the caption
 * from it. Leave and Reset close the client but leave a host serving; only CloseLink shuts the
 * server down.
 */
#include "screens/menus/NetworkGameScreen.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "net/CommClient.h"
#include "net/CommServer.h"
#include "screens/menus/ScreenControls.h"
#include "screens/menus/ScreenFrame.h"
#include "shell/Game.h"
#include "shell/LogFile.h"
#include "shell/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/EditBox.h"
#include "shell/gui/SideBar.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"
#include "world/Folders.h"
#include "world/Paths.h"
#include "world/Services.h"

namespace ravel {

namespace {

constexpr size_t TITLE_SIZE = 256;

}  // namespace

// The link's timing comes from the same millisecond clock that ConnectGame and Tick read.
uint32_t CGameCommClock::Milliseconds() const {
    return TimeGetTime();
}

// m_clock and m_testLog are declared ahead of the members given them here, so both already exist
// when the server, client and client log take them.
CNetworkGameScreen::CNetworkGameScreen()
    : m_server(m_clock), m_client(m_clock), m_clientLog(m_testLog), m_serverLog(g_logFile) {}

// Who the client is, where, and the other players the host has told of.
std::string CNetworkGameScreen::LoggedInTitle() const {
    // The first other player is joined by " with " and the rest by commas, as in "... as Tester
    // with A, B".
    std::string title = std::string("Logged in to ") + m_client.DottedAddress() + " as " +
                        PrintableName(m_client.LoginName());
    const char* joint = " with ";
    for (const cCommPeer& other : m_client.OtherPlayers()) {
        title += joint + PrintableName(other.m_name);
        joint = ", ";
    }
    return title;
}

void CNetworkGameScreen::EnableModeButtons(bool enabled) {
    // Both buttons change together, so while hosting neither can start another link.
    for (CButton* button : {m_btnHost, m_btnConnect}) {
        if (enabled)
            button->mb_disabled = 0;
        else
            button->Disable();
    }
}

void CNetworkGameScreen::Enter() {
    g_game->SideBar().HideButtons();
    m_controls.Begin();
    m_btnBack = m_controls.Add<CButton>(20, 720, 110, 30, "Back");
    m_btnHost = m_controls.Add<CButton>(362, 150, 300, 30, "Host a network game");
    m_btnConnect = m_controls.Add<CButton>(362, 300, 300, 30, "Connect to a network game");
    m_editAddress = m_controls.Add<CEditBox>(362, 340, 300, 30, NETWORK_DEFAULT_HOST);
    // A host is still hosting when the screen is reopened.
    EnableModeButtons(m_kept.mode != NETWORK_HOSTING);
    g_game->mb_screenFrame = 0;
    // Not a place for Back to return to once a game has begun.
    g_game->m_recordOnLeave = false;
}

void CNetworkGameScreen::Update() {
    if (TakeClick(m_btnBack)) {
        g_game->ChangeScreen(SCREEN_START_MENU);
    } else if (TakeClick(m_btnHost)) {
        HostGame();
    } else if (TakeClick(m_btnConnect)) {
        ConnectGame();
    }
}

void CNetworkGameScreen::HostGame() {
    // A connection of this copy's own is not left open unpolled.
    m_client.Disconnect();
    m_client.CloseNow();
    // Start returns 0 on success or an error number. A port already in use gets a message naming
    // the port; any other error gets the system's text.
    const int error = m_server.Start(m_kept.port, &m_serverLog);
    if (error != 0) {
        char text[TITLE_SIZE];
        if (error == EADDRINUSE)
            std::snprintf(text, sizeof text, "Cannot host: port %d is in use", int(m_kept.port));
        else
            std::snprintf(text, sizeof text, "Cannot host: %s", std::strerror(error));
        m_kept.linkError = text;
        m_kept.mode = NETWORK_IDLE;
        EnableModeButtons(true);
        return;
    }
    // Success clears any old error, so the title switches to the server line.
    m_kept.linkError.clear();
    m_kept.mode = NETWORK_HOSTING;
    EnableModeButtons(false);
}

void CNetworkGameScreen::ConnectGame() {
    m_kept.linkError.clear();
    // A second connect starts a new log and closes the connection before.
    m_testLog.End();
    m_testLog.Begin(JoinPath(Folders().m_output, NETWORK_LOG_NAME).c_str());
    m_client.Init(&m_clientLog);
    m_client.SetLogin(NETWORK_LOGIN_NAME, NETWORK_PASSWORD);
    // The address is copied from the box at the moment of connecting, so LinkDown names this
    // address even if the box is edited later.
    m_kept.target = m_editAddress->m_caption;
    m_kept.reached = false;
    m_kept.mode = NETWORK_CONNECTING;
    m_kept.lastTick = TimeGetTime();
    // A connect that fails at once goes straight to idle with its message, without waiting for a
    // tick.
    if (!m_client.Connect(m_kept.target.c_str(), m_kept.port)) LinkDown();
}

void CNetworkGameScreen::LinkDown() {
    char text[TITLE_SIZE];
    // There are three endings. The client gave up waiting, reported with LOGIN_WAIT_MS in whole
    // seconds. Or a connection had reached CONNECTED and then closed. Or it never got there.
    if (m_client.GaveUp())
        std::snprintf(text, sizeof text, "No answer from %s in %u seconds", m_kept.target.c_str(),
                      unsigned(LOGIN_WAIT_MS / 1000));
    else
        std::snprintf(text, sizeof text,
                      m_kept.reached ? "Connection to %s closed" : "Could not connect to %s",
                      m_kept.target.c_str());
    m_kept.linkError = text;
    m_kept.mode = NETWORK_IDLE;
}

void CNetworkGameScreen::Serve() {
    if (m_kept.mode == NETWORK_HOSTING) m_server.Poll();
}

void CNetworkGameScreen::Tick() {
    if (m_kept.mode == NETWORK_CONNECTING) {
        const uint32_t now = TimeGetTime();
        // Pump gets the milliseconds since the last tick and never 0: two ticks on the same
        // millisecond count as 1. Unsigned subtraction keeps the difference right across a clock
        // wrap.
        m_client.Pump(now == m_kept.lastTick ? 1 : now - m_kept.lastTick);
        m_kept.lastTick = now;
        // A connection refused, or closed by the host, ends the attempt.
        if (m_client.State() == cComm::CONNECTED) m_kept.reached = true;
        if (m_client.State() == cComm::IDLE) LinkDown();
    }
}

std::string CNetworkGameScreen::Title() const {
    char text[TITLE_SIZE];
    switch (m_kept.mode) {
        case NETWORK_HOSTING:
            // A client is a player who has logged in, not any connection.
            std::snprintf(text, sizeof text, "Server running.... %d clients %s ip", m_server.PlayerCount(),
                          m_server.DottedAddress());
            return text;
        case NETWORK_CONNECTING:
            return m_client.LoggedIn()
                       ? LoggedInTitle()
                       : std::string("Connecting to remote PC... ") + m_client.DottedAddress();
        default:
            // With no error, the idle page shows its setup title.
            return m_kept.linkError.empty() ? "Setup Network Game" : m_kept.linkError;
    }
}

void CNetworkGameScreen::Render() {
    DrawFullScreenFrame(Title().c_str());
    g_system->mp_controlList->Draw();
}

void CNetworkGameScreen::Leave() {
    m_controls.Free();
    m_btnBack = m_btnHost = m_btnConnect = nullptr;
    m_editAddress = nullptr;
    g_game->SideBar().ShowButtons();
    // The host goes on serving from Serve; the client closes.
    m_client.Disconnect();
    m_client.CloseNow();
    m_testLog.End();
}

// Only a host's mode and port survive. Everything else, including a port set while idle, returns
// to its defaults.
void CNetworkGameScreen::Reset() {
    m_client.Init(nullptr);
    m_testLog.End();
    const bool hosting = m_kept.mode == NETWORK_HOSTING;
    const uint16_t port = m_kept.port;
    m_kept = {};
    if (hosting) {
        m_kept.mode = NETWORK_HOSTING;
        m_kept.port = port;
    }
    // Shown: the buttons as the mode has them.
    if (m_btnHost) EnableModeButtons(!hosting);
}

void CNetworkGameScreen::CloseLink() {
    // The server is shut and the mode set to idle before Reset, so Reset no longer sees a host to
    // keep and resets the port too.
    m_server.Shutdown();
    m_kept.mode = NETWORK_IDLE;
    Reset();
}

}  // namespace ravel
