#pragma once
// The two sides between a local server's connections and its protocol: LineHandler is the protocol
// (menu or game), called with each decoded line; LineSender seals a line in the envelope and sends it.

#include "devserver/WsConnection.h"
#include "net/MessageLine.h"

#include <string_view>

namespace morvik::devserver {

class LineHandler {
public:
    virtual ~LineHandler() = default;
    // On the io thread, one line at a time. May throw (net::LineError on a malformed line); the caller
    // logs it and goes on with the next line.
    virtual void OnLine(ConnectionId from, const net::MessageLine& line) = 0;
    virtual void OnClosed(ConnectionId) {}
};

class LineSender {
public:
    virtual ~LineSender() = default;
    // Any thread. Lines to one connection go out in call order; to an ended connection, nowhere.
    virtual void Send(ConnectionId to, std::string_view line) = 0;
};

} // namespace morvik::devserver
