#pragma once
// [SECTION] Messages from the host application
// The host calls the game by (object, method, text) messages. They are queued and delivered once per
// frame, in the Input phase, in the order posted. Each message is looked up in a fixed table of the
// callbacks the game offers (never by reflection on its text): the table names the object, the method
// and the component that receives it. The target is the live object of that name carrying that
// component; it is never created for a message. A message the table does not know, or whose object is
// not there, is dropped with a log line. A message posted while messages are being delivered waits for
// the next frame.
//
// Main thread only; ProcessState::ResetAll drops what is queued.

#include <cstddef>
#include <string>
#include <vector>

class HostMessages {
public:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    // Queues a message for the next delivery.
    static void Post(std::string object, std::string method, std::string text = {});
    // Delivers what was queued before this call; returns how many reached a target.
    static int Deliver();
    static std::size_t Pending();

    // The (object, method) pairs of the table, in table order.
    static std::vector<std::pair<std::string, std::string>> Routes();
};
