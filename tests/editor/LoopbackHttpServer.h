#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A plain HTTP server on 127.0.0.1 for testing an HTTP client without the
// network: one connection at a time, each answered by the handler from its
// request path. A handler may hold a request open (a slow server) until the
// server stops or the client goes.
class LoopbackHttpServer
{
public:
    struct Connection
    {
        // Sends bytes; false once the client is gone.
        bool send (const std::string& bytes);

        int socket = -1;
        const std::atomic<bool>* stopping = nullptr;
    };

    using Handler = std::function<void (const std::string& path, Connection&)>;

    explicit LoopbackHttpServer (Handler handler);
    ~LoopbackHttpServer();

    bool isListening() const { return listener >= 0; }
    std::string address (const std::string& path) const;
    // The paths requested so far.
    std::vector<std::string> requestedPaths() const;

private:
    void serve();

    Handler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping { false };
    mutable std::mutex lock;
    std::vector<std::string> paths;
    std::thread thread;
};
