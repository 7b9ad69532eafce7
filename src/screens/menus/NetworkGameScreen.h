// Screen 140: the network game's test mode. One copy hosts the link's server
// on its port; another connects to the address typed in the box and logs in
// under a fixed name. The title follows the link; the connecting side's log
// is test.txt in the Output folder. A host serves logins and notices from
// the main loop whatever page is shown, for the rest of the run: a new career
// leaves it hosting.
#pragma once

#include <cstdint>
#include <string>

#include "net/CommClient.h"
#include "net/CommServer.h"
#include "screens/menus/ScreenControls.h"
#include "shell/LogFile.h"
#include "shell/Screen.h"

namespace ravel {

class CButton;
class CEditBox;

enum NetworkMode : int {
    NETWORK_IDLE = 0,
    NETWORK_HOSTING = 1,
    NETWORK_CONNECTING = 2,
};

inline constexpr char NETWORK_DEFAULT_HOST[] = "127.0.0.1";
inline constexpr char NETWORK_LOGIN_NAME[] = "Tester";
inline constexpr char NETWORK_PASSWORD[] = "brisel42";
inline constexpr char NETWORK_LOG_NAME[] = "test.txt";

// The link writes through this into one of the game's log files.
class CLogFileLink : public cCommLog {
public:
    explicit CLogFileLink(CLogFile& file) : m_file(file) {}
    void Print(const char* text) override { m_file.Printf("%s", text); }
    void Error(const char* text) override { m_file.Error("%s", text); }

private:
    CLogFile& m_file;
};

// The game's millisecond clock, which the headless runs drive.
class CGameCommClock : public cCommClock {
public:
    uint32_t Milliseconds() const override;
};

// Owns the link's server and client. A host goes on hosting between visits
// and careers; leaving closes the client, and so does Reset.
class CNetworkGameScreen : public CScreen {
public:
    CNetworkGameScreen();

    void Enter() override;
    void Update() override;
    void Tick() override;
    // The host's polling, whatever page is shown.
    void Serve() override;
    void Render() override;
    void Leave() override;
    // A new career: the client closed and the title as at the start; a host
    // goes on hosting.
    void Reset() override;
    // Back to the start of the run: the host closed too, idle, the usual port.
    void CloseLink();

    void HostGame();
    void ConnectGame();
    // The title for the present mode.
    std::string Title() const;

    int Mode() const { return m_kept.mode; }
    // Both sides use it; 0 hosts on a port the system picks.
    uint16_t Port() const { return m_kept.port; }
    void SetPort(uint16_t port) { m_kept.port = port; }
    cCommServer& Server() { return m_server; }
    cCommClient& Client() { return m_client; }

    // Made by Enter, freed by Leave.
    CButton* m_btnBack = nullptr;
    CButton* m_btnHost = nullptr;
    CButton* m_btnConnect = nullptr;
    CEditBox* m_editAddress = nullptr;

private:
    // Kept between visits: the link's mode survives Leave, with what its
    // title and the next tick need.
    struct Kept {
        int mode = NETWORK_IDLE;
        uint16_t port = NET_PORT;
        // Shown in the title after hosting or connecting failed, or after the
        // connection closed.
        std::string linkError;
        // The address a connect was asked for, and whether it was reached.
        std::string target;
        bool reached = false;
        uint32_t lastTick = 0;
    } m_kept;

    CGameCommClock m_clock;
    cCommServer m_server;
    cCommClient m_client;
    CLogFile m_testLog;
    CLogFileLink m_clientLog;
    CLogFileLink m_serverLog;
    ScreenControls m_controls;

    // The connection failed or closed: idle, the title says which.
    void LinkDown();
    void EnableModeButtons(bool enabled);
    std::string LoggedInTitle() const;
};

}  // namespace ravel
