#pragma once

#include <string>

#include "interfaces.h"

namespace tq4 {

// A sender for when there is no IRC connection: sends nothing.
class NoSender : public MessageSender {
public:
    void send(const std::string&, const std::string&) override {}
};

}  // namespace tq4
