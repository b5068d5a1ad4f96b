/*
 * Runs an HTTP listener on a free loopback port that serves one connection at a time. The
 * constructor binds, listens and starts a thread running serve. That loop accepts a client, reads
 * up to the blank line that ends the headers, and records the request path under the mutex. It
 * then hands the path and a Connection to the handler and closes the socket. The stopping flag,
 * set by the destructor before it joins, is polled every 50 ms by both the accept loop and the
 * header read, so neither one holds up shutdown for longer than one poll.
 */
#include "tests/editor/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Waits up to 50 ms for the socket to be readable.
bool readable (int socket)
{
    pollfd p { socket, POLLIN, 0 };
    return poll (&p, 1, 50) > 0;
}

// The path of the request line "GET <path> HTTP/1.1", after reading the headers.
std::string readRequestPath (int socket, const std::atomic<bool>& stopping)
{
    std::string request;
    char buffer[1024];

    // Stops at the header terminator or on shutdown; any request body is left unread, and a
    // shutdown mid-read falls through to the parsing below.
    while (request.find ("\r\n\r\n") == std::string::npos && ! stopping)
    {
        if (! readable (socket))
            continue;

        const auto n = recv (socket, buffer, sizeof (buffer), 0);

        if (n <= 0)
            return {};

        request.append (buffer, (size_t) n);
    }

    // For "GET /a HTTP/1.1" start is 3 and end is 6, giving "/a"; a request without two spaces
    // gives an empty path, which serve treats as no request.
    const auto start = request.find (' ');
    const auto end = request.find (' ', start + 1);
    return start == std::string::npos || end == std::string::npos ? std::string() : request.substr (start + 1, end - start - 1);
}
} // namespace

bool LoopbackHttpServer::Connection::send (const std::string& bytes)
{
    size_t sent = 0;

    while (sent < bytes.size())
    {
        // MSG_NOSIGNAL makes a closed peer give an error here instead of raising SIGPIPE, so the
        // handler gets false back.
        const auto n = ::send (socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);

        if (n <= 0)
            return false;

        sent += (size_t) n;
    }

    return true;
}

LoopbackHttpServer::LoopbackHttpServer (Handler h) : handler (std::move (h))
{
    listener = socket (AF_INET, SOCK_STREAM, 0);
    // The port stays zero from the zero-initialisation, so the system picks a free one, read back
    // by getsockname below.
    sockaddr_in local {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    socklen_t length = sizeof (local);

    if (listener < 0 || bind (listener, (sockaddr*) &local, sizeof (local)) != 0 || listen (listener, 4) != 0
        || getsockname (listener, (sockaddr*) &local, &length) != 0)
    {
        if (listener >= 0)
            close (listener);

        // A failed setup leaves listener at -1 and starts no thread, which isListening reports and
        // the destructor handles.
        listener = -1;
        return;
    }

    port = ntohs (local.sin_port);
    thread = std::thread ([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    stopping = true;

    if (thread.joinable())
        thread.join();

    if (listener >= 0)
        close (listener);
}

std::string LoopbackHttpServer::address (const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string (port) + path;
}

std::vector<std::string> LoopbackHttpServer::requestedPaths() const
{
    const std::scoped_lock hold (lock);
    return paths;
}

void LoopbackHttpServer::serve()
{
    while (! stopping)
    {
        if (! readable (listener))
            continue;

        const auto client = accept (listener, nullptr, nullptr);

        if (client < 0)
            continue;

        const auto path = readRequestPath (client, stopping);

        if (! path.empty())
        {
            {
                const std::scoped_lock hold (lock);
                paths.push_back (path);
            }

            Connection connection { client, &stopping };
            handler (path, connection);
        }

        close (client);
    }
}
