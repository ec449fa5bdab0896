// The Network menu's commands on the main window, wired to the network pieces as
// the program wires them. The menu stays disabled; its handlers start the server
// (here on loopback), show and hide the server window, open the client window and
// enable items by network mode.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "app/network_wiring.h"
#include "net/game_server.h"
#include "net/server_form.h"
#include "net/vel_client_form.h"
#include "ui/main_form_fixture.h"

namespace {

class NetworkMenu : public TMainFormTest {
 protected:
  // The base set-up runs first because the wiring is built on *form_.
  void SetUp() override {
    TMainFormTest::SetUp();
    network_ = std::make_unique<TNetworkWiring>(*form_);
  }
  std::unique_ptr<TNetworkWiring> network_;
};

// Lists the enabled items in the fixed order below, so that comparing the whole list also proves
// that the items left out are disabled.
QStringList EnabledNetworkItems(TMainForm& form) {
  QStringList enabled;
  for (const char* name :
       {"ConnecttoServer1", "Disconnect1", "BeaGameServer1", "ShowServerWindow1", "EndGameServer1"}) {
    if (form.Action(QString::fromLatin1(name))->isEnabled()) enabled << QString::fromLatin1(name);
  }
  return enabled;
}

TEST_F(NetworkMenu, StaysDisabledWhateverItsHandlersDo) {
  auto* network = form_->findChild<QMenu*>(QStringLiteral("Internet1"));
  EXPECT_TRUE(EnabledNetworkItems(*form_).isEmpty());
  // The modes seen in these tests are 2 with no connection, 1 while serving and 0 once connected
  // as a client.
  EXPECT_EQ(form_->NetMode(), 2);
  form_->Internet1Click();
  EXPECT_EQ(EnabledNetworkItems(*form_), (QStringList{"ConnecttoServer1", "BeaGameServer1"}));
  // Enabling two items must not enable the menu that holds them.
  EXPECT_FALSE(network->menuAction()->isEnabled());
  EXPECT_FALSE(network->isEnabled());
}

TEST_F(NetworkMenu, StartingTheServerShowsItsWindowAndServerMode) {
  TServerSettings loopback;
  loopback.Address = QHostAddress(QHostAddress::LocalHost);
  // Port 0 asks the system for any free port, so the test cannot collide with one in use.
  loopback.Port = 0;
  network_->GameServer()->SetSettings(loopback);
  form_->BeaGameServer1Click();
  EXPECT_TRUE(network_->GameServer()->IsListening());
  EXPECT_EQ(form_->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(), "Server Mode");
  EXPECT_EQ(form_->NetMode(), 1);
  TForm1* window = network_->GameServer()->Window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Game Server Status");
  EXPECT_NE(window->MyIP()->text(), "(none)");
  QAction* show = form_->Action(QStringLiteral("ShowServerWindow1"));
  EXPECT_TRUE(show->isChecked());

  form_->Internet1Click();
  EXPECT_EQ(EnabledNetworkItems(*form_), (QStringList{"ShowServerWindow1", "EndGameServer1"}));
  // Each trigger flips the window: the first hides it, the second brings it back.
  show->trigger();
  EXPECT_FALSE(window->isVisible());
  show->trigger();
  EXPECT_TRUE(window->isVisible());
  // Here the window is closed directly and not through the menu item, so the tick is looked at
  // only after the menu's click handler has run.
  window->close();
  form_->Internet1Click();
  EXPECT_FALSE(show->isChecked());
}

TEST_F(NetworkMenu, TheClientWindowSetsTheNetworkMode) {
  TServerSettings loopback;
  loopback.Address = QHostAddress(QHostAddress::LocalHost);
  loopback.Port = 0;
  // A separate server, not the one wired to the form, so that the form is purely a client. Its
  // port is read after Listen, when the system has chosen it.
  TGameServer server(loopback);
  ASSERT_TRUE(server.Listen());
  TClientSettings peer;
  peer.Address = QHostAddress(QHostAddress::LocalHost);
  peer.Port = server.Port();
  TVelClientForm* client = network_->ClientForm();
  client->SetSettings(peer);

  form_->ConnecttoServer1Click();
  EXPECT_TRUE(client->isVisible());
  EXPECT_EQ(client->InfoLabel()->text(), "InfoLabel");
  client->ConnectButton()->click();
  // Connecting needs the event loop, which qWait runs. The loop gives up after about 5 seconds
  // (500 waits of 10 ms), and the check below then reports the failure.
  for (int i = 0; i < 500 && form_->NetMode() != 0; ++i) QTest::qWait(10);
  EXPECT_EQ(form_->NetMode(), 0);
  form_->Internet1Click();
  EXPECT_EQ(EnabledNetworkItems(*form_), QStringList{"Disconnect1"});

  form_->Disconnect1Click();
  for (int i = 0; i < 500 && form_->NetMode() != 2; ++i) QTest::qWait(10);
  EXPECT_EQ(form_->NetMode(), 2);
  EXPECT_EQ(client->InfoLabel()->text(), "Disconnected");
}

}  // namespace
