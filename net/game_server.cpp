/*
 * Joins the line server to its status window by signals.
 */
#include "net/game_server.h"

#include "net/server_form.h"

TGameServer::TGameServer(TServerSettings settings, QObject* parent)
    : QObject(parent),
      window_(std::make_unique<TForm1>()),
      server_(std::make_unique<TLineServer>(std::move(settings))) {
  TForm1* window = window_.get();
  connect(server_.get(), &TLineServer::ClientAdded, window, &TForm1::AddClient);
  connect(server_.get(), &TLineServer::ClientRemoved, window, &TForm1::RemoveClient);
  connect(server_.get(), &TLineServer::LinesArrived, window, [window](const QStringList& lines) {
    // The window's TakeLines empties the list it is given, so it gets a copy.
    QStringList taken = lines;
    window->TakeLines(taken);
  });
}

// Defined here, where TForm1 is complete, as unique_ptr's deletion needs.
TGameServer::~TGameServer() = default;
