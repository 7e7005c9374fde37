/*
 * Passes the host's commands to the drawing thread and holds the order list as text, with one
 * mutex guarding both.
 */
#include "core/HostMailbox.h"

#include <utility>

HostMailbox& HostMailbox::Get() {
    static auto* mailbox = new HostMailbox;  // never destroyed: a host thread may call in while the process exits
    return *mailbox;
}

void HostMailbox::Put(Command command) {
    const std::lock_guard lock(commandMutex_);
    commandQueue_.push_back(std::move(command));
}

std::vector<HostMailbox::Command> HostMailbox::TakeAll() {
    const std::lock_guard lock(commandMutex_);
    // The whole queue is moved out under the lock, so the caller can run the commands without
    // blocking the host's threads.
    return std::exchange(commandQueue_, {});
}

bool HostMailbox::isEmpty() const {
    const std::lock_guard lock(commandMutex_);
    return commandQueue_.empty();
}

std::string HostMailbox::getOrderInfo() const {
    const std::lock_guard lock(commandMutex_);
    // The copy is made before the lock is released, so a later setOrderInfo cannot change it.
    return orderInfo_;
}

void HostMailbox::setOrderInfo(std::string text) {
    const std::lock_guard lock(commandMutex_);
    orderInfo_ = std::move(text);
}
