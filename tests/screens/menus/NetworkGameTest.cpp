#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "LaunchFixture.h"
#include "net/CommClient.h"
#include "net/CommServer.h"
#include "screens/menus/NetworkGameScreen.h"
#include "screens/menus/StartMenuScreen.h"
#include "shell/LogFile.h"
#include "shell/gui/Button.h"
#include "shell/gui/EditBox.h"
#include "world/Folders.h"

namespace ravel {

namespace {

CNetworkGameScreen& Network() {
    return TheScreen<CNetworkGameScreen>();
}

class NetworkGameTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Network().CloseLink();
        Network().SetPort(0);  // never the game's own port: other runs may hold it
        m_output = std::filesystem::path(testing::TempDir()) / "ravel_network_output";
        std::filesystem::create_directories(m_output);
        Folders().m_output = m_output.string();
        m_game->ChangeScreen(SCREEN_START_MENU);
        Idle();
    }
    void TearDown() override {
        Network().CloseLink();
        LaunchTest::TearDown();
    }

    // Runs the game's ticks, and pumps a link of the test's own, until done()
    // holds; false after ten seconds of real time.
    template <class Done>
    bool Until(Done done, cCommClient* client = nullptr, cCommServer* server = nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Idle();
            if (client) client->Pump(0);
            if (server) server->Poll();
            ::poll(nullptr, 0, 1);
        }
        return true;
    }
    // A server of the test's own holds the screen's port; the screen opens.
    void OpenWithServerOnPort(cCommServer& server, cCommTextLog& log) {
        ASSERT_EQ(server.Start(0, &log), 0);
        Network().SetPort(server.Port());
        Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
        ASSERT_EQ(m_game->m_screenId, SCREEN_NETWORK);
    }
    std::string TestLog() const {
        std::ifstream in(m_output / NETWORK_LOG_NAME);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path m_output;
};

TEST_F(NetworkGameTest, TheStartMenuOpensItAndBackReturns) {
    ASSERT_NE(TheScreen<CMainMenuScreen>().m_btnNetworkGame, nullptr);
    EXPECT_STREQ(TheScreen<CMainMenuScreen>().m_btnNetworkGame->m_caption, "Network Game");
    Frame("start_menu_network.png");
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    ASSERT_EQ(m_game->m_screenId, SCREEN_NETWORK);
    EXPECT_EQ(m_game->m_screenMode, SCREEN_MODE_FRAMED);
    EXPECT_EQ(Network().Title(), "Setup Network Game");
    EXPECT_STREQ(Network().m_editAddress->m_caption, NETWORK_DEFAULT_HOST);
    EXPECT_FALSE(Network().m_btnHost->mb_disabled);
    EXPECT_FALSE(Network().m_btnConnect->mb_disabled);
    Frame("network_idle.png");
    EXPECT_GT(CountNear(300, 15, 724, 50, 0xffffffffu), 100) << "the title";

    Click(Network().m_btnBack);
    EXPECT_EQ(m_game->m_screenId, SCREEN_START_MENU);
    EXPECT_TRUE(m_game->mv_backHistory.empty()) << "Back in a career never leads here";
}

TEST_F(NetworkGameTest, HostingCountsAClientThatLogsIn) {
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    Click(Network().m_btnHost);
    ASSERT_EQ(Network().Mode(), NETWORK_HOSTING) << Network().Title();
    EXPECT_TRUE(Network().m_btnHost->mb_disabled);
    EXPECT_TRUE(Network().m_btnConnect->mb_disabled);
    const std::string address = Network().Server().DottedAddress();
    EXPECT_EQ(Network().Title(), "Server running.... 0 clients " + address + " ip");

    // A connection that never logs in is no client.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(Network().Server().Port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(silent, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    ASSERT_TRUE(Until([&] { return Network().Server().ClientCount() == 1; }));
    EXPECT_EQ(Network().Title(), "Server running.... 0 clients " + address + " ip");
    ::close(silent);
    ASSERT_TRUE(Until([&] { return Network().Server().ClientCount() == 0; }));

    cCommTextLog log;
    cCommClient client;
    client.Init(&log);
    client.SetLogin("Visitor", NETWORK_PASSWORD);
    ASSERT_TRUE(client.Connect("127.0.0.1", Network().Server().Port()));
    ASSERT_TRUE(Until([&] { return client.PlayerCount() == 1; }, &client)) << log.m_text;
    EXPECT_EQ(Network().Title(), "Server running.... 1 clients " + address + " ip");
    Frame("network_host_one_client.png");

    // Leaving keeps the host; coming back shows it still running.
    Click(Network().m_btnBack);
    Idle();
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    EXPECT_EQ(Network().Mode(), NETWORK_HOSTING);
    EXPECT_TRUE(Network().m_btnHost->mb_disabled);
    client.Disconnect();
    ASSERT_TRUE(Until([&] { return Network().Server().ClientCount() == 0; }, &client));
    EXPECT_EQ(Network().Title(), "Server running.... 0 clients " + address + " ip");
}

TEST_F(NetworkGameTest, ConnectingLogsInAndWritesTheTestLog) {
    cCommTextLog serverLog;
    cCommServer server;
    ASSERT_NO_FATAL_FAILURE(OpenWithServerOnPort(server, serverLog));
    Click(Network().m_btnConnect);
    ASSERT_EQ(Network().Mode(), NETWORK_CONNECTING);
    // The host has not answered yet: the title says where it is connecting.
    EXPECT_EQ(Network().Title(), "Connecting to remote PC... 127.0.0.1");
    ASSERT_TRUE(Until([&] { return Network().Client().PlayerCount() == 1; }, nullptr, &server));
    EXPECT_EQ(server.PlayerCount(), 1);
    EXPECT_STREQ(server.Peers().front().m_name, NETWORK_LOGIN_NAME);
    // Once in, it says so, and names the others as the host tells of them.
    EXPECT_EQ(Network().Title(), std::string("Logged in to 127.0.0.1 as ") + NETWORK_LOGIN_NAME);
    cCommTextLog visitorLog;
    cCommClient visitor;
    visitor.Init(&visitorLog);
    visitor.SetLogin("Visitor", NETWORK_PASSWORD);
    ASSERT_TRUE(visitor.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(Until([&] { return Network().Client().PlayerCount() == 2; }, &visitor, &server));
    EXPECT_EQ(Network().Title(),
              std::string("Logged in to 127.0.0.1 as ") + NETWORK_LOGIN_NAME + " with Visitor");
    Frame("network_logged_in.png");
    EXPECT_GT(CountNear(100, 15, 924, 50, 0xffffffffu), 100) << "the title";
    visitor.Disconnect();
    ASSERT_TRUE(Until([&] { return Network().Client().PlayerCount() == 1; }, &visitor, &server));
    EXPECT_EQ(Network().Title(), std::string("Logged in to 127.0.0.1 as ") + NETWORK_LOGIN_NAME);

    // A second press starts again: the first connection closes, a new log begins.
    Click(Network().m_btnConnect);
    ASSERT_TRUE(Until([&] { return Network().Client().PlayerCount() == 1 && server.ClientCount() == 1; },
                      nullptr, &server));
    EXPECT_EQ(Network().Client().PlayerId(), 3) << "the visitor was 2";

    Click(Network().m_btnBack);  // ends the log
    // The file starts with what the log held before it began, as every log
    // file does; this session follows its begin line.
    const std::string log = TestLog();
    const size_t begun = log.rfind("Log file begun");
    ASSERT_NE(begun, std::string::npos) << log;
    const std::string session = log.substr(begun);
    EXPECT_EQ(session.find("Player id = 1"), std::string::npos) << session;
    EXPECT_NE(session.find("FD_CONNECT\nSending login request\nLogin Approved\nPlayer id = 3\n"),
              std::string::npos)
        << session;
    EXPECT_NE(session.find("Log file ended"), std::string::npos);
    EXPECT_EQ(serverLog.m_text, "");
}

TEST_F(NetworkGameTest, AConnectionThatFailsOrClosesSaysSoAndTheScreenIsIdleAgain) {
    cCommTextLog serverLog;
    cCommServer server;
    ASSERT_NO_FATAL_FAILURE(OpenWithServerOnPort(server, serverLog));
    const uint16_t port = Network().Port();
    server.Shutdown();  // nobody listens on the port now
    const struct {
        const char* m_address;
        const char* m_title;
    } cases[] = {{"", "Could not connect to "}, {"127.0.0.1", "Could not connect to 127.0.0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_address);
        Network().m_editAddress->SetCaption(c.m_address);
        Click(Network().m_btnConnect);
        ASSERT_TRUE(Until([] { return Network().Mode() == NETWORK_IDLE; }));
        EXPECT_EQ(Network().Title(), c.m_title);
        EXPECT_FALSE(Network().m_btnConnect->mb_disabled);
    }
    Frame("network_connect_failed.png");

    // Reached, then the host goes away.
    ASSERT_EQ(server.Start(port, &serverLog), 0);
    Click(Network().m_btnConnect);
    ASSERT_TRUE(Until([&] { return Network().Client().PlayerCount() == 1; }, nullptr, &server));
    EXPECT_EQ(Network().Mode(), NETWORK_CONNECTING);
    server.Shutdown();
    ASSERT_TRUE(Until([] { return Network().Mode() == NETWORK_IDLE; }));
    EXPECT_EQ(Network().Title(), "Connection to 127.0.0.1 closed");
}

TEST_F(NetworkGameTest, ABusyPortIsReportedAndTheScreenStaysIdle) {
    cCommTextLog log;
    cCommServer holder;
    ASSERT_NO_FATAL_FAILURE(OpenWithServerOnPort(holder, log));
    Click(Network().m_btnHost);
    EXPECT_EQ(Network().Mode(), NETWORK_IDLE);
    EXPECT_EQ(Network().Title(), "Cannot host: port " + std::to_string(holder.Port()) + " is in use");
    EXPECT_NE(std::string(g_logFile.Tail()).find("ERROR: Cannot host a game on port"), std::string::npos);
    EXPECT_FALSE(Network().m_btnHost->mb_disabled);
    EXPECT_FALSE(Network().m_btnConnect->mb_disabled);
    Frame("network_host_failed.png");
}

// A host serves from the main loop whatever page is shown: a player logs in
// and hears of the next while the host's copy is on the start menu.
TEST_F(NetworkGameTest, TheHostServesWhileAnotherPageIsShown) {
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    Click(Network().m_btnHost);
    ASSERT_EQ(Network().Mode(), NETWORK_HOSTING) << Network().Title();
    Click(Network().m_btnBack);
    ASSERT_EQ(m_game->m_screenId, SCREEN_START_MENU);

    cCommTextLog annLog, bobLog;
    cCommClient ann, bob;
    ann.Init(&annLog);
    ann.SetLogin("Ann", NETWORK_PASSWORD);
    ASSERT_TRUE(ann.Connect("127.0.0.1", Network().Server().Port()));
    ASSERT_TRUE(Until([&] { return ann.LoggedIn(); }, &ann)) << annLog.m_text;
    bob.Init(&bobLog);
    bob.SetLogin("Bob", NETWORK_PASSWORD);
    ASSERT_TRUE(bob.Connect("127.0.0.1", Network().Server().Port()));
    ASSERT_TRUE(Until([&] { return bob.LoggedIn(); }, &bob)) << bobLog.m_text;
    ASSERT_TRUE(Until([&] { return ann.PlayerCount() == 2; }, &ann)) << annLog.m_text;
    EXPECT_NE(annLog.m_text.find("Player Bob"), std::string::npos) << annLog.m_text;
    EXPECT_EQ(Network().Server().PlayerCount(), 2);
    EXPECT_EQ(m_game->m_screenId, SCREEN_START_MENU);
}

// A host that lets the connection in but never answers the login: the
// client gives up after thirty seconds, logs it and says so in the title.
TEST_F(NetworkGameTest, AClientGivesUpOnAHostThatNeverAnswers) {
    cCommTextLog serverLog;
    cCommServer silent;  // listens, and is never polled
    ASSERT_NO_FATAL_FAILURE(OpenWithServerOnPort(silent, serverLog));
    Click(Network().m_btnConnect);
    ASSERT_TRUE(Until([] { return Network().Client().State() == cComm::CONNECTED; }));
    AdvanceClock(uint64_t(LOGIN_WAIT_MS - 1000) * 1000);
    RunDuePasses();
    EXPECT_EQ(Network().Mode(), NETWORK_CONNECTING) << "still waiting";
    AdvanceClock(2000 * 1000);
    RunDuePasses();
    EXPECT_EQ(Network().Mode(), NETWORK_IDLE);
    EXPECT_EQ(Network().Title(), "No answer from 127.0.0.1 in 30 seconds");
    EXPECT_FALSE(Network().m_btnConnect->mb_disabled);
    Frame("network_no_answer.png");
    Click(Network().m_btnBack);  // ends the log
    EXPECT_NE(TestLog().find("ERROR: No answer from the server in 30 seconds: gave up.\n"), std::string::npos)
        << TestLog();
}

// A failed connect, then a host left running with a player logged in: the
// next career clears the failed connect's words and keeps the host, whose
// player stays in; once the host is closed, the screen opens idle as at the
// start of the run.
TEST_F(NetworkGameTest, ANewCareerKeepsTheHostAndClearsTheRest) {
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    ASSERT_EQ(m_game->m_screenId, SCREEN_NETWORK);
    cCommTextLog goneLog;
    cCommServer gone;
    ASSERT_EQ(gone.Start(0, &goneLog), 0);
    Network().SetPort(gone.Port());
    gone.Shutdown();
    Click(Network().m_btnConnect);
    ASSERT_TRUE(Until([] { return Network().Mode() == NETWORK_IDLE; }));
    ASSERT_EQ(Network().Title(), "Could not connect to 127.0.0.1");

    Network().SetPort(0);
    Click(Network().m_btnHost);
    ASSERT_EQ(Network().Mode(), NETWORK_HOSTING) << Network().Title();
    const uint16_t port = Network().Server().Port();
    cCommTextLog log;
    cCommClient visitor;
    visitor.Init(&log);
    visitor.SetLogin("Visitor", NETWORK_PASSWORD);
    ASSERT_TRUE(visitor.Connect("127.0.0.1", port));
    ASSERT_TRUE(Until([&] { return visitor.PlayerCount() == 1; }, &visitor)) << log.m_text;
    Click(Network().m_btnBack);
    ASSERT_EQ(m_game->m_screenId, SCREEN_START_MENU);

    ResetGameState();  // the next career
    EXPECT_EQ(Network().Mode(), NETWORK_HOSTING);
    EXPECT_EQ(Network().Client().State(), cComm::IDLE);
    for (int pump = 0; pump < 20; ++pump) visitor.Pump(PACKET_INTERVAL_MS);
    Idle(20);
    EXPECT_EQ(Network().Server().PlayerCount(), 1);
    EXPECT_EQ(visitor.State(), cComm::CONNECTED);
    Click(TheScreen<CMainMenuScreen>().m_btnNetworkGame);
    EXPECT_EQ(Network().Title(),
              "Server running.... 1 clients " + std::string(Network().Server().DottedAddress()) + " ip");
    EXPECT_TRUE(Network().m_btnHost->mb_disabled);

    Network().CloseLink();
    EXPECT_EQ(Network().Mode(), NETWORK_IDLE);
    EXPECT_EQ(Network().Title(), "Setup Network Game");
    EXPECT_FALSE(Network().m_btnHost->mb_disabled);
    // The host's sockets are closed: the visitor is dropped and the port is
    // free for another server.
    ASSERT_TRUE(Until([&] { return visitor.State() == cComm::IDLE; }, &visitor)) << log.m_text;
    cCommTextLog holderLog;
    cCommServer holder;
    EXPECT_EQ(holder.Start(port, &holderLog), 0) << holderLog.m_text;
}

}  // namespace

}  // namespace ravel
