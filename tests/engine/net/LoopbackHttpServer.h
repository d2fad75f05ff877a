#pragma once
// A scripted HTTP/1.1 server for tests: plain sockets on 127.0.0.1, a port the system picks, one
// thread. Each accepted connection takes the next reply of the script (status, body, delay, no
// answer, an oversized body); connections past the script get 500. It serves at most `maxConnections`
// and stops by itself after `lifetime`, or when destroyed.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testnet {

struct ScriptedReply {
    int status = 200;
    std::string body;
    int delayMs = 0;              // wait before answering
    bool noAnswer = false;        // read the request, then hold the connection open without a word
    std::size_t fillBytes = 0;    // > 0: the body is this many 'x' bytes instead
    bool omitLength = false;      // no Content-Length: the body ends when the connection closes
    std::vector<std::pair<std::string, std::string>> headers;
};

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of the first header of that name (ASCII case ignored); "" when absent.
    std::string Header(const std::string& name) const {
        for (const auto& [n, v] : headers) {
            if (SameName(n, name)) return v;
        }
        return {};
    }
    int HeaderCount(const std::string& name) const {
        return static_cast<int>(std::count_if(headers.begin(), headers.end(),
                                              [&](const auto& h) { return SameName(h.first, name); }));
    }
    static bool SameName(const std::string& a, const std::string& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    }
};

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::vector<ScriptedReply> script, int maxConnections = 8,
                                std::chrono::milliseconds lifetime = std::chrono::seconds(10))
        : script_(std::move(script)), maxConnections_(maxConnections),
          deadline_(std::chrono::steady_clock::now() + lifetime) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listenFd_, 8) != 0) {
            std::abort();
        }
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listenFd_ >= 0) ::close(listenFd_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<ReceivedRequest> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::size_t RequestCount() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_.size();
    }
    int ConnectionCount() const { return connections_; }

private:
    using Clock = std::chrono::steady_clock;

    bool Over() const { return stop_ || Clock::now() >= deadline_; }

    void Run() {
        while (!Over() && connections_ < maxConnections_) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) continue;
            const int index = connections_++;
            Serve(fd, index < static_cast<int>(script_.size()) ? script_[index] : ScriptedReply{500, "unscripted"});
            ::close(fd);
        }
    }

    // Waits up to 20 ms for the socket; false when the server is over.
    bool WaitFor(int fd, short events) {
        while (!Over()) {
            pollfd p{fd, events, 0};
            int r = ::poll(&p, 1, 20);
            if (r > 0) return true;
            if (r < 0) return false;
        }
        return false;
    }

    void Serve(int fd, const ScriptedReply& reply) {
        std::string data;
        std::size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            if (!ReadSome(fd, data)) return;
            headerEnd = data.find("\r\n\r\n");
        }
        ReceivedRequest request = Parse(data.substr(0, headerEnd));
        const std::size_t length = std::strtoul(request.Header("Content-Length").c_str(), nullptr, 10);
        std::string body = data.substr(headerEnd + 4);
        while (body.size() < length) {
            if (!ReadSome(fd, body)) return;
        }
        request.body = body.substr(0, length);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(std::move(request));
        }
        if (reply.noAnswer) {
            // Hold on until the client gives up or the server is over.
            std::string ignored;
            while (ReadSome(fd, ignored)) ignored.clear();
            return;
        }
        const auto answerAt = Clock::now() + std::chrono::milliseconds(reply.delayMs);
        while (!Over() && Clock::now() < answerAt) {
            // A client that hangs up while the answer waits ends the connection at once.
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5) > 0) {
                char probe;
                if (::recv(fd, &probe, 1, MSG_PEEK) <= 0) return;
            }
        }
        const std::string replyBody = reply.fillBytes > 0 ? std::string(reply.fillBytes, 'x') : reply.body;
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close\r\n";
        if (!reply.omitLength) out += "Content-Length: " + std::to_string(replyBody.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        out += "\r\n";
        out += replyBody;
        std::size_t sent = 0;
        while (sent < out.size()) {
            if (!WaitFor(fd, POLLOUT)) return;
            ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client went away
            sent += static_cast<std::size_t>(n);
        }
    }

    // Appends what arrived; false on close, error or when the server is over.
    bool ReadSome(int fd, std::string& into) {
        if (!WaitFor(fd, POLLIN)) return false;
        char buffer[16384];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        into.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    static ReceivedRequest Parse(const std::string& head) {
        ReceivedRequest request;
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t sp1 = first.find(' ');
        const std::size_t sp2 = first.find(' ', sp1 + 1);
        request.method = first.substr(0, sp1);
        request.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t end = head.find("\r\n", pos);
            if (end == std::string::npos) end = head.size();
            const std::string line = head.substr(pos, end - pos);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::size_t v = colon + 1;
                while (v < line.size() && line[v] == ' ') ++v;
                request.headers.emplace_back(line.substr(0, colon), line.substr(v));
            }
            pos = end + 2;
        }
        return request;
    }

    std::vector<ScriptedReply> script_;
    int maxConnections_;
    Clock::time_point deadline_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> requests_;
    std::thread thread_;
};

}  // namespace testnet
