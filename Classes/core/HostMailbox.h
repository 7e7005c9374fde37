#pragma once

#include <mutex>
#include <string>
#include <vector>

/// All that the host's threads share with the drawing thread: the commands that wait to be run, and a copy of the order
/// list to answer from. It lasts as long as the process, so a command that comes before start-up is not lost.
class HostMailbox {
public:
    struct Command {
        std::string name;
        std::string argument;
    };

    static HostMailbox& Get();

    void Put(Command command);
    /// In the order of their arrival.
    std::vector<Command> TakeAll();
    bool isEmpty() const;

    /// As JSON text.
    std::string getOrderInfo() const;
    void setOrderInfo(std::string text);

private:
    mutable std::mutex commandMutex_;
    std::vector<Command> commandQueue_;
    std::string orderInfo_ = "[]";
};
